#include "lib/textcodec/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace textcodec {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
  const std::string utf8 = "caf\xC3\xA9 \xE2\x80\x94 \xE4\xB8\xAD \xF0\x9F\x98\x80 x";
  const auto wide = Utf8ToUtf16(utf8);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, u"caf\u00E9 \u2014 \u4E2D \U0001F600 x");
  EXPECT_EQ(Utf16ToUtf8(*wide), utf8);
}

TEST(Utf8, RefusesWhatIsNotUtf8) {
  struct Case {
    std::string bytes;
    std::size_t offset;
  };
  const std::vector<Case> cases = {
      {"ab\xE9"
       "cd",
       2},                          // a Latin-1 byte
      {"a\xC3", 1},                 // cut short
      {"a\xF0\x9F\x98", 1},         // cut short by one of three
      {"\xE2\x41\x42", 0},          // a continuation that is not one
      {"\xC0\xAF", 0},              // overlong
      {"\xE0\x80\xAF", 0},          // overlong in three bytes
      {"\xF0\x80\x80\xAF", 0},      // overlong in four bytes
      {"x\xED\xA0\x80", 1},         // a surrogate
      {"\xF4\x90\x80\x80", 0},      // past U+10FFFF
      {"ok\x80", 2},                // a lone continuation byte
      {"\xF8\x88\x80\x80\x80", 0},  // a five-byte form
      {"\xFF", 0},
  };
  for (const auto& k : cases) {
    std::size_t offset = 99;
    EXPECT_FALSE(Utf8ToUtf16(k.bytes, &offset)) << k.offset;
    EXPECT_EQ(offset, k.offset);
    // The step decoder stops at the same byte and does not move past it.
    std::size_t pos = 0;
    while (pos < k.bytes.size() && DecodeUtf8(k.bytes, pos)) {
    }
    EXPECT_EQ(pos, k.offset);
  }
}

TEST(Utf8, DecodesAndEncodesTheEdgesOfEachLength) {
  struct Case {
    char32_t cp;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {0x00, std::string(1, '\0')},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& k : cases) {
    std::string encoded;
    AppendUtf8(encoded, k.cp);
    EXPECT_EQ(encoded, k.bytes) << std::hex << static_cast<unsigned>(k.cp);
    const std::string text = k.bytes + "z";
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(text, pos), k.cp);
    EXPECT_EQ(pos, k.bytes.size());
  }
  std::size_t end = 1;
  EXPECT_FALSE(DecodeUtf8("a", end));
  EXPECT_EQ(end, 1u);
}

TEST(Utf8, WhatUtf8CannotCarryBecomesReplacementCharacter) {
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"a"),
            "\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(Utf16ToUtf8(u"a" + std::u16string(1, char16_t{0xDC00})), "a\xEF\xBF\xBD");
  // A low surrogate before a high one is two unpaired halves, not a pair.
  EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t{0xDC00}, char16_t{0xD800}}), "\xEF\xBF\xBD\xEF\xBF\xBD");
  std::string out;
  AppendUtf8(out, 0xDFFF);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace textcodec
