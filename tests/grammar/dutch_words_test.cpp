/*
 * Tests the Dutch word predicates and form builders against sentences built from literals:
 * verb-class checks on a word's readings, number and date word lookups, separable-particle and
 * "te" checks, noun, degree and participle endings, and participle building. ScopedSentence sets
 * up the sentence that the free functions read by word number, so each check runs while its
 * sentence is in scope. The DutchParticiple fixture loads its own small inflection and particle
 * tables in SetUp and puts the previous particle table back in TearDown, so every participle case
 * runs against known bytes.
 */
#include "core/model/dutch_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dictionary/inflection_tables.h"
#include "core/base/range_error.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::BuildReadings;
using test::ScopedSentence;

// Pairs a sentence literal with a closure that reads the sentence built from it, so one loop can
// drive checks on several different functions.
struct WordCase {
  const char* literal;
  std::function<bool()> test;
  bool expected;
};

TEST(DutchVerbClasses, TableOfCases) {
  const WordCase cases[] = {
      {"blijft lemma=blijv : stay/v", [] { return IsBareInfinitiveVerb(1); }, true},
      {"laat lemma=lat : let/v", [] { return IsBareInfinitiveVerb(1); }, true},
      {"blijft lemma=blijf : stay/v", [] { return IsBareInfinitiveVerb(1); }, false},
      // The first reading decides.
      {"x lemma=loop : walk/v ; x lemma=kom : come/v", [] { return IsBareInfinitiveVerb(1); }, false},
      {"ziet lemma=zi : see/v", [] { return IsPerceptionVerb(1); }, true},
      {"hoort lemma=hor : hear/v", [] { return IsPerceptionVerb(1); }, true},
      {"hoort lemma=hoor : hear/v", [] { return IsPerceptionVerb(1); }, false},
      {"probeert lemma=prober : try/v", [] { return IsTeInfinitiveVerb(1); }, true},
      {"dreigt lemma=dreig : threaten/v", [] { return IsTeInfinitiveVerb(1); }, true},
      // A multi-word form is tested by its first word, as it stands.
      {"\"zitten op\" lemma=zitt : sit/v + on/p", [] { return IsPostureVerb(1); }, false},
      {"\"zitt op\" lemma=zit : sit/v + on/p", [] { return IsPostureVerb(1); }, true},
      {"zit lemma=zitt : sit/v", [] { return IsPostureVerb(1); }, true},
      {"staat lemma=sta : stand/v", [] { return IsPostureVerb(1); }, true},
      {"ligt lemma=liggen : lie/v", [] { return IsPostureVerb(1); }, false},
      {"x lemma=kunn : can/v f2=w", [] { return IsModalLikeVerb(1, 1); }, true},
      {"x lemma=behoev : need/v", [] { return IsModalLikeVerb(1, 1); }, true},
      {"x lemma=zull : a/n ; x lemma=ga : go/v", [] { return IsModalLikeVerb(1, 1); }, true},
      {"x lemma=zull : a/n", [] { return IsModalLikeVerb(1, 1); }, false},
      {"x lemma=ga : go/v", [] { return IsModalLikeVerb(1, 2); }, false},  // no part 2
      {"x lemma=kunn : a/d + can/v f2=w", [] { return IsModalLikeVerb(1, 2); }, true},
      {"x lemma=kunn : can/v f2=m", [] { return IsModalLikeVerb(1, 1); }, false},
      {"x lemma=kunn : can/v f2=w", [] { return IsZullenGaanBehoeven(1, 1); }, false},
      {"x lemma=zull : shall/v", [] { return IsZullenGaanBehoeven(1, 1); }, true},
      {"x lemma=zull : shall/w", [] { return IsZullenGaanBehoeven(1, 1); }, false},
  };
  // The sentence must be built before the closure runs, because the predicates read the current
  // sentence and never see the literal itself.
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
  // A part number of 0 is out of range and throws, while a word number of 0 lies outside the
  // sentence and only yields false.
  ScopedSentence s("x : a/v");
  EXPECT_THROW(IsModalLikeVerb(1, 0), RangeError);
  EXPECT_FALSE(IsPostureVerb(0));  // outside the sentence: no readings
}

TEST(DutchNumbersAndDates, TableOfWords) {
  struct Case {
    const char* s;
    bool small, weekday, numberOrMonth;
  };
  // The weekday check accepts a longer word that starts with a day name ("zondagmorgen"), while
  // the number-or-month check rejects "maarten" although it starts with "maart".
  const Case cases[] = {
      {"drie honderd", true, false, false}, {"drie", false, false, false},          // no blank
      {"tien jaar", true, false, false},    {"honderd drie", false, false, false},  // "drie" without its blank
      {"zondagmorgen", false, true, false}, {"maandag", false, true, false},       {"zon", false, false, false},
      {"maart", false, false, true},        {"maarten", false, false, false},      {"miljoenen", false, false, true},
      {"honderd", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(IsDutchSmallNumber(c.s), c.small);
    EXPECT_EQ(IsDutchWeekday(c.s), c.weekday);
    EXPECT_EQ(IsDutchNumberOrMonth(c.s), c.numberOrMonth);
  }
}

// Word 2's multi-word reading must carry the "^" mark and end with word 1's lemma as a whole word;
// "opa" does not count as ending in "op".
TEST(IsSeparablePartOf, MultiWordReadingEndsWithTheLemma) {
  const WordCase cases[] = {
      // Word 2's expression reading ends with word 1's lemma.
      {"op lemma=op : up/p | \"ruim op\" mark=^ lemma=ruim : clean/v", [] { return IsSeparablePartOf(1, 2); }, true},
      {"op lemma=op : up/p | \"ruim op\" lemma=ruim : clean/v", [] { return IsSeparablePartOf(1, 2); }, false},
      {"op lemma=op : up/p | \"ruim opa\" mark=^ : clean/v", [] { return IsSeparablePartOf(1, 2); }, false},
      // The lemma of word 1's single-word verb reading counts too.
      {"ruimt lemma=x : a/n ; \"ruim op\" lemma=y : b/v ; ruimt lemma=ruim : clean/v | "
       "\"op ruim\" mark=^ : clean/v",
       [] { return IsSeparablePartOf(1, 2); }, true},
      {"ruimt lemma=x : a/n ; \"ruim op\" lemma=ruim : b/v | \"op ruim\" mark=^ : clean/v",
       [] { return IsSeparablePartOf(1, 2); }, false},
      {"ruimt lemma=x : a/n ; ruimt lemma=ruim : b/n + c/v | \"op ruim\" mark=^ : clean/v",
       [] { return IsSeparablePartOf(1, 2); }, false},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
}

TEST(EndsWithTe, PassesOverEmptyWords) {
  // Traced on this sentence, word 4 is empty, so the check steps back over word 3 to "om te",
  // which ends in "te"; word 6 steps back to "tekst", where "te" is no whole word.
  ScopedSentence s("om : in_order/2 | \"om te\" : to/1 | \"\" : x | \"\" : y | tekst : text/n | \"\" : z");
  EXPECT_TRUE(EndsWithTe(4));
  EXPECT_TRUE(EndsWithTe(2));
  EXPECT_FALSE(EndsWithTe(1));
  EXPECT_FALSE(EndsWithTe(6));
  EXPECT_FALSE(EndsWithTe(0));
  // Replaces the sentence in place within the same scope; word 3 steps back over nothing empty to
  // "te", and word 1 has no word before it.
  test::BuildSentence("\"\" : x | te : to/1 | \"\" : y");
  EXPECT_TRUE(EndsWithTe(3));
  EXPECT_FALSE(EndsWithTe(1));
}

TEST(DutchEndings, NounDegreeAndParticipleEndings) {
  const std::pair<char, const char*> nouns[] = {
      {'A', "den"},  {'D', "en"},  {'H', "\xEBn"}, {'I', "fingen"}, {'R', "s"}, {'S', "'s"}, {'V', "tingen"}, {'W', ""},
      {'X', "tjes"}, {'Z', "nen"}, {'a', "men"},   {'c', ""},       {'1', ""},  {'\0', ""},  {'\xC4', ""},
  };
  for (const auto& [letter, ending] : nouns) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(letter)));
    // Starting from "junk" shows that the function replaces its output instead of appending to it,
    // including for letters that have no ending.
    Str255 e("junk");
    DutchNounEnding(letter, e);
    EXPECT_EQ(e, ending);
  }

  // Only the bits of mask 0x60 pick the ending: 0xFF carries both and gives "t", while 0x9F
  // carries neither and gives nothing.
  const std::pair<std::uint8_t, const char*> participles[] = {
      {0x00, ""}, {0x20, "d"}, {0x40, "en"}, {0x60, "t"}, {0x9F, ""}, {0xFF, "t"},
  };
  for (const auto& [code, ending] : participles) {
    Str255 e("junk");
    DegreeEndingFromCode(code, e);
    EXPECT_EQ(e, ending) << static_cast<int>(code);
  }

  // The low bits give "er" or "meer", and 0x10 puts a "d" in front, so 0x12 gives "dmeer".
  const std::pair<std::uint8_t, const char*> degrees[] = {
      {0x00, ""}, {0x01, "er"}, {0x02, "meer"}, {0x03, "er"}, {0x10, "d"}, {0x11, "der"}, {0x12, "dmeer"},
  };
  for (const auto& [code, ending] : degrees) {
    Str255 e("junk");
    DutchDegreeEnding(code, e);
    EXPECT_EQ(e, ending) << static_cast<int>(code);
  }
}

// Small inflection and particle tables in the resources' formats, loaded in
// place of the library's own for the duration of a test.
class DutchParticiple : public ::testing::Test {
 protected:
  // The blob starts with this byte count as a two-byte little-endian number, followed by the
  // records and then the endings.
  static constexpr int kRecordArea = kInflectionRecordCount * kInflectionRecordSize;

  void SetUp() override {
    // Zero-filled, so every record and ending that is not set below reads as empty.
    inflection_.assign(2 + kRecordArea + kInflectionEndingCount * kInflectionEndingSize, 0);
    inflection_[0] = kRecordArea & 0xFF;
    inflection_[1] = kRecordArea >> 8;
    SetEnding(38, "ev");
    SetEnding(105, "wees");
    SetEnding(50, "toolong");  // longer than the 4 characters a participle takes
    SetRecord(103, 3, 38);     // blijv: bleven, gebleven
    SetRecord(165, 4, 105);
    SetRecord(170, 1, 201);  // above 200: no stem change
    SetRecord(171, 1, 150);  // an ending the table does not hold
    SetRecord(172, 1, 50);
    ASSERT_TRUE(LoadInflectionTable(inflection_.data(), inflection_.size()));

    std::vector<std::uint8_t> particles(kParticleTableSize, 0);
    // Each slot starts with 0xFF 0xFF, which marks it empty, and the index after the slots maps
    // slot i to itself.
    for (int slot = 1; slot <= kParticleSlotCount; ++slot) {
      particles[(slot - 1) * kParticleSlotSize] = 0xFF;
      particles[(slot - 1) * kParticleSlotSize + 1] = 0xFF;
      particles[kParticleSlotCount * kParticleSlotSize + slot - 1] = static_cast<std::uint8_t>(slot);
    }
    SetSlot(particles, 115, "op");
    SetSlot(particles, 162, "terug");
    SetSlot(particles, 200, "abcdefghijk");
    particleTable_ = MakeParticleTable(particles.data(), particles.size());
    // The global table is saved before it is replaced so that TearDown can restore it;
    // particleTable_ keeps ownership of the test table.
    savedParticleTable_ = ParticleTable;
    ParticleTable = particleTable_.get();
  }

  void TearDown() override {
    ParticleTable = savedParticleTable_;
    // Unloads the test table; MissingTablesChangeNothing makes the same call to run with no table
    // at all.
    LoadInflectionTable(nullptr, 0);
  }

  // Byte 0 holds how many stem letters are replaced and byte 5 holds the ending number, in a
  // 1-based record. Record 103 replaces the 3 letters "ijv" from position 3 of "blijv" with ending
  // 38 "ev", giving "blev", which "ge" and "en" turn into "gebleven".
  void SetRecord(int record, std::uint8_t replaced, std::uint8_t form5) {
    std::uint8_t* r = &inflection_[2 + (record - 1) * kInflectionRecordSize];
    r[0] = replaced;
    r[5] = form5;
  }
  // The length byte is capped at 6, so ending 50 is stored as "toolon"; the participle builder
  // then keeps 4 characters, and replacing the "b" of "blijv" gives "toollijven".
  void SetEnding(int number, std::string_view text) {
    std::uint8_t* e = &inflection_[2 + kRecordArea + (number - 1) * kInflectionEndingSize];
    e[0] = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 6));
    for (std::size_t i = 0; i < e[0]; ++i) e[1 + i] = static_cast<std::uint8_t>(text[i]);
  }
  // Writes a length byte and a zero, and the text starts at byte 1, so the zero is overwritten
  // whenever the text is not empty.
  static void SetSlot(std::vector<std::uint8_t>& bytes, int slot, std::string_view text) {
    std::uint8_t* s = &bytes[(slot - 1) * kParticleSlotSize];
    s[0] = static_cast<std::uint8_t>(text.size());
    s[1] = 0;
    for (std::size_t i = 0; i < text.size(); ++i) s[1 + i] = static_cast<std::uint8_t>(text[i]);
  }

  // The Chain destructor frees the readings even when BuildDutchParticiple throws, as it does for
  // part 9 below.
  static std::string Participle(const char* reading, std::string_view stem, std::int16_t k = 1) {
    struct Chain {
      TReading* head;
      ~Chain() { FreeReadingChain(head); }
    } chain{BuildReadings(reading)};
    Str255 result("junk");
    BuildDutchParticiple(k, *chain.head, stem, result);
    return result.str();
  }

  std::vector<std::uint8_t> inflection_;
  std::unique_ptr<TParticleTable> particleTable_;
  TParticleTable* savedParticleTable_ = nullptr;
};

TEST_F(DutchParticiple, BuildsFromStemEndingGeAndParticle) {
  struct Case {
    const char* reading;
    const char* stem;
    const char* expected;
  };
  // f3 "g": the participle takes "ge"; f4 0x60 gives "t", 0x40 "en", 0x20 "d".
  const Case cases[] = {
      {"x : work/v f3=g f4=\\x60", "werk", "gewerkt"},
      {"x : work/v f3=g f4=\\x60 pn=115", "werk", "opgewerkt"},
      {"x : end/v f3=g f4=\\x20", "eindig", "ge\xEBindigd"},
      {"x : install/v f3=g f4=\\x20", "installeer", "ge\xEFnstalleerd"},
      {"x : calibrate/v f3=g f4=\\x60", "ijk", "geijkt"},  // "ij" is one letter
      {"x : work/v f4=\\x60 pn=115", "werk", "opwerkt"},   // no "ge"
      {"x : work/v f3=G f4=\\x60", "werk", "werkt"},       // only "g" takes "ge" here
      // The stem change of record 103 at position 3, form 5: blijv -> blev.
      {"x : stay/v f3=g f4=\\x40 e2=\\x03g", "blijv", "gebleven"},
      {"x : stay/v f3=g f4=\\x40 e2=\\x03g", "-blijv", "-gebleven"},
      {"x : be/v f4=\\x60 e2=\\x01\\xA5", "bent", "weest"},
      {"x : work/v f3=g f4=\\x60 pn=115", "-werk", "-opgewerkt"},
      {"x : be/v f3=g f4=\\x60 e2=\\x01\\xA5", "-bent", "-geweest"},
      // Values that point outside the tables change nothing.
      {"x : stay/v f4=\\x40 e2=\\x09g", "blijv", "blijven"},             // position past the stem
      {"x : stay/v f4=\\x40 e2=\\x00g", "blijv", "blijven"},             // position 0
      {"x : stay/v f4=\\x40 e2=\\x06g", "-blijv", "-blijven"},           // past the stem after the hyphen
      {"x : stay/v f4=\\x40 e2=\\x03\\xAA", "blijv", "blijven"},         // record 170: ending above 200
      {"x : stay/v f4=\\x40 e2=\\x03\\xAB", "blijv", "blijven"},         // record 171: ending not in the table
      {"x : stay/v f4=\\x40 e2=\\x03\\xE6", "blijv", "blijven"},         // record 230: past the table
      {"x : stay/v f4=\\x40 e2=\\x03\\x00", "blijv", "blijven"},         // record 0
      {"x : stay/v f4=\\x40 e2=\\x01\\xAC", "blijv", "toollijven"},      // ending cut at 4 characters
      {"x : work/v f3=g f4=\\x60 pn=9", "werk", "gewerkt"},              // an empty particle slot
      {"x : work/v f3=g f4=\\x60 pn=255", "werk", "gewerkt"},            // 255 is no particle
      {"x : work/v f3=g f4=\\x60 pn=200", "werk", "abcdefghijgewerkt"},  // at most 10 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reading) + " / " + c.stem);
    EXPECT_EQ(Participle(c.reading, c.stem), c.expected);
  }
  // Part k of the reading is the verb.
  EXPECT_EQ(Participle("x : a/d + work/v f3=g f4=\\x60 pn=162", "werk", 2), "teruggewerkt");
  // A part number beyond the parts of the reading throws instead of reading past them.
  EXPECT_THROW(Participle("x : work/v", "werk", 9), RangeError);
}

TEST_F(DutchParticiple, MissingTablesChangeNothing) {
  LoadInflectionTable(nullptr, 0);
  ParticleTable = nullptr;
  // With neither table loaded, the stem change and the particle are skipped, but "ge" and the "en"
  // from f4 still apply.
  EXPECT_EQ(Participle("x : stay/v f3=g f4=\\x40 e2=\\x03g pn=115", "blijv"), "geblijven");
}

TEST_F(DutchParticiple, PrefixSeparableParticle) {
  TReading* r = BuildReadings("x : a/d + clean/v pn=115");
  Str255 s("ruimen");
  // The particle goes in front of the word but after a leading hyphen, as the second call shows.
  PrefixSeparableParticle(*r, 2, s);
  EXPECT_EQ(s, "opruimen");
  s = "-ruimen";
  PrefixSeparableParticle(*r, 2, s);
  EXPECT_EQ(s, "-opruimen");
  s = "ruimen";
  PrefixSeparableParticle(*r, 1, s);  // part 1 has no particle
  EXPECT_EQ(s, "ruimen");
  FreeReadingChain(r);
}

}  // namespace
}  // namespace zr
