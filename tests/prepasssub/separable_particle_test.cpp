// Joining the separated particle of a Dutch separable verb ("hij belt haar
// op", "om haar op te bellen") and dropping the readings that no longer fit.
// Particle numbers are those of the shipped particle table: 110 "om", 115
// "op", 162 "terug"; slot 9 is empty.
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "core/nl_en/prepass_subrules.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeSentence;
using test::DescribeWord;
using test::ScopedSentence;

class MergeSeparableParticleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitMorphologyTables(); }
};

TEST_F(MergeSeparableParticleTest, TheParticleAtTheClauseEndIsEmptiedIntoTheVerb) {
  ScopedSentence s(R"(hij : he/n/1
      | belt lemma=bell : calls/v pn=115 ; belt lemma=bell : rings/v pn=115 ; bell/n/1 ; belt lemma=bell : bells/v
        ; "x"/a + bell/n ; belt lemma=bell : chimes/v pn=255 ; loud/a ; now/d
      | haar : her/n/3
      | op lemma=op : up/p ; on/p
      | . : ./!!)",
                   1);
  MergeSeparableParticle(2);
  // The single-part adjective, noun and adverb readings go, and so does the
  // verb reading without a particle number; the two-part reading and the
  // verb reading of number 255 stay.
  EXPECT_EQ(DescribeWord(2),
            "belt lemma=bell : calls/v pn=115 ; belt lemma=bell : rings/v pn=115 ; x/a + bell/n ; "
            "belt lemma=bell : chimes/v pn=255");
  EXPECT_EQ(DescribeWord(4), R"("" lemma=op : "" g=" " og=p dt=up)");
  EXPECT_EQ(DescribeWord(3), "haar : her/n/3");
}

struct ClauseEndCase {
  const char* what;
  const char* literal;  // word 2 is the particle verb
  long x;               // the particle's word
  bool merged;
};

TEST_F(MergeSeparableParticleTest, OnlyAParticleThatClosesItsClauseIsTaken) {
  const char* verb = "belt lemma=bell : calls/v pn=115 ; bell/n/1";
  const ClauseEndCase cases[] = {
      {"before a comma",
       "hij : he/n/1 | VERB | haar : her/n/3 | op : up/p | , : ,/** | zei : said/v | hij : he/n/1 | . : ./!!", 4, true},
      {"before another preposition", "hij : he/n/1 | VERB | op : up/p | met : with/p | haar : her/n/3 | . : ./!!", 3,
       true},
      {"before dat", "hij : he/n/1 | VERB | op : up/p | dat : that/2 | hij : he/n/1 | komt : comes/v | . : ./!!", 3,
       true},
      {"as the last word of a sentence without a full stop", "hij : he/n/1 | VERB | haar : her/n/3 | op : up/p", 4,
       true},
      {"past a particle verb that is still missing its particle",
       "hij : he/n/1 | VERB | wil : wants/v pn=162 | op : up/p | . : ./!!", 4, true},
      {"before het te", R"(hij : he/n/1 | VERB | op : up/p | "het te" : "the to"/t | doen : do/v | . : ./!!)", 3,
       false},
      {"before te and a verb", "hij : he/n/1 | VERB | op : up/p | te lemma=te : to/p | bellen : call/v | . : ./!!", 3,
       false},
      {"before van after an object pronoun",
       "hij : he/n/1 | VERB | haar : her/n/3 | op : up/p | van : of/p | school : school/n/3 | . : ./!!", 4, false},
      // A "van" phrase after the particle ("hangt af van", "maakt deel uit van")
      {"before van right after its verb", "hij : he/n/1 | VERB | op : up/p | van : of/p | haar : her/n/3 | . : ./!!", 3,
       true},
      {"before van after its verb and a bare noun",
       "hij : he/n/1 | VERB | deel : part/n/4 | op : up/p | van : of/p | haar : her/n/3 | . : ./!!", 4, true},
      {"after another verb", "hij : he/n/1 | VERB | haar : her/n/3 | en : and/c | zegt : says/v | op : up/p | . : ./!!",
       6, false},
      {"after a subordinator", "hij : he/n/1 | VERB | als : if/2 | op : up/p | . : ./!!", 4, false},
      {"before waarvan after a noun",
       "hij : he/n/1 | VERB | pakketten : packages/n/2 | op : up/p | waarvan : whereof/d | naam : name/n/1 | . : ./!!",
       4, true},
      {"before a relative die and an article",
       "hij : he/n/1 | VERB | pakketten : packages/n/2 | op : up/p | die : that/n | de : the/t | naam : name/n/1 | "
       "bevatten : contain/v | . : ./!!",
       4, true},
      {"before a relative die and a predicate",
       "hij : he/n/1 | VERB | moeder : mother/n/1 | op : up/p | die : that/n | ziek : ill/a | is : is/v | . : ./!!", 4,
       true},
      {"before die as the determiner of a noun",
       "hij : he/n/1 | VERB | moeder : mother/n/1 | op : up/p | die : that/a | dag : day/n/1 | . : ./!!", 4, false},
      {"before die, an adjective and a noun",
       "hij : he/n/1 | VERB | moeder : mother/n/1 | op : up/p | die : that/a | mooie : beautiful/a | dag : day/n/1 | "
       ". : ./!!",
       4, false},
      {"before waarvan after no noun", "hij : he/n/1 | VERB | op : up/p | waarvan : whereof/d | naam : name/n/1 | . : ./!!",
       3, false},
      // An infinitive after "het" is a verbal noun, no verb that ends the
      // walk ("voegt controles tegen het overschrijven toe")
      {"past a verbal noun after het",
       "hij : he/n/1 | VERB | het : the/t | bellen : calling/v | op : up/p | . : ./!!", 5, true},
      // a bracketed remark after the particle: what follows it decides
      {"before a bracket and a comma",
       R"x(hij : he/n/1 | VERB | haar : her/n/3 | op : up/p | "(" : "("/"()" | nu : now/d | ")" : ")"/"()" )x"
       "| , : ,/** | zei : said/v | . : ./!!",
       4, true},
      {"before a bracket and van",
       R"x(hij : he/n/1 | VERB | op : up/p | "(" : "("/"()" | nu : now/d | ")" : ")"/"()" | van : of/p )x"
       "| haar : her/n/3 | . : ./!!",
       3, false},
  };
  for (const ClauseEndCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string literal = c.literal;
    literal.replace(literal.find("VERB"), 4, verb);
    ScopedSentence s(literal, 1);
    MergeSeparableParticle(2);
    if (c.merged) {
      EXPECT_EQ(DescribeWord(2), "belt lemma=bell : calls/v pn=115");
      EXPECT_EQ(FormAt(c.x), "");
    } else {
      // Not before the verb either: the particle reading goes.
      EXPECT_EQ(DescribeWord(2), "belt : bell/n/1");
      EXPECT_EQ(FormAt(c.x), "op");
    }
  }
}

// "het laat u toe ze te wissen": a te-infinitive clause without "om" after
// the particle and the verb's object. Slot 167 is "toe", 115 "op".
TEST_F(MergeSeparableParticleTest, ATeInfinitiveClauseAfterTheObjectClosesTheParticlesClause) {
  struct TeClauseCase {
    const char* what;
    const char* literal;  // word 2 is the particle verb, word 4 the particle
    const char* particle;
    bool merged;
  };
  const TeClauseCase cases[] = {
      {"after the object, before the te-clause's object",
       "het : it/n | laat lemma=laat : lets/v pn=167 ; late/a | u : you/n/3 | toe : to/d | ze : them/n/3 | "
       "te lemma=te : to/p | wissen : purge/v | . : ./!!",
       "toe", true},
      {"with a verb before te",
       "het : it/n | laat lemma=laat : lets/v pn=167 ; late/a | u : you/n/3 | toe : to/d | ze : them/n/3 | "
       "wist : purges/v | te lemma=te : to/p | wissen : purge/v | . : ./!!",
       "toe", false},
      {"a particle that is a preposition heads a phrase of the infinitive",
       "het : it/n | laat lemma=laat : lets/v pn=115 ; late/a | u : you/n/3 | op : on/p | de : the/t | "
       "lijst : list/n/1 | te lemma=te : to/p | zetten : put/v | . : ./!!",
       "op", false},
      {"a verb of posture is a progressive",
       "hij : he/n/1 | zit lemma=zit : sits/v pn=167 ; seat/n/1 | daar : there/d | toe : to/d | de : the/t | "
       "lijst : list/n/1 | te lemma=te : to/p | lezen : read/v | . : ./!!",
       "toe", false},
  };
  for (const TeClauseCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal, 1);
    MergeSeparableParticle(2);
    EXPECT_EQ(FormAt(4), c.merged ? "" : c.particle);
    // Unmerged, the particle reading goes.
    EXPECT_EQ(DescribeWord(2).find("pn=") != std::string::npos, c.merged);
  }
}

TEST_F(MergeSeparableParticleTest, OmOpeningATeInfinitiveDoesNotCloseItsClause) {
  ScopedSentence s(R"(hij : he/n/1 | draait lemma=draai : turns/v pn=110 ; draai/n/1 | om lemma=om : around/p
      | met : with/p | de : the/t | bal : ball/n/1 | te lemma=te : to/p | spelen : play/v | . : ./!!)",
                   1);
  MergeSeparableParticle(2);
  EXPECT_EQ(DescribeWord(2), "draait : draai/n/1");
  // The te-infinitive test has taken "om" as the opener of the group.
  EXPECT_EQ(DescribeWord(3), "om lemma=om : */p dt=around");
}

TEST_F(MergeSeparableParticleTest, TheParticleBeforeTheVerb) {
  const char* verb = "bellen lemma=bell : call/v pn=115 ; bell/n/1";
  const ClauseEndCase cases[] = {
      {"before te", "om : for/p | haar : her/n/3 | op lemma=op : up/p | te lemma=te : to/p | VERB | . : ./!!", 3, true},
      {"before a verb of kind m",
       "hij : he/n/1 | zal : will/v f2=w | haar : her/n/3 | op : up/p | moeten : must/v f2=m | VERB | . : ./!!", 4,
       true},
      {"a marked expression that begins with it",
       R"(om : for/p | haar : her/n/3 | "op af" mark=* : up/d | te lemma=te : to/p | VERB | . : ./!!)", 3, true},
      {"op as the first word", "op lemma=op : up/p | VERB | . : ./!!", 1, true},
      // Past word 2 the word before the verb has readings of its own, so only
      // the word two places back is looked at.
      {"op right before the verb further on",
       "dat : that/2 | hij : he/n/1 | haar : her/n/3 | op lemma=op : up/p | VERB | . : ./!!", 4, false},
  };
  for (const ClauseEndCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string literal = c.literal;
    literal.replace(literal.find("VERB"), 4, verb);
    ScopedSentence s(literal, 1);
    const std::int16_t i = static_cast<std::int16_t>(WordCount - 1);
    MergeSeparableParticle(i);
    if (c.merged) {
      EXPECT_EQ(DescribeWord(i), "bellen lemma=bell : call/v pn=115");
      EXPECT_EQ(FormAt(c.x), "");
    } else {
      EXPECT_EQ(DescribeWord(i), "bellen : bell/n/1");
      EXPECT_NE(FormAt(c.x), "");
    }
  }
}

// The readings name several particles, the sentence holds one: each reading
// whose particle stands nowhere goes, whether it comes before or after the
// readings of the particle found.
TEST_F(MergeSeparableParticleTest, EachReadingsParticleIsLookedForOnItsOwn) {
  ScopedSentence s(R"(hij : he/n/1
      | belt lemma=bell : returns/v pn=162 ; belt lemma=bell : calls/v pn=115 ; belt lemma=bell : turns/v pn=110
        ; belt lemma=bell : rings/v pn=115 ; belt lemma=bell : hits/v pn=162
      | haar : her/n/3
      | op lemma=op : up/p ; on/p
      | . : ./!!)",
                   1);
  MergeSeparableParticle(2);
  EXPECT_EQ(DescribeWord(2), "belt lemma=bell : calls/v pn=115 ; belt lemma=bell : rings/v pn=115");
  EXPECT_EQ(DescribeWord(4), R"("" lemma=op : "" g=" " og=p dt=up)");
}

// A form that holds its particle ("teruggezet") is that particle verb: a
// particle of another reading after it ("wordt teruggezet op nul") takes
// that reading's place only, it does not take the held one's.
TEST_F(MergeSeparableParticleTest, AReadingWhoseFormHoldsItsParticleStays) {
  ScopedSentence s(R"(het : it/n
      | wordt : is/v f2=w
      | teruggezet lemma=zet : reset/v pn=162 ; teruggezet lemma=zet : "spread out"/v pn=115
        ; teruggezet lemma=zet : explained/v pn=172
      | op lemma=op : to/p | nul : zero/n/1 | . : ./!!)",
                   1);
  MergeSeparableParticle(3);
  EXPECT_EQ(DescribeWord(3), "teruggezet lemma=zet : reset/v pn=162");
  EXPECT_EQ(FormAt(4), "op");
}

TEST_F(MergeSeparableParticleTest, AnExpressionReadingBringsItsOwnParticle) {
  ScopedSentence s(R"(hij : he/n/1 | belt lemma=bell mark=^ : calls/v pn=115 ; bell/n/1 | haar : her/n/3
      | op lemma=op : up/p | . : ./!!)",
                   1);
  const std::string before = DescribeSentence();
  MergeSeparableParticle(2);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST_F(MergeSeparableParticleTest, WithNoParticleAnywhereTheReadingsMustHoldTheirOwn) {
  ScopedSentence s(R"(hij : he/n/1
      | belt lemma=bell : calls/v pn=115 ; opbelt lemma=opbell : "calls up"/v pn=115 ; belt : bell/n/1
        ; Opbelt lemma=opbell : rings/v pn=115 ; belt lemma=bell : "x"/d + rings/v pn=255
      | haar : her/n/3 | . : ./!!)",
                   1);
  MergeSeparableParticle(2);
  EXPECT_EQ(DescribeWord(2),
            R"(opbelt lemma=opbell : "calls up"/v pn=115 ; belt : bell/n/1 ; Opbelt lemma=opbell : rings/v pn=115 ; )"
            R"(belt lemma=bell : x/d + rings/v pn=255)");
}

TEST_F(MergeSeparableParticleTest, NothingHappensWithoutAParticleVerb) {
  const char* cases[] = {
      "belt lemma=bell : calls/v pn=115 ; bell/n/1",                                        // a sentence of one word
      "hij : he/n/1 | belt lemma=bell : calls/v ; bell/n/1 | op : up/p | . : ./!!",         // no particle number
      "hij : he/n/1 | belt lemma=bell : calls/v pn=9 ; bell/n/1 | op : up/p | . : ./!!",    // an empty slot
      "hij : he/n/1 | belt lemma=bell : calls/v pn=255 ; bell/n/1 | op : up/p | . : ./!!",  // 255 is none
      "hij : he/n/1 | opbelt lemma=opbell : calls/v pn=115 ; bell/n/1 | haar : her/n/3 | . : ./!!",
  };
  for (const char* literal : cases) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    const std::string before = DescribeSentence();
    MergeSeparableParticle(WordCount == 1 ? 1 : 2);
    EXPECT_EQ(DescribeSentence(), before);
  }
}

}  // namespace
}  // namespace zr
