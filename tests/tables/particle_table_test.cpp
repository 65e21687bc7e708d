// The particle table as the core loads it from its embedded resource, and the
// two particle searches of the Dutch word analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/inflection_tables.h"

namespace zr {
namespace {

class ParticleTableTest : public ::testing::Test {
 protected:
  void SetUp() override { InitMorphologyTables(); }

  static ParticleSearch Search(const char* word) {
    ParticleSearch s;
    s.Word = word;
    return s;
  }
};

TEST_F(ParticleTableTest, SlotsAsNumberedByTheDictionaries) {
  ASSERT_NE(ParticleTable, nullptr);
  EXPECT_EQ(ParticleSlotText(1), "aan");
  EXPECT_EQ(ParticleSlotText(81), "in_erklaar");
  EXPECT_EQ(ParticleSlotText(115), "op");
  EXPECT_EQ(ParticleSlotText(162), "terug");
  EXPECT_EQ(ParticleSlotText(215), "plaats");
  EXPECT_EQ(ParticleSlotText(216), "ongedaan ");  // "ongedaan maken", apart as well
  EXPECT_EQ(ParticleSlotText(217), "nodig ");  // written apart from its verb
  EXPECT_EQ(ParticleSlotText(218), "in staat ");
  EXPECT_EQ(ParticleSlotText(219), "ingedrukt ");
  int filled = 0;
  for (long slot = 1; slot <= kParticleSlotCount; ++slot) {
    if (!ParticleTable->IsEmptySlot(slot)) ++filled;
  }
  EXPECT_EQ(filled, 211);
  for (long slot : {9L, 10L, 13L, 26L, 32L, 35L, 39L, 59L, 220L, 254L}) {
    EXPECT_TRUE(ParticleTable->IsEmptySlot(slot)) << slot;
    EXPECT_EQ(ParticleSlotText(slot), "") << slot;
  }
  EXPECT_EQ(ParticleSlotText(0), "");
  EXPECT_EQ(ParticleSlotText(255), "");
}

TEST_F(ParticleTableTest, SortIndexOrdersTheTextsWithEmptySlotsLast) {
  std::vector<bool> seen(kParticleSlotCount + 1, false);
  std::string previous;
  for (long position = 1; position <= kParticleSlotCount; ++position) {
    const long slot = ParticleTable->SlotAtPosition(position);
    ASSERT_GE(slot, 1);
    EXPECT_FALSE(seen[slot]) << "slot " << slot << " listed twice";
    seen[slot] = true;
    if (position <= 211) {
      const std::string text(ParticleTable->SlotText(slot));
      EXPECT_LT(previous, text) << "position " << position;
      previous = text;
    } else {
      EXPECT_TRUE(ParticleTable->IsEmptySlot(slot)) << "position " << position;
    }
  }
  // "her", "buiten", "plaats", "ongedaan" and "nodig" stand after "zweef" in slot order only.
  EXPECT_EQ(ParticleTable->SlotAtPosition(1), 1);
  EXPECT_EQ(ParticleTable->SlotText(ParticleTable->SlotAtPosition(211)), "zweef");
}

TEST_F(ParticleTableTest, FindParticlePrefix) {
  struct Case {
    const char* word;
    int slot;  // 0 = none
  };
  const std::vector<Case> cases = {
      {"aaneenschakel", 1},  // the shortest particle that begins the word
      {"aanbied", 1},
      {"opbel", 115},
      {"terugkom", 162},
      {"buitensluit", 214},  // a slot placed by the sort index alone
      {"plaatsvind", 215},
      {"op", 0},  // a particle equal to the whole word
      {"terug", 0},
      {"o", 0},
      {"nodighebb", 0},  // a particle written apart never begins a word
      {"xylofoon", 0},    // no particle with this first character
      {"\xEBzel", 0},     // a first character above every particle's
      {"\xFF\xFFzz", 0},  // the empty slots' mark does not match either
      {"", 0},
  };
  for (const Case& c : cases) {
    ParticleSearch s = Search(c.word);
    EXPECT_EQ(FindParticlePrefix(s), c.slot) << c.word;
    EXPECT_EQ(s.ParticleNumber, c.slot) << c.word;
    EXPECT_EQ(s.Word, c.word) << "the word is left as it is";
    EXPECT_EQ(s.ParticleFlag, 0);
  }
  ParticleSearch done = Search("opbel");
  done.ParticleFlag = 1;
  EXPECT_EQ(FindParticlePrefix(done), 0);
  EXPECT_EQ(done.ParticleNumber, 0);
}

TEST_F(ParticleTableTest, StripParticlePrefix) {
  struct Case {
    const char* word;
    int slot;
    const char* rest;
    int zu;
  };
  const std::vector<Case> cases = {
      {"aaneenschakel", 2, "schakel", 0},  // the longer particle replaces "aan"
      {"aanbied", 1, "bied", 0},
      {"achteruitgaan", 5, "gaan", 0},  // past "achterover", which the word sorts after
      {"achterlaat", 3, "laat", 0},
      {"opbel", 115, "bel", 0},
      {"opzubel", 115, "bel", 1},  // "zu" after the particle goes with it
      {"terugzukom", 162, "kom", 1},
      {"opz", 115, "z", 0},  // one character after the particle is no "zu"
      {"meezu", 103, "", 1},
  };
  // The second pass is answered from what the first one found.
  for (int pass = 1; pass <= 2; ++pass) {
    for (const Case& c : cases) {
      ParticleSearch s = Search(c.word);
      StripParticlePrefix(s);
      EXPECT_EQ(s.ParticleFlag, 1) << c.word << " pass " << pass;
      EXPECT_EQ(s.ParticleNumber, c.slot) << c.word << " pass " << pass;
      EXPECT_EQ(s.Word, c.rest) << c.word << " pass " << pass;
      EXPECT_EQ(s.ZuFlag, c.zu) << c.word << " pass " << pass;
    }
  }
  for (const char* word : {"terug", "xylofoon", "\xEBzel", ""}) {
    ParticleSearch s = Search(word);
    StripParticlePrefix(s);
    EXPECT_EQ(s.ParticleFlag, 0) << word;
    EXPECT_EQ(s.ParticleNumber, 0) << word;
    EXPECT_EQ(s.Word, word);
  }
  // At most one particle per word: a set flag stops the search.
  ParticleSearch twice = Search("opbel");
  StripParticlePrefix(twice);
  twice.Word = "aanbied";
  StripParticlePrefix(twice);
  EXPECT_EQ(twice.Word, "aanbied");
  EXPECT_EQ(twice.ParticleNumber, 115);
}

TEST_F(ParticleTableTest, DamagedOrMissingTablesFindNothing) {
  ParticleSearch s = Search("opbel");
  EXPECT_EQ(FindParticlePrefix(nullptr, s), 0);
  StripParticlePrefix(nullptr, s);
  EXPECT_EQ(s.Word, "opbel");

  // A resource too short to hold the table gives empty slots.
  const std::uint8_t shortResource[12] = {2, 'o', 'p'};
  const auto empty = MakeParticleTable(shortResource, sizeof shortResource);
  EXPECT_TRUE(empty->IsEmptySlot(1));
  EXPECT_EQ(FindParticlePrefix(empty.get(), s), 0);

  // Sort index entries that name no slot, and slot lengths a slot cannot hold.
  std::vector<std::uint8_t> bytes(kParticleTableSize, 0);
  bytes[0] = 2;  // slot 1: "op"
  bytes[1] = 'o';
  bytes[2] = 'p';
  bytes[12] = 40;  // slot 2: a length beyond 11
  bytes[13] = 'o';
  for (int p = 0; p < kParticleSlotCount; ++p) bytes[kParticleSlotCount * kParticleSlotSize + p] = 0;
  bytes[kParticleSlotCount * kParticleSlotSize + 0] = 2;
  bytes[kParticleSlotCount * kParticleSlotSize + 1] = 1;
  bytes[kParticleSlotCount * kParticleSlotSize + 2] = 255;
  const auto damaged = MakeParticleTable(bytes.data(), bytes.size());
  EXPECT_TRUE(damaged->IsEmptySlot(2));
  EXPECT_EQ(damaged->SlotAtPosition(3), 0);
  EXPECT_EQ(FindParticlePrefix(damaged.get(), s), 0) << "slot 1 sorts behind an empty slot's FF";
}

}  // namespace
}  // namespace zr
