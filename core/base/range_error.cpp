/*
 * Builds the RangeError message, naming what was indexed, the index and the allowed range.
 */
#include "core/base/range_error.h"

#include <string>

namespace zr {

void ThrowRangeError(const char* what, long index, long low, long high) {
  throw RangeError(std::string(what) + " " + std::to_string(index) + " outside " + std::to_string(low) + ".." +
                   std::to_string(high));
}

}  // namespace zr
