// Separated particles of Dutch separable verbs, and the person characters of
// tense pairs held against the class codes of pronouns and determiners.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/dictionary/inflection_tables.h"
#include "core/base/range_error.h"
#include "core/model/reflexives.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;

// Particle slots of the shipped table: 115 "op", 162 "terug"; slot 9 is empty.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitMorphologyTables();
    ASSERT_EQ(ParticleSlotText(115), "op");
    ASSERT_EQ(ParticleSlotText(162), "terug");
    ASSERT_EQ(ParticleSlotText(9), "");
  }
};

struct ParticleCase {
  const char* literal;
  long a;  // the verb's word
  bool expected;
};

// ---- FindParticleForVerb -------------------------------------------------------

TEST_F(ParticleTest, FindParticleForVerbWhereSeparatedParticlesStand) {
  const ParticleCase cases[] = {
      // 1. "op" right before the verb: "... dat hij haar op belt".
      {"op lemma=op : up/p | belt : calls/v pn=115 | . : ./!!", 2, true},
      {"op lemma=open : up/p | belt : calls/v pn=115 | . : ./!!", 2, false},
      // 2. The particle later in the sentence: "hij belt haar op".
      {"hij : he/n | belt : calls/v pn=115 | haar : her/n | op : up/p | . : ./!!", 2, true},
      {"hij : he/n | belt : calls/v pn=162 | haar : her/n | op : up/p | . : ./!!", 2, false},
      {"hij : he/n | belt : calls/v pn=115 | op : up/p", 2, true},
      // ... not when the reading already holds it ("opbellen"), in its form
      // or its lemma.
      {"hij : he/n | opbellen : call/v pn=115 | haar : her/n | op : up/p", 2, false},
      {"hij : he/n | belt lemma=opbel : calls/v pn=115 | haar : her/n | op : up/p", 2, false},
      // Readings of one particle are tried once, but a joined reading does
      // not spare a later one that is not joined its walk.
      {"hij : he/n | belt lemma=opbel : calls/v pn=115 ; belt : rings/v pn=115 | haar : her/n | op : up/p", 2,
       true},
      {"hij : he/n | belt : calls/v pn=115 ; belt : rings/v pn=115 | haar : her/n | weg : away/d", 2, false},
      // ... and only after the verb.
      {"op : up/p | hij : he/n | belt : calls/v pn=115 | . : ./!!", 3, false},
      // 3. Two words before an infinitive after "te" or a modal: "om haar
      // op te bellen", "hij zal haar op moeten bellen".
      {"op : up/p | te lemma=te : to/p | bellen : call/v pn=115", 3, true},
      {"op : up/p | moeten : must/v f2=m | bellen : call/v pn=115", 3, true},
      {"op : up/p | moeten mark=* : a/n ; must/v f2=m | bellen : call/v pn=115", 3, true},
      {"op : up/p | doen : do/v | bellen : call/v pn=115", 3, false},
      // ... or as the first word of a phrase read as one word.
      {"\"op het\" mark=* : x/p | te lemma=te : to/p | bellen : call/v pn=115", 3, true},
      {"\"op het\" mark=& : x/p | te lemma=te : to/p | bellen : call/v pn=115", 3, true},
      {"\"op het\" : x/p | te lemma=te : to/p | bellen : call/v pn=115", 3, false},
      {"\"het op\" mark=* : x/p | te lemma=te : to/p | bellen : call/v pn=115", 3, false},
      // No particle: number 0, 255 or an empty slot.
      {"hij : he/n | belt : calls/v | haar : her/n | op : up/p", 2, false},
      {"hij : he/n | belt : calls/v pn=255 | haar : her/n | op : up/p", 2, false},
      {"hij : he/n | belt : calls/v pn=9 | haar : her/n | \"\" : x/d", 2, false},
      // Only verb, participle and auxiliary parts have one.
      {"hij : he/n | belt : calls/n pn=115 | haar : her/n | op : up/p", 2, false},
      {"hij : he/n | gebeld : called/r pn=115 | haar : her/n | op : up/p", 2, true},
      {"hij : he/n | is : is/w pn=115 | haar : her/n | op : up/p", 2, true},
      {"hij : he/n | belt : x/d + calls/v pn=115 | haar : her/n | op : up/p", 2, true},
      // Any reading of the chain may have it.
      {"hij : he/n | belt : bell/n ; calls/v pn=115 | haar : her/n | op : up/p", 2, true},
  };
  for (const ParticleCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(FindParticleForVerb(static_cast<std::int16_t>(c.a), Sentence[c.a].FirstReading), c.expected);
  }
}

TEST_F(ParticleTest, FindParticleForVerbStartsAtTheGivenReading) {
  ScopedSentence s("hij : he/n | belt : calls/v pn=115 ; bell/n | haar : her/n | op : up/p");
  EXPECT_FALSE(FindParticleForVerb(2, Sentence[2].FirstReading->Next));
  EXPECT_FALSE(FindParticleForVerb(2, nullptr));
  EXPECT_THROW(FindParticleForVerb(0, Sentence[2].FirstReading), RangeError);
  EXPECT_THROW(FindParticleForVerb(101, Sentence[2].FirstReading), RangeError);
}

// ---- HasParticleVerb -----------------------------------------------------------

TEST_F(ParticleTest, HasParticleVerbWhenTheFormLacksTheParticle) {
  const ParticleCase cases[] = {
      {"belt : calls/v pn=115", 1, true},
      {"belt : calls/r pn=115", 1, true},
      {"belt : calls/w pn=115", 1, true},
      {"belt : calls/n pn=115", 1, false},
      // Already joined, also when typed with a capital.
      {"opbellen : call/v pn=115", 1, false},
      {"Opbellen : call/v pn=115", 1, false},
      // No particle.
      {"belt : calls/v", 1, false},
      {"belt : calls/v pn=255", 1, false},
      {"belt : calls/v pn=9", 1, false},
      // Segment j of the form goes with part j: "terug" of part 2 is
      // tested against "belt", of part 1 against "terug".
      {"\"terug belt\" : back/d + calls/v pn=162", 1, true},
      {"\"terug belt\" : calls/v pn=162 + back/d", 1, false},
      // The last segment goes with every later part.
      {"\"belt op\" : a/d + b/d + calls/v pn=115", 1, false},
      {"opbellen : a/d + calls/v pn=115", 1, false},
      {"belt : a/d + calls/v pn=115", 1, true},
      // Any reading of the chain.
      {"belt : bell/n ; calls/v pn=115", 1, true},
      {"opbellen : call/v pn=115 ; belt : calls/v pn=115", 1, true},
  };
  for (const ParticleCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(HasParticleVerb(Sentence[c.a].FirstReading), c.expected);
  }
  EXPECT_FALSE(HasParticleVerb(nullptr));
}

// ---- MatchesPronounPerson ------------------------------------------------------

TEST(MatchesPronounPerson, APronounClassThatIsAPersonOfTheNoun) {
  struct Case {
    const char* literal;  // word 1 the pronoun, word 2 the noun
    long k;               // the noun's part
    long c;               // the pronoun's part
    bool expected;
  };
  const Case cases[] = {
      // The noun's person characters are the tense characters of its used pairs.
      {"zijn : his/p/1 | boek : book/n/4 tp=41,11", 1, 1, true},
      {"zijn : his/p/2 | boek : book/n/4 tp=41,11", 1, 1, false},
      {"zijn : his/p/1 | boek : book/n/4 tp=41,11 tpc=1", 1, 1, false},
      {"zijn : his/p/1 | boek : book/n/4", 1, 1, false},
      // Any reading of the pronoun, any reading of the noun.
      {"zijn : his/p/2 ; their/p/4 | boek : book/n/4 tp=41", 1, 1, true},
      {"zijn : his/p/2 | boek : book/n/4 tp=41 ; books/n/2 tp=21", 1, 1, true},
      // An empty class code is no person.
      {"zijn : his/p | boek : book/n/4 tp=\"  \"", 1, 1, false},
      // The pronoun's first reading is tested at part c whatever its code;
      // another at part c when it is a used "p", else at its first used "p".
      {"zijn : his/d/1 | boek : book/n/4 tp=11", 1, 1, true},
      {"zijn : a/d/2 + his/p/1 | boek : book/n/4 tp=11", 1, 1, false},
      {"zijn : a/d/2 ; x/d/2 + his/p/1 | boek : book/n/4 tp=11", 1, 1, true},
      {"zijn : a/d/2 ; his/p/1 + x/d/2 | boek : book/n/4 tp=11", 1, 2, true},
      {"zijn : a/d/2 ; x/d/1 | boek : book/n/4 tp=11", 1, 1, false},
      {"zijn : a/d/2 ; zijn : x/p/3 + y/p/1 | boek : book/n/4 tp=11", 1, 2, true},
      {"zijn : a/d/2 ; zijn used=1 : x/p/3 + y/p/1 | boek : book/n/4 tp=11", 1, 2, false},
      // The noun's readings likewise, with the code "n".
      {"zijn : his/p/1 | boek : x/d + book/n/4 tp=11", 1, 1, false},
      {"zijn : his/p/1 | boek : x/d ; y/d + book/n/4 tp=11", 1, 1, true},
      {"zijn : his/p/1 | boek : x/d ; book/n/4 tp=11 + y/n tp=22", 2, 1, false},
      {"zijn : his/p/1 | boek : x/d ; book/n/4 tp=22 + y/n tp=11", 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(MatchesPronounPerson(2, static_cast<std::int16_t>(c.k), 1, static_cast<std::int16_t>(c.c)), c.expected);
  }
}

TEST(MatchesPronounPerson, ClassSevenIsTheNeuterOrBeforeANameTheFeminine) {
  struct Case {
    const char* noun;
    const char* pronounAfter;
    bool expected;
  };
  const Case cases[] = {
      {"boek : book/n/4 tp=41", "zijn : its/p c=4 oc=7", true},
      {"boek : book/n/4 tp=31", "zijn : its/p c=4 oc=7", false},
      {"Marie mark=o : Marie/n/3 tp=31", "zijn : its/p c=3 oc=7", true},
      {"Marie mark=o : Marie/n/3 tp=41", "zijn : its/p c=3 oc=7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noun);
    ScopedSentence s(std::string("zijn : its/p/7 | ") + c.noun);
    EXPECT_EQ(MatchesPronounPerson(2, 1, 1, 1), c.expected);
    // The class code changes, matched or not.
    EXPECT_EQ(DescribeWord(1), c.pronounAfter);
  }
  {
    // The answer comes at the first match: later readings keep their "7".
    ScopedSentence s("zijn : his/p/1 ; its/p/7 | boek : book/n/4 tp=11");
    EXPECT_TRUE(MatchesPronounPerson(2, 1, 1, 1));
    EXPECT_EQ(DescribeWord(1), "zijn : his/p/1 ; its/p/7");
  }
}

TEST(MatchesPronounPerson, PositionsOutsideTheTableAreRangeErrors) {
  {
    ScopedSentence s("zijn : his/p/1 | boek : book/n/4 tp=11");
    EXPECT_THROW(MatchesPronounPerson(0, 1, 1, 1), RangeError);
    EXPECT_THROW(MatchesPronounPerson(2, 1, 101, 1), RangeError);
    EXPECT_THROW(MatchesPronounPerson(2, 9, 1, 1), RangeError);
    EXPECT_THROW(MatchesPronounPerson(2, 1, 1, 0), RangeError);
  }
  {
    // A used pair count above 6 reaches past the pairs.
    ScopedSentence s("zijn : his/p/9 | boek : book/n/4 tp=11 tpc=7");
    EXPECT_THROW(MatchesPronounPerson(2, 1, 1, 1), RangeError);
  }
}

// ---- AlignReadingParts ---------------------------------------------------------

TEST(AlignReadingParts, DeletesTheUnmatchedReadingsWhenOneMatches) {
  struct Case {
    const char* pronoun;  // word 2; the noun is word 1, part 1
    std::uint8_t d;       // the pronoun's part
    const char* after;
    int readingsAfter;
  };
  const char* noun = "boek : book/n/4 tp=41,21 ; x/d";
  const Case cases[] = {
      {"zijn : his/p/1 ; their/p/2 ; its/p/4", 1, "zijn : their/p/2 ; its/p/4", 2},
      {"zijn : his/p/1 ; its/p/4 ; her/p/3", 1, "zijn : its/p/4", 1},
      // None matches: all stay.
      {"zijn : his/p/1 ; her/p/3", 1, "zijn : his/p/1 ; her/p/3", 2},
      // All match: all stay.
      {"zijn : their/p/2 ; its/p/4", 1, "zijn : their/p/2 ; its/p/4", 2},
      // A reading without the part has no class code.
      {"zijn : x/d + its/p/4 ; its/p/4", 2, "zijn : x/d + its/p/4", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pronoun);
    ScopedSentence s(std::string(noun) + " | " + c.pronoun);
    AlignReadingParts(1, 1, 2, c.d);
    EXPECT_EQ(DescribeWord(2), c.after);
    EXPECT_EQ(ReadingCountAt(2), c.readingsAfter);
  }
}

TEST(AlignReadingParts, PersonsComeFromEveryReadingOfTheNoun) {
  ScopedSentence s(
      "boek : book/n/4 tp=41 ; books/n/2 tp=21 ; x/d + y/n/1 tp=11 | zijn : his/p/1 ; their/p/2 ; her/p/3");
  AlignReadingParts(1, 1, 2, 1);
  // Part 1 of the noun's third reading is an adverb without pairs.
  EXPECT_EQ(DescribeWord(2), "zijn : their/p/2");
}

TEST(AlignReadingParts, AWordOfManyReadingsIsAlignedWhole) {
  // More readings than one dictionary gives a word: all take part.
  std::string word = "zijn : a/p/1";
  for (int i = 2; i <= 401; ++i) word += i == 401 ? " ; b/p/4" : " ; a/p/1";
  ScopedSentence s("boek : book/n/4 tp=41 | " + word);
  AlignReadingParts(1, 1, 2, 1);
  EXPECT_EQ(DescribeWord(2), "zijn : b/p/4");
  EXPECT_EQ(ReadingCountAt(2), 1);
}

TEST(AlignReadingParts, PositionsOutsideTheTableAreRangeErrors) {
  ScopedSentence s("boek : book/n/4 tp=41 | zijn : his/p/1 ; its/p/4");
  EXPECT_THROW(AlignReadingParts(0, 1, 2, 1), RangeError);
  EXPECT_THROW(AlignReadingParts(1, 1, 101, 1), RangeError);
  EXPECT_THROW(AlignReadingParts(1, 9, 2, 1), RangeError);
  EXPECT_THROW(AlignReadingParts(1, 1, 2, 0), RangeError);
  EXPECT_EQ(ReadingCountAt(2), 2);
}

// ---- SettleAdjectiveNounRun ----------------------------------------------------

TEST(SettleAdjectiveNounRun, KeepsThePairsOfTheDeterminersClasses) {
  struct Case {
    const char* adjective;  // word 2
    const char* noun;       // word 3
    const char* adjectiveAfter;
    const char* nounAfter;
  };
  // The determiner is word 1, part 1: classes "4" and "1".
  const char* determiner = "het : the/p/4 ; the/p/1";
  const Case cases[] = {
      // Pairs of other classes go, the rest move to the front in order.
      {"grote : big/a tp=21,41,31,11", "huis : house/n/4 tp=41,21", "grote : big/a tp=41,11", "huis : house/n/4 tp=41"},
      // A reading left without pairs is deleted ...
      {"grote : big/a tp=41,21 ; large/a tp=21", "huis : house/n/4 tp=21,11", "grote : big/a tp=41",
       "huis : house/n/4 tp=11"},
      // ... but never the word's last one, which keeps no pair.
      {"grote : big/a tp=21 ; large/a tp=31", "huis : house/n/4 tp=21,31", "grote : large/a", "huis : house/n/4"},
      // A part of one pair on a word of one reading is left alone.
      {"grote : big/a tp=21", "huis : house/n/4 tp=31", "grote : big/a tp=21", "huis : house/n/4 tp=31"},
      // Other codes are left alone, and parts past the used ones.
      {"grote : big/v tp=21,31", "huis used=1 : house/n/4 tp=41,21 + x/n tp=21,31", "grote : big/v tp=21,31",
       "huis used=1 : house/n/4 tp=41 + x/n tp=21,31"},
      // The first reading decides which parts are settled, on every reading.
      {"grote : big/a tp=41 ; large/n tp=21,11 ; x/d tp=31", "huis : house/n/4", "grote : big/a tp=41 ; large/n tp=11",
       "huis : house/n/4"},
      {"grote : a/d + big/a tp=41 ; b/a tp=21 + c/a tp=21,41", "huis : house/n/4",
       "grote : a/d + big/a tp=41 ; b/a tp=21 + c/a tp=41", "huis : house/n/4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.adjective) + " | " + c.noun);
    ScopedSentence s(std::string(determiner) + " | " + c.adjective + " | " + c.noun + " | . : ./!!");
    SettleAdjectiveNounRun(1, 1, 3);
    EXPECT_EQ(DescribeWord(2), c.adjectiveAfter);
    EXPECT_EQ(DescribeWord(3), c.nounAfter);
    EXPECT_EQ(DescribeWord(1), determiner);
  }
}

TEST(SettleAdjectiveNounRun, SettlesOnlyTheWordsAfterTheDeterminerUpToTheNoun) {
  ScopedSentence s("grote : big/a tp=41,21 | het : the/p/4 | grote : big/a tp=41,21 | huis : house/n/4 tp=41,21");
  SettleAdjectiveNounRun(2, 1, 3);
  EXPECT_EQ(DescribeWord(1), "grote : big/a tp=41,21");
  EXPECT_EQ(DescribeWord(3), "grote : big/a tp=41");
  EXPECT_EQ(DescribeWord(4), "huis : house/n/4 tp=41,21");
  // An empty run, and a run reaching past the sentence.
  SettleAdjectiveNounRun(3, 1, 2);
  SettleAdjectiveNounRun(3, 1, 100);
  EXPECT_EQ(DescribeWord(4), "huis : house/n/4");
  EXPECT_THROW(SettleAdjectiveNounRun(0, 1, 3), RangeError);
  EXPECT_THROW(SettleAdjectiveNounRun(2, 9, 3), RangeError);
  EXPECT_THROW(SettleAdjectiveNounRun(2, 1, 101), RangeError);
}

}  // namespace
}  // namespace zr
