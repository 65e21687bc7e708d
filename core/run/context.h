// The translation context: the one set of options, dictionaries and tables
// that the exported calls open, use and close (its settings are in
// core/dictionary/context_state.h). The core keeps exactly one context at a
// time in process-wide state and has no locks: its callers serialise every
// call.
#pragma once

#include <cstdint>

#include "core/dictionary/context_state.h"

namespace zr {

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
