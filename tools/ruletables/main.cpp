// ruletables SOURCE OUTPUT: compiles one morphology rule table. Every problem
// is reported as "file:line: reason"; then nothing is written and the exit
// status is 1. The output is written under a temporary name and renamed into
// place, so a failed build never leaves a half-written table.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/ruletables/rule_table_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ruletables SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<ruletables::Problem> problems;
  const std::string compiled = ruletables::CompileRuleTable(text.str(), problems);
  for (const ruletables::Problem& p : problems) std::cerr << argv[1] << ":" << p.line << ": " << p.message << "\n";
  if (!problems.empty()) return 1;
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(compiled.data(), static_cast<std::streamsize>(compiled.size()));
    if (!out) {
      std::cerr << temporary << ": cannot be written\n";
      std::remove(temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), argv[2]) != 0) {
    std::cerr << argv[2] << ": cannot be written\n";
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
