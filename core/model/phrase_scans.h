// Noun-phrase and clause scans: rules decide by looking along the sentence
// (is there a noun phrase after this word and where is its head noun, where
// does the next clause begin, which is the next verb, is there any verb
// before or after this position). The scans walk the (word, part) cursor
// over the parts of the words' first readings and stop at grammar codes,
// forms and marks; they change nothing. Where a scan stops is part of its
// contract: the rules built on it rely on exactly that position.
//
// "The code" is the grammar code of the part at the cursor, "the word's
// code" that of part 1 of the cursor word, "the word's form" the Form of its
// first reading. A step onto an unknown word (status 1) counts as a step;
// only status 2 (no further position) ends a walk.
#pragma once

#include <cstdint>

namespace zr {

// Walks the noun phrase after word a (a = 0: from the sentence start):
// article, adverbs, adjectives and participles, coordinated groups, head
// noun. Returns NotFound: false when a head noun was found. (w, k) is where
// the scan stopped, the head noun when found; (0, 0) when a is the last word
// but one or later.
bool ScanNounPhrase(std::int16_t a, std::int16_t& w, std::int16_t& k);

// The last word of the written word that word w begins or continues. The
// analyser gives a word it splits one word per piece: the elements of a
// compound ("bestandsserver": file, server), each with the whole form and
// its own translation, and the parts of a hyphenated word after the first,
// each written with its hyphen ("IA-64": IA, -64). A word moved behind w
// must go after the last piece, or it lands inside the written word ("the
// file can send server"). Returns w when no piece follows it.
std::int16_t LastPieceOfWord(std::int16_t w);

// A lighter twin of ScanNounPhrase: do the parts after word a form a noun
// phrase ending in a noun part?
bool IsNounPhraseAfter(std::int16_t a);

// The first word between a + 1 and b - 1 that opens a clause (a comma, "in
// order to", a subordinator, a conjunction not followed by a subordinator
// up to b, or an infinitive "to"), or 0. Never b.
std::uint8_t FindClauseBoundary(std::int16_t a, std::int16_t b);

// The first word from a + 1 up to limit that holds a verbal part, or 0.
std::uint8_t FindVerbAfter(std::int16_t a, std::int16_t limit);

// The word just before a when it is "te" or an infinitive marker, else the
// word of the nearest verb before it when that verb governs an infinitive
// (modal kind, future participle kind, "lern", "lehr"); 0 otherwise.
std::int16_t FindInfinitiveMarker(std::int16_t a);

// Does a clause break follow word a: the end of the sentence, a main verb
// (not modal-like), a preposition, a subordinator or a marker, past
// conjunctions and commas?
bool NextIsClauseBreak(std::int16_t a);

// Is word a at the start of a phrase: the first word, or after a verb, a
// preposition, a subordinator or a marker (an adverb and an article before
// it looked through)?
bool IsPhraseStart(std::int16_t a);

// False when the first-person singular pronoun ("ik" Dutch-to-English, "i"
// English-to-Dutch) stands just before (a, k), unknown words between passed
// over. The direction comes from the word-edit settings.
bool NoFirstPersonBefore(std::int16_t a, std::int16_t k);

// Simple verb scans.
bool NoVerbPrecedes(std::int16_t a, std::int16_t k);  // no "v"/"w" part before (a, k)
bool NoVerbFollows(std::int16_t a, std::int16_t k);   // no "v"/"w" part after (a, k)
bool HasVerbBefore(std::int16_t a);                   // a "v" part before (a, 1)
bool HasVerbBetween(std::int16_t a, std::int16_t b);  // a "v" part in a word after a, before (b, 1)
// The first stop after (a, 1) at a verb, a conjunction or a comma is a comma.
bool NextStopIsComma(std::int16_t a);
// From (a + 1, 1), a comma comes before any "v" part.
bool NextIsCommaBeforeVerb(std::int16_t a);

// Are the words before (a, k) one or more noun groups, marked as subjects
// (tense character "1"), reached from a subordinating word?
bool SubordinatorBeforeNounSubject(std::int16_t a, std::int16_t k);

// From word a + 1, past verb parts: the part reached is a noun or pronoun
// of class "1" (so "die man" is a determiner before a singular noun).
bool NextNounIsSingular(std::int16_t a);

// A verb part of auxiliary kind "w" follows word a.
bool HasModalAfter(std::int16_t a);

}  // namespace zr
