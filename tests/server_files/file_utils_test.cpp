/*
 * Checks the server's file helpers against real folders made for each test. It covers existence
 * checks that ignore letter case and accept wildcards, the program and bad-input folders,
 * splitting paths and creating folder trees, filling name patterns and picking free names,
 * temporary files, recursive listing, reading UTF-16 text and scanning command lines for an option
 * mark. Paths go in with backslashes, and results are checked with std::filesystem on native
 * paths. Temporary files are deleted in three ways: on request, when the process exits, or by a
 * holder.
 */
#include "server/support/file_utils.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "platform/module_path.h"
#include "server/support/exceptions.h"

namespace zr {
namespace {

using zr_test::Contents;
using zr_test::ScratchFolder;
using zr_test::WindowsForm;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// --- Existence ----------------------------------------------------------------

TEST(FileExists, FindsFilesFoldersAndPatternsInAnyLetterCase) {
  ScratchFolder dir("exists");
  dir.Write("DIC/gen_EH.dic", "x");
  const std::string base = WindowsForm(dir) + "\\";
  EXPECT_TRUE(FileExists(base + "DIC\\gen_EH.dic"));
  EXPECT_TRUE(FileExists(base + "dic\\gen_eh.dic"));  // as the servers spell it
  EXPECT_TRUE(FileExists(base + "DIC"));
  EXPECT_TRUE(FileExists(base + "DIC\\*_eh.dic"));  // a pattern exists when anything matches
  EXPECT_FALSE(FileExists(base + "DIC\\*_he.dic"));
  // Letter case is ignored, but the letters themselves must match: HE is not EH.
  EXPECT_FALSE(FileExists(base + "DIC\\gen_HE.dic"));
  EXPECT_FALSE(FileExists(base + "none\\gen_EH.dic"));
  // An empty path names nothing and gives false.
  EXPECT_FALSE(FileExists(""));
}

// --- The program's folders --------------------------------------------------------

TEST(ModuleFolder, IsTheProgramsFolderWithoutBackslash) {
  // GetModuleFileName with a null handle gives the running program's path, so the folder plus the
  // test binary's name must rebuild it exactly; a second call must return the same text.
  const std::string program = platform::GetModuleFileName(nullptr);
  const std::string folder = ModuleFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  EXPECT_EQ(folder + "\\test_server_files", program);
  EXPECT_EQ(ModuleFolder(), folder);
}

TEST(BadInputsFolder, LiesAtTheRootOfTheProgramsDriveOrInItsFolder) {
  // With a drive letter the folder goes to that drive's root however deep the program's folder is;
  // the two drives show the letter is taken from the input.
  EXPECT_EQ(BadInputsFolderFor("D:\\Tools\\Engine"), "D:\\Bad Inputs\\");
  EXPECT_EQ(BadInputsFolderFor("C:\\Programs\\Engine"), "C:\\Bad Inputs\\");
  // No drive: inside the program's folder, never at the root.
  EXPECT_EQ(BadInputsFolderFor("\\home\\user\\dist"), "\\home\\user\\dist\\Bad Inputs\\");
  // The test's program folder has no drive letter, so the default follows the no-drive rule and
  // lands inside ModuleFolder().
  EXPECT_EQ(BadInputsFolder(), ModuleFolder() + "\\Bad Inputs\\");
}

// --- Folder trees -------------------------------------------------------------------

TEST(FolderTrees, RootsAndElements) {
  // Only a drive letter and its colon count as a root; a leading backslash, a server share or a
  // bare name give an empty root.
  EXPECT_EQ(PathRoot("C:\\a\\b\\"), "C:");
  EXPECT_EQ(PathRoot("\\a\\b"), "");
  EXPECT_EQ(PathRoot("\\\\server\\share"), "");
  EXPECT_EQ(PathRoot("name"), "");

  // Trace: in C:\a\bc\\d\file.txt the backslashes sit at 2, 4, 7, 8 and 10. Each call returns the
  // text up to the next backslash and leaves position on it: 4 after a, 7 after bc, 8 after the
  // empty element, 10 after d.
  const std::string path = "C:\\a\\bc\\\\d\\file.txt";
  std::int32_t position = 0;
  EXPECT_EQ(NextPathElement(path, position), "a");
  EXPECT_EQ(position, 4);
  EXPECT_EQ(NextPathElement(path, position), "bc");
  EXPECT_EQ(NextPathElement(path, position), "");  // two backslashes in a row
  EXPECT_EQ(position, 8);
  EXPECT_EQ(NextPathElement(path, position), "d");
  EXPECT_EQ(position, 10);
  EXPECT_EQ(NextPathElement(path, position), "");  // the file name is no element
  // With no backslash after file.txt, the call returns empty and position does not move past the
  // last folder.
  EXPECT_EQ(position, 10);
}

TEST(FolderTrees, CreateEveryFolderBeforeTheLastBackslash) {
  ScratchFolder dir("tree");
  const std::string base = WindowsForm(dir);
  // Every folder up to the last backslash is made, so a trailing backslash makes y itself.
  EXPECT_TRUE(MakeFolderTree(base + "\\x\\y\\"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "x" / "y"));
  EXPECT_TRUE(MakeFolderTree(base + "\\x\\y\\"));  // again: already there

  // Text after the last backslash is taken as a file name and never created.
  EXPECT_TRUE(MakeFolderTree(base + "\\a\\b\\c.txt"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "a" / "b"));
  EXPECT_FALSE(fs::exists(dir.path() / "a" / "b" / "c.txt"));

  // Without a trailing backslash q counts as a file name, so only p is made.
  EXPECT_TRUE(MakeFolderTree(base + "\\p\\q"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "p"));
  EXPECT_FALSE(fs::exists(dir.path() / "p" / "q"));

  EXPECT_TRUE(MakeFolderTree(base + "\\m\\\\n\\"));  // stops at the empty element
  EXPECT_TRUE(fs::is_directory(dir.path() / "m"));
  EXPECT_FALSE(fs::exists(dir.path() / "n"));

  // A plain file where a folder must go makes the call report false.
  dir.Write("file", "x");
  EXPECT_FALSE(MakeFolderTree(base + "\\file\\sub\\"));  // a file is in the way
}

// --- Free names -------------------------------------------------------------------

TEST(NamePatterns, FillOneIntegerConversionAndNothingElse) {
  // Each case holds the pattern, whether a conversion was filled, and the name expected for the
  // number 42.
  struct Case {
    std::string pattern;
    bool converted;
    std::string name;
  };
  // %x is filled as 2a, the hex form of 42, while a second conversion stays text; %% becomes one
  // percent sign; %*d is refused and the pattern comes back unchanged.
  const Case cases[] = {
      {"in%dput.txt", true, "in42put.txt"},
      {"%05d", true, "00042"},
      {"%-4d|", true, "42  |"},
      {"%x.%X", true, "2a.%X"},  // one conversion only
      {"%ld", true, "42"},
      {"100%%_%d", true, "100%_42"},
      {"%s%n%d", true, "%s%n42"},  // text that is no integer conversion stays text
      {"%*d", false, "%*d"},
      {"plain.txt", false, "plain.txt"},
      {"%", false, "%"},
  };
  for (const Case& c : cases) {
    std::string name;
    EXPECT_EQ(FormatNamePattern(c.pattern, 42, name), c.converted) << c.pattern;
    EXPECT_EQ(name, c.name) << c.pattern;
  }
  // name starts non-empty to show that a refused pattern clears it.
  std::string name = "x";
  // Length limit: 995 + 6 digits = 1001 and %1000d's 1000 characters both fail, while 990 + 6 =
  // 996 passes, so the limit lies between 996 and 999.
  EXPECT_FALSE(FormatNamePattern(std::string(995, 'a') + "%d", 123456, name));  // 1001 characters
  EXPECT_EQ(name, "");
  EXPECT_FALSE(FormatNamePattern("%1000d", 1, name));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(FormatNamePattern(std::string(990, 'a') + "%d", 123456, name));  // 996
}

TEST(UniqueNames, AreFreeAndMadeInTheirFolder) {
  ScratchFolder dir("unique-names");
  const std::string folder = WindowsForm(dir) + "\\Bad Inputs\\";
  // The Bad Inputs folder does not exist yet; making a name creates it and replaces %d by digits.
  const std::string name = MakeUniqueFileName(folder + "ennl_%dsrcInput.txt");
  EXPECT_TRUE(fs::is_directory(dir.path() / "Bad Inputs"));
  ASSERT_TRUE(std::regex_match(name, std::regex(".*\\\\Bad Inputs\\\\ennl_[0-9]+srcInput\\.txt"))) << name;
  // The name is only chosen, not created, so it must still be free.
  EXPECT_FALSE(FileExists(name));

  std::set<std::string> names;
  for (int i = 0; i < 20; ++i) names.insert(MakeUniqueFileName(folder + "%d"));
  EXPECT_GT(names.size(), 15u);  // drawn from a wide range, not a guessable sequence
}

TEST(UniqueNames, APatternWithoutNumberGivesItsNameOnlyWhileFree) {
  ScratchFolder dir("unique-plain");
  const std::string base = WindowsForm(dir) + "\\";
  // A pattern without %d can only give itself: returned while no file has that name, empty once
  // one does.
  EXPECT_EQ(MakeUniqueFileName(base + "fixed.txt"), base + "fixed.txt");
  dir.Write("fixed.txt", "x");
  EXPECT_EQ(MakeUniqueFileName(base + "fixed.txt"), "");
  EXPECT_EQ(MakeUniqueFileName(base + std::string(1000, 'n') + "%d"), "");  // too long: no cut name
}

// --- Temporary files ----------------------------------------------------------------

TEST(TempFiles, RegisteredPathsAreDeletedOnceInOrder) {
  ScratchFolder dir("temp-list");
  const std::string a = dir.Write("a.tmp", "a");
  const std::string b = dir.Write("b.tmp", "b");
  const std::string base = WindowsForm(dir) + "\\";
  // a.tmp is registered twice with a missing file between; one DeleteTempFiles removes both real
  // files and goes on past the missing one and the repeated a.tmp.
  RegisterTempFile(base + "a.tmp");
  RegisterTempFile(base + "missing.tmp");  // skipped silently
  RegisterTempFile(base + "b.tmp");
  RegisterTempFile(base + "a.tmp");
  DeleteTempFiles();
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  dir.Write("a.tmp", "again");
  DeleteTempFiles();  // the list was emptied
  EXPECT_TRUE(fs::exists(a));
}

TEST(TempFiles, RegisteredPathsGoWhenTheProcessExits) {
  ScratchFolder dir("temp-exit");
  const std::string file = dir.Write("kept-until-exit.tmp", "x");
  // The child registers the file and leaves through std::exit, which runs static destructors and
  // atexit handlers. Exit code 0 shows the file was still there, so registering alone deletes
  // nothing.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RegisterTempFile(WindowsForm(dir) + "\\kept-until-exit.tmp");
    std::exit(fs::exists(file) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The parent then finds the file gone, deleted as the child exited.
  EXPECT_FALSE(fs::exists(file));
}

TEST(TempFiles, AHolderDeletesTheFileItCreated) {
  ScratchFolder dir("temp-holder");
  const std::string path = WindowsForm(dir) + "\\ennl_srcInput.txt";
  {
    // Open creates the file and records its path; the stream is closed here before its bytes are
    // read back.
    TempFile temp;
    ASSERT_TRUE(temp.Open(path, "w"));
    EXPECT_EQ(temp.path, path);
    std::fputs("one\ntwo\n", temp.stream);
    std::fclose(temp.stream);
    // Text mode: each line feed is stored with a carriage return.
    EXPECT_EQ(Contents(dir.Native("ennl_srcInput.txt")), "one\r\ntwo\r\n");
    struct stat st;
    ASSERT_EQ(::stat(dir.Native("ennl_srcInput.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the user's alone
  }
  // Leaving the scope destroys the holder, which deletes the file.
  EXPECT_FALSE(fs::exists(dir.Native("ennl_srcInput.txt")));

  {
    TempFile temp;
    // Binary mode stores the line feed alone.
    ASSERT_TRUE(temp.Open(path, "wb"));
    std::fputs("one\n", temp.stream);
    std::fclose(temp.stream);
    EXPECT_EQ(Contents(dir.Native("ennl_srcInput.txt")), "one\n");
  }
  EXPECT_FALSE(fs::exists(dir.Native("ennl_srcInput.txt")));
}

TEST(TempFiles, AHolderThatDidNotCreateTheFileLeavesIt) {
  ScratchFolder dir("temp-refused");
  const std::string base = WindowsForm(dir) + "\\";
  // An existing file, a symbolic link to it and a file in a missing folder are all refused with no
  // stream, and the existing file keeps its content.
  const std::string existing = dir.Write("existing.txt", "keep");
  fs::create_symlink(existing, dir.path() / "link.txt");
  for (const char* name : {"existing.txt", "link.txt", "none\\file.txt"}) {
    TempFile temp;
    EXPECT_FALSE(temp.Open(base + name, "w")) << name;
    EXPECT_EQ(temp.stream, nullptr);
  }
  EXPECT_EQ(Contents(existing), "keep");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));

  // A holder takes one file: a second Open fails while the first stream is still open.
  TempFile twice;
  ASSERT_TRUE(twice.Open(base + "first.txt", "w"));
  EXPECT_FALSE(twice.Open(base + "second.txt", "w"));
  std::fclose(twice.stream);
}

// --- Listing ------------------------------------------------------------------------

TEST(ListFiles, BareNamesOrFullPathsBelowTheFolder) {
  ScratchFolder dir("list");
  for (const char* name :
       {"gen_EH.dic", "gen_EH.NDI", "a_eh.dic", "sub/b_eh.dic", "sub/deeper/c_eh.dic", "outside/d_eh.dic"}) {
    dir.Write(name, "x");
  }
  fs::create_directory(dir.path() / "folder_eh.dic");
  fs::create_directory_symlink(dir.path() / "outside", dir.path() / "sub" / "link");
  const std::string folder = WindowsForm(dir) + "\\";
  const std::string noBackslash = WindowsForm(dir);

  Names names;
  // Without recursion only the folder's own files match, as bare names; the folder_eh.dic folder,
  // gen_EH.NDI and the files in sub are left out, and no trailing backslash is needed.
  ListFiles(noBackslash, "*_eh.dic", names, false);
  EXPECT_EQ(names, (Names{"a_eh.dic", "gen_EH.dic"}));

  names.clear();
  ListFiles(noBackslash, "*_eh.dic", names, true);
  // Each folder's files first, then its sub-folders in name order; the link
  // in sub is not entered, so outside's file comes once.
  EXPECT_EQ(names, (Names{folder + "a_eh.dic", folder + "gen_EH.dic", folder + "outside\\d_eh.dic",
                          folder + "sub\\b_eh.dic", folder + "sub\\deeper\\c_eh.dic"}));

  // Names are appended: a missing folder adds nothing and keeps the earlier entry.
  names = {"kept"};
  ListFiles(folder + "none", "*", names, true);
  EXPECT_EQ(names, (Names{"kept"}));
}

// --- Reading -------------------------------------------------------------------------

TEST(ReadUtf16File, ReadsTheTextUpToTheFirstNul) {
  ScratchFolder dir("read-utf16");
  const std::string base = WindowsForm(dir) + "\\";
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  // Bytes pair up little-endian: a,00 is u'a' and AC,20 is U+20AC.
  const Case cases[] = {
      {std::string("\xFF\xFE"
                   "a\0\xAC\x20",
                   6),
       u"a\u20AC"},  // the mark is skipped
      {std::string("a\0b\0", 4), u"ab"},
      {std::string("a\0\0\0b\0", 6), u"a"},
      {std::string("a\0b", 3), u"ab"},  // an odd last byte is a unit of its own
      {"", u""},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "case" + std::to_string(n++) + ".txt";
    dir.Write(name, c.bytes);
    EXPECT_EQ(ReadUtf16File(base + name), c.text) << name;
  }
  // Larger than the fixed buffer.
  std::string big;
  std::u16string expected;
  // 5000 units make 10000 bytes, so reading must carry on past one buffer fill without losing or
  // repeating a unit.
  for (int i = 0; i < 5000; ++i) {
    big += static_cast<char>('a' + i % 26);
    big += '\0';
    expected += static_cast<char16_t>(u'a' + i % 26);
  }
  dir.Write("big.txt", big);
  EXPECT_EQ(ReadUtf16File(base + "big.txt"), expected);
}

TEST(ReadUtf16File, AMissingFileNamesTheOpenAndTheError) {
  ScratchFolder dir("read-missing");
  // The exception names the failing call and carries error 2, the code expected here for a missing
  // file; Message() must include the call name.
  try {
    ReadUtf16File(WindowsForm(dir) + "\\missing.txt");
    FAIL() << "no exception";
  } catch (const SystemErrorException& e) {
    EXPECT_EQ(e.callName, "CFile::Open");
    EXPECT_EQ(e.error, 2u);
    EXPECT_NE(e.Message().find("CFile::Open"), std::string::npos);
  }
  EXPECT_THROW(ReadUtf16File(WindowsForm(dir)), SystemErrorException);  // a folder
}

// --- Command lines ---------------------------------------------------------------------

TEST(FindOneOf, PointsPastTheFirstCharacterOfTheSet) {
  // FindOneOf returns the position after the first character from the set: '/' is at index 11, so
  // line + 12 points at R.
  const char* line = "engine.exe /RegServer";
  EXPECT_EQ(FindOneOf(line, "-/"), line + 12);
  EXPECT_EQ(*FindOneOf("/RegServer", "-/"), 'R');
  // No match, an empty string and a null pointer all give nullptr.
  EXPECT_EQ(FindOneOf("abc", "-/"), nullptr);
  EXPECT_EQ(FindOneOf("", "-/"), nullptr);
  EXPECT_EQ(FindOneOf(static_cast<const char*>(nullptr), "-/"), nullptr);
  // The char16_t form works the same way: '-' at index 2 gives wide + 3.
  const char16_t* wide = u"x -Embedding";
  EXPECT_EQ(FindOneOf(wide, u"-/"), wide + 3);
  EXPECT_EQ(FindOneOf(u"abc", u"-/"), nullptr);
}

}  // namespace
}  // namespace zr
