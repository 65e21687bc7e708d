// RTF (the registered "Rich Text Format") in a memory block: no crash,
// every word of the text survives (but the fallback after a \uN, skipped on
// purpose), and URLs come back byte for byte. The user properties group is
// dropped on purpose, so an input naming it is only checked for crashes.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "fuzz/survival.h"
#include "platform/clipboard.h"
#include "platform/memory.h"

namespace {

// The text without the fallback of each \uN (or of a \u without a number):
// as many tokens as the last \ucN of its group or an outer one says (1 by default, at most 255; a byte, a
// \'hh escape, a control symbol or a control word each) are skipped on
// purpose up to the next brace, as the reader skips them, and with them the
// rest of a word they cut.
std::string WithoutFallbacks(const std::string& rtf) {
  std::string text;
  std::size_t fallback = 1;
  auto digitsFrom = [&](std::size_t j) {
    while (j < rtf.size() && rtf[j] >= '0' && rtf[j] <= '9') ++j;
    return j;
  };
  auto afterToken = [&](std::size_t j) {
    if (rtf[j] != '\\' || j + 1 >= rtf.size()) return j + 1;
    if (std::islower(static_cast<unsigned char>(rtf[j + 1]))) {
      ++j;
      while (j < rtf.size() && std::islower(static_cast<unsigned char>(rtf[j]))) ++j;
      if (j < rtf.size() && rtf[j] == '-') ++j;
      j = digitsFrom(j);
      return j < rtf.size() && rtf[j] == ' ' ? j + 1 : j;
    }
    return rtf[j + 1] == '\'' ? j + 4 : j + 2;
  };
  // \ucN holds for the rest of its group, as any character property: a
  // group's end gives back the count the group began with.
  std::vector<std::size_t> outer;
  for (std::size_t i = 0; i < rtf.size();) {
    // An escaped brace or backslash is text, no group.
    if (rtf[i] == '\\' && i + 1 < rtf.size() && (rtf[i + 1] == '{' || rtf[i + 1] == '}' || rtf[i + 1] == '\\')) {
      text += rtf.substr(i, 2);
      i += 2;
      continue;
    }
    if (rtf[i] == '{') {
      outer.push_back(fallback);
    } else if (rtf[i] == '}' && !outer.empty()) {
      fallback = outer.back();
      outer.pop_back();
    }
    // \binN: N bytes of binary data, no text.
    if (rtf.compare(i, 4, "\\bin") == 0 && i + 4 < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i + 4]))) {
      std::size_t j = digitsFrom(i + 4);
      const std::size_t count = j - (i + 4) <= 10 ? std::stoull(rtf.substr(i + 4, j - (i + 4))) : rtf.size();
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      text += ' ';
      i = j + std::min(count, rtf.size() - j);
      continue;
    }
    if (rtf.compare(i, 3, "\\uc") == 0) {
      const std::size_t end = digitsFrom(i + 3);
      if (end > i + 3 && end - (i + 3) <= 10) {
        fallback = static_cast<std::size_t>(std::min<unsigned long long>(std::stoull(rtf.substr(i + 3, end - (i + 3))), 255));
      }
    }
    std::size_t j = i + 2;
    // \u with small letters right after it is another control word (\ul,
    // \uc1); a capital ends the control word, so "\uI" is a \u without a
    // number before the text "I"; a letter after its number is text
    // ("\u82t" is "R", then "t").
    if (rtf.compare(i, 2, "\\u") != 0 || (j < rtf.size() && std::islower(static_cast<unsigned char>(rtf[j])))) {
      text += rtf[i++];
      continue;
    }
    if (j < rtf.size() && rtf[j] == '-') ++j;
    j = digitsFrom(j);
    if (j < rtf.size() && rtf[j] == ' ') ++j;
    for (std::size_t n = 0; n < fallback && j < rtf.size() && rtf[j] != '{' && rtf[j] != '}';) {
      if (rtf[j] == '\r' || rtf[j] == '\n') {
        ++j;
        continue;
      }
      j = afterToken(j);
      ++n;
    }
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    text += ' ';
    i = std::min(j, rtf.size());
  }
  return text;
}

// A control word inside a word does not cut it: its blank only ends the
// control word, so "8\p st" is the text "8st" (read as the ordinal 8th).
// Nor does a brace or a line end, which RTF ignores ("2{\f th" is "2th"),
// nor a raw control byte the reader keeps as a mark of its own (the old
// end-of-file mark 0x1A, the byte 3). The blank is taken out where a letter or digit stands right before the
// control word and its braces, so that the piece after it is no word of
// its own.
bool IsIgnoredBetween(char c) { return c == '{' || c == '}' || c == '\r' || c == '\n' || c == 3 || c == 0x1A; }

void JoinAcrossControlWords(std::string& rtf) {
  for (std::size_t k = 1; k < rtf.size(); ++k) {
    if (rtf[k] != '\\') continue;
    std::size_t b = k;
    while (b > 0 && IsIgnoredBetween(rtf[b - 1])) --b;
    if (b == 0 || !std::isalnum(static_cast<unsigned char>(rtf[b - 1]))) continue;
    std::size_t j = k + 1;
    if (j >= rtf.size() || !std::islower(static_cast<unsigned char>(rtf[j]))) continue;
    while (j < rtf.size() && std::islower(static_cast<unsigned char>(rtf[j]))) ++j;
    if (j < rtf.size() && rtf[j] == '-') ++j;
    while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
    if (j < rtf.size() && rtf[j] == ' ') rtf.erase(j, 1);
  }
}

}  // namespace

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
  // A control word whose number has more digits than a reader takes is no
  // number: what becomes of the characters after it is the reader's choice,
  // so such an input is only checked for crashes.
  for (std::size_t at = in.find('\\'); at != std::string::npos; at = in.find('\\', at + 1)) {
    std::size_t j = at + 1;
    while (j < in.size() && std::islower(static_cast<unsigned char>(in[j]))) ++j;
    if (j < in.size() && in[j] == '-') ++j;
    const std::size_t digits = j;
    while (j < in.size() && std::isdigit(static_cast<unsigned char>(in[j]))) ++j;
    if (j - digits > 10) return 0;
  }
  // The writer puts each piece of a long word with characters outside the
  // code page in a group of its own: braces do not cut a word.
  // Line ends are no text in RTF, in the input or the output: a word broken
  // by one is one word.
  std::string text = out;
  std::erase_if(text, [](char c) { return c == '{' || c == '}' || c == '\r' || c == '\n'; });
  std::string source = WithoutFallbacks(in);
  JoinAcrossControlWords(source);
  std::erase_if(source, [](char c) { return c == '\r' || c == '\n'; });
  zr_fuzz::CheckSurvival(source, text, "RTF", false);
  zr_fuzz::CheckKeptAsTyped(source, text, false, "RTF");
  // As a file the same bytes are one document: one that goes on after a
  // NUL is refused, not cut short (binary data, \binN, may hold any byte).
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  if (whole.find("\\bin") == std::string_view::npos && zr_fuzz::HasEndCharacterInside(whole, false, 1)) {
    zr_fuzz::CheckEndCharacterRefused(data, size, format, "RTF");
  }
  return 0;
}
