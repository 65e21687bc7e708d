// English reading builders: the Dutch entry each English ending is fitted to
// (plural nouns, a verb's person and tense, -ing and -ed forms, adverbs,
// comparatives and superlatives), the readings that compete by the number
// of tokens they cover, and the parts AddReading fills.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/en_nl/english_analysis.h"
#include "core/en_nl/reading_builders.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/word_table.h"
#include "en_analysis/analysis_harness.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

using ::testing::StartsWith;
using ReadingBuilders = EnglishAnalysisTest;

struct BuildCase {
  const char* token;
  const char* codes;  // the first readings' part 1: text/grammar/class
};

TEST_F(ReadingBuilders, EndingsPickTheDutchFormOfTheEntry) {
  const BuildCase cases[] = {
      // -ing: the finite reading, a participle and the adjectival -end form
      {"being", "zijn/v/1 ; zijn/r/i ; zijnde/y/4 ;"},
      {"going", "ga/v/1 ; ga/r/i ; gaand/y/4 ;"},
      {"walking", "lop/v/1 ; lop/r/i ; lopend/y/4 ;"},
      {"swimming", "zwem/v/1 ; zwem/r/i ; zwemmend/y/4 ;"},  // a doubling stem
      {"lying", "ligg/v/1 ; ligg/r/i ; liggend/y/4"},
      // -ed: a past, and a participle
      {"walked", "lop/v/2 ; lop/r/e ;"},
      {"stopped", "stop/v/2 ; stop/r/e"},
      {"tried", "prober/v/2 ; prober/r/e"},
      // third person singular: the class is a blank
      {"walks", "lop/v/  ;"},
      // plural nouns
      {"dogs", "hond/n/2 ;"},
      {"theses", "stelling/n/2"},
  };
  for (const BuildCase& c : cases) {
    Analyze({c.token});
    EXPECT_THAT(Codes() + " ;", StartsWith(c.codes)) << c.token;
  }
  // An adjective in -ly is an adverb.
  Analyze({"slowly"});
  EXPECT_EQ(Codes(), std::string("langzaam/d/") + '\0');
}

TEST_F(ReadingBuilders, ComparativesAndSuperlatives) {
  Analyze({"thicker"});
  EXPECT_EQ(Texts(), "dikker");
  // groot has a vowel before its vowel, so nothing doubles; its stem
  // change drops one "o".
  Analyze({"bigger"});
  EXPECT_EQ(Texts(), "groter");
  EXPECT_EQ(CandidateReadings->Parts[1].EntryCode2, "");
  Analyze({"happiest"});
  EXPECT_EQ(Texts(), "gelukkigst");

  struct Case {
    const char* text;
    const char* code2;
    std::uint8_t feature;
    const char* comparative;
  } cases[] = {
      {"dik", "", 0x01, "dikker"},
      {"snel", "", 0x01, "sneller"},
      {"wit", "", 0x01, "witter"},
      {"groot", "", 0x01, "grooter"},
      {"klein", "", 0x01, "kleiner"},
      {"groot", "\x03\x23", 0x01, "groter"},
      {"zwaar", "", 0x11, "zwaarder"},
      {"ab", "", 0x01, "aber"},
      {"onwaarschijnlijkgroots", "", 0x01, "onwaarschijnlijkgrootser"},
      {"zzzzzzzzzzzzzzzzzzzzzzzzzzzab", "", 0x01, "zzzzzzzzzzzzzzzzzzzzzzzzzzzab"},
  };
  for (const Case& c : cases) {
    ShortString<29> text = c.text;
    ShortString<2> code = c.code2;
    MakeComparative(text, code, c.feature);
    EXPECT_EQ(text, c.comparative) << c.text;
  }
  EXPECT_EQ(SuperlativeWord(0x04), "st");
  EXPECT_EQ(SuperlativeWord(0x08), "meest");
  EXPECT_EQ(SuperlativeWord(0x0C), "st");
  EXPECT_EQ(SuperlativeWord(0x01), "");
}

TEST_F(ReadingBuilders, APluralNounKeepsItsGenderAsFourthFeature) {
  Analyze({"dogs"});
  const TTranslationPart& part = CandidateReadings->Parts[1];
  EXPECT_EQ(part.ClassCode, "2");
  EXPECT_EQ(part.OriginalClassCode, "2");
  EXPECT_EQ(part.ParticleNumber, '2');
  EXPECT_EQ(part.NounFeature(), '1');
  EXPECT_EQ(CandidateReadings->Mark, "o");  // an animate noun
  Analyze({"churches"});
  EXPECT_EQ(CandidateReadings->Parts[1].NounFeature(), '3');
}

TEST_F(ReadingBuilders, PastFormsOfAuxiliaryKinds) {
  // "did" marks the auxiliary's head "3", but a verb of the expression "do"
  // takes class "2".
  Analyze({"did"});
  EXPECT_EQ(Codes(), "doe/v/2 ; doe/v/2");
  // "done" is no form of the auxiliary "do", only of the main verb.
  Analyze({"done"});
  EXPECT_EQ(Codes(), "doe/w/2 ; doe/r/e");
  // After a word the -ed form is also read as a verb of a verb group.
  ScopedSentence sentence("he : hij/n/1");
  Analyze({"walked"});
  EXPECT_THAT(Codes(), StartsWith("lop/v/2 ; lop/w/2 ; lop/r/e ;"));
}

TEST_F(ReadingBuilders, TheObjectPlaceOfATransitiveVerb) {
  Analyze({"tidies"});
  EXPECT_EQ(Texts(), "ruim + *");
  EXPECT_EQ(CandidateReadings->Parts[2].GrammarCode, "p");
  EXPECT_EQ(CandidateReadings->Parts[2].ClassCode, "4");
  // The readings of an -ed form other than the finite one go without it.
  Analyze({"tidied"});
  EXPECT_EQ(Texts(), "ruim + * ; ruim");
  Analyze({"tidying"});
  EXPECT_THAT(Texts(), StartsWith("ruim + * ; ruim + * ; ruimend + * ;"));
  // A particle verb of an expression has it too.
  Analyze({"gave", "up"});
  EXPECT_EQ(Codes(), "gev/v/2");
  EXPECT_EQ(Texts(), "gev + *");
}

// A translation of the given entries in MemberArticle, with a head entry for
// its head markers.
void SetTranslation(std::initializer_list<TArticleEntry> entries) {
  MemberArticle = TArticle{};
  int k = 0;
  for (const TArticleEntry& e : entries) MemberArticle.Entries[++k] = e;
  MemberArticle.EntryCount = static_cast<std::uint8_t>(k);
  HeadArticle = TArticle{};
  HeadArticle.EntryCount = 1;
  HeadArticle.Entries[1].Text = "head";
  for (int i = 1; i <= 8; ++i) HeadArticle.Entries[i].ParticleNumber = '0';
}

TArticleEntry Entry(const char* text, char grammar, char particle = 0, const char* features = "\0\0\0\0") {
  TArticleEntry e;
  e.Text = text;
  e.GrammarChar = static_cast<std::uint8_t>(grammar);
  e.ParticleNumber = static_cast<std::uint8_t>(particle);
  for (int i = 1; i <= 4; ++i) e.FeatureChars[i] = static_cast<std::uint8_t>(features[i - 1]);
  return e;
}

class AddReadingTest : public EnglishAnalysisTest {
 protected:
  void SetUp() override {
    EnglishAnalysisTest::SetUp();
    FreeReadingChain(CandidateReadings);
    CandidateReadings = MakeReading(nullptr);
    ReadingsBuilt = 0;
    SourceNumber = 1;
  }
  static std::string ClassCodes(const TReading& r) {
    std::string s;
    for (int k = 1; k <= r.PartsAllocated; ++k) s += r.Parts[k].ClassCode.str();
    return s;
  }
};

TEST_F(AddReadingTest, ClassCodesOfVerbGroupsAndExpressions) {
  struct Case {
    const char* lemma;
    TArticleEntry first;
    TArticleEntry second;
    std::string classes;
  } cases[] = {
      // the "have been" family: "3" when the last verb is a be or passive kind
      {"will be", Entry("zal", 'v', 0, "\0m\0\0"), Entry("zijn", 'v', 0, "\0s\0\0"), "33"},
      {"will be", Entry("zal", 'v', 0, "\0m\0\0"), Entry("hebb", 'v', 0, "\0h\0\0"), "22"},
      // ... with a verb last only
      {"has not been", Entry("is", 'v', 0, "\0s\0\0"), Entry("niet", 'd'), std::string("0") + '\0'},
      {"having", Entry("hebb", 'v', 0, "\0h\0\0"), Entry("iets", 'n', '4'), "04"},
      {"that is", Entry("dat", 'n', '4'), Entry("zijn", 'v', 0, "\0s\0\0"), "41"},
      {"it is", Entry("het", 'n', '4'), Entry("zijn", 'v', 0, "\0s\0\0"), "40"},
      // "do" as typed is the auxiliary do
      {"do", Entry("niet", 'd'), Entry("doe", 'v', 0, "\0a\0\0"), "22"},
      // otherwise: the head marker for verbs, the entry's own byte for others
      {"walk home", Entry("lop", 'v', 0, "\0&\0\0"), Entry("huis", 'n', '4'), "04"},
  };
  for (const Case& c : cases) {
    SetTranslation({c.first, c.second});
    AddReading(2, c.lemma, c.lemma);
    EXPECT_EQ(ClassCodes(*CurrentReading), c.classes) << c.lemma;
    if (std::string_view(c.lemma) == "do") {
      EXPECT_EQ(CurrentReading->Parts[2].AuxiliaryKind(), 'd');
    }
  }
}

TEST_F(AddReadingTest, PartsTakeTheEntryCodes) {
  SetTranslation({Entry("lop", 'v', 0, "\0+\0\xC9"), Entry("hond", 'n', '1', "a\0D\0")});
  MemberArticle.HeaderCodes[2] = 'n';
  MemberArticle.Entries[1].EntryCode1 = "01";
  AddReading(2, "walks dog", "walk dog");
  const TReading& r = *CandidateReadings;
  EXPECT_EQ(r.Source, 1);
  EXPECT_EQ(r.PartsAllocated, 2);
  EXPECT_EQ(r.PartsUsed, 2);
  EXPECT_EQ(r.Form, "walks dog");
  EXPECT_EQ(r.Lemma, "walk dog");
  EXPECT_EQ(r.NounMark, "n");
  EXPECT_EQ(r.Mark, "o");  // the animate noun wins over the header's mark
  const TTranslationPart& verb = r.Parts[1];
  EXPECT_EQ(verb.GrammarCode, "v");
  EXPECT_EQ(verb.TensePairCount, 1);       // a verb of kind "+"
  EXPECT_EQ(verb.ParticipleKind(), '\0');  // fourth feature 128 or more
  EXPECT_EQ(verb.EntryCode1, "01");
  EXPECT_EQ(verb.DictionaryText, "lop");
  EXPECT_TRUE(verb.TensePairs[6].Is(' ', ' '));
  EXPECT_EQ(r.Parts[2].ClassCode, "1");
  // The head's marked expression gives the reading's mark.
  SetTranslation({Entry("kijk", 'v', 0, "\0\0\x34\0")});
  HeadArticle.HeaderCodes[3] = '*';
  AddReading(1, "look", "look up");
  EXPECT_EQ(CurrentReading->Mark, "*");
  // A verb whose third feature is "4" gets the place of its object.
  EXPECT_EQ(CurrentReading->PartsAllocated, 2);
  EXPECT_EQ(CurrentReading->Parts[2].Text, "*");
  EXPECT_EQ(MemberArticle.EntryCount, 2);
}

TEST_F(AddReadingTest, NoMoreThan400ReadingsPerWord) {
  SetTranslation({Entry("lop", 'v')});
  for (int i = 0; i < 405; ++i) AddReading(1, "walk", "walk");
  int count = 0;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) ++count;
  EXPECT_EQ(count, 400);
  EXPECT_EQ(ReadingsBuilt, 400);
}

TEST_F(AddReadingTest, ReadingsCoveringMoreTokensWin) {
  EnglishAnalysis = EnglishAnalysisState{};
  EnglishAnalysis.TokenCount = 3;
  WordAnalysis.FormsDerived[1] = 0;
  FreeReadingChain(CandidateReadings);
  CandidateReadings = BuildReadings("\"look after\" src=2 : zorg/v/0 + voor/p/4");
  EnglishAnalysis.PreviousSource = 2;
  ReadingsBuilt = 7;
  SetTranslation({Entry("kijk", 'v')});
  ExpressionText = "look";
  BuildPlainReadings(1);
  EXPECT_EQ(CandidateReadings->Next, nullptr);
  EXPECT_EQ(CandidateReadings->Parts[1].Text, "zorg");
  BuildPlainReadings(2);
  EXPECT_EQ(CandidateReadings->Next->Parts[1].Text, "kijk");
  ExpressionText = "look after it";
  BuildPlainReadings(3);
  EXPECT_EQ(CandidateReadings->Next, nullptr);
  EXPECT_EQ(CandidateReadings->Source, 3);
  EXPECT_EQ(CandidateReadings->Form, "look after it");
  EXPECT_EQ(ReadingsBuilt, 1);
  EXPECT_EQ(EnglishAnalysis.PreviousSource, 3);
}

}  // namespace
}  // namespace zr::test
