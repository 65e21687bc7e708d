// The Windows-1252 code page, the single-byte text of the core and of its
// data files: bytes below 0x80 are ASCII, 0xA0..0xFF are Latin-1, and
// 0x80..0x9F hold typographic characters (the euro sign, curly quotes,
// dashes...) except for five bytes the code page leaves unassigned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace textcodec {

// The characters of bytes 0x80..0x9F; 0 marks a byte the code page leaves
// unassigned. Public so that a table of all 256 bytes can be built from it at
// compile time, which the servers' code-page converter does.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

// The byte that stands for the code point; nothing when the code page has no
// such character (the C1 controls U+0080..U+009F included: those bytes carry
// other characters here).
std::optional<std::uint8_t> CodePointToCp1252(char32_t code_point);

// The code point a byte stands for; nothing for the unassigned bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D.
std::optional<char32_t> Cp1252ToCodePoint(std::uint8_t byte);

// Windows-1252 text as UTF-8, for messages and listings; an unassigned byte
// shows as U+FFFD rather than vanishing.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace textcodec
