#include "core/nl_en/verb_complements.h"

#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_groups.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/subject_verb_agreement.h"

namespace zr {

using grammar::HasPart;

namespace {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

std::int16_t Word(long x) { return static_cast<std::int16_t>(x); }

// The grammar code of part k of the word's first reading.
const ShortString<2>& CodeAt(long w, long k) { return GrammarCodeAt(w, k); }

// The used parts of a reading that the walks look at; a count above the 8
// parts a reading holds means no more than 8.
std::int16_t UsedPartsOf(const TReading& r) {
  return static_cast<std::int16_t>(r.PartsUsed < kMaxParts ? r.PartsUsed : kMaxParts);
}

// The last allocated part of the word's first reading, at least 1.
std::int16_t LastPartOf(long w) {
  const int n = ReadingAt(w).PartsAllocated;
  return static_cast<std::int16_t>(n < 1 ? 1 : (n > kMaxParts ? kMaxParts : n));
}

// A (word, part) position moved with the cursor steps; status 2 (the start
// or the end of the sentence) leaves the position unchanged.
struct Walk {
  std::int16_t w;
  std::int16_t k;
  std::int16_t status = kStepMoved;

  Walk(long word, long part) : w(Word(word)), k(Word(part)) {}
  void Back() { PrevPosition(w, k, status); }
  void Forward() { NextPosition(w, k, status); }
  bool AtEdge() const { return status == kStepAtEdge; }
  const ShortString<2>& Code() const { return GrammarCodeAt(w, k); }
  const TTranslationPart& Part() const { return PartAt(w, k); }
};

// Looks from the walk's position itself, then step by step, for the first
// part of grammar code "v"; false when the edge comes first.
bool FindVerbPart(Walk& p, bool forward) {
  for (;;) {
    if (p.Code() == "v") return true;
    if (forward) {
      p.Forward();
    } else {
      p.Back();
    }
    if (p.AtEdge()) return false;
  }
}

// A verb that builds a passive infinitive with "worden": a modal, or a verb
// that behaves like one (zullen, gaan, behoeven, worden itself).
bool IsModalAt(const Walk& p) { return p.Part().AuxiliaryKind() == 'm' || IsModalLikeVerb(p.w, p.k); }

// Word w writes nothing: its first reading only, part 1 "*".
void SilenceWord(std::int16_t w) {
  KeepFirstReading(w);
  if (TReading* r = FirstReadingOf(w)) r->Parts[1].Text = "*";
}

// The Dutch passive auxiliary becomes the English "be" that carries the
// participle; its part passes as an adverbial for the later rules.
void MakeBe(std::int16_t w) {
  KeepFirstReading(w);
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  TTranslationPart& p = r->Parts[1];
  p.GrammarCode = kNulCode;
  p.OriginalGrammarCode = kNulCode;
  p.Text = "be";
}

// Every later reading of word i takes, at part k, the first reading's tense
// pair and participle mark, and the first reading's Role; then, as asked,
// its English participle: never, when its mark is "g", or always.
enum class Inflect { None, WhenParticiple, Always };

void CopyFirstReadingForms(std::int16_t i, std::int16_t k, Inflect inflect) {
  TReading* first = FirstReadingOf(i);
  if (first == nullptr) return;
  for (TReading* r = first->Next; r != nullptr; r = r->Next) {
    if (!HasPart(*r, k)) continue;
    TTranslationPart& part = r->Parts[k];
    part.TensePairs[1] = first->Parts[k].TensePairs[1];
    part.FeatureChars[3] = first->Parts[k].FeatureChars[3];
    r->Role = first->Role;
    if (inflect == Inflect::Always || (inflect == Inflect::WhenParticiple && part.ParticipleKind() == 'g')) {
      InflectEnglishVerb(i, 3, r, k);
    }
  }
}

// ---- VerbComplementRules --------------------------------------------------------

// Step 2: a participle without "ge-" next to a form of "worden" belongs to
// the passive, which ClauseVerbFormRules builds.
bool IsPassiveParticipleBesideWorden(std::int16_t i, std::int16_t k, std::int16_t limit) {
  if (PartAt(i, k).ParticipleKind() != 'G') return false;
  return LemmaAt(i + 1) == "word" || (i > 1 && LemmaAt(i - 1) == "word") ||
         (i < limit - 2 && FormAt(i + 1) == "te" && LemmaAt(i + 2) == "word");
}

// Step 4.1: after an auxiliary, a word at the clause end that is an
// adjective or a verb ("is gesloten", "heeft gewerkt") is the verb.
void AdjectiveOrVerbAfterAuxiliary(std::int16_t i, std::int16_t k, std::int16_t limit) {
  if (!IsAuxiliaryVerbAt(i, k)) return;
  Walk p(i, k);
  for (;;) {
    p.Forward();
    if (p.AtEdge() || FormAt(p.w) == "," || IsOneOf(p.Code(), {"c", "2", "v", "w"})) return;
    if (ReadingsCoverCodes(3, p.w, p.k, "a", "r", "v") || ReadingsCoverCodes(2, p.w, p.k, "a", "v", " ")) {
      if (p.w == limit - 1) KeepReadingsOfClassOrMarked(p.w, 'v');
      return;
    }
  }
}

// Steps 4.3 and 4.4: a verb after a comma whose subject follows it (", zei
// de man") goes behind the subject's noun phrase; i then names the verb at
// its new place and k := 1.
// A compound that comes as a word per part, its modifiers of Role "d"
// before its head of Role "D" ("configuratiebestand": configuration, file),
// ends at its head: the verb goes behind the whole word.
std::int16_t CompoundHead(std::int16_t h) {
  auto head = h;
  while (head + 1 < WordCount && RoleAt(head) == "d" && CodeAt(head + 1, 1) == "n") ++head;
  return head > h && RoleAt(head) == "D" ? head : h;
}

void VerbBehindSubject(std::int16_t& i, std::int16_t& k, std::int16_t h) {
  h = CompoundHead(h);
  MoveWordBefore(Word(h + 1), i);
  i = h;
  k = 1;
}

// Step 4: agreement with the subject, and the verb's place after a comma.
void VerbRules(std::int16_t& i, std::int16_t& k, std::int16_t limit) {
  // 1
  AdjectiveOrVerbAfterAuxiliary(i, k, limit);
  // 2
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::uint8_t stop = 0;
  AgreeVerbWithSubject(0, i, k, subjectWord, subjectStart, 0, 'l', PrevPosition, stop);
  std::int16_t h = 0;
  std::int16_t hp = 0;
  if (stop == 0) {
    // 3
    if (i > 1 && FormAt(i - 1) == "," && !ScanNounPhrase(i, h, hp)) VerbBehindSubject(i, k, h);
    return;
  }
  // 4. No subject before the verb: look for it after the verb.
  AgreeVerbWithSubject(0, i, k, subjectWord, subjectStart, 0, 'r', NextPosition, stop);
  // The "dan" that opens a main clause after an opening clause's comma
  // (", dan geldt de tweede vorm": then the second form applies) stands
  // before the verb as the comma does.
  const bool afterComma = i > 1 && (FormAt(i - 1) == "," || (i > 2 && FormAt(i - 1) == "dan" && FormAt(i - 2) == ","));
  if (!(stop == 0 && afterComma && !ScanNounPhrase(i, h, hp))) return;
  h = CompoundHead(h);
  // A hyphenated continuation belongs to the head ("de man - die ...").
  while (h < limit - 1 && PartAt(h + 1, 1).Text.StartsWith("-")) ++h;
  // So does a "van" phrase after it ("dan geldt de tweede vorm van
  // 'Gebruik'": then the second form of 'Use' applies).
  while (h < limit - 1 && FormAt(h + 1) == "van") {
    std::int16_t next = 0;
    std::int16_t nextPart = 0;
    if (ScanNounPhrase(Word(h + 1), next, nextPart) || next >= limit) break;
    h = next;
  }
  // Coordinated subjects: "zei de man en de vrouw".
  while (h < limit && CodeAt(h + 1, 1) == "c" && NoFiniteVerbAfter(h)) {
    std::int16_t next = 0;
    std::int16_t nextPart = 0;
    if (ScanNounPhrase(Word(h + 1), next, nextPart)) break;
    h = next;
  }
  VerbBehindSubject(i, k, h);
}

// Step 5: te-infinitives.
void TeInfinitiveRules(std::int16_t i, std::int16_t k) {
  if (!(i > 2 && FormAt(i - 1) == "te")) return;
  // 1. om ... te + verb: "om" writes nothing, "te" and the verb follow it.
  Walk p(i, k);
  for (;;) {
    p.Back();
    if (p.AtEdge() || (IsOneOf(p.Code(), {"v", "w", "2"}) && !(p.k == 1 && IsAttributiveParticiple(p.w)))) break;
    if (FormAt(p.w) == "," && !IsOmTeConstruction(p.w)) break;
    if (FormAt(p.w) == "om") break;
  }
  if (!p.AtEdge() && FormAt(p.w) == "om") {
    const std::int16_t o = p.w;
    SilenceWord(o);
    MoveWordAfter(o, Word(i - 1));
    MoveWordAfter(Word(o + 1), i);
    return;
  }
  // 2. "ligt te slapen", "zat te lezen": the English -ing form, no "to".
  // A changed stem has a key of its own ("lig", "lag", "zit", "zat").
  if (i > 2 && IsOneOf(LemmaAt(i - 2).view(), {"ligg", "lig", "lag", "zitt", "zit", "zat"})) {
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      if (!HasPart(*r, k) || r->Parts[k].GrammarCode != "v") continue;
      const Str255 ing = MakeIngForm(GetPartText(i, r->Parts[k]).view());
      SetPartText(i, k, *r, ing.view());
    }
    SilenceWord(Word(i - 1));
  }
}

// ---- ClauseVerbFormRules --------------------------------------------------------------

// Step 1: the part is a verb not yet handled; a modal infinitive before
// "dat" is left to its clause.
bool TakesPart(std::int16_t i, std::int16_t k) {
  if (!IsOneOf(CodeAt(i, k), {"v", "w"})) return false;
  const ShortString<2>& role = RoleAt(i);
  if (role == "+" || role == "u") return false;
  return !(role == "m" && FormAt(i + 1) == "dat");
}

// Step 2: "zij" after the verb is the subject "she"; the verb takes the
// pair ("0", "3").
void ZijAfterVerb(std::int16_t i, std::int16_t k, std::int16_t limit) {
  if (!(i < limit - 1)) return;
  const TTranslationPart& part = PartAt(i, k);
  if (!(part.AuxiliaryKind() == '\0' || HasPlainVerbReading(i, k) || part.ParticipleKind() == 'f')) return;
  if (FormAt(i + 1) != "zij") return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (!HasPart(*r, k)) continue;
    r->Parts[k].TensePairCount = 1;
    r->Parts[k].TensePairs[1].Set('0', '3');
  }
  const auto zij = Word(i + 1);
  TReading* first = FirstReadingOf(zij);
  if (first == nullptr || first->Next == nullptr) return;
  KeepFirstReading(zij);
  if (first->Parts[1].ClassCode == "3") return;
  first->Parts[1].ClassCode = "3";
  SetPartText(zij, 1, *first, "she");
}

// Step 3: a ge- participle, or a participle without "ge-" that is no plain
// "-en" form (or whose participle ending is "en").
bool IsParticipleForGroup(std::int16_t i, std::int16_t k) {
  const TTranslationPart& part = PartAt(i, k);
  if (part.ParticipleKind() == 'g') return true;
  if (part.ParticipleKind() != 'G') return false;
  if (part.SemanticNumber != 43) return true;
  Str255 ending;
  DegreeEndingFromCode(static_cast<std::uint8_t>(part.NounFeature()), ending);
  return ending == "en";
}

// Step 4: after "te" (or an infinitive marker) the participle is not a
// group's verb.
bool FollowsInfinitiveMarker(std::int16_t i) {
  return i > 1 && (FormAt(i - 1) == "te" || GrammarCodeAt(i - 1, LastPartOf(i - 1)) == "1");
}

// Step 5: the word that may be the passive auxiliary.
std::int16_t PassiveAuxiliaryWord(std::int16_t i) {
  if (FormAt(i + 1) == "te" && FormAt(i + 2) == "worden") return Word(i + 2);
  return Word(i + 1);
}

// Step 6.2: "gedaan moet worden" -> "moet be gedaan" (must be done). False
// when no modal governs "worden".
bool ModalWithPassiveInfinitive(std::int16_t i, std::int16_t k, std::int16_t n) {
  Walk p(n, 1);
  if (!FindVerbPart(p, true) || !IsModalAt(p)) return false;
  MakeBe(Word(n + 1));
  if (TReading* first = FirstReadingOf(i); first != nullptr && first->Parts[k].ParticipleKind() == 'g') {
    InflectEnglishVerb(i, 3, first, k);
  }
  CopyFirstReadingForms(i, k, Inflect::WhenParticiple);
  MoveWordAfter(Word(i - 1), n);
  MoveWordAfter(Word(n - 1), Word(n + 1));
  return true;
}

// Step 6.3: a modal before the participle ("moet gedaan zijn", "moet gedaan
// te worden"): the participle becomes the modal's passive infinitive, "be"
// + participle. False when no modal stands before it.
bool ModalBeforePassive(std::int16_t i, std::int16_t k, std::int16_t n) {
  if (i <= 1) return false;
  Walk p(i - 1, LastPartOf(i - 1));
  if (!FindVerbPart(p, false) || !IsModalAt(p)) return false;
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  TReading* reading = FirstReadingOf(i);
  MakeFutureForm(i, subjectWord, subjectStart, 0, reading, k, 1, p.w, p.k);
  MakeBe(n);
  InflectEnglishVerb(i, 3, FirstReadingOf(i), k);
  CopyFirstReadingForms(i, k, Inflect::Always);
  if (FormAt(n - 1) == "te") {
    MoveWordAfter(Word(i - 1), Word(n - 1));
    MoveWordAfter(i, n);
  } else {
    MoveWordAfter(Word(i - 1), n);
  }
  return true;
}

// Step 6.4: a modal after the auxiliary ("gedaan zijn moet"): the same
// infinitive, without moves. False when none follows.
bool ModalAfterPassive(std::int16_t i, std::int16_t k, std::int16_t n) {
  // A comma closes the clause: the verb after it is the next clause's ("de
  // pakketten die geïnstalleerd zijn, worden gekopieerd").
  if (FormAt(i + 2) == ",") return false;
  Walk p(i + 2, 1);
  // The modal stands right after the auxiliary; one further on belongs to
  // a clause of its own ("die gebruikt worden voor ... en die verspreid
  // kunnen zijn").
  if (!FindVerbPart(p, true) || p.w != i + 2 || !IsModalAt(p)) return false;
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  TReading* reading = FirstReadingOf(i);
  MakeFutureForm(i, subjectWord, subjectStart, 0, reading, k, 1, p.w, p.k);
  MakeBe(n);
  CopyFirstReadingForms(i, k, Inflect::None);
  return true;
}

// Step 6: passives with worden, werden and zijn. True when the part is done;
// false when the auxiliary group (step 7) is still to be tried.
bool PassiveRules(std::int16_t i, std::int16_t k, std::int16_t n) {
  // A verb whose perfect takes "zijn" (kind 'S', or '&' either) has no
  // passive: "zal gekomen zijn" is "will have come", a perfect, which the
  // auxiliary group builds; read as a passive it became "will be come".
  const char kind = PartAt(i, k).AuxiliaryKind();
  const bool perfectWithZijn = kind == 'S' || kind == '&';
  // A modal before a closing "zijn" makes the state passive of any other
  // verb as "worden" makes its passive ("pakketten die geïnstalleerd moeten
  // zijn": that must be installed).
  const bool wordenNext =
      IsOneOf(FormAt(n + 1), {"worden", "werden"}) ||
      (FormAt(n + 1) == "zijn" && !perfectWithZijn && CodeAt(n, 1) == "v" && PartAt(n, 1).AuxiliaryKind() == 'm' &&
       !IsOneOf(FormAt(n), {"zal", "zullen", "zou", "zouden"}));
  const bool passive = IsOneOf(FormAt(n), {"worden", "werden", "zijn"}) ||
                       (CodeAt(n, 1) == "v" && PartAt(n, 1).AuxiliaryKind() == 'm' && wordenNext);
  if (!passive) return false;
  if (FormAt(n) == "zijn" && perfectWithZijn) return false;
  // 1. The participle of a passive: "s" with zijn, "w" with worden.
  const std::string_view code = FormAt(n) == "zijn" ? "s" : "w";
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (HasPart(*r, k)) r->Parts[k].GrammarCode = code;
  }
  // 2
  if (wordenNext) return ModalWithPassiveInfinitive(i, k, n);
  // 3, 4
  if (ModalBeforePassive(i, k, n) || ModalAfterPassive(i, k, n)) return true;
  // A state passive with a plain "zijn" ("de pakketten die gebouwd zijn"):
  // the participle reads as the English past participle whatever the
  // auxiliary group makes of "zijn" ("that are built", never "are build").
  if (FormAt(n) == "zijn") {
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      if (!(HasPart(*r, k) && (r->Parts[k].ParticipleKind() == 'g' || r->Parts[k].ParticipleKind() == 'G'))) continue;
      // (The pair of a past form asks for the participle; the part keeps
      // its own pair for the rules after.)
      const TTensePair own = r->Parts[k].TensePairs[1];
      r->Parts[k].TensePairs[1].Set('0', '2');
      InflectEnglishVerb(i, 3, r, k);
      r->Parts[k].TensePairs[1] = own;
    }
  }
  return false;
}

// Step 7.4: a participle without an auxiliary is an English past
// participle; after "werden" the verb is an infinitive.
bool HasParticipleVariant(const TReading& r) {
  bool any = false;
  for (int j = 1; j <= 5; ++j) any = any || r.FormCodes[j] == 5;
  if (!any) return false;
  const bool onlyFifth =
      r.FormCodes[5] == 5 && r.FormCodes[1] != 5 && r.FormCodes[2] != 5 && r.FormCodes[3] != 5 && r.FormCodes[4] != 5;
  return !(onlyFifth && r.Form.EndsWith("t") && (r.FormCodes[1] == 2 || r.FormCodes[2] == 2));
}

void ParticipleWithoutAuxiliary(std::int16_t i, std::int16_t k, std::int16_t n) {
  if (FormAt(n) == "werden") {
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      if (HasPart(*r, 1)) r->Parts[1].TensePairs[1].Set('0', '0');
    }
    return;
  }
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (!HasPart(*r, k) || r->Parts[k].GrammarCode != "v") continue;
    const char mark = r->Parts[k].ParticipleKind();
    if (mark == 'g' || (mark == 'G' && HasParticipleVariant(*r))) {
      r->Parts[k].TensePairs[1].Set('0', '2');
      InflectEnglishVerb(i, 3, r, k);
    }
  }
}

// Step 7: the auxiliary group, right of the verb first, then left of it.
void AuxiliaryGroup(std::int16_t i, std::int16_t k, std::int16_t n, std::int16_t limit) {
  std::uint8_t notFound = 0;
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::int16_t groupWord = 0;
  std::int16_t verbWord = i;
  // 1. "heeft gewerkt en ...": the auxiliary before the verb serves both
  // verbs of the coordination; no search to the right.
  if (i > 1 && CodeAt(i - 1, 1) == "v" && i < limit && IsAuxiliaryVerbAt(Word(i - 1), 1) && FormAt(i + 1) == "en") {
    notFound = 1;
  } else {
    // 2
    TransferAuxiliaryGroup(0, limit, subjectWord, subjectStart, 0, groupWord, k, 0, verbWord, k, 'r', NextPosition,
                           notFound);
  }
  // 3
  if (notFound == 1) {
    subjectWord = 0;
    subjectStart = 0;
    TransferAuxiliaryGroup(0, limit, subjectWord, subjectStart, 0, groupWord, k, 0, verbWord, k, 'l', PrevPosition,
                           notFound);
  }
  // 4
  if (notFound == 1) ParticipleWithoutAuxiliary(i, k, n);
}

// Steps 2 to 7 on the part taken.
void HandleVerbPart(std::int16_t i, std::int16_t k, std::int16_t limit) {
  ZijAfterVerb(i, k, limit);
  if (!IsParticipleForGroup(i, k)) return;
  if (FollowsInfinitiveMarker(i)) return;
  const std::int16_t n = PassiveAuxiliaryWord(i);
  if (PassiveRules(i, k, n)) return;
  AuxiliaryGroup(i, k, n, limit);
}

}  // namespace

bool HasPlainVerbReading(std::int16_t w, std::int16_t k) {
  grammar::CheckPartNumber(k);
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (HasPart(*r, k) && r->Parts[k].GrammarCode == "v" && r->Parts[k].AuxiliaryKind() == '\0') return true;
  }
  return false;
}

void VerbComplementRules(std::int16_t /*clauseCode*/, std::int16_t /*previousCode*/, std::int16_t start,
                         std::int16_t limit) {
  for (std::int16_t i = start; i <= limit - 1; ++i) {
    const TReading* r = FirstReadingOf(i);
    if (r == nullptr || r->Source == 0) continue;
    for (std::int16_t k = UsedPartsOf(*r); k >= 1; --k) {
      if (CodeAt(i, k) != "v") continue;
      if (IsPassiveParticipleBesideWorden(i, k, limit)) continue;
      const ShortString<2>& role = RoleAt(i);
      if (role == "i" || role == "z") {
        TeInfinitiveRules(i, k);
      } else {
        VerbRules(i, k, limit);
      }
      break;
    }
  }
}

void ClauseVerbFormRules(std::int16_t /*clauseCode*/, std::int16_t /*previousCode*/, std::int16_t start,
                         std::int16_t limit) {
  for (std::int16_t i = Word(limit - 1); i >= start; --i) {
    const TReading* r = FirstReadingOf(i);
    if (r == nullptr || r->Source == 0 || r->PartsUsed == 0) continue;
    for (std::int16_t k = UsedPartsOf(*r); k >= 1; --k) {
      if (!TakesPart(i, k)) continue;
      FirstReadingOf(i)->Role = "+";
      HandleVerbPart(i, k, limit);
      // One part per word: the Role now refuses the word's other parts, and a
      // move may have put another word at this place.
      break;
    }
  }
}

}  // namespace zr
