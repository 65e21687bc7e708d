// The checks of the word table between the sentence stages: each broken
// invariant is found and named, a sound table passes, and the checkpoint
// names the stage after which the table broke.
#include <gtest/gtest.h>

#include <string>

#include "core/model/sentence_checks.h"
#include "core/model/word_table.h"
#include "core/run/sentence_pipeline.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

TEST(SentenceChecks, FindTheFirstBrokenInvariantOfABuiltTable) {
  struct Case {
    const char* literal;
    const char* fault;
  };
  const Case cases[] = {
      {"the : de/t | dog : hond/n ; honden/n | . : ./!!", ""},
      // An unknown word is stored with the count 0 beside its one reading.
      {"zork src=0 : zork | . : ./!!", ""},
      {"the : de/t | count=3 dog : hond/n ; honden/n", "word 2 counts 3 readings in a chain of 2"},
      {"the : de/t | count=0 dog : hond/n ; honden/n", "word 2 counts 0 readings in a chain of 2"},
      {"the alloc=0 : de/t", "word 1 reading 1 has 0 parts allocated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(FindSentenceTableFault(), c.fault);
  }
}

TEST(SentenceChecks, AWordWithoutAReadingAndABrokenChainAreFound) {
  ScopedSentence s("the : de/t | dog : hond/n ; honden/n | . : ./!!");
  TReading* second = Sentence[2].FirstReading->Next;
  second->Prev = nullptr;
  EXPECT_EQ(FindSentenceTableFault(), "word 2 has reading 1 whose next does not point back");
  second->Prev = Sentence[2].FirstReading;

  TReading* first = Sentence[3].FirstReading;
  Sentence[3].FirstReading = nullptr;
  EXPECT_EQ(FindSentenceTableFault(), "word 3 has no reading");
  Sentence[3].FirstReading = first;
  EXPECT_EQ(FindSentenceTableFault(), "");
}

TEST(SentenceChecksDeathTest, TheCheckpointNamesTheStageThatBrokeTheTable) {
  ScopedSentence s("the : de/t | count=5 dog : hond/n");
  const bool was = StageChecks.On;
  StageChecks.On = false;
  PassCheckpoint("homographs");  // off: nothing is checked
  StageChecks.On = true;
  EXPECT_DEATH(PassCheckpoint("homographs"), "broken after homographs: word 2 counts 5 readings in a chain of 1");
  StageChecks.On = was;
}

}  // namespace
}  // namespace zr
