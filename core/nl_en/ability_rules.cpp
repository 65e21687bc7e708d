// Ability rules: three shapes of verb group at the end of a clause that the
// verb-placement rules hand over once they know the finite verb F and the
// closing verb L: a modal finite verb with its infinitives ("te kunnen" ->
// "be able to"), an auxiliary finite verb before a modal-like closing verb
// (a future form), and participle groups, which go to the auxiliary-group
// transfer.
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_groups.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/subject_verb_agreement.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"

namespace zr {

using namespace clause;

namespace {

bool IsAuxiliaryAt(long w, long k) {
  return IsWordInSentence(w) && IsPartNumber(k) &&
         IsAuxiliaryVerbAt(static_cast<std::int16_t>(w), static_cast<std::int16_t>(k));
}

// Rule 1, modal finite verb (or "zijn te"): the infinitives after it.
bool ModalFiniteVerbRule(ClauseWork& w, std::int16_t& finalPart) {
  const std::int16_t F = w.VerbWord;
  const std::int16_t FP = w.VerbPart;
  const std::int16_t L = w.FinalVerbWord;
  if (!(HasModalKind(F, FP) || (Form(F) == "zijn" && Form(F + 1) == "te"))) return false;
  if (Form(F) == "kunnen" && F > 1 && Form(F - 1) == "te") {  // 1
    KeepFirstReading(F);
    TReading& r = *FirstReadingOf(F);
    r.Parts[1].Text = "be able to";
    for (int k = 2; k <= r.PartsAllocated && k <= kMaxParts; ++k) r.Parts[k].Text = "*";
  }
  std::int16_t word = static_cast<std::int16_t>(F + 1);  // 2
  std::int16_t part = 1;
  std::int16_t status = 0;
  while (status != kStepAtEdge && word <= L && IsWordInSentence(word)) {
    if (Code(word, part) == "v") {
      for (TReading* r = FirstReadingOf(word); r != nullptr; r = r->Next) {
        if (r->PartsAllocated < part || r->Parts[part].GrammarCode != "v") continue;
        r->Parts[part].TensePairCount = 1;
        r->Parts[part].TensePairs[1].Set('0', '0');
        r->Role = "m";
      }
    }
    NextPosition(word, part, status);
  }
  std::uint8_t stop = 0;  // 3
  if (IsPartNumber(FP)) {
    AgreeVerbWithSubject(w.ClauseCode, F, FP, w.SubjectWord, w.SubjectStart, ClauseTransferState.SubjectPart, 'l',
                         PrevPosition, stop);
  }
  const std::int16_t anchor = w.FinalVerbWord;  // 4
  if (IsAuxiliaryAt(anchor, finalPart) && Code(anchor + 1) == "v" && HasParticipleMark(anchor + 1)) {
    std::int16_t verbWord = static_cast<std::int16_t>(anchor + 1);
    std::uint8_t notFound = 0;
    TransferAuxiliaryGroup(w.ClauseCode, WordCount, w.SubjectWord, w.SubjectStart, ClauseTransferState.SubjectPart,
                           w.FinalVerbWord, finalPart, anchor, verbWord, 1, 'l', PrevPosition, notFound);
  }
  w.Skip = 1;  // 5
  return true;
}

// Rule 2, before its rows: the past of "hebben" before "kunnen" or
// "moeten" and an infinitive is a counterfactual: "had kunnen komen" ->
// "could have come", "had moeten werken" -> "should have worked".
bool CounterfactualModalRule(ClauseWork& w) {
  const std::int16_t F = w.VerbWord;
  const std::int16_t L = w.FinalVerbWord;
  if (!(IsOneOf(Form(F), {"had", "hadden", "hadt"}) && IsOneOf(Form(L), {"kunnen", "moeten"}) && L < WordCount - 1 &&
        Code(L + 1) == "v" && Form(L + 1).ends_with("n"))) {
    return false;
  }
  SetVerbTranslation(F, Form(L) == "kunnen" ? "could" : "should");
  SetVerbTranslation(L, "have");
  const auto verb = static_cast<std::int16_t>(L + 1);
  for (TReading* r = FirstReadingOf(verb); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode != "v") continue;
    r->Parts[1].TensePairCount = 1;
    r->Parts[1].TensePairs[1].Set('0', '2');
    InflectEnglishVerb(verb, 3, r, 1);
  }
  w.Skip = 1;
  return true;
}

// Rule 2, auxiliary finite verb: a future form, or a participle group.
bool AuxiliaryFiniteVerbRule(ClauseWork& w, std::int16_t& finalPart, std::int16_t after, bool groupEnds) {
  const std::int16_t F = w.VerbWord;
  const std::int16_t FP = w.VerbPart;
  const std::int16_t L = w.FinalVerbWord;
  const std::uint8_t subjectPart = ClauseTransferState.SubjectPart;
  if (!(IsAuxiliaryAt(F, FP) && L < WordCount && groupEnds)) return false;
  if (CounterfactualModalRule(w)) return true;
  if (IsPartNumber(finalPart) && IsModalLikeVerb(L, finalPart) && !HasParticipleMark(F, FP)) {  // 1
    AgreeClauseVerb(w, w.ClauseCode, w.SubjectWord, w.SubjectStart, subjectPart, L, finalPart);
    TReading* reading = FirstReadingOf(F);
    MakeFutureForm(F, w.SubjectWord, w.SubjectStart, subjectPart, reading, FP, 1, L, finalPart);
    w.Skip = 1;
  } else if (HasParticipleMark(L, finalPart) && !(L > 1 && Form(L - 1) == "te")) {  // 2
    const long N = after;
    if (Code(N + 1) == "v" && N < WordCount - 1 && (Form(N + 2) == "," || N + 2 == WordCount) && Form(N) == "worden") {
      SetFirstPart(L, kNulCode, "been");
      std::int16_t groupWord = static_cast<std::int16_t>(L + 1);
      TransferAuxiliaryGroupToward(w, w.ClauseCode, w.SubjectWord, w.SubjectStart, subjectPart, groupWord, 1, F,
                                   w.VerbWord, w.VerbPart);
    } else {
      TransferAuxiliaryGroupToward(w, w.ClauseCode, w.SubjectWord, w.SubjectStart, subjectPart, w.VerbWord, FP, F,
                                   w.FinalVerbWord, finalPart);
    }
  }
  return true;
}

// Rule 3, participle finite verb before a closing auxiliary: the auxiliary
// becomes the clause's finite verb and the participle its closing verb.
bool ParticipleBeforeAuxiliaryRule(ClauseWork& w, std::int16_t& finalPart, bool groupEnds) {
  const std::int16_t F = w.VerbWord;
  const std::int16_t FP = w.VerbPart;
  const std::int16_t L = w.FinalVerbWord;
  if (!(IsAuxiliaryAt(L, finalPart) && L < WordCount && groupEnds && HasParticipleMark(F, FP) &&
        !(F > 1 && Form(F - 1) == "te"))) {
    return false;
  }
  std::int16_t groupWord = L;
  const std::int16_t groupPart = finalPart;
  std::int16_t verbWord = F;
  const std::int16_t verbPart = FP;
  TransferAuxiliaryGroupToward(w, w.ClauseCode, w.SubjectWord, w.SubjectStart, ClauseTransferState.SubjectPart,
                               groupWord, groupPart, L, verbWord, verbPart);
  w.FinalVerbWord = verbWord;
  finalPart = verbPart;
  w.VerbWord = groupWord;
  w.VerbPart = groupPart;
  return true;
}

}  // namespace

void AbilityRules(ClauseWork& work, std::int16_t& finalPart, std::int16_t after) {
  const long L = work.FinalVerbWord;
  const long N = after;
  if (L < 1 || L >= WordCount || !IsWordInSentence(work.VerbWord)) return;
  const bool groupEnds = Form(L + 1) == "," || L + 1 == WordCount || (Code(N + 1) == "v" && N < WordCount - 1);
  if (!(groupEnds || PrepPhraseEndsClause(static_cast<std::int16_t>(L)))) return;
  if (ModalFiniteVerbRule(work, finalPart)) return;
  if (AuxiliaryFiniteVerbRule(work, finalPart, after, groupEnds)) return;
  ParticipleBeforeAuxiliaryRule(work, finalPart, groupEnds);
}

}  // namespace zr
