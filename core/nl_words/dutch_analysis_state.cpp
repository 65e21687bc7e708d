#include "core/nl_words/dutch_analysis_state.h"

#include "core/nl_words/dutch_word_memo.h"

namespace zr {

DutchAnalysisState DutchAnalysis;
DutchAnalysisBuffersState DutchAnalysisBuffers;
DutchPhraseState DutchPhrase;

// A key variant is read only through its length, so emptying it is as good
// as clearing its bytes (1,220 of them in all).
void ClearPhraseState(DutchPhraseState& ph) {
  static_assert(sizeof(DutchPhraseState) == sizeof(ph.KeyVariants) + 7,
                "a field added to the phrase state is to be cleared here too");
  for (KeyVariantText& variant : ph.KeyVariants) variant.Clear();
  ph.KeyVariantCount = 0;
  ph.PhraseStop = false;
  ph.PhraseFinished = false;
  ph.DerivationCheck = false;
  ph.VariantCounter = 0;
  ph.VariantEntries = false;
  ph.IdiomPlural = false;
}

void ResetDutchAnalysisState() {
  static_assert(sizeof(DutchAnalysisState) == sizeof(DutchAnalysisFields) + 2 * sizeof(TokenGroup),
                "a field added to the analysis state belongs in DutchAnalysisFields, which is cleared whole");
  static_cast<DutchAnalysisFields&>(DutchAnalysis) = DutchAnalysisFields{};
  // A token text is read only through its length (Preparation assigns the
  // group's tokens; the others stay empty): emptying it is as good as
  // clearing its bytes, and these are most of the state's size.
  for (TokenText80& token : DutchAnalysis.Tokens) token.Clear();
  for (TokenText80& token : DutchAnalysis.TypedTokens) token.Clear();
  DutchAnalysisBuffers = DutchAnalysisBuffersState{};
  ClearPhraseState(DutchPhrase);
}

std::int16_t EndingCodeAt(long k) {
  NoteDutchAnalysisReadsToken(k);
  return EndingCodes.InRange(k) ? EndingCodes[k] : 0;
}

std::uint8_t GePrefixAt(long k) {
  NoteDutchAnalysisReadsToken(k);
  return GePrefix.InRange(k) ? GePrefix[k] : 0;
}

bool HasInflectionForm(std::uint8_t f) {
  for (std::uint8_t form : InflectionForms) {
    if (form == f) return true;
  }
  return false;
}

}  // namespace zr
