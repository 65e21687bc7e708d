/*
 * Runs the sentence loop over a string and records what the writer receives. SetScriptedInput
 * loads a file-wide input state that ScriptedGetChar and ScriptedAtEnd read. The LoopHarness
 * constructor saves TextIo, then installs those readers, the recording writer and the character
 * sets; its destructor frees leftovers and puts TextIo back. RecordingWriter tags each call with
 * the count of sentences translated so far, and Translate groups text calls by that count.
 */
#include "loop/loop_harness.h"

#include <deque>

#include "core/run/context.h"
#include "core/run/sentence_writer.h"
#include "core/run/tokenizer.h"
#include "core/run/translation_run.h"
#include "support/sentence_builder.h"

namespace zr::test {

namespace {

// Read position into text, shared by ScriptedGetChar and ScriptedAtEnd and reset only by
// SetScriptedInput.
struct ScriptedInputState {
  std::string text;
  std::size_t pos = 0;
};

ScriptedInputState Input;

}  // namespace

// Joins the classes in list order with commas, then frees the whole list, so the caller must not
// use it afterwards.
std::string MarkClassesOf(TMark*& marks) {
  std::string classes;
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    if (!classes.empty()) classes += ',';
    classes += std::to_string(m->Class());
  }
  FreeMarks(marks);
  return classes;
}

RecordingWriter::RecordingWriter() : TTextWriter(nullptr) {
  MarkClasses.set(kMarkClassQuote);
  MarkClasses.set(kMarkClassWordSpan);
}

void RecordingWriter::Note(Event event) {
  event.sentence = Loop.SentencesTranslated;
  // A snapshot is taken only on the first call carrying a new sentence number. If a number is
  // skipped, going from 0 to 2, the gap stays an empty string.
  if (snapshots.size() <= event.sentence) {
    snapshots.resize(event.sentence + 1);
    snapshots[event.sentence] = DescribeSentence();
  }
  events.push_back(std::move(event));
}

void RecordingWriter::WriteText(const Str255& text, TMark* marks, std::uint16_t flags) {
  Event e;
  e.isText = true;
  e.text = text.str();
  e.flags = flags;
  e.marks = MarkClassesOf(marks);
  Note(std::move(e));
}

void RecordingWriter::WriteMarks(TMark* marks) {
  Event e;
  e.marks = MarkClassesOf(marks);
  Note(std::move(e));
}

void SetScriptedInput(std::string_view text) {
  Input.text = std::string(text);
  Input.pos = 0;
}

std::uint8_t ScriptedGetChar() {
  // The mark check comes before the end check. For "@4r", the first call queues a class-4 mark and
  // returns kMarkSignal, and the next call returns 'r'. An "@" with no digit after it is returned
  // as a plain byte.
  if (Input.pos + 1 < Input.text.size() && Input.text[Input.pos] == '@' && Input.text[Input.pos + 1] >= '0' &&
      Input.text[Input.pos + 1] <= '9') {
    const auto cls = static_cast<std::uint8_t>(Input.text[Input.pos + 1] - '0');
    Input.pos += 2;
    AppendMark(TextIo.PendingMarks, NewMark(cls));
    return kMarkSignal;
  }
  if (Input.pos >= Input.text.size()) return kEndOfText;
  return static_cast<std::uint8_t>(Input.text[Input.pos++]);
}

bool ScriptedAtEnd() { return Input.pos >= Input.text.size(); }

void InstallTextCharacterSets() {
  TextIo.WordBreakChars.reset();
  TextIo.FlushChars.reset();
  TextIo.SentenceEndChars.reset();
  // The explicit length keeps the leading NUL byte in the set.
  for (unsigned char c : std::string_view("\x00\x09\x0D\x16\x1A !(),./:;<>?[\\]|\x85", 23))
    TextIo.WordBreakChars.set(c);
  // Byte 13 and the blank still break words but do not flush.
  TextIo.FlushChars = TextIo.WordBreakChars;
  TextIo.FlushChars.reset(13);
  TextIo.FlushChars.reset(' ');
  for (unsigned char c : std::string_view("\x00\x09\x16\x1A!.:;?|\x85", 11)) TextIo.SentenceEndChars.set(c);
}

// TextIo is copied before any of its fields are replaced, so the destructor can restore all of it.
LoopHarness::LoopHarness(std::uint8_t direction, bool alternatives) : savedTextIo_(TextIo) {
  ClearSentence();
  Direction = direction;
  CurrentRun.Writer = &writer;
  CurrentRun.AlternativesFlag = alternatives ? 1 : 0;
  Context.ProgressHook = nullptr;
  TextIo.GetChar = ScriptedGetChar;
  TextIo.FormatGetChar = ScriptedGetChar;
  TextIo.AtEndOfInput = ScriptedAtEnd;
  TextIo.OpenVariant = NoWordSpan;
  TextIo.CloseVariant = NoSpanEnd;
  TextIo.TokenFilter = AcceptAllTokens;
  TextIo.PendingMarks = nullptr;
  InstallTextCharacterSets();
}

LoopHarness::~LoopHarness() {
  // Pending marks are freed before TextIo is overwritten, since the restore would drop the pointer
  // to them.
  FreeMarks(TextIo.PendingMarks);
  TextIo = savedTextIo_;
  ClearSentence();
  FreeReadingChain(CandidateReadings);
  ResetLoop();
  ForgetWholeTexts();
  CurrentRun.Writer = nullptr;
  CurrentRun.AlternativesFlag = 1;
  Context.ProgressHook = nullptr;
  Direction = 0;
}

std::vector<std::string> LoopHarness::Translate(std::string_view text) {
  writer.events.clear();
  writer.snapshots.clear();
  SetScriptedInput(text);
  RunSentenceLoop();
  std::vector<std::string> sentences;
  for (const RecordingWriter::Event& e : writer.events) {
    if (!e.isText) continue;
    // For example, events (0,"Go"), (0,"."), (1,"Now") give "Go ." and "Now".
    if (sentences.size() <= e.sentence) sentences.resize(e.sentence + 1);
    std::string& s = sentences[e.sentence];
    if (!s.empty()) s += ' ';
    s += e.text;
  }
  // Sentences that wrote no text (a lone empty end mark) are left out.
  std::vector<std::string> written;
  for (std::string& s : sentences) {
    if (!s.empty()) written.push_back(std::move(s));
  }
  return written;
}

std::string LoopHarness::TranslateJoined(std::string_view text) {
  std::string joined;
  for (const std::string& s : Translate(text)) {
    if (!joined.empty()) joined += " / ";
    joined += s;
  }
  return joined;
}

}  // namespace zr::test
