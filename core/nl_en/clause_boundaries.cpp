// Clause boundary rules: where the next clause of a Dutch sentence starts,
// looking forward from a position inside the current clause (as a rule the
// word after its verb group). On the way they settle "dat" (subordinator or
// "that") and the verb after "wat er".
#include "core/model/clause_scans.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_table.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace {

bool HasClauseType(long a) { return IsWordInSentence(a) && ClauseTypeAfter(static_cast<std::int16_t>(a)) != 0; }

// 1. The starting word itself opens the next clause.
bool StartingWordIsBoundary(std::int16_t a, std::int16_t code) {
  if (Code(a) == "c") return true;
  if (PartTextIs(a, PartOf(a, 1).Text.view(), "or")) return true;
  if (IsOneOf(Form(a), {"dat", "wat", "met wie"}) && !IsSettledDemonstrative(a)) return true;
  if (a < WordCount - 1 && Form(a) == "van" && Form(a + 1) == "wie") return true;
  return code == kSubordinateClause && Code(a) == "v";
}

// "De man die ziek is, zal een boek lezen", "Om het te zien, drukt u op
// e": the comma closes a relative clause on the sentence's subject or an
// opening om-te group, and the finite verb after it opens the main clause.
bool MainVerbAfterRelativeOnSubject(std::int16_t a) {
  return (Form(a) == "," && a < WordCount && Code(a + 1) == "v" && RelativeOnSubjectBefore(a + 1) != 0) ||
         CommaClosesOpeningInfinitiveGroup(a);
}

// 2.1
bool CommaBoundary(std::int16_t a, std::int16_t code) {
  if (!(Form(a) == "," && a < WordCount)) return false;
  const auto next = static_cast<std::int16_t>(a + 1);
  if (IsOneOf(Code(next), {"c", "2"})) return true;
  if (HasPartOfClass(next, "c") || HasPartOfClass(next, "2")) return true;
  if (code == kSubordinateClause) return true;
  if (MainVerbAfterRelativeOnSubject(a)) return true;
  return HasClauseType(a) && !IsSubjectCandidate(a);
}

// 2.4 and 2.5: may a clause open at word a?
bool IsCandidate(std::int16_t a) {
  const std::string_view form = Form(a);
  if (HasPartOfClass(a, "2")) {
    const bool exception = (form == "als" && IsNounBeforeRelative(a)) || (form == "dan" && NounPhraseThenClause(a)) ||
                           (form == "om" && (StartsTeInfinitiveGroup(a) || NounPhraseBeforeVerb(a)));
    if (!exception) return true;
  }
  const bool conjunction =
      (Code(a) == "c" || form == "of" || form == ",") && !IsSubjectCandidate(a) && !PrecededByOmTe(a);
  if (conjunction && !(form == "en" && VerbsJoinedByEn(a))) return true;
  if (IsWaarRelativeAt(a) || IsIndirectQuestionWhich(a)) return true;
  return (IsOneOf(form, {"hoeveel", "dat", "die", "wie", "wier"}) || IsIndirectQuestionAdverb(form)) &&
         !IsSettledDemonstrative(a);
}

// 2. Returns the boundary word; status 2 when the walk met the end.
std::int16_t WalkToBoundary(std::int16_t word, std::int16_t part, std::int16_t code, std::int16_t& status) {
  std::int16_t a = word;
  std::int16_t k = part;
  for (;;) {
    const bool atLast = a >= WordCount;
    if (!atLast) {
      if (CommaBoundary(a, code)) return a;                  // 1
      if (Code(a) == "p" && Form(a + 1) == "wie") return a;  // 2
      if (IsCandidate(a) && HasClauseType(a)) return a;      // 4 to 6
    }
    NextPosition(a, k, status);  // 3
    if (status == kStepAtEdge) return a;
  }
}

// 3.1 "dat": a subordinator, or the pronoun "that".
void SettleDat(std::int16_t b) {
  if (Form(b) != "dat" || IsSettledDemonstrative(b)) return;
  if (NextVerbBeforeNoun(b)) return;
  if (ReadingCountAt(b) == 1 && Code(b) == "n" && TenseChar(b) == '1') return;
  if (HasPartOfClass(b, "2")) {
    KeepReadingsOfClassOrMarked(b, '2');
  } else {
    KeepFirstReading(b);
    TTranslationPart& p = FirstReadingOf(b)->Parts[1];
    p.Text = "that";
    p.GrammarCode = "2";
  }
}

// 3.4
bool StartsClause(std::int16_t b, std::int16_t code) {
  if (code == kSubordinateClause) {
    if (Form(b) == "is" && b < WordCount && Form(b + 1) == "het") return true;
    if ((Form(b) == "zijn" || Code(b) == "v") && b > 1 && HasClauseType(b - 1)) return true;
  }
  return HasClauseType(b);
}

// 3. The boundary at word b.
void PlaceBoundary(std::int16_t b, std::int16_t status, std::int16_t code, std::uint8_t& nextStart) {
  SettleDat(b);                 // 1
  if (status == kStepAtEdge) {  // 2
    nextStart = 0;
    return;
  }
  if ((Code(b) == "c" || Form(b) == ",") && (NoVerbFollows(b, 1) || HasOmTeAfter(b))) {  // 3
    nextStart = 0;
    return;
  }
  if (StartsClause(b, code)) {  // 4
    if (code == kSubordinateClause || HasPartOfClass(b, "2") ||
        IsOneOf(Form(b), {"hoeveel", "dat", "die", "wie", "wier"}) || IsWaarRelativeAt(b) ||
        IsIndirectQuestionWhich(b)) {
      nextStart = static_cast<std::uint8_t>(b);
    } else {
      nextStart = static_cast<std::uint8_t>(b + 1);
    }
    return;
  }
  if (b < WordCount - 1 && Form(b) == "wat" && Form(b + 1) == "er") {  // 5
    const auto verb = static_cast<std::int16_t>(b + 2);
    if (!NoVerbFollows(static_cast<std::int16_t>(b + 1), 1) || HasPartOfClass(verb, "v")) {
      nextStart = static_cast<std::uint8_t>(b);
      if (ReadingCountAt(verb) > 1 && HasPartOfClass(verb, "v")) KeepReadingsOfClassOrMarked(verb, 'v');
    }
  }
}

}  // namespace

void ClauseBoundaryRules(std::int16_t word, std::int16_t part, std::int16_t code, std::uint8_t& nextStart) {
  // A start beyond the sentence leaves no further clause.
  if (!IsWordInSentence(word)) {
    nextStart = 0;
    return;
  }
  std::int16_t status = 0;
  const std::int16_t b = StartingWordIsBoundary(word, code) ? word : WalkToBoundary(word, part, code, status);
  if (MainVerbAfterRelativeOnSubject(b)) {
    nextStart = static_cast<std::uint8_t>(b + 1);
    return;
  }
  PlaceBoundary(b, status, code, nextStart);
  // 4. A bracket after the boundary belongs to the next clause's opening.
  if (nextStart != 0 && nextStart < WordCount && Form(nextStart + 1) == "(") ++nextStart;
}

}  // namespace zr
