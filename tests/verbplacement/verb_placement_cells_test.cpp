// The verb-placement rules on hand-built clauses that begin with their
// subject or a word standing for it: the subject cells around "die" and
// "wier", a ", die" clause inside the subject, polite "u", the verb groups
// at the end of a subordinate clause and the main-clause groups joined by
// "en".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/clausetransfer/clause_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ClauseCells;
using test::English;
using test::kDutchToEnglish;
using test::ScopedSentence;
using test::TextsOf;

// One VerbPlacementRules call for a clause whose subject phrase begins at
// `cursor`: the head is scanned as the clause pass scans it, unless the test
// names it.
struct PlacementRun {
  ClauseCells cells;
  std::uint8_t code = 0;
  std::uint8_t fronted = 0;
  std::int16_t subordinator = 0;

  void Run(std::int16_t cursor, std::int16_t headWord = 0) {
    ClauseWork w = cells.Work(1, 0);
    w.Cursor = cursor;
    w.CursorPart = 1;
    w.ClauseCode = code;
    w.Fronted = fronted;
    w.SubordinatorWord = subordinator;
    ClauseTransferState.SubjectPart = 0;
    if (headWord != 0) {
      w.HeadWord = headWord;
      w.HeadPart = 1;
    } else {
      clause::ScanPhraseAfter(cursor - 1, w.HeadWord, w.HeadPart);
    }
    VerbPlacementRules(w, static_cast<std::int16_t>(cursor - 1));
    code = w.ClauseCode;
  }
};

class VerbPlacementTest : public test::ShippedIrregularFormsTest {};

TEST_F(VerbPlacementTest, OpeningWordsThatStandForTheSubject) {
  struct Case {
    const char* literal;
    std::int16_t head;
    std::int16_t verbWord;
  };
  const Case cases[] = {
      // wat er gebeurt
      {"wat : what/d | er : there/d | gebeurt lemma=gebeur : happens/v tp=31 | . : ./!!", 1, 3},
      // (de man) die zich wast
      {"de : the/t | man : man/n/3 tp=10 | die : who/n/1 | zich : himself/d | wast : washes/v tp=31 | . : ./!!", 4, 5},
      // "wat" with neither "er" after it nor "dat" before it opens nothing.
      {"wat : what/d | hij : he/n/1 tp=10 | ziet : sees/v | . : ./!!", 1, 0},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    PlacementRun r;
    r.Run(c.head, c.head);
    EXPECT_EQ(r.cells.verbWord, c.verbWord) << c.literal;
    if (c.verbWord != 0) {
      EXPECT_EQ(r.cells.subjectWord, c.head) << c.literal;
    }
  }
}

// The noun phrase after "die" is the relative clause's subject only when the
// verb agrees with it and not with the head; otherwise "die" stands for the
// subject and the head is it (the man who reads the book).
TEST_F(VerbPlacementTest, DieAfterTheHeadGivesTheSubjectAfterDieOrKeepsTheHead) {
  struct Case {
    const char* head;
    const char* object;
    std::uint8_t subjectWord;
    std::uint8_t subjectStart;
  };
  const Case cases[] = {
      // de man die het boek leest: "boek" is no subject, so the man is.
      {"man lemma=man : man/n/3 tp=10", "boek lemma=boek : book/n/4 tp=20", 2, 1},
      // de man die de vrouw ziet: both singular, "die" is the subject.
      {"man lemma=man : man/n/3 tp=10", "vrouw lemma=vrouw : woman/n/3 tp=10", 2, 1},
      // de mannen die de vrouw ziet: the verb agrees with "vrouw" alone.
      {"mannen lemma=man : men/n/2 tp=12", "vrouw lemma=vrouw : woman/n/3 tp=11", 5, 4},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string("de : the/t | ") + c.head + " | die : that/n/1 | het : the/t | " + c.object +
                         " | leest lemma=lees : reads/v tp=31 | . : ./!!",
                     kDutchToEnglish);
    PlacementRun r;
    r.Run(1);
    EXPECT_EQ(r.cells.subjectWord, c.subjectWord) << c.object;
    EXPECT_EQ(r.cells.subjectStart, c.subjectStart) << c.object;
    EXPECT_EQ(r.cells.verbWord, 6) << c.object;
  }
}

TEST_F(VerbPlacementTest, WierAfterTheSubjectMovesTheSubjectToItsPhrase) {
  ScopedSentence s(
      "de : the/t | man lemma=man : man/n/3 tp=10 | wier : whose/d | vader lemma=vader : father/n/3 tp=10 | "
      "ziek : ill/a | is lemma=zijn : is/v tp=31 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectWord, 4);
  EXPECT_EQ(r.cells.subjectStart, 4);
  EXPECT_EQ(r.cells.verbWord, 6);
}

TEST_F(VerbPlacementTest, WierBeforeTheHeadTakesThePhraseAfterTheHead) {
  ScopedSentence s(
      "wier : whose/d | boek lemma=boek : book/n/4 tp=10 | de : the/t | man lemma=man : man/n/3 tp=10 | "
      "leest lemma=lees : reads/v tp=31 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(2);
  EXPECT_EQ(r.cells.subjectWord, 4);
  EXPECT_EQ(r.cells.subjectStart, 3);
  EXPECT_EQ(r.cells.verbWord, 5);
}

TEST_F(VerbPlacementTest, WierBeforeAHeadWithNoPhraseAfterItTakesTheHead) {
  // de vrouw wier vader ziek is: the father is the subject of the relative
  // clause, and the verb comes to stand after him.
  ScopedSentence s(
      "de : the/t | vrouw lemma=vrouw : woman/n/3 tp=10 | wier : whose/d | vader lemma=vader : father/n/3 tp=10 | "
      "ziek : ill/a | is lemma=zijn : is/v tp=31 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.code = kSubordinateClause;
  r.Run(4);
  EXPECT_EQ(r.cells.subjectWord, 4);
  EXPECT_EQ(r.cells.subjectStart, 4);
  EXPECT_EQ(r.cells.verbWord, 6);
  std::uint8_t next = r.cells.nextStart;
  ClauseFinishingRules(r.code, 0, 3, r.cells.subjectWord, r.cells.subjectStart, r.cells.verbWord, r.cells.verbPart,
                       r.cells.finalVerbWord, next);
  EXPECT_EQ(test::Forms(), "de vrouw wier vader is ziek .");
}

TEST_F(VerbPlacementTest, CommaDieInsideTheSubjectMovesTheSubjectOn) {
  ScopedSentence s(
      "de : the/t | man lemma=man : man/n/3 tp=10 | , : ,/** | die : that/n/1 | hij lemma=hij : he/n/1 tp=10 | "
      "kent lemma=ken : knows/v tp=31 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.subjectWord, 5);
  EXPECT_EQ(r.cells.subjectStart, 5);
  EXPECT_EQ(r.cells.verbWord, 6);
}

TEST_F(VerbPlacementTest, PoliteUAfterTheVerbBecomesTheSubject) {
  struct Case {
    int semanticNumber;
    std::uint8_t subjectWord;
    std::uint8_t code;
  };
  const Case cases[] = {
      {38, 3, kInvertedClause}, {37, 3, kInvertedClause}, {235, 3, kInvertedClause}, {43, 1, kMainClause}};
  for (const Case& c : cases) {
    ScopedSentence s("hoeveel : \"how much\"/d | betaalt lemma=betaal : pays/v tp=31 sem=" +
                         std::to_string(c.semanticNumber) + " | u lemma=u : you/n/5 | ? : ?/!!",
                     kDutchToEnglish);
    PlacementRun r;
    r.Run(1, 1);
    EXPECT_EQ(r.cells.subjectWord, c.subjectWord) << c.semanticNumber;
    EXPECT_EQ(r.code, c.code) << c.semanticNumber;
  }
}

TEST_F(VerbPlacementTest, MainClauseWithoutClosingVerbIsCodedByPosition) {
  for (std::uint8_t fronted : {0, 1}) {
    ScopedSentence s("hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v tp=31 | . : ./!!", kDutchToEnglish);
    PlacementRun r;
    r.fronted = fronted;
    r.Run(1);
    EXPECT_EQ(r.cells.verbWord, 2);
    EXPECT_EQ(r.cells.finalVerbWord, 0);
    EXPECT_EQ(r.cells.nextStart, 0);
    EXPECT_EQ(r.code, fronted ? kInvertedClause : kMainClause);
  }
}

TEST_F(VerbPlacementTest, SubordinateVerbsJoinedByEnWithEqualNumbersExtendTheGroup) {
  ScopedSentence s(
      "dat : that/2 | hij lemma=hij : he/n/1 tp=10 | kwam lemma=kom : came/v tp=21 sem=38 | en : and/c | "
      "ging lemma=ga : went/v dt=go sem=38 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.code = kSubordinateClause;
  r.subordinator = 1;
  r.Run(2);
  EXPECT_EQ(r.code, kSubordinateClause);
  EXPECT_EQ(r.cells.verbWord, 3);
  EXPECT_EQ(r.cells.finalVerbWord, 0);
  EXPECT_EQ(r.cells.nextStart, 0);
}

TEST_F(VerbPlacementTest, SubordinateVerbsWithOtherNumbersLeaveTheGroupOpen) {
  // dat hij kwam en lachte: the numbers differ, so "lachte" does not extend
  // the group and the next clause is sought from "en".
  ScopedSentence s(
      "dat : that/2 | hij lemma=hij : he/n/1 tp=10 | kwam lemma=kom : came/v tp=21 sem=38 | en : and/c | "
      "lachte lemma=lach : laughed/v sem=43 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.code = kSubordinateClause;
  r.subordinator = 1;
  r.Run(2);
  EXPECT_EQ(r.code, kSubordinateClause);
  EXPECT_EQ(r.cells.finalVerbWord, 5);
  // No clause opens at "en" (no subject follows): the clause runs on.
  EXPECT_EQ(r.cells.nextStart, 0);
}

TEST_F(VerbPlacementTest, SubordinateGroupBeforeACommaGoesToTheAbilityRules) {
  // dat hij het boek heeft gelezen, is goed: the group ends before the
  // comma; with the finishing rules the clause reads in English order.
  ScopedSentence s(
      "dat : that/2 | hij lemma=hij : he/n/1 tp=10 | het : the/t | boek lemma=boek : book/n/4 tp=20 | "
      "heeft lemma=heb : has/v f2=h tp=31 | gelezen lemma=lees : read/v f3=g | , : ,/** | is : is/v | "
      "goed : good/a | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.code = kSubordinateClause;
  r.subordinator = 1;
  r.Run(2);
  EXPECT_EQ(r.cells.verbWord, 5);
  EXPECT_EQ(r.cells.finalVerbWord, 6);
  EXPECT_EQ(r.code, kSubordinateClause);
  std::uint8_t next = r.cells.nextStart;
  ClauseFinishingRules(r.code, 0, 1, r.cells.subjectWord, r.cells.subjectStart, r.cells.verbWord, r.cells.verbPart,
                       r.cells.finalVerbWord, next);
  EXPECT_EQ(English(), "that he has read the book , is good .");
}

TEST_F(VerbPlacementTest, SubordinateGroupBeforeAPrepositionOrAnUncodedWordGoesToTheAbilityRules) {
  struct Case {
    const char* rest;  // after "dat hij het boek heeft gelezen"
    std::uint8_t nextStart;
    const char* english;
  };
  const Case cases[] = {
      // A prepositional phrase that ends the sentence.
      {"in : in/p | de : the/t | tuin : garden/n/3 | . : ./!!", 0, "that he has read the book in the garden ."},
      // A phrase followed by another clause: that clause is found after the
      // phrase, not at the closing verb.
      {"in : in/p | de : the/t | tuin : garden/n/3 | en : and/c | zij lemma=zij : she/n/1 tp=10 | "
       "lacht lemma=lach : laughs/v | . : ./!!",
       10, "that he has read the book in the garden and she laughs ."},
      // A word without a grammar code just before the end.
      {"xyz : xyz/\\0 | . : ./!!", 0, "that he has read the book xyz ."},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string("dat : that/2 | hij lemma=hij : he/n/1 tp=10 | het : the/t | "
                                 "boek lemma=boek : book/n/4 tp=20 | heeft lemma=heb : has/v f2=h tp=31 | "
                                 "gelezen lemma=lees : read/v f3=g | ") +
                         c.rest,
                     kDutchToEnglish);
    PlacementRun r;
    r.code = kSubordinateClause;
    r.subordinator = 1;
    r.Run(2);
    EXPECT_EQ(r.cells.verbWord, 5) << c.rest;
    EXPECT_EQ(r.cells.finalVerbWord, 6) << c.rest;
    EXPECT_EQ(r.cells.nextStart, c.nextStart) << c.rest;
    std::uint8_t next = r.cells.nextStart;
    ClauseFinishingRules(r.code, 0, 1, r.cells.subjectWord, r.cells.subjectStart, r.cells.verbWord, r.cells.verbPart,
                         r.cells.finalVerbWord, next);
    EXPECT_EQ(English(), c.english) << c.rest;
  }
}

TEST_F(VerbPlacementTest, SubordinateOmTeGroupBeforeTheFiniteVerbIsPassedOver) {
  // omdat hij om het boek te lezen naar de bieb gaat: the walk meets the
  // te-infinitive first; the clause's own finite verb is the later one.
  struct Case {
    const char* verbs;
    std::int16_t finalVerbWord;
  };
  const Case cases[] = {
      {"gaat lemma=ga : goes/v tp=31 | . : ./!!", 0},
      // heeft moeten gaan: the group after it goes to the ability rules.
      {"heeft lemma=heb : has/v f2=h tp=31 | moeten lemma=moet : must/v f2=m | gaan lemma=ga : go/v | . : ./!!", 12},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string("omdat : because/2 | hij lemma=hij : he/n/1 tp=10 | om : for/2 | het : the/t | "
                                 "boek lemma=boek : book/n/4 | te lemma=te : to/d | lezen lemma=lees : read/v | "
                                 "naar : to/p | de : the/t | bieb : library/n/3 | ") +
                         c.verbs,
                     kDutchToEnglish);
    PlacementRun r;
    r.code = kSubordinateClause;
    r.subordinator = 1;
    r.Run(2);
    EXPECT_EQ(r.code, kSubordinateClause) << c.verbs;
    EXPECT_EQ(r.cells.subjectWord, 2) << c.verbs;
    EXPECT_EQ(r.cells.verbWord, 11) << c.verbs;
    EXPECT_EQ(r.cells.finalVerbWord, c.finalVerbWord) << c.verbs;
    // The "om" of the group is written as nothing.
    EXPECT_EQ(TextsOf(3), "*") << c.verbs;
  }
}

TEST_F(VerbPlacementTest, SubordinateTeInfinitivesJoinedByEnTeExtendTheGroup) {
  ScopedSentence s(
      "dat : that/2 | hij lemma=hij : he/n/1 tp=10 | probeert lemma=probeer : tries/v tp=31 | te : to/d | "
      "lezen lemma=lees : read/v sem=43 | en : and/c | te : to/d | schrijven lemma=schrijf : write/v sem=43 | "
      ". : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.code = kSubordinateClause;
  r.subordinator = 1;
  r.Run(2);
  EXPECT_EQ(r.cells.verbWord, 3);
  EXPECT_EQ(r.cells.finalVerbWord, 8);
}

TEST_F(VerbPlacementTest, MainClauseGroupsJoinedByEn) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | heeft lemma=heb : has/v f2=h tp=31 | gelezen lemma=lees : read/v f3=g | "
      "en : and/c | geschreven lemma=schrijf : written/v f3=g | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.code, kMainClause);
  EXPECT_EQ(r.cells.finalVerbWord, 5);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(English(), "he has read and written .");
}

TEST_F(VerbPlacementTest, ModalGroupJoinedByEnToAnInfinitiveWithNoFurtherGroup) {
  // hij moet lezen en schrijven: the second group has no closing verb of its
  // own, so the group step runs the cluster rules from the conjunction.
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | moet lemma=moet : must/v f2=m tp=31 | lezen lemma=lees : read/v | "
      "en : and/c | schrijven lemma=schrijf : write/v | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.code, kMainClause);
  EXPECT_EQ(r.cells.finalVerbWord, 5);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(English(), "he must read and write .");
}

TEST_F(VerbPlacementTest, ModalGroupJoinedByEnToAParticipleGroup) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | moet lemma=moet : must/v f2=m tp=31 | komen lemma=kom : come/v | "
      "en : and/c | gezien lemma=zie : seen/v f3=g | worden lemma=word : become/v f2=s | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.code, kMainClause);
  // The participle stays the closing verb; the cluster rules took "worden" with it.
  EXPECT_EQ(r.cells.finalVerbWord, 5);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(English(), "he must come and be seen .");
}

TEST_F(VerbPlacementTest, NewSubjectAfterEnEndsTheJoinedGroups) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | heeft lemma=heb : has/v f2=h tp=31 | gelezen lemma=lees : read/v f3=g | "
      "en : and/c | zij lemma=zij : she/n/1 tp=10 | schrijft lemma=schrijf : writes/v tp=31 | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.finalVerbWord, 3);
  EXPECT_EQ(r.cells.nextStart, 5);
}

TEST_F(VerbPlacementTest, LaterVerbsAgreeWhenTheClauseRunsToTheEnd) {
  // hij komt thuis en gaat: no closing verb and no next clause; the later
  // verb is agreed with the subject too.
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v tp=31 | thuis : home/d | en : and/c | "
      "gaat lemma=ga : go/v | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.cells.finalVerbWord, 0);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(TextsOf(5), "goes");
}

TEST_F(VerbPlacementTest, NextClauseSearchPastTheLastWordGivesNoStart) {
  // No closing punctuation: the group ends at the last word.
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | heeft lemma=heb : has/v f2=h tp=31 | gelezen lemma=lees : read/v f3=g",
      kDutchToEnglish);
  PlacementRun r;
  r.cells.nextStart = 7;
  r.Run(1);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(r.code, kMainClause);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// de man die daar loopt is ziek: the relative clause inside the subject ends
// at its finite verb, and the verb after it is the main clause's, not one
// that closes the group; a verb that takes an infinitive keeps its group.
TEST_F(VerbPlacementTest, ARelativeClauseAfterTheSubjectEndsAtItsFiniteVerb) {
  struct Case {
    const char* relative;  // words 3 to 6
    bool ends;
  };
  const Case cases[] = {
      {"die : that/2 | daar : there/d | loopt lemma=loop : walks/v sem=38 | is lemma=zijn : is/v f2=s", true},
      {"dat : that/2 | hier : here/d | ligt lemma=lig : lies/v sem=38 | is lemma=zijn : is/v f2=s", true},
      // "dat" with a subject of its own is the object of its clause.
      {"dat : that/2 | ik lemma=ik : I/n/5 | lees lemma=lees : read/v | is lemma=zijn : is/v f2=s", false},
      // An auxiliary keeps a verb that can close its group ...
      {"die : that/2 | ziek : ill/a | is lemma=zijn : is/v f2=s | blijft lemma=blijv : stays/v sem=38", true},
      {"die : that/2 | daar : there/d | heeft lemma=heb : has/v f2=h | gewerkt : worked/v f3=g", false},
      {"die : that/2 | daar : there/d | zal lemma=zull : will/v | werken lemma=werk : work/v", false},
      // ... and so do a modal and a verb that takes the infinitive after it.
      {"die : that/2 | daar : there/d | wil lemma=wil : wants/v f2=m | werken lemma=werk : work/v sem=43", false},
      {"die : that/2 | daar : there/d | blijft lemma=blijv : stays/v | staan lemma=sta : stand/v", false},
      // No relative word after the subject.
      {"nu : now/d | daar : there/d | loopt lemma=loop : walks/v sem=38 | is lemma=zijn : is/v f2=s", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    ScopedSentence s(std::string("de : the/t | man lemma=man mark=o : man/n/1 | ") + c.relative +
                         " | ziek : ill/a | . : ./!!",
                     kDutchToEnglish);
    EXPECT_EQ(clause::RelativeClauseEndsAtVerb(2, 5, 1, 6), c.ends);
    EXPECT_FALSE(clause::RelativeClauseEndsAtVerb(2, 5, 1, 7));
  }
  // In the clause the relative verb is the finite verb of a main clause
  // without a closing verb, and both verbs agree with the subject.
  ScopedSentence s(
      "de : the/t | man lemma=man mark=o : man/n/1 tp=11 | die : that/2 | daar : there/d | loopt lemma=loop : walk/v sem=38 "
      "| is lemma=zijn : be/v f2=s | ziek : ill/a | . : ./!!",
      kDutchToEnglish);
  PlacementRun r;
  r.Run(1);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.cells.subjectWord, 2);
  EXPECT_EQ(r.cells.verbWord, 5);
  EXPECT_EQ(r.cells.finalVerbWord, 0);
  EXPECT_EQ(r.cells.nextStart, 0);
  EXPECT_EQ(TextsOf(5), "walks");
  EXPECT_EQ(TextsOf(6), "is");
}

}  // namespace
}  // namespace zr
