/*
 * Finds the folder and base name of the running executable, or of a path a test sets, and keeps
 * both in one mutex-guarded state; it also builds checked paths below that folder and defines the
 * two registry caches. ExecutableFolder and ExecutableBaseName each compute their value on their
 * first call under the lock and return the kept copy afterwards. testing::SetExecutablePath
 * replaces the path and clears both kept values, so the next call recomputes from the new path.
 * DestroyConfigPrefs ends an object's life in place for owners that built it in their own storage.
 */
#include "server/engine/engine_folders.h"

#include <memory>
#include <mutex>

#include "platform/files.h"
#include "platform/module_path.h"
#include "server/support/file_utils.h"
#include "server/support/server_settings.h"

namespace zr {

namespace {

// Shared by ExecutableFolder, ExecutableBaseName and testing::SetExecutablePath under its mutex;
// an empty kept string means the value has not been computed yet.
struct EngineFolderState {
  std::mutex mutex;
  // A module path that stands in for the running program's (tests only).
  std::optional<std::string> executablePath;
  std::string executableFolder;
  std::string executableBaseName;
};

// A function-local static, so the state is built on first use, whichever function asks first.
EngineFolderState& State() {
  static EngineFolderState state;
  return state;
}

}  // namespace

// --- Folders ---------------------------------------------------------------------

std::string ExecutableFolder() {
  EngineFolderState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.executableFolder.empty()) {
    if (state.executablePath) {
      // Example: for the test path C:\Engine\engine.exe the last backslash is found and the folder
      // becomes C:\Engine, without a trailing backslash.
      const std::size_t slash = state.executablePath->rfind('\\');
      if (slash != std::string::npos) state.executableFolder = state.executablePath->substr(0, slash);
    } else {
      state.executableFolder = ModuleFolder();
    }
  }
  return state.executableFolder;
}

// Only name is checked; subfolder is joined as given with no separator added, so it must begin and
// end with a backslash, as both subfolder constants do.
std::optional<std::string> EngineFolderPath(std::string_view subfolder, std::string_view name, unsigned maxSubFolders) {
  if (!platform::ValidatePathElement(name, maxSubFolders)) return std::nullopt;
  std::string path = ExecutableFolder();
  path += subfolder;
  path += name;
  return path;
}

// --- Executable base name -------------------------------------------------------

std::string ExecutableBaseNameOf(std::string_view modulePath) {
  // Example: C:\Engine\engine.server.exe leaves engine.server.exe after the last backslash, and
  // the first full stop cuts it to engine; a name without a full stop stays whole.
  const std::size_t slash = modulePath.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
  const std::size_t stop = name.find('.');
  if (stop != std::string_view::npos) name = name.substr(0, stop);
  return std::string(name);
}

std::string ExecutableBaseName() {
  EngineFolderState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.executableBaseName.empty()) {
    // The whole path is taken, however long: a path cut at a buffer's size
    // would name another key.
    const std::string path = state.executablePath ? *state.executablePath : platform::GetModuleFileName(nullptr);
    state.executableBaseName = ExecutableBaseNameOf(path);
  }
  return state.executableBaseName;
}

// --- Registry caches --------------------------------------------------------------

VAZAVOCache::VAZAVOCache() : ConfigPrefs(ConfigurationKeyPath(ExecutableBaseName())) {}

VAZAVOCache::~VAZAVOCache() = default;

// The temporary configuration key only lends its path; it is gone before the
// constructor returns.
DictInfoCache::DictInfoCache() : SubKey_Config(VAZAVOCache(), DictionaryInfoKeyName) {}

DictInfoCache::~DictInfoCache() = default;

void DictInfoCache::Destroy(DictInfoCache* cache) { DestroyConfigPrefs(cache); }

void DestroyConfigPrefs(ConfigPrefs* object) {
  // destroy_at runs the destructor through the base pointer, which reaches the derived destructor
  // because both caches override ConfigPrefs's; the storage itself is left to the caller.
  if (object != nullptr) std::destroy_at(object);
}

namespace testing {

void SetExecutablePath(std::optional<std::string> path) {
  EngineFolderState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Clearing both kept values below makes the next ExecutableFolder or ExecutableBaseName call
  // recompute from the new path.
  state.executablePath = std::move(path);
  state.executableFolder.clear();
  state.executableBaseName.clear();
}

}  // namespace testing

}  // namespace zr
