/*
 * Implements the stream base and the file stream, which record failures in Status and ErrorInfo
 * and never throw. The base builds a bounded read and a chunked copy on the virtual Read and
 * Write. The file stream maps its 16-bit mode word onto the platform's access, sharing and
 * creation values. After each open, read and write it keeps the platform's error number, capped at
 * 32,767.
 */
#include "core/text/streams.h"

#include <algorithm>
#include <climits>

namespace zr {

StreamGlobals Streams;

// Both fields are set before the hook runs, so the hook sees this failure.
void TStream::Error(std::int16_t code, std::int16_t info) {
  Status = code;
  ErrorInfo = info;
  if (Streams.ErrorHook != nullptr) Streams.ErrorHook(*this);
}

// Reading a stream that cannot be read is a fault of the caller; it fails
// like the other unsupported operations instead of ending the process.
void TStream::Read(void*, std::int32_t) { Status = StreamUnsupported; }

// Example: size 100, position 90 and count 50 give left 10, so 10 bytes are read and 10 returned;
// a position past the end or a negative count gives 0.
std::uint16_t TStream::ReadUpTo(void* buffer, std::int32_t count) {
  const std::int64_t left = static_cast<std::int64_t>(GetSize()) - GetPos();
  const std::int64_t n = std::clamp<std::int64_t>(std::min<std::int64_t>(count, left), 0, 0xFFFF);
  Read(buffer, static_cast<std::int32_t>(n));
  return static_cast<std::uint16_t>(n);
}

void TStream::CopyFrom(TStream& source, std::int32_t count) {
  constexpr std::int32_t kChunk = 1024;
  unsigned char buffer[kChunk];
  // Example: a count of 2,500 moves 1,024, then 1,024, then 452 bytes.
  while (count > 0) {
    const std::int32_t n = std::min(count, kChunk);
    source.Read(buffer, n);
    Write(buffer, n);
    count -= n;
  }
}

namespace {

// Example: mode 0x0120 masks to 0x0100, plain reading; the create access 0x1202 falls to the
// default and gets both read and write.
std::uint32_t Access(std::uint16_t mode) {
  switch (mode & kFileAccessMask) {
    case kFileOpenRead: return platform::GENERIC_READ;
    case kFileOpenWrite: return platform::GENERIC_WRITE;
    default: return platform::GENERIC_READ | platform::GENERIC_WRITE;
  }
}

std::uint32_t Sharing(std::uint16_t mode) {
  switch (mode & kFileShareMask) {
    case kFileShareRead: return platform::FILE_SHARE_READ;
    case kFileShareWrite: return platform::FILE_SHARE_WRITE;
    case kFileShareReadWrite: return platform::FILE_SHARE_READ | platform::FILE_SHARE_WRITE;
    default: return platform::FILE_SHARE_NONE;  // 0x0010 and every other value
  }
}

// Capped so that any platform error number stays a positive 16-bit value.
std::int16_t ErrorNumber(std::uint32_t error) {
  return static_cast<std::int16_t>(std::min<std::uint32_t>(error, 0x7FFF));
}

}  // namespace

TFileStream::TFileStream(std::string_view name, std::uint16_t mode) {
  // Cleared first, so a failed open that sets no error reads 0, which the check below turns into a
  // general failure.
  platform::SetLastError(platform::ERROR_SUCCESS);
  if (name.size() > 255) {
    ErrorInfo = ErrorNumber(platform::ERROR_FILENAME_EXCED_RANGE);
    Status = StreamInitError;
    return;
  }
  const std::uint32_t creation =
      (mode & kFileAccessMask) == kFileCreate ? platform::CREATE_ALWAYS : platform::OPEN_EXISTING;
  file_ = platform::CreateFile(name, Access(mode), Sharing(mode), creation);
  ErrorInfo = ErrorNumber(file_ != nullptr ? platform::ERROR_SUCCESS : platform::GetLastError());
  if (file_ == nullptr && ErrorInfo == 0) ErrorInfo = ErrorNumber(platform::ERROR_GEN_FAILURE);
  if (ErrorInfo != 0) Status = StreamInitError;
}

TFileStream::~TFileStream() {
  if (file_ != nullptr) platform::CloseHandle(file_);
}

// A query that fails reads as position 0; positions beyond INT32_MAX are capped to it.
std::int32_t TFileStream::GetPos() {
  std::int64_t position = 0;
  if (!platform::SetFilePointerEx(file_, 0, &position, platform::FILE_CURRENT)) return 0;
  return static_cast<std::int32_t>(std::min<std::int64_t>(position, INT32_MAX));
}

std::int32_t TFileStream::GetSize() {
  std::int64_t size = 0;
  if (!platform::GetFileSizeEx(file_, &size)) return 0;
  return static_cast<std::int32_t>(std::min<std::int64_t>(size, INT32_MAX));
}

void TFileStream::Read(void* buffer, std::int32_t count) {
  // A count of 0 or less moves nothing and only clears ErrorInfo.
  if (count <= 0) {
    ErrorInfo = 0;
    return;
  }
  std::uint32_t done = 0;
  const bool ok = platform::ReadFile(file_, buffer, static_cast<std::uint32_t>(count), &done);
  ErrorInfo = ErrorNumber(ok ? platform::ERROR_SUCCESS : platform::GetLastError());
  if (!ok || done < static_cast<std::uint32_t>(count)) Status = StreamReadError;
}

void TFileStream::Write(const void* buffer, std::int32_t count) {
  if (count <= 0) {
    ErrorInfo = 0;
    return;
  }
  std::uint32_t done = 0;
  const bool ok = platform::WriteFile(file_, buffer, static_cast<std::uint32_t>(count), &done);
  ErrorInfo = ErrorNumber(ok ? platform::ERROR_SUCCESS : platform::GetLastError());
  if (!ok || done < static_cast<std::uint32_t>(count)) Status = StreamWriteError;
}

void TFileStream::Seek(std::int32_t position) {
  platform::SetFilePointerEx(file_, position, nullptr, platform::FILE_BEGIN);
}

void TFileStream::Truncate() { platform::SetEndOfFile(file_); }

bool TFileStream::Lock() { return platform::LockFile(file_, 0, kFileLockLength); }

bool TFileStream::Unlock() { return platform::UnlockFile(file_, 0, kFileLockLength); }

}  // namespace zr
