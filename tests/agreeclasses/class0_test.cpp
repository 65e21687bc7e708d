// The agreement rules of verb class 0: the forms of "zijn" and "zullen",
// the subordinate clause with "zij" after the verb, the given subject,
// imperatives, and the subject search with its two edge rules.
#include <gtest/gtest.h>

#include "core/model/word_table.h"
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

class Class0Test : public test::RuleSetTest {};

TEST_F(Class0Test, FormsOfZijnAndZullen) {
  Run(AgreeClass0,
      {
          // "ben": "are" after a second-person subject, else "am".
          {"jij : you/n/8 | ben : be/v | . : ./!!", 2, 1, 'l', "22", 0, false},
          {"je : you/n/8 | ben : be/v | . : ./!!", 2, 1, 'l', "22", 0, false},
          {"ik : I/n/5 | ben : be/v | . : ./!!", 2, 1, 'l', "11", 0, false},
          {"ben : be/v | ik : I/n/5 | . : ./!!", 1, 0, 'l', "11", 0, false},
          // "bent" is always "are", written at once.
          {"hij : he/n/1 | bent : be/v | . : ./!!", 2, 1, 'l', "22", 0, false, 2, "bent : are/v dt=be tp=22"},
          // "was": "were" after a second-person subject, else "was".
          {"u : you/n/8 | was : be/v | . : ./!!", 2, 1, 'l', "02", 0, false},
          {"hij : he/n/1 | was : be/v | . : ./!!", 2, 1, 'l', "01", 0, false},
          {"was : be/v | . : ./!!", 1, 0, 'r', "01", 0, false},
          // "is", by its form or by its lemma.
          {"het : it/n/4 | is : be/v | . : ./!!", 2, 1, 'l', "31", 0, false},
          {"x lemma=is : be/v | . : ./!!", 1, 0, 'l', "31", 0, false},
      });
}

// The plural "zijn" after a modal with only its complement between is the
// modal's infinitive ("zullen groot zijn": will be big), whatever subject
// stands before the modal; a verb of another kind there stops the rule.
TEST_F(Class0Test, PluralZijnAfterAModalIsItsInfinitive) {
  Run(AgreeClass0,
      {
          {"bestanden : files/n/2 | zullen : will/v f2=m | groot : big/a | zijn : be/v | . : ./!!", 4, 1, 'l', "00", 0,
           true},
          {"zij : they/n/2 | zullen : will/v f2=m | niet : not/d | de : the/t | grootste : biggest/a | "
           "zijn : be/v | . : ./!!",
           6, 1, 'l', "00", 0, true},
          {"bestanden : files/n/2 | blijven : stay/v | groot : big/a | zijn : be/v | . : ./!!", 4, 0, 'l', "32", 0,
           true},
      });
}

TEST_F(Class0Test, ZalKeepsAllThreeSingularPersons) {
  // A "zij" of several readings before "zal" is "she"; the subject noun
  // phrase is settled.
  ScopedSentence s("zij : they/n/2 ; she/n/3 | zal : will/v f2=w | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(2, 1, 1, 1);
  AgreeClass0(c);
  EXPECT_EQ(PairsOf(2, 1), "11,21,31");
  EXPECT_EQ(c.PairIndex, 3);
  EXPECT_EQ(retry_, 0);
  EXPECT_EQ(DescribeWord(1), "zij : she/n/3 dt=they tp=\"  \" am=1");
}

TEST_F(Class0Test, IsMakesAZijSubjectShe) {
  ScopedSentence s("ze : they/n/2 ; she/n/3 | is : be/v | . : ./!!", kDutchToEnglish);
  AgreeClass0(Context(2, 1, 1, 1));
  EXPECT_EQ(PairsOf(2, 1), "31");
  // No subject noun phrase is settled after "is".
  EXPECT_EQ(DescribeWord(1), "ze : she/n/3 dt=they");
}

TEST_F(Class0Test, ZijAfterAVerbInASubordinateClauseIsLookedForToTheRight) {
  const char* sentence = "omdat : because/2 | kwam fc=2,0,0,0,0 : came/v | zij : she/n/3 | . : ./!!";
  Run(AgreeClass0,
      {
          {sentence, 2, 0, 'l', "", 1, false},
          // To the right the search finds the pronoun.
          {sentence, 2, 0, 'r', "03", 0, true},
          // Only with form code 2, and only before "zij" or "ze".
          {"omdat : because/2 | kwam : came/v | zij : she/n/3 | . : ./!!", 2, 0, 'l', "", 1, false},
          {"omdat : because/2 | kwam fc=2,0,0,0,0 : came/v | hij : he/n/1 | . : ./!!", 2, 0, 'l', "", 1, false},
      });
}

TEST_F(Class0Test, VerbsOfOtherAuxiliaryKindsAreLeftAlone) {
  Run(AgreeClass0, {
                       {"hij : he/n/1 | werkte : work/v f2=a | . : ./!!", 2, 1, 'l', "", 0, false},
                       {"hij : he/n/1 | werkte : work/v f2=f | . : ./!!", 2, 0, 'l', "", 0, false},
                   });
}

TEST_F(Class0Test, AGivenSubjectGoesToThePronounRules) {
  Run(AgreeClass0, {
                       // The plural "zijn" takes its pair from the subject.
                       {"wij : we/n/6 | zijn : be/v | . : ./!!", 2, 1, 'l', "12", 0, true},
                       {"jullie : you/n/7 | zijn : be/v | . : ./!!", 2, 1, 'l', "22", 0, true},
                       {"zij : she/n/3 ; they/n/2 | zijn : be/v | . : ./!!", 2, 1, 'l', "32", 0, true, 1,
                        "zij : they/n c=2 oc=3 dt=she tp=\"  \" am=1"},
                       // A sentence-initial finite dictionary verb (an inverted clause).
                       {"werkte fc=3,0,0,0,0 : work/v e2=ab | hij : he/n/1 | ? : ?/!!", 1, 2, 'l', "01", 0, true},
                   });
}

TEST_F(Class0Test, ASentenceInitialVerbWithoutFiniteFormIsAnImperative) {
  Run(AgreeClass0,
      {
          // Rule A (a subject was given): the pronoun after the verb is its
          // object.
          {"kom : come/v | hij : he/n/1 | . : ./!!", 1, 2, 'l', "00", 0, false, 2, "hij : him/n/1 dt=he"},
          {"werkte fc=3,0,0,0,0 : work/v | hij : he/n/1 | . : ./!!", 1, 2, 'l', "00", 0, false},
          {"werd : become/v | hij : he/n/1 | . : ./!!", 1, 2, 'l', "01", 0, false},
          // Rule B (no subject).
          {"help : help/v | ik : I/n/5 | . : ./!!", 1, 0, 'l', "00", 0, false, 2, "ik : me/n/5 dt=I"},
          {"help : help/v | wij : we/n/6 | . : ./!!", 1, 0, 'r', "00", 0, false, 2, "wij : us/n/6 dt=we"},
          {"help : help/v | zij : she/n/3 ; they/n/2 | . : ./!!", 1, 0, 'l', "00", 0, false, 2, "zij : her/n/3 dt=she"},
          {"help : help/v | ze : they/n/2 ; she/n/3 | . : ./!!", 1, 0, 'l', "00", 0, false, 2, "ze : them/n/2 dt=they"},
          {"hielp fc=3,0,0,0,0 : help/v | hem : him/n/1 | . : ./!!", 1, 0, 'l', "01", 0, false},
          // A question keeps its subject pronoun.
          {"help : help/v | hij : he/n/1 | ? : ?/!!", 1, 0, 'l', "00", 0, false, 2, "hij : he/n/1"},
          // A verb alone.
          {"help : help/v", 1, 0, 'l', "00", 0, false},
          // A verb after "en" that joins a sentence-initial class-0 verb.
          {"kom : come/v | en : and/c | help : help/v | hij : he/n/1 | . : ./!!", 3, 0, 'l', "00", 0, false, 4,
           "hij : him/n/1 dt=he"},
      });
}

TEST_F(Class0Test, TheSearchFindsAPronounSubject) {
  Run(AgreeClass0, {
                       {"hij : he/n/1 | werkte : work/v | . : ./!!", 2, 0, 'l', "01", 0, true},
                       {"hij : he/n/1 | kan : can/v f2=m | . : ./!!", 2, 0, 'l', "31", 0, true},
                       {"ik : I/n/5 | werkte fc=3,0,0,0,0 : work/v | . : ./!!", 2, 0, 'l', "01", 0, true},
                       {"ik : I/n/5 | werk : work/v | . : ./!!", 2, 0, 'l', "11", 0, true},
                       {"jij : you/n/8 | werkte fc=3,0,0,0,0 : work/v | . : ./!!", 2, 0, 'l', "01", 0, true},
                       {"jij : you/n/8 | kon fc=3,0,0,0,0 : can/v f2=m | . : ./!!", 2, 0, 'l', "21", 0, true},
                       {"ik : I/n/5 | weet lemma=weet fc=3,0,0,0,0 : know/v | . : ./!!", 2, 0, 'l', "11", 0, true},
                       {"het : it/n/4 | regende : rain/v | . : ./!!", 2, 0, 'l', "04", 0, true},
                       {"het : it/n/4 | kon fc=3,0,0,0,0 : can/v f2=m | . : ./!!", 2, 0, 'l', "01", 0, true},
                       {"wij : we/n/6 | werkten : work/v | . : ./!!", 2, 0, 'l', "02", 0, true},
                       {"wij : we/n/6 | kunnen : can/v f2=m | . : ./!!", 2, 0, 'l', "12", 0, true},
                       {"wij : we/n/6 | zijn : be/v | . : ./!!", 2, 0, 'l', "12", 0, true},
                       // Searched to the right.
                       {"toen : then/d | werkte : work/v | hij : he/n/1 | . : ./!!", 2, 0, 'r', "01", 0, true},
                   });
}

TEST_F(Class0Test, TheSearchSettlesZijAndZe) {
  Run(AgreeClass0,
      {
          {"zij : she/n/3 ; they/n/2 | werkte : work/v | . : ./!!", 2, 0, 'l', "03", 0, true, 1, "zij : she/n/3"},
          {"zij : they/n/2 ; she/n/3 | zijn : be/v | . : ./!!", 2, 0, 'l', "32", 0, true, 1, "zij : they/n/2"},
          {"ze : she/n/3 ; they/n/2 | zijn : be/v | . : ./!!", 2, 0, 'l', "32", 0, true, 1, "ze : they/n/2 dt=she"},
          {"zij : they/n/2 ; she/n/3 | kan : can/v f2=m | . : ./!!", 2, 0, 'l', "31", 0, true, 1,
           "zij : she/n/3 dt=they"},
          // A one-reading "zij" of class "3" is the pronoun, unchanged...
          {"zij : she/n/3 | werkte : work/v | . : ./!!", 2, 0, 'l', "03", 0, true},
          // ... one of another class is read by the noun rows: a plural before
          // another form than "zijn" is passed over.
          {"nu : now/d | zij : they/n/2 | werkte : work/v | snel : fast/d | . : ./!!", 3, 0, 'l', "", 1, false, 2,
           "zij : they/n/2"},
      });
}

TEST_F(Class0Test, TheSearchFindsANounSubject) {
  Run(AgreeClass0,
      {
          // A noun of tense "1", or of no tense and no entry code.
          {"de : the/t | man : man/n/1 tp=11 | werkte : work/v | . : ./!!", 3, 0, 'l', "01", 0, true},
          {"de : the/t | vrouw : woman/n/3 | werkte : work/v | . : ./!!", 3, 0, 'l', "03", 0, true},
          {"de : the/t | vrouw : woman/n/3 | kan : can/v f2=m | . : ./!!", 3, 0, 'l', "31", 0, true},
          {"de : the/t | vrouw : woman/n/3 | werk fc=1,0,0,0,0 : work/v | . : ./!!", 3, 0, 'l', "31", 0, true},
          {"de : the/t | man : man/n/1 | waren : be/v | . : ./!!", 3, 0, 'l', "02", 0, true},
          // Nouns of another tense or with an entry code are passed over.
          {"hij : he/n/1 | het : the/t | boek : book/n/4 tp=41 | las : read/v | . : ./!!", 4, 0, 'l', "01", 0, true},
          {"hij : he/n/1 | boek : book/n/4 e1=XX | las : read/v | . : ./!!", 3, 0, 'l', "01", 0, true},
      });
}

TEST_F(Class0Test, BeforeZijnASingularNounIsPassedOverForAPlural) {
  // The singular noun writes its pair and the walk goes on; the plural
  // before it writes "32" at the same index.
  ScopedSentence s("vrouwen : women/n/2 | en : and/c | man : man/n/1 | zijn : be/v | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(4, 1, 0, 0, 'l');
  AgreeClass0(c);
  EXPECT_EQ(PairsOf(4, 1), "32,  ");
  EXPECT_EQ(c.WalkWord, 1);
  EXPECT_TRUE(c.SubjectFound);
  EXPECT_EQ(retry_, 0);
}

TEST_F(Class0Test, TheSearchReachingTheEdge) {
  Run(AgreeClass0,
      {
          // To the left with no subject: the caller is to search to the right.
          {"snel : fast/d | werkte : work/v | nu : now/d | . : ./!!", 2, 0, 'l', "", 1, false},
          // A verb right before: the clause's finite verb.
          {"hij : he/n/1 | heeft : has/v f2=h | werkte : work/v | nu : now/d | . : ./!!", 3, 0, 'l', "", 1, false},
          // The verb is one of the last two words: edge rule E adds a pair too.
          {"snel : fast/d | werkte : work/v | . : ./!!", 2, 0, 'l', "00", 1, false},
          // To the right: edge rule E.
          {"snel : fast/d | werkte : work/v | nu : now/d | zo : so/d | . : ./!!", 2, 0, 'r', "00", 0, false},
          {"snel : fast/d | werkte fc=3,0,0,0,0 : work/v | nu : now/d | zo : so/d | . : ./!!", 2, 0, 'r', "01", 0,
           false},
          {"snel : fast/d | kan : can/v f2=m | nu : now/d | zo : so/d | . : ./!!", 2, 0, 'r', "31", 0, false},
          // A noun that is no subject as the last word: the edge all the same.
          {"snel : fast/d | werkte : work/v | nu : now/d | mannen : men/n/2", 2, 0, 'r', "00", 0, false},
          // No search possible: edge rule D.
          {"snel : fast/d | werkte : work/v | . : ./!!", 2, 0, 'r', "00", 0, false},
          {"snel : fast/d | kon fc=3,0,0,0,0 : can/v f2=m | . : ./!!", 2, 0, 'r', "01", 0, false},
      });
}

TEST_F(Class0Test, ErFirstWithItsSubjectAfterItIsNoImperative) {
  // "Er zijn veel mensen", "Er waren veel mensen": the verb is part 2 of the
  // sentence's first word and agrees with the subject the clause rules found.
  struct Case {
    const char* sentence;
    const char* pairs;
  };
  for (const Case& k :
       {Case{"\"er zijn\" src=2 : there/d + be/v | veel : many/d | mensen : people/n/2 tp=12 | . : ./!!", "12"},
        Case{"\"er waren\" src=2 : there/d + be/v | veel : many/d | mensen : people/n/2 tp=12 | . : ./!!", "02"}}) {
    SCOPED_TRACE(k.sentence);
    ScopedSentence s(k.sentence, kDutchToEnglish);
    AgreeClass0(Context(1, 2, 3, 1, 'r'));
    EXPECT_EQ(PairsOf(1, 2), k.pairs);
  }
}

TEST_F(Class0Test, AVerbPartAfterTheFirstSearchesItsOwnWordFirst) {
  // "er zijn": the walk starts at "er", part 1 of the verb's own word.
  ScopedSentence s("mannen : men/n/2 | \"er zijn\" src=2 : there/d + be/v | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(2, 2, 0, 0, 'l');
  AgreeClass0(c);
  EXPECT_EQ(PairsOf(2, 2), "32");
  EXPECT_EQ(c.WalkWord, 1);
}

}  // namespace
}  // namespace zr
