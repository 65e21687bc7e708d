// The verb-placement rules: a Dutch clause that begins with its subject, or
// with a relative or question word that stands for it (hij heeft het boek
// gelezen; dat hij het boek heeft gelezen; de man die daar woont). They
// confirm the subject, find the finite verb and the verb that closes its
// group, run the verb-cluster, ability and agreement rules on it and find
// where the next clause starts.
#include <cstdint>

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
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace {

TClauseTransferState& State() { return ClauseTransferState; }

using I16 = std::int16_t;

// A head that can be a clause's subject: a noun in the subject form, or a
// Dutch subject pronoun.
bool IsSubjectHead(long w, long k) {
  return Code(w, k) == "n" && (TenseChar(w, k) == '1' || IsDutchSubjectPronoun(ToI16(w)));
}

struct Placement {
  ClauseWork& W;
  I16 Walk = 0;
  I16 After = 0;
  I16 FinalPart = 0;
  std::uint8_t ClusterFlag = 1;
  I16 NextFrom = 0;

  void TakeSubject(long word, long part) {
    W.SubjectWord = ToByte(word);
    State().SubjectPart = ToByte(part);
    Walk = ToI16(word);
    W.CursorPart = ToI16(part);
  }

  void Agree(I16 verb, I16 part) { AgreeWithClauseSubject(W, verb, part); }

  void Cluster(I16& finite, I16 finitePart, I16 context, I16& closing, I16 closingPart) {
    VerbClusterRules(W, W.SubjectWord, W.SubjectStart, State().SubjectPart, finite, finitePart, context, closing,
                     closingPart, ClusterFlag, W.Skip, W.ClauseCode, NextFrom);
  }

  void FindNextGroupEnd() { zr::FindNextGroupEnd(W, FinalPart); }

  // A. A noun phrase that is no subject (its head is not in the subject
  // form) hands the clause to the existential rules unless a subject follows.
  bool SubjectCheck() {
    if (!(Code(W.HeadWord, W.HeadPart) == "n" && TenseChar(W.HeadWord, W.HeadPart) != '0' &&
          TenseChar(W.HeadWord, W.HeadPart) != '1')) {
      return true;
    }
    if (RoleAt(W.HeadWord).view() == "d") {
      while (W.HeadWord < WordCount && RoleAt(W.HeadWord).view() == "d" && Code(W.HeadWord) == "n") ++W.HeadWord;
    }
    Walk = W.HeadWord;
    const bool found = ScanPhraseAfter(Walk, W.HeadWord, W.HeadPart);
    if (found && IsSubjectHead(W.HeadWord, W.HeadPart)) return true;
    ExistentialRules(W);
    return false;
  }

  // B
  bool Openings() const {
    const long h = W.HeadWord;
    if (IsSubjectHead(h, W.HeadPart)) return true;
    const std::string_view form = Form(h);
    if (form == "hoeveel") return true;
    if (form == "wat" &&
        ((h < WordCount && Form(h + 1) == "er") || (h > 1 && Form(h - 1) == "dat" && Code(h + 1) == "v"))) {
      return true;
    }
    return form == "zich" && h > 1 && Form(h - 1) == "die" && Code(h + 1) == "v";
  }

  // C
  void SubjectCells() {
    const I16 head = W.HeadWord;
    const I16 headPart = W.HeadPart;
    I16 w = 0;
    I16 k = 0;
    if (Form(head + 1) == "die") {  // C1: de man die het boek leest
      if (ScanPhraseAfter(head + 1, w, k) && IsSubjectHead(w, k) && PhraseAfterDieIsSubject(head, headPart, w, k)) {
        W.SubjectStart = ToByte(head + 2);
        TakeSubject(w, k);
      } else {
        W.SubjectStart = ToByte(Walk + 1);
        TakeSubject(head, headPart);
      }
      return;
    }
    if (Walk > 0 && Form(Walk) == "wier") {  // C2
      if (ScanPhraseAfter(head, w, k)) {
        W.SubjectStart = ToByte(head + 1);
        TakeSubject(w, k);
      } else {
        // wier vader ziek is: with no noun phrase after it, the head is the
        // subject; a clause left without one would keep its Dutch order.
        W.SubjectStart = ToByte(Walk + 1);
        TakeSubject(head, headPart);
      }
    } else if (Walk > 1 && Form(Walk) == "die" && LastAllocatedPart(Walk - 1).GrammarCode.view() == "n" &&
               IsSubjectHead(head, headPart) && !PhraseAfterDieIsSubject(Walk - 1, 1, head, headPart)) {
      // C3 for a relative clause whose subject is "die" itself: the noun
      // phrase after it is the object (de man die het boek leest).
      // The verb agrees with the noun "die" stands for, and comes to stand
      // right after "die".
      const I16 rel = Walk;
      const I16 noun = ToI16(rel - 1);
      const I16 nounPart = Code(noun, 1) == "n" ? 1 : ToI16(ReadingAt(noun).PartsUsed);
      W.SubjectStart = ToByte(noun);
      W.ClauseCode = kSubordinateClause;
      TakeSubject(noun, nounPart);
      Walk = rel;
      W.CursorPart = 1;
      KeepFirstReading(rel);
      if (TReading* r = FirstReadingOf(rel)) SetPartText(rel, 1, *r, MarkAt(rel - 1) == "o" ? "who" : "that");
    } else {  // C3
      W.SubjectStart = ToByte(Walk + 1);
      TakeSubject(head, headPart);
    }
    if (Form(W.SubjectWord + 1) == "wier" && ScanPhraseAfter(W.SubjectWord + 1, w, k)) {  // C4
      W.SubjectStart = ToByte(W.SubjectWord + 2);
      TakeSubject(w, k);
    }
  }

  // D. False when the sentence ends before a finite verb.
  bool WalkToFiniteVerb() {
    State().WalkStatus = 0;
    while (true) {
      NextPosition(Walk, W.CursorPart, State().WalkStatus);
      if (State().WalkStatus == kStepAtEdge) return false;
      const std::string_view c = Code(Walk, W.CursorPart);
      if (c == "v" || c == "w" || c == "s") return true;
      if (Form(Walk) == "," && Walk < WordCount && Form(Walk + 1) == "die") {
        I16 w = 0;
        I16 k = 0;
        if (ScanPhraseAfter(Walk + 1, w, k) && IsSubjectHead(w, k)) {
          W.SubjectStart = ToByte(Walk + 2);
          W.SubjectWord = ToByte(w);
          State().SubjectPart = ToByte(k);
        }
      }
    }
  }

  // F. No closing verb.
  void NoClosingVerb() {
    if (W.ClauseCode != kSubordinateClause) {
      W.ClauseCode = W.Fronted == 1 ? kInvertedClause : kMainClause;
    } else if (W.SubordinatorWord != 0 && !ReadingsMatchFirst(W.SubordinatorWord)) {
      KeepReadingsOfClassOrMarked(W.SubordinatorWord, '2');
    }
    const I16 v = W.VerbWord;
    if (Lemma(v) == "zijn") {
      if (ReadingsCoverCodes(2, v, 1, "n", "v", " ")) DropReadingsWithClass(v, 'n');
      if (HasVerbOfKind(v, 's')) DropVerbReadingsOfKind(v, 's');
    } else if (PartOf(v, 1).DictionaryText.view() == "have") {
      if (VerbReadingsCoverKinds(2, v, 1, 'h', '\0')) {
        KeepVerbReadingsOfKind(v, '\0');
      } else if (VerbReadingsCoverKinds(2, v, 1, 'h', 'H')) {
        KeepVerbReadingsOfKind(v, 'H');
      }
      I16 w = 0;
      I16 k = 0;
      if (ScanPhraseAfter(v, w, k) && ReadingsCoverCodes(2, w, k, "n", "v", "")) KeepReadingsOfClass(w, 'n');
    }
    // Polite "u" after the verb: komt u?
    const std::int16_t sem = SemanticNumber(v, W.VerbPart);
    if (v < WordCount && (sem == 37 || sem == 38 || sem == 235) && Form(v + 1) == "u" &&
        !ObjectPronounAfterSubject(W, v)) {
      W.SubjectStart = W.SubjectWord = ToByte(v + 1);
      State().SubjectPart = 1;
      if (W.ClauseCode == kMainClause) W.ClauseCode = kInvertedClause;
    }
    Agree(W.VerbWord, W.VerbPart);
    ClauseBoundaryRules(ToI16(Walk + 1), 1, W.ClauseCode, W.NextStart);
    if (W.NextStart == 0 && Walk < WordCount - 2) {
      I16 word = ToI16(Walk + 1);
      I16 part = 1;
      I16 status = 0;
      while (true) {
        if (Code(word, part) == "v") Agree(word, part);
        // "en de kinderen spelen": a conjunction followed by a subject of its
        // own; the verbs from there on are not this subject's.
        I16 head = 0;
        I16 headPart = 0;
        if (part == 1 && IsOneOf(Form(word), {"en", "of", "maar"}) && ScanPhraseAfter(word, head, headPart) &&
            IsSubjectHead(head, headPart)) {
          break;
        }
        NextPosition(word, part, status);
        if (status == kStepAtEdge) break;
      }
    }
  }

  // G1 to G5: the verb group at the end of a subordinate clause.
  void SubordinateGroup() {
    auto& f = W.FinalVerbWord;
    // G1. dat hij kwam en ging
    while (W.GroupFound == 1 && f != 0 && f == After + 1 && Form(After) != "te") {
      if (Code(After) == "c" && FinalPart != 0 &&
          SemanticNumber(W.VerbWord, W.VerbPart) == SemanticNumber(f, FinalPart)) {
        After = ToI16(f + 1);
        f = FindClauseEnd(W.ClauseCode, ToI16(After + 1), W.VerbWord, W.VerbPart, WordCount);
        if (f != 0) FinalPart = FirstVerbPart(f);
      } else {
        W.GroupFound = 0;
      }
    }
    // G2. te lezen en te schrijven
    if (W.GroupFound == 1 && f != 0 && Form(After) == "te" && f == After + 1) {
      if (Form(W.VerbWord) == "zijn") DropReadingsOfKind(W.VerbWord, "s");
      while (W.GroupFound == 1 && f == After + 1 && Form(After) == "te" && Form(f + 1) != ",") {
        if (f < WordCount - 2 && Code(f + 1) == "c" && Form(f + 2) == "te" && FinalPart != 0 && Code(f + 3) == "v" &&
            SemanticNumber(f + 3) == SemanticNumber(f, FinalPart)) {
          After = ToI16(f + 2);
          f = FindClauseEnd(W.ClauseCode, After, W.VerbWord, W.VerbPart, WordCount);
          if (f != 0) FinalPart = FirstVerbPart(f);
        } else {
          W.GroupFound = 0;
        }
      }
    }
    // G3
    if (W.GroupFound == 0) {
      if (f != 0 && After < WordCount && Form(After + 1) == ",") {
        NextFrom = ToI16(After + 1);
      } else {
        ClusterFlag = 0;
      }
      return;
    }
    // G4
    if (W.SubordinatorWord != 0 && !ReadingsMatchFirst(W.SubordinatorWord)) {
      KeepReadingsOfClass(W.SubordinatorWord, '2');
    }
    const long a = After;
    const bool row1 =
        f != 0 && f == a && a < WordCount &&
        (Form(a + 1) == "," || a == WordCount - 1 || (IsNulCode(Code(a + 1)) && a + 2 == WordCount) ||
         Code(a + 1) == "p" ||
         ((Code(a + 1) == "v" || LastAllocatedPart(a + 1).GrammarCode.view() == "v") && a < WordCount - 1));
    const bool row2 = Form(a) == "te" && f == a + 1 && Form(a + 2) == ",";
    if (row1 || row2) {
      AbilityRules(W, FinalPart, After);
      if (Code(f + 1) == "p") {
        if (PrepPhraseEndsClause(f)) {
          NextFrom = ToI16(a + 1);
        } else {
          // The next clause is sought from the preposition: from the closing
          // verb itself the search would stop at once on that verb and start
          // the next clause inside this clause's verb group.
          ClusterFlag = 0;
          After = ToI16(a + 1);
        }
      } else if ((IsVerbCode(Code(a + 1)) && (Form(a + 2) == "," || a + 2 == WordCount)) || IsNulCode(Code(a + 1))) {
        NextFrom = ToI16(a + 2);
      } else if (IsVerbCode(Code(a + 1)) && IsVerbCode(Code(a + 2)) && (Form(a + 3) == "," || a + 3 == WordCount)) {
        NextFrom = ToI16(a + 3);
      } else {
        NextFrom = ToI16(a + 1);
      }
      return;
    }
    // G5
    if (f != 0 && f > a && Form(a + 1) == ",") {
      NextFrom = ToI16(a + 1);
    } else if (f == 0 &&
               (a == WordCount || Form(a) == "," || (IsVerbCode(Code(a)) && ClauseTypeAfter(ToI16(a - 1)) != 0))) {
      Agree(W.VerbWord, W.VerbPart);
      for (long k = W.VerbWord + 1; k < a && IsOneOf(Form(k), {"of", "en"}); k += 2) {
        const I16 part = FirstVerbPart(ToI16(k + 1));
        if (part != 0 && Code(k + 1, part) == "v") Agree(ToI16(k + 1), part);
      }
      NextFrom = a;
    } else if (W.VerbWord > 1 && Form(W.VerbWord - 1) == "te" && StartsTeInfinitiveGroup(W.SubjectStart)) {
      W.VerbWord = f;
      W.VerbPart = FinalPart;
      f = FindClauseEnd(W.ClauseCode, W.VerbWord, W.VerbWord, W.VerbPart, WordCount);
      if (f != 0 && Code(f + 1) == "v" && (Form(f + 2) == "," || f + 2 == WordCount)) {
        NextFrom = ToI16(f + 2);
        After = ToI16(W.VerbWord + 1);
        FinalPart = FirstVerbPart(f);
        AbilityRules(W, FinalPart, After);
      } else {
        ClusterFlag = 0;
      }
    } else {
      ClusterFlag = 0;
    }
  }

  // H. A main clause with a closing verb, and verb groups joined by "en" or
  // "of" (hij heeft gelezen en geschreven).
  void MainGroup() {
    auto& f = W.FinalVerbWord;
    Cluster(W.VerbWord, W.VerbPart, W.VerbWord, f, FinalPart);
    const bool joined = ClusterFlag == 1 && f < WordCount &&
                        (Code(f + 1) == "c" || (Code(f + 1) == "v" && f < WordCount - 2 && Code(f + 2) == "c") ||
                         (NextFrom > 0 && Code(NextFrom) == "c"));
    if (joined) JoinedGroups();
    NextFrom = ToI16(f + 1);
  }

  void JoinedGroups() {
    auto& f = W.FinalVerbWord;
    auto& st = State();
    if (Code(f + 1) == "c") {
      st.ConjunctionWord = ToByte(f + 1);
    } else if (NextFrom > 0 && Code(NextFrom) == "c") {
      st.ConjunctionWord = ToByte(NextFrom);
    } else {
      st.ConjunctionWord = ToByte(f + 2);
    }
    st.MoreGroups = 1;
    I16 hw = 0;
    I16 hp = 0;
    const bool found = ScanPhraseAfter(st.ConjunctionWord, hw, hp);
    if (found && TenseChar(hw, hp) != '2' && TenseChar(hw, hp) != '3') return;
    const long c = st.ConjunctionWord;
    if ((W.ClauseCode == kMainClause || W.ClauseCode == kInvertedClause) && f < WordCount - 1 && Code(c + 1) == "v") {
      f = ToI16(c + 1);
      FinalPart = FirstVerbPart(f);
    } else {
      if (found) {
        Walk = ToI16(hw + 1);
      } else {
        Walk = ToI16(c + 1);
        W.CursorPart = 1;
      }
      st.WalkStatus = 0;
      while (true) {
        const std::string_view code = Code(Walk, W.CursorPart);
        if (IsVerbCode(code)) break;
        if ((code == "n" && TenseChar(Walk, W.CursorPart) == '1') || IsDutchSubjectPronoun(Walk)) {
          st.MoreGroups = 0;
          break;
        }
        NextPosition(Walk, W.CursorPart, st.WalkStatus);
        if (st.WalkStatus == kStepAtEdge) {
          st.MoreGroups = 0;
          break;
        }
      }
      if (st.MoreGroups == 1) {
        I16 w = 0;
        I16 k = 0;
        if (ScanPhraseAfter(Walk, w, k) && IsSubjectHead(w, k)) {
          st.MoreGroups = 0;
        } else {
          f = Walk;
          FinalPart = W.CursorPart;
        }
      }
    }
    if (st.MoreGroups == 1) FindNextGroupEnd();
    // Each step either ends the groups or moves the closing verb on; the
    // bound keeps a closing-verb search that does not advance from looping.
    for (int guard = 0; st.MoreGroups == 1 && guard < kMaxWords; ++guard) {
      const I16 next = st.NextGroupEnd;
      if (next == 0 || Code(next - 1) == "c" ||
          (HasModalKind(W.VerbWord, W.VerbPart) && PartOf(f, FinalPart).ParticipleKind() == 'g')) {
        if (Form(f - 1) != "te") Cluster(W.VerbWord, W.VerbPart, st.ConjunctionWord, f, FinalPart);
        if (ClusterFlag == 0) {
          Agree(f, FinalPart);
          ClusterFlag = 1;
        }
        if (next == 0 || NextFrom > next) {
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
          const I16 end = FindClauseEnd(W.ClauseCode, ToI16(NextFrom - 1), f, FinalPart, WordCount);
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
    st.MoreGroups = 0;
  }

  // I
  void NextClause() {
    if (ClusterFlag == 1 && W.ClauseCode != kSubordinateClause) {
      W.ClauseCode = W.Fronted == 1 ? kInvertedClause : kMainClause;
    }
    if (ClusterFlag == 0) NextFrom = After;
    if (NextFrom >= 1 && NextFrom <= WordCount) {
      ClauseBoundaryRules(NextFrom, 1, W.ClauseCode, W.NextStart);
    } else {
      W.NextStart = 0;
    }
  }

  void Run(I16 word) {
    Walk = word;
    if (!SubjectCheck()) return;
    if (!Openings()) return;
    SubjectCells();
    if (!WalkToFiniteVerb()) return;
    // E
    if (Form(Walk) == "zou" && ReadingCountAt(Walk) > 1) KeepReadingsOfClassOrMarked(Walk, 'v');
    W.VerbWord = Walk;
    W.VerbPart = W.CursorPart;
    W.FinalVerbWord = FindClauseEnd(W.ClauseCode, Walk, W.VerbWord, W.VerbPart, WordCount);
    // de man die daar loopt is ...: the verb after the relative clause is the
    // main clause's, not the end of this verb's group.
    if (W.ClauseCode != kSubordinateClause &&
        RelativeClauseEndsAtVerb(W.SubjectWord, W.VerbWord, W.VerbPart, W.FinalVerbWord)) {
      W.FinalVerbWord = 0;
      // Between commas ("Mijn vader, die daar loopt, is ziek") the relative
      // is "who" after a person and "which" after a thing: English does not
      // open a clause between commas with "that".
      const long rel = W.SubjectWord + 2;
      if (Form(W.SubjectWord + 1) == "," && IsOneOf(Form(rel), {"die", "dat"})) {
        SetWordText(rel, MarkAt(W.SubjectWord) == "o" ? "who" : "which");
      }
    }
    if (W.ClauseCode != kSubordinateClause && OmGroupAfterZijn(W.VerbWord, W.FinalVerbWord, W.SubjectStart))
      W.FinalVerbWord = 0;
    const I16 f = W.FinalVerbWord;
    if (f == 0 || (Form(f - 1) == "," && Lemma(f) == "bericht")) {
      NoClosingVerb();
      return;
    }
    // G
    FinalPart = FirstVerbPart(f);
    After = ToI16(Walk + 1);
    W.GroupFound = 1;
    ClusterFlag = 1;
    if (W.ClauseCode == kSubordinateClause) {
      SubordinateGroup();
    } else {
      MainGroup();
    }
    NextClause();
  }
};

}  // namespace

void VerbPlacementRules(ClauseWork& work, std::int16_t word) {
  Placement p{work};
  p.Run(word);
}

}  // namespace zr
