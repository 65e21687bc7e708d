// The translation direction of an engine build.
//
// EnNlEngine and NlEnEngine are one source compiled twice: the build's
// direction comes from the compile definition ZR_ENGINE_DIRECTION (0 English
// to Dutch, 1 Dutch to English), seen only by direction.cpp so that every
// other file asks BuildDirection() and no header changes meaning between the
// two builds. The helpers below take the direction as an argument, so one
// program can work out the names of either build.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

enum class EngineDirection : std::uint8_t {
  EnglishToDutch = 0,
  DutchToEnglish = 1,
};

// The direction this library was compiled for.
EngineDirection BuildDirection();

// The direction byte that InitContext takes: 0 English to Dutch, 1 Dutch to
// English.
constexpr std::uint8_t CoreDirection(EngineDirection direction) { return static_cast<std::uint8_t>(direction); }

// The tag of the build's dictionary files: a dictionary's path prefix plus
// "EH.dic" (English keys) or "HE.dic" (Dutch keys) names its data file. The
// letters are the core's own (it appends them to the base names it is
// given), so a dictionary the engine writes opens under the same name by a
// path in any form; files of either case are found, since the engine's
// paths and listings ignore letter case.
constexpr std::string_view DictionaryTag(EngineDirection direction) {
  return direction == EngineDirection::EnglishToDutch ? std::string_view("_EH") : std::string_view("_HE");
}

// What follows a dictionary's name in its data file's name.
constexpr std::string_view DictionarySuffix(EngineDirection direction) {
  return direction == EngineDirection::EnglishToDutch ? std::string_view("_EH.dic") : std::string_view("_HE.dic");
}

}  // namespace zr
