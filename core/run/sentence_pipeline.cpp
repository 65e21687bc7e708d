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
#include "core/model/word_table.h"
#include "core/model/sentence_checks.h"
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

StageCheckState StageChecks{StageChecksWanted()};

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
  return direction == kDutchToEnglish ? DutchToEnglishStages() : EnglishToDutchStages();
}

void DbgDump(const char* n) {
  if (!getenv("ZRDBG")) return;
  fprintf(stderr, "== before %s\n", n);
  for (int i=1;i<=WordCount;++i){ fprintf(stderr,"  w%d %s:",i,std::string(FormAt(i)).c_str()); for (TReading* r=FirstReadingOf(i);r;r=r->Next){ fprintf(stderr," [%d",r->PartsUsed); for(int k=1;k<=r->PartsUsed&&k<=8;++k) fprintf(stderr," %s/%s/c%s/s%d/t%c%c/a%c/p%c",std::string(r->Parts[k].Text.view()).c_str(),std::string(r->Parts[k].GrammarCode.view()).c_str(),std::string(r->Parts[k].ClassCode.view()).c_str(),r->Parts[k].SemanticNumber,r->Parts[k].TensePairs[1].Tense?r->Parts[k].TensePairs[1].Tense:'_',r->Parts[k].TensePairs[1].Person?r->Parts[k].TensePairs[1].Person:'_',r->Parts[k].AuxiliaryKind()?r->Parts[k].AuxiliaryKind():'_',r->Parts[k].ParticipleKind()?r->Parts[k].ParticipleKind():'_'); fprintf(stderr," m=%s r=%s]",std::string(r->Mark.view()).c_str(),std::string(r->Role.view()).c_str());} fprintf(stderr,"\n");}
}

void RunSentenceStages() {
  if (RuleTrace.On) {
    RunTracedStages();
    return;
  }
  for (const SentenceStage& stage : SentenceStages(Direction)) {
    DbgDump(stage.Name);
    stage.Run();
    PassCheckpoint(stage.Name);
  }
}

void RunTracedStages() {
  std::string sentence = "sentence:";
  for (const std::string& form : TakeSentencePrint().Forms) sentence += " " + form;
  std::fprintf(stderr, "%s\n", sentence.c_str());
  RuleTrace.Pending.clear();
  for (const SentenceStage& stage : SentenceStages(Direction)) {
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
