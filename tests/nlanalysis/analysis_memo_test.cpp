// The memo of the Dutch word analysis: a word analysed again takes what its
// first analysis gave, so a kept result must read exactly as a fresh
// analysis in the same surroundings would, and must not outlive the
// dictionaries it was read from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_word_memo.h"
#include "nlanalysis/analysis_harness.h"

namespace zr::test {
namespace {

struct Case {
  const char* before;  // the word before, none when null
  std::uint8_t beforeDecoration;
  std::vector<std::string> tokens;
  std::uint8_t decoration;
};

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
  // The outcome of case c's tokens analysed after its word before.
  std::string AnalysisOf(const Case& c) {
    PutWordBefore(c.before, c.beforeDecoration);
    Analyze(c.tokens, c.decoration);
    return Outcome();
  }
  // Each case analysed with an empty memo.
  template <std::size_t N>
  std::vector<std::string> FreshAnalyses(const Case (&cases)[N]) {
    std::vector<std::string> fresh;
    for (const Case& c : cases) {
      ClearDutchAnalysisMemo();
      fresh.push_back(AnalysisOf(c));
    }
    return fresh;
  }
  // Three rounds over the cases with the memo kept: each reads as its fresh
  // analysis; the second round replays what the first one kept from its
  // packed bytes, the third from the copy the second unpacked (the memo
  // does not grow). The memo's size after the first round.
  template <std::size_t N>
  std::size_t ExpectKeptAnalysesReadAsFresh(const Case (&cases)[N], const std::vector<std::string>& fresh) {
    std::size_t kept = 0;
    for (int round = 1; round <= 3; ++round) {
      for (std::size_t i = 0; i < N; ++i) {
        const Case& c = cases[i];
        std::string group;
        for (const std::string& t : c.tokens) group += t + " ";
        EXPECT_EQ(AnalysisOf(c), fresh[i]) << "round " << round << ": " << (c.before ? c.before : "") << " " << group
                                           << "(" << int(c.decoration) << ")";
      }
      if (round == 1) kept = DutchAnalysisMemoSize();
      EXPECT_EQ(DutchAnalysisMemoSize(), kept);
    }
    return kept;
  }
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
  const std::vector<std::string> fresh = FreshAnalyses(cases);
  // Twice more with the memo kept: the second round replays what the first
  // one kept.
  ExpectKeptAnalysesReadAsFresh(cases, fresh);
  // The memo did keep words (a fixture served from views).
  EXPECT_GT(DutchAnalysisMemoSize(), 5u);
  EXPECT_LT(DutchAnalysisMemoSize(), std::size(cases));
}

// Most analyses never ask about the words before the token: such a word is
// kept once and replayed after any word, while one whose rules ask (a bare
// verb stem after an article or "te") is kept for each surrounding that
// can change it, and still reads as a fresh analysis there.
TEST_F(AnalysisMemoTest, AWordWhoseAnalysisAsksNothingOfTheWordsBeforeIsKeptOnce) {
  const Case unasked[] = {
      {nullptr, 0, {"hond"}, 0}, {"de", 0, {"hond"}, 0},  {"te", 0, {"hond"}, 0},
      {"een", 1, {"hond"}, 0},   {"het", 0, {"hond"}, 0},
  };
  const Case asked[] = {
      {nullptr, 0, {"werk"}, 0},
      {"de", 0, {"werk"}, 0},
      {"te", 0, {"werk"}, 0},
      {"het", 0, {"werk"}, 0},
  };
  const std::vector<std::string> freshUnasked = FreshAnalyses(unasked);
  const std::vector<std::string> freshAsked = FreshAnalyses(asked);
  ClearDutchAnalysisMemo();
  for (std::size_t i = 0; i < std::size(unasked); ++i) {
    EXPECT_EQ(AnalysisOf(unasked[i]), freshUnasked[i]) << (unasked[i].before ? unasked[i].before : "");
  }
  EXPECT_EQ(DutchAnalysisMemoSize(), 1u);
  for (std::size_t i = 0; i < std::size(asked); ++i) {
    EXPECT_EQ(AnalysisOf(asked[i]), freshAsked[i]) << (asked[i].before ? asked[i].before : "");
  }
  EXPECT_EQ(DutchAnalysisMemoSize(), 1u + std::size(asked));
  // Replayed in the opposite order, each still reads as its fresh analysis.
  for (std::size_t i = std::size(asked); i-- > 0;) {
    EXPECT_EQ(AnalysisOf(asked[i]), freshAsked[i]) << (asked[i].before ? asked[i].before : "");
  }
  EXPECT_EQ(DutchAnalysisMemoSize(), 1u + std::size(asked));
}

// A compound stores its first elements as words of the sentence before its
// own readings: it is kept with them, and a replay stores them again as the
// analysis did, after any word before it but one written as its first
// element (which changes the element's decoration); where the sentence has
// no room left for them the analysis runs instead.
TEST_F(AnalysisMemoTest, ACompoundIsKeptWithTheElementsItStores) {
  const Case cases[] = {
      {nullptr, 0, {"huisdeur"}, 0}, {"de", 0, {"huisdeur"}, 0},       {"een", 1, {"huisdeur"}, 0},
      {"de", 0, {"zoekmachine"}, 0}, {nullptr, 0, {"zoekmachine"}, 0}, {"het", 0, {"huisdeur"}, 1},
      {"huis", 0, {"huisdeur"}, 0},  {"de", 0, {"huisdeur"}, 0},
  };
  const std::vector<std::string> fresh = FreshAnalyses(cases);
  ClearDutchAnalysisMemo();
  const std::size_t kept = ExpectKeptAnalysesReadAsFresh(cases, fresh);
  // Each compound was kept, and stored an element.
  EXPECT_GE(kept, 2u);
  EXPECT_NE(fresh[0].find("huis"), std::string::npos) << fresh[0];
  // A full sentence: no element is stored.
  auto full = [] {
    ClearSentence();
    for (int a = 1; a <= kMaxWords; ++a) {
      TReading* r = MakeReading(nullptr);
      r->Form = "x";
      Sentence[a].FirstReading = r;
      Sentence[a].ReadingCount = 1;
    }
    WordCount = kMaxWords;
  };
  ClearDutchAnalysisMemo();
  full();
  Analyze({"huisdeur"});
  const std::string freshFull = Outcome();
  ClearDutchAnalysisMemo();
  AnalysisOf(cases[0]);
  full();
  Analyze({"huisdeur"});
  EXPECT_EQ(Outcome(), freshFull);
  EXPECT_EQ(WordCount, kMaxWords);
  ClearSentence();
}

// A word that begins expressions is kept with the further tokens its search
// read: a replay must read as a fresh analysis of the same group, and a
// group that differs in a token the search read must not take it.
TEST_F(AnalysisMemoTest, AWordThatBeginsExpressionsIsKeptWithTheTokensItsSearchRead) {
  const Case cases[] = {
      {nullptr, 0, {"ten", "minste"}, 0},
      {nullptr, 0, {"ten", "huis"}, 0},
      {nullptr, 0, {"ten", "minste", "huis"}, 0},
      {nullptr, 0, {"ten"}, 0},
      {"de", 0, {"kijk", "naar", "de", "hond"}, 0},
      {"de", 0, {"kijk", "de", "hond"}, 0},
      {nullptr, 0, {"kijk", "naar"}, 0},
      {nullptr, 0, {"in", "de", "gaten", "houden"}, 0},
      {nullptr, 0, {"in", "de", "gaten", "hield"}, 0},
      {nullptr, 0, {"in", "de", "hond"}, 0},
      {nullptr, 0, {"in", "huis", "de", "gaten"}, 0},
      {nullptr, 0, {"er", "zijn", "honden"}, 0},
      {nullptr, 0, {"er", "is", "een"}, 0},
      {nullptr, 0, {"er", "werk"}, 0},
      {"de", 0, {"rekening", "houden"}, 0},
      {"de", 0, {"rekening", "hield", "de"}, 0},
      {nullptr, 0, {"les", "geven"}, 0},
      {nullptr, 0, {"les", "gaf", "hij"}, 0},
  };
  const std::vector<std::string> fresh = FreshAnalyses(cases);
  ClearDutchAnalysisMemo();
  // The second round replays every group the first one kept.
  const std::size_t kept = ExpectKeptAnalysesReadAsFresh(cases, fresh);
  // Groups were kept, and groups that share the tokens read share a result.
  EXPECT_GT(kept, 5u);
  EXPECT_LT(kept, std::size(cases));
}

// The memo packs each reading, part and article entry against the one
// before it, and unpacks an analysis it replays for the replays after: a
// replay of either kind must give back every byte of them, not only what
// the readings' notation shows, for words of several readings, of readings
// with several parts and of articles with several entries.
TEST_F(AnalysisMemoTest, AReplayGivesBackEveryByteOfTheReadingsAndArticles) {
  auto bytesOf = [](const void* data, std::size_t size) {
    return std::string(static_cast<const char*>(data), size);
  };
  auto articleBytes = [&](const TArticle& article) {
    std::string out = bytesOf(&article.HeaderCodes, sizeof article.HeaderCodes) + char(article.EntryCount);
    for (int i = 1; i <= std::clamp<int>(article.EntryCount, 1, kMaxArticleEntries); ++i) {
      out += bytesOf(&article.Entries[i], sizeof(TArticleEntry));
    }
    return out;
  };
  struct Shape {
    int readings = 0;
    int parts = 0;
    int entries = 0;
  } most;
  auto raw = [&] {
    std::string out;
    int readings = 0;
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next, ++readings) {
      out += bytesOf(&r->Source, sizeof r->Source) + char(r->PartsUsed) + char(r->PartsFound) + r->Form.str() + "|" +
             r->Lemma.str() + "|" + r->Mark.str() + r->NounMark.str() + r->Role.str() +
             bytesOf(&r->FormCodes, sizeof r->FormCodes) + char(r->PartsAllocated);
      for (int p = 1; p <= r->PartsAllocated; ++p) out += bytesOf(&r->Parts[p], sizeof(TTranslationPart));
      most.parts = std::max<int>(most.parts, r->PartsAllocated);
    }
    most.readings = std::max(most.readings, readings);
    most.entries = std::max<int>({most.entries, HeadArticle.EntryCount, MemberArticle.EntryCount});
    return out + articleBytes(HeadArticle) + articleBytes(MemberArticle);
  };
  const Case cases[] = {
      {"de", 0, {"werk"}, 0},   {nullptr, 0, {"gewerkt"}, 0}, {"het", 0, {"mooiste"}, 0},
      {"de", 1, {"hond"}, 1},   {"een", 0, {"honden"}, 0},    {nullptr, 0, {"honden"}, 6},
      {"te", 0, {"werk"}, 0},   {nullptr, 0, {"mooiste"}, 0},  {nullptr, 0, {"aanbellen"}, 0},
      {nullptr, 0, {"aangebeld"}, 0}, {nullptr, 0, {"bijwerken"}, 0}, {nullptr, 0, {"belde"}, 0},
      {"de", 0, {"zoekmachine"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before ? c.before : "") + " " + c.tokens[0]);
    ClearDutchAnalysisMemo();
    PutWordBefore(c.before, c.beforeDecoration);
    Analyze(c.tokens, c.decoration);
    const std::string fresh = raw();
    ASSERT_EQ(DutchAnalysisMemoSize(), 1u);
    // From the packed bytes, then from the unpacked copy.
    for (int replay = 1; replay <= 2; ++replay) {
      PutWordBefore(c.before, c.beforeDecoration);
      Analyze(c.tokens, c.decoration);
      EXPECT_TRUE(raw() == fresh) << "replay " << replay;
    }
  }
  // The fixture's words do have more than one of each.
  EXPECT_GE(most.readings, 2);
  EXPECT_GE(most.parts, 2);
  EXPECT_GE(most.entries, 2);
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
