/*
 * Checks fixed-capacity strings. Text is cut at the capacity without error, and strings compare as
 * unsigned bytes with a shorter prefix sorting first. Indexing starts at 1 and raises RangeError
 * outside 1 to the capacity. Copy, Pos, Delete and Insert take 1-based positions and clamp when a
 * position runs past the text. CheckedArray is tested alongside for its declared index range and
 * its zeroed storage.
 */
#include "core/base/short_string.h"

#include <gtest/gtest.h>

#include "core/base/checked_array.h"

namespace zr {
namespace {

TEST(ShortString, AssignmentCutsAtCapacity) {
  ShortString<5> s = "abcdefgh";
  EXPECT_EQ(s, "abcde");
  EXPECT_EQ(s.Length(), 5u);
  // Appending to a full string drops the whole addition rather than failing.
  s += "xyz";
  EXPECT_EQ(s, "abcde");
  ShortString<3> t = s;
  EXPECT_EQ(t, "abc");
  // The 300 characters are cut once to fit a Str255 and again to 40; the asserts fix the object at
  // its capacity plus one byte, with byte alignment.
  ShortString<40> w = Str255(std::string(300, 'q'));
  EXPECT_EQ(w.Length(), 40u);
  static_assert(sizeof(ShortString<40>) == 41);
  static_assert(alignof(ShortString<40>) == 1);
}

TEST(ShortString, NulStringDiffersFromEmpty) {
  // A string holding one NUL byte has length 1, so it is not empty and sorts after the empty
  // string.
  const ShortString<2> nul('\0');
  const ShortString<2> empty;
  EXPECT_EQ(nul.Length(), 1u);
  EXPECT_NE(nul, empty);
  EXPECT_TRUE(nul == '\0');
  EXPECT_FALSE(empty == '\0');
  EXPECT_LT(empty, nul);
}

TEST(ShortString, EqualsATextOnlyWhenBothEndTogether) {
  const ShortString<10> ab("ab");
  EXPECT_TRUE(ab == "ab");
  EXPECT_FALSE(ab == "a");
  EXPECT_FALSE(ab == "abc");
  EXPECT_FALSE(ab == "");
  EXPECT_FALSE(ab == "ax");
  EXPECT_TRUE(ShortString<10>() == "");
  // A stored NUL is a character: the text ends before it.
  const ShortString<10> withNul(std::string_view("a\0", 2));
  EXPECT_FALSE(withNul == "a");
  EXPECT_TRUE(withNul == std::string_view("a\0", 2));
  EXPECT_FALSE(ShortString<2>('\0') == "");
  EXPECT_TRUE(ShortString<10>("\xEB") == "\xEB");
  EXPECT_FALSE(ShortString<10>("abc") == ShortString<255>("abd"));
}

TEST(ShortString, ComparesUnsignedBytesAndPrefixesFirst) {
  EXPECT_LT(ShortString<10>("ab"), ShortString<10>("abc"));
  EXPECT_LT(ShortString<10>("z"), ShortString<10>("\xEB"));  // 0xEB sorts after 'z'
  EXPECT_EQ(ShortString<10>("same"), ShortString<255>("same"));
  EXPECT_GT(ShortString<10>("b"), "abc");
}

TEST(ShortString, OneBasedIndexIsCheckedAgainstCapacity) {
  ShortString<4> s = "ab";
  EXPECT_EQ(s[1], 'a');
  EXPECT_EQ(s[2], 'b');
  EXPECT_NO_THROW(s[4]);  // inside the capacity, past the length
  EXPECT_THROW(s[0], RangeError);
  EXPECT_THROW(s[5], RangeError);
  EXPECT_THROW(s.SetLength(5), RangeError);
}

TEST(ShortString, CopyPosDeleteInsert) {
  Str255 s = "verwerken";
  EXPECT_EQ(s.Copy(4, 3), "wer");
  EXPECT_EQ(s.Copy(8), "en");
  // A start past the length gives the empty string, and Pos returns 0 when the text is absent, so
  // positions found start at 1.
  EXPECT_EQ(s.Copy(20, 2), "");
  EXPECT_EQ(s.Pos("wer"), 4u);
  EXPECT_EQ(s.Pos("xyz"), 0u);
  s.Delete(1, 3);
  EXPECT_EQ(s, "werken");
  s.Insert("ge", 1);
  EXPECT_EQ(s, "gewerken");
  s.Insert("!", 99);
  EXPECT_EQ(s, "gewerken!");
  // Insert into a full string drops the tail: "abcd" with "x" at 2 would be "axbcd", which is cut
  // to "axbc".
  ShortString<4> full = "abcd";
  full.Insert("x", 2);
  EXPECT_EQ(full, "axbc");
  EXPECT_EQ(ShortString<3>().Last(), '\0');
  EXPECT_EQ((ShortString<3>("ab") + 'c' + "de"), "abcde");
}

TEST(CheckedArray, IndexOutsideDeclaredRangeThrows) {
  CheckedArray<int, 1, 8> a;
  a[1] = 10;
  a[8] = 80;
  EXPECT_EQ(a[1] + a[8], 90);
  EXPECT_THROW(a[0], RangeError);
  EXPECT_THROW(a[9], RangeError);
  const CheckedArray<int, 1, 8>& c = a;
  EXPECT_THROW(c[-1], RangeError);
  EXPECT_EQ(c[2], 0);  // storage starts zeroed
}

}  // namespace
}  // namespace zr
