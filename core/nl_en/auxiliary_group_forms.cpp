#include "core/nl_en/auxiliary_group_forms.h"

#include <initializer_list>
#include <string_view>

#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/word_edits.h"
#include "core/nl_en/english_verb_inflection.h"

namespace zr {

using grammar::HasPart;
using grammar::IsCode;

namespace {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

std::int16_t W(long a) { return static_cast<std::int16_t>(a); }

bool IsVerbCode(const TTranslationPart& part) { return IsCode(part.GrammarCode, 'v'); }
bool IsVerbOrAuxiliaryCode(const TTranslationPart& part) {
  return IsCode(part.GrammarCode, 'v') || IsCode(part.GrammarCode, 'w');
}
bool IsParticiple(char mark) { return mark == 'g' || mark == 'G'; }

// The Dutch auxiliaries whose infinitive can close a verb group after the
// participle ("gelezen worden", "gezien hebben").
bool IsAuxiliaryInfinitive(std::string_view form) { return IsOneOf(form, {"worden", "hebben", "zijn", "werden"}); }

// The subject cells name words; a move of other words past them changes
// their numbers. Moving word b to just after word a (a < b - 1) puts it at
// a + 1 and moves the words a + 1 .. b - 1 up by one; moving it to just
// before word a (b < a - 1) puts it at a - 1 and moves b + 1 .. a - 1 down.
// A cell 0 (none) is left alone.
void FollowMoveAfter(std::uint8_t& cell, std::int16_t a, std::int16_t b) {
  if (cell == 0 || !(a < b - 1)) return;
  if (cell == b) {
    cell = static_cast<std::uint8_t>(a + 1);
  } else if (a < cell && cell < b) {
    cell = static_cast<std::uint8_t>(cell + 1);
  }
}

void FollowMoveBefore(std::uint8_t& cell, std::int16_t a, std::int16_t b) {
  if (cell == 0 || !(b < a - 1)) return;
  if (cell == b) {
    cell = static_cast<std::uint8_t>(a - 1);
  } else if (b < cell && cell < a) {
    cell = static_cast<std::uint8_t>(cell - 1);
  }
}

// "Word b after word a", keeping the subject cells on the subject's words.
void MoveAfter(AuxiliaryGroupCall& call, std::int16_t a, std::int16_t b) {
  MoveWordAfter(a, b);
  FollowMoveAfter(call.SubjectWord, a, b);
  FollowMoveAfter(call.SubjectStart, a, b);
}

// "Word b before word a", the same.
void MoveBefore(AuxiliaryGroupCall& call, std::int16_t a, std::int16_t b) {
  MoveWordBefore(a, b);
  FollowMoveBefore(call.SubjectWord, a, b);
  FollowMoveBefore(call.SubjectStart, a, b);
}

// Word a keeps its first reading, whose part 1 gets the text as it stands.
void SilenceWord(std::int16_t a, std::string_view text) {
  TReading* r = FirstReadingOf(a);
  if (r == nullptr) return;
  KeepFirstReading(a);
  r->Parts[1].Text = text;
}

// The verb rows of G3: a participle, a modal, a verb that governs a bare or
// te infinitive or is one of perception or posture, or a future.
bool TakesGroupVerbForm(const AuxiliaryGroupCall& call, const TTranslationPart& part) {
  if (!IsVerbOrAuxiliaryCode(part)) return false;
  const char mark = part.ParticipleKind();
  const std::int16_t v = call.VerbWord;
  return IsParticiple(mark) || part.AuxiliaryKind() == 'm' || IsBareInfinitiveVerb(v) || IsPerceptionVerb(v) ||
         IsPostureVerb(v) || IsTeInfinitiveVerb(v) || mark == 'f';
}

// ---- Word order, case by case ------------------------------------------------------

// Case 1: the verb group goes after the anchor.
void WordOrderAfterAnchor(AuxiliaryGroupCall& call) {
  const std::int16_t n = call.AnchorWord;
  const std::int16_t v = call.VerbWord;
  if (LemmaAt(v - 1) == "niet" && n < v - 1) {
    // 1a: "niet" stays before its verb.
    MoveAfter(call, n, W(v - 1));
    MoveAfter(call, W(n + 1), v);
    call.VerbWord = W(n + 2);
  } else if (IsAuxiliaryInfinitive(FormAt(v + 1).view())) {
    // 1b: "gelezen worden" -> "worden gelezen" (be read).
    MoveAfter(call, n, W(v + 1));
    MoveAfter(call, W(n + 1), W(v + 1));
    call.VerbWord = W(n + 2);
  } else if (v > 1 && IsOneOf(FormAt(v - 1).view(), {"hebben", "zijn"}) && n < v - 1) {
    // 1c
    MoveAfter(call, n, W(v - 1));
    MoveAfter(call, W(n + 1), v);
    call.VerbWord = W(n + 2);
  } else {
    // 1d
    MoveAfter(call, n, v);
    call.VerbWord = W(n + 1);
  }
}

// Case 2: the verb joins the auxiliary before it.
void WordOrderAfterAuxiliary(AuxiliaryGroupCall& call) {
  const std::int16_t a = call.AuxWord;
  const std::int16_t v = call.VerbWord;
  const bool niet = IsOneOf(LemmaAt(v - 1).view(), {"niet", "nog niet"});
  const auto& next = FormAt(v + 1);
  if (niet && IsAuxiliaryInfinitive(next.view())) {
    // 2a: "niet gelezen worden" -> "worden niet gelezen" (be not read).
    MoveAfter(call, a, W(v + 1));
    call.VerbWord = W(v + 1);
  } else if (niet) {
    // 2b
    if (a < v - 2) {
      MoveAfter(call, a, W(v - 1));
      MoveAfter(call, W(a + 1), v);
      call.VerbWord = W(a + 2);
    }
  } else if (IsOneOf(next.view(), {"worden", "hebben", "werden"}) ||
             (next == "zijn" && !IsCode(PartAt(v + 1, 1).GrammarCode, 'a'))) {
    // 2c
    MoveAfter(call, a, W(v + 1));
    MoveAfter(call, W(a + 1), W(v + 1));
    call.VerbWord = W(a + 2);
  } else if (v > 1 && IsOneOf(FormAt(v - 1).view(), {"hebben", "zijn"}) && a < v - 1) {
    // 2d
    MoveAfter(call, a, W(v - 1));
    MoveAfter(call, W(a + 1), v);
    call.VerbWord = W(a + 2);
  } else if (call.VerbKind() == 'm' && IsVerbCode(PartAt(v + 1, 1))) {
    // 2e: the modal and its infinitive together; VerbWord stays.
    MoveAfter(call, a, v);
    MoveAfter(call, W(a + 1), W(v + 1));
  } else {
    // 2f: VerbWord stays.
    MoveAfter(call, a, v);
  }
}

// Case 3: the auxiliary stands after the verb (a verb-final clause) and is
// brought before it.
void WordOrderAuxiliaryForward(AuxiliaryGroupCall& call) {
  const std::int16_t a = call.AuxWord;
  const std::int16_t v = call.VerbWord;
  const std::int16_t n = call.AnchorWord;
  const bool auxiliaryNext = IsOneOf(LemmaAt(v + 1).view(), {"word", "hebb", "zijn"});
  if (auxiliaryNext && a == v + 1 && v > 2 && IsCode(PartAt(v - 1, 1).GrammarCode, 'd') &&
      (IsCode(PartAt(v - 2, 1).GrammarCode, '2') || IsOneOf(FormAt(v - 2).view(), {"die", "dat"}))) {
    // 3a: "dat ... ook gelezen wordt" -> "dat ... wordt gelezen ook".
    MoveAfter(call, W(v - 2), W(v + 1));
    MoveAfter(call, W(v - 1), W(v + 1));
    call.GroupWord = W(a - 2);
  } else if (auxiliaryNext && a == v + 1) {
    // 3b
    MoveAfter(call, W(v - 1), W(v + 1));
    call.VerbWord = W(v + 1);
    call.GroupWord = W(a - 1);
  } else if (auxiliaryNext) {
    // 3c
    MoveAfter(call, W(v - 1), W(v + 1));
    MoveAfter(call, W(v - 1), a);
    call.VerbWord = W(v + 2);
    call.GroupWord = call.VerbWord;
  } else if (a < call.LastWord && IsOneOf(LemmaAt(a + 1).view(), {"hebb", "zijn"})) {
    // 3d
    MoveAfter(call, W(v - 1), a);
    MoveAfter(call, v, W(a + 1));
    call.VerbWord = W(v + 2);
  } else if (n > v) {
    // 3e
    MoveBefore(call, W(n + 1), v);
    call.VerbWord = n;
  } else if (n == 0) {
    // 3f
    MoveBefore(call, W(a + 1), v);
    call.VerbWord = a;
  }
}

}  // namespace

// G1
void ClearParticipleMark(AuxiliaryGroupCall& call) {
  TTranslationPart& part = call.VerbPartOf();
  const char mark = part.ParticipleKind();
  if (mark != 'f' && !IsParticiple(mark)) part.FeatureChars[3] = '\0';
}

// G2
void AuxiliaryMarking(AuxiliaryGroupCall& call) {
  const char auxiliaryKind = PartAt(call.AuxWord, call.AuxPart).AuxiliaryKind();
  const std::int16_t v = call.VerbWord;
  // A passive with worden, unless a perfect follows ("gelezen worden
  // hebben"); a perfect with zijn of a verb that takes hebben.
  const bool passive =
      auxiliaryKind == 'w' && !(v < call.LastWord - 1 && IsOneOf(FormAt(v + 2).view(), {"hebben", "zijn"}));
  const bool perfectWithZijn = auxiliaryKind == 's' && call.VerbKind() == 'H' && call.VerbReading()->Role != "k";
  if (!passive && !perfectWithZijn) return;
  for (TReading* r = call.VerbReading(); r != nullptr; r = r->Next) {
    if (!HasPart(*r, call.VerbPart)) continue;
    TTranslationPart& part = r->Parts[call.VerbPart];
    if (!IsCode(part.GrammarCode, 's') && !IsCode(part.GrammarCode, 'r')) part.GrammarCode = "w";
    if (part.FeatureChars[1] == 't') ReleaseParticlePart(call, *r);
  }
}

// G3
bool EnglishVerbForm(AuxiliaryGroupCall& call) {
  TReading* first = call.VerbReading();
  const std::int16_t v = call.VerbWord;
  const std::int16_t k = call.VerbPart;
  if (!TakesGroupVerbForm(call, first->Parts[k])) return false;
  // 1.
  InflectEnglishVerb(v, 3, first, k);
  // 2. The other readings of the verb follow the first.
  const TTranslationPart& firstPart = first->Parts[k];
  if (first->Next != nullptr && firstPart.TensePairCount != 0) {
    for (TReading* r = first->Next; r != nullptr; r = r->Next) {
      if (!HasPart(*r, k)) continue;
      TTranslationPart& part = r->Parts[k];
      if (!TakesGroupVerbForm(call, part)) continue;
      part.TensePairs[1] = firstPart.TensePairs[1];
      part.FeatureChars[3] = firstPart.ParticipleKind();
      part.TensePairCount = 1;
      if (first->Role == "k") r->Role = "k";
      InflectEnglishVerb(v, 3, r, k);
    }
  }
  return true;
}

// G4
void KunnenAndPostureVerbs(AuxiliaryGroupCall& call) {
  const std::int16_t v = call.VerbWord;
  if (FormAt(v) == "kunnen") {
    BeenAbleTo(v);
    return;
  }
  // "heeft liggen lezen" -> "has been lying reading" -> "been" + -ing.
  if (IsOneOf(FormAt(v).view(), {"liggen", "zitten"}) && LemmaAt(call.AuxWord) == "hebb" &&
      IsVerbCode(PartAt(v + 1, 1))) {
    KeepFirstReading(v);
    SetPartText(v, 1, *FirstReadingOf(v), "been");
    const std::int16_t next = W(v + 1);
    for (TReading* r = FirstReadingOf(next); r != nullptr; r = r->Next) {
      if (!IsVerbCode(r->Parts[1])) continue;
      const Str255 plain = GetPartText(next, r->Parts[1]);
      SetPartText(next, 1, *r, MakeIngForm(plain.view()).view());
    }
  }
}

// The past of "hebben" before "kunnen" or "moeten" and an infinitive says
// what was possible or needed but did not happen: "had kunnen gaan" ->
// "could have gone", "had moeten werken" -> "should have worked". The
// auxiliary says "could" or "should", the modal "have", and the infinitive
// becomes the participle after it.
bool CounterfactualModal(AuxiliaryGroupCall& call) {
  const std::int16_t v = call.VerbWord;
  if (!IsOneOf(call.AuxiliaryText.view(), {"had", "hadden", "hadt"}) || v >= call.LastWord - 1) return false;
  const bool kunnen = FormAt(v) == "kunnen";
  if (!kunnen && FormAt(v) != "moeten") return false;
  const std::int16_t next = W(v + 1);
  // The infinitive ends in "n" (gaan, komen); a form such as "komen" may
  // also read as a participle without "ge-", which here it is not.
  if (!IsVerbCode(PartAt(next, 1)) || !FormAt(next).EndsWith("n")) return false;
  SetVerbTranslation(call.AuxWord, kunnen ? "could" : "should");
  SilenceWord(v, "have");
  for (TReading* r = FirstReadingOf(next); r != nullptr; r = r->Next) {
    if (!IsVerbCode(r->Parts[1])) continue;
    r->Parts[1].TensePairCount = 1;
    r->Parts[1].TensePairs[1].Set('0', '2');
    InflectEnglishVerb(next, 3, r, 1);
  }
  return true;
}

// G5
bool MoetenGroups(AuxiliaryGroupCall& call) {
  const std::int16_t v = call.VerbWord;
  const std::int16_t a = call.AuxWord;
  if (!(v < call.LastWord - 2)) return false;
  const TReading& aux = ReadingAt(a);
  const TTranslationPart& verb = call.VerbPartOf();

  // M1: "heeft gelezen moeten worden" -> "has had to be read".
  if (aux.Lemma == "hebb" && IsVerbCode(verb) && IsParticiple(verb.ParticipleKind()) &&
      PartAt(v + 1, call.VerbPart).AuxiliaryKind() == 'm' && FormAt(v + 1) == "moeten" && FormAt(v + 2) == "worden") {
    if (call.AuxiliaryText == "had") SetVerbTranslation(a, "have");
    SilenceWord(W(v + 1), "*");
    SilenceWord(W(v + 2), "*");
    TReading* r = FirstReadingOf(a);
    ShortString<35> joined(r->Parts[1].Text.view());
    joined += " to be";
    r->Parts[1].Text = joined;
    return true;
  }
  // M2: "heeft moeten zijn" -> "must have been": the auxiliary is silent.
  if (aux.Lemma == "hebb" && call.VerbKind() == 'm' && FormAt(v) == "moeten" && FormAt(v + 1) == "zijn") {
    SilenceWord(a, "*");
    KeepFirstReading(W(v + 1));
    return true;
  }
  // M3
  if (aux.Lemma == "hadden" && aux.Form.StartsWith("hebb ") && call.VerbKind() == 'm' && FormAt(v) == "moeten" &&
      FormAt(v + 1) == "zijn") {
    for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      if (!HasPart(*r, call.VerbPart)) continue;
      TTranslationPart& part = r->Parts[call.VerbPart];
      part.TensePairs[1].Set('0', '2');
      part.TensePairCount = 1;
      InflectEnglishVerb(a, 3, r, call.VerbPart);
    }
    MoveBefore(call, W(v + 2), a);
    return true;
  }
  return false;
}

// G6
ParticipleScanResult ParticipleScan(const AuxiliaryGroupCall& call) {
  ParticipleScanResult s{call.VerbWord, call.VerbPart, 0};
  auto atParticiple = [&s]() {
    const TTranslationPart& part = PartAt(s.Word, s.Part);
    return IsVerbCode(part) && part.ParticipleKind() == 'g';
  };
  if (call.Side == 'l') {
    do {
      PrevPosition(s.Word, s.Part, s.Status);
    } while (s.Status != kStepAtEdge && !atParticiple() && s.Word > call.AuxWord);
  } else {
    const std::int16_t limit = call.AnchorWord != 0 ? call.AnchorWord : call.AuxWord;
    do {
      NextPosition(s.Word, s.Part, s.Status);
    } while (s.Status != kStepAtEdge && !atParticiple() && s.Word < limit);
  }
  return s;
}

// G7
void ModalWithInfinitive(AuxiliaryGroupCall& call) {
  const std::int16_t next = W(call.VerbWord + 1);
  if (call.VerbKind() != 'm' || !IsVerbCode(PartAt(next, 1))) return;
  for (TReading* r = FirstReadingOf(next); r != nullptr; r = r->Next) {
    if (IsVerbCode(r->Parts[1])) r->Parts[1].TensePairs[1].Set('0', '0');
  }
  ResolveVerbOrParticiple(next, 1);
}

// G9
void WordOrder(AuxiliaryGroupCall& call) {
  const std::int16_t a = call.AuxWord;
  const std::int16_t v = call.VerbWord;
  const std::int16_t n = call.AnchorWord;
  if (n != 0 && a < n && n < v) {
    WordOrderAfterAnchor(call);
  } else if (a < v) {
    WordOrderAfterAuxiliary(call);
  } else if (a > v && call.Side == 'r') {
    WordOrderAuxiliaryForward(call);
  }
}

// G10: a verb between two commas was an aside; in English the first comma
// would split the verb from its group.
void Commas(const AuxiliaryGroupCall& call) {
  const std::int16_t v = call.VerbWord;
  if (v > 1 && FormAt(v - 1) == "," && v < call.LastWord - 1 && FormAt(v + 1) == ",") {
    FirstReadingOf(v - 1)->Parts[1].Text = "*";
  }
}

void AuxiliaryGroupSteps(AuxiliaryGroupCall& call) {
  if (call.VerbReading() == nullptr) return;
  ClearParticipleMark(call);
  AuxiliaryMarking(call);
  if (EnglishVerbForm(call)) KunnenAndPostureVerbs(call);
  const bool counterfactual = CounterfactualModal(call);
  if (!counterfactual && MoetenGroups(call)) return;
  const ParticipleScanResult scan = ParticipleScan(call);
  if (!counterfactual) ModalWithInfinitive(call);
  // G8: a participle of its own beyond the auxiliary and the anchor belongs
  // to another group; this group's words stay where they are.
  if (scan.Status != kStepAtEdge && scan.Word > call.AnchorWord && scan.Word > call.AuxWord) return;
  WordOrder(call);
  Commas(call);
}

// ---- Group routines -------------------------------------------------------------

void FutureHave(AuxiliaryGroupCall& call, std::int16_t x) {
  // 1. hebben / zijn: "have" of "will have", stored as it stands.
  if (TReading* r = FirstReadingOf(x)) {
    KeepFirstReading(x);
    TTranslationPart& part = r->Parts[1];
    part.GrammarCode = "d";
    part.OriginalGrammarCode = "d";
    part.Text = "have";
  }
  // 2.
  TReading* first = call.VerbReading();
  first->Parts[call.VerbPart].FeatureChars[3] = 'f';
  for (TReading* r = first->Next; r != nullptr; r = r->Next) {
    if (HasPart(*r, call.VerbPart) && IsVerbCode(r->Parts[call.VerbPart]))
      r->Parts[call.VerbPart].FeatureChars[3] = 'f';
  }
  // 3.
  const bool conditional = call.AuxiliaryText == "zou" || call.AuxiliaryText == "zouden";
  SetVerbTranslation(call.AuxWord, conditional ? "would" : "will");
  if (TReading* aux = FirstReadingOf(call.AuxWord)) aux->Parts[1].TensePairs[1].Set('1', '1');
}

void FutureOfInfinitive(AuxiliaryGroupCall& call) {
  // 1. zijn / worden: "have been" or "be" after "will".
  const std::int16_t next = W(call.VerbWord + 1);
  if (TReading* r = FirstReadingOf(next)) {
    KeepFirstReading(next);
    TTranslationPart& part = r->Parts[1];
    part.GrammarCode = "v";
    part.FeatureChars[2] = 'h';
    part.Text = call.NextText == "worden" ? "be" : "have been";
  }
  // 2.
  TReading* first = call.VerbReading();
  TTranslationPart& verb = first->Parts[call.VerbPart];
  verb.FeatureChars[3] = 'f';
  verb.GrammarCode = "w";
  if (TReading* aux = FirstReadingOf(call.AuxWord)) aux->Parts[1].TensePairs[1].Set('2', '1');
  // 3.
  for (TReading* r = first->Next; r != nullptr; r = r->Next) {
    if (!HasPart(*r, call.VerbPart) || !IsVerbCode(r->Parts[call.VerbPart])) continue;
    TTranslationPart& part = r->Parts[call.VerbPart];
    part.GrammarCode = "w";
    part.FeatureChars[3] = 'f';
    part.TensePairs[1].Set('0', '0');
  }
  // 4.
  if (TReading* aux = FirstReadingOf(call.AuxWord)) {
    KeepFirstReading(call.AuxWord);
    SetPartText(call.AuxWord, 1, *aux, "will");
  }
}

void BeenAbleTo(std::int16_t x) {
  bool hasBeen = false;
  for (const TReading* r = FirstReadingOf(x); r != nullptr && !hasBeen; r = r->Next) {
    hasBeen = GetPartText(x, r->Parts[1]) == "been";
  }
  if (hasBeen) {
    WalkReading = FirstReadingOf(x);
    while (WalkReading != nullptr) {
      if (GetPartText(x, WalkReading->Parts[1]) != "been") {
        DeleteReading(x, WalkReading);
      } else {
        WalkReading = WalkReading->Next;
      }
    }
    return;
  }
  if (TReading* r = FirstReadingOf(x)) {
    KeepFirstReading(x);
    SetPartText(x, 1, *r, "been able to");
  }
}

void ReleaseParticlePart(const AuxiliaryGroupCall& call, TReading& r) {
  const std::int16_t k = call.VerbPart;
  if (r.PartsAllocated <= k) return;
  TTranslationPart& particle = r.Parts[k + 1];
  if (!IsCode(particle.GrammarCode, 'p')) return;
  if (FindMatchingPart(r, W(k + 1)) == 0) return;
  particle.GrammarCode = kNulCode;
  particle.ClassCode.Clear();
}

}  // namespace zr
