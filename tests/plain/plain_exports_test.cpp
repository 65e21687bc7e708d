// The plain-text format through the exported calls: libzeroruv.so loaded
// with dlopen, as a caller reaches it, over a copy of the fixture dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/api/zeroruv.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

platform::HGLOBAL BlockOf(const std::string& bytes) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes.size());
  if (!bytes.empty()) std::memcpy(platform::GlobalLock(block), bytes.data(), bytes.size());
  platform::GlobalUnlock(block);
  return block;
}

std::string BytesOf(platform::HGLOBAL block, std::size_t count) {
  const std::string bytes(static_cast<const char*>(platform::GlobalLock(block)), count);
  platform::GlobalUnlock(block);
  return bytes;
}

class PlainExports : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* ext : {"EH.dic", "EH.NDI"}) {
      fs::copy_file(fs::path(ZR_PLAIN_DICT) / (std::string("sample_") + ext),
                    dir_.path() / (std::string("sample_") + ext));
    }
    platform::testing::ResetClipboard();
  }
  void TearDown() override {
    core_.close();
    platform::testing::ResetClipboard();
  }

  std::uint32_t Init(std::uint32_t optionBits = 0, std::uint8_t alternatives = 0, std::uint8_t discard = 0) {
    const std::string names = dir_.Native("sample_") + std::string(2, '\0');
    return core_.init(0, names.c_str(), 0, alternatives, discard, optionBits, nullptr, 0);
  }

  // TranslateMem(1) of the bytes; the whole output block (empty when none).
  std::string Translate(const std::string& text, std::uint32_t* status = nullptr) {
    platform::HGLOBAL input = BlockOf(text);
    platform::HGLOBAL output = nullptr;
    const std::uint32_t s = core_.mem(ZrFormatText, input, &output);
    if (status != nullptr) *status = s;
    std::string block;
    if (output != nullptr) {
      block = BytesOf(output, platform::GlobalSize(output));
      EXPECT_EQ(platform::GlobalFree(output), nullptr);
    }
    EXPECT_EQ(platform::GlobalFree(input), nullptr);
    return block;
  }
  // The text of a block: up to its first zero byte.
  static std::string TextOf(const std::string& block) { return block.substr(0, block.find('\0')); }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"plain-exports"};
};

std::string Row(std::int32_t position, std::int32_t length, std::int32_t id) {
  std::string bytes;
  for (std::int32_t v : {position, length, id}) bytes.append(reinterpret_cast<const char*>(&v), 4);
  return bytes;
}

TEST_F(PlainExports, MemoryTranslationEndsTheTextWithTwoZeroBytes) {
  ASSERT_EQ(Init(), StatusOk);
  std::uint32_t status = 1;
  const std::string block = Translate("The dog walked.", &status);
  ASSERT_EQ(status, StatusOk);
  EXPECT_EQ(block.substr(0, 15), std::string("De hond liep.\0\0", 15));
}

TEST_F(PlainExports, MemoryTranslationKeepsLayoutQuotesAndUntranslatedStretches) {
  ASSERT_EQ(Init(), StatusOk);
  struct Case {
    std::string input;
    std::string text;
  };
  const Case cases[] = {
      {"\x84The dog\x93 walked.\r\n\r\n  The dog.\r\n",
       "\x84"
       "De hond\x93 liep.\r\n\r\n  De hond.\r\n"},
      {"The dog. {TROFF}The dog stays.{TRON} The dog.", "De hond. The dog stays. De hond."},
      {"Dog.\r\n-----\r\n{troff}raw\r\n{tron}\r\nThe dog.", "Hond.\r\n-----\r\nraw\r\nDe hond."},
      {std::string("The dog.\0garbage", 16), "De hond."},
      // An option's names stay as typed with their column gap; the
      // description after it is a sentence of its own.
      {"  -w, --walk=DOG   The dog walked.\r\n  -q\tThe dog.", "  -w, --walk=DOG   De hond liep.\r\n  -q\tDe hond."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    std::uint32_t status = 1;
    EXPECT_EQ(TextOf(Translate(c.input, &status)), c.text);
    EXPECT_EQ(status, StatusOk);
  }
}

// Lines end at LF, CR LF or CR, and the translation's lines end as the
// input's first line does.
TEST_F(PlainExports, LinesEndAsTheInputEndsThem) {
  ASSERT_EQ(Init(), StatusOk);
  for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    const std::string& e = lineEnd;
    std::uint32_t status = 1;
    EXPECT_EQ(TextOf(Translate("The dog walked." + e + "The dog." + e + e + "  The dog walks." + e, &status)),
              "De hond liep. De hond." + e + e + "  De hond loopt." + e);
    EXPECT_EQ(status, StatusOk);
    // Wrapped lines too, and a text whose later lines end otherwise.
    std::string longLine = "The dog walked.";
    for (int i = 0; i < 5; ++i) longLine += " The dog walked.";
    EXPECT_EQ(TextOf(Translate(longLine + e + e + "The dog.\r\n\r\nThe dog.\n")),
              "De hond liep. De hond liep. De hond liep. De hond liep. De hond liep." + e + "De hond liep." + e + e +
                  "De hond." + e + e + "De hond." + e);
    // A question is written before the reader reaches the line end after it.
    std::string words = "Abcd";
    for (int i = 0; i < 15; ++i) words += " abcd";
    EXPECT_EQ(TextOf(Translate(words + "? The dog." + e)), words.substr(0, 69) + e + "abcd abcd? De hond." + e);
  }
}

TEST_F(PlainExports, WordPositionsFollowTheTextInTheBlock) {
  ASSERT_EQ(Init(ZrOptionWordPositions), StatusOk);
  const std::string block = Translate("The dog walked.");
  // "The dog walked." -> "De hond liep.": one zero byte, the source and the
  // target table, the commit's two zero bytes.
  const std::string expected = std::string("De hond liep.\0", 14) + std::string("\3\0", 2) + Row(0, 3, 1) +
                               Row(4, 3, 2) + Row(8, 6, 3) + std::string("\3\0", 2) + Row(0, 2, 1) + Row(3, 4, 2) +
                               Row(8, 4, 3) + std::string("\0\0", 2);
  EXPECT_EQ(block.substr(0, expected.size()), expected);
}

// "there" keeps both its translations ("er", "daar"), and at the start of
// the sentence both get the capital; "walks" also offers the noun the
// dictionary holds for it ("wandeling"), which the sentence's analysis
// dropped; "the", settled by its noun, is written alone.
TEST_F(PlainExports, MarkedAlternativesAreDelimitedByBytes) {
  ASSERT_EQ(Init(ZrOptionAlternatives, 1), StatusOk);
  EXPECT_EQ(TextOf(Translate("There the dog walks.")),
            "Er\x03\x02"
            "Daar\x04 loopt\x03\x05wandeling\x04 de hond.");
  ASSERT_EQ(Init(0, 1), StatusOk);
  EXPECT_EQ(TextOf(Translate("There the dog walks.")), "Er[Daar] loopt[wandeling] de hond.");
}

TEST_F(PlainExports, FileTranslation) {
  ASSERT_EQ(Init(), StatusOk);
  const std::string in = dir_.Write("in.txt", "The dog walked.\r\n");
  const std::string out = dir_.Native("out.txt");
  ASSERT_EQ(core_.file(ZrFormatText, in.c_str(), out.c_str()), StatusOk);
  std::ifstream file(out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "De hond liep.\r\n");
  EXPECT_EQ(core_.file(ZrFormatText, dir_.Native("absent.txt").c_str(), dir_.Native("out2.txt").c_str()),
            StatusInputUnreadable);
}

// What the clipboard holds under a format, as bytes; empty when nothing.
std::string ClipboardBytes(std::uint32_t format) {
  std::string bytes;
  if (!platform::OpenClipboard()) return bytes;
  if (platform::HGLOBAL block = platform::GetClipboardData(format); block != nullptr) {
    bytes = BytesOf(block, platform::GlobalSize(block));
  }
  platform::CloseClipboard();
  return bytes;
}

void PutOnClipboard(std::uint32_t format, const std::string& bytes) {
  ASSERT_TRUE(platform::OpenClipboard());
  platform::EmptyClipboard();
  ASSERT_NE(platform::SetClipboardData(format, BlockOf(bytes)), nullptr);
  platform::CloseClipboard();
}

TEST_F(PlainExports, ClipboardTranslationPutsTextAndItsLocale) {
  ASSERT_EQ(Init(), StatusOk);
  // A CF_TEXT block ends with its NUL; the block may be larger.
  PutOnClipboard(platform::CF_TEXT, std::string("The dog walked.\0xyz", 19));
  ASSERT_EQ(core_.clip(ZrFormatText), StatusOk);
  EXPECT_EQ(ClipboardBytes(platform::CF_TEXT).substr(0, 15), std::string("De hond liep.\0\0", 15));
  const std::string locale = ClipboardBytes(platform::CF_LOCALE);
  ASSERT_EQ(locale.size(), 4u);
  std::uint32_t id = 0;
  std::memcpy(&id, locale.data(), 4);
  EXPECT_EQ(id, 0x0413u);  // Dutch, the target language
}

TEST_F(PlainExports, ClipboardWithoutTextIsRefusedAndLeftAlone) {
  ASSERT_EQ(Init(), StatusOk);
  const std::string unicode("d\0o\0g\0\0\0", 8);
  PutOnClipboard(platform::CF_UNICODETEXT, unicode);
  EXPECT_EQ(core_.clip(ZrFormatText), StatusFormatNotOnClipboard);
  EXPECT_EQ(platform::CountClipboardFormats(), 1);
  EXPECT_EQ(ClipboardBytes(platform::CF_UNICODETEXT), unicode);
}

}  // namespace
