#include "core/en_nl/closing_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

std::string AllTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + TextsOf(a);
  return out;
}

struct PassCase {
  const char* literal;
  const char* after;  // AllTexts() after the pass
};

template <typename Pass>
void RunCases(const PassCase* begin, const PassCase* end, Pass pass) {
  for (const PassCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->literal);
    ScopedSentence s(c->literal);
    pass();
    EXPECT_EQ(AllTexts(), c->after);
  }
}

// ---- Particle verbs among noun/verb words ---------------------------------------------

TEST(ClosingPostSelectionRules, NounOrVerbNextToParticleVerbs) {
  const PassCase cases[] = {
      // A noun phrase after it: the verb.
      {"to : te/1 | look : blik/n/1 ; kijk/v/0 + op/p/4 | the : de/t | word : woord/n/4 | . : ./!!",
       "te | kijk + op | de | woord | ."},
      // No noun phrase after it: the noun, and an adjective/noun word before
      // it the adjective.
      {"a : een/t | quick : snel/a ; vaart/n | look : blik/n/1 ; kijk/v/0 + op/p/4 | at : naar/p | it : het/n"
       " | . : ./!!",
       "een | snel | blik | naar | het | ."},
      // After a plain noun rule 1 holds back; before a preposition the word
      // is the verb.
      {"the : de/t | prices : prijzen/n/2 | go : gang/n/1 ; ga/v/0 + op/p/4 | in : in/p | may : mei/n | . : ./!!",
       "de | prijzen | ga + op | in | mei | ."},
      // ... and not before anything else.
      {"the : de/t | prices : prijzen/n/2 | go : gang/n/1 ; ga/v/0 + op/p/4 | fast : snel/d | . : ./!!",
       "de | prijzen | gang ; ga + op | snel | ."},
      // Before a comma, a conjunction, or as the last word but one: nothing.
      {"to : te/1 | look : blik/n/1 ; kijk/v/0 + op/p/4 | , : ,/!! | the : de/t | word : woord/n/4 | . : ./!!",
       "te | blik ; kijk + op | , | de | woord | ."},
      {"to : te/1 | look : blik/n/1 ; kijk/v/0 + op/p/4 | and : en/c | the : de/t | word : woord/n/4 | . : ./!!",
       "te | blik ; kijk + op | en | de | woord | ."},
      {"to : te/1 | look : blik/n/1 ; kijk/v/0 + op/p/4 | . : ./!!", "te | blik ; kijk + op | ."},
      // The particle must have a class code "2" to "7".
      {"to : te/1 | look : blik/n/1 ; kijk/v/0 + op/p/8 | the : de/t | word : woord/n/4 | . : ./!!",
       "te | blik ; kijk + op | de | woord | ."},
  };
  RunCases(std::begin(cases), std::end(cases), ClosingPostSelectionRules);
}

// ---- Particles whose position is open (class "7") ----------------------------------------

TEST(ClosingPostSelectionRules, OpenParticleAfterObjectPronounAndBeforeNoun) {
  ScopedSentence s(
      "i : ik/n | give : geef/v/0 + terug/p/7 ; geef/v/0 + terug/p/7 + x/n | him mark=o : hem/n/1"
      " | the : de/t | book : boek/n/4 | . : ./!!");
  ClosingPostSelectionRules();
  // The particle goes after the pronoun (class "3"), only in the readings
  // whose last part it is, and an empty coded word keeps the place between
  // the two objects.
  EXPECT_EQ(WordCount, 7);
  EXPECT_EQ(DescribeWord(2), "give : geef/v/0 + terug/p c=3 oc=7 ; geef/v/0 + terug/p/7 + x/n");
  EXPECT_EQ(DescribeWord(4), "\"\" nm=\"\" found=0 : * g=11 og=\"\" c=4 oc=\"\" dt=\"\"");
  EXPECT_EQ(AllTexts(), "ik | geef + terug ; geef + terug + x | hem | * | de | boek | .");
}

TEST(ClosingPostSelectionRules, WordsMovedByAnInsertionAreStillVisited) {
  // The insertion moves the word before the last to the position before
  // the last: it is looked at all the same.
  ScopedSentence s(
      "i : ik/n | give : geef/v/0 + terug/p/7 | him mark=o : hem/n/1 | the : de/t | book : boek/n/4"
      " | read : lees/v/0 + voor/p/7 | . : ./!!");
  ClosingPostSelectionRules();
  ASSERT_EQ(WordCount, 8);
  EXPECT_EQ(FormAt(7), "read");
  EXPECT_EQ(Sentence[7].FirstReading->Parts[2].ClassCode, "4");
}

TEST(ClosingPostSelectionRules, OpenParticleClassByWhatFollows) {
  const struct {
    const char* literal;
    const char* particle;  // the class code of the particle afterwards
    int words;             // WordCount afterwards
  } cases[] = {
      // A pronoun and then nothing of a noun: "3", no insertion.
      {"i : ik/n | give : geef/v/0 + terug/p/7 | him mark=o : hem/n/1 | . : ./!!", "3", 4},
      // A pronoun and then another pronoun marked "o": no insertion.
      {"i : ik/n | give : geef/v/0 + terug/p/7 | him mark=o : hem/n/1 | it mark=o : het/n/4 | . : ./!!", "3", 5},
      // A noun object (not marked "o"), across article and adjective: "4".
      {"i : ik/n | give : geef/v/0 + terug/p/7 | the : de/t | old : oud/a | book : boek/n/4 | . : ./!!", "4", 6},
      // A pronoun that is a subject ("s"): "4".
      {"i : ik/n | give : geef/v/0 + terug/p/7 | he mark=o role=s : hij/n/1 | . : ./!!", "4", 4},
      // No noun at all, or the walk reaching the edge: "4".
      {"i : ik/n | give : geef/v/0 + terug/p/7 | to : aan/p | . : ./!!", "4", 4},
      {"i : ik/n | give : geef/v/0 + terug/p/7 | now : nu/d", "4", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    ClosingPostSelectionRules();
    EXPECT_EQ(Sentence[2].FirstReading->Parts[2].ClassCode, c.particle);
    EXPECT_EQ(WordCount, c.words);
  }
}

TEST(ClosingPostSelectionRules, ParticipleBeforeNounLosesItsParticleCode) {
  ScopedSentence s(
      "the : de/t | given : gegeven/r + terug/p/7 ; gegeven/r + terug/p/4 + x/n | book : boek/n/4 | . : ./!!");
  ClosingPostSelectionRules();
  EXPECT_EQ(DescribeWord(2), "given : gegeven/r + terug/\\0 c=4 oc=7 ; gegeven/r + terug/\\0/4 + x/n");
}

TEST(ClosingPostSelectionRules, CodedWordRefusedInAFullSentence) {
  ScopedSentence s("i : ik/n | give : geef/v/0 + terug/p/7 | him mark=o : hem/n/1 | the : de/t | book : boek/n/4");
  while (WordCount < kMaxWords) test::AppendWords("x : x/d");
  ClosingPostSelectionRules();
  // The particle is placed all the same.
  EXPECT_EQ(WordCount, kMaxWords);
  EXPECT_EQ(Sentence[2].FirstReading->Parts[2].ClassCode, "3");
  EXPECT_EQ(TextsOf(4), "de");
}

// ---- "that" -----------------------------------------------------------------------

TEST(ClosingPostSelectionRules, ThatByAgreement) {
  const PassCase cases[] = {
      // Before a noun that ends the sentence: the determiner.
      {"i : ik/n | like : houd/v | that : dat/a ; die/r ; dat/6 | book : boek/n | . : ./!!",
       "ik | houd | dat | boek | ."},
      // After a preposition: not the conjunction.
      {"in : in/p | that : dat/a ; die/r ; dat/6 | case : geval/n | it : het/n | works : werkt/v | . : ./!!",
       "in | dat ; die | geval | het | werkt | ."},
      // Noun + "that" + a plain verb: the relative pronoun.
      {"the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6 | sings : zingt/v/0 | well : goed/d | . : ./!!",
       "de | man | die | zingt | goed | ."},
      // ... adverbs between are passed; a modal is no plain verb.
      {"the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6 | often : vaak/d | sings : zingt/v/0 | . : ./!!",
       "de | man | die | vaak | zingt | ."},
      {"i : ik/n | know : weet/v | the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6 | can : kan/v f2=m"
       " | . : ./!!",
       "ik | weet | de | man | dat ; die ; dat | kan | ."},
      // No verb before the noun: not the conjunction, even when nothing else
      // decides.
      {"the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6 | old : oud/a | . : ./!!",
       "de | man | dat ; die | oud | ."},
      // Two noun/verb words: the one agreeing in number with the noun after
      // it is the verb.
      {"i : ik/n | know : weet/v | the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6"
       " | works : werken/n/2 ; werkt/v/0 | plans : plannen/n/2 ; plant/v/0 | . : ./!!",
       "ik | weet | de | man | die | werkt | plannen | ."},
      {"i : ik/n | know : weet/v | the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6"
       " | work : arbeid/n/4 ; werk/v/0 | pay : loon/n/4 ; betaal/v/0 | . : ./!!",
       "ik | weet | de | man | die | werk | loon | ."},
      // Otherwise "that" is the conjunction, the first word the noun.
      {"i : ik/n | know : weet/v | the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6"
       " | work : arbeid/n/4 ; werk/v/0 | plans : plannen/n/2 ; plant/v/0 | . : ./!!",
       "ik | weet | de | man | dat | arbeid | plant | ."},
      // One noun/verb word agreeing with the noun before "that", no verb
      // after it: relative pronoun and verb.
      {"the : de/t | men : mannen/n/2 | that : dat/a ; die/r ; dat/6 | work : arbeid/n/4 ; werk/v/0 | hard : hard/d"
       " | . : ./!!",
       "de | mannen | die | werk | hard | ."},
      {"the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6 | works : werken/n/2 ; werkt/v/0 | hard : hard/d"
       " | . : ./!!",
       "de | man | die | werkt | hard | ."},
      // ... not agreeing, or with a verb after it: undecided.
      {"the : de/t | man : man/n/1 | that : dat/a ; die/r ; dat/6 | work : arbeid/n/4 ; werk/v/0 | hard : hard/d"
       " | . : ./!!",
       "de | man | dat ; die | arbeid ; werk | hard | ."},
      {"the : de/t | men : mannen/n/2 | that : dat/a ; die/r ; dat/6 | work : arbeid/n/4 ; werk/v/0 | is : is/v"
       " | . : ./!!",
       "de | mannen | dat ; die | arbeid ; werk | is | ."},
      // "that" of two parts after a word of one: the part tested is missing.
      {"in : in/p | that : dat/a + x/\\0 ; die/r ; dat/6 | case : geval/n | it : het/n | works : werkt/v | . : ./!!",
       "in | dat + x ; die ; dat | geval | het | werkt | ."},
      // The first word is never looked at as "that".
      {"that : dat/a ; die/r ; dat/6 | man : man/n | sings : zingt/v | . : ./!!", "dat ; die ; dat | man | zingt | ."},
  };
  RunCases(std::begin(cases), std::end(cases), ClosingPostSelectionRules);
}

// ---- SinceThisRule -------------------------------------------------------------------

TEST(SinceThisRule, SinceBeforeAClauseAndThisBeforeANoun) {
  const PassCase cases[] = {
      {"since : sinds/p ; sinds/2 ; sindsdien/d | the : de/t | war : oorlog/n | began : begon/v | , : ,/!!"
       " | we : wij/n | live : leven/v | . : ./!!",
       "sinds | de | oorlog | begon | , | wij | leven | ."},
      {"since : sinds/p ; sinds/2 | the : de/t | war : oorlog/n | only : pas/d | began : begon/v | . : ./!!",
       "sinds | de | oorlog | pas | begon | ."},
      // No verb after the noun phrase (or only the sentence's last word).
      {"since : sinds/p ; sinds/2 | the : de/t | war : oorlog/n | we : wij/n | live : leven/v | . : ./!!",
       "sinds ; sinds | de | oorlog | wij | leven | ."},
      {"since : sinds/p ; sinds/2 | the : de/t | war : oorlog/n | began : begon/v",
       "sinds ; sinds | de | oorlog | begon"},
      // "this" + adjective + neuter noun: "dit"; another noun: "deze".
      {"i : ik/n | like : houd/v | this : deze/a ; dit/n | old : oud/a | house : huis/n/4 | . : ./!!",
       "ik | houd | dit | oud | huis | ."},
      {"i : ik/n | like : houd/v | this : deze/a ; dit/n | very : zeer/d | old : oud/a | car : auto/n/1 | . : ./!!",
       "ik | houd | deze | zeer | oud | auto | ."},
      // The word's capital is kept.
      {"dec=1 this : Deze/a ; Dit/n | house : huis/n/4 | burns : brandt/v | . : ./!!", "Dit | huis | brandt | ."},
      // Not before a noun, not an adjective reading first, or too near the end.
      {"i : ik/n | like : houd/v | this : deze/a ; dit/n | very : zeer/d | much : veel/d | . : ./!!",
       "ik | houd | deze ; dit | zeer | veel | ."},
      {"i : ik/n | like : houd/v | this : dit/n ; deze/a | house : huis/n/4 | . : ./!!",
       "ik | houd | dit ; deze | huis | ."},
      {"i : ik/n | like : houd/v | this : deze/a ; dit/n | house : huis/n/4", "ik | houd | deze ; dit | huis"},
  };
  RunCases(std::begin(cases), std::end(cases), SinceThisRule);
}

// ---- InsertCodedWord -----------------------------------------------------------------------

TEST(InsertCodedWord, MovesTheWordsAfterIt) {
  ScopedSentence s("a : a/n | dec=1 m1=5 b : b/n ; b2/v | c : c/n");
  std::int16_t refused = 7;
  InsertCodedWord(2, '4', refused);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(WordCount, 4);
  EXPECT_EQ(DescribeWord(2), "\"\" nm=\"\" found=0 : * g=11 og=\"\" c=4 oc=\"\" dt=\"\"");
  EXPECT_EQ(DescribeWord(3), "dec=1 m1=5 b : b/n ; b2/v");
  EXPECT_EQ(DescribeWord(4), "c : c/n");

  InsertCodedWord(5, '3', refused);  // at the end
  EXPECT_EQ(WordCount, 5);
  EXPECT_EQ(Sentence[5].FirstReading->Parts[1].ClassCode, "3");
}

TEST(InsertCodedWord, FullTableAndBadPositions) {
  ScopedSentence s("a : a/n");
  EXPECT_THROW(
      {
        std::int16_t refused = 0;
        InsertCodedWord(3, '4', refused);
      },
      RangeError);
  EXPECT_THROW(
      {
        std::int16_t refused = 0;
        InsertCodedWord(0, '4', refused);
      },
      RangeError);
  while (WordCount < kMaxWords) test::AppendWords("x : x/d");
  std::int16_t refused = 0;
  InsertCodedWord(2, '4', refused);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(WordCount, kMaxWords);
  EXPECT_EQ(TextsOf(2), "x");
}

// ---- Tests and filters on verb classes ----------------------------------------------------------

TEST(VerbClassTests, HasParticleVerbReading) {
  const struct {
    const char* literal;
    bool expected;
  } cases[] = {
      {"w : kijk/v + op/p/2", true},          {"w : kijk/v + op/p/7", true},
      {"w : blik/n ; kijk/v + op/p/4", true}, {"w : kijk/v + op/p/1", false},
      {"w : kijk/v + op/p/8", false},         {"w : kijk/v + op/p", false},
      {"w : kijk/v + op/p/4 + x/n", false},   {"w : kijk/w + op/p/4", false},
      {"w : kijk/v + op/d/4", false},         {"w : kijk/v", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(HasParticleVerbReading(1), c.expected);
  }
  ScopedSentence s("w : kijk/v + op/p/4");
  EXPECT_FALSE(HasParticleVerbReading(2));
}

TEST(VerbClassTests, HasMixedVerbClasses) {
  const struct {
    const char* literal;
    bool expected;
  } cases[] = {
      {"w : a/v/0 ; b/v/2", true},  {"w : a/v/3 ; b/v/4", true},  {"w : a/v/2 ; b/v/0 ; c/v/4", true},
      {"w : a/v/0 ; b/v/3", false}, {"w : a/v/2 ; b/v/4", false}, {"w : a/v/0 ; b/v/2 ; c/v/1", false},
      {"w : a/v/0 ; b/n/2", false}, {"w : a/v/0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(HasMixedVerbClasses(1), c.expected);
  }
  ScopedSentence s("w : a/v/0 ; b/v/2");
  EXPECT_FALSE(HasMixedVerbClasses(2));
}

TEST(VerbClassTests, KeepVerbClassReadings) {
  const PassCase cases[] = {
      {"w : a/v/0 ; b/v/2 ; c/v/3 ; d/v/4", "b ; d"},
      {"w : a/v/4 ; b/n/1", "a"},
      // The last reading stays.
      {"w : a/v/0 ; b/v/3", "b"},
      {"w : a/v/0", "a"},
  };
  RunCases(std::begin(cases), std::end(cases), [] { KeepVerbClassReadings(1); });
  ScopedSentence s("w : a/v/0");
  KeepVerbClassReadings(2);  // outside the sentence: nothing
  EXPECT_EQ(TextsOf(1), "a");
}

}  // namespace
}  // namespace zr
