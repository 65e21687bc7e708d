#include "platform/process_heap.h"

// <cstdlib> first: the C library's own headers say whether it is glibc.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__GLIBC__)
namespace {

// The heap grows in runs of 32 MB, the first of them taken at once and
// advised to huge pages: the core's tables under the large-page threshold
// (the sentence's readings, the memo's hashes and unpacked analyses, the
// lookup caches while they grow), each block's text and translation and the
// output stream then fault once for each 2 MB instead of once for each 4 KB
// (a fault costs tens of microseconds on a virtual machine). Only
// what is touched counts as resident, in whole 2 MB pages; where the system
// gives no huge pages the advice changes nothing.
void GrowHeapInLargeRuns() {
  constexpr std::size_t kRun = std::size_t{32} << 20;
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  mallopt(M_TOP_PAD, kRun);
  // A block a page larger than the room left at the heap's top makes it
  // grow now, by the block and one run; it starts where the top's room did.
  void* probe = std::malloc(mallinfo2().keepcost + 4096);
  if (probe == nullptr) return;
  const auto at = reinterpret_cast<std::uintptr_t>(probe);
  const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(probe);
  // A heap the system could not grow in place comes from mappings of its
  // own, which are left as they are.
  const std::uintptr_t from = (at + 64 + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t to = top & ~(kHugePage - 1);
  if (at >= top || from >= to) return;
  // A huge page holds only a whole aligned 2 MB: the room up to the first
  // such boundary (up to 2 MB of addresses, one page of it touched) is taken
  // by a block kept for the process's life, so that what is allocated next
  // starts there. (malloc keeps 16 bytes before each block and rounds its
  // chunks to 16: a block of from - at - 8 bytes at `at` leaves the next
  // block at `from`; were it off, a few pages more would fault, no more.)
  static void* const passedOver = std::malloc(from - at - 8);
  if (passedOver == nullptr) return;
  madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace
#endif

void UseTranslationHeap() {
#if defined(__GLIBC__)
  // Memory freed while translating (each block's text and translation, the
  // buffers of the conversions, a closed context's tables) serves what comes
  // after it instead of going back to the system: a large buffer would
  // otherwise be mapped afresh for each block, and on a virtual machine every
  // page first touched costs tens of microseconds. What is kept is never more
  // than the run needed at its peak.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // An engine server serves each call on a thread of its own, and a thread
  // would otherwise take an arena of its own, mapped apart from the heap
  // grown below: with one arena every thread allocates from that heap.
  mallopt(M_ARENA_MAX, 1);
  GrowHeapInLargeRuns();
#endif
}

}  // namespace platform
