// The reader of the HTML format: what the sentence loop gets from a
// document, character by character, and which parts travel as raw marks.
#include <gtest/gtest.h>

#include <string>

#include "core/text/html_format.h"
#include "core/text/text_io.h"
#include "html/html_fixture.h"

namespace zr::test {
namespace {

const std::string kMeta = "{" + std::string(kUtf8Meta) + "}";

struct TraceCase {
  const char* name;
  std::string document;
  std::string trace;
};

class ReaderTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(ReaderTrace, GivesTheLoopTextAndMarks) {
  HtmlHarness html(GetParam().document);
  ASSERT_EQ(html.Code(), 0);
  EXPECT_EQ(html.Trace(), GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(
    Html, ReaderTrace,
    ::testing::Values(
        // Entities.
        TraceCase{"Amp", "Tom &amp; Jerry", "Tom & Jerry"},
        TraceCase{"NamedQuotes", "&ldquo;a&rdquo; &lsquo;b&rsquo; &lt;&gt;", "'{\x04&ldquo;}a'{\x04&rdquo;} 'b' <>"},
        TraceCase{"NamesHaveCase", "&AMP;", "~{&AMP;}"}, TraceCase{"Nbsp", "10&nbsp;km", "10~{&nbsp;}km"},
        TraceCase{"NbspTakesTheBlanksAround", "a &nbsp; b", "a ~{ }{&nbsp; }b"},
        TraceCase{"UnknownWithSemicolon", "AT&T; now", "AT~{&T; }now"},
        TraceCase{"UnknownWithoutSemicolon", "R&D lab", "R&D lab"},
        TraceCase{"NameOfNineThenMore", "&abcdefghijk;", "&abcdefghijk;"},
        TraceCase{"EndedByATag", "&amp<b>", "&{<b>}"}, TraceCase{"Decimal", "caf&#233;", "caf\xE9"},
        TraceCase{"Hexadecimal", "&#x41;&#X42;", "AB"}, TraceCase{"WideNarrowed", "it&#8217;s", "it's"},
        TraceCase{"WideWithoutByteKept", "5&#8364; each", "5~{&#8364; }each"},
        TraceCase{"ControlByteKept", "a&#3;b", "a~{&#3;}b"}, TraceCase{"OutOfRangeKept", "&#99999;", "~{&#99999;}"},
        // URLs are text: the sentence loop keeps them as typed.
        TraceCase{"Url", "see http://x.org/a?b=1&c=2 now", "see http://x.org/a?b=1&c=2 now"},
        TraceCase{"ColonWithoutSlashes", "Note:<b>x", "Note:{<b>}x"},
        // Text that is no prose: code elements, code classes, translate="no"
        // and class notranslate are read whole, through the closing tag of
        // the same element (elements of its name inside it nest). An inline
        // one stands in the sentence as one word: the loop reads its text
        // (tags left out, blanks and marks the loop would split at as "_")
        // and then its mark (class 7: the text's length, the text, the
        // element), which the writer writes in the word's place.
        TraceCase{"CodeNests", "a <code>x<code>y</code>z</code> b", "a xyz{\a\x3xyz<code>x<code>y</code>z</code>} b"},
        TraceCase{"TtAndVar", "<tt>ls</tt><var>n</var>", "ls{\a\x2ls<tt>ls</tt>}n{\a\x1n<var>n</var>}"},
        TraceCase{"CommandClass", "run <span class=\"command\"><strong>aptitude</strong> <span>-v</span></span>.",
                  "run aptitude_-v{\a\vaptitude_-v<span class=\"command\"><strong>aptitude</strong> "
                  "<span>-v</span></span>}."},
        TraceCase{"OneOfSeveralClasses", "<em class=\"x replaceable\">pkg</em>",
                  "pkg{\a\x3pkg<em class=\"x replaceable\">pkg</em>}"},
        // A key of no letters stays markup beside the sentence, and so does
        // an element glued to a word's letters.
        TraceCase{"KeyOfNoLetters", "press <kbd>.</kbd> now", "press { }{<kbd>.</kbd> }~now"},
        TraceCase{"GluedToAWord", "re<code>x</code>s", "re{<code>x</code>}s"},
        // So does one typed right after a colon ("written:<code>..."): the
        // word and the element's text would make one token.
        TraceCase{"AfterAColon", "written:<code>x y</code>.", "written:{<code>x y</code>}."},
        // The keys of a combination joined by "+" are one word (read
        // apart, each key's text would be written beside its element); a
        // "+" the combination does not go on after leaves the key markup.
        TraceCase{"KeyCombination", "<kbd>Ctrl</kbd>+<kbd>S</kbd>.",
                  "Ctrl+S{\a\x6"
                  "Ctrl+S<kbd>Ctrl</kbd>+<kbd>S</kbd>}."},
        TraceCase{"KeyBeforeAPlusAndAWord", "<kbd>Ctrl</kbd>+click", "{<kbd>Ctrl</kbd>}+click"},
        TraceCase{"TranslateNo", "<p translate=\"no\">Keep <b>this</b></p>x",
                  "|{<p translate=\"no\">Keep <b>this</b></p>}x"},
        TraceCase{"Notranslate", "<span class='notranslate'>a > b</span>",
                  "a_>_b{\a\x5"
                  "a_>_b<span class='notranslate'>a > b</span>}"},
        TraceCase{"ProseClassIsTranslated", "<span class=\"quote\">x</span>", "{<span class=\"quote\">}x{</span>}"},
        TraceCase{"SelfClosedCodeHasNoContent", "<code class=\"literal\"/>x", "{<code class=\"literal\"/>}x"},
        TraceCase{"CommentInsideCode", "<code><!-- </code> --></code>x", "{<code><!-- </code> --></code>}x"},
        TraceCase{"CodeToTheEnd", "<kbd>x <kbd", "{<kbd>x <kbd}"},
        // A CDATA section is copied whole, its "]]>" too.
        TraceCase{"Cdata", "<![CDATA[ a > b ]]>x", "{<![CDATA[ a > b ]]>}x"},
        // A no-break space typed as the character is a stand-in blank too.
        TraceCase{"NbspCharacter", "1.1.\xC2\xA0What", "1.1.~{\xC2\xA0}What"},
        TraceCase{"NbspByte", "10\xA0km", "10~{\xC2\xA0}km"},
        // Tags.
        TraceCase{"BlockTagsEndTheText", "<p>Hi</p>", "|{<p>}Hi|{</p>}"},
        TraceCase{"InlineTagsDoNot", "<B>Hi</b>", "{<B>}Hi{</b>}"},
        TraceCase{"UnknownTagsEndTheText", "<blink2 x>y", "|{<blink2 x>}y"},
        TraceCase{"QuotedGreaterThanStaysInTheTag", "<a title=\"x > y\">z</a>", "{<a title=\"x > y\">}z{</a>}"},
        TraceCase{"Comment", "<!-- a <b> -- c -->x", "{<!-- a <b> -- c -->}x"},
        TraceCase{"Script", "<script>if (a<b) w('</script>');\n</script>x",
                  "|{<script>if (a<b) w('</script>');\n</script>}x"},
        TraceCase{"ScriptQuoteEndsWithItsLine", "<script>// don't\n</SCRIPT >x", "|{<script>// don't\n</SCRIPT >}x"},
        TraceCase{"Style", "<style>p > a { x: 1 }</style>y", "|{<style>p > a { x: 1 }</style>}y"},
        TraceCase{"PreIsNotTranslated", "<pre>a<b>c</pre >d", "|{<pre>a<b>c</pre >}d"},
        TraceCase{"RawContentToTheEnd", "<code>x < y", "{<code>x < y}"},
        TraceCase{"PreToTheEnd", "<pre>x < y", "|{<pre>x < y}"}, TraceCase{"TagToTheEnd", "a <span", "a { }{<span}"},
        // A blank the loop took before a mark goes into the output with it.
        TraceCase{"BlankBeforeATag", "a <b>b</b> c <p>", "a { }{<b>}b{</b> }~c |{ }{<p>}"},
        // The UTF-8 declaration.
        TraceCase{"AfterHead", "<html><head><title>T</title>",
                  "|{<html>}|{<head>" + std::string(kUtf8Meta) + "}|{<title>}T|{</title>}"},
        TraceCase{"BeforeBody", "<body>x", "|" + kMeta + "{<body>}x"},
        TraceCase{"OnlyOnce", "<head><body>", "|{<head>" + std::string(kUtf8Meta) + "}|{<body>}"},
        // XHTML gets a declaration that is well-formed XML.
        TraceCase{"XhtmlNamespace", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>",
                  "|{<html xmlns=\"http://www.w3.org/1999/xhtml\">}|{<head>" + std::string(kUtf8MetaXhtml) + "}"},
        TraceCase{"XmlDeclaration", "<?xml version=\"1.0\"?><body>",
                  "|{<?xml version=\"1.0\"?>}|{" + std::string(kUtf8MetaXhtml) + "}{<body>}"},
        TraceCase{"NoneWithoutHeadOrBody", "<div>x</div>", "|{<div>}x|{</div>}"},
        TraceCase{"ReplacesTheDocumentsOwn", "<meta http-equiv=\"content-type\" content=\"text/html\">x", kMeta + "x"},
        TraceCase{"AfterHeadTheOwnIsDropped",
                  "<head><meta http-equiv='Content-Type' content='text/html; charset=utf-8'>x",
                  "|{<head>" + std::string(kUtf8Meta) + "}x"},
        TraceCase{"OtherMetaIsCopied", "<meta name=\"author\" content=\"me\">x",
                  "{<meta name=\"author\" content=\"me\">}x"},
        // Translated attribute values.
        TraceCase{"ImgAlt", "<img src=\"a.png\" alt=\"red car\">ok", "~{<img src=\"a.png\" alt=\"}red car{\">}~ok"},
        TraceCase{"UnquotedValueGetsQuotes", "x <img alt=car>\ny", "x ~{ }{<img alt=\"}car{\">\n}~y"},
        TraceCase{"EntitiesInTheValue", "<img alt='Tom &amp; &quot;J&quot;'>", "~{<img alt='}Tom & \"J\"{'>}~"},
        TraceCase{"ButtonValue", "<button value=\"Go\">", "~{<button value=\"}Go{\">}~"},
        TraceCase{"SubmitValue", "<input value=\"Send\" type=submit alt=\"no\">",
                  "~{<input value=\"}Send{\" type=submit alt=\"no\">}~"},
        TraceCase{"OtherInputAlt", "<input value=\"v\" alt=\"Pic\">", "~{<input value=\"v\" alt=\"}Pic{\">}~"},
        TraceCase{"AreaEndsTheText", "<area alt=\"Map\">", "|~{<area alt=\"}Map{\">}~"},
        TraceCase{"BlankValueIsCopied", "<img alt=\" \">", "{<img alt=\" \">}"},
        TraceCase{"NoAltIsCopied", "<img src=x>", "{<img src=x>}"},
        // Input that ends inside a construct: nothing is lost, the reading ends.
        TraceCase{"EndsInAComment", "<!-- open", "{<!-- open}"},
        TraceCase{"EndsInAQuotedValue", "<a title=\"x>y", "{<a title=\"x>y}"},
        TraceCase{"EndsAfterALessThan", "x<", "x|{<}"}, TraceCase{"EndsInAnEntity", "&#x", "&#x"},
        TraceCase{"EndsInAnAltTag", "<img alt=\"x", "{<img alt=\"x}"}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(HtmlReader, ANulByteEndsTheInput) {
  HtmlHarness html(std::string("ab\0cd", 5));
  EXPECT_EQ(html.Trace(), "ab");
}

TEST(HtmlReader, MemoryModeReadsBytesUnchanged) {
  // Windows-1252 quotation marks pass through as the bytes they are.
  HtmlHarness html(
      "\x93"
      "a\x94 caf\xE9");
  EXPECT_EQ(html.Trace(),
            "\x93"
            "a\x94 caf\xE9");
}

TEST(HtmlReader, Windows1252DeclarationMapsItsQuotationMarks) {
  HtmlHarness html(
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "\x93"
      "a\x94 \x91"
      "b\x92 \xE9");
  // Quotation marks, double and single, reach the loop as apostrophes with
  // their form kept.
  EXPECT_EQ(html.Trace(),
            kMeta + "'{\x04\xE2\x80\x9C}a'{\x04\xE2\x80\x9D} '{\x04\xE2\x80\x98}b'{\x04\xE2\x80\x99} \xE9");
  EXPECT_EQ(HtmlFormat.HtmlCharset, kCharsetLatin1);
}

TEST(HtmlReader, RefusedCharsetStopsTheReading) {
  HtmlHarness html("First.<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-no-such-set\">Second.");
  EXPECT_EQ(html.Trace(), "First.{<B>Unacceptable character set</B>}");
  EXPECT_TRUE(TextIo.Ended);
}

TEST(HtmlReader, UnknownCharsetIsRefusedToo) {
  HtmlHarness html("<meta charset=\"x-no-such-set\">x");
  EXPECT_EQ(html.Trace(), "{<B>Unacceptable character set</B>}");
  EXPECT_EQ(TextIo.IOErrorFlag, kInputRefused);
}

// A charset the reader cannot read itself is converted by the C library
// before reading: the text arrives as UTF-8, later declarations change nothing.
TEST(HtmlReader, LegacyCharsetsAreConvertedBeforeReading) {
  {
    HtmlHarness koi8("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=KOI8-R\">\xF0\xD2\xC9 x");
    EXPECT_EQ(koi8.Trace(), kMeta +
                                "\x7F"
                                "041F\x7F"
                                "0440\x7F"
                                "0438 x");
  }
  {
    HtmlHarness cp1250("<meta charset=windows-1250>\xB9 \x9A");
    EXPECT_EQ(cp1250.Trace(), kMeta +
                                  "\x7F"
                                  "0105 \x7F"
                                  "0161");
  }
  // Latin-9 is not Windows-1252: its 0xA4 is the euro sign, 0xBD the
  // ligature oe, 0xE9 still e acute.
  HtmlHarness latin9("<meta charset=\"ISO-8859-15\">\xA4 c\xBDur caf\xE9");
  EXPECT_EQ(latin9.Trace(), kMeta +
                                "\x7F"
                                "20AC c\x7F"
                                "0153ur caf\xE9");
}

// Without a declaration, a document whose bytes are UTF-8 is read as UTF-8;
// one whose bytes are not stays Windows-1252.
TEST(HtmlReader, UndeclaredUtf8IsRecognised) {
  {
    HtmlHarness utf8("caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(utf8.Trace(),
              "caf\xE9 \x7F"
              "20AC");
    EXPECT_EQ(HtmlFormat.HtmlCharset, kCharsetUtf8);
  }
  HtmlHarness bytes("caf\xE9 \x80");
  EXPECT_EQ(bytes.Trace(), "caf\xE9 \x80");
  EXPECT_NE(HtmlFormat.HtmlCharset, kCharsetUtf8);
}

// The declaration holds for the whole document, also for text before it;
// the short HTML5 form declares it too.
TEST(HtmlReader, Utf8DeclarationDecodesTheDocument) {
  {
    HtmlHarness html("\xC3\xA9<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\xC3\xA9");
    EXPECT_EQ(html.Trace(), "\xE9" + kMeta + "\xE9");
  }
  HtmlHarness html5("<meta charset=\"utf-8\">\xC3\xA9");
  EXPECT_EQ(html5.Trace(), kMeta + "\xE9");
}

struct Utf8Case {
  const char* name;
  std::string text;
  std::string trace;
};

class Utf8Trace : public ::testing::TestWithParam<Utf8Case> {};

// The clipboard's documents are UTF-8.
TEST_P(Utf8Trace, IsNarrowedOrEscaped) {
  const std::string header = "Version:0.9\r\nStartHTML:0000000035\r\n";
  HtmlHarness html(header + GetParam().text, true);
  ASSERT_EQ(html.Code(), 0);
  EXPECT_EQ(html.Trace(), GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(Html, Utf8Trace,
                         ::testing::Values(Utf8Case{"Latin1", "caf\xC3\xA9", "caf\xE9"},
                                           Utf8Case{"QuotesNarrowed", "\xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x99",
                                                    "'{\x04\xE2\x80\x9C}x'{\x04\xE2\x80\x9D} '{\x04\xE2\x80\x99}"},
                                           // Characters without a byte travel as escapes, also
                                           // those whose low bits look like '"' or '<'.
                                           Utf8Case{"Dash",
                                                    "a\xE2\x80\x94"
                                                    "b",
                                                    "a\x7F"
                                                    "2014b"},
                                           Utf8Case{"CjkIsNoQuote", "\xE8\x80\xA2\xE8\x80\xBC",
                                                    "\x7F"
                                                    "8022\x7F"
                                                    "803C"},
                                           Utf8Case{"BeyondTheFirstPlane", "\xF0\x9F\x98\x80",
                                                    "\x7F"
                                                    "D83D\x7F"
                                                    "DE00"},
                                           Utf8Case{"ControlBytes", "a\x03\x1A\x7F",
                                                    "a\x7F"
                                                    "0003\x7F"
                                                    "001A\x7F"
                                                    "007F"},
                                           // A sequence that is not UTF-8 is one U+FFFD.
                                           Utf8Case{"BrokenSequenceKeepsTheNextByte", "\xC3<b>",
                                                    "\x7F"
                                                    "FFFD{<b>}"},
                                           Utf8Case{"StrayContinuation", "\x80x",
                                                    "\x7F"
                                                    "FFFDx"},
                                           Utf8Case{"OverlongIsNoTag",
                                                    "\xC0\xBC"
                                                    "b>",
                                                    "\x7F"
                                                    "FFFDb>"},
                                           Utf8Case{"SurrogateIsNoCharacter", "\xED\xA0\x80x",
                                                    "\x7F"
                                                    "FFFDx"},
                                           Utf8Case{"RawMarksKeepTheirBytes", "<b title=\"\xC3\xA9\">",
                                                    "{<b title=\"\xC3\xA9\">}"}),
                         [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(HtmlReader, SingleByteRawMarksAreWrittenInUtf8) {
  // The output declares UTF-8, so a Windows-1252 attribute must become UTF-8.
  HtmlHarness html("<b title=\"caf\xE9 \x80\">");
  EXPECT_EQ(html.Trace(), "{<b title=\"caf\xC3\xA9 \xE2\x82\xAC\">}");
}

TEST(HtmlReader, LongRawMarksAreKeptWhole) {
  const std::string script = "<script>" + std::string(70000, 'x') + "</script>";
  HtmlHarness html(script + "y");
  EXPECT_EQ(html.Trace(), "|{" + script + "}y");
}

TEST(HtmlReader, AtEndWritesTheLayoutBetweenSentences) {
  HtmlHarness html("<p>\n  <b>Hi</b>");
  EXPECT_FALSE(HtmlAtEnd());
  EXPECT_EQ(html.Trace(), "Hi{</b>}");
  EXPECT_TRUE(HtmlAtEnd());
  EXPECT_EQ(html.Output(), "<p>\n  <b>");
}

TEST(HtmlReader, AtEndDoesNotWriteStandInBlanks) {
  HtmlHarness html("<p>&nbsp;<img alt=\"x\">");
  EXPECT_FALSE(HtmlAtEnd());
  EXPECT_EQ(html.Trace(), "x{\">}~");
  EXPECT_EQ(html.Output(), "<p>&nbsp;<img alt=\"");
}

// Clipboard header.

TEST(HtmlHeader, IsAnsweredWithANewOne) {
  const std::string document = "<html><body><!--StartFragment-->x<!--EndFragment--></body></html>";
  const std::string header =
      "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000000171\r\nStartFragment:0000000000\r\n"
      "EndFragment:0000000000\r\n";
  ASSERT_EQ(header.size(), 105u);
  HtmlHarness html(header + document, true);
  ASSERT_EQ(html.Code(), 0);
  // Nothing was written after the header: the document and its fragment
  // are empty and start right after it.
  EXPECT_EQ(html.Output(),
            "Version:1.0\nStartHTML:00000092\nEndHTML:00000092\nStartFragment:00000092\nEndFragment:00000092\n");
}

TEST(HtmlHeader, KeepsTheSourceUrl) {
  const std::string header = "Version:0.9\nStartHTML:61\nSourceURL:http://x.org/\nEndHTML:99\n\n";
  ASSERT_EQ(header.size(), 61u);
  HtmlHarness html(header + "<p>x", true);
  ASSERT_EQ(html.Code(), 0);
  EXPECT_EQ(html.Trace(), "|{<p>}x");
  EXPECT_EQ(HtmlFormat.StartHTML, 12 + 80 + 24);
  const std::string output = html.Output();
  EXPECT_EQ(output.substr(92), "SourceURL:http://x.org/\n");
  EXPECT_EQ(output.substr(0, 31), "Version:0.9\nStartHTML:00000116\n");
}

struct BadHeader {
  const char* name;
  std::string data;
};

class InvalidHeader : public ::testing::TestWithParam<BadHeader> {};

TEST_P(InvalidHeader, IsRefusedWithCode7) {
  HtmlHarness html(GetParam().data, true);
  EXPECT_EQ(html.Code(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Html, InvalidHeader,
    ::testing::Values(BadHeader{"NoVersion", "StartHTML:0000000030\r\n<html>"},
                      BadHeader{"VersionHasCase", "version:1.0\r\nStartHTML:0000000033\r\n<html>"},
                      BadHeader{"NoStartHtml", "Version:1.0\r\nEndHTML:0000000033\r\n<html>"},
                      BadHeader{"NoNumber", "Version:1.0\r\nStartHTML:\r\n<html>"}, BadHeader{"OneLine", "Version:1.0"},
                      BadHeader{"StartPastTheData", "Version:1.0\r\nStartHTML:0000009999\r\n<html>"},
                      BadHeader{"StartInsideTheHeader", "Version:1.0\r\nStartHTML:0000000005\r\n<html>"},
                      BadHeader{"StartOverflows", "Version:1.0\r\nStartHTML:99999999999999999999\r\n"},
                      BadHeader{"Empty", ""}),
    [](const ::testing::TestParamInfo<BadHeader>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zr::test
