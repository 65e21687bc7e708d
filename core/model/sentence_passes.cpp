#include "core/model/sentence_passes.h"

#include "core/base/chars.h"
#include "core/base/range_error.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::IsCode;

namespace {

// ---- ProperNamePass -----------------------------------------------------

bool IsCaseCapitalised(long w) { return DecorationAt(w) % 3 == kDecorationCaseCapitalised; }
bool IsCaseAsTyped(long w) { return DecorationAt(w) % 3 == 0; }

bool IsTitleCaseWord(std::int16_t w) {
  const TReading* r = FirstReadingOf(w);
  if (r == nullptr) return false;
  return (IsCaseCapitalised(w) && r->Source == 1) || (IsCaseAsTyped(w) && IsTitleCaseSmallWord(FormAt(w).view()));
}

bool IsLabelBoundary(std::int16_t w) {
  const std::string_view form = FormAt(w).view();
  if (form.empty()) return false;
  const auto c = static_cast<std::uint8_t>(form[0]);
  return !IsAsciiLower(c) && !IsAsciiUpper(c);
}

// A word of a label in title case inside a sentence, between brackets or
// dashes ("(Obsolete and Locally Created Packages)"): every word
// of the label a capitalised dictionary word or a small word, the first
// capitalised. Its words were read as words, not names.
bool IsInTitleCaseLabel(std::int16_t w) {
  std::int16_t v = w;
  while (v >= 1 && IsTitleCaseWord(v)) --v;
  if (v < 1 || !IsLabelBoundary(v) || !IsCaseCapitalised(v + 1)) return false;
  std::int16_t u = w;
  while (u <= WordCount && IsTitleCaseWord(u)) ++u;
  return u > WordCount || IsLabelBoundary(u);
}

// A capitalised word inside the sentence that is a single dictionary word or
// no dictionary word at all; marks "n" and 0xA3 keep a word out of a name.
bool IsNameWord(std::int16_t w) {
  const TReading* r = FirstReadingOf(w);
  if (w <= 1 || r == nullptr) return false;
  if (!IsCaseCapitalised(w) || IsMenuPathWord(w) || IsInTitleCaseLabel(w)) return false;
  if (r->Source != 0 && r->Source != 1) return false;
  return !(r->Mark == "\xA3") && !(r->Mark == "n");
}

bool FormIs(long w, std::string_view form) { return FormAt(w) == form; }

// A name is written as typed: one reading, a noun of class "1", marked "o".
// dropPossessive: the run's last word loses a possessive "'s".
void MakeName(std::int16_t w, bool dropPossessive) {
  KeepFirstReading(w);
  TReading& r = *Sentence[w].FirstReading;
  r.Parts[1].GrammarCode = "n";
  r.Parts[1].ClassCode = "1";
  r.Mark = "o";
  if (dropPossessive && r.Role == "s" && r.Form.EndsWith("'s")) r.Form.SetLength(r.Form.Length() - 2);
  SetPartText(w, 1, r, r.Form.view());
}

// Only the name itself of a word inside the run is written.
void EmptyOtherParts(std::int16_t w) {
  TReading& r = *Sentence[w].FirstReading;
  for (int k = 2; k <= r.PartsAllocated; ++k) {
    r.Parts[k].Text = "*";
    r.Parts[k].GrammarCode = kNulCode;
  }
}

// Step 2: "de" or "het" typed with a capital after a word in lower case is a
// particle of the name that follows ("van De Velde"), not a run of its own.
bool FollowsCapitalisedParticle(std::int16_t p) {
  return p > 2 && (FormIs(p - 1, "de") || FormIs(p - 1, "het")) && IsCaseCapitalised(p - 1) && IsCaseAsTyped(p - 2);
}

// Step 4: the run to the left of P. Returns the word where it ended.
std::int16_t MakeNamesLeftward(std::int16_t b) {
  while (IsNameWord(b) && !FormIs(b, "the")) {
    // A word without dictionary entry is written as typed already.
    if (ReadingAt(b).Source == 1) {
      MakeName(b, false);
      EmptyOtherParts(b);
    }
    --b;
  }
  return b;
}

// Step 5: "The Beatles": the article of a name keeps its English capital.
void KeepCapitalOfTheBeforeName(std::int16_t p) {
  if (p > 1 && FormIs(p, "the") && DecorationAt(p) == 1) {
    Sentence[p].FirstReading->Parts[1].Text = "The";
    KeepFirstReading(p);
  }
}

// ---- PreferNounReadingsPass ---------------------------------------------

bool IsNounReading(const TReading& r) { return IsCode(r.Parts[1].GrammarCode, 'n'); }

bool IsNounAmbiguousWord(std::int16_t w) {
  return ReadingsCoverCodes(2, w, 1, "v", "n") || ReadingsCoverCodes(2, w, 1, "a", "n") ||
         ReadingsCoverCodes(3, w, 1, "a", "n", "d");
}

// Exchanges f and r, f standing before r in the chain of the slot.
void ExchangeReadings(TWordSlot& slot, TReading* f, TReading* r) {
  TReading* const fPrev = f->Prev;
  TReading* const fNext = f->Next;
  TReading* const rPrev = r->Prev;
  TReading* const rNext = r->Next;
  if (fNext == r) {
    r->Next = f;
    f->Prev = r;
  } else {
    r->Next = fNext;
    fNext->Prev = r;
    f->Prev = rPrev;
    rPrev->Next = f;
  }
  r->Prev = fPrev;
  f->Next = rNext;
  if (fPrev != nullptr) {
    fPrev->Next = r;
  } else {
    slot.FirstReading = r;
  }
  if (rNext != nullptr) rNext->Prev = f;
}

// Step 3: every noun reading met after another reading takes the place of
// the first reading behind the leading nouns (F).
void MoveNounReadingsFirst(std::int16_t w) {
  TWordSlot& slot = Sentence[w];
  int i = 0;
  int m = 0;
  TReading* f = slot.FirstReading;
  CurrentReading = slot.FirstReading;
  while (CurrentReading != nullptr) {
    TReading* const r = CurrentReading;
    ++i;
    if (!IsNounReading(*r)) {
      CurrentReading = r->Next;
      continue;
    }
    ++m;
    if (i == m) {
      f = r->Next;
      CurrentReading = r->Next;
      continue;
    }
    ExchangeReadings(slot, f, r);
    f = r->Next;
    // The readings between F and the noun's old place are not nouns, so the
    // walk may pass them again.
    CurrentReading = f->Next;
  }
}

// ---- Adjective or adjective + noun --------------------------------------

TReading* ReadingsOfWord(std::int16_t word) {
  if (word < 1 || word > kMaxWords) ThrowRangeError("word position", word, 1, kMaxWords);
  return FirstReadingOf(word);
}

bool IsSingleAdjective(const TReading& r) { return r.PartsAllocated == 1 && IsCode(r.Parts[1].GrammarCode, 'a'); }

bool IsAdjectiveNounPair(const TReading& r) {
  return r.PartsAllocated == 2 && IsCode(r.Parts[1].GrammarCode, 'a') && IsCode(r.Parts[2].GrammarCode, 'n');
}

template <typename Condemned>
void DropReadings(std::int16_t word, Condemned condemned) {
  TReading* r = ReadingsOfWord(word);
  while (r != nullptr) {
    if (condemned(*r)) {
      // The only reading left stays, and the walk ends with it.
      DeleteReading(word, r);
    } else {
      r = r->Next;
    }
  }
}

// A heading or menu label in title case ("Resolving Dependencies
// Interactively"): every word capitalised and read from the dictionary, the
// first no article. Its words were read as words, not names.
bool IsTitleCaseSentence() {
  if (WordCount < 3 || FormIs(1, "the") || FormIs(1, "a") || FormIs(1, "an")) return false;
  for (std::int16_t w = 1; w <= WordCount - 1; ++w) {
    const TReading* r = FirstReadingOf(w);
    // A word kept as typed in lower case (a label's separable particle,
    // "Reject Breaking Holds af") leaves the title alone.
    if (r != nullptr && IsCaseAsTyped(w) && r->Parts[1].GrammarCode == "d") continue;
    // Title case leaves its small words in lower case ("Obsolete and
    // Locally Created Packages").
    if (w > 1 && IsTitleCaseWord(w)) continue;
    if (r == nullptr || !IsCaseCapitalised(w) || r->Source != 1) return false;
  }
  return true;
}

}  // namespace

bool IsTitleCaseSmallWord(std::string_view form) {
  return form == "and" || form == "or" || form == "of" || form == "for" || form == "to" || form == "in" ||
         form == "on" || form == "with" || form == "by" || form == "the" || form == "a" || form == "an";
}

bool IsWordOfTitleCaseLabel(std::int16_t w) {
  return IsWordInSentence(w) && IsTitleCaseWord(w) && IsInTitleCaseLabel(w);
}

bool IsPunctuationWord(long w) {
  const ShortString<2>& code = PartAt(w, 1).GrammarCode;
  return code == "**" || code == "!!" || code == "()";
}

bool MenuArrowBefore(long w, int span) {
  for (long v = w - 1; v >= 1 && v >= w - span; --v) {
    if (IsMenuArrow(FormAt(v).view())) return true;
    if (IsPunctuationWord(v)) return false;
  }
  return false;
}

bool IsMenuPathWord(std::int16_t w) {
  if (!IsWordInSentence(w)) return false;
  if (IsMenuArrow(FormAt(w + 1).view()) || IsMenuArrow(FormAt(w + 2).view())) return true;
  return MenuArrowBefore(w, 4);
}

void ProperNamePass() {
  if (IsTitleCaseSentence()) return;
  std::int16_t p = static_cast<std::int16_t>(WordCount - 1);
  while (p > 1) {
    // 1
    if (!IsNameWord(p) || FormIs(p, "the")) {
      --p;
      continue;
    }
    // 2
    if (FollowsCapitalisedParticle(p)) {
      --p;
      continue;
    }
    // 3
    std::int16_t b = static_cast<std::int16_t>(p - 1);
    if (IsNameWord(b) && ReadingAt(p).Source == 1) MakeName(p, true);
    // 4
    b = MakeNamesLeftward(b);
    // 5: step 1 moves past this word
    p = b;
    KeepCapitalOfTheBeforeName(p);
  }
}

void PreferNounReadingsPass() {
  for (std::int16_t w = 1; w <= WordCount - 1; ++w) {
    // 1
    if (Sentence[w].ReadingCount <= 1) continue;
    // 2
    if (!IsNounAmbiguousWord(w)) continue;
    // 3
    MoveNounReadingsFirst(w);
  }
  CurrentReading = nullptr;
}

bool IsAdjectiveNounAmbiguous(std::int16_t word) {
  bool single = false;
  bool pair = false;
  for (const TReading* r = ReadingsOfWord(word); r != nullptr; r = r->Next) {
    if (IsSingleAdjective(*r)) {
      single = true;
    } else if (IsAdjectiveNounPair(*r)) {
      pair = true;
    } else {
      return false;
    }
  }
  return single && pair;
}

void DropAdjectiveNounPairs(std::int16_t word) { DropReadings(word, IsAdjectiveNounPair); }

void DropSingleAdjectiveReadings(std::int16_t word) { DropReadings(word, IsSingleAdjective); }

}  // namespace zr
