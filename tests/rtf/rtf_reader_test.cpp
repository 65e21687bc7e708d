// The RTF reader through its hooks: what the scanner hands the loop for
// control words, symbols, braces, escapes and destinations, and how it
// copes with corrupt input.
#include <gtest/gtest.h>

#include <string>

#include "core/text/rtf_reader.h"
#include "core/text/text_io.h"
#include "rtf/rtf_fixture.h"

namespace zr::rtf_test {
namespace {

// A set-up code other than 0 fails the test but still yields the trace. The harness is destroyed
// on return, which resets the shared reader state for the next case.
std::string TraceOf(std::string_view document, std::uint8_t direction = 0) {
  RtfHarness h(document, direction);
  EXPECT_EQ(h.Code(), 0);
  return h.Trace();
}

// The name becomes the test's name through the instantiation's lambda, so it must be a unique
// identifier.
struct TraceCase {
  const char* name;
  const char* document;
  const char* trace;
};

class ReaderTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(ReaderTrace, HandsOutTheExpectedTokens) { EXPECT_EQ(TraceOf(GetParam().document), GetParam().trace); }

// Braces trace as "<{>" and "<}>". Copied control words keep their parameter and the blank after
// them, so "\i-2 " traces as "<\i-2 >". Structure words such as \par end the text ('#') and are
// followed by their class 2 mark. Destinations that are copied whole come as one class 6 mark
// holding the rest of the group.
INSTANTIATE_TEST_SUITE_P(
    Rtf, ReaderTrace,
    ::testing::Values(
        TraceCase{"ControlWordsKeepParameterAndBlank", "{\\b Hi\\b0\\i-2 x}", "<{><\\b >Hi<\\b0><\\i-2 >x<}>"},
        TraceCase{"LineBreaksAreNotText", "a\r\nb\rc\nd", "abcd"},
        TraceCase{"StructureWordsEndTheText", "a\\par b\\tab c\\cell\\row\\sect",
                  "a#<2:par >b#<2:tab >c#<2:cell>#<2:row>#<2:sect>"},
        TraceCase{"ABackslashBeforeALineEndIsAParagraph", "a\\\r\nb", "a#<2:\r>b"},
        TraceCase{"ControlSymbolsGiveTheirText", "\\\\\\{\\}x\\~y\\_z\\-w\\:", "\\{}x<\\~> y-zw:"},
        TraceCase{"LineGivesABlank", "a\\line b", "a<\\line > b"},
        TraceCase{"HexEscapesGiveTheirByte", "caf\\'e9 \\'41", "caf\xE9 A"},
        TraceCase{"SignalBytesStayEscaped", "a\\'1ab\\'03c\\'00d", "a<\\'1a>b<\\'03>c<\\'00>d"},
        TraceCase{"UnicodeWithItsFallbackSkipped", "x\\u233\\'e9y", "x\xE9y"},
        TraceCase{"UnicodeFallbackCountFromUc", "{\\uc2 \\u8364 EUy}z", "<{><\\uc2 >\x80y<}>z"},
        TraceCase{"UcIsRestoredAtTheClosingBrace", "{\\uc0 \\u233}\\u233?x", "<{><\\uc0 >\xE9<}>\xE9x"},
        TraceCase{"NegativeUnicodeIsAnEscapeToo", "\\u-3913?",
                  "\x7F"
                  "F0B7"},
        TraceCase{"UnicodeOfASignalIsCopiedInAGroup", "a\\u26?b", "a<{\\uc0 \\u26}>b"},
        TraceCase{"UnicodeWithoutNumberIsCopiedInAGroup", "a\\u b", "a<{\\uc0 \\u }>"},
        TraceCase{"UnicodeOutOfRangeIsCopied", "\\u99999999999?", "<{\\uc0 \\u99999999999}>"},
        TraceCase{"FallbackStopsAtABrace", "\\uc3 \\u233 a}b", "<\\uc3 >\xE9<}>b"},
        TraceCase{"FallbackStopsAtTheEnd", "\\uc3 \\u233 a", "<\\uc3 >\xE9"},
        TraceCase{"FallbackTokensAreWholeEscapesAndWords", "\\uc3 \\u233\\'e9\\b0 \\{x", "<\\uc3 >\xE9x"},
        TraceCase{"StraightQuotesBecomeApostrophes", "\"x\"", "<3:22>'x<3:22>'"},
        TraceCase{"QuotationWords", "\\lquote a\\rquote \\ldblquote b\\rdblquote ", "<3:01>'a<3:03>'<3:02>'b<3:04>'"},
        TraceCase{"DashWords", "a\\emdash b\\endash c", "a-<5:6d>b-<5:6e>c"},
        TraceCase{"HighBytesWithoutAnsiAreText", "\x93x\x94\x96", "\x93x\x94\x96"},
        TraceCase{"LanguageOfTheSourceBecomesTheTarget", "\\lang9 a\\langfe9\\langnp1033\\deflang9 \\lang19",
                  "<\\lang1043 >a<\\langfe1043><\\langnp1033><\\deflang1043 ><\\lang19>"},
        TraceCase{"StarGroupsAreCopiedWhole", "{\\*\\foo {x} \\{ y}z", "<{><\\*><6:\\foo {x} \\{ y}>z"},
        TraceCase{"PicturesAreCopiedWhole", "{\\pict\\wmetafile8 0a1b{\\x}}a",
                  "<{><\\pict><6:\\wmetafile8 0a1b{\\x}}>a"},
        TraceCase{"OnlyTheFirstWordOfAGroupCopiesIt", "{\\b\\pict x}", "<{><\\b><\\pict >x<}>"},
        TraceCase{"DeferredDestinationsAreMarkedAndCopied", "{\\footnote a}{\\headerl b}\\tc c}",
                  "<{><1:footnote ><raw:a}><{><1:headerl ><raw:b}><1:tc ><raw:c}>"},
        TraceCase{"HiddenTextIsReadRaw", "a{\\v b\\par \\u233?\\'e9 \"c\"\\-}d",
                  "a<{><\\v >#b<\\par ><\\u233>?\xE9 \"c\"<\\-><}>d"},
        TraceCase{"HiddenTextEndsWithV0OrPlain", "\\v a\\v0 b\\v c\\plain d", "<\\v >#a<\\v0 >b<\\v >#c<\\plain >d"},
        TraceCase{"CodePageCharactersOfUnicode", "\\u8364?\\u8211?", "\x80\x96"},
        // A character without a byte of the code page travels inside its
        // word as an escape (lead byte 127 and four hex digits), and so do
        // the lead byte itself, typed or as a \u word.
        TraceCase{"UnicodeWithoutASingleByteIsAnEscape", "a\\u916 ?b\\u-1279?",
                  "a\x7F"
                  "0394b\x7F"
                  "FB01"},
        TraceCase{"TheEscapeLeadIsEscapedToo",
                  "a\x7F"
                  "0041\\u127?\\'7f",
                  "a\x7F"
                  "007F0041\x7F"
                  "007F\x7F"
                  "007F"}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

// The opening quotation is handed out as a class 3 mark followed by an apostrophe. OpenVariant
// then attaches the same byte as a class 4 mark once, and a second call adds nothing.
TEST(RtfReader, AQuotationTravelsWithTheWordItOpens) {
  RtfHarness h("\\ldblquote x");
  EXPECT_EQ(TextIo.GetChar(), kMarkSignal);
  EXPECT_EQ(MarksText(TakePendingMarks()), "<3:02>");
  EXPECT_EQ(TextIo.GetChar(), '\'');
  TMark* marks = nullptr;
  TextIo.OpenVariant(marks);
  EXPECT_EQ(MarksText(marks), "<4:02>");
  marks = nullptr;
  TextIo.OpenVariant(marks);
  EXPECT_EQ(marks, nullptr);
}

// A 20000-letter control word is longer than the input window yet still comes back as a single
// mark. The \pict group is copied in several marks that, joined, give exactly its text.
TEST(RtfReader, LongControlWordsAndGroupsCrossTheInputWindow) {
  const std::string word(20000, 'q');
  EXPECT_EQ(TraceOf("a\\" + word + "7 b"), "a<\\" + word + "7 >b");
  // A copied group longer than the window comes in pieces, escaped braces
  // and all, and ends at its own closing brace.
  const std::string data = std::string(12000, 'f') + "\\}\\\\" + std::string(100, '0') + "}";
  RtfHarness h("{\\pict " + data + "x");
  std::string copied;
  // Collection stops at the first character that is not a mark signal, which is the 'x' after the
  // group.
  for (std::uint8_t c = TextIo.GetChar(); c == kMarkSignal; c = TextIo.GetChar()) {
    for (TMark* m = TakePendingMarks(); m != nullptr;) {
      TMark* next = m->Next;
      // Each mark's stored bytes are appended, not its payload, so the pieces join into the text
      // as written.
      copied.append(reinterpret_cast<const char*>(m->Bytes()), m->Size);
      FreeMark(m);
      m = next;
    }
  }
  EXPECT_TRUE(copied == "{\\pict " + data) << copied.size();
  // The group's closing brace was consumed inside the copy, bringing the depth back to zero.
  EXPECT_EQ(Rtf.GroupDepth, 0);
}

TEST(RtfReader, NestingDeeperThanTheUcStackIsReadSafely) {
  // 300 groups: 255 keep their \uc value on the stack, the others keep the
  // current one; all of them closed, one fallback character is skipped again.
  const std::string document = std::string(300, '{') + "\\uc0 \\u233?" + std::string(300, '}') + "\\u233?x}}";
  RtfHarness h(document);
  std::string trace = h.Trace();
  EXPECT_EQ(trace.find('?'), trace.rfind('?'));
  EXPECT_NE(trace.find("\xE9x"), std::string::npos);
  // The two surplus closing braces take the depth below zero without being clamped.
  EXPECT_EQ(Rtf.GroupDepth, -2);
}

// Nothing after the zero byte is read. GetChar keeps returning the end of text afterwards instead
// of resuming with "cd".
TEST(RtfReader, AByteZeroEndsTheTextForGood) {
  RtfHarness h(std::string_view("ab\0cd", 5));
  EXPECT_EQ(h.Trace(), "ab");
  EXPECT_EQ(TextIo.GetChar(), kEndOfText);
}

}  // namespace
}  // namespace zr::rtf_test
