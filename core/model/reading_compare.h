// Reading comparisons and the adjective/noun-run pass.
//
// Before a rule or the homograph stage spends effort on an ambiguous word,
// it asks whether the word's readings differ in a way that matters. The
// comparisons hold every other reading R of word a against its first reading
// F, part by part over parts 1..m, m the smaller of the two PartsAllocated:
//
//  - ReadingsShareCodes: the codes the dictionary gave (original grammar
//    codes; class codes of verbs; marks of particles and nouns);
//  - ReadingsMatchFirst: the current grammar codes, tolerating a leading
//    adverb on one side and trailing empty or "p" parts;
//  - DropReadingsUnlikeFirst: deletes the readings that do not line up with
//    the first.
//
// A word with one reading, and a word outside the sentence (no readings),
// agrees with itself. F is never deleted, so a word keeps its last reading.
//
// ScanAdjectiveNounRuns is a sentence pass of the Dutch-to-English side: it
// finds runs of modifier words (adjectives and nouns taken as modifiers) and
// puts the last noun group of a run in front of the words before it.
#pragma once

#include <cstdint>

#include "core/model/word_table.h"

namespace zr {

// The smaller of two unsigned bytes.
constexpr std::uint8_t MinByte(std::uint8_t a, std::uint8_t b) { return a < b ? a : b; }

// True when every part x..PartsAllocated of the reading has the NUL code
// (true when x lies beyond the last part).
bool PartsFromAreNul(const TReading& reading, int x);

// Every other reading of word a has F's original grammar codes on parts
// 1..m (with F's original class code where the code is "v", and F's Mark
// where it is "p" or "n"), and the longer of the two has at most one part
// more, of original code "p". Walks with CurrentReading and leaves it at the
// reading that disagreed, or null when all agree.
bool ReadingsShareCodes(std::int16_t a);

// Deletes every reading after F whose grammar codes on parts 1..m differ
// from F's, or where F or the reading has more than m + 1 parts, or exactly
// m + 1 with a last part whose code is not "p".
void DropReadingsUnlikeFirst(std::int16_t a);

// Every other reading of word a matches F's pattern of grammar codes; a
// leading adverb on one side is stepped over, a verb with "p" matches a verb
// with the NUL code, and the parts past m must be empty (NUL) or "p".
bool ReadingsMatchFirst(std::int16_t a);

// The run pass over words 1..WordCount - 1 (no arguments, no state kept
// between calls). Moves only the slots' ReadingCount, Decoration and
// FirstReading; the format marks stay at their positions. When the run's
// first word is capitalised, the capital goes to the word that becomes
// first: part 1 of their readings is re-cased and their Decorations follow.
void ScanAdjectiveNounRuns();

}  // namespace zr
