/*
 * Maps Windows-1252 bytes to Unicode code points and back: ASCII and Latin-1 stand for themselves,
 * and bytes 0x80..0x9F go through kCp1252High in both directions; Cp1252ToUtf8 feeds each byte's
 * code point to AppendUtf8.
 */
#include "lib/textcodec/windows1252.h"

#include "lib/textcodec/utf8.h"

namespace textcodec {

std::optional<std::uint8_t> CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
  if (cp < 0x100) return std::nullopt;  // a C1 control
  // Linear search over the 32 entries: U+20AC is entry 0, so it gives byte 0x80.
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::optional<char32_t> Cp1252ToCodePoint(std::uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t cp = kCp1252High[byte - 0x80];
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
