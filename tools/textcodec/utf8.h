// UTF-8 decoding and encoding, and the conversions between UTF-8 and UTF-16
// built on them. Files, terminals and readable data sources speak UTF-8; the
// engines' block interface speaks UTF-16.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textcodec {

// Decodes the character that begins at pos and moves pos past it. Nothing
// when the bytes there are not UTF-8 (a stray continuation byte, a byte that
// never begins a character, a sequence cut short, an overlong form, a
// surrogate, a value past U+10FFFF); pos then still names the first byte of
// the bad sequence, so a caller can report where the text went wrong.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point. A surrogate or a value past
// U+10FFFF, which UTF-8 cannot carry, becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t code_point);

// The UTF-16 form of UTF-8 text; nothing when the text is not valid UTF-8,
// with the offset of the first byte of the bad sequence in bad_offset.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text, std::size_t* bad_offset = nullptr);

// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace textcodec
