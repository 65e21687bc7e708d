// The existential rules on hand-built clauses whose finite verb stands
// before the subject: "er" and "zijn er" as subject, a time expression and
// "geen" before the subject, the "nicht" move, an unknown subject after an
// article, the closing verb after "te", a verb joined to a clause without a
// closing verb, and joined verb groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/clausetransfer/clause_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ClauseCells;
using test::DescribeWord;
using test::Forms;
using test::kDutchToEnglish;
using test::PairOf;
using test::ScopedSentence;
using test::TextsOf;

// One ExistentialRules call from the cursor (word, 1), as the clause pass
// hands a clause over.
struct ExistentialRun {
  ClauseCells cells;
  std::uint8_t code = 0;
  std::uint8_t fronted = 0;
  std::uint8_t groupFound = 0;

  void Run(std::int16_t cursor, std::uint8_t startCode = 0, std::uint8_t start = 1, std::uint8_t previous = 0) {
    ClauseWork w = cells.Work(start, previous);
    w.Cursor = cursor;
    w.CursorPart = 1;
    w.ClauseCode = startCode;
    ClauseTransferState.SubjectPart = 0;
    ExistentialRules(w);
    code = w.ClauseCode;
    fronted = w.Fronted;
    groupFound = w.GroupFound;
  }
};

class ExistentialRulesTest : public test::ShippedIrregularFormsTest {};

TEST_F(ExistentialRulesTest, ZijnErTakesTheNounPhraseAfterErAsSubject) {
  ScopedSentence s(
      "zijn lemma=zijn : are/v tp=32 | er lemma=er : there/d | geen : no/t | boeken lemma=boek : books/n/3 tp=10 | "
      "? : ?/!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.verbWord, 1);
  EXPECT_EQ(r.cells.subjectWord, 4);
  EXPECT_EQ(r.cells.subjectStart, 2);
  EXPECT_EQ(r.groupFound, 1);
  // "geen" keeps its place and its article reading.
  EXPECT_EQ(DescribeWord(3), "geen : no/t");
}

TEST_F(ExistentialRulesTest, ZijnErWithoutANounPhraseMakesErTheSubject) {
  ScopedSentence s("zijn lemma=zijn : are/v tp=32 | er lemma=er : there/d | ? : ?/!!", kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectWord, 2);
  EXPECT_EQ(r.cells.subjectStart, 2);
  EXPECT_EQ(PartAt(2, 1).GrammarCode.view(), "n");
  EXPECT_EQ(PartAt(2, 1).TensePairs[1].Tense, '1');
  // No closing verb and no next clause: an inverted clause to the end.
  EXPECT_EQ(r.code, kInvertedClause);
  EXPECT_EQ(r.cells.nextStart, 0);
}

TEST_F(ExistentialRulesTest, ZijnErWithADeterminerHeadAndNothingAfterItPlacesNoSubject) {
  // The head after "er" is a determiner with no word of its own after it:
  // there is no subject to place, and only the verb cells are set.
  ScopedSentence s(
      "zijn lemma=zijn : are/v tp=32 | er lemma=er : there/d | die : those/t | boeken role=d lemma=boek : "
      "books/n/3 tp=10 | ? : ?/!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.verbWord, 1);
  EXPECT_EQ(r.cells.subjectWord, 0);
  EXPECT_EQ(r.groupFound, 0);
}

TEST_F(ExistentialRulesTest, OneWordZijnErOfTwoPartsHasItsSecondPartAsSubject) {
  ScopedSentence s("\"zijn er\" lemma=zijn : are/v tp=32 + there/d | ? : ?/!!", kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectWord, 1);
  EXPECT_EQ(r.cells.subjectStart, 1);
  EXPECT_EQ(ClauseTransferState.SubjectPart, 2);
  EXPECT_EQ(PartAt(1, 2).GrammarCode.view(), "n");
  EXPECT_EQ(PartAt(1, 2).ClassCode.view(), "1");
  EXPECT_EQ(PartAt(1, 2).TensePairs[1].Tense, '1');
}

TEST_F(ExistentialRulesTest, TimeExpressionAfterTheVerbIsPassedOver) {
  // kwam vorige week de man: "week" agrees with the verb, but it is a time
  // expression; the subject is the man.
  ScopedSentence s(
      "kwam lemma=kom : came/v tp=21 | vorige : last/a | week mark=t : week/n/3 tp=40 | de : the/t | "
      "man lemma=man : man/n/3 tp=10 | . : ./!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectWord, 5);
  EXPECT_EQ(r.groupFound, 1);
}

TEST_F(ExistentialRulesTest, AdverbsAndAPrepositionalPhraseBeforeTheSubjectArePassedOver) {
  struct Case {
    const char* literal;
    std::uint8_t subjectWord;
    std::uint8_t subjectStart;
  };
  const Case cases[] = {
      // staat in de tuin een man
      {"staat lemma=sta : stands/v tp=31 | in : in/p | de : the/t | tuin lemma=tuin : garden/n/3 tp=20 | "
       "een : a/t | man lemma=man : man/n/3 tp=10 | . : ./!!",
       6, 5},
      // staat daar nu een man: the article starts the subject phrase
      {"staat lemma=sta : stands/v tp=31 | daar : there/d | nu : now/d | een : a/t | "
       "man lemma=man : man/n/3 tp=10 | . : ./!!",
       5, 4},
      // kwam toen ook Jan: a subject of one word right after the adverbs
      {"kwam lemma=kom : came/v tp=21 | toen : then/d | ook : also/d | dec=1 jan lemma=jan : Jan/n/3 tp=10 | "
       ". : ./!!",
       4, 4},
      // staat nu in de tuin een man: the subject follows the phrase
      {"staat lemma=sta : stands/v tp=31 | nu : now/d | in : in/p | de : the/t | "
       "tuin lemma=tuin : garden/n/3 tp=20 | een : a/t | man lemma=man : man/n/3 tp=10 | . : ./!!",
       7, 6},
      // staat daar geen man: "geen" after adverbs starts the subject
      {"staat lemma=sta : stands/v tp=31 | daar : there/d | geen : no/t | man lemma=man : man/n/3 tp=10 | . : ./!!", 4,
       3},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    ExistentialRun r;
    r.Run(1);
    EXPECT_EQ(r.cells.subjectWord, c.subjectWord) << c.literal;
    EXPECT_EQ(r.cells.subjectStart, c.subjectStart) << c.literal;
  }
}

TEST_F(ExistentialRulesTest, AdverbsRunningToTheEndLeaveOnlyTheVerbCells) {
  ScopedSentence s("kwam lemma=kom : came/v tp=21 | gisteren : yesterday/d | niet : not/d | . : ./!!", kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.verbWord, 1);
  EXPECT_EQ(r.cells.subjectWord, 0);
  EXPECT_EQ(r.groupFound, 0);
  EXPECT_EQ(test::Forms(), "kwam gisteren niet .");
}

TEST_F(ExistentialRulesTest, NichtAfterTheSubjectMovesBeforeTheVerb) {
  ScopedSentence s(
      "gisteren mark=t : yesterday/d | kwam lemma=kom : came/v tp=21 | hij lemma=hij : he/n/1 tp=10 | "
      "nicht lemma=nicht : not/d | . : ./!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(2, 0);
  EXPECT_EQ(Forms(), "gisteren nicht kwam hij .");
  EXPECT_EQ(r.cells.verbWord, 3);
  EXPECT_EQ(r.cells.subjectWord, 4);
  EXPECT_EQ(r.cells.subjectStart, 4);
}

TEST_F(ExistentialRulesTest, NichtMovesToTheFrontWhenTheVerbIsTheFirstWord) {
  ScopedSentence s(
      "kwam lemma=kom : came/v tp=21 | hij lemma=hij : he/n/1 tp=10 | nicht lemma=nicht : not/d | ? : ?/!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(1, 0);
  EXPECT_EQ(Forms(), "nicht kwam hij ?");
  EXPECT_EQ(r.cells.verbWord, 2);
  EXPECT_EQ(r.cells.subjectWord, 3);
  EXPECT_EQ(r.cells.subjectStart, 3);
}

TEST_F(ExistentialRulesTest, GeenBeforeTheSubjectStartsTheSubjectAndReadsGeen) {
  ScopedSentence s("kwam lemma=kom : came/v tp=21 | geen : no/t | man lemma=man : man/n/3 tp=10 | . : ./!!",
                   kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectWord, 3);
  EXPECT_EQ(r.cells.subjectStart, 2);
  EXPECT_EQ(FormAt(2).view(), "Geen");
}

TEST_F(ExistentialRulesTest, NounPhraseThatIsNoSubjectLeavesOnlyTheVerbCells) {
  // The phrase after the verb is an object (tense character '2').
  ScopedSentence s("kocht lemma=koop : bought/v tp=21 | het : the/t | boek lemma=boek : book/n/4 tp=20 | . : ./!!",
                   kDutchToEnglish);
  ExistentialRun r;
  r.Run(1, 0);
  EXPECT_EQ(r.cells.verbWord, 1);
  EXPECT_EQ(r.cells.subjectWord, 0);
  EXPECT_EQ(r.cells.subjectStart, 0);
  EXPECT_EQ(r.groupFound, 0);
  EXPECT_EQ(r.code, 0);
}

TEST_F(ExistentialRulesTest, UnknownWordAfterAnArticleBecomesTheSubject) {
  ScopedSentence s("kwam lemma=kom : came/v tp=21 | de : the/t | zork src=0 : zork | gisteren : yesterday/d | . : ./!!",
                   kDutchToEnglish);
  ExistentialRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectStart, 2);
  EXPECT_EQ(r.cells.subjectWord, 3);
  EXPECT_EQ(PartAt(3, 1).GrammarCode.view(), "1");
  EXPECT_EQ(PartAt(3, 1).ClassCode.view(), "1");
  EXPECT_EQ(PairOf(3), "11/1");
}

TEST_F(ExistentialRulesTest, ClosingVerbAfterTeNeedsAVerbThatGovernsIt) {
  struct Case {
    const char* verb;
    bool closing;
  };
  const Case cases[] = {
      {"begint lemma=begin : begins/v tp=31", false},
      {"zit lemma=zitt : sits/v tp=31", true},
      {"is lemma=zijn : is/v tp=31", true},
      {"hoeft lemma=hoef : needs/v f2=m tp=31", true},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string("morgen mark=t : tomorrow/d | ") + c.verb +
                         " | hij lemma=hij : he/n/1 tp=10 | te : to/d | werken lemma=werk : work/v | . : ./!!",
                     kDutchToEnglish);
    ExistentialRun r;
    r.Run(2);
    EXPECT_EQ(r.fronted, c.closing ? 1 : 0) << c.verb;
    if (!c.closing) {
      EXPECT_EQ(r.code, kInvertedClause) << c.verb;
    }
  }
}

TEST_F(ExistentialRulesTest, SubordinateCodeWithoutClosingVerbOrNextClauseEndsAsInverted) {
  ScopedSentence s("komt lemma=kom : comes/v tp=31 | hij lemma=hij : he/n/1 tp=10 | . : ./!!", kDutchToEnglish);
  {
    ExistentialRun r;
    r.Run(1, kSubordinateClause, 1, 0);
    EXPECT_EQ(r.code, kInvertedClause);
  }
  {
    // After an earlier clause the code stays.
    ExistentialRun r;
    r.Run(1, kSubordinateClause, 1, kMainClause);
    EXPECT_EQ(r.code, kSubordinateClause);
  }
}

TEST_F(ExistentialRulesTest, VerbJoinedToAClauseWithoutClosingVerbTakesItsTense) {
  // toen komt hij binnen en gaat: "gaat" takes the agreed finite verb's
  // (tense, person) and its English form, when their numbers agree.
  for (int joinedNumber : {38, 43}) {
    ScopedSentence s(
        "toen : then/d | komt lemma=kom : comes/v tp=31 sem=38 | hij lemma=hij : he/n/1 tp=10 | binnen : in/d | "
        "en : and/c | gaat lemma=ga : go/v sem=" +
            std::to_string(joinedNumber) + " | . : ./!!",
        kDutchToEnglish);
    ExistentialRun r;
    r.Run(2);
    EXPECT_EQ(r.cells.finalVerbWord, 0);
    if (joinedNumber == 38) {
      EXPECT_EQ(PairOf(6).substr(0, 2), PairOf(2).substr(0, 2));
      EXPECT_EQ(TextsOf(6), "goes");
    } else {
      EXPECT_EQ(TextsOf(6), "go");
    }
  }
}

TEST_F(ExistentialRulesTest, JoinedGroupsEndAtANewSubject) {
  ScopedSentence s(
      "toen : then/d | heeft lemma=heb : has/v f2=h tp=31 | hij lemma=hij : he/n/1 tp=10 | gelezen lemma=lees : "
      "read/v f3=g | en : and/c | zij lemma=zij : she/n/1 tp=10 | heeft lemma=heb : has/v f2=h tp=31 | "
      "geschreven lemma=schrijf : written/v f3=g | . : ./!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(2);
  EXPECT_EQ(r.cells.finalVerbWord, 4);
  // The next clause begins with its subject after "en".
  EXPECT_EQ(r.cells.nextStart, 6);
}

TEST_F(ExistentialRulesTest, JoinedGroupsWithoutANewSubjectAreFollowedToTheLast) {
  ScopedSentence s(
      "toen : then/d | heeft lemma=heb : has/v f2=h tp=31 | hij lemma=hij : he/n/1 tp=10 | gelezen lemma=lees : "
      "read/v f3=g | en : and/c | geschreven lemma=schrijf : written/v f3=g | . : ./!!",
      kDutchToEnglish);
  ExistentialRun r;
  r.Run(2);
  EXPECT_EQ(r.cells.finalVerbWord, 6);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(r.code, kInvertedClause);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// ik ken de man die daar woont: a clause opened by "die" after a noun, with
// no subject of its own, is a relative clause whose subject is "die".
TEST_F(ExistentialRulesTest, DieAfterANounOpensASubordinateClauseWithDieAsSubject) {
  struct Case {
    const char* antecedent;  // word 2
    const char* text;        // of "die" afterwards
    std::uint8_t code;
  };
  const Case cases[] = {
      {"man lemma=man mark=o : man/n/1", "who", 5},
      {"boom lemma=boom : tree/n/1", "that", 5},
      // No noun before "die": the subject all the same, but no relative clause.
      {"nu : now/d", "that", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.antecedent);
    ScopedSentence s(std::string("ken lemma=ken : know/v | ") + c.antecedent +
                         " | die : that/2 | daar : there/d | woont lemma=woon : lives/v sem=38 | . : ./!!",
                     kDutchToEnglish);
    ExistentialRun r;
    r.Run(4, 0, 3, 1);
    EXPECT_EQ(r.cells.subjectWord, 3);
    EXPECT_EQ(r.cells.verbWord, 5);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(TextsOf(3), c.text);
  }
}

}  // namespace
}  // namespace zr
