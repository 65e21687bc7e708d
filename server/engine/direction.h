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
// "eh.dic" (English keys) or "he.dic" (Dutch keys) names its data file.
constexpr std::string_view DictionaryTag(EngineDirection direction) {
  return direction == EngineDirection::EnglishToDutch ? std::string_view("_eh") : std::string_view("_he");
}

// What follows a dictionary's name in its data file's name.
constexpr std::string_view DictionarySuffix(EngineDirection direction) {
  return direction == EngineDirection::EnglishToDutch ? std::string_view("_eh.dic") : std::string_view("_he.dic");
}

}  // namespace zr
