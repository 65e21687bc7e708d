// The scan's existential rules: clauses whose finite verb comes before the
// subject (after a subordinate clause or a fronted element, er-is and
// zijn-er clauses, questions). Finds the finite verb, the subject after it,
// the verb that closes the group and groups joined by a conjunction.
#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/clause_scan.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;
using namespace scan;

namespace {

// ScanStatus in this shared state is reused as the walk status by several steps. Subject reads a
// zero ScanStatus as a head found, so each walk resets it first.
TClauseTransferState& State() { return ClauseTransferState; }

// A subject head is a word in the sentence whose part has tense char '1', or a Dutch subject
// pronoun.
bool IsSubjectHead(long a, long k) {
  return IsWordInSentence(a) && (TenseChar(a, k) == '1' || IsDutchSubjectPronoun(static_cast<std::int16_t>(a)));
}

// A. Returns false when the sentence ends before a finite verb.
bool FindFiniteVerb(ScanWork& w) {
  // The walk runs from the cursor until it reaches a "v", "w" or "s" code, or a verb homograph
  // whose decoration mod 3 is not 1. At the edge it returns false and the cursor stays where the
  // walk ended.
  std::int16_t status = 0;
  while (true) {
    const std::string_view code = Code(w.Cursor, w.CursorPart);
    if (IsOneOf(code, {"v", "w", "s"})) break;
    if (IsVerbHomograph(w.Cursor, w.CursorPart, false) && DecorationAt(w.Cursor) % 3 != 1) break;
    NextPosition(w.Cursor, w.CursorPart, status);
    if (status == kStepAtEdge) return false;
  }
  // A homograph chosen as the finite verb keeps only its verb readings.
  if (IsVerbHomograph(w.Cursor, w.CursorPart, false)) KeepReadingsOfClass(w.Cursor, 'v');
  w.VerbWord = w.Cursor;
  w.VerbPart = w.CursorPart;
  // GroupFound is cleared here, so only Subject can set it for this clause.
  w.GroupFound = 0;
  return true;
}

// Walks from (a, 1) over adverb and NUL parts; returns the status.
std::int16_t WalkOverAdverbs(std::int16_t& a, std::int16_t& k) {
  // The walk returns kStepAtEdge when it ran past the sentence; a and k are then left at the last
  // position it reached.
  std::int16_t status = 0;
  while (status != kStepAtEdge && IsAdverbOrNul(Code(a, k))) NextPosition(a, k, status);
  return status;
}

// The noun phrase is scanned after the cursor word: a walk over adverbs that
// stopped on the subject's first word (kwam toen ook Jan; staat daar een
// man) leaves the cursor on the word before it.
void StepBeforeSubject(long verb, std::int16_t& a, std::int16_t k) {
  // The cursor only steps back on a first part at least two words after the verb. For example,
  // with the verb at 2 and the subject at 4, a becomes 3; with the subject at 3 it stays, so the
  // cursor never lands on the verb.
  if (k == 1 && a > verb + 1) --a;
}

// B
void SubjectSearch(ScanWork& w) {
  // FindFiniteVerb has just set the cursor to the verb, so wd is the verb word here.
  const long v = w.VerbWord;
  const long wd = w.Cursor;
  // Row B1, "zijn ... er": the subject head is sought from "er". If the head is a determiner, it
  // moves past the determiners to the first part of the word after them.
  if ((Lemma(v) == "zijn" || Form(v) == "zijn er") && Lemma(wd + 1) == "er") {  // B1
    if (ScanHead(w, static_cast<std::int16_t>(wd + 1))) {
      if (RoleAt(w.HeadWord) == "d") {
        w.HeadWord = SkipDeterminers(w.HeadWord);
        w.HeadPart = 1;
      }
    } else {
      // When no head is found, the word after the verb is forced to be a noun subject with tense
      // char '1'. A zero ScanStatus tells Subject it was found.
      State().ScanStatus = 0;
      w.HeadWord = static_cast<std::int16_t>(wd + 1);
      w.HeadPart = 1;
      SetTenseChar(w.HeadWord, 1, '1');
      if (TReading* r = FirstReadingOf(w.HeadWord)) r->Parts[1].GrammarCode = "n";
    }
    return;
  }
  // Row B2: "zijn er" with two allocated parts. Part 2 of the verb word itself is made the subject
  // noun.
  if (ReadingAt(v).PartsAllocated == 2 && Form(v) == "zijn er") {  // B2
    State().ScanStatus = 0;
    w.HeadWord = static_cast<std::int16_t>(wd);
    w.HeadPart = 2;
    SetTenseChar(wd, 2, '1');
    if (TReading* r = FirstReadingOf(wd)) r->Parts[2].GrammarCode = "n";
    return;
  }
  // Row B3: adverbs after the verb are walked over. If the walk runs off the sentence, the cursor
  // is put on the last position reached.
  if (IsAdverbOrNul(Code(wd + 1)) && wd < WordCount) {  // B3
    std::int16_t a = static_cast<std::int16_t>(wd + 1);
    std::int16_t k = 1;
    const std::int16_t status = WalkOverAdverbs(a, k);
    if (status == kStepAtEdge) {
      std::int16_t back = 0;
      PrevPosition(a, k, back);
      PlaceCursor(w, a, k);
    } else if (Code(a, k) == "p") {
      std::int16_t head = 0;
      std::int16_t part = 0;
      PlaceCursor(w, a, k);
      if (ScanPhrase(a, head, part)) {
        if (IsAdverbOrNul(Code(head + 1))) {
          std::int16_t b = static_cast<std::int16_t>(head + 1);
          std::int16_t bk = 1;
          if (WalkOverAdverbs(b, bk) != kStepAtEdge) StepBeforeSubject(w.VerbWord, b, bk);
          PlaceCursor(w, b, bk);
        } else {
          PlaceCursor(w, head, part);
        }
      }
    } else {
      StepBeforeSubject(w.VerbWord, a, k);
      PlaceCursor(w, a, k);
    }
  } else if (Code(wd + 1) == "p") {  // B4
    std::int16_t head = 0;
    std::int16_t part = 0;
    if (ScanPhrase(static_cast<std::int16_t>(wd + 1), head, part)) {
      PlaceCursor(w, head, part);
      std::int16_t h2 = 0;
      std::int16_t p2 = 0;
      if (head < WordCount - 1 && Code(head + 1) == "n" && DecorationAt(head + 1) % 3 == 1 && Code(head + 2).empty() &&
          PartOf(head + 2, 1).Text.StartsWith("-") && ScanPhrase(static_cast<std::int16_t>(head + 2), h2, p2)) {
        PlaceCursor(w, head + 2);
      }
    }
  }
  // B5
  if (w.Cursor < WordCount && Form(w.Cursor + 1) == "geen") PlaceCursor(w, w.Cursor + 1);
  // The head scanned from the final cursor is what Subject tests.
  ScanHead(w, w.Cursor);
}

// C1 step 1: a time expression before the subject.
void StepOverTimeExpression(ScanWork& w) {
  // This runs only when the head is marked "t". The walk starts after the last "t" word and looks
  // for a noun with tense '1', a pronoun or an agreeing word.
  if (MarkAt(w.HeadWord) != "t") return;
  std::int16_t a = w.HeadWord;
  while (a < WordCount && MarkAt(a + 1) == "t") ++a;
  // The walk starts after the time expression: from its own words it would
  // stop at once, the head having passed the subject test.
  if (a < WordCount) ++a;
  std::int16_t k = 1;
  State().ScanStatus = 0;
  const long v = w.VerbWord;
  while (State().ScanStatus != kStepAtEdge) {
    const std::string_view code = Code(a, k);
    if (code == "v" || (code == "n" && TenseChar(a, k) == '1') || IsDutchSubjectPronoun(a) ||
        AgreesWithSubject(a, k, static_cast<std::int16_t>(v))) {
      break;
    }
    NextPosition(a, k, State().ScanStatus);
  }
  // The head is left unchanged if the walk ran off the sentence or met a verb first.
  if (State().ScanStatus == kStepAtEdge || Code(a, k) == "v") return;
  w.HeadWord = a;
  w.HeadPart = k;
  std::int16_t head = 0;
  std::int16_t part = 0;
  // If the new head opens a phrase (decoration mod 3 is 1), the phrase head takes its place when
  // it passes the subject test.
  if (DecorationAt(a) % 3 == 1 && ScanPhrase(a, head, part) && IsSubjectHead(head, part)) {
    w.HeadWord = head;
    w.HeadPart = part;
  }
}

// C
void Subject(ScanWork& w) {
  const long v = w.VerbWord;
  const long wd = w.Cursor;
  // Found means ScanStatus is 0, as set by SubjectSearch or ScanHead.
  const bool found = State().ScanStatus == 0;
  if (found) {
    const long h = w.HeadWord;
    const long hp = w.HeadPart;
    const bool subjectLike =
        IsSubjectHead(h, hp) ||
        (IsWordInSentence(h) &&
         AgreesWithSubject(static_cast<std::int16_t>(h), static_cast<std::int16_t>(hp), static_cast<std::int16_t>(v)));
    // In "noun is/was X", a class-2 head after a noun is a predicate, not a subject, so no group
    // is found.
    const bool predicate =
        LastAllocatedPart(h - 1).GrammarCode == "n" && ClassCodeAt(h, hp) == "2" && IsOneOf(Form(v), {"was", "is"});
    if (!subjectLike || predicate) return;
    StepOverTimeExpression(w);
    // The subject starts at the cursor when the head is the cursor word. Otherwise it starts on
    // the word after the cursor, except that "bijna" starts it itself.
    if (w.HeadWord == wd) {
      w.SubjectStart = static_cast<std::uint8_t>(w.HeadWord);
    } else {
      w.SubjectStart = static_cast<std::uint8_t>(Form(wd) == "bijna" ? wd : wd + 1);
    }
    w.SubjectWord = static_cast<std::uint8_t>(w.HeadWord);
    State().SubjectPart = static_cast<std::uint8_t>(w.HeadPart);
    w.GroupFound = 1;
    // 3. "zijn" as a possessive before a noun.
    const auto s1 = static_cast<std::int16_t>(w.SubjectStart + 1);
    // "zijn" that reads as both "a" and "v" keeps its "a" readings when "a" and "r" words lead on
    // to a noun, as in a possessive before its noun.
    if (Form(s1) == "zijn" && ReadingsCoverCodes(2, s1, 1, "a", "v")) {
      std::int16_t a = static_cast<std::int16_t>(w.SubjectStart + 2);
      std::int16_t k = 1;
      State().ScanStatus = 0;
      while (State().ScanStatus != kStepAtEdge && IsOneOf(Code(a, k), {"a", "r"}))
        NextPosition(a, k, State().ScanStatus);
      if (State().ScanStatus != kStepAtEdge && Code(a, k) == "n") KeepReadingsOfClassOrMarked(s1, 'a');
    }
    return;
  }
  // Row C2: a "t" word after the cursor, followed by a word with no readings. The subject is a
  // tense-'1' noun three words on; otherwise the word with no readings is given the codes "1" and
  // the pair "11".
  if (wd + 2 < WordCount && Code(wd + 1) == "t" && ReadingCountAt(static_cast<std::int16_t>(wd + 2)) == 0) {  // C2
    w.SubjectStart = static_cast<std::uint8_t>(wd + 1);
    State().SubjectPart = 1;
    w.GroupFound = 1;
    if (Code(wd + 3) == "n" && TenseChar(wd + 3) == '1') {
      w.SubjectWord = static_cast<std::uint8_t>(wd + 3);
    } else {
      w.SubjectWord = static_cast<std::uint8_t>(wd + 2);
      if (TReading* r = FirstReadingOf(wd + 2)) {
        TTranslationPart& p = r->Parts[1];
        p.GrammarCode = "1";
        p.OriginalGrammarCode = "1";
        p.ClassCode = "1";
        p.OriginalClassCode = "1";
        SetFirstPair(*r, 1, '1', '1');
      }
    }
    return;
  }
  // Row C3: a clause opening with "die" takes "die" as its subject.
  if (Form(w.Start) == "die") {  // C3
    w.SubjectStart = w.Start;
    w.SubjectWord = w.Start;
    State().SubjectPart = 1;
    w.GroupFound = 1;
  }
}

// A finite verb that takes a te-infinitive keeps a group ending after "te". For any other verb,
// "te" before the clause end sends the clause to the boundary scan.
bool TakesTeInfinitive(long v) {
  return HasModalKind(v) || IsPostureVerb(static_cast<std::int16_t>(v)) || Lemma(v) == "zijn";
}

// A result of 0 means FindClauseEnd found no end.
std::int16_t ClauseEnd(const ScanWork& w, long from, long verb, long part) {
  return FindClauseEnd(w.ClauseCode, static_cast<std::int16_t>(from), static_cast<std::int16_t>(verb),
                       static_cast<std::int16_t>(part), static_cast<std::int16_t>(WordCount));
}

// F: verb groups joined by a conjunction.
void JoinedGroups(ScanWork& w, std::int16_t& finalPart, std::uint8_t& found, std::int16_t& after) {
  // This runs only after a complete group whose last verb is followed by a "c" word.
  if (!(found == 1 && w.FinalVerbWord < WordCount && Code(w.FinalVerbWord + 1) == "c")) return;
  TClauseTransferState& s = State();
  s.ConjunctionWord = static_cast<std::uint8_t>(w.FinalVerbWord + 1);
  s.MoreGroups = 1;
  const bool np = ScanHead(w, s.ConjunctionWord);
  if (np) {
    const char t = TenseChar(w.HeadWord, w.HeadPart);
    // If a head follows the conjunction, it must have tense char '2' or '3' or be a third-person
    // singular subject; otherwise the groups are not joined.
    if (t != '2' && t != '3' && !IsThirdSingularSubject(w.HeadWord, w.HeadPart)) return;
  }
  // In a main or inverted clause, a verb two words after the last verb becomes the new last verb.
  if ((w.ClauseCode == kMainClause || w.ClauseCode == kInvertedClause) && w.FinalVerbWord < WordCount - 1 &&
      Code(w.FinalVerbWord + 2) == "v") {
    w.FinalVerbWord = static_cast<std::int16_t>(w.FinalVerbWord + 2);
    finalPart = FirstVerbPart(w.FinalVerbWord);
  } else {
    // Otherwise the walk for the next verb starts after the head that follows the conjunction, or
    // two words after the last verb.
    if (np) {
      w.Cursor = static_cast<std::int16_t>(w.HeadWord + 1);
      w.HeadPart = 1;
    } else {
      PlaceCursor(w, w.FinalVerbWord + 2);
    }
    // The part number left by the earlier walk may exceed the new word's
    // parts; start such a word at its first part.
    if (w.CursorPart > ReadingAt(w.Cursor).PartsUsed) w.CursorPart = 1;
    std::int16_t status = IsWordInSentence(w.Cursor) ? 0 : kStepAtEdge;
    while (status != kStepAtEdge && !IsOneOf(Code(w.Cursor, w.CursorPart), {"v", "w"})) {
      NextPosition(w.Cursor, w.CursorPart, status);
    }
    if (status == kStepAtEdge) {
      s.MoreGroups = 0;
    } else {
      std::int16_t head = 0;
      std::int16_t part = 0;
      // A verb that opens a subject phrase starts a new clause, so no more groups are joined.
      if (ScanPhrase(w.Cursor, head, part) && IsSubjectHead(head, part)) {
        s.MoreGroups = 0;
      } else {
        w.FinalVerbWord = w.Cursor;
        finalPart = w.CursorPart;
      }
    }
  }
  // 4
  if (s.MoreGroups != 1) return;
  std::int16_t nextPart = 0;
  // NextGroupEnd is the end of the following group. Its first verb part is kept in nextPart for
  // the next round.
  s.NextGroupEnd = ClauseEnd(w, w.FinalVerbWord, w.FinalVerbWord, finalPart);
  if (s.NextGroupEnd != 0) nextPart = FirstVerbPart(s.NextGroupEnd);
  // Each round moves to a later group; the guard ends a walk that would not.
  for (int guard = 0; s.MoreGroups == 1 && guard <= WordCount; ++guard) {
    // With no further end, or a "c" word just before it, the cluster is scanned from the finite
    // verb; otherwise it is scanned from the current last verb.
    if (s.NextGroupEnd == 0 || Code(s.NextGroupEnd - 1) == "c") {
      ScanVerbCluster(w, w.VerbWord, w.VerbPart, w.FinalVerbWord, finalPart, found, after);
      found = 1;
      if (s.NextGroupEnd == 0) {
        s.MoreGroups = 0;
      } else {
        w.FinalVerbWord = s.NextGroupEnd;
        finalPart = nextPart;
        s.NextGroupEnd = ClauseEnd(w, w.FinalVerbWord, w.FinalVerbWord, finalPart);
        if (s.NextGroupEnd != 0) nextPart = FirstVerbPart(s.NextGroupEnd);
      }
    } else {
      std::int16_t groupEnd = s.NextGroupEnd;
      ScanVerbCluster(w, w.FinalVerbWord, finalPart, groupEnd, nextPart, found, after);
      // A cluster that is not complete stops the joining.
      if (found == 0) {
        s.MoreGroups = 0;
      } else {
        const std::int16_t end = ClauseEnd(w, s.NextGroupEnd, w.FinalVerbWord, finalPart);
        if (end == 0) {
          s.MoreGroups = 0;
          w.FinalVerbWord = s.NextGroupEnd;
        } else {
          w.FinalVerbWord = end;
          finalPart = FirstVerbPart(end);
          s.NextGroupEnd = ClauseEnd(w, w.FinalVerbWord, w.FinalVerbWord, finalPart);
          if (s.NextGroupEnd != 0) nextPart = FirstVerbPart(s.NextGroupEnd);
        }
      }
    }
  }
}

}  // namespace

// Steps A to G run in order, and each reads the fields the one before it set on w.
void ScanExistentialRules(ScanWork& w) {
  if (!IsWordInSentence(w.Cursor)) return;
  if (!FindFiniteVerb(w)) return;  // A
  SubjectSearch(w);                // B
  Subject(w);                      // C
  if (w.GroupFound == 0) return;   // D
  std::uint8_t found = 1;
  const long v = w.VerbWord;
  // E
  const long from = w.SubjectStart < v ? v : w.SubjectStart;
  w.FinalVerbWord = ClauseEnd(w, from, v, w.VerbPart);
  const long f = w.FinalVerbWord;
  const bool omGroup = w.ClauseCode != kSubordinateClause && OmGroupAfterZijn(v, f, w.SubjectStart);
  // The group is not scanned as a cluster in these cases: no end was found, the end is "bericht"
  // after a comma, the end follows "te" with a verb that takes no te-infinitive, or "om" follows
  // "zijn". The boundary scan then starts after the end, or after the subject start when the end
  // is 0 or before it.
  if (f == 0 || (Form(f - 1) == "," && Lemma(f) == "bericht") || (Form(f - 1) == "te" && !TakesTeInfinitive(v)) ||
      omGroup) {
    if (w.ClauseCode != kSubordinateClause) w.ClauseCode = kInvertedClause;
    if (omGroup) w.FinalVerbWord = 0;
    ScanClauseBoundary(w, 1, static_cast<std::int16_t>(f != 0 && f > w.SubjectStart ? f + 1 : w.SubjectStart + 1));
    return;
  }
  std::int16_t finalPart = FirstVerbPart(w.FinalVerbWord);
  std::int16_t after = static_cast<std::int16_t>(w.FinalVerbWord + 1);
  w.GroupFound = 1;
  w.Fronted = 1;
  ScanVerbCluster(w, w.VerbWord, w.VerbPart, w.FinalVerbWord, finalPart, found, after);
  JoinedGroups(w, finalPart, found, after);  // F
  // G
  long next = after;
  // A complete group makes the clause inverted, and the next clause is sought after its last verb.
  // Otherwise the word after it, as set by the cluster scans, is used.
  if (found == 1) {
    w.ClauseCode = kInvertedClause;
    next = w.FinalVerbWord + 1;
  }
  if (IsWordInSentence(next)) {
    ScanClauseBoundary(w, found, static_cast<std::int16_t>(next));
  } else {
    // With nothing left in the sentence, no next clause is set.
    w.NextStart = 0;
    if (found == 1) w.TransferFlag = 1;
  }
}

}  // namespace zr
