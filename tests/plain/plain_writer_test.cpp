// What the plain-text writer makes of the parts the sentence writer hands
// it: blanks, layout, word wrapping, quotation bytes, alternatives and word
// positions, and the text copied through untranslated.
#include <string>
#include <vector>

#include "plain_fixture.h"

namespace zr::plain_test {
namespace {

using Writing = PlainTest;

// Flags default to 4, the value every plain word here is written with. In the bracket cases a part
// with 16 added is followed by "[", one with 2 added is preceded by "|", and one with 8 added is
// followed by "]". Marks are kept as makers so that each write gets new marks, chained by
// AppendMark onto an empty list.
struct Part {
  std::string text;
  std::uint16_t flags = 4;
  std::vector<TMark* (*)()> marks = {};
};

TMark* Span1() { return SpanMarkOf(1); }
TMark* Span2() { return SpanMarkOf(2); }
TMark* LowQuote() { return QuoteMarkOf(0x84); }
TMark* HighQuote() { return QuoteMarkOf(0x93); }
TMark* Indent4() {
  TMark* m = NewMark(kMarkClassLineIndent);
  SetMarkWord(*m, 4);
  return m;
}

void WriteParts(TTextWriter& writer, const std::vector<Part>& parts) {
  for (const Part& p : parts) {
    TMark* marks = nullptr;
    for (auto make : p.marks) AppendMark(marks, make());
    writer.WriteText(Str255(p.text), marks, p.flags);
  }
}

// Thirteen words of four letters fill 64 columns; the line is 70 wide.
std::vector<Part> Words(std::size_t count) { return std::vector<Part>(count, Part{"abcd"}); }
// With " ab" appended, as the wrap cases write next, this line reaches the 67 columns those cases
// start from.
const std::string kWords13 = [] {
  std::string line = "abcd";
  for (int i = 1; i < 13; ++i) line += " abcd";
  return line;
}();

TEST_F(Writing, WordsWrapAtSeventyColumns) {
  struct Case {
    const char* name;
    std::vector<Part> after;  // written after a line of 67 columns
    std::string written;      // what follows that line
  };
  // From column 67, " xy" ends at exactly 70 and stays, while " xyz" would end at 71 and so moves
  // to a new line without its blank. "...!" ends at 71 yet stays on the line, and "-known" puts
  // its hyphen at column 68 before breaking.
  const Case cases[] = {
      {"a word that ends at column 70 stays", {{"xy"}}, " xy"},
      {"a word that would end beyond it starts a new line", {{"xyz"}}, "\r\nxyz"},
      {"punctuation never breaks a line", {{"..."}, {"!"}}, "...!"},
      // The hyphen of a joined word stays at the end of the line it joins.
      {"a joined word leaves its hyphen behind", {{"-known"}}, "-\r\nknown"},
      {"as does a lone dash", {{"xy"}, {"-"}, {"more"}}, " xy -\r\nmore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open("");
    WriteParts(Writer(), Words(13));
    WriteParts(Writer(), {{"ab"}});
    WriteParts(Writer(), c.after);
    EXPECT_EQ(Output(), kWords13 + " ab" + c.written);
  }
}

TEST_F(Writing, AWrappedLineTakesTheContinuationIndentation) {
  Open("");
  Writer().WriteMarks(ParagraphMarkOf({0, 2, 0, 0}));
  Writer().WriteMarks(Indent4());
  // The paragraph mark indents the first line by two blanks, so 13 words end at column 66. The
  // 14th word would end at 71, so it starts a new line with Indent4's four blanks.
  WriteParts(Writer(), Words(15));
  EXPECT_EQ(Output(), "  " + kWords13 + "\r\n    abcd abcd");
}

TEST_F(Writing, AWordLongerThanALineGetsNoEmptyLineBeforeIt) {
  Open("");
  // The word is 99 bytes, longer than a 70-column line. It is written whole, with no empty line
  // before it, both at the start of the text and after a paragraph mark.
  const std::string url = "http://example.org/" + std::string(80, 'x');
  WriteParts(Writer(), {{url}, {"next"}});
  Writer().WriteMarks(ParagraphMarkOf({0, 0, 0, 0}));
  WriteParts(Writer(), {{url}});
  EXPECT_EQ(Output(), url + "\r\nnext\r\n" + url);
}

TEST_F(Writing, ParagraphMarksGiveLineBreaksIndentationAndRules) {
  Open("");
  // At the start of the text the paragraph has no line before it to end.
  Writer().WriteMarks(ParagraphMarkOf({0, 2, 0, 0}));
  WriteParts(Writer(), {{"One"}});
  // As the output shows, this mark ends the line and, with 1 in its first field, adds an empty
  // line before a three-blank indent. The next mark ends the line, indents by two, and writes its
  // fourth field's byte as many times as its third field says, then a blank.
  Writer().WriteMarks(ParagraphMarkOf({1, 3, 0, 0}));
  WriteParts(Writer(), {{"Two"}, {"words"}});
  Writer().WriteMarks(ParagraphMarkOf({0, 2, 5, 0xCD}));
  WriteParts(Writer(), {{"x"}});
  EXPECT_EQ(Output(), "  One\r\n\r\n   Two words\r\n  \xCD\xCD\xCD\xCD\xCD x");
}

TEST_F(Writing, QuotationBytesComeBackAsTheReaderFoundThem) {
  struct Case {
    const char* name;
    std::vector<Part> parts;
    std::string written;
  };
  // Quote marks replace a word's apostrophes with the bytes they carry, while unmarked apostrophes
  // stay. In the alternatives, 'b' and 'c' take the bytes of the first part's marks.
  const Case cases[] = {
      {"low and high quotes", {{"'word'", 4, {Span1, LowQuote, HighQuote}}}, "\x84word\x93"},
      {"apostrophes stay", {{"'tis"}, {"dogs'"}}, "'tis dogs'"},
      {"alternatives get the word's quotes",
       {{"'a'", 4 | 16, {LowQuote, HighQuote}}, {"'b'", 2 | 4}, {"'c'", 4 | 8}},
       "\x84"
       "a\x93[\x84"
       "b\x93|\x84"
       "c\x93]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open("");
    WriteParts(Writer(), c.parts);
    EXPECT_EQ(Output(), c.written);
  }
}

TEST_F(Writing, AlternativesAreBracketedOrMarkedWithBytes) {
  struct Case {
    const char* name;
    bool marked;
    std::vector<Part> parts;
    std::string written;
  };
  const Case cases[] = {
      {"brackets",
       false,
       {{"huis", 4 | 16, {Span1}}, {"woning", 2 | 4}, {"pand", 4 | 8}, {"staat", 4, {Span2}}},
       "huis[woning|pand] staat"},
      // The byte 3, one byte with the length of "kijkt op", the
      // alternatives, the byte 4.
      {"marked",
       true,
       {{"kijkt", 4 | 16, {Span1}}, {"op", 0}, {"bekijkt", 2 | 4}, {"ziet", 4}, {"na", 8}},
       "kijkt op\x03\x08"
       "bekijkt|ziet na\x04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open("", true, c.marked);
    WriteParts(Writer(), c.parts);
    EXPECT_EQ(Output(), c.written);
  }
}

// Alternatives get no rows. Counting bytes puts "de" at 19: "huis" covers 0-3, "[woning|pand]"
// 4-16, "," 17 and the blank 18. "kat", having no span mark, keeps id 2.
TEST_F(Writing, TargetRowsCountBytes) {
  Open("", true);
  WriteParts(Writer(),
             {{"huis", 4 | 16, {Span1}}, {"woning", 2 | 4}, {"pand", 4 | 8}, {","}, {"de", 4, {Span2}}, {"kat", 0}});
  EXPECT_EQ(Output(), "huis[woning|pand], de kat");
  EXPECT_EQ(RowsOf(TextIo.TargetSpans), (std::vector<TSpanRow>{{0, 4, 1}, {19, 2, 2}, {22, 3, 2}}));
}

TEST_F(Writing, CopiedTextStartsLikeAWordAndMovesTheColumn) {
  struct Case {
    const char* name;
    const char* before;
    bool blankBefore;
    const char* copied;
    const char* after;
    std::string written;
  };
  const Case cases[] = {
      {"a blank before the marker is kept", "Hallo", true, "raw", "wereld", "Hallo raw wereld"},
      {"none is added", "Hallo", false, "raw", ".", "Halloraw."},
      {"no blank is doubled after it", "a", true, "raw ", "b", "a raw b"},
      {"after a copied line break the next word is indented", "a", false, "x\r\n", "b", "ax\r\n  b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open("");
    Writer().WriteMarks(ParagraphMarkOf({0, 2, 0, 0}));
    WriteParts(Writer(), {{c.before}});
    // The flag decides whether a blank separates the previous word from the copied text. A copied
    // trailing blank stops a second blank before the next word, and after a copied line break the
    // paragraph's two-blank indent starts the next word.
    Writer().StartCopiedText(c.blankBefore);
    const std::string copied = c.copied;
    Writer().WriteCopiedText(reinterpret_cast<const std::uint8_t*>(copied.data()), copied.size());
    WriteParts(Writer(), {{c.after}});
    EXPECT_EQ(Output(), "  " + c.written);
  }

  // The column after copied text decides where the line breaks.
  Restart();
  Open("");
  const std::string copied = "x\r\n" + std::string(66, 'y');
  Writer().WriteCopiedText(reinterpret_cast<const std::uint8_t*>(copied.data()), copied.size());
  // Column counts from the last copied line break, so the 66 "y" bytes give 66. " abc" then ends
  // at 70 and stays, while " de" would end at 73 and wraps.
  EXPECT_EQ(Writer().Column, 66);
  WriteParts(Writer(), {{"abc"}, {"de"}});
  EXPECT_EQ(Output(), copied + " abc\r\nde");
}

}  // namespace
}  // namespace zr::plain_test
