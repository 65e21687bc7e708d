/*
 * Maps code addresses to loaded modules and modules to their files on Linux. A handle is the load
 * base that dladdr reports for an address. A module's path comes from the /proc/self/maps entry
 * covering that base, or else from dladdr's name when it is absolute. The program's own path comes
 * from /proc/self/exe, and every path is returned through ToWindowsPath.
 */
#include "platform/module_path.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files.h"

namespace platform {
namespace {

std::string ProgramFile() {
  std::string path(4096, '\0');
  // readlink writes no terminating NUL, so the string is cut to the count it returns; a result
  // that fills all 4096 bytes may be truncated and is treated as failure.
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(n));
  return path;
}

// The file mapped at an address, from the process's own map: absolute and
// with links resolved, whatever name the module was loaded by.
std::string MappedFile(const void* address) {
  std::unique_ptr<FILE, int (*)(FILE*)> maps(std::fopen("/proc/self/maps", "re"), &std::fclose);
  if (!maps) return {};
  const auto target = reinterpret_cast<std::uintptr_t>(address);
  char line[4096 + 256];
  while (std::fgets(line, sizeof line, maps.get()) != nullptr) {
    std::uintptr_t low = 0;
    std::uintptr_t high = 0;
    int pathStart = 0;
    // The four skipped fields are permissions, offset, device and inode; %n records where the name
    // starts, and a scan that stops before it leaves pathStart at 0.
    if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %*s %*s %*s %*s %n", &low, &high, &pathStart) < 2) continue;
    if (target < low || target >= high || pathStart == 0) continue;
    std::string path(line + pathStart);
    while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
    // The first mapping that covers the address decides: an anonymous or bracketed region such as
    // [heap] gives an empty path and does not continue the search.
    return path.empty() || path.front() != '/' ? std::string() : path;
  }
  return {};
}

}  // namespace

HMODULE GetModuleHandleFromAddress(const void* address) {
  Dl_info info;
  if (address == nullptr || ::dladdr(address, &info) == 0) return nullptr;
  return info.dli_fbase;
}

HMODULE GetProgramModule() {
  // The program headers lie in the program's first mapping.
  return GetModuleHandleFromAddress(reinterpret_cast<const void*>(::getauxval(AT_PHDR)));
}

std::string GetModuleFileName(HMODULE module) {
  if (module == nullptr) return ToWindowsPath(ProgramFile());
  Dl_info info;
  // The handle must be a module's base exactly; an address inside a module that is not its base
  // names no module here.
  if (::dladdr(module, &info) == 0 || info.dli_fbase != module) return {};
  std::string path = MappedFile(module);
  if (path.empty() && info.dli_fname != nullptr && info.dli_fname[0] == '/') path = info.dli_fname;
  return ToWindowsPath(path);
}

}  // namespace platform
