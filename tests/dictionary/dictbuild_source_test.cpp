// dictbuild's source handling: every refusal names the file and the line,
// what the format can hold is accepted up to its limits, and the program
// writes nothing when the source has an error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dictionary/file_probe.h"
#include "tools/dictbuild/build.h"

namespace {

using dictbuild::CompiledDictionary;
using dictbuild::CompileSource;
using dictbuild::Diagnostic;
using dictbuild::Direction;

const std::string kHead = "direction EH\nkey k\n  reading [n]\n";  // lines 1-3

// A line of 0 marks an error tied to no line, such as a missing direction; it is then formatted as
// "t.src: " with no number.
struct Refusal {
  const char* name;
  std::string source;
  int line;
  const char* reason;
};

std::string ManyTranslations() {
  // 200 translations of 8 entries of 29 letters: about 40,000 bytes.
  std::string s = kHead;
  const std::string word(29, 'q');
  for (int i = 0; i < 200; ++i) {
    s += "translation";
    for (int e = 0; e < 8; ++e) s += " " + word;
    s += "\n";
  }
  return s;
}

TEST(DictbuildSource, RefusesWhatTheFormatCannotHoldNamingTheLine) {
  // Each case goes one step past a limit that AcceptsEverythingUpToTheLimits reaches exactly. The
  // Windows-1252 case is 30 bytes once converted: "a", one two-byte UTF-8 character and 28 'b'.
  // "walk" and "Walk" clash, so duplicate keys are found without regard to case.
  const std::vector<Refusal> cases = {
      {"blank in a text", kHead + "translation \"ijs je\"\n", 4, "holds a blank"},
      {"text over 29 bytes", kHead + "translation " + std::string(30, 'a') + "\n", 4, "at most 29"},
      {"text over 29 bytes in Windows-1252", kHead + "translation a\xC3\xAB" + std::string(28, 'b') + "\n", 4,
       "at most 29"},
      {"empty text", kHead + "translation \"\"\n", 4, "empty"},
      {"nine entries in a translation", kHead + "translation a b c d e f g h i\n", 4, "at most 8 entries"},
      {"nine words in an expression", kHead + "expression a b c d e f g h i\n", 4, "at most 8 entries"},
      {"key over 40 bytes", "direction EH\nkey " + std::string(41, 'k') + "\n  reading\n", 2, "at most 40"},
      {"empty key", "direction EH\nkey \"\"\n  reading\n", 2, "empty"},
      {"key with a blank", "direction EH\nkey \"ice cream\"\n  reading\n", 2, "blank"},
      {"one-character entry code", kHead + "translation van [p | 2 | - | 0]\n", 4, "exactly 2 characters"},
      {"three-character entry code", kHead + "translation van [p | 2 | - | 01 | abc]\n", 4, "exactly 2 characters"},
      {"record over the size limit", ManyTranslations(), 2, "at most 20478"},
      {"key given twice", "direction EH\nkey walk\n reading\nkey Walk\n reading\n", 4, "already given at line 2"},
      {"key without reading", "direction EH\nkey walk\nkey run\n reading\n", 2, "has no reading"},
      {"translation without reading", "direction EH\nkey walk\ntranslation loop\n", 3, "needs a reading"},
      {"byte value above 255", kHead + "translation a [#256]\n", 4, "above 255"},
      {"two grammar codes", kHead + "translation a [nv]\n", 4, "one character"},
      {"five feature codes", kHead + "translation a [n | - | a b c d e]\n", 4, "at most 4 feature codes"},
      {"six code fields", kHead + "translation a [n|-|-|-|-|-]\n", 4, "at most 5 fields"},
      {"unclosed codes", kHead + "translation a [n\n", 4, "no closing ']'"},
      {"not UTF-8", kHead + "translation caf\xE9\n", 4, "not valid UTF-8"},
      {"no Windows-1252 code", kHead + "translation \xC5\x82\n", 4, "U+0142 has no Windows-1252 code"},
      {"unknown statement", kHead + "translate loop\n", 4, "unknown line kind"},
      {"direction after keys", "key a\n reading\ndirection EH\n", 3, "before the first key"},
      {"no direction", "key a\n reading\n", 0, "no direction"},
      {"direction disagrees", "direction HE\nkey a\n reading\n", 1, "but EH was asked for"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    CompiledDictionary out;
    std::vector<Diagnostic> diags;
    const std::optional<Direction> asked =
        std::string_view(c.name) == "direction disagrees" ? std::optional(Direction::EH) : std::nullopt;
    EXPECT_FALSE(CompileSource(c.source, "t.src", asked, out, diags));
    bool found = false;
    for (const Diagnostic& d : diags) {
      // Warnings and unrelated errors are ignored; one matching error is enough.
      if (!d.warning && d.line == c.line && d.message.find(c.reason) != std::string::npos) {
        found = true;
        const std::string prefix = c.line ? "t.src:" + std::to_string(c.line) + ": " : "t.src: ";
        // rfind with a start position of 0 only matches at the start, so this checks that Format()
        // begins with the file and line.
        EXPECT_EQ(d.Format().rfind(prefix, 0), 0u) << d.Format();
      }
    }
    // When no match is found, the lambda runs at once and prints every diagnostic, so the failure
    // shows what was reported instead.
    EXPECT_TRUE(found) << [&] {
      std::string all;
      for (const Diagnostic& d : diags) all += d.Format() + "\n";
      return all;
    }();
  }
}

// The source sits exactly at the limits: a 40-byte key, a 29-byte text, eight entries, five code
// fields, four feature codes and byte value 0. The nested expression and its translation do not
// count as a second key.
TEST(DictbuildSource, AcceptsEverythingUpToTheLimits) {
  const std::string src =
      "direction HE\n"
      "key " +
      std::string(40, 'k') +
      "\n"
      "  reading [v | #115 | t H - #35 | 01 | #3#103]\n"
      "    translation h1=x h2=#0 h3=* " +
      std::string(29, 'a') +
      " b c d e f g h\n"
      "    translation van [p | 2 | - | 0-]   # '0' and a NUL byte\n"
      "    expression \"h1=x\"[p] b c d e f g h\n"
      "      translation \xC3\xA9\xC3\xA9n\n";
  CompiledDictionary out;
  std::vector<Diagnostic> diags;
  EXPECT_TRUE(CompileSource(src, "t.src", std::nullopt, out, diags));
  EXPECT_TRUE(diags.empty());
  EXPECT_EQ(out.direction, Direction::HE);
  EXPECT_EQ(out.keys, 1u);
}

TEST(DictbuildSource, ReportsEveryBadLineInOneRunAndSkipsWhatBelongsToAFailedLine) {
  const std::string src =
      "direction EH\n"
      "key " +
      std::string(41, 'x') +
      "\n"                      // 2: refused
      " reading [n]\n"          // belongs to the refused key
      " translation \"a b\"\n"  // not reported again
      "key ok\n"
      " reading [n | 1 | - | 0]\n"  // 6: refused
      " translation \"a b\"\n"      // belongs to the refused reading
      " reading [n]\n"
      " translation \"c d\"\n";  // 9: refused
  CompiledDictionary out;
  std::vector<Diagnostic> diags;
  EXPECT_FALSE(CompileSource(src, "t.src", std::nullopt, out, diags));
  std::vector<int> lines;
  for (const Diagnostic& d : diags) lines.push_back(d.line);
  // Comparing the exact list shows that the skipped lines add nothing and that errors come in
  // source order.
  EXPECT_EQ(lines, (std::vector<int>{2, 6, 9}));
}

TEST(DictbuildSource, FileNamesFollowTheCoresRule) {
  const std::string dir = std::string(ZR_TEST_OUTPUT) + "/names/";
  EXPECT_EQ(dictbuild::DataFileName(dir + "main_", Direction::EH), dir + "main_EH.dic");
  // The two WORDGRAM cases show that the letters of the base, not their case, choose ".grd".
  // "grammar" still gets ".dic".
  EXPECT_EQ(dictbuild::DataFileName(dir + "wordgram", Direction::HE), dir + "wordgramHE.grd");
  EXPECT_EQ(dictbuild::DataFileName(dir + "WORDGRAM", Direction::HE), dir + "WORDGRAMHE.grd");
  EXPECT_EQ(dictbuild::DataFileName(dir + "grammar", Direction::HE), dir + "grammarHE.dic");
  EXPECT_EQ(dictbuild::IndexFileName(dir + "main_", Direction::HE), dir + "main_HE.NDI");
}

struct CliRun {
  int status;
  std::string err;
};

// Paths are wrapped in single quotes for the shell. Standard output is thrown away, and standard
// error goes to a file that is read back. A run that does not exit normally gives a status of -1.
CliRun RunDictbuild(const std::string& args) {
  const std::string err_path = std::string(ZR_TEST_OUTPUT) + "/dictbuild_cli/stderr.txt";
  const int raw =
      std::system(("'" + std::string(ZR_DICTBUILD) + "' " + args + " >/dev/null 2>'" + err_path + "'").c_str());
  std::ifstream in(err_path);
  std::stringstream err;
  err << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}

TEST(DictbuildProgram, WritesNothingWhenTheSourceHasAnError) {
  namespace fs = std::filesystem;
  const std::string dir = std::string(ZR_TEST_OUTPUT) + "/dictbuild_cli";
  // Starting from an empty folder keeps files left by an earlier run from passing the existence
  // checks.
  fs::remove_all(dir);
  fs::create_directories(dir);
  zr::test::WriteTextFile(dir + "/bad.src", kHead + "translation " + std::string(30, 'a') + "\n");
  zr::test::WriteTextFile(dir + "/good.src", kHead + "translation hond [n | 1]\n");

  const CliRun bad = RunDictbuild("'" + dir + "/bad.src' '" + dir + "/out/bad_'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find(dir + "/bad.src:4: the text"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(dir + "/out/bad_EH.dic"));
  EXPECT_FALSE(fs::exists(dir + "/out/bad_EH.NDI"));

  // good.src says EH, so asking for HE is refused with status 1, and nothing is written.
  const CliRun wrong = RunDictbuild("--direction HE '" + dir + "/good.src' '" + dir + "/out/good_'");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_FALSE(fs::exists(dir + "/out/good_HE.dic"));

  // A missing output base and an unknown direction both give status 2, not the source-error status
  // 1.
  EXPECT_EQ(RunDictbuild("'" + dir + "/good.src'").status, 2);
  EXPECT_EQ(RunDictbuild("--direction XY a b").status, 2);

  const CliRun good = RunDictbuild("'" + dir + "/good.src' '" + dir + "/out/good_'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_TRUE(fs::exists(dir + "/out/good_EH.dic"));
  // The index is checked against its exact size.
  EXPECT_EQ(fs::file_size(dir + "/out/good_EH.NDI"), 4096u);
  // No file name in the output folder may contain ".tmp" after a successful run.
  for (const auto& entry : fs::directory_iterator(dir + "/out")) {
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "temporary file left behind";
  }
}

}  // namespace
