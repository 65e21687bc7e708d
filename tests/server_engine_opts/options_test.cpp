// The request options document: reading it, the OptionSet's lookups, writing
// and comparing option sets, and the format of a request.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "server/engine/options.h"
#include "server/support/file_utils.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

using Keys = std::vector<std::u16string>;

// Builds one option element in the only form the reader accepts: one blank, the name in double
// quotes, then the close tag. Option(u"N", u"v") is 16 + 1 + 2 + 1 + 11 = 31 units long.
std::u16string Option(std::u16string_view name, std::u16string_view value) {
  return u"<t:Option Name=\"" + std::u16string(name) + u"\">" + std::u16string(value) + u"</t:Option>";
}

OptionSet Loaded(std::u16string_view text) {
  OptionSet set;
  set.Load(text);
  return set;
}

TEST(OptionDocument, LoadKeepsTheTextAndTakesTheLanguages) {
  const std::u16string text = Option(u"UILanguage", u"nl");
  const OptionSet set = Loaded(text);
  // The text is kept unchanged, and languages the text does not name stay empty.
  EXPECT_EQ(set.rawText, text);
  EXPECT_EQ(set.uiLanguage, u"nl");
  EXPECT_EQ(set.sourceLanguage, u"");
  EXPECT_EQ(set.translationLanguage, u"");

  const OptionSet full = Loaded(Option(u"SourceLanguage", u"en") + u"\n" + Option(u"TranslationLanguage", u"nl") +
                                u"\n" + Option(u"UILanguage", u"fr"));
  EXPECT_EQ(full.sourceLanguage, u"en");
  EXPECT_EQ(full.translationLanguage, u"nl");
  EXPECT_EQ(full.uiLanguage, u"fr");
  EXPECT_EQ(full.optionMap.size(), 3u);
}

TEST(OptionDocument, ReadingFollowsTheWireFormatExactly) {
  struct Case {
    const char* what;
    std::u16string text;
    OptionMap expected;
  };
  // Reading stops for good at the first malformed head, empty name or unclosed value. Options read
  // before that point are kept.
  const std::vector<Case> cases = {
      {"nothing but text", u"hello <b>world</b>", {}},
      {"text around and between options is ignored",
       u"junk" + Option(u"A", u"1") + u"<x/>\r\n" + Option(u"B", u"2") + u"tail",
       {{u"A", u"1"}, {u"B", u"2"}}},
      {"the first of two options with one name counts",
       Option(u"A", u"first") + Option(u"A", u"second"),
       {{u"A", u"first"}}},
      {"an empty name ends the whole reading",
       Option(u"A", u"1") + Option(u"", u"x") + Option(u"UILanguage", u"nl"),
       {{u"A", u"1"}}},
      {"a value without its close ends the reading",
       Option(u"A", u"1") + u"<t:Option Name=\"UILanguage\">nl",
       {{u"A", u"1"}}},
      {"a name without its end ends the reading", u"<t:Option Name=\"UILanguage>nl</t:Option>", {}},
      {"names are case-sensitive", Option(u"uilanguage", u"nl"), {{u"uilanguage", u"nl"}}},
      {"entities, markup and line breaks stay as written",
       Option(u"V", u"a &amp; b &#65;<i>x</i>\r\nnext"),
       {{u"V", u"a &amp; b &#65;<i>x</i>\r\nnext"}}},
      {"an empty value is a value", Option(u"E", u""), {{u"E", u""}}},
      {"a value ends at the first close",
       Option(u"A", u"x" + Option(u"B", u"y")),
       {{u"A", u"x<t:Option Name=\"B\">y"}}},
      {"another quote or blank makes no option head",
       u"<t:Option  Name=\"A\">1</t:Option><t:Option Name='B'>2</t:Option>",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeOptions(c.text), c.expected);
  }

  // The language fields follow the same rules as the map: the name match is exact, an empty name
  // ends the reading before UILanguage, and an unclosed value yields no option.
  EXPECT_EQ(Loaded(Option(u"uilanguage", u"nl")).uiLanguage, u"");
  EXPECT_EQ(Loaded(Option(u"", u"x") + Option(u"UILanguage", u"nl")).uiLanguage, u"");
  EXPECT_TRUE(Loaded(u"<t:Option Name=\"UILanguage\">nl").optionMap.empty());
}

TEST(OptionDocument, NextOptionMovesPastEachOption) {
  const std::u16string text = u"ab" + Option(u"N", u"v") + u"\n" + Option(u"M", u"");
  std::u16string name = u"stale";
  std::u16string value = u"stale";
  std::int32_t position = 0;
  ASSERT_TRUE(NextOption(text, name, value, position));
  EXPECT_EQ(name, u"N");
  EXPECT_EQ(value, u"v");
  // Worked position: 2 leading units plus the 31 units of the first option gives 33, the index of
  // the line feed just after its close tag.
  EXPECT_EQ(position, 2 + 16 + 1 + 2 + 1 + 11);
  ASSERT_TRUE(NextOption(text, name, value, position));
  EXPECT_EQ(name, u"M");
  EXPECT_EQ(value, u"");
  EXPECT_EQ(position, static_cast<std::int32_t>(text.size()));
  // Past the last option, the call returns false, sets position to -1 and clears the name.
  EXPECT_FALSE(NextOption(text, name, value, position));
  EXPECT_EQ(position, -1);
  EXPECT_EQ(name, u"");

  // A position that names no place in the text finds nothing.
  for (std::int32_t outside : {-1, -7, static_cast<std::int32_t>(text.size()) + 1}) {
    position = outside;
    EXPECT_FALSE(NextOption(text, name, value, position)) << outside;
  }
}

TEST(OptionDocument, SerializeWritesKeyOrderWithLineFeedsBetween) {
  // The map is written in key order, not insertion order, joined by single line feeds with none at
  // the end.
  const OptionMap map = {{u"B", u"2"}, {u"A", u"1"}};
  const std::u16string text = SerializeOptions(map);
  EXPECT_EQ(text, Option(u"A", u"1") + u"\n" + Option(u"B", u"2"));
  EXPECT_EQ(DecodeOptions(text), map);
  EXPECT_EQ(SerializeOptions({}), u"");
  // Key order is code-unit order: capitals before small letters, and a
  // unit above the surrogates after everything else.
  EXPECT_EQ(SerializeOptions({{u"b", u""}, {u"\xFF01", u""}, {u"C", u""}}),
            Option(u"C", u"") + u"\n" + Option(u"b", u"") + u"\n" + Option(u"\xFF01", u""));
}

TEST(OptionLookups, GetOptionGivesTheValueOrTheDefault) {
  OptionSet set = Loaded(Option(u"A", u"1") + Option(u"B", u"2"));
  EXPECT_EQ(set.GetOption(u"A", u"d"), u"1");
  EXPECT_EQ(set.GetOption(u"a", u"d"), u"d");
  EXPECT_EQ(set.GetOption(u"Z", u""), u"");

  // Removing erases from the map only; the text stays as it was loaded.
  const std::u16string raw = set.rawText;
  // With the third argument true, the value is returned and then erased. A second lookup falls
  // back to the default, and erasing a missing name just yields the default.
  EXPECT_EQ(set.GetOption(u"A", u"d", true), u"1");
  EXPECT_EQ(set.GetOption(u"A", u"d"), u"d");
  EXPECT_EQ(set.GetOption(u"Z", u"d", true), u"d");
  EXPECT_EQ(set.rawText, raw);
  EXPECT_EQ(set.optionMap, (OptionMap{{u"B", u"2"}}));
  EXPECT_EQ(set.GetOption(u"B", u"d", false), u"2");
  EXPECT_EQ(set.optionMap.size(), 1u);
}

TEST(OptionLookups, AnEmptyMapIsDecodedFromTheTextFirst) {
  OptionSet set;
  set.rawText = Option(u"CorrespondingWord", u"True");
  const OptionSet& reader = set;
  EXPECT_TRUE(reader.GetBoolOption(u"CorrespondingWord", false));
  EXPECT_EQ(set.optionMap.size(), 1u);
  EXPECT_TRUE(reader.HasOption(u"CorrespondingWord"));
  EXPECT_FALSE(reader.HasOption(u"correspondingword"));
}

TEST(OptionLookups, OnlyTheFourSpellingsOfTrueAreTrue) {
  // Matching is exact, with no trimming and no other letter cases, so " 1", "tRUE" and "True\n"
  // are false.
  for (const char16_t* text : {u"1", u"TRUE", u"true", u"True"}) EXPECT_TRUE(IsTrueString(text));
  for (const char16_t* text : {u"", u"0", u"yes", u"on", u" 1", u"1 ", u"tRUE", u"True\n", u"11", u"-1"}) {
    EXPECT_FALSE(IsTrueString(text));
  }

  // The default is used only for a missing name. A present value that is not one of the true
  // spellings gives false, even when the default is true.
  const OptionSet set = Loaded(Option(u"Yes", u"True") + Option(u"No", u"on") + Option(u"Blank", u" 1"));
  EXPECT_TRUE(set.GetBoolOption(u"Yes", false));
  EXPECT_FALSE(set.GetBoolOption(u"No", true));
  EXPECT_FALSE(set.GetBoolOption(u"Blank", true));
  EXPECT_TRUE(set.GetBoolOption(u"Missing", true));
  EXPECT_FALSE(set.GetBoolOption(u"Missing", false));
}

TEST(OptionLookups, NumberedKeysStopAtTheFirstEmptyOrMissingName) {
  // Keys are tried as prefix plus 0, 1, 2 and so on. The walk stops at the first missing name or
  // empty value, so UDs_2 is never reached.
  const OptionSet gap = Loaded(Option(u"UDs_0", u"a") + Option(u"UDs_1", u"") + Option(u"UDs_2", u"c"));
  EXPECT_EQ(gap.NumberedKeys(u"UDs_"), Keys{u"UDs_0"});
  EXPECT_EQ(gap.NumberedValues(u"UDs_"), Keys{u"a"});

  std::u16string text;
  // Twelve keys check that the walk goes in numeric order, so keys[10] is TDs_10 rather than
  // coming in text order after TDs_1.
  for (int n = 0; n < 12; ++n) text += Option(u"TDs_" + IntToWString(n), u"d" + IntToWString(n));
  const OptionSet many = Loaded(text + Option(u"UDs_1", u"x"));
  const Keys keys = many.NumberedKeys(u"TDs_");
  ASSERT_EQ(keys.size(), 12u);
  EXPECT_EQ(keys[10], u"TDs_10");
  EXPECT_EQ(many.NumberedValues(u"TDs_")[11], u"d11");
  // UDs_1 alone yields nothing, because the walk starts at UDs_0 and stops there.
  EXPECT_EQ(many.NumberedKeys(u"UDs_"), Keys{});
}

TEST(OptionLookups, IntToWStringWritesDecimalDigits) {
  EXPECT_EQ(IntToWString(0), u"0");
  EXPECT_EQ(IntToWString(7), u"7");
  EXPECT_EQ(IntToWString(-12), u"-12");
  // Both extremes are written in full, including INT_MIN, whose magnitude has no positive int.
  EXPECT_EQ(IntToWString(INT_MAX), u"2147483647");
  EXPECT_EQ(IntToWString(INT_MIN), u"-2147483648");
}

TEST(OptionSets, SetOptionInsertsOrReplacesAndMayRewriteTheText) {
  OptionSet set = Loaded(Option(u"B", u"2"));
  // With false, only the map changes; rawText keeps the loaded text.
  set.SetOption(u"A", u"1", false);
  set.SetOption(u"B", u"3", false);
  EXPECT_EQ(set.optionMap, (OptionMap{{u"A", u"1"}, {u"B", u"3"}}));
  EXPECT_EQ(set.rawText, Option(u"B", u"2"));
  // With true, rawText is rebuilt from the whole map in key order, and the value is written as
  // given, without escaping.
  set.SetOption(u"C", u"<&>", true);
  EXPECT_EQ(set.rawText, Option(u"A", u"1") + u"\n" + Option(u"B", u"3") + u"\n" + Option(u"C", u"<&>"));

  // A set whose text was given without Load keeps the text's options.
  OptionSet given;
  given.rawText = Option(u"UILanguage", u"nl") + Option(u"B", u"2");
  // The empty map is decoded from the given text before the change, so UILanguage survives in both
  // the map and the rewritten text.
  given.SetOption(u"B", u"5", true);
  EXPECT_EQ(given.GetOption(u"UILanguage", u""), u"nl");
  EXPECT_EQ(given.rawText, Option(u"B", u"5") + u"\n" + Option(u"UILanguage", u"nl"));
}

TEST(OptionSets, EqualSetsHaveEqualVersionTextAndFormat) {
  // The junk, the CR LF and the second A (value 9, ignored because the first of a name counts) do
  // not matter. Sets compare by decoded options, version and format.
  const OptionSet a = Loaded(u"x" + Option(u"B", u"2") + u"\r\n" + Option(u"A", u"1") + Option(u"A", u"9"));
  const OptionSet b = Loaded(Option(u"A", u"1") + Option(u"B", u"2"));
  const std::u16string rawA = a.rawText;
  // rawA is taken before the comparison so the next check can show that comparing leaves the text
  // as it was.
  EXPECT_TRUE(OptionSetsEqual(a, b));
  // Comparing changes neither set.
  EXPECT_EQ(a.rawText, rawA);

  OptionSet other = b;
  other.versionNumber = 2;
  EXPECT_FALSE(OptionSetsEqual(a, other));
  other = b;
  other.formatName = "html";
  EXPECT_FALSE(OptionSetsEqual(a, other));
  EXPECT_FALSE(OptionSetsEqual(a, Loaded(Option(u"A", u"1"))));

  // A text without options is compared as it stands.
  EXPECT_TRUE(OptionSetsEqual(Loaded(u"junk"), Loaded(u"junk")));
  EXPECT_FALSE(OptionSetsEqual(Loaded(u"junk"), Loaded(u"")));
  EXPECT_TRUE(OptionSetsEqual(OptionSet(), OptionSet()));
}

TEST(OptionSets, ACopyCarriesEveryField) {
  OptionSet set = Loaded(Option(u"UILanguage", u"de") + Option(u"SourceLanguage", u"en"));
  set.versionNumber = 3;
  set.masterOptions = u"m";
  set.formatName = "xml";
  set.userDictionariesAllowed = 0;
  set.technicalDictionariesAllowed = 0;
  const OptionSet copy = set;
  EXPECT_TRUE(OptionSetsEqual(copy, set));
  EXPECT_EQ(copy.uiLanguage, u"de");
  EXPECT_EQ(copy.sourceLanguage, u"en");
  EXPECT_EQ(copy.masterOptions, u"m");
  EXPECT_EQ(copy.userDictionariesAllowed, 0);
  EXPECT_EQ(copy.technicalDictionariesAllowed, 0);
  EXPECT_EQ(copy.optionMap, set.optionMap);

  const OptionSet fresh;
  // A default set has version 1 and allows both kinds of dictionary.
  EXPECT_EQ(fresh.versionNumber, 1);
  EXPECT_EQ(fresh.userDictionariesAllowed, 1);
  EXPECT_EQ(fresh.technicalDictionariesAllowed, 1);
}

TEST(OptionSets, DestroyingASetHandsItsTemporaryFilesOverForDeletionAtExit) {
  zr_test::ScratchFolder scratch("option-temp-files");
  const std::string a = scratch.Write("a.tmp", "a");
  const std::string b = scratch.Write("b.tmp", "b");
  const std::string kept = scratch.Write("kept.tmp", "k");
  {
    OptionSet set;
    set.tempPathA = a;
    set.tempPathB = b;
    const OptionSet copy = set;  // registers the same paths again: no harm
  }
  { OptionSet none; }
  // Destroying a set does not delete its files; they stay until DeleteTempFiles runs.
  EXPECT_TRUE(std::filesystem::exists(a));
  // Only paths a set registered are deleted, so kept.tmp, which no set named, survives.
  DeleteTempFiles();
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_FALSE(std::filesystem::exists(b));
  EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST(RequestFormat, DetectFormatFollowsTheOptionsThenTheText) {
  struct Case {
    const char* what;
    std::u16string options;
    std::u16string source;
    const char* expected;
  };
  const std::u16string html = u"<html><body>x</body></html>";
  // The TranslationFormat option comes first. Any case of "txt" counts as text, and only that
  // spelling lets the source still be searched. Otherwise the switches are tried, and DOC ranks
  // ahead of XML and PDF. The source is searched last: an RTF header only at its start, and
  // "<html" anywhere in the first 500 units. After 495 blanks, "<html" ends at unit 499, inside
  // the window; after 496 blanks it ends at unit 500, outside it.
  const std::vector<Case> cases = {
      {"plain text", u"", u"Hello world.", "text"},
      {"txt in any case is text", Option(u"TranslationFormat", u"TXT"), u"Hi", "text"},
      {"a named format is taken as written", Option(u"TranslationFormat", u"Html"), u"Hi", "Html"},
      {"the named format wins over the switches", Option(u"TranslationFormat", u"pdf") + Option(u"HTML", u"1"), html,
       "pdf"},
      {"a switch", Option(u"HTML", u"1"), u"Hi", "html"},
      {"the first true switch in order", Option(u"XML", u"1") + Option(u"DOC", u"true") + Option(u"PDF", u"1"), u"",
       "doc"},
      {"RTF", Option(u"HTML", u"0") + Option(u"RTF", u"True"), u"", "rtf"},
      {"a switch that is not true", Option(u"HTML", u"yes"), u"Hi", "text"},
      {"a switch wins over the text", Option(u"PDF", u"1"), html, "pdf"},
      {"an XML declaration", u"", u"<?XML Version=\"1.0\"?><html>", "xml"},
      {"an HTML doctype", u"", u"  <!DOCTYPE HTML PUBLIC>", "html"},
      {"an html tag anywhere", u"", u"text then <HTML lang=en>", "html"},
      {"an RTF header at the start", u"", u"\xFEFF\r\n{\\rtf1\\ansi Hello}", "rtf"},
      {"RTF quoted inside HTML is HTML", u"", u"<html><pre>{\\rtf1}</pre></html>", "html"},
      {"RTF quoted in plain text stays text", u"", u"Write {\\rtf1 first.", "text"},
      {"text found after an explicit text format", Option(u"TranslationFormat", u"txt"), html, "html"},
      {"a differently written text format is not searched", Option(u"TranslationFormat", u"TEXT"), html, "TEXT"},
      {"only the first 500 units are searched", u"", std::u16string(496, u' ') + u"<html>", "text"},
      {"a tag inside the first 500 units counts", u"", std::u16string(495, u' ') + u"<html>", "html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OptionSet set = Loaded(c.options);
    EXPECT_EQ(set.DetectFormat(c.source), c.expected);
    // DetectFormat also stores its result in formatName.
    EXPECT_EQ(set.formatName, c.expected);
  }
}

}  // namespace
}  // namespace zr
