// Homograph resolution on hand-built sentences and a small hand-made matrix:
// key building, the row and column lookups, and the sweeps that delete the
// readings a neighbour does not approve.
#include "core/en_nl/homograph_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dictionary/data_tables.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;
using test::TextsOf;

THomographKey Key(char mark, std::string_view code, char cls) {
  THomographKey k;
  k.MarkChar = mark;
  k.Code = code;
  k.ClassChar = cls;
  k.ExtraChar = ' ';
  return k;
}

// Columns: 1 noun, 2 verb -s, 3 verb base form, 4 finite verb of class 1,
// 5 adjective, 6 adverb; the rest unused (the columns of a code together).
// Rows: 1 noun, 2 person, 3 article, 4 verb -s, 5 verb base, 6 sentence end,
// 7 adverb, 8 adjective.
enum Column { kN = 1, kV = 2, kV0 = 3, kV1 = 4, kA = 5, kD = 6 };
enum Row { rN = 1, rNo = 2, rT = 3, rV = 4, rV0 = 5, rEnd = 6, rD = 7, rA = 8 };

class HomographPass : public ::testing::Test {
 protected:
  HomographPass() : saved_(DataTables) {
    DataTables.HomographRowCount = 0;
    for (int c = 1; c <= kHomographColumns; ++c) DataTables.HomographColumnKeys[c] = Key(' ', "~~", ' ');
    for (int r = 1; r <= kHomographRows; ++r) {
      DataTables.HomographRowKeys[r] = THomographKey{};
      for (int c = 1; c <= kHomographColumns; ++c) DataTables.HomographMatrix[r][c] = THomographCell{' ', ' '};
    }
    DataTables.HomographColumnKeys[kN] = Key(' ', "n ", ' ');
    DataTables.HomographColumnKeys[kV] = Key(' ', "v ", ' ');
    DataTables.HomographColumnKeys[kV0] = Key(' ', "v ", '0');
    DataTables.HomographColumnKeys[kA] = Key(' ', "a ", ' ');
    DataTables.HomographColumnKeys[kD] = Key(' ', "d ", ' ');
    DataTables.HomographColumnKeys[kV1] = Key(' ', "v ", '1');
    const THomographKey rows[] = {Key(' ', "n ", ' '), Key('o', "n ", ' '), Key(' ', "t ", ' '), Key(' ', "v ", ' '),
                                  Key(' ', "v ", '0'), Key(' ', "!!", ' '), Key(' ', "d ", ' '), Key(' ', "a ", ' ')};
    for (const THomographKey& k : rows) DataTables.HomographRowKeys[++DataTables.HomographRowCount] = k;
  }
  ~HomographPass() override { DataTables = saved_; }

  static void Cell(int row, int column, char left, char right) {
    DataTables.HomographMatrix[row][column] = {left, right};
  }
  // Every pair approves from both sides.
  static void ApproveAll() {
    for (int r = 1; r <= DataTables.HomographRowCount; ++r) {
      for (int c = 1; c <= kHomographColumns; ++c) Cell(r, c, '.', '.');
    }
  }

  static int Sweeps() {
    AssignMatrixIndices();
    int sweeps = 0;
    while (ResolutionSweep() > 0) ++sweeps;
    return sweeps + 1;
  }

  DataTablesState saved_;
};

TEST_F(HomographPass, RowLookupWalksOneCodeByMarkThenByClass) {
  EXPECT_EQ(FindMatrixRow("n ", " ", " "), rN);
  EXPECT_EQ(FindMatrixRow("n ", "o", " "), rNo);
  EXPECT_EQ(FindMatrixRow("n ", "t", " "), 0);    // no row with that mark
  EXPECT_EQ(FindMatrixRow("v ", " ", "0"), rV0);  // class walk from the first "v " row
  EXPECT_EQ(FindMatrixRow("v ", " ", "7"), 0);
  EXPECT_EQ(FindMatrixRow("p ", " ", " "), 0);
  // Rows beyond the loaded count are never seen.
  DataTables.HomographRowCount = 2;
  EXPECT_EQ(FindMatrixRow("t ", " ", " "), 0);
  DataTables.HomographRowCount = 0;
  EXPECT_EQ(FindMatrixRow("n ", " ", " "), 0);
}

TEST_F(HomographPass, ColumnLookupFindsMarkThenClassAmongOneCode) {
  EXPECT_EQ(FindMatrixColumn("n ", " ", " "), kN);
  EXPECT_EQ(FindMatrixColumn("n ", "d", " "), 0);
  EXPECT_EQ(FindMatrixColumn("v ", " ", "0"), kV0);
  EXPECT_EQ(FindMatrixColumn("v ", " ", " "), kV);
  EXPECT_EQ(FindMatrixColumn("v ", " ", "9"), 0);
  EXPECT_EQ(FindMatrixColumn("x ", " ", " "), 0);
}

TEST_F(HomographPass, KeyBuildingNormalisesMarksAndClassesAndSkipsRowsOfUnknownWords) {
  ScopedSentence s(
      "the : de/t | works mark=* : werk/n/2 ; werk/v/\\  ; works mark=i : werk/v/0 | zomaar src=0 : zomaar/d"
      " | . : ./!!");
  AssignMatrixIndices();
  const TReading& noun = *FirstReadingOf(2);
  const TReading& verb = *noun.Next;
  const TReading& base = *verb.Next;
  EXPECT_EQ(noun.Mark, " ");
  EXPECT_EQ(base.Mark, " ");
  EXPECT_EQ(noun.Parts[1].MatrixColumn, kN);
  EXPECT_EQ(noun.Parts[1].MatrixRow, rN);
  EXPECT_EQ(verb.Parts[1].MatrixColumn, kV);
  EXPECT_EQ(verb.Parts[1].MatrixRow, rV);
  EXPECT_EQ(base.Parts[1].MatrixColumn, kV0);
  EXPECT_EQ(base.Parts[1].MatrixRow, rV0);
  EXPECT_EQ(PartAt(1, 1).MatrixRow, rT);
  // A word without dictionary entry gets its column but no row.
  EXPECT_EQ(PartAt(3, 1).MatrixColumn, kD);
  EXPECT_EQ(PartAt(3, 1).MatrixRow, 0);
}

TEST_F(HomographPass, ASentenceWithoutAmbiguityIsNotIndexedNorNormalised) {
  ScopedSentence s("he mark=* : hij/n/1 | sleeps : slaap/v/\\  | . : ./!!");
  EnglishHomographPass();
  EXPECT_EQ(FirstReadingOf(1)->Mark, "*");
  EXPECT_EQ(PartAt(2, 1).MatrixColumn, 0);
  EXPECT_EQ(PartAt(2, 1).MatrixRow, 0);
}

// The table of the sweeps: who keeps which readings.
TEST_F(HomographPass, ReadingsApprovedOnBothSidesSurvive) {
  ApproveAll();
  // After an article a noun, never a verb; before the end both are fine.
  Cell(rT, kV, '-', '-');
  ScopedSentence s("the : de/t | works : werk/n/2 ; werk/v/\\  | . : ./!!");
  Sweeps();
  EXPECT_EQ(TextsOf(2), "werk");
  EXPECT_EQ(ReadingCountAt(2), 1);
  EXPECT_EQ(PartAt(2, 1).GrammarCode, "n");
}

TEST_F(HomographPass, AReadingApprovedOnlyOnTheRightIsDeletedWhenAnotherIsMarked) {
  ApproveAll();
  Cell(rNo, kN, '-', '.');  // "he works": no noun after a person
  ScopedSentence s("he mark=o : hij/n/1 | works : werk/n/2 ; werk/v/\\  | . : ./!!");
  Sweeps();
  EXPECT_EQ(ReadingCountAt(2), 1);
  EXPECT_EQ(PartAt(2, 1).GrammarCode, "v");
}

TEST_F(HomographPass, AWordWithNoApprovedReadingKeepsThemAll) {
  // Nothing approves (blank cells): the matrix knows nothing of the word.
  ScopedSentence s("the : de/t | works : werk/n/2 ; werk/v/\\  | . : ./!!");
  Sweeps();
  EXPECT_EQ(ReadingCountAt(2), 2);
}

TEST_F(HomographPass, AReadingWithoutColumnIsApprovedAndANeighbourWithoutRowApproves) {
  // "p" has no column: that reading is approved as it stands; the other is
  // not approved by the article, so it goes.
  Cell(rT, kN, '-', '-');
  {
    ScopedSentence s("the : de/t | round : rond/p/4 ; ronde/n/3 | . : ./!!");
    Sweeps();
    EXPECT_EQ(ReadingCountAt(2), 1);
    EXPECT_EQ(PartAt(2, 1).GrammarCode, "p");
  }
  // A neighbour category without a row ("p") approves from either side.
  ScopedSentence s("in : in/p/4 | works : werk/n/2 ; werk/v/\\  | out : uit/p/4 | . : ./!!");
  Sweeps();
  EXPECT_EQ(ReadingCountAt(2), 2);
}

TEST_F(HomographPass, AConfirmingCellDecidesBothWordsAtOnce) {
  ApproveAll();
  // "her dog": the adjective reading of "her" is confirmed by the noun
  // reading of "dog", and "dog" keeps only the readings of that row.
  Cell(rN, kA, '.', '+');
  ScopedSentence s("walks : loop/v/\\  | her : haar/n/3 ; haar/a/\\x01 | dog : hond/n/1 ; achtervolg/v/0 | . : ./!!");
  AssignMatrixIndices();
  EXPECT_GE(ResolutionSweep(), 2);  // one reading in each word, both counted
  EXPECT_EQ(ReadingCountAt(2), 1);
  EXPECT_EQ(PartAt(2, 1).GrammarCode, "a");
  EXPECT_EQ(ReadingCountAt(3), 1);
  EXPECT_EQ(PartAt(3, 1).GrammarCode, "n");
}

TEST_F(HomographPass, ALookPastCellRatesAgainstTheWordBeyond) {
  ApproveAll();
  // An adverb after the word sends the rating on: "works often ." rates
  // against the end, which approves; "works often the" against the article,
  // which approves only the verb.
  Cell(rD, kN, '.', '>');
  Cell(rD, kV, '.', '>');
  Cell(rT, kN, '.', '-');
  {
    ScopedSentence s("he : hij/n/1 | works : werk/n/2 ; werk/v/\\  | often : vaak/d | . : ./!!");
    Sweeps();
    EXPECT_EQ(ReadingCountAt(2), 2);
  }
  ScopedSentence s("he : hij/n/1 | works : werk/n/2 ; werk/v/\\  | often : vaak/d | the : de/t | . : ./!!");
  Sweeps();
  EXPECT_EQ(ReadingCountAt(2), 1);
  EXPECT_EQ(PartAt(2, 1).GrammarCode, "v");
}

TEST_F(HomographPass, AFiniteVerbOfClassOneIsNotApprovedFromTheSentenceStart) {
  ApproveAll();
  ScopedSentence s("sleeping : slaap/v/1 ; slapend/a | dogs : hond/n/2 | . : ./!!");
  Sweeps();
  EXPECT_EQ(ReadingCountAt(1), 1);
  EXPECT_EQ(PartAt(1, 1).GrammarCode, "a");
}

TEST_F(HomographPass, WordsThatDifferOnlyInTranslationAndTheLastWordAreNeverRated) {
  Cell(rT, kN, '-', '-');
  Cell(rT, kV, '.', '.');
  ScopedSentence s("the : de/t | bank : bank/n/1 ; oever/n/1 | works : werk/n/2 ; werk/v/\\  ");
  Sweeps();
  EXPECT_EQ(ReadingCountAt(2), 2);
  EXPECT_EQ(ReadingCountAt(3), 2);
}

TEST_F(HomographPass, WithoutRowsNothingIsDeleted) {
  DataTables.HomographRowCount = 0;
  ScopedSentence s("the : de/t | works : werk/n/2 ; werk/v/\\  | . : ./!!");
  EXPECT_EQ(Sweeps(), 1);
  EXPECT_EQ(ReadingCountAt(2), 2);
}

}  // namespace
}  // namespace zr
