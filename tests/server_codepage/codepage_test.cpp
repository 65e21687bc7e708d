#include "server/support/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/code_pages.h"
#include "server/support/codepage_tables.h"

namespace zr {
namespace {

using namespace std::string_literals;

// Buffers of exactly the room given, so that a write past the capacity is an
// error under the address sanitizer.
std::u16string ToWide(CodePageConverter converter, std::string_view bytes, std::uint32_t room = 64) {
  std::vector<char16_t> out(room);
  std::uint32_t capacity = room;
  converter.ToWide(bytes.data(), static_cast<std::uint32_t>(bytes.size()), out.data(), capacity);
  EXPECT_LE(capacity, room);
  return {out.data(), capacity};
}

std::string FromWide(CodePageConverter converter, std::u16string_view units, std::uint32_t room = 64) {
  std::vector<char> out(room);
  std::uint32_t capacity = room;
  converter.FromWide(units.data(), static_cast<std::uint32_t>(units.size()), out.data(), capacity);
  EXPECT_LE(capacity, room);
  return {out.data(), capacity};
}

std::string Bytes(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += static_cast<char>(v);
  return s;
}

class CodePages : public ::testing::Test {
 protected:
  // DetectBom answers the ANSI code page when there is no mark; fix it so the
  // answers do not depend on the machine's setting.
  void SetUp() override { platform::testing::SetAnsiCodePage(1252); }
  void TearDown() override { platform::testing::SetAnsiCodePage(0); }
};

struct NamedTable {
  int codePage;
  const SingleByteTable* table;
};
const NamedTable kTables[] = {
    {2, &kMacRomanTable},  {437, &kCp437Table},   {850, &kCp850Table},   {1252, &kCp1252Table},
    {1253, &kCp1253Table}, {1254, &kCp1254Table}, {1255, &kCp1255Table}, {1256, &kCp1256Table},
};

TEST(CodePageTables, AreAsciiBelow80AndOneToOne) {
  for (const auto& [codePage, table] : kTables) {
    std::vector<bool> seen(0x10000);
    for (unsigned b = 0; b < 256; ++b) {
      if (b < 0x80) {
        EXPECT_EQ((*table)[b], b) << codePage;
      }
      EXPECT_FALSE(seen[(*table)[b]]) << codePage << " holds twice the unit of byte " << std::hex << b;
      seen[(*table)[b]] = true;
    }
  }
}

// The tables agree with the system's conversion wherever the system assigns a
// byte; where they differ, the table has what the Windows conversion has.
TEST(CodePageTables, AgreeWithTheSystemConversionExceptWhereWindowsDiffers) {
  struct Difference {
    int codePage;
    std::vector<unsigned> bytes;
  };
  const std::vector<Difference> expected = {
      // 10000 is the system's Macintosh Roman; code page 2 has the ohm sign at
      // BD, the increment sign at C6 and the maker's logo at F0.
      {2, {0xBD, 0xC6, 0xF0}},
      {437, {}},
      {850, {}},
      {1252, {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
      {1253, {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF}},
      {1254, {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}},
      {1255, {0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F,
              0xCA, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF}},
      {1256, {}},
  };
  for (std::size_t t = 0; t < std::size(kTables); ++t) {
    const auto& [codePage, table] = kTables[t];
    const std::uint32_t systemPage = codePage == 2 ? 10000 : static_cast<std::uint32_t>(codePage);
    std::vector<unsigned> differing;
    for (unsigned b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      char16_t unit[2] = {};
      const int n = platform::MultiByteToWideChar(systemPage, 0, &byte, 1, unit, 2);
      if (n != 1 || unit[0] != (*table)[b]) differing.push_back(b);
    }
    EXPECT_EQ(differing, expected[t].bytes) << codePage;
  }
}

TEST(CodePageTables, HoldTheWindowsCharactersTheSystemLacks) {
  struct Case {
    const SingleByteTable* table;
    unsigned byte;
    char16_t unit;
  };
  const Case cases[] = {
      {&kMacRomanTable, 0xBD, 0x2126}, {&kMacRomanTable, 0xDB, 0x20AC}, {&kCp437Table, 0x01, 0x0001},
      {&kCp437Table, 0x7F, 0x007F},    {&kCp437Table, 0x80, 0x00C7},    {&kCp850Table, 0xD5, 0x0131},
      {&kCp1252Table, 0x80, 0x20AC},   {&kCp1252Table, 0x81, 0x0081},   {&kCp1252Table, 0x9D, 0x009D},
      {&kCp1253Table, 0x88, 0x0088},   {&kCp1253Table, 0xAA, 0xF8F9},   {&kCp1253Table, 0xD2, 0xF8FA},
      {&kCp1253Table, 0xFF, 0xF8FB},   {&kCp1254Table, 0x9E, 0x009E},   {&kCp1255Table, 0xCA, 0x05BA},
      {&kCp1255Table, 0xD9, 0xF88D},   {&kCp1255Table, 0xDF, 0xF893},   {&kCp1255Table, 0xFB, 0xF894},
      {&kCp1255Table, 0xFC, 0xF895},   {&kCp1255Table, 0xFF, 0xF896},   {&kCp1256Table, 0x81, 0x067E},
  };
  for (const auto& c : cases) EXPECT_EQ((*c.table)[c.byte], c.unit) << std::hex << c.byte;
}

TEST_F(CodePages, OwnTablesConvertBytesToUnitsUpToTheCapacity) {
  EXPECT_EQ(ToWide({false, 1252}, "\x80\x81"), u"\x20AC\x0081");
  EXPECT_EQ(ToWide({false, 2}, "\xBD\xDB"), u"\x2126\x20AC");
  EXPECT_EQ(ToWide({false, 1253}, "\xC1\xAA"), u"\x0391\xF8F9");
  EXPECT_EQ(ToWide({false, 1252}, "abcdef", 3), u"abc");  // the rest is ignored
  EXPECT_EQ(ToWide({false, 850}, "", 3), u"");
  EXPECT_EQ(ToWide({false, 437}, "\x00\x1F"s), u"\x0000\x001F"s);
}

TEST_F(CodePages, OwnTablesConvertUnitsBackWithQuestionMarksForTheRest) {
  EXPECT_EQ(FromWide({false, 1252}, u"\x20AC"), "\x80");
  EXPECT_EQ(FromWide({false, 1252}, u"\x0081\x00E9"), "\x81\xE9");
  EXPECT_EQ(FromWide({false, 1252}, u"\x0100"), "?");  // no best fit
  EXPECT_EQ(FromWide({false, 1252}, u"\xD83D\xDE00"), "??");
  EXPECT_EQ(FromWide({false, 2}, u"\x03A9\x2126"), "?\xBD");
  EXPECT_EQ(FromWide({false, 437}, u"\x00C7\x2302"), "\x80?");
  EXPECT_EQ(FromWide({true, 850}, u"\x0131"), "\xD5");  // the mark flag is ignored
  EXPECT_EQ(FromWide({false, 1252}, u"abcdef", 4), "abcd");
}

// FromWide leaves 1253 to 1256 to the system conversion; ToWide uses the own
// table. The private-use unit of byte AA shows which one ran.
TEST_F(CodePages, GreekGoesOutThroughTheSystemAndComesInThroughTheTable) {
  EXPECT_EQ(ToWide({false, 1253}, "\xAA"), u"\xF8F9");
  EXPECT_EQ(FromWide({false, 1253}, u"\x0391\xF8F9"), "\xC1?");

  char byte = 0;
  std::uint32_t capacity = 1;
  const char16_t unit = 0xF8F9;
  Cp1253FromWide(&unit, 1, &byte, capacity);  // the table's own reverse operation
  EXPECT_EQ(capacity, 1u);
  EXPECT_EQ(byte, '\xAA');
}

TEST_F(CodePages, Utf16IsCopiedOrSwappedWithTheMarkFirst) {
  EXPECT_EQ(FromWide({true, 1200}, u"ab"), Bytes({0xFF, 0xFE, 0x61, 0x00, 0x62, 0x00}));
  EXPECT_EQ(FromWide({true, 1201}, u"ab"), Bytes({0xFE, 0xFF, 0x00, 0x61, 0x00, 0x62}));
  EXPECT_EQ(FromWide({false, 1201}, u"\x20AC"), Bytes({0x20, 0xAC}));
  EXPECT_EQ(FromWide({false, 1200}, u"\x20AC"), Bytes({0xAC, 0x20}));
  // Whole units only, after the mark; below two bytes nothing at all.
  EXPECT_EQ(FromWide({true, 1200}, u"abc", 5), Bytes({0xFF, 0xFE, 0x61, 0x00}));
  EXPECT_EQ(FromWide({false, 1200}, u"abc", 5), Bytes({0x61, 0x00, 0x62, 0x00}));
  EXPECT_EQ(FromWide({true, 1200}, u"abc", 1), "");
  EXPECT_EQ(FromWide({true, 1201}, u"abc", 2), Bytes({0xFE, 0xFF}));
}

TEST_F(CodePages, Utf16InputSkipsOnlyItsOwnMark) {
  EXPECT_EQ(ToWide({true, 1200}, Bytes({0xFF, 0xFE, 0x61, 0x00})), u"a");
  // FE FF names 1201, so for 1200 it is the character U+FFFE.
  EXPECT_EQ(ToWide({true, 1200}, Bytes({0xFE, 0xFF, 0x00, 0x61})), u"\xFFFE\x6100");
  EXPECT_EQ(ToWide({true, 1201}, Bytes({0xFE, 0xFF, 0x00, 0x61})), u"a");
  EXPECT_EQ(ToWide({false, 1200}, Bytes({0xFF, 0xFE, 0x61, 0x00})),
            u"\xFEFF"
            u"a");
  EXPECT_EQ(ToWide({true, 1200}, Bytes({0x61, 0x00, 0x62})), u"a");  // an odd last byte is dropped
  EXPECT_EQ(ToWide({false, 1201}, Bytes({0x00, 0x61, 0x00, 0x62}), 1), u"a");
  // A mark of another code page before single-byte text is text.
  EXPECT_EQ(ToWide({true, 1252}, Bytes({0xFF, 0xFE, 0x41})),
            u"\x00FF\x00FE"
            u"A");
  EXPECT_EQ(ToWide({true, 65001},
                   "\xEF\xBB\xBF"
                   "a\xC3\xA9"),
            u"a\x00E9");
  EXPECT_EQ(ToWide({false, 65001},
                   "\xEF\xBB\xBF"
                   "a"),
            u"\xFEFF"
            u"a");
}

TEST_F(CodePages, Utf8GoesOutWithTheMarkWhenItFits) {
  EXPECT_EQ(FromWide({true, 65001}, u"abc"),
            "\xEF\xBB\xBF"
            "abc");
  EXPECT_EQ(FromWide({true, 65001}, u"abc", 2), "");
  EXPECT_EQ(FromWide({true, 65001}, u"abc", 3), "\xEF\xBB\xBF");
  EXPECT_EQ(FromWide({false, 65001}, u"abc", 2), "ab");
  EXPECT_EQ(FromWide({false, 65001}, u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
}

TEST_F(CodePages, Utf7GoesThroughTheSystemBehindItsFiveByteMark) {
  EXPECT_EQ(ToWide({true, 65000}, "+/v8-Hi"), u"Hi");
  EXPECT_EQ(ToWide({true, 65000}, "+AOk-"), u"\x00E9");
  EXPECT_EQ(FromWide({true, 65000}, u"Hi"), "+/v8-Hi");
  EXPECT_EQ(ToWide({true, 65000}, FromWide({false, 65000}, u"\x00E9t\x00E9")), u"\x00E9t\x00E9");
  EXPECT_EQ(FromWide({true, 65000}, u"Hi", 4), "");
  // No room after the mark: the conversion gives nothing and only the mark
  // is counted, never bytes that were not written.
  EXPECT_EQ(FromWide({true, 65000}, u"Hi", 5), "+/v8-");
  EXPECT_EQ(FromWide({true, 65000}, u"Hi", 6), "+/v8-");  // does not fit whole
}

TEST_F(CodePages, OtherCodePagesGoThroughTheSystem) {
  EXPECT_EQ(ToWide({false, 932},
                   "\x82\xA0"
                   "a"),
            u"\x3042"
            u"a");
  EXPECT_EQ(FromWide({false, 932},
                     u"\x3042"
                     u"a"),
            "\x82\xA0"
            "a");
  EXPECT_EQ(ToWide({false, 932},
                   "\x82\xA0"
                   "a",
                   1),
            u"");                                       // does not fit: nothing
  EXPECT_EQ(ToWide({false, 932}, "\x82\xA0", 0), u"");  // no room is not a size question
  EXPECT_EQ(FromWide({false, 932}, u"\x3042", 1), "");
  EXPECT_EQ(FromWide({false, 932}, u"\x3042", 0), "");
  EXPECT_EQ(ToWide({false, 12345}, "abc"), u"");  // no such code page
  EXPECT_EQ(FromWide({false, -5}, u"abc"), "");
  EXPECT_EQ(ToWide({false, 1250}, "\x8A"), u"\x0160");
}

TEST_F(CodePages, DetectBomNamesTheMarkOrTheAnsiCodePage) {
  struct Case {
    std::string bytes;
    std::int32_t codePage;
    std::uint32_t length;
  };
  const std::vector<Case> cases = {
      {Bytes({0xFF, 0xFE}), 1200, 2},
      {Bytes({0xFF, 0xFE, 0x00, 0x00}), 1200, 2},
      {Bytes({0xFE, 0xFF, 0x00}), 1201, 2},
      {"\xEF\xBB\xBF", 65001, 3},
      {"\xEF\xBB", 1252, 0},
      {"+/v8-", 65000, 5},
      {"+/v8", 1252, 0},
      {"+/v9-", 1252, 0},
      {"+/v8x", 1252, 0},
      {Bytes({0xFF}), 1252, 0},
      {"", 1252, 0},
  };
  for (const auto& c : cases) {
    std::uint32_t length = 99;
    EXPECT_EQ(DetectBom(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), length), c.codePage) << c.bytes;
    EXPECT_EQ(length, c.length) << c.bytes;
  }
  platform::testing::SetAnsiCodePage(1253);  // asked afresh on every call
  std::uint32_t length = 99;
  EXPECT_EQ(DetectBom("abc", 3, length), 1253);
  EXPECT_EQ(length, 0u);
}

// When the ANSI code page is the converter's own, a text without a mark has
// nothing skipped.
TEST_F(CodePages, NoMarkSkipsNothingForTheAnsiCodePage) { EXPECT_EQ(ToWide({true, 1252}, "abc"), u"abc"); }

TEST(Utf8Coder, DecodesLenientlyAndStopsAtWholeCharacters) {
  struct Case {
    std::string bytes;
    std::u16string units;
    std::uint32_t room;
  };
  const std::vector<Case> cases = {
      {"\xC3", u"", 8},                          // cut short: dropped
      {"ab\xE2\x82", u"ab", 8},                  // likewise at the end of a text
      {"\xF4\x90\x80\x80", u"\xFFFD", 8},        // past U+10FFFF
      {"\xED\xA0\x80", u"\xD800", 8},            // an encoded surrogate passes
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00", 8},  // a pair
      {"\xC0\xAF", u"/", 8},                     // overlong: its value
      {"\x80"
       "a",
       u"\x0080"
       u"a",
       8},                                         // a stray trailing byte
      {"\xC3\x28", u"h", 8},                       // trailing bytes are not checked
      {"\xF8\x88\x80\x80\x80", u"\xFFFD", 8},      // five-byte form past Unicode
      {"\xFC\x80\x80\x80\x80\x81", u"\x0001", 8},  // six-byte overlong form
      {"\xF0\x9F\x98\x80", u"", 1},                // a pair needs two units
      {"ab\xF0\x9F\x98\x80"
       "c",
       u"ab", 3},
      {"abc", u"ab", 2},
      {"\xEF\xBF\xBF", u"\xFFFF", 1},
  };
  for (const auto& c : cases) {
    std::vector<char16_t> out(c.room);
    std::uint32_t capacity = c.room;
    Utf8ToWide(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), out.data(), capacity);
    EXPECT_EQ(std::u16string(out.data(), capacity), c.units) << c.bytes;
  }
}

TEST(Utf8Coder, EncodesSurrogatesPairedOrAlone) {
  struct Case {
    std::u16string units;
    std::string bytes;
    std::uint32_t room;
  };
  const std::vector<Case> cases = {
      {u"\xD800", "\xED\xA0\x80", 8},
      {u"\xDE00"
       u"a",
       "\xED\xB8\x80"
       "a",
       8},
      {u"\xD83D"
       u"a",
       "\xED\xA0\xBD"
       "a",
       8},  // a high surrogate without its partner
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80", 8},
      {u"\x007F\x0080\x07FF\x0800\xFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", 16},
      {u"a\x00E9", "a", 2},  // nothing of a character that does not fit
      {u"\xD83D\xDE00", "", 3},
      {u"", "", 0},
  };
  for (const auto& c : cases) {
    std::vector<char> out(c.room);
    std::uint32_t capacity = c.room;
    WideToUtf8(c.units.data(), static_cast<std::uint32_t>(c.units.size()), out.data(), capacity);
    EXPECT_EQ(std::string(out.data(), capacity), c.bytes);
  }
  // What the lenient coder writes, it reads back unchanged, lone surrogates too.
  const std::u16string odd = u"\xDC00\xD800x\xD83D\xDE00\xFFFE";
  char bytes[32];
  std::uint32_t size = sizeof bytes;
  WideToUtf8(odd.data(), static_cast<std::uint32_t>(odd.size()), bytes, size);
  char16_t back[16];
  std::uint32_t count = 16;
  Utf8ToWide(bytes, size, back, count);
  EXPECT_EQ(std::u16string(back, count), odd);
}

}  // namespace
}  // namespace zr
