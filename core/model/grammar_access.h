// Small accessors shared by the grammar library's tests, filters and scans.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/range_error.h"
#include "core/model/word_table.h"

namespace zr::grammar {

// The head of word a's reading chain; null for a word outside the sentence,
// which reads as a word without readings.
inline TReading* ReadingsOf(long a) { return FirstReadingOf(a); }

// A part number outside 1..8 is the caller's error, whether or not the
// reading at hand has that many parts.
inline void CheckPartNumber(long k) {
  if (k < 1 || k > kMaxParts) ThrowRangeError("part number", k, 1, kMaxParts);
}

// Does the reading have a part k? A reading with fewer parts never satisfies
// a test on its part k.
inline bool HasPart(const TReading& r, long k) {
  CheckPartNumber(k);
  return k <= r.PartsAllocated;
}

// The used parts a walk over a reading examines.
inline int UsedParts(const TReading& r) { return r.PartsUsed; }

// A code field equals a one-character code: the whole field, so "vv" and ""
// never equal "v".
template <std::size_t N>
bool IsCode(const ShortString<N>& field, char c) {
  return field.Length() == 1 && field[1] == c;
}

template <std::size_t N>
bool IsOneOf(const ShortString<N>& field, std::initializer_list<std::string_view> codes) {
  return IsListedText(field.view(), codes);
}

// The field begins with the character (an empty field begins with nothing).
template <std::size_t N>
bool BeginsWith(const ShortString<N>& field, char c) {
  return field.Length() >= 1 && field[1] == c;
}

}  // namespace zr::grammar
