// Documents as the programs people use make and open them: RTF written by
// LibreOffice and by pandoc, HTML pages read by a browser, the pages of a
// real manual in both languages. Translated over a
// dictionary without entries, LibreOffice reads the same text back and the
// browser the same words, entities and characters; translated over the
// general dictionaries, both still open them.
//
// The programs are run as installed (tools/setup.sh installs them); a
// missing one fails the test with its name.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) { return zr_test::ReadWholeFile(path); }

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; its exit status (124 when timeout stopped it).
int Shell(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

bool Installed(const std::string& program) { return Shell("command -v " + program + " >/dev/null 2>&1") == 0; }

#define REQUIRE_PROGRAM(program, package)                                                 \
  ASSERT_TRUE(Installed(program)) << program " is not installed (Debian package " package \
                                             "; tools/setup.sh installs it): the round trip cannot be checked"

// The text LibreOffice shows, as its text export writes it.
std::string WithoutBom(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

class RoundTrip : public ::testing::Test {
 protected:
  // engine-host over the given dictionary base (empty: the general one).
  int Translate(const std::string& input, const std::string& output, const std::string& dictionary,
                const std::string& direction = "en-nl") {
    std::string command = Quoted(std::string(ZR_DIST) + "/engine-host") + " --direction " + direction;
    if (!dictionary.empty()) command += " --dictionary " + Quoted(dictionary);
    return Shell(command + " " + Quoted(input) + " -o " + Quoted(output) + " 2>" + Quoted(dir_.Native("host.log")));
  }
  static std::string NoWords() { return std::string(ZR_ROUNDTRIP_DICT) + "/no_words_"; }

  // One LibreOffice run over all the files (starting it takes most of the
  // time), with a profile of this test's own. The outputs go to folder, named
  // after the inputs.
  // A page is opened as a Writer document with the import filter "HTML
  // (StarWriter)": as a web page it has no RTF export.
  void Convert(const std::vector<std::string>& files, const std::string& to, const std::string& folder,
               const std::string& importFilter = "") {
    std::string command = "timeout 300 soffice --headless --norestore -env:UserInstallation=file://" +
                          dir_.Native("office-profile") + " --convert-to " + to + " --outdir " + Quoted(folder);
    if (!importFilter.empty()) command += " --infilter=" + Quoted(importFilter);
    for (const std::string& f : files) command += " " + Quoted(f);
    const std::string log = dir_.Native("office.log");
    const int status = Shell(command + " >" + Quoted(log) + " 2>&1");
    ASSERT_EQ(status, 0) << "soffice failed (124: timed out):\n" << Read(log);
    // soffice also ends with 0 when it could not convert a file.
    const std::string extension = "." + to.substr(0, to.find(':'));
    for (const std::string& f : files) {
      const fs::path out = fs::path(folder) / fs::path(f).filename().replace_extension(extension);
      ASSERT_TRUE(fs::exists(out)) << "soffice did not write " << out << ":\n" << Read(log);
    }
  }

  // The DOM chromium builds of a page, serialised.
  std::string Dom(const std::string& page) {
    const std::string out = dir_.Native("dom.html");
    const std::string log = dir_.Native("chromium.log");
    const std::string command =
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run "
        "--user-data-dir=" +
        Quoted(dir_.Native("browser-profile")) + " --dump-dom " + Quoted("file://" + page) + " >" + Quoted(out) +
        " 2>" + Quoted(log);
    const int status = Shell(command);
    EXPECT_EQ(status, 0) << page << ": chromium failed (124: timed out):\n" << Read(log);
    return Read(out);
  }

  // Each RTF document translated over the empty dictionary reads back in
  // LibreOffice as the same text as the document itself.
  void ExpectSameTextInLibreOffice(const std::vector<std::string>& documents) {
    std::vector<std::string> all = documents;
    for (const std::string& d : documents) {
      const std::string out = fs::path(d).replace_extension(".translated.rtf").string();
      ASSERT_EQ(Translate(d, out, NoWords()), 0) << d << ":\n" << Read(dir_.Native("host.log"));
      all.push_back(out);
    }
    const std::string text = dir_.Native("text");
    ASSERT_NO_FATAL_FAILURE(Convert(all, "txt:Text", text));
    for (const std::string& d : documents) {
      const fs::path stem = fs::path(d).stem();
      const std::string before = WithoutBom(Read(fs::path(text) / (stem.string() + ".txt")));
      const std::string after = WithoutBom(Read(fs::path(text) / (stem.string() + ".translated.txt")));
      EXPECT_FALSE(before.empty()) << d;
      EXPECT_EQ(after, before) << d;
    }
  }

  std::string Fixture(const std::string& name) const { return (fs::path(ZR_FIXTURES) / name).string(); }

  // A copy of a file in the test's folder under a new name.
  std::string CopyAs(const std::string& from, const std::string& name) const {
    const fs::path to = dir_.path() / name;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    return to.string();
  }

  zr_test::ScratchFolder dir_{"roundtrip"};
};

TEST_F(RoundTrip, RtfWrittenByLibreOfficeComesBackAsTheSameText) {
  REQUIRE_PROGRAM("soffice", "libreoffice-writer-nogui");
  // LibreOffice writes RTF of a page (headings, a list, a table, a link,
  // formatting inside words) and of plain text (typographic quotes, letters
  // beyond its code page, a tab); the saved document is one it wrote before.
  const std::string made = dir_.Native("made");
  ASSERT_NO_FATAL_FAILURE(
      Convert({CopyAs(Fixture("roundtrip/station.html"), "from-html.html")}, "rtf", made, "HTML (StarWriter)"));
  ASSERT_NO_FATAL_FAILURE(Convert({CopyAs(Fixture("roundtrip/station.txt"), "from-text.txt")}, "rtf", made));
  ExpectSameTextInLibreOffice({made + "/from-html.rtf", made + "/from-text.rtf",
                               CopyAs(Fixture("documents/libreoffice-station.rtf"), "saved.rtf")});
}

TEST_F(RoundTrip, RtfWrittenByPandocComesBackAsTheSameText) {
  REQUIRE_PROGRAM("pandoc", "pandoc");
  REQUIRE_PROGRAM("soffice", "libreoffice-writer-nogui");
  const std::string made = dir_.Native("from-markdown.rtf");
  ASSERT_EQ(Shell("pandoc -s -o " + Quoted(made) + " " + Quoted(Fixture("roundtrip/station.md"))), 0);
  ExpectSameTextInLibreOffice({made, CopyAs(Fixture("documents/pandoc-station.rtf"), "saved.rtf")});
}

// The text a browser shows of a serialised DOM: tags out, the entities its
// serialiser writes decoded. A translation writes numbers the target
// language's way ("2.6" is "2,6" in Dutch) even where it knows no word, so
// a separator between digits is read as a point.
std::string DomText(const std::string& dom) {
  std::string text = std::regex_replace(dom, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("([0-9]),([0-9])"), "$1.$2");
  for (const auto& [entity, character] : std::vector<std::pair<std::string, std::string>>{
           {"&nbsp;", "\xC2\xA0"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    std::string::size_type at = 0;
    while ((at = text.find(entity, at)) != std::string::npos) {
      text.replace(at, entity.size(), character);
      at += character.size();
    }
  }
  return text;
}

// How often each named entity is written in the page. (A numeric reference
// to a character the core reads as text, "&#33;", comes back as that
// character: the browser's text shows it is the same.)
std::map<std::string, int> Entities(const std::string& html) {
  std::map<std::string, int> count;
  const std::regex entity("&[A-Za-z][A-Za-z0-9]*;");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), entity); it != std::sregex_iterator(); ++it) {
    ++count[it->str()];
  }
  return count;
}

std::string DeclaredCharset(const std::string& html) {
  std::smatch m;
  if (!std::regex_search(html, m, std::regex("<meta[^>]*charset=\"?([A-Za-z0-9_-]+)", std::regex::icase))) return "";
  std::string name = m[1];
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Over the empty dictionary the browser reads every page back with the same
// text: every word, every character an entity stands for, every letter of
// a legacy character set (the page comes back in UTF-8, declared so). The
// entity references themselves are kept as written.
TEST_F(RoundTrip, HtmlPagesKeepEveryWordEntityAndCharacterInTheBrowser) {
  REQUIRE_PROGRAM("chromium", "chromium");
  const std::vector<std::string> pages = {
      "documents/debian-users-and-groups.html", "documents/debian-libffi-closure-example.html",
      "documents/legacy-windows-1250.html", "documents/legacy-koi8-r.html",
      // Without a declaration the browser reads it as Windows-1252, and so does the core.
      "documents/legacy-undeclared-windows-1252.html", "roundtrip/html5-utf8.html",
      "roundtrip/legacy-iso-8859-15.html"};
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    const std::string input = Fixture(page);
    const std::string output = dir_.Native("translated-" + fs::path(page).filename().string());
    ASSERT_EQ(Translate(input, output, NoWords()), 0) << Read(dir_.Native("host.log"));
    const std::string in = Read(input);
    const std::string out = Read(output);
    EXPECT_EQ(Entities(out), Entities(in));
    if (!DeclaredCharset(in).empty()) {
      EXPECT_EQ(DeclaredCharset(out), "utf-8");
    }
    const std::string before = DomText(Dom(input));
    const std::string after = DomText(Dom(output));
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
  }
}

// Over the general dictionaries the documents are translated and still open:
// LibreOffice reads the RTF as RTF (not as text with control words in it),
// the browser reads the pages, and the translation is in them.
TEST_F(RoundTrip, TranslatedDocumentsOpenInLibreOfficeAndTheBrowser) {
  REQUIRE_PROGRAM("soffice", "libreoffice-writer-nogui");
  REQUIRE_PROGRAM("pandoc", "pandoc");
  REQUIRE_PROGRAM("chromium", "chromium");
  const std::string made = dir_.Native("made");
  ASSERT_NO_FATAL_FAILURE(Convert({CopyAs(std::string(ZR_SAMPLES) + "/english.txt", "english-office.txt"),
                                   CopyAs(std::string(ZR_SAMPLES) + "/dutch.txt", "dutch-office.txt")},
                                  "rtf", made));
  ASSERT_NO_FATAL_FAILURE(
      Convert({CopyAs(Fixture("roundtrip/station.html"), "station-office.html")}, "rtf", made, "HTML (StarWriter)"));
  ASSERT_EQ(Shell("pandoc -f markdown -s -o " + Quoted(dir_.Native("english-pandoc.rtf")) + " " +
                  Quoted(std::string(ZR_SAMPLES) + "/english.txt")),
            0);
  const struct {
    std::string rtf;
    const char* direction;
    const char* word;  // a word of the translation
  } documents[] = {{made + "/english-office.rtf", "en-nl", "hond"},
                   {made + "/dutch-office.rtf", "nl-en", "house"},
                   {made + "/station-office.rtf", "en-nl", "hond"},
                   {dir_.Native("english-pandoc.rtf"), "en-nl", "hond"},
                   {CopyAs(Fixture("documents/pandoc-station.rtf"), "pandoc-saved.rtf"), "en-nl", "hond"},
                   {CopyAs(Fixture("documents/libreoffice-station.rtf"), "office-saved.rtf"), "en-nl", "hond"}};
  std::vector<std::string> translated;
  for (const auto& d : documents) {
    translated.push_back(fs::path(d.rtf).replace_extension(".translated.rtf").string());
    ASSERT_EQ(Translate(d.rtf, translated.back(), "", d.direction), 0) << d.rtf << Read(dir_.Native("host.log"));
  }
  const std::string text = dir_.Native("text");
  ASSERT_NO_FATAL_FAILURE(Convert(translated, "txt:Text", text));
  for (std::size_t i = 0; i < translated.size(); ++i) {
    const std::string shown = Read(fs::path(text) / fs::path(translated[i]).filename().replace_extension(".txt"));
    EXPECT_NE(shown.find(documents[i].word), std::string::npos) << translated[i] << ":\n" << shown;
    EXPECT_EQ(shown.find("\\rtf"), std::string::npos) << translated[i] << " was not read as RTF";
  }

  const struct {
    std::string page;
    const char* word;
  } pages[] = {{Fixture("roundtrip/station.html"), "hond"},
               {Fixture("roundtrip/html5-utf8.html"), "trein"},
               {Fixture("roundtrip/legacy-iso-8859-15.html"), "koffie"},
               {Fixture("documents/debian-users-and-groups.html"), "gebruiker"}};
  for (const auto& p : pages) {
    const std::string out = dir_.Native("translated-" + fs::path(p.page).filename().string());
    ASSERT_EQ(Translate(p.page, out, ""), 0) << p.page << Read(dir_.Native("host.log"));
    const std::string shown = DomText(Dom(out));
    EXPECT_NE(shown.find(p.word), std::string::npos) << p.page << ":\n" << shown;
  }
}

}  // namespace

namespace {

// The tags of a page in order: (name in lower case, closing).
std::vector<std::pair<std::string, bool>> Tags(const std::string& html) {
  std::vector<std::pair<std::string, bool>> tags;
  const std::regex tag("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    if ((*it)[3].length() > 0) continue;  // self-closed
    std::string name = (*it)[2];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    tags.emplace_back(name, (*it)[1].length() > 0);
  }
  return tags;
}

// How often each element is opened.
std::map<std::string, int> ElementCounts(const std::string& html) {
  std::map<std::string, int> count;
  for (const auto& [name, closing] : Tags(html)) {
    if (!closing) ++count[name];
  }
  return count;
}

// Closing tags of inline elements that come before their opening tag, or
// close an element while one opened inside it is still open.
int TagsOutOfOrder(const std::string& html) {
  static const std::vector<std::string> kInline = {"a",   "abbr", "b",  "cite", "code",  "em",   "i",
                                                   "kbd", "q",    "s",  "samp", "small", "span", "strong",
                                                   "sub", "sup",  "tt", "u",    "var"};
  std::vector<std::string> open;
  int faults = 0;
  for (const auto& [name, closing] : Tags(html)) {
    if (std::find(kInline.begin(), kInline.end(), name) == kInline.end()) continue;
    if (!closing) {
      open.push_back(name);
      continue;
    }
    const auto it = std::find(open.rbegin(), open.rend(), name);
    if (it == open.rend()) {
      ++faults;
      continue;
    }
    if (it != open.rbegin()) ++faults;
    open.erase(std::next(it).base(), open.end());
  }
  return faults;
}

// Every element kept as typed, whole: code elements and the classes
// DocBook gives commands, options, file names and what the user types.
std::multiset<std::string> CodeElements(const std::string& html) {
  std::multiset<std::string> found;
  const std::regex opening(
      "<(code|kbd|samp|tt|var|[a-z]+(?= [^>]*class=\"(?:command|computeroutput|filename|literal|option|replaceable|"
      "systemitem|userinput)\"))\\b[^>]*>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), opening); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    const std::regex same("<(/?)" + name + "\\b[^>]*>");
    int depth = 0;
    const auto start = html.begin() + it->position();
    for (auto t = std::sregex_iterator(start, html.end(), same); t != std::sregex_iterator(); ++t) {
      depth += (*t)[1].length() > 0 ? -1 : 1;
      if (depth == 0) {
        found.insert(std::string(start, start + t->position() + t->length()));
        break;
      }
    }
  }
  return found;
}

// The texts of links that are URLs or e-mail addresses.
std::multiset<std::string> UrlLinkTexts(const std::string& html) {
  std::multiset<std::string> found;
  const std::regex link("<a [^>]*>((?:https?|ftp)://[^<]*|www\\.[^<]*|[^< ]+@[^< ]+\\.[a-z]+)</a>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

// Text the browser put outside the body's elements: after the body, or
// between the head and the body.
std::string TextOutsideTheBody(const std::string& dom) {
  std::string outside;
  const std::size_t headEnd = dom.find("</head>");
  const std::size_t bodyStart = dom.find("<body");
  if (headEnd != std::string::npos && bodyStart != std::string::npos && bodyStart > headEnd) {
    outside += dom.substr(headEnd + 7, bodyStart - headEnd - 7);
  }
  const std::size_t bodyEnd = dom.rfind("</body>");
  if (bodyEnd != std::string::npos) outside += std::regex_replace(dom.substr(bodyEnd + 7), std::regex("<[^>]*>"), "");
  return std::regex_replace(outside, std::regex("\\s+"), "");
}

}  // namespace

// Pages of Debian's aptitude manual in both languages, translated with the
// general dictionaries, come back as the same page in the browser: every
// element as often, inline elements opened before they close, code elements
// and URLs unchanged, no text outside the body, and (XHTML as they are)
// well-formed XML.
TEST_F(RoundTrip, ManualPagesKeepTheirMarkupCodeAndUrls) {
  REQUIRE_PROGRAM("chromium", "chromium");
  REQUIRE_PROGRAM("xmllint", "libxml2-utils");
  const std::string manual = "/usr/share/doc/aptitude/html";
  ASSERT_TRUE(fs::is_directory(manual + "/en") && fs::is_directory(manual + "/nl"))
      << "the aptitude manual is not installed (Debian packages aptitude-doc-en, aptitude-doc-nl)";
  // Pages with moved words around inline markup, keys, menus, a URL as a
  // link's text, commands and file names.
  const std::vector<std::string> pages = {"index.html",      "ch01s01s01.html", "ch01s01s04.html",
                                          "ch01s01s05.html", "ch02s02s03.html", "pr01s04s02.html"};
  for (const auto& [language, direction] : {std::pair{"en", "en-nl"}, std::pair{"nl", "nl-en"}}) {
    for (const std::string& page : pages) {
      const std::string input = manual + "/" + language + "/" + page;
      SCOPED_TRACE(input);
      const std::string output = dir_.Native(std::string("translated-") + language + "-" + page);
      ASSERT_EQ(Translate(input, output, "", direction), 0) << Read(dir_.Native("host.log"));
      const std::string in = Read(input);
      const std::string out = Read(output);
      EXPECT_NE(out, in) << "nothing was translated";
      EXPECT_EQ(TagsOutOfOrder(out), 0);
      EXPECT_EQ(Shell("xmllint --noout --nonet " + Quoted(output) + " 2>" + Quoted(dir_.Native("xml.log"))), 0)
          << Read(dir_.Native("xml.log"));
      const std::string before = Dom(input);
      const std::string after = Dom(output);
      EXPECT_EQ(ElementCounts(after), ElementCounts(before));
      EXPECT_EQ(CodeElements(after), CodeElements(before));
      EXPECT_EQ(UrlLinkTexts(after), UrlLinkTexts(before));
      EXPECT_FALSE(UrlLinkTexts(in).empty() && page == "pr01s04s02.html");
      EXPECT_EQ(TextOutsideTheBody(after), "");
    }
  }
}
