/*
 * Drives the RTF format's reader and writer through memory streams for tests. RtfHarness copies a
 * document into a fixed input stream and runs SetupRtf against a growing output stream. Trace then
 * pulls characters through TextIo.GetChar, writing each announced mark list with MarksText, and
 * Output flushes the writer before running FinishRtf. Both rely on the global TextIo, Rtf and
 * CurrentRun state that SetupRtf fills, which the destructor has to release before the next
 * harness. WriterHarness instead builds a writer over its own stream, and ByteMark, WordMark and
 * ListOf build the mark lists fed to it.
 */
#include "rtf/rtf_fixture.h"

#include <cstdio>
#include <cstring>

#include "core/text/rtf_reader.h"
#include "core/text/text_io.h"
#include "core/run/translation_run.h"
#include "platform/memory.h"

namespace zr::rtf_test {

// Control, open and close are tested before the "cls >= 32" branch, because their class bytes
// would otherwise print as raw input. A quotation mark of class 3 carrying byte 0x02 prints as
// "<3:02>".
std::string MarksText(TMark* marks) {
  std::string text;
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    const std::string payload(reinterpret_cast<const char*>(m->Payload()), m->PayloadSize());
    const std::uint8_t cls = m->Class();
    if (cls == kRtfMarkControl) {
      text += "<\\" + payload + ">";
    } else if (cls == kRtfMarkOpen || cls == kRtfMarkClose) {
      text += "<" + std::string(1, static_cast<char>(cls)) + payload + ">";
    } else if (cls >= 32 || cls == 9 || cls == 10 || cls == 13) {
      text += "<raw:" + std::string(1, static_cast<char>(cls)) + payload + ">";
    } else if (cls == kRtfMarkQuote || cls == kRtfMarkWordQuote || cls == kRtfMarkDash) {
      char hex[8];
      // An empty payload prints as "00".
      std::snprintf(hex, sizeof hex, "%02x", payload.empty() ? 0 : static_cast<std::uint8_t>(payload[0]));
      text += "<" + std::to_string(cls) + ":" + hex + ">";
    } else {
      text += "<" + std::to_string(cls) + ":" + payload + ">";
    }
  }
  // The whole list is freed here, so the caller must not touch the marks afterwards.
  FreeMarks(marks);
  return text;
}

RtfHarness::RtfHarness(std::string_view document, std::uint8_t direction, std::uint16_t optionBits)
    : input_(std::make_unique<TGlobalMemoryStream>(platform::GMEM_FIXED, static_cast<std::int32_t>(document.size()))),
      output_(std::make_unique<TGrowingMemoryStream>(platform::GMEM_MOVEABLE, 16)) {
  // An empty document leaves a zero-sized stream with nothing to copy.
  if (!document.empty()) std::memcpy(input_->Data, document.data(), document.size());
  // TextIo is shared by every harness, so the error flag starts from zero for each run.
  TextIo.IOErrorFlag = 0;
  code_ = SetupRtf(input_.get(), output_.get(), direction, optionBits);
}

// input_ is deleted by its unique_ptr. Only a stream the run put in its place is deleted here. The
// side stream is cleared when it is input_, so FreeRtfSideStream does not free input_ a second
// time.
RtfHarness::~RtfHarness() {
  // The run frees the input-side streams: the one the reader reads and the
  // side stream (which may stand in for this input after a deferred text).
  if (TextIo.InputStream != input_.get()) {
    delete TextIo.InputStream;
    if (Rtf.SideStream == input_.get()) Rtf.SideStream = nullptr;
  }
  // No dangling pointer to this run's stream is left in the global for the next test.
  TextIo.InputStream = nullptr;
  FreeRtfSideStream();
  // The writer that the set-up placed in CurrentRun is owned here.
  delete CurrentRun.Writer;
  CurrentRun.Writer = nullptr;
  CloseInputWindow();
}

TRtfWriter& RtfHarness::Writer() { return *static_cast<TRtfWriter*>(CurrentRun.Writer); }

std::string RtfHarness::Trace() {
  std::string trace;
  // A bound, so that a reader that never ends fails the test instead of hanging it.
  for (int i = 0; i < 100000; ++i) {
    const std::uint8_t c = TextIo.GetChar();
    // A mark signal means a list is pending. A kEndOfText that is not the real end is a text
    // boundary inside the document, so "a\par b" traces as "a#<2:par >b".
    if (c == kMarkSignal) {
      trace += MarksText(TakePendingMarks());
    } else if (c == kEndOfText) {
      if (TextIo.Ended) return trace;
      trace += '#';
    } else {
      trace += static_cast<char>(c);
    }
  }
  return trace + "<no end>";
}

// The writer's buffered bytes reach output_ before FinishRtf runs.
std::string RtfHarness::Output() {
  if (CurrentRun.Writer != nullptr) CurrentRun.Writer->Flush();
  FinishRtf(false, output_.get());
  return std::string(reinterpret_cast<const char*>(output_->Data), static_cast<std::size_t>(output_->GetSize()));
}

// output_ is declared before writer_, so it already exists when its address is passed to the
// writer.
WriterHarness::WriterHarness(std::uint16_t optionBits, std::uint8_t direction)
    : output_(platform::GMEM_MOVEABLE, 16), writer_(&output_, RtfOptionsOf(optionBits, direction)) {
  writer_.AllocateBuffer();
  TextIo.IOErrorFlag = 0;
}

std::string WriterHarness::Output() {
  writer_.Flush();
  return std::string(reinterpret_cast<const char*>(output_.Data), static_cast<std::size_t>(output_.GetSize()));
}

// Only the first payload byte is set, which is the byte MarksText prints in hex for quotation and
// dash marks.
TMark* ByteMark(std::uint8_t cls, std::uint8_t value) {
  TMark* m = NewMarkOfSize(cls, 2);
  m->Payload()[0] = value;
  return m;
}

TMark* WordMark(std::uint8_t cls, std::string_view payload) { return NewRtfMark(cls, payload); }

// AppendMark starts from an empty list and keeps the order given.
TMark* ListOf(std::initializer_list<TMark*> marks) {
  TMark* list = nullptr;
  for (TMark* m : marks) AppendMark(list, m);
  return list;
}

}  // namespace zr::rtf_test
