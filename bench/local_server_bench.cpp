// Per-call cost of the local-server path: a one-word TranslateText through
// EnNlEngine running as a server process, against the installation's own
// registration (written when the engines are built).
#include <benchmark/benchmark.h>

#include "platform/com.h"
#include "server/engine/interface_marshal.h"
#include "server/engine/translation_engine.h"

namespace {

void BM_LocalServerTranslateTextOneWord(benchmark::State& state) {
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  zr::RegisterEngineInterfaceMarshallers();
  zr::IKVTTranslationEngine* engine = nullptr;
  const platform::HRESULT created =
      platform::CoCreateInstance(zr::kEnNlTranslationEngineClassId, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                 zr::IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine));
  if (platform::FAILED(created)) {
    state.SkipWithError("EnNlEngine could not be started as a local server");
    platform::CoUninitialize();
    return;
  }
  platform::BSTR word = platform::SysAllocString(u"dog");
  for (auto _ : state) {
    platform::BSTR translation = nullptr;
    if (platform::FAILED(engine->TranslateText(nullptr, word, &translation))) {
      state.SkipWithError("TranslateText failed");
      break;
    }
    benchmark::DoNotOptimize(translation);
    platform::SysFreeString(translation);
  }
  platform::SysFreeString(word);
  engine->Release();
  platform::CoUninitialize();
}
BENCHMARK(BM_LocalServerTranslateTextOneWord)->Unit(benchmark::kMicrosecond);

}  // namespace
