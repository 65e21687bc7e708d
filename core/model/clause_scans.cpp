#include "core/model/clause_scans.h"

#include <initializer_list>
#include <string_view>

#include "core/base/range_error.h"
#include "core/base/short_string.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/cursor_walk.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::IsCode;
using grammar::IsOneOf;

namespace {

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

using Walk = CursorWalk;

// G(x): the grammar code of part 1 of x's first reading.
bool WordCodeIs(long x, char code) { return IsCode(GrammarCodeAt(x, 1), code); }

bool FormIs(long x, std::string_view form) { return FormAt(x).view() == form; }

// The subject mark: the tense character of pair 1 of a part.
char SubjectMark(long x, long k) { return PartAt(x, k).TensePairs[1].Tense; }

void SetSubjectMark(long x, long k, char mark) {
  if (TReading* r = FirstReadingOf(x)) r->Parts[k].TensePairs[1].Tense = mark;
}

// "x splits into A, B (, C)": the readings of x, at part k, cover exactly
// these codes between them.
bool Splits(long x, long k, std::string_view a, std::string_view b) {
  return ReadingsCoverCodes(2, static_cast<std::int16_t>(x), static_cast<std::int16_t>(k), a, b);
}
bool Splits(long x, long k, std::string_view a, std::string_view b, std::string_view c) {
  return ReadingsCoverCodes(3, static_cast<std::int16_t>(x), static_cast<std::int16_t>(k), a, b, c);
}

bool IsPastParticipleKind(char kind) { return kind == 'g' || kind == 'G'; }

// Word x is capitalised: case code 1 of its Decoration.
bool IsCapitalised(long x) { return DecorationAt(x) % 3 == kDecorationCaseCapitalised; }

// A subject at (w, k): a noun part confirmed as subject, or a Dutch subject
// pronoun. Outside the sentence there is none.
bool IsSubjectAt(const Walk& p) {
  if (p.Is('n') && SubjectMark(p.w, p.k) == '1') return true;
  return IsWordInSentence(p.w) && IsDutchSubjectPronoun(p.w);
}

// The companion tests, without the check of their argument: the clause
// scans also ask them about the word just past the sentence.

// The first "v" part from (a + 1, 1) itself.
bool FindNextVerb(long a, Walk& s) {
  s = Walk(a + 1, 1);
  return WalkForwardTo(s, true, [](const Walk& p) { return p.Is('v'); });
}

bool SubjectFollowsFrom(long a) {
  Walk s(a, 1);
  return WalkForwardTo(s, true, IsSubjectAt);
}

bool VerbComesBeforeSubjectFrom(long a) {
  Walk s(a + 1, 1);
  for (;;) {
    if (s.Is('v')) return true;
    if (IsSubjectAt(s)) return false;
    if (!s.Step()) return true;
  }
}

// IsAuxiliaryVerbAt for the clause's finite verb part, which may be a part
// the verb does not have (0 when the caller found no verb part).
bool HasPartNumber(long k) { return k >= 1 && k <= kMaxParts; }

bool CompletesGroup(long a, long k) {
  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return p.IsAny({"v", "w", "s"}); }) || !s.Is('v')) return false;
  // A te-infinitive closes the group.
  if (FormIs(s.w - 1, "te")) return true;
  if (!IsPastParticipleKind(s.Part().ParticipleKind())) return false;
  if (!HasPartNumber(k) || !IsAuxiliaryVerbAt(static_cast<std::int16_t>(a), static_cast<std::int16_t>(k))) {
    return false;
  }
  // The participle the auxiliary takes: its form is the one built from the
  // verb's lemma (a multi-word reading holds the lemma inside its form).
  const TReading& r = ReadingAt(s.w);
  const bool multiWord = r.Mark == "^";
  Str255 built;
  BuildDutchParticiple(s.k, r, multiWord ? r.Form.view() : r.Lemma.view(), built);
  return multiWord ? built.Pos(r.Lemma.view()) != 0 : built == r.Form.view();
}

}  // namespace

// ---- Companion tests of FindClauseEnd ----------------------------------------

bool NextVerbIsParticiple(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(0, 0);
  return FindNextVerb(a, s) && IsPastParticipleKind(s.Part().ParticipleKind());
}

bool NextVerbIsFinalParticiple(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(0, 0);
  return FindNextVerb(a, s) && IsPastParticipleKind(s.Part().ParticipleKind()) && NoVerbFollows(s.w, s.k);
}

bool NextVerbInSemanticSet(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(0, 0);
  return FindNextVerb(a, s) && IsInSemanticSet(s.Part().SemanticNumber);
}

bool HasGeVerbReading(std::int16_t a) {
  CheckWordNumber(a);
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (IsCode(r->Parts[1].GrammarCode, 'v') && IsPastParticipleKind(r->Parts[1].ParticipleKind())) return true;
  }
  return false;
}

bool CommaOpensInsertion(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a, 1);
  if (!s.Step()) return false;
  return WalkForwardTo(s, true,
                       [](const Walk& p) {
                         return p.IsAny({"v", "w", "2", "c"}) || p.Form() == ",";
                       }) &&
         s.Form() == ",";
}

bool SubjectBeforeVerb(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a, 1);
  auto confirmedNoun = [](const Walk& p) { return p.Is('n') && SubjectMark(p.w, p.k) == '1'; };
  return WalkForwardTo(s, true,
                       [&](const Walk& p) {
                         return confirmedNoun(p) || p.IsAny({"v", "w"});
                       }) &&
         confirmedNoun(s);
}

bool NextVerbCompletesGroup(std::int16_t a, std::int16_t k) {
  CheckWordNumber(a);
  grammar::CheckPartNumber(k);
  return CompletesGroup(a, k);
}

bool SubjectFollows(std::int16_t a) {
  CheckWordNumber(a);
  return SubjectFollowsFrom(a);
}

bool VerbComesBeforeSubject(std::int16_t a) {
  CheckWordNumber(a);
  return VerbComesBeforeSubjectFrom(a);
}

// ---- FindClauseEnd -----------------------------------------------------------

namespace {

// One run of FindClauseEnd: the clause's finite verb (V, K), the limit L,
// the caller's mode M, and the scan position (w, k) with its status.
class ClauseEndScan {
 public:
  ClauseEndScan(std::uint8_t mode, std::int16_t start, std::int16_t verbWord, std::int16_t verbPart, std::int16_t limit)
      : M(mode), V(verbWord), K(verbPart), L(limit), s(start + 1, 1) {}

  std::uint8_t Run() {
    WalkToStop();
    if (s.Found() && s.w < L && s.Form() == "om" && !SettleOmGroup()) return 0;
    return Decide();
  }

 private:
  const std::uint8_t M;
  const std::int16_t V;
  const std::int16_t K;
  const std::int16_t L;
  Walk s;

  // ---- Abbreviations ----

  bool Aux1() const { return IsAuxiliaryVerbAt(V, 1); }
  bool AuxK() const { return HasPartNumber(K) && IsAuxiliaryVerbAt(V, K); }
  bool Modal1() const { return PartAt(V, 1).AuxiliaryKind() == 'm'; }
  bool ModalK() const { return HasPartNumber(K) && PartAt(V, K).AuxiliaryKind() == 'm'; }
  bool AuxiliaryKindK() const { return HasPartNumber(K) && IsAuxiliaryKindAt(V, K); }

  // SubPrep: a subordinator or a preposition follows.
  bool SubPrep() const { return HasPartOfClass(static_cast<std::int16_t>(s.w + 1), "2") || WordCodeIs(s.w + 1, 'p'); }

  // AmbAtLimit: the word just before the limit is a noun or a verb (or an
  // adjective too) and nothing has settled it yet.
  bool AmbAtLimit() const {
    return s.w == L - 1 && ReadingCountAt(s.w) > 1 && (Splits(s.w, s.k, "n", "v") || Splits(s.w, s.k, "a", "n", "v"));
  }

  // AdjVerb: an adjective (or adverb, or participle) that is also a verb.
  bool AdjVerb() const {
    return Splits(s.w, s.k, "a", "d", "v") || Splits(s.w, s.k, "a", "v") || Splits(s.w, s.k, "a", "v", "r");
  }

  // GeTail: after an auxiliary, an ambiguous ge- participle before a
  // conjunction or a preposition closes the group.
  bool GeTail() const {
    return AuxK() &&
           (Splits(s.w, s.k, "a", "v") || Splits(s.w, s.k, "d", "v") || Splits(s.w, s.k, "a", "d", "v") ||
            Splits(s.w, s.k, "n", "v", "r")) &&
           IsGeVerbAt(s.w, s.k) && (WordCodeIs(s.w + 1, 'c') || WordCodeIs(s.w + 1, 'p'));
  }

  // The participle of the auxiliary's group before a subordinator or
  // preposition: "... heeft gemaakt dat".
  bool ParticipleBeforeSubPrep() const { return SubPrep() && AdjVerb() && Aux1() && HasGeVerbReading(s.w); }

  // ---- Phase 1, the walk ----

  void WalkToStop() {
    for (;;) {
      if (!s.Found() || s.w >= L) return;
      if (StopsWalk()) return;
      if (s.w < WordCount && s.Form() == "," && CommaOpensInsertion(s.w)) {
        // An inserted phrase: on to the comma that closes it.
        do {
          ++s.w;
        } while (s.w < WordCount && FormAt(s.w) != ",");
        s.k = 1;
      }
      s.Step();
    }
  }

  // The stop conditions in their order; 3, 4, 10 and 14 are the
  // abbreviations AmbAtLimit, the participle before SubPrep, GeTail and an
  // "-end" form ("y").
  bool StopsWalk() {
    return StopsAtVerb() || StopsAtAuxiliaryOrPredicate() || AmbAtLimit() || ParticipleBeforeSubPrep() ||
           StopsAtSubordinateClause() || StopsAtDatAfterPostureVerb() || StopsAtCommaBeforeDie() ||
           StopsAtPrepositionBeforeWie() || StopsAtParticipleBeforeBreak() || GeTail() || StopsAtComma() ||
           StopsAtOmTeGroup() || StopsAtOmTe() || s.Is('y');
  }

  // 1. A verb, except "zijn" after an auxiliary, the possessive of "heeft
  //    zijn boek gelezen".
  bool StopsAtVerb() const { return s.Is('v') && !(Aux1() && s.Form() == "zijn"); }

  // 2. An auxiliary or a predicate adjective.
  bool StopsAtAuxiliaryOrPredicate() const { return s.IsAny({"w", "s"}); }

  // 5. A subordinate clause opens here.
  bool StopsAtSubordinateClause() { return s.w < WordCount && SubordinatorTestAsks() && SubordinateClauseAt(s.w); }

  // The subordinator test: should SubordinateClauseAt be asked at w?
  bool SubordinatorTestAsks() const {
    if (HasPartOfClass(s.w, "2") && !SubordinatorException()) return true;
    // The conjunction check.
    if ((s.Is('c') || s.Form() == "of" || PartTextIs(s.w, PartAt(s.w, 1).Text.view(), "or")) &&
        !(Modal1() || CompletesGroup(V, K))) {
      return true;
    }
    if ((IsOneOf(s.Form(), {"hoeveel", "dat", "wat"}) || IsIndirectQuestionAdverb(s.Form())) &&
        !IsSettledDemonstrative(s.w)) {
      return true;
    }
    if (IsIndirectQuestionWhich(s.w)) return true;
    // A group reaching past a relative "waarin" would take that clause's
    // verb as its own closing verb.
    if (IsWaarRelativeAt(s.w)) return true;
    // A relative pronoun after a preposition belongs to its phrase.
    if (IsOneOf(s.Form(), {"die", "wie"}))
      return !(s.w > 1 && WordCodeIs(s.w - 1, 'p')) && !IsSettledDemonstrative(s.w);
    return false;
  }

  bool SubordinatorException() const {
    // "als" before the participle of the auxiliary: "als gezegd".
    if (s.Form() == "als" && 1 < s.w && s.w < WordCount && Aux1() && NextVerbIsParticiple(s.w)) return true;
    if (ModalK()) return true;
    if (FormIs(V, "zijn er") && !ReadingsMatchFirst(s.w)) return true;
    return Modal1() && s.Form() == "om";
  }

  // 6. "dat" in the clause of a verb of posture, when a subordinate clause
  //    opens at the word before it.
  bool StopsAtDatAfterPostureVerb() {
    return IsPostureVerb(V) && !NextVerbInSemanticSet(s.w) && s.Form() == "dat" &&
           SubordinateClauseAt(static_cast<std::int16_t>(s.w - 1));
  }

  // 7. A comma before the relative "die".
  bool StopsAtCommaBeforeDie() const { return s.w < WordCount && s.Form() == "," && FormIs(s.w + 1, "die"); }

  // 8. A preposition before the relative "wie".
  bool StopsAtPrepositionBeforeWie() {
    return s.w < WordCount && WordCodeIs(s.w, 'p') && FormIs(s.w + 1, "wie") && SubordinateClauseAt(s.w);
  }

  // 9. A participle or verb before a clause break.
  bool StopsAtParticipleBeforeBreak() const {
    return s.w < WordCount && ReadingCountAt(s.w) > 1 && Splits(s.w, s.k, "r", "v") && NextIsClauseBreak(s.w);
  }

  // 11. A comma, unless it follows the subject of an auxiliary or modal
  //     group that goes on after it.
  bool StopsAtComma() {
    if (!(s.w < WordCount && s.Form() == ",")) return false;
    if (IsSubjectCandidate(s.w) &&
        ((AuxK() && NextVerbIsParticiple(s.w)) || (ModalK() && NextVerbInSemanticSet(s.w)))) {
      return false;
    }
    const auto next = static_cast<std::int16_t>(s.w + 1);
    if (IsOneOf(GrammarCodeAt(next, s.k), {"c", "2"})) return true;
    if (HasPartOfClass(next, "2")) return true;
    if (((SubjectBeforeVerb(next) && !NextVerbIsFinalParticiple(s.w)) ||
         (WordCodeIs(next, 'v') && SubordinateClauseAt(s.w))) &&
        !StartsTeInfinitiveGroup(next)) {
      return true;
    }
    return M == 5 && WordCodeIs(next, 'v');
  }

  // 12. "om" opening a te-infinitive group (silenced by the test).
  bool StopsAtOmTeGroup() { return s.Form() == "om" && StartsTeInfinitiveGroup(s.w); }

  // 13. The joined form "om te" before a verb.
  bool StopsAtOmTe() const { return s.Form() == "om te" && s.w < WordCount && WordCodeIs(s.w + 1, 'v'); }

  // ---- Phase 2, an "om" group ----

  // The group's verb after "te" becomes the position to decide on, and "om"
  // is written as nothing. False when no "te" follows: the result is 0.
  bool SettleOmGroup() {
    const std::int16_t o = s.w;
    std::int16_t x = 0;
    std::int16_t kx = 0;
    bool notFound = ScanNounPhrase(o, x, kx);
    if (notFound && o < WordCount && WordCodeIs(o + 1, 'd')) {
      notFound = ScanNounPhrase(static_cast<std::int16_t>(o + 1), x, kx);
    }
    if (notFound) {
      x = static_cast<std::int16_t>(o + 1);
      kx = 1;
    }
    // "om te lezen": "te" right after "om" opens the group as
    // StartsTeInfinitiveGroup takes it; the walk to "te" starts on it.
    const bool teAfterOm = notFound && LemmaAt(o + 1) == "te";
    if (notFound && !teAfterOm && (o == WordCount || !FormAt(o + 1).Empty())) return true;  // decide at o

    Walk t(x, kx);
    if (!WalkForwardTo(t, teAfterOm, [](const Walk& p) { return LemmaAt(p.w) == "te"; })) return false;
    if (WalkForwardTo(t, false, [](const Walk& p) { return p.Is('v'); })) {
      if (TReading* r = FirstReadingOf(o)) r->Parts[1].Text = "*";
    }
    s = t;
    return true;
  }

  // ---- Phase 3, deciding ----

  bool Accepted() {
    if (s.Is('v') && !(s.w > 1 && FormIs(s.w - 1, "("))) return true;
    if (s.IsAny({"w", "s"})) return true;
    if (ParticipleBeforeSubPrep()) return true;
    if (Splits(s.w, s.k, "r", "v")) return true;
    // "of" right after the clause's verb, before a verb that opens a clause
    // of its own.
    if (s.Form() == "of" && V == s.w - 1 && WordCodeIs(s.w + 1, 'v') && IsSubjectCandidate(s.w) &&
        SubordinateClauseAt(static_cast<std::int16_t>(s.w + 1))) {
      return true;
    }
    return AmbAtLimit() || GeTail();
  }

  std::uint8_t Decide() {
    if (!s.Found() || s.w >= L || (s.Form() == "zijn" && FormIs(s.w - 1, "die"))) return 0;
    if (!Accepted()) return 0;

    // 1. The ge- participle closing an auxiliary group.
    if (GeTail()) {
      KeepReadingsOfClassOrMarked(s.w, 'v');
      return static_cast<std::uint8_t>(s.w);
    }
    if (AmbAtLimit() || Splits(s.w, s.k, "r", "v")) {
      // 2. A noun-or-verb word: after a sentence-initial main verb it is
      //    the noun, and so after "zijn er" (Zijn er nog vragen?), where
      //    no infinitive can hang on the verb (a participle still can).
      const bool existentialBe = LemmaAt(V) == "zijn" && FormIs(V + 1, "er") && !HasGeVerbReading(s.w);
      const bool auxiliary = AuxK() || IsAuxiliaryVerbAt(s.w, 1) || ModalK() || PartAt(s.w, 1).AuxiliaryKind() == 'm';
      if (V == 1 && (existentialBe || !auxiliary)) {
        TakeAsNoun();
        return 0;
      }
      KeepReadingsOfClass(s.w, 'v');
    } else if (SubPrep() && AdjVerb()) {
      // 3. The verb before a subordinator or preposition.
      KeepReadingsOfClass(s.w, 'v');
      if (HasPartOfClass(static_cast<std::int16_t>(s.w + 1), "2")) {
        KeepReadingsOfClass(static_cast<std::int16_t>(s.w + 1), '2');
      }
    }

    // 4. A clause closed by "of" ends on the word after it, which must lie
    //    before the limit like every result.
    std::int16_t w = s.w;
    if (FormIs(w, "of")) {
      ++w;
      if (w >= L) return 0;
    }

    // 5. Mode 5: "is het" opens a question, and a verb right after the
    //    clause's verb may open a clause of its own.
    if (w < WordCount && M == 5 && WordCodeIs(w, 'v')) {
      if (FormIs(w, "is") && FormIs(w + 1, "het")) {
        KeepReadingsOfClassOrMarked(static_cast<std::int16_t>(w + 1), 'n');
        return 0;
      }
      if (w == V + 1 && !(AuxiliaryKindK() || IsAuxiliaryKindAt(w, 1) || ModalK())) {
        // A modal in its plural or infinitive form completes the group.
        const TTranslationPart& part = PartAt(w, 1);
        if (part.AuxiliaryKind() == 'm' && IsInSemanticSet(part.SemanticNumber)) return static_cast<std::uint8_t>(w);
        if (SubordinateClauseAt(V)) return 0;
      }
      return static_cast<std::uint8_t>(w);
    }
    if (FormIs(w - 1, "en")) return 0;
    return static_cast<std::uint8_t>(w);
  }

  // The word at w is taken as a noun: after a preposition and an
  // adjective, the adjective and the noun readings stay; otherwise the
  // verb readings go.
  void TakeAsNoun() {
    const std::int16_t w = s.w;
    if (w > 2 && (WordCodeIs(w - 1, 'a') || Splits(w - 1, 1, "a", "n")) && ReadingAt(w - 1).PartsUsed == 1 &&
        WordCodeIs(w - 2, 'p')) {
      KeepReadingsOfClass(static_cast<std::int16_t>(w - 1), 'a');
      KeepReadingsOfClass(w, 'n');
    } else {
      DropReadingsWithClass(w, 'v');
    }
  }
};

}  // namespace

std::uint8_t FindClauseEnd(std::uint8_t mode, std::int16_t start, std::int16_t verbWord, std::int16_t verbPart,
                           std::int16_t limit) {
  CheckWordNumber(start);
  CheckWordNumber(verbWord);
  return ClauseEndScan(mode, start, verbWord, verbPart, limit).Run();
}

// ---- SubordinateClauseAt -----------------------------------------------------

namespace {

// Word a becomes the subject of the clause it opens: its noun readings
// stay, or, without one, its first reading becomes a noun of class "1";
// either way confirmed as subject.
void MakeClauseSubject(std::int16_t a) {
  if (HasPartOfClass(a, "n")) {
    KeepReadingsOfClassOrMarked(a, 'n');
  } else {
    KeepFirstReading(a);
    if (TReading* r = FirstReadingOf(a)) {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = "1";
    }
  }
  SetSubjectMark(a, 1, '1');
}

// 4. The walk met the clause's subject first: a verb must follow it.
bool SubjectThenVerb(std::int16_t a, Walk& s) {
  const std::int16_t ws = s.w;
  const std::int16_t ks = s.k;
  if (!WalkForwardTo(s, false, [](const Walk& p) { return p.IsAny({"v", "w", "s"}); })) return false;
  if (FormIs(a, "dat") && SubjectMark(ws, ks) == '4') {
    // "dat" with a subject after it is the subordinator, and the candidate
    // its subject.
    KeepReadingsOfClassOrMarked(a, '2');
    SetSubjectMark(ws, ks, '1');
  }
  // A second verb after "en" shares the clause of the verb before it.
  return !(s.w > 1 && s.k == 1 && FormIs(s.w - 1, "en") && !NoVerbPrecedes(s.w, s.k));
}

// 5. and 6. The walk met a verb first at v.
bool VerbThenSubject(std::int16_t a, Walk& s) {
  const std::int16_t v = s.w;
  if (FormIs(v + 1, ",")) return false;
  if (WalkForwardTo(s, false, [v](const Walk& p) { return IsSubjectAt(p) || AgreesWithSubject(p.w, p.k, v); })) {
    const std::int16_t w = s.w;
    if (w > 1 && FormIs(w, "die") && WordCodeIs(w - 1, 'n') && a > 1 && IsAuxiliaryVerbAt(a - 1, 1) &&
        HasGeVerbReading(v)) {
      return false;
    }
    return !(w > 1 && FormIs(w - 1, "meer"));
  }

  // 6. No subject after the verb: the clause opens at a when a is the
  //    relative pronoun or "dat" and the verb follows directly, when a verb
  //    comes before any subject, or at ", dat" + verb.
  const bool datOrDie = IsOneOf(FormAt(a), {"die", "dat"});
  const bool opens = (datOrDie && (FormIs(a + 1, "zijn") || WordCodeIs(a + 1, 'v')) && v == a + 1) ||
                     (IsOneOf(FormAt(a), {"dat", "wie", "die"}) && VerbComesBeforeSubjectFrom(a)) ||
                     (FormIs(a, ",") && FormIs(a + 1, "dat") && v == a + 2);
  if (!opens) return false;
  // The relative pronoun is then the clause's own subject.
  if ((v == a + 1 && v == WordCount - 1) || IsOneOf(FormAt(a), {"die", "dat", "wie"})) MakeClauseSubject(a);
  return true;
}

}  // namespace

bool SubordinateClauseAt(std::int16_t a) {
  CheckWordNumber(a);
  // 1. "er is" after the word.
  if (FormIs(a + 1, "er is")) return true;

  // 2. "hoeveel" before a verb.
  if (FormIs(a, "hoeveel")) {
    Walk s(a + 1, 1);
    return WalkForwardTo(s, true, [](const Walk& p) { return p.IsAny({"v", "w", "s"}); });
  }

  // 3. To the first verb or subject.
  const bool dat = FormIs(a, "dat");
  const bool datBeforeRelative = dat && IsOneOf(FormAt(a + 1), {"die", "dat"}) && VerbComesBeforeSubjectFrom(a + 1);
  auto subjectNoun = [dat](const Walk& p) {
    if (!p.Is('n')) return false;
    const char mark = SubjectMark(p.w, p.k);
    return mark == '1' || IsDutchSubjectPronoun(p.w) || (dat && mark == '4');
  };
  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [&](const Walk& p) {
        return p.IsAny({"v", "s", "w"}) || subjectNoun(p) || datBeforeRelative;
      })) {
    return false;
  }

  if ((subjectNoun(s) && s.Form() != "hen") || datBeforeRelative) return SubjectThenVerb(a, s);
  return VerbThenSubject(a, s);
}

std::uint8_t ClauseTypeAfter(std::int16_t a) { return SubordinateClauseAt(a) ? 1 : 0; }

namespace {

// A finite verb before word a: the noun there belongs to a clause, not to a
// heading ("Nieuwe en volledig herschreven LTSP, waarbij ...").
bool FiniteVerbBefore(long a) {
  for (long x = 1; x < a; ++x) {
    const char kind = PartAt(x, 1).ParticipleKind();
    if (WordCodeIs(x, 'v') && kind != 'g' && kind != 'G') return true;
  }
  return false;
}

}  // namespace

bool IsWaarRelativeAt(std::int16_t a) {
  CheckWordNumber(a);
  return a > 1 &&
         IsOneOf(FormAt(a), {"waarin", "waarbij", "waarop", "waarmee", "waaruit", "waarnaar", "waaraan", "waarvoor",
                             "waarvan", "waarover", "waartegen", "waarachter"}) &&
         (WordCodeIs(a - 1, 'n') ||
          (a > 2 && FormAt(a - 1) == "," && WordCodeIs(a - 2, 'n') && FiniteVerbBefore(a - 2)));
}

// ---- IsClauseAfterConjunction ------------------------------------------------

bool IsClauseAfterConjunction(std::int16_t a) {
  CheckWordNumber(a);
  auto opensClause = [](const Walk& p) { return IsOneOf(p.Form(), {",", "dat", "die", "(", "zodat"}); };
  Walk s(a + 1, 1);
  while (s.Found() && !opensClause(s)) {
    // Only prepositional phrases stand between.
    if (!s.Is('p')) return false;
    std::int16_t h = 0;
    std::int16_t kh = 0;
    if (!ScanNounPhrase(s.w, h, kh)) {
      s = Walk(h, kh);
      s.Step();
    } else {
      // A preposition before an uncoded word in capitals (an abbreviation).
      if (!(s.w < WordCount && DecorationAt(s.w + 1) == kDecorationCaseAllCapitals &&
            GrammarCodeAt(s.w + 1, 1).Empty())) {
        return false;
      }
      if (s.w + 2 > WordCount) {
        s.status = kStepAtEdge;
      } else {
        s = Walk(s.w + 2, 1);
      }
    }
  }
  return s.Found() && opensClause(s);
}

// ---- AdjustClauseStart -------------------------------------------------------

namespace {

// 1. An opening subject noun phrase closed by a comma (after a second noun
//    phrase, perhaps) or a dash: the clause starts after it.
std::int16_t StartAfterNounPhrase(std::int16_t h, std::int16_t kh) {
  if (SubjectMark(h, kh) != '1') return 0;
  if (FormIs(h + 1, ",") && SubjectFollowsFrom(h + 2) && !NextIsCommaBeforeVerb(static_cast<std::int16_t>(h + 1))) {
    return static_cast<std::int16_t>(h + 2);
  }
  std::int16_t h2 = 0;
  std::int16_t k2 = 0;
  if (!ScanNounPhrase(h, h2, k2) && SubjectMark(h2, k2) == '1' && h2 < WordCount - 1 && FormIs(h2 + 1, ",") &&
      SubjectFollowsFrom(h2 + 2) && !NextIsCommaBeforeVerb(static_cast<std::int16_t>(h2 + 1))) {
    return static_cast<std::int16_t>(h2 + 2);
  }
  Walk d(h + 1, 1);
  if (WalkForwardTo(d, true, [](const Walk& p) { return p.Form() == "-"; }) && d.w < WordCount &&
      IsCapitalised(d.w + 1) && !WordCodeIs(d.w, 'n')) {
    return static_cast<std::int16_t>(d.w + 1);
  }
  return 0;
}

// 2. No noun phrase: past the uncoded words (and "ok") at the start, a
//    comma before a subject or a dash before a capital opens the clause.
std::int16_t StartAfterUncodedRun() {
  Walk p(1, 1);
  if (!WalkForwardTo(p, true,
                     [](const Walk& q) { return !(q.Code() == kNulCode || q.Code().Empty() || q.Form() == "ok"); })) {
    return 0;
  }
  if (p.Form() == "," && SubjectFollowsFrom(p.w + 1)) return static_cast<std::int16_t>(p.w + 1);
  if (p.Form() == "-" && p.w < WordCount && IsCapitalised(p.w + 1)) return static_cast<std::int16_t>(p.w + 1);
  if (p.w == 1 && IsCode(GrammarCodeAt(1, p.k), 'n') && FormIs(2, "-") && 1 < WordCount - 1 && IsCapitalised(3)) {
    return 3;
  }
  return 0;
}

}  // namespace

void AdjustClauseStart(std::int16_t& s, std::int16_t& moved) {
  CheckWordNumber(s);
  std::int16_t h = 0;
  std::int16_t kh = 0;
  const std::int16_t start =
      ScanNounPhrase(static_cast<std::int16_t>(s - 1), h, kh) ? StartAfterUncodedRun() : StartAfterNounPhrase(h, kh);
  if (start != 0) {
    s = start;
    moved = 1;
  }
}

}  // namespace zr
