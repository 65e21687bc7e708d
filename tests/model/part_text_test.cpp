#include "core/model/part_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/base/range_error.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

TEST(SetPartText, AppliesTheWordsDecoration) {
  struct Case {
    int decoration;
    std::int16_t part;
    const char* text;
    const char* stored;
  };
  const Case cases[] = {
      {10, 1, "house", "'House'"},  // Capitalised, both quotes
      {10, 2, "house", "house'"},   // the capital and the leading quote go to part 1 only
      {5, 2, "huis", "HUIS"},       // ALL CAPITALS with a leading quote, part 2
      {5, 1, "huis", "'HUIS"},
      {11, 1, "na\xEFve", "'NA\xEFVE'"},  // A-Z only
      {1, 1, "\xE4rger", "\xE4rger"},     // no capital for a non-ASCII first letter
      {1, 2, "huis", "huis"},
      {3, 1, "huis", "'huis"},
      {9, 2, "huis", "huis'"},
      {0, 1, "Huis", "Huis"},  // stored as given
      {7, 1, "", "'"},
      {0, 1, "abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz012"},  // cut at 29
      {10, 1, "abcdefghijklmnopqrstuvwxyz0123", "'Abcdefghijklmnopqrstuvwxyz01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.decoration << " " << c.part << " " << c.text);
    ScopedSentence s("dec=" + std::to_string(c.decoration) + " x : a + b");
    TReading& r = *Sentence[1].FirstReading;
    SetPartText(1, c.part, r, c.text);
    EXPECT_EQ(r.Parts[c.part].Text, c.stored);
  }
}

// A quoted verb whose English has two words ("uitgaat": go out): the
// closing mark goes on the last part only, also when the first part is
// written again after the last (an inflected verb).
TEST(SetPartText, QuotedPhraseClosesOnItsLastPart) {
  ScopedSentence s("dec=9 x : a + b");
  TReading& r = *Sentence[1].FirstReading;
  ASSERT_EQ(r.PartsFound, 2);
  SetPartText(1, 1, r, "go");
  SetPartText(1, 2, r, "out");
  EXPECT_EQ(r.Parts[1].Text, "'go'");  // the later part had no mark yet
  SetPartText(1, 1, r, "goes");
  EXPECT_EQ(r.Parts[1].Text, "'goes");
  EXPECT_EQ(r.Parts[2].Text, "out'");
  EXPECT_EQ(GetPartText(1, r.Parts[1]), "goes");
  EXPECT_EQ(GetPartText(1, r.Parts[2]), "out");
}

TEST(SetPartText, PartOutsideOneToEightIsARangeError) {
  ScopedSentence s("x : a");
  EXPECT_THROW(SetPartText(1, 9, *Sentence[1].FirstReading, "x"), RangeError);
  EXPECT_THROW(SetPartText(1, 0, *Sentence[1].FirstReading, "x"), RangeError);
}

TEST(GetPartText, RemovesTheWordsQuotesAndLowers) {
  struct Case {
    int decoration;
    const char* text;
    const char* plain;
  };
  const Case cases[] = {
      {10, "'Huis'", "huis"}, {1, "'Huis'", "'huis'"},  // decoration 1 has no quote marks to remove
      {4, "'Huis", "huis"},   {7, "HUIS'", "huis"},        {9, "'go", "go"},  // a quoted phrase's first part
      {9, "'", ""},           {2, "\xC4RGER", "\xC4rger"},                         // A-Z only
  };
  ScopedSentence s("x : a");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Sentence[1].Decoration = static_cast<std::uint8_t>(c.decoration);
    EXPECT_EQ(GetPartText(1, c.text), c.plain);
  }
  // Round trip: stored under one decoration, taken back, stored under another.
  Sentence[1].Decoration = 10;
  TReading& r = *Sentence[1].FirstReading;
  SetPartText(1, 1, r, "huis");
  const Str255 plain = GetPartText(1, r.Parts[1]);
  Sentence[1].Decoration = 3;
  SetPartText(1, 1, r, plain.view());
  EXPECT_EQ(r.Parts[1].Text, "'huis");
  // Outside the sentence a word has decoration 0.
  EXPECT_EQ(GetPartText(7, "'Huis'"), "'huis'");
}

// The test without the text made must answer as comparing GetPartText
// does, on every decoration and on texts that only nearly match.
TEST(GetPartText, PartTextIsOneOfAnswersAsTheComparison) {
  const int decorations[] = {0, 1, 2, 4, 7, 9, 10};
  const std::string longText = "'" + std::string(300, 'a') + "'";
  const char* texts[] = {"'Huis'", "'Huis", "HUIS'", "'huis", "'", "huis", "Huizen", "\xC4RGER", "", longText.c_str()};
  const std::string cut(255, 'a');
  const std::string_view words[] = {"huis", "hui", "'huis'", "'huis", "", "\xC4rger", "huizen", cut, std::string_view(cut).substr(1)};
  ScopedSentence s("x : a");
  for (int d : decorations) {
    Sentence[1].Decoration = static_cast<std::uint8_t>(d);
    for (const char* text : texts) {
      const Str255 plain = GetPartText(1, text);
      for (std::string_view w : words) {
        SCOPED_TRACE(testing::Message() << d << " " << std::string_view(text).substr(0, 12) << " " << w.size());
        EXPECT_EQ(PartTextIs(1, text, w), plain.view() == w);
      }
      EXPECT_EQ(PartTextIsOneOf(1, text, {"hui", "huis", "huizen", ""}),
                plain == "hui" || plain == "huis" || plain == "huizen" || plain.Empty());
    }
  }
}

struct DecorateCase {
  int code;
  const char* text;
  const char* mark;
  const char* decorated;
};

TEST(DecorateText, Codes) {
  const DecorateCase cases[] = {
      {0, "smith", "n", "Smith"},  // names keep a capital in lower-case input
      {0, "the", "n", "the"},       {0, "paris", "\xA3", "Paris"}, {0, "dutch", "l", "Dutch"},
      {0, "house", " ", "house"},   {1, "house", " ", "House"},    {2, "\xE4rger", " ", "\xC4RGER"},
      {9, "*", " ", "''"},  // an empty part with both quotes: two apostrophes
      {3, "*", " ", "'"},           {6, "huis", " ", "huis'"},     {4, "huis", " ", "'Huis"},
      {100, "house", "n", "house"}, {255, "*", " ", "*"},
  };
  for (const DecorateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.text);
    Str255 text(c.text);
    DecorateText(0, c.code, text, c.mark);
    EXPECT_EQ(text, c.decorated);
  }
  ShortString<5> shortText("abcde");
  DecorateText(1, 9, shortText, " ");
  EXPECT_EQ(shortText, "'abcd");  // cut at the capacity of the string decorated
}

TEST(DecorateTextByDirection, DutchAndEnglishRules) {
  ScopedSentence s("eerste : first");  // "al-" is lowered only after the first word
  const struct {
    bool dutch;
    DecorateCase c;
  } cases[] = {
      {true, {2, "navo-er", "", "NAVO-er"}},
      {true, {2, "jan's", "", "JAN's"}},
      {true, {1, "al-qaida", "", "al-Qaida"}},
      {true, {1, "\xE4rger", "", "\xC4rger"}},  // Dutch rules raise umlauts
      {false, {1, "\xE4rger", "", "\xE4rger"}},
      {false, {2, "navo-er", "", "NAVO-ER"}},
      {false, {2, "jan's", "", "JAN's"}},
      {false, {1, "al-qaida", "", "Al-qaida"}},
      {true, {2, "'s", "", "'S"}},  // too short to be a possessive
      {true, {11, "navo-er", "", "'NAVO-er'"}},
      {true, {9, "*", "", "''"}},
      {true, {100, "navo-er", "", "navo-er"}},
      {true, {1, "", "", ""}},
  };
  for (const auto& d : cases) {
    SCOPED_TRACE(testing::Message() << d.dutch << " " << d.c.code << " " << d.c.text);
    Str255 text(d.c.text);
    DecorateTextByDirection(d.dutch, d.c.code, text);
    EXPECT_EQ(text, d.c.decorated);
  }
  ClearSentence();
  Str255 first("al-qaida");
  DecorateTextByDirection(true, 1, first);
  EXPECT_EQ(first, "Al-qaida");  // the first word of a sentence is capitalised as usual
}

}  // namespace
}  // namespace zr
