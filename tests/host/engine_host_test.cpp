// engine-host as a person runs it: documents in three formats, standard input
// and output, and every kind of bad input or output ending with a clear
// message and its exit status, never with a crash or a false success.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include <unistd.h>
#include <sys/stat.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
  // With asCommand, args is the whole command to run.
  HostRun Host(const std::string& args, const std::string& stdinFile = "/dev/null", bool asCommand = false) {
    const std::string out = dir_.Native("stdout");
    const std::string err = dir_.Native("stderr");
    const std::string command = (asCommand ? std::string() : std::string("'") + ZR_DIST + "/engine-host' ") + args +
                                " <'" + stdinFile + "' >'" + out + "' 2>'" + err + "'";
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
  while (text.size() < 3 * (1 << 20))
    text += "Caf\xC3\xA9 na\xC3\xAFve \xCE\xA9mega \xF0\x9F\x98\x80 r\xC3\xA9sum\xC3\xA9.\r\n\r\n";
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

// A text on one line is cut into blocks at blanks: the blank at each cut
// stays, and no word runs into the next block's first one.
TEST_F(EngineHost, LargeTextOnOneLineComesBackWhole) {
  std::string text;
  while (text.size() < 300000) text += "Dogs walk in gardens. Fathers read papers every day, mostly. ";
  text += "Cats sleep.";
  const std::string input = dir_.Write("line.txt", text);
  const HostRun run = Host(NoWords() + "'" + input + "' -o '" + dir_.Native("line.out") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string out = Read(dir_.Native("line.out"));
  EXPECT_EQ(out.size(), text.size());
  EXPECT_TRUE(out == text);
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

// The general dictionaries know the forms of the frequent verbs and the
// function words of documentation prose in both languages: no line of the
// table comes back with a word marked unknown. (Only the full dictionaries
// built from the word lists hold them.)
TEST_F(EngineHost, FrequentVerbFormsAndFunctionWordsAreKnown) {
  if (std::string(ZR_GENERAL_DICTIONARIES) != "freedict") GTEST_SKIP() << "the sample dictionaries hold few words";
  struct Case {
    const char* direction;
    const char* lines;
  };
  const Case cases[] = {
      {"en-nl",
       "Fewer users reported the fault after the update.\n"
       "The sooner you upgrade, the better.\n"
       "The two programs are closely related.\n"
       "The installer somehow lost the settings.\n"
       "It runs, albeit slowly.\n"
       "Old kernels tend to break; the system tends to wait.\n"
       "The logs reside in a separate folder.\n"
       "The fonts are shipped with the editor.\n"
       "Two jobs are queued.\n"
       "We are reporting the problem to the authors.\n"
       "Only the programs that Provide it are shown.\n"
       "The non-malicious scripts and the fully-compatible drivers.\n"
       "It is sent via a web server.\n"
       "The warning is issued when you issue the command, issuing it twice.\n"
       "The lists are fetched from the Internet.\n"
       "See the section \xe2\x80\x9cManaging Automatically Installed Packages\xe2\x80\x9d first.\n"
       "Tag the packages; the tagged packages and a user-tag; tagging them cancels the pending actions.\n"
       "The numbered lines are bundled; the old version is superseded and the window reappears.\n"
       "The screen redraws, the programs interact, the report is emailed and he stepped on it.\n"
       "The version targeted for installation is shown; this command accepts names.\n"
       "The references are rewritten, the rules are obeyed and the cached packages are removed beforehand.\n"},
      {"nl-en",
       "Het programma kan grote bestanden opvangen.\n"
       "De wijziging zal extra werk met zich meebrengen.\n"
       "Deze map fungeert als archief.\n"
       "Het spel vraagt intu\xc3\xaf"
       "tie, geluk en logisch redeneren.\n"
       "Ik heb gegokt, het was een gok.\n"
       "De Europese en de Afrikaanse versie zijn min of meer gelijk.\n"
       "Hoe kleiner het bestand, des te sneller het laden.\n"
       "De instellingen zijn in de war geraakt.\n"
       "Het venster laat u toe om een commentaar te geven.\n"
       "Het is klaar, het laat u toe om een oplossing te kiezen en het zet de waarde.\n"
       "De bestanden die achtergebleven zijn, kunnen achterblijven op de achtergrond.\n"
       "U kunt elke wijziging \xe2\x80\x9congedaan\xe2\x80\x9d maken in een van de twee modi.\n"
       "U kunt het uzelf makkelijk maken.\n"
       "De bestanden worden achtergelaten en de controle wordt omzeild.\n"
       "Hij zet de achterpoort open; de configuratie is elders ondergebracht.\n"
       "Het programma bootst een terminal na; de vertalers maken correcties.\n"
       "Dit commando aanvaardt pakketnamen; het werd aanvaard.\n"
       "Het venster wordt aan de kant geschoven; hij schuift de laag en de balk verschuift.\n"
       "De versie werd vrijgegeven en de dienst draait.\n"
       "De bestanden, alsmede de mappen, worden erdoor vervangen; de knop staat erbij.\n"
       "U kunt dat achteraf doen, middels een script, of andersom.\n"
       "Gaandeweg verdwijnt het venster plots.\n"
       "Het inleidende deel noemt het eigenlijke gebruik van het pakket en diens vereisten.\n"
       "De tekst wordt herschreven; hij gehoorzaamt de regels.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const HostRun run =
        Host(std::string("--mark-unknown --direction ") + c.direction, dir_.Write("lines.txt", c.lines));
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) EXPECT_EQ(line.find('*'), std::string::npos) << line;
  }
}

// A document is one text to its reader, whatever the blocks it is handed
// over in: a text that named music in its first block is about music in
// the next ones, on both routes ("Elke noot", "the clef"), and a document
// that never named music keeps the words of any manual.
TEST_F(EngineHost, ATextAboutMusicStaysOneAcrossItsBlocks) {
  if (std::string(ZR_GENERAL_DICTIONARIES) != "freedict") GTEST_SKIP() << "the sample dictionaries hold few words";
  struct Case {
    const char* direction;
    const char* music;
    const char* plain;
    const char* musicWord;
    const char* plainWord;
  };
  const Case cases[] = {
      {"en-nl", "The melody is simple. The octave is high.\n\n", "Each note is short. The dog is red. ",
       "Elke noot is kort.", "Elke opmerking is kort."},
      {"nl-en", "De melodie is eenvoudig. Het octaaf is hoog.\n\n", "De sleutel is oud. De hond is rood. ",
       "The clef is old.", "The key is old."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // The first block ends at the blank line before the last paragraph,
    // which runs past the block's length and names no music.
    std::string text;
    while (text.size() < 65536 - 100) text += c.music;
    std::string last;
    while (last.size() < 300) last += c.plain;
    const std::string music = dir_.Write("music.txt", text + last + "\n");
    const std::string plain = dir_.Write("plain.txt", last + "\n");
    for (const char* route : {"", "--direct-core "}) {
      HostRun run = Host(std::string(route) + "--direction " + c.direction + " '" + music + "'");
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out.substr(run.out.rfind("\n\n") + 2, std::strlen(c.musicWord)), c.musicWord) << route;
      run = Host(std::string(route) + "--direction " + c.direction + " '" + plain + "'");
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out.substr(0, std::strlen(c.plainWord)), c.plainWord) << route;
    }
  }
}

// A menu path "Menu → Item (key)" is one name to the sentence around it:
// the sentence keeps its own order, each label is read as a label (its
// capitalised words as words, a command's verb as the imperative or the
// infinitive a menu writes), the key stays as typed, and in HTML each label
// keeps its element. (The arrow reaches the core only from a Unicode
// document, so these go through engine-host rather than the ANSI corpus.)
TEST_F(EngineHost, MenuPathsAreOneNameAndTheirLabelsReadAsLabels) {
  struct Case {
    const char* direction;
    const char* file;
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"en-nl", "path.txt", "Actions → Mark Upgradable (U)\n", "Acties → Markeer Opwaardeerbaar (U)\n"},
      // A separable verb's particle closes its imperative label.
      {"en-nl", "path.txt", "Actions → Clean obsolete files\n", "Acties → Maak verouderde bestanden schoon\n"},
      {"en-nl", "path.txt", "You can use Package → Install (+) to install the package.\n",
       "U kunt Pakket → Installeren (+) gebruiken om het pakket te installeren.\n"},
      {"en-nl", "path.txt", "To start it, select Actions → Play Minesweeper; the board appears.\n",
       "Om het te starten, selecteert u Acties → Speel Mijnenveger; het bord verschijnt.\n"},
      {"en-nl", "path.txt", "Actions → Forget new packages (f) clears the new status of all packages.\n",
       "Acties → Vergeet nieuwe pakketten (f) wist de nieuwe status van alle pakketten.\n"},
      // The menus' own words; "Tools" is an image editor's "Gereedschap"
      // after an arrow, the office programs' "Extra" after a dash, an en
      // dash as well.
      {"en-nl", "path.txt", "Choose Tools → Preferences.\n", "Kies Gereedschap → Voorkeuren.\n"},
      // A command named with "As" is the menus' infinitive with "als".
      {"en-nl", "path.txt", "Choose File → Save As.\n", "Kies Bestand → Opslaan als.\n"},
      {"en-nl", "path.txt", "Edit → Paste as → New Layer\n", "Bewerken → Plakken als → Nieuwe Laag\n"},
      {"en-nl", "path.txt", "Choose View – Toolbars.\n", "Kies Beeld – Werkbalken.\n"},
      {"en-nl", "path.txt", "Choose Tools – Options.\n", "Kies Extra – Opties.\n"},
      {"nl-en", "path.txt", "U kunt Ongedaan maken → Ongedaan maken (Control+u) gebruiken.\n",
       "You can use Undo → Undo (Control+u).\n"},
      {"en-nl", "path.html",
       "<p>You can use <span class=\"guimenu\">Package</span> → <span class=\"guimenuitem\">Install</span> "
       "(<code class=\"keycap\">+</code>) to install the package.</p>",
       "<p>U kunt <span class=\"guimenu\">Pakket</span> → <span class=\"guimenuitem\">Installeren</span> "
       "(<code class=\"keycap\">+</code>) gebruiken om het pakket te installeren.</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const HostRun run = Host(std::string("--direct-core --direction ") + c.direction + " '" +
                             dir_.Write(c.file, c.source) + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
  }
}

// Text through the engine server and text with the core in engine-host's
// own process come back byte for byte the same: every round-trip document
// and test document read as text (markup, entities, no-break spaces, every
// character they hold), in both directions, and a text of many blocks with
// the characters the engine escapes or reads differently.
TEST_F(EngineHost, BothRoutesGiveTheSameText) {
  std::vector<fs::path> documents;
  for (const char* folder : {"/roundtrip", "/documents"}) {
    for (const auto& entry : fs::directory_iterator(std::string(ZR_FIXTURES) + folder))
      documents.push_back(entry.path());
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
  // A full disk while the core writes is an output error too (1), not a
  // failed translation: a file size limit stands in for the disk.
  std::string big = "{\\rtf1 ";
  while (big.size() < 40000) big += "The dog walks to the station and the house.\\par ";
  const std::string bigRtf = dir_.Write("big.rtf", big + "}");
  const HostRun full = Host("sh -c \"trap '' XFSZ; ulimit -f 16; exec '" + std::string(ZR_DIST) + "/engine-host' " +
                                NoWords() + "'" + bigRtf + "' -o '" + dir_.Native("big-out.rtf") + "'\"",
                            "/dev/null", true);
  EXPECT_EQ(full.status, 1) << full.err;
  EXPECT_NE(full.err.find("read or write error"), std::string::npos) << full.err;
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

// --trace prints per sentence the stages and the named rules that fired, with
// the words they touched. The trace of one sentence of each direction over
// the general dictionaries is pinned: a rule change that alters it shows
// here as a readable difference (the fixture is the new trace to review).
TEST_F(EngineHost, TracePrintsTheStagesAndTheRulesThatFired) {
  struct Case {
    const char* direction;
    const char* sentence;
    const char* pinned;
  };
  const Case cases[] = {
      {"en-nl", "The man who reads the book is my father.\n", "trace/en_nl.txt"},
      {"nl-en", "Dat boek heb ik nog niet gelezen.\n", "trace/nl_en.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const HostRun plain = Host(std::string("--direction ") + c.direction, dir_.Write("in.txt", c.sentence));
    const HostRun traced = Host(std::string("--direction ") + c.direction + " --trace", dir_.Native("in.txt"));
    ASSERT_EQ(traced.status, 0) << traced.err;
    // The trace changes nothing in the translation.
    EXPECT_EQ(traced.out, plain.out);
    EXPECT_EQ(traced.err, Read(std::string(ZR_FIXTURES) + "/" + c.pinned)) << traced.err;
  }
}

// A NUL inside a document (and in text the old end-of-file mark 0x1A) is
// refused with a message, never taken for the end of it; with nothing after
// it, it changes nothing. RTF binary data (\binN) is copied as it stands.
TEST_F(EngineHost, ControlBytesInsideADocumentAreRefusedNotTheEnd) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    const char* file;
    std::string content;
    bool direct;
  } refused[] = {
      {"NUL in text", "nul.txt", "Hello world.\0 The dog walks.\n"s, false},
      {"NUL in text, core", "nul2.txt", "Hello world.\0 The dog walks.\n"s, true},
      {"0x1A in text", "eof.txt", "Hello world.\x1A The dog walks.\n"s, true},
      {"NUL in HTML", "nul.html", "<html><body><p>Hello\0 world</p><p>The dog</p></body></html>"s, true},
      {"NUL in RTF", "nul.rtf", "{\\rtf1 Hello\0 world.\\par The dog.\\par}"s, true},
      // A backslash does not make a NUL a symbol: the reader ends there too.
      {"NUL after a backslash in RTF", "nul2.rtf", "{\\rtf1 Hello\\\0 world.\\par The dog.\\par}"s, true},
  };
  for (const auto& c : refused) {
    const std::string input = dir_.Write(c.file, c.content);
    const HostRun run = Host(std::string(c.direct ? "--direct-core " : "") + NoWords() + "'" + input + "'");
    EXPECT_EQ(run.status, 3) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("NUL"), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
  }
  // Nothing after the mark: translated as the text before it.
  const HostRun tail = Host("--direct-core " + NoWords() + "'" + dir_.Write("tail.txt", "The dog walks.\n\x1A"s) + "'");
  EXPECT_EQ(tail.status, 0) << tail.err;
  EXPECT_NE(tail.out.find("The dog walks."), std::string::npos) << tail.out;
  // Binary data holding NUL bytes, braces and backslashes is skipped and
  // kept byte for byte; the text around it is read.
  const std::string binary = "\0{\\}\x1A\0"s;
  const std::string rtf = dir_.Write("bin.rtf", "{\\rtf1 Hello {\\*\\blipuid \\bin6 "s + binary + "} world.\\par}"s);
  const HostRun bin = Host(NoWords() + "'" + rtf + "'");
  ASSERT_EQ(bin.status, 0) << bin.err;
  EXPECT_NE(bin.out.find("\\bin6 " + binary + "}"), std::string::npos) << bin.out;
  EXPECT_NE(bin.out.find("world"), std::string::npos) << bin.out;
}

// Ctrl-C (or a kill) while engine-host works leaves none of its scratch
// files behind: here while it still copies standard input.
TEST_F(EngineHost, AnInterruptedRunLeavesNoScratchFiles) {
  const fs::path scratch = dir_.path() / "tmp";
  fs::create_directories(scratch);
  const std::string fifo = dir_.Native("input.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("TMPDIR", scratch.c_str(), 1);
    const int in = ::open(fifo.c_str(), O_RDONLY);
    ::dup2(in, 0);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl((std::string(ZR_DIST) + "/engine-host").c_str(), "engine-host", "--direct-core", "-", nullptr);
    ::_exit(127);
  }
  const int writer = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  const std::string text = "The dog walks.\n";
  ASSERT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  // Its copy of the input is there while it waits for more.
  for (int i = 0; i < 500 && fs::is_empty(scratch); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(fs::is_empty(scratch));
  ::kill(child, SIGINT);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(writer);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
  EXPECT_TRUE(fs::is_empty(scratch)) << fs::directory_iterator(scratch)->path();
}

// -o writes into what it names: a symbolic link's target (the link stays),
// an existing file keeping its mode, owner and other names, a pipe, a device,
// standard output by its names (appended to when the shell appends); every
// output that could not be written is a failure.
TEST_F(EngineHost, OutputGoesIntoWhatItNames) {
  const std::string input = dir_.Write("in.txt", "The dog walks.\n");
  const std::string translated = "De hond loopt.\n";
  const std::string host = std::string("'") + ZR_DIST + "/engine-host' '" + input + "' ";

  // A link, also one whose target is not there yet.
  dir_.Write("real.txt", "old\n");
  fs::create_symlink("real.txt", dir_.path() / "link.txt");
  fs::create_symlink("new.txt", dir_.path() / "dangling.txt");
  for (const char* link : {"link.txt", "dangling.txt"}) {
    const HostRun run = Host("'" + input + "' -o '" + dir_.Native(link) + "'");
    ASSERT_EQ(run.status, 0) << link << ": " << run.err;
    EXPECT_TRUE(fs::is_symlink(dir_.path() / link)) << link;
  }
  EXPECT_EQ(Read(dir_.Native("real.txt")), translated);
  EXPECT_EQ(Read(dir_.Native("new.txt")), translated);

  // A private file stays private; a file with two names keeps both; a file
  // of another owner keeps its owner (only root can give files away).
  const std::string secret = dir_.Write("secret.txt", "old\n");
  ::chmod(secret.c_str(), 0600);
  const std::string first = dir_.Write("first.txt", "old\n");
  fs::create_hard_link(first, dir_.path() / "second.txt");
  const std::string owned = dir_.Write("owned.txt", "old\n");
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(owned.c_str(), 65534, 65534), 0);
  }
  for (const std::string& file : {secret, first, owned}) {
    const HostRun run = Host("'" + input + "' -o '" + file + "'");
    ASSERT_EQ(run.status, 0) << file << ": " << run.err;
    EXPECT_EQ(Read(file), translated) << file;
  }
  struct stat info {};
  ASSERT_EQ(::stat(secret.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(Read(dir_.Native("second.txt")), translated);
  ASSERT_EQ(::stat(first.c_str(), &info), 0);
  EXPECT_EQ(info.st_nlink, 2u);
  if (root) {
    ASSERT_EQ(::stat(owned.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
  }

  // Standard output by its names: into a pipe, into a file, appended.
  const std::string piped = dir_.Native("piped.txt");
  EXPECT_EQ(std::system((host + "-o /dev/stdout | cat >'" + piped + "'").c_str()), 0);
  EXPECT_EQ(Read(piped), translated);
  const std::string appended = dir_.Write("appended.txt", "before\n");
  EXPECT_EQ(std::system((host + "-o /dev/fd/1 >>'" + appended + "'").c_str()), 0);
  EXPECT_EQ(Read(appended), "before\n" + translated);
  EXPECT_TRUE(fs::is_symlink("/dev/stdout") || !fs::exists("/dev/stdout"));

  // A named pipe is written into, not replaced.
  const std::string fifo = dir_.Native("out.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string fromFifo = dir_.Native("from-fifo.txt");
  EXPECT_EQ(std::system(("cat '" + fifo + "' >'" + fromFifo + "' & " + host + "-o '" + fifo + "'; wait").c_str()), 0);
  EXPECT_EQ(Read(fromFifo), translated);
  EXPECT_FALSE(fs::is_regular_file(fifo));

  // Nowhere to go: each a failure with its message.
  const BadCase failures[] = {
      {"a full device", "'" + input + "' -o /dev/full", 1, "No space left"},
      {"a descriptor not open", "'" + input + "' -o /dev/fd/9", 1, "not open for writing"},
      {"a link into a missing folder", "'" + input + "' -o '" + dir_.Native("astray.txt") + "'", 1, "does not exist"},
  };
  fs::create_symlink("none/x.txt", dir_.path() / "astray.txt");
  for (const BadCase& c : failures) {
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
  }
}

// The command line's conventions: --version, "--name=value", "--" before an
// input that starts with "-", and a usage error that ends with one short
// usage line, not the whole usage.
TEST_F(EngineHost, CommandLineConventions) {
  HostRun run = Host("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("engine-host (zeroruv) ", 0), 0u) << run.out;

  const std::string dutch = dir_.Write("-dutch.txt", "De hond loopt.\n");
  run = Host("--direction=nl-en -- '" + dutch + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "The dog walks.\n");
  run = Host("--direction=nl-en --format=text -o='" + dir_.Native("out.txt") + "' -- -", dutch);
  EXPECT_EQ(run.status, 2);  // -o takes no "=": it is a short option
  run = Host("--direction=nl-en -- -", dutch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "The dog walks.\n");

  const struct {
    const char* args;
    const char* message;
  } errors[] = {
      {"--mark-unknown=1", "--mark-unknown takes no value"},
      {"--direction=xx-yy", "unknown direction"},
      {"--frobnicate", "unknown option --frobnicate"},
      {"--direction", "--direction needs a value"},
      {"dict frob", "unknown dict command"},
      {"dict add Mijn gizmo", "dict add takes NAME WORD TRANSLATION POS"},
      {"--alternatives --direct-core", "--alternatives asks the engine server"},
  };
  for (const auto& e : errors) {
    run = Host(e.args);
    EXPECT_EQ(run.status, 2) << e.args;
    EXPECT_EQ(run.err.rfind(std::string("engine-host: ") + e.message, 0), 0u) << e.args << ": " << run.err;
    // The message and one usage line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << e.args << ": " << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
  }
}

// Input in the other direction's language is translated as asked, with a
// warning; input in the right language, or of words no dictionary knows,
// gets none.
TEST_F(EngineHost, WarnsWhenTheInputLooksLikeTheOtherLanguage) {
  const std::string dutch = dir_.Write("nl.txt", "De hond loopt naar het station. Ik lees de handleiding.\n");
  const std::string english = dir_.Write("en.html", "<p>The dog walks to the station. I read the manual.</p>");
  HostRun run = Host("'" + dutch + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("warning: the input looks like Dutch"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--direction nl-en"), std::string::npos) << run.err;
  run = Host("--direction nl-en '" + english + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("warning: the input looks like English"), std::string::npos) << run.err;
  for (const std::string& args : {"--direction nl-en '" + dutch + "'", "'" + english + "'",
                                  "'" + dir_.Write("names.txt", "Xyzzy frobnicates the blorf quux.\n") + "'"}) {
    run = Host(args);
    EXPECT_EQ(run.status, 0) << args;
    EXPECT_EQ(run.err, "") << args;
  }
}

// --alternatives writes each line's translation and, under it, the
// translations the engine offers for each word that has more than one:
// every one the dictionaries hold ("file" has four nouns, "know" keeps
// "weten" where the sentence asks for "kennen", "walks" the noun), a verb
// other than the chosen word as its infinitive ("lezen", not the stem "lez").
TEST_F(EngineHost, AlternativesAsTheEngineGivesThem) {
  const HostRun run = Host("--alternatives", dir_.Write("in.txt", "Open the file.\n\nThe dog walks.\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Open het bestand.\n  file: bestand | archief | beurt | boekentas\n\nDe hond loopt.\n"
            "  walks: loopt | wandeling\n");
  const struct {
    const char* direction;
    const char* text;
    const char* line;
  } cases[] = {
      {"en-nl", "I know the file.\n", "\n  know: ken | weten\n"},
      {"en-nl", "I know it.\n", "\n  know: weet | kennen\n"},
      {"en-nl", "I read the manual.\n", "\n  read: lees | lezen\n"},
      {"nl-en", "Het bestand is groot.\n", "\n  bestand: file | "},
      {"nl-en", "Ik ken de man.\n", "\n  ken: know | "},
  };
  for (const auto& c : cases) {
    const HostRun answer =
        Host(std::string("--direction ") + c.direction + " --alternatives", dir_.Write("case.txt", c.text));
    ASSERT_EQ(answer.status, 0) << c.text << answer.err;
    EXPECT_NE(answer.out.find(c.line), std::string::npos) << c.text << answer.out;
  }
  // With --mark-unknown the correspondences cover the marked word, and the
  // other words still find their alternatives.
  const HostRun marked =
      Host("--alternatives --mark-unknown", dir_.Write("unknown.txt", "The blorf opens the file.\n"));
  ASSERT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(marked.out.substr(0, marked.out.find('\n')), "De *blorf opent het bestand.");
  EXPECT_NE(marked.out.find("\n  file: bestand | archief"), std::string::npos) << marked.out;
  const HostRun rtf = Host("--alternatives '" + dir_.Write("in.rtf", "{\\rtf1 The dog.\\par}") + "'");
  EXPECT_EQ(rtf.status, 2);
  EXPECT_NE(rtf.err.find("takes text"), std::string::npos) << rtf.err;
}

}  // namespace
