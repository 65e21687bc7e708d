#include "core/model/tense_pairs.h"

#include "core/base/range_error.h"
#include "core/model/grammar_access.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::HasPart;
using grammar::IsCode;
using grammar::ReadingsOf;

namespace {

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

// Removes the used pairs the predicate names. The pairs after a removed one
// move up, so the used pairs stay contiguous and in order, and the pair that
// falls out of use at the end is blanked; the pair that moved into place i
// is examined next.
template <typename Removes>
void RemovePairs(TTranslationPart& part, Removes removes) {
  long i = 1;
  while (i <= part.TensePairCount) {
    if (!removes(part.TensePairs[i])) {
      ++i;
      continue;
    }
    const long last = part.TensePairCount;
    for (long j = i; j < last; ++j) part.TensePairs[j] = part.TensePairs[j + 1];
    part.TensePairs[last].SetBlank();
    part.TensePairCount = static_cast<std::uint8_t>(last - 1);
  }
}

// Pair 1 of a verb part: the tense digit and the part's own number or
// person, as its class code gives it.
void SetPairOne(TTranslationPart& part, char digit) { part.TensePairs[1].Set(digit, part.ClassCode.First()); }

}  // namespace

bool HasTenseCode(const TReading& r, std::int16_t k, char c) {
  CheckPartNumber(k);
  const TTranslationPart& part = r.Parts[k];
  for (long i = 1; i <= part.TensePairCount; ++i) {
    if (part.TensePairs[i].Tense == c) return true;
  }
  return false;
}

void SetTenseCode(TReading& r, std::int16_t k, char c) {
  CheckPartNumber(k);
  TTranslationPart& part = r.Parts[k];
  part.TensePairCount = 1;
  part.TensePairs[1].Tense = c;
}

void SetVerbCode(std::int16_t a, std::int16_t k, std::int16_t d) {
  CheckWordNumber(a);
  CheckPartNumber(k);
  TReading* first = ReadingsOf(a);
  if (first == nullptr) return;
  const char digit = static_cast<char>('0' + d);
  SetPairOne(first->Parts[k], digit);
  // Later readings that read the word as a noun at that part carry the same
  // person, so the verb's agreement holds whichever of them survives.
  for (TReading* r = first->Next; r != nullptr; r = r->Next) {
    if (HasPart(*r, k) && IsCode(r->Parts[k].GrammarCode, 'n')) SetPairOne(r->Parts[k], digit);
  }
}

bool HasTwoTensePairs(std::int16_t a, std::int16_t k, char t, char p) {
  CheckWordNumber(a);
  CheckPartNumber(k);
  const TTranslationPart& part = PartAt(a, k);
  return part.TensePairCount == 2 && part.TensePairs[1].Tense == t && part.TensePairs[2].Tense == p;
}

void KeepTensePairs(std::int16_t a, std::int16_t k, char c) {
  CheckWordNumber(a);
  CheckPartNumber(k);
  for (TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (!HasPart(*r, k)) continue;
    RemovePairs(r->Parts[k], [c](const TTensePair& pair) { return pair.Tense != c; });
  }
}

void RemoveTenseCode(TReading& r, std::int16_t k, char c) {
  CheckPartNumber(k);
  RemovePairs(r.Parts[k], [c](const TTensePair& pair) { return pair.Tense == c; });
}

void DropTensePairs(std::int16_t a, std::int16_t k, char c) {
  CheckWordNumber(a);
  CheckPartNumber(k);
  for (TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (HasPart(*r, k)) RemoveTenseCode(*r, k, c);
  }
}

void DropTenseOneReadings(std::uint8_t a, std::uint8_t k) {
  CheckWordNumber(a);
  CheckPartNumber(k);
  const auto word = static_cast<std::int16_t>(a);
  WalkReading = ReadingsOf(a);
  while (WalkReading != nullptr && ReadingCountAt(a) > 1) {
    const TReading& r = *WalkReading;
    if (HasPart(r, k) && r.Parts[k].TensePairs[1].Tense == '1') {
      DeleteReading(word, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

}  // namespace zr
