/*
 * Tests the markup helpers: the HTML and XML entity tables, writers that wrap a value in tags,
 * readers that find an element's content by exact tag and a moving position, escaping and
 * unescaping with an optional ReplacementObserver told of each change, and name sanitising,
 * attribute building and local-name comparison. Writers never escape and readers never unescape,
 * so callers pair EscapeXml with MakeXmlElement and UnescapeXml with GetXmlElement, as the
 * round-trip tests do. The position given to FindXmlElement is both input and output: it starts
 * the search and is set to the content start, or to -1 when nothing more is found.
 */
#include "server/support/markup.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/code_pages.h"

namespace zr {
namespace {

using namespace std::string_literals;

// --- Entity tables -----------------------------------------------------------

TEST(EntityMaps, HtmlTableRowsInOrder) {
  const EntityMap& table = HtmlEntityMap();
  // 243 rows but only 241 distinct names, because ndash and mdash each appear twice.
  ASSERT_EQ(table.size(), 243u);
  // The first 96 rows cover codes 0xA0 to 0xFF in order, so index i holds 0xA0 + i; index 95 holds
  // 0xFF, yuml.
  for (std::size_t i = 0; i < 96; ++i) EXPECT_EQ(table[i].code, 0xA0 + i) << table[i].name.size();
  EXPECT_EQ(table[0].name, u"nbsp;");
  EXPECT_EQ(table[95].name, u"yuml;");
  EXPECT_EQ(table[96].name, u"fnof;");
  EXPECT_EQ(table[96].code, 0x0192);
  // Rows are numbered from 1: ndash and mdash stand at 105-106 and 171-172.
  for (std::size_t row : {105u, 171u}) {
    // row - 1 turns the 1-based row number into an index, so indices 104 and 170 hold ndash and
    // 105 and 171 hold mdash.
    EXPECT_EQ(table[row - 1].name, u"ndash;");
    EXPECT_EQ(table[row - 1].code, 0x2013);
    EXPECT_EQ(table[row].name, u"mdash;");
    EXPECT_EQ(table[row].code, 0x2014);
  }
  EXPECT_EQ(table[242].name, u"diams;");
  EXPECT_EQ(table[242].code, 0x2666);

  std::set<std::u16string> names;
  for (const auto& entry : table) {
    ASSERT_FALSE(entry.name.empty());
    EXPECT_EQ(entry.name.back(), u';');
    names.insert(entry.name);
  }
  // Two fewer than the rows, since the repeated ndash and mdash collapse in the set.
  EXPECT_EQ(names.size(), 241u);
  // None of these names has an HTML row, which is why EscapeXml writes U+0152 as a number further
  // down.
  for (const char16_t* absent : {u"quot;", u"amp;", u"lt;", u"gt;", u"OElig;", u"oelig;", u"Scaron;", u"scaron;",
                                 u"Yuml;", u"circ;", u"tilde;"}) {
    EXPECT_EQ(names.count(absent), 0u);
  }
}

TEST(EntityMaps, SpotChecksOfCodes) {
  const std::pair<const char16_t*, std::uint16_t> expected[] = {
      {u"euro;", 0x20AC},  {u"Omega;", 0x03A9}, {u"sigmaf;", 0x03C2}, {u"thetasym;", 0x03D1}, {u"piv;", 0x03D6},
      {u"prime;", 0x2032}, {u"Prime;", 0x2033}, {u"image;", 0x2111},  {u"weierp;", 0x2118},   {u"crarr;", 0x21B5},
      {u"lang;", 0x2329},  {u"rang;", 0x232A},  {u"loz;", 0x25CA},    {u"there4;", 0x2234},   {u"zwnj;", 0x200C},
  };
  // Linear search by name; each listed name must exist and carry its code, and the code is
  // streamed on failure to show which pair broke.
  for (const auto& [name, code] : expected) {
    bool found = false;
    for (const auto& entry : HtmlEntityMap()) {
      if (entry.name == name) {
        EXPECT_EQ(entry.code, code) << static_cast<int>(code);
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << static_cast<int>(code);
  }
}

TEST(EntityMaps, XmlTableAndBuilders) {
  const EntityMap& table = XmlEntityMap();
  // Five rows in a fixed order: lt, gt, amp, apos, quot.
  ASSERT_EQ(table.size(), 5u);
  const std::pair<const char16_t*, std::uint16_t> rows[] = {
      {u"lt;", u'<'}, {u"gt;", u'>'}, {u"amp;", u'&'}, {u"apos;", u'\''}, {u"quot;", u'"'}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(table[i].name, rows[i].first);
    EXPECT_EQ(table[i].code, rows[i].second);
  }
  // The builders append.
  EntityMap built;
  BuildXmlEntityMap(built);
  BuildHtmlEntityMap(built);
  // 248 = 5 XML rows + 243 HTML rows, so neither builder clears the map first.
  EXPECT_EQ(built.size(), 248u);
}

// --- Writer ------------------------------------------------------------------

TEST(MakeXmlElement, TagsValueAndLineFeed) {
  // Content goes in exactly as given, followed by one line feed.
  EXPECT_EQ(MakeXmlElement(u"Translation", u"Hallo &amp; dag"), u"<Translation>Hallo &amp; dag</Translation>\n");
  EXPECT_EQ(MakeXmlElement(u"E", u""), u"<E></E>\n");
  // The third argument is a namespace prefix written before the tag as p: in both tags.
  EXPECT_EQ(MakeXmlElement(u"E", u"v", u"p"), u"<p:E>v</p:E>\n");
  // The writer never escapes.
  EXPECT_EQ(MakeXmlElement(u"E", u"<b>"), u"<E><b></E>\n");
  // Bools are written as 1 and 0.
  EXPECT_EQ(MakeBoolXmlElement(u"On", true), u"<On>1</On>\n");
  EXPECT_EQ(MakeBoolXmlElement(u"On", false, u"x"), u"<x:On>0</x:On>\n");
}

TEST(MakeXmlElement, WithAttributesAndNarrow) {
  EXPECT_EQ(MakeXmlElementWithAttributes(u"F", u"a=\"1\"", u"v"), u"<F a=\"1\">v</F>\n");
  // With empty attributes a space still follows the name, giving <p:F >.
  EXPECT_EQ(MakeXmlElementWithAttributes(u"F", u"", u"v", u"p"), u"<p:F >v</p:F>\n");
  // The narrow writer copies bytes through unchanged under the injected ANSI code page, which is
  // reset to 0 afterwards.
  platform::testing::SetAnsiCodePage(1252);
  EXPECT_EQ(MakeXmlElementNarrow("Caf\xE9", "\x80", ""), "<Caf\xE9>\x80</Caf\xE9>\n");
  EXPECT_EQ(MakeXmlElementNarrow("E", "v", "p"), "<p:E>v</p:E>\n");
  platform::testing::SetAnsiCodePage(0);
}

// --- Reader ------------------------------------------------------------------

TEST(FindXmlElement, ExactTagsOnly) {
  // Only an opening tag written exactly as <name> matches: the element with an attribute is
  // skipped, lookups are case-sensitive, and a prefixed element is found only when the prefix is
  // part of the searched name.
  const std::u16string document = u"<Opt a=\"1\">x</Opt>\n<opt>y</opt>\n<p:Opt>z</p:Opt>\n";
  EXPECT_EQ(GetXmlElement(document, u"Opt"), u"");
  EXPECT_EQ(GetXmlElement(document, u"opt"), u"y");
  EXPECT_EQ(GetXmlElement(document, u"p:Opt"), u"z");
  EXPECT_EQ(GetXmlElement(u"<A>1</A>", u"B"), u"");
}

TEST(FindXmlElement, ContentAsTheDocumentHoldsIt) {
  // Entities and CR LF come back as stored, and the first matching element wins.
  EXPECT_EQ(GetXmlElement(u"<T> a &amp; b\r\n</T>", u"T"), u" a &amp; b\r\n");
  EXPECT_EQ(GetXmlElement(u"<T>first</T><T>second</T>", u"T"), u"first");
  // An element holding one of the same name ends at the inner closing tag.
  EXPECT_EQ(GetXmlElement(u"<a>x<a>y</a>z</a>", u"a"), u"x<a>y");
}

TEST(FindXmlElement, DocumentShorterThanTheSmallestElement) {
  // For name a the smallest element has 2 x 1 + 5 = 7 units.
  std::int32_t position = 0;
  EXPECT_EQ(FindXmlElement(u"<a></a", u"a", position), u"");
  // Six units is below the seven-unit minimum, so the search gives up at once.
  EXPECT_EQ(position, -1);
  position = 0;
  EXPECT_EQ(FindXmlElement(u"<a>1</a", u"a", position), u"");
  EXPECT_EQ(position, 3);  // seven units: the opening tag is found, the closing one is not
  // The narrow reader has no such check.
  position = 0;
  EXPECT_EQ(FindXmlElementNarrow("<a></a", "a", position), "");
  EXPECT_EQ(position, 3);
}

TEST(FindXmlElement, LoopVisitsEveryElementThenStops) {
  // Three opening tags but only two complete elements, the second one empty.
  const std::u16string document = u"<a>1</a>\n<a></a>\n<a>3";
  std::vector<std::pair<std::u16string, std::int32_t>> seen;
  std::int32_t position = 0;
  // Each call resumes from position, so the loop ends only when it becomes -1. Content is taken
  // before that check because the call returns it together with the new position.
  for (;;) {
    std::u16string content = FindXmlElement(document, u"a", position);
    if (position == -1) break;
    seen.emplace_back(std::move(content), position);
    ASSERT_LT(seen.size(), 10u);
  }
  // Positions are content starts: 3, 12 and 20. The empty second element and the unclosed third
  // both yield empty content at a valid position. FindAllXmlElements keeps only the non-empty
  // content, so a non-negative position with empty content does not by itself mean a found
  // element.
  const std::vector<std::pair<std::u16string, std::int32_t>> expected = {{u"1", 3}, {u"", 12}, {u"", 20}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(FindAllXmlElements(document, u"a"), std::vector<std::u16string>{u"1"});
}

TEST(FindXmlElement, SearchStopsAtNul) {
  // "<a>1</a>" fills indices 0 to 7 and the NUL sits at 8. The NUL ends the search as the document
  // end would, and an element whose content holds a NUL yields nothing.
  const std::u16string document = u"<a>1</a>\0<a>2</a>\n"s;
  std::int32_t position = 0;
  EXPECT_EQ(FindXmlElement(document, u"a", position), u"1");
  EXPECT_EQ(FindXmlElement(document, u"a", position), u"");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(GetXmlElement(u"<a>1\0</a>"s, u"a"), u"");
  // From past the NUL the search runs on to the next one.
  position = 9;
  EXPECT_EQ(FindXmlElement(document, u"a", position), u"2");
}

TEST(FindXmlElement, PositionOutsideTheDocument) {
  const std::u16string document = u"<a>1</a>\n";
  // Negative starts and starts past the 9-unit document end the search with -1 rather than being
  // used as indices.
  for (std::int32_t start : {-1, -5, 10, INT32_MAX}) {
    std::int32_t position = start;
    EXPECT_EQ(FindXmlElement(document, u"a", position), u"");
    EXPECT_EQ(position, -1) << start;
  }
  std::int32_t position = 9;  // the end itself
  EXPECT_EQ(FindXmlElement(document, u"a", position), u"");
  EXPECT_EQ(position, -1);
}

TEST(FindXmlElement, LongNamesAreSearchedWhole) {
  const std::u16string name(1200, u'n');
  const std::u16string document = MakeXmlElement(name, u"v");
  // A 1200-unit name still matches whole, and a 998-unit prefix of it does not, because the tag
  // must close right after the name.
  EXPECT_EQ(GetXmlElement(document, name), u"v");
  EXPECT_EQ(GetXmlElement(document, name.substr(0, 998)), u"");
}

TEST(FindXmlElementNarrow, AsTheWideReader) {
  const std::string document = "<a>1</a>\n<a></a>\n<b>x</b>\n<a>4</a>\n";
  EXPECT_EQ(GetXmlElementNarrow(document, "b"), "x");
  EXPECT_EQ(GetXmlElementNarrow(document, "c"), "");
  // The narrow list also skips the empty element, giving 1 and 4.
  EXPECT_EQ(FindAllXmlElementsNarrow(document, "a"), (std::vector<std::string>{"1", "4"}));
  std::int32_t position = 0;
  EXPECT_EQ(FindXmlElementNarrow(document, "a", position), "1");
  EXPECT_EQ(position, 3);
  // position = 0 resets the variable within the call, since the reader writes back through it.
  EXPECT_EQ(FindXmlElementNarrow("<a>1\0</a>"s, "a", position = 0), "");
  position = 100;
  // 100 lies past the 35-byte document.
  EXPECT_EQ(FindXmlElementNarrow(document, "a", position), "");
  EXPECT_EQ(position, -1);
}

// Malformed markup of every shape: the readers end, and never read outside
// the document (the address sanitizer watches).
TEST(FindXmlElement, MalformedMarkupIsReadSafely) {
  // Eleven explicit units, the last an explicit NUL; random() % 11 can pick that NUL but never the
  // array's terminator.
  const char16_t alphabet[] = u"<>/a&#;x1 \0";
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::u16string document(random() % 24, u' ');
    for (auto& c : document) c = alphabet[random() % 11];
    const std::u16string copy = document;  // no spare capacity past the end
    // Starts range from 0 to the size inclusive, so the end itself is also tried.
    std::int32_t position = static_cast<std::int32_t>(random() % (copy.size() + 1));
    int steps = 0;
    while (position != -1) {
      const std::u16string content = FindXmlElement(copy, u"a", position);
      ASSERT_LE(content.size(), copy.size());
      // Caps the loop so a reader that stops advancing fails instead of hanging.
      ASSERT_LT(++steps, 30);
    }
    EXPECT_LE(FindAllXmlElements(copy, u"a").size(), copy.size());
    // Every unit is ASCII or NUL, so the narrow copy holds the same characters.
    std::string narrow(copy.begin(), copy.end());
    EXPECT_LE(FindAllXmlElementsNarrow(narrow, "a").size(), narrow.size());
    const std::u16string unescaped = UnescapeXml(copy);
    EXPECT_LE(unescaped.size(), copy.size());
  }
}

// --- Escaping ----------------------------------------------------------------

struct Replacement {
  // Index in the input where a replaced unit or reference starts.
  std::int32_t position;
  // Units added to the text by the replacement, negative when it shrinks.
  std::int32_t change;
  // Defaulted comparison lets whole vectors of calls be compared at once.
  bool operator==(const Replacement&) const = default;
};

class Recorder : public ReplacementObserver {
 public:
  // Records each call in order for later comparison.
  void Replaced(std::int32_t position, std::int32_t change) override { calls.push_back({position, change}); }
  std::vector<Replacement> calls;
};

TEST(EscapeXml, AsEveryCallerCallsIt) {
  // Default escaping replaces only <, & and >, and writes C0 controls other than tab, LF and CR,
  // as well as DEL and C1 controls, as decimal references. Quotes and non-ASCII stay, and an
  // existing entity is escaped again.
  EXPECT_EQ(EscapeXml(u"a<b & c>d"), u"a&lt;b &amp; c&gt;d");
  EXPECT_EQ(EscapeXml(u"\"'\t\n\r"), u"\"'\t\n\r");
  EXPECT_EQ(EscapeXml(u"\u0007\u007F\u009F\u0000"s), u"&#7;&#127;&#159;&#0;");
  EXPECT_EQ(EscapeXml(u"caf\u00E9 \u4E9C \U0001F600"), u"caf\u00E9 \u4E9C \U0001F600");
  EXPECT_EQ(EscapeXml(u"&amp;"), u"&amp;amp;");
  EXPECT_EQ(EscapeXml(u""), u"");
  EXPECT_EQ(EscapeXml(u"plain text"), u"plain text");
}

TEST(EscapeXml, NonAsciiByNameOrNumber) {
  // With the fourth argument true, a non-ASCII unit is written by its HTML table name where one
  // exists, else as a decimal number; with it false, always as a number.
  EXPECT_EQ(EscapeXml(u"\u00E9", true, nullptr, true), u"&eacute;");
  EXPECT_EQ(EscapeXml(u"\u00E9", true, nullptr, false), u"&#233;");
  EXPECT_EQ(EscapeXml(u"\u0152", true, nullptr, true), u"&#338;");   // no OElig row
  EXPECT_EQ(EscapeXml(u"\u2014", true, nullptr, true), u"&mdash;");  // the first of its two rows
  EXPECT_EQ(EscapeXml(u"\u0085", true, nullptr, true), u"&#133;");
  // Each UTF-16 unit is escaped on its own, so U+1F600 becomes its two surrogates, 0xD83D = 55357
  // and 0xDE00 = 56832.
  EXPECT_EQ(EscapeXml(u"\U0001F600", true, nullptr, true), u"&#55357;&#56832;");
  EXPECT_EQ(EscapeXml(u"<\u00A0>", true, nullptr, true), u"&lt;&nbsp;&gt;");
}

TEST(EscapeXml, NonAsciiOnlyLeavesMarkup) {
  // Markup characters pass untouched, while non-ASCII and control units still become references;
  // tab stays.
  EXPECT_EQ(EscapeXmlNonAscii(u"<\u00E9&\u0001>\t"), u"<&eacute;&&#1;>\t");
  EXPECT_EQ(EscapeXmlNonAscii(u"\u00E9", nullptr, false), u"&#233;");
  EXPECT_EQ(EscapeXmlNonAscii(u"a<b"), u"a<b");
}

TEST(EscapeXml, ObserverHearsEachReplacement) {
  Recorder recorder;
  EXPECT_EQ(EscapeXml(u"a<b\u00E9&", true, &recorder, true), u"a&lt;b&eacute;&amp;");
  // < at 1 becomes 4 units (+3), the unit at 3 becomes &eacute; (+7), and & at 4 becomes &amp;
  // (+4).
  const std::vector<Replacement> expected = {{1, 3}, {3, 7}, {4, 4}};
  EXPECT_EQ(recorder.calls, expected);
  Recorder none;
  // With nothing replaced, the observer is never called.
  EscapeXml(u"nothing", false, &none, true);
  EXPECT_TRUE(none.calls.empty());
}

// --- Unescaping --------------------------------------------------------------

TEST(UnescapeXml, ReferencesAndWhatStaysText) {
  struct Case {
    std::u16string in;
    std::u16string out;
  };
  // The XML names ignore letter case, but hex needs a lower-case x. The unit after a decimal
  // number's digits is consumed whatever it is ("&#65A;" gives "A;"), and the value keeps its low
  // 16 bits (65537 gives 1), while results of 0 and the six-digit 123456 stay text. An HTML name
  // with an exact-case row uses it (&eacute; vs &Eacute;); otherwise the rows show the earlier
  // case-insensitive match taken (&PRIME; gives prime). Surrogate-pair references rejoin into one
  // character.
  const Case cases[] = {
      {u"", u""},
      {u"no ampersand", u"no ampersand"},
      {u"&lt;&gt;&amp;&apos;&quot;", u"<>&'\""},
      {u"&LT;&Amp;&QUOT;", u"<&\""},  // the XML names in any letter case
      {u"&#65;&#x42;&#x4a;&#X41;", u"ABJ&#X41;"},
      {u"&#65 x", u"Ax"},
      {u"&#65A;", u"A;"},
      {u"&#00065;", u"A"},
      {u"&#123456;", u"&#123456;"},
      {u"&#x1F600;", u"\uF600"},
      {u"&#0;&#x0000;", u"&#0;&#x0000;"},
      {u"&#65536;", u"&#65536;"},  // low 16 bits are 0
      {u"&#65537;", u"\u0001"},
      {u"&amp", u"&amp"},
      {u"&eacute;&Eacute;", u"\u00E9\u00C9"},
      {u"&Eth;&eth;&ETH;", u"\u00D0\u00F0\u00D0"},
      {u"&PRIME;&prime;&Prime;", u"\u2032\u2032\u2033"},
      {u"&nosuch; & &;", u"&nosuch; & &;"},
      {u"&&lt;", u"&<"},
      {u"a&#65", u"aA"},
      {u"&#;&#x;&#", u"&#;&#x;&#"},
      {u"&", u"&"},
      {u"x&l", u"x&l"},
      {u"&lt", u"&lt"},
      {u"&#55357;&#56832;", u"\U0001F600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnescapeXml(c.in), c.out) << std::string(c.in.begin(), c.in.end());
  }
}

TEST(UnescapeXml, ObserverHearsEachReplacement) {
  Recorder recorder;
  EXPECT_EQ(UnescapeXml(u"a&lt;b&#65;&eacute;&x", &recorder), u"a<bA\u00E9&x");
  // A name: (p + L, -L) with L its length with the ";"; a number: (p, -(digits end - p)).
  const std::vector<Replacement> expected = {{4, -3}, {6, -4}, {18, -7}};
  EXPECT_EQ(recorder.calls, expected);
}

TEST(UnescapeXml, UndoesEscaping) {
  // Includes text that already looks like references, so every & must be escaped for the round
  // trip to hold in all three modes.
  const std::u16string texts[] = {
      u"a < b && c > d \"quoted\" 'single'",
      u"caf\u00E9 \u2014 \u20AC 5 \u00A0 \u03A9 \U0001F600 \u0152",
      u"\u0001\u001F\u007F\u0080\u009F\t\r\n",
      u"&amp; &#65; &eacute; literally",
  };
  for (const auto& text : texts) {
    EXPECT_EQ(UnescapeXml(EscapeXml(text)), text);
    EXPECT_EQ(UnescapeXml(EscapeXml(text, true, nullptr, true)), text);
    EXPECT_EQ(UnescapeXml(EscapeXml(text, true, nullptr, false)), text);
  }
}

TEST(Markup, EscapedValuesSurviveAWriteAndARead) {
  // The value holds the element's own closing tag. Escaping turns its < into &lt;, so the reader's
  // search for </Translation> stops at the real end.
  const std::u16string value = u"<Translation>a & b</Translation>\n\u00E9";
  std::u16string document = MakeXmlElement(u"Translation", EscapeXml(value));
  document += MakeXmlElement(u"Errors", u"");
  EXPECT_EQ(UnescapeXml(GetXmlElement(document, u"Translation")), value);
  EXPECT_EQ(GetXmlElement(document, u"Errors"), u"");
}

// --- Names and attributes ----------------------------------------------------

TEST(SanitizeXmlName, LettersDigitsAndTheLeadingSlash) {
  struct Case {
    std::u16string in;
    std::u16string out;
  };
  // Units other than letters and digits become -. A first unit that is not a letter becomes X, so
  // "9" gives X and the second / in "//x" gives X. One leading / is kept before that check.
  // Letters include non-ASCII ones such as é and CJK.
  const Case cases[] = {
      {u"", u""},
      {u"Name", u"Name"},
      {u"/1a b", u"/Xa-b"},
      {u"//x", u"/Xx"},
      {u"/", u"/"},
      {u"9", u"X"},
      {u"a:b.c_d9", u"a-b-c-d9"},
      {u"\u00E9t\u00E9", u"\u00E9t\u00E9"},
      {u"x\u4E9C", u"x\u4E9C"},
      {u"x\u00D7", u"x-"},  // the multiplication sign is no letter
  };
  for (const auto& c : cases) EXPECT_EQ(SanitizeXmlName(c.in), c.out);
}

TEST(BuildXmlAttributes, SortedSanitizedAndEscaped) {
  const std::map<std::u16string, std::u16string> attributes = {{u"b", u"x<y & \"z\""}, {u"a b", u"1"}, {u"A", u"'"}};
  // Keys follow std::map order, so A sorts before "a b" and b. Names are sanitised, and values are
  // escaped with " as &quot; while the apostrophe stays.
  EXPECT_EQ(BuildXmlAttributes(attributes), u"A=\"'\" a-b=\"1\" b=\"x&lt;y &amp; &quot;z&quot;\"");
  EXPECT_EQ(BuildXmlAttributes({}), u"");
  const std::u16string element = MakeXmlElementWithAttributes(u"F", BuildXmlAttributes({{u"n", u"\"v\""}}), u"c");
  EXPECT_EQ(element, u"<F n=\"&quot;v&quot;\">c</F>\n");
}

TEST(LocalNameEquals, PartAfterTheFirstColon) {
  // Only the part before the first colon of the first argument is dropped, and the rest must equal
  // the second exactly, case included; the second argument is never stripped.
  EXPECT_TRUE(LocalNameEquals(u"x:Name", u"Name"));
  EXPECT_TRUE(LocalNameEquals(u"Name", u"Name"));
  EXPECT_TRUE(LocalNameEquals(u"a:b:c", u"b:c"));
  EXPECT_FALSE(LocalNameEquals(u"x:name", u"Name"));
  EXPECT_FALSE(LocalNameEquals(u"x:Name", u"x:Name"));
  EXPECT_TRUE(LocalNameEquals(u"x:", u""));
}

}  // namespace
}  // namespace zr
