/*
 * Tests the web text helpers: URL escaping and unescaping in narrow and wide form, the SOAP
 * envelope builders, and the HTML fix-ups that strip quotes, force a UTF-8 charset, find frame
 * tags, and derive, read or insert a base URL. Most tests are tables of input and expected output,
 * and each one pins an exact string, including empty text, cut-off escapes and tags that never
 * close. Tests that touch the wide URL functions run under the WebText fixture, which pins the
 * ANSI code page before each test.
 */
#include "server/support/web_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_pages.h"

namespace zr {
namespace {

// The line ForceUtf8Charset puts directly after the opening head tag; expected pages are built
// around it.
const std::u16string kMeta = u"<meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\">\n";

// The wide URL functions go through the ANSI code page; fix it so the
// answers do not depend on the machine's setting.
class WebText : public ::testing::Test {
 protected:
  // TearDown puts the setting back after each test, so later tests outside the fixture do not
  // inherit 1252.
  void SetUp() override { platform::testing::SetAnsiCodePage(1252); }
  void TearDown() override { platform::testing::SetAnsiCodePage(0); }
};

// --- URL escaping --------------------------------------------------------------

TEST(UrlEscaping, EscapesAllButLettersDigitsAndSevenMarks) {
  // Letters, digits and the seven marks pass unchanged; any other byte becomes a percent sign and
  // two lowercase hex digits, so a space (0x20) gives %20 and byte 0xE9 gives %e9.
  EXPECT_EQ(UrlEscapeNarrow("aZ09-_!*'()"), "aZ09-_!*'()");
  EXPECT_EQ(UrlEscapeNarrow("a b"), "a%20b");
  EXPECT_EQ(UrlEscapeNarrow("\xE9"), "%e9");
  // The dot, slash, tilde and the percent sign itself are escaped as well.
  EXPECT_EQ(UrlEscapeNarrow("./~%"), "%2e%2f%7e%25");
  // An embedded NUL byte is escaped too, so the length comes from the string rather than from a
  // terminator.
  EXPECT_EQ(UrlEscapeNarrow(std::string("\0", 1)), "%00");
  EXPECT_EQ(UrlEscapeNarrow(""), "");
}

// Any two characters after a percent sign are decoded, hex or not: for %zz that gives 16 x 35 + 35
// = 595, and 595 - 512 = 83, the letter S. A percent sign within the last two characters, as in
// "%4" or the tail of "%41%", is kept as text.
TEST(UrlEscaping, UnescapesAnyTwoCharactersAfterAPercentSign) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"%2F", "/"},   {"%2f", "/"}, {"a%20b", "a b"}, {"%e9", "\xE9"}, {"%zz", "S"},  // 16 x 35 + 35, modulo 256
      {"50%", "50%"},                                                                 // too near the end: kept as text
      {"%4", "%4"},   {"%", "%"},   {"%41%", "A%"},   {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlUnescapeNarrow(c.in), c.out) << c.in;
}

TEST_F(WebText, WideUrlEscapingGoesThroughTheAnsiCodePage) {
  // Under code page 1252, U+00E9 becomes one byte before escaping, so it comes out as %e9;
  // unescaping also accepts the uppercase %E9.
  EXPECT_EQ(UrlEscape(u"a b\u00E9"), u"a%20b%e9");
  EXPECT_EQ(UrlUnescape(u"a%20b%E9"), u"a b\u00E9");
  // The equals sign, ampersand, question mark and U+00FC, which 1252 holds, all survive a round
  // trip.
  EXPECT_EQ(UrlUnescape(UrlEscape(u"x=1&y=\u00FC?")), u"x=1&y=\u00FC?");
}

// --- SOAP envelope -------------------------------------------------------------

TEST(SoapEnvelope, WritesTheEnvelopeLinesWithCrLf) {
  // Each of the three opening lines ends in CR LF: the XML declaration, the envelope with its
  // namespace and encoding style, and the opening Body tag.
  EXPECT_EQ(SoapEnvelopeStart(),
            u"<?xml version=\"1.0\"?>\r\n"
            u"<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            u"SOAP:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
            u"<SOAP:Body>\r\n");
  EXPECT_EQ(SoapEnvelopeEnd(), u"</SOAP:Body>\r\n</SOAP:Envelope>\r\n");
}

TEST(SoapEnvelope, MakesPrefixedElementsEndedByALineFeed) {
  // Attributes follow the element name after one space, and the element ends with a bare LF,
  // unlike the CR LF envelope lines.
  EXPECT_EQ(MakeSoapBody(u"a=\"1\"", u"<x/>"), u"<SOAP:Body a=\"1\"><x/></SOAP:Body>\n");
  // An empty attribute string still leaves the space before the closing angle bracket.
  EXPECT_EQ(MakeSoapEnvelope(u"", u"v"), u"<SOAP:Envelope >v</SOAP:Envelope>\n");
}

// --- HTML page fix-ups ---------------------------------------------------------

TEST(HtmlFixUps, StripQuotes) {
  struct Case {
    std::u16string in, out;
  };
  // At most one leading and one trailing double quote go; single quotes stay, and a lone quote
  // character is kept as it is.
  const Case cases[] = {
      {u"", u""},     {u"\"", u"\""}, {u"\"\"", u""},   {u"\"a\"", u"a"},
      {u"\"a", u"a"}, {u"a\"", u"a"}, {u"'a'", u"'a'"}, {u"\"\"a\"\"", u"\"a\""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripQuotes(c.in), c.out);
}

// Every charset value in the head is rewritten to UTF-8, whatever the quoting or the tag's letter
// case; kMeta goes in after the head tag, and charset text in the body is left alone.
TEST(HtmlFixUps, ForceUtf8CharsetReplacesEveryValueInTheHead) {
  std::u16string page =
      u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"
      u"<META CHARSET='euc-jp'></head><body>charset=x</body></html>";
  std::u16string charset;
  // An empty charset argument receives the value the page held.
  ForceUtf8Charset(page, charset);
  EXPECT_EQ(charset, u"Shift_JIS");  // the first value, as the page held it
  EXPECT_EQ(page, u"<html><head>" + kMeta +
                      u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                      u"<META CHARSET='UTF-8'></head><body>charset=x</body></html>");

  // A charset the caller already has stays; the page changes all the same.
  std::u16string page2 = u"<HTML><HEAD><meta charset=\"latin1\"></HEAD><BODY>";
  std::u16string known = u"given";
  // A charset argument that is not empty keeps its value.
  ForceUtf8Charset(page2, known);
  EXPECT_EQ(known, u"given");
  EXPECT_EQ(page2, u"<HTML><HEAD>" + kMeta + u"<meta charset=\"UTF-8\"></HEAD><BODY>");
}

TEST(HtmlFixUps, ForceUtf8CharsetWithoutAHeadOrBody) {
  struct Case {
    const char* what;
    std::u16string page, result;
  };
  // When the page has no head, one is built from the meta tag without its newline, and the newline
  // follows the closing head tag.
  const std::u16string headWithMeta =
      u"<head><meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\"></head>\n";
  // Without an html tag, or with one only inside script text, the page stays as it is. A head
  // without a body also leaves the page unchanged, so a body tag is needed before anything is
  // rewritten.
  const Case cases[] = {
      {"no html", u"<body>x</body>", u"<body>x</body>"},
      {"html in a script string", u"<script>document.write('<html><head></head><body>')</script>",
       u"<script>document.write('<html><head></head><body>')</script>"},
      {"no head: one is made after <html>", u"<HTML><body>x</body>", u"<HTML>" + headWithMeta + u"<body>x</body>"},
      {"no head and no plain <html>: at the start", u"<html lang=nl><body>", headWithMeta + u"<html lang=nl><body>"},
      {"a head without a body", u"<html><head><title>t</title>", u"<html><head><title>t</title>"},
      {"no charset: the meta tag alone", u"<html><head></head><body>", u"<html><head>" + kMeta + u"</head><body>"},
      {"a value never runs into the body", u"<html><head>charset=x<body>y</body>",
       u"<html><head>" + kMeta + u"charset=UTF-8<body>y</body>"},
  };
  for (const auto& c : cases) {
    std::u16string page = c.page;
    std::u16string charset;
    ForceUtf8Charset(page, charset);
    EXPECT_EQ(page, c.result) << c.what;
  }
}

// The flag records whether the search is inside a comment. The first call finds the commented
// frame, sets the flag and returns the position of the closing "-->". The next call, started
// there, clears the flag and returns the real frame tag, and a search past it returns -1.
TEST(HtmlFixUps, FindFrameTagStepsOverCommentedFrames) {
  const std::u16string page = u"<!-- <frame src=a> --><frame src=b>";
  bool inside = false;
  const std::int32_t first = FindFrameTag(page, 0, inside);
  EXPECT_TRUE(inside);
  EXPECT_EQ(first, static_cast<std::int32_t>(page.find(u"-->")));
  const std::int32_t second = FindFrameTag(page, first, inside);
  EXPECT_FALSE(inside);
  EXPECT_EQ(second, static_cast<std::int32_t>(page.find(u"<frame src=b")));
  EXPECT_EQ(FindFrameTag(page, second + 1, inside), -1);

  // A frameset tag counts, because it starts with the same characters.
  EXPECT_EQ(FindFrameTag(u"<frameset><frame>", 0, inside), 0);
  EXPECT_EQ(FindFrameTag(u"<FRAME>", 0, inside), -1);  // this search keeps letter case
  // A negative start, or a start past the end, returns -1.
  EXPECT_EQ(FindFrameTag(u"<frame>", -1, inside), -1);
  EXPECT_EQ(FindFrameTag(u"<frame>", 8, inside), -1);
  inside = true;
  // An empty page returns -1 and clears the flag.
  EXPECT_EQ(FindFrameTag(u"", 0, inside), -1);
  EXPECT_FALSE(inside);
}

TEST_F(WebText, MakeBaseUrl) {
  struct Case {
    std::u16string url, base;
  };
  const Case cases[] = {
      {u"www.a.com/dir/page.asp?x=1", u"http://www.a.com/dir/"},
      {u"www.a.com/dir/page.html", u"http://www.a.com/dir/page.html"},
      {u"HTTP://a.com/x?y", u"HTTP://a.com/"},
      {u"http://a.com?x", u"http://a.com?x"},       // the only slash is the scheme's
      {u"a.com/p?x=%2Fy", u"http://a.com/p?x=/y"},  // the last slash lies inside the query
      {u"www.a.com%2Fd%2Fp%3Fq", u"http://www.a.com/d/"},
      {u"https://a.com/d/p?q", u"https://a.com/d/"},  // a scheme of its own is kept
      {u"", u"http://"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeBaseUrl(c.url, u'?'), c.base) << testing::PrintToString(c.url);
  // Any separator character works the same way, here the fragment mark.
  EXPECT_EQ(MakeBaseUrl(u"a.com/d/p#frag", u'#'), u"http://a.com/d/");
}

// Only the href of a base tag counts. With false the value is lowercased, so X.com becomes x.com.
// The value ends at the closing quotation mark, before an escaped one, at the end of the tag, or
// at the end of the page.
TEST(HtmlFixUps, ExtractBaseHref) {
  struct Case {
    std::u16string page, href;
  };
  const Case cases[] = {
      {u"<HEAD><BASE HREF=\"http://X.com/\"></HEAD>", u"http://x.com/"},
      {u"<head></head>", u""},
      {u"<base target=_top><a href=\"x\">", u""},      // the href belongs to another tag
      {u"<base href=\"http://a/\\\">", u"http://a/"},  // ends before an escaped quotation mark
      {u"<base href=\"http://a/>", u"http://a/"},      // no closing mark: ends at the tag
      {u"<base href=\"http://a/", u"http://a/"},       // no end at all: the rest of the page
      {u"<base href=\"\">", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractBaseHref(c.page, false), c.href) << testing::PrintToString(c.page);
  EXPECT_EQ(ExtractBaseHref(u"<base href=\"x/\">", true), u"x/");
}

TEST_F(WebText, InsertBaseTagKeepsABaseThePageNames) {
  const std::u16string original = u"<html><head><base href=\"HTTP://A.com/\"></head><body></body></html>";
  std::u16string page = original;
  // When the page names its own base, InsertBaseTag returns that value lowercased, ignores the URL
  // argument and leaves the page untouched.
  EXPECT_EQ(InsertBaseTag(page, u"www.b.com/x?y"), u"http://a.com/");
  EXPECT_EQ(page, original);
}

// Otherwise it returns the base made from the URL and inserts a base line before the first link in
// the head, or before the end of the head. Tag names match in any letter case. Without a head, one
// is built before the body or at the very start; a head that never ends still gets the return
// value, but the page is left as it was.
TEST_F(WebText, InsertBaseTagPlacesTheBaseBeforeLinksInTheHead) {
  const std::u16string url = u"www.a.com/d/p?q";
  const std::u16string line = u"<base href=\"http://www.a.com/d/\">\n";
  struct Case {
    const char* what;
    std::u16string page, result;
  };
  const Case cases[] = {
      {"before the first link", u"<html><head><title>t</title><LINK rel=x></head><body>",
       u"<html><head><title>t</title>" + line + u"<LINK rel=x></head><body>"},
      {"before the end of the head", u"<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>",
       u"<HTML><HEAD><TITLE>t</TITLE>" + line + u"</HEAD><BODY>"},
      {"a head of its own before the body", u"<html><body>x</body></html>",
       u"<html><head>\n" + line + u"</head>\n<body>x</body></html>"},
      {"a head of its own at the start", u"plain text", u"<head>\n" + line + u"</head>\nplain text"},
      {"a body before the head", u"<body><head>", u"<head>\n" + line + u"</head>\n<body><head>"},
      {"a head that never ends", u"<html><head><title>t", u"<html><head><title>t"},
  };
  for (const auto& c : cases) {
    std::u16string page = c.page;
    EXPECT_EQ(InsertBaseTag(page, url), u"http://www.a.com/d/") << c.what;
    EXPECT_EQ(page, c.result) << c.what;
  }
}

// The returned base keeps the raw characters, while the inserted attribute writes the quotation
// mark as &quot; and the ampersand as &amp;, so the value stays inside the attribute.
TEST_F(WebText, InsertBaseTagKeepsAQuotationMarkInsideTheAttribute) {
  std::u16string page = u"<html><head></head><body>";
  const std::u16string base = InsertBaseTag(page, u"a.com/\"><script>x()</script>&/p?q");
  EXPECT_EQ(base, u"http://a.com/\"><script>x()</script>&/");
  EXPECT_EQ(page, u"<html><head><base href=\"http://a.com/&quot;><script>x()</script>&amp;/\">\n</head><body>");
}

}  // namespace
}  // namespace zr
