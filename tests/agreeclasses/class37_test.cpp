// The agreement rules of verb classes 37 and 38: the given subject
// (Class37SubjectRules), the exclamation that starts with its verb, the
// subject search with its stop at a perfect auxiliary, and the edge rule.
#include <gtest/gtest.h>

#include "core/model/word_table.h"
#include "core/nl_en/agreement_class37.h"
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

class Class37Test : public test::RuleSetTest {};

TEST_F(Class37Test, GivenSecondPersonSubjectsAreYou) {
  Run(AgreeClass37,
      {
          {"u : u/n/5 ; you/n/8 | werkt : work/v | . : ./!!", 2, 1, 'l', "22", 0, true, 1,
           "u : you/n c=8 oc=5 dt=u tp=\"  \" am=1"},
          {"jij : you/n/8 | werkt : work/v | . : ./!!", 2, 1, 'l', "22", 0, true},
          {"jullie : you/n/7 | werkt : work/v | . : ./!!", 2, 1, 'l', "22", 0, true},
          // After a plain adjective "jullie" is no subject pronoun ("beste
          // jullie"): the third-person rules are tried and find nothing.
          {"beste : dear/a | jullie : you/n/7 | werkt : work/v | . : ./!!", 3, 2, 'l', "", 0, false, 2,
           "jullie : you/n/7 tp=\"  \" am=1"},
          // ... but a relative "die", an unknown word, or a word of two unlike
          // readings is no such adjective.
          {"die : that/a | jullie : you/n/7 | werkt : work/v | . : ./!!", 3, 2, 'l', "22", 0, true},
          {"beste src=0 : dear/a | jullie : you/n/7 | werkt : work/v | . : ./!!", 3, 2, 'l', "22", 0, true},
          {"beste : dear/a ; best/n | jullie : you/n/7 | werkt : work/v | . : ./!!", 3, 2, 'l', "22", 0, true},
      });
}

TEST_F(Class37Test, GivenThirdPersonSubjects) {
  Run(AgreeClass37,
      {
          {"hij : he/n/1 | werkt : work/v | . : ./!!", 2, 1, 'l', "31", 0, true},
          {"het : it/n/4 | werkt : work/v | . : ./!!", 2, 1, 'l', "31", 0, true},
          // "zij" is "she": these forms are singular.
          {"zij : they/n/2 ; she/n/3 | werkt : work/v | . : ./!!", 2, 1, 'l', "31", 0, true, 1,
           "zij : she/n/3 dt=they tp=\"  \" am=1"},
          // A one-reading "ze" is not changed.
          {"ze : they/n/2 | werkt : work/v | . : ./!!", 2, 1, 'l', "31", 0, true, 1, "ze : they/n/2 tp=\"  \" am=1"},
          // A past form, and (for a given subject) form code 5, give tense "0".
          {"hij : he/n/1 | werkte fc=3,0,0,0,0 : work/v | . : ./!!", 2, 1, 'l', "01", 0, true},
          {"hij : he/n/1 | werkt fc=5,0,0,0,0 : work/v | . : ./!!", 2, 1, 'l', "01", 0, true},
          // Singular nouns of tense "1".
          {"de : the/t | man : man/n/1 tp=11 | werkt : work/v | . : ./!!", 3, 2, 'l', "31", 0, true},
          {"het : the/t | kind : child/n/4 tp=11 | werkt : work/v | . : ./!!", 3, 2, 'l', "31", 0, true},
          // A feminine noun is third person as much as the others ("de vrouw
          // werkt" -> "the woman works"); a noun of another tense is not.
          {"de : the/t | vrouw : woman/n/3 tp=11 | werkt : work/v | . : ./!!", 3, 2, 'l', "31", 0, true},
          {"de : the/t | man : man/n/1 tp=41 | werkt : work/v | . : ./!!", 3, 2, 'l', "", 0, false},
      });
}

TEST_F(Class37Test, ACapitalisedPluralBeforeASingularNounIsOneName) {
  Run(AgreeClass37,
      {
          {"dec=1 Staten : States/n/2 tp=11 | regering : government/n/4 tp=11 | werkt : work/v | . : ./!!", 3, 1, 'l',
           "31", 0, true},
          // Not capitalised, or before no singular noun of tense "1".
          {"staten : states/n/2 tp=11 | regering : government/n/4 tp=11 | werkt : work/v | . : ./!!", 3, 1, 'l', "", 0,
           false},
          {"dec=1 Staten : States/n/2 tp=11 | regering : government/n/4 tp=41 | werkt : work/v | . : ./!!", 3, 1, 'l',
           "", 0, false},
          // The last word has no word after it.
          {"nu : now/d | werkt : work/v | dec=1 Staten : States/n/2 tp=11", 2, 3, 'l', "", 0, false},
      });
}

TEST_F(Class37Test, ASentenceThatStartsWithItsVerbIsAnImperative) {
  Run(AgreeClass37,
      {
          // The subject given: any sentence but a question.
          {"geeft : give/v | u : you/n/8 | . : ./!!", 1, 2, 'l', "00", 0, false, 2, "u : */n/8 dt=you"},
          {"helpt : help/v | wij : we/n/6 | . : ./!!", 1, 2, 'l', "00", 0, false, 2, "wij : us/n/6 dt=we"},
          {"helpt : help/v | zij : she/n/3 | . : ./!!", 1, 2, 'l', "00", 0, false, 2, "zij : them/n/3 dt=she"},
          {"werkt : work/v | hij : he/n/1 | ? : ?/!!", 1, 2, 'l', "31", 0, true, 2, "hij : he/n/1 tp=\"  \" am=1"},
          // No subject: an exclamation.
          {"helpt : help/v | wij : we/n/6 | ! : !/!!", 1, 0, 'l', "00", 0, false, 2, "wij : us/n/6 dt=we"},
          {"helpt : help/v | wij : we/n/6 | . : ./!!", 1, 0, 'l', "", 1, false, 2, "wij : we/n/6"},
      });
}

TEST_F(Class37Test, TheSearchFindsTheSubject) {
  Run(AgreeClass37,
      {
          {"hij : he/n/1 | werkt : work/v | . : ./!!", 2, 0, 'l', "31", 0, true},
          {"toen : then/d | werkt : work/v | hij : he/n/1 | . : ./!!", 2, 0, 'r', "31", 0, true},
          {"u : u/n/5 ; you/n/8 | werkt : work/v | . : ./!!", 2, 0, 'l', "22", 0, true, 1, "u : you/n c=8 oc=5 dt=u"},
          // Form codes 2 and 4 give the plural past; 4 marks the verb reading.
          {"jij : you/n/8 | werkte fc=2,0,0,0,0 : work/v | . : ./!!", 2, 0, 'l', "02", 0, true},
          {"jij : you/n/8 | werkten fc=4,0,0,0,0 : work/v | . : ./!!", 2, 0, 'l', "02", 0, true},
          {"zij : they/n/2 | werkt : work/v | . : ./!!", 2, 0, 'l', "31", 0, true, 1, "zij : she/n/3 dt=they"},
          {"ze : she/n/3 e1=XX ; they/n/2 | werkt : work/v | . : ./!!", 2, 0, 'l', "31", 0, true, 1,
           "ze : she/n/3 e1=XX"},
          {"de : the/t | vrouw : woman/n/3 tp=11 | werkt : work/v | . : ./!!", 3, 0, 'l', "31", 0, true},
          {"du : du/n/5 | arbeitest : work/v | . : ./!!", 2, 0, 'l', "21", 0, true},
          // Other nouns are passed over.
          {"hij : he/n/1 | boeken : books/n/2 tp=11 | leest : read/v | . : ./!!", 3, 0, 'l', "31", 0, true},
          {"hij : he/n/1 | du : du/n/5 | werkt : work/v | . : ./!!", 3, 0, 'l', "31", 0, true},
      });
}

TEST_F(Class37Test, ThirdPersonZijSettledAsSheLosesItsEntryCode) {
  ScopedSentence s("zij : they/n/2 e1=XX ; she/n/3 | werkt : work/v | . : ./!!", kDutchToEnglish);
  AgreeClass37(Context(2, 1, 0, 0, 'l'));
  EXPECT_EQ(DescribeWord(1), "zij : she/n/3 dt=they");
}

TEST_F(Class37Test, ARoleKMarksAFormCode4VerbAfterYou) {
  ScopedSentence s("jij : you/n/8 | werkten fc=4,0,0,0,0 : work/v | . : ./!!", kDutchToEnglish);
  AgreeClass37(Context(2, 1, 0, 0, 'l'));
  EXPECT_EQ(RoleAt(2), "k");
}

TEST_F(Class37Test, ASubjectUndecidedBetweenTenses1And4BecomesASubject) {
  // The found noun keeps only its subject pairs, in every reading.
  ScopedSentence s("de : the/t | man : man/n/1 tp=11,41 ; man/v tp=11,41 | werkt : work/v | . : ./!!", kDutchToEnglish);
  AgreeClass37(Context(3, 1, 0, 0, 'l'));
  EXPECT_EQ(PairsOf(3, 1), "31");
  EXPECT_EQ(DescribeWord(2), "man : man/n/1 tp=11 ; man/v tp=11");
  // The other order of tenses is left alone.
  ScopedSentence t("de : the/t | man : man/n/1 tp=11,31 | werkt : work/v | . : ./!!", kDutchToEnglish);
  AgreeClass37(Context(3, 1, 0, 0, 'l'));
  EXPECT_EQ(DescribeWord(2), "man : man/n/1 tp=11,31");
}

TEST_F(Class37Test, AParticipleStopsAtItsPerfectAuxiliary) {
  Run(AgreeClass37,
      {
          // Searched to the left, the auxiliary before the participle stops the
          // walk: its own subject is to be found the other way.
          {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gewerkt : worked/v f2=H f3=G | . : ./!!", 3, 0, 'l', "", 1,
           false},
          {"hij : he/n/1 | is lemma=zijn : is/v | gegaan : gone/v f2=& f3=G | . : ./!!", 3, 0, 'l', "", 1, false},
          // The kind must match the auxiliary ("S" wants "zijn").
          {"hij : he/n/1 | heeft lemma=hebb : has/v | gegaan : gone/v f2=S f3=G | . : ./!!", 3, 0, 'l', "31", 0, true},
          // Searched to the right: the pairs "31" and "22" (form code 2: "31").
          {"heeft lemma=hebb : has/v | gewerkt : worked/v f2=H f3=G | en : and/c | zo : so/d | . : ./!!", 2, 0, 'r',
           "31,22", 0, false},
          {"nu : now/d | gewerkt : worked/v f2=H f3=G | heeft lemma=hebb : has/v | hij : he/n/1 | . : ./!!", 2, 0, 'r',
           "31,22", 0, false},
          {"nu : now/d | gewerkt fc=2,0,0,0,0 : worked/v f2=H f3=G | heeft lemma=hebb : has/v | hij : he/n/1", 2, 0,
           'r', "31", 0, false},
      });
}

TEST_F(Class37Test, TheEdgeRule) {
  Run(AgreeClass37,
      {
          // To the left without a word before the verb, and to the left without
          // a subject: the caller is to search to the right.
          {"werkt : work/v | . : ./!!", 1, 0, 'l', "", 1, false},
          {"nu : now/d | werkt : work/v | . : ./!!", 2, 0, 'l', "", 1, false},
          // To the right, next to the sentence's end.
          {"nu : now/d | werkt fc=2,0,0,0,0 : work/v | . : ./!!", 2, 0, 'r', "31", 0, false},
          {"nu : now/d | werkte fc=3,0,0,0,0 : work/v | . : ./!!", 2, 0, 'r', "03", 0, false},
          {"nu : now/d | werkt : work/v | . : ./!!", 2, 0, 'r', "31,22,  ", 0, false},
          // A participle right after its auxiliary.
          {"heeft lemma=hebb : has/v | gewerkt : worked/v f2=H f3=G | . : ./!!", 2, 0, 'r', "", 1, false},
          // A noun that is no subject next to the edge: the edge all the same.
          {"nu : now/d | werkt : work/v | zo : so/d | boeken : books/n/2 tp=11", 2, 0, 'r', "31,22", 0, false},
          {"boeken : books/n/2 tp=11 | werkt : work/v | . : ./!!", 2, 0, 'l', "", 1, false},
      });
}

TEST_F(Class37Test, TheEdgeRuleReservesAThirdPair) {
  ScopedSentence s("nu : now/d | werkt : work/v | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(2, 1, 0, 0, 'r');
  AgreeClass37(c);
  EXPECT_EQ(c.PairIndex, 3);
  EXPECT_EQ(FirstReadingOf(2)->Parts[1].TensePairCount, 3);
}

}  // namespace
}  // namespace zr
