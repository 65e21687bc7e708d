/*
 * Checks the Windows-1252 table against chosen pairs in both directions, then over all 256 byte
 * values, then against code points it must refuse. It also checks that byte text converts to UTF-8
 * and that the dictionary source parser and the table tool convert through the same table, giving
 * the same results and reporting refusals.
 */
#include "lib/textcodec/windows1252.h"

#include <gtest/gtest.h>

#include <vector>

#include "lib/dictwriter/source.h"
#include "tools/tablebuild/table_source.h"

namespace textcodec {
namespace {

// Each pair must hold both ways: the code point gives the byte and the byte gives the code point
// back.
TEST(Windows1252, MapsCharactersBothWays) {
  struct Case {
    char32_t cp;
    std::uint8_t byte;
  };
  const std::vector<Case> cases = {
      {U'a', 'a'},    {0x7F, 0x7F},   {0x20AC, 0x80}, {0x201A, 0x82}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
      {0x2019, 0x92}, {0x2122, 0x99}, {0x0178, 0x9F}, {0x00A0, 0xA0}, {0x00E9, 0xE9}, {0x00FF, 0xFF},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(CodePointToCp1252(k.cp), k.byte) << std::hex << static_cast<unsigned>(k.cp);
    EXPECT_EQ(Cp1252ToCodePoint(k.byte), k.cp) << std::hex << static_cast<unsigned>(k.byte);
  }
}

TEST(Windows1252, EveryAssignedByteRoundTripsAndFiveAreUnassigned) {
  std::vector<unsigned> unassigned;
  // Every assigned byte must come back as itself, so the assigned bytes and their code points pair
  // one to one.
  for (unsigned b = 0; b < 256; ++b) {
    const auto cp = Cp1252ToCodePoint(static_cast<std::uint8_t>(b));
    if (!cp) {
      unassigned.push_back(b);
      continue;
    }
    EXPECT_EQ(CodePointToCp1252(*cp), b) << std::hex << b;
  }
  // The bytes are visited in ascending order, so the unassigned list compares as a sorted vector.
  EXPECT_EQ(unassigned, (std::vector<unsigned>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

TEST(Windows1252, RefusesCodePointsItCannotHold) {
  // The C1 controls share numbers with bytes that carry other characters
  // here, so U+0081 is refused like U+0080, never stored as byte 0x81.
  for (char32_t cp : {char32_t{0x80}, char32_t{0x81}, char32_t{0x8D}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x0142},
                      char32_t{0x221E}, char32_t{0x4E2D}, char32_t{0xFFFD}, char32_t{0x1F600}, char32_t{0x110000}}) {
    EXPECT_FALSE(CodePointToCp1252(cp)) << std::hex << static_cast<unsigned>(cp);
  }
}

TEST(Windows1252, ToUtf8ShowsUnassignedBytesAsReplacementCharacter) {
  // Traced: 'a' stays, 0x80 becomes U+20AC (E2 82 AC), unassigned 0x81 becomes U+FFFD (EF BF BD),
  // 0x92 becomes U+2019 (E2 80 99) and 0xE9 becomes U+00E9 (C3 A9).
  EXPECT_EQ(Cp1252ToUtf8("a\x80\x81\x92\xE9"), "a\xE2\x82\xAC\xEF\xBF\xBD\xE2\x80\x99\xC3\xA9");
  EXPECT_EQ(Cp1252ToUtf8(""), "");
}

// Both builders store and show text through this one table: the same
// characters pass, the same are refused.
TEST(Windows1252, BuildersAgreeWithTheTable) {
  std::vector<dictbuild::Diagnostic> diagnostics;
  const auto src = dictbuild::ParseSource(
      "direction EH\nkey \xE2\x82\xAC\xE2\x80\x99\xC3\xA9\nreading\ntranslation x\nkey a\xC2\x81\n", "d.src",
      diagnostics);
  ASSERT_EQ(src.keys.size(), 1u);
  // The euro sign, right quote and e-acute are stored as the three bytes 0x80, 0x92 and 0xE9.
  EXPECT_EQ(src.keys[0].key, "\x80\x92\xE9");
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].Format(), "d.src:5: the character U+0081 has no Windows-1252 code");
  EXPECT_EQ(dictbuild::ToUtf8("\x80\x81"), "\xE2\x82\xAC\xEF\xBF\xBD");

  const tablebuild::SourceText table{"t.txt", ""};
  // The 3 is the line number that a refusal reports, as in "t.txt:3".
  EXPECT_EQ(tablebuild::ToWindows1252(table, 3, "\xE2\x82\xAC\xE2\x80\x99\xC3\xA9"), "\x80\x92\xE9");
  // The table tool refuses by throwing SourceError, so reaching ADD_FAILURE means the character
  // was stored.
  try {
    tablebuild::ToWindows1252(table, 3, "a\xC2\x81");
    ADD_FAILURE() << "U+0081 was stored";
  } catch (const tablebuild::SourceError& e) {
    EXPECT_STREQ(e.what(), "t.txt:3: character U+0081 in \"a\xC2\x81\" has no Windows-1252 form");
  }
}

}  // namespace
}  // namespace textcodec
