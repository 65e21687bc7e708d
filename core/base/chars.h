// The core's own letter tests, case maps, narrowing of 16-bit characters,
// string comparisons, number conversions and the user dictionary's sort key.
//
// Text in the core is Windows-1252. The letter tests know A-Z, a-z and a few
// high bytes the core treats as letters; the case maps touch only ASCII and
// the Dutch umlauts. The C library's locale-dependent functions are never
// used for this: a translation must not change with the process's locale.
// The tests run for every character read and every part decorated, so they
// are plain branches, without tables or allocation.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"

namespace zr {

using Byte = std::uint8_t;

constexpr bool IsAsciiUpper(Byte c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(Byte c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiDigit(Byte c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpperLetter(Byte c) { return IsAsciiUpper(c) || c == 0xF2 || c == 0xF3 || c == 0xF4; }
constexpr bool IsLowerLetter(Byte c) { return IsAsciiLower(c) || c == 0xF5 || c == 0xF6 || c == 0xF7 || c == 0xF8; }

constexpr Byte LoCaseAscii(Byte c) { return IsAsciiUpper(c) ? static_cast<Byte>(c + 0x20) : c; }

constexpr Byte UpCaseChar(Byte c) {
  if (IsAsciiLower(c)) return static_cast<Byte>(c - 0x20);
  if (c == 0xE4) return 0xC4;
  if (c == 0xF6) return 0xD6;
  if (c == 0xFC) return 0xDC;
  return c;
}

constexpr Byte LoCaseChar(Byte c) {
  if (IsAsciiUpper(c)) return static_cast<Byte>(c + 0x20);
  if (c == 0xC4) return 0xE4;
  if (c == 0xD6) return 0xF6;
  if (c == 0xDC) return 0xFC;
  if (c == 0xF4) return 0xF7;
  return c;
}

// In place: A-Z to a-z, and the Latin-1 capitals 0xC0..0xDE (except the
// multiplication sign 0xD7) to their small letters; 0xDF and above unchanged.
void LowerLatin1(char* s, std::size_t n);
template <std::size_t N>
void LowerLatin1(ShortString<N>& s) {
  LowerLatin1(s.data(), s.Length());
}

// A UTF-16 unit as the core's single byte: typographic quotes and dashes
// become their ASCII forms, other units below 0x100 stay, the rest become '_'.
Byte NarrowChar(char16_t unit);
constexpr char16_t WidenChar(Byte c) { return static_cast<char16_t>(c); }

// 0 when a sorts before b, 1 when equal, 2 when after (unsigned bytes; a
// prefix sorts first).
Byte CompareStrings(std::string_view a, std::string_view b);
// Compares count bytes: 1 when all are equal (or count is 0), else 0 or 2 by
// the first differing byte.
Byte CompareBytes(const void* a, const void* b, std::uint16_t count);

// A copy of the length-prefixed string p points to; the empty string for null.
Str255 StringFromPointer(const void* p);

// Decimal, or hexadecimal after "$", "x" or "0x"; leading blanks and a sign
// allowed, trailing blanks ignored. On failure (overflow included) value is
// the 1-based position of the first character that could not be read.
bool TextToInteger(std::string_view s, std::int32_t& value);
// A decimal number with optional sign, fraction and exponent; on failure
// value is the position of the first character that could not be read.
bool TextToReal(std::string_view s, double& value);

template <std::size_t N, std::size_t M>
void CopyShortString(ShortString<N>& dest, const ShortString<M>& src) {
  dest = src;
}

// The user dictionary's index key: a-z upper-cased, then every byte above 'E'
// up to 'z' raised by one, bytes 0x7B..0xDF all 'F', bytes above 0xDF kept.
void MakeSortKey(Str255& dest, std::string_view src);
Byte SortKeyChar(Byte c);

}  // namespace zr
