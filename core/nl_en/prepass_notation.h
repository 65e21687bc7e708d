// The notation of the Dutch pre-pass rules: short reads of a word's first
// reading and the reading filters under the names the rule tables use, so a
// rule reads as one line of its table.
//
//   F(k), L(k)    Form and Lemma of word k's first reading
//   G(k), C(k)    GrammarCode and ClassCode of its part 1
//   GL(k), CL(k)  the same of its last allocated part
//   N(k)          ReadingCount of word k
//   SN(k)         SemanticNumber of its part 1
//
// All tests on a neighbour look at its first reading only. A word outside
// 1..WordCount reads as a word without readings (empty form and codes), and
// the filters leave it alone; a filter never removes a word's last reading.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/code_cover.h"
#include "core/model/word_table.h"
#include "core/nl_en/sentence_words.h"

namespace zr::prepass {

// s is one of words.
inline bool In(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

// (In line: the rules read them millions of times.)
inline const ShortString<40>& F(long k) { return FormAt(k); }
inline const ShortString<40>& L(long k) { return LemmaAt(k); }
inline const ShortString<2>& G(long k) { return GrammarCodeAt(k, 1); }
inline const ShortString<1>& C(long k) { return ClassCodeAt(k, 1); }
const ShortString<2>& GL(long k);
const ShortString<1>& CL(long k);
inline int N(long k) { return ReadingCountAt(k); }
inline std::int16_t SN(long k) { return PartAt(k, 1).SemanticNumber; }
// PartsAllocated and PartsUsed of word k's first reading.
int PartsOf(long k);
int UsedPartsOf(long k);
// Case of word k: Decoration mod 3 (1 = capitalised).
int CaseOf(long k);

// The auxiliary kind (second feature character) and the participle char
// (third) of a part.
inline char AuxKind(const TTranslationPart& p) { return p.FeatureChars[2]; }
inline char ParticipleChar(const TTranslationPart& p) { return p.FeatureChars[3]; }
inline bool IsParticipleChar(char c) { return c == 'g' || c == 'G'; }

bool IsNul(const ShortString<2>& code);
bool EndsWith(std::string_view s, std::string_view end);

// keep c (k), keep c or ^ (k), drop c (k).
void Keep(long k, char c);
void KeepOrMarked(long k, char c);
void Drop(long k, char c);
// covers c1, c2 (k) and covers c1, c2, c3 (k) at part 1. (In line: the
// rules ask it half a million times for a long document and pass literal
// codes, which become numbers here when the rule is compiled. Each reading
// shows one code, so a word with fewer readings than the codes asked for,
// as most words are, is answered without the walk.)
//
// A first reading of one part shows its part-1 code with nothing looked
// through, and the walk stops at the first reading whose code is none of
// those asked for: such a reading answers "no" here, without the walk.
inline bool FirstReadingShowsNoneOf(const TReading& r, std::string_view c1, std::string_view c2,
                                    std::string_view c3) {
  if (r.PartsAllocated >= 2) return false;
  if (r.PartsAllocated < 1) return true;
  const std::string_view code = r.Parts[1].GrammarCode.view();
  return code != c1 && code != c2 && code != c3;
}
inline bool Covers(long k, std::string_view c1, std::string_view c2) {
  if (!IsWordInSentence(k)) return false;
  const TReading* r = SentenceModel.Sentence[k].FirstReading;
  return r != nullptr && r->Next != nullptr && !FirstReadingShowsNoneOf(*r, c1, c2, c2) &&
         ReadingsCoverCodeKeys(2, static_cast<std::int16_t>(k), 1, CodeKey(c1), CodeKey(c2), CodeKey({}));
}
inline bool Covers(long k, std::string_view c1, std::string_view c2, std::string_view c3) {
  if (!IsWordInSentence(k)) return false;
  const TReading* r = SentenceModel.Sentence[k].FirstReading;
  return r != nullptr && r->Next != nullptr && r->Next->Next != nullptr && !FirstReadingShowsNoneOf(*r, c1, c2, c3) &&
         ReadingsCoverCodeKeys(3, static_cast<std::int16_t>(k), 1, CodeKey(c1), CodeKey(c2), CodeKey(c3));
}
// sure(k): all readings agree with the first in their grammar codes.
bool Sure(long k);
// has c (k): some used part of some reading has the code.
bool Has(long k, std::string_view code);
// only one (k).
void OnlyOne(long k);
// text (k) := s, with word k's decoration.
void SetText(long k, std::string_view s);
// G(k) := code, on part 1 of the first reading.
void SetG(long k, std::string_view code);
// The Text of part 1 of the first reading, as stored (no decoration).
void SetStoredText(long k, std::string_view s);
// Hides word k: it writes nothing in the English.
void Hide(long k);
// Word k keeps its first reading only, an adverb whose English is text,
// written whole by its first part ("voorts": "furthermore", not a reading
// of several words such as "together with").
void SettleAsAdverb(long k, std::string_view text);
// no ik (k): "ik" neither stands just before word k nor follows it before
// the next verb.
bool NoIk(long k);
// The same in a pass that read the sentence's words first (and writes no
// form but the empty one): both walks stop only on the form "ik" or "i", so
// in a sentence without them every word answers yes without the walks.
inline bool NoIk(long k, const TSentenceWords& words) {
  if (!words.Any(PhraseRuleWord("ik") | PhraseRuleWord("i"))) return IsWordInSentence(k);
  return NoIk(k);
}
// Some reading of word k has a part-1 verb ("v") whose semantic number is in
// the semantic set.
bool HasVerbReadingInSet(long k);

// delete-walk (k): walks word k's readings with WalkReading and deletes each
// one for which the test holds. A word keeps one reading: where the test
// holds for all of them, the first stays, the dictionary's first sense (the
// last of a verb's translations is its rarest: "klik" click ... accuse).
template <class Test>
void DeleteWalk(long k, Test doomed) {
  if (!IsWordInSentence(k)) return;
  const auto a = static_cast<std::int16_t>(k);
  bool allDoomed = true;
  for (const TReading* r = FirstReadingOf(a); r != nullptr && allDoomed; r = r->Next) allDoomed = doomed(*r);
  if (allDoomed) {
    if (FirstReadingOf(a) != nullptr) KeepFirstReading(a);
    return;
  }
  WalkReading = FirstReadingOf(a);
  while (WalkReading != nullptr) {
    if (doomed(static_cast<const TReading&>(*WalkReading))) {
      DeleteReading(a, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

// Every reading of word k whose part 1 is a verb of the semantic set
// becomes a noun with the tense character "4" and the -ing form of its
// Text, stored without the word's decoration: the Dutch infinitive used as
// a noun ("bij het lopen") is an English gerund.
void VerbsOfSetBecomeGerunds(long k);

// gerund (k): every reading of word k gets grammar code "n" on part 1 and
// the -ing form of its text, set with the word's decoration.
void Gerund(long k);

// A (word, part) position stepped with NextPosition and PrevPosition; status
// 2 is the sentence edge, where the position does not move.
struct Position {
  std::int16_t w = 0;
  std::int16_t k = 0;
  std::int16_t status = 0;

  Position(long word, long part);
  bool AtEdge() const { return status == 2; }
  void Forward();
  void Back();
  const TTranslationPart& Part() const;
  const ShortString<2>& Code() const { return Part().GrammarCode; }
  bool CodeIs(std::string_view code) const { return Code().view() == code; }
};

}  // namespace zr::prepass
