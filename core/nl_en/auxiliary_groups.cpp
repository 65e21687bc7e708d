#include "core/nl_en/auxiliary_groups.h"

#include <initializer_list>
#include <string_view>

#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/nl_en/agreement_class_support.h"
#include "core/nl_en/auxiliary_group_forms.h"
#include "core/nl_en/english_verb_inflection.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::HasPart;
using grammar::IsCode;

namespace {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

ShortString<29> PlainFirstWord(std::int16_t a) {
  Str255 text;
  GetPlainFirstWord(a, text);
  return ShortString<29>(text.view());
}

bool HasOneReading(std::int16_t a) { return IsOnlyReading(FirstReadingOf(a)); }

// "het" that can only be the article is no subject.
bool IsOnlyTheArticle(std::int16_t a) { return IsCode(PartAt(a, 1).GrammarCode, 't') && HasOneReading(a); }

// ---- What the table rows do -------------------------------------------------

// "count 1": the verb part keeps one (tense, person) pair.
void CountOne(AuxiliaryGroupCall& call) { call.VerbPartOf().TensePairCount = 1; }

// "pair (t, p)": the verb part's tense pair.
void Pair(AuxiliaryGroupCall& call, char tense, char person) { call.VerbPartOf().TensePairs[1].Set(tense, person); }
void TenseChar(AuxiliaryGroupCall& call, char tense) { call.VerbPartOf().TensePairs[1].Tense = tense; }
void PersonChar(AuxiliaryGroupCall& call, char person) { call.VerbPartOf().TensePairs[1].Person = person; }

// "translate X": the auxiliary becomes the English verb X.
void Translate(const AuxiliaryGroupCall& call, std::string_view text) { SetVerbTranslation(call.AuxWord, text); }

bool AuxiliaryTextIs(const AuxiliaryGroupCall& call, std::initializer_list<std::string_view> texts) {
  return IsOneOf(call.AuxiliaryText.view(), texts);
}

bool SubjectTextIs(const AuxiliaryGroupCall& call, std::initializer_list<std::string_view> texts) {
  return IsOneOf(call.SubjectText.view(), texts);
}

// ---- The subject position -------------------------------------------------------

void SetSubjectPosition(AuxiliaryGroupCall& call, std::int16_t word, std::int16_t part) {
  call.SubjectAtWord = word;
  call.SubjectAtPart = part;
  call.SubjectStatus = 0;
  call.SubjectText = PlainFirstWord(word);
}

// The subject the caller knows, else the given position. A caller that
// knows the subject's word but not its part (0) means the head word itself:
// its part 1.
void StartAtKnownSubjectOr(AuxiliaryGroupCall& call, std::int16_t word, std::int16_t part) {
  if (call.SubjectWord != 0) {
    SetSubjectPosition(call, call.SubjectWord, call.SubjectPart != 0 ? call.SubjectPart : 1);
  } else {
    SetSubjectPosition(call, word, part);
  }
}

void StepSubject(AuxiliaryGroupCall& call, PositionStep step) {
  step(call.SubjectAtWord, call.SubjectAtPart, call.SubjectStatus);
  call.SubjectText = PlainFirstWord(call.SubjectAtWord);
}

bool SubjectAtEnd(const AuxiliaryGroupCall& call) { return call.SubjectStatus == kStepAtEdge; }

const TTranslationPart& SubjectPartAt(const AuxiliaryGroupCall& call) {
  return PartAt(call.SubjectAtWord, call.SubjectAtPart);
}

// The subject word becomes the English pronoun: it keeps its first reading,
// whose part 1 takes the text (with the word's capitals), the class code of
// the pronoun, and no entry code.
TReading* TranslateSubject(const AuxiliaryGroupCall& call, std::string_view text, char classCode) {
  const std::int16_t w = call.SubjectAtWord;
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return nullptr;
  KeepFirstReading(w);
  text = agreement::PronounTheAnalysisChose(w, text, classCode);
  SetPartText(w, 1, *r, text);
  r->Parts[1].EntryCode1.Clear();
  r->Parts[1].ClassCode = classCode;
  return r;
}

// A subject position inside brackets is taken from before the "(": the
// bracketed words are an aside, not the clause's subject.
void StepOutOfBrackets(AuxiliaryGroupCall& call) {
  if (FormAt(call.SubjectAtWord) != ")") return;
  while (!SubjectAtEnd(call) && FormAt(call.SubjectAtWord) != "(") StepSubject(call, PrevPosition);
}

void StepSubjectBackD1(AuxiliaryGroupCall& call) {
  StepSubject(call, PrevPosition);
  StepOutOfBrackets(call);
}

// Person of the verb from the subject found: "ik" is the first person,
// anything else the subject part's class code (the pronoun's person, a
// noun's number). With stepBackAfterHet, "het" preceded by "ik" or "hij"
// (a reflexive-like "het" after the real subject) takes the first person.
void PersonFromSubject(AuxiliaryGroupCall& call, bool stepBackAfterHet) {
  if (SubjectTextIs(call, {"ik"})) {
    PersonChar(call, '1');
    return;
  }
  char person = SubjectPartAt(call).ClassCode.First();
  if (stepBackAfterHet && SubjectTextIs(call, {"het"})) {
    StepSubjectBackD1(call);
    if (SubjectTextIs(call, {"ik", "hij"})) person = '1';
  }
  PersonChar(call, person);
}

// The forward subject loop of D2 and D3: from the current subject position,
// tested first, to the first noun that is marked as the subject (tense '1')
// or that is one of the stop texts; nouns already given a pair are passed.
void ForwardSubjectLoop(AuxiliaryGroupCall& call, std::initializer_list<std::string_view> stopTexts) {
  while (!SubjectAtEnd(call)) {
    const TTranslationPart& part = SubjectPartAt(call);
    if (IsCode(part.GrammarCode, 'n')) {
      if (part.TensePairs[1].Tense == '1') return;
      if (part.TensePairCount == 0 && SubjectTextIs(call, stopTexts)) return;
    }
    StepSubject(call, NextPosition);
  }
}

// ---- The tables ---------------------------------------------------------------

// Future rows F1 to F5 (tables B and D). F4 belongs to table D's main branch.
void FutureRows(AuxiliaryGroupCall& call, bool withF4) {
  const bool conditional = AuxiliaryTextIs(call, {"zou", "zouden"});
  const std::int16_t v = call.VerbWord;
  // F1
  if (call.NextText == "worden" || (!conditional && call.NextText == "zijn")) {
    FutureOfInfinitive(call);
    return;
  }
  // F2
  if (call.NextText == "hebben" || FormAt(v + 1) == "zijn") {
    FutureHave(call, static_cast<std::int16_t>(v + 1));
    return;
  }
  // F3
  if (v > 1 && IsOneOf(FormAt(v - 1).view(), {"hebben", "zijn"})) {
    FutureHave(call, static_cast<std::int16_t>(v - 1));
    return;
  }
  // F4
  if (withF4 && call.AuxWord < call.LastWord - 1 && IsOneOf(FormAt(call.AuxWord + 1).view(), {"hebben", "zijn"})) {
    FutureHave(call, static_cast<std::int16_t>(call.AuxWord + 1));
    return;
  }
  // F5
  Translate(call, "are");
}

// Table A: "heb", "ben", "word", the first person singular present.
void TableAFirstPersonSingular(AuxiliaryGroupCall& call) {
  const auto& t = call.AuxiliaryText;
  // A1: "word je", "word jij": the inverted second person.
  if (t == "word" && call.AuxWord < call.LastWord && IsOneOf(FormAt(call.AuxWord + 1).view(), {"je", "jij"})) {
    CountOne(call);
    Pair(call, '2', '2');
    Translate(call, "are");
    return;
  }
  // A2
  if (t == "word" || (t == "ben" && call.VerbKind() == 'H')) {
    CountOne(call);
    Pair(call, '1', '1');
    Translate(call, t == "ben" ? "have been" : "am");
    return;
  }
  // A3: "ben" with a participle that forms its perfect with zijn.
  if (t == "ben") {
    CountOne(call);
    Pair(call, '0', '1');
    Translate(call, "have");
    return;
  }
  // A4: "heb" already translates "have".
  if (t == "heb") {
    CountOne(call);
    Pair(call, '0', '1');
  }
}

// Table B: "zult".
void TableBZult(AuxiliaryGroupCall& call) {
  CountOne(call);
  Pair(call, '2', '1');
  FutureRows(call, false);
}

// Subject search back for the plural texts: the pronoun before the
// auxiliary that is the subject gets its plural English text.
void SubjectSearchBackPlural(AuxiliaryGroupCall& call) {
  StartAtKnownSubjectOr(call, call.AuxWord, call.AuxPart);
  while (!SubjectAtEnd(call) && !IsCode(SubjectPartAt(call).GrammarCode, 'n') &&
         !SubjectTextIs(call, {"zij", "wij", "u", "jullie"})) {
    StepSubject(call, PrevPosition);
  }
  if (SubjectAtEnd(call)) return;
  if (SubjectTextIs(call, {"zij", "ze"})) {
    TranslateSubject(call, "they", '2');
  } else if (SubjectTextIs(call, {"jij", "jullie", "u"})) {
    TranslateSubject(call, "you", '8');
  }
}

// Subject search back for "bent" and "hebt", the second person singular:
// only a subject right at the start position (or behind "jullie") counts.
void SubjectSearchBackSingular(AuxiliaryGroupCall& call) {
  StartAtKnownSubjectOr(call, call.AuxWord, call.AuxPart);
  while (!SubjectAtEnd(call)) {
    if (IsCode(SubjectPartAt(call).GrammarCode, 'n')) break;
    if (SubjectTextIs(call, {"u", "jij"})) break;
    if (!SubjectTextIs(call, {"jullie"})) break;
    StepSubject(call, PrevPosition);
  }
  if (!SubjectAtEnd(call) && SubjectTextIs(call, {"u", "julie", "jij"})) TranslateSubject(call, "you", '8');
  if (call.AuxiliaryText == "bent" && PlainFirstWord(static_cast<std::int16_t>(call.AuxWord + 1)) != "worden" &&
      call.VerbKind() == 'H') {
    TenseChar(call, '2');
  }
}

// Table C: the plural and second person texts.
void TableCPluralAndSecondPerson(AuxiliaryGroupCall& call) {
  const auto& t = call.AuxiliaryText;
  const char kind = call.VerbKind();
  const TReading& aux = ReadingAt(call.AuxWord);
  CountOne(call);
  Pair(call, '0', '2');
  if (t == "zijn" || t == "bent") {
    const bool singularIs = t == "zijn" && aux.Lemma == "is";
    if (kind == 'S' || kind == 's' || kind == '&') {
      // C1
      Translate(call, singularIs ? "has" : "have");
    } else if (singularIs) {
      // C2
      Translate(call, "is");
    } else {
      Translate(call, call.VerbReading()->Form == "geworden" ? "had" : "are");
    }
  } else if (t == "waren") {
    // C3
    Translate(call, kind == 'H' || kind == '&' ? "were" : "had");
  } else if (t == "worden") {
    // C4: "te worden", or "worden" after a modal, is the infinitive.
    const std::int16_t before = static_cast<std::int16_t>(call.AuxWord - 1);
    const bool infinitive = call.AuxWord > 1 && (FormAt(before) == "te" || PartAt(before, 1).AuxiliaryKind() == 'm');
    Translate(call, infinitive ? "be" : "are");
  } else if (t == "werden") {
    // C5
    Translate(call, "were");
  } else if (t == "hadden") {
    // C6
    Translate(call, "had");
  }
  // C7: "hebben", "hebt" already translate "have".

  if (AuxiliaryTextIs(call, {"hebben", "hadden", "worden", "zijn", "waren", "werden"})) {
    SubjectSearchBackPlural(call);
  } else if (AuxiliaryTextIs(call, {"bent", "hebt"})) {
    SubjectSearchBackSingular(call);
  }
}

// D2, subject search forward: no subject before the auxiliary, so the
// clause is inverted and the subject follows it.
void D2SubjectSearchForward(AuxiliaryGroupCall& call) {
  SetSubjectPosition(call, static_cast<std::int16_t>(call.AuxWord + 1), 1);
  ForwardSubjectLoop(call, {"hij", "het", "ik", "er", "zij"});
  const auto& t = call.AuxiliaryText;
  if (SubjectAtEnd(call)) {
    if (t == "werd") Translate(call, "was");
    Pair(call, '0', '1');
    return;
  }
  TenseChar(call, '0');
  if (t == "wordt") {
    Translate(call, SubjectTextIs(call, {"u", "jij", "jullie", "je"}) ? "are" : "is");
  } else if (t == "werd") {
    Translate(call, "was");
  }
  PersonFromSubject(call, false);
  if (t == "is" && PlainFirstWord(static_cast<std::int16_t>(call.AuxWord + 1)) != "worden" &&
      call.ParticipleMark() != 'g') {
    TenseChar(call, '3');
  }
}

// D1, subject search back, with the rows of table D's main branch.
void D1SubjectSearchBack(AuxiliaryGroupCall& call) {
  const auto& t = call.AuxiliaryText;
  const bool zullenOrZouden = AuxiliaryTextIs(call, {"zullen", "zouden"});
  const bool left = call.Side == 'l';

  // 1.
  if (call.SubjectWord != 0) {
    StartAtKnownSubjectOr(call, 0, 0);
  } else {
    const auto before = static_cast<std::int16_t>(call.AuxWord - 1);
    const std::uint8_t used = ReadingAt(before).PartsUsed;
    SetSubjectPosition(call, before, used != 0 ? used : 1);
    if (t == "was") Translate(call, "was");
    if (t == "is") Translate(call, "is");
  }
  // 2.
  StepOutOfBrackets(call);

  // 3.
  while (!SubjectAtEnd(call)) {
    const std::int16_t w = call.SubjectAtWord;
    const TTranslationPart& part = SubjectPartAt(call);
    if (left && IsCode(part.GrammarCode, 'v')) break;
    if (left && FormAt(w) == "het" && !IsOnlyTheArticle(w) && !zullenOrZouden) break;
    if (IsCode(part.GrammarCode, 'n')) {
      if (part.TensePairs[1].Tense == '1') break;
      if (part.TensePairCount == 0) {
        if (SubjectTextIs(call, {"hij", "ik", "u", "je", "zij"})) break;
        if (SubjectTextIs(call, {"het"}) && !IsOnlyTheArticle(w)) break;
        if (SubjectTextIs(call, {"wij", "jullie"}) && t == "zullen") break;
      }
    }
    StepSubjectBackD1(call);
  }

  // 4.
  if (SubjectAtEnd(call) || IsCode(SubjectPartAt(call).GrammarCode, 'v')) {
    D2SubjectSearchForward(call);
    return;
  }
  if (SubjectTextIs(call, {"u", "jij", "jullie"})) {
    TranslateSubject(call, "you", '8');
  } else if (SubjectTextIs(call, {"hij"})) {
    TranslateSubject(call, "he", '1');
  } else if (SubjectTextIs(call, {"het"})) {
    if (TReading* r = TranslateSubject(call, "it", '4')) r->Parts[1].GrammarCode = "n";
  } else if (SubjectTextIs(call, {"zij", "ze"}) && !zullenOrZouden) {
    TranslateSubject(call, "she", '3');
  }

  // 5. The future.
  if (AuxiliaryTextIs(call, {"zullen", "zal", "zouden", "zou"})) {
    Pair(call, '0', '1');
    if (zullenOrZouden && SubjectTextIs(call, {"zij"})) TranslateSubject(call, "they", '2');
    FutureRows(call, true);
    return;
  }

  // 6.
  TenseChar(call, '0');
  const char kind = call.VerbKind();
  const bool you = SubjectTextIs(call, {"u", "jij"});
  const bool youAll = SubjectTextIs(call, {"u", "jij", "jullie", "je"});
  if (t == "is" && kind == 'H') {
    Translate(call, you ? "are" : "is");  // D1a
  } else if (t == "is" || t == "heeft") {
    Translate(call, you ? "have" : "has");  // D1b
  } else if (t == "wordt") {
    Translate(call, youAll ? "are" : "is");  // D1c
  } else if (t == "werd") {
    Translate(call, youAll ? "were" : "was");  // D1d
  } else if (t == "was") {
    Translate(call, kind == 'H' || kind == '&' ? "was" : "had");  // D1e
  } else if (t == "had") {
    Translate(call, "had");  // D1f
  }

  // 7.
  PersonFromSubject(call, true);
  // 8.
  if (t == "is" && kind == 'H' && PlainFirstWord(static_cast<std::int16_t>(call.AuxWord + 1)) != "worden") {
    TenseChar(call, '3');
  }
}

// D3, the auxiliary opens the sentence (a question): the subject follows.
void D3SentenceInitialAuxiliary(AuxiliaryGroupCall& call) {
  const auto& t = call.AuxiliaryText;
  SetSubjectPosition(call, 2, 1);
  ForwardSubjectLoop(call, {"hij", "het", "ik", "zij"});
  if (SubjectAtEnd(call)) {
    Pair(call, '0', '1');
    if (t == "werd") Translate(call, "was");
    return;
  }
  if (AuxiliaryTextIs(call, {"zullen", "zal", "zouden", "zou"})) {
    Pair(call, '0', '1');
    if (AuxiliaryTextIs(call, {"zullen", "zouden"}) && SubjectTextIs(call, {"zij"})) {
      TranslateSubject(call, "they", '2');
    }
    FutureRows(call, false);
    return;
  }
  TenseChar(call, '0');
  if (t == "is") {
    Translate(call, "has");
  } else if (t == "heeft") {
    const std::int16_t s = call.SubjectStart;
    const bool you = (s != 0 && s < call.LastWord && IsOneOf(FormAt(s).view(), {"u", "jij", "je"})) ||
                     SubjectTextIs(call, {"u", "jij", "je"});
    Translate(call, you ? "have" : "has");
  } else if (t == "was" || t == "had") {
    Translate(call, "had");
  }
  PersonFromSubject(call, false);
  if (t == "is" && PlainFirstWord(static_cast<std::int16_t>(call.AuxWord + 1)) != "worden") TenseChar(call, '3');
}

// Table D: the singular texts, which take their person from the subject.
void TableDSingular(AuxiliaryGroupCall& call) {
  CountOne(call);
  if (call.AuxWord == 1) {
    D3SentenceInitialAuxiliary(call);
  } else {
    D1SubjectSearchBack(call);
  }
}

// Table E: any other auxiliary text; gaan forms the future.
void TableEOtherAuxiliaries(AuxiliaryGroupCall& call) {
  if (ReadingAt(call.AuxWord).Lemma == "ga") {
    KeepFirstReading(call.AuxWord);
    Translate(call, "will");
  } else if (call.Side == 'r') {
    CountOne(call);
    Pair(call, '0', '1');
  }
}

// ---- The search -------------------------------------------------------------------

bool IsVerbOrAuxiliaryParticiple(const TTranslationPart& part) {
  return (IsCode(part.GrammarCode, 'v') || IsCode(part.GrammarCode, 'w')) && part.ParticipleKind() == 'g';
}

// Where the walk for the auxiliary stops: a verb, a subordinator, a comma,
// "hoe", or an "of" that opens a clause (rather than joining subjects).
bool StopsAuxiliaryWalk(std::int16_t w, std::int16_t k) {
  const auto& code = PartAt(w, k).GrammarCode;
  if (IsCode(code, 'v') || IsCode(code, '2')) return true;
  const auto& form = FormAt(w);
  if (form == "," || form == "hoe") return true;
  return form == "of" && !IsSubjectCandidate(w);
}

}  // namespace

void DropNonAuxiliaryReadings(std::int16_t w, std::int16_t k) {
  CheckPartNumber(k);
  WalkReading = FirstReadingOf(w);
  while (WalkReading != nullptr) {
    const TReading& r = *WalkReading;
    const TTranslationPart& part = r.Parts[k];
    const char kind = part.AuxiliaryKind();
    const bool keep = HasPart(r, k) && IsCode(part.GrammarCode, 'v') &&
                      (kind == 'h' || kind == 's' || kind == 'w' || r.Lemma == "zull" || r.Lemma == "ga");
    if (keep) {
      WalkReading = WalkReading->Next;
    } else {
      DeleteReading(w, WalkReading);
    }
  }
}

void TransferAuxiliaryGroup(std::uint8_t /*ignored*/, std::int16_t lastWord, std::uint8_t& subjectWord,
                            std::uint8_t& subjectStart, std::uint8_t subjectPart, std::int16_t& groupWord,
                            std::int16_t groupPart, std::int16_t anchorWord, std::int16_t& verbWord,
                            std::int16_t verbPart, char side, PositionStep step, std::uint8_t& notFound) {
  CheckPartNumber(verbPart);
  AuxiliaryGroupCall call(lastWord, subjectWord, subjectStart, subjectPart, groupWord, groupPart, anchorWord, verbWord,
                          verbPart, side, step, notFound);
  // 1.
  notFound = 1;
  if (side == 'l' && verbWord <= 1) return;
  if (side == 'r' && verbWord >= lastWord - 1) return;
  // 2. A verb beyond the sentence has no reading to give a form.
  if (call.VerbReading() == nullptr) return;

  // 3. The caller already knows the auxiliary.
  if (subjectWord != 0 && groupWord != 0 && groupPart != 0) {
    call.AuxWord = groupWord;
    call.AuxPart = groupPart;
    AuxiliaryTenseRules(call);
    return;
  }

  // 4.
  std::int16_t w = 0;
  std::int16_t k = 1;
  if (side == 'l') {
    w = static_cast<std::int16_t>(verbWord - 1);
    const std::uint8_t used = ReadingAt(w).PartsUsed;
    k = used != 0 ? used : 1;
  } else {
    w = static_cast<std::int16_t>(verbWord + 1);
  }
  std::int16_t& status = call.CursorStatus;
  status = 0;

  // 5. Coordinated participles ("gelezen en geschreven heeft") are passed.
  while (IsCode(PartAt(w, k).GrammarCode, 'c')) {
    step(w, k, status);
    if (status == kStepAtEdge) return;
    if (!IsVerbOrAuxiliaryParticiple(PartAt(w, k))) break;
    step(w, k, status);
  }

  // 6.
  while (status != kStepAtEdge && !StopsAuxiliaryWalk(w, k)) step(w, k, status);

  // 7. A modal's own infinitive stands between it and the auxiliary.
  if (status != kStepAtEdge && call.VerbKind() == 'm' && IsCode(PartAt(w, k).GrammarCode, 'v')) step(w, k, status);

  // 8.
  call.AuxWord = w;
  call.AuxPart = k;
  AuxiliaryTenseRules(call);
}

void AuxiliaryTenseRules(AuxiliaryGroupCall& call) {
  if (call.VerbReading() == nullptr) return;
  CheckPartNumber(call.AuxPart);
  const std::int16_t a = call.AuxWord;

  // 1. Entry.
  if (call.CursorStatus == kStepAtEdge) return;
  const TReading& aux = ReadingAt(a);
  if (aux.Role == "u") return;
  const bool formsTenses = IsAuxiliaryVerbAt(a, call.AuxPart) || aux.Form == "zijn er" || aux.Form.StartsWith("hebb ");
  if (!formsTenses) return;
  // A comma between verb and auxiliary ends the group, unless the clause
  // goes on to another comma (an aside between them).
  if (call.Side == 'r' && a == call.VerbWord + 2 && FormAt(call.VerbWord + 1) == ",") return;
  if (call.Side == 'l' && FormAt(a + 1) == "," && !NextStopIsComma(static_cast<std::int16_t>(a + 1))) return;

  // 2. Accept.
  if (!HasOneReading(a)) DropNonAuxiliaryReadings(a, call.AuxPart);
  call.AuxiliaryText = PlainFirstWord(a);
  call.NextText = PlainFirstWord(static_cast<std::int16_t>(call.VerbWord + 1));
  call.NotFound = 0;
  FirstReadingOf(a)->Role = "u";

  // 3.
  if (AuxiliaryTextIs(call, {"heb", "ben", "word"})) {
    TableAFirstPersonSingular(call);
  } else if (AuxiliaryTextIs(call, {"zult"})) {
    TableBZult(call);
  } else if (AuxiliaryTextIs(call, {"hebben", "hebt", "hadden", "worden", "zijn", "bent", "waren", "werden"})) {
    TableCPluralAndSecondPerson(call);
  } else if (AuxiliaryTextIs(call, {"heeft", "is", "was", "had", "zal", "wordt", "zullen", "werd", "zou", "zouden"})) {
    TableDSingular(call);
  } else {
    TableEOtherAuxiliaries(call);
  }

  // 4.
  AuxiliaryGroupSteps(call);
}

}  // namespace zr
