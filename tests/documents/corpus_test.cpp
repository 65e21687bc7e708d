// Real documents (tests/fixtures/documents: HTML as Debian ships it, pages in
// legacy charsets, RTF as word processors write it) through engine-host.
// Over a dictionary without entries every word, every entity and every line
// comes back, in order, in UTF-8; over the general dictionary the document
// is translated without an error.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) { return zr_test::ReadWholeFile(path); }

std::string ToUtf8(const std::string& bytes, const char* charset) {
  iconv_t cd = iconv_open("UTF-8", charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string in = bytes;
  std::string out(bytes.size() * 4 + 16, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size();
  std::size_t room = out.size();
  iconv(cd, &from, &left, &to, &room);
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

// The words of the text outside tags (letters, also beyond ASCII), and the entities.
std::vector<std::string> WordsAndEntities(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  std::vector<std::string> words;
  const std::regex word("&[A-Za-z#0-9]+;|[A-Za-z\\x80-\\xFF]{2,}");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    words.push_back(it->str());
  }
  return words;
}

class Corpus : public ::testing::Test {
 protected:
  int Host(const std::string& args) {
    const std::string command = std::string("'") + ZR_DIST + "/engine-host' " + args + " 2>/dev/null";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  zr_test::ScratchFolder dir_{"corpus"};
};

TEST_F(Corpus, HtmlPagesKeepEveryWordAndEntityAndComeBackInUtf8) {
  const struct {
    const char* file;
    const char* charset;
  } pages[] = {{"debian-users-and-groups.html", "UTF-8"},
               {"debian-libffi-closure-example.html", "UTF-8"},
               {"legacy-windows-1250.html", "WINDOWS-1250"},
               {"legacy-koi8-r.html", "KOI8-R"},
               {"legacy-undeclared-windows-1252.html", "WINDOWS-1252"}};
  for (const auto& page : pages) {
    const fs::path input = fs::path(ZR_FIXTURES) / "documents" / page.file;
    const std::string output = dir_.Native(std::string("out-") + page.file);
    ASSERT_EQ(Host("--dictionary '" + std::string(ZR_DOCUMENTS_DICT) + "/no_words_' '" + input.string() + "' -o '" +
                   output + "'"),
              0)
        << page.file;
    const std::string in = ToUtf8(Read(input), page.charset);
    const std::string out = Read(output);
    std::size_t at = 0;
    for (const std::string& w : WordsAndEntities(in)) {
      const std::size_t found = out.find(w, at);
      ASSERT_NE(found, std::string::npos) << page.file << ": " << w;
      at = found + w.size();
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), std::count(in.begin(), in.end(), '\n')) << page.file;
    if (in.find("charset") != std::string::npos || in.find("<head>") != std::string::npos) {
      EXPECT_NE(out.find("charset=utf-8"), std::string::npos) << page.file;
    }
    // Translated with the general dictionary, the page is still a page.
    const std::string translated = dir_.Native(std::string("nl-") + page.file);
    ASSERT_EQ(Host("'" + input.string() + "' -o '" + translated + "'"), 0) << page.file;
    std::string nl = Read(translated);
    for (char& c : nl) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(nl.find("</html"), std::string::npos) << page.file;
  }
}

// The text of an RTF document: control words, escapes and braces out.
std::string RtfText(const std::string& rtf) {
  std::string text = std::regex_replace(rtf, std::regex("\\\\u-?[0-9]+ ?.?|\\\\'[0-9a-fA-F]{2}"), "#");
  text = std::regex_replace(text, std::regex("\\\\[a-z]+-?[0-9]* ?|[{}]"), " ");
  return text;
}

// RTF as pandoc writes it (typographic quotes and dashes as \u words with a
// fallback, tables, lists) and as LibreOffice writes it (its header groups:
// generator, user properties, style sheet, information, page styles; text
// in \loch groups) keeps its words and its groups.
TEST_F(Corpus, RtfDocumentsKeepEveryWord) {
  for (const char* file : {"pandoc-station.rtf", "libreoffice-station.rtf"}) {
    const fs::path input = fs::path(ZR_FIXTURES) / "documents" / file;
    const std::string output = dir_.Native(std::string("out-") + file);
    ASSERT_EQ(Host("--dictionary '" + std::string(ZR_DOCUMENTS_DICT) + "/no_words_' '" + input.string() + "' -o '" +
                   output + "'"),
              0)
        << file;
    const std::string in = Read(input);
    const std::string out = Read(output);
    const std::string outText = RtfText(out);
    std::size_t at = 0;
    for (const std::string& w : WordsAndEntities(RtfText(in))) {
      const std::size_t found = outText.find(w, at);
      ASSERT_NE(found, std::string::npos) << file << ": " << w;
      at = found + w.size();
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), '{'), std::count(out.begin(), out.end(), '}')) << file;
    const std::string translated = dir_.Native(std::string("nl-") + file);
    ASSERT_EQ(Host("'" + input.string() + "' -o '" + translated + "'"), 0) << file;
    const std::string nl = Read(translated);
    EXPECT_EQ(std::count(nl.begin(), nl.end(), '{'), std::count(nl.begin(), nl.end(), '}')) << file;
  }
}

}  // namespace

namespace {

class RealText : public Corpus {
 protected:
  // The translation of a text with the general dictionaries, as UTF-8.
  // route: "--direct-core " (the core in engine-host), or "" (the engine server).
  std::string Translated(const std::string& text, const char* direction, const char* extension = ".txt",
                         const char* route = "--direct-core ") {
    const std::string input = dir_.Native(std::string("in") + extension);
    std::ofstream(input, std::ios::binary) << text;
    const std::string output = dir_.Native(std::string("out") + extension);
    EXPECT_EQ(Host(std::string(route) + "--direction " + direction + " '" + input + "' -o '" + output + "'"), 0);
    return Read(output);
  }
};

// Words after a no-break space are translated, and the no-break space comes
// back, in text and in HTML, both directions.
TEST_F(RealText, WordsAfterANoBreakSpaceAreTranslated) {
  const std::string nbsp = "\xC2\xA0";
  // UTF-8 text keeps them, and an ellipsis, on both routes (through the
  // engine server too, which reads them as a blank and full stops).
  const std::string ellipsis = "\xE2\x80\xA6";
  for (const char* route : {"--direct-core ", ""}) {
    EXPECT_EQ(Translated("The dog" + nbsp + "walks home" + ellipsis + " The dog walks.\n", "en-nl", ".txt", route),
              "De hond" + nbsp + "loopt naar huis" + ellipsis + " De hond loopt.\n")
        << route;
    EXPECT_EQ(Translated("Het huis" + nbsp + "is groot" + ellipsis + "\n", "nl-en", ".txt", route),
              "The house" + nbsp + "is big" + ellipsis + "\n")
        << route;
  }
  EXPECT_EQ(Translated("<p>1.1." + nbsp + "The dog" + nbsp + "walks.</p>", "en-nl", ".html"),
            "<p>1.1." + nbsp + "De hond" + nbsp + "loopt.</p>");
  EXPECT_EQ(Translated("<p>De hond" + nbsp + "loopt.</p>", "nl-en", ".html"), "<p>The dog" + nbsp + "walks.</p>");
}

// A translated word keeps the elements quoted with it inside its quotation
// marks, also when it is written as two words (a Dutch compound) or moves.
TEST_F(RealText, QuotedWordsKeepTheirElements) {
  const std::string q = "<span class=\"quote\">\xE2\x80\x9C<span class=\"quote\">";
  const std::string end = "</span>\xE2\x80\x9D</span>";
  EXPECT_EQ(Translated("<p>The " + q + "dog" + end + " walks.</p>", "en-nl", ".html"),
            "<p>De " + q + "hond" + end + " loopt.</p>");
  const std::string nl = Translated("<p>Een " + q + "koppelingsoptie" + end + " is nuttig.</p>", "nl-en", ".html");
  EXPECT_NE(nl.find(q + "link option" + end), std::string::npos) << nl;
}

// A word typed with a capital inside a sentence is kept as a name unless the
// dictionary holds it with its capital (a language, a place).
TEST_F(RealText, CapitalisedWordsInsideASentenceAreNames) {
  const std::string en = Translated("He speaks English with Windows and Office.\n", "en-nl");
  EXPECT_NE(en.find("Windows en Office"), std::string::npos) << en;
  EXPECT_NE(en.find("Engels"), std::string::npos) << en;
  // A reference word is a word ("Section 2" is "Paragraaf 2").
  const std::string section = Translated("The dog is in Section 2.\n", "en-nl");
  EXPECT_NE(section.find("Paragraaf 2"), std::string::npos) << section;
  // At the start of a sentence the capital says nothing.
  const std::string start = Translated("Windows are open.\n", "en-nl");
  EXPECT_EQ(start.find("Windows"), std::string::npos) << start;
  // Nor after a heading's number, and a caption's word is a word.
  const std::string heading = Translated("2.3 Installing packages\n\nExample 2.1 shows the dog.\n", "en-nl");
  EXPECT_EQ(heading.rfind("2.3 ", 0), 0u) << heading;
  EXPECT_EQ(heading.find("Installing"), std::string::npos) << heading;
  EXPECT_NE(heading.find("Voorbeeld 2.1"), std::string::npos) << heading;
  EXPECT_EQ(Translated("2,3 Pakketten\n\nZie Voorbeeld 2,1.\n", "nl-en"), "2,3 Packages\n\nSee Example 2,1.\n");
}

// Dutch writes the names of menus and options with a capital: a word the
// dictionary holds as an ordinary noun is translated and keeps its capital;
// a name the dictionary translates as a name ("Anna"), and a word next to
// another capitalised one ("Den Haag") or after a name's particle, stay as typed.
TEST_F(RealText, DutchMenuWordsWithACapitalAreTranslated) {
  const std::string menu = Translated("Kies het menu Acties of Opties.\n", "nl-en");
  EXPECT_NE(menu.find("Actions or Options"), std::string::npos) << menu;
  const std::string names = Translated("Peter en Anna wonen in Den Haag.\n", "nl-en");
  EXPECT_NE(names.find("Anna"), std::string::npos) << names;
  EXPECT_NE(names.find("Den Haag"), std::string::npos) << names;
  const std::string particle = Translated("Het boek van Jan van Dam is goed.\n", "nl-en");
  EXPECT_NE(particle.find("Dam"), std::string::npos) << particle;
  // Only nouns: a key's name ("enter" is also a verb's stem) stays as typed.
  const std::string key = Translated("Druk op Enter om verder te gaan.\n", "nl-en");
  EXPECT_NE(key.find("Enter"), std::string::npos) << key;
}

// The visible text of an RTF document: control words and braces out, an
// escaped backslash one backslash.
std::string RtfVisibleText(const std::string& rtf) {
  std::string text = std::regex_replace(rtf, std::regex("\\\\\\\\"), "\x01");
  text = std::regex_replace(text, std::regex("\\\\[a-z]+-?[0-9]* ?|[{}]"), "");
  std::replace(text.begin(), text.end(), '\x01', '\\');
  return text;
}

// An element around a word that the rules merge with another ("does not"
// is "niet", "the same" is "dezelfde"), that they move ("is", a Dutch verb
// at the end of its clause, a negation that goes to the front) or whose
// neighbour they move away stays around the word's translation instead of
// coming back empty, and an element around several words keeps them all.
TEST_F(RealText, ElementsStayAroundMergedAndMovedWords) {
  struct Case {
    const char* direction;
    std::string in;
    std::string wanted;
  };
  const std::vector<Case> cases = {
      {"en-nl", "<p>This does <em>not</em> indicate it.</p>", "<em>niet</em>"},
      {"en-nl", "<p>It is matched against the <em>same</em> version.</p>", "<em>dezelfde</em> versie"},
      {"en-nl", "<p>These keys work while the menu is <em>not</em> active.</p>", " <em>niet</em> "},
      {"en-nl", "<p>It is <b>not</b>, he said.</p>", "<b>niet</b>"},
      // Nested, as DocBook writes emphasis.
      {"en-nl", "<p>This does <span class=\"emphasis\"><em>not</em></span> indicate it.</p>",
       "<span class=\"emphasis\"><em>niet</em></span>"},
      // Two source words in the element, one word written, and it moves.
      {"en-nl",
       "<p>You must find all the squares that <span class=\"emphasis\"><em>do not</em></span> contain mines.</p>",
       "<span class=\"emphasis\"><em>niet</em></span>"},
      // The moved word itself is in the element.
      // ... and ends its clause: the blank typed after the element stays
      // between the words, the full stop follows the element.
      {"en-nl", "<p>I think that the menu <i>is</i> really active.</p>", "<i>is</i>."},
      {"en-nl", "<p>I know that the menu <span class=\"emphasis\"><em>is</em></span>\nreally active, he said.</p>",
       "<span class=\"emphasis\"><em>is</em></span>,"},
      // The words a verb passes keep their element whole.
      {"en-nl", "<p>It works while the menu is <b>very active</b>.</p>", "<b>erg "},
      // A verb put right before a word in an element stays outside it.
      {"en-nl", "<p>This gives a component that counts the number of removals <em>and</em> then stops.</p>",
       "telt <em>en</em>"},
      // A verb moved past a word in an element leaves the element whole.
      {"en-nl", "<p>This gives a component that counts the number of removals <em>and</em> canceled actions.</p>",
       "verwijderingen <em>en</em> geannuleerde acties telt"},
      // A verb sent to the end of its clause past an element leaves the
      // blank typed before the element where it was (no "verwijderen ."),
      // an element around the verb alone goes with it, and the element
      // around a heading's second word stays around it when the gerund
      // before it goes to the end.
      {"en-nl", "<p>You can remove <i>old</i> files.</p>", "<i>oude</i> bestanden verwijderen.</p>"},
      {"en-nl", "<p>You can <b>remove</b> old files.</p>", "kunt oude bestanden <b>verwijderen</b>.</p>"},
      {"en-nl", "<p>To remove <i>old</i> files</p>", "<i>oude</i> bestanden te verwijderen</p>"},
      {"en-nl", "<h2>Removing <i>old</i> files</h2>", "<h2><i>Oude</i> bestanden verwijderen</h2>"},
      // A preposition the verb takes along stays outside the key's element.
      {"en-nl", "<p>You can press <span class=\"keycap\"><strong>q</strong></span> to quit.</p>",
       "op <span class=\"keycap\"><strong>q</strong></span> drukken"},
      // An inline code element is a word of the sentence (a name kept as
      // typed): it moves with its phrase and keeps its markup, and a verb
      // moves past it as past any name.
      {"en-nl", "<h2>Using <code>aptitude</code> with apt</h2>", "<h2><code>aptitude</code> met apt gebruiken</h2>"},
      {"en-nl", "<p>You can run <code>aptitude</code> to install packages.</p>",
       "kunt <code>aptitude</code> draaien om"},
      {"nl-en", "<p>U kunt <code>aptitude</code> gebruiken om pakketten te installeren.</p>",
       "use <code>aptitude</code> to install"},
      // The blank typed after a key whose verb moved away goes: the full
      // stop follows the key.
      {"nl-en", "<p>U kunt de lijst bijwerken door op <kbd>u</kbd> te drukken.</p>", "pressing <kbd>u</kbd>.</p>"},
      {"nl-en", "<p>U kunt de lijst bijwerken door op <span class=\"keycap\"><strong>u</strong></span> te drukken.</p>",
       "</strong></span>.</p>"},
      {"nl-en", "<p>U moet naar de pagina <b>Hulp</b> gaan als u vragen hebt.</p>", "go <b>Help</b> if"},
      {"nl-en", "<p>De oplosser zal <span class=\"emphasis\"><em>alle</em></span> aanbevelingen negeren.</p>",
       "ignore <span class=\"emphasis\"><em>all</em></span>"},
      {"nl-en", "<p>Als u daarentegen een actie <em>afwijst</em>, zal de oplosser die actie nooit kiezen.</p>",
       "<em>reject</em>"},
      {"nl-en", "<p>Ik weet dat hij het boek <b>leest</b> vandaag.</p>", "<b>reads</b>"},
      // A negation written after "be" keeps its element.
      {"nl-en", "<p>Als het menu <em>niet</em> geactiveerd is, werkt het.</p>", "is <em>not</em> activated"},
      {"nl-en",
       "<p>Behandel aanbevolen pakketten <span class=\"emphasis\"><em>niet</em></span> als vereisten bij het "
       "installeren van nieuwe pakketten (dit heeft voorrang op instellingen).</p>",
       "not</em></span>"},
  };
  for (const Case& c : cases) {
    const std::string out = Translated(c.in, c.direction, ".html");
    EXPECT_NE(out.find(c.wanted), std::string::npos) << c.in << "\n" << out;
    EXPECT_FALSE(std::regex_search(out, std::regex("<(em|b|i|span|strong)[^>]*></\\1>"))) << "an element came back empty: " << out;
    EXPECT_FALSE(std::regex_search(out, std::regex("</(em|b|i|span|strong)>\\s+[.,]"))) << "a blank before punctuation: " << out;
  }
}

// RTF: a verb sent to the end of its clause leaves the formatting groups
// of the words it passes where they were typed, each around its own word.
TEST_F(RealText, RtfGroupsStayAroundTheirWordsWhenAVerbMoves) {
  const std::string out =
      Translated("{\\rtf1\\ansi You can remove {\\i old} files.\\par You can {\\b remove} old files.\\par}", "en-nl",
                 ".rtf");
  EXPECT_NE(out.find("{\\i  oude} bestanden verwijderen.\\par"), std::string::npos) << out;
  EXPECT_NE(out.find("oude bestanden verwijderen."), std::string::npos) << out;
  EXPECT_EQ(out.find(" ."), std::string::npos) << out;
}

// A preposition English does without is taken out before a key name in
// its element; the element keeps the key. (The verbs that move past the key
// still leave the blank typed after it before the full stop.)
TEST_F(RealText, ATakenOutPrepositionLeavesTheKeyInItsElement) {
  const std::string out =
      Translated("<p>Dit doet u door op <span class=\"keycap\"><strong>q</strong></span> te drukken.</p>", "nl-en", ".html");
  EXPECT_NE(out.find("pressing <span class=\"keycap\"><strong>q</strong></span>"), std::string::npos) << out;
  EXPECT_FALSE(std::regex_search(out, std::regex("<(span|strong)[^>]*></\\1>"))) << out;
}

// The keys of a combination typed as code elements joined by "+" are one
// word kept as typed: each key is written once, in its place, with the
// full stop after the last one, and a sentence's first word that is one
// loses nothing of its element.
TEST_F(RealText, KeyCombinationsAreWrittenOnce) {
  const std::string ctrl = "<kbd>Ctrl</kbd>";
  const std::string shift = "<kbd>Shift</kbd>";
  const std::string u = "<kbd>U</kbd>";
  struct Case {
    const char* direction;
    std::string in;
    std::string wanted;
  };
  const std::vector<Case> cases = {
      {"en-nl", "<p>You can also use the shortcut " + ctrl + "+" + u + ".</p>", ctrl + "+" + u + " gebruiken.</p>"},
      {"en-nl", "<p>Press " + shift + "+" + ctrl + " to move the layer.</p>", "op " + shift + "+" + ctrl + " om"},
      {"en-nl", "<p>" + ctrl + "+" + u + " opens a search field.</p>", "<p>" + ctrl + "+" + u + " opent"},
      {"nl-en", "<p>Typ " + ctrl + "+" + shift + "+" + u + " en de code.</p>", ctrl + "+" + shift + "+" + u + " and"},
      {"nl-en", "<p>Met " + ctrl + "+" + u + " opent u een zoekveld.</p>", "With " + ctrl + "+" + u + " you open"},
      {"nl-en", "<p>" + ctrl + "+" + u + " opent een zoekveld.</p>", "<p>" + ctrl + "+" + u + " "},
  };
  for (const Case& c : cases) {
    const std::string out = Translated(c.in, c.direction, ".html");
    EXPECT_NE(out.find(c.wanted), std::string::npos) << c.in << "\n" << out;
    EXPECT_FALSE(std::regex_search(out, std::regex("[A-Za-z]<kbd>"))) << "a key written twice: " << out;
    EXPECT_EQ(out.find('\x1A'), std::string::npos) << out;
  }
}

// A key named in a keycap element is written as the keyboard prints it in
// both directions, and read as a noun: the object of "press"/"druk op"
// ("Press [Enter]", not "Busy on [Enter]"), a subject, a name that takes
// no article and joins no compound (no key written twice). A keycap
// element that holds prose ("Shift-toets", a placeholder word) is
// translated as before.
TEST_F(RealText, KeyNamesInKeycapsStayAsPrinted) {
  auto key = [](const char* name) {
    return std::string("<span class=\"keycap\"><strong>") + name + "</strong></span>";
  };
  struct Case {
    const char* direction;
    std::string in;
    std::string wanted;
  };
  const std::vector<Case> cases = {
      {"en-nl", "<p>" + key("Shift") + " toggles the mode.</p>", "<p>" + key("Shift") + " schakelt"},
      {"en-nl", "<p>You must push " + key("Alt") + " before " + key("Shift") + ".</p>", "voor " + key("Shift")},
      {"en-nl", "<p>or by using the keyboard shortcut " + key("Ctrl") + "+" + key("M") + ".</p>",
       "toetsenbordsneltoets " + key("Ctrl") + "+" + key("M")},
      {"nl-en", "<p>Druk op " + key("Enter") + " om te bevestigen.</p>", "Press " + key("Enter") + " to"},
      {"nl-en", "<p>" + key("Shift") + " schakelt de modus om.</p>", key("Shift") + " toggles the mode"},
      {"nl-en", "<p>Door op " + key("Tab") + " te drukken verbergt u de vensters.</p>", "By pressing " + key("Tab")},
      {"nl-en", "<p>Gebruik " + key("Ctrl") + "+" + key("Z") + " om ongedaan te maken.</p>",
       "Use " + key("Ctrl") + "+" + key("Z") + " to"},
      {"nl-en", "<p>Druk op de " + key("Shift-toets") + ".</p>", "Shift key"},
  };
  for (const Case& c : cases) {
    const std::string out = Translated(c.in, c.direction, ".html");
    EXPECT_NE(out.find(c.wanted), std::string::npos) << c.in << "\n" << out;
    EXPECT_EQ(out.find("Verschuiving"), std::string::npos) << out;
    EXPECT_FALSE(std::regex_search(out, std::regex("[A-Za-z]<span class=\"keycap\">")))
        << "a key written twice: " << out;
  }
}

// In RTF as in the other formats, paths, URLs, e-mail addresses, options
// and file names come back as typed with the blanks around them: in a run of
// plain text, with a formatting group around them, and after hidden text, a
// line break or inside a footnote, whose control words the reader must read
// itself.
TEST_F(RealText, RtfPathsUrlsAndOptionsComeBackAsTyped) {
  struct Case {
    const char* direction;
    std::string body;
    std::vector<std::string> kept;  // in the visible text
  };
  const std::vector<Case> cases = {
      {"en-nl",
       "Edit /usr/share/doc/aptitude and see https://www.debian.org/ports/ or mail me@example.org, run aptitude "
       "--help and -v on apt.conf now.",
       {" /usr/share/doc/aptitude ", " https://www.debian.org/ports/ ", " me@example.org,", " --help ", " -v ",
        " apt.conf "}},
      {"nl-en", "Bewerk /etc/apt/sources.list of lees C:\\\\Windows\\\\win.ini en www.debian.org nu.",
       {" /etc/apt/sources.list ", " C:\\Windows\\win.ini ", " www.debian.org "}},
      {"en-nl", "Edit {\\b /etc/apt}/sources.list and {\\i ~/.aptitude/config} or run {\\b --help} now.",
       {" /etc/apt/sources.list ", " ~/.aptitude/config ", " --help "}},
      // The formatting changes inside the run, where a piece alone is no path.
      {"en-nl", "Open http://{\\b www.debian.org}/ports or edit {\\i /etc/}apt/sources.list now.",
       {" http://www.debian.org/ports ", " /etc/apt/sources.list "}},
      {"en-nl", "The dog{\\v hidden} walks\\line to /usr/share/doc now{\\footnote See /etc/apt now.} and home.",
       {" /usr/share/doc ", " /etc/apt "}},
  };
  for (const Case& c : cases) {
    const std::string out = Translated("{\\rtf1\\ansi " + c.body + "\\par}", c.direction, ".rtf");
    const std::string visible = RtfVisibleText(out);
    for (const std::string& kept : c.kept) EXPECT_NE(visible.find(kept), std::string::npos) << kept << "\n" << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '{'), std::count(out.begin(), out.end(), '}')) << out;
  }
  // Formatting stays where it was inside the run; a word right before
  // formatting stays a word.
  const std::string pieces =
      Translated("{\\rtf1\\ansi Open http://{\\b www.debian.org}/ports and {\\i /etc/}apt/x.conf.\\par}", "en-nl", ".rtf");
  EXPECT_NE(pieces.find("http://{\\b www.debian.org}/ports "), std::string::npos) << pieces;
  EXPECT_NE(pieces.find("/etc/}apt/x.conf."), std::string::npos) << pieces;
  const std::string word = Translated("{\\rtf1\\ansi The dog{\\b /etc} walks.\\par}", "en-nl", ".rtf");
  EXPECT_NE(word.find("hond"), std::string::npos) << word;
  const std::string hidden =
      Translated("{\\rtf1\\ansi The dog{\\v hidden} walks to /usr/share/doc now.\\par}", "en-nl", ".rtf");
  EXPECT_NE(hidden.find("{\\v hidden}"), std::string::npos) << hidden;
}

// A document named .rtf that is no RTF (a zip file, plain text) is refused
// as bad input, not translated into a few bytes of nothing.
TEST_F(RealText, AFileNamedRtfThatIsNoRtfIsRefused) {
  for (const std::string& bytes :
       {std::string("PK\x03\x04\x14\0\0\0word/document.xml", 24), std::string("Plain text.\n")}) {
    const std::string input = dir_.Native("fake.rtf");
    std::ofstream(input, std::ios::binary) << bytes;
    EXPECT_EQ(Host("'" + input + "' -o '" + dir_.Native("out.rtf") + "'"), 1);
    EXPECT_FALSE(fs::exists(dir_.Native("out.rtf")));
  }
}

}  // namespace
