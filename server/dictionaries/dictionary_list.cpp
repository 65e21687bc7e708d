#include "server/dictionaries/dictionary_list.h"

#include <array>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "server/dictionaries/browsing_documents.h"
#include "server/dictionaries/editor_link.h"
#include "server/engine/direction.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/engine_folders.h"
#include "server/engine/features.h"
#include "server/engine/options.h"
#include "server/engine/translation_engine.h"
#include "server/support/file_utils.h"
#include "server/support/markup.h"
#include "server/support/server_settings.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

constexpr char kGeneralDictionaryFile[] = "\\DIC\\gen";
constexpr std::size_t kMaxCorePathLength = 255;

std::string Suffix() { return std::string(DictionarySuffix(BuildDirection())); }

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return lower;
}

// The device names a file can never have on the platforms the installation
// shares its folders with, with or without an extension.
bool IsDeviceName(std::string_view element) {
  std::string base = ToLowerAscii(element.substr(0, element.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  static constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
  for (const std::string_view device : kDevices) {
    if (base == device) return true;
  }
  return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' && base[3] <= '9';
}

bool HasDeviceElement(std::string_view name) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\' || name[i] == '/') {
      if (IsDeviceName(name.substr(start, i - start))) return true;
      start = i + 1;
    }
  }
  return false;
}

// A name every platform the installation shares its folders with can hold
// as a file or folder name: no part blank or ending in a blank or a dot, none
// of the characters those names refuse (the separators between a folder and
// the name aside).
bool IsPortableName(std::string_view name) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\' || name[i] == '/') {
      const std::string_view part = name.substr(start, i - start);
      if (part.find_first_not_of(' ') == std::string_view::npos || part.back() == ' ' || part.back() == '.') {
        return false;
      }
      start = i + 1;
    } else if (std::string_view("<>\"|").find(name[i]) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// Cut at the last occurrence of the tag, compared without letter case.
std::size_t FindLastNoCase(std::string_view text, std::string_view tail) {
  const std::string lower = ToLowerAscii(text);
  const std::size_t at = lower.rfind(ToLowerAscii(tail));
  return at;
}

}  // namespace

std::string UserDictionaryFolder() { return ExecutableFolder() + UserDictionariesSubfolder; }
std::string TechnicalDictionaryFolder() { return ExecutableFolder() + TechnicalDictionariesSubfolder; }

std::vector<std::string> TechnicalDictionaryCodes() {
  // The same dictionaries the features document offers the host: a code it
  // was never shown is not searched or counted either. The codes do not
  // depend on the interface language, so any language's map serves.
  std::vector<std::string> codes;
  for (const auto& [code, name] : TechnicalDictionaries(u"")) codes.push_back(code);
  return codes;
}

bool IsTechnicalDictionaryCode(std::string_view name) {
  for (const std::string& code : TechnicalDictionaryCodes()) {
    if (code == name) return true;
  }
  return false;
}

std::string UserDictionaryPath(std::u16string_view name) {
  const std::string ansi = WStringToAnsi(name);
  const std::optional<std::string> base = EngineFolderPath(UserDictionariesSubfolder, ansi, UserDictionaryNameDepth);
  if (!base || HasDeviceElement(ansi) || !IsPortableName(ansi)) throw HResultException(platform::E_INVALIDARG);
  const std::string path = *base + Suffix();
  if (path.size() > kMaxCorePathLength) throw HResultException(platform::E_INVALIDARG);
  return path;
}

std::vector<std::string> DictionaryFiles(std::u16string_view name) {
  std::vector<std::string> files;
  if (name == u"System") {
    files.push_back(ExecutableFolder() + kGeneralDictionaryFile + Suffix());
    if (IsComprehensiveInstalled()) files.push_back(TechnicalDictionaryFolder() + "comprehensive" + Suffix());
    return files;
  }
  const std::string ansi = WStringToAnsi(name);
  std::optional<std::string> path;
  if (IsTechnicalDictionaryCode(ansi)) {
    path = TechnicalDictionaryFolder() + ansi + Suffix();
  } else if (const auto base = EngineFolderPath(UserDictionariesSubfolder, ansi, UserDictionaryNameDepth)) {
    path = *base + Suffix();
  }
  if (path && FileExists(*path)) files.push_back(*path);
  return files;
}

std::u16string DictionaryDisplayName(std::string_view path) {
  if (FindLastNoCase(path, std::string(kGeneralDictionaryFile) + Suffix()) != std::string::npos) return u"System";
  if (IsComprehensiveInstalled() && path.find("comprehensive") != std::string_view::npos) return u"System";
  std::string name(path.substr(0, std::min(path.size(), FindLastNoCase(path, Suffix()))));
  for (const std::string& prefix :
       {ExecutableFolder(), std::string(UserDictionariesSubfolder), std::string(TechnicalDictionariesSubfolder)}) {
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
  }
  return AnsiToWString(name);
}

std::u16string CountText(std::int32_t count) {
  const std::string text = std::to_string(count);
  return std::u16string(text.begin(), text.end());
}

void DictionaryInfoList::Add(const std::u16string& name, const std::u16string& size) { entries_.emplace(name, size); }

std::u16string DictionaryInfoList::GetSize(const std::u16string& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? u"" : it->second;
}

void DictionaryInfoList::ReadXml(std::u16string_view document) {
  if (document.size() > kMaxBrowsingDocumentLength) throw HResultException(platform::E_INVALIDARG);
  std::int32_t position = 0;
  while (true) {
    const std::u16string item = FindXmlElement(document, u"DI", position);
    if (position < 0) break;
    ++position;
    if (item.empty()) continue;
    Add(UnescapeXml(GetXmlElement(item, u"Name")), UnescapeXml(GetXmlElement(item, u"Size")));
  }
}

std::u16string DictionaryInfoList::WriteXml() const {
  std::u16string items;
  items.reserve(1000);
  for (const auto& [name, size] : entries_) {
    items += MakeXmlElement(u"DI", MakeXmlElement(u"Name", EscapeXml(name)) + MakeXmlElement(u"Size", EscapeXml(size)));
  }
  return MakeXmlElement(u"DictionaryInfo", items);
}

// --- The engine adaptor's dictionary operations -----------------------------------

std::u16string EngineAdaptor::BuildDictionaryInfo() {
  DictInfoCache cache;
  DictionaryInfoList list;
  int count = 0;
  if (!cache.ReadInt(GeneralDictionaryCountName, count)) {
    DictionaryEditorLink link;
    count = 0;
    for (const std::string& path : DictionaryFiles(u"System")) count += link.QueryEntryCount(path);
    cache.WriteInt(GeneralDictionaryCountName, count);
  }
  list.Add(u"System", CountText(count));
  if (UserDictionariesSupported()) {
    for (const std::u16string& option : options.NumberedKeys(option_names::UserDictionaryFolders)) {
      std::string value = WStringToAnsi(options.GetOption(option, u""));
      if (value == " ") value.clear();
      // A folder named by the host stays inside "User Dictionaries".
      if (!value.empty() && !platform::ValidatePathElement(value, UserDictionaryNameDepth - 1)) continue;
      std::string folder = UserDictionaryFolder() + value;
      std::vector<std::string> files;
      ListFiles(folder, "*" + Suffix(), files, false);
      if (!folder.empty() && folder.back() != '\\') folder += '\\';
      for (const std::string& file : files) {
        const std::string path = folder + file;
        int userCount = -1;
        if (!cache.ReadInt(path.c_str(), userCount)) {
          userCount = -1;
          try {
            DictionaryEditorLink link;
            userCount = link.QueryEntryCount(path);
          } catch (...) {
            userCount = -1;
          }
          cache.WriteInt(path.c_str(), userCount);
        }
        list.Add(DictionaryDisplayName(path), CountText(userCount));
      }
    }
  }
  if (TechnicalDictionariesSupported()) {
    DictionaryEditorLink link;
    for (const std::string& code : TechnicalDictionaryCodes()) {
      const std::string path = TechnicalDictionaryFolder() + code + Suffix();
      int technicalCount = -1;
      if (!cache.ReadInt(path.c_str(), technicalCount)) {
        technicalCount = link.QueryEntryCount(path);
        cache.WriteInt(path.c_str(), technicalCount);
      }
      list.Add(DictionaryDisplayName(path), CountText(technicalCount));
    }
  }
  return list.WriteXml();
}

// The folder of a user dictionary inside "User Dictionaries" (a name with a
// folder part), empty for one directly in it.
std::string OwnFolderOf(const std::string& path) {
  const std::string top = UserDictionaryFolder();
  const std::size_t slash = path.rfind('\\');
  if (slash == std::string::npos || slash + 1 <= top.size()) return {};
  return path.substr(0, slash);
}

// Removes a user dictionary's own folder when nothing is left in it.
void RemoveEmptyOwnFolder(const std::string& path) {
  const std::string folder = OwnFolderOf(path);
  if (!folder.empty()) platform::RemoveDirectory(folder);
}

void EngineAdaptor::CreateUserDictionary(const std::u16string& name) {
  const std::string path = UserDictionaryPath(name);
  // Where the installation keeps no user dictionaries the editor would make
  // nothing: the caller hears so instead of a success.
  if (!UserDictionaryCreationSupported()) throw HResultException(kUserDictionariesNotSupported);
  MakeFolderTree(path);
  try {
    DictionaryEditorLink link;
    link.CreateDictionary(path);
  } catch (...) {
    // A dictionary that could not be made leaves no folder behind.
    RemoveEmptyOwnFolder(path);
    throw;
  }
  DictInfoCache cache;
  cache.WriteInt(path.c_str(), 0);
}

void EngineAdaptor::DeleteUserDictionary(const std::u16string& name) {
  const std::string path = UserDictionaryPath(name);
  if (!UserDictionaryCreationSupported()) throw HResultException(kUserDictionariesNotSupported);
  {
    DictionaryEditorLink link;
    link.DeleteDictionary(path);
  }
  // Its own folder goes with it when it held nothing else.
  RemoveEmptyOwnFolder(path);
}

std::u16string EngineAdaptor::UpdateEntry(const std::u16string& oldEntry, const std::u16string& newEntry) {
  std::u16string dictionary;
  if (!oldEntry.empty()) dictionary = UnescapeXml(GetXmlElement(oldEntry, u"Dictionary"));
  if (!newEntry.empty()) dictionary = UnescapeXml(GetXmlElement(newEntry, u"Dictionary"));
  const std::string path = UserDictionaryPath(dictionary);
  DictionaryEditorLink link;
  link.WriteEntries(path, oldEntry, newEntry);
  return u"";
}

}  // namespace zr
