// The pronoun subject rules: the pair a given subject pronoun or noun writes
// into the verb part, how "zij"/"ze" are settled as "she" or "they", and
// the subject noun phrase settled in every case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/word_table.h"
#include "core/nl_en/pronoun_subject_rules.h"
#include "tests/agreement/agreement_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::kDutchToEnglish;
using test::PairsOf;
using test::ScopedSentence;
using test::TextsOf;

struct Case {
  const char* sentence;
  std::int16_t verb;
  std::uint8_t subject;
  const char* pairs;  // of the verb's part 1 afterwards
  bool found;
  const char* subjectTexts;  // TextsOf the subject afterwards
};

class PronounSubjectRulesTest : public test::AgreementTest {
 protected:
  void Run(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.sentence);
      ScopedSentence s(c.sentence, kDutchToEnglish);
      AgreementContext& ctx = Context(c.verb, 1, c.subject, 1);
      PronounSubjectRules(ctx);
      EXPECT_EQ(PairsOf(c.verb, 1), c.pairs);
      EXPECT_EQ(ctx.SubjectFound, c.found);
      EXPECT_EQ(TextsOf(c.subject), c.subjectTexts);
      EXPECT_EQ(ctx.WalkWord, c.subject);
      EXPECT_EQ(ctx.WalkPart, 1);
    }
  }
};

TEST_F(PronounSubjectRulesTest, HijJeJijU) {
  Run({
      // A modal agrees in the present unless its form is past.
      {"hij : he/n/1 | kan : can/v f2=m | . : ./!!", 2, 1, "31", true, "he"},
      {"hij : he/n/1 | kon fc=3,0,0,0,0 : can/v f2=m | . : ./!!", 2, 1, "01", true, "he"},
      {"jij : you/n/8 | kan : can/v f2=m | . : ./!!", 2, 1, "32", true, "you"},
      // Another verb that reaches these rules is a past form...
      {"hij : he/n/1 | werkte : work/v | . : ./!!", 2, 1, "01", true, "he"},
      {"u : you/n/8 | werkte : work/v | . : ./!!", 2, 1, "02", true, "you"},
      // ... unless "je" or "jij" follows it (inversion).
      {"werkt : work/v | je : you/n/8 | . : ./!!", 1, 2, "32", true, "you"},
      {"werkt : work/v | jij : you/n/8 | hij : he/n/1 | . : ./!!", 1, 3, "31", true, "he"},
      // The last word has no word after it.
      {"je : you/n/8 | werkte : work/v", 2, 1, "02", true, "you"},
  });
}

TEST_F(PronounSubjectRulesTest, Ik) {
  Run({
      {"ik : I/n/5 | werk : work/v | . : ./!!", 2, 1, "11", true, "I"},
      {"ik : I/n/5 | werkte fc=3,0,0,0,0 : work/v | . : ./!!", 2, 1, "01", true, "I"},
      {"ik : I/n/5 | kan : can/v f2=m | . : ./!!", 2, 1, "11", true, "I"},
  });
}

TEST_F(PronounSubjectRulesTest, ZijAndZeAreSettledByTheVerbForm) {
  Run({
      // "zijn" and "waren" are plural: "they".
      {"zij : she/n/3 ; they/n/2 | zijn : be/v | . : ./!!", 2, 1, "32", true, "they"},
      {"zij : she/n/3 ; they/n/2 | waren : be/v | . : ./!!", 2, 1, "02", true, "they"},
      // Any other form is singular: "she".
      {"ze : they/n/2 ; she/n/3 | werkte : work/v | . : ./!!", 2, 1, "03", true, "she"},
      {"zij : they/n/2 ; she/n/3 | kan : can/v f2=m | . : ./!!", 2, 1, "31", true, "she"},
      {"zij : she/n/3 ; they/n/2 | kon fc=3,0,0,0,0 : can/v f2=m | . : ./!!", 2, 1, "01", true, "she"},
      // A pronoun of one reading is already settled; only the pair is written.
      {"zij : they/n/2 | werkte : work/v | . : ./!!", 2, 1, "03", true, "they"},
      // The word's capital is read through and kept.
      {"dec=1 Zij : She/n/3 ; They/n/2 | zijn : be/v | . : ./!!", 2, 1, "32", true, "They"},
  });
}

TEST_F(PronounSubjectRulesTest, ZijSettledAsTheyOrSheKeepsOneReading) {
  ScopedSentence s("zij : she/n/3 ; they/n/2 | zijn : be/v | ze : they/n/2 ; she/n/3 | werkte : work/v | . : ./!!",
                   kDutchToEnglish);
  PronounSubjectRules(Context(2, 1, 1, 1));
  EXPECT_EQ(DescribeWord(1), "zij : they/n c=2 oc=3 dt=she tp=\"  \" am=1");
  PronounSubjectRules(Context(4, 1, 3, 1));
  EXPECT_EQ(DescribeWord(3), "ze : she/n c=3 oc=2 dt=they tp=\"  \" am=1");
}

TEST_F(PronounSubjectRulesTest, Het) {
  Run({
      {"het : it/n/4 | kan : can/v f2=m | . : ./!!", 2, 1, "31", true, "it"},
      {"het : it/n/4 | regende : rain/v | . : ./!!", 2, 1, "04", true, "it"},
      // A plain class-0 present at the head of the sentence stays uninflected.
      {"regent : rain/v | het : it/n/4 | . : ./!!", 1, 2, "00", true, "it"},
      {"regent fc=1,0,0,0,0 : rain/v | het : it/n/4 | . : ./!!", 1, 2, "00", true, "it"},
      {"regende fc=3,0,0,0,0 : rain/v | het : it/n/4 | . : ./!!", 1, 2, "04", true, "it"},
      {"regent : rain/v sem=37 | het : it/n/4 | . : ./!!", 1, 2, "04", true, "it"},
  });
}

TEST_F(PronounSubjectRulesTest, WijWeAndJullie) {
  Run({
      {"wij : we/n/6 | kunnen : can/v f2=m | . : ./!!", 2, 1, "12", true, "we"},
      {"we : we/n/6 | zijn : be/v | . : ./!!", 2, 1, "12", true, "we"},
      {"wij : we/n/6 | werkten : work/v | . : ./!!", 2, 1, "02", true, "we"},
      {"jullie : you/n/7 | zijn : be/v | . : ./!!", 2, 1, "22", true, "you"},
      {"jullie : you/n/7 | werkten : work/v | . : ./!!", 2, 1, "02", true, "you"},
      // The Dutch word the verb part translates decides, not the whole form.
      {"jullie : you/n/7 | \"zijn er\" src=2 : be/v + there/d | . : ./!!", 2, 1, "22", true, "you"},
  });
}

TEST_F(PronounSubjectRulesTest, NounSubjects) {
  Run({
      // A noun of tense "1", or of no tense and no entry code.
      {"de : the/t | man : man/n/1 tp=11 | werkte : work/v | . : ./!!", 3, 2, "01", true, "man"},
      {"de : the/t | man : man/n/1 | werkte : work/v | . : ./!!", 3, 2, "01", true, "man"},
      {"de : the/t | vrouw : woman/n/3 tp=11 | werkte : work/v | . : ./!!", 3, 2, "03", true, "woman"},
      // Another tense, an entry code, or a class code that is no noun
      // class: no pair.
      {"de : the/t | man : man/n/1 e1=XX | werkte : work/v | . : ./!!", 3, 2, "", false, "man"},
      {"de : the/t | man : man/n/1 tp=31 | werkte : work/v | . : ./!!", 3, 2, "", false, "man"},
      {"de : the/t | man : man/n/5 tp=11 | werkte : work/v | . : ./!!", 3, 2, "", false, "man"},
      {"de : the/t | mooi : beautiful/a/1 tp=11 | werkte : work/v | . : ./!!", 3, 2, "", false, "beautiful"},
      // A modal: the present of the third person, with the noun's class.
      {"de : the/t | vrouw : woman/n/3 tp=11 | kan : can/v f2=m | . : ./!!", 3, 2, "33", true, "woman"},
      {"de : the/t | vrouw : woman/n/3 tp=11 | kon fc=3,0,0,0,0 : can/v f2=m | . : ./!!", 3, 2, "03", true, "woman"},
      // Form code 1: the first person singular form.
      {"de : the/t | man : man/n/1 tp=11 | werk fc=1,0,0,0,0 : work/v | . : ./!!", 3, 2, "11", true, "man"},
      // "zijn" translated "be": plural present.
      {"de : the/t | mannen : men/n/2 tp=11 | zijn : be/v | . : ./!!", 3, 2, "12", true, "men"},
      {"de : the/t | mannen : men/n/2 tp=11 | waren : be/v | . : ./!!", 3, 2, "02", true, "men"},
      {"de : the/t | man : man/n/1 tp=11 | waren : be/v | . : ./!!", 3, 2, "02", true, "man"},
      // A verb at the head of the sentence, or after a comma in an
      // exclamation, is an imperative.
      {"werk : work/v | man : man/n/1 tp=11 | . : ./!!", 1, 2, "00", true, "man"},
      {"nou : well/d | , : ,/!! | werk : work/v | man : man/n/1 tp=11 | ! : !/!!", 3, 4, "00", true, "man"},
      {"nou : well/d | , : ,/!! | werk : work/v | man : man/n/1 tp=11 | . : ./!!", 3, 4, "01", true, "man"},
      // "hoeveel" counts whatever its grammar code.
      {"hoeveel : \"how many\"/d/2 | werkten : work/v | . : ./!!", 2, 1, "02", true, "\"how many\""},
      {"hoeveel : \"how many\"/d/6 | werkten : work/v | . : ./!!", 2, 1, "", false, "\"how many\""},
  });
}

TEST_F(PronounSubjectRulesTest, ErZijnIsPluralPresentOnItsVerbPart) {
  // The verb is part 2 of "er zijn": its Dutch word is "zijn".
  ScopedSentence s("de : the/t | mannen : men/n/2 tp=11 | \"er zijn\" src=2 : there/d + be/v | . : ./!!",
                   kDutchToEnglish);
  AgreementContext& c = Context(3, 2, 2, 1);
  PronounSubjectRules(c);
  EXPECT_EQ(PairsOf(3, 2), "12");
  EXPECT_TRUE(c.SubjectFound);
}

TEST_F(PronounSubjectRulesTest, TheSubjectNounPhraseIsSettledInEveryCase) {
  // A noun whose class code writes no pair is still marked as the subject,
  // with the adjective before it.
  ScopedSentence s("de : the/t | grote : big/a tp=11,12 | man : man/n/5 tp=11,31 | werkte : work/v | . : ./!!",
                   kDutchToEnglish);
  AgreementContext& c = Context(4, 1, 3, 1);
  PronounSubjectRules(c);
  EXPECT_FALSE(c.SubjectFound);
  EXPECT_EQ(PairsOf(4, 1), "");
  EXPECT_EQ(DescribeWord(3), "man : man/n/5 tp=11 am=1");
  EXPECT_EQ(DescribeWord(2), "grote : big/a tp=11 am=1");
}

TEST_F(PronounSubjectRulesTest, AWalkThatReachedTheEdgeWritesNoNounPair) {
  ScopedSentence s("de : the/t | man : man/n/1 tp=11 | werkte : work/v | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(3, 1, 2, 1);
  c.WalkStatus = kStepAtEdge;
  PronounSubjectRules(c);
  EXPECT_FALSE(c.SubjectFound);
  EXPECT_EQ(PairsOf(3, 1), "");
  EXPECT_EQ(DescribeWord(2), "man : man/n/1 tp=11 am=1");
}

TEST_F(PronounSubjectRulesTest, APairIndexAboveSixOnlyCounts) {
  ScopedSentence s("ik : I/n/5 | werk : work/v tp=11,12,21,22,31,32 | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(2, 1, 1, 1);
  c.PairIndex = 7;
  PronounSubjectRules(c);
  EXPECT_EQ(PairsOf(2, 1), "11,12,21,22,31,32/7");
  EXPECT_TRUE(c.SubjectFound);
}

TEST_F(PronounSubjectRulesTest, ASubjectPartOutsideOneToEightIsARangeError) {
  ScopedSentence s("de : the/t | man : man/n/1 tp=11 | werkte : work/v | . : ./!!", kDutchToEnglish);
  EXPECT_THROW(PronounSubjectRules(Context(3, 1, 2, 9)), RangeError);
}

}  // namespace
}  // namespace zr
