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
//    most analyses never ask, and theirs is kept without the sentence, so
//    that it serves the word after any word;
//  - and, for a word whose expressions were searched, the number of tokens
//    in its group and the further tokens up to the last one the search read
//    (their text, or the forms and ending codes worked out from it).
// A word that begins expressions ("de", "van", "op") is thus kept once for
// each run of following words its search looked at: the search of "van" that
// stopped at the second token is met again wherever the same word follows.
// A compound's analysis stores its first elements as words of the sentence:
// they are kept with it and stored again by a replay (where the sentence
// has room for them; otherwise the analysis runs). An analysis that read a
// position's forms beyond the group, compared an element with the word
// before the token, or found the sentence full, is not kept. Everything else runs the
// full analysis, as does every word after the dictionaries were opened or
// closed again (the set's generation).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/dictionary/analysis_buffers.h"

namespace zr {

// What the running analysis read of its token group.
struct DutchAnalysisGroupReads {
  // Something the key cannot hold: the result is not kept.
  bool Unkeyable = false;
  // 0: nothing of the group; 1: the number of its tokens; p >= 2: that and
  // tokens 2..p.
  std::int16_t Depth = 0;
  // The group's number of tokens.
  std::int16_t TokenCount = 0;
  // The analysis looked at the words before the token (how many, the last
  // one's form or decoration).
  bool WordsBefore = false;
  // A compound's first element was compared with the word before the token
  // (none, or one of another form): a replay holds only where the word
  // before is not written as ElementForm.
  bool ElementCompared = false;
  ShortString<40> ElementForm;
};
extern DutchAnalysisGroupReads DutchGroupReads;

// Set while an analysis runs when it reads what the key cannot hold: its
// result is not kept.
inline void NoteDutchAnalysisReadsGroup() { DutchGroupReads.Unkeyable = true; }
// The analysis read the sentence so far: its result holds only after the
// same words before it.
inline void NoteDutchAnalysisReadsWordsBefore() { DutchGroupReads.WordsBefore = true; }
// The analysis compared a compound's first element, written `form`, with
// the word before the token, and found it the same or not.
void NoteDutchElementAgainstWordBefore(std::string_view form, bool sameAsWordBefore);
// The analysis asked how many tokens the group has.
inline void NoteDutchAnalysisReadsTokenCount() {
  DutchGroupReads.Depth = std::max<std::int16_t>(DutchGroupReads.Depth, 1);
}
// The analysis read the text of token p (empty past the group).
inline void NoteDutchAnalysisReadsToken(long p) {
  if (p < 2) return;
  const long depth = std::max<long>(1, std::min<long>(p, DutchGroupReads.TokenCount));
  DutchGroupReads.Depth = std::max(DutchGroupReads.Depth, static_cast<std::int16_t>(depth));
}
// The analysis read the forms or codes worked out for position p; past the
// group these are what an earlier group left.
inline void NoteDutchAnalysisReadsPosition(long p) {
  if (p < 2) return;
  if (p > DutchGroupReads.TokenCount) {
    DutchGroupReads.Unkeyable = true;
    return;
  }
  NoteDutchAnalysisReadsToken(p);
}

// Called by the analysis once the fresh head reading is made (straight from
// MakeReading, no part written): true when a kept result was put in its place
// (CandidateReadings, SourceNumber, ReadingsBuilt, ExpressionText and the
// compound elements stored as words, as the analysis left them). Otherwise the analysis runs and calls
// KeepDutchAnalysis after it. The tokens stay as they are until then.
bool ReplayDutchAnalysis(std::int16_t tokenCount, const TokenGroup& tokens);
void KeepDutchAnalysis();

// Forgets every kept result (the tests; a change of dictionaries does it
// by itself).
void ClearDutchAnalysisMemo();
// The number of results kept and the bytes they take; at most
// kDutchAnalysisMemoWords results in kDutchAnalysisMemoBytes (then the memo
// starts again). With its index (384 KB, the slots in a run of 2 MB of
// large pages) and the unused end of a run of 2 MB (its blocks of 256 KB
// are cut from such runs) the memo holds at most about 12 MB (a word takes some
// 300 bytes on average; a word kept with the tokens its search read, one
// for each run of them, holds its expressions' readings too, and the
// aptitude manual keeps about 15,000 results). The analyses replayed are
// unpacked besides, in at most about 6 MB more (1,024 of them at a time).
std::size_t DutchAnalysisMemoSize();
std::size_t DutchAnalysisMemoBytes();
inline constexpr std::size_t kDutchAnalysisMemoWords = 16384;
inline constexpr std::size_t kDutchAnalysisMemoBytes = std::size_t{8} << 20;

}  // namespace zr
