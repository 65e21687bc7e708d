// Running the steps of the Dutch pre-pass on a hand-built sentence, and
// reading back what a rule chose.
#pragma once

#include <cstdint>
#include <string>

#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"

namespace zr::test {

// The first pass's groups for word i, with the sentence's words read as
// the pass reads them.
inline void RunFirstPass(std::int16_t i) {
  TSentenceWords words;
  words.Collect();
  PrePassFirstPassGroups(i, words);
}

// The third pass's groups for word i, with the form copy the pass takes.
inline void RunThirdPass(std::int16_t i) {
  TSentenceWords words;
  words.Collect();
  const ShortString<80> f0 = FormAt(i);
  PrePassThirdPassGroups(i, f0, words);
  PrePassThirdPassGroupsLater(i, words);
}

// The part-1 grammar codes of word a's readings, in chain order, joined by
// ",": "n,v" is a word with a noun and a verb reading.
inline std::string Codes(long a) {
  std::string s;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (!s.empty()) s += ',';
    s += std::string(r->Parts[1].GrammarCode.view());
  }
  return s;
}

// The part-1 texts of word a's readings, joined by ",".
inline std::string Texts1(long a) {
  std::string s;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (!s.empty()) s += ',';
    s += std::string(r->Parts[1].Text.view());
  }
  return s;
}

}  // namespace zr::test
