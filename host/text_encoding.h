// UTF-8 <-> UTF-16 conversion at the command line's edges: files and
// terminals speak UTF-8, the engines and the core's block interface UTF-16.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The UTF-16 form of UTF-8 text; nothing when the text is not valid UTF-8,
// with the offset of the first bad byte in bad_offset.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text, std::size_t* bad_offset = nullptr);
// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Line ends as the engines expect them (CR LF) and as files here hold them
// (LF): every LF not already after a CR gains one; every CR LF loses its CR.
std::u16string ToCrLf(std::u16string_view text);
std::string ToLf(std::string_view text);

}  // namespace host
