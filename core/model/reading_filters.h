// Reading filters: most rule decisions end by narrowing a word's readings
// (keep only the verb readings, drop the adjective readings, keep the readings
// whose part has a given class code). Each filter walks the word's reading
// chain once and deletes readings only through DeleteReading, which never
// removes a word's last reading: when every reading fails, the last one met
// stays. PreferReadingOfClass reorders the chain instead.
//
// A one-character argument is compared with the whole field (a two-character
// field never equals it); "begins with" compares only the field's first
// character. The filters documented as walking with CurrentReading use that
// shared pointer as their loop variable and leave it null. A word outside the
// sentence has no readings and is left alone; a part number outside 1..8 is
// a RangeError.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

// Deletes the readings whose Mark differs from mark.
void KeepReadingsWithMark(std::int16_t a, char mark);
// Deletes the readings whose part k has a ClassCode other than code; a
// reading without a part k has no class code and is deleted too. Walks with
// CurrentReading.
void KeepReadingsByClassCode(std::int16_t a, std::int16_t k, char code);
// Deletes the readings whose part 1 has a grammar code other than code.
void KeepReadingsOfClass(std::int16_t a, char code);
// The same, but a reading marked "^" (a multi-word reading) is never deleted.
void KeepReadingsOfClassOrMarked(std::int16_t a, char code);
// Deletes the readings not marked "^" that have a used part of the code.
// Walks with CurrentReading.
void DropReadingsWithClass(std::int16_t a, char code);
// Deletes the readings with a used part whose code begins with "a" or "r".
// Walks with CurrentReading.
void DropAdjectiveReadings(std::int16_t a);
// Deletes the readings with a used part of code "v" or "w" or a code
// beginning with "4". Walks with CurrentReading.
void DropVerbReadings(std::int16_t a);
// Deletes the readings whose part 1 is a verb ("v") of the auxiliary kind.
// Walks with CurrentReading.
void DropVerbReadingsOfKind(std::int16_t a, char kind);
// Deletes the readings whose part 1 is not a verb ("v") of the auxiliary
// kind. Walks with CurrentReading.
void KeepVerbReadingsOfKind(std::int16_t a, char kind);
// Deletes the readings with a used part whose original code begins with c.
// Walks with CurrentReading.
void DropReadingsOfOriginalClass(std::int16_t a, char c);
// Deletes the readings with a used part of the auxiliary kind; the kind is a
// string of at most 2 characters, and only a one-character kind can match.
// Walks with CurrentReading.
void DropReadingsOfKind(std::int16_t a, std::string_view kind);
// Deletes the readings whose part 1 has the original class code. Walks with
// CurrentReading.
void DropReadingsOfOriginalClassCode(std::int16_t a, char code);

// Makes the first reading whose part 1 has the code the head of the chain,
// the others keeping their order; nothing happens when the head already has
// it or no reading does. ReadingCount is unchanged.
void PreferReadingOfClass(std::int16_t a, char code);

}  // namespace zr
