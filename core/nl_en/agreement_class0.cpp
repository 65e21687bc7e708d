// The agreement rules of verb class 0: the forms "ben", "bent", "was",
// "zal" and "is" of "zijn" and "zullen" have rules of their own; the other
// class-0 forms (the plural "zijn" among them) take their person from a
// subject the caller gives (the pronoun subject rules) or that a walk from
// the verb finds, and a verb at the head of the sentence without a subject
// is an imperative.
#include <cstdint>

#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/agreement_class_support.h"
#include "core/nl_en/agreement_classes.h"
#include "core/nl_en/pronoun_subject_rules.h"

namespace zr {

using agreement::IsOneOf;
using agreement::SetPronounClass;
using agreement::SetPronounText;
using agreement::VerbPartOf;
using agreement::VerbReadingOf;
using agreement::WalkPartOf;
using grammar::IsCode;

namespace {

bool SubjectIsSecondPerson(const AgreementContext& c) {
  return IsOneOf(FormAt(c.SubjectWord).view(), {"u", "jij", "je"});
}

// ---- The forms of "zijn" and "zullen" ----------------------------------------

// 1. "ben": "are" after a second-person subject, otherwise "am" (also when
// no subject is known: "ben" is first person unless "je" shows otherwise).
bool BenRule(AgreementContext& c) {
  if (c.DutchForm != "ben") return false;
  if (SubjectIsSecondPerson(c)) {
    WritePair(c, '2', '2');
  } else {
    WritePair(c, '1', '1');
  }
  return true;
}

// 2. "bent" is only ever second person.
bool BentRule(AgreementContext& c) {
  if (c.DutchForm != "bent") return false;
  WritePair(c, '2', '2');
  if (c.VerbReading != nullptr && grammar::HasPart(*c.VerbReading, c.VerbPart)) {
    SetPartText(c.VerbWord, c.VerbPart, *c.VerbReading, "are");
  }
  return true;
}

// 3. "was": "were" after a second-person subject, otherwise "was".
bool WasRule(AgreementContext& c) {
  if (c.DutchForm != "was") return false;
  if (SubjectIsSecondPerson(c)) {
    WritePair(c, '0', '2');
  } else {
    WritePair(c, '0', '1');
  }
  return true;
}

// "zal" and "is" are singular, so a "zij"/"ze" subject is "she".
void SettleZijZeSubjectAsShe(AgreementContext& c) {
  const std::int16_t s = c.SubjectWord;
  if (s == 0 || !IsOneOf(FormAt(s).view(), {"zij", "ze"})) return;
  KeepFirstReading(s);
  SetPronounClass(s, '3', true);
  SetPronounText(s, "she");
}

// 4. "zal" could be any singular person: all three pairs stay for the later
// passes to choose from.
bool ZalRule(AgreementContext& c) {
  if (c.DutchForm != "zal") return false;
  SettleZijZeSubjectAsShe(c);
  WritePair(c, '1', '1');
  AddPair(c, '2', '1');
  AddPair(c, '3', '1');
  if (c.SubjectWord != 0 && c.SubjectPart != 0) SettleSubjectNounPhrase(c.SubjectWord, c.SubjectPart);
  return true;
}

// 5. "is" is third person singular.
bool IsRule(AgreementContext& c) {
  if (c.DutchForm != "is" && VerbReadingOf(c).Lemma != "is") return false;
  SettleZijZeSubjectAsShe(c);
  WritePair(c, '3', '1');
  return true;
}

// 6. A verb right after a subordinator with "zij"/"ze" after it: the
// subject follows the verb, so the caller is to look to the right.
bool SubordinateClauseRule(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  if (c.VerbFormCodes[1] != 2 || a <= 1 || !IsCode(GrammarCodeAt(a - 1, 1), '2')) return false;
  if (a >= WordCount || !IsOneOf(FormAt(a + 1).view(), {"zij", "ze"}) || c.SearchMode != 'l') return false;
  c.Retry = 1;
  return true;
}

// 7. The auxiliary kinds of the verbs that agree with a subject.
bool AgreesWithSubject(const AgreementContext& c) {
  switch (VerbPartOf(c).AuxiliaryKind()) {
    case 'm':
    case 'S':
    case 'h':
    case 's':
    case 'H':
    case '\0':
    case '&':
    case 'w': return true;
    default: return false;
  }
}

// ---- Imperatives ------------------------------------------------------------

// After a sentence-initial verb a subject pronoun is its object: "Geef hij"
// is no clause of its own.
void MakeObjectPronoun(std::int16_t w) {
  const ShortString<40>& form = FormAt(w);
  if (form == "ik") {
    SetPronounText(w, "me");
  } else if (form == "hij") {
    SetPronounText(w, "him");
  } else if (form == "zij") {
    KeepFirstReading(w);
    SetPronounText(w, "her");
  } else if (form == "ze") {
    KeepFirstReading(w);
    SetPronounText(w, "them");
  } else if (form == "wij") {
    SetPronounText(w, "us");
  }
}

void ImperativeRule(AgreementContext& c, char person) {
  WritePair(c, '0', person);
  // A question that starts with its verb has its subject after it.
  if (FormAt(WordCount) == "?") return;
  const std::int16_t a = c.VerbWord;
  if (a >= WordCount) return;
  c.WalkWord = static_cast<std::int16_t>(a + 1);
  MakeObjectPronoun(c.WalkWord);
}

// Imperative rule A: a subject was given, but the verb heads the sentence.
void ImperativeRuleA(AgreementContext& c) { ImperativeRule(c, VerbReadingOf(c).Form == "werd" ? '1' : '0'); }

// Imperative rule B: no subject was given.
void ImperativeRuleB(AgreementContext& c) {
  const bool past = VerbReadingOf(c).Form == "werd" || c.VerbFormCodes[1] == 3;
  ImperativeRule(c, past ? '1' : '0');
}

// ---- The subject search -----------------------------------------------------

// The pair of a verb whose subject lies beyond the sentence's edge.
void AddEdgePair(AgreementContext& c) {
  if (IsModalVerb(c)) {
    AddPair(c, PastOr(c, '3'), '1');
  } else if (c.VerbFormCodes[1] == 3) {
    AddPair(c, '0', '1');
  } else {
    AddPair(c, '0', '0');
  }
}

// Edge rule D: no search was possible.
void EdgeRuleD(AgreementContext& c) {
  if (c.SearchMode == 'l') {
    c.Retry = 1;
  } else {
    AddEdgePair(c);
  }
}

// Edge rule E: the walk reached the edge in mode "r", or in mode "l" next to
// the sentence's end, where a search to the right cannot start.
void EdgeRuleE(AgreementContext& c) {
  AddEdgePair(c);
  if (c.SearchMode == 'l') c.Retry = 1;
}

// A "zij"/"ze" with several readings is "they" before "zijn" and "she"
// before any other form.
void SettleFoundZijZe(AgreementContext& c) {
  const std::int16_t w = c.WalkWord;
  if (!HasSeveralReadings(w)) return;
  KeepFirstReading(w);
  if (VerbReadingOf(c).Form == "zijn") {
    SetPronounClass(w, '2', true);
    SetPronounText(w, "they");
  } else if (!IsCode(ClassCodeAt(w, 1), '3')) {
    SetPronounClass(w, '3', true);
    SetPronounText(w, "she");
  }
}

// The pronoun rows of the search; false when the word at the walk position
// is no subject pronoun (then the noun rows are tried).
bool SearchPronounRows(AgreementContext& c) {
  const std::string_view s = c.SubjectText.view();
  const bool modal = IsModalVerb(c);
  if (s == "hij") {
    WritePair(c, modal ? '3' : '0', '1');
  } else if (IsOneOf(s, {"ik", "jij", "je"})) {
    const char x = s == "ik" ? '1' : '2';
    // "ik weet", "jij weet": present, like a modal, whatever form codes the
    // stem change of "weten" left.
    if (modal || VerbReadingOf(c).Lemma == "weet") {
      WritePair(c, x, '1');
    } else {
      WritePair(c, PastOr(c, x), '1');
    }
  } else if (IsOneOf(s, {"zij", "ze"}) && (HasSeveralReadings(c.WalkWord) || IsCode(WalkPartOf(c).ClassCode, '3'))) {
    SettleFoundZijZe(c);
    if (modal) {
      WritePair(c, PastOr(c, '3'), '1');
    } else if (VerbReadingOf(c).Form == "zijn") {
      WritePair(c, '3', '2');
    } else {
      WritePair(c, '0', '3');
    }
  } else if (s == "het") {
    if (modal) {
      WritePair(c, PastOr(c, '3'), '1');
    } else {
      WritePair(c, '0', '4');
    }
  } else if (IsOneOf(s, {"wij", "we"})) {
    if (modal || c.DutchForm == "zijn") {
      WritePair(c, '1', '2');
    } else {
      WritePair(c, '0', '2');
    }
  } else {
    return false;
  }
  c.SubjectFound = true;
  return true;
}

// The noun rows of the search. A noun counts when no other rule gave it a
// tense of its own. A singular noun before the plural "zijn" is passed
// over: the plural subject is looked for further.
void SearchNounRows(AgreementContext& c) {
  const TTranslationPart& part = WalkPartOf(c);
  const char tense = part.TensePairs[1].Tense;
  const bool counts =
      IsCode(part.GrammarCode, 'n') && (tense == '1' || (IsBlankTense(tense) && part.EntryCode1.Empty()));
  if (!counts) return;
  if (grammar::IsOneOf(part.ClassCode, {"1", "3", "4"})) {
    const TReading& r = VerbReadingOf(c);
    if (IsModalVerb(c)) {
      WritePair(c, PastOr(c, '3'), '1');
    } else if (c.VerbFormCodes[1] == 1 || r.Form.Last() == 't') {
      WritePair(c, '3', '1');
    } else {
      WritePair(c, '0', c.DutchForm == "waren" ? '2' : part.ClassCode[1]);
    }
    c.SubjectFound = c.DutchForm != "zijn";
  } else if (IsCode(part.ClassCode, '2') && c.DutchForm == "zijn") {
    WritePair(c, '3', '2');
    c.SubjectFound = true;
  }
}

void SubjectSearch(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  const std::int16_t k = c.VerbPart;
  // 1.
  if (!agreement::SearchCanStart(c)) {
    EdgeRuleD(c);
    return;
  }
  // 2. In mode "l" an earlier part of the verb's own translation comes first.
  agreement::StartWalkBesideVerb(c);
  if (c.SearchMode == 'l' && k > 1) {
    c.WalkWord = a;
    c.WalkPart = static_cast<std::int16_t>(k - 1);
  }
  // A verb right before this one is the finite verb of the clause.
  if (c.SearchMode == 'l' && IsCode(WalkPartOf(c).GrammarCode, 'v')) c.WalkStatus = kStepAtEdge;

  // 3. Reaching the edge ends the search whether the walk got there looking
  // for a noun or stepping past a word that was no subject.
  if (c.WalkStatus != kStepAtEdge) {
    for (;;) {
      // 3.1
      while (c.WalkStatus != kStepAtEdge && !IsCode(WalkPartOf(c).GrammarCode, 'n')) agreement::StepWalk(c);
      // 3.2
      if (c.WalkStatus == kStepAtEdge) {
        if (c.SearchMode == 'l' && a < WordCount - 1) {
          c.Retry = 1;
        } else {
          EdgeRuleE(c);
        }
        return;
      }
      // 3.3, 3.4
      c.SubjectText = agreement::PlainFirstWord(c.WalkWord);
      if (!SearchPronounRows(c)) SearchNounRows(c);
      if (c.SubjectFound) break;
      agreement::StepWalk(c);
    }
  }
  // 4.
  if (c.WalkStatus == kStepAtEdge && c.SearchMode == 'l') c.Retry = 1;
}

// 8. A subject word was given.
void GivenSubjectRule(AgreementContext& c) {
  if (SecondImperativeAfterEn(c, c.SubjectWord)) {
    ImperativeRuleB(c);
    return;
  }
  if (c.VerbWord > 1) {
    PronounSubjectRules(c);
    return;
  }
  // A sentence-initial verb with a subject: a question or an inverted
  // clause when the verb is a finite form of a dictionary verb, else an
  // imperative.
  // "Er zijn veel mensen": "er zijn" first keeps its verb in part 2, and its
  // subject follows; no imperative either.
  const TReading& first = ReadingAt(1);
  const TTranslationPart& part1 = first.Parts[1];
  if ((IsCode(part1.GrammarCode, 'v') && !part1.EntryCode2.Empty() && first.FormCodes[1] != 0 &&
       first.FormCodes[1] != 1) ||
      VerbReadingOf(c).Form.StartsWith("er ")) {
    PronounSubjectRules(c);
  } else {
    ImperativeRuleA(c);
  }
}

// 9. No subject word was given.
void NoSubjectRule(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  // "er zijn" first is no imperative: its subject follows ("Er zijn veel
  // mensen").
  if (a == 1 && !VerbReadingOf(c).Form.StartsWith("er ")) {
    ImperativeRuleB(c);
    return;
  }
  // "(zie hoofdstuk 4)": a verb that opens a bracket, with no subject, is an
  // imperative as one that opens the sentence is.
  if (a > 1 && FormAt(a - 1) == "(") {
    ImperativeRuleB(c);
    return;
  }
  // "Kom hier en help": a verb after "en" that joins a sentence-initial
  // imperative is an imperative too.
  const TTranslationPart& head = PartAt(1, 1);
  if (IsCode(GrammarCodeAt(a - 1, 1), 'c') && IsCode(head.GrammarCode, 'v') && head.SemanticNumber == 0) {
    ImperativeRuleB(c);
    return;
  }
  SubjectSearch(c);
}

}  // namespace

// A verb right after "en" or "of" in a statement that opens with an imperative,
// with a noun phrase after it, is a second imperative and the noun phrase
// its object: "Kies een pakket en sluit het bestand" (close, not closes).
// A pronoun after either verb is a subject ("Opent u het menu en kiest u").
bool SecondImperativeAfterEn(const AgreementContext& c, std::int16_t subject) {
  const std::int16_t a = c.VerbWord;
  const TTranslationPart& head = PartAt(1, 1);
  if (!(a > 2 && (FormAt(a - 1) == "en" || FormAt(a - 1) == "of") && subject > a && FormAt(WordCount) != "?")) {
    return false;
  }
  if (!(IsCode(head.GrammarCode, 'v') && head.SemanticNumber == 0)) return false;
  const auto pronoun = [](long w) {
    return IsOneOf(FormAt(w).view(),
                   {"u", "jij", "je", "hij", "zij", "ze", "wij", "we", "ik", "het", "men", "jullie"}) &&
           !(FormAt(w) == "het" && IsWordInSentence(w + 1) && IsCode(GrammarCodeAt(w + 1, 1), 'n'));
  };
  // "... en sluit het daarna": "het" or "ze" right after the bare stem is
  // its object (an inverted "het" takes "sluit" too, but not after an
  // imperative).
  const ShortString<40>& verb = FormAt(a);
  const bool objectOfStem = subject == a + 1 && (FormAt(subject) == "het" || FormAt(subject) == "ze") &&
                            (c.VerbFormCodes[1] == 0 || c.VerbFormCodes[1] == 1) && !IsModalVerb(c) &&
                            !verb.EndsWith("en") && !verb.EndsWith("te") && !verb.EndsWith("de");
  return !pronoun(2) && (objectOfStem || !pronoun(subject));
}

// The plural "zijn" after a modal or "zullen" with only its complement
// between ("zullen groot zijn", "zullen niet beschikbaar zijn") is the
// modal's infinitive, not a finite verb of the subject before the modal:
// "will be big", not "will big are".
bool ZijnAfterModalRule(AgreementContext& c) {
  if (c.DutchForm != "zijn") return false;
  for (auto w = static_cast<std::int16_t>(c.VerbWord - 1); w >= 1; --w) {
    const TTranslationPart& part = PartAt(w, 1);
    const ShortString<2>& code = part.GrammarCode;
    if (IsCode(code, 'v')) {
      if (part.AuxiliaryKind() != 'm') return false;
      WritePair(c, '0', '0');
      if (c.VerbReading != nullptr) c.VerbReading->Role = "m";
      c.SubjectFound = true;
      return true;
    }
    if (w == c.SubjectWord || !(IsCode(code, 'a') || IsCode(code, 'd') || IsCode(code, 'p') || IsCode(code, 't') ||
                                IsCode(code, 'n') || IsCode(code, 'u') || code == "01")) {
      return false;
    }
  }
  return false;
}

void AgreeClass0(AgreementContext& c) {
  if (BenRule(c) || BentRule(c) || WasRule(c) || ZalRule(c) || IsRule(c) || SubordinateClauseRule(c)) return;
  if (ZijnAfterModalRule(c)) return;
  if (!AgreesWithSubject(c)) return;
  if (c.SubjectWord != 0) {
    GivenSubjectRule(c);
  } else {
    NoSubjectRule(c);
  }
}

}  // namespace zr
