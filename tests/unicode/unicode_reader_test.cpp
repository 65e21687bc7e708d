// What the sentence loop receives from UTF-16 input: narrowed characters,
// escapes, joined hyphens and the layout marks of line starts.
#include <string>

#include "core/text/streams.h"
#include "unicode_fixture.h"

namespace zr::unicode_test {
namespace {

using Reader = UnicodeTest;

struct ReadCase {
  const char* name;
  std::u16string input;
  std::string delivered;
};

// The first analysis at the start of the input hands out a blank (or 26)
// before the first character, as every later line start does.
TEST_F(Reader, DeliversWhatTheLoopNeeds) {
  const ReadCase cases[] = {
      {"escape for a unit without a byte", u"a\u2013b", " a^2013b#"},
      {"typographic quotes keep their units", u"\u201CHi\u201D, \u2018x\u2019", " '{Q201C}Hi'{Q201D}, 'x'#"},
      {"straight and low quotes", u"\"a\" \u201Eb\u201C", " '{Q\"}a'{Q\"} '{Q201E}b'{Q201C}#"},
      {"byte-order mark in memory is text", u"\uFEFFx", " ^FEFFx#"},
      {"the core's signal bytes travel escaped",
       u"x\u0003\u007F"
       u"ABCD",
       " x^0003^007FABCD#"},
      {"hyphen at a line end joins the word", u"well-\r\nknown", " wellknown#"},
      {"hyphen and blanks before the line end", u"well- \t\r\nknown", " wellknown#"},
      {"hyphen at a paragraph end is dropped", u"end-\r\n\r\nNext", " end#{P b1 i0 r0 c0}Next#"},
      {"a dash between blanks stays", u"well -\r\nknown", " well - known#"},
      {"a blank after a hyphen stays", u"a- b", " a- b#"},
      {"a tab after a hyphen stays a separator", u"a -\tb", " a - b#"},
      {"hyphen at the end of the input", u"a-", " a-#"},
      {"blank line starts a paragraph", u"a\r\n\r\nb", " a#{P b1 i0 r0 c0}b#"},
      {"continuation line is one blank", u"a\r\nb", " a b#"},
      {"rule line", u"Title\r\n-----\r\nText", " Title#{P b0 i0 r5 c2D} {P b0 i0 r0 c0}Text#"},
      {"bullet", u"\u2022 item", "#{P b0 i0 r1 c2022} item#"},
      {"list items", u"x\r\n1. one\r\n12) two\r\nb) three",
       " x#{P b0 i0 r0 c0}1. one#{P b0 i0 r0 c0}12) two#{P b0 i0 r0 c0}b) three#"},
      {"indented first line", u"  one", " {P b0 i2 r0 c0}one#"},
      {"tab indentation", u"\tx", " {P b0 i7 r0 c0}x#"},
      {"text ends at its first zero unit", std::u16string(u"ab\0cd", 5), " ab#"},
      {"a unit 26 ends it too", u"ab\u001Acd", " ab#"},
      {"a line break at the end is kept", u"a\r\n", " a#{P b0 i0 r0 c0}#"},
      {"empty input", u"", "#{P b0 i0 r0 c0}#"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Open(c.input);
    EXPECT_EQ(ReadAll(), c.delivered);
  }
}

// LF and CR end a line as CR LF does: each text below ('|' stands for the
// line end) reaches the loop as it does with CR LF. Several of them put a
// line end back (after a dash, after a rule) or look past it.
TEST_F(Reader, EveryKindOfLineEndReadsAsCrLf) {
  const std::u16string texts[] = {
      u"well-|known", u"end-||Next", u"a|b",    u"T|---|x", u"x|12) two",
      u"a||  b|  c",  u"|a",         u"a - |b", u"a -||b",  u"a|",
  };
  auto with = [](std::u16string text, std::u16string_view lineEnd) {
    for (std::size_t at = text.find(u'|'); at != std::u16string::npos; at = text.find(u'|', at + lineEnd.size())) {
      text.replace(at, 1, lineEnd);
    }
    return text;
  };
  for (const std::u16string& text : texts) {
    TearDown();
    SetUp();
    Open(with(text, u"\r\n"));
    const std::string expected = ReadAll();
    for (const char16_t* lineEnd : {u"\n", u"\r"}) {
      SCOPED_TRACE(testing::PrintToString(Bytes(with(text, lineEnd))));
      TearDown();
      SetUp();
      Open(with(text, lineEnd));
      EXPECT_EQ(ReadAll(), expected);
    }
  }
  // Two LFs, or an LF after a CR LF, are two line ends: a blank line.
  for (const char16_t* input : {u"a\n\nb", u"a\r\n\nb", u"a\n\rb"}) {
    SCOPED_TRACE(testing::PrintToString(Bytes(input)));
    TearDown();
    SetUp();
    Open(input);
    EXPECT_EQ(ReadAll(), " a#{P b1 i0 r0 c0}b#");
  }
}

TEST_F(Reader, AnOddLastByteIsNotRead) {
  OpenBytes(std::string("a\0b", 3));
  EXPECT_EQ(ReadAll(), " a#");
  EXPECT_TRUE(UnicodeAtEnd());
}

TEST_F(Reader, ASecondLineIndentationGoesWithItsParagraph) {
  // The second line's indentation belongs to the paragraph mark of the
  // first: it is held, not delivered, and the third line (indented again
  // after the paragraph's continuation) starts a paragraph of its own.
  Open(u"  one\r\n    two\r\n    three");
  EXPECT_EQ(ReadAll(), " {P b0 i2 r0 c0}one two {P b0 i4 r0 c0}three#");
  ASSERT_NE(UnicodeText.ParagraphIndentMark, nullptr);
  EXPECT_EQ(MarkWord(*UnicodeText.ParagraphIndentMark), 4);
}

TEST_F(Reader, AnIndentationChangeAfterAWrittenParagraphIsDelivered) {
  Open(u"\r\n\r\nPara\r\n  more");
  std::string got;
  for (std::uint8_t c = TextIo.GetChar(); c != kEndOfText || !TextIo.AtEndOfInput(); c = TextIo.GetChar()) {
    if (c != kMarkSignal) {
      got += c == kEndOfText ? '#' : static_cast<char>(c);
      continue;
    }
    TMark* marks = TakePendingMarks();
    got += Render(marks);
    Writer().WriteMarks(marks);  // the writer writes the paragraph: it is no longer waiting
  }
  EXPECT_EQ(got, "#{P b2 i0 r0 c0}Para {I2}more");
  EXPECT_EQ(Writer().LineIndent, 2);
}

TEST_F(Reader, PutBackAndLookAheadWorkAcrossARefill) {
  // The window holds 5,119 units; these texts put the units that are put
  // back or looked at on both sides of its end.
  struct Case {
    const char* name;
    std::u16string tail;
    std::size_t fill;
    std::string delivered;
  };
  const Case cases[] = {
      {"blank and unit after a hyphen", u"- b", 5117, "- b#"},
      {"list item after a line break", u"\r\n1. x", 5116, "#{P b0 i0 r0 c0}1. x#"},
      {"rule run", u"\r\n==== x", 5117, "#{P b0 i0 r4 c3D} x#"},
      {"CR LF cut by the window's end", u"\r\nb", 5118, " b#"},
      {"LF put back after a dash at the window's end", u" -\n\nb", 5117, " -#{P b1 i0 r0 c0}b#"},
      {"LF put back after a dash past the window's end", u" -\n\nb", 5118, " -#{P b1 i0 r0 c0}b#"},
      {"LF put back after a rule", u"\n--\n\nb", 5116, "#{P b0 i0 r2 c2D}#{P b1 i0 r0 c0}b#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Open(std::u16string(c.fill, u'a') + c.tail);
    EXPECT_EQ(ReadAll(), " " + std::string(c.fill, 'a') + c.delivered);
  }
}

TEST_F(Reader, AtEndWaitsForEscapeDigitsAndMarks) {
  Open(u"x\u2013");
  std::string got;
  for (int i = 0; i < 3; ++i) got += static_cast<char>(TextIo.GetChar());
  EXPECT_EQ(got, " x\x7F");
  EXPECT_FALSE(TextIo.AtEndOfInput());  // four digits still to come
  for (int i = 0; i < 4; ++i) TextIo.GetChar();
  EXPECT_TRUE(TextIo.AtEndOfInput());

  // A rule line at the very end: its mark is still to be delivered.
  TearDown();
  SetUp();
  Open(u"x\r\n---");
  EXPECT_EQ(ReadAll(), " x#{P b0 i0 r3 c2D}#");
}

TEST_F(Reader, SetupInstallsTheFormat) {
  Open(u"");
  EXPECT_EQ(TextIo.GetChar, UnicodeFirstChar);
  EXPECT_EQ(TextIo.FormatGetChar, UnicodeGetChar);
  EXPECT_EQ(TextIo.AtEndOfInput, UnicodeAtEnd);
  EXPECT_EQ(TextIo.FinishOutput, FinishUnicodeText);
  EXPECT_EQ(TextIo.OpenVariant, NoWordSpan);
  EXPECT_EQ(TextIo.InputSize, 1);
  EXPECT_EQ(TextIo.Tracker.Divisor, 2);
  EXPECT_EQ(TextIo.SourceSpans.Rows, nullptr);
  EXPECT_TRUE(TextIo.WordBreakChars.test(133));
  EXPECT_FALSE(TextIo.FlushChars.test(' '));
  EXPECT_TRUE(TextIo.SentenceEndChars.test('|'));
  EXPECT_EQ(Writer().MarkClasses.count(), 2u);
  EXPECT_EQ(Writer().OpenDelimiter, '[');

  TearDown();
  SetUp();
  Open(u"abc", true, true);
  EXPECT_EQ(TextIo.OpenVariant, OpenVariantSpan);
  EXPECT_EQ(TextIo.InputSize, 6);
  EXPECT_NE(TextIo.SourceSpans.Rows, nullptr);
  EXPECT_EQ(Writer().OpenDelimiter, kMarkedAltOpen);
  EXPECT_EQ(Writer().CloseDelimiter, kMarkedAltClose);
}

}  // namespace
}  // namespace zr::unicode_test
