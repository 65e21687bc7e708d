// The English-to-Dutch entry points the sentence loop calls (see
// core/en_nl/entry_points.h for what the loop relies on): the word
// analyser for every token group, then at each sentence end of two or more
// words the stages, in this order.
#pragma once

#include <cstdint>

#include "core/dictionary/analysis_buffers.h"

namespace zr {

void AnalyzeEnglishWord(std::int16_t tokenCount, const TokenGroup& tokens);
void EnglishHomographPass();
void EnglishVerbGroupPass();
void NegatedAuxiliaryPass();
void DutchFixupPass();

}  // namespace zr
