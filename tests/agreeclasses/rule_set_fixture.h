// Shared by the tests of the agreement rule sets: a table of hand-built
// sentences, each run through one rule set on a fresh agreement context,
// with the verb part's pairs, the retry flag, whether a subject was found
// and (optionally) one word of the sentence stated afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "core/nl_en/subject_verb_agreement.h"
#include "tests/agreement/agreement_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

struct RuleCase {
  const char* sentence;
  std::int16_t verb;     // the verb word; its part 1 is the verb part
  std::uint8_t subject;  // the subject word given by the caller (part 1), 0 = none
  char mode;             // "l" or "r"
  const char* pairs;     // the verb part's pairs afterwards (PairsOf)
  int retry;
  bool found;
  std::int16_t word = 0;       // a word to state afterwards, 0 = none
  const char* described = "";  // DescribeWord(word) afterwards
};

class RuleSetTest : public AgreementTest {
 protected:
  using RuleSet = void (*)(AgreementContext&);

  // Runs the rule set on every case and returns nothing: each case is
  // checked under its sentence's trace.
  void Run(RuleSet ruleSet, std::initializer_list<RuleCase> cases) {
    for (const RuleCase& rc : cases) {
      SCOPED_TRACE(std::string(rc.sentence) + "  [" + rc.mode + "]");
      ScopedSentence s(rc.sentence, kDutchToEnglish);
      AgreementContext& c = Context(rc.verb, 1, rc.subject, rc.subject != 0 ? 1 : 0, rc.mode);
      ruleSet(c);
      EXPECT_EQ(PairsOf(rc.verb, 1), rc.pairs);
      EXPECT_EQ(retry_, rc.retry);
      EXPECT_EQ(c.SubjectFound, rc.found);
      if (rc.word != 0) {
        EXPECT_EQ(DescribeWord(rc.word), rc.described);
      }
    }
  }
};

}  // namespace zr::test
