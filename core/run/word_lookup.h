// Word lookup and the sentence stages.
//
// The pending token group of the sentence loop is handed to the word
// analyser of the direction; the longest dictionary entry that starts at the
// first token becomes the next word of the sentence, a word no dictionary
// knows gets a reading of its own that writes it back as typed, and the
// word's capitals and quote marks are carried onto its translation. At each
// sentence end the direction's stages rework the sentence, the sentence
// writer writes it, and the table is emptied for the next sentence.
#pragma once

#include <cstdint>

#include "core/base/checked_array.h"
#include "core/base/short_string.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/word_table.h"

namespace zr {

// While the tokens that wait are looked up at a flush: the character that
// caused it (kEndOfText when the input or paragraph ended); 0 while tokens
// are looked up as more come in.
extern std::uint8_t FlushChar;

// Part kinds of AnalyzeTokenGroup and StoreWord.
constexpr int kFirstCompoundPiece = 0;  // more pieces of a split token follow
constexpr int kWholeGroup = 1;          // a whole group or the last piece

// Looks the pending group up: called when 8 tokens are pending, at a flush
// character, or when the last token made a word of its own. At a flush
// character (or with a token held back) the whole group is consumed and the
// break character becomes a word; otherwise one word is taken from the
// front and the rest stays pending, so that a longer entry can still match
// when more tokens arrive. finalFlush consumes the whole group without
// adding a punctuation word (the input ended without a flush character).
void LookupTokenGroups(bool finalFlush = false);
// Looks up and stores one word from the front of the group (the chain for
// the whole group is in CandidateReadings) and moves the remaining tokens to
// the front. groupSize is the size of the token arrays (8).
void LookupTokenGroup(std::uint8_t direction, int groupSize);
// Finishes the chain in CandidateReadings (further dictionaries, unknown
// words, decoration) and stores it as the next word; returns the number of
// tokens the word covers (its first reading's Source).
std::int16_t AnalyzeTokenGroup(int partKind);
// Carries the typed capitals and quote marks of the tokens a found reading
// covers (source: its word's first reading's Source) onto its parts.
void DecorateReadingParts(TReading& reading, std::int16_t source);
// Stores CandidateReadings as word WordCount + 1 with the token marks.
void StoreWord(std::int16_t readingCount, int partKind);

// Stages, writing and clean-up of one sentence.
void TranslateSentence();

// The memory reserve held while a translate call runs: five blocks of 939
// bytes. ForceSentenceEnd releases one, TranslateSentence takes it again.
void AllocateReserveBlocks();
void ReleaseReserveBlock();
void RestoreReserveBlocks();
void FreeReserveBlocks();

// The analyser of the current direction on the first count pending tokens.
// With LookupDictionary 1 an unstored candidate chain is freed first.
void RunWordAnalyser(std::int16_t count);

}  // namespace zr
