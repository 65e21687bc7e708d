// Runs the sentence stages of a direction (core/run/sentence_pipeline.h) on
// the hand-built sentence in the word table, so that a test can watch a
// stage in its place among the others.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/run/sentence_pipeline.h"

namespace zr::test {

// The stages of the direction from the first up to, not including, the one
// named stop (all of them when no stage has that name).
inline void RunStagesBefore(std::uint8_t direction, std::string_view stop) {
  for (const SentenceStage& stage : SentenceStages(direction)) {
    if (stage.Name == stop) return;
    stage.Run();
  }
}

// The Dutch-to-English stages before the English fix-up: the transfer of the
// Dutch sentence into English order and forms.
inline void RunDutchTransfer() { RunStagesBefore(1, "english-fixup"); }

}  // namespace zr::test
