// tablebuild: compiles a table source under data/tables into the file the
// core reads.
//
//   tablebuild particles  <source> <output>   resource 53, the particle table
//   tablebuild inflection <source> <output>   resource 54, the inflection table
//   tablebuild irregular  <source> <output>   irve0.dat, the English irregular forms
//
// A bad source is reported as "file:line: reason" with exit status 1, and the
// output is then left as it was.
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/tablebuild/tables.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tablebuild particles|inflection|irregular <source> <output>\n");
    return 2;
  }
  try {
    const tablebuild::SourceText source = tablebuild::ReadSourceFile(argv[2]);
    tablebuild::Bytes bytes;
    if (std::strcmp(argv[1], "particles") == 0) {
      bytes = tablebuild::BuildParticleTable(source);
    } else if (std::strcmp(argv[1], "inflection") == 0) {
      bytes = tablebuild::BuildInflectionTable(source);
    } else if (std::strcmp(argv[1], "irregular") == 0) {
      bytes = tablebuild::BuildIrregularForms(source);
    } else {
      std::fprintf(stderr, "tablebuild: unknown table \"%s\"; expected particles, inflection or irregular\n", argv[1]);
      return 2;
    }
    tablebuild::WriteFileAtomically(argv[3], bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
