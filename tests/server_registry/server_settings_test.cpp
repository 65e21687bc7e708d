// The server's settings: capability switches, configuration key paths, the
// package name and the shared configuration values.
#include <gtest/gtest.h>

#include <string>

#include "registry_fixture.h"
#include "server/support/exceptions.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

using Settings = zr_test::RegistryStoreTest;

// The defaulted equality lets a test compare all three answers at once and print the case that
// failed.
struct Capabilities {
  bool user;
  bool technical;
  bool creation;
  friend bool operator==(const Capabilities&, const Capabilities&) = default;
};

Capabilities Read() {
  return {UserDictionariesSupported(), TechnicalDictionariesSupported(), UserDictionaryCreationSupported()};
}

// The value is written under ServerKeyPath in the given root. The cast keeps the same 32 bits, so
// 0xFFFFFFFF is stored as -1.
void SetSwitch(platform::HKEY root, const char* name, std::uint32_t value) {
  Registry(root, ServerKeyPath).WriteInt(name, static_cast<int>(value));
}

// Only machine switches count, and only as numbers. When creation is left unset it follows the
// user dictionaries switch, but it is never on while user dictionaries are off.
TEST_F(Settings, CapabilitySwitches) {
  struct Case {
    const char* what;
    void (*arrange)();
    Capabilities expected;
  };
  const Case cases[] = {
      {"no server key", [] {}, {false, false, false}},
      {"user dictionaries, creation not set",
       [] { SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsUserDictionaries", 1); },
       {true, false, true}},
      {"user dictionaries, creation off",
       [] {
         SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsUserDictionaries", 1);
         SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsCreatingUserDictionaries", 0);
       },
       {true, false, false}},
      {"no user dictionaries, creation on",
       [] {
         SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsUserDictionaries", 0);
         SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsCreatingUserDictionaries", 1);
       },
       {false, false, false}},
      {"any non-zero number is true",
       [] {
         SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsUserDictionaries", 0xFFFFFFFF);
         SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsTechnicalDictionaries", 2);
       },
       {true, true, true}},
      {"technical dictionaries as text",
       [] { Registry(platform::HKEY_LOCAL_MACHINE, ServerKeyPath).WriteString("SupportsTechnicalDictionaries", "1"); },
       {false, false, false}},
      {"switches of the user only",
       [] {
         SetSwitch(platform::HKEY_CURRENT_USER, "SupportsUserDictionaries", 1);
         SetSwitch(platform::HKEY_CURRENT_USER, "SupportsTechnicalDictionaries", 1);
       },
       {false, false, false}},
  };
  int number = 0;
  for (const Case& c : cases) {
    // Each case gets a new folder. UseFolder also forgets the cached answers, without which the
    // first case's result would answer every later one.
    UseFolder(scratch_.Native("case" + std::to_string(number++)));
    c.arrange();
    EXPECT_EQ(Read(), c.expected) << c.what;
  }
}

// The switches are read once and the answer is kept for the process, so changing the store has no
// effect until ForgetCapabilities.
TEST_F(Settings, TheSwitchesAreReadOncePerProcess) {
  EXPECT_EQ(Read(), (Capabilities{false, false, false}));
  SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsUserDictionaries", 1);
  SetSwitch(platform::HKEY_LOCAL_MACHINE, "SupportsTechnicalDictionaries", 1);
  EXPECT_EQ(Read(), (Capabilities{false, false, false})) << "the old answer stays";
  testing::ForgetCapabilities();
  EXPECT_EQ(Read(), (Capabilities{true, true, true})) << "as at the next start";
}

TEST(SettingsPaths, ConfigurationKeyPath) {
  // An empty name gives the base path with no trailing backslash.
  EXPECT_EQ(ConfigurationKeyPath(""), "Software\\Miravon\\Configuration");
  EXPECT_EQ(ConfigurationKeyPath("engine"), "Software\\Miravon\\Configuration\\engine");
  EXPECT_EQ(UserKeyPath(ConfigurationKeyPath("Shared")), "Software\\Tarvik\\Configuration\\Shared");
  EXPECT_EQ(std::string(ServerKeyPath), "Software\\Miravon\\TranslateNexlo Server");
}

// The package name comes from a file in the package folder and is kept until ResetPackageName.
// With no name the key word is just "Miravon"; a name adds a level after it, and
// PreferencesKeyPath puts its argument before "Preferences".
TEST_F(Settings, PackageNameAndItsKeyPaths) {
  testing::SetPackageFolder(scratch_.path().string());
  ResetPackageName();
  EXPECT_EQ(PackageName(), "");
  EXPECT_TRUE(PackageNameIsEmpty());
  EXPECT_EQ(PackageKeyWord(), "Miravon");
  EXPECT_EQ(PackageConfigurationKeyPath(), "Software\\Miravon\\Configuration");
  EXPECT_EQ(PackageConfigurationKeyPath("Shared"), "Software\\Miravon\\Configuration\\Shared");
  EXPECT_EQ(PreferencesKeyPath(), "Software\\Miravon\\Preferences");
  EXPECT_EQ(PreferencesKeyPath("Editor"), "Software\\Miravon\\Editor\\Preferences");
  EXPECT_EQ(ConfigPrefs().MachinePath(), "Software\\Miravon\\Configuration");

  // A UTF-16 file with a byte-order mark; the text ends at its NUL.
  scratch_.Write("package.xxx", std::string("\xFF\xFEP\0r\0o\0\xE9\0\0\0x\0", 14));
  // The file written just above is not seen until the next reset.
  EXPECT_EQ(PackageName(), "") << "the name is read once";
  ResetPackageName();
  // Each 16-bit unit here comes out as one byte of the same value.
  EXPECT_EQ(PackageName(), "Pro\xE9");
  EXPECT_EQ(PackageKeyWord(), "Miravon\\Pro\xE9");
  EXPECT_EQ(PackageConfigurationKeyPath(), "Software\\Miravon\\Pro\xE9\\Configuration");
  EXPECT_EQ(PreferencesKeyPath("Editor"), "Software\\Miravon\\Pro\xE9\\Editor\\Preferences");
  EXPECT_EQ(ConfigPrefs().UserPath(), "Software\\Tarvik\\Pro\xE9\\Configuration");
}

// IsLocalInstallation reads the "Local Installation" bool from the machine configuration key.
// WithResourceModifier appends "_" and the modifier when one is set.
TEST_F(Settings, PackageConfigurationValues) {
  testing::SetPackageFolder(scratch_.path().string());
  ResetPackageName();
  EXPECT_FALSE(IsLocalInstallation());
  EXPECT_EQ(WithResourceModifier("strings"), "strings");

  Registry machine(platform::HKEY_LOCAL_MACHINE, "Software\\Miravon\\Configuration");
  machine.WriteBool("Local Installation", true);
  machine.WriteString("ResModifier", "oem");
  EXPECT_TRUE(IsLocalInstallation());
  EXPECT_EQ(WithResourceModifier("strings"), "strings_oem");
  // The user's empty string counts as a value, so it overrides the machine's "oem" and leaves no
  // suffix.
  ConfigPrefs().WriteString("ResModifier", "");
  EXPECT_EQ(WithResourceModifier("strings"), "strings") << "the user's empty modifier overrides";
}

TEST_F(Settings, SharedUserDictionaryFolders) {
  EXPECT_EQ(GetUserDictionaryBackupFolder(), "");
  EXPECT_EQ(GetSharedUserDictionaryFolder(), "");

  Registry(platform::HKEY_LOCAL_MACHINE, "Software\\Miravon\\Configuration\\Shared")
      .WriteString("SharedUserDictionaryPath", "\\\\server\\dictionaries\\");
  // A value that already ends in a backslash comes back as stored, with nothing added.
  EXPECT_EQ(GetSharedUserDictionaryFolder(), "\\\\server\\dictionaries\\");

  // The setter stores the folder as given in the user's Shared key, and the getter adds a trailing
  // backslash when it is missing.
  SetUserDictionaryBackupFolder("C:\\Backups");
  EXPECT_EQ(GetUserDictionaryBackupFolder(), "C:\\Backups\\");
  EXPECT_EQ(Registry(platform::HKEY_CURRENT_USER, "Software\\Tarvik\\Configuration\\Shared")
                .GetString("UserDictionaryBackupDirectory", ""),
            "C:\\Backups")
      << "written unchanged, in the user's key";
  SetSharedUserDictionaryFolder("D:\\Mine");
  EXPECT_EQ(GetSharedUserDictionaryFolder(), "D:\\Mine\\");

  MakeReadOnly("HKCU");
  // With the user hive read-only the setter throws, and the earlier value stays.
  EXPECT_THROW(SetSharedUserDictionaryFolder("E:\\"), RegistryKeyMissing);
  EXPECT_EQ(GetSharedUserDictionaryFolder(), "D:\\Mine\\");
}

}  // namespace
}  // namespace zr
