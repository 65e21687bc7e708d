// The sentence writer: hands a translated sentence to the format's writer
// (CurrentRun.Writer) part by part, deciding which readings are written, in which
// order, with which format marks and with which flags. The format's writer
// decides blanks, quote characters, alternatives delimiters and word
// positions from those flags.
//
// Every mark list handed to the writer is taken out of its slot (the writer
// frees what it is given), and every list a slot still holds after its word
// is written goes out with WriteMarks, so no formatting is lost or freed
// twice.
#pragma once

#include "core/text/run_state.h"
#include "core/text/text_io.h"

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/whole_texts.h"
#include "core/model/word_table.h"

namespace zr {

struct SourceSpacing;

// Flags of WriteText.
constexpr std::uint16_t kWriteUnknownWord = 1;                    // a word no dictionary knew, with letters
constexpr std::uint16_t kWriteOpensGroup = 2;                     // first part of the second reading written
constexpr std::uint16_t kWriteFirstPart = 4;                      // first part of a reading
constexpr std::uint16_t kWriteClosesGroup = 8;                    // the group closes after this text
constexpr std::uint16_t kWriteAltsFollow = 16;                    // with 4: alternatives of this word follow
constexpr std::uint16_t kWriteKnownWord = 32;                     // flag 1 not set
constexpr std::uint16_t kWriteJoined = kWriteJoinedText;          // with 4: no blank before it in the source
constexpr std::uint16_t kWriteSourceBlank = kWriteBlankInSource;  // with 4: a blank before it in the source

// Writes Sentence[1..WordCount].
void WriteSentence();
// Deletes the readings of word a whose translation text equals that of an
// earlier reading; the first reading is never deleted.
void RemoveDuplicateTranslations(std::int16_t a);
// Upper-cases character p of part 1 in every reading of word a by the case
// mapping of the output language (English: a-z only).
void CapitaliseWordAt(std::int16_t a, std::size_t p, std::uint8_t direction);

// ---- Whole texts (core/model/whole_texts.h) ----------------------------------
// Forgets the whole texts, the source spacing and the verbatim words of the
// sentence.
void ForgetWholeTexts();
// ClearSentence and ForgetWholeTexts in one: the same state after, without
// taking each freed reading off the lists one by one.
void ClearSentenceAndTexts();
// Forgets the readings alternatives mode set aside (done with the whole
// texts after every sentence; also when a translation starts, after one that
// stopped in the middle of a sentence).
void ForgetSetAsideReadings();
// Forgets the whole text and the spacing kept for a reading (its node is
// being freed); installed as the reading pool's ReadingFreedHook.
void ForgetReading(const TReading* reading);
// ---- Source spacing -----------------------------------------------------------
// Where the word of a reading written as typed (an unknown word, a
// punctuation mark) stood in the source; forgotten with the whole texts.
// When two such words follow each other in the output as they did in the
// source, the second is written with the source's spacing.
void KeepSourceSpacing(const TReading* reading, const SourceSpacing& spacing);
// A reading written exactly as typed (a path, a URL, an option): not even
// the capital at the start of a sentence changes it.
void KeepVerbatim(const TReading* reading);
bool IsVerbatim(const TReading* reading);
// The end that cuts a sentence grown too long: the word after it is spaced
// from the word before it as in the source (a long word goes on whole).
void KeepSpacingAcrossCut(const TReading* end);
// At the start of a call: no word was written yet.
void ForgetWrittenSpacing();

}  // namespace zr
