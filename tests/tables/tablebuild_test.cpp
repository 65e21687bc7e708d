// The table builder: what it refuses, with the file and line it names, and
// how it writes its output.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/tablebuild/tables.h"

namespace tablebuild {
namespace {

using Build = Bytes (*)(const SourceText&);

// The error text of a refused source; empty when the source was accepted.
std::string Refusal(Build build, const std::string& content) {
  // Builds under the name "t.txt", so every refusal message starts with "t.txt:". Only SourceError
  // is caught, so any other exception thrown by the builder fails the test instead of counting as
  // a refusal.
  try {
    build(SourceText{"t.txt", content});
  } catch (const SourceError& e) {
    return e.what();
  }
  return "";
}

std::string ParticleSource(int slots, const std::string& extra = "") {
  std::string s;
  for (int i = 1; i <= slots; ++i) s += std::to_string(i) + (i == 1 ? " aan\n" : i == 2 ? " af\n" : " -\n");
  return s + extra;
}

std::string InflectionSource(const std::string& records, const std::string& endings = "") {
  std::string s = "[endings]\n";
  if (endings.empty()) {
    s += "1 a\n2 \xC3\xAB\n";  // the second in UTF-8: e with diaeresis
    for (int i = 3; i <= 105; ++i) s += std::to_string(i) + " x" + std::to_string(i) + "\n";
  } else {
    s += endings;
  }
  return s + "[records]\n" + records;
}

TEST(TableBuild, ParticleTableLayout) {
  // Each slot takes 12 bytes: a length byte and up to 11 text bytes, padded with zeros. 254 × 12 =
  // 3048 bytes of slots, then 254 one-byte slot numbers in text order, for 3302 in all.
  const Bytes b = BuildParticleTable(SourceText{"t", ParticleSource(254)});
  ASSERT_EQ(b.size(), 3302u);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "aan");
  EXPECT_EQ(b[4], 0);
  EXPECT_EQ(b[12], 2);
  EXPECT_EQ(b[24], 0xFF);  // slot 3 is empty
  EXPECT_EQ(b[25], 0xFF);
  EXPECT_EQ(b[26], 0);
  EXPECT_EQ(b[3048], 1);  // "aan" < "af"
  EXPECT_EQ(b[3049], 2);
  EXPECT_EQ(b[3050], 3);  // then the empty slots in slot order
  EXPECT_EQ(b[3301], 254);
}

// A particle written apart from its verb keeps the blank after its text.
TEST(TableBuild, ParticleWrittenApart) {
  std::string source = "1 aan\n2 nodig apart\n3 in staat apart\n";
  for (int i = 4; i <= 254; ++i) source += std::to_string(i) + " -\n";
  const Bytes b = BuildParticleTable(SourceText{"t", source});
  // Slot 2 starts at byte 12. Its length of 6 counts the trailing blank of "nodig ".
  EXPECT_EQ(b[12], 6);
  EXPECT_EQ(std::string(b.begin() + 13, b.begin() + 19), "nodig ");
  // Two words written apart keep the blank between them too.
  EXPECT_EQ(b[24], 9);
  EXPECT_EQ(std::string(b.begin() + 25, b.begin() + 34), "in staat ");
}

TEST(TableBuild, ParticleRefusals) {
  struct Case {
    std::string source;
    std::string expected;  // the start of the message
  };
  const std::vector<Case> cases = {
      {"1 aan\n3 af\n", "t.txt:2: expected slot 2, found 3"},
      {"1 aan\n1 af\n", "t.txt:2: expected slot 2, found 1"},
      {"# heading\n\n1 aan extra\n", "t.txt:3: expected \"<slot> <particle>\""},
      {"1 aan apart extra\n", "t.txt:1: expected \"<slot> <particle>\""},
      {"1 aan\n2 aan\n", "t.txt:2: \"aan\" is already slot 1"},
      {"1 abcdefghijkl\n", "t.txt:1: \"abcdefghijkl\" is longer than 11"},
      {"x aan\n", "t.txt:1: a slot must be a number from 1 to 254"},
      {"1 aan\n2 af\n3 -\n", "t.txt:3: the table ends before slot 4"},
      {ParticleSource(254, "255 te\n"), "t.txt:255: the table has only 254 slots"},
      {"1 \xC3\n", "t.txt:1: the text is not valid UTF-8"},
      {"1 \xE2\x82\xAC\xE2\x84\xA2\xE2\x88\x9E\n", "t.txt:1: character U+221E"},
  };
  for (const Case& c : cases) {
    // rfind(expected, 0) == 0 holds only when the message begins with expected. An accepted source
    // gives "" and fails the check. The second Refusal call only prints the actual message when
    // the check fails.
    EXPECT_EQ(Refusal(BuildParticleTable, c.source).rfind(c.expected, 0), 0u)
        << Refusal(BuildParticleTable, c.source) << "\nexpected: " << c.expected;
  }
}

TEST(TableBuild, InflectionTableLayout) {
  // Record 1 replaces 2 characters. Its five forms are endings 1 and 2, two "-", and ending 1
  // again. "2..225 unused" fills all the other records.
  const Bytes b = BuildInflectionTable(SourceText{"t", InflectionSource("1 2 a \xC3\xAB - - a\n2..225 unused\n")});
  // 2 header bytes, then 225 records of 6 bytes (1350), then 105 endings of 7 bytes (735): 2 +
  // 1350 + 735 = 2087.
  ASSERT_EQ(b.size(), 2087u);
  // The first two bytes are a little-endian count of the record bytes, 225 × 6 = 1350. The endings
  // therefore start at byte 2 + 1350 = 1352, and ending 2 starts at 1352 + 7 = 1359.
  EXPECT_EQ(b[0] | b[1] << 8, 1350);
  const std::vector<std::uint8_t> record1 = {2, 1, 2, 0, 0, 1};
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 2, b.begin() + 8), record1);
  // Record 2 is unused, so its first byte, 8, is zero.
  EXPECT_EQ(b[8], 0);
  EXPECT_EQ(b[1351], 0);
  EXPECT_EQ(b[1352], 1);  // ending 1: "a"
  EXPECT_EQ(b[1353], 'a');
  EXPECT_EQ(b[1354], 0);
  EXPECT_EQ(b[1359], 1);  // ending 2: e with diaeresis as one byte
  EXPECT_EQ(b[1360], 0xEB);
  EXPECT_EQ(b[2086], 0);
}

TEST(TableBuild, InflectionRefusals) {
  const std::string rest = "2..225 unused\n";
  struct Case {
    std::string source;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"1 a\n", "t.txt:1: expected the section heading [endings]"},
      {"[records]\n", "t.txt:1: [records] needs the [endings] before it"},
      {"[endings]\n1 a\n[records]\n", "t.txt:3: the table holds 105 endings, the source lists 1"},
      {"[endings]\n1 a\n", "t.txt:2: the table holds 105 endings, the source lists 1"},
      {InflectionSource("", "1 a\n3 b\n"), "t.txt:3: expected ending 2, found 3"},
      {InflectionSource("", "1 a\n2 a\n"), "t.txt:3: ending \"a\" is already number 1"},
      {InflectionSource("", "1 abcdefg\n"), "t.txt:2: ending \"abcdefg\" is longer than 6"},
      {InflectionSource("", "1 -\n"), "t.txt:2: \"-\" means no ending"},
      {InflectionSource("1 5 a - - - -\n" + rest), "t.txt:108: the number of replaced characters must be"},
      {InflectionSource("1 0 a - - - -\n" + rest), "t.txt:108: the number of replaced characters must be"},
      {InflectionSource("1 2 a - - - zz\n" + rest), "t.txt:108: form 5 names \"zz\", which is not an ending"},
      {InflectionSource("1 2 a - - -\n" + rest), "t.txt:108: expected \"<record> <n>"},
      {InflectionSource("2 2 a - - - -\n"), "t.txt:108: expected record 1, found 2"},
      {InflectionSource("1..224 unused\n"), "t.txt:108: the records end at 224"},
      {InflectionSource("1..225 unused\n226 1 a - - - -\n"), "t.txt:109: a record number must be"},
      {InflectionSource("5..2 unused\n"), "t.txt:108: the range 5..2 runs backwards"},
      {InflectionSource("1..225 unused\n[records]\n"), "t.txt:109: [records] comes once"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refusal(BuildInflectionTable, c.source).rfind(c.expected, 0), 0u)
        << Refusal(BuildInflectionTable, c.source) << "\nexpected: " << c.expected;
  }
}

TEST(TableBuild, IrregularFormsLayout) {
  // Layout: a 2-byte little-endian record count, then 10-byte records (4 zero bytes and three
  // little-endian 16-bit record numbers), then a pool of length-prefixed words. 0 means the record
  // is itself that form. For example, gone is {1, 5, 0}: base is record 1 (go), past is record 5
  // (went), and the participle is gone itself.
  const Bytes b = BuildIrregularForms(SourceText{"t", "go went gone\nput put put\nis: go\n"});
  // Records in byte order, a word before the longer ones it begins: go, gone, is, put, went.
  ASSERT_EQ(b[0] | b[1] << 8, 5);
  auto slots = [&b](int record) {
    // Record r starts at 2 + (r − 1) × 10. With five records, the pool starts at 2 + 50 = 52.
    const std::size_t at = 2 + static_cast<std::size_t>(record - 1) * 10;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b[at + i], 0) << "placeholder of record " << record;
    return std::vector<int>{b[at + 4] | b[at + 5] << 8, b[at + 6] | b[at + 7] << 8, b[at + 8] | b[at + 9] << 8};
  };
  EXPECT_EQ(slots(1), (std::vector<int>{0, 5, 2}));  // go: went, gone
  EXPECT_EQ(slots(2), (std::vector<int>{1, 5, 0}));  // gone
  EXPECT_EQ(slots(3), (std::vector<int>{1, 5, 2}));  // is: a present form of go
  EXPECT_EQ(slots(4), (std::vector<int>{0, 0, 0}));  // put
  EXPECT_EQ(slots(5), (std::vector<int>{1, 0, 2}));  // went
  const std::string pool(b.begin() + 52, b.end());
  EXPECT_EQ(pool, std::string("\x02go\x04gone\x02is\x03put\x04went"));

  const Bytes empty = BuildIrregularForms(SourceText{"t", "# nothing yet\n"});
  // A source with only a comment gives just a zero count.
  EXPECT_EQ(empty, (Bytes{0, 0}));
}

TEST(TableBuild, IrregularFormsSharedForm) {
  // "lay" is the past of "lie" and the base of "lay": one record, which keeps
  // its first meaning, and "laid" points to it as its base.
  const Bytes b = BuildIrregularForms(SourceText{"t", "lie lay lain\n=lay laid laid\n"});
  // Only the low byte of the count is checked. The records in order are laid 1, lain 2, lay 3, lie
  // 4.
  ASSERT_EQ(b[0], 4);       // laid, lain, lay, lie
  EXPECT_EQ(b[2 + 4], 3);   // laid: base lay
  // Record 3 (lay) starts at 2 + 2 × 10 = 22. Its base field holds 4, which is lie.
  EXPECT_EQ(b[22 + 4], 4);  // lay: base lie
}

TEST(TableBuild, IrregularRefusals) {
  struct Case {
    std::string source;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"go went\n", "t.txt:1: expected \"<base> <past> <participle>\""},
      {"go went gone\nsee went seen\n", "t.txt:2: \"went\" is already a form on line 1"},
      {"lie lay lain\nlay laid laid\n",
       "t.txt:2: \"lay\" is already a form on line 1; a form has one record "
       "(\"=lay ...\" gives that record further forms)"},
      {"=lay laid laid\n", "t.txt:1: \"=lay\" reuses a form, but \"lay\" is not listed before"},
      {"go went gone\n=go goed goed\n", "t.txt:2: the verb \"go\" is already listed"},
      {"Go went gone\n", "t.txt:1: the base \"Go\" must be 1 to 40 lower-case letters"},
      {"go went//wen gone\n", "t.txt:1: a past form \"\" must be"},
      {"get got got/got\n", "t.txt:1: a participle \"got\" is listed twice"},
      {"am: be\n", "t.txt:1: \"be\" is not a verb listed before this line"},
      {"be was been\nam: be\nam: be\n", "t.txt:3: \"am\" is already a form on line 2"},
      {"go went gone extra\n", "t.txt:1: expected"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refusal(BuildIrregularForms, c.source).rfind(c.expected, 0), 0u)
        << Refusal(BuildIrregularForms, c.source) << "\nexpected: " << c.expected;
  }
  // Builds 501 different three-letter words, each on a line whose past and participle are "-". The
  // count then passes 500, and that refusal names no line.
  std::string many;
  for (int i = 0; i < 501; ++i) {
    std::string w;
    // Writes i in base 26 as letters, lowest digit first, padded with 'a'. For example, i = 27
    // gives "bba". Every i below 26³ gives a different word.
    for (int n = i; w.size() < 3; n /= 26) w += static_cast<char>('a' + n % 26);
    many += w + " - -\n";
  }
  EXPECT_EQ(Refusal(BuildIrregularForms, many).rfind("t.txt: 501 forms; the table holds at most 500", 0), 0u)
      << Refusal(BuildIrregularForms, many);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as "".
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& content) {
  // The temporary stream is flushed and closed at the end of this statement, before the program
  // reads the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

TEST(TableBuild, ProgramKeepsTheOldOutputWhenTheSourceIsBad) {
  const std::string folder = std::string(ZR_TEST_OUTPUT) + "/tablebuild";
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
  const std::string source = folder + "/verbs.txt";
  const std::string output = folder + "/irve0.dat";
  const std::string log = folder + "/log.txt";
  const std::string run =
      std::string("'") + ZR_TABLEBUILD + "' irregular '" + source + "' '" + output + "' 2>'" + log + "'";

  WriteAll(source, "go went gone\n");
  ASSERT_EQ(std::system(run.c_str()), 0);
  const std::string good = ReadAll(output);
  // 2 count bytes, 3 records of 10 bytes (go, gone, went), and the pool "\x02go" (3 bytes),
  // "\x04gone" (5) and "\x04went" (5).
  EXPECT_EQ(good.size(), 2u + 3 * 10 + 3 + 5 + 5);

  WriteAll(source, "go went gone\nsee went seen\n");
  EXPECT_NE(std::system(run.c_str()), 0);
  // The program prefixes the message with the full source path. The "=lay" hint seen in
  // IrregularRefusals does not appear here, where the repeated form is a past.
  EXPECT_EQ(ReadAll(log), source + ":2: \"went\" is already a form on line 1; a form has one record\n");
  // After a refused source the earlier output is byte for byte unchanged, and no ".tmp" file is
  // left beside it.
  EXPECT_EQ(ReadAll(output), good);
  EXPECT_FALSE(std::ifstream(output + ".tmp").good());

  // A source file that does not exist also gives a nonzero exit and leaves the earlier output in
  // place. The error text is thrown away.
  const std::string missing =
      std::string("'") + ZR_TABLEBUILD + "' particles '" + folder + "/none.txt' '" + output + "' 2>/dev/null";
  EXPECT_NE(std::system(missing.c_str()), 0);
  EXPECT_EQ(ReadAll(output), good);
}

}  // namespace
}  // namespace tablebuild
