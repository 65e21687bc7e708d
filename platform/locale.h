// The user's locale.
//
// The servers pick the language of their messages from the user's locale.
// Here it comes from the POSIX environment (LC_ALL, then LC_MESSAGES, then
// LANG: the variables that choose the language of a program's messages),
// turned into a Windows locale identifier. (The ANSI code page is in
// code_pages.h.)
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A Windows locale identifier: the primary language in the low 10 bits, the
// sublanguage in the 6 bits above them.
using LCID = std::uint32_t;
using LANGID = std::uint16_t;

inline constexpr LANGID LANG_NEUTRAL = 0x00;
inline constexpr LANGID LANG_ENGLISH = 0x09;
inline constexpr LANGID SUBLANG_DEFAULT = 0x01;

constexpr LANGID MAKELANGID(LANGID primary, LANGID sub) { return static_cast<LANGID>((sub << 10) | primary); }
constexpr LANGID PRIMARYLANGID(LCID lcid) { return static_cast<LANGID>(lcid & 0x3FF); }

// The Windows primary language of an ISO 639 language code ("de", "pt",
// "fil"); LANG_NEUTRAL for a code it does not know.
LANGID PrimaryLanguageFromIsoCode(std::string_view code);

// The locale identifier of a POSIX locale name ("de_DE.UTF-8", "nl_BE@euro",
// "C"): its language with the default sublanguage. "C", "POSIX" and an empty
// name are English (United States); an unknown language is LANG_NEUTRAL.
LCID LocaleIdFromPosixName(std::string_view name);

// The user's locale (see above), or the one a test has set.
LCID GetUserDefaultLCID();

namespace testing {
// Replaces the environment's locale, or (nothing) goes back to it.
void SetUserDefaultLCID(std::optional<LCID> lcid);
}  // namespace testing

}  // namespace platform
