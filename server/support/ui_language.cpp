/*
 * Keeps one process-wide language number in an atomic that the first read seeds from the user's
 * locale, and converts between that number, two-letter codes, locale identifiers and Windows
 * primary language identifiers. Codes map to numbers by their position in one 21-row table.
 * UILanguageScope saves the current number when it is built and stores it back when it is
 * destroyed, so nested scopes restore in reverse order.
 */
#include "server/support/ui_language.h"

#include <array>
#include <atomic>

#include "platform/locale.h"

namespace zr {

using namespace lang;

namespace {

// Row i holds the code of language number i+1, in the order of the lang constants: "ar" is row 0
// for kArabic (1) and "ur" is row 20 for kUrdu (21). NumberOfCode and UILanguageCode both rely on
// this rule, so reordering the table changes both.
constexpr std::array<std::string_view, 21> kLanguageCodes = {
    "ar", "zh", "nl", "en", "fa", "fr", "de", "he", "id", "it", "ja",
    "ko", "ps", "pl", "pt", "ru", "es", "tl", "tr", "uk", "ur",
};

// A plain number in the original design; atomic here so that a reader outside
// the engine lock sees either the old or the new value, never a torn one.
struct UILanguageState {
  std::atomic<LanguageNumber> current;
};

// Built on first use, so that another module's start-up code that reads the
// language before this module's initializer has run still sees the locale's.
UILanguageState& State() {
  // C++ initializes this local static exactly once, on the first call, even when several threads
  // make that call at the same time.
  static UILanguageState state{UILanguageFromUserLocale()};
  return state;
}

// Sets the language from the locale when the program starts.
[[maybe_unused]] const LanguageNumber kStartupLanguage = SetUILanguageFromLocale();

template <typename Char>
LanguageNumber NumberOfCode(std::basic_string_view<Char> code) {
  if (code.size() != 2) return kEnglish;
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (code[0] == static_cast<Char>(kLanguageCodes[i][0]) && code[1] == static_cast<Char>(kLanguageCodes[i][1])) {
      // Row 5 ("fr") returns 6, kFrench. Each table byte is widened to Char, so one template
      // serves both the char16_t and the char overloads.
      return static_cast<LanguageNumber>(i + 1);
    }
  }
  return kEnglish;
}

}  // namespace

MessageLanguageId MessageLanguage(LanguageNumber number) {
  switch (number) {
    case kChinese: return MessageLanguageId::Chinese;
    case kDutch: return MessageLanguageId::Dutch;
    case kFrench: return MessageLanguageId::French;
    case kGerman: return MessageLanguageId::German;
    case kItalian: return MessageLanguageId::Italian;
    case kPortuguese: return MessageLanguageId::Portuguese;
    case kSpanish: return MessageLanguageId::Spanish;
    default: return MessageLanguageId::English;
  }
}

// Relaxed order makes the single load and store atomic, but it orders no other memory around them.
LanguageNumber CurrentUILanguage() { return State().current.load(std::memory_order_relaxed); }

void SetUILanguage(LanguageNumber number) { State().current.store(number, std::memory_order_relaxed); }

LanguageNumber UILanguageFromUserLocale() {
  // These seven identifiers are the ones WindowsPrimaryLanguage returns for the same seven
  // languages, so each number found here maps back to the identifier it came from.
  switch (platform::PRIMARYLANGID(platform::GetUserDefaultLCID())) {
    case 4: return kChinese;
    case 7: return kGerman;
    case 10: return kSpanish;
    case 12: return kFrench;
    case 16: return kItalian;
    case 19: return kDutch;
    case 22: return kPortuguese;
    default: return kEnglish;
  }
}

LanguageNumber SetUILanguageFromLocale() {
  LanguageNumber number = UILanguageFromUserLocale();
  SetUILanguage(number);
  return number;
}

LanguageNumber LanguageNumberFromCode(std::u16string_view code) { return NumberOfCode(code); }

LanguageNumber LanguageNumberFromAnsiCode(std::string_view code) { return NumberOfCode(code); }

std::string UILanguageCode() {
  switch (LanguageNumber number = CurrentUILanguage()) {
    case kArabic:
    case kChinese:
    case kDutch:
    case kEnglish:
    case kFrench:
    case kGerman:
    case kHebrew:
    case kItalian:
    case kJapanese:
    case kKorean:
    case kPolish:
    case kPortuguese:
    case kRussian:
    case kSpanish:
    // Farsi, Indonesian, Pashto, Tagalog, Turkish and Urdu are left out, and any number outside
    // 1..21 goes to default before the table is indexed. kGerman (7) reads row 6, "de".
    case kUkrainian: return std::string(kLanguageCodes[static_cast<std::size_t>(number - 1)]);
    default: return "en";
  }
}

std::int32_t WindowsPrimaryLanguage(LanguageNumber number) {
  switch (number) {
    case kArabic: return 1;
    case kChinese: return 4;
    case kDutch: return 19;
    case kFarsi: return 41;
    case kFrench: return 12;
    case kGerman: return 7;
    case kHebrew: return 13;
    case kIndonesian: return 33;
    case kItalian: return 16;
    case kJapanese: return 17;
    case kKorean: return 18;
    case kPashto: return 99;
    case kPolish: return 21;
    case kPortuguese: return 22;
    case kRussian: return 25;
    case kSpanish: return 10;
    case kTagalog: return 177;
    case kTurkish: return 31;
    case kUkrainian: return 34;
    case kUrdu: return 32;
    default: return 9;
  }
}

// saved_ is read in the member initializer, before the body stores the new number.
UILanguageScope::UILanguageScope(LanguageNumber number) : saved_(CurrentUILanguage()) { SetUILanguage(number); }

UILanguageScope::UILanguageScope(std::u16string_view code) : UILanguageScope(LanguageNumberFromCode(code)) {}

UILanguageScope::~UILanguageScope() { SetUILanguage(saved_); }

}  // namespace zr
