/*
 * Implements the shell services on POSIX: environment lookup walks environ directly, the
 * application-data folder comes from XDG_DATA_HOME or HOME and is made with mkdir, and programs
 * start through posix_spawn. CreateProcess splits the command line with CommandLineToArgv,
 * resolves the program and working folder through ToNativePath, then spawns. WaitForProcess later
 * reaps the child by the process id that CreateProcess stored. Failures are reported with
 * SetLastError in Windows error numbers, and SpawnError maps the spawn's errno to them.
 */
#include "platform/shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

// The process's own environment: FindVariable reads it, and both spawn calls pass it on, so a
// child sees the same variables.
extern char** environ;

namespace platform {
namespace {

// Folds only ASCII A to Z; other bytes, including those of UTF-8 sequences, compare exactly.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// The value of the variable, exact name first, then ignoring case; null when
// there is none.
const char* FindVariable(std::string_view name) {
  // An entry's name ends at its first '=', so a name holding '=' could never match; an empty name
  // is refused here as well.
  if (name.empty() || name.find('=') != std::string_view::npos || environ == nullptr) return nullptr;
  const char* other = nullptr;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Entries without '=' are skipped; in "A=B=C" the name is A and the value is B=C.
    const char* equals = std::strchr(*entry, '=');
    if (equals == nullptr) continue;
    const std::string_view candidate(*entry, static_cast<std::size_t>(equals - *entry));
    // An exact match returns at once, even after a case-folded one: with Path and PATH both set,
    // asking for PATH gives PATH's value.
    if (candidate == name) return equals + 1;
    // Only the first case-folded match is kept, so among several the earliest in environ wins.
    if (other == nullptr && SameNameIgnoringCase(candidate, name)) other = equals + 1;
  }
  return other;
}

// stat follows symbolic links, so a link to a folder counts as a folder; any stat failure reads as
// not a folder.
bool IsFolder(const std::string& native) {
  struct stat st;
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the folder and those above it that are missing, for the user alone.
bool MakeFolders(const std::string& native) {
  if (IsFolder(native)) return true;
  // Starting at index 1 skips the root. For /a/b/c it creates /a, then /a/b, then the full path
  // last; EEXIST on a prefix is accepted, and if that prefix is a file the following mkdir fails
  // instead. Mode 0700 is further narrowed by the umask.
  for (std::size_t slash = native.find('/', 1); slash != std::string::npos; slash = native.find('/', slash + 1)) {
    const std::string prefix = native.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST can mean another creator won a race or that a file has the name; IsFolder tells the two
  // apart.
  return ::mkdir(native.c_str(), 0700) == 0 || (errno == EEXIST && IsFolder(native));
}

// Turns posix_spawn's errno-style result into the error numbers CreateProcess promises; anything
// not listed becomes ERROR_GEN_FAILURE.
std::uint32_t SpawnError(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_GEN_FAILURE;
  }
}

// Owns the spawn file actions so they are destroyed on every return path of CreateProcess; copying
// is deleted so they are never destroyed twice.
class FileActions {
 public:
  FileActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

std::uint32_t GetEnvironmentVariable(std::string_view name, char* buffer, std::uint32_t size) {
  const char* value = FindVariable(name);
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  const std::size_t length = std::strlen(value);
  SetLastError(ERROR_SUCCESS);
  // A null buffer, or size too small for value and NUL, copies nothing and returns the size
  // needed: a 5-byte value with size 5 returns 6, with size 6 copies 6 bytes and returns 5.
  // ERROR_SUCCESS is set in both cases.
  if (length >= size || buffer == nullptr) return static_cast<std::uint32_t>(length + 1);
  std::memcpy(buffer, value, length + 1);
  return static_cast<std::uint32_t>(length);
}

bool SHGetSpecialFolderPath(std::string* path, int csidl, bool create) {
  if (csidl != CSIDL_APPDATA) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  std::string native;
  const char* dataHome = FindVariable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and the HOME fallback is used instead.
  if (dataHome != nullptr && dataHome[0] == '/') {
    native = dataHome;
  } else {
    const char* home = FindVariable("HOME");
    if (home == nullptr || home[0] != '/') {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return false;
    }
    native = std::string(home) + "/.local/share";
  }
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  // Trailing slashes were stripped first, so /home/u/data/ is tested as /home/u/data while / alone
  // stays. A missing folder fails unless create is set and MakeFolders succeeds.
  if (!IsFolder(native) && !(create && MakeFolders(native))) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  // path may be null to only check or create the folder.
  if (path != nullptr) *path = ToWindowsPath(native);
  SetLastError(ERROR_SUCCESS);
  return true;
}

// Only space and tab count as blanks; the program element is taken without escapes and everything
// after it by the argument rules.
std::vector<std::string> CommandLineToArgv(std::string_view line) {
  std::vector<std::string> elements;
  std::size_t i = 0;
  const std::size_t n = line.size();
  auto isBlank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t'; };
  while (i < n && isBlank(i)) ++i;
  // An empty or all-blank line gives no elements, not an empty program.
  if (i == n) return elements;
  // The program: up to the closing quote or the first blank, no escapes.
  std::string program;
  // An unclosed quote takes the rest of the line as the program. No blank is needed after the
  // closing quote: for "a b"c d the program is a b, then c and d are arguments.
  if (line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    const std::size_t end = close == std::string_view::npos ? n : close;
    program = std::string(line.substr(i + 1, end - i - 1));
    i = close == std::string_view::npos ? n : close + 1;
  } else {
    const std::size_t start = i;
    while (i < n && !isBlank(i)) ++i;
    program = std::string(line.substr(start, i - start));
  }
  elements.push_back(std::move(program));
  for (;;) {
    while (i < n && isBlank(i)) ++i;
    if (i >= n) break;
    std::string argument;
    bool quoted = false;
    // A blank ends an argument only outside quotes; quotes toggle without ending it, so a"b c"d
    // gives ab cd.
    while (i < n && (quoted || !isBlank(i))) {
      const char c = line[i];
      // Backslashes are counted as a run. Three before a quote give one backslash and a literal
      // quote; four give two backslashes and leave the quote to toggle quoting; a run with no
      // quote after it is copied whole.
      if (c == '\\') {
        std::size_t count = 0;
        while (i + count < n && line[i + count] == '\\') ++count;
        if (i + count < n && line[i + count] == '"') {
          argument.append(count / 2, '\\');
          if (count % 2 == 1) {
            argument += '"';
            i += count + 1;
          } else {
            i += count;  // the quote groups, on the next round
          }
        } else {
          argument.append(count, '\\');
          i += count;
        }
      } else if (c == '"') {
        // Inside quotes a doubled quote gives one literal quote and quoting continues: "a""b"
        // gives a"b.
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          argument += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        argument += c;
        ++i;
      }
    }
    // Pushed even when empty, so a lone "" yields an empty argument.
    elements.push_back(std::move(argument));
  }
  return elements;
}

bool CreateProcess(std::string_view applicationName, std::string_view commandLine, bool inheritHandles,
                   std::uint32_t /*creationFlags*/, std::string_view currentDirectory, const STARTUPINFOA& /*startup*/,
                   PROCESS_INFORMATION* information) {
  // Cleared first so any failure leaves a process id of 0, which WaitForProcess rejects.
  if (information != nullptr) *information = PROCESS_INFORMATION{};
  std::vector<std::string> arguments = CommandLineToArgv(commandLine);
  // An application name overrides which program runs, but argv[0] stays the command line's own
  // first element.
  const std::string program =
      applicationName.empty() ? (arguments.empty() ? std::string() : arguments.front()) : std::string(applicationName);
  if (program.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // With only an application name, that name also becomes argv[0].
  if (arguments.empty()) arguments.push_back(program);

  std::string native = ToNativePath(program);
  // A name holding a slash is run as a path; a bare name goes to posix_spawnp, which searches
  // PATH.
  const bool named = native.find('/') != std::string::npos;
  if (named && native.front() != '/') {
    // Relative to this process's folder, not to the program's working folder.
    char* here = ::getcwd(nullptr, 0);
    // getcwd with a null buffer allocates the result, freed here; if it fails the relative path is
    // passed on unchanged.
    if (here != nullptr) {
      native = std::string(here) + "/" + native;
      std::free(here);
    }
  }
  FileActions actions;
  // Checked before spawning so a missing working folder gives ERROR_DIRECTORY rather than a spawn
  // error.
  if (!currentDirectory.empty()) {
    const std::string folder = ToNativePath(currentDirectory);
    if (!IsFolder(folder)) {
      SetLastError(ERROR_DIRECTORY);
      return false;
    }
    ::posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str());
  }
  // Closing every descriptor from 3 upward in the child leaves it only standard input, output and
  // error.
  if (!inheritHandles) ::posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // argv points into the strings of arguments, which therefore must live until the spawn call
  // returns; the null entry ends the vector.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = named ? ::posix_spawn(&pid, native.c_str(), actions.get(), nullptr, argv.data(), environ)
                          : ::posix_spawnp(&pid, native.c_str(), actions.get(), nullptr, argv.data(), environ);
  if (error != 0) {
    SetLastError(SpawnError(error));
    return false;
  }
  if (information != nullptr) {
    information->dwProcessId = static_cast<std::uint32_t>(pid);
    // There is no separate thread id, so the process id fills both fields.
    information->dwThreadId = static_cast<std::uint32_t>(pid);
  }
  SetLastError(ERROR_SUCCESS);
  return true;
}

bool WaitForProcess(const PROCESS_INFORMATION& information, std::uint32_t* exitCode) {
  if (information.dwProcessId == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  int status = 0;
  pid_t done;
  // Retried only when a signal interrupts the wait; other failures, such as a pid that is not this
  // process's child or was already reaped, give ERROR_INVALID_HANDLE.
  do {
    done = ::waitpid(static_cast<pid_t>(information.dwProcessId), &status, 0);
  } while (done < 0 && errno == EINTR);
  if (done < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // A normal exit reports its status 0 to 255; a child killed by signal 9 reports 137.
  if (exitCode != nullptr) {
    *exitCode = WIFEXITED(status) ? static_cast<std::uint32_t>(WEXITSTATUS(status))
                                  : 128u + static_cast<std::uint32_t>(WTERMSIG(status));
  }
  SetLastError(ERROR_SUCCESS);
  return true;
}

}  // namespace platform
