// The forms of the further tokens of a group (DutchVerbEndings) and the key
// of a head record (BuildPhraseKey), on hand-set analysis state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/word_lookup.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_verb_endings.h"

namespace zr::test {
namespace {

class VerbEndingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitMorphologyTables();
    Reset();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetDutchAnalysisState();
    WordAnalysis = WordAnalysisState{};
    HeadArticle = TArticle{};
    ExpressionText.Clear();
  }

  // Token a as typed; the analysis works on "zijn", "hebt" and "kan" for
  // the forms of those verbs.
  static void SetToken(int a, std::string_view typed) {
    std::string_view working = typed;
    if (typed == "ben" || typed == "is" || typed == "bent" || typed == "was" || typed == "waren") working = "zijn";
    if (typed == "heeft") working = "hebt";
    if (typed == "kunt") working = "kan";
    DutchAnalysis.TypedTokens[a] = typed;
    DutchAnalysis.Tokens[a] = working;
  }

  // The forms of position a, joined by ","; the typed token's slot marked
  // with a "*".
  static std::string Forms(int a) {
    const WordAnalysisState& wa = WordAnalysis;
    std::string out;
    for (int f = 1; f <= wa.WordFormCount[a]; ++f) {
      if (f > 1) out += ',';
      out += wa.WordForms[a][f].str();
      if (f == wa.TypedForm[a]) out += '*';
    }
    return out;
  }
};

struct EndingCase {
  const char* typed;
  int position;
  const char* forms;
  std::int16_t endingClass;
  int derived;
  int ge;
};

TEST_F(VerbEndingsTest, FormsByTheLastLetter) {
  const EndingCase cases[] = {
      // s
      {"huis", 2, "hui,huis*", 1, 1, 0},
      {"huizes", 2, "huiz,huize,huizes*", 1, 1, 0},
      // e
      {"mooie", 2, "mooi,mooie*", 2, 1, 0},
      {"werkte", 2, "werk,werkt,werkte*", 2, 1, 0},
      {"wachtete", 2, "wacht,wachte,wachtet,wachtete*", 2, 1, 0},
      // t
      {"werketest", 2, "werk,werke,werket,werkete,werketes,werketest*", 3, 1, 0},
      {"werktest", 2, "werk,werkt,werkte,werktes,werktest*", 3, 1, 0},
      {"werkest", 2, "werk,werke,werkes,werkest*", 3, 1, 0},
      {"loopst", 2, "loop,loops,loopst*,loopt", 3, 1, 0},
      {"werketet", 2, "werk,werke,werket,werkete,werketet*", 3, 1, 0},
      {"wachtet", 2, "wach,wacht,wachte,wachtet*", 3, 1, 0},
      {"loopet", 2, "loop,loope,loopet*", 37, 1, 0},
      {"werkt", 2, "werk,werkt*", 3, 1, 0},
      // n
      {"werkenden", 2, "werk,werke,werken,werkend,werkende,werkenden*", 4, 1, 0},
      {"werketen", 2, "werk,werke,werket,werkete,werketen*", 4, 1, 0},
      {"werkten", 2, "werk,werkt,werkte,werkten*", 4, 1, 0},
      {"lopen", 2, "lop,lope,lopen*", 4, 1, 0},
      {"andern", 2, "and,ande,ander,andern*", 4, 1, 0},
      {"gaan", 2, "gaa,gaan*", 4, 1, 0},
      // r: "er" only
      {"beter", 2, "bet,bete,beter*", 5, 1, 0},
      {"naar", 2, "naar*", 0, 0, 0},
      // i
      {"musici", 2, "music,musici*", 7, 1, 0},
      // no rule: another last letter, or fewer than 3 characters
      {"hond", 2, "hond*", 0, 0, 0},
      {"op", 2, "op*", 0, 0, 0},
      // the forms of "hebben" and "zijn" the analysis replaced
      {"heeft", 2, "heb,hebt*", 3, 1, 0},
      {"is", 2, "is*,zijn", 0, 1, 0},
      {"waren", 2, "waren*,zijn", 0, 1, 0},
      // a "ge" participle: the forms without "ge", before or after by what
      // follows "ge"
      {"gelopen", 2, "gelop,gelope,gelopen*,lop,lope,lopen", 4, 1, 1},
      {"gebeden", 2, "bed,bede,beden,gebed,gebede,gebeden*", 4, 1, 1},
      {"gegaan", 2, "gaa,gaan,gegaa,gegaan*", 4, 1, 1},
      {"gewerkt", 2, "gewerk,gewerkt*,werk,werkt", 3, 1, 1},
      // rows without "ge" forms keep them out, "ge" of a short token is none
      {"gewerkte", 2, "gewerk,gewerkt,gewerkte*", 2, 1, 1},
      {"geen", 2, "ge,gee,geen*", 4, 1, 0},
      // from position 3 on an empty first form: the phrase may end before
      {"lopen", 3, ",lop,lope,lopen*", 4, 1, 0},
      {"hond", 4, ",hond*", 0, 0, 0},
      {"werketest", 8, ",werk,werke,werket,werkete,werketes,werketest*", 3, 1, 0},
      {"gelopen", 3, ",gelop,gelope,gelopen*,lop,lope,lopen", 4, 1, 1},
  };
  for (const EndingCase& c : cases) {
    Reset();
    SetToken(c.position, c.typed);
    DutchVerbEndings(c.position);
    SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.position));
    EXPECT_EQ(Forms(c.position), c.forms);
    EXPECT_EQ(EndingCodes[c.position], c.endingClass);
    EXPECT_EQ(WordAnalysis.FormsDerived[c.position], c.derived);
    EXPECT_EQ(GePrefix[c.position], c.ge);
  }
}

TEST_F(VerbEndingsTest, ListsAreInByteOrderForThePhraseSearch) {
  for (const char* typed : {"werketest", "gelopen", "gebeden", "loopst", "is", "heeft", "wachtete"}) {
    Reset();
    SetToken(2, typed);
    DutchVerbEndings(2);
    const WordAnalysisState& wa = WordAnalysis;
    for (int f = 2; f <= wa.WordFormCount[2]; ++f) {
      EXPECT_LT(wa.WordForms[2][f - 1], wa.WordForms[2][f]) << typed;
    }
  }
}

TEST_F(VerbEndingsTest, PositionOutsideTheGroupIsARangeError) {
  EXPECT_THROW(DutchVerbEndings(9), RangeError);
  EXPECT_THROW(DutchVerbEndings(0), RangeError);
}

TArticleEntry Entry(std::string_view text, std::uint8_t grammar, std::uint8_t particle = 0) {
  TArticleEntry e;
  e.Text = text;
  e.GrammarChar = grammar;
  e.ParticleNumber = particle;
  return e;
}

// "op" is particle slot 115; slot 9 is empty.
constexpr std::uint8_t kOp = 115;

TEST_F(VerbEndingsTest, PhraseKeyPutsBackTheTypedParticle) {
  struct Case {
    std::vector<TArticleEntry> entries;
    std::vector<const char*> typed;
    const char* key;
  };
  const Case cases[] = {
      {{Entry("hond", 'n')}, {"honden"}, "hond"},
      {{Entry("bel", 'v', kOp)}, {"opbellen"}, "opbel"},
      {{Entry("bel", 'v', kOp)}, {"opzubellen"}, "opzubel"},
      // the entry holds the particle itself, the token lacks it, the verb
      // has none or an empty slot
      {{Entry("opbel", 'v', kOp)}, {"opbellen"}, "opbel"},
      {{Entry("bel", 'v', kOp)}, {"bellen"}, "bel"},
      {{Entry("bel", 'v')}, {"opbellen"}, "bel"},
      {{Entry("bel", 'v', 9)}, {"opbellen"}, "bel"},
      {{Entry("bel", 'n', kOp)}, {"opbellen"}, "bel"},
      // every further entry is treated with its own typed token
      {{Entry("rekening", 'n'), Entry("houd", 'v', kOp)}, {"rekening", "ophouden"}, "rekening ophoud"},
      {{Entry("in", 'p'), Entry("de", 't'), Entry("gat", 'n')}, {"in", "de", "gaten"}, "in de gat"},
  };
  for (const Case& c : cases) {
    Reset();
    HeadArticle.EntryCount = static_cast<std::uint8_t>(c.entries.size());
    for (std::size_t k = 0; k < c.entries.size(); ++k) HeadArticle.Entries[static_cast<long>(k + 1)] = c.entries[k];
    for (std::size_t k = 0; k < c.typed.size(); ++k) SetToken(static_cast<int>(k + 1), c.typed[k]);
    BuildPhraseKey();
    EXPECT_EQ(ExpressionText.str(), c.key);
  }
}

}  // namespace
}  // namespace zr::test
