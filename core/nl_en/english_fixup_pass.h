// The English fix-up pass: the last stage of Dutch-to-English translation.
//
// By the time it runs, the clause transfer has put the English translation
// parts of every word into English word order. What is left are local
// corrections that no clause rule makes: "a" or "an" before the next word,
// the English reflexive for Dutch "zelf", "to" before an infinitive that
// needs it, adverbs ("weer"), infinitives and phrasal-verb words moved into
// English position, the choice between a verb's readings with and without a
// particle, doubled or superfluous words dropped (a doubled "the" or "to",
// "will" before "must", a final "om"), "jaar" as "years", hyphenated compass
// names ("Noord-Holland"), and a capitalised proper name written as typed
// while the name particles before it write nothing.
//
// Loop 1 runs rules 1 to 24 on each word from the first to the last but
// one, re-reading WordCount before each test because rule 17 inserts words;
// loop 2 runs rules 25 to 28 over the words as they then stand. A word is
// silenced ("blanked") by keeping its first reading and giving part 1 the
// text "*", which the writer skips. Every reading filter here deletes
// through DeleteReading, so a word always keeps a reading.
//
// Word numbers are 1..100 and part numbers 1..8; a position outside them is
// the caller's error (RangeError). A word inside that range but beyond
// WordCount reads as a word without readings.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

// The pass over the sentence word table (declared with the frame's stage
// entry points as well).
void EnglishFixupPass();

// True when no first-person singular pronoun ("ik" Dutch-to-English, "i"
// English-to-Dutch, by the context's direction) follows (word, part) before
// the next verb, auxiliary, subordinator or the sentence end. Called on the
// last position it looks at that word itself.
bool NoFirstPersonSingularAfter(std::int16_t word, std::int16_t part);

// ---- The pass's own tests, exposed for the rules' callers and tests ------------

// Every reading's part 1 reads "a" or "an" (without the word's decoration)
// and both occur; false for a word without readings.
bool HasArticleReadings(std::int16_t a);

// Deletes the readings of word a whose part-1 plain text differs from text;
// the word's last reading always stays.
void KeepReadingsWithText(std::int16_t a, std::string_view text);

// Some reading's part 1 has a participle mark (third feature character)
// other than that of the first reading's part 1. Walks with CurrentReading
// and leaves it on the differing reading, or null.
bool ReadingsDifferInThirdFeature(std::int16_t a);

// Word a follows, past everything that is not a verb or a subordinator, a
// verb that governs a "to" infinitive in English: a bare-infinitive verb
// other than laten and blijven, and "gaan" in its present forms only after
// a form of "zijn" ("is gaan ..."). False for word 1.
bool FollowsToInfinitiveVerb(std::int16_t a);

// Part 1 of the target's first reading becomes the English reflexive that
// the class code of (sourceWord, sourcePart) calls for: "himself",
// "themselves", "herself", "itself", "myself", "ourselves", "yourself";
// any other code gives "zelf".
void ReflexivePronounFor(std::int16_t target, std::int16_t sourceWord, std::int16_t sourcePart);

}  // namespace zr
