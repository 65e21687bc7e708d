// dictbuild: compiles a readable dictionary source into the data file and
// B-tree index the translation core reads.
//   dictbuild [--direction EH|HE] [--quiet] SOURCE BASE
// writes BASE + "EH"/"HE" + ".dic" and ".NDI". Errors name the file and line;
// with any error nothing is written and the exit status is 1 (2 for a usage
// error).
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tools/dictbuild/build.h"

namespace {

int Usage() {
  std::fputs("usage: dictbuild [--direction EH|HE] [--quiet] SOURCE BASE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<dictbuild::Direction> direction;
  bool quiet = false;
  std::string paths[2];
  int npaths = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--direction" || arg == "-d") {
      if (i + 1 >= argc) return Usage();
      direction = dictbuild::ParseDirection(argv[++i]);
      if (!direction) {
        std::fprintf(stderr, "dictbuild: the direction is EH or HE, not '%s'\n", argv[i]);
        return 2;
      }
    } else if (arg == "--quiet" || arg == "-q") {
      quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      std::fprintf(stderr, "dictbuild: unknown option '%s'\n", argv[i]);
      return Usage();
    } else if (npaths < 2) {
      paths[npaths++] = std::string(arg);
    } else {
      return Usage();
    }
  }
  if (npaths != 2) return Usage();

  const dictbuild::BuildResult result = dictbuild::BuildDictionary(paths[0], paths[1], direction);
  for (const dictbuild::Diagnostic& d : result.diagnostics) std::fprintf(stderr, "%s\n", d.Format().c_str());
  if (!result.ok) {
    std::fprintf(stderr, "dictbuild: %s: nothing written\n", paths[0].c_str());
    return 1;
  }
  if (!quiet) {
    const auto& d = result.dictionary;
    std::printf("dictbuild: %s: %zu keys, %zu bytes; %s: %zu leaf pages, %zu levels\n", result.data_path.c_str(),
                d.keys, d.data.size(), result.index_path.c_str(), d.leaf_pages, d.levels);
  }
  return 0;
}
