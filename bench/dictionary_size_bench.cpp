// The general dictionaries at their generated size against the hand-curated
// samples alone: InitContext (opening the dictionaries and their indexes)
// and the words per second of both directions through TranslateMem, so that
// the cost of the larger dictionaries shows next to the samples' figures.
// Argument 0 runs on the installed (generated) dictionaries, 1 on the
// samples built beside this program.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "host/core_library.h"
#include "host/text_encoding.h"
#include "platform/memory.h"

namespace {

host::CoreLibrary& Core() {
  static host::CoreLibrary core(ZR_DIST);
  if (!core.Loaded()) throw std::runtime_error(core.Error());
  return core;
}

std::string Dictionaries(std::int64_t which) {
  const std::string base = which == 0 ? std::string(ZR_DIST "/DIC/gen_") : std::string(ZR_SAMPLE_DICTIONARIES);
  return base + '\0' + '\0';
}

const char* Label(std::int64_t which) { return which == 0 ? "generated" : "samples"; }

// The sample text repeated until it holds at least min_words words.
std::u16string Text(const char* path, std::size_t min_words, std::size_t& words) {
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

void Translate(benchmark::State& state, std::uint8_t direction, const char* sample) {
  auto& core = Core();
  const std::string names = Dictionaries(state.range(0));
  state.SetLabel(Label(state.range(0)));
  if (core.InitContext()(direction, names.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
    state.SkipWithError("InitContext failed");
    return;
  }
  std::size_t words = 0;
  const std::u16string text = Text(sample, 20000, words);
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

void BM_EnglishToDutch(benchmark::State& state) { Translate(state, 0, ZR_SAMPLES "/english.txt"); }
BENCHMARK(BM_EnglishToDutch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DutchToEnglish(benchmark::State& state) { Translate(state, 1, ZR_SAMPLES "/dutch.txt"); }
BENCHMARK(BM_DutchToEnglish)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_InitContext(benchmark::State& state) {
  auto& core = Core();
  const std::string names = Dictionaries(state.range(0) % 2);
  const auto direction = static_cast<std::uint8_t>(state.range(0) / 2);
  state.SetLabel(std::string(direction == 0 ? "en-nl " : "nl-en ") + Label(state.range(0) % 2));
  for (auto _ : state) {
    if (core.InitContext()(direction, names.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
  }
  core.CloseContext()();
}
// 0/1: English-to-Dutch generated/samples; 2/3: Dutch-to-English.
BENCHMARK(BM_InitContext)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
