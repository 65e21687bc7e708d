// English reading builders: turn a dictionary translation that the English
// word analysis accepted (MemberArticle, 1 to 8 Dutch entries) into readings
// in CandidateReadings, adjusted for the English form that was typed.
//
// BuildPlainReadings builds the reading of the translation as it stands,
// plus the extra readings of past forms, forms in -ed and forms in -ing;
// BuildInflectedReadings first fits the English ending of each token to one
// Dutch entry (a plural noun, a verb's person and tense, an adverb in -ly, a
// comparative or superlative) and then builds through BuildPlainReadings;
// AddReading appends one reading and fills its parts from the entries.
//
// They run inside an AnalyzeEnglishWord call and work on its state
// (EnglishAnalysis) and on the shared analysis buffers. The head marker of
// entry k is code byte 1 of entry k of HeadArticle: the analysis sets them
// to "0", the builders change them, and they become the class codes of the
// verb parts.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"

namespace zr {

// The readings of the translation covering a tokens.
void BuildPlainReadings(std::uint8_t a);
// Fits the English endings of positions 1..a to the translation's entries
// and builds through BuildPlainReadings(a); when a position finds no entry
// nothing is built and the inflection-failed flag is set.
void BuildInflectedReadings(std::uint8_t a);
// Appends one reading of c parts (from MemberArticle's entries) with the form
// and lemma to CandidateReadings and makes it CurrentReading. At most 400 are
// built per word and dictionary.
void AddReading(std::int16_t c, std::string_view form, std::string_view lemma);
// The superlative ending of an adjective's degree bits: "st" for bit 2, else
// "meest" for bit 3, else nothing.
Str255 SuperlativeWord(std::uint8_t feature);

// The comparative of a Dutch adjective text: a single final consonant after
// a single vowel is doubled (dik: dikk), the stem change of form 1 is
// applied, and DutchDegreeEnding(feature) is appended; cut to 29 characters.
// The entry code is cleared when its stem change was applied.
void MakeComparative(ShortString<29>& text, ShortString<2>& entryCode2, std::uint8_t feature);

}  // namespace zr
