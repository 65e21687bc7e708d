/*
 * Implements the pre-pass rule notation. The reads of a word's last part and the filters go
 * through helpers that first check the word lies in the sentence, so the filters leave other word
 * numbers alone. The setters write on part 1 of the first reading. Hide and SettleAsAdverb combine
 * OnlyOne, the setters and the clearing of later parts. The gerund helpers rewrite part 1 of every
 * reading. Position steps a (word, part) pair with NextPosition and PrevPosition, using status 2
 * for the edge.
 */
#include "core/nl_en/prepass_notation.h"

#include "core/model/cursor.h"
#include "core/model/english_morphology.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/nl_en/english_fixup_pass.h"

namespace zr::prepass {

namespace {

std::int16_t At(long k) { return static_cast<std::int16_t>(k); }

// A reading with no allocated parts yields EmptyPart rather than Parts[0], so GL and CL read empty
// codes for it.
const TTranslationPart& LastPart(long k) {
  const TReading& r = ReadingAt(k);
  return r.PartsAllocated >= 1 ? r.Parts[r.PartsAllocated] : EmptyPart();
}

}  // namespace

const ShortString<2>& GL(long k) { return LastPart(k).GrammarCode; }
const ShortString<1>& CL(long k) { return LastPart(k).ClassCode; }
int PartsOf(long k) { return ReadingAt(k).PartsAllocated; }
int UsedPartsOf(long k) { return ReadingAt(k).PartsUsed; }
// Worked example: a decoration of 4 gives 4 % 3 = 1, the capitalised case.
int CaseOf(long k) { return DecorationAt(k) % 3; }

bool IsNul(const ShortString<2>& code) { return code.view() == kNulCode; }

bool EndsWith(std::string_view s, std::string_view end) {
  // The size check comes first, so substr never starts before the string: "lopen" with "en"
  // compares substr(3), which is "en".
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

void Keep(long k, char c) {
  if (IsWordInSentence(k)) KeepReadingsOfClass(At(k), c);
}

void KeepOrMarked(long k, char c) {
  if (IsWordInSentence(k)) KeepReadingsOfClassOrMarked(At(k), c);
}

void Drop(long k, char c) {
  if (IsWordInSentence(k)) DropReadingsWithClass(At(k), c);
}

bool Sure(long k) { return !IsWordInSentence(k) || ReadingsMatchFirst(At(k)); }

bool Has(long k, std::string_view code) { return IsWordInSentence(k) && HasPartOfClass(At(k), code); }

void OnlyOne(long k) {
  if (IsWordInSentence(k)) KeepFirstReading(At(k));
}

void SetText(long k, std::string_view s) {
  if (TReading* r = FirstReadingOf(k)) SetPartText(At(k), 1, *r, s);
}

void SetG(long k, std::string_view code) {
  if (TReading* r = FirstReadingOf(k)) r->Parts[1].GrammarCode = code;
}

void SetStoredText(long k, std::string_view s) {
  if (TReading* r = FirstReadingOf(k)) r->Parts[1].Text = s;
}

namespace {

// Parts 2 onward get the "*" text and the nul code, so after Hide or SettleAsAdverb only part 1
// carries English.
void ClearLaterParts(long k) {
  TReading& r = *FirstReadingOf(k);
  for (int p = 2; p <= r.PartsAllocated; ++p) {
    r.Parts[p].Text = "*";
    r.Parts[p].GrammarCode = kNulCode;
  }
}

}  // namespace

void Hide(long k) {
  // OnlyOne runs first because the setters below touch the first reading only; other readings
  // would otherwise keep their own text.
  OnlyOne(k);
  SetG(k, "d");
  SetStoredText(k, "*");
  ClearLaterParts(k);
}

void SettleAsAdverb(long k, std::string_view text) {
  OnlyOne(k);
  SetText(k, text);
  SetG(k, "d");
  ClearLaterParts(k);
}

bool NoIk(long k) {
  return IsWordInSentence(k) && NoFirstPersonBefore(At(k), 1) && NoFirstPersonSingularAfter(At(k), 1);
}

bool HasVerbReadingInSet(long k) {
  for (const TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v" && IsInSemanticSet(r->Parts[1].SemanticNumber)) return true;
  }
  return false;
}

void VerbsOfSetBecomeGerunds(long k) {
  for (TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    TTranslationPart& p = r->Parts[1];
    if (!(p.GrammarCode == "v" && IsInSemanticSet(p.SemanticNumber))) continue;
    p.GrammarCode = "n";
    p.TensePairs[1].Tense = '4';
    // A pair written on a part without pairs is now in use.
    if (p.TensePairCount == 0) p.TensePairCount = 1;
    // The -ing form is built from the stored Text and stored back without the word's decoration,
    // unlike Gerund.
    p.Text = MakeIngForm(p.Text.view()).view();
  }
}

void Gerund(long k) {
  for (TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    r->Parts[1].GrammarCode = "n";
    // Gerund reads the text with GetPartText and writes it back with SetPartText, so the word's
    // decoration is applied to the -ing form.
    const Str255 plain = GetPartText(At(k), r->Parts[1]);
    SetPartText(At(k), 1, *r, MakeIngForm(plain.view()).view());
  }
}

Position::Position(long word, long part)
    : w(At(word)), k(static_cast<std::int16_t>(part)), status(IsWordInSentence(word) ? 0 : 2) {}

void Position::Forward() {
  if (IsWordInSentence(w)) {
    NextPosition(w, k, status);
  } else {
    // A position on a word outside the sentence is not stepped; it is only marked as at the edge.
    status = 2;
  }
}

void Position::Back() {
  if (IsWordInSentence(w)) {
    PrevPosition(w, k, status);
  } else {
    status = 2;
  }
}

// A part index outside 1..kMaxParts yields EmptyPart, so Code() reads an empty code there.
const TTranslationPart& Position::Part() const { return k >= 1 && k <= kMaxParts ? PartAt(w, k) : EmptyPart(); }

}  // namespace zr::prepass
