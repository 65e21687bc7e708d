#include "core/run/context.h"

#include <algorithm>
#include <cstdlib>

#include "core/dictionary/data_tables.h"
#include "core/dictionary/dictionary_set.h"
#include "core/text/text_io.h"
#include "core/run/word_lookup.h"
#include "platform/clipboard.h"

namespace zr {

namespace {

struct ClipboardFormatMap {
  std::uint16_t Rtf = 0;
  std::uint16_t Html = 0;
};
ClipboardFormatMap RegisteredFormats;

// The core's two registered formats exist from the moment the library is
// loaded, so that a caller can offer them before its first call.
[[gnu::constructor]] void RegisterClipboardFormats() {
  RegisteredFormats.Rtf = static_cast<std::uint16_t>(platform::RegisterClipboardFormat("Rich Text Format"));
  RegisteredFormats.Html = static_cast<std::uint16_t>(platform::RegisterClipboardFormat("HTML Format"));
}

}  // namespace

std::uint16_t ClipboardFormatOf(std::uint8_t internal_format) {
  switch (internal_format) {
    case 0: return 7;
    case 2: return 0;
    case 3: return RegisteredFormats.Rtf;
    case 8: return RegisteredFormats.Html;
    case 10: return 13;
    default: return internal_format <= 10 ? 1 : 0;
  }
}

std::uint8_t MapClipboardFormat(std::uint32_t format) {
  if (format == 1) return kFormatAnsiText;
  if (format == 13) return kFormatUnicodeText;
  if (format != 0 && format == RegisteredFormats.Rtf) return kFormatRtf;
  if (format != 0 && format == RegisteredFormats.Html) return kFormatHtml;
  return kFormatUnsupported;
}

bool NeverCancel() { return false; }

bool ReportProgress() {
  // Computed wide and kept within 0..100, so that a large input cannot
  // overflow into a negative or absurd percentage.
  const std::int64_t size = std::max<std::int64_t>(TextIo.InputSize, 1);
  const std::int64_t position = std::max<std::int64_t>(TextIo.InputPosition(), 0);
  const auto percent = static_cast<std::int32_t>(std::min<std::int64_t>(position * 100 / size, 100));
  return Context.ProgressCallback != nullptr && Context.ProgressCallback(percent) != 0;
}

void StopContext() {
  CloseDictionarySet(*Dictionaries);
  FreeContextBlocks();
  WorkBlock = nullptr;
}

namespace {

bool OpenDictionaries() {
  if (Context.ContextNames[1].Empty()) {
    Context.StatusCode = FullStatus(StatusNoDictionary);
    return false;
  }
  std::int16_t code = 0;
  if (!OpenDictionarySet(*Dictionaries, Context.ContextNames, Context.SelectedDictionary, Context.Direction, code)) {
    Context.StatusCode = DictionaryOpenStatus(code, Dictionaries->Count);
    CloseDictionarySet(*Dictionaries);
    return false;
  }
  return true;
}

}  // namespace

bool StartContext(std::uint8_t direction) {
  Context.Direction = direction;
  LoadTables(direction);
  // The word analysers search from the first dictionary again.
  LookupDictionary = 1;
  auto* block = static_cast<std::uint8_t*>(std::calloc(kWorkBlockSize, 1));
  if (block == nullptr) {
    Context.StatusCode = FullStatus(StatusNoMemory);
    StopContext();
    return false;
  }
  AddBlock(block, kWorkBlockSize);
  WorkBlock = block;
  if (!OpenDictionaries()) {
    StopContext();
    return false;
  }
  return true;
}

}  // namespace zr
