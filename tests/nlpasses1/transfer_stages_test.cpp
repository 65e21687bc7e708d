// The three passes as stages of the Dutch sentence transfer: the driver runs
// them end to end on sentences of every shape, and the negation is placed.
#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/transfer_driver.h"
#include "tests/nlpasses1/pass_helpers.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/stage_runner.h"

namespace zr {
namespace {

using test::ScopedSentence;

TEST(TransferStages, TheDriverRunsThePassesEndToEnd) {
  const char* const sentences[] = {
      R"(dec=1 hij : he/n/1 | komt lemma=kom : comes/v tp=31 dt=come | niet : not/d | . : ./!!)",
      R"(met : with/p/3 | de : the/t | oude : old/a ; old/a + man/n/1 | en : and/c | geen : no/t | vrouw : woman/n/3 tp=11,41 | lachen : laugh/v + up/p/4 | . : ./!!)",
      R"(dat : that/2 | hij : he/n/1 | geen : no/t | geld : money/n/4 | uitgeeft : spends/v + out/p/4 | , : ,/** | "nog niet" : not/d + yet/d | . : ./!!)",
      R"(niet : not/d | geen : no/t)",
      R"(a src=0 : a | b src=0 : b)",
  };
  for (const char* literal : sentences) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    const std::int16_t before = WordCount;
    test::RunDutchTransfer();
    EXPECT_GE(WordCount, before);
    for (std::int16_t i = 1; i <= WordCount; ++i) EXPECT_NE(FirstReadingOf(i), nullptr) << "word " << i;
  }
}

TEST(TransferStages, TheNegationEndsTheTransfer) {
  ScopedSentence s(R"(hij : he/n/1 | komt lemma=kom : comes/v tp=31 dt=come | niet : not/d | . : ./!!)", 1);
  test::RunDutchTransfer();
  // Whatever the clause stages did, the negation word has been placed.
  bool placed = false;
  for (std::int16_t i = 1; i <= WordCount; ++i) {
    if (FormAt(i) == "niet") placed = RoleAt(i) == "+";
  }
  EXPECT_TRUE(placed) << test::DescribeSentence();
}

}  // namespace
}  // namespace zr
