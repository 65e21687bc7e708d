/*
 * Tests the Windows-style file layer on the native system. It covers path translation with drive
 * letters, backslashes and a letter-case-blind lookup of existing elements. It also covers the
 * error numbers CreateFile leaves for GetLastError, mapped views, reading, writing, seeking and
 * truncating, access checks, sharing modes, and byte-range locks across handles and processes.
 * Each test works in its own ScratchFolder, and Handle wraps CreateFile, keeping that call's error
 * number and closing the handle when it leaves scope.
 */
#include "platform/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scratch_folder.h"

namespace platform {
namespace {

using zr_test::ScratchFolder;

std::string Contents(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// h_ is declared before error_, so the initializer list runs CreateFile before it reads
// GetLastError. Copying is deleted so that each handle is closed only once.
class Handle {
 public:
  Handle(const std::string& path, std::uint32_t access, std::uint32_t share, std::uint32_t creation)
      : h_(CreateFile(path, access, share, creation)), error_(GetLastError()) {}
  ~Handle() {
    if (h_ != nullptr) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  std::uint32_t error() const { return error_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  HANDLE h_;
  std::uint32_t error_;
};

TEST(Paths, WindowsFormBecomesNative) {
  struct Case {
    std::string in, out;
  };
  // A drive letter is dropped and names the root, and a trailing backslash stays as a trailing
  // slash.
  const Case cases[] = {
      {"/home/a.txt", "/home/a.txt"},  // native: unchanged
      {"relative/a.txt", "relative/a.txt"},
      {"/no/such\\", "/no/such/"},
      {"\\no\\such\\folder\\file.dic", "/no/such/folder/file.dic"},
      {"C:\\no\\such\\x", "/no/such/x"},  // a drive names the root
      {"d:\\", "/"},
      {"\\", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToNativePath(c.in), c.out) << c.in;
  EXPECT_EQ(ToWindowsPath("/home/user/dist/libzeroruv.so"), "\\home\\user\\dist\\libzeroruv.so");
  EXPECT_EQ(ToNativePath(ToWindowsPath("/tmp/x/")), "/tmp/x/");
}

TEST(Paths, AnElementInOtherLetterCaseIsFound) {
  ScratchFolder dir("paths-case");
  dir.Write("DIC/X_EH.dic", "upper");
  dir.Write("DIC/both.txt", "lower");
  dir.Write("DIC/BOTH.TXT", "upper");
  const std::string base = ToWindowsPath(dir.path().string());

  // "dic" and "X_eh.dic" find DIC/X_EH.dic. For "Both.txt" neither file matches exactly, and
  // "BOTH.TXT" wins because B (0x42) sorts before b (0x62).
  EXPECT_EQ(ToNativePath(base + "\\dic\\X_eh.dic"), dir.Native("DIC/X_EH.dic"));
  EXPECT_EQ(ToNativePath(base + "\\DIC\\both.txt"), dir.Native("DIC/both.txt"));  // exact wins
  EXPECT_EQ(ToNativePath(base + "\\DIC\\Both.txt"), dir.Native("DIC/BOTH.TXT"));  // else first in byte order
  // From the first element not found on, the rest is kept as given.
  EXPECT_EQ(ToNativePath(base + "\\Dic\\New\\Out.txt"), dir.Native("DIC/New/Out.txt"));

  // CreateFile goes through the same lookup, so a name that differs only in letter case opens the
  // file.
  Handle h(base + "\\DIC\\x_eh.DIC", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_TRUE(h) << h.error();
  char buffer[16];
  std::uint32_t done = 0;
  ASSERT_TRUE(ReadFile(h.get(), buffer, sizeof buffer, &done));
  EXPECT_EQ(std::string(buffer, done), "upper");
}

TEST(Files, OpenFailuresGiveTheirErrorNumbers) {
  ScratchFolder dir("files-open-errors");
  dir.Write("present.txt", "x");
  std::filesystem::create_directories(dir.path() / "folder");
  struct Case {
    std::string path;
    std::uint32_t access, creation, error;
  };
  // A missing parent folder gives ERROR_PATH_NOT_FOUND even with CREATE_ALWAYS, as do a regular
  // file used as a folder and an empty path. Opening a folder gives ERROR_ACCESS_DENIED.
  const Case cases[] = {
      {dir.Native("missing.txt"), GENERIC_READ, OPEN_EXISTING, ERROR_FILE_NOT_FOUND},
      {dir.Native("missing/file.txt"), GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
      {dir.Native("missing/file.txt"), GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
      {dir.Native("present.txt/file.txt"), GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
      {dir.Native("folder"), GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {dir.Native("present.txt"), GENERIC_WRITE, CREATE_NEW, ERROR_FILE_EXISTS},
      {"", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    Handle h(c.path, c.access, FILE_SHARE_READ, c.creation);
    EXPECT_FALSE(h) << c.path;
    EXPECT_EQ(h.error(), c.error) << c.path;
  }
  if (::geteuid() != 0) {  // permissions do not bind the superuser
    const std::string locked = dir.Write("locked.txt", "x");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    Handle h(locked, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_EQ(h.error(), ERROR_ACCESS_DENIED);
  }
  // A successful open leaves ERROR_SUCCESS, so error() does not carry the number of an earlier
  // failure.
  Handle ok(dir.Native("present.txt"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ok.error(), ERROR_SUCCESS);
}

// A view reads the file without a system call and keeps showing it after a
// new file is renamed over it; views of the unchanged file are one view, and
// the replaced file gets a view of its own.
TEST(Files, ViewsShowTheFileTheyWereMadeOf) {
  ScratchFolder dir("files-views");
  const std::string path = dir.Write("data", "first version");
  HANDLE a = CreateFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  ASSERT_NE(a, nullptr);
  const auto* view = static_cast<const char*>(MapViewOfFile(a, 13));
  ASSERT_NE(view, nullptr);
  // A size of 0 is refused with ERROR_INVALID_PARAMETER, and asking for 14 bytes of a 13-byte file
  // fails. Mapping the same size again returns the same address.
  EXPECT_EQ(MapViewOfFile(a, 0), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(MapViewOfFile(a, 14), nullptr);  // past the end
  const void* again = MapViewOfFile(a, 13);
  EXPECT_EQ(again, view);
  CloseHandle(a);

  dir.Write("data.new", "other version!");
  std::filesystem::rename(dir.Native("data.new"), path);
  EXPECT_EQ(std::string(view, 13), "first version");
  HANDLE b = CreateFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  const auto* replaced = static_cast<const char*>(MapViewOfFile(b, 14));
  ASSERT_NE(replaced, nullptr);
  EXPECT_NE(static_cast<const void*>(replaced), static_cast<const void*>(view));
  EXPECT_EQ(std::string(replaced, 14), "other version!");
  CloseHandle(b);
  // view and again share one address but were mapped twice, so releasing it takes two calls. Until
  // then, the view stays readable after CloseHandle and the rename.
  EXPECT_TRUE(UnmapViewOfFile(view, 13));
  EXPECT_TRUE(UnmapViewOfFile(again, 13));
  EXPECT_FALSE(UnmapViewOfFile(view, 13));  // released twice already
  EXPECT_TRUE(UnmapViewOfFile(replaced, 14));
}

TEST(Files, CreateAlwaysEmptiesAnExistingFile) {
  ScratchFolder dir("files-create");
  const std::string path = dir.Write("out.txt", "old content");
  {
    // CREATE_ALWAYS opens the existing file empty, as the zero size shows. The destructor closes
    // the handle before Contents reads the file.
    Handle h(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_NONE, CREATE_ALWAYS);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.error(), ERROR_SUCCESS);  // also when the file was there
    std::int64_t size = -1;
    ASSERT_TRUE(GetFileSizeEx(h.get(), &size));
    EXPECT_EQ(size, 0);
    std::uint32_t done = 0;
    ASSERT_TRUE(WriteFile(h.get(), "new", 3, &done));
    EXPECT_EQ(done, 3u);
  }
  EXPECT_EQ(Contents(path), "new");
}

TEST(Files, ReadWriteSeekAndTruncate) {
  ScratchFolder dir("files-io");
  const std::string path = dir.Write("data.bin", "0123456789");
  Handle h(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_TRUE(h);
  char buffer[10];
  std::uint32_t done = 0;
  std::int64_t position = 0;
  // Seeking to 6 and asking for 10 bytes gives the last 4 and leaves the position at 10, where a
  // further read succeeds with 0 bytes.
  ASSERT_TRUE(SetFilePointerEx(h.get(), 6, &position, FILE_BEGIN));
  EXPECT_EQ(position, 6);
  // Reading past the end is no error: fewer bytes arrive.
  ASSERT_TRUE(ReadFile(h.get(), buffer, sizeof buffer, &done));
  EXPECT_EQ(std::string(buffer, done), "6789");
  ASSERT_TRUE(SetFilePointerEx(h.get(), 0, &position, FILE_CURRENT));
  EXPECT_EQ(position, 10);
  ASSERT_TRUE(ReadFile(h.get(), buffer, sizeof buffer, &done));
  EXPECT_EQ(done, 0u);

  // Eight bytes back from the end of a ten-byte file is position 2. "ab" overwrites bytes 2 and 3,
  // and SetEndOfFile cuts the file at 4, giving "01ab".
  ASSERT_TRUE(SetFilePointerEx(h.get(), -8, nullptr, FILE_END));
  ASSERT_TRUE(WriteFile(h.get(), "ab", 2, &done));
  ASSERT_TRUE(SetEndOfFile(h.get()));
  EXPECT_EQ(Contents(path), "01ab");
  // A negative absolute position is refused.
  EXPECT_FALSE(SetFilePointerEx(h.get(), -1, nullptr, FILE_BEGIN));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(Files, TransfersAgainstTheAccessFail) {
  ScratchFolder dir("files-access");
  const std::string path = dir.Write("data.bin", "abc");
  char buffer[4];
  // done starts at 7 so the check can show that a refused write sets it to 0.
  std::uint32_t done = 7;
  {
    Handle reader(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_FALSE(WriteFile(reader.get(), "x", 1, &done));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(SetEndOfFile(reader.get()));
  }
  {
    Handle writer(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_FALSE(ReadFile(writer.get(), buffer, 4, &done));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  }
  // A null handle is refused by ReadFile with ERROR_INVALID_HANDLE and also by CloseHandle.
  EXPECT_FALSE(ReadFile(nullptr, buffer, 4, &done));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(nullptr));
}

TEST(Files, AFullDeviceGivesDiskFull) {
  // /dev/full refuses every write for lack of space, which the layer reports as ERROR_DISK_FULL.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Handle h("/dev/full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  ASSERT_TRUE(h);
  std::uint32_t done = 0;
  EXPECT_FALSE(WriteFile(h.get(), "x", 1, &done));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
}

TEST(Files, SharingModesAreHonoured) {
  ScratchFolder dir("files-share");
  const std::string path = dir.Write("shared.dat", "x");
  constexpr std::uint32_t R = GENERIC_READ, W = GENERIC_WRITE, RW = R | W;
  constexpr std::uint32_t SR = FILE_SHARE_READ, SW = FILE_SHARE_WRITE, SRW = SR | SW, S0 = FILE_SHARE_NONE;
  struct Case {
    std::uint32_t access1, share1, access2, share2;
    bool second_opens;
  };
  // Every case agrees with one rule. The second handle opens only if its access is allowed by the
  // first's sharing and the first's access is allowed by its own sharing. So W followed by R with
  // SR and SW opens, but W followed by R with SR and SR does not.
  const Case cases[] = {
      {R, SR, R, SR, true},                             // readers that let others read
      {R, SR, W, SR, false},                            // writing a file held for reading without write sharing
      {R, SR, RW, SRW, false}, {R, SRW, W, SRW, true},  // the dictionary mode: read, others may read and write
      {RW, SRW, R, SR, false},                          // the second does not share the first's writing
      {RW, S0, R, SRW, false},                          // exclusive
      {R, S0, R, SRW, false},  {W, SR, R, SW, true},
      {W, SR, R, SR, false},  // the second does not share the first's writing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.access1 << "/" << c.share1 << " then " << c.access2 << "/"
                                    << c.share2);
    // Both handles close at the end of each iteration, so every case starts with the file free.
    Handle first(path, c.access1, c.share1, OPEN_EXISTING);
    ASSERT_TRUE(first);
    Handle second(path, c.access2, c.share2, OPEN_EXISTING);
    EXPECT_EQ(static_cast<bool>(second), c.second_opens);
    if (!c.second_opens) {
      EXPECT_EQ(second.error(), ERROR_SHARING_VIOLATION);
    }
  }
  // Once the first handle is closed the file opens again, and creating it
  // while it is held does not empty it.
  {
    Handle reader(path, R, SR, OPEN_EXISTING);
    Handle creator(path, RW, S0, CREATE_ALWAYS);
    EXPECT_EQ(creator.error(), ERROR_SHARING_VIOLATION);
  }
  EXPECT_EQ(Contents(path), "x");
  Handle again(path, RW, S0, OPEN_EXISTING);
  EXPECT_TRUE(again);
}

TEST(Files, ARangeLockBlocksOtherHandles) {
  ScratchFolder dir("files-lock");
  const std::string path = dir.Write("index.ndi", std::string(100, 'i'));
  // The locked range covers bytes 0 to 16777214. A one-byte lock at 100 overlaps it, while one
  // starting at kRange does not.
  constexpr std::uint64_t kRange = 16777215;
  constexpr std::uint32_t kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
  Handle first(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
  Handle second(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
  Handle writer(path, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING);
  ASSERT_TRUE(first && second && writer);

  ASSERT_TRUE(LockFile(first.get(), 0, kRange));
  EXPECT_FALSE(LockFile(first.get(), 10, 5));  // locks do not nest
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  // Locks bind between handles of one process too, not only between processes.
  EXPECT_FALSE(LockFile(second.get(), 0, kRange));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_FALSE(LockFile(writer.get(), 100, 1));
  EXPECT_TRUE(LockFile(second.get(), kRange, 10));  // a range beyond it is free

  // Unlocking must name exactly the locked range; a part of it is refused.
  EXPECT_FALSE(UnlockFile(first.get(), 0, 10));  // not the range that was locked
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  EXPECT_TRUE(UnlockFile(first.get(), 0, kRange));
  EXPECT_TRUE(LockFile(writer.get(), 0, kRange));
  EXPECT_FALSE(LockFile(first.get(), 0, 1));
  EXPECT_TRUE(UnlockFile(writer.get(), 0, kRange));
  // Closing a handle releases its locks.
  {
    Handle third(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
    ASSERT_TRUE(LockFile(third.get(), 0, kRange));
    EXPECT_FALSE(LockFile(first.get(), 0, 1));
  }
  // first has held no lock since its unlock above, so once third closes this one-byte lock
  // succeeds. A zero-length lock is refused.
  EXPECT_TRUE(LockFile(first.get(), 0, 1));
  EXPECT_FALSE(LockFile(first.get(), 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(Files, ARangeLockBlocksAnotherProcess) {
  ScratchFolder dir("files-lock-process");
  const std::string path = dir.Write("index.ndi", "i");
  constexpr std::uint32_t kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
  // The child opens its own handle and reports through its exit status whether it could lock.
  // _exit ends it without running atexit handlers or flushing stdio buffers inherited from the
  // parent.
  auto childCanLock = [&] {
    const pid_t child = ::fork();
    if (child == 0) {
      HANDLE h = CreateFile(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
      ::_exit(h != nullptr && LockFile(h, 0, 16777215) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // waitpid has returned before the status is read, and only a normal exit with 0 counts as a
    // lock taken.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  {
    Handle h(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
    ASSERT_TRUE(LockFile(h.get(), 0, 16777215));
    EXPECT_FALSE(childCanLock());
  }
  // The parent's handle closed at the end of the block, releasing its lock, so the child can now
  // lock.
  EXPECT_TRUE(childCanLock());
}

}  // namespace
}  // namespace platform
