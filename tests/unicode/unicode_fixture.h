// The UTF-16 format under test without the sentence loop: the format is set
// up over memory streams, its reader is drained through the hooks as the
// loop would, and a pass-through loop writes every word back untranslated,
// as the real loop does with words no dictionary knows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/streams_memory.h"
#include "core/text/text_io.h"
#include "core/text/text_layout.h"
#include "core/run/translation_run.h"
#include "core/text/unicode_text.h"

namespace zr::unicode_test {

// UTF-16LE bytes of a text, and back.
std::string Bytes(std::u16string_view text);
std::u16string Units(std::string_view bytes);

// A fixed memory stream holding bytes, positioned at 0.
std::unique_ptr<TGlobalMemoryStream> MemoryInput(const std::string& bytes);

// A mark list in one line: {P b1 i2 r5 c2D} paragraph, {I4} indentation,
// {Q"} quotation, {S3} word span.
std::string Render(const TMark* marks);

TMark* QuoteMarkOf(char c);
// A quote mark that keeps a unit wider than a byte (a typographic quote).
TMark* QuoteMarkOfUnit(std::uint16_t unit);
TMark* SpanMarkOf(std::int32_t id);
TMark* ParagraphMarkOf(const ParagraphLayout& layout);

class UnicodeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the format up in memory mode over the text; the output goes to a
  // growing memory stream.
  void Open(std::u16string_view text, bool wordPositions = false, bool markedAlternatives = false);
  void OpenBytes(const std::string& bytes, bool wordPositions = false, bool markedAlternatives = false);
  TUnicodeWriter& Writer() { return *static_cast<TUnicodeWriter*>(CurrentRun.Writer); }

  // Everything the loop would receive up to the end of the input: the
  // characters, '#' for each 26, '^' for the escape byte 127 and each mark
  // list rendered (the marks are freed).
  std::string ReadAll();
  // Reads and writes every token back untranslated (one WriteText per word
  // or punctuation character, flags 4 + 32), then flushes the writer; the
  // format's tail is the test's to write.
  void EchoLoop();
  // The units written so far (the writer flushed first).
  std::u16string Output();

  std::unique_ptr<TGlobalMemoryStream> input;
  std::unique_ptr<TGrowingMemoryStream> output;
};

std::vector<TSpanRow> RowsOf(const TSpanTable& table);

}  // namespace zr::unicode_test

namespace zr {
inline bool operator==(const TSpanRow& a, const TSpanRow& b) {
  return a.Position == b.Position && a.Length == b.Length && a.Id == b.Id;
}
inline std::ostream& operator<<(std::ostream& os, const TSpanRow& r) {
  return os << "(" << r.Position << "," << r.Length << "," << r.Id << ")";
}
}  // namespace zr
