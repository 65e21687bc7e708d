/*
 * Runs the sentence stages of the current direction over the word table, in table order. After
 * each stage it can check the sentence table and abort, naming the stage. RunSentenceStages lets a
 * quoted English sentence in Dutch input through untouched. Otherwise it cuts out menu paths, runs
 * the stages, then passes RunStagesOnce to RestoreMenuPaths. With RuleTrace on, RunTracedStages
 * prints the sentence, then each stage's changed words and pending trace text, to stderr.
 */
#include "core/run/sentence_pipeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/dictionary/context_state.h"
#include "core/en_nl/dutch_output_passes.h"
#include "core/en_nl/homograph_pass.h"
#include "core/en_nl/verb_group_pass.h"
#include "core/model/reading_compare.h"
#include "core/model/rule_trace.h"
#include "core/model/sentence_checks.h"
#include "core/run/menu_paths.h"
#include "core/nl_en/code_pair_pass.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/english_fixup_pass.h"
#include "core/nl_en/english_passages.h"
#include "core/nl_en/english_word_order.h"
#include "core/nl_en/idiom_pass.h"
#include "core/nl_en/negation_pass.h"
#include "core/nl_en/noun_phrase_case_pass.h"
#include "core/nl_en/transfer_driver.h"

namespace zr {

namespace {

// Building with ZR_STAGE_CHECKS forces checks on; otherwise only the exact environment value "1"
// turns them on ("true" or "yes" leave them off).
bool StageChecksWanted() {
#ifdef ZR_STAGE_CHECKS
  return true;
#else
  const char* setting = std::getenv("ZR_STAGE_CHECKS");
  return setting != nullptr && std::strcmp(setting, "1") == 0;
#endif
}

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

// Decided once at static initialisation, so the environment variable must be set before the
// program starts.
StageCheckState StageChecks{StageChecksWanted()};

// An empty fault string means the table passed; any other text is printed with the step's name and
// the process aborts.
void PassCheckpoint(const char* step) {
  if (!StageChecks.On) return;
  const std::string fault = FindSentenceTableFault();
  if (fault.empty()) return;
  std::fprintf(stderr, "zeroruv: the sentence table is broken after %s: %s\n", step, fault.c_str());
  std::abort();
}

std::span<const SentenceStage> EnglishToDutchStages() { return kEnglishToDutchStages; }

std::span<const SentenceStage> DutchToEnglishStages() { return kDutchToEnglishStages; }

std::span<const SentenceStage> SentenceStages(std::uint8_t direction) {
  // Any direction value other than kDutchToEnglish selects the English-to-Dutch table.
  return direction == kDutchToEnglish ? DutchToEnglishStages() : EnglishToDutchStages();
}

namespace {

void RunStagesOnce() {
  // Tracing runs the stages and their checkpoints itself, so returning here keeps them from
  // running twice.
  if (RuleTrace.On) {
    RunTracedStages();
    return;
  }
  for (const SentenceStage& stage : SentenceStages(Direction)) {
    stage.Run();
    PassCheckpoint(stage.Name);
  }
}

}  // namespace

void RunSentenceStages() {
  // An English sentence quoted in a Dutch text is written as typed.
  if (Direction == kDutchToEnglish && KeepEnglishSentenceAsTyped()) {
    // No stage runs to print the pending trace text, so it is flushed here.
    if (RuleTrace.On) {
      std::fprintf(stderr, "%s", RuleTrace.Pending.c_str());
      RuleTrace.Pending.clear();
    }
    PassCheckpoint("english-passages");
    return;
  }
  // A menu path is one name to the sentence's rules; its labels are
  // translated on their own.
  std::vector<MenuPathCut> cuts = CutMenuPaths();
  RunStagesOnce();
  RestoreMenuPaths(cuts, &RunStagesOnce);
  PassCheckpoint("menu-paths");
}

void RunTracedStages() {
  std::string sentence = "sentence:";
  for (const std::string& form : TakeSentencePrint().Forms) sentence += " " + form;
  std::fprintf(stderr, "%s\n", sentence.c_str());
  RuleTrace.Pending.clear();
  for (const SentenceStage& stage : SentenceStages(Direction)) {
    // A print taken before each stage lets ChangedWords report only that stage's changes; clearing
    // Pending afterwards shows each stage's trace text once.
    const SentencePrint before = TakeSentencePrint();
    stage.Run();
    const std::string changed = ChangedWords(before);
    std::fprintf(stderr, "  %s%s%s\n%s", stage.Name, changed.empty() ? "" : ": ", changed.c_str(),
                 RuleTrace.Pending.c_str());
    RuleTrace.Pending.clear();
    PassCheckpoint(stage.Name);
  }
}

}  // namespace zr
