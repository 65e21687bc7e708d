// What differs between the two engine builds: the file tag of the
// dictionaries and the side of a record that carries the Dutch codes. This
// program runs in both builds.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary_test_support.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/dictionary_list.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/dictionaries/editor/dictionary_store.h"
#include "server/engine/direction.h"
#include "server/engine/engine_adaptor.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

constexpr bool kEnNl = ZR_EXPECTED_ENGINE_DIRECTION == 0;

TEST(BuildDirection, TagsAndTheDutchSide) {
  dictionary_test::EngineFolder folder("direction", true);
  ASSERT_EQ(BuildDirection(), kEnNl ? EngineDirection::EnglishToDutch : EngineDirection::DutchToEnglish);
  const std::string tag = kEnNl ? "_EH.dic" : "_HE.dic";
  EXPECT_EQ(UserDictionaryPath(u"Mijn"), folder.Folder() + "\\User Dictionaries\\Mijn" + tag);
  EXPECT_EQ(DictionaryFiles(u"System"), std::vector<std::string>{folder.Folder() + "\\DIC\\gen" + tag});
  EXPECT_EQ(DictionaryDisplayName(folder.Folder() + "\\User Dictionaries\\Mijn" + tag), u"Mijn");

  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  std::uint32_t cookie = 0;
  RegisterDictionaryEditor(&cookie);
  Registry(platform::HKEY_LOCAL_MACHINE, ServerKeyPath).WriteInt("SupportsUserDictionaries", 1);
  testing::ForgetCapabilities();
  // The general dictionary of the other direction is not built: the test
  // folder of that build gets an empty one, so the adaptor's context opens.
  if (!kEnNl) {
    const dictbuild::Direction he = dictbuild::Direction::HE;
    editor::StoredDictionary empty;
    empty.direction = he;
    editor::WriteDictionary(folder.Folder() + "\\DIC\\gen_he.dic", empty);
  }
  {
    EngineAdaptorScope scope([] {
      OptionSet options;
      options.Load(u"");
      return options;
    }());
    scope.CreateUserDictionary(u"Mijn");
    std::u16string result;
    const std::u16string dutch = u"dingetje", english = u"widget";
    scope.UpdateEntry(result, u"",
                      u"<Dictionary>Mijn</Dictionary><Source>" + (kEnNl ? english : dutch) + u"</Source><Translation>" +
                          (kEnNl ? dutch : english) + u"</Translation><POS>Noun</POS><Gender>Neuter</Gender>");
    scope.Close();
  }
  const editor::StoredDictionary stored = editor::ReadDictionary(folder.Folder() + "\\User Dictionaries\\Mijn" + tag);
  const std::vector<editor::RecordPair> entries = editor::FindEntries(stored, "");
  ASSERT_EQ(entries.size(), 1u);
  const auto& dutchSide = kEnNl ? entries[0].translation : entries[0].source;
  const auto& englishSide = kEnNl ? entries[0].source : entries[0].translation;
  EXPECT_EQ(dutchSide[34], 'n');
  EXPECT_EQ(dutchSide[35], '4');
  EXPECT_EQ(englishSide[34], 0);
  EXPECT_EQ(stored.records.begin()->first, kEnNl ? "widget" : "dingetje");
  platform::CoRevokeClassObject(cookie);
  platform::CoUninitialize();
}

}  // namespace
}  // namespace zr
