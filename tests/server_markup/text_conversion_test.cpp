/*
 * Tests the text helpers: a buffer with inline storage that moves to the heap as it grows, and
 * code-page conversions in both directions under an injected ANSI code page. It also covers
 * ASCII-only case-insensitive comparison, search and lowering, C-style integer parsing, positional
 * <n> formatting, newline normalising, and splitting lists into trimmed pieces. The Conversions
 * fixture sets the ANSI code page to 1252 before each test and back to 0 after it, so a code page
 * chosen inside one test cannot leak into another.
 */
#include "server/support/text_conversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/code_pages.h"

namespace zr {
namespace {

using namespace std::string_literals;

// --- StackBuffer -------------------------------------------------------------

TEST(StackBuffer, StaysInlineUntilItMustGrow) {
  // The inline capacity is 2049 wide units or 4097 narrow bytes. A request within it stays inline
  // and Capacity reports the full inline size, not the request.
  WideStackBuffer wide(2049);
  EXPECT_FALSE(wide.OnHeap());
  EXPECT_EQ(wide.Capacity(), 2049u);
  NarrowStackBuffer narrow(10);
  EXPECT_FALSE(narrow.OnHeap());
  EXPECT_EQ(narrow.Capacity(), 4097u);
}

TEST(StackBuffer, GrowsToTwiceItsCapacityAtLeast) {
  // Growth takes the larger of twice the current capacity and the request: 3000 asked of 2049
  // gives 4098, while 20000 exceeds twice 4098 = 8196 and is taken as is.
  WideStackBuffer wide(3000);
  EXPECT_TRUE(wide.OnHeap());
  EXPECT_EQ(wide.Capacity(), 4098u);  // twice 2049, not the 3000 asked for
  wide.EnsureCapacity(4098);
  EXPECT_EQ(wide.Capacity(), 4098u);
  wide.EnsureCapacity(20000);
  EXPECT_EQ(wide.Capacity(), 20000u);  // larger than twice 4098
}

TEST(StackBuffer, KeepsItsContentWhenItMoves) {
  NarrowStackBuffer buffer(1);
  // Fills all 4097 inline bytes so the copy on each move can be checked: 5000 gives 2 × 4097 =
  // 8194, then 9000 gives 16388.
  for (std::uint32_t i = 0; i < 4097; ++i) buffer.Data()[i] = static_cast<char>(i % 251);
  buffer.EnsureCapacity(5000);  // inline to heap
  EXPECT_EQ(buffer.Capacity(), 8194u);
  buffer.EnsureCapacity(9000);  // heap to a larger heap
  EXPECT_EQ(buffer.Capacity(), 16388u);
  for (std::uint32_t i = 0; i < 4097; ++i) ASSERT_EQ(buffer.Data()[i], static_cast<char>(i % 251)) << i;
}

// --- Conversions -------------------------------------------------------------

class Conversions : public ::testing::Test {
 protected:
  void SetUp() override { platform::testing::SetAnsiCodePage(1252); }
  void TearDown() override { platform::testing::SetAnsiCodePage(0); }
};

TEST_F(Conversions, MultiByteToWStringEndsAtTheFirstZeroUnit) {
  const std::string bytes =
      "\x80"
      "ab\0cd"s;
  // The length 6 covers "cd", yet only three units come back.
  EXPECT_EQ(MultiByteToWString(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 1252, false),
            u"\u20AC"
            u"ab");
  EXPECT_EQ(MultiByteToWString(nullptr, 0, 1252, false), u"");
}

TEST_F(Conversions, MultiByteToWStringSkipsOnlyTheMarkOfItsCodePage) {
  const std::string le =
      "\xFF\xFE"
      "a\0b\0"s;
  // With the flag true, a byte-order mark is dropped when it is the mark of the given page (FF FE
  // for 1200, EF BB BF for 65001); with false it stays as U+FEFF.
  EXPECT_EQ(MultiByteToWString(le.data(), 6, 1200, true), u"ab");
  EXPECT_EQ(MultiByteToWString(le.data(), 6, 1200, false),
            u"\uFEFF"
            u"ab");
  const std::string utf8 = "\xEF\xBB\xBF\xC3\xA9";
  EXPECT_EQ(MultiByteToWString(utf8.data(), 5, 65001, true), u"\u00E9");
}

TEST_F(Conversions, LongTextsConvertWhole) {
  // Past the inline storage on both sides.
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>('a' + i % 26);
  bytes += "\xE9";
  const std::u16string wide = StringToWString(bytes, 1252);
  ASSERT_EQ(wide.size(), 5001u);
  EXPECT_EQ(wide.back(), u'\u00E9');
  EXPECT_EQ(WStringToString(wide, 1252), bytes);
  // UTF-8 needs 5002 bytes: one for each of the 5000 letters and two for the last unit.
  const std::string utf8 = WStringToString(wide, 65001);
  EXPECT_EQ(utf8.size(), 5002u);
  EXPECT_EQ(StringToWString(utf8, 65001), wide);
}

TEST_F(Conversions, JapaneseTextUnder51932IsReadAsEucJp) {
  // B0 A1 alone could be Shift-JIS katakana; F3 after B0 can only be EUC-JP.
  const std::string bytes =
      "\xB0\xA1\xB0\xF3"
      "a";
  // The length 6 includes the literal's terminating zero, which ends the conversion.
  EXPECT_EQ(MultiByteToWString(bytes.data(), 6, 51932, false),
            u"\u4E9C\u9C2F"
            u"a");
}

TEST_F(Conversions, WStringToMultiByteKeepsZeroBytesAndWritesTheMark) {
  const std::u16string text = u"a\0b"s;
  // Unlike the reverse direction, the given length is used whole, zero units included. The mark is
  // written first when asked, and a unit the page cannot hold becomes ?.
  EXPECT_EQ(WStringToMultiByte(text.data(), 3, 1252, false), "a\0b"s);
  EXPECT_EQ(WStringToMultiByte(u"ab", 2, 1200, true),
            "\xFF\xFE"
            "a\0b\0"s);
  EXPECT_EQ(WStringToMultiByte(u"abc", 3, 65001, true),
            "\xEF\xBB\xBF"
            "abc");
  EXPECT_EQ(WStringToMultiByte(u"\U0001F600", 2, 65001, false), "\xF0\x9F\x98\x80");
  EXPECT_EQ(WStringToMultiByte(u"\u3042\u00E9", 2, 932, false), "\x82\xA0?");
}

TEST_F(Conversions, EmptyAndZeroUnitsOfTheStringForms) {
  EXPECT_EQ(WStringToString(u"", 1252), "");
  EXPECT_EQ(StringToWString("", 1252), u"");
  // The narrow-to-wide form stops at an embedded zero, while wide-to-narrow keeps it.
  EXPECT_EQ(StringToWString("ab\0cd"s, 1252), u"ab");
  EXPECT_EQ(WStringToString(u"ab\0cd"s, 1252), "ab\0cd"s);
  // The terminating zero goes along: an odd last byte of UTF-16 text still
  // makes a unit with it.
  EXPECT_EQ(StringToWString("a\0b"s.substr(0, 1), 1200), u"a");
}

TEST_F(Conversions, AnsiFollowsTheAnsiCodePage) {
  // The conversion follows whichever page the setter installed, so one byte gives different units
  // under 1252 and 1253.
  EXPECT_EQ(AnsiToWString("\xE1"), u"\u00E1");
  EXPECT_EQ(WStringToAnsi(u"\u00E1\u0100"), "\xE1?");
  platform::testing::SetAnsiCodePage(1253);
  EXPECT_EQ(AnsiToWString("\xE1"), u"\u03B1");
}

TEST(EstimateMultiByteSize, BytesPerUnitAndMark) {
  struct Case {
    std::int32_t codePage;
    bool mark;
    std::uint64_t expected;
  };
  // Worked rows: 65001 with mark takes 8 bytes per unit plus a 3-byte mark, 83; 1200 with mark
  // adds 2 to 80; 1252 gives one byte per unit and adds nothing even when asked.
  const Case cases[] = {
      {65000, true, 65}, {65001, true, 83}, {1252, true, 10}, {932, false, 20},  {2, false, 10},
      {437, false, 10},  {850, true, 10},   {1200, true, 82}, {1201, false, 80}, {936, true, 80},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EstimateMultiByteSize(c.codePage, c.mark, 10), c.expected) << c.codePage << " " << c.mark;
  }
  // The result is 64-bit, so UINT32_MAX units times 8 does not overflow.
  EXPECT_EQ(EstimateMultiByteSize(65001, false, UINT32_MAX), 8ull * UINT32_MAX);
  EXPECT_TRUE(IsUtf16CodePage(1200));
  EXPECT_TRUE(IsUtf16CodePage(1201));
  EXPECT_FALSE(IsUtf16CodePage(65001));
}

// --- Comparison and search ---------------------------------------------------

TEST(CaseInsensitive, OnlyAsciiLettersFold) {
  EXPECT_TRUE(EqualsNoCase("Hello World", "hELLO wORLD"));
  EXPECT_FALSE(EqualsNoCase("\xC9", "\xE9"));
  EXPECT_FALSE(EqualsNoCase("[", "{"));  // 5B and 7B differ by the case bit but are no letters
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_TRUE(EqualsNoCase("ab\0x"s, "AB"));  // a narrow string ends at a zero byte
  EXPECT_TRUE(EqualsNoCaseWide(u"Stra\u00DFe", u"STRA\u00DFE"));
  EXPECT_FALSE(EqualsNoCaseWide(u"\u00C9", u"\u00E9"));
  // The wide form compares full length, so a trailing zero unit makes the strings differ.
  EXPECT_FALSE(EqualsNoCaseWide(u"a", u"a\0"s));
}

TEST(CaseInsensitive, FirstNCharacters) {
  // Compares at most n characters and stops early where both strings end: "ab" and "AB" within 5
  // are equal, while "ab" and "abc" within 3 are not, and n = 0 is always equal.
  EXPECT_TRUE(EqualsNoCaseN("abcd", "ABCE", 3));
  EXPECT_FALSE(EqualsNoCaseN("abcd", "ABCE", 4));
  EXPECT_FALSE(EqualsNoCaseN("ab", "abc", 3));
  EXPECT_TRUE(EqualsNoCaseN("ab", "AB", 5));
  EXPECT_TRUE(EqualsNoCaseN("x", "y", 0));
  EXPECT_TRUE(EqualsNoCaseNWide(u"Engine", u"ENGINES", 6));
  EXPECT_FALSE(EqualsNoCaseNWide(u"Engine", u"ENGINES", 7));
}

TEST(CaseInsensitive, StartsWith) {
  // StartsWith is case-sensitive, and an empty prefix always matches.
  EXPECT_TRUE(StartsWith("gen_eh.dic", "gen_"));
  EXPECT_FALSE(StartsWith("gen_eh.dic", "GEN_"));
  EXPECT_TRUE(StartsWithNoCase("gen_eh.dic", "GEN_"));
  EXPECT_TRUE(StartsWith("abc", ""));
  EXPECT_FALSE(StartsWithNoCase("ab", "abc"));
}

TEST(FindNoCase, ShortAndLongTextsAgree) {
  // Returns the index of the first match or -1, and an empty pattern gives -1 rather than 0.
  EXPECT_EQ(FindNoCase(u"Hello World", u"WORLD"), 6);
  EXPECT_EQ(FindNoCase(u"Hello World", u""), -1);
  EXPECT_EQ(FindNoCase(u"", u"a"), -1);
  EXPECT_EQ(FindNoCase(u"ab", u"abc"), -1);
  EXPECT_EQ(FindNoCase(u"caf\u00C9", u"\u00E9"), -1);  // no folding outside ASCII
  EXPECT_EQ(FindNoCase("Hello World", "o w"), 4);
  // The narrow form stops at the zero byte, so "cd" after it is not found.
  EXPECT_EQ(FindNoCase("ab\0cd"s, "cd"), -1);

  // A 2001-unit text checks the same rules on a long input: a match ending at the last unit (1998
  // + 3 = 2001), a pattern longer than the text, and no folding of É.
  std::u16string longText(2001, u'x');
  longText.replace(1998, 3, u"ABC");
  EXPECT_EQ(FindNoCase(longText, u"abc"), 1998);  // a match at the very end
  EXPECT_EQ(FindNoCase(longText, u"aBd"), -1);
  EXPECT_EQ(FindNoCase(longText, std::u16string(2002, u'x')), -1);
  EXPECT_EQ(FindNoCase(longText, u"XX"), 0);
  longText[5] = u'\u00C9';
  EXPECT_EQ(FindNoCase(longText, u"\u00E9"), -1);
}

TEST(ToLower, OnlyAsciiLetters) {
  std::string narrow =
      "\xC0"
      "BC-xY[";
  // Only ASCII capitals are lowered; the non-ASCII units in both strings stay unchanged.
  ToLower(narrow);
  EXPECT_EQ(narrow,
            "\xC0"
            "bc-xy[");
  std::u16string wide = u"\u00C0BC\u0130Z";
  ToLowerWide(wide);
  EXPECT_EQ(wide, u"\u00C0bc\u0130z");
}

TEST(WStringToInt, DecimalConversionOfTheCLibrary) {
  struct Case {
    std::u16string text;
    std::int32_t expected;
  };
  // Leading white space and one sign are skipped, digits run to the first non-digit, no digits
  // gives 0, and values outside the 32-bit range clamp to INT32_MIN or INT32_MAX.
  const Case cases[] = {
      {u"", 0},
      {u"abc", 0},
      {u"-", 0},
      {u"42", 42},
      {u"  -42x", -42},
      {u"\t\n+7", 7},
      {u"12 34", 12},
      {u"2147483647", INT32_MAX},
      {u"2147483648", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"-2147483649", INT32_MIN},
      {u"99999999999999999999999", INT32_MAX},
      {u"\uFF11", 0},  // full-width digits are no digits
  };
  for (const auto& c : cases) EXPECT_EQ(WStringToInt(c.text), c.expected);
}

// --- Formatting, lines and lists ---------------------------------------------

TEST(FormatPositional, ReplacesEachPlaceholderByItsArgument) {
  // <n> is 1-based, and each placeholder can appear in any order.
  EXPECT_EQ(FormatPositional("<1> to <2> at <3>", {"a", "b", "c"}), "a to b at c");
  EXPECT_EQ(FormatPositional("<3> <2> <1>", {"a", "b", "c"}), "c b a");
  EXPECT_EQ(FormatPositional("Problem with translation server named '<1>'", std::vector<std::string>{"X"}),
            "Problem with translation server named 'X'");
  EXPECT_EQ(FormatPositional("no placeholder", {"a"}), "no placeholder");
  // Argument text is never taken for placeholders.
  EXPECT_EQ(FormatPositional("<1>-<2>", {"<2>", "b"}), "<2>-b");
}

TEST(FormatPositional, MalformedPlaceholdersStayAsWritten) {
  // A bare or unclosed <, <0>, and a number with no matching argument are all left as written.
  EXPECT_EQ(FormatPositional("a < b <", {"x"}), "a < b <");
  EXPECT_EQ(FormatPositional("<1> <2>", {"x"}), "x <2>");
  EXPECT_EQ(FormatPositional("<0><1", {"x"}), "<0><1");
  EXPECT_EQ(FormatPositional("<1>", std::vector<std::string>{}), "<1>");
}

TEST(NormalizeNewlines, CarriageReturnsBecomeLineFeeds) {
  // CR LF becomes one LF and a lone CR becomes LF, so "a\r\r\n" gives two line feeds.
  EXPECT_EQ(NormalizeNewlines(u"a\r\r\nb\rc\nd\r"), u"a\n\nb\nc\nd\n");
  EXPECT_EQ(NormalizeNewlines(u"\n\r\n"), u"\n\n");
  EXPECT_EQ(NormalizeNewlines(u""), u"");
}

TEST(SplitByChar, CutsAtSeparatorsAndDropsBlankPieces) {
  using List = std::vector<std::u16string>;
  // Without a separator the input comes back as one piece, untrimmed even if blank or empty. Once
  // split, pieces lose spaces only and empty pieces are dropped, so " , ,," yields nothing.
  EXPECT_EQ(SplitByChar(u" a b ", u','), List{u" a b "});
  EXPECT_EQ(SplitByChar(u"", u','), List{u""});
  EXPECT_EQ(SplitByChar(u"a, b ,,  ,c", u','), (List{u"a", u"b", u"c"}));
  EXPECT_EQ(SplitByChar(u" , ,,", u','), List{});
  EXPECT_EQ(SplitByChar(u"en|nl", u'|'), (List{u"en", u"nl"}));
  EXPECT_EQ(SplitByChar(u"\ta\t;x", u';'), (List{u"\ta\t", u"x"}));  // only blanks are trimmed
}

TEST(AppendTrimmed, AppendsWhatRemains) {
  std::vector<std::u16string> list;
  // Spaces are trimmed from both ends, and only a non-empty remainder is appended.
  AppendTrimmed(list, u"  x y  ");
  AppendTrimmed(list, u" ");
  AppendTrimmed(list, u"");
  AppendTrimmed(list, u"z");
  EXPECT_EQ(list, (std::vector<std::u16string>{u"x y", u"z"}));
}

}  // namespace
}  // namespace zr
