// Subject and phrase tests. Before the Dutch-to-English rules reorder a
// clause they must know where its subject is: is this word a Dutch subject
// pronoun, can this noun be the subject of the verb next to it, where does
// the subject phrase that opens the sentence end; and a set of small
// forward scans (is there a verb after this word, how many commas lie
// between two words).
//
// Conventions as in the clause scans: positions (word, part of the word's
// first reading) moved with NextPosition and PrevPosition, "the part of
// word x" meaning part 1 of x's first reading unless a part is named, the
// subject marks "1" (confirmed) and "4" (candidate) in the tense character
// of pair 1 of noun parts. Role "d" marks a word that modifies a noun, "D"
// the head noun of such a group. A word argument outside 1..100 is a
// RangeError; a word inside that range but beyond WordCount reads as a word
// without readings.
#pragma once

#include <cstdint>

#include "core/base/short_string.h"

namespace zr {

// Word a is a Dutch subject pronoun in this place ("ik", "hij", "we" ...;
// "het" unless it is only the article, or the object of the second of two
// verbs joined by "en" with a particle).
bool IsDutchSubjectPronoun(std::int16_t a);

// Word a is "u" or "je" right after a finite verb, and what follows it
// makes it the verb's object rather than its inverted subject: a second
// object ("Dit geeft u een lijst": gives you a list), or "om" or the verb's
// separable particle before a te-infinitive ("Dit laat u toe ze te
// wijzigen": allows you to change them). Whether a subject opened the clause
// before the verb is the caller's question: after an adverb ("Nu geeft u
// een naam op") the pronoun is the subject.
bool PronounAfterVerbIsObject(std::int16_t a);

// The word before a, or the noun phrase at a, can be the subject of the
// neighbouring verb.
bool IsSubjectCandidate(std::int16_t a);

// The noun phrase that ends just before a is governed by a preposition.
bool NounAfterPreposition(std::int16_t a);

// The comma that separates the sentence's first clause (a subject and its
// verb) from a second clause whose verb is word a; 0 when the sentence has
// no such shape.
std::int16_t FindClauseComma(std::int16_t a);

// Walking back from a, no noun of a person other than the third singular
// (a plural, or a pronoun of class "5" to "8") comes before a verb.
bool NoOtherPersonBefore(std::int16_t a);

// The first word after a whose Role is not "d", when its Role is "D" and it
// is before the last word; else 0.
std::int16_t SkipDeterminers(std::int16_t a);

// code := the class code of the next noun of Role "D" after a (past words
// of Role "d"), else "1".
void NextNounClassCode(std::int16_t a, ShortString<1>& code);

// Word a - 1 is a noun, and the noun phrase after a is followed by a verb.
bool NounFollowedByVerb(std::int16_t a);

// The noun phrase after a is followed by a comma that opens a subordinate
// clause.
bool NounPhraseThenClause(std::int16_t a);

// The noun phrase after a is followed by a comma, a verb and a subordinate
// clause opening at that comma; then word a is reduced to its preposition
// readings.
bool NounPhraseBeforeVerb(std::int16_t a);

// Word a follows a noun and does not open a relative clause of its own: the
// noun phrase after it is followed by a subordinator, or no subordinate
// clause opens at a.
bool IsNounBeforeRelative(std::int16_t a);

// After a, a verb comes before anything else verbal, and either it directly
// follows a and ends the sentence or a noun phrase ends just before it and
// it ends in a particle; then a (when it has a noun reading) becomes a
// confirmed subject noun.
bool NextVerbBeforeNoun(std::int16_t a);

// After a, the word "en" comes before any verb part.
bool VerbsJoinedByEn(std::int16_t a);

// After a, a verb or auxiliary part comes, reached by a step onto a known
// word.
bool HasVerbAfter(std::int16_t a);

// No word after a has a reading with a verbal part.
bool NoFiniteVerbAfter(std::int16_t a);

// Some used part of some reading of a is verbal ("v", "w" or "s").
bool AnyReadingHasVerbPart(std::int16_t a);

// No verb part of auxiliary kind "w" follows a; true for the last two words.
bool NoModalFollows(std::int16_t a);

// The number of words a..b - 1 whose Form is ",".
std::int16_t CountCommas(std::int16_t a, std::int16_t b);

// Some word b + 1..a - 1 carries a quote mark (Decoration 3 or more).
bool HasQuotedWordBetween(std::int16_t a, std::int16_t b);

}  // namespace zr
