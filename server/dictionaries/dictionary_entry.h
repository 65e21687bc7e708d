// Dictionary entries and the records the dictionary editor exchanges.
//
// A host sends an entry as a small markup fragment, one element per field.
// The dictionary editor knows entries only as a pair of fixed 372-byte
// records, one for the source-language side and one for the translation:
//
//   byte 0          0
//   byte 1          semantic-feature code (translation side only)
//   byte 2          0
//   byte 3          number of word slots used, 0 to 8
//   4 + 46k  (30)   word k in code page 1252, NUL-terminated, at most 29 bytes
//   34 + 46k (16)   the grammar-code bytes of word k; only slot 0's are set,
//                   and only on the Dutch side
//
// The 16 code bytes are those of an entry's code area in the core's
// dictionaries: the grammar character, the class or particle byte, four
// feature characters, then the two entry codes as length and two bytes
// each (codes 6 to 8 the infinitive suffix key, 9 to 11 the stem change).
//
// The grammar codes travel with the Dutch word: in the English-to-Dutch
// build with the translation, in the Dutch-to-English build with the source.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/engine/direction.h"

namespace zr {

inline constexpr std::size_t kDictionaryRecordSize = 372;
inline constexpr std::size_t kRecordWordSlots = 8;
inline constexpr std::size_t kRecordSlotStride = 46;
inline constexpr std::size_t kRecordWordOffset = 4;
inline constexpr std::size_t kRecordWordSize = 30;
inline constexpr std::size_t kRecordCodeOffset = 34;
inline constexpr std::size_t kRecordCodeCount = 16;
inline constexpr std::size_t kRecordFeatureByte = 1;
inline constexpr std::size_t kRecordCountByte = 3;

using DictionaryRecord = std::array<std::uint8_t, kDictionaryRecordSize>;

// The code bytes of word slot k of a record.
inline std::uint8_t* SlotCodes(DictionaryRecord& record, std::size_t k) {
  return record.data() + kRecordCodeOffset + kRecordSlotStride * k;
}
inline const std::uint8_t* SlotCodes(const DictionaryRecord& record, std::size_t k) {
  return record.data() + kRecordCodeOffset + kRecordSlotStride * k;
}

struct DictionaryEntry {
  std::u16string Source;
  std::u16string Translation;
  std::u16string POS;
  std::u16string SemanticFeatures;
  std::u16string Requires;
  std::u16string FixedGender;
  std::u16string AttributeType;
  std::u16string VerbAspect;
  std::u16string VerbRequiresThat;
  std::u16string VerbType;
  std::u16string Gender;
  std::u16string Noun_AnimateObject;
  std::u16string Inflection_Pattern;
  std::u16string SpecialInflections;
  std::u16string Translation_Inflections;
  std::u16string Dictionary;
  std::u16string Adjective_Short;
  // 1-based; -1 (after reading a fragment) or 0 (after decoding) for none.
  std::int32_t AlterationPosition = 0;
  // 0 for none; only the low byte is stored.
  std::int32_t AlterationCode = 0;
  std::u16string Noun_GenitiveEnding;
  std::u16string PartizipII;
  std::u16string Suffix;

  // Fills every field from an entry fragment: the content of the first
  // element of the field's name, with its character references replaced
  // (the fragment is markup), "" when absent; the "Alteration" element
  // through ReadAlteration.
  void ReadXml(std::u16string_view fragment);
  // Writes the entry into two records the caller has zeroed.
  void EncodeRecords(DictionaryRecord& source, DictionaryRecord& translation,
                     EngineDirection direction = BuildDirection()) const;
  // Fills the 16 code bytes (all zero on entry) of slot 0 of the Dutch side.
  void EncodeGrammarCodes(std::uint8_t* codes, EngineDirection direction = BuildDirection()) const;
  // Codes 5 to 11 of a verb from its Dutch word, suffix and irregular-verb
  // reference.
  void DutchMorphology(std::uint8_t* codes, EngineDirection direction = BuildDirection()) const;
  // The Dutch word of the entry in the build's direction.
  const std::u16string& DutchWord(EngineDirection direction = BuildDirection()) const;
};

// The parts between single spaces, empty ones included.
std::vector<std::u16string> SplitWords(std::u16string_view text);

// An alteration text "<position>,<code>...": position := the decimal value
// before the first comma minus 1 (-1 when there is no comma or it comes
// first), and the character after the comma is the code (0 for none).
std::int32_t ReadAlteration(std::u16string_view text, std::int32_t& position);

// The value-to-code maps; 0 for any other value.
std::uint8_t RecordPosCode(std::u16string_view value);
std::uint8_t PosCode(std::u16string_view value);
std::uint8_t SemanticFeatureCode(std::u16string_view value);
std::uint8_t GenderCode(std::u16string_view value);
std::uint8_t AttributeTypeCode(std::u16string_view value);
std::uint8_t RequiresCode(std::u16string_view value);
std::uint8_t VerbAspectCode(std::u16string_view value);
std::uint8_t VerbTypeCode(std::u16string_view value);

// The words of a record side as wide text, joined by single spaces.
std::u16string RecordWords(const DictionaryRecord& record);

}  // namespace zr
