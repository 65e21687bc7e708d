/*
 * Decodes the grammar-code bytes of a record into an entry's named fields, and writes entries back
 * out as element markup. DecodeRecordPair maps the bytes by POS through the Lookup-based name
 * tables. For nouns, verbs and long adjectives it resolves a class letter through a rule table
 * with PatternFromClassLetter, which also appends the inflected forms through BuildInflectedForms.
 * The verb suffix and the irregular-verb reference come from code bytes 5 to 11 through
 * SuffixKeyFromCodes, SuffixFromKey and SpecialInflectionsFromCodes. WriteEntryXml then emits the
 * fields in a fixed order.
 */
#include "server/dictionaries/record_decoder.h"

#include <algorithm>
#include <vector>

#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

using NameMap = std::initializer_list<std::pair<std::uint8_t, std::u16string_view>>;

// Searches linearly, so for a code listed twice the first pair wins. Codes not listed give the
// fallback, which is empty unless the caller passes one.
std::u16string Lookup(NameMap map, std::uint8_t code, std::u16string_view otherwise = u"") {
  for (const auto& [c, name] : map) {
    if (c == code) return std::u16string(name);
  }
  return std::u16string(otherwise);
}

}  // namespace

std::u16string PosName(std::uint8_t code) {
  // 'a' and 's' both name an adjective; DecodeRecordPair tells the short form apart by testing
  // byte 0 itself.
  return Lookup({{'a', u"Adjective"},
                 {'s', u"Adjective"},
                 {'d', u"Adverb"},
                 {'n', u"Noun"},
                 {'v', u"Verb"},
                 {'p', u"Preposition"},
                 {'r', u"Participle"},
                 {'t', u"Article"},
                 {'2', u"Conjunction"},
                 {'c', u"Conjunction"},
                 {'6', u"Interjection"}},
                code, u"Special");
}

std::u16string SemanticFeatureName(std::uint8_t code) {
  return Lookup({{0xA3, u"Geography"},
                 {'t', u"Time"},
                 {'d', u"Quantity"},
                 {'l', u"Nationality"},
                 {'n', u"Name"},
                 {'p', u"Profession"}},
                code);
}

std::u16string GenderName(std::uint8_t code) {
  return Lookup({{'1', u"Masculine"},
                 {'2', u"Plural"},
                 {'3', u"Feminine"},
                 {'4', u"Neuter"},
                 {'5', u"Special"},
                 {'6', u"Special"},
                 {'7', u"Special"},
                 {'8', u"Special"}},
                code);
}

std::u16string AttributeTypeName(std::uint8_t code) {
  // Unlike most other maps, these codes are byte values, not digit characters: 0 and '0' are
  // different codes.
  return Lookup({{0, u"AttributeType_Adjective"},
                 {1, u"AttributeType_Possesive"},
                 {2, u"AttributeType_Numeral"},
                 {5, u"AttributeType_Numeral"},
                 {6, u"AttributeType_Numeral"}},
                code);
}

std::u16string RequiresName(std::uint8_t code) {
  return Lookup({{'1', u"RequiresNominative"},
                 {'2', u"RequiresGenitive"},
                 {'a', u"RequiresGenitive"},
                 {'g', u"RequiresGenitive"},
                 {'l', u"RequiresGenitive"},
                 {'3', u"RequiresDative"},
                 {'i', u"RequiresDative"},
                 {'4', u"RequiresAccusative"},
                 {'b', u"RequiresAccusative"},
                 {'e', u"RequiresAccusative"},
                 {'j', u"RequiresAccusative"},
                 {'n', u"RequiresAccusative"},
                 {'5', u"RequiresInstrumental"},
                 {'d', u"RequiresInstrumental"},
                 {'m', u"RequiresInstrumental"},
                 {'o', u"RequiresInstrumental"},
                 {'6', u"RequiresPrepositional"},
                 {'7', u"RequiresDativeAnimateAccusativeInanimate"}},
                code);
}

std::u16string VerbAspectName(std::uint8_t code) {
  return Lookup({{'0', u"imperfect infinitive/present"},
                 {'2', u"imperfect past"},
                 {'3', u"perfect infinitive/present"},
                 {'4', u"perfect past"},
                 {'t', u"transitive"},
                 {'s', u"reflexive"}},
                code);
}

std::u16string VerbTypeName(std::uint8_t code) {
  // Code 0 is the byte value zero and gives "Simple"; the other codes are characters.
  return Lookup({{0, u"Simple"},
                 {'m', u"Modal"},
                 {'h', u"VerbType_AuxiliaryHebben"},
                 {'i', u"AuxiliaryIs"},
                 {'d', u"AuxiliaryDo"},
                 {'b', u"AuxiliaryBeen"},
                 {'s', u"VerbType_AuxiliaryZijn"},
                 {'w', u"VerbType_AuxiliaryWorden"},
                 {'a', u"VerbType_AuxiliaryOther"},
                 {'H', u"VerbType_RequiresHebben"},
                 {'S', u"VerbType_RequiresZijn"},
                 {'&', u"VerbType_RequiresHebbenAndZijn"}},
                code);
}

std::u16string PatternFromClassLetter(DictionaryEntry& entry, std::uint8_t letter, const std::u16string& word,
                                      const std::u16string& alteration, RuleTable& table) {
  // The key is the class letter as a single character. When no row has that key, nothing is
  // appended and the pattern is empty.
  const RuleTable::Row* row = table.Find(std::u16string(1, static_cast<char16_t>(letter)));
  if (row == nullptr) return u"";
  BuildInflectedForms(entry, word, alteration, *row);
  return RuleTable::PatternOf(*row);
}

void BuildInflectedForms(DictionaryEntry& entry, const std::u16string& word, const std::u16string& alteration,
                         const RuleTable::Row& row) {
  // Verb forms are not built here; a verb entry is left untouched.
  if (entry.POS == u"Verb") return;
  std::int32_t p = -1;
  // ReadAlteration yields the alteration code and may set p. p starts at -1, so no replacement is
  // made unless a position is supplied.
  const std::int32_t code = ReadAlteration(alteration, p);
  std::u16string changed;
  std::vector<std::u16string> replacements;
  RuleTable* table = entry.POS == u"Adjective" ? &AdjectiveAlterationsTable()
                     : entry.POS == u"Noun"    ? &NounAlterationsTable()
                                               : nullptr;
  if (code != 0 && table != nullptr) {
    // The alteration row is keyed by the code's low byte. Column 1 is the text replaced and column
    // 2 its replacement. Adjectives get the replacement in their first two forms, nouns only in
    // their first.
    if (const RuleTable::Row* alter = table->Find(std::u16string(1, static_cast<char16_t>(code & 0xFF)))) {
      changed = (*alter)[0];
      replacements.assign(entry.POS == u"Adjective" ? 2 : 1, (*alter)[1]);
    }
  }
  // A code without its alteration row leaves the word unchanged in every
  // form, rather than guessing a change.
  std::vector<std::u16string> made;
  // Each column from 2 on gives one form: the word, altered where that field index has a
  // replacement, plus that column's ending. Entries padded by RuleTable are empty and give the
  // bare word. For example, word "boek" with a row of "" and "en" gives the single form "boeken".
  for (std::size_t i = 1; i < row.size(); ++i) {
    std::u16string form = word;
    const std::size_t field = i - 1;
    // The replacement covers at most changed.size() characters and is clipped at the word's end. A
    // position past the end skips the replacement.
    if (p >= 0 && field < replacements.size() && static_cast<std::size_t>(p) <= form.size()) {
      form.replace(p, std::min(changed.size(), form.size() - p), replacements[field]);
    }
    form += row[i];
    // Repeated forms are listed once. New forms are appended to whatever the entry already holds,
    // separated by ", ".
    if (std::find(made.begin(), made.end(), form) != made.end()) continue;
    made.push_back(form);
    if (!entry.Translation_Inflections.empty()) entry.Translation_Inflections += u", ";
    entry.Translation_Inflections += form;
  }
}

// Reads the key in the layout WriteKeyCodes uses for slot 0: byte 6 holds the length, bytes 7 and
// 8 the characters. At most two characters are read, and a length of 0 gives an empty key.
std::u16string SuffixKeyFromCodes(const std::uint8_t* c) {
  std::string key;
  if (c[6] >= 1) key += static_cast<char>(c[7]);
  if (c[6] >= 2) key += static_cast<char>(c[8]);
  // Code page 1252 turns the key bytes back into the characters WriteKeyCodes converted them from.
  return StringToWString(key, 1252);
}

std::u16string SuffixFromKey(const std::u16string& key) {
  const RuleTable::Row* row = VerbSuffixesTable().Find(key);
  // An unknown key gives no suffix.
  return row == nullptr ? u"" : (*row)[0];
}

std::u16string SpecialInflectionsFromCodes(std::uint8_t c5, std::uint8_t c10, std::uint8_t c11,
                                           const std::u16string& verb) {
  // The high bit of byte 5 is the PartizipII flag, so only its low seven bits take part in
  // selecting the row.
  const std::int32_t c = c5 & 0x7F;
  // d counts a position from the word's end. For example, a verb of 8 characters with c10 = 4
  // gives d = 5. When c11 is zero, d is 0 whatever c10 is.
  const std::int32_t d = c11 == 0 ? 0 : ((static_cast<std::int32_t>(verb.size()) - c10 + 1) & 0xFF);
  for (const auto& [key, row] : VerbTable().Rows()) {
    // Columns 5, 4 and 3 are compared as numbers with c, d and c11. The first row in key order
    // whose three values match and whose text placement passes wins.
    if (WStringToInt(row[4]) != c || WStringToInt(row[3]) != d || WStringToInt(row[2]) != c11) continue;
    const std::u16string& text = row[1];
    if (text.empty() || verb.size() < text.size()) continue;
    const std::size_t k = verb.rfind(text);
    if (k == std::u16string::npos) continue;
    // The last occurrence of column 2 must be at the verb's start or follow an inseparable prefix.
    // A row keyed with 'f' allows any leading text.
    if (k == 0 || key[0] == u'f' || IsDutchVerbPrefix(std::u16string_view(verb).substr(0, k))) {
      // The key goes with the text, so that the reference reads back as
      // the row it came from.
      return row[0] + u"#" + key;
    }
  }
  return u"regular";
}

bool DecodeRecordPair(DictionaryEntry& e, const std::uint8_t* c, std::u16string_view posFilter, bool,
                      EngineDirection direction) {
  // Reset so that an entry whose POS has no alteration writes no Alteration element.
  e.AlterationPosition = 0;
  std::u16string alteration;
  const std::u16string word = e.DutchWord(direction);
  e.POS = PosName(c[0]);
  // A rejected entry keeps its POS but none of the other decoded fields.
  if (posFilter != u"*" && posFilter != e.POS) return false;
  if (e.POS == u"Noun") {
    e.Gender = GenderName(c[1]);
    e.Noun_AnimateObject = (c[2] == 'a' || c[2] == 'p') ? u"1" : u"0";
    e.Noun_GenitiveEnding = c[3] == 1 ? u"1" : u"0";
    e.AlterationPosition = c[10];
    e.AlterationCode = c[11];
    alteration = AlterationText(e.POS, c[10], c[11]);
    // Byte 4 is the plural class. Its lookup also appends the plural forms, using the alteration
    // described by bytes 10 and 11.
    e.Inflection_Pattern = PatternFromClassLetter(e, c[4], word, alteration, NounPluralTable());
  } else if (e.POS == u"Verb") {
    e.VerbAspect = VerbAspectName(c[2]);
    e.VerbType = VerbTypeName(c[3]);
    e.Requires = RequiresName(c[4]);
    e.PartizipII = (c[5] & 0x80) != 0 ? u"0" : u"1";
    // For a verb, byte 1 is the prefix class and the alteration stays empty; BuildInflectedForms
    // adds no forms for a verb.
    e.Inflection_Pattern = PatternFromClassLetter(e, c[1], word, alteration, VerbPrefixesTable());
    e.Suffix = SuffixFromKey(SuffixKeyFromCodes(c));
    // The irregular reference is matched against the word with its suffix attached.
    e.SpecialInflections = SpecialInflectionsFromCodes(c[5], c[10], c[11], word + e.Suffix);
  } else if (e.POS == u"Adjective") {
    e.Adjective_Short = c[0] == 's' ? u"1" : u"0";
    e.AttributeType = AttributeTypeName(c[1]);
    e.AlterationPosition = c[10];
    e.AlterationCode = c[11];
    alteration = AlterationText(e.POS, c[10], c[11]);
    // Only a long adjective (byte 0 'a') gets an inflection pattern and forms.
    if (c[0] == 'a') e.Inflection_Pattern = PatternFromClassLetter(e, c[2], word, alteration, AdjectiveTable());
  } else if (e.POS == u"Preposition") {
    e.Requires = RequiresName(c[1]);
  } else if (e.POS == u"Article") {
    e.Gender = RequiresName(c[1]);
  }
  return true;
}

std::u16string WriteEntryXml(const DictionaryEntry& e) {
  std::u16string out;
  const auto element = [&out](std::u16string_view name, std::u16string_view value) {
    out += MakeXmlElement(name, EscapeXml(value));
  };
  // These eight elements are always written, in this order, even when empty. The later ones appear
  // only when set.
  element(u"Source", e.Source);
  element(u"Translation", e.Translation);
  element(u"POS", e.POS);
  element(u"Dictionary", e.Dictionary);
  element(u"SemanticFeatures", e.SemanticFeatures);
  element(u"Inflection_Pattern", e.Inflection_Pattern);
  element(u"Translation_Inflections", e.Translation_Inflections);
  element(u"SpecialInflections", e.SpecialInflections);
  if (e.POS == u"Verb") {
    // For a verb, the prefix pattern is written a second time, as Prefix.
    if (!e.Inflection_Pattern.empty()) element(u"Prefix", e.Inflection_Pattern);
    if (!e.Suffix.empty()) element(u"Suffix", e.Suffix);
  }
  // The alteration is rebuilt as localized text from the stored position and code.
  if (e.AlterationPosition > 0) element(u"Alteration", AlterationText(e.POS, e.AlterationPosition, e.AlterationCode));
  const std::pair<std::u16string_view, const std::u16string*> optional[] = {
      {u"Requires", &e.Requires},
      {u"AttributeType", &e.AttributeType},
      {u"FixedGender", &e.FixedGender},
      {u"VerbAspect", &e.VerbAspect},
      {u"VerbRequiresThat", &e.VerbRequiresThat},
      {u"VerbType", &e.VerbType},
      {u"Gender", &e.Gender},
      {u"Noun_AnimateObject", &e.Noun_AnimateObject},
      {u"Noun_GenitiveEnding", &e.Noun_GenitiveEnding},
      {u"PartizipII", &e.PartizipII},
      {u"Adjective_Short", &e.Adjective_Short}};
  for (const auto& [name, value] : optional) {
    if (!value->empty()) element(name, *value);
  }
  return out;
}

}  // namespace zr
