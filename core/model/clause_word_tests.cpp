#include "core/model/clause_word_tests.h"

#include <string_view>

#include "core/base/range_error.h"
#include "core/model/grammar_access.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::HasPart;
using grammar::IsCode;
using grammar::ReadingsOf;

namespace {

// Part k of the reading, or the empty part when the reading has fewer parts.
const TTranslationPart& PartK(const TReading& r, std::int16_t k) { return HasPart(r, k) ? r.Parts[k] : EmptyPart(); }

template <typename Test>
bool AnyReading(std::int16_t a, Test test) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (test(*r)) return true;
  }
  return false;
}

// The walk of every filter: a deleted reading's successor is examined next.
// DeleteReading leaves the word's last reading in place and ends the walk.
template <typename Drop>
void DeleteReadingsWhere(std::int16_t a, Drop drop) {
  TReading* r = ReadingsOf(a);
  while (r != nullptr) {
    if (drop(static_cast<const TReading&>(*r))) {
      DeleteReading(a, r);
    } else {
      r = r->Next;
    }
  }
}

bool IsVerbCode(const TTranslationPart& part) { return IsCode(part.GrammarCode, 'v') || IsCode(part.GrammarCode, 'w'); }

// Kinds of a verb used as a main verb: none, a future form, and the full
// verbs whose perfect takes "hebben", "zijn" or either ("H", "S", "&").
bool IsMainVerbKind(char kind) { return kind == '\0' || kind == 'f' || kind == 'S' || kind == 'H' || kind == '&'; }
// Kinds of a verb used as an auxiliary: "zijn" and the passive's "worden".
bool IsAuxiliaryVerbKind(char kind) { return kind == 's' || kind == 'w'; }

}  // namespace

// ---- Tests -----------------------------------------------------------------

bool IsNeuterNoun(std::int16_t a) {
  return AnyReading(a, [](const TReading& r) {
    const TTranslationPart& p = r.Parts[1];
    return IsCode(p.GrammarCode, 'n') && IsCode(p.ClassCode, '4');
  });
}

bool IsVerbOfClassZero(std::int16_t a) {
  return AnyReading(a, [](const TReading& r) {
    const TTranslationPart& p = r.Parts[1];
    const char kind = p.AuxiliaryKind();
    return IsCode(p.GrammarCode, 'v') && IsCode(p.ClassCode, '0') &&
           (kind == '\0' || kind == '&' || kind == 'h' || kind == 's');
  });
}

bool IsGeVerbAt(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  return AnyReading(a, [k](const TReading& r) {
    if (!HasPart(r, k)) return false;
    const TTranslationPart& p = r.Parts[k];
    return IsCode(p.GrammarCode, 'v') && (p.ParticipleKind() == 'g' || p.ParticipleKind() == 'G');
  });
}

bool HasVerbPartAt(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  return AnyReading(a, [k](const TReading& r) {
    const TTranslationPart& p = PartK(r, k);
    const char kind = p.AuxiliaryKind();
    return IsCode(p.GrammarCode, 'v') && (kind == '\0' || kind == 'f' || kind == 'H' || kind == 'S');
  });
}

bool HasReflexiveVerbPart(std::int16_t a) {
  return AnyReading(a, [](const TReading& r) {
    for (int j = 1; j <= r.PartsAllocated && j <= kMaxParts; ++j) {
      const TTranslationPart& p = r.Parts[j];
      if ((IsCode(p.GrammarCode, 'v') || IsCode(p.GrammarCode, 'r')) && p.ReflexiveMark() == 's') return true;
    }
    return false;
  });
}

bool HasUnmarkedModalReading(std::int16_t a) {
  // Readings marked "*", "&" or "^" stand for expressions and merged
  // phrases; only the word's own readings count.
  return AnyReading(a, [](const TReading& r) {
    if (IsCode(r.Mark, '*') || IsCode(r.Mark, '&') || IsCode(r.Mark, '^')) return false;
    return r.Parts[1].AuxiliaryKind() == 'm';
  });
}

bool HasMarkedReadingOfForm(const TReading& r, std::int16_t a) {
  const std::string_view form = r.Form.view();
  return AnyReading(a, [form](const TReading& s) { return IsCode(s.Mark, '^') && s.Form.view() == form; });
}

bool IsReorderedForm(const TReading& r, std::int16_t a) {
  // A separable verb stored as "op houden" is typed "houden op" in a main
  // clause. The turned form is built at full length, so a 40-character form
  // without a blank (which turns into 41 characters) matches nothing.
  const ShortString<40>& form = r.Form;
  const std::size_t p = form.Pos(" ");
  Str255 turned = form.Copy(p + 1);
  turned += ' ';
  if (p > 1) turned += form.Copy(1, p - 1);
  return turned.view() == FormAt(a).view();
}

bool AnyReadingMarked(std::int16_t a, const ShortString<1>& mark) {
  return AnyReading(a, [&mark](const TReading& r) { return r.Mark.view() == mark.view(); });
}

bool IsIndirectQuestionAdverb(std::string_view form) {
  return form == "hoe" || form == "waarom" || form == "wanneer";
}

bool IsIndirectQuestionWhich(std::int16_t a) {
  if (!(IsWordInSentence(a) && a > 1 && a < WordCount)) return false;
  const std::string_view form = FormAt(a).view();
  if (form != "welke" && form != "welk") return false;
  const ShortString<2>& next = GrammarCodeAt(a + 1, 1);
  if (!(IsCode(GrammarCodeAt(a - 1, 1), 'v') && (IsCode(next, 'n') || IsCode(next, 'a')))) return false;
  // The verb before it is the infinitive that closes a verb group ("kunnen
  // kiezen welke", "te weten welke"): after a lone finite verb ("toont
  // welke") the English word order stage puts the question's verbs.
  if (!FormAt(a - 1).view().ends_with("en")) return false;
  bool groupBefore = a > 2 && FormAt(a - 2).view() == "te";
  for (long w = a - 2; w >= 1 && !groupBefore; --w) {
    const std::string_view f = FormAt(w).view();
    if (f == "," || f == ";" || f == ":") break;
    groupBefore = IsCode(GrammarCodeAt(w, 1), 'v');
  }
  if (!groupBefore) return false;
  // "welk niveau te gebruiken": an infinitive with "te" and no finite verb
  // is no clause.
  for (long w = a + 1; w <= WordCount; ++w) {
    const std::string_view f = FormAt(w).view();
    if (f == "te") return false;
    if (f == "," || f == "." || f == ";" || f == ":" || f == "?" || f == "!") break;
  }
  return true;
}

bool IsSettledDemonstrative(std::int16_t a) {
  if (!IsWordInSentence(a)) return false;
  const TReading* r = ReadingsOf(a);
  if (r == nullptr || r->Next != nullptr || !(r->Form == "dat" || r->Form == "die")) return false;
  return IsCode(r->Parts[1].GrammarCode, 'a');
}

bool IsPluralClassCode(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  const TReading* first = ReadingsOf(a);
  if (first == nullptr) return false;
  const bool firstIsPlural = IsCode(PartK(*first, k).ClassCode, '2');
  return AnyReading(a, [k, firstIsPlural](const TReading& r) {
    const TTranslationPart& p = PartK(r, k);
    return p.GrammarCode.view() == "33" && IsCode(p.ClassCode, '2') != firstIsPlural;
  });
}

bool IsVowelLetter(char c) {
  switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u': return true;
    default: return false;
  }
}

void GetMarkedLemma(std::int16_t a, ShortString<40>& s) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (IsCode(r->Mark, '^')) {
      s = r->Lemma;
      return;
    }
  }
  s.Clear();
}

// ---- Filters -----------------------------------------------------------------

void KeepReadingsByNumber(std::int16_t a, std::int16_t k, char c) {
  CheckPartNumber(k);
  const bool keepPlural = c == '2';
  DeleteReadingsWhere(a,
                      [k, keepPlural](const TReading& r) { return IsCode(PartK(r, k).ClassCode, '2') != keepPlural; });
}

void KeepMarkedReadings(std::int16_t a, const ShortString<1>& mark) {
  DeleteReadingsWhere(a, [&mark](const TReading& r) { return r.Mark.view() != mark.view(); });
}

void KeepVerbReadingsAt(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  // Only a word that is a verb in every reading, once as a main verb and
  // once as an auxiliary ("is" as the verb and as the perfect's "zijn"), is
  // settled: the main-verb readings stay.
  bool allVerbs = true;
  bool main = false;
  bool auxiliary = false;
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    const TTranslationPart& p = PartK(*r, k);
    if (!IsVerbCode(p)) {
      allVerbs = false;
      break;
    }
    if (IsMainVerbKind(p.AuxiliaryKind())) main = true;
    if (IsAuxiliaryVerbKind(p.AuxiliaryKind())) auxiliary = true;
  }
  if (!(allVerbs && main && auxiliary)) return;
  DeleteReadingsWhere(a, [k](const TReading& r) {
    const TTranslationPart& p = PartK(r, k);
    return IsVerbCode(p) && IsAuxiliaryVerbKind(p.AuxiliaryKind());
  });
}

void KeepReadingAndSameForm(std::int16_t a, TReading*& r) {
  bool inChain = false;
  for (const TReading* s = ReadingsOf(a); s != nullptr && !inChain; s = s->Next) inChain = s == r;
  if (!inChain) throw RangeError("KeepReadingAndSameForm: the reading is not one of the word's readings");

  TWordSlot& slot = Sentence[a];
  // A word no dictionary knew counts 0 readings; the count never goes below.
  auto countOneOff = [&slot] {
    if (slot.ReadingCount > 0) --slot.ReadingCount;
  };

  for (TReading* before = r->Prev; before != nullptr;) {
    TReading* previous = before->Prev;
    FreeReading(before);
    countOneOff();
    before = previous;
  }
  r->Prev = nullptr;
  slot.FirstReading = r;

  TReading* last = r;
  for (TReading* after = r->Next; after != nullptr;) {
    TReading* next = after->Next;
    if (after->Form.view() == r->Form.view()) {
      last->Next = after;
      after->Prev = last;
      last = after;
    } else {
      FreeReading(after);
      countOneOff();
    }
    after = next;
  }
  last->Next = nullptr;
  r = last;
}

}  // namespace zr
