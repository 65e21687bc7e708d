// English-to-Dutch throughput of the whole core, measured as a caller sees
// it: libzeroruv.so loaded from the installation, a UTF-16 memory block of
// about 100,000 words through TranslateMem; and the cost of InitContext.
#include "core_throughput.h"

namespace {

std::string Dictionaries() { return bench_core::DictionaryList(ZR_DIST "/DIC/gen_"); }

void BM_TranslateEnglishToDutch(benchmark::State& state) {
  bench_core::TranslateSample(state, 0, Dictionaries(), ZR_SAMPLES "/english.txt", 100000);
}
BENCHMARK(BM_TranslateEnglishToDutch)->Unit(benchmark::kMillisecond);

void BM_InitContext(benchmark::State& state) {
  auto& core = bench_core::Core();
  const std::string names = Dictionaries();
  for (auto _ : state) {
    if (core.InitContext()(0, names.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
  }
  core.CloseContext()();
}
BENCHMARK(BM_InitContext)->Unit(benchmark::kMicrosecond);

}  // namespace
