/*
 * Reads and writes settings in the system registry through the platform layer. A Registry keeps a
 * root and a key path and opens its key lazily: reads open it read-only on first use and fail
 * quietly, while writes and deletions reopen it with write access through OpenKeyPathForWriting,
 * which creates missing keys below the first element and throws RegistryKeyMissing when it cannot.
 * ConfigPrefs pairs a per-machine and a per-user Registry: reads prefer the user side, writes go
 * to the user side only, and deletions try both. The free functions build key paths for the
 * remote-server cache and the log-on run list, and IsLimitedUser caches in a process-wide atomic
 * whether the machine hive can be written.
 */
#include "server/support/registry.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include "server/support/exceptions.h"
#include "server/support/language_tables.h"
#include "server/support/server_settings.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

using platform::HKEY;

// KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY: a key that can be read,
// written and given sub-keys.
constexpr platform::REGSAM kWriteAccess = 0x2001F;
// Each enumerated name is read into a buffer of this many chars, its NUL included.
constexpr std::uint32_t kNameCapacity = 260;

// Splits at each backslash and keeps empty elements: "a\\b" gives {"a", "b"}, "a\\" gives {"a",
// ""} and "" gives {""}, so the result is never empty.
std::vector<std::string> SplitAtBackslashes(const std::string& path) {
  std::vector<std::string> elements;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('\\', start);
    elements.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return elements;
    start = slash + 1;
  }
}

// Walks the path from the root: the first element must exist, every later
// one is created when missing. The handles on the way are closed; the last
// one is returned. Any failure, and a path whose last element is empty,
// throws RegistryKeyMissing with the whole path.
HKEY OpenKeyPathForWriting(HKEY root, const std::string& keyPath) {
  std::vector<HKEY> intermediates;
  HKEY last = nullptr;
  bool failed = false;
  // The catch also turns an allocation failure during the split into the same RegistryKeyMissing,
  // so callers need only handle that one type.
  try {
    const std::vector<std::string> elements = SplitAtBackslashes(keyPath);
    HKEY parent = root;
    for (std::size_t i = 0; i < elements.size() && !failed; ++i) {
      const bool isLast = i + 1 == elements.size();
      // A trailing backslash gives an empty last element, which is refused before any key is
      // opened for it.
      if (isLast && elements[i].empty()) {
        failed = true;
        break;
      }
      HKEY next = nullptr;
      // The first element is only opened, never created, so the walk never adds a key directly
      // under the root.
      const platform::LSTATUS status = i == 0
                                           ? platform::RegOpenKeyEx(parent, elements[i].c_str(), 0, kWriteAccess, &next)
                                           : platform::RegCreateKeyEx(parent, elements[i].c_str(), 0, nullptr, 0,
                                                                      kWriteAccess, nullptr, &next, nullptr);
      if (status != platform::ERROR_SUCCESS) {
        failed = true;
      } else if (isLast) {
        last = next;
      } else {
        intermediates.push_back(next);
        parent = next;
      }
    }
  } catch (...) {
    failed = true;
  }
  // Runs on success and on failure alike, so at most the returned handle stays open, and the
  // caller owns it.
  for (HKEY handle : intermediates) platform::RegCloseKey(handle);
  if (failed || last == nullptr) {
    if (last != nullptr) platform::RegCloseKey(last);
    throw RegistryKeyMissing(keyPath);
  }
  return last;
}

// Shared by all threads; IsLimitedUser probes only while it holds 0, and
// testing::ForgetLimitedUser sets it back to 0.
std::atomic<int> limitedUserAnswer{0};  // 0 not probed yet, 1 not limited, 2 limited

// The maker's service domains: an address within them names the same cache
// as the bare host name.
constexpr std::string_view kServiceDomainSuffixes[] = {".translate.miravon.com", ".tarvik.com"};
constexpr std::string_view kLoopbackAddress = "127.0.0.1";
constexpr std::string_view kHttpScheme = "http://";

}  // namespace

// --- Registry_Base -------------------------------------------------------------

bool Registry_Base::GetBool(const char* name, bool defaultValue) {
  // The Read functions leave value untouched when they fail, so the default survives a missing
  // key, a missing value or a value of another type.
  bool value = defaultValue;
  ReadBool(name, value);
  return value;
}

int Registry_Base::GetInt(const char* name, int defaultValue) {
  int value = defaultValue;
  ReadInt(name, value);
  return value;
}

std::string Registry_Base::GetString(const char* name, const std::string& defaultValue) {
  std::string value = defaultValue;
  ReadString(name, value);
  return value;
}

std::string Registry_Base::GetString(const char* name, const char* defaultValue) {
  // A null default reads as "".
  return GetString(name, std::string(defaultValue == nullptr ? "" : defaultValue));
}

// --- Registry ------------------------------------------------------------------

Registry::Registry(HKEY root, std::string keyPath) : root(root), keyPath(std::move(keyPath)) {}

Registry::Registry(const Registry& other) : Registry_Base(other), root(other.root), keyPath(other.keyPath) {}

Registry& Registry::operator=(const Registry& other) {
  // Close drops only this object's own handle; the other's handle is not taken over, so the next
  // use here opens the key anew.
  if (this != &other) {
    Close();
    root = other.root;
    keyPath = other.keyPath;
  }
  return *this;
}

Registry::~Registry() { Close(); }

void Registry::Close() {
  if (key != nullptr) platform::RegCloseKey(key);
  key = nullptr;
  openedForWriting = false;
}

// A failure leaves key null, so every later read tries to open the key again; clearing the flag
// makes the next write reopen the key with write access instead of using a read-only handle.
bool Registry::OpenForReading() {
  openedForWriting = false;
  HKEY opened = nullptr;
  if (platform::RegOpenKeyEx(root, keyPath.c_str(), 0, platform::KEY_READ, &opened) != platform::ERROR_SUCCESS) {
    key = nullptr;
    return false;
  }
  key = opened;
  return true;
}

void Registry::OpenForWriting() {
  // The old handle is closed before reopening; if the walk throws, the object stays closed and the
  // exception reaches the caller of the write.
  Close();
  key = OpenKeyPathForWriting(root, keyPath);
  openedForWriting = true;
}

bool Registry::ReadInt(const char* name, int& value) {
  if (key == nullptr && !OpenForReading()) return false;
  std::uint32_t type = 0;
  std::int32_t number = 0;
  std::uint32_t size = sizeof number;
  // A value that is not REG_DWORD, or not exactly four bytes, counts as missing, and value keeps
  // what it held.
  if (platform::RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<std::uint8_t*>(&number), &size) !=
          platform::ERROR_SUCCESS ||
      type != platform::REG_DWORD || size != sizeof number) {
    return false;
  }
  value = number;
  return true;
}

bool Registry::ReadBool(const char* name, bool& value) {
  int number = 0;
  if (!ReadInt(name, number)) return false;
  // Any non-zero number reads as true, so 2 or -1 give true as well.
  value = number != 0;
  return true;
}

bool Registry::ReadString(const char* name, std::string& value) {
  if (key == nullptr && !OpenForReading()) return false;
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // The first query only asks for the size in bytes, which counts the terminating NUL when the
  // stored text has one.
  if (platform::RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != platform::ERROR_SUCCESS ||
      type != platform::REG_SZ) {
    return false;
  }
  std::string text(size, '\0');
  // A stored value of size 0 skips the second query and reads as "".
  if (size > 0 && (platform::RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<std::uint8_t*>(text.data()),
                                             &size) != platform::ERROR_SUCCESS ||
                   type != platform::REG_SZ)) {
    return false;
  }
  // The second query reports the bytes it wrote, which can be fewer than the first size.
  text.resize(size);
  // The text ends at its NUL; a text stored without one ends with its data.
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  value = std::move(text);
  return true;
}

// On success buffer points at memory from std::malloc that the caller must release with std::free;
// on any failure, an empty value included, nothing stays allocated and size and buffer are
// unchanged.
bool Registry::ReadBinary(const char* name, std::uint32_t& size, std::uint8_t*& buffer) {
  if (key == nullptr && !OpenForReading()) return false;
  std::uint32_t type = 0;
  std::uint32_t stored = 0;
  if (platform::RegQueryValueEx(key, name, nullptr, &type, nullptr, &stored) != platform::ERROR_SUCCESS ||
      type != platform::REG_BINARY || stored == 0) {
    return false;
  }
  auto* bytes = static_cast<std::uint8_t*>(std::malloc(stored));
  if (bytes == nullptr) return false;
  if (platform::RegQueryValueEx(key, name, nullptr, &type, bytes, &stored) != platform::ERROR_SUCCESS ||
      type != platform::REG_BINARY) {
    std::free(bytes);
    return false;
  }
  size = stored;
  buffer = bytes;
  return true;
}

void Registry::WriteInt(const char* name, int value) {
  // The first write reopens the key with write access, creating missing elements;
  // RegistryKeyMissing escapes to the caller, and a failed RegSetValueEx is not reported.
  if (!openedForWriting) OpenForWriting();
  const std::int32_t number = value;
  platform::RegSetValueEx(key, name, 0, platform::REG_DWORD, reinterpret_cast<const std::uint8_t*>(&number),
                          sizeof number);
}

void Registry::WriteBool(const char* name, bool value) { WriteInt(name, value ? 1 : 0); }

void Registry::WriteString(const char* name, const std::string& text) {
  if (!openedForWriting) OpenForWriting();
  // The stored size adds one for the NUL, so only texts whose size plus one fits in 32 bits are
  // written.
  if (text.size() >= UINT32_MAX) return;
  platform::RegSetValueEx(key, name, 0, platform::REG_SZ, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                          static_cast<std::uint32_t>(text.size() + 1));
}

void Registry::WriteCString(const char* name, const char* text) { WriteString(name, text == nullptr ? "" : text); }

void Registry::WriteBinary(const char* name, std::uint32_t size, const void* bytes) {
  if (!openedForWriting) OpenForWriting();
  platform::RegSetValueEx(key, name, 0, platform::REG_BINARY, static_cast<const std::uint8_t*>(bytes), size);
}

bool Registry::DeleteValue(const char* name) {
  // Deleting also opens the key for writing, so a missing key path is created first or makes this
  // throw.
  if (!openedForWriting) OpenForWriting();
  return platform::RegDeleteValue(key, name) == platform::ERROR_SUCCESS;
}

bool Registry::DeleteKey(const char* name) {
  if (!openedForWriting) OpenForWriting();
  // SHDeleteKey removes the named sub-key together with all its sub-keys and values.
  return platform::SHDeleteKey(key, name) == platform::ERROR_SUCCESS;
}

std::vector<std::string> Registry::ListValuesWithPrefix(std::string prefix) {
  std::vector<std::string> names;
  if (key == nullptr && !OpenForReading()) return names;
  for (std::uint32_t index = 0;; ++index) {
    char name[kNameCapacity];
    name[0] = '\0';
    std::uint32_t capacity = kNameCapacity;
    platform::RegEnumValue(key, index, name, &capacity, nullptr, nullptr, nullptr, nullptr);
    // An empty name ends the walk: the end, an error, or the unnamed value.
    if (name[0] == '\0') break;
    // Comparing only the first prefix.size() characters means an empty prefix keeps every name.
    if (EqualsNoCaseN(name, prefix, prefix.size())) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> Registry::ListValues() {
  std::vector<std::string> names;
  if (key == nullptr && !OpenForReading()) return names;
  for (std::uint32_t index = 0;; ++index) {
    char name[kNameCapacity];
    name[0] = '\0';
    std::uint32_t capacity = kNameCapacity;
    platform::RegEnumValue(key, index, name, &capacity, nullptr, nullptr, nullptr, nullptr);
    if (name[0] == '\0') break;
    names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> Registry::ListSubKeys() {
  std::vector<std::string> names;
  if (key == nullptr && !OpenForReading()) return names;
  for (std::uint32_t index = 0;; ++index) {
    char name[kNameCapacity];
    std::uint32_t capacity = kNameCapacity;
    // Unlike the value walks, any failing call ends this one; the length comes from capacity,
    // which the call sets to the name's length.
    if (platform::RegEnumKeyEx(key, index, name, &capacity, nullptr, nullptr, nullptr, nullptr) !=
        platform::ERROR_SUCCESS) {
      break;
    }
    names.emplace_back(name, capacity);
  }
  return names;
}

// --- Registry variants ---------------------------------------------------------

SubKey::SubKey(const Registry& parent, const char* name)
    : Registry(parent.Root(), AppendChar(parent.KeyPath(), '\\') + (name == nullptr ? "" : name)) {}

RunAtStartupRegistry::RunAtStartupRegistry()
    : Registry(platform::HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run") {}

// The cache lives under HKEY_LOCAL_MACHINE only when ServerCacheIsMachineWide holds, otherwise
// under the current user.
ServerCachePrefs::ServerCachePrefs(const std::string& pairName, const std::string& serverAddress)
    : Registry(ServerCacheIsMachineWide(serverAddress) ? platform::HKEY_LOCAL_MACHINE : platform::HKEY_CURRENT_USER,
               ServerCacheKeyPath(pairName, serverAddress)) {}

// --- ConfigPrefs -----------------------------------------------------------------

ConfigPrefs::ConfigPrefs() : ConfigPrefs(PackageConfigurationKeyPath()) {}

// The user path is the machine path with CompanyKeyWord replaced by ShortCompanyName, as
// UserKeyPath does.
ConfigPrefs::ConfigPrefs(const std::string& machineKeyPath)
    : machine(platform::HKEY_LOCAL_MACHINE, machineKeyPath),
      user(platform::HKEY_CURRENT_USER, UserKeyPath(machineKeyPath)) {}

bool ConfigPrefs::ReadBinary(const char* name, std::uint32_t& size, std::uint8_t*& buffer) {
  // The user value wins; the machine one is read only when the user read fails, so at most one
  // buffer is left allocated.
  return user.ReadBinary(name, size, buffer) || machine.ReadBinary(name, size, buffer);
}

bool ConfigPrefs::ReadString(const char* name, std::string& value) {
  return user.ReadString(name, value) || machine.ReadString(name, value);
}

bool ConfigPrefs::ReadInt(const char* name, int& value) {
  return user.ReadInt(name, value) || machine.ReadInt(name, value);
}

bool ConfigPrefs::ReadBool(const char* name, bool& value) {
  return user.ReadBool(name, value) || machine.ReadBool(name, value);
}

// Writes go to the user side only, so a machine value stays and is hidden by the user one on the
// next read.
void ConfigPrefs::WriteCString(const char* name, const char* text) { user.WriteCString(name, text); }
void ConfigPrefs::WriteBinary(const char* name, std::uint32_t size, const void* bytes) {
  user.WriteBinary(name, size, bytes);
}
void ConfigPrefs::WriteString(const char* name, const std::string& text) { user.WriteString(name, text); }
void ConfigPrefs::WriteInt(const char* name, int value) { user.WriteInt(name, value); }
void ConfigPrefs::WriteBool(const char* name, bool value) { user.WriteBool(name, value); }

bool ConfigPrefs::DeleteValue(const char* name) {
  // An exception from opening the machine key for writing is caught so the user value is still
  // deleted; one from the user side reaches the caller.
  bool deleted = false;
  try {
    deleted = machine.DeleteValue(name);
  } catch (...) {
    deleted = false;
  }
  const bool deletedForUser = user.DeleteValue(name);
  return deleted || deletedForUser;
}

bool ConfigPrefs::DeleteKey(const char* name) {
  bool deleted = false;
  try {
    deleted = machine.DeleteKey(name);
  } catch (...) {
    deleted = false;
  }
  const bool deletedForUser = user.DeleteKey(name);
  return deleted || deletedForUser;
}

std::vector<std::string> ConfigPrefs::ListValuesWithPrefix(std::string prefix) {
  // The lists are not merged: a non-empty user list hides every machine name.
  std::vector<std::string> names = user.ListValuesWithPrefix(prefix);
  return names.empty() ? machine.ListValuesWithPrefix(std::move(prefix)) : names;
}

std::vector<std::string> ConfigPrefs::ListValues() {
  std::vector<std::string> names = user.ListValues();
  return names.empty() ? machine.ListValues() : names;
}

std::vector<std::string> ConfigPrefs::ListSubKeys() {
  std::vector<std::string> names = user.ListSubKeys();
  return names.empty() ? machine.ListSubKeys() : names;
}

// The sub-key is built from the machine path; the ConfigPrefs constructor derives its user path
// from that again.
SubKey_Config::SubKey_Config(const ConfigPrefs& parent, const char* name)
    : ConfigPrefs(AppendChar(parent.MachinePath(), '\\') + (name == nullptr ? "" : name)) {}

// --- String functions ------------------------------------------------------------

std::string UserKeyPath(const std::string& machineKeyPath) {
  std::string path = machineKeyPath;
  ReplaceAll(path, CompanyKeyWord, ShortCompanyName);
  return path;
}

void ReplaceAll(std::string& text, std::string_view word, std::string_view replacement) {
  // An empty word would match at every position, so nothing is replaced.
  if (word.empty()) return;
  // Searching from the start again could find the word inside its own
  // replacement for ever; then the search goes on after the replacement.
  const bool restart = replacement.find(word) == std::string_view::npos;
  std::size_t from = 0;
  while (true) {
    // Replacing "ab" by "b" in "aab" restarts each time: "aab" becomes "ab", then "b". Replacing
    // "a" by "aa" goes on after each insertion, so "a" becomes "aa" once.
    const std::size_t at = text.find(word, restart ? 0 : from);
    if (at == std::string::npos) return;
    text.replace(at, word.size(), replacement);
    from = at + replacement.size();
  }
}

std::string AppendChar(const std::string& text, char c) {
  std::string result = text;
  result += c;
  return result;
}

// --- Key paths -------------------------------------------------------------------

bool KeyExists(HKEY root, const std::string& keyPath) {
  // Opens read-only and closes at once; any failure, lack of read rights included, reads as
  // missing.
  HKEY opened = nullptr;
  if (platform::RegOpenKeyEx(root, keyPath.c_str(), 0, platform::KEY_READ, &opened) != platform::ERROR_SUCCESS) {
    return false;
  }
  platform::RegCloseKey(opened);
  return true;
}

bool CreateKeyPath(HKEY root, const std::string& keyPath) {
  if (KeyExists(root, keyPath)) return false;
  try {
    platform::RegCloseKey(OpenKeyPathForWriting(root, keyPath));
    return false;
  } catch (const RegistryKeyMissing&) {
    return true;
  }
}

void DeleteNumberedValues(Registry_Base& prefs, const std::string& prefix) {
  // Deletes prefix+"0", prefix+"1" and so on up to the first name that cannot be deleted: with
  // "mru0", "mru1" and "mru3" present, "mru3" stays.
  for (int number = 0;; ++number) {
    const std::string name = prefix + std::to_string(number);
    if (!prefs.DeleteValue(name.c_str())) return;
  }
}

// --- Run at log-on -----------------------------------------------------------------

std::string RunAtStartupValueName(const std::string& programPath) {
  // "dir\\tool.exe" gives "tool" and "dir\\a.b.exe" gives "a.b"; a path with no backslash gives
  // "".
  const std::size_t slash = programPath.rfind('\\');
  if (slash == std::string::npos) return {};
  std::string name = programPath.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

bool IsRunAtStartup(const std::string& programPath) {
  RunAtStartupRegistry run;
  std::string command;
  // Only the presence of a text value counts; the command stored there is not compared with the
  // path.
  return run.ReadString(RunAtStartupValueName(programPath).c_str(), command);
}

void SetRunAtStartup(const std::string& programPath, bool on) {
  RunAtStartupRegistry run;
  const std::string name = RunAtStartupValueName(programPath);
  if (on) {
    // The value holds the program path exactly as given, with no quoting added.
    run.WriteString(name.c_str(), programPath);
  } else {
    run.DeleteValue(name.c_str());
  }
}

// --- Remote-server cache -------------------------------------------------------------

std::string ServerCacheKeyPath(const std::string& pairName, const std::string& serverAddress) {
  std::string path = "Software\\";
  path += ShortCompanyName;
  path += "\\ServerCache\\";
  // The canonical host has no dots or slashes, so it stays a single key element, and different
  // spellings of one server share one entry.
  path += CanonicalServerHost(serverAddress);
  path += '\\';
  path += pairName;
  return path;
}

std::string ServerCachePairName(std::u16string_view sourceLanguage, std::u16string_view targetLanguage, bool simplified,
                                std::u16string_view qualifier) {
  std::string name = WStringToAnsi(LanguagePairTextW(sourceLanguage, targetLanguage));
  // Only these two pairs get "_s" or "_t" from simplified; every name then ends with "_" and the
  // qualifier, so an empty qualifier leaves a trailing "_".
  if (name == "en to zh" || name == "zh to en") name += simplified ? "_s" : "_t";
  name += '_';
  name += WStringToAnsi(qualifier);
  return name;
}

bool ServerCacheIsMachineWide(const std::string& serverAddress) {
  return !IsLimitedUser() && CanonicalServerHost(serverAddress) == LocalHostName;
}

bool IsLimitedUser() {
  // A stored answer is used as it is, without probing again.
  const int known = limitedUserAnswer.load();
  if (known != 0) return known == 2;
  bool limited = false;
  try {
    // The probe writes a value under HKEY_LOCAL_MACHINE and leaves it there on success; any throw,
    // from opening or creating the key path or writing, counts as limited.
    Registry probe(platform::HKEY_LOCAL_MACHINE, std::string("Software\\") + CompanyKeyWord);
    probe.WriteInt("limitedUser", 0);
  } catch (...) {
    limited = true;
  }
  limitedUserAnswer.store(limited ? 2 : 1);
  return limited;
}

std::string CanonicalServerHost(const std::string& serverAddress) {
  std::string host = serverAddress;
  if (StartsWithNoCase(host, kHttpScheme)) host.erase(0, kHttpScheme.size());
  if (StartsWithNoCase(host, LocalHostName) || StartsWith(host, kLoopbackAddress)) host = LocalHostName;
  for (const std::string_view suffix : kServiceDomainSuffixes) {
    // A suffix found anywhere cuts the host at that point, dropping the suffix and all after it, a
    // port or path included.
    const std::int32_t at = FindNoCase(host, suffix);
    if (at >= 0) host.resize(static_cast<std::size_t>(at));
  }
  for (char& c : host) {
    // With no suffix found, "a.b/c" becomes "a b c".
    if (c == '.' || c == '/' || c == '\\') c = ' ';
  }
  return host;
}

namespace testing {

// The next IsLimitedUser call probes again.
void ForgetLimitedUser() { limitedUserAnswer.store(0); }

}  // namespace testing

}  // namespace zr
