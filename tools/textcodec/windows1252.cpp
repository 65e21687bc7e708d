/*
 * Converts between code points and Windows-1252 bytes. ASCII and 0xA0 to 0xFF map to themselves,
 * while bytes 0x80 to 0x9F go through a 32-entry table in both directions.
 */
#include "tools/textcodec/windows1252.h"

#include "tools/textcodec/utf8.h"

namespace textcodec {

namespace {

// The characters of bytes 0x80..0x9F; 0 marks an unassigned byte.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

}  // namespace

std::optional<std::uint8_t> CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
  if (cp < 0x100) return std::nullopt;  // a C1 control
  // Reverse lookup by linear search: entry i stands for byte 0x80 + i. Zero entries can never
  // match, because cp is at least 0x100 here.
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::optional<char32_t> Cp1252ToCodePoint(std::uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t cp = kHigh[byte - 0x80];
  // An unassigned byte yields nothing, and Cp1252ToUtf8 then writes U+FFFD in its place.
  if (cp == 0) return std::nullopt;
  return cp;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto cp = Cp1252ToCodePoint(static_cast<std::uint8_t>(c));
    AppendUtf8(out, cp ? *cp : 0xFFFD);
  }
  return out;
}

}  // namespace textcodec
