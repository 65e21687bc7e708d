// The core's run-time range error: an index outside the declared range of a
// word, part, pair or table. Nothing inside a translation catches it; the
// exported call that is running does, runs its clean-up and reports a status.
#pragma once

#include <stdexcept>

namespace zr {

class RangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

[[noreturn]] void ThrowRangeError(const char* what, long index, long low, long high);

}  // namespace zr
