// One translate call: open the stream pair of the mode, let the document
// format install its hooks and writer, run the sentence loop, then write the
// format's tail, commit the output and release everything the call made.
#pragma once

#include <cstdint>

#include "core/frame/short_string.h"

namespace zr {

class TStream;
class TTextWriter;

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

// Primary language numbers of the target language, indexed by direction:
// Dutch for English-to-Dutch, English for Dutch-to-English.
constexpr std::uint32_t TargetLanguageId(std::uint8_t direction) { return direction == 0 ? 0x13 : 0x09; }

// The file mode's block of two paths: a 32-bit offset (4) of the path area,
// then the input and the output path, each in a 260-byte NUL-ended field.
constexpr std::size_t kPathBlockSize = 524;

// True when the call may run. input: the caller's memory handle (memory
// mode) or the path block (file mode); output: the caller's handle variable.
bool PrepareTranslation(std::uint8_t mode, std::uint8_t internal_format, const void* input, void** output);
// Writes the format's tail and commits the output unless an I/O error
// occurred or the call was aborted, then releases everything. Returns 0, or
// the status of a failure that left nothing committed: StatusNoMemory when a
// memory or clipboard output could not grow, StatusIOError for a read or
// write error.
std::uint32_t FinishTranslation(bool aborted);
// Whether this build can translate the internal format.
bool IsFormatBuilt(std::uint8_t internal_format);

}  // namespace zr
