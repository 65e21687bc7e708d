#include "platform/memory.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

struct MemoryLimit {
  explicit MemoryLimit(std::size_t bytes) { testing::SetGlobalMemoryLimit(bytes); }
  ~MemoryLimit() { testing::SetGlobalMemoryLimit(0); }
};

TEST(Memory, AllocateLockUnlockFree) {
  struct Case {
    std::uint32_t flags;
    std::size_t size;
    bool zeroed;
  };
  const Case cases[] = {
      {GMEM_FIXED, 16, false}, {GPTR, 100, true}, {GMEM_MOVEABLE, 1, false}, {GHND, 4096, true}, {GHND, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    SCOPED_TRACE(c.size);
    HGLOBAL block = GlobalAlloc(c.flags, c.size);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(IsGlobalBlock(block));
    EXPECT_GE(GlobalSize(block), c.size);
    EXPECT_EQ(GlobalFlags(block), 0u);

    auto* data = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(data, nullptr);
    if (c.zeroed) {
      for (std::size_t i = 0; i < c.size; ++i) ASSERT_EQ(data[i], 0) << i;
    }
    std::memset(data, 0xAB, c.size);
    // A second lock gives the same address and counts.
    EXPECT_EQ(GlobalLock(block), data);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
    // Freeing ignores the lock count.
    GlobalLock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_FALSE(IsGlobalBlock(block));
  }
}

TEST(Memory, HandlesThatAreNoBlocksAreRefused) {
  int notABlock = 0;
  HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_EQ(GlobalFree(freed), nullptr);
  for (HGLOBAL h : {HGLOBAL{nullptr}, HGLOBAL{&notABlock}, freed}) {
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFlags(h), 0u);
    EXPECT_EQ(GlobalReAlloc(h, 16, GMEM_MOVEABLE), nullptr);
  }
  // A second free of one block fails instead of freeing twice.
  EXPECT_EQ(GlobalFree(freed), freed);
  EXPECT_EQ(GlobalFree(&notABlock), &notABlock);
}

TEST(Memory, ReallocationKeepsTheContent) {
  const std::string text = "the content survives the move";
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size());
  std::memcpy(GlobalLock(block), text.data(), text.size());
  GlobalUnlock(block);

  // Grow far enough that the block is likely to move, with a zeroed tail.
  HGLOBAL grown = GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT);
  ASSERT_NE(grown, nullptr);
  if (grown != block) {
    EXPECT_FALSE(IsGlobalBlock(block));
  }
  EXPECT_EQ(GlobalSize(grown), 1u << 20);
  auto* data = static_cast<const char*>(GlobalLock(grown));
  EXPECT_EQ(std::string(data, text.size()), text);
  EXPECT_EQ(data[text.size()], 0);
  EXPECT_EQ(data[(1 << 20) - 1], 0);
  GlobalUnlock(grown);

  HGLOBAL shrunk = GlobalReAlloc(grown, 3, GMEM_MOVEABLE);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_EQ(GlobalSize(shrunk), 3u);
  EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(shrunk)), 3), "the");
  GlobalUnlock(shrunk);
  GlobalFree(shrunk);
}

TEST(Memory, ALockedBlockOnlyMovesWhenTheCallerAllowsIt) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 64);
  void* data = GlobalLock(block);
  // Locked: it may shrink in place but not grow without GMEM_MOVEABLE.
  EXPECT_EQ(GlobalReAlloc(block, 32, 0), block);
  EXPECT_EQ(GlobalReAlloc(block, 128, 0), nullptr);
  EXPECT_EQ(GlobalSize(block), 32u);
  EXPECT_EQ(GlobalLock(block), data);
  GlobalUnlock(block);
  GlobalUnlock(block);
  // Unlocked, it moves as it needs to.
  block = GlobalReAlloc(block, 4096, 0);
  ASSERT_NE(block, nullptr);
  // A fixed block moves only when the caller allows it.
  HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 8);
  EXPECT_EQ(GlobalReAlloc(fixed, 4096, 0), nullptr);
  HGLOBAL moved = GlobalReAlloc(fixed, 4096, GMEM_MOVEABLE);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GlobalReAlloc(moved, 8192, 0), nullptr);  // still a fixed block
  // GMEM_MODIFY changes the flag and nothing else.
  EXPECT_EQ(GlobalReAlloc(moved, 1, GMEM_MODIFY | GMEM_MOVEABLE), moved);
  EXPECT_EQ(GlobalSize(moved), 4096u);
  moved = GlobalReAlloc(moved, 8192, 0);
  EXPECT_NE(moved, nullptr);
  GlobalFree(moved);
  GlobalFree(block);
}

TEST(Memory, ExhaustedMemoryFailsAndKeepsTheOldBlock) {
  MemoryLimit limit(1000);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 1001), nullptr);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1000);
  ASSERT_NE(block, nullptr);
  std::memset(GlobalLock(block), 'x', 1000);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalReAlloc(block, 1001, GMEM_MOVEABLE), nullptr);
  EXPECT_EQ(GlobalSize(block), 1000u);
  EXPECT_EQ(static_cast<const char*>(GlobalLock(block))[999], 'x');
  GlobalUnlock(block);
  GlobalFree(block);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kMaxGlobalBlockSize + 1), nullptr);
}

// The core allocates the output of a translation in its own library and the
// server frees it; the probe library stands for the other module.
TEST(Memory, ABlockCrossesModules) {
  void* probe = dlopen(ZR_PROBE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(probe, nullptr) << dlerror();
  auto allocate = reinterpret_cast<HGLOBAL (*)(std::size_t, unsigned char)>(dlsym(probe, "ProbeAllocate"));
  auto release = reinterpret_cast<bool (*)(HGLOBAL)>(dlsym(probe, "ProbeFree"));
  ASSERT_TRUE(allocate && release);

  const std::size_t before = testing::LiveGlobalBlocks();
  HGLOBAL theirs = allocate(300, 'q');
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(GlobalSize(theirs), 300u);
  EXPECT_EQ(static_cast<const char*>(GlobalLock(theirs))[299], 'q');
  GlobalUnlock(theirs);
  EXPECT_EQ(GlobalFree(theirs), nullptr);

  HGLOBAL ours = GlobalAlloc(GHND, 10);
  EXPECT_TRUE(release(ours));
  EXPECT_FALSE(release(ours));
  EXPECT_EQ(testing::LiveGlobalBlocks(), before);
  dlclose(probe);
}

}  // namespace
}  // namespace platform
