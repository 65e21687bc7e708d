// What the Dutch word analysis made of a word, kept so that the next time
// the same word comes in the same surroundings it costs one hash probe.
//
// Real text repeats its words: most of the analysis of a token (the stem
// lookups, the ending and derivation tests, the readings built) depends on
// the token's own text and on little else. A result is kept only when the
// analysis read nothing but:
//  - the token's text and its decoration (capitals, quotes),
//  - the dictionary it looked in, one that cannot change while it is open,
//  - of the sentence so far only whether there is a word before it (one or
//    more), whether that word is in lower case, and whether it is "te",
//    "het", "de", "een" or "geen" (the derivation and degree rules ask);
// that is, when it tried no expression that reads the further tokens of the
// group and stored no compound element as a word of its own. Everything
// else runs the full analysis, as does every word after the dictionaries
// were opened or closed again (the set's generation).
#pragma once

#include <cstddef>
#include <string_view>

namespace zr {

// Set while an analysis runs when it reads a token after the first or
// stores a word of the sentence: its result is not kept.
void NoteDutchAnalysisReadsGroup();

// Called by the analysis once the fresh head reading is made (straight from
// MakeReading, no part written): true when a kept result was put in its place
// (CandidateReadings, SourceNumber, ReadingsBuilt, ExpressionText, as the
// analysis left them). Otherwise the analysis runs and calls
// KeepDutchAnalysis after it.
bool ReplayDutchAnalysis(std::string_view token);
void KeepDutchAnalysis();

// Forgets every kept result (the tests; a change of dictionaries does it
// by itself).
void ClearDutchAnalysisMemo();
// The number of results kept and the bytes they take; at most
// kDutchAnalysisMemoWords results in kDutchAnalysisMemoBytes (then the memo
// starts again). With its index (192 KB) and the unused end of a
// block of 256 KB the memo holds at most about 4.5 MB (a word takes some
// 300 bytes on average).
std::size_t DutchAnalysisMemoSize();
std::size_t DutchAnalysisMemoBytes();
inline constexpr std::size_t kDutchAnalysisMemoWords = 8192;
inline constexpr std::size_t kDutchAnalysisMemoBytes = std::size_t{4} << 20;

}  // namespace zr
