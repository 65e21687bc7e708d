#include "core/nl_en/noun_phrase_case_pass.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/rule_trace.h"
#include "core/model/sentence_passes.h"
#include "core/model/tense_pairs.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::HasPart;
using grammar::IsCode;
using grammar::IsOneOf;

namespace {

// A part without a grammar class of its own: no code, or the NUL code of a
// part whose translation went to another word.
bool HasNoCode(const ShortString<2>& code) { return code.Empty() || code == kNulCode; }

bool CodeIs(std::int16_t w, std::int16_t k, char c) { return IsCode(GrammarCodeAt(w, k), c); }

// The genitive preposition ("van"): entry code "0".
bool IsGenitivePreposition(const TTranslationPart& p) { return IsCode(p.GrammarCode, 'p') && p.EntryCode1 == "0"; }

bool IsFormOneOf(std::int16_t w, std::initializer_list<std::string_view> forms) {
  return IsListedText(std::string_view(FormAt(w)), forms);
}

// Some part after (w, k) is a verb ("v").
bool VerbPartFollows(std::int16_t w, std::int16_t k) {
  std::int16_t status = kStepMoved;
  for (;;) {
    NextPosition(w, k, status);
    if (status == kStepAtEdge) return false;
    if (CodeIs(w, k, 'v')) return true;
  }
}

bool TranslatesAlike(const TReading& a, const TReading& b) {
  if (a.PartsAllocated != b.PartsAllocated || a.PartsUsed != b.PartsUsed || a.Mark != b.Mark) return false;
  for (int j = 1; j <= a.PartsAllocated && j <= kMaxParts; ++j) {
    const TTranslationPart& p = a.Parts[j];
    const TTranslationPart& q = b.Parts[j];
    if (p.Text != q.Text || p.GrammarCode != q.GrammarCode || p.ClassCode != q.ClassCode ||
        p.TensePairCount != q.TensePairCount) {
      return false;
    }
    for (int f = 1; f <= 4; ++f) {
      if (p.FeatureChars[f] != q.FeatureChars[f]) return false;
    }
    for (int n = 1; n <= p.TensePairCount && n <= kMaxTensePairs; ++n) {
      if (!q.TensePairs[n].Is(p.TensePairs[n].Tense, p.TensePairs[n].Person)) return false;
    }
  }
  return true;
}

// The walk of one pass call.
class NounPhraseCaseWalk {
 public:
  void Run();

 private:
  // ---- state of the run ----
  std::int16_t W = 1;  // cursor: word
  std::int16_t K = 1;  // cursor: part of the word's first reading
  std::int16_t CurrentCase = 1;
  std::int16_t SavedCase = 1;
  bool CaseRaised = false;
  bool PendingSubjectCase = false;
  bool Scanning = false;
  bool ModifierSeen = false;
  bool InNounGroup = false;
  std::int16_t NounCount = 0;
  std::int16_t PhraseStartWord = 1;
  std::int16_t PhraseStartPart = 1;
  ShortString<1> PhraseClass;

  const TTranslationPart& P() const { return PartAt(W, K); }
  bool Advance();
  bool IsPhraseBoundary() const;
  void StartPhrase();

  // Part rules (step 3), the first that applies.
  void ApplyPartRules();
  bool SubjectCaseModifier();    // 3.1
  bool AdjectiveOrParticiple();  // 3.2
  bool GenitivePreposition();    // 3.3
  void NounRules();              // 3.5
  void NounOrVerb();             // 3.6
  bool FindSubject(std::int16_t& sw, std::int16_t& sk) const;
  bool NextStopIsLoneCodeOne() const;
  void CaseOfNoun();    // 3.7
  void Modifiers();     // 3.8
  void Coordination();  // 3.9

  void PhraseEnd(bool stoppedByScanning);  // step 4
};

bool NounPhraseCaseWalk::Advance() {
  std::int16_t status = kStepMoved;
  NextPosition(W, K, status);
  return status != kStepAtEdge;
}

bool NounPhraseCaseWalk::IsPhraseBoundary() const {
  const TTranslationPart& p = P();
  const ShortString<2>& code = p.GrammarCode;
  // The codes that end a phrase ("!!", "()", "v", "w", "2", "6", any code
  // opening with "4"), by their characters: asked at every part of the text.
  const std::string_view c = code.view();
  if (!c.empty() && c[0] == '4') return true;
  if (c.size() == 1 && (c[0] == 'v' || c[0] == 'w' || c[0] == '2' || c[0] == '6')) return true;
  if (c == "!!" || c == "()") return true;
  if (IsCode(code, 'p') && p.EntryCode1 != "0") return true;
  return code == "**" && (CodeIs(W + 1, 1, 'c') || InNounGroup);
}

void NounPhraseCaseWalk::StartPhrase() {
  Scanning = true;
  PendingSubjectCase = false;
  CaseRaised = false;
  ModifierSeen = false;
  InNounGroup = false;
  NounCount = 0;
  PhraseStartWord = W;
  PhraseStartPart = K;
}

// 3.1: a numeral or possessive (an adjective of class byte 2, "mijn
// vader") or a "u" part while the case is the subject's: when a lower-case
// noun or modifier follows, the phrase ends in the subject case again.
bool NounPhraseCaseWalk::SubjectCaseModifier() {
  const TTranslationPart& p = P();
  const bool isAdjectiveOfClassTwo = IsCode(p.GrammarCode, 'a') && p.ClassCode == "\x02";
  if (!(CurrentCase == 1 && (IsCode(p.GrammarCode, 'u') || isAdjectiveOfClassTwo))) return false;
  if (isAdjectiveOfClassTwo) ModifierSeen = true;
  if (FormAt(W) == "1") return true;
  const TTranslationPart& next = PartAt(W + 1, 1);
  const ShortString<2>& code = next.GrammarCode;
  const bool nounOrModifierNext = IsCode(code, 'r') || IsCode(code, 'n') || IsCode(code, 'd') || HasNoCode(code) ||
                                  (IsCode(code, 'a') && next.ClassCode != "\x02");
  if (nounOrModifierNext && DecorationAt(W + 1) % 3 == 0) PendingSubjectCase = true;
  return true;
}

// 3.2: "de oude man": an adjective that is also read as adjective + noun
// keeps the reading that fits the next word.
bool NounPhraseCaseWalk::AdjectiveOrParticiple() {
  const ShortString<2>& code = P().GrammarCode;
  if (!IsCode(code, 'a') && !IsCode(code, 'r')) return false;
  ModifierSeen = true;
  if (IsAdjectiveNounAmbiguous(W)) {
    if (W < WordCount && CodeIs(W + 1, 1, 'n')) {
      DropAdjectiveNounPairs(W);
    } else {
      DropSingleAdjectiveReadings(W);
    }
  }
  return true;
}

// 3.3: "van" raises the case to the genitive until the phrase goes on
// after its noun.
bool NounPhraseCaseWalk::GenitivePreposition() {
  if (!IsGenitivePreposition(P()) || CaseRaised) return false;
  SavedCase = CurrentCase;
  CurrentCase = 2;
  CaseRaised = true;
  return true;
}

void NounPhraseCaseWalk::ApplyPartRules() {
  if (SubjectCaseModifier()) return;
  if (ZR_RULE("noun-phrase-case/adjective-or-adjective-noun", AdjectiveOrParticiple())) return;
  if (GenitivePreposition()) return;
  if (!IsCode(P().GrammarCode, 'n')) return;  // 3.4
  NounRules();
}

void NounPhraseCaseWalk::NounRules() {
  ZR_RULE("noun-phrase-case/noun-or-verb", NounOrVerb());
  // The noun/verb test may have left the word a verb: a verb part takes no
  // case (its pair is its tense and person).
  if (!IsCode(P().GrammarCode, 'n')) return;
  ZR_RULE("noun-phrase-case/case-of-noun", CaseOfNoun());
  ZR_RULE("noun-phrase-case/modifiers-agree", Modifiers());
  Coordination();
}

// Walking back part by part from (W, 1) to the subject of the clause: a
// pronoun (class after "4") or a noun marked as subject (tense "1", unless
// "naar" governs it). False at the sentence start or at a verb.
bool NounPhraseCaseWalk::FindSubject(std::int16_t& sw, std::int16_t& sk) const {
  sw = W;
  sk = 1;
  std::int16_t status = kStepMoved;
  for (;;) {
    PrevPosition(sw, sk, status);
    if (status == kStepAtEdge) return false;
    const TTranslationPart& p = PartAt(sw, sk);
    if (IsCode(p.GrammarCode, 'v') || IsCode(p.GrammarCode, 'w')) return false;
    if (!IsCode(p.GrammarCode, 'n')) continue;
    if (p.ClassCode.view() > std::string_view("4")) return true;
    if (p.TensePairs[1].Tense == '1' && FormAt(sw - 1) != "naar") return true;
  }
}

// From (W + 1, 1) over adverbs and parts without code: the walk stops on
// a word of one reading whose part there has the code "1".
bool NounPhraseCaseWalk::NextStopIsLoneCodeOne() const {
  auto w = static_cast<std::int16_t>(W + 1);
  std::int16_t k = 1;
  std::int16_t status = kStepMoved;
  while (CodeIs(w, k, 'd') || HasNoCode(GrammarCodeAt(w, k))) {
    NextPosition(w, k, status);
    if (status == kStepAtEdge) return false;
  }
  return ReadingCountAt(w) == 1 && CodeIs(w, k, '1');
}

// 3.6: a word that is a noun or a verb ("werk", "loop") is settled by the
// subject before it: a plural verb reading after a singular subject, or a
// singular one after a plural subject, cannot be the clause's verb.
void NounPhraseCaseWalk::NounOrVerb() {
  if (ReadingCountAt(W) <= 1 || !ReadingsCoverCodes(2, W, K, "v", "n", "")) return;
  for (TReading* r = FirstReadingOf(W); r != nullptr; r = r->Next) {
    if (!HasPart(*r, K)) continue;
    const TTranslationPart& rp = r->Parts[K];
    const std::int16_t sn = rp.SemanticNumber;
    if (!IsCode(rp.GrammarCode, 'v') || !(sn == 0 || sn == 38 || sn == 43 || sn == 45)) continue;
    std::int16_t sw = 0;
    std::int16_t sk = 0;
    if (!FindSubject(sw, sk) || FormAt(sw - 1) == "naar") continue;
    const ShortString<1>& subjectClass = ClassCodeAt(sw, sk);
    if ((sn == 43 || sn == 45) && (subjectClass == "1" || subjectClass == "4" || subjectClass == "5")) {
      DropVerbReadings(W);
      return;
    }
    if (sn == 0 && r->Form != "zijn" && FormAt(sw) != "zij" && (subjectClass == "2" || subjectClass == "6")) {
      DropVerbReadings(W);
      return;
    }
    if (W < WordCount && ReadingCountAt(W) > 1 && NextStopIsLoneCodeOne()) {
      DropReadingsWithClass(W, 'n');
      return;
    }
  }
}

// 3.7
void NounPhraseCaseWalk::CaseOfNoun() {
  if (!InNounGroup) {
    InNounGroup = true;
    NounCount = 0;
  }
  ++NounCount;
  PhraseClass = P().ClassCode;
  if (CurrentCase != 1 && IsFormOneOf(W, {"hij", "zij", "ze", "jij", "je", "ik"})) CurrentCase = 1;
  SetVerbCode(W, K, CurrentCase);
}

// 3.8: the adjectives and participles before the noun take its case and
// class; a pronoun class becomes a number ("5" and "7" singular "1", the
// others plural "2").
void NounPhraseCaseWalk::Modifiers() {
  if (!ModifierSeen) return;
  const std::int16_t bound = PhraseStartWord;
  char classChar = PhraseClass.First();
  const char digit = static_cast<char>('0' + CurrentCase);
  std::int16_t w = W;
  std::int16_t k = K;
  std::int16_t status = kStepMoved;
  PrevPosition(w, k, status);
  while (status != kStepAtEdge && w >= bound) {
    const ShortString<2>& code = GrammarCodeAt(w, k);
    if (IsCode(code, 'n') || IsCode(code, 'u')) return;
    if (IsCode(code, 'a') || (IsCode(code, 'r') && FormAt(w) != "dat")) {
      if (static_cast<unsigned char>(classChar) > '4') classChar = classChar == '5' || classChar == '7' ? '1' : '2';
      for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
        if (HasPart(*r, k)) r->Parts[k].TensePairs[1].Set(digit, classChar);
      }
    }
    PrevPosition(w, k, status);
  }
}

// 3.9: after a noun the phrase goes on only over a conjunction, a genitive
// preposition, a part without code, or a comma that no verb follows; a
// coordinated noun phrase followed by a verb is a subject again.
void NounPhraseCaseWalk::Coordination() {
  if (W < WordCount && CurrentCase != 1 && FormAt(W + 1) == "en") {
    std::int16_t head = 0;
    std::int16_t headPart = 0;
    if (!ScanNounPhrase(static_cast<std::int16_t>(W + 1), head, headPart) && !NoVerbFollows(head, headPart)) {
      CurrentCase = 1;
    }
  }
  const bool atEnd = !Advance();
  const TTranslationPart& p = P();
  const ShortString<2>& code = p.GrammarCode;
  const bool continuing = !atEnd && code != "!!" && (IsCode(code, 'c') || IsGenitivePreposition(p) || HasNoCode(code));
  bool goesOn = continuing;
  if (!continuing) goesOn = FormAt(W) == "," && !VerbPartFollows(W, K);
  if (!goesOn) {
    Scanning = false;
    return;
  }
  if (CaseRaised) {
    CurrentCase = SavedCase;
    CaseRaised = false;
  }
  if (PendingSubjectCase) {
    CurrentCase = 1;
    PendingSubjectCase = false;
  }
}

void NounPhraseCaseWalk::PhraseEnd(bool stoppedByScanning) {
  // 4.1
  const TTranslationPart& p = P();
  if (IsCode(p.GrammarCode, 'p') && p.EntryCode1.Empty()) {
    InNounGroup = false;
    const ShortString<2>& next = GrammarCodeAt(W + 1, 1);
    if (W < WordCount && IsOneOf(next, {"t", "d", "a", "r", "u", "n"})) {
      const char c = p.ClassCode.First();
      CurrentCase = c >= '0' && c <= '9' ? static_cast<std::int16_t>(c - '0') : 1;
    }
  } else {
    CurrentCase = 1;
    InNounGroup = false;
  }
  // 4.2: "een oud en ..." a lone noun before the boundary whose word before
  // it is adjective or noun: the boundary word is no adjective.
  if (!IsPhraseBoundary()) return;
  if (W > 1 && NounCount == 1 &&
      (ReadingsCoverCodes(2, static_cast<std::int16_t>(W - 1), 1, "a", "n", "") ||
       ReadingsCoverCodes(2, static_cast<std::int16_t>(W - 1), 1, "r", "n", ""))) {
    ZR_RULE("noun-phrase-case/boundary-after-lone-noun", DropAdjectiveReadings(W));
  }
  if (!stoppedByScanning) Advance();
}

void NounPhraseCaseWalk::Run() {
  ZR_RULE("noun-phrase-case/merge-equivalent-readings", MergeEquivalentReadingsPass());
  W = 1;
  K = 1;
  CurrentCase = 1;
  while (W <= WordCount - 1) {
    StartPhrase();
    bool ranOffTheEnd = false;
    while (!ranOffTheEnd && Scanning && !IsPhraseBoundary()) {
      ApplyPartRules();
      if (!Scanning) break;
      // A genitive preposition the rules did not take is examined again.
      if (IsGenitivePreposition(P()) && !CaseRaised) continue;
      ranOffTheEnd = !Advance();
    }
    PhraseEnd(!Scanning);
  }
}

}  // namespace

void MergeEquivalentReadingsPass() {
  for (std::int16_t w = 1; w <= WordCount; ++w) {
    if (ReadingCountAt(w) <= 1) continue;
    const TReading* first = FirstReadingOf(w);
    bool alike = true;
    for (const TReading* r = first->Next; r != nullptr && alike; r = r->Next) alike = TranslatesAlike(*first, *r);
    if (alike) KeepFirstReading(w);
  }
}

void NounPhraseCasePass() {
  NounPhraseCaseWalk walk;
  walk.Run();
}

}  // namespace zr
