// The shorthand of the English-to-Dutch rule sets.
//
// The rules of the selection stage are written as short conditions on the
// word at hand and its neighbours ("GC(i + 1) is "n"", "i splits into "n",
// "v"", "Drop(i, "v")"). These helpers give that shorthand one meaning for
// every rule file, so a rule reads like its row in the rule table:
//
//   if (Count(i) >= 2 && Splits(i, "n", "v") && Form(i - 1) == "what") Drop(i, 'v');
//
// Conventions:
//  - x is a word position. Every read looks at the word's first reading (and
//    its part 1, or its last allocated part for LastGC and LastClass). A
//    position outside 1..WordCount reads as a word without readings: empty
//    form, lemma, mark and codes, count 0, no decoration. So a rule may test
//    Form(i + 2) at the sentence edge; it simply matches nothing.
//  - The filters (Keep, KeepOrMarked, Drop, KeepFirst) leave a word outside
//    the sentence alone, and, being built on DeleteReading, never take a
//    word's last reading.
//  - Writes (SetText, WriteText, SetGC, SetClass, First, Part1) need a word
//    in the sentence with a reading; anything else is a RangeError.
//  - Codes are compared as whole fields: "vv" and "" never equal "v". The
//    one-character NUL code and the class code 2 are kNul and kClassTwo;
//    never write them as "\0" or "\x02" in a const char*, which would be an
//    empty or a different string.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/code_cover.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"

namespace zr::rules {

// The grammar code of a part that has no class of its own (its translation
// went to another word): the one character whose code is 0.
inline constexpr std::string_view kNul = kNulCode;
// The class code made of the character with code 2 (not the digit "2").
inline constexpr std::string_view kClassTwo{"\x02", 1};

// ---- Reads: n(x), Form(x), ... -------------------------------------------

// In line, as the word table's own reads are: the rules read these millions
// of times, and a call costs more than the read.
//
// n(x): the word's ReadingCount (0 outside the sentence, and for a word no
// dictionary knew).
inline int Count(long x) { return ReadingCountAt(x); }
inline const ShortString<40>& Form(long x) { return FormAt(x); }
inline const ShortString<40>& Lemma(long x) { return LemmaAt(x); }
inline const ShortString<1>& Mark(long x) { return MarkAt(x); }
inline const ShortString<1>& NounMark(long x) { return ReadingAt(x).NounMark; }
inline const ShortString<2>& Role(long x) { return RoleAt(x); }
// GrammarCode and ClassCode of part 1 of the first reading.
inline const ShortString<2>& GC(long x) { return GrammarCodeAt(x, 1); }
inline const ShortString<1>& Class(long x) { return ClassCodeAt(x, 1); }
// The same of the first reading's last allocated part (PartsAllocated).
const ShortString<2>& LastGC(long x);
const ShortString<1>& LastClass(long x);
// The Text of part 1 of the first reading.
inline const ShortString<29>& Text(long x) { return PartAt(x, 1).Text; }

// The word's decoration as typed: Capitalised (case 1), all capitals (case
// 2), a leading quote (quote 1 or 3), whatever the rest of the code says.
bool Capitalised(long x);
bool AllCapitals(long x);
bool LeadingQuote(long x);

// ---- Comparisons of readings ---------------------------------------------

// x splits into A, B (, C): every reading carries one of the codes at its
// part 1 and each of them occurs (ReadingsCoverCodes). (In line: the rules
// ask it very often with literal codes, which become numbers here when the
// rule is compiled.)
// A word with fewer readings than codes never covers them (each reading
// shows at most one); most words the rules ask about have one reading left,
// and they are answered here without the call.
inline bool Splits(long x, std::string_view a, std::string_view b) {
  if (!IsWordInSentence(x)) return false;
  const TReading* r = SentenceModel.Sentence[x].FirstReading;
  return r != nullptr && r->Next != nullptr &&
         ReadingsCoverCodeKeys(2, static_cast<std::int16_t>(x), 1, CodeKey(a), CodeKey(b), CodeKey({}));
}
inline bool Splits(long x, std::string_view a, std::string_view b, std::string_view c) {
  if (!IsWordInSentence(x)) return false;
  const TReading* r = SentenceModel.Sentence[x].FirstReading;
  return r != nullptr && r->Next != nullptr && r->Next->Next != nullptr &&
         ReadingsCoverCodeKeys(3, static_cast<std::int16_t>(x), 1, CodeKey(a), CodeKey(b), CodeKey(c));
}
// x matches its first (ReadingsMatchFirst); true for a single reading.
bool MatchesFirst(long x);
// x covers kinds (K1, K2): every reading's part 1 is a verb of one of the
// auxiliary kinds, and both occur (VerbReadingsCoverKinds); NUL is the kind
// of a verb without one.
bool CoversKinds(long x, char kind1, char kind2);

// ---- Filters ------------------------------------------------------------

// Keep(x, c): KeepReadingsOfClass. c may be '\0', the NUL code.
void Keep(long x, char c);
// KeepOrMarked(x, c): KeepReadingsOfClassOrMarked.
void KeepOrMarked(long x, char c);
// Drop(x, c): DropReadingsWithClass.
void Drop(long x, char c);
// Has(x, c): HasPartOfClass (some used part of some reading has the code).
// In line, so that a literal code becomes its number when the rule is
// compiled.
inline bool Has(long x, std::string_view c) {
  return IsWordInSentence(x) && HasPartOfClassKey(static_cast<std::int16_t>(x), CodeKey(c));
}
// KeepFirst(x): KeepFirstReading.
void KeepFirst(long x);

// ---- Writes -------------------------------------------------------------

// The first reading and its part 1, for the rules that set fields directly.
TReading& First(long x);
TTranslationPart& Part1(long x);
// Set text t: SetPartText on part 1 of the first reading (the word's
// decoration is applied).
void SetText(long x, std::string_view t);
// Write text t: part 1's Text := t as it stands, without decoration.
void WriteText(long x, std::string_view t);
// GC(x) := code, Class(x) := code (the current codes of part 1).
void SetGC(long x, std::string_view code);
void SetClass(long x, std::string_view code);

// "7:30", "19:05": hours, a colon and two digits of minutes.
bool IsClockTime(std::string_view t);

// A configuration option's name as typed: "Aptitude::UI::Menubar",
// "Apt::Get::Purge" (words joined by "::").
bool IsOptionName(std::string_view t);

// ---- Walks ----------------------------------------------------------------

// A (word, part) position moved over the parts of the words' first readings
// with NextPosition and PrevPosition. Status 0 moved, 1 moved onto a word no
// dictionary knew, 2 the sentence edge was reached (the position then stays
// where it was). A walk that starts outside the sentence is at the edge.
struct Walk {
  std::int16_t word = 0;
  std::int16_t part = 0;
  std::int16_t status = 0;

  Walk(long w, long k);

  bool AtEdge() const;
  void Forward();
  void Back();
  // The part at the position and its grammar code (empty parts outside the
  // sentence).
  const TTranslationPart& Part() const;
  const ShortString<2>& Code() const;
  bool CodeIs(std::string_view code) const { return Code().view() == code; }
  bool CodeIsOneOf(std::initializer_list<std::string_view> codes) const;
  // Moves forward while the position is not at the edge and its code is one
  // of codes.
  void ForwardPast(std::initializer_list<std::string_view> codes);
  // The same backward.
  void BackPast(std::initializer_list<std::string_view> codes);
};

// ---- Small text tests -------------------------------------------------------

template <std::size_t N>
bool IsOneOf(const ShortString<N>& field, std::initializer_list<std::string_view> texts) {
  return IsListedText(field.view(), texts);
}

}  // namespace zr::rules
