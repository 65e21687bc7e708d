// Numbered binary resources of a module: byte arrays compiled into the
// module (tools/resgen makes them from files) that register themselves
// with their module when it is loaded and withdraw when it is unloaded.
#pragma once

#include <cstdint>

#include "platform/module_path.h"

namespace platform {

inline constexpr std::uint16_t RT_RCDATA = 10;

struct ResourceEntry;
using HRSRC = const ResourceEntry*;

// The resource of the module with this type and number; null when the
// module has none. A null module is the running program.
HRSRC FindResource(HMODULE module, std::uint16_t name, std::uint16_t type);
// The resource's bytes, read-only, valid while its module is loaded; null
// for a null resource.
const void* LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(const void* loaded);
std::uint32_t SizeofResource(HMODULE module, HRSRC resource);

// Called by the generated registrations. The module is the one holding data;
// a later registration of the same module, type and number hides an earlier one.
void RegisterResource(std::uint16_t type, std::uint16_t name, const void* data, std::uint32_t size);
void UnregisterResource(const void* data);

class ResourceRegistration {
 public:
  ResourceRegistration(std::uint16_t type, std::uint16_t name, const void* data, std::uint32_t size) : data_(data) {
    RegisterResource(type, name, data, size);
  }
  ~ResourceRegistration() { UnregisterResource(data_); }
  ResourceRegistration(const ResourceRegistration&) = delete;
  ResourceRegistration& operator=(const ResourceRegistration&) = delete;

 private:
  const void* data_;
};

}  // namespace platform
