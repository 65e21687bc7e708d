// The registry store of the platform layer: keys, typed values, names,
// enumeration, access rights, the hive files and several writers at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry.h"
#include "registry_fixture.h"

namespace {

using namespace platform;

using Store = zr_test::RegistryStoreTest;

// Creates or opens the key and returns whatever handle the call left, which stays nullptr unless
// the call set one; a failure is recorded with the path but does not stop the test.
HKEY Create(HKEY root, const char* path, REGSAM access = KEY_ALL_ACCESS) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, 0, access, nullptr, &key, nullptr), ERROR_SUCCESS) << path;
  return key;
}

// Seeds the output with the non-null value 1 before opening, so that a failing open is seen to
// reset it to nullptr; a call that left the output untouched on failure would otherwise go
// unnoticed.
LSTATUS Open(HKEY root, const char* path, REGSAM access, HKEY* key) {
  *key = reinterpret_cast<HKEY>(1);
  const LSTATUS status = RegOpenKeyEx(root, path, 0, access, key);
  if (status != ERROR_SUCCESS) {
    EXPECT_EQ(*key, nullptr);
  }
  return status;
}

// Appends the terminating NUL and stores it as part of the data, so a REG_SZ of "abc" is 4 bytes;
// the tests compare against data that ends in '\0'.
LSTATUS SetString(HKEY key, const char* name, std::string_view text) {
  std::string data(text);
  data += '\0';
  return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const std::uint8_t*>(data.data()),
                       static_cast<std::uint32_t>(data.size()));
}

// Stores the four bytes of the value in host order; the tests expect 4 to read back as
// "\x04\x00\x00\x00", so they assume a little-endian host.
LSTATUS SetDword(HKEY key, const char* name, std::uint32_t value) {
  return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const std::uint8_t*>(&value), 4);
}

// The value's type and bytes, or the error.
struct Read {
  // Status of the second query, or of the first if that one failed.
  LSTATUS status;
  std::uint32_t type;
  // Exactly as many bytes as the first query reported; left empty on failure.
  std::string data;
};

// Asks twice: first with no buffer to learn the size, then into a string of that size. The length
// of data comes from the first call and is not trimmed to the size the second call reports.
Read Query(HKEY key, const char* name) {
  Read read{0, 0, {}};
  std::uint32_t size = 0;
  read.status = RegQueryValueEx(key, name, nullptr, &read.type, nullptr, &size);
  if (read.status != ERROR_SUCCESS) return read;
  read.data.assign(size, '\0');
  read.status =
      RegQueryValueEx(key, name, nullptr, &read.type, reinterpret_cast<std::uint8_t*>(read.data.data()), &size);
  return read;
}

// Walks indexes from 0 until ERROR_NO_MORE_ITEMS, resetting size on each pass because the call
// overwrites it with the name's length. The name is built from that length, so it does not rest on
// a terminator. Any other status fails the test and ends the loop instead of spinning.
std::vector<std::string> ValueNames(HKEY key) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0;; ++i) {
    char name[300];
    std::uint32_t size = sizeof name;
    const LSTATUS status = RegEnumValue(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    EXPECT_EQ(status, ERROR_SUCCESS);
    if (status != ERROR_SUCCESS) break;
    names.emplace_back(name, size);
  }
  return names;
}

// Same walk as ValueNames, over sub-keys.
std::vector<std::string> SubKeyNames(HKEY key) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0;; ++i) {
    char name[300];
    std::uint32_t size = sizeof name;
    const LSTATUS status = RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    EXPECT_EQ(status, ERROR_SUCCESS);
    if (status != ERROR_SUCCESS) break;
    names.emplace_back(name, size);
  }
  return names;
}

// A fresh store already has the standard keys, found here in a different case ("software"), and
// HKEY_CLASSES_ROOT lists exactly these four sub-keys in name order.
TEST_F(Store, FreshHivesHoldTheStandardKeysAndNoFile) {
  HKEY key = nullptr;
  EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "software", KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(Open(HKEY_CURRENT_USER, "Software", KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(SubKeyNames(HKEY_CLASSES_ROOT), (std::vector<std::string>{"AppID", "CLSID", "Interface", "TypeLib"}));
  // A key that the fresh hive does not hold is not found.
  EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Miravon", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // Reading writes nothing.
  EXPECT_FALSE(std::filesystem::exists(HivePath("HKLM")));
  EXPECT_FALSE(std::filesystem::exists(HivePath("HKCU")));
}

TEST_F(Store, CreatedKeysAndValuesKeepTheirCaseAndAreFoundIgnoringIt) {
  HKEY key = nullptr;
  std::uint32_t disposition = 0;
  // The disposition tells a newly made key from an existing one.
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Tarvik\\Engine", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                           &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  HKEY again = nullptr;
  // The same path in another case opens the same key, and this read-only handle sees the writes
  // made through the first one.
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\TARVIK\\engine", 0, nullptr, 0, KEY_READ, nullptr, &again,
                           &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  EXPECT_EQ(SetDword(key, "Maximum Dictionaries", 4), ERROR_SUCCESS);
  EXPECT_EQ(SetString(key, "Folder", "C:\\Dictionaries"), ERROR_SUCCESS);
  // A null name sets the key's default value, which is read back below by the empty name.
  EXPECT_EQ(SetString(key, nullptr, "default"), ERROR_SUCCESS);
  // The length is given explicitly because the literal starts with a NUL byte.
  const std::string blob("\x00\x01\xFF", 3);
  EXPECT_EQ(RegSetValueEx(key, "Blob", 0, REG_BINARY, reinterpret_cast<const std::uint8_t*>(blob.data()), 3),
            ERROR_SUCCESS);

  Read read = Query(again, "maximum dictionaries");
  EXPECT_EQ(read.status, ERROR_SUCCESS);
  EXPECT_EQ(read.type, REG_DWORD);
  EXPECT_EQ(read.data, std::string("\x04\x00\x00\x00", 4));
  read = Query(again, "FOLDER");
  EXPECT_EQ(read.type, REG_SZ);
  // 16 bytes: the 15 characters of the path plus the NUL that SetString adds.
  EXPECT_EQ(read.data, std::string("C:\\Dictionaries\0", 16));
  EXPECT_EQ(Query(again, "").data, std::string("default\0", 8));
  EXPECT_EQ(Query(again, "blob").data, blob);
  EXPECT_EQ(Query(again, "Missing").status, ERROR_FILE_NOT_FOUND);

  // Values come in the order they were made; a replaced one keeps its place,
  // a deleted and remade one goes to the end.
  EXPECT_EQ(ValueNames(again), (std::vector<std::string>{"Maximum Dictionaries", "Folder", "", "Blob"}));
  // Replacing under a different case keeps the stored name's original case, as the list below
  // shows.
  EXPECT_EQ(SetDword(key, "MAXIMUM DICTIONARIES", 5), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(key, "folder"), ERROR_SUCCESS);
  // A second delete of the same value finds nothing.
  EXPECT_EQ(RegDeleteValue(key, "folder"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(SetString(key, "Folder", "D:"), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(again), (std::vector<std::string>{"Maximum Dictionaries", "", "Blob", "Folder"}));
  EXPECT_EQ(Query(again, "Maximum Dictionaries").data, std::string("\x05\x00\x00\x00", 4));

  RegCloseKey(key);
  RegCloseKey(again);
}

// Sizes are reported in bytes including the NUL that SetString stores.
TEST_F(Store, QueriesReportSizesAndRefuseSmallBuffers) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Sizes");
  ASSERT_EQ(SetString(key, "Text", "abcdef"), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(key, "Empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);

  std::uint32_t type = 0;
  std::uint32_t size = 0;
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  // "abcdef" is 6 characters plus the NUL, so 7.
  EXPECT_EQ(size, 7u);
  std::uint8_t small[4] = {9, 9, 9, 9};
  size = sizeof small;
  // A 4-byte buffer is smaller than the 7 bytes needed: the call fails with ERROR_MORE_DATA and
  // writes the needed size back.
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(small[0], 9) << "nothing is copied into a buffer that is too small";
  // A zero-length REG_BINARY value set from a null pointer is accepted and reads back as empty
  // data.
  EXPECT_EQ(Query(key, "Empty").status, ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "Empty").data, "");
  // A data buffer without a size pointer is refused.
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, small, nullptr), ERROR_INVALID_PARAMETER);
  // A null data pointer with a nonzero size is refused.
  EXPECT_EQ(RegSetValueEx(key, "Bad", 0, REG_BINARY, nullptr, 3), ERROR_INVALID_PARAMETER);
  RegCloseKey(key);
}

// Sub-keys enumerate sorted without regard to case, whereas values keep the order they were made
// in.
TEST_F(Store, SubKeysComeInNameOrderIgnoringCase) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Order");
  for (const char* name : {"beta", "Alpha", "gamma", "Delta"}) RegCloseKey(Create(key, name));
  EXPECT_EQ(SubKeyNames(key), (std::vector<std::string>{"Alpha", "beta", "Delta", "gamma"}));

  char name[5];
  std::uint32_t size = sizeof name;
  // Index 0 is "Alpha": 5 characters plus the NUL need 6 bytes, one more than the buffer holds.
  EXPECT_EQ(RegEnumKeyEx(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  size = sizeof name;
  // "beta" needs 4 + 1 = 5 bytes and fits; the size written back is 4, without the NUL.
  EXPECT_EQ(RegEnumKeyEx(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "beta");
  EXPECT_EQ(size, 4u);
  size = sizeof name;
  // Index 4 equals the count of sub-keys, so enumeration is over.
  EXPECT_EQ(RegEnumKeyEx(key, 4, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

TEST_F(Store, KeyPathsFromOutsideAreChecked) {
  // 255 characters is the longest accepted name component; 256 is refused with
  // ERROR_FILENAME_EXCED_RANGE.
  const std::string longest(255, 'k');
  const std::string tooLong(256, 'k');
  struct Case {
    std::string path;
    LSTATUS create;  // RegCreateKeyEx below HKCU\Software
  };
  // A trailing separator, dots inside a name, '*' and ':' are accepted; "." and ".." components, a
  // leading or doubled separator, control characters and DEL are refused.
  const Case cases[] = {
      {"a", ERROR_SUCCESS},
      {"a\\b\\", ERROR_SUCCESS},
      {".hidden\\*\\x:y", ERROR_SUCCESS},
      {longest, ERROR_SUCCESS},
      {"..", ERROR_BAD_PATHNAME},
      {"a\\..\\..\\b", ERROR_BAD_PATHNAME},
      {".", ERROR_BAD_PATHNAME},
      {"\\a", ERROR_BAD_PATHNAME},
      {"a\\\\b", ERROR_BAD_PATHNAME},
      {"a\\b\\\\", ERROR_BAD_PATHNAME},
      {"tab\there", ERROR_BAD_PATHNAME},
      {"new\nline", ERROR_BAD_PATHNAME},
      {"del\x7F", ERROR_BAD_PATHNAME},
      {tooLong, ERROR_FILENAME_EXCED_RANGE},
  };
  HKEY software = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software", KEY_ALL_ACCESS, &software), ERROR_SUCCESS);
  for (const Case& c : cases) {
    // Seeded non-null so that the check below shows a refused create resets the output to nullptr.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegCreateKeyEx(software, c.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), c.create)
        << c.path;
    if (c.create == ERROR_SUCCESS) {
      RegCloseKey(key);
      HKEY opened = nullptr;
      EXPECT_EQ(Open(software, c.path.c_str(), KEY_READ, &opened), ERROR_SUCCESS) << c.path;
      RegCloseKey(opened);
    } else {
      EXPECT_EQ(key, nullptr);
      HKEY opened = nullptr;
      // Opening a refused path fails with the same error as creating it.
      EXPECT_EQ(Open(software, c.path.c_str(), KEY_READ, &opened), c.create) << c.path;
    }
  }
  // Nothing but the accepted keys was made.
  EXPECT_EQ(SubKeyNames(software), (std::vector<std::string>{".hidden", "a", longest}));

  std::string deep;
  // 513 one-character components joined by backslashes; each component is short, so the refusal
  // below is not from the 255-character limit on a single name.
  for (int i = 0; i < 513; ++i) deep += i == 0 ? "d" : "\\d";
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyEx(software, deep.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_FILENAME_EXCED_RANGE);
  RegCloseKey(software);
}

TEST_F(Store, HandlesCarryTheRightsTheyWereOpenedWith) {
  RegCloseKey(Create(HKEY_CURRENT_USER, "Software\\Rights\\Child"));
  HKEY reader = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software\\Rights", KEY_READ, &reader), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(reader, "x", 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValue(reader, "x"), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  // A handle with only read rights cannot make a new sub-key through RegCreateKeyEx.
  EXPECT_EQ(RegCreateKeyEx(reader, "New", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
  // Through the same handle, RegCreateKeyEx on an existing sub-key succeeds, since it only opens
  // it.
  EXPECT_EQ(RegCreateKeyEx(reader, "Child", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_SUCCESS);
  RegCloseKey(child);

  HKEY setter = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software\\Rights", KEY_SET_VALUE, &setter), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(setter, "x", 1), ERROR_SUCCESS);
  // KEY_SET_VALUE alone grants neither reading values nor enumerating sub-keys.
  EXPECT_EQ(Query(setter, "x").status, ERROR_ACCESS_DENIED);
  char name[16];
  std::uint32_t size = sizeof name;
  EXPECT_EQ(RegEnumKeyEx(setter, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  RegCloseKey(reader);
  RegCloseKey(setter);
}

TEST_F(Store, DeletingKeys) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Tree\\Branch\\Leaf");
  ASSERT_EQ(SetDword(key, "v", 1), ERROR_SUCCESS);
  HKEY tree = Create(HKEY_CURRENT_USER, "Software\\Tree");

  // RegDeleteKey refuses a key that still has sub-keys.
  EXPECT_EQ(RegDeleteKey(tree, "Branch"), ERROR_ACCESS_DENIED) << "a key with sub-keys is not deleted alone";
  EXPECT_EQ(RegDeleteKey(tree, nullptr), ERROR_INVALID_PARAMETER);
  // SHDeleteKey refuses an empty path rather than deleting the handle's own key.
  EXPECT_EQ(SHDeleteKey(tree, ""), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(SHDeleteKey(tree, "Nothing"), ERROR_FILE_NOT_FOUND);
  // A ".." component is refused here as in every other path.
  EXPECT_EQ(SHDeleteKey(tree, "..\\Tree"), ERROR_BAD_PATHNAME);
  // A path of several components, matched without regard to case, deletes only the last key, Leaf.
  EXPECT_EQ(RegDeleteKey(tree, "branch\\LEAF"), ERROR_SUCCESS);
  EXPECT_EQ(SubKeyNames(tree), (std::vector<std::string>{"Branch"}));

  // A handle on a deleted key answers so, and no write brings the key back.
  EXPECT_EQ(Query(key, "v").status, ERROR_KEY_DELETED);
  EXPECT_EQ(SetDword(key, "v", 2), ERROR_KEY_DELETED);
  // Builds several levels below Branch so that SHDeleteKey has a whole tree to remove.
  RegCloseKey(Create(tree, "Branch\\Other\\Deeper"));
  EXPECT_EQ(SHDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_SUCCESS);
  char name[16];
  std::uint32_t size = sizeof name;
  // tree is still an open handle, but its key is gone.
  EXPECT_EQ(RegEnumKeyEx(tree, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCreateKeyEx(tree, "X", 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr), ERROR_KEY_DELETED);
  HKEY gone = nullptr;
  EXPECT_EQ(Open(HKEY_CURRENT_USER, "Software\\Tree", KEY_READ, &gone), ERROR_FILE_NOT_FOUND);
  RegCloseKey(tree);
}

TEST_F(Store, HandlesThatAreNotOpenAreRefused) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Handles");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A second close of the same handle is refused.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
  // Closing a predefined root key is accepted.
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
  HKEY child = nullptr;
  EXPECT_EQ(RegOpenKeyEx(nullptr, "Software", 0, KEY_READ, &child), ERROR_INVALID_HANDLE);
  EXPECT_EQ(SetDword(nullptr, "x", 1), ERROR_INVALID_HANDLE);
  // A null output pointer is refused as a parameter error.
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(Store, AHiveWithoutWritePermissionIsReadOnlyForEveryProcess) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Miravon");
  ASSERT_EQ(SetDword(key, "limitedUser", 0), ERROR_SUCCESS);
  RegCloseKey(key);
  // From here the HKLM hive file cannot be written; the snapshot lets the end of the test check
  // that nothing changed it.
  MakeReadOnly("HKLM");
  const std::string before = HiveText("HKLM");

  ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Miravon", KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "limitedUser").status, ERROR_SUCCESS);
  RegCloseKey(key);
  // Asking for write rights fails at open time, not at the first write.
  EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Miravon", KEY_READ | KEY_SET_VALUE, &key), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\New", 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr),
            ERROR_ACCESS_DENIED);
  // Writes directly on the root key are refused as well.
  EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, "x", 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(SHDeleteKey(HKEY_LOCAL_MACHINE, "Software\\Miravon"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(HiveText("HKLM"), before);

  // The other hives are not affected.
  key = Create(HKEY_CURRENT_USER, "Software\\Still");
  // HKCU keeps its own file and stays writable.
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(Store, EveryByteOfNamesAndDataSurvivesTheFile) {
  std::string keyName;
  // Every byte from 0x20 to 0xFF except the separator and DEL, which key paths refuse, as do the
  // control characters below 0x20.
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b != '\\' && b != 0x7F) keyName += static_cast<char>(b);
  }
  std::string valueName;
  // Value names take every byte from 1 to 255, control characters included; 0 is left out because
  // the name is passed as a C string.
  for (int b = 1; b <= 0xFF; ++b) valueName += static_cast<char>(b);
  std::string allBytes;
  for (int b = 0; b <= 0xFF; ++b) allBytes += static_cast<char>(b);

  HKEY software = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, "Software", KEY_ALL_ACCESS, &software), ERROR_SUCCESS);
  HKEY key = Create(software, keyName.c_str());
  const auto* data = reinterpret_cast<const std::uint8_t*>(allBytes.data());
  ASSERT_EQ(RegSetValueEx(key, valueName.c_str(), 0, REG_BINARY, data, 256), ERROR_SUCCESS);
  // A REG_SZ whose 256 bytes hold NULs and no terminator is stored as given; the reads below show
  // no NUL is added.
  ASSERT_EQ(RegSetValueEx(key, "sz with NULs", 0, REG_SZ, data, 256), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(key, "sz without NUL", 0, REG_SZ, data + 1, 3), ERROR_SUCCESS);
  // A 2-byte REG_DWORD is accepted and kept as 2 bytes.
  ASSERT_EQ(RegSetValueEx(key, "short dword", 0, REG_DWORD, data, 2), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(key, "multi", 0, REG_MULTI_SZ, reinterpret_cast<const std::uint8_t*>("a\0b\0\0"), 5),
            ERROR_SUCCESS);
  // Quote, percent, brackets, backslash, tab, a high byte and CR LF are all bytes the file has to
  // write in another form.
  ASSERT_EQ(SetString(key, "text", std::string("\"%[]\\\t\xE9") + "\r\n"), ERROR_SUCCESS);
  RegCloseKey(key);
  RegCloseKey(software);

  // The file is lines of printable ASCII.
  const std::string text = HiveText("HKCU");
  // Only '\n' and printable ASCII may appear, so every other byte of a name or data must be
  // written escaped, and no line ends in '\r'.
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    ASSERT_TRUE(c == '\n' || (u >= 0x20 && u < 0x7F)) << "byte " << int(u);
  }

  // Read back from a copy of the file in another folder, so that it is
  // parsed afresh.
  const std::string copy = scratch_.Native("copy");
  std::filesystem::create_directories(copy);
  std::filesystem::copy_file(HivePath("HKCU"), copy + "/HKCU.reg");
  // After this the store reads the hive from the copy's folder.
  UseFolder(copy);
  ASSERT_EQ(Open(HKEY_CURRENT_USER, ("Software\\" + keyName).c_str(), KEY_READ, &key), ERROR_SUCCESS);
  // Value order survives the round trip through the file.
  EXPECT_EQ(ValueNames(key),
            (std::vector<std::string>{valueName, "sz with NULs", "sz without NUL", "short dword", "multi", "text"}));
  Read read = Query(key, valueName.c_str());
  EXPECT_EQ(read.type, REG_BINARY);
  EXPECT_EQ(read.data, allBytes);
  read = Query(key, "sz with NULs");
  EXPECT_EQ(read.type, REG_SZ);
  EXPECT_EQ(read.data, allBytes);
  EXPECT_EQ(Query(key, "sz without NUL").data, allBytes.substr(1, 3));
  read = Query(key, "short dword");
  EXPECT_EQ(read.type, REG_DWORD);
  EXPECT_EQ(read.data, allBytes.substr(0, 2));
  read = Query(key, "multi");
  EXPECT_EQ(read.type, REG_MULTI_SZ);
  EXPECT_EQ(read.data, std::string("a\0b\0\0", 5));
  // The name is matched without regard to case; the data keeps the NUL SetString added.
  EXPECT_EQ(Query(key, "TEXT").data, std::string("\"%[]\\\t\xE9\r\n") + '\0');
  RegCloseKey(key);
}

TEST_F(Store, AHandWrittenHiveIsRead) {
  // Header line, a section per key path in brackets, then name=type:data lines; "@" is the default
  // value, "%25" stands for '%' in strings, hex digits may be either case, and the section path's
  // case differs from the one used to open it.
  WriteHive("HKLM",
            "REGISTRY HIVE 1\r\n"
            "\r\n"
            "[SOFTWARE\\Miravon\\TranslateNexlo Server]\r\n"
            "\"SupportsUserDictionaries\"=dword:00000001\r\n"
            "@=sz:\"100%25 sure\"\r\n"
            "\"Expand\"=expand_sz:\"%25PATH%25\"\r\n"
            "\"Blob\"=hex:de,AD\r\n"
            "\"Big\"=hex(b):01,00,00,00,00,00,00,00\r\n");
  HKEY key = nullptr;
  ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Miravon\\TranslateNexlo Server", KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "SupportsUserDictionaries").data, std::string("\x01\x00\x00\x00", 4));
  // "100%25 sure" reads as "100% sure" plus a NUL, 10 bytes.
  EXPECT_EQ(Query(key, nullptr).data, std::string("100% sure\0", 10));
  EXPECT_EQ(Query(key, "Expand").type, REG_EXPAND_SZ);
  // "%PATH%" plus the NUL, 7 bytes.
  EXPECT_EQ(Query(key, "Expand").data, std::string("%PATH%\0", 7));
  EXPECT_EQ(Query(key, "Blob").data, "\xDE\xAD");
  // The hex(b) form reads as REG_QWORD.
  EXPECT_EQ(Query(key, "Big").type, REG_QWORD);
  RegCloseKey(key);
}

TEST_F(Store, ACorruptHiveIsNeitherReadNorOverwritten) {
  // An empty file, header version 2, a value before any section, a dword with fewer than eight
  // digits, a cut-off %-escape, a bad hex digit, an unknown type, ".." or an empty component in a
  // section path, an unclosed bracket and an unquoted name.
  const char* corrupt[] = {
      "",
      "REGISTRY HIVE 2\n[Software]\n",
      "REGISTRY HIVE 1\n\"x\"=dword:00000001\n",
      "REGISTRY HIVE 1\n[Software]\n\"x\"=dword:1\n",
      "REGISTRY HIVE 1\n[Software]\n\"x\"=sz:\"a%2\"\n",
      "REGISTRY HIVE 1\n[Software]\n\"x\"=hex:0g\n",
      "REGISTRY HIVE 1\n[Software]\n\"x\"=string:\"a\"\n",
      "REGISTRY HIVE 1\n[Software\\..\\x]\n",
      "REGISTRY HIVE 1\n[Software\\\\x]\n",
      "REGISTRY HIVE 1\n[Software\n",
      "REGISTRY HIVE 1\n[Software]\nx=dword:00000001\n",
  };
  for (const char* text : corrupt) {
    WriteHive("HKCU", text);
    HKEY key = nullptr;
    // Opening, creating and writing all report the hive as corrupt rather than starting it over.
    EXPECT_EQ(Open(HKEY_CURRENT_USER, "Software", KEY_READ, &key), ERROR_REGISTRY_CORRUPT) << text;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_REGISTRY_CORRUPT)
        << text;
    EXPECT_EQ(SetDword(HKEY_CURRENT_USER, "x", 1), ERROR_REGISTRY_CORRUPT) << text;
    // The corrupt file is left byte for byte as it was.
    EXPECT_EQ(HiveText("HKCU"), text);
  }
}

TEST_F(Store, ChangesOfOtherProcessesAreSeenAndNoneIsLost) {
  constexpr int kWriters = 4;
  constexpr int kValuesEach = 25;
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Shared");
  ASSERT_EQ(SetDword(key, "seen before", 1), ERROR_SUCCESS);
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    // Each child inherits the open handle and writes its own 25 names; _exit ends the child
    // without running the test framework's teardown, and its status tells the parent whether every
    // write succeeded.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kValuesEach; ++i) {
        const std::string name = "process " + std::to_string(w) + " value " + std::to_string(i);
        ok = ok && SetDword(key, name.c_str(), static_cast<std::uint32_t>(i)) == ERROR_SUCCESS;
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  // Threads of this process write at the same time.
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    // The threads' results are not checked one by one; the count at the end covers them.
    threads.emplace_back([key, t] {
      for (int i = 0; i < kValuesEach; ++i) {
        const std::string name = "thread " + std::to_string(t) + " value " + std::to_string(i);
        SetDword(key, name.c_str(), static_cast<std::uint32_t>(i));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The value set before the writers started plus 6 writers × 25 values = 151.
  EXPECT_EQ(ValueNames(key).size(), 1u + (kWriters + 2) * kValuesEach);
  // The last value of the last process: 24 is 0x18.
  EXPECT_EQ(Query(key, "process 3 value 24").data, std::string("\x18\x00\x00\x00", 4));
  EXPECT_EQ(Query(key, "thread 1 value 7").data, std::string("\x07\x00\x00\x00", 4));
  // No temporary hive file is left behind once all writers are done.
  EXPECT_FALSE(std::filesystem::exists(HivePath("HKCU") + ".tmp"));
  RegCloseKey(key);
}

}  // namespace
