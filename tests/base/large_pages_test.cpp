#include "core/base/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zr {
namespace {

// A table that grows from the heap into runs of large pages and shrinks
// back keeps its contents at every step, and each piece goes back where it
// came from (a piece freed to the wrong place would crash the test).
TEST(LargePages, TableGrowsAcrossTheThresholdWithItsContents) {
  std::vector<std::uint32_t, LargePageAllocator<std::uint32_t>> table;
  const std::size_t large = 3 * kLargePageRunBytes / sizeof(std::uint32_t);
  for (std::size_t i = 0; i < large; ++i) table.push_back(static_cast<std::uint32_t>(i * 7));
  for (std::size_t i = 0; i < large; i += 4093) ASSERT_EQ(table[i], static_cast<std::uint32_t>(i * 7));
  table.resize(10);
  table.shrink_to_fit();
  EXPECT_EQ(table[9], 63u);
}

TEST(LargePages, OnlyLargeCountsComeFromRuns) {
  EXPECT_EQ(AllocateLargePages(kLargeAllocationBytes - 1), nullptr);
  EXPECT_FALSE(FreeLargePages(nullptr, kLargeAllocationBytes - 1));
  auto* at = static_cast<std::uint8_t*>(AllocateLargePages(kLargeAllocationBytes));
  ASSERT_NE(at, nullptr);
  // Aligned to a run, zeros, and all of it writable.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % kLargePageRunBytes, 0u);
  EXPECT_EQ(at[0], 0);
  at[kLargePageRunBytes - 1] = 1;
  EXPECT_TRUE(FreeLargePages(at, kLargeAllocationBytes));
}

}  // namespace
}  // namespace zr
