// The five exported calls. Each catches everything: a run-time error inside a
// call (an index out of range, a corrupt data file) runs the call's clean-up
// and returns StatusInternalError, and the library stays usable.
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>

#include "core/api/zeroruv.h"
#include "core/run/context.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/translation_run.h"
#include "core/run/tokenizer.h"
#include "platform/files.h"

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

// Whether the file holds a character the format's reader takes for the end
// of the document (NUL; in text also the old end-of-file mark 0x1A) with
// more of the document after it. Such a file is refused rather than cut
// short there; end characters with nothing after them (padding, a final
// 0x1A) change nothing, and neither do the bytes of an RTF \binN (binary
// data the reader copies). UTF-16 text is read in little-endian units. A
// file that cannot be read is left to the translation's own open.
bool HoldsEndCharacterInside(const char* path, std::uint8_t format) {
  std::FILE* file = std::fopen(platform::ToNativePath(path).c_str(), "rb");
  if (file == nullptr) return false;
  const bool text = format == kFormatAnsiText || format == kFormatUnicodeText;
  const bool wide = format == kFormatUnicodeText;
  const bool rtf = format == kFormatRtf;
  bool ended = false;
  bool inside = false;
  int c = 0;
  const auto next = [&]() -> int {
    if (!wide) return std::getc(file);
    const int low = std::getc(file);
    const int high = low == EOF ? EOF : std::getc(file);
    return high == EOF ? EOF : (low | (high << 8));
  };
  while (!inside && (c = next()) != EOF) {
    if (c == 0 || (text && c == 0x1A)) {
      ended = true;
      continue;
    }
    if (ended) {
      inside = true;
      break;
    }
    if (!rtf || c != '\\') continue;
    // A control word: \bin and its number skip that many bytes.
    std::string letters;
    while ((c = std::getc(file)) != EOF && c >= 'a' && c <= 'z' && letters.size() < 32) letters += static_cast<char>(c);
    if (letters.empty()) {
      // An escaped symbol: the byte after the backslash is taken, but a NUL
      // there still ends what the reader reads.
      if (c == 0) ended = true;
      if (c == EOF) break;
      continue;
    }
    std::int64_t number = 0;
    bool digits = false;
    if (c == '-') c = std::getc(file);
    while (c != EOF && c >= '0' && c <= '9') {
      digits = true;
      if (number < (std::int64_t{1} << 40)) number = number * 10 + (c - '0');
      c = std::getc(file);
    }
    if (c == EOF) break;
    if (letters == "bin" && digits && number > 0) {
      if (c != ' ') --number;  // the byte after the number was the data's first
      std::fseek(file, static_cast<long>(number), SEEK_CUR);
    } else if (c != ' ') {
      std::ungetc(c, file);  // the delimiter belongs to what follows
    }
  }
  std::fclose(file);
  return inside;
}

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
    Context.MusicSentences = 0;
    Context.SentencesWithoutMusic = 0;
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
      if (HoldsEndCharacterInside(input_path, MapClipboardFormat(format))) {
        Context.StatusCode = FullStatus(StatusEndCharacterInside);
        return StatusEndCharacterInside;
      }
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
