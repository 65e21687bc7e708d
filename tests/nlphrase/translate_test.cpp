// The idiom pass as a stage of the Dutch sentence transfer: through the
// transfer driver on a hand-built sentence, and through the installed core
// (libzeroruv.so loaded with dlopen, a Dutch-to-English context over the
// fixture dictionary, TranslateMem with plain text).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/api/zeroruv.h"
#include "core/run/stage_entry_points.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"
#include "tests/nlphrase/phrase_test_helpers.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/stage_runner.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// The "*" expected for "de" shows that running the whole transfer driver also applied the idiom
// pass, which silences the article of "de meesten" and leaves "most" as the only text.
TEST(IdiomStage, TheTransferDriverRunsTheIdiomPass) {
  test::ScopedSentence s(R"(dec=1 de : the/t | meesten : most/a | werken : work/v | . : ./!!)", 1);
  test::RunDutchTransfer();
  EXPECT_EQ(test::Texts(), "* | most | work | .");
}

class TranslateIdioms : public ::testing::Test {
 protected:
  // Copies the fixture's two dictionary files into a fresh scratch folder and opens the shared
  // core on them, so each test starts from the same dictionary.
  void SetUp() override {
    for (const char* ext : {"HE.dic", "HE.NDI"}) {
      fs::copy_file(fs::path(ZR_NLPHRASE_DICT) / (std::string("words_") + ext),
                    dir_.path() / (std::string("words_") + ext));
    }
    // The common prefix "words_" names both copied files. Two NUL bytes follow it, and c_str adds
    // a third, so the list of names is ended by NUL bytes.
    const std::string names = dir_.Native("words_") + std::string(2, '\0');
    // A zero result means success; ASSERT stops SetUp, so no test runs on a core that failed to
    // open.
    ASSERT_EQ(core_.init(1, names.c_str(), 0, 0, 0, 0, nullptr, 0), 0u);
  }
  // The core is one shared object, so each test closes it here and the next SetUp opens it again.
  void TearDown() override { core_.close(); }

  std::string Translate(const std::string& text) {
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size());
    std::memcpy(platform::GlobalLock(input), text.data(), text.size());
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    // EXPECT rather than ASSERT, so the input block is still freed when the call fails.
    EXPECT_EQ(core_.mem(ZrFormatText, input, &output), 0u);
    platform::GlobalFree(input);
    if (output == nullptr) return {};
    const char* bytes = static_cast<const char*>(platform::GlobalLock(output));
    // strnlen is bounded by the block size, so output without a NUL ends at the block's end.
    const std::string result(bytes, strnlen(bytes, platform::GlobalSize(output)));
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return result;
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"nlphrase-translate"};
};

TEST_F(TranslateIdioms, DeMeestenIsMost) { EXPECT_EQ(Translate("De meesten werken."), "Most work."); }

TEST_F(TranslateIdioms, EenHoopIsABunchOf) { EXPECT_EQ(Translate("Een hoop honden werken."), "A bunch of dogs work."); }

}  // namespace
}  // namespace zr
