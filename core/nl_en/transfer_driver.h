// The Dutch sentence transfer driver: DutchClauseTransfer, the stage of the
// Dutch-to-English sentence that comes after the whole-sentence passes
// (pre-pass, noun-phrase cases, adjective/noun runs, code pairs, idioms) and
// before the negation pass (the stage table, core/run/sentence_pipeline.cpp).
//
// It decides whether the sentence is transferred clause by clause or as a
// whole. The decision is a first walk over the clauses with the
// clause scan pass, which reads the sentence without moving words and raises
// a flag when the sentence needs clause-by-clause transfer. The
// clause-by-clause transfer is a second walk with the clause transfer pass,
// followed on each clause by the reflexive pronouns, the verb complement and
// verb-form rules (unless the pass settled the verb forms) and the finishing
// rules. Without the flag, or in a sentence with exactly two dashes (a
// parenthesis between dashes is no clause boundary the walks understand),
// the verb complement and verb-form rules run once over the whole sentence.
//
// Both walks go clause after clause from word 1: each pass reports in
// NextStart where the next clause starts (0: at the end of the sentence).
// The word that ended a clause opens the next one, except the comma that
// ends a subordinate clause, which belongs to neither.
#pragma once

#include <cstdint>

#include "core/nl_en/transfer_stages.h"

namespace zr {

// The driver's clause cells, in the order the clause passes take them. They
// live for one sentence.
struct ClauseCells {
  std::uint8_t ClauseStart = 0;    // first word of the clause
  std::uint8_t SubjectWord = 0;    // head of the subject, 0 = none
  std::uint8_t SubjectStart = 0;   // first word of the subject phrase, 0 = none
  std::int16_t VerbWord = 0;       // word of the finite verb, 0 = none
  std::int16_t VerbPart = 0;       // its part in the word's first reading
  std::int16_t FinalVerbWord = 0;  // verb that closes the verb group, 0 = none
  std::uint8_t NextStart = 0;      // where the next clause starts, 0 = end of sentence
  std::uint8_t PreviousCode = 0;   // code the same pass gave the previous clause
  std::uint8_t Skip = 0;           // 1 = the pass settled the clause's verb forms
  std::uint8_t TransferFlag = 0;   // scan only: transfer clause by clause
  std::uint8_t ClauseLimit = 0;    // NextStart, or WordCount when it is 0
};

// The routines the driver runs, so that a test can watch the driver's order
// and arguments with stages of its own. StandardTransferStages() holds the
// system's own.
struct TransferStages {
  std::uint8_t (*ClauseScanPass)(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                                 std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                                 std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip,
                                 std::uint8_t& transferFlag);
  std::uint8_t (*ClauseTransferPass)(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                                     std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                                     std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip);
  void (*TranslateReflexives)(std::int16_t subjectWord, std::uint8_t from, std::uint8_t to);
  void (*VerbComplementRules)(std::int16_t clauseCode, std::int16_t previousCode, std::int16_t start,
                              std::int16_t limit);
  void (*ClauseVerbFormRules)(std::int16_t clauseCode, std::int16_t previousCode, std::int16_t start,
                              std::int16_t limit);
  void (*ClauseFinishingRules)(std::uint8_t code, std::uint8_t previousCode, std::uint8_t clauseStart,
                               std::uint8_t subjectWord, std::uint8_t subjectStart, std::int16_t verbWord,
                               std::int16_t verbPart, std::int16_t finalVerbWord, std::uint8_t& nextStart);
};

const TransferStages& StandardTransferStages();

// The clause transfer of the sentence in the word table with the system's
// own routines: a stage of the Dutch-to-English stage table.
void DutchClauseTransfer();

// One sentence's transfer: the driver with its clause cells.
class SentenceTransfer {
 public:
  explicit SentenceTransfer(const TransferStages& stages = StandardTransferStages()) : stages_(stages) {}

  // The clause transfer of the sentence in the word table: the scan walk,
  // then the clause walk or the whole-sentence fallback.
  void TransferClauses();

  // The scan walk: true when the sentence is to be transferred clause by
  // clause. Sets TransferFlag and PreviousCode itself; VerbPart and
  // FinalVerbWord are left as they are.
  bool RunClauseScan();

  // The clause-by-clause transfer walk.
  void RunClauseWalk();

  // The whole-sentence fallback: the verb complement and verb-form rules
  // once over words 1 .. WordCount, with the codes 0 and 0.
  void RunWholeSentenceFallback();

 private:
  // After a clause with the given code: sets start to the next clause's
  // first word and answers true, or sets NextStart to 0 and answers false
  // when the walk is over.
  bool AdvanceToNextClause(std::uint8_t code, std::uint8_t& start);
  bool EndOpeningInfinitiveGroup(std::uint8_t start);
  void CommaAfterOpeningInfinitiveGroup();
  void OpeningEensAsSubordinator();
  void CommaBeforeThenOfMainClause();
  void CommaBeforeInvertedMainClause();
  // The position of the comma it put in, 0 when none.
  long CommaAfterRelativeOnSubject();

  const TransferStages& stages_;
  ClauseCells cells_;
};

// Exactly two of the words 1 .. WordCount - 1 have the first-reading Form
// "-" (the last word does not count).
bool HasTwoDashes();

}  // namespace zr
