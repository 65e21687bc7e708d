/*
 * Loads libzeroruv.so from the ZR_DIST folder and fills a LoadedCore with its ten entry points,
 * each looked up by its exported name, throwing std::runtime_error when the library or any of
 * those names is missing.
 */
#include "support/loaded_core.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace zr_test {

LoadedCore& TheLoadedCore() {
  // A function-local static is initialised on the first call only; if the lambda throws,
  // initialisation counts as incomplete, so the next call tries again.
  static LoadedCore core = [] {
    // RTLD_NOW resolves every symbol while loading, so unresolved dependencies fail here with
    // dlerror's text rather than at a later call.
    void* handle = dlopen(ZR_DIST "/libzeroruv.so", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(dlerror());
    auto find = [&](const char* name) {
      void* p = dlsym(handle, name);
      if (p == nullptr) throw std::runtime_error(std::string("libzeroruv.so lacks ") + name);
      return p;
    };
    LoadedCore c;
    c.init = reinterpret_cast<ZrInitContextFn>(find("InitContext"));
    c.close = reinterpret_cast<ZrCloseContextFn>(find("CloseContext"));
    c.mem = reinterpret_cast<ZrTranslateMemFn>(find("TranslateMem"));
    c.file = reinterpret_cast<ZrTranslateFileFn>(find("TranslateFile"));
    c.clip = reinterpret_cast<ZrTranslateClipboardFn>(find("TranslateClipboard"));
    c.allocBlock = reinterpret_cast<ZrAllocBlockFn>(find("ZrAllocBlock"));
    c.lockBlock = reinterpret_cast<ZrLockBlockFn>(find("ZrLockBlock"));
    c.unlockBlock = reinterpret_cast<ZrUnlockBlockFn>(find("ZrUnlockBlock"));
    c.blockSize = reinterpret_cast<ZrBlockSizeFn>(find("ZrBlockSize"));
    c.freeBlock = reinterpret_cast<ZrFreeBlockFn>(find("ZrFreeBlock"));
    return c;
  }();
  return core;
}

}  // namespace zr_test
