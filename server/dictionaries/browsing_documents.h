// The browsing documents exchanged with the host: the schema
// (DictionaryMetaData), one browse request (SearchParams) and the value
// menus of the coded fields (FieldUINames); the dictionary list's document
// is DictionaryInfoList (dictionary_list.h).
//
// Each is a flat run of elements, one per line, without attributes. Every
// value is escaped when written and unescaped when read, so names, labels
// and texts holding "<", "&" or quotation marks come back as they were.
// Labels are kept as UTF-16 text: the engine runs with no ANSI code page
// that could tell Chinese labels from Western ones.
//
// Documents from the host are read with limits: a SearchParams document
// longer than kMaxSearchParamsLength, a search text longer than the
// editor's 255-byte name field or more than kMaxSearchDictionaries
// dictionaries is refused with HResultException(E_INVALIDARG).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

inline constexpr std::size_t kMaxSearchParamsLength = 64 * 1024;
inline constexpr std::size_t kMaxSearchDictionaries = 256;
inline constexpr std::size_t kMaxSearchTextLength = 255;
// The schema and menu readers take documents of at most this length.
inline constexpr std::size_t kMaxBrowsingDocumentLength = 1024 * 1024;

struct SearchChoice {
  std::u16string name;
  std::u16string uiName;
  // Codes the host may use to restrict the choice; the engine never reads them.
  std::vector<char16_t> allowedFor;

  void ReadXml(std::u16string_view content);
  std::u16string WriteXml(std::u16string_view elementName) const;
};

struct PosChoice {
  std::u16string name;
  std::u16string abbr;

  void ReadXml(std::u16string_view content);
  std::u16string WriteXml() const;
};

struct FieldDescription {
  std::u16string name;
  std::u16string uiName;
  std::u16string type;     // "String", "Boolean" or "Number"
  std::u16string binding;  // "Source", "Translation" or "Both"
  std::int32_t column = 0;
  bool shown = false;

  void ReadXml(std::u16string_view content);
  std::u16string WriteXml() const;
};

class DictionaryMetaDataRecord {
 public:
  // Appends what the document holds to the four lists.
  void ReadXml(std::u16string_view document);
  std::u16string WriteXml() const;

  std::u16string rawText;
  std::vector<SearchChoice> searchWhere;
  std::vector<SearchChoice> searchTypes;
  std::vector<PosChoice> partsOfSpeech;
  std::vector<FieldDescription> fields;
};

class SearchParamsRecord {
 public:
  void ReadXml(std::u16string_view document);
  std::u16string WriteXml() const;

  // Whether an entry (its source and translation texts and its part of
  // speech) is one the search asks for: its part of speech matches and, by
  // searchWhere, its source ("S"), its translation ("T") or either ("B")
  // matches the text. Any other searchWhere matches nothing.
  bool Matches(std::u16string_view source, std::u16string_view translation, std::u16string_view partOfSpeech) const;
  // By searchType: "All" anything; "Start" a candidate that begins with the
  // text, ignoring case; "End" one that ends with it, case kept; "Exact"
  // and "Rough" the text itself, ignoring case; any other type nothing.
  bool TextMatches(std::u16string_view candidate) const;
  // pos is "*" or the part of speech itself.
  bool PosMatches(std::u16string_view partOfSpeech) const;
  // Whether the request names a side, a type, a part of speech and at least
  // one dictionary, and its text is long enough for its type: any length
  // for "All", at least minimumLength units for "Start" and "End", at least
  // one for the others.
  bool IsComplete(std::int32_t minimumLength) const;

  std::u16string searchWhere;
  std::u16string searchType;
  std::u16string pos;
  std::u16string text;
  std::vector<std::u16string> dictionaries;
};

// Field name -> value code -> label, both levels in code-unit order; adding
// a pair again replaces its label.
class FieldUINamesRecord {
 public:
  void Add(const std::u16string& field, const std::u16string& value, const std::u16string& label);
  // The label of a field's value code; "" when the field or the code is absent.
  std::u16string GetLabel(std::u16string_view field, std::u16string_view value) const;
  // Adds every value of every non-empty "Field" (empty "Value" elements are
  // skipped).
  void ReadXml(std::u16string_view document);
  std::u16string WriteXml() const;

  const std::map<std::u16string, std::map<std::u16string, std::u16string>>& Fields() const { return fields_; }

 private:
  std::map<std::u16string, std::map<std::u16string, std::u16string>> fields_;
};

}  // namespace zr
