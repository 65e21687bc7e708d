#include "server/engine/options.h"

#include <cstddef>
#include <limits>
#include <utility>

#include "server/support/file_utils.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

// Where the search for the pattern starts, as an index into text; npos for a
// position that names no place in the text.
std::size_t SearchStart(std::u16string_view text, std::int32_t position) {
  if (position < 0 || static_cast<std::size_t>(position) > text.size()) return std::u16string_view::npos;
  return static_cast<std::size_t>(position);
}

// Positions are signed 32-bit; a text too long for them ends the reading
// rather than wrapping to a position before the one just read.
bool ToPosition(std::size_t index, std::int32_t& position) {
  if (index > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
  position = static_cast<std::int32_t>(index);
  return true;
}

}  // namespace

// --- Reading and writing the document ----------------------------------------

bool NextOption(std::u16string_view text, std::u16string& name, std::u16string& value, std::int32_t& position) {
  name.clear();
  value.clear();

  const std::size_t start = SearchStart(text, position);
  const std::size_t head = start == std::u16string_view::npos ? start : text.find(OptionHead, start);
  if (head == std::u16string_view::npos) {
    position = -1;
    return false;
  }
  const std::size_t nameStart = head + OptionHead.size();
  if (!ToPosition(nameStart, position)) return false;

  // An empty name ends the reading of the whole text, not just this option.
  const std::size_t nameEnd = text.find(OptionNameEnd, nameStart);
  if (nameEnd == std::u16string_view::npos || nameEnd == nameStart) return false;
  name.assign(text.substr(nameStart, nameEnd - nameStart));
  const std::size_t valueStart = nameEnd + OptionNameEnd.size();
  if (!ToPosition(valueStart, position)) return false;

  const std::size_t close = text.find(OptionClose, valueStart);
  if (close == std::u16string_view::npos) return false;
  value.assign(text.substr(valueStart, close - valueStart));
  if (!ToPosition(close + OptionClose.size(), position)) return false;
  return !name.empty();
}

OptionMap DecodeOptions(std::u16string_view text) {
  OptionMap map;
  std::u16string name;
  std::u16string value;
  std::int32_t position = 0;
  // emplace never replaces: of two options with one name the first counts.
  while (NextOption(text, name, value, position)) map.emplace(name, value);
  return map;
}

std::u16string SerializeOptions(const OptionMap& map) {
  std::u16string text;
  bool first = true;
  for (const auto& [name, value] : map) {
    if (!first) text += u'\n';
    first = false;
    text += OptionHead;
    text += name;
    text += OptionNameEnd;
    text += value;
    text += OptionClose;
  }
  return text;
}

bool OptionSetsEqual(const OptionSet& a, const OptionSet& b) {
  const auto normalised = [](const OptionSet& set) {
    return !set.rawText.empty() && !set.optionMap.empty() ? SerializeOptions(set.optionMap) : set.rawText;
  };
  return a.versionNumber == b.versionNumber && a.formatName == b.formatName && normalised(a) == normalised(b);
}

bool IsTrueString(std::u16string_view text) {
  return text == u"1" || text == u"TRUE" || text == u"true" || text == u"True";
}

std::u16string IntToWString(std::int32_t n) {
  // Widened first, so that the most negative number has a magnitude too.
  std::int64_t magnitude = n;
  const bool negative = magnitude < 0;
  if (negative) magnitude = -magnitude;
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

// --- OptionSet ------------------------------------------------------------------

OptionSet::~OptionSet() {
  // A destructor must not throw; losing the registration only leaves a
  // temporary file behind.
  try {
    if (!tempPathA.empty()) RegisterTempFile(tempPathA);
    if (!tempPathB.empty()) RegisterTempFile(tempPathB);
  } catch (...) {
  }
}

void OptionSet::Load(std::u16string_view text) {
  rawText.assign(text);
  optionMap = DecodeOptions(rawText);
  sourceLanguage = GetOption(option_names::SourceLanguage, u"");
  translationLanguage = GetOption(option_names::TranslationLanguage, u"");
  uiLanguage = GetOption(option_names::UILanguage, u"");
}

const OptionMap& OptionSet::DecodedMap() const {
  if (optionMap.empty()) optionMap = DecodeOptions(rawText);
  return optionMap;
}

std::u16string OptionSet::GetOption(std::u16string_view name, std::u16string_view defaultValue) const {
  const OptionMap& map = DecodedMap();
  const auto found = map.find(name);
  if (found == map.end()) return std::u16string(defaultValue);
  return found->second;
}

std::u16string OptionSet::GetOption(std::u16string_view name, std::u16string_view defaultValue, bool remove) {
  if (!remove) return std::as_const(*this).GetOption(name, defaultValue);
  DecodedMap();
  const auto found = optionMap.find(name);
  if (found == optionMap.end()) return std::u16string(defaultValue);
  std::u16string value = std::move(found->second);
  optionMap.erase(found);
  return value;
}

bool OptionSet::GetBoolOption(std::u16string_view name, bool defaultValue) const {
  return IsTrueString(GetOption(name, defaultValue ? u"1" : u"0"));
}

std::vector<std::u16string> OptionSet::NumberedKeys(std::u16string_view prefix) const {
  std::vector<std::u16string> keys;
  for (std::int32_t n = 0; n < std::numeric_limits<std::int32_t>::max(); ++n) {
    std::u16string key(prefix);
    key += IntToWString(n);
    if (GetOption(key, u"").empty()) break;
    keys.push_back(std::move(key));
  }
  return keys;
}

std::vector<std::u16string> OptionSet::NumberedValues(std::u16string_view prefix) const {
  std::vector<std::u16string> values;
  for (const std::u16string& key : NumberedKeys(prefix)) values.push_back(GetOption(key, u""));
  return values;
}

bool OptionSet::HasOption(std::u16string_view name) const {
  const OptionMap& map = DecodedMap();
  return map.find(name) != map.end();
}

void OptionSet::SetOption(std::u16string_view name, std::u16string_view value, bool rewrite) {
  // The text's own options first: inserting into a map not yet decoded would
  // hide them from every later lookup, and a rewrite would drop them.
  DecodedMap();
  optionMap.insert_or_assign(std::u16string(name), std::u16string(value));
  if (rewrite) rawText = SerializeOptions(optionMap);
}

std::string OptionSet::DetectFormat(std::u16string_view source) {
  std::string result(format_names::Text);

  const std::string format = WStringToAnsi(GetOption(option_names::TranslationFormat, u""));
  if (!format.empty()) {
    result = EqualsNoCase(format, "txt") ? std::string(format_names::Text) : format;
  } else {
    static constexpr struct {
      std::u16string_view option;
      std::string_view format;
    } kSwitches[] = {
        {option_names::HTML, format_names::Html}, {option_names::RTF, format_names::Rtf},
        {option_names::DOC, format_names::Doc},   {option_names::PDF, format_names::Pdf},
        {option_names::XML, format_names::Xml},
    };
    for (const auto& entry : kSwitches) {
      if (IsTrueString(GetOption(entry.option, u"0"))) {
        result = entry.format;
        break;
      }
    }
  }

  if (result == format_names::Text) {
    static constexpr std::u16string_view kXmlDeclaration = u"<?xml version";
    static constexpr std::u16string_view kHtmlDoctype = u"<!doctype html";
    static constexpr std::u16string_view kHtmlTag = u"<html";
    static constexpr std::u16string_view kRtfHeader = u"{\\rtf1";
    std::u16string head(source.substr(0, 500));
    ToLowerWide(head);
    // An RTF document opens with its header group; XML or HTML that merely
    // quotes one further on stays what it is.
    const std::size_t first = head.find_first_not_of(u" \t\r\n\uFEFF");
    if (first != std::u16string::npos && head.compare(first, kRtfHeader.size(), kRtfHeader) == 0) {
      result = format_names::Rtf;
    } else if (head.find(kXmlDeclaration) != std::u16string::npos) {
      result = format_names::Xml;
    } else if (head.find(kHtmlDoctype) != std::u16string::npos || head.find(kHtmlTag) != std::u16string::npos) {
      result = format_names::Html;
    }
  }

  formatName = result;
  return result;
}

}  // namespace zr
