// The dictionaries of the installation: which exist, how many entries each
// holds (asked of the dictionary editor and cached in the registry), the
// creation and deletion of user dictionaries, and the saving of edited
// entries into them. The engine adaptor's operations for these calls are
// defined in dictionary_list.cpp.
//
// Files, below the executable's folder ("_EH.dic" stands for the build's
// tag, "_HE.dic" in the Dutch-to-English build: the core's direction
// letters; files named in lower case are found as well):
//   "System"                 \DIC\gen_EH.dic
//   technical code ("mil")   \Technical Dictionaries\mil_EH.dic
//   user dictionary name     \User Dictionaries\<name>_EH.dic, the name
//                            possibly with one sub-folder in front
//
// Creating or deleting a user dictionary where the installation's settings
// keep none fails with kUserDictionariesNotSupported and touches nothing.
//
// A user dictionary's name comes from the host and is checked before any
// path is made of it: a name that would lead out of "User Dictionaries"
// (".." elements, absolute paths, drives), holds wildcards or control
// characters, is a device name, has more than one sub-folder or makes a
// path longer than the core's 255-character names is refused with
// E_INVALIDARG and touches nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// ExecutableFolder + "\User Dictionaries\".
std::string UserDictionaryFolder();
// The technical folder, ExecutableFolder + "\Technical Dictionaries\".
std::string TechnicalDictionaryFolder();

// The codes of the technical dictionaries installed ("bus", "mil",
// "techn"), in code order: those of TechnicalDictionaries, so found once per
// process. Under the engine lock only.
std::vector<std::string> TechnicalDictionaryCodes();
bool IsTechnicalDictionaryCode(std::string_view name);

// The data file of a user dictionary named by the host; HResultException
// (E_INVALIDARG) for a name that is refused (above).
std::string UserDictionaryPath(std::u16string_view name);

// The files of a dictionary by the name the host uses: the general file
// (listed whether or not it exists) for "System", otherwise the technical
// or user dictionary's data file when it exists.
std::vector<std::string> DictionaryFiles(std::u16string_view name);
// The name the host shows for a dictionary file.
std::u16string DictionaryDisplayName(std::string_view path);
// The decimal text of a count, "-1" included.
std::u16string CountText(std::int32_t count);

// The DictionaryInfo document's list: names in ascending code-unit order,
// each once (the first size given stays).
class DictionaryInfoList {
 public:
  void Add(const std::u16string& name, const std::u16string& size);
  std::u16string GetSize(const std::u16string& name) const;
  // Adds the "Name" and "Size" of every non-empty "DI" element of the
  // document, in order (values unescaped). A document longer than
  // kMaxBrowsingDocumentLength is refused with HResultException(E_INVALIDARG).
  void ReadXml(std::u16string_view document);
  // "<DictionaryInfo>" with one "<DI>" ("<Name>", "<Size>") per entry, the
  // values escaped.
  std::u16string WriteXml() const;

 private:
  std::map<std::u16string, std::u16string> entries_;
};

}  // namespace zr
