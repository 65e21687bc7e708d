// Text read and written back untranslated, as the sentence loop does with
// words no dictionary knows: the layout survives, escapes come back as the
// units they stand for, and the output block carries the word positions.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/text/streams.h"
#include "platform/memory.h"
#include "support/scratch_folder.h"
#include "unicode_fixture.h"

namespace zr::unicode_test {
namespace {

using RoundTrip = UnicodeTest;

// Besides identical text, the cases show that a continuation line joins with a blank and a
// line-end hyphen joins its word. They also show that a second line with the same indentation
// joins the first, and that single typographic quotes come back straight.
TEST_F(RoundTrip, UntranslatedTextComesBackAsItWas) {
  struct Case {
    std::u16string input;
    std::u16string written;
  };
  const Case cases[] = {
      {u"a\u2013b caf\u00E9 \u4F20\u7EDF.", u"a\u2013b caf\u00E9 \u4F20\u7EDF."},
      {u"Hello, world. Next one!", u"Hello, world. Next one!"},
      {u"\uFEFFx", u"\uFEFFx"},
      {u"a\r\n\r\nb", u"a\r\n\r\nb"},
      {u"\r\n\r\nPara\r\nend\r\n", u"\r\n\r\nPara end\r\n"},
      {u"Title\r\n-----\r\nText", u"Title\r\n-----\r\nText"},
      {u"1. one\r\n2. two", u"1. one\r\n2. two"},
      {u"  one\r\n  two", u"  one two"},
      {u"well-\r\nknown", u"wellknown"},
      {u"\u201CHi\u201D and \u2018so\u2019", u"\u201CHi\u201D and 'so'"},
      {u"\u201EHallo\u201C, \u00ABoui\u00BB, \"plain\"", u"\u201EHallo\u201C, \u00ABoui\u00BB, \"plain\""},
      {u"x\u0003y\u007F"
       u"0041",
       u"x\u0003y\u007F"
       u"0041"},
  };
  // Each case resets the global format state before opening its own input.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(Bytes(c.input)));
    TearDown();
    SetUp();
    Open(c.input);
    EchoLoop();
    EXPECT_EQ(Output(), c.written);
  }
}

// The output's lines end as the input's first line does, unit for unit.
TEST_F(RoundTrip, LinesEndAsTheInputEndsThem) {
  struct Case {
    std::u16string input;
    std::u16string written;
  };
  const Case cases[] = {
      {u"a||b|", u"a||b|"},
      {u"||Para|end|", u"||Para end|"},
      {u"Title|-----|Text", u"Title|-----|Text"},
      {u"1. one|2. two", u"1. one|2. two"},
      {u"a||  b", u"a||  b"},
      {u"well-|known", u"wellknown"},
  };
  // Each '|' becomes lineEnd. The search resumes past the inserted units.
  auto with = [](std::u16string text, std::u16string_view lineEnd) {
    for (std::size_t at = text.find(u'|'); at != std::u16string::npos; at = text.find(u'|', at + lineEnd.size())) {
      text.replace(at, 1, lineEnd);
    }
    return text;
  };
  for (const Case& c : cases) {
    for (const char16_t* lineEnd : {u"\n", u"\r\n", u"\r"}) {
      SCOPED_TRACE(testing::PrintToString(Bytes(with(c.input, lineEnd))));
      TearDown();
      SetUp();
      Open(with(c.input, lineEnd));
      EchoLoop();
      EXPECT_EQ(Output(), with(c.written, lineEnd));
    }
  }
  // The first line end sets them all.
  for (const Case& c : {Case{u"a\n\nb\r\n\r\nc", u"a\n\nb\n\nc"}, Case{u"a\r\rb\n\nc", u"a\r\rb\r\rc"}}) {
    SCOPED_TRACE(testing::PrintToString(Bytes(c.input)));
    TearDown();
    SetUp();
    Open(c.input);
    EchoLoop();
    EXPECT_EQ(Output(), c.written);
  }
}

// Word positions count every unit of a line end, whichever kind it is.
TEST_F(RoundTrip, WordPositionsCountEveryLineEndUnit) {
  for (const char16_t* lineEnd : {u"\n", u"\r\n", u"\r"}) {
    const std::u16string e = lineEnd;
    SCOPED_TRACE(testing::PrintToString(Bytes(e)));
    TearDown();
    SetUp();
    Open(u"one" + e + e + u"two" + e + u"three", true);
    EchoLoop();
    EXPECT_EQ(Output(), u"one" + e + e + u"two three");
    const std::int32_t n = static_cast<std::int32_t>(e.size());
    // With CR LF (n = 2), "two" starts at 3 + 4 = 7 in both texts. "three" starts at 6 + 6 = 12 in
    // the source, but at 7 + 4 = 11 in the target, where one blank replaces a line end.
    EXPECT_EQ(RowsOf(TextIo.SourceSpans), (std::vector<TSpanRow>{{0, 3, 1}, {3 + 2 * n, 3, 2}, {6 + 3 * n, 5, 3}}));
    EXPECT_EQ(RowsOf(TextIo.TargetSpans), (std::vector<TSpanRow>{{0, 3, 1}, {3 + 2 * n, 3, 2}, {7 + 2 * n, 5, 3}}));
  }
}

TEST_F(RoundTrip, WordPositionsPairSourceAndTargetWords) {
  // The second word begins with a unit whose low byte is a blank: it is
  // still a word character.
  Open(u"caf\u00E9  \u4F20x.", true);
  EchoLoop();
  EXPECT_EQ(Output(), u"caf\u00E9 \u4F20x.");
  EXPECT_EQ(RowsOf(TextIo.SourceSpans), (std::vector<TSpanRow>{{0, 4, 1}, {6, 2, 2}}));
  EXPECT_EQ(RowsOf(TextIo.TargetSpans), (std::vector<TSpanRow>{{0, 4, 1}, {5, 2, 2}}));
}

TEST_F(RoundTrip, TheOutputBlockCarriesTextTerminatorAndBothTables) {
  const std::string text = Bytes(u"Two words");
  platform::HGLOBAL source = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size());
  std::memcpy(platform::GlobalLock(source), text.data(), text.size());
  platform::GlobalUnlock(source);
  platform::HGLOBAL result = nullptr;
  {
    THandleStream in(source);
    // This stream writes into a new block whose handle lands in result.
    THandleStream out(&result, static_cast<std::int32_t>(text.size()));
    ASSERT_EQ(SetupUnicodeText(&in, &out, false, true, false), kSetupOk);
    EchoLoop();
    TextIo.FinishOutput(false, &out);
    out.Flush();  // the commit
    ASSERT_EQ(out.Status, StreamOk);
    EXPECT_EQ(TextIo.IOErrorFlag, 0);
    EXPECT_EQ(TextIo.SourceSpans.Rows, nullptr);  // the finish clears the tables
  }
  ASSERT_NE(result, nullptr);
  auto row = [](std::int32_t position, std::int32_t length, std::int32_t id) {
    std::string bytes;
    for (std::int32_t v : {position, length, id}) bytes.append(reinterpret_cast<const char*>(&v), 4);
    return bytes;
  };
  // Expected layout: the text, two zero bytes, a two-byte count of 2 with the source rows as three
  // 4-byte integers each, the same for the target rows, then two zero bytes. "Two" is at 0 with
  // length 3, and "words" is at 4 with length 5.
  const std::string expected = text + std::string("\0\0", 2) + std::string("\2\0", 2) + row(0, 3, 1) + row(4, 5, 2) +
                               std::string("\2\0", 2) + row(0, 3, 1) + row(4, 5, 2) + std::string("\0\0", 2);
  // The block may be larger than its content, so only the expected prefix is compared.
  ASSERT_GE(platform::GlobalSize(result), expected.size());
  const std::string block(static_cast<const char*>(platform::GlobalLock(result)), expected.size());
  platform::GlobalUnlock(result);
  EXPECT_EQ(block, expected);
  // The block is the caller's, freed with the platform's free call.
  EXPECT_EQ(platform::GlobalFree(result), nullptr);
  // Each free is expected to return null once the block is released.
  EXPECT_EQ(platform::GlobalFree(source), nullptr);
}

TEST_F(RoundTrip, WithoutWordPositionsTheTextEndsTheBlock) {
  Open(u"Two words");
  EchoLoop();
  TextIo.FinishOutput(false, output.get());
  // The output holds exactly the text units, with no terminator and no tables.
  EXPECT_EQ(Units(std::string_view(reinterpret_cast<const char*>(output->Data), output->HighWater)), u"Two words");
}

TEST_F(RoundTrip, AFileKeepsItsByteOrderMark) {
  zr_test::ScratchFolder dir("unicode-bom");
  struct Case {
    std::string input;
    std::string written;
  };
  // In file mode a leading FF FE is copied through, none is added when absent, and a single byte
  // gives empty output.
  const Case cases[] = {
      {"\xFF\xFE" + Bytes(u"hi"), "\xFF\xFE" + Bytes(u"hi")},
      {Bytes(u"hi"), Bytes(u"hi")},
      {"\xFF", ""},  // one byte is no unit
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const std::string inPath = dir.Write("in.txt", c.input);
    const std::string outPath = dir.Native("out.txt");
    {
      TFileStream in(inPath, kModeReadShareRead);
      TFileStream out(outPath, kModeCreateExclusive);
      ASSERT_EQ(SetupUnicodeText(&in, &out, true, false, false), kSetupOk);
      EchoLoop();
      TextIo.FinishOutput(false, &out);
      // The writer and the input pointer are cleared before the brace destroys both file streams,
      // so that later cleanup does not use them.
      delete CurrentRun.Writer;
      CurrentRun.Writer = nullptr;
      TextIo.InputStream = nullptr;
    }
    std::ifstream file(outPath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.written);
  }
}

TEST_F(RoundTrip, AFileWhoseStartCannotBeReadFailsTheSetup) {
  zr_test::ScratchFolder dir("unicode-unreadable");
  const std::string path = dir.Write("in.txt", Bytes(u"text"));
  TFileStream writeOnly(path, kFileOpenWrite | kFileShareRead);  // opened, but not for reading
  TGrowingMemoryStream out(platform::GMEM_MOVEABLE, 16);
  // A failed setup leaves no writer and no window buffer behind.
  EXPECT_EQ(SetupUnicodeText(&writeOnly, &out, true, false, false), kSetupInputUnreadable);
  EXPECT_EQ(CurrentRun.Writer, nullptr);
  EXPECT_EQ(TextIo.WindowBuffer, nullptr);
  // writeOnly is local to this test, so the global pointer to it is cleared before it is
  // destroyed.
  TextIo.InputStream = nullptr;
}

}  // namespace
}  // namespace zr::unicode_test
