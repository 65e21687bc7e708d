// Dutch-to-English throughput of the whole core, measured as a caller sees
// it: libzeroruv.so loaded from the installation, a UTF-16 memory block of
// at least 100,000 words of Dutch (the Dutch sample text, made of the shipped
// dictionary's words, repeated) through TranslateMem. The Dutch transfer
// walks each sentence clause by clause, so this is where its cost shows.
#include "core_throughput.h"

namespace {

constexpr std::uint8_t kDutchToEnglish = 1;

void BM_TranslateDutchToEnglish(benchmark::State& state) {
  bench_core::TranslateSample(state, kDutchToEnglish, bench_core::DictionaryList(ZR_DIST "/DIC/gen_"),
                              ZR_SAMPLES "/dutch.txt", 100000);
}
BENCHMARK(BM_TranslateDutchToEnglish)->Unit(benchmark::kMillisecond);

}  // namespace
