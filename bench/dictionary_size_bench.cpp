// The general dictionaries at their generated size against the hand-curated
// samples alone and against dictionaries ten times their size: InitContext
// (opening the dictionaries and their indexes), the memory a context holds,
// and the words per second of both directions through TranslateMem, so that
// the cost of larger dictionaries shows next to the samples' figures.
// Argument 0 runs on the installed (generated) dictionaries, 1 on the
// samples built beside this program, 2 on the tenfold dictionaries, which
// this program builds from the installed dictionaries' sources when it
// starts: every key block ten times, under the key and nine keys made from
// it, so that index and data file grow tenfold with records of real sizes.
#include <malloc.h>

#include <cctype>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "core_throughput.h"

namespace {

using bench_core::Core;

// Builds the tenfold dictionary of a direction ("EH" or "HE") once.
void BuildTenfold(const std::string& letters) {
  const std::string source = std::string(ZR_GENERAL_SOURCES) + letters + ".src";
  const std::string base = ZR_TENFOLD_DICTIONARIES;
  std::filesystem::create_directories(std::filesystem::path(base).parent_path());
  std::ifstream in(source);
  if (!in) throw std::runtime_error("cannot read " + source);
  std::string head;
  std::vector<std::string> blocks;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("key ")) blocks.emplace_back();
    (blocks.empty() ? head : blocks.back()) += line + "\n";
  }
  const std::string tenfold = base + letters + ".src";
  {
    std::ofstream out(tenfold);
    out << head;
    for (int copy = 0; copy < 10; ++copy) {
      for (const std::string& block : blocks) {
        const std::size_t eol = block.find('\n');
        out << block.substr(0, eol)
            << (copy == 0 ? std::string() : std::string("zq") + static_cast<char>('a' + copy - 1)) << block.substr(eol);
      }
    }
  }
  const std::string command =
      std::string("'") + ZR_DICTBUILD + "' --quiet --direction " + letters + " '" + tenfold + "' '" + base + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot build " + base + letters);
}

std::string Dictionaries(std::int64_t which) {
  if (which == 2) {
    static std::once_flag built;
    std::call_once(built, [] {
      BuildTenfold("EH");
      BuildTenfold("HE");
    });
    return bench_core::DictionaryList(ZR_TENFOLD_DICTIONARIES);
  }
  return bench_core::DictionaryList(which == 0 ? std::string(ZR_DIST "/DIC/gen_")
                                               : std::string(ZR_SAMPLE_DICTIONARIES));
}

const char* Label(std::int64_t which) { return which == 0 ? "generated" : which == 1 ? "samples" : "tenfold"; }

// Heap memory in use, in kilobytes.
double HeapKb() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// The mappings of the dictionary files (.dic and .NDI) of base: their size
// and the part of it resident, in kilobytes.
std::pair<double, double> DictionaryMappingsKb(const std::string& base) {
  std::ifstream smaps("/proc/self/smaps");
  double size = 0, resident = 0;
  bool dictionary = false;
  for (std::string line; std::getline(smaps, line);) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      dictionary = (line.ends_with(".dic") || line.ends_with(".NDI")) && line.find(base) != std::string::npos;
    } else if (dictionary && line.starts_with("Size:")) {
      size += std::stod(line.substr(5));
    } else if (dictionary && line.starts_with("Rss:")) {
      resident += std::stod(line.substr(4));
    }
  }
  return {size, resident};
}

void Translate(benchmark::State& state, std::uint8_t direction, const char* sample) {
  state.SetLabel(Label(state.range(0)));
  bench_core::TranslateSample(state, direction, Dictionaries(state.range(0)), sample, 20000);
}

void BM_EnglishToDutch(benchmark::State& state) { Translate(state, 0, ZR_SAMPLES "/english.txt"); }
BENCHMARK(BM_EnglishToDutch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_DutchToEnglish(benchmark::State& state) { Translate(state, 1, ZR_SAMPLES "/dutch.txt"); }
BENCHMARK(BM_DutchToEnglish)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_InitContext(benchmark::State& state) {
  auto& core = Core();
  const std::string names = Dictionaries(state.range(0) % 3);
  const auto direction = static_cast<std::uint8_t>(state.range(0) / 3);
  state.SetLabel(std::string(direction == 0 ? "en-nl " : "nl-en ") + Label(state.range(0) % 3));
  for (auto _ : state) {
    if (core.InitContext()(direction, names.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
  }
  core.CloseContext()();
}
// 0/1/2: English-to-Dutch generated/samples/tenfold; 3/4/5: Dutch-to-English.
BENCHMARK(BM_InitContext)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The memory one context holds, in kilobytes: its heap when it has opened
// and after it translated the sample text (20,000 words), and its views of
// the dictionary files (their size, and the pages of them read by then,
// which stay shared with every other process that reads the same files).
// Arguments as for InitContext.
void BM_ContextMemory(benchmark::State& state) {
  auto& core = Core();
  const std::string names = Dictionaries(state.range(0) % 3);
  const auto direction = static_cast<std::uint8_t>(state.range(0) / 3);
  state.SetLabel(std::string(direction == 0 ? "en-nl " : "nl-en ") + Label(state.range(0) % 3));
  std::size_t words = 0;
  const std::u16string text =
      bench_core::RepeatedSample(direction == 0 ? ZR_SAMPLES "/english.txt" : ZR_SAMPLES "/dutch.txt", 20000, words);
  platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size() * 2 + 2);
  std::memcpy(platform::GlobalLock(input), text.c_str(), text.size() * 2 + 2);
  platform::GlobalUnlock(input);
  double heapOpen = 0, heapTranslated = 0;
  std::pair<double, double> views;
  for (auto _ : state) {
    core.CloseContext()();
    const double before = HeapKb();
    if (core.InitContext()(direction, names.c_str(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
    heapOpen = HeapKb() - before;
    platform::HGLOBAL output = nullptr;
    if (core.TranslateMem()(ZrFormatUnicodeText, input, &output) != 0) {
      state.SkipWithError("TranslateMem failed");
      break;
    }
    platform::GlobalFree(output);
    heapTranslated = HeapKb() - before;
    views = DictionaryMappingsKb(names.substr(0, names.find('\0')) + (direction == 0 ? "EH." : "HE."));
  }
  core.CloseContext()();
  platform::GlobalFree(input);
  state.counters["heap_open_kB"] = heapOpen;
  state.counters["heap_translated_kB"] = heapTranslated;
  state.counters["mapped_kB"] = views.first;
  state.counters["mapped_read_kB"] = views.second;
}
BENCHMARK(BM_ContextMemory)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
