// Whole HTML documents through the exported calls of the real
// libzeroruv.so: in memory, in files and on the clipboard under the
// registered "HTML Format".
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/api/zeroruv.h"
#include "core/text/html_format.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The UTF-8 meta declaration the core inserts into a translated document. It is held as a
// std::string so that tests can build expected output with +.
const std::string kMeta(zr::kUtf8Meta);

// Every exported call and the clipboard helpers use this number as their format, so the data put
// on the clipboard and the data the core reads share one registered name.
std::uint32_t HtmlFormatNumber() { return platform::RegisterClipboardFormat("HTML Format"); }

// Copies the bytes into a movable block without adding a NUL. PutOnClipboard appends one itself
// because TextOf reads up to the first NUL.
platform::HGLOBAL BlockOf(const std::string& bytes) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes.size());
  // An empty string gives a zero-size block, and the memcpy is skipped for it.
  if (!bytes.empty()) std::memcpy(platform::GlobalLock(block), bytes.data(), bytes.size());
  platform::GlobalUnlock(block);
  return block;
}

// The text of a block up to its first NUL.
std::string TextOf(platform::HGLOBAL block) {
  const auto* p = static_cast<const char*>(platform::GlobalLock(block));
  // strnlen is bounded by the block size, so a block with no NUL ends at its last byte instead of
  // reading past it.
  std::string text(p, strnlen(p, platform::GlobalSize(block)));
  platform::GlobalUnlock(block);
  return text;
}

// Each test gets a scratch folder holding two dictionaries. "no_words_" comes from the HTML test
// data and leaves every word untranslated. "gen_" is the shipped general dictionary. A test picks
// one with Open.
class HtmlTranslation : public ::testing::Test {
 protected:
  HtmlTranslation() {
    for (const char* name : {"no_words_EH.dic", "no_words_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_HTML_DICT) / name, dir_.path() / name);
    }
    for (const char* name : {"gen_EH.dic", "gen_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / name, dir_.path() / name);
    }
  }
  ~HtmlTranslation() override {
    // core_ refers to the one loaded library that all tests share. It is closed here so that the
    // next test's Open starts a fresh context, and the clipboard is reset so that no data carries
    // over.
    core_.close();
    platform::testing::ResetClipboard();
  }

  // A context over the named dictionary: "no_words_" or "gen_".
  void Open(const char* base) {
    // The dictionary names form a list in which each name ends in NUL and an empty name ends the
    // list. With c_str's own terminator, the path is followed by three NULs.
    const std::string names = dir_.Native(base) + '\0' + '\0';
    // ASSERT_EQ only leaves Open when it fails. The test body still runs, and its later
    // expectations then fail against the closed core.
    ASSERT_EQ(core_.init(0, names.c_str(), 0, 0, 0, 0, nullptr, 0), StatusOk);
  }

  std::string TranslateMem(const std::string& document) {
    platform::HGLOBAL input = BlockOf(document);
    platform::HGLOBAL output = nullptr;
    // The status is kept for the test to check. Both the input block and the output block the core
    // returns are freed here.
    status_ = core_.mem(HtmlFormatNumber(), input, &output);
    platform::GlobalFree(input);
    // A readable marker instead of text, so that a missing output fails the comparison clearly.
    if (output == nullptr) return "<no output>";
    std::string text = TextOf(output);
    platform::GlobalFree(output);
    return text;
  }

  std::string TranslateFile(const std::string& document) {
    const std::string in = dir_.Write("in.html", document);
    const std::string out = dir_.Native("out.html");
    // The old output is removed so that a failing call reads as an empty file, not as the previous
    // test's result.
    fs::remove(out);
    status_ = core_.file(HtmlFormatNumber(), in.c_str(), out.c_str());
    std::ifstream file(out, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"html"};
  std::uint32_t status_ = 0;
};

TEST_F(HtmlTranslation, UnknownWordsComeBackWithTheUtf8Declaration) {
  Open("no_words_");
  const std::string document =
      "<html>\r\n<head><title>Old station</title></head>\r\n<body><p>Anna walks <b>to</b> the station.</p>\r\n"
      "<p>She waits.</p></body></html>\r\n";
  std::string expected = document;
  // The declaration goes right after "<head>", that is, before "<title>". Everything else comes
  // back byte for byte.
  expected.insert(document.find("<title>"), kMeta);
  EXPECT_EQ(TranslateMem(document), expected);
  EXPECT_EQ(status_, StatusOk);
}

TEST_F(HtmlTranslation, TheDeclarationGoesBeforeBodyWhenThereIsNoHead) {
  Open("no_words_");
  EXPECT_EQ(TranslateMem("<html><body>Hello.</body></html>"), "<html>" + kMeta + "<body>Hello.</body></html>");
  // A fragment with neither head nor body gets no declaration.
  EXPECT_EQ(TranslateMem("<div>Hello.</div>"), "<div>Hello.</div>");
}

TEST_F(HtmlTranslation, WordsAreTranslatedBetweenTheTags) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("<p>The dog.</p>\n<p><i>The</i> cat.</p>"), "<p>De hond.</p>\n<p><i>De</i> kat.</p>");
}

// A question mark typed as a key in its own markup (as DocBook writes
// keys) is a word of the sentence and keeps its elements.
TEST_F(HtmlTranslation, AKeyQuestionMarkInItsElementGoesOnWithTheSentence) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("<p>You can press <span class=\"keycap\"><strong>?</strong></span> to display the help.</p>"),
            "<p>U kunt op <span class=\"keycap\"><strong>?</strong></span> drukken om de hulp weer te geven.</p>");
}

TEST_F(HtmlTranslation, AltTextIsTranslatedInsideItsQuotes) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("<p>The dog <img src=\"d.png\" alt=\"the cat\"> and the car.</p>"),
            "<p>De hond <img src=\"d.png\" alt=\"de kat\"> en de auto.</p>");
}

TEST_F(HtmlTranslation, ScriptsStylesAndCommentsComeBackByteForByte) {
  Open("gen_");
  const std::string script = "<script type=\"text/javascript\">\nvar the = \"dog\"; if (a<b) x('</p>');\n</script>";
  const std::string style = "<style>\np.dog > b { color: red }\n</style>";
  const std::string comment = "<!-- the dog -->";
  EXPECT_EQ(TranslateMem(script + style + comment + "<p>The dog.</p>"), script + style + comment + "<p>De hond.</p>");
}

TEST_F(HtmlTranslation, EntitiesSurviveWhileTheLoopSeesTheirCharacters) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("<p>The&nbsp;dog &amp; the cat &copy; &#x263A;.</p>"),
            "<p>De&nbsp;hond &amp; de kat &copy; &#x263A;.</p>");
}

TEST_F(HtmlTranslation, AUrlComesBackUntouchedFromTheColonOn) {
  Open("no_words_");
  EXPECT_EQ(TranslateMem("<p>See http://example.org/the/dog?a=1&amp;b=2 now.</p>"),
            "<p>See http://example.org/the/dog?a=1&amp;b=2 now.</p>");
}

TEST_F(HtmlTranslation, AWindows1252DocumentIsWrittenInUtf8) {
  Open("no_words_");
  const std::string document =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<title>Caf\xE9</title></head><body><p title=\"\xE9t\xE9\">Caf\xE9 \x80"
      "5.</p></body></html>";
  // The document's own windows-1252 meta element is replaced by kMeta. Each 1252 byte becomes its
  // UTF-8 form: 0xE9 becomes C3 A9, and 0x80 becomes the euro sign E2 82 AC, both in text and in
  // attribute values.
  EXPECT_EQ(TranslateMem(document),
            "<html><head>" + kMeta +
                "<title>Caf\xC3\xA9</title></head><body><p title=\"\xC3\xA9t\xC3\xA9\">Caf\xC3\xA9 "
                "\xE2\x82\xAC"
                "5.</p></body></html>");
}

// A charset that neither the reader nor the C library can read fails the
// call: the document would come back cut short.
TEST_F(HtmlTranslation, ARefusedCharsetFailsTheCall) {
  Open("gen_");
  TranslateMem(
      "<p>The dog.</p><meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-no-such-set\">"
      "<p>The cat.</p>");
  EXPECT_EQ(status_, StatusInputUnreadable);
}

// More than 20 parts written and fewer than a quarter of them translated:
// the document is given back exactly as it came in.
std::string UntranslatableDocument() {
  std::string words;
  // Under "no_words_", Xyzzy, the 24 blorf words, the title and Plugh together exceed 20 written
  // parts, and none of them is translated.
  for (int i = 0; i < 24; ++i) words += " blorf" + std::to_string(i);
  return "<html><head><title>T</title></head><body><p>Xyzzy" + words + ".</p>\n<p>Plugh.</p></body></html>\n";
}

TEST_F(HtmlTranslation, AnUntranslatedDocumentIsGivenBackUnchanged) {
  Open("no_words_");
  const std::string document = UntranslatableDocument();
  EXPECT_EQ(TranslateMem(document), document);
  EXPECT_EQ(status_, StatusOk);
}

TEST_F(HtmlTranslation, AnUntranslatedFileIsGivenBackWithoutTheLongerTranslation) {
  Open("no_words_");
  const std::string document = UntranslatableDocument();
  EXPECT_EQ(TranslateFile(document), document);
  EXPECT_EQ(status_, StatusOk);
}

TEST_F(HtmlTranslation, FilesAreTranslatedToo) {
  Open("gen_");
  EXPECT_EQ(TranslateFile("<body><p>The dog.</p></body>"), kMeta + "<body><p>De hond.</p></body>");
}

// The clipboard.

std::string ClipboardDocument(const std::string& html, bool sourceUrl) {
  // Each offset field holds a 10-character placeholder. Replacing it with a 10-digit zero-padded
  // number keeps every length unchanged, so offsets measured on the placeholder text stay correct.
  std::string lines =
      "Version:0.9\r\nStartHTML:SSSSSSSSSS\r\nEndHTML:EEEEEEEEEE\r\n"
      "StartFragment:FFFFFFFFFF\r\nEndFragment:GGGGGGGGGG\r\n";
  if (sourceUrl) lines += "SourceURL:http://example.org/page\r\n";
  const std::string document = lines + html;
  auto fill = [&](std::string& text, char placeholder, std::size_t value) {
    const std::size_t at = text.find(std::string(10, placeholder));
    std::string digits = std::to_string(value);
    text.replace(at, 10, std::string(10 - digits.size(), '0') + digits);
  };
  std::string result = document;
  // StartHTML is the header's length, so the HTML starts right after the last header line.
  fill(result, 'S', lines.size());
  fill(result, 'E', document.size());
  // 20 is the length of "<!--StartFragment-->", so the fragment begins after the comment.
  // EndFragment points at the start of the closing comment.
  fill(result, 'F', document.find("<!--StartFragment-->") + 20);
  fill(result, 'G', document.find("<!--EndFragment-->"));
  return result;
}

void PutOnClipboard(const std::string& data) {
  ASSERT_TRUE(platform::OpenClipboard());
  platform::EmptyClipboard();
  ASSERT_NE(platform::SetClipboardData(HtmlFormatNumber(), BlockOf(data + '\0')), nullptr);
  platform::CloseClipboard();
}

std::string FromClipboard() {
  if (!platform::OpenClipboard()) return "<no clipboard>";
  platform::HGLOBAL block = platform::GetClipboardData(HtmlFormatNumber());
  std::string text = block != nullptr ? TextOf(block) : "<no data>";
  platform::CloseClipboard();
  return text;
}

// The value of a header field of the output.
std::size_t Field(const std::string& data, const std::string& name) {
  const std::size_t at = data.find(name + ":");
  // The core writes 8-digit fields, so 8 characters are read after "name:". A missing field gives
  // 0.
  return at == std::string::npos ? 0 : std::stoul(data.substr(at + name.size() + 1, 8));
}

TEST_F(HtmlTranslation, AClipboardDocumentGetsAHeaderWithItsOffsets) {
  Open("gen_");
  const std::string html =
      "<html><body>\r\n<!--StartFragment--><p>The dog.</p><!--EndFragment-->\r\n</body>\r\n</html>";
  PutOnClipboard(ClipboardDocument(html, true));
  ASSERT_EQ(core_.clip(HtmlFormatNumber()), StatusOk);
  const std::string data = FromClipboard();

  // The core's header ends its lines in "\n", not in the "\r\n" of the input. 12 is the length of
  // "Version:0.9\n".
  EXPECT_EQ(data.substr(0, 12), "Version:0.9\n");
  const std::string body =
      kMeta + "<body>\r\n<!--StartFragment--><p>De hond.</p><!--EndFragment-->\r\n</body>\r\n</html>";
  const std::size_t start = Field(data, "StartHTML");
  // The four offset lines are 19 + 17 + 23 + 21 = 80 characters: name, colon, 8 digits and "\n".
  // The SourceURL line is carried over after them, and the HTML starts right after it.
  EXPECT_EQ(data.substr(12 + 80, start - 92), "SourceURL:http://example.org/page\n");
  EXPECT_EQ(data.substr(start), "<html>" + body);
  // EndHTML counts up to the end of the data, which is the full length of the clipboard text.
  EXPECT_EQ(Field(data, "EndHTML"), data.size());
  EXPECT_EQ(data.substr(Field(data, "StartFragment"), Field(data, "EndFragment") - Field(data, "StartFragment")),
            "<p>De hond.</p>");
}

TEST_F(HtmlTranslation, AClipboardDocumentWithoutFragmentIsAllFragment) {
  Open("gen_");
  const std::string html = "<p>The dog.</p>";
  // 12 characters for the version line plus 21 for the StartHTML line make 33, so StartHTML points
  // at "<p>". The header has no fragment fields.
  std::string data = "Version:1.0\nStartHTML:0000000033\n" + html;
  PutOnClipboard(data);
  ASSERT_EQ(core_.clip(HtmlFormatNumber()), StatusOk);
  const std::string out = FromClipboard();
  // The new header is 12 + 80 = 92 characters long. The 15 characters of "<p>De hond.</p>" end at
  // 107. With no fragment comments, the fragment is the whole HTML, and no declaration is added
  // because there is no html, head or body tag.
  EXPECT_EQ(out,
            "Version:1.0\nStartHTML:00000092\nEndHTML:00000107\nStartFragment:00000092\n"
            "EndFragment:00000107\n<p>De hond.</p>");
}

TEST_F(HtmlTranslation, ClipboardDataWithoutAValidHeaderIsRefusedAndLeftAlone) {
  Open("gen_");
  const std::string noHeader = "<p>The dog.</p>";
  // 99999 points past the end of the data, so the header is invalid even though the field is well
  // formed.
  const std::string startPastTheData = "Version:1.0\r\nStartHTML:0000099999\r\n<p>x";
  for (const std::string& data : {noHeader, startPastTheData}) {
    PutOnClipboard(data);
    EXPECT_EQ(core_.clip(HtmlFormatNumber()), StatusFormatNotOnClipboard);
    // A refused call leaves the clipboard exactly as it was put there.
    EXPECT_EQ(FromClipboard(), data);
  }
}

TEST_F(HtmlTranslation, AnUntranslatedClipboardDocumentKeepsItsOwnHeader) {
  Open("no_words_");
  const std::string data = ClipboardDocument(
      "<html><body><!--StartFragment-->" + UntranslatableDocument() + "<!--EndFragment--></body></html>", false);
  PutOnClipboard(data);
  ASSERT_EQ(core_.clip(HtmlFormatNumber()), StatusOk);
  // When the document is given back, the input's own header comes back too, with its 10-digit
  // fields and "\r\n" line ends.
  EXPECT_EQ(FromClipboard(), data);
}

}  // namespace
