// The first pass of the Dutch pre-pass: groups 1.1 to 1.9 on hand-built
// sentences, and the whole pass on short sentences.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/dictionary/inflection_tables.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/prepass_notation.h"
#include "core/nl_en/sentence_words.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/prepass/prepass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Codes;
using test::RunFirstPass;
using test::DescribeWord;
using test::ScopedSentence;
using test::Texts1;

class FirstPassTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitMorphologyTables(); }
};

struct GroupCase {
  const char* what;
  const char* literal;
  std::int16_t i;     // the current word
  long check;         // the word looked at afterwards
  const char* codes;  // its part-1 codes afterwards
  const char* texts;  // its part-1 texts afterwards (null: not checked)
};

// The rules' covers test answers a one-part first reading itself; it must
// agree with the walk over every reading.
TEST_F(FirstPassTest, CoversAgreesWithTheWalkOverTheReadings) {
  struct CoverCase {
    const char* literal;
    std::string_view c1;
    std::string_view c2;
    const char* c3;  // null: the two-code test
  };
  const CoverCase cases[] = {
      {"x : go/v ; house/n", "v", "n", nullptr},
      {"x : go/v ; house/n", "n", "v", nullptr},
      {"x : big/a ; house/n", "v", "n", nullptr},      // the first reading shows neither
      {"x : go/v ; house/n ; big/a", "v", "n", nullptr},  // a later one spoils it
      {"x : go/vv ; house/n", "v", "n", nullptr},
      {"x : go/vv ; house/n", "vv", "n", nullptr},
      {"x : */\\0 ; big/a", "a", kNulCode, nullptr},
      {"x : */\\0 ; big/a", "a", "d", nullptr},
      // Looked through only in a first reading of more parts.
      {"x : always/d + go/v ; house/n", "v", "n", nullptr},
      {"x : big/a + house/n ; go/v", "v", "n", nullptr},
      {"x : always/d + go/v ; house/n", "d", "n", nullptr},
      {"x : house/n ; go/v ; big/a", "n", "v", "a"},
      {"x : big/a ; go/v ; house/n", "n", "v", "d"},
      {"x : go/v ; house/n", "v", "n", "a"},  // fewer readings than codes
      {"x : go/v", "v", "n", nullptr},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(std::string(c.literal) + " | y : y/n | . : ./!!");
    if (c.c3 == nullptr) {
      EXPECT_EQ(prepass::Covers(1, c.c1, c.c2), ReadingsCoverCodes(2, 1, 1, c.c1, c.c2));
    } else {
      EXPECT_EQ(prepass::Covers(1, c.c1, c.c2, c.c3), ReadingsCoverCodes(3, 1, 1, c.c1, c.c2, c.c3));
    }
  }
  // Both answers, and a word outside the sentence.
  ScopedSentence s("x : go/v ; house/n | y : big/a ; house/n | . : ./!!");
  EXPECT_TRUE(prepass::Covers(1, "v", "n"));
  EXPECT_FALSE(prepass::Covers(2, "v", "n"));
  EXPECT_FALSE(prepass::Covers(5, "v", "n"));
}

// The "no ik" test answers without its walks in a sentence whose words
// hold neither "ik" nor "i"; it must agree with the walks at every word.
TEST_F(FirstPassTest, NoIkWithTheSentenceWordsAgreesWithTheWalks) {
  const char* const sentences[] = {
      "ik : I/n | loop : walk/v ; run/n | . : ./!!",            // "ik" just before
      "loop : walk/v ; run/n | ik : I/n | . : ./!!",            // "ik" after, before a verb
      "morgen : tomorrow/d | loop : walk/v | ik : I/n | . : ./!!",
      "loop : walk/v | hij : he/n | zegt : says/v | ik : I/n | . : ./!!",  // a verb between
      "i : i/n | loop : walk/v ; run/n | . : ./!!",             // "i", the English pronoun's form
      "loop : walk/v | i : i/n",                                 // at the sentence's end
      "hij : he/n | loop : walk/v ; run/n | . : ./!!",          // neither
      "Ik : I/n | loop : walk/v | . : ./!!",                    // another form
  };
  for (const std::uint8_t direction : {std::uint8_t{0}, std::uint8_t{1}}) {
    for (const char* literal : sentences) {
      SCOPED_TRACE(literal);
      ScopedSentence s(literal, direction);
      TSentenceWords words;
      words.Collect();
      for (long k = 0; k <= WordCount + 1; ++k) EXPECT_EQ(prepass::NoIk(k, words), prepass::NoIk(k)) << "word " << k;
    }
  }
  // "ik" only as a later reading's form: the words hold it and the walks run.
  ScopedSentence s("loop : walk/v | x : I/n ; y/n | . : ./!!", 1);
  Sentence[2].FirstReading->Next->Form = "ik";
  TSentenceWords words;
  words.Collect();
  for (long k = 1; k <= WordCount; ++k) EXPECT_EQ(prepass::NoIk(k, words), prepass::NoIk(k)) << "word " << k;
  ScopedSentence t("ik : I/n | loop : walk/v ; run/n | . : ./!!", 1);
  words.Collect();
  EXPECT_FALSE(prepass::NoIk(2, words));
}

TEST_F(FirstPassTest, GroupsChooseReadingsByTheirNeighbours) {
  const GroupCase cases[] = {
      {"1.1 er before zijn is no verb",
       "er lemma=er : there/d ; er lemma=er : plough/v | is lemma=zijn : is/v sem=38 | . : ./!!", 1, 1, "d", nullptr},
      {"1.1 er after zijn",
       "dat : that/2 | is lemma=zijn : is/v | er lemma=er : there/d ; er lemma=er : plough/v | . : ./!!", 3, 3, "d",
       nullptr},
      {"1.2 a capitalised word after dvd is a title",
       "koop : buy/v | dvd : DVD/n/1 | dec=1 titanic : titanic/n/1 ; huge/a | nu : now/d | . : ./!!", 2, 3, "d",
       "Titanic"},
      {"1.2 not before the sentence's last word", "koop : buy/v | dvd : DVD/n/1 | dec=1 titanic : titanic/n/1 ; huge/a",
       2, 3, "n,a", nullptr},
      {"1.3a binnen een uur: hour",
       "binnen : within/p ; inside/d | een : a/t | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!", 3, 3, "n", "hour"},
      {"1.3a binnen becomes in", "binnen : inside/d ; within/p | een : a/t | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!",
       3, 1, "p", "in"},
      {"1.3b a clock time: o'clock",
       "om lemma=om : around/d ; at/p + x/d | 8.00 : 8.00/01 | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!", 3, 3, "d",
       "o'clock"},
      {"1.3b om becomes at",
       "om lemma=om : around/d ; at/p + x/d | 8.00 : 8.00/01 | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!", 3, 1, "p",
       "at"},
      {"1.3b at word 2: no word before the clock time", "8.00 : 8.00/01 | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!", 2,
       2, "d", "o'clock"},
      {"1.3b not without .00", "om lemma=om : around/d | 8 : 8/01 | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!", 3, 3,
       "n,d", nullptr},
      {"1.4 der after van", "van : of/p | der : the/t ; dry/v | berg : mountain/n/1 | . : ./!!", 2, 2, "t", nullptr},
      {"1.5a article or pronoun: the pronoun goes", "zag : saw/v | de : the/t ; who/4 | man : man/n/1 | . : ./!!", 2, 2,
       "t", nullptr},
      {"1.5a after a comma the article goes",
       "man : man/n/1 | , : ,/** | de : the/t ; who/4 | kwam : came/v | . : ./!!", 3, 3, "4", nullptr},
      {"1.5b article or adjective before an adjective",
       "zag : saw/v | een : a/t ; one/a | groot : big/a/1 | huis : house/n/4 | . : ./!!", 2, 2, "a", nullptr},
      {"1.5c verb or participle after a sure article",
       "de : the/t | gesloten : close/v ; closed/r | deur : door/n/1 | . : ./!!", 2, 2, "r", nullptr},
      {"1.5c before an article the participle goes",
       "hij : he/n/1 | sloot : closed/v ; shut/r | de : the/t | deur : door/n/1 | . : ./!!", 2, 2, "v", nullptr},
      {"1.6 zijn after a preposition is the possessive",
       "met : with/p | zijn : be/v sem=43 ; his/a | vriend : friend/n/1 | . : ./!!", 2, 2, "a", nullptr},
      {"1.7 word 1 that can be an article is not code 4", "de : the/t ; who/4 | man : man/n/1 | . : ./!!", 1, 1, "t",
       nullptr},
      {"1.8 an unsure word after de is not a verb", "de : the/t | loop : course/n/1 ; run/v ; walk/v | . : ./!!", 2, 2,
       "n", nullptr},
      {"1.9 het is no verb of kind H or m without ik",
       "zag : saw/v | het : it/n/4 ; have/v f2=H ; may/v f2=m ; x/v | . : ./!!", 2, 2, "n,v", nullptr},
      {"1.9 het after ik keeps them", "ik : I/n/5 | het : it/n/4 ; have/v f2=H | . : ./!!", 2, 2, "n,v", nullptr},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal, 1);
    RunFirstPass(c.i);
    EXPECT_EQ(Codes(c.check), c.codes);
    if (c.texts != nullptr) {
      EXPECT_EQ(Texts1(c.check), c.texts);
    }
  }
}

TEST_F(FirstPassTest, AtOClockHidesTheOtherPartsOfOm) {
  ScopedSentence s(
      "om lemma=om : around/d ; at/p + x/d + y/n | 8.00 : 8.00/01 | uur : hour/n/4 ; \"o'clock\"/d | . : ./!!", 1);
  RunFirstPass(3);
  EXPECT_EQ(DescribeWord(1), R"(om : at/p + * g=\0 og=d dt=x + * g=\0 og=n dt=y)");
}

TEST_F(FirstPassTest, ADeleteWalkNeverTakesTheLastReading) {
  // Neither reading of "uur" is "hour": one stays, the dictionary's first.
  ScopedSentence s("binnen : within/p | een : a/t | uur : hours/n/4 ; time/n/1 | . : ./!!", 1);
  RunFirstPass(3);
  EXPECT_EQ(Texts1(3), "hours");
}

TEST_F(FirstPassTest, TheSeparableParticleIsJoinedForEveryWordButAnArticleFirst) {
  {
    ScopedSentence s(R"(hij : he/n/1 | belt lemma=bell : calls/v pn=115 ; bell/n/1 | zijn : his/a | moeder : mother/n/1
        | op lemma=op : up/p ; on/p | . : ./!!)",
                     1);
    RunFirstPass(2);
    EXPECT_EQ(Codes(2), "v");
    EXPECT_EQ(DescribeWord(5), R"("" lemma=op : "" g=" " og=p dt=up)");
  }
  {
    // Word 1 with article and code-4 readings only loses code 4: its
    // particle reading is left for the later stages.
    ScopedSentence s(R"(de lemma=d : the/t ; who/4 ; calls/v pn=115 | man : man/n/1 | op lemma=op : up/p | . : ./!!)",
                     1);
    RunFirstPass(1);
    EXPECT_EQ(Codes(1), "t,v");
    EXPECT_EQ(Codes(3), "p");
  }
}

TEST_F(FirstPassTest, TheWholePassRunsOnATwoWordSentence) {
  ScopedSentence s("dec=1 ja : yes/d ; yeah/d | . : ./!!", 1);
  DutchPrePass();
  EXPECT_EQ(WordCount, 2);
  EXPECT_EQ(Texts1(2), ".");
}

TEST_F(FirstPassTest, ASplitSeparableVerbIsJoinedByThePass) {
  // "Hij staat elke dag vroeg op." The particle at the clause end is
  // emptied into the verb; the verb keeps its particle readings.
  ScopedSentence s(
      R"(dec=1 hij : he/n/1 | staat lemma=sta : stands/v sem=38 ; staat lemma=sta : "gets up"/v pn=115 sem=38
      ; state/n/1 | elke : every/a | dag : day/n/1 | vroeg : early/d | op lemma=op : up/p ; on/p | . : ./!!)",
      1);
  DutchPrePass();
  EXPECT_EQ(Texts1(2), "gets up");
  EXPECT_EQ(FormAt(6), "");
  EXPECT_EQ(Texts1(7), ".");
}

}  // namespace
}  // namespace zr
