// The clause scan's rule sets on hand-built clauses: the verb-cluster
// judgement, the existential and verb-placement scans, and the pass's and
// boundary rules' cases that decide where a clause opens and ends and when
// the transfer flag is raised.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/clause_scan.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

constexpr auto kDutchToEnglish = static_cast<std::uint8_t>(1);

// The driver's cells of one clause, and a scan record over them.
struct Cells {
  // Word number of the clause's subject. The tests read it back after a rule runs, so the scan
  // writes it through the record; 0 means no subject was placed.
  std::uint8_t subjectWord = 0;
  // First word of the subject phrase, e.g. "een man" at words 4 and 5 gives start 4 and subject
  // word 5. JudgeCluster seeds it to steer the main-versus-inverted choice.
  std::uint8_t subjectStart = 0;
  // Word number of the finite verb; 0 when none was found, as for "de hond .".
  std::int16_t verbWord = 0;
  // Passed with verbWord; no test here reads it back.
  std::int16_t verbPart = 0;
  // Closing verb of the group, e.g. 4 for "toen heeft hij gelezen"; 0 when the group has none.
  std::int16_t finalVerbWord = 0;
  // Word where the next clause opens; 0 when the clause runs to the sentence end.
  std::uint8_t nextStart = 0;
  // Raised by the verb-cluster rule for an infinitive of semantic set 43 after "zal".
  std::uint8_t skip = 0;
  // The transfer flag: in these cases it is 1 only with a complete group and no next clause found.
  std::uint8_t flag = 0;

  // Builds a scan record over these cells, so whatever a rule writes through it is read back from
  // this object; start 1 is the first word and previousCode 0 is the clause code before it.
  ScanWork Work(std::uint8_t start = 1, std::uint8_t previousCode = 0) {
    return ScanWork(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, previousCode, skip,
                    flag);
  }
  // Runs the whole pass on the same cells and returns its clause code, which the tests compare
  // with kMainClause, kInvertedClause or kSubordinateClause.
  std::uint8_t Pass(std::uint8_t start = 1, std::uint8_t previousCode = 0) {
    return ClauseScanPass(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, previousCode,
                          skip, flag);
  }
};

// Reads the tense character kept in slot 1 of reading k of word a; the tests use '1' for a word
// made the subject and '4' for a subject candidate.
char TenseOf(long a, long k = 1) { return PartAt(a, k).TensePairs[1].Tense; }

// ---- Verb-cluster rules ---------------------------------------------------------------

struct ClusterResult {
  // Starts at 1, so a 0 after the call means ScanVerbCluster cleared it because no rule fitted.
  std::uint8_t found = 1;
  // Word after the group, e.g. 4 for "hij heeft gelezen ." with the period at 4.
  std::int16_t after = 0;
  // Both input and output: seeded with the caller's last verb and moved when a later verb joins,
  // e.g. from 3 to 4 when "kunnen" follows "komen".
  std::int16_t last = 0;
  std::uint8_t code = 0;
  std::uint8_t skip = 0;
};

// Judges one verb group on a fresh Cells: sets the subject start, overrides the record's clause
// code and fronted mark, then copies back the code and skip the rule left.
ClusterResult JudgeCluster(std::int16_t verb, std::int16_t last, std::uint8_t startCode = 0, std::uint8_t fronted = 0,
                           std::uint8_t subjectStart = 1) {
  Cells c;
  c.subjectStart = subjectStart;
  ScanWork w = c.Work();
  // The starting code is what survives when no rule fits, so tests pass kSubordinateClause to see
  // it overwritten.
  w.ClauseCode = startCode;
  w.Fronted = fronted;
  ClusterResult r;
  r.last = last;
  // Verb and last verb are given with reading 1 each; found and after come back through the
  // result.
  ScanVerbCluster(w, verb, 1, r.last, 1, r.found, r.after);
  r.code = w.ClauseCode;
  r.skip = c.skip;
  return r;
}

// A modal group whose last verb stands before a comma takes its code from Fronted alone: 1 gives
// kInvertedClause, 0 gives kMainClause, and after is the comma at word 4.
TEST(ScanVerbCluster, ModalWhoseLastVerbIsFollowedByACommaIsCodedByPosition) {
  for (std::uint8_t fronted : {0, 1}) {
    ScopedSentence s(
        "hij : he/n/1 tp=10 | wil lemma=will : wants/v f2=m | komen lemma=kom : come/v | , : ,/** | "
        "zegt : says/v | zij : she/n/1 tp=10 | . : ./!!",
        kDutchToEnglish);
    // Word 2 is "wil" and word 3 "komen"; the subordinate start code must be replaced.
    const ClusterResult r = JudgeCluster(2, 3, kSubordinateClause, fronted);
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.code, fronted ? kInvertedClause : kMainClause);
    EXPECT_EQ(r.after, 4);
  }
}

// "heeft gelezen" with the period right after: the group is complete and after is the period at 4.
TEST(ScanVerbCluster, AuxiliaryWithAParticipleBeforeTheEndIsComplete) {
  ScopedSentence s("hij : he/n/1 tp=10 | heeft lemma=hebb : has/v f2=h | gelezen lemma=lees : read/v f3=g | . : ./!!",
                   kDutchToEnglish);
  const ClusterResult r = JudgeCluster(2, 3, kSubordinateClause);
  EXPECT_EQ(r.found, 1);
  EXPECT_EQ(r.code, kMainClause);
  EXPECT_EQ(r.after, 4);
}

// Participle at 5 then auxiliary at 6, the word before the period at 7, so last stays 6 and after
// is 7.
TEST(ScanVerbCluster, ParticipleBeforeAnAuxiliaryAtTheEndIsComplete) {
  // dat hij het boek gelezen heeft: the walk met the participle first.
  for (std::uint8_t fronted : {0, 1}) {
    ScopedSentence s(
        "dat : that/2 | hij : he/n/1 tp=10 | het : the/t | boek : book/n/4 | gelezen lemma=lees : read/v f3=g | "
        "heeft lemma=hebb : has/v f2=h | . : ./!!",
        kDutchToEnglish);
    const ClusterResult r = JudgeCluster(5, 6, kSubordinateClause, fronted);
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.code, fronted == 1 ? kInvertedClause : kMainClause);
    EXPECT_EQ(r.after, 7);
    EXPECT_EQ(r.last, 6);
  }
  // Not when the auxiliary is not the last word but one.
  ScopedSentence s(
      "dat : that/2 | hij : he/n/1 tp=10 | het : the/t | boek : book/n/4 | gelezen lemma=lees : read/v f3=g | "
      "heeft lemma=hebb : has/v f2=h | thuis : home/d | . : ./!!",
      kDutchToEnglish);
  // With "thuis" between the auxiliary and the period, the auxiliary is no longer the last word
  // but one and found drops to 0.
  EXPECT_EQ(JudgeCluster(5, 6, kSubordinateClause).found, 0);
}

// A te-infinitive ending the group: a subject starting at word 1, before the verb at 2, gives
// kMainClause; one starting at word 3, after it, gives kInvertedClause.
TEST(ScanVerbCluster, TeBeforeTheLastVerbCompletesByWhereTheSubjectStands) {
  struct Case {
    std::uint8_t subjectStart;
    std::uint8_t code;
  };
  for (const Case& c : {Case{1, kMainClause}, Case{3, kInvertedClause}}) {
    ScopedSentence s(
        "hij : he/n/1 tp=10 | zorkt lemma=zork : zorks/v | hem : him/n/2 | te : to/d | lezen lemma=lees : read/v | "
        ". : ./!!",
        kDutchToEnglish);
    // Verb at 2 and last verb "lezen" at 5, so after is the period at 6.
    const ClusterResult r = JudgeCluster(2, 5, 0, 0, c.subjectStart);
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.after, 6);
  }
}

// "zal" with an infinitive of set 43 raises skip; a following modal moves last from 3 to 4; set 38
// leaves skip at 0 and last at 3.
TEST(ScanVerbCluster, ModalLikeVerbWithAnInfinitiveOfSet43SetsSkip) {
  struct Case {
    const char* rest;
    std::uint8_t skip;
    std::int16_t last;
  };
  const Case cases[] = {
      {"komen lemma=kom : come/v sem=43 | . : ./!!", 1, 3},
      // A modal after the infinitive becomes the group's last verb.
      {"komen lemma=kom : come/v sem=43 | kunnen lemma=kun : can/v f2=m | . : ./!!", 1, 4},
      {"komen lemma=kom : come/v sem=38 | . : ./!!", 0, 3},
  };
  for (const Case& c : cases) {
    // Every case shares the opening "hij zal", so the verb is word 2 and the infinitive word 3.
    ScopedSentence s(std::string("hij : he/n/1 tp=10 | zal lemma=zull : shall/v | ") + c.rest, kDutchToEnglish);
    const ClusterResult r = JudgeCluster(2, 3);
    EXPECT_EQ(r.found, 1) << c.rest;
    EXPECT_EQ(r.skip, c.skip) << c.rest;
    EXPECT_EQ(r.last, c.last) << c.rest;
  }
}

// "zorkt lezen het boek" fits no cluster rule: found is cleared and the starting code is left as
// it was.
TEST(ScanVerbCluster, GroupThatFitsNoRuleClearsFound) {
  ScopedSentence s(
      "hij : he/n/1 tp=10 | zorkt lemma=zork : zorks/v | lezen lemma=lees : read/v | het : the/t | "
      "boek : book/n/4 | . : ./!!",
      kDutchToEnglish);
  const ClusterResult r = JudgeCluster(2, 3, kSubordinateClause);
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(r.code, kSubordinateClause);
}

// ---- Existential rules ----------------------------------------------------------------

struct ExistentialScan {
  // Existential rules run from a cursor word; the clause code and group-found mark are copied out
  // of the record after the call.
  Cells c;
  std::uint8_t code = 0;
  std::uint8_t groupFound = 0;

  void Run(std::int16_t cursor, std::uint8_t startCode = 0) {
    ScanWork w = c.Work();
    w.Cursor = cursor;
    w.CursorPart = 1;
    w.ClauseCode = startCode;
    // Shared state outside the record; cleared before each run so a value left by an earlier scan
    // cannot steer this one.
    ClauseTransferState.SubjectPart = 0;
    ScanExistentialRules(w);
    code = w.ClauseCode;
    groupFound = w.GroupFound;
  }
};

// "zijn er ?" has no noun phrase, so "er" becomes the subject: recoded as a noun with tense '1',
// the clause inverted and the flag raised.
TEST(ScanExistentialRules, ZijnErWithoutANounPhraseMakesErTheSubject) {
  ScopedSentence s("zijn lemma=zijn : are/v | er lemma=er : there/d | ? : ?/!!", kDutchToEnglish);
  ExistentialScan r;
  r.Run(1);
  EXPECT_EQ(r.c.subjectWord, 2);
  EXPECT_EQ(PartAt(2, 1).GrammarCode.view(), "n");
  EXPECT_EQ(TenseOf(2), '1');
  EXPECT_EQ(r.code, kInvertedClause);
  EXPECT_EQ(r.c.flag, 1);
}

// A determiner-headed phrase with nothing after it: the verb at 1 stays, no subject is placed, no
// group is found and the flag stays clear.
TEST(ScanExistentialRules, ZijnErWithADeterminerHeadAndNothingAfterItPlacesNoSubject) {
  ScopedSentence s(
      "zijn lemma=zijn : are/v | er lemma=er : there/d | die : those/t | boeken role=d lemma=boek : books/n/3 tp=10 | "
      "? : ?/!!",
      kDutchToEnglish);
  ExistentialScan r;
  r.Run(1);
  EXPECT_EQ(r.c.verbWord, 1);
  EXPECT_EQ(r.c.subjectWord, 0);
  EXPECT_EQ(r.groupFound, 0);
  EXPECT_EQ(r.c.flag, 0);
}

// Adverbs and a prepositional phrase before the subject are walked past: "een man" gives start 4
// and word 5, the one-word "Jan" 4 and 4, and after "nu in de tuin" the subject is 7 from start 6.
TEST(ScanExistentialRules, AdverbsBeforeTheSubjectArePassedOver) {
  struct Case {
    const char* literal;
    std::uint8_t subjectWord;
    std::uint8_t subjectStart;
  };
  const Case cases[] = {
      {"staat lemma=sta : stands/v | daar : there/d | nu : now/d | een : a/t | man lemma=man : man/n/3 tp=10 | "
       ". : ./!!",
       5, 4},
      {"kwam lemma=kom : came/v | toen : then/d | ook : also/d | dec=1 jan lemma=jan : Jan/n/3 tp=10 | . : ./!!", 4, 4},
      {"staat lemma=sta : stands/v | nu : now/d | in : in/p | de : the/t | tuin lemma=tuin : garden/n/3 tp=20 | "
       "een : a/t | man lemma=man : man/n/3 tp=10 | . : ./!!",
       7, 6},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    ExistentialScan r;
    r.Run(1);
    EXPECT_EQ(r.c.subjectWord, c.subjectWord) << c.literal;
    EXPECT_EQ(r.c.subjectStart, c.subjectStart) << c.literal;
  }
}

// "week" carries mark=t; the walk passes over it and takes "man" at 5, and the group is found.
TEST(ScanExistentialRules, TimeExpressionAfterTheVerbIsPassedOver) {
  // kwam vorige week de man: "week" agrees with the verb but is a time
  // expression; the subject is the man after it.
  ScopedSentence s(
      "kwam lemma=kom : came/v | vorige : last/a | week mark=t : week/n/3 tp=40 | de : the/t | "
      "man lemma=man : man/n/3 tp=10 | . : ./!!",
      kDutchToEnglish);
  ExistentialScan r;
  r.Run(1);
  EXPECT_EQ(r.c.subjectWord, 5);
  EXPECT_EQ(r.groupFound, 1);
}

// Word 2 "open" has an adjective and a verb reading in either order; dec sets its decoration.
TEST(ScanExistentialRules, VerbHomographStopsTheWalkAndKeepsItsVerbReadings) {
  struct Case {
    int decoration;
    const char* firstCode;
    std::int16_t verbWord;
  };
  // An undecorated homograph stops the walk whatever its first reading; a
  // capitalised one only when its first reading is the verb.
  const Case cases[] = {{0, "a", 2}, {0, "v", 2}, {1, "v", 2}, {1, "a", 3}};
  for (const Case& c : cases) {
    // Picks which reading comes first, so the case table can vary order and decoration separately.
    const std::string first = std::string(c.firstCode) == "a" ? "open : open/a ; open/v" : "open : open/v ; open/a";
    ScopedSentence s("toen : then/d | dec=" + std::to_string(c.decoration) + " " + first +
                         " | kwam lemma=kom : came/v | hij : he/n/1 tp=10 | . : ./!!",
                     kDutchToEnglish);
    ExistentialScan r;
    r.Run(1);
    EXPECT_EQ(r.c.verbWord, c.verbWord) << c.decoration << c.firstCode;
    // When the walk stopped at the homograph, its adjective reading must be gone and only verb
    // readings kept.
    if (c.verbWord == 2) {
      EXPECT_EQ(DescribeWord(2).find("/a"), std::string::npos) << DescribeWord(2);
    }
  }
}

// "toen zorkte hij te lezen": the group ends at "zorkte" at 2; a start code of 0 becomes
// kInvertedClause, while kSubordinateClause is kept.
TEST(ScanExistentialRules, ClosingVerbAfterTeWithoutAGoverningVerbEndsTheGroupAtTheVerb) {
  for (std::uint8_t startCode : {std::uint8_t{0}, kSubordinateClause}) {
    ScopedSentence s(
        "toen : then/d | zorkte lemma=zork : zorked/v | hij : he/n/1 tp=10 | te : to/d | "
        "lezen lemma=lees : read/v | . : ./!!",
        kDutchToEnglish);
    ExistentialScan r;
    r.Run(1, startCode);
    EXPECT_EQ(r.c.verbWord, 2);
    EXPECT_EQ(r.code, startCode == kSubordinateClause ? kSubordinateClause : kInvertedClause);
  }
}

// A found group sets kInvertedClause even over a subordinate start; "gelezen" at 4 closes it and,
// with no clause after, the flag is raised.
TEST(ScanExistentialRules, FoundGroupGivesCode4EvenAfterCode5) {
  ScopedSentence s(
      "toen : then/d | heeft lemma=hebb : has/v f2=h | hij : he/n/1 tp=10 | gelezen lemma=lees : read/v f3=g | "
      ". : ./!!",
      kDutchToEnglish);
  ExistentialScan r;
  r.Run(1, kSubordinateClause);
  EXPECT_EQ(r.c.finalVerbWord, 4);
  EXPECT_EQ(r.code, kInvertedClause);
  EXPECT_EQ(r.c.nextStart, 0);
  EXPECT_EQ(r.c.flag, 1);
}

// After "en" the pronoun "zij" at 6 begins a new clause, so the first group closes at "gelezen" at
// 4 and nextStart is 6.
TEST(ScanExistentialRules, JoinedGroupsEndAtASubjectPronounAfterEn) {
  ScopedSentence s(
      "toen : then/d | heeft lemma=hebb : has/v f2=h | hij : he/n/1 tp=10 | gelezen lemma=lees : read/v f3=g | "
      "en : and/c | zij lemma=zij : she/n/1 tp=10 | heeft lemma=hebb : has/v f2=h | "
      "geschreven lemma=schrijf : written/v f3=g | . : ./!!",
      kDutchToEnglish);
  ExistentialScan r;
  r.Run(1);
  EXPECT_EQ(r.c.finalVerbWord, 4);
  // The next clause begins with its subject after "en".
  EXPECT_EQ(r.c.nextStart, 6);
}

// With no subject after "en", "geschreven" at 6 joins the same group, which then runs to the
// sentence end.
TEST(ScanExistentialRules, JoinedGroupsWithoutANewSubjectAreOneClause) {
  ScopedSentence s(
      "toen : then/d | heeft lemma=hebb : has/v f2=h | hij : he/n/1 tp=10 | gelezen lemma=lees : read/v f3=g | "
      "en : and/c | geschreven lemma=schrijf : written/v f3=g | . : ./!!",
      kDutchToEnglish);
  ExistentialScan r;
  r.Run(1);
  EXPECT_EQ(r.c.finalVerbWord, 6);
  EXPECT_EQ(r.c.nextStart, 0);
  EXPECT_EQ(r.c.flag, 1);
}

// ---- Verb-placement rules -------------------------------------------------------------

struct PlacementScan {
  // Verb-placement rules need the head fields, so Run calls ScanHead first and then
  // ScanVerbPlacement, both from the word before the cursor (0 for Run(1)).
  Cells c;
  std::uint8_t code = 0;

  void Run(std::int16_t cursor, std::uint8_t startCode = 0, std::int16_t subordinator = 0) {
    ScanWork w = c.Work();
    w.Cursor = cursor;
    w.CursorPart = 1;
    w.ClauseCode = startCode;
    // Word of the subordinator opening the clause, e.g. 1 for "dat"; 0 when there is none.
    w.SubordinatorWord = subordinator;
    ClauseTransferState.SubjectPart = 0;
    scan::ScanHead(w, static_cast<std::int16_t>(cursor - 1));
    ScanVerbPlacement(w, static_cast<std::int16_t>(cursor - 1));
    code = w.ClauseCode;
  }
};

// ", die hij kent": the relative word has its own subject after it, so the clause ends at "man"
// with no verb, no next start and the flag clear.
TEST(ScanVerbPlacement, CommaDieWithItsOwnSubjectEndsTheClauseWithoutAVerb) {
  ScopedSentence s(
      "de : the/t | man lemma=man : man/n/3 tp=10 | , : ,/** | die : that/n/1 | hij lemma=hij : he/n/1 tp=10 | "
      "kent lemma=ken : knows/v | . : ./!!",
      kDutchToEnglish);
  PlacementScan r;
  r.Run(1);
  EXPECT_EQ(r.c.subjectWord, 2);
  EXPECT_EQ(r.c.verbWord, 0);
  EXPECT_EQ(r.c.nextStart, 0);
  EXPECT_EQ(r.c.flag, 0);
}

// The cursor is on "vader" at 4 in a subordinate clause opened by "wier": the head becomes the
// subject at 4, and the verb is found at 6, "is" in one case and "komen" in the other.
TEST(ScanVerbPlacement, WierBeforeAHeadWithNoPhraseAfterItTakesTheHead) {
  struct Case {
    const char* rest;
    std::int16_t verbWord;
  };
  const Case cases[] = {
      // de vrouw wier vader ziek is
      {"ziek : ill/a | is lemma=zijn : is/v | . : ./!!", 6},
      // de vrouw wier vader te komen belooft: the group starts after "te",
      // where the subject's first word decides on an om-te group.
      {"te : to/d | komen lemma=kom : come/v | belooft lemma=belov : promises/v | dan : then/d | . : ./!!", 6},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string(
                         "de : the/t | vrouw lemma=vrouw : woman/n/3 tp=10 | wier : whose/d | vader lemma=vader : "
                         "father/n/3 tp=10 | ") +
                         c.rest,
                     kDutchToEnglish);
    PlacementScan r;
    r.Run(4, kSubordinateClause);
    EXPECT_EQ(r.c.subjectWord, 4) << c.rest;
    EXPECT_EQ(r.c.subjectStart, 4) << c.rest;
    EXPECT_EQ(r.c.verbWord, c.verbWord) << c.rest;
  }
}

// "dat hij zingt en danst": both verbs form one group, the finite verb stays at 3, the subordinate
// code is kept and the flag is raised.
TEST(ScanVerbPlacement, SubordinateVerbsJoinedByEnAreOneGroupAndKeepCode5) {
  ScopedSentence s(
      "dat : that/2 | hij lemma=hij : he/n/1 tp=10 | zingt lemma=zing : sings/v sem=38 | en : and/c | "
      "danst lemma=dans : dances/v sem=38 | . : ./!!",
      kDutchToEnglish);
  PlacementScan r;
  r.Run(2, kSubordinateClause, 1);
  EXPECT_EQ(r.code, kSubordinateClause);
  EXPECT_EQ(r.c.verbWord, 3);
  EXPECT_EQ(r.c.nextStart, 0);
  EXPECT_EQ(r.c.flag, 1);
}

// All cases share "dat hij het boek heeft gelezen", so the verb is 5 and the closing verb 6; the
// rest begins at word 7.
TEST(ScanVerbPlacement, SubordinateGroupBeforeAPrepositionalPhrase) {
  struct Case {
    const char* rest;  // after "dat hij het boek heeft gelezen"
    std::uint8_t nextStart;
    std::uint8_t flag;
  };
  const Case cases[] = {
      // The phrase ends the sentence: the group is complete.
      {"in : in/p | de : the/t | tuin : garden/n/3 | . : ./!!", 0, 1},
      // After an uncoded word too.
      {"xyz : xyz/\\0 | in : in/p | de : the/t | tuin : garden/n/3 | . : ./!!", 0, 1},
      // A clause after the phrase is found after it, not at the closing verb.
      {"in : in/p | de : the/t | tuin : garden/n/3 | en : and/c | zij lemma=zij : she/n/1 tp=10 | "
       "lacht lemma=lach : laughs/v | . : ./!!",
       10, 0},
      {"xyz : xyz/\\0 | in : in/p | de : the/t | tuin : garden/n/3 | en : and/c | zij lemma=zij : she/n/1 tp=10 | "
       "lacht lemma=lach : laughs/v | . : ./!!",
       11, 0},
  };
  // In the third case "en" stands at 10 and in the fourth the extra uncoded word pushes it to 11;
  // nextStart lands on the conjunction.
  for (const Case& c : cases) {
    ScopedSentence s(std::string("dat : that/2 | hij lemma=hij : he/n/1 tp=10 | het : the/t | "
                                 "boek lemma=boek : book/n/4 tp=20 | heeft lemma=heb : has/v f2=h tp=31 | "
                                 "gelezen lemma=lees : read/v f3=g | ") +
                         c.rest,
                     kDutchToEnglish);
    PlacementScan r;
    r.Run(2, kSubordinateClause, 1);
    EXPECT_EQ(r.code, kSubordinateClause) << c.rest;
    EXPECT_EQ(r.c.verbWord, 5) << c.rest;
    EXPECT_EQ(r.c.finalVerbWord, 6) << c.rest;
    EXPECT_EQ(r.c.nextStart, c.nextStart) << c.rest;
    EXPECT_EQ(r.c.flag, c.flag) << c.rest;
  }
}

// "te lezen en te schrijven" is one group: the finite verb stays "probeert" at 3 and the closing
// verb is "schrijven" at 8.
TEST(ScanVerbPlacement, SubordinateTeInfinitivesJoinedByEnTeAreOneGroup) {
  ScopedSentence s(
      "dat : that/2 | hij lemma=hij : he/n/1 tp=10 | probeert lemma=prober : tries/v | te : to/d | "
      "lezen lemma=lees : read/v sem=43 | en : and/c | te : to/d | schrijven lemma=schrijf : write/v sem=43 | "
      ". : ./!!",
      kDutchToEnglish);
  PlacementScan r;
  r.Run(2, kSubordinateClause, 1);
  EXPECT_EQ(r.c.verbWord, 3);
  EXPECT_EQ(r.c.finalVerbWord, 8);
  EXPECT_EQ(r.code, kSubordinateClause);
}

// The head fields are set by hand here instead of by ScanHead: sets 38 and 235 on "betaalt" make
// "u" at 3 the subject of an inverted clause, while set 43 leaves word 1 as subject of a main
// clause.
TEST(ScanVerbPlacement, PoliteUAfterTheVerbIsTheSubject) {
  struct Case {
    int semanticNumber;
    std::uint8_t subjectWord;
    std::uint8_t code;
  };
  const Case cases[] = {{38, 3, kInvertedClause}, {235, 3, kInvertedClause}, {43, 1, kMainClause}};
  for (const Case& c : cases) {
    ScopedSentence s("hoeveel : \"how much\"/d | betaalt lemma=betaal : pays/v sem=" +
                         std::to_string(c.semanticNumber) + " | u lemma=u : you/n/5 | ? : ?/!!",
                     kDutchToEnglish);
    PlacementScan r;
    ScanWork w = r.c.Work();
    w.Cursor = 1;
    w.HeadWord = 1;
    w.HeadPart = 1;
    ScanVerbPlacement(w, 0);
    EXPECT_EQ(r.c.subjectWord, c.subjectWord) << c.semanticNumber;
    EXPECT_EQ(w.ClauseCode, c.code) << c.semanticNumber;
  }
}

// "heeft gelezen en geschreven": the walk follows the joined groups to "geschreven" at 5, with no
// next clause and the flag raised.
TEST(ScanVerbPlacement, MainClauseGroupsJoinedByEnAreFollowedToTheLast) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | heeft lemma=hebb : has/v f2=h | gelezen lemma=lees : read/v f3=g | "
      "en : and/c | geschreven lemma=schrijf : written/v f3=g | . : ./!!",
      kDutchToEnglish);
  PlacementScan r;
  r.Run(1);
  EXPECT_EQ(r.code, kMainClause);
  EXPECT_EQ(r.c.finalVerbWord, 5);
  EXPECT_EQ(r.c.nextStart, 0);
  EXPECT_EQ(r.c.flag, 1);
}

// A subject pronoun after "en" closes the first group at "gelezen" at 3 and opens the next clause
// at "zij" at 5, so the flag stays clear.
TEST(ScanVerbPlacement, SubjectPronounAfterEnEndsTheJoinedGroups) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 tp=10 | heeft lemma=hebb : has/v f2=h | gelezen lemma=lees : read/v f3=g | "
      "en : and/c | zij lemma=zij : she/n/1 tp=10 | schrijft lemma=schrijf : writes/v | . : ./!!",
      kDutchToEnglish);
  PlacementScan r;
  r.Run(1);
  EXPECT_EQ(r.c.finalVerbWord, 3);
  EXPECT_EQ(r.c.nextStart, 5);
  EXPECT_EQ(r.c.flag, 0);
}

// The scan starts at "de" at 2; "man" at 3 is the candidate checked.
TEST(ScanVerbPlacement, CandidateAfterAConjunctionIsTheSubjectOnlyBeforeAClause) {
  // "en de man": a subject candidate (tense character '4') after "en" is
  // confirmed when a clause follows the word before it; otherwise it stays a
  // candidate and the clause goes to the existential rules.
  struct Case {
    const char* rest;
    std::uint8_t subjectWord;
    char tense;
  };
  const Case cases[] = {
      {"komt lemma=kom : comes/v | . : ./!!", 3, '1'},
      {"morgen : tomorrow/d | . : ./!!", 0, '4'},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string("en : and/c | de : the/t | man lemma=man : man/n/3 tp=40 | ") + c.rest,
                     kDutchToEnglish);
    PlacementScan r;
    r.Run(2);
    EXPECT_EQ(r.c.subjectWord, c.subjectWord) << c.rest;
    EXPECT_EQ(TenseOf(3), c.tense) << c.rest;
  }
}

// ---- The pass and the boundary rules --------------------------------------------------

TEST(ClauseScanPassEdges, AfterASubordinateClauseAVerbFirstClauseIsInverted) {
  struct Case {
    const char* literal;
    std::uint8_t code;
    std::uint8_t subjectWord;
  };
  const Case cases[] = {
      // dan komt hij: the verb before the subject.
      {"dan : then/d | komt lemma=kom : comes/v | hij lemma=hij : he/n/1 tp=10 | . : ./!!", kInvertedClause, 3},
      // hij komt: a subject pronoun first goes through the opening steps.
      {"hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!", kMainClause, 1},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    Cells cells;
    EXPECT_EQ(cells.Pass(1, kSubordinateClause), c.code) << c.literal;
    EXPECT_EQ(cells.subjectWord, c.subjectWord) << c.literal;
  }
}

// Although the previous code is main, "en" before "omdat" opens a subordinate clause whose subject
// is "hij" at 3.
TEST(ClauseScanPassEdges, EnBeforeASubordinatorOpensTheSubordinateClause) {
  ScopedSentence s(
      "en : and/c | omdat : because/2 | hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!",
      kDutchToEnglish);
  Cells cells;
  EXPECT_EQ(cells.Pass(1, kMainClause), kSubordinateClause);
  EXPECT_EQ(cells.subjectWord, 3);
}

// "om dat" opens the clause after "dat", giving subject 3; with "om te" as one word, the subject
// is "hij" at 4.
TEST(ClauseScanPassEdges, OpeningWordsOfSubordinateClauses) {
  struct Case {
    const char* literal;
    std::uint8_t code;
    std::uint8_t subjectWord;
  };
  const Case cases[] = {
      // "om dat": the clause starts after "dat".
      {"om : for/2 | dat : that/2 | hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!",
       kSubordinateClause, 3},
      // om te ... of at the sentence start: the clause starts at word 4.
      {"\"om te\" : to/d | weten : know/v sem=43 | of : whether/c | hij lemma=hij : he/n/1 tp=10 | "
       "komt lemma=kom : comes/v | . : ./!!",
       kSubordinateClause, 4},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    Cells cells;
    EXPECT_EQ(cells.Pass(), c.code) << c.literal;
    EXPECT_EQ(cells.subjectWord, c.subjectWord) << c.literal;
  }
}

// The noun reading of "anders" is dropped and the adverb reading kept, leaving "hij" at 3 as the
// subject.
TEST(ClauseScanPassEdges, AndersAsFirstWordKeepsItsAdverbReadings) {
  ScopedSentence s(
      "anders : other/n/1 tp=10 ; otherwise/d | komt lemma=kom : comes/v | hij lemma=hij : he/n/1 tp=10 | . : ./!!",
      kDutchToEnglish);
  Cells cells;
  cells.Pass();
  EXPECT_EQ(DescribeWord(1), "anders : otherwise/d");
  EXPECT_EQ(cells.subjectWord, 3);
}

// A weekday first is taken as fronted: the clause is inverted, verb 2 and subject 3.
TEST(ClauseScanPassEdges, SentenceInitialWeekdayIsFronted) {
  ScopedSentence s("maandag : monday/n/3 | komt lemma=kom : comes/v | hij lemma=hij : he/n/1 tp=10 | . : ./!!",
                   kDutchToEnglish);
  Cells cells;
  EXPECT_EQ(cells.Pass(), kInvertedClause);
  EXPECT_EQ(cells.subjectWord, 3);
  EXPECT_EQ(cells.verbWord, 2);
}

// After "het", the word marked dec=2 is cut to a single reading: noun, class '4', tense '1',
// person '4'.
TEST(ClauseScanPassEdges, HetBeforeAnAllCapitalsWordMakesItANeuterNoun) {
  // The noun-phrase walk stops at the all-capitals word (a verb reading).
  ScopedSentence s("het : the/t ; it/n/4 | dec=2 abc : abc/v ; abc/d | zorkt : zorks/v | . : ./!!", kDutchToEnglish);
  Cells cells;
  cells.Pass();
  EXPECT_EQ(ReadingCountAt(2), 1);
  EXPECT_EQ(PartAt(2, 1).GrammarCode.view(), "n");
  EXPECT_EQ(PartAt(2, 1).ClassCode.view(), "4");
  EXPECT_EQ(TenseOf(2), '1');
  EXPECT_EQ(PartAt(2, 1).TensePairs[1].Person, '4');
}

// A comma before "maar" ends the clause: the pass returns 0, finds no verb and opens the next
// clause on "maar" at 3.
TEST(ClauseScanPassEdges, CommaBeforeAConjunctionEndsTheClause) {
  ScopedSentence s(
      "ja : yes/d | , : ,/** | maar : but/c | hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!",
      kDutchToEnglish);
  Cells cells;
  EXPECT_EQ(cells.Pass(), 0);
  EXPECT_EQ(cells.verbWord, 0);
  EXPECT_EQ(cells.nextStart, 3);
}

// One boundary case: found and from are passed to ScanClauseBoundary, and nextStart and flag are
// the expected results.
struct BoundaryCase {
  const char* literal;
  std::uint8_t found;
  std::int16_t from;
  std::uint8_t nextStart;
  std::uint8_t flag;
};

// Every case starts the boundary walk from word 3 with a found group; only the last one opens a
// clause.
TEST(ScanClauseBoundaryEdges, WhereTheNextClauseStarts) {
  const BoundaryCase cases[] = {
      // A comma with no verb after it opens no clause.
      {"hij : he/n/1 tp=10 | komt : comes/v | , : ,/** | morgen : tomorrow/d | . : ./!!", 1, 3, 0, 1},
      // ... nor does "of" without a verb after it.
      {"hij : he/n/1 tp=10 | komt : comes/v | morgen : tomorrow/d | of : or/c | vandaag : today/d | . : ./!!", 1, 3, 0,
       1},
      // A conjunction as the last word opens no clause.
      {"hij : he/n/1 tp=10 | komt : comes/v | morgen : tomorrow/d | en : and/c", 1, 3, 0, 1},
      // A clause start just before "(" moves onto it.
      {"hij : he/n/1 tp=10 | komt : comes/v | en : and/c | ( : (/** | zij lemma=zij : she/n/1 tp=10 | "
       "gaat : goes/v | ) : )/** | . : ./!!",
       1, 3, 4, 0},
  };
  for (const BoundaryCase& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    Cells cells;
    ScanWork w = cells.Work();
    // All four cases are judged as main clauses.
    w.ClauseCode = kMainClause;
    ScanClauseBoundary(w, c.found, c.from);
    EXPECT_EQ(cells.nextStart, c.nextStart) << c.literal;
    EXPECT_EQ(cells.flag, c.flag) << c.literal;
  }
}

// After "dat", "die" keeps its noun reading with tense '1'; after a comma, "maar" is recoded as a
// conjunction and the next clause starts on it at 4.
TEST(ScanClauseBoundaryEdges, DatBeforeDieKeepsDieAsNounAndMaarBecomesAConjunction) {
  {
    ScopedSentence s(
        "hij : he/n/1 tp=10 | zegt : says/v | dat : that/2 | die : that/n/1 ; that/2 | komt : comes/v | . : ./!!",
        kDutchToEnglish);
    Cells cells;
    ScanWork w = cells.Work();
    w.ClauseCode = kMainClause;
    ScanClauseBoundary(w, 1, 3);
    EXPECT_EQ(TextsOf(4), "that");
    EXPECT_EQ(PartAt(4, 1).GrammarCode.view(), "n");
    EXPECT_EQ(TenseOf(4), '1');
  }
  {
    ScopedSentence s(
        "hij : he/n/1 tp=10 | komt : comes/v | , : ,/** | maar : but/d ; but/c | zij : she/n/1 tp=10 | "
        "gaat : goes/v | . : ./!!",
        kDutchToEnglish);
    Cells cells;
    ScanWork w = cells.Work();
    w.ClauseCode = kMainClause;
    ScanClauseBoundary(w, 1, 3);
    EXPECT_EQ(PartAt(4, 1).GrammarCode.view(), "c");
    EXPECT_EQ(cells.nextStart, 4);
  }
}

// Each case names the word whose readings are compared after the boundary walk; a tense of 0 skips
// the tense check.
TEST(ScanClauseBoundaryEdges, ReadingsOfTheWordAfterTheBoundary) {
  struct Case {
    const char* literal;
    std::uint8_t code;
    std::int16_t from;
    std::int16_t word;  // the word whose readings are looked at
    const char* readings;
    char tense;
  };
  const Case cases[] = {
      // A subordinator after a comma keeps only its subordinator readings ...
      {"hij : he/n/1 tp=10 | komt : comes/v | , : ,/** | toen : then/d ; when/2 | zij : she/n/1 tp=10 | "
       "ging : went/v | . : ./!!",
       kMainClause, 3, 4, "toen : when/2", 0},
      // ... but not after a boundary word that is a subordinator itself.
      {"hij : he/n/1 tp=10 | zegt : says/v | dat : that/2 | toen : then/d ; when/2 | zij : she/n/1 tp=10 | "
       "ging : went/v | . : ./!!",
       kMainClause, 3, 4, "toen : then/d ; when/2", 0},
      // ", waar die woont": "die" with no noun phrase after it is the subject.
      {"het : the/t | huis : house/n/4 | , : ,/** | waar : where/2 | die : that/2 ; he/n/1 | woont : lives/v | "
       "is : is/v | groot : big/a | . : ./!!",
       kMainClause, 3, 5, "die : he/n/1 tp=\"1 \"", '1'},
      // ", waar die man woont": "die" opens the phrase and keeps its readings.
      {"het : the/t | huis : house/n/4 | , : ,/** | waar : where/2 | die : that/t ; he/n/1 | man : man/n/3 | "
       "woont : lives/v | . : ./!!",
       kMainClause, 3, 5, "die : that/t ; he/n/1", 0},
      // A main clause's comma before a noun/verb homograph with a noun phrase
      // after it: the homograph is the verb of the next clause.
      {"hij : he/n/1 tp=10 | komt : comes/v | morgen : tomorrow/d | , : ,/** | lopen : walk/v ; walks/n/3 | "
       "de : the/t | honden : dogs/n/3 tp=10 | mee : along/d | . : ./!!",
       kMainClause, 4, 5, "lopen : walk/v", 0},
      // Not so in a subordinate clause.
      {"hij : he/n/1 tp=10 | komt : comes/v | morgen : tomorrow/d | , : ,/** | lopen : walk/v ; walks/n/3 | "
       "de : the/t | honden : dogs/n/3 tp=10 | mee : along/d | . : ./!!",
       kSubordinateClause, 4, 5, "lopen : walk/v ; walks/n/3", 0},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    Cells cells;
    ScanWork w = cells.Work();
    w.ClauseCode = c.code;
    ScanClauseBoundary(w, 1, c.from);
    EXPECT_EQ(DescribeWord(c.word), c.readings) << c.literal;
    // Only cases that promote a word to subject give a tense to check.
    if (c.tense != 0) {
      EXPECT_EQ(TenseOf(c.word), c.tense) << c.literal;
    }
  }
}

// Although "er is" carries a subordinator reading, the clause after "en" must not come back
// subordinate.
TEST(ClauseScanPassEdges, EnBeforeErIsDoesNotOpenASubordinateClause) {
  // "er is" can carry a subordinator reading; after "en" it still opens a main clause.
  ScopedSentence s("en : and/c | \"er is\" : there_is/v ; as/2 | een : a/t | man : man/n/3 | . : ./!!",
                   kDutchToEnglish);
  Cells cells;
  EXPECT_NE(cells.Pass(), kSubordinateClause);
}

// The pass starts on "die" at 4: it stays the subject's first word, "man" at 5 is the subject and
// "komt" at 6 the verb of a main clause.
TEST(ClauseScanPassEdges, DieBeforeASingularNounKeepsCode0AndStaysOnDie) {
  ScopedSentence s(
      "hij : he/n/1 tp=10 | zegt : says/v | , : ,/** | die : that/t ; who/2 | man lemma=man : man/n/1 tp=10 | "
      "komt lemma=kom : comes/v | . : ./!!",
      kDutchToEnglish);
  Cells cells;
  EXPECT_EQ(cells.Pass(4), kMainClause);
  EXPECT_EQ(cells.subjectStart, 4);
  EXPECT_EQ(cells.subjectWord, 5);
  EXPECT_EQ(cells.verbWord, 6);
}

}  // namespace
}  // namespace zr
