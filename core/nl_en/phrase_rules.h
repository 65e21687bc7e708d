// The Dutch phrase rules: the last step of the Dutch pre-pass, run once per
// sentence before the clause transfer starts.
//
// Most Dutch words still carry several readings at this point (noun or
// verb, adjective or adverb, article or pronoun, preposition or
// conjunction). The rules choose between them by fixed words and by the
// grammar codes of the neighbours, and they fix the English text of a
// number of phrases: "beste" as "dear", "dank voor" as "thanks", "zowel ...
// als" as "both ... and", "tot" as "till", "hoeveel" and "veel" as "many"
// before a plural, "ga om half" + number as "leave at half past", Dutch
// names with "van" and "der", plurals after numerals, gerunds after "het",
// adverbs in "-ly" after modals.
//
// Order: the sentence-start rules run once; then the word loop runs for i =
// 1 .. WordCount - 1 (the bound taken once), trying every rule on every i in
// order: rules 1 to 34 here, rules 35 to 57 in phrase_rules_2. A rule that
// matches does not end the loop step. Where a rule has alternatives a), b)
// ..., the first whose condition holds is applied and the rest of that rule
// is skipped.
//
// Nothing is reported and nothing is kept between sentences. A rule whose
// walk reaches the sentence edge or whose noun-phrase scan finds no head
// does nothing; a word always keeps at least one reading; texts are cut to
// the 29 characters of a part's Text.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// No arguments, no result; edits the sentence in place.
void DutchPhraseRules();

// From (a, k) forward to the next verb or subordinator part (and, failing
// that, backward from (a, k) to the previous one): is the part reached a
// past participle, mark "g", or mark "G" with the declension ending its
// number calls for?
bool NearestVerbIsParticiple(std::int16_t a, std::int16_t k);

// Part k of word a is a non-plural noun coordinated with a noun before it:
// back past its adjectives stands "en" or "of", and before that a noun.
bool IsCoordinatedNoun(std::int16_t a, std::int16_t k);

// ---- The notation shared by the two halves of the rule set -----------------
//
// x is a word position. Reads look at the word's first reading (its part 1
// unless a part is named); a position outside 1..WordCount reads as a word
// without readings, so a rule may test F(i + 2) at the sentence edge. The
// filters leave a word outside the sentence alone and never take a word's
// last reading. Codes are compared as whole fields.
namespace phrase {

const ShortString<40>& F(long x);  // Form
const ShortString<40>& L(long x);  // Lemma
const ShortString<2>& R(long x);   // Role
const ShortString<1>& Mk(long x);  // Mark
int RC(long x);                    // ReadingCount of the slot
int n(long x);                     // PartsAllocated
int u(long x);                     // PartsUsed
int CaseOf(long x);                // Decoration mod 3
const ShortString<2>& C(long x, long k = 1);  // GrammarCode of part k
const ShortString<1>& K(long x);              // ClassCode of part 1
const ShortString<29>& T(long x);             // Text of part 1
std::int16_t S(long x);                       // SemanticNumber of part 1
char A(long x);                               // auxiliary kind of part 1
char G(long x);                               // participle mark of part 1
Str255 P(long x);                             // plain text of part 1
std::int16_t W();                             // WordCount

// The code of a part whose translation went elsewhere: one NUL character.
bool IsNul(const ShortString<2>& code);

// keep x: c (readings marked "^" spared), keep! x: c, drop x: c.
void Keep(long x, char c);
void KeepOnly(long x, char c);
void Drop(long x, char c);
// cover(x: c1, c2) and cover(x: c1, c2, c3) at part 1.
bool Cover(long x, std::string_view c1, std::string_view c2);
bool Cover(long x, std::string_view c1, std::string_view c2, std::string_view c3);
// same(x); true for a word with one reading or none.
bool Same(long x);
// Some used part of some reading has the code.
bool HasPart(long x, std::string_view code);
// np(x): true when the noun phrase after x has a head noun, at (h, k).
bool Np(long x, std::int16_t& h, std::int16_t& k);
void KeepFirst(long x);

// The first reading of a word in the sentence (a RangeError otherwise).
TReading& First(long x);
TTranslationPart& Part1(long x);
// text x := s (with the word's decoration).
void SetText(long x, std::string_view s);

// Deletes the readings of word x for which `doomed` holds, walking the chain
// with WalkReading; the word's last reading stays.
template <class Pred>
void DeleteReadingsWhere(long x, Pred doomed) {
  if (!IsWordInSentence(x)) return;
  const auto a = static_cast<std::int16_t>(x);
  WalkReading = FirstReadingOf(a);
  while (WalkReading != nullptr) {
    if (doomed(*WalkReading)) {
      DeleteReading(a, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

// The participle form of reading r of word x: part 1 becomes a participle
// ("r", class "e") with the pair ("0", "2"), and its English past participle
// is written.
void TakeParticipleForm(long x, TReading& r);

// A (word, part) position stepped with NextPosition and PrevPosition. Status
// 2 means the sentence edge: the position did not move. A walk that starts
// outside the sentence is at the edge.
struct Walk {
  std::int16_t w = 0;
  std::int16_t k = 0;
  std::int16_t status = 0;

  Walk(long word, long part);
  bool AtEdge() const;
  void Forward();
  void Back();
  const TTranslationPart& Part() const;
  const ShortString<2>& Code() const;
  bool CodeIs(std::string_view code) const { return Code().view() == code; }
};

}  // namespace phrase

}  // namespace zr
