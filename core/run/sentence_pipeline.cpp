#include "core/run/sentence_pipeline.h"

#include "core/dictionary/context_state.h"
#include "core/en_nl/dutch_output_passes.h"
#include "core/en_nl/homograph_pass.h"
#include "core/en_nl/verb_group_pass.h"
#include "core/model/reading_compare.h"
#include "core/nl_en/code_pair_pass.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/english_fixup_pass.h"
#include "core/nl_en/english_word_order.h"
#include "core/nl_en/idiom_pass.h"
#include "core/nl_en/negation_pass.h"
#include "core/nl_en/noun_phrase_case_pass.h"
#include "core/nl_en/transfer_driver.h"

namespace zr {

namespace {

constexpr SentenceStage kEnglishToDutchStages[] = {
    {"homographs", &EnglishHomographPass},
    {"verb-groups", &EnglishVerbGroupPass},
    {"negated-auxiliaries", &NegatedAuxiliaryPass},
    {"dutch-fixup", &DutchFixupPass},
};

constexpr SentenceStage kDutchToEnglishStages[] = {
    {"dutch-prepass", &DutchPrePass},
    {"noun-phrase-case", &NounPhraseCasePass},
    {"adjective-noun-runs", &ScanAdjectiveNounRuns},
    {"code-pairs", &CodePairPass},
    {"idioms", &IdiomPass},
    {"clause-transfer", &DutchClauseTransfer},
    {"negation", &NegationPass},
    {"english-fixup", &EnglishFixupPass},
    {"english-word-order", &EnglishWordOrderPass},
};

}  // namespace

void PassCheckpoint(const char* step) { (void)step; }

std::span<const SentenceStage> EnglishToDutchStages() { return kEnglishToDutchStages; }

std::span<const SentenceStage> DutchToEnglishStages() { return kDutchToEnglishStages; }

std::span<const SentenceStage> SentenceStages(std::uint8_t direction) {
  return direction == kDutchToEnglish ? DutchToEnglishStages() : EnglishToDutchStages();
}

void RunSentenceStages() {
  for (const SentenceStage& stage : SentenceStages(Direction)) {
    stage.Run();
    PassCheckpoint(stage.Name);
  }
}

}  // namespace zr
