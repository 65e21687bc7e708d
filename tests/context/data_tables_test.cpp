/*
 * Checks how LoadTables reads the data folder into context blocks and how FreeContextBlocks drops
 * them. Irregular forms come from irve0.dat, built byte by byte by Irve0. The homograph matrix
 * comes from tabmv.dat, with its column keys from upper.dat, built from MatrixRow lines. Each test
 * gets its own scratch folder and a fresh load; separate tests cover ModuleFolderOf and AddBlock
 * past the block limit.
 */
#include "core/dictionary/data_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scratch_folder.h"

namespace zr {
namespace {

using zr_test::ScratchFolder;

// irve0.dat bytes: N, N records (placeholder + three slots), the pool.
std::string Irve0(const std::vector<std::tuple<std::string, int, int, int>>& forms, const std::string& extra = "") {
  std::string out;
  // Writes 16-bit values little-endian, low byte first: 501 becomes 0xF5 then 0x01, the same count
  // the edge-case test builds by hand.
  auto u16 = [&](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  u16(static_cast<int>(forms.size()));
  for (const auto& [form, a, b, c] : forms) {
    // Each record is ten bytes: four zero bytes, then the three slot values.
    out += std::string(4, '\0');
    u16(a);
    u16(b);
    u16(c);
  }
  // The pool holds each form as a length byte followed by its text, in record order.
  for (const auto& f : forms) out += static_cast<char>(std::get<0>(f).size()) + std::get<0>(f);
  return out + extra;
}

class DataTablesTest : public ::testing::Test {
 protected:
  // The trailing slash lets file names be appended directly.
  void SetUp() override { DataTables.DataFolder = dir_.path().string() + "/"; }
  void TearDown() override { FreeContextBlocks(); }
  ScratchFolder dir_{"data-tables"};
};

TEST(ModuleFolder, CutsAtTheLastSeparatorAndEndsInABackslash) {
  EXPECT_EQ(ModuleFolderOf("C:\\Program Files\\zr\\zeroruv.dll"), "C:\\Program Files\\zr\\");
  EXPECT_EQ(ModuleFolderOf("C:\\zeroruv.dll"), "C:\\");
  EXPECT_EQ(ModuleFolderOf("C:zeroruv.dll"), "C:\\");
  EXPECT_EQ(ModuleFolderOf("zeroruv.dll"), "\\");
  EXPECT_EQ(GetModuleFolder().Last(), '\\');
}

TEST_F(DataTablesTest, LoadsIrregularFormsIntoTwoContextBlocks) {
  // Records count from 1, and so do the slots: form 2 is "been" with slots 1, 2, 0, and form 3 is
  // "was" with slots 1, 0, 2.
  dir_.Write("irve0.dat", Irve0({{"be", 0, 2, 3}, {"been", 1, 2, 0}, {"was", 1, 0, 2}}));
  LoadTables(1);
  ASSERT_EQ(IrregularFormCount, 3);
  EXPECT_EQ(IrregularForms[1].Text(), "be");
  EXPECT_EQ(IrregularForms[3].Text(), "was");
  EXPECT_EQ(IrregularForms[2].FormSlots[1], 1);
  EXPECT_EQ(IrregularForms[3].FormSlots[3], 2);
  EXPECT_EQ(DataTables.BlockCount, 2);
  FreeContextBlocks();
  EXPECT_EQ(DataTables.BlockCount, 0);
  EXPECT_EQ(IrregularFormCount, 0);  // nothing points into the freed blocks
  EXPECT_EQ(IrregularForms[1].Form, nullptr);
  // Loaded afresh at the next start.
  LoadTables(1);
  EXPECT_EQ(IrregularForms[2].Text(), "been");
}

TEST_F(DataTablesTest, IrregularFormEdgeCases) {
  struct Case {
    const char* name;
    std::string bytes;
    int count;
    int blocks;
  };
  // Five records need 50 bytes, but only 20 follow the count. In that case, and with more than 500
  // records, nothing loads and no block is kept, while an empty record list still takes two
  // blocks.
  const std::vector<Case> cases = {
      {"no records, a pool of what follows", Irve0({}, "xyz"), 0, 2},
      {"missing file", "", 0, 0},
      {"count above 500", std::string("\xF5\x01", 2) + std::string(5010, 'a'), 0, 0},
      {"records past the end", std::string("\x05\x00", 2) + std::string(20, '\0'), 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    if (!k.bytes.empty()) dir_.Write("irve0.dat", k.bytes);
    LoadTables(1);
    EXPECT_EQ(IrregularFormCount, k.count);
    EXPECT_EQ(DataTables.BlockCount, k.blocks);
    FreeContextBlocks();
    std::filesystem::remove(dir_.path() / "irve0.dat");
  }
}

TEST_F(DataTablesTest, ShortPoolLeavesLaterRecordsWithoutAForm) {
  std::string bytes = Irve0({{"go", 0, 0, 0}, {"gone", 0, 0, 0}});
  // "go" takes 3 pool bytes and "gone" 5; cutting 2 leaves gone's length byte with only 2 of its 4
  // letters.
  bytes.resize(bytes.size() - 2);  // "gone" runs past the end
  dir_.Write("irve0.dat", bytes);
  LoadTables(1);
  ASSERT_EQ(IrregularFormCount, 2);
  EXPECT_EQ(IrregularForms[1].Text(), "go");
  EXPECT_EQ(IrregularForms[2].Text(), "");
}

// A row is the mark, a two-character code, class n and extra x, then 30 two-letter cells: left
// from 'a' + cell_seed, right from 'A'.
std::string MatrixRow(char mark, const std::string& code, int cell_seed, const std::string& tail = "") {
  std::string line;
  line += mark;
  line += code;
  line += "nx";
  for (int c = 0; c < 30; ++c) {
    line += static_cast<char>('a' + (cell_seed + c) % 26);
    line += static_cast<char>('A' + c % 26);
  }
  return line + tail;
}

TEST_F(DataTablesTest, HomographMatrixReadsAtMost41RowsAndIgnoresTrailingText) {
  std::string tabmv = "header line\r\n";
  // 42 rows follow a header line; the first row carries trailing text after its cells.
  for (int r = 1; r <= 42; ++r) tabmv += MatrixRow('m', "v ", r, r == 1 ? "  trailing" : "") + "\r\n";
  dir_.Write("tabmv.dat", tabmv);
  std::string upper;
  // Each column line keeps only the first five characters (u, n2, n, x), so every column code is
  // n2.
  for (int c = 1; c <= 30; ++c) upper += MatrixRow('u', "n2", 0).substr(0, 5) + " rest\n";  // LF ends too
  dir_.Write("upper.dat", upper);
  LoadTables(0);
  EXPECT_EQ(DataTables.HomographRowCount, 41);
  EXPECT_EQ(DataTables.HomographRowKeys[1].MarkChar, 'm');
  EXPECT_EQ(DataTables.HomographRowKeys[1].Code, "v ");
  EXPECT_EQ(DataTables.HomographRowKeys[1].ClassChar, 'n');
  EXPECT_EQ(DataTables.HomographRowKeys[1].ExtraChar, 'x');
  EXPECT_EQ(DataTables.HomographMatrix[1][1].Left, 'b');
  EXPECT_EQ(DataTables.HomographMatrix[1][30].Right, 'D');  // 'A' + 29 % 26
  EXPECT_EQ(DataTables.HomographMatrix[2][1].Left, 'c');    // the next row starts on the next line
  EXPECT_EQ(DataTables.HomographColumnKeys[30].Code, "n2");
}

TEST_F(DataTablesTest, DutchToEnglishReadsNoHomographFiles) {
  DataTables.HomographRowCount = 7;  // left by an earlier context
  dir_.Write("tabmv.dat", "header\r\n" + MatrixRow('m', "v ", 1) + "\r\n");
  LoadTables(1);
  EXPECT_EQ(DataTables.HomographRowCount, 7);
  LoadTables(0);
  EXPECT_EQ(DataTables.HomographRowCount, 1);
  std::filesystem::remove(dir_.path() / "tabmv.dat");
  LoadTables(0);
  EXPECT_EQ(DataTables.HomographRowCount, 0);  // a missing file reads as no rows
}

TEST_F(DataTablesTest, AnEleventhBlockIsARangeError) {
  for (int i = 0; i < kMaxContextBlocks; ++i) AddBlock(std::calloc(1, 1), 1);
  void* extra = std::calloc(1, 1);
  EXPECT_THROW(AddBlock(extra, 1), RangeError);
  std::free(extra);
}

}  // namespace
}  // namespace zr
