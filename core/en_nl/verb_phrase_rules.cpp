#include "core/en_nl/verb_phrase_rules.h"

#include <initializer_list>

#include "core/en_nl/rule_notation.h"
#include "core/model/cursor.h"
#include "core/model/part_text.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

VerbPhraseRulesState VerbPhraseRun;

namespace {

using namespace rules;

VerbPhraseRulesState& Run = VerbPhraseRun;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }
long WC() { return WordCount; }

// The auxiliary kind of a verb without one.
constexpr char kNoKind = '\0';

// ---- Small reads ---------------------------------------------------------------

bool KindIsOneOf(char kind, std::initializer_list<char> kinds) {
  for (char k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

// The part is a verb of one of the auxiliary kinds.
bool IsVerbPartOfKind(const TTranslationPart& p, std::initializer_list<char> kinds) {
  return p.GrammarCode == "v" && KindIsOneOf(p.AuxiliaryKind(), kinds);
}

// GC(x) is "v" with one of the auxiliary kinds.
bool IsVerbOfKind(long x, std::initializer_list<char> kinds) { return IsVerbPartOfKind(PartAt(x, 1), kinds); }

bool IsModalPart(const TTranslationPart& p) { return IsVerbPartOfKind(p, {'m'}); }

// One combination of auxiliary kinds that the verb readings of a word must
// cover: two kinds, or three.
struct KindCover {
  char kind1;
  char kind2;
  char kind3;
  int mode;
};
constexpr KindCover Cover(char k1, char k2) { return {k1, k2, kNoKind, 2}; }
constexpr KindCover Cover(char k1, char k2, char k3) { return {k1, k2, k3, 3}; }

// The verb readings of word a at part k cover one of the combinations.
bool CoversOneOf(long a, long k, std::initializer_list<KindCover> covers) {
  if (!IsWordInSentence(a)) return false;
  for (const KindCover& c : covers) {
    if (VerbReadingsCoverKinds(c.mode, W(a), W(k), c.kind1, c.kind2, c.kind3)) return true;
  }
  return false;
}

// ---- The walking position ------------------------------------------------------

bool AtEdge() { return Run.Status == kStepAtEdge; }

const TTranslationPart& CurrentPart() { return PartAt(Run.Word, Run.Part); }

// One step with the cursor; a position outside the sentence is at the edge.
void Step() {
  if (!IsWordInSentence(Run.Word)) {
    Run.Status = kStepAtEdge;
    return;
  }
  NextPosition(Run.Word, Run.Part, Run.Status);
}

// "a moves to word x": part 1 of it; past the last word is the edge.
void MoveToWord(long x) {
  Run.Word = W(x);
  Run.Part = 1;
  Run.Status = IsWordInSentence(x) ? kStepMoved : kStepAtEdge;
}

// Steps while the code of the part at the position is one of codes.
void PassCodes(std::initializer_list<std::string_view> codes) {
  while (!AtEdge() && IsOneOf(CurrentPart().GrammarCode, codes)) Step();
}

// ---- Questions --------------------------------------------------------------------

// "is the", "is a", "are the" at the start of a question: a copula whose
// first reading took the article into its form.
bool IsTheOpening(long a) {
  return a == 1 && IsVerbOfKind(a, {'H', 'S', '&'}) && IsOneOf(Form(a), {"is the", "is a", "are the"});
}

// The finite auxiliary that opens a question.
bool IsQuestionAuxiliary(long a, long k) {
  if (IsVerbOfKind(a, {'s', 'w', 'd', 'h'})) return true;
  if (Lemma(a).StartsWith("be ") && Mark(a) == "*") return true;
  // "would" opens polite requests, where no main verb needs a copy; "could"
  // is the past of "can" and ties its infinitive like "can" ("Kon ik komen?").
  if (IsVerbOfKind(a, {'m'}) && !IsOneOf(Form(a), {"would", "would not"})) return true;
  if (IsTheOpening(a)) return true;
  if (Count(a) >= 2 && CoversOneOf(a, k,
                                   {Cover(kNoKind, 'w'), Cover(kNoKind, 'h'), Cover('H', 'h'), Cover(kNoKind, 'h', 'H'),
                                    Cover(kNoKind, 's'), Cover('H', 's'), Cover('S', 's'), Cover('&', 'd'),
                                    Cover(kNoKind, 'd'), Cover('H', 'd'), Cover('H', 'd', '&')})) {
    return true;
  }
  return Form(a) == "will";
}

// The front auxiliary keeps only its auxiliary readings: "have" the perfect
// auxiliary (unless a noun before it makes it "what have you" ...), "will"
// and "can" the modal, "do" the do-auxiliary, and no passive participle.
void SettleAuxiliaryReadings(long a) {
  while (Count(a) >= 2) {
    const int before = Count(a);
    if (Lemma(a) == "have") {
      if (!(a > 1 && LastGC(a - 1) == "n")) KeepVerbReadingsOfKind(W(a), 'h');
    } else if (IsOneOf(Lemma(a), {"will", "can"})) {
      Keep(a, 'v');
      KeepVerbReadingsOfKind(W(a), 'm');
    } else if (Lemma(a) == "do") {
      KeepVerbReadingsOfKind(W(a), 'd');
    }
    if (Count(a) >= 2) Drop(a, 'w');
    // The filters are settled once a round removes nothing; another round
    // would only repeat them.
    if (Count(a) == before) break;
  }
}

// A main verb of the question: a verb after the subject, not an infinitive
// after "to" and not a noun/verb word after an article, a preposition or a
// plain adjective; "please" is never one.
bool IsMainVerbStop(long a) {
  if (Form(a) == "please") return false;
  if (IsOneOf(GC(a), {"v", "w"}) && Count(a) == 1 && Form(a - 1) != "to") return true;
  return Count(a) >= 2 && HasVerbReading(W(a)) && !IsOneOf(GC(a - 1), {"t", "p"}) && Form(a - 1) != "to" &&
         (GC(a - 1) != "a" || Has(a - 1, "n"));
}

// "is the ... ?": word 1 becomes the plain finite copula, its article parts
// written by nothing.
void ReduceIsTheOpening() {
  KeepFirst(1);
  TReading& r = First(1);
  TTranslationPart& p = r.Parts[1];
  p.GrammarCode = "v";
  p.OriginalGrammarCode = "v";
  p.ClassCode = "1";
  p.OriginalClassCode = "1";
  p.FeatureChars[2] = 's';
  p.Text.Clear();
  p.SemanticNumber = 0;
  for (int j = 2; j <= r.PartsAllocated; ++j) r.Parts[j].GrammarCode = kNul;
}

// After a past auxiliary ("had", "did") the main verb is read as a past
// form: class "0" becomes "2" and "3" becomes "4".
void ShiftToPastClasses(long a) {
  for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1 || !IsOneOf(r->Parts[1].GrammarCode, {"v", "w"})) continue;
    ShortString<1>& cls = r->Parts[1].ClassCode;
    if (cls == "0") {
      cls = "2";
    } else if (cls == "3") {
      cls = "4";
    }
  }
}

// Part k of every reading of word a is tied to the word at position.
void LinkEveryReading(long a, long k, long position) {
  for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (k <= r->PartsAllocated) r->Parts[k].LinkedWord = static_cast<std::uint8_t>(position);
  }
}

// The walk stopped on a main verb candidate (not at the edge).
void AtMainVerbStop() {
  const long a = Run.Word;
  // After the first main verb, a noun/verb word is the noun.
  if (!Run.InSubject) {
    if (Splits(a, "n", "v")) Drop(a, 'v');
    return;
  }
  // A modal after the subject needs no copy: the modal is the main verb.
  if (IsModalPart(CurrentPart())) return;
  // After a copula an adjective/verb word is the predicative adjective,
  // and the copula its only verb: "Is the shop open?", "Is the door
  // closed?". After a past copula an irregular participle tells of the
  // event, the passive: "Was the letter written?", "Werd de brief
  // geschreven?".
  if (Lemma(Run.AuxWord) == "be" && !Run.QuestionWithIsThe && Has(a, "a") && !Form(a).EndsWith("ing")) {
    const bool pastPassive = IsOneOf(Form(Run.AuxWord), {"was", "were"}) && Has(a, "w") && !Form(a).EndsWith("ed");
    if (!pastPassive) {
      Run.InSubject = false;
      Keep(a, 'a');
      return;
    }
    Drop(a, 'a');
  }
  Run.InSubject = false;
  if (Run.QuestionWithIsThe) ReduceIsTheOpening();
  // After "do" or a modal and its subject a noun/verb word is the verb:
  // "Did the man work?", "Can the children play?".
  if (IsVerbPartOfKind(PartAt(Run.AuxWord, Run.AuxPart), {'d', 'm'}) && Splits(a, "n", "v")) Drop(a, 'n');
  // A past modal ("could") takes an infinitive, not a past form; the past
  // "did" of the do-auxiliary makes its verb a past form too.
  const TTranslationPart& aux = PartAt(Run.AuxWord, Run.AuxPart);
  if ((aux.ClassCode == "3" && !IsModalPart(aux)) ||
      (Form(Run.AuxWord) == "did" && aux.GrammarCode == "v" && aux.AuxiliaryKind() == 'd')) {
    ShiftToPastClasses(a);
  }
  LinkEveryReading(a, Run.Part, Run.AuxWord);
  // The copy is the auxiliary itself, never a main verb of the same form.
  DropVerbReadingsOfKind(Run.AuxWord, 'H');
  DropVerbReadingsOfKind(Run.AuxWord, 'S');
  std::int16_t full = 0;
  if (CopyWordTo(Run.AuxWord, W(a), full)) {
    // The opening auxiliary's capital is the sentence's, not a name's: the
    // copy keeps no capital, or a capitalised subject before it ("Can I
    // come?", "Can Peter swim?") would be read as a name with it.
    TWordSlot& copy = Sentence[W(a)];
    if (Run.AuxWord == 1 && copy.Decoration < kDecorationUnchanged &&
        copy.Decoration % 3 == kDecorationCaseCapitalised) {
      --copy.Decoration;
    }
    ++Run.Word;  // back onto the main verb
  }
}

// ---- Statements -------------------------------------------------------------------

bool IsStatementAuxiliary(long a, long k) {
  if (IsVerbPartOfKind(PartAt(a, k), {'w', 'h', 'm'})) return true;
  if (CopulaBeforeAdjective(W(a))) return true;
  if (IsOneOf(Form(a), {"am", "are", "is", "was", "were"})) return true;
  if (Lemma(a) == "be going to") return true;
  return Count(a) >= 2 && CoversOneOf(a, k,
                                      {Cover(kNoKind, 'w'), Cover(kNoKind, 'h'), Cover(kNoKind, 'h', 'H'),
                                       Cover(kNoKind, 's'), Cover('H', 's'), Cover(kNoKind, 'd'), Cover('H', 'd'),
                                       Cover('H', 'd', '&'), Cover('H', 'd', kNoKind), Cover('d', '&')});
}

// The main verb's translation came from the dictionary as the bare
// infinitive of the auxiliary ("be" as "werden"/"sein"): its text and ending
// code are left to the verb-group generation.
void ClearBareBeInfinitive(long x) {
  if (!IsWordInSentence(x)) return;
  if (Form(x) == "be" && IsOneOf(Text(x), {"werden", "sein"}) && Class(x) == "0") {
    TTranslationPart& p = Part1(x);
    p.EntryCode1.Clear();
    p.Text.Clear();
  }
}

// A copy of the auxiliary is due for a coordinated word: a verb whose class
// fits the main verb's, or a predicative adjective after a copula.
bool CopyDueFor(long b, bool verb) {
  if (verb && Run.MainVerbFound && CompatibleVerbClasses(Run.MainClass, Class(b))) return true;
  return (Run.MainAdjectiveFound || Run.AdjectiveAfterCopula) && Has(b, "s");
}

// "and"/"or" + (adverbs) + coordinated word.
void CoordinatedAfterConjunction() {
  long a = Run.Word;
  while (a < WC() - 1 && IsOneOf(GC(a + 1), {"d", kNul})) ++a;
  if (a != Run.Word) MoveToWord(a);
  const long b = a + 1;
  if (!CopyDueFor(b, IsOneOf(GC(b), {"v", "w"}))) {
    Run.GroupActive = false;
    return;
  }
  if (Run.MainAdjectiveFound) Keep(b, 's');
  bool copied = false;
  // After a modal or "be going to" the second verb is a bare infinitive of
  // the same group ("will eat and drink").
  if (IsModalPart(PartAt(Run.AuxWord, Run.AuxPart)) || Lemma(Run.AuxWord) == "be going to") {
    for (TReading* r = FirstReadingOf(b); r != nullptr; r = r->Next) {
      if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v") r->Parts[1].FeatureChars[2] = 'i';
    }
  } else {
    std::int16_t full = 0;
    copied = CopyWordTo(Run.AuxWord, W(b), full);
  }
  ClearBareBeInfinitive(a + 1);
  MoveToWord(a + (copied ? 3 : 2));
}

// A dash or comma (and an adverb) before the word: "has eaten, drunk ...".
void CoordinatedAfterDash() {
  const long a = Run.Word;
  const bool dash = GC(a - 1) == "**" || (a > 2 && GC(a - 2) == "**" && GC(a - 1) == "d");
  const bool verb = CurrentPart().GrammarCode == "v" && IsOnlyVerbal(W(a)) && Lemma(a) != "be";
  // After an opening subordinate clause the comma closes that clause: a
  // bare verb after it is the main clause's instruction, which shares no
  // auxiliary with it ("If the download keeps failing, try another
  // mirror": "probeert u", not "blijft ... proberen"). A participle there
  // may still share it ("Once it is initialized, selected and shown").
  const bool afterOpeningClause = a > 2 && GC(a - 1) == "**" && Form(a - 1) == "," && Class(a) == "0" &&
                                  IsOneOf(Form(1), {"if", "when", "unless", "while", "once", "because", "although",
                                                    "as", "since", "before", "after", "until"});
  if (!dash || afterOpeningClause || !CopyDueFor(a, verb)) {
    Run.GroupActive = false;
    return;
  }
  if (Run.MainAdjectiveFound) Keep(a, 's');
  std::int16_t full = 0;
  const bool copied = CopyWordTo(Run.AuxWord, W(a), full);
  // Past the coordinated word, whether or not the copy went in.
  MoveToWord(a + (copied ? 2 : 1));
}

}  // namespace

// ---- Public tests ----------------------------------------------------------------------

bool ShortNegativeQuestion(std::int16_t a) {
  if (!IsOneOf(Lemma(a), {"do not", "be not", "does not"})) return false;
  if (!IsOneOf(Form(a + 1), {"i", "you", "he", "she", "it", "we", "they"})) return false;
  if (Form(a + 2) != "?") return false;
  const long pronoun = a + 1;
  KeepFirst(a);
  KeepFirst(pronoun);
  for (long x : {static_cast<long>(a), pronoun}) {
    TReading& r = First(x);
    for (int j = 1; j <= r.PartsAllocated; ++j) {
      r.Parts[j].GrammarCode = "d";
      r.Parts[j].Text = "*";
    }
  }
  SetPartText(W(pronoun), 1, First(pronoun), "het niet");
  if (IsOneOf(Form(a), {"do not", "does not", "is not", "are not", "am not"})) {
    SetPartText(a, 1, First(a), "is");
  } else if (IsOneOf(Form(a), {"did not", "was not", "were not"})) {
    SetPartText(a, 1, First(a), "was");
  }
  return true;
}

bool CopulaBeforeAdjective(std::int16_t a) {
  if (!IsVerbOfKind(a, {'H', 'S', '&'}) || !(a + 1 < WC())) return false;
  return GC(a + 1) == "s" || (GC(a + 1) == "d" && a + 2 < WC() && GC(a + 2) == "s");
}

bool CompatibleVerbClasses(std::string_view x, std::string_view y) {
  if (x == y) return true;
  return (x == "1" && y == "3") || (x == "3" && y == "1") || (x == "2" && y == "4") || (x == "4" && y == "2");
}

// ---- Question steps ------------------------------------------------------------------------

bool TagQuestionRule() { return WC() == 3 && ShortNegativeQuestion(1); }

void QuestionOpeningRule() {
  MoveToWord(1);
  // "Well, ...", "So ...", "And ..." open the question before its auxiliary.
  if (IsOneOf(Form(Run.Word), {"well", "so"}) || CurrentPart().GrammarCode == "c") {
    if (Form(Run.Word) == "well") Drop(Run.Word, 'n');
    MoveToWord(Run.Word + 1);
    if (Form(Run.Word) == ",") MoveToWord(Run.Word + 1);
  }
  // "What is ...?": "what" is the plain pronoun "wat", which no later rule
  // moves as a noun.
  const long a = Run.Word;
  if (Form(a) == "what" && GC(a + 1) == "v") {
    KeepFirst(a);
    TTranslationPart& p = Part1(a);
    p.GrammarCode = kNul;
    p.Spare = 0;
    SetPartText(W(a), 1, First(a), "wat");
    MoveToWord(a + 1);
  }
}

bool FiniteAuxiliaryRule() {
  while (!AtEdge() && !IsQuestionAuxiliary(Run.Word, Run.Part)) Step();
  if (AtEdge()) return false;
  const long a = Run.Word;
  if (IsTheOpening(a)) {
    Run.QuestionWithIsThe = true;
  } else if (Count(a) >= 2 && Mark(a) != "*") {
    DropVerbReadingsOfKind(W(a), kNoKind);
    SettleAuxiliaryReadings(a);
  }
  return true;
}

void SubjectAndMainVerbRule() {
  Run.AuxWord = Run.Word;
  Run.AuxPart = Run.Part;
  MoveToWord(Run.Word + 1);
  Run.InSubject = true;
  while (true) {
    while (!AtEdge() && !IsMainVerbStop(Run.Word)) {
      // A comma or a "55" word starts the subject of a new clause.
      if (Form(Run.Word) == "," || GC(Run.Word) == "55") Run.InSubject = true;
      Step();
    }
    if (!AtEdge()) AtMainVerbStop();
    // Continuation after the stop; a modal ends the rule set.
    if (!(Run.Word < WC() && !IsModalPart(CurrentPart()))) return;
    MoveToWord(Run.Word + 1);
  }
}

// ---- Statement steps -----------------------------------------------------------------------

bool StatementAuxiliaryRule() {
  while (!AtEdge() && !IsStatementAuxiliary(Run.Word, Run.Part)) Step();
  return !AtEdge();
}

bool MainVerbRule() {
  Run.AuxWord = Run.Word;
  Run.AuxPart = Run.Part;
  Run.AdjectiveAfterCopula = CopulaBeforeAdjective(Run.AuxWord);
  MoveToWord(Run.Word + 1);
  Run.MainVerbFound = false;
  Run.MainAdjectiveFound = false;
  Run.MainClass.Clear();
  Run.GroupActive = false;
  PassCodes({"d", kNul});
  if (AtEdge()) return false;
  const long a = Run.Word;
  const bool opensGroup = IsOneOf(CurrentPart().GrammarCode, {"v", "s", "w"}) ||
                          (Count(a) >= 2 && HasVerbReading(W(a)) && !IsOneOf(GC(a - 1), {"t", "p", "a"}));
  if (!opensGroup) return true;
  Run.GroupActive = true;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1) continue;
    const TTranslationPart& p = r->Parts[1];
    if (IsOneOf(p.GrammarCode, {"v", "w"})) {
      Run.MainVerbFound = true;
      Run.MainClass = p.ClassCode;
      break;
    }
    if (p.GrammarCode == "s") {
      Run.MainAdjectiveFound = true;
      break;
    }
  }
  Step();
  if (AtEdge()) return false;
  return CoordinationWalk();
}

bool CoordinationWalk() {
  while (Run.GroupActive) {
    PassCodes({"d", kNul, "p", "a", "t", "u", "**", "n"});
    if (AtEdge()) return false;
    if (Run.Word < WC() - 1 && GC(Run.Word) == "c") {
      CoordinatedAfterConjunction();
    } else {
      CoordinatedAfterDash();
    }
  }
  return true;
}

// ---- The rule set ------------------------------------------------------------------------------

void EnglishVerbPhraseRules() {
  Run = VerbPhraseRulesState{};
  // "It is ...?" reads as a statement with a question mark.
  const bool question = Form(WC()) == "?" && !(Form(1) == "it" && Lemma(2) == "be");
  if (question) {
    if (TagQuestionRule()) return;
    QuestionOpeningRule();
    if (!FiniteAuxiliaryRule()) return;
    SubjectAndMainVerbRule();
    return;
  }
  MoveToWord(1);
  while (StatementAuxiliaryRule() && MainVerbRule()) {
  }
}

}  // namespace zr
