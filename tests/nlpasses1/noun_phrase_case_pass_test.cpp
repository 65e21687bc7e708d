// The noun-phrase case pass on hand-built sentences: the case digit each
// noun and its modifiers get, and the noun/verb and adjective/noun choices
// it makes on the way.
#include "core/nl_en/noun_phrase_case_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/word_table.h"
#include "tests/nlpasses1/pass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Pairs;
using test::ScopedSentence;
using test::TextsOf;

// One row of a case table: a label for the failure trace, a sentence literal, and the expected
// pair-1 strings. Only the word indexes listed in `expected` are checked; every other word is
// ignored.
struct CaseTest {
  const char* what;
  // The literal follows the notation `SentenceTexts` and `TextsOf` echo back: words are split by "
  // | ", readings by " ; " and parts by " + ", and each word is written as "form :
  // text/grammar/class" with optional key=value fields.
  const char* literal;
  // (word, pair 1 of its part 1) after the pass
  std::vector<std::pair<int, const char*>> expected;
};

// Each row builds its own sentence, runs `NounPhraseCasePass` alone and compares `Pairs(w, 1)`.
// That is pair 1 of part 1 of the first reading, written as two characters with a blank shown as
// "_". So "__" means the pass left that pair untouched.
void ExpectCases(std::initializer_list<CaseTest> cases) {
  for (const CaseTest& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.literal);
    ScopedSentence s(c.literal, 1);
    // `ScopedSentence s` is declared inside the loop body, so it is destroyed at the end of each
    // row, and the pass always works on the row's own words.
    NounPhraseCasePass();
    for (const auto& [w, pair] : c.expected) EXPECT_EQ(Pairs(w, 1), pair) << "word " << w;
  }
}

// Worked numbers from these rows: in "de man ziet de vrouw" the articles stay "__", "man" gets
// "11" and "vrouw" gets "13", while the verb keeps its own tp=31. After "met" with class 4, both
// "oude" and "man" get "41". Under a class-3 preposition, "ons" (class 6) gives the adjective "32"
// and "mij" (class 5) gives "31". After "en", "ik" gets case 1 ("15") rather than the
// preposition's 3.
TEST(NounPhraseCasePass, CaseDigitsOfNounsAndTheirModifiers) {
  ExpectCases({
      {"subject case by default, for every phrase",
       R"(de : the/t | man : man/n/1 | ziet : sees/v tp=31 | de : the/t | vrouw : woman/n/3 | . : ./!!)",
       {{1, "__"}, {2, "11"}, {3, "31"}, {5, "13"}}},
      {"the case of the preposition, on the adjective too",
       R"(met : with/p/4 | de : the/t | oude : old/a | man : man/n/1 | . : ./!!)",
       {{2, "__"}, {3, "41"}, {4, "41"}}},
      {"a preposition whose class is no digit ends the phrase with case 1",
       R"(met : with/p/x | de : the/t | man : man/n/1 | . : ./!!)",
       {{3, "11"}}},
      {"a pronoun class on the modifier becomes a number",
       R"(voor : for/p/3 | de : the/t | arme : poor/a | ons : us/n/6 | . : ./!!)",
       {{3, "32"}, {4, "36"}}},
      {"a pronoun class 5 becomes singular",
       R"(voor : for/p/3 | de : the/t | arme : poor/a | mij : me/n/5 | . : ./!!)",
       {{3, "31"}, {4, "35"}}},
      {"a possessive before the noun", R"(mijn : my/a/\x02 | vader : father/n/1 | . : ./!!)", {{1, "11"}, {2, "11"}}},
      {"a subject pronoun inside a prepositional phrase",
       R"(met : with/p/3 | hem : him/n/1 | en : and/c | ik : I/n/5 | . : ./!!)",
       {{2, "31"}, {4, "15"}}},
  });
}

// In "het huis van de man", "huis" gets "14" and "man" after "van" (e1=0) gets case 2, giving
// "21". After "en", "vrouw" is back to "13", and the comma row expects "13" as well. In a "met"
// phrase "vrouw" gets "33", but when the verb "lachen" follows it gets "13".
TEST(NounPhraseCasePass, GenitiveAndCoordination) {
  ExpectCases({
      {"the genitive case is restored at the conjunction",
       R"(het : the/t | huis : house/n/4 | van : of/p e1=0 | de : the/t | man : man/n/1 | en : and/c | de : the/t | vrouw : woman/n/3 | . : ./!!)",
       {{2, "14"}, {5, "21"}, {8, "13"}}},
      {"a comma with no verb after it continues the genitive phrase",
       R"(het : the/t | huis : house/n/4 | van : of/p e1=0 | de : the/t | man : man/n/1 | , : ,/** | de : the/t | vrouw : woman/n/3 | . : ./!!)",
       {{5, "21"}, {8, "13"}}},
      {"coordinated nouns share the preposition's case",
       R"(met : with/p/3 | de : the/t | man : man/n/1 | en : and/c | de : the/t | vrouw : woman/n/3 | . : ./!!)",
       {{3, "31"}, {6, "33"}}},
      {"a coordinated noun phrase before a verb is a subject",
       R"(met : with/p/3 | de : the/t | man : man/n/1 | en : and/c | de : the/t | vrouw : woman/n/3 | lachen : laugh/v | . : ./!!)",
       {{3, "31"}, {6, "13"}}},
  });
}

// Each row checks both the surviving readings of one word, with `TextsOf` joining them by " ; ",
// and that word's pair 1. After singular "man", the verb reading "works" of "werk" is dropped and
// "work" keeps "14". With "naar" before the noun, or the verb "komt" in between, both readings
// stay.
TEST(NounPhraseCasePass, NounOrVerb) {
  struct Case {
    const char* what;
    const char* literal;
    int word;
    const char* texts;  // TextsOf(word) after the pass
    const char* pair;   // pair 1 of its part 1
  } cases[] = {
      {"a plural verb form after a singular subject",
       R"(de : the/t | man : man/n/1 | werk : work/n/4 ; works/v sem=43 | . : ./!!)", 3, "work", "14"},
      {"naar before the noun: no subject",
       R"(naar : to/p/1 | man : man/n/1 | werk : work/n/4 ; works/v sem=43 | . : ./!!)", 3, "work ; works", "14"},
      {"a singular verb form after a plural subject",
       R"(de : the/t | mannen : men/n/2 | loop : walk/n/1 ; walk/v | . : ./!!)", 3, "walk", "11"},
      {"zijn is no such verb form", R"(de : the/t | mannen : men/n/2 | zijn lemma=zijn : their/n/2 ; are/v | . : ./!!)",
       3, "their ; are", "12"},
      {"a verb before the subject search ends it",
       R"(de : the/t | man : man/n/1 | komt : comes/v | werk : work/n/4 ; works/v sem=43 | . : ./!!)", 4,
       "work ; works", "14"},
      // The word that follows decides; the word is then a verb and keeps
      // its own tense pair.
      {"a lone code 1 after it leaves the verb",
       R"(de : the/t | vrouw : woman/n/3 | loop : walk/n/1 ; walks/v tp=31 | snel : fast/d | x : y/1 | . : ./!!)", 3,
       "walks", "31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.literal);
    ScopedSentence s(c.literal, 1);
    NounPhraseCasePass();
    EXPECT_EQ(TextsOf(c.word), c.texts);
    EXPECT_EQ(Pairs(c.word, 1), c.pair);
  }
}

// "oude" has two readings, old/a and old/a + man/n/1. A following noun "auto" leaves only "old",
// while at the sentence end only "old + man" survives. "lachen" loses funny/a after "rijke" (noun
// or adjective) but keeps both readings after "de man".
TEST(NounPhraseCasePass, AdjectiveOrNoun) {
  struct Case {
    const char* literal;
    int word;
    const char* texts;
  } cases[] = {
      // An adjective that is also adjective + noun fits the next word.
      {R"(de : the/t | oude : old/a ; old/a + man/n/1 | auto : car/n/1 | . : ./!!)", 2, "old"},
      {R"(de : the/t | oude : old/a ; old/a + man/n/1 | . : ./!!)", 2, "old + man"},
      // One noun before a boundary word whose word before it is adjective
      // or noun: the boundary word is no adjective.
      {R"(rijke : rich/n/2 ; rich/a | lachen : laugh/v ; funny/a | . : ./!!)", 2, "laugh"},
      {R"(de : the/t | man : man/n/1 | lachen : laugh/v ; funny/a | . : ./!!)", 3, "laugh ; funny"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    NounPhraseCasePass();
    EXPECT_EQ(TextsOf(c.word), c.texts);
  }
}

// The literal has a single word and no full stop. Pair 1 still reads "__" afterwards, so the pass
// wrote nothing.
TEST(NounPhraseCasePass, ASentenceOfOneWordIsNotExamined) {
  ScopedSentence s(R"(man : man/n/1)", 1);
  NounPhraseCasePass();
  EXPECT_EQ(Pairs(1, 1), "__");
}

// Three identical bank/n/1 readings collapse to 1. Two readings stay apart whenever they differ in
// class (1 vs 4), in text, in tp (32 vs 00), in a mark=^ on the form, or in their number of parts.
TEST(MergeEquivalentReadingsPass, ReadingsThatTranslateAlikeBecomeOne) {
  struct Case {
    const char* literal;
    int readings;
  } cases[] = {
      {R"(bank : bank/n/1 ; bank/n/1 ; bank/n/1 | . : ./!!)", 1},
      {R"(bank : bank/n/1 ; bank/n/4 | . : ./!!)", 2},
      {R"(bank : bank/n/1 ; shore/n/1 | . : ./!!)", 2},
      {R"(werken : work/v tp=32 ; work/v tp=00 | . : ./!!)", 2},
      {R"(werken : work/v tp=32 ; work/v tp=32 | . : ./!!)", 1},
      {R"(op : on/p ; op mark=^ : on/p | . : ./!!)", 2},
      {R"(op : on/p + x/d ; on/p | . : ./!!)", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    MergeEquivalentReadingsPass();
    // `ReadingCountAt(1)` counts every reading of word 1, not just the first, so a merge shows up
    // as a smaller number.
    EXPECT_EQ(ReadingCountAt(1), c.readings);
  }
}

}  // namespace
}  // namespace zr
