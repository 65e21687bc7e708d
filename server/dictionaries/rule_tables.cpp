/*
 * Loads and serves the seven Dutch morphology tables and the helpers built on them. Each RuleTable
 * reads its file on the first Find or Rows, under its mutex. AddRow splits each line into a key
 * and padded fields, stored in a key-ordered map that callers scan for first-match lookups. The
 * table accessors hold function-local statics, so each table is created once per process, and
 * ResetRuleTables empties them all. EncodeFromRuleTable and WriteKeyCodes write the code bytes
 * that DecodeRecordPair reads back, and AlterationText describes an alteration in the current UI
 * language.
 */
#include "server/dictionaries/rule_tables.h"

#include <array>

#include "server/engine/engine_folders.h"
#include "server/support/file_utils.h"
#include "server/support/text_conversion.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

constexpr char kTablesSubfolder[] = "\\Tables\\";

// The description of an alteration in each message language: "<1>" the text
// that changes, "<2>" its replacement, "<3>" the position.
struct AlterationWords {
  std::u16string_view pattern;
  std::u16string_view none;
};

AlterationWords WordsFor(MessageLanguageId language) {
  // English, and any value not listed, falls through to the English template.
  switch (language) {
    case MessageLanguageId::Chinese: return {u"<1>\u5230<2>\u5728<3>", u"None"};
    case MessageLanguageId::Dutch: return {u"<1> naar <2> bij <3>", u"Geen"};
    case MessageLanguageId::French: return {u"<1> en <2> \u00E0 <3>", u"Aucun"};
    case MessageLanguageId::German: return {u"<1> in <2> bei <3>", u"Keine(r)"};
    case MessageLanguageId::Italian: return {u"<1> modificata(e)in <2> in <3>", u"Nessuno"};
    case MessageLanguageId::Portuguese: return {u"<1> para <2> em <3>", u"Nenhum"};
    case MessageLanguageId::Spanish: return {u"<1> por <2> en <3>", u"Ninguno"};
    case MessageLanguageId::English: break;
  }
  return {u"<1> to <2> at <3>", u"None"};
}

// Fills "<1>" to "<3>" in one pass, so an argument is never read as a
// placeholder.
std::u16string FillPattern(std::u16string_view pattern, const std::array<std::u16string, 3>& arguments) {
  std::u16string out;
  // A placeholder is exactly '<', a digit from 1 to 3, and '>'; anything else, such as "<4>" or a
  // '<' near the end, is copied unchanged. For example, "<1> to <2> at <3>" with "a", "e" and "3"
  // gives "a to e at 3".
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'<' && i + 2 < pattern.size() && pattern[i + 2] == u'>' && pattern[i + 1] >= u'1' &&
        pattern[i + 1] <= u'3') {
      out += arguments[pattern[i + 1] - u'1'];
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::u16string Decimal(std::int32_t n) {
  // to_string produces only ASCII digits and a minus sign, so widening each char to char16_t is
  // exact.
  const std::string text = std::to_string(n);
  return std::u16string(text.begin(), text.end());
}

}  // namespace

RuleTable::RuleTable(std::string fileName, std::int32_t columnCount)
    : fileName_(std::move(fileName)), columnCount_(columnCount) {}

void RuleTable::EnsureLoaded() {
  const std::lock_guard<std::mutex> lock(loading_);
  // An empty file, or one with only comment lines, leaves rows_ empty, so it is read again on the
  // next use. A failed load is not retried until Reset.
  if (rows_.empty() && !loadFailed_) Load();
}

void RuleTable::Load() {
  try {
    const std::u16string text = ReadUtf16File(ExecutableFolder() + kTablesSubfolder + fileName_);
    std::size_t start = 0;
    for (;;) {
      // Lines end at LF, and one CR just before the LF is dropped. The text after the last LF is a
      // line too; AddRow skips empty lines.
      const std::size_t lf = text.find(u'\n', start);
      if (lf == std::u16string::npos) {
        AddRow(std::u16string_view(text).substr(start));
        break;
      }
      std::size_t end = lf;
      if (end > start && text[end - 1] == u'\r') --end;
      AddRow(std::u16string_view(text).substr(start, end - start));
      start = lf + 1;
    }
  } catch (...) {
    loadFailed_ = true;
  }
}

void RuleTable::AddRow(std::u16string_view line) {
  if (line.empty()) return;
  std::u16string key;
  bool haveKey = false;
  Row row;
  std::u16string field;
  for (const char16_t c : line) {
    if (c != u'\t') {
      field += c;
      continue;
    }
    if (!haveKey) {
      // A line whose key is empty or starts with ';' is dropped whole.
      if (field.empty() || field[0] == u';') return;
      key = std::move(field);
      haveKey = true;
    } else {
      row.push_back(std::move(field));
    }
    field.clear();
  }
  // The text after the last TAB is the final field. A line with no TAB is stored under the empty
  // key, with the whole line as column 1. Every row is then padded to columnCount + 1 entries; for
  // example, Verb.txt rows have at least six, so row[4] exists.
  row.push_back(std::move(field));
  while (row.size() < static_cast<std::size_t>(columnCount_) + 1) row.emplace_back();
  // emplace keeps the existing row for a key, so a later line with the same key is ignored.
  rows_.emplace(std::move(key), std::move(row));
}

const RuleTable::Row* RuleTable::Find(std::u16string_view key) {
  EnsureLoaded();
  // The map is keyed by std::u16string, so the view is copied to look it up.
  const auto it = rows_.find(std::u16string(key));
  return it == rows_.end() ? nullptr : &it->second;
}

const std::map<std::u16string, RuleTable::Row>& RuleTable::Rows() {
  EnsureLoaded();
  return rows_;
}

std::u16string RuleTable::PatternOf(const Row& row) {
  // A short row contributes empty text for each missing column.
  return (row.size() > 0 ? row[0] : u"") + (row.size() > 1 ? row[1] : u"");
}

void RuleTable::Reset() {
  const std::lock_guard<std::mutex> lock(loading_);
  rows_.clear();
  loadFailed_ = false;
}

RuleTable& VerbPrefixesTable() {
  // A function-local static is constructed once, on the first call; the second argument is the
  // column count used for padding.
  static RuleTable table("Verb_Prefixes.txt", 1);
  return table;
}
RuleTable& VerbSuffixesTable() {
  static RuleTable table("Verb_Suffixes.txt", 1);
  return table;
}
RuleTable& NounPluralTable() {
  static RuleTable table("Noun_Plural.txt", 1);
  return table;
}
RuleTable& VerbTable() {
  static RuleTable table("Verb.txt", 5);
  return table;
}
RuleTable& AdjectiveTable() {
  static RuleTable table("Adjective.txt", 4);
  return table;
}
RuleTable& AdjectiveAlterationsTable() {
  static RuleTable table("AdjectiveAlterations.txt", 2);
  return table;
}
RuleTable& NounAlterationsTable() {
  static RuleTable table("NounAlterations.txt", 2);
  return table;
}

void ResetRuleTables() {
  for (RuleTable* table : {&VerbPrefixesTable(), &VerbSuffixesTable(), &NounPluralTable(), &VerbTable(),
                           &AdjectiveTable(), &AdjectiveAlterationsTable(), &NounAlterationsTable()}) {
    table->Reset();
  }
}

bool EncodeFromRuleTable(CodeBytes codes, int p, std::u16string_view value, RuleTable& table, bool letterOnly) {
  // Rows are scanned in key order, so when several rows share a pattern the smallest key is
  // encoded.
  for (const auto& [key, row] : table.Rows()) {
    if (RuleTable::PatternOf(row) != value) continue;
    if (letterOnly) {
      // With letterOnly, only the low byte of the key's first character is stored at p + 1; an
      // empty key stores 0.
      codes[p + 1] = static_cast<std::uint8_t>(key.empty() ? 0 : key[0] & 0xFF);
    } else {
      WriteKeyCodes(codes, p, key);
    }
    return true;
  }
  return false;
}

void WriteKeyCodes(CodeBytes codes, int p, std::u16string_view text) {
  const std::string bytes = WStringToString(text, 1252);
  // Slot p uses bytes 3p + 6 to 3p + 8: the length, then up to two bytes. For example, key "ab" at
  // p = 0 writes 2, 'a' and 'b' into bytes 6 to 8, which SuffixKeyFromCodes reads back. A longer
  // key keeps only the low byte of its length and its first two bytes.
  codes[3 * p + 6] = static_cast<std::uint8_t>(bytes.size() & 0xFF);
  codes[3 * p + 7] = bytes.size() > 0 ? static_cast<std::uint8_t>(bytes[0]) : 0;
  codes[3 * p + 8] = bytes.size() > 1 ? static_cast<std::uint8_t>(bytes[1]) : 0;
}

std::u16string AlterationText(std::u16string_view pos, std::int32_t position, std::int32_t code) {
  const AlterationWords words = WordsFor(MessageLanguage(CurrentUILanguage()));
  // For example, position 3 and code 'e' give "3,e;", followed by the filled template when the
  // table has a row keyed 'e'.
  if (position <= 0) return std::u16string(words.none);
  const char16_t codeChar = static_cast<char16_t>(code & 0xFF);
  std::u16string text = Decimal(position) + u"," + std::u16string(1, codeChar) + u";";
  RuleTable* table = nullptr;
  if (pos == u"Adjective") {
    table = &AdjectiveAlterationsTable();
  } else if (pos == u"Noun") {
    table = &NounAlterationsTable();
  }
  if (table == nullptr) return text;
  const RuleTable::Row* row = table->Find(std::u16string(1, codeChar));
  if (row == nullptr) return text;
  // The template receives column 1, column 2 and the position as <1>, <2> and <3>.
  return text + FillPattern(words.pattern, {(*row)[0], (*row)[1], Decimal(position)});
}

bool IsDutchVerbPrefix(std::u16string_view text) {
  static constexpr std::array<std::u16string_view, 13> kPrefixes = {u"aan",   u"anti", u"be",  u"door", u"er",
                                                                    u"ge",    u"god",  u"her", u"mis",  u"om",
                                                                    u"onder", u"ont",  u"ver"};
  for (const std::u16string_view prefix : kPrefixes) {
    // Only an exact match counts: "ver" is a prefix, but "verge" is not.
    if (text == prefix) return true;
  }
  return false;
}

}  // namespace zr
