// The inflection table as the core loads it from its embedded resource, and
// the stem changes it gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/inflection_tables.h"

namespace zr {
namespace {

// SetUp and TearDown both call InitMorphologyTables, so a table that a test loads from its own
// bytes with LoadInflectionTable is replaced again before the next test runs.
class InflectionTableTest : public ::testing::Test {
 protected:
  void SetUp() override { InitMorphologyTables(); }
  void TearDown() override { InitMorphologyTables(); }

  // Calls StemChange, drops its bool result and returns the text it wrote; for example,
  // Form("blijv", 3, 103, 3) gives "bleef".
  static std::string Form(std::string_view text, unsigned position, unsigned record, int form) {
    Str255 result;
    StemChange(text, position, record, form, result);
    return result.str();
  }
};

TEST_F(InflectionTableTest, LoadsFromTheLibraryResource) {
  ASSERT_TRUE(LoadInflectionTable());
  EXPECT_NE(InflectionTable, nullptr);
  // 225 records and 105 endings; the later tests depend on these bounds.
  EXPECT_EQ(MorphologyTables.InflectionRecords, 225);
  EXPECT_EQ(MorphologyTables.InflectionEndingsPresent, 105);
}

// Endings are numbered from 1, so ending i + 1 is compared with endings[i]; the first entry is a
// single byte written as an escape.
TEST_F(InflectionTableTest, EndingsInTheirFixedOrder) {
  // Dictionary entries and records refer to endings by these numbers.
  const std::vector<std::string> endings = {
      "\xEB", "v",   "e",   "i",    "z",   "a",    "o",    "u",   "lied", "lui", "aa", "ing", "aan", "oeg", "ag",
      "ond",  "ie",  "oe",  "aaf",  "oef", "oev",  "aas",  "ies", "iez",  "b",   "d",  "ee",  "ge",  "is",  "oo",
      "eb",   "ad",  "add", "of",   "ef",  "ief",  "iev",  "ev",  "eeg",  "ach", "eg", "ei",  "ok",  "eek", "eekt",
      "elf",  "olv", "olf", "om",   "erf", "ierf", "ierv", "orv", "eef",  "af",  "av", "ees", "as",  "ar",  "az",
      "f",    "g",   "oor", "or",   "oos", "oz",   "ijf",  "ijs", "ez",   "on",  "k",  "l",   "m",   "n",   "wa",
      "eed",  "ed",  "oes", "ocht", "och", "oop",  "iel",  "p",   "r",    "s",   "t",  "uu",  "uif", "oof", "ov",
      "uis",  "al",  "ul",  "ou",   "oud", "urf",  "ors",  "uf",  "es",   "os",  "us", "ben", "was", "war", "wees"};
  ASSERT_EQ(endings.size(), 105u);
  for (std::size_t i = 0; i < endings.size(); ++i) {
    EXPECT_EQ(InflectionEnding(static_cast<long>(i + 1)), endings[i]) << "ending " << i + 1;
  }
}

// For each record, count is how many stem characters its endings replace
// (InflectionReplacedCount), and forms are the endings that forms 1 to 5 put in their place.
TEST_F(InflectionTableTest, RecordsAtTheirFixedNumbers) {
  struct Row {
    long record;
    int count;
    std::vector<std::string> forms;  // "" = no change
  };
  // Record 103 replaces three characters, so for form 3 the "ijv" of "blijv" at position 3 becomes
  // "eef" and the result is "bleef".
  const std::vector<Row> rows = {
      {33, 2, {"a", "", "", "", ""}},
      {43, 3, {"lied", "", "", "", ""}},
      {97, 2, {"k", "k", "k", "k", ""}},
      {98, 2, {"i", "i", "a", "a", "e"}},
      {103, 3, {"ijf", "ijf", "eef", "ev", "ev"}},
      {110, 3, {"erf", "erf", "ierf", "ierv", "orv"}},
      {160, 3, {"uif", "uif", "oof", "ov", "ov"}},
      {165, 4, {"ben", "ben", "was", "war", "wees"}},
      {168, 3, {"al", "ul", "ou", "oud", ""}},
      {225, 1, {"", "", "", "", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.record);
    EXPECT_EQ(InflectionReplacedCount(row.record), row.count);
    for (int k = 1; k <= 5; ++k) {
      // An ending number of 0 gives the empty text, which is how "" stands for no change.
      EXPECT_EQ(InflectionEnding(InflectionEndingNumber(row.record, k)), row.forms[k - 1]) << "form " << k;
    }
  }
  // Counts the records with a nonzero replaced count (149 of 225) and checks that records 1 to 32
  // are all unused.
  int used = 0;
  for (long r = 1; r <= 225; ++r) {
    if (InflectionReplacedCount(r) != 0) ++used;
    if (r <= 32) {
      EXPECT_EQ(InflectionReplacedCount(r), 0) << "record " << r;
    }
  }
  EXPECT_EQ(used, 149);
  // Form 1 only: nouns and adjectives.
  for (long r : {33L, 40L, 51L, 199L, 200L, 211L}) {
    EXPECT_NE(InflectionEndingNumber(r, 1), 0) << r;
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(InflectionEndingNumber(r, k), 0) << r;
  }
}

TEST_F(InflectionTableTest, StemChangesOfTheFiveForms) {
  struct Case {
    const char* text;
    unsigned position, record;
    std::vector<std::string> forms;
  };
  // Positions are 1-based, and any text after the replaced characters is kept: in "do niet",
  // record 111 replaces the "o" at position 2, so form 1 is "d" + "oe" + " niet".
  const std::vector<Case> cases = {
      {"blijv", 3, 103, {"blijf", "blijf", "bleef", "blev", "blev"}},
      {"verschuiv", 7, 160, {"verschuif", "verschuif", "verschoof", "verschov", "verschov"}},
      {"zijn", 1, 165, {"ben", "ben", "was", "war", "wees"}},   // all four characters replaced
      {"zull", 2, 168, {"zal", "zul", "zou", "zoud", "zull"}},  // form 5 keeps the stem
      {"do niet", 2, 111, {"doe niet", "doe niet", "deed niet", "ded niet", "daan niet"}},
      {"moet", 2, 139, {"moet", "moet", "moest", "moest", "moet"}},
      {"koopman", 5, 43, {"kooplied", "koopman", "koopman", "koopman", "koopman"}},
  };
  for (const Case& c : cases) {
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(Form(c.text, c.position, c.record, k), c.forms[k - 1]) << c.text << " form " << k;
    }
  }
  // The record count as the code names it: a character whose code is 103.
  Str255 result;
  // The two characters carry position 3 and record 103, so with form 3 this overload gives the
  // same "bleef" as Form("blijv", 3, 103, 3); an empty code returns false and copies the text
  // unchanged.
  ShortString<2> code;
  code += static_cast<char>(3);
  code += static_cast<char>(103);
  EXPECT_TRUE(StemChange("blijv", code, 3, result));
  EXPECT_EQ(result, "bleef");
  EXPECT_FALSE(StemChange("blijv", ShortString<2>(), 3, result));
  EXPECT_EQ(result, "blijv");
  // Callers that use at most four characters of an ending.
  EXPECT_TRUE(StemChange("stierv", 2, 110, 3, result, 2));
  EXPECT_EQ(result, "sierv");
}

TEST_F(InflectionTableTest, NumbersOutsideTheTablesChangeNothing) {
  struct Case {
    const char* what;
    const char* text;
    unsigned position, record;
    int form;
  };
  const std::vector<Case> cases = {
      {"record 0", "blijv", 3, 0, 1},
      {"record above 225", "blijv", 3, 226, 1},
      {"record 255", "blijv", 3, 255, 1},
      {"unused record", "blijv", 3, 20, 1},
      {"form without ending", "blijv", 3, 33, 2},
      {"form 0", "blijv", 3, 103, 0},
      {"form 6", "blijv", 3, 103, 6},
      {"position 0", "blijv", 0, 103, 1},
      {"position past the end", "blijv", 6, 103, 1},
      {"position far past the end", "blijv", 250, 103, 1},
      {"empty text", "", 1, 103, 1},
  };
  // Each case must return false and overwrite the "stale" result with the unchanged text.
  for (const Case& c : cases) {
    Str255 result = "stale";
    EXPECT_FALSE(StemChange(c.text, c.position, c.record, c.form, result)) << c.what;
    EXPECT_EQ(result, c.text) << c.what;
  }
  Str255 result = "stale";
  EXPECT_FALSE(StemChange(std::string_view(), 1, 103, 1, result));
  EXPECT_EQ(result, "");
  // Replaced characters running past the end take what is there.
  EXPECT_EQ(Form("blij", 3, 103, 3), "bleef");
}

TEST_F(InflectionTableTest, EndingNumbersBeyondTheEndingsChangeNothing) {
  // A table whose only record names ending 106 and ending 200; it holds 105.
  std::vector<std::uint8_t> bytes(2 + 225 * 6 + 105 * 7, 0);
  bytes[0] = static_cast<std::uint8_t>(1350 & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(1350 >> 8);
  bytes[2] = 1;  // record 1: one character
  bytes[3] = 106;
  bytes[4] = 200;
  bytes[5] = 1;
  bytes[2 + 1350] = 1;  // ending 1: "x"
  bytes[2 + 1350 + 1] = 'x';
  ASSERT_TRUE(LoadInflectionTable(bytes.data(), bytes.size()));
  EXPECT_EQ(Form("abc", 2, 1, 1), "abc");
  EXPECT_EQ(Form("abc", 2, 1, 2), "abc");
  // Form 3 names ending 1 ("x"), so one character of "abc" at position 2 becomes "axc"; forms 1
  // and 2 name endings past 105 and leave the text as it is.
  EXPECT_EQ(Form("abc", 2, 1, 3), "axc");
  EXPECT_EQ(InflectionEnding(106), "");
}

TEST_F(InflectionTableTest, MissingOrMalformedTableChangesNothing) {
  EXPECT_FALSE(LoadInflectionTable(nullptr, 0));
  EXPECT_EQ(InflectionTable, nullptr);
  EXPECT_EQ(Form("blijv", 3, 103, 3), "blijv");
  EXPECT_EQ(InflectionEnding(1), "");

  const std::uint8_t oneByte[1] = {6};
  EXPECT_FALSE(LoadInflectionTable(oneByte, sizeof oneByte));
  // A record area larger than the resource.
  const std::uint8_t overlong[8] = {0x46, 0x05, 1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(LoadInflectionTable(overlong, sizeof overlong));
  EXPECT_EQ(InflectionReplacedCount(1), 0);
  // A short table holds only the records and endings that fit.
  const std::uint8_t shortTable[2 + 6 + 7] = {6, 0, 2, 1, 0, 0, 0, 0, 2, 'o', 'o', 0, 0, 0, 0};
  ASSERT_TRUE(LoadInflectionTable(shortTable, sizeof shortTable));
  EXPECT_EQ(Form("boom", 2, 1, 1), "boom");  // "oo" in for "oo": the change applies
  EXPECT_EQ(Form("bam", 2, 1, 1), "boo");
  EXPECT_EQ(Form("boom", 2, 2, 1), "boom");  // record 2 is not there
}

}  // namespace
}  // namespace zr
