/*
 * Turns the compile definition ZR_ENGINE_DIRECTION into the build's EngineDirection. An undefined
 * definition counts as 0, and any value other than 0 or 1 stops the build.
 */
#include "server/engine/direction.h"

#ifndef ZR_ENGINE_DIRECTION
#define ZR_ENGINE_DIRECTION 0
#endif

static_assert(ZR_ENGINE_DIRECTION == 0 || ZR_ENGINE_DIRECTION == 1,
              "ZR_ENGINE_DIRECTION is 0 (English to Dutch) or 1 (Dutch to English)");

namespace zr {

EngineDirection BuildDirection() {
  return ZR_ENGINE_DIRECTION == 0 ? EngineDirection::EnglishToDutch : EngineDirection::DutchToEnglish;
}

}  // namespace zr
