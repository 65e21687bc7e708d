// The RTF format driven through its hooks, without the sentence loop: a
// document in a memory stream, the set-up, and what the reader hands out
// written as a compact trace; the writer's output read back as text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/marks.h"
#include "core/text/rtf_writer.h"
#include "core/text/streams_memory.h"

namespace zr::rtf_test {

// A mark list as text, each mark "<payload>" for a copied control word
// ('\' class, written as "\..."), "<{>", "<}>", "<raw:...>" for other copied
// input, and "<N:v>" for the classes 1 to 6 (v the payload: a word, or a
// byte in hexadecimal for quotation and dash marks). Frees the list.
std::string MarksText(TMark* marks);

class RtfHarness {
 public:
  // Runs SetupRtf over the document; Code() is its result.
  explicit RtfHarness(std::string_view document, std::uint8_t direction = 0, std::uint16_t optionBits = 0x10);
  ~RtfHarness();
  RtfHarness(const RtfHarness&) = delete;
  RtfHarness& operator=(const RtfHarness&) = delete;

  std::uint8_t Code() const { return code_; }
  TRtfWriter& Writer();

  // What GetChar hands out until the input ends: characters as they are,
  // '#' for 26 (the end of a text) and the marks a 3 announces, as
  // MarksText writes them. The quotation that RtfOpenVariant would attach
  // to a word is not asked for.
  std::string Trace();
  // The writer flushed, the format's finish run: the output's bytes.
  std::string Output();

 private:
  std::unique_ptr<TGlobalMemoryStream> input_;
  std::unique_ptr<TGrowingMemoryStream> output_;
  std::uint8_t code_ = 0;
};

// A writer over a memory stream of its own, for the writer's rules alone.
class WriterHarness {
 public:
  explicit WriterHarness(std::uint16_t optionBits = 0x10, std::uint8_t direction = 0);
  TRtfWriter& operator*() { return writer_; }
  TRtfWriter* operator->() { return &writer_; }
  // The bytes written so far (the writer flushed first).
  std::string Output();

 private:
  TGrowingMemoryStream output_;
  TRtfWriter writer_;
};

TMark* ByteMark(std::uint8_t cls, std::uint8_t value);
TMark* WordMark(std::uint8_t cls, std::string_view payload);
// A list of the marks, in order.
TMark* ListOf(std::initializer_list<TMark*> marks);

}  // namespace zr::rtf_test
