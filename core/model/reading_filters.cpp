#include "core/model/reading_filters.h"

#include "core/model/grammar_access.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::BeginsWith;
using grammar::CheckPartNumber;
using grammar::IsCode;
using grammar::ReadingsOf;
using grammar::UsedParts;

namespace {

// The one walk of every filter: a deleted reading's successor is examined
// next, a kept reading is passed over. DeleteReading leaves cursor on the
// following reading, or null when the reading was the word's last, which
// then stays.
template <typename Drop>
void FilterWith(std::int16_t a, TReading*& cursor, Drop drop) {
  cursor = ReadingsOf(a);
  while (cursor != nullptr) {
    if (drop(static_cast<const TReading&>(*cursor))) {
      DeleteReading(a, cursor);
    } else {
      cursor = cursor->Next;
    }
  }
}

template <typename Drop>
void FilterLocally(std::int16_t a, Drop drop) {
  TReading* cursor = nullptr;
  FilterWith(a, cursor, drop);
}

template <typename Test>
bool AnyUsedPart(const TReading& r, Test test) {
  for (int j = 1; j <= UsedParts(r); ++j) {
    if (test(r.Parts[j])) return true;
  }
  return false;
}

bool IsVerbOfKind(const TTranslationPart& part, char kind) {
  return IsCode(part.GrammarCode, 'v') && part.AuxiliaryKind() == kind;
}

}  // namespace

void KeepReadingsWithMark(std::int16_t a, char mark) {
  FilterLocally(a, [mark](const TReading& r) { return !IsCode(r.Mark, mark); });
}

void KeepReadingsByClassCode(std::int16_t a, std::int16_t k, char code) {
  CheckPartNumber(k);
  // A reading without a part k reads an empty part there, whose class code
  // differs from any code.
  FilterWith(a, CurrentReading, [k, code](const TReading& r) { return !IsCode(r.Parts[k].ClassCode, code); });
}

void KeepReadingsOfClass(std::int16_t a, char code) {
  FilterLocally(a, [code](const TReading& r) { return !IsCode(r.Parts[1].GrammarCode, code); });
}

void KeepReadingsOfClassOrMarked(std::int16_t a, char code) {
  FilterLocally(a, [code](const TReading& r) { return !IsCode(r.Parts[1].GrammarCode, code) && !IsCode(r.Mark, '^'); });
}

void DropReadingsWithClass(std::int16_t a, char code) {
  // A "^" reading stands for a whole expression; its parts' codes are not
  // the word's own.
  FilterWith(a, CurrentReading, [code](const TReading& r) {
    return !IsCode(r.Mark, '^') &&
           AnyUsedPart(r, [code](const TTranslationPart& p) { return IsCode(p.GrammarCode, code); });
  });
}

void DropAdjectiveReadings(std::int16_t a) {
  FilterWith(a, CurrentReading, [](const TReading& r) {
    return AnyUsedPart(r, [](const TTranslationPart& p) {
      return BeginsWith(p.GrammarCode, 'a') || BeginsWith(p.GrammarCode, 'r');
    });
  });
}

void DropVerbReadings(std::int16_t a) {
  FilterWith(a, CurrentReading, [](const TReading& r) {
    return AnyUsedPart(r, [](const TTranslationPart& p) {
      return IsCode(p.GrammarCode, 'v') || IsCode(p.GrammarCode, 'w') || BeginsWith(p.GrammarCode, '4');
    });
  });
}

void DropVerbReadingsOfKind(std::int16_t a, char kind) {
  FilterWith(a, CurrentReading, [kind](const TReading& r) { return IsVerbOfKind(r.Parts[1], kind); });
}

void KeepVerbReadingsOfKind(std::int16_t a, char kind) {
  FilterWith(a, CurrentReading, [kind](const TReading& r) { return !IsVerbOfKind(r.Parts[1], kind); });
}

void DropReadingsOfOriginalClass(std::int16_t a, char c) {
  FilterWith(a, CurrentReading, [c](const TReading& r) {
    return AnyUsedPart(r, [c](const TTranslationPart& p) { return BeginsWith(p.OriginalGrammarCode, c); });
  });
}

void DropReadingsOfKind(std::int16_t a, std::string_view kind) {
  if (kind.size() != 1) {
    // No auxiliary kind equals a kind of another length: nothing is deleted,
    // but the walk leaves CurrentReading as every filter does.
    CurrentReading = nullptr;
    return;
  }
  const char k = kind[0];
  FilterWith(a, CurrentReading, [k](const TReading& r) {
    return AnyUsedPart(r, [k](const TTranslationPart& p) { return p.AuxiliaryKind() == k; });
  });
}

void DropReadingsOfOriginalClassCode(std::int16_t a, char code) {
  FilterWith(a, CurrentReading, [code](const TReading& r) { return IsCode(r.Parts[1].OriginalClassCode, code); });
}

void PreferReadingOfClass(std::int16_t a, char code) {
  TReading* head = ReadingsOf(a);
  if (head == nullptr || IsCode(head->Parts[1].GrammarCode, code)) return;
  TReading* r = head->Next;
  while (r != nullptr && !IsCode(r->Parts[1].GrammarCode, code)) r = r->Next;
  if (r == nullptr) return;
  // Unlink r (it has a Prev, since it is not the head) and put it in front.
  r->Prev->Next = r->Next;
  if (r->Next != nullptr) r->Next->Prev = r->Prev;
  r->Prev = nullptr;
  r->Next = head;
  head->Prev = r;
  Sentence[a].FirstReading = r;
}

}  // namespace zr
