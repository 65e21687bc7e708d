// The direction of the engine library this program links, and the names
// that follow from a direction. The program is built twice, against each
// direction's build of the engine.
#include <gtest/gtest.h>

#include "server/engine/direction.h"

namespace zr {
namespace {

TEST(EngineDirection, TheLibraryCarriesTheDirectionItWasBuiltFor) {
  constexpr EngineDirection expected =
      ZR_EXPECTED_ENGINE_DIRECTION == 0 ? EngineDirection::EnglishToDutch : EngineDirection::DutchToEnglish;
  EXPECT_EQ(BuildDirection(), expected);
  EXPECT_EQ(CoreDirection(BuildDirection()), ZR_EXPECTED_ENGINE_DIRECTION);
  EXPECT_EQ(DictionarySuffix(BuildDirection()), ZR_EXPECTED_ENGINE_DIRECTION == 0 ? "_EH.dic" : "_HE.dic");
}

TEST(EngineDirection, EachDirectionHasItsCoreByteAndFileTag) {
  struct Case {
    EngineDirection direction;
    int core;
    const char* tag;
    const char* suffix;
  };
  for (const Case& c : {Case{EngineDirection::EnglishToDutch, 0, "_EH", "_EH.dic"},
                        Case{EngineDirection::DutchToEnglish, 1, "_HE", "_HE.dic"}}) {
    EXPECT_EQ(CoreDirection(c.direction), c.core);
    EXPECT_EQ(DictionaryTag(c.direction), c.tag);
    EXPECT_EQ(DictionarySuffix(c.direction), c.suffix);
  }
}

}  // namespace
}  // namespace zr
