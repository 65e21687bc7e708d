// Language codes, language names and code-page names for the lists a user
// chooses from: the two-letter codes (ISO 639-1, with "zh_s" and "zh_t" for
// the two written forms of Chinese), their names in English and in the
// current UI language, the names of language pairs ("English to Dutch") and
// the localized display names of code pages.
//
// Names follow CurrentUILanguage as the messages do (MessageLanguage): one of
// eight languages, English for every other number. Narrow names are bytes of
// that language's code page: GB2312 (936) for Chinese, Windows-1252 for the
// others (MessageCodePage). Codes and names are compared exactly, letter case
// included; the first row that matches wins, and a code or name that no row
// holds comes back unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// --- Code lists ------------------------------------------------------------

// The process's lists of language codes: empty until the first list
// operation fills them (BuildLanguageLists), never changed afterwards. None
// is sorted.
struct LanguageCodeLists {
  // The 19 languages of the main lists, English first.
  std::vector<std::u16string> PrimaryLanguageCodes;
  // 34 further languages.
  std::vector<std::u16string> SecondaryLanguageCodes;
  // SecondaryLanguageCodes followed by PrimaryLanguageCodes (53 codes).
  std::vector<std::u16string> AllLanguageCodes;
};

// Fills the lists that are still empty. Safe to call from several threads.
void BuildLanguageLists();
const LanguageCodeLists& LanguageLists();

// A copy of AllLanguageCodes (all set) or SecondaryLanguageCodes.
std::vector<std::u16string> LanguageCodes(bool all);
// A copy of PrimaryLanguageCodes.
std::vector<std::u16string> PrimaryLanguageCodeList();
// Whether the code is in AllLanguageCodes (all set) or SecondaryLanguageCodes.
bool IsListedLanguageCode(std::u16string_view code, bool all);

// --- Language names --------------------------------------------------------

// The English name of the code ("nl" gives "Dutch").
std::string EnglishLanguageName(std::string_view code);
// The code of an English name ("Dutch" gives "nl").
std::string LanguageCodeFromEnglishName(std::string_view name);
// The name of the code in the current UI language.
std::string LanguageName(std::string_view code);
// The code whose name in the current UI language is the argument; names of
// other languages are not found.
std::string LanguageCodeFromName(std::string_view name);
// Whether the code is one of the 57 codes with a name.
bool IsKnownLanguageCode(std::string_view code);

// The wide codes, converted to the ANSI code page, through LanguageName and
// LanguagePairName.
std::string LanguageNameW(std::u16string_view code);
std::string LanguagePairNameW(std::u16string_view first, std::u16string_view second);

// --- Pairs -----------------------------------------------------------------

// The pair in the current UI language ("English to Dutch", "Engels to
// Nederlands", "Englisch nach Niederl\xE4ndisch"), from the two codes' names.
std::string LanguagePairName(std::string_view first, std::string_view second);
// first receives the text before the pair's first space, second the text
// after its last space; without a space both stay as they were. Either may be
// null.
void SplitLanguagePair(std::string_view pair, std::string* first, std::string* second);
// LanguagePairName of the two codes of a pair code such as "en nl"; a part
// the pair lacks is empty.
std::string LanguagePairNameFromCode(std::string_view pair);
// first " to " second, in English whatever the UI language: the form the
// registry keys of language pairs are named by.
std::string LanguagePairText(std::string_view first, std::string_view second);
std::u16string LanguagePairTextW(std::u16string_view first, std::u16string_view second);

// --- Code pages ------------------------------------------------------------

// The name of the code page in the current UI language with its number
// ("Western European (1252)", "Kyrillisch (1251)"); the decimal digits
// for a code page without a name.
std::string CodePageLocalizedName(std::int32_t codePage);

}  // namespace zr
