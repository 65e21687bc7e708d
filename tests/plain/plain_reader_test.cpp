// What the sentence loop receives from plain text: bytes, joined hyphens,
// quotation marks, the layout marks of line starts, and the markers that
// switch translation and continuation mode.
#include <string>

#include "plain_fixture.h"

namespace zr::plain_test {
namespace {

using Reader = PlainTest;

struct ReadCase {
  const char* name;
  std::string input;
  std::string delivered;
};

// The first analysis at the start of the input hands out a blank (or 26)
// before the first character, as every later line start does.
TEST_F(Reader, DeliversWhatTheLoopNeeds) {
  const ReadCase cases[] = {
      {"quotation bytes become apostrophes with their mark", "\x84Hi\x93, \x91x\x92 \"y\"",
       " '{Q84}Hi'{Q93}, '{Q91}x'{Q92} '{Q22}y'{Q22}#"},
      {"a plain apostrophe has no mark", "it's", " it's#"},
      {"a double quote between letters stays in the word, a single one is an apostrophe",
       "big\"s here\x94s x\x92s \"a\"", " big\"s here\x94s x'{Q92}s '{Q22}a'{Q22}#"},
      {"hyphen at a line end joins the word", "well-\r\nknown", " wellknown#"},
      {"so do an en dash and a soft hyphen", "well\x96\r\nkno\xAD \r\nwn", " wellknown#"},
      {"an en dash between blanks is a dash", "a \x96 b", " a - b#"},
      {"hyphen at a paragraph end is dropped", "end-\r\n\r\nNext", " end#{P b1 i0 r0 c0}Next#"},
      {"continuation line is one blank", "a\r\nb", " a b#"},
      {"rule of box-drawing bytes", "T\r\n\xC4\xC4\xC4\r\nx", " T#{P b0 i0 r3 cC4} {P b0 i0 r0 c0}x#"},
      {"list item", "x\r\n12) two", " x#{P b0 i0 r0 c0}12) two#"},
      // An option's name at a line start is kept whole and starts a
      // paragraph; hyphens before a blank or alone are a rule.
      // A run of blanks (or a tab) after the names ends them: the
      // description is a sentence of its own, the run a column-gap mark.
      {"option names open their own line", "x\r\n-a, --all  all\r\n--color  colour\r\n-- y\r\n---",
       " x#{P b0 i0 r0 c0}-a, --all#{8}all#{P b0 i0 r0 c0}--color#{8}colour#{P b0 i0 r2 c2D} y#{P b0 i0 r3 c2D}#"},
      {"a tab ends the names, so do blanks after an argument", "-l\tlist\r\n-c FILE   FILE is",
       "#{P b0 i0 r0 c0}-l#{8}list#{P b0 i0 r0 c0}-c FILE#{8}FILE is#"},
      // Under names alone on their line, a deeper indentation starts the
      // description (a manual page); its own next line goes on with it.
      {"the description under the names", "  -a, --all  \r\n      List all\r\n      files.\r\n  -b\r\n      Be.",
       "#{P b0 i2 r0 c0}-a, --all #{P b0 i6 r0 c0}List all {I6}files.#{P b0 i2 r0 c0}-b#{P b0 i6 r0 c0}Be.#"},
      {"an argument in small letters after the first name", "-d delim\tUse DELIM.",
       "#{P b0 i0 r0 c0}-d delim#{8}Use DELIM.#"},
      // A line of prose that opens with an option is no option line: too
      // many words come before its run of blanks, or there is none.
      {"prose after an option", "-v makes it print more  words\r\n-v shows\r\n  more",
       "#{P b0 i0 r0 c0}-v makes it print more  words#{P b0 i0 r0 c0}-v shows {I2}more#"},
      {"text ends at its first zero byte", std::string("ab\0cd", 5), " ab#"},
      {"a byte 26 ends it too",
       "ab\x1A"
       "cd",
       " ab#"},
      {"markers vanish, in any letter case", "a{TRON}b {tRoN}c", " ab c#"},
      {"continuation markers vanish too", "a{conton}b{CONTOFF}c", " abc#"},
      {"a brace that starts no marker is a character", "a {x} {TRONX} b", " a {x} {TRONX} b#"},
      {"a brace at the very end", "a{TRO", " a{TRO#"},
      {"full stops without continuation mode", "Ab....c", " Ab....c#"},
      // The CR LF after the marker leaves no empty line; then every line is
      // a paragraph and a run of full stops is one.
      {"continuation mode", "{ContOn}\r\nA ..... 5\r\nB .. 7", "#{P b0 i0 r0 c0}A . 5#{P b0 i0 r0 c0}B . 7#"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open(c.input);
    EXPECT_EQ(ReadAll(), c.delivered);
  }
}

// LF and CR end a line as CR LF does: each text below ('|' stands for the
// line end) reaches the loop as it does with CR LF. Several of them put a
// line end back (after a dash, after a run of full stops) or look past it.
TEST_F(Reader, EveryKindOfLineEndReadsAsCrLf) {
  const std::string texts[] = {
      "well-|known",
      "end-||Next",
      "a|b",
      "T|---|x",
      "x|12) two",
      "a||  b|  c",
      "|a",
      "a - |b",
      "a -||b",
      "{ContOn}|A ... 5|B",
      "{ContOn}x..|y",
      "{ContOff}|a|b",
      "a|{TROFF}raw|{TRON}|b",
  };
  auto with = [](std::string text, const std::string& lineEnd) {
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + lineEnd.size())) {
      text.replace(at, 1, lineEnd);
    }
    return text;
  };
  for (const std::string& text : texts) {
    Restart();
    Open(with(text, "\r\n"));
    const std::string expected = ReadAll();
    for (const char* lineEnd : {"\n", "\r"}) {
      SCOPED_TRACE(testing::PrintToString(with(text, lineEnd)));
      Restart();
      Open(with(text, lineEnd));
      EXPECT_EQ(ReadAll(), expected);
    }
  }
  // Two LFs, or an LF after a CR LF, are two line ends: a blank line.
  for (const char* input : {"a\n\nb", "a\r\n\nb", "a\n\rb"}) {
    SCOPED_TRACE(testing::PrintToString(input));
    Restart();
    Open(input);
    EXPECT_EQ(ReadAll(), " a#{P b1 i0 r0 c0}b#");
  }
}

TEST_F(Reader, ContinuationOffLastsUntilAListItem) {
  Open("{ContOn}a\r\nb\r\n{ContOff}\r\ncx..d\r\n1. e\r\nf");
  std::string got;
  std::string modes;
  for (std::uint8_t c = TextIo.GetChar(); c != kEndOfText || !TextIo.AtEndOfInput(); c = TextIo.GetChar()) {
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      got += '|';
      FreeMarks(marks);
    } else if (c != kEndOfText) {
      got += static_cast<char>(c);
      if (c >= 'a' && c <= 'f') modes += std::to_string(PlainText.ContMode) + " ";
    }
  }
  // 255 still makes every line a paragraph and full stops one (and stays
  // 255 after them); the list item ends the mode and the line after it
  // continues the item (with the indentation it has against the one the
  // marker set).
  EXPECT_EQ(got, "|a|b|cx.d|1. e |f");
  EXPECT_EQ(modes, "1 1 255 255 0 0 ");
}

TEST_F(Reader, TranslationOffCopiesTheStretchToTheWriter) {
  struct Case {
    const char* name;
    std::string input;
    std::string delivered;
    std::string copied;
    std::uint8_t contMode = 0;
  };
  const Case cases[] = {
      {"up to the marker that turns it on", "Hello {TROFF}raw {x}\r\n {tron] text{ContOn}{TRON} world",
       " Hello # world#", "raw {x}\r\n {tron] text", 1},
      {"to the end without one", "a {troff}rest of it", " a #", "rest of it"},
      // Not beyond the text's terminator, as a clipboard block may hold more.
      {"to a zero byte, which ends the text", std::string("a{TROFF}raw\0junk{TRON}b", 23), " a##", "raw"},
      // The end the marker gives is read while looking past a hyphen and
      // past a run of full stops; it still ends the translated text there.
      {"after a hyphen", "well-{TROFF}raw{TRON}x", " well-#x#", "raw"},
      {"after full stops", "{ContOn}a..{TROFF}raw", "#{P b0 i0 r0 c0}a.#", "raw", 1},
      // The paragraph mark is written before the copy (here, where nothing
      // was written yet, with one line break fewer).
      {"at a line start", "a\r\n\r\n{TROFF}raw", " a#", "\r\nraw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open(c.input);
    // The marks waiting at the marker are written before the copy.
    EXPECT_EQ(ReadAll(), c.delivered);
    EXPECT_EQ(Output(), c.copied);
    EXPECT_EQ(TextIo.AtEndOfInput, PlainAtEnd);
    EXPECT_EQ(PlainText.ContMode, c.contMode);  // markers inside the copy still act
  }
}

TEST_F(Reader, PutBackAndLookAheadWorkAcrossARefill) {
  // The window holds 10,238 bytes; these texts put the bytes that are put
  // back or looked at on both sides of its end.
  struct Case {
    const char* name;
    std::string tail;
    std::size_t fill;
    std::string delivered;
  };
  const Case cases[] = {
      {"blank and byte after a hyphen", "- b", 10236, "- b#"},
      {"list item after a line break", "\r\n1. x", 10235, "#{P b0 i0 r0 c0}1. x#"},
      {"rule run", "\r\n==== x", 10236, "#{P b0 i0 r4 c3D} x#"},
      {"marker cut by the window's end", "{TRON}x", 10235, "x#"},
      {"brace and blank put back", "- {x", 10235, "- {x#"},
      {"CR LF cut by the window's end", "\r\nb", 10237, " b#"},
      {"LF line end put back after a dash", " -\n\nb", 10235, " -#{P b1 i0 r0 c0}b#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Open(std::string(c.fill, 'a') + c.tail);
    EXPECT_EQ(ReadAll(), " " + std::string(c.fill, 'a') + c.delivered);
  }
}

TEST_F(Reader, AtEndWaitsForMarks) {
  // A rule line at the very end: its mark is still to be delivered.
  Open("x\r\n---");
  EXPECT_EQ(ReadAll(), " x#{P b0 i0 r3 c2D}#");
}

TEST_F(Reader, SetupInstallsTheFormat) {
  Open("");
  EXPECT_EQ(TextIo.GetChar, PlainFirstChar);
  EXPECT_EQ(TextIo.FormatGetChar, PlainGetChar);
  EXPECT_EQ(TextIo.AtEndOfInput, PlainAtEnd);
  EXPECT_EQ(TextIo.FinishOutput, FinishPlainText);
  EXPECT_EQ(TextIo.OpenVariant, NoWordSpan);
  EXPECT_EQ(TextIo.InputSize, 1);
  EXPECT_EQ(TextIo.Tracker.Divisor, 1);
  EXPECT_EQ(TextIo.SourceSpans.Rows, nullptr);
  EXPECT_TRUE(TextIo.WordBreakChars.test(133));
  EXPECT_FALSE(TextIo.FlushChars.test(' '));
  EXPECT_TRUE(TextIo.SentenceEndChars.test('|'));
  EXPECT_EQ(Writer().MarkClasses.count(), 2u);
  EXPECT_EQ(Writer().LineWidth, 70);
  EXPECT_EQ(Writer().OpenDelimiter, '[');

  Restart();
  Open("abc", true, true);
  EXPECT_EQ(TextIo.OpenVariant, OpenVariantSpan);
  EXPECT_EQ(TextIo.InputSize, 3);
  EXPECT_NE(TextIo.SourceSpans.Rows, nullptr);
  EXPECT_EQ(Writer().OpenDelimiter, kMarkedAltOpen);
  EXPECT_EQ(Writer().CloseDelimiter, kMarkedAltClose);
}

}  // namespace
}  // namespace zr::plain_test
