// The user dictionary inside a translate call: the call opens the
// dictionary its context selects, the sentence loop offers it the words no
// dictionary knows, and the call closes it again. No exported call selects
// one, so these tests set the context's number themselves, through the
// core linked into the test.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "core/run/context.h"
#include "core/dictionary/user_dictionary.h"
#include "platform/memory.h"
#include "support/scratch_folder.h"
#include "userdict/index_walk.h"

namespace zr::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> KeysOf(const std::vector<KeyAt>& keys) {
  std::vector<std::string> out;
  for (const KeyAt& k : keys) out.push_back(k.key);
  return out;
}

class TranslateCall : public ::testing::Test {
 protected:
  void SetUp() override {
    // The user dictionary is the context's only dictionary: it starts empty,
    // so every word of a text is unknown.
    WriteFileBytes(File(".dic"), {});
    WriteFileBytes(File(".NDI"), EmptyIndexFile());
    WriteFileBytes(File(".NDX"), EmptyIndexFile());
  }
  void TearDown() override {
    Context.UserDictionaryNumber = 0;
    CloseContext();
  }

  std::string File(const std::string& ext) const { return folder_.Native("mine_EH") + ext; }

  std::uint32_t Init() {
    const std::string names = folder_.Native("mine_") + std::string(2, '\0');
    return InitContext(0, names.c_str(), 0, 0, 0, 0, nullptr, 0);
  }

  // TranslateMem in UTF-16; the text of the result, "<none>" without one.
  std::string Translate(const std::string& text, std::uint32_t& status) {
    std::u16string wide(text.begin(), text.end());
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, wide.size() * 2);
    std::memcpy(platform::GlobalLock(input), wide.data(), wide.size() * 2);
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    status = TranslateMem(ZrFormatUnicodeText, input, &output);
    platform::GlobalFree(input);
    if (output == nullptr) return "<none>";
    const auto* units = static_cast<const char16_t*>(platform::GlobalLock(output));
    std::string result;
    for (std::size_t i = 0; units[i] != 0; ++i) result += static_cast<char>(units[i]);
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return result;
  }

  zr_test::ScratchFolder folder_{"userdict-call"};
};

TEST_F(TranslateCall, UnknownWordsGoIntoTheSelectedUserDictionary) {
  ASSERT_EQ(Init(), 0u);
  Context.UserDictionaryNumber = 1;
  const std::string text = "Zorbly flimmed the wug, 42 times.";
  std::uint32_t status = 1;
  EXPECT_EQ(Translate(text, status), text);
  EXPECT_EQ(status, 0u);
  // The call closed the dictionary again.
  EXPECT_EQ(UserDictionary.Open, 0);

  const TreeWalk ndi = WalkNdi(ReadFileBytes(File(".NDI")));
  ASSERT_TRUE(ndi.problems.empty()) << ndi.problems.front();
  EXPECT_EQ(KeysOf(ndi.keys), (std::vector<std::string>{"?flimmed", "?the", "?times", "?wug", "?zorbly"}));
  const TreeWalk ndx = WalkNdx(ReadFileBytes(File(".NDX")));
  ASSERT_TRUE(ndx.problems.empty()) << ndx.problems.front();
  EXPECT_EQ(ndx.keys.size(), 5u);

  // The same words in a later call are there already.
  const auto size = fs::file_size(File(".dic"));
  EXPECT_EQ(Translate("The wug.", status), "The wug.");
  EXPECT_EQ(fs::file_size(File(".dic")), size);
}

TEST_F(TranslateCall, WithoutASelectedUserDictionaryNothingIsWritten) {
  ASSERT_EQ(Init(), 0u);
  std::uint32_t status = 1;
  EXPECT_EQ(Translate("Zorbly flimmed.", status), "Zorbly flimmed.");
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(fs::file_size(File(".dic")), 0u);
}

TEST_F(TranslateCall, AUserDictionaryThatCannotBeOpenedFailsTheCall) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> ndx;  // empty: no ".NDX" file at all
    std::uint32_t status;
  };
  const std::vector<Case> cases = {
      {"sort index missing", {}, StatusUserDictionaryMissing},
      {"sort index without its root word", {5}, StatusUserDictionaryError},
  };
  ASSERT_EQ(Init(), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(File(".NDX"));
    if (!c.ndx.empty()) WriteFileBytes(File(".NDX"), c.ndx);
    Context.UserDictionaryNumber = 1;
    std::uint32_t status = 0;
    EXPECT_EQ(Translate("Zorbly flimmed.", status), "<none>");
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Context.StatusCode, ZR_STATUS_FACILITY | c.status);
    EXPECT_EQ(fs::file_size(File(".dic")), 0u);
    // Nothing of the failed call is left open: the files can be taken
    // exclusively, and the next call translates.
    EXPECT_EQ(TFileStream(File(".NDI"), kUserIndexOpenMode).Status, StreamOk);
    Context.UserDictionaryNumber = 0;
    EXPECT_EQ(Translate("Zorbly flimmed.", status), "Zorbly flimmed.");
    EXPECT_EQ(status, 0u);
  }
}

}  // namespace
}  // namespace zr::test
