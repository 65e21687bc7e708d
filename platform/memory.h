// Global memory blocks: the blocks in which documents travel between the
// core, the engine servers and the clipboard.
//
// A handle points to a self-describing header (flags, lock count, size)
// followed by the data, so whichever module holds a handle can size, lock,
// reallocate and free the block: the core allocates the output of a
// translation and the server frees it. Every handle given out is recorded in
// one process-wide table, so a null, freed or foreign handle is refused
// instead of being followed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

using HGLOBAL = void*;

inline constexpr std::uint32_t GMEM_FIXED = 0x0000;
inline constexpr std::uint32_t GMEM_MOVEABLE = 0x0002;
inline constexpr std::uint32_t GMEM_ZEROINIT = 0x0040;
inline constexpr std::uint32_t GMEM_MODIFY = 0x0080;
inline constexpr std::uint32_t GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr std::uint32_t GPTR = GMEM_FIXED | GMEM_ZEROINIT;
// GlobalFlags: the low byte is the lock count.
inline constexpr std::uint32_t GMEM_LOCKCOUNT = 0x00FF;

// The largest block: sizes in the core are signed 32-bit numbers.
inline constexpr std::size_t kMaxGlobalBlockSize = 0x7FFFFFFF;

// A new block of bytes bytes (0 allowed), zero-filled with GMEM_ZEROINIT;
// null when it cannot be allocated.
HGLOBAL GlobalAlloc(std::uint32_t flags, std::size_t bytes);
// The block's data, and its lock count raised by one (it saturates at 255);
// null for a handle that is not a live block.
void* GlobalLock(HGLOBAL block);
// Lowers the lock count; true while the block is still locked afterwards.
bool GlobalUnlock(HGLOBAL block);
// The block's size in bytes, at least what was asked for; 0 for a handle
// that is not a live block.
std::size_t GlobalSize(HGLOBAL block);
// Resizes a block, keeping its content up to the smaller size; new bytes are
// zero with GMEM_ZEROINIT. The block may move (the result is then a new
// handle and the old one is no longer valid) when flags hold GMEM_MOVEABLE or
// the block is moveable and unlocked; otherwise it can only shrink in place.
// With GMEM_MODIFY only the moveable flag changes. Null on failure, and the
// old block is then unchanged.
HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, std::uint32_t flags);
// Frees the block whatever its lock count. Null on success; the handle
// itself when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL block);
// The block's lock count in the low byte (GMEM_LOCKCOUNT); 0 for a handle
// that is not a live block.
std::uint32_t GlobalFlags(HGLOBAL block);
// Whether the handle names a live block.
bool IsGlobalBlock(HGLOBAL block);

namespace testing {
// Makes every allocation or growth past bytes fail, as when memory runs out;
// 0 lifts the limit.
void SetGlobalMemoryLimit(std::size_t bytes);
// The number of live blocks in the process.
std::size_t LiveGlobalBlocks();
}  // namespace testing

}  // namespace platform
