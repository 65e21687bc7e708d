// The writer of the HTML format: blanks between the parts, UTF-8 and
// entities in the text, alternatives, raw marks, the values of translated
// attributes and the offsets of the clipboard header.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/text/html_format.h"
#include "core/text/streams_memory.h"
#include "html/html_fixture.h"
#include "platform/memory.h"

namespace zr::test {
namespace {

class HtmlWriterTest : public ::testing::Test {
 protected:
  HtmlWriterTest() {
    HtmlFormat = HtmlFormatState();
    writer_.AllocateBuffer();
  }
  ~HtmlWriterTest() override { HtmlFormat = HtmlFormatState(); }

  void Text(const char* text, std::uint16_t flags = 4 | 32, TMark* marks = nullptr) {
    writer_.WriteText(Str255(text), marks, flags);
  }
  void Mark(std::string_view text) {
    writer_.WriteMarks(NewRawMark(static_cast<std::uint8_t>(text[0]), text.substr(1)));
  }
  std::string Output() {
    writer_.Flush();
    return std::string(reinterpret_cast<const char*>(output_.Data), static_cast<std::size_t>(output_.GetSize()));
  }

  TGrowingMemoryStream output_{platform::GMEM_MOVEABLE, 16};
  THtmlWriter writer_{&output_};
};

TEST_F(HtmlWriterTest, BlanksGoBetweenWordsButNotAroundPunctuation) {
  for (const char* part : {"Hello", ",", "world", "(", "x", ")", "-ish", "a", "/", "b", "!"}) Text(part);
  EXPECT_EQ(Output(), "Hello, world (x)-ish a/b!");
}

TEST_F(HtmlWriterTest, TextIsWrittenInUtf8WithEntities) {
  Text("a<b>&c");
  Text("caf\xE9");
  Text("\x80\x8B\x9F\xA0");
  EXPECT_EQ(Output(), "a&lt;b&gt;&amp;c caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\xB9\xC5\xB8\xC2\xA0");
}

TEST_F(HtmlWriterTest, EscapesBecomeTheirCharacters) {
  Text(
      "a\x7F"
      "2014b");
  Text(
      "\x7F"
      "20ac");
  Text(
      "\x7F"
      "D83D\x7F"
      "DE00");
  // A broken escape is written as the bytes it is.
  Text(
      "\x7F"
      "12");
  EXPECT_EQ(Output(),
            "a\xE2\x80\x94"
            "b \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F"
            "12");
}

TEST_F(HtmlWriterTest, AlternativesGoInAVariantsGroup) {
  Text("hond", 4 | 16 | 32);
  Text("reu", 2 | 4 | 32);
  Text("keffer", 4 | 8 | 32);
  Text("blaft");
  EXPECT_EQ(Output(), "hond<variants:reu|keffer> blaft");
}

TEST_F(HtmlWriterTest, PlaceholdersStillOpenAndCloseTheGroup) {
  Text("hond", 4 | 16 | 32);
  Text("*", 2 | 4);
  Text("*", 8);
  EXPECT_EQ(Output(), "hond<variants:>");
}

TEST_F(HtmlWriterTest, MarksAreWrittenAsTheyAre) {
  Text("http");
  Mark("://x.org/a");
  Text("now");
  Mark("</p>");
  EXPECT_EQ(Output(), "http://x.org/a now</p>");
}

TEST_F(HtmlWriterTest, EntityMarksStandForTheBlank) {
  Text("10");
  Mark("&nbsp;");
  Text("km");
  EXPECT_EQ(Output(), "10&nbsp;km");
}

TEST_F(HtmlWriterTest, AttributeValuesKeepTheirQuotationMarks) {
  Text("See");
  Mark("<img alt=\"");
  Text("a");
  Text("\"big\"");
  Mark("\">");
  Text("\"end\"");
  Mark("<img alt='");
  Text("it's");
  Mark("'>");
  EXPECT_EQ(Output(), "See<img alt=\"a &quot;big&quot;\">\"end\"<img alt='it&#39;s'>");
}

TEST_F(HtmlWriterTest, PartsAndUntranslatedPartsAreCounted) {
  Text("dog", 4 | 1);
  Text("de", 4 | 32);
  Text("x", 0);
  EXPECT_EQ(HtmlFormat.PartsWritten, 3);
  EXPECT_EQ(HtmlFormat.UntranslatedParts, 1);
}

TEST_F(HtmlWriterTest, ClipboardOffsetsFollowTheMarks) {
  HtmlFormat.ClipboardMode = true;
  Mark("<HTML>");
  Mark("<!--StartFragment-->");
  Text("x");
  Mark("<!--endfragment-->");
  Mark("</Html>");
  EXPECT_EQ(HtmlFormat.StartFragment, 26);
  EXPECT_EQ(HtmlFormat.EndFragment, 27);
  EXPECT_EQ(HtmlFormat.EndHTML, 52);
  EXPECT_EQ(Output().size(), 52u);
}

TEST_F(HtmlWriterTest, OffsetsAreTrackedOnlyOnTheClipboard) {
  Mark("</html>");
  EXPECT_EQ(HtmlFormat.EndHTML, 0);
}

TEST_F(HtmlWriterTest, NothingIsWrittenAfterTheInputWasCopiedThrough) {
  Text("a");
  HtmlFormat.CopiedThrough = true;
  Text("b");
  Mark("<p>");
  EXPECT_EQ(Output(), "a");
}

}  // namespace
}  // namespace zr::test

namespace zr::test {
namespace {

// A sentence's pieces in a short notation: "w" a word, "<b>" and "</b>"
// tags (spaces separate pieces), "+" before a piece that is part of the
// word before it; the result in the same notation.
std::vector<HtmlPiece> Pieces(const std::string& notation) {
  std::vector<HtmlPiece> pieces;
  std::string piece;
  int depth = 0;  // blanks inside a tag belong to it
  for (std::size_t i = 0; i <= notation.size(); ++i) {
    const char c = i < notation.size() ? notation[i] : ' ';
    if (c == ' ' && depth == 0) {
      const bool inWord = piece.starts_with("+");
      if (inWord) piece.erase(0, 1);
      if (!piece.empty())
        pieces.push_back(piece[0] == '<' ? ClassifyHtmlMark(piece) : HtmlPiece{HtmlPiece::kWord, {}, piece});
      if (!piece.empty()) pieces.back().inWord = inWord;
      piece.clear();
      continue;
    }
    if (c == '<') ++depth;
    if (c == '>' && depth > 0) --depth;
    piece += c;
  }
  return pieces;
}

std::string Notation(const std::vector<HtmlPiece>& pieces) {
  std::string text;
  for (const HtmlPiece& piece : pieces) text += std::string(text.empty() ? "" : " ") + (piece.inWord ? "+" : "") + piece.bytes;
  return text;
}

struct BalanceCase {
  const char* name;
  std::string in;
  std::string out;  // empty: the same
  std::map<std::string, int> openBefore = {};
};

class Balance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(Balance, OpensEveryElementBeforeItCloses) {
  const BalanceCase& c = GetParam();
  EXPECT_EQ(Notation(BalanceInlineElements(Pieces(c.in), c.openBefore)), c.out.empty() ? c.in : c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Html, Balance,
    ::testing::Values(BalanceCase{"InOrderStays", "a <b> b </b> c <i> d <u> e </u> </i>", ""},
                      // The word moved before the word its opening tag followed: the tag
                      // goes with the word it closes.
                      BalanceCase{"MovedWordTakesItsOpeningTag", "x q </b> p <b> y", "x <b> q </b> p y"},
                      // Closing tags in a row: the elements open in reverse order.
                      BalanceCase{"ClosingTagsInARow", "q </strong> </span> p <span class=k> <strong> .",
                                  "<span class=k> <strong> q </strong> </span> p ."},
                      // Of several elements of a name, the one the sentence leaves unclosed.
                      BalanceCase{"TheUnclosedOneOfItsName", "u </span> > <span class=b> v </span> w <span class=a> .",
                                  "<span class=a> u </span> > <span class=b> v </span> w ."},
                      // An element opened before the sentence is closed where it was.
                      BalanceCase{"OpenedBefore", "a </b> c <b> d </b>", "", {{"B", 1}}},
                      BalanceCase{"StrayClosingTagStays", "a </b> c", ""},
                      // A quoted word written with its element inside the quotation
                      // marks takes a moved opening tag before all of it.
                      BalanceCase{"MovedQuotedWordTakesItsOpeningTag", "x “ +<span> +q +</span> +” </b> p <b> y",
                                  "x <b> “ +<span> +q +</span> +” </b> p y"},
                      // Crossing tags: the outer element closes after the inner one.
                      BalanceCase{"CrossingTagsNest", "<b> a <i> b </b> c </i> d", "<b> a <i> b c </i> </b> d"},
                      // An element the document closes in a later sentence stays open,
                      // and is opened again after one the sentence must close.
                      BalanceCase{"WaitingCloseAtTheEnd", "<b> a <i> b </b> c", "<b> a <i> b c </i> </b> <i>"},
                      // Tags of void elements, self-closed tags and whole elements kept
                      // as typed are no tags to balance.
                      BalanceCase{"OtherMarksAreLeftAlone", "<br> </p> <b/> <code>x</code> a", ""}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

// The tags read right inside a quoted word's quotation marks are written
// inside them, with the word; other marks go after it.
TEST_F(HtmlWriterTest, QuotedWordsKeepTheElementsQuotedWithThem) {
  auto list = [](std::initializer_list<std::pair<std::uint8_t, std::string_view>> marks) {
    TMark* first = nullptr;
    for (auto it = std::rbegin(marks); it != std::rend(marks); ++it) {
      TMark* m = NewRawMark(it->first, it->second);
      m->Next = first;
      first = m;
    }
    return first;
  };
  writer_.BeginSentence();
  Text("Druk");
  Text("'actie'", 4 | 32,
       list({{4, "\xE2\x80\x9C"}, {'<', "span class=\"quote\">"}, {'<', "/span>"}, {4, "\xE2\x80\x9D"}, {'<', "/b>"}}));
  // Only the opening quotation mark: its element stays open for the next word.
  Text("'huidige", 4 | 32, list({{4, "\""}, {'<', "i>"}}));
  Text("toestand'", 4 | 32, list({{'<', "/i>"}, {4, "\""}}));
  // An element kept as typed stays inside the quotation marks too.
  Text("''", 4 | 32, list({{4, "\""}, {'<', "span>"}, {'<', "code>x y</code>"}, {'<', "/span>"}, {4, "\""}}));
  writer_.EndSentence();
  EXPECT_EQ(Output(),
            "Druk \xE2\x80\x9C<span class=\"quote\">actie</span>\xE2\x80\x9D</b> \"<i>huidige toestand</i>\" "
            "\"<span><code>x y</code></span>\"");
}

// The writer holds a sentence and writes it balanced.
TEST_F(HtmlWriterTest, HoldsASentenceAndWritesItBalanced) {
  writer_.BeginSentence();
  Text("Hond");
  Mark("</b>");
  Text("blaft");
  Mark("<b>");
  Text(".");
  writer_.EndSentence();
  EXPECT_EQ(Output(), "<b>Hond</b> blaft.");
}

}  // namespace
}  // namespace zr::test
