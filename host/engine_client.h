// The host's side of an engine server: creates the engine of a direction as
// a local server and translates a text through its Translate request, with a
// source that hands out the text and a sink that collects the results.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com.h"

namespace host {

struct EngineTranslation {
  platform::HRESULT result = platform::S_OK;  // of creating and calling the engine
  bool completed = false;                      // the sink heard Done(1)
  std::u16string text;                         // the translations of the blocks, in order
  std::u16string errors;                       // the texts of the blocks' Errors elements
};

// The class of the engine of a direction (0 English to Dutch, 1 Dutch to
// English).
const platform::CLSID& EngineClassId(std::uint8_t direction);

// The caller must be in an apartment.
EngineTranslation TranslateThroughEngine(std::uint8_t direction, const std::u16string& text);

// The translation and error texts of one result document.
void ReadResultDocument(const std::u16string& document, std::u16string& text, std::u16string& errors);

}  // namespace host
