// English forms of Dutch dictionary entries: when the Dutch word analysis
// has found a dictionary entry for a Dutch word, it holds the head article
// (HeadArticle: the Dutch entries with their codes) and the translation
// article (MemberArticle: one English word per translation part), and it
// knows how the Dutch word was inflected (EndingCodes, GePrefix,
// InflectionForms, the suffix class). EnglishDegreeForms fits the English
// texts to the Dutch word (plural nouns, participles and -ing forms of verbs,
// comparatives and superlatives of adjectives, words made by a derivational
// suffix) and builds the reading the analysis offers for the word
// (BuildDutchReading).
//
//   hond [n | 1 | a - D] -> dog, typed "honden" (ending code 43):
//     a reading of Form "honden", part 1 "dogs", grammar "n", class "2".
//
// Both run inside AnalyzeDutchWord on its state (dutch_analysis_state.h) and
// on the buffers the word analysers share; the readings go to
// CandidateReadings. The Part's small helpers of the analysis live here too.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/checked_array.h"
#include "core/base/short_string.h"
#include "core/nl_words/entry_points.h"

namespace zr {

// Readings for the current translation, whose Source is `source` (1 for a
// single word, 2 or more for a match over several tokens). Sets
// DutchAnalysis.DoneFlag on every return.
void EnglishDegreeForms(std::uint8_t source);

// Appends one reading to CandidateReadings built from HeadArticle and
// MemberArticle: codes are the ending codes of the positions, nHead the head
// article's EntryCount as the caller saw it, tokens the group's tokens (the
// reading's Form); the flags come from the analysis.
void BuildDutchReading(const CheckedArray<std::int16_t, 1, 8>& codes, std::int16_t nHead, const TokenGroup& tokens,
                       std::uint8_t multiToken, std::uint8_t second, std::uint8_t infinitive);

// The English comparative and superlative of an adjective: an ending for
// short words ("happier", "quietest" is not one: "the most quiet"),
// "more" / "the most" in front of longer ones.
void MakeComparative(std::string_view adjective, Str255& result);
void MakeSuperlative(std::string_view adjective, Str255& result);

// The English word a Dutch derivational suffix class adds: 1 "like" ..
// 12 "ness"; 0 and any other value give the empty word.
void SuffixClassWord(std::int16_t suffixClass, Str255& word);

// Ending codes of a participle form: 4, 21, 22, 23, 41, 42, 232, 235.
bool IsParticipleFormCode(std::int16_t code);

// A translation whose last verb (or noun) names a case digit "1".."7" gets an
// empty particle entry "*" of that class, while the article has room.
void AddParticlePlaceholderEntry();

// InflectionForms := the forms 1..5 of the head entry's inflection record
// whose ending the analysis' word shows at the record's position, in
// increasing order, then 0.
void MatchInflectionForms();

// A reading of CandidateReadings has as its Mark the second header code of
// the translation article; CurrentReading is left at it (null when none).
bool HasCandidateWithArticleMark();

}  // namespace zr
