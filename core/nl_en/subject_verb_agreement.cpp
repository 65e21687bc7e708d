#include "core/nl_en/subject_verb_agreement.h"

#include "core/dictionary/analysis_buffers.h"
#include "core/base/range_error.h"
#include "core/model/reading_tests.h"
#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/word_edits.h"
#include "core/nl_en/agreement_class_support.h"
#include "core/nl_en/agreement_classes.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/pronoun_subject_rules.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::HasPart;
using grammar::IsCode;

namespace {

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

void RaisePairCount(TTranslationPart& part) {
  if (part.TensePairCount < 255) ++part.TensePairCount;
}

// The verb part the pairs are written into; null when the verb word has no
// reading or its first reading has no part k.
TTranslationPart* VerbPartOf(const AgreementContext& c) {
  TReading* r = c.VerbReading;
  if (r == nullptr || !HasPart(*r, c.VerbPart)) return nullptr;
  return &r->Parts[c.VerbPart];
}

// ---- AgreeVerbWithSubject's steps -------------------------------------------

// Step 3: a reading with form code 5 and no participle kind at part k is a
// form that cannot be this finite verb; readings with fewer than k parts
// say nothing about part k and stay. The word's last reading always stays.
void DropReadingsOfFormCode5(std::int16_t a, std::int16_t k) {
  WalkReading = FirstReadingOf(a);
  while (WalkReading != nullptr) {
    const TReading& r = *WalkReading;
    if (HasPart(r, k) && r.Parts[k].ParticipleKind() == '\0' && r.FormCodes[1] == 5) {
      DeleteReading(a, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

// Step 8: the rule set chosen by the conjugation class.
void RunAgreementRuleSet(AgreementContext& c, std::int16_t n) {
  switch (n) {
    case 0: AgreeClass0(c); break;
    case 22:
    case 235: AgreeClass22(c); break;
    case 37:
    case 38: AgreeClass37(c); break;
    case 61:
      // A plural past whose person does not matter: no subject is needed.
      WritePair(c, '0', '2');
      break;
    case 42:
    case 432: AgreeClass42(c); break;
    case 43:
    case 45: AgreeClass43(c); break;
    default: break;
  }
}

// The auxiliary kinds whose verb part gets its English form: for the first
// reading, and for the further readings (the two lists differ). "zijn" (kind
// s) is among them for the first reading too: a copula that no auxiliary
// group takes over ("hij is moe") would otherwise keep the bare "be", and
// the group rules that make it "has" write their own text afterwards.
bool InflectsFirstReading(char kind) {
  switch (kind) {
    case 'H':
    case 'S':
    case 'h':
    case 's':
    case '\0':
    case 'f':
    case '&':
    case 'w':
    case 'm':
    case 'a': return true;
    default: return false;
  }
}

bool InflectsFurtherReading(char kind) {
  switch (kind) {
    case '\0':
    case 'f':
    case '&':
    case 'w':
    case 'H':
    case 'S':
    case 's':
    case 'm': return true;
    default: return false;
  }
}

// Step 2.2 of InflectAgreedReadings: a further verb reading takes the first
// reading's role; when the first reading made part k a participle, the
// further reading's part k becomes one too, with the dictionary entry of the
// same class (a particle after it becomes an adverb).
void CopyRoleAndParticiple(const TReading& first, TReading& r2, std::int16_t k) {
  if (!IsCode(r2.Parts[k].GrammarCode, 'v')) return;
  r2.Role = first.Role;
  if (!IsCode(first.Parts[k].GrammarCode, 'r')) return;
  const int b = FindEntryOfSameClass(k);
  // An entry number beyond the reading's parts names no part of it.
  if (b == 0 || b > r2.PartsAllocated) return;
  r2.Parts[k].GrammarCode = "r";
  TTranslationPart& entryPart = r2.Parts[b];
  entryPart.EntryCode1 = entryPart.EntryCode2;
  entryPart.OriginalGrammarCode = "r";
  if (k < r2.PartsAllocated && IsCode(r2.Parts[k + 1].GrammarCode, 'p')) {
    r2.Parts[k + 1].GrammarCode = "d";
    r2.Parts[k + 1].OriginalGrammarCode = "d";
  }
}

// SettleSubjectNounPhrase's marking on every reading of w whose part p has
// one of the two grammar codes.
void MarkAgreedParts(std::int16_t w, std::int16_t p, char code1, char code2) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (!HasPart(*r, p)) continue;
    TTranslationPart& part = r->Parts[p];
    if (!IsCode(part.GrammarCode, code1) && !IsCode(part.GrammarCode, code2)) continue;
    part.AgreementMark = "1";
    const int used = part.TensePairCount < kMaxTensePairs ? part.TensePairCount : kMaxTensePairs;
    for (int i = 2; i <= used; ++i) part.TensePairs[i].SetBlank();
    part.TensePairCount = 1;
  }
}

}  // namespace

// ---- The vocabulary of the rule sets ----------------------------------------

bool IsModalVerb(const AgreementContext& c) {
  const TTranslationPart* part = VerbPartOf(c);
  return part != nullptr && part->AuxiliaryKind() == 'm';
}

char PastOr(const AgreementContext& c, char t) { return c.VerbFormCodes[1] == 3 ? '0' : t; }

void WritePair(AgreementContext& c, char t, char p) {
  TTranslationPart* part = VerbPartOf(c);
  if (part == nullptr) return;
  RaisePairCount(*part);
  if (c.PairIndex >= 1 && c.PairIndex <= kMaxTensePairs) part->TensePairs[c.PairIndex].Set(t, p);
}

void AddPair(AgreementContext& c, char t, char p) {
  TTranslationPart* part = VerbPartOf(c);
  if (part == nullptr) return;
  RaisePairCount(*part);
  c.PairIndex = part->TensePairCount;
  if (c.PairIndex <= kMaxTensePairs) part->TensePairs[c.PairIndex].Set(t, p);
}

bool HasSeveralReadings(std::int16_t a) {
  const TReading* r = FirstReadingOf(a);
  return r != nullptr && r->Next != nullptr;
}

namespace {

// A weak verb whose stem ends in a "t" after one short vowel doubles it
// before the plural's "en" ("bevat", "zet": bevatten, zetten), and its past
// plural adds "ten" to the stem: the same word. The rule set of the past
// plural reads it as the past ("dat ze bugs bevatten": that they contained
// bugs), but a text on software mostly states what holds now: the present
// ("that they contain bugs"). A stem ending in a long vowel or a consonant
// before its "t" ("praat", "wacht") writes the two apart: "praatten",
// "wachtten" stay past.
bool IsDoubledTPlural(std::string_view form) {
  if (!form.ends_with("tten") || form.size() < 6) return false;
  const std::string_view stem = form.substr(0, form.size() - 3);  // "bevat"
  auto vowel = [](char ch) { return std::string_view("aeiouy").find(ch) != std::string_view::npos; };
  return vowel(stem[stem.size() - 2]) && !vowel(stem[stem.size() - 3]);
}

void PresentOfDoubledT(AgreementContext& c) {
  if (!IsDoubledTPlural(c.DutchForm.view())) return;
  TTranslationPart* part = VerbPartOf(c);
  if (part == nullptr) return;
  const int used = part->TensePairCount < kMaxTensePairs ? part->TensePairCount : kMaxTensePairs;
  for (int i = 1; i <= used; ++i) {
    if (part->TensePairs[i].Tense == '0') part->TensePairs[i].Tense = '3';
  }
}

}  // namespace

// ---- The frame --------------------------------------------------------------

ShortString<29> DutchFormOf(const TReading& r, std::int16_t k) {
  CheckPartNumber(k);
  const ShortString<40>& form = r.Form;
  if (k == 1) {
    const std::size_t blank = form.Pos(" ");
    if (blank == 0) return ShortString<29>(form.view());
    if (r.Mark == "^") return ShortString<29>(r.Lemma.view());
    return ShortString<29>(form.view().substr(0, blank - 1));
  }
  Str255 rest(form.view());
  for (int i = 1; i < k; ++i) {
    const std::size_t blank = rest.Pos(" ");
    if (blank == 0) break;
    rest.Delete(1, blank);
  }
  const std::size_t blank = rest.Pos(" ");
  if (blank != 0) rest.SetLength(blank - 1);
  return ShortString<29>(rest.view());
}

namespace {

// Word k (from 1) of a reading's form; the whole form when it has fewer
// words.
std::string_view FormWord(std::string_view form, std::int16_t k) {
  std::string_view rest = form;
  for (std::int16_t i = 1; i < k; ++i) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return form;
    rest.remove_prefix(blank + 1);
  }
  return rest.substr(0, rest.find(' '));
}

}  // namespace

std::int16_t AgreementClassNumber(const AgreementContext& c, std::int16_t n) {
  if (n != 0 || c.VerbReading == nullptr) return n;
  const TReading& r = *c.VerbReading;
  // The verb's own word decides, also when a phrase reading joined more words
  // to it: "wacht op" is as present as "wacht".
  const std::string_view verbWord = FormWord(r.Form.view(), c.VerbPart);
  const bool presentInT = !verbWord.empty() && verbWord.back() == 't';
  if (presentInT && !IsModalVerb(c) && c.VerbFormCodes[1] != 3 && c.SubjectWord != 0 && FormAt(c.SubjectWord) != "ik") {
    return 38;
  }
  return n;
}

void AgreeVerbWithSubject(std::uint8_t /*code*/, std::int16_t verbWord, std::int16_t verbPart,
                          std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::uint8_t subjectPart,
                          char searchMode, PositionStep step, std::uint8_t& retry) {
  CheckWordNumber(verbWord);
  CheckPartNumber(verbPart);
  AgreementContext c(subjectWord, subjectStart, retry);
  c.VerbWord = verbWord;
  c.VerbPart = verbPart;
  c.SubjectPart = subjectPart;
  c.SearchMode = searchMode;
  c.Step = step;
  const std::int16_t a = verbWord;
  const std::int16_t k = verbPart;

  // 1. The state of the call, taken from the first reading before any
  // reading is dropped.
  c.Retry = 0;
  c.SubjectFound = false;
  c.WalkStatus = 0;
  const TReading* r = FirstReadingOf(a);
  if (r == nullptr) return;  // a word beyond the sentence has no verb to agree
  c.VerbFormCodes = r->FormCodes;
  c.DutchForm = DutchFormOf(*r, k);

  // 2. A Dutch ge- participle is not a finite verb; its class number.
  const bool geParticiple = r->Parts[k].ParticipleKind() == 'g';
  const std::int16_t n = r->Parts[k].SemanticNumber;

  // 3, 4.
  DropReadingsOfFormCode5(a, k);
  c.VerbReading = FirstReadingOf(a);

  // 5. The participle belongs to an auxiliary elsewhere: let the caller look
  // the other way, and change nothing here.
  if (geParticiple) {
    c.Retry = 1;
    return;
  }

  // 6 - 8.
  c.PairIndex = 1;
  const std::int16_t ruleSet = AgreementClassNumber(c, n);
  if (InstructionAfterOpeningCondition(c)) {
    WritePair(c, '0', '0');
    c.SubjectFound = true;
    // "verwijder ze dan": the pronoun after the instruction is its object.
    if (FormAt(a + 1) == "ze") {
      KeepFirstReading(static_cast<std::int16_t>(a + 1));
      agreement::SetPronounText(static_cast<std::int16_t>(a + 1), "them");
    }
  } else {
    RunAgreementRuleSet(c, ruleSet);
  }
  if (ruleSet == 42) PresentOfDoubledT(c);

  // 9. With a retry coming in mode "l" the second call inflects.
  if (!c.Retry || c.SearchMode == 'r') InflectAgreedReadings(c);
  // 10.
  if (!c.Retry) ResolveVerbOrParticiple(a, k);
  // 11.
  PlaceInfinitiveAfterModal(c);
}

void InflectAgreedReadings(AgreementContext& c) {
  TReading* r = c.VerbReading;
  if (r == nullptr) return;
  const std::int16_t a = c.VerbWord;
  const std::int16_t k = c.VerbPart;
  CheckPartNumber(k);

  // 1.
  if (IsCode(r->Parts[k].GrammarCode, 'v') && InflectsFirstReading(r->Parts[k].AuxiliaryKind())) {
    InflectEnglishVerb(a, 2, r, k);
  }

  // 2. The further readings agree as the first one did.
  const TReading& first = *r;
  const TTranslationPart& firstPart = first.Parts[k];
  for (TReading* r2 = r->Next; r2 != nullptr; r2 = r2->Next) {
    if (!HasPart(*r2, k)) continue;
    TTranslationPart& part = r2->Parts[k];
    // 2.1 A future stays a future in every reading.
    if (firstPart.ParticipleKind() == 'f') part.FeatureChars[3] = 'f';
    // 2.2
    CopyRoleAndParticiple(first, *r2, k);
    // 2.3
    part.TensePairCount = firstPart.TensePairCount;
    part.TensePairs = firstPart.TensePairs;
    // 2.4 A past form of the first reading that another reading reads as a
    // present form: that reading takes the third person.
    const bool firstFormCode4 = first.FormCodes[1] == 4 || first.FormCodes[2] == 4 || first.FormCodes[3] == 4;
    if (firstFormCode4 && r2->FormCodes[1] == 0 && firstPart.TensePairs[1].Tense == '0') {
      part.TensePairs[1].Tense = '3';
    }
    // 2.5
    if (IsCode(part.GrammarCode, 'v') && InflectsFurtherReading(part.AuxiliaryKind())) {
      InflectEnglishVerb(a, 2, r2, k);
    }
  }
}

void PlaceInfinitiveAfterModal(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  const std::int16_t w = c.WalkWord;
  if (!c.SubjectFound || c.SearchMode != 'l' || !IsCode(RoleAt(a), 'm')) return;
  if (!IsWordInSentence(w) || PartAt(w, c.WalkPart).AuxiliaryKind() != 'm' || HasVerbBetween(w, a)) return;

  if (FormAt(a - 1) == "niet") {
    // *kan het niet lezen* -> *kan niet lezen het*
    MoveWordAfter(w, static_cast<std::int16_t>(a - 1));
    MoveWordAfter(static_cast<std::int16_t>(w + 1), a);
  } else if (a > 2 && IsCode(GrammarCodeAt(a - 1, 1), 'd') && FormAt(a - 2) == "niet") {
    // *kan het niet goed lezen* -> *kan niet goed lezen het*
    MoveWordAfter(w, static_cast<std::int16_t>(a - 2));
    MoveWordAfter(static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(a - 1));
    MoveWordAfter(static_cast<std::int16_t>(w + 2), a);
  } else {
    MoveWordAfter(w, a);
  }
}

void SettleSubjectNounPhrase(std::int16_t w, std::int16_t p) {
  CheckWordNumber(w);
  CheckPartNumber(p);
  // 1. The subject noun itself.
  MarkAgreedParts(w, p, 'n', 'n');

  // 2. The adjectives and participles before it that agreed with it.
  std::int16_t word = w;
  std::int16_t part = p;
  std::int16_t status = 0;
  PrevPosition(word, part, status);
  while (status != kStepAtEdge) {
    const TTranslationPart& at = PartAt(word, part);
    const char tense = at.TensePairs[1].Tense;
    if (!(IsCode(at.GrammarCode, 'a') || IsCode(at.GrammarCode, 'r')) || (tense != '1' && tense != '4')) break;
    MarkAgreedParts(word, part, 'a', 'r');
    PrevPosition(word, part, status);
    if (status != kStepAtEdge && FormAt(word) == ",") PrevPosition(word, part, status);
  }
}

}  // namespace zr
