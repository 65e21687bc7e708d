// The state of one translate call that the document formats share with the
// sentence loop: the call's mode and format, the output stream and the
// format's writer, and the output options copied from the context. The run
// fills it at the start of a call; the formats and the word edits read it.
#pragma once

#include <cstdint>

#include "core/base/short_string.h"

namespace zr {

class TStream;
class TTextWriter;
struct TMark;

constexpr std::uint8_t kModeClipboard = 0;
constexpr std::uint8_t kModeMemory = 1;
constexpr std::uint8_t kModeFile = 2;

// Format set-up results (0 = success); PrepareTranslation maps them to status codes.
constexpr std::uint8_t kSetupOk = 0;
constexpr std::uint8_t kSetupInputUnreadable = 1;
constexpr std::uint8_t kSetupOutputNotCreated = 2;
constexpr std::uint8_t kSetupNoMemory = 3;
constexpr std::uint8_t kSetupCode4 = 4;
constexpr std::uint8_t kSetupClipboardUnavailable = 6;
constexpr std::uint8_t kSetupFormatNotOnClipboard = 7;

// Per-call state, valid from PrepareTranslation to the end of FinishTranslation.
struct RunState {
  std::uint8_t Mode = 0;
  std::uint8_t InternalFormat = 0;
  TStream* OutputStream = nullptr;
  TTextWriter* Writer = nullptr;
  // Copied from the context's Alternatives at the start of every call; read
  // by the sentence writer and the plain-text and UTF-16 writers.
  std::uint8_t AlternativesFlag = 1;
  // Memory mode, output kept and option bit 0: word positions are recorded.
  bool WordPositions = false;
  // Option bit 1: alternatives are collected.
  bool CollectAlternatives = false;
};

extern RunState CurrentRun;

// What the sentence writer keeps between sentences; the RTF reader also sets
// it where a paragraph or cell ends a sentence.
struct SentenceWriterState {
  // The first character of the last word's Form of the previous sentence
  // ("|" suppresses the capital of the next); empty at each call's start.
  ShortString<1> PreviousSentenceEnd;
  // How the sentence's first word was typed before the rules moved words:
  // 0 a small letter, kDecorationCaseCapitalised a capital, -1 anything else
  // (a digit, a mark, capitals throughout).
  int OpeningCase = -1;
  // The Form of that first word: a small letter is kept only while the word
  // the sentence was typed with still opens it.
  ShortString<40> OpeningForm;
};

extern SentenceWriterState SentenceWriter;

// Primary language numbers of the target language, indexed by direction:
// Dutch for English-to-Dutch, English for Dutch-to-English.
constexpr std::uint32_t TargetLanguageId(std::uint8_t direction) { return direction == 0 ? 0x13 : 0x09; }

// Hands the list to the current writer (which frees it), or frees it when no
// writer is installed. The list variable is left empty.
void WriteOutMarks(TMark*& list);

// The sentence loop's marks from before a text end without words (layout
// after the last sentence), taken from the loop; a reader that writes layout
// between sentences itself (RTF) writes them first. The loop installs the
// function; without a loop there are none.
using TakeLoopLeftoversProc = TMark* (*)();
extern TakeLoopLeftoversProc TakeLoopLeftoverMarks;
TMark* TakeLoopLeftovers();

}  // namespace zr
