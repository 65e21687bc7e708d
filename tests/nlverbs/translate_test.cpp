// Dutch to English through the installed core: libzeroruv.so loaded with
// dlopen, a Dutch-to-English context over the fixture dictionary and
// TranslateMem with plain text, to show that the sentence stages reach the
// English fix-up pass.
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

// Fixture that copies the fixture dictionary's two files into a scratch folder, then initializes
// the shared loaded core before each test and closes it after each test.
class TranslateToEnglish : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* ext : {"HE.dic", "HE.NDI"}) {
      fs::copy_file(fs::path(ZR_NLVERBS_DICT) / (std::string("words_") + ext),
                    dir_.path() / (std::string("words_") + ext));
    }
    // Two NULs follow the base name, so the buffer passed through c_str ends the name and then
    // holds an empty name after it.
    const std::string names = dir_.Native("words_") + std::string(2, '\0');
    ASSERT_EQ(core_.init(1, names.c_str(), 0, 0, 0, 0, nullptr, 0), 0u);
  }
  void TearDown() override { core_.close(); }

  std::string Translate(const std::string& text) {
    // The input block holds the text bytes with no terminating NUL, so its allocated size alone
    // bounds the text.
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size());
    std::memcpy(platform::GlobalLock(input), text.data(), text.size());
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    const std::uint32_t status = core_.mem(ZrFormatText, input, &output);
    EXPECT_EQ(status, 0u);
    platform::GlobalFree(input);
    // With no output block, the test gets an empty string, and the status check above has already
    // failed.
    if (output == nullptr) return {};
    const char* bytes = static_cast<const char*>(platform::GlobalLock(output));
    // strnlen is bounded by the block size, so it stops at the first NUL or at the block's end and
    // does not read past an output that has no terminator.
    const std::string result(bytes, strnlen(bytes, platform::GlobalSize(output)));
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return result;
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"nlverbs-translate"};
};

TEST_F(TranslateToEnglish, TheArticleFollowsTheSoundOfTheNextWord) {
  EXPECT_EQ(Translate("Een appel en een peer."), "An apple and a pear.");
  EXPECT_EQ(Translate("Een uur."), "An hour.");
}

TEST_F(TranslateToEnglish, JaarAfterANumberIsYears) { EXPECT_EQ(Translate("Twee jaar."), "Two years."); }

}  // namespace
