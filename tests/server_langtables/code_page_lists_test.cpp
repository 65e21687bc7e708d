/*
 * Tests code page display names, the list of installed code pages, the platform's code page
 * enumeration, the Unicode character class checks and mirror characters. The installed list is
 * shared state. EnumerateInstalledCodePages rebuilds it, CollectCodePage and AddCodePageIfMissing
 * extend it, and InstalledCodePages reads it, so each test enumerates first to start from a fresh
 * list. The character classes are checked both on samples and over every 16-bit unit.
 */
#include "server/support/code_page_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/code_pages.h"
#include "platform/files.h"
#include "platform/system_info.h"

namespace zr {
namespace {

TEST(CodePageDisplayName, KnownAndOtherCodePages) {
  struct Case {
    std::int32_t codePage;
    std::string name;
  };
  // Code pages without a name come back as their decimal number, and so do zero and negative
  // values.
  const std::vector<Case> cases = {
      {851, "Latin II - MS-DOS Slavic (850)"},
      {852, "852"},
      {1253, "1253"},
      {10000, "Roman {Macintosh} (10000)"},
      {1252, "ANSI (1252)"},
      {1201, "UNICODE {wide characters - big endian}"},
      {932, "Japanese SJIS {932}"},
      {936, "Chinese {Simplfied} (936)"},
      {1251, "Cyrilic (1251)"},
      {50220, "Japanese JIS (50220)"},
      {0, "0"},
      {-5, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageDisplayName(c.codePage), c.name) << c.codePage;
  EXPECT_EQ(CodePageNames().utf8, "UNICODE {UTF-8}");
}

TEST(InstalledCodePages, AscendingWithTheUnicodeCodePages) {
  EnumerateInstalledCodePages();
  const std::vector<std::uint32_t> first = InstalledCodePages();
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  // In a sorted list, adjacent_find finds nothing only if there are no duplicates.
  EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end());
  for (std::uint32_t codePage : {437u, 1200u, 1201u, 1252u, 65001u}) {
    EXPECT_TRUE(std::binary_search(first.begin(), first.end(), codePage)) << codePage;
  }
  // Every listed code page but UTF-16 converts.
  for (std::uint32_t codePage : first) {
    if (codePage == 1200 || codePage == 1201) continue;
    // Called with no output buffer, the conversion reports the length it would need, so a positive
    // count shows that the code page can turn one byte into text.
    EXPECT_GT(platform::MultiByteToWideChar(codePage, 0, "A", 1, nullptr, 0), 0) << codePage;
  }
  // A second enumeration gives the same list, not every code page twice.
  EnumerateInstalledCodePages();
  EXPECT_EQ(InstalledCodePages(), first);
}

TEST(InstalledCodePages, CollectAndAdd) {
  EnumerateInstalledCodePages();
  const std::size_t before = InstalledCodePages().size();
  char text[] = "  42abc";
  // Between them, collecting "  42abc" and the two adds grow the list by exactly one. 1252 is
  // already there, 42 is added only once, and it goes on the end rather than into sorted order.
  EXPECT_TRUE(CollectCodePage(text));
  AddCodePageIfMissing(42);
  AddCodePageIfMissing(1252);
  EXPECT_EQ(InstalledCodePages().size(), before + 1);
  EXPECT_EQ(InstalledCodePages().back(), 42u);
  // A fresh enumeration drops the added entry.
  EnumerateInstalledCodePages();
  EXPECT_EQ(InstalledCodePages().size(), before);
}

// The static counter lasts across calls, so the callback returns true twice and false on the third
// call.
bool CollectUntilThird(char*) {
  static int seen = 0;
  return ++seen < 3;
}

TEST(EnumSystemCodePages, FlagsAndStopping) {
  // Flag value 3 fails with ERROR_INVALID_FLAGS, and a null callback fails with
  // ERROR_INVALID_PARAMETER.
  EXPECT_FALSE(platform::EnumSystemCodePagesA(CollectUntilThird, 3));
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_FLAGS);
  EXPECT_FALSE(platform::EnumSystemCodePagesA(nullptr, platform::CP_INSTALLED));
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_PARAMETER);

  // Static, because a lambda that converts to a plain function pointer cannot capture anything.
  static std::vector<std::string> seen;
  seen.clear();
  EXPECT_TRUE(platform::EnumSystemCodePagesA(
      [](char* codePage) {
        seen.emplace_back(codePage);
        // Returning false on the third call ends the enumeration early; the call still succeeds
        // and exactly three entries are seen.
        return seen.size() < 3;
      },
      platform::CP_SUPPORTED));
  EXPECT_EQ(seen.size(), 3u);

  seen.clear();
  EXPECT_TRUE(platform::EnumSystemCodePagesA(
      [](char* codePage) {
        seen.emplace_back(codePage);
        return true;
      },
      platform::CP_SUPPORTED));
  // The supported code pages include those that do not convert here.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "1200"), seen.end());
}

// --- Character classes -------------------------------------------------------

struct ClassCase {
  // The unit is an int so that values outside 16 bits, such as 0x10041 and -1, can be passed; the
  // flags are the expected answers.
  int unit;
  bool space, control, digit, punct, letter;
};

TEST(CharacterClasses, Samples) {
  // Some rows carry several flags or none. Tab is both space and control, superscript digits are
  // both digit and punctuation, 0x0301, 0x2070, 0x3005 and 0x30FC belong to no class, and the
  // range 0xAC00 to 0xD7A3 counts as letters while 0xD7A4 does not.
  const std::vector<ClassCase> cases = {
      // unit     space  control digit  punct  letter
      {0x0085, false, true, false, false, false},  // NEL is a control, not white space
      {0x200B, true, false, false, false, false},
      {0xFEFF, false, true, false, false, false},
      {0x200E, false, true, false, false, false},
      {0x0009, true, true, false, false, false},
      {0x00A0, true, false, false, false, false},  // the whole 00A1-00BF block is punctuation, 00A0 is not
      {0x00B9, false, false, true, true, false},
      {0x00B2, false, false, true, true, false},
      {0x2070, false, false, false, false, false},
      {0x0301, false, false, false, false, false},
      {0x0345, false, false, false, false, true},
      {0x0E31, false, false, false, false, true},
      {'A', false, false, false, false, true},
      {'z', false, false, false, false, true},
      {'0', false, false, true, false, false},
      {'$', false, false, false, true, false},
      {'|', false, false, false, true, false},
      {0x00AA, false, false, false, true, false},
      {0x00D7, false, false, false, true, false},
      {0x3005, false, false, false, false, false},
      {0x30FC, false, false, false, false, false},
      {0xAC00, false, false, false, false, true},
      {0xD7A3, false, false, false, false, true},
      {0xD7A4, false, false, false, false, false},
      {0x4E00, false, false, false, false, true},
      {0xFF10, false, false, true, false, false},
      {0xFF65, false, false, false, true, false},
      {0xFFDC, false, false, false, false, true},
      {0xFFFF, false, false, false, false, false},
      {0x10041, false, false, false, false, true},  // only the low 16 bits count
      {-1, false, false, false, false, false},      // 0xFFFF
  };
  for (const ClassCase& c : cases) {
    // Each failing check prints the unit in hex.
    SCOPED_TRACE(testing::Message() << std::hex << c.unit);
    EXPECT_EQ(IsUnicodeSpace(c.unit), c.space);
    EXPECT_EQ(IsUnicodeControl(c.unit), c.control);
    EXPECT_EQ(IsUnicodeDigit(c.unit), c.digit);
    EXPECT_EQ(IsUnicodePunct(c.unit), c.punct);
    EXPECT_EQ(IsUnicodeLetter(c.unit), c.letter);
    // Alnum must equal letter or digit for each sample.
    EXPECT_EQ(IsUnicodeAlnum(c.unit), c.letter || c.digit);
  }
}

// All 65536 units are checked: none is both a letter and a digit, although some digits also count
// as punctuation.
TEST(CharacterClasses, LettersAndDigitsDoNotOverlap) {
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    EXPECT_FALSE(IsUnicodeLetter(unit) && IsUnicodeDigit(unit)) << std::hex << unit;
  }
}

TEST(MirrorCharacters, PairsAndMisses) {
  char16_t mirror = u'#';
  EXPECT_TRUE(GetMirrorChar(0x0028, &mirror));
  EXPECT_EQ(mirror, 0x0029);
  EXPECT_TRUE(GetMirrorChar(0x0029, &mirror));
  EXPECT_EQ(mirror, 0x0028);
  EXPECT_TRUE(GetMirrorChar(0xFF63, &mirror));
  EXPECT_EQ(mirror, 0xFF62);
  EXPECT_TRUE(GetMirrorChar(0x2215, &mirror));
  EXPECT_EQ(mirror, 0x29F5);
  // The plus signs in half circles mirror each other.
  EXPECT_TRUE(GetMirrorChar(0x2A2D, &mirror));
  EXPECT_EQ(mirror, 0x2A2E);
  EXPECT_TRUE(GetMirrorChar(0x2A2E, &mirror));
  EXPECT_EQ(mirror, 0x2A2D);
  EXPECT_TRUE(GetMirrorChar(0x2A2C, &mirror));
  EXPECT_EQ(mirror, 0x2A2B);

  // A unit with no mirror returns false and leaves the output as it was.
  mirror = u'#';
  EXPECT_FALSE(GetMirrorChar(0x0041, &mirror));
  EXPECT_FALSE(GetMirrorChar(0xFFFF, &mirror));
  EXPECT_FALSE(GetMirrorChar(0x0000, &mirror));
  EXPECT_EQ(mirror, u'#');
  // A null output pointer is accepted, and the answer is still given.
  EXPECT_TRUE(GetMirrorChar(0x005B, nullptr));
}

// Over every 16-bit unit, each mirrored unit differs from its mirror and maps back to itself, and
// the count of 318 fixes the table's size.
TEST(MirrorCharacters, MirroringTwiceGivesTheUnitBack) {
  int mirrored = 0;
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    char16_t mirror = 0;
    if (!GetMirrorChar(static_cast<char16_t>(unit), &mirror)) continue;
    ++mirrored;
    EXPECT_NE(mirror, unit);
    char16_t back = 0;
    ASSERT_TRUE(GetMirrorChar(mirror, &back)) << std::hex << unit;
    EXPECT_EQ(back, unit) << std::hex << unit;
  }
  EXPECT_EQ(mirrored, 318);
}

}  // namespace
}  // namespace zr
