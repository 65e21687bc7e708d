/*
 * Turns three XML browsing documents into records and back: dictionary metadata (lists of search
 * choices, parts of speech and field descriptions), search parameters, and the labels of field
 * values. Each ReadXml takes the document or an element's content and reads leaves through one
 * unescaping helper. Each WriteXml builds the element again from escaped leaves, so text holding
 * markup characters survives a round trip. Oversized documents, search texts or dictionary lists
 * throw HResultException with E_INVALIDARG before the record is filled any further.
 * SearchParamsRecord also decides whether a dictionary entry matches and whether the parameters
 * are complete enough to run a search.
 */
#include "server/dictionaries/browsing_documents.h"

#include "platform/com.h"
#include "server/dictionaries/vocabulary.h"
#include "server/support/exceptions.h"
#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {
namespace {

// Leaf and ReadLeaf are a matched pair: escaping on write and unescaping on read keep a value such
// as "a<b" intact through a round trip.
std::u16string Leaf(std::u16string_view name, std::u16string_view value) {
  return MakeXmlElement(name, EscapeXml(value));
}

std::u16string ReadLeaf(std::u16string_view content, std::u16string_view name) {
  return UnescapeXml(GetXmlElement(content, name));
}

// Every element of the name in document order (empty ones included).
std::vector<std::u16string> Elements(std::u16string_view document, std::u16string_view name) {
  std::vector<std::u16string> found;
  std::int32_t position = 0;
  while (true) {
    // The loop ends only when FindXmlElement leaves position negative; the increment steps past
    // the element just found, so the next call continues after it instead of finding it again.
    std::u16string content = FindXmlElement(document, name, position);
    if (position < 0) break;
    found.push_back(std::move(content));
    ++position;
  }
  return found;
}

void CheckLength(std::u16string_view document, std::size_t limit) {
  // Runs before any parsing, so an oversized document leaves the record unchanged.
  if (document.size() > limit) throw HResultException(platform::E_INVALIDARG);
}

// The leading decimal digits (with an optional minus sign); 0 without any.
std::int32_t LeadingNumber(std::u16string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == u'-') {
    negative = true;
    ++i;
  }
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Once the digits exceed INT32_MAX the whole result is 0, not a clamped value. So "12ab" gives
    // 12, "-7" gives -7, and both "99999999999" and "-2147483648" give 0.
    if (value > INT32_MAX) return 0;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

void SearchChoice::ReadXml(std::u16string_view content) {
  name = ReadLeaf(content, vocab::Name);
  uiName = ReadLeaf(content, vocab::UIName);
  // Elements returns raw content, so each code is unescaped first. Only its first character is
  // kept ("&amp;x" gives '&'), and codes that unescape to nothing are skipped.
  for (const std::u16string& code : Elements(content, vocab::AllowedFor)) {
    const std::u16string unescaped = UnescapeXml(code);
    if (!unescaped.empty()) allowedFor.push_back(unescaped.front());
  }
}

std::u16string SearchChoice::WriteXml(std::u16string_view elementName) const {
  std::u16string content = Leaf(vocab::Name, name) + Leaf(vocab::UIName, uiName);
  // Each code is written as a one-character leaf, which is the form ReadXml takes back.
  for (char16_t code : allowedFor) content += Leaf(vocab::AllowedFor, std::u16string(1, code));
  return MakeXmlElement(elementName, content);
}

void PosChoice::ReadXml(std::u16string_view content) {
  name = ReadLeaf(content, vocab::Name);
  abbr = ReadLeaf(content, vocab::Abbr);
}

std::u16string PosChoice::WriteXml() const {
  return MakeXmlElement(vocab::P, Leaf(vocab::Name, name) + Leaf(vocab::Abbr, abbr));
}

void FieldDescription::ReadXml(std::u16string_view content) {
  name = ReadLeaf(content, vocab::Name);
  uiName = ReadLeaf(content, vocab::UIName);
  binding = ReadLeaf(content, vocab::Binding);
  type = ReadLeaf(content, vocab::Type);
  // "12px" reads as 12, and a missing column reads as 0. Shown is true only for the exact text
  // "1".
  column = LeadingNumber(ReadLeaf(content, vocab::Column));
  shown = ReadLeaf(content, vocab::Shown) == u"1";
}

std::u16string FieldDescription::WriteXml() const {
  std::u16string content =
      Leaf(vocab::Name, name) + Leaf(vocab::UIName, uiName) + Leaf(vocab::Binding, binding) + Leaf(vocab::Type, type);
  std::string number = std::to_string(column);
  // to_string yields only digits and a minus sign, so widening it one character at a time needs no
  // escaping.
  content += MakeXmlElement(vocab::Column, std::u16string(number.begin(), number.end()));
  content += MakeXmlElement(vocab::Shown, shown ? u"1" : u"0");
  return MakeXmlElement(vocab::F, content);
}

void DictionaryMetaDataRecord::ReadXml(std::u16string_view document) {
  CheckLength(document, kMaxBrowsingDocumentLength);
  rawText = std::u16string(document);
  const std::u16string root = GetXmlElement(document, vocab::DictionaryMetaData);
  for (const std::u16string& item : Elements(GetXmlElement(root, vocab::SearchWhere), vocab::SW)) {
    // emplace_back constructs each item in place and then fills it from that item's content, in
    // document order.
    searchWhere.emplace_back().ReadXml(item);
  }
  for (const std::u16string& item : Elements(GetXmlElement(root, vocab::SearchType), vocab::ST)) {
    searchTypes.emplace_back().ReadXml(item);
  }
  for (const std::u16string& item : Elements(GetXmlElement(root, vocab::POS), vocab::P)) {
    partsOfSpeech.emplace_back().ReadXml(item);
  }
  for (const std::u16string& item : Elements(GetXmlElement(root, vocab::Fields), vocab::F)) {
    fields.emplace_back().ReadXml(item);
  }
}

std::u16string DictionaryMetaDataRecord::WriteXml() const {
  std::u16string where, types, pos, fieldText;
  for (const SearchChoice& choice : searchWhere) where += choice.WriteXml(vocab::SW);
  for (const SearchChoice& choice : searchTypes) types += choice.WriteXml(vocab::ST);
  for (const PosChoice& choice : partsOfSpeech) pos += choice.WriteXml();
  for (const FieldDescription& field : fields) fieldText += field.WriteXml();
  return MakeXmlElement(vocab::DictionaryMetaData,
                        MakeXmlElement(vocab::SearchWhere, where) + MakeXmlElement(vocab::SearchType, types) +
                            MakeXmlElement(vocab::POS, pos) + MakeXmlElement(vocab::Fields, fieldText));
}

void SearchParamsRecord::ReadXml(std::u16string_view document) {
  CheckLength(document, kMaxSearchParamsLength);
  const std::u16string root = GetXmlElement(document, vocab::SearchParams);
  searchWhere = ReadLeaf(root, vocab::SearchWhere);
  searchType = ReadLeaf(root, vocab::SearchType);
  pos = ReadLeaf(root, vocab::POS);
  text = ReadLeaf(root, vocab::Text);
  // The limit applies to the unescaped text, so escape sequences do not count against it.
  if (text.size() > kMaxSearchTextLength) throw HResultException(platform::E_INVALIDARG);
  dictionaries.clear();
  for (const std::u16string& name : Elements(GetXmlElement(root, vocab::Dictionary), vocab::D)) {
    // This test is on the raw content. Empty D elements are skipped and do not count towards
    // kMaxSearchDictionaries. The throw comes when one more non-empty name would go past the
    // limit.
    if (name.empty()) continue;
    if (dictionaries.size() == kMaxSearchDictionaries) throw HResultException(platform::E_INVALIDARG);
    dictionaries.push_back(UnescapeXml(name));
  }
}

std::u16string SearchParamsRecord::WriteXml() const {
  std::u16string names;
  for (const std::u16string& name : dictionaries) names += Leaf(vocab::D, name);
  return MakeXmlElement(vocab::SearchParams, Leaf(vocab::SearchWhere, searchWhere) +
                                                 Leaf(vocab::SearchType, searchType) + Leaf(vocab::POS, pos) +
                                                 Leaf(vocab::Text, text) + MakeXmlElement(vocab::Dictionary, names));
}

bool SearchParamsRecord::PosMatches(std::u16string_view partOfSpeech) const {
  // "*" accepts every part of speech; any other value must match exactly.
  return pos == u"*" || pos == partOfSpeech;
}

bool SearchParamsRecord::TextMatches(std::u16string_view candidate) const {
  if (searchType == vocab::All) return true;
  if (searchType == vocab::Start) {
    // Start is a case-insensitive prefix test: text "ab" matches "ABc". End compares with case, so
    // "ab" does not match "xAB". Exact and Rough both need a case-insensitive match of the whole
    // candidate. Any other type matches nothing.
    return candidate.size() >= text.size() && EqualsNoCaseWide(candidate.substr(0, text.size()), text);
  }
  if (searchType == vocab::End) return candidate.ends_with(text);
  if (searchType == vocab::Exact || searchType == vocab::Rough) {
    return candidate.size() == text.size() && EqualsNoCaseWide(candidate, text);
  }
  return false;
}

bool SearchParamsRecord::Matches(std::u16string_view source, std::u16string_view translation,
                                 std::u16string_view partOfSpeech) const {
  if (!PosMatches(partOfSpeech)) return false;
  // S searches the source, T the translation, B either one. Any other value rejects every entry.
  if (searchWhere == u"S") return TextMatches(source);
  if (searchWhere == u"T") return TextMatches(translation);
  if (searchWhere == u"B") return TextMatches(source) || TextMatches(translation);
  return false;
}

bool SearchParamsRecord::IsComplete(std::int32_t minimumLength) const {
  if (searchWhere.empty() || searchType.empty() || pos.empty() || dictionaries.empty()) return false;
  if (searchType == vocab::All) return true;
  // The length is widened to 64 bits before it is compared with the signed minimum. A minimum of 0
  // or less is therefore met by any text.
  const auto length = static_cast<std::int64_t>(text.size());
  // With minimumLength 3, a Start search for "ab" is not complete. Exact or Rough needs only one
  // character.
  if (searchType == vocab::Start || searchType == vocab::End) return length >= minimumLength;
  return length >= 1;
}

void FieldUINamesRecord::Add(const std::u16string& field, const std::u16string& value, const std::u16string& label) {
  // A repeated field and value pair keeps the last label read.
  fields_[field][value] = label;
}

void FieldUINamesRecord::ReadXml(std::u16string_view document) {
  CheckLength(document, kMaxBrowsingDocumentLength);
  const std::u16string root = GetXmlElement(document, vocab::FieldUINames);
  for (const std::u16string& field : Elements(root, vocab::Field)) {
    if (field.empty()) continue;
    // Each Field element's name applies to every Value inside it. Empty Field and Value elements
    // are skipped.
    const std::u16string name = ReadLeaf(field, vocab::Name);
    for (const std::u16string& value : Elements(field, vocab::Value)) {
      if (!value.empty()) Add(name, ReadLeaf(value, vocab::V), ReadLeaf(value, vocab::U));
    }
  }
}

std::u16string FieldUINamesRecord::GetLabel(std::u16string_view field, std::u16string_view value) const {
  const auto values = fields_.find(std::u16string(field));
  if (values == fields_.end()) return {};
  const auto label = values->second.find(std::u16string(value));
  // An unknown field or value gives an empty string, the same result as a label that is empty.
  return label == values->second.end() ? std::u16string() : label->second;
}

std::u16string FieldUINamesRecord::WriteXml() const {
  std::u16string content;
  // Fields and values are written in the iteration order of fields_, not in the order they were
  // read.
  for (const auto& [field, values] : fields_) {
    std::u16string fieldContent = Leaf(vocab::Name, field);
    for (const auto& [code, label] : values) {
      fieldContent += MakeXmlElement(vocab::Value, Leaf(vocab::V, code) + Leaf(vocab::U, label));
    }
    content += MakeXmlElement(vocab::Field, fieldContent);
  }
  return MakeXmlElement(vocab::FieldUINames, content);
}

}  // namespace zr
