/*
 * Moves a (word, part) position one step forward or back over each word's first reading, and
 * reports whether it moved, landed on an unknown word or hit an edge. NextPosition and
 * PrevPosition wrap the two steps and write the new position back only when one exists.
 */
#include "core/model/cursor.h"

#include "core/model/word_table.h"

namespace zr {

namespace {

// Status of a step that lands on word a: unknown words are reported so that
// a scan can pass over them or stop.
std::int16_t LandingStatus(long a) { return ReadingAt(a).Source == 0 ? kStepOntoUnknownWord : kStepMoved; }

}  // namespace

void StepForward(std::int16_t word, std::int16_t part, std::int16_t& outWord, std::int16_t& outPart,
                 std::int16_t& status) {
  if (word == 0) {
    outWord = 1;
    outPart = 1;
    return;
  }
  // For example, at (3, 1) with PartsUsed 2 the step gives (3, 2); at (3, 2) it moves on to (4,
  // 1).
  if (part < ReadingAt(word).PartsUsed) {
    outWord = word;
    outPart = static_cast<std::int16_t>(part + 1);
    status = kStepMoved;
  } else if (word < WordCount) {
    outWord = static_cast<std::int16_t>(word + 1);
    outPart = 1;
    status = LandingStatus(outWord);
  } else {
    status = kStepAtEdge;
  }
}

void StepBackward(std::int16_t word, std::int16_t part, std::int16_t& outWord, std::int16_t& outPart,
                  std::int16_t& status) {
  if (part > 1) {
    outWord = word;
    outPart = static_cast<std::int16_t>(part - 1);
    status = kStepMoved;
  } else if (word > 1) {
    const auto previous = static_cast<std::int16_t>(word - 1);
    const std::uint8_t used = ReadingAt(previous).PartsUsed;
    outWord = previous;
    // A previous word with no parts used still lands on part 1, so no position has part 0.
    outPart = used > 1 ? used : 1;
    status = LandingStatus(previous);
  } else {
    status = kStepAtEdge;
  }
}

void NextPosition(std::int16_t& word, std::int16_t& part, std::int16_t& status) {
  std::int16_t w = word;
  std::int16_t p = part;
  StepForward(word, part, w, p, status);
  if (status != kStepAtEdge) {
    word = w;
    part = p;
  }
}

void PrevPosition(std::int16_t& word, std::int16_t& part, std::int16_t& status) {
  std::int16_t w = word;
  std::int16_t p = part;
  StepBackward(word, part, w, p, status);
  if (status != kStepAtEdge) {
    word = w;
    part = p;
  }
}

}  // namespace zr
