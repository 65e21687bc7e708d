// The agreement rules of verb classes 43 and 45: infinitives after "te",
// after a governing verb and in futures; plural subjects, given or found,
// with the second walk for a future auxiliary beyond them; and the three
// tests on a subject noun's pairs.
#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "core/nl_en/agreement_class43.h"
#include "core/nl_en/agreement_classes.h"
#include "tests/agreeclasses/rule_set_fixture.h"
#include "tests/agreement/agreement_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::kDutchToEnglish;
using test::PairsOf;
using test::ScopedSentence;
using test::TextsOf;

std::string Forms() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " " : "") + FormAt(a).str();
  return out;
}

class Class43Test : public test::RuleSetTest {};

TEST_F(Class43Test, GivenSubjects) {
  Run(AgreeClass43, {
                        {"wij : we/n/6 | lezen : read/v sem=43 | . : ./!!", 2, 1, 'l', "12", 0, true, 1,
                         "wij : we/n/6 tp=\"  \" am=1"},
                        {"we : we/n/6 | lazen fc=4,0,0,0,0 : read/v sem=43 | . : ./!!", 2, 1, 'l', "02", 0, true},
                        {"we : we/n/6 | lazen fc=0,0,4,0,0 : read/v sem=43 | . : ./!!", 2, 1, 'l', "02", 0, true},
                        {"zij : she/n/3 ; they/n/2 | lezen : read/v sem=43 | . : ./!!", 2, 1, 'l', "32", 0, true, 1,
                         "zij : they/n/2 dt=she tp=\"  \" am=1"},
                        {"jullie : you/n/7 | lazen fc=4,0,0,0,0 : read/v sem=43 | . : ./!!", 2, 1, 'l', "02", 0, true,
                         1, "jullie : you/n/2 tp=\"  \" am=1"},
                        {"je : your/d/8 ; you/n/8 | lezen : read/v sem=43 | . : ./!!", 2, 1, 'l', "32", 0, true, 1,
                         "je : you g=n og=d c=2 dt=your tp=\"  \" am=1"},
                        {"de : the/t | kinderen : children/n/2 tp=11 | lezen : read/v sem=45 | . : ./!!", 3, 2, 'l',
                         "32", 0, true, 2, "kinderen : children/n/2 tp=11 am=1"},
                    });
}

TEST_F(Class43Test, AnInfinitiveAfterTe) {
  Run(AgreeClass43,
      {
          // With a subject given, and without one: "te" keeps its readings as
          // the infinitive marker.
          {"hij : he/n/1 | probeert : tries/v | te : too/d ; to/1 ; at/p | lezen : read/v sem=43 | . : ./!!", 4, 1, 'l',
           "00", 0, false, 3, "te : to/1"},
          {"hij : he/n/1 | probeert : tries/v | te : too/d ; at/p | lezen : read/v sem=43 | . : ./!!", 4, 0, 'l', "00",
           0, false, 3, "te : at/p"},
          {"hij : he/n/1 | probeert : tries/v | dec=1 Te : To/1 ; Too/d | lezen : read/v sem=43 | . : ./!!", 4, 0, 'l',
           "00", 0, false, 3, "dec=1 Te : To/1"},
      });
}

TEST_F(Class43Test, TeAfterAModalMakesTheInfinitiveItsOwn) {
  ScopedSentence s("hij : he/n/1 | kan : can/v f2=m | te : to/1 | lezen : read/v sem=43 | . : ./!!", kDutchToEnglish);
  AgreeClass43(Context(4, 1, 0, 0, 'l'));
  EXPECT_EQ(PairsOf(4, 1), "00");
  EXPECT_EQ(RoleAt(4), "m");
  ScopedSentence t("hij : he/n/1 | probeert : tries/v | te : to/1 | lezen : read/v sem=43 | . : ./!!", kDutchToEnglish);
  AgreeClass43(Context(4, 1, 0, 0, 'l'));
  EXPECT_EQ(RoleAt(4), "");
}

TEST_F(Class43Test, NoSearchPossibleAndTheRoleZ) {
  Run(AgreeClass43, {
                        {"lezen : read/v sem=43 | . : ./!!", 1, 0, 'l', "", 1, false},
                        {"lezen : read/v sem=43 | . : ./!!", 1, 0, 'r', "00", 0, false},
                        {"lazen fc=4,0,0,0,0 : read/v sem=43 | . : ./!!", 1, 0, 'r', "02", 0, false},
                        {"wij : we/n/6 | lezen role=z : read/v sem=43 | . : ./!!", 2, 0, 'l', "00", 0, false},
                    });
}

TEST_F(Class43Test, AGoverningVerbFoundByTheWalk) {
  Run(AgreeClass43,
      {
          {"hij : he/n/1 | kan : can/v f2=m | het : it/n/4 tp=41 | lezen : read/v sem=43 | . : ./!!", 4, 0, 'l', "00",
           0, true},
          {"hij : he/n/1 | laat lemma=lat : lets/v | het : it/n/4 tp=41 | lezen : read/v sem=43 | . : ./!!", 4, 0, 'l',
           "00", 0, true},
          {"hij : he/n/1 | hoort lemma=hor : hears/v | haar : her/n/3 tp=41 | lezen : read/v sem=43 | . : ./!!", 4, 0,
           'l', "00", 0, true},
          {"hij : he/n/1 | zit lemma=zitt : sits/v | lezen : read/v sem=43 | . : ./!!", 3, 0, 'l', "00", 0, true},
          {"hij : he/n/1 | dreigt lemma=dreig : threatens/v | lezen : read/v sem=43 | . : ./!!", 3, 0, 'l', "00", 0,
           true},
          {"hij : he/n/1 | zi : sees/v | lezen : read/v sem=43 | . : ./!!", 3, 0, 'l', "00", 0, true},
      });
}

TEST_F(Class43Test, TheGoverningVerbGivesTheRoleM) {
  ScopedSentence s("hij : he/n/1 | kan : can/v f2=m | het : it/n/4 tp=41 | lezen : read/v sem=43 | . : ./!!",
                   kDutchToEnglish);
  AgreementContext& c = Context(4, 1, 0, 0, 'l');
  AgreeClass43(c);
  EXPECT_EQ(RoleAt(4), "m");
  EXPECT_EQ(c.WalkWord, 2);
}

TEST_F(Class43Test, PluralSubjectsFoundByTheWalk) {
  Run(AgreeClass43,
      {
          {"de : the/t | kinderen : children/n/2 tp=11 | lezen : read/v sem=43 | . : ./!!", 3, 0, 'l', "32", 0, true, 2,
           "kinderen : children/n/2 tp=11 am=1"},
          {"wij : we/n/6 | lezen : read/v sem=43 | . : ./!!", 2, 0, 'l', "12", 0, true, 1, "wij : we/n/6"},
          {"wij : we/n/6 | lazen fc=4,0,0,0,0 : read/v sem=43 | . : ./!!", 2, 0, 'l', "02", 0, true},
          {"zij : she/n/3 ; they/n/2 | lezen : read/v sem=43 | . : ./!!", 2, 0, 'l', "32", 0, true, 1,
           "zij : they/n/2 dt=she tp=\"  \" am=1"},
          {"toen : then/d | lezen : read/v sem=43 | jullie : you/n/7 | het : it/n/4 | . : ./!!", 2, 0, 'r', "32", 0,
           true, 3, "jullie : you/n/7 tp=\"  \" am=1"},
          // A singular noun is passed over.
          {"wij : we/n/6 | boek : book/n/4 tp=11 | lezen : read/v sem=43 | . : ./!!", 3, 0, 'l', "12", 0, true},
          // Infinitives are walked over; so is every verb before a past plural,
          // and every verb before a modal's infinitive searched to the left.
          {"wij : we/n/6 | hebben : have/v f2=h sem=43 | lezen : read/v sem=43 | . : ./!!", 3, 0, 'l', "12", 0, true},
          {"wij : we/n/6 | kon : could/v f2=m | lazen fc=4,0,0,0,0 : read/v sem=43 | . : ./!!", 3, 0, 'l', "02", 0,
           true},
          {"wij : we/n/6 | werkt : works/v | kunnen : can/v f2=m sem=43 | . : ./!!", 3, 0, 'l', "12", 0, true},
      });
}

TEST_F(Class43Test, ANounOfMixedNumberWithAFirstPersonPluralPairBecomesIt) {
  ScopedSentence s("kinderen : children/n/1 tp=11,12 e2=xy | lezen : read/v sem=43 | . : ./!!", kDutchToEnglish);
  AgreeClass43(Context(2, 1, 0, 0, 'l'));
  EXPECT_EQ(PairsOf(2, 1), "32");
  EXPECT_EQ(DescribeWord(1), "kinderen : children/n/2 tp=12,12 tpc=1 e1=xy e2=xy am=1");
}

TEST_F(Class43Test, AFutureAuxiliaryFoundByTheWalk) {
  // "zal" before the infinitive (form code 1 of the verb 0): a future.
  ScopedSentence s(
      "hij : he/n/1 | zal lemma=zull : will/v f2=w | het : it/n/4 tp=41 | lezen : read/v sem=43 | . : ./!!",
      kDutchToEnglish);
  AgreementContext& c = Context(4, 1, 0, 0, 'l');
  AgreeClass43(c);
  EXPECT_TRUE(c.SubjectFound);
  EXPECT_EQ(retry_, 0);
  EXPECT_EQ(Forms(), "hij zal lezen het .");
  EXPECT_EQ(TextsOf(2), "will");
  EXPECT_EQ(DescribeWord(3), "lezen : read/v f3=f tp=00 sem=43");
}

TEST_F(Class43Test, NoFutureWhenTheFormIsNoPresentOrAModalFollows) {
  Run(AgreeClass43,
      {
          {"hij : he/n/1 | zal lemma=zull : will/v f2=w | lezen fc=1,0,0,0,0 : read/v sem=43 | . : ./!!", 3, 0, 'l', "",
           1, false},
          {"hij : he/n/1 | zal lemma=zull : will/v f2=w | lezen : read/v sem=43 | kunnen : can/v f2=m | . : ./!!", 3, 0,
           'l', "", 1, false},
      });
}

TEST_F(Class43Test, AFutureAuxiliaryBeyondAPluralSubject) {
  // "zullen wij lezen?": the second walk passes the subject.
  ScopedSentence s("zullen lemma=zull : will/v f2=w | wij : we/n/6 | lezen : read/v sem=43 | ? : ?/!!",
                   kDutchToEnglish);
  AgreementContext& c = Context(3, 1, 0, 0, 'l');
  AgreeClass43(c);
  EXPECT_TRUE(c.SubjectFound);
  EXPECT_EQ(Forms(), "zullen wij lezen ?");
  EXPECT_EQ(TextsOf(1), "will");
  EXPECT_EQ(PairsOf(3, 1), "00");
  EXPECT_EQ(FirstReadingOf(3)->Parts[1].ParticipleKind(), 'f');
}

TEST_F(Class43Test, AFutureAuxiliaryAfterTheVerbInASubordinateClause) {
  // "dat wij lezen zullen": the second walk ends at "dat"; the auxiliary
  // follows the verb.
  ScopedSentence s("dat : that/2 | wij : we/n/6 | lezen : read/v sem=43 | zullen lemma=zull : will/v f2=w | . : ./!!",
                   kDutchToEnglish);
  AgreementContext& c = Context(3, 1, 0, 0, 'l');
  AgreeClass43(c);
  EXPECT_TRUE(c.SubjectFound);
  EXPECT_EQ(TextsOf(4), "will");
  EXPECT_EQ(PairsOf(3, 1), "00");
  // A modal's infinitive makes no second walk and takes the subject's pair.
  ScopedSentence t(
      "dat : that/2 | wij : we/n/6 | kunnen : can/v f2=m sem=43 | zullen lemma=zull : shall/v f2=w | . : ./!!",
      kDutchToEnglish);
  AgreeClass43(Context(3, 1, 0, 0, 'l'));
  EXPECT_EQ(PairsOf(3, 1), "12");
  EXPECT_EQ(TextsOf(4), "shall");
}

TEST_F(Class43Test, NoSubjectFound) {
  Run(AgreeClass43,
      {
          // To the left: the caller is to search to the right...
          {"dat : that/2 | lezen : read/v sem=43 | . : ./!!", 2, 0, 'l', "", 1, false},
          {"nu : now/d | lezen : read/v sem=43 | . : ./!!", 2, 0, 'l', "", 1, false},
          // ... except for a participle after a form of "haben".
          {"er : there/d | hat lemma=hab : has/v | gelesen : read/v f3=G sem=43 | . : ./!!", 3, 0, 'l', "", 0, false},
          // To the right every plural person stays (a past plural: "02").
          {"nu : now/d | lezen : read/v sem=43 | zo : so/d | . : ./!!", 2, 0, 'r', "00,12,32", 0, true},
          {"nu : now/d | lazen fc=4,0,0,0,0 : read/v sem=43 | zo : so/d | . : ./!!", 2, 0, 'r', "02", 0, true},
          // A noun that is no subject next to the edge: the edge all the same.
          {"nu : now/d | lezen : read/v sem=43 | zo : so/d | boek : book/n/4 tp=11", 2, 0, 'r', "00,12,32", 0, true},
          {"boek : book/n/4 tp=11 | lezen : read/v sem=43 | . : ./!!", 2, 0, 'l', "", 1, false},
      });
}

TEST_F(Class43Test, PairTestsOnASubjectNoun) {
  struct Case {
    const char* pairs;
    bool mixed;
    bool firstPersonPlural;
  };
  const Case cases[] = {
      {"tp=11,12", true, true},
      {"tp=12,32", false, true},
      {"tp=32,31", true, false},
      {"tp=11", false, false},
      {"", false, false},
      // Only the six stored pairs are read, whatever the count says.
      {"tp=11,11,11,11,11,11 tpc=9", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    ScopedSentence s(std::string("kinderen : children/n/2 ") + c.pairs + " | . : ./!!", kDutchToEnglish);
    EXPECT_EQ(HasMixedNumberPairs(1, 1), c.mixed);
    EXPECT_EQ(HasFirstPersonPluralPair(1, 1), c.firstPersonPlural);
  }
  ScopedSentence s("kinderen : children/n/2 tp=12 | . : ./!!", kDutchToEnglish);
  // A word outside the sentence has no pairs; a part outside 1..8 is an error.
  EXPECT_FALSE(HasFirstPersonPluralPair(5, 1));
  EXPECT_THROW(HasMixedNumberPairs(1, 9), RangeError);
  EXPECT_THROW(HasFirstPersonPluralPair(1, 0), RangeError);
}

TEST_F(Class43Test, MakeFirstPersonPlural) {
  ScopedSentence s("x : so/d + children/n/1 og=a e2=AB tp=11,32 ; children/n/1 tp=11 | . : ./!!", kDutchToEnglish);
  MakeFirstPersonPlural(1, 2);
  // No part's original code matches the noun (an adjective made a noun
  // matches no "n"): only part 2 changes. The pair that falls out of use
  // keeps its characters.
  EXPECT_EQ(DescribeWord(1), "x : so/d + children g=n og=a c=2 oc=1 tp=12,32 tpc=1 e2=AB ; children/n/1 tp=11");
  // A reading without the part is left alone.
  MakeFirstPersonPlural(1, 3);
  EXPECT_EQ(FirstReadingOf(1)->Parts[3].TensePairCount, 0);
}

}  // namespace
}  // namespace zr
