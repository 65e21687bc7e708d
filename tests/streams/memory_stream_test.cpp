/*
 * Tests the memory-block streams and the clipboard streams built on the platform's global-memory
 * layer. A test hook caps how many bytes global allocation may hand out. A live-block counter lets
 * tests check that failed or uncommitted streams free what they allocated. THandleStream either
 * reads a caller's block or builds an output block that Flush commits into the caller's variable.
 * TClipboardReadStream copies a clipboard format into its own block, and TClipboardWriteStream
 * places its block on the clipboard at Flush.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/text/streams_memory.h"
#include "platform/clipboard.h"
#include "platform/memory.h"

namespace zr {
namespace {

using platform::HGLOBAL;

// Caps global allocation at the given number of bytes for the lifetime of the object, and sets the
// cap to 0 when it goes out of scope.
struct MemoryLimit {
  explicit MemoryLimit(std::size_t bytes) { platform::testing::SetGlobalMemoryLimit(bytes); }
  ~MemoryLimit() { platform::testing::SetGlobalMemoryLimit(0); }
};

// Makes a moveable block holding exactly the given bytes and returns it unlocked; for an empty
// string the block has size 0 and nothing is copied.
HGLOBAL Block(const std::string& bytes) {
  HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes.size());
  if (!bytes.empty()) std::memcpy(platform::GlobalLock(block), bytes.data(), bytes.size());
  platform::GlobalUnlock(block);
  return block;
}

// Copies the first n bytes of a block, locking it only for the copy so the block is left unlocked.
std::string BlockBytes(HGLOBAL block, std::size_t n) {
  std::string bytes(static_cast<const char*>(platform::GlobalLock(block)), n);
  platform::GlobalUnlock(block);
  return bytes;
}

TEST(GlobalMemoryStream, FixedTransfersStayInsideTheBlock) {
  // A fixed 10-byte block, filled completely by the write below so every read case sees
  // "0123456789".
  TGlobalMemoryStream s(platform::GMEM_FIXED, 10);
  ASSERT_EQ(s.Status, StreamOk);
  s.Write("0123456789", 10);
  EXPECT_EQ(s.Status, StreamOk);
  char b[16] = {};
  struct Case {
    std::int32_t seek, count;
    std::int16_t status;
    std::int32_t positionAfter;
  };
  // Each row seeks, reads count bytes, and checks Status and the position. A read that would pass
  // the end of the 10-byte block, starts before it, or has a negative count moves nothing and
  // leaves the position where Seek put it. Position 10 with count 0 is still accepted; position 11
  // is not.
  const Case cases[] = {
      {8, 4, StreamReadError, 8},  // past the end: nothing moves
      {0, 4, StreamOk, 4},         // and a good read clears the failure
      {10, 0, StreamOk, 10},        {11, 0, StreamReadError, 11},
      {-1, 2, StreamReadError, -1},  // a position before the block fails, never reads outside it
      {6, -2, StreamReadError, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seek << "+" << c.count);
    s.Seek(c.seek);
    s.Read(b, c.count);
    EXPECT_EQ(s.Status, c.status);
    EXPECT_EQ(s.GetPos(), c.positionAfter);
  }
  s.Seek(8);
  s.Write("xyz", 3);  // a fixed stream does not grow
  EXPECT_EQ(s.Status, StreamWriteError);
  EXPECT_EQ(s.GetSize(), 10);
  s.Truncate();
  EXPECT_EQ(s.Status, StreamUnsupported);
}

TEST(GlobalMemoryStream, AllocationFailureLeavesNoBlock) {
  MemoryLimit limit(100);
  const std::size_t before = platform::testing::LiveGlobalBlocks();
  // 101 bytes is one more than the 100-byte cap, so the allocation fails. The stream then has no
  // Handle, reports size 0, and the live-block count is unchanged.
  TGlobalMemoryStream s(platform::GMEM_MOVEABLE, 101);
  EXPECT_EQ(s.Status, StreamInitError);
  EXPECT_EQ(s.GetSize(), 0);
  EXPECT_EQ(s.Handle, nullptr);
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), before);
  // A negative size is refused at construction as well.
  TGlobalMemoryStream negative(platform::GMEM_MOVEABLE, -1);
  EXPECT_EQ(negative.Status, StreamInitError);
}

TEST(GrowingMemoryStream, SizeIsTheFurthestWrite) {
  // The first size is 5120 bytes; writes beyond it grow the block, as the end of the test shows.
  TGrowingMemoryStream s(platform::GMEM_FIXED, 5120);
  s.Write(std::string(100, 'a').data(), 100);
  s.Seek(10);
  s.Write("bbbbb", 5);
  // Rewriting bytes 10 to 14 inside what was written does not shrink the size. GetSize stays at
  // the furthest byte written, 100, while the position is 10 + 5 = 15.
  EXPECT_EQ(s.GetSize(), 100);
  EXPECT_EQ(s.GetPos(), 15);
  // Truncate here empties the stream entirely, resetting both size and position to 0 even though
  // the position was 15.
  s.Truncate();
  EXPECT_EQ(s.GetSize(), 0);
  EXPECT_EQ(s.GetPos(), 0);
  // It grows past its first size, and a gap left by a seek reads as zeros.
  s.Seek(6000);
  s.Write("z", 1);
  EXPECT_EQ(s.GetSize(), 6001);
  // Size is the allocated room and may exceed GetSize, which counts written bytes only: one byte
  // at 6000 gives GetSize 6001.
  EXPECT_GE(s.Size, 6001);
  EXPECT_EQ(s.Data[5500], 0);
  EXPECT_EQ(s.Data[6000], 'z');
}

TEST(HandleStream, OutputGrowsAndCommitsToTheCallersVariable) {
  HGLOBAL earlier = Block("the caller's old block");
  HGLOBAL output = earlier;
  {
    // Output form: the caller's variable and an initial size of 100 bytes.
    THandleStream s(&output, 100);
    ASSERT_EQ(s.Status, StreamOk);
    EXPECT_EQ(output, nullptr);  // cleared at once, the old block left alone
    const std::string text(300, 't');
    s.Write(text.data(), 300);
    EXPECT_EQ(s.Status, StreamOk);
    EXPECT_GE(platform::GlobalSize(s.Handle), 300u);
    EXPECT_EQ(output, nullptr);  // set only at the commit
    s.Flush();
    EXPECT_EQ(s.Status, StreamOk);
  }
  ASSERT_NE(output, nullptr);
  // The commit adds two zero bytes after the 300 written, so the committed block holds at least
  // 302 bytes and ends in two NULs.
  EXPECT_GE(platform::GlobalSize(output), 302u);
  EXPECT_EQ(BlockBytes(output, 302), std::string(300, 't') + std::string(2, '\0'));
  EXPECT_EQ(platform::GlobalFlags(output) & platform::GMEM_LOCKCOUNT, 0u);  // handed over unlocked
  // The earlier block the variable pointed to is neither freed nor changed; the caller still owns
  // it.
  EXPECT_EQ(BlockBytes(earlier, 22), "the caller's old block");
  platform::GlobalFree(output);
  platform::GlobalFree(earlier);
}

TEST(HandleStream, OutputWithinItsSizeKeepsTheBlockSize) {
  HGLOBAL output = nullptr;
  {
    THandleStream s(&output, 100);
    s.Write("short", 5);
    s.Flush();
  }
  // 5 bytes plus the two zero bytes fit within 100, so the block keeps its first size of 100
  // rather than shrinking.
  EXPECT_EQ(platform::GlobalSize(output), 100u);  // at least the input's size
  EXPECT_EQ(BlockBytes(output, 7), std::string("short\0\0", 7));
  platform::GlobalFree(output);
}

TEST(HandleStream, ACommitAfterAFailedGrowthDoesNothing) {
  const std::size_t before = platform::testing::LiveGlobalBlocks();
  HGLOBAL output = nullptr;
  {
    THandleStream s(&output, 100);
    // The cap comes after construction, so the 100-byte block already exists and only the growth
    // to 300 is refused.
    MemoryLimit limit(200);
    const std::string text(300, 't');
    s.Write(text.data(), 300);
    EXPECT_EQ(s.Status, StreamWriteError);  // the caller sees that the output could not grow
    // The whole 300-byte write is rejected; the size stays at the 100 bytes the stream started
    // with.
    EXPECT_EQ(s.GetSize(), 100);
    s.Flush();
    // Flush after a failed write does not commit, so the variable stays null.
    EXPECT_EQ(output, nullptr);
  }
  // The uncommitted block is freed with the stream.
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), before);
}

TEST(HandleStream, NoRoomForTheTerminatorCommitsNothing) {
  HGLOBAL output = nullptr;
  THandleStream s(&output, 10);
  // Ten bytes fill the ten-byte block exactly, so the write succeeds. The commit then needs 10 + 2
  // = 12 bytes for the two zeros, which the 11-byte cap refuses, so Flush fails and the variable
  // stays null.
  MemoryLimit limit(11);
  s.Write("0123456789", 10);
  EXPECT_EQ(s.Status, StreamOk);
  s.Flush();
  EXPECT_EQ(s.Status, StreamWriteError);
  EXPECT_EQ(output, nullptr);
}

TEST(HandleStream, InputReadsTheCallersBlockAndLeavesItToTheCaller) {
  HGLOBAL input = Block("input text");
  {
    // Input form: the stream reads the caller's block, and its size is the block's size, 10 here.
    THandleStream s(input);
    ASSERT_EQ(s.Status, StreamOk);
    EXPECT_EQ(s.GetSize(), 10);
    char b[10];
    s.Read(b, 10);
    EXPECT_EQ(std::string(b, 10), "input text");
    s.Seek(0);
    s.Write("X", 1);  // the caller's block is read-only
    EXPECT_EQ(s.Status, StreamUnsupported);
    // Reset clears the refused write so Flush runs on a stream with Status StreamOk; the checks
    // after the block show Flush left the caller's block as it was.
    s.Reset();
    s.Flush();
  }
  EXPECT_TRUE(platform::IsGlobalBlock(input));
  EXPECT_EQ(platform::GlobalFlags(input) & platform::GMEM_LOCKCOUNT, 0u);  // unlocked again
  EXPECT_EQ(BlockBytes(input, 10), "input text");
  platform::GlobalFree(input);

  // A null handle, a pointer that is not a global block, and a null output variable are each
  // refused with StreamInitError at construction.
  THandleStream none(HGLOBAL{nullptr});
  EXPECT_EQ(none.Status, StreamInitError);
  int notABlock = 0;
  THandleStream foreign(HGLOBAL{&notABlock});
  EXPECT_EQ(foreign.Status, StreamInitError);
  THandleStream noVariable(nullptr, 10);
  EXPECT_EQ(noVariable.Status, StreamInitError);
}

class ClipboardStreams : public ::testing::Test {
 protected:
  // Each clipboard test starts and ends with an empty clipboard, so formats put by one test are
  // never seen by another.
  void SetUp() override { platform::testing::ResetClipboard(); }
  void TearDown() override { platform::testing::ResetClipboard(); }

  static void Put(std::uint32_t format, HGLOBAL block) {
    ASSERT_TRUE(platform::OpenClipboard());
    platform::SetClipboardData(format, block);
    platform::CloseClipboard();
  }
};

TEST_F(ClipboardStreams, ReadFailuresGiveTheirSetupCodes) {
  const std::uint32_t rtf = platform::RegisterClipboardFormat("Rich Text Format");
  // Two formats are announced with unusable data: Unicode text with no block, and the registered
  // RTF format with a zero-size block. CF_TEXT is not put at all.
  Put(platform::CF_UNICODETEXT, nullptr);  // announced, no data
  Put(rtf, Block(""));                     // a block of size 0
  struct Case {
    std::uint32_t format;
    bool openFails;
    std::int16_t info;
  };
  // A missing format gives ClipboardNoFormat, a null or empty block gives ClipboardNoMemory, and a
  // clipboard that cannot be opened gives ClipboardUnavailable. All of them set StreamInitError.
  const Case cases[] = {
      {platform::CF_TEXT, false, ClipboardNoFormat},
      {platform::CF_UNICODETEXT, false, ClipboardNoMemory},
      {rtf, false, ClipboardNoMemory},
      {platform::CF_TEXT, true, ClipboardUnavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << (c.openFails ? " (open fails)" : ""));
    platform::testing::SetClipboardOpenFails(c.openFails);
    TClipboardReadStream s(c.format);
    // The open failure is switched off right after construction so the check below can open the
    // clipboard.
    platform::testing::SetClipboardOpenFails(false);
    EXPECT_EQ(s.Status, StreamInitError);
    EXPECT_EQ(s.ErrorInfo, c.info);
    // The clipboard is never left open.
    ASSERT_TRUE(platform::OpenClipboard());
    platform::CloseClipboard();
  }
}

TEST_F(ClipboardStreams, ReadCopiesTheWholeBlock) {
  // Eight bytes with a NUL in the middle; the stream copies the whole block, not just the text
  // before the NUL.
  Put(platform::CF_TEXT, Block(std::string("text\0pad", 8)));
  TClipboardReadStream s(platform::CF_TEXT);
  ASSERT_EQ(s.Status, StreamOk);
  EXPECT_EQ(s.GetSize(), 8);  // the block's size, beyond the text
  char b[8];
  s.Read(b, 8);
  EXPECT_EQ(std::string(b, 8), std::string("text\0pad", 8));
  s.Write("x", 1);
  EXPECT_EQ(s.Status, StreamUnsupported);
  // The clipboard keeps its own block.
  ASSERT_TRUE(platform::OpenClipboard());
  // The stream reads from a copy: its Handle is a different block from the one the clipboard
  // holds.
  EXPECT_NE(platform::GetClipboardData(platform::CF_TEXT), s.Handle);
  platform::CloseClipboard();
}

TEST_F(ClipboardStreams, CommitPutsTheFormatAndForTextItsLocale) {
  struct Case {
    std::uint32_t format;
    std::uint16_t language;
    bool withLocale;
    std::uint32_t locale;
  };
  // In the two CF_TEXT rows the locale block holds the language with 0x0400 added; Unicode text
  // gets no locale block.
  const Case cases[] = {
      {platform::CF_UNICODETEXT, 0x13, false, 0},
      {platform::CF_TEXT, 0x13, true, 0x0413},  // English to Dutch
      {platform::CF_TEXT, 0x09, true, 0x0409},  // Dutch to English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // Old CF_TEXT content is put first; the commit replaces it, so afterwards only the committed
    // formats are counted.
    Put(platform::CF_TEXT, Block("old content"));
    {
      TClipboardWriteStream s(c.format, 4, c.language);
      // Ten bytes go into a stream started at 4 bytes, so the block must grow before the commit.
      s.Write("translated", 10);  // past the first size
      s.Flush();
      EXPECT_EQ(s.Status, StreamOk);
      // A successful commit hands the block to the clipboard and leaves the stream's Handle null.
      EXPECT_EQ(s.Handle, nullptr);
    }
    ASSERT_TRUE(platform::OpenClipboard());
    EXPECT_EQ(platform::CountClipboardFormats(), c.withLocale ? 2 : 1);
    HGLOBAL text = platform::GetClipboardData(c.format);
    ASSERT_NE(text, nullptr);
    // The committed text is followed by two zero bytes, as with THandleStream.
    EXPECT_EQ(BlockBytes(text, 12), std::string("translated\0\0", 12));
    if (c.withLocale) {
      HGLOBAL locale = platform::GetClipboardData(platform::CF_LOCALE);
      ASSERT_NE(locale, nullptr);
      std::uint32_t value = 0;
      std::memcpy(&value, BlockBytes(locale, 4).data(), 4);
      EXPECT_EQ(value, c.locale);
    }
    platform::CloseClipboard();
  }
}

TEST_F(ClipboardStreams, AFailedCommitKeepsTheBlockAndReportsIt) {
  const std::size_t before = platform::testing::LiveGlobalBlocks();
  {
    TClipboardWriteStream s(platform::CF_UNICODETEXT, 16, 0x13);
    s.Write("abc", 3);
    platform::testing::SetClipboardOpenFails(true);
    // With the clipboard refusing to open, the commit fails: Status becomes StreamWriteError and
    // the stream keeps its block.
    s.Flush();
    platform::testing::SetClipboardOpenFails(false);
    EXPECT_EQ(s.Status, StreamWriteError);
    EXPECT_NE(s.Handle, nullptr);
    s.Flush();  // a failed stream commits nothing later either
    EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_UNICODETEXT));
  }
  // The kept block is freed when the stream is destroyed, so no block outlives it.
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), before);  // freed by the stream
  {
    TClipboardWriteStream s(platform::CF_UNICODETEXT, 4, 0x13);
    // The cap of 4 bytes stops the block growing to 6, so the write fails and the later Flush puts
    // nothing on the clipboard.
    MemoryLimit limit(4);
    s.Write("abcdef", 6);
    EXPECT_EQ(s.Status, StreamWriteError);
    s.Flush();
    EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_UNICODETEXT));
  }
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), before);
}

}  // namespace
}  // namespace zr
