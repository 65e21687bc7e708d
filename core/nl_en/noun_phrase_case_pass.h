// The noun-phrase case pass: the second stage of the Dutch-to-English
// transfer, after the Dutch pre-pass.
//
// English chooses "he" or "him", "they" or "them" by the case of the noun
// phrase; Dutch marks it only on a few pronouns. The pass walks the sentence
// phrase by phrase and gives every noun, and the adjectives and participles
// before it, a case digit in the first character of its first (tense,
// person) pair, the part's class code in the second: 1 (subject case) by
// default and after a subject pronoun, the case a governing preposition
// carries in its class code, and 2 inside a phrase opened by a genitive
// preposition (entry code "0", "van"). Later stages read the digit, 1
// marking the clause subject. On the way it settles noun/verb and
// adjective/noun ambiguities by dropping readings. It writes no text.
//
// A phrase ends at a boundary: a part of code "!!", "()", "v", "w", "2",
// "6" or a code beginning with "4"; a preposition that is not genitive; a
// "**" part before a conjunction ("c") or after a noun of the phrase. It
// also ends after a noun that no conjunction, genitive preposition, empty
// code or comma (not followed by a verb) continues.
#pragma once

namespace zr {

// The pass (declared with the other transfer stages as well).
void NounPhraseCasePass();

// Readings that translate alike are one reading for the rules that follow:
// every word whose readings have the same translation (texts, grammar and
// class codes, feature characters and the tense pairs in use, part by part)
// and the same mark keeps only its first reading.
void MergeEquivalentReadingsPass();

}  // namespace zr
