// The installed libzeroruv.so, loaded with dlopen and its calls looked up by
// name, as the engine servers and engine-host reach it. Loaded once per test
// program; a failure to load ends the program with the loader's message.
#pragma once

#include "core/api/zeroruv.h"

namespace zr_test {

struct LoadedCore {
  ZrInitContextFn init = nullptr;
  ZrCloseContextFn close = nullptr;
  ZrTranslateMemFn mem = nullptr;
  ZrTranslateFileFn file = nullptr;
  ZrTranslateClipboardFn clip = nullptr;
  ZrAllocBlockFn allocBlock = nullptr;
  ZrLockBlockFn lockBlock = nullptr;
  ZrUnlockBlockFn unlockBlock = nullptr;
  ZrBlockSizeFn blockSize = nullptr;
  ZrFreeBlockFn freeBlock = nullptr;
};

LoadedCore& TheLoadedCore();

}  // namespace zr_test
