// The negation pass: the last stage of the Dutch-to-English transfer.
//
// Dutch puts "niet", "geen" and "nog niet" where English never has them:
// after the object ("ik zie hem niet"), at the end of a subordinate clause,
// before a noun ("geen geld"). English negates the auxiliary or the copula
// ("is not", "have not been") and needs "do" before a main verb ("does not
// see", "did not come"); "geen" becomes "no", or "not" plus the article "a"
// / "an" ("heeft geen auto" -> "has not a car"). The pass finds the verb a
// negation belongs to, writes the English words, moves the negation next to
// its verb and inserts the words English needs.
//
// Sweep 1 runs from the last word but one down to word 1 and, for each
// word: "niet te" after "om" (rule 1); the placement of an unhandled
// negation (rule 2), or else the choice between adjective and adverb and of
// an article reading (rule 3); the choice between auxiliary and main verb
// (rule 4). Sweep 2 runs from word 1 and puts "zijn" before a predicative
// adjective followed by "van", and prefers dictionary plurals of nouns.
//
// A negation word that has been placed carries the Role "+" and is never
// handled again. After a word was moved or inserted the sweep goes on with
// the word that now stands at the next position; nothing is kept between
// sentences.
#pragma once

#include <cstdint>

namespace zr {

// The pass over the sentence word table (declared with the other transfer
// stages as well).
void NegationPass();

// From word a + 1 on, the first verb part ("v") is found before the end of
// the sentence and before any word no dictionary knew; the verb's reading
// ends right after it in a separable particle (a last part "p" of class
// "4"), and the verb word closes its clause: it is the last word before the
// sentence end, or the next word is "," or a subordinator ("2"). A "geen"
// before such a verb ("hij geeft geen geld uit") stays where it is.
bool ParticleVerbClosesClause(std::int16_t a);

}  // namespace zr
