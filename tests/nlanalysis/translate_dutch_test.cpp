// Dutch to English through the installed core: libzeroruv.so loaded with
// dlopen, a Dutch-to-English context over the fixture dictionary, and
// TranslateMem with plain text. Until the later Dutch-to-English passes do
// more, the text comes out word for word: every word the dictionary knows
// as its English entry, unknown words as typed, compounds as their
// elements.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/api/zeroruv.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class TranslateDutch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* ext : {"HE.dic", "HE.NDI"}) {
      fs::copy_file(fs::path(ZR_NL_DICT) / (std::string("words_") + ext), dir_.path() / (std::string("words_") + ext));
    }
    const std::string names = dir_.Native("words_") + std::string(2, '\0');
    ASSERT_EQ(core_.init(1, names.c_str(), 0, 0, 0, 0, nullptr, 0), 0u);
  }
  void TearDown() override { core_.close(); }

  std::string Translate(const std::string& text) {
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size());
    std::memcpy(platform::GlobalLock(input), text.data(), text.size());
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    const std::uint32_t status = core_.mem(ZrFormatText, input, &output);
    EXPECT_EQ(status, 0u);
    platform::GlobalFree(input);
    if (output == nullptr) return {};
    const char* bytes = static_cast<const char*>(platform::GlobalLock(output));
    const std::string result(bytes, strnlen(bytes, platform::GlobalSize(output)));
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return result;
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"nl-translate"};
};

TEST_F(TranslateDutch, KnownWordsComeBackInEnglish) {
  // The writer gives every sentence its capital.
  EXPECT_EQ(Translate("honden"), "Dogs");
  EXPECT_EQ(Translate("De honden werken in de stad."), "De dogs work in de city.");
  EXPECT_EQ(Translate("Wij bellen, ze is mooi."), "Wij phone, ze is beautiful.");
}

TEST_F(TranslateDutch, CompoundElementsAreWordsOfTheirOwn) {
  // Which element comes first in English is the later passes' choice.
  const std::string out = Translate("De huisdeur.");
  EXPECT_NE(out.find("house"), std::string::npos) << out;
  EXPECT_NE(out.find("door"), std::string::npos) << out;
  EXPECT_EQ(out.find("huisdeur"), std::string::npos) << out;
}

TEST_F(TranslateDutch, UnknownWordsAsTyped) {
  EXPECT_EQ(Translate("Zomaar een WOORD, xyz!"), "Zomaar een WOORD, xyz!");
}

}  // namespace
