// The small builders of the English forms: comparatives and superlatives,
// the suffix-class words, the participle codes, the particle placeholder,
// the inflection forms a word shows and the mark-tied translations.
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary/analysis_buffers.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/english_degree_forms.h"
#include "nlderiv/nlderiv_fixture.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

// Checks the small builders of English forms against tables of inputs and expected outputs, with
// the failing input streamed into each expectation. Comparative and Superlative wrap the builders
// that write into a Str255 and return plain strings. The superlative depends on the sentence in
// scope, so each superlative case runs inside a ScopedSentence. The fixture tests build their
// articles from entry notation with Member and Head, call the code under test, and then read the
// shared MemberArticle, InflectionForms and CurrentReading.
std::string Comparative(std::string_view a) {
  Str255 result;
  MakeComparative(a, result);
  return result.str();
}

// Same shape as Comparative, but the result changes with the sentence in scope, so callers set one
// up first.
std::string Superlative(std::string_view a) {
  Str255 result;
  MakeSuperlative(a, result);
  return result.str();
}

TEST(DegreeForms, Comparative) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"big", "bigger"},
      {"good", "better"},
      {"bad", "worse"},
      {"red", "redder"},
      {"happy", "happier"},
      {"large", "larger"},
      {"quiet", "quieter"},
      {"tall", "taller"},
      {"hot", "hoter"},  // no doubling outside the irregular words
      {"clever", "more clever"},
      {"beautiful", "more beautiful"},
      {"", "more "},
  };
  // The empty adjective still gets the prefix, leaving "more " with its trailing blank.
  for (const auto& [adjective, expected] : rows) EXPECT_EQ(Comparative(adjective), expected) << adjective;
}

TEST(DegreeForms, Superlative) {
  // Default sentence: no translated article comes before the adjective, so the forms without an
  // ending keep "the most".
  ScopedSentence none;
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"big", "biggest"},
      {"good", "best"},
      {"bad", "worst"},
      {"red", "reddest"},
      {"happy", "happiest"},
      {"large", "largest"},
      {"tall", "tallest"},
      // three vowels take the ending only before a final "y"
      {"quiet", "the most quiet"},
      {"clever", "the most clever"},
  };
  for (const auto& [adjective, expected] : rows) EXPECT_EQ(Superlative(adjective), expected) << adjective;
}

TEST(DegreeForms, SuperlativeAfterDutchArticle) {
  // "de stilste": the article is translated already
  {
    // With "de" already giving "the", only "most" is added; "happiest" has no "the" in either
    // case.
    ScopedSentence s("de : the/t", 1);
    EXPECT_EQ(Superlative("quiet"), "most quiet");
    EXPECT_EQ(Superlative("happy"), "happiest");
  }
  {
    ScopedSentence s("het : the/t", 1);
    EXPECT_EQ(Superlative("beautiful"), "most beautiful");
  }
  // "een" gives "a", not "the", so the full "the most" returns.
  ScopedSentence s("een : a/t", 1);
  EXPECT_EQ(Superlative("beautiful"), "the most beautiful");
}

TEST(DegreeForms, SuffixClassWords) {
  // Classes 1 to 13 yield words; 0, 14 and -1 yield an empty word.
  const std::pair<std::int16_t, std::string_view> rows[] = {
      {1, "like"},      {2, "able"},    {3, "daily"}, {4, "colored"}, {5, "able"},
      {6, "colored"},   {7, "ability"}, {8, "like"},  {9, " times"},    {10, "time"},
      {11, "hungrily"}, {12, "ness"},   {13, "less"}, {0, ""},        {14, ""},
      {-1, ""},
  };
  for (const auto& [cls, expected] : rows) {
    // The word is seeded with a stale value, so a class that yields nothing must clear it rather
    // than leave it.
    Str255 word = "stale";
    SuffixClassWord(cls, word);
    EXPECT_EQ(word, expected) << cls;
  }
}

TEST(DegreeForms, ParticipleFormCodes) {
  // 24, 43, 231 and 236 sit next to accepted codes, so these rows pin the edges of the accepted
  // ranges.
  for (std::int16_t code : {4, 21, 22, 23, 41, 42, 232, 235}) EXPECT_TRUE(IsParticipleFormCode(code)) << code;
  for (std::int16_t code : {0, 2, 24, 43, 61, 231, 236, 432}) EXPECT_FALSE(IsParticipleFormCode(code)) << code;
}

using HelperTest = NlDerivTest;

TEST_F(HelperTest, ParticlePlaceholderEntry) {
  struct Row {
    std::initializer_list<std::string_view> entries;
    std::string_view last;  // the last entry afterwards
    int count;
  };
  // A case digit as the verb's first feature, or as the noun's second, adds a "*" particle entry
  // carrying that digit. An entry that is already a particle gains no placeholder. A full article
  // of eight entries is left as it is.
  const Row rows[] = {
      {{"look [v | - | 4]"}, "* [p | 4 | - - - - | - | -]", 2},
      {{"look [v | - | 4]", "after [p]"}, "after [p | - | - - - - | - | -]", 2},
      {{"mind [n | 1 | - 3]"}, "* [p | 3 | - - - - | - | -]", 2},
      {{"mind [n | 1 | 3]"}, "mind [n | 1 | 3 - - - | - | -]", 1},  // a noun's digit is its second feature
      {{"go [v | - | t]"}, "go [v | - | t - - - | - | -]", 1},      // not a digit
      {{"go [v | - | 8]"}, "go [v | - | 8 - - - | - | -]", 1},      // not a case digit
      {{"a", "b", "c", "d", "e", "f", "g", "go [v | - | 4]"}, "go [v | - | 4 - - - | - | -]", 8},  // full
  };
  for (const Row& row : rows) {
    Member(row.entries);
    AddParticlePlaceholderEntry();
    EXPECT_EQ(MemberArticle.EntryCount, row.count);
    // Entries is indexed from 1, so Entries[EntryCount] is the last entry.
    EXPECT_EQ(DescribeEntry(MemberArticle.Entries[MemberArticle.EntryCount]), row.last);
  }
}

TEST_F(HelperTest, InflectionFormsTheWordShows) {
  struct Row {
    std::string_view word;
    std::string_view entry;
    std::array<std::uint8_t, 5> forms;
  };
  const Row rows[] = {
      // blijven, record 103 at 3: blijf, blijf, bleef, blev, blev
      {"blijft", "blijv [v | - | - S - #73 | 01 | #3#103]", {1, 2, 0, 0, 0}},
      {"bleef", "blijv [v | - | - S - #73 | 01 | #3#103]", {3, 0, 0, 0, 0}},
      {"bleven", "blijv [v | - | - S - #73 | 01 | #3#103]", {4, 5, 0, 0, 0}},
      {"blijven", "blijv [v | - | - S - #73 | 01 | #3#103]", {0, 0, 0, 0, 0}},
      // zijn, record 165 at 1: ben, ben, was, war, wees (four characters at most)
      {"waren", "zijn [v | - | - s - - | 01 | #1#165]", {4, 0, 0, 0, 0}},
      {"geweest", "zijn [v | - | - s - - | 01 | #1#165]", {0, 0, 0, 0, 0}},
      {"blijft", "blijv [v]", {0, 0, 0, 0, 0}},                             // no stem change
      {"blijft", "blijv [v | - | - - - - | - | #3#240]", {0, 0, 0, 0, 0}},  // no such record
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    // Slots start at 9, so any slot the match leaves unwritten fails against the expected 0 to 5.
    InflectionForms.Fill(9);
    // An empty stem makes the whole word the ending.
    SetWord(row.word, "");
    Head({row.entry});
    MatchInflectionForms();
    // Form slots are numbered 1 to 5; the row array starts at 0.
    for (long f = 1; f <= 5; ++f) EXPECT_EQ(InflectionForms[f], row.forms[static_cast<std::size_t>(f - 1)]) << f;
  }
}

TEST_F(HelperTest, CandidateWithArticleMark) {
  // Releases the chain ResetState built before it is replaced.
  FreeReadingChain(CandidateReadings);
  CandidateReadings = BuildReadings("zij mark=3 : she/n/3 ; zij mark=2 : they/n/2");
  // Header 2 holds 2, the mark of the second reading, so CurrentReading should land on that
  // reading. The value 5 matches no reading.
  Member({"they [n | 2]"}, "h2=2");
  EXPECT_TRUE(HasCandidateWithArticleMark());
  EXPECT_EQ(CurrentReading, CandidateReadings->Next);
  Member({"they [n | 2]"}, "h2=5");
  EXPECT_FALSE(HasCandidateWithArticleMark());
  EXPECT_EQ(CurrentReading, nullptr);
}

}  // namespace
}  // namespace zr::test
