// The general dictionaries at their generated size against the hand-curated
// samples alone: InitContext (opening the dictionaries and their indexes)
// and the words per second of both directions through TranslateMem, so that
// the cost of the larger dictionaries shows next to the samples' figures.
// Argument 0 runs on the installed (generated) dictionaries, 1 on the
// samples built beside this program.
#include "core_throughput.h"

namespace {

using bench_core::Core;

std::string Dictionaries(std::int64_t which) {
  return bench_core::DictionaryList(which == 0 ? std::string(ZR_DIST "/DIC/gen_")
                                               : std::string(ZR_SAMPLE_DICTIONARIES));
}

const char* Label(std::int64_t which) { return which == 0 ? "generated" : "samples"; }

void Translate(benchmark::State& state, std::uint8_t direction, const char* sample) {
  state.SetLabel(Label(state.range(0)));
  bench_core::TranslateSample(state, direction, Dictionaries(state.range(0)), sample, 20000);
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
