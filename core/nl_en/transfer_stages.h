// The stages that the Dutch sentence transfer driver (transfer_driver.h)
// runs on a sentence: the whole-sentence passes before the clause walks, the
// two clause passes, the per-clause rules and the closing negation pass.
// Each works on the sentence word table (Sentence[1..WordCount]) and leaves
// at least one reading in every slot.
//
// The clause passes take the driver's clause cells by reference, in the
// order ClauseStart, SubjectWord, SubjectStart, VerbWord, VerbPart,
// FinalVerbWord, NextStart, PreviousCode, Skip (and TransferFlag for the
// scan), and return the clause code: 0 no clause type, 1 main clause that
// begins with its subject, 4 inverted clause, 5 subordinate clause. Both set
// SubjectWord, SubjectStart, VerbWord and NextStart to 0 when they begin a
// clause; VerbPart and FinalVerbWord are written only when the pass finds
// the clause's verb group. NextStart is the word where the next clause
// starts, 0 when the clause runs to the end of the sentence.
//
// Word numbers are 1..100; byte cells hold 0..100.
#pragma once

#include <cstdint>

namespace zr {

// Clause codes returned by the clause passes.
constexpr std::uint8_t kNoClauseType = 0;
constexpr std::uint8_t kMainClause = 1;
constexpr std::uint8_t kInvertedClause = 4;
constexpr std::uint8_t kSubordinateClause = 5;

// ---- Whole-sentence passes, in the order the driver runs them --------------

// Merges separated particles and detached phrase words and ends with the
// Dutch phrase rules.
void DutchPrePass();

// Settles noun phrases and gives their parts (case, class) code pairs; case
// 1 marks the clause subject.
void NounPhraseCasePass();

// Chooses between the codes '1' and '4' of the code pairs.
void CodePairPass();

// Replaces Dutch idioms by their English wording.
void IdiomPass();

// ---- Clause passes ----------------------------------------------------------

// First walk: reads the clause that starts at word start, changes readings
// and codes but moves no words, and sets transferFlag (never clears it) when
// the sentence needs clause-by-clause transfer.
std::uint8_t ClauseScanPass(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                            std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                            std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip,
                            std::uint8_t& transferFlag);

// Second walk: transfers the clause that starts at word start into English
// order, tense and agreement; skip := 1 when it settled the clause's verb
// forms itself.
std::uint8_t ClauseTransferPass(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                                std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                                std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip);

// ---- Per-clause rules ---------------------------------------------------------

// Verb complements over the words start .. limit - 1; clauseCode and
// previousCode are not read.
void VerbComplementRules(std::int16_t clauseCode, std::int16_t previousCode, std::int16_t start,
                         std::int16_t limit);

// Clause verb forms over the words limit - 1 down to start; clauseCode and
// previousCode are not read.
void ClauseVerbFormRules(std::int16_t clauseCode, std::int16_t previousCode, std::int16_t start,
                         std::int16_t limit);

// The finishing rules of one transferred clause. Each word they insert
// raises nextStart by one when it is not 0, so that it keeps pointing at the
// word that opens the next clause.
void ClauseFinishingRules(std::uint8_t code, std::uint8_t previousCode, std::uint8_t clauseStart,
                          std::uint8_t subjectWord, std::uint8_t subjectStart, std::int16_t verbWord,
                          std::int16_t verbPart, std::int16_t finalVerbWord, std::uint8_t& nextStart);

// ---- Closing pass ---------------------------------------------------------------

// Places and translates the Dutch negation words.
void NegationPass();

}  // namespace zr
