// The platform's folder, listing, environment and process facilities that
// the file utilities stand on.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace platform {
namespace {

using zr_test::Contents;
using zr_test::ScratchFolder;
using zr_test::SetWriteTime;
using zr_test::WindowsForm;
using zr_test::WriteTime;

// Lists a pattern with FindFirstFile, then FindNextFile until it fails, and stores the error of
// the first call in *error when asked. An invalid handle gives an empty list; otherwise the loop
// must end with ERROR_NO_MORE_FILES and the handle must close.
std::vector<std::string> Listing(const std::string& pattern, std::uint32_t* error = nullptr) {
  std::vector<std::string> names;
  WIN32_FIND_DATA data;
  HFIND find = FindFirstFile(pattern, &data);
  // The error is read straight after FindFirstFile, before a later call can replace it.
  if (error != nullptr) *error = GetLastError();
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(data.cFileName);
  } while (FindNextFile(find, &data));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(find));
  return names;
}

using Names = std::vector<std::string>;

TEST(FindFiles, WildcardsMatchWithoutLetterCaseInNameOrder) {
  ScratchFolder dir("find-wildcards");
  for (const char* name : {"gen_EH.dic", "gen_EH.NDI", "mil_eh.dic", "x_he.dic", "README", "a.b.c"}) {
    dir.Write(name, "x");
  }
  std::filesystem::create_directory(dir.path() / "sub_eh.dic");
  const std::string base = WindowsForm(dir) + "\\";
  struct Case {
    std::string pattern;
    Names names;
  };
  const Case cases[] = {
      {"*_eh.dic", {"gen_EH.dic", "mil_eh.dic", "sub_eh.dic"}},  // folders are entries too
      {"*_EH.DIC", {"gen_EH.dic", "mil_eh.dic", "sub_eh.dic"}},
      {"???_eh.dic", {"gen_EH.dic", "mil_eh.dic", "sub_eh.dic"}},
      {"?_*", {"x_he.dic"}},
      {"*.c", {"a.b.c"}},
      {"readme", {"README"}},  // no wildcard: the one entry, by its name on disk
      {"*.*", {".", "..", "README", "a.b.c", "gen_EH.NDI", "gen_EH.dic", "mil_eh.dic", "sub_eh.dic", "x_he.dic"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Listing(base + c.pattern), c.names) << c.pattern;
}

TEST(FindFiles, DescribesEntries) {
  ScratchFolder dir("find-describe");
  // 70000 fits in the low 32 bits, so the high size word must be zero.
  const std::string file = dir.Write("data.bin", std::string(70000, 'x'));
  SetWriteTime(file, 86400);
  std::filesystem::create_directory(dir.path() / "folder");
  std::filesystem::create_directory_symlink(dir.path() / "folder", dir.path() / "link");
  const std::string base = WindowsForm(dir) + "\\";

  WIN32_FIND_DATA data;
  HFIND find = FindFirstFile(base + "data.bin", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  FindClose(find);
  EXPECT_EQ(data.nFileSizeLow, 70000u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_FALSE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  // One day after 1970-01-01, in 100-nanosecond steps since 1601.
  const FILETIME& written = data.ftLastWriteTime;
  // The two 32-bit halves join into one 64-bit tick count, high word on top.
  const std::uint64_t ticks = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
  EXPECT_EQ(ticks, (11644473600ull + 86400ull) * 10000000ull);

  // A directory symlink is reported as both a directory and a reparse point.
  find = FindFirstFile(base + "link", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  FindClose(find);
  EXPECT_EQ(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT),
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);

  WIN32_FILE_ATTRIBUTE_DATA attributes;
  // The real folder shows the directory flag without the reparse flag; a missing name fails with
  // ERROR_FILE_NOT_FOUND.
  ASSERT_TRUE(GetFileAttributesEx(base + "folder", &attributes));
  EXPECT_EQ(attributes.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  EXPECT_TRUE(attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(GetFileAttributesEx(base + "none", &attributes));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(FindFiles, FailuresTellWhatIsMissing) {
  ScratchFolder dir("find-failures");
  dir.Write("a.txt", "x");
  const std::string base = WindowsForm(dir) + "\\";
  std::uint32_t error = 0;
  // A pattern with no match and an absent plain name both give ERROR_FILE_NOT_FOUND; a missing
  // folder in the path gives ERROR_PATH_NOT_FOUND instead, for a wildcard or a name alike.
  EXPECT_TRUE(Listing(base + "*.dic", &error).empty());
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(Listing(base + "b.txt", &error).empty());
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(Listing(base + "none\\*", &error).empty());
  EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
  EXPECT_TRUE(Listing(base + "none\\a.txt", &error).empty());
  EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
  EXPECT_TRUE(Listing(base, &error).empty());  // a folder path ending in "\" names no entry
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);

  // A null handle is refused by FindNextFile, which sets ERROR_INVALID_HANDLE, and by FindClose.
  EXPECT_FALSE(FindNextFile(nullptr, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(nullptr));
}

TEST(FileTimes, CompareByValue) {
  // FILETIME holds its low word first: early is 1·2^32 + 5 and late is 2·2^32, so the high words
  // decide even though early's low word is larger.
  const FILETIME early{5, 1};
  const FILETIME late{0, 2};
  EXPECT_EQ(CompareFileTime(early, late), -1);
  EXPECT_EQ(CompareFileTime(late, early), 1);
  EXPECT_EQ(CompareFileTime(late, late), 0);
}

TEST(Folders, CreateRemoveAndDeleteGiveTheirErrors) {
  ScratchFolder dir("folders-errors");
  const std::string base = WindowsForm(dir) + "\\";
  // A trailing backslash is accepted; the same folder without it then fails as existing.
  EXPECT_TRUE(CreateDirectory(base + "new\\"));
  EXPECT_FALSE(CreateDirectory(base + "new"));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Only one level is created, so a missing parent gives ERROR_PATH_NOT_FOUND.
  EXPECT_FALSE(CreateDirectory(base + "none\\deeper"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  dir.Write("new/file.txt", "x");
  // Each wrong use gets its own error: removing a folder that is not empty, deleting a folder as a
  // file, and removing a file as a folder.
  EXPECT_FALSE(RemoveDirectory(base + "new"));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  EXPECT_FALSE(DeleteFile(base + "new"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(RemoveDirectory(base + "new\\file.txt"));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
  EXPECT_TRUE(DeleteFile(base + "NEW\\FILE.TXT"));  // found in any letter case
  EXPECT_FALSE(DeleteFile(base + "new\\file.txt"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // Once its file is gone, the folder can be removed.
  EXPECT_TRUE(RemoveDirectory(base + "new"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "new"));
}

TEST(Folders, DeletingALinkLeavesItsTarget) {
  ScratchFolder dir("folders-link");
  dir.Write("target/keep.txt", "x");
  std::filesystem::create_directory_symlink(dir.path() / "target", dir.path() / "link");
  // DeleteFile on a directory symlink removes only the link; the target folder and its file stay.
  EXPECT_TRUE(DeleteFile(WindowsForm(dir) + "\\link"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "link"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "target" / "keep.txt"));
}

TEST(CopyFiles, KeepContentPermissionsAndTimes) {
  ScratchFolder dir("copy-keeps");
  const std::string source = dir.Write("source.txt", "content");
  ::chmod(source.c_str(), 0640);
  SetWriteTime(source, 1000000);
  const std::string base = WindowsForm(dir) + "\\";
  ASSERT_TRUE(CopyFile(base + "source.txt", base + "target.txt", true));
  const std::string target = dir.Native("target.txt");
  EXPECT_EQ(Contents(target), "content");
  EXPECT_EQ(WriteTime(target), 1000000);
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // failIfExists refuses; otherwise the target is replaced.
  dir.Write("source.txt", "changed");
  EXPECT_FALSE(CopyFile(base + "source.txt", base + "target.txt", true));
  // The refusal reports ERROR_FILE_EXISTS and the target keeps its old content.
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(Contents(target), "content");
  EXPECT_TRUE(CopyFile(base + "source.txt", base + "target.txt", false));
  EXPECT_EQ(Contents(target), "changed");
}

TEST(CopyFiles, AFailedCopyLeavesTheTargetAndNoLeftovers) {
  ScratchFolder dir("copy-fails");
  dir.Write("target.txt", "old");
  const std::string base = WindowsForm(dir) + "\\";
  // A missing source gives ERROR_FILE_NOT_FOUND, and a target in a missing folder gives
  // ERROR_PATH_NOT_FOUND.
  EXPECT_FALSE(CopyFile(base + "missing.txt", base + "target.txt", false));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CopyFile(base + "target.txt", base + "none\\copy.txt", false));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(Contents(dir.Native("target.txt")), "old");
  // Counting entries shows the failed copies left no partial or temporary file beside target.txt.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(PathElements, OnlyNamesThatStayInTheirFolderPass) {
  struct Case {
    std::string element;
    unsigned depth;
    bool valid;
  };
  // depth is how many separators the element may hold, and backslash and slash both count. Names
  // of 1 to 255 bytes pass. They fail with controls, wildcards, a drive prefix, a leading,
  // trailing or doubled separator, or . or .. as a whole element.
  const Case cases[] = {
      {"gen", 0, true},
      {"My Dictionary 2", 0, true},
      {"en", 0, true},
      {"caf\xE9", 0, true},  // any byte of the code page but controls
      {"a..b", 0, true},     // dots inside a name are no parent folder
      {"sub\\name", 1, true},
      {"sub/name", 1, true},
      {"sub\\name", 0, false},  // deeper than allowed
      {"a\\b\\c", 1, false},
      {"", 0, false},
      {".", 0, false},
      {"..", 0, false},
      {"..\\x", 1, false},
      {"x\\..", 1, false},
      {"\\x", 1, false},  // absolute
      {"/etc/passwd", 2, false},
      {"C:x", 0, false},  // drive
      {"C:\\x", 1, false},
      {"a\\\\b", 2, false},  // empty element
      {"a\\", 1, false},
      {"*", 0, false},
      {"gen?", 0, false},
      {"a\tb", 0, false},
      {std::string("a\0b", 3), 0, false},
      {"a\x7F", 0, false},
      {std::string(255, 'n'), 0, true},
      {std::string(256, 'n'), 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidatePathElement(c.element, c.depth), c.valid) << '"' << c.element << "\" depth " << c.depth;
  }
}

TEST(Environment, NamesMatchWithoutLetterCaseAndValuesMustFit) {
  ::setenv("ZR_FILES_TEST_VAR", "value", 1);
  char buffer[16];
  // Lookup ignores letter case and returns the value's length without the NUL when it fits.
  EXPECT_EQ(GetEnvironmentVariable("zr_files_test_var", buffer, sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "value");
  EXPECT_EQ(GetEnvironmentVariable("ZR_FILES_TEST_VAR", buffer, 5), 6u);  // no room for the NUL: the size needed
  ::setenv("zr_files_test_var", "exact", 1);
  // Both spellings are now set, to value and exact, and the lowercase query returns the one
  // spelled like it.
  EXPECT_EQ(GetEnvironmentVariable("zr_files_test_var", buffer, sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "exact");  // the exact name wins
  ::unsetenv("ZR_FILES_TEST_VAR");
  ::unsetenv("zr_files_test_var");
  // Once both are removed the call returns 0 and sets ERROR_ENVVAR_NOT_FOUND.
  EXPECT_EQ(GetEnvironmentVariable("ZR_FILES_TEST_VAR", buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);
}

TEST(CommandLines, SplitByTheUsualRules) {
  struct Case {
    std::string line;
    Names elements;
  };
  // Spaces and tabs split outside quotes; quotes may open and close inside a word and are dropped,
  // and two quotes inside a quoted part give one literal quote, as in say "hi".
  const Case cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  prog   a\t b  ", {"prog", "a", "b"}},
      {"\"C:\\Program Files\\x.exe\" -c", {"C:\\Program Files\\x.exe", "-c"}},
      {"p \"a b\" c", {"p", "a b", "c"}},
      {"p a\"b c\"d", {"p", "ab cd"}},
      {"p \"\"", {"p", ""}},
      {"p a\\\\b", {"p", "a\\\\b"}},         // backslashes before no quote stay
      {"p a\\\"b", {"p", "a\"b"}},           // 2n+1 before a quote: n and a quote
      {"p \"a\\\\\" b", {"p", "a\\", "b"}},  // 2n before a quote: n, and the quote groups
      {"p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},
      {"p $(rm -rf x); `y`", {"p", "$(rm", "-rf", "x);", "`y`"}},  // no shell: plain text
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLineToArgv(c.line), c.elements) << c.line;
}

TEST(Processes, StartInTheirFolderWithTheirArguments) {
  ScratchFolder dir("process-start");
  std::filesystem::create_directory(dir.path() / "work");
  PROCESS_INFORMATION info;
  // The line is split and run directly: the shell writes its working folder into out.txt and exits
  // with 7. The start folder is given with a trailing backslash.
  ASSERT_TRUE(CreateProcess({}, "/bin/sh -c \"pwd > out.txt; exit 7\"", false, NORMAL_PRIORITY_CLASS,
                            WindowsForm(dir) + "\\work\\", STARTUPINFOA{}, &info));
  EXPECT_NE(info.dwProcessId, 0u);
  std::uint32_t code = 0;
  // WaitForProcess blocks until the child ends and returns its exit code.
  ASSERT_TRUE(WaitForProcess(info, &code));
  EXPECT_EQ(code, 7u);
  // out.txt lands in work and holds that folder's native path, so the child really started there.
  EXPECT_EQ(Contents(dir.Native("work/out.txt")), dir.Native("work") + "\n");
}

TEST(Processes, FailuresAreReported) {
  ScratchFolder dir("process-fail");
  PROCESS_INFORMATION info;
  // Each failure sets its own error: a missing program, a missing start folder and an empty
  // command line.
  EXPECT_FALSE(CreateProcess({}, "/no/such/program", false, 0, {}, STARTUPINFOA{}, &info));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CreateProcess({}, "/bin/sh", false, 0, WindowsForm(dir) + "\\none", STARTUPINFOA{}, &info));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
  EXPECT_FALSE(CreateProcess({}, "", false, 0, {}, STARTUPINFOA{}, &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // A text file without execute permission cannot start; any error is accepted, but dwProcessId
  // must stay 0.
  const std::string text = dir.Write("text.sh", "not a program");
  ::chmod(text.c_str(), 0644);
  EXPECT_FALSE(CreateProcess({}, text, false, 0, {}, STARTUPINFOA{}, &info));
  EXPECT_NE(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(info.dwProcessId, 0u);
}

}  // namespace
}  // namespace platform
