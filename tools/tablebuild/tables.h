// The three table builders: each turns one readable source into the exact
// bytes the core reads, or refuses the source with "file:line: reason".
// They are written from the file layouts alone, independently of the core's
// readers, so that a misunderstanding of the layout shows up in the tests.
#pragma once

#include <cstddef>

#include "tools/tablebuild/table_source.h"

namespace tablebuild {

// Particle table (resource 53): 254 slots of 12 bytes (a length byte and up
// to 11 characters, or FF FF for an empty slot), then 254 bytes of sort index:
// the slot numbers in ascending byte order of their texts, empty slots last.
inline constexpr int kParticleSlots = 254;
inline constexpr int kParticleSlotBytes = 12;
inline constexpr int kParticleTextLength = 11;
inline constexpr std::size_t kParticleTableSize = kParticleSlots * kParticleSlotBytes + kParticleSlots;  // 3,302
Bytes BuildParticleTable(const SourceText& source);

// Inflection table (resource 54): a 16-bit little-endian byte count of the
// record area, 225 records of 6 bytes (replaced count, five ending numbers),
// then 105 endings of 7 bytes (a length byte and up to 6 characters).
inline constexpr int kInflectionRecords = 225;
inline constexpr int kInflectionRecordBytes = 6;
inline constexpr int kInflectionEndings = 105;
inline constexpr int kInflectionEndingBytes = 7;
inline constexpr int kInflectionEndingLength = 6;
inline constexpr int kMaxReplacedCount = 4;
inline constexpr std::size_t kInflectionTableSize =
    2 + kInflectionRecords * kInflectionRecordBytes + kInflectionEndings * kInflectionEndingBytes;  // 2,087
Bytes BuildInflectionTable(const SourceText& source);

// Irregular forms (irve0.dat): a 16-bit count N, N records of 10 bytes (4
// placeholder bytes, then form slots 1 to 3 as 16-bit record numbers), then
// the N forms as length-prefixed strings in record order. Records are sorted
// by their form in byte order, as the binary search over them requires.
inline constexpr int kMaxIrregularForms = 500;
inline constexpr int kIrregularRecordBytes = 10;
inline constexpr int kMaxIrregularFormLength = 40;
inline constexpr std::size_t kMaxIrregularBlock = 65535;
Bytes BuildIrregularForms(const SourceText& source);

}  // namespace tablebuild
