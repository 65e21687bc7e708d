// The shell's services: environment variables, the special folders of a user
// and of the system, and starting another program.
//
// Paths given and returned are in Windows form like every path of the
// system (files.h turns them into native paths).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::uint32_t ERROR_BAD_EXE_FORMAT = 193;
inline constexpr std::uint32_t ERROR_ENVVAR_NOT_FOUND = 203;

// The value of an environment variable, its name compared without regard to
// the case of A to Z (a variable of exactly that name wins). When the value
// and its terminating NUL fit in size bytes they are copied and the result is
// the value's length; otherwise nothing is copied and the result is the size
// needed, NUL included. 0 with ERROR_ENVVAR_NOT_FOUND when there is no such
// variable.
std::uint32_t GetEnvironmentVariable(std::string_view name, char* buffer, std::uint32_t size);

// Special folders.
inline constexpr int CSIDL_APPDATA = 26;
inline constexpr int CSIDL_WINDOWS = 36;
inline constexpr int CSIDL_PROGRAM_FILES_COMMON = 43;

// The folder without a trailing backslash. The user's application data is
// $XDG_DATA_HOME, else $HOME/.local/share, created (for the user alone) when
// create is true and it is missing. This system has no folder of the
// operating system's own files or of files shared by programs: those two,
// and every other number, give false.
bool SHGetSpecialFolderPath(std::string* path, int csidl, bool create);

// Starting programs.
inline constexpr std::uint32_t NORMAL_PRIORITY_CLASS = 0x20;

struct STARTUPINFOA {
  std::uint32_t cb = 0;  // the size the caller's layout had; not checked
};

struct PROCESS_INFORMATION {
  std::uint32_t dwProcessId = 0;
  std::uint32_t dwThreadId = 0;
};

// The elements of a command line by the rules CreateProcess uses (below):
// the program first, then the arguments.
std::vector<std::string> CommandLineToArgv(std::string_view commandLine);

// Starts a program. Without an application name the program is the command
// line's first element (in double quotes when it holds blanks). The rest of
// the command line is split into arguments by the usual rules: blanks
// separate them; double quotes group; 2n backslashes before a quote give n
// and the quote groups, 2n+1 give n and a literal quote; "" inside quotes is
// a literal quote; other backslashes stay. No shell sees the text. A program
// named without a folder is searched along PATH. Without inheritHandles the
// program gets only the standard input, output and error of this process.
// The environment is this process's; the working folder is currentDirectory
// unless that is empty. The creation flags select nothing here (every
// program runs at normal priority). False with ERROR_FILE_NOT_FOUND,
// ERROR_ACCESS_DENIED, ERROR_BAD_EXE_FORMAT, ERROR_PATH_NOT_FOUND (a folder of
// the program is missing), ERROR_DIRECTORY (the working folder is missing) or
// ERROR_INVALID_PARAMETER (no program). The program stays a child of this
// process until WaitForProcess has seen it end.
bool CreateProcess(std::string_view applicationName, std::string_view commandLine, bool inheritHandles,
                   std::uint32_t creationFlags, std::string_view currentDirectory, const STARTUPINFOA& startup,
                   PROCESS_INFORMATION* information);

// Waits for a program started by CreateProcess to end; its exit code, or 128
// plus the signal that ended it, goes to *exitCode when that is not null.
bool WaitForProcess(const PROCESS_INFORMATION& information, std::uint32_t* exitCode);

}  // namespace platform
