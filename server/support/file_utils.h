// Files and folders as the servers use them: whether a file exists, the
// program's own folder and the folder of kept bad inputs, creating folder
// trees, free file names, temporary files deleted at the end, listing a
// folder and reading a whole UTF-16 file.
//
// Paths are narrow strings in the ANSI code page, in Windows form with
// backslashes: the functions that take a path apart look for "\" only. The
// platform layer turns a path into a native one where it reaches the system,
// so "C:\x\" names the folder /x/. (A path without any backslash, a native one
// included, reaches the system unchanged.)
//
// Text that comes from outside must pass platform::ValidatePathElement
// before it becomes part of a path given here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// Whether anything matches the path. Wildcards ("*", "?") in its last element
// are honoured, so a pattern counts as existing when any entry matches it.
bool FileExists(std::string_view path);

// The folder of the running program, without a trailing backslash; computed
// once. Throws SystemErrorException when the program's path cannot be found
// or is 260 characters or longer (a folder is never made from a cut path).
std::string ModuleFolder();

// "Bad Inputs\" at the root of the program's drive: the text of ModuleFolder
// up to and including the character after its first colon ("C:\"), followed
// by "Bad Inputs\"; a folder without a drive gets it inside itself
// ("\opt\engine\Bad Inputs\"). Computed once; the folder is not created
// here.
std::string BadInputsFolder();
// That folder for a given program folder ("D:\Tools\Engine" gives
// "D:\Bad Inputs\").
std::string BadInputsFolderFor(std::string_view moduleFolder);

// The root of a path with a backslash after it: the text before the first
// backslash when that backslash is not the first character ("C:" of
// C:\a\b\), else nothing.
std::string PathRoot(std::string_view path);
// The element between the first backslash at or after position and the
// backslash after it; position moves to that second backslash. Empty (and
// position unchanged) when there is no such pair, so the text after the last
// backslash, a file name, is never an element.
std::string NextPathElement(std::string_view path, std::int32_t& position);

// Creates every folder named along the path, from its root: C:\a\b\c.txt
// creates C:\a\ and C:\a\b\; a folder path must end in a backslash to be
// created itself. The walk stops at the first empty element (two
// backslashes in a row), so a path that starts with two backslashes creates
// nothing. A folder that exists already is no failure. False at the first
// folder that cannot be created; never throws.
bool MakeFolderTree(std::string_view path);

// A name that no existing file has, made from a pattern with one integer
// conversion ("%d", with flags, width and precision as printf takes them)
// filled with a random number from 0 to 2147483647. "%%" gives "%"; any other
// "%" and any further conversion are kept as written, so text in the pattern
// can never act as a format. Creates the folder of the pattern (up to its
// last backslash) first. The name is free when tested only: create the file
// exclusively. Empty when the name would be 1000 characters or longer, or
// when no free name turns up (a pattern without a conversion gives its one
// name or nothing). One caller at a time in the process gets a name.
std::string MakeUniqueFileName(std::string_view pattern);

// Fills the first integer conversion of a name pattern with the value, by the
// rules of MakeUniqueFileName. False when the pattern has no such conversion
// (name is then the pattern with "%%" made "%"), or when the name would be
// 1000 characters or longer (name is then empty).
bool FormatNamePattern(std::string_view pattern, std::int32_t value, std::string& name);
// A random number from 0 to 2147483647 from the system's random source, so
// that free names cannot be guessed beforehand.
std::int32_t UniqueNameNumber();

// Registers a path to delete when the process ends; a path already
// registered (exactly equal) is registered once.
void RegisterTempFile(const std::string& path);
// Deletes every registered path in the order of registration, ignoring
// failures, and empties the list. Runs when the process exits.
void DeleteTempFiles();

// A temporary file that is deleted when its holder ends.
class TempFile {
 public:
  TempFile() = default;
  // When Open succeeded: deletes the file at path. The stream is the owner's
  // to close (std::fclose) before the holder ends; it is not closed here.
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Remembers the path and opens a stream on it in the given C-library mode
  // ("w", "wb", "a+" ...). A writing or appending mode creates a new file
  // exclusively, readable and writable by the user alone, and fails when
  // anything (a file, a link) is already at the path, so the holder never
  // deletes a file it did not create. A reading mode opens an existing file
  // but not through a symbolic link. True when a stream was opened; false
  // also when this holder already has one.
  bool Open(const std::string& path, const char* mode);

  std::FILE* stream = nullptr;
  std::string path;
};

// Appends the entries of the folder that match the pattern and are not
// folders: bare names, or with recursive true full paths (folder + "\" +
// name) of this folder and of every sub-folder below it, each folder's files
// before those of its sub-folders. Sub-folders that are symbolic links are
// not entered. A missing folder adds nothing.
void ListFiles(std::string_view folder, std::string_view pattern, std::vector<std::string>& list, bool recursive);

// The whole file as UTF-16 little-endian text: a leading byte-order mark
// FF FE is skipped and the text ends at the first NUL character. Throws
// SystemErrorException "CFile::Open" with the system's error number when the
// file cannot be opened, and "CFile::Read" when reading fails or the file
// is too large to hold in memory.
std::u16string ReadUtf16File(std::string_view path);

// Just past the first character of the text that is in the set; null when
// there is none (or either is null).
const char* FindOneOf(const char* text, const char* set);
const char16_t* FindOneOf(const char16_t* text, const char16_t* set);

}  // namespace zr
