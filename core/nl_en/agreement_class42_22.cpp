#include "core/nl_en/agreement_class42_22.h"

#include <cstdint>

#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/tense_pairs.h"
#include "core/model/word_table.h"
#include "core/nl_en/agreement_class_support.h"
#include "core/nl_en/agreement_classes.h"

namespace zr {

using agreement::IsOneOf;
using agreement::SecondWalkPartOf;
using agreement::SetPronounClass;
using agreement::SetPronounText;
using agreement::WalkPartOf;
using grammar::IsCode;

namespace {

void EmptyPronounEntryCode(std::int16_t w) {
  TReading* r = FirstReadingOf(w);
  if (r != nullptr && grammar::HasPart(*r, 1)) r->Parts[1].EntryCode1.Clear();
}

// ---- Class 42 ---------------------------------------------------------------

// A "zij"/"ze" still ambiguous before a plural past is "they".
void SettleAsThey(std::int16_t w) {
  if (!HasSeveralReadings(w)) return;
  KeepFirstReading(w);
  if (!IsCode(ClassCodeAt(w, 1), '2')) SetPronounClass(w, '2', true);
  EmptyPronounEntryCode(w);
  SetPronounText(w, "they");
}

// The walk of class 42: the first "zij"/"ze", or noun of class "2" or "6"
// that no rule gave another tense, is the subject.
void Class42Walk(AgreementContext& c) {
  agreement::StartWalkBesideVerb(c);
  while (c.WalkStatus != kStepAtEdge && !c.SubjectFound) {
    while (c.WalkStatus != kStepAtEdge && !IsCode(WalkPartOf(c).GrammarCode, 'n')) agreement::StepWalk(c);
    if (c.WalkStatus == kStepAtEdge) return;
    const TTranslationPart& part = WalkPartOf(c);
    if (IsOneOf(FormAt(c.WalkWord).view(), {"zij", "ze"})) {
      c.SubjectFound = true;
      SettleAsThey(c.WalkWord);
    } else if (part.TensePairs[1].Tense == '1' && grammar::IsOneOf(part.ClassCode, {"2", "6"})) {
      c.SubjectFound = true;
    } else {
      agreement::StepWalk(c);
    }
  }
}

// ---- Class 22 ---------------------------------------------------------------

// "zij"/"ze" is taken as the pronoun "she" unless it is a one-reading word
// that an earlier rule settled otherwise (its class at the position is not
// "3").
bool IsShePronoun(std::string_view s, std::int16_t w, std::int16_t p) {
  return (s == "zij" || s == "ze") && (HasSeveralReadings(w) || IsCode(PartAt(w, p).ClassCode, '3'));
}

// Settling "zij"/"ze" as "she"; a one-reading pronoun is left as it is.
void SettleAsShe(std::int16_t w, bool emptyEntryCode) {
  if (!HasSeveralReadings(w)) return;
  KeepFirstReading(w);
  if (IsCode(ClassCodeAt(w, 1), '3')) return;
  SetPronounClass(w, '3', true);
  if (emptyEntryCode) EmptyPronounEntryCode(w);
  SetPronounText(w, "she");
}

// "ik": a form of form code 4 (a plural past form) after it has its verb
// reading marked "k", which the later passes read.
void IkRule(AgreementContext& c) {
  if (c.VerbFormCodes[1] == 4 && c.VerbReading != nullptr) c.VerbReading->Role = "k";
  WritePair(c, '0', '1');
}

// No subject to be found: any third person singular may be meant.
void ThirdPersonPairs(AgreementContext& c) {
  WritePair(c, '0', '1');
  AddPair(c, '0', '3');
  AddPair(c, '0', '4');
}

// The verbs that the class-22 walks pass over: 21 and 22 (and 23 for the
// second walk) are singular past forms that share this verb's subject.
bool StopsClass22Walk(const TTranslationPart& part, bool alsoPass23) {
  if (IsCode(part.GrammarCode, 'n')) return true;
  if (!IsCode(part.GrammarCode, 'v')) return false;
  const std::int16_t n = part.SemanticNumber;
  return n != 21 && n != 22 && !(alsoPass23 && n == 23);
}

// The second walk of the noun rule: a singular noun still undecided between
// subject ("1") and another tense ("4") may be the object of a clause whose
// subject pronoun follows it ("het boek las zij").
bool SecondWalkRows(AgreementContext& c) {
  const std::int16_t w = c.SecondWalkWord;
  const std::string_view s = c.SubjectText.view();
  const TTranslationPart& part = SecondWalkPartOf(c);
  if (s == "hij") {
    AddPair(c, '0', '1');
  } else if (s == "ik") {
    IkRule(c);
  } else if (IsShePronoun(s, w, c.SecondWalkPart)) {
    SettleAsShe(w, false);
    WritePair(c, '0', '3');
  } else if (s == "het") {
    WritePair(c, '0', '4');
  } else if (IsCode(part.GrammarCode, 'n') && part.TensePairs[1].Tense == '1' && part.TensePairCount == 1) {
    WritePair(c, '0', part.ClassCode.First());
  } else {
    return false;
  }
  c.SubjectFound = true;
  return true;
}

void SecondWalk(AgreementContext& c) {
  c.SecondWalkWord = c.WalkWord;
  c.SecondWalkPart = c.WalkPart;
  c.SecondWalkStatus = 0;
  agreement::StepSecondWalk(c);
  while (c.SecondWalkStatus != kStepAtEdge && !c.SubjectFound) {
    while (c.SecondWalkStatus != kStepAtEdge && !StopsClass22Walk(SecondWalkPartOf(c), true)) {
      agreement::StepSecondWalk(c);
    }
    if (c.SecondWalkStatus == kStepAtEdge) return;
    if (IsCode(SecondWalkPartOf(c).GrammarCode, 'v')) {
      c.SecondWalkStatus = kStepAtEdge;
      return;
    }
    c.SubjectText = agreement::PlainFirstWord(c.SecondWalkWord);
    if (!SecondWalkRows(c)) agreement::StepSecondWalk(c);
  }
}

// The noun rule: a singular noun subject agrees by its class, unless the
// second walk finds the real subject beyond it.
void NounRule(AgreementContext& c) {
  const TTranslationPart& noun = WalkPartOf(c);
  const char classChar = noun.ClassCode.First();
  const bool undecided = noun.TensePairCount > 1;
  if (undecided && HasTwoTensePairs(c.WalkWord, c.WalkPart, '1', '4')) SecondWalk(c);
  if (c.SubjectFound) return;
  WritePair(c, '0', classChar);
  c.SubjectFound = true;
  if (undecided) SettleSubjectNounPhrase(c.WalkWord, c.WalkPart);
}

// The rows of the class-22 walk at a noun part; false when the word is no
// subject.
bool Class22WalkRows(AgreementContext& c) {
  const std::int16_t w = c.WalkWord;
  const std::string_view s = c.SubjectText.view();
  const TTranslationPart& part = WalkPartOf(c);
  if (s == "hij") {
    AddPair(c, '0', '1');
  } else if (s == "ik") {
    IkRule(c);
  } else if (IsShePronoun(s, w, c.WalkPart)) {
    SettleAsShe(w, false);
    WritePair(c, '0', '3');
  } else if (s == "het") {
    WritePair(c, '0', '4');
  } else if (IsCode(part.GrammarCode, 'n') && part.TensePairs[1].Tense == '1' &&
             grammar::IsOneOf(part.ClassCode, {"1", "3", "4"})) {
    NounRule(c);
    return true;
  } else {
    return false;
  }
  c.SubjectFound = true;
  return true;
}

void Class22Walk(AgreementContext& c) {
  agreement::StartWalkBesideVerb(c);
  // Reaching the edge ends the search whether the walk got there looking
  // for a subject or stepping past a word that was none.
  for (;;) {
    // 3.1
    while (c.WalkStatus != kStepAtEdge && !StopsClass22Walk(WalkPartOf(c), false)) agreement::StepWalk(c);
    // 3.2 Another verb before a subject: its clause is not this verb's.
    if (c.WalkStatus != kStepAtEdge && IsCode(WalkPartOf(c).GrammarCode, 'v')) {
      if (c.SearchMode == 'l') {
        c.Retry = 1;
        return;
      }
      c.WalkStatus = kStepAtEdge;
    }
    // 3.3
    if (c.WalkStatus == kStepAtEdge) {
      ThirdPersonPairs(c);
      return;
    }
    // 3.4
    c.SubjectText = agreement::PlainFirstWord(c.WalkWord);
    if (Class22WalkRows(c)) return;
    agreement::StepWalk(c);
  }
}

}  // namespace

void Class42SubjectRules(AgreementContext& c) {
  if (IsOneOf(c.SubjectText.view(), {"zij", "ze"})) SettleAsThey(c.WalkWord);
  WritePair(c, '0', '2');
  SettleSubjectNounPhrase(c.WalkWord, c.WalkPart);
}

void AgreeClass42(AgreementContext& c) {
  // 1.
  if (c.SubjectWord != 0) {
    c.SubjectText = agreement::PlainFirstWord(c.SubjectWord);
    c.WalkWord = c.SubjectWord;
    c.WalkPart = c.SubjectPart;
    Class42SubjectRules(c);
    return;
  }
  // 2, 3. A search that cannot start has reached the edge at once.
  if (agreement::SearchCanStart(c)) Class42Walk(c);
  const bool edgeReached = !c.SubjectFound;
  // 4. The plural past needs no subject to be written.
  if (edgeReached && c.SearchMode == 'l') {
    c.Retry = 1;
  } else {
    WritePair(c, '0', '2');
  }
}

void Class22SubjectRules(AgreementContext& c) {
  const std::int16_t w = c.WalkWord;
  const std::string_view s = c.SubjectText.view();
  const TTranslationPart& part = WalkPartOf(c);
  if (s == "hij") {
    AddPair(c, '0', '1');
    c.SubjectFound = true;
  } else if (s == "ik") {
    IkRule(c);
    c.SubjectFound = true;
  } else if (IsShePronoun(s, w, c.WalkPart)) {
    SettleAsShe(w, true);
    WritePair(c, '0', '3');
    c.SubjectFound = true;
  } else if (s == "jij" || s == "u") {
    WritePair(c, '0', '2');
    c.SubjectFound = true;
  } else if (s == "het") {
    WritePair(c, '0', '4');
    c.SubjectFound = true;
  } else if (part.TensePairs[1].Tense == '1') {
    // A noun agrees by its class; the subject stays open for the later
    // passes.
    const bool singular = grammar::IsOneOf(part.ClassCode, {"1", "3", "4"});
    WritePair(c, '0', singular ? part.ClassCode[1] : '1');
  }
  SettleSubjectNounPhrase(c.WalkWord, c.WalkPart);
}

void AgreeClass22(AgreementContext& c) {
  // 1.
  if (c.SubjectWord != 0) {
    c.SubjectText = agreement::PlainFirstWord(c.SubjectWord);
    c.WalkWord = c.SubjectWord;
    c.WalkPart = c.SubjectPart;
    Class22SubjectRules(c);
    return;
  }
  // 2.
  if (!agreement::SearchCanStart(c)) {
    if (c.SearchMode == 'l') {
      c.Retry = 1;
    } else {
      ThirdPersonPairs(c);
    }
    return;
  }
  // 3.
  Class22Walk(c);
}

}  // namespace zr
