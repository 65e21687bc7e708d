/*
 * Implements the folder lock and the replacement of several files of one folder as one. FolderLock
 * takes flock on a descriptor of the folder itself, and before returning finishes any commit whose
 * journal it finds. ReplaceFileSet writes each new file as target + ".new", writes the journal as
 * ".replacing.new" and renames it into place, then renames the new files over their targets.
 * FinishIn does the last steps for the lock, for the writer and for FinishFileSet alike, so a
 * recovery and a normal commit run the same code. The step hook is called at each numbered step of
 * ReplaceFileSet.
 */
#include "platform/file_sets.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr char kJournalName[] = ".replacing";

// Atomic, so that a test may set the hook while another thread runs a writer.
std::atomic<testing::StepHook> stepHook{nullptr};

void Step(int step) {
  if (const testing::StepHook hook = stepHook.load()) hook(step);
}

// "a/b" gives "a", "b" gives ".", and "/b" gives "/".
std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Returns 0 once the lock is taken, else the errno of the first failure that is not an
// interruption.
int FlockRetrying(int fd, int operation) {
  while (::flock(fd, operation) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// fsync of the folder makes the renames and unlinks in it durable; a folder that cannot be opened
// is skipped silently.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the bytes to a new file and flushes them to disk; 0 or the errno.
int WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
  // O_TRUNC, so a ".new" file left by an unfinished write is overwritten rather than appended to.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // The fsync comes before the journal that names this file is written, so a committed name never
  // points at bytes still in the cache.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Renames in every ".new" file the journal lists, then removes the journal. The journal goes only
// after every rename succeeded, so a partly finished commit stays visible to the next caller.
bool FinishIn(const std::string& folder) {
  const std::string journal = folder + "/" + kJournalName;
  std::ifstream in(journal);
  // No readable journal: true when there is none, false when one exists but cannot be read.
  if (!in) return !Exists(journal);
  std::string name;
  bool done = true;
  while (std::getline(in, name)) {
    // Only plain names of the folder's own files.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") continue;
    const std::string target = folder + "/" + name;
    const std::string fresh = target + ".new";
    // A ".new" file that is already gone was renamed in before, so running this twice is harmless.
    if (Exists(fresh) && ::rename(fresh.c_str(), target.c_str()) != 0) done = false;
  }
  in.close();
  if (!done) return false;
  SyncFolder(folder);
  // A journal that is already gone counts as removed.
  if (::unlink(journal.c_str()) != 0 && errno != ENOENT) return false;
  SyncFolder(folder);
  return true;
}

}  // namespace

FolderLock::FolderLock(std::string_view nativeFilePath, Mode mode) {
  const std::string folder = FolderOf(nativeFilePath);
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  const std::string journal = folder + "/" + kJournalName;
  // Writers take an exclusive lock and readers a shared one, both on the folder's descriptor.
  error_ = FlockRetrying(fd_, mode == kWriting ? LOCK_EX : LOCK_SH);
  if (error_ == 0 && Exists(journal)) {
    if (mode == kWriting) {
      // The result of FinishIn is not checked: the lock is held whether or not the commit could be
      // finished.
      FinishIn(folder);
    } else {
      // A reader finishes the commit when it may write the folder; the
      // writing lock keeps other readers out meanwhile.
      error_ = FlockRetrying(fd_, LOCK_EX);
      if (error_ == 0) {
        FinishIn(folder);
        error_ = FlockRetrying(fd_, LOCK_SH);
      }
    }
  }
  // On any failure the descriptor is closed, so Locked() reports false.
  if (error_ != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

int ReplaceFileSet(std::span<const FileContent> files) {
  // An empty set touches nothing and counts as done.
  if (files.empty()) return 0;
  const std::string folder = FolderOf(files.front().path);
  const auto removeNew = [&] {
    for (const FileContent& file : files) ::unlink((file.path + ".new").c_str());
  };
  for (const FileContent& file : files) {
    if (FolderOf(file.path) != folder) return EINVAL;
    if (const int error = WriteWhole(file.path + ".new", file.bytes)) {
      removeNew();
      return error;
    }
    Step(1);
  }
  // The commit: the journal appears in one rename, after its names are on disk.
  std::string names;
  // One plain name per line, e.g. "words\nwords.idx\n".
  for (const FileContent& file : files) names += NameOf(file.path) + "\n";
  const std::string journal = folder + "/" + kJournalName;
  const std::string pending = journal + ".new";
  if (const int error =
          WriteWhole(pending, std::span(reinterpret_cast<const std::uint8_t*>(names.data()), names.size()))) {
    ::unlink(pending.c_str());
    removeNew();
    return error;
  }
  // rename makes the journal appear whole or not at all; this rename is the commit.
  if (::rename(pending.c_str(), journal.c_str()) != 0) {
    const int error = errno;
    ::unlink(pending.c_str());
    removeNew();
    return error;
  }
  // Makes the journal durable before any target changes.
  SyncFolder(folder);
  Step(2);
  // From here on the new files are the dictionary: a failure to rename one
  // in is finished by the next lock on the folder.
  for (const FileContent& file : files) {
    ::rename((file.path + ".new").c_str(), file.path.c_str());
    Step(3);
  }
  FinishIn(folder);
  Step(4);
  return 0;
}

bool FinishFileSet(std::string_view nativeFilePath) { return FinishIn(FolderOf(nativeFilePath)); }

namespace testing {
void SetFileSetStepHook(StepHook hook) { stepHook.store(hook); }
}  // namespace testing

}  // namespace platform
