// The scan's verb-placement rules: clauses that begin with their subject or
// with a relative or question word standing for it. Confirms the subject,
// finds the finite verb and the end of the verb group (in a subordinate
// clause also verbs joined by a conjunction or "te"), follows coordinated
// groups of a main clause and then looks for the next clause.
#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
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

// Every helper here shares the one global ClauseTransferState: FiniteVerb and MainGroup keep their
// walk status in it, TakeSubject the subject's part, and MainGroup the conjunction and the next
// group's closing verb.
TClauseTransferState& State() { return ClauseTransferState; }

// A subject head is a word inside the sentence whose part k has code "n" and either tense
// character '1' or a Dutch subject-pronoun form.
bool IsSubjectHead(long a, long k) {
  return IsWordInSentence(a) && Code(a, k) == "n" &&
         (TenseChar(a, k) == '1' || IsDutchSubjectPronoun(static_cast<std::int16_t>(a)));
}

// Callers treat a result of 0 as meaning that no closing verb was found.
std::int16_t ClauseEnd(const ScanWork& w, long from, long verb, long part) {
  return FindClauseEnd(w.ClauseCode, static_cast<std::int16_t>(from), static_cast<std::int16_t>(verb),
                       static_cast<std::int16_t>(part), static_cast<std::int16_t>(WordCount));
}

// The placement walk's own position and values.
struct Placement {
  // The walk's current word and part; A starts at the word the scan was called for.
  std::int16_t A = 0;
  std::int16_t AP = 1;
  // 1 while a verb group holds; ScanVerbPlacement passes it to ScanClauseBoundary.
  std::uint8_t Found = 0;
  // The part of FinalVerbWord that holds the closing verb.
  std::int16_t FinalPart = 0;
  // The word just past the verb group as far as it has been followed; a failed group seeks the
  // next clause from here.
  std::int16_t Tail = 0;
  // Where the next-clause search begins when the group holds.
  std::int16_t After = 0;
};

// 1. Returns false when the clause was handed to the existential rules.
bool MarkHeadNoun(ScanWork& w, Placement& p) {
  const long h = w.HeadWord;
  // Only a noun head whose tense character is neither '0' nor '1' needs work here; any other head
  // goes on to the subject check unchanged.
  if (!(Code(h, w.HeadPart) == "n" && TenseChar(h, w.HeadPart) != '0' && TenseChar(h, w.HeadPart) != '1')) return true;
  // The loop steps over a run of "d"-role nouns, stopping at WordCount at the latest.
  if (RoleAt(w.HeadWord) == "d") {
    while (w.HeadWord < WordCount && RoleAt(w.HeadWord) == "d" && Code(w.HeadWord) == "n") ++w.HeadWord;
  }
  p.A = w.HeadWord;
  p.AP = w.HeadPart;
  // ScanHead rereads the phrase from the walk word into w.HeadWord and w.HeadPart; a subject head
  // found that way is kept.
  if (ScanHead(w, p.A) && IsSubjectHead(w.HeadWord, w.HeadPart)) return true;
  // A '4' head after a conjunction is tried as a subject: its character becomes '1' and stays so
  // only if ClauseTypeAfter sees a clause start; otherwise '4' is restored.
  if (TenseChar(p.A, p.AP) == '4' && ConjunctionBeforePhrase(p.A)) {
    w.HeadWord = p.A;
    w.HeadPart = p.AP;
    SetTenseChar(p.A, p.AP, '1');
    if (ClauseTypeAfter(static_cast<std::int16_t>(p.A - 1)) != 0) return true;
    SetTenseChar(p.A, p.AP, '4');
  }
  // Every head not accepted above goes to the existential rules, and the placement scan ends.
  ScanExistentialRules(w);
  return false;
}

// 2
bool SubjectCheck(const ScanWork& w) {
  const long h = w.HeadWord;
  const std::string_view form = Form(h);
  if (IsSubjectHead(h, w.HeadPart)) return true;
  if (IsOneOf(form, {"hoeveel", "een van"})) return true;
  // "wat" counts before "er", or after "dat" when a verb follows; any head passing none of these
  // tests ends the scan with nothing changed.
  if (form == "wat" &&
      ((h < WordCount && Form(h + 1) == "er") || (h > 1 && Form(h - 1) == "dat" && Code(h + 1) == "v"))) {
    return true;
  }
  return form == "zich" && h > 1 && Form(h - 1) == "die" && Code(h + 1) == "v";
}

void TakeSubject(ScanWork& w, Placement& p, long start, long head, long part) {
  // The walk moves onto the subject head, so the verb search begins after it.
  w.SubjectStart = static_cast<std::uint8_t>(start);
  w.SubjectWord = static_cast<std::uint8_t>(head);
  State().SubjectPart = static_cast<std::uint8_t>(part);
  p.A = static_cast<std::int16_t>(head);
  p.AP = static_cast<std::int16_t>(part);
}

// 3
void Subject(ScanWork& w, Placement& p) {
  std::int16_t head = 0;
  std::int16_t part = 0;
  // When "die" follows the head, the phrase scanned from "die" is the subject if
  // PhraseAfterDieIsSubject accepts it, starting after "die"; otherwise the head itself is,
  // starting after the walk word.
  if (Form(w.HeadWord + 1) == "die") {
    if (ScanPhrase(static_cast<std::int16_t>(w.HeadWord + 1), head, part) && IsSubjectHead(head, part) &&
        PhraseAfterDieIsSubject(w.HeadWord, w.HeadPart, head, part)) {
      TakeSubject(w, p, w.HeadWord + 2, head, part);
    } else {
      TakeSubject(w, p, p.A + 1, w.HeadWord, w.HeadPart);
    }
  } else if (p.A > 0 && Form(p.A) == "wier") {
    if (ScanPhrase(w.HeadWord, head, part)) {
      TakeSubject(w, p, w.HeadWord + 1, head, part);
    } else {
      // wier vader ziek is: with no noun phrase after it, the head is the
      // subject; a clause left without one has no subject start for the
      // te-infinitive test of its verb group.
      TakeSubject(w, p, p.A + 1, w.HeadWord, w.HeadPart);
    }
  } else {
    TakeSubject(w, p, p.A + 1, w.HeadWord, w.HeadPart);
  }
  // A subject followed by "wier" or "hem" that opens a phrase gives way to that phrase, which
  // starts two words after the old subject.
  if (IsOneOf(Form(w.SubjectWord + 1), {"wier", "hem"}) &&
      ScanPhrase(static_cast<std::int16_t>(w.SubjectWord + 1), head, part)) {
    TakeSubject(w, p, w.SubjectWord + 2, head, part);
  }
}

// 4. A relative clause after the subject: ", die" + a subject of its own.
bool RelativeClauseAt(long a) {
  // The a < WordCount test keeps a + 1 inside the sentence.
  if (!(Form(a) == "," && a < WordCount && Form(a + 1) == "die")) return false;
  std::int16_t head = 0;
  std::int16_t part = 0;
  return ScanPhrase(static_cast<std::int16_t>(a + 1), head, part) && IsSubjectHead(head, part);
}

// 4. Returns false when no finite verb was taken.
bool FiniteVerb(ScanWork& w, Placement& p) {
  // The status is reset before the first step; the first NextPosition leaves the subject head, so
  // that position is never tested.
  std::int16_t& status = State().WalkStatus;
  status = 0;
  while (true) {
    NextPosition(p.A, p.AP, status);
    if (status == kStepAtEdge) return false;
    if (IsOneOf(Code(p.A, p.AP), {"v", "w", "s"})) break;
    if (IsVerbHomograph(p.A, 1, true) && DecorationAt(p.A) % 3 != 1) break;
    // A ", die" clause with its own subject is reached before any verb, so this clause has no
    // finite verb.
    if (RelativeClauseAt(p.A)) return false;
  }
  // Only verb readings of a homograph stay, so later steps read the word as the finite verb.
  if (IsVerbHomograph(p.A, 1, true)) KeepReadingsOfClass(p.A, 'v');
  w.VerbWord = p.A;
  w.VerbPart = p.AP;
  w.FinalVerbWord = ClauseEnd(w, p.A, p.A, p.AP);
  return true;
}

void KeepSubordinatorReadings(const ScanWork& w) {
  // Readings are narrowed to class '2' or marked ones only when the subordinator's readings
  // disagree with its first.
  if (w.SubordinatorWord != 0 && !ReadingsMatchFirst(w.SubordinatorWord)) {
    KeepReadingsOfClassOrMarked(w.SubordinatorWord, '2');
  }
}

// "De man die daar loopt is mijn vader": the relative clause ends at its
// finite verb, and the verb after it belongs to the main clause, so the
// clause has no closing verb. A relative "die" takes its English text as
// after a comma ("who" after a person, else "that").
void EndRelativeClauseAtVerb(ScanWork& w) {
  if (w.ClauseCode == kSubordinateClause ||
      !RelativeClauseEndsAtVerb(w.SubjectWord, w.VerbWord, w.VerbPart, w.FinalVerbWord)) {
    return;
  }
  // A zero closing verb makes NoClosingVerb end the clause at its finite verb.
  w.FinalVerbWord = 0;
  const auto rel = static_cast<std::int16_t>(w.SubjectWord + 1);
  if (Form(rel) != "die") return;
  KeepFirstReading(rel);
  // The subject's mark "o" selects "who".
  if (TReading* r = FirstReadingOf(rel)) SetPartText(rel, 1, *r, MarkAt(w.SubjectWord) == "o" ? "who" : "that");
}

// The clause has no closing verb when its only candidate is an om-group's
// te-infinitive after "zijn" (OmGroupAfterZijn).
void EndMainClauseBeforeOmGroup(ScanWork& w) {
  if (w.ClauseCode != kSubordinateClause && OmGroupAfterZijn(w.VerbWord, w.FinalVerbWord, w.SubjectStart))
    w.FinalVerbWord = 0;
}

// 5. Returns true when the clause ended here.
bool NoClosingVerb(ScanWork& w, Placement& p) {
  const long f = w.FinalVerbWord;
  // The clause ends at its finite verb when there is no closing verb, or when the candidate has
  // lemma "bericht" straight after a comma.
  if (!(f == 0 || (Form(f - 1) == "," && Lemma(f) == "bericht"))) return false;
  p.Found = 1;
  if (w.ClauseCode != kSubordinateClause) SetCodeByPosition(w);
  if (w.ClauseCode == kSubordinateClause) KeepSubordinatorReadings(w);
  const long v = w.VerbWord;
  const std::int16_t sem = SemanticNumber(v, w.VerbPart);
  // For a verb of semantic number 37, 38 or 235 followed by "u" that ObjectPronounAfterSubject
  // rejects, "u" becomes a one-word subject and a main clause turns inverted.
  if (v < WordCount && (sem == 37 || sem == 38 || sem == 235) && Form(v + 1) == "u" &&
      !ObjectPronounAfterSubject(w, v)) {
    w.SubjectStart = w.SubjectWord = static_cast<std::uint8_t>(v + 1);
    State().SubjectPart = 1;
    if (w.ClauseCode == kMainClause) w.ClauseCode = kInvertedClause;
  }
  ScanClauseBoundary(w, 1, static_cast<std::int16_t>(v + 1));
  return true;
}

// 7. The end of a subordinate clause's verb group.
void SubordinateGroup(ScanWork& w, Placement& p) {
  // 7.1 "... dat hij zingt en danst"
  while (w.GroupFound == 1 && w.FinalVerbWord != 0 && w.FinalVerbWord == p.Tail + 1 && Form(p.Tail) != "te") {
    // Verbs joined by a conjunction must share a semantic number. In "dat hij zingt en danst"
    // (zingt at 3) the tail is 4 and the closing verb 5; the tail moves to 6 and the search
    // resumes at 7, looping only if a verb stands right after the new tail.
    if (Code(p.Tail) == "c" && p.FinalPart != 0 &&
        SemanticNumber(w.VerbWord, w.VerbPart) == SemanticNumber(w.FinalVerbWord, p.FinalPart)) {
      p.Tail = static_cast<std::int16_t>(w.FinalVerbWord + 1);
      w.FinalVerbWord = ClauseEnd(w, p.Tail + 1, w.VerbWord, w.VerbPart);
      if (w.FinalVerbWord != 0) p.FinalPart = FirstVerbPart(w.FinalVerbWord);
    } else {
      w.GroupFound = 0;
    }
  }
  // 7.2 "te zingen en te dansen"
  while (w.GroupFound == 1 && w.FinalVerbWord != 0 && w.FinalVerbWord == p.Tail + 1 && Form(p.Tail) == "te" &&
         Form(w.FinalVerbWord + 1) != ",") {
    const long f = w.FinalVerbWord;
    // The bound keeps f + 3 inside the sentence. In "om te zingen en te dansen" (te at 2, zingen
    // 3) the tail moves to 5, the second "te", and the closing verb is sought from there.
    if (f < WordCount - 2 && Code(f + 1) == "c" && Form(f + 2) == "te" && p.FinalPart != 0 && Code(f + 3) == "v" &&
        SemanticNumber(f + 3) == SemanticNumber(f, p.FinalPart)) {
      p.Tail = static_cast<std::int16_t>(f + 2);
      w.FinalVerbWord = ClauseEnd(w, p.Tail, w.VerbWord, w.VerbPart);
      if (w.FinalVerbWord != 0) p.FinalPart = FirstVerbPart(w.FinalVerbWord);
    } else {
      w.GroupFound = 0;
    }
  }
  // 7.3
  if (w.GroupFound == 0) {
    // A broken chain still holds when a closing verb exists and a comma follows the tail: the next
    // clause starts at that comma.
    if (w.FinalVerbWord != 0 && p.Tail < WordCount && Form(p.Tail + 1) == ",") {
      p.After = static_cast<std::int16_t>(p.Tail + 1);
    } else {
      p.Found = 0;
    }
    return;
  }
  KeepSubordinatorReadings(w);  // 7.4
  // 7.5
  const long t = p.Tail;
  const long f = w.FinalVerbWord;
  const long last = WordCount;
  // rowA: the tail is the closing verb, followed by a comma, the end, a null-code last word, a
  // preposition (directly or after a null-code word) or a verb; or the tail is "te" with its
  // infinitive before a comma.
  const bool rowA =
      f != 0 && ((t == f && t < last &&
                  (Form(t + 1) == "," || t + 1 == last || (IsNulCode(Code(t + 1)) && t + 2 == last) ||
                   Code(t + 1) == "p" || (IsNulCode(Code(t + 1)) && Code(t + 2) == "p") ||
                   ((Code(t + 1) == "v" || LastAllocatedPart(t + 1).GrammarCode == "v") && t < last - 1))) ||
                 (Form(t) == "te" && f == t + 1 && Form(f + 1) == ","));
  if (rowA) {
    std::int16_t head = 0;
    std::int16_t part = 0;
    // A prepositional phrase closes the group when its head is the last word or stands before a
    // comma.
    auto phraseCloses = [&](long prep) {
      return ScanPhrase(static_cast<std::int16_t>(prep), head, part) && (head == last - 1 || Form(head + 1) == ",");
    };
    if (Code(f + 1) == "p") {  // a1
      if (phraseCloses(f + 1)) {
        p.After = static_cast<std::int16_t>(t + 1);
      } else {
        // Seek the next clause from the preposition: from the closing verb
        // the search would stop on that verb and open a clause inside the
        // group.
        p.Found = 0;
        p.Tail = static_cast<std::int16_t>(f + 1);
      }
    } else if (f + 1 < last && IsNulCode(Code(f + 1)) && Code(f + 2) == "p") {  // a2
      if (phraseCloses(f + 2)) {
        p.After = static_cast<std::int16_t>(t + 2);
      } else {
        p.Found = 0;
        p.Tail = static_cast<std::int16_t>(f + 2);
      }
    } else if (Code(t + 1) == "v" && t + 2 <= last && (Form(t + 2) == "," || t + 2 == last)) {  // a3
      p.After = static_cast<std::int16_t>(t + 2);
    } else if (IsNulCode(Code(t + 1))) {  // a4
      p.After = static_cast<std::int16_t>(t + 2);
    } else if (Code(t + 1) == "v" && Code(t + 2) == "v" && t + 3 <= last && (Form(t + 3) == "," || t + 3 == last)) {
      p.After = static_cast<std::int16_t>(t + 3);  // a5
    } else {
      p.After = static_cast<std::int16_t>(t + 1);  // a6
    }
  } else if (f != 0 && t < f && Form(t + 1) == ",") {  // b
    p.After = static_cast<std::int16_t>(t + 1);
  } else if (f == 0 && (t == last || Form(t) == "," ||
                        (Code(t) == "v" && ClauseTypeAfter(static_cast<std::int16_t>(t - 1)) != 0))) {  // c
    p.After = static_cast<std::int16_t>(t);
  } else if (Form(w.VerbWord - 1) == "te" && StartsTeInfinitiveGroup(w.SubjectStart)) {  // d
    w.VerbWord = w.FinalVerbWord;
    w.VerbPart = p.FinalPart;
    w.FinalVerbWord = ClauseEnd(w, w.VerbWord, w.VerbWord, w.VerbPart);
    const long nf = w.FinalVerbWord;
    if (nf != 0 && Code(nf + 1) == "v" && (Form(nf + 2) == "," || nf + 2 == last)) {
      p.After = static_cast<std::int16_t>(nf + 2);
    } else {
      p.Found = 0;
    }
  } else {
    p.Found = 0;  // e
  }
}

// 8. A main clause: the verb cluster and groups joined by a conjunction.
void MainGroup(ScanWork& w, Placement& p) {
  TClauseTransferState& s = State();
  // ScanVerbCluster writes the closing verb, its part, the found flag and After through its
  // reference arguments.
  ScanVerbCluster(w, w.VerbWord, w.VerbPart, w.FinalVerbWord, p.FinalPart, p.Found, p.After);
  const long f = w.FinalVerbWord;
  long conj = 0;
  if (p.Found == 1 && f < WordCount) {
    if (Code(f + 1) == "c") {
      conj = f + 1;
    } else if (Code(f + 1) == "v" && f < WordCount - 2 && Code(f + 2) == "c") {
      conj = f + 2;
    }
  }
  if (conj != 0) {
    s.ConjunctionWord = static_cast<std::uint8_t>(conj);
    s.MoreGroups = 1;
    const bool np = ScanHead(w, static_cast<std::int16_t>(conj));
    const char t = np ? TenseChar(w.HeadWord, w.HeadPart) : '\0';
    // Coordination is followed only when no noun phrase comes after the conjunction, or its head's
    // tense character is '2' or '3'.
    if (!(np && t != '2' && t != '3')) {
      if ((w.ClauseCode == kMainClause || w.ClauseCode == kInvertedClause) && f < WordCount - 1 && Code(f + 2) == "v") {
        w.FinalVerbWord = static_cast<std::int16_t>(f + 2);
        p.FinalPart = FirstVerbPart(w.FinalVerbWord);
      } else {
        // Otherwise the walk starts after the phrase's head or two words past the closing verb; a
        // part beyond the reading's used parts falls back to 1.
        if (np) {
          p.A = static_cast<std::int16_t>(w.HeadWord + 1);
          w.HeadPart = 1;
        } else {
          p.A = static_cast<std::int16_t>(f + 2);
          p.AP = 1;
        }
        if (p.AP > ReadingAt(p.A).PartsUsed) p.AP = 1;
        s.WalkStatus = IsWordInSentence(p.A) ? 0 : kStepAtEdge;
        while (s.WalkStatus != kStepAtEdge) {
          const std::string_view code = Code(p.A, p.AP);
          if (code == "v" || code == "w" || (code == "n" && TenseChar(p.A, p.AP) == '1') ||
              IsDutchSubjectPronoun(p.A)) {
            break;
          }
          NextPosition(p.A, p.AP, s.WalkStatus);
        }
        const std::string_view code = Code(p.A, p.AP);
        // Only a verb reached before any subject continues the coordination; a verb at which
        // ScanHead finds a subject head opens a new clause instead.
        if (s.WalkStatus == kStepAtEdge || !(code == "v" || code == "w")) {
          s.MoreGroups = 0;
        } else if (ScanHead(w, p.A) &&
                   (TenseChar(w.HeadWord, w.HeadPart) == '1' || IsDutchSubjectPronoun(w.HeadWord))) {
          s.MoreGroups = 0;
        } else {
          w.FinalVerbWord = p.A;
          p.FinalPart = p.AP;
        }
      }
      std::int16_t nextPart = 0;
      if (s.MoreGroups == 1) {  // 3
        s.NextGroupEnd = ClauseEnd(w, w.FinalVerbWord, w.FinalVerbWord, p.FinalPart);
        if (s.NextGroupEnd != 0) nextPart = FirstVerbPart(s.NextGroupEnd);
        s.NextGroupEndPart = nextPart;
      }
      // 4. Each round moves to a later group; the guard ends a walk that would not.
      for (int guard = 0; s.MoreGroups == 1 && guard <= WordCount; ++guard) {
        const bool modalParticiple =
            HasModalKind(w.VerbWord, w.VerbPart) && PartOf(w.FinalVerbWord, p.FinalPart).ParticipleKind() == 'g';
        // With no later closing verb, a conjunction before it, or a modal closing on a
        // ge-participle, the cluster is rescanned from the finite verb, and the walk ends once
        // After passes the next group end.
        if (s.NextGroupEnd == 0 || Code(s.NextGroupEnd - 1) == "c" || modalParticiple) {
          ScanVerbCluster(w, w.VerbWord, w.VerbPart, w.FinalVerbWord, p.FinalPart, p.Found, p.After);
          p.Found = 1;
          if (s.NextGroupEnd == 0 || p.After > s.NextGroupEnd) {
            s.MoreGroups = 0;
          } else {
            w.FinalVerbWord = s.NextGroupEnd;
            p.FinalPart = s.NextGroupEndPart;
            s.NextGroupEnd = ClauseEnd(w, w.FinalVerbWord, w.FinalVerbWord, p.FinalPart);
            if (s.NextGroupEnd != 0) s.NextGroupEndPart = FirstVerbPart(s.NextGroupEnd);
          }
        } else {
          // A copy keeps ScanVerbCluster from overwriting the shared NextGroupEnd used as the
          // fallback below.
          std::int16_t groupEnd = s.NextGroupEnd;
          ScanVerbCluster(w, w.FinalVerbWord, p.FinalPart, groupEnd, s.NextGroupEndPart, p.Found, p.After);
          if (p.Found == 0) {
            s.MoreGroups = 0;
          } else {
            const std::int16_t end = ClauseEnd(w, p.After - 1, w.FinalVerbWord, p.FinalPart);
            if (end == 0) {
              s.MoreGroups = 0;
              w.FinalVerbWord = s.NextGroupEnd;
            } else {
              w.FinalVerbWord = end;
              p.FinalPart = FirstVerbPart(end);
              s.NextGroupEnd = ClauseEnd(w, w.FinalVerbWord, w.FinalVerbWord, p.FinalPart);
              if (s.NextGroupEnd != 0) s.NextGroupEndPart = FirstVerbPart(s.NextGroupEnd);
            }
          }
        }
      }
    }
  }
  // After always follows the last closing verb, replacing the cluster scans' value.
  p.After = static_cast<std::int16_t>(w.FinalVerbWord + 1);  // 5
}

}  // namespace

// word is where the clause begins. MarkHeadNoun and NoClosingVerb hand the clause on themselves
// when they stop it; the other early returns scan no boundary.
void ScanVerbPlacement(ScanWork& w, std::int16_t word) {
  Placement p;
  p.A = word;
  if (!MarkHeadNoun(w, p)) return;  // 1
  if (!SubjectCheck(w)) return;     // 2
  Subject(w, p);                    // 3
  if (!FiniteVerb(w, p)) return;    // 4
  EndRelativeClauseAtVerb(w);
  EndMainClauseBeforeOmGroup(w);
  if (NoClosingVerb(w, p)) return;  // 5
  // 6
  p.FinalPart = FirstVerbPart(w.FinalVerbWord);
  p.Tail = static_cast<std::int16_t>(w.VerbWord + 1);
  // Both flags start at 1; the group walks clear Found when the group fails.
  w.GroupFound = 1;
  p.Found = 1;
  if (w.ClauseCode == kSubordinateClause) {
    SubordinateGroup(w, p);
  } else {
    MainGroup(w, p);
  }
  // 9
  if (p.Found == 1) {
    if (w.ClauseCode != kSubordinateClause) SetCodeByPosition(w);
  } else {
    // A failed group seeks the next clause from the tail.
    p.After = p.Tail;
  }
  // A search start beyond the sentence means the clause runs to its end: no next clause, and the
  // transfer flag is set only for a found group.
  if (IsWordInSentence(p.After)) {
    ScanClauseBoundary(w, p.Found, p.After);
  } else {
    w.NextStart = 0;
    if (p.Found == 1) w.TransferFlag = 1;
  }
}

}  // namespace zr
