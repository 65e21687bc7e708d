// The memo of the Dutch word analysis: a word analysed again takes what its
// first analysis gave, so a kept result must read exactly as a fresh
// analysis in the same surroundings would, and must not outlive the
// dictionaries it was read from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_word_memo.h"
#include "nlanalysis/analysis_harness.h"

namespace zr::test {
namespace {

class AnalysisMemoTest : public DutchAnalysisTest {
 protected:
  // The sentence so far: one word of this form and decoration, or none.
  static void PutWordBefore(const char* form, std::uint8_t decoration) {
    ClearSentence();
    if (form == nullptr) return;
    TReading* r = MakeReading(nullptr);
    r->Form = form;
    WordCount = 1;
    Sentence[1].FirstReading = r;
    Sentence[1].ReadingCount = 1;
    Sentence[1].Decoration = decoration;
  }
  // Everything the analysis leaves that the word lookup goes on with.
  static std::string Outcome() {
    return Readings() + " / " + Sources() + " / " + SentenceTexts() + " / " +
           std::to_string(WordAnalysis.TokenDecoration[1]) + " / " + std::to_string(SourceNumber);
  }
};

struct Case {
  const char* before;  // the word before, none when null
  std::uint8_t beforeDecoration;
  std::vector<std::string> tokens;
  std::uint8_t decoration;
};

TEST_F(AnalysisMemoTest, AKeptAnalysisReadsAsAFreshOneInTheSameSurroundings) {
  // The surroundings the rules ask about: a bare stem after an article, a
  // participle after "te", a superlative after "het" or "de", a capital
  // after a word in lower case; compounds, which store words of their own,
  // and groups whose further tokens make an expression.
  const Case cases[] = {
      {nullptr, 0, {"werk"}, 0},      {"de", 0, {"werk"}, 0},         {"te", 0, {"werk"}, 0},
      {"het", 0, {"werk"}, 0},        {"te", 0, {"gewerkt"}, 0},      {nullptr, 0, {"gewerkt"}, 0},
      {"het", 0, {"mooiste"}, 0},     {nullptr, 0, {"mooiste"}, 0},   {"de", 0, {"mooiste"}, 0},
      {"de", 0, {"hond"}, 1},         {"de", 1, {"hond"}, 1},         {nullptr, 0, {"hond"}, 1},
      {nullptr, 0, {"huisdeur"}, 0},  {"de", 0, {"huisdeur"}, 1},     {nullptr, 0, {"ten", "minste"}, 0},
      {nullptr, 0, {"ten", "huis"}, 0}, {nullptr, 0, {"honden"}, 6},  {"een", 0, {"honden"}, 0},
  };
  std::vector<std::string> fresh;
  for (const Case& c : cases) {
    ClearDutchAnalysisMemo();
    PutWordBefore(c.before, c.beforeDecoration);
    Analyze(c.tokens, c.decoration);
    fresh.push_back(Outcome());
  }
  // Twice more with the memo kept: the second round replays what the first
  // one kept.
  for (int round = 1; round <= 2; ++round) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      PutWordBefore(c.before, c.beforeDecoration);
      Analyze(c.tokens, c.decoration);
      EXPECT_EQ(Outcome(), fresh[i]) << "round " << round << ": " << (c.before ? c.before : "") << " "
                                     << c.tokens[0] << " (" << int(c.decoration) << ")";
    }
  }
  // The memo did keep words (a fixture served from views), not compounds.
  EXPECT_GT(DutchAnalysisMemoSize(), 5u);
  EXPECT_LT(DutchAnalysisMemoSize(), std::size(cases));
}

TEST_F(AnalysisMemoTest, AFullMemoStartsAgainWithinItsBoundsAndStillReplaysExactly) {
  ClearDutchAnalysisMemo();
  PutWordBefore("de", 0);
  Analyze({"honden"});
  const std::string fresh = Outcome();
  // More words than the memo keeps: it starts again, reusing its blocks.
  for (std::size_t i = 0; i < kDutchAnalysisMemoWords + 100; ++i) {
    PutWordBefore("de", 0);
    Analyze({"qzx" + std::to_string(i)});
    ASSERT_LE(DutchAnalysisMemoSize(), kDutchAnalysisMemoWords);
    ASSERT_LE(DutchAnalysisMemoBytes(), kDutchAnalysisMemoBytes);
  }
  EXPECT_LT(DutchAnalysisMemoSize(), kDutchAnalysisMemoWords);
  for (int round = 1; round <= 2; ++round) {
    PutWordBefore("de", 0);
    Analyze({"honden"});
    EXPECT_EQ(Outcome(), fresh) << "round " << round;
  }
}

TEST_F(AnalysisMemoTest, ADictionaryChangedBetweenTwoTranslationsIsReadAfresh) {
  Analyze({"hond"});
  Analyze({"hond"});
  EXPECT_EQ(Texts(), "dog");
  // The dictionary as edited, opened for the next translation.
  CloseDictionarySet(*Dictionaries);
  DictionaryNameList names;
  names[1] = ZR_NL_DICT "/edited_";
  std::int16_t code = 0;
  ASSERT_TRUE(OpenDictionarySet(*Dictionaries, names, 0, kDutchToEnglish, code)) << code;
  ClearSentence();
  Analyze({"hond"});
  EXPECT_EQ(Texts(), "hound");
}

}  // namespace
}  // namespace zr::test
