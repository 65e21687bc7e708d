/*
 * Gives the rule shorthand its meaning. Reads of a word position go through the first reading in
 * the word table, and each filter first checks IsWordInSentence, so a position past the sentence
 * edge does nothing. Writes go through First, which raises a RangeError for such a position or for
 * a word without readings. Walk wraps NextPosition and PrevPosition, and tests its own position
 * first so that a walk off the sentence reports the edge. The two text tests recognise clock times
 * and option names by their separators and digits.
 */
#include "core/en_nl/rule_notation.h"

#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/part_text.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"

namespace zr::rules {

namespace {

// The part of the first reading that the "last" reads look at; an empty
// part for a reading without parts (it is still being built, or the word is
// outside the sentence).
const TTranslationPart& LastPart(long x) {
  const TReading& r = ReadingAt(x);
  // PartsAllocated is the index of the last allocated part, so a reading with three parts yields
  // Parts[3]; with none, the shared empty part is read.
  return r.PartsAllocated >= 1 ? r.Parts[r.PartsAllocated] : EmptyPart();
}

// The remainder of the decoration by 3 is its case: decoration 4 gives case 1, and 4 also lies in
// the 3..5 range of LeadingQuote.
int CaseOf(long x) { return DecorationAt(x) % 3; }

// Word positions of the table are 16-bit; a position that is not in the
// sentence is never passed on to a filter.
std::int16_t Position(long x) { return static_cast<std::int16_t>(x); }

}  // namespace

const ShortString<2>& LastGC(long x) { return LastPart(x).GrammarCode; }
const ShortString<1>& LastClass(long x) { return LastPart(x).ClassCode; }

bool Capitalised(long x) { return CaseOf(x) == kDecorationCaseCapitalised; }
bool AllCapitals(long x) { return CaseOf(x) == kDecorationCaseAllCapitals; }
bool LeadingQuote(long x) {
  const int d = DecorationAt(x);
  // Decorations 3..5 and 9..11 are those whose quotient by 3 is 1 or 3, whatever their case
  // remainder.
  return (d >= 3 && d <= 5) || (d >= 9 && d <= 11);
}

bool MatchesFirst(long x) {
  // A word outside the sentence agrees with itself, as it has no readings.
  return !IsWordInSentence(x) || ReadingsMatchFirst(Position(x));
}

bool CoversKinds(long x, char kind1, char kind2) {
  return IsWordInSentence(x) && VerbReadingsCoverKinds(2, Position(x), 1, kind1, kind2);
}

void Keep(long x, char c) {
  if (IsWordInSentence(x)) KeepReadingsOfClass(Position(x), c);
}

void KeepOrMarked(long x, char c) {
  if (IsWordInSentence(x)) KeepReadingsOfClassOrMarked(Position(x), c);
}

void Drop(long x, char c) {
  if (IsWordInSentence(x)) DropReadingsWithClass(Position(x), c);
}

void KeepFirst(long x) {
  if (IsWordInSentence(x)) KeepFirstReading(Position(x));
}

TReading& First(long x) {
  // Checked before Sentence[x] is indexed, so an out-of-range position raises a RangeError instead
  // of reading the table.
  if (!IsWordInSentence(x)) ThrowRangeError("rule word position", x, 1, WordCount);
  TReading* r = Sentence[x].FirstReading;
  if (r == nullptr) throw RangeError("rule write to a word without readings");
  return *r;
}

TTranslationPart& Part1(long x) { return First(x).Parts[1]; }

void SetText(long x, std::string_view t) { SetPartText(Position(x), 1, First(x), t); }
void WriteText(long x, std::string_view t) { Part1(x).Text = t; }
void SetGC(long x, std::string_view code) { Part1(x).GrammarCode = code; }
void SetClass(long x, std::string_view code) { Part1(x).ClassCode = code; }

// A start outside the sentence is at the edge at once, so a loop that tests AtEdge never reads
// from it.
Walk::Walk(long w, long k)
    : word(static_cast<std::int16_t>(w)),
      part(static_cast<std::int16_t>(k)),
      status(IsWordInSentence(w) ? kStepMoved : kStepAtEdge) {}

bool Walk::AtEdge() const { return status == kStepAtEdge; }

void Walk::Forward() {
  // NextPosition only ever gets a position inside the sentence; any other position stays put and
  // reports the edge.
  if (!IsWordInSentence(word)) {
    status = kStepAtEdge;
    return;
  }
  NextPosition(word, part, status);
}

void Walk::Back() {
  if (!IsWordInSentence(word)) {
    status = kStepAtEdge;
    return;
  }
  PrevPosition(word, part, status);
}

const TTranslationPart& Walk::Part() const {
  const TReading& r = ReadingAt(word);
  // A part index outside 1..kMaxParts reads as the empty part and does not index Parts.
  return part >= 1 && part <= kMaxParts ? r.Parts[part] : EmptyPart();
}

const ShortString<2>& Walk::Code() const { return Part().GrammarCode; }

bool Walk::CodeIsOneOf(std::initializer_list<std::string_view> codes) const {
  for (std::string_view c : codes) {
    if (CodeIs(c)) return true;
  }
  return false;
}

// With codes {"t", "d"}, a walk on an article passes it and any adverbs after it, and stops on the
// first part with another code or at the edge.
void Walk::ForwardPast(std::initializer_list<std::string_view> codes) {
  while (!AtEdge() && CodeIsOneOf(codes)) Forward();
}

void Walk::BackPast(std::initializer_list<std::string_view> codes) {
  while (!AtEdge() && CodeIsOneOf(codes)) Back();
}

bool IsOptionName(std::string_view t) {
  // Only the first "::" is tested: "Apt::Get" gives sep 3 and 3 + 2 < 8, while "::Get" (sep 0) and
  // "Apt::" (5 is not below 5) fail.
  const std::size_t sep = t.find("::");
  return sep != std::string_view::npos && sep != 0 && sep + 2 < t.size();
}

bool IsClockTime(std::string_view t) {
  const std::size_t colon = t.find(':');
  // The colon must be at index 1 or 2 with exactly two characters after it: "7:30" has colon 1 and
  // size 4, "19:05" colon 2 and size 5, and "123:45" fails on colon 3.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || t.size() != colon + 3) return false;
  for (std::size_t k = 0; k < t.size(); ++k) {
    // Every character but the colon must be a digit, so "7:3a" fails here.
    if (k != colon && !(t[k] >= '0' && t[k] <= '9')) return false;
  }
  return true;
}

}  // namespace zr::rules
