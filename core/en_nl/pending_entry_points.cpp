// Stand-ins for the English-to-Dutch analyser and stages until they are
// built: the analyser finds nothing, so every word is an unknown word and
// is written as typed; the stages leave the sentence as it is.
#include "core/frame/stage_entry_points.h"
#include "core/frame/word_lookup.h"
#include "core/model/word_table.h"

namespace zr {

void AnalyzeEnglishWord(std::int16_t tokenCount, const TokenGroup& tokens) {
  (void)tokenCount;
  (void)tokens;
  SourceNumber = 0;
  // Dictionary 1 starts a fresh chain of one reading with Source 0 (found
  // nowhere); a further dictionary adds nothing to it.
  if (LookupDictionary <= 1 || CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
}

void EnglishHomographPass() {}
void EnglishVerbGroupPass() {}
void NegatedAuxiliaryPass() {}
void DutchFixupPass() {}

}  // namespace zr
