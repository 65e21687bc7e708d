// The cursor over (word, part) positions of the sentence word table.
//
// A position is word 1..WordCount and part 1..PartsUsed of that word's first
// reading: the cursor always looks at a word's first reading. A step reports
// a status: 0 moved, 1 moved onto another word whose first reading is an
// unknown word (Source 0), 2 no further position (the output is not written).
// NextPosition and PrevPosition have the shape the sentence scans take as
// their step argument.
#pragma once

#include <cstdint>

namespace zr {

constexpr std::int16_t kStepMoved = 0;
constexpr std::int16_t kStepOntoUnknownWord = 1;
constexpr std::int16_t kStepAtEdge = 2;

// Word 0 gives (1, 1) and leaves the status as it was.
void StepForward(std::int16_t word, std::int16_t part, std::int16_t& outWord, std::int16_t& outPart,
                 std::int16_t& status);
void StepBackward(std::int16_t word, std::int16_t part, std::int16_t& outWord, std::int16_t& outPart,
                  std::int16_t& status);

// Step and copy the new position into the variables unless the status is 2.
void NextPosition(std::int16_t& word, std::int16_t& part, std::int16_t& status);
void PrevPosition(std::int16_t& word, std::int16_t& part, std::int16_t& status);

using PositionStep = void (*)(std::int16_t& word, std::int16_t& part, std::int16_t& status);

}  // namespace zr
