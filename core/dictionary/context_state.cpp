#include "core/dictionary/context_state.h"

namespace zr {

ContextState Context;

}  // namespace zr
