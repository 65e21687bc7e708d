// RTF (the registered "Rich Text Format") in a memory block: no crash, and
// every word of the text survives. The user properties group is dropped on
// purpose, so an input naming it is only checked for crashes.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/api/zeroruv.h"
#include "fuzz/survival.h"
#include "platform/clipboard.h"
#include "platform/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zr_fuzz::OpenContext();
  static const std::uint32_t format = platform::RegisterClipboardFormat("Rich Text Format");
  void* input = zr_fuzz::BlockOf(data, size);
  void* output = nullptr;
  const std::uint32_t status = TranslateMem(format, input, &output);
  platform::GlobalFree(input);
  if (output == nullptr) return 0;
  const std::string out = zr_fuzz::TextOf(output);
  platform::GlobalFree(output);
  const std::string in(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  if (status != 0 || in.find("userprops") != std::string::npos) return 0;
  zr_fuzz::CheckSurvival(in, out, "RTF");
  return 0;
}
