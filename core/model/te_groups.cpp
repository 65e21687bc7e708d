#include "core/model/te_groups.h"

#include <initializer_list>
#include <string_view>

#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/cursor_walk.h"
#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/word_edits.h"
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

// Keeps the word's first reading and has it written as nothing.
void Silence(std::int16_t a) {
  KeepFirstReading(a);
  if (TReading* r = FirstReadingOf(a)) r->Parts[1].Text = "*";
}

// The words that may stand between "om" and "te" when no noun phrase does:
// "om zich te wassen", "om op te staan", "om niet te gaan", "om er te
// komen", "om van tevoren te bellen", a preposition, or an emptied word.
bool MayStandBeforeTe(long x) {
  const ShortString<40>& form = FormAt(x);
  if (form.Empty() || form == "zich" || form == "op" || WordCodeIs(x, 'p') || form == "niet" || form == "er") {
    return true;
  }
  const std::size_t blank = form.Pos(" ");
  return blank != 0 && form.view().substr(0, blank - 1) == "van";
}

// Words the noun-phrase scan does not take ("om snel aan een vereiste te
// voldoen", "om de aangevraagde wijziging zichtbaar te maken") still open
// an om-te group when a "te" with a verb after it comes before any other
// verb or comma: "om" is then "in order to", never "around".
bool TeVerbBeforeOtherVerb(std::int16_t o) {
  // Only after an article, adjective or adverb: a noun, a name or an
  // unknown word right after "om" is the scan's own case, and the clause
  // transfer places that group.
  if (!(WordCodeIs(o + 1, 't') || WordCodeIs(o + 1, 'a') || WordCodeIs(o + 1, 'd'))) return false;
  for (std::int16_t x = static_cast<std::int16_t>(o + 1); x < WordCount; ++x) {
    if (LemmaAt(x) == "te") return WordCodeIs(x + 1, 'v');
    if (FormAt(x) == "," || FormAt(x) == "om" || (WordCodeIs(x, 'v') && !IsAttributiveParticiple(x)) ||
        WordCodeIs(x, 'w')) {
      return false;
    }
  }
  return false;
}

// The stop of the walks of SettleTeInfinitive: a verb or subordinator part,
// a comma that does not split an om-te group, or the word sought.
bool EndsSettleWalk(const Walk& s, std::string_view target) {
  if (s.IsAny({"v", "w", "2"})) return !(s.k == 1 && IsAttributiveParticiple(s.w));
  if (s.Form() == "," && !IsOmTeConstruction(s.w)) return true;
  return s.Form() == target;
}

}  // namespace

bool IsAttributiveParticiple(long x) {
  if (!(x >= 1 && WordCodeIs(x, 'v') && x + 1 < WordCount && WordCodeIs(x + 1, 'n'))) return false;
  const std::string_view f = FormAt(x).view();
  return f.size() > 4 && f.starts_with("ge") && (f.ends_with("d") || f.ends_with("t"));
}

// ---- StartsTeInfinitiveGroup -----------------------------------------------

bool StartsTeInfinitiveGroup(std::int16_t a) {
  CheckWordNumber(a);
  std::int16_t o = a;
  while (o < WordCount && FormAt(o) != "om") ++o;
  // An "om" as the last word opens nothing; nor does a start past the end.
  if (o >= WordCount) return false;

  std::int16_t x = 0;
  std::int16_t kx = 0;
  Walk s(o + 1, 1);
  if (!ScanNounPhrase(o, x, kx)) {
    // Find "te" after the head noun.
    s = Walk(x, kx);
    if (!WalkForwardTo(s, false, [](const Walk& p) { return LemmaAt(p.w) == "te"; })) return false;
  } else if (LemmaAt(o + 1) == "te") {
    // Nothing between "om" and "te": the group is there all the same.
  } else {
    if (!MayStandBeforeTe(o + 1) && !TeVerbBeforeOtherVerb(o)) return false;
    if (!WalkForwardTo(s, false, [](const Walk& p) { return LemmaAt(p.w) == "te"; })) return false;
  }

  // "te" must govern a verb.
  if (!WalkForwardTo(s, false, [](const Walk& p) { return p.Is('v'); })) return false;

  Silence(o);
  return true;
}

// ---- SettleTeInfinitive ----------------------------------------------------

void SettleTeInfinitive(std::int16_t a) {
  if (!StartsTeInfinitiveGroup(a)) return;

  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return EndsSettleWalk(p, "om"); })) return;
  if (s.Form() != "om") return;
  const std::int16_t o = s.w;

  s = Walk(o + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return EndsSettleWalk(p, "te"); })) return;
  const std::int16_t t = s.w;
  if (s.Form() != "te" || t >= WordCount || !WordCodeIs(t + 1, 'v')) return;

  Silence(o);

  if (WordCodeIs(o + 1, 'p')) {
    // The group begins with a prepositional phrase: English puts it after
    // the other words between "om" and "te" ("to play quickly with the
    // ball").
    std::int16_t h = 0;
    std::int16_t kh = 0;
    if (ScanNounPhrase(o + 1, h, kh)) return;
    MoveWordAfter(o, t);
    MoveWordAfter(static_cast<std::int16_t>(o + 1), static_cast<std::int16_t>(t + 1));
    // The phrase's words (o + 1 .. h before the moves) now stand from o + 3
    // on; each pass sends the first of them to t + 1, behind the rest.
    for (long i = 0; i < h - o; ++i) {
      MoveWordBefore(static_cast<std::int16_t>(t + 2), static_cast<std::int16_t>(o + 3));
    }
    return;
  }

  MoveWordAfter(o, t);
  MoveWordAfter(static_cast<std::int16_t>(o + 1), static_cast<std::int16_t>(t + 1));
}

// ---- IsOmTeConstruction ----------------------------------------------------

bool IsOmTeConstruction(std::int16_t a) {
  CheckWordNumber(a);
  if (a <= 1) return false;

  if (FormAt(a) == "," && FormAt(a + 1) == "te") {
    // The closing comma of "om <noun phrase> , <insertion> , te": back to
    // the opening comma, which must follow a noun of a group opened by "om".
    Walk s(a - 1, 1);
    if (!WalkBackTo(s, true, [](const Walk& p) { return p.Form() == "," || p.Form() == "om"; })) return false;
    if (s.Form() != "," || s.w == 1) return false;
    if (!s.Back() || !s.Is('n')) return false;
    if (!WalkBackTo(s, true, [](const Walk& p) { return p.IsVerbPart() || p.Form() == "," || p.Form() == "om"; })) {
      return false;
    }
    return s.Form() == "om";
  }

  // The opening comma: a noun before it and, after the insertion, a comma
  // followed by "te".
  const std::uint8_t allocated = ReadingAt(a - 1).PartsAllocated;
  if (!IsCode(GrammarCodeAt(a - 1, allocated > 1 ? allocated : 1), 'n')) return false;
  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return p.Form() == "," || p.Form() == "te"; })) return false;
  return s.Form() == "," && s.w < WordCount && FormAt(s.w + 1) == "te";
}

// ---- Tests -----------------------------------------------------------------

bool HasOmTeAfter(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return p.IsVerbPart() || p.Form() == "om te"; })) return false;
  return s.Form() == "om te" && s.w < WordCount && WordCodeIs(s.w + 1, 'v');
}

bool PrecededByOmTe(std::int16_t a) {
  CheckWordNumber(a);
  if (!(1 < a && a < WordCount)) return false;
  Walk back(a - 1, 1);
  if (!WalkBackTo(back, true, [](const Walk& p) { return p.Form() == "om" || p.IsVerbPart(); })) return false;
  if (back.Form() != "om") return false;
  Walk s(a + 1, 1);
  if (!WalkForwardTo(s, true, [](const Walk& p) { return p.Form() == "te" || p.IsVerbPart(); })) return false;
  return s.Form() == "te" && s.w < WordCount && WordCodeIs(s.w + 1, 'v');
}

bool HasTeVerbAfter(std::int16_t a) {
  CheckWordNumber(a);
  Walk s(a + 1, 1);
  for (;;) {
    const long w = s.w;
    if (w < WordCount && s.Form() == "te" && WordCodeIs(w + 1, 'v')) {
      // The infinitive closes its clause: it is the last word before the
      // closing punctuation, or a subordinator or a comma follows it.
      if (w == WordCount - 2) return true;
      if (w + 2 <= WordCount && (WordCodeIs(w + 2, '2') || FormAt(w + 2) == ",")) return true;
    }
    if (s.IsVerbPart()) return false;
    // "om" opens the group being looked for; any other subordinator opens
    // another clause.
    if (s.Is('2') && s.Form() != "om") return false;
    if (!s.Step()) return false;
  }
}

}  // namespace zr
