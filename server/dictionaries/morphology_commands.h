// The morphology commands the host's entry editor sends through
// ExecuteCommand: the inflection patterns and stem alterations a Dutch word
// allows, its inflected forms, and the verb prefix and suffix lists. All
// answers are computed from the rule tables; nothing is stored, and no
// command reports an error: what cannot be had is left out of the answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/dictionaries/rule_tables.h"

namespace zr {

// A command document longer than this is answered with "".
inline constexpr std::size_t kMaxCommandLength = 64 * 1024;

// The patterns (column 1 + column 2) of the rows that match the word, in
// key order. mode 2 matches every row; mode 1 a row whose fields from..to
// (0 being column 1) hold one that is empty or begins the word.
std::vector<std::u16string> CollectPatterns(RuleTable& table, std::u16string_view word, int from, int to, int mode);
bool RowMatchesWord(std::u16string_view word, const RuleTable::Row& row, int from, int to, int mode);
// The no-alteration word, then one description per occurrence (overlapping
// ones included) of each row's column 1 in the word.
std::vector<std::u16string> AlterationCandidates(RuleTable& table, std::u16string_view word, std::u16string_view pos);
void AlterationOccurrences(std::vector<std::u16string>& list, std::u16string_view word, std::u16string_view pos,
                           const std::u16string& key, const RuleTable::Row& row);
// The row of the first key whose pattern equals the text, or null.
const RuleTable::Row* FindRowByPattern(std::u16string_view pattern, RuleTable& table);

// The four commands on their whole command document.
std::u16string InflectionPatternsCommand(std::u16string_view command);
std::u16string AlterationPatternsCommand(std::u16string_view command);
std::u16string InflectCommand(std::u16string_view command);
std::u16string PrefixAndSuffixListsCommand();

}  // namespace zr
