#include "core/model/cursor.h"

#include <gtest/gtest.h>

#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

// Word 1 has three parts of which two are used, word 2 is unknown, word 3
// has two parts; later readings of a word never count.
constexpr const char* kSentence =
    "the used=2 : a + b + c ; x + y + z + w | zomaar src=0 : zomaar | huis : h + i ; q + r + s + t";

struct Step {
  std::int16_t word, part;
  std::int16_t outWord, outPart, status;
};

TEST(Cursor, StepForward) {
  ScopedSentence s(kSentence);
  const Step cases[] = {
      {0, 0, 1, 1, 9},                                      // from before the sentence: status left as it was
      {1, 1, 1, 2, 0}, {1, 2, 2, 1, 1},                     // onto the unknown word
      {2, 1, 3, 1, 0}, {3, 1, 3, 2, 0}, {3, 2, -7, -7, 2},  // the end: output untouched
  };
  for (const Step& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << "," << c.part);
    std::int16_t w = -7, p = -7, status = 9;
    StepForward(c.word, c.part, w, p, status);
    EXPECT_EQ(w, c.outWord);
    EXPECT_EQ(p, c.outPart);
    EXPECT_EQ(status, c.status);
  }
}

TEST(Cursor, StepBackward) {
  ScopedSentence s(kSentence);
  const Step cases[] = {
      {1, 1, -7, -7, 2},                   // the start: nothing changes
      {1, 2, 1, 1, 0},   {2, 1, 1, 2, 0},  // last used part of word 1
      {3, 1, 2, 1, 1},   {3, 2, 3, 1, 0},
  };
  for (const Step& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << "," << c.part);
    std::int16_t w = -7, p = -7, status = 9;
    StepBackward(c.word, c.part, w, p, status);
    EXPECT_EQ(w, c.outWord);
    EXPECT_EQ(p, c.outPart);
    EXPECT_EQ(status, c.status);
  }
}

TEST(Cursor, PositionWalksCoverTheSentenceAndStopAtTheEdges) {
  ScopedSentence s(kSentence);
  std::int16_t w = 0, p = 0, status = 0;
  std::string forward;
  for (;;) {
    NextPosition(w, p, status);
    if (status == kStepAtEdge) break;
    forward += std::to_string(w) + "." + std::to_string(p) + "/" + std::to_string(status) + " ";
  }
  EXPECT_EQ(forward, "1.1/0 1.2/0 2.1/1 3.1/0 3.2/0 ");
  EXPECT_EQ(w, 3);  // unchanged by the final step
  EXPECT_EQ(p, 2);

  std::string backward;
  for (;;) {
    PrevPosition(w, p, status);
    if (status == kStepAtEdge) break;
    backward += std::to_string(w) + "." + std::to_string(p) + " ";
  }
  EXPECT_EQ(backward, "3.1 2.1 1.2 1.1 ");
  EXPECT_EQ(w, 1);
  EXPECT_EQ(p, 1);
}

TEST(Cursor, EmptySentenceAndStepFunctionShape) {
  ScopedSentence s;
  const PositionStep steps[] = {&NextPosition, &PrevPosition};
  for (PositionStep step : steps) {
    std::int16_t w = 1, p = 1, status = 0;
    step(w, p, status);
    EXPECT_EQ(status, kStepAtEdge);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(p, 1);
  }
}

}  // namespace
}  // namespace zr
