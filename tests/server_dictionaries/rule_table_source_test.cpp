// The builder of the rule-table files: what it writes and what it refuses.
#include <gtest/gtest.h>

#include "tools/ruletables/rule_table_source.h"

namespace ruletables {
namespace {

// Joins each pair of bytes, low byte first, into one UTF-16 unit; a final odd byte is dropped.
std::u16string Units(const std::string& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units +=
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return units;
}

TEST(CompileRuleTable, Utf16WithMarkCrLfCommentsAndEscapedKeys) {
  std::vector<Problem> problems;
  // The output starts with a byte-order mark and ends lines with CR LF. The space after ";"
  // becomes a tab, "#115" becomes the key "s", an empty line is kept, and UTF-8 "ë" becomes one
  // unit.
  const std::string out = CompileRuleTable("; note\n#115\t\top\n\nH\t-\t\xC3\xABn\n", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(Units(out), u"\uFEFF;\tnote\r\ns\t\top\r\n\r\nH\t-\t\u00EBn\r\n");
}

TEST(CompileRuleTable, RefusalsNameTheirLines) {
  std::vector<Problem> problems;
  // The first line is accepted. Each line after it is refused: no tab, a duplicate key "D", the
  // "#9" key, "X" with no tab, an empty key, and a byte that is not valid UTF-8.
  CompileRuleTable("D\t-\ten\nno tab\nD\t-\ts\n#9\t-\nX\n\t-\n\xFF\t-\n", problems);
  std::vector<int> lines;
  for (const Problem& p : problems) lines.push_back(p.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace ruletables
