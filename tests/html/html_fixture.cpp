/*
 * The constructor copies the document into a memory stream and runs SetupHtml, which fills the
 * global TextIo and HtmlFormat state. Trace then pulls characters through TextIo.GetChar, and
 * Output flushes the writer and runs FinishHtml. The destructor resets the global writer and
 * input, so the next harness starts fresh.
 */
#include "html/html_fixture.h"

#include <cstring>

#include "core/text/html_format.h"
#include "core/text/text_io.h"
#include "core/run/translation_run.h"
#include "platform/memory.h"

namespace zr::test {

std::string MarksText(TMark* marks) {
  std::string text;
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    text += '{';
    text.append(reinterpret_cast<const char*>(m->Bytes()), m->Size);
    text += '}';
  }
  // The list is freed once it has been copied.
  FreeMarks(marks);
  return text;
}

HtmlHarness::HtmlHarness(std::string_view document, bool clipboardMode)
    : input_(std::make_unique<TGlobalMemoryStream>(platform::GMEM_FIXED, static_cast<std::int32_t>(document.size()))),
      output_(std::make_unique<TGrowingMemoryStream>(platform::GMEM_MOVEABLE, 16)) {
  // An empty view may have a null data pointer, which memcpy must not get.
  if (!document.empty()) std::memcpy(input_->Data, document.data(), document.size());
  // The flag lives in global state and may still be set by an earlier harness.
  TextIo.IOErrorFlag = 0;
  code_ = SetupHtml(input_.get(), output_.get(), 0, clipboardMode, 0);
}

HtmlHarness::~HtmlHarness() {
  // CurrentRun is global, so its writer is deleted and nulled here, or the next harness would find
  // it.
  delete CurrentRun.Writer;
  CurrentRun.Writer = nullptr;
  CloseInputWindow();
  // The reader may read a converted copy of the document, which it owns.
  if (TextIo.InputStream != input_.get()) delete TextIo.InputStream;
  TextIo.InputStream = nullptr;
}

std::string HtmlHarness::Trace() {
  std::string trace;
  // A bound, so that a reader that never ends fails the test instead of hanging it.
  for (int i = 0; i < 100000; ++i) {
    const std::uint8_t c = TextIo.GetChar();
    if (c == kMarkSignal) {
      trace += MarksText(TakePendingMarks());
    } else if (HtmlFormat.LastWasStandIn) {
      trace += '~';
    } else if (c == kEndOfText) {
      // A 26 ends the trace only when the input is over, nothing is queued and HeldByte is
      // negative; otherwise it is an end of text, written as "|".
      if (TextIo.Ended && HtmlFormat.CharQueue.Empty() && HtmlFormat.HeldByte < 0) return trace;
      trace += '|';
    } else {
      trace += static_cast<char>(c);
    }
  }
  return trace + "<no end>";
}

std::string HtmlHarness::Output() {
  if (CurrentRun.Writer != nullptr) CurrentRun.Writer->Flush();
  FinishHtml(false, output_.get());
  return std::string(reinterpret_cast<const char*>(output_->Data), static_cast<std::size_t>(output_->GetSize()));
}

}  // namespace zr::test
