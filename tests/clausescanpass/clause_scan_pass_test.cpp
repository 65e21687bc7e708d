// The clause scan pass: the transfer flag, how a clause opens, the relative
// words the boundary rules settle, and the conjunction test.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/model/word_table.h"
#include "core/nl_en/clause_scan.h"
#include "core/nl_en/transfer_stages.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

constexpr auto kDutchToEnglish = static_cast<std::uint8_t>(1);

struct ScanCells {
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::int16_t verbWord = 0;
  std::int16_t verbPart = 0;
  std::int16_t finalVerbWord = 0;
  std::uint8_t nextStart = 0;
  std::uint8_t skip = 0;
  std::uint8_t flag = 0;
};

std::uint8_t Scan(ScanCells& c, std::uint8_t start, std::uint8_t previousCode) {
  return ClauseScanPass(start, c.subjectWord, c.subjectStart, c.verbWord, c.verbPart, c.finalVerbWord, c.nextStart,
                        previousCode, c.skip, c.flag);
}

TEST(ClauseScanPass, OneClauseWithSubjectAndVerbSetsTheTransferFlag) {
  ScopedSentence s("hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!", kDutchToEnglish);
  ScanCells c;
  const std::uint8_t code = Scan(c, 1, 0);
  EXPECT_EQ(code, kMainClause);
  EXPECT_EQ(c.subjectWord, 1);
  EXPECT_EQ(c.verbWord, 2);
  EXPECT_EQ(c.nextStart, 0);
  EXPECT_EQ(c.flag, 1);
}

TEST(ClauseScanPass, NoFiniteVerbLeavesTheFlagClear) {
  ScopedSentence s("de : the/t | hond lemma=hond : dog/n/3 tp=10 | . : ./!!", kDutchToEnglish);
  ScanCells c;
  Scan(c, 1, 0);
  EXPECT_EQ(c.verbWord, 0);
  EXPECT_EQ(c.nextStart, 0);
  EXPECT_EQ(c.flag, 0);
}

TEST(ClauseScanPass, ZolangGivesNoClauseType) {
  ScopedSentence s("zolang : \"as long as\"/2 | hij : he/n/1 tp=10 | . : ./!!", kDutchToEnglish);
  ScanCells c;
  EXPECT_EQ(Scan(c, 1, 0), kNoClauseType);
}

TEST(ClauseScanPass, ConjunctionBeforePhrase) {
  ScopedSentence s("en : and/c | de : the/t | grote : big/a | hond : dog/n/3 | . : ./!!", kDutchToEnglish);
  EXPECT_FALSE(ConjunctionBeforePhrase(1));
  EXPECT_TRUE(ConjunctionBeforePhrase(4));
  EXPECT_FALSE(ConjunctionBeforePhrase(0));
}

TEST(ClauseScanPass, ConjunctionBeforePhraseIsFalseWhenOnlyAdjectivesPrecede) {
  ScopedSentence s("grote : big/a | hond : dog/n/3 | . : ./!!", kDutchToEnglish);
  EXPECT_FALSE(ConjunctionBeforePhrase(2));
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(ClauseScanBoundary, CommaDieAfterAPersonGivesWhoAndStartsTheNextClause) {
  ScopedSentence s(
      "de : the/t | man lemma=man mark=o : man/n/3 tp=10 | , : ,/** | die : that/n/1 ; that/2 | "
      "komt lemma=kom : comes/v | . : ./!!",
      kDutchToEnglish);
  ScanCells c;
  c.finalVerbWord = 0;
  ScanWork w(1, c.subjectWord, c.subjectStart, c.verbWord, c.verbPart, c.finalVerbWord, c.nextStart, 0, c.skip, c.flag);
  ScanClauseBoundary(w, 1, 3);
  EXPECT_EQ(c.nextStart, 4);
  EXPECT_EQ(c.flag, 0);
  EXPECT_EQ(PartAt(4, 1).Text.view(), "who");
}

TEST(ClauseScanBoundary, WalkToTheSentenceEndSetsTheFlagOnlyWithAFoundGroup) {
  for (std::uint8_t found : {0, 1}) {
    ScopedSentence s("hij : he/n/1 tp=10 | komt : comes/v | morgen : tomorrow/d | . : ./!!", kDutchToEnglish);
    ScanCells c;
    ScanWork w(1, c.subjectWord, c.subjectStart, c.verbWord, c.verbPart, c.finalVerbWord, c.nextStart, 0, c.skip,
               c.flag);
    ScanClauseBoundary(w, found, 3);
    EXPECT_EQ(c.nextStart, 0);
    EXPECT_EQ(c.flag, found);
  }
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// de man die daar loopt is ziek: the verb after the relative clause is the
// main clause's, so the scan finds a subject and a finite verb without a
// closing verb and asks for the clause walk; "die" after a person is "who".
// "het boek dat ik lees is goed" keeps "is" as its closing verb, the group
// is no verb cluster, and the sentence is left to the fallback.
TEST(ClauseScanPass, ARelativeClauseAfterTheSubjectLeavesTheMainVerbToTheClauseWalk) {
  struct Case {
    const char* literal;
    std::int16_t finalVerbWord;
    std::uint8_t flag;
    const char* relativeText;
  };
  const Case cases[] = {
      {"de : the/t | man lemma=man mark=o : man/n/1 tp=11 | die : that/2 ; that/a/2 | daar : there/d | "
       "loopt lemma=loop : walk/v sem=38 f2=H | is lemma=zijn : be/v f2=s | ziek : ill/a | . : ./!!",
       0, 1, "who"},
      {"de : the/t | boom lemma=boom : tree/n/1 tp=11 | die : that/2 ; that/a/2 | daar : there/d | "
       "staat lemma=staa : stand/v sem=38 f2=H | is lemma=zijn : be/v f2=s | groot : big/a | . : ./!!",
       0, 1, "that"},
      {"het : the/t | boek lemma=boek : book/n/4 tp=11 | dat : that/2 | ik lemma=ik : I/n/5 tp=15 | lees lemma=lees : read/v | "
       "is lemma=zijn : be/v f2=s | goed : good/a | . : ./!!",
       6, 0, "that"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, kDutchToEnglish);
    ScanCells cells;
    Scan(cells, 1, 0);
    EXPECT_EQ(cells.subjectWord, 2);
    EXPECT_EQ(cells.verbWord, 5);
    EXPECT_EQ(cells.finalVerbWord, c.finalVerbWord);
    EXPECT_EQ(cells.nextStart, 0);
    EXPECT_EQ(cells.flag, c.flag);
    EXPECT_EQ(PartAt(3, 1).Text.view(), c.relativeText);
  }
}

}  // namespace
}  // namespace zr
