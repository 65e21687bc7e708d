/*
 * Builds, writes and reads the engine's features document. EngineAdaptor::BuildFeatures fills an
 * EngineFeatures record with the vendor, alternative and browsing support, one Input option group
 * labelled in the request's UI language, dictionary limits, installed technical dictionaries and
 * the user dictionaries found in each requested folder. WriteFeatures turns that record into
 * nested elements escaped once as a whole, and ReadFeatures unescapes the text and reads the
 * elements back in the order they were written. Technical dictionary lookups are kept per
 * UI-language text in a static map that testing::ForgetTechnicalDictionaries clears.
 */
#include "server/engine/features.h"

#include "platform/files.h"
#include "server/engine/direction.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/engine_folders.h"
#include "server/support/file_utils.h"
#include "server/support/markup.h"
#include "server/support/messages.h"
#include "server/support/server_settings.h"
#include "server/support/text_conversion.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

// Read through Current() while BuildFeatures has a UILanguageScope open for the request's
// language.
const LocalizedText kInputGroupLabel = {
    u"Input", u"\u8F93\u5165", u"Invoer", u"Entr\u00E9e", u"Eingabe", u"Input", u"Entrada", u"Entrada",
};

const LocalizedText kEMailPrefixLabel = {
    u"Recognize email prefix quoting (e.g. '>>>')",
    u"\u8BC6\u522B\u90AE\u4EF6\u524D\u7F00\u5F15\u7528 (e.g. '>>>')",
    u"Herken email voorvoegsel quoting (e.g. '>>>')",
    u"Reconna\u00EEtre les caract\u00E8res de pr\u00E9fixe email (ex. >>>)",
    u"Email-Zitaten-Pr\u00E4fix erkennen (z.B. '>>>')",
    u"Riconoscimento virgolette dei prefissi di posta elettronica (es. '>>>')",
    u"Reconhecer prefixo de e-mail (por exemplo \">>>\")",
    u"Reconocer comillas de prefijo de correo electr\u00F3nico (por ej. '>>>')",
};

const LocalizedText kMilitaryLabel = {
    u"Military",     u"\u519B\u4E8B",        u"Militair", u"Militaire",
    u"Milit\u00E4r", u"Discipline militari", u"Militar",  u"Milicia",
};
const LocalizedText kBusinessLabel = {
    u"Business",   u"\u5546\u4E1A", u"Zakelijk",      u"Commercial",
    u"Wirtschaft", u"Economia",     u"Neg\u00F3cios", u"Ciencias empresariales",
};
const LocalizedText kTechnicalLabel = {
    u"Technical", u"\u6280\u672F\u7684", u"Technisch",    u"Technique",
    u"Technik",   u"Campi tecnici",      u"T\u00E9cnico", u"T\u00E9cnica",
};

// The file-name stem of a technical dictionary and its label; TechnicalDictionaries looks for the
// stem plus the direction's suffix in the technical folder.
struct TechnicalDictionaryCode {
  const char* code;
  const LocalizedText* label;
};
// Results go into a std::map keyed by code, so they come out as bus, mil, techn, whatever the
// order here.
constexpr TechnicalDictionaryCode kTechnicalDictionaryCodes[] = {{"mil", &kMilitaryLabel},
                                                                 {"bus", &kBusinessLabel},
                                                                 {"techn", &kTechnicalLabel}};

// UI-language text to the map built for it; under the engine lock only.
std::map<std::u16string, std::map<std::string, std::u16string>>& TechnicalDictionaryCache() {
  static std::map<std::u16string, std::map<std::string, std::u16string>> cache;
  return cache;
}

// Example: value 1 with letters NSI gives S; a value outside 0 to 2 gives an empty string, which
// makes WriteFeatures leave the element out.
std::u16string ThreeStateCode(std::int32_t value, const char16_t* letters) {
  if (value < 0 || value > 2) return {};
  return std::u16string(1, letters[value]);
}

std::u16string BoolText(bool value) { return value ? u"1" : u"0"; }

std::u16string WriteOption(const FeatureOption& option) {
  // The option's own fields come before its values; ReadFeatures relies on this, reading the
  // option's Name and UIName only from the text before the first <V>.
  std::u16string content = MakeXmlElement(u"Name", option.name) + MakeXmlElement(u"UIName", option.uiName) +
                           MakeXmlElement(u"Type", option.type) + MakeXmlElement(u"DefaultValue", option.defaultValue);
  for (const FeatureOptionValue& value : option.values) {
    content += MakeXmlElement(u"V", MakeXmlElement(u"Name", value.name) + MakeXmlElement(u"UIName", value.uiName));
  }
  return content;
}

std::u16string WriteGroup(const FeatureOptionGroup& group) {
  std::u16string content = MakeXmlElement(u"Name", group.name) + MakeXmlElement(u"UIName", group.uiName) +
                           MakeXmlElement(u"SourceLanguage", BoolText(group.sourceLanguage));
  for (const FeatureOption& option : group.options) content += MakeXmlElement(u"F", WriteOption(option));
  return content;
}

// The names of the user dictionaries in one sub-folder of the user-dictionary
// folder (the folder itself for an empty name), as the host names them.
void ListUserDictionaries(const std::string& subFolder, std::vector<std::u16string>& names) {
  // ExecutableFolder has no trailing backslash and the subfolder constant ends in one, so a
  // validated sub-folder name can be appended directly.
  std::string folder = ExecutableFolder() + UserDictionariesSubfolder;
  if (!subFolder.empty()) {
    // The folder's name comes from the host: it names one folder inside the
    // user-dictionary folder and nothing else.
    if (!platform::ValidatePathElement(subFolder, 0)) return;
    folder += subFolder;
  }
  std::vector<std::string> files;
  ListFiles(folder, "*" + EngineAdaptor::DictionaryExtension(), files, false);
  const std::string suffix(DictionarySuffix(BuildDirection()));
  // Each name is copied so that it can be cut and prefixed without touching the listing.
  for (std::string name : files) {
    // The core names its files with the tag in capitals ("Eigen_EH.dic"),
    // and the folder's listing ignores letter case as well.
    const std::int32_t cut = FindNoCase(name, suffix);
    // Everything from where the suffix starts is dropped; a file name in which the suffix is not
    // found is reported whole.
    if (cut >= 0) name.resize(static_cast<std::size_t>(cut));
    // Names from a sub-folder come back as sub-folder, backslash, name, the one folder of depth
    // that UserDictionaryNameDepth allows.
    if (!subFolder.empty()) name = subFolder + "\\" + name;
    names.push_back(AnsiToWString(name));
  }
}

}  // namespace

namespace testing {
void ForgetTechnicalDictionaries() { TechnicalDictionaryCache().clear(); }
}  // namespace testing

std::u16string WriteFeatures(const EngineFeatures& features) {
  // The order of elements matters: ReadFeatures reads the FL, TD and UD lists forward from
  // TopLevelFeatures, so they must follow it and keep this order.
  std::u16string inner = MakeXmlElement(u"VendorCode", features.vendorCode);
  const std::u16string alternate = ThreeStateCode(features.supportAlternateWord, u"NSI");
  if (!alternate.empty()) inner += MakeXmlElement(u"SupportAlternateWord", alternate);
  const std::u16string browsing = ThreeStateCode(features.supportsDictionaryBrowsing, u"NBE");
  if (!browsing.empty()) inner += MakeXmlElement(u"SupportsDictionaryBrowsing", browsing);
  inner += MakeXmlElement(u"IsCompositeEngine", BoolText(features.isCompositeEngine));
  inner += MakeXmlElement(u"SupportCreatingUDs", BoolText(features.supportCreatingUDs));
  inner += MakeXmlElement(u"SupportDeletingUDs", BoolText(features.supportDeletingUDs));
  inner += MakeXmlElement(u"TopLevelFeatures", SerializeOptions(features.topLevelFeatures));
  for (const FeatureOptionGroup& group : features.optionGroups) inner += MakeXmlElement(u"FL", WriteGroup(group));
  for (const auto& [code, name] : features.technicalDictionaries) {
    inner += MakeXmlElement(u"TD", MakeXmlElement(u"Name", code) + MakeXmlElement(u"UIName", name));
  }
  for (const std::u16string& name : features.userDictionaries) inner += MakeXmlElement(u"UD", name);
  return MakeXmlElement(u"Features", EscapeXml(inner, false, nullptr, true));
}

EngineFeatures ReadFeatures(std::u16string_view text) {
  // Unescaping the whole text, wrapper included, turns the inner elements back into plain markup
  // that the element lookups below can search.
  const std::u16string document = UnescapeXml(text);
  EngineFeatures features;
  features.vendorCode = GetXmlElement(document, u"VendorCode");
  // Maps a one-letter text to its index in letters: S in NSI gives 1; an empty, longer or unknown
  // text gives 0.
  auto code = [](const std::u16string& letter, std::u16string_view letters) -> std::int32_t {
    const std::size_t at = letter.size() == 1 ? letters.find(letter[0]) : std::u16string_view::npos;
    return at == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(at);
  };
  features.supportAlternateWord = code(GetXmlElement(document, u"SupportAlternateWord"), u"NSI");
  features.supportsDictionaryBrowsing = code(GetXmlElement(document, u"SupportsDictionaryBrowsing"), u"NBE");
  features.isCompositeEngine = GetXmlElement(document, u"IsCompositeEngine") == u"1";
  features.supportCreatingUDs = GetXmlElement(document, u"SupportCreatingUDs") == u"1";
  features.supportDeletingUDs = GetXmlElement(document, u"SupportDeletingUDs") == u"1";

  std::int32_t position = 0;
  // FindXmlElement updates position as it searches; a negative position, when the element is
  // missing, is reset to 0 so the lists are still searched from the start.
  const std::u16string topLevel = FindXmlElement(document, u"TopLevelFeatures", position);
  features.topLevelFeatures = DecodeOptions(topLevel);
  if (position < 0) position = 0;
  // Each list is read from where the one before it was found.
  auto eachElement = [&](std::u16string_view name, auto read) {
    std::int32_t at = position;
    std::int32_t last = position;
    for (;;) {
      const std::u16string content = FindXmlElement(document, name, at);
      if (at == -1) break;
      last = at;
      read(content);
    }
    position = last;
  };
  eachElement(u"FL", [&](const std::u16string& content) {
    FeatureOptionGroup group;
    group.name = GetXmlElement(content, u"Name");
    group.uiName = GetXmlElement(content, u"UIName");
    group.sourceLanguage = GetXmlElement(content, u"SourceLanguage") == u"1";
    for (const std::u16string& optionText : FindAllXmlElements(content, u"F")) {
      FeatureOption option;
      // The option's own fields stand before its values.
      const std::size_t valuesAt = optionText.find(u"<V>");
      // When no <V> is found, valuesAt is npos and substr keeps the whole option text.
      const std::u16string_view head = std::u16string_view(optionText).substr(0, valuesAt);
      option.name = GetXmlElement(head, u"Name");
      option.uiName = GetXmlElement(head, u"UIName");
      option.type = GetXmlElement(head, u"Type");
      option.defaultValue = GetXmlElement(head, u"DefaultValue");
      for (const std::u16string& valueText : FindAllXmlElements(optionText, u"V")) {
        option.values.push_back({GetXmlElement(valueText, u"Name"), GetXmlElement(valueText, u"UIName")});
      }
      group.options.push_back(std::move(option));
    }
    features.optionGroups.push_back(std::move(group));
  });
  eachElement(u"TD", [&](const std::u16string& content) {
    features.technicalDictionaries.emplace_back(GetXmlElement(content, u"Name"), GetXmlElement(content, u"UIName"));
  });
  // A UD element's content is taken as the dictionary name as it stands.
  eachElement(u"UD", [&](const std::u16string& content) { features.userDictionaries.push_back(content); });
  return features;
}

std::int32_t MaximumDictionaryCount() {
  int maximum = MaximumDictionariesDefault;
  try {
    // Built for this one read and destroyed at the end of the try block.
    VAZAVOCache cache;
    maximum = cache.GetInt(MaximumDictionariesValue, MaximumDictionariesDefault);
  } catch (const MiravonException&) {
    // A registry that cannot be read gives the default.
  }
  // Example: with no registry value the maximum is 4 and the count 3, one less for the general
  // dictionary; IsComprehensiveInstalled is constexpr false, so the second decrement never
  // applies.
  std::int32_t count = maximum - 1;
  if (IsComprehensiveInstalled()) count -= 1;
  return count;
}

std::map<std::string, std::u16string> TechnicalDictionaries(const std::u16string& uiLanguage) {
  auto& cache = TechnicalDictionaryCache();
  const auto found = cache.find(uiLanguage);
  // Returns a copy of the kept map, so a caller cannot change the cache.
  if (found != cache.end()) return found->second;
  std::map<std::string, std::u16string> dictionaries;
  {
    // The block ends the language scope before the result is cached and returned.
    UILanguageScope language(LanguageNumberFromCode(uiLanguage));
    const std::string suffix(DictionarySuffix(BuildDirection()));
    for (const TechnicalDictionaryCode& entry : kTechnicalDictionaryCodes) {
      // The path is ExecutableFolder, the technical subfolder, the code and the direction's suffix
      // joined directly, with no separators added.
      if (FileExists(ExecutableFolder() + TechnicalDictionariesSubfolder + entry.code + suffix)) {
        dictionaries.emplace(entry.code, std::u16string(entry.label->Current()));
      }
    }
  }
  // An empty result is kept too, so a UI language with no dictionaries installed is not searched
  // again.
  cache.emplace(uiLanguage, dictionaries);
  return dictionaries;
}

std::u16string EngineAdaptor::BuildFeatures() {
  // The scope sets the language that every Current() call below reads its label in.
  UILanguageScope language(LanguageNumberFromCode(options.uiLanguage));
  EngineFeatures features;
  features.vendorCode = u"VAZAVO";
  // ThreeStateCode writes 1 as S for alternatives and 2 as E for browsing.
  features.supportAlternateWord = 1;
  features.supportsDictionaryBrowsing = 2;

  FeatureOptionGroup group;
  group.name = u"Input";
  group.uiName = kInputGroupLabel.Current();
  group.sourceLanguage = true;
  FeatureOption option;
  option.name = option_names::HandleInputEMailPrefixes;
  option.uiName = kEMailPrefixLabel.Current();
  option.type = u"CheckBox";
  option.defaultValue = u"1";
  group.options.push_back(std::move(option));
  features.optionGroups.push_back(std::move(group));

  // Creating and deleting user dictionaries are reported from the same single check.
  features.supportCreatingUDs = features.supportDeletingUDs = UserDictionaryCreationSupported();
  features.topLevelFeatures[u"MaximumDictionaries"] = IntToWString(MaximumDictionaryCount());
  // The user-dictionary limit is fixed at 1 and not read from the registry.
  features.topLevelFeatures[u"MaximumUserDictionaries"] = u"1";

  if (TechnicalDictionariesSupported()) {
    for (const auto& [code, name] : TechnicalDictionaries(options.uiLanguage)) {
      features.technicalDictionaries.emplace_back(AnsiToWString(code), name);
    }
  }
  if (UserDictionariesSupported()) {
    // Each numbered UserDictionaryFolders option names one folder to list, so the results of all
    // folders are appended in key order.
    for (const std::u16string& key : options.NumberedKeys(option_names::UserDictionaryFolders)) {
      std::string folder = WStringToAnsi(options.GetOption(key, u""));
      // A folder option of a single space stands for the user-dictionary folder itself, which
      // ListUserDictionaries takes as an empty name.
      if (folder == " ") folder.clear();
      ListUserDictionaries(folder, features.userDictionaries);
    }
  }
  return WriteFeatures(features);
}

}  // namespace zr
