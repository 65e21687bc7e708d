/*
 * Exercises the stream classes against real files in a scratch folder and against two in-process
 * streams. The TFileStream tests open files with mode words and check Status and ErrorInfo after
 * each call. In these tests a failure stays in Status until Reset, while ErrorInfo follows the
 * latest call. CopyFrom is checked two ways: through RecordingStream, which logs transfer sizes,
 * and by copying a file into a TGlobalMemoryStream. The last tests cover TNullStream and the
 * process-wide Streams.ErrorHook that Error calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/text/streams.h"
#include "core/text/streams_memory.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

using zr_test::ScratchFolder;

// Reads the whole file in binary mode so a test can compare what a stream left on disk, byte for
// byte.
std::string Contents(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A stream that records the sizes of its transfers; it reads as many bytes
// of 'r' as asked and accepts every write.
class RecordingStream : public TStream {
 public:
  std::int32_t GetPos() override { return position; }
  std::int32_t GetSize() override { return size; }
  // Logs the requested count and fills the buffer with 'r' before advancing the position, so a
  // copy always has bytes to pass on. With failReads set it still fills the buffer, and only then
  // marks Status as a read error.
  void Read(void* buffer, std::int32_t count) override {
    reads.push_back(count);
    std::memset(buffer, 'r', static_cast<std::size_t>(count));
    position += count;
    if (failReads) Status = StreamReadError;
  }
  void Seek(std::int32_t p) override { position = p; }
  void Truncate() override {}
  void Write(const void*, std::int32_t count) override { writes.push_back(count); }

  // Transfer sizes in call order; the CopyFrom tests compare them with the expected chunk lists.
  std::vector<std::int32_t> reads, writes;
  std::int32_t position = 0;
  std::int32_t size = 1 << 20;
  bool failReads = false;
};

// In the ten-byte file "0123456789", seeking to 6 and asking for 10 bytes leaves only 4. The read
// delivers "6789", sets StreamReadError with ErrorInfo 0, and moves the position to the end at 10.
TEST(FileStream, AShortReadAtTheEndGivesWhatWasThere) {
  ScratchFolder dir("short-read");
  const std::string path = dir.Write("data.bin", "0123456789");
  TFileStream s(path, kModeReadShareRead);
  ASSERT_EQ(s.Status, StreamOk);
  s.Seek(6);
  char buffer[10] = {};
  s.Read(buffer, 10);
  EXPECT_EQ(std::string(buffer, 4), "6789");
  EXPECT_EQ(s.Status, StreamReadError);
  EXPECT_EQ(s.ErrorInfo, 0);
  EXPECT_EQ(s.GetPos(), 10);
  // A later successful read keeps the failure in Status but clears ErrorInfo.
  s.Seek(0);
  s.Read(buffer, 2);
  EXPECT_EQ(std::string(buffer, 2), "01");
  EXPECT_EQ(s.Status, StreamReadError);
  EXPECT_EQ(s.ErrorInfo, 0);
  // Reset is what clears the kept failure; after it Status is StreamOk again.
  s.Reset();
  EXPECT_EQ(s.Status, StreamOk);
  // ReadUpTo stops at the end.
  s.Seek(7);
  // ReadUpTo returns how many bytes it got: from position 7 only 3 remain, and it reports that as
  // a count instead of setting an error.
  EXPECT_EQ(s.ReadUpTo(buffer, 100), 3);
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(s.Status, StreamOk);
}

TEST(FileStream, ModeWordsChooseAccessAndCreation) {
  ScratchFolder dir("modes");
  // One row per open: the mode word, whether the file exists beforehand, the expected Status and
  // ErrorInfo, and what the opened stream may do. Emptied means the open leaves a size of 0.
  struct Case {
    std::uint16_t mode;
    bool exists;
    std::int16_t status, info;
    bool canRead, canWrite, emptied;
  };
  const Case cases[] = {
      {0x0100, true, StreamOk, 0, true, false, false},  // read
      {0x0120, true, StreamOk, 0, true, false, false},
      {0x0101, true, StreamOk, 0, false, true, false},  // write
      {0x1202, true, StreamOk, 0, true, true, true},    // create empties
      {0x1202, false, StreamOk, 0, true, true, true},
      {0x0102, true, StreamOk, 0, true, true, false},  // any other access: read and write
      {0x0102, false, StreamInitError, 2, false, false, false},
      {0x0100, false, StreamInitError, 2, false, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.mode << (c.exists ? " existing" : " missing"));
    // Each case gets its own file name so an earlier case's contents or open handle cannot affect
    // the next.
    const std::string path = dir.Native("file" + std::to_string(n++) + ".txt");
    // dir.Write takes a name relative to the folder, so only the part after the last slash of the
    // native path is passed.
    if (c.exists) dir.Write(path.substr(path.find_last_of('/') + 1), "old");
    {
      TFileStream s(path, c.mode);
      EXPECT_EQ(s.Status, c.status);
      EXPECT_EQ(s.ErrorInfo, c.info);
      if (s.Status == StreamOk) {
        EXPECT_EQ(s.GetSize(), c.emptied ? 0 : 3);
        char b[3];
        // An emptied file is read for 0 bytes, which succeeds even where reading is not allowed,
        // hence the expectation canRead || emptied.
        s.Read(b, c.emptied ? 0 : 3);
        EXPECT_EQ(s.Status == StreamOk, c.canRead || c.emptied);
        // Reset clears any read failure so the write check below sees only the write's own result.
        s.Reset();
        s.Seek(0);
        s.Write("new", 3);
        EXPECT_EQ(s.Status == StreamOk, c.canWrite);
        if (!c.canWrite) {
          // A refused write reports ErrorInfo 5 in these cases.
          EXPECT_EQ(s.ErrorInfo, 5);
        }
      }
    }
  }
  // Creating a file inside a folder that does not exist fails at the open, with ErrorInfo 3
  // instead of the 2 seen for a missing file.
  TFileStream missingFolder(dir.Native("no/such/out.txt"), kModeCreateExclusive);
  EXPECT_EQ(missingFolder.Status, StreamInitError);
  EXPECT_EQ(missingFolder.ErrorInfo, 3);
}

TEST(FileStream, SharingValuesOfTheModeWord) {
  ScratchFolder dir("sharing");
  const std::string path = dir.Write("dict.dic", "x");
  struct Case {
    std::uint16_t first, second;
    bool secondOpens;
  };
  const Case cases[] = {
      {kModeReadShareRead, kModeReadShareRead, true},
      {kModeReadShareAll, kModeReadShareAll, true},  // dictionary files, opened twice
      {kModeReadShareRead, 0x0141, false},           // writing what is held for reading only
      {0x0110, 0x0140, false},                       // exclusive
      {0x0150, 0x0140, false},                       // 0x0050..0x0070 are exclusive too
      {0x0160, 0x0140, false},
      {0x0170, 0x0140, false},
      {0x0100, 0x0140, false},  // sharing 0: exclusive
      {0x0130, 0x0100, false},  // others may only write
      {0x0130, 0x0141, true},   // a writer that lets others read and write
      {0x0130, 0x0131, false},  // a writer that does not share the reading
  };
  // The first stream stays open while the second tries the same file. Both close at the end of
  // each iteration, so cases do not leak into each other.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.first << " then " << c.second);
    TFileStream first(path, c.first);
    ASSERT_EQ(first.Status, StreamOk);
    TFileStream second(path, c.second);
    EXPECT_EQ(second.Status == StreamOk, c.secondOpens);
    if (!c.secondOpens) {
      EXPECT_EQ(second.Status, StreamInitError);
      // Every refused second open reports ErrorInfo 32 in the cases above.
      EXPECT_EQ(second.ErrorInfo, 32);
    }
  }
}

TEST(FileStream, WindowsFormNamesFindFilesInAnyLetterCase) {
  ScratchFolder dir("names");
  dir.Write("DIC/gen_EH.dic", "dictionary");
  // The file was created as DIC/gen_EH.dic, but the name given here uses backslashes and lower
  // case throughout, and the open still finds the 10-byte file.
  const std::string windows = platform::ToWindowsPath(dir.path().string()) + "\\dic\\gen_eh.dic";
  TFileStream s(windows, kModeReadShareAll);
  ASSERT_EQ(s.Status, StreamOk);
  EXPECT_EQ(s.GetSize(), 10);
  // A name longer than the core's strings is refused, never cut.
  TFileStream tooLong(dir.Native(std::string(300, 'a')), kModeReadShareRead);
  EXPECT_EQ(tooLong.Status, StreamInitError);
  EXPECT_EQ(tooLong.ErrorInfo, platform::ERROR_FILENAME_EXCED_RANGE);
}

TEST(FileStream, IOErrorsReachStatus) {
  // /dev/full opens normally but fails every write, which gives a write error without filling a
  // real disk. The test is skipped where that device is absent.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TFileStream full("/dev/full", 0x0141);
  ASSERT_EQ(full.Status, StreamOk);
  full.Write("x", 1);
  EXPECT_EQ(full.Status, StreamWriteError);
  EXPECT_EQ(full.ErrorInfo, platform::ERROR_DISK_FULL);
}

TEST(FileStream, TruncateCutsAtThePosition) {
  ScratchFolder dir("truncate");
  const std::string path = dir.Write("t.txt", "abcdef");
  {
    // Truncate cuts at the current position, not at the end. After seeking to 2, the six-byte file
    // is reduced to 2 bytes, and closing the stream at the end of the block leaves "ab" on disk.
    TFileStream s(path, 0x0112);
    s.Seek(2);
    s.Truncate();
    EXPECT_EQ(s.GetSize(), 2);
    EXPECT_EQ(s.Status, StreamOk);
  }
  EXPECT_EQ(Contents(path), "ab");
}

TEST(FileStream, LockIsExclusiveAndLeavesStatusAlone) {
  ScratchFolder dir("lock");
  const std::string path = dir.Write("index.NDI", std::string(4096, 'i'));
  // Both streams share the file fully, so the second open succeeds and the lock alone decides who
  // gets in.
  TFileStream first(path, kModeReadShareAll);
  TFileStream second(path, kModeReadShareAll);
  ASSERT_TRUE(first.Lock());
  // A refused lock is reported only by the return value. Status and ErrorInfo stay untouched, and
  // locking does not change the file's bytes.
  EXPECT_FALSE(second.Lock());
  EXPECT_EQ(second.Status, StreamOk);
  EXPECT_EQ(second.ErrorInfo, 0);
  EXPECT_EQ(Contents(path), std::string(4096, 'i'));
  // Unlocking a stream that holds no lock returns false; once the first stream unlocks, the second
  // can take the lock.
  EXPECT_FALSE(second.Unlock());  // it holds no lock
  EXPECT_TRUE(first.Unlock());
  EXPECT_TRUE(second.Lock());
}

TEST(CopyFrom, MovesKilobyteChunksWithoutLookingAtStatus) {
  struct Case {
    std::int32_t count;
    std::vector<std::int32_t> chunks;
  };
  // CopyFrom moves at most 1024 bytes per read and write, so 2500 becomes 1024, 1024 and the
  // remaining 452. A count of 0 or below makes no transfer at all.
  const Case cases[] = {
      {2500, {1024, 1024, 452}}, {1024, {1024}}, {1, {1}}, {0, {}}, {-5, {}},
  };
  for (const Case& c : cases) {
    RecordingStream source, target;
    source.failReads = true;  // a failing source does not stop the copy
    target.CopyFrom(source, c.count);
    EXPECT_EQ(source.reads, c.chunks) << c.count;
    EXPECT_EQ(target.writes, c.chunks) << c.count;
  }
}

TEST(CopyFrom, CopiesAFileIntoMemory) {
  ScratchFolder dir("copy");
  std::string text;
  for (int i = 0; i < 3000; ++i) text += static_cast<char>('a' + i % 26);
  const std::string path = dir.Write("index.NDI", text);
  TFileStream file(path, kModeReadShareAll);
  // The memory stream is sized to the file, 3000 bytes, so the copy fills it exactly without any
  // growth.
  TGlobalMemoryStream memory(platform::GMEM_MOVEABLE, file.GetSize());
  memory.CopyFrom(file, file.GetSize());
  EXPECT_EQ(memory.Status, StreamOk);
  EXPECT_EQ(file.Status, StreamOk);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.Data), 3000), text);
}

TEST(NullStream, SwallowsEverything) {
  // Writes, Seek, Truncate and Flush are all accepted and change nothing: size and position stay 0
  // and Status stays StreamOk.
  TNullStream s;
  for (int i = 0; i < 3; ++i) s.Write("abc", 3);
  s.Seek(100);
  s.Truncate();
  s.Flush();
  EXPECT_EQ(s.GetSize(), 0);
  EXPECT_EQ(s.GetPos(), 0);
  EXPECT_EQ(s.Status, StreamOk);
  // Reading it is a caller's mistake; it fails instead of ending the process.
  char b[4];
  s.Read(b, 4);
  EXPECT_EQ(s.Status, StreamUnsupported);
}

TEST(StreamError, RecordsAndCallsTheHook) {
  // Static so the lambda, which captures nothing, can still record which stream it was called
  // with.
  static TStream* seen = nullptr;
  Streams.ErrorHook = [](TStream& s) { seen = &s; };
  TNullStream s;
  s.Error(StreamWriteError, 9);
  // The hook is process-wide, so it is cleared before the checks and no later stream error calls
  // it.
  Streams.ErrorHook = nullptr;
  EXPECT_EQ(s.Status, StreamWriteError);
  EXPECT_EQ(s.ErrorInfo, 9);
  EXPECT_EQ(seen, &s);
}

}  // namespace
}  // namespace zr
