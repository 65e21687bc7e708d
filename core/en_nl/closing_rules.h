// The rules that close the English-to-Dutch selection stage, and the small
// tests and filters on verb readings around them.
//
// ClosingPostSelectionRules runs once after the per-word rules that follow
// the homograph matrix. It settles noun/verb words next to particle verbs,
// places the particle of a verb whose particle position is still open
// (class code "7": "turn off the light" / "turn it off"), inserting an empty
// coded word where the particle must stand between two objects, and decides
// "that" (determiner, relative pronoun or conjunction) by agreement with the
// words after it. SinceThisRule is the last step of the homograph pass:
// "since" before a clause is the conjunction, and "this" before a noun is
// "dit" (neuter) or "deze".
#pragma once

#include <cstdint>

namespace zr {

void ClosingPostSelectionRules();
void SinceThisRule();

// Inserts at position a (1..WordCount + 1) a word that is written as
// nothing but carries a code: one reading (Source 1) of one part "*" with
// grammar code "11" and class code c. When the table already holds 100
// words, refused := 1 and nothing changes; otherwise refused := 0. A
// position outside 1..WordCount + 1 is a RangeError.
void InsertCodedWord(std::int16_t a, char c, std::int16_t& refused);

// Some reading of word a is a particle verb: exactly 2 allocated parts,
// part 1 "v" and part 2 "p" with a class code "2" to "7".
bool HasParticleVerbReading(std::int16_t a);

// Every reading of word a is a verb (part 1 "v") of class "0", "3", "2" or
// "4", and both groups occur: "0" or "3", and "2" or "4". False for a word
// without readings.
bool HasMixedVerbClasses(std::int16_t a);

// Deletes the readings of word a whose part-1 class code is neither "2" nor
// "4"; the word's last reading is never deleted.
void KeepVerbClassReadings(std::int16_t a);

}  // namespace zr
