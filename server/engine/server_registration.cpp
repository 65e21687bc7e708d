/*
 * Writes and removes the registry keys that make one build's engine server known to the system,
 * and finds the registration switch on a command line. Each key path is built from the direction's
 * EngineRegistrationData. WriteKey creates a key and sets its string values, and RemoveKey deletes
 * a whole subtree. RegisterEngineServer and UnregisterEngineServer count only the failures of the
 * program-identifier, class and type-library keys, through FirstFailure, and turn the first one
 * into an HRESULT. The application, engine and legacy keys and the user-dictionary setting are
 * written or removed as far as the store allows.
 */
#include "server/engine/server_registration.h"

#include <cstring>
#include <initializer_list>

#include "platform/registry.h"

namespace zr {

namespace {

// Positional initializers follow EngineRegistrationData's field order: class, application and
// library ids, program-identifier stem, executable, class description, engine key name, source and
// translation language, type-library help. Every field is a const char*, so two swapped entries
// still compile.
constexpr EngineRegistrationData kEnNl = {
    "{F8BF2923-5CF6-47B3-B695-D1AB86FE77C5}",
    "{1D1244B4-888B-4CD9-B8CA-FE35665E0698}",
    "{B3F4F4F9-EB4C-46A1-9E64-EEF3016F2A90}",
    "KVVAZAVO32EnNlTranslationEngine",
    "EnNlEngine.exe",
    "EnNlEngine Class",
    "Tarvik En to Nl Translation Engine 2.0",
    "en",
    "nl",
    "EnNlEngine Type Library",
};
constexpr EngineRegistrationData kNlEn = {
    "{1363D348-BBF3-495C-888D-BF21EB2CC10B}",
    "{21912B00-B13E-496F-AB1A-FE5C54530419}",
    "{9C17F321-9140-46CE-90A3-DC2CED828B49}",
    "KVVAZAVO32NlEnTranslationEngine",
    "NlEnEngine.exe",
    "NlEnEngine Class",
    "Tarvik Nl to En Translation Engine 2.0",
    "nl",
    "en",
    "NlEnEngine Type Library",
};

// Becomes the version level of the type library's key, as in TypeLib\{libraryId}\3.1.
constexpr const char* kTypeLibraryVersion = "3.1";

// The usual mapping of a registry error code into a failure HRESULT. For example, error 5 becomes
// 0x80070005, while 0 stays S_OK.
platform::HRESULT FromError(platform::LSTATUS error) {
  if (error == 0) return platform::S_OK;
  return static_cast<platform::HRESULT>(0x80070000u | (error & 0xFFFFu));
}

// text is a std::string, so that paths and names built by concatenation can be passed directly in
// the initializer lists.
struct Value {
  const char* name;  // null: the key's (default) value
  std::string text;
};

// Creates the key (and what is missing above it) and sets its string values.
platform::LSTATUS WriteKey(platform::HKEY root, const std::string& path, std::initializer_list<Value> values) {
  platform::HKEY key = nullptr;
  platform::LSTATUS status = platform::RegCreateKeyEx(root, path.c_str(), 0, nullptr, platform::REG_OPTION_NON_VOLATILE,
                                                      platform::KEY_WRITE, nullptr, &key, nullptr);
  if (status != 0) return status;
  for (const Value& v : values) {
    status =
        platform::RegSetValueEx(key, v.name, 0, platform::REG_SZ, reinterpret_cast<const std::uint8_t*>(v.text.c_str()),
                                static_cast<std::uint32_t>(v.text.size() + 1));
    // Stops at the first value that fails. The key is still closed, and that failure becomes the
    // result.
    if (status != 0) break;
  }
  platform::RegCloseKey(key);
  return status;
}

// Deletes a key with its subtree; a key that is not there is no failure.
platform::LSTATUS RemoveKey(platform::HKEY root, const std::string& path) {
  const platform::LSTATUS status = platform::SHDeleteKey(root, path.c_str());
  // A missing key maps to 0, so unregistering twice, or before any registration, reports success.
  return status == platform::ERROR_FILE_NOT_FOUND ? 0 : status;
}

// For the stem "X" this gives "X.TranslationEngine.1". The version-independent form drops the
// ".1".
std::string ProgId(const EngineRegistrationData& d) { return std::string(d.progIdStem) + ".TranslationEngine.1"; }
std::string IndependentProgId(const EngineRegistrationData& d) {
  return std::string(d.progIdStem) + ".TranslationEngine";
}
// The key "<kTranslationEnginesKey>\<engineKeyName>" under HKEY_LOCAL_MACHINE.
std::string EngineKey(const EngineRegistrationData& d) {
  return std::string(kTranslationEnginesKey) + "\\" + d.engineKeyName;
}
std::string ClassKey(const EngineRegistrationData& d) { return std::string("CLSID\\") + d.classId; }
std::string TypeLibraryKey(const EngineRegistrationData& d) { return std::string("TypeLib\\") + d.libraryId; }

// An installation keeps user dictionaries: registering switches them on,
// unless the machine's setting already says otherwise, so that a fresh
// installation's engines create, fill and translate with them.
void EnableUserDictionaries() {
  platform::HKEY key = nullptr;
  if (platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kServerSettingsKey, 0, nullptr,
                               platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS, nullptr, &key,
                               nullptr) != 0) {
    return;
  }
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // The query passes no data buffer, so it only tests whether the value exists. Any failure,
  // including an absent value, leads to writing 1. An existing value of any type is kept.
  if (platform::RegQueryValueEx(key, "SupportsUserDictionaries", nullptr, &type, nullptr, &size) != 0) {
    const std::uint32_t one = 1;
    platform::RegSetValueEx(key, "SupportsUserDictionaries", 0, platform::REG_DWORD,
                            reinterpret_cast<const std::uint8_t*>(&one), sizeof one);
  }
  platform::RegCloseKey(key);
}

// Keeps the first failure of a sequence.
struct FirstFailure {
  platform::LSTATUS status = 0;
  void operator()(platform::LSTATUS s) {
    // Only the first nonzero status is kept. Later failures still run but leave the result
    // unchanged.
    if (status == 0) status = s;
  }
};

}  // namespace

const EngineRegistrationData& RegistrationData(EngineDirection direction) {
  // Every direction other than EnglishToDutch gets the Nl-En data.
  return direction == EngineDirection::EnglishToDutch ? kEnNl : kNlEn;
}

RegistrationSwitch ScanRegistrationSwitch(std::string_view line) {
  // Folds only ASCII a-z to upper case, so "regserver" matches and other characters must match
  // exactly.
  auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
      if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
  };
  // Each "-" or "/" is a candidate start. For "C:/dir/e.exe /RegServer", "dir/e.exe /RegServer"
  // and "e.exe /RegServer" fail, and the last "/" gives Register. UnregServer is tested first,
  // though neither name can equal the other.
  std::size_t at = line.find_first_of("-/");
  while (at != std::string_view::npos) {
    const std::string_view rest = line.substr(at + 1);
    if (equalsIgnoringCase(rest, "UnregServer")) return RegistrationSwitch::Unregister;
    if (equalsIgnoringCase(rest, "RegServer")) return RegistrationSwitch::Register;
    at = line.find_first_of("-/", at + 1);
  }
  return RegistrationSwitch::None;
}

std::string ModuleDirectoryShortPath(const std::string& modulePath) {
  const std::size_t slash = modulePath.find_last_of('\\');
  // "C:\Prog\e.exe" gives "C:\Prog\". A path without a backslash gives an empty string, so the
  // legacy keys then name the bare executables.
  return slash == std::string::npos ? std::string() : modulePath.substr(0, slash + 1);
}

void RegisterLegacyClassKeys(const std::string& modulePath) {
  const std::string dir = ModuleDirectoryShortPath(modulePath);
  const std::string engine = kLegacyEngineClassKey;
  const std::string dictionary = kLegacyDictionaryClassKey;
  // Failures are of no consequence to the registration run.
  WriteKey(platform::HKEY_CLASSES_ROOT, engine, {{nullptr, "Vazavo Internal Engine"}});
  WriteKey(platform::HKEY_CLASSES_ROOT, engine + "\\LocalServer", {{nullptr, dir + "ZOROZEVOZ.EXE"}});
  WriteKey(platform::HKEY_CLASSES_ROOT, engine + "\\NotInsertable", {{nullptr, ""}});
  WriteKey(platform::HKEY_CLASSES_ROOT, dictionary, {{nullptr, "Vazavo Dictionary"}});
  WriteKey(platform::HKEY_CLASSES_ROOT, dictionary + "\\LocalServer", {{nullptr, dir + "RIVARAVI.EXE"}});
  WriteKey(platform::HKEY_CLASSES_ROOT, dictionary + "\\NotInsertable", {{nullptr, ""}});
}

void UnregisterLegacyClassKeys() {
  RemoveKey(platform::HKEY_CLASSES_ROOT, kLegacyEngineClassKey);
  RemoveKey(platform::HKEY_CLASSES_ROOT, kLegacyDictionaryClassKey);
}

platform::HRESULT RegisterEngineServer(EngineDirection direction, const std::string& modulePath) {
  const EngineRegistrationData& d = RegistrationData(direction);
  const platform::HKEY cr = platform::HKEY_CLASSES_ROOT;
  // The application and engine keys: the registrar's outcome does not
  // change the result.
  WriteKey(cr, std::string("AppID\\") + d.appId, {{nullptr, d.progIdStem}});
  WriteKey(cr, std::string("AppID\\") + d.executableName, {{"AppID", d.appId}});
  // The engine key is deleted before it is written, so values left by an earlier registration do
  // not survive.
  RemoveKey(platform::HKEY_LOCAL_MACHINE, EngineKey(d));
  WriteKey(platform::HKEY_LOCAL_MACHINE, EngineKey(d),
           {{"ProgID", ProgId(d)},
            {"SourceLanguage", d.sourceLanguage},
            {"TranslationLanguage", d.translationLanguage},
            {"Version", "2.0.0.0"}});
  // Only the writes from here to the type library feed the result.
  FirstFailure result;
  result(WriteKey(cr, ProgId(d), {{nullptr, d.classDescription}}));
  result(WriteKey(cr, ProgId(d) + "\\CLSID", {{nullptr, d.classId}}));
  result(WriteKey(cr, IndependentProgId(d), {{nullptr, d.classDescription}}));
  result(WriteKey(cr, IndependentProgId(d) + "\\CLSID", {{nullptr, d.classId}}));
  // The class key is removed with its subtree first, so old subkeys do not linger under the fresh
  // class key.
  RemoveKey(cr, ClassKey(d));
  result(WriteKey(cr, ClassKey(d), {{nullptr, d.classDescription}, {"AppID", d.appId}}));
  result(WriteKey(cr, ClassKey(d) + "\\ProgID", {{nullptr, ProgId(d)}}));
  result(WriteKey(cr, ClassKey(d) + "\\VersionIndependentProgID", {{nullptr, IndependentProgId(d)}}));
  result(WriteKey(cr, ClassKey(d) + "\\LocalServer32", {{nullptr, modulePath}}));
  // The type library lives in the executable itself.
  const std::string library = TypeLibraryKey(d) + "\\" + kTypeLibraryVersion;
  result(WriteKey(cr, library, {{nullptr, d.typeLibraryHelp}}));
  result(WriteKey(cr, library + "\\0\\win32", {{nullptr, modulePath}}));
  result(WriteKey(cr, library + "\\FLAGS", {{nullptr, "0"}}));
  result(WriteKey(cr, library + "\\HELPDIR", {{nullptr, ModuleDirectoryShortPath(modulePath)}}));
  // The result is fixed before the legacy keys and the dictionary setting, so their outcome cannot
  // change it.
  const platform::HRESULT hr = FromError(result.status);
  RegisterLegacyClassKeys(modulePath);
  EnableUserDictionaries();
  return hr;
}

platform::HRESULT UnregisterEngineServer(EngineDirection direction) {
  const EngineRegistrationData& d = RegistrationData(direction);
  const platform::HKEY cr = platform::HKEY_CLASSES_ROOT;
  RemoveKey(cr, std::string("AppID\\") + d.appId);
  RemoveKey(cr, std::string("AppID\\") + d.executableName);
  RemoveKey(platform::HKEY_LOCAL_MACHINE, EngineKey(d));
  RemoveKey(cr, ProgId(d));
  RemoveKey(cr, IndependentProgId(d));
  FirstFailure result;
  // Only the class key and the type-library key decide the result. The other removals are best
  // effort.
  result(RemoveKey(cr, ClassKey(d)));
  UnregisterLegacyClassKeys();
  result(RemoveKey(cr, TypeLibraryKey(d)));
  return FromError(result.status);
}

}  // namespace zr
