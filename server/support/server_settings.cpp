/*
 * Builds the registry key paths of the configuration and reads the settings stored there. The
 * three capability switches read the machine server key once and keep the answer in atomics, which
 * ForgetCapabilities sets back to unread. The package name comes from package.xxx, read once under
 * one mutex that also guards the package key word built from it. ResetPackageName clears both, so
 * the next call reads the file again. The shared folder settings go through ConfigPrefs, so the
 * user's value comes before the machine's.
 */
#include "server/support/server_settings.h"

#include <atomic>
#include <mutex>

#include "platform/registry.h"
#include "server/support/file_utils.h"
#include "server/support/registry.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

// 0 not read yet, 1 false, 2 true.
std::atomic<int> userDictionariesAnswer{0};
std::atomic<int> technicalDictionariesAnswer{0};
std::atomic<int> creationAnswer{0};

// If two threads find the answer unread at once, both read the registry and the last store wins.
bool ReadCapability(std::atomic<int>& answer, const char* valueName, bool defaultValue) {
  const int known = answer.load();
  if (known != 0) return known == 2;
  Registry server(platform::HKEY_LOCAL_MACHINE, ServerKeyPath);
  const bool supported = server.GetBool(valueName, defaultValue);
  answer.store(supported ? 2 : 1);
  return supported;
}

// Marks the name as unread, apart from an empty name, so a missing package file is also read only
// once.
constexpr char kUnreadPackageName[] = "BOGUS";

struct PackageCaches {
  std::mutex mutex;
  std::string packageName = kUnreadPackageName;
  std::string packageKeyWord;
  bool folderOverridden = false;
  std::string folder;
};

// Allocated and never deleted, so calls made while statics are being destroyed still find the
// caches.
PackageCaches& Package() {
  static PackageCaches* caches = new PackageCaches;
  return *caches;
}

// The package file's text in the ANSI code page.
std::string ReadPackageFile(const std::string& folder) {
  return WStringToAnsi(ReadUtf16File(folder + "\\package.xxx"));
}

// Adds a trailing backslash to a non-empty value: "C:\dicts" becomes "C:\dicts\", and an empty
// value stays empty.
std::string FolderSetting(const std::string& value) {
  if (!value.empty() && value.back() != '\\') return value + '\\';
  return value;
}

std::string SharedConfigurationString(const char* valueName) {
  ConfigPrefs shared(ConfigurationKeyPath("Shared"));
  return FolderSetting(shared.GetString(valueName, ""));
}

}  // namespace

std::string ConfigurationKeyPath(std::string_view name) {
  std::string path = "Software\\";
  path += CompanyKeyWord;
  path += "\\Configuration";
  if (!name.empty()) {
    path += '\\';
    path += name;
  }
  return path;
}

bool UserDictionariesSupported() {
  return ReadCapability(userDictionariesAnswer, setting_names::SupportsUserDictionaries, false);
}

bool TechnicalDictionariesSupported() {
  return ReadCapability(technicalDictionariesAnswer, setting_names::SupportsTechnicalDictionaries, false);
}

// Reads the creation value only when user dictionaries are supported; otherwise creationAnswer
// stays unread.
bool UserDictionaryCreationSupported() {
  if (!UserDictionariesSupported()) return false;
  return ReadCapability(creationAnswer, setting_names::SupportsCreatingUserDictionaries, true);
}

std::string PackageName() {
  PackageCaches& caches = Package();
  std::lock_guard<std::mutex> lock(caches.mutex);
  // The name is cleared before the read, so a failed read caches an empty name. The file is not
  // tried again until ResetPackageName.
  if (caches.packageName == kUnreadPackageName) {
    caches.packageName.clear();
    try {
      caches.packageName = ReadPackageFile(caches.folderOverridden ? caches.folder : ModuleFolder());
    } catch (...) {
      caches.packageName.clear();
    }
  }
  return caches.packageName;
}

void ResetPackageName() {
  PackageCaches& caches = Package();
  std::lock_guard<std::mutex> lock(caches.mutex);
  caches.packageName = kUnreadPackageName;
  caches.packageKeyWord.clear();
}

bool PackageNameIsEmpty() { return PackageName().empty(); }

std::string PackageKeyWord() {
  // Called before the lock is taken, because PackageName locks the same mutex and a std::mutex
  // cannot be locked twice by one thread.
  const std::string package = PackageName();
  PackageCaches& caches = Package();
  std::lock_guard<std::mutex> lock(caches.mutex);
  // An empty key word means not built yet. With the package "Pro" it becomes "Miravon\Pro".
  if (caches.packageKeyWord.empty()) {
    caches.packageKeyWord = CompanyKeyWord;
    if (!package.empty()) caches.packageKeyWord += '\\' + package;
  }
  return caches.packageKeyWord;
}

std::string PackageConfigurationKeyPath(std::string_view name) {
  return "Software\\" + PackageKeyWord() + "\\Configuration\\" + std::string(name);
}

std::string PackageConfigurationKeyPath() { return "Software\\" + PackageKeyWord() + "\\Configuration"; }

std::string PreferencesKeyPath(std::string_view name) {
  return "Software\\" + PackageKeyWord() + "\\" + std::string(name) + "\\Preferences";
}

std::string PreferencesKeyPath() { return "Software\\" + PackageKeyWord() + "\\Preferences"; }

bool IsLocalInstallation() { return ConfigPrefs().GetBool(setting_names::LocalInstallation, false); }

std::string WithResourceModifier(const std::string& name) {
  const std::string modifier = ConfigPrefs().GetString(setting_names::ResModifier, "");
  return modifier.empty() ? name : name + "_" + modifier;
}

std::string GetUserDictionaryBackupFolder() {
  return SharedConfigurationString(setting_names::UserDictionaryBackupDirectory);
}

void SetUserDictionaryBackupFolder(const std::string& folder) {
  ConfigPrefs(ConfigurationKeyPath("Shared")).WriteString(setting_names::UserDictionaryBackupDirectory, folder);
}

std::string GetSharedUserDictionaryFolder() {
  return SharedConfigurationString(setting_names::SharedUserDictionaryPath);
}

void SetSharedUserDictionaryFolder(const std::string& folder) {
  ConfigPrefs(ConfigurationKeyPath("Shared")).WriteString(setting_names::SharedUserDictionaryPath, folder);
}

namespace testing {

void ForgetCapabilities() {
  userDictionariesAnswer.store(0);
  technicalDictionariesAnswer.store(0);
  creationAnswer.store(0);
}

// Only changes where the file is read from; the cached name stays until ResetPackageName.
void SetPackageFolder(std::optional<std::string> folder) {
  PackageCaches& caches = Package();
  std::lock_guard<std::mutex> lock(caches.mutex);
  caches.folderOverridden = folder.has_value();
  caches.folder = folder.value_or(std::string());
}

}  // namespace testing

}  // namespace zr
