// The blocks engine-host hands to the core on both routes: where a text is
// cut, and the reading and writing of block files.
#include "host/text_blocks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/scratch_folder.h"

namespace host {
namespace {

struct CutCase {
  const char* name;
  std::u16string text;
  std::size_t limit;
  std::u16string firstBlock;
};

TEST(TextBlocks, CutsWhereTheWholeTextWouldReadTheSame) {
  const CutCase cases[] = {
      // Before a capital at the margin after a paragraph that ended a
      // sentence, even when a blank line comes later.
      {"sentence end", u"One dog walks.\r\n\r\nThe cat.\r\n\r\nthe end of it", 40, u"One dog walks.\r\n\r\n"},
      {"several blank lines", u"One dog walks!\r\n\r\n\r\nThe cat. And more words", 30, u"One dog walks!\r\n\r\n\r\n"},
      // Otherwise the last blank line, line end or blank before the limit.
      {"blank line", u"One dog walks:\r\n\r\nthe cat sits.\r\nA b", 30, u"One dog walks:\r\n\r\n"},
      {"indented paragraph", u"One dog walks.\r\n\r\n  The cat sits.\r\nMore words here", 40,
       u"One dog walks.\r\n\r\n  The cat sits.\r\n"},
      {"line end", u"One dog walks.\r\nThe cat sits here", 24, u"One dog walks.\r\n"},
      {"blank", u"One dog walks and the cat sits", 16, u"One dog walks "},
      // On one line: between two sentences rather than inside one.
      {"blank between sentences", u"One dog walks. The cat sits here", 28, u"One dog walks. "},
      // No place at all: at the limit, never inside a CR LF or a pair.
      {"hard cut", u"abcdefghij", 4, u"abcd"},
      {"cr lf", u"abc\r\ndefghij", 4, u"abc"},
      {"surrogate pair", u"abc\U0001F600defghij", 4, u"abc"},
  };
  for (const CutCase& c : cases) {
    const std::size_t length = BlockLength(c.text, false, c.limit);
    EXPECT_EQ(c.text.substr(0, length), c.firstBlock) << c.name;
  }
  EXPECT_EQ(BlockLength(u"One.\r\n\r\nTwo.", true, 100), 12u);
  EXPECT_EQ(BlockLength(u"", true), 0u);
}

// A no-break space and an ellipsis travel as characters the engines leave
// alone (and the core keeps), and come back as they were.
TEST(TextBlocks, NoBreakSpacesAndEllipsesTravelAndComeBack) {
  const std::u16string text = u"a\u00A0b\u2026c\u2019 d";
  const std::u16string sent = NormalizeText(text);
  EXPECT_EQ(sent.find_first_of(u"\u00A0\u2026"), std::u16string::npos);
  EXPECT_EQ(sent.size(), text.size());
  EXPECT_EQ(RestoreText(sent), text);
}

std::string Utf16File(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t u : text) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

// A long text comes out of the reader whole, in blocks no longer than the
// limit, and the writer puts the blocks back together as UTF-8 with LF line
// ends, also where a CR LF or a surrogate pair meets a block's edge.
TEST(TextBlocks, ReaderAndWriterKeepEveryUnit) {
  zr_test::ScratchFolder dir("text-blocks");
  std::u16string text;
  for (int i = 0; text.size() < 5 * kBlockUnits; ++i) {
    text += u"Paragraph " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u" \U0001F600 caf\u00E9.\r\n";
    if (i % 7 == 0) text += u"\r\n";
    if (i % 500 == 0) text += std::u16string(3 * kBlockUnits / 2, u'x');
  }
  const std::string input = dir.Write("in16", Utf16File(text + std::u16string(1, u'\0') + u"after the end"));
  BlockReader reader;
  std::string error;
  ASSERT_TRUE(reader.Open(input, error)) << error;
  Utf8BlockWriter writer;
  ASSERT_TRUE(writer.Open(dir.Native("out8"), error)) << error;
  std::u16string joined;
  std::u16string block;
  int blocks = 0;
  while (reader.Next(block, error)) {
    ASSERT_LE(block.size(), kBlockUnits);
    joined += block;
    ++blocks;
    // Blocks cut after a CR and inside a pair, to try the writer's edges.
    const std::size_t half = block.size() / 2;
    ASSERT_TRUE(writer.Write(std::u16string_view(block).substr(0, half), error));
    ASSERT_TRUE(writer.Write(std::u16string_view(block).substr(half), error));
    ASSERT_TRUE(writer.Write(u"\r", error));
    ASSERT_TRUE(writer.Write(u"\n", error));
  }
  EXPECT_TRUE(error.empty()) << error;
  ASSERT_TRUE(writer.Close(error)) << error;
  EXPECT_GT(blocks, 5);
  EXPECT_TRUE(joined == text);  // up to the first NUL, as the core reads it
  EXPECT_EQ(reader.Consumed(), static_cast<std::int64_t>(text.size()));
  std::ifstream out(dir.Native("out8"), std::ios::binary);
  std::stringstream bytes;
  bytes << out.rdbuf();
  const std::string written = bytes.str();
  EXPECT_EQ(written.find('\r'), std::string::npos);
  EXPECT_NE(written.find("\xF0\x9F\x98\x80 caf\xC3\xA9.\n"), std::string::npos);
}

}  // namespace
}  // namespace host
