// Reflexives, pronoun persons and separable particles: what the
// Dutch-to-English rules ask about three features of the Dutch verb.
//
//  - Dutch reflexive verbs take a reflexive pronoun ("zich", "mij", "je",
//    "ons" ...) that English either drops ("hij scheert zich" -> "he shaves")
//    or renders as "himself", "themselves" ... TranslateReflexives gives
//    "zich" its English reflexive from the subject's class code;
//    FindWordThrough finds the pronoun that belongs to a reflexive verb and
//    empties it.
//  - Dutch separable verbs leave their particle at the end of the clause
//    ("hij belt haar op"): FindParticleForVerb and HasParticleVerb look for
//    the separated particle of a verb reading.
//  - Dutch verbs and determiners agree in person and number with the noun:
//    MatchesPronounPerson, AlignReadingParts and SettleAdjectiveNounRun hold
//    the person characters recorded in tense pairs against class codes.
//
// The person characters of a part are the tense characters (first
// characters) of its used tense pairs (1..TensePairCount). A person
// character equals a class code when the class code is that one character:
// an empty class code equals none.
//
// The particle of a part is the entry of the particle table with the part's
// ParticleNumber; only 1..254 name a particle, and an empty slot of the
// table is no particle either.
//
// A word outside 1..100, a part outside 1..8 or a used pair outside 1..6 (a
// TensePairCount above 6) is a RangeError. A word inside that range but
// beyond WordCount reads as a word without readings.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/word_table.h"

namespace zr {

// ---- Reflexive pronouns ----------------------------------------------------

// Every word "zich" in from..to gets the English reflexive that the class
// code of the subject ref calls for: the class code of the last noun part of
// ref's first reading, "1" himself, "2" themselves, "3" herself, "4" itself,
// "5" myself, "6" ourselves, "7" and "8" yourself. Only when ref lies within
// from..to; any other class code, or no noun part, leaves "zich" alone.
// Nothing happens when to < from.
void TranslateReflexives(std::int16_t ref, std::uint8_t from, std::uint8_t to);

// t is a Dutch reflexive pronoun: "zich", "mij", "me", "je", "u" or "ons".
bool IsReflexiveForm(std::string_view t);

// Some word of the sentence is "u" typed with a capital ("U"): the polite
// pronoun, which makes a lower-case "u" elsewhere a reflexive too.
bool HasPoliteU();

// Does the reflexive pronoun t agree with a verb part of grammar code `code`
// whose pair 1 is (tense, person)? a is the verb's word (its first
// reading's Role "m" marks a verb governed by a modal).
bool ReflexiveAgrees(std::int16_t a, std::string_view t, const ShortString<2>& code, char tense, char person);

// Walks with step (NextPosition or PrevPosition) from the verb at (a, k),
// stepping once first, to the next reflexive pronoun or clause limit. When
// the walk ends on a reflexive pronoun that agrees with part k of the verb's
// reading r, the pronoun is emptied (first reading only, empty Form and part
// text, grammar codes "d": English has no word for it) and found is 1;
// found is 0 otherwise. An "u" at word 1 is the subject, never a reflexive.
void FindWordThrough(std::uint8_t a, std::uint8_t k, const TReading& r, PositionStep step, std::uint8_t& found);

// ---- Separable particles -----------------------------------------------------

// Some reading from r along Next has a verb part ("v", "r", "w") whose
// particle stands where a separated particle stands: as the "op" before the
// verb, as a later word of the sentence (when the reading's form and lemma
// do not already begin with it), or two words before a verb governed by "te"
// or a modal. A null r has none.
bool FindParticleForVerb(std::int16_t a, const TReading* r);

// Some reading from r along Next has a verb part ("v", "w", "r") with a
// particle that its segment of the reading's Form does not begin with,
// neither as written nor with the first letter lowered: the particle is
// separated from the verb. Segment j of the Form (cut at blanks) goes with
// part j; the last segment also goes with every later part.
bool HasParticleVerb(const TReading* r);

// ---- Pronoun persons ---------------------------------------------------------

// Does some reading of word b (a pronoun or determiner, at part c) carry a
// class code that is a person character of some reading of the noun word a
// (at part k)? A class code "7" of the tested part of b becomes "4" on the
// way, or "3" when a's first reading is marked "o".
bool MatchesPronounPerson(std::int16_t a, std::int16_t k, std::int16_t b, std::int16_t c);

// Deletes the readings of word c whose part d has a class code that no
// reading of word a has as a person character of its part b, when at least
// one reading of c has one; otherwise nothing changes.
void AlignReadingParts(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

// On the adjectives and nouns of words a + 1 .. n, keeps only the used pairs
// whose tense character is the class code of part b of some reading of word
// a; a reading left without pairs is deleted, but never a word's last one.
void SettleAdjectiveNounRun(std::uint8_t a, std::uint8_t b, std::uint8_t n);

}  // namespace zr
