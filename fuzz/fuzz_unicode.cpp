// UTF-16 text (format 13) in a memory block: no crash, and every word survives.
#include <cstdint>
#include <string>

#include "core/api/zeroruv.h"
#include "fuzz/survival.h"
#include "platform/memory.h"

namespace {

// The ASCII characters of UTF-16LE text up to its first NUL (or, with
// untilEnd, its first U+001A: like ANSI text, the text ends at the old
// end-of-file mark); others become '#', but for the hyphens and dashes
// that can break a line.
std::string AsciiOf(const std::uint8_t* data, std::size_t size, bool untilEnd = false) {
  std::string text;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const unsigned unit = data[i] | (data[i + 1] << 8);
    if (unit == 0 || (untilEnd && unit == 26)) break;
    // A dash or soft hyphen that may end a broken line keeps its code-page
    // byte, so that the check knows the word after it is joined on purpose
    // (the reader takes the units 0x96 and 0x97 as the code page's dashes).
    if (unit == 0x96 || unit == 0x97 || unit == 0x2013) {
      text += static_cast<char>(0x96);
    } else if (unit == 0xAD) {
      text += static_cast<char>(0xAD);
    } else if (unit == 0x2010 || unit == 0x2011) {
      text += '-';
    } else {
      text += unit < 0x80 ? static_cast<char>(unit) : '#';
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zr_fuzz::OpenContext();
  void* input = zr_fuzz::BlockOf(data, size);
  void* output = nullptr;
  const std::uint32_t status = TranslateMem(ZrFormatUnicodeText, input, &output);
  platform::GlobalFree(input);
  if (output == nullptr) return 0;
  const auto* units = static_cast<const std::uint8_t*>(platform::GlobalLock(output));
  const std::string out = AsciiOf(units, platform::GlobalSize(output));
  platform::GlobalUnlock(output);
  platform::GlobalFree(output);
  if (status != 0) return 0;
  zr_fuzz::CheckSurvival(AsciiOf(data, size, true), out, "UTF-16 text");
  // As a file the same bytes are one document: one that goes on after the
  // end character is refused, not cut short.
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  if (zr_fuzz::HasEndCharacterInside(whole, true, 2)) {
    zr_fuzz::CheckEndCharacterRefused(data, size, ZrFormatUnicodeText, "UTF-16 text");
  }
  return 0;
}
