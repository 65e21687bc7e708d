// Views of the sentence word table that the pass tests compare with one
// string: the texts of every word's first reading, and the (tense, person)
// pairs of one part.
#pragma once

#include <string>

#include "core/model/word_table.h"

namespace zr::test {

// Part texts of each word's first reading: parts joined by "+", words by
// " | "; an empty text is written "_".
inline std::string SentenceTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) {
    if (a > 1) out += " | ";
    const TReading& r = ReadingAt(a);
    for (long k = 1; k <= r.PartsAllocated && k <= kMaxParts; ++k) {
      if (k > 1) out += "+";
      out += r.Parts[k].Text.Empty() ? std::string("_") : r.Parts[k].Text.str();
    }
  }
  return out;
}

// The pairs of part k of word a's first reading: pair 1 always (the case
// passes write it without counting it), then the further pairs in use,
// joined by ","; a blank character is written "_".
inline std::string Pairs(long a, long k) {
  const TTranslationPart& p = PartAt(a, k);
  std::string out;
  const long last = p.TensePairCount > 1 ? (p.TensePairCount > kMaxTensePairs ? kMaxTensePairs : p.TensePairCount) : 1;
  for (long n = 1; n <= last; ++n) {
    if (n > 1) out += ",";
    for (char c : {p.TensePairs[n].Tense, p.TensePairs[n].Person}) out += (c == ' ' || c == '\0') ? '_' : c;
  }
  return out;
}

}  // namespace zr::test
