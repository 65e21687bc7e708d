#include "core/en_nl/verb_group_rules.h"

#include "core/en_nl/dutch_verb_forms.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "core/en_nl/closing_rules.h"
#include "core/en_nl/dutch_output_passes.h"
#include "core/en_nl/rule_notation.h"
#include "core/dictionary/context_state.h"
#include "core/base/chars.h"
#include "core/base/range_error.h"
#include "core/model/english_morphology.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/sentence_passes.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

VerbGroupRulesState VerbGroupRun;

namespace {

using namespace rules;
using grammar::IsCode;

VerbGroupRulesState& Run = VerbGroupRun;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }

// ---- Small reads ---------------------------------------------------------------

char FirstChar(const ShortString<1>& field) { return field.Length() == 1 ? field[1] : '\0'; }

char KindAt(long x, long k = 1) { return PartAt(x, k).AuxiliaryKind(); }

bool IsVerbOfKind(long x, char kind) { return GC(x) == "v" && KindAt(x) == kind; }
bool IsModal(long x) { return IsVerbOfKind(x, 'm'); }

bool FormIsOneOf(long x, std::initializer_list<std::string_view> forms) { return IsOneOf(Form(x), forms); }

bool SentenceEndsInQuestionMark() { return Form(WordCount) == "?"; }

// The first word of a form that may hold several ("has been" -> "has").
std::string_view FirstWordOf(const ShortString<40>& form) {
  const std::size_t blank = form.Pos(" ");
  return blank == 0 ? form.view() : form.view().substr(0, blank - 1);
}

Str255 PlainFirstWord(long x) {
  Str255 p;
  if (IsWordInSentence(x)) GetPlainFirstWord(W(x), p);
  return p;
}

bool IsPerfectAuxiliaryWord(const Str255& p) { return p == "have" || p == "has" || p == "had"; }

// The verb part of the group head (first reading).
TTranslationPart& HeadPart() { return First(Run.VerbWord).Parts[Run.VerbPart]; }

// Every reading of w that has a part k gets the word as its LinkedWord there.
void LinkEveryReading(std::int16_t w, std::int16_t k, std::int16_t word) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (k <= r->PartsAllocated) r->Parts[k].LinkedWord = static_cast<std::uint8_t>(word);
  }
}

// A subject: a noun part of a first- or second-person class (above "4") or
// one the verb-group pass gave case number 1.
bool IsSubjectPart(const TTranslationPart& p) {
  if (!IsCode(p.GrammarCode, 'n')) return false;
  const bool personClass = p.ClassCode.Length() == 1 && p.ClassCode.Byte(1) > '4';
  return personClass || p.TensePairs[1].Tense == '1';
}

// The subject's class read as a decimal number; -1 when it is no number.
int ClassNumber(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// ---- The chain cursor ------------------------------------------------------------

void ChainBack() { PrevPosition(Run.ChainWord, Run.ChainPart, Run.ChainStatus); }
bool ChainAtStart() { return Run.ChainStatus == kStepAtEdge; }
const TTranslationPart& ChainPartAt() { return PartAt(Run.ChainWord, Run.ChainPart); }

void SaveChain() {
  Run.SavedChainWord = Run.ChainWord;
  Run.SavedChainPart = Run.ChainPart;
  Run.SavedChainStatus = Run.ChainStatus;
}

// ---- Moving the fields of a part ------------------------------------------------

// What travels when a reading's parts change places: the Dutch word (its
// codes, text, particle and features) and the inflection codes the form
// builder reads for that text (the infinitive class, the stem change and
// the ending field), so that a moved verb is inflected as itself; the
// original codes, pairs and links stay with the position.
struct MovingFields {
  ShortString<2> GrammarCode;
  ShortString<1> ClassCode;
  ShortString<29> Text;
  std::uint8_t ParticleNumber = 0;
  char Feature1 = 0;
  char Feature2 = 0;
  char Feature3 = 0;
  char Feature4 = 0;
  ShortString<2> EntryCode1;
  ShortString<2> EntryCode2;
};

MovingFields Take(const TTranslationPart& p) {
  return {p.GrammarCode,     p.ClassCode,       p.Text,       p.ParticleNumber, p.FeatureChars[1], p.FeatureChars[2],
          p.FeatureChars[3], p.FeatureChars[4], p.EntryCode1, p.EntryCode2};
}

void Put(TTranslationPart& p, const MovingFields& m) {
  p.GrammarCode = m.GrammarCode;
  p.ClassCode = m.ClassCode;
  p.Text = m.Text;
  p.ParticleNumber = m.ParticleNumber;
  p.FeatureChars[1] = m.Feature1;
  p.FeatureChars[2] = m.Feature2;
  p.FeatureChars[3] = m.Feature3;
  p.FeatureChars[4] = m.Feature4;
  p.EntryCode1 = m.EntryCode1;
  p.EntryCode2 = m.EntryCode2;
}

// The reading's part n becomes its part 1; parts 1..n - 1 move up by one.
void MovePartToFront(TReading& r, int n) {
  const MovingFields moved = Take(r.Parts[n]);
  for (int q = n; q >= 2; --q) Put(r.Parts[q], Take(r.Parts[q - 1]));
  Put(r.Parts[1], moved);
}

// The reading's part 1 becomes its part n; parts 2..n move down by one.
void MoveFirstPartToEnd(TReading& r, int n) {
  const MovingFields moved = Take(r.Parts[1]);
  for (int q = 1; q < n; ++q) Put(r.Parts[q], Take(r.Parts[q + 1]));
  Put(r.Parts[n], moved);
}

// ---- 1. The walk: auxiliary-kind filters and group heads -----------------------

bool KindsSplit(std::int16_t w, std::int16_t k, char a, char b) { return VerbReadingsCoverKinds(2, w, k, a, b); }
bool KindsSplit(std::int16_t w, std::int16_t k, char a, char b, char c) {
  return VerbReadingsCoverKinds(3, w, k, a, b, c);
}

// A past participle follows the word, past adverbs and "not": some reading
// of the next word is a verb or passive form of class "2" or "4".
bool ParticipleFollows(std::int16_t w) {
  std::int16_t x = static_cast<std::int16_t>(w + 1);
  while (x < WordCount && (GC(x) == "d" || Form(x) == "not")) ++x;
  // "has been" goes by the rules of "be".
  if (x >= WordCount || Form(x) == "been") return false;
  for (const TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    const TTranslationPart& p = r->Parts[1];
    if ((IsCode(p.GrammarCode, 'v') || IsCode(p.GrammarCode, 'w')) && (p.ClassCode == '2' || p.ClassCode == '4')) {
      return true;
    }
  }
  return false;
}

// A later verb of the sentence is tied to word w as its auxiliary ("has
// been sent", "has been working"): the walk has built it already.
bool HasVerbTiedTo(std::int16_t w) {
  for (std::int16_t x = W(w + 1); x < WordCount; ++x) {
    const TReading& r = ReadingAt(x);
    for (int q = 1; q <= r.PartsAllocated && q <= kMaxParts; ++q) {
      if (r.Parts[q].LinkedWord == w) return true;
    }
  }
  return false;
}

// "has been ill", "have been there": the perfect of the copula, whose
// participle "geweest" closes the clause ("Hij is ziek geweest"). True when
// the rule applied.
bool HaveBeenCopulaRule(std::int16_t w) {
  if (Lemma(w) != "have been" || KindAt(w) != 's' || Text(w) == "*" || HasVerbTiedTo(w) || IsModal(w - 1) ||
      Form(w - 1) == "will" || Form(WordCount) == "?") {
    return false;
  }
  const std::string_view english = FirstWordOf(Form(w));
  std::string_view dutch;
  if (english == "has") {
    dutch = "is";
  } else if (english == "have") {
    dutch = HasPronounInClause(1, w) ? "ben" : (IsPoliteYouBeside(w) ? "bent" : "zijn");
  } else if (english == "had") {
    dutch = IsOneOf(Form(w - 1), {"we", "they"}) || LastClass(w - 1) == "2" ? "waren" : "was";
  } else {
    return false;
  }
  std::int16_t end = WordCount;
  for (std::int16_t x = W(w + 1); x < WordCount; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":", "("}) || IsOneOf(GC(x), {"2", "6", "c"})) {
      end = x;
      break;
    }
  }
  KeepFirst(w);
  SetPartText(w, 1, First(w), dutch);
  InsertParticleWord(end, "geweest");
  return true;
}

// A word that may be a form of "be" or another verb, "have" or "has" or
// another verb, "do" or a main verb, is settled by the other readings'
// kinds: the full verb wins over the auxiliary.
void AuxiliaryKindFilters(std::int16_t w, std::int16_t k) {
  if (KindsSplit(w, k, 's', 'S') || KindsSplit(w, k, 's', 'H')) {
    DropVerbReadingsOfKind(w, 's');
    return;
  }
  if (HaveBeenCopulaRule(w)) return;
  if (Lemma(w) == "be" && (KindAt(w) == 's' || KindsSplit(w, k, 's', 'w')) && Text(w) != "*") {
    // A finite "be" that stays a verb of its own: its Dutch form is fixed.
    if (Form(w) == "is") {
      SetText(w, DutchPluralNounBefore(w) ? "zijn" : "is");
    } else if (Form(w) == "was") {
      SetText(w, DutchPluralNounBefore(w) ? "waren" : "was");
    } else if (Form(w) == "were") {
      SetText(w, IsPoliteYouBeside(w) ? "was" : "waren");
    } else if (Form(w) == "are" && IsPoliteYouBeside(w)) {
      SetText(w, "bent");
    } else if (Form(w) == "am") {
      SetText(w, "ben");  // only "I" takes it: "ik ben"
    }
    return;
  }
  if (KindsSplit(w, k, 'h', 'H')) {
    // "has eaten": before a participle "have" is the auxiliary of the
    // perfect; elsewhere ("has a car") the verb of its own.
    DropVerbReadingsOfKind(w, ParticipleFollows(w) ? 'H' : 'h');
    return;
  }
  if (KindsSplit(w, k, '\0', 'd') || KindsSplit(w, k, 'H', 'd') || KindsSplit(w, k, 'd', '&') ||
      KindsSplit(w, k, 'H', 'd', '&') || KindsSplit(w, k, 'H', 'd', '\0')) {
    DropVerbReadingsOfKind(w, 'd');
  }
}

// Passive participles ("w") and verbs other than the plain auxiliaries
// "have", "be", "do" and the future "will" head a group.
bool HeadsVerbGroup(const ShortString<2>& g, char kind) {
  if (g == "w") return true;
  if (g != "v") return false;
  switch (kind) {
    case 'H':
    case 'S':
    case '&':
    case 'i':
    case 'f':
    case 'a':
    case 'm':
    case '\0': return true;
    default: return false;
  }
}

// "be" after a modal or "will" with no verb form after it is the
// copula of its own group: its infinitive closes the clause like any other
// ("zal gelukkig zijn", "moet in Amsterdam zijn"). Before a participle or an
// "-ing" form the Dutch group absorbs it.
bool CopulaAfterModal(std::int16_t w, std::int16_t k) {
  if (!(k == 1 && Lemma(w) == "be" && Form(w) == "be" && GC(w) == "v" && KindAt(w) == 's')) return false;
  if (Form(WordCount) == "?") return false;
  std::int16_t x = W(w + 1);
  while (x < WordCount && IsOneOf(GC(x), {"d", kNul})) ++x;
  if (x < WordCount && IsOneOf(GC(x), {"v", "w", "r", "y", "1"})) return false;
  std::int16_t p = W(w - 1);
  while (p > 1 && (Form(p) == "not" || GC(p) == "d")) --p;
  return p >= 1 && (IsModal(p) || Form(p) == "will" || IsMoetenPhrase(Lemma(p).view()));
}

// The word of the passive's "be" right before the participle w, written as
// "worden" after a modal (adverbs and "not" between): "can be chosen",
// "cannot be installed"; 0 when there is none.
std::int16_t PassiveBeAfterModal(std::int16_t w) {
  // An adverb may stand between "be" and the participle: "can be
  // simultaneously configured".
  std::int16_t j = W(w - 1);
  while (j > 2 && GC(j) == "d" && !IsOneOf(Form(j), {"be", "not"}) && Form(j - 1) != "to") --j;
  if (Run.HeadCode != "w" || j <= 1 || Form(j) != "be" || Text(j) == "*" || Text(j).Empty()) return 0;
  std::int16_t p = W(j - 1);
  while (p > 1 && (Form(p) == "not" || GC(p) == "d")) --p;
  return IsModal(p) ? j : 0;
}

// ---- 2. Group head: "re" and "to" before the verb --------------------------------

// "re-enter": the prefix that the tokenizer split off is written as a word
// of its own, and the verb's text loses the hyphen that joined them.
void ReRule() {
  if (ChainAtStart()) return;
  const std::int16_t c = Run.ChainWord;
  if (!(Form(c) == "re" && Role(c) == "1")) return;
  TReading& r = First(c);
  r.Role = "";
  r.Parts[1].GrammarCode = kNul;
  SetPartText(c, 1, r, "re");
  if (PartAt(Run.VerbWord, 1).Text.StartsWith("-")) {
    for (TReading* v = FirstReadingOf(Run.VerbWord); v != nullptr; v = v->Next) {
      if (v->Parts[1].Text.StartsWith("-")) v->Parts[1].Text.Delete(1, 1);
    }
  }
  ChainBack();
}

// "to" before a verb is the infinitive marker "te" at the start and after
// words that cannot govern it otherwise; after a verb, a noun, an adjective
// or an adverb, and after "able" and "possible", it keeps its reading
// (other predicate words such as "easy" take "te").
void ToBeforeVerbRule() {
  if (ChainAtStart()) return;
  const std::int16_t c = Run.ChainWord;
  if (Form(c) != "to") return;
  // Before a gerund "to" is a preposition: "the weight given to removing
  // a package".
  const std::int16_t v = Run.VerbWord;
  if (v == c + 1 && Form(v).EndsWith("ing") && Form(v) != Lemma(v) && LastGC(c) == "p") return;
  const auto& before = GC(c - 1);
  const bool marker = c == 1 || !IsOneOf(before, {"v", "n", "a", "d", "s"}) ||
                      (before == "s" && Form(c - 1) != "able" && Form(c - 1) != "possible");
  if (!marker) return;
  KeepFirst(c);
  SetGC(c, "1");
  SetText(c, "te");
}

// ---- 3. Main verbs -------------------------------------------------------------------

// A verb read both as a present and as a past form after a singular subject
// is the past: a present without "-s" does not agree with it.
void MixedClassesRule() {
  const std::int16_t w = Run.VerbWord;
  if (!(HasMixedVerbClasses(w) && w > 1 && Form(w).Last() != 's')) return;
  const std::uint8_t used = ReadingAt(w - 1).PartsUsed;
  Walk x(w - 1, used > 1 ? used : 1);
  while (!x.AtEdge()) {
    const TTranslationPart& p = x.Part();
    if (IsCode(p.GrammarCode, 'n') && (p.TensePairs[1].Tense == '1' || p.EntryCode1.Empty())) break;
    x.Back();
  }
  if (x.AtEdge()) return;
  const char c = FirstChar(x.Part().ClassCode);
  if (c == '1' || c == '3' || c == '4') KeepVerbClassReadings(w);
}

// "would" (or "would not") before a present form: Dutch "zou" / "zouden"
// with the infinitive. The "would" word becomes a past form (class "2"),
// and the verb's readings at part k are tied to it with the Role "k".
void WouldRule(std::int16_t k) {
  const std::int16_t w = Run.VerbWord;
  Walk x(w, 1);
  x.Back();
  while (!x.AtEdge()) {
    if (FormIsOneOf(x.word, {"would", "would not"}) || x.CodeIs("v") || x.CodeIs("w")) break;
    x.Back();
  }
  if (x.AtEdge() || !FormIsOneOf(x.word, {"would", "would not"})) return;
  const std::int16_t would = x.word;
  KeepFirst(would);
  SetClass(would, "2");
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (k > r->PartsAllocated) continue;
    TTranslationPart& p = r->Parts[k];
    if (IsCode(p.GrammarCode, 'v') && IsCode(p.ClassCode, '0')) {
      r->Role = "k";
      p.LinkedWord = static_cast<std::uint8_t>(would);
    }
  }
}

// A form of "be" that is a verb of its own ("he is ill"): the reading that
// holds "zijn" becomes the word's only reading with "zijn" in front, and
// the English form gives the Dutch one. True when the rule applied; the
// word's other parts are then passed over.
bool BeFormsRule() {
  const std::int16_t w = Run.VerbWord;
  const std::int16_t k = Run.VerbPart;
  const auto& lemma = Lemma(w);
  if (!(lemma == "be" || lemma.StartsWith("be "))) return false;
  if (PartAt(w, k).LinkedWord != 0) return false;
  if (IsModal(w - 1) || Lemma(w - 1) == "have" || CopulaAfterModal(w, k)) return false;

  const ShortString<40>& form = Form(w);
  const std::string_view english = FirstWordOf(form);
  int n = 1;
  if (form.Pos(" ") != 0) {
    n = 0;
    const TReading& r = ReadingAt(w);
    for (int q = 1; q <= r.PartsAllocated; ++q) {
      if (GetPartText(w, r.Parts[q]) == "zijn") {
        n = q;
        break;
      }
    }
    if (n == 0) return false;
  }
  KeepFirst(w);
  TReading& r = First(w);
  if (n >= 2) MovePartToFront(r, n);
  if (english == "am") {
    SetPartText(w, 1, r, "ben");
  } else if (english == "are" && IsPoliteYouBeside(w)) {
    SetPartText(w, 1, r, "bent");
  } else if (english == "are" || english == "be") {
    SetPartText(w, 1, r, "zijn");
  } else if (english == "is") {
    SetPartText(w, 1, r, DutchPluralNounBefore(w) ? "zijn" : "is");
  } else if (english == "was") {
    SetPartText(w, 1, r, DutchPluralNounBefore(w) ? "waren" : "was");
  } else if (english == "were") {
    SetPartText(w, 1, r, IsPoliteYouBeside(w) ? "was" : "waren");
  }
  WouldRule(1);
  return true;
}

// The comma of an opening phrase or clause, or that comma and "then",
// right before word w: "If you want, (then) select it".
bool FollowsOpeningComma(std::int16_t w) {
  return w > 1 && (Form(w - 1) == "," || (w > 2 && Form(w - 1) == "then" && Form(w - 2) == ","));
}

// "be going to" + verb: the Dutch "gaan" goes after the verb's other parts,
// and the group is built on it. True when the part moved.
bool BeGoingToRule() {
  const std::int16_t w = Run.VerbWord;
  if (Run.VerbPart != 1 || ReadingAt(w).PartsUsed < 2) return false;
  // An instruction after an opening comma has the kind "i" too, but no
  // "be going to" before it.
  const bool goingTo = (KindAt(w) == 'i' && !FollowsOpeningComma(w) && !SeeOpensReference(w)) ||
                       (w > 2 && Form(w - 1).Empty() && Lemma(w - 2) == "be going to");
  if (!goingTo) return false;
  KeepFirst(w);
  TReading& r = First(w);
  const int n = r.PartsUsed;
  MoveFirstPartToEnd(r, n);
  Run.VerbPart = static_cast<std::int16_t>(n);
  return true;
}

bool IsThirdPersonSForm(const ShortString<40>& form) {
  const std::string_view f = FirstWordOf(form);
  return f.ends_with("s") && !f.ends_with("us") && !f.ends_with("ss");
}

void PerfectChain(std::int16_t c);

// The class rules of a main verb: the English form's class settles the
// code at once (a third person "-s", "be going to", "those who"), or the
// auxiliary chain before the verb does. The group is built either way.
void ClassRules() {
  const std::int16_t w = Run.VerbWord;
  const std::int16_t k = Run.VerbPart;
  char cls = FirstChar(PartAt(w, k).ClassCode);
  Run.VerbClass = cls;

  // An instruction after an opening clause's comma is no infinitive of a
  // "would" in that clause ("If you would like ..., set the option").
  const bool instructionAfterComma =
      KindAt(w, k) == 'i' && ((w >= 4 && FollowsOpeningComma(w)) || SeeOpensReference(w));
  if ((cls == '0' || cls == '3') && !instructionAfterComma) WouldRule(k);
  if (cls == ' ') {
    Run.SingularFlag = true;
    Run.FormCode = 3;
    return;
  }
  if (cls == '0' && IsThirdPersonSForm(Form(w)) && !IsModal(w - 1) && ChainPartAt().GrammarCode != "1") {
    Run.SingularFlag = true;
    Run.FormCode = 3;
    return;
  }
  if (KindAt(w, k) == 'i') {
    // A negated imperative that opens the sentence takes the Dutch
    // imperative, as an opening verb does ("Do not wait" is "Wacht niet",
    // not "Wachten niet").
    const bool negatedOpening =
        w >= 2 && IsOneOf(Form(w - 1), {"do not", "don't"}) && (w == 2 || (w == 3 && Form(1) == "please"));
    // So does one after the comma of an opening phrase ("Om tijd te
    // sparen, gebruik de toets"), and after its "then".
    const bool afterOpeningComma = (w >= 4 && FollowsOpeningComma(w)) || SeeOpensReference(w);
    Run.FormCode = negatedOpening || afterOpeningComma ? 8 : 1;
    // Right after the comma it addresses the reader: "drukt u op Enter".
    if (!negatedOpening && PoliteInstructionAfterComma(w)) {
      Run.FormCode = 3;
      Run.SingularFlag = true;
      VerbGroupState.PoliteSubject = true;
    }
    return;
  }
  Run.SingularFlag = false;
  if (w > 2 && Form(w - 1) == "who" && Form(w - 2) == "those") {
    Run.FormCode = cls == '0' || cls == '3' ? 2 : 5;
    return;
  }

  // "has been working": a present participle after "have been" is a
  // perfect of the verb ("heeft gewerkt").
  std::int16_t c = w;
  if (cls == '1') {
    Walk x(w, 1);
    x.Back();
    x.BackPast({kNul, "d", "5"});
    if (!x.AtEdge() && x.CodeIs("v") && x.Part().AuxiliaryKind() == 's' && Lemma(x.word) == "have been") {
      cls = '2';
      Run.VerbClass = cls;
      for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
        if (k <= r->PartsAllocated && IsCode(r->Parts[k].ClassCode, '1')) r->Parts[k].ClassCode = "2";
      }
      if (Form(w - 1).Empty() && GC(w - 1) == kNul) c = W(w - 1);
    }
  }

  switch (cls) {
    case '0':
    case '3': EnglishTenseOfChain(0); break;
    case '1': EnglishTenseOfChain(1); break;
    case '2':
    case '4':
      // A second instruction's verb whose past is spelt as its base form is
      // the instruction: "Open the file and read the instructions".
      if (Form(w) == Lemma(w) && FollowsLeadingVerbAnd(w)) {
        Run.VerbClass = '0';
        for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
          if (k <= r->PartsAllocated && IsCode(r->Parts[k].ClassCode, cls)) r->Parts[k].ClassCode = "0";
        }
        EnglishTenseOfChain(0);
        break;
      }
      // A question's "did" gave its verb the past ("Kwam zij?"): its copy
      // right before the verb carries nothing more and is not written.
      if (w > 1 && GC(w - 1) == "v" && Part1(w - 1).AuxiliaryKind() == 'd' && Form(w - 1) == "did" &&
          SentenceEndsInQuestionMark()) {
        KeepFirst(w - 1);
        First(w - 1).Parts[1].Text = "*";
      }
      PerfectChain(c);
      break;
    default: EnglishTenseOfChain(0); break;
  }
}

// ---- 4. The perfect chain ----------------------------------------------------------

// The word that makes the group future or conditional ("will have gone",
// "would have gone"): it keeps its modal reading and gives the Dutch
// auxiliary its tense class. In a question an earlier copy of the word
// carries the finite verb and this one is written as nothing.
void AbsorbFutureAuxiliary(std::int16_t v, std::string_view auxiliary, std::string_view cls) {
  if (Count(v) > 1) {
    Keep(v, 'v');
    KeepVerbReadingsOfKind(v, 'm');
  }
  KeepFirst(v);
  if (SentenceEndsInQuestionMark()) {
    for (std::int16_t x = 1; x < v; ++x) {
      if (Form(x) != auxiliary) continue;
      KeepVerbReadingsOfKind(x, 'm');
      KeepFirst(x);
      SetClass(x, cls);
      WriteText(v, "*");
      break;
    }
  } else {
    SetClass(v, cls);
  }
}

void PerfectChain(std::int16_t c) {
  const std::int16_t w = Run.VerbWord;
  const std::int16_t k = Run.VerbPart;
  if (Form(w) == "has been") {
    Run.FormCode = 4;
    return;
  }
  if (c == 1) {
    ModalTenseCode(2);
    return;
  }
  // The auxiliary stands right before the participle or before the adverbs
  // and "not" in between: "have not yet viewed".
  std::int16_t h = 0;
  std::int16_t b = static_cast<std::int16_t>(c - 1);
  while (b > 1 && (GC(b) == "d" || Form(b) == "not") && !IsPerfectAuxiliaryWord(PlainFirstWord(b))) --b;
  if (b >= 1 && IsPerfectAuxiliaryWord(PlainFirstWord(b))) h = W(b);
  if (h == 0) {
    ModalTenseCode(2);
    return;
  }
  Run.AbsorbedWord = h;
  if (PartAt(w, k).LinkedWord == 0) LinkEveryReading(w, k, h);

  // Future perfect: "will have gone".
  std::int16_t v = 0;
  if (FormIsOneOf(h - 1, {"will", "will not"})) {
    v = W(h - 1);
  } else if (Form(h - 1) == "not" && Form(h - 2) == "will") {
    v = W(h - 2);
  }
  if (v != 0) {
    Run.FormCode = 5;
    AbsorbFutureAuxiliary(v, "will", "0");
    Run.AuxiliaryAbsorbed = true;
    return;
  }

  // Conditional perfect: "would have gone".
  if (FormIsOneOf(h - 1, {"would", "would not"})) {
    v = W(h - 1);
  } else if (Form(h - 1) == "not" && Form(h - 2) == "would") {
    v = W(h - 2);
  }
  if (v != 0) {
    Run.FormCode = 5;
    AbsorbFutureAuxiliary(v, "would", "2");
    Run.AuxiliaryAbsorbed = true;
    return;
  }

  // Modal perfect: "can have gone".
  std::int16_t m = 0;
  if (IsModal(h - 1)) {
    m = W(h - 1);
  } else if (Form(h - 1) == "not" && IsModal(h - 2)) {
    m = W(h - 2);
  }
  if (m != 0) {
    Run.FormCode = 5;
    Keep(m, 'v');
    KeepVerbReadingsOfKind(m, 'm');
    KeepFirst(m);
    SetClass(m, "0");
    Run.AuxiliaryAbsorbed = true;
    return;
  }

  // Plain perfect.
  if (Form(h) == "has" && !SentenceEndsInQuestionMark()) {
    Run.FormCode = 4;
    LinkEveryReading(w, k, h);
    return;
  }
  if (SentenceEndsInQuestionMark() && (KindAt(h) == 'h' || Lemma(h) == "have been")) WriteText(h, "*");
  Walk s(h, 1);
  s.Back();
  while (!s.AtEdge() && !IsSubjectPart(s.Part())) s.Back();
  bool singular = false;
  if (!s.AtEdge()) {
    const TTranslationPart& p = s.Part();
    const char cls = FirstChar(p.ClassCode);
    singular = Form(s.word) == "i" || (p.TensePairs[1].Tense == '1' && (cls == '1' || cls == '4'));
  }
  Run.FormCode = singular ? 4 : 5;
}

// ---- 5. The tense of a chain ---------------------------------------------------------

bool VerbIsPast() { return Run.VerbClass == '2' || Run.VerbClass == '4'; }

// The code a chain that reaches the start of the sentence gives.
void StartOfSentenceCode() {
  if (VerbIsPast()) {
    Run.FormCode = 4;
  } else {
    Run.FormCode = OpensAfterAdverbs(Run.VerbWord) ? 8 : 1;
  }
}

// Step 5.3: adverbs and emptied words between the verb and its chain.
// False when the start of the sentence was reached (the code is then set).
bool StepBackOverAdverbs() {
  for (;;) {
    const auto& code = ChainPartAt().GrammarCode;
    const bool adverb = code == "d" || code == kNul || code == "5" || HasPartOfClass(Run.ChainWord, "d");
    if (!adverb) return true;
    ChainBack();
    if (ChainAtStart()) {
      StartOfSentenceCode();
      return false;
    }
  }
}

void ChainCodeByClass(std::int16_t c, const ShortString<2>& g, char a) {
  TTranslationPart& head = HeadPart();
  if (head.LinkedWord == 0 && a != 'd') head.LinkedWord = static_cast<std::uint8_t>(c);
  switch (FirstChar(ChainPartAt().ClassCode)) {
    case '1': Run.FormCode = 3; break;
    case '2':
      if (g == "v" && a == 's' && Form(c) == "be") {
        Run.FormCode = 2;
      } else {
        AgreementCodeForMode(7);
      }
      break;
    case '3':
      if (FormIsOneOf(c, {"will be", "will have been", "will not be", "will not have been"}))
        First(Run.VerbWord).Role = "w";
      if (FormIsOneOf(c, {"has been", "has not been"})) {
        Run.FormCode = 3;
      } else if (FormIsOneOf(c, {"have been", "will be", "have not been", "will not be", "will have been",
                                 "will not have been"})) {
        AgreementCodeForMode(6);
      } else {
        AgreementCodeFromSubject(g.view(), a);
      }
      break;
    // "you were" addressing the reader takes the singular past, as "u
    // was" does: "dat u installeerde".
    case '4': Run.FormCode = IsPoliteYouBeside(c) && Form(c).StartsWith("were") ? 4 : 5; break;
    case '5': Run.FormCode = 8; break;
    default: Run.FormCode = 0; break;
  }
  // Dutch has no "do" of its own: the copy of a question's "do"/"does"
  // standing right before its main verb only carries the tense, like the
  // copy of "did" above, and is not written.
  if (g == "v" && a == 'd' && SentenceEndsInQuestionMark() && c == Run.VerbWord - 1) {
    KeepFirst(c);
    First(c).Parts[Run.ChainPart].Text = "*";
  }
}

bool SubjectAfter(bool firstSubject, std::int16_t& sw, std::int16_t& sp);

void TenseOfChain(int mode) {
  const std::int16_t w = Run.VerbWord;
  // A gerund subject after an opening clause is, like one opening the
  // sentence, the infinitive used as a noun ("zal het lezen van de
  // handleiding helpen").
  if (w > 1 && IsGerundSubject(w)) {
    Run.FormCode = 1;
    return;
  }
  if (ChainAtStart()) {
    if (!VerbIsPast()) {
      // A question opened by its own verb is no imperative: the verb
      // agrees with the subject after it ("Hebben jullie honger?").
      std::int16_t sw = 0;
      std::int16_t sp = 0;
      if (w == 1 && SentenceEndsInQuestionMark()) {
        Run.ChainWord = w;
        Run.ChainPart = Run.VerbPart;
        Run.ChainStatus = kStepMoved;
        if (SubjectAfter(true, sw, sp)) {
          AgreementCodeForMode(7);
          return;
        }
      }
      // A gerund subject is no imperative: the infinitive used as a noun
      // ("Het lezen van boeken is leuk").
      if (IsGerundSubject(w) || IsGerundHeading(w) || IsImperativeLabel(w)) {
        Run.FormCode = 1;
        return;
      }
      Run.FormCode = w == 1 || FollowsLeadingVerbAnd(w) || OpensAfterAdverbs(w) ? 8 : 1;
      return;
    }
    // A past form with nothing before it: its chain is the verb's own word.
    Run.FormCode = 4;
    Run.ChainWord = w;
    Run.ChainPart = Run.VerbPart;
    Run.ChainStatus = kStepMoved;
  } else if (IsGerundHeading(w)) {
    Run.FormCode = 1;
    return;
  } else if (FollowsLeadingVerbAnd(w)) {
    Run.FormCode = 8;
    return;
  }
  if (!StepBackOverAdverbs()) return;

  const std::int16_t c = Run.ChainWord;
  ShortString<2> g = ChainPartAt().GrammarCode;
  char a = ChainPartAt().AuxiliaryKind();
  if (g == "n") {
    // "let us go": the pronoun after "let" is no subject of "go".
    Walk x(c, Run.ChainPart);
    x.Back();
    x.BackPast({"a"});
    if (!x.AtEdge() && x.CodeIs("t")) x.Back();
    if (!x.AtEdge() && FormIsOneOf(x.word, {"let", "lets"})) g = "47";
  }
  if (g == "v" && a == 's' && (Lemma(c) == "be" || Lemma(c) == "have been")) {
    // "can be", "will be": "be" is absorbed into the modal's Dutch group.
    WriteText(c, "*");
    long x = c - 1;
    if (Form(x) == "not") x = c - 2;
    if (IsModal(x) || Form(x) == "will") a = 'm';
    const bool will = Form(x) == "will";
    const bool would = Form(x) == "would";
    if (will || would) {
      KeepVerbReadingsOfKind(W(x), 'm');
      if (SentenceEndsInQuestionMark()) {
        KeepFirst(x);
        WriteText(x, "*");
      }
      if (would) SetClass(x, "2");
    }
  }
  if (IsParticipleClauseAfterComma(w, false)) {
    // ", wat ... oplevert": the clause's verb agrees with "wat".
    Run.FormCode = 3;
    return;
  }
  if (g == "n" && c == w - 1 && IsParticipleClauseAfterNoun(w, false)) {
    // A participle clause after a noun becomes a relative clause whose verb
    // agrees with the noun: "de rij die ... bevat", "de opties die ... volgen".
    const int n = ClassNumber(FirstChar(ChainPartAt().ClassCode));
    Run.FormCode = n == 1 || n == 3 || n == 4 ? 3 : 2;
    return;
  }
  if (g == "c" && c > 2 && GC(c - 1) == "v" && GC(c - 2) == "1") g = "1";
  Run.ChainCode = g;
  Run.ChainKind = a;
  Run.NotedChainWord = c;

  const bool modal = g == "v" && a == 'm';
  if (g == "1" || modal || Lemma(c) == "be going to" || IsMoetenPhrase(Lemma(c).view())) {
    // After "to", a modal or "have to"/"need to" the verb is an infinitive.
    Run.FormCode = 1;
    TTranslationPart& head = HeadPart();
    if (head.LinkedWord == 0 && g != "1") head.LinkedWord = static_cast<std::uint8_t>(c);
    if (modal) {
      if (Form(c) == "will") {
        if (Lemma(w) == "be" && !CopulaAfterModal(w, Run.VerbPart)) {
          head.Text.Clear();
          head.EntryCode1.Clear();
        }
        if (Count(c) > 1) KeepVerbReadingsOfKind(c, 'm');
      }
      if (SentenceEndsInQuestionMark() && c == w - 1) {
        KeepFirst(c);
        First(c).Parts[Run.ChainPart].Text = "*";
      }
    }
    return;
  }
  if (mode == 0 && !(g == "v" && a == 'd')) {
    const Str255 p = PlainFirstWord(c);
    if (p == "will" || p == "shall" || p == "will not" || p == "shall not") First(w).Role = "w";
    AgreementCodeForMode(7);
    return;
  }
  // "have" as the auxiliary of the perfect ties the participle to it, like
  // "be" and "do" their verbs, so that the perfect is built and placed.
  if ((g == "v" && (a == 's' || a == 'd' || a == 'w' || a == 'h')) ||
      FormIsOneOf(c, {"have been", "has been", "have not been", "has not been", "had been", "had not been", "will be",
                      "will have been", "will not be", "will not have been"})) {
    ChainCodeByClass(c, g, a);
  } else {
    Run.FormCode = 2;
  }
}

// ---- Subjects ------------------------------------------------------------------------

// Which subjects a search takes: the first one, or only those that agree
// with the verb's number (the singular flag).
bool TakesSubject(const TTranslationPart& p, bool firstSubject) {
  if (!IsSubjectPart(p)) return false;
  if (firstSubject) return true;
  const char c = FirstChar(p.ClassCode);
  if (Run.SingularFlag) return c == '1' || c == '3' || c == '4';
  return c == '2' || static_cast<unsigned char>(c) > '4';
}

// The word of the "(" that opens the bracket closed at word x; 0 when none.
std::int16_t MatchingOpenBracket(std::int16_t x) {
  int depth = 0;
  for (std::int16_t y = x; y >= 1; --y) {
    if (Form(y) == ")") {
      ++depth;
    } else if (Form(y) == "(" && --depth == 0) {
      return y;
    }
  }
  return 0;
}

// The chain is the "be" of a progressive right before its verb in "-ing".
// ("not" and adverbs of time may stand between them: "are not using").
bool IsProgressiveChain() {
  if (!(Run.ChainWord < Run.VerbWord && IsOneOf(Form(Run.ChainWord), {"am", "is", "are", "was", "were"}) &&
        Form(Run.VerbWord).EndsWith("ing"))) {
    return false;
  }
  for (std::int16_t x = static_cast<std::int16_t>(Run.ChainWord + 1); x < Run.VerbWord; ++x) {
    if (!IsOneOf(Form(x), {"not", "still", "already", "now", "just", "also", "always", "currently", "really"}))
      return false;
  }
  return true;
}

// The word x is the subject of an object relative clause ("that", "which"
// or "whom" after a noun, then x; or a subject pronoun right after the
// noun, "the solutions you generate") whose own verb stands between x and
// the chain word c.
bool IsObjectRelativeSubject(std::int16_t x, std::int16_t c) {
  const bool withPronoun = x >= 3 && IsOneOf(Form(x - 1), {"that", "which", "whom"}) && LastGC(x - 2) == "n";
  const bool withoutPronoun =
      x >= 2 && IsEnglishSubjectPronoun(x) && LastGC(x - 1) == "n";
  if (!withPronoun && !withoutPronoun) return false;
  bool verb = false;
  for (std::int16_t y = static_cast<std::int16_t>(x + 1); y < c; ++y) {
    // Without a pronoun a second verb after "and" or a comma is one of the
    // pronoun's own ("In the morning we eat and drink").
    if (withoutPronoun && !withPronoun && (IsOneOf(GC(y), {"c", "2", "6"}) || Form(y) == ",")) return false;
    // The auxiliary of the verb group itself is no verb of that clause's
    // own: "the package that you are installing" has "you" as its subject
    // ("dat u installeert").
    if (y == Run.ChainWord && IsProgressiveChain()) continue;
    if (GC(y) == "v" && KindAt(y, 1) != 'd') verb = true;
  }
  return verb;
}

// The relative pronoun after a noun that opens a clause holding the subject
// candidate x and a verb of its own before the chain word c: the candidate
// belongs to that clause, and the verb's subject is the noun before the
// pronoun ("oplossingen die deze actie bevatten, zullen"); 0 when there is
// none.
std::int16_t RelativeClauseAround(std::int16_t x, std::int16_t c) {
  for (std::int16_t y = W(x - 1); y >= 2; --y) {
    if (Form(y) == "," || GC(y) == "2") return 0;
    if (IsOneOf(Form(y), {"that", "which", "who"}) && LastGC(y - 1) == "n") {
      for (std::int16_t z = W(y + 1); z < c; ++z) {
        // (The verb group's own auxiliary is none: "that you are using".)
        if (z == Run.ChainWord && IsProgressiveChain()) continue;
        if (z != x && GC(z) == "v" && KindAt(z, 1) != 'd') return y;
      }
      return 0;
    }
  }
  return 0;
}

// Backward from the chain word, the chain word itself first; a bracketed
// phrase is passed over as a whole.
bool SubjectBefore(bool firstSubject, std::int16_t& sw, std::int16_t& sp) {
  std::int16_t word = Run.ChainWord;
  std::int16_t part = Run.ChainPart;
  std::int16_t status = kStepMoved;
  if (!IsWordInSentence(word)) return false;
  for (;;) {
    if (Form(word) == ")") {
      const std::int16_t open = MatchingOpenBracket(word);
      if (open == 0) return false;
      word = open;
      part = 1;
    } else if (IsOneOf(Form(word), {"that", "which", "who"}) && word > 1 && LastGC(word - 1) == "n") {
      // A relative pronoun stands for the noun before it, whose number the
      // verb takes: "de pakketten die kunnen worden geinstalleerd".
    } else if (TakesSubject(PartAt(word, part), firstSubject) &&
               RelativeClauseAround(word, std::max(Run.ChainWord, Run.VerbWord)) != 0) {
      // Its relative pronoun next, which stands for the noun before it.
      word = RelativeClauseAround(word, std::max(Run.ChainWord, Run.VerbWord));
      part = 1;
      continue;
    } else if (TakesSubject(PartAt(word, part), firstSubject)) {
      if (!IsObjectRelativeSubject(word, std::max(Run.ChainWord, Run.VerbWord))) {
        sw = word;
        sp = part;
        return true;
      }
      // The subject of a relative clause before the verb: the verb's own
      // subject is the noun the clause follows ("the solutions that you
      // generate will ..."). Without a pronoun the noun comes next.
      if (IsOneOf(Form(word - 1), {"that", "which", "whom"})) word = static_cast<std::int16_t>(word - 1);
      part = 1;
    }
    PrevPosition(word, part, status);
    if (status == kStepAtEdge) return false;
  }
}

bool SubjectAfter(bool firstSubject, std::int16_t& sw, std::int16_t& sp) {
  std::int16_t word = Run.ChainWord;
  std::int16_t part = Run.ChainPart;
  std::int16_t status = kStepMoved;
  if (!IsWordInSentence(word)) return false;
  for (;;) {
    if (TakesSubject(PartAt(word, part), firstSubject)) {
      sw = word;
      sp = part;
      return true;
    }
    NextPosition(word, part, status);
    if (status == kStepAtEdge) return false;
  }
}

// The reader addressed as "u" (class "7") takes the singular, "u werkt",
// "u kunt", when it stands by the verb or its chain ("you can", "can you",
// "you later decide"). A "you" found further away belongs to another clause
// ("solutions that you generate ... will"), and the verb keeps the plural
// it had before "u" was told apart ("8").
char PoliteSubjectClass() {
  if (!IsPoliteYouBeside(Run.VerbWord) && !IsPoliteYouBeside(Run.ChainWord)) return '8';
  VerbGroupState.PoliteSubject = true;
  return '1';
}

// The verb group's English finite form says singular: "is", "has", "was",
// "does" or a third person "-s".
bool EnglishSingularVerb() { return IsThirdPersonSForm(Form(Run.ChainWord)) || IsThirdPersonSForm(Form(Run.VerbWord)); }

// "John and Mary": a singular subject joined to a noun phrase by "and".
bool JoinedByAnd(std::int16_t s) {
  if (s <= 2 || Form(s - 1) != "and") return false;
  const auto& last = LastGC(s - 2);
  return (last == "n" || last.Empty()) && IsPhraseStart(W(s - 2));
}

// "the server and the client", "the package and its documentation": two
// noun phrases with their articles joined by "and" at the start of the
// sentence or of a clause. A pronoun after "and" opens a clause of its own
// ("this could be days and it could be months").
bool NounPhrasesJoinedByAnd(std::int16_t s) {
  if (IsEnglishSubjectPronoun(s)) return false;
  std::int16_t b = s;
  while (b > 2 && IsOneOf(LastGC(b - 1), {"t", "a"}) && Form(b - 1) != "and") --b;
  if (b <= 2 || Form(b - 1) != "and" || LastGC(b - 2) != "n") return false;
  std::int16_t a = W(b - 2);
  while (a > 1 && IsOneOf(LastGC(a - 1), {"t", "a"})) --a;
  // "zowel ... als" agrees with its last noun: "Zowel de client als de
  // server moet worden bijgewerkt".
  if (Form(a) == "both" || Form(a - 1) == "both") return false;
  return a == 1 || IsOneOf(Form(a - 1), {",", ";", ":", "(", "if", "when", "because", "that", "since", "once", "while",
                                         "although", "unless", "until", "before", "after"});
}

}  // namespace

// ---- Public routines -------------------------------------------------------------------

bool SeeOpensReference(std::int16_t w) {
  if (!(w > 1 && w < WordCount && Form(w) == "see")) return false;
  if (Form(w - 1) == "(") return true;
  if (!(w >= 3 && w <= 5 && Form(1) == "for")) return false;
  for (std::int16_t k = 2; k < w; ++k) {
    if (!IsOneOf(GC(k), {"n", "a", "t"}) || IsEnglishSubjectPronoun(k)) return false;
  }
  return true;
}

bool PoliteInstructionAfterComma(std::int16_t w) {
  // A lone opening adverb counts as an opening phrase: "Now, hold the key"
  // is "Nu houdt u de toets ...".
  const bool afterAdverb = w == 3 && GC(1) == "d" && Form(1) != "please" && KindAt(w) == 'i';
  if (!((w >= 4 || afterAdverb) && w < WordCount && Form(w - 1) == "," && GC(w) == "v" && KindAt(w) == 'i' &&
        !IsOneOf(Lemma(w), {"be", "see", "note", "let", "do", "please"}) && !IsEnglishSubjectPronoun(w + 1))) {
    return false;
  }
  // A comma inside brackets parts the items of a list ("(manage users,
  // manage groups)"), not an opening from its main clause.
  int depth = 0;
  for (std::int16_t x = 1; x < w; ++x) {
    if (Form(x) == "(") ++depth;
    if (Form(x) == ")" && depth > 0) --depth;
  }
  return depth == 0;
}

bool JoinedToPoliteInstruction(std::int16_t w) {
  const char kind = KindAt(w);
  if (w < 5 || w >= WordCount || GC(w) != "v" || !IsOneOf(PartAt(w, 1).ClassCode, {"0", "3"}) ||
      IsThirdPersonSForm(Form(w)) || kind == 'm' || kind == 's' || kind == 'w' || kind == 'h' || kind == 'd') {
    return false;
  }
  std::int16_t x = W(w - 1);
  if (Form(x) == "then") --x;
  if (!IsOneOf(Form(x), {"and", "or"})) return false;
  for (--x; x >= 3 && !IsOneOf(Form(x), {",", ";", ":", "(", ")"}); --x) {
    if (PoliteInstructionAfterComma(x)) return true;
  }
  return false;
}

void StartVerbChain(std::int16_t w, std::int16_t k) {
  Run.VerbWord = w;
  Run.VerbPart = k;
  Run.HeadCode = GrammarCodeAt(w, k);
  Run.VerbClass = FirstChar(PartAt(w, k).ClassCode);
  Run.ChainWord = w;
  Run.ChainPart = k;
  Run.ChainStatus = kStepMoved;
  Run.SingularFlag = false;
  VerbGroupState.PoliteSubject = false;
  ChainBack();
  SaveChain();
}

void EnglishTenseOfChain(int mode) {
  TenseOfChain(mode);
  if (Run.FormCode == 0) Run.FormCode = VerbIsPast() ? 4 : 1;
}

// A name no dictionary knows right before the verb, opening its clause, is the verb's subject: "Partman zal u niet
// laten doorgaan", not the object after the verb ("Partman zullen u ...").
bool UnknownNameBeforeVerb() {
  const std::int16_t name = static_cast<std::int16_t>(Run.VerbWord - 1);
  if (!(name >= 1 && IsWordInSentence(name) && !Form(name).Empty())) return false;
  const TReading* r = Sentence[name].FirstReading;
  if (r != nullptr && (r->Source != 0 || (r->PartsAllocated >= 1 && !r->Parts[1].GrammarCode.Empty()))) return false;
  // A word of letters only, not in capitals (an acronym modifies a noun:
  // "USB flash drives", "BIOS boot"), not in "-s" (a plural noun:
  // "Detractors argue"), and not joined to its verb by a hyphen ("Un-filter",
  // "Ctrl-click").
  const std::string_view typed = Form(name).view();
  bool lowerSeen = false;
  for (const char c : typed) {
    if (std::isalpha(static_cast<unsigned char>(c)) == 0) return false;
    if (std::islower(static_cast<unsigned char>(c)) != 0) lowerSeen = true;
  }
  if (!lowerSeen || typed.ends_with('s')) return false;
  if (PartAt(Run.VerbWord, 1).Text.view().starts_with("-")) return false;
  return name == 1 || IsOneOf(Form(name - 1), {",", ";", ":", "(", "but", "then", "that"});
}

void AgreementCodeForMode(int mode) {
  const std::int16_t w = Run.VerbWord;
  if (mode < 1 || mode > 7 || mode == 3) return;
  const bool firstSubject = mode == 1 || mode == 4 || mode == 5 || Role(w) == "w";
  std::int16_t sw = 0;
  std::int16_t sp = 0;
  bool found = SubjectBefore(firstSubject, sw, sp);
  if (!found && Form(1) == "which" && mode == 4) {
    Run.FormCode = 1;
    return;
  }
  // (A name before the verb is one thing, "de"-noun like: "Partman zal".)
  const bool name = !found && UnknownNameBeforeVerb();
  if (!found && !name) found = SubjectAfter(firstSubject, sw, sp);

  if (!found && !name) {
    switch (mode) {
      case 1: Run.FormCode = 4; break;
      case 2: Run.FormCode = 1; break;
      case 4: {
        // The chain noted for the verb this modal governs, when that chain
        // ran into the modal: "are able to" without a subject is plural.
        const bool noted = Run.NotedChainWord != 0 && (Run.NotedChainWord == w || Run.NotedChainWord == w - 1);
        const bool areModal =
            noted && Run.ChainCode == "v" && Run.ChainKind == 'm' && Form(w).Length() > 5 && Form(w).StartsWith("are ");
        const bool areTo = noted && Run.ChainCode == "s" && w > 1 && Form(w - 1) == "are to";
        Run.FormCode = areModal || areTo ? 2 : 0;
        break;
      }
      case 5: {
        const bool plural = (IsVerbOfKind(w - 1, 'h') && Form(w - 1) == "have") || Form(w) == "were" ||
                            (Form(w) == "have been" && NotAfterI(w));
        Run.FormCode = plural ? 5 : 4;
        break;
      }
      case 6: Run.FormCode = 2; break;
      case 7: Run.FormCode = Run.SingularFlag ? 3 : 2; break;
      default: break;
    }
    return;
  }

  char cls = name ? '1' : FirstChar(PartAt(sw, sp).ClassCode);
  if (cls == '7') cls = PoliteSubjectClass();
  // (An English verb that says singular keeps it: "the name and version is
  // shown" names one thing.)
  if (!name && (cls == '1' || cls == '5') && JoinedByAnd(sw)) cls = '2';
  if (!name && (cls == '1' || cls == '3' || cls == '4') && NounPhrasesJoinedByAnd(sw) && !EnglishSingularVerb()) {
    cls = '2';
  }
  int n = ClassNumber(cls);
  if (n < 0) {
    Run.FormCode = 0;
    return;
  }
  switch (mode) {
    case 1: Run.FormCode = static_cast<std::int16_t>(n >= 1 && n <= 4 ? n + 3 : (n == 5 ? 4 : 0)); break;
    case 2:
    case 4: Run.FormCode = static_cast<std::int16_t>(n >= 1 && n <= 8 ? n : 0); break;
    case 5:
      if (n == 5) n = 1;
      if (n >= 6 && n <= 8) n = 2;
      Run.FormCode = static_cast<std::int16_t>(n >= 1 && n <= 4 ? n + 3 : 0);
      break;
    case 6: Run.FormCode = static_cast<std::int16_t>(n == 5 || n == 6 || n == 8 ? n + 3 : 2); break;
    case 7:
      if (n >= 5 && n <= 8) {
        Run.FormCode = static_cast<std::int16_t>(n + 3);
      } else {
        Run.FormCode = n == 1 || n == 3 || n == 4 ? 3 : 2;
      }
      break;
    default: break;
  }
}

void AgreementCodeFromSubject(std::string_view code, char kind) {
  // The chain word's own form names no person ("wasn't", "hasn't been"):
  // the nearest subject decides, whatever its number.
  std::int16_t sw = 0;
  std::int16_t sp = 0;
  const bool before = SubjectBefore(true, sw, sp);
  if (!before && UnknownNameBeforeVerb()) {
    Run.FormCode = 4;
    return;
  }
  const bool found = before || SubjectAfter(true, sw, sp);
  if (!found) {
    Run.FormCode = Run.SingularFlag ? 3 : 1;
    return;
  }
  char cls = FirstChar(PartAt(sw, sp).ClassCode);
  if (cls == '7') cls = PoliteSubjectClass();
  int n = ClassNumber(cls);
  if (n == 5 || n == 7) n = 1;
  if (n == 6 || n == 8) n = 2;
  if (n == 1 || n == 3 || n == 4) {
    Run.FormCode = static_cast<std::int16_t>(n + 3);
  } else if (n == 2) {
    Run.FormCode = code == "v" && (kind == 's' || kind == 'w' || kind == 'd') ? 5 : 0;
  } else {
    Run.FormCode = 0;
  }
}

void ModalTenseCode(int mode) {
  AgreementCodeForMode(mode == 1 ? 4 : 5);
  if (Run.FormCode == 0) Run.FormCode = 1;
}

void AuxiliaryTenseCode() {
  const std::int16_t w = Run.VerbWord;
  if (Run.ChainStatus == kStepAtEdge || Run.ChainStatus == kStepOntoUnknownWord) {
    Run.FormCode = 1;
    return;
  }
  while (ChainPartAt().GrammarCode == "d" || ChainPartAt().GrammarCode == kNul) {
    ChainBack();
    if (ChainAtStart()) {
      Run.FormCode = 1;
      return;
    }
  }
  const std::int16_t c = Run.ChainWord;
  const TTranslationPart& cp = ChainPartAt();
  const char kind = cp.AuxiliaryKind();
  if (IsCode(cp.GrammarCode, 'v') && (kind == 'w' || kind == 's')) {
    // "is done", "was done", "will be done": the passive with "worden".
    const bool beAfterWill = Form(c) == "be" && FormIsOneOf(c - 1, {"will", "will not"});
    char cls = FirstChar(cp.ClassCode);
    if (cls == '0' && beAfterWill) cls = '3';
    switch (cls) {
      case '0': Run.FormCode = 1; break;
      case '1': Run.FormCode = 3; break;
      case '2': AgreementCodeForMode(6); break;
      case '3':
        if (FormIsOneOf(c, {"have been", "be"}) &&
            (FormIsOneOf(c - 1, {"will", "will not"}) || FindInfinitiveMarker(c) != 0)) {
          First(w).Role = "w";
          AgreementCodeForMode(7);
        } else {
          AgreementCodeForMode(1);
        }
        break;
      case '4': Run.FormCode = 5; break;
      case '5': Run.FormCode = 8; break;
      default: Run.FormCode = 0; break;
    }
    LinkEveryReading(w, Run.VerbPart, c);
    KeepFirst(c);
    TTranslationPart& p1 = Part1(c);
    p1.Text.Clear();
    p1.GrammarCode = "d";
    p1.OriginalGrammarCode = "d";
  } else if (IsCode(cp.GrammarCode, 'v') && kind == 'm') {
    Run.FormCode = 1;
  } else if (IsCode(cp.GrammarCode, 'n') && Form(c).EndsWith("'s")) {
    Run.FormCode = 3;
  } else {
    AgreementCodeForMode(2);
  }
  if (Run.FormCode == 0) Run.FormCode = 1;
}

bool NotAfterI(std::int16_t x) {
  std::int16_t word = x;
  std::int16_t part = 1;
  std::int16_t status = kStepMoved;
  PrevPosition(word, part, status);
  while (status == kStepOntoUnknownWord && Form(word) != "i" && !IsPhraseStart(word)) {
    PrevPosition(word, part, status);
  }
  return !(status != kStepAtEdge && Form(word) == "i");
}

bool OpensAfterAdverbs(std::int16_t w) {
  if (w <= 1 || SentenceEndsInQuestionMark() || Form(w) != Lemma(w)) return false;
  // A modal is no instruction ("There will be a moment ..."), and "there"
  // before a verb is its subject, not an adverb of place.
  if (IsOneOf(Form(w), {"will", "can", "may", "must", "shall", "should", "would", "could", "might"})) return false;
  for (std::int16_t x = 1; x < w; ++x) {
    if (GC(x) != "d" || Text(x) == "*" || Text(x).Empty() || Form(x) == "there") return false;
  }
  return true;
}

bool FollowsLeadingVerbAnd(std::int16_t w) {
  // "and", "or" and "then" join a second instruction: "Typ n of druk op
  // enter", "..., annuleer dan".
  if (w <= 1 || !FormIsOneOf(W(w - 1), {"and", "or", "then", "and then"})) return false;
  Walk x(w - 1, 1);
  x.Back();
  // A quoted label is named, not done: "Select "Cancel" and press Enter".
  // Nor is an infinitive after "to" the instruction where a comma closes it
  // ("Press Enter to boot, or read the instructions"); without the comma
  // the verb after the conjunction is a second infinitive ("to modify or
  // delete it").
  for (; !x.AtEdge(); x.Back()) {
    if (!x.CodeIs("v") || IsQuotedAlone(x.word)) continue;
    const bool afterTo = x.word > 1 && Form(W(x.word - 1)) == "to";
    if (!afterTo) break;
    if (Form(W(w - 2)) != ",") return false;
  }
  // The instruction may follow opening adverbs: "Simply select the
  // partition and specify its size".
  return !x.AtEdge() && (x.word == 1 || OpensAfterAdverbs(x.word));
}

void MoveWordTo(std::int16_t a, std::int16_t b, bool quotedTitle) {
  if (!IsWordInSentence(a)) ThrowRangeError("word to move", a, 1, WordCount);
  if (!IsWordInSentence(b)) ThrowRangeError("target position", b, 1, WordCount);
  if (a >= b) return;
  // A word typed with a quotation mark of its own takes the mark along, its
  // quotation with it ("u kunt oude bestanden \"verwijderen\""): the whole
  // slot moves, marks and all.
  // A word that opens a quotation of several words leaves its opening mark
  // to the next word; moved past the quotation's end it takes the closing
  // mark, so the quotation ends after it ("oude bestanden verwijderen" in
  // quotes, not the verb after the closed quotation).
  const int decoration = Sentence[a].Decoration;
  const bool opensQuotation = decoration >= 3 && decoration <= 5 && (QuoteMarksMoveWithWords() || quotedTitle);
  if (decoration >= 3 && decoration <= 11 && !opensQuotation) {
    const TWordSlot moved = Sentence[a];
    for (std::int16_t x = a; x < b; ++x) Sentence[x] = Sentence[x + 1];
    Sentence[b] = moved;
    return;
  }
  MoveWordBefore(static_cast<std::int16_t>(b + 1), a);
  if (opensQuotation) KeepQuotationOfMovedWord(a, b);
}

namespace {

// "to" + infinitive in Dutch word order: "om" opens the group and the verb
// goes to its end ("om het boek te lezen").
void OmBeforeTo(std::int16_t j) {
  KeepFirst(j);
  SetText(j, "om");
  First(j).Mark = "m";
}

// "niet", just put before the verbs closing the clause at e, goes before
// the phrases with a preposition that stand right before it when nothing
// but the finite verb, an adverb or a pronoun object comes before them:
// "Het pakket wordt niet op uw systeem geïnstalleerd", not "op uw systeem
// niet"; "U kunt het niet op het systeem installeren". After a noun the
// phrase may belong to it ("de lijst van pakketten niet"): left alone.
void NietBeforePlacePhrase(std::int16_t e) {
  std::int16_t n = e;
  while (n > 1 && IsOneOf(GC(n), {"v", "w"})) --n;
  if (Form(n) != "not" || n < 3) return;
  std::int16_t start = 0;
  std::int16_t x = W(n - 1);
  for (;;) {
    std::int16_t y = x;
    bool frame = false;
    while (y > 1 && IsOneOf(GC(y), {"t", "a", "n"}) && !Text(y).Empty() && Text(y) != "*") {
      // A phrase of time, of frequency or of the case at hand frames the
      // negation and stays before it: "in de meeste gevallen niet", "in
      // dit geval niet", "op maandag niet".
      if (Mark(y) == "t" || Lemma(y) == "case" ||
          IsOneOf(Form(y), {"most", "all", "some", "many", "every", "each", "this", "that", "these", "those"})) {
        frame = true;
      }
      --y;
    }
    if (frame || y == x || GC(y) != "p" || ReadingAt(y).PartsAllocated != 1 || Form(y).Pos(" ") != 0) break;
    start = y;
    x = W(y - 1);
    if (x < 1) break;
  }
  if (start < 2) return;
  const std::int16_t before = W(start - 1);
  const bool opens = IsOneOf(GC(before), {"v", "w", "d"}) || IsOneOf(Form(before), {"it", "them", "him", "her"});
  if (!opens || Form(before) == "not") return;
  MoveWordAfter(before, n);
}

// Dutch verbs that take their infinitive with "te" but without "om":
// "Ik probeer te slapen", "Het begint te regenen", "Zij vergat te komen".
// So does the infinitive after a question word, which opens the group
// itself: "hoe het pakket te installeren", "waar het bestand te vinden".
bool TakesTeWithoutOm(std::int16_t to) {
  return to > 1 && (IsOneOf(Lemma(to - 1), {"try", "begin", "start", "hope", "forget", "seem", "promise", "refuse"}) ||
                    IsOneOf(Form(to - 1), {"how", "where", "when", "what", "whether"}));
}

// Whether the comma at c parts items of a list of noun phrases: a noun
// phrase follows it, and "and" or "or" comes before any verb, clause word
// or other punctuation.
bool CommaInObjectList(std::int16_t c) {
  const std::int16_t item = W(c + 1);
  if (c + 1 >= WordCount ||
      !(IsOneOf(GC(item), {"t", "a", "n", "u"}) || ReadingAt(item).Source == 0 || DecorationAt(item) % 100 / 3 == 3)) {
    return false;
  }
  for (std::int16_t x = W(c + 1); x < WordCount; ++x) {
    if (IsOneOf(Form(x), {"and", "or"})) return true;
    if (IsOneOf(GC(x), {"v", "w", "2", "6", "r", "!!", "**", "()", "1"}) ||
        IsOneOf(Form(x), {";", ":", "(", ")", "--", "which", "who", "that"})) {
      return false;
    }
  }
  return false;
}

// Where an infinitive with "to" ends when no clause word closes it: at the
// next punctuation or bracket, at a clause word, a relative pronoun or an
// infinitive of its own, at "and" or "or" before a verb (a second
// infinitive), or at the sentence's end. A verb read inside the object
// ("for aptitude search") does not end it. 0 (the end unknown) after a
// verb whose Dutch brings a preposition of its own ("attenderen op"), when
// a quotation opens or closes inside, or when an auxiliary, a modal or a
// relative pronoun after a preposition follows: its subject or noun may
// stand inside ("to reproduce that solution is written", "the order in
// which").
std::int16_t ToInfinitiveEnd(std::int16_t w) {
  if (w >= WordCount - 1 || Form(w + 1).EndsWith("ing")) return 0;
  for (int k = 2; k <= ReadingAt(w).PartsUsed; ++k) {
    const TTranslationPart& p = PartAt(w, k);
    if (!p.Text.Empty() && p.Text != "*") return 0;
  }
  for (std::int16_t x = W(w + 1); x < WordCount; ++x) {
    const int quote = DecorationAt(x) % 100 / 3;
    if (quote == 1 || quote == 2) return 0;
    // A comma inside a list of objects that "and" or "or" closes does not
    // end it: "om CD's, USB-sticks en andere media toe te voegen".
    if (Form(x) == "," && CommaInObjectList(x)) continue;
    // A short bracket without a verb after a noun belongs to it: "van
    // Address Space Layout Randomization (ASLR) te profiteren".
    if (Form(x) == "(" && x > 1 && LastGC(W(x - 1)) == "n") {
      std::int16_t c = W(x + 1);
      while (c < WordCount && c <= x + 4 && Form(c) != ")" && !IsOneOf(GC(c), {"v", "w"})) ++c;
      if (Form(c) == ")" && c <= x + 4) {
        x = c;
        continue;
      }
    }
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")", "--", "which", "who", "whom", "whose", "where", "that", "if",
                          "whether", "because", "unless", "until", "while", "when", "how", "what", "why"}) ||
        IsOneOf(GC(x), {"2", "!!", "**", "()", "1"})) {
      return x;
    }
    if (LastGC(x) == "p" && IsOneOf(Form(W(x + 1)), {"which", "whom"})) return 0;
    if (IsOneOf(Form(x), {"and", "or"}) && x + 1 < WordCount && IsOneOf(GC(x + 1), {"v", "w", "1"})) return x;
    if (IsOneOf(GC(x), {"v", "w"}) &&
        (GC(x) == "w" || std::string_view("mwsh").find(KindAt(x)) != std::string_view::npos ||
         IsOneOf(Lemma(x), {"be", "have", "can", "will", "must", "may", "need"}))) {
      return 0;
    }
  }
  return WordCount;
}

// A verb after "let" read as taking a bare infinitive and its object "you"
// ("lets you define"): the pre-selection rules gave "let" the modal kind.
// The object may be a short noun phrase too ("lets the user choose").
bool AfterLetAndObject(std::int16_t w) {
  auto l = static_cast<std::int16_t>(w - 2);
  if (w > 2 && Form(w - 1) != "you") {
    while (l > 1 && w - l <= 4 && IsOneOf(GC(l), {"n", "a", "t"}) && !IsOneOf(Form(l), {"lets", "let"})) --l;
  }
  return w > 2 && l >= 1 && IsOneOf(Form(l), {"lets", "let"}) && GC(l) == "v" && PartAt(l, 1).AuxiliaryKind() == 'm';
}

bool AbsorbedBefore(std::int16_t w) {
  return Run.AuxiliaryAbsorbed && Run.AbsorbedWord >= 1 && (Run.AbsorbedWord == w - 1 || Run.AbsorbedWord == w - 2);
}

// Readings of the word at e that begin with an adverb or an emptied part
// before the verb put the verb first, now that it closes the clause.
void VerbPartFirst(std::int16_t e) {
  for (TReading* r = FirstReadingOf(e); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 2) continue;
    TTranslationPart& p1 = r->Parts[1];
    TTranslationPart& p2 = r->Parts[2];
    if (!(IsCode(p1.GrammarCode, 'd') || p1.GrammarCode == kNul) || !IsCode(p2.GrammarCode, 'v')) continue;
    const ShortString<29> firstText = p1.Text;
    p1.GrammarCode = "v";
    p1.Text = p2.Text;
    p1.ClassCode = p2.ClassCode;
    p1.ParticleNumber = p2.ParticleNumber;
    for (int f = 1; f <= 4; ++f) p1.FeatureChars[f] = p2.FeatureChars[f];
    p1.LinkedWord = p2.LinkedWord;
    p2.Text = firstText;
    p2.GrammarCode = kNul;
  }
}

// ---- 7. Building -------------------------------------------------------------------------

// The ending goes where Dutch spells it: before a closing quote, and
// between the verb and a "niet" that its text carries ("werkt niet").
void InsertEnding(TTranslationPart& part, std::int16_t w) {
  if (Run.PendingEnding.Empty()) return;
  Str255 ending(Run.PendingEnding.view());
  const int d = DecorationAt(w);
  if (d == 2 || d == 5 || d == 8 || d == 11) DecorateText(Direction, kDecorationCaseAllCapitals, ending, {});
  Str255 t(part.Text.view());
  const std::size_t blank = t.Pos(" ");
  if (t.EndsWith("'")) {
    t.Insert(ending.view(), t.Length());
  } else if (blank != 0 && t.view().substr(blank) == "niet") {
    t.Insert(ending.view(), blank);
  } else {
    t += ending.view();
  }
  part.Text = t;
  Run.PendingEnding.Clear();
}

void BuildVerbGroup() {
  const std::int16_t w = Run.VerbWord;
  const std::int16_t k = Run.VerbPart;
  if (!MatchesFirst(w)) DropReadingsUnlikeFirst(w);
  VerbGroupBuilt = 0;
  const TTranslationPart& head = PartAt(w, k);
  if (IsCode(head.GrammarCode, 'v')) {
    Run.BuildMode = head.AuxiliaryKind() == 'm' ? "47" : "4 ";
  } else {
    Run.BuildMode = head.GrammarCode;
  }
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    int p = k;
    if (k == 1 && IsCode(r->Parts[1].GrammarCode, 'd') && r->PartsAllocated >= 2) {
      p = 2;
    } else if (k == 2 && IsCode(r->Parts[1].GrammarCode, 'v')) {
      p = 1;
    }
    if (p > r->PartsAllocated) continue;
    const auto& text = r->Parts[p].Text;
    if (text.Empty() || text == "*") continue;
    BuildDutchVerbGroup(Direction, *r, w, static_cast<std::int16_t>(p), Run.BuildMode.view(), '0', Run.FormCode,
                        Run.PendingEnding);
    InsertEnding(r->Parts[p], w);
  }
}

// How the walk goes on after a part.
enum class AfterPart { NextPart, NextWord, SkipWord };

// The group headed by (w, k): its rules, its build and its placement.
AfterPart VerbGroup(std::int16_t w, std::int16_t k) {
  const ShortString<2> g = GrammarCodeAt(w, k);
  const char kind = KindAt(w, k);
  Run.AuxiliaryAbsorbed = false;
  Run.AbsorbedWord = 0;
  bool partsWalked = false;

  if (g == "v" && PartAt(w, k).TensePairs[1].Is('1', '2')) {
    // The dictionary names the form: a second-person form needs no chain.
    Run.VerbWord = w;
    Run.VerbPart = k;
    Run.HeadCode = g;
    Run.FormCode = 9;
  } else {
    StartVerbChain(w, k);
    ReRule();
    ToBeforeVerbRule();
    if (g == "v" && k == 1 && SharedInfinitiveTo(w) != 0) {
      // A second infinitive sharing the first one's "to": "om waarden te
      // bekijken en ze naar het klembord te kopiëren".
      Run.FormCode = 1;
    } else if (g == "v" && k == 1 && AfterLetAndObject(w)) {
      // "laat u ... definiëren": the infinitive, "u" is no subject of it,
      // tied to "laat" as an infinitive to its modal.
      Run.FormCode = 1;
      TTranslationPart& head = HeadPart();
      if (head.LinkedWord == 0) head.LinkedWord = static_cast<std::uint8_t>(w - 2);
    } else if (g == "w") {
      AuxiliaryTenseCode();
    } else if (kind == 'm') {
      ModalTenseCode(1);
    } else if (kind != 'f') {
      MixedClassesRule();
      if (BeFormsRule()) return AfterPart::NextWord;
      // Once its first part has moved to the end, every part of the word
      // has had its turn: the walk does not go back over them.
      partsWalked = BeGoingToRule();
      ClassRules();
    }
    // A second instruction joined to one addressed with "u" takes its
    // present: "typt u de opdracht en drukt op Enter".
    if (g == "v" && k == 1 && JoinedToPoliteInstruction(w)) {
      Run.FormCode = 3;
      Run.SingularFlag = true;
      VerbGroupState.PoliteSubject = true;
    }
  }

  BuildVerbGroup();
  if (VerbGroupBuilt == 1) {
    PlaceDutchVerb(w);
    return AbsorbedBefore(w) ? AfterPart::SkipWord : AfterPart::NextWord;
  }
  return partsWalked ? AfterPart::NextWord : AfterPart::NextPart;
}

}  // namespace

// The commas after the verb w only part the items of a list of noun
// phrases that "and" or "or" closes ("a mask, a set of channels and a set
// of paths"): no verb, clause word or bracket follows to the sentence's end,
// each comma is followed by an item, and the last comma by "and" or "or".
bool OnlyNounListFollows(std::int16_t w) {
  // Only a main clause's verb: in a subordinate or relative clause, or
  // after "either", the list may go on past the clause.
  for (std::int16_t x = W(w - 1); x >= 1; --x) {
    if (IsOneOf(GC(x), {"2", "6", "r"}) || IsOneOf(Form(x), {"either", "which", "who", "that"})) return false;
  }
  std::int16_t lastComma = 0;
  std::int16_t lastJoin = 0;
  for (std::int16_t x = W(w + 1); x < WordCount; ++x) {
    if (IsOneOf(GC(x), {"v", "w", "2", "6", "!!", "()", "r"}) || IsOneOf(Form(x), {";", ":", "(", ")", "--"})) {
      return false;
    }
    if (Form(x) == ",") {
      std::int16_t item = W(x + 1);
      if (IsOneOf(Form(item), {"and", "or"})) ++item;
      if (item >= WordCount || !IsOneOf(GC(item), {"t", "a", "n", "u"})) return false;
      lastComma = x;
    } else if (IsOneOf(Form(x), {"and", "or"})) {
      lastJoin = x;
    }
  }
  return lastComma != 0 && lastJoin > lastComma;
}

namespace {

// Word x, typed with a capital, is written small: its decoration and the
// first letter of its texts (after a quotation mark that opens them).
void DropTypedCapital(std::int16_t x) {
  if (Sentence[x].Decoration % 3 != kDecorationCaseCapitalised) return;
  Sentence[x].Decoration = static_cast<std::uint8_t>(Sentence[x].Decoration - kDecorationCaseCapitalised);
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    ShortString<29>& t = r->Parts[1].Text;
    const std::size_t i = t.Length() >= 2 && t[1] == '\'' ? 2 : 1;
    if (t.Length() > i && IsUpperLetter(t.Byte(i)) && !IsUpperLetter(t.Byte(i + 1))) {
      t[i] = static_cast<char>(LoCaseChar(t.Byte(i)));
    }
  }
}

}  // namespace

void PlaceDutchVerb(std::int16_t w) {
  if (!IsWordInSentence(w)) return;
  // An infinitive or participle with a fixed preposition leaves it before
  // its object: "U kunt op de knop drukken", not "de knop drukken op"; so
  // does a separable verb's ("zal met elk pakket overeenkomen").
  if (w > 1 && w < WordCount - 1 && !IsOneOf(GC(w + 1), {"!!", "**", "()"}) &&
      (PartAt(w, 1).ParticleNumber == 0 || HasFixedPrepositionAfterSeparableVerb(First(w)))) {
    fixup::KeepPrepositionBeforeObject(w);
  }
  // A gerund subject stays where it opens the sentence.
  if (IsGerundSubject(w)) return;
  // A heading's gerund closes its phrase, before "and"/"or" and a second
  // gerund: "De hostnaam instellen en de naamdienst configureren".
  // A label's verb before "as" names the command with it: "Opslaan als...".
  if (IsImperativeLabel(w) && w + 1 < WordCount && Form(w + 1) == "as") return;
  const bool heading = IsGerundHeading(w);
  if (heading || IsImperativeLabel(w)) {
    // (A heading's phrase ends before a colon or a bracket that closes it:
    // "Pakketten configureren: debconf".)
    const std::int16_t last = heading ? W(GerundHeadingPhraseEnd(w)) : W(WordCount - 1);
    const bool quotedTitle = heading && QuotedGerundTitleEnd(w) != 0;
    std::int16_t e = last;
    for (std::int16_t x = W(w + 1); x < last && e == last; ++x) {
      if (!IsOneOf(Form(x), {"and", "or"})) continue;
      for (std::int16_t y = W(x + 1); y < WordCount; ++y) {
        if (Form(y).EndsWith("ing") && GC(y) == "v") {
          e = W(x - 1);
          break;
        }
      }
    }
    const bool capital = (w == 1 || quotedTitle) && Sentence[w].Decoration % 3 == kDecorationCaseCapitalised;
    // A quoted title typed in title case is written as Dutch writes titles,
    // its capital on the first word only ("Individuele componenten
    // gebruiken"); its names keep theirs.
    bool titleCase = quotedTitle;
    for (std::int16_t x = W(w + 1); titleCase && x <= e; ++x) {
      titleCase = DecorationAt(x) % 3 == kDecorationCaseCapitalised || IsTitleCaseSmallWord(Form(x).view());
    }
    if (titleCase) {
      for (std::int16_t x = W(w + 2); x <= e; ++x) {
        if (ReadingAt(x).Source == 1 && Mark(x) != "o") DropTypedCapital(x);
      }
    }
    std::int16_t moved = e;
    if (e > w) {
      MoveWordTo(w, e, quotedTitle);
    } else {
      // No object of its own before "and": the second verb's object is
      // both verbs' ("Installing and configuring Postfix": "Postfix
      // installeren en configureren").
      std::int16_t y = W(w + 2);
      while (y < WordCount && !(Form(y).EndsWith("ing") && GC(y) == "v")) ++y;
      if (w + 1 >= WordCount || !IsOneOf(Form(W(w + 1)), {"and", "or"}) || y >= WordCount || y <= w + 2) return;
      MoveWordTo(w, W(y - 1));
      MoveWordTo(w, W(y - 1));
      moved = W(y - 2);
    }
    // The heading's capital goes to the word that now opens it. (A verb
    // typed with its own quotation mark moved whole, its capital with it.)
    if (capital) DropTypedCapital(moved);
    if (capital) GiveCapitalToOpeningWord(w);
    return;
  }
  if (IsGerundClauseVerb(w) && w < WordCount - 1) {
    // A gerund clause ends at the next comma, conjunction, verb or bracket:
    // "door de waarden te combineren".
    std::int16_t e = w;
    while (e < WordCount - 1 && !IsOneOf(GC(e + 1), {"!!", "**", "()", "1", "2", "c", "6", "v", "w"}) &&
           !Text(e + 1).Empty()) {
      ++e;
    }
    MoveWordTo(w, e);
    First(e).Role = "+";
    // An adverb before the -ing word goes with it, after its object
    // ("zonder het volledig te verwijderen"), but stays before a phrase
    // that opens with a preposition ("zonder snel op de toets te drukken").
    if (w > 2 && e > w && !IsOneOf(Form(w - 1), {"by", "without", "instead of", "rather than", "and", "or"}) &&
        (IsCode(GC(w), 't') || IsCode(GC(w), 'n') || IsCode(GC(w), 'a'))) {
      MoveWordTo(W(w - 1), W(e - 1));
    }
    return;
  }
  std::int16_t v = FindClauseVerbAfter(w, W(WordCount - 1));
  // A gerund clause placed already ("door op q te drukken") opens no
  // subordinate clause: the verb goes to the end of the main clause, before
  // the gerund clause's preposition ("U kunt het programma stoppen door
  // ...").
  std::int16_t gerundStart = 0;
  if (v != 0 && Role(v) == "+" && GC(v) == "v") {
    for (std::int16_t x = W(v - 1); x > w && gerundStart == 0; --x) {
      if (IsOneOf(Form(x), {"by", "without", "instead of", "rather than", "rather than"})) gerundStart = x;
    }
    if (gerundStart != 0) v = 0;
  }
  // A verb found after a relative pronoun, or after "that" opening a clause
  // after a noun, is that clause's: this clause ends before the pronoun, and
  // its verb goes there, with the clause after it ("Hij zal het huis
  // verkopen dat oud is", "Hij zal de man vertellen dat hij ziek is").
  std::int16_t relativeStart = 0;
  for (std::int16_t x = W(w + 1); v != 0 && x < v && relativeStart == 0; ++x) {
    if (IsOneOf(GC(x), {"2", "c", "**", "()", "!!"}) || Form(x) == ",") break;
    // A subject pronoun right after a noun opens a relative clause without
    // its pronoun when the verb found is its own ("de pakketten die u nodig
    // hebt").
    // Adverbs may stand between them: "de pakketten die u echt nodig hebt".
    std::int16_t after = W(x + 1);
    while (after < v && GC(after) == "d" && !Text(after).Empty() && Text(after) != "*") ++after;
    const bool relative = IsOneOf(Form(x), {"which", "who", "whom", "whose", "that"}) ||
                          (IsEnglishSubjectPronoun(x) && after == v);
    if (relative && x > w + 1 && LastGC(x - 1) == "n") relativeStart = x;
  }
  // A clause after "what", or after a noun asked after by "which"/"what",
  // opens at that word: "moet weten wat u wilt", "kunt kiezen welke versie u
  // gebruikt".
  if (relativeStart != 0 && IsEnglishSubjectPronoun(relativeStart)) {
    for (std::int16_t y = W(relativeStart - 1); y > w && y >= relativeStart - 4; --y) {
      if (IsOneOf(Form(y), {"what", "whatever", "which", "whichever"})) {
        // With the preposition it hangs on: "wordt bepaald door welk
        // bureaublad u hebt gekozen".
        relativeStart = y > w + 1 && LastGC(W(y - 1)) == "p" && ReadingAt(W(y - 1)).PartsAllocated == 1 ? W(y - 1) : y;
        break;
      }
      if (!IsOneOf(GC(y), {"a", "n"})) break;
    }
  }
  if (relativeStart != 0) v = 0;
  std::int16_t j = 0;
  for (std::int16_t x = W(w - 1); x >= 1; --x) {
    if (!Form(x).Empty()) {
      j = x;
      break;
    }
  }
  ShortString<40> f = j != 0 ? Form(j) : ShortString<40>();
  const bool passiveToBe = Run.HeadCode == "w" && f == "be" && j > 1 && Form(j - 1) == "to";
  const bool toPhrase = f.Length() > 3 && f.EndsWith(" to") && !IsMoetenPhrase(Lemma(j).view());

  const std::int16_t passiveBe = w > 1 ? PassiveBeAfterModal(w) : 0;

  if (v == 0 && (!NextIsCommaBeforeVerb(w) || OnlyNounListFollows(w))) {
    // Main clause: the verb goes to the end, before a subordinate clause.
    // A verb inside brackets stays inside them: "(of de naam als -P werd
    // gebruikt)", not "(of de naam als -P werd) gebruikt" (brackets opened
    // after the verb are passed over; the "(" may stand in the sentence
    // before, cut off at a semicolon or a colon).
    std::int16_t e = W(WordCount - 1);
    int depth = 0;
    for (std::int16_t x = W(w + 1); x <= WordCount - 1; ++x) {
      if (Form(x) == "(") ++depth;
      const bool closes = Form(x) == ")" && depth-- == 0;
      if ((x <= WordCount - 2 && (GC(x) == "2" || x == gerundStart || x == relativeStart)) || closes) {
        e = W(x - 1);
        // A subordinate clause in brackets: the verb goes before the
        // bracket ("Voer de hook uit (tenzij ...)").
        if (!closes && x > w + 2 && Form(e) == "(") e = W(e - 1);
        break;
      }
    }
    if (f != "to" && f != "not" && j > 1 && GC(j) == "d") {
      --j;
      f = Form(j);
    }
    if (w == 1) {
      MoveWordTo(w, e);
    } else if (f == "to") {
      if (!BareInfinitiveAfterTo(j) && !TakesTeWithoutOm(j)) OmBeforeTo(j);
      MoveWordTo(w, e);
    } else if (f == "not") {
      // "niet" stays before a copula's complement: "moet niet laat zijn".
      const bool copula = CopulaAfterModal(w, 1);
      // A passive's "niet" stays after its modal, before the phrases that
      // tell how or where it does not happen: "kunnen niet tegelijkertijd
      // worden geinstalleerd", "moet niet door het programma worden
      // verwijderd"; an adverb of time goes before it: "moet vandaag niet
      // worden verwijderd".
      const bool timeFollows =
          w < WordCount - 1 && IsOneOf(Form(w + 1), {"today", "now", "tomorrow", "yesterday", "yet", "anymore",
                                                      "again", "already", "still", "always", "often", "usually"});
      MoveWordTo(w, e);
      // "not" before an object with "a" is "geen" in the article: "mag geen
      // naam hebben", not "een naam niet".
      const bool geen =
          !copula && passiveBe == 0 && w < W(e - 1) && GC(w) == "t" && IsOneOf(Form(w), {"a", "an"});
      if (geen) {
        KeepFirst(w);
        SetText(w, "geen");
        KeepFirst(j);
        WriteText(j, "*");
      }
      const bool notMoves = !geen && !(j > 1 && (Form(j - 1) == "will" || Lemma(j - 1) == "have")) && !copula &&
                            (passiveBe == 0 || timeFollows);
      if (notMoves) MoveWordTo(j, W(e - 1));
      // A passive's "worden" goes with its participle.
      const std::int16_t be = notMoves && j < passiveBe ? W(passiveBe - 1) : passiveBe;
      if (be != 0 && be < W(e - 1)) MoveWordTo(be, W(e - 1));
      if (notMoves) NietBeforePlacePhrase(e);
    } else if (Run.HeadCode == "w" && f == "be" && j > 1 && Form(j - 1) == "to") {
      KeepFirst(j - 1);
      SetText(j - 1, "om te");
    } else if (f.Length() > 3 && f.EndsWith(" to") && !IsMoetenPhrase(Lemma(j).view()) && GC(j) != "1") {
      // "is able to go": the verb stays by its "to".
    } else if (passiveBe != 0 && w < WordCount - 1) {
      // The passive's "worden" after a modal closes the clause with the
      // participle: "kunnen op naam worden gekozen", not "kunnen worden op
      // naam gekozen".
      MoveWordTo(w, e);
      MoveWordTo(passiveBe, W(e - 1));
    } else if (w < WordCount - 1) {
      MoveWordTo(w, e);
    } else if (w == WordCount - 1 && Lemma(w - 1) == "have") {
      const std::int16_t s = FindClauseComma(W(w - 1));
      if (s != 0) MoveWordAfter(s, W(w - 1));
    } else if (AbsorbedBefore(w)) {
      MoveWordTo(Run.AbsorbedWord, W(e - 1));
    }
    VerbPartFirst(e);
    return;
  }

  // Subordinate clause: the verb goes before the clause boundary (a
  // subordinate clause followed by a comma and no verb ends at that comma).
  std::int16_t limit = v;
  if (v == 0) {
    for (std::int16_t x = W(w - 1); x >= 1 && limit == 0 && Form(x) != ","; --x) {
      if (IsOneOf(GC(x), {"2", "6"})) limit = W(WordCount);
    }
  }
  std::int16_t b = FindClauseBoundary(w, limit);
  // A question word before the clause's verb opens a clause of its own,
  // which follows the verb ("om te wijzigen hoe de resultaten worden
  // weergegeven"), with the preposition it hangs on ("om meer informatie
  // te zien over hoe aptitude denkt").
  if (v != 0) {
    for (std::int16_t x = W(w + 1); x < v && (b == 0 || x < b); ++x) {
      if (!IsOneOf(Form(x), {"how", "what", "whether", "why", "where"})) continue;
      // After a bracket or a comma it opens an aside; "where" after a noun
      // a relative clause of place, which the later rules place, unless an
      // infinitive follows it ("tell aptitude where to place ...").
      if (IsOneOf(Form(W(x - 1)), {"(", ",", ";", ":"}) ||
          (Form(x) == "where" && LastGC(W(x - 1)) == "n" && Form(W(x + 1)) != "to")) {
        break;
      }
      b = x > w + 1 && IsCode(GrammarCodeAt(W(x - 1)), 'p') ? W(x - 1) : x;
      break;
    }
  }
  // "and"/"or" before a noun phrase with no verb of its own up to the next
  // boundary joins the verb's objects, not clauses: the verb closes both
  // ("als u afbeeldingen en geluidsclips kunt selecteren"). The first object
  // follows the verb with no preposition or bracket between; the last is
  // followed by a comma, a subordinator, the sentence's end or (not after
  // "to") an "om ... te" group.
  bool plainObject = b > w + 1;
  for (std::int16_t x = W(w + 1); x < b && plainObject; ++x) {
    plainObject = (IsCode(GC(x), 't') || IsCode(GC(x), 'a') || IsCode(GC(x), 'n') || IsCode(GC(x), 'd') ||
                   (ReadingAt(x).Source == 0 && GC(x).Empty())) &&
                  DecorationAt(x) < 3;
  }
  std::int16_t joinedEnd = b;
  while (plainObject && joinedEnd != 0 && joinedEnd < WordCount - 1 && IsOneOf(Form(joinedEnd), {"and", "or"}) &&
         (IsCode(GC(W(joinedEnd + 1)), 't') || IsCode(GC(W(joinedEnd + 1)), 'a') ||
          IsCode(GC(W(joinedEnd + 1)), 'n'))) {
    const std::int16_t next = FindClauseBoundary(joinedEnd, limit == 0 ? W(WordCount) : limit);
    const std::int16_t end = next != 0 ? next : (limit == 0 ? W(WordCount) : limit);
    // A pronoun there is a verb's object ("and use them"); a quotation
    // mark keeps its words where they stand.
    bool nounsOnly = DecorationAt(joinedEnd) < 3;
    for (std::int16_t x = W(joinedEnd + 1); x < end && nounsOnly; ++x) {
      nounsOnly = (IsCode(GC(x), 't') || IsCode(GC(x), 'a') || IsCode(GC(x), 'n') || IsCode(GC(x), 'd')) &&
                  !IsOneOf(Form(x), {"it", "them", "him", "her", "us", "me", "you"}) && DecorationAt(x) < 3;
    }
    if (!nounsOnly || next == 0) break;
    joinedEnd = next;
    const bool om = Form(next) == "to" && f != "to";
    if (Form(next) == "," || IsCode(GC(next), '2') || om || next >= WordCount - 1) {
      b = joinedEnd;
      break;
    }
  }
  // An adverb of a split infinitive stands between "to" and its verb: "to
  // quickly find" reads "om snel ... te vinden".
  if (f != "to" && j > 1 && GC(j) == "d" && Form(W(j - 1)) == "to" && !IsOneOf(Lemma(j), {"be", "have"}) &&
      !Text(j).Empty() && Text(j) != "*") {
    --j;
    f = Form(j);
  }
  // An infinitive with "to" before a comma or a bracket whose clause has no
  // word that opens the next one ends there all the same: "om elke map te
  // verwijderen, ook", "om opdrachten in een chroot uit te voeren (zoals
  // ...)".
  if (b == 0 && f == "to" && !BareInfinitiveAfterTo(j) && !TakesTeWithoutOm(j)) b = ToInfinitiveEnd(w);
  if (b == 0) return;
  const auto target = W(b - 1);
  if (w == 1) {
    MoveWordTo(w, target);
  } else if (f == "to") {
    if (!BareInfinitiveAfterTo(j) && !TakesTeWithoutOm(j)) OmBeforeTo(j);
    MoveWordTo(w, target);
  } else if (f == "not") {
    // "niet" stays before a copula's complement here too, when an
    // infinitive follows the complement: "zult niet in staat zijn om ...",
    // not "zult in staat niet zijn".
    const bool copula = CopulaAfterModal(w, 1);
    MoveWordTo(w, target);
    if (!copula) MoveWordTo(j, W(target - 1));
  } else if (passiveToBe) {
    KeepFirst(j - 1);
    SetText(j - 1, "om te");
  } else if (toPhrase) {
    // The verb stays by its "to".
  } else {
    const bool absorbed = AbsorbedBefore(w);
    const std::int16_t aux = Run.AbsorbedWord;
    MoveWordTo(w, target);
    if (absorbed) {
      MoveWordTo(aux, W(target - 1));
    } else if (passiveBe != 0 && passiveBe < W(target - 1)) {
      // The passive's "worden" after a modal joins its participle past the
      // adverbs between them: "als ze niet gelijktijdig geconfigureerd
      // kunnen worden".
      MoveWordTo(passiveBe, W(target - 1));
    }
  }
}

void EnglishVerbGroupRules() {
  Run = VerbGroupRulesState{};
  Run.FormCode = 1;
  std::int16_t w = W(WordCount - 1);
  while (w >= 1) {
    AfterPart after = AfterPart::NextWord;
    if (ReadingAt(w).Source > 0) {
      std::int16_t k = ReadingAt(w).PartsUsed;
      while (k >= 1) {
        after = AfterPart::NextPart;
        // Filters may replace the first reading; a part it no longer has
        // is passed over.
        if (k <= ReadingAt(w).PartsUsed) {
          if (GrammarCodeAt(w, k) == "v") AuxiliaryKindFilters(w, k);
          if (k <= ReadingAt(w).PartsUsed &&
              (HeadsVerbGroup(GrammarCodeAt(w, k), KindAt(w, k)) || CopulaAfterModal(w, k))) {
            after = VerbGroup(w, k);
          }
        }
        if (after != AfterPart::NextPart) break;
        --k;
      }
    }
    w = W(w - (after == AfterPart::SkipWord ? 2 : 1));
  }
}

}  // namespace zr
