// Further file and folder functions beside file_utils.h, with its conventions
// (narrow paths in the ANSI code page, in Windows form with backslashes):
// sizes, copies and tests by date, path splitting, temporary and unique
// folders, creating and deleting folder trees, special folders, starting a
// program, file-type tests by extension, a file format that spells bytes as
// decimal text, and a map that swaps characters for placeholders.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/shell.h"

namespace zr {

// --- Handles ---------------------------------------------------------------

// Closes a listing of platform::FindFirstFile when it goes out of scope.
class FindHandle {
 public:
  explicit FindHandle(platform::HFIND find) : handle(find) {}
  ~FindHandle() {
    if (handle != platform::INVALID_HANDLE_VALUE) platform::FindClose(handle);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;

  platform::HFIND handle;
};

// Whether a listed entry is a sub-folder that a walk down the tree enters:
// a folder other than "." and "..", and not a symbolic link, so that no walk
// leaves the tree it was given or runs round a loop of links.
bool IsSubFolderToEnter(const platform::WIN32_FIND_DATA& entry);

// A C-library descriptor and a stream on it, both closed when the holder
// ends (the descriptor alone when no stream could be opened on it).
class FileHandle {
 public:
  // Opens the path with the C library's open flags (O_RDONLY, O_CREAT ...;
  // a created file may be read and written by all, as the process's umask
  // allows), then a stream on it in the given mode. A failed open throws the
  // HRESULT E_FAIL as a plain integer; a failed stream leaves stream null.
  FileHandle(const std::string& path, int openFlags, const char* mode);
  ~FileHandle();
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  std::int32_t fd = -1;
  std::FILE* stream = nullptr;
};

// --- Sizes, dates and copies -------------------------------------------------

// The low 32 bits of the size of the first entry matching the path; false
// when nothing matches.
bool FileSize(std::string_view path, std::uint32_t& size);

// Copies source over target when the source exists and the target does not,
// or when the source was written later; true when it copied. A copy keeps
// the source's last-write time, so a second call copies nothing.
bool CopyIfNewer(std::string_view source, std::string_view target);
// The test of CopyIfNewer without the copy.
bool IsSourceNewer(std::string_view source, std::string_view target);
// CopyIfNewer for every file of the source folder into the target folder
// (created when a file is copied), with recursive true for every sub-folder.
void CopyNewerFiles(std::string_view source, std::string_view target, bool recursive);

// Whether the file was written later than every file below the folder; false
// when the file is missing or the folder holds no file.
bool IsFileNewer(std::string_view file, std::string_view folder);
// The latest last-write time of the files below root + "\" + relative
// (relative empty or ending in a backslash), sub-folders included; folders
// themselves do not count. Zero when there is no file.
platform::FILETIME LatestWriteTime(std::string_view root, std::string_view relative);

// --- Paths --------------------------------------------------------------------

// Splits a path into its drive ("C:"), folder (up to and including the last
// "\" or "/"), name and extension (from the last dot, with the dot). Each
// non-null part receives its text. A folder, name or extension of 256
// characters or more does not fit: every non-null part becomes empty and
// the result is false (a part is never cut).
bool SplitPath(std::string_view path, std::string* drive, std::string* folder, std::string* name,
               std::string* extension);
bool SplitPathW(std::u16string_view path, std::u16string* drive, std::u16string* folder, std::u16string* name,
                std::u16string* extension);

// The name between the last two backslashes, and its start in position;
// empty with position -1 when the path has fewer than two.
std::string LastFolderName(std::string_view path, std::int32_t& position);

// The lower-cased text after the last dot; empty when there is none.
std::string FileExtension(std::string_view path);

// The path's short form; the same path here, where every name is its own
// short form.
std::string ShortPathName(std::string_view path);

// --- Temporary and unique folders -----------------------------------------------

// The folder named by the environment variable "tmp", else "temp" (names in
// any letter case; a value of 100 characters or more counts as unset), in
// Windows form without a trailing backslash, dropped when its folders cannot
// be created. Without one: the variable "homedrive" and "\temp"; without a
// drive, ".cache\temp" in the user's home folder (created here), and the
// system's "\tmp" when that cannot be made.
std::string TempFolder();
// TempFolder, a backslash and the program's name (ModuleBaseName).
std::string AppTempFolder();

// Creates a new folder named by a pattern with one integer conversion, as
// MakeUniqueFileName fills it, after the folders of the pattern up to its
// last backslash; returns its name, or empty when a folder cannot be created
// for another reason than that the name is taken (or no free name turns up).
// One caller at a time in the process.
std::string MakeUniqueFolder(std::string_view pattern);
// A free file name "F" + number in the folder (MakeUniqueFileName).
std::string UniqueTempFileIn(std::string_view folder);

// Creates the folder and every folder above it after the first ":\" (from the
// second character when there is none). alreadyExisted tells whether the
// whole path was there before. False when a folder cannot be created.
bool CreateDirectoryPath(std::string_view path, bool& alreadyExisted);

// Deletes the folder with everything in it, ignoring failures. A symbolic
// link is removed, never followed: the link named, or a link inside the tree,
// goes, and what it points to stays. An empty path and the root are refused
// (nothing happens).
void DeleteTree(std::string_view folder);

// Appends folder + "\" + name in lower case for every file in the folder
// (with recursive true: and below it) whose name equals name, ignoring the
// case of A to Z.
void FindFilesNamed(std::string_view folder, std::string_view name, std::vector<std::string>& list, bool recursive);

// --- The program and special folders ------------------------------------------

// The running program's path. Throws SystemErrorException when it cannot be
// found or is 260 characters or longer.
std::string ModulePath();
// The program's file name without its folder and its last extension.
std::string ModuleBaseName();

// The user's application data folder; empty when there is none. This system
// has no folder for files shared by programs nor one of the operating
// system's own, so the other two are always empty.
std::string CommonFilesFolder();
std::string AppDataFolder();
std::string WindowsFolder();

// Starts a program (a path, in double quotes or not) with the arguments, in
// the program's own folder, at normal priority, with no handles of this
// process but the standard ones. The arguments are split by the rules of
// platform::CreateProcess; no shell sees them. True when it started; the
// caller waits for it with platform::WaitForProcess.
bool LaunchProgram(std::string_view programPath, std::string_view arguments,
                   platform::PROCESS_INFORMATION& information);
// Sets flag to true, then LaunchProgram.
bool LaunchProgramWithFlag(std::string_view programPath, std::string_view arguments,
                           platform::PROCESS_INFORMATION& information, bool& flag);

// --- File names and types ------------------------------------------------------

// A file name of the same length made from any text: "\", "/", ":", ".",
// "!", "*", "?" and control characters become "_", other characters below 128
// stay, and a character of 128 or above becomes a letter ("A" + code mod 26
// for an odd code, "a" + code mod 26 for an even one). In the ANSI code page.
std::string SanitizeFileName(std::u16string_view text);

bool IsLegacyDocumentExtension(std::string_view extension);  // doc, wpd, wps
bool IsModernDocumentExtension(std::string_view extension);  // docx, dotx, sxw, odt
// ".bmp", ".dcx", ".djvu" ... with their dots, built on first use.
const std::vector<std::string>& ImageExtensions();
// An extension with or without its dot, in any letter case.
bool IsImageExtension(std::string_view extension);

// --- Whole files ---------------------------------------------------------------

// Writes the text's code units as they are, two bytes each, little-endian,
// without a byte-order mark, replacing the file. Throws SystemErrorException
// "CFile::Open" when the file cannot be created, "CFile::Write" when writing
// fails.
void WriteUtf16File(std::string_view path, std::u16string_view text);

// Every byte of the file as its decimal value taken as a signed 8-bit number,
// followed by "X": the bytes 41 FF give "65X-1X". Throws as ReadUtf16File.
std::u16string ConvertBinaryFileToText(std::string_view path);
// The reverse: every run of fewer than 10 characters before an "X" is read as
// a decimal number whose low 8 bits become a byte; longer runs and text
// after the last "X" are skipped. Replaces the file; throws as
// WriteUtf16File.
void WriteBinaryTextToFile(std::string_view path, std::u16string_view text);

// --- Placeholders ----------------------------------------------------------------

// Swaps characters of a text for placeholders that do not occur in it, and
// back. The placeholders are tried in the order ^ $ # @ &, each at most once.
struct CharPlaceholderMap {
  // The placeholder recorded for the character, else the next untried one
  // that does not occur in the text (recorded for it); the character itself,
  // unrecorded, when all five have been tried.
  char16_t Placeholder(char16_t character, std::u16string_view text);
  // Every recorded placeholder in the text becomes its character again.
  void Restore(std::u16string& text) const;

  std::vector<std::pair<char16_t, char16_t>> pairs;  // (replaced, placeholder)
  std::int32_t tried = -1;                           // index of the last placeholder tried
};

}  // namespace zr
