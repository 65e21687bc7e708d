// The scan's verb-cluster rules: is the verb group of a clause complete at
// its last verb (a modal or a verb taking an infinitive, an auxiliary of
// tense or passive, a te-infinitive)? Sets the clause code and the word
// after the group; builds no English.
#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_table.h"
#include "core/nl_en/clause_scan.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;
using namespace scan;

namespace {

// Bare-infinitive, perception, posture and te-infinitive verbs count as verbs that take an
// infinitive.
bool HasVerbClass(long a) {
  if (!IsWordInSentence(a)) return false;
  const auto w = static_cast<std::int16_t>(a);
  return IsBareInfinitiveVerb(w) || IsPerceptionVerb(w) || IsPostureVerb(w) || IsTeInfinitiveVerb(w);
}
bool IsVerbInSet(long a) { return Code(a) == "v" && InSemanticSet(a, 1); }
// True when the part's semantic number is 43 or 45.
bool Is4345(long a, long k) { return SemanticNumber(a, k) == 43 || SemanticNumber(a, k) == 45; }
// Both indexes are range-tested before the auxiliary lookup.
bool IsAuxAt(long a, long k) {
  return IsWordInSentence(a) && IsPartNumber(k) &&
         IsAuxiliaryVerbAt(static_cast<std::int16_t>(a), static_cast<std::int16_t>(k));
}

// Branch A, rows 1 to 5.
bool InfinitiveGroupComplete(long x, long k, std::string_view n) {
  // The group ends at x when the word after it closes the clause. That word may be a comma or the
  // last word; a "2", "p" or "c" code; "om", "dat" or a relative opener; "terwijl" before a noun;
  // or "wat" before "er" or a clause type. The group also ends when no verb follows, or when
  // "werden"/"worden" is followed by a comma, the end or a "c" word.
  const long last = WordCount;
  if (x < last) {
    const std::string_view next = Form(x + 1);
    const std::string_view nextCode = Code(x + 1);
    const std::string_view f = Form(x);
    if (next == "," || x + 1 == last || IsOneOf(nextCode, {"2", "p", "c"}) || next == "om" ||
        (next == "terwijl" && x < last - 1 && Code(x + 2) == "n") ||
        (next == "wat" && x < last - 1 &&
         (Form(x + 2) == "er" || ClauseTypeAfter(static_cast<std::int16_t>(x + 1)) != 0)) ||
        (n.empty() && f.find(' ') != std::string_view::npos && f.size() >= 5 && f.substr(f.size() - 5) == " voor") ||
        next == "dat" || OpensRelativeClause(x + 1) ||
        NoVerbFollows(static_cast<std::int16_t>(x), static_cast<std::int16_t>(k)) ||
        (IsOneOf(n, {"werden", "worden"}) && x < last - 1 &&
         (Form(x + 2) == "," || x + 2 == last || Code(x + 2) == "c"))) {
      return true;
    }
  }
  // A verb after "te" ends the group.
  if (Form(x - 1) == "te") return true;
  // "hebben", "zijn" or "worden" ends the group when the next verb is a participle, or when it is
  // a modal or infinitive-taking verb followed by a set-1 verb, with or without "te" in between.
  if (IsOneOf(Form(x), {"hebben", "zijn", "worden"}) && Code(x + 1) == "v" &&
      (HasParticipleMark(x + 1) || ((HasModalKind(x + 1) || HasVerbClass(x + 1)) && x + 2 < last &&
                                    (IsVerbInSet(x + 2) || (Form(x + 2) == "te" && IsVerbInSet(x + 3)))))) {
    return true;
  }
  // A participle or modal followed by "hebben", "zijn" or "worden", or by a modal and then
  // "worden"/"hebben", ends the group.
  if ((IsOneOf(n, {"hebben", "zijn", "worden"}) ||
       (HasModalKind(x + 1) && x + 2 < last && IsOneOf(Form(x + 2), {"worden", "hebben"}))) &&
      Code(x) == "v" && (HasParticipleMark(x) || HasModalKind(x))) {
    return true;
  }
  // Otherwise the group is complete only when a verb that takes an infinitive is followed by a
  // set-1 verb.
  return (Form(x) == "staan" || HasVerbClass(x) || HasModalKind(x)) && IsVerbInSet(x + 1);
}

// Branch B, rows 1 to 8.
bool AuxiliaryGroupComplete(long x, std::string_view n) {
  const long last = WordCount;
  const auto a = static_cast<std::int16_t>(x);
  // A comma right after x, or two words after it with an empty form between, ends the auxiliary
  // group.
  if (n == "," || (n.empty() && x < last - 1 && Form(x + 2) == ",")) return true;
  if (IsClauseAfterConjunction(a)) return true;
  // The stem "hebb" or "zijn" followed by a participle at the end or before a "c" word ends the
  // group.
  if (IsOneOf(Lemma(x), {"hebb", "zijn"}) && HasParticipleMark(x + 1) && (x + 2 == last || Code(x + 2) == "c")) {
    return true;
  }
  if (HasTeVerbAfter(a)) return true;
  if (n == "om" && StartsTeInfinitiveGroup(static_cast<std::int16_t>(x + 1))) return true;
  if (Form(last) == "?" && n == "wat") return true;
  // The last word, a "c" or "2" code, "dat", or no finite verb after x all end the group.
  if (x + 1 == last || IsOneOf(Code(x + 1), {"c", "2"}) || n == "dat" || NoFiniteVerbAfter(a)) return true;
  const bool verbNext = Code(x + 1) == "v";
  // When the next word is an auxiliary or a verb after a modal, the group ends on what comes two
  // words on: a comma, a quote then a comma, "worden", "dat", the end, or a "c" or "p" code.
  if ((IsOneOf(n, {"worden", "werden", "zijn", "hebben"}) || (verbNext && (HasModalKind(x) || HasVerbClass(x))) ||
       (verbNext && HasModalKind(x + 1))) &&
      x < last - 1) {
    const std::string_view f2 = Form(x + 2);
    if (f2 == "," || (f2 == "'" && x < last - 2 && Form(x + 3) == ",") || f2 == "worden" ||
        (n == "worden" && f2 == "zijn") || NoFiniteVerbAfter(static_cast<std::int16_t>(x + 1)) || x + 2 == last ||
        IsOneOf(Code(x + 2), {"c", "p"}) || f2 == "dat") {
      return true;
    }
  }
  return false;
}

// End B, steps 2 to 5; false clears Found.
bool AuxiliaryGroupEnd(ScanWork& w, long verb, long verbPart, std::int16_t& last, long k, std::string_view n,
                       std::int16_t after) {
  // A true result keeps found. The function may also move last on to the final verb of the group.
  const long x = last;
  if (Lemma(verb) == "sei" && Form(x - 1) == "zu") return true;
  const char participle = PartOf(x, k).ParticipleKind();
  // A modal-like finite verb with a last verb of number 43 or 45 that is not a participle sets
  // Skip. A modal right after it becomes the last verb.
  if (IsWordInSentence(verb) && IsPartNumber(verbPart) &&
      IsModalLikeVerb(static_cast<std::int16_t>(verb), static_cast<std::int16_t>(verbPart)) && participle != 'g' &&
      !(participle == 'G' && n == "hebben") && !IsOneOf(Lemma(x), {"hebb", "zijn"}) && Is4345(x, k) &&
      FirstStemVariant(x) != 4) {
    w.Skip = 1;
    if (Code(x + 1) == "v" && HasModalKind(x + 1)) last = static_cast<std::int16_t>(x + 1);
    return true;
  }
  // In a "zullen hebben/zijn" perfect, the "hebb"/"zijn" word is followed by a participle.
  const bool zullenPerfect = Lemma(verb) == "zull" && IsOneOf(Lemma(x), {"hebb", "zijn"}) && HasParticipleMark(x + 1);
  if (HasParticipleMark(x, k) || HasModalKind(x, k) || HasVerbClass(x) || zullenPerfect) {
    // A participle, modal or infinitive-taking verb completes the group unless it comes after
    // "te".
    if (!(x > 1 && Form(x - 1) == "te")) {
      if (zullenPerfect) return true;
      // When an "om te" group follows, last moves to its verb, but only if that verb is the
      // second-to-last word or stands before "te worden" at the end.
      if (n == "om" || (after < WordCount && Form(after + 1) == "om")) {
        if (StartsTeInfinitiveGroup(after)) {
          std::int16_t a = static_cast<std::int16_t>(after + 1);
          std::int16_t p = 1;
          std::int16_t status = 0;
          while (status != kStepAtEdge && Code(a, p) != "v") NextPosition(a, p, status);
          if (status != kStepAtEdge &&
              (a == WordCount - 1 || (a == WordCount - 3 && Form(a + 1) == "te" && Form(a + 2) == "worden"))) {
            last = a;
          }
        }
      }
      return true;
    }
  }
  // "hebben" with "ligg", "sta", "zitt" or "hang" of number 43 or 45 also ends the group.
  if (Lemma(verb) == "hebb" && Is4345(x, k) && IsOneOf(Lemma(x), {"ligg", "sta", "zitt", "hang"})) return true;
  if (Lemma(verb) == "zijn" && Is4345(x, k) && participle != 'g' && participle != 'G') return true;
  return false;
}

}  // namespace

// n is the form after the last verb. Branches A, B and C are tried in order. found is cleared when
// no branch matches, or when branch B's end test fails.
void ScanVerbCluster(ScanWork& w, std::int16_t verb, std::int16_t verbPart, std::int16_t& last, std::int16_t lastPart,
                     std::uint8_t& found, std::int16_t& after) {
  const long x = last;
  const long k = lastPart;
  const std::string n{Form(x + 1)};
  // Branch A: the finite verb takes an infinitive.
  if (HasModalKind(verb, verbPart) || HasVerbClass(verb)) {
    if (InfinitiveGroupComplete(x, k, n)) {
      SetCodeByPosition(w);
      // after skips over up to two verbs that follow the last verb. For example, with x at 4 and
      // verbs at 5 and 6, after is 7.
      if (Code(x + 1) == "v" && x < WordCount - 1 && Code(x + 2) == "v") {
        after = static_cast<std::int16_t>(x + 3);
      } else if (Code(x + 1) == "v") {
        after = static_cast<std::int16_t>(x + 2);
      } else {
        after = static_cast<std::int16_t>(x + 1);
      }
      return;
    }
  }
  // Branch B: an auxiliary.
  const std::string_view vf = Form(verb);
  const bool auxiliary = IsAuxAt(verb, verbPart) || vf == "zijn er" ||
                         (vf.find(' ') != std::string_view::npos && vf.substr(0, 5) == "hebb ");
  if (auxiliary && x < WordCount && AuxiliaryGroupComplete(x, n)) {
    SetCodeByPosition(w);
    after = static_cast<std::int16_t>(Code(x + 1) == "v" ? x + 2 : x + 1);
    if (!AuxiliaryGroupEnd(w, verb, verbPart, last, k, n, after)) found = 0;
    return;
  }
  // Branch C.
  if (IsAuxAt(x, k) && x == WordCount - 1 && HasParticipleMark(verb, verbPart)) {
    SetCodeByPosition(w);
    after = static_cast<std::int16_t>(Code(x + 1) == "v" ? x + 2 : x + 1);
    return;
  }
  // A te-infinitive before the end, a comma, or a "2" or "p" word is a main clause when the verb
  // follows the subject start, and an inverted clause otherwise.
  if (Form(x - 1) == "te" && (x + 1 == WordCount || n == "," || IsOneOf(Code(x + 1), {"2", "p"}))) {
    after = static_cast<std::int16_t>(x + 1);
    w.ClauseCode = verb > w.SubjectStart ? kMainClause : kInvertedClause;
    return;
  }
  // No branch matched, so the group is not complete.
  found = 0;
}

}  // namespace zr
