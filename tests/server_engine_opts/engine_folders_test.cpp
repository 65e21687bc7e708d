// The engine's folders, the executable's base name, and the configuration
// and entry-count keys named after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "platform/module_path.h"
#include "platform/registry.h"
#include "server/engine/engine_folders.h"
#include "server/support/file_utils.h"
#include "server/support/registry.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;

// The machine and user configuration keys differ only in their second segment, and both end in the
// base name "engine" that the tests below get from SetExecutablePath("C:\\Engine\\engine.exe").
constexpr char kMachineKey[] = "Software\\Miravon\\Configuration\\engine";
constexpr char kUserKey[] = "Software\\Tarvik\\Configuration\\engine";
// The count keys are the configuration keys with a DictionaryInfo sub-key added, so a value
// written as a count can never be read back through the configuration key.
constexpr char kMachineCounts[] = "Software\\Miravon\\Configuration\\engine\\DictionaryInfo";
constexpr char kUserCounts[] = "Software\\Tarvik\\Configuration\\engine\\DictionaryInfo";

// Gives the test an executable of its own path and a registry store of its
// own, and puts both back afterwards.
class EngineFolders : public ::testing::Test {
 protected:
  // Each test gets a scratch folder named after itself, and the registry store is moved into it,
  // so values written by one test are never seen by another.
  EngineFolders() : scratch_("engine-folders-" + TestName()) {
    platform::testing::SetRegistryFolder(scratch_.path().string());
  }
  // Both overrides are cleared here so that later tests see the real executable path and the
  // default registry store again.
  ~EngineFolders() override {
    testing::SetExecutablePath(std::nullopt);
    platform::testing::SetRegistryFolder(std::nullopt);
  }

  static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  zr_test::ScratchFolder scratch_;
};

// The base name is the part after the last backslash, cut at its first dot. So "engine.server.exe"
// gives "engine", not "engine.server". A dot in a folder, as in "a.b", is ignored. A trailing
// backslash or an empty path gives an empty name.
TEST(ExecutableBaseNameRule, TheFileNameIsCutAtItsFirstStop) {
  struct Case {
    const char* path;
    const char* expected;
  };
  for (const Case& c :
       {Case{"C:\\Program Files\\Engine\\engine.server.exe", "engine"}, Case{"C:\\Engine\\engine.exe", "engine"},
        Case{"engine.server.exe", "engine"}, Case{"\\usr\\lib\\engine\\EnNlEngine", "EnNlEngine"},
        Case{"C:\\a.b\\name", "name"}, Case{"C:\\Engine\\", ""}, Case{"", ""}}) {
    EXPECT_EQ(ExecutableBaseNameOf(c.path), c.expected) << c.path;
  }
}

// With no override, the real test binary is used, so its base name also names the configuration
// key.
TEST_F(EngineFolders, TheRunningProgramNamesItsFolderAndKey) {
  EXPECT_EQ(ExecutableFolder(), ModuleFolder());
  EXPECT_EQ(ExecutableBaseName(), "test_server_engine_opts");
  EXPECT_EQ(ExecutableBaseName(), ExecutableBaseNameOf(platform::GetModuleFileName(nullptr)));
  EXPECT_EQ(VAZAVOCache().MachinePath(), "Software\\Miravon\\Configuration\\test_server_engine_opts");
}

TEST_F(EngineFolders, AGivenExecutableNamesFolderAndBaseName) {
  testing::SetExecutablePath("C:\\Program Files\\Engine\\engine.server.exe");
  // The folder has no trailing backslash, so each subfolder constant must start with one, as the
  // joins below show.
  EXPECT_EQ(ExecutableFolder(), "C:\\Program Files\\Engine");
  EXPECT_EQ(ExecutableBaseName(), "engine");
  EXPECT_EQ(ExecutableFolder() + TechnicalDictionariesSubfolder + "mil",
            "C:\\Program Files\\Engine\\Technical Dictionaries\\mil");
  EXPECT_EQ(ExecutableFolder() + UserDictionariesSubfolder + "mine",
            "C:\\Program Files\\Engine\\User Dictionaries\\mine");
  // This is checked at compile time, so the value is a constant expression in this build.
  static_assert(!IsComprehensiveInstalled());
}

TEST_F(EngineFolders, NamesFromOutsideNeverLeaveTheirFolder) {
  testing::SetExecutablePath("C:\\Engine\\engine.exe");
  EXPECT_EQ(EngineFolderPath(UserDictionariesSubfolder, "mine", UserDictionaryNameDepth),
            "C:\\Engine\\User Dictionaries\\mine");
  EXPECT_EQ(EngineFolderPath(UserDictionariesSubfolder, "work\\mine", UserDictionaryNameDepth),
            "C:\\Engine\\User Dictionaries\\work\\mine");
  EXPECT_EQ(EngineFolderPath(TechnicalDictionariesSubfolder, "techn", TechnicalDictionaryNameDepth),
            "C:\\Engine\\Technical Dictionaries\\techn");

  // Each of these is refused with nullopt rather than turned into a path: empty names, parent
  // steps, too many components, rooted paths with either slash, drive-relative "C:x", wildcards
  // and control characters.
  for (const char* bad :
       {"", "..", "..\\..\\DIC\\gen", "a\\b\\c", "\\etc\\passwd", "/etc/passwd", "C:x", "*", "a?", "a\nb"}) {
    EXPECT_EQ(EngineFolderPath(UserDictionariesSubfolder, bad, UserDictionaryNameDepth), std::nullopt) << bad;
  }
  EXPECT_EQ(EngineFolderPath(TechnicalDictionariesSubfolder, "sub\\techn", TechnicalDictionaryNameDepth), std::nullopt);
}

TEST_F(EngineFolders, TheCachesLiveUnderTheExecutablesConfigurationKey) {
  testing::SetExecutablePath("C:\\Engine\\engine.exe");
  const VAZAVOCache config;
  EXPECT_EQ(config.MachinePath(), kMachineKey);
  EXPECT_EQ(config.UserPath(), kUserKey);
  const DictInfoCache counts;
  EXPECT_EQ(counts.MachinePath(), kMachineCounts);
  EXPECT_EQ(counts.UserPath(), kUserCounts);
}

TEST_F(EngineFolders, MaximumDictionariesDefaultsToFourAndTheUserValueWins) {
  testing::SetExecutablePath("C:\\Engine\\engine.exe");
  // With nothing stored under either key, the supplied default of 4 is returned.
  EXPECT_EQ(VAZAVOCache().GetInt(MaximumDictionariesValue, MaximumDictionariesDefault), 4);

  // A value under the machine key is used when the user key holds none.
  Registry(HKEY_LOCAL_MACHINE, kMachineKey).WriteInt(MaximumDictionariesValue, 6);
  EXPECT_EQ(VAZAVOCache().GetInt(MaximumDictionariesValue, MaximumDictionariesDefault), 6);

  // WriteInt on the cache goes to the user key: the machine key still reads 6 afterwards, and the
  // user's 2 is what the cache returns.
  VAZAVOCache().WriteInt(MaximumDictionariesValue, 2);
  EXPECT_EQ(VAZAVOCache().GetInt(MaximumDictionariesValue, MaximumDictionariesDefault), 2);
  EXPECT_EQ(Registry(HKEY_LOCAL_MACHINE, kMachineKey).GetInt(MaximumDictionariesValue, 0), 6);
}

TEST_F(EngineFolders, EntryCountsCreateOnlyTheUserKeyAndOnlyWhenWritten) {
  testing::SetExecutablePath("C:\\Engine\\engine.exe");
  const std::string path = "C:\\Engine\\User Dictionaries\\work\\mine_eh.dic";
  {
    DictInfoCache counts;
    // Reading a missing name gives back whatever default is passed, even -5. Reading creates no
    // key in either hive, as the checks after the block show.
    EXPECT_EQ(counts.GetInt(GeneralDictionaryCountName, 0), 0);
    EXPECT_EQ(counts.GetInt(path.c_str(), -5), -5);
  }
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kUserKey));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kMachineKey));

  {
    DictInfoCache counts;
    // A full dictionary path, backslashes included, serves as a value name. Writing creates only
    // the user's DictionaryInfo key.
    counts.WriteInt(GeneralDictionaryCountName, 1234);
    counts.WriteInt(path.c_str(), -1);
  }
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kUserCounts));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kMachineKey));

  // A fresh instance reads what an earlier, already destroyed one wrote, so the values outlive the
  // object that wrote them.
  DictInfoCache counts;
  EXPECT_EQ(counts.GetInt(GeneralDictionaryCountName, 0), 1234);
  EXPECT_EQ(counts.GetInt(path.c_str(), 0), -1);
  // The counts belong to the sub-key, not to the configuration key.
  EXPECT_EQ(VAZAVOCache().GetInt(GeneralDictionaryCountName, 0), 0);
}

TEST_F(EngineFolders, DestroyInPlaceEndsTheObjectWithoutFreeingItsStorage) {
  testing::SetExecutablePath("C:\\Engine\\engine.exe");
  // The object lives in a stack buffer, so Destroy must run the destructor only; freeing this
  // storage would be undefined behaviour.
  alignas(DictInfoCache) unsigned char storage[sizeof(DictInfoCache)];
  auto* counts = new (storage) DictInfoCache();
  counts->WriteInt("System", 7);  // opens a key handle, which must be closed
  DictInfoCache::Destroy(counts);

  alignas(VAZAVOCache) unsigned char configStorage[sizeof(VAZAVOCache)];
  auto* config = new (configStorage) VAZAVOCache();
  EXPECT_EQ(config->GetInt(MaximumDictionariesValue, MaximumDictionariesDefault), 4);
  // DestroyConfigPrefs takes a VAZAVOCache pointer and also accepts nullptr.
  DestroyConfigPrefs(config);
  DestroyConfigPrefs(nullptr);

  // The value written through the object destroyed in place is still readable, so ending it that
  // way kept the write.
  EXPECT_EQ(DictInfoCache().GetInt("System", 0), 7);
  static_assert(sizeof(VAZAVOCache) == sizeof(ConfigPrefs) && sizeof(DictInfoCache) == sizeof(ConfigPrefs));
}

}  // namespace
}  // namespace zr
