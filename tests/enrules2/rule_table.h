// Table tests of the verb-phrase rules and the rules after selection: a
// sentence literal, the word a rule is run for, and the part texts of the
// whole sentence afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/en_nl/verb_phrase_rules.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

// The texts of every word, words joined by " | " (readings by " ; ", parts
// by " + ").
inline std::string SentenceTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + TextsOf(a);
  return out;
}

struct RuleRow {
  std::string literal;
  int word;           // the word the rule is run for
  std::string after;  // SentenceTexts() afterwards
};

template <typename Rule>
void RunRows(std::initializer_list<RuleRow> rows, Rule rule) {
  for (const RuleRow& row : rows) {
    SCOPED_TRACE(row.literal);
    ScopedSentence s(row.literal);
    rule(static_cast<std::int16_t>(row.word));
    EXPECT_EQ(SentenceTexts(), row.after);
  }
}

// Rows for a rule set over the whole sentence (the word is not used).
template <typename RuleSet>
void RunSentenceRows(std::initializer_list<RuleRow> rows, RuleSet ruleSet) {
  RunRows(rows, [&](std::int16_t) { ruleSet(); });
}

// The auxiliary kind of part k of word a's first reading.
inline char KindOf(long a, long k = 1) { return PartAt(a, k).AuxiliaryKind(); }

// A literal of n filler words ("very", an adverb), each followed by " | ".
inline std::string Fillers(int n) {
  std::string out;
  for (int j = 0; j < n; ++j) out += "very : zeer/d | ";
  return out;
}

}  // namespace zr::test
