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

// The hook point after each step of a sentence (a word stored, a stage
// run); step names the step. It has no effect.
void PassCheckpoint(const char* step);

}  // namespace zr
