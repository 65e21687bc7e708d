// The Dutch morphology rule tables.
//
// Seven tab-separated UTF-16 files in the installation's "\Tables\" folder
// give what the engine knows of Dutch inflection beyond its small built-in
// analysis of the infinitive: the classes of noun plurals, adjective endings,
// separable verb prefixes and infinitive suffixes, the irregular verbs, and
// the stem alterations of nouns and adjectives. A line is a key, a TAB and
// the row's fields separated by TABs; a line whose key is empty or begins
// with ";" is a comment. Column 1 is the first field after the key.
//
// The tables are loaded on first use and kept for the life of the process;
// a table whose file cannot be read answers every lookup with nothing.
// Every user runs under the engine lock, so loading and reading never
// overlap.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

class RuleTable {
 public:
  using Row = std::vector<std::u16string>;

  RuleTable(std::string fileName, std::int32_t columnCount);

  // Reads ExecutableFolder + "\Tables\" + the file name when the table is
  // neither loaded nor failed; a file without rows is read again next time.
  void EnsureLoaded();
  // Reads the file into the rows; any failure sets loadFailed, keeping the
  // rows added before it.
  void Load();
  // Turns one line into a row (the first row of a key wins).
  void AddRow(std::u16string_view line);
  // The row of the key, or null.
  const Row* Find(std::u16string_view key);
  // Loaded on demand, ordered by key.
  const std::map<std::u16string, Row>& Rows();
  // Column 1 followed by column 2 of a row: the pattern text entries carry.
  static std::u16string PatternOf(const Row& row);

  const std::string& FileName() const { return fileName_; }
  bool LoadFailed() const { return loadFailed_; }
  // Empties the table as if never loaded (tests and a changed folder).
  void Reset();

 private:
  // The tables are the process's, and the server encodes entries on several
  // call threads at once: the first reader loads the rows under the lock,
  // later ones find them loaded.
  std::mutex loading_;
  std::map<std::u16string, Row> rows_;
  std::string fileName_;
  std::int32_t columnCount_;
  bool loadFailed_ = false;
};

// The seven tables of the process.
RuleTable& VerbPrefixesTable();          // "Verb_Prefixes.txt", 1 column
RuleTable& VerbSuffixesTable();          // "Verb_Suffixes.txt", 1 column
RuleTable& NounPluralTable();            // "Noun_Plural.txt", 1 column
RuleTable& VerbTable();                  // "Verb.txt", 5 columns
RuleTable& AdjectiveTable();             // "Adjective.txt", 4 columns
RuleTable& AdjectiveAlterationsTable();  // "AdjectiveAlterations.txt", 2 columns
RuleTable& NounAlterationsTable();       // "NounAlterations.txt", 2 columns

// Forgets what every table loaded, so the next use reads the files again.
void ResetRuleTables();

// The record codes as the encoder writes them: a pointer to the 16 grammar
// code bytes of slot 0.
using CodeBytes = std::uint8_t*;

// The encoder's lookup: the first row in key order whose pattern equals the
// value. With letterOnly the key's first character goes into code p + 1,
// otherwise the key text into codes 3p + 6 to 3p + 8 (WriteKeyCodes). No
// match leaves the codes as they were. True on a match.
bool EncodeFromRuleTable(CodeBytes codes, int p, std::u16string_view value, RuleTable& table, bool letterOnly);
// Code 3p + 6 := the text's length in code page 1252 bytes, 3p + 7 and
// 3p + 8 := its first two bytes (0 where it is shorter).
void WriteKeyCodes(CodeBytes codes, int p, std::u16string_view text);

// The localized description of a stem alteration: position (1-based), ",",
// the code character, ";" and the template of the UI language filled with
// the alteration row's two texts and the position. A position of 0 or less
// gives the UI language's word for "no alteration". A code without a row
// in its table, or a POS other than "Noun" and "Adjective", gives the
// position, code and ";" with no description.
std::u16string AlterationText(std::u16string_view pos, std::int32_t position, std::int32_t code);

// The 13 inseparable Dutch verb prefixes a verb may have in front of the
// text that selects its "Verb.txt" row.
bool IsDutchVerbPrefix(std::u16string_view text);

}  // namespace zr
