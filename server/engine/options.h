// The request options document and the OptionSet that holds it.
//
// Every call a host makes on the engine carries an options document as its
// first argument: a run of elements
//   <t:Option Name="name">value</t:Option>
// with no root element and no schema. Text before, between and after the
// options is ignored. Names are case-sensitive; names and values are taken
// exactly as they stand: no entity or character reference is replaced, so a
// value reaches its reader with the characters the host wrote. A name ends at
// the first '">' after the option head, a value at the first "</t:Option>".
//
// Reading never fails: a truncated option, or one with an empty name, ends
// the reading and keeps what was read before it; a missing option gives the
// default its reader names.
//
// An OptionSet is a value: it is copied whole into the engine adaptor and
// into the worker thread of a request, and each copy belongs to one thread at
// a time (no lock).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

using OptionMap = std::map<std::u16string, std::u16string, std::less<>>;

// The option vocabulary of the engine. These are constants, ready before the
// server takes its first call.
namespace option_names {
// Read when a document is loaded.
inline constexpr std::u16string_view SourceLanguage = u"SourceLanguage";
inline constexpr std::u16string_view TranslationLanguage = u"TranslationLanguage";
inline constexpr std::u16string_view UILanguage = u"UILanguage";
// Read by the engine adaptor, the features document and the dictionary
// information; the numbered ones as prefix + "0", "1", ...
inline constexpr std::u16string_view CorrespondingWord = u"CorrespondingWord";
// A true value marks the words no dictionary knows with a "*" before them.
inline constexpr std::u16string_view MarkUnknownWords = u"MarkUnknownWords";
inline constexpr std::u16string_view UserDictionaries = u"UDs_";
inline constexpr std::u16string_view TechnicalDictionaries = u"TDs_";
inline constexpr std::u16string_view UserDictionaryFolders = u"UDFolders_";
// Read by OptionSet::DetectFormat.
inline constexpr std::u16string_view TranslationFormat = u"TranslationFormat";
inline constexpr std::u16string_view HTML = u"HTML";
inline constexpr std::u16string_view RTF = u"RTF";
inline constexpr std::u16string_view DOC = u"DOC";
inline constexpr std::u16string_view PDF = u"PDF";
inline constexpr std::u16string_view XML = u"XML";
// Read by OptionSet::LoadMasterRequest.
inline constexpr std::u16string_view TransVersion = u"TransVersion";
inline constexpr std::u16string_view AddDictionary = u"AddDictionary";
// Offered in the features document; nothing in the engine reads it.
inline constexpr std::u16string_view HandleInputEMailPrefixes = u"HandleInputEMailPrefixes";
// Part of the vocabulary hosts share; the engine reads none of them.
inline constexpr std::u16string_view ExcludeSystemDictionary = u"kExcludeSystemDictionary";
inline constexpr std::u16string_view DetectSourceLanguage = u"DetectSourceLanguage";
inline constexpr std::u16string_view UseSimplifiedChineseLanguage = u"UseSimplifiedChineseLanguage";
inline constexpr std::u16string_view ModifyWebPageLinks = u"ModifyWebPageLinks";
inline constexpr std::u16string_view BaseRefForWebPage = u"BaseRefForWebPage";
inline constexpr std::u16string_view SetCharSetForWebPageToUTF8 = u"SetCharSetForWebPageToUTF8";
// Element names of the vocabulary that no operation uses.
inline constexpr std::u16string_view DictionaryElement = u"Dictionary";
inline constexpr std::u16string_view PrivateCommandElement = u"PrivateCommand";
}  // namespace option_names

// The names DetectFormat gives.
namespace format_names {
inline constexpr std::string_view Text = "text";
inline constexpr std::string_view Html = "html";
inline constexpr std::string_view Rtf = "rtf";
inline constexpr std::string_view Doc = "doc";
inline constexpr std::string_view Pdf = "pdf";
inline constexpr std::string_view Xml = "xml";
// In the vocabulary; DetectFormat never gives it.
inline constexpr std::string_view Unknown = "unknown";
}  // namespace format_names

// The fixed texts of the wire format.
inline constexpr std::u16string_view OptionHead = u"<t:Option Name=\"";  // 16 code units
inline constexpr std::u16string_view OptionNameEnd = u"\">";             // 2 code units
inline constexpr std::u16string_view OptionClose = u"</t:Option>";       // 11 code units

class OptionSet {
 public:
  OptionSet() = default;
  OptionSet(const OptionSet&) = default;
  OptionSet(OptionSet&&) = default;
  OptionSet& operator=(const OptionSet&) = default;
  OptionSet& operator=(OptionSet&&) = default;
  // Hands each non-empty temporary-file path to RegisterTempFile, so that
  // the file goes when the process ends.
  ~OptionSet();

  // rawText := text, optionMap := its options, and the three languages.
  void Load(std::u16string_view text);

  // The value of the option, or the default when there is none. An empty
  // map is first decoded again from rawText, so a set whose rawText was
  // given directly answers as a loaded one.
  std::u16string GetOption(std::u16string_view name, std::u16string_view defaultValue) const;
  // The same; with remove true a found option is also erased from optionMap
  // (rawText stays as it was).
  std::u16string GetOption(std::u16string_view name, std::u16string_view defaultValue, bool remove);
  // IsTrueString of the option, read with "1" or "0" as the default.
  bool GetBoolOption(std::u16string_view name, bool defaultValue) const;
  // prefix + "0", prefix + "1", ... up to the first of these names whose
  // value is empty or missing, which is not in the list.
  std::vector<std::u16string> NumberedKeys(std::u16string_view prefix) const;
  // The values of the names of NumberedKeys, in the same order.
  std::vector<std::u16string> NumberedValues(std::u16string_view prefix) const;
  bool HasOption(std::u16string_view name) const;
  // Inserts the pair or replaces the value of a present name (the map is
  // decoded from rawText first when empty, as for a lookup); with rewrite
  // true, rawText becomes SerializeOptions of the map.
  void SetOption(std::u16string_view name, std::u16string_view value, bool rewrite);

  // The format of a request: "TranslationFormat" ("txt" in any letter case
  // meaning "text"), else the first true of "HTML", "RTF", "DOC", "PDF",
  // "XML", else what the beginning of the source text looks like. Kept in
  // formatName.
  std::string DetectFormat(std::u16string_view source);

  // Reads a master request of a remote translation service; defined with
  // the remote-service records.
  void LoadMasterRequest(std::u16string_view text);
  // Empties optionMap and inserts the options of the text as DecodeOptions
  // does, without "UDs_" names unless userDictionariesAllowed and without
  // "TDs_" names unless technicalDictionariesAllowed; defined with the
  // remote-service records.
  void DecodeFilteredOptions(std::u16string_view text);

  // Request format version; set only by LoadMasterRequest (from
  // "TransVersion").
  std::int32_t versionNumber = 1;
  std::u16string sourceLanguage;
  std::u16string translationLanguage;
  // A two-letter language code.
  std::u16string uiLanguage;
  // The options text given to Load.
  std::u16string rawText;
  // The content of a "MasterOptions" element, kept by LoadMasterRequest.
  std::u16string masterOptions;
  // What DetectFormat found.
  std::string formatName;
  // Temporary files that belong to the request (narrow paths). Nothing in
  // the engine fills them; a host-side owner may, and then the files are
  // deleted at exit.
  std::string tempPathA;
  std::string tempPathB;
  // Whether LoadMasterRequest takes "UDs_" and "TDs_" options.
  std::uint8_t userDictionariesAllowed = 1;
  std::uint8_t technicalDictionariesAllowed = 1;
  // Every option by name, in ascending code-unit order. Filled again from
  // rawText when a lookup finds it empty, also by the const readers.
  mutable OptionMap optionMap;

 private:
  const OptionMap& DecodedMap() const;
};

// Reads the next option at or after position: true with its name and value
// (position just past its "</t:Option>"), false when there is none, when it
// is cut short, or when its name is empty, which ends the reading of the
// whole text. Name and value are cleared first. A position outside the text
// (-1 included) finds nothing.
bool NextOption(std::u16string_view text, std::u16string& name, std::u16string& value, std::int32_t& position);
// Every option of the text; of two with the same name the first one counts.
OptionMap DecodeOptions(std::u16string_view text);
// The options in key order, one line feed between two of them, names and
// values as they are (no escaping). An empty map gives the empty text.
std::u16string SerializeOptions(const OptionMap& map);
// Equal version, options text and format. Sets whose text and map are both
// non-empty are compared by the text their map writes, so that differences
// of layout, duplicates and ignored text between options do not count. The
// two sets are left as they were.
bool OptionSetsEqual(const OptionSet& a, const OptionSet& b);

// Exactly "1", "TRUE", "true" or "True"; nothing is trimmed.
bool IsTrueString(std::u16string_view text);
// Decimal digits, with "-" in front of a negative number.
std::u16string IntToWString(std::int32_t n);

}  // namespace zr
