// The sentence stages of both directions, in the order they run: one table
// per direction, so the path of a sentence from the word table to the
// writer reads in one place.
//
// At each sentence end of two or more words the loop runs the table of the
// current direction; each stage reworks Sentence[1..WordCount] in place and
// leaves at least one reading in every slot. Between the stages the loop
// passes the checkpoint (word_lookup.h), which names the stage just run.
//
// A stage's name is stable: traces and checks report it.
#pragma once

#include <cstdint>
#include <span>

namespace zr {

struct SentenceStage {
  const char* Name;
  void (*Run)();
};

// English to Dutch: homographs, verb groups, negated auxiliaries, Dutch
// fix-up.
std::span<const SentenceStage> EnglishToDutchStages();
// Dutch to English: the whole-sentence passes, the clause transfer, the
// negation and the English fix-up.
std::span<const SentenceStage> DutchToEnglishStages();
// The table of a direction (kEnglishToDutch or kDutchToEnglish).
std::span<const SentenceStage> SentenceStages(std::uint8_t direction);

// Runs the stages of the current direction on the sentence in the word
// table, with the checkpoint after each.
void RunSentenceStages();

// RunSentenceStages with the trace on (core/model/rule_trace.h): prints to
// standard error the sentence's words, then per stage its name, the words it
// changed and the named rules that fired in it with the words they touched.
void RunTracedStages();

// Whether the checkpoint checks the word table's invariants
// (core/model/sentence_checks.h). On in the sanitizer build and wherever
// the environment sets ZR_STAGE_CHECKS=1 (every test does); off otherwise,
// where the checkpoint costs one test of this flag.
struct StageCheckState {
  bool On = false;
};
extern StageCheckState StageChecks;

// The hook point after each step of a sentence (a word stored, a stage
// run); step names the step. With the checks on, a broken invariant is
// reported on standard error with the step's name and the process aborts:
// the step that broke the table is a fault of the system, and the first
// stage after it would only hide where it came from.
void PassCheckpoint(const char* step);

}  // namespace zr
