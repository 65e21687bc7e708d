#include "core/model/reading_compare.h"

#include <array>

#include "core/base/chars.h"
#include "core/dictionary/context_state.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/rule_trace.h"

namespace zr {

using grammar::IsCode;

namespace {

bool IsNul(const ShortString<2>& code) { return code == kNulCode; }

// ---- ReadingsShareCodes -------------------------------------------------

// Parts 1..m of r carry F's dictionary codes: the same original grammar
// code; for a verb also the same original class (the verb class decides the
// Dutch forms); for a particle or a noun also the same Mark.
bool SharesPartCodes(const TReading& f, const TReading& r, int m) {
  for (int j = 1; j <= m; ++j) {
    const ShortString<2>& code = r.Parts[j].OriginalGrammarCode;
    if (!(code == f.Parts[j].OriginalGrammarCode)) return false;
    if (IsCode(code, 'v') && !(r.Parts[j].OriginalClassCode == f.Parts[j].OriginalClassCode)) return false;
    if ((IsCode(code, 'p') || IsCode(code, 'n')) && !(r.Mark == f.Mark)) return false;
  }
  return true;
}

// The longer reading may have one part more, and only a particle ("p").
bool ExtraPartIsParticle(const TReading& x, int m) {
  if (x.PartsAllocated > m + 1) return false;
  if (x.PartsAllocated == m + 1 && !IsCode(x.Parts[m + 1].OriginalGrammarCode, 'p')) return false;
  return true;
}

// ---- DropReadingsUnlikeFirst --------------------------------------------

// The same test on the current codes: the extra part, if any, is "p".
bool ExtraPartIsCurrentParticle(const TReading& x, int m) {
  if (x.PartsAllocated > m + 1) return false;
  if (x.PartsAllocated == m + 1 && !IsCode(x.Parts[m + 1].GrammarCode, 'p')) return false;
  return true;
}

bool LinesUpWithFirst(const TReading& f, const TReading& r) {
  const int m = MinByte(f.PartsAllocated, r.PartsAllocated);
  for (int j = 1; j <= m; ++j) {
    if (!(r.Parts[j].GrammarCode == f.Parts[j].GrammarCode)) return false;
  }
  return ExtraPartIsCurrentParticle(f, m) && ExtraPartIsCurrentParticle(r, m);
}

// ---- ReadingsMatchFirst -------------------------------------------------

// The parts of x past the common m: beyond m + 2 they must be empty (NUL);
// a reading two parts longer passes when the other reading's adverb was
// stepped over (its last part then lies one further) and that part is empty
// or "p", or when both extra parts are empty; one part longer passes when
// that part is "p" or empty, or the other reading's adverb was stepped over.
bool TailOfReadingMatches(const TReading& x, int m, bool adverbSkippedInOther) {
  const int p = x.PartsAllocated;
  if (p > m + 2) return PartsFromAreNul(x, m + 3);
  if (p == m + 2) {
    const ShortString<2>& last = x.Parts[m + 2].GrammarCode;
    return (adverbSkippedInOther && (IsNul(last) || IsCode(last, 'p'))) || PartsFromAreNul(x, m + 1);
  }
  if (p == m + 1) {
    const ShortString<2>& extra = x.Parts[m + 1].GrammarCode;
    return IsCode(extra, 'p') || IsNul(extra) || adverbSkippedInOther;
  }
  return true;
}

bool ReadingMatchesFirst(const TReading& f, const TReading& r) {
  const int m = MinByte(f.PartsAllocated, r.PartsAllocated);
  int i = 1;  // part of F
  int j = 1;  // part of R
  bool adverbSkippedInR = false;
  bool adverbSkippedInF = false;
  while (i <= m && j <= m) {
    const ShortString<2>& fCode = f.Parts[i].GrammarCode;
    const ShortString<2>& rCode = r.Parts[j].GrammarCode;
    if (rCode == fCode) {
      ++i;
      ++j;
    } else if (i == 1 && j == 1 && IsCode(fCode, 'd') != IsCode(rCode, 'd')) {
      // "always goes" against "goes": the leading adverb is stepped over.
      if (IsCode(rCode, 'd')) {
        if (j < r.PartsAllocated) ++j;
        adverbSkippedInR = true;
      } else {
        if (i < f.PartsAllocated) ++i;
        adverbSkippedInF = true;
      }
      // When they agree now, the next round steps past them.
      if (!(r.Parts[j].GrammarCode == f.Parts[i].GrammarCode)) return false;
    } else if (i == 2 && j == 2 && IsCode(f.Parts[1].GrammarCode, 'v') && IsCode(r.Parts[1].GrammarCode, 'v') &&
               f.PartsAllocated == 2 && r.PartsAllocated == 2 &&
               ((IsNul(fCode) && IsCode(rCode, 'p')) || (IsCode(fCode, 'p') && IsNul(rCode)))) {
      // A verb whose particle part was emptied is the same verb.
      i = 3;
      j = 3;
    } else {
      return false;
    }
  }
  return TailOfReadingMatches(f, m, adverbSkippedInR) && TailOfReadingMatches(r, m, adverbSkippedInF);
}

// ---- ScanAdjectiveNounRuns ----------------------------------------------

struct RunState {
  bool InRun = false;
  std::int16_t Start = 0;       // S: the first word of the run
  std::int16_t GroupStart = 0;  // E: the first word of the group to move
  int SettledCount = 0;
};

void EndRun(RunState& run) {
  run.InRun = false;
  run.SettledCount = 0;
}

// Role "d" or "D": the word stands as a modifier in its phrase.
bool HasModifierRole(long w) {
  const ShortString<2>& role = RoleAt(w);
  return IsCode(role, 'd') || IsCode(role, 'D');
}

// The elements of a Dutch compound ("tuindeur": tuin, deur) are stored as
// words of their own in the compound's order, modifier first, and each
// keeps the whole compound as its form. English says a compound of nouns
// in the same order ("garden door"), so its elements are never a run to
// turn round.
bool IsCompoundElement(long w) {
  return (IsWordInSentence(w - 1) && FormAt(w - 1) == FormAt(w)) ||
         (IsWordInSentence(w + 1) && FormAt(w + 1) == FormAt(w));
}

bool IsRunCandidate(long w) {
  const ShortString<2>& code = PartAt(w, 1).OriginalGrammarCode;
  return (IsCode(code, 'a') || IsCode(code, 'n')) && HasModifierRole(w) && !IsCompoundElement(w);
}

// Step 2: an adjective word settles only when its adjective parts lead to a
// noun part of the word itself (one word translated as adjective + noun).
// part is then the noun part.
bool AdjectiveWordSettles(std::int16_t w, std::int16_t& part) {
  std::int16_t word = w;
  std::int16_t k = 1;
  std::int16_t status = kStepMoved;
  for (;;) {
    NextPosition(word, k, status);
    if (status == kStepAtEdge) return false;
    if (!(IsCode(PartAt(word, k).OriginalGrammarCode, 'a') && HasModifierRole(word))) break;
  }
  if (word != w || !IsCode(PartAt(word, k).OriginalGrammarCode, 'n') || !HasModifierRole(word)) return false;
  part = k;
  return true;
}

// Step 3: a noun word settles unless its text is a suffix ("-achtig") or its
// class is above "4" in character order.
bool NounWordSettles(std::int16_t w) {
  const TTranslationPart& p1 = PartAt(w, 1);
  if (!HasModifierRole(w)) return false;
  if (grammar::BeginsWith(p1.Text, '-')) return false;
  return !(p1.OriginalClassCode > "4");
}

// One part "n"; "a" + "n"; or "n" + "p" whose particle is written as nothing.
bool IsNounShaped(const TReading& r) {
  if (r.PartsAllocated == 1) return IsCode(r.Parts[1].GrammarCode, 'n');
  if (r.PartsAllocated != 2) return false;
  const TTranslationPart& p1 = r.Parts[1];
  const TTranslationPart& p2 = r.Parts[2];
  if (IsCode(p1.GrammarCode, 'a') && IsCode(p2.GrammarCode, 'n')) return true;
  return IsCode(p1.GrammarCode, 'n') && IsCode(p2.GrammarCode, 'p') && p2.Text == "*";
}

bool AllReadingsNounShaped(std::int16_t w) {
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (!IsNounShaped(*r)) return false;
  }
  return true;
}

// Further used parts after the settled one may only be adverbs or empty.
bool RestOfWordIsEmptyOrAdverb(std::int16_t w, std::int16_t part) {
  const TReading& r = ReadingAt(w);
  for (int k = part + 1; k <= r.PartsUsed; ++k) {
    const ShortString<2>& code = r.Parts[k].OriginalGrammarCode;
    if (!(IsCode(code, 'd') || code == "  " || code.Empty())) return false;
  }
  return true;
}

bool IsCapitalisedDecoration(int d) { return d == 1 || d == 4 || d == 7 || d == 10; }
bool IsAsTypedDecoration(int d) { return d == 0 || d == 3 || d == 6 || d == 9; }

// The sentence capital passes from one word to another. The first part of each
// reading gets the new case; its quote marks stay as typed (decorating the
// decorated text again would double them), and a name keeps its capital
// through its mark. The slot's Decoration follows, so that a text set later
// through SetPartText agrees with the word's new place.
void DecorateFirstPartAnew(std::int16_t a, int code) {
  TWordSlot& slot = Sentence[a];
  for (TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    ShortString<29>& text = r->Parts[1].Text;
    const bool quoted = !text.Empty() && (text.First() == '\'' || text.First() == '"');
    Str255 body(quoted ? text.view().substr(1) : text.view());
    if (code % 3 == 0 && !body.Empty()) body[1] = static_cast<char>(LoCaseChar(body.Byte(1)));
    DecorateText(Direction, code % 3, body, r->Mark.view());
    text = quoted ? text.First() + body : body;
  }
  slot.Decoration = static_cast<std::uint8_t>(code);
}

// Step 5: the words E..w come to stand at S.., followed by S..E - 1. Only
// the readings, their count and the decoration move; the format marks stay
// where the text had them.
void MoveGroupInFrontOfRun(std::int16_t s, std::int16_t e, std::int16_t w) {
  const int ds = Sentence[s].Decoration;
  if (IsCapitalisedDecoration(ds)) {
    DecorateFirstPartAnew(s, ds - 1);
    const int de = Sentence[e].Decoration;
    if (IsAsTypedDecoration(de)) DecorateFirstPartAnew(e, de + 1);
  }
  struct Moving {
    std::int16_t ReadingCount;
    std::uint8_t Decoration;
    TReading* FirstReading;
  };
  std::array<Moving, kMaxWords> order{};
  int n = 0;
  for (std::int16_t x = e; x <= w; ++x) {
    order[n++] = {Sentence[x].ReadingCount, Sentence[x].Decoration, Sentence[x].FirstReading};
  }
  for (std::int16_t x = s; x < e; ++x) {
    order[n++] = {Sentence[x].ReadingCount, Sentence[x].Decoration, Sentence[x].FirstReading};
  }
  for (int i = 0; i < n; ++i) {
    TWordSlot& slot = Sentence[s + i];
    slot.ReadingCount = order[i].ReadingCount;
    slot.Decoration = order[i].Decoration;
    slot.FirstReading = order[i].FirstReading;
  }
}

// Step 4.
void SettleWord(RunState& run, std::int16_t w, std::int16_t part) {
  if (ReadingCountAt(w) > 1 && !AllReadingsNounShaped(w)) {
    EndRun(run);
    return;
  }
  ++run.SettledCount;
  if (!RestOfWordIsEmptyOrAdverb(w, part)) {
    EndRun(run);
    return;
  }
  if (run.InRun && run.SettledCount > 1) {
    ZR_RULE("adjective-noun-runs/last-group-first", MoveGroupInFrontOfRun(run.Start, run.GroupStart, w));
  }
}

}  // namespace

bool PartsFromAreNul(const TReading& reading, int x) {
  for (int p = x; p <= reading.PartsAllocated; ++p) {
    if (!IsNul(reading.Parts[p].GrammarCode)) return false;
  }
  return true;
}

bool ReadingsShareCodes(std::int16_t a) {
  const TReading* f = FirstReadingOf(a);
  if (f == nullptr) return true;
  for (CurrentReading = f->Next; CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    const TReading& r = *CurrentReading;
    const int m = MinByte(f->PartsAllocated, r.PartsAllocated);
    if (!SharesPartCodes(*f, r, m)) return false;
    if (!ExtraPartIsParticle(*f, m) || !ExtraPartIsParticle(r, m)) return false;
  }
  return true;
}

void DropReadingsUnlikeFirst(std::int16_t a) {
  const TReading* f = FirstReadingOf(a);
  if (f == nullptr) return;
  TReading* r = f->Next;
  while (r != nullptr) {
    if (LinesUpWithFirst(*f, *r)) {
      r = r->Next;
    } else {
      DeleteReading(a, r);
    }
  }
}

bool ReadingsMatchFirst(std::int16_t a) {
  const TReading* f = FirstReadingOf(a);
  if (f == nullptr) return true;
  for (const TReading* r = f->Next; r != nullptr; r = r->Next) {
    if (!ReadingMatchesFirst(*f, *r)) return false;
  }
  return true;
}

void ScanAdjectiveNounRuns() {
  RunState run;
  for (std::int16_t w = 1; w <= WordCount - 1; ++w) {
    if (!IsRunCandidate(w)) {
      EndRun(run);
      continue;
    }
    // 1
    if (!run.InRun) {
      run.Start = w;
      run.InRun = true;
    } else {
      run.GroupStart = w;
    }
    std::int16_t part = 1;
    const ShortString<2>& code = PartAt(w, 1).OriginalGrammarCode;
    if (IsCode(code, 'a')) {
      // 2
      if (!AdjectiveWordSettles(w, part)) {
        EndRun(run);
        continue;
      }
    } else if (!NounWordSettles(w)) {
      // 3
      EndRun(run);
      continue;
    }
    // 4, 5
    SettleWord(run, w, part);
  }
}

}  // namespace zr
