// ANSI text (format 1) in a memory block: no crash, every word survives, and
// URLs come back byte for byte.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/api/zeroruv.h"
#include "fuzz/survival.h"
#include "platform/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zr_fuzz::OpenContext();
  void* input = zr_fuzz::BlockOf(data, size);
  void* output = nullptr;
  const std::uint32_t status = TranslateMem(ZrFormatText, input, &output);
  platform::GlobalFree(input);
  if (output == nullptr) return 0;
  const std::string out = zr_fuzz::TextOf(output);
  platform::GlobalFree(output);
  if (status != 0) return 0;
  // The ANSI text ends at its first byte 0 or 26 (the old end-of-file mark).
  std::string in(reinterpret_cast<const char*>(data), size);
  in = in.substr(0, in.find_first_of(std::string("\0\x1a", 2)));
  zr_fuzz::CheckSurvival(in, out, "ANSI text");
  zr_fuzz::CheckKeptAsTyped(in, out, false, "ANSI text");
  // As a file the same bytes are one document: one that goes on after the
  // end character is refused, not cut short.
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  if (zr_fuzz::HasEndCharacterInside(whole, true, 1))
    zr_fuzz::CheckEndCharacterRefused(data, size, ZrFormatText, "ANSI text");
  return 0;
}
