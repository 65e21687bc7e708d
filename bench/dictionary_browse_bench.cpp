// Browsing the whole general dictionary ("All": 26 prefix searches) through
// the dictionary editor, every entry decoded and handed to a sink that only
// counts. The "per_1000_entries" counter is the time per 1,000 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/com.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "server/dictionaries/dictionary_search.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/dictionaries/rule_tables.h"
#include "server/engine/engine_folders.h"
#include "server/engine/host_interfaces.h"
#include "server/support/server_settings.h"

namespace {

namespace fs = std::filesystem;

// Counts the entries a browse delivers and does nothing else with them. It lives on the stack for
// one browse, so AddRef and Release return a fixed 1 and never free it. QueryInterface and the
// dispatch calls refuse every request.
class CountingSink final : public zr::IDictionaryBrowsingSink {
 public:
  platform::HRESULT QueryInterface(const platform::IID&, void** object) override {
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return 1; }
  std::uint32_t Release() override { return 1; }
  platform::HRESULT GetTypeInfoCount(std::uint32_t*) override { return platform::E_NOTIMPL; }
  platform::HRESULT GetTypeInfo(std::uint32_t, platform::LCID, platform::ITypeInfo**) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT GetIDsOfNames(const platform::IID&, char16_t**, std::uint32_t, platform::LCID,
                                  platform::DISPID*) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT Invoke(platform::DISPID, const platform::IID&, platform::LCID, std::uint16_t, platform::DISPPARAMS*,
                           platform::VARIANT*, platform::EXCEPINFO*, std::uint32_t*) override {
    return platform::E_NOTIMPL;
  }
  // DoNotOptimize keeps the delivered string observable, so the call is not optimised away.
  platform::HRESULT WriteEntry(platform::BSTR entry) override {
    ++entries;
    benchmark::DoNotOptimize(entry);
    return platform::S_OK;
  }
  platform::HRESULT Done(std::int32_t) override { return platform::S_OK; }
  // Read after each browse and summed across iterations.
  std::int64_t entries = 0;
};

// An installation of its own: the tables and the general dictionary of the
// build's distribution in a temporary folder taken as the executable's.
class Installation {
 public:
  // The process id in the name keeps concurrent runs apart; remove_all clears what an earlier
  // process with the same id left behind.
  Installation() : folder_(fs::temp_directory_path() / ("zr-browse-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    for (const char* sub : {"DIC", "User Dictionaries", "Technical Dictionaries", "Registry"}) {
      fs::create_directories(folder_ / sub);
    }
    fs::copy(fs::path(ZR_DIST) / "Tables", folder_ / "Tables", fs::copy_options::recursive);
    // Only the general dictionary's .dic and .NDI files are copied; the other dictionary folders
    // are created empty.
    for (const char* file : {"gen_EH.dic", "gen_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / file, folder_ / "DIC" / file);
    }
    // Registry, capabilities and executable path are pointed at the temporary folder before the
    // rule tables are reset and the editor registered.
    platform::testing::SetRegistryFolder((folder_ / "Registry").string());
    zr::testing::ForgetCapabilities();
    zr::testing::SetExecutablePath(platform::ToWindowsPath(folder_.string()) + "\\engine.exe");
    zr::ResetRuleTables();
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    // cookie_ receives the registration token that the destructor hands to CoRevokeClassObject.
    zr::RegisterDictionaryEditor(&cookie_);
  }
  // Undoes the set-up steps in reverse order, then deletes the folder.
  ~Installation() {
    platform::CoRevokeClassObject(cookie_);
    platform::CoUninitialize();
    zr::ResetRuleTables();
    zr::testing::SetExecutablePath(std::nullopt);
    platform::testing::SetRegistryFolder(std::nullopt);
    fs::remove_all(folder_);
  }

 private:
  fs::path folder_;
  std::uint32_t cookie_ = 0;
};

void BM_BrowseWholeGeneralDictionary(benchmark::State& state) {
  // Built once, before the timed loop, so the copying and registration are not measured.
  Installation installation;
  // An empty Text with SearchType All and POS "*" asks for every entry of the System dictionary.
  const std::u16string params =
      u"<SearchParams><SearchWhere>S</SearchWhere><SearchType>All</SearchType><POS>*</POS><Text></Text>"
      u"<Dictionary><D>System</D></Dictionary></SearchParams>";
  std::int64_t entries = 0;
  for (auto _ : state) {
    // A new sink for each browse, so its count starts at zero.
    CountingSink sink;
    zr::BrowseDictionaryEntries(params, &sink);
    entries += sink.entries;
  }
  state.counters["entries_per_browse"] = static_cast<double>(entries) / static_cast<double>(state.iterations());
  // The counter holds the total entries in thousands; kIsRate divides it by the elapsed time and
  // kInvert flips the result. Example: 50,000 entries per browse, 10 browses in 2 s: 500
  // thousands, 250 per second, inverted to 4 ms per 1,000 entries.
  state.counters["per_1000_entries"] = benchmark::Counter(static_cast<double>(entries) / 1000.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BrowseWholeGeneralDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
