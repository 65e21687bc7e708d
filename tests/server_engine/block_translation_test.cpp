// One block through the core: the memory blocks, the position tables read
// back, failures seen by the waiting thread; on the stand-in core for the
// exact layouts and on the real core for whole translations.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine_test_support.h"
#include "platform/com.h"
#include "platform/memory.h"
#include "server/engine/block_translation.h"
#include "server/engine/core_binding.h"
#include "server/engine/engine_adaptor.h"

namespace zr {
namespace {

using engine_test::CoreKind;
using engine_test::Installation;
using engine_test::Utf16Bytes;

// Empty text loads a default option set.
OptionSet Options(std::u16string_view text) {
  OptionSet options;
  options.Load(text);
  return options;
}

// Turns on CorrespondingWord. Tests that translate with correspondence true open their scope with
// this set.
const OptionSet kCorrespondences = Options(u"<t:Option Name=\"CorrespondingWord\">1</t:Option>");

// Little-endian: for example, 0x1234 becomes the bytes 0x34, 0x12. Bytes32 puts the low 16 bits
// first, so it also yields little-endian order.
std::string Bytes16(std::uint16_t n) { return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)}; }
std::string Bytes32(std::uint32_t n) { return Bytes16(n & 0xFFFF) + Bytes16(n >> 16); }
// One 12-byte table row: start, length and group, each as 32 bits.
std::string Row(std::uint32_t start, std::uint32_t length, std::uint32_t group) {
  return Bytes32(start) + Bytes32(length) + Bytes32(group);
}
// An output block: the text, its NUL, then what follows.
std::string Answer(const std::u16string& text, const std::string& tables) {
  // The NUL is two zero bytes, one UTF-16 unit, and the tables begin right after it.
  return Utf16Bytes(text) + std::string(2, '\0') + tables;
}

// Waits up to kCoreThreadTimeout for the core thread, and returns the text and both position lists
// or throws the core's failure.
CoreThreadRun Translate(const std::u16string& block, bool correspondence) {
  return CoreThreadRun(new DoVazavoTranslateMemThread(block, correspondence), kCoreThreadTimeout);
}

class FakeCoreBlocks : public ::testing::Test {
 protected:
  // Lifts any memory limit that a test set, so that it does not carry into the next test.
  ~FakeCoreBlocks() override { platform::testing::SetGlobalMemoryLimit(0); }

  Installation install_{CoreKind::Fake, "blocks"};
  // Initialised from install_, so it must stay declared after it.
  FakeCoreState& fake_ = install_.Fake();
  // Taken when the fixture is built; tests compare against it to show that every global block they
  // caused was freed.
  std::size_t blocksBefore_ = platform::testing::LiveGlobalBlocks();
};

TEST_F(FakeCoreBlocks, TheBlockGoesInWithItsNulAndComesBackWhole) {
  EngineAdaptorScope scope(Options(u""));
  // The first block holds a two-unit surrogate pair, and the second block is empty.
  for (const std::u16string& block : {std::u16string(u"De hond \u00E9\u4E2D\U0001F600."), std::u16string()}) {
    const CoreThreadRun run = Translate(block, false);
    EXPECT_EQ(run.text, block);
    EXPECT_TRUE(run.sourcePositions.empty());
    EXPECT_TRUE(run.targetPositions.empty());
    // An empty block still reaches the core, as a lone NUL.
    EXPECT_EQ(fake_.inputBlockSize, 2 * block.size() + 2);
    EXPECT_EQ(fake_.inputBlockBytes, Utf16Bytes(block) + std::string(2, '\0'));
  }
  // The core was called for the empty block too, so there are two calls.
  EXPECT_EQ(fake_.translateCalls, 2);
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), blocksBefore_);
}

TEST_F(FakeCoreBlocks, EmptyTablesGiveEmptyLists) {
  EngineAdaptorScope scope(kCorrespondences);
  const CoreThreadRun run = Translate(u"dog", true);
  EXPECT_EQ(run.text, u"dog");
  EXPECT_TRUE(run.sourcePositions.empty());
  EXPECT_TRUE(run.targetPositions.empty());
}

// Each table starts with a 16-bit row count.
TEST_F(FakeCoreBlocks, RowsAreReadAsTheirLow16BitsWithGroupsFromZero) {
  fake_.outputBlock = Answer(u"De hond", Bytes16(3) + Row(0, 3, 1) + Row(70000, 0x10005, 0) + Row(4, 3, 0x10003) +
                                             Bytes16(2) + Row(3, 4, 2) + Row(0, 2, 1));
  EngineAdaptorScope scope(kCorrespondences);
  const CoreThreadRun run = Translate(u"The dog", true);
  EXPECT_EQ(run.text, u"De hond");
  // Trace: 70000 is 0x11170, and its low 16 bits give 4464; 0x10005 gives 5. Groups are stored
  // from 1, so 1 becomes 0, 0 becomes -1, and 0x10003 (low part 3) becomes 2.
  EXPECT_EQ(run.sourcePositions, (std::vector<PositionRecord>{{0, 3, 0}, {4464, 5, -1}, {4, 3, 2}}));
  // The second table has 2 rows: (3,4,2) becomes {3,4,1} and (0,2,1) becomes {0,2,0}.
  EXPECT_EQ(run.targetPositions, (std::vector<PositionRecord>{{3, 4, 1}, {0, 2, 0}}));
}

TEST_F(FakeCoreBlocks, TablesThatDoNotFitTheBlockAreDroppedNotRead) {
  struct Case {
    const char* what;
    std::string block;
  };
  // Each block claims more rows than its bytes hold, stops before a table or count, or has no NUL
  // after the text.
  const Case cases[] = {
      {"a first count larger than the block", Answer(u"De hond", Bytes16(0xFFFF) + Row(0, 3, 1))},
      {"a first table cut short", Answer(u"De hond", Bytes16(2) + Row(0, 3, 1))},
      {"a second count past the end", Answer(u"De hond", Bytes16(1) + Row(0, 3, 1) + Bytes16(40) + Row(0, 2, 1))},
      {"no second count", Answer(u"De hond", Bytes16(1) + Row(0, 3, 1))},
      {"no tables at all", Answer(u"De hond", "")},
      {"a text without its NUL", Utf16Bytes(u"De hond")},
  };
  EngineAdaptorScope scope(kCorrespondences);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake_.outputBlock = c.block;
    const CoreThreadRun run = Translate(u"The dog", true);
    // The translation is used without correspondences.
    EXPECT_EQ(run.text, u"De hond");
    EXPECT_TRUE(run.sourcePositions.empty());
    EXPECT_TRUE(run.targetPositions.empty());
  }
  // Blocks are freed even when their tables were dropped.
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), blocksBefore_);
}

TEST_F(FakeCoreBlocks, WithoutCorrespondencesTheTablesAreNotRead) {
  // The tables here are well formed; they are skipped only because correspondence is false.
  fake_.outputBlock = Answer(u"De hond", Bytes16(1) + Row(0, 3, 1) + Bytes16(0));
  EngineAdaptorScope scope(kCorrespondences);
  const CoreThreadRun run = Translate(u"The dog", false);
  EXPECT_EQ(run.text, u"De hond");
  EXPECT_TRUE(run.sourcePositions.empty());
}

TEST_F(FakeCoreBlocks, ACoreStatusReachesTheWaitingThread) {
  // A nonzero core status is thrown in the waiting thread with that same value, and the blocks are
  // still freed.
  fake_.translateResult = 0x100B;
  EngineAdaptorScope scope(Options(u""));
  try {
    Translate(u"dog", false);
    FAIL() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, 0x100B);
  }
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), blocksBefore_);
}

TEST_F(FakeCoreBlocks, ASuccessWithoutAnOutputBlockIsAFailure) {
  // A success status with no output block is turned into E_POINTER.
  fake_.succeedWithoutBlock = true;
  EngineAdaptorScope scope(Options(u""));
  try {
    Translate(u"dog", false);
    FAIL() << "an empty translation passed for the block's";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, platform::E_POINTER);
  }
}

// No EngineAdaptorScope is open here, so the core reports status 0x100A.
TEST_F(FakeCoreBlocks, WithoutAnOpenContextTheCoreSaysSo) {
  try {
    Translate(u"dog", false);
    FAIL() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, 0x100A);
  }
}

// The 29-unit block needs 2*29+2 = 60 bytes, which is over the limit of 8. Allocation fails with
// -1 before the core is ever called.
TEST_F(FakeCoreBlocks, AnInputBlockThatCannotBeAllocatedFailsWithMinusOne) {
  EngineAdaptorScope scope(Options(u""));
  platform::testing::SetGlobalMemoryLimit(8);
  try {
    Translate(u"a block longer than the limit", false);
    FAIL() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, -1);
  }
  EXPECT_EQ(fake_.translateCalls, 0);
}

TEST_F(FakeCoreBlocks, TheCallerWaitsForACoreThatOutlastsTheFirstWait) {
  // The core blocks inside translate until Release is called. The releaser waits until it is held,
  // so Release cannot come before the hold.
  fake_.holdTranslations = true;
  EngineAdaptorScope scope(kCorrespondences);
  std::thread releaser([&] {
    fake_.WaitUntilHeld();
    fake_.Release();
  });
  // A first wait of no length: the caller goes on to wait without limit.
  const CoreThreadRun run(new DoVazavoTranslateMemThread(u"slow", true), 0);
  releaser.join();
  EXPECT_EQ(run.text, u"slow");
  // The core saw init, then translate, then translated, in that order.
  EXPECT_EQ(fake_.calls, (std::vector<std::string>{"init", "translate", "translated"}));
}

// With no core installed at all, the failure is -1.
TEST(CoreThreads, WithoutTheCoreABlockFailsWithMinusOne) {
  Installation install(CoreKind::None, "blocks-no-core");
  try {
    Translate(u"dog", false);
    FAIL() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, -1);
    // -1 as a 32-bit value prints as ffffffff.
    EXPECT_EQ(e.Message(), "System error, hresult = ffffffff.");
  }
}

// --- The real core -------------------------------------------------------------

class RealCoreBlocks : public ::testing::Test {
 protected:
  Installation install_{CoreKind::Real, "real-blocks"};
};

// The text of a span, or nothing when it does not lie inside the text.
std::u16string SpanText(const std::u16string& text, const PositionRecord& span) {
  // A negative or out-of-range span gives "?"; for example, start 30 with length 5 on a 32-unit
  // text ends at 35 and gives "?".
  if (span.start < 0 || span.length < 0 || static_cast<std::size_t>(span.start + span.length) > text.size())
    return u"?";
  return text.substr(span.start, span.length);
}

TEST_F(RealCoreBlocks, ABlockTranslates) {
  EngineAdaptorScope scope(Options(u""));
  // Correspondence is off, so both position lists stay empty even from the real core.
  const CoreThreadRun run = Translate(u"The dog sleeps. I see the house.", false);
  EXPECT_EQ(run.text, u"De hond slaapt. Ik zie het huis.");
  EXPECT_TRUE(run.sourcePositions.empty());
  EXPECT_TRUE(run.targetPositions.empty());
  // The context stays usable for the next block.
  EXPECT_EQ(Translate(u"The house.", false).text, u"Het huis.");
}

TEST_F(RealCoreBlocks, TheWordPositionsPairSourceAndTranslation) {
  EngineAdaptorScope scope(kCorrespondences);
  const std::u16string source = u"The dog sleeps. I see the house.";
  const CoreThreadRun run = Translate(source, true);
  ASSERT_EQ(run.text, u"De hond slaapt. Ik zie het huis.");
  ASSERT_EQ(run.sourcePositions.size(), 7u);
  ASSERT_EQ(run.targetPositions.size(), 7u);
  // Pairs source and target spans that share a group. The key is the source text, so "The" and
  // "the" stay as separate keys.
  std::map<std::u16string, std::u16string> pairs;
  for (const PositionRecord& s : run.sourcePositions) {
    for (const PositionRecord& t : run.targetPositions) {
      if (s.group == t.group) pairs[SpanText(source, s)] = SpanText(run.text, t);
    }
  }
  EXPECT_EQ(pairs, (std::map<std::u16string, std::u16string>{{u"The", u"De"},
                                                             {u"dog", u"hond"},
                                                             {u"sleeps", u"slaapt"},
                                                             {u"I", u"Ik"},
                                                             {u"see", u"zie"},
                                                             {u"the", u"het"},
                                                             {u"house", u"huis"}}));
}

// Each pass opens its own scope with a user dictionary option naming a missing dictionary,
// translates, and closes the scope.
TEST_F(RealCoreBlocks, ContextsOpenAgainForEveryCall) {
  for (int call = 0; call < 3; ++call) {
    EngineAdaptorScope scope(Options(u"<t:Option Name=\"UDs_0\">NotThere</t:Option>"));
    EXPECT_EQ(Translate(u"The dog.", false).text, u"De hond.");
    scope.Close();
  }
  // Once the call has ended no context is left open.
  try {
    Translate(u"The dog.", false);
    FAIL() << "a context was left open";
  } catch (const HResultException& e) {
    // 0x100A is the same status as for a fake core with no open context.
    EXPECT_EQ(e.hresult, 0x100A);
  }
}

}  // namespace
}  // namespace zr
