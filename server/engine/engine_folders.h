// Where the engine's files lie, and the engine's registry caches.
//
// Every file of the engine lies below the folder of its executable: the
// core library, the general dictionary in "\DIC\", the technical and user
// dictionaries in the two sub-folders named here, and the rule tables.
//
// The engine keeps its own settings under a configuration key named after
// its executable (VAZAVOCache), and below that the entry counts of the
// dictionaries (DictInfoCache), so that the host's dictionary list need not
// count every dictionary each time. Both are ConfigPrefs: a user's value
// overrides the machine's, and writes go to the user's key. A cache object
// is built for one operation and destroyed at its end; nothing is created in
// the registry before a value is written. Cache objects are used under the
// engine lock only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/support/registry.h"

namespace zr {

// Appended to ExecutableFolder (which has no trailing backslash); the
// dictionary's name follows directly.
inline constexpr char TechnicalDictionariesSubfolder[] = "\\Technical Dictionaries\\";
inline constexpr char UserDictionariesSubfolder[] = "\\User Dictionaries\\";

// How many folders may stand in front of a dictionary name that comes from
// a request: a user dictionary may lie in one sub-folder of its folder, a
// technical dictionary lies in its folder itself.
inline constexpr unsigned UserDictionaryNameDepth = 1;
inline constexpr unsigned TechnicalDictionaryNameDepth = 0;

// Values of the configuration key and of its entry-count key.
inline constexpr char MaximumDictionariesValue[] = "Maximum Dictionaries";
inline constexpr int MaximumDictionariesDefault = 4;
inline constexpr char DictionaryInfoKeyName[] = "DictionaryInfo";
// The entry count of the general dictionary is kept under this name, every
// other dictionary's under its full file path.
inline constexpr char GeneralDictionaryCountName[] = "System";

// The folder of the running executable, without a trailing backslash, in
// Windows form; computed once. Throws SystemErrorException as ModuleFolder
// does when the executable's path cannot be found.
std::string ExecutableFolder();

// ExecutableFolder + subfolder + name, for a name that comes from outside
// the engine (a request's option, a host's argument): nothing when the name
// fails platform::ValidatePathElement with at most maxSubFolders folders in
// front of it, so that the path can never leave the sub-folder.
std::optional<std::string> EngineFolderPath(std::string_view subfolder, std::string_view name, unsigned maxSubFolders);

// Whether a comprehensive dictionary is installed: never, in either build.
constexpr bool IsComprehensiveInstalled() { return false; }

// The executable's file name without its folder and without everything from
// its first full stop on ("engine.server.exe" gives "engine"); computed on
// first use and kept. Empty when the executable's path cannot be found.
std::string ExecutableBaseName();
// The same rule for a given module path: the text after the last backslash
// (all of it when there is none), cut at its first full stop.
std::string ExecutableBaseNameOf(std::string_view modulePath);

// The engine's configuration key: Software\Miravon\Configuration\<base
// name> under HKEY_LOCAL_MACHINE and its user twin under HKEY_CURRENT_USER.
class VAZAVOCache final : public ConfigPrefs {
 public:
  VAZAVOCache();
  ~VAZAVOCache() override;
};

// The "DictionaryInfo" key below the configuration key (and its user twin):
// 32-bit entry counts by dictionary.
class DictInfoCache final : public SubKey_Config {
 public:
  DictInfoCache();
  ~DictInfoCache() override;

  // DestroyConfigPrefs for a DictInfoCache.
  static void Destroy(DictInfoCache* cache);
};

// Ends the life of a ConfigPrefs-based object in place (its user key, then
// its machine key, then the rest) without freeing its storage: for objects
// built with placement new in storage their owner frees. The object must
// not be used or destroyed again afterwards. A null pointer does nothing.
void DestroyConfigPrefs(ConfigPrefs* object);

namespace testing {
// Takes this module path (Windows form, "C:\Engine\engine.exe") as the
// executable's for ExecutableFolder and ExecutableBaseName, or (nothing)
// goes back to the running program's. Forgets what both had computed.
void SetExecutablePath(std::optional<std::string> path);
}  // namespace testing

}  // namespace zr
