// Dutch derivational suffix analysis: does the dictionary entry found for
// each token of a group allow the ending the token shows?
//
// The Dutch word analysis finds dictionary keys that begin a token (the
// stem) and candidate base forms for the further tokens of a group. For each
// token position DutchDerivations takes the ending that separates the token
// from the form used to find it, turns the ending class the analysis put in
// EndingCodes into a numeric ending code ("en" of class 4 is 43, "tjes" of
// class 1 is 6), and tests it against entry i of HeadArticle: a noun's
// plural class letter, a verb's conjugation bits and stem changes, an
// adjective's degree endings. The codes stay in EndingCodes; the reading
// builder copies them into the parts' SemanticNumber, on which the English
// agreement rules dispatch.
//
// It works on DutchAnalysis and DutchAnalysisBuffers (dutch_analysis_state.h),
// HeadArticle, the candidate forms of WordAnalysis, the inflection table and
// the words of the sentence so far.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

// Tests positions 1..n (1 to 8) in order; true when every position passed.
// The first failing position ends the loop with false. n above 8 is a
// RangeError; n below 1 tests nothing and gives false.
bool DutchDerivations(std::int16_t n);

// False when the word ends in a doubled vowel (two equal letters among a, e,
// i, o, u, y) followed by a letter that is not one of them ("boom", "deel");
// words of at most 2 characters give true.
bool NotDoubledVowelEnding(std::string_view word);

// Bit fields of a verb's fourth feature (its conjugation bits).
constexpr std::uint8_t LowBit(std::uint8_t x) { return x & 1; }
// Past singular ending: 0 none, 1 "de", 2 "t", 3 "te".
constexpr std::uint8_t PastClassBits(std::uint8_t x) { return (x >> 1) & 3; }
// Past plural ending: 0 "den", 1 "en", 2 "ten", 3 none.
constexpr std::uint8_t ParticipleClassBits(std::uint8_t x) { return (x >> 3) & 3; }
// Past participle ending: 0 none, 1 "d", 2 "en", 3 "t".
constexpr std::uint8_t PerfectParticipleBits(std::uint8_t x) { return (x >> 5) & 3; }

// Form 5 of the inflection record of entry `position` of HeadArticle is an
// ending of two equal characters and the entry's text ends in that
// character.
bool DoubledVowelForm(std::int16_t position);

// The ending code of an ending under its ending class (the table of
// DutchDerivations): an empty ending gives 0, an ending the class does not
// list leaves the class value.
std::int16_t ClassifyEnding(std::int16_t endingClass, std::string_view ending);

}  // namespace zr
