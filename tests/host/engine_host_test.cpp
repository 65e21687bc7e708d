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
#include <vector>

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

// Text through the engine server and text with the core in engine-host's
// own process come back byte for byte the same: every round-trip document
// and test document read as text (markup, entities, no-break spaces, every
// character they hold), in both directions, and a text of many blocks with
// the characters the engine escapes or reads differently.
TEST_F(EngineHost, BothRoutesGiveTheSameText) {
  std::vector<fs::path> documents;
  for (const char* folder : {"/roundtrip", "/documents"}) {
    for (const auto& entry : fs::directory_iterator(std::string(ZR_FIXTURES) + folder)) documents.push_back(entry.path());
  }
  std::string many;
  while (many.size() < 400 * 1024) {
    many += "The dog walks\xC2\xA0home\xE2\x80\xA6 Fish & chips <b> \x0C\x03 a\x04b \xF0\x9F\x98\x80.\n\n";
    many += "aptitude is a program: it installs packages.\nIt is large.\n\n  An indented line.\n";
  }
  documents.push_back(dir_.Write("many-blocks.txt", many));
  ASSERT_GE(documents.size(), 10u);
  std::size_t translated = 0;
  for (const fs::path& document : documents) {
    for (const char* direction : {"en-nl", "nl-en"}) {
      const std::string args = std::string("--format text --direction ") + direction + " '" + document.string() + "'";
      const HostRun server = Host(args);
      const HostRun direct = Host("--direct-core " + args);
      // A page in a legacy character set is no UTF-8 text: refused alike.
      EXPECT_EQ(server.status, direct.status) << document << " " << direction << ": " << server.err << direct.err;
      if (server.status != 0) continue;
      ++translated;
      EXPECT_FALSE(server.out.empty()) << document;
      EXPECT_TRUE(server.out == direct.out) << document << " " << direction;
    }
  }
  EXPECT_GE(translated, 2 * (documents.size() - 4));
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
