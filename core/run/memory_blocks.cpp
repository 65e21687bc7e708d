// The memory-block calls exported beside the translation calls: a caller in
// plain C makes TranslateMem's input and frees its output with them. They
// are the platform's block allocator, which the core itself uses for the
// blocks it reads and returns.
#include <cstddef>
#include <cstdint>

#include "core/api/zeroruv.h"
#include "platform/memory.h"

extern "C" {

ZR_EXPORT ZrMemoryHandle ZrAllocBlock(size_t bytes) {
  return platform::GlobalAlloc(platform::GMEM_MOVEABLE | platform::GMEM_ZEROINIT, bytes);
}

ZR_EXPORT void* ZrLockBlock(ZrMemoryHandle block) { return platform::GlobalLock(block); }

ZR_EXPORT int32_t ZrUnlockBlock(ZrMemoryHandle block) { return platform::GlobalUnlock(block) ? 1 : 0; }

ZR_EXPORT size_t ZrBlockSize(ZrMemoryHandle block) { return platform::GlobalSize(block); }

ZR_EXPORT ZrMemoryHandle ZrFreeBlock(ZrMemoryHandle block) {
  if (block == nullptr) return nullptr;
  return platform::GlobalFree(block);
}

}  // extern "C"
