// The preference classes on the registry store: lazy opening, typed reads
// and writes, listings, the machine and user keys combined, and the small
// path and name helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "registry_fixture.h"
#include "server/support/exceptions.h"
#include "server/support/registry.h"

namespace zr {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using Names = std::vector<std::string>;

// Each test gets its own scratch store from RegistryStoreTest. The helpers here seed and inspect
// values through the platform calls directly rather than through Registry, so a test can set up
// types and byte layouts that Registry itself never writes.
class Prefs : public zr_test::RegistryStoreTest {
 protected:
  // Stores raw bytes of a type, as another program might have.
  static void SetRaw(platform::HKEY root, const std::string& path, const char* name, std::uint32_t type,
                     const std::string& data) {
    platform::HKEY key = nullptr;
    // A failed ASSERT here returns only from SetRaw, not from the calling test, so a test whose
    // setup fails runs on and fails at its own checks.
    ASSERT_EQ(platform::RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, platform::KEY_ALL_ACCESS, nullptr, &key,
                                       nullptr),
              platform::ERROR_SUCCESS);
    // The byte count is data.size(), so embedded and trailing NULs are stored only when the caller
    // builds the string with an explicit length. "abc" as a plain literal is stored without a
    // terminator.
    ASSERT_EQ(platform::RegSetValueEx(key, name, 0, type, reinterpret_cast<const std::uint8_t*>(data.data()),
                                      static_cast<std::uint32_t>(data.size())),
              platform::ERROR_SUCCESS);
    platform::RegCloseKey(key);
  }

  // Returns 0 when the key cannot be opened. Otherwise it returns the type and byte count the
  // query leaves behind, and it never fetches the data itself.
  static std::uint32_t StoredType(platform::HKEY root, const std::string& path, const char* name,
                                  std::uint32_t* size = nullptr) {
    platform::HKEY key = nullptr;
    if (platform::RegOpenKeyEx(root, path.c_str(), 0, platform::KEY_READ, &key) != platform::ERROR_SUCCESS) return 0;
    std::uint32_t type = 0;
    std::uint32_t bytes = 0;
    // A null data buffer asks only for the type and the size.
    platform::RegQueryValueEx(key, name, nullptr, &type, nullptr, &bytes);
    platform::RegCloseKey(key);
    if (size != nullptr) *size = bytes;
    return type;
  }

  // The key path that a RegistryKeyMissing raised by the call carries; empty
  // when nothing was thrown.
  template <typename Call>
  static std::string MissingKeyOf(Call call) {
    // Only RegistryKeyMissing is caught here. Any other exception leaves the helper and fails the
    // test.
    try {
      call();
    } catch (const RegistryKeyMissing& e) {
      // The exception's message is expected to be exactly the key path, with nothing around it.
      EXPECT_EQ(e.Message(), e.keyPath);
      return e.keyPath;
    }
    return {};
  }
};

// A Registry opens its key lazily. Reads on a missing key return false or the default, leave the
// out value as it was (17 here), and never open or create anything.
TEST_F(Prefs, AMissingKeyReadsAsAbsentUntilAWriteCreatesIt) {
  Registry registry(HKEY_LOCAL_MACHINE, "Software\\Miravon\\Configuration\\engine");
  EXPECT_FALSE(registry.IsOpen());
  int value = 17;
  EXPECT_FALSE(registry.ReadInt("Maximum Dictionaries", value));
  EXPECT_EQ(value, 17);
  EXPECT_EQ(registry.GetInt("Maximum Dictionaries", 4), 4);
  EXPECT_EQ(registry.ListValues(), Names{});
  EXPECT_EQ(registry.ListSubKeys(), Names{});
  EXPECT_FALSE(registry.IsOpen());

  // The first write creates every missing level of the path, including "Configuration", and leaves
  // the object open for writing.
  registry.WriteInt("Maximum Dictionaries", 6);
  EXPECT_TRUE(registry.IsOpenForWriting());
  EXPECT_TRUE(registry.ReadInt("Maximum Dictionaries", value));
  EXPECT_EQ(value, 6);
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "Software\\Miravon\\Configuration"));

  // Another object on the key reads it, and a copy opens on its own.
  Registry other(HKEY_LOCAL_MACHINE, "software\\miravon\\configuration\\ENGINE");
  EXPECT_EQ(other.GetInt("maximum dictionaries", 0), 6);
  EXPECT_TRUE(other.IsOpen());
  EXPECT_FALSE(other.IsOpenForWriting());
  // A copy carries the path but not the open state, so it has to open again on its own.
  const Registry copy(registry);
  EXPECT_FALSE(copy.IsOpen());
  EXPECT_EQ(copy.KeyPath(), registry.KeyPath());
}

// The root's direct child "Nowhere" does not exist and is never created, so the write throws with
// the full path and the object stays closed.
TEST_F(Prefs, TheFirstElementOfAPathIsNeverCreated) {
  Registry registry(HKEY_CURRENT_USER, "Nowhere\\Miravon");
  EXPECT_EQ(MissingKeyOf([&] { registry.WriteInt("x", 1); }), "Nowhere\\Miravon");
  EXPECT_FALSE(registry.IsOpen());
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Nowhere"));
  // CreateKeyPath returns true when it could not create the path. Here "Nowhere" is missing, so
  // the answer is true.
  EXPECT_TRUE(CreateKeyPath(HKEY_CURRENT_USER, "Nowhere\\Miravon"));
  // It returns false when the path exists afterwards, whether it was just made (this line) or was
  // already there (two lines on).
  EXPECT_FALSE(CreateKeyPath(HKEY_CURRENT_USER, "Software\\Made\\Here"));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Made\\Here"));
  EXPECT_FALSE(CreateKeyPath(HKEY_CURRENT_USER, "Software\\Made\\Here"));
}

TEST_F(Prefs, WithoutWriteAccessToTheMachineHiveReadsWorkAndWritesThrow) {
  const std::string path = "Software\\Miravon\\Configuration\\Shared";
  // The 10 bytes are the 9 characters of D:\Shared plus the terminating NUL.
  SetRaw(HKEY_LOCAL_MACHINE, path, "SharedUserDictionaryPath", platform::REG_SZ, std::string("D:\\Shared", 10));
  MakeReadOnly("HKLM");

  Registry registry(HKEY_LOCAL_MACHINE, path);
  EXPECT_EQ(registry.GetString("SharedUserDictionaryPath", ""), "D:\\Shared");
  // With the machine hive read-only, a write and a delete both throw RegistryKeyMissing carrying
  // the key path, even though the key exists and reads fine.
  EXPECT_EQ(MissingKeyOf([&] { registry.WriteString("SharedUserDictionaryPath", "E:"); }), path);
  EXPECT_EQ(MissingKeyOf([&] { registry.DeleteValue("SharedUserDictionaryPath"); }), path);
  EXPECT_EQ(registry.GetString("SharedUserDictionaryPath", ""), "D:\\Shared") << "reads work after a failed write";
  // True means the path could not be made, as with "Nowhere" above.
  EXPECT_TRUE(CreateKeyPath(HKEY_LOCAL_MACHINE, "Software\\Other"));
  // A machine hive that cannot be written makes the user count as limited, and then the local
  // server's cache is not machine-wide.
  EXPECT_TRUE(IsLimitedUser());
  EXPECT_FALSE(ServerCacheIsMachineWide("localhost"));
}

TEST_F(Prefs, APathEndingInABackslashIsReadButNeverWritten) {
  // Four little-endian bytes hold the number 7.
  SetRaw(HKEY_CURRENT_USER, "Software\\Tarvik\\k", "v", platform::REG_DWORD, std::string("\x07\0\0\0", 4));
  Registry trailing(HKEY_CURRENT_USER, "Software\\Tarvik\\k\\");
  EXPECT_EQ(trailing.GetInt("v", 0), 7);
  // With the trailing backslash, reads reach the same key as the single-backslash path, but writes
  // throw with the path exactly as given.
  EXPECT_EQ(MissingKeyOf([&] { trailing.WriteInt("v", 8); }), "Software\\Tarvik\\k\\");
  Registry single(HKEY_CURRENT_USER, "Software\\Tarvik\\k");
  single.WriteInt("v", 8);
  EXPECT_EQ(trailing.GetInt("v", 0), 8);
  Registry empty(HKEY_CURRENT_USER, "");
  // An empty path and a path climbing out through ".." are also refused for writing.
  EXPECT_EQ(MissingKeyOf([&] { empty.WriteInt("v", 1); }), "");
  Registry escaping(HKEY_CURRENT_USER, "Software\\..\\..\\Elsewhere");
  EXPECT_EQ(MissingKeyOf([&] { escaping.WriteInt("v", 1); }), "Software\\..\\..\\Elsewhere");
}

// Each read accepts one stored type only. When the type or size is wrong it returns false and
// leaves the out value unchanged, which is why number stays 42 and text stays "kept" below.
TEST_F(Prefs, ReadsFindOnlyTheirOwnType) {
  const std::string path = "Software\\Types";
  SetRaw(HKEY_CURRENT_USER, path, "number as text", platform::REG_SZ, std::string("1\0", 2));
  SetRaw(HKEY_CURRENT_USER, path, "number", platform::REG_DWORD, std::string("\x01\0\0\0", 4));
  SetRaw(HKEY_CURRENT_USER, path, "long number", platform::REG_DWORD, std::string("\x01\0\0\0\0\0\0\0", 8));
  SetRaw(HKEY_CURRENT_USER, path, "short number", platform::REG_DWORD, std::string("\x01\0", 2));
  SetRaw(HKEY_CURRENT_USER, path, "expandable", platform::REG_EXPAND_SZ, std::string("%x%\0", 4));
  SetRaw(HKEY_CURRENT_USER, path, "multi", platform::REG_MULTI_SZ, std::string("a\0\0", 3));
  SetRaw(HKEY_CURRENT_USER, path, "unterminated", platform::REG_SZ, "abc");
  SetRaw(HKEY_CURRENT_USER, path, "inner NUL", platform::REG_SZ, std::string("ab\0cd\0", 6));
  SetRaw(HKEY_CURRENT_USER, path, "no bytes", platform::REG_SZ, "");

  Registry registry(HKEY_CURRENT_USER, path);
  int number = 42;
  std::string text = "kept";
  bool flag = false;
  EXPECT_FALSE(registry.ReadInt("number as text", number));
  EXPECT_FALSE(registry.ReadBool("number as text", flag));
  // ReadInt wants exactly 4 bytes of REG_DWORD, so both the 8-byte and the 2-byte DWORD values are
  // refused.
  EXPECT_FALSE(registry.ReadInt("long number", number));
  EXPECT_FALSE(registry.ReadInt("short number", number));
  EXPECT_EQ(number, 42);
  EXPECT_FALSE(registry.ReadString("number", text));
  // ReadString takes REG_SZ only. REG_EXPAND_SZ and REG_MULTI_SZ are refused, as a DWORD is.
  EXPECT_FALSE(registry.ReadString("expandable", text));
  EXPECT_FALSE(registry.ReadString("multi", text));
  EXPECT_EQ(text, "kept");
  // ReadBool accepts a REG_DWORD but refuses the REG_SZ "1".
  EXPECT_TRUE(registry.ReadBool("number", flag));
  EXPECT_TRUE(flag);
  // A string without a terminator is read in full, one with an inner NUL is cut at the first NUL,
  // and a value of zero bytes reads as an empty string.
  EXPECT_EQ(registry.GetString("unterminated", ""), "abc");
  EXPECT_EQ(registry.GetString("inner NUL", ""), "ab");
  EXPECT_TRUE(registry.ReadString("no bytes", text));
  EXPECT_EQ(text, "");
}

// Writes choose the stored type from the method called. String writes include the terminator in
// the stored size: "" takes 1 byte and "abc" takes 4.
TEST_F(Prefs, WritesStoreTheirTypes) {
  Registry registry(HKEY_CURRENT_USER, "Software\\Tarvik\\Written");
  registry.WriteString("empty", "");
  registry.WriteCString("c text", "abc");
  registry.WriteBool("yes", true);
  registry.WriteInt("minus", -5);
  const unsigned char blob[] = {0, 1, 2, 0xFF};
  registry.WriteBinary("blob", sizeof blob, blob);

  std::uint32_t size = 0;
  EXPECT_EQ(StoredType(HKEY_CURRENT_USER, registry.KeyPath(), "empty", &size), platform::REG_SZ);
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(StoredType(HKEY_CURRENT_USER, registry.KeyPath(), "c text", &size), platform::REG_SZ);
  EXPECT_EQ(size, 4u);
  // A bool is stored as a REG_DWORD, not as text.
  EXPECT_EQ(StoredType(HKEY_CURRENT_USER, registry.KeyPath(), "yes"), platform::REG_DWORD);
  EXPECT_EQ(StoredType(HKEY_CURRENT_USER, registry.KeyPath(), "blob"), platform::REG_BINARY);

  std::string text = "not empty";
  EXPECT_TRUE(registry.ReadString("empty", text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(registry.GetString("c text", std::string()), "abc");
  EXPECT_TRUE(registry.GetBool("yes", false));
  EXPECT_EQ(registry.GetInt("minus", 0), -5);

  std::uint32_t blobSize = 0;
  std::uint8_t* buffer = nullptr;
  ASSERT_TRUE(registry.ReadBinary("blob", blobSize, buffer));
  ASSERT_EQ(blobSize, sizeof blob);
  // The comparison covers every byte, including the 0 and 0xFF, so nothing is cut at a NUL.
  EXPECT_EQ(std::string(buffer, buffer + blobSize), std::string(blob, blob + sizeof blob));
  // ReadBinary allocates the buffer and hands it to the caller, who releases it with std::free.
  std::free(buffer);
  buffer = nullptr;
  registry.WriteBinary("empty blob", 0, nullptr);
  // A stored zero-length blob reads as absent, and reading a REG_SZ value as binary fails without
  // allocating, so buffer stays null.
  EXPECT_FALSE(registry.ReadBinary("empty blob", blobSize, buffer));
  EXPECT_FALSE(registry.ReadBinary("c text", blobSize, buffer));
  EXPECT_EQ(buffer, nullptr);

  // DeleteValue reports whether a value was removed, so a second delete of the same name returns
  // false.
  EXPECT_TRUE(registry.DeleteValue("yes"));
  EXPECT_FALSE(registry.DeleteValue("yes"));
  EXPECT_FALSE(registry.GetBool("yes", false));
}

// Listings return values in the order they were written and end at the unnamed value. When the
// unnamed value is written first the list is empty, and when it comes third only a and b are
// listed.
TEST_F(Prefs, ListingsStopAtTheUnnamedValue) {
  Registry first(HKEY_CURRENT_USER, "Software\\DefaultFirst");
  first.WriteString("", "default");
  first.WriteInt("a", 1);
  EXPECT_EQ(first.ListValues(), Names{});

  Registry later(HKEY_CURRENT_USER, "Software\\DefaultLater");
  later.WriteInt("a", 1);
  later.WriteInt("b", 2);
  later.WriteString("", "default");
  later.WriteInt("c", 3);
  EXPECT_EQ(later.ListValues(), (Names{"a", "b"}));
}

// A name matches when it starts with the prefix in any letter case: "xabc" only contains it and
// "ab" is too short. The matches keep write order, and an empty prefix lists everything.
TEST_F(Prefs, ListingsWithAPrefixIgnoreCase) {
  Registry registry(HKEY_CURRENT_USER, "Software\\Prefixes");
  for (const char* name : {"ABCdef", "xabc", "abc", "ab", "aBc1"}) registry.WriteInt(name, 1);
  EXPECT_EQ(registry.ListValuesWithPrefix("abc"), (Names{"ABCdef", "abc", "aBc1"}));
  EXPECT_EQ(registry.ListValuesWithPrefix(""), (Names{"ABCdef", "xabc", "abc", "ab", "aBc1"}));

  // Building a SubKey creates nothing; the child key appears at its first write.
  SubKey child(registry, "Child");
  EXPECT_EQ(child.KeyPath(), "Software\\Prefixes\\Child");
  child.WriteInt("x", 1);
  SubKey(registry, "Another").WriteInt("x", 1);
  // Child was created before Another but is listed after it, so subkeys do not come in creation
  // order.
  EXPECT_EQ(registry.ListSubKeys(), (Names{"Another", "Child"}));
  EXPECT_TRUE(registry.DeleteKey("Child"));
  EXPECT_FALSE(registry.DeleteKey("Child"));
  EXPECT_EQ(registry.ListSubKeys(), (Names{"Another"}));
}

// Deletion walks item0, item1, item2 and stops at the missing item3, so item4 survives along with
// the unrelated "other".
TEST_F(Prefs, DeleteNumberedValuesStopsAtTheFirstGap) {
  Registry registry(HKEY_CURRENT_USER, "Software\\Numbered");
  for (const char* name : {"item0", "item1", "item2", "item4", "other"}) registry.WriteInt(name, 1);
  DeleteNumberedValues(registry, "item");
  EXPECT_EQ(registry.ListValues(), (Names{"item4", "other"}));
}

// --- Machine and user keys -------------------------------------------------------

TEST_F(Prefs, TheUserValueOverridesTheMachineValue) {
  // The machine path is used as given, while the user path has Miravon replaced by Tarvik under
  // HKEY_CURRENT_USER.
  ConfigPrefs prefs("Software\\Miravon\\Configuration\\engine");
  EXPECT_EQ(prefs.MachinePath(), "Software\\Miravon\\Configuration\\engine");
  EXPECT_EQ(prefs.UserPath(), "Software\\Tarvik\\Configuration\\engine");

  Registry machine(HKEY_LOCAL_MACHINE, prefs.MachinePath());
  Registry user(HKEY_CURRENT_USER, prefs.UserPath());
  machine.WriteInt("both", 1);
  user.WriteInt("both", 2);
  machine.WriteInt("machine only", 3);
  machine.WriteString("text", "machine");

  // A read tries the user key first, then the machine key, then the default.
  EXPECT_EQ(prefs.GetInt("both", 0), 2);
  EXPECT_EQ(prefs.GetInt("machine only", 0), 3);
  EXPECT_EQ(prefs.GetInt("nowhere", 4), 4);
  EXPECT_EQ(prefs.GetString("text", ""), "machine");

  // Writes go only to the user key, which then shadows the machine value.
  prefs.WriteInt("machine only", 5);
  EXPECT_EQ(prefs.GetInt("machine only", 0), 5);
  EXPECT_EQ(machine.GetInt("machine only", 0), 3) << "the machine key is never written";
  EXPECT_EQ(user.GetInt("machine only", 0), 5);

  // A process that may write the machine key deletes from both.
  EXPECT_TRUE(prefs.DeleteValue("both"));
  EXPECT_EQ(prefs.GetInt("both", 0), 0);
}

// With the machine hive read-only, a delete removes only the user value and the machine's 3 shows
// through again. A second delete finds nothing the user owns and returns false.
TEST_F(Prefs, WithoutMachineAccessADeleteShowsTheMachineValueAgain) {
  ConfigPrefs prefs("Software\\Miravon\\Configuration\\engine");
  Registry(HKEY_LOCAL_MACHINE, prefs.MachinePath()).WriteInt("Maximum Dictionaries", 3);
  MakeReadOnly("HKLM");
  prefs.WriteInt("Maximum Dictionaries", 8);
  EXPECT_EQ(prefs.GetInt("Maximum Dictionaries", 4), 8);
  EXPECT_TRUE(prefs.DeleteValue("Maximum Dictionaries"));
  EXPECT_EQ(prefs.GetInt("Maximum Dictionaries", 4), 3);
  EXPECT_FALSE(prefs.DeleteValue("Maximum Dictionaries"));
  EXPECT_FALSE(prefs.DeleteKey("DictionaryInfo"));

  // Only the user's key makes a delete throw.
  MakeReadOnly("HKCU");
  // A new object on the same path, made after the user hive was locked, is used here.
  ConfigPrefs fresh("Software\\Miravon\\Configuration\\engine");
  // Both calls throw with the user path, never the machine path.
  EXPECT_EQ(MissingKeyOf([&] { fresh.DeleteValue("x"); }), "Software\\Tarvik\\Configuration\\engine");
  EXPECT_EQ(MissingKeyOf([&] { fresh.WriteInt("x", 1); }), "Software\\Tarvik\\Configuration\\engine");
}

// The listing is the user key's list when it has any values and the machine key's list otherwise;
// the two are never merged.
TEST_F(Prefs, ListingsComeFromTheUserKeyOrElseTheMachineKey) {
  ConfigPrefs prefs("Software\\Miravon\\Lists");
  Registry machine(HKEY_LOCAL_MACHINE, prefs.MachinePath());
  for (const char* name : {"m1", "m2", "m3", "m4", "m5"}) machine.WriteInt(name, 1);
  SubKey(machine, "MachineChild").WriteInt("x", 1);
  EXPECT_EQ(prefs.ListValues(), (Names{"m1", "m2", "m3", "m4", "m5"}));
  EXPECT_EQ(prefs.ListSubKeys(), (Names{"MachineChild"}));

  // Once the user key holds values, machine-only names such as m1 drop out of the listing.
  for (const char* name : {"u1", "u2", "m3"}) prefs.WriteInt(name, 1);
  EXPECT_EQ(prefs.ListValues(), (Names{"u1", "u2", "m3"}));
  // "M" matches m3 regardless of case, and only the user list is searched while it has a match.
  EXPECT_EQ(prefs.ListValuesWithPrefix("M"), (Names{"m3"}));
  // The user's list is the one filtered by the prefix: when nothing of it
  // remains, the machine's list answers.
  EXPECT_EQ(prefs.ListValuesWithPrefix("m5"), (Names{"m5"}));
}

// Both paths get the child name appended, and writing creates only the user key, never the machine
// one.
TEST_F(Prefs, SubKeyConfigIsAChildOfTheMachinePath) {
  const ConfigPrefs parent("Software\\Miravon\\Configuration\\engine");
  SubKey_Config info(parent, "DictionaryInfo");
  EXPECT_EQ(info.MachinePath(), "Software\\Miravon\\Configuration\\engine\\DictionaryInfo");
  EXPECT_EQ(info.UserPath(), "Software\\Tarvik\\Configuration\\engine\\DictionaryInfo");
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, info.UserPath())) << "building creates nothing";
  info.WriteInt("System", 120000);
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, info.UserPath()));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, info.MachinePath()));
}

// --- Names and paths -------------------------------------------------------------

TEST(PrefsNames, UserKeyPathAndReplaceAll) {
  // Every "Miravon" becomes "Tarvik", including inside "Miravon Tools". A path without that word
  // comes back unchanged.
  EXPECT_EQ(UserKeyPath("Software\\Other\\Configuration"), "Software\\Other\\Configuration");
  EXPECT_EQ(UserKeyPath("Software\\Miravon\\Miravon Tools"), "Software\\Tarvik\\Tarvik Tools");

  struct Case {
    const char* text;
    const char* word;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      {"aabb", "ab", "", ""},       // a replacement can make a new occurrence before it
      {"abc", "", "x", "abc"},      // an empty word changes nothing
      {"a-a", "a", "aa", "aa-aa"},  // a replacement that holds the word is not searched again
      {"xyz", "q", "r", "xyz"},
  };
  // Each case runs on a fresh copy of its text, and a failure message shows the input and the
  // word.
  for (const Case& c : cases) {
    std::string text = c.text;
    ReplaceAll(text, c.word, c.replacement);
    EXPECT_EQ(text, c.expected) << c.text << " / " << c.word;
  }
  EXPECT_EQ(AppendChar("Software", '\\'), "Software\\");
}

// The name is the last path part with its final extension removed; a dot in a folder name is
// ignored. A path without a backslash, or one ending in a backslash, yields "".
TEST(PrefsNames, RunAtStartupValueName) {
  EXPECT_EQ(RunAtStartupValueName("C:\\a.b\\tool"), "tool");
  EXPECT_EQ(RunAtStartupValueName("C:\\tool.2.exe"), "tool.2");
  EXPECT_EQ(RunAtStartupValueName("tool.exe"), "");
  EXPECT_EQ(RunAtStartupValueName("C:\\Programs\\"), "");
}

TEST(PrefsNames, CanonicalServerHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"127.0.0.1:8080", "localhost"},
      {"http://127.0.0.1:8080/translate", "localhost"},
      {"HTTP://LocalHost/x", "localhost"},
      {"http://eu1.translate.miravon.com/service", "eu1"},
      {"backup.tarvik.com:80", "backup"},
      {"https://host.example.org/a\\b", "https:  host example org a b"},
      {"10.0.0.7", "10 0 0 7"},
      {"", ""},
  };
  for (const auto& [address, expected] : cases) EXPECT_EQ(CanonicalServerHost(address), expected) << address;
}

// The pair name is "source to target_" and then the last part. In these cases a Chinese pair gets
// "s_" or "t_" before the last part, following the flag.
TEST(PrefsNames, ServerCacheNames) {
  EXPECT_EQ(ServerCachePairName(u"en", u"nl", true, u"general"), "en to nl_general");
  EXPECT_EQ(ServerCachePairName(u"en", u"zh", true, u"q"), "en to zh_s_q");
  EXPECT_EQ(ServerCachePairName(u"zh", u"en", false, u""), "zh to en_t_");
  EXPECT_EQ(ServerCacheKeyPath("en to nl_x", "http://127.0.0.1:81"),
            "Software\\Tarvik\\ServerCache\\localhost\\en to nl_x");
}

// Working out that the user is not limited also writes limitedUser = 0 into the machine's
// Software\Miravon key. The local server's cache then goes to the machine root, while a remote
// server's cache goes to the user root under its canonical host.
TEST_F(Prefs, ServerCacheGoesToTheMachineOnlyForTheLocalServer) {
  EXPECT_FALSE(IsLimitedUser());
  EXPECT_EQ(Registry(HKEY_LOCAL_MACHINE, "Software\\Miravon").GetInt("limitedUser", -1), 0);
  ServerCachePrefs local("en to nl_x", "localhost:8080");
  EXPECT_EQ(local.Root(), HKEY_LOCAL_MACHINE);
  ServerCachePrefs remote("en to nl_x", "http://eu1.translate.miravon.com");
  EXPECT_EQ(remote.Root(), HKEY_CURRENT_USER);
  EXPECT_EQ(remote.KeyPath(), "Software\\Tarvik\\ServerCache\\eu1\\en to nl_x");
}

// The value is named after the program's file name without extension ("engine") and holds the full
// path. Turning it off removes the value, so IsRunAtStartup is false again.
TEST_F(Prefs, RunAtStartup) {
  const std::string program = "C:\\Programs\\Engine\\engine.exe";
  EXPECT_FALSE(IsRunAtStartup(program));
  SetRunAtStartup(program, true);
  EXPECT_TRUE(IsRunAtStartup(program));
  EXPECT_EQ(RunAtStartupRegistry().GetString("engine", ""), program);
  SetRunAtStartup(program, false);
  EXPECT_FALSE(IsRunAtStartup(program));
}

}  // namespace
}  // namespace zr
