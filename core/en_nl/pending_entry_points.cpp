// Stand-in for the English-to-Dutch homograph stage until it is built: it
// leaves the sentence as it is, so every word keeps the readings the word
// analysis gave it.
#include "core/en_nl/entry_points.h"

namespace zr {

void EnglishHomographPass() {}

}  // namespace zr
