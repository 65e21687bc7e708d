// The translation context: the one set of options, dictionaries and tables
// that the exported calls open, use and close. The core keeps exactly one
// context at a time in process-wide state and has no locks: its callers
// serialise every call.
#pragma once

#include <cstdint>

#include "core/api/zeroruv.h"
#include "core/frame/checked_array.h"
#include "core/frame/short_string.h"

namespace zr {

using ProgressHookProc = bool (*)();

struct ContextState {
  std::uint8_t ContextOpen = 0;
  std::uint8_t Direction = 0;  // 0 English-to-Dutch, 1 Dutch-to-English
  // The dictionary base names in the caller's order; the list ends at the
  // first empty entry.
  CheckedArray<Str255, 1, 8> ContextNames;
  std::uint8_t Alternatives = 0;
  std::uint8_t DiscardOutput = 0;
  std::uint32_t OptionBits = 0;
  ZrProgressCallback ProgressCallback = nullptr;
  std::uint8_t SelectedDictionary = 0;
  // The user dictionary to open at each translate call; nothing sets it, so
  // none is ever opened.
  std::uint8_t UserDictionaryNumber = 0;
  // Status of the last failing step; a success leaves it as it was.
  std::uint32_t StatusCode = 0;
  // Asked after every sentence whether to stop.
  ProgressHookProc ProgressHook = nullptr;
};

extern ContextState Context;

inline std::uint8_t& Direction = Context.Direction;

constexpr std::uint8_t kEnglishToDutch = 0;
constexpr std::uint8_t kDutchToEnglish = 1;

// The full status code of a low-word status (0x1005 -> 0x80041005).
constexpr std::uint32_t FullStatus(std::uint32_t low) { return ZR_STATUS_FACILITY | low; }

// Internal format numbers, indexed like the clipboard-format table.
constexpr std::uint8_t kFormatAnsiText = 1;
constexpr std::uint8_t kFormatRtf = 3;
constexpr std::uint8_t kFormatHtml = 8;
constexpr std::uint8_t kFormatUnicodeText = 10;
constexpr std::uint8_t kFormatUnsupported = 255;

// The clipboard format numbers of internal formats 0..10; entries 3 and 8
// are the numbers registered for "Rich Text Format" and "HTML Format".
std::uint16_t ClipboardFormatOf(std::uint8_t internal_format);
// The internal format of a clipboard format number, 255 when unsupported.
std::uint8_t MapClipboardFormat(std::uint32_t format);

bool NeverCancel();
// Calls the progress callback with InputPosition * 100 div InputSize; true
// when it asks to stop.
bool ReportProgress();

// Stops the open context (closes the dictionaries, frees the context's
// blocks) and starts one with the names in ContextNames; false with
// StatusCode set when it cannot be started.
bool StartContext(std::uint8_t direction);
void StopContext();

}  // namespace zr
