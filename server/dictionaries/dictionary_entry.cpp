/*
 * Turns a dictionary entry read from markup into the fixed-layout byte records the engine stores.
 * Each text field is unescaped from its element. The Source and Translation texts are split on
 * spaces into the word slots of their records, and the grammar fields become one-byte codes in the
 * first slot of the Dutch side's record. Value names map to codes through small lookup lists that
 * give 0 for anything unknown. Verbs also get Dutch inflection codes, either from a verb
 * rule-table row named in SpecialInflections or from the spelling of the word's ending, and
 * RecordWords reads the words back out of a record.
 */
#include "server/dictionaries/dictionary_entry.h"

#include <cstring>
#include <utility>

#include "server/dictionaries/rule_tables.h"
#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

using CodeMap = std::initializer_list<std::pair<std::u16string_view, std::uint8_t>>;

// Linear search in which an unknown or empty value yields 0. Some lists (VerbTypeCode's Simple,
// AttributeTypeCode's Adjective) also use 0 as a real code, so those values cannot be told apart
// from unknown ones.
std::uint8_t Lookup(CodeMap map, std::u16string_view value) {
  for (const auto& [name, code] : map) {
    if (name == value) return code;
  }
  return 0;
}

// The field of the fragment: its markup content with references replaced.
std::u16string Field(std::u16string_view fragment, std::u16string_view name) {
  return UnescapeXml(GetXmlElement(fragment, name));
}

// Copies the words of a text into the record's slots.
void EncodeWords(std::u16string_view text, DictionaryRecord& record) {
  // SplitWords always yields at least one word, so an empty text still sets the count to 1 with an
  // empty first word; words beyond kRecordWordSlots are dropped.
  const std::vector<std::u16string> words = SplitWords(text);
  const std::size_t n = std::min(words.size(), kRecordWordSlots);
  record[kRecordCountByte] = static_cast<std::uint8_t>(n);
  std::memset(SlotCodes(record, 0) + 12, 0, 4);
  for (std::size_t k = 0; k < n; ++k) {
    // Each word is converted to code page 1252 and cut to kRecordWordSize - 1 bytes, so the
    // terminating zero always fits in its slot.
    const std::string bytes = WStringToString(words[k], 1252);
    const std::size_t length = std::min<std::size_t>(bytes.size(), kRecordWordSize - 1);
    std::uint8_t* form = record.data() + kRecordWordOffset + kRecordSlotStride * k;
    std::memcpy(form, bytes.data(), length);
    form[length] = 0;
  }
}

std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

// The low byte of the UTF-16 unit at distance back from the end, 0 before
// the start.
std::uint8_t FromEnd(const std::u16string& word, std::size_t back) {
  // The low byte of 'ë' (U+00EB) equals kEDiaeresis. For example, FromEnd(u"maken", 1) is 'n' and
  // FromEnd(u"maken", 6) is 0.
  return back <= word.size() ? static_cast<std::uint8_t>(word[word.size() - back] & 0xFF) : 0;
}

// A zero byte, which FromEnd returns before the start of a word, never counts as one of the
// letters.
std::int32_t IndexIn(std::string_view letters, std::uint8_t c) {
  const std::size_t at = letters.find(static_cast<char>(c));
  return (c == 0 || at == std::string_view::npos) ? -1 : static_cast<std::int32_t>(at);
}

constexpr std::uint8_t kEDiaeresis = 0xEB;

bool IsVowelByte(std::uint8_t c) { return IndexIn("aeiouy", c) >= 0 || c == kEDiaeresis; }

}  // namespace

std::uint8_t RecordPosCode(std::u16string_view value) {
  return Lookup({{u"Adjective", 'a'},
                 {u"Adverb", 'd'},
                 {u"Noun", 'n'},
                 {u"Verb", 'v'},
                 {u"Preposition", 'p'},
                 {u"Article", 't'},
                 {u"Conjunction", '2'},
                 {u"Interjection", '6'},
                 {u"Participle", 'r'}},
                value);
}

std::uint8_t PosCode(std::u16string_view value) { return value == u"Participle" ? 0 : RecordPosCode(value); }

std::uint8_t SemanticFeatureCode(std::u16string_view value) {
  return Lookup({{u"Geography", 0xA3},
                 {u"Time", 't'},
                 {u"Quantity", 'd'},
                 {u"Nationality", 'l'},
                 {u"Name", 'n'},
                 {u"Profession", 'p'}},
                value);
}

std::uint8_t GenderCode(std::u16string_view value) {
  return Lookup({{u"Masculine", '1'}, {u"Plural", '2'}, {u"Feminine", '3'}, {u"Neuter", '4'}}, value);
}

std::uint8_t AttributeTypeCode(std::u16string_view value) {
  return Lookup({{u"AttributeType_Adjective", 0}, {u"AttributeType_Possesive", 1}, {u"AttributeType_Numeral", 2}},
                value);
}

std::uint8_t RequiresCode(std::u16string_view value) {
  return Lookup({{u"RequiresNominative", '1'},
                 {u"RequiresGenitive", '2'},
                 {u"RequiresDative", '3'},
                 {u"RequiresAccusative", '4'},
                 {u"RequiresInstrumental", '5'},
                 {u"RequiresPrepositional", '6'},
                 {u"RequiresDativeAnimateAccusativeInanimate", '7'}},
                value);
}

std::uint8_t VerbAspectCode(std::u16string_view value) {
  return Lookup({{u"imperfect infinitive/present", '0'},
                 {u"imperfect past", '2'},
                 {u"perfect infinitive/present", '3'},
                 {u"perfect past", '4'},
                 {u"transitive", 't'},
                 {u"reflexive", 's'}},
                value);
}

std::uint8_t VerbTypeCode(std::u16string_view value) {
  return Lookup({{u"Simple", 0},
                 {u"Modal", 'm'},
                 {u"AuxiliaryHave", 'h'},
                 {u"AuxiliaryIs", 'i'},
                 {u"AuxiliaryDo", 'd'},
                 {u"AuxiliaryBeen", 'b'},
                 {u"VerbType_AuxiliaryHebben", 'h'},
                 {u"VerbType_AuxiliaryZijn", 's'},
                 {u"VerbType_AuxiliaryWorden", 'w'},
                 {u"VerbType_AuxiliaryOther", 'a'},
                 {u"VerbType_RequiresHebben", 'H'},
                 {u"VerbType_RequiresZijn", 'S'},
                 {u"VerbType_RequiresHebbenAndZijn", '&'}},
                value);
}

// Splits at every single space without merging: "a  b" gives {"a", "", "b"}, and an empty text
// gives one empty word.
std::vector<std::u16string> SplitWords(std::u16string_view text) {
  std::vector<std::u16string> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = text.find(u' ', start);
    if (space == std::u16string_view::npos) {
      words.emplace_back(text.substr(start));
      return words;
    }
    words.emplace_back(text.substr(start, space - start));
    start = space + 1;
  }
}

// Parses "<number>,<code>". The number, made zero-based, goes to position, and the first unit
// after the comma is returned. With no comma, or a leading comma, position is -1 and the result is
// 0. A comma with nothing after it still sets position but returns 0. For example, "3,x" gives
// position 2 and 'x'.
std::int32_t ReadAlteration(std::u16string_view text, std::int32_t& position) {
  position = -1;
  const std::size_t comma = text.find(u',');
  if (comma == std::u16string_view::npos || comma == 0) return 0;
  position = WStringToInt(text.substr(0, comma)) - 1;
  return comma + 1 < text.size() ? static_cast<std::int32_t>(text[comma + 1]) : 0;
}

std::u16string RecordWords(const DictionaryRecord& record) {
  std::u16string text;
  // Reverses EncodeWords: the count byte is capped at kRecordWordSlots, each word is read up to
  // its zero or kRecordWordSize bytes, and the words are joined with single spaces.
  const std::size_t n = std::min<std::size_t>(record[kRecordCountByte], kRecordWordSlots);
  for (std::size_t k = 0; k < n; ++k) {
    const auto* form = reinterpret_cast<const char*>(record.data() + kRecordWordOffset + kRecordSlotStride * k);
    if (k > 0) text += u' ';
    text += StringToWString(std::string_view(form, strnlen(form, kRecordWordSize)), 1252);
  }
  return text;
}

const std::u16string& DictionaryEntry::DutchWord(EngineDirection direction) const {
  return direction == EngineDirection::EnglishToDutch ? Translation : Source;
}

void DictionaryEntry::ReadXml(std::u16string_view fragment) {
  Source = Field(fragment, u"Source");
  Translation = Field(fragment, u"Translation");
  POS = Field(fragment, u"POS");
  Dictionary = Field(fragment, u"Dictionary");
  SemanticFeatures = Field(fragment, u"SemanticFeatures");
  Inflection_Pattern = Field(fragment, u"Inflection_Pattern");
  Translation_Inflections = Field(fragment, u"Translation_Inflections");
  SpecialInflections = Field(fragment, u"SpecialInflections");
  Requires = Field(fragment, u"Requires");
  AttributeType = Field(fragment, u"AttributeType");
  FixedGender = Field(fragment, u"FixedGender");
  VerbAspect = Field(fragment, u"VerbAspect");
  VerbRequiresThat = Field(fragment, u"VerbRequiresThat");
  VerbType = Field(fragment, u"VerbType");
  Gender = Field(fragment, u"Gender");
  Noun_AnimateObject = Field(fragment, u"Noun_AnimateObject");
  Noun_GenitiveEnding = Field(fragment, u"Noun_GenitiveEnding");
  PartizipII = Field(fragment, u"PartizipII");
  Suffix = Field(fragment, u"Suffix");
  Adjective_Short = Field(fragment, u"Adjective_Short");
  // The increment undoes ReadAlteration's zero-basing, so "3,x" ends with AlterationPosition 3 and
  // AlterationCode 'x'. With code 0, EncodeGrammarCodes writes no alteration bytes.
  AlterationPosition = 0;
  AlterationCode = ReadAlteration(Field(fragment, u"Alteration"), AlterationPosition);
  if (AlterationCode != 0) ++AlterationPosition;
}

void DictionaryEntry::EncodeRecords(DictionaryRecord& source, DictionaryRecord& translation,
                                    EngineDirection direction) const {
  // Grammar codes go only into the Dutch side's first slot, while the semantic feature code always
  // goes into the translation record; both records then get their words.
  DictionaryRecord& dutch = direction == EngineDirection::EnglishToDutch ? translation : source;
  EncodeGrammarCodes(SlotCodes(dutch, 0), direction);
  translation[kRecordFeatureByte] = SemanticFeatureCode(SemanticFeatures);
  EncodeWords(Source, source);
  EncodeWords(Translation, translation);
}

// Here c points at the first slot's code bytes. Only c[0] is set for a part of speech not named
// below, and short adjectives overwrite it with 's'. The alteration lambda writes bytes 9 to 11
// for nouns and adjectives; verbs set them in DutchMorphology.
void DictionaryEntry::EncodeGrammarCodes(std::uint8_t* c, EngineDirection direction) const {
  c[0] = RecordPosCode(POS);
  const auto alteration = [&] {
    if (AlterationCode != 0) {
      c[9] = 2;
      c[10] = LowByte(AlterationPosition);
      c[11] = LowByte(AlterationCode);
    }
  };
  if (POS == u"Noun") {
    c[1] = GenderCode(Gender);
    c[2] = Noun_AnimateObject == u"1" ? 'a' : 0;
    c[3] = Noun_GenitiveEnding == u"1" ? 1 : 0;
    alteration();
    EncodeFromRuleTable(c, 3, Inflection_Pattern, NounPluralTable(), true);
  } else if (POS == u"Verb") {
    c[2] = VerbAspectCode(VerbAspect);
    c[3] = VerbTypeCode(VerbType);
    c[4] = RequiresCode(Requires);
    DutchMorphology(c, direction);
    EncodeFromRuleTable(c, 0, Inflection_Pattern, VerbPrefixesTable(), true);
    EncodeFromRuleTable(c, 0, Suffix, VerbSuffixesTable(), false);
  } else if (POS == u"Adjective") {
    if (Adjective_Short == u"1") c[0] = 's';
    c[1] = AttributeTypeCode(AttributeType);
    alteration();
    EncodeFromRuleTable(c, 1, Inflection_Pattern, AdjectiveTable(), true);
  } else if (POS == u"Preposition") {
    c[1] = RequiresCode(Requires);
  } else if (POS == u"Article") {
    c[1] = RequiresCode(Gender);
  }
}

void DictionaryEntry::DutchMorphology(std::uint8_t* c, EngineDirection direction) const {
  // The rule-table key is whatever follows the first '#' in SpecialInflections. Without a '#', or
  // with nothing after it, the codes come from the word's spelling instead.
  const std::size_t hash = SpecialInflections.find(u'#');
  const std::u16string key = hash == std::u16string::npos ? u"" : SpecialInflections.substr(hash + 1);
  const std::u16string word = DutchWord(direction) + Suffix;
  const std::int32_t n = static_cast<std::int32_t>(word.size());
  // (*row)[2] is the alteration code, (*row)[3] its place counted from the end and (*row)[4] the
  // byte for c[5]. For example, with word "maken" (n = 5) and (*row)[3] = 3, b = 5 - 3 + 1 = 3,
  // the 'k'.
  if (const RuleTable::Row* row = key.empty() ? nullptr : VerbTable().Find(key)) {
    const std::int32_t a = WStringToInt((*row)[2]);
    const std::int32_t fromEnd = WStringToInt((*row)[3]);
    c[5] = LowByte(WStringToInt((*row)[4]));
    // Column 4 counts the alteration's place from the end of the verb with
    // its suffix (1 = its last character), so one row serves the verb with
    // every prefix; the record wants it counted from the start, from 1.
    const std::int32_t b = a == 0 ? 0 : n - fromEnd + 1;
    c[9] = 2;
    c[10] = LowByte(b);
    c[11] = LowByte(a);
  } else {
    // The last four characters of the word with its suffix decide the codes; FromEnd gives 0
    // before the start, so short words match no letter.
    const std::uint8_t l1 = FromEnd(word, 1), l2 = FromEnd(word, 2), l3 = FromEnd(word, 3), l4 = FromEnd(word, 4);
    std::uint8_t s = 0;
    std::int32_t p = 0, k = 0;
    // Only words ending in "en" or "ën" get an alteration. Here s is the stem's last character,
    // and vowel is the index in "aeou" of the character before it.
    if (n > 2 && l1 == 'n' && (l2 == 'e' || l2 == kEDiaeresis)) {
      s = l3;
      const std::int32_t vowel = IndexIn("aeou", l4);
      const bool consonant = IndexIn("bcdfghjklmnpqrstvwxz", s) >= 0;
      // The stem vowel stands alone (an open syllable: maken, leven) when
      // no vowel comes before it; "zoeken" and "kijken" keep their stems.
      const bool singleVowel = n > 3 && vowel >= 0 && consonant && (n == 4 || !IsVowelByte(FromEnd(word, 5)));
      // For a stem ending in "ën" whose s is in "iaou", the change is at s with k = 212 plus that
      // index.
      if (n > 3 && l2 == kEDiaeresis) {
        const std::int32_t i = IndexIn("iaou", s);
        if (i >= 0) {
          p = n - 3;
          k = 212 + i;
        }
      } else if (n > 4 && l4 == s && IndexIn("bdfgklmnprst", s) >= 0) {
        const std::string digits = std::to_string(IndexIn("bdfgklmnprst", s) + 11);
        WriteKeyCodes(c, 0, std::u16string(digits.begin(), digits.end()));
      } else if (singleVowel) {
        if (s == 'v') {
          p = n - 3;
          k = 216 + vowel;
        } else if (s == 'z') {
          p = n - 3;
          k = 220 + vowel;
        } else {
          p = n - 4;
          k = std::array<std::int32_t, 4>{129, 183, 224, 149}[vowel];
        }
      } else if (n > 3 && s == 'v') {
        p = n - 3;
        k = 177;
      } else if (n > 3 && s == 'z') {
        p = n - 3;
        k = 185;
      } else if (n > 4 && s == 'r' && l4 == kEDiaeresis) {
        p = n - 4;
        k = 155;
      }
    }
    // Past tense by the stem's last sound: voiceless t, k, f, s, ch, p take
    // "-te" (class "w"), a stem in t "-te" without a second t, d "-de" with
    // the "t" of the present, every other "-de".
    if (IndexIn("kofsp", s) >= 0 || (s == 'h' && l4 == 'c')) {
      c[5] = 'w';
    } else if (s == 't') {
      c[5] = 22;
    } else if (s == 'd') {
      c[5] = 3;
    } else {
      c[5] = 35;
    }
    if (k != 0) {
      // p is the index of the changing character; the record counts from 1.
      c[9] = 2;
      c[10] = LowByte(p + 1);
      c[11] = LowByte(k);
    }
  }
  // Applied on both the table path and the spelling path. The spelling-path classes 'w', 22, 3 and
  // 35 all fit in the low seven bits, leaving the top bit free for this flag.
  if (PartizipII == u"0") {
    c[5] |= 0x80;
  } else {
    c[5] &= 0x7F;
  }
}

}  // namespace zr
