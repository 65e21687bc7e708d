/*
 * Answers the entry editor's morphology commands from the rule tables. Each command rejects an
 * over-long document first, reads its inputs with Input as unescaped element text, and writes each
 * result item as an escaped element with Element; the items are concatenated with no enclosing
 * element. Pattern lists come from CollectPatterns and RowMatchesWord, alteration lists from
 * AlterationCandidates and AlterationOccurrences, and inflected forms from FindRowByPattern and
 * BuildInflectedForms. Results follow the tables' key order. The EngineAdaptor methods at the end
 * forward to these functions, and one of them sets the UI language first.
 */
#include "server/dictionaries/morphology_commands.h"

#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/localized_label.h"
#include "server/dictionaries/record_decoder.h"
#include "server/dictionaries/vocabulary.h"
#include "server/engine/engine_adaptor.h"
#include "server/support/markup.h"

namespace zr {
namespace {

// Returns empty for a column that a short row lacks, so callers never index past the row.
std::u16string_view Field(const RuleTable::Row& row, std::size_t index) {
  return index < row.size() ? std::u16string_view(row[index]) : std::u16string_view();
}

std::u16string Input(std::u16string_view command, std::u16string_view name) {
  return UnescapeXml(GetXmlElement(command, name));
}

std::u16string Element(std::u16string_view name, std::u16string_view value) {
  return MakeXmlElement(name, EscapeXml(value));
}

bool TooLong(std::u16string_view command) { return command.size() > kMaxCommandLength; }

}  // namespace

bool RowMatchesWord(std::u16string_view word, const RuleTable::Row& row, int from, int to, int mode) {
  // Mode 2 passes every row. Any other mode tests fields from..to and skips negative indexes. An
  // empty field counts as a match, so a row whose selected column is empty matches every word. For
  // example, field "ver" matches "vergeven" but not "geven".
  if (mode == 2) return true;
  for (int i = from; i <= to; ++i) {
    if (i < 0) continue;
    const std::u16string_view field = Field(row, static_cast<std::size_t>(i));
    if (field.empty() || word.substr(0, field.size()) == field) return true;
  }
  return false;
}

std::vector<std::u16string> CollectPatterns(RuleTable& table, std::u16string_view word, int from, int to, int mode) {
  std::vector<std::u16string> patterns;
  for (const auto& [key, row] : table.Rows()) {
    if (RowMatchesWord(word, row, from, to, mode)) patterns.push_back(RuleTable::PatternOf(row));
  }
  return patterns;
}

void AlterationOccurrences(std::vector<std::u16string>& list, std::u16string_view word, std::u16string_view pos,
                           const std::u16string& key, const RuleTable::Row& row) {
  const std::u16string_view text = Field(row, 0);
  // An empty text would "occur" everywhere; it describes no alteration.
  if (text.empty() || key.empty()) return;
  // Searching again from hit + 1 finds overlapping occurrences: text "aa" in "aaaa" gives hits 0,
  // 1 and 2, which become positions 1, 2 and 3. The code passed on is the row key's first
  // character.
  for (std::size_t hit = word.find(text); hit != std::u16string_view::npos; hit = word.find(text, hit + 1)) {
    list.push_back(AlterationText(pos, static_cast<std::int32_t>(hit + 1), key.front()));
  }
}

std::vector<std::u16string> AlterationCandidates(RuleTable& table, std::u16string_view word, std::u16string_view pos) {
  // The no-alteration entry (position 0) always comes first, so the list is never empty, even when
  // the table failed to load.
  std::vector<std::u16string> list{AlterationText(pos, 0, 0)};
  for (const auto& [key, row] : table.Rows()) AlterationOccurrences(list, word, pos, key, row);
  return list;
}

const RuleTable::Row* FindRowByPattern(std::u16string_view pattern, RuleTable& table) {
  for (const auto& [key, row] : table.Rows()) {
    if (RuleTable::PatternOf(row) == pattern) return &row;
  }
  return nullptr;
}

std::u16string InflectionPatternsCommand(std::u16string_view command) {
  if (TooLong(command)) return {};
  const std::u16string source = Input(command, vocab::Source);
  if (source.empty()) return {};
  const std::u16string pos = Input(command, vocab::POS);
  std::vector<std::u16string> patterns;
  std::vector<std::u16string> specials;
  if (pos == vocab::Noun) {
    patterns = CollectPatterns(NounPluralTable(), source, 0, 0, 2);
  } else if (pos == vocab::Verb) {
    const std::u16string prefix = Input(command, vocab::Prefix);
    // Prefix rows are matched on column 2 against the prefix followed by the source.
    patterns = CollectPatterns(VerbPrefixesTable(), prefix + source, 1, 1, 1);
    // A single-space pattern always follows the matched prefix patterns, even when none matched.
    patterns.push_back(u" ");
    // The stem drops as many leading characters of the source as the prefix has. The count is
    // clamped to the source length, so substr never throws.
    const std::u16string stem = source.substr(std::min(prefix.size(), source.size()));
    for (const auto& [key, row] : VerbTable().Rows()) {
      const std::u16string_view infinitive = Field(row, 1);
      if (infinitive.size() > stem.size()) continue;
      // The last occurrence of column 2 in the stem is used. For example, stem "vergeven" with
      // column 2 "geven" gives k = 3, and "ver" is an inseparable prefix, so the row is offered.
      const std::size_t k = stem.rfind(infinitive);
      if (k == std::u16string::npos) continue;
      const std::u16string candidate = std::u16string(Field(row, 0)) + u"#" + key;
      if (k == 0 || IsDutchVerbPrefix(std::u16string_view(stem).substr(0, k))) {
        specials.push_back(candidate);
      } else if (!key.empty() && key.front() == u'f') {
        specials.push_back(candidate);
        break;
      }
    }
    // "regular" is always the last special inflection offered for a verb.
    specials.push_back(u"regular");
  }
  std::u16string answer;
  for (const std::u16string& pattern : patterns) answer += Element(vocab::InflectionPattern, pattern);
  for (const std::u16string& special : specials) answer += Element(vocab::SpecialInflections, special);
  return answer;
}

std::u16string AlterationPatternsCommand(std::u16string_view command) {
  if (TooLong(command)) return {};
  const std::u16string source = Input(command, vocab::Source);
  if (source.empty()) return {};
  const std::u16string pos = Input(command, vocab::POS);
  std::vector<std::u16string> list;
  // Only nouns and non-short adjectives have alterations. Any other POS, a short adjective
  // included, gets an empty answer.
  if (pos == vocab::Noun) {
    list = AlterationCandidates(NounAlterationsTable(), source, vocab::Noun);
  } else if (pos == vocab::Adjective && Input(command, vocab::AdjectiveShort) != u"1") {
    list = AlterationCandidates(AdjectiveAlterationsTable(), source, vocab::Adjective);
  }
  std::u16string answer;
  for (const std::u16string& item : list) answer += Element(vocab::Alteration, item);
  return answer;
}

std::u16string InflectCommand(std::u16string_view command) {
  // Unlike the other commands, an over-long document still gets an answer: an empty
  // SourceInflections element.
  if (TooLong(command)) return Element(vocab::SourceInflections, u"");
  DictionaryEntry entry;
  const std::u16string source = Input(command, vocab::Source);
  entry.POS = Input(command, vocab::POS);
  const std::u16string pattern = Input(command, vocab::InflectionPattern);
  const std::u16string alteration = Input(command, vocab::Alteration);
  RuleTable* table = nullptr;
  if (entry.POS == vocab::Noun) {
    table = &NounPluralTable();
  } else if (entry.POS == vocab::Adjective && Input(command, vocab::AdjectiveShort) != u"1") {
    table = &AdjectiveTable();
  }
  // Verbs, short adjectives, other POS values and an unknown pattern leave Translation_Inflections
  // empty, which gives an empty element.
  if (table != nullptr) {
    if (const RuleTable::Row* row = FindRowByPattern(pattern, *table)) {
      BuildInflectedForms(entry, source, alteration, *row);
    }
  }
  return Element(vocab::SourceInflections, entry.Translation_Inflections);
}

std::u16string PrefixAndSuffixListsCommand() {
  std::u16string answer;
  for (const auto& [key, row] : VerbSuffixesTable().Rows()) answer += Element(vocab::Suffix, Field(row, 0));
  // Prefixes are listed from column 2 and suffixes from column 1, each in key order.
  for (const auto& [key, row] : VerbPrefixesTable().Rows()) answer += Element(vocab::Prefix, Field(row, 1));
  return answer;
}

// The adaptor's commands answer in the caller's interface language (the
// alteration descriptions are localized).
std::u16string EngineAdaptor::GetInflectionPatterns(const std::u16string& command) {
  return InflectionPatternsCommand(command);
}
std::u16string EngineAdaptor::GetAlterationPatterns(const std::u16string& command) {
  // The scope is held across the whole command, so that AlterationText, which reads
  // CurrentUILanguage, describes alterations in options.uiLanguage.
  UILanguageScope language(options.uiLanguage);
  return AlterationPatternsCommand(command);
}
std::u16string EngineAdaptor::Inflect(const std::u16string& command) { return InflectCommand(command); }
std::u16string EngineAdaptor::GetPrefixAndSuffixLists(const std::u16string&) { return PrefixAndSuffixListsCommand(); }

}  // namespace zr
