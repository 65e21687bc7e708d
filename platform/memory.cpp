/*
 * Emulates global memory blocks on top of malloc. Each block is one allocation: a header holding
 * the moveable flag, a lock count and the size, followed by the caller's bytes. The handle is the
 * header's address, and GlobalLock returns the address just past it. A set of live handles,
 * guarded by one mutex that every call takes, is how a handle is recognised, so a freed or foreign
 * pointer is answered as invalid instead of being read. A block moves only in GlobalReAlloc, and
 * only when the caller passes GMEM_MOVEABLE or the block is moveable and unlocked.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace platform {
namespace {

// alignas(16) makes the header 16 bytes long, so the data starts 16 bytes past the malloc'd
// address and keeps its alignment up to 16.
struct alignas(16) BlockHeader {
  std::uint32_t flags;
  std::uint32_t lockCount;
  std::size_t size;
};

std::byte* DataOf(BlockHeader* h) { return reinterpret_cast<std::byte*>(h + 1); }

struct MemoryState {
  std::mutex mutex;
  std::unordered_set<const void*> live;
  // 0 means no test limit; only kMaxGlobalBlockSize applies.
  std::size_t limit = 0;
};

// Never destroyed: modules unloaded at exit may still free blocks.
MemoryState& State() {
  static MemoryState* state = new MemoryState;
  return *state;
}

bool TooLarge(const MemoryState& s, std::size_t bytes) {
  return bytes > kMaxGlobalBlockSize || (s.limit != 0 && bytes > s.limit);
}

// The header of a live block, or null; the caller holds the mutex.
BlockHeader* Find(MemoryState& s, HGLOBAL block) {
  // Checking the set before the cast keeps any pointer that is not a live block from being read as
  // a header.
  if (block == nullptr || s.live.count(block) == 0) return nullptr;
  return static_cast<BlockHeader*>(block);
}

}  // namespace

HGLOBAL GlobalAlloc(std::uint32_t flags, std::size_t bytes) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (TooLarge(s, bytes)) return nullptr;
  void* raw = std::malloc(sizeof(BlockHeader) + bytes);
  if (raw == nullptr) return nullptr;
  auto* h = static_cast<BlockHeader*>(raw);
  // Only GMEM_MOVEABLE is stored; GMEM_ZEROINIT acts once, just below.
  h->flags = flags & GMEM_MOVEABLE;
  h->lockCount = 0;
  h->size = bytes;
  if (flags & GMEM_ZEROINIT) std::memset(DataOf(h), 0, bytes);
  s.live.insert(h);
  return h;
}

void* GlobalLock(HGLOBAL block) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  BlockHeader* h = Find(s, block);
  if (h == nullptr) return nullptr;
  // The count stops at GMEM_LOCKCOUNT instead of wrapping.
  if (h->lockCount < GMEM_LOCKCOUNT) ++h->lockCount;
  return DataOf(h);
}

bool GlobalUnlock(HGLOBAL block) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  BlockHeader* h = Find(s, block);
  if (h == nullptr) return false;
  if (h->lockCount > 0) --h->lockCount;
  // True while locks remain: after two GlobalLock calls and one GlobalUnlock it returns true.
  return h->lockCount > 0;
}

std::size_t GlobalSize(HGLOBAL block) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  BlockHeader* h = Find(s, block);
  return h == nullptr ? 0 : h->size;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, std::uint32_t flags) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  BlockHeader* h = Find(s, block);
  if (h == nullptr) return nullptr;
  // GMEM_MODIFY changes only the moveable flag and ignores bytes.
  if (flags & GMEM_MODIFY) {
    h->flags = (h->flags & ~GMEM_MOVEABLE) | (flags & GMEM_MOVEABLE);
    return h;
  }
  if (TooLarge(s, bytes)) return nullptr;
  const std::size_t old = h->size;
  const bool mayMove = (flags & GMEM_MOVEABLE) || ((h->flags & GMEM_MOVEABLE) && h->lockCount == 0);
  if (!mayMove) {
    // A pinned block keeps its address: it can only give bytes back.
    if (bytes > old) return nullptr;
    h->size = bytes;
    return h;
  }
  // The set is keyed by address, so a block that moves must be entered again under its new
  // address.
  s.live.erase(h);
  void* raw = std::realloc(h, sizeof(BlockHeader) + bytes);
  if (raw == nullptr) {
    s.live.insert(h);  // a failed realloc leaves the block where it was
    return nullptr;
  }
  auto* moved = static_cast<BlockHeader*>(raw);
  s.live.insert(moved);
  moved->size = bytes;
  // Only the grown tail is zeroed: growing from 10 bytes to 16 clears bytes 10 to 15.
  if ((flags & GMEM_ZEROINIT) && bytes > old) std::memset(DataOf(moved) + old, 0, bytes - old);
  return moved;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  BlockHeader* h = Find(s, block);
  // A handle that is not live comes back unchanged; null means the block was freed.
  if (h == nullptr) return block;
  s.live.erase(h);
  std::free(h);
  return nullptr;
}

std::uint32_t GlobalFlags(HGLOBAL block) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  BlockHeader* h = Find(s, block);
  return h == nullptr ? 0 : h->lockCount;
}

bool IsGlobalBlock(HGLOBAL block) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return Find(s, block) != nullptr;
}

namespace testing {

void SetGlobalMemoryLimit(std::size_t bytes) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.limit = bytes;
}

std::size_t LiveGlobalBlocks() {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.live.size();
}

}  // namespace testing
}  // namespace platform
