// The two Dutch morphology tables that travel inside the core library as
// resources and are set up once when the library loads:
//
//  - the inflection table (resource 54): how the stem of an irregular Dutch
//    word changes in its five forms. A record holds the number n of replaced
//    characters and an ending number for each form; a dictionary entry names
//    a record and the position of the change in its second entry code.
//    Form k of a text is the text before the position, the ending of form k
//    and the text after the n replaced characters. The records and endings
//    are read where they lie in the loaded resource.
//  - the particle table (resource 53): the Dutch separable particles in 254
//    numbered slots, with a sort index that lists the slot numbers in byte
//    order of their texts. It is copied into an object of its own.
//
// Robustness: the tables come from data, so every number read from them or
// from a dictionary entry is checked where it is used. A record number
// outside the table, an ending number outside the endings, a record that
// replaces nothing, a position outside the text, an empty particle slot or a
// missing table all mean "no stem change", "no ending", "no particle".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/checked_array.h"
#include "core/base/short_string.h"
#include "core/dictionary/dictionary_index.h"

namespace zr {

inline constexpr std::uint16_t kParticleTableResource = 53;
inline constexpr std::uint16_t kInflectionTableResource = 54;

inline constexpr int kInflectionRecordCount = 225;
inline constexpr int kInflectionRecordSize = 6;
inline constexpr int kInflectionEndingCount = 105;
inline constexpr int kInflectionEndingSize = 7;  // a string[6]
inline constexpr int kInflectionFormCount = 5;

inline constexpr int kParticleSlotCount = 254;
inline constexpr int kParticleSlotSize = 12;  // a string[11]
inline constexpr int kParticleTextLength = 11;
inline constexpr std::size_t kParticleTableSize = kParticleSlotCount * kParticleSlotSize + kParticleSlotCount;

using InflectionEndingText = ShortString<6>;
using ParticleText = ShortString<kParticleTextLength>;

// The particle table as the library holds it. A slot is kept as its stored
// bytes: a length byte and up to 11 characters, or FF FF for an empty slot.
struct TParticleTable {
  CheckedArray<std::array<std::uint8_t, kParticleSlotSize>, 1, kParticleSlotCount> ParticleSlots{};
  CheckedArray<std::uint8_t, 1, kParticleSlotCount> ParticleSortIndex{};

  // An empty slot: the FF FF mark, a length byte the slot cannot hold, or a
  // slot number outside 1..254.
  bool IsEmptySlot(long slot) const;
  // The slot's text; empty for an empty slot.
  std::string_view SlotText(long slot) const;
  // The first character the sort order sees: FF for an empty slot.
  std::uint8_t SlotFirstChar(long slot) const;
  // The slot number at a sort position; 0 (an empty slot) when the position
  // lies outside 1..254 or the index names no slot.
  long SlotAtPosition(long position) const;

  // What the particle searches found for each word they were asked about
  // with no particle removed yet (at most kParticleMemoWords words; then
  // the memo starts again): the particle that begins it and the one the
  // removal takes with its length and whether "zu" followed. The slots do
  // not change once the table is made.
  struct PrefixFound {
    std::uint8_t First = 0;
    std::uint8_t Removed = 0;
    std::uint8_t Length = 0;
    bool Zu = false;
  };
  // Kept in the stem cache's flat word table, each word's answer packed
  // into its one hit (PackPrefixFound).
  mutable TStemCache PrefixMemo;
};
inline constexpr std::size_t kParticleMemoWords = 4096;

// The module's process-wide state, set up by InitMorphologyTables.
struct MorphologyTablesState {
  const std::uint8_t* InflectionTable = nullptr;    // the first record; null when the table is missing
  const std::uint8_t* InflectionEndings = nullptr;  // the first ending
  int InflectionRecords = 0;                        // records present, at most 225
  int InflectionEndingsPresent = 0;                 // endings present, at most 105
  TParticleTable* ParticleTable = nullptr;
};

extern MorphologyTablesState MorphologyTables;

inline const std::uint8_t*& InflectionTable = MorphologyTables.InflectionTable;
inline const std::uint8_t*& InflectionEndings = MorphologyTables.InflectionEndings;
inline TParticleTable*& ParticleTable = MorphologyTables.ParticleTable;

// Library start-up: the inflection table, then the particle table, from the
// resources of the module this code is linked into.
void InitMorphologyTables();

// Finds resource 54 in the library's own module and points the inflection
// table at it. False, with the table missing, when the resource is missing or
// too short to hold its own record area.
bool LoadInflectionTable();
// The same over bytes the caller keeps alive as long as the table is used.
bool LoadInflectionTable(const void* data, std::size_t size);

// A new particle table copied from resource 53 of the library's own module.
// The module owns it; a later call frees the table an earlier one made. A
// missing or short resource gives a table whose slots are all empty.
TParticleTable* LoadParticleTable();
// A particle table copied from the bytes of a resource (3,302 bytes: the
// slots, then the sort index).
std::unique_ptr<TParticleTable> MakeParticleTable(const void* data, std::size_t size);

// Reads of the inflection table; 0 or empty for anything outside it.
std::uint8_t InflectionReplacedCount(long record);
std::uint8_t InflectionEndingNumber(long record, long form);
InflectionEndingText InflectionEnding(long number);
// The same ending as a view of the table, for comparing without a copy.
std::string_view InflectionEndingView(long number);

// The position (its character code) and record number (likewise) that a
// second entry code names; false for a code that is not two characters.
bool DecodeEntryCode2(const ShortString<2>& entryCode2, unsigned& position, unsigned& record);

// Form `form` (1..5) of text under the stem change at position (1-based) with
// the record: the text before the position, at most maxEndingLength
// characters of the form's ending, and the text after the replaced
// characters. True when the record gives the form an ending and it was
// applied; otherwise result is the text unchanged. A caller whose text begins with "-" counts the position after
// the hyphen by passing position + 1. The result is cut at 255 characters.
bool StemChange(std::string_view text, unsigned position, unsigned record, int form, Str255& result,
                std::size_t maxEndingLength = 6);
// The same with the position and record an entry's second entry code names;
// an empty code changes nothing.
bool StemChange(std::string_view text, const ShortString<2>& entryCode2, int form, Str255& result,
                std::size_t maxEndingLength = 6);

// The text of particle slot n of the library's particle table; empty for an
// empty slot, a number outside 1..254, or no table.
ParticleText ParticleSlotText(long slot);
// The particle as the word it stands as in a sentence: a particle Dutch
// writes apart from its verb ("nodig hebben") loses its slot's blank.
ParticleText ParticleWordOf(long slot);

// The word the Dutch word analysis is taking apart and its particle state.
struct ParticleSearch {
  ShortString<40> Word;
  std::uint8_t ParticleNumber = 0;  // the slot of the particle found
  std::uint8_t ParticleFlag = 0;    // 1 once a particle has been removed
  std::uint8_t ZuFlag = 0;          // 1 when "zu" followed the particle
};

// The slot of the first particle in sort order that begins the word and is
// shorter than it (of "aan" and "aaneen", "aan"), stored as the particle
// number; 0 when none does or the particle flag is already set, leaving the
// state alone.
std::uint8_t FindParticlePrefix(const TParticleTable* table, ParticleSearch& search);
std::uint8_t FindParticlePrefix(ParticleSearch& search);

// Removes one particle from the front of the word: the first that begins the
// word, or the next longer one that begins it too ("aaneen" rather than
// "aan"), together with a "zu" right after it. Sets the particle flag, the
// particle number and the "zu" flag; leaves the state alone when the word
// begins with no particle or the flag is already set.
void StripParticlePrefix(const TParticleTable* table, ParticleSearch& search);
void StripParticlePrefix(ParticleSearch& search);

}  // namespace zr
