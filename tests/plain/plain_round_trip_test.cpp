// Text read and written back untranslated, as the sentence loop does with
// words no dictionary knows: the layout survives, the markers disappear,
// and the output block carries the word positions.
#include <cstring>
#include <string>
#include <vector>

#include "core/text/streams.h"
#include "platform/memory.h"
#include "plain_fixture.h"

namespace zr::plain_test {
namespace {

using RoundTrip = PlainTest;

TEST_F(RoundTrip, UntranslatedTextComesBackAsItWas) {
  struct Case {
    std::string input;
    std::string written;
  };
  // Every case starts from Restart and runs the whole input through the echo loop. The
  // expectations show several things: CRLF pairs, a dashed underline, numbered lines, quotation
  // bytes and a plain brace pair are kept. "Para\r\nend" after an empty line is joined by one
  // blank, and "well-\r\nknown" is joined without its hyphen. {TROFF} and {TRON} are dropped with
  // the spacing between them untouched. Under {ContOn}, each " ... " run becomes a full stop and a
  // blank.
  const Case cases[] = {
      {"Hello, world. Next one!", "Hello, world. Next one!"},
      {"caf\xE9 \x80 5%", "caf\xE9 \x80 5%"},
      {"a\r\n\r\nb", "a\r\n\r\nb"},
      {"\r\n\r\nPara\r\nend\r\n", "\r\n\r\nPara end\r\n"},
      {"Title\r\n-----\r\nText", "Title\r\n-----\r\nText"},
      {"1. one\r\n2. two", "1. one\r\n2. two"},
      {"well-\r\nknown", "wellknown"},
      {"\x84Hi\x93 and \x91so\x92 \xABja\xBB", "\x84Hi\x93 and \x91so\x92 \xABja\xBB"},
      {"a {brace} stays", "a {brace} stays"},
      {"Keep {TROFF}this   as\r\nit is{TRON} and go on.", "Keep this   as\r\nit is and go on."},
      {"{ContOn}\r\nOne ... 1\r\nTwo ... 2\r\n", "One. 1\r\nTwo. 2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    Restart();
    Open(c.input);
    EchoLoop();
    EXPECT_EQ(Output(), c.written);
  }
}

// Rows read {position, length, id}, and matching ids pair a source word with the target word
// written for it. In "two words" the double blank puts "words" at source byte 5 but target byte 4.
TEST_F(RoundTrip, WordPositionsPairSourceAndTargetWords) {
  struct Case {
    const char* name;
    std::string input;
    std::string written;
    std::vector<TSpanRow> source;
    std::vector<TSpanRow> target;
  };
  // Marker bytes count in source positions but not in target ones, so cd sits at source byte 9 and
  // target byte 3. The x between {TROFF} and {TRON} gets no row, so ef takes id 3 at source byte
  // 27 and target byte 8.
  const Case cases[] = {
      {"two words", "Two  words.", "Two words.", {{0, 3, 1}, {5, 5, 2}}, {{0, 3, 1}, {4, 5, 2}}},
      // A marker is no part of the word after it.
      {"after markers",
       "ab {TRON}cd {TROFF}x{TRON} ef",
       "ab cd x ef",
       {{0, 2, 1}, {9, 2, 2}, {27, 2, 3}},
       {{0, 2, 1}, {3, 2, 2}, {8, 2, 3}}},
      // The input ends inside the word: its length runs to the end.
      {"to the end of the input", "a bcd", "a bcd", {{0, 1, 1}, {2, 3, 2}}, {{0, 1, 1}, {2, 3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The true argument asks for the word positions that the two table checks below read.
    Open(c.input, true);
    EchoLoop();
    EXPECT_EQ(Output(), c.written);
    EXPECT_EQ(RowsOf(TextIo.SourceSpans), c.source);
    EXPECT_EQ(RowsOf(TextIo.TargetSpans), c.target);
  }
}

// Packs the three values at four bytes each in host byte order, twelve bytes a row, which is the
// layout the expected block assumes for a table row.
std::string Row(std::int32_t position, std::int32_t length, std::int32_t id) {
  std::string bytes;
  for (std::int32_t v : {position, length, id}) bytes.append(reinterpret_cast<const char*>(&v), 4);
  return bytes;
}

TEST_F(RoundTrip, TheOutputBlockCarriesTextTerminatorAndBothTables) {
  const std::string text = "Two words";
  platform::HGLOBAL source = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size());
  std::memcpy(platform::GlobalLock(source), text.data(), text.size());
  platform::GlobalUnlock(source);
  platform::HGLOBAL result = nullptr;
  {
    THandleStream in(source);
    THandleStream out(&result, static_cast<std::int32_t>(text.size()));
    ASSERT_EQ(SetupPlainText(1, &in, &out, false, true, false), kSetupOk);
    EchoLoop();
    TextIo.FinishOutput(false, &out);
    out.Flush();  // the commit
    ASSERT_EQ(out.Status, StreamOk);
    EXPECT_EQ(TextIo.IOErrorFlag, 0);
    EXPECT_EQ(TextIo.SourceSpans.Rows, nullptr);  // the finish clears the tables
  }
  ASSERT_NE(result, nullptr);
  // The text, one zero byte, the two tables, the commit's two zero bytes.
  const std::string expected = text + std::string("\0", 1) + std::string("\2\0", 2) + Row(0, 3, 1) + Row(4, 5, 2) +
                               std::string("\2\0", 2) + Row(0, 3, 1) + Row(4, 5, 2) + std::string("\0\0", 2);
  // The block may be larger than what was written, so only its first expected.size() bytes are
  // compared.
  ASSERT_GE(platform::GlobalSize(result), expected.size());
  const std::string block(static_cast<const char*>(platform::GlobalLock(result)), expected.size());
  platform::GlobalUnlock(result);
  EXPECT_EQ(block, expected);
  EXPECT_EQ(platform::GlobalFree(result), nullptr);
  EXPECT_EQ(platform::GlobalFree(source), nullptr);
}

// Opened without word positions, FinishOutput adds neither the zero byte nor the tables.
TEST_F(RoundTrip, WithoutWordPositionsTheTextEndsTheBlock) {
  Open("Two words");
  EchoLoop();
  TextIo.FinishOutput(false, output.get());
  EXPECT_EQ(Output(), "Two words");
}

}  // namespace
}  // namespace zr::plain_test
