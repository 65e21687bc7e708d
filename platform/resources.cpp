#include "platform/resources.h"

#include <list>
#include <mutex>

namespace platform {

struct ResourceEntry {
  HMODULE module;
  std::uint16_t type;
  std::uint16_t name;
  const void* data;
  std::uint32_t size;
};

namespace {

struct ResourceTable {
  std::mutex mutex;
  std::list<ResourceEntry> entries;  // a list, so that a found entry stays put
};

ResourceTable& Table() {
  static ResourceTable* table = new ResourceTable;
  return *table;
}

}  // namespace

HRSRC FindResource(HMODULE module, std::uint16_t name, std::uint16_t type) {
  if (module == nullptr) module = GetProgramModule();
  ResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (auto it = t.entries.rbegin(); it != t.entries.rend(); ++it) {
    if (it->module == module && it->type == type && it->name == name) return &*it;
  }
  return nullptr;
}

const void* LoadResource(HMODULE, HRSRC resource) { return resource == nullptr ? nullptr : resource->data; }

const void* LockResource(const void* loaded) { return loaded; }

std::uint32_t SizeofResource(HMODULE, HRSRC resource) { return resource == nullptr ? 0 : resource->size; }

void RegisterResource(std::uint16_t type, std::uint16_t name, const void* data, std::uint32_t size) {
  HMODULE module = GetModuleHandleFromAddress(data);
  ResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.entries.push_back(ResourceEntry{module, type, name, data, size});
}

void UnregisterResource(const void* data) {
  ResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.entries.remove_if([data](const ResourceEntry& e) { return e.data == data; });
}

}  // namespace platform
