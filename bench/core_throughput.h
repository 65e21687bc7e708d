// What the whole-core benchmarks share: the installed libzeroruv.so loaded
// as a caller loads it, a sample text repeated to a given number of words,
// and the words per second of TranslateMem over that text.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "host/core_library.h"
#include "host/text_encoding.h"
#include "platform/memory.h"

namespace bench_core {

inline host::CoreLibrary& Core() {
  static host::CoreLibrary core(ZR_DIST);
  if (!core.Loaded()) throw std::runtime_error(core.Error());
  return core;
}

// The dictionary-name list InitContext takes: one base name, then the
// terminating empty name.
inline std::string DictionaryList(const std::string& base) { return base + '\0' + '\0'; }

// The sample text at path repeated until it holds at least min_words words
// (runs of characters above the blank), as UTF-16 with CR LF line ends.
inline std::u16string RepeatedSample(const char* path, std::size_t min_words, std::size_t& words) {
  std::ifstream in(path, std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t per_copy = 0;
  bool in_word = false;
  for (char c : sample) {
    const bool letter = static_cast<unsigned char>(c) > ' ';
    if (letter && !in_word) ++per_copy;
    in_word = letter;
  }
  if (per_copy == 0) throw std::runtime_error(std::string("empty sample text ") + path);
  std::string text;
  words = 0;
  while (words < min_words) {
    text += sample + "\n";
    words += per_copy;
  }
  return host::ToCrLf(*host::Utf8ToUtf16(text));
}

// Opens a context for the direction over the dictionaries, translates the
// repeated sample once per iteration and reports words per second.
inline void TranslateSample(benchmark::State& state, std::uint8_t direction, const std::string& dictionaries,
                            const char* sample, std::size_t min_words) {
  auto& core = Core();
  if (core.InitContext()(direction, dictionaries.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
    state.SkipWithError("InitContext failed");
    return;
  }
  std::size_t words = 0;
  const std::u16string text = RepeatedSample(sample, min_words, words);
  platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size() * 2);
  std::memcpy(platform::GlobalLock(input), text.data(), text.size() * 2);
  platform::GlobalUnlock(input);
  for (auto _ : state) {
    platform::HGLOBAL output = nullptr;
    if (core.TranslateMem()(ZrFormatUnicodeText, input, &output) != 0) {
      state.SkipWithError("TranslateMem failed");
      break;
    }
    platform::GlobalFree(output);
  }
  platform::GlobalFree(input);
  core.CloseContext()();
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace bench_core
