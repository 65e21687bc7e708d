/*
 * Tests the UI-language layer: a process-wide current language number set by SetUILanguage,
 * lookups between numbers and two-letter codes, the reduction of a number to one of eight message
 * languages, and choosing a language from the user's locale. The locale tests use a test hook on
 * the user default LCID, which TearDown clears, while the fixture's UILanguageScope restores the
 * language. LocalizedText reads the current language each time Current() is called. The last test
 * drives the POSIX side directly through environment variables.
 */
#include "server/support/ui_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/locale.h"
#include "server/support/messages.h"

namespace zr {

using namespace lang;

namespace {

class UILanguage : public ::testing::Test {
 protected:
  void TearDown() override { platform::testing::SetUserDefaultLCID(std::nullopt); }
  UILanguageScope keep_{CurrentUILanguage()};
};

// Only seven numbers have message texts of their own; every other value, including 0, negatives
// and numbers past the known range, maps to English.
TEST_F(UILanguage, MessageLanguageKnowsEightLanguagesAndEnglishForTheRest) {
  using M = MessageLanguageId;
  const struct {
    LanguageNumber number;
    M language;
  } cases[] = {
      {2, M::Chinese},  {3, M::Dutch},    {6, M::French},   {7, M::German},   {10, M::Italian},   {15, M::Portuguese},
      {17, M::Spanish}, {1, M::English},  {4, M::English},  {5, M::English},  {8, M::English},    {9, M::English},
      {11, M::English}, {12, M::English}, {13, M::English}, {14, M::English}, {16, M::English},   {18, M::English},
      {21, M::English}, {0, M::English},  {-1, M::English}, {22, M::English}, {1000, M::English},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageLanguage(c.number), c.language) << c.number;
}

// The UTF-16 lookup and the narrow lookup get the same codes, so the two must agree on every row.
TEST_F(UILanguage, CodesAreMatchedExactly) {
  const struct {
    const char* code;
    LanguageNumber number;
  } cases[] = {
      {"ar", 1},
      {"zh", 2},
      {"nl", 3},
      {"en", 4},
      {"fa", 5},
      {"fr", 6},
      {"de", 7},
      {"he", 8},
      {"id", 9},
      {"it", 10},
      {"ja", 11},
      {"ko", 12},
      {"ps", 13},
      {"pl", 14},
      {"pt", 15},
      {"ru", 16},
      {"es", 17},
      {"tl", 18},
      {"tr", 19},
      {"uk", 20},
      {"ur", 21},
      // Anything else is English: other case, a region, part of a code, nothing.
      {"NL", 4},
      {"Nl", 4},
      {"nl-NL", 4},
      {"nl ", 4},
      {"n", 4},
      {"", 4},
      {"xx", 4},
  };
  for (const auto& c : cases) {
    // Widens byte by byte, which gives the same letters because every code here is ASCII.
    std::u16string wide(c.code, c.code + std::char_traits<char>::length(c.code));
    EXPECT_EQ(LanguageNumberFromCode(wide), c.number) << c.code;
    EXPECT_EQ(LanguageNumberFromAnsiCode(c.code), c.number) << c.code;
  }
  // A wide character whose low byte spells a code letter is not that letter.
  EXPECT_EQ(LanguageNumberFromCode(u"\u016El"), 4);
}

// This is not the inverse of the code lookup: 5, 9, 13, 18, 19 and 21 are found from their codes
// but report "en", as do 0, 22 and negative numbers.
TEST_F(UILanguage, CodeOfTheCurrentLanguage) {
  const char* const expected[] = {"en", "ar", "zh", "nl", "en", "en", "fr", "de", "he", "en", "it", "ja",
                                  "ko", "en", "pl", "pt", "ru", "es", "en", "en", "uk", "en", "en"};
  for (LanguageNumber n = 0; n <= 22; ++n) {
    SetUILanguage(n);
    EXPECT_EQ(UILanguageCode(), expected[n]) << n;
  }
  SetUILanguage(-3);
  EXPECT_EQ(UILanguageCode(), "en");
}

// The out-of-range numbers 0 and 22 give the same value as 4, the number for English.
TEST_F(UILanguage, WindowsPrimaryLanguages) {
  const std::int32_t expected[] = {9,  1,  4,  19, 9,  41, 12,  7,  13, 33, 16, 17,
                                   18, 99, 21, 22, 25, 10, 177, 31, 34, 32, 9};
  for (LanguageNumber n = 0; n <= 22; ++n) EXPECT_EQ(WindowsPrimaryLanguage(n), expected[n]) << n;
}

// Locale results are reduced to languages that have messages: a locale whose language has no texts
// yields kEnglish, never its own number.
TEST_F(UILanguage, LanguageFromTheUserLocale) {
  const struct {
    platform::LCID lcid;
    LanguageNumber number;
  } cases[] = {
      {0x0804, kChinese},
      {0x0404, kChinese},
      {0x0407, kGerman},
      {0x0807, kGerman},
      {0x0C0A, kSpanish},
      {0x040C, kFrench},
      {0x0410, kItalian},
      {0x0413, kDutch},
      {0x0813, kDutch},
      {0x0416, kPortuguese},
      {0x0816, kPortuguese},
      {0x0409, kEnglish},
      // Korean, Japanese, Russian, Arabic have no messages: English, never their own number.
      {0x0412, kEnglish},
      {0x0411, kEnglish},
      {0x0419, kEnglish},
      {0x0401, kEnglish},
      {0x0000, kEnglish},
      // Only the low 10 bits name the language; a sort order above them does not matter.
      {0x00010407, kGerman},
  };
  for (const auto& c : cases) {
    platform::testing::SetUserDefaultLCID(c.lcid);
    EXPECT_EQ(UILanguageFromUserLocale(), c.number) << std::hex << c.lcid;
  }
  // SetUILanguageFromLocale both returns and installs its result, so a Korean locale replaces
  // Dutch with English.
  platform::testing::SetUserDefaultLCID(0x0412);
  SetUILanguage(kDutch);
  EXPECT_EQ(SetUILanguageFromLocale(), kEnglish);
  EXPECT_EQ(CurrentUILanguage(), kEnglish);
  platform::testing::SetUserDefaultLCID(0x0413);
  EXPECT_EQ(SetUILanguageFromLocale(), kDutch);
  EXPECT_EQ(CurrentUILanguage(), kDutch);
}

// UILanguageScope sets the language from a code when it is built and restores the saved number
// when it is destroyed, also while an exception unwinds the stack.
TEST_F(UILanguage, ScopePutsTheLanguageBackOnEveryWayOut) {
  SetUILanguage(kFrench);
  {
    UILanguageScope scope(u"ja");
    EXPECT_EQ(CurrentUILanguage(), kJapanese);
    EXPECT_EQ(scope.Saved(), kFrench);
    // Japanese has no messages of its own.
    EXPECT_EQ(MessageLanguage(CurrentUILanguage()), MessageLanguageId::English);
  }
  EXPECT_EQ(CurrentUILanguage(), kFrench);
  try {
    UILanguageScope scope(u"de");
    EXPECT_EQ(CurrentUILanguage(), kGerman);
    throw std::runtime_error("request failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(CurrentUILanguage(), kFrench);
  {
    // An empty code selects English, as it does in the code lookup table.
    UILanguageScope scope(u"");
    EXPECT_EQ(CurrentUILanguage(), kEnglish);
  }
  EXPECT_EQ(CurrentUILanguage(), kFrench);
}

// Current() picks the entry for the message language of the current number, so Urdu, which has no
// messages, gets the first (English) entry.
TEST_F(UILanguage, LocalizedTextFollowsTheCurrentLanguage) {
  const LocalizedText label{u"Input",   u"\u8F93\u5165", u"Invoer",  u"Entr\u00E9e",
                            u"Eingabe", u"Input",        u"Entrada", u"Entrada"};
  SetUILanguage(kGerman);
  EXPECT_EQ(label.Current(), u"Eingabe");
  SetUILanguage(kChinese);
  EXPECT_EQ(label.Current(), u"\u8F93\u5165");
  // NarrowMessageText encodes in the target language's code page, not the current one, so Chinese
  // and French both come out correctly under a Chinese UI language.
  EXPECT_EQ(NarrowMessageText(label, MessageLanguageId::Chinese), "\xCA\xE4\xC8\xEB");
  EXPECT_EQ(NarrowMessageText(label, MessageLanguageId::French),
            "Entr\xE9"
            "e");
  SetUILanguage(kUrdu);
  EXPECT_EQ(label.Current(), u"Input");
  // A character outside the code page is a question mark, an unpaired
  // surrogate too.
  EXPECT_EQ(EncodeMessageText(u"a\u4E00b\xD800", 1252), "a?b?");
}

// The locale comes from the POSIX variables that choose a program's message
// language, in their order of precedence.
TEST(UserLocale, PosixNamesAndPrecedence) {
  // Encoding suffixes and @ modifiers are dropped, and a bare language takes its default region.
  // C, POSIX and the empty name give 0x0409, the id the earlier test maps to English, while an
  // unknown name gives 0.
  EXPECT_EQ(platform::LocaleIdFromPosixName("de_DE.UTF-8"), 0x0407u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("nl_BE@euro"), 0x0413u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("pt"), 0x0416u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("ko_KR.UTF-8"), 0x0412u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("fil_PH"), 0x0464u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("C"), 0x0409u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("C.UTF-8"), 0x0409u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("POSIX"), 0x0409u);
  EXPECT_EQ(platform::LocaleIdFromPosixName(""), 0x0409u);
  EXPECT_EQ(platform::LocaleIdFromPosixName("xx_YY"), 0u);

  // Holds each variable's value from before the test so it can be put back; std::optional tells an
  // unset variable from an empty one.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  } saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
  for (Saved& s : saved) {
    if (const char* v = std::getenv(s.name)) s.value = v;
  }
  setenv("LANG", "de_DE.UTF-8", 1);
  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  setenv("LC_ALL", "", 1);  // set but empty: not a choice
  // With LC_ALL empty, LC_MESSAGES wins over LANG.
  EXPECT_EQ(platform::GetUserDefaultLCID(), 0x040Cu);
  setenv("LC_ALL", "it_IT", 1);
  // A non-empty LC_ALL overrides both of the others.
  EXPECT_EQ(platform::GetUserDefaultLCID(), 0x0410u);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // With both removed, LANG decides.
  EXPECT_EQ(platform::GetUserDefaultLCID(), 0x0407u);
  EXPECT_EQ(UILanguageFromUserLocale(), kGerman);
  // A failing EXPECT does not stop the test, so this restore always runs and puts back or unsets
  // each variable.
  for (const Saved& s : saved) {
    if (s.value) {
      setenv(s.name, s.value->c_str(), 1);
    } else {
      unsetenv(s.name);
    }
  }
}

}  // namespace
}  // namespace zr
