#include "host/text_encoding.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TextEncoding, RoundTripsEveryPlane) {
  const std::string utf8 = "caf\xC3\xA9 \xE2\x80\x94 \xE4\xB8\xAD \xF0\x9F\x98\x80 x";
  const auto wide = Utf8ToUtf16(utf8);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, u"caf\u00E9 \u2014 \u4E2D \U0001F600 x");
  EXPECT_EQ(Utf16ToUtf8(*wide), utf8);
}

TEST(TextEncoding, RefusesWhatIsNotUtf8) {
  struct Case { std::string bytes; std::size_t offset; };
  const std::vector<Case> cases = {
      {"ab\xE9" "cd", 2},            // a Latin-1 byte
      {"a\xC3", 1},                  // cut short
      {"\xC0\xAF", 0},               // overlong
      {"x\xED\xA0\x80", 1},          // a surrogate
      {"\xF4\x90\x80\x80", 0},       // past U+10FFFF
      {"ok\x80", 2},                 // a lone continuation byte
  };
  for (const auto& k : cases) {
    std::size_t offset = 99;
    EXPECT_FALSE(Utf8ToUtf16(k.bytes, &offset)) << k.offset;
    EXPECT_EQ(offset, k.offset);
  }
}

TEST(TextEncoding, UnpairedSurrogateBecomesReplacementCharacter) {
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"a"), "\xEF\xBF\xBD" "a");
}

TEST(TextEncoding, LineEnds) {
  EXPECT_EQ(ToCrLf(u"a\nb\r\nc\n\n"), u"a\r\nb\r\nc\r\n\r\n");
  EXPECT_EQ(ToCrLf(u"\n"), u"\r\n");
  EXPECT_EQ(ToLf("a\r\nb\rc\r\n"), "a\nb\rc\n");
}

}  // namespace
}  // namespace host
