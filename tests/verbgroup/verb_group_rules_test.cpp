// The verb-group rules over whole sentences: the walk from the sentence end,
// the filters on auxiliary kinds, the group heads and their rules, the
// building with real Dutch stems and the ending's place.
#include "core/en_nl/verb_group_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"
#include "tests/verbgroup/verbgroup_fixture.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

class VerbGroupRules : public test::VerbGroupTest {
 protected:
  struct Case {
    const char* literal;
    const char* texts;  // AllTexts() after the rules
  };

  void RunCases(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      SCOPED_TRACE(c->literal);
      ScopedSentence s(c->literal);
      EnglishVerbGroupRules();
      EXPECT_EQ(AllTexts(), c->texts);
    }
  }
};

// ---- Person and tense from the subject and the chain -------------------------------------

TEST_F(VerbGroupRules, PresentAndPastAgreeWithTheSubject) {
  const Case cases[] = {
      // "-s" form (class " "): third person singular.
      {"he : hij/n/1 tp=11 | works : werk/v/\\x20 " WERK " | . : ./!!", "hij | werkt | ."},
      // The base form after a plural and after "i".
      {"they : zij/n/2 tp=11 | work : werk/v/0 " WERK " | . : ./!!", "zij | werken | ."},
      {"i : ik/n/5 | work : werk/v/0 " WERK " | . : ./!!", "ik | werk | ."},
      // A base-form reading whose English form ends in "-s" is the third
      // person; "-ss" is not.
      {"he : hij/n/1 tp=11 | works : werk/v/0 " WERK " | . : ./!!", "hij | werkt | ."},
      {"they : zij/n/2 tp=11 | kiss : werk/v/0 " WERK " | . : ./!!", "zij | werken | ."},
      // The past: singular and plural.
      {"he : hij/n/1 tp=11 | worked : werk/v/2 " WERK " | . : ./!!", "hij | werkte | ."},
      {"they : zij/n/2 tp=11 | worked : werk/v/2 " WERK " | . : ./!!", "zij | werkten | ."},
      // "those who" + a present form: plural.
      {"those : die/n/2 | who : die/r | work : werk/v/0 " WERK " | . : ./!!", "die | die | werken | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST_F(VerbGroupRules, ModalFutureAndConditional) {
  const Case cases[] = {
      // The verb after a modal is the infinitive; the modal agrees with the
      // subject.
      {"they : zij/n/2 tp=11 | can : kunn/v/0 " KUNN " | work : werk/v/0 " WERK " | . : ./!!",
       "zij | kunnen | werken | ."},
      {"he : hij/n/1 tp=11 | can : kunn/v/0 " KUNN " | work : werk/v/0 " WERK " | . : ./!!", "hij | kan | werken | ."},
      // After a modal an English form in "-s" is no third person.
      {"he : hij/n/1 tp=11 | can : kunn/v/0 " KUNN " | works : werk/v/0 " WERK " | . : ./!!", "hij | kan | werken | ."},
      // "will": "zal" and the infinitive at the end of the clause.
      {"he : hij/n/1 tp=11 | will : zull/v/0 " ZULL " | work : werk/v/0 " WERK " | hard : hard/d | . : ./!!",
       "hij | zal | hard | werken | ."},
      // "would": "zou" (class "2") and the infinitive.
      {"he : hij/n/1 tp=11 | would : zull/v/0 " ZULL " | work : werk/v/0 " WERK " | . : ./!!",
       "hij | zou | werken | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST_F(VerbGroupRules, WouldTiesThePresentFormToIt) {
  ScopedSentence s("he : hij/n/1 tp=11 | would : zull/v/0 " ZULL " ; zou/d | work : werk/v/0 " WERK " | . : ./!!");
  EnglishVerbGroupRules();
  // "would" keeps its first reading with class "2"; the verb is tied to it.
  EXPECT_EQ(ReadingCountAt(2), 1);
  EXPECT_EQ(ClassCodeAt(2, 1), "2");
  EXPECT_EQ(RoleAt(3), "k");
  EXPECT_EQ(PartAt(3, 1).LinkedWord, 2);
}

TEST_F(VerbGroupRules, PerfectChains) {
  const Case cases[] = {
      // "has" + participle: the Dutch auxiliary takes the place of "has".
      {"he : hij/n/1 tp=11 | has lemma=have : hebb/v/1 " HEBB " | worked : werk/v/2 f3=g " WERK " | . : ./!!",
       "hij | heeft | gewerkt | ."},
      // "has been" + "-ing": the present participle is read as a perfect.
      {"he : hij/n/1 tp=11 | \"has been\" lemma=\"have been\" : ben/v/3 f2=s | working : werk/v/1 f3=g " WERK
       " | . : ./!!",
       "hij | heeft | gewerkt | ."},
      // No perfect auxiliary before a past form: the simple past.
      {"he : hij/n/1 tp=11 | often : vaak/d | worked : werk/v/2 " WERK " | . : ./!!", "hij | vaak | werkte | ."},
      // "have" after a plural subject.
      {"they : zij/n/2 tp=11 | have lemma=have : hebb/v/0 " HEBB " | worked : werk/v/2 f3=g " WERK " | . : ./!!",
       "zij | hebben | gewerkt | ."},
      // "have" after "i".
      {"i : ik/n/5 | have lemma=have : hebb/v/0 " HEBB " | worked : werk/v/2 f3=g " WERK " | . : ./!!",
       "ik | heb | gewerkt | ."},
      // Conditional and modal perfect: the modal keeps its place and tense.
      {"he : hij/n/1 tp=11 | would : zull/v/0 " ZULL " | have lemma=have : hebb/v/0 " HEBB
       " | worked : werk/v/2 f3=g " WERK " | . : ./!!",
       "hij | zou | hebben | gewerkt | ."},
      {"he : hij/n/1 tp=11 | can : kunn/v/2 " KUNN " ; kan/d | have lemma=have : hebb/v/0 " HEBB
       " | worked : werk/v/2 f3=g " WERK " | . : ./!!",
       "hij | kan | hebben | gewerkt | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST_F(VerbGroupRules, OwnFormHasBeenGivesCodeFour) {
  ScopedSentence s("he : hij/n/1 tp=11 | \"has been\" lemma=\"have been\" : werk/v/2 " WERK " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(VerbGroupRun.FormCode, 4);
  EXPECT_EQ(AllTexts(), "hij | werkte | .");
}

TEST_F(VerbGroupRules, FuturePerfectInAQuestion) {
  // The question copy of "will" carries the finite verb; the second "will"
  // is written as nothing and "have" gives "zijn" for a verb with "zijn".
  ScopedSentence s("will : zull/v/0 " ZULL " | he : hij/n/1 tp=11 | will : zull/v/0 " ZULL
                   " ; zal/d | have lemma=have : hebb/v/0 " HEBB " | gone lemma=go : ga/v/2 f3=g " GA " | ? : ?/!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "zal | hij | * | zijn | gegaan | ?");
  EXPECT_EQ(ClassCodeAt(1, 1), "0");
  EXPECT_EQ(ReadingCountAt(3), 1);
  EXPECT_EQ(PartAt(5, 1).LinkedWord, 4);
}

TEST_F(VerbGroupRules, FuturePerfectInAStatement) {
  ScopedSentence s("he : hij/n/1 tp=11 | will : zull/v/3 " ZULL " | have lemma=have : hebb/v/0 " HEBB
                   " | gone lemma=go : ga/v/2 f3=g " GA " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "hij | zal | zijn | gegaan | .");
  EXPECT_EQ(ClassCodeAt(2, 1), "0");  // "will" gives its present class to the Dutch "zal"
}

TEST_F(VerbGroupRules, FormCodeNineFromTheDictionaryPair) {
  // A verb whose first pair is ("1", "2") needs no chain: the "i" before it
  // would otherwise give code 8.
  ScopedSentence s("i : ik/n/5 | work : werk/v/0 tp=12 " WERK " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(VerbGroupRun.FormCode, 9);
  EXPECT_EQ(AllTexts(), "ik | werken | .");
}

TEST_F(VerbGroupRules, PassiveWithWorden) {
  ScopedSentence s("the : het/t | house : huis/n/4 tp=11 | was lemma=be : zijn/v/2 f2=s | built : bouw/w/2 " BOUW
                   " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "het | huis | werd | gebouwd | .");
  // "was" is absorbed: an adverb code in both fields, tied to the participle.
  EXPECT_EQ(GrammarCodeAt(3, 1), "d");
  EXPECT_EQ(PartAt(3, 1).OriginalGrammarCode, "d");
  EXPECT_EQ(PartAt(4, 1).LinkedWord, 3);
}

// ---- Filters on the auxiliary kinds --------------------------------------------------------

TEST_F(VerbGroupRules, AuxiliaryKindFilters) {
  struct Kinds {
    const char* literal;
    int count;         // readings of word 2 afterwards
    char kind;         // auxiliary kind of its first reading
    const char* text;  // part 1 of word 2
  };
  const Kinds cases[] = {
      // "be" and a full verb: the full verb.
      {"x : x/n/2 | is lemma=x : zijn/v/5 f2=s ; zijn/v/5 f2=S | . : ./!!", 1, 'S', "zijn"},
      {"x : x/n/2 | is lemma=x : zijn/v/5 f2=s ; zijn/v/5 f2=H | . : ./!!", 1, 'H', "zijn"},
      // "have" and a full verb.
      {"x : x/n/2 | has lemma=x : hebb/v/5 f2=h ; hebb/v/5 f2=H | . : ./!!", 1, 'H', "hebb"},
      // "do" and a main verb (no kind, "H", "&").
      {"x : x/n/2 | does lemma=x : doe/v/5 f2=d ; doe/v/5 | . : ./!!", 1, '\0', "doe"},
      {"x : x/n/2 | does lemma=x : doe/v/5 f2=d ; doe/v/5 f2=H | . : ./!!", 1, 'H', "doe"},
      {"x : x/n/2 | does lemma=x : doe/v/5 f2=d ; doe/v/5 f2=& | . : ./!!", 1, '&', "doe"},
      {"x : x/n/2 | does lemma=x : doe/v/5 f2=d ; doe/v/5 f2=H ; doe/v/5 f2=& | . : ./!!", 2, 'H', "doe"},
      // A finite "be" of its own gets its Dutch form ...
      {"x : x/n/1 | is lemma=be : zijn/v/5 f2=s | . : ./!!", 1, 's', "is"},
      {"x : x/n/1 | was lemma=be : zijn/v/5 f2=s | . : ./!!", 1, 's', "was"},
      // ... in the plural after a noun singular in English and plural in
      // Dutch ("data": gegevens).
      {"x : x/n/2 | is lemma=be : zijn/v/5 f2=s | . : ./!!", 1, 's', "zijn"},
      {"x : x/n/2 | was lemma=be : zijn/v/5 f2=s | . : ./!!", 1, 's', "waren"},
      {"x : x/n/2 | were lemma=be : zijn/v/5 f2=s | . : ./!!", 1, 's', "waren"},
      // ... unless it is written as nothing.
      {"x : x/n/2 | were lemma=be : */v/5 f2=s | . : ./!!", 1, 's', "*"},
  };
  for (const Kinds& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EnglishVerbGroupRules();
    EXPECT_EQ(ReadingCountAt(2), c.count);
    EXPECT_EQ(PartAt(2, 1).AuxiliaryKind(), c.kind);
    EXPECT_EQ(PartAt(2, 1).Text, c.text);
  }
}

// ---- Rules at the group head ---------------------------------------------------------------

TEST_F(VerbGroupRules, ReBeforeTheVerb) {
  ScopedSentence s("they : zij/n/2 tp=11 | re role=1 : x/p | enter : -werk/v/0 " WERK " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "zij | re | werken | .");
  EXPECT_EQ(RoleAt(2), "");
  EXPECT_EQ(GrammarCodeAt(2, 1), std::string_view("\0", 1));
}

TEST_F(VerbGroupRules, ToBeforeTheVerb) {
  struct ToCase {
    const char* literal;
    const char* to;  // DescribeWord of "to" afterwards
  };
  const ToCase cases[] = {
      // After an adjective-like "s" word "to" is the marker "te" ...
      {"it : het/n/4 | is : is/v/1 f2=s | easy : makkelijk/s | to : naar/p ; tot/p | work : werk/v/0 " WERK
       " | . : ./!!",
       "to mark=m : om g=1 og=p dt=naar"},
      // ... but not after "able" and "possible", nor after a noun.
      {"it : het/n/4 | is : is/v/1 f2=s | possible : mogelijk/s | to : naar/p | work : werk/v/0 " WERK " | . : ./!!",
       "to : naar/p"},
      {"x : x/n/4 | to : naar/p | work : werk/v/0 " WERK " | . : ./!!", "to : naar/p"},
      // As the first word ("Om hard te werken").
      {"to : naar/p | work : werk/v/0 " WERK " | hard : hard/d | . : ./!!", "to mark=m : om g=1 og=p dt=naar"},
  };
  for (const ToCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EnglishVerbGroupRules();
    long to = 1;
    while (to < WordCount && FormAt(to) != "to") ++to;
    EXPECT_EQ(DescribeWord(to), c.to);
  }
}

TEST_F(VerbGroupRules, ToGivesOmTeAndTheInfinitiveAtTheEnd) {
  ScopedSentence s("it : het/n/4 | is : is/v/1 f2=s | easy : makkelijk/s | to : naar/p | work : werk/v/0 " WERK
                   " | hard : hard/d | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "het | is | makkelijk | om | hard | \"te werken\" | .");
}

TEST_F(VerbGroupRules, MixedClassesAfterASingularSubject) {
  // "put" is a present and a past form; after a singular subject the
  // present would need "-s": the past.
  ScopedSentence s("he : hij/n/1 tp=11 | put : zet/v/0 " ZET " ; zet/v/2 " ZET " | it : het/n/4 | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "hij | zette | het | .");
}

TEST_F(VerbGroupRules, FormsOfBe) {
  const Case cases[] = {
      {"i : ik/n/5 | am lemma=be : zijn/v/5 f2=S | happy : blij/a | . : ./!!", "ik | ben | blij | ."},
      {"he : hij/n/1 tp=11 | was lemma=be : zijn/v/2 f2=S ; ben/v/2 f2=& | happy : blij/a | . : ./!!",
       "hij | was | blij | ."},
      // A multi-word form: the part that reads "zijn" comes first.
      {"\"are there\" lemma=\"be there\" : er/d + zijn/v/0 f2=S | people : mensen/n/2 | . : ./!!",
       "zijn + er | mensen | ."},
      // After a modal "be" is not a form of its own.
      {"he : hij/n/1 tp=11 | can : kunn/v/0 " KUNN " | be lemma=be : zijn/v/0 f2=S | happy : blij/a | . : ./!!",
       "hij | kan | blij | zijn | ."},
      // Nor is the auxiliary "be" there: with no verb form after it, it is the
      // copula that closes the clause, "niet" staying before its complement.
      {"she : zij/n/3 tp=11 | will : zull/v/0 " ZULL " | be lemma=be : zijn/v/0 f2=s | happy : blij/a | . : ./!!",
       "zij | zal | blij | zijn | ."},
      {"he : hij/n/1 tp=11 | can : kunn/v/0 " KUNN " | not : niet/d | be lemma=be : zijn/v/0 f2=s | "
       "at_home : thuis/d | . : ./!!",
       "hij | kan | niet | thuis | zijn | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

TEST_F(VerbGroupRules, BeGoingToMovesItsFirstPartToTheEnd) {
  ScopedSentence s("he : hij/n/1 tp=11 | going : ga/v/0 f2=i e1=02 + * | . : ./!!");
  EnglishVerbGroupRules();
  // Code, kind, text and inflection codes move; the group is built on the
  // moved part as an infinitive.
  EXPECT_EQ(GrammarCodeAt(2, 1), "");
  EXPECT_EQ(GrammarCodeAt(2, 2), "v");
  EXPECT_EQ(PartAt(2, 2).AuxiliaryKind(), 'i');
  EXPECT_EQ(PartAt(2, 2).Text, "gaan");
  EXPECT_EQ(VerbGroupRun.VerbPart, 2);
  EXPECT_EQ(VerbGroupRun.FormCode, 1);
}

TEST_F(VerbGroupRules, BeGoingToBuildsEachPartOnce) {
  // The main verb after "gaan" was built when its own part had its turn;
  // once "gaan" has moved behind it, the walk does not build it again.
  ScopedSentence s("they : zij/n/2 tp=11 | going : ga/v/0 f2=i e1=02 + werk/v/0 " WERK " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(TextsOf(2), "werken + gaan");
}

TEST_F(VerbGroupRules, ModalWithoutSubject) {
  // The chain of "go" ran into the modal: "are able to" without a subject
  // is plural ...
  ScopedSentence s("\"are able to\" : kunn/v/0 " KUNN " | go : ga/v/0 " GA " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "kunnen | gaan | .");
  // ... "is able to" is not.
  ScopedSentence t("\"is able to\" : kunn/v/0 " KUNN " | go : ga/v/0 " GA " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "kan | gaan | .");
}

// ---- The ending ---------------------------------------------------------------------------

TEST_F(VerbGroupRules, EndingGoesWhereDutchSpellsIt) {
  const Case cases[] = {
      // Before the blank of "... niet".
      {"he : hij/n/1 tp=11 | works : \"werk niet\"/v/\\x20 " WERK " | . : ./!!", "hij | \"werkt niet\" | ."},
      // In capitals for a word typed in capitals.
      {"he : hij/n/1 tp=11 | dec=2 WORKS : WERK/v/\\x20 " WERK " | . : ./!!", "hij | WERKT | ."},
      // Before a closing quote.
      {"he : hij/n/1 tp=11 | dec=6 works : werk'/v/\\x20 " WERK " | . : ./!!", "hij | werkt' | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// ---- The walk -----------------------------------------------------------------------------

TEST_F(VerbGroupRules, WalkLeavesShortAndUnknownSentencesAlone) {
  const Case cases[] = {
      {". : ./!!", "."},
      {"zomaar src=0 : zomaar/v/0 | . : ./!!", "zomaar | ."},
      {"he : hij/n/1 | . : ./!!", "hij | ."},
  };
  RunCases(std::begin(cases), std::end(cases));
  ScopedSentence empty;
  EnglishVerbGroupRules();
  EXPECT_EQ(WordCount, 0);
}

TEST_F(VerbGroupRules, FormCodeIsInheritedByAGroupWithoutRules) {
  // A head of kind "f" sets no code: it keeps the one the group after it
  // left (3 from "works").
  ScopedSentence s("he : hij/n/1 tp=11 | x : werk/v/0 " WERK " f2=f | works : werk/v/\\x20 " WERK " | . : ./!!");
  EnglishVerbGroupRules();
  EXPECT_EQ(AllTexts(), "hij | werkt | werkt | .");
}

}  // namespace
}  // namespace zr
