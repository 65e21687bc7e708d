// The routines of the Dutch clause walks (transfer_driver.h): the two
// clause passes and the per-clause rules. The clause rules that have a
// header of their own (verb_complements.h) are included, never declared
// twice. The order of all the sentence stages is the stage table of the
// sentence loop (core/run/sentence_pipeline.cpp). Each works on the
// sentence word table (Sentence[1..WordCount]) and leaves at least one
// reading in every slot.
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

#include "core/nl_en/verb_complements.h"

namespace zr {

// Clause codes returned by the clause passes.
constexpr std::uint8_t kNoClauseType = 0;
constexpr std::uint8_t kMainClause = 1;
constexpr std::uint8_t kInvertedClause = 4;
constexpr std::uint8_t kSubordinateClause = 5;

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

// VerbComplementRules and ClauseVerbFormRules: verb_complements.h.

// The finishing rules of one transferred clause. Each word they insert
// raises nextStart by one when it is not 0, so that it keeps pointing at the
// word that opens the next clause.
void ClauseFinishingRules(std::uint8_t code, std::uint8_t previousCode, std::uint8_t clauseStart,
                          std::uint8_t subjectWord, std::uint8_t subjectStart, std::int16_t verbWord,
                          std::int16_t verbPart, std::int16_t finalVerbWord, std::uint8_t& nextStart);

}  // namespace zr
