// Streams over global memory blocks: the documents of TranslateMem and of the
// clipboard, a dictionary index copied into memory, the RTF writer's side
// buffer. Each stream keeps its block locked for its life, so reads and
// writes are plain copies.
//
//   TGlobalMemoryStream   a block of fixed size
//   TClipboardReadStream  a private copy of the clipboard data of one format
//   TGrowingMemoryStream  grows as it is written; its size is the furthest write
//   TClipboardWriteStream grows; its commit (Flush) puts the block on the clipboard
//   THandleStream         over a caller's block (input) or into a caller's
//                         handle variable (output; its commit hands the block over)
#pragma once

#include <cstdint>

#include "core/text/streams.h"
#include "platform/memory.h"

namespace zr {

// Setup codes in a clipboard read stream's ErrorInfo.
constexpr std::int16_t ClipboardNoMemory = 3;     // announced but not readable, or no room for the copy
constexpr std::int16_t ClipboardUnavailable = 6;  // it could not be opened
constexpr std::int16_t ClipboardNoFormat = 7;     // it does not hold the format

// CF_LOCALE's locale for a primary language: its default sublanguage.
constexpr std::uint16_t kDefaultSublanguage = 0x0400;

class TGlobalMemoryStream : public TStream {
 public:
  // A block of size bytes with the allocation flags (GMEM_MOVEABLE or
  // GMEM_FIXED), locked. Without a block: Status = StreamInitError, Size 0.
  TGlobalMemoryStream(std::uint32_t flags, std::int32_t size);
  // Unlocks and frees the block it still holds.
  ~TGlobalMemoryStream() override;

  std::int32_t GetPos() override { return Position; }
  std::int32_t GetSize() override { return Size; }
  // Fixed read: fails with StreamReadError, copying nothing and keeping the
  // position, when the bytes are not all inside the block; a successful read
  // sets Status := StreamOk.
  void Read(void* buffer, std::int32_t count) override;
  // Any position; a later transfer outside the block fails.
  void Seek(std::int32_t position) override { Position = position; }
  void Truncate() override { Status = StreamUnsupported; }
  // Fixed write: as the fixed read, with StreamWriteError.
  void Write(const void* buffer, std::int32_t count) override;

  // Two zero bytes at the position, through the stream's own Write.
  void WriteTerminator();

  std::int32_t Position = 0;
  platform::HGLOBAL Handle = nullptr;
  std::uint8_t* Data = nullptr;
  std::int32_t Size = 0;

 protected:
  TGlobalMemoryStream() = default;  // no block yet
  // Allocates and locks the block; false (with StreamInitError) when it cannot.
  bool Allocate(std::uint32_t flags, std::int32_t size);
  void FixedWrite(const void* buffer, std::int32_t count);
  // Grows the block to exactly what the write needs when it passes the end
  // (new bytes zeroed, so a gap left by a Seek holds no stale memory), then
  // writes; a failed growth leaves StreamWriteError, writes nothing and keeps
  // the block, and a later write tries again.
  void GrowingWrite(const void* buffer, std::int32_t count);
  void ReleaseBlock();
};

class TClipboardReadStream : public TGlobalMemoryStream {
 public:
  // Copies the clipboard's data of the format; on failure Status =
  // StreamInitError and ErrorInfo is a setup code (3, 6 or 7). The clipboard
  // is open only inside the constructor.
  explicit TClipboardReadStream(std::uint32_t format);
  void Write(const void*, std::int32_t) override { Status = StreamUnsupported; }
};

class TGrowingMemoryStream : public TGlobalMemoryStream {
 public:
  TGrowingMemoryStream(std::uint32_t flags, std::int32_t size) : TGlobalMemoryStream(flags, size) {}
  std::int32_t GetSize() override { return HighWater; }
  // Empties the stream; the block stays for reuse.
  void Truncate() override {
    Position = 0;
    HighWater = 0;
  }
  void Write(const void* buffer, std::int32_t count) override;

  std::int32_t HighWater = 0;
};

class TClipboardWriteStream : public TGlobalMemoryStream {
 public:
  // A moveable block of size bytes; Locale := language | 0x400.
  TClipboardWriteStream(std::uint32_t format, std::int32_t size, std::uint16_t language);
  void Write(const void* buffer, std::int32_t count) override { GrowingWrite(buffer, count); }
  // The commit: does nothing unless Status is StreamOk. Writes the terminator,
  // empties the clipboard and puts the block on it under ClipboardFormat
  // (with a CF_LOCALE block of Locale beside CF_TEXT). A failure leaves
  // StreamWriteError and the block with the stream.
  void Flush() override;

  std::uint16_t ClipboardFormat = 0;
  std::uint16_t Locale = 0;
};

class THandleStream : public TGlobalMemoryStream {
 public:
  // Input over the caller's block, which stays the caller's; StreamInitError
  // for a null handle or one that is no block.
  explicit THandleStream(platform::HGLOBAL handle);
  // Output: sets *handleVar to null at once (what it held is neither used nor
  // freed) and writes into a new moveable block of size bytes.
  // StreamInitError when handleVar is null or no block can be had.
  THandleStream(platform::HGLOBAL* handleVar, std::int32_t size);
  // Frees nothing the caller owns: an input block is only unlocked, a
  // committed output block belongs to the variable's owner. An output block
  // that was never committed is freed.
  ~THandleStream() override;

  // Output: the growing write. The input block is the caller's and is never
  // written (StreamUnsupported): growing it could move it from under the
  // caller's handle.
  void Write(const void* buffer, std::int32_t count) override;
  // The commit (output only): does nothing unless Status is StreamOk. Writes the
  // terminator, stores the block's handle in the variable, unlocked; from
  // then the block belongs to the variable's owner. When the terminator
  // cannot be written nothing is committed (Status is StreamWriteError).
  void Flush() override;

  platform::HGLOBAL* HandleVar = nullptr;

 private:
  bool IsInput() const { return HandleVar == &Handle; }
};

}  // namespace zr
