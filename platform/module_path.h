// Modules (the running program and the shared libraries it has loaded) and
// their files. A module handle is the address at which the module is loaded.
#pragma once

#include <string>

namespace platform {

using HMODULE = void*;

// The module that holds the given code or data address; null when the
// address lies in no loaded module.
HMODULE GetModuleHandleFromAddress(const void* address);

// The running program's module.
HMODULE GetProgramModule();

// The full path of a module's file in Windows form ("\home\a\dist\libzeroruv.so");
// for a null handle the running program's (from /proc/self/exe). Empty when
// the handle names no loaded module.
std::string GetModuleFileName(HMODULE module);

// The module that the calling code is linked into: each translation unit has
// its own copy of this function, whose anchor lies in that unit's module.
[[maybe_unused]] static HMODULE ThisModule() {
  static const char anchor = 0;
  return GetModuleHandleFromAddress(&anchor);
}

}  // namespace platform
