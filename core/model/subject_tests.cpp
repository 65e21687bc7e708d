#include "core/model/subject_tests.h"

#include <initializer_list>
#include <string_view>

#include "core/base/range_error.h"
#include "core/model/clause_scans.h"
#include "core/model/cursor.h"
#include "core/model/cursor_walk.h"
#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::IsCode;
using grammar::IsOneOf;

namespace {

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

using Walk = CursorWalk;

// G(x): the grammar code of part 1 of x's first reading.
bool WordCodeIs(long x, char code) { return IsCode(GrammarCodeAt(x, 1), code); }

// The subject mark: the tense character of pair 1 of a part.
char SubjectMark(long x, long k) { return PartAt(x, k).TensePairs[1].Tense; }

// The grammar code of the last part (PartsAllocated) of x's first reading.
bool LastPartIs(long x, char code) {
  const std::uint8_t n = ReadingAt(x).PartsAllocated;
  return IsCode(GrammarCodeAt(x, n > 1 ? n : 1), code);
}

std::int16_t SemanticNumberAt(long x, long k) { return PartAt(x, k).SemanticNumber; }

// Does the verb (x, k) agree in number with part 1 of word y: the same
// number, or numbers of one class?
bool NumbersMatch(long x, long k, long y) {
  return SemanticNumberAt(x, k) == SemanticNumberAt(y, 1) ||
         SemanticNumbersAgree(ReadingAt(x), static_cast<std::int16_t>(k), ReadingAt(y), 1);
}

// The word is the last before the closing punctuation, or the next word is
// a coordinating conjunction: a verb there closes its clause.
bool VerbClosesClause(long w) { return w < WordCount && (WordCodeIs(w + 1, 'c') || w == WordCount - 1); }

// Word x becomes a confirmed subject noun: its noun readings (and
// multi-word readings) stay, and part 1 of its first reading is marked "1".
// A word without a noun reading is left as it is.
void MakeSubjectNoun(std::int16_t x) {
  if (!HasPartOfClass(x, "n")) return;
  KeepReadingsOfClassOrMarked(x, 'n');
  if (TReading* r = FirstReadingOf(x)) r->Parts[1].TensePairs[1].Tense = '1';
}

// The head of the noun phrase after x is a confirmed subject or a subject
// pronoun.
bool IsSubjectHead(long h, long kh) {
  return SubjectMark(h, kh) == '1' || IsDutchSubjectPronoun(static_cast<std::int16_t>(h));
}

}  // namespace

// ---- PronounAfterVerbIsObject ------------------------------------------------

namespace {

// Word x opens a noun phrase: an article, a noun that is no pronoun and no
// time word ("morgen"), or an adjective or possessive before a noun.
bool OpensNounPhrase(long x) {
  if (!IsWordInSentence(x)) return false;
  if (WordCodeIs(x, 't')) return true;
  if (WordCodeIs(x, 'n')) {
    return !IsDutchSubjectPronoun(static_cast<std::int16_t>(x)) && MarkAt(x) != "t" &&
           !IsOneOf(FormAt(x), {"het", "hem", "haar", "ze", "hen", "hun", "zich", "dit", "dat", "die", "deze", "er"});
  }
  return WordCodeIs(x, 'a') && IsWordInSentence(x + 1) && (WordCodeIs(x + 1, 'n') || WordCodeIs(x + 1, 'a'));
}

// The English of the verb at v is a verb of the "allow someone to do" kind.
bool TakesObjectAndInfinitive(long v) {
  const TReading& r = ReadingAt(v);
  for (int k = 1; k <= r.PartsUsed && k <= kMaxParts; ++k) {
    if (!IsCode(r.Parts[k].GrammarCode, 'v')) continue;
    return IsOneOf(r.Parts[k].DictionaryText, {"allow", "enable", "permit", "help", "ask", "force", "invite",
                                                "teach", "tell", "remind", "encourage", "urge", "advise"});
  }
  return false;
}

// A te-infinitive follows x in the same clause.
bool TeInfinitiveAfter(long x) {
  for (long w = x + 1; w < WordCount; ++w) {
    const std::string_view f = FormAt(w).view();
    if (f == "te" || f.starts_with("te ")) return true;
    if (IsOneOf(FormAt(w), {",", ";", ":", "(", ")"}) || WordCodeIs(w, '2') || WordCodeIs(w, 'c') ||
        WordCodeIs(w, 'v')) {
      return false;
    }
  }
  return false;
}

}  // namespace

bool PronounAfterVerbIsObject(std::int16_t a) {
  CheckWordNumber(a);
  if (a < 2 || a >= WordCount || !WordCodeIs(a - 1, 'v')) return false;
  if (!IsOneOf(FormAt(a), {"u", "je"})) return false;
  const long next = a + 1;
  if (OpensNounPhrase(next)) return true;
  // A te-infinitive after the pronoun is the object's action only for a
  // verb that takes an object and an infinitive ("laat u toe ... te",
  // "helpt u om ... te"); "Dit pakket voegt u toe om het te testen" fronts
  // the object of a verb of another kind. Between them may stand the
  // particle: its own word, or the word the prepass emptied when it joined
  // the particle to the verb (code " ").
  if (!TakesObjectAndInfinitive(a - 1)) return false;
  const std::string_view code = GrammarCodeAt(next, 1).view();
  const bool particle = code == "p" || code == " " || (code.size() == 1 && code[0] == '\0');
  // ("stelt u in staat om ... te": "in staat" goes with the verb,
  // enables.)
  if (FormAt(next) == "om" || particle || FormAt(next) == "te" || FormAt(next) == "in staat") {
    return TeInfinitiveAfter(a);
  }
  return false;
}

// ---- IsDutchSubjectPronoun ---------------------------------------------------

namespace {

// "het" after two verbs joined by "en", the second with a particle part, is
// their common object: "zag en pakte het op".
bool IsObjectOfVerbsJoinedByEn(long a) {
  return WordCodeIs(a - 1, 'v') && ReadingAt(a - 1).PartsAllocated == 2 && IsCode(GrammarCodeAt(a - 1, 2), 'p') &&
         FormAt(a - 2) == "en" && WordCodeIs(a - 3, 'v') &&
         SemanticNumbersAgree(ReadingAt(a - 3), 1, ReadingAt(a - 1), 1);
}

}  // namespace

bool IsDutchSubjectPronoun(std::int16_t a) {
  CheckWordNumber(a);
  Str255 t;
  GetPlainFirstWord(a, t);

  // 1. The singular pronouns.
  if (IsOneOf(t, {"ik", "jij", "u", "hij", "zij", "je"})) return true;

  // 2. "het": the article when that is its only reading; a subject near the
  //    start of the sentence; otherwise a subject unless it is the object
  //    of two verbs joined by "en".
  if (t == "het") {
    const TReading* r = FirstReadingOf(a);
    if (IsOnlyReading(r) && WordCodeIs(a, 't')) return false;
    if (a <= 3) return true;
    return !IsObjectOfVerbsJoinedByEn(a);
  }

  // 3. The plural pronouns.
  return IsOneOf(t, {"wij", "ze", "jullie", "we"});
}

// ---- IsSubjectCandidate ------------------------------------------------------

namespace {

// 1. A verb before a: a is a subject between two verbs that agree ("... zei
//    hij kwam ..."), or between two infinitive markers before a verb.
bool SubjectBetweenVerbs(std::int16_t a) {
  if (a < WordCount && WordCodeIs(a + 1, 'v') &&
      (SemanticNumberAt(a + 1, 1) == SemanticNumberAt(a - 1, 1) ||
       SemanticNumbersAgree(ReadingAt(a - 1), 1, ReadingAt(a + 1), 1))) {
    return true;
  }
  return 2 < a && a < WordCount - 1 && WordCodeIs(a + 1, '1') && WordCodeIs(a + 2, 'v') && WordCodeIs(a - 2, '1');
}

// 3. A verb after a: the noun before a is its subject when, back past the
//    modifiers and prepositional words before the noun, a verb of the same
//    number stands.
bool NounBetweenAgreeingVerbs(std::int16_t a) {
  Walk s(a - 1, 1);
  while (s.Back()) {
    if (s.IsAny({"a", "d", "t"}) || s.Code() == kNulCode || WordCodeIs(s.w, 'p')) continue;
    return s.Is('v') && NumbersMatch(s.w, s.k, a + 1);
  }
  return false;
}

// 4. The noun phrase at a (or the prepositional phrase after it) ends in a
//    comma or a verb that closes a clause.
bool NounPhraseEndsClause(std::int16_t a) {
  std::int16_t h = 0;
  std::int16_t kh = 0;
  bool notFound = ScanNounPhrase(a, h, kh);
  if (notFound && WordCodeIs(a + 1, 'p') && NounAfterPreposition(a)) {
    if (ReadingAt(a + 1).PartsAllocated > 1 && IsCode(GrammarCodeAt(a + 1, 2), 'n')) {
      h = static_cast<std::int16_t>(a + 1);
      kh = 2;
      notFound = false;
    } else {
      notFound = ScanNounPhrase(static_cast<std::int16_t>(a + 1), h, kh);
    }
  }
  if (notFound) return false;

  Walk s(h, kh);
  if (!WalkForwardTo(s, false, [](const Walk& p) { return p.Form() == "," || p.IsAny({"v", "2"}); })) return false;
  if (s.Form() == "," && (IsNounPhraseAfter(s.w) || SubordinateClauseAt(s.w))) return true;
  if (s.Is('2') && SubordinateClauseAt(s.w)) return true;
  if (WordCodeIs(s.w, 'v')) {
    const TTranslationPart& verb = PartAt(s.w, 1);
    if (verb.ParticipleKind() == 'g' && VerbClosesClause(s.w)) return true;
    if (IsInSemanticSet(verb.SemanticNumber) && VerbClosesClause(s.w)) return true;
  }
  return false;
}

}  // namespace

bool IsSubjectCandidate(std::int16_t a) {
  CheckWordNumber(a);
  if (a > 1 && WordCodeIs(a - 1, 'v')) return SubjectBetweenVerbs(a);
  // 2. Otherwise only the word after a noun is looked at.
  if (!(a > 1 && WordCodeIs(a - 1, 'n'))) return false;
  if (a < WordCount && WordCodeIs(a + 1, 'v')) return NounBetweenAgreeingVerbs(a);
  return NounPhraseEndsClause(a);
}

// ---- NounAfterPreposition ----------------------------------------------------

bool NounAfterPreposition(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a, 1);
  s.Back();
  if (s.status != kStepMoved || !s.Is('n')) return false;
  if (RoleAt(s.w) == "D") {
    // The head of a noun group: back past the nouns that modify it.
    s.Back();
    while (s.status == kStepMoved && WordCodeIs(s.w, 'n') && RoleAt(s.w) == "d") s.Back();
  } else {
    s.Back();
  }
  while (s.status == kStepMoved && s.IsAny({"a", "r"})) s.Back();
  if (s.status == kStepMoved && s.Is('d')) s.Back();
  return s.status == kStepMoved && s.Is('p');
}

// ---- FindClauseComma ---------------------------------------------------------

std::int16_t FindClauseComma(std::int16_t a) {
  CheckWordNumber(a);
  // 1. The sentence opens with a subject.
  std::int16_t h = 0;
  std::int16_t kh = 0;
  if (ScanNounPhrase(0, h, kh)) return 0;
  if (!IsSubjectHead(h, kh)) return 0;

  // 2. Its verb.
  Walk s(h, kh);
  WalkForwardTo(s, false, [](const Walk& p) { return p.Is('v'); });
  if (s.status != kStepMoved || !s.Is('v')) return 0;

  // 3. Past the verb group's next verb, if one comes before a comma.
  WalkForwardTo(s, false, [](const Walk& p) { return p.IsAny({"v", "w"}) || p.Form() == ","; });
  if (s.status == kStepMoved && s.w < a && s.IsAny({"v", "w"})) s.Step();

  // 4. The comma.
  WalkForwardTo(s, true, [](const Walk& p) { return p.Form() == ","; });
  if (s.status != kStepMoved || s.Form() != "," || s.w >= a) return 0;
  const std::int16_t c = s.w;

  // 5. and 6. The second clause's subject, whose first verb is word a.
  if (ScanNounPhrase(c, h, kh)) return 0;
  if (!IsSubjectHead(h, kh)) return 0;
  Walk t(h, kh);
  WalkForwardTo(t, false, [](const Walk& p) { return p.Is('v'); });
  return t.status == kStepMoved && t.Is('v') && t.w == a ? c : 0;
}

// ---- NoOtherPersonBefore -----------------------------------------------------

bool NoOtherPersonBefore(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a, 1);
  const bool stopped = WalkBackTo(s, true, [](const Walk& p) {
    return (p.Is('n') && IsOneOf(p.Part().ClassCode, {"2", "5", "6", "7", "8"})) || p.IsAny({"v", "w"});
  });
  return !stopped || !s.Is('n');
}

// ---- Role scans --------------------------------------------------------------

namespace {

// The first word after a whose Role is not "d" (at most WordCount).
std::int16_t PastModifiers(std::int16_t a) {
  std::int16_t w = static_cast<std::int16_t>(a + 1);
  while (w < WordCount && RoleAt(w) == "d") ++w;
  return w;
}

}  // namespace

std::int16_t SkipDeterminers(std::int16_t a) {
  CheckWordNumber(a);
  const std::int16_t w = PastModifiers(a);
  return w < WordCount && RoleAt(w) == "D" ? w : 0;
}

void NextNounClassCode(std::int16_t a, ShortString<1>& code) {
  CheckWordNumber(a);
  const std::int16_t w = PastModifiers(a);
  if (w < WordCount && WordCodeIs(w, 'n') && RoleAt(w) == "D") {
    code = ClassCodeAt(w, 1);
  } else {
    code = "1";
  }
}

// ---- Noun-phrase tests -------------------------------------------------------

bool NounFollowedByVerb(std::int16_t a) {
  CheckWordNumber(a);
  if (!(a > 1 && WordCodeIs(a - 1, 'n'))) return false;
  std::int16_t h = 0;
  std::int16_t kh = 0;
  if (ScanNounPhrase(a, h, kh)) return false;
  Walk s(h, kh);
  return s.Step() && WordCodeIs(s.w, 'v');
}

bool NounPhraseThenClause(std::int16_t a) {
  CheckWordNumber(a);
  std::int16_t h = 0;
  std::int16_t kh = 0;
  if (ScanNounPhrase(a, h, kh)) return false;
  return h < WordCount && FormAt(h + 1) == "," && SubordinateClauseAt(static_cast<std::int16_t>(h + 1));
}

bool NounPhraseBeforeVerb(std::int16_t a) {
  CheckWordNumber(a);
  std::int16_t h = 0;
  std::int16_t kh = 0;
  if (ScanNounPhrase(a, h, kh)) return false;
  if (RoleAt(h) == "d") {
    // A modifying noun: the group's head follows.
    while (h < WordCount && RoleAt(h) == "d") ++h;
    if (RoleAt(h) != "D") return false;
  }
  if (FormAt(h + 1) == "," && h + 1 < WordCount && WordCodeIs(h + 2, 'v') &&
      SubordinateClauseAt(static_cast<std::int16_t>(h + 1))) {
    // The word before the phrase governs it: a preposition.
    KeepReadingsOfClassOrMarked(a, 'p');
    return true;
  }
  return false;
}

bool IsNounBeforeRelative(std::int16_t a) {
  CheckWordNumber(a);
  if (!(1 < a && a < WordCount)) return false;
  // The word before a ends a noun: directly, before "zich", or before an
  // unknown word after "en".
  const bool afterNoun = LastPartIs(a - 1, 'n') || (a > 2 && FormAt(a - 1) == "zich" && LastPartIs(a - 2, 'n')) ||
                         (a > 3 && ReadingAt(a - 1).Source == 0 && FormAt(a - 2) == "en" && LastPartIs(a - 3, 'n'));
  if (!afterNoun) return false;

  std::int16_t h = 0;
  std::int16_t kh = 0;
  const bool found = !ScanNounPhrase(a, h, kh);
  if (found && WordCodeIs(h + 1, 'p')) {
    std::int16_t h2 = 0;
    std::int16_t k2 = 0;
    if (!ScanNounPhrase(static_cast<std::int16_t>(h + 1), h2, k2)) h = h2;
  }
  if (found && h < WordCount) {
    if (WordCodeIs(h + 1, '2') || FormAt(h + 1) == "wier" || (RoleAt(h + 1) == "d" && WordCodeIs(h + 2, '2'))) {
      return true;
    }
  }
  return !SubordinateClauseAt(a);
}

bool NextVerbBeforeNoun(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return p.IsAny({"v", "s", "w"}); }) || !s.Is('v')) return false;
  const std::int16_t v = s.w;
  bool subject = v == a + 1 && v == WordCount - 1;
  if (!subject) {
    std::int16_t h = 0;
    std::int16_t kh = 0;
    subject = !ScanNounPhrase(a, h, kh) && h == v - 1 && LastPartIs(v, 'p');
  }
  if (!subject) return false;
  MakeSubjectNoun(a);
  return true;
}

// ---- Verb scans --------------------------------------------------------------

bool VerbsJoinedByEn(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a + 1, 1);
  return WalkForwardTo(s, true, [](const Walk& p) { return p.Is('v') || p.Form() == "en"; }) && s.Form() == "en";
}

bool HasVerbAfter(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a + 1, 1);
  return WalkForwardTo(s, true, [](const Walk& p) { return p.IsAny({"v", "w"}); }) && s.status == kStepMoved;
}

bool AnyReadingHasVerbPart(std::int16_t a) {
  CheckWordNumber(a);
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    for (int j = 1; j <= r->PartsUsed && j <= kMaxParts; ++j) {
      if (IsOneOf(r->Parts[j].GrammarCode, {"v", "w", "s"})) return true;
    }
  }
  return false;
}

bool NoFiniteVerbAfter(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a + 1, 1);
  return !WalkForwardTo(s, true, [](const Walk& p) { return IsWordInSentence(p.w) && AnyReadingHasVerbPart(p.w); });
}

bool NoModalFollows(std::int16_t a) {
  CheckWordNumber(a);
  if (a >= WordCount - 1) return true;
  Walk s(a + 1, 1);
  return !WalkForwardTo(s, true, [](const Walk& p) { return p.Is('v') && p.Part().AuxiliaryKind() == 'w'; });
}

// ---- Counts ------------------------------------------------------------------

std::int16_t CountCommas(std::int16_t a, std::int16_t b) {
  CheckWordNumber(a);
  CheckWordNumber(b);
  std::int16_t n = 0;
  for (long w = a; w < b; ++w) {
    if (FormAt(w) == ",") ++n;
  }
  return n;
}

bool HasQuotedWordBetween(std::int16_t a, std::int16_t b) {
  CheckWordNumber(a);
  CheckWordNumber(b);
  for (long w = b + 1; w < a; ++w) {
    if (DecorationAt(w) >= 3) return true;
  }
  return false;
}

}  // namespace zr
