// The binding of the translation core.
//
// The engine does not translate by itself: libzeroruv.so does. The engine
// loads it once per process from the folder of its own executable and looks
// up its three calls by name. A library or call that cannot be found is not
// an error until an operation needs it; then that operation fails with the
// localized "Cannot find needed DLLs". After a block that failed, the library
// is loaded afresh (Rebind), so that a core left in a bad state by one block
// does not spoil the next request.
//
// The binding is changed only at start-up, at exit and by the thread that
// holds the engine lock (engine_adaptor.h); the core itself is called only
// by that thread or by a core thread it waits for (block_translation.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "platform/module_path.h"
#include "server/support/exceptions.h"
#include "server/support/messages.h"

namespace zr {

// Appended to ExecutableFolder to name the core library.
inline constexpr char CoreLibraryFileName[] = "\\libzeroruv.so";

// The process-wide record of the loaded core. All fields are 0 while the
// library or the call is missing.
struct CoreBinding {
  platform::HMODULE module;
  ZrTranslateMemFn translateMem;
  ZrInitContextFn initContext;
  ZrCloseContextFn closeContext;

  // Loads ExecutableFolder + CoreLibraryFileName and looks up "TranslateMem",
  // "InitContext" and "CloseContext". Reports nothing: whatever is missing
  // stays 0 and fails at first use.
  static void Load();
  // The loaded library; raises CoreMissingException when there is none.
  static platform::HMODULE Module();
  // Opens a core context on the dictionaries whose path prefixes are given,
  // in the build's direction. flags: bit 0 word correspondences, bit 1
  // alternative marks. Raises CoreMissingException without InitContext and
  // HResultException carrying the core's status when it fails.
  static void CallInitContext(bool alternatives, bool correspondence, const std::vector<std::string>& prefixes,
                              bool markUnknown = false);
  // Closes the core context (the core's answer does not matter); raises
  // CoreMissingException without CloseContext.
  static void CallCloseContext();
  // Frees the library and loads it again; may leave the binding empty.
  static void Rebind();
  // Frees the library at exit and empties the binding.
  static void Free();
};

// Zero until Load has run.
extern CoreBinding TheCoreBinding;

// The option bits of InitContext for the three flags.
constexpr std::uint32_t CoreContextFlags(bool alternatives, bool correspondence, bool markUnknown = false) {
  return (correspondence ? 1u : 0u) | (alternatives ? 2u : 0u) |
         (markUnknown ? static_cast<std::uint32_t>(ZrOptionMarkUnknown) : 0u);
}

// The list InitContext takes: each prefix followed by its NUL, then two more
// NULs (no prefix: two NULs).
std::string BuildDictionaryPrefixList(const std::vector<std::string>& prefixes);

// The text of the error for a missing core library or call.
extern const LocalizedText kCoreMissingText;

// The core library or one of its calls is missing. The text is chosen in
// the UI language current when the error is raised, and kept as it was then;
// WideMessage gives it as UTF-16 without a detour through the ANSI code
// page, so the Chinese text stays Chinese.
class CoreMissingException : public StringException {
 public:
  CoreMissingException();
  std::u16string WideMessage() const override;

  std::u16string wideText;
};

}  // namespace zr
