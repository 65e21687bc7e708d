#include "core/en_nl/multiword_readings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

// The texts of every word, words joined by " | ".
std::string AllTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + TextsOf(a);
  return out;
}

void ExpectConsistentChains() {
  for (long a = 1; a <= WordCount; ++a) {
    SCOPED_TRACE(a);
    int n = 0;
    for (TReading* r = Sentence[a].FirstReading; r != nullptr; r = r->Next, ++n) {
      EXPECT_EQ(r->Prev == nullptr, r == Sentence[a].FirstReading);
      if (r->Next != nullptr) {
        EXPECT_EQ(r->Next->Prev, r);
      }
    }
    const bool unknown = n == 1 && Sentence[a].FirstReading->Source == 0;
    EXPECT_EQ(Sentence[a].ReadingCount, unknown ? 0 : n);
  }
}

struct RuleCase {
  const char* literal;
  int word;           // the word the rule is run for
  const char* after;  // AllTexts() after the rule
};

void RunCases(const RuleCase* begin, const RuleCase* end) {
  for (const RuleCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->literal);
    ScopedSentence s(c->literal);
    MultiWordReadingRule(static_cast<std::int16_t>(c->word));
    EXPECT_EQ(AllTexts(), c->after);
    ExpectConsistentChains();
  }
}

// ---- First match: where the further word may stand ------------------------------

TEST(MultiWordReadingRule, StarReadingFindsItsWordAmongTheNextFive) {
  const RuleCase cases[] = {
      // Three words on: the reading stays, alone, and its part 2 moves to
      // the further word's slot, which keeps one reading.
      {"i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d | the : de/t | book : boek/n/4"
       " | back : terug/d ; rug/n/1 | . : ./!!",
       2, "ik | neem + \"\" | de | boek | terug | ."},
      // Directly after it.
      {"i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d | back : rug/n | . : ./!!", 2,
       "ik | neem + \"\" | terug | ."},
      // Four words between: the fifth word tried is the further word.
      {"i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d | a : a/n | b : b/n | c : c/n | d : d/n"
       " | back : rug/n | . : ./!!",
       2, "ik | neem + \"\" | a | b | c | d | terug | ."},
      // Five words between: not found, and the reading goes.
      {"i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d | a : a/n | b : b/n | c : c/n | d : d/n"
       " | e : e/n | back : rug/n | . : ./!!",
       2, "ik | neem | a | b | c | d | e | rug | ."},
      // The sentence's last word is never tried.
      {"i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d | back : rug/n", 2, "ik | neem | rug"},
      // The word of the reading itself is not looked at: only the words after it.
      {"back : rug/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d | . : ./!!", 2, "rug | neem | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST(MultiWordReadingRule, BeEntriesHoldTogetherBeforeAVerb) {
  const RuleCase cases[] = {
      // "be sure" two words on: fine when no verb follows "is" ...
      {"it : het/n | is lemma=be : is/v ; \"is sure\" lemma=\"be sure\" mark=* : ben/v + zeker/a"
       " | really : echt/d | sure : zeker/a | . : ./!!",
       2, "het | ben + \"\" | echt | zeker | ."},
      // ... refused when word i + 1 has a verb part (and there is no
      // second match for an entry of two words).
      {"it : het/n | is lemma=be : is/v ; \"is sure\" lemma=\"be sure\" mark=* : ben/v + zeker/a"
       " | going : gaand/a ; ga/v | sure : zeker/a | . : ./!!",
       2, "het | is | gaand ; ga | zeker | ."},
      // Directly after "is" the verb does not matter.
      {"it : het/n | is lemma=be : is/v ; \"is going\" lemma=\"be going\" mark=* : gaat/v + */\\0"
       " | going : gaand/a ; ga/v | . : ./!!",
       2, "het | gaat + \"\" | * | ."},
      // "be to", "be in", "be the", "be a" only hold together.
      {"it : het/n | is lemma=be : is/v ; \"is to\" lemma=\"be to\" mark=* : moet/v | now : nu/d | to : te/1 | go : ga/v"
       " | . : ./!!",
       2, "het | is | nu | te | ga | ."},
      {"it : het/n | is lemma=be : is/v ; \"is to\" lemma=\"be to\" mark=* : moet/v | to : te/1 | go : ga/v | . : ./!!",
       2, "het | moet | * | ga | ."},
      {"it : het/n | is lemma=be : is/v ; \"is in\" lemma=\"be in\" mark=* : zit/v | now : nu/d | in : in/p"
       " | it : het/n | . : ./!!",
       2, "het | is | nu | in | het | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST(MultiWordReadingRule, AmpersandReadingReadsOnlyAcrossModifiers) {
  const RuleCase cases[] = {
      // Adverbs, articles, adjectives, numbers and emptied words between.
      {"it : het/n | looks : kijkt/v ; \"looks up\" mark=& : kijkt/v + op/p | very : zeer/d | old : oud/a"
       " | up : op/p | . : ./!!",
       2, "het | kijkt + \"\" | zeer | oud | op | ."},
      {"it : het/n | looks : kijkt/v ; \"looks up\" mark=& : kijkt/v + op/p | the : de/t | 2 : 2/u | x : */\\0"
       " | up : op/p | . : ./!!",
       2, "het | kijkt + \"\" | de | 2 | * | op | ."},
      // A noun between breaks it, however near.
      {"it : het/n | looks : kijkt/v ; \"looks up\" mark=& : kijkt/v + op/p | words : woorden/n/2 | up : op/p"
       " | . : ./!!",
       2, "het | kijkt | woorden | op | ."},
      // Any number of modifiers, and the sentence's last word too.
      {"it : het/n | looks : kijkt/v ; \"looks up\" mark=& : kijkt/v + op/p | a : a/d | b : b/d | c : c/d | d : d/d"
       " | e : e/d | f : f/d | up : op/p",
       2, "het | kijkt + \"\" | a | b | c | d | e | f | op"},
      // The walk goes part by part: a word whose second part is a noun stops it.
      {"it : het/n | looks : kijkt/v ; \"looks up\" mark=& : kijkt/v + op/p | x : zeer/d + ding/n | up : op/p"
       " | . : ./!!",
       2, "het | kijkt | zeer + ding | op | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// ---- Which readings are examined -------------------------------------------------

TEST(MultiWordReadingRule, OnlyOneTokenReadingsMarkedStarOrAmpersandAreExamined) {
  const RuleCase cases[] = {
      // A single reading is never deleted, even when its word is missing.
      {"i : ik/n | \"take back\" mark=* : neem/v + terug/d | it : het/n | . : ./!!", 2, "ik | neem + terug | het | ."},
      // Source 2 (the words already covered), another mark, or a form
      // without a blank: left alone although the further word is missing.
      {"i : ik/n | take : neem/v ; \"take back\" src=2 mark=* : neem/v + terug/d | it : het/n | . : ./!!", 2,
       "ik | neem ; neem + terug | het | ."},
      {"i : ik/n | take : neem/v ; \"take back\" mark=^ : neem/v + terug/d | it : het/n | . : ./!!", 2,
       "ik | neem ; neem + terug | het | ."},
      {"i : ik/n | take : neem/v ; takeback mark=* : neem/v + terug/d | it : het/n | . : ./!!", 2,
       "ik | neem ; neem + terug | het | ."},
      // Every marked reading is examined in turn: the first that fails goes,
      // the one found keeps the word.
      {"i : ik/n | take : neem/v ; \"take off\" mark=* : trek/v + uit/d ; \"take back\" mark=* : neem/v + terug/d"
       " | it : het/n | back : rug/n | . : ./!!",
       2, "ik | neem + \"\" | het | terug | ."},
      // Readings of the same form stay together; every one gives up its rest.
      {"i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v + terug/d ; \"take back\" mark=* : breng/v + weg/d"
       " ; \"take off\" mark=* : trek/v + uit/d | back : rug/n | . : ./!!",
       2, "ik | neem + \"\" ; breng + \"\" | terug | ."},
      // No readings outside the sentence.
      {"i : ik/n | . : ./!!", 5, "ik | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// ---- What moves to the further word -------------------------------------------------

TEST(MultiWordReadingRule, FurtherWordIsMadeAnew) {
  ScopedSentence s(
      "i : ik/n | take : neem/v ; \"take back\" mark=* : neem/v/0 + terug/d/3 sem=12 | the : de/t"
      " | dec=1 m1=5 back lemma=back nm=n role=o mark=x : rug/n/1 f2=h ; achter/d | . : ./!!");
  const long before = LiveReadingCount();
  MultiWordReadingRule(2);
  // One fresh reading of one part carrying part 2's text, codes and
  // semantic number; form, lemma and marks of the old reading are gone.
  EXPECT_EQ(DescribeWord(4), "dec=1 m1=5 \"\" found=0 : terug g=d og=\"\" c=3 oc=\"\" dt=\"\" sem=12");
  const TReading& r = *Sentence[4].FirstReading;
  EXPECT_EQ(r.Source, 1);
  EXPECT_EQ(r.PartsUsed, 1);
  EXPECT_EQ(r.PartsAllocated, 1);
  EXPECT_EQ(Sentence[4].ReadingCount, 1);
  // Word i: the other reading went, and part 2 is emptied of text and codes.
  EXPECT_EQ(DescribeWord(2), "\"take back\" mark=* : neem/v/0 + \"\" g=\"\" og=d c=\"\" oc=3 dt=terug sem=12");
  EXPECT_EQ(LiveReadingCount(), before - 2);
}

TEST(MultiWordReadingRule, OnePartReadingLeavesTheFurtherWordEmpty) {
  ScopedSentence s(
      "he : hij/n | gives : geeft/v ; \"gives up\" mark=* : geeft_op/v | it : het/n | up : op/p ; boven/d | . : ./!!");
  MultiWordReadingRule(2);
  EXPECT_EQ(DescribeWord(4), "\"\" found=0 : */\\0 dt=\"\"");
  EXPECT_EQ(TextsOf(2), "geeft_op");
}

TEST(MultiWordReadingRule, VerbWithParticleKeepsTheParticlePlace) {
  // A verb of three parts whose third is its particle (p, class 4): the
  // particle place moves to part 2 in every such reading.
  ScopedSentence s(
      "he : hij/n | brings : brengt/v ; \"brings back\" mark=* : brengt/v + terug/d + */p/4 ;"
      " \"brings back\" mark=* : haalt/v + terug/d + */p/4 | it : het/n | back : rug/n | . : ./!!");
  MultiWordReadingRule(2);
  EXPECT_EQ(DescribeWord(2),
            "\"brings back\" mark=* : brengt/v + \"\" g=p og=d c=4 oc=\"\" dt=terug + \"\" g=\"\" og=p c=\"\" oc=4"
            " dt=* ; \"brings back\" mark=* : haalt/v + \"\" g=p og=d c=4 oc=\"\" dt=terug + \"\" g=\"\" og=p c=\"\""
            " oc=4 dt=*");
  EXPECT_EQ(TextsOf(4), "terug");
}

TEST(MultiWordReadingRule, PluralFurtherWordMakesTheMovedNounPlural) {
  // "take the children back"-like entries whose part 2 is a noun: a plural
  // further word (class "2") makes it plural, and when it is the same noun
  // its semantic number comes along.
  {
    ScopedSentence s(
        "i : ik/n | keep : houd/v ; \"keep children\" mark=* : houd/v + kind/n/1 sem=3 | my : mijn/a"
        " | children : kind/n/2 sem=7 | . : ./!!");
    MultiWordReadingRule(2);
    EXPECT_EQ(DescribeWord(4), "\"\" found=0 : kind g=n og=\"\" c=2 oc=\"\" dt=\"\" sem=7");
  }
  // Another noun: plural, with the entry's own semantic number.
  {
    ScopedSentence s(
        "i : ik/n | keep : houd/v ; \"keep children\" mark=* : houd/v + kind/n/1 sem=3 | my : mijn/a"
        " | children : kinderen/n/2 sem=7 | . : ./!!");
    MultiWordReadingRule(2);
    EXPECT_EQ(DescribeWord(4), "\"\" found=0 : kind g=n og=\"\" c=2 oc=\"\" dt=\"\" sem=3");
  }
  // A singular further word leaves the number alone.
  {
    ScopedSentence s(
        "i : ik/n | keep : houd/v ; \"keep child\" mark=* : houd/v + kind/n/1 sem=3 | my : mijn/a"
        " | child : kind/n/1 sem=7 | . : ./!!");
    MultiWordReadingRule(2);
    EXPECT_EQ(DescribeWord(4), "\"\" found=0 : kind g=n og=\"\" c=1 oc=\"\" dt=\"\" sem=3");
  }
}

// ---- "is not" + an entry -----------------------------------------------------------

TEST(MultiWordReadingRule, NotAfterFiniteBeMovesIntoTheTranslation) {
  const RuleCase cases[] = {
      {"he : hij/n | is lemma=be : is/v ; \"is able\" lemma=\"be able\" mark=* : kan/v | not : niet/d | able : bekwaam/a"
       " | . : ./!!",
       2, "hij | \"niet kan\" | * | * | ."},
      {"he : hij/n | dec=1 is lemma=be : Is/v ; \"is able\" lemma=\"be able\" mark=* : Kan/v | not : niet/d"
       " | able : bekwaam/a | . : ./!!",
       2, "hij | \"Niet kan\" | * | * | ."},
      {"he : hij/n | dec=2 is lemma=be : IS/v ; \"is able\" lemma=\"be able\" mark=* : KAN/v | not : niet/d"
       " | able : bekwaam/a | . : ./!!",
       2, "hij | \"NIET KAN\" | * | * | ."},
      {"he : hij/n | dec=4 is lemma=be : 'Is/v ; \"is able\" lemma=\"be able\" mark=* : 'Kan/v | not : niet/d"
       " | able : bekwaam/a | . : ./!!",
       2, "hij | \"'Niet kan\" | * | * | ."},
      // "were" + "not", every part of "not" emptied.
      {"we : wij/n | were lemma=be : waren/v ; \"were able\" lemma=\"be able\" mark=* : konden/v"
       " | not : niet/d + x/\\0 | able : bekwaam/a | . : ./!!",
       2, "wij | \"niet konden\" | * + * | * | ."},
      // An entry of "be not" carries the negation itself.
      {"he : hij/n | is lemma=be : is/v ; \"is able\" lemma=\"be not\" mark=* : kan_niet/v | not : niet/d"
       " | able : bekwaam/a | . : ./!!",
       2, "hij | kan_niet | * | * | ."},
      // Not a finite form of "be": "not" stays.
      {"he : hij/n | seems : lijkt/v ; \"seems able\" mark=* : lijkt/v | not : niet/d | able : bekwaam/a | . : ./!!", 2,
       "hij | lijkt | niet | * | ."},
      // A bare noun in the translation takes the negation as "geen"; the
      // verb keeps its stem for its inflection.
      {"she : zij/n | is lemma=be : is/v ; \"is hungry\" lemma=\"be hungry\" mark=* : hebb/v + honger/n/1"
       " | not : niet/d + x/\\0 | hungry : hongerig/a | . : ./!!",
       2, "zij | hebb + \"\" | geen + * | honger | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST(PrefixNegation, CaseAndQuoteOfTheWord) {
  struct Case {
    int decoration;
    const char* text;
    const char* after;
  } const cases[] = {
      {0, "kan", "niet kan"},
      {1, "Kan", "Niet kan"},
      {2, "KAN", "NIET KAN"},
      {3, "'kan", "'niet kan"},
      {4, "'Kan", "'Niet kan"},
      {5, "'KAN", "'NIET KAN"},
      {9, "'kan'", "'niet kan'"},
      {10, "'Kan'", "'Niet kan'"},
      {6, "kan'", "niet kan'"},
      // A text written without its quote loses no letter.
      {3, "kan", "'niet kan"},
      {0, "", "niet "},
      // Cut at the part's 29 characters.
      {0, "abcdefghijklmnopqrstuvwxyz", "niet abcdefghijklmnopqrstuvwx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScopedSentence s;
    test::BuildSentence("he : hij/n | x : a/v ; b/v | . : ./!!");
    Sentence[2].Decoration = static_cast<std::uint8_t>(c.decoration);
    for (TReading* r = Sentence[2].FirstReading; r != nullptr; r = r->Next) r->Parts[1].Text = c.text;
    PrefixNegation(2);
    for (TReading* r = Sentence[2].FirstReading; r != nullptr; r = r->Next) EXPECT_EQ(r->Parts[1].Text, c.after);
  }
}

// ---- Second match: "be" + the rest of the entry further on ---------------------------

TEST(MultiWordReadingRule, BeEntryFoundFurtherOn) {
  const RuleCase cases[] = {
      // "is always able to": the entry's words after "be" stand together
      // after an adverb; they are emptied and the translation stays on "is".
      {"he : hij/n | is lemma=be : is/v ; \"is able to\" lemma=\"be able to\" mark=* : kan/v | always : altijd/d"
       " | able : bekwaam/a | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | kan | altijd | * | * | ga | ."},
      // Directly after "is".
      {"he : hij/n | is lemma=be : is/v ; \"is able to\" lemma=\"be able to\" mark=* : kan/v | able : bekwaam/a"
       " | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | kan | * | * | ga | ."},
      // The words must follow each other.
      {"he : hij/n | is lemma=be : is/v ; \"is able to\" lemma=\"be able to\" mark=* : kan/v | able : bekwaam/a"
       " | now : nu/d | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | is | bekwaam | nu | te | ga | ."},
      // A verb after "is": no search further on.
      {"he : hij/n | is lemma=be : is/v ; \"is able to\" lemma=\"be able to\" mark=* : kan/v | x : gaand/a ; ga/v"
       " | able : bekwaam/a | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | is | gaand ; ga | bekwaam | te | ga | ."},
      // The sentence ends before the entry does.
      {"he : hij/n | is lemma=be : is/v ; \"is able to go\" lemma=\"be able to go\" mark=* : kan/v | able : bekwaam/a"
       " | to : te/1 | . : ./!!",
       2, "hij | is | bekwaam | te | ."},
      // Only for "be" (the first reading's lemma), and not for the idioms.
      {"he : hij/n | seems lemma=seem : lijkt/v ; \"seems able to\" lemma=\"seem able to\" mark=* : kan/v"
       " | always : altijd/d | able : bekwaam/a | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | lijkt | altijd | bekwaam | te | ga | ."},
      {"he : hij/n | is lemma=be : is/v ; \"is in to\" lemma=\"be in\" mark=* : kan/v | always : altijd/d"
       " | in : in/p | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | is | altijd | in | te | ga | ."},
      // "&" readings have no second match.
      {"he : hij/n | is lemma=be : is/v ; \"is able to\" lemma=\"be able to\" mark=& : kan/v | always : altijd/d"
       " | able : bekwaam/a | to : te/1 | go : ga/v | . : ./!!",
       2, "hij | is | altijd | bekwaam | te | ga | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST(MultiWordReadingRule, EmptiedWordsAreNoPhraseWords) {
  // Word 4 was emptied by an earlier entry and has an empty Form; "be
  // sure" has no further word to look for after "be" and does not take it.
  ScopedSentence s(
      "he : hij/n | is lemma=be : is/v ; \"is sure\" lemma=\"be sure\" mark=* : ben/v + zeker/a | really : echt/d"
      " | \"\" : */\\0 | now : nu/d | . : ./!!");
  MultiWordReadingRule(2);
  EXPECT_EQ(AllTexts(), "hij | is | echt | * | nu | .");
}

TEST(FormWordCount, BlanksSeparateWords) {
  ScopedSentence s("take : neem/v | \"be able to\" : kan/v | \"take back\" : neem/v | . : ./!!");
  EXPECT_EQ(FormWordCount(1), 1);
  EXPECT_EQ(FormWordCount(2), 3);
  EXPECT_EQ(FormWordCount(3), 2);
  EXPECT_EQ(FormWordCount(9), 1);
}

}  // namespace
}  // namespace zr
