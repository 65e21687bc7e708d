// Streams: every byte the core reads or writes passes through TStream, the
// text of a translation call, the data tables and the dictionary files.
//
// A stream never throws. Each operation records a failure in Status (the
// outcome of the last failing operation; only some successes clear it) and
// ErrorInfo (detail: the platform's error number for file streams), and the
// caller tests Status after the operations that matter to it.
//
// This header holds the base type, the file stream and the null stream; the
// streams over memory blocks and the clipboard are in streams_memory.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/files.h"

namespace zr {

constexpr std::int16_t StreamOk = 0;
constexpr std::int16_t StreamUnsupported = -1;  // the stream type has no such operation
constexpr std::int16_t StreamInitError = -2;    // the constructor could not open or allocate
constexpr std::int16_t StreamReadError = -3;
constexpr std::int16_t StreamWriteError = -4;

class TStream;
using StreamErrorProc = void (*)(TStream& stream);

struct StreamGlobals {
  // Called by TStream::Error after it has recorded a failure; empty unless a
  // caller installs one (the stream types record their failures directly).
  StreamErrorProc ErrorHook = nullptr;
};
extern StreamGlobals Streams;

class TStream {
 public:
  TStream() = default;           // Init: Status and ErrorInfo 0
  virtual ~TStream() = default;  // Done
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Records a failure and calls the error hook when one is set.
  virtual void Error(std::int16_t code, std::int16_t info);
  virtual void Flush() {}
  virtual std::int32_t GetPos() = 0;
  virtual std::int32_t GetSize() = 0;
  // A type that cannot be read leaves Status = StreamUnsupported.
  virtual void Read(void* buffer, std::int32_t count);
  virtual void Seek(std::int32_t position) = 0;
  virtual void Truncate() = 0;
  virtual void Write(const void* buffer, std::int32_t count) = 0;
  // Reads min(count, GetSize - GetPos) bytes (at most 65,535, so that the
  // result counts them all) through Read and returns that number.
  virtual std::uint16_t ReadUpTo(void* buffer, std::int32_t count);
  virtual bool Lock() { return true; }
  virtual bool Unlock() { return true; }

  // Status and ErrorInfo back to 0, before a stream is used again.
  void Reset() {
    Status = StreamOk;
    ErrorInfo = 0;
  }
  // Moves count bytes from source's position to this stream's, 1,024 at a
  // time through Read and Write, without looking at either Status between
  // steps; a count of 0 or less moves nothing.
  void CopyFrom(TStream& source, std::int32_t count);

  std::int16_t Status = StreamOk;
  std::int16_t ErrorInfo = 0;
};

// Access and sharing of TFileStream's 16-bit mode word.
constexpr std::uint16_t kFileAccessMask = 0x1F0F;
constexpr std::uint16_t kFileShareMask = 0x0070;
constexpr std::uint16_t kFileOpenRead = 0x0100;   // an existing file, for reading
constexpr std::uint16_t kFileOpenWrite = 0x0101;  // an existing file, for writing
constexpr std::uint16_t kFileCreate = 0x1202;     // created or emptied, for reading and writing
constexpr std::uint16_t kFileShareExclusive = 0x0010;
constexpr std::uint16_t kFileShareRead = 0x0020;
constexpr std::uint16_t kFileShareWrite = 0x0030;
constexpr std::uint16_t kFileShareReadWrite = 0x0040;
// The mode words the system passes.
constexpr std::uint16_t kModeReadShareRead = 0x0120;    // 288: the input file, irve0.dat
constexpr std::uint16_t kModeCreateExclusive = 0x1202;  // 4610: the output file
constexpr std::uint16_t kModeReadShareAll = 0x0140;     // 320: dictionary files and indexes

// Bytes 0 to 16,777,214: the range Lock takes over a whole dictionary index.
constexpr std::uint64_t kFileLockLength = 16777215;

class TFileStream : public TStream {
 public:
  // Opens name (a Windows-form or native path) as the mode word says: create
  // for access 0x1202, else open an existing file. ErrorInfo := the
  // platform's error number of the open; when it is not 0, Status :=
  // StreamInitError. A name longer than 255 characters is not opened (it is
  // never cut to another name): ERROR_FILENAME_EXCED_RANGE.
  TFileStream(std::string_view name, std::uint16_t mode);
  ~TFileStream() override;

  std::int32_t GetPos() override;
  std::int32_t GetSize() override;
  // Reads count bytes at the position. ErrorInfo := the read's error number;
  // when it is not 0 or fewer bytes arrived, Status := StreamReadError. The
  // bytes that arrived are in the buffer and the position is after them. A
  // successful read leaves an earlier Status as it was.
  void Read(void* buffer, std::int32_t count) override;
  void Seek(std::int32_t position) override;
  void Truncate() override;
  // As Read, with StreamWriteError.
  void Write(const void* buffer, std::int32_t count) override;
  // The exclusive lock on bytes 0 to 16,777,214, without waiting; neither
  // changes Status.
  bool Lock() override;
  bool Unlock() override;
  // The open file (null when the open failed), for a view of it.
  platform::HANDLE Handle() const { return file_; }

 private:
  platform::HANDLE file_ = nullptr;
};

// Swallows output: the output stream of a call that asked for none.
class TNullStream : public TStream {
 public:
  std::int32_t GetPos() override { return 0; }
  std::int32_t GetSize() override { return 0; }
  void Seek(std::int32_t) override {}
  void Truncate() override {}
  void Write(const void*, std::int32_t) override {}
};

}  // namespace zr
