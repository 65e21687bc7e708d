/*
 * Tests the language tables: English names, names in the current UI language, lookups from a name
 * back to its code, the primary and secondary code lists, language pair names and texts, and
 * localized code page names. UILanguageScope sets the UI language for the block it lives in. UI
 * languages without message tables, such as kPersian or 99, give the English strings. Localized
 * strings are bytes in each language's code page, with Chinese in GB2312.
 */
#include "server/support/language_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/support/registry.h"
#include "server/support/ui_language.h"

namespace zr {
namespace {

using namespace std::string_literals;

constexpr LanguageNumber kPersian = 5;
// One UI language number of each message language, and two that fall back to
// English.
constexpr LanguageNumber kEachMessageLanguage[] = {
    lang::kEnglish, lang::kChinese,    lang::kDutch,   lang::kFrench, lang::kGerman,
    lang::kItalian, lang::kPortuguese, lang::kSpanish, kPersian,      0};

// Every listed code plus four with names that no list holds, so 53 + 4 = 57 codes.
std::vector<std::string> AllCodes() {
  std::vector<std::string> codes;
  for (const std::u16string& code : LanguageCodes(true)) codes.emplace_back(code.begin(), code.end());
  for (const char* unlisted : {"ps", "ur", "zh_s", "zh_t"}) codes.emplace_back(unlisted);
  return codes;
}

// English names come back even under German. Codes and names must match exactly with their case,
// and an unknown code or name comes back unchanged.
TEST(LanguageNames, EnglishNamesKeepTheirOwnSpelling) {
  UILanguageScope german(lang::kGerman);
  EXPECT_EQ(EnglishLanguageName("hr"), "Croation");
  EXPECT_EQ(EnglishLanguageName("ml"), "Malayam");
  EXPECT_EQ(EnglishLanguageName("be"), "Belarus");
  EXPECT_EQ(EnglishLanguageName("zh_t"), "Chinese (Traditional)");
  EXPECT_EQ(EnglishLanguageName("EN"), "EN");  // codes are compared with their case
  EXPECT_EQ(EnglishLanguageName(""), "");
  EXPECT_EQ(LanguageCodeFromEnglishName("Dutch"), "nl");
  EXPECT_EQ(LanguageCodeFromEnglishName("Haitian Creole"), "ht");
  EXPECT_EQ(LanguageCodeFromEnglishName("dutch"), "dutch");
}

TEST(LanguageNames, FollowTheUILanguage) {
  struct Case {
    LanguageNumber ui;
    const char* code;
    std::string name;
  };
  // A code with no entry, such as xx, comes back as itself.
  const std::vector<Case> cases = {
      {lang::kPortuguese, "tl", "Arquivo Tag"},
      {lang::kSpanish, "tl", "Tagalo"},
      {kPersian, "nl", "Dutch"},
      {99, "nl", "Dutch"},
      {lang::kDutch, "nl", "Nederlands"},
      {lang::kFrench, "nl",
       "N\xE9"
       "erlandais"},
      {lang::kGerman, "nl", "Niederl\xE4ndisch"},
      {lang::kChinese, "nl", "\xBA\xC9\xC0\xBC\xD3\xEF"},  // GB2312
      {lang::kChinese, "ur", "Urdu"},
      {lang::kItalian, "yi", "Yiddish"},
      {lang::kSpanish, "xx", "xx"},
  };
  for (const Case& c : cases) {
    UILanguageScope scope(c.ui);
    EXPECT_EQ(LanguageName(c.code), c.name) << c.ui << " " << c.code;
  }
}

// A French name looked up under German comes back unchanged, because only the current language's
// names are searched.
TEST(LanguageNames, CodeFromNameSearchesOnlyTheCurrentLanguage) {
  {
    UILanguageScope french(lang::kFrench);
    EXPECT_EQ(LanguageCodeFromName("N\xE9"
                                   "erlandais"),
              "nl");
  }
  UILanguageScope german(lang::kGerman);
  EXPECT_EQ(LanguageCodeFromName("N\xE9"
                                 "erlandais"),
            "N\xE9"
            "erlandais");
  EXPECT_EQ(LanguageCodeFromName("Niederl\xE4ndisch"), "nl");
}

// Each name leads back to its code in every UI language, so no language
// gives two rows the same name and every Chinese name survives GB2312.
TEST(LanguageNames, EveryNameLeadsBackToItsCode) {
  const std::vector<std::string> codes = AllCodes();
  ASSERT_EQ(codes.size(), 57u);
  for (LanguageNumber ui : kEachMessageLanguage) {
    UILanguageScope scope(ui);
    for (const std::string& code : codes) {
      const std::string name = LanguageName(code);
      EXPECT_NE(name, code);
      EXPECT_EQ(name.find('?'), std::string::npos) << ui << " " << code;
      EXPECT_EQ(LanguageCodeFromName(name), code) << ui << " " << name;
    }
  }
}

// Only exact codes are known: a different letter case or a trailing space is not, and neither is
// the empty string.
TEST(LanguageNames, KnownCodesAreTheRowKeys) {
  for (const std::string& code : AllCodes()) EXPECT_TRUE(IsKnownLanguageCode(code)) << code;
  EXPECT_FALSE(IsKnownLanguageCode("zh_S"));
  EXPECT_FALSE(IsKnownLanguageCode("ur "));
  EXPECT_FALSE(IsKnownLanguageCode(""));
}

TEST(LanguageNames, WideCodes) {
  UILanguageScope german(lang::kGerman);
  EXPECT_EQ(LanguageNameW(u"nl"), "Niederl\xE4ndisch");
  // The wide code is turned into its ANSI form for the lookup, and an unknown code returns that
  // form.
  EXPECT_EQ(LanguageNameW(u"n\u00E9"), "n\xE9");  // unknown: the ANSI form of the argument
  EXPECT_EQ(LanguagePairNameW(u"en", u"de"), "Englisch nach Deutsch");
}

// The full list is the 34 secondary codes, from af to yi, followed by the 19 primary codes, from
// en to uk: 34 + 19 = 53.
TEST(LanguageLists, HoldTheirCodesInOrder) {
  const std::vector<std::u16string> primary = PrimaryLanguageCodeList();
  ASSERT_EQ(primary.size(), 19u);
  EXPECT_EQ(primary.front(), u"en");
  EXPECT_EQ(primary[2], u"zh");
  EXPECT_EQ(primary.back(), u"uk");

  const std::vector<std::u16string> secondary = LanguageCodes(false);
  ASSERT_EQ(secondary.size(), 34u);
  EXPECT_EQ(secondary.front(), u"af");
  EXPECT_EQ(secondary.back(), u"yi");

  const std::vector<std::u16string> all = LanguageCodes(true);
  ASSERT_EQ(all.size(), 53u);
  EXPECT_TRUE(std::equal(secondary.begin(), secondary.end(), all.begin()));
  EXPECT_TRUE(std::equal(primary.begin(), primary.end(), all.begin() + 34));

  // Built once: asking again adds nothing.
  EXPECT_EQ(LanguageCodes(true).size(), 53u);
  EXPECT_EQ(PrimaryLanguageCodeList().size(), 19u);
  EXPECT_EQ(LanguageLists().AllLanguageCodes.size(), 53u);
}

TEST(LanguageLists, ListedCodes) {
  // With true the whole list is searched, and with false only the secondary codes, so the primary
  // code en matches only with true. Codes that have names but sit in no list, and codes in another
  // letter case, never match.
  EXPECT_FALSE(IsListedLanguageCode(u"ps", true));
  EXPECT_FALSE(IsListedLanguageCode(u"ps", false));
  EXPECT_TRUE(IsListedLanguageCode(u"en", true));
  EXPECT_FALSE(IsListedLanguageCode(u"en", false));
  EXPECT_TRUE(IsListedLanguageCode(u"af", true));
  EXPECT_TRUE(IsListedLanguageCode(u"af", false));
  EXPECT_FALSE(IsListedLanguageCode(u"zh_s", true));
  EXPECT_FALSE(IsListedLanguageCode(u"EN", true));
}

TEST(LanguagePairs, NamesFollowTheUILanguage) {
  struct Case {
    LanguageNumber ui;
    std::string name;
  };
  const std::vector<Case> cases = {
      {lang::kEnglish, "English to Dutch"},
      {kPersian, "English to Dutch"},
      {lang::kDutch, "Engels to Nederlands"},
      {lang::kFrench,
       "Anglais \xE0 N\xE9"
       "erlandais"},
      {lang::kGerman, "Englisch nach Niederl\xE4ndisch"},
      {lang::kItalian, "Da Inglese a Olandese"},
      {lang::kPortuguese, "Ingl\xEAs para Holand\xEAs"},
      {lang::kSpanish, "Ingl\xE9s a Holand\xE9s"},
      {lang::kChinese, "\xD3\xA2\xD3\xEF\xB5\xBD\xBA\xC9\xC0\xBC\xD3\xEF"},  // GB2312
  };
  for (const Case& c : cases) {
    UILanguageScope scope(c.ui);
    EXPECT_EQ(LanguagePairName("en", "nl"), c.name) << c.ui;
    // The pair code is split at its spaces and gives the same name as the two codes passed
    // separately.
    EXPECT_EQ(LanguagePairNameFromCode("en nl"), c.name) << c.ui;
  }
  UILanguageScope english(lang::kEnglish);
  EXPECT_EQ(LanguagePairName("xx", "<1>"), "xx to <1>");  // a name is never read as a placeholder
}

TEST(LanguagePairs, PairCodes) {
  UILanguageScope english(lang::kEnglish);
  // Without a space both codes stay empty, so both names are empty around the joining word.
  EXPECT_EQ(LanguagePairNameFromCode("en"), " to ");
  EXPECT_EQ(LanguagePairNameFromCode("en fr nl"), "English to Dutch");
  EXPECT_EQ(LanguagePairNameFromCode(""), " to ");

  std::string first = "kept";
  std::string second = "kept";
  // The first code runs up to the first space and the second starts after the last one; without a
  // space both outputs are untouched, and a null pointer skips that output.
  SplitLanguagePair("en fr nl", &first, &second);
  EXPECT_EQ(first, "en");
  EXPECT_EQ(second, "nl");
  first = second = "kept";
  SplitLanguagePair("ennl", &first, &second);
  EXPECT_EQ(first, "kept");
  EXPECT_EQ(second, "kept");
  SplitLanguagePair(" nl", &first, nullptr);
  EXPECT_EQ(first, "");
  SplitLanguagePair("en ", nullptr, &second);
  EXPECT_EQ(second, "");
}

TEST(LanguagePairs, TextIsAlwaysEnglishAndWhole) {
  UILanguageScope german(lang::kGerman);
  // The joining word is English whatever the UI language, and long codes are not cut: 300 + 4 + 2
  // = 306, and 600 + 4 + 2 = 606 in the wide form.
  EXPECT_EQ(LanguagePairText("en", "nl"), "en to nl");
  EXPECT_EQ(LanguagePairTextW(u"zh", u"en"), u"zh to en");
  const std::string longCode(300, 'x');
  EXPECT_EQ(LanguagePairText(longCode, "nl").size(), 306u);
  EXPECT_EQ(LanguagePairTextW(std::u16string(600, u'y'), u"nl").size(), 606u);
  // The registry keys of the remote-server cache are named with it.
  EXPECT_EQ(ServerCachePairName(u"en", u"zh", false, u"q"), "en to zh_t_q");
}

TEST(CodePageNames, LocalizedNames) {
  struct Case {
    LanguageNumber ui;
    std::int32_t codePage;
    std::string name;
  };
  // Spacing follows each table as it stands, as with the French name missing a space before the
  // number. Code pages with no localized name give their bare number, as 1258, 852 and -1 do, and
  // kPersian uses the English table.
  const std::vector<Case> cases = {
      {lang::kEnglish, 1252, "Western European (1252)"},
      {lang::kGerman, 1252, "Westeurop\xE4isch (1252)"},
      {lang::kFrench, 1252,
       "Europ\xE9"
       "en occidental(1252)"},
      {lang::kGerman, 851, " Lateinisch II - MS-DOS Slawisch (851)"},
      {lang::kFrench, 1201, "Unicode {caract\xE8res larges \x96 big endian} (1201)"},
      {lang::kChinese, 936, "\xD6\xD0\xCE\xC4 {\xBC\xF2\xCC\xE5} (936)"},
      {lang::kSpanish, 50220, "JIS japon\xE9s (50220)"},
      {kPersian, 2, "MAC (2)"},
      {lang::kEnglish, 1258, "1258"},
      {lang::kEnglish, 852, "852"},
      {lang::kEnglish, -1, "-1"},
  };
  for (const Case& c : cases) {
    UILanguageScope scope(c.ui);
    EXPECT_EQ(CodePageLocalizedName(c.codePage), c.name) << c.ui << " " << c.codePage;
  }
  // Under every message language 65001 has the same name, and 1258 stays a bare number.
  for (LanguageNumber ui : kEachMessageLanguage) {
    UILanguageScope scope(ui);
    EXPECT_EQ(CodePageLocalizedName(65001), "Unicode {UTF-8} (65001)");
    EXPECT_EQ(CodePageLocalizedName(1258), "1258");
  }
}

}  // namespace
}  // namespace zr
