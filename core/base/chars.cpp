/*
 * Implements the byte-level helpers declared in chars.h: lowering of Latin-1 capitals, narrowing
 * of UTF-16 units to one byte, three-way comparisons coded 0/1/2, copying of length-prefixed
 * strings, number parsing that reports where it failed, and the user dictionary's sort key. Each
 * function works byte by byte with plain branches. Both parsers drop trailing blanks first and
 * signal failure by returning false with a 1-based position in value.
 */
#include "core/base/chars.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace zr {

void LowerLatin1(char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<Byte>(s[i]);
    // Adding 0x20 maps 0xC0..0xDE onto 0xE0..0xFE; 0xD7 is skipped because 0xF7 is not its small
    // form.
    if (IsAsciiUpper(c) || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) s[i] = static_cast<char>(c + 0x20);
  }
}

// Examples: U+2019 gives '\'', U+00E9 stays 0xE9, U+4E2D gives '_'; 0x7F misses the first test but
// still stays itself through the default branch.
Byte NarrowChar(char16_t unit) {
  if (unit < 0x7F) return static_cast<Byte>(unit);
  switch (unit) {
    case 0x82:
    case 0x8B:
    case 0x91:
    case 0x92:
    case 0x9B:
    case 0xB4:
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0x2039:
    case 0x203A: return '\'';
    case 0x84:
    case 0x93:
    case 0x94:
    case 0xAB:
    case 0xBB:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033: return '"';
    case 0x96:
    case 0x97:
    case 0xAD: return '-';
    default: return unit < 0x100 ? static_cast<Byte>(unit) : '_';
  }
}

Byte CompareStrings(std::string_view a, std::string_view b) {
  const auto order = CompareViews(a, b);
  return order < 0 ? 0 : order == 0 ? 1 : 2;
}

Byte CompareBytes(const void* a, const void* b, std::uint16_t count) {
  // A count of 0 answers "equal" without calling memcmp.
  if (count == 0) return 1;
  const int c = std::memcmp(a, b, count);
  return c == 0 ? 1 : c < 0 ? 0 : 2;
}

Str255 StringFromPointer(const void* p) {
  if (p == nullptr) return Str255();
  const auto* bytes = static_cast<const Byte*>(p);
  // Byte 0 holds the length (0..255) and the characters follow it.
  return Str255(std::string_view(reinterpret_cast<const char*>(bytes + 1), bytes[0]));
}

namespace {

std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Trace: " -x80" skips the blank, takes the sign, reads base 16 and gives -128. "12a" stops at
// index 2 and gives value 3. "2147483648" passes the limit on its tenth digit and breaks there
// with i = 9, so value is 10.
bool TextToInteger(std::string_view text, std::int32_t& value) {
  const std::string_view s = TrimTrailingBlanks(text);
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // The magnitude may reach 2^31 only for a negative number.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  const std::size_t first_digit = i;
  for (; i < s.size(); ++i) {
    const int d = base == 16 ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (d < 0) break;
    magnitude = magnitude * base + d;
    if (magnitude > limit) break;
  }
  // Text left over, or no digit at all ("-", "$"), is a failure.
  if (i < s.size() || i == first_digit) {
    value = static_cast<std::int32_t>(i + 1);
    return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// The whole syntax is checked by hand first so that a failure can name its position; only then
// does from_chars convert.
bool TextToReal(std::string_view text, double& value) {
  const std::string_view s = TrimTrailingBlanks(text);
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const std::size_t start = i;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - from;
  };
  auto fail = [&](std::size_t at) {
    value = static_cast<double>(at + 1);
    return false;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // At least one digit on either side of the point is needed: ".5" and "5." pass this check, "."
  // and "-e3" do not.
  if (mantissa == 0) return fail(i);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return fail(i);
  }
  if (i < s.size()) return fail(i);
  // from_chars takes no leading '+'; it is read past here.
  std::size_t from = start;
  // s holds at least one digit here, so s[from] is in range.
  if (s[from] == '+') ++from;
  double result = 0;
  const auto r = std::from_chars(s.data() + from, s.data() + s.size(), result);
  // The syntax was valid, so an error here is from_chars' range failure (as for "1e999"), reported
  // at the number's start.
  if (r.ec != std::errc()) return fail(start);
  value = result;
  return true;
}

// Trace: 'a' becomes 'A' (0x41) and stays; 'g' becomes 0x47, then 0x48; 0x80 becomes 'F'; 0xE9
// stays. The raised letters free slot 0x46, so bytes 0x7B..0xDF all sort together between 'E' and
// 'F'.
Byte SortKeyChar(Byte c) {
  if (c <= 0x7A) {
    if (IsAsciiLower(c)) c = static_cast<Byte>(c - 0x20);
    return c > 0x45 ? static_cast<Byte>(c + 1) : c;
  }
  return c <= 0xDF ? Byte{'F'} : c;
}

void MakeSortKey(Str255& dest, std::string_view src) {
  dest.SetLength(0);
  // Each byte is mapped on its own, so the key has as many bytes as src.
  for (char ch : src) dest += static_cast<char>(SortKeyChar(static_cast<Byte>(ch)));
}

}  // namespace zr
