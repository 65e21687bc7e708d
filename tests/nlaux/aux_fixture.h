// Shared by the auxiliary-group tests: the shipped irregular-forms table
// (the group's verb gets its English form), a TransferAuxiliaryGroup call
// with the caller's cells, and short views of the sentence after it.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_groups.h"
#include "tests/support/sentence_builder.h"
#include "tests/verbinfl/verbinfl_fixture.h"

namespace zr::test {

inline constexpr std::uint8_t kDutchToEnglish = 1;

// The Dutch forms of the sentence's words in order, joined by blanks.
inline std::string Forms() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " " : "") + FormAt(a).str();
  return out;
}

// What the sentence would write: the part texts of each word's first
// reading, "*" and empty texts left out, joined by blanks.
inline std::string English() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) {
    const TReading& r = ReadingAt(a);
    for (long k = 1; k <= r.PartsAllocated; ++k) {
      const auto& text = r.Parts[k].Text;
      if (text.Empty() || text == "*") continue;
      out += (out.empty() ? "" : " ") + text.str();
    }
  }
  return out;
}

// The first tense pair of part k of word a's first reading with its count,
// "01/1"; "" when the pair was never written.
inline std::string PairOf(long a, long k = 1) {
  const TTranslationPart& p = PartAt(a, k);
  const TTensePair& pair = p.TensePairs[1];
  const bool unset = (pair.Tense == 0 && pair.Person == 0) || (pair.Tense == ' ' && pair.Person == ' ');
  if (unset && p.TensePairCount == 0) return "";
  std::string out;
  out += pair.Tense ? pair.Tense : '@';
  out += pair.Person ? pair.Person : '@';
  return out + "/" + std::to_string(p.TensePairCount);
}

// The first word whose form is the given one, 0 when none.
inline std::int16_t WordOf(const std::string& form) {
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    if (FormAt(a).view() == form) return a;
  }
  return 0;
}

// The cells a caller hands to TransferAuxiliaryGroup; lastWord 0 stands for
// WordCount.
struct GroupCells {
  std::int16_t lastWord = 0;
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::uint8_t subjectPart = 0;
  std::int16_t groupWord = 0;
  std::int16_t groupPart = 0;
  std::int16_t anchorWord = 0;
};

// The cells after the call.
struct GroupResult {
  std::uint8_t notFound = 0;
  std::int16_t verbWord = 0;
  std::int16_t groupWord = 0;
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
};

inline GroupResult Transfer(std::int16_t verbWord, std::int16_t verbPart, char side, GroupCells c = {}) {
  GroupResult r;
  r.verbWord = verbWord;
  r.groupWord = c.groupWord;
  r.subjectWord = c.subjectWord;
  r.subjectStart = c.subjectStart;
  r.notFound = 7;  // whatever the caller's cell held
  TransferAuxiliaryGroup(0, c.lastWord != 0 ? c.lastWord : WordCount, r.subjectWord, r.subjectStart, c.subjectPart,
                         r.groupWord, c.groupPart, c.anchorWord, r.verbWord, verbPart, side,
                         side == 'l' ? PrevPosition : NextPosition, r.notFound);
  return r;
}

using AuxiliaryGroupTest = ShippedIrregularFormsTest;

}  // namespace zr::test

namespace zr::test {

// A call record as TransferAuxiliaryGroup sets it up once the auxiliary is
// found, for running the group steps one by one. The cells live here.
struct GroupCallHarness {
  GroupCallHarness(std::int16_t auxWord, std::int16_t verb, char side = 'l', std::int16_t anchor = 0,
                   std::uint8_t subject = 0, std::uint8_t start = 0, std::int16_t verbPart = 1)
      : subjectWord(subject),
        subjectStart(start),
        verbWord(verb),
        call(WordCount, subjectWord, subjectStart, 0, groupWord, 0, anchor, verbWord, verbPart, side,
             side == 'l' ? PrevPosition : NextPosition, notFound) {
    call.AuxWord = auxWord;
    call.AuxPart = 1;
    Str255 text;
    GetPlainFirstWord(auxWord, text);
    call.AuxiliaryText = text;
    GetPlainFirstWord(static_cast<std::int16_t>(verb + 1), text);
    call.NextText = text;
  }

  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::uint8_t notFound = 0;
  std::int16_t groupWord = 0;
  std::int16_t verbWord = 0;
  AuxiliaryGroupCall call;
};

}  // namespace zr::test
