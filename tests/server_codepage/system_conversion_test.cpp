// The system conversions the converter leaves other code pages to.
#include "platform/code_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

// Decodes with no flags into a fixed 64-unit buffer and keeps only the count returned, so a failed
// call (result 0) comes back as an empty string rather than an error.
std::u16string Decode(std::uint32_t codePage, const std::string& bytes) {
  std::vector<char16_t> out(64);
  const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), 64);
  return {out.data(), static_cast<std::size_t>(n)};
}

// Encodes into a fixed 64-byte buffer; the default character and the used-default flag are passed
// straight through, and leaving them null lets the conversion pick its own replacement, which the
// tests below show to be "?".
std::string Encode(std::uint32_t codePage, const std::u16string& units, bool* usedDefault = nullptr,
                   const char* defaultChar = nullptr) {
  std::vector<char> out(64);
  const int n = WideCharToMultiByte(codePage, 0, units.data(), static_cast<int>(units.size()), out.data(), 64,
                                    defaultChar, usedDefault);
  return {out.data(), static_cast<std::size_t>(n)};
}

// Covers a double-byte page (932), another (936), UTF-8, an ISO single-byte page (28592) and the
// stateful page 50220 in one pass each.
TEST(SystemConversion, ConvertsDoubleByteAndStatefulCodePages) {
  EXPECT_EQ(Decode(932, "\x82\xA0\x81\x5F"), u"\x3042\xFF3C");
  EXPECT_EQ(Encode(932,
                   u"\x3042"
                   u"a"),
            "\x82\xA0"
            "a");
  EXPECT_EQ(Decode(936, "\xC4\xE3"), u"\x4F60");
  EXPECT_EQ(Decode(65001, "\xE2\x82\xAC"), u"\x20AC");
  EXPECT_EQ(Decode(28592, "\xA1"), u"\x0104");
  // A stateful code page ends in its initial state.
  EXPECT_EQ(Encode(50220,
                   u"\x3042"
                   u"a"),
            "\x1B$B$\"\x1B(Ba");
}

// With a null buffer and zero capacity the call returns the needed length instead of converting.
// For example, the five bytes "\x82\xA0abc" count as one unit for the pair plus three for the
// letters, four in all. The error is set to 99 first so that its reset to ERROR_SUCCESS is
// actually observed.
TEST(SystemConversion, ACapacityOfZeroAsksForTheSize) {
  const std::string bytes =
      "\x82\xA0"
      "abc";
  SetLastError(99);
  EXPECT_EQ(MultiByteToWideChar(932, 0, bytes.data(), 5, nullptr, 0), 4);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  // 700 two-byte characters need 700 × 2 = 1400 bytes.
  const std::u16string units(700, u'\x3042');  // more than one pass of counting
  EXPECT_EQ(WideCharToMultiByte(932, 0, units.data(), 700, nullptr, 0, nullptr, nullptr), 1400);
  EXPECT_EQ(WideCharToMultiByte(65000, 0, u"\x00E9", 1, nullptr, 0, nullptr, nullptr), 5);  // "+AOk-"
}

// No partial result is counted: the call either fits whole or returns 0. "a\x3042" needs 1 + 2 = 3
// bytes, so a capacity of 2 fails and a capacity of 3 succeeds.
TEST(SystemConversion, ATooSmallBufferFails) {
  char16_t units[3];
  EXPECT_EQ(MultiByteToWideChar(932, 0, "abcd", 4, units, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  char bytes[3];
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"a\x3042", 2, bytes, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"a\x3042", 2, bytes, 3, nullptr, nullptr), 3);
}

TEST(SystemConversion, RefusesBadArguments) {
  char16_t units[4];
  char bytes[4];
  struct Case {
    int result;
    std::uint32_t error;
  };
  // Every call runs while the array is being built, so only the return values can be checked here;
  // each one clears or overwrites the last error. The cases cover nonzero flags, unknown code
  // pages, 1200 (refused by the multibyte side), a length of 0 or below -1, a null buffer with
  // nonzero room, and a negative capacity.
  const Case cases[] = {
      {MultiByteToWideChar(932, 8, "a", 1, units, 4), ERROR_INVALID_FLAGS},
      {MultiByteToWideChar(12345, 0, "a", 1, units, 4), ERROR_INVALID_PARAMETER},
      {MultiByteToWideChar(1200, 0, "a", 1, units, 4), ERROR_INVALID_PARAMETER},
      {MultiByteToWideChar(932, 0, "a", 0, units, 4), ERROR_INVALID_PARAMETER},
      {MultiByteToWideChar(932, 0, "a", -2, units, 4), ERROR_INVALID_PARAMETER},
      {MultiByteToWideChar(932, 0, nullptr, 1, units, 4), ERROR_INVALID_PARAMETER},
      {MultiByteToWideChar(932, 0, "a", 1, nullptr, 4), ERROR_INVALID_PARAMETER},
      {WideCharToMultiByte(932, 1, u"a", 1, bytes, 4, nullptr, nullptr), ERROR_INVALID_FLAGS},
      {WideCharToMultiByte(99999, 0, u"a", 1, bytes, 4, nullptr, nullptr), ERROR_INVALID_PARAMETER},
      {WideCharToMultiByte(932, 0, u"a", 1, bytes, -1, nullptr, nullptr), ERROR_INVALID_PARAMETER},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].result, 0) << i;
  }
  // GetLastError holds only the last call's error; check each afresh.
  EXPECT_EQ(MultiByteToWideChar(932, 8, "a", 1, units, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "a", 1, units, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// For a length of -1, the terminating null is converted and counted. "ab" gives three units, and
// U+3042 gives two bytes plus the null, three in all.
TEST(SystemConversion, MinusOneCountsUpToAndWithTheTerminator) {
  char16_t units[8];
  EXPECT_EQ(MultiByteToWideChar(932, 0, "ab", -1, units, 8), 3);
  EXPECT_EQ(std::u16string(units, 3), std::u16string(u"ab\0", 3));
  char bytes[8];
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"\x3042", -1, bytes, 8, nullptr, nullptr), 3);
  EXPECT_EQ(std::string(bytes, 3), std::string("\x82\xA0\0", 3));
}

// An invalid UTF-8 byte, or a lead byte with no trailing byte at the end of the input, each become
// a single U+FFFD.
TEST(SystemConversion, BadBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Decode(65001,
                   "a\xFF"
                   "b"),
            u"a\xFFFD"
            u"b");
  EXPECT_EQ(Decode(932, "a\x82"), u"a\xFFFD");  // a lead byte at the end
}

TEST(SystemConversion, MissingCharactersBecomeTheDefaultCharacter) {
  // The flag starts true so that the test sees the call reset it to false when nothing was
  // replaced.
  bool used = true;
  EXPECT_EQ(Encode(1253, u"\x0391", &used), "\xC1");
  EXPECT_FALSE(used);
  EXPECT_EQ(Encode(1253,
                   u"a\x4E2D"
                   u"b",
                   &used),
            "a?b");
  EXPECT_TRUE(used);
  EXPECT_EQ(Encode(1253,
                   u"\xD800"
                   u"a\xDC00"),
            "?a?");                           // unpaired surrogates
  EXPECT_EQ(Encode(1253, u"a\xD83D"), "a?");  // a high surrogate at the end
  // Even a valid surrogate pair has no character in 1253, so each of its two units becomes a
  // separate "?".
  EXPECT_EQ(Encode(1253, u"\xD83D\xDE00"), "??");
  EXPECT_EQ(Encode(1253, u"\x4E2D", &used, "*"), "*");
  // In a stateful code page the "?" is written in the state it needs: back
  // in ASCII between two Japanese characters.
  const std::string jis = Encode(50220, u"\x3042\x2603\x3042");
  EXPECT_EQ(jis, "\x1B$B$\"\x1B(B?\x1B$B$\"\x1B(B");
  // Decoding the escaped output gives back the two characters around a literal "?".
  EXPECT_EQ(Decode(50220, jis), u"\x3042?\x3042");
}

TEST(SystemConversion, AnsiCodePageIs1252UnlessSet) {
  // The 1252 default is checked only when ZR_ANSI_CODE_PAGE is unset, since that variable can
  // change it.
  if (std::getenv("ZR_ANSI_CODE_PAGE") == nullptr) {
    EXPECT_EQ(GetACP(), 1252u);
  }
  testing::SetAnsiCodePage(1250);
  EXPECT_EQ(GetACP(), 1250u);
  EXPECT_EQ(Decode(CP_ACP, "\x8A"), u"\x0160");  // CP_ACP follows it
  // Setting 0 puts back the default before the Macintosh and OEM pages are checked.
  testing::SetAnsiCodePage(0);
  EXPECT_EQ(Decode(CP_MACCP, "\xDB"), u"\x20AC");
  EXPECT_EQ(Decode(CP_OEMCP, "\x80"), u"\x00C7");
}

}  // namespace
}  // namespace platform
