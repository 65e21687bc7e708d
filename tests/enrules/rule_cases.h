// Table tests of the rules before selection: a sentence literal, the word
// the rule is run for, and the part texts of the whole sentence afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

// The texts of every word, words joined by " | " (readings by " ; ", parts
// by " + ").
inline std::string AllTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + TextsOf(a);
  return out;
}

struct RuleCase {
  const char* literal;
  int word;           // the word the rule is run for
  const char* after;  // AllTexts() afterwards
};

template <typename Rule>
void RunRuleCases(std::initializer_list<RuleCase> cases, Rule rule) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    rule(static_cast<std::int16_t>(c.word));
    EXPECT_EQ(AllTexts(), c.after);
  }
}

}  // namespace zr::test
