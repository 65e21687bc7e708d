// The clause transfer pass: opens one clause of a Dutch sentence (steps over
// subordinators, conjunctions and fronted adverbials), decides its kind and
// hands it to the existential rules (verb before subject) or the
// verb-placement rules (subject, relative or question word first); and the
// small routines the clause rule sets share.
#include "core/nl_en/clause_transfer.h"

#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/subject_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_groups.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/subject_verb_agreement.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

TClauseTransferState ClauseTransferState;

namespace {

TClauseTransferState& State() { return ClauseTransferState; }

// Scans the noun phrase after word a into the clause's head; the found flag
// goes to ScanStatus. True when found.
bool ScanHead(ClauseWork& w, std::int16_t a) {
  // A cursor that ran past the sentence finds no phrase after it.
  if (a > WordCount) {
    w.HeadWord = 0;
    w.HeadPart = 0;
    State().ScanStatus = 1;
    return false;
  }
  const bool notFound = ScanNounPhrase(a, w.HeadWord, w.HeadPart);
  State().ScanStatus = notFound ? 1 : 0;
  return !notFound;
}

void PlaceCursor(ClauseWork& w, long word, std::int16_t part = 1) {
  w.Cursor = static_cast<std::int16_t>(word);
  w.CursorPart = part;
  State().WalkStatus = 0;
}

std::string_view CursorCode(const ClauseWork& w) { return Code(w.Cursor, w.CursorPart); }

// Steps the cursor while the sentence end has not been met and its part is an
// adverb (or NUL). True when the end was met.
bool StepOverAdverbs(ClauseWork& w) {
  while (State().WalkStatus != kStepAtEdge && IsAdverbOrNul(CursorCode(w))) {
    NextPosition(w.Cursor, w.CursorPart, State().WalkStatus);
  }
  return State().WalkStatus == kStepAtEdge;
}

// 1
void ClearClause(ClauseWork& w) {
  w.ClauseCode = 0;
  w.SubjectStart = 0;
  w.VerbWord = 0;
  w.SubjectWord = 0;
  State().SubjectPart = 0;
  w.Fronted = 0;
  w.NextStart = 0;
  PlaceCursor(w, w.Start);
}

// 2
void AdjustOpening(ClauseWork& w) {
  if (w.Start != 1) return;
  std::int16_t moved = 0;
  AdjustClauseStart(w.Cursor, moved);
  if (moved != 0) w.CursorPart = 1;
}

// 3. After a subordinate clause the main clause begins with its finite verb
// (als het regent, blijf ik thuis).
bool ClauseAfterSubordinateClause(ClauseWork& w) {
  if (w.PreviousCode != kSubordinateClause) return false;
  if (IsOneOf(Form(w.Cursor), {"en", "dat", "wanneer"})) return false;
  if (IsDutchSubjectPronoun(w.Cursor)) return false;
  if (Form(w.Cursor + 1) == "er is") return false;
  StepOverAdverbs(w);
  ExistentialRules(w);
  return true;
}

// 4
void OpeningWord(ClauseWork& w) {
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
  if (part.GrammarCode == "2" || part.OriginalGrammarCode == "2") {
    if (form != "dat" && form != "die") w.ClauseCode = kSubordinateClause;
    w.SubordinatorWord = w.Cursor;
    if (form == "zolang") w.ClauseCode = kNoClauseType;
    PlaceCursor(w, w.Cursor + 1);
  } else if (w.Cursor == 1 && form == "om te" && Code(2) == "v" &&
             (SemanticNumber(2) == 43 || SemanticNumber(2) == 45) && Form(3) == "of") {
    w.ClauseCode = kSubordinateClause;
    w.Cursor = 4;
    w.CursorPart = 1;
    w.SubordinatorWord = 0;
  } else if (part.GrammarCode == "c") {
    PlaceCursor(w, w.Cursor + 1);
  } else if (form == "(") {
    w.Cursor = static_cast<std::int16_t>(w.Cursor + 1);
    w.CursorPart = 1;
  }
}

// 5. Gisteren ging hij ...; maandag komt hij ...
bool FrontedTimeExpression(ClauseWork& w) {
  const std::string_view code = CursorCode(w);
  const bool timeWord = (code == "u" || IsAdverbOrNul(code)) && MarkAt(w.Cursor) == "t";
  const bool weekday = IsDutchWeekday(Form(w.Cursor));
  const bool adjectiveWeekday = code == "a" && IsDutchWeekday(Form(w.Cursor + 1));
  const bool adjectiveTime = code == "a" && ClassCodeAt(w.Cursor, 1) == "3" && MarkAt(w.Cursor + 1) == "t";
  // A time expression of several words that opens with an adjective ("vorige
  // week" read as one word) is as fronted as "gisteren": without this its
  // noun would be taken for the subject ("Last week was I ill").
  const bool adjectiveTimePhrase =
      code == "a" && MarkAt(w.Cursor) == "t" && Form(w.Cursor).find(' ') != std::string_view::npos;
  if (!(timeWord || weekday || adjectiveWeekday || adjectiveTime || adjectiveTimePhrase)) return false;
  w.Fronted = 1;
  NextPosition(w.Cursor, w.CursorPart, State().WalkStatus);
  ExistentialRules(w);
  return true;
}

// 6. In de tuin speelt het kind.
bool FrontedPrepositionalPhrase(ClauseWork& w) {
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
    if (found) {
      PlaceCursor(w, w.HeadWord, w.HeadPart);
    } else {
      PlaceCursor(w, w.Cursor + 1);
    }
    w.Fronted = 1;
  } else {
    PlaceCursor(w, w.Cursor + 1);
  }
  ExistentialRules(w);
  return true;
}

// 7
void CursorAdjustments(ClauseWork& w) {
  if (Code(w.Cursor) == "p" && w.Cursor < WordCount && Form(w.Cursor + 1) == "wie") {
    PlaceCursor(w, w.Cursor + 2);
  } else if (IsWordInSentence(w.Cursor) && ReadingAt(w.Cursor).Source == 0 &&
             PartOf(w.Cursor + 1, 1).Text.StartsWith("-")) {
    PlaceCursor(w, w.Cursor + 1);
  }
}

// A noun phrase that opens at word a with its article or determiner and
// whose head noun closes the question ("deze optie?", "de man?"); with
// words after it ("de man gekocht?") the phrase may not be the subject.
bool SubjectPhraseAt(long a) {
  if (!(IsOneOf(Form(a), {"de", "het", "een", "deze", "dit", "die", "dat", "mijn", "uw", "jouw", "zijn", "haar",
                          "ons", "onze", "hun", "elk", "elke", "ieder", "iedere"}))) {
    return false;
  }
  std::int16_t head = 0;
  std::int16_t part = 0;
  return !ScanNounPhrase(static_cast<std::int16_t>(a - 1), head, part) && Code(head, part) == "n" &&
         head == WordCount - 1;
}

// "Wat betekenen al die mappen ...?": a plural full verb second (no form of
// "zijn", no modal) and a noun phrase after it that opens with its
// determiner.
bool PluralSubjectOfPluralVerb() {
  const std::string_view verb = Form(2);
  if (!verb.ends_with("en") || IsOneOf(verb, {"zijn", "kunnen", "moeten", "mogen", "willen", "zullen", "worden"}) ||
      HasModalKind(2)) {
    return false;
  }
  if (!IsOneOf(Form(3), {"de", "deze", "die", "al", "alle", "al die", "al de", "uw", "hun", "onze", "sommige"})) {
    return false;
  }
  std::int16_t head = 0;
  std::int16_t part = 0;
  return !ScanNounPhrase(2, head, part) && Code(head, part) == "n";
}

// 8
bool ScanForSubject(ClauseWork& w) {
  bool found = ScanHead(w, static_cast<std::int16_t>(w.Cursor - 1));
  if (found && w.Cursor == 1 && Form(1) == "anders") {
    State().ScanStatus = 1;
    found = false;
    KeepReadingsOfClassOrMarked(1, 'd');
  }
  // "Wat doet hij?", "Wat doet deze optie?": the question word is the
  // object, and the pronoun or noun phrase after the verb is the subject.
  // Read as a subject, "wat" would leave "What does he?" without its verb.
  // A plural verb never agrees with "wat": the noun phrase after it is the
  // subject whatever follows it ("Wat betekenen al die mappen in de
  // archieven?": What do all those directories in the archives mean?).
  if (found && w.Cursor == 1 && Form(1) == "wat" && Form(WordCount) == "?" && WordCount > 3 && Code(2) == "v" &&
      (IsDutchSubjectPronoun(3) || SubjectPhraseAt(3) || PluralSubjectOfPluralVerb())) {
    State().ScanStatus = 1;
    found = false;
  }
  return found;
}

// 9
bool RelativeQuestionOrFixedOpening(const ClauseWork& w) {
  const long c = w.Cursor;
  const std::string_view form = Form(c);
  if (IsOneOf(form, {"hoeveel", "veel", "hoewel"})) return true;          // 1
  if (IsFocusWordBeforeSubject(c)) return true;                           // 2
  if (form == "wat" && (Form(c + 1) == "er" || (c > 1 && Form(c - 1) == "dat" && Code(c + 1) == "v"))) {
    return true;  // 3
  }
  if (form == "zich" && c > 1 && Form(c - 1) == "die" && Code(c + 1) == "v") return true;       // 4
  if (c == 1 && ReadingCountAt(1) == 0 && DecorationAt(2) == 1 && Code(2) == "n") return true;  // 5
  if (c == 1 && Form(1) == "dank" && Form(2) == "voor" && Code(1) == "d") return true;          // 6
  if (c == 1) {                                                                                 // 7
    const std::string_view f1 = Form(1);
    const auto blank = f1.find(' ');
    if (blank != std::string_view::npos && f1.substr(0, blank) == "dank") return true;
  }
  return false;
}

// 10
void ToVerbPlacement(ClauseWork& w, bool found) {
  if (!found) {
    if (Form(w.Cursor).substr(0, 4) == "dank") {
      if (ScanHead(w, static_cast<std::int16_t>(w.Cursor + 1))) {
        PlaceCursor(w, w.HeadWord);
      } else {
        w.HeadWord = static_cast<std::int16_t>(w.Cursor + 1);
        w.HeadPart = 1;
      }
    } else {
      const std::string_view form = Form(w.Cursor);
      if (IsOneOf(form, {"ook", "alleen", "hoewel", "veel"}) ||
          (w.Cursor == 1 && ReadingCountAt(2) == 0 && DecorationAt(2) == 1 && Code(2) == "n")) {
        PlaceCursor(w, w.Cursor + 1);
      }
      w.HeadWord = w.Cursor;
      w.HeadPart = 1;
    }
  }
  VerbPlacementRules(w, static_cast<std::int16_t>(w.Cursor - 1));
}

// 11
void LeadingAdverbs(ClauseWork& w) {
  const bool endMet = StepOverAdverbs(w);
  const bool found = !endMet && ScanHead(w, static_cast<std::int16_t>(w.Cursor - 1));
  if (found) {
    w.Fronted = 1;
    if (!IsOneOf(Form(w.Start), {"dat", "als", "maar", "waarna", "waardoor"})) {
      ExistentialRules(w);
    } else {
      VerbPlacementRules(w, static_cast<std::int16_t>(w.Cursor - 1));
    }
    return;
  }
  if (Form(w.Cursor) == "," && w.Cursor < WordCount && IsOneOf(Code(w.Cursor + 1), {"c", "2"})) {
    if (ClauseTypeAfter(w.Cursor) != 0) w.NextStart = static_cast<std::uint8_t>(w.Cursor + 1);
    return;
  }
  ExistentialRules(w);
}

}  // namespace

std::uint8_t ClauseTransferPass(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                                std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                                std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip) {
  ClauseWork w(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, previousCode, skip);
  ClearClause(w);
  AdjustOpening(w);
  if (ClauseAfterSubordinateClause(w)) return w.ClauseCode;
  OpeningWord(w);
  if (FrontedTimeExpression(w)) return w.ClauseCode;
  if (FrontedPrepositionalPhrase(w)) return w.ClauseCode;
  CursorAdjustments(w);
  const bool found = ScanForSubject(w);
  if (found || RelativeQuestionOrFixedOpening(w)) {
    ToVerbPlacement(w, found);
    return w.ClauseCode;
  }
  LeadingAdverbs(w);
  return w.ClauseCode;
}

// ---- Shared routines --------------------------------------------------------------

bool ObjectPronounAfterSubject(const ClauseWork& work, long v) {
  return work.Fronted == 0 && work.SubjectWord != 0 && work.SubjectWord < v &&
         PronounAfterVerbIsObject(static_cast<std::int16_t>(v + 1));
}

std::int16_t FirstVerbPart(std::int16_t word) {
  const TReading& r = ReadingAt(word);
  for (int k = 1; k <= r.PartsUsed && k <= kMaxParts; ++k) {
    if (r.Parts[k].GrammarCode == "v" || r.Parts[k].GrammarCode == "w") return static_cast<std::int16_t>(k);
  }
  return 0;
}

void DropParticipleReadings(std::int16_t word, std::int16_t part) {
  TReading* first = FirstReadingOf(word);
  if (first == nullptr || !IsPartNumber(part)) return;
  const TTranslationPart& p = first->Parts[part];
  if (!(p.SemanticNumber == 38 && p.ParticipleKind() == '\0')) return;
  TReading* r = first->Next;
  while (r != nullptr) {
    if (r->PartsAllocated >= part && r->Parts[part].GrammarCode == "v" && r->Parts[part].ParticipleKind() == 'g') {
      DeleteReading(word, r);
    } else {
      r = r->Next;
    }
  }
}

void AgreeWithClauseSubject(ClauseWork& work, std::int16_t verbWord, std::int16_t verbPart) {
  AgreeClauseVerb(work, work.ClauseCode, work.SubjectWord, work.SubjectStart, ClauseTransferState.SubjectPart, verbWord,
                  verbPart);
}

void FindNextGroupEnd(ClauseWork& work, std::int16_t finalPart) {
  ClauseTransferState.NextGroupEnd =
      FindClauseEnd(work.ClauseCode, work.FinalVerbWord, work.FinalVerbWord, finalPart, WordCount);
  if (ClauseTransferState.NextGroupEnd != 0) {
    ClauseTransferState.NextGroupEndPart = FirstVerbPart(ClauseTransferState.NextGroupEnd);
  }
}

// Dutch lets the verb agree with the nearer noun of "zowel de man als de
// vrouw" (werkt); English "both ... and" takes the plural: a present third
// person singular becomes the plural.
static void PluralAfterBothAnd(std::uint8_t subjectStart, std::int16_t verbWord, std::int16_t verbPart) {
  if (subjectStart <= 1 || Form(subjectStart - 1) != "zowel") return;
  for (TReading* r = FirstReadingOf(verbWord); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < verbPart || r->Parts[verbPart].GrammarCode.view() != "v") continue;
    TTensePair& pair = r->Parts[verbPart].TensePairs[1];
    if (!pair.Is('3', '1')) continue;
    pair.Set('3', '2');
    // The plural present is the dictionary form ("work"; "be" becomes "are").
    const std::string base(r->Parts[verbPart].DictionaryText.view());
    SetPartText(verbWord, verbPart, *r, base);
    InflectEnglishVerb(verbWord, 2, r, verbPart);
  }
}

void AgreeClauseVerb(ClauseWork& work, std::uint8_t code, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                     std::uint8_t subjectPart, std::int16_t verbWord, std::int16_t verbPart) {
  // A verb cell that names no verb of the sentence has nothing to agree.
  if (!IsWordInSentence(verbWord) || !IsPartNumber(verbPart)) return;
  DropParticipleReadings(verbWord, verbPart);
  std::uint8_t stop = 0;
  if (code == kMainClause || code == kSubordinateClause) {
    AgreeVerbWithSubject(code, verbWord, verbPart, subjectWord, subjectStart, subjectPart, 'l', PrevPosition, stop);
  } else if (code == kInvertedClause) {
    AgreeVerbWithSubject(code, verbWord, verbPart, subjectWord, subjectStart, subjectPart, 'r', NextPosition, stop);
  } else {
    return;
  }
  if (stop == 0) work.Skip = 1;
  PluralAfterBothAnd(subjectStart, verbWord, verbPart);
}

void TransferAuxiliaryGroupBack(ClauseWork& work, std::uint8_t code, std::uint8_t& subjectWord,
                                std::uint8_t subjectPart, std::int16_t& groupWord, std::int16_t groupPart,
                                std::int16_t anchorWord, std::int16_t& verbWord, std::int16_t verbPart) {
  std::uint8_t notFound = 0;
  if (IsWordInSentence(groupWord) && IsPartNumber(groupPart) && IsWordInSentence(verbWord) && IsPartNumber(verbPart)) {
    TransferAuxiliaryGroup(code, WordCount, subjectWord, work.SubjectStart, subjectPart, groupWord, groupPart,
                           anchorWord, verbWord, verbPart, 'l', PrevPosition, notFound);
  }
  work.Skip = 1;
}

void TransferAuxiliaryGroupToward(ClauseWork& work, std::uint8_t code, std::uint8_t& subjectWord,
                                  std::uint8_t& subjectStart, std::uint8_t subjectPart, std::int16_t& groupWord,
                                  std::int16_t groupPart, std::int16_t anchorWord, std::int16_t& verbWord,
                                  std::int16_t verbPart) {
  std::uint8_t notFound = 0;
  if (IsWordInSentence(groupWord) && IsPartNumber(groupPart) && IsWordInSentence(verbWord) && IsPartNumber(verbPart)) {
    if (verbWord < groupWord) {
      TransferAuxiliaryGroup(code, WordCount, subjectWord, subjectStart, subjectPart, groupWord, groupPart, anchorWord,
                             verbWord, verbPart, 'r', NextPosition, notFound);
    } else {
      TransferAuxiliaryGroup(code, WordCount, subjectWord, subjectStart, subjectPart, groupWord, groupPart, anchorWord,
                             verbWord, verbPart, 'l', PrevPosition, notFound);
    }
  }
  work.Skip = 1;
}

bool PrepPhraseEndsClause(std::int16_t word) {
  if (Code(word + 1) != "p") return false;
  std::int16_t head = 0;
  std::int16_t part = 0;
  if (ScanNounPhrase(static_cast<std::int16_t>(word + 1), head, part)) return false;
  return head == WordCount - 1 || Form(head + 1) == ",";
}

bool OmGroupAfterZijn(long verb, long last, long subjectStart) {
  if (verb == 0 || subjectStart <= verb || last <= verb + 2 || Lemma(verb) != "zijn" || Form(last - 1) != "te")
    return false;
  for (long x = verb + 1; x < last - 1; ++x) {
    if (Code(x) == "v" || IsOneOf(Form(x), {",", "te"})) return false;
    if (Form(x) == "om") return true;
  }
  return false;
}

}  // namespace zr
