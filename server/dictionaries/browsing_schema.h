// The browsing schema and the value menus of the coded entry fields, both
// constant tables labelled in the interface language of the UI-language
// code (English for a code the engine does not know). CurrentUILanguage is
// set while the document is built and put back afterwards.
#pragma once

#include <string>
#include <string_view>

#include "server/engine/direction.h"

namespace zr {

// The DictionaryMetaData document of the build's direction.
std::u16string BuildDictionarySchema(std::u16string_view uiLanguageCode, EngineDirection direction);
// The FieldUINames document (the same in both builds).
std::u16string BuildFieldMenus(std::u16string_view uiLanguageCode);

}  // namespace zr
