// The correspondence document and the alternatives request document:
// their exact text, reading them back, and reading whatever a host sends.
#include <gtest/gtest.h>

#include <climits>

#include "server/engine/correspondence.h"

namespace zr {
namespace {

TEST(CorrespondenceDocumentTest, WithoutGroupsThereIsNoDocument) {
  CorrespondenceDocument document;
  document.sourceSpans = {{0, 4, 0, 0}};
  document.targetSpans = {{0, 3, 0, 0}};
  // Spans alone are not enough: with no groups, the result is empty.
  EXPECT_EQ(WriteCorrespondence(document), u"");
}

TEST(CorrespondenceDocumentTest, OneGroupIsWrittenElementByElement) {
  CorrespondenceDocument document;
  document.groups = {{}};
  document.sourceSpans = {{0, 4, 0, 0}};
  document.targetSpans = {{0, 3, 0, 0}};
  const std::u16string text = WriteCorrespondence(document);
  // Every element and list ends in a newline, and the root tag is spelled Correspondance.
  EXPECT_EQ(text,
            u"<Correspondance><Shared><E></E>\n</Shared>\n"
            u"<Source><W>0 4 0 0</W>\n</Source>\n"
            u"<Trans><W>0 3 0 0</W>\n</Trans>\n"
            u"</Correspondance>\n");
  EXPECT_EQ(ReadCorrespondence(text), document);
}

TEST(CorrespondenceDocumentTest, GroupTextsAndSpansComeBackAsWritten) {
  CorrespondenceDocument document;
  document.groups = {{u"d1", u""}, {u"", u"p2"}, {u"d3", u"p3"}, {}};
  document.sourceSpans = {{0, 3, 0, 0}, {4, 5, 2, 0}, {-1, 70000, 3, 7}, {10, 0, -1, 0}};
  document.targetSpans = {{0, 2, 0, 0}, {3, 4, 2, 0}};
  // An empty part is left out; with both parts present, D comes before P, each on its own line.
  EXPECT_EQ(WriteCorrespondenceGroup(document.groups[0]), u"<D>d1</D>\n");
  EXPECT_EQ(WriteCorrespondenceGroup(document.groups[1]), u"<P>p2</P>\n");
  EXPECT_EQ(WriteCorrespondenceGroup(document.groups[2]), u"<D>d3</D>\n<P>p3</P>\n");
  // The four numbers are written space-separated, with negatives and values beyond 16 bits as they
  // are.
  EXPECT_EQ(WriteWordSpan(document.sourceSpans[2]), u"-1 70000 3 7");
  EXPECT_EQ(ReadCorrespondence(WriteCorrespondence(document)), document);
}

TEST(CorrespondenceDocumentTest, TheListsAreFoundInsideALargerDocument) {
  // Trans comes before Source here and Shared comes last; each list is found where it stands, and
  // every E counts as one group.
  const std::u16string text =
      u"<Result><Translation>De hond</Translation>\n<Trans><W>3 4 1 0</W>\n</Trans>\n"
      u"<Source><W>4 3 1 0</W>\n<W>0 3 0 0</W>\n</Source>\n<Shared><E></E>\n<E></E>\n</Shared>\n</Result>";
  const CorrespondenceDocument document = ReadCorrespondence(text);
  EXPECT_EQ(document.groups.size(), 2u);
  EXPECT_EQ(document.sourceSpans, (std::vector<WordSpan>{{4, 3, 1, 0}, {0, 3, 0, 0}}));
  EXPECT_EQ(document.targetSpans, (std::vector<WordSpan>{{3, 4, 1, 0}}));
}

TEST(CorrespondenceDocumentTest, MalformedDocumentsReadAsFarAsTheyGo) {
  struct Case {
    std::u16string_view text;
    std::size_t groups;
    std::vector<WordSpan> source;
  };
  // A list whose closing tag is cut off, such as "</Source" without ">", gives nothing. Inside a
  // closed list, an unclosed W still adds one all-zero span.
  const Case cases[] = {
      {u"", 0, {}},
      {u"<Correspondance>", 0, {}},
      {u"<Shared><E><D>x</D>", 0, {}},
      // Without its closing tag an element is empty.
      {u"<Shared><E></E><E>", 0, {}},
      {u"<Shared><E></Shared>", 0, {}},
      {u"<Shared><E></E><E></Shared>", 2, {}},
      {u"<Source><W>1 2 3 4", 0, {}},
      {u"<Source><W>1 2 3 4</W><W></Source>", 0, {{1, 2, 3, 4}, {}}},
      {u"<Source><W></W></Source>", 0, {{}}},
      {u"<Source></W><W>", 0, {}},
      {u"<Source><W>5</W></Source", 0, {}},
      {std::u16string_view(u"<Source><W>1\0 2</W></Source>", 28), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const CorrespondenceDocument document = ReadCorrespondence(c.text);
    EXPECT_EQ(document.groups.size(), c.groups);
    EXPECT_EQ(document.sourceSpans, c.source);
    EXPECT_TRUE(document.targetSpans.empty());
  }
}

TEST(CorrespondenceDocumentTest, ASpanTakesTheNumbersAScanReads) {
  struct Case {
    std::u16string_view text;
    WordSpan span;
  };
  // Reads up to four integers, skipping whitespace and accepting signs. It stops at the first
  // character that does not continue a number, and the remaining fields stay 0. A sign followed by
  // a space reads nothing, out-of-range values clamp to INT_MAX or INT_MIN, and a fullwidth digit
  // is not a digit.
  for (const Case& c : {
           Case{u"0 5 0 0", {0, 5, 0, 0}},
           Case{u"1 2", {1, 2, 0, 0}},
           Case{u"", {0, 0, 0, 0}},
           Case{u" \t-3\n+4  5 6 7", {-3, 4, 5, 6}},
           Case{u"7 x 9 9", {7, 0, 0, 0}},
           Case{u"1,2,3,4", {1, 0, 0, 0}},
           Case{u"12ab 3", {12, 0, 0, 0}},
           Case{u"- 1 2 3", {0, 0, 0, 0}},
           Case{u"99999999999 -99999999999 2147483647 -2147483648", {INT_MAX, INT_MIN, INT_MAX, INT_MIN}},
           Case{u"\uFF11 2", {0, 0, 0, 0}},
       }) {
    EXPECT_EQ(ReadWordSpan(c.text), c.span) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(AlternativesRequestTest, TheHostsDocumentIsReadWhereverItsElementsStand) {
  // The first index and the first Translation win, so index is 2 and not 5.
  const std::u16string text =
      u"<index>2</index>\n<Translation>Tom &amp; Jerry &lt;b&gt;</Translation>\n"
      u"<t:sourceText>Tom &amp; Jerry</t:sourceText>\n"
      u"<IntermediateTranslation>a &amp; b</IntermediateTranslation>\n"
      u"<Correspondance><Shared><E></E>\n</Shared>\n<Source><W>0 3 0 0</W>\n</Source>\n"
      u"<Trans><W>0 3 0 0</W>\n</Trans>\n</Correspondance>\n"
      u"<index>5</index><Translation>second</Translation>";
  const AlternativesRequest request = ReadAlternativesRequest(text);
  // The source text and translation are unescaped.
  EXPECT_EQ(request.sourceText, u"Tom & Jerry");
  EXPECT_EQ(request.translation, u"Tom & Jerry <b>");
  EXPECT_EQ(request.index, 2);
  // Carried as the host wrote it.
  EXPECT_EQ(request.intermediate, u"a &amp; b");
  EXPECT_EQ(request.correspondences.groups.size(), 1u);
  EXPECT_EQ(request.correspondences.sourceSpans, (std::vector<WordSpan>{{0, 3, 0, 0}}));
  EXPECT_EQ(request.correspondences.targetSpans, (std::vector<WordSpan>{{0, 3, 0, 0}}));
}

TEST(AlternativesRequestTest, MissingElementsGiveEmptyTextsAndIndexZero) {
  // A missing, non-numeric or unclosed index reads as 0.
  for (std::u16string_view text : {u"", u"<Translation>&amp;</Translation>", u"<index>x</index>", u"<index>"}) {
    const AlternativesRequest request = ReadAlternativesRequest(text);
    EXPECT_EQ(request.index, 0);
    EXPECT_EQ(request.sourceText, u"");
    EXPECT_EQ(request.intermediate, u"");
    EXPECT_TRUE(request.correspondences.groups.empty());
  }
  EXPECT_EQ(ReadAlternativesRequest(u"<Translation>&amp;</Translation>").translation, u"&");
}

TEST(AlternativesRequestTest, TheWrittenRequestReadsBack) {
  AlternativesRequest request;
  request.sourceText = u"Tom &amp; Jerry";
  request.translation = u"Tom &amp; Jerry";
  request.correspondences.groups = {{}, {}};
  request.correspondences.sourceSpans = {{0, 3, 0, 0}, {10, 5, 1, 0}};
  request.correspondences.targetSpans = {{0, 3, 0, 0}};
  request.index = 1;
  const std::u16string text = WriteAlternativesRequest(request);
  // 63 units: the 18-unit root tag, 14 for the open tag, 15 for the text, 15 for the close tag,
  // and 1 for the newline.
  EXPECT_EQ(text.substr(0, 63), u"<AlternativesInfo><t:sourceText>Tom &amp; Jerry</t:sourceText>\n");
  // An empty intermediate is not written.
  EXPECT_EQ(text.find(u"IntermediateTranslation"), std::u16string::npos);
  // The index follows the correspondence document and comes just before the closing root tag.
  EXPECT_NE(text.find(u"</Correspondance>\n<index>1</index>\n</AlternativesInfo>\n"), std::u16string::npos);

  const AlternativesRequest back = ReadAlternativesRequest(text);
  EXPECT_EQ(back.sourceText, u"Tom & Jerry");
  EXPECT_EQ(back.translation, u"Tom & Jerry");
  EXPECT_EQ(back.correspondences, request.correspondences);
  EXPECT_EQ(back.index, 1);

  request.intermediate = u"x &amp; y";
  // The intermediate text is written and read back unchanged, still escaped.
  EXPECT_EQ(ReadAlternativesRequest(WriteAlternativesRequest(request)).intermediate, u"x &amp; y");
}

}  // namespace
}  // namespace zr
