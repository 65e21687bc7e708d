#include "core/nl_words/dutch_analysis_state.h"

namespace zr {

DutchAnalysisState DutchAnalysis;
DutchAnalysisBuffersState DutchAnalysisBuffers;
DutchPhraseState DutchPhrase;

namespace {

const TokenText80& TokenOf(const TokenGroup& group, long i) {
  static const TokenText80 kEmpty;
  return TokenGroup::InRange(i) ? group[i] : kEmpty;
}

}  // namespace

const TokenText80& DutchAnalysisState::Token(long i) const { return TokenOf(Tokens, i); }

const TokenText80& DutchAnalysisState::TypedToken(long i) const { return TokenOf(TypedTokens, i); }

void ResetDutchAnalysisState() {
  DutchAnalysis = DutchAnalysisState{};
  DutchAnalysisBuffers = DutchAnalysisBuffersState{};
  DutchPhrase = DutchPhraseState{};
}

std::int16_t EndingCodeAt(long k) { return EndingCodes.InRange(k) ? EndingCodes[k] : 0; }

std::uint8_t GePrefixAt(long k) { return GePrefix.InRange(k) ? GePrefix[k] : 0; }

bool HasInflectionForm(std::uint8_t f) {
  for (std::uint8_t form : InflectionForms) {
    if (form == f) return true;
  }
  return false;
}

}  // namespace zr
