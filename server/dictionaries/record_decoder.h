// The dictionary record decoder: the grammar-code bytes of the Dutch side of
// a record pair back into an entry's named fields, with the pattern texts,
// suffix, irregular-verb reference and inflected Dutch forms rebuilt from
// the rule tables, and the entry written as markup for the host.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/rule_tables.h"

namespace zr {

// Fills the entry (whose Source, Translation and SemanticFeatures the caller
// has set) from the 16 code bytes; false when its POS fails the filter ("*"
// passes every POS), the entry then being incomplete.
bool DecodeRecordPair(DictionaryEntry& entry, const std::uint8_t* codes, std::u16string_view posFilter,
                      bool multiWordSource, EngineDirection direction = BuildDirection());

// The entry's elements without an enclosing element, every value escaped.
std::u16string WriteEntryXml(const DictionaryEntry& entry);

// The code-to-value maps; "" for codes outside them unless noted.
std::u16string PosName(std::uint8_t code);  // "Special" for every unknown code
std::u16string SemanticFeatureName(std::uint8_t code);
std::u16string GenderName(std::uint8_t code);
std::u16string AttributeTypeName(std::uint8_t code);
std::u16string RequiresName(std::uint8_t code);
std::u16string VerbAspectName(std::uint8_t code);
std::u16string VerbTypeName(std::uint8_t code);

// The pattern of the row keyed by the class letter, and the inflected forms
// of that row appended to the entry's Translation_Inflections.
std::u16string PatternFromClassLetter(DictionaryEntry& entry, std::uint8_t letter, const std::u16string& word,
                                      const std::u16string& alteration, RuleTable& table);
void BuildInflectedForms(DictionaryEntry& entry, const std::u16string& word, const std::u16string& alteration,
                         const RuleTable::Row& row);
std::u16string SuffixKeyFromCodes(const std::uint8_t* codes);
std::u16string SuffixFromKey(const std::u16string& key);
// The irregular-verb reference of a verb: the matching "Verb.txt" row's
// column 1, "#" and its key; "regular" when no row matches.
std::u16string SpecialInflectionsFromCodes(std::uint8_t c5, std::uint8_t c10, std::uint8_t c11,
                                           const std::u16string& verb);

}  // namespace zr
