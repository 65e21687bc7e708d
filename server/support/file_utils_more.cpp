/*
 * Helpers for the servers' files, folders and child programs, built on the platform layer's
 * Windows-style calls: write-time checks and copies of newer files, path splitting, temporary and
 * unique folders, tree deletion, program launch, file-type tests and whole-file reads and writes.
 * Every recursive folder walk decides whether to descend through IsSubFolderToEnter, so a folder
 * that is a link is never entered. Whole-file reads and writes go through ReadWholeFile and
 * WriteWholeFile, which raise SystemErrorException with "CFile::" call names. MakeUniqueFolder
 * takes one process-wide lock and follows the name-pattern rules of FormatNamePattern.
 */
#include "server/support/file_utils_more.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/code_pages.h"
#include "platform/com.h"
#include "platform/module_path.h"
#include "server/support/exceptions.h"
#include "server/support/file_utils.h"
#include "server/support/text_conversion.h"

namespace zr {
namespace {

// The program's path as its path buffer held it, with its NUL.
constexpr std::size_t kModulePathCapacity = 260;
// Environment values read into a buffer of this size, NUL included.
constexpr std::uint32_t kVariableCapacity = 100;
// Parts of a split path, NUL included.
constexpr std::size_t kDriveCapacity = 3;
// Each part, without its NUL, must stay under this; a longer part empties every output of
// SplitPathParts.
constexpr std::size_t kPartCapacity = 256;
// Random folder names tried before giving up.
constexpr int kFolderAttempts = 1000;

// Allocated once and never freed, so the lock still exists while statics are destroyed at exit.
std::mutex& UniqueFolderLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}

// Closes a non-null handle when it goes out of scope; a failed CreateFile yields null here, so
// nothing is closed.
struct OpenFile {
  explicit OpenFile(platform::HANDLE file) : handle(file) {}
  ~OpenFile() {
    if (handle != nullptr) platform::CloseHandle(handle);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  platform::HANDLE handle;
};

// An empty folder gives "\"; a folder already ending in a backslash is kept as it is.
std::string WithBackslash(std::string_view folder) {
  std::string result(folder);
  if (result.empty() || result.back() != '\\') result += '\\';
  return result;
}

bool IsZero(const platform::FILETIME& time) { return time.dwLowDateTime == 0 && time.dwHighDateTime == 0; }

// The whole file's bytes, with the failures of ReadUtf16File.
std::string ReadWholeFile(std::string_view path) {
  // Other readers may share the file, but writers may not.
  OpenFile file(platform::CreateFile(path, platform::GENERIC_READ, platform::FILE_SHARE_READ, platform::OPEN_EXISTING));
  if (file.handle == nullptr) throw SystemErrorException("CFile::Open", platform::GetLastError());
  std::int64_t size = 0;
  if (!platform::GetFileSizeEx(file.handle, &size)) throw SystemErrorException("CFile::Read", platform::GetLastError());
  // A file larger than INT32_MAX bytes is reported as lack of memory rather than read.
  if (size < 0 || size > std::int64_t{INT32_MAX}) {
    throw SystemErrorException("CFile::Read", platform::ERROR_NOT_ENOUGH_MEMORY);
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::uint32_t done = 0;
  if (!platform::ReadFile(file.handle, bytes.data(), static_cast<std::uint32_t>(size), &done)) {
    throw SystemErrorException("CFile::Read", platform::GetLastError());
  }
  // Only the bytes that ReadFile reports are kept.
  bytes.resize(done);
  return bytes;
}

// Replaces the file with the bytes; the failures of WriteUtf16File.
void WriteWholeFile(std::string_view path, const std::string& bytes) {
  // CREATE_ALWAYS replaces any existing content, and no other handle may share the file while it
  // is written.
  OpenFile file(
      platform::CreateFile(path, platform::GENERIC_WRITE, platform::FILE_SHARE_NONE, platform::CREATE_ALWAYS));
  if (file.handle == nullptr) throw SystemErrorException("CFile::Open", platform::GetLastError());
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Writes in pieces of at most 1 << 30 bytes (1073741824), so that each count fits the 32-bit
    // argument.
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - at, 1u << 30);
    std::uint32_t done = 0;
    if (!platform::WriteFile(file.handle, bytes.data() + at, static_cast<std::uint32_t>(chunk), &done)) {
      throw SystemErrorException("CFile::Write", platform::GetLastError());
    }
    at += done;
  }
}

// The split of a path by the rules of SplitPath, for narrow and wide text.
template <typename Char>
bool SplitPathParts(std::basic_string_view<Char> path, std::basic_string<Char>* drive, std::basic_string<Char>* folder,
                    std::basic_string<Char>* name, std::basic_string<Char>* extension) {
  using View = std::basic_string_view<Char>;
  View rest = path;
  View drivePart;
  // A drive is the first two characters when the second is a colon: "C:\a\b.txt" gives drive "C:",
  // folder "\a\", name "b" and extension ".txt".
  if (rest.size() >= 2 && rest[1] == Char(':')) {
    drivePart = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  std::size_t folderEnd = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // Both slash kinds end the folder part, and the folder part keeps its last separator.
    if (rest[i] == Char('\\') || rest[i] == Char('/')) folderEnd = i + 1;
  }
  const View folderPart = rest.substr(0, folderEnd);
  const View file = rest.substr(folderEnd);
  // Only the last dot splits the name: "x.tar.gz" gives name "x.tar" and extension ".gz", and
  // ".profile" gives an empty name.
  const std::size_t dot = file.rfind(Char('.'));
  const View namePart = dot == View::npos ? file : file.substr(0, dot);
  const View extensionPart = dot == View::npos ? View() : file.substr(dot);
  // When any part is too long, every requested output is set empty and the result is false, so a
  // caller never sees a partial split.
  const bool fits = drivePart.size() < kDriveCapacity && folderPart.size() < kPartCapacity &&
                    namePart.size() < kPartCapacity && extensionPart.size() < kPartCapacity;
  auto give = [fits](std::basic_string<Char>* out, View part) {
    if (out != nullptr) *out = fits ? std::basic_string<Char>(part) : std::basic_string<Char>();
  };
  give(drive, drivePart);
  give(folder, folderPart);
  give(name, namePart);
  give(extension, extensionPart);
  return fits;
}

std::string SpecialFolder(int csidl) {
  std::string path;
  return platform::SHGetSpecialFolderPath(&path, csidl, true) ? path : std::string();
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  ToLower(lowered);
  return lowered;
}

// The root in any spelling: nothing, a drive alone, or the top folder.
bool IsRootOrEmpty(std::string_view folder) {
  // By the header's rule "C:\" becomes "/", which is trimmed to nothing and counts as the root.
  std::string native = platform::ToNativePath(folder);
  while (!native.empty() && (native.back() == '/' || native.back() == '\\')) native.pop_back();
  if (native.empty()) return true;
  return native.size() == 2 && native[1] == ':';
}

}  // namespace

// --- Handles ---------------------------------------------------------------------

bool IsSubFolderToEnter(const platform::WIN32_FIND_DATA& entry) {
  // Only real folders are entered: links and other reparse points are skipped, as are "." and
  // "..".
  if (!(entry.dwFileAttributes & platform::FILE_ATTRIBUTE_DIRECTORY)) return false;
  if (entry.dwFileAttributes & platform::FILE_ATTRIBUTE_REPARSE_POINT) return false;
  return entry.cFileName != "." && entry.cFileName != "..";
}

FileHandle::FileHandle(const std::string& path, int openFlags, const char* mode) {
  const std::string native = platform::ToNativePath(path);
  int opened;
  do {
    // The open is retried when a signal interrupts it; O_CLOEXEC keeps the descriptor out of child
    // processes.
    opened = ::open(native.c_str(), openFlags | O_CLOEXEC, 0666);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) throw platform::E_FAIL;
  fd = opened;
  // When fdopen fails, stream stays null while fd stays open, so the destructor closes the
  // descriptor itself.
  stream = mode == nullptr ? nullptr : ::fdopen(fd, mode);
}

FileHandle::~FileHandle() {
  if (stream != nullptr) {
    // fclose also closes the descriptor beneath the stream, so only one of the two is ever closed.
    std::fclose(stream);
  } else if (fd >= 0) {
    ::close(fd);
  }
}

// --- Sizes, dates and copies -----------------------------------------------------

bool FileSize(std::string_view path, std::uint32_t& size) {
  platform::WIN32_FIND_DATA data;
  // Reads the first match of the path, so for a pattern it reports whichever entry the search
  // returns first.
  FindHandle find(platform::FindFirstFile(path, &data));
  if (find.handle == platform::INVALID_HANDLE_VALUE) return false;
  size = data.nFileSizeLow;
  return true;
}

// False when the source is missing; true when the target is missing or the source was written
// strictly later.
bool IsSourceNewer(std::string_view source, std::string_view target) {
  platform::WIN32_FIND_DATA from;
  FindHandle sourceFind(platform::FindFirstFile(source, &from));
  if (sourceFind.handle == platform::INVALID_HANDLE_VALUE) return false;
  platform::WIN32_FIND_DATA to;
  FindHandle targetFind(platform::FindFirstFile(target, &to));
  return targetFind.handle == platform::INVALID_HANDLE_VALUE ||
         platform::CompareFileTime(from.ftLastWriteTime, to.ftLastWriteTime) > 0;
}

bool CopyIfNewer(std::string_view source, std::string_view target) {
  // Only a copy that was made counts: a failed one leaves the target older.
  return IsSourceNewer(source, target) && platform::CopyFile(source, target, false);
}

// Takes the folders with or without a trailing backslash; files are matched with "*.*".
void CopyNewerFiles(std::string_view source, std::string_view target, bool recursive) {
  const std::string from = WithBackslash(source);
  const std::string to = WithBackslash(target);
  platform::WIN32_FIND_DATA data;
  FindHandle find(platform::FindFirstFile(from + "*.*", &data));
  if (find.handle == platform::INVALID_HANDLE_VALUE) return;
  do {
    if (data.dwFileAttributes & platform::FILE_ATTRIBUTE_DIRECTORY) {
      if (recursive && IsSubFolderToEnter(data)) CopyNewerFiles(from + data.cFileName, to + data.cFileName, true);
    } else {
      // The target path ends in a backslash, so the folder itself is created, and only once it
      // holds a file to copy.
      MakeFolderTree(to);
      CopyIfNewer(from + data.cFileName, to + data.cFileName);
    }
  } while (platform::FindNextFile(find.handle, &data));
}

// relative is empty or ends in a backslash, because the entries are listed under root + "\" +
// relative + "*". Only files count; a folder's own time does not, so the result is the latest
// write among the files of the tree.
platform::FILETIME LatestWriteTime(std::string_view root, std::string_view relative) {
  platform::FILETIME latest;
  const std::string base = std::string(root) + "\\" + std::string(relative);
  platform::WIN32_FIND_DATA data;
  FindHandle find(platform::FindFirstFile(base + "*", &data));
  if (find.handle == platform::INVALID_HANDLE_VALUE) return latest;
  do {
    platform::FILETIME time;
    if (data.dwFileAttributes & platform::FILE_ATTRIBUTE_DIRECTORY) {
      if (!IsSubFolderToEnter(data)) continue;
      time = LatestWriteTime(root, std::string(relative) + data.cFileName + "\\");
    } else {
      time = data.ftLastWriteTime;
    }
    if (platform::CompareFileTime(time, latest) > 0) latest = time;
  } while (platform::FindNextFile(find.handle, &data));
  return latest;
}

// False when the file's attributes cannot be read or when no file time turns up under the folder.
bool IsFileNewer(std::string_view file, std::string_view folder) {
  platform::WIN32_FILE_ATTRIBUTE_DATA data;
  if (!platform::GetFileAttributesEx(file, &data)) return false;
  const platform::FILETIME latest = LatestWriteTime(folder, "");
  return !IsZero(latest) && platform::CompareFileTime(data.ftLastWriteTime, latest) > 0;
}

// --- Paths -------------------------------------------------------------------------

bool SplitPath(std::string_view path, std::string* drive, std::string* folder, std::string* name,
               std::string* extension) {
  return SplitPathParts<char>(path, drive, folder, name, extension);
}

bool SplitPathW(std::u16string_view path, std::u16string* drive, std::u16string* folder, std::u16string* name,
                std::u16string* extension) {
  return SplitPathParts<char16_t>(path, drive, folder, name, extension);
}

// "C:\a\b\c.txt" gives "b" with position 5, and "C:\a\b\" also gives "b"; with no earlier
// backslash, position is -1 and the result is empty.
std::string LastFolderName(std::string_view path, std::int32_t& position) {
  const std::size_t last = path.rfind('\\');
  if (last == std::string_view::npos || last == 0) {
    position = -1;
    return {};
  }
  const std::size_t before = path.rfind('\\', last - 1);
  if (before == std::string_view::npos) {
    position = -1;
    return {};
  }
  position = static_cast<std::int32_t>(before + 1);
  return std::string(path.substr(before + 1, last - before - 1));
}

// The text after the last dot, lowered and without the dot: "x.TXT" gives "txt".
std::string FileExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  return Lowered(path.substr(dot + 1));
}

std::string ShortPathName(std::string_view path) { return std::string(path); }

// --- Temporary and unique folders -------------------------------------------------

std::string TempFolder() {
  char buffer[kVariableCapacity];
  std::string folder;
  // tmp is tried before temp; a value of 100 characters or more does not fit the buffer and is
  // passed over.
  for (const char* name : {"tmp", "temp"}) {
    const std::uint32_t length = platform::GetEnvironmentVariable(name, buffer, kVariableCapacity);
    if (length > 0 && length < kVariableCapacity) {
      folder = platform::ToWindowsPath(std::string_view(buffer, length));
      break;
    }
  }
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  // A folder whose tree cannot be made is dropped in favour of the fallbacks below.
  if (!folder.empty() && !MakeFolderTree(folder)) folder.clear();
  if (folder.empty()) {
    const std::uint32_t length = platform::GetEnvironmentVariable("homedrive", buffer, kVariableCapacity);
    if (length > 0 && length < kVariableCapacity) {
      folder = std::string(buffer, length) + "\\temp";
    } else {
      // A system without drives: the user's own cache folder, never a folder
      // at the root of the file system that the user may not write to.
      const char* home = std::getenv("HOME");
      // Only an absolute HOME is used; otherwise, or when its cache tree cannot be made, the
      // result is "\tmp".
      if (home != nullptr && home[0] == '/') {
        folder = platform::ToWindowsPath(home) + "\\.cache\\temp";
        if (!MakeFolderTree(folder + "\\")) folder.clear();
      }
      if (folder.empty()) folder = "\\tmp";
    }
  }
  return folder;
}

// The folder is not created here.
std::string AppTempFolder() { return TempFolder() + "\\" + ModuleBaseName(); }

std::string MakeUniqueFolder(std::string_view pattern) {
  std::lock_guard<std::mutex> lock(UniqueFolderLock());
  const std::size_t slash = pattern.rfind('\\');
  if (slash != std::string_view::npos) MakeFolderTree(pattern.substr(0, slash + 1));
  std::string name;
  // INT32_MAX is the widest number UniqueNameNumber gives, so this probe tells whether the pattern
  // has a conversion and whether any filled name stays short enough.
  const bool numbered = FormatNamePattern(pattern, INT32_MAX, name);
  // A name that is too long comes back empty, so nothing is tried.
  if (!numbered && name.empty()) return {};
  // A pattern without a conversion is tried once, by its name with "%%" turned into "%".
  for (int attempt = 0; attempt < (numbered ? kFolderAttempts : 1); ++attempt) {
    if (numbered) FormatNamePattern(pattern, UniqueNameNumber(), name);
    if (platform::CreateDirectory(name)) return name;
    // Only a name that already exists leads to another random number; any other failure ends the
    // search.
    if (platform::GetLastError() != platform::ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

// Names such as folder\F12345; the file itself is not created.
std::string UniqueTempFileIn(std::string_view folder) { return MakeUniqueFileName(std::string(folder) + "\\F%d"); }

bool CreateDirectoryPath(std::string_view path, bool& alreadyExisted) {
  alreadyExisted = false;
  // A trailing backslash names the same folder as the path without it; it
  // must not make the folder just created count as already there.
  std::string whole(path);
  while (whole.size() > 1 && whole.back() == '\\') whole.pop_back();
  const std::size_t rootEnd = whole.find(":\\");
  // Creation starts after "X:\"; without a drive it starts at index 1, so a leading backslash is
  // not taken as an empty element.
  std::size_t from = rootEnd == std::string::npos ? 1 : rootEnd + 2;
  auto make = [](const std::string& folder, bool& existed) {
    const std::string native = platform::ToNativePath(folder);
    if (::mkdir(native.c_str(), 0777) == 0) return true;
    existed = errno == EEXIST;
    return existed;
  };
  bool existed = false;
  // "C:\a\b\" becomes "C:\a\b", makes "C:\a" here and then "C:\a\b" below; an intermediate folder
  // that already exists counts as made.
  for (std::size_t slash = whole.find('\\', from); slash != std::string::npos; slash = whole.find('\\', slash + 1)) {
    if (!make(whole.substr(0, slash), existed)) return false;
  }
  // Only the last folder decides alreadyExisted.
  existed = false;
  if (!make(whole, existed)) return false;
  alreadyExisted = existed;
  return true;
}

void DeleteTree(std::string_view folder) {
  // The root or an empty path is never deleted.
  if (IsRootOrEmpty(folder)) return;
  platform::WIN32_FILE_ATTRIBUTE_DATA self;
  if (platform::GetFileAttributesEx(folder, &self) &&
      (self.dwFileAttributes & platform::FILE_ATTRIBUTE_REPARSE_POINT)) {
    // A link is removed itself; its target is never entered.
    platform::DeleteFile(folder);
    return;
  }
  const std::string base = std::string(folder) + "\\";
  std::vector<std::string> files;
  {
    platform::WIN32_FIND_DATA data;
    FindHandle find(platform::FindFirstFile(base + "*.*", &data));
    if (find.handle != platform::INVALID_HANDLE_VALUE) {
      do {
        if (IsSubFolderToEnter(data)) {
          // Subfolders are deleted during the listing; links to folders fail IsSubFolderToEnter
          // and fall into the file list below.
          DeleteTree(base + data.cFileName);
        } else if (data.cFileName != "." && data.cFileName != "..") {
          files.push_back(base + data.cFileName);
        }
      } while (platform::FindNextFile(find.handle, &data));
    }
  }
  // Files are deleted only once this folder's search handle has closed at the end of the block,
  // and failures are ignored.
  for (const std::string& file : files) platform::DeleteFile(file);
  platform::RemoveDirectory(folder);
}

// The match is on the whole name, ignoring case, and the path added ends in the lowered wanted
// name, not in the entry's own spelling.
void FindFilesNamed(std::string_view folder, std::string_view name, std::vector<std::string>& list, bool recursive) {
  const std::string wanted = Lowered(name);
  const std::string base = WithBackslash(folder);
  platform::WIN32_FIND_DATA data;
  FindHandle find(platform::FindFirstFile(base + "*", &data));
  if (find.handle == platform::INVALID_HANDLE_VALUE) return;
  do {
    if (data.dwFileAttributes & platform::FILE_ATTRIBUTE_DIRECTORY) {
      if (recursive && IsSubFolderToEnter(data)) FindFilesNamed(base + data.cFileName, name, list, true);
    } else if (Lowered(data.cFileName) == wanted) {
      list.push_back(base + wanted);
    }
  } while (platform::FindNextFile(find.handle, &data));
}

// --- The program and special folders --------------------------------------------

std::string ModulePath() {
  const std::string program = platform::GetModuleFileName(nullptr);
  if (program.empty()) throw SystemErrorException("GetModuleFileNameA", platform::ERROR_FILE_NOT_FOUND);
  // A path of 260 characters or more is refused rather than cut, because the buffer held 260
  // including the NUL.
  if (program.size() >= kModulePathCapacity) {
    throw SystemErrorException("GetModuleFileNameA", platform::ERROR_INSUFFICIENT_BUFFER);
  }
  return program;
}

// "C:\Tools\engine.exe" gives "engine": the text after the last backslash, up to its last dot.
std::string ModuleBaseName() {
  const std::string path = ModulePath();
  const std::size_t slash = path.rfind('\\');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string CommonFilesFolder() { return SpecialFolder(platform::CSIDL_PROGRAM_FILES_COMMON); }
std::string AppDataFolder() { return SpecialFolder(platform::CSIDL_APPDATA); }
std::string WindowsFolder() { return SpecialFolder(platform::CSIDL_WINDOWS); }

bool LaunchProgram(std::string_view programPath, std::string_view arguments,
                   platform::PROCESS_INFORMATION& information) {
  platform::STARTUPINFOA startup;
  startup.cb = 68;
  // Cleared first, so a failed launch leaves no stale handles.
  information = platform::PROCESS_INFORMATION{};
  std::string path(programPath);
  // A leading quote drops the first and last characters: "\"C:\a b\p.exe\"" becomes C:\a b\p.exe,
  // and a lone quote becomes empty.
  if (!path.empty() && path.front() == '"') path = path.size() >= 2 ? path.substr(1, path.size() - 2) : std::string();
  path = ShortPathName(path);
  // Where names have no short form the path may hold blanks, so it is quoted
  // to stay one element of the command line.
  const bool blanks = path.find_first_of(" \t") != std::string::npos;
  const std::string commandLine = (blanks ? "\"" + path + "\"" : path) + " " + std::string(arguments);
  const std::size_t slash = path.rfind('\\');
  // The child starts in the program's own folder, which keeps its trailing backslash; a bare name
  // gives no folder.
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return platform::CreateProcess({}, commandLine, false, platform::NORMAL_PRIORITY_CLASS, folder, startup,
                                 &information);
}

bool LaunchProgramWithFlag(std::string_view programPath, std::string_view arguments,
                           platform::PROCESS_INFORMATION& information, bool& flag) {
  // Set before the launch, whatever its outcome.
  flag = true;
  return LaunchProgram(programPath, arguments, information);
}

// --- File names and types --------------------------------------------------------

std::string SanitizeFileName(std::u16string_view text) {
  std::u16string safe;
  safe.reserve(text.size());
  for (const char16_t c : text) {
    // Control characters, path separators, dots and wildcard characters all become underscores.
    if (c < 0x20 || c == 0x7F || c == u'\\' || c == u'/' || c == u':' || c == u'.' || c == u'!' || c == u'*' ||
        c == u'?') {
      safe += u'_';
    } else if (c < 128) {
      safe += c;
    } else {
      // Non-ASCII units become letters: 0xE9 is odd and 233 % 26 is 25, giving 'Z'; 0x100 is even
      // and 256 % 26 is 22, giving 'w'.
      safe += static_cast<char16_t>(((c % 2) != 0 ? u'A' : u'a') + c % 26);
    }
  }
  return WStringToAnsi(safe);
}

// Extensions are given without a dot and compared ignoring case.
bool IsLegacyDocumentExtension(std::string_view extension) {
  const std::string e = Lowered(extension);
  return e == "doc" || e == "wpd" || e == "wps";
}

bool IsModernDocumentExtension(std::string_view extension) {
  const std::string e = Lowered(extension);
  return e == "docx" || e == "dotx" || e == "sxw" || e == "odt";
}

const std::vector<std::string>& ImageExtensions() {
  static const std::vector<std::string> extensions = {".bmp",  ".dcx", ".djvu", ".djv", ".gif", ".jb2", ".jfif", ".jpg",
                                                      ".jpeg", ".jp2", ".jpc",  ".pcx", ".png", ".tif", ".tiff"};
  return extensions;
}

bool IsImageExtension(std::string_view extension) {
  std::string e = Lowered(extension);
  // The dot is optional: "JPG" becomes ".jpg" and matches; an empty extension becomes "." and
  // never matches.
  if (e.empty() || e.front() != '.') e.insert(e.begin(), '.');
  for (const std::string& known : ImageExtensions()) {
    if (known == e) return true;
  }
  return false;
}

// --- Whole files -------------------------------------------------------------------

void WriteUtf16File(std::string_view path, std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    // Each unit is written low byte first, as UTF-16 little-endian, with no byte-order mark.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  WriteWholeFile(path, bytes);
}

std::u16string ConvertBinaryFileToText(std::string_view path) {
  const std::string bytes = ReadWholeFile(path);
  std::u16string text;
  // Each byte becomes its signed decimal value followed by 'X': bytes 0x41 and 0xFF give "65X-1X".
  text.reserve(bytes.size() * 5);
  for (const char byte : bytes) {
    const int value = static_cast<signed char>(byte);
    for (const char digit : std::to_string(value)) text += static_cast<char16_t>(digit);
    text += u'X';
  }
  return text;
}

void WriteBinaryTextToFile(std::string_view path, std::u16string_view text) {
  std::string bytes;
  std::size_t start = 0;
  for (std::size_t x = text.find(u'X'); x != std::u16string_view::npos; x = text.find(u'X', start)) {
    const std::u16string_view run = text.substr(start, x - start);
    // Text after the last 'X' and runs of 10 characters or more are dropped; each value keeps only
    // its low byte, so -1 becomes 0xFF.
    if (run.size() < 10) bytes += static_cast<char>(WStringToInt(run) & 0xFF);
    start = x + 1;
  }
  WriteWholeFile(path, bytes);
}

// --- Placeholders ----------------------------------------------------------------

namespace {
constexpr char16_t kPlaceholders[] = {u'^', u'$', u'#', u'@', u'&'};
// Equals the number of entries in kPlaceholders.
constexpr std::int32_t kPlaceholderCount = 5;
}  // namespace

// A character already mapped keeps its placeholder. Otherwise the table is walked past the last
// candidate tried, skipping any that appear in the text, so each placeholder is handed out at most
// once. Once the table is used up, the character is returned as itself, unmapped.
char16_t CharPlaceholderMap::Placeholder(char16_t character, std::u16string_view text) {
  for (const auto& pair : pairs) {
    if (pair.first == character) return pair.second;
  }
  while (tried + 1 < kPlaceholderCount) {
    ++tried;
    const char16_t candidate = kPlaceholders[tried];
    if (text.find(candidate) == std::u16string_view::npos) {
      pairs.emplace_back(character, candidate);
      return candidate;
    }
  }
  return character;
}

// Each placeholder in the text goes back to the character it stood for, pair by pair in the order
// the pairs were recorded.
void CharPlaceholderMap::Restore(std::u16string& text) const {
  for (const auto& [replaced, placeholder] : pairs) {
    for (char16_t& unit : text) {
      if (unit == placeholder) unit = replaced;
    }
  }
}

}  // namespace zr
