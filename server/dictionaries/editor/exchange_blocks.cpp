/*
 * Registers the two exchange formats once per process and hands out their 16-bit ids, and releases
 * a transfer medium either through its release object or by freeing its global block.
 */
#include "server/dictionaries/editor/exchange_blocks.h"

#include "platform/clipboard.h"

namespace zr {

namespace {

struct ExchangeFormats {
  std::uint16_t params;
  std::uint16_t data;
  ExchangeFormats()
      : params(static_cast<std::uint16_t>(platform::RegisterClipboardFormat(std::string_view(kParamsFormatName)))),
        data(static_cast<std::uint16_t>(platform::RegisterClipboardFormat(std::string_view(kDataFormatName)))) {}
};

// A function-local static, so the registration runs once even when both id functions are first
// called from several threads.
const ExchangeFormats& Formats() {
  static const ExchangeFormats formats;
  return formats;
}

// Registered while the process starts, before any call can arrive.
[[maybe_unused]] const ExchangeFormats& startUpFormats = Formats();

}  // namespace

std::uint16_t ParamsClipboardFormat() { return Formats().params; }
std::uint16_t DataClipboardFormat() { return Formats().data; }

// A set release object owns the storage, so the block is freed only without one; zeroing the
// medium afterwards makes a second call do nothing.
void ReleaseStgMedium(STGMEDIUM* medium) {
  if (medium == nullptr) return;
  if (medium->pUnkForRelease != nullptr) {
    medium->pUnkForRelease->Release();
  } else if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal != nullptr) {
    platform::GlobalFree(medium->hGlobal);
  }
  *medium = STGMEDIUM{};
}

}  // namespace zr
