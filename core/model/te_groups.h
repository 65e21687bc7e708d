// Te-infinitive and om-te groups. A Dutch infinitive clause of purpose has
// the shape "om" ... "te" + infinitive with the objects and adverbs between
// "om" and "te" ("om het boek te lezen"); English wants "(in order) to read
// the book". These routines recognise such groups, turn one into the English
// order, and answer the questions the clause rules ask about them.
//
// They walk the (word, part) cursor over the first readings of the words; a
// walk ends at the first position that satisfies its test or when no further
// position exists. "Silencing" a word keeps only its first reading and sets
// the Text of that reading's part 1 to "*", so that the word is written as
// nothing.
//
// A word argument outside 1..100 is a RangeError; a word inside that range
// but beyond WordCount reads as a word without readings.
#pragma once

#include <cstdint>

namespace zr {

// Word x is a participle right before its noun ("om uw lokaal gebouwd
// programma te installeren"): it describes the noun and is no verb that
// would end an om-te group.
bool IsAttributiveParticiple(long x);

// Finds the first "om" at or after word a (before the last word) and, when it
// opens a te-infinitive group, silences it and answers true. A group is: a
// noun phrase after "om", or a word that may stand between "om" and "te"
// ("zich", "op", "niet", "er", a preposition, a multi-word form beginning
// with "van", an empty word), then a word of lemma "te", then a verb part.
// "te" right after "om" opens a group too.
bool StartsTeInfinitiveGroup(std::int16_t a);

// When StartsTeInfinitiveGroup (a) holds, moves the group's "te" and its
// infinitive next to the "om" after word a: "om het boek te lezen" becomes
// om, te, lezen, het, boek. A prepositional phrase that opens the group goes
// behind the other words between "om" and "te" ("om met de bal snel te
// spelen" becomes om, te, spelen, snel, met, de, bal).
void SettleTeInfinitive(std::int16_t a);

// A comma at a (or the word at a) belongs to an om-te group that commas
// split: "om het boek , zo snel mogelijk , te lezen".
bool IsOmTeConstruction(std::int16_t a);

// Before any verb part after word a comes a word "om te" followed by a verb.
bool HasOmTeAfter(std::int16_t a);

// Word a (neither the first nor the last word) stands inside om ... te +
// verb: "om" comes before it and "te" + verb after it, with no verb part
// between.
bool PrecededByOmTe(std::int16_t a);

// After word a, before any verb part and before any subordinator other than
// "om", comes "te" + verb ending the clause: at the end of the sentence,
// before a subordinator or before a comma.
bool HasTeVerbAfter(std::int16_t a);

}  // namespace zr
