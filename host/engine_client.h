// The host's side of an engine server: creates the engine of a direction as
// a local server and translates a text through its Translate request, with a
// source that hands out the text and a sink that collects the results.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com.h"

namespace host {

struct EngineTranslation {
  platform::HRESULT result = platform::S_OK;  // of creating and calling the engine
  bool completed = false;                     // the sink heard Done(1)
  std::u16string text;                        // the translations of the blocks, in order
  std::u16string errors;                      // the texts of the blocks' Errors elements
};

// The class of the engine of a direction (0 English to Dutch, 1 Dutch to
// English).
const platform::CLSID& EngineClassId(std::uint8_t direction);

// A translation through the engine, block by block: next hands out the next
// block (false when none is left), and each block's translation reaches
// translated in order, as soon as the engine sends it (false stops the
// translation). Both are called from other threads, one call at a time.
struct EngineBlocks {
  std::function<bool(std::u16string& block)> next;
  std::function<bool(const std::u16string& translation)> translated;
};

// What a translation request asks of the engine besides its text.
struct EngineRequest {
  // Mark the words no dictionary knows ("*gizmo").
  bool markUnknown = false;
  // User dictionaries (names in the engine's "User Dictionaries" folder),
  // looked in before the general dictionary, in this order.
  std::vector<std::string> userDictionaries;
};

// The request's options document.
std::u16string RequestOptions(const EngineRequest& request);

// The caller must be in an apartment. outcome.text stays empty: the text
// went to blocks.translated.
EngineTranslation TranslateThroughEngine(std::uint8_t direction, const EngineBlocks& blocks,
                                         const EngineRequest& request = {});
// The text as one block, its translation collected in outcome.text.
EngineTranslation TranslateThroughEngine(std::uint8_t direction, const std::u16string& text,
                                         const EngineRequest& request = {});

// One translated word and what the engine offers for it: the word as the
// translation shows it first, then its other translations.
struct WordAlternatives {
  std::u16string source;                     // the source word(s) of its group
  std::vector<std::u16string> alternatives;  // chosen word first
};

// A text translated with its word correspondences, then the alternatives
// the engine gives for each translated word, in the translation's order.
// The caller must be in an apartment.
struct EngineAlternatives {
  platform::HRESULT result = platform::S_OK;
  std::u16string translation;
  std::vector<WordAlternatives> words;
};
EngineAlternatives AlternativesThroughEngine(std::uint8_t direction, const std::u16string& text,
                                             const EngineRequest& request = {});

// The translation and error texts of one result document.
void ReadResultDocument(const std::u16string& document, std::u16string& text, std::u16string& errors);

// The dictionary calls of the engine of a direction, created as a local
// server when constructed (the caller must be in an apartment).
class EngineDictionaries {
 public:
  explicit EngineDictionaries(std::uint8_t direction);
  ~EngineDictionaries();
  EngineDictionaries(const EngineDictionaries&) = delete;
  EngineDictionaries& operator=(const EngineDictionaries&) = delete;

  // Of creating the engine; the calls below fail with it when it failed.
  platform::HRESULT Result() const { return result_; }

  platform::HRESULT MetaData(std::u16string& document);
  // Runs the search; each entry found reaches onEntry as soon as the engine
  // sends it (as its entry document, no longer escaped), from another
  // thread, one at a time. completed is what the engine's Done said.
  platform::HRESULT Browse(const std::u16string& searchParams,
                           const std::function<void(const std::u16string&)>& onEntry, bool& completed);
  platform::HRESULT Command(const std::u16string& command, std::u16string& answer);
  // The dictionaries the engine knows (its DictionaryInfo document), the
  // user dictionaries of the folders named (" " the user folder itself).
  platform::HRESULT Info(const std::vector<std::u16string>& userFolders, std::u16string& document);
  // The user dictionary calls.
  platform::HRESULT CreateUserDictionary(const std::u16string& name);
  platform::HRESULT DeleteUserDictionary(const std::u16string& name);
  // oldEntry empty adds newEntry; newEntry empty removes oldEntry.
  platform::HRESULT UpdateEntry(const std::u16string& oldEntry, const std::u16string& newEntry);

 private:
  void* engine_ = nullptr;
  platform::HRESULT result_ = platform::S_OK;
};

// The unescaped content of the first element of that name in a document
// whose values are escaped; empty when there is none.
std::u16string ElementText(const std::u16string& document, std::u16string_view name);
// Every element of that name, in order, unescaped.
std::vector<std::u16string> ElementTexts(const std::u16string& document, std::u16string_view name);
// A value made safe to stand inside an element.
std::u16string Escape(std::u16string_view text);

}  // namespace host
