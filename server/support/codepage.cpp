/*
 * Converts text between the bytes of a code page and UTF-16 units, choosing per code page among
 * lookup tables, UTF-16 byte packing, the lenient UTF-8 coder and the system's code-page calls.
 * CodePageConverter's two methods are the entry points: each switches on codePage and hands its
 * pointers and the capacity reference to one helper, which sets capacity to the amount it wrote.
 * Input marks are found by DetectBom and skipped before the switch. Output marks are written first
 * by Utf16FromWide or FromWideWithMark, which then give the encoder only the room that is left.
 */
#include "server/support/codepage.h"

#include <algorithm>
#include <climits>

#include "platform/code_pages.h"
#include "server/support/codepage_tables.h"
#include "lib/textcodec/utf8.h"

namespace zr {

namespace {

// One unit per byte, so the output length equals the number of bytes converted.
void TableToWide(const SingleByteTable& table, const char* bytes, std::uint32_t byteCount, char16_t* units,
                 std::uint32_t& capacity) {
  // Bytes past the room are dropped. For example, 5 bytes into room for 3 units convert the first
  // 3 bytes.
  const std::uint32_t n = std::min(byteCount, capacity);
  // The cast to unsigned char keeps bytes 80-FF from indexing the table with a negative value.
  for (std::uint32_t i = 0; i < n; ++i) units[i] = table[static_cast<unsigned char>(bytes[i])];
  // Reports the units written, which never exceeds the room given.
  capacity = n;
}

// The first byte whose entry holds the unit; each table is one to one, so
// it is the only one. No best fit: a unit the table lacks is "?".
void TableFromWide(const SingleByteTable& table, const char16_t* units, std::uint32_t unitCount, char* bytes,
                   std::uint32_t& capacity) {
  // Each unit costs a linear search over all 256 entries.
  const std::uint32_t n = std::min(unitCount, capacity);
  for (std::uint32_t i = 0; i < n; ++i) {
    char byte = '?';
    for (unsigned b = 0; b < 256; ++b) {
      if (table[b] == units[i]) {
        byte = static_cast<char>(b);
        break;
      }
    }
    // A byte is written for every unit, so the byte count equals the unit count converted.
    bytes[i] = byte;
  }
  capacity = n;
}

// Packs each pair of bytes into one unit in the byte order chosen by bigEndian.
void Utf16ToWide(bool bigEndian, const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity) {
  const std::uint32_t n = std::min(byteCount / 2, capacity);  // an odd last byte is no unit
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    // For example, the bytes 41 00 give U+0041 in little-endian order and U+4100 in big-endian
    // order.
    units[i] = bigEndian ? static_cast<char16_t>(first << 8 | second) : static_cast<char16_t>(second << 8 | first);
  }
  capacity = n;
}

void Utf16FromWide(bool bigEndian, bool mark, const char16_t* units, std::uint32_t unitCount, char* bytes,
                   std::uint32_t& capacity) {
  // Fewer than two bytes of room hold neither a mark nor a unit, so nothing is written, with or
  // without a mark.
  if (capacity < 2) {
    capacity = 0;
    return;
  }
  std::uint32_t written = 0;
  if (mark) {
    // The mark is U+FEFF written in the chosen order: FE FF for big-endian, FF FE for
    // little-endian.
    bytes[0] = static_cast<char>(bigEndian ? 0xFE : 0xFF);
    bytes[1] = static_cast<char>(bigEndian ? 0xFF : 0xFE);
    written = 2;
  }
  // Whole units only. For example, 7 bytes of room with a mark leave 5 bytes, which hold 2 units,
  // so 6 bytes are reported and the seventh stays unused.
  const std::uint32_t n = std::min(unitCount, (capacity - written) / 2);
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto high = static_cast<char>(units[i] >> 8);
    const auto low = static_cast<char>(units[i] & 0xFF);
    bytes[written + 2 * i] = bigEndian ? high : low;
    bytes[written + 2 * i + 1] = bigEndian ? low : high;
  }
  capacity = written + 2 * n;
}

// Writes the mark, then lets the encoder fill the rest of the buffer; with
// no room for the mark nothing is written.
template <typename Encode>
void FromWideWithMark(bool mark, const char* markBytes, std::uint32_t markLength, const char16_t* units,
                      std::uint32_t unitCount, char* bytes, std::uint32_t& capacity, Encode encode) {
  // Without a mark the encoder gets the caller's buffer and capacity unchanged.
  if (!mark) {
    encode(units, unitCount, bytes, capacity);
    return;
  }
  if (capacity < markLength) {
    capacity = 0;
    return;
  }
  std::copy(markBytes, markBytes + markLength, bytes);
  // The encoder sees only the room after the mark and reports into rest what it wrote.
  std::uint32_t rest = capacity - markLength;
  encode(units, unitCount, bytes + markLength, rest);
  // The total counts the mark too, so a caller gets the mark's length even when no unit fitted.
  capacity = markLength + rest;
}

// The system calls take int lengths, so room above INT_MAX is offered as INT_MAX; less room than
// there really is never overruns the buffer.
int ClampToInt(std::uint32_t n) { return n > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

}  // namespace

// A byte count above INT_MAX cannot be passed as an int, so it is answered with 0 units instead of
// being cut.
void SystemCodePageConverter::ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units,
                                     std::uint32_t& capacity) const {
  // A capacity of 0 would ask the system for the size instead of converting;
  // with no room nothing fits, so the answer is 0 units.
  if (capacity == 0 || byteCount == 0 || byteCount > static_cast<std::uint32_t>(INT_MAX)) {
    capacity = 0;
    return;
  }
  const int n = platform::MultiByteToWideChar(static_cast<std::uint32_t>(codePage), 0, bytes,
                                              static_cast<int>(byteCount), units, ClampToInt(capacity));
  // A zero or negative result from the system call means failure or no fit, and both become 0
  // units.
  capacity = n > 0 ? static_cast<std::uint32_t>(n) : 0;
}

void SystemCodePageConverter::FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes,
                                       std::uint32_t& capacity) const {
  // The same guards as ToWide: no room, no input, or a count that does not fit an int all give 0
  // bytes.
  if (capacity == 0 || unitCount == 0 || unitCount > static_cast<std::uint32_t>(INT_MAX)) {
    capacity = 0;
    return;
  }
  const int n =
      platform::WideCharToMultiByte(static_cast<std::uint32_t>(codePage), 0, units, static_cast<int>(unitCount), bytes,
                                    ClampToInt(capacity), nullptr, nullptr);
  capacity = n > 0 ? static_cast<std::uint32_t>(n) : 0;
}

// The checks run from shortest to longest mark, each first making sure enough bytes are present.
std::int32_t DetectBom(const char* bytes, std::uint32_t byteCount, std::uint32_t& markLength) {
  const auto at = [bytes](std::uint32_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (byteCount >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
    markLength = 2;
    return 1200;
  }
  if (byteCount >= 2 && at(0) == 0xFE && at(1) == 0xFF) {
    markLength = 2;
    return 1201;
  }
  if (byteCount >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
    markLength = 3;
    return 65001;
  }
  // Only the five-byte form "+/v8-" counts: the shorter UTF-7 forms run on
  // into the first character and are no mark.
  if (byteCount >= 5 && at(0) == 0x2B && at(1) == 0x2F && at(2) == 0x76 && at(3) == 0x38 && at(4) == 0x2D) {
    markLength = 5;
    return 65000;
  }
  markLength = 0;
  // With no mark the ANSI code page is returned with markLength 0, so callers must check
  // markLength rather than the code page to know whether a mark was found.
  return static_cast<std::int32_t>(platform::GetACP());
}

void CodePageConverter::ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units,
                               std::uint32_t& capacity) const {
  if (byteOrderMark) {
    // A mark of another code page is text: a 1200 converter reads FE FF as
    // the character U+FFFE.
    std::uint32_t markLength = 0;
    // The markLength test matters: without a mark DetectBom returns the ANSI code page, which may
    // equal codePage, and the zero-length skip would then be taken for a mark.
    if (DetectBom(bytes, byteCount, markLength) == codePage && markLength > 0) {
      bytes += markLength;
      byteCount -= markLength;
    }
  }
  switch (codePage) {
    case 2: return MacCpToWide(bytes, byteCount, units, capacity);
    case 437: return Cp437ToWide(bytes, byteCount, units, capacity);
    case 850: return Cp850ToWide(bytes, byteCount, units, capacity);
    case 1252: return Cp1252ToWide(bytes, byteCount, units, capacity);
    case 1253: return Cp1253ToWide(bytes, byteCount, units, capacity);
    case 1254: return Cp1254ToWide(bytes, byteCount, units, capacity);
    case 1255: return Cp1255ToWide(bytes, byteCount, units, capacity);
    case 1256: return Cp1256ToWide(bytes, byteCount, units, capacity);
    case 1200: return Utf16ToWide(false, bytes, byteCount, units, capacity);
    case 1201: return Utf16ToWide(true, bytes, byteCount, units, capacity);
    case 65001: return Utf8ToWide(bytes, byteCount, units, capacity);
    // Every code page without its own branch, UTF-7 (65000) included, is converted by the system.
    default: return SystemCodePageConverter{codePage}.ToWide(bytes, byteCount, units, capacity);
  }
}

void CodePageConverter::FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes,
                                 std::uint32_t& capacity) const {
  // Code pages 1253 to 1256 have no case here, so their bytes come from the system conversion
  // rather than their own tables.
  switch (codePage) {
    case 2: return MacCpFromWide(units, unitCount, bytes, capacity);
    case 437: return Cp437FromWide(units, unitCount, bytes, capacity);
    case 850: return Cp850FromWide(units, unitCount, bytes, capacity);
    case 1252: return Cp1252FromWide(units, unitCount, bytes, capacity);
    case 1200: return Utf16FromWide(false, byteOrderMark, units, unitCount, bytes, capacity);
    case 1201: return Utf16FromWide(true, byteOrderMark, units, unitCount, bytes, capacity);
    // The UTF-7 mark is written here, and then the system encodes the units into the room that is
    // left.
    case 65000:
      return FromWideWithMark(byteOrderMark, "+/v8-", 5, units, unitCount, bytes, capacity,
                              [](const char16_t* u, std::uint32_t n, char* b, std::uint32_t& room) {
                                SystemCodePageConverter{65000}.FromWide(u, n, b, room);
                              });
    case 65001:
      // The UTF-8 mark is the three bytes EF BB BF before the own coder's output.
      return FromWideWithMark(byteOrderMark, "\xEF\xBB\xBF", 3, units, unitCount, bytes, capacity, WideToUtf8);
    default: return SystemCodePageConverter{codePage}.FromWide(units, unitCount, bytes, capacity);
  }
}

// Defines one ToWide and FromWide pair around a table, giving each table the signature the header
// declares.
#define ZR_TABLE_CONVERSIONS(ToWideName, FromWideName, table)                                               \
  void ToWideName(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity) {   \
    TableToWide(table, bytes, byteCount, units, capacity);                                                  \
  }                                                                                                         \
  void FromWideName(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity) { \
    TableFromWide(table, units, unitCount, bytes, capacity);                                                \
  }

ZR_TABLE_CONVERSIONS(Cp1252ToWide, Cp1252FromWide, kCp1252Table)
ZR_TABLE_CONVERSIONS(MacCpToWide, MacCpFromWide, kMacRomanTable)
ZR_TABLE_CONVERSIONS(Cp437ToWide, Cp437FromWide, kCp437Table)
ZR_TABLE_CONVERSIONS(Cp850ToWide, Cp850FromWide, kCp850Table)
ZR_TABLE_CONVERSIONS(Cp1253ToWide, Cp1253FromWide, kCp1253Table)
ZR_TABLE_CONVERSIONS(Cp1254ToWide, Cp1254FromWide, kCp1254Table)
ZR_TABLE_CONVERSIONS(Cp1255ToWide, Cp1255FromWide, kCp1255Table)
ZR_TABLE_CONVERSIONS(Cp1256ToWide, Cp1256FromWide, kCp1256Table)

#undef ZR_TABLE_CONVERSIONS

void Utf8ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity) {
  // The decoder returns the number of units it wrote, which becomes the new capacity.
  capacity = static_cast<std::uint32_t>(
      textcodec::DecodeUtf8Lenient(reinterpret_cast<const unsigned char*>(bytes), byteCount, units, capacity));
}

void WideToUtf8(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity) {
  // Returns the number of bytes written into the room given.
  capacity = static_cast<std::uint32_t>(
      textcodec::EncodeUtf8Lenient(units, unitCount, reinterpret_cast<unsigned char*>(bytes), capacity));
}

}  // namespace zr
