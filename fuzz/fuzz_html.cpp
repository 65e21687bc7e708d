// HTML (the registered "HTML Format", read from memory, not the clipboard):
// no crash, every word of the text outside the tags survives, and code elements
// and URLs come back byte for byte. A document
// that declares a charset may be converted, so only crashes are checked then.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/api/zeroruv.h"
#include "fuzz/survival.h"
#include "platform/clipboard.h"
#include "platform/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zr_fuzz::OpenContext();
  static const std::uint32_t format = platform::RegisterClipboardFormat("HTML Format");
  void* input = zr_fuzz::BlockOf(data, size);
  void* output = nullptr;
  const std::uint32_t status = TranslateMem(format, input, &output);
  platform::GlobalFree(input);
  if (output == nullptr) return 0;
  const std::string out = zr_fuzz::TextOf(output);
  platform::GlobalFree(output);
  std::string in(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  std::string lower = in;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (status != 0 || lower.find("charset") != std::string::npos) return 0;
  // An inline tag inside a word ("he<a>llo") does not cut it, while the
  // checker's text puts a blank for every tag: a word is looked for as part
  // of the output's text, not whole.
  zr_fuzz::CheckSurvival(zr_fuzz::HtmlText(in), out, "HTML", false);
  zr_fuzz::CheckKeptAsTyped(in, out, true, "HTML");
  // As a file the same bytes are one document: one that goes on after a
  // NUL is refused, not cut short.
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  if (zr_fuzz::HasEndCharacterInside(whole, false, 1)) zr_fuzz::CheckEndCharacterRefused(data, size, format, "HTML");
  return 0;
}
