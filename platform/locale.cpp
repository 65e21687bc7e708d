/*
 * Turns the user's POSIX messages locale into a Windows locale identifier. GetUserDefaultLCID
 * first takes a value a test stored through testing::SetUserDefaultLCID. Without one it reads the
 * first non-empty value of LC_ALL, LC_MESSAGES and LANG. LocaleIdFromPosixName then cuts the
 * language code off that name and looks it up in a sorted table by binary search. Nothing is
 * cached, so a change to the environment shows at the next call.
 */
#include "platform/locale.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

struct IsoLanguage {
  std::string_view code;
  LANGID primary;
};

// Windows primary language numbers of the ISO 639 codes a POSIX locale may
// carry, sorted by code.
constexpr IsoLanguage kIsoLanguages[] = {
    {"af", 0x36}, {"am", 0x5E}, {"ar", 0x01}, {"as", 0x4D}, {"az", 0x2C}, {"be", 0x23},  {"bg", 0x02}, {"bn", 0x45},
    {"bs", 0x1A}, {"ca", 0x03}, {"cs", 0x05}, {"cy", 0x52}, {"da", 0x06}, {"de", 0x07},  {"el", 0x08}, {"en", 0x09},
    {"es", 0x0A}, {"et", 0x25}, {"eu", 0x2D}, {"fa", 0x29}, {"fi", 0x0B}, {"fil", 0x64}, {"fo", 0x38}, {"fr", 0x0C},
    {"fy", 0x62}, {"ga", 0x3C}, {"gd", 0x91}, {"gl", 0x56}, {"gu", 0x47}, {"ha", 0x68},  {"he", 0x0D}, {"hi", 0x39},
    {"hr", 0x1A}, {"hu", 0x0E}, {"hy", 0x2B}, {"id", 0x21}, {"ig", 0x70}, {"is", 0x0F},  {"it", 0x10}, {"ja", 0x11},
    {"ka", 0x37}, {"kk", 0x3F}, {"km", 0x53}, {"kn", 0x4B}, {"ko", 0x12}, {"ky", 0x40},  {"lb", 0x6E}, {"lo", 0x54},
    {"lt", 0x27}, {"lv", 0x26}, {"mk", 0x2F}, {"ml", 0x4C}, {"mn", 0x50}, {"mr", 0x4E},  {"ms", 0x3E}, {"mt", 0x3A},
    {"nb", 0x14}, {"ne", 0x61}, {"nl", 0x13}, {"nn", 0x14}, {"no", 0x14}, {"or", 0x48},  {"pa", 0x46}, {"pl", 0x15},
    {"ps", 0x63}, {"pt", 0x16}, {"rm", 0x17}, {"ro", 0x18}, {"ru", 0x19}, {"sa", 0x4F},  {"si", 0x5B}, {"sk", 0x1B},
    {"sl", 0x24}, {"sq", 0x1C}, {"sr", 0x1A}, {"sv", 0x1D}, {"sw", 0x41}, {"ta", 0x49},  {"te", 0x4A}, {"tg", 0x28},
    {"th", 0x1E}, {"tk", 0x42}, {"tl", 0x64}, {"tr", 0x1F}, {"tt", 0x44}, {"uk", 0x22},  {"ur", 0x20}, {"uz", 0x43},
    {"vi", 0x2A}, {"xh", 0x34}, {"yo", 0x6A}, {"zh", 0x04}, {"zu", 0x35},
};

// MAKELANGID(0x09, 0x01) is (1 << 10) | 0x09 = 0x0409, the answer for "C", "POSIX" and an empty
// name.
constexpr LCID kEnglishUnitedStates = MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);

// What tests put in place of the environment; -1 while they have not.
struct LocaleOverrides {
  // -1 lies outside every 32-bit LCID, which is why the field is 64 bits wide; relaxed order is
  // enough because no other data is published with it.
  std::atomic<std::int64_t> lcid{-1};
};

LocaleOverrides& Overrides() {
  static LocaleOverrides overrides;
  return overrides;
}

// The first of the variables that is set and not empty.
std::string_view MessagesLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string is skipped like an unset one, so LC_ALL="" falls through
    // to LC_MESSAGES.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

LANGID PrimaryLanguageFromIsoCode(std::string_view code) {
  std::string lower(code);
  // Only A to Z are lowered, so "DE" finds "de"; other bytes stay as they are and match nothing.
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // lower_bound needs kIsoLanguages sorted by code, so an entry put out of order makes codes near
  // it unfindable; "fi" and "fil" both work because only an exact match is returned.
  auto it = std::lower_bound(std::begin(kIsoLanguages), std::end(kIsoLanguages), lower,
                             [](const IsoLanguage& entry, const std::string& key) { return entry.code < key; });
  if (it != std::end(kIsoLanguages) && it->code == lower) return it->primary;
  return LANG_NEUTRAL;
}

LCID LocaleIdFromPosixName(std::string_view name) {
  // The language ends at the first '_', '.' or '@': "nl_BE@euro" gives "nl", and a name holding
  // none of them is all language.
  std::string_view language = name.substr(0, name.find_first_of("_.@"));
  if (language.empty() || language == "C" || language == "POSIX") return kEnglishUnitedStates;
  LANGID primary = PrimaryLanguageFromIsoCode(language);
  if (primary == LANG_NEUTRAL) return LANG_NEUTRAL;
  // "de_DE.UTF-8" gives primary 0x07 and so (1 << 10) | 0x07 = 0x0407; the territory part never
  // affects the result.
  return MAKELANGID(primary, SUBLANG_DEFAULT);
}

LCID GetUserDefaultLCID() {
  std::int64_t set = Overrides().lcid.load(std::memory_order_relaxed);
  if (set >= 0) return static_cast<LCID>(set);
  return LocaleIdFromPosixName(MessagesLocaleName());
}

namespace testing {

void SetUserDefaultLCID(std::optional<LCID> lcid) {
  // An empty optional stores -1, which GetUserDefaultLCID reads as no override.
  Overrides().lcid.store(lcid ? static_cast<std::int64_t>(*lcid) : -1, std::memory_order_relaxed);
}

}  // namespace testing

}  // namespace platform
