// The key variants of an entry group, their order, the separable classes and
// the test that the readings built so far are of the current phrase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/separable_particles.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

constexpr std::uint8_t kOp = 115;

// An entry: text, grammar character, particle slot, and the stem change
// (position, inflection record) of its second entry code.
TArticleEntry Entry(std::string_view text, std::uint8_t grammar, std::uint8_t particle = 0, int position = 0,
                    int record = 0) {
  TArticleEntry e;
  e.Text = text;
  e.GrammarChar = grammar;
  e.ParticleNumber = particle;
  if (record != 0) {
    e.EntryCode2 += static_cast<char>(position);
    e.EntryCode2 += static_cast<char>(record);
  }
  return e;
}

// Record 71 changes "ga" (at 2) to gaa, ging, ging, gaan; record 84 "houd"
// (at 2) to hield, hield.
TArticleEntry Ga() { return Entry("ga", 'v', 0, 2, 71); }
TArticleEntry Houd(std::uint8_t particle = 0) { return Entry("houd", 'v', particle, 2, 84); }

class SeparableParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitMorphologyTables();
    Reset();
  }
  void TearDown() override {
    FreeReadingChain(CandidateReadings);
    Reset();
  }
  static void Reset() {
    ResetDutchAnalysisState();
    WordAnalysis = WordAnalysisState{};
    HeadArticle = TArticle{};
    ExpressionText.Clear();
  }
  static void SetGroup(const std::vector<TArticleEntry>& entries, const std::vector<const char*>& typed) {
    HeadArticle.EntryCount = static_cast<std::uint8_t>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) HeadArticle.Entries[static_cast<long>(k + 1)] = entries[k];
    for (std::size_t k = 0; k < typed.size(); ++k) {
      DutchAnalysis.TypedTokens[static_cast<long>(k + 1)] = typed[k];
      DutchAnalysis.Tokens[static_cast<long>(k + 1)] = typed[k];
    }
    DutchAnalysis.TokenCount = static_cast<std::int16_t>(typed.size());
  }
  static std::string Variants() {
    std::string out;
    for (int v = 1; v <= DutchPhrase.KeyVariantCount; ++v) {
      if (v > 1) out += " | ";
      out += DutchPhrase.KeyVariants[v].str();
    }
    return out;
  }
};

TEST_F(SeparableParticlesTest, KeyVariants) {
  struct Case {
    std::vector<TArticleEntry> entries;
    std::vector<const char*> typed;
    const char* variants;
  };
  const Case cases[] = {
      // no variant field: one key, the texts joined by blanks
      {{Entry("in", 'p'), Entry("de", 't'), Entry("gat", 'n')}, {"in"}, "in de gat"},
      // one key per stem variant, sorted: the first is not the plain texts
      {{Entry("er", 'd'), Ga()}, {"er"}, "er ga | er gaa | er gaan | er ging | er ging"},
      {{Entry("rekening", 'n'), Houd()}, {"rekening"}, "rekening hield | rekening hield | rekening houd"},
      // a later entry without variants joins every variant
      {{Entry("rekening", 'n'), Houd(), Entry("mee", 'd')},
       {"rekening"},
       "rekening hield mee | rekening hield mee | rekening houd mee"},
      // the typed particle goes in front of the entry and of its variants
      {{Entry("rekening", 'n'), Houd(kOp)},
       {"rekening", "ophield"},
       "rekening ophield | rekening ophield | rekening ophoud"},
      {{Entry("x", 'n'), Entry("bel", 'v', kOp)}, {"x", "opzubellen"}, "x opzubel"},
  };
  for (const Case& c : cases) {
    Reset();
    SetGroup(c.entries, c.typed);
    SeparableParticleRules();
    EXPECT_EQ(Variants(), c.variants);
    // The smallest variant is the key the search starts with.
    EXPECT_EQ(ExpressionText, DutchPhrase.KeyVariants[1]);
  }
}

TEST_F(SeparableParticlesTest, AtMostTwentyKeyVariants) {
  SetGroup({Entry("x", 'n'), Ga(), Ga(), Ga(), Ga(), Ga(), Ga(), Ga()}, {"x"});
  SeparableParticleRules();
  EXPECT_EQ(DutchPhrase.KeyVariantCount, 20);
  // The plain texts of all eight entries are still one of them.
  bool plain = false;
  for (int v = 1; v <= 20; ++v) plain = plain || DutchPhrase.KeyVariants[v] == "x ga ga ga ga ga ga ga";
  EXPECT_TRUE(plain);
}

TEST_F(SeparableParticlesTest, SortKeyVariantsByBytes) {
  const char* texts[] = {"b c", "a", "b", "\xE9t\xE9", "a b"};
  for (int v = 1; v <= 5; ++v) DutchPhrase.KeyVariants[v] = texts[v - 1];
  SortKeyVariants(5);
  DutchPhrase.KeyVariantCount = 5;
  EXPECT_EQ(Variants(), "a | a b | b | b c | \xE9t\xE9");
}

TEST_F(SeparableParticlesTest, SeparableClasses) {
  for (std::int16_t code : {0, 22, 23, 27, 38, 42, 43, 45, 53, 61, 62, 235, 432, 439}) {
    EndingCodes[3] = code;
    EXPECT_TRUE(IsSeparableClass(3)) << code;
  }
  for (std::int16_t code : {1, 2, 34, 44, 51, 433, 443}) {
    EndingCodes[3] = code;
    EXPECT_FALSE(IsSeparableClass(3)) << code;
  }
  EndingCodes.Fill(0);
  EXPECT_FALSE(IsSeparableClass(9));
  EXPECT_FALSE(IsSeparableClass(0));
}

TEST_F(SeparableParticlesTest, MatchesHeadReading) {
  struct Case {
    std::vector<TArticleEntry> entries;
    const char* head;
    bool matches;
  };
  const Case cases[] = {
      {{Entry("kijk", 'v'), Entry("uit", 'd')}, "kijk_uit src=2 : x", false},
      {{Entry("kijk", 'v'), Entry("uit", 'd')}, "\"kijk uit\" src=2 : x", true},
      {{Entry("kijk", 'v'), Entry("uit", 'd')}, "kijkt src=2 lemma=\"kijk uit\" : x", true},
      {{Entry("kijk", 'v'), Entry("uit", 'd')}, "kijk src=1 : x", true},
      // the head verb's particle in front of the first entry
      {{Entry("bel", 'v', kOp), Entry("terug", 'd')}, "\"opbel terug\" src=2 : x", true},
      {{Entry("bel", 'v'), Entry("terug", 'd')}, "\"opbel terug\" src=2 : x", false},
  };
  for (const Case& c : cases) {
    Reset();
    SetGroup(c.entries, {});
    FreeReadingChain(CandidateReadings);
    CandidateReadings = BuildReadings(c.head);
    EXPECT_EQ(MatchesHeadReading(), c.matches) << c.head;
  }
}

}  // namespace
}  // namespace zr::test
