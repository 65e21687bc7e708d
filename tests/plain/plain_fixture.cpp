/*
 * Helpers for the plain-text tests: a memory stream over given bytes, a one-line rendering of mark
 * lists, makers of single marks, and a fixture that sets the format up over memory streams. The
 * fixture can drain the reader as the sentence loop would, or echo every token back through the
 * writer. SetUp resets TextIo and the run's writer, and Open must come before ReadAll, EchoLoop or
 * Output. TearDown deletes the writer, finishes the format and closes the input window before
 * resetting TextIo again.
 */
#include "plain_fixture.h"

#include <cstdio>

namespace zr::plain_test {

std::unique_ptr<TGlobalMemoryStream> MemoryInput(const std::string& bytes) {
  auto s = std::make_unique<TGlobalMemoryStream>(platform::GMEM_MOVEABLE, static_cast<std::int32_t>(bytes.size()));
  s->Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  // The write leaves the position at the end, so the reader needs it rewound to the first byte.
  s->Seek(0);
  return s;
}

std::string Render(const TMark* marks) {
  std::string out;
  char buffer[64];
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    switch (m->Class()) {
      case kMarkClassParagraph: {
        const ParagraphLayout p = ParagraphLayoutOf(*m);
        std::snprintf(buffer, sizeof buffer, "{P b%u i%u r%u c%X}", p.BreakCount, p.Indent, p.RunLength, p.RunChar);
        break;
      }
      case kMarkClassLineIndent: std::snprintf(buffer, sizeof buffer, "{I%u}", MarkWord(*m)); break;
      case kMarkClassQuote: std::snprintf(buffer, sizeof buffer, "{Q%X}", MarkWord(*m)); break;
      case kMarkClassWordSpan: std::snprintf(buffer, sizeof buffer, "{S%d}", MarkSpanId(*m)); break;
      // Classes without a layout of their own print as their number, as the column gap does in
      // {8}.
      default: std::snprintf(buffer, sizeof buffer, "{%u}", m->Class());
    }
    out += buffer;
  }
  return out;
}

TMark* QuoteMarkOf(std::uint8_t c) {
  TMark* m = NewMark(kMarkClassQuote);
  SetMarkWord(*m, c);
  return m;
}

TMark* SpanMarkOf(std::int32_t id) {
  TMark* m = NewMark(kMarkClassWordSpan);
  SetMarkSpanId(*m, id);
  return m;
}

TMark* ParagraphMarkOf(const ParagraphLayout& layout) {
  TMark* m = NewMark(kMarkClassParagraph);
  SetParagraphLayout(*m, layout);
  return m;
}

void PlainTest::SetUp() {
  TextIo = TextIoState();
  CurrentRun.Writer = nullptr;
  CurrentRun.AlternativesFlag = 1;
}

void PlainTest::TearDown() {
  delete CurrentRun.Writer;
  CurrentRun.Writer = nullptr;
  FinishPlainText(true, nullptr);
  CloseInputWindow();
  TextIo = TextIoState();
}

void PlainTest::Restart() {
  // Tearing down first releases the previous case's writer and input window before Open builds new
  // ones.
  TearDown();
  SetUp();
}

void PlainTest::Open(const std::string& bytes, bool wordPositions, bool markedAlternatives) {
  input = MemoryInput(bytes);
  output = std::make_unique<TGrowingMemoryStream>(platform::GMEM_MOVEABLE, 16);
  ASSERT_EQ(SetupPlainText(1, input.get(), output.get(), false, wordPositions, markedAlternatives), kSetupOk);
  ASSERT_NE(CurrentRun.Writer, nullptr);
}

std::string PlainTest::ReadAll() {
  std::string out;
  // The guard caps the loop at a million characters, so a reader that never reports its end fails
  // the test instead of hanging.
  for (int guard = 0; guard < 1000000; ++guard) {
    const std::uint8_t c = TextIo.GetChar();
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      out += Render(marks);
      FreeMarks(marks);
    } else if (c == kEndOfText) {
      out += '#';
      // A 26 ends the loop only when AtEndOfInput agrees; otherwise more text follows, as after a
      // stretch copied with translation off.
      if (TextIo.AtEndOfInput()) return out;
    } else {
      out += static_cast<char>(c);
    }
  }
  ADD_FAILURE() << "the reader never reached the end";
  return out;
}

void PlainTest::EchoLoop() {
  TTextWriter& writer = *CurrentRun.Writer;
  std::string token;
  TMark* tokenMarks = nullptr;
  TMark* between = nullptr;  // marks that arrived between tokens
  auto writeBetween = [&] {
    if (between != nullptr) writer.WriteMarks(between);
    between = nullptr;
  };
  auto finishToken = [&] {
    if (token.empty()) return;
    // This closes the variant that OpenVariant began at the token's first character.
    TextIo.CloseVariant();
    writer.WriteText(Str255(token), tokenMarks, 4 | 32);
    token.clear();
    tokenMarks = nullptr;
  };
  for (int guard = 0; guard < 1000000; ++guard) {
    const std::uint8_t c = TextIo.GetChar();
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      // Marks join the token being built, or the list between tokens when no token is open.
      AppendMark(token.empty() ? between : tokenMarks, marks);
      continue;
    }
    if (c == kEndOfText || TextIo.WordBreakChars.test(c)) {
      finishToken();
      // Blanks and tabs are dropped; any other break character is written as a one-character token
      // after the pending marks.
      if (c != kEndOfText && c != ' ' && c != 9) {
        writeBetween();
        writer.WriteText(Str255(std::string(1, static_cast<char>(c))), nullptr, 4 | 32);
      }
      if (c == kEndOfText) {
        writeBetween();
        if (TextIo.AtEndOfInput()) break;
      }
      continue;
    }
    if (token.empty()) {
      writeBetween();
      // The token's mark list is handed over before its first character, so a span mark from the
      // format is written with the word.
      TextIo.OpenVariant(tokenMarks);
    }
    token += static_cast<char>(c);
  }
  finishToken();
  writeBetween();
  writer.Flush();
}

std::string PlainTest::Output() {
  // Flushing first makes buffered text count; HighWater is the number of bytes written.
  CurrentRun.Writer->Flush();
  return std::string(reinterpret_cast<const char*>(output->Data), static_cast<std::size_t>(output->HighWater));
}

std::vector<TSpanRow> RowsOf(const TSpanTable& table) {
  return std::vector<TSpanRow>(table.Rows, table.Rows + table.Count);
}

}  // namespace zr::plain_test
