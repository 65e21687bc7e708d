// English verb inflection and future forms for Dutch-to-English translation.
//
// The dictionary gives a verb part its English base form (*walk*, "be",
// *give up*); the Dutch-to-English rules record the Dutch tense and person
// in the part's tense pair 1; the routines here write the inflected English
// form ("was", "had been", "undergone", "walks") into the part's text. They
// are the only place where this direction produces English verb forms.
//
// Tense pair 1 of a verb part, as read here (tense digit, person character):
//   "1" + "1"         first person singular      "1" + other  first person plural
//   "2" + any         second person
//   "3" + "1"/"3"/"4" third person singular      "3" + other  third person plural
//   "0" + not "0"     a past form ("2" = plural) "0" + "0"    infinitive, no inflection
//   two blanks        never set
//
// The form selector picks the past form wanted: 2 the simple past, 3 the
// past participle (1 the base, which no rule asks for).
//
// The future: a Dutch future auxiliary ("zal", "zullen", "gaat" before an
// infinitive) becomes "will" or "is going to" / "am going to" / "are going
// to", its main verb an infinitive (pair "00", participle kind "f") placed
// next to the auxiliary: *zal het boek lezen* -> *zal lezen het boek*.
//
// Word numbers are 1..100 and part numbers 1..8; anything else is the
// caller's error and raises RangeError. A word inside that range but beyond
// WordCount reads as a word without readings and is left alone. Values that
// come from the readings themselves (PartsFound, a form slot of the
// irregular-forms table) never index past their tables: they mean "no form".
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/word_table.h"

namespace zr {

// Writes the English form that tense pair 1 of part k of reading r (a
// reading of word a) calls for into part k, or into the verb part before a
// trailing particle (*give up* -> *gave up*), or into part 1 for "be" and
// "have". formSelector 2 gives the simple past, 3 the past participle. When
// no form applies nothing changes; the tense pairs are never changed. A null
// reading changes nothing.
void InflectEnglishVerb(std::int16_t a, std::int16_t formSelector, TReading* r, std::int16_t k);

// For every reading of word a, in chain order: tense pair 1 of part k :=
// tense pair 1 of part c of word b's first reading, then the simple past (or
// present) form by InflectEnglishVerb with selector 2.
void InheritTenseAndPerson(std::int16_t a, std::int16_t k, std::int16_t b, std::int16_t c);

// Word a keeps only its first reading, which becomes the verb `text` in
// part 1 (grammar code "v", the word's decoration, cut at 29 characters);
// every further allocated part becomes "*" (written as nothing) with grammar
// code "d".
void SetVerbTranslation(std::int16_t a, std::string_view text);

// Settles a word that has reflexive and plain verb readings: when a Dutch
// reflexive pronoun that agrees with the reflexive verb part follows or
// precedes it (that pronoun is then emptied), the plain verb readings go;
// otherwise the reflexive ones go. A word's last reading always stays. The
// second argument is not used.
void ResolveVerbOrParticiple(std::int16_t a, std::int16_t unused);

// Makes the main verb v (part p, reading variable `reading`) the infinitive
// of the future auxiliary w (part q): raises the part's TensePairCount (it
// saturates at 255) and sets pair `pairIndex` to "00" (only when the index
// is at most 6); a modal or a verb such as "blijven", "laten", "behoeven"
// governs the infinitive without forming a future, and only the main verb's
// Role "m" is set. Otherwise the main verb's participle kind becomes "f" and
// BuildFutureAuxiliary writes "will" / "... going to". On return `reading`
// is the main verb's first reading. subject is the subject's word number (0
// = not known), read only in questions; flag and unusedByte are not used.
void MakeFutureForm(std::int16_t v, std::uint8_t& subject, std::uint8_t& flag, std::uint8_t unusedByte,
                    TReading*& reading, std::int16_t p, std::int16_t pairIndex, std::int16_t w, std::int16_t q);

// The second half of MakeFutureForm: settles the auxiliary w's readings and
// its text ("will", "is going to" ...), makes every reading of v an
// infinitive (readings of a Dutch past form are dropped), and moves v next to
// w (after the subject in a question, after "niet" or "geen" when one
// follows w). p and flag are not used.
void BuildFutureAuxiliary(TReading*& reading, std::uint8_t& subject, std::uint8_t& flag, std::int16_t v, std::int16_t p,
                          std::int16_t w, std::int16_t q);

// Tense pair 1 of part 1 of the auxiliary w's first reading from the form of
// "zullen": "zal" "11", "zult" "21", "zullen" "22" after "wij"/"we" and "32"
// otherwise; any other form is left alone.
void SetZullenTensePair(std::int16_t w);

}  // namespace zr
