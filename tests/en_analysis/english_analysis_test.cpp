// English word analysis: the candidate base forms of an inflected English
// word, irregular forms looked up as their base, the expression search over
// the following tokens, and the chain built across dictionaries.
#include "core/en_nl/english_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/dictionary_set.h"
#include "core/model/word_table.h"
#include "en_analysis/analysis_harness.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

using EnglishWordAnalysis = EnglishAnalysisTest;

struct FormCase {
  const char* token;
  const char* forms;  // WordForms[1] after the analysis
  int typed;          // TypedForm[1]
  const char* lemma;  // the first reading's lemma; "" when nothing was found
};

TEST_F(EnglishWordAnalysis, CandidateFormsOfInflectedWords) {
  const FormCase cases[] = {
      {"walks", "walk walks", 2, "walk"},
      {"churches", "church churche churches", 3, "church"},
      {"tried", "tri trie tried try", 3, "try"},
      {"stopped", "stop stopp stoppe stopped", 4, "stop"},
      {"lying", "lie ly lying", 3, "lie"},
      {"hoping", "hope hoping", 2, "hope"},
      // A four-letter past of a verb in "-e" after a single vowel; a word
      // whose own letters end in "ed" keeps itself; the pronoun "us" is no
      // form of it.
      {"used", "use used", 2, "use"},
      {"shed", "shed", 1, ""},
      {"happiest", "happi happie happiest happy", 3, "happy"},
      // The dictionary's wolf is not reached: "wolf" is not among the forms.
      {"wolves", "wolfe wolv wolve wolves", 4, ""},
      {"theses", "thes these theses thesis", 3, "thesis"},
      {"matrices", "matrex matric matrice matrices matrix", 4, "matrix"},
      // An irregular form that is also a word of its own keeps only itself.
      {"written", "written", 1, "write"},
      // A possessive, and a word too short for the suffix rules.
      {"dog's", "dog's", 1, ""},
      {"ups", "ups", 1, ""},
  };
  for (const FormCase& c : cases) {
    WordAnalysis = WordAnalysisState{};
    Analyze({c.token});
    EXPECT_EQ(Forms(1), c.forms) << c.token;
    EXPECT_EQ(WordAnalysis.TypedForm[1], c.typed) << c.token;
    EXPECT_EQ(CandidateReadings->Lemma, c.lemma) << c.token;
    if (*c.lemma != '\0') {
      EXPECT_EQ(CandidateReadings->Form, c.token) << c.token;
    }
  }
}

TEST_F(EnglishWordAnalysis, PositionsAfterTheSecondMayBeLeftOut) {
  Analyze({"look", "at", "dogs"});
  EXPECT_EQ(Forms(2), "at");
  // The empty form first: the expression may end before the token.
  EXPECT_EQ(Forms(3), " dog dogs");
  EXPECT_EQ(WordAnalysis.TypedForm[3], 3);
}

TEST_F(EnglishWordAnalysis, IrregularFormsAreLookedUpAsTheirBase) {
  EXPECT_EQ(Analyze({"went"}), "went lemma=go : ga/v/2 f=\\0Sg\\x09 e1=02 e2=\\x02G");
  // A base whose past and participle differ from it is a plain word.
  EXPECT_EQ(Codes(), "ga/v/2");
  Analyze({"go"});
  EXPECT_EQ(Codes(), "ga/v/0");
  // The person and tense of "be" as typed.
  Analyze({"am"});
  EXPECT_EQ(Codes(), "zijn/v/5 ; word/v/5");
  Analyze({"is"});
  EXPECT_EQ(Codes(), "zijn/v/1 ; word/v/1");
  Analyze({"was"});
  EXPECT_EQ(Codes(), "zijn/v/3 ; word/v/3");
}

TEST_F(EnglishWordAnalysis, AFormThatIsItsOwnPastGivesPresentAndPastReadings) {
  // At the start of a sentence the past is read as a participle only.
  Analyze({"put"});
  EXPECT_EQ(Codes(), "zet/v/0 ; zet/w/2 ; zet/r/e");
  ScopedSentence sentence("they : zij/n/2");
  Analyze({"put"});
  EXPECT_EQ(Codes(), "zet/v/0 ; zet/v/2 ; zet/w/2 ; zet/r/e");
  // A participle opening a sentence is no finite verb either.
  ClearSentence();
  Analyze({"written"});
  EXPECT_EQ(Codes(), "schrijv/w/2 ; schrijv/r/e");
}

TEST_F(EnglishWordAnalysis, AnExpressionReplacesTheOneWordReadings) {
  EXPECT_EQ(Analyze({"looked", "after", "the"}),
            "\"looked after\" lemma=\"look after\" src=2 : zorg/v/2 f=\\0Hg# e1=01 + voor/p/4 pn=52 ; "
            "\"looked after\" lemma=\"look after\" src=2 : zorg/r/e f=\\0Hg# e1=01 + voor/p/4 pn=52");
  Analyze({"looks", "at"});
  EXPECT_EQ(Texts(), "kijk + naar");
  EXPECT_EQ(Codes(), "kijk/v/ ");
  EXPECT_EQ(CandidateReadings->Source, 2);
  // No expression matches: the word's own readings.
  Analyze({"look", "around"});
  EXPECT_EQ(Codes(), "kijk/v/0");
  EXPECT_EQ(CandidateReadings->Source, 1);
}

TEST_F(EnglishWordAnalysis, AnExpressionThatCannotTakeTheEndingGivesWayToTheNext) {
  // The first "care for" is a noun, which "cared" does not fit.
  Analyze({"cared", "for"});
  EXPECT_EQ(Codes(), "zorg/v/2 ; zorg/r/e");
  EXPECT_EQ(Texts(), "zorg + voor ; zorg + voor");
  // An exact match as typed ends the search at the first.
  Analyze({"care", "for"});
  EXPECT_EQ(Codes(), "zorg/n/3");
  EXPECT_EQ(CandidateReadings->Source, 2);
}

TEST_F(EnglishWordAnalysis, MarkedExpressionsAreReadWhateverFollows) {
  // Right after the head, a marked expression covers both tokens ...
  Analyze({"is", "able"});
  EXPECT_EQ(Texts(), "kunn");
  EXPECT_EQ(CandidateReadings->Source, 2);
  EXPECT_EQ(CandidateReadings->Mark, " ");
  // ... but "have been" stays two words, and the expression reading keeps
  // its mark for the pass that joins words standing apart.
  Analyze({"have", "been"});
  EXPECT_EQ(Texts(), "hebb ; ben + geweest");
  EXPECT_EQ(CandidateReadings->Next->Mark, "*");
  EXPECT_EQ(CandidateReadings->Next->Source, 1);
  // "be" reads every expression: those that do not match give one-token
  // readings.
  Analyze({"be", "quick"});
  EXPECT_EQ(Texts(), "zijn ; word ; kunn ; word + geboren");
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) EXPECT_EQ(r->Source, 1);
  EXPECT_EQ(CandidateReadings->Next->Next->Lemma, "be able");
  EXPECT_EQ(CandidateReadings->Next->Next->Next->Mark, "*");
}

TEST_F(EnglishWordAnalysis, FurtherDictionariesAddToTheChain) {
  OpenDictionaries({ZR_EN_DICT "/words_", ZR_DIST "/DIC/gen_"});
  Analyze({"dog"});
  EXPECT_EQ(Texts(), "hond ; hond");
  // Found in the second only: its reading takes the place of the empty one.
  EXPECT_EQ(Analyze({"cat"}), "cat lemma=cat mark=o : kat/n/3 f=a\\0U pn=51");
  // An expression of the second dictionary replaces the one-word readings
  // of the first.
  Analyze({"go", "out"});
  EXPECT_EQ(Texts(), "ga + *");
  EXPECT_EQ(CandidateReadings->Source, 2);
}

TEST_F(EnglishWordAnalysis, UnknownAndOddTokensFindNothing) {
  const std::string longToken(80, 's');
  for (const std::vector<std::string>& tokens :
       std::vector<std::vector<std::string>>{{"zyxwvs"},
                                             {longToken},
                                             {"'s"},
                                             {"s"},
                                             {"look", longToken, longToken, "after", "at", "the", "dogs", "ing"}}) {
    WordAnalysis = WordAnalysisState{};
    Analyze(tokens);
    ASSERT_NE(CandidateReadings, nullptr);
    if (tokens[0] == "look") {
      EXPECT_EQ(Codes(), "kijk/v/0");
    } else {
      EXPECT_EQ(CandidateReadings->Source, 0) << tokens[0];
      EXPECT_EQ(CandidateReadings->Next, nullptr);
    }
  }
  // With no dictionary open the analysis still leaves an empty chain.
  CloseDictionarySet(*Dictionaries);
  Analyze({"walks"});
  ASSERT_NE(CandidateReadings, nullptr);
  EXPECT_EQ(CandidateReadings->Source, 0);
}

}  // namespace
}  // namespace zr::test
