#include "core/base/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace zr {

LargePageRun& LargePageRun::operator=(LargePageRun&& other) noexcept {
  if (this != &other) {
    if (bytes_ != nullptr) munmap(bytes_, kLargePageRunBytes);
    bytes_ = other.bytes_;
    other.bytes_ = nullptr;
  }
  return *this;
}

LargePageRun::~LargePageRun() {
  if (bytes_ != nullptr) munmap(bytes_, kLargePageRunBytes);
}

namespace {

// An aligned mapping of `runs` runs, advised to huge pages; null when the
// system maps none.
std::uint8_t* MapRuns(std::size_t runs) {
  // A mapping one run longer holds aligned runs wherever the system places
  // it; the rest is given back.
  const std::size_t bytes = runs * kLargePageRunBytes;
  const std::size_t mappingBytes = bytes + kLargePageRunBytes;
  void* mapping = mmap(nullptr, mappingBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return nullptr;
  auto* start = static_cast<std::uint8_t*>(mapping);
  const auto address = reinterpret_cast<std::uintptr_t>(mapping);
  const std::size_t head = ((address + kLargePageRunBytes - 1) & ~(std::uintptr_t{kLargePageRunBytes} - 1)) - address;
  std::uint8_t* run = start + head;
  if (head != 0) munmap(start, head);
  const std::size_t tail = mappingBytes - head - bytes;
  if (tail != 0) munmap(run + bytes, tail);
#ifdef MADV_HUGEPAGE
  // Advice only: without huge pages the runs are ordinary memory.
  madvise(run, bytes, MADV_HUGEPAGE);
#endif
  return run;
}

std::size_t RunsOf(std::size_t bytes) { return (bytes + kLargePageRunBytes - 1) / kLargePageRunBytes; }

}  // namespace

bool LargePageRun::Map() {
  std::uint8_t* run = MapRuns(1);
  if (run == nullptr) return false;
  if (bytes_ != nullptr) munmap(bytes_, kLargePageRunBytes);
  bytes_ = run;
  return true;
}

void* AllocateLargePages(std::size_t bytes) {
  if (bytes < kLargeAllocationBytes) return nullptr;
  void* at = MapRuns(RunsOf(bytes));
  if (at == nullptr) throw std::bad_alloc();
  return at;
}

bool FreeLargePages(void* at, std::size_t bytes) {
  if (bytes < kLargeAllocationBytes) return false;
  if (at != nullptr) munmap(at, RunsOf(bytes) * kLargePageRunBytes);
  return true;
}

}  // namespace zr
