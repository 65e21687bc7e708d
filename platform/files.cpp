/*
 * Provides a Windows-style file API on POSIX. Handles are FileObject pointers kept in a
 * process-wide set; each call checks a handle against that set before using it, and records its
 * outcome in a last error kept per thread. Windows paths become native ones (backslashes to
 * slashes, drive letter dropped, letter case matched against existing entries). Sharing modes are
 * checked only among handles of this process, and range locks are open-file-description locks.
 * Read-only views are cached in their own table. Find handles hold a sorted snapshot of the
 * matching entries, taken when the search starts.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

// Created by CreateFile and deleted by CloseHandle, which also closes fd.
struct FileObject {
  int fd = -1;
  // Only GENERIC_READ and GENERIC_WRITE bits are kept here and in share only the FILE_SHARE_READ
  // and FILE_SHARE_WRITE bits.
  std::uint32_t access = 0;
  std::uint32_t share = 0;
  // Device and inode identify the file for sharing checks, whatever path opened it.
  dev_t device = 0;
  ino_t inode = 0;
  // Lets LockFile refuse a range overlapping one this handle already holds, and lets UnlockFile
  // require the exact range.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> locks;  // (offset, length) held by this handle
};

namespace {

// Each thread sees only the outcome of its own last call.
thread_local std::uint32_t lastError = ERROR_SUCCESS;

struct FileTable {
  std::mutex mutex;
  std::unordered_set<FileObject*> open;
};

// Allocated once and never deleted, so it stays usable while static objects are being destroyed.
FileTable& Table() {
  static FileTable* table = new FileTable;
  return *table;
}

// Returns false, so a caller can write "return Fail(...)".
bool Fail(std::uint32_t error) {
  lastError = error;
  return false;
}

bool Succeed() {
  lastError = ERROR_SUCCESS;
  return true;
}

// The handle when it is open in this process, else null with
// ERROR_INVALID_HANDLE.
FileObject* Live(HANDLE file) {
  FileTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  if (file == nullptr || t.open.count(file) == 0) {
    lastError = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  return file;
}

// lstat, so a dangling link counts as existing.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Folds only ASCII A to Z; other bytes compare as they are.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// The entry of folder whose name differs from name only in letter case; the
// first in byte order when there are several; empty when there is none.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  // An empty folder means the current one.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view candidate(entry->d_name);
    // Byte order makes the pick stable: of "DATA", "Data" and "data", "DATA" wins, since 'A' <
    // 'a'.
    if (SameNameIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  ::closedir(dir);
  return best;
}

// Walks the path element by element; an element that does not exist as written is replaced by an
// entry differing only in case. Once one element has no such entry, the rest is copied unchanged.
// E.g. "/srv/Dict/WORDS.dat" with entries "dict" and "words.dat" becomes "/srv/dict/words.dat". A
// path that exists as given returns at once.
std::string ResolveCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string result = path.front() == '/' ? "/" : "";
  bool resolving = true;
  std::size_t pos = 0;
  while (pos < path.size()) {
    const std::size_t slash = path.find('/', pos);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    std::string element = path.substr(pos, end - pos);
    pos = end + 1;
    // Empty elements are dropped, so "a//b" becomes "a/b"; a trailing slash is kept.
    if (element.empty()) continue;
    // "." and ".." are kept as they stand.
    if (resolving && element != "." && element != ".." && !Exists(result + element)) {
      std::string found = FindIgnoringCase(result, element);
      if (found.empty()) {
        resolving = false;
      } else {
        element = found;
      }
    }
    result += element;
    if (end < path.size()) result += '/';
  }
  return result;
}

std::uint32_t OpenError(int error, const std::string& native, bool creating) {
  switch (error) {
    case ENOENT: {
      // When creating, ENOENT can only mean a missing folder on the way.
      if (creating) return ERROR_PATH_NOT_FOUND;
      const std::size_t slash = native.find_last_of('/');
      const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
      // Otherwise a missing file in an existing folder is ERROR_FILE_NOT_FOUND.
      return IsFolder(folder) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    default: return ERROR_GEN_FAILURE;
  }
}

// Two opens of one file conflict when either asks for an access the other
// does not share.
bool SharingConflicts(const FileObject& other, std::uint32_t access, std::uint32_t share) {
  if ((access & GENERIC_READ) && !(other.share & FILE_SHARE_READ)) return true;
  if ((access & GENERIC_WRITE) && !(other.share & FILE_SHARE_WRITE)) return true;
  if ((other.access & GENERIC_READ) && !(share & FILE_SHARE_READ)) return true;
  if ((other.access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE)) return true;
  return false;
}

bool Overlaps(std::uint64_t aOffset, std::uint64_t aLength, std::uint64_t bOffset, std::uint64_t bLength) {
  // Half-open ranges: (0, 10) and (10, 5) do not overlap.
  return aOffset < bOffset + bLength && bOffset < aOffset + aLength;
}

struct flock RangeLock(short type, std::uint64_t offset, std::uint64_t length) {
  struct flock fl = {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(offset);
  fl.l_len = static_cast<off_t>(length);
  // Open-file-description locks require l_pid to be 0.
  fl.l_pid = 0;
  return fl;
}

// Whether an open file description other than this handle's holds a lock
// overlapping the range.
bool OthersHoldRange(int fd, std::uint64_t offset, std::uint64_t length) {
  struct flock probe = RangeLock(F_WRLCK, offset, length);
  // A failed probe counts as held, so the caller refuses the lock.
  if (::fcntl(fd, F_OFD_GETLK, &probe) != 0) return true;
  // A probe for a write lock reports any lock held through another description; locks of this
  // handle's own description do not conflict with it.
  return probe.l_type != F_UNLCK;
}

}  // namespace

std::uint32_t GetLastError() { return lastError; }
void SetLastError(std::uint32_t error) { lastError = error; }

std::string ToNativePath(std::string_view path) {
  // A path with no backslash is returned as it is, without drive-letter removal or case matching.
  if (path.find('\\') == std::string_view::npos) return std::string(path);
  std::string native(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  if (native.size() >= 2 && native[1] == ':' &&
      ((native[0] >= 'A' && native[0] <= 'Z') || (native[0] >= 'a' && native[0] <= 'z'))) {
    // "C:\Data\x.dat" becomes "/Data/x.dat" here; "C:x" becomes "x".
    native.erase(0, 2);
  }
  return ResolveCase(native);
}

std::string ToWindowsPath(std::string_view path) {
  // No drive letter is added.
  std::string windows(path);
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

HANDLE CreateFile(std::string_view path, std::uint32_t access, std::uint32_t share, std::uint32_t creation) {
  const std::string native = ToNativePath(path);
  if (native.empty()) {
    Fail(ERROR_PATH_NOT_FOUND);
    return nullptr;
  }
  int flags = O_CLOEXEC | O_NOCTTY;
  // With neither read nor write access the file is opened read-only.
  if ((access & GENERIC_READ) && (access & GENERIC_WRITE)) {
    flags |= O_RDWR;
  } else if (access & GENERIC_WRITE) {
    flags |= O_WRONLY;
  } else {
    flags |= O_RDONLY;
  }
  // Truncation is left until after the sharing check, so an open refused for sharing leaves the
  // content as it was.
  bool truncate = false;
  switch (creation) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS:
      flags |= O_CREAT;
      truncate = true;
      break;
    // No O_CREAT: a missing file fails with ENOENT.
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
      if (!(access & GENERIC_WRITE)) {
        Fail(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      truncate = true;
      break;
    default: Fail(ERROR_INVALID_PARAMETER); return nullptr;
  }
  int fd;
  do {
    fd = ::open(native.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    Fail(OpenError(errno, native, (flags & O_CREAT) != 0));
    return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    Fail(ERROR_ACCESS_DENIED);
    return nullptr;
  }

  // The lock covers both the check and the insertion, so two racing opens cannot both pass the
  // check.
  FileTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Compared by device and inode, so two paths or a link to the same file still conflict.
  for (const FileObject* other : t.open) {
    if (other->device == st.st_dev && other->inode == st.st_ino && SharingConflicts(*other, access, share)) {
      ::close(fd);
      Fail(ERROR_SHARING_VIOLATION);
      return nullptr;
    }
  }
  if (truncate && ::ftruncate(fd, 0) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(OpenError(error, native, false));
    return nullptr;
  }
  auto* file = new FileObject;
  file->fd = fd;
  file->access = access & (GENERIC_READ | GENERIC_WRITE);
  file->share = share & (FILE_SHARE_READ | FILE_SHARE_WRITE);
  file->device = st.st_dev;
  file->inode = st.st_ino;
  t.open.insert(file);
  Succeed();
  return file;
}

bool CloseHandle(HANDLE file) {
  FileTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Erased from the set before the descriptor is closed.
  if (file == nullptr || t.open.erase(file) == 0) return Fail(ERROR_INVALID_HANDLE);
  ::close(file->fd);
  delete file;
  return Succeed();
}

// Loops until count bytes are read or the end of the file is reached; on a read error *done still
// tells how many bytes arrived.
bool ReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done != nullptr) *done = 0;
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  if (!(f->access & GENERIC_READ)) return Fail(ERROR_ACCESS_DENIED);
  std::uint32_t total = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (total < count) {
    const ssize_t n = ::read(f->fd, bytes + total, count - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done != nullptr) *done = total;
      return Fail(ERROR_READ_FAULT);
    }
    // End of file: success with fewer bytes than asked for.
    if (n == 0) break;
    total += static_cast<std::uint32_t>(n);
  }
  if (done != nullptr) *done = total;
  return Succeed();
}

bool WriteFile(HANDLE file, const void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done != nullptr) *done = 0;
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  if (!(f->access & GENERIC_WRITE)) return Fail(ERROR_ACCESS_DENIED);
  std::uint32_t total = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  // Loops over partial writes until every byte is written.
  while (total < count) {
    const ssize_t n = ::write(f->fd, bytes + total, count - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done != nullptr) *done = total;
      // ENOSPC, EDQUOT and EFBIG are reported as ERROR_DISK_FULL; other errors as
      // ERROR_WRITE_FAULT.
      return Fail(errno == ENOSPC || errno == EDQUOT || errno == EFBIG ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
    }
    total += static_cast<std::uint32_t>(n);
  }
  if (done != nullptr) *done = total;
  return Succeed();
}

bool SetFilePointerEx(HANDLE file, std::int64_t distance, std::int64_t* position, std::uint32_t origin) {
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  const int whence = origin == FILE_BEGIN     ? SEEK_SET
                     : origin == FILE_CURRENT ? SEEK_CUR
                     : origin == FILE_END     ? SEEK_END
                                              : -1;
  // Any origin other than FILE_BEGIN, FILE_CURRENT or FILE_END is refused.
  if (whence < 0) return Fail(ERROR_INVALID_PARAMETER);
  const off_t result = ::lseek(f->fd, static_cast<off_t>(distance), whence);
  // E.g. a seek before the start fails with EINVAL from lseek and is reported the same way.
  if (result < 0) return Fail(ERROR_INVALID_PARAMETER);
  if (position != nullptr) *position = result;
  return Succeed();
}

bool GetFileSizeEx(HANDLE file, std::int64_t* size) {
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  struct stat st;
  if (::fstat(f->fd, &st) != 0) return Fail(ERROR_READ_FAULT);
  if (size != nullptr) *size = st.st_size;
  return Succeed();
}

// Cuts or extends the file to the current position.
bool SetEndOfFile(HANDLE file) {
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  if (!(f->access & GENERIC_WRITE)) return Fail(ERROR_ACCESS_DENIED);
  const off_t here = ::lseek(f->fd, 0, SEEK_CUR);
  if (here < 0 || ::ftruncate(f->fd, here) != 0) {
    return Fail(errno == ENOSPC || errno == EFBIG ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
  }
  return Succeed();
}

bool LockFile(HANDLE file, std::uint64_t offset, std::uint64_t length) {
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(LLONG_MAX);
  // The range must be non-empty and end within off_t: offset LLONG_MAX - 5 with length 10 is
  // refused.
  if (length == 0 || offset > kMax || length > kMax - offset) return Fail(ERROR_INVALID_PARAMETER);
  // An overlapping range of this same handle is refused here, because locks of one description
  // would not conflict with each other.
  for (const auto& held : f->locks) {
    if (Overlaps(held.first, held.second, offset, length)) return Fail(ERROR_LOCK_VIOLATION);
  }
  // A write lock conflicts with any lock held through another description, which makes it
  // exclusive.
  if (f->access & GENERIC_WRITE) {
    struct flock fl = RangeLock(F_WRLCK, offset, length);
    if (::fcntl(f->fd, F_OFD_SETLK, &fl) != 0) return Fail(ERROR_LOCK_VIOLATION);
  } else {
    // A descriptor opened for reading cannot hold a write lock; its
    // exclusive lock is a read lock taken only when no other description
    // holds any lock on the range, checked again afterwards so that two
    // takers racing for it both give up rather than both win.
    if (OthersHoldRange(f->fd, offset, length)) return Fail(ERROR_LOCK_VIOLATION);
    struct flock fl = RangeLock(F_RDLCK, offset, length);
    if (::fcntl(f->fd, F_OFD_SETLK, &fl) != 0) return Fail(ERROR_LOCK_VIOLATION);
    if (OthersHoldRange(f->fd, offset, length)) {
      struct flock undo = RangeLock(F_UNLCK, offset, length);
      ::fcntl(f->fd, F_OFD_SETLK, &undo);
      return Fail(ERROR_LOCK_VIOLATION);
    }
  }
  // Recorded only after the lock was taken.
  f->locks.emplace_back(offset, length);
  return Succeed();
}

bool UnlockFile(HANDLE file, std::uint64_t offset, std::uint64_t length) {
  FileObject* f = Live(file);
  if (f == nullptr) return false;
  // Only a range locked exactly as given can be unlocked; part of a range gives ERROR_NOT_LOCKED.
  const auto held = std::find(f->locks.begin(), f->locks.end(), std::make_pair(offset, length));
  if (held == f->locks.end()) return Fail(ERROR_NOT_LOCKED);
  struct flock fl = RangeLock(F_UNLCK, offset, length);
  if (::fcntl(f->fd, F_OFD_SETLK, &fl) != 0) return Fail(ERROR_NOT_LOCKED);
  f->locks.erase(held);
  return Succeed();
}

namespace {
std::atomic<bool> refuseViews{false};
}  // namespace

// While set, every MapViewOfFile fails with ERROR_NOT_ENOUGH_MEMORY.
void RefuseFileViewsForTesting(bool refuse) { refuseViews = refuse; }

namespace {

// Views of the same file, unchanged, are shared, and the last few that no
// one uses any more are kept: a context that opens the dictionaries again
// (an engine opens one for every request) finds them mapped, and unmapping,
// which costs every processor of the machine a TLB flush, is rare. A file
// changed or replaced since is another file: its size, time or inode differ.
struct SharedView {
  dev_t device = 0;
  ino_t inode = 0;
  // File size and modification time, together with device and inode, tell whether the file is
  // still the one that was mapped.
  off_t fileSize = 0;
  std::int64_t modified = 0;  // nanoseconds
  // Length of the mapping, which starts at offset 0.
  std::size_t size = 0;
  void* data = nullptr;
  // Number of callers holding the view; 0 means idle and liable to be unmapped.
  int users = 0;
  // Value of the table's clock when the view last became idle.
  std::uint64_t lastUse = 0;
};

struct ViewTable {
  std::mutex mutex;
  std::vector<SharedView> views;
  // Advanced once each time a view becomes idle, which orders the idle views from oldest to
  // newest.
  std::uint64_t clock = 0;
};

constexpr std::size_t kIdleViews = 8;

ViewTable& Views() {
  static ViewTable* table = new ViewTable;
  return *table;
}

}  // namespace

// Maps the first size bytes of the file read-only, or hands out an existing view of the same
// unchanged file and length, counting one more user.
const void* MapViewOfFile(HANDLE file, std::size_t size) {
  if (refuseViews) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  FileObject* f = Live(file);
  if (f == nullptr) return nullptr;
  if (!(f->access & GENERIC_READ)) {
    Fail(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  struct stat st;
  // size must be non-zero and not larger than the file: a file of 100 bytes refuses size 200.
  if (size == 0 || ::fstat(f->fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) < size) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Seconds and nanoseconds combined into one count of nanoseconds.
  const std::int64_t modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  ViewTable& table = Views();
  std::lock_guard<std::mutex> lock(table.mutex);
  for (SharedView& v : table.views) {
    if (v.device == st.st_dev && v.inode == st.st_ino && v.fileSize == st.st_size && v.modified == modified &&
        v.size == size) {
      ++v.users;
      Succeed();
      return v.data;
    }
  }
  // MAP_SHARED and PROT_READ; under POSIX the mapping stays valid after the file's descriptor is
  // closed.
  void* view = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, f->fd, 0);
  if (view == MAP_FAILED) {
    Fail(errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // A new view starts with one user.
  table.views.push_back({st.st_dev, st.st_ino, st.st_size, modified, size, view, 1, 0});
  Succeed();
  return view;
}

// Takes the pointer and size that MapViewOfFile gave. A view whose last user leaves stays mapped
// as an idle view; only views beyond kIdleViews idle ones are unmapped.
bool UnmapViewOfFile(const void* view, std::size_t size) {
  if (view == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  ViewTable& table = Views();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto shared = std::find_if(table.views.begin(), table.views.end(),
                                   [&](const SharedView& v) { return v.data == view && v.size == size; });
  // An unknown view, or one with no users left, is refused.
  if (shared == table.views.end() || shared->users <= 0) return Fail(ERROR_INVALID_PARAMETER);
  if (--shared->users == 0) shared->lastUse = ++table.clock;
  // The views no one uses beyond the last few go, the longest unused first.
  for (;;) {
    std::size_t idle = 0;
    auto oldest = table.views.end();
    for (auto v = table.views.begin(); v != table.views.end(); ++v) {
      if (v->users != 0) continue;
      ++idle;
      if (oldest == table.views.end() || v->lastUse < oldest->lastUse) oldest = v;
    }
    // E.g. with nine idle views the oldest is unmapped, leaving eight.
    if (idle <= kIdleViews) break;
    ::munmap(oldest->data, oldest->size);
    table.views.erase(oldest);
  }
  return Succeed();
}

// --- Folders, listings and whole files ---------------------------------------

struct FindObject {
  // Snapshot of the entries found, sorted when a wildcard was used; next is the index that
  // FindNextFile returns.
  std::vector<WIN32_FIND_DATA> entries;
  std::size_t next = 0;
};

namespace {

struct FindTable {
  std::mutex mutex;
  std::unordered_set<FindObject*> open;
};

FindTable& Finds() {
  static FindTable* table = new FindTable;
  return *table;
}

// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kEpochDifference = 11644473600ull;

// Counts 100-nanosecond ticks since 1601; a time of 0 seconds since 1970 gives 11644473600 *
// 10000000 = 116444736000000000 ticks. Times before 1601 give 0.
FILETIME ToFileTime(const struct timespec& t) {
  std::uint64_t ticks = 0;
  if (t.tv_sec >= -static_cast<std::int64_t>(kEpochDifference)) {
    ticks = (static_cast<std::uint64_t>(t.tv_sec + static_cast<std::int64_t>(kEpochDifference)) * 10000000ull) +
            static_cast<std::uint64_t>(t.tv_nsec / 100);
  }
  FILETIME ft;
  ft.dwLowDateTime = static_cast<std::uint32_t>(ticks);
  ft.dwHighDateTime = static_cast<std::uint32_t>(ticks >> 32);
  return ft;
}

// The description of what a path names: the target of a link, marked as a
// link. False when nothing is there.
bool Describe(const std::string& native, WIN32_FILE_ATTRIBUTE_DATA& data) {
  struct stat link;
  if (::lstat(native.c_str(), &link) != 0) return false;
  struct stat st = link;
  const bool isLink = S_ISLNK(link.st_mode);
  if (isLink && ::stat(native.c_str(), &st) != 0) st = link;  // a dangling link describes itself
  // Anything that is not a folder is marked FILE_ATTRIBUTE_ARCHIVE.
  std::uint32_t attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (!(st.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  if (isLink) attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
  data.dwFileAttributes = attributes;
  // The status-change time stands in for the creation time.
  data.ftCreationTime = ToFileTime(st.st_ctim);
  data.ftLastAccessTime = ToFileTime(st.st_atim);
  data.ftLastWriteTime = ToFileTime(st.st_mtim);
  const std::uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
  data.nFileSizeHigh = static_cast<std::uint32_t>(size >> 32);
  data.nFileSizeLow = static_cast<std::uint32_t>(size);
  return true;
}

// Matches a name against a pattern of "*" and "?", ignoring the case of A to
// Z. The last "*" seen is the only backtracking point needed.
bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  // "*.*" matches every name, with or without a dot.
  if (pattern == "*.*") return true;
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    // Remembers the star and where the name stood, so a later mismatch can retry with the star
    // taking one more character.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // E.g. pattern "*.dat" against "a.b.dat": the first "." fails at "b", so the star takes
      // "a.b" and the match goes on from the second ".".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::uint32_t PathError(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    default: return ERROR_GEN_FAILURE;
  }
}

// ERROR_FILE_NOT_FOUND for a missing last element, ERROR_PATH_NOT_FOUND for
// a missing folder on the way.
std::uint32_t MissingError(const std::string& native) {
  const std::size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
  return IsFolder(folder) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// The table takes ownership; FindClose deletes the object.
HFIND Register(FindObject* find) {
  FindTable& t = Finds();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.open.insert(find);
  return find;
}

// Loops over partial writes; false leaves the reason in errno.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies the content of one open file into another, then the permissions and
// times; errno tells why it failed.
bool CopyContent(int from, int to, const struct stat& source) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    if (!WriteAll(to, buffer, static_cast<std::size_t>(n))) return false;
  }
  if (::fchmod(to, source.st_mode & 0777) != 0) return false;
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  return ::futimens(to, times) == 0;
}

}  // namespace

int CompareFileTime(const FILETIME& a, const FILETIME& b) {
  const std::uint64_t x = (std::uint64_t{a.dwHighDateTime} << 32) | a.dwLowDateTime;
  const std::uint64_t y = (std::uint64_t{b.dwHighDateTime} << 32) | b.dwLowDateTime;
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Without a wildcard the path itself is described as a single entry. With one, the folder is read,
// matching names are described and the entries sorted by name bytes. The first entry is returned
// at once, so FindNextFile starts at index 1.
HFIND FindFirstFile(std::string_view path, WIN32_FIND_DATA* data) {
  const std::string native = ToNativePath(path);
  const std::size_t slash = native.find_last_of('/');
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  if (name.empty()) {
    // An empty name, as in "dir/", gives ERROR_FILE_NOT_FOUND when the folder exists, else
    // ERROR_PATH_NOT_FOUND.
    Fail(native.empty() || IsFolder(folder) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto find = std::make_unique<FindObject>();
  if (!HasWildcard(name)) {
    WIN32_FIND_DATA entry;
    if (!Describe(native, entry)) {
      Fail(MissingError(native));
      return INVALID_HANDLE_VALUE;
    }
    // The name as resolved by ToNativePath, which may differ in case from the name asked for.
    entry.cFileName = name;
    find->entries.push_back(std::move(entry));
  } else {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
      Fail(errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND);
      return INVALID_HANDLE_VALUE;
    }
    while (const dirent* item = ::readdir(dir)) {
      std::string_view candidate(item->d_name);
      // "." and ".." are listed too when they match, as they do for "*".
      if (!MatchesWildcard(name, candidate)) continue;
      WIN32_FIND_DATA entry;
      // An entry removed between readdir and lstat is skipped.
      if (!Describe(folder + std::string(candidate), entry)) continue;  // gone meanwhile
      entry.cFileName = candidate;
      find->entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    if (find->entries.empty()) {
      Fail(ERROR_FILE_NOT_FOUND);
      return INVALID_HANDLE_VALUE;
    }
    std::sort(find->entries.begin(), find->entries.end(),
              [](const WIN32_FIND_DATA& a, const WIN32_FIND_DATA& b) { return a.cFileName < b.cFileName; });
  }
  if (data != nullptr) *data = find->entries.front();
  find->next = 1;
  Succeed();
  return Register(find.release());
}

bool FindNextFile(HFIND find, WIN32_FIND_DATA* data) {
  FindTable& t = Finds();
  std::lock_guard<std::mutex> lock(t.mutex);
  // The set is checked and the object read under one lock, so a concurrent FindClose cannot delete
  // it meanwhile.
  if (find == nullptr || t.open.count(find) == 0) return Fail(ERROR_INVALID_HANDLE);
  if (find->next >= find->entries.size()) return Fail(ERROR_NO_MORE_FILES);
  if (data != nullptr) *data = find->entries[find->next];
  ++find->next;
  return Succeed();
}

bool FindClose(HFIND find) {
  FindTable& t = Finds();
  std::lock_guard<std::mutex> lock(t.mutex);
  if (find == nullptr || t.open.erase(find) == 0) return Fail(ERROR_INVALID_HANDLE);
  delete find;
  return Succeed();
}

bool GetFileAttributesEx(std::string_view path, WIN32_FILE_ATTRIBUTE_DATA* data) {
  const std::string native = ToNativePath(path);
  WIN32_FILE_ATTRIBUTE_DATA found;
  if (native.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  if (!Describe(native, found)) return Fail(MissingError(native));
  if (data != nullptr) *data = found;
  return Succeed();
}

bool CreateDirectory(std::string_view path) {
  const std::string native = ToNativePath(path);
  if (native.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  if (::mkdir(native.c_str(), 0777) != 0) {
    const int error = errno;
    // ENOENT here means a missing parent folder; an existing path gives ERROR_ALREADY_EXISTS
    // through PathError.
    return Fail(error == ENOENT ? ERROR_PATH_NOT_FOUND : PathError(error));
  }
  return Succeed();
}

bool RemoveDirectory(std::string_view path) {
  const std::string native = ToNativePath(path);
  if (native.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  if (::rmdir(native.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT) return Fail(MissingError(native));
    // ENOTDIR on a path that is not a folder means the last element is a file.
    if (error == ENOTDIR && !IsFolder(native)) return Fail(ERROR_DIRECTORY);
    // EEXIST is one of the errors a non-empty folder can give.
    return Fail(error == EEXIST ? ERROR_DIR_NOT_EMPTY : PathError(error));
  }
  return Succeed();
}

bool DeleteFile(std::string_view path) {
  const std::string native = ToNativePath(path);
  if (native.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  struct stat link;
  // Folders are refused before unlink; lstat, so a link to a folder is removed as a link.
  if (::lstat(native.c_str(), &link) == 0 && S_ISDIR(link.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(native.c_str()) != 0) {
    const int error = errno;
    return Fail(error == ENOENT ? MissingError(native) : PathError(error));
  }
  return Succeed();
}

bool CopyFile(std::string_view existing, std::string_view target, bool failIfExists) {
  const std::string from = ToNativePath(existing);
  const std::string to = ToNativePath(target);
  if (from.empty() || to.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return Fail(OpenError(errno, from, false));
  struct stat source;
  if (::fstat(in, &source) != 0 || S_ISDIR(source.st_mode)) {
    ::close(in);
    return Fail(ERROR_ACCESS_DENIED);
  }
  // Without failIfExists the copy is made beside the target and renamed over
  // it once complete; with it, the target is created exclusively.
  std::string written = failIfExists ? to : to + ".copy-XXXXXX";
  // Created with mode 0600; CopyContent then sets the source's permissions.
  const int out = failIfExists ? ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600)
                               : ::mkostemp(written.data(), O_CLOEXEC);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return Fail(OpenError(error, to, true));
  }
  bool ok = CopyContent(in, out, source);
  int error = ok ? 0 : errno;
  ::close(in);
  if (::close(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // rename replaces the target in one step, so the target is never seen half copied.
  if (ok && !failIfExists && ::rename(written.c_str(), to.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(written.c_str());
    return Fail(error == ENOSPC || error == EDQUOT || error == EFBIG ? ERROR_DISK_FULL : PathError(error));
  }
  return Succeed();
}

// Accepts a relative path of at most 4096 bytes with up to maxSubFolders separators, each part 1
// to 255 bytes long. Parts may not be "." or "..", and the path may not hold control bytes, ':',
// '*' or '?'. E.g. "a/b/c" has two separators and fails when maxSubFolders is 1.
bool ValidatePathElement(std::string_view element, unsigned maxSubFolders) {
  if (element.empty() || element.size() > 4096) return false;
  unsigned separators = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= element.size(); ++i) {
    const bool end = i == element.size();
    // A separator stands in after the last byte, so the final part is checked by the same code.
    const char c = end ? '\\' : element[i];
    if (c == '\\' || c == '/') {
      const std::string_view part = element.substr(start, i - start);
      // An empty part is a leading separator (an absolute path), two in a
      // row, or a trailing one.
      if (part.empty() || part == "." || part == ".." || part.size() > 255) return false;
      if (!end && ++separators > maxSubFolders) return false;
      start = i + 1;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == ':' || c == '*' || c == '?') return false;
  }
  return true;
}

}  // namespace platform
