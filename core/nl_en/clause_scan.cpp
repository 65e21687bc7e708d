// The clause scan pass: opens one clause of a Dutch sentence the way the
// clause transfer does (subordinators, conjunctions, fronted adverbials),
// then hands it to the scan's existential or verb-placement rules. It moves
// no words; it narrows readings and reports where the next clause starts.
#include "core/nl_en/clause_scan.h"

#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace scan {

// ScanNounPhrase reports true when it finds no phrase, so its result is negated here. Any a from 0
// up to WordCount is passed on, because the phrase is looked for after word a. An a outside that
// range clears head and part to 0, so no caller reads a stale head.
bool ScanPhrase(std::int16_t a, std::int16_t& head, std::int16_t& part) {
  // A walk that ran past the sentence finds no phrase after it.
  if (a < 0 || a > WordCount) {
    head = 0;
    part = 0;
    return false;
  }
  return !ScanNounPhrase(a, head, part);
}

// ScanStatus holds the inverse of the return value (0 found, 1 not found), so rules that later
// read only ScanStatus see the outcome of the latest head scan.
bool ScanHead(ScanWork& w, std::int16_t a) {
  const bool found = ScanPhrase(a, w.HeadWord, w.HeadPart);
  ClauseTransferState.ScanStatus = found ? 0 : 1;
  return found;
}

// Resetting WalkStatus matters: an edge status left by an earlier NextPosition would otherwise
// stop StepOverAdverbs before its first step.
void PlaceCursor(ScanWork& w, long word, std::int16_t part) {
  w.Cursor = static_cast<std::int16_t>(word);
  w.CursorPart = part;
  ClauseTransferState.WalkStatus = 0;
}

void SetCodeByPosition(ScanWork& w) { w.ClauseCode = w.Fronted == 1 ? kInvertedClause : kMainClause; }

// A word with one reading or none is never counted. Otherwise the readings at part k must cover
// adjective and verb, or noun and verb; the three-way adjective, noun and verb cover counts only
// when withThreeCodes is set.
bool IsVerbHomograph(std::int16_t a, std::int16_t k, bool withThreeCodes) {
  if (!IsWordInSentence(a) || ReadingCountAt(a) <= 1) return false;
  return ReadingsCoverCodes(2, a, k, "a", "v") || ReadingsCoverCodes(2, a, k, "n", "v") ||
         (withThreeCodes && ReadingsCoverCodes(3, a, k, "a", "n", "v"));
}

// SetFirstPair rewrites the whole first pair, so the current Person of part k is read back and
// passed in to keep it. A word with no reading, or a k that is no part number, is left unchanged.
void SetTenseChar(long a, long k, char c) {
  TReading* r = FirstReadingOf(a);
  if (r == nullptr || !IsPartNumber(k)) return;
  SetFirstPair(*r, k, c, r->Parts[k].TensePairs[1].Person);
}

}  // namespace scan

using namespace scan;

namespace {

std::string_view CursorCode(const ScanWork& w) { return Code(w.Cursor, w.CursorPart); }

// Expects WalkStatus to have been reset by PlaceCursor. The loop ends on the first part that is
// not an adverb or NUL, or at the sentence edge.
bool StepOverAdverbs(ScanWork& w) {
  while (ClauseTransferState.WalkStatus != kStepAtEdge && IsAdverbOrNul(CursorCode(w))) {
    NextPosition(w.Cursor, w.CursorPart, ClauseTransferState.WalkStatus);
  }
  return ClauseTransferState.WalkStatus == kStepAtEdge;
}

// 1
void ClearClause(ScanWork& w) {
  w.ClauseCode = 0;
  w.SubjectStart = 0;
  w.VerbWord = 0;
  w.SubjectWord = 0;
  w.NextStart = 0;
  ClauseTransferState.SubjectPart = 0;
  w.Fronted = 0;
  PlaceCursor(w, w.Start);
  if (w.Start == 1) {
    std::int16_t moved = 0;
    AdjustClauseStart(w.Cursor, moved);
    if (moved != 0) w.CursorPart = 1;
  }
}

// 2. After a subordinate clause the main clause begins with its finite verb
// (als het regent, blijft hij thuis).
bool ClauseAfterSubordinateClause(ScanWork& w) {
  // Applies only right after a subordinate clause. The words "en", "of", "dat" and "wanneer" at
  // the cursor give false, and so does a subject pronoun at the cursor, at the next word, or right
  // after an opening "(". In those cases the clause opens with its own subject, not its verb. The
  // test c < WordCount - 1 keeps c + 2 inside the sentence.
  if (w.PreviousCode != kSubordinateClause) return false;
  const long c = w.Cursor;
  if (IsOneOf(Form(c), {"en", "of", "dat", "wanneer"})) return false;
  if (IsDutchSubjectPronoun(w.Cursor)) return false;
  const auto next = static_cast<std::int16_t>(c + 1);
  if (c < WordCount - 1 &&
      (IsDutchSubjectPronoun(next) || (Form(next) == "(" && IsDutchSubjectPronoun(static_cast<std::int16_t>(c + 2))))) {
    return false;
  }
  // Once past those tests the clause belongs to the existential rules, whatever they find, and the
  // pass ends.
  StepOverAdverbs(w);
  ScanExistentialRules(w);
  return true;
}

// 3. "en als ...": the clause opens at the subordinator.
void ConjunctionBeforeSubordinator(ScanWork& w) {
  // "en" as the last word has nothing after it to move to. "er is" is kept out even though it may
  // carry class 2.
  const long c = w.Cursor;
  if (Form(c) != "en" || c >= WordCount) return;
  const auto next = static_cast<std::int16_t>(c + 1);
  if ((Code(next) == "2" || HasPartOfClass(next, "2")) && Form(next) != "er is") PlaceCursor(w, c + 1);
}

// 4
void OpeningWord(ScanWork& w) {
  const std::string_view form = Form(w.Cursor);
  const TTranslationPart& part = PartOf(w.Cursor, w.CursorPart);
  // "waarin" after a noun opens a relative clause, whose subject comes
  // next ("de map waarin de pakketten staan"); read as a fronted phrase it
  // would send the clause's verb before that subject. Like a "dat" clause,
  // it keeps the clause code its verb group gives it.
  if (IsWaarRelativeAt(w.Cursor)) {
    w.SubordinatorWord = 0;
    PlaceCursor(w, w.Cursor + 1);
    return;
  }
  // HasPartOfClass is consulted only past the first word. At word 1, just the part's own current
  // or original code marks a subordinator.
  if (part.GrammarCode == "2" || part.OriginalGrammarCode == "2" || (w.Cursor > 1 && HasPartOfClass(w.Cursor, "2"))) {
    const bool relativeBeforeNoun = form == "die" && NextNounIsSingular(w.Cursor);
    // "dat", and "die" before a singular noun, leave ClauseCode for the verb group to set.
    if (form != "dat" && !relativeBeforeNoun) w.ClauseCode = kSubordinateClause;
    w.SubordinatorWord = w.Cursor;
    // For "om dat", the cursor first moves onto "dat", and the step below then takes it past "dat"
    // as well.
    if (form == "om" && Form(w.Cursor + 1) == "dat") ++w.Cursor;
    if (Form(w.Cursor) == "zolang") w.ClauseCode = kNoClauseType;
    // For "die" before a singular noun the cursor stays on "die", so the phrase scan that follows
    // starts with it.
    if (!(Form(w.Cursor) == "die" && NextNounIsSingular(w.Cursor))) ++w.Cursor;
    PlaceCursor(w, w.Cursor);
  } else if (w.Cursor == 1 && form == "om te" && Code(2) == "v" &&
             (SemanticNumber(2) == 43 || SemanticNumber(2) == 45) && Form(3) == "of") {
    w.ClauseCode = kSubordinateClause;
    PlaceCursor(w, 4);
    w.SubordinatorWord = 0;
  } else if (part.GrammarCode == "c") {
    PlaceCursor(w, w.Cursor + 1);
  } else if (form == "(") {
    w.Cursor = static_cast<std::int16_t>(w.Cursor + 1);
    w.CursorPart = 1;
  }
}

// 5. Gisteren kwam hij; maandag komt hij.
bool FrontedTimeWord(ScanWork& w) {
  const std::string_view code = CursorCode(w);
  const bool timeWord = (code == "u" || IsAdverbOrNul(code)) && MarkAt(w.Cursor) == "t";
  const bool weekday = IsDutchWeekday(Form(w.Cursor));
  const bool adjectiveWeekday = code == "a" && IsDutchWeekday(Form(w.Cursor + 1));
  const bool adjectiveTime = code == "a" && ClassCodeAt(w.Cursor, 1) == "3" && MarkAt(w.Cursor + 1) == "t";
  if (!(timeWord || weekday || adjectiveWeekday || adjectiveTime)) return false;
  w.Fronted = 1;
  NextPosition(w.Cursor, w.CursorPart, ClauseTransferState.WalkStatus);
  ScanExistentialRules(w);
  return true;
}

// 6. In de tuin speelt het kind.
bool FrontedPrepositionalPhrase(ScanWork& w) {
  if (!(CursorCode(w) == "p" && w.Cursor < WordCount && Form(w.Cursor + 1) != "wie")) return false;
  const bool found = ScanHead(w, w.Cursor);
  bool fronted = false;
  if (found) {
    fronted = Code(w.HeadWord, w.HeadPart) == "n" && TenseChar(w.HeadWord, w.HeadPart) != '1';
  } else {
    const bool timeAfter = w.Cursor < WordCount && Code(w.Cursor + 1) == "u" && MarkAt(w.Cursor + 1) == "t";
    const long before = w.HeadWord - 1;
    const bool stoppedInside = w.HeadWord > w.Cursor && w.HeadWord < WordCount &&
                               ((DecorationAt(before) == 2 && Code(before).empty()) || Code(before) == "01");
    fronted = timeAfter || stoppedInside;
  }
  if (fronted) {
    // The fronted case resumes at the head word (part 1); otherwise the cursor goes to the word
    // after the preposition.
    PlaceCursor(w, found ? w.HeadWord : w.Cursor + 1);
    w.Fronted = 1;
  } else {
    PlaceCursor(w, w.Cursor + 1);
  }
  ScanExistentialRules(w);
  return true;
}

// 7
bool CursorAdjustmentsAndSubject(ScanWork& w) {
  // "p wie" is stepped over whole. A word with reading Source 0 is skipped when the next word's
  // first part starts with "-".
  if (Code(w.Cursor, w.CursorPart) == "p" && w.Cursor < WordCount && Form(w.Cursor + 1) == "wie") {
    PlaceCursor(w, w.Cursor + 2);
  } else if (IsWordInSentence(w.Cursor) && ReadingAt(w.Cursor).Source == 0 &&
             PartOf(w.Cursor + 1, 1).Text.StartsWith("-")) {
    PlaceCursor(w, w.Cursor + 1);
  }
  // Scanning after Cursor - 1 lets the subject phrase begin at the cursor itself.
  bool found = ScanHead(w, static_cast<std::int16_t>(w.Cursor - 1));
  // "anders" as word 1 is narrowed to its class-d or d-marked readings and not taken as the
  // subject.
  if (found && w.Cursor == 1 && Form(1) == "anders") {
    KeepReadingsOfClassOrMarked(1, 'd');
    ClauseTransferState.ScanStatus = 1;
    found = false;
  }
  return found;
}

// True when the cursor is on "het" and the head word has decoration 2 while the word before it
// does not and the word after it has decoration 0.
bool CapitalsNounAfterHet(const ScanWork& w) {
  const long h = w.HeadWord;
  return Form(w.Cursor) == "het" && DecorationAt(h) == 2 && DecorationAt(h + 1) == 0 && DecorationAt(h - 1) != 2;
}

// 8. Relative, question and fixed openings that go to the verb-placement
// rules without a noun phrase.
bool FixedOpening(const ScanWork& w) {
  const long c = w.Cursor;
  const std::string_view form = Form(c);
  if (IsOneOf(form, {"hoeveel", "veel"})) return true;                    // 1
  if (IsFocusWordBeforeSubject(c)) return true;                           // 2
  if (form == "een van") return true;                                     // 3
  if (form == "wat" && (Form(c + 1) == "er" || (c > 1 && Form(c - 1) == "dat" && Code(c + 1) == "v"))) {
    return true;  // 4
  }
  if (IsOneOf(form, {"die", "dat"}) && NextNounIsSingular(w.Cursor)) return true;          // 5
  if (form == "zich" && c > 1 && Form(c - 1) == "die" && Code(c + 1) == "v") return true;  // 6
  if (CapitalsNounAfterHet(w)) return true;                                                // 7
  if (form == "er is") return true;                                                        // 8
  if (c == 1 && (ReadingCountAt(1) == 0 || Form(1) == "niet alleen") && DecorationAt(2) == 1 && Code(2) == "n") {
    return true;  // 9
  }
  if (c == 1 && Form(1) == "dank" && Form(2) == "voor" && Code(1) == "d") return true;  // 10
  if (c == 1) {                                                                         // 11
    const std::string_view f1 = Form(1);
    const auto blank = f1.find(' ');
    if (blank != std::string_view::npos && f1.substr(0, blank) == "dank") return true;
  }
  return false;
}

// 8a
void AdjustBeforeVerbPlacement(ScanWork& w) {
  const long c = w.Cursor;
  const std::string_view form = Form(c);
  if (form.substr(0, 4) == "dank") {
    if (ScanHead(w, static_cast<std::int16_t>(c + 1))) {
      PlaceCursor(w, w.HeadWord);
    } else {
      w.HeadWord = static_cast<std::int16_t>(c + 1);
      w.HeadPart = 1;
    }
  } else if (CapitalsNounAfterHet(w)) {
    // The head keeps one reading, made a class-4 noun with the single tense pair ('1', '4').
    KeepFirstReading(w.HeadWord);
    if (TReading* r = FirstReadingOf(w.HeadWord)) {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = "4";
      r->Parts[1].TensePairCount = 1;
      r->Parts[1].TensePairs[1].Set('1', '4');
    }
  } else if (form == "dat" && c < WordCount - 1 && Code(c + 1) == "v" &&
             IsDutchSubjectPronoun(static_cast<std::int16_t>(c + 2)) && !IsOneOf(Form(c + 2), {"u", "jullie"})) {
    KeepFirstReading(w.Cursor);
    if (TReading* r = FirstReadingOf(c)) r->Parts[1].GrammarCode = "d";
    ScanExistentialRules(w);
  } else if (form == "dat") {
    KeepReadingsOfClassOrMarked(w.Cursor, 'n');
    if (TReading* r = FirstReadingOf(c)) SetFirstPair(*r, 1, '1', '1');
    w.HeadWord = w.Cursor;
    w.HeadPart = 1;
  } else if (form == "er is") {
    if (TReading* r = FirstReadingOf(c)) {
      r->Parts[1].GrammarCode = "n";
      SetFirstPair(*r, 1, '1', '1');
    }
    w.HeadWord = w.Cursor;
    w.HeadPart = 1;
  } else if (c == 1 && DecorationAt(2) == 1 && Code(2) == "n") {
    w.HeadWord = 2;
    w.HeadPart = 1;
  } else {
    // "ook", "alleen" and "veel" are stepped over, so the head is the word after them.
    if (IsOneOf(form, {"ook", "alleen", "veel"})) PlaceCursor(w, c + 1);
    w.HeadWord = w.Cursor;
    w.HeadPart = 1;
  }
}

// 9
void LeadingAdverbs(ScanWork& w) {
  // The phrase scan is tried only when adverbs did not run to the sentence edge.
  const bool endMet = StepOverAdverbs(w);
  const bool found = !endMet && ScanHead(w, static_cast<std::int16_t>(w.Cursor - 1));
  if (found) {
    w.Fronted = 1;
    // A fronted phrase in a clause that starts with "dat", "als", "maar", "waarna" or "waardoor"
    // still goes to verb placement; in other clauses it means the verb comes before the subject.
    if (!IsOneOf(Form(w.Start), {"dat", "als", "maar", "waarna", "waardoor"})) {
      ScanExistentialRules(w);
    } else {
      ScanVerbPlacement(w, static_cast<std::int16_t>(w.Cursor - 1));
    }
    return;
  }
  const auto next = static_cast<std::int16_t>(w.Cursor + 1);
  // A comma before a conjunction or subordinator ends this clause with no rule run. NextStart is
  // set only when ClauseTypeAfter gives a clause type.
  if (Form(w.Cursor) == "," && w.Cursor < WordCount &&
      (IsOneOf(Code(next), {"c", "2"}) || HasPartOfClass(next, "c") || HasPartOfClass(next, "2"))) {
    if (ClauseTypeAfter(w.Cursor) != 0) w.NextStart = static_cast<std::uint8_t>(w.Cursor + 1);
    return;
  }
  ScanExistentialRules(w);
}

}  // namespace

// Walks back over any adjectives, then any adverbs, then at most one article; reaching the edge
// gives false. Sentence-order codes c, t, d, a before the phrase give true. Codes c, a, d give
// false, because adjectives are only skipped before adverbs on the way back.
bool ConjunctionBeforePhrase(std::int16_t word) {
  if (word <= 1 || word > WordCount) return false;
  std::int16_t a = word;
  std::int16_t k = 1;
  std::int16_t status = 0;
  PrevPosition(a, k, status);
  if (status == kStepAtEdge) return false;
  while (Code(a, k) == "a") {
    PrevPosition(a, k, status);
    if (status == kStepAtEdge) return false;
  }
  while (Code(a, k) == "d") {
    PrevPosition(a, k, status);
    if (status == kStepAtEdge) return false;
  }
  if (Code(a, k) == "t") {
    PrevPosition(a, k, status);
    if (status == kStepAtEdge) return false;
  }
  return Code(a, k) == "c";
}

// ScanWork holds references to the caller's variables, so subject, verb and next-start results
// land there directly. The steps run in a fixed order, each seeing the cursor the last one left.
// The first step that claims the clause ends the pass, and the clause code is returned.
std::uint8_t ClauseScanPass(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                            std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                            std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip,
                            std::uint8_t& transferFlag) {
  ScanWork w(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, previousCode, skip,
             transferFlag);
  ClearClause(w);
  if (ClauseAfterSubordinateClause(w)) return w.ClauseCode;
  ConjunctionBeforeSubordinator(w);
  OpeningWord(w);
  if (FrontedTimeWord(w)) return w.ClauseCode;
  if (FrontedPrepositionalPhrase(w)) return w.ClauseCode;
  const bool found = CursorAdjustmentsAndSubject(w);
  if (found) {
    ScanVerbPlacement(w, static_cast<std::int16_t>(w.Cursor - 1));
    return w.ClauseCode;
  }
  if (FixedOpening(w)) {
    AdjustBeforeVerbPlacement(w);
    ScanVerbPlacement(w, static_cast<std::int16_t>(w.Cursor - 1));
    return w.ClauseCode;
  }
  LeadingAdverbs(w);
  return w.ClauseCode;
}

}  // namespace zr
