// What the UTF-16 writer makes of the parts the sentence writer hands it:
// blanks, layout, quotation marks, alternatives and word positions.
#include <initializer_list>
#include <string>
#include <vector>

#include "unicode_fixture.h"

namespace zr::unicode_test {
namespace {

using Writing = UnicodeTest;

struct Part {
  const char* text;
  std::uint16_t flags;
  std::initializer_list<TMark* (*)()> marks = {};
};

TMark* Span1() { return SpanMarkOf(1); }
TMark* Span2() { return SpanMarkOf(2); }
TMark* DoubleQuote() { return QuoteMarkOf('"'); }
TMark* OpeningQuote() { return QuoteMarkOfUnit(0x201C); }
TMark* ClosingQuote() { return QuoteMarkOfUnit(0x201D); }
TMark* NewLine() { return ParagraphMarkOf({0, 0, 0, 0}); }

void WriteParts(TTextWriter& writer, std::initializer_list<Part> parts) {
  for (const Part& p : parts) {
    TMark* marks = nullptr;
    for (auto make : p.marks) AppendMark(marks, make());
    writer.WriteText(Str255(p.text), marks, p.flags);
  }
}

TEST_F(Writing, WideTextSpellsEscapesBack) {
  struct Case {
    const char* bytes;
    std::u16string units;
  };
  const Case cases[] = {
      {"a\x7F"
       "2013b",
       u"a\u2013b"},
      {"\x7F"
       "00e9\x7F"
       "FEFF",
       u"\u00E9\uFEFF"},
      {"\x7F"
       "20g3",
       u"\x7F"
       u"20g3"},  // not four digits: written as it stands
      {"x\x7F"
       "12",
       u"x\x7F"
       u"12"},  // cut at the end of the text
      {"\x80\xE9\xFF", u"\u0080\u00E9\u00FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    TearDown();
    SetUp();
    Open(u"");
    EXPECT_EQ(WriteWide(Writer(), Str255(c.bytes)), c.units.size());
    EXPECT_EQ(Output(), c.units);
  }
}

TEST_F(Writing, BlanksFollowThePunctuation) {
  struct Case {
    std::vector<const char*> texts;
    std::u16string written;
  };
  const Case cases[] = {
      {{"Hello", ",", "(", "world", ")", "."}, u"Hello, (world)."},
      {{"5", "%", "x", "/", "y", "!"}, u"5% x/y!"},
      {{"well", "-known", "'", "s"}, u"well-known' s"},
      // Runs of closing punctuation, as the tokenizer keeps them with a full
      // stop; a text with anything else in it is a word.
      {{"Come", "here", ".'", "Wait", "...", "ok", "?!", "'s", ".x", "-", "y"}, u"Come here.' Wait... ok?! 's .x - y"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Open(u"");
    for (const char* t : c.texts) Writer().WriteText(Str255(t), nullptr, 4 | 32);
    EXPECT_EQ(Output(), c.written);
  }
}

TEST_F(Writing, ParagraphMarksGiveLineBreaksIndentationAndRules) {
  Open(u"");
  // At the start of the text the paragraph has no line before it to end.
  Writer().WriteMarks(ParagraphMarkOf({0, 2, 0, 0}));
  WriteParts(Writer(), {{"One", 4}});
  Writer().WriteMarks(ParagraphMarkOf({1, 3, 0, 0}));
  WriteParts(Writer(), {{"Two", 4}, {"words", 4}});
  Writer().WriteMarks(ParagraphMarkOf({0, 2, 5, '-'}));
  WriteParts(Writer(), {{"x", 4}});
  Writer().WriteMarks(ParagraphMarkOf({0, 0, 1, 0x2022}));
  WriteParts(Writer(), {{"item", 4}});
  EXPECT_EQ(Output(), u"  One\r\n\r\n   Two words\r\n  ----- x\r\n\u2022 item");
}

TEST_F(Writing, MarksBehindAWordMarkAreWrittenToo) {
  Open(u"");
  WriteParts(Writer(), {{"end", 4, {Span1, NewLine}}, {"next", 4}});
  EXPECT_EQ(Output(), u"end\r\nnext");
}

TEST_F(Writing, QuotationMarksComeBackAsTheReaderFoundThem) {
  struct Case {
    const char* name;
    std::initializer_list<Part> parts;
    std::u16string written;
  };
  const Case cases[] = {
      {"double quotes", {{"'word'", 4, {Span1, DoubleQuote, DoubleQuote}}}, u"\"word\""},
      {"apostrophes stay", {{"'tis", 4}, {"dogs'", 4}}, u"'tis dogs'"},
      {"typographic quotes as the reader found them",
       {{"'word'", 4, {Span1, OpeningQuote, ClosingQuote}}, {"'x", 4, {OpeningQuote}}, {"y'", 4, {ClosingQuote}}},
       u"\u201Cword\u201D \u201Cx y\u201D"},
      {"a quote inside a word", {{"van'de'", 4, {OpeningQuote, ClosingQuote}}}, u"van\u201Cde\u201D"},
      {"closing quote kept with a full stop",
       {{"'here", 4, {Span1, DoubleQuote}}, {".'", 4, {DoubleQuote}}},
       u"\"here.\""},
      {"alternatives get the word's quotes",
       {{"'a'", 4 | 16, {DoubleQuote, DoubleQuote}}, {"'b'", 2 | 4}, {"'c'", 4 | 8}},
       u"\"a\"[\"b\"|\"c\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Open(u"");
    WriteParts(Writer(), c.parts);
    EXPECT_EQ(Output(), c.written);
  }
}

TEST_F(Writing, AlternativesAreBracketedOrMarked) {
  struct Case {
    const char* name;
    bool marked;
    std::uint8_t alternativesFlag;
    std::initializer_list<Part> parts;
    std::u16string written;
  };
  const Case cases[] = {
      {"brackets",
       false,
       1,
       {{"huis", 4 | 16, {Span1}}, {"woning", 2 | 4}, {"pand", 4 | 8}, {"staat", 4, {Span2}}},
       u"huis[woning|pand] staat"},
      // U+0003, the length of "kijkt op", the alternatives, U+0004.
      {"marked",
       true,
       1,
       {{"kijkt", 4 | 16, {Span1}}, {"op", 0}, {"bekijkt", 2 | 4}, {"ziet", 4}, {"na", 8}},
       u"kijkt op\u0003\u0008bekijkt|ziet na\u0004"},
      {"marked, collecting off",
       true,
       0,
       {{"huis", 4 | 16}, {"pand", 2 | 4 | 8}},
       std::u16string(u"huis\u0003\0pand\u0004", 11)},
      // An alternative whose first part is empty is not written.
      {"empty first part", false, 1, {{"a", 4 | 16}, {"*", 2 | 4}, {"b", 0}, {"c", 4 | 8}}, u"a[c]"},
      // A group that never got a text has no delimiters; a close without
      // a group writes none either.
      {"nothing in the group", false, 1, {{"a", 4 | 16}, {"*", 2 | 4 | 8}, {"x", 4 | 8}}, u"a x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    CurrentRun.AlternativesFlag = c.alternativesFlag;
    Open(u"", true, c.marked);
    WriteParts(Writer(), c.parts);
    EXPECT_EQ(Output(), c.written);
  }
}

TEST_F(Writing, TargetRowsCoverWrittenWordsOutsideGroups) {
  Open(u"", true);
  WriteParts(Writer(), {{"huis", 4 | 16, {Span1}},
                        {"woning", 2 | 4},
                        {"pand", 4 | 8},
                        {",", 4},
                        {"(", 4},
                        {"de", 4, {Span2}},
                        {"kat", 0},
                        {")", 4},
                        {"los", 4}});
  EXPECT_EQ(Output(), u"huis[woning|pand], (de kat) los");
  // One row per written part of a word, with its source word's id; a word
  // without a span mark gets id 0; punctuation and group texts get none.
  EXPECT_EQ(RowsOf(TextIo.TargetSpans), (std::vector<TSpanRow>{{0, 4, 1}, {20, 2, 2}, {23, 3, 2}, {28, 3, 0}}));
}

TEST_F(Writing, AHeldIndentationIsAppliedWithItsParagraph) {
  Open(u"");
  TMark* paragraph = NewLine();
  UnicodeText.ParagraphIndentOwner = paragraph;
  UnicodeText.ParagraphIndentMark = NewMark(kMarkClassLineIndent);
  SetMarkWord(*UnicodeText.ParagraphIndentMark, 250);
  UnicodeText.LastParagraphMark = paragraph;
  Writer().WriteMarks(paragraph);
  EXPECT_EQ(Writer().LineIndent, 100);  // at most 100
  EXPECT_EQ(UnicodeText.ParagraphIndentMark, nullptr);
  EXPECT_EQ(UnicodeText.LastParagraphMark, nullptr);
}

}  // namespace
}  // namespace zr::unicode_test
