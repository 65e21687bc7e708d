// engine-host: translates a text file or standard input from the command
// line, the way a host application drives the engines: through the engine
// server of the direction, started as a local server (or, with
// --direct-core, through the core's memory interface in this process).
// Input and output are UTF-8.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "host/core_library.h"
#include "host/engine_client.h"
#include "host/text_encoding.h"
#include "platform/com_remote.h"
#include "platform/memory.h"

namespace {

constexpr const char* kUsage =
    "usage: engine-host [--direction en-nl|nl-en] [--direct-core [--dictionary BASE]...] [-o OUTPUT] [INPUT]\n"
    "Translates INPUT (UTF-8 text; standard input when absent or \"-\") and writes the\n"
    "translation as UTF-8 to OUTPUT or standard output.\n"
    "  --direction    en-nl (the default) or nl-en\n"
    "  --direct-core  translate with the core in this process instead of the\n"
    "                 engine server (EnNlEngine or NlEnEngine)\n"
    "  --dictionary   a dictionary base name (path without the direction letters and\n"
    "                 extension); may be given up to 8 times. Default: the general\n"
    "                 dictionary DIC/gen_ beside this program.\n";

struct Options {
  std::uint8_t direction = 0;
  bool directCore = false;
  std::vector<std::string> dictionaries;
  std::string input = "-";
  std::string output = "-";
};

int Fail(const std::string& message, int code = 1) {
  std::cerr << "engine-host: " << message << "\n";
  return code;
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  bool input_seen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--direction") {
      std::string d;
      if (!value(d)) return false;
      if (d == "en-nl") {
        options.direction = 0;
      } else if (d == "nl-en") {
        options.direction = 1;
      } else {
        error = "unknown direction \"" + d + "\" (en-nl or nl-en)";
        return false;
      }
    } else if (arg == "--dictionary") {
      std::string d;
      if (!value(d)) return false;
      if (d.empty()) {
        error = "a dictionary name cannot be empty";
        return false;
      }
      if (options.dictionaries.size() == 8) {
        error = "at most 8 dictionaries can be used";
        return false;
      }
      options.dictionaries.push_back(d);
    } else if (arg == "--direct-core") {
      options.directCore = true;
    } else if (arg == "-o") {
      if (!value(options.output)) return false;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (input_seen) {
      error = "only one input file can be given";
      return false;
    } else {
      options.input = arg;
      input_seen = true;
    }
  }
  if (!options.dictionaries.empty() && !options.directCore) {
    error = "--dictionary needs --direct-core (the engine server chooses its own dictionaries)";
    return false;
  }
  return true;
}

bool ReadAll(const std::string& name, std::string& text) {
  if (name == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return !std::cin.bad();
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The dictionary list the core takes: names ended by NUL, the list by an empty name.
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& n : names) list += n + '\0';
  return list + '\0';
}

bool WriteOutput(const Options& options, const std::string& translated) {
  if (options.output == "-") {
    std::cout << translated;
    std::cout.flush();
    return static_cast<bool>(std::cout);
  }
  std::ofstream out(options.output, std::ios::binary);
  out << translated;
  return static_cast<bool>(out);
}

std::string HexResult(platform::HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

int TranslateThroughServer(const Options& options, const std::u16string& text) {
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  const host::EngineTranslation outcome = host::TranslateThroughEngine(options.direction, text);
  platform::CoUninitialize();
  const char* engine = options.direction == 0 ? "EnNlEngine" : "NlEnEngine";
  if (outcome.result == platform::REGDB_E_CLASSNOTREG) {
    return Fail(std::string(engine) + " is not registered (run it once with /RegServer)");
  }
  if (outcome.result == platform::RPC_E_DISCONNECTED) {
    return Fail(std::string("the connection to ") + engine + " was lost");
  }
  if (platform::FAILED(outcome.result)) {
    return Fail(std::string("cannot use ") + engine + ": error " + HexResult(outcome.result));
  }
  if (!outcome.errors.empty()) std::cerr << "engine-host: " << host::Utf16ToUtf8(outcome.errors) << "\n";
  if (!outcome.completed) return Fail("the translation failed");
  if (!WriteOutput(options, host::ToLf(host::Utf16ToUtf8(outcome.text)))) {
    return Fail("cannot write " + (options.output == "-" ? std::string("the translation") : options.output));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return Fail(error + "\n" + kUsage, 2);

  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string folder = self.parent_path().string();
  if (options.dictionaries.empty()) options.dictionaries.push_back(folder + "/DIC/gen_");

  std::string utf8;
  if (!ReadAll(options.input, utf8)) return Fail("cannot read " + options.input);
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.erase(0, 3);
  std::size_t bad = 0;
  const auto wide = host::Utf8ToUtf16(utf8, &bad);
  if (!wide) return Fail(options.input + " is not UTF-8 text (byte " + std::to_string(bad) + ")");
  const std::u16string text = host::ToCrLf(*wide);

  if (!options.directCore) return TranslateThroughServer(options, text);

  host::CoreLibrary core(folder);
  if (!core.Loaded()) return Fail(core.Error());

  const std::string names = NameList(options.dictionaries);
  std::uint32_t status = core.InitContext()(options.direction, names.c_str(), 0, 0, 0, 0, nullptr, 0);
  if (status != 0) return Fail("cannot open the translation context: " + host::DescribeStatus(status));

  const std::size_t bytes = text.size() * sizeof(char16_t);
  platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes);
  if (input == nullptr) {
    core.CloseContext()();
    return Fail("not enough memory for the input");
  }
  if (bytes != 0) std::memcpy(platform::GlobalLock(input), text.data(), bytes);
  platform::GlobalUnlock(input);

  platform::HGLOBAL output = nullptr;
  status = core.TranslateMem()(ZrFormatUnicodeText, input, &output);
  platform::GlobalFree(input);
  core.CloseContext()();
  if (status != 0) return Fail("the translation failed: " + host::DescribeStatus(status));
  if (output == nullptr) return Fail("the translation produced no output");

  // The translated text ends at its terminator, before any tables behind it.
  const auto* units = static_cast<const char16_t*>(platform::GlobalLock(output));
  const std::size_t count = platform::GlobalSize(output) / sizeof(char16_t);
  std::size_t length = 0;
  while (length < count && units[length] != 0) ++length;
  const std::string translated = host::ToLf(host::Utf16ToUtf8(std::u16string_view(units, length)));
  platform::GlobalUnlock(output);
  platform::GlobalFree(output);

  if (options.output == "-") {
    std::cout << translated;
    std::cout.flush();
    if (!std::cout) return Fail("cannot write the translation");
  } else {
    std::ofstream out(options.output, std::ios::binary);
    out << translated;
    if (!out) return Fail("cannot write " + options.output);
  }
  return 0;
}
