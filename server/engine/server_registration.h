// Registration of an engine server in the registry store, and the scan of
// the command line for the registration switches.
//
// Registering writes the class, program-identifier, application and engine
// keys of the build's direction (the engine key under "Translation Engines"
// is how a host finds the installed engines), the type library's key, and
// the two legacy class keys that older hosts look for, and switches user
// dictionaries on ("SupportsUserDictionaries" = 1) where the machine has no
// such setting yet. Unregistering removes exactly those keys (the setting
// stays, as the machine's own) and keeps the parent keys that other programs
// share.
#pragma once

#include <string>
#include <string_view>

#include "platform/com.h"
#include "server/engine/direction.h"

namespace zr {

// The identifiers and names that differ between the two builds.
struct EngineRegistrationData {
  const char* classId;
  const char* appId;
  const char* libraryId;
  const char* progIdStem;
  const char* executableName;
  const char* classDescription;
  const char* engineKeyName;
  const char* sourceLanguage;
  const char* translationLanguage;
  const char* typeLibraryHelp;
};

const EngineRegistrationData& RegistrationData(EngineDirection direction);

// The key under HKEY_LOCAL_MACHINE that holds one key per installed engine.
inline constexpr const char* kServerSettingsKey = "Software\\Miravon\\TranslateNexlo Server";
inline constexpr const char* kTranslationEnginesKey = "Software\\Miravon\\TranslateNexlo Server\\Translation Engines";

inline constexpr const char* kLegacyEngineClassKey = "CLSID\\{F4892722-E30D-4741-8FE0-B04A5C18BBB7}";
inline constexpr const char* kLegacyDictionaryClassKey = "CLSID\\{C17DA9A2-927E-4AC4-A1D3-5E1ED9AA57F2}";

enum class RegistrationSwitch { None, Register, Unregister };

// The switch of a command line (program path and arguments joined by
// blanks): the text after a "-" or "/" must be the whole rest of the line
// and equal "RegServer" or "UnregServer" ignoring letter case, so
// "/RegServer /s" or the switch a server is started with runs the server.
RegistrationSwitch ScanRegistrationSwitch(std::string_view commandLine);

// Writes the registration of the direction's engine, whose executable is
// modulePath (Windows form). The result is that of the class and type-library
// keys, a failure when the classes root cannot be written; the engine key and
// the legacy keys are written as far as the store allows and do not change it.
platform::HRESULT RegisterEngineServer(EngineDirection direction, const std::string& modulePath);
// Removes what RegisterEngineServer writes; keys already gone are no
// failure. The result is that of the class and type-library keys.
platform::HRESULT UnregisterEngineServer(EngineDirection direction);

// The folder of modulePath with its trailing backslash (there are no short
// names here, so the long form).
std::string ModuleDirectoryShortPath(const std::string& modulePath);

void RegisterLegacyClassKeys(const std::string& modulePath);
void UnregisterLegacyClassKeys();

}  // namespace zr
