// The Dutch phrase rules: the last step of the Dutch pre-pass, run once per
// sentence before the clause transfer starts.
//
// Most Dutch words still carry several readings at this point (noun or
// verb, adjective or adverb, article or pronoun, preposition or
// conjunction). The rules choose between them by fixed words and by the
// grammar codes of the neighbours, and they fix the English text of a
// number of phrases: "beste" as "dear", "dank voor" as "thanks", "zowel ...
// als" as "both ... and", "tot" as "till", "hoeveel" and "veel" as "many"
// before a plural, "ga om half" + number as "leave at half past", Dutch
// names with "van" and "der", plurals after numerals, gerunds after "het",
// adverbs in "-ly" after modals.
//
// Order: the sentence-start rules run once; then the word loop runs for i =
// 1 .. WordCount - 1 (the bound taken once), trying every rule on every i in
// order: rules 1 to 34 here, rules 35 to 57 in phrase_rules_2. A rule that
// matches does not end the loop step. Where a rule has alternatives a), b)
// ..., the first whose condition holds is applied and the rest of that rule
// is skipped.
//
// Nothing is reported and nothing is kept between sentences. A rule whose
// walk reaches the sentence edge or whose noun-phrase scan finds no head
// does nothing; a word always keeps at least one reading; texts are cut to
// the 29 characters of a part's Text.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"
#include "core/nl_en/prepass_notation.h"

namespace zr {

// No arguments, no result; edits the sentence in place.
void DutchPhraseRules();

// From (a, k) forward to the next verb or subordinator part (and, failing
// that, backward from (a, k) to the previous one): is the part reached a
// past participle, mark "g", or mark "G" with the declension ending its
// number calls for?
bool NearestVerbIsParticiple(std::int16_t a, std::int16_t k);

// Part k of word a is a non-plural noun coordinated with a noun before it:
// back past its adjectives stands "en" or "of", and before that a noun.
bool IsCoordinatedNoun(std::int16_t a, std::int16_t k);

// ---- The notation shared by the two halves of the rule set -----------------
//
// x is a word position. Reads look at the word's first reading (its part 1
// unless a part is named); a position outside 1..WordCount reads as a word
// without readings, so a rule may test F(i + 2) at the sentence edge. The
// filters leave a word outside the sentence alone and never take a word's
// last reading. Codes are compared as whole fields.
namespace phrase {

const ShortString<2>& R(long x);              // Role
const ShortString<1>& Mk(long x);             // Mark
int RC(long x);                               // ReadingCount of the slot
int n(long x);                                // PartsAllocated
int u(long x);                                // PartsUsed
const ShortString<2>& C(long x, long k = 1);  // GrammarCode of part k
const ShortString<1>& K(long x);              // ClassCode of part 1
const ShortString<29>& T(long x);             // Text of part 1
std::int16_t S(long x);                       // SemanticNumber of part 1
char A(long x);                               // auxiliary kind of part 1
char G(long x);                               // participle mark of part 1
Str255 P(long x);                             // plain text of part 1
std::int16_t W();                             // WordCount

// The reads and filters the pre-pass notation already has, under its names:
// F, L (form, lemma), CaseOf, IsNul (a part whose translation went
// elsewhere), Keep (keep! x: c), KeepOrMarked (keep x: c, readings marked
// "^" spared), Drop, Covers (cover at part 1), Sure (same(x): true for a
// word with one reading or none), Has (some used part of some reading has
// the code), OnlyOne (the first reading only), DeleteWalk (the readings for
// which a test holds, the last one staying) and the (word, part) walk.
using prepass::CaseOf;
using prepass::Covers;
using prepass::DeleteWalk;
using prepass::Drop;
using prepass::F;
using prepass::Has;
using prepass::IsNul;
using prepass::Keep;
using prepass::KeepOrMarked;
using prepass::L;
using prepass::OnlyOne;
using prepass::Sure;
using Walk = prepass::Position;

// np(x): true when the noun phrase after x has a head noun, at (h, k).
bool Np(long x, std::int16_t& h, std::int16_t& k);

// The first reading of a word in the sentence (a RangeError otherwise).
TReading& First(long x);
TTranslationPart& Part1(long x);
// text x := s (with the word's decoration).
void SetText(long x, std::string_view s);

// The participle form of reading r of word x: part 1 becomes a participle
// ("r", class "e") with the pair ("0", "2"), and its English past participle
// is written.
void TakeParticipleForm(long x, TReading& r);

}  // namespace phrase

}  // namespace zr
