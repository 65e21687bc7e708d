#include "core/nl_en/code_pair_pass.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reflexives.h"
#include "core/model/rule_trace.h"
#include "core/model/tense_pairs.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::BeginsWith;
using grammar::IsCode;
using grammar::IsOneOf;

namespace {

bool CodeIs(std::int16_t w, std::int16_t j, char c) { return IsCode(GrammarCodeAt(w, j), c); }

// The code (first character) of pair 1 of (w, j).
char PairCode(std::int16_t w, std::int16_t j) { return PartAt(w, j).TensePairs[1].Tense; }

int PairCount(std::int16_t w, std::int16_t j) { return PartAt(w, j).TensePairCount; }

// The pairs a loop may read: a count above 6 never reads past the table.
int UsedPairs(const TTranslationPart& p) { return std::min<int>(p.TensePairCount, kMaxTensePairs); }
int UsedParts(const TReading& r) { return std::min<int>(r.PartsUsed, kMaxParts); }

// The last allocated part of word w's first reading (an empty part for a
// word without parts or outside the sentence).
const TTranslationPart& LastPartOf(std::int16_t w) {
  const TReading& r = ReadingAt(w);
  return r.PartsAllocated >= 1 ? r.Parts[std::min<int>(r.PartsAllocated, kMaxParts)] : EmptyPart();
}

// A one-character class code as a pair code; an empty class code matches
// no pair.
bool HasTenseOfClass(const TReading& r, std::int16_t j, const ShortString<1>& cls) {
  return cls.Length() == 1 && HasTenseCode(r, j, cls[1]);
}

// The word's first reading ends in a particle part: more than one part, the
// last of code "p" ("belt ... op").
bool EndsInParticle(std::int16_t w) {
  return ReadingAt(w).PartsAllocated > 1 && IsCode(LastPartOf(w).GrammarCode, 'p');
}

// Word x closes a clause: the sentence end, a comma, a subordinator or a
// conjunction (and "of" where the rule allows it).
bool ClauseClosesAt(std::int16_t x, bool orOf) {
  return x == WordCount || FormAt(x) == "," || CodeIs(x, 1, '2') || CodeIs(x, 1, 'c') || (orOf && FormAt(x) == "of");
}

// A position that ends the leftward walk: a noun, a verb, a preposition
// (but not the particle right after a 't' verb part of the same word), a
// subordinator or a marker.
bool IsStopPosition(std::int16_t w, std::int16_t j) {
  const ShortString<2>& code = GrammarCodeAt(w, j);
  if (IsOneOf(code, {"n", "u", "s", "()", "**", "2"}) || BeginsWith(code, 'v')) return true;
  if (!IsCode(code, 'p')) return false;
  const bool particleOfVerb =
      j > 1 && CodeIs(w, static_cast<std::int16_t>(j - 1), 'v') && PartAt(w, j - 1).FeatureChars[1] == 't';
  return !particleOfVerb;
}

// A participle of the noun's phrase agrees with the noun: one of its pairs
// has the noun's code and, as person, the noun's class.
bool ParticipleAgrees(const CodePairState& s) {
  const TTranslationPart& p = PartAt(s.W, s.P);
  const char nounCode = PairCode(s.i, s.k);
  const ShortString<1>& nounClass = ClassCodeAt(s.i, s.k);
  if (nounClass.Length() != 1) return false;
  for (int n = 1; n <= UsedPairs(p); ++n) {
    if (p.TensePairs[n].Tense == nounCode && p.TensePairs[n].Person == nounClass[1]) return true;
  }
  return false;
}

// ---- Row S1: two subject-marked nouns before a verb ----------------------------

// "dat de man de vrouw te helpen op ..." : after the particle test, the
// object of a following te-infinitive with a particle is a candidate too.
void ObjectAfterTe(std::int16_t i) {
  if (!(i < WordCount - 3 && FormAt(i + 2) == "te" && CodeIs(i + 3, 1, 'v') && EndsInParticle(i + 3) &&
        (CodeIs(i + 4, 1, 'c') || FormAt(i + 4) == "of"))) {
    return;
  }
  std::int16_t np = 0;
  std::int16_t npp = 0;
  if (ScanNounPhrase(static_cast<std::int16_t>(i + 4), np, npp)) return;
  if (!(np < WordCount - 2 && CodeIs(np + 1, 1, 'v'))) return;
  const bool teVerb = np < WordCount - 3 && FormAt(np + 2) == "te" && CodeIs(np + 3, 1, 'v') &&
                      EndsInParticle(np + 3) && ClauseClosesAt(np + 4, true);
  const bool verbNext = CodeIs(np + 2, 1, 'v') && EndsInParticle(np + 2) && ClauseClosesAt(np + 3, true);
  if (!teVerb && !verbNext) return;
  SetVerbCode(np, npp, 4);
  if (RoleAt(np) != "D") return;
  // The modifying nouns of the group before its head.
  for (auto x = static_cast<std::int16_t>(np - 1); x > 0 && RoleAt(x) == "d"; --x) SetVerbCode(x, 1, 4);
}

// The particle test: the noun (i, k) is a candidate ('4') when a verb with
// a particle closes the clause after it, directly or as a te-infinitive.
void ParticleTest(std::int16_t i, std::int16_t k) {
  const bool particleVerbNext = EndsInParticle(i + 1) && ClauseClosesAt(i + 2, false);
  const bool particleTeVerb = i < WordCount - 3 && FormAt(i + 2) == "te" && CodeIs(i + 3, 1, 'v') &&
                              EndsInParticle(i + 3) && ClauseClosesAt(i + 4, true);
  if (!particleVerbNext && !particleTeVerb) return;
  SetVerbCode(i, k, 4);
  ObjectAfterTe(i);
}

void NounBeforeNoun(CodePairState& s) {
  if (s.Number == 1) {
    DropTenseOneReadings(static_cast<std::uint8_t>(s.i), static_cast<std::uint8_t>(s.k));
    s.Number = IsPluralClassCode(s.i, s.k) ? 1 : 0;
  }
  if (PairCode(s.W, s.P) == '1' && PairCode(s.i, s.k) == '1' && s.i < WordCount - 1 && CodeIs(s.i + 1, 1, 'v')) {
    ParticleTest(s.i, s.k);
  }
}

// ---- Row S2: a verb whose first feature is 't' takes the noun as object ---------

bool VerbTakesObject(const CodePairState& s) {
  const char feature = PartAt(s.W, s.P).FeatureChars[1];
  return CodeIs(s.W, s.P, 'v') && LemmaAt(s.W) != "sei" && (feature == 't' || feature == 'T') &&
         PairCount(s.i, s.k) == 2 && HasTwoTensePairs(s.i, s.k, '1', '4');
}

void VerbBeforeNoun(CodePairState& s) {
  DropTensePairs(s.i, s.k, '4');
  s.Left = "4";
  for (std::int16_t w = s.W; w <= s.i; ++w) {
    const TReading* first = FirstReadingOf(w);
    if (first == nullptr) continue;
    for (auto j = static_cast<std::int16_t>(1); j <= UsedParts(*first); ++j) {
      if (CodeIs(w, j, 'a') && PairCount(w, j) > 1 && HasTenseCode(*first, j, '4')) DropTensePairs(w, j, '4');
    }
  }
}

// ---- Row S3: a preposition ---------------------------------------------------------

void PrepositionBeforeNoun(CodePairState& s) {
  const std::int16_t i = s.i;
  const std::int16_t k = s.k;
  if (MatchesPronounPerson(i, k, s.W, s.P)) {
    // (a)
    if (ReadingCountAt(s.W) > 1 && PairCount(i, k) != 0) {
      AlignReadingParts(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(s.W),
                        static_cast<std::uint8_t>(s.P));
    }
    // (b)
    if (PairCount(i, k) > 1 || ReadingCountAt(i) > 1) {
      SettleAdjectiveNounRun(static_cast<std::uint8_t>(s.W), static_cast<std::uint8_t>(s.P),
                             static_cast<std::uint8_t>(i));
    }
    // (c)
    if (s.Number == 1) s.Number = IsPluralClassCode(i, k) ? 1 : 0;
    // (d) The preposition's readings that belong to the noun's expression.
    if (ReadingCountAt(s.W) > 1) {
      const ShortString<1> mark = MarkAt(i);
      const ShortString<1> blank(" ");
      const ShortString<1> none;
      if (mark != blank && !mark.Empty()) {
        KeepMarkedReadings(s.W, AnyReadingMarked(s.W, mark) ? mark : blank);
      } else if (AnyReadingMarked(s.W, none)) {
        KeepMarkedReadings(s.W, none);
      }
    }
  }
  PromoteMatchingPairs(s);
  s.Left = ClassCodeAt(s.W, s.P);
}

void StopRule(CodePairState& s) {
  const ShortString<2>& code = GrammarCodeAt(s.W, s.P);
  if (IsCode(code, 'n')) {
    ZR_RULE("code-pairs/noun-before-noun", NounBeforeNoun(s));
  } else if (VerbTakesObject(s)) {
    ZR_RULE("code-pairs/verb-takes-object", VerbBeforeNoun(s));
  } else if (IsCode(code, 'p')) {
    ZR_RULE("code-pairs/preposition-before-noun", PrepositionBeforeNoun(s));
  }
}

// ---- Resolution of a noun that stays ambiguous ------------------------------------

// On the words W .. i, every part of the given codes with more than one pair
// and the code c in its first reading: `edit` on that part of its readings.
template <typename Edit>
void EditPhraseParts(const CodePairState& s, std::initializer_list<char> codes, char c, Edit edit) {
  for (std::int16_t w = s.W; w <= s.i; ++w) {
    const TReading* first = FirstReadingOf(w);
    if (first == nullptr) continue;
    for (auto j = static_cast<std::int16_t>(1); j <= UsedParts(*first); ++j) {
      bool codeFits = false;
      for (char code : codes) codeFits = codeFits || CodeIs(w, j, code);
      if (!codeFits || PairCount(w, j) <= 1 || !HasTenseCode(*first, j, c)) continue;
      for (TReading* r = FirstReadingOf(w); r != nullptr && r->PartsAllocated >= j; r = r->Next) edit(*r, j);
    }
  }
}

// Step 1: a noun further left that is itself the subject (a pronoun, or a
// noun marked '1') leaves this noun no subject.
bool ResolveByAgreeingNoun(const CodePairState& s) {
  std::int16_t w = s.i;
  std::int16_t j = s.k;
  std::int16_t status = kStepMoved;
  for (;;) {
    PrevPosition(w, j, status);
    if (status == kStepAtEdge) return false;
    const ShortString<2>& code = GrammarCodeAt(w, j);
    if (IsOneOf(code, {"v", "p", "2", "**", "()"})) return false;
    if (IsCode(code, 'n') && ReadingsMatchFirst(w)) break;
  }
  if (!(ClassCodeAt(w, j).view() > std::string_view("4") || HasTenseCode(ReadingAt(w), j, '1'))) return false;
  for (TReading* r = FirstReadingOf(s.i); r != nullptr && r->PartsAllocated >= s.k; r = r->Next) {
    if (HasTenseCode(*r, s.k, '1')) RemoveTenseCode(*r, s.k, '1');
  }
  EditPhraseParts(s, {'a', 'r'}, '1', [](TReading& r, std::int16_t part) {
    if (HasTenseCode(r, part, '1')) RemoveTenseCode(r, part, '1');
  });
  return true;
}

// Step 2: the verb that closes the noun's clause chooses by its particle's
// class.
void ResolveByClosingVerb(const CodePairState& s) {
  std::int16_t w = s.i;
  std::int16_t j = s.k;
  std::int16_t status = kStepMoved;
  NextPosition(w, j, status);
  while (status != kStepAtEdge && CodeIs(w, j, 'd')) NextPosition(w, j, status);
  if (!CodeIs(w, j, 'v') || !NextIsClauseBreak(w)) return;
  const TReading& noun = ReadingAt(s.i);
  const bool modal = PartAt(w, 1).FeatureChars[2] == 'm';
  const auto next = static_cast<std::int16_t>(w + 1);
  char c = 0;
  if (ReadingAt(w).PartsAllocated >= 2 && IsCode(LastPartOf(w).GrammarCode, 'p') &&
      HasTenseOfClass(noun, s.k, LastPartOf(w).ClassCode)) {
    c = (modal ? LastPartOf(next) : LastPartOf(w)).ClassCode.First();
  } else if (modal && CodeIs(next, 1, 'v') && IsCode(LastPartOf(next).GrammarCode, 'p') && HasModalAfter(next) &&
             HasTenseOfClass(noun, s.k, LastPartOf(next).ClassCode)) {
    c = LastPartOf(next).ClassCode.First();
  } else {
    return;
  }
  for (TReading* r = FirstReadingOf(s.i); r != nullptr && r->PartsAllocated >= s.k; r = r->Next) {
    if (HasTenseCode(*r, s.k, c)) SetTenseCode(*r, s.k, c);
  }
  EditPhraseParts(s, {'a'}, c, [c](TReading& r, std::int16_t part) {
    if (HasTenseCode(r, part, c)) SetTenseCode(r, part, c);
  });
}

void Resolve(const CodePairState& s) {
  const bool ambiguous = PairCount(s.i, s.k) > 1 || ReadingCountAt(s.i) > 1;
  if (!ambiguous || s.Left != "0" || s.i <= 1 || !HasTwoTensePairs(s.i, s.k, '1', '4')) return;
  if (ZR_RULE("code-pairs/subject-further-left", ResolveByAgreeingNoun(s))) return;
  ZR_RULE("code-pairs/closing-verb-particle", ResolveByClosingVerb(s));
}

// ---- One noun position ----------------------------------------------------------------

void HandleNounPosition(std::int16_t i, std::int16_t k) {
  CodePairState s;
  s.i = i;
  s.k = k;
  s.Walking = 1;
  s.Left = "0";
  s.Number = ReadingCountAt(i) > 1 && IsPluralClassCode(i, k) ? 1 : 0;
  s.W = i;
  s.P = k;
  PrevPosition(s.W, s.P, s.Status);
  while (s.Status != kStepAtEdge && s.Walking == 1) {
    if (IsStopPosition(s.W, s.P)) {
      s.Walking = 0;
      StopRule(s);
      break;
    }
    if (CodeIs(s.W, s.P, 'a')) {
      // The adjective's number settles the noun's, once per noun.
      if (s.Number == 1) {
        ZR_RULE("code-pairs/adjective-number",
                KeepReadingsByNumber(i, k, PartAt(s.W, s.P).TensePairs[1].Person == '2' ? '2' : '1'));
        s.Number = 0;
      }
    } else if (CodeIs(s.W, s.P, 'r') && !ParticipleAgrees(s)) {
      s.Walking = 0;
      break;
    }
    PrevPosition(s.W, s.P, s.Status);
  }
  Resolve(s);
}

}  // namespace

void PromoteMatchingPairs(const CodePairState& s) {
  const ShortString<1>& cls = ClassCodeAt(s.W, s.P);
  if (cls.Length() != 1) return;
  const char wanted = cls[1];
  for (auto w = static_cast<std::int16_t>(s.W + 1); w <= s.i; ++w) {
    TReading* first = FirstReadingOf(w);
    if (first == nullptr) continue;
    for (int j = 1; j <= UsedParts(*first); ++j) {
      TTranslationPart& part = first->Parts[j];
      if (!(IsCode(part.GrammarCode, 'a') || IsCode(part.GrammarCode, 'n')) || part.TensePairCount <= 1) continue;
      if (part.TensePairs[1].Tense == wanted) continue;
      for (int m = 2; m <= UsedPairs(part); ++m) {
        if (part.TensePairs[m].Tense == wanted) {
          part.TensePairs[m].Tense = part.TensePairs[1].Tense;
          part.TensePairs[1].Tense = wanted;
          break;
        }
      }
    }
  }
}

void CodePairPass() {
  for (auto i = static_cast<std::int16_t>(WordCount - 1); i >= 1; --i) {
    if (ReadingAt(i).Source == 0) continue;
    for (auto k = static_cast<std::int16_t>(UsedParts(ReadingAt(i))); k >= 1; --k) {
      if (CodeIs(i, k, 'n')) HandleNounPosition(i, k);
    }
  }
}

}  // namespace zr
