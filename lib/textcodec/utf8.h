// UTF-8 decoding and encoding, and the conversions between UTF-8 and UTF-16
// built on them. Files, terminals and readable data sources speak UTF-8; the
// engines' block interface speaks UTF-16.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/utf8_append.h"

namespace textcodec {

// Decodes the character that begins at pos and moves pos past it. Nothing
// when the bytes there are not UTF-8 (a stray continuation byte, a byte that
// never begins a character, a sequence cut short, an overlong form, a
// surrogate, a value past U+10FFFF); pos then still names the first byte of
// the bad sequence, so a caller can report where the text went wrong.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point. A surrogate or a value past
// U+10FFFF, which UTF-8 cannot carry, becomes U+FFFD. The core's HTML writer
// shares the function (core/base/utf8_append.h).
using zr::AppendUtf8;

// The UTF-16 form of UTF-8 text; nothing when the text is not valid UTF-8,
// with the offset of the first byte of the bad sequence in bad_offset.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text, std::size_t* bad_offset = nullptr);

// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// A second, lenient coder for text that must pass whatever it holds: the
// servers' code-page converter, which turns bytes into UTF-16 and back in
// buffers its callers supply and reports nothing but the length. Its rules
// are those of the Unicode Consortium's reference converter, whose constants
// follow.

// The number of trailing bytes a lead byte announces.
inline constexpr std::array<std::uint8_t, 256> TrailingBytesForUtf8 = [] {
  std::array<std::uint8_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b) {
    t[b] = b < 0xC0 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : b < 0xF8 ? 3 : b < 0xFC ? 4 : 5;
  }
  return t;
}();
// What the lead byte's marks and the trailing bytes' 10 prefixes add to a
// sequence's value, by trailing count.
inline constexpr std::uint32_t OffsetsFromUtf8[6] = {0x00000000, 0x00003080, 0x000E2080,
                                                     0x03C82080, 0xFA082080, 0x82082080};
// The marks of a lead byte, by sequence length.
inline constexpr std::uint8_t FirstByteMark[7] = {0x00, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};

// Decodes count bytes into at most room UTF-16 units and returns how many
// were written. Nothing is rejected: trailing bytes are not checked, so an
// overlong form gives its value, a stray continuation byte gives U+0080..
// U+00BF and an encoded surrogate gives that unit; a value past U+10FFFF gives
// U+FFFD. A sequence cut short by the end of the input is dropped; decoding
// stops before a character that does not fit whole.
std::size_t DecodeUtf8Lenient(const unsigned char* bytes, std::size_t count, char16_t* units, std::size_t room);

// Encodes count UTF-16 units into at most room bytes and returns how many
// were written. A surrogate pair is one character; an unpaired surrogate is
// encoded by its own value, so text that came in with one goes out as it
// came. Encoding stops before a character whose bytes do not all fit.
std::size_t EncodeUtf8Lenient(const char16_t* units, std::size_t count, unsigned char* bytes, std::size_t room);

}  // namespace textcodec
