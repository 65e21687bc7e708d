// Stand-in for the Dutch-to-English clause transfer until it is built: the
// sentence keeps its Dutch order and forms.
#include "core/frame/stage_entry_points.h"

namespace zr {

void DutchTransferPass() {}

}  // namespace zr
