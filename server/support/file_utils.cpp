/*
 * Supports the servers' file work: caches the program's folder and the bad-inputs folder, builds
 * folder trees and free file names from printf-like patterns, and opens temporary files that are
 * deleted later. Shared state is kept in singletons that are never destroyed, each with its own
 * mutex: the temp-file list, the folder caches and the name seeding. A static start-up object
 * seeds the C generator and registers the temp-file deletion for exit. TempFile::Open creates
 * files exclusively and, for plain writes, wraps the descriptor in a cookie stream that writes
 * each line feed as carriage return and line feed.
 */
#include "server/support/file_utils.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <random>

#include "platform/code_pages.h"
#include "platform/files.h"
#include "platform/module_path.h"
#include "server/support/exceptions.h"
#include "server/support/file_utils_more.h"
#include "server/support/text_conversion.h"

namespace zr {
namespace {

// Longest program path the folder may come from, as the program's path
// buffer held it with its terminating NUL.
constexpr std::size_t kModulePathCapacity = 260;
// A formatted name must stay below this length.
constexpr std::size_t kNameCapacity = 1000;
// Random names tried before giving up; with two thousand million numbers a
// free one is found at once unless something else is wrong.
constexpr int kNameAttempts = 1000;

struct TempFileList {
  std::mutex mutex;
  // Paths are kept once each, in the order they were registered.
  std::vector<std::string> paths;
};

// Never destroyed, so that DeleteTempFiles works at any point of the exit.
TempFileList& TempFiles() {
  // Allocated on first use and never freed.
  static TempFileList* list = new TempFileList;
  return *list;
}

struct FolderCaches {
  std::mutex mutex;
  // An empty string means not yet computed.
  std::string moduleFolder;
  std::string badInputsFolder;
};

FolderCaches& Caches() {
  static FolderCaches* caches = new FolderCaches;
  return *caches;
}

struct UniqueNameState {
  std::mutex lock;
  // True until MakeUniqueFileName has seeded the C generator once.
  bool seedPending = true;
};

UniqueNameState& UniqueNames() {
  static UniqueNameState* state = new UniqueNameState;
  return *state;
}

// Closes a file of the platform layer on every way out.
struct OpenFile {
  explicit OpenFile(platform::HANDLE file) : handle(file) {}
  ~OpenFile() { Close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // Clearing the handle lets Close be called early and again by the destructor without closing
  // twice.
  void Close() {
    if (handle != nullptr) platform::CloseHandle(handle);
    handle = nullptr;
  }
  platform::HANDLE handle;
};

void DeleteTempFilesAtExit() { DeleteTempFiles(); }

// At start-up: an empty list, a seeded C-library generator for the code that
// draws from it, and the deletion of the temporary files at exit.
struct StartUp {
  StartUp() {
    // Creates the list before atexit is called, so the list exists whenever the exit handler runs.
    TempFiles();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    std::atexit(&DeleteTempFilesAtExit);
  }
} startUp;

// --- Name patterns ----------------------------------------------------------

bool IsIntegerConversion(char c) { return std::strchr("diuoxX", c) != nullptr && c != '\0'; }

// Reads a run of digits as a number, saturating above the name capacity.
std::size_t ReadCount(std::string_view text, std::size_t& at) {
  std::size_t value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + static_cast<std::size_t>(text[at] - '0');
    // Saturating at the capacity plus one keeps the sum from overflowing, yet still lets the
    // caller see that the limit was passed.
    if (value > kNameCapacity) value = kNameCapacity + 1;
    ++at;
  }
  return value;
}

// --- Text-mode streams ------------------------------------------------------

// A stream written in text mode stores each line feed as carriage return and
// line feed, as the files of this kind have always been written.
struct TextModeCookie {
  // The descriptor the stream writes to, owned by the stream until TextModeClose.
  int fd;
};

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    // A short write is resumed from the byte where it stopped, and an interrupted write is
    // retried.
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

ssize_t TextModeWrite(void* cookie, const char* bytes, std::size_t size) {
  const int fd = static_cast<TextModeCookie*>(cookie)->fd;
  char out[2 * 4096];
  std::size_t used = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Flushes while two bytes remain free, because one input byte can produce two output bytes.
    if (used + 2 > sizeof out) {
      if (!WriteAll(fd, out, used)) return -1;
      used = 0;
    }
    // For example, "a\nb" is written as "a\r\nb".
    if (bytes[i] == '\n') out[used++] = '\r';
    out[used++] = bytes[i];
  }
  if (used > 0 && !WriteAll(fd, out, used)) return -1;
  // Reports the input bytes consumed rather than the bytes written, as the stream expects.
  return static_cast<ssize_t>(size);
}

int TextModeClose(void* cookie) {
  auto* c = static_cast<TextModeCookie*>(cookie);
  // Closing the stream closes the descriptor and frees the cookie.
  const int result = ::close(c->fd);
  delete c;
  return result;
}

std::FILE* OpenTextModeWriter(int fd) {
  auto* cookie = new TextModeCookie{fd};
  cookie_io_functions_t functions{};
  functions.write = &TextModeWrite;
  functions.close = &TextModeClose;
  std::FILE* stream = ::fopencookie(cookie, "w", functions);
  // On failure only the cookie is freed; the descriptor is left for the caller to close.
  if (stream == nullptr) delete cookie;
  return stream;
}

}  // namespace

// --- Existence and the program's folders -------------------------------------

bool FileExists(std::string_view path) {
  // An empty path is never looked up and counts as absent.
  if (path.empty()) return false;
  FindHandle find(platform::FindFirstFile(path, nullptr));
  return find.handle != platform::INVALID_HANDLE_VALUE;
}

std::string ModuleFolder() {
  FolderCaches& caches = Caches();
  std::lock_guard<std::mutex> lock(caches.mutex);
  // An empty folder is not kept, so a program path without a backslash is asked for again on every
  // call.
  if (caches.moduleFolder.empty()) {
    const std::string program = platform::GetModuleFileName(nullptr);
    if (program.empty()) throw SystemErrorException("GetModuleFileNameA", platform::ERROR_FILE_NOT_FOUND);
    // A path that would not have fit the 260-byte buffer with its NUL is refused as an
    // insufficient-buffer error.
    if (program.size() >= kModulePathCapacity) {
      throw SystemErrorException("GetModuleFileNameA", platform::ERROR_INSUFFICIENT_BUFFER);
    }
    const std::size_t slash = program.rfind('\\');
    caches.moduleFolder = slash == std::string::npos ? std::string() : program.substr(0, slash);
  }
  return caches.moduleFolder;
}

std::string BadInputsFolder() {
  // ModuleFolder takes the same mutex, so it is called before locking; locking first would
  // deadlock on the non-recursive mutex.
  const std::string folder = ModuleFolder();
  FolderCaches& caches = Caches();
  std::lock_guard<std::mutex> lock(caches.mutex);
  if (caches.badInputsFolder.empty()) caches.badInputsFolder = BadInputsFolderFor(folder);
  return caches.badInputsFolder;
}

std::string BadInputsFolderFor(std::string_view moduleFolder) {
  const std::size_t colon = moduleFolder.find(':');
  // Without a drive the root is the file system's, where a user may not
  // write: the folder then lies in the program's own folder.
  if (colon == std::string_view::npos) return std::string(moduleFolder) + "\\Bad Inputs\\";
  // Keeps the drive and the character after the colon. For example, "C:\Prog" gives "C:\Bad
  // Inputs\".
  return std::string(moduleFolder.substr(0, colon + 2)) + "Bad Inputs\\";
}

// --- Folder trees -------------------------------------------------------------

std::string PathRoot(std::string_view path) {
  const std::size_t slash = path.find('\\');
  // A path starting with a backslash or containing none has no root, so the result is empty.
  if (slash == std::string_view::npos || slash == 0) return {};
  return std::string(path.substr(0, slash));
}

std::string NextPathElement(std::string_view path, std::int32_t& position) {
  // A negative position starts the search from the beginning.
  const std::size_t from = position < 0 ? 0 : static_cast<std::size_t>(position);
  const std::size_t start = path.find('\\', from);
  if (start == std::string_view::npos) return {};
  const std::size_t end = path.find('\\', start + 1);
  // Only an element closed by a backslash counts, so the part after the last backslash is never
  // returned.
  if (end == std::string_view::npos) return {};
  position = static_cast<std::int32_t>(end);
  // position now points at the closing backslash, which opens the next element.
  return std::string(path.substr(start + 1, end - start - 1));
}

bool MakeFolderTree(std::string_view path) {
  // For example, "C:\a\b\" starts at "C:\" and creates "C:\a\" and then "C:\a\b\"; a last part
  // without a closing backslash is not created, and an empty element ends the walk.
  std::string folder = PathRoot(path) + "\\";
  std::int32_t position = 0;
  for (;;) {
    const std::string element = NextPathElement(path, position);
    if (element.empty()) break;
    folder += element;
    folder += '\\';
    // A folder that already exists counts as made; any other failure stops the walk and returns
    // false.
    if (!platform::CreateDirectory(folder) && platform::GetLastError() != platform::ERROR_ALREADY_EXISTS) return false;
  }
  return true;
}

// --- Free names ---------------------------------------------------------------

bool FormatNamePattern(std::string_view pattern, std::int32_t value, std::string& name) {
  // Fills only the first integer conversion. For example, "log%05d.txt" with 42 gives
  // "log00042.txt", and a later conversion stays as literal text.
  name.clear();
  bool converted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%') {
      name += c;
      continue;
    }
    // "%%" becomes one percent sign, before or after the conversion.
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      name += '%';
      ++i;
      continue;
    }
    if (converted) {
      name += '%';
      continue;
    }
    // Flags, width, precision and a length modifier, then the conversion.
    std::size_t at = i + 1;
    std::string flags;
    // The extra check on '\0' is needed because strchr also matches the terminating NUL.
    while (at < pattern.size() && std::strchr("-+ 0#", pattern[at]) != nullptr && pattern[at] != '\0') {
      flags += pattern[at++];
    }
    const std::size_t width = ReadCount(pattern, at);
    bool hasPrecision = false;
    std::size_t precision = 0;
    if (at < pattern.size() && pattern[at] == '.') {
      ++at;
      hasPrecision = true;
      precision = ReadCount(pattern, at);
    }
    while (at < pattern.size() && std::strchr("hljzt", pattern[at]) != nullptr && pattern[at] != '\0') ++at;
    if (at >= pattern.size() || !IsIntegerConversion(pattern[at])) {
      name += '%';  // not a conversion this function fills: plain text
      continue;
    }
    const char conversion = pattern[at];
    // Width and precision of at most 1000 keep snprintf's output well within the digits buffer, so
    // it is never cut.
    if (width > kNameCapacity || precision > kNameCapacity) {
      name.clear();
      return false;
    }
    // The format is rebuilt from the parts read, never taken from the pattern.
    std::string format = "%";
    for (const char f : flags) {
      // '#' is kept only for octal and hexadecimal conversions.
      if (f != '#' || conversion == 'o' || conversion == 'x' || conversion == 'X') format += f;
    }
    if (width > 0) format += std::to_string(width);
    if (hasPrecision) format += "." + std::to_string(precision);
    format += conversion;
    char digits[2 * kNameCapacity + 64];
    const int length = std::snprintf(digits, sizeof digits, format.c_str(), value);
    if (length < 0) {
      name.clear();
      return false;
    }
    name.append(digits, static_cast<std::size_t>(length));
    converted = true;
    i = at;
  }
  // A name of the capacity or longer is refused, even when it contains no conversion.
  if (name.size() >= kNameCapacity) {
    name.clear();
    return false;
  }
  return converted;
}

std::int32_t UniqueNameNumber() {
  std::uint32_t value = 0;
  // A short read or failure of getrandom falls back to random_device.
  if (::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
    std::random_device device;
    value = device();
  }
  // Masking the sign bit keeps every number between 0 and INT32_MAX.
  return static_cast<std::int32_t>(value & 0x7FFFFFFFu);
}

std::string MakeUniqueFileName(std::string_view pattern) {
  UniqueNameState& state = UniqueNames();
  std::lock_guard<std::mutex> lock(state.lock);
  if (state.seedPending) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    state.seedPending = false;
  }
  const std::size_t slash = pattern.rfind('\\');
  // Folders are created up to the last backslash, so the file can be created at the name returned.
  if (slash != std::string_view::npos) MakeFolderTree(pattern.substr(0, slash + 1));

  std::string name;
  // A trial with INT32_MAX checks the longest name first: no drawn number is larger, so no later
  // name can be longer.
  if (!FormatNamePattern(pattern, INT32_MAX, name)) {
    // Too long even for one number, or without a conversion: its one name.
    if (name.empty()) return {};
    return FileExists(name) ? std::string() : name;
  }
  // Stops at the first name that does not exist; after all attempts an empty string means no name
  // was found.
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    FormatNamePattern(pattern, UniqueNameNumber(), name);
    if (!FileExists(name)) return name;
  }
  return {};
}

// --- Temporary files ----------------------------------------------------------

void RegisterTempFile(const std::string& path) {
  TempFileList& list = TempFiles();
  std::lock_guard<std::mutex> lock(list.mutex);
  // A path already in the list is not added again.
  for (const std::string& registered : list.paths) {
    if (registered == path) return;
  }
  list.paths.push_back(path);
}

void DeleteTempFiles() {
  std::vector<std::string> paths;
  {
    TempFileList& list = TempFiles();
    std::lock_guard<std::mutex> lock(list.mutex);
    // Taking the list under the lock and deleting outside it keeps a second call from deleting the
    // same files twice.
    paths.swap(list.paths);
  }
  for (const std::string& path : paths) platform::DeleteFile(path);
}

TempFile::~TempFile() {
  if (stream != nullptr) {
    stream = nullptr;
    platform::DeleteFile(path);
  }
}

// Refuses a second Open while a stream is set, and any mode not starting with r, w or a.
bool TempFile::Open(const std::string& filePath, const char* mode) {
  if (stream != nullptr || mode == nullptr) return false;
  path = filePath;
  const char kind = mode[0];
  const bool update = std::strchr(mode, '+') != nullptr;
  const bool binary = std::strchr(mode, 'b') != nullptr;
  int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
  if (kind == 'r') {
    flags |= update ? O_RDWR : O_RDONLY;
  } else if (kind == 'w' || kind == 'a') {
    // O_EXCL makes writing and appending fail on an existing file instead of reusing it, and
    // O_NOFOLLOW refuses a symbolic link as the last element.
    flags |= O_CREAT | O_EXCL | (update ? O_RDWR : O_WRONLY) | (kind == 'a' ? O_APPEND : 0);
  } else {
    return false;
  }
  const std::string native = platform::ToNativePath(path);
  if (native.empty()) return false;
  int fd;
  do {
    fd = ::open(native.c_str(), flags, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;

  std::FILE* opened = nullptr;
  // Only plain writes and appends get the line-feed translation; update and binary modes get an
  // ordinary stream.
  if (kind != 'r' && !update && !binary) {
    opened = OpenTextModeWriter(fd);
  } else {
    // The 'b' is dropped because it has no effect on a POSIX stream.
    const char streamMode[] = {kind, update ? '+' : '\0', '\0'};
    opened = ::fdopen(fd, streamMode);
  }
  if (opened == nullptr) {
    ::close(fd);
    // A file this call created is removed again when no stream could be made for it.
    if (kind != 'r') ::unlink(native.c_str());
    return false;
  }
  stream = opened;
  return true;
}

// --- Listing and reading --------------------------------------------------------

void ListFiles(std::string_view folder, std::string_view pattern, std::vector<std::string>& list, bool recursive) {
  // Recursive listings give full paths, and flat listings give bare file names.
  std::string base(folder);
  if (!base.empty() && base.back() != '\\') base += '\\';
  platform::WIN32_FIND_DATA data;
  {
    // The block closes this search before the folder search reuses data.
    FindHandle find(platform::FindFirstFile(base + std::string(pattern), &data));
    if (find.handle != platform::INVALID_HANDLE_VALUE) {
      do {
        if (!(data.dwFileAttributes & platform::FILE_ATTRIBUTE_DIRECTORY)) {
          list.push_back(recursive ? base + data.cFileName : data.cFileName);
        }
      } while (platform::FindNextFile(find.handle, &data));
    }
  }
  if (!recursive) return;
  // A second search with "*" finds subfolders, since the name pattern could exclude them.
  FindHandle folders(platform::FindFirstFile(base + "*", &data));
  if (folders.handle == platform::INVALID_HANDLE_VALUE) return;
  do {
    if (IsSubFolderToEnter(data)) ListFiles(base + data.cFileName, pattern, list, true);
  } while (platform::FindNextFile(folders.handle, &data));
}

std::u16string ReadUtf16File(std::string_view path) {
  OpenFile file(platform::CreateFile(path, platform::GENERIC_READ, platform::FILE_SHARE_READ, platform::OPEN_EXISTING));
  if (file.handle == nullptr) throw SystemErrorException("CFile::Open", platform::GetLastError());
  std::int64_t size = 0;
  if (!platform::GetFileSizeEx(file.handle, &size)) throw SystemErrorException("CFile::Read", platform::GetLastError());
  // The text and its two NUL bytes must fit the conversion's 32-bit count.
  if (size < 0 || size > std::int64_t{INT32_MAX} - 2) {
    throw SystemErrorException("CFile::Read", platform::ERROR_NOT_ENOUGH_MEMORY);
  }
  const auto length = static_cast<std::uint32_t>(size);
  NarrowStackBuffer buffer(length + 2);
  std::uint32_t done = 0;
  if (!platform::ReadFile(file.handle, buffer.Data(), length, &done)) {
    throw SystemErrorException("CFile::Read", platform::GetLastError());
  }
  file.Close();
  // Two NUL bytes give the text a terminating NUL unit, and the count passed includes them.
  buffer.Data()[done] = '\0';
  buffer.Data()[done + 1] = '\0';
  return MultiByteToWString(buffer.Data(), done + 2, 1200, true);
}

// --- Command-line scanning -------------------------------------------------------

const char* FindOneOf(const char* text, const char* set) {
  // Returns the pointer just past the first character of text found in set, and nullptr when a
  // pointer is null, the set is empty or no character matches.
  if (text == nullptr || set == nullptr) return nullptr;
  for (const char* p = text; *p != '\0'; ++p) {
    for (const char* s = set; *s != '\0'; ++s) {
      if (*p == *s) return p + 1;
    }
  }
  return nullptr;
}

const char16_t* FindOneOf(const char16_t* text, const char16_t* set) {
  if (text == nullptr || set == nullptr) return nullptr;
  for (const char16_t* p = text; *p != u'\0'; ++p) {
    for (const char16_t* s = set; *s != u'\0'; ++s) {
      if (*p == *s) return p + 1;
    }
  }
  return nullptr;
}

}  // namespace zr
