// Word tests and reading filters of the clause library: the small questions
// the Dutch-to-English clause rules ask of one word (is it a neuter noun, a
// ge- participle, a reflexive verb, a modal; is one of its readings marked as
// part of an expression) and the filters that settle a word by a code (its
// number, its mark, main verb against auxiliary).
//
// Conventions, shared with the other reading tests and filters:
//  - The readings of word a are its chain from FirstReading along Next; a
//    word outside 1..WordCount has none (the neutral read of the table).
//  - A test walks the chain only until it can decide.
//  - A reading with fewer than k parts never satisfies a test on its part k.
//  - A one-character code or mark is compared with the whole field: "vv"
//    never equals "v", and an empty mark equals only an empty Mark.
//  - Filters delete through DeleteReading, so a word always keeps at least
//    one reading.
//  - A part number outside 1..8 is a RangeError.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// ---- Tests -----------------------------------------------------------------

// Some reading is a neuter noun: part 1 "n" of class "4" ("het huis").
bool IsNeuterNoun(std::int16_t a);
// Some reading's part 1 is a verb "v" of class "0" whose auxiliary kind is
// none (NUL), "&", "h" or "s".
bool IsVerbOfClassZero(std::int16_t a);
// Some reading with at least k parts has at part k a verb "v" that is a past
// participle (participle kind "g" or "G").
bool IsGeVerbAt(std::int16_t a, std::int16_t k);
// Some reading has at part k a verb "v" of a main-verb kind: auxiliary kind
// none (NUL), "f", "H" or "S".
bool HasVerbPartAt(std::int16_t a, std::int16_t k);
// Some allocated part of some reading is a verb or participle ("v", "r")
// with the reflexive mark "s" as its first feature character.
bool HasReflexiveVerbPart(std::int16_t a);
// Some reading of the word itself (Mark not "*", "&" or "^") has a modal
// part 1 (auxiliary kind "m").
bool HasUnmarkedModalReading(std::int16_t a);
// Some reading of word a is marked "^" and has the Form of reading r.
bool HasMarkedReadingOfForm(const TReading& r, std::int16_t a);
// r's Form with its first blank-separated word moved to the end, after a
// blank, equals the Form of word a's first reading ("op houden" against
// "houden op"). A form without a blank becomes the form and one blank.
bool IsReorderedForm(const TReading& r, std::int16_t a);
// Some reading's Mark equals mark; only the first character of a longer
// argument counts, and the empty mark matches an empty Mark.
bool AnyReadingMarked(std::int16_t a, const ShortString<1>& mark);
// Some reading's part k is a "33" part whose class code differs in number
// from part k of the first reading: "2" where the first reading's is not
// "2", anything else where it is.
bool IsPluralClassCode(std::int16_t a, std::int16_t k);
// "dat" or "die" that the pre-pass settled as the demonstrative before a
// noun (one reading, of class "a": "kan dat element accentueren"); it opens
// no clause.
bool IsSettledDemonstrative(std::int16_t a);
// The question adverbs that, after a main clause's verb, open an indirect
// question with its verb last, as a subordinating conjunction does ("ik
// weet hoe", "waarom", "wanneer u het pakket verwijdert"). "waar" is left
// out: after a verb it is as often the adjective "true".
bool IsIndirectQuestionAdverb(std::string_view form);
// "welke" or "welk" right after a verb and before its noun (or the noun's
// adjective) opens an indirect question with its verbs last, as the
// question adverbs do ("u kunt kiezen welke pakketten geïnstalleerd worden",
// "om te weten welke versie hij bevat"); not before an infinitive with
// "te", which has no finite verb ("welk niveau te gebruiken").
bool IsIndirectQuestionWhich(std::int16_t a);
// One of A, E, I, O, U, a, e, i, o, u; "y" and accented letters are not.
bool IsVowelLetter(char c);

// s := the Lemma of the first reading marked "^", or empty when none is.
void GetMarkedLemma(std::int16_t a, ShortString<40>& s);

// ---- Filters -----------------------------------------------------------------

// With c "2" deletes the readings whose part k is not of class "2" (keeps
// the plurals); with any other c those whose part k is of class "2".
void KeepReadingsByNumber(std::int16_t a, std::int16_t k, char c);
// Deletes the readings whose Mark differs from mark (only its first
// character counts; the empty mark keeps the readings with an empty Mark).
void KeepMarkedReadings(std::int16_t a, const ShortString<1>& mark);
// When every reading has a verb ("v" or "w") at part k and they include
// both a main-verb kind (NUL, "f", "S", "H", "&") and an auxiliary kind
// ("s", "w"), deletes the auxiliary readings; otherwise changes nothing.
void KeepVerbReadingsAt(std::int16_t a, std::int16_t k);

// Keeps reading r of word a and the readings after it with the same Form,
// freeing every reading before r and every later one of another Form (one
// off ReadingCount each). r becomes the word's first reading and the
// variable r is left on the last reading kept. A null r, or a reading that
// is not in word a's chain, is a RangeError: freeing "the readings before
// r" along a foreign chain would free another word's readings.
void KeepReadingAndSameForm(std::int16_t a, TReading*& r);

}  // namespace zr
