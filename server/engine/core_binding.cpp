/*
 * Loads the core library from the executable's folder into the single process-wide TheCoreBinding,
 * and wraps its context calls so that a missing library or call raises CoreMissingException and a
 * failing core status raises HResultException. Load fills the module and then each of the three
 * entry points, leaving null whatever it cannot find. Rebind and Free release the module and reset
 * every field through Clear; Rebind then loads again. CallInitContext builds the dictionary prefix
 * list and the option flags before calling the core. The missing-core message is picked from
 * kCoreMissingText in the UI language current when the exception is built.
 */
#include "server/engine/core_binding.h"

#include "platform/library.h"
#include "server/engine/direction.h"
#include "server/engine/engine_folders.h"
#include "server/support/ui_language.h"

namespace zr {

constinit CoreBinding TheCoreBinding{};

const LocalizedText kCoreMissingText = {
    u"Cannot find needed DLLs",
    u"\u4E0D\u80FD\u53D1\u73B0\u9700\u8981 DLLs",
    u"Kan benodige DLL's niet vinden",
    u"DLL n\u00E9cessaires introuvables",
    u"Ben\u00F6tigte DLLs wurden nicht gefunden",
    u"Impossibile trovare le DLL necessarie",
    u"N\u00E3o foi poss\u00EDvel encontrar as DLLs necess\u00E1rias",
    u"No se encuentran los archivos DLL necesarios",
};

namespace {

// Looked up afresh on each call, so the message follows the UI language at the moment the
// exception is built.
MessageLanguageId CurrentMessageLanguage() { return MessageLanguage(CurrentUILanguage()); }

// The binding with nothing loaded.
void Clear(CoreBinding& binding) { binding = CoreBinding{}; }

}  // namespace

// The current language is read once for each form of the text, and OnCreated runs only after both
// the narrow and the wide text are set.
CoreMissingException::CoreMissingException()
    : StringException(NarrowMessageText(kCoreMissingText, CurrentMessageLanguage())),
      wideText(kCoreMissingText.In(CurrentMessageLanguage())) {
  OnCreated();
}

std::u16string CoreMissingException::WideMessage() const { return wideText; }

// --- CoreBinding ----------------------------------------------------------------

void CoreBinding::Load() {
  CoreBinding& binding = TheCoreBinding;
  std::string path;
  try {
    path = ExecutableFolder();
  } catch (const MiravonException&) {
    // Without the executable's folder there is no library to load; the first
    // operation that needs the core says so.
    return;
  }
  path += CoreLibraryFileName;
  // On a failed load the module stays null and no call is looked up, so every later use raises
  // CoreMissingException.
  binding.module = platform::LoadLibraryA(path);
  if (binding.module == nullptr) return;
  // Each call is looked up on its own; one missing name leaves only that pointer null, and only
  // the operations that need it fail.
  binding.translateMem = reinterpret_cast<ZrTranslateMemFn>(platform::GetProcAddress(binding.module, "TranslateMem"));
  binding.initContext = reinterpret_cast<ZrInitContextFn>(platform::GetProcAddress(binding.module, "InitContext"));
  binding.closeContext = reinterpret_cast<ZrCloseContextFn>(platform::GetProcAddress(binding.module, "CloseContext"));
}

platform::HMODULE CoreBinding::Module() {
  if (TheCoreBinding.module == nullptr) throw CoreMissingException();
  return TheCoreBinding.module;
}

std::string BuildDictionaryPrefixList(const std::vector<std::string>& prefixes) {
  // Two units for the closing pair of NULs, plus each prefix and its NUL: for {"a", "bc"} this is
  // 2 + 2 + 3 = 7, giving a\0bc\0\0\0.
  std::size_t size = 2;
  for (const std::string& prefix : prefixes) size += prefix.size() + 1;
  std::string list;
  list.reserve(size);
  for (const std::string& prefix : prefixes) {
    list += prefix;
    list += '\0';
  }
  list += '\0';
  list += '\0';
  return list;
}

void CoreBinding::CallInitContext(bool alternatives, bool correspondence, const std::vector<std::string>& prefixes,
                                  bool markUnknown) {
  const ZrInitContextFn initContext = TheCoreBinding.initContext;
  if (initContext == nullptr) throw CoreMissingException();
  // Only list.data() is passed, so list has to stay alive until initContext returns.
  const std::string list = BuildDictionaryPrefixList(prefixes);
  // The engine always takes the translated text back, keeps to the list's
  // first dictionary as the selected one, follows no progress and leaves the
  // index lock to the core.
  const std::uint32_t result = initContext(CoreDirection(BuildDirection()), list.data(), 0, alternatives ? 1 : 0, 0,
                                           CoreContextFlags(alternatives, correspondence, markUnknown), nullptr, 1);
  // The core's unsigned status is cast to a signed 32-bit value, so a failure code with the high
  // bit set is raised as a negative number.
  if (result != 0) throw HResultException(static_cast<std::int32_t>(result));
}

void CoreBinding::CallCloseContext() {
  const ZrCloseContextFn closeContext = TheCoreBinding.closeContext;
  if (closeContext == nullptr) throw CoreMissingException();
  closeContext();
}

void CoreBinding::Rebind() {
  // The library is released before its fields are cleared, so no stale entry point survives; if
  // Load then fails, every field stays null.
  if (TheCoreBinding.module != nullptr) platform::FreeLibrary(TheCoreBinding.module);
  Clear(TheCoreBinding);
  Load();
}

void CoreBinding::Free() {
  if (TheCoreBinding.module != nullptr) platform::FreeLibrary(TheCoreBinding.module);
  Clear(TheCoreBinding);
}

}  // namespace zr
