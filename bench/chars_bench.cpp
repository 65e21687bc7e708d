// The character helpers run for every character read and every part
// decorated; these measure them over a realistic mixed text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/base/chars.h"

namespace {

std::u16string SampleText() {
  std::u16string text;
  const std::u16string sentence =
      u"The quick brown fox \u2019jumps\u2019 over the lazy dog \u2014 caf\u00E9 na\u00EFve co\u00F6peratie. ";
  while (text.size() < 64 * 1024) text += sentence;
  return text;
}

void BM_NarrowAndCaseMap(benchmark::State& state) {
  const std::u16string text = SampleText();
  for (auto _ : state) {
    unsigned sum = 0;
    for (char16_t unit : text) sum += zr::LoCaseChar(zr::NarrowChar(unit));
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_NarrowAndCaseMap);

void BM_MakeSortKey(benchmark::State& state) {
  const std::string word = "co\xF6peratieverband";
  zr::Str255 key;
  for (auto _ : state) {
    zr::MakeSortKey(key, word);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_MakeSortKey);

}  // namespace
