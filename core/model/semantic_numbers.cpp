#include "core/model/semantic_numbers.h"

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::IsCode;
using grammar::ReadingsOf;

namespace {

// The number as the dictionary gave it. Read unsigned, so a value above
// 32767 stays itself (and matches no code) instead of turning negative.
unsigned SemanticNumberOf(const TTranslationPart& part) { return static_cast<std::uint16_t>(part.SemanticNumber); }

bool InVerbSet(unsigned n) {
  switch (n) {
    case 42:
    case 43:
    case 44:
    case 45:
    case 421:
    case 432:
    case 433:
    case 435:
    case 436:
    case 437:
    case 438:
    case 439:
    case 446:
    case 447:
    case 448: return true;
    default: return false;
  }
}

// S(x, k): the number of part k of x's first reading (0 outside the sentence).
unsigned S(std::int16_t x, std::int16_t k) { return SemanticNumberOf(PartAt(x, k)); }

// G(x): the grammar code of part 1 of x's first reading.
const ShortString<2>& G(std::int16_t x) { return GrammarCodeAt(x, 1); }

bool FormIs(std::int16_t x, std::string_view form) { return FormAt(x).view() == form; }

// The subject mark in the tense character of pair 1 of a noun part.
char SubjectMark(const TTranslationPart& part) { return part.TensePairs[1].Tense; }

}  // namespace

bool IsInSemanticSet(std::int16_t n) {
  // Callers pass the stored number; read it as the unsigned value it is.
  return InVerbSet(static_cast<std::uint16_t>(n));
}

bool VerbInSemanticSet(std::int16_t a) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (IsCode(r->Parts[1].GrammarCode, 'v')) return InVerbSet(SemanticNumberOf(r->Parts[1]));
  }
  return false;
}

bool SemanticNumbersAgree(const TReading& r1, std::int16_t k1, const TReading& r2, std::int16_t k2) {
  CheckPartNumber(k1);
  CheckPartNumber(k2);
  const unsigned s1 = SemanticNumberOf(r1.Parts[k1]);
  const unsigned s2 = SemanticNumberOf(r2.Parts[k2]);
  const unsigned f1 = r1.FormCodes[1];
  const unsigned f2 = r2.FormCodes[1];

  // 1. Two forms without number.
  if (s1 == 0 && s2 == 0) return true;
  // 2. Two forms of the verb set (plural and infinitive endings).
  if (InVerbSet(s1) && InVerbSet(s2)) return true;
  // 3. The singular pairs: present "-t" with itself, the past "-te"/"-de"
  //    among themselves. The pairs of 42 and 432 listed with them are in
  //    the verb set and already agree by rule 2.
  auto pair = [s1, s2](unsigned x, unsigned y) { return s1 == x && s2 == y; };
  if (pair(38, 38) || pair(22, 22) || pair(235, 235) || pair(22, 235) || pair(235, 22) || pair(42, 42) ||
      pair(42, 432) || pair(432, 432) || pair(432, 42)) {
    return true;
  }
  // 4. A form without number against a reading of first form code 3.
  if ((s1 == 0 && f2 == 3) || (s2 == 0 && f1 == 3)) return true;
  // 5. and 6. A past plural "-ten"/"-den" against an "-en" form of first
  //    form code 4; both numbers are in the verb set, so rule 2 has already
  //    accepted every pair these rules accept.
  if ((s1 == 42 || s1 == 432) && f2 == 4 && s2 == 43) return true;
  if ((s2 == 42 || s2 == 432) && f1 == 4 && s1 == 43) return true;
  return false;
}

bool HasDeclensionEnding(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  const TTranslationPart& part = PartAt(a, k);
  Str255 e;
  DegreeEndingFromCode(static_cast<std::uint8_t>(part.FeatureChars[4]), e);
  const unsigned n = SemanticNumberOf(part);
  return (e.view() == "t" && n == 38) || (e.view() == "d" && n == 61) || (e.view() == "en" && n == 43);
}

bool IsThirdSingularSubject(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  // 1. The next verb word after a; the walk tests its start position.
  std::int16_t c = static_cast<std::int16_t>(a + 1);
  std::int16_t p = 1;
  std::int16_t status = kStepMoved;
  while (!IsCode(G(c), 'v')) {
    NextPosition(c, p, status);
    if (status == kStepAtEdge) return false;
  }
  // 2. The verb ends the clause: it is the last word before the closing
  //    punctuation, or a comma and a subordinator follow it.
  if (c != WordCount - 1) {
    if (!(FormIs(static_cast<std::int16_t>(c + 1), ",") && c < WordCount - 2 &&
          IsCode(G(static_cast<std::int16_t>(c + 2)), '2'))) {
      return false;
    }
  }
  // 3. The subject part is singular: a masculine or neuter noun, "he" or "it".
  const ShortString<1>& cls = ClassCodeAt(a, k);
  if (!IsCode(cls, '1') && !IsCode(cls, '4')) return false;
  // 4.
  return InVerbSet(S(c, p));
}

// ---- AgreesWithSubject, rule by rule ------------------------------------

namespace {

// 1. Only a subject candidate can agree: a noun part marked "4", not the
//    object of "met".
bool IsSubjectCandidatePart(std::int16_t a, std::int16_t k, std::int16_t v) {
  if (v <= 0) return false;
  if (!IsCode(GrammarCodeAt(a, k), 'n')) return false;
  if (a > 1 && FormIs(static_cast<std::int16_t>(a - 1), "met")) return false;
  return SubjectMark(PartAt(a, k)) == '4';
}

// 2. A plural noun does not take a singular verb form ("-t", "-te", "-de"),
//    except a capitalised plural-coded noun followed by a singular noun,
//    with a present "-t".
bool PluralAgreesWithSingularVerb(std::int16_t a, std::int16_t k, std::int16_t v) {
  const unsigned verb = S(v, 1);
  if (!IsCode(ClassCodeAt(a, k), '2') || !(verb == 38 || verb == 22 || verb == 235)) return true;
  if (verb != 38) return false;
  if (DecorationAt(a) != kDecorationCaseCapitalised) return false;
  if (a >= WordCount) return false;
  if (!IsCode(G(a), 'n')) return false;
  const ShortString<1>& next = ClassCodeAt(a + 1, 1);
  return IsCode(next, '1') || IsCode(next, '4');
}

// 3. "het" after the second of two verbs joined by "en" ("... v en v het")
//    whose forms agree is that verb's object, not a subject.
bool IsObjectOfJoinedVerbs(std::int16_t a) {
  if (a <= 3) return false;
  if (!FormIs(a, "het")) return false;
  const auto before = static_cast<std::int16_t>(a - 1);
  if (!IsCode(G(before), 'v')) return false;
  const TReading& verb2 = ReadingAt(before);
  if (verb2.PartsAllocated != 2 || !IsCode(verb2.Parts[2].GrammarCode, 'p')) return false;
  if (!FormIs(static_cast<std::int16_t>(a - 2), "en")) return false;
  const auto first = static_cast<std::int16_t>(a - 3);
  if (!IsCode(G(first), 'v')) return false;
  return SemanticNumbersAgree(ReadingAt(first), 1, verb2, 1);
}

}  // namespace

bool AgreesWithSubject(std::int16_t a, std::int16_t k, std::int16_t v) {
  CheckPartNumber(k);
  if (!IsSubjectCandidatePart(a, k, v)) return false;
  if (!PluralAgreesWithSingularVerb(a, k, v)) return false;
  if (IsObjectOfJoinedVerbs(a)) return false;
  // 4. Confirm the subject. A noun part was found at (a, k), so word a is in
  //    the sentence and has a first reading.
  Sentence[a].FirstReading->Parts[k].TensePairs[1].Tense = '1';
  return true;
}

}  // namespace zr
