// Verb-cluster rules: one Dutch verb group of a clause, given by its finite
// verb F and the verb L that closes it, is judged by the words around L and
// rewritten: the clause code is fixed, future, progressive and passive
// groups get their English auxiliaries, om ... te groups and te-infinitives
// are reordered, and modal and auxiliary clusters go to the cascade or to
// the auxiliary-group transfer.
#include <string>

#include "core/model/clause_scans.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace {

struct Cluster {
  ClauseWork& Work;
  std::uint8_t& SubjectWord;
  std::uint8_t& SubjectStart;
  std::uint8_t SubjectPart;
  std::int16_t& F;
  std::int16_t FP;
  std::int16_t Context;
  std::int16_t& L;
  std::int16_t LP;
  std::uint8_t& Handled;
  std::uint8_t& Skip;
  std::uint8_t& ClauseCode;
  std::int16_t& Resume;
  // The form of L + 1 as it stood on entry; read only when L < WordCount.
  std::string NextForm;

  void SetMainClauseCode() { ClauseCode = Work.Fronted == 0 ? kMainClause : kInvertedClause; }
};

bool Is4345(long w, long k) { return SemanticNumber(w, k) == 43 || SemanticNumber(w, k) == 45; }

// A word made silent: "niet" whose meaning moved into the auxiliary.
void SilenceNiet(long w) {
  if (!IsWordInSentence(w)) return;
  KeepFirstReading(static_cast<std::int16_t>(w));
  TReading& r = *FirstReadingOf(w);
  r.Parts[1].Text = "";
  r.Form = "*";
  r.Lemma = "*";
  r.Parts[1].GrammarCode = "d";
  r.Parts[1].OriginalGrammarCode = "d";
}

// ---- Branch A ---------------------------------------------------------------------

bool GateA(const Cluster& c) {
  const auto f = c.F;
  return HasModalKind(f, c.FP) || IsBareInfinitiveVerb(f) || IsPerceptionVerb(f) || IsTeInfinitiveVerb(f) ||
         IsPostureVerb(f);
}

bool ConditionsA(const Cluster& c) {
  const long L = c.L;
  const std::string_view next = c.NextForm;
  if (L < WordCount) {
    if (next == ",") return true;                                                   // 1
    if (L + 1 == WordCount) return true;                                            // 2
    if (Code(L + 1) == "2") return true;                                            // 3
    if (next == "terwijl" && L < WordCount - 1 && Code(L + 2) == "n") return true;  // 4
    if (Code(L + 1) == "p") return true;                                            // 5
    if (next == "om") return true;                                                  // 6
    if (next == "wat" && L < WordCount - 1 &&                                       // 7
        (Form(L + 2) == "er" || ClauseTypeAfter(static_cast<std::int16_t>(L + 1)) != 0)) {
      return true;
    }
    if (Code(L + 1) == "c") return true;                                                                         // 8
    if (next.empty() && Form(L).find(' ') != std::string_view::npos && Form(L).ends_with(" voor")) return true;  // 9
    if (Form(L + 1) == "dat") return true;                                                                       // 10
    if (OpensRelativeClause(L + 1)) return true;  // alle pakketten verwijderen waarvan ...
    if (IsPartNumber(c.LP) && NoVerbFollows(c.L, c.LP)) return true;                                             // 11
    if (IsOneOf(next, {"werden", "worden"}) && L < WordCount - 1 &&                                              // 12
        (Form(L + 2) == "," || L + 2 == WordCount || Code(L + 2) == "c")) {
      return true;
    }
    // In a clause after an opening phrase, a question word that opens the
    // object clause ends the group as "dat" does: "Hier kunt u aangeven hoe
    // lang het duurt", "Here you can indicate how". (In a relative clause
    // "wanneer" is the conjunction of a clause of its own: "die u kunt
    // gebruiken wanneer u ...".)
    if (c.Work.Fronted != 0 && IsIndirectQuestionAdverb(next) && !NoVerbFollows(static_cast<std::int16_t>(L + 1), 1)) {
      return true;
    }
  }
  if (Form(L - 1) == "te") return true;                                        // 13
  if (IsOneOf(Form(L), {"hebben", "zijn", "worden"}) && Code(L + 1) == "v") {  // 14
    if (HasParticipleMark(L + 1)) return true;
    if (TakesInfinitive(L + 1) && L + 2 < WordCount &&
        ((Code(L + 2) == "v" && InSemanticSet(L + 2)) ||
         (Form(L + 2) == "te" && Code(L + 3) == "v" && InSemanticSet(L + 3)))) {
      return true;
    }
  }
  if ((IsOneOf(next, {"hebben", "zijn", "worden"}) ||  // 15
       (HasModalKind(L + 1) && L + 2 < WordCount && IsOneOf(Form(L + 2), {"worden", "hebben"}))) &&
      Code(L) == "v" && (HasParticipleMark(L) || HasModalKind(L))) {
    return true;
  }
  const auto l = c.L;
  if ((Form(L) == "staan" || IsBareInfinitiveVerb(l) || IsPerceptionVerb(l) || IsPostureVerb(l) ||  // 16
       HasModalKind(L)) &&
      Code(L + 1) == "v" && InSemanticSet(L + 1)) {
    return true;
  }
  return false;
}

void ActionA(Cluster& c) {
  c.SetMainClauseCode();  // 1
  const std::int16_t F = c.F;
  if (ReadingCountAt(F) > 1 && Lemma(F) == "zijn" && VerbReadingsCoverKinds(2, F, 1, 's', 'S')) {  // 2
    KeepVerbReadingsOfKind(F, 'S');
  } else if (ReadingCountAt(F) > 1 && Lemma(F) == "zull") {
    KeepFirstReading(F);
    if (Form(c.L - 1) == "niet") {
      SilenceNiet(c.L - 1);
      SetWordText(F, "will not");
    } else {
      SetWordText(F, "will");
    }
  }
  const std::int16_t L0 = c.L;  // 3
  const bool v1 = Code(L0 + 1) == "v";
  const bool v2 = v1 && L0 < WordCount - 1 && Code(L0 + 2) == "v";
  std::int16_t closingPart = c.LP;  // 4
  AuxiliaryVerbRules(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectStart, c.SubjectPart, F, c.FP, c.Context, c.L,
                     closingPart);
  c.Resume = static_cast<std::int16_t>(v2 ? L0 + 3 : v1 ? L0 + 2 : L0 + 1);  // 5
}

// ---- Branch B -----------------------------------------------------------------------

bool GateB(const Cluster& c) {
  const std::string_view form = Form(c.F);
  return (IsPartNumber(c.FP) && IsAuxiliaryVerbAt(c.F, c.FP)) || form == "zijn er" ||
         (form.find(' ') != std::string_view::npos && form.starts_with("hebb "));
}

bool ConditionsB(const Cluster& c) {
  const long L = c.L;
  const auto l = c.L;
  const std::string_view next = c.NextForm;
  if (L >= WordCount) return false;
  if (next == ",") return true;                                              // 1
  if (next.empty() && L < WordCount - 1 && Form(L + 2) == ",") return true;  // 2
  if (IsClauseAfterConjunction(l)) return true;                              // 3
  if (IsOneOf(Lemma(L), {"hebb", "zijn"}) && HasParticipleMark(L + 1) &&     // 4
      (L + 2 == WordCount || Code(L + 2) == "c")) {
    return true;
  }
  if (HasTeVerbAfter(l)) return true;                                                          // 5
  if (next == "om" && StartsTeInfinitiveGroup(static_cast<std::int16_t>(L + 1))) return true;  // 6
  if (Form(WordCount) == "?" && next == "wat") return true;                                    // 7
  if (L + 1 == WordCount) return true;                                                         // 8
  if (IsOneOf(Code(L + 1), {"c", "2"})) return true;                                           // 9
  if (Form(L + 1) == "dat") return true;                                                       // 10
  if (NoFiniteVerbAfter(l)) return true;                                                       // 11
  if (L < WordCount - 1) {                                                                     // 12
    const bool verbAfter = IsOneOf(next, {"worden", "werden", "zijn", "hebben"}) ||
                           (Code(L + 1) == "v" && TakesInfinitive(L)) || (Code(L + 1) == "v" && HasModalKind(L + 1));
    if (verbAfter) {
      const std::string_view after = Form(L + 2);
      if (after == ",") return true;
      if (after == "'" && L < WordCount - 2 && Form(L + 3) == ",") return true;
      if (after == "worden") return true;
      if (next == "worden" && after == "zijn") return true;
      if (NoFiniteVerbAfter(static_cast<std::int16_t>(L + 1))) return true;
      if (L + 2 == WordCount) return true;
      if (IsOneOf(Code(L + 2), {"c", "2", "p"})) return true;
    }
  }
  return false;
}

// B1, future: zal komen, gaat werken.
bool FutureRule(Cluster& c) {
  const std::int16_t F = c.F;
  const std::int16_t L = c.L;
  const char mark = PartOf(L, c.LP).ParticipleKind();
  if (!(IsPartNumber(c.FP) && IsPartNumber(c.LP) && IsZullenGaanBehoeven(F, c.FP))) return false;
  if (mark == 'g' || (mark == 'G' && Lemma(F) != "zull")) return false;
  if (IsOneOf(Lemma(L), {"hebb", "zijn"})) return false;
  if (!Is4345(L, c.LP)) return false;
  if (FirstStemVariant(L) == 4) return false;
  AgreeClauseVerb(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectStart, c.SubjectPart, F, c.FP);
  TReading* reading = FirstReadingOf(L);
  MakeFutureForm(L, c.SubjectWord, c.SubjectStart, c.SubjectPart, reading, c.LP, 1, F, c.FP);
  c.Skip = 1;
  const long next = c.L + 1;
  if (Code(next) == "v") {
    if (HasModalKind(next)) {
      const TTensePair pair = PartOf(F, c.FP).TensePairs[1];
      for (TReading* r = FirstReadingOf(next); r != nullptr; r = r->Next) SetFirstPair(*r, 1, pair.Tense, pair.Person);
    }
    c.L = static_cast<std::int16_t>(next);
  }
  return true;
}

// B2 step 5: the om ... te group after the cluster comes behind "om".
void OmTeGroup(Cluster& c) {
  const long R = c.Resume;
  const long L = c.L;
  const bool omHere = c.NextForm == "om" || (R < WordCount && Form(R + 1) == "om");
  if (!(omHere && IsWordInSentence(R) && StartsTeInfinitiveGroup(static_cast<std::int16_t>(R)))) return;
  std::int16_t V = static_cast<std::int16_t>(R + 1);
  std::int16_t k = 1;
  std::int16_t status = 0;
  while (Code(V, k) != "v") {
    NextPosition(V, k, status);
    if (status == kStepAtEdge) return;
  }
  if (!(V == WordCount - 1 || (V == WordCount - 3 && Form(V + 1) == "te" && Form(V + 2) == "worden") ||
        NoFiniteVerbAfter(V))) {
    return;
  }
  if (c.NextForm == "om") {
    MakeEmptyPreposition(L + 1);
    if (Form(L + 2) == "zich" && c.SubjectWord > 0 && c.SubjectWord < L) {
      // A subject of another class keeps "zich" for the reflexive pass.
      const std::string_view cls = ClassCodeAt(c.SubjectWord, 1).view();
      const char* text = cls == "1"   ? "himself"
                         : cls == "2" ? "themselves"
                         : cls == "3" ? "herself"
                         : cls == "4" ? "itself"
                                      : nullptr;
      if (text != nullptr) SetWordText(L + 2, text);
    }
    if (V > 2 && Form(V - 2) == "niet") {
      MoveAfter(L + 1, V - 2);
      MoveAfter(L + 2, V - 1);
      MoveAfter(L + 3, V);
    } else if (V > 3 && Form(V - 2).empty() && Form(V - 3) == "niet") {
      MoveAfter(L + 1, V - 3);
      MoveAfter(L + 2, V - 2);
      MoveAfter(L + 3, V - 1);
      MoveAfter(L + 4, V);
    } else {
      MoveAfter(L + 1, V - 1);
      MoveAfter(L + 2, V);
    }
  } else {
    MakeEmptyPreposition(R + 1);
    if (V == WordCount - 1) {
      MoveAfter(R + 1, V - 1);
      MoveAfter(R + 2, V);
    } else {
      MoveAfter(L + 2, V + 1);
      MoveAfter(L + 3, V + 2);
      for (TReading* r = FirstReadingOf(V + 2); r != nullptr; r = r->Next) {
        const char mark = r->Parts[1].ParticipleKind();
        if (r->Parts[1].GrammarCode == "v" && (mark == 'g' || mark == 'G')) {
          SetFirstPair(*r, 1, '0', '2');
          InflectEnglishVerb(static_cast<std::int16_t>(V + 2), 3, r, 1);
        }
      }
      MoveAfter(L + 4, V + 2);
    }
  }
  c.L = V;
}

// B2, auxiliary group: heeft gelezen, wil lezen, zal hebben gedaan.
bool AuxiliaryGroupRule(Cluster& c) {
  const std::int16_t F = c.F;
  const std::int16_t L = c.L;
  const bool zullHebben = Lemma(F) == "zull" && IsOneOf(Lemma(L), {"hebb", "zijn"}) && HasParticipleMark(L + 1);
  const bool applies = HasParticipleMark(L, c.LP) || HasModalKind(L, c.LP) || IsBareInfinitiveVerb(L) ||
                       IsPerceptionVerb(L) || IsPostureVerb(L) || IsTeInfinitiveVerb(L) || zullHebben;
  if (!applies || (L > 1 && Form(L - 1) == "te")) return false;
  if (ReadingsCoverCodes(2, L, 1, "v", "a")) DropReadingsWithClass(L, 'a');  // 1
  if (c.NextForm == "worden") SetFirstPart(L + 1, kNulCode, "been");         // 2
  if (zullHebben) {                                                          // 3
    std::int16_t verbWord = static_cast<std::int16_t>(L + 1);
    TransferAuxiliaryGroupBack(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectPart, c.F, c.FP, c.Context, verbWord,
                               c.LP);
    return true;
  }
  if (TReading* r = FirstReadingOf(F); r != nullptr && r->Role == "u") r->Role = "";  // 4
  TransferAuxiliaryGroupBack(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectPart, c.F, c.FP, c.Context, c.L, c.LP);
  OmTeGroup(c);  // 5
  return true;
}

// B3, progressive: heeft liggen slapen, is aan het werken.
bool ProgressiveRule(Cluster& c) {
  const std::int16_t F = c.F;
  const std::int16_t L = c.L;
  const bool hebbPosture = Lemma(F) == "hebb" && Is4345(L, c.LP) && IsOneOf(Lemma(L), {"ligg", "sta", "zitt", "hang"});
  const bool zijn = Lemma(F) == "zijn" && Is4345(L, c.LP) && !HasParticipleMark(L, c.LP);
  if (!(hebbPosture || zijn)) return false;
  // "Het is mogelijk om ... te installeren": a te-infinitive that "om"
  // opens is the subject's complement, never "is to be installed".
  for (std::int16_t x = static_cast<std::int16_t>(F + 1); zijn && x < L; ++x) {
    if (Form(x) == "om") return false;
  }
  // "Het is moeilijk te zeggen": an adjective before "te" takes the
  // infinitive as its own complement, "it is difficult to say".
  if (zijn && Form(L - 1) == "te" && L - 2 > F && Code(L - 2) == "a") return false;
  AgreeClauseVerb(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectStart, c.SubjectPart, F, c.FP);
  const bool zijnTe = Lemma(F) == "zijn" && Form(L - 1) == "te";
  for (TReading* r = FirstReadingOf(L); r != nullptr; r = r->Next) {
    if (zijnTe) {
      SetFirstPair(*r, 1, '0', '2');
      InflectEnglishVerb(L, 3, r, 1);
    } else {
      const Str255 ing = MakeIngForm(GetPartText(L, r->Parts[1]).view());
      SetPartText(L, 1, *r, ing.view());
    }
  }
  if (zijnTe) {
    // "Het bestand is te vinden op ...": what can be done with the subject,
    // "the file can be found at ...", not what is to be done with it; "is
    // niet te vinden": "cannot be found", the negation on "can". A comma
    // between "is" and "te" leaves the verbs of two clauses side by side,
    // which keep the plain "to be".
    bool comma = false;
    for (long x = F + 1; x < L - 1; ++x) comma = comma || Form(x) == ",";
    const bool past = IsOneOf(Form(F), {"was", "waren"});
    const bool negated = !comma && L - 2 > F && Form(L - 2) == "niet";
    if (!comma) SetWordText(F, negated ? (past ? "could not" : "cannot") : (past ? "could" : "can"));
    if (negated) {
      KeepFirstReading(static_cast<std::int16_t>(L - 2));
      WriteTextDirectly(L - 2, "*");
      if (TReading* r = FirstReadingOf(L - 2); r != nullptr) r->Role = "+";
    }
    SetWordText(L - 1, comma ? "to be" : "be");
    MoveAfter(F, L - 1);
    MoveAfter(F + 1, L);
    if (F < c.SubjectStart && c.SubjectStart < L) {
      c.SubjectStart = static_cast<std::uint8_t>(c.SubjectStart + 2);
      c.SubjectWord = static_cast<std::uint8_t>(c.SubjectWord + 2);
    }
    c.L = static_cast<std::int16_t>(F + 1);
  }
  return true;
}

void ActionB(Cluster& c) {
  c.SetMainClauseCode();
  c.Resume = static_cast<std::int16_t>(Code(c.L + 1) == "v" ? c.L + 2 : c.L + 1);
  if (FutureRule(c)) return;
  if (AuxiliaryGroupRule(c)) return;
  if (ProgressiveRule(c)) return;
  c.Handled = 0;  // B4
}

// ---- Branch C ----------------------------------------------------------------------

// C1, closing auxiliary after a participle (dat het gelezen wordt): the
// auxiliary and the participle change roles.
bool ClosingAuxiliaryRule(Cluster& c) {
  if (!(IsPartNumber(c.LP) && IsAuxiliaryVerbAt(c.L, c.LP) && c.L == WordCount - 1 && HasParticipleMark(c.F, c.FP))) {
    return false;
  }
  c.SetMainClauseCode();
  c.Resume = static_cast<std::int16_t>(Code(c.L + 1) == "v" ? c.L + 2 : c.L + 1);
  if (ReadingsCoverCodes(2, c.F, 1, "v", "r")) KeepReadingsOfClassOrMarked(c.F, 'v');
  std::int16_t groupWord = c.L;
  const std::int16_t groupPart = c.LP;
  std::int16_t verbWord = c.F;
  const std::int16_t verbPart = c.FP;
  TransferAuxiliaryGroupToward(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectStart, c.SubjectPart, groupWord, groupPart,
                               c.Context, verbWord, verbPart);
  c.L = verbWord;
  c.LP = verbPart;
  c.F = groupWord;
  return true;
}

// C2, te-infinitive at the clause end.
bool TeInfinitiveAtEndRule(Cluster& c) {
  const long L = c.L;
  if (!(Form(L - 1) == "te" && (L + 1 == WordCount || Form(L + 1) == "," || IsOneOf(Code(L + 1), {"2", "p"})))) {
    return false;
  }
  c.ClauseCode = c.F > c.SubjectStart ? kMainClause : kInvertedClause;
  AgreeClauseVerb(c.Work, c.ClauseCode, c.SubjectWord, c.SubjectStart, c.SubjectPart, c.F, c.FP);
  c.Resume = static_cast<std::int16_t>(L + 1);
  return true;
}

}  // namespace

void VerbClusterRules(ClauseWork& work, std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::uint8_t subjectPart,
                      std::int16_t& finiteWord, std::int16_t finitePart, std::int16_t context,
                      std::int16_t& closingWord, std::int16_t closingPart, std::uint8_t& handled, std::uint8_t& skip,
                      std::uint8_t& clauseCode, std::int16_t& resume) {
  // A group whose verbs are not words of the sentence is no group to judge.
  if (!IsWordInSentence(finiteWord) || !IsWordInSentence(closingWord)) {
    handled = 0;
    return;
  }
  Cluster c{work,        subjectWord, subjectStart, subjectPart, finiteWord, finitePart, context,
            closingWord, closingPart, handled,      skip,        clauseCode, resume,     {}};
  if (closingWord < WordCount) c.NextForm = std::string(Form(closingWord + 1));
  if (GateA(c) && ConditionsA(c)) {
    ActionA(c);
    return;
  }
  if (GateB(c) && ConditionsB(c)) {
    ActionB(c);
    return;
  }
  if (ClosingAuxiliaryRule(c)) return;
  if (TeInfinitiveAtEndRule(c)) return;
  handled = 0;  // C3
}

}  // namespace zr
