// Whole RTF documents through the exported calls of the real libzeroruv.so,
// under the registered clipboard format "Rich Text Format": in memory, in
// files and on the clipboard.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/api/zeroruv.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::uint32_t RtfFormat() { return platform::RegisterClipboardFormat("Rich Text Format"); }

platform::HGLOBAL BlockOf(const std::string& bytes) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes.size());
  if (!bytes.empty()) std::memcpy(platform::GlobalLock(block), bytes.data(), bytes.size());
  platform::GlobalUnlock(block);
  return block;
}

// The text of a block up to its first NUL.
std::string TextOf(platform::HGLOBAL block) {
  const auto* p = static_cast<const char*>(platform::GlobalLock(block));
  std::string text(p, strnlen(p, platform::GlobalSize(block)));
  platform::GlobalUnlock(block);
  return text;
}

// Untranslated words are not tagged with their language unless a case asks.
constexpr std::uint32_t kNoTags = 0x10;

class RtfTranslation : public ::testing::Test {
 protected:
  RtfTranslation() {
    for (const char* name : {"no_words_EH.dic", "no_words_EH.NDI", "no_words_HE.dic", "no_words_HE.NDI"}) {
      fs::copy_file(fs::path(ZR_RTF_DICT) / name, dir_.path() / name);
    }
    for (const char* name : {"gen_EH.dic", "gen_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / name, dir_.path() / name);
    }
  }
  ~RtfTranslation() override {
    core_.close();
    platform::testing::ResetClipboard();
  }

  // A context over the named dictionary: "no_words_" or "gen_".
  void Open(const char* base, std::uint32_t optionBits = kNoTags, std::uint8_t direction = 0,
            std::uint8_t alternatives = 0) {
    const std::string names = dir_.Native(base) + '\0' + '\0';
    ASSERT_EQ(core_.init(direction, names.c_str(), 0, alternatives, 0, optionBits, nullptr, 0), StatusOk);
  }

  std::string TranslateMem(const std::string& document) {
    platform::HGLOBAL input = BlockOf(document);
    platform::HGLOBAL output = nullptr;
    status_ = core_.mem(RtfFormat(), input, &output);
    platform::GlobalFree(input);
    if (output == nullptr) return "<no output>";
    std::string text = TextOf(output);
    platform::GlobalFree(output);
    return text;
  }

  std::string TranslateFile(const std::string& document) {
    const std::string in = dir_.Write("in.rtf", document);
    const std::string out = dir_.Native("out.rtf");
    fs::remove(out);
    status_ = core_.file(RtfFormat(), in.c_str(), out.c_str());
    std::ifstream file(out, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"rtf"};
  std::uint32_t status_ = 0;
};

// A document whose words no dictionary knows comes back byte for byte:
// header, tables, copied destinations, paragraphs, tabs and line breaks.
TEST_F(RtfTranslation, UnknownWordsComeBackUnchanged) {
  Open("no_words_");
  const std::string document =
      "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\stylesheet{\\s0 Normal;}}{\\*\\generator Writer 1.0;}\\pard\\plain\\f0\\fs20 Anna walks to the station.\\par "
      "{\\pict\\wmetafile8\\picw100\r\n0102ab{\\*\\blipuid 1234}}\\par Bob waits. Anna sings!\\par "
      "Name:\\tab Anna\\line Bob.\\par {\\b Hello, world.}\\par}";
  EXPECT_EQ(TranslateMem(document), document);
  EXPECT_EQ(status_, StatusOk);
}

TEST_F(RtfTranslation, TheHeaderDeclaresTheCodePageInPlaceOfAnsi) {
  Open("no_words_");
  EXPECT_EQ(TranslateMem("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0 Arial;}}\\pard Anna.\\par}"),
            "{\\rtf1\\ansicpg1252\\uc1 \\deff0\\deflangfe1043{\\fonttbl{\\f0 Arial;}}\\pard Anna.\\par}");
}

// The document's tables are never translated, also where stray text cut the
// header short before them; the user properties are left out.
TEST_F(RtfTranslation, TablesStayUntouchedAndUserPropertiesAreLeftOut) {
  Open("no_words_", 0);
  EXPECT_EQ(TranslateMem("{\\rtf1  {\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\pard Anna.}"),
            "{\\rtf1 {\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\pard "
            "{\\lang1033\\langnp1033 Anna}.}");
  EXPECT_EQ(TranslateMem("{\\rtf1{\\userprops {\\propname x}{\\staticval y}}\\pard Anna.}"),
            "{\\rtf1{}\\pard {\\lang1033\\langnp1033 Anna}.}");
}

// A copied "{\*...}" group is no header word: what follows it is kept
// ("\userprops" inside one dropped the rest of the document). Typographic
// quotation marks written as \u words keep their kind.
TEST_F(RtfTranslation, StarredGroupsAndUnicodeQuotesComeBackWhole) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1\\ansi {\\*\\userprops}The dog walks.\\par}"),
            "{\\rtf1\\ansicpg1252\\uc1 {\\*\\userprops}De hond loopt.\\par}");
  Open("no_words_");
  const std::string quoted = "{\\rtf1\\ansi Anna said \\u8220\"Yes\\u8221\" and \"no\".\\par}";
  const std::string back = TranslateMem(quoted);
  EXPECT_NE(back.find("\\'93Yes\\'94"), std::string::npos) << back;
  EXPECT_EQ(back.find("'no'"), std::string::npos) << back;
}

// A picture larger than the input window comes back byte for byte.
TEST_F(RtfTranslation, LargeCopiedGroupsComeBackWhole) {
  Open("no_words_");
  std::string hex;
  for (int i = 0; i < 3000; ++i) hex += "0a1b2c3d\r\n";
  const std::string document = "{\\rtf1 Anna.{\\pict\\pngblip " + hex + "\\}}\\par Bob.}";
  EXPECT_EQ(TranslateMem(document), document);
}

TEST_F(RtfTranslation, WordsAreTranslatedAroundTheFormatting) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1\\ansi\\pard The dog.\\par {\\b The} cat and the car.\\par}"),
            "{\\rtf1\\ansicpg1252\\uc1 \\pard De hond.\\par {\\b De} kat en de auto.\\par}");
}

TEST_F(RtfTranslation, HiddenTextIsCopiedUntranslatedAndTheSentenceGoesOn) {
  Open("gen_");
  EXPECT_EQ(TranslateMem(
                "{\\rtf1 The dog {\\v the cat\\par \\'e9} and the car. The cat\\v  the car\\v0  and the dog.}"),
            "{\\rtf1 De hond{\\v the cat\\par {\\uc1 \\u233 \\'e9}} en de auto. De kat\\v  the car\\v0  en de hond.}");
}

TEST_F(RtfTranslation, QuotationWordsComeBackAroundTheTranslatedWord) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1\\ansi The \\lquote dog\\rquote  and the \\'93car\\'94.}"),
            "{\\rtf1\\ansicpg1252\\uc1 De \\lquote hond\\rquote  en de \\'93auto\\'94.}");
}

TEST_F(RtfTranslation, LanguageNumbersOfTheSourceBecomeTheTarget) {
  Open("no_words_");
  EXPECT_EQ(TranslateMem("{\\rtf1\\lang9 Anna\\lang1033  Bob\\langnp9 .}"),
            "{\\rtf1\\lang1043 Anna\\lang1033  Bob\\langnp1043 .}");
  core_.close();
  Open("no_words_", kNoTags, 1);
  EXPECT_EQ(TranslateMem("{\\rtf1\\lang19 Anna\\lang9 .}"), "{\\rtf1\\lang1033 Anna\\lang9 .}");
}

TEST_F(RtfTranslation, UnicodeCharactersReachTheLoopWithoutTheirFallback) {
  Open("no_words_");
  EXPECT_EQ(TranslateMem("{\\rtf1 Caf\\u233?. \\uc2 Na\\u239\\'69\\'efve.}"),
            "{\\rtf1 {\\uc1 Caf\\u233 \\'e9}.\\uc2  {\\uc1 Na\\u239 \\'efve}.}");
}

TEST_F(RtfTranslation, UntranslatedWordsAreTaggedByDefault) {
  Open("no_words_", 0);
  EXPECT_EQ(TranslateMem("{\\rtf1 Anna walks.}"),
            "{\\rtf1 {\\lang1033\\langnp1033 Anna} {\\lang1033\\langnp1033 walks}.}");
}

// "then" keeps both its translations ("dan", "toen"), both with the
// sentence's capital; "the" is settled by its noun and writes no alternative.
TEST_F(RtfTranslation, AlternativesAsHiddenText) {
  Open("gen_", 0x13, 0, 1);
  EXPECT_EQ(TranslateMem("{\\rtf1 Then the dog sleeps.}"), "{\\rtf1 Dan*{\\v Toen} slaapt de hond.}");
}

// Footnotes and their kind.

TEST_F(RtfTranslation, AFootnoteInsideASentenceIsTranslatedInPlace) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1 The dog{\\footnote \\pard The cat.} and the car.\\par The cat.}"),
            "{\\rtf1 De hond{\\footnote \\pard De kat.} en de auto.\\par De kat.}");
}

TEST_F(RtfTranslation, SeveralDeferredGroupsInOneSentenceKeepTheirOrder) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1 The dog{\\footnote The cat.} and{\\annotation The car.} the cat{\\tc The dog}.}"),
            "{\\rtf1 De hond{\\footnote De kat.} en{\\annotation De auto.} de kat{\\tc De hond}.}");
}

// The side stream grows past its first 5,120 bytes.
TEST_F(RtfTranslation, ALongFootnoteInsideASentence) {
  Open("gen_");
  std::string content;
  std::string translated;
  for (int i = 0; i < 1200; ++i) {
    content += " The cat.";
    translated += " De kat.";
  }
  EXPECT_EQ(TranslateMem("{\\rtf1 The dog{\\footnote" + content + "} and the car.}"),
            "{\\rtf1 De hond{\\footnote" + translated + "} en de auto.}");
}

// A footnote inside a footnote that is read back stays as it was.
TEST_F(RtfTranslation, ADeferredGroupInsideOneBeingReadBackStaysUntranslated) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1 The dog{\\footnote The cat{\\footnote The car.}.} and the car.}"),
            "{\\rtf1 De hond{\\footnote De kat{\\footnote The car.}.} en de auto.}");
}

TEST_F(RtfTranslation, GroupsPastTheTenthOfASentenceStayUntranslated) {
  Open("gen_");
  std::string document = "{\\rtf1 The dog";
  std::string expected = "{\\rtf1 De hond";
  for (int i = 1; i <= 12; ++i) {
    document += "{\\footnote The cat.}";
    expected += i <= 10 ? "{\\footnote De kat.}" : "{\\footnote The cat.}";
  }
  EXPECT_EQ(TranslateMem(document + " and the car.}"), expected + " en de auto.}");
}

TEST_F(RtfTranslation, AFootnoteBetweenSentencesAndAHeaderInTheDocumentHeader) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1{\\header The car.}The dog.{\\footnote The cat.}\\par}"),
            "{\\rtf1{\\header De auto.} De hond.{\\footnote De kat.}\\par}");
}

TEST_F(RtfTranslation, AFootnoteAndHiddenTextInOneSentence) {
  Open("gen_");
  EXPECT_EQ(TranslateMem("{\\rtf1 The dog{\\footnote The cat.} and {\\v the car} the cat.}"),
            "{\\rtf1 De hond{\\footnote De kat.} en{\\v the car} de kat.}");
}

// Marks read after a sentence and before a paragraph without words stay
// before that paragraph's mark.
TEST_F(RtfTranslation, LayoutOfEmptyParagraphsKeepsItsOrder) {
  Open("no_words_");
  const std::string document = "{\\rtf1 Anna.\\par  {\\b0}\\par  \\pard\\tab Bob.\\par}";
  // The blank typed in each empty paragraph stays in it, with the brace or
  // structure word it came before.
  EXPECT_EQ(TranslateMem(document), "{\\rtf1 Anna.\\par {\\b0 }\\par \\pard  \\tab Bob.\\par}");
}

// A blank before a closing brace or a structure word is not lost at the end
// of a sentence, nor moved after the mark; a non-breaking space stays one.
TEST_F(RtfTranslation, BlanksBeforeBracesAndStructureWordsStay) {
  Open("no_words_");
  EXPECT_EQ(TranslateMem("{\\rtf1 {Anna walks. }One \\tab two{\\b  three }four.\\par 12\\~euros.}"),
            "{\\rtf1 {Anna walks. }One \\tab two{\\b  three }four.\\par 12\\~euros.}");
}

// A document that stops being translated (the caller's progress callback
// asks to) keeps the text of a footnote that was still waiting.
std::int32_t StopAtOnce(std::int32_t) { return 1; }

TEST_F(RtfTranslation, AStoppedTranslationKeepsTheWaitingFootnote) {
  const std::string names = dir_.Native("gen_") + '\0' + '\0';
  ASSERT_EQ(core_.init(0, names.c_str(), 0, 0, 0, kNoTags, StopAtOnce, 0), StatusOk);
  EXPECT_EQ(TranslateMem("{\\rtf1 The dog{\\footnote The cat.} and the car. The cat.}"),
            "{\\rtf1 De hond{\\footnote The cat.} en de auto.");
  EXPECT_EQ(status_, StatusOk);
}

// Corrupt documents are read safely: whatever they hold comes back.
TEST_F(RtfTranslation, CorruptDocumentsAreReadSafely) {
  Open("gen_");
  struct Case {
    std::string document;
    std::string translated;
  };
  std::string deep = "{\\rtf1 ";
  for (int i = 0; i < 3000; ++i) deep += "{\\uc2 ";
  for (const Case& c : {
           Case{"{\\rtf1 The dog}}}} and the car.}", "{\\rtf1 De hond}}}} en de auto.}"},
           Case{"{\\rtf1 The dog{\\footnote The cat. And the car.", "{\\rtf1 De hond{\\footnote De kat. En de auto."},
           Case{"{\\rtf1 {\\*\\x The dog.", "{\\rtf1 {\\*\\x The dog."},
           Case{"{\\rtf1 The dog.\\", "{\\rtf1 De hond.\\"},
           Case{"{\\rtf1 The car\\'e", "{\\rtf1 De car'e"},
           Case{"{\\rtf1 The dog\\b99999999999999999999 \\u-99999999999?.",
                "{\\rtf1 De hond\\b99999999999999999999 {\\uc0 \\u-99999999999}."},
           Case{"{\\rtf1 The dog\\u26?.\\'1a\\'00", "{\\rtf1 De hond{\\uc0 \\u26}.\\'1a\\'00"},
           Case{deep + "The dog.", deep + "De hond."},
       }) {
    EXPECT_EQ(TranslateMem(c.document), c.translated) << c.document.substr(0, 60);
    EXPECT_EQ(status_, StatusOk);
  }
}

// Without memory for the side stream the call fails with set-up code 4 and
// leaves no block behind.
TEST_F(RtfTranslation, NoMemoryForTheSideStream) {
  Open("no_words_");
  platform::HGLOBAL input = BlockOf("{\\rtf1 Anna.}");
  platform::HGLOBAL output = nullptr;
  const std::size_t blocks = platform::testing::LiveGlobalBlocks();
  platform::testing::SetGlobalMemoryLimit(1000);
  const std::uint32_t status = core_.mem(RtfFormat(), input, &output);
  platform::testing::SetGlobalMemoryLimit(0);
  EXPECT_EQ(status, StatusSetupCode4);
  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), blocks);
  platform::GlobalFree(input);
}

TEST_F(RtfTranslation, FilesAndTheClipboardAreTranslatedToo) {
  Open("gen_");
  EXPECT_EQ(TranslateFile("{\\rtf1 The dog.\\par}"), "{\\rtf1 De hond.\\par}");
  EXPECT_EQ(status_, StatusOk);

  const std::string document = "{\\rtf1 The cat.}";
  ASSERT_TRUE(platform::OpenClipboard());
  platform::EmptyClipboard();
  platform::SetClipboardData(RtfFormat(), BlockOf(document + '\0'));
  platform::CloseClipboard();
  EXPECT_EQ(core_.clip(RtfFormat()), StatusOk);
  ASSERT_TRUE(platform::OpenClipboard());
  platform::HGLOBAL block = platform::GetClipboardData(RtfFormat());
  const std::string text = block != nullptr ? TextOf(block) : "<none>";
  platform::CloseClipboard();
  EXPECT_EQ(text, "{\\rtf1 De kat.}");
}

}  // namespace
