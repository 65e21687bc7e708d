// Loading shared libraries at run time and finding their entry points.
//
// The engine servers never link the translation core: they load it from
// their own folder when the process starts and look its calls up by name, so
// that a missing or replaced core shows as an error of the call that needs
// it rather than as a program that cannot start. A module handle here is the
// address at which the library is loaded, as in module_path.h, so
// GetModuleFileName names a loaded library's file.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/module_path.h"

namespace platform {

inline constexpr std::uint32_t ERROR_MOD_NOT_FOUND = 126;
inline constexpr std::uint32_t ERROR_PROC_NOT_FOUND = 127;

// Loads the library at path (Windows form or native; ToNativePath turns it
// into a file of this system) with every symbol bound at once and none of
// them offered to later libraries. Loading a library that is already loaded
// gives the same handle and counts one more reference. Null on failure, with
// GetLastError ERROR_MOD_NOT_FOUND (no such file, or not a loadable library).
HMODULE LoadLibraryA(std::string_view path);
// The address of the exported symbol, or null (ERROR_PROC_NOT_FOUND; for a
// handle that LoadLibraryA did not give, ERROR_INVALID_HANDLE).
void* GetProcAddress(HMODULE module, const char* name);
// Drops one reference that LoadLibraryA counted; the library is unloaded with
// its last one. False (ERROR_INVALID_HANDLE) for a handle that LoadLibraryA
// did not give or that has no reference left.
bool FreeLibrary(HMODULE module);

}  // namespace platform
