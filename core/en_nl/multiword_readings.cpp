#include "core/en_nl/multiword_readings.h"

#include <string_view>

#include "core/en_nl/rule_notation.h"
#include "core/base/chars.h"
#include "core/base/short_string.h"
#include "core/model/clause_word_tests.h"
#include "core/model/grammar_access.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

using namespace rules;
using grammar::IsCode;

// The state of one examination of a reading.
struct PhraseSearch {
  std::int16_t i = 0;
  std::size_t p = 0;       // position of the first blank of the reading's Form
  ShortString<40> rest;    // what the Form holds after that blank
  std::int16_t a = 0;      // the word where the further word was looked for
  int distance = 1;        // words tried
  bool verbAfter = false;  // word i + 1 has a verb part
};

// Only one-token readings of multi-word entries whose further words may
// stand apart are examined; a reading that covers its words already
// (Source 2 and more) or a reading of the word itself is left alone.
bool IsPhraseReading(const TReading& r) {
  return (IsCode(r.Mark, '*') || IsCode(r.Mark, '&')) && r.Form.Pos(" ") != 0 && r.Source == 1;
}

// Entries of "be" with these lemmas are idioms of the verb itself ("be to",
// "be in"); their further word may not be looked for further away.
bool IsBeIdiom(const TReading& r) { return IsOneOf(r.Lemma, {"be to", "be the", "be in", "be a"}); }

// ---- First match --------------------------------------------------------------

// "&": the further word follows, with only adverbs, the NUL code, articles,
// numbers and adjectives between.
bool FindFollowingWord(PhraseSearch& s) {
  Walk w(s.i + 1, 1);
  while (!w.AtEdge() && Form(w.word) != s.rest.view() && w.CodeIsOneOf({"d", kNul, "t", "u", "a"})) w.Forward();
  s.a = w.word;
  return !w.AtEdge() && Form(s.a) == s.rest.view();
}

// "*": the further word stands among the next five words, none of them the
// sentence's last.
bool FindNearbyWord(PhraseSearch& s) {
  s.a = static_cast<std::int16_t>(s.i + 1);
  while (s.a < WordCount - 1 && s.distance < 5 && Form(s.a) != s.rest.view()) {
    ++s.a;
    ++s.distance;
  }
  return s.a <= WordCount - 1 && Form(s.a) == s.rest.view();
}

bool FirstMatch(const TReading& r, PhraseSearch& s) {
  s.rest = r.Form.Copy(s.p + 1, 40);
  s.distance = 1;
  const bool found = IsCode(r.Mark, '&') ? FindFollowingWord(s) : FindNearbyWord(s);
  if (!found) return false;
  // "is" + verb: a "be" entry may not reach past the verb that follows
  // ("is going to be able"); "be to", "be in" ... only hold together.
  const bool refused = s.distance > 1 && ((r.Lemma.Copy(1, s.p) == "be " && s.verbAfter) || IsBeIdiom(r));
  return !refused;
}

// ---- Making a word anew ---------------------------------------------------------

// Word a becomes a word of one fresh reading (Source 1) with one empty
// part, which the caller fills.
TTranslationPart& MakeWordAnew(std::int16_t a) {
  KeepFirstReading(a);  // also frees any reading an unknown word (count 0) chained
  TReading& r = First(a);
  FreeParts(r);
  InitReading(r);
  r.NounMark = " ";
  for (std::uint8_t& code : r.FormCodes) code = 0;
  Sentence[a].ReadingCount = 1;
  r.Source = 1;
  r.PartsUsed = 1;
  AllocateParts(r, 1);
  return r.Parts[1];
}

// The part that stands for a swallowed word: written as nothing.
void MakeEmptyPart(TTranslationPart& part) {
  part.Text = "*";
  part.ClassCode.Clear();
  part.GrammarCode = kNul;
  part.OriginalGrammarCode = kNul;
  part.SemanticNumber = 0;
}

// A part whose translation went elsewhere: no text, no codes.
void ClearPart(TTranslationPart& part) {
  part.Text.Clear();
  part.ClassCode.Clear();
  part.GrammarCode.Clear();
}

// ---- On an accepted first match ---------------------------------------------------

// "is not" + the entry: "not" is written as part of word i's translation.
// An entry whose Dutch verb takes a bare noun ("be hungry", "honger
// hebben") is negated in that noun instead: "not" stays where it stands,
// as "geen" ("heeft geen honger"); prefixed to the verb it would also be
// spelt into the verb's stem change.
void NegationBeforePhrase(std::int16_t i) {
  static constexpr std::string_view kForms[] = {"is ", "are ", "am ", "was ", "were "};
  bool finite = false;
  for (std::string_view f : kForms) finite = finite || Form(i).StartsWith(f);
  if (!finite || Form(i + 1) != "not") return;
  const TReading& ri = First(i);
  const bool bareNoun = ri.PartsAllocated == 2 && IsCode(ri.Parts[2].GrammarCode, 'n');
  if (!bareNoun && Lemma(i) != "be not") PrefixNegation(i);
  for (TReading* r = FirstReadingOf(i + 1); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->PartsAllocated; ++k) r->Parts[k].Text = bareNoun && k == 1 ? "geen" : "*";
  }
}

// A plural further word makes the noun that moves to it plural ("take
// the children back"), and when it is that very noun it keeps its number.
void PluralFromFurtherWord(std::int16_t i, std::int16_t a) {
  TReading& ri = First(i);
  if (!(GC(a) == "n" && Class(a) == "2" && ri.PartsAllocated == 2)) return;
  TTranslationPart& second = ri.Parts[2];
  if (!(IsCode(second.GrammarCode, 'n') && !IsCode(second.ClassCode, '2'))) return;
  second.ClassCode = "2";
  if (PartAt(a, 1).Text == second.Text) second.SemanticNumber = PartAt(a, 1).SemanticNumber;
}

// The rest of word i's translation goes to word a: its part 2, or nothing
// when it has one part. A verb whose third part is its particle keeps the
// particle's place in part 2.
void MoveTranslationToFurtherWord(std::int16_t i, std::int16_t a) {
  const TReading& ri = First(i);
  TTranslationPart moved = ri.PartsAllocated >= 2 ? ri.Parts[2] : TTranslationPart{};
  const bool hasRest = ri.PartsAllocated >= 2;
  const bool verbWithParticle = (GC(i) == "v" || GC(i) == "40") && ri.PartsAllocated == 3 &&
                                IsCode(ri.Parts[3].GrammarCode, 'p') && IsCode(ri.Parts[3].ClassCode, '4');

  TTranslationPart& part = MakeWordAnew(a);
  if (!hasRest) {
    MakeEmptyPart(part);
    return;
  }
  part.Text = moved.Text;
  part.ClassCode = moved.ClassCode;
  part.GrammarCode = moved.GrammarCode;
  part.SemanticNumber = moved.SemanticNumber;

  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (verbWithParticle) {
      if (r->PartsAllocated == 3 && IsCode(r->Parts[3].GrammarCode, 'p') && IsCode(r->Parts[3].ClassCode, '4')) {
        TTranslationPart& p2 = r->Parts[2];
        p2.GrammarCode = "p";
        p2.ClassCode = "4";
        p2.Text.Clear();
        ClearPart(r->Parts[3]);
      }
    } else {
      for (int k = 2; k <= r->PartsAllocated; ++k) ClearPart(r->Parts[k]);
    }
  }
}

void AcceptFirstMatch(std::int16_t i, std::int16_t a) {
  if (Count(i) >= 2) KeepReadingAndSameForm(i, CurrentReading);
  NegationBeforePhrase(i);
  if (Count(a) >= 2) KeepFirstReading(a);
  PluralFromFurtherWord(i, a);
  MoveTranslationToFurtherWord(i, a);
}

// ---- Second match: "be" with its phrase further on ------------------------------------

// Splits the next phrase word off rest. The first split of an examination
// gives an empty word when rest has no blank; a later one gives all of rest.
// Returns whether rest had a blank.
bool SplitPhraseWord(ShortString<40>& rest, ShortString<40>& word, bool first) {
  const std::size_t blank = rest.Pos(" ");
  if (blank == 0) {
    if (first) {
      word.Clear();
    } else {
      word = rest;
      rest.Clear();
    }
    return false;
  }
  word = rest.Copy(1, blank - 1);
  rest = rest.Copy(blank + 1, 40);
  return true;
}

// "is not able to", "was always able to": the words of the entry after
// "be" stand together a little further on.
bool SecondMatch(const TReading& r, PhraseSearch& s, std::int16_t& start) {
  if (!(Lemma(s.i) == "be" && !IsBeIdiom(r) && IsCode(r.Mark, '*') && r.Form.Pos(" ") != 0 && r.Source == 1)) {
    return false;
  }
  ShortString<40> rest = r.Form.Copy(r.Form.Pos(" ") + 1, 40);
  ShortString<40> word;
  bool blank = SplitPhraseWord(rest, word, true);
  // An entry of two words has no phrase word here: an empty word is no
  // word of the sentence, although an emptied slot has an empty Form.
  if (word.Empty()) return false;

  std::int16_t a = static_cast<std::int16_t>(s.i + 1);
  int distance = 1;
  while (a < WordCount - 1 && distance < 5 && !s.verbAfter && Form(a) != word.view()) {
    ++a;
    ++distance;
  }
  if (!(a < WordCount - 1 && Form(a) == word.view())) return false;
  start = a;
  bool holds = true;
  while (a < WordCount - 1 && holds && blank) {
    blank = SplitPhraseWord(rest, word, false);
    ++a;
    holds = Form(a) == word.view();
  }
  // The sentence ended before the phrase did.
  return holds && !blank;
}

void AcceptSecondMatch(std::int16_t i, std::int16_t start) {
  if (Count(i) >= 2) KeepReadingAndSameForm(i, CurrentReading);
  const int words = FormWordCount(i);
  for (int k = 1; k <= words - 1; ++k) {
    const auto b = static_cast<std::int16_t>(start + k - 1);
    if (b < WordCount) MakeEmptyPart(MakeWordAnew(b));
  }
}

}  // namespace

void MultiWordReadingRule(std::int16_t i) {
  if (!IsWordInSentence(i)) return;
  PhraseSearch s;
  s.i = i;
  s.verbAfter = Has(i + 1, "v");

  CurrentReading = Sentence[i].FirstReading;
  while (CurrentReading != nullptr) {
    const TReading& r = *CurrentReading;
    if (!IsPhraseReading(r)) {
      CurrentReading = CurrentReading->Next;
      continue;
    }
    s.p = r.Form.Pos(" ");
    if (FirstMatch(r, s)) {
      AcceptFirstMatch(i, s.a);
      CurrentReading = CurrentReading->Next;
      continue;
    }
    std::int16_t start = 0;
    if (SecondMatch(r, s, start)) {
      AcceptSecondMatch(i, start);
      CurrentReading = CurrentReading->Next;
      continue;
    }
    // The sentence does not bear the entry out.
    if (Count(i) >= 2) {
      DeleteReading(i, CurrentReading);
    } else {
      CurrentReading = CurrentReading->Next;
    }
  }
}

void PrefixNegation(std::int16_t i) {
  const int d = DecorationAt(i);
  const bool quote = LeadingQuote(i);
  Str255 prefix(d % 3 == kDecorationCaseAllCapitals   ? "NIET "
                : d % 3 == kDecorationCaseCapitalised ? "Niet "
                                                      : "niet ");
  if (quote) prefix.Insert("'", 1);
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1) continue;
    ShortString<29> text = r->Parts[1].Text;
    // The quote moves to the front of "niet"; a text written without it
    // (a rule's plain text) loses no letter.
    if (quote && text.First() == '\'') text.Delete(1, 1);
    if (d % 3 == kDecorationCaseCapitalised && !text.Empty()) {
      text[1] = static_cast<char>(LoCaseChar(static_cast<Byte>(text[1])));
    }
    Str255 joined = prefix;
    joined.Append(text.view());
    r->Parts[1].Text = joined;
  }
}

int FormWordCount(std::int16_t a) {
  int count = 1;
  for (char c : FormAt(a).view()) count += c == ' ' ? 1 : 0;
  return count;
}

}  // namespace zr
