/*
 * Holds the one FakeCoreState, created on first call, for every caller.
 */
#include "fake_core.h"

FakeCoreState& FakeCoreShared() {
  static FakeCoreState state;
  return state;
}
