// engine-host's browse command, end to end: the engine server of the
// direction answers for its dictionaries (schema, exact and prefix searches,
// the Dutch inflection commands, a user entry added through the engine's
// dictionary calls) and the dict commands that keep user dictionaries. The
// tests run a private copy of the installation with its own registry and
// server folder, registered as an installation is, so that user
// dictionaries can be written without touching the shared installation.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com.h"
#include "server/engine/interface_marshal.h"
#include "server/engine/translation_engine.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Reads the whole file in binary mode, so any carriage returns survive into the returned text.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits on '\n' only: "a\nb\n" gives two lines with no empty third one, and any '\r' stays at the
// end of its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Needs an exact whole-line match, with no trimming or prefix test, so the expected text must be
// exactly what the host prints for that line.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// Every test drives the real engine-host binary as a child process through a shell command and
// checks its exit status, its stdout and its stderr.
class EngineHostBrowse : public ::testing::Test {
 protected:
  // One installation for the whole program: its servers registered in its
  // own registry, reached through its own server folder.
  static void SetUpTestSuite() {
    // The function-local static keeps the scratch folder alive for the rest of the program; root_
    // points at it so a later test can create sibling folders beside install.
    static zr_test::ScratchFolder folder("engine-host-browse");
    root_ = &folder;
    const fs::path install = folder.path() / "install";
    std::error_code linked;
    // Hard links make the copy cheap. If linking fails, the partial copy is removed and a plain
    // recursive copy is made instead.
    fs::copy(ZR_DIST, install, fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
    if (linked) {
      fs::remove_all(install);
      fs::copy(ZR_DIST, install, fs::copy_options::recursive);
    }
    // Dropping the copied registry and user dictionaries leaves a fresh installation: registration
    // below writes its own settings, and the user dictionary folder starts empty.
    fs::remove_all(install / "registry");
    fs::remove_all(install / "User Dictionaries");
    fs::create_directories(install / "User Dictionaries");
    // A socket path holds at most 107 bytes, so the server folder is a short
    // one of its own rather than one below the scratch folder.
    char servers[] = "/tmp/zr-browse-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place and creates the directory, so the template has to be a
    // writable char array.
    ASSERT_NE(::mkdtemp(servers), nullptr);
    servers_ = servers;
    ::setenv("ZR_REGISTRY_DIR", (install / "registry").c_str(), 1);
    ::setenv("ZR_COM_DIR", servers, 1);
    // The variables are set first, so each engine's /RegServer child writes into this
    // installation's registry and server folder. Every later Host run inherits the same variables.
    for (const char* engine : {"EnNlEngine", "NlEnEngine"}) {
      const std::string command = "'" + (install / engine).string() + "' /RegServer >/dev/null 2>&1";
      ASSERT_EQ(std::system(command.c_str()), 0) << engine;
    }
    // Set only after both registrations succeed.
    install_ = install.string();
  }

  // Only the socket folder is removed here; the scratch folder lives on in the static object.
  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!servers_.empty()) fs::remove_all(servers_, ignored);
  }

  // Runs the installation's engine-host; env (NAME=value ... ) before it.
  HostRun Host(const std::string& args, const std::string& env = "") {
    // Output goes to files in this test's own scratch folder and is read back only after the
    // process has ended.
    const std::string out = dir_.Native("stdout");
    const std::string err = dir_.Native("stderr");
    // env is pasted in front of the command as given, so a non-empty env must end in a space.
    // Stdin comes from /dev/null so the host never waits for input.
    const std::string command =
        env + "'" + install_ + "/engine-host' " + args + " </dev/null >'" + out + "' 2>'" + err + "'";
    HostRun run;
    const int raw = std::system(command.c_str());
    // system returns a wait status, decoded the way a shell does it: the exit code on a normal
    // exit, otherwise 128 plus the signal number (for example, signal 11 gives 139).
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.out = Read(out);
    run.err = Read(err);
    return run;
  }

  // The static members are shared by every test of the suite; dir_ is made anew for each test
  // object.
  static inline zr_test::ScratchFolder* root_ = nullptr;
  static inline std::string install_;
  static inline std::string servers_;
  zr_test::ScratchFolder dir_{"engine-host-browse-run"};
};

TEST_F(EngineHostBrowse, TheMetadataDocumentOfTheGeneralDictionary) {
  const HostRun run = Host("browse --metadata");
  ASSERT_EQ(run.status, 0) << run.err;
  // Checks for fragments of the metadata XML rather than the whole document.
  EXPECT_NE(run.out.find("<DictionaryMetaData>"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("<Name>Source</Name>"), std::string::npos);
  EXPECT_NE(run.out.find("Exact"), std::string::npos);
  // The Dutch-to-English engine binds the Dutch side to the source.
  const HostRun dutch = Host("--direction nl-en browse --metadata");
  ASSERT_EQ(dutch.status, 0) << dutch.err;
  EXPECT_NE(dutch.out.find("Source_Inflections"), std::string::npos);
}

// The searches use the en-nl direction unless --direction nl-en is given.
TEST_F(EngineHostBrowse, ExactAndPrefixSearchesAreStreamedLineByLine) {
  const HostRun exact = Host("browse --exact house");
  ASSERT_EQ(exact.status, 0) << exact.err;
  const auto found = Lines(exact.out);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front(), "house -> huis (Noun, System)");
  // rfind(x, 0) == 0 is a starts-with test: every line of an exact search begins with "house -> ".
  for (const std::string& line : found) EXPECT_EQ(line.rfind("house -> ", 0), 0u) << line;

  const HostRun prefix = Host("browse --prefix hou");
  ASSERT_EQ(prefix.status, 0) << prefix.err;
  const auto started = Lines(prefix.out);
  // A prefix search must return more lines than the exact one and include its first line.
  EXPECT_GT(started.size(), found.size());
  EXPECT_TRUE(Has(started, found.front()));
  for (const std::string& line : started) EXPECT_EQ(line.rfind("hou", 0), 0u) << line;

  // The part of speech narrows the search; a word no entry has finds nothing.
  EXPECT_EQ(Host("browse --exact house --pos verb").out, "");
  // The word and the part of speech are matched without regard to case: the upper-case query
  // prints exactly the same lines.
  EXPECT_EQ(Host("browse --exact HOUSE --pos NOUN").out, exact.out);
  // A miss is not an error: it exits with status 0 and prints nothing.
  const HostRun none = Host("browse --exact xyzzy");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");

  const HostRun dutch = Host("--direction nl-en browse --exact huis");
  ASSERT_EQ(dutch.status, 0) << dutch.err;
  EXPECT_TRUE(Has(Lines(dutch.out), "huis -> house (Noun, System)")) << dutch.out;
}

TEST_F(EngineHostBrowse, InflectedFormsOfADutchNounAndVerb) {
  const HostRun choices = Host("--direction nl-en browse --inflect huis --pos noun");
  ASSERT_EQ(choices.status, 0) << choices.err;
  const auto lines = Lines(choices.out);
  EXPECT_TRUE(Has(lines, "pattern: -en"));
  EXPECT_TRUE(Has(lines, "alteration: None"));

  // The alteration is single-quoted so that the shell passes the & through literally.
  const HostRun plural = Host("--direction nl-en browse --inflect huis --pos noun --pattern -en --alteration '4,&'");
  ASSERT_EQ(plural.status, 0) << plural.err;
  EXPECT_EQ(plural.out, "forms: huizen\n");
  EXPECT_EQ(Host("--direction nl-en browse --inflect hond --pos Noun --pattern -en").out, "forms: honden\n");

  // A strong verb's forms come as its irregular reference.
  const HostRun verb = Host("--direction nl-en browse --inflect lopen --pos verb");
  ASSERT_EQ(verb.status, 0) << verb.err;
  const auto verbLines = Lines(verb.out);
  EXPECT_TRUE(Has(verbLines, "irregular: liep, gelopen (lopen)")) << verb.out;
  // The special line is expected to come last in the verb output.
  EXPECT_EQ(verbLines.back(), "special: regular");
}

TEST_F(EngineHostBrowse, AUserEntryAddedThroughTheEngineIsFound) {
  // This test talks to the engine server itself through the platform COM layer. The marshallers
  // are registered so the dictionary interface can reach the out-of-process server.
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  zr::RegisterEngineInterfaceMarshallers();
  zr::IKVTDictionaryBrowsing* engine = nullptr;
  // CLSCTX_LOCAL_SERVER uses the server registered in SetUpTestSuite, so the dictionary it writes
  // is the one the later engine-host runs read.
  ASSERT_EQ(platform::CoCreateInstance(zr::kEnNlTranslationEngineClassId, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                       zr::IID_IKVTDictionaryBrowsing, reinterpret_cast<void**>(&engine)),
            platform::S_OK);
  // Builds a BSTR from the view with an explicit length.
  const auto text = [](std::u16string_view value) {
    return platform::SysAllocStringLen(value.data(), static_cast<std::uint32_t>(value.size()));
  };
  platform::BSTR options = text(u"");
  platform::BSTR name = text(u"Mijn");
  EXPECT_EQ(engine->CreateUserDictionary(options, name), platform::S_OK);
  platform::BSTR none = text(u"");
  platform::BSTR entry = text(
      u"<Dictionary>Mijn</Dictionary><Source>gizmo</Source><Translation>dingetje</Translation>"
      u"<POS>Noun</POS><Gender>Neuter</Gender><Inflection_Pattern>-s</Inflection_Pattern>");
  // The source and translation hold XML escapes (&amp;, &lt;, &gt;), which are expected to be
  // stored as the plain characters r&d and o&o <x>.
  platform::BSTR marked = text(
      u"<Dictionary>Mijn</Dictionary><Source>r&amp;d</Source>"
      u"<Translation>o&amp;o &lt;x&gt;</Translation><POS>Noun</POS><Gender>Neuter</Gender>"
      u"<Inflection_Pattern>-s</Inflection_Pattern>");
  for (platform::BSTR added : {entry, marked}) {
    platform::BSTR result = nullptr;
    EXPECT_EQ(engine->UpdateEntry(options, none, added, &result), platform::S_OK);
    platform::SysFreeString(result);
  }
  // All strings are freed, the engine is released and COM is shut down before any engine-host run.
  for (platform::BSTR value : {options, name, none, entry, marked}) platform::SysFreeString(value);
  engine->Release();
  platform::CoUninitialize();

  // With two --in options the search covers both Mijn and System; the entry is labelled with the
  // dictionary it came from.
  const HostRun run = Host("browse --exact gizmo --in Mijn --in System");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "gizmo -> dingetje (Noun, Mijn)\n");
  EXPECT_TRUE(Has(Lines(Host("browse --prefix giz --in Mijn").out), "gizmo -> dingetje (Noun, Mijn)"));
  // Markup characters travel escaped both ways and are written as typed.
  EXPECT_EQ(Host("browse --exact 'R&D' --in Mijn").out, "r&d -> o&o <x> (Noun, Mijn)\n");
  // Not in the general dictionary, and a name that leaves the user folder finds nothing.
  EXPECT_EQ(Host("browse --exact gizmo").out, "");
  // The backslash escapes the space for the shell; a name that climbs out of the user folder must
  // find nothing.
  EXPECT_EQ(Host("browse --exact gizmo --in ../User\\ Dictionaries/Mijn").out, "");
}

TEST_F(EngineHostBrowse, BadBrowseCommandsFailWithAMessage) {
  struct Case {
    const char* name;
    std::string args;
    int status;
    const char* message;
  };
  // In these cases, command-line misuse exits with 2 and a failing search exits with 3. Each case
  // must also leave stdout empty.
  const Case cases[] = {
      {"nothing asked", "browse", 2, "browse needs one of"},
      {"two questions", "browse --metadata --exact house", 2, "one of"},
      {"inflect without a part of speech", "browse --inflect huis", 2, "--pos noun, verb or adjective"},
      {"unknown part of speech", "browse --exact house --pos thing", 2, "unknown part of speech"},
      {"an input file", "browse --metadata input.txt", 2, "no input file"},
      {"the core in this process", "--direct-core browse --metadata", 2, "do not apply"},
      {"alteration without pattern", "--direction nl-en browse --inflect huis --pos noun --alteration x", 2,
       "needs --pattern"},
      {"a search text too long", "browse --exact " + std::string(300, 'a'), 3, "search failed"},
      {"an unknown dictionary", "browse --exact house --in Nosuch", 3, "no dictionary named \"Nosuch\""},
  };
  for (const Case& c : cases) {
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
  }
}

// Own words from the command line, as the README's quick start shows them:
// a user dictionary of a fresh installation, made, filled, used on every
// route (the engine server, the core in this process for text, RTF and
// HTML), listed, emptied and deleted.
TEST_F(EngineHostBrowse, AUserDictionaryFromTheCommandLine) {
  ASSERT_EQ(Host("dict create Eigen").status, 0);
  HostRun run = Host("dict add Eigen gizmo dingetje noun");
  ASSERT_EQ(run.status, 0) << run.err;
  // One file-name case wherever the dictionary is named.
  EXPECT_TRUE(fs::exists(fs::path(install_) / "User Dictionaries" / "Eigen_EH.dic"));
  EXPECT_TRUE(fs::exists(fs::path(install_) / "User Dictionaries" / "Eigen_EH.NDI"));
  const std::string sentence = dir_.Write("in.txt", "The gizmo is red.\n");
  const std::string rtf = dir_.Write("in.rtf", "{\\rtf1\\ansi The gizmo is red.\\par}");
  const std::string html = dir_.Write("in.html", "<p>The gizmo is red.</p>");
  // Names the dictionaries by path prefix instead of by name: the user dictionary first, then the
  // general one.
  const std::string own =
      "--dictionary '" + install_ + "/User Dictionaries/Eigen_' --dictionary '" + install_ + "/DIC/gen_' ";
  const struct {
    std::string args;
    std::string expected;
  } routes[] = {
      {"--user-dictionary Eigen '" + sentence + "'", "Het dingetje is rood.\n"},
      {"--direct-core --user-dictionary Eigen '" + sentence + "'", "Het dingetje is rood.\n"},
      {own + "'" + sentence + "'", "Het dingetje is rood.\n"},
      {"--user-dictionary=Eigen '" + rtf + "'", "{\\rtf1\\ansicpg1252\\uc1 Het dingetje is rood.\\par}"},
      {"--user-dictionary Eigen '" + html + "'", "<p>Het dingetje is rood.</p>"},
      {"'" + sentence + "'", "De gizmo is rood.\n"},
  };
  // Every route must give the same Dutch text. The last route has no user dictionary, so gizmo
  // stays untranslated.
  for (const auto& r : routes) {
    run = Host(r.args);
    EXPECT_EQ(run.status, 0) << r.args << ": " << run.err;
    EXPECT_EQ(run.out, r.expected) << r.args;
  }
  // A noun's gender and plural come from the general dictionary's Dutch word.
  ASSERT_EQ(Host("dict add Eigen shed huis noun").status, 0);
  EXPECT_EQ(Host("--user-dictionary Eigen '" + dir_.Write("shed.txt", "The shed is old.\n") + "'").out,
            "Het huis is oud.\n");
  run = Host("dict list");
  EXPECT_EQ(run.status, 0) << run.err;
  // Each line of dict list is the name, a tab and the number of entries.
  EXPECT_TRUE(Has(Lines(run.out), "Eigen\t2")) << run.out;
  run = Host("dict list Eigen");
  EXPECT_EQ(run.out, "gizmo -> dingetje (Noun)\nshed -> huis (Noun)\n");
  ASSERT_EQ(Host("dict remove Eigen shed").status, 0);
  EXPECT_EQ(Host("dict list Eigen").out, "gizmo -> dingetje (Noun)\n");
  // Each dictionary belongs to one direction.
  EXPECT_EQ(Host("--direction nl-en dict list Eigen").status, 3);
  ASSERT_EQ(Host("dict delete Eigen").status, 0);
  EXPECT_FALSE(fs::exists(fs::path(install_) / "User Dictionaries" / "Eigen_EH.dic"));
  EXPECT_FALSE(Has(Lines(Host("dict list").out), "Eigen\t1"));
  // Using a deleted dictionary fails with 3 and a message naming the direction.
  run = Host("--user-dictionary Eigen '" + sentence + "'");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("no en-nl user dictionary named \"Eigen\""), std::string::npos) << run.err;
}

// dict list NAME shows every entry, whatever its first character.
TEST_F(EngineHostBrowse, DictListShowsEveryEntry) {
  ASSERT_EQ(Host("dict create Alles").status, 0);
  // The entries start with a digit, a two-byte UTF-8 letter and a capital letter.
  for (const char* entry :
       {"3d driedimensionaal adjective", "\xC3\xA9lan elan noun", "Linux Linux noun", "gizmo dingetje noun"}) {
    const HostRun run = Host(std::string("dict add Alles ") + entry);
    ASSERT_EQ(run.status, 0) << entry << ": " << run.err;
  }
  const HostRun run = Host("dict list Alles");
  EXPECT_EQ(run.status, 0) << run.err;
  // The expected order is by bytes: the source is stored in lower case (Linux becomes linux) while
  // the translation keeps its case, and the é entry comes last because its first byte, 0xC3, sorts
  // after every ASCII letter.
  EXPECT_EQ(run.out,
            "3d -> driedimensionaal (Adjective)\ngizmo -> dingetje (Noun)\nlinux -> Linux (Noun)\n"
            "\xC3\xA9lan -> elan (Noun)\n");
  EXPECT_EQ(Host("dict delete Alles").status, 0);
}

// A user dictionary whose files an earlier version named "NAME_eh.*" is the
// one the engine uses: every command and every route finds it.
TEST_F(EngineHostBrowse, ADictionaryNamedInSmallLettersIsFoundEverywhere) {
  ASSERT_EQ(Host("dict create Klein").status, 0);
  ASSERT_EQ(Host("dict add Klein gizmo dingetje noun").status, 0);
  const fs::path folder = fs::path(install_) / "User Dictionaries";
  // Each of the dictionary's files is renamed to the lower-case suffix; the existence check allows
  // for an extension the dictionary does not have.
  for (const char* extension : {"dic", "NDI", "NDX"}) {
    if (fs::exists(folder / ("Klein_EH." + std::string(extension)))) {
      fs::rename(folder / ("Klein_EH." + std::string(extension)), folder / ("Klein_eh." + std::string(extension)));
    }
  }
  ASSERT_FALSE(fs::exists(folder / "Klein_EH.dic"));
  EXPECT_TRUE(Has(Lines(Host("dict list").out), "Klein\t1"));
  EXPECT_EQ(Host("dict list Klein").out, "gizmo -> dingetje (Noun)\n");
  const std::string sentence = dir_.Write("in.txt", "The gizmo is red.\n");
  const std::string rtf = dir_.Write("in.rtf", "{\\rtf1\\ansi The gizmo is red.\\par}");
  for (const std::string& route : {std::string(), std::string("--direct-core ")}) {
    const HostRun run = Host(route + "--user-dictionary Klein '" + sentence + "'");
    EXPECT_EQ(run.status, 0) << route << run.err;
    EXPECT_EQ(run.out, "Het dingetje is rood.\n") << route;
  }
  EXPECT_EQ(Host("--user-dictionary Klein '" + rtf + "'").out, "{\\rtf1\\ansicpg1252\\uc1 Het dingetje is rood.\\par}");
  // Creating it again fails with 3, because the lower-case files count as an existing dictionary.
  EXPECT_EQ(Host("dict create Klein").status, 3);
  ASSERT_EQ(Host("dict add Klein shed huis noun").status, 0);
  EXPECT_EQ(Host("dict list Klein").out, "gizmo -> dingetje (Noun)\nshed -> huis (Noun)\n");
  ASSERT_EQ(Host("dict delete Klein").status, 0);
  EXPECT_FALSE(fs::exists(folder / "Klein_eh.dic"));
}

TEST_F(EngineHostBrowse, BadDictCommandsFailWithAMessage) {
  // Twice is made first so that several cases act on a dictionary that exists.
  ASSERT_EQ(Host("dict create Twice").status, 0);
  struct Case {
    const char* name;
    std::string args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"made twice", "dict create Twice", 3, "exists already"},
      {"add to none", "dict add Nosuch a b noun", 3, "no en-nl user dictionary named \"Nosuch\""},
      {"unknown part of speech", "dict add Twice a b thing", 2, "unknown part of speech"},
      {"gender of a verb", "dict add Twice a b verb --gender het", 2, "go with dict add of a noun"},
      {"remove what is not there", "dict remove Twice nothing", 3, "holds no entry"},
      {"a name out of the folder", "dict create ../Out", 2, "cannot be a user dictionary's name"},
      {"delete none", "dict delete Nosuch", 3, "no en-nl user dictionary"},
      {"an input file", "dict list Twice extra", 2, "dict list takes [NAME]"},
  };
  for (const Case& c : cases) {
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
  }
  // The rejected name ../Out must leave no file in the installation folder.
  EXPECT_FALSE(fs::exists(fs::path(install_) / "Out_EH.dic"));
  EXPECT_EQ(Host("dict delete Twice").status, 0);
}

// Registration switches user dictionaries on only where the machine has no
// setting: an installation whose setting is 0 refuses to create one, in
// words, and makes no file.
TEST_F(EngineHostBrowse, UserDictionariesSwitchedOffAreRefused) {
  // A separate registry folder, placed next to install inside the shared scratch folder.
  const fs::path off = root_->path() / "off";
  fs::create_directories(off / "registry");
  // The hive is written before registration, with the setting already 0.
  std::ofstream(off / "registry" / "HKLM.reg", std::ios::binary)
      << "REGISTRY HIVE 1\r\n\r\n[SOFTWARE\\Miravon\\TranslateNexlo Server]\r\n"
         "\"SupportsUserDictionaries\"=dword:00000000\r\n";
  // Its own socket folder, so this registration does not disturb the servers the suite already
  // uses.
  char servers[] = "/tmp/zr-dict-off-XXXXXX";
  ASSERT_NE(::mkdtemp(servers), nullptr);
  // The same env serves both the registration and the Host run, and it ends in a space as Host
  // requires.
  const std::string env = "ZR_REGISTRY_DIR='" + (off / "registry").string() + "' ZR_COM_DIR='" + servers + "' ";
  ASSERT_EQ(std::system((env + "'" + install_ + "/EnNlEngine' /RegServer >/dev/null 2>&1").c_str()), 0);
  const HostRun run = Host("dict create Never", env);
  std::error_code ignored;
  // The socket folder is removed right after the run, before any check.
  fs::remove_all(servers, ignored);
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(run.err.find("keeps no user dictionaries"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(fs::path(install_) / "User Dictionaries" / "Never_EH.dic"));
  // Reads the hive back to confirm that registration left the 0 setting in place.
  std::ifstream hive(off / "registry" / "HKLM.reg");
  std::stringstream text;
  text << hive.rdbuf();
  EXPECT_NE(text.str().find("\"SupportsUserDictionaries\"=dword:00000000"), std::string::npos);
}

}  // namespace
