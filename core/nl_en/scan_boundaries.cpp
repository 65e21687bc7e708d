// The scan's boundary rules: from the word after a clause's verb group, walk
// to the word that opens the next clause, settle the readings of the
// boundary words (a relative "die" or "dat" after a noun becomes "who" or
// "that") and report where the next clause starts.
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
#include "core/nl_en/clause_scan.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;
using namespace scan;

namespace {

// True only for a word inside the sentence with a non-zero clause type after it. The range test
// comes first, so callers can pass x + 1 or x - 1 at either end of the sentence.
bool HasClauseType(long a) { return IsWordInSentence(a) && ClauseTypeAfter(static_cast<std::int16_t>(a)) != 0; }
bool AnyPartCoded(long a, std::string_view code) {
  return IsWordInSentence(a) && HasPartOfClass(static_cast<std::int16_t>(a), code);
}

// Gives the word the English text of a relative pronoun, with one reading.
void SetRelativeText(long a, std::string_view text) {
  // Other readings are dropped first, so the English text is set on the one reading that stays.
  KeepFirstReading(static_cast<std::int16_t>(a));
  if (TReading* r = FirstReadingOf(a)) SetPartText(static_cast<std::int16_t>(a), 1, *r, text);
}

// 1
bool BoundaryAtOnce(const ScanWork& w, long x) {
  // The first word after the verb group ends the clause at once in these cases: it has code "c";
  // its part text is "or"; it is "of", "dat", "wat" or "met wie" and not settled as a
  // demonstrative; it is "van" or a "p" word before "wie"; or it is any "v" word in a subordinate
  // clause.
  if (Code(x) == "c") return true;
  if (PartTextIs(static_cast<std::int16_t>(x), PartOf(x, 1).Text.view(), "or")) return true;
  if (IsOneOf(Form(x), {"of", "dat", "wat", "met wie"}) && !IsSettledDemonstrative(static_cast<std::int16_t>(x))) {
    return true;
  }
  // The bound keeps x + 1 inside the sentence before its form is read.
  if (x < WordCount - 1 && (Form(x) == "van" || Code(x) == "p") && Form(x + 1) == "wie") return true;
  return w.ClauseCode == kSubordinateClause && Code(x) == "v";
}

// 2, rows 4 to 6 share: a boundary only where a clause follows.
enum class Row { Boundary, Clause, Step };

// Sorts each word the walk visits. Boundary ends the walk at once. Clause ends it only if the
// caller also finds a clause type after the word. Step moves on to the next position.
Row WalkRow(const ScanWork& w, long x) {
  const auto a = static_cast<std::int16_t>(x);
  const std::string_view form = Form(x);
  if (form == "," && x < WordCount &&
      (IsOneOf(Code(x + 1), {"c", "2"}) || AnyPartCoded(x + 1, "c") || AnyPartCoded(x + 1, "2") ||
       CommaClosesOpeningInfinitiveGroup(x) ||
       w.ClauseCode == kSubordinateClause || (HasClauseType(x) && !IsSubjectCandidate(a)))) {
    return Row::Boundary;
  }
  if (Code(x) == "p" && x < WordCount && Form(x + 1) == "wie") return Row::Boundary;
  // At the last word only the comma and "p wie" rows above are tried; the walk then steps and
  // reaches the edge.
  if (x == WordCount) return Row::Step;
  // A word with a class-2 part opens a clause, except in three cases: "als" before a relative
  // noun, "dan" between a noun phrase and a clause, and "om" that starts a te-infinitive group or
  // stands before a noun phrase with a verb.
  if (HasPartOfClass(a, "2")) {
    const bool exception = (form == "als" && IsNounBeforeRelative(a)) || (form == "dan" && NounPhraseThenClause(a)) ||
                           (form == "om" && (StartsTeInfinitiveGroup(a) || NounPhraseBeforeVerb(a)));
    if (!exception) return Row::Clause;
  }
  // A "c" word, "of" or a comma opens a clause only if no subject follows it, it is not preceded
  // by "om te", and it is not an "en" joining two verbs.
  if ((Code(x) == "c" || form == "of" || form == ",") && !IsSubjectCandidate(a) && !PrecededByOmTe(a) &&
      !(form == "en" && VerbsJoinedByEn(a))) {
    return Row::Clause;
  }
  // Question and relative words open a clause unless they are already settled as demonstratives.
  if ((IsOneOf(form, {"hoeveel", "dat", "die", "wie", "wier"}) || IsIndirectQuestionAdverb(form)) &&
      !IsSettledDemonstrative(a)) {
    return Row::Clause;
  }
  return Row::Step;
}

// 4. Returns true when the relative row settled the next start.
bool SettleBoundaryReadings(ScanWork& w, long x) {
  // The word after the boundary is read here without a range test; the "die" rows below test it
  // with IsWordInSentence.
  const auto next = static_cast<std::int16_t>(x + 1);
  if (Form(next) == "maar") {  // 1
    KeepReadingsOfClassOrMarked(next, 'c');
    if (TReading* r = FirstReadingOf(next)) r->Parts[1].GrammarCode = "c";
  }
  if (Form(x) == "of") KeepReadingsOfClassOrMarked(static_cast<std::int16_t>(x), 'c');  // 2
  // 3. The relative pronoun after a noun: ", die komt".
  const bool commaRelative =
      Form(x) == "," && IsOneOf(Form(next), {"die", "dat"}) && IsWordInSentence(next) && NextVerbBeforeNoun(next);
  const bool plainRelative =
      IsOneOf(Form(x), {"dat", "die", "wier"}) && NextVerbBeforeNoun(static_cast<std::int16_t>(x));
  // The relative word is the one after the comma in ", die komt", or the boundary word itself in
  // "die komt".
  if (commaRelative || plainRelative) {
    const long r = Form(x) == "," ? x + 1 : x;
    // "dat" is made a noun with tense char '1', so it is read as the subject of the relative
    // clause. "die" and "wier" instead keep only their noun readings.
    if (Form(r) == "dat") {
      if (TReading* rd = FirstReadingOf(r)) rd->Parts[1].GrammarCode = "n";
      SetTenseChar(r, 1, '1');
    } else {
      KeepReadingsOfClassOrMarked(static_cast<std::int16_t>(r), 'n');
    }
    // After a noun marked "o" the text is "who". After a comma and any other noun it is "which".
    // Anywhere else the reading's text is left unchanged.
    if (x > 1 && LastAllocatedPart(x - 1).GrammarCode == "n" && MarkAt(x - 1) == "o") {
      SetRelativeText(r, "who");
    } else if (Form(x) == "," && x > 1 && LastAllocatedPart(x - 1).GrammarCode == "n") {
      // English opens no clause between commas with "that": "which" after
      // a thing.
      SetRelativeText(r, "which");
    }
    // The next clause starts at the relative word. Returning true skips SetNextStart and the "("
    // step in the caller.
    w.NextStart = static_cast<std::uint8_t>(r);
    return true;
  }
  // Row 4 applies when "die" after the boundary comes before a singular noun. It is made a subject
  // noun, and it gets "who" or "that" only when a noun stands before the boundary.
  if (Form(next) == "die" && IsWordInSentence(next) && NextNounIsSingular(next)) {  // 4
    KeepReadingsOfClassOrMarked(next, 'n');
    SetTenseChar(next, 1, '1');
    if (x > 1 && LastAllocatedPart(x - 1).GrammarCode == "n") {
      SetRelativeText(next, MarkAt(x - 1) == "o" ? "who" : "that");
    }
  } else if (AnyPartCoded(next, "2") && !HasPartOfClass(static_cast<std::int16_t>(x), "2")) {  // 4b
    KeepReadingsOfClassOrMarked(next, '2');
  }
  if (Form(x) == "dat" && Form(next) == "die") {  // 5
    KeepReadingsOfClassOrMarked(next, 'n');
    SetTenseChar(next, 1, '1');
  } else if (Form(x) == "," && Form(next) == "waar" && x < WordCount - 1 && Form(x + 2) == "die") {  // 5b
    std::int16_t head = 0;
    std::int16_t part = 0;
    if (!ScanPhrase(static_cast<std::int16_t>(x + 2), head, part)) {
      KeepReadingsOfClassOrMarked(static_cast<std::int16_t>(x + 2), 'n');
      SetTenseChar(x + 2, 1, '1');
    }
  }
  // In a main clause, a word after a comma that reads as both noun and verb keeps its verb
  // readings when a phrase scan from it succeeds.
  if (w.ClauseCode == kMainClause && Form(x) == "," && IsWordInSentence(next) &&  // 6
      ReadingsCoverCodes(2, next, 1, "n", "v")) {
    std::int16_t head = 0;
    std::int16_t part = 0;
    if (ScanPhrase(next, head, part)) KeepReadingsOfClassOrMarked(next, 'v');
  }
  // Returning false leaves the caller to set the next start.
  return false;
}

// 5
void SetNextStart(ScanWork& w, long x) {
  const auto a = static_cast<std::int16_t>(x);
  const bool sub = w.ClauseCode == kSubordinateClause;
  // In a subordinate clause, "is het" starts the next clause at "is".
  const bool row1 = sub && Form(x) == "is" && x < WordCount && Form(x + 1) == "het";
  const bool row2 = sub && (Form(x) == "zijn" || Code(x) == "v") && HasClauseType(x - 1);
  // The clause starts at x itself in a subordinate clause, or when x is an opener with a clause
  // type after it. Otherwise it starts at x + 1; for example, at a comma at word 5 the next start
  // is 6.
  if (row1 || row2 || HasClauseType(x)) {
    const bool opener = HasPartOfClass(a, "2") || IsOneOf(Form(x), {"hoeveel", "dat", "die", "wie"});
    if (sub || (opener && HasClauseType(x))) {
      w.NextStart = static_cast<std::uint8_t>(x);
      // A clause-opening "dat" keeps only its class-2 readings.
      if (Form(x) == "dat") KeepReadingsOfClassOrMarked(a, '2');
    } else {
      w.NextStart = static_cast<std::uint8_t>(x + 1);
    }
    return;
  }
  // "wat" opens the next clause when a clause type follows it, or when "er" follows it and a verb
  // comes after that. A word two on with several readings is then narrowed to its verb readings.
  if (x < WordCount - 1 && Form(x) == "wat") {
    const bool erVerb = Form(x + 1) == "er" && (!NoVerbFollows(static_cast<std::int16_t>(x + 1), 1) ||
                                                AnyReadingHasVerbPart(static_cast<std::int16_t>(x + 2)));
    if (HasClauseType(x) || erVerb) {
      w.NextStart = static_cast<std::uint8_t>(x);
      const auto x2 = static_cast<std::int16_t>(x + 2);
      if (Form(x + 1) == "er" && ReadingCountAt(x2) > 1 && AnyReadingHasVerbPart(x2)) KeepReadingsOfClass(x2, 'v');
    }
  }
}

}  // namespace

void ScanClauseBoundary(ScanWork& w, std::uint8_t found, std::int16_t from) {
  long x = from;
  // The first word is tested on its own before any walk starts.
  bool boundary = IsWordInSentence(x) && BoundaryAtOnce(w, x);
  if (!boundary && IsWordInSentence(x)) {
    std::int16_t word = from;
    std::int16_t part = 1;
    std::int16_t status = 0;
    // The walk stops at the first Boundary row, or at a Clause row with a clause type after it. If
    // the edge is reached, no boundary is found.
    while (status != kStepAtEdge) {
      const Row row = WalkRow(w, word);
      if (row == Row::Boundary || (row == Row::Clause && HasClauseType(word))) {
        boundary = true;
        x = word;
        break;
      }
      NextPosition(word, part, status);
    }
  }
  // 3
  const bool opensNothing =
      boundary && (Code(x) == "c" || IsOneOf(Form(x), {"of", ","})) &&
      (NoVerbFollows(static_cast<std::int16_t>(x), 1) || HasOmTeAfter(static_cast<std::int16_t>(x)));
  // A next start of 0 means no clause follows. When the verb group was found, TransferFlag is also
  // set.
  if (!boundary || opensNothing) {
    w.NextStart = 0;
    if (found == 1) w.TransferFlag = 1;
  } else if (CommaClosesOpeningInfinitiveGroup(x)) {
    w.NextStart = static_cast<std::uint8_t>(x + 1);
  } else {
    // When the relative rows have set the start, the "(" step below is not applied.
    if (SettleBoundaryReadings(w, x)) return;
    SetNextStart(w, x);
  }
  // 6
  if (w.NextStart != 0 && w.NextStart < WordCount && Form(w.NextStart + 1) == "(") ++w.NextStart;
}

}  // namespace zr
