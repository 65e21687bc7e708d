// Dictionary writes that cannot be completed: a full disk and a folder
// without write access are failures that reach the caller, and a writer
// killed at any point leaves a dictionary the core reads whole, old or new,
// in which every entry whose write was confirmed translates.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionary_test_support.h"
#include "platform/com.h"
#include "platform/file_sets.h"
#include "platform/files.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/dictionaries/editor/dictionary_store.h"
#include "server/dictionaries/editor_link.h"
#include "server/support/exceptions.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// The i-th test word and its translation: letters only, unknown to the core.
// Three letters tell 17,576 entries apart: a fast machine adds far more than
// 26 * 26 in the kill test's twenty runs.
std::string Letters(int i) {
  return std::string{char('a' + i / 676 % 26), char('a' + i / 26 % 26), char('a' + i % 26)};
}
std::string Word(int i) { return "blorp" + Letters(i); }
std::string Translation(int i) { return "vlep" + Letters(i); }

std::u16string Noun(const std::string& source, const std::string& translation) {
  const auto wide = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
  return u"<Source>" + wide(source) + u"</Source><Translation>" + wide(translation) +
         u"</Translation><POS>Noun</POS><Gender>Neuter</Gender><Inflection_Pattern>-s</Inflection_Pattern>";
}

editor::RecordPair PairOf(int i) {
  DictionaryEntry entry;
  entry.ReadXml(Noun(Word(i), Translation(i)));
  DictionaryRecord source{}, translation{};
  entry.EncodeRecords(source, translation);
  editor::RecordPair pair;
  std::memcpy(pair.source.data(), source.data(), source.size());
  std::memcpy(pair.translation.data(), translation.data(), translation.size());
  return pair;
}

// Adds the i-th entry as the editor does.
void Add(const std::string& path, int i) {
  editor::DictionaryLock lock(path);
  editor::StoredDictionary dictionary = editor::ReadDictionary(path);
  editor::ReplaceEntry(dictionary, std::nullopt, PairOf(i));
  editor::WriteDictionary(path, dictionary);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DictionaryWrites : public ::testing::Test {
 protected:
  DictionaryWrites() {
    fs::create_directories(folder_.path() / "dic");
    editor::CreateDictionaryFiles(path_);
  }

  // The dictionary's words translated by engine-host with the core over this
  // dictionary alone, one per line; the exit status in *status.
  std::vector<std::string> Translated(int count, int* status) {
    std::string input;
    for (int i = 0; i < count; ++i) input += Word(i) + "\n\n";
    const std::string in = folder_.Write("words.txt", input);
    const std::string out = folder_.Native("translated.txt");
    const std::string err = folder_.Native("errors.txt");
    const std::string command = std::string("'") + ZR_DIST + "/engine-host' --direct-core --dictionary '" +
                                (folder_.path() / "dic" / "Mine_").string() + "' '" + in + "' >'" + out + "' 2>'" +
                                err + "'";
    const int raw = std::system(command.c_str());
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(out));
    for (std::string line; std::getline(text, line);) {
      if (line.empty()) continue;
      for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      lines.push_back(line);
    }
    if (*status != 0) lines.push_back("error: " + ReadFile(err));
    return lines;
  }

  // Whether the first `count` entries all translate and the dictionary reads
  // whole as the editor reads it, holding `count` entries or, when given,
  // `orCount`.
  void ExpectWhole(int count, int orCount, const std::string& when) {
    int status = -1;
    const std::vector<std::string> lines = Translated(orCount > count ? orCount : count, &status);
    ASSERT_EQ(status, 0) << when << ": " << (lines.empty() ? "" : lines.back());
    for (int i = 0; i < count; ++i) {
      ASSERT_LT(static_cast<std::size_t>(i), lines.size()) << when;
      EXPECT_EQ(lines[static_cast<std::size_t>(i)], Translation(i)) << when << ": entry " << i;
    }
    editor::DictionaryLock lock(path_);
    const std::int32_t entries = editor::CountEntries(editor::ReadDictionary(path_));
    EXPECT_TRUE(entries == count || entries == orCount) << when << ": " << entries << " entries";
  }

  zr_test::ScratchFolder folder_{"dictionary-writes"};
  std::string path_ = platform::ToWindowsPath((folder_.path() / "dic" / "Mine_EH.dic").string());
};

// A write that runs out of room: with a file size limit every write of a
// dictionary file fails as a full disk does.
TEST_F(DictionaryWrites, AFullDiskFailsTheWriteAndKeepsTheDictionary) {
  for (int i = 0; i < 3; ++i) Add(path_, i);
  const std::string before = ReadFile((folder_.path() / "dic" / "Mine_EH.dic").string());
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  try {
    Add(path_, 3);
  } catch (const editor::DictionaryFileError& e) {
    error = e.Error();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(ReadFile((folder_.path() / "dic" / "Mine_EH.dic").string()), before);
  ExpectWhole(3, 3, "after a full disk");
}

// The same through the engine's link to the editor: the failure is the
// caller's, with the code of a full disk, not a success.
TEST_F(DictionaryWrites, TheEditorLinkReportsAFullDisk) {
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  std::uint32_t cookie = 0;
  ASSERT_EQ(RegisterDictionaryEditor(&cookie), platform::S_OK);
  platform::HRESULT result = platform::S_OK;
  {
    DictionaryEditorLink link;
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
      link.WriteEntries(path_, u"", Noun(Word(0), Translation(0)));
    } catch (const HResultException& e) {
      result = e.hresult;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(link.QueryEntryCount(path_), 0);
    link.WriteEntries(path_, u"", Noun(Word(0), Translation(0)));
    EXPECT_EQ(link.QueryEntryCount(path_), 1) << "the disk has room again";
  }
  EXPECT_EQ(result, STG_E_MEDIUMFULL);
  RevokeDictionaryEditor(cookie);
  platform::CoUninitialize();
}

// A user who may not write the folder: the write fails with no access and
// the dictionary is as it was.
TEST_F(DictionaryWrites, AFolderWithoutWriteAccessFailsTheWrite) {
  Add(path_, 0);
  fs::permissions(folder_.path() / "dic", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Another user than the folder's owner (root may write anywhere).
    if (::getuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) ::_exit(10);
    if (::getuid() != 0) ::chmod((folder_.path() / "dic").c_str(), 0555);
    try {
      Add(path_, 1);
    } catch (const editor::DictionaryFileError& e) {
      ::_exit(e.Error() == EACCES ? 0 : 11);
    }
    ::_exit(12);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod((folder_.path() / "dic").c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no other user, 11: another error, 12: written";
  ExpectWhole(1, 1, "after a refused write");
}

// Runs `write` in a child process that is killed at the given step of the
// file set's replacement (the n-th step reached), or after the given time.
pid_t StartWriter(int killAtStep, const std::function<void()>& write) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  static int stepsLeft;
  stepsLeft = killAtStep;
  if (killAtStep > 0) {
    platform::testing::SetFileSetStepHook([](int) {
      if (--stepsLeft == 0) ::raise(SIGKILL);
    });
  }
  write();
  ::_exit(0);
}

// A writer killed at each step of a write: before the journal is in place
// the dictionary is the old one, from then on the new one, and the core
// reads either whole (the reader finishes the interrupted replacement).
TEST_F(DictionaryWrites, AWriterKilledAtEachStepLeavesTheOldOrTheNewDictionary) {
  for (int i = 0; i < 4; ++i) Add(path_, i);
  // Three files: three written, the journal, three renames, the journal gone.
  constexpr int kSteps = 8;
  int count = 4;
  for (int step = 1; step <= kSteps; ++step) {
    const pid_t child = StartWriter(step, [&] { Add(path_, count); });
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "step " << step << " was not reached";
    const bool committed = step >= 4;
    const std::string when = "killed at step " + std::to_string(step);
    // The core reads first, as a translation would right after the kill.
    ExpectWhole(committed ? count + 1 : count, committed ? count + 1 : count, when);
    if (committed) ++count;
  }
}

// Twenty writers killed at random moments while they add entry after entry:
// every entry whose write returned translates, and the dictionary reads
// whole each time.
TEST_F(DictionaryWrites, TwentyRandomKillsLoseNoConfirmedEntry) {
  std::mt19937 random(41);
  int confirmed = 0;
  for (int kill = 0; kill < 20; ++kill) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const int first = confirmed;
    const pid_t child = StartWriter(0, [&] {
      ::close(pipe[0]);
      for (int i = first; i < first + 200; ++i) {
        Add(path_, i);
        const char done = 1;
        if (::write(pipe[1], &done, 1) != 1) ::_exit(1);
      }
    });
    ::close(pipe[1]);
    // The random delay runs from the writer's first confirmed entry, not from
    // its start: on a loaded machine a writer can take longer than the whole
    // delay to start, and then no kill would land inside a write.
    char done = 0;
    if (::read(pipe[0], &done, 1) == 1) ++confirmed;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(20000, 400000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(pipe[0], &done, 1) == 1) ++confirmed;
    ::close(pipe[0]);
    // The write under way when the kill came may have been committed too.
    ExpectWhole(confirmed, confirmed + 1, "kill " + std::to_string(kill + 1));
    editor::DictionaryLock lock(path_);
    confirmed = editor::CountEntries(editor::ReadDictionary(path_));
  }
  EXPECT_GT(confirmed, 20);
}

}  // namespace
}  // namespace zr
