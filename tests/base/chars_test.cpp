/*
 * Checks the core's byte-level text helpers against tables of inputs and expected results: letter
 * tests, case maps, lowering in place, narrowing UTF-16 units to bytes and widening back,
 * three-way comparison, length-prefixed strings, integer and real parsing with error positions,
 * copies into fixed-size strings and sort keys. Each test walks its table with SCOPED_TRACE naming
 * the input that failed. The tests use only local values, so they share no state and need no
 * order.
 */
#include "core/base/chars.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace zr {
namespace {

TEST(Chars, LetterTests) {
  struct Case {
    Byte c;
    bool asciiUpper, asciiLower, upper, lower;
  };
  const std::vector<Case> cases = {
      {'A', true, false, true, false},    {'Z', true, false, true, false},    {'a', false, true, false, true},
      {'z', false, true, false, true},    {'@', false, false, false, false},  {'[', false, false, false, false},
      {0xC4, false, false, false, false},  // Ä is no letter to the tests
      {0xE4, false, false, false, false},  // nor is ä
      {0xF2, false, false, true, false},  {0xF3, false, false, true, false},  {0xF4, false, false, true, false},
      {0xF5, false, false, false, true},  {0xF6, false, false, false, true},  {0xF7, false, false, false, true},
      {0xF8, false, false, false, true},  {0xF9, false, false, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.c));
    EXPECT_EQ(IsAsciiUpper(k.c), k.asciiUpper);
    EXPECT_EQ(IsAsciiLower(k.c), k.asciiLower);
    EXPECT_EQ(IsUpperLetter(k.c), k.upper);
    EXPECT_EQ(IsLowerLetter(k.c), k.lower);
  }
}

TEST(Chars, CaseMaps) {
  // byte, UpCaseChar, LoCaseChar, LoCaseAscii
  const std::vector<std::tuple<Byte, Byte, Byte, Byte>> cases = {
      {'a', 'A', 'a', 'a'},     {'Q', 'Q', 'q', 'q'},     {0xE4, 0xC4, 0xE4, 0xE4}, {0xF6, 0xD6, 0xF6, 0xF6},
      {0xFC, 0xDC, 0xFC, 0xFC}, {0xC4, 0xC4, 0xE4, 0xC4}, {0xD6, 0xD6, 0xF6, 0xD6}, {0xDC, 0xDC, 0xFC, 0xDC},
      {0xE9, 0xE9, 0xE9, 0xE9}, {0xC9, 0xC9, 0xC9, 0xC9}, {0xF4, 0xF4, 0xF7, 0xF4}, {0xF7, 0xF7, 0xF7, 0xF7},
      {'1', '1', '1', '1'},
  };
  for (const auto& [c, up, lo, loAscii] : cases) {
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_EQ(UpCaseChar(c), up);
    EXPECT_EQ(LoCaseChar(c), lo);
    EXPECT_EQ(LoCaseAscii(c), loAscii);
  }
}

TEST(Chars, LowerLatin1) {
  Str255 s = "AZ\xC0\xC9\xD6\xD7\xDE\xDF\xE9\xFF!";
  LowerLatin1(s);
  // Each byte is mapped in place; 0xD7, 0xDF, 0xE9, 0xFF and '!' come out as they went in.
  EXPECT_EQ(s, "az\xE0\xE9\xF6\xD7\xFE\xDF\xE9\xFF!");
}

TEST(Chars, NarrowAndWiden) {
  const std::vector<std::pair<char16_t, Byte>> cases = {
      {u'a', 'a'},    {0x7E, 0x7E},   {0x7F, 0x7F},   {0x82, '\''},   {0x8B, '\''},   {0x91, '\''},   {0x92, '\''},
      {0x9B, '\''},   {0xB4, '\''},   {0x2018, '\''}, {0x2019, '\''}, {0x201A, '\''}, {0x201B, '\''}, {0x2032, '\''},
      {0x2039, '\''}, {0x203A, '\''}, {0x84, '"'},    {0x93, '"'},    {0x94, '"'},    {0xAB, '"'},    {0xBB, '"'},
      {0x201C, '"'},  {0x201D, '"'},  {0x201E, '"'},  {0x2033, '"'},  {0x96, '-'},    {0x97, '-'},    {0xAD, '-'},
      {0xE9, 0xE9},   {0xFF, 0xFF},   {0x2014, '_'},  {0x100, '_'},   {0x4E2D, '_'},
  };
  for (const auto& [unit, byte] : cases) {
    SCOPED_TRACE(static_cast<int>(unit));
    EXPECT_EQ(NarrowChar(unit), byte);
  }
  EXPECT_EQ(WidenChar(0xE9), char16_t{0xE9});
  // Widening is no inverse of narrowing: 0x80 widens to 0x80, while narrowing folds 0x82 into
  // '\''.
  EXPECT_EQ(WidenChar(0x80), char16_t{0x80});
}

TEST(Chars, CompareStringsAndBytes) {
  // The result is 0 for less, 1 for equal, 2 for greater; a proper prefix counts as less.
  EXPECT_EQ(CompareStrings("ab", "abc"), 0);
  EXPECT_EQ(CompareStrings("abc", "abc"), 1);
  EXPECT_EQ(CompareStrings("abd", "abc"), 2);
  EXPECT_EQ(CompareStrings("", ""), 1);
  EXPECT_EQ(CompareStrings("\xE9", "z"), 2);  // unsigned bytes
  EXPECT_EQ(CompareBytes("abc", "abd", 2), 1);
  EXPECT_EQ(CompareBytes("abc", "abd", 3), 0);
  EXPECT_EQ(CompareBytes("\xF0", "a", 1), 2);
  // A length of 0 compares nothing and gives 1, equal.
  EXPECT_EQ(CompareBytes("x", "y", 0), 1);
}

TEST(Chars, StringFromPointer) {
  const unsigned char raw[] = {3, 'h', 'u', 'i', 's'};
  // The first byte is the length, so the fifth byte 's' is never read; a null pointer gives the
  // empty string.
  EXPECT_EQ(StringFromPointer(raw), "hui");
  EXPECT_EQ(StringFromPointer(nullptr), "");
}

TEST(Chars, TextToInteger) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  const std::vector<Case> cases = {
      {"12  ", true, 12},
      {"12a", false, 3},
      {"  -42", true, -42},
      {"+7", true, 7},
      {"$1F", true, 31},
      {"x1f", true, 31},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 10},  // overflow at the last digit
      {"", false, 1},
      {"-", false, 2},
      {"$", false, 2},
      {"1 2", false, 2},
      {"0x", false, 3},
      {"$G", false, 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    // v is set to -999 first to show every call writes it. On failure it holds a 1-based position,
    // e.g. 3 for the 'a' in "12a", or one past the end when the text stops early, as 2 for "-" and
    // 3 for "0x".
    std::int32_t v = -999;
    EXPECT_EQ(TextToInteger(k.text, v), k.ok);
    EXPECT_EQ(v, k.value);
  }
}

TEST(Chars, TextToReal) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const std::vector<Case> cases = {
      {"1.5", true, 1.5}, {"-2e3 ", true, -2000}, {"+.25", true, 0.25}, {"3.", true, 3.0}, {"1E-2", true, 0.01},
      {"1.5x", false, 4}, {"e5", false, 1},       {"1e", false, 3},     {"", false, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    // The same convention as for integers: 4 for the 'x' in "1.5x", 3 for "1e", whose exponent
    // never comes.
    double v = -999;
    EXPECT_EQ(TextToReal(k.text, v), k.ok);
    EXPECT_DOUBLE_EQ(v, k.value);
  }
}

TEST(Chars, CopyShortString) {
  ShortString<3> dest;
  CopyShortString(dest, Str255("abcdef"));
  // The copy stops at the capacity, 3 characters.
  EXPECT_EQ(dest, "abc");
}

TEST(Chars, MakeSortKey) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Een", "EEO"},  {"zo\xEB", "\x5B\x50\xEB"},
      {"AE", "AE"},    {"f", "G"},
      {"{\xDF", "FF"},  // 0x7B..0xDF all share F
      {"0-", "0-"},    {"", ""},
  };
  for (const auto& [src, key] : cases) {
    SCOPED_TRACE(src);
    // The old content "old" is replaced entirely, as the empty source giving an empty key shows.
    Str255 dest = "old";
    MakeSortKey(dest, src);
    EXPECT_EQ(dest, key);
  }
}

}  // namespace
}  // namespace zr
