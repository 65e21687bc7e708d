// Tense and person pairs: every translation part holds up to six (tense,
// person) character pairs. The Dutch-to-English rules record in them what
// they learn about a verb form (the person digit, or "0" for a past form,
// and the number character) and, on subject nouns and pronouns, a subject
// mark; the English verb form is later built from pair 1. These are the
// small routines that test, set, select and remove pairs.
//
// Pairs 1..TensePairCount are in use and stay contiguous and in order: a
// removed pair lets the pairs after it move up by one, the last used pair
// becomes two blanks and the count goes down. A pair not in use holds two
// blanks.
//
// A word outside 1..100, a part outside 1..8 or a pair outside 1..6 (a
// TensePairCount above 6) is a RangeError. A word inside that range but
// beyond WordCount has no readings and is left alone.
#pragma once

#include <cstdint>

#include "core/model/word_table.h"

namespace zr {

// Some used pair of part k of r has the tense character c.
bool HasTenseCode(const TReading& r, std::int16_t k, char c);

// Part k of r keeps one pair in use, whose tense character becomes c; its
// person character stays. The pairs that fall out of use keep their
// characters.
void SetTenseCode(TReading& r, std::int16_t k, char c);

// Pair 1 of part k of a's first reading becomes (the digit d, the part's
// class code); so does pair 1 of part k of every further reading that has a
// part k of grammar code "n", each with its own class code. TensePairCount
// is not changed.
void SetVerbCode(std::int16_t a, std::int16_t k, std::int16_t d);

// Part k of a's first reading has exactly two pairs in use, pair 1 of tense
// character t and pair 2 of tense character p.
bool HasTwoTensePairs(std::int16_t a, std::int16_t k, char t, char p);

// On part k of every reading of a, only the used pairs of tense character c
// stay.
void KeepTensePairs(std::int16_t a, std::int16_t k, char c);

// On part k of r, every used pair of tense character c is removed.
void RemoveTenseCode(TReading& r, std::int16_t k, char c);

// RemoveTenseCode on part k of every reading of a.
void DropTensePairs(std::int16_t a, std::int16_t k, char c);

// While word a has more than one reading, the readings whose part k has the
// tense character "1" in pair 1 are deleted, walking the chain once from the
// first reading with WalkReading. The word's last reading always stays.
void DropTenseOneReadings(std::uint8_t a, std::uint8_t k);

}  // namespace zr
