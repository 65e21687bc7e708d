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
      {u"\u201CHi\u201D and \u2018so\u2019", u"\"Hi\" and 'so'"},
      {u"x\u0003y\u007F"
       u"0041",
       u"x\u0003y\u007F"
       u"0041"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(Bytes(c.input)));
    TearDown();
    SetUp();
    Open(c.input);
    EchoLoop();
    EXPECT_EQ(Output(), c.written);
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
  const std::string expected = text + std::string("\0\0", 2) + std::string("\2\0", 2) + row(0, 3, 1) + row(4, 5, 2) +
                               std::string("\2\0", 2) + row(0, 3, 1) + row(4, 5, 2) + std::string("\0\0", 2);
  ASSERT_GE(platform::GlobalSize(result), expected.size());
  const std::string block(static_cast<const char*>(platform::GlobalLock(result)), expected.size());
  platform::GlobalUnlock(result);
  EXPECT_EQ(block, expected);
  // The block is the caller's, freed with the platform's free call.
  EXPECT_EQ(platform::GlobalFree(result), nullptr);
  EXPECT_EQ(platform::GlobalFree(source), nullptr);
}

TEST_F(RoundTrip, WithoutWordPositionsTheTextEndsTheBlock) {
  Open(u"Two words");
  EchoLoop();
  TextIo.FinishOutput(false, output.get());
  EXPECT_EQ(Units(std::string_view(reinterpret_cast<const char*>(output->Data), output->HighWater)), u"Two words");
}

TEST_F(RoundTrip, AFileKeepsItsByteOrderMark) {
  zr_test::ScratchFolder dir("unicode-bom");
  struct Case {
    std::string input;
    std::string written;
  };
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
  EXPECT_EQ(SetupUnicodeText(&writeOnly, &out, true, false, false), kSetupInputUnreadable);
  EXPECT_EQ(CurrentRun.Writer, nullptr);
  EXPECT_EQ(TextIo.WindowBuffer, nullptr);
  TextIo.InputStream = nullptr;
}

}  // namespace
}  // namespace zr::unicode_test
