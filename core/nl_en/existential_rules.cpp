// The existential rules: a Dutch clause whose finite verb stands before its
// subject (gisteren ging hij; als het regent, blijf ik thuis; er zijn geen
// boeken). They find the finite verb and the subject after it, the verb that
// closes the group, run the verb-cluster and agreement rules and find where
// the next clause starts.
#include <cstdint>

#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace {

// Gives every step the one shared ClauseTransferState; WalkStatus, ScanStatus, SubjectPart,
// ConjunctionWord, MoreGroups and the next-group-end fields live there, so values set by one step
// are read by later steps and by the called rule functions.
TClauseTransferState& State() { return ClauseTransferState; }

using I16 = std::int16_t;

// True only for a valid part number of a word inside the sentence whose part is a noun with tense
// char '1', or whose word is a Dutch subject pronoun.
bool IsSubjectHead(long w, long k) {
  return IsPartNumber(k) && IsWordInSentence(w) &&
         ((Code(w, k) == "n" && TenseChar(w, k) == '1') || IsDutchSubjectPronoun(ToI16(w)));
}

// Gives write access to part k of the word's first reading, or null when the word has no reading
// or k is no part number; every caller checks for null before writing.
TTranslationPart* MutablePart(long w, long k) {
  TReading* r = FirstReadingOf(w);
  if (r == nullptr || !IsPartNumber(k)) return nullptr;
  return &r->Parts[static_cast<int>(k)];
}

// Holds the clause work by reference. FinalPart is the part of the closing verb, After is the word
// just behind it, ClusterFlag is read back after each VerbClusterRules call, and Spare is only
// passed through to it.
struct Existential {
  ClauseWork& W;
  I16 FinalPart = 0;
  I16 After = 0;
  std::uint8_t ClusterFlag = 0;
  I16 Spare = 0;

  void Agree(I16 verb, I16 part) { AgreeWithClauseSubject(W, verb, part); }

  // The subject word, start and part come from the clause work and the shared state, so Subject()
  // must have placed them before the first call.
  void Cluster(I16& finite, I16 finitePart, I16 context, I16& closing, I16 closingPart) {
    VerbClusterRules(W, W.SubjectWord, W.SubjectStart, State().SubjectPart, finite, finitePart, context, closing,
                     closingPart, ClusterFlag, W.Skip, W.ClauseCode, Spare);
  }

  void FindNextGroupEnd() { zr::FindNextGroupEnd(W, FinalPart); }

  // A. False when the sentence ends before a finite verb.
  bool FiniteVerb() {
    // Reset before the walk, because the loop ends only when NextPosition reports kStepAtEdge in
    // this status.
    State().WalkStatus = 0;
    while (true) {
      const std::string_view c = Code(W.Cursor, W.CursorPart);
      if (c == "v" || c == "w" || c == "s") break;
      NextPosition(W.Cursor, W.CursorPart, State().WalkStatus);
      if (State().WalkStatus == kStepAtEdge) return false;
    }
    // GroupFound stays 0 until Subject() places a subject.
    W.VerbWord = W.Cursor;
    W.VerbPart = W.CursorPart;
    W.GroupFound = 0;
    return true;
  }

  // The noun phrase is scanned after the cursor word: a walk over adverbs
  // that stopped on the subject's first word (kwam toen ook Jan; staat daar
  // een man) leaves the cursor on the word before it.
  void StepBeforeSubject() {
    // Steps back only from part 1 and only when at least one word lies between, so the cursor
    // never lands on the verb: verb 3, cursor 6 gives 5, while cursor 4 stays.
    if (W.CursorPart == 1 && W.Cursor > W.VerbWord + 1) W.Cursor = ToI16(W.Cursor - 1);
  }

  // B. Where the subject starts.
  void SubjectStartSearch() {
    const I16 v = W.VerbWord;
    // When no phrase follows "er", "er" itself becomes the head, marked as a noun with tense '1',
    // and ScanStatus is set to 0 so that Subject() counts it as found.
    if ((Lemma(v) == "zijn" || Form(v) == "zijn er") && Lemma(v + 1) == "er") {  // B1: zijn er nog vragen
      if (ScanPhraseAfter(v + 1, W.HeadWord, W.HeadPart)) {
        // A head with role "d" is moved past the determiners to part 1 of the word after them.
        if (RoleAt(W.HeadWord).view() == "d") {
          W.HeadWord = SkipDeterminers(W.HeadWord);
          W.HeadPart = 1;
        }
      } else {
        State().ScanStatus = 0;
        W.HeadWord = ToI16(v + 1);
        W.HeadPart = 1;
        if (TTranslationPart* p = MutablePart(v + 1, 1)) {
          p->TensePairs[1].Tense = '1';
          p->GrammarCode = "n";
          if (p->TensePairCount == 0) p->TensePairCount = 1;
        }
      }
      return;
    }
    // The second part of the cursor word is marked as a noun head with tense '1' and class '1';
    // this case returns before the final phrase scan.
    if (ReadingAt(v).PartsAllocated == 2 && Form(v) == "zijn er") {  // B2
      State().ScanStatus = 0;
      W.HeadWord = W.Cursor;
      W.HeadPart = 2;
      if (TTranslationPart* p = MutablePart(W.Cursor, 2)) {
        p->TensePairs[1].Tense = '1';
        if (p->TensePairCount == 0) p->TensePairCount = 1;
        p->GrammarCode = "n";
        p->ClassCode = "1";
      }
      return;
    }
    auto& st = State();
    if (IsAdverbOrNul(Code(v + 1))) {  // B3: kwam hij gisteren niet
      W.Cursor = ToI16(v + 1);
      W.CursorPart = 1;
      st.WalkStatus = 0;
      while (IsAdverbOrNul(Code(W.Cursor, W.CursorPart))) {
        NextPosition(W.Cursor, W.CursorPart, st.WalkStatus);
        if (st.WalkStatus == kStepAtEdge) break;
      }
      // At the sentence edge the cursor goes back one position, so the final scan starts from the
      // last adverb and not from past the edge.
      if (st.WalkStatus == kStepAtEdge) {
        I16 s = 0;
        PrevPosition(W.Cursor, W.CursorPart, s);
      } else if (Code(W.Cursor, W.CursorPart) == "p") {
        const I16 prep = W.Cursor;
        const I16 prepPart = W.CursorPart;
        I16 hw = 0;
        I16 hp = 0;
        // With no phrase behind the preposition, the cursor stays on the preposition and the final
        // scan starts there.
        if (!ScanPhraseAfter(prep, hw, hp)) {
          W.Cursor = prep;
          W.CursorPart = prepPart;
        } else if (IsAdverbOrNul(Code(hw + 1))) {
          W.Cursor = ToI16(hw + 1);
          W.CursorPart = 1;
          st.WalkStatus = 0;
          while (IsAdverbOrNul(Code(W.Cursor, W.CursorPart))) {
            NextPosition(W.Cursor, W.CursorPart, st.WalkStatus);
            if (st.WalkStatus == kStepAtEdge) break;
          }
          if (st.WalkStatus != kStepAtEdge) StepBeforeSubject();
        } else {
          // The subject is sought after the prepositional phrase, not in it
          // (staat nu in de tuin een man).
          W.Cursor = hw;
          W.CursorPart = hp;
        }
      } else {
        StepBeforeSubject();
      }
    } else if (Code(v + 1) == "p") {  // B4
      I16 hw = 0;
      I16 hp = 0;
      if (ScanPhraseAfter(v + 1, hw, hp)) {
        W.Cursor = hw;
        W.CursorPart = hp;
        I16 w2 = 0;
        I16 k2 = 0;
        if (hw < WordCount - 1 && Code(hw + 1) == "n" && DecorationAt(hw + 1) % 3 == 1 && Code(hw + 2).empty() &&
            PartOf(hw + 2, 1).Text.StartsWith("-") && ScanPhraseAfter(hw + 2, w2, k2)) {
          W.Cursor = ToI16(W.Cursor + 2);
        }
      }
    }
    // Putting the cursor on "geen" makes the scan start behind it, and it lets Subject() count
    // "geen" into the subject: "er zijn geen boeken" gives subject start "geen" and head "boeken".
    if (Form(W.Cursor + 1) == "geen") W.Cursor = ToI16(W.Cursor + 1);  // B5
    // Subject() takes ScanStatus 0 as a found head; B1's fallback and B2 set it themselves.
    ScanPhraseAfter(W.Cursor, W.HeadWord, W.HeadPart);
  }

  // C1 step 1: a time expression after the verb is passed over (kwam
  // gisteren avond hij).
  void PassTimeExpression() {
    auto& st = State();
    I16 w = W.HeadWord;
    while (w < WordCount && MarkAt(w + 1).view() == "t") ++w;
    // The walk starts after the time expression: from its own words it
    // would stop at once, the head having passed the subject test.
    if (w < WordCount) ++w;
    I16 part = 1;
    st.ScanStatus = 0;
    bool stoppedAtVerb = false;
    while (true) {
      const std::string_view c = Code(w, part);
      // A verb found first ends the search and leaves the head on the time expression.
      if (c == "v") {
        stoppedAtVerb = true;
        break;
      }
      if ((c == "n" && TenseChar(w, part) == '1') || IsDutchSubjectPronoun(w) ||
          (c == "n" && AgreesWithSubject(w, part, W.VerbWord))) {
        break;
      }
      NextPosition(w, part, st.ScanStatus);
      if (st.ScanStatus == kStepAtEdge) break;
    }
    // At the sentence edge or at a verb, the head found before is kept.
    if (st.ScanStatus == kStepAtEdge || stoppedAtVerb) return;
    W.HeadWord = w;
    W.HeadPart = part;
    I16 hw = 0;
    I16 hp = 0;
    // A word with decoration 1 mod 3 hands the head on to the head of the phrase after it, but
    // only if that head passes the subject test.
    if (DecorationAt(w) % 3 == 1 && ScanPhraseAfter(w, hw, hp) && IsSubjectHead(hw, hp)) {
      W.HeadWord = hw;
      W.HeadPart = hp;
    }
  }

  // C. False when no subject was placed.
  bool Subject() {
    const bool found = State().ScanStatus == 0;
    const I16 h = W.HeadWord;
    const I16 hp = W.HeadPart;
    // h > 0 rules out an unset head.
    if (found && h > 0 &&
        (TenseChar(h, hp) == '1' || IsDutchSubjectPronoun(h) || AgreesWithSubject(h, hp, W.VerbWord))) {
      if (MarkAt(h).view() == "t") PassTimeExpression();
      const I16 head = W.HeadWord;
      // After MoveAfter the finite verb stands one word later, so VerbWord is raised by one; the
      // subject start and word are taken from the cursor and from the word after the head.
      if (Lemma(head + 1) == "nicht") {
        MoveAfter(W.VerbWord - 1, head + 1);
        W.SubjectStart = ToByte(W.Cursor + 2);
        W.SubjectWord = ToByte(head + 1);
        W.VerbWord = ToI16(W.VerbWord + 1);
      } else {
        // Otherwise the subject starts after the cursor, except when the cursor word is "bijna" or
        // "geen", which belong to the subject.
        if (head == W.Cursor) {
          W.SubjectStart = ToByte(head);
        } else {
          const std::string_view c = Form(W.Cursor);
          W.SubjectStart = ToByte(c == "bijna" || c == "geen" ? W.Cursor : W.Cursor + 1);
          if (c == "geen") {
            if (TReading* r = FirstReadingOf(W.Cursor)) r->Form = "Geen";
          }
        }
        W.SubjectWord = ToByte(head);
      }
      // Saved for Cluster(), which reads SubjectPart from the shared state.
      State().SubjectPart = ToByte(W.HeadPart);
      W.GroupFound = 1;
      return true;
    }
    // The fallbacks below place a one-part subject.
    State().SubjectPart = 1;
    const long c = W.Cursor;
    // With no head found: when a word coded "t" follows the cursor and the word after that has no
    // readings, the subject starts at the "t" word. Its word is the noun with tense '1' one
    // further on when there is one; otherwise it is the word without readings, with codes set to
    // "1".
    if (!found && c <= WordCount - 3 && Code(c + 1) == "t" && ReadingCountAt(c + 2) == 0) {  // C2
      W.SubjectStart = ToByte(c + 1);
      if (Code(c + 3) == "n" && TenseChar(c + 3) == '1') {
        W.SubjectWord = ToByte(c + 3);
      } else {
        W.SubjectWord = ToByte(c + 2);
        if (TTranslationPart* p = MutablePart(c + 2, 1)) {
          p->GrammarCode = "1";
          p->OriginalGrammarCode = "1";
          p->ClassCode = "1";
          p->OriginalClassCode = "1";
          p->TensePairs[1].Set('1', '1');
          if (p->TensePairCount == 0) p->TensePairCount = 1;
        }
      }
      W.GroupFound = 1;
      return true;
    }
    if (!found && Form(W.Start) == "die") {  // C3
      W.SubjectStart = W.SubjectWord = W.Start;
      // "ik ken de man die daar woont": after a noun, "die" opens a relative
      // clause and is its subject. The clause is subordinate, so its verb
      // comes to stand right after "die" (who lives there); "die" is "who"
      // after a person, else "that".
      if (W.Start > 1 && LastAllocatedPart(W.Start - 1).GrammarCode.view() == "n") {
        W.ClauseCode = kSubordinateClause;
        const I16 rel = ToI16(W.Start);
        KeepFirstReading(rel);
        if (TReading* r = FirstReadingOf(rel)) SetPartText(rel, 1, *r, MarkAt(rel - 1) == "o" ? "who" : "that");
      }
      W.GroupFound = 1;
      return true;
    }
    // No subject: Run() stops, and no verb-cluster or boundary rules run for this clause.
    return false;
  }

  // Decides whether a closing verb behind "te" still counts: yes after a modal, a posture verb or
  // "zijn".
  bool GovernsTeInfinitive() const {
    return HasModalKind(W.VerbWord) || IsPostureVerb(W.VerbWord) || Lemma(W.VerbWord) == "zijn";
  }

  // F. No closing verb.
  void NoClosingVerb() {
    // A relative clause set up in C3 stays subordinate; every other clause without a closing verb
    // becomes inverted.
    if (W.ClauseCode != kSubordinateClause) W.ClauseCode = kInvertedClause;
    const I16 v = W.VerbWord;
    // For "zijn", its readings of kind 's' are dropped when they cover kind 'S' or 'H'.
    if (Lemma(v) == "zijn" &&
        (VerbReadingsCoverKinds(0, v, W.VerbPart, 's', 'S') || VerbReadingsCoverKinds(0, v, W.VerbPart, 's', 'H'))) {
      DropVerbReadingsOfKind(v, 's');
    }
    // The boundary search starts after the closing verb when that verb lies after the subject
    // start, else after the subject start: subject start 4 and no closing verb give 5.
    const long from =
        (W.FinalVerbWord != 0 && W.FinalVerbWord > W.SubjectStart) ? W.FinalVerbWord + 1 : W.SubjectStart + 1;
    if (from <= WordCount) {
      ClauseBoundaryRules(ToI16(from), 1, W.ClauseCode, W.NextStart);
    } else {
      W.NextStart = 0;
    }
    // A subordinate clause with no next clause and no previous clause code is treated as inverted.
    if (W.NextStart == 0 && W.PreviousCode == 0 && W.ClauseCode == kSubordinateClause) W.ClauseCode = kInvertedClause;
    Agree(W.VerbWord, W.VerbPart);
    SettleTeInfinitive(W.VerbWord);
    // A verb joined by a conjunction takes the finite verb's tense.
    I16 w = ToI16(W.VerbWord + 1);
    I16 part = 1;
    I16 status = 0;
    while (w <= WordCount) {
      // Only the first verb that directly follows a conjunction is checked; the walk stops there
      // whether or not it inherits.
      if (Code(w, part) == "v" && Code(w - 1) == "c") {
        if (NoVerbFollows(w, part) && SemanticNumbersAgree(ReadingAt(w), part, ReadingAt(W.VerbWord), W.VerbPart)) {
          InheritTenseAndPerson(w, part, W.VerbWord, W.VerbPart);
        }
        break;
      }
      NextPosition(w, part, status);
      if (status == kStepAtEdge) break;
    }
  }

  // G.3: verb groups joined by a conjunction.
  void JoinedGroups() {
    auto& st = State();
    auto& f = W.FinalVerbWord;
    st.ConjunctionWord = ToByte(After);
    st.MoreGroups = 1;
    I16 hw = 0;
    I16 hp = 0;
    const bool found = ScanPhraseAfter(After, hw, hp);
    // When the phrase after the conjunction has a head with tense '2' or '3', or one that is third
    // person singular, the join is still tried; any other found head ends it here.
    if (found && TenseChar(hw, hp) != '2' && TenseChar(hw, hp) != '3' && !IsThirdSingularSubject(hw, hp)) {
      st.MoreGroups = 0;
      return;
    }
    // In a main or inverted clause, a verb right after the conjunction becomes the new closing
    // verb.
    if ((W.ClauseCode == kMainClause || W.ClauseCode == kInvertedClause) && Code(After + 1) == "v") {
      f = ToI16(After + 1);
      FinalPart = FirstVerbPart(f);
    } else {
      if (found) {
        W.Cursor = ToI16(hw + 1);
        W.HeadPart = 1;
      } else {
        W.Cursor = ToI16(After + 1);
        W.CursorPart = 1;
      }
      st.WalkStatus = 0;
      while (!IsVerbCode(Code(W.Cursor, W.CursorPart))) {
        NextPosition(W.Cursor, W.CursorPart, st.WalkStatus);
        if (st.WalkStatus == kStepAtEdge) break;
      }
      if (st.WalkStatus == kStepAtEdge) {
        st.MoreGroups = 0;
      } else {
        I16 w = 0;
        I16 k = 0;
        // A verb followed by a phrase whose head passes the subject test starts its own clause, so
        // the join stops there.
        if (ScanPhraseAfter(W.Cursor, w, k) && IsSubjectHead(w, k)) {
          st.MoreGroups = 0;
        } else {
          f = W.Cursor;
          FinalPart = W.CursorPart;
        }
      }
    }
    if (st.MoreGroups == 1) FindNextGroupEnd();
    // The guard caps the loop at kMaxWords rounds, even if the group ends keep moving.
    for (int guard = 0; st.MoreGroups == 1 && guard < kMaxWords; ++guard) {
      const I16 next = st.NextGroupEnd;
      // The group ends the clause, or the word before the next group end is a conjunction: cluster
      // the finite verb with the current closing verb, then move on to the next end.
      if (next == 0 || Code(next - 1) == "c") {
        Cluster(W.VerbWord, W.VerbPart, st.ConjunctionWord, f, FinalPart);
        if (ClusterFlag == 0) {
          Agree(f, FinalPart);
          ClusterFlag = 1;
        }
        if (next == 0) {
          st.MoreGroups = 0;
        } else {
          f = next;
          FinalPart = st.NextGroupEndPart;
          FindNextGroupEnd();
        }
      } else {
        Cluster(f, FinalPart, f, st.NextGroupEnd, st.NextGroupEndPart);
        if (ClusterFlag == 0) {
          st.MoreGroups = 0;
        } else {
          // A return of 0 means no further clause end; the closing verb then stays on the next
          // group end.
          const I16 end = FindClauseEnd(W.ClauseCode, st.NextGroupEnd, f, FinalPart, WordCount);
          if (end == 0) {
            st.MoreGroups = 0;
            f = st.NextGroupEnd;
          } else {
            f = end;
            FinalPart = FirstVerbPart(f);
            FindNextGroupEnd();
          }
        }
      }
    }
    // Cleared on every exit, so the next clause starts with no pending groups.
    st.MoreGroups = 0;
  }

  // H
  void NextClause() {
    // When the cluster rules left ClusterFlag at 1, the next clause is sought after the closing
    // verb, which JoinedGroups may have moved on, and the clause code is set to inverted first.
    long start = After;
    if (ClusterFlag == 1) {
      start = W.FinalVerbWord + 1;
      W.ClauseCode = kInvertedClause;
    }
    if (start >= 1 && start <= WordCount) {
      ClauseBoundaryRules(ToI16(start), 1, W.ClauseCode, W.NextStart);
    } else {
      W.NextStart = 0;
    }
  }

  void Run() {
    if (!FiniteVerb()) return;
    SubjectStartSearch();
    if (!Subject()) return;
    // E
    const I16 from = W.SubjectStart < W.VerbWord ? W.VerbWord : ToI16(W.SubjectStart);
    W.FinalVerbWord = FindClauseEnd(W.ClauseCode, from, W.VerbWord, W.VerbPart, WordCount);
    const I16 f = W.FinalVerbWord;
    const bool omGroup = W.ClauseCode != kSubordinateClause && OmGroupAfterZijn(W.VerbWord, f, W.SubjectStart);
    // No closing verb when a comma comes before "bericht", when "te" comes before it and the
    // finite verb does not govern a te-infinitive, or when an om-group follows "zijn".
    const bool closing = f != 0 && !(Form(f - 1) == "," && Lemma(f) == "bericht") &&
                         (Form(f - 1) != "te" || GovernsTeInfinitive()) && !omGroup;
    if (!closing) {
      // Clearing the closing verb makes NoClosingVerb search for the boundary after the subject
      // start.
      if (omGroup) W.FinalVerbWord = 0;
      NoClosingVerb();
      return;
    }
    // G
    FinalPart = FirstVerbPart(f);
    After = ToI16(f + 1);
    W.GroupFound = 1;
    // Preset to 1; the callers check for 0 after Cluster() to see whether the cluster was
    // accepted.
    ClusterFlag = 1;
    W.Fronted = 1;
    // In a question, the subject start is the context instead of the verb.
    const I16 context = Form(WordCount) == "?" ? ToI16(W.SubjectStart) : W.VerbWord;
    Cluster(W.VerbWord, W.VerbPart, context, W.FinalVerbWord, FinalPart);
    // Joined groups are tried only when the cluster was accepted, the closing verb is not the last
    // word, and the word after it is coded "c".
    if (ClusterFlag == 1 && W.FinalVerbWord < WordCount && Code(After) == "c") JoinedGroups();
    NextClause();
  }
};

}  // namespace

// Every result is written into work and into the shared transfer state; the Existential value
// lasts only for this call.
void ExistentialRules(ClauseWork& work) {
  Existential e{work};
  e.Run();
}

}  // namespace zr
