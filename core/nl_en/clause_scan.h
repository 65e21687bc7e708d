// The clause scan of a Dutch sentence: ClauseScanPass (declared with the
// other stages in transfer_stages.h) walks the clauses before the transfer,
// narrows readings, gives relative words their English text and raises the
// transfer flag that makes the driver transfer clause by clause. This header
// holds what its rule sets share.
#pragma once

#include <cstdint>

#include "core/nl_en/clause_transfer.h"

namespace zr {

// The scan's working record: the transfer's clause record plus the
// driver's transfer flag.
struct ScanWork : ClauseWork {
  ScanWork(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::int16_t& verbWord,
           std::int16_t& verbPart, std::int16_t& finalVerbWord, std::uint8_t& nextStart, std::uint8_t previousCode,
           std::uint8_t& skip, std::uint8_t& transferFlag)
      : ClauseWork(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, previousCode, skip),
        TransferFlag(transferFlag) {}
  std::uint8_t& TransferFlag;
};

// Is there a conjunction before the phrase that begins at `word`, over
// adjectives, adverbs and one article? False at the sentence start.
bool ConjunctionBeforePhrase(std::int16_t word);

// Finds where the next clause starts, looking from word `from`; found is 1
// when the clause's subject and verb group were fixed.
void ScanClauseBoundary(ScanWork& w, std::uint8_t found, std::int16_t from);

// Judges the verb group (finite verb, last verb found so far); found := 0
// when the group is not complete; after := the word after the group.
void ScanVerbCluster(ScanWork& w, std::int16_t verb, std::int16_t verbPart, std::int16_t& last, std::int16_t lastPart,
                     std::uint8_t& found, std::int16_t& after);

// Clauses whose finite verb comes before the subject.
void ScanExistentialRules(ScanWork& w);

// Clauses that begin with their subject or a relative or question word;
// `word` is the word before the subject phrase.
void ScanVerbPlacement(ScanWork& w, std::int16_t word);

namespace scan {
// Scans the noun phrase after word a into the clause's head; true when found.
bool ScanHead(ScanWork& w, std::int16_t a);
// Scans the noun phrase after word a into (head, part); true when found.
bool ScanPhrase(std::int16_t a, std::int16_t& head, std::int16_t& part);
void PlaceCursor(ScanWork& w, long word, std::int16_t part = 1);
// Code 4 when the clause is fronted, else 1.
void SetCodeByPosition(ScanWork& w);
// A word that is a verb and an adjective or a noun at part k.
bool IsVerbHomograph(std::int16_t a, std::int16_t k, bool withThreeCodes);
// Sets the tense character of part k of the first reading.
void SetTenseChar(long a, long k, char c);
}  // namespace scan

}  // namespace zr
