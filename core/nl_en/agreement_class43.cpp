#include "core/nl_en/agreement_class43.h"

#include <cstdint>

#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/word_table.h"
#include "core/nl_en/agreement_class_support.h"
#include "core/nl_en/agreement_classes.h"
#include "core/nl_en/english_verb_inflection.h"

namespace zr {

using agreement::HasFormCode4;
using agreement::IsOneOf;
using agreement::SecondWalkPartOf;
using agreement::SetPronounClass;
using agreement::SetPronounText;
using agreement::VerbPartOf;
using agreement::VerbReadingOf;
using agreement::WalkPartOf;
using grammar::IsCode;

namespace {

int UsedPairs(const TTranslationPart& part) {
  return part.TensePairCount < kMaxTensePairs ? part.TensePairCount : kMaxTensePairs;
}

// "Form code 4": the plural past pair; otherwise the pair the present form
// takes.
void WritePluralPair(AgreementContext& c, char presentTense) {
  if (HasFormCode4(c)) {
    WritePair(c, '0', '2');
  } else {
    WritePair(c, presentTense, '2');
  }
}

// The te filter: after an infinitive, "te" is the infinitive marker (grammar
// code "1"), not the preposition or adverb.
void TeFilter(std::int16_t w) {
  if (!HasSeveralReadings(w)) return;
  TReading* r = FirstReadingOf(w);
  while (r != nullptr) {
    if (!IsCode(r->Parts[1].GrammarCode, '1')) {
      DeleteReading(w, r);
    } else {
      r = r->Next;
    }
  }
}

// Future with w, q: the verb becomes the infinitive that the auxiliary (or
// modal) w governs.
void FutureWith(AgreementContext& c, std::int16_t w, std::int16_t q) {
  MakeFutureForm(c.VerbWord, c.SubjectWord, c.SubjectStart, c.SubjectPart, c.VerbReading, c.VerbPart, c.PairIndex, w,
                 q);
  c.SubjectFound = true;
}

// "zij"/"ze" before a plural form are "they".
void SettleSubjectAsThey(std::int16_t w) {
  KeepFirstReading(w);
  SetPronounText(w, "they");
  SetPronounClass(w, '2', true);
}

// ---- The walk from the verb --------------------------------------------------

// The verbs that may govern an infinitive without "te".
bool GovernsBareInfinitive(std::int16_t w) {
  return IsBareInfinitiveVerb(w) || IsPerceptionVerb(w) || IsPostureVerb(w) || IsTeInfinitiveVerb(w);
}

// Step 6: a verb stops the walk when it may be the finite verb that governs
// this form or that has a subject of its own; other infinitives are walked
// over. A past plural walks over every verb; so does a modal's infinitive
// searched to the left, whose own modal has been settled already.
bool VerbStopsWalk(const AgreementContext& c, std::int16_t w, std::int16_t p) {
  if (HasFormCode4(c)) return false;
  const TTranslationPart& verb = PartAt(w, p);
  const TTranslationPart& own = VerbPartOf(c);
  const bool ownIsParticiple = own.ParticipleKind() == 'g' || own.ParticipleKind() == 'G';
  const bool stops = verb.AuxiliaryKind() == 'm' || (verb.ParticipleKind() == 'g' && !ownIsParticiple) ||
                     !IsInSemanticSet(verb.SemanticNumber) || GovernsBareInfinitive(w) || IsZullenGaanBehoeven(w, p);
  if (stops && own.AuxiliaryKind() == 'm' && c.SearchMode == 'l') return false;
  return stops;
}

bool WalkStopsAt(const AgreementContext& c) {
  const TTranslationPart& part = WalkPartOf(c);
  if (IsCode(part.GrammarCode, 'n') || FormAt(c.WalkWord) == "zij" || IsCode(part.GrammarCode, '2')) return true;
  return IsCode(part.GrammarCode, 'v') && VerbStopsWalk(c, c.WalkWord, c.WalkPart);
}

// Step 7: the verb governs this form as its infinitive.
bool GoverningVerbRule(AgreementContext& c) {
  const std::int16_t w = c.WalkWord;
  const TTranslationPart& verb = WalkPartOf(c);
  if (!IsCode(verb.GrammarCode, 'v')) return false;
  if (verb.AuxiliaryKind() != 'm' && FormAt(w) != "zi" && !GovernsBareInfinitive(w)) return false;
  WritePair(c, '0', '0');
  if (c.VerbReading != nullptr) c.VerbReading->Role = "m";
  c.SubjectFound = true;
  return true;
}

// Step 8.1: the second walk, beyond the subject, for a future auxiliary
// ("zullen wij lezen"). It ends at the edge, at a clause word (grammar code
// "2"), or at a verb that can be no auxiliary of this form.
void SecondWalk(AgreementContext& c) {
  c.SecondWalkWord = c.WalkWord;
  c.SecondWalkPart = c.WalkPart;
  c.SecondWalkStatus = 0;
  const bool werden = VerbReadingOf(c).Form == "werden";
  for (;;) {
    agreement::StepSecondWalk(c);
    if (c.SecondWalkStatus == kStepAtEdge) return;
    const std::int16_t w = c.SecondWalkWord;
    const TTranslationPart& part = SecondWalkPartOf(c);
    if (IsCode(part.GrammarCode, '2') && FormAt(w) != "aber") return;
    if (IsCode(part.GrammarCode, 'v')) {
      const char kind = part.AuxiliaryKind();
      if (kind == '\0' || kind == 'm') return;
      if (!werden && (IsBareInfinitiveVerb(w) || IsZullenGaanBehoeven(w, c.SecondWalkPart))) return;
    }
  }
}

// Step 8.3's test of the word after the verb: a modal, or a verb that takes
// a bare infinitive or makes a future, after a plural form in a subordinate
// clause ("dat wij lezen zullen").
bool AuxiliaryFollowsVerb(const AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  if (a >= WordCount) return false;
  const auto next = static_cast<std::int16_t>(a + 1);
  const TTranslationPart& part = PartAt(next, 1);
  if (!IsCode(part.GrammarCode, 'v')) return false;
  if (part.AuxiliaryKind() == 'm') return true;
  return VerbReadingOf(c).Form != "werden" && (IsBareInfinitiveVerb(next) || IsModalLikeVerb(next, 1));
}

// Step 8: a plural subject at the walk position.
void PluralSubjectRule(AgreementContext& c) {
  const bool modal = IsModalVerb(c);
  // 8.1, 8.2
  if (!modal) {
    SecondWalk(c);
    const TTranslationPart& part = SecondWalkPartOf(c);
    const bool onVerb = c.SecondWalkStatus != kStepAtEdge && IsCode(part.GrammarCode, 'v');
    if (onVerb && part.AuxiliaryKind() != '\0') {
      FutureWith(c, c.SecondWalkWord, c.SecondWalkPart);
      return;
    }
    // 8.3
    const bool clauseEnded = c.SecondWalkStatus == kStepAtEdge || IsCode(part.GrammarCode, '2');
    if (c.SearchMode == 'l' && clauseEnded && AuxiliaryFollowsVerb(c)) {
      FutureWith(c, static_cast<std::int16_t>(c.VerbWord + 1), 1);
      return;
    }
  }
  // 8.4
  const std::string_view s = c.SubjectText.view();
  const std::int16_t w = c.WalkWord;
  const std::int16_t p = c.WalkPart;
  if (s == "wij" || s == "we") {
    WritePluralPair(c, '1');
  } else {
    if (HasMixedNumberPairs(w, p) && HasFirstPersonPluralPair(w, p)) MakeFirstPersonPlural(w, p);
    SettleSubjectNounPhrase(w, p);
    WritePluralPair(c, '3');
    if (s == "zij" || s == "ze") SettleSubjectAsThey(w);
  }
  c.SubjectFound = true;
}

bool IsPluralSubject(const AgreementContext& c) {
  if (IsOneOf(c.SubjectText.view(), {"zij", "ze", "jullie", "wij", "we"})) return true;
  const TTranslationPart& part = WalkPartOf(c);
  return IsCode(part.GrammarCode, 'n') && part.TensePairs[1].Tense == '1' &&
         (IsCode(part.ClassCode, '2') || HasFirstPersonPluralPair(c.WalkWord, c.WalkPart));
}

// Step 9: the walk found no subject; a future auxiliary or modal where it
// stopped makes this form its infinitive.
void NoSubjectRule(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  const std::int16_t w = c.WalkWord;
  const TTranslationPart& walkPart = WalkPartOf(c);
  // 9.1
  const TTranslationPart& next = PartAt(a + 1, 1);
  const bool modalFollows = a < WordCount && IsCode(next.GrammarCode, 'v') && next.AuxiliaryKind() == 'm';
  if (c.WalkStatus != kStepAtEdge && c.VerbFormCodes[1] == 0 && !modalFollows) {
    const bool governs = IsCode(walkPart.GrammarCode, 'v') &&
                         (walkPart.AuxiliaryKind() == 'm' || IsBareInfinitiveVerb(w)) && !IsModalVerb(c);
    if (governs || IsModalLikeVerb(w, c.WalkPart)) {
      FutureWith(c, w, c.WalkPart);
      return;
    }
  }
  // 9.2 A participle after a form of "haben" has its subject on that side.
  if (c.SearchMode == 'l') {
    const bool participleOfHab =
        VerbPartOf(c).ParticipleKind() == 'G' && IsCode(walkPart.GrammarCode, 'v') && LemmaAt(w) == "hab";
    c.Retry = participleOfHab ? 0 : 1;
    return;
  }
  // 9.3 To the right nothing is left to look at: every plural person stays.
  c.SubjectFound = true;
  if (HasFormCode4(c)) {
    WritePair(c, '0', '2');
  } else {
    WritePair(c, '0', '0');
    AddPair(c, '1', '2');
    AddPair(c, '3', '2');
  }
}

void SubjectSearch(AgreementContext& c) {
  // 5.
  agreement::StartWalkBesideVerb(c);
  // Reaching the edge ends the search whether the walk got there looking
  // for a subject or stepping past a word that was none.
  for (;;) {
    // 6.
    while (c.WalkStatus != kStepAtEdge && !WalkStopsAt(c)) agreement::StepWalk(c);
    if (c.WalkStatus == kStepAtEdge) {
      NoSubjectRule(c);
      return;
    }
    // 7.
    if (GoverningVerbRule(c)) return;
    // 8.
    const TTranslationPart& part = WalkPartOf(c);
    if (IsCode(part.GrammarCode, 'n') || FormAt(c.WalkWord) == "zij") {
      c.SubjectText = agreement::PlainFirstWord(c.WalkWord);
      if (IsPluralSubject(c)) {
        PluralSubjectRule(c);
        return;
      }
      agreement::StepWalk(c);
      continue;
    }
    // 9.
    NoSubjectRule(c);
    return;
  }
}

}  // namespace

bool HasMixedNumberPairs(std::int16_t w, std::int16_t p) {
  grammar::CheckPartNumber(p);
  const TTranslationPart& part = PartAt(w, p);
  const bool firstPlural = part.TensePairs[1].Person == '2';
  for (int i = 1; i <= UsedPairs(part); ++i) {
    if ((part.TensePairs[i].Person == '2') != firstPlural) return true;
  }
  return false;
}

bool HasFirstPersonPluralPair(std::int16_t w, std::int16_t p) {
  grammar::CheckPartNumber(p);
  const TTranslationPart& part = PartAt(w, p);
  for (int i = 1; i <= UsedPairs(part); ++i) {
    if (part.TensePairs[i].Is('1', '2')) return true;
  }
  return false;
}

void MakeFirstPersonPlural(std::int16_t w, std::int16_t p) {
  TReading* r = FirstReadingOf(w);
  if (r == nullptr || !grammar::HasPart(*r, p)) return;
  TTranslationPart& part = r->Parts[p];
  part.TensePairs[1].Set('1', '2');
  part.TensePairCount = 1;
  part.ClassCode = "2";
  const int b = FindMatchingPart(*r, p);
  if (b != 0) {
    r->Parts[b].OriginalClassCode = "2";
    r->Parts[b].EntryCode1 = r->Parts[b].EntryCode2;
  }
}

void Class43SubjectRules(AgreementContext& c) {
  const std::string_view s = c.SubjectText.view();
  const std::int16_t w = c.WalkWord;
  if (s == "wij" || s == "we") {
    // 1.
    WritePluralPair(c, '1');
  } else {
    // 2.
    WritePluralPair(c, '3');
    if (s == "zij" || s == "ze") {
      SettleSubjectAsThey(w);
    } else if (s == "jullie" || s == "je") {
      KeepFirstReading(w);
      SetPronounText(w, "you");
      TReading* r = FirstReadingOf(w);
      if (r != nullptr && grammar::HasPart(*r, 1)) r->Parts[1].GrammarCode = "n";
      SetPronounClass(w, '2', true);
    }
  }
  // 3.
  c.SubjectFound = true;
  SettleSubjectNounPhrase(c.SubjectWord, c.SubjectPart);
}

void AgreeClass43(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  // 1.
  if (c.SubjectWord != 0) {
    if (a > 1 && FormAt(a - 1) == "te") {
      WritePair(c, '0', '0');
      TeFilter(static_cast<std::int16_t>(a - 1));
      return;
    }
    c.SubjectText = agreement::PlainFirstWord(c.SubjectWord);
    c.WalkWord = c.SubjectWord;
    c.WalkPart = c.SubjectPart;
    Class43SubjectRules(c);
    return;
  }
  // 2.
  if (!agreement::SearchCanStart(c)) {
    if (c.SearchMode == 'l') {
      c.Retry = 1;
    } else if (HasFormCode4(c)) {
      WritePair(c, '0', '2');
    } else {
      WritePair(c, '0', '0');
    }
    return;
  }
  // 3. An infinitive after "te"; after "kan te" style groups the modal two
  // words back governs it.
  if (a > 1 && agreement::PlainFirstWord(static_cast<std::int16_t>(a - 1)) == "te") {
    const TTranslationPart& before = PartAt(a - 2, 1);
    if (a > 2 && IsCode(before.GrammarCode, 'v') && before.AuxiliaryKind() == 'm' && c.VerbReading != nullptr) {
      c.VerbReading->Role = "m";
    }
    WritePair(c, '0', '0');
    TeFilter(static_cast<std::int16_t>(a - 1));
    return;
  }
  // 4.
  if (IsCode(VerbReadingOf(c).Role, 'z')) {
    WritePair(c, '0', '0');
    return;
  }
  SubjectSearch(c);
}

}  // namespace zr
