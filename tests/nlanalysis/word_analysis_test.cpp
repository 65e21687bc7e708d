// The Dutch word analysis over the fixture dictionary: inflected forms,
// participles, separable particles, compounds and the calling protocol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/run/tokenizer.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_word_analysis.h"
#include "nlanalysis/analysis_harness.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

class WordAnalysisTest : public DutchAnalysisTest {};

struct WordCase {
  std::vector<std::string> tokens;
  const char* texts;  // the readings' part texts; "-" a word without analysis
};

TEST_F(WordAnalysisTest, InflectedForms) {
  const WordCase cases[] = {
      {{"hond"}, "dog"},
      {{"honden"}, "dogs"},
      {{"deuren"}, "doors"},
      {{"werk"}, "work"},
      {{"werkt"}, "work"},
      {{"werken"}, "work"},
      {{"mooi"}, "beautiful"},
      {{"mooie"}, "beautiful"},
      {{"mooier"}, "more beautiful"},
      // a noun takes no verb ending; a word no key begins is unknown
      {{"hondt"}, "-"},
      {{"zomaar"}, "-"},
      // the forms of "zijn" are looked up as "zijn"
      {{"is"}, "be"},
      {{"waren"}, "be"},
      // "-ueerde" is looked up as "-uerde": the stem "evaluer" of "evalueren"
      {{"evalueerde"}, "evaluate"},
      // derivational suffixes
      {{"drinkbaar"}, "drinkable"},
      {{"snelheid"}, "quickness"},
      // "-loos"/"-loze" on a noun is English "-less"; a verb stem takes neither
      {{"hondloos"}, "dogless"},
      {{"deurloze"}, "doorless"},
      {{"drinkloos"}, "-"},
  };
  for (const WordCase& c : cases) {
    Analyze(c.tokens);
    EXPECT_EQ(Texts(), c.texts) << c.tokens[0];
  }
}

TEST_F(WordAnalysisTest, ReadingShowsTheWordAsTyped) {
  Analyze({"is"});
  // Form as typed, lemma the dictionary's stem.
  EXPECT_EQ(CandidateReadings->Form, "is");
  EXPECT_EQ(CandidateReadings->Lemma, "zijn");
  EXPECT_EQ(CandidateReadings->Source, 1);
  Analyze({"honden"});
  EXPECT_EQ(CandidateReadings->Parts[1].SemanticNumber, 43);
  EXPECT_EQ(CandidateReadings->Parts[1].ClassCode, "2");
}

TEST_F(WordAnalysisTest, EndingTests) {
  struct Case {
    const char* stem;
    const char* ending;
    bool inflection;
    bool doubled;
    bool diminutive;
    std::int16_t endingClass;
    bool vowelStemParticiple = false;
  };
  const Case cases[] = {
      {"hond", "", true, false, false, 0},
      {"hond", "en", true, false, false, 4},
      {"hond", "\xEBn", true, false, false, 4},
      {"werk", "te", true, false, false, 2},
      {"mooi", "sst", true, false, false, 3},
      {"hond", "d", true, false, false, 6},
      {"dik", "ke", false, true, false, 23},
      // a present participle with the doubled consonant of its verb
      {"pas", "send", false, true, false, 62},
      {"pas", "sende", false, true, false, 27},
      {"boom", "mend", false, false, false, 0},
      {"pas", "tend", false, false, false, 0},
      // the vowel before the doubled consonant must be single
      {"boom", "me", false, false, false, 0},
      {"huis", "je", false, false, true, 23},
      {"huis", "jes", false, false, true, 2},
      {"bal", "letje", false, false, true, 23},
      {"bal", "letjes", false, false, true, 2},
      {"boom", "metje", false, false, false, 0},
      {"hond", "xyz", false, false, false, 0},
      // the present participle on an infinitive in vowel + "n": "ziende",
      // "gaande" (single "a": ga + an), "bestaande" (its key "bestaa")
      {"zie", "nde", false, false, false, 27, true},
      {"doe", "nd", false, false, false, 62, true},
      {"ga", "ande", false, false, false, 27, true},
      {"ga", "and", false, false, false, 62, true},
      {"bestaa", "nde", false, false, false, 27, true},
      {"ga", "nde", false, false, false, 0},
      {"hond", "nde", false, false, false, 0},
      {"zie", "ande", false, false, false, 0},
  };
  for (const Case& c : cases) {
    ResetDutchAnalysisState();
    DutchAnalysis.Stem = c.stem;
    DutchAnalysis.StemLength = static_cast<std::int16_t>(std::string_view(c.stem).size());
    DutchAnalysis.Ending = c.ending;
    SCOPED_TRACE(std::string(c.stem) + "+" + c.ending);
    EXPECT_EQ(IsInflectionEnding(), c.inflection);
    EXPECT_EQ(IsDoubledConsonantE(), c.doubled);
    EXPECT_EQ(IsDiminutiveEnding(), c.diminutive);
    EXPECT_EQ(IsVowelStemParticiple(), c.vowelStemParticiple);
    EXPECT_EQ(EndingCodes[1], c.endingClass);
  }
}

TEST_F(WordAnalysisTest, DerivationSuffixClasses) {
  const std::pair<const char*, std::int16_t> cases[] = {
      {"achtig", 1},   {"baar", 2},    {"sbaar", 2}, {"daags", 3}, {"getint", 4}, {"gewijs", 5},
      {"sgewijs", 5},  {"kleurig", 6}, {"kunde", 7}, {"lijk", 8},  {"maal", 9},   {"malig", 10},
      {"zuchtig", 11}, {"heid", 12},   {"sheid", 0}, {"en", 0},    {"", 0},       {"xbaar", 0},
      {"loos", 13},    {"loze", 13},   {"lozen", 0},
  };
  for (const auto& [ending, suffixClass] : cases) EXPECT_EQ(DerivationSuffixClass(ending), suffixClass) << ending;
}

TEST_F(WordAnalysisTest, GePrefixIsStrippedWhenTheWordIsNotFound) {
  Analyze({"gewerkt"});
  EXPECT_EQ(Texts(), "work");
  EXPECT_EQ(CandidateReadings->Parts[1].ParticipleKind(), 'g');
  EXPECT_EQ(CandidateReadings->Form, "gewerkt");
  // A leading e-diaeresis of the rest is read as "e".
  Analyze(
      {"ge\xEB"
       "erd"});
  ASSERT_NE(Sources(), "0");
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    EXPECT_EQ(r->Parts[1].ParticipleKind(), 'g');
  }
}

TEST_F(WordAnalysisTest, SeparableParticles) {
  const WordCase cases[] = {
      // "bel" has a reading without particle, one with "op" and one with
      // "aan": a stripped particle keeps the reading of that particle only
      {{"bellen"}, "phone ; call ; ring"},
      {{"opbellen"}, "call"},
      {{"aanbellen"}, "ring"},
      // "terug" keeps them all; the verb without a particle of its own goes
      // back
      {{"terugbellen"}, "phone back ; call ; ring"},
  };
  for (const WordCase& c : cases) {
    Analyze(c.tokens);
    EXPECT_EQ(Texts(), c.texts) << c.tokens[0];
  }
  Analyze({"opbellen"});
  // The lemma is the whole separable verb.
  EXPECT_EQ(CandidateReadings->Lemma, "opbel");
  EXPECT_EQ(CandidateReadings->Form, "opbellen");
}

TEST_F(WordAnalysisTest, CompoundElementsBecomeWordsOfTheirOwn) {
  struct Case {
    const char* word;
    const char* stored;  // the words stored before the last element
    const char* last;    // the readings of the last element
  };
  const Case cases[] = {
      {"huisdeur", "house", "door"},
      {"huisdeuren", "house", "doors"},
      {"huisdeurhond", "house | door", "dog"},
      // a linking "s" between the elements
      {"stadsbus", "city", "bus"},
      // "bij" is a particle and a noun: the noun begins the compound
      {"bijkorf", "bee", "hive"},
      // a noun that begins with a particle takes a short head all the same
      {"opslagbus", "storage", "bus"},
  };
  for (const Case& c : cases) {
    ClearSentence();
    Analyze({c.word});
    EXPECT_EQ(SentenceTexts(), c.stored) << c.word;
    EXPECT_EQ(Texts(), c.last) << c.word;
    // The last element is the head of the compound: no further dictionary.
    EXPECT_EQ(CandidateReadings->Role, "D") << c.word;
    EXPECT_EQ(ReadingAt(1).Role, "d") << c.word;
  }
}

TEST_F(WordAnalysisTest, CapitalGoesToTheFirstElement) {
  Analyze({"huisdeur"}, 1);
  EXPECT_EQ(SentenceTexts(), "House");
  EXPECT_EQ(DecorationAt(1), 1);
  // The token keeps no capital for the last element.
  EXPECT_EQ(WordAnalysis.TokenDecoration[1], 0);
}

TEST_F(WordAnalysisTest, FailedCompoundsLeaveNothingBehind) {
  const WordCase cases[] = {
      // a particle that is no noun does not begin a compound, and the rest
      // after it is no noun of a particle verb
      {{"aandeur"}, "-"},
      // the rest has no stem
      {{"huisxyz"}, "-"},
      // an element of one character, and a hyphen
      {{"huis-deur"}, "-"},
  };
  for (const WordCase& c : cases) {
    ClearSentence();
    Analyze(c.tokens);
    EXPECT_EQ(Texts(), c.texts) << c.tokens[0];
    EXPECT_EQ(WordCount, 0) << c.tokens[0];
  }
}

TEST_F(WordAnalysisTest, CompoundGivenUpAfterWordsWereStoredRestoresTheCapital) {
  // "huisdeur" is stored as "house", then "xyz" is no element: the stored
  // word goes and the token gets its capital back.
  Analyze({"huisdeurxyz"}, 1);
  EXPECT_EQ(Texts(), "-");
  EXPECT_EQ(WordCount, 0);
  EXPECT_EQ(WordAnalysis.TokenDecoration[1], 1);
}

TEST_F(WordAnalysisTest, CapitalisedWordKeepsReadingsOfAFailedCompoundStep) {
  // "wandeli" (a verb) is no compound element; "wandel" + "ingen" is then
  // read while the compound step is still open. A capitalised word keeps
  // that reading, a word in lower case loses it.
  Analyze({"wandelingen"}, 1);
  EXPECT_EQ(Texts(), "walks");
  Analyze({"wandelingen"}, 0);
  EXPECT_EQ(Texts(), "-");
}

TEST_F(WordAnalysisTest, WordsStoredBeforeTheCallStay) {
  BuildSentence("de src=0 : de | mooie : beautiful/a");
  Analyze({"huisdeur"});
  EXPECT_EQ(SentenceTexts(), "de | beautiful | house");
  EXPECT_EQ(Texts(), "door");
  BuildSentence("de src=0 : de | mooie : beautiful/a");
  Analyze({"huisxyz"});
  EXPECT_EQ(WordCount, 2);
  EXPECT_EQ(Texts(), "-");
}

TEST_F(WordAnalysisTest, CapitalisedWordAfterALowerCaseWordIsNoCompound) {
  // A name in the middle of a sentence is not taken apart.
  BuildSentence("de src=0 : de");
  Analyze({"huisdeur"}, 1);
  EXPECT_EQ(WordCount, 1);
  EXPECT_EQ(Texts(), "-");
}

TEST_F(WordAnalysisTest, FurtherDictionariesAddReadingsCoveringAsManyTokens) {
  CloseDictionarySet(*Dictionaries);
  DictionaryNameList names;
  names[1] = ZR_NL_DICT "/words_";
  names[2] = ZR_NL_DICT "/words_";
  std::int16_t code = 0;
  ASSERT_TRUE(OpenDictionarySet(*Dictionaries, names, 0, 1, code)) << code;
  Analyze({"honden"});
  EXPECT_EQ(Texts(), "dogs ; dogs");
  // A two-token reading of the first dictionary keeps the one-token
  // readings of the second out.
  Analyze({"ten", "minste"});
  EXPECT_EQ(Texts(), "at + least ; at + least");
  EXPECT_EQ(Sources(), "2 2");
  // A compound's last element says "D": the second dictionary is not asked.
  ClearSentence();
  Analyze({"huisdeur"});
  EXPECT_EQ(Texts(), "door");
}

// The group's count decides which tokens are read: a token held back after
// it is no part of the group, also right after a call whose group held it.
TEST_F(WordAnalysisTest, TokensBeyondTheGroupAreNoPartOfIt) {
  TokenGroup group;
  group[1] = "ten";
  group[2] = "minste";
  AnalyzeDutchWord(2, group);
  EXPECT_EQ(Texts(), "at + least");
  AnalyzeDutchWord(1, group);
  EXPECT_EQ(Sources().find('2'), std::string::npos) << Sources();
  EXPECT_TRUE(DutchAnalysis.TypedToken(2).empty());
  EXPECT_TRUE(DutchAnalysis.Token(2).empty());
}

// A translation with more words than the Dutch phrase: its further parts
// have no Dutch entry, so no stem-change code, whatever an earlier lookup
// left in the head article past the phrase's entries.
TEST_F(WordAnalysisTest, PartsPastTheDutchEntriesCarryNoStemChangeCode) {
  HeadArticle.Entries[3].EntryCode2 = "xy";
  Analyze({"rekening", "houdt"});
  ASSERT_EQ(Texts(), "take + into + account");
  const TReading& r = *CandidateReadings;
  ASSERT_EQ(r.PartsAllocated, 3);
  EXPECT_FALSE(r.Parts[2].EntryCode2.Empty());  // "houd" changes its stem
  EXPECT_TRUE(r.Parts[3].EntryCode2.Empty()) << r.Parts[3].EntryCode2.view();
}

TEST_F(WordAnalysisTest, NothingToAnalyse) {
  TokenGroup group;
  group[1] = "hond";
  AnalyzeDutchWord(0, group);
  ASSERT_NE(CandidateReadings, nullptr);
  EXPECT_EQ(Sources(), "0");
  // A dictionary number outside the set finds nothing.
  LookupDictionary = 5;
  FreeReadingChain(CandidateReadings);
  AnalyzeDutchWord(1, group);
  EXPECT_EQ(Sources(), "0");
  LookupDictionary = 1;
  // A word longer than the lookup word is cut, not read past.
  group[1] = std::string(80, 'a');
  AnalyzeDutchWord(1, group);
  EXPECT_EQ(Sources(), "0");
}

}  // namespace
}  // namespace zr::test
