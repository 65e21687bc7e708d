// Files and paths.
//
// Paths inside the system are Windows-form strings ("\" between elements,
// folders ending in "\"); ToNativePath is the one place where they become
// paths of this system. Files are opened with the access, sharing and
// creation rules of the facility the core was written against, and failures
// are reported with its error numbers (ERROR_FILE_NOT_FOUND and so on), which
// GetLastError gives after every call below.
//
// Sharing is enforced among the handles of this process: one process-wide
// table knows every open file. Byte-range locks are open-file-description
// locks, so they also conflict between two handles of one process and
// between processes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Error numbers.
inline constexpr std::uint32_t ERROR_SUCCESS = 0;
inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::uint32_t ERROR_PATH_NOT_FOUND = 3;
inline constexpr std::uint32_t ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr std::uint32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr std::uint32_t ERROR_WRITE_FAULT = 29;
inline constexpr std::uint32_t ERROR_READ_FAULT = 30;
inline constexpr std::uint32_t ERROR_GEN_FAILURE = 31;
inline constexpr std::uint32_t ERROR_SHARING_VIOLATION = 32;
inline constexpr std::uint32_t ERROR_LOCK_VIOLATION = 33;
inline constexpr std::uint32_t ERROR_FILE_EXISTS = 80;
inline constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::uint32_t ERROR_DISK_FULL = 112;
inline constexpr std::uint32_t ERROR_NOT_LOCKED = 158;
inline constexpr std::uint32_t ERROR_FILENAME_EXCED_RANGE = 206;

// Access.
inline constexpr std::uint32_t GENERIC_READ = 0x80000000u;
inline constexpr std::uint32_t GENERIC_WRITE = 0x40000000u;
// Sharing: what other openers of the file may do while this handle is open.
inline constexpr std::uint32_t FILE_SHARE_NONE = 0;
inline constexpr std::uint32_t FILE_SHARE_READ = 1;
inline constexpr std::uint32_t FILE_SHARE_WRITE = 2;
// Creation.
inline constexpr std::uint32_t CREATE_NEW = 1;
inline constexpr std::uint32_t CREATE_ALWAYS = 2;
inline constexpr std::uint32_t OPEN_EXISTING = 3;
inline constexpr std::uint32_t OPEN_ALWAYS = 4;
inline constexpr std::uint32_t TRUNCATE_EXISTING = 5;
// Seek origins.
inline constexpr std::uint32_t FILE_BEGIN = 0;
inline constexpr std::uint32_t FILE_CURRENT = 1;
inline constexpr std::uint32_t FILE_END = 2;

struct FileObject;
using HANDLE = FileObject*;

// The error number of the calling thread's last call of this header.
std::uint32_t GetLastError();
void SetLastError(std::uint32_t error);

// The native form of a path. A path holding no "\" passes unchanged.
// Otherwise "\" becomes "/", a leading drive ("C:") is dropped, and every
// element that does not exist with its exact letter case but exists with
// another case is replaced by the name on disk (an exact match always wins;
// among several others the first in byte order). Elements from the first
// one that is not found on are kept as given, so a file to be created keeps
// its name. Bytes are not recoded.
std::string ToNativePath(std::string_view path);
// The Windows form of a native path: "/" becomes "\".
std::string ToWindowsPath(std::string_view path);

// Opens or creates a file. access is GENERIC_READ and/or GENERIC_WRITE,
// share the FILE_SHARE_ bits, creation one of CREATE_NEW .. TRUNCATE_EXISTING.
// Null on failure, with GetLastError: ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND
// (a folder of the path is missing), ERROR_ACCESS_DENIED (no permission, or the
// path names a folder), ERROR_SHARING_VIOLATION (an open handle of this process
// does not share what is asked, or this open would not share what that handle
// has), ERROR_FILE_EXISTS (CREATE_NEW). On success GetLastError is 0, also when
// CREATE_ALWAYS or OPEN_ALWAYS found the file.
HANDLE CreateFile(std::string_view path, std::uint32_t access, std::uint32_t share, std::uint32_t creation);
// Closes the handle and releases its byte-range locks.
bool CloseHandle(HANDLE file);
// Reads up to count bytes at the file position; *done is how many arrived
// (fewer at the end of the file, which is not an error). False with
// ERROR_ACCESS_DENIED on a handle without read access, ERROR_READ_FAULT on an
// I/O error.
bool ReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* done);
// Writes count bytes at the file position; *done is how many were written.
// False with ERROR_ACCESS_DENIED without write access, ERROR_DISK_FULL when
// the device is full, ERROR_WRITE_FAULT on another I/O error.
bool WriteFile(HANDLE file, const void* buffer, std::uint32_t count, std::uint32_t* done);
// Moves the file position; *position (when not null) receives the new one.
bool SetFilePointerEx(HANDLE file, std::int64_t distance, std::int64_t* position, std::uint32_t origin);
bool GetFileSizeEx(HANDLE file, std::int64_t* size);
// Cuts or extends the file at the file position.
bool SetEndOfFile(HANDLE file);
// Takes an exclusive lock on length bytes from offset without waiting. False
// with ERROR_LOCK_VIOLATION when another handle (of any process) holds a lock
// that overlaps, or this handle already does; ERROR_INVALID_PARAMETER for a
// length of 0.
bool LockFile(HANDLE file, std::uint64_t offset, std::uint64_t length);
// Releases a lock taken with exactly this offset and length; false with
// ERROR_NOT_LOCKED otherwise.
bool UnlockFile(HANDLE file, std::uint64_t offset, std::uint64_t length);

// A read-only view of the file's first size bytes (size > 0, at most the
// file's size), shared with the file: a page is read when it is first touched,
// so mapping costs the same whatever the size. The view outlives the handle
// and shows the file it was made of: a file replaced by renaming another over
// it leaves the view as it was. Null on failure, with ERROR_INVALID_PARAMETER
// (a size of 0 or past the file's end), ERROR_ACCESS_DENIED (no read access)
// or ERROR_NOT_ENOUGH_MEMORY.
const void* MapViewOfFile(HANDLE file, std::size_t size);
// Releases a view of that size made by MapViewOfFile.
bool UnmapViewOfFile(const void* view, std::size_t size);
// For tests: makes every MapViewOfFile fail (ERROR_NOT_ENOUGH_MEMORY), as
// when the address space runs out; false lifts it.
void RefuseFileViewsForTesting(bool refuse);

// --- Folders, listings and whole files ---------------------------------------
// The facilities that look at and change the tree of files and folders. Times
// are FILETIMEs (100-nanosecond intervals since 1601), sizes split in two
// 32-bit halves, attributes the FILE_ATTRIBUTE_ bits, as the servers expect.

inline constexpr std::uint32_t ERROR_NO_MORE_FILES = 18;
inline constexpr std::uint32_t ERROR_DIR_NOT_EMPTY = 145;
inline constexpr std::uint32_t ERROR_ALREADY_EXISTS = 183;
inline constexpr std::uint32_t ERROR_DIRECTORY = 267;

inline constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr std::uint32_t FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr std::uint32_t FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
inline constexpr std::uint32_t INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

struct FILETIME {
  std::uint32_t dwLowDateTime = 0;
  std::uint32_t dwHighDateTime = 0;
};

// -1, 0 or 1 as a is earlier than, equal to or later than b.
int CompareFileTime(const FILETIME& a, const FILETIME& b);

struct WIN32_FILE_ATTRIBUTE_DATA {
  std::uint32_t dwFileAttributes = 0;
  FILETIME ftCreationTime;  // the time of the last status change here
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  std::uint32_t nFileSizeHigh = 0;
  std::uint32_t nFileSizeLow = 0;
};

// One entry of a listing: its attributes and its name as it is on disk.
struct WIN32_FIND_DATA : WIN32_FILE_ATTRIBUTE_DATA {
  std::string cFileName;
};

struct FindObject;
using HFIND = FindObject*;

// Handles of this layer are null when they are not valid, whatever kind of
// object they stand for.
inline constexpr std::nullptr_t INVALID_HANDLE_VALUE = nullptr;

// Starts a listing of the entries that match the last element of the path,
// which may hold the wildcards "*" (any run of characters) and "?" (any one
// character); "*.*" matches every name. Names are matched without regard to
// the case of A to Z, so "*_eh.dic" finds "gen_EH.dic". Without wildcards the
// one entry of that name is found (in any letter case). "." and ".." are
// listed like other entries when the pattern matches them. A symbolic link
// is described by what it points to, with FILE_ATTRIBUTE_REPARSE_POINT added.
// Entries come sorted by name. INVALID_HANDLE_VALUE when nothing matches
// (ERROR_FILE_NOT_FOUND) or the folder does not exist (ERROR_PATH_NOT_FOUND).
HFIND FindFirstFile(std::string_view path, WIN32_FIND_DATA* data);
// The next entry; false with ERROR_NO_MORE_FILES after the last one.
bool FindNextFile(HFIND find, WIN32_FIND_DATA* data);
bool FindClose(HFIND find);

// The attributes, times and size of a file or folder.
bool GetFileAttributesEx(std::string_view path, WIN32_FILE_ATTRIBUTE_DATA* data);

// Creates one folder (its parent must exist): ERROR_ALREADY_EXISTS when the
// name is taken, ERROR_PATH_NOT_FOUND when the parent is missing.
bool CreateDirectory(std::string_view path);
// Removes an empty folder: ERROR_DIR_NOT_EMPTY, ERROR_DIRECTORY (not a folder).
bool RemoveDirectory(std::string_view path);
// Deletes a file, or a symbolic link itself; a folder gives ERROR_ACCESS_DENIED.
bool DeleteFile(std::string_view path);
// Copies a file with its permissions and its access and last-write times.
// With failIfExists an existing target gives ERROR_FILE_EXISTS; otherwise the
// copy replaces the target only once it is complete, so a failed copy leaves
// an existing target as it was.
bool CopyFile(std::string_view existing, std::string_view target, bool failIfExists);

// Whether a path element that comes from outside (an option value, a
// dictionary name, a language code) stays inside the folder it is appended
// to: not empty, no element "." or "..", not absolute, no drive or other
// colon, no wildcard, no control character, no element longer than 255
// bytes, and at most maxSubFolders separators ("\" or "/") between
// non-empty elements. Every place that builds a path from outside text
// checks it here.
bool ValidatePathElement(std::string_view element, unsigned maxSubFolders = 0);

}  // namespace platform
