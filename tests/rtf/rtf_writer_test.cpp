// The RTF writer on its own: escapes, blanks, quotation and dash words,
// alternatives styles, the tag of untranslated words and the marks.
#include <gtest/gtest.h>

#include <string>

#include "core/text/rtf_reader.h"
#include "core/run/sentence_writer.h"
#include "core/text/text_io.h"
#include "rtf/rtf_fixture.h"

namespace zr::rtf_test {
namespace {

constexpr std::uint16_t kWord = kWriteFirstPart | kWriteKnownWord;
constexpr std::uint16_t kUnknownWord = kWriteFirstPart | kWriteUnknownWord;

// Each of the three reserved characters gets a backslash in front, so "a{b}c\d" becomes a\{b\}c\\d
// and the written text cannot open, close or start anything in the surrounding RTF.
TEST(RtfWriter, ReservedCharactersAreEscaped) {
  WriterHarness w;
  w->WriteText("a{b}c\\d", nullptr, kWord);
  EXPECT_EQ(w.Output(), "a\\{b\\}c\\\\d");
}

TEST(RtfWriter, HighCharactersBecomeUnicodeEscapesInAGroup) {
  struct Case {
    const char* text;
    const char* written;
  };
  for (const Case& c :
       {Case{"\xE9", "{\\uc1 \\u233 \\'e9}"}, Case{"caf\xE9!", "{\\uc1 caf\\u233 \\'e9!}"},
        Case{"a{\xFC}", "a\\{{\\uc1 \\u252 \\'fc}\\}"},
        // The code page's typographic bytes are their characters, not control codes.
        Case{"\x80 5 \x85", "{\\uc1 \\u8364 \\'80 5 \\u8230 \\'85}"}, Case{"\x81", "{\\uc1 \\u129 \\'81}"}}) {
    WriterHarness w;
    w->WriteText(c.text, nullptr, kWord);
    EXPECT_EQ(w.Output(), c.written) << c.text;
  }
}

// What the reader carried as an escape is written as its \u word, signed,
// with a question mark for readers without Unicode; a lead byte without
// four hex digits after it is no escape.
TEST(RtfWriter, EscapedCharactersBecomeTheirUnicodeWord) {
  struct Case {
    const char* text;
    const char* written;
  };
  for (const Case& c : {Case{"Wroc\x7F"
                             "0142aw",
                             "Wroc{\\uc1 \\u322 ?}aw"},
                        Case{"\x7F"
                             "FB01x\x7F"
                             "0394",
                             "{\\uc1 \\u-1279 ?}x{\\uc1 \\u916 ?}"},
                        Case{"a\x7F"
                             "12",
                             "a\x7F"
                             "12"}}) {
    WriterHarness w;
    w->WriteText(c.text, nullptr, kWord);
    EXPECT_EQ(w.Output(), c.written) << c.text;
  }
}

TEST(RtfWriter, RawBytesOptionKeepsHighCharactersButHiddenTextIsEscaped) {
  WriterHarness w(0x1010);
  w->WriteText("caf\xE9{", nullptr, kWord);
  w->WriteHiddenText(" \xE9");
  EXPECT_EQ(w.Output(), "caf\xE9\\{{\\uc1  \\u233 \\'e9}");
}

TEST(RtfWriter, BlanksGoBetweenWordsButNotBeforeClosingPunctuationOrAfterOpening) {
  WriterHarness w;
  // Tracing the expected output: no blank goes before ",", ")", "...", "'" or "/", and none goes
  // after "(" or "/". "-x" also sticks to "...". "b" after the apostrophe takes its blank again.
  for (const char* t : {"The", "dog", ",", "(", "a", ")", "...", "-x", "'", "b", "/", "c"})
    w->WriteText(t, nullptr, kWord);
  EXPECT_EQ(w.Output(), "The dog, (a)...-x' b/c");
}

TEST(RtfWriter, TheFirstTextAndTheTextAfterAStructureWordTakeNoBlank) {
  WriterHarness w;
  w->WriteText("A", nullptr, kWord);
  // The only space in "A\par B" is the delimiter that ends the control word, so no word blank is
  // added after a structure mark.
  w->WriteMarks(WordMark(kRtfMarkStructure, "par"));
  w->WriteText("B", nullptr, kWord);
  EXPECT_EQ(w.Output(), "A\\par B");
}

TEST(RtfWriter, MarksAreWrittenWithADelimiterOnlyWhereAControlWordNeedsOne) {
  struct Case {
    std::initializer_list<const char*> words;
    const char* written;
  };
  // "b0" and "i" are followed by a letter, so they need a delimiter. "b " already carries one. A
  // word followed by another control word needs none, because the backslash ends it. "*" is a
  // control symbol. NoBlankAfter keeps x from also taking a word blank.
  for (const Case& c :
       {Case{{"b0"}, "\\b0 x"}, Case{{"b "}, "\\b x"}, Case{{"i", "b1"}, "\\i\\b1 x"}, Case{{"*"}, "\\*x"}}) {
    WriterHarness w;
    TMark* list = nullptr;
    for (const char* word : c.words) AppendMark(list, WordMark(kRtfMarkControl, word));
    w->NoBlankAfter = 1;
    w->WriteMarks(list);
    w->WriteText("x", nullptr, kWord);
    EXPECT_EQ(w.Output(), c.written);
  }
  WriterHarness w;
  // Open and close marks become bare braces. Quote and dash marks write nothing when no word
  // carries them, and a null list writes nothing. Raw marks are copied byte for byte, so the
  // expected string is built with an explicit length to keep its control bytes.
  w->WriteMarks(ListOf({WordMark(kRtfMarkOpen, ""), WordMark(kRtfMarkControl, "b"), WordMark(kRtfMarkClose, "")}));
  w->WriteMarks(ListOf({ByteMark(kRtfMarkQuote, 2), ByteMark(kRtfMarkDash, 'm')}));
  w->WriteMarks(nullptr);
  w->WriteMarks(ListOf({NewRtfRawMark(std::string_view("\x01\x02x", 3))}));
  EXPECT_EQ(w.Output(), std::string("{\\b}\x01\x02x", 7));
}

TEST(RtfWriter, QuotationMarksAreRestoredAroundTheWord) {
  WriterHarness w;
  // The left double mark becomes \ldblquote. The byte marks 0x93 and 0x94 are written back as \'93
  // and \'94. "'s" has no marks, so its apostrophe stays literal. A right mark alone replaces only
  // the trailing quote, giving \rquote plus its delimiter.
  w->WriteText("'dog'",
               ListOf({ByteMark(kRtfMarkWordQuote, kQuoteLeftDouble), ByteMark(kRtfMarkQuote, kQuoteRightDouble)}),
               kWord);
  w->WriteText("'cat'", ListOf({ByteMark(kRtfMarkWordQuote, 0x93), ByteMark(kRtfMarkQuote, 0x94)}), kWord);
  w->WriteText("'s", nullptr, kWord);
  w->WriteText("x'", ListOf({ByteMark(kRtfMarkQuote, kQuoteRightSingle)}), kWord);
  EXPECT_EQ(w.Output(), "\\ldblquote dog\\rdblquote  \\'93cat\\'94 's x\\rquote ");
}

TEST(RtfWriter, AlternativesKeepTheQuotationMarksOfTheChosenWord) {
  WriterHarness w(0x13);
  w->WriteText("'de'", ListOf({ByteMark(kRtfMarkWordQuote, 1), ByteMark(kRtfMarkQuote, 3)}), kWord | kWriteAltsFollow);
  // The alternative has no marks of its own, yet the expected output wraps it in \lquote...\rquote
  // as well.
  w->WriteText("'het'", nullptr, kWord | kWriteOpensGroup | kWriteClosesGroup);
  EXPECT_EQ(w.Output(), "\\lquote de\\rquote *{\\v \\lquote het\\rquote }");
}

TEST(RtfWriter, ALoneHyphenWithADashMarkIsTheDash) {
  WriterHarness w;
  // The dash mark picks what is written: 'm' gives \emdash, 'n' gives \endash, and any other byte
  // is written as its \'hh escape. A hyphen with no mark stays a plain hyphen. Each one is still
  // set off by blanks like a word.
  w->WriteText("a", nullptr, kWord);
  w->WriteText("-", ListOf({ByteMark(kRtfMarkDash, 'm')}), kWord);
  w->WriteText("b", nullptr, kWord);
  w->WriteText("-", ListOf({ByteMark(kRtfMarkDash, 'n')}), kWord);
  w->WriteText("-", ListOf({ByteMark(kRtfMarkDash, 0x96)}), kWord);
  w->WriteText("-", nullptr, kWord);
  EXPECT_EQ(w.Output(), "a \\emdash  b \\endash  \\'96 -");
}

// A word with four readings: the chosen one and three alternatives.
std::string WordWithAlternatives(std::uint16_t optionBits) {
  // "a" is the chosen word because it carries kWriteAltsFollow. "b" opens the alternatives. "b2"
  // with flags 0 and "d2" with kWriteClosesGroup have no first-part flag, so they join the reading
  // before them with a blank. "c" and "d" start new readings, separated by "|".
  WriterHarness w(optionBits);
  w->WriteText("a", nullptr, kWord | kWriteAltsFollow);
  w->WriteText("b", nullptr, kWord | kWriteOpensGroup);
  w->WriteText("b2", nullptr, 0);
  w->WriteText("c", nullptr, kWord);
  w->WriteText("d", nullptr, kWord);
  w->WriteText("d2", nullptr, kWriteClosesGroup);
  w->WriteText("next", nullptr, kWord);
  return w.Output();
}

TEST(RtfWriter, AlternativesStyles) {
  // Styles 1 and 0 leave the first alternative out; 2 and 3 write every one.
  EXPECT_EQ(WordWithAlternatives(0x11), "a*{\\v c|d d2} next");
  // With 0x13 every reading after the chosen one appears: "b b2", c, and "d d2". 0x12 puts the
  // same list inside a MACROBUTTON field. 0x10 uses brackets instead of hidden text.
  EXPECT_EQ(WordWithAlternatives(0x13), "a*{\\v b b2|c|d d2} next");
  EXPECT_EQ(WordWithAlternatives(0x12), "a{\\field{\\fldinst  MACROBUTTON TrVar{\\v b b2|c|d d2} *}} next");
  EXPECT_EQ(WordWithAlternatives(0x10), "a[c|d d2] next");
}

TEST(RtfWriter, UntranslatedWordsAreTaggedWithTheSourceLanguageAndEmphasis) {
  struct Case {
    std::uint16_t options;
    std::uint8_t direction;
    const char* written;
  };
  for (const Case& c :
       {Case{0x000, 0, "x {\\lang1033\\langnp1033 dog}"}, Case{0x000, 1, "x {\\lang1043\\langnp1043 dog}"},
        Case{0x100, 0, "x {\\lang1033\\langnp1033 {\\uld dog}}"}, Case{0x210, 0, "x {\\strike dog}"},
        Case{0x310, 0, "x {\\i dog}"}, Case{0x410, 0, "x dog"}}) {
    WriterHarness w(c.options, c.direction);
    w->WriteText("x", nullptr, kWord);
    w->WriteText("dog", nullptr, kUnknownWord);
    EXPECT_EQ(w.Output(), c.written) << c.options;
  }
}

TEST(RtfWriter, ASkippedAlternativeOpensNoTagAndClosesNone) {
  WriterHarness w(0x001);
  w->WriteText("a", nullptr, kWord | kWriteAltsFollow);
  // Under 0x001 an unknown word given as an alternative writes nothing at all: no tag group opens
  // and none closes. Only the empty hidden group remains.
  w->WriteText("zork", nullptr, kUnknownWord | kWriteOpensGroup | kWriteClosesGroup);
  EXPECT_EQ(w.Output(), "a*{\\v }");
}

TEST(RtfWriter, FindMarkValueGivesThePayloadOfTheFirstMarkOfTheClass) {
  WriterHarness w;
  TMark* list = ListOf({ByteMark(kRtfMarkQuote, 7), ByteMark(kRtfMarkDash, 'm'), ByteMark(kRtfMarkDash, 'n')});
  // The first dash mark wins, so the result is 'm' and not 'n'. A class with no mark in the list
  // gives 0.
  EXPECT_EQ(w->FindMarkValue(list, kRtfMarkDash), 'm');
  EXPECT_EQ(w->FindMarkValue(list, kRtfMarkWordQuote), 0);
  FreeMarks(list);
}

}  // namespace
}  // namespace zr::rtf_test
