/*
 * Holds helpers that turn text into UTF-16LE bytes and back, build memory input streams, and
 * create and render mark lists. It also implements the UnicodeTest fixture, which works on the
 * global TextIo and CurrentRun state. SetUp resets that state, Open or OpenBytes installs the
 * format through SetupUnicodeText, and ReadAll or EchoLoop then drains the reader through TextIo's
 * hooks. TearDown deletes the writer, finishes the text and closes the input window. Tests run
 * TearDown and then SetUp between cases to start each case fresh.
 */
#include "unicode_fixture.h"

#include <cstdio>

namespace zr::unicode_test {

// Writes each unit low byte first, so U+2013 becomes the bytes 0x13 0x20.
std::string Bytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t u : text) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

std::u16string Units(std::string_view bytes) {
  std::u16string units;
  // Stopping at i + 1 drops a lone trailing byte, so "a\0b" yields only 'a'.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units +=
        static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
  }
  return units;
}

std::unique_ptr<TGlobalMemoryStream> MemoryInput(const std::string& bytes) {
  auto s = std::make_unique<TGlobalMemoryStream>(platform::GMEM_MOVEABLE, static_cast<std::int32_t>(bytes.size()));
  s->Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  // Write leaves the position at the end, so the stream is rewound for reading.
  s->Seek(0);
  return s;
}

std::string Render(const TMark* marks) {
  std::string out;
  char buffer[64];
  // Each mark is formatted into a 64-byte buffer, and snprintf truncates anything longer.
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    switch (m->Class()) {
      case kMarkClassParagraph: {
        const ParagraphLayout p = ParagraphLayoutOf(*m);
        std::snprintf(buffer, sizeof buffer, "{P b%u i%u r%u c%X}", p.BreakCount, p.Indent, p.RunLength, p.RunChar);
        break;
      }
      case kMarkClassLineIndent: std::snprintf(buffer, sizeof buffer, "{I%u}", MarkWord(*m)); break;
      case kMarkClassQuote:
        // A quote word below 0x100 prints as its character, as in {Q"}, while a wider unit prints
        // as four hex digits, as in {Q201C}.
        if (MarkWord(*m) < 0x100) {
          std::snprintf(buffer, sizeof buffer, "{Q%c}", static_cast<char>(MarkWord(*m)));
        } else {
          std::snprintf(buffer, sizeof buffer, "{Q%04X}", MarkWord(*m));
        }
        break;
      case kMarkClassWordSpan: std::snprintf(buffer, sizeof buffer, "{S%d}", MarkSpanId(*m)); break;
      default: std::snprintf(buffer, sizeof buffer, "{%u}", m->Class());
    }
    out += buffer;
  }
  return out;
}

// Going through uint8_t keeps a char of 0x80 or more from sign-extending into a large unit.
TMark* QuoteMarkOf(char c) { return QuoteMarkOfUnit(static_cast<std::uint8_t>(c)); }

TMark* QuoteMarkOfUnit(std::uint16_t unit) {
  TMark* m = NewMark(kMarkClassQuote);
  SetMarkWord(*m, unit);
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

void UnicodeTest::SetUp() {
  TextIo = TextIoState();
  CurrentRun.Writer = nullptr;
  CurrentRun.AlternativesFlag = 1;
}

// Nulling the writer after the delete lets TearDown run twice, once per case and once from gtest,
// without freeing it twice.
void UnicodeTest::TearDown() {
  delete CurrentRun.Writer;
  CurrentRun.Writer = nullptr;
  FinishUnicodeText(true, nullptr);
  CloseInputWindow();
  TextIo = TextIoState();
}

void UnicodeTest::Open(std::u16string_view text, bool wordPositions, bool markedAlternatives) {
  OpenBytes(Bytes(text), wordPositions, markedAlternatives);
}

void UnicodeTest::OpenBytes(const std::string& bytes, bool wordPositions, bool markedAlternatives) {
  input = MemoryInput(bytes);
  output = std::make_unique<TGrowingMemoryStream>(platform::GMEM_MOVEABLE, 16);
  // These ASSERTs return from OpenBytes only; the calling test carries on after a failure.
  ASSERT_EQ(SetupUnicodeText(input.get(), output.get(), false, wordPositions, markedAlternatives), kSetupOk);
  ASSERT_NE(CurrentRun.Writer, nullptr);
}

std::string UnicodeTest::ReadAll() {
  std::string out;
  // Only a 26 that arrives while AtEndOfInput is true ends the loop. Other 26s, such as those at
  // line ends, only add '#'. The guard stops a reader that never ends.
  for (int guard = 0; guard < 1000000; ++guard) {
    const std::uint8_t c = TextIo.GetChar();
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      out += Render(marks);
      FreeMarks(marks);
    } else if (c == kEndOfText) {
      out += '#';
      if (TextIo.AtEndOfInput()) return out;
    } else {
      out += c == kEscapeLead ? '^' : static_cast<char>(c);
    }
  }
  ADD_FAILURE() << "the reader never reached the end";
  return out;
}

void UnicodeTest::EchoLoop() {
  TTextWriter& writer = *CurrentRun.Writer;
  std::string token;
  TMark* tokenMarks = nullptr;
  // Marks that arrive outside a token are written on their own. Marks that arrive inside a token
  // travel with that token's WriteText.
  TMark* between = nullptr;  // marks that arrived between tokens
  auto writeBetween = [&] {
    if (between != nullptr) writer.WriteMarks(between);
    between = nullptr;
  };
  auto finishToken = [&] {
    if (token.empty()) return;
    // Closes the variant that OpenVariant opened when this token started, before the token is
    // written.
    TextIo.CloseVariant();
    writer.WriteText(Str255(token), tokenMarks, 4 | 32);
    token.clear();
    tokenMarks = nullptr;
  };
  for (int guard = 0; guard < 1000000; ++guard) {
    const std::uint8_t c = TextIo.GetChar();
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      AppendMark(token.empty() ? between : tokenMarks, marks);
      continue;
    }
    // A 26 or a word-break character ends the token. Blanks and tabs (9) are dropped, while other
    // break characters such as ',' are written as one-character texts; the writer puts the spacing
    // back.
    if (c == kEndOfText || TextIo.WordBreakChars.test(c)) {
      finishToken();
      if (c != kEndOfText && c != ' ' && c != 9) {
        writeBetween();
        writer.WriteText(Str255(std::string(1, static_cast<char>(c))), nullptr, 4 | 32);
      }
      if (c == kEndOfText && TextIo.AtEndOfInput()) break;
      continue;
    }
    if (token.empty()) {
      writeBetween();
      TextIo.OpenVariant(tokenMarks);
    }
    token += static_cast<char>(c);
  }
  // The last token and any trailing marks are written before the flush, or they would never reach
  // the output.
  finishToken();
  writeBetween();
  writer.Flush();
}

std::u16string UnicodeTest::Output() {
  // Flushing first pushes buffered units to the stream, so that HighWater bytes cover everything
  // written.
  CurrentRun.Writer->Flush();
  return Units(
      std::string_view(reinterpret_cast<const char*>(output->Data), static_cast<std::size_t>(output->HighWater)));
}

// Copies Count rows starting at Rows.
std::vector<TSpanRow> RowsOf(const TSpanTable& table) {
  return std::vector<TSpanRow>(table.Rows, table.Rows + table.Count);
}

}  // namespace zr::unicode_test
