// Clause scans of the Dutch sentence. Before the Dutch-to-English clause
// transfer reorders a sentence it cuts it into clauses; these scans decide
// where a clause ends (FindClauseEnd, settling on the way a few words that
// are either a verb or something else), whether a subordinate clause with
// its own subject and verb opens at a subordinator, relative pronoun, comma
// or question word (SubordinateClauseAt), and smaller questions about where
// such a clause begins. Every word and code they test is Dutch.
//
// Conventions:
//  - A scan position is (word, part of the word's first reading), moved
//    with NextPosition and PrevPosition; a walk ends at the first position
//    that satisfies its test or when no further position exists (status
//    2). A step onto an unknown word (status 1) counts as a step.
//  - A noun part whose tense pair 1 begins with "1" is a confirmed subject,
//    with "4" a subject candidate. "A subject at (w, k)": part k is a noun
//    ("n") marked "1", or word w is a Dutch subject pronoun in that place.
//  - A word argument outside 1..100 is a RangeError; a word inside that
//    range but beyond WordCount reads as a word without readings. A verb
//    part outside 1..8 given to FindClauseEnd is a part the verb does not
//    have (the clause transfer passes 0 for a closing verb without a verb
//    part): every test on it is false.
#pragma once

#include <cstdint>

namespace zr {

// Scans the clause that begins after word start up to the word that closes
// it: its last verb, a subordinate clause or a comma that ends it. verbWord
// and verbPart are the clause's finite verb, limit the first word the scan
// may not reach (callers pass WordCount), mode the caller's clause code
// (only 5 changes the outcome). Returns the closing word, or 0 when the
// clause runs to limit or has no end; never limit or a word beyond it. May
// settle the readings of the words it decides on (a verb or a noun), write
// "om" as nothing in an om-te group, and mark subjects.
std::uint8_t FindClauseEnd(std::uint8_t mode, std::int16_t start, std::int16_t verbWord, std::int16_t verbPart,
                           std::int16_t limit);

// Does a subordinate clause open at word a ("dat", "die", "wie", "hoeveel",
// a comma, a word before "er is")? May confirm the clause's subject, keep the
// subordinator readings of "dat", and make a relative "die" without a
// subject of its own the clause's subject noun.
bool SubordinateClauseAt(std::int16_t a);

// SubordinateClauseAt as a clause type: 1 when a subordinate clause opens at
// word a, else 0. It narrows readings as SubordinateClauseAt does.
std::uint8_t ClauseTypeAfter(std::int16_t a);

// Is word a "waar" + a preposition ("waarin", "waarbij", "waarvoor", ...)
// right after a noun, where it opens a relative clause ("de map waarin de
// pakketten staan", "de groepen waarvan hij lid is"), or after a comma that
// closes a noun ("de koppeling naar NAAM, waarbij NAAM het tweede argument
// is")? "waardoor" has rules of its own.
bool IsWaarRelativeAt(std::int16_t a);

// Do the words after a, past prepositional phrases, reach ",", "dat",
// "die", "(" or "zodat"?
bool IsClauseAfterConjunction(std::int16_t a);

// Moves a clause start s past a leading noun phrase that a comma or a dash
// closes, or past a run of uncoded words up to one, and sets moved to 1;
// leaves both unchanged when no rule applies.
void AdjustClauseStart(std::int16_t& s, std::int16_t& moved);

// From (a + 1, 1), the first verb part (or the end) comes before any
// subject.
bool VerbComesBeforeSubject(std::int16_t a);

// ---- Companion tests of FindClauseEnd ------------------------------------
// Each walks forward from (a + 1, 1), that position tested too, unless
// said otherwise.

// The first verb part is a past participle (participle kind "g" or "G").
bool NextVerbIsParticiple(std::int16_t a);
// ... and no verb or auxiliary part follows it.
bool NextVerbIsFinalParticiple(std::int16_t a);
// The first verb part's semantic number is in the verb set (plural and
// infinitive forms).
bool NextVerbInSemanticSet(std::int16_t a);
// Some reading of word a is a past participle verb at part 1.
bool HasGeVerbReading(std::int16_t a);
// The comma at a opens an inserted phrase: after it, another comma comes
// before any verb, auxiliary, subordinator or conjunction part.
bool CommaOpensInsertion(std::int16_t a);
// From (a, 1) itself, a confirmed subject noun comes before any verb part.
bool SubjectBeforeVerb(std::int16_t a);
// The next verb after (a, k) completes the verb group of the finite verb
// (a, k): it follows "te", or it is the past participle that the auxiliary
// (a, k) takes, its form built from its lemma.
bool NextVerbCompletesGroup(std::int16_t a, std::int16_t k);
// From (a, 1) itself, a subject comes somewhere.
bool SubjectFollows(std::int16_t a);

}  // namespace zr
