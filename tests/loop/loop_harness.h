// A small text format for driving the sentence loop in tests: a GetChar
// over a string (with format marks placed in it), the character sets of the
// UTF-16 format, and a writer that records what the sentence writer hands
// it instead of producing a document.
//
// In the input, "@N" (N a digit) raises a format mark of class N before the
// next character; every other byte is delivered as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_io.h"

namespace zr::test {

class RecordingWriter : public TTextWriter {
 public:
  struct Event {
    bool isText = false;  // WriteText, else WriteMarks
    std::string text;
    std::uint16_t flags = 0;
    std::string marks;           // classes of the marks passed, e.g. "5,4"
    std::uint32_t sentence = 0;  // sentences translated before this call
  };

  RecordingWriter();
  void WriteText(const Str255& text, TMark* marks, std::uint16_t flags) override;
  void WriteMarks(TMark* marks) override;

  std::vector<Event> events;
  // The sentence as the sentence builder describes it, taken at the first
  // call for each sentence (before anything of it is written).
  std::vector<std::string> snapshots;

 private:
  void Note(Event event);
};

// "5,4": the classes of a mark list, in order; freed afterwards.
std::string MarkClassesOf(TMark*& marks);

// Installs the test format and the recording writer, and puts back what was
// there on destruction.
class LoopHarness {
 public:
  explicit LoopHarness(std::uint8_t direction = 0, bool alternatives = false);
  ~LoopHarness();
  LoopHarness(const LoopHarness&) = delete;
  LoopHarness& operator=(const LoopHarness&) = delete;

  // Runs the sentence loop over the text. Returns the sentences as written:
  // the texts of each sentence joined by single blanks.
  std::vector<std::string> Translate(std::string_view text);
  // The same, all sentences joined by " / ".
  std::string TranslateJoined(std::string_view text);

  RecordingWriter writer;

 private:
  TextIoState savedTextIo_;
};

// Feeds the input to the loop's reader: GetChar and AtEndOfInput.
void SetScriptedInput(std::string_view text);
std::uint8_t ScriptedGetChar();
bool ScriptedAtEnd();

// The character sets of the UTF-16 format.
void InstallTextCharacterSets();

}  // namespace zr::test
