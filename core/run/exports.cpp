// The five exported calls. Each catches everything: a run-time error inside a
// call (an index out of range, a corrupt data file) runs the call's clean-up
// and returns StatusInternalError, and the library stays usable.
#include <cstring>
#include <exception>
#include <mutex>

#include "core/api/zeroruv.h"
#include "core/run/context.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/translation_run.h"
#include "core/run/tokenizer.h"

namespace zr {
namespace {

// The library's own start-up, run before its first call rather than from a
// load-time constructor: the resource tables it reads are registered by
// other objects of the library, whose constructors must have run.
void LibraryStartup() {
  static std::once_flag once;
  std::call_once(once, [] {
    InitDataFolder();
    ResetDictionarySet(*Dictionaries);
    Context.ProgressHook = NeverCancel;
    AllocIndexPageBuffers();
    InitMorphologyTables();
  });
}

std::uint32_t LowWord(std::uint32_t status) { return status & 0xFFFF; }

// Copies the caller's list: names in order until the first empty one, at
// most 8; the slots after the last name are emptied.
void CopyContextNames(const char* names) {
  int taken = 0;
  if (names != nullptr) {
    const char* p = names;
    while (*p != '\0' && taken < 8) {
      const std::size_t n = std::strlen(p);
      Context.ContextNames[++taken] = std::string_view(p, n);
      p += n + 1;
    }
  }
  for (int i = taken + 1; i <= 8; ++i) Context.ContextNames[i].Clear();
}

std::uint32_t TranslateCall(std::uint8_t mode, std::uint32_t format, const void* input, void** output) {
  if (Context.ContextOpen == 0) return StatusNoContext;
  const std::uint8_t internal = MapClipboardFormat(format);
  if (internal == kFormatUnsupported || !IsFormatBuilt(internal)) return StatusBadFormat;
  bool prepared = false;
  try {
    if (!PrepareTranslation(mode, internal, input, output)) return LowWord(Context.StatusCode);
    prepared = true;
    RunSentenceLoop();
    prepared = false;
    return FinishTranslation(false);
  } catch (...) {
    try {
      ResetLoop();
      if (prepared) FinishTranslation(true);
    } catch (...) {
    }
    return StatusInternalError;
  }
}

}  // namespace
}  // namespace zr

using namespace zr;

extern "C" {

ZR_EXPORT uint32_t InitContext(uint8_t direction, const char* dictionary_names, uint8_t selected_dictionary,
                               uint8_t alternatives, uint8_t discard_output, uint32_t option_bits,
                               ZrProgressCallback progress, uint8_t skip_index_lock) {
  try {
    LibraryStartup();
    if (Context.ContextOpen != 0) {
      Context.ContextOpen = 0;
      StopContext();
    }
    CopyContextNames(dictionary_names);
    Context.SelectedDictionary = selected_dictionary;
    if (!StartContext(direction)) return LowWord(Context.StatusCode);
    Context.ContextOpen = 1;
    Context.Alternatives = alternatives;
    Context.DiscardOutput = discard_output;
    Context.OptionBits = option_bits;
    Context.ProgressHook = NeverCancel;
    // Kept after the dictionaries were opened: it governs the next context.
    SkipIndexLock = skip_index_lock;
    Context.ProgressCallback = progress;
    if (progress != nullptr) Context.ProgressHook = ReportProgress;
    return StatusOk;
  } catch (...) {
    try {
      Context.ContextOpen = 0;
      StopContext();
    } catch (...) {
    }
    return StatusInternalError;
  }
}

ZR_EXPORT uint32_t CloseContext(void) {
  try {
    LibraryStartup();
    Context.ContextOpen = 0;
    StopContext();
  } catch (...) {
  }
  return 1;
}

ZR_EXPORT uint32_t TranslateFile(uint32_t format, const char* input_path, const char* output_path) {
  try {
    LibraryStartup();
    // A path the core's 255-character strings cannot hold fails its open; it
    // is never cut to the name of another file.
    const std::size_t in_len = input_path ? std::strlen(input_path) : 0;
    const std::size_t out_len = output_path ? std::strlen(output_path) : 0;
    char block[kPathBlockSize] = {};
    block[0] = 4;
    if (Context.ContextOpen != 0 && MapClipboardFormat(format) != kFormatUnsupported) {
      if (input_path == nullptr || in_len > 255) {
        Context.StatusCode = FullStatus(StatusInputUnreadable);
        return StatusInputUnreadable;
      }
      if (output_path == nullptr || out_len > 255) {
        Context.StatusCode = FullStatus(StatusOutputNotCreated);
        return StatusOutputNotCreated;
      }
      std::memcpy(block + 4, input_path, in_len);
      std::memcpy(block + 264, output_path, out_len);
    }
    return TranslateCall(kModeFile, format, block, nullptr);
  } catch (...) {
    return StatusInternalError;
  }
}

ZR_EXPORT uint32_t TranslateClipboard(uint32_t format) {
  try {
    LibraryStartup();
    return TranslateCall(kModeClipboard, format, nullptr, nullptr);
  } catch (...) {
    return StatusInternalError;
  }
}

ZR_EXPORT uint32_t TranslateMem(uint32_t format, ZrMemoryHandle input, ZrMemoryHandle* output) {
  try {
    LibraryStartup();
    return TranslateCall(kModeMemory, format, input, output);
  } catch (...) {
    return StatusInternalError;
  }
}

}  // extern "C"
