// Calling the merges of detached expression words the way the pre-pass
// does: the reading being merged in CurrentReading, a walking position and
// the found flag (and the phrase merge's word counter) as the caller's cells.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/cursor.h"
#include "core/model/word_table.h"
#include "core/nl_en/prepass_subrules.h"

namespace zr::test {

// Reading n (1-based) of word a's chain, null when there is none.
inline TReading* NthReading(long a, int n) {
  TReading* r = FirstReadingOf(a);
  for (int k = 1; r != nullptr && k < n; ++k) r = r->Next;
  return r;
}

// The caller's cells after a call.
struct MergeCall {
  std::int16_t w = 0;
  std::int16_t p = 0;
  bool found = false;
  std::int16_t counter = 0;
  TReading* current = nullptr;  // CurrentReading after the call
};

// Merges reading n of word i, walking from (w, p) forward (NextPosition) or
// backward (PrevPosition).
inline MergeCall CallMergeDetachedVerb(std::string_view S, std::int16_t i, int n, std::int16_t k, std::int16_t w,
                                       std::int16_t p, bool forward, bool found = false) {
  MergeCall call{w, p, found};
  CurrentReading = NthReading(i, n);
  MergeDetachedVerb(S, i, k, call.w, call.p, forward ? &NextPosition : &PrevPosition, call.found);
  call.current = CurrentReading;
  return call;
}

inline MergeCall CallMergeDetachedPhraseWord(std::string_view S, std::int16_t i, int n, std::int16_t k, std::int16_t w,
                                             std::int16_t p, bool forward, bool found = false,
                                             std::int16_t counter = 0) {
  MergeCall call{w, p, found, counter};
  CurrentReading = NthReading(i, n);
  MergeDetachedPhraseWord(S, i, k, call.w, call.p, forward ? &NextPosition : &PrevPosition, call.found, call.counter);
  call.current = CurrentReading;
  return call;
}

}  // namespace zr::test
