// Homograph resolution: the first English-to-Dutch stage of a sentence.
//
// After the word analysis most English words still carry every reading the
// dictionary gave them: "works" is a verb and a plural noun, "her" a pronoun
// and a possessive, "before" a preposition, a conjunction and an adverb.
// EnglishHomographPass first runs the rule sets that settle fixed words and
// short patterns (EnglishPreSelectionRules, EnglishVerbPhraseRules and
// ProperNamePass). It then reduces the readings of each ambiguous word by
// rating the category of every reading against the categories of its
// neighbours in the homograph matrix, a category-pair table loaded from
// tabmv.dat (rows: the neighbour's category) and upper.dat (columns: the
// category being rated). Finally it runs the rule sets that expect the choice
// made (EnglishPostSelectionRules, SinceThisRule).
//
// A matrix cell holds two characters, the first used when the neighbour
// stands left of the rated word, the second when it stands right:
//   "+"  confirm: keep the readings that fit this pair in both words
//   "."  approve this reading
//   "-"  no approval (so does a blank or any other character)
//   "*"  special rules decide "+", "." or "-"
//   ">"  right side: rate against the word one further right instead
//   "<"  left side: rate against the word one further left instead
// A reading survives a sweep when it is approved from both sides (or its
// category has no column); when no reading of a word is approved, the word
// keeps them all. Sweeps repeat while one deletes a reading.
//
// Everything works on the sentence word table in place. The row and column
// of every part are stored in the part (MatrixRow, MatrixColumn) once per
// sentence; key building also normalises reading marks ("*", "&", "s", "i",
// NUL and empty become a blank) and empty or NUL class codes (a blank), which
// later passes see. Nothing here fails: a category without a row or column
// takes no part in the rating, and with no matrix loaded nothing is deleted.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/checked_array.h"
#include "core/model/word_table.h"

namespace zr {

// The whole stage (no arguments; the sentence word table in place).
void EnglishHomographPass();

// Some word 1..WordCount has a ReadingCount of 2 or more.
bool HasAmbiguousWord();

// Sets MatrixRow and MatrixColumn of every used part of every reading of
// every word, normalising marks and class codes on the way.
void AssignMatrixIndices();

// The row 1..HomographRowCount of the key (code, markChar, classChar), or 0.
// Rows of one code are expected in ascending order of their MarkChar; a
// class other than " " is searched among all rows of the code from the
// first row with the mark on.
int FindMatrixRow(std::string_view code, std::string_view markChar, std::string_view classChar);
// The column 1..30 of the key, or 0.
int FindMatrixColumn(std::string_view code, std::string_view markChar, std::string_view classChar);

// Every reading of the word has a part 1 of grammar code "d" or NUL.
bool ReadingsStartAdverbial(std::int16_t word);

// A position of the neighbour walk: a part of a reading of a word.
struct TNeighbourPosition {
  std::int16_t Word = 0;
  int Part = 0;
  TReading* Reading = nullptr;
};

// A step of the walk and its status: 0 a neighbour part, 1 a word without
// dictionary entry (Source 0), 2 the sentence edge (position unchanged).
struct TNeighbourStep {
  TNeighbourPosition Position;
  int Status = 0;
};

// The next used part of the same reading, else part 1 of the next word's
// first reading.
TNeighbourStep StepNeighbourForward(std::int16_t word, int part, TReading* reading);
// The part before in the same reading, else the previous word's first
// reading at its last used part (1 when it has fewer than 2).
TNeighbourStep StepNeighbourBackward(std::int16_t word, int part, TReading* reading);
// The steps applied to a position held by the caller; at the sentence edge
// the position stays as it was. The status is returned.
int NextNeighbourPosition(TNeighbourPosition& position);
int PrevNeighbourPosition(TNeighbourPosition& position);

// The sides of a rating.
constexpr int kRightNeighbour = 0;
constexpr int kLeftNeighbour = 1;

// The readings of one word the rating state can number; a word with more
// readings is left as it is.
constexpr int kMaxRatedReadings = 400;

// The rating state of the word under resolution; it lives only while the
// pass runs.
struct HomographRatingState {
  // One mark per reading of the word, in chain order: the reading was
  // approved.
  CheckedArray<bool, 1, kMaxRatedReadings> ReadingMarks;
  bool WordDecided = false;
  bool RatingDecided = false;
  // Readings deleted in the current sweep.
  int DeletedInSweep = 0;
  // The word under resolution (i), its reading being rated (R, number j) and
  // the rated part of R with its column.
  std::int16_t ResolvedWord = 0;
  TReading* RatedReading = nullptr;
  int RatedReadingNumber = 0;
  int RatedPart = 0;
  int RatedColumn = 0;
  // The pair being rated: the side, and the neighbour part N (part number
  // of reading Q of word w).
  int Side = kRightNeighbour;
  std::int16_t NeighbourWord = 0;
  TReading* NeighbourReading = nullptr;
  int NeighbourPart = 0;
};

extern HomographRatingState HomographRating;

// The part of a reading of the word that is rated: part 2 behind an adverb
// when every reading of the word starts with one, the last part (or the verb
// before a final particle) behind a leading adverb or NUL part, else part 1.
int RatedPartOf(std::int16_t word, const TReading& reading);

// One sweep over words WordCount - 1 down to 1; returns the readings deleted.
int ResolutionSweep();
// Rates every reading of word i and deletes those left unapproved.
void ResolveWord(std::int16_t i);

// The inner routines of the rating; they read and write HomographRating.
void RateAgainstNeighbour(int side, std::int16_t word, int part, TReading* reading);
void RateMatrixCell();
// The cell character a "*" stands for, by the special rules 1 to 9.
char SpecialCellRule();
// Mode 1 keeps, in the word under resolution, the readings of the rated
// column, the kept reading and those confirmed ("+") by the neighbour's row;
// mode 2 keeps, in the neighbour word, the readings of the neighbour's row
// and the kept reading. Every other reading is freed and counted.
void PruneByMatrix(int mode, std::int16_t word, const TReading* kept, std::int16_t neighbourWord);

}  // namespace zr
