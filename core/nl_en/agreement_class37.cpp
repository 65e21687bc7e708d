#include "core/nl_en/agreement_class37.h"

#include <cstdint>

#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_compare.h"
#include "core/model/tense_pairs.h"
#include "core/model/word_table.h"
#include "core/nl_en/agreement_class_support.h"
#include "core/nl_en/agreement_classes.h"

namespace zr {

using agreement::IsOneOf;
using agreement::SetPronounClass;
using agreement::SetPronounText;
using agreement::VerbPartOf;
using agreement::VerbReadingOf;
using agreement::WalkPartOf;
using grammar::IsCode;

namespace {

// The perfect auxiliary test: a participle of kind "G" belongs to the form
// of "hebben" or "zijn" that its auxiliary kind asks for ("&": either).
bool IsPerfectAuxiliaryOf(const AgreementContext& c, std::int16_t w) {
  const TTranslationPart& verb = VerbPartOf(c);
  if (verb.ParticipleKind() != 'G') return false;
  const ShortString<40>& lemma = LemmaAt(w);
  switch (verb.AuxiliaryKind()) {
    case '&': return lemma == "hebb" || lemma == "zijn";
    case 'H': return lemma == "hebb";
    case 'S': return lemma == "zijn";
    default: return false;
  }
}

bool IsSingularNounOfTense1(const TTranslationPart& part) {
  return IsCode(part.GrammarCode, 'n') && part.TensePairs[1].Tense == '1' &&
         grammar::IsOneOf(part.ClassCode, {"1", "3", "4"});
}

// The third-person rule. A singular subject noun that an earlier rule left
// undecided between a subject ("1") and another tense ("4") is a subject
// now: its other pairs go.
void ThirdPersonRule(AgreementContext& c, bool formCode5IsPast) {
  const std::uint8_t formCode = VerbReadingOf(c).FormCodes[1];
  const bool past = formCode == 3 || (formCode5IsPast && formCode == 5);
  WritePair(c, past ? '0' : '3', '1');
  c.SubjectFound = true;
  const TTranslationPart& subject = WalkPartOf(c);
  if (IsSingularNounOfTense1(subject) && subject.TensePairCount > 1 &&
      HasTwoTensePairs(c.WalkWord, c.WalkPart, '1', '4')) {
    KeepTensePairs(c.WalkWord, c.WalkPart, '1');
  }
}

// "u", "jij" (and in the given-subject rules "je", "jullie"): "you".
void SettleSubjectAsYou(std::int16_t w) {
  KeepFirstReading(w);
  if (!IsCode(ClassCodeAt(w, 1), '8')) {
    SetPronounClass(w, '8', false);
    SetPronounText(w, "you");
  }
}

// A verb at the head of an exclamation is an imperative: a pronoun after it
// is its object, and the "u" of the polite imperative ("Geeft u mij het
// boek!") is not translated.
void ExclamationRule(AgreementContext& c) {
  WritePair(c, '0', '0');
  const std::int16_t a = c.VerbWord;
  if (a >= WordCount) return;
  c.WalkWord = static_cast<std::int16_t>(a + 1);
  const std::int16_t w = c.WalkWord;
  const ShortString<40>& form = FormAt(w);
  if (form == "zij") {
    SetPronounText(w, "them");
  } else if (form == "u") {
    // "*" is written as nothing; it takes no capitals or quote marks.
    TReading* r = FirstReadingOf(w);
    if (r != nullptr && grammar::HasPart(*r, 1)) r->Parts[1].Text = "*";
  } else if (form == "wij") {
    SetPronounText(w, "us");
  }
}

// The edge rule: no search was possible.
void EdgeRule(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  if (c.SearchMode == 'l') {
    c.Retry = 1;
    return;
  }
  // A participle right after its auxiliary: the auxiliary's own subject
  // decides.
  if (a > 1 && IsPerfectAuxiliaryOf(c, static_cast<std::int16_t>(a - 1))) {
    c.Retry = 1;
    return;
  }
  if (c.VerbFormCodes[1] == 2) {
    WritePair(c, '3', '1');
  } else if (c.VerbFormCodes[1] == 3) {
    WritePair(c, '0', '3');
  } else {
    WritePair(c, '3', '1');
    AddPair(c, '2', '2');
    agreement::RaisePairCountOnly(c);
  }
}

// The walk reached the edge or a perfect auxiliary without a subject.
void NoSubjectBeforeEdge(AgreementContext& c) {
  if (c.SearchMode == 'l') {
    c.Retry = 1;
    return;
  }
  WritePair(c, '3', '1');
  if (c.VerbFormCodes[1] != 2) AddPair(c, '2', '2');
}

// The rows of the search at a noun part; false when the word is no subject.
bool SearchRows(AgreementContext& c) {
  const std::string_view s = c.SubjectText.view();
  const std::int16_t w = c.WalkWord;
  if (IsOneOf(s, {"u", "jij"})) {
    SettleSubjectAsYou(w);
    const std::uint8_t formCode = c.VerbFormCodes[1];
    if (formCode == 2 || formCode == 4) {
      WritePair(c, '0', '2');
      if (formCode == 4 && c.VerbReading != nullptr) c.VerbReading->Role = "k";
    } else {
      WritePair(c, '2', '2');
    }
    c.SubjectFound = true;
    return true;
  }
  if (IsOneOf(s, {"hij", "zij", "ze", "het"}) || IsSingularNounOfTense1(WalkPartOf(c))) {
    ThirdPersonRule(c, false);
    if (s == "zij" || s == "ze") {
      KeepFirstReading(w);
      if (!IsCode(ClassCodeAt(w, 1), '3')) {
        SetPronounClass(w, '3', true);
        FirstReadingOf(w)->Parts[1].EntryCode1.Clear();
        SetPronounText(w, "she");
      }
    }
    return true;
  }
  if (s == "du" && VerbReadingOf(c).Form.EndsWith("st")) {
    WritePair(c, '2', '1');
    c.SubjectFound = true;
    return true;
  }
  return false;
}

void SubjectSearch(AgreementContext& c) {
  agreement::StartWalkBesideVerb(c);
  // Reaching the edge ends the search whether the walk got there looking
  // for a noun or stepping past a word that was no subject.
  for (;;) {
    while (c.WalkStatus != kStepAtEdge && !IsCode(WalkPartOf(c).GrammarCode, 'n') &&
           !IsPerfectAuxiliaryOf(c, c.WalkWord)) {
      agreement::StepWalk(c);
    }
    if (c.WalkStatus == kStepAtEdge || !IsCode(WalkPartOf(c).GrammarCode, 'n')) {
      NoSubjectBeforeEdge(c);
      return;
    }
    c.SubjectText = agreement::PlainFirstWord(c.WalkWord);
    if (SearchRows(c)) return;
    agreement::StepWalk(c);
  }
}

// The exception of rule 2: an adjective before "jullie" (a dictionary word
// of one clear reading, but not the relative "die") makes it no subject
// pronoun here.
bool FollowsPlainAdjective(std::int16_t w) {
  if (w <= 1) return false;
  const std::int16_t before = static_cast<std::int16_t>(w - 1);
  return ReadingAt(before).Source == 1 && ReadingsMatchFirst(before) && IsCode(GrammarCodeAt(before, 1), 'a') &&
         FormAt(before) != "die";
}

// Rule 3's noun test: a singular noun subject of any gender (class 1 he, 3
// she, 4 it, as the subject search takes them: "de vrouw zoekt" is third
// person as much as "de man werkt"); or a capitalised plural
// noun before a singular noun, a name of several words ("Verenigde Staten
// regering") that agrees as one.
bool IsThirdPersonNounSubject(const AgreementContext& c) {
  const std::int16_t w = c.WalkWord;
  const TTranslationPart& subject = WalkPartOf(c);
  if (!IsCode(subject.GrammarCode, 'n') || subject.TensePairs[1].Tense != '1') return false;
  if (IsCode(subject.ClassCode, '1') || IsCode(subject.ClassCode, '3') || IsCode(subject.ClassCode, '4')) return true;
  if (!IsCode(subject.ClassCode, '2')) return false;
  if (DecorationAt(w) % 3 != kDecorationCaseCapitalised || w >= WordCount) return false;
  const TTranslationPart& next = PartAt(w + 1, 1);
  return (IsCode(next.ClassCode, '1') || IsCode(next.ClassCode, '4')) && next.TensePairs[1].Tense == '1';
}

}  // namespace

void Class37SubjectRules(AgreementContext& c) {
  const std::int16_t w = c.WalkWord;
  const std::string_view s = c.SubjectText.view();
  // 1. A statement that starts with its verb is an imperative.
  if ((c.VerbWord == 1 && FormAt(WordCount) != "?") || SecondImperativeAfterEn(c, w)) {
    ExclamationRule(c);
    return;
  }
  bool settled = false;
  // 2.
  if (IsOneOf(s, {"jij", "je", "u", "jullie"}) && !FollowsPlainAdjective(w)) {
    SettleSubjectAsYou(w);
    WritePair(c, '2', '2');
    c.SubjectFound = true;
    settled = true;
  }
  // 3.
  if (!settled && (IsOneOf(s, {"hij", "ze", "zij", "het"}) || IsThirdPersonNounSubject(c))) {
    ThirdPersonRule(c, true);
    if ((s == "zij" || s == "ze") && HasSeveralReadings(w)) {
      KeepFirstReading(w);
      if (!IsCode(ClassCodeAt(w, 1), '3')) {
        SetPronounClass(w, '3', true);
        SetPronounText(w, "she");
      }
    }
  }
  // 4. Otherwise nothing is written. 5.
  SettleSubjectNounPhrase(c.WalkWord, c.SubjectPart);
}

void AgreeClass37(AgreementContext& c) {
  // 1.
  if (c.SubjectWord != 0) {
    c.SubjectText = agreement::PlainFirstWord(c.SubjectWord);
    c.WalkWord = c.SubjectWord;
    c.WalkPart = c.SubjectPart;
    Class37SubjectRules(c);
    return;
  }
  // 2.
  if (c.VerbWord == 1 && FormAt(WordCount) == "!") {
    ExclamationRule(c);
    return;
  }
  // 3, 4.
  if (!agreement::SearchCanStart(c)) {
    EdgeRule(c);
    return;
  }
  SubjectSearch(c);
}

}  // namespace zr
