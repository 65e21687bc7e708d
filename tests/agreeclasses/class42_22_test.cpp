// The agreement rules of verb classes 42 (a plural past, always "02") and
// 22 (a singular past by its subject, with the three third persons when no
// subject is found), each with its given-subject rules; and the second walk
// of class 22 past a noun undecided between subject and object.
#include <gtest/gtest.h>

#include "core/model/word_table.h"
#include "core/nl_en/agreement_class42_22.h"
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

class Class42Test : public test::RuleSetTest {};

TEST_F(Class42Test, GivenSubjects) {
  Run(AgreeClass42, {
                        {"zij : she/n/3 e1=XX ; they/n/2 | werkten : work/v sem=42 | . : ./!!", 2, 1, 'l', "02", 0,
                         false, 1, "zij : they/n/2 dt=she tp=\"  \" am=1"},
                        // A pronoun of class "2" already keeps its class; "they" all the same.
                        {"ze : she/n/2 e1=XX ; they/n/2 | werkten : work/v sem=42 | . : ./!!", 2, 1, 'l', "02", 0,
                         false, 1, "ze : they/n/2 dt=she tp=\"  \" am=1"},
                        // One reading: already settled.
                        {"zij : she/n/3 | werkten : work/v sem=42 | . : ./!!", 2, 1, 'l', "02", 0, false, 1,
                         "zij : she/n/3 tp=\"  \" am=1"},
                        // Any other subject: "02", and its noun phrase is settled.
                        {"de : the/t | man : man/n/1 tp=11,41 | werkten : work/v sem=432 | . : ./!!", 3, 2, 'r', "02",
                         0, false, 2, "man : man/n/1 tp=11 am=1"},
                    });
}

TEST_F(Class42Test, TheSearch) {
  Run(AgreeClass42,
      {
          {"zij : she/n/3 ; they/n/2 | werkten : work/v sem=42 | . : ./!!", 2, 0, 'l', "02", 0, true, 1,
           "zij : they/n/2 dt=she"},
          {"ze : she/n/3 | werkten : work/v sem=42 | . : ./!!", 2, 0, 'l', "02", 0, true, 1, "ze : she/n/3"},
          {"de : the/t | kinderen : children/n/2 tp=11 | werkten : work/v sem=42 | . : ./!!", 3, 0, 'l', "02", 0, true},
          {"de : the/t | familie : family/n/6 tp=11 | werkten : work/v sem=42 | . : ./!!", 3, 0, 'l', "02", 0, true},
          {"toen : then/d | werkten : work/v sem=42 | de : the/t | kinderen : children/n/2 tp=11 | . : ./!!", 2, 0, 'r',
           "02", 0, true},
          // A singular noun is no subject; to the left the caller is to search
          // to the right, to the right "02" is written all the same.
          {"de : the/t | man : man/n/1 tp=11 | werkten : work/v sem=42 | . : ./!!", 3, 0, 'l', "", 1, false},
          {"nu : now/d | werkten : work/v sem=42 | de : the/t | man : man/n/1 tp=11 | . : ./!!", 2, 0, 'r', "02", 0,
           false},
          // No search possible.
          {"werkten : work/v sem=42 | . : ./!!", 1, 0, 'l', "", 1, false},
          {"werkten : work/v sem=42 | . : ./!!", 1, 0, 'r', "02", 0, false},
      });
}

class Class22Test : public test::RuleSetTest {};

TEST_F(Class22Test, GivenSubjects) {
  Run(AgreeClass22,
      {
          {"hij : he/n/1 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "01", 0, true},
          {"ik : I/n/5 | werkte : work/v sem=235 | . : ./!!", 2, 1, 'l', "01", 0, true},
          {"zij : they/n/2 e1=XX ; she/n/3 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "03", 0, true, 1,
           "zij : she/n/3 dt=they tp=\"  \" am=1"},
          // A pronoun already of class "3" keeps its entry code.
          {"zij : she/n/3 e1=XX ; they/n/2 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "03", 0, true, 1,
           "zij : she/n/3 tp=\"  \" e1=XX am=1"},
          {"jij : you/n/8 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "02", 0, true},
          {"u : you/n/8 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "02", 0, true},
          {"het : it/n/4 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "04", 0, true},
          // A one-reading "zij" of another class is not "she": no pair.
          {"zij : they/n/2 | werkte : work/v sem=22 | . : ./!!", 2, 1, 'l', "", 0, false, 1,
           "zij : they/n/2 tp=\"  \" am=1"},
          // Nouns of tense "1" agree by their class (another class: "1"), and
          // leave the subject open.
          {"de : the/t | vrouw : woman/n/3 tp=11 | werkte : work/v sem=22 | . : ./!!", 3, 2, 'l', "03", 0, false},
          {"de : the/t | mannen : men/n/2 tp=11 | werkte : work/v sem=22 | . : ./!!", 3, 2, 'l', "01", 0, false},
          {"de : the/t | man : man/n/1 | werkte : work/v sem=22 | . : ./!!", 3, 2, 'l', "", 0, false, 2,
           "man : man/n/1 tp=\"  \" am=1"},
      });
}

TEST_F(Class22Test, IkWithAFormCode4VerbMarksItsReading) {
  for (std::uint8_t subject : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(subject);
    ScopedSentence s("ik : I/n/5 | werkten fc=4,0,0,0,0 : work/v sem=22 | . : ./!!", kDutchToEnglish);
    AgreeClass22(Context(2, 1, subject, subject, 'l'));
    EXPECT_EQ(PairsOf(2, 1), "01");
    EXPECT_EQ(RoleAt(2), "k");
  }
}

TEST_F(Class22Test, TheSearch) {
  Run(AgreeClass22,
      {
          {"hij : he/n/1 | werkte : work/v sem=22 | . : ./!!", 2, 0, 'l', "01", 0, true},
          {"ik : I/n/5 | werkte : work/v sem=22 | . : ./!!", 2, 0, 'l', "01", 0, true},
          {"ze : they/n/2 ; she/n/3 | werkte : work/v sem=22 | . : ./!!", 2, 0, 'l', "03", 0, true, 1,
           "ze : she/n/3 dt=they"},
          {"het : it/n/4 | werkte : work/v sem=22 | . : ./!!", 2, 0, 'l', "04", 0, true},
          {"toen : then/d | werkte : work/v sem=22 | de : the/t | vrouw : woman/n/3 tp=11 | . : ./!!", 2, 0, 'r', "03",
           0, true},
          // Past forms of classes 21 and 22 share the subject and are walked
          // over; any other verb ends the walk.
          {"hij : he/n/1 | kwam : came/v sem=21 | en : and/c | werkte : work/v sem=22 | . : ./!!", 4, 0, 'l', "01", 0,
           true},
          {"hij : he/n/1 | heeft : has/v sem=38 | werkte : work/v sem=22 | . : ./!!", 3, 0, 'l', "", 1, false},
          {"nu : now/d | werkte : work/v sem=22 | heeft : has/v | hij : he/n/1 | . : ./!!", 2, 0, 'r', "01,03,04", 0,
           false},
          // A one-reading "zij" of another class is passed over.
          {"nu : now/d | zij : they/n/2 | werkte : work/v sem=22 | zo : so/d | . : ./!!", 3, 0, 'l', "01,03,04", 0,
           false},
      });
}

TEST_F(Class22Test, WithoutASubjectEveryThirdPersonStays) {
  Run(AgreeClass22, {
                        // The walk reached the edge, in either direction.
                        {"nu : now/d | werkte : work/v sem=22 | . : ./!!", 2, 0, 'l', "01,03,04", 0, false},
                        {"nu : now/d | werkte : work/v sem=22 | zo : so/d | . : ./!!", 2, 0, 'r', "01,03,04", 0, false},
                        // A noun that is no subject as the last word: the edge all the same.
                        {"nu : now/d | werkte : work/v sem=22 | zo : so/d | boeken : books/n/2 tp=11", 2, 0, 'r',
                         "01,03,04", 0, false},
                        // No search possible: to the left the caller is to search right.
                        {"werkte : work/v sem=22 | . : ./!!", 1, 0, 'l', "", 1, false},
                        {"werkte : work/v sem=22 | . : ./!!", 1, 0, 'r', "01,03,04", 0, false},
                    });
}

TEST_F(Class22Test, ASingularNounSubject) {
  Run(AgreeClass22,
      {
          // Decided: its class, and the noun is left as it is.
          {"de : the/t | vrouw : woman/n/3 tp=11 | werkte : work/v sem=22 | . : ./!!", 3, 0, 'l', "03", 0, true, 2,
           "vrouw : woman/n/3 tp=11"},
          // Undecided between subject and object, with no pronoun beyond it:
          // it is the subject, and its noun phrase is settled.
          {"het : the/t | boek : book/n/4 tp=11,41 | viel : fell/v sem=22 | . : ./!!", 3, 0, 'l', "04", 0, true, 2,
           "boek : book/n/4 tp=11 am=1"},
          // The second walk ends at a verb other than 21, 22 and 23...
          {"hij : he/n/1 | zag : saw/v sem=38 | boek : book/n/4 tp=11,41 | viel : fell/v sem=22 | . : ./!!", 4, 0, 'l',
           "04", 0, true},
          // ... passes those, and takes "hij", "ik", "het" or a decided noun.
          {"hij : he/n/1 | had : had/v sem=23 | boek : book/n/4 tp=11,41 | las : read/v sem=22 | . : ./!!", 4, 0, 'l',
           "01", 0, true, 3, "boek : book/n/4 tp=11,41"},
          {"ik : I/n/5 | boek : book/n/4 tp=11,41 | las : read/v sem=22 | . : ./!!", 3, 0, 'l', "01", 0, true},
          {"het : it/n/4 | boek : book/n/4 tp=11,41 | las : read/v sem=22 | . : ./!!", 3, 0, 'l', "04", 0, true},
          {"man : man/n/1 tp=11 | boek : book/n/4 tp=11,41 | las : read/v sem=22 | . : ./!!", 3, 0, 'l', "01", 0, true},
          // A noun of two pairs beyond is not decided: the first noun agrees.
          {"man : man/n/1 tp=11,41 | boek : book/n/4 tp=11,41 | las : read/v sem=22 | . : ./!!", 3, 0, 'l', "04", 0,
           true},
          // Pairs of other tenses make no second walk.
          {"hij : he/n/1 | boek : book/n/4 tp=11,31 | las : read/v sem=22 | . : ./!!", 3, 0, 'l', "04", 0, true, 2,
           "boek : book/n/4 tp=11 am=1"},
      });
}

TEST_F(Class22Test, ThePronounBeyondAnUndecidedNounIsTheSubject) {
  // "... zij het boek las": "she" is written into the pronoun, not the noun.
  ScopedSentence s("zij : they/n/2 ; she/n/3 | het : the/t | boek : book/n/4 tp=11,41 | las : read/v sem=22 | . : ./!!",
                   kDutchToEnglish);
  AgreementContext& c = Context(4, 1, 0, 0, 'l');
  AgreeClass22(c);
  EXPECT_EQ(PairsOf(4, 1), "03");
  EXPECT_TRUE(c.SubjectFound);
  EXPECT_EQ(c.SecondWalkWord, 1);
  EXPECT_EQ(DescribeWord(1), "zij : she/n/3 dt=they");
  EXPECT_EQ(DescribeWord(3), "boek : book/n/4 tp=11,41");
}

}  // namespace
}  // namespace zr
