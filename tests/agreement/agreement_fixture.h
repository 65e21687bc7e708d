// Shared by the agreement tests: the shipped irregular-forms table (the
// verbs get their English forms), an agreement context over a hand-built
// Dutch sentence, and the verb part's tense pairs in the builder's notation.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/subject_verb_agreement.h"
#include "tests/support/sentence_builder.h"
#include "tests/verbinfl/verbinfl_fixture.h"

namespace zr::test {

inline constexpr std::uint8_t kDutchToEnglish = 1;

// The used tense pairs of part k of a reading, "31,22"; "" when none; a
// count that does not match the pairs shown is added as "/count".
inline std::string PairsOf(const TReading& r, long k) {
  const TTranslationPart& p = r.Parts[k];
  std::string out;
  const int shown = p.TensePairCount < kMaxTensePairs ? p.TensePairCount : kMaxTensePairs;
  for (int i = 1; i <= shown; ++i) {
    if (i > 1) out += ',';
    out += p.TensePairs[i].Tense;
    out += p.TensePairs[i].Person;
  }
  if (shown != p.TensePairCount) out += "/" + std::to_string(p.TensePairCount);
  return out;
}

inline std::string PairsOf(long a, long k) { return PairsOf(ReadingAt(a), k); }

class AgreementTest : public ShippedIrregularFormsTest {
 protected:
  // A context as AgreeVerbWithSubject sets it up for the verb (a, k), before
  // it chooses a rule set.
  AgreementContext& Context(std::int16_t a, std::int16_t k, std::uint8_t subject = 0, std::uint8_t subjectPart = 0,
                            char mode = 'l') {
    subjectWord_ = subject;
    context_.VerbWord = a;
    context_.VerbPart = k;
    context_.VerbReading = FirstReadingOf(a);
    context_.VerbFormCodes.Fill(0);
    context_.DutchForm.Clear();
    if (context_.VerbReading != nullptr) {
      context_.VerbFormCodes = context_.VerbReading->FormCodes;
      context_.DutchForm = DutchFormOf(*context_.VerbReading, k);
    }
    context_.SubjectPart = subjectPart;
    context_.SearchMode = mode;
    context_.Step = mode == 'l' ? PrevPosition : NextPosition;
    context_.SubjectText.Clear();
    context_.WalkWord = context_.WalkPart = context_.WalkStatus = 0;
    context_.SecondWalkWord = context_.SecondWalkPart = context_.SecondWalkStatus = 0;
    context_.PairIndex = 1;
    context_.SubjectFound = false;
    retry_ = 0;
    return context_;
  }

  std::uint8_t subjectWord_ = 0;
  std::uint8_t subjectStart_ = 0;
  std::uint8_t retry_ = 0;
  AgreementContext context_{subjectWord_, subjectStart_, retry_};
};

}  // namespace zr::test
