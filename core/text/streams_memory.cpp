/*
 * Implements the memory-block streams. Each keeps its block locked in Data, so reads and writes
 * are bounds-checked copies against Size, and the growing variants reallocate to the exact end of
 * a write that passes Size. The clipboard and handle output streams give the block away only in
 * Flush, after a two-byte zero terminator. They then clear Handle, so ReleaseBlock frees only
 * blocks never given away.
 */
#include "core/text/streams_memory.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/clipboard.h"

namespace zr {
namespace {

std::int32_t BlockSize(platform::HGLOBAL block) {
  return static_cast<std::int32_t>(std::min<std::size_t>(platform::GlobalSize(block), INT32_MAX));
}

// Whether count bytes from position lie inside a block of size bytes.
bool Inside(std::int32_t position, std::int32_t count, std::int32_t size) {
  // Computed in 64 bits so position + count cannot overflow; example: position 10 and count 5 fit
  // a block of 15 but not one of 14.
  return count >= 0 && position >= 0 && static_cast<std::int64_t>(position) + count <= size;
}

}  // namespace

// ---- TGlobalMemoryStream --------------------------------------------------

TGlobalMemoryStream::TGlobalMemoryStream(std::uint32_t flags, std::int32_t size) { Allocate(flags, size); }

TGlobalMemoryStream::~TGlobalMemoryStream() { ReleaseBlock(); }

bool TGlobalMemoryStream::Allocate(std::uint32_t flags, std::int32_t size) {
  Position = 0;
  Size = 0;
  Handle = size >= 0 ? platform::GlobalAlloc(flags, static_cast<std::size_t>(size)) : nullptr;
  Data = static_cast<std::uint8_t*>(platform::GlobalLock(Handle));
  if (Handle == nullptr || Data == nullptr) {
    ReleaseBlock();
    Status = StreamInitError;
    return false;
  }
  Size = size;
  Status = StreamOk;
  return true;
}

void TGlobalMemoryStream::ReleaseBlock() {
  if (Handle != nullptr) {
    if (Data != nullptr) platform::GlobalUnlock(Handle);
    platform::GlobalFree(Handle);
  }
  Handle = nullptr;
  Data = nullptr;
}

void TGlobalMemoryStream::Read(void* buffer, std::int32_t count) {
  // A count of 0 succeeds even without a block; success resets Status, clearing an earlier
  // failure.
  if (!Inside(Position, count, Size) || (count > 0 && Data == nullptr)) {
    Status = StreamReadError;
    return;
  }
  if (count > 0) std::memcpy(buffer, Data + Position, static_cast<std::size_t>(count));
  Position += count;
  Status = StreamOk;
}

void TGlobalMemoryStream::FixedWrite(const void* buffer, std::int32_t count) {
  if (!Inside(Position, count, Size) || (count > 0 && Data == nullptr)) {
    Status = StreamWriteError;
    return;
  }
  if (count > 0) std::memcpy(Data + Position, buffer, static_cast<std::size_t>(count));
  Position += count;
  Status = StreamOk;
}

void TGlobalMemoryStream::Write(const void* buffer, std::int32_t count) { FixedWrite(buffer, count); }

void TGlobalMemoryStream::GrowingWrite(const void* buffer, std::int32_t count) {
  if (count < 0 || Position < 0) {
    Status = StreamWriteError;
    return;
  }
  // Example: position 90, size 100 and count 20 give end 110; the block is regrown to 110 bytes
  // and the fixed write then fits.
  const std::int64_t end = static_cast<std::int64_t>(Position) + count;
  if (end > Size) {
    if (Handle == nullptr || end > INT32_MAX) {
      Status = StreamWriteError;
      return;
    }
    // Unlocked and Data cleared before the reallocation because the block may move; on failure the
    // old block is locked again so the stream keeps a usable one.
    if (Data != nullptr) platform::GlobalUnlock(Handle);
    Data = nullptr;
    platform::HGLOBAL grown = platform::GlobalReAlloc(Handle, static_cast<std::size_t>(end),
                                                      platform::GMEM_MOVEABLE | platform::GMEM_ZEROINIT);
    if (grown == nullptr) {
      Data = static_cast<std::uint8_t*>(platform::GlobalLock(Handle));
      Status = StreamWriteError;
      return;
    }
    Handle = grown;
    Data = static_cast<std::uint8_t*>(platform::GlobalLock(Handle));
    Size = BlockSize(Handle);
  }
  FixedWrite(buffer, count);
}

void TGlobalMemoryStream::WriteTerminator() {
  static const std::uint8_t kZeros[2] = {0, 0};
  // Goes through the virtual Write, so growing streams grow for the terminator and fixed ones fail
  // when it does not fit.
  Write(kZeros, 2);
}

// ---- TClipboardReadStream -------------------------------------------------

TClipboardReadStream::TClipboardReadStream(std::uint32_t format) {
  if (!platform::OpenClipboard()) {
    Status = StreamInitError;
    ErrorInfo = ClipboardUnavailable;
    return;
  }
  platform::HGLOBAL source = platform::GetClipboardData(format);
  if (source == nullptr) {
    Status = StreamInitError;
    // Tells a format that is announced but cannot be fetched (3) from one that is absent (7).
    ErrorInfo = platform::IsClipboardFormatAvailable(format) ? ClipboardNoMemory : ClipboardNoFormat;
  } else if (!Allocate(platform::GMEM_FIXED, BlockSize(source))) {
    ErrorInfo = ClipboardNoMemory;
  } else {
    // LoadFromHandle: the whole block, read again now.
    const std::int32_t size = BlockSize(source);
    // A zero-size source, or one larger than the copy, is treated as unreadable.
    const void* bytes = size > 0 && size <= Size ? platform::GlobalLock(source) : nullptr;
    if (bytes == nullptr) {
      Status = StreamInitError;
      ErrorInfo = ClipboardNoMemory;
    } else {
      std::memcpy(Data, bytes, static_cast<std::size_t>(size));
      platform::GlobalUnlock(source);
      Position = 0;
    }
  }
  // Reached on every path after a successful open, so the clipboard is held only inside the
  // constructor.
  platform::CloseClipboard();
}

// ---- TGrowingMemoryStream -------------------------------------------------

void TGrowingMemoryStream::Write(const void* buffer, std::int32_t count) {
  GrowingWrite(buffer, count);
  // HighWater is the furthest byte written: 10 bytes at 0, then 2 at 4, leave HighWater 10, which
  // GetSize reports.
  HighWater = std::max(HighWater, Position);
}

// ---- TClipboardWriteStream ------------------------------------------------

TClipboardWriteStream::TClipboardWriteStream(std::uint32_t format, std::int32_t size, std::uint16_t language)
    : TGlobalMemoryStream(platform::GMEM_MOVEABLE, size),
      ClipboardFormat(static_cast<std::uint16_t>(format)),
      Locale(static_cast<std::uint16_t>(language | kDefaultSublanguage)) {}

void TClipboardWriteStream::Flush() {
  if (Status != StreamOk || Handle == nullptr) return;
  WriteTerminator();
  if (Status != StreamOk) return;  // a text without its terminator is never committed
  if (!platform::OpenClipboard()) {
    Status = StreamWriteError;
    return;
  }
  platform::EmptyClipboard();
  // Unlocked and Data cleared before the hand-over; if SetClipboardData refuses the block, Handle
  // still holds it and the destructor frees it.
  platform::GlobalUnlock(Handle);
  Data = nullptr;
  if (platform::SetClipboardData(ClipboardFormat, Handle) == nullptr) {
    Status = StreamWriteError;
  } else {
    Handle = nullptr;  // the clipboard owns the block
  }
  // A four-byte CF_LOCALE block carries Locale widened to 32 bits, e.g. 0x0413 for language 0x13;
  // a block the clipboard refuses is freed here.
  if (ClipboardFormat == platform::CF_TEXT) {
    platform::HGLOBAL locale = platform::GlobalAlloc(platform::GMEM_MOVEABLE, 4);
    if (auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(locale))) {
      const std::uint32_t value = Locale;
      std::memcpy(bytes, &value, 4);
      platform::GlobalUnlock(locale);
      if (platform::SetClipboardData(platform::CF_LOCALE, locale) == nullptr) platform::GlobalFree(locale);
    }
  }
  platform::CloseClipboard();
}

// ---- THandleStream --------------------------------------------------------

THandleStream::THandleStream(platform::HGLOBAL handle) {
  // Pointing HandleVar at the stream's own Handle is what IsInput tests to mark an input stream.
  HandleVar = &Handle;
  Handle = handle;
  Data = static_cast<std::uint8_t*>(platform::GlobalLock(handle));
  Size = Data != nullptr ? BlockSize(handle) : 0;
  if (Data == nullptr) Status = StreamInitError;
}

THandleStream::THandleStream(platform::HGLOBAL* handleVar, std::int32_t size) {
  HandleVar = handleVar;
  if (handleVar == nullptr) {
    Status = StreamInitError;
    return;
  }
  *handleVar = nullptr;
  Allocate(platform::GMEM_MOVEABLE, size);
}

THandleStream::~THandleStream() {
  if (IsInput()) {
    if (Data != nullptr) platform::GlobalUnlock(Handle);
    // Handle is cleared so the base destructor's ReleaseBlock leaves the caller's block alone.
    Handle = nullptr;
    Data = nullptr;
  }
  // An output block still held was never committed: it is ours to free.
}

void THandleStream::Write(const void* buffer, std::int32_t count) {
  if (IsInput()) {
    Status = StreamUnsupported;  // the caller's input block is read-only
    return;
  }
  GrowingWrite(buffer, count);
}

void THandleStream::Flush() {
  if (Status != StreamOk || Handle == nullptr || IsInput()) return;
  WriteTerminator();
  if (Status != StreamOk) return;  // a text without its terminator is never committed
  *HandleVar = Handle;
  platform::GlobalUnlock(Handle);
  Data = nullptr;
  // Cleared after the hand-over, so the destructor does not free the committed block.
  Handle = nullptr;
}

}  // namespace zr
