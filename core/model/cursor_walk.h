// A (word, part) position that the sentence scans move with the cursor
// steps (cursor.h), with the tests they ask of the position it stands on.
//
// A step that finds no further position (status 2) leaves the position
// unchanged and answers false; a step onto an unknown word counts as a
// step.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/word_table.h"

namespace zr {

struct CursorWalk {
  std::int16_t w;
  std::int16_t k;
  std::int16_t status = kStepMoved;

  CursorWalk(long word, long part) : w(static_cast<std::int16_t>(word)), k(static_cast<std::int16_t>(part)) {}

  bool Step() {
    NextPosition(w, k, status);
    return status != kStepAtEdge;
  }
  bool Back() {
    PrevPosition(w, k, status);
    return status != kStepAtEdge;
  }
  // The last step found a position (or none was taken yet).
  bool Found() const { return status != kStepAtEdge; }

  const ShortString<2>& Code() const { return GrammarCodeAt(w, k); }
  // The grammar code of part 1 of the word.
  const ShortString<2>& WordCode() const { return GrammarCodeAt(w, 1); }
  const TTranslationPart& Part() const { return PartAt(w, k); }
  const ShortString<40>& Form() const { return FormAt(w); }
  bool Is(char code) const { return grammar::IsCode(Code(), code); }
  bool IsAny(std::initializer_list<std::string_view> codes) const { return grammar::IsOneOf(Code(), codes); }
  bool IsVerbPart() const { return IsAny({"v", "w"}); }
  bool IsComma() const { return Form() == ","; }
};

// Walks to the first position the test accepts; false when the walk runs
// out of positions first. With testStart the start position is tried too,
// otherwise the walk steps first.
template <typename Test>
bool WalkForwardTo(CursorWalk& s, bool testStart, Test test) {
  if (testStart && test(s)) return true;
  while (s.Step()) {
    if (test(s)) return true;
  }
  return false;
}

template <typename Test>
bool WalkBackTo(CursorWalk& s, bool testStart, Test test) {
  if (testStart && test(s)) return true;
  while (s.Back()) {
    if (test(s)) return true;
  }
  return false;
}

}  // namespace zr
