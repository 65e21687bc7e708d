// Stand-in for the English fix-up stage until it is built: the stage leaves
// the sentence as it is.
#include "core/frame/stage_entry_points.h"

namespace zr {

void EnglishFixupPass() {}

}  // namespace zr
