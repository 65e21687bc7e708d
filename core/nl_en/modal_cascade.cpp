// The auxiliary and modal cascade: a Dutch verb cluster whose finite verb is
// a modal or another verb that takes an infinitive becomes English
// auxiliaries and verb forms ("would", "will", "be able to", "have to", "be
// going to", "keep", "been"), and the cluster, which Dutch puts at the end
// of the clause, moves behind the finite verb or the subject.
//
// Stages 1 to 6 settle the texts and the cascade verb's form; stages 7 to 13
// agree the finite verb and put the cluster in English order.
#include <algorithm>
#include <string>

#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/subject_verb_agreement.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace {

struct Cascade {
  ClauseWork& Work;
  std::uint8_t ClauseCode;
  std::uint8_t& SubjectWord;
  std::uint8_t& SubjectStart;
  std::uint8_t SubjectPart;
  std::int16_t F;
  std::int16_t FP;
  std::int16_t Context;
  std::int16_t& L;  // the ClosingWord cell
  std::int16_t& LP;

  std::int16_t X = 0;
  std::int16_t XP = 1;
  std::int16_t Anchor = 0;
  std::int16_t Probe = 0;
  std::uint8_t AfterTe = 0;
  std::uint8_t BeGroup = 0;
  std::uint8_t Progressive = 0;
  // "zou moeten" + verb: the finite verb reads "should" once it has agreed.
  std::uint8_t Should = 0;
  std::uint8_t NietMoved = 0;
  std::int16_t OrigClosing = 0;
  // Status of stage 1's last step-over walk.
  std::int16_t StepStatus = 0;
  // The subject word's first reading before the cluster moved: it tells
  // where the subject stands afterwards.
  const TReading* SubjectReading = nullptr;

  bool Question() const { return Form(WordCount) == "?"; }
};

// Keeps the first reading and gives its part 1 the grammar code (the
// original code stays).
void SetFirstPartCode(long w, std::string_view code) {
  if (!IsWordInSentence(w)) return;
  KeepFirstReading(static_cast<std::int16_t>(w));
  FirstReadingOf(w)->Parts[1].GrammarCode = code;
}

// Part 1 text := "to " + its present text, on every reading.
void PrefixTo(long w) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    std::string text = "to ";
    text += GetPartText(static_cast<std::int16_t>(w), r->Parts[1]).view();
    SetPartText(static_cast<std::int16_t>(w), 1, *r, text);
  }
}

// Part 1 of every reading of word w gets its -ing form written directly.
void IngOnEveryReading(long w) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    r->Parts[1].Text = MakeIngForm(r->Parts[1].Text.view()).view();
    r->Parts[1].SemanticNumber = 0;
  }
}

void SetVerbText(long w, std::string_view text) {
  if (IsWordInSentence(w)) SetVerbTranslation(static_cast<std::int16_t>(w), text);
}

// The keep-and-been rule: blijven (or a posture verb) with a verb of the
// semantic set reads "keep" + -ing ("blijft werken" -> "keeps working"), or
// "been" + -ing after "hebben".
void KeepAndBeen(Cascade& c) {
  const long L = c.L;
  long K = L;
  if ((HasModalKind(L, c.LP) || IsBareInfinitiveVerb(c.L) || Form(L) == "hebben") && L + 2 < WordCount &&
      Code(L + 1) == "v" && Code(L + 2) == "v") {
    K = L + 1;
  }
  c.Probe = static_cast<std::int16_t>(K);
  if ((Form(K) == "blijven" || (IsWordInSentence(K) && IsPostureVerb(static_cast<std::int16_t>(K)))) &&
      InSemanticSet(K + 1, 1)) {
    SetWordText(K, Form(L) == "hebben" ? "been" : "keep");
    IngOnEveryReading(K + 1);
  }
}

// ---- Stage 1, anchor -------------------------------------------------------------------

// The last piece of the word that w begins (LastPieceOfWord), at most the
// word `limit`: a cluster's closing verb stays where it is.
std::int16_t LastPieceUpTo(std::int16_t w, long limit) {
  if (w >= limit) return w;
  return static_cast<std::int16_t>(std::min<long>(LastPieceOfWord(w), limit));
}

void FindAnchor(Cascade& c) {
  c.X = static_cast<std::int16_t>(c.F + 1);
  c.XP = 1;
  c.Anchor = c.Context;
  // An inverted clause whose subject follows the finite verb (dan zal een
  // boek gestuurd worden): the cluster goes behind the whole subject, not
  // into it, so the anchor is the subject's head. After a relative clause
  // on the sentence's subject ("De man die ziek is, zal een boek lezen")
  // the words after the verb are no subject of its own. A head split into
  // pieces (a compound, a hyphenated name) is passed whole.
  if (c.Context == c.F && !c.Question() && c.SubjectStart == c.F + 1 && c.SubjectWord >= c.SubjectStart &&
      c.SubjectWord < c.L && RelativeOnSubjectBefore(c.F) == 0) {
    c.Anchor = LastPieceUpTo(c.SubjectWord, c.L - 1);
    c.X = static_cast<std::int16_t>(c.Anchor + 1);
  }
  while (Code(c.X, c.XP) == "p" && !IsOneOf(Form(c.X), {"volgens", "om", "in"}) && c.X < WordCount) {
    std::int16_t head = 0;
    std::int16_t part = 0;
    if (ScanNounPhrase(c.X, head, part) || head <= c.X) break;
    // The phrase's head split into pieces ("voor IA-64") is passed whole.
    // Before "en" or "of" the phrase is one of coordinated phrases this walk
    // does not follow, and the rules after it read the pieces as they stand.
    if (head < c.L - 1) {
      const std::int16_t last = LastPieceUpTo(head, c.L - 1);
      if (!IsOneOf(Form(last + 1), {"en", "of"})) head = last;
    }
    c.X = static_cast<std::int16_t>(head + 1);
    c.XP = 1;
    c.Anchor = head;
  }
  std::int16_t p = c.X;
  std::int16_t pp = c.XP;
  std::int16_t status = 0;
  while (status != kStepAtEdge && Form(p) != "om" && p < c.L) NextPosition(p, pp, status);
  c.Probe = p;
  if (status != kStepAtEdge && p < c.L) {
    c.X = p;
    c.XP = pp;
    c.Anchor = p;
  }
  c.StepStatus = 0;
  while (c.StepStatus != kStepAtEdge && Form(c.X) != "om" && (IsAdverbOrNul(Code(c.X, c.XP)) || Form(c.X) == "niet")) {
    NextPosition(c.X, c.XP, c.StepStatus);
  }
}

// ---- Stage 2, om ... te with a closing modal ------------------------------------------

void OmTeWithClosingModal(Cascade& c) {
  const long L = c.L;
  if (!(c.StepStatus != kStepAtEdge && Form(c.X) == "om" && L > 1 && Form(L - 1) == "te" && L < WordCount)) return;
  const long T = L + 1;
  MakeEmptyPreposition(c.X);                                                             // 1
  if (c.X < WordCount - 1 && HasPartOfClass(static_cast<std::int16_t>(c.X + 1), "a")) {  // 2
    KeepReadingsOfClass(static_cast<std::int16_t>(c.X + 1), 'a');
  }
  if (!(Code(L) == "v" && HasModalKind(L))) return;  // 3
  const bool zullen = Form(L) == "zullen";
  if (Form(T) == "zijn") {
    KeepFirstReading(static_cast<std::int16_t>(T));
    if (zullen) {
      SetWordText(L, "become");
      WriteTextDirectly(T, "*");
    } else {
      SetWordText(T, "to be");
    }
  } else if (Form(T) == "worden") {
    KeepFirstReading(static_cast<std::int16_t>(T));
    if (zullen) {
      SetWordText(L, "become");
      WriteTextDirectly(T, "*");
    } else {
      SetWordText(T, "to become");
    }
  } else if (Code(T) == "v") {
    if (zullen) {
      KeepFirstReading(static_cast<std::int16_t>(L));
      WriteTextDirectly(L, "*");
    } else {
      PrefixTo(T);
    }
  } else {
    return;
  }
  if (c.X > 1) {
    MoveAfter(c.X - 1, T);
    c.L = static_cast<std::int16_t>(c.L + 1);
  }
}

// ---- Stage 3, the finite verb ----------------------------------------------------------

void FiniteVerbText(Cascade& c) {
  c.X = c.L;
  c.XP = c.LP;
  c.AfterTe = c.BeGroup = c.Progressive = 0;
  if (IsOneOf(Form(c.F), {"zou", "zouden"}) && Form(c.L) == "moeten" && c.L < WordCount && Code(c.L + 1) == "v") {
    // "zou moeten werken" is English "should work": "would have to" says
    // what would be necessary, not what ought to be. "moeten" is then
    // written as nothing, as "gaan" is in "wil gaan werken".
    SetWordText(c.F, "would");
    c.Should = 1;
    SetFirstPartCode(c.L, "d");
    WriteTextDirectly(c.L, "*");
    // "zou moeten kunnen lezen": should be able to read.
    if (Form(c.L + 1) == "kunnen" && c.L + 1 < WordCount && Code(c.L + 2) == "v") SetWordText(c.L + 1, "be able to");
  } else if (IsOneOf(Form(c.F), {"zou", "zouden"})) {
    SetWordText(c.F, "would");
  } else if (Lemma(c.F) == "ga" && FirstStemVariant(c.F) != 3) {
    // "gaan" with an infinitive is the near future of a plan: "Zij gaan een
    // fiets kopen" is "They are going to buy a bicycle"; the finite verb
    // agrees below as "be" does.
    SetWordText(c.F, "be going to");
  }
}

// ---- Stage 4, closing verb after "te" --------------------------------------------------

void ClosingVerbAfterTe(Cascade& c) {
  const long L = c.L;
  KeepReadingsOfClass(static_cast<std::int16_t>(L - 1), '1');
  c.AfterTe = 1;
  if (Form(L) == "kunnen") {  // 1
    SetWordText(L, "be able to");
  } else if (IsWillenLemma(Lemma(c.F))) {
    PrefixTo(L);
  } else if (Form(L) == "gaan") {
    SetFirstPartCode(L, "d");
    SetWordText(L, "be going to");
    c.X = static_cast<std::int16_t>(L + 1);
    c.XP = 1;
  }
  // A changed stem has a key of its own ("zit", "zat", "lag", "liep"):
  // every key of the verb counts.
  if (IsPostureVerb(c.F) || IsOneOf(Lemma(c.F), {"lop", "loop", "liep", "hang"})) {  // 2
    c.Progressive = 1;
    WriteTextDirectly(c.X - 1, "*");
  }
  if (IsOneOf(Form(c.X), {"worden", "werden", "zijn"})) {  // 3
    c.BeGroup = 1;
    SetVerbText(c.X, "be");
    c.X = static_cast<std::int16_t>(c.X + 1);
  }
}

// ---- Stage 5, closing verb without "te" ------------------------------------------------

void AbleOrHaveTo(long w) {
  if (Form(w) == "kunnen") {
    SetWordText(w, "be able to");
  } else if (Form(w) == "moeten") {
    SetWordText(w, "have to");
  }
}

bool VerbOrTeVerbAt(long w, bool semanticSetForTe) {
  return (Code(w) == "v" && InSemanticSet(w)) ||
         (Form(w) == "te" && Code(w + 1) == "v" && (!semanticSetForTe || InSemanticSet(w + 1)));
}

// Returns false when the row stopped the cascade.
bool ClosingVerbWithoutTe(Cascade& c) {
  const long X = c.X;
  const long L = c.L;
  // 1: passive of the cluster (moet gelezen worden, zou gedaan zijn).
  const bool beNext =
      IsOneOf(Form(X + 1), {"worden", "werden"}) || (Form(X + 1) == "zijn" && PartOf(X, c.XP).AuxiliaryKind() != 'S');
  const bool verbAfterBe = X + 2 < WordCount && Code(X + 2) == "v";
  if (beNext && (!HasModalKind(X) || verbAfterBe)) {
    c.BeGroup = 1;
    SetVerbText(X + 1, Form(X + 1) == "zijn" ? "have been" : "be");
    if (HasModalKind(X) && verbAfterBe && IsOneOf(Form(X), {"kunnen", "moeten"})) {
      AbleOrHaveTo(X);
      c.Anchor = c.L;
      c.X = static_cast<std::int16_t>(X + 2);
    }
    return true;
  }
  // 2: gelezen kunnen worden.
  if (X < WordCount - 2 && IsOneOf(Form(X + 2), {"worden", "werden"}) && HasModalKind(X + 1) && HasParticipleMark(X)) {
    c.BeGroup = 1;
    SetVerbText(X + 2, "be");
    KeepFirstReading(static_cast<std::int16_t>(X + 1));
    AbleOrHaveTo(X + 1);
    c.Anchor = c.F;
    return true;
  }
  // 3: gelezen kunnen hebben.
  if (HasModalKind(X + 1) && X + 2 < WordCount && Form(X + 2) == "hebben" && HasParticipleMark(L, c.LP)) {
    SetVerbText(X + 2, "have");
    if (Form(X + 1) == "kunnen") SetVerbText(X + 1, "been able to");
    MoveAfter(c.F, X + 2);
    MoveAfter(c.F + 1, X + 2);
    c.L = static_cast<std::int16_t>(c.L + 2);
    c.Work.Skip = 1;
    return false;
  }
  // 4: a modal closing verb before a verb that takes an infinitive.
  const auto x1 = static_cast<std::int16_t>(X + 1);
  const bool x1TakesInfinitive = IsWordInSentence(x1) && (IsBareInfinitiveVerb(x1) || IsPerceptionVerb(x1) ||
                                                          IsTeInfinitiveVerb(x1) || IsPostureVerb(x1));
  if ((HasModalKind(L, c.LP) || IsBareInfinitiveVerb(c.L)) && X + 2 < WordCount && VerbOrTeVerbAt(X + 2, false) &&
      x1TakesInfinitive) {
    if (Form(X + 1) == "kunnen") SetVerbText(X + 1, "be able to");
    KeepAndBeen(c);
    MoveAfter(c.F, X);
    if (!IsPostureVerb(x1)) MoveAfter(c.F + 1, X + 1);
    c.L = static_cast<std::int16_t>(c.F + 1);
    if (Form(X + 2) == "te") {
      MoveAfter(c.F + 2, X + 2);
      MoveAfter(c.F + 3, X + 3);
    }
    c.Work.Skip = 1;
    return false;
  }
  // 5
  if (Form(L) == "hebben" && X + 2 < WordCount && VerbOrTeVerbAt(X + 2, false) && IsWordInSentence(x1) &&
      (IsBareInfinitiveVerb(x1) || IsPerceptionVerb(x1) || IsTeInfinitiveVerb(x1))) {
    c.X = x1;
    return true;
  }
  // 6: staan as a progressive (staat te wachten).
  if (Form(X) == "staan") {
    SetFirstPartCode(X, "d");
    WriteTextDirectly(X, "*");
    if (HasModalKind(c.F, c.FP) || Lemma(c.F) == "ga") {
      if (Lemma(c.F) == "ga" && HasVerbOfKind(c.F, 'm')) {
        KeepVerbReadingsOfKind(c.F, 'm');
      } else {
        c.AfterTe = 1;
        c.Progressive = 1;
      }
    }
    c.X = static_cast<std::int16_t>(X + 1);
    c.XP = 1;
    return true;
  }
  // 7: wil gaan werken, zal gaan werken.
  if (Form(X) == "gaan" && (Form(c.F) == "wil" || Lemma(c.F) == "zull") && Code(L + 1) == "v") {
    SetFirstPartCode(X, "d");
    WriteTextDirectly(X, "*");
    KeepFirstReading(c.F);
    WriteTextDirectly(c.F, "will");
    c.X = static_cast<std::int16_t>(X + 1);
    c.XP = 1;
    return true;
  }
  // 8
  if (IsOneOf(Form(X), {"hebben", "zijn", "worden"})) {
    const auto x = static_cast<std::int16_t>(X);
    if (Form(X) == "zijn") {
      if (VerbReadingsCoverKinds(2, x, c.XP, 's', 'S') || VerbReadingsCoverKinds(2, x, c.XP, 's', 'H')) {
        DropVerbReadingsOfKind(x, 's');
      }
    } else if (Form(X) == "hebben") {
      if (VerbReadingsCoverKinds(2, x, c.XP, 'h', 'H')) DropVerbReadingsOfKind(x, 'h');
      if (X + 2 < WordCount && HasModalKind(X + 1) && Code(X + 2) == "v" && InSemanticSet(X + 2)) {
        if (Form(X + 1) == "kunnen") SetWordText(X + 1, "been able to");
        c.X = static_cast<std::int16_t>(c.X + 1);
      }
    } else {
      const bool participleNext = Code(X + 1) == "v" && HasParticipleMark(X + 1);
      if (VerbReadingsCoverKinds(2, x, c.XP, 'w', 'S')) DropVerbReadingsOfKind(x, participleNext ? 'S' : 'w');
      // "worden" before a participle is the passive, never "become": "moet
      // worden gelezen" is "must be read", as "moet gelezen worden" is.
      if (participleNext) SetVerbText(X, "be");
    }
    c.X = static_cast<std::int16_t>(c.X + 1);
    c.XP = 1;
  }
  return true;
}

// ---- Stage 6, the cascade's verb -------------------------------------------------------

void CascadeVerb(Cascade& c) {
  const long X = c.X;
  const long XP = c.XP;
  if (!IsPartNumber(XP)) return;
  for (TReading* r = FirstReadingOf(X); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < XP || r->Parts[XP].GrammarCode != "v") continue;
    TTranslationPart& p = r->Parts[XP];
    p.TensePairCount = 1;  // 1
    p.TensePairs[1].Tense = '0';
    const bool auxBefore = IsOneOf(Form(X - 1), {"hebben", "zijn", "worden"});  // 2
    const bool auxAfter = X < WordCount && IsOneOf(Form(X + 1), {"zijn", "hebben", "worden"});
    if (auxBefore || auxAfter) {
      p.TensePairs[1].Person = '2';
      const bool kindS = p.AuxiliaryKind() == 'S';
      if ((kindS && Form(X - 1) == "zijn") || Form(X - 1) == "hebben") {
        SetVerbText(X - 1, "have");
      } else if (X < WordCount && ((kindS && Form(X + 1) == "zijn") || Form(X + 1) == "hebben")) {
        SetVerbText(X + 1, "have");
      }
    } else {
      p.TensePairs[1].Person = '0';
    }
    if (c.BeGroup != 0) p.GrammarCode = "w";  // 3
    if (c.Progressive != 0) {                 // 4
      p.Text = MakeIngForm(p.Text.view()).view();
      p.SemanticNumber = 0;
    } else {
      InflectEnglishVerb(static_cast<std::int16_t>(X), 3, r, static_cast<std::int16_t>(XP));
    }
    if (c.AfterTe == 0) r->Role = "m";  // 5
  }
}

// ---- Stage 7, agreement ------------------------------------------------------------------

// lass sich ...: "may", the reflexive silent.
void LassRule(Cascade& c) {
  const long F = c.F;
  SetFirstPart(F + 1, "d", "*");
  KeepFirstReading(c.F);
  if (Form(c.L - 1) == "niet") {
    SetFirstPart(c.L - 1, "d", "");
    SetWordText(F, "may not");
  } else {
    SetWordText(F, "may");
  }
  if (TReading* r = FirstReadingOf(F); r != nullptr && IsPartNumber(c.FP)) {
    r->Parts[c.FP].GrammarCode = "d";
    r->Parts[c.FP].OriginalGrammarCode = "d";
  }
  // The subject's part: the class the preposition of the closing verb asks
  // for, else '4'. Only a subject part the reading has is updated.
  const TReading& closing = ReadingAt(c.L);
  char value = '4';
  if (closing.PartsAllocated == 2 && closing.Parts[2].OriginalGrammarCode == "p" &&
      closing.Parts[2].OriginalClassCode.size() == 1) {
    value = closing.Parts[2].OriginalClassCode[0];
  }
  const long k = c.SubjectPart;
  for (TReading* r = FirstReadingOf(c.SubjectWord); r != nullptr && k >= 1; r = r->Next) {
    if (r->PartsAllocated < k || r->Parts[k].GrammarCode != "n") continue;
    r->Parts[k].TensePairCount = 1;
    r->Parts[k].TensePairs[1].Tense = value;
  }
}

void Agreement(Cascade& c) {
  std::uint8_t stop = 0;
  if (!IsPartNumber(c.FP)) return;
  if (c.ClauseCode == kMainClause) {
    if (Lemma(c.F) == "lass" && c.F < WordCount && Lemma(c.F + 1) == "sich") {
      LassRule(c);
      return;
    }
    AgreeVerbWithSubject(c.ClauseCode, c.F, c.FP, c.SubjectWord, c.SubjectStart, c.SubjectPart, 'l', PrevPosition,
                         stop);
  } else {
    AgreeVerbWithSubject(c.ClauseCode, c.F, c.FP, c.SubjectWord, c.SubjectStart, c.SubjectPart, 'r', NextPosition,
                         stop);
  }
}

// ---- Stage 8, finite forms of posture verbs -------------------------------------------

void PostureFiniteForm(Cascade& c) {
  if (!(c.Progressive != 0 && (Form(c.L) != "staan" || Lemma(c.F) == "hebb"))) return;
  KeepFirstReading(c.F);
  const TTensePair pair = PartOf(c.F, c.FP).TensePairs[1];
  const char* text = "are";
  if (Lemma(c.F) == "hebb") {
    text = pair.Person == '2' ? "were" : "was";
  } else if (pair.Tense == '0') {
    text = pair.Person == '2' ? "were" : "was";
  } else if (pair.Tense == '1' && pair.Person == '1') {
    text = "am";
  } else if (pair.Tense == '3' && pair.Person == '1') {
    text = "is";
  }
  SetWordText(c.F, text);
}

// ---- Stage 9, verbs after the closing verb -------------------------------------------------

void VerbsAfterClosing(Cascade& c) {
  c.NietMoved = 0;
  const long L = c.L;
  if (HasModalKind(L, c.LP) && Code(L + 1) == "v") {
    ResolveVerbOrParticiple(static_cast<std::int16_t>(L + 1), 1);
    if (L < WordCount - 3 && Code(L + 2) == "c" && Code(L + 3) == "v") {
      ResolveVerbOrParticiple(static_cast<std::int16_t>(L + 3), 1);
    }
  }
  if (Code(L + 1) == "v") KeepAndBeen(c);
}

// ---- Stage 10, niet ------------------------------------------------------------------------

// True when "niet" moved with the cluster (stage 11 is then passed over).
bool MoveWithNiet(Cascade& c) {
  const long L = c.L;
  const long A = c.Anchor;
  c.OrigClosing = c.L;
  if (!(Form(L - 1) == "niet" || (c.AfterTe != 0 && L > 2 && Form(L - 2) == "niet"))) return false;
  if (c.AfterTe != 0) {
    MoveAfter(A, L - 2);
    MoveAfter(A + 1, L - 1);
    MoveAfter(A + 2, L);
    if (c.BeGroup != 0) MoveAfter(A + 2, L + 1);
  } else {
    MoveAfter(A, L - 1);
    MoveAfter(A + 1, L);
    if (A < c.SubjectStart && c.SubjectStart < L) {
      c.SubjectStart = static_cast<std::uint8_t>(c.SubjectStart + 2);
      c.SubjectWord = static_cast<std::uint8_t>(c.SubjectWord + 2);
    }
    if (c.BeGroup != 0) MoveAfter(A + 1, L + 1);
    c.L = static_cast<std::int16_t>(A + 2);
  }
  c.NietMoved = 1;
  return true;
}

// ---- Stage 11, word order ---------------------------------------------------------------------

bool PrepositionLast(long w) { return LastAllocatedPart(w).GrammarCode == "p"; }

// The noun phrase after word a ends just before the closing verb: the verb
// already stands where English wants it.
bool PhraseEndsBeforeClosing(Cascade& c, long a, long L) {
  std::int16_t part = 0;
  const bool found = a < WordCount && !ScanNounPhrase(static_cast<std::int16_t>(a), c.Probe, part);
  return found && c.Probe == L - 1;
}

void OrderWithoutTe(Cascade& c) {
  const long L = c.L;
  const long F = c.F;
  const long A = c.Anchor;
  const long ss = c.SubjectStart;
  // The closing verb of a question goes behind the subject's head, and
  // behind all of it when the analyser split it into pieces.
  const long se = LastPieceUpTo(c.SubjectWord, L - 1);
  std::int16_t& cw = c.L;
  const bool q = c.Question();
  const bool rowForm = IsOneOf(Form(L), {"staan", "hebben", "gaan", "worden", "zijn"}) && Code(L + 1) == "v";
  if (q && ss > F && IsOneOf(Form(L), {"hebben", "zijn"}) && Code(L + 1) == "v") {  // 1
    MoveAfter(ss, L);
    MoveAfter(ss + 1, L + 1);
    cw = static_cast<std::int16_t>(ss + 1);
  } else if (q && ss > F && F == A && PrepositionLast(F)) {  // 2
    if (!PhraseEndsBeforeClosing(c, se, L)) {
      MoveAfter(se, L);
      cw = static_cast<std::int16_t>(se + 1);
    }
  } else if (q && ss > F) {  // 3
    MoveAfter(se, L);
    cw = static_cast<std::int16_t>(se + 1);
  } else if (rowForm && (Form(L) == "staan" || (Form(L) == "gaan" && Form(F) == "wil"))) {  // 4
    MoveAfter(A, L + 1);
    cw = static_cast<std::int16_t>(cw + 1);
  } else if (rowForm && L + 2 < WordCount && Form(L + 2) == "te" &&  // 5
             IsTeInfinitiveVerb(static_cast<std::int16_t>(L + 1))) {
    MoveAfter(A, L);
    MoveAfter(A + 1, L + 1);
    MoveAfter(A + 2, L + 2);
    MoveAfter(A + 3, L + 3);
    cw = static_cast<std::int16_t>(A + 1);
  } else if (rowForm || (HasModalKind(L) && Code(L + 1) == "v")) {  // 6
    // A closing modal takes the infinitive after it along as well ("zou het
    // boek moeten lezen": should read the book, not should the book read).
    MoveAfter(A, L);
    MoveAfter(A + 1, L + 1);
    cw = static_cast<std::int16_t>(A + 1);
  } else if (HasModalKind(L) && Form(L + 1) == "zijn") {  // 7
    MoveAfter(A, L);
    MoveAfter(A + 1, L + 1);
    cw = static_cast<std::int16_t>(A + 1);
  } else if (Form(L + 1) == "hebben" || (Form(L + 1) == "zijn" && c.BeGroup == 0)) {  // 8
    // The auxiliary goes behind the anchor, which moves the closing verb one
    // word on (to cw + 1); the closing verb follows the auxiliary. Taking the
    // word after it instead would carry the next word (the full stop of
    // "Hij moet gegaan zijn.") into the cluster.
    MoveAfter(A, L + 1);
    cw = static_cast<std::int16_t>(cw + 1);
    MoveAfter(A + 1, cw);
    cw = static_cast<std::int16_t>(A + 2);
  } else if (F == A && PrepositionLast(F)) {  // 9
    if (!PhraseEndsBeforeClosing(c, F, L)) {
      MoveAfter(A, L);
      cw = static_cast<std::int16_t>(A + 1);
    }
  } else {  // 10
    MoveAfter(A, L);
    if (A + 1 < cw) cw = static_cast<std::int16_t>(A + 1);
  }
  if (c.BeGroup == 0) return;
  if (q) {
    MoveAfter(c.SubjectStart, cw + 1);
    cw = static_cast<std::int16_t>(cw + 1);
  } else if (cw + 2 < WordCount && Form(cw + 2) == "worden") {
    MoveAfter(A, cw + 1);
    MoveAfter(A + 1, cw + 2);
    cw = static_cast<std::int16_t>(cw + 2);
  } else {
    MoveAfter(A, cw + 1);
    cw = static_cast<std::int16_t>(cw + 1);
  }
}

void OrderAfterTe(Cascade& c) {
  const long L = c.L;
  const long F = c.F;
  std::int16_t& cw = c.L;
  const long ss = c.SubjectStart;
  bool toStep5 = false;
  if (c.Question()) {  // 1
    MoveAfter(ss, L - 1);
    MoveAfter(ss + 1, L);
    cw = static_cast<std::int16_t>(ss + 2);
    toStep5 = true;
  }
  if (!toStep5 && (Lemma(F) == "zijn" || (Form(L) == "staan" && Code(L + 1) == "v"))) {  // 2
    const bool onToStep3 = Lemma(F) == "zijn" && Code(F + 1) == "a" && Form(c.Anchor) == "om";
    if (!onToStep3) {
      if (Lemma(F) != "zijn" && L != WordCount - 1) {
        MoveAfter(c.Anchor, L + 1);
        cw = static_cast<std::int16_t>(cw + 1);
      }
      toStep5 = true;
    }
  }
  if (!toStep5 && Lemma(F) == "zijn" && Form(c.Probe) != "om") {  // 3
    MoveAfter(F + 1, L - 1);
    MoveAfter(F + 2, L);
    cw = static_cast<std::int16_t>(F + 3);
    toStep5 = true;
  }
  if (!toStep5) {  // 4
    const long A = c.Anchor;
    if (Form(L) == "gaan" && Code(L + 1) == "v") {
      MoveAfter(A, L - 1);
      MoveAfter(A + 1, L);
      MoveAfter(A + 2, L + 1);
      cw = static_cast<std::int16_t>(A + 2);
    } else {
      MoveAfter(A, L - 1);
      MoveAfter(A + 1, L);
      cw = static_cast<std::int16_t>(A + 2);
      if (c.BeGroup != 0) c.Anchor = static_cast<std::int16_t>(c.Anchor + 1);
    }
  }
  if (c.BeGroup != 0) {  // 5
    MoveAfter(c.Anchor + 1, cw + 1);
    cw = static_cast<std::int16_t>(cw + 1);
  }
}

// ---- Stages 12 and 13 -------------------------------------------------------------------------

void SubjectCells(Cascade& c) {
  const long orig = c.OrigClosing;
  if (!(c.Work.Skip == 0 && !c.Question() && c.Anchor < orig - 1 && c.Anchor < c.SubjectWord && c.SubjectWord < orig)) {
    return;
  }
  int grow = 1;
  if (c.NietMoved != 0 && c.AfterTe != 0) {
    grow = 3;
  } else if (c.NietMoved != 0 || c.AfterTe != 0) {
    grow = 2;
  } else if (c.BeGroup != 0 || Code(c.L + 1) == "v") {
    grow = 2;
  }
  // The cluster may have gone behind the subject rather than before it
  // ("Dan zal hij gestuurd worden": zal hij worden gestuurd); the cells then
  // follow the subject word to where it stands.
  if (c.SubjectReading != nullptr) {
    for (long w = 1; w <= WordCount; ++w) {
      if (FirstReadingOf(w) == c.SubjectReading) {
        grow = static_cast<int>(w - c.SubjectWord);
        break;
      }
    }
  }
  if (c.SubjectStart + grow < 1 || c.SubjectWord + grow < 1) return;
  c.SubjectWord = static_cast<std::uint8_t>(c.SubjectWord + grow);
  c.SubjectStart = static_cast<std::uint8_t>(c.SubjectStart + grow);
}

void Finish(Cascade& c, bool skipOnArrival) {
  const long cw = c.L;
  if (skipOnArrival) {
    if (c.BeGroup != 0 && Form(cw + 1) == "worden") {
      MoveAfter(cw - 1, cw + 1);
    } else if (c.BeGroup == 0 && c.Context > c.F && Form(c.Context) == "en" && cw > c.Context) {
      MoveAfter(c.Context, cw);
    }
  }
  c.Work.Skip = 1;
}

}  // namespace

void AuxiliaryVerbRules(ClauseWork& work, std::uint8_t clauseCode, std::uint8_t& subjectWord,
                        std::uint8_t& subjectStart, std::uint8_t subjectPart, std::int16_t finiteWord,
                        std::int16_t finitePart, std::int16_t context, std::int16_t& closingWord,
                        std::int16_t& closingPart) {
  Cascade c{work,       clauseCode, subjectWord, subjectStart, subjectPart,
            finiteWord, finitePart, context,     closingWord,  closingPart};
  if (IsWordInSentence(subjectWord)) c.SubjectReading = FirstReadingOf(subjectWord);
  FindAnchor(c);            // 1
  OmTeWithClosingModal(c);  // 2
  FiniteVerbText(c);        // 3
  if (Form(c.L - 1) == "te") {
    ClosingVerbAfterTe(c);                // 4
  } else if (!ClosingVerbWithoutTe(c)) {  // 5
    return;
  }
  CascadeVerb(c);  // 6
  Agreement(c);    // 7
  // The agreement would give "should" a past form of its own.
  if (c.Should != 0) SetWordText(c.F, "should");
  PostureFiniteForm(c);  // 8
  VerbsAfterClosing(c);  // 9
  const bool skipOnArrival = work.Skip != 0;
  if (!MoveWithNiet(c) && work.Skip == 0) {  // 10
    if (c.AfterTe == 0) {                    // 11
      OrderWithoutTe(c);
    } else {
      OrderAfterTe(c);
    }
  }
  SubjectCells(c);           // 12
  Finish(c, skipOnArrival);  // 13
}

}  // namespace zr
