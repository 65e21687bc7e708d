// A module of its own for the platform tests: it stands for the core or a
// server, each of which reaches the platform from its own shared library.
#include <cstring>
#include <string>

#include "platform/clipboard.h"
#include "platform/memory.h"
#include "platform/module_path.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT platform::HGLOBAL ProbeAllocate(std::size_t size, unsigned char fill) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, size);
  if (block == nullptr) return nullptr;
  std::memset(platform::GlobalLock(block), fill, size);
  platform::GlobalUnlock(block);
  return block;
}

PROBE_EXPORT bool ProbeFree(platform::HGLOBAL block) { return platform::GlobalFree(block) == nullptr; }

PROBE_EXPORT std::uint32_t ProbeRegisterFormat(const char* name) { return platform::RegisterClipboardFormat(name); }

PROBE_EXPORT platform::HMODULE ProbeModule() { return platform::ThisModule(); }

PROBE_EXPORT const char* ProbeModuleFile() {
  static std::string file;
  file = platform::GetModuleFileName(platform::ThisModule());
  return file.c_str();
}
