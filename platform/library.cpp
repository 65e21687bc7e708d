#include "platform/library.h"

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/files.h"

namespace platform {
namespace {

struct LoadedLibrary {
  void* dlHandle = nullptr;
  // The references LoadLibraryA has counted; dlopen counts its own, one per
  // call, so each FreeLibrary drops one of each.
  std::uint32_t references = 0;
};

struct LibraryTable {
  std::mutex mutex;
  std::map<HMODULE, LoadedLibrary> loaded;
};

// Never destroyed: libraries are freed by exit handlers of other modules.
LibraryTable& Table() {
  static LibraryTable* table = new LibraryTable;
  return *table;
}

// The load address of an opened library: the base that dladdr reports for
// its dynamic section, which is what GetModuleHandleFromAddress gives for
// any address inside it.
HMODULE BaseOf(void* dlHandle) {
  link_map* map = nullptr;
  if (::dlinfo(dlHandle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
  return GetModuleHandleFromAddress(map->l_ld);
}

}  // namespace

HMODULE LoadLibraryA(std::string_view path) {
  const std::string native = ToNativePath(path);
  void* dlHandle = ::dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (dlHandle == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  const HMODULE module = BaseOf(dlHandle);
  if (module == nullptr) {
    ::dlclose(dlHandle);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  LibraryTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  LoadedLibrary& entry = table.loaded[module];
  entry.dlHandle = dlHandle;
  ++entry.references;
  SetLastError(ERROR_SUCCESS);
  return module;
}

void* GetProcAddress(HMODULE module, const char* name) {
  LibraryTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto found = table.loaded.find(module);
  if (found == table.loaded.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* address = name == nullptr ? nullptr : ::dlsym(found->second.dlHandle, name);
  SetLastError(address == nullptr ? ERROR_PROC_NOT_FOUND : ERROR_SUCCESS);
  return address;
}

bool FreeLibrary(HMODULE module) {
  LibraryTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto found = table.loaded.find(module);
  if (found == table.loaded.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  void* dlHandle = found->second.dlHandle;
  if (--found->second.references == 0) table.loaded.erase(found);
  ::dlclose(dlHandle);
  SetLastError(ERROR_SUCCESS);
  return true;
}

}  // namespace platform
