// The HTML format driven through its hooks, without the sentence loop: a
// document in a memory stream, the set-up, and the characters and marks the
// reader hands out written as a compact trace.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/marks.h"
#include "core/text/streams_memory.h"

namespace zr::test {

class HtmlHarness {
 public:
  // Runs SetupHtml over the document; Code() is its result.
  explicit HtmlHarness(std::string_view document, bool clipboardMode = false);
  ~HtmlHarness();
  HtmlHarness(const HtmlHarness&) = delete;
  HtmlHarness& operator=(const HtmlHarness&) = delete;

  std::uint8_t Code() const { return code_; }

  // What GetChar hands out until the input is finished: characters as they
  // are, "|" for 26 (the end of a text), "~" for a stand-in blank, and the
  // marks a 3 announces, each as "{class and payload}".
  std::string Trace();
  // The writer flushed, FinishHtml run: the output's bytes.
  std::string Output();

 private:
  std::unique_ptr<TGlobalMemoryStream> input_;
  std::unique_ptr<TGrowingMemoryStream> output_;
  std::uint8_t code_ = 0;
};

// The bytes of a mark list, each mark as "{class and payload}"; frees it.
std::string MarksText(TMark* marks);

}  // namespace zr::test
