// Separable particles: the rules the entry reader runs for each entry group
// of a head record.
//
// A head record's further entry groups are Dutch phrases of up to 8
// entries whose first word is the analysed word. SeparableParticleRules
//  1. prepares the keys of the current group: its entry texts joined by
//     blanks, with a verb's separable particle (and the infix "zu") put back
//     in front when the typed token carries it, and one more key for every
//     stem variant of an entry that names an inflection record ("ga": "gaat",
//     "ging", ...). The keys are sorted; the smallest becomes the PhraseKey
//     (ExpressionText) the phrase search compares with the token group;
//  2. builds one-token readings for a phrase whose verb is not in the token
//     group: in Dutch the finite verb of a separable or idiomatic phrase often
//     stands apart from its other words ("hij houdt er rekening mee"). The
//     phrase's other words must match the tokens, and the verb must not be
//     among the forms of the token at its place. The readings carry the Mark
//     "^", the whole phrase as their Form and the analysed word as part 1;
//     the Dutch pre-pass joins the detached verb to them later.
//
// They work on the analysis state (dutch_analysis_state.h: the key variants
// of DutchPhrase) and the shared buffers, like the entry reader
// (entry_readings.h).
#pragma once

namespace zr {

void SeparableParticleRules();

// EndingCodes[k] is one of 0, 22, 23, 27, 38, 42, 43, 45, 53, 61, 62, 235,
// 432, 439 (a form a separable verb can take with its particle standing
// apart); false outside positions 1..8.
bool IsSeparableClass(long k);

// Sorts KeyVariants[1..count] in ascending byte order (selection sort).
void SortKeyVariants(int count);

// The texts of the first s entries of HeadArticle (s = the Source of the
// head of CandidateReadings) joined by blanks, as they are and with the head
// verb's separable particle in front, equal the head reading's Form or
// Lemma: the readings built so far are of this phrase.
bool MatchesHeadReading();

}  // namespace zr
