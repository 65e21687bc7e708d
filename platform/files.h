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

}  // namespace platform
