// Views of the sentence word table that the rule tests compare with one
// string, and a table-driven runner for whole-sentence cases.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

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

// The first (tense, person) pair of part k of word a's first reading and
// the pair count, as "TP/n"; a blank or unset character is written "_".
inline std::string PairOf(long a, long k) {
  const TTranslationPart& p = PartAt(a, k);
  std::string out;
  for (char c : {p.TensePairs[1].Tense, p.TensePairs[1].Person}) out += (c == ' ' || c == '\0') ? '_' : c;
  return out + "/" + std::to_string(p.TensePairCount);
}

struct SentenceCase {
  const char* what;
  const char* literal;
  const char* expected;  // SentenceTexts() after the rules ran
};

// Builds each case as a Dutch-to-English sentence, runs the rules on it and
// compares the texts; every word must still have a reading.
inline void ExpectTexts(std::initializer_list<SentenceCase> cases, const std::function<void()>& run) {
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.literal);
    ScopedSentence s(c.literal, 1);
    run();
    EXPECT_EQ(SentenceTexts(), c.expected);
    for (long w = 1; w <= WordCount; ++w) EXPECT_NE(FirstReadingOf(w), nullptr) << "word " << w;
  }
}

}  // namespace zr::test
