// Memory for large tables that live as long as the process and whose pages
// are nearly all written: taken from the system in runs of 2 MB, aligned to
// 2 MB, which the kernel is asked to back with huge pages.
//
// Each first write of a fresh 4 KB page costs a page fault, and under a
// virtual machine a fault costs tens of microseconds: the memo of word
// analyses alone fills about a thousand pages on a manual. A run backed by
// huge pages faults once for each 2 MB. Where the system does not give huge
// pages the run is ordinary memory; where mapping fails the caller gets
// null and allocates as it otherwise would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace zr {

inline constexpr std::size_t kLargePageRunBytes = std::size_t{2} << 20;

// One run of kLargePageRunBytes, unmapped when it goes.
class LargePageRun {
 public:
  LargePageRun() = default;
  LargePageRun(const LargePageRun&) = delete;
  LargePageRun& operator=(const LargePageRun&) = delete;
  LargePageRun(LargePageRun&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = nullptr; }
  LargePageRun& operator=(LargePageRun&& other) noexcept;
  ~LargePageRun();

  // Maps a fresh run (its bytes are zeros); false, and no run, when the
  // system gives none.
  bool Map();
  std::uint8_t* data() const { return bytes_; }

 private:
  std::uint8_t* bytes_ = nullptr;
};

// Memory of at least kLargeAllocationBytes comes in whole runs: the bytes
// rounded up to runs, mapped and advised as above (zeros); less, null.
// Mapping that fails throws std::bad_alloc.
inline constexpr std::size_t kLargeAllocationBytes = std::size_t{256} << 10;
void* AllocateLargePages(std::size_t bytes);
// Gives back what AllocateLargePages gave for the same count of bytes;
// false (and nothing done) for a count below kLargeAllocationBytes.
bool FreeLargePages(void* at, std::size_t bytes);

// The allocator of a large table (the lookup caches' tables and pools):
// what is large comes from runs of large pages, the rest from the heap.
template <typename T>
struct LargePageAllocator {
  using value_type = T;
  LargePageAllocator() noexcept = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>& /*other*/) noexcept {}  // NOLINT

  T* allocate(std::size_t n) {
    if (void* at = AllocateLargePages(n * sizeof(T))) return static_cast<T*>(at);
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* at, std::size_t n) noexcept {
    if (!FreeLargePages(at, n * sizeof(T))) std::allocator<T>().deallocate(at, n);
  }
  template <typename U>
  bool operator==(const LargePageAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

}  // namespace zr
