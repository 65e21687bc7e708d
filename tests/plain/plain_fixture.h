// The plain-text format under test without the sentence loop: the format is
// set up over memory streams, its reader is drained through the hooks as the
// loop would, and a pass-through loop writes every word back untranslated,
// as the real loop does with words no dictionary knows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/plain_text.h"
#include "core/text/streams_memory.h"
#include "core/text/text_io.h"
#include "core/text/text_layout.h"
#include "core/run/translation_run.h"

namespace zr::plain_test {

// A fixed memory stream holding bytes, positioned at 0.
std::unique_ptr<TGlobalMemoryStream> MemoryInput(const std::string& bytes);

// A mark list in one line: {P b1 i2 r5 c2D} paragraph, {I4} indentation,
// {Q84} quotation (the byte in hexadecimal), {S3} word span.
std::string Render(const TMark* marks);

TMark* QuoteMarkOf(std::uint8_t c);
TMark* SpanMarkOf(std::int32_t id);
TMark* ParagraphMarkOf(const ParagraphLayout& layout);

class PlainTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // TearDown and SetUp: a fresh format for the next case of a table.
  void Restart();

  // Sets the format up in memory mode over the bytes; the output goes to a
  // growing memory stream.
  void Open(const std::string& bytes, bool wordPositions = false, bool markedAlternatives = false);
  TPlainWriter& Writer() { return *static_cast<TPlainWriter*>(CurrentRun.Writer); }

  // Everything the loop would receive up to the end of the input: the
  // characters, '#' for each 26 and each mark list rendered (the marks are
  // freed). The end is asked after every 26, so a copied stretch goes to
  // the writer.
  std::string ReadAll();
  // Reads and writes every token back untranslated (one WriteText per word
  // or punctuation character, flags 4 + 32), then flushes the writer; the
  // format's tail is the test's to write.
  void EchoLoop();
  // The bytes written so far (the writer flushed first).
  std::string Output();

  std::unique_ptr<TGlobalMemoryStream> input;
  std::unique_ptr<TGrowingMemoryStream> output;
};

std::vector<TSpanRow> RowsOf(const TSpanTable& table);

}  // namespace zr::plain_test

namespace zr {
inline bool operator==(const TSpanRow& a, const TSpanRow& b) {
  return a.Position == b.Position && a.Length == b.Length && a.Id == b.Id;
}
inline std::ostream& operator<<(std::ostream& os, const TSpanRow& r) {
  return os << "(" << r.Position << "," << r.Length << "," << r.Id << ")";
}
}  // namespace zr
