// The clause transfer pass: how a clause opens (subordinators, om te ... of,
// "anders", a comma before a new clause), the cells it clears, and the
// routines the clause rule sets share; and the clause boundary rules.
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
using test::kDutchToEnglish;
using test::RunClausePass;
using test::ScopedSentence;

// ---- Opening word and clause code ---------------------------------------------------

struct OpeningCase {
  const char* literal;
  std::uint8_t previousCode;
  std::uint8_t code;
};

TEST(ClauseTransferPass, OpeningWordDecidesTheCode) {
  const OpeningCase cases[] = {
      // A subordinator opens a subordinate clause ...
      {"omdat : because/2 | hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!", 0, 5},
      // ... but "dat" and "die" leave the type to the rule sets (subject first,
      // no closing verb: a main clause), and "zolang" has no type.
      {"dat : that/2 | hij lemma=hij : he/n/1 tp=10 | komt lemma=kom : comes/v | . : ./!!", 0, 1},
      {"zolang : \"as long as\"/2 | hij lemma=hij : he/n/1 | komt : comes/v | . : ./!!", 0, 0},
      // om te ... of at the sentence start: a subordinate clause from word 4.
      {"\"om te\" : to/d | weten : know/v sem=43 | of : whether/c | hij : he/n/1 | komt : comes/v | . : ./!!", 0, 5},
      {"\"om te\" : to/d | weten : know/v sem=38 | of : whether/c | hij : he/n/1 | komt : comes/v | . : ./!!", 0, 0},
  };
  for (const OpeningCase& c : cases) {
    ScopedSentence s(c.literal, kDutchToEnglish);
    ClauseCells cells;
    EXPECT_EQ(RunClausePass(cells, 1, c.previousCode), c.code) << c.literal;
  }
}

TEST(ClauseTransferPass, ATimeExpressionOfSeveralWordsIsFronted) {
  // "vorige week" read as one word: a fronted time expression, so the verb
  // comes before its subject (code 4, subject "ik"); the same word without
  // the time mark is the subject of a main clause.
  struct Case {
    const char* literal;
    std::uint8_t code;
    std::uint8_t subject;
  };
  const Case cases[] = {
      {"\"vorige week\" mark=t : last/a + week/n/3 tp=11 | was lemma=zijn : was/v | ik lemma=ik : I/n/5 tp=15 | "
       "ziek : ill/a | . : ./!!",
       4, 3},
      {"\"vorige week\" : last/a + week/n/3 tp=11 | was lemma=zijn : was/v | ik lemma=ik : I/n/5 tp=15 | "
       "ziek : ill/a | . : ./!!",
       1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, kDutchToEnglish);
    ClauseCells cells;
    EXPECT_EQ(RunClausePass(cells, 1, 0), c.code);
    EXPECT_EQ(cells.subjectWord, c.subject);
  }
}

TEST(ClauseTransferPass, WatBeforeVerbAndSubjectPronounIsNoSubject) {
  // Wat doet hij? The pronoun after the verb is the subject: an inverted clause.
  ScopedSentence s(
      "wat lemma=wat : what/n/4 tp=11 | doet lemma=doe : does/v sem=38 | hij lemma=hij : he/n/1 tp=11 | "
      "? : ?/!!",
      kDutchToEnglish);
  ClauseCells cells;
  EXPECT_EQ(RunClausePass(cells, 1, 0), 4);
  EXPECT_EQ(cells.subjectWord, 3);
  EXPECT_EQ(cells.verbWord, 2);
}

TEST(ClauseTransferPass, ClearsTheCellsItOwnsAndKeepsTheVerbGroupCells) {
  // No verb: the rule sets find nothing to write.
  ScopedSentence s("ja : yes/d | nee : no/d | . : ./!!", kDutchToEnglish);
  ClauseCells cells;
  cells.subjectWord = cells.subjectStart = cells.nextStart = 9;
  cells.verbWord = 9;
  cells.verbPart = 3;
  cells.finalVerbWord = 2;
  ClauseTransferState.SubjectPart = 4;
  RunClausePass(cells, 1, 0);
  EXPECT_EQ(cells.subjectWord, 0);
  EXPECT_EQ(cells.subjectStart, 0);
  EXPECT_EQ(cells.verbWord, 0);
  EXPECT_EQ(cells.nextStart, 0);
  EXPECT_EQ(ClauseTransferState.SubjectPart, 0);
  // Written only by a rule set that finds the verb group.
  EXPECT_EQ(cells.verbPart, 3);
  EXPECT_EQ(cells.finalVerbWord, 2);
}

TEST(ClauseTransferPass, AndersAtTheSentenceStartIsTheAdverb) {
  ScopedSentence s("anders : other/n/1 ; otherwise/d | komt : comes/v | hij : he/n/1 | . : ./!!", kDutchToEnglish);
  ClauseCells cells;
  RunClausePass(cells, 1, 0);
  EXPECT_EQ(DescribeWord(1), "anders : otherwise/d");
}

TEST(ClauseTransferPass, CommaBeforeANewClauseEndsTheClauseAtOnce) {
  // ", dat hij komt": the comma's clause is empty, the next starts at "dat".
  ScopedSentence s("nee : no/d | , : ,/** | dat : that/2 | hij lemma=hij : he/n/1 tp=10 | komt : comes/v | . : ./!!",
                   kDutchToEnglish);
  ClauseCells cells;
  EXPECT_EQ(RunClausePass(cells, 1, 0), 0);
  EXPECT_EQ(cells.nextStart, 3);
}

// ---- Shared routines ------------------------------------------------------------------

TEST(ClauseRoutines, FirstVerbPartIsTheFirstVerbOrAuxiliaryPart) {
  ScopedSentence s("opgebeld : up/d + called/v | wordt : is/w | huis : house/n | uit used=1 : out/d + go/v | . : ./!!",
                   kDutchToEnglish);
  EXPECT_EQ(FirstVerbPart(1), 2);
  EXPECT_EQ(FirstVerbPart(2), 1);
  EXPECT_EQ(FirstVerbPart(3), 0);
  // Only the used parts count.
  EXPECT_EQ(FirstVerbPart(4), 0);
  EXPECT_EQ(FirstVerbPart(9), 0);
}

TEST(ClauseRoutines, DropParticipleReadingsOnlyAfterAPlainPastForm) {
  const char* verb = "verhuisde lemma=verhuis : moved/v sem=38 ; moved/v f3=g ; moved/a";
  {
    ScopedSentence s(std::string("hij : he/n/1 | ") + verb + " | . : ./!!", kDutchToEnglish);
    DropParticipleReadings(2, 1);
    EXPECT_EQ(DescribeWord(2), "verhuisde lemma=verhuis : moved/v sem=38 ; moved/a");
  }
  {
    // A first reading that is itself a participle keeps its companions.
    ScopedSentence s("hij : he/n/1 | verhuisd : moved/v sem=38 f3=g ; moved/v f3=g | . : ./!!", kDutchToEnglish);
    DropParticipleReadings(2, 1);
    EXPECT_EQ(test::ReadingCountAt(2), 2);
  }
}

TEST(ClauseRoutines, PrepPhraseEndsClause) {
  ScopedSentence s("hij : he/n/1 | woont : lives/v | in : in/p | Leiden : Leiden/n/4 | . : ./!!", kDutchToEnglish);
  EXPECT_TRUE(PrepPhraseEndsClause(2));
  // Not a preposition after the word.
  EXPECT_FALSE(PrepPhraseEndsClause(1));
  // Past the sentence: nothing to find.
  EXPECT_FALSE(PrepPhraseEndsClause(5));
}

TEST(ClauseRoutines, AgreeClauseVerbWithoutAClauseCodeLeavesSkipAlone) {
  ScopedSentence s("hij lemma=hij : he/n/1 | komt lemma=kom : comes/v sem=37 tp=31 | . : ./!!", kDutchToEnglish);
  ClauseCells cells;
  ClauseWork work = cells.Work(1, 0);
  AgreeClauseVerb(work, 0, cells.subjectWord, cells.subjectStart, 1, 2, 1);
  EXPECT_EQ(cells.skip, 0);
  // A verb cell that names no word of the sentence, or no part, is no verb.
  AgreeClauseVerb(work, 1, cells.subjectWord, cells.subjectStart, 1, 0, 1);
  AgreeClauseVerb(work, 1, cells.subjectWord, cells.subjectStart, 1, 2, 0);
  EXPECT_EQ(cells.skip, 0);
}

// ---- Clause boundary rules ---------------------------------------------------------------

std::uint8_t Boundary(std::int16_t word, std::int16_t code, std::uint8_t before = 77) {
  std::uint8_t next = before;
  ClauseBoundaryRules(word, 1, code, next);
  return next;
}

TEST(ClauseBoundaryRules, WalkToTheEndMeansNoFurtherClause) {
  ScopedSentence s("hij : he/n/1 | komt : comes/v | morgen : tomorrow/d | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Boundary(3, 1), 0);
  // A start beyond the sentence: no further clause either.
  EXPECT_EQ(Boundary(9, 1), 0);
}

TEST(ClauseBoundaryRules, ConjunctionWithoutAVerbAfterItStartsNoClause) {
  ScopedSentence s("hij : he/n/1 | komt : comes/v | en : and/c | zij : she/n/1 | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Boundary(3, 1), 0);
}

TEST(ClauseBoundaryRules, DatIsSettled) {
  {
    // A subordinator reading among others: only it remains.
    ScopedSentence s("zegt : says/v | dat : that/d ; that/2 | . : ./!!", kDutchToEnglish);
    Boundary(2, 1);
    EXPECT_EQ(DescribeWord(2), "dat : that/2");
  }
  {
    // One reading that is no subordinator: "that", coded as one.
    ScopedSentence s("zegt : says/v | dat : dit/n/4 | . : ./!!", kDutchToEnglish);
    Boundary(2, 1);
    EXPECT_EQ(DescribeWord(2), "dat : that g=2 og=n c=4 dt=dit");
  }
}

TEST(ClauseBoundaryRules, SubordinateClauseEndsAtIsHet) {
  ScopedSentence s("is lemma=zijn : is/v | het : it/n/4 | goed : good/a | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Boundary(1, 5), 1);
}

TEST(ClauseBoundaryRules, SubordinateClauseOpeningWithAVerbAsksNoClauseTypeBeforeTheSentence) {
  ScopedSentence s("komt lemma=kom : comes/v | hij : he/n/1 | . : ./!!", kDutchToEnglish);
  std::uint8_t next = 77;
  ASSERT_NO_THROW(ClauseBoundaryRules(1, 1, 5, next));
}

TEST(ClauseBoundaryRules, WatWithoutErLeavesNextStart) {
  ScopedSentence s("wat : what/d | hij : he/n/1 | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Boundary(1, 1, 42), 42);
}

TEST(ClauseBoundaryRules, WatErSettlesTheVerbAfterEr) {
  ScopedSentence s("zag : saw/v | wat : what/d | er : there/d | gebeurde : happened/v ; event/n/4 | . : ./!!",
                   kDutchToEnglish);
  EXPECT_EQ(Boundary(2, 1), 2);
  EXPECT_EQ(DescribeWord(4), "gebeurde : happened/v");
}

}  // namespace
}  // namespace zr
