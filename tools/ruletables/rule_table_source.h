// The readable source of a morphology rule table and its compiled form.
//
// The source is UTF-8 text with the table's own layout: one row per line, a
// key and the row's fields separated by TABs, ";" at the start of a line for
// a comment, blank lines free. A key written "#N" (N decimal, 1 to 255, not
// TAB, LF or CR) stands for the character N, for the class keys whose code is
// the byte the core reads (a particle slot, a degree bit field, an inflection
// record). The compiled file is UTF-16 little-endian with a byte-order mark
// and CR LF line ends; comments and blank lines are kept, a comment written
// ";" and a TAB, as the reader skips only such lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruletables {

struct Problem {
  int line = 0;
  std::string message;
};

// The compiled bytes of the source; problems (each with its line) leave the
// result unusable. A data line must hold a key and at least minimumFields
// fields after it.
std::string CompileRuleTable(std::string_view source, std::vector<Problem>& problems, std::size_t minimumFields = 1);

}  // namespace ruletables
