// Runs of markup without text between the words: empty HTML elements and
// empty RTF groups, translated through TranslateMem of the installed core.
// The time per element must stay flat as the run grows (Complexity: O(N)):
// each mark of the run was once appended by walking the whole run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "host/core_library.h"
#include "platform/clipboard.h"
#include "platform/memory.h"

namespace {

host::CoreLibrary& Core() {
  static host::CoreLibrary core(ZR_DIST);
  if (!core.Loaded()) throw std::runtime_error(core.Error());
  return core;
}

void TranslateRuns(benchmark::State& state, const char* format, const std::string& head, const std::string& element,
                   const std::string& tail) {
  auto& core = Core();
  const std::string names = std::string(ZR_DIST "/DIC/gen_") + '\0' + '\0';
  if (core.InitContext()(0, names.c_str(), 0, 0, 0, 0x10, nullptr, 0) != 0) {
    state.SkipWithError("InitContext failed");
    return;
  }
  std::string document = head;
  for (std::int64_t i = 0; i < state.range(0); ++i) document += element;
  document += tail;
  platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, document.size());
  std::memcpy(platform::GlobalLock(input), document.data(), document.size());
  platform::GlobalUnlock(input);
  const std::uint32_t id = platform::RegisterClipboardFormat(format);
  for (auto _ : state) {
    platform::HGLOBAL output = nullptr;
    if (core.TranslateMem()(id, input, &output) != 0) {
      state.SkipWithError("TranslateMem failed");
      break;
    }
    platform::GlobalFree(output);
  }
  platform::GlobalFree(input);
  core.CloseContext()();
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EmptyHtmlElements(benchmark::State& state) {
  TranslateRuns(state, "HTML Format", "<p>The dog ", "<span></span>", " walks.</p>");
}

void BM_EmptyRtfGroups(benchmark::State& state) {
  TranslateRuns(state, "Rich Text Format", "{\\rtf1\\ansi The dog ", "{}", " walks.\\par}");
}

}  // namespace

BENCHMARK(BM_EmptyHtmlElements)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyRtfGroups)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
