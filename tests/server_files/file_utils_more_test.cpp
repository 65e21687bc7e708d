/*
 * Exercises the server's file helpers on a real scratch folder. Each test builds files through
 * ScratchFolder, passes the helpers Windows-form paths from WindowsForm, and checks the results
 * through native paths with std::filesystem, Contents and WriteTime. ScopedVariable changes an
 * environment variable for one scope, which the temp-folder and special-folder tests need.
 * Depending on the helper, a failure is checked as a return value, as the fields of a
 * SystemErrorException or as a thrown HRESULT.
 */
#include "server/support/file_utils_more.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "platform/code_pages.h"
#include "platform/com.h"
#include "platform/module_path.h"
#include "server/support/exceptions.h"
#include "server/support/file_utils.h"

namespace zr {
namespace {

using zr_test::Contents;
using zr_test::ScratchFolder;
using zr_test::SetWriteTime;
using zr_test::WindowsForm;
using zr_test::WriteTime;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  // Records the old value before changing it; a null value unsets the variable for the scope.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Restores in the destructor, so nested scopes for the same name unwind in reverse order and
  // leave the first value in place.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  // A copy would restore the variable a second time.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  // Empty when the variable was unset, so the destructor unsets it instead of setting an empty
  // value.
  std::optional<std::string> old_;
};

// --- Sizes, dates and copies ---------------------------------------------------

TEST(FileSize, IsTheSizeOfTheFirstMatch) {
  ScratchFolder dir("size");
  dir.Write("a.bin", std::string(1234, 'x'));
  const std::string base = WindowsForm(dir) + "\\";
  std::uint32_t size = 0;
  EXPECT_TRUE(FileSize(base + "a.bin", size));
  EXPECT_EQ(size, 1234u);
  // A wildcard pattern reports the size of its first match.
  EXPECT_TRUE(FileSize(base + "*.bin", size));
  EXPECT_EQ(size, 1234u);
  // On failure the output is left alone, so the 7 survives.
  size = 7;
  EXPECT_FALSE(FileSize(base + "b.bin", size));
  EXPECT_EQ(size, 7u);
}

TEST(CopyIfNewer, CopiesOnlyOverAMissingOrOlderTarget) {
  ScratchFolder dir("copy-newer");
  const std::string source = dir.Write("source.txt", "new");
  SetWriteTime(source, 2000000);
  const std::string base = WindowsForm(dir) + "\\";

  EXPECT_TRUE(IsSourceNewer(base + "source.txt", base + "target.txt"));
  EXPECT_TRUE(CopyIfNewer(base + "source.txt", base + "target.txt"));  // missing target
  EXPECT_EQ(Contents(dir.Native("target.txt")), "new");
  // The copy keeps the source's write time, which is why the next call finds equal times and
  // copies nothing.
  EXPECT_EQ(WriteTime(dir.Native("target.txt")), 2000000);
  EXPECT_FALSE(CopyIfNewer(base + "source.txt", base + "target.txt"));  // same time now

  dir.Write("target.txt", "newer");
  SetWriteTime(dir.Native("target.txt"), 3000000);
  EXPECT_FALSE(IsSourceNewer(base + "source.txt", base + "target.txt"));
  EXPECT_FALSE(CopyIfNewer(base + "source.txt", base + "target.txt"));
  EXPECT_EQ(Contents(dir.Native("target.txt")), "newer");

  SetWriteTime(dir.Native("target.txt"), 1000000);
  EXPECT_TRUE(CopyIfNewer(base + "source.txt", base + "target.txt"));  // older target
  EXPECT_EQ(Contents(dir.Native("target.txt")), "new");

  EXPECT_FALSE(CopyIfNewer(base + "missing.txt", base + "target.txt"));
  EXPECT_FALSE(CopyIfNewer(base + "source.txt", base + "none\\target.txt"));  // a failed copy is no copy
}

TEST(CopyNewerFiles, CopiesTheTreeBelowTheSource) {
  ScratchFolder dir("copy-tree");
  dir.Write("from/a.txt", "a");
  dir.Write("from/sub/b.txt", "b");
  dir.Write("to/a.txt", "newer a");
  SetWriteTime(dir.Native("from/a.txt"), 1000);
  const std::string base = WindowsForm(dir) + "\\";

  // Without the recursion flag only files directly under the source are looked at, and to\a.txt is
  // kept because it is newer than the source's time of 1000.
  CopyNewerFiles(base + "from", base + "to", false);
  EXPECT_EQ(Contents(dir.Native("to/a.txt")), "newer a");
  EXPECT_FALSE(fs::exists(dir.path() / "to" / "sub"));

  // Trailing backslashes on both folders are accepted, and the recursive pass creates to\sub for
  // b.txt.
  CopyNewerFiles(base + "from\\", base + "to\\", true);
  EXPECT_EQ(Contents(dir.Native("to/sub/b.txt")), "b");
}

TEST(WriteTimes, TheLatestFileBelowAFolderCounts) {
  ScratchFolder dir("write-times");
  dir.Write("tree/a.txt", "a");
  dir.Write("tree/sub/b.txt", "b");
  dir.Write("file.txt", "f");
  fs::create_directory(dir.path() / "empty");
  SetWriteTime(dir.Native("tree/a.txt"), 1000);
  SetWriteTime(dir.Native("tree/sub/b.txt"), 5000);
  SetWriteTime(dir.Native("tree/sub"), 9000);  // folders do not count
  const std::string base = WindowsForm(dir) + "\\";

  // The result is the FILETIME of the newest file, b.txt at second 5000, since the folder time of
  // 9000 is ignored.
  const platform::FILETIME latest = LatestWriteTime(base + "tree", "");
  const std::uint64_t ticks = (std::uint64_t{latest.dwHighDateTime} << 32) | latest.dwLowDateTime;
  // A FILETIME counts 100 ns ticks from 1601, so second 5000 after 1970 is (11644473600 + 5000) ×
  // 10^7 ticks.
  EXPECT_EQ(ticks, (11644473600ull + 5000ull) * 10000000ull);
  const platform::FILETIME none = LatestWriteTime(base + "empty", "");
  // A folder without files gives an all-zero time.
  EXPECT_EQ(none.dwLowDateTime | none.dwHighDateTime, 0u);

  SetWriteTime(dir.Native("file.txt"), 6000);
  // IsFileNewer needs a strictly later time: 6000 beats 5000, but an equal 5000 does not.
  EXPECT_TRUE(IsFileNewer(base + "file.txt", base + "tree"));
  SetWriteTime(dir.Native("file.txt"), 5000);
  EXPECT_FALSE(IsFileNewer(base + "file.txt", base + "tree"));
  // Against an empty folder the answer is false even though that folder's time is zero, and it is
  // also false for a missing file.
  EXPECT_FALSE(IsFileNewer(base + "file.txt", base + "empty"));
  EXPECT_FALSE(IsFileNewer(base + "missing.txt", base + "tree"));
}

// --- Paths --------------------------------------------------------------------------

TEST(SplitPath, GivesDriveFolderNameAndExtension) {
  struct Case {
    std::string path, drive, folder, name, extension;
  };
  // The drive is the letter and colon, and the folder keeps its separators and treats '/' like
  // '\'. The extension starts at the last dot, so a name that begins with a dot is all extension.
  const Case cases[] = {
      {"C:\\dir\\sub\\file.tar.gz", "C:", "\\dir\\sub\\", "file.tar", ".gz"},
      {"\\home\\a/b.txt", "", "\\home\\a/", "b", ".txt"},
      {"name", "", "", "name", ""},
      {"C:", "C:", "", "", ""},
      {"dir.d\\file", "", "dir.d\\", "file", ""},
      {".profile", "", "", "", ".profile"},
  };
  for (const Case& c : cases) {
    // Outputs start as "?" so the test shows every requested part is overwritten, empty ones
    // included.
    std::string drive = "?", folder = "?", name = "?", extension = "?";
    EXPECT_TRUE(SplitPath(c.path, &drive, &folder, &name, &extension)) << c.path;
    EXPECT_EQ(drive, c.drive) << c.path;
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
  }
  std::string name;
  // Null pointers skip the parts they stand for.
  EXPECT_TRUE(SplitPath("C:\\x\\y.z", nullptr, nullptr, &name, nullptr));
  EXPECT_EQ(name, "y");

  // A part that does not fit its buffer is never cut: every part is empty.
  std::string folder = "?";
  name = "?";
  // A folder of '\' plus 255 f's plus '\' is 257 characters and fails, clearing the outputs; with
  // 253 f's it is 255 characters and fits.
  EXPECT_FALSE(SplitPath("\\" + std::string(255, 'f') + "\\file.txt", nullptr, &folder, &name, nullptr));
  EXPECT_EQ(folder, "");
  EXPECT_EQ(name, "");
  EXPECT_TRUE(SplitPath("\\" + std::string(253, 'f') + "\\file.txt", nullptr, &folder, &name, nullptr));

  std::u16string wideName, wideExtension;
  EXPECT_TRUE(SplitPathW(u"C:\\d\\\u00E9t\u00E9.txt", nullptr, nullptr, &wideName, &wideExtension));
  EXPECT_EQ(wideName, u"\u00E9t\u00E9");
  EXPECT_EQ(wideExtension, u".txt");
}

TEST(PathParts, LastFolderNameAndExtension) {
  struct Case {
    std::string path, folder;
    std::int32_t position;
  };
  const Case cases[] = {
      {"C:\\a\\bc\\file.txt", "bc", 5}, {"C:\\a\\bc\\", "bc", 5}, {"\\x\\", "x", 1},
      {"C:\\file.txt", "", -1},         {"file", "", -1},
  };
  for (const Case& c : cases) {
    std::int32_t position = 99;
    // The position is the index where the folder name starts: in C:\a\bc\file.txt the 'b' is at 5.
    // It is -1 when no folder lies above the file.
    EXPECT_EQ(LastFolderName(c.path, position), c.folder) << c.path;
    EXPECT_EQ(position, c.position) << c.path;
  }
  // FileExtension lower-cases the extension, drops the dot and uses only the last dot.
  EXPECT_EQ(FileExtension("C:\\a\\Report.DOCX"), "docx");
  EXPECT_EQ(FileExtension("C:\\a\\noext"), "");
  EXPECT_EQ(FileExtension("archive.tar.GZ"), "gz");
  // ShortPathName returns the path unchanged, spaces included.
  EXPECT_EQ(ShortPathName("C:\\Program Files\\x"), "C:\\Program Files\\x");
}

// --- Temporary and unique folders ---------------------------------------------------------

TEST(TempFolder, ComesFromTmpThenTempThenTheHomeDriveThenTheUsersHome) {
  ScratchFolder dir("temp-folder");
  const std::string base = WindowsForm(dir);
  {
    // The trailing backslash is removed from the variable's value, and AppTempFolder appends the
    // program's base name.
    ScopedVariable tmp("tmp", (base + "\\t\\").c_str());
    ScopedVariable temp("temp", nullptr);
    EXPECT_EQ(TempFolder(), base + "\\t");  // without the backslash
    EXPECT_EQ(AppTempFolder(), base + "\\t\\test_server_files");
  }
  {
    ScopedVariable tmp("tmp", nullptr);
    ScopedVariable upperTmp("TMP", nullptr);
    ScopedVariable temp("TEMP", dir.path().string().c_str());  // any letter case, native form too
    EXPECT_EQ(TempFolder(), base);
  }
  {
    ScopedVariable tmp("tmp", std::string(100, 'x').c_str());  // too long: unset
    ScopedVariable upperTmp("TMP", nullptr);
    ScopedVariable temp("temp", nullptr);
    ScopedVariable upperTemp("TEMP", nullptr);
    ScopedVariable drive("homedrive", nullptr);
    ScopedVariable upperDrive("HOMEDRIVE", nullptr);
    // No drive: the user's own cache folder, made here.
    ScopedVariable home("HOME", dir.path().string().c_str());
    EXPECT_EQ(TempFolder(), base + "\\.cache\\temp");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ".cache" / "temp"));
    // This nested scope unsets HOME; with nothing left, the answer is \tmp.
    ScopedVariable noHome("HOME", nullptr);
    EXPECT_EQ(TempFolder(), "\\tmp");
  }
  {
    dir.Write("file", "x");
    ScopedVariable tmp("tmp", (base + "\\file\\sub\\x").c_str());  // its folders cannot be made
    ScopedVariable upperTmp("TMP", nullptr);
    ScopedVariable temp("temp", nullptr);
    ScopedVariable upperTemp("TEMP", nullptr);
    ScopedVariable drive("HOMEDRIVE", "d:");
    // A variable whose folders cannot be created is passed over in favour of the home drive plus
    // \temp.
    EXPECT_EQ(TempFolder(), "d:\\temp");
  }
}

TEST(UniqueFolders, AreCreatedUnderTheirParents) {
  ScratchFolder dir("unique-folders");
  const std::string base = WindowsForm(dir) + "\\";
  // %d is replaced by a number and the folder is created along with its parent; a second call gets
  // a different number.
  const std::string folder = MakeUniqueFolder(base + "runs\\run%d");
  ASSERT_TRUE(std::regex_match(folder, std::regex(".*\\\\runs\\\\run[0-9]+"))) << folder;
  EXPECT_TRUE(fs::is_directory(platform::ToNativePath(folder)));
  EXPECT_NE(MakeUniqueFolder(base + "runs\\run%d"), folder);

  EXPECT_EQ(MakeUniqueFolder(base + "plain"), base + "plain");
  EXPECT_EQ(MakeUniqueFolder(base + "plain"), "");  // taken, and no number to change
  dir.Write("file", "x");
  // Nothing can be created under a parent that is a file, so the result is empty.
  EXPECT_EQ(MakeUniqueFolder(base + "file\\x%d"), "");

  // Names a file F followed by digits inside the folder but does not create it.
  const std::string file = UniqueTempFileIn(WindowsForm(dir));
  EXPECT_TRUE(std::regex_match(file, std::regex(".*\\\\F[0-9]+"))) << file;
  EXPECT_FALSE(FileExists(file));
}

TEST(CreateDirectoryPath, CreatesEveryLevelAndTellsWhetherItWasThere) {
  ScratchFolder dir("create-path");
  const std::string base = WindowsForm(dir);
  bool existed = true;
  // existed reports whether the last folder was already there, so it is false on a fresh path.
  EXPECT_TRUE(CreateDirectoryPath(base + "\\a\\b\\c", existed));
  EXPECT_FALSE(existed);
  EXPECT_TRUE(fs::is_directory(dir.path() / "a" / "b" / "c"));
  EXPECT_TRUE(CreateDirectoryPath(base + "\\a\\b\\c", existed));
  EXPECT_TRUE(existed);
  EXPECT_TRUE(CreateDirectoryPath(base + "\\a\\d\\", existed));  // a trailing backslash
  EXPECT_FALSE(existed);
  EXPECT_TRUE(CreateDirectoryPath(base + "\\a\\d\\", existed));
  EXPECT_TRUE(existed);
  dir.Write("file", "x");
  // Creating through a file fails and leaves existed false.
  EXPECT_FALSE(CreateDirectoryPath(base + "\\file\\x", existed));
  EXPECT_FALSE(existed);
}

TEST(DeleteTree, RemovesEverythingBelowButNotThroughLinks) {
  ScratchFolder dir("delete-tree");
  dir.Write("tree/a.txt", "a");
  dir.Write("tree/sub/b.txt", "b");
  dir.Write("tree/sub/deeper/c.txt", "c");
  fs::create_directory(dir.path() / "tree" / "empty");
  dir.Write("outside/keep.txt", "keep");
  // Links inside the tree point to a folder and a file outside it; deleting the tree must remove
  // the links but not their targets.
  fs::create_directory_symlink(dir.path() / "outside", dir.path() / "tree" / "sub" / "link");
  fs::create_symlink(dir.path() / "outside" / "keep.txt", dir.path() / "tree" / "file-link");
  fs::create_directory_symlink(dir.path() / "outside", dir.path() / "named-link");
  const std::string base = WindowsForm(dir) + "\\";

  DeleteTree(base + "tree");
  EXPECT_FALSE(fs::exists(dir.path() / "tree"));
  // Given a link itself, only the link is removed.
  DeleteTree(base + "named-link");
  EXPECT_FALSE(fs::is_symlink(dir.path() / "named-link"));
  EXPECT_EQ(Contents(dir.Native("outside/keep.txt")), "keep");
  DeleteTree(base + "missing");  // nothing to do, nothing reported
}

TEST(FindFilesNamed, FindsTheNameInAnyCaseAndGivesItLowerCased) {
  ScratchFolder dir("find-named");
  dir.Write("Setup.INI", "1");
  dir.Write("sub/SETUP.ini", "2");
  dir.Write("sub/other.ini", "3");
  const std::string base = WindowsForm(dir);
  Names found;
  // Without recursion only the top folder is searched, and each match is reported with its name
  // lower-cased whatever its case on disk.
  FindFilesNamed(base, "setup.ini", found, false);
  EXPECT_EQ(found, (Names{base + "\\setup.ini"}));
  found.clear();
  // A trailing backslash on the folder does not double the separator in the results.
  FindFilesNamed(base + "\\", "Setup.Ini", found, true);
  EXPECT_EQ(found, (Names{base + "\\setup.ini", base + "\\sub\\setup.ini"}));
  EXPECT_EQ(ReadUtf16File(found[1]).size(), 1u);  // the lower-cased path still opens the file
}

// --- The program and special folders --------------------------------------------------------

TEST(ModulePath, NamesTheRunningProgram) {
  EXPECT_EQ(ModulePath(), platform::GetModuleFileName(nullptr));
  // The base name drops the folder and gives the test program's own name.
  EXPECT_EQ(ModuleBaseName(), "test_server_files");
}

TEST(SpecialFolders, OnlyTheUsersApplicationDataExists) {
  ScratchFolder dir("special");
  // AppDataFolder follows XDG_DATA_HOME and creates that folder, while the other two special
  // folders are empty.
  ScopedVariable data("XDG_DATA_HOME", dir.Native("data/share").c_str());
  EXPECT_EQ(AppDataFolder(), WindowsForm(dir) + "\\data\\share");
  EXPECT_TRUE(fs::is_directory(dir.path() / "data" / "share"));
  EXPECT_EQ(CommonFilesFolder(), "");
  EXPECT_EQ(WindowsFolder(), "");
}

TEST(LaunchProgram, StartsAProgramInItsOwnFolder) {
  ScratchFolder dir("launch");
  fs::create_directories(dir.path() / "my tools");
  // Copies a shell into a folder whose name has a space, so both the quoted and the unquoted
  // program paths must be handled.
  fs::copy_file("/bin/sh", dir.path() / "my tools" / "sh");
  const std::string program = WindowsForm(dir) + "\\my tools\\sh";
  for (const std::string& given : {program, "\"" + program + "\""}) {
    platform::PROCESS_INFORMATION info;
    bool flag = false;
    // pwd shows the working directory is the program's folder, and the exit status 4 comes back
    // through WaitForProcess.
    ASSERT_TRUE(LaunchProgramWithFlag(given, "-c \"pwd > out.txt; exit 4\"", info, flag)) << given;
    EXPECT_TRUE(flag);
    std::uint32_t code = 0;
    ASSERT_TRUE(platform::WaitForProcess(info, &code));
    EXPECT_EQ(code, 4u);
    EXPECT_EQ(Contents(dir.Native("my tools/out.txt")), dir.Native("my tools") + "\n");
    fs::remove(dir.path() / "my tools" / "out.txt");
  }
  platform::PROCESS_INFORMATION info;
  // A missing program fails and leaves the process id at 0.
  EXPECT_FALSE(LaunchProgram(WindowsForm(dir) + "\\missing", "", info));
  EXPECT_EQ(info.dwProcessId, 0u);
}

// --- File names and types ---------------------------------------------------------------

TEST(SanitizeFileName, KeepsTheLengthAndOnlySafeCharacters) {
  // Code page 1252 is set so the narrow output for non-ASCII characters is fixed, and it is reset
  // at the end.
  platform::testing::SetAnsiCodePage(1252);
  struct Case {
    std::u16string text;
    std::string name;
  };
  const Case cases[] = {
      {u"a.b:c", "a_b_c"}, {u"Hi! C:\\x", "Hi_ C__x"}, {u"..\\..\\etc/passwd", "______etc_passwd"},
      {u"*?\t", "___"},    {u"\u00E9\u00E8", "Zy"},  // 233 is odd: 'A' + 25; 232 is even: 'a' + 24
      {u"\u4E2D", "T"},                              // 20013 is odd: 'A' + 19
  };
  // The output has one character per UTF-16 unit: letters and spaces are kept, while dots,
  // separators, colons and other punctuation become '_'.
  for (const Case& c : cases) EXPECT_EQ(SanitizeFileName(c.text), c.name);
  platform::testing::SetAnsiCodePage(0);
}

TEST(Extensions, DocumentAndImageTypes) {
  // A leading dot and any letter case are accepted, but "jpe" and the empty string are not in the
  // list of 15.
  EXPECT_TRUE(IsImageExtension("JPG"));
  EXPECT_TRUE(IsImageExtension(".jpg"));
  EXPECT_TRUE(IsImageExtension(".DjVu"));
  EXPECT_FALSE(IsImageExtension("jpe"));
  EXPECT_FALSE(IsImageExtension(""));
  EXPECT_EQ(ImageExtensions().size(), 15u);
  // doc counts as legacy and not modern, and docx the other way round.
  EXPECT_TRUE(IsLegacyDocumentExtension("DOC"));
  EXPECT_TRUE(IsLegacyDocumentExtension("wps"));
  EXPECT_FALSE(IsLegacyDocumentExtension("docx"));
  EXPECT_TRUE(IsModernDocumentExtension("Odt"));
  EXPECT_TRUE(IsModernDocumentExtension("dotx"));
  EXPECT_FALSE(IsModernDocumentExtension("doc"));
}

// --- Whole files --------------------------------------------------------------------------

TEST(WriteUtf16File, WritesLittleEndianUnitsWithoutMark) {
  ScratchFolder dir("write-utf16");
  const std::string path = WindowsForm(dir) + "\\out.txt";
  dir.Write("out.txt", "longer old content");
  // The file is truncated, so no part of the longer old content remains.
  WriteUtf16File(path, u"a\u20AC");
  // 'a' is written as 61 00 and U+20AC as AC 20, low byte first.
  EXPECT_EQ(Contents(dir.Native("out.txt")), std::string("a\0\xAC\x20", 4));
  EXPECT_EQ(ReadUtf16File(path), u"a\u20AC");
  try {
    // A missing folder raises SystemErrorException naming the call that failed and error number 3.
    WriteUtf16File(WindowsForm(dir) + "\\none\\out.txt", u"x");
    FAIL() << "no exception";
  } catch (const SystemErrorException& e) {
    EXPECT_EQ(e.callName, "CFile::Open");
    EXPECT_EQ(e.error, 3u);
  }
}

TEST(BinaryText, SpellsBytesAsSignedDecimalsAndBack) {
  ScratchFolder dir("binary-text");
  const std::string base = WindowsForm(dir) + "\\";
  dir.Write("three.bin", std::string("\x00\x7F\x80", 3));
  dir.Write("two.bin", "\x41\xFF");
  // Each byte is read as signed and followed by X, so 0x80 gives -128 and 0xFF gives -1.
  EXPECT_EQ(ConvertBinaryFileToText(base + "three.bin"), u"0X127X-128X");
  EXPECT_EQ(ConvertBinaryFileToText(base + "two.bin"), u"65X-1X");
  dir.Write("empty.bin", "");
  EXPECT_EQ(ConvertBinaryFileToText(base + "empty.bin"), u"");
  // An unreadable file raises instead of returning empty text.
  EXPECT_THROW(ConvertBinaryFileToText(base + "missing.bin"), SystemErrorException);

  WriteBinaryTextToFile(base + "back.bin", u"0X127X-128X");
  EXPECT_EQ(Contents(dir.Native("back.bin")), std::string("\x00\x7F\x80", 3));
  // Low 8 bits; a run of 10 or more characters and text after the last X are skipped.
  WriteBinaryTextToFile(base + "rules.bin", u"321X1234567890X 66Xtail");
  // 321 keeps its low 8 bits (321 - 256 = 65, 'A'), the ten-digit run is skipped, " 66" gives
  // 0x42, and "tail" has no X after it.
  EXPECT_EQ(Contents(dir.Native("rules.bin")), std::string("\x41\x42", 2));
  // Empty text rewrites the file to zero bytes.
  WriteBinaryTextToFile(base + "rules.bin", u"");
  EXPECT_EQ(Contents(dir.Native("rules.bin")), "");
  EXPECT_THROW(WriteBinaryTextToFile(base + "none\\x.bin", u"1X"), SystemErrorException);
}

// --- Placeholders --------------------------------------------------------------------------

TEST(CharPlaceholderMap, PicksUnusedPlaceholdersInOrderAndRestores) {
  // Each new character gets the next untried candidate that does not occur in the given text. A
  // candidate is never tried twice, and once all five are spent the character stands for itself
  // and is not recorded.
  CharPlaceholderMap map;
  const std::u16string text = u"a^b|c~d";
  EXPECT_EQ(map.Placeholder(u'|', text), u'$');  // '^' occurs in the text
  EXPECT_EQ(map.Placeholder(u'|', text), u'$');  // recorded
  const char16_t next = map.Placeholder(u'~', text);
  EXPECT_EQ(next, u'#');
  EXPECT_EQ(map.Placeholder(u'x', u"@"), u'&');  // '^' is never tried again
  EXPECT_EQ(map.Placeholder(u'y', u""), u'y');   // all five tried: the character itself
  // Three pairs are recorded, for '|', '~' and 'x'; 'y' got none.
  EXPECT_EQ(map.pairs.size(), 3u);

  std::u16string swapped = u"a^b$c#d&";
  // Restore turns each recorded placeholder back into its character, and '^' has no pair, so it
  // stays.
  map.Restore(swapped);
  EXPECT_EQ(swapped, u"a^b|c~dx");
}

// --- Descriptor holder ----------------------------------------------------------------------

TEST(FileHandle, OpensADescriptorAndAStream) {
  ScratchFolder dir("file-handle");
  dir.Write("in.txt", "hello");
  const std::string base = WindowsForm(dir) + "\\";
  {
    // Opens a descriptor with the given flags and wraps it in a stream with the given mode.
    FileHandle file(base + "in.txt", O_RDONLY, "r");
    ASSERT_NE(file.stream, nullptr);
    char buffer[8] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, file.stream), 5u);
    EXPECT_STREQ(buffer, "hello");
  }
  int descriptor = -1;
  {
    FileHandle file(base + "in.txt", O_RDONLY, "w");  // a stream that does not fit the descriptor
    EXPECT_EQ(file.stream, nullptr);
    descriptor = file.fd;
    EXPECT_GE(descriptor, 0);
  }
  // fcntl failing shows the destructor closed the descriptor even though no stream wrapped it.
  EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);  // closed all the same
  try {
    // A failed open throws a bare int32 HRESULT, not an exception object.
    FileHandle missing(base + "missing.txt", O_RDONLY, "r");
    FAIL() << "no exception";
  } catch (std::int32_t hresult) {
    EXPECT_EQ(hresult, platform::E_FAIL);
  }
}

}  // namespace
}  // namespace zr
