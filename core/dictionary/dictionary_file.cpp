/*
 * Opens, reads and appends the records of a dictionary file whose name is a base name, the
 * direction's two language letters and an extension. The stream-based ReadDictionaryRecord reads a
 * fixed first part, then the rest of the body that the length word asks for; the span-based one
 * copies the record from bytes already in memory. Both leave the absolute length in the buffer's
 * length word and return whether the stored word was non-negative. AppendDictionaryRecord writes
 * at the file's end and returns that address. CloseDictionaryFile and ClearDictionaryFile both
 * just reset the owned stream.
 */
#include "core/dictionary/dictionary_file.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/base/chars.h"
#include "platform/files.h"

namespace zr {
namespace {

// A negative length word still gives the body size; its sign only tells whether the record is
// present.
std::int32_t AbsoluteLength(std::int16_t length) { return std::abs(static_cast<std::int32_t>(length)); }

std::int16_t LengthWord(std::span<const std::uint8_t> bytes) {
  return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

// True only for a name longer than five characters ending in "gram" in any letter case: "Testgram"
// has eight and qualifies, "xgram" has five and does not.
bool HasGramEnding(std::string_view base) {
  if (base.size() <= 5) return false;
  const std::string_view tail = base.substr(base.size() - 4);
  static constexpr std::string_view kGram = "gram";
  for (std::size_t i = 0; i < 4; ++i) {
    if (LoCaseAscii(static_cast<Byte>(tail[i])) != static_cast<Byte>(kGram[i])) return false;
  }
  return true;
}

}  // namespace

std::string DirectionLetters(std::uint8_t direction) {
  // Only the low bit counts: direction 1 gives letter 1 then letter 0, direction 0 the reverse.
  const std::size_t d = direction & 1;
  return {kLanguageLetters[d], kLanguageLetters[d ^ 1]};
}

std::string DictionaryFileName(std::string_view base, std::uint8_t direction) {
  std::string name(base);
  name += DirectionLetters(direction);
  name += HasGramEnding(base) ? ".grd" : ".dic";
  return name;
}

std::uint16_t OpenDictionaryFile(DictionaryFile& file, std::string_view base, std::uint8_t direction,
                                 std::uint16_t mode) {
  // With nothrow new a failed allocation leaves the pointer null and is reported as a status
  // instead of an exception.
  file.reset(new (std::nothrow) TFileStream(DictionaryFileName(base, direction), mode));
  if (!file) return kDictionaryFileNoMemory;
  if (file->Status == StreamOk) return kDictionaryFileOpen;
  // The stream is dropped on any failure, so the caller never keeps a handle that is not open.
  const bool denied = file->ErrorInfo == static_cast<std::int16_t>(platform::ERROR_ACCESS_DENIED);
  file.reset();
  return denied ? kDictionaryFileAccessDenied : kDictionaryFileNotOpened;
}

bool ReadDictionaryRecord(DictionaryFile& file, std::int32_t address, std::span<std::uint8_t> buffer) {
  if (!file || address < 0 || buffer.size() < static_cast<std::size_t>(kRecordFirstRead)) return false;
  TFileStream& s = *file;
  // A failure of an earlier read must not make this one look failed.
  s.Reset();
  s.Seek(address);
  s.Read(buffer.data(), kRecordFirstRead);
  std::int32_t length = 0;
  if (s.Status == StreamOk) {
    length = AbsoluteLength(LengthWord(buffer));
    // A body larger than the buffer is refused before anything past the first read is read into
    // it.
    if (static_cast<std::size_t>(length) + 2 > buffer.size()) return false;
    // The first read already holds kRecordFirstRead - 2 body bytes, so only the remainder is read.
    if (length - (kRecordFirstRead - 2) > 0) s.Read(buffer.data() + kRecordFirstRead, length - (kRecordFirstRead - 2));
  } else if (s.Status == StreamReadError) {
    // A record near the end of the file is shorter than the first read.
    s.Reset();
    const std::int64_t size = s.GetSize();
    const std::int64_t left = size - address;
    // With kRecordFirstRead or more bytes left, the first read should have succeeded, so the error
    // is real; under two bytes there is no length word.
    if (left >= kRecordFirstRead || left < 2) return false;
    s.Seek(address);
    s.Read(buffer.data(), static_cast<std::int32_t>(left));
    if (s.Status != StreamOk) return false;
    length = AbsoluteLength(LengthWord(buffer));
    // The length word promises more than the file holds: the record is cut
    // off, and what the buffer holds past the file's end is not part of it.
    if (length + 2 > left) return false;
  } else {
    return false;
  }
  if (s.Status != StreamOk) return false;
  // The sign is taken before the length word is overwritten with the absolute length.
  const bool present = LengthWord(buffer) >= 0;
  buffer[0] = static_cast<std::uint8_t>(length & 0xFF);
  buffer[1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
  return present;
}

bool ReadDictionaryRecord(std::span<const std::uint8_t> data, std::int32_t address, std::span<std::uint8_t> buffer) {
  if (address < 0 || buffer.size() < static_cast<std::size_t>(kRecordFirstRead)) return false;
  const auto at = static_cast<std::size_t>(address);
  // At least the two bytes of the length word must lie inside the data.
  if (at >= data.size() || data.size() - at < 2) return false;
  const std::int16_t word = LengthWord(data.subspan(at));
  const std::int32_t length = AbsoluteLength(word);
  // Longer than the buffer, or cut off by the file's end: not loaded.
  if (static_cast<std::size_t>(length) + 2 > buffer.size() || static_cast<std::size_t>(length) + 2 > data.size() - at) {
    return false;
  }
  std::memcpy(buffer.data(), data.data() + at, static_cast<std::size_t>(length) + 2);
  buffer[0] = static_cast<std::uint8_t>(length & 0xFF);
  buffer[1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
  return word >= 0;
}

std::int32_t AppendDictionaryRecord(DictionaryFile& file, std::span<const std::uint8_t> record) {
  if (!file || record.size() < 2) return -1;
  const std::int32_t count = AbsoluteLength(LengthWord(record)) + 2;
  if (static_cast<std::size_t>(count) > record.size()) return -1;
  TFileStream& s = *file;
  s.Reset();
  const std::int32_t size = s.GetSize();
  // A record the index cannot address would be lost to every lookup.
  if (size >= kRecordAddressLimit) return -1;
  // The file's size before the write is the new record's address, which is also the return value.
  s.Seek(size);
  s.Write(record.data(), count);
  return s.Status == StreamOk ? size : -1;
}

void CloseDictionaryFile(DictionaryFile& file) { file.reset(); }

void ClearDictionaryFile(DictionaryFile& file) { file.reset(); }

}  // namespace zr
