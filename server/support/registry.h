// Registry preferences.
//
// Every setting the servers keep or consult lives in the registry and is
// reached through one small family. Registry_Base is a place where named
// values live: typed reads that tell whether the value was there, typed
// writes, deletes and listings. Registry is that place on one key, opened
// lazily: read-only at the first read, with write access (creating what is
// missing of its path) at the first write. ConfigPrefs combines a machine key
// under HKEY_LOCAL_MACHINE and its twin under HKEY_CURRENT_USER, so that a
// user's own setting overrides the machine's default and every change a user
// makes stays in the user's hive.
//
// Value and key names are narrow text in the ANSI code page. Reads never
// throw: a key that cannot be opened, a missing value or a value of another
// type reads as not found and leaves the out-argument as it was. Writes and
// deletes throw RegistryKeyMissing, carrying the key path, when the key
// cannot be opened or created for writing. The objects are cheap and hold no
// lock: one object serves one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace zr {

class Registry_Base {
 public:
  virtual ~Registry_Base() = default;

  // A successful ReadBinary hands over a buffer from malloc, which the
  // caller frees with free.
  virtual bool ReadBinary(const char* name, std::uint32_t& size, std::uint8_t*& buffer) = 0;
  virtual bool ReadString(const char* name, std::string& value) = 0;
  virtual bool ReadInt(const char* name, int& value) = 0;
  virtual bool ReadBool(const char* name, bool& value) = 0;
  virtual void WriteCString(const char* name, const char* text) = 0;
  virtual void WriteBinary(const char* name, std::uint32_t size, const void* bytes) = 0;
  virtual void WriteString(const char* name, const std::string& text) = 0;
  virtual void WriteInt(const char* name, int value) = 0;
  virtual void WriteBool(const char* name, bool value) = 0;
  virtual bool DeleteValue(const char* name) = 0;
  // Deletes the named sub-key with everything below it.
  virtual bool DeleteKey(const char* name) = 0;
  // The names that begin with the prefix, ignoring the case of A to Z.
  virtual std::vector<std::string> ListValuesWithPrefix(std::string prefix) = 0;
  virtual std::vector<std::string> ListValues() = 0;
  virtual std::vector<std::string> ListSubKeys() = 0;

  // The value the read finds, else the default. On a ConfigPrefs they see
  // the user's value first.
  bool GetBool(const char* name, bool defaultValue);
  int GetInt(const char* name, int defaultValue);
  std::string GetString(const char* name, const std::string& defaultValue);
  std::string GetString(const char* name, const char* defaultValue);

 protected:
  Registry_Base() = default;
  Registry_Base(const Registry_Base&) = default;
  Registry_Base& operator=(const Registry_Base&) = default;
};

// One key below a root key.
class Registry : public Registry_Base {
 public:
  // Closed: nothing touches the registry before the first operation.
  Registry(platform::HKEY root, std::string keyPath);
  // A copy has the same root and path and opens its own handle.
  Registry(const Registry& other);
  Registry& operator=(const Registry& other);
  ~Registry() override;

  bool ReadBinary(const char* name, std::uint32_t& size, std::uint8_t*& buffer) override;
  bool ReadString(const char* name, std::string& value) override;
  bool ReadInt(const char* name, int& value) override;
  bool ReadBool(const char* name, bool& value) override;
  void WriteCString(const char* name, const char* text) override;
  void WriteBinary(const char* name, std::uint32_t size, const void* bytes) override;
  void WriteString(const char* name, const std::string& text) override;
  void WriteInt(const char* name, int value) override;
  void WriteBool(const char* name, bool value) override;
  bool DeleteValue(const char* name) override;
  bool DeleteKey(const char* name) override;
  std::vector<std::string> ListValuesWithPrefix(std::string prefix) override;
  std::vector<std::string> ListValues() override;
  std::vector<std::string> ListSubKeys() override;

  std::string KeyPath() const { return keyPath; }
  platform::HKEY Root() const { return root; }
  bool IsOpen() const { return key != nullptr; }
  bool IsOpenForWriting() const { return openedForWriting; }

 protected:
  // Opens the key read-only; false (and still closed) when it cannot be
  // opened, and the next operation tries again.
  bool OpenForReading();
  // Opens the key with write access, creating every missing element of the
  // path below the first; throws RegistryKeyMissing.
  void OpenForWriting();
  void Close();

  platform::HKEY root;
  platform::HKEY key = nullptr;
  std::string keyPath;
  bool openedForWriting = false;
};

// The key of a name below a parent's key, under the parent's root.
class SubKey : public Registry {
 public:
  SubKey(const Registry& parent, const char* name);
};

// The per-user key of programs run at log-on.
class RunAtStartupRegistry : public Registry {
 public:
  RunAtStartupRegistry();
};

// The cache key of a remote translation server and language pair.
class ServerCachePrefs : public Registry {
 public:
  ServerCachePrefs(const std::string& pairName, const std::string& serverAddress);
};

// A machine key and the user's twin of it: reads find the user's value
// first, writes go to the user's key only.
class ConfigPrefs : public Registry_Base {
 public:
  // On the package's configuration key (server_settings.h).
  ConfigPrefs();
  explicit ConfigPrefs(const std::string& machineKeyPath);
  ~ConfigPrefs() override = default;

  bool ReadBinary(const char* name, std::uint32_t& size, std::uint8_t*& buffer) override;
  bool ReadString(const char* name, std::string& value) override;
  bool ReadInt(const char* name, int& value) override;
  bool ReadBool(const char* name, bool& value) override;
  void WriteCString(const char* name, const char* text) override;
  void WriteBinary(const char* name, std::uint32_t size, const void* bytes) override;
  void WriteString(const char* name, const std::string& text) override;
  void WriteInt(const char* name, int value) override;
  void WriteBool(const char* name, bool value) override;
  // From the machine key when the process may write it, then from the user's;
  // only the user's key can make them throw.
  bool DeleteValue(const char* name) override;
  bool DeleteKey(const char* name) override;
  // The user's list, or the machine's when the user's is empty; never both.
  std::vector<std::string> ListValuesWithPrefix(std::string prefix) override;
  std::vector<std::string> ListValues() override;
  std::vector<std::string> ListSubKeys() override;

  std::string MachinePath() const { return machine.KeyPath(); }
  std::string UserPath() const { return user.KeyPath(); }

 protected:
  Registry machine;
  Registry user;
};

// A ConfigPrefs on a name below a parent's machine key (and the user's twin
// of that).
class SubKey_Config : public ConfigPrefs {
 public:
  SubKey_Config(const ConfigPrefs& parent, const char* name);
};

// The user's twin of a machine key path: every company key word "Miravon"
// becomes the short company name "Tarvik".
std::string UserKeyPath(const std::string& machineKeyPath);

// Replaces every occurrence of word in text, searching again from the start
// after each replacement. An empty word changes nothing; a replacement that
// holds the word is not searched again, so the loop always ends.
void ReplaceAll(std::string& text, std::string_view word, std::string_view replacement);
std::string AppendChar(const std::string& text, char c);

// --- Key paths ---------------------------------------------------------------

// Whether the key opens for reading.
bool KeyExists(platform::HKEY root, const std::string& keyPath);
// Creates the key as a write through a Registry would. True when that
// failed; false when the key existed or was created.
bool CreateKeyPath(platform::HKEY root, const std::string& keyPath);
// Deletes the values prefix0, prefix1 and so on up to the first that is not
// there.
void DeleteNumberedValues(Registry_Base& prefs, const std::string& prefix);

// --- Run at log-on -------------------------------------------------------------

// The file name of the program without its last extension; empty when the
// path holds no backslash.
std::string RunAtStartupValueName(const std::string& programPath);
bool IsRunAtStartup(const std::string& programPath);
void SetRunAtStartup(const std::string& programPath, bool on);

// --- Remote-server cache -------------------------------------------------------

// The standard name of the loopback host.
inline constexpr std::string_view LocalHostName = "localhost";

std::string ServerCacheKeyPath(const std::string& pairName, const std::string& serverAddress);
// "en to nl", with "_s" or "_t" after the two Chinese pairs, then "_" and the
// qualifier; in the ANSI code page.
std::string ServerCachePairName(std::u16string_view sourceLanguage, std::u16string_view targetLanguage, bool simplified,
                                std::u16string_view qualifier);
bool ServerCacheIsMachineWide(const std::string& serverAddress);
// Whether the process may not write HKEY_LOCAL_MACHINE\Software\Miravon;
// probed once per process by writing the value limitedUser there.
bool IsLimitedUser();
// The server address as a key name: without the "http://" scheme, the
// loopback host by its standard name, cut before the service domain, and
// with every '.', '/' and '\' as a blank.
std::string CanonicalServerHost(const std::string& serverAddress);

namespace testing {
// Lets the next IsLimitedUser probe again.
void ForgetLimitedUser();
}  // namespace testing

}  // namespace zr
