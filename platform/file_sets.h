// Several files of one folder replaced as one (a dictionary's data file and
// its indexes): a reader that opens them while holding the folder's reading
// lock sees either all the old files or all the new ones, also after the
// writer was killed at any point.
//
// The writer, holding the folder's writing lock, writes every new file
// beside its target (name + ".new") and flushes it to disk; then a journal
// naming the targets is put in place in one rename (the commit); then the
// new files are renamed over the targets and the journal is removed. Whoever
// next takes either lock on the folder finishes an interrupted commit: with
// a journal the remaining ".new" files are renamed in; without one they are
// an unfinished write and are left to be overwritten.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// An exclusive (writing) or shared (reading) lock on the folder of a file,
// held until destroyed; waits for the holders of a conflicting lock, in this
// process or another. Taking it finishes a commit interrupted in the folder.
// Locked() is false when the folder cannot be opened (nothing is locked).
class FolderLock {
 public:
  enum Mode { kReading, kWriting };
  FolderLock(std::string_view nativeFilePath, Mode mode);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Locked() const { return fd_ >= 0; }
  // The errno of a failed open or lock (0 when locked).
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// A new file's full path (native) and its bytes.
struct FileContent {
  std::string path;
  std::span<const std::uint8_t> bytes;
};

// Replaces the files (all in one folder) as one; the caller holds the
// folder's writing lock. Returns 0 when done, else the errno of the step that
// failed (no space, no access, ...) with every target as it was.
int ReplaceFileSet(std::span<const FileContent> files);

// Finishes a commit interrupted in the folder of the file (the caller holds
// the folder's writing lock); true when there was none or it was finished.
bool FinishFileSet(std::string_view nativeFilePath);

namespace testing {
// Called with the number of each step of ReplaceFileSet as it is reached
// (1 each new file written, 2 journal in place, 3 each rename, 4 journal
// removed), so that a test can stop a writer at any of them.
using StepHook = void (*)(int step);
void SetFileSetStepHook(StepHook hook);
}  // namespace testing

}  // namespace platform
