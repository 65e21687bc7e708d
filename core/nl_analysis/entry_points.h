// The Dutch-to-English entry points of the Dutch analysis that the sentence
// loop calls (see core/nl_analysis/entry_points.h): the word analyser for
// every token group, and the clean-up of the English sentence, the last
// stage at each sentence end.
#pragma once

#include <cstdint>

#include "core/dictionary/analysis_buffers.h"

namespace zr {

void AnalyzeDutchWord(std::int16_t tokenCount, const TokenGroup& tokens);
void EnglishFixupPass();

}  // namespace zr
