// Views of the sentence word table that the idiom and phrase-rule tests
// compare with one string, and the table-test runner they share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

// A grammar code as the tests write it: NUL as "\0", the empty code "_".
inline std::string ShowCode(const ShortString<2>& code) {
  if (code.Empty()) return "_";
  std::string out;
  for (char c : code.view()) out += c == '\0' ? std::string("\\0") : std::string(1, c);
  return out;
}

// The part 1 grammar codes of every reading of each word: readings joined
// by ",", words by " | " ("t | a,n | v").
inline std::string Choices() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) {
    if (a > 1) out += " | ";
    bool first = true;
    for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      if (!first) out += ",";
      first = false;
      out += ShowCode(r->Parts[1].GrammarCode);
    }
  }
  return out;
}

// The part texts of each word's first reading: parts joined by "+", words
// by " | "; an empty text is written "_".
inline std::string Texts() {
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

// One row of a table test: a sentence, and what Choices() and Texts() give
// after the pass (nullptr: not checked).
struct RuleCase {
  const char* what;
  const char* literal;
  const char* choices;
  const char* texts = nullptr;
};

// Builds each sentence (Dutch-to-English), runs the pass, compares, and
// checks that every word kept a reading.
inline void ExpectAfter(const std::function<void()>& pass, std::initializer_list<RuleCase> cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.literal);
    ScopedSentence s(c.literal, 1);
    pass();
    if (c.choices != nullptr) {
      EXPECT_EQ(Choices(), c.choices);
    }
    if (c.texts != nullptr) {
      EXPECT_EQ(Texts(), c.texts);
    }
    for (long w = 1; w <= WordCount; ++w) EXPECT_NE(FirstReadingOf(w), nullptr) << "word " << w;
  }
}

}  // namespace zr::test
