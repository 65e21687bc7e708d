// Dutch-to-English throughput of the whole core, measured as a caller sees
// it: libzeroruv.so loaded from the installation, a UTF-16 memory block of
// at least 100,000 words of Dutch (the Dutch sample text, made of the shipped
// dictionary's words, repeated) through TranslateMem. The Dutch transfer
// walks each sentence clause by clause, so this is where its cost shows.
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

namespace {

constexpr std::uint8_t kDutchToEnglish = 1;

host::CoreLibrary& Core() {
  static host::CoreLibrary core(ZR_DIST);
  if (!core.Loaded()) throw std::runtime_error(core.Error());
  return core;
}

std::string Dictionaries() { return std::string(ZR_DIST "/DIC/gen_") + '\0' + '\0'; }

// The Dutch sample text repeated until it holds at least min_words words.
std::u16string DutchText(std::size_t min_words, std::size_t& words) {
  std::ifstream in(ZR_SAMPLES "/dutch.txt", std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t per_copy = 0;
  bool in_word = false;
  for (char c : sample) {
    const bool letter = static_cast<unsigned char>(c) > ' ';
    if (letter && !in_word) ++per_copy;
    in_word = letter;
  }
  if (per_copy == 0) throw std::runtime_error("empty Dutch sample text");
  std::string text;
  words = 0;
  while (words < min_words) {
    text += sample + "\n";
    words += per_copy;
  }
  return host::ToCrLf(*host::Utf8ToUtf16(text));
}

void BM_TranslateDutchToEnglish(benchmark::State& state) {
  auto& core = Core();
  const std::string names = Dictionaries();
  if (core.InitContext()(kDutchToEnglish, names.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
    state.SkipWithError("InitContext failed");
    return;
  }
  std::size_t words = 0;
  const std::u16string text = DutchText(100000, words);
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
BENCHMARK(BM_TranslateDutchToEnglish)->Unit(benchmark::kMillisecond);

}  // namespace
