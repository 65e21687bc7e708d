#include "core/model/phrase_scans.h"

#include <initializer_list>
#include <string_view>

#include "core/dictionary/context_state.h"
#include "core/model/cursor.h"
#include "core/model/cursor_walk.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::IsCode;
using grammar::IsOneOf;

namespace {

using Scan = CursorWalk;

// The last allocated part of a word's first reading, at least 1.
std::int16_t LastPartOf(long a) {
  const std::uint8_t n = ReadingAt(a).PartsAllocated;
  return static_cast<std::int16_t>(n > 1 ? n : 1);
}

bool IsAdjectiveStart(const Scan& s) { return s.IsAny({"a", "01", "r"}); }
bool IsAdjectiveOrParticiple(const Scan& s) { return s.IsAny({"a", "r"}); }

}  // namespace

// ---- LastPieceOfWord -------------------------------------------------------

std::int16_t LastPieceOfWord(std::int16_t w) {
  if (!IsWordInSentence(w)) return w;
  // A later element of a split compound: the same form, a translation of
  // its own (a word typed twice, "dat dat", keeps one translation).
  auto laterElement = [](std::int16_t x) {
    const TReading& r = ReadingAt(x);
    const TReading& before = ReadingAt(x - 1);
    return r.Source != 0 && before.Source != 0 && r.Form.Length() >= 4 && r.Form == before.Form &&
           !(r.Parts[1].Text == before.Parts[1].Text);
  };
  // A later part of a hyphenated word: written with its hyphen and more
  // ("-64", "-tar"); a dash alone sets off a phrase. A command option
  // ("--disable-columns", "u -v") is a word of its own: two hyphens, or
  // one after a pronoun or a verb, to which no word is joined.
  auto hyphenPart = [](std::int16_t x) {
    const TReading& r = ReadingAt(x);
    const std::string_view text = r.Parts[1].Text.view();
    if (!(r.PartsAllocated >= 1 && text.size() > 1 && text.starts_with("-")) || text.starts_with("--")) return false;
    const std::string_view before = ReadingAt(x - 1).Parts[1].GrammarCode.view();
    return !IsDutchSubjectPronoun(static_cast<std::int16_t>(x - 1)) && before != "v" && before != "w";
  };
  while (w + 1 < WordCount &&
         (laterElement(static_cast<std::int16_t>(w + 1)) || hyphenPart(static_cast<std::int16_t>(w + 1)))) {
    ++w;
  }
  return w;
}

// ---- ScanNounPhrase --------------------------------------------------------

namespace {

// The part of the adjective branch that continues after a coordinating
// element: an adjective or participle, or a noun that is itself a modifier
// (Role "d": "the stone wall"), and the run of such parts.
bool IsCoordinatedModifier(const Scan& s) { return IsAdjectiveOrParticiple(s) || (s.Is('n') && RoleAt(s.w) == "d"); }

// A coordinating element inside an adjective run: "and", a comma, or a word
// without a code followed by a hyphenated continuation ("small- and
// medium-sized").
bool IsCoordinatingElement(const Scan& s) {
  if (s.Is('c') || s.IsComma()) return true;
  return s.w < WordCount && s.WordCode().Empty() && PartAt(s.w + 1, 1).Text.StartsWith("-");
}

}  // namespace

bool ScanNounPhrase(std::int16_t a, std::int16_t& w, std::int16_t& k) {
  if (a >= WordCount - 1) {
    w = 0;
    k = 0;
    return true;
  }
  Scan s(a + 1, 1);
  auto stop = [&](bool notFound) {
    w = s.w;
    k = s.k;
    // A compound written with hyphens comes as a word per part, each after
    // the first written with its hyphen ("controle-tar-bestand": control,
    // -tar, -file): its head is the last part, so no verb or phrase comes
    // to stand inside it.
    auto joinedPart = [](std::int16_t x) {
      const TTranslationPart& p = ReadingAt(x).Parts[1];
      return ReadingAt(x).PartsAllocated >= 1 && p.GrammarCode == "n" && p.Text.Length() > 1 &&
             p.Text.view().starts_with("-");
    };
    while (!notFound && k == 1 && w + 1 < WordCount && joinedPart(static_cast<std::int16_t>(w + 1))) ++w;
    // A compound split without hyphens ("groepsnamen": group, names) comes
    // as a word per element, all of one token: the modifiers' role is "d"
    // and the head is the last element. A conjunct after "en" or "of"
    // ("gebruikers en groepsnamen") ends at its head, or the verb of the
    // clause comes to stand inside it; the first conjunct's callers step
    // over the modifiers themselves.
    auto samePiece = [](std::int16_t x) {
      return RoleAt(x) == "d" && GrammarCodeAt(x + 1) == "n" && (RoleAt(x + 1) == "d" || RoleAt(x + 1) == "D") &&
             FormAt(x + 1) == FormAt(x);
    };
    const bool conjunct = a > 0 && (FormAt(a) == "en" || FormAt(a) == "of");
    while (conjunct && !notFound && k == 1 && w + 1 < WordCount && samePiece(w)) ++w;
    return notFound;
  };

  // Article: a "t" part, or a multi-word reading that starts with "de ".
  if (s.Is('t') || (ReadingAt(s.w).PartsAllocated > 1 && s.Form().StartsWith("de "))) {
    if (!s.Step()) return stop(true);
  }

  if (s.Is('d')) {
    // Adverb branch: adverbs must lead to adjectives ("the very old man").
    if (!s.Step()) return stop(true);
    // An adverb part before an adjective part of the same word ("meest
    // linkse") ends the run there.
    while (IsCode(s.WordCode(), 'd') && !IsAdjectiveStart(s)) {
      if (!s.Step()) return stop(true);
    }
    if (!IsAdjectiveStart(s)) return stop(true);
    do {
      if (!s.Step()) return stop(true);
    } while (IsAdjectiveOrParticiple(s));
    for (;;) {
      if (s.Is('n')) return stop(false);
      if (!s.Is('c') && !s.IsComma()) return stop(true);
      if (!s.Step()) return stop(true);
      if (!IsAdjectiveStart(s)) return stop(true);
      do {
        if (!s.Step()) return stop(true);
      } while (IsAdjectiveOrParticiple(s));
    }
  }

  if (IsAdjectiveStart(s) || (s.Code().Empty() && DecorationAt(s.w) == kDecorationCaseAllCapitals)) {
    // Adjective branch; an uncoded word typed in capitals stands in for an
    // adjective (an acronym before the noun).
    do {
      if (!s.Step()) return stop(true);
    } while (IsAdjectiveStart(s));
    for (;;) {
      if (s.Is('n')) return stop(false);
      if (!IsCoordinatingElement(s)) return stop(true);
      if (!s.Step()) return stop(true);
      if (s.Is('d') && !s.Step()) return stop(true);
      if (!IsCoordinatedModifier(s)) return stop(true);
      do {
        if (!s.Step()) return stop(true);
      } while (IsCoordinatedModifier(s));
    }
  }

  return stop(!s.Is('n'));
}

// ---- IsNounPhraseAfter -----------------------------------------------------

bool IsNounPhraseAfter(std::int16_t a) {
  if (a >= WordCount - 1) return false;
  Scan s(a + 1, 1);
  bool article = false;
  if (s.Is('t')) {
    if (!s.Step()) return false;
    article = true;
  }
  bool adverb = false;
  if (s.Is('d')) {
    if (!s.Step()) return false;
    adverb = true;
  }
  if (!adverb && s.Is('n')) return true;
  for (;;) {
    // The first adjective of a group: after an article a number word is not
    // an adjective of the phrase.
    const bool first = article ? IsAdjectiveOrParticiple(s) : IsAdjectiveStart(s);
    if (!first) return false;
    do {
      if (!s.Step()) return false;
    } while (IsAdjectiveOrParticiple(s));
    if (s.Is('n')) return true;
    if (!s.Is('c') && !s.IsComma()) return false;
    if (!s.Step()) return false;
  }
}

// ---- Clause scans ----------------------------------------------------------

namespace {

// A subordinating word among w + 1 .. b (below WordCount): the clause opens
// there rather than at the conjunction before it.
bool SubordinatorFollows(std::int16_t w, std::int16_t b) {
  for (long x = w + 1; x <= b && x < WordCount; ++x) {
    if (IsCode(GrammarCodeAt(x, 1), '2')) return true;
  }
  return false;
}

bool OpensClause(const Scan& s, std::int16_t b) {
  if (s.IsComma() || s.Form() == "in order to") return true;
  if (s.Is('2')) return true;
  if (s.Is('c') && !SubordinatorFollows(s.w, b)) return true;
  if (s.Form() == "to") {
    if (s.w == b - 1) return true;
    // "to" translated as the "om" of an om-te infinitive.
    if (GetPartText(s.w, PartAt(s.w, 1)) == "om" && MarkAt(s.w) == "m") return true;
  }
  return false;
}

}  // namespace

std::uint8_t FindClauseBoundary(std::int16_t a, std::int16_t b) {
  Scan s(a + 1, 1);
  if (s.w > WordCount) return 0;
  // A clause that opens inside brackets ends at the closing one: "(of de
  // naam als -P werd gebruikt)", not "(of de naam als -P werd) gebruikt".
  // Brackets opened inside the clause are passed over. (The "(" may stand
  // in the sentence before, cut off at a semicolon or a colon.)
  int depth = 0;
  std::int16_t bracket = 0;
  while (s.w < b) {
    if (OpensClause(s, b)) return static_cast<std::uint8_t>(s.w);
    if (s.w != bracket) {
      bracket = s.w;
      if (s.Form() == "(") ++depth;
      if (s.Form() == ")" && depth-- == 0) return static_cast<std::uint8_t>(s.w);
    }
    if (!s.Step()) return 0;
  }
  return 0;
}

std::uint8_t FindVerbAfter(std::int16_t a, std::int16_t limit) {
  Scan s(a + 1, 1);
  if (s.w > WordCount) return 0;
  while (s.w <= limit) {
    if (s.IsAny({"v", "w", "s", "y"})) return static_cast<std::uint8_t>(s.w);
    // A participle followed by an article is used as a verb: "having seen the".
    if (s.Is('r') && s.w < WordCount - 1 && IsCode(GrammarCodeAt(s.w + 1, 1), 't')) {
      return static_cast<std::uint8_t>(s.w);
    }
    if (!s.Step()) return 0;
  }
  return 0;
}

std::int16_t FindInfinitiveMarker(std::int16_t a) {
  if (a <= 1) return 0;
  const auto w = static_cast<std::int16_t>(a - 1);
  const std::int16_t k = LastPartOf(w);
  if (FormAt(w) == "te" || IsCode(GrammarCodeAt(w, k), '1')) return w;
  // The adverbs of a split infinitive stand between "to" and its verb: "to
  // always insert".
  auto x = w;
  while (x > 1 && IsCode(GrammarCodeAt(x, 1), 'd') && ReadingAt(x).PartsUsed == 1) --x;
  if (x != w && IsCode(GrammarCodeAt(x, LastPartOf(x)), '1') && FormAt(x) == "to") return x;
  Scan s(w, k);
  while (!s.Is('v')) {
    if (!s.Back()) return 0;
  }
  const TTranslationPart& verb = s.Part();
  if (verb.AuxiliaryKind() == 'm' || verb.ParticipleKind() == 'f' || verb.Text == "lern" || verb.Text == "lehr") {
    return s.w;
  }
  return 0;
}

bool NextIsClauseBreak(std::int16_t a) {
  if (a + 1 >= WordCount) return true;
  Scan s(a + 1, 1);
  // A word emptied by a rule (no form, the NUL code) is not looked at.
  if (s.Form().Empty() && s.WordCode() == kNulCode) s = Scan(a + 2, 1);
  while (s.Is('c') || s.IsComma()) {
    if (!s.Step()) return true;
  }
  if (s.Is('v')) return !IsModalLikeVerb(s.w, s.k);
  return s.IsAny({"p", "2", "**", "()"});
}

bool IsPhraseStart(std::int16_t a) {
  if (a <= 1) return true;
  Scan s(a - 1, LastPartOf(a - 1));
  if (s.Is('d')) {
    if (!s.Back()) return true;
    if (s.Is('t') && !s.Back()) return true;
  } else if (s.Is('t')) {
    if (!s.Back()) return true;
  }
  return s.IsAny({"v", "w", "p", "2", "**", "()"});
}

bool NoFirstPersonBefore(std::int16_t a, std::int16_t k) {
  const std::string_view pronoun = Direction == 1 ? "ik" : "i";
  Scan s(a, k);
  s.Back();
  // Only unknown words are passed over: a known word just before decides.
  while (s.status != kStepMoved && s.Form() != pronoun && !IsPhraseStart(s.w)) s.Back();
  if (s.Form() == "ik") return false;
  if (s.Form() == "i" && s.status != kStepAtEdge) return false;
  return true;
}

// ---- Simple verb scans -----------------------------------------------------

namespace {

bool IsVerbOrAuxiliary(const Scan& s) { return s.Is('v') || s.Is('w'); }

}  // namespace

bool NoVerbPrecedes(std::int16_t a, std::int16_t k) {
  Scan s(a, k);
  while (s.Back()) {
    if (IsVerbOrAuxiliary(s)) return false;
  }
  return true;
}

bool NoVerbFollows(std::int16_t a, std::int16_t k) {
  Scan s(a, k);
  while (s.Step()) {
    if (IsVerbOrAuxiliary(s)) return false;
  }
  return true;
}

bool HasVerbBefore(std::int16_t a) {
  Scan s(a, 1);
  while (s.Back()) {
    if (s.Is('v')) return true;
  }
  return false;
}

bool HasVerbBetween(std::int16_t a, std::int16_t b) {
  Scan s(b, 1);
  while (s.Back() && s.w > a) {
    if (s.Is('v')) return true;
  }
  return false;
}

bool NextStopIsComma(std::int16_t a) {
  Scan s(a, 1);
  while (s.Step()) {
    if (s.IsAny({"v", "w", "2", "c"}) || s.IsComma()) return s.IsComma();
  }
  return false;
}

bool NextIsCommaBeforeVerb(std::int16_t a) {
  Scan s(a + 1, 1);
  if (s.w > WordCount) return false;
  for (;;) {
    if (s.IsComma()) return true;
    if (s.Is('v')) return false;
    if (!s.Step()) return false;
  }
}

bool SubordinatorBeforeNounSubject(std::int16_t a, std::int16_t k) {
  Scan s(a, k);
  bool atStart = !s.Back();
  bool nounSeen = false;
  while (!atStart && !IsOneOf(s.WordCode(), {"2", "v", "w"})) {
    // Each group must end in a noun that the agreement took as a subject.
    if (!s.Is('n') || PartAt(s.w, 1).TensePairs[1].Tense != '1') return false;
    atStart = !s.Back();
    nounSeen = true;
    while (!atStart && s.Is('a')) atStart = !s.Back();
    if (!atStart && s.Is('d')) atStart = !s.Back();
    if (!atStart && s.Is('1')) atStart = !s.Back();
    if (!atStart && IsCode(s.WordCode(), 'c')) atStart = !s.Back();
  }
  return !atStart && IsCode(s.WordCode(), '2') && nounSeen;
}

bool NextNounIsSingular(std::int16_t a) {
  Scan s(a + 1, 1);
  if (s.w > WordCount) return false;
  while (IsVerbOrAuxiliary(s)) {
    if (!s.Step()) return false;
  }
  return s.Is('n') && IsCode(s.Part().ClassCode, '1');
}

bool HasModalAfter(std::int16_t a) {
  Scan s(a + 1, 1);
  if (s.w > WordCount) return false;
  do {
    if (s.Is('v') && s.Part().AuxiliaryKind() == 'w') return true;
  } while (s.Step());
  return false;
}

}  // namespace zr
