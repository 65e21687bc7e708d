// The English-to-Dutch word analyser the sentence loop calls for every
// token group (see core/run/stage_entry_points.h for what the loop relies
// on). The sentence stages of this direction are listed, in order, in the
// stage table of the sentence loop (core/run/sentence_pipeline.cpp).
#pragma once

#include <cstdint>

#include "core/dictionary/analysis_buffers.h"

namespace zr {

void AnalyzeEnglishWord(std::int16_t tokenCount, const TokenGroup& tokens);

}  // namespace zr
