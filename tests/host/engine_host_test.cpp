// engine-host as a person runs it: documents in three formats, standard input
// and output, and every kind of bad input or output ending with a clear
// message and its exit status, never with a crash or a false success.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

class EngineHost : public ::testing::Test {
 protected:
  // Runs engine-host with the arguments (already quoted as needed), standard
  // input from stdinFile when given.
  HostRun Host(const std::string& args, const std::string& stdinFile = "/dev/null") {
    const std::string out = dir_.Native("stdout");
    const std::string err = dir_.Native("stderr");
    const std::string command = std::string("'") + ZR_DIST + "/engine-host' " + args + " <'" + stdinFile + "' >'" +
                                out + "' 2>'" + err + "'";
    HostRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.out = Read(out);
    run.err = Read(err);
    return run;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string NoWords() const { return std::string("--dictionary '") + ZR_HOST_DICT + "/no_words_' "; }

  zr_test::ScratchFolder dir_{"engine-host"};
};

TEST_F(EngineHost, TranslatesEachFormatBackIntoItself) {
  const std::string rtf = dir_.Write("report.rtf", "{\\rtf1\\ansi The dog walks.\\par}");
  HostRun run = Host("'" + rtf + "' -o '" + dir_.Native("rapport.rtf") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(dir_.Native("rapport.rtf")), "{\\rtf1\\ansicpg1252\\uc1 De hond loopt.\\par}");

  const std::string html = dir_.Write("page.HTML", "<p>The dog walks.</p>");
  run = Host("'" + html + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "<p>De hond loopt.</p>");

  // --format wins over the name; standard input is a document too.
  const std::string named = dir_.Write("page.txt", "<p>The dog walks.</p>");
  run = Host("--format html -", named);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "<p>De hond loopt.</p>");

  run = Host("", dir_.Write("plain.txt", "The dog walks.\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "De hond loopt.\n");
}

// Text far larger than the pieces engine-host converts at once, with
// characters of every length on the pieces' edges, comes back whole.
TEST_F(EngineHost, LargeTextComesBackWhole) {
  std::string text;
  while (text.size() < 3 * (1 << 20)) text += "Caf\xC3\xA9 na\xC3\xAFve \xCE\xA9mega \xF0\x9F\x98\x80 r\xC3\xA9sum\xC3\xA9.\r\n\r\n";
  const std::string input = dir_.Write("big.txt", text);
  const HostRun run = Host(NoWords() + "'" + input + "' -o '" + dir_.Native("big.out") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected;
  for (char c : text) {
    if (c != '\r') expected += c;
  }
  const std::string out = Read(dir_.Native("big.out"));
  EXPECT_EQ(out.size(), expected.size());
  EXPECT_TRUE(out == expected);
}

// --mark-unknown marks exactly the words no dictionary knows, in each format
// and on each route; --list-unknown lists them with their counts, and
// without --mark-unknown the translation itself stays unmarked.
TEST_F(EngineHost, MarksAndListsUnknownWords) {
  const std::string text = dir_.Write("blorf.txt", "The blorf walks. 2 blorfs walk.\n");
  const std::string rtf = dir_.Write("blorf.rtf", "{\\rtf1\\ansi The blorf walks.\\par}");
  const std::string html = dir_.Write("blorf.html", "<p>The blorf walks.</p>");
  struct Case {
    const char* route;
    std::string args;
    std::string expected;
  };
  const Case cases[] = {
      {"text through the engine", "'" + text + "'", "De *blorf loopt. 2 *blorfs lopen.\n"},
      {"text through the core", "--direct-core '" + text + "'", "De *blorf loopt. 2 *blorfs lopen.\n"},
      {"rtf", "'" + rtf + "'", "{\\rtf1\\ansicpg1252\\uc1 De {\\lang1033\\langnp1033 *blorf} loopt.\\par}"},
      {"html", "'" + html + "'", "<p>De *blorf loopt.</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    const HostRun run = Host("--mark-unknown " + c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
  }

  const std::string list = dir_.Native("unknown.txt");
  HostRun run = Host("--list-unknown '" + list + "' '" + text + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "De blorf loopt. 2 blorfs lopen.\n");
  EXPECT_EQ(Read(list), "1\tblorf\n1\tblorfs\n");
  run = Host("--mark-unknown --list-unknown - -o '" + dir_.Native("out.rtf") + "' '" + rtf + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1\tblorf\n");
  // Standard output cannot take both the list and the translation.
  run = Host("--list-unknown - '" + text + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("-o"), std::string::npos) << run.err;
}

struct BadCase {
  const char* name;
  std::string args;
  int status;
  const char* message;
};

TEST_F(EngineHost, BadInputAndOutputFailWithAMessage) {
  const std::string good = dir_.Write("good.txt", "The dog walks.\n");
  const std::string latin1 = dir_.Write("latin1.txt", "caf\xE9\n");
  const std::string html = dir_.Write("refused.html", "<meta charset=\"x-no-such-set\"><p>The dog.</p>");
  fs::create_directories(dir_.path() / "folder");
  // Dictionary files swapped, and an index cut short, are refused when the
  // context opens, not read as dictionaries that know no word.
  const fs::path dic = fs::path(ZR_DIST) / "DIC";
  fs::copy_file(dic / "gen_EH.dic", dir_.path() / "swapped_EH.NDI");
  fs::copy_file(dic / "gen_EH.NDI", dir_.path() / "swapped_EH.dic");
  fs::copy_file(dic / "gen_EH.dic", dir_.path() / "cut_EH.dic");
  std::ofstream(dir_.path() / "cut_EH.NDI", std::ios::binary) << Read((dic / "gen_EH.NDI").string()).substr(0, 3000);
  // A data file that is empty, or whose records are not where the index
  // says, is refused too.
  fs::copy_file(dic / "gen_EH.NDI", dir_.path() / "empty_EH.NDI");
  std::ofstream(dir_.path() / "empty_EH.dic", std::ios::binary).flush();
  fs::copy_file(dic / "gen_EH.NDI", dir_.path() / "shifted_EH.NDI");
  std::ofstream(dir_.path() / "shifted_EH.dic", std::ios::binary) << "xyz" << Read((dic / "gen_EH.dic").string());
  const BadCase cases[] = {
      {"folder as input", "'" + dir_.Native("folder") + "'", 1, "is a folder"},
      {"missing input", "'" + dir_.Native("missing.txt") + "'", 1, "cannot read"},
      {"not UTF-8", "'" + latin1 + "'", 1, "is not UTF-8 text (byte 3)"},
      {"full disk", "'" + good + "' -o /dev/full", 1, "No space left"},
      {"missing output folder", "'" + good + "' -o '" + dir_.Native("none/out.txt") + "'", 1, "does not exist"},
      {"folder as output", "'" + good + "' -o '" + dir_.Native("folder") + "'", 1, "is a folder"},
      {"unknown format", "--format doc '" + good + "'", 2, "unknown format"},
      {"missing dictionary", "--dictionary '" + dir_.Native("nothing_") + "' '" + good + "'", 3, "dictionary"},
      {"unreadable charset", "'" + html + "'", 3, "character set"},
      {"swapped dictionary files", "--dictionary '" + dir_.Native("swapped_") + "' '" + good + "'", 3, "index file"},
      {"index cut short", "--dictionary '" + dir_.Native("cut_") + "' '" + good + "'", 3, "index file"},
      {"empty data file", "--dictionary '" + dir_.Native("empty_") + "' '" + good + "'", 3, "data file"},
      {"damaged data file", "--dictionary '" + dir_.Native("shifted_") + "' '" + good + "'", 3, "data file"},
  };
  for (const BadCase& c : cases) {
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
  }
  // Standard output that cannot take the translation is an error too.
  const std::string command = std::string("'") + ZR_DIST + "/engine-host' '" + good + "' >/dev/full 2>/dev/null";
  const int raw = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1);
  // A failed run leaves no output and no scratch files behind.
  EXPECT_FALSE(fs::exists(dir_.Native("none")));
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    EXPECT_EQ(entry.path().filename().string().rfind(".engine-host", 0), std::string::npos) << entry.path();
  }
}

}  // namespace
