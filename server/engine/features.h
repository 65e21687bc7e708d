// The features document: what the engine can do, for a host that decides
// whether and how to offer it. It names the vendor, says that alternatives
// are offered and dictionaries can be browsed, whether user dictionaries may
// be made and deleted, gives the limits on dictionaries, offers one option
// for the host's settings (labels in the request's UI language), and lists
// the installed technical dictionaries and the existing user dictionaries.
//
// On the wire it is one "Features" element whose content is the escaped
// inner document; inside that, nothing is escaped (names and labels stand as
// they are), so the outer escaping is the only one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/engine/options.h"

namespace zr {

struct FeatureOptionValue {
  std::u16string name;
  std::u16string uiName;
};

struct FeatureOption {
  std::u16string name;
  std::u16string uiName;
  // "CheckBox", "Combo" or "EditField".
  std::u16string type;
  std::u16string defaultValue;
  std::vector<FeatureOptionValue> values;
};

struct FeatureOptionGroup {
  std::u16string name;
  std::u16string uiName;
  bool sourceLanguage = false;
  std::vector<FeatureOption> options;
};

struct EngineFeatures {
  std::u16string vendorCode;
  // 0, 1 or 2; written as N, S, I (a value outside leaves the element out).
  std::int32_t supportAlternateWord = 0;
  // 0, 1 or 2; written as N, B, E.
  std::int32_t supportsDictionaryBrowsing = 0;
  bool isCompositeEngine = false;
  bool supportCreatingUDs = false;
  bool supportDeletingUDs = false;
  OptionMap topLevelFeatures;
  std::vector<FeatureOptionGroup> optionGroups;
  // (code, localized name).
  std::vector<std::pair<std::u16string, std::u16string>> technicalDictionaries;
  std::vector<std::u16string> userDictionaries;
};

// The document of the record.
std::u16string WriteFeatures(const EngineFeatures& features);
// The record of a document written by WriteFeatures; what is missing reads
// as empty, 0 or false, and empty "F" and "V" elements are skipped.
EngineFeatures ReadFeatures(std::u16string_view text);

// "Maximum Dictionaries" of the engine's configuration key (user's value
// first; 4 without one) less the general dictionary.
std::int32_t MaximumDictionaryCount();

// The technical dictionaries installed for this build's direction, code to
// localized name, in code order. Built once per UI-language text and kept
// for the process: a dictionary installed later shows after a restart. Used
// under the engine lock only.
std::map<std::string, std::u16string> TechnicalDictionaries(const std::u16string& uiLanguage);

namespace testing {
// Forgets the technical dictionaries found so far.
void ForgetTechnicalDictionaries();
}  // namespace testing

}  // namespace zr
