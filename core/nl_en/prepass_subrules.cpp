#include "core/nl_en/prepass_subrules.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "core/dictionary/inflection_tables.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/reflexives.h"
#include "core/model/te_groups.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::IsCode;
using grammar::IsOneOf;

// ---- Matching a multi-word form word by word ---------------------------------

FormHeadAndRest FormHeadAndRest::Split(std::string_view text, bool wholeAsRest) {
  FormHeadAndRest m;
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) {
    m.Head = text;
    if (wholeAsRest) m.Rest = text;
  } else {
    m.Head = text.substr(0, blank);
    m.Rest = text.substr(blank + 1);
  }
  return m;
}

void FormHeadAndRest::Advance() {
  const Str255 rest = Rest;
  const std::string_view r = rest.view();
  const std::size_t blank = r.find(' ');
  if (blank == std::string_view::npos) {
    Head = r;
    Rest.Clear();
  } else {
    Head = r.substr(0, blank);
    Rest = r.substr(blank + 1);
  }
}

void FormHeadAndRest::Widen(std::string_view target) {
  // One sentence word may hold several words of the form ("aan de hand"):
  // the head grows word by word while it still sorts before the target. The
  // rest's last word is never taken in.
  while (Head.view() < target && target.find(' ') != std::string_view::npos && Rest.Pos(" ") != 0) {
    const Str255 rest = Rest;
    const std::string_view r = rest.view();
    const std::size_t blank = r.find(' ');
    Head += ' ';
    Head += r.substr(0, blank);
    Rest = r.substr(blank + 1);
  }
}

bool FormHeadAndRest::HeadBegins(std::string_view text) const { return !Head.Empty() && text.starts_with(Head.view()); }

namespace {

// ---- Notation: the first reading of word x -----------------------------------

const ShortString<40>& F(long x) { return FormAt(x); }
const ShortString<40>& L(long x) { return LemmaAt(x); }
const ShortString<1>& Mk(long x) { return MarkAt(x); }
const ShortString<2>& C(long x, long k) { return GrammarCodeAt(x, k); }
int RC(long x) { return ReadingCountAt(x); }

int AllocatedParts(const TReading& r) { return std::min<int>(r.PartsAllocated, kMaxParts); }

// Part k of a reading. A matched-word count can run past the eight parts;
// such a part reads as an empty part, of no grammar class.
const TTranslationPart& PartOf(const TReading& r, long k) {
  return (k >= 1 && k <= kMaxParts) ? r.Parts[k] : EmptyPart();
}

std::string_view FirstWordOf(std::string_view s) {
  const std::size_t blank = s.find(' ');
  return blank == std::string_view::npos ? s : s.substr(0, blank);
}

// The form after its first blank; empty for a form without one.
std::string_view AfterFirstBlank(std::string_view s) {
  const std::size_t blank = s.find(' ');
  return blank == std::string_view::npos ? std::string_view() : s.substr(blank + 1);
}

// The words of a form after its first word; a form of one word is taken whole.
std::string_view WordsAfterTheFirst(std::string_view s) {
  const std::size_t blank = s.find(' ');
  return blank == std::string_view::npos ? s : s.substr(blank + 1);
}

void Bump(std::int16_t& counter) {
  if (counter < INT16_MAX) ++counter;
}

// Steps from (w, p) until the stop test holds at the position or the step
// reports the edge of the sentence; the start itself is tested first.
template <typename StopTest>
std::int16_t WalkUntil(std::int16_t& w, std::int16_t& p, PositionStep step, StopTest stop) {
  std::int16_t status = kStepMoved;
  while (!stop(w, p)) {
    step(w, p, status);
    if (status == kStepAtEdge) break;
  }
  return status;
}

// Empties word v: one reading, an empty Form (and Lemma when asked), every
// part of grammar code " " with the given Text. Such a word writes nothing.
void EmptyWord(std::int16_t v, std::string_view text, bool lemmaToo) {
  KeepFirstReading(v);
  TReading* r = FirstReadingOf(v);
  if (r == nullptr) return;
  r->Form.Clear();
  if (lemmaToo) r->Lemma.Clear();
  for (int j = 1; j <= AllocatedParts(*r); ++j) {
    r->Parts[j].GrammarCode = " ";
    r->Parts[j].Text = text;
  }
}

// A trailing quote typed on an emptied word is kept as the word's only text,
// so the closing quote of the sentence is still written.
void KeepTrailingQuote(std::int16_t v) {
  TReading* r = FirstReadingOf(v);
  if (r != nullptr && DecorationAt(v) >= 6) r->Parts[1].Text = "'";
}

// ---- MergeDetachedVerb -------------------------------------------------------

// A verb that can be the detached verb of an expression: a main verb (not a
// modal or "m" verb, not a tense auxiliary) or a participle, not of the
// auxiliary kind "h".
bool IsDetachedVerbCandidate(std::int16_t x, std::int16_t q) {
  const TTranslationPart& part = PartAt(x, q);
  const char kind = part.AuxiliaryKind();
  if (kind == 'h') return false;
  if (IsCode(part.GrammarCode, 'v')) return kind != 'w' && kind != 'm' && !IsAuxiliaryVerbAt(x, q);
  return IsCode(part.GrammarCode, 'r');
}

// Step 1: the walk to the detached verb.
bool StopsVerbWalk(std::string_view S, std::int16_t i, std::int16_t x, std::int16_t q) {
  return F(x) == "," || F(x) == S || L(x) == S || IsSeparablePartOf(i, x) || IsDetachedVerbCandidate(x, q) ||
         (F(x) == "dat" && S == "zijn");
}

// Step 2: a participle that may also be the verb of the expression is taken
// as the verb.
void PreferVerbOverParticiple(std::string_view S, std::int16_t i, std::int16_t w, std::int16_t p) {
  if (w != i && IsCode(C(w, p), 'r') && ReadingsCoverCodes(2, w, p, "r", "v") && LemmaAtVerbPart(w, p, S)) {
    KeepReadingsOfClassOrMarked(w, 'v');
  }
}

// Step 3: the walk ended on the verb of the expression, with the particle
// the reading expects, and not on a verb of another clause joined by "en".
bool IsTheDetachedVerb(std::string_view S, std::int16_t i, std::int16_t k, std::int16_t w, std::int16_t p,
                       const TReading& R, std::int16_t status) {
  if (status == kStepAtEdge) return false;
  ShortString<40> marked;
  GetMarkedLemma(w, marked);
  if (!(L(w) == S || F(w) == S || marked == S)) return false;
  if (PartAt(w, p).ParticleNumber != R.Parts[k].ParticleNumber) return false;
  return !(w > i && F(w - 1) == "en");
}

// Step 4: the words of the expression between word i and the verb are
// emptied; the form's last word is the verb and is not matched here.
void MatchVerbPhraseWords(const TReading& R, std::int16_t i) {
  FormHeadAndRest m = FormHeadAndRest::Split(R.Form.view(), true);
  for (std::int16_t v = i; v < WordCount; ++v) {
    if (v == i && (RC(i) == 1 || IsCode(Mk(i), '^'))) {
      // Word i itself holds the form's first word (or words).
      for (const TReading* own = FirstReadingOf(i); own != nullptr; own = own->Next) {
        if (!IsCode(own->Mark, '^')) {
          m.Widen(own->Form.view());
          break;
        }
      }
      m.Advance();
      continue;
    }
    const ShortString<40> target = F(v);
    if (!m.HeadBegins(target.view())) continue;
    m.Widen(target.view());
    if (m.Head.view() != target.view()) continue;
    if (v != i) {
      EmptyWord(v, "", false);
      KeepTrailingQuote(v);
    }
    if (m.Rest.Pos(" ") == 0) return;
    m.Advance();
  }
}

// Step 5: the reading (and the following readings of its lemma) takes the
// verb's actual form, tense pairs, participle character and semantic number.
// Returns the reading after the last one merged.
TReading* MergeVerbIntoReadings(std::string_view S, std::int16_t w, std::int16_t p, TReading& R,
                                const ShortString<40>& verbForm) {
  const ShortString<40> lemma = R.Lemma;
  const TTranslationPart& verb = PartAt(w, p);
  const bool afterTe = w > 1 && L(w - 1) == "te";
  TReading* r = &R;
  for (; r != nullptr && r->Lemma == lemma; r = r->Next) {
    bool formMerged = false;
    for (int j = 1; j <= AllocatedParts(*r); ++j) {
      TTranslationPart& part = r->Parts[j];
      if (!IsCode(part.GrammarCode, 'v')) continue;
      if (!formMerged) {
        // Once per reading: a verb form that holds S ("gaande" for "gaan")
        // must not be replaced a second time.
        formMerged = true;
        const std::size_t at = r->Form.Pos(S);
        if (at != 0) {
          Str255 merged(r->Form.view().substr(0, at - 1));
          merged += verbForm.view();
          merged += r->Form.view().substr(at - 1 + S.size());
          r->Form = merged;
        }
      }
      if (afterTe) r->Role = "z";
      part.TensePairs = verb.TensePairs;
      part.TensePairCount = verb.TensePairCount;
      part.FeatureChars[3] = verb.FeatureChars[3];
      part.SemanticNumber = verb.SemanticNumber;
    }
  }
  return r;
}

// Step 6: the verb's own word, and a "te" before it, write nothing now.
void EmptyDetachedVerb(std::int16_t i, std::int16_t w) {
  if (w != i) EmptyWord(w, "", true);
  if (w > 1 && w - 1 != i) {
    Str255 before;
    GetPlainFirstWord(static_cast<std::int16_t>(w - 1), before);
    if (before == "te") {
      EmptyWord(static_cast<std::int16_t>(w - 1), "", true);
      if (TReading* te = FirstReadingOf(w - 1)) te->Role = "z";
    }
  }
}

// ---- MergeDetachedPhraseWord -------------------------------------------------

// Step 1: the walk to the form's next word.
bool StopsPhraseWalk(std::string_view S, std::int16_t i, std::int16_t k, const TReading& R, std::int16_t x,
                     std::int16_t q) {
  if (F(x) == S || L(x) == S) return true;
  if (F(x) == F(i) && HasMarkedReadingOfForm(R, x)) return true;
  if (IsSeparablePartOf(i, x)) return true;
  if (F(x) == ",") return true;
  if (IsCode(C(x, q), 'p') && IsCode(PartOf(R, R.PartsAllocated).GrammarCode, 'p') &&
      S == AfterFirstBlank(R.Form.view())) {
    return true;
  }
  if (F(x) == "dat" && x < WordCount - 1 && IsCode(C(x + 1, 1), 't')) return true;
  return IsCode(R.Parts[k].GrammarCode, 'v') && IsCode(C(x, q), 'v') && !(IsCode(Mk(x), '^') && L(x) == "niet") &&
         !IsAuxiliaryVerbAt(x, q);
}

// An adjective may stand inside the expression between its preposition
// (part c) and its noun (part c + 1): "op [korte] termijn".
bool AdjectiveMayStandBetween(const TReading& R, std::int16_t c, std::int16_t v) {
  return IsCode(PartOf(R, c + 1).GrammarCode, 'n') && IsCode(PartOf(R, c).GrammarCode, 'p') && IsCode(C(v, 1), 'a');
}

struct PhraseMatch {
  std::array<std::int16_t, kMaxWords> Words{};
  int Count = 0;
};

// Matches the words of R's form after its first one against the words from
// `from` on. The check compares forms; a word that does not begin with the
// head is passed over only where an adjective may stand, and a head that only
// partly matches ends it. The merge also compares lemmas and passes over a
// word that does not begin with the head; a partial match is passed over
// only where an adjective may stand. counter counts the matched words. True
// when the whole form was matched before the last word of the sentence.
bool MatchPhraseWords(const TReading& R, std::int16_t from, std::int16_t& counter, bool merging, PhraseMatch& match) {
  FormHeadAndRest m = FormHeadAndRest::Split(WordsAfterTheFirst(R.Form.view()), false);
  match.Count = 0;
  for (std::int16_t v = from; v < WordCount; ++v) {
    ShortString<40> text;
    if (m.HeadBegins(F(v).view())) {
      text = F(v);
    } else if (merging && m.HeadBegins(L(v).view())) {
      text = L(v);
    } else if (merging) {
      continue;
    } else {
      if (AdjectiveMayStandBetween(R, counter, v)) continue;
      return false;
    }
    m.Widen(text.view());
    if (m.Head.view() != text.view()) {
      if (merging && AdjectiveMayStandBetween(R, counter, v)) continue;
      return false;
    }
    Bump(counter);
    match.Words[match.Count++] = v;
    if (m.Rest.Empty()) return true;
    m.Advance();
  }
  return false;
}

// The preposition part 2 of a two-part reading has gone to the word that
// stands where the Dutch preposition stands: a verb that takes its object
// through the preposition ("t") keeps a hidden preposition of class "4";
// otherwise the part passes as an adverbial.
void HandOverPrepositionPart(TReading& R) {
  TTranslationPart& part2 = R.Parts[2];
  if (IsCode(R.Parts[1].GrammarCode, 'v') && R.Parts[1].FeatureChars[1] == 't') {
    part2.GrammarCode = "p";
    part2.ClassCode = "4";
    part2.Text = "*";
  } else {
    part2.GrammarCode = kNulCode;
    part2.Text.Clear();
  }
}

bool HasPrepositionPart2(const TReading& R) { return R.PartsAllocated == 2 && IsCode(R.Parts[2].GrammarCode, 'p'); }

// Step 4: the matched words are emptied into the reading; a preposition of
// the reading is written where the Dutch preposition stands.
void MergePhraseWords(TReading& R, std::int16_t i, const PhraseMatch& match, std::int16_t& counter) {
  counter = 1;
  for (int n = 0; n < match.Count; ++n) {
    const std::int16_t v = match.Words[n];
    Bump(counter);
    if (v != i) EmptyWord(v, "*", false);
    if (HasPrepositionPart2(R)) {
      if (TReading* own = v != i ? FirstReadingOf(v) : nullptr) {
        own->Parts[1].GrammarCode = "p";
        own->Parts[1].Text = R.Parts[2].Text;
        own->Parts[1].ClassCode = R.Parts[2].ClassCode;
      }
      HandOverPrepositionPart(R);
    }
    if (n == match.Count - 1 && v != i) KeepTrailingQuote(v);
  }
}

// Step 5: the reading and the following readings of its lemma. Returns the
// reading after the last one handled.
TReading* FinishPhraseReadings(std::string_view S, std::int16_t i, TReading& R) {
  const ShortString<40> lemma = R.Lemma;
  const bool wordIsVerb = IsCode(C(i, 1), 'v');
  const std::int16_t semantic = PartAt(i, 1).SemanticNumber;
  Str255 tail(" ");
  tail += S;
  TReading* r = &R;
  for (; r != nullptr && r->Lemma == lemma; r = r->Next) {
    if (HasPrepositionPart2(*r)) {
      // The preposition is written at its own word now: "houden van" -> "houden".
      if (r->Form.EndsWith(tail.view())) r->Form.SetLength(r->Form.Length() - tail.Length());
      HandOverPrepositionPart(*r);
    }
    if (!wordIsVerb) continue;
    for (int j = 1; j <= AllocatedParts(*r); ++j) {
      if (IsCode(r->Parts[j].GrammarCode, 'v')) r->Parts[j].SemanticNumber = semantic;
    }
  }
  return r;
}

// ---- MergeSeparableParticle --------------------------------------------------

// The particle number of the reading's first verb or participle part that
// names a particle (1..254, a slot that is not empty); 0 when none does.
std::uint8_t ParticleNumberOf(const TReading& r) {
  for (int j = 1; j <= AllocatedParts(r); ++j) {
    const TTranslationPart& part = r.Parts[j];
    if (!IsCode(part.GrammarCode, 'v') && !IsCode(part.GrammarCode, 'r')) continue;
    const std::uint8_t n = part.ParticleNumber;
    if (n >= 1 && n <= 254 && !ParticleSlotText(n).Empty()) return n;
  }
  return 0;
}

// A particle x closes its clause when the clause ends after it: at the end
// of the sentence, before a comma, a subordinator, "dat" or "en", or before a
// preposition (not "van") that does not open a te-infinitive.
bool ClosesItsClause(std::int16_t x) {
  // A particle typed as the sentence's last word closes it as well.
  if (x >= WordCount - 1) return true;
  const std::int16_t next = static_cast<std::int16_t>(x + 1);
  if (F(next) == ",") return true;
  // A bracketed remark after the particle ("Geef deze optie op (sinds dpkg
  // 1.19.0) om ..."): what follows the bracket decides.
  if (F(next) == "(") {
    for (auto b = static_cast<std::int16_t>(next + 1); b < WordCount; ++b) {
      if (F(b) == "(") return false;
      if (F(b) == ")") return ClosesItsClause(b);
    }
    return false;
  }
  if (F(next) == "het te") return false;
  const bool nextIsPreposition = (IsCode(C(next, 1), 'p') || HasReadingOfClass(next, "p")) && F(next) != "van";
  if (nextIsPreposition && !(F(x) == "om" && StartsTeInfinitiveGroup(x))) {
    return !(F(next) == "te" && HasVerbReading(static_cast<std::int16_t>(next + 1)));
  }
  if (F(next) == "dat" || F(next) == "en" || IsCode(C(next, 1), '2')) return true;
  // "Voegt een item toe of wijzigt het item": "of" before a verb that is
  // no particle itself joins a second clause ("aan of uit" pairs two
  // particles of one verb).
  if (F(next) == "of" && next < WordCount - 1) {
    const auto verb = static_cast<std::int16_t>(next + 1);
    if (HasVerbReading(verb) && !(IsCode(C(verb, 1), 'p') || HasReadingOfClass(verb, "p")) &&
        !IsOneOf(F(verb), {"niet", "uit", "aan", "af", "op", "in", "door", "over", "weer", "mee", "toe"})) {
      return true;
    }
  }
  // "Geef aan welke breedte ...", "geeft aan of ...": right after its verb,
  // before a word that opens an indirect question.
  if (x > 1 && HasVerbReading(static_cast<std::int16_t>(x - 1)) &&
      IsOneOf(F(next), {"welke", "wat", "hoe", "waar", "wie", "waarom", "wanneer", "hoeveel", "of"})) {
    return true;
  }
  // A relative clause on the noun before the particle ("levert pakketten op
  // waarvan de naam ...", "levert pakketten op die ..."). "die" before a
  // noun, or before an adjective and a noun, is the determiner of a phrase
  // the particle may govern as a preposition ("op die dag").
  if (!(x > 1 && IsCode(C(static_cast<std::int16_t>(x - 1), 1), 'n'))) return false;
  if (IsOneOf(F(next), {"waarvan", "waarin", "waarbij", "waarop", "waarmee", "waardoor", "waaruit", "waarnaar",
                        "waaraan", "wier"})) {
    return true;
  }
  if (!(F(next) == "die" || F(next) == "welke") || next >= WordCount - 1) return false;
  const std::int16_t after = static_cast<std::int16_t>(next + 1);
  const bool pronoun = IsOneOf(F(after), {"u", "ik", "hij", "zij", "ze", "we", "wij", "je", "jij", "het", "men"});
  if (IsCode(C(after, 1), 'n') && !pronoun) return false;
  return !(IsCode(C(after, 1), 'a') && after < WordCount - 1 && IsCode(C(static_cast<std::int16_t>(after + 1), 1), 'n'));
}

// A word that is itself a particle verb whose particle stands nowhere: the
// walk after another verb passes over it.
bool IsParticleVerbMissingItsParticle(std::int16_t x) {
  const TReading* chain = FirstReadingOf(x);
  return HasParticleVerb(chain) && !FindParticleForVerb(x, chain);
}

// Some reading of word w is a verb with the separable particle p.
bool TakesParticle(std::int16_t w, std::string_view p) {
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    for (int j = 1; j <= r->PartsAllocated; ++j) {
      const std::uint8_t n = r->Parts[j].ParticleNumber;
      if (n >= 1 && n <= 254 && ParticleWordOf(n) == p) return true;
    }
  }
  return false;
}

// "er", "daar", "hier" or "waar" stands between words i and x.
bool SplitAdverbBetween(std::int16_t i, std::int16_t x) {
  for (auto w = static_cast<std::int16_t>(i + 1); w < x; ++w) {
    if (IsOneOf(F(w), {"er", "daar", "hier", "waar"})) return true;
  }
  return false;
}

// A te-infinitive clause without "om" after the particle x of verb i, the
// verb's object between them ("laat u toe ze te wissen", "laat de gebruiker
// toe de lijst te bekijken"): up to its "te" only nouns, pronouns, articles,
// adjectives, adverbs and prepositions. Only a particle that is no
// preposition: "op", "in", "aan" there head a phrase of the infinitive ("om
// het op uw computer te installeren"). A verb of posture with a
// te-infinitive is the progressive ("zit op de bank te lezen").
// Verbs of advising take the te-infinitive of their object after the
// particle "aan" ("raad u aan de handleiding te lezen", "bevelen u aan een
// kopie te maken"): that "aan" is the particle, no preposition of the phrase.
bool AdvisesWithAan(std::int16_t i, std::int16_t x) {
  return F(x) == "aan" && IsOneOf(L(i), {"raad", "rad", "ried", "bevel", "beveel", "beval", "moedig"});
}

bool OpensTeInfinitiveClause(std::int16_t i, std::int16_t x) {
  if (x <= i + 1 || x >= WordCount - 1) return false;
  if ((IsCode(C(x, 1), 'p') || HasReadingOfClass(x, "p")) && !AdvisesWithAan(i, x)) return false;
  if (IsOneOf(F(i), {"zit", "zitten", "zat", "zaten", "sta", "staat", "staan", "stond", "stonden", "lig", "ligt",
                     "liggen", "lag", "lagen", "loop", "loopt", "lopen", "liep", "liepen", "hang", "hangt", "hangen",
                     "hing", "hingen"})) {
    return false;
  }
  for (std::int16_t y = static_cast<std::int16_t>(x + 1); y < WordCount && y <= x + 7; ++y) {
    if (F(y) == "te") {
      const auto verb = static_cast<std::int16_t>(y + 1);
      // Right before "te" the particle is the infinitive's own ("toe te
      // voegen") unless that verb has no particle verb of it ("laat u toe
      // te kiezen"); after "er" it ends the split "ermee" ("er de codes mee
      // te vervangen").
      return (y > x + 1 || (!TakesParticle(verb, F(x).view()) && !SplitAdverbBetween(i, x))) &&
             HasVerbReading(verb);
    }
    // A word no dictionary knows there is the object's noun ("laat u toe
    // om feedback te geven").
    const ShortString<2>& code = C(y, 1);
    if (!(IsCode(code, 'n') || IsCode(code, 'a') || IsCode(code, 't') || IsCode(code, 'd') || IsCode(code, 'p') ||
          code.Empty())) {
      return false;
    }
  }
  return false;
}

// A verb form between an article or possessive and its noun is a participle
// that describes the noun ("passen de vermelde actie toe", "voegt uw
// geselecteerde pakket toe"): no verb of its own that would close the main
// verb's clause.
bool IsAttributiveParticiple(std::int16_t y, std::int16_t r) {
  if (!IsOneOf(C(y, r), {"v", "w", "r"}) || y < 2 || y >= WordCount) return false;
  const auto before = static_cast<std::int16_t>(y - 1);
  const bool determiner =
      IsCode(C(before, 1), 't') || IsOneOf(F(before), {"de", "het", "een", "uw", "zijn", "haar", "hun", "mijn", "onze",
                                                       "elke", "alle", "deze", "dit"});
  return determiner && IsCode(C(static_cast<std::int16_t>(y + 1), 1), 'n');
}

// An infinitive after "het" in the middle of a clause is a verbal noun ("voegt
// controles tegen het overschrijven van de stack toe", "houdt het aanroepen
// van debian/rules in"): no verb of its own that would close the main verb's
// clause. The walk starts after the verb, so "het" never follows a modal here.
bool IsVerbalNounAfterHet(std::int16_t y, std::int16_t r) {
  if (!IsOneOf(C(y, r), {"v", "w", "r"}) || y < 2 || y >= WordCount - 1) return false;
  return F(static_cast<std::int16_t>(y - 1)) == "het" && F(y).view().ends_with("en") &&
         F(static_cast<std::int16_t>(y + 1)) != "te";
}

// A phrase with "van" often follows the particle that closes the clause
// ("hangt af van de invoer", "gaat uit van een map", "maakt deel uit van het
// pakket"). Right after its verb, or after its verb and the bare noun of an
// idiom, no preposition is followed by "van": the word is the particle. After
// a pronoun the "van" phrase may be the pronoun's own.
bool ParticleBeforeVan(std::int16_t i, std::int16_t x) {
  if (x >= WordCount - 1 || F(static_cast<std::int16_t>(x + 1)) != "van") return false;
  if (x == i + 1) return true;
  const auto between = static_cast<std::int16_t>(i + 1);
  // The idiom's noun may be negated ("maakt geen deel uit van") and follow
  // the subject pronoun of an inverted clause ("ook al maakt ze geen deel uit
  // van").
  auto noun = between;
  if (IsOneOf(F(noun), {"ze", "zij", "hij", "het", "u", "we", "wij", "ik", "je", "jij", "dit", "dat"}) &&
      x > noun + 1 && (F(static_cast<std::int16_t>(noun + 1)) == "geen" || x == noun + 2)) {
    ++noun;
  }
  if (F(noun) == "geen") ++noun;
  const auto pronoun = [](std::int16_t w) {
    return IsOneOf(F(w), {"hem", "haar", "ze",  "zij", "u",   "het", "mij", "me", "ons", "hen", "hun", "jou",
                          "je",  "zich", "dat", "dit", "die", "er",  "hij", "ik", "wij", "we",  "men"});
  };
  if (x == noun + 1 && IsCode(C(noun, 1), 'n') && !pronoun(noun)) return true;
  // A description's object with its article before the particle, the "van"
  // phrase on that object put after it ("Geeft de inhoud weer van het
  // archief", "Somt de architecturen op van de bestanden", "Stelt de
  // indeling in van de uitvoer"): the object's noun right before the
  // particle, only its article, adjectives and nouns between the verb and it.
  if (x > i + 2 && x <= i + 5 && IsCode(C(static_cast<std::int16_t>(x - 1), 1), 'n') &&
      !pronoun(static_cast<std::int16_t>(x - 1)) && IsCode(C(between, 1), 't')) {
    bool phrase = true;
    for (auto w = static_cast<std::int16_t>(between + 1); w < x - 1 && phrase; ++w) {
      phrase = IsOneOf(C(w, 1), {"a", "n"}) && !HasReadingOfClass(w, "p") && !pronoun(w);
    }
    if (phrase) return true;
  }
  // Adverbs of degree or focus may stand between the verb and its particle
  // ("hangt sterk af van", "hangt vooral af van", "hangt ook niet af van"):
  // up to three words that are adverbs or adjectives only, none of them a
  // noun, a pronoun, a preposition or a verb.
  if (x > i + 4) return false;
  for (auto w = between; w < x; ++w) {
    const bool modifier = IsOneOf(C(w, 1), {"d", "a"}) || F(w) == "niet";
    if (!modifier || HasReadingOfClass(w, "n") || HasReadingOfClass(w, "p") || IsOneOf(F(w), {"er", "het", "dat"})) {
      return false;
    }
  }
  return true;
}

// An "er" somewhere before word x.
bool ErBefore(std::int16_t x) {
  for (std::int16_t k = 1; k < x; ++k) {
    if (F(k) == "er") return true;
  }
  return false;
}

// "voegt dat niet toe", "laat die ook toe", "voeg wat toe": a word that may
// open a clause ("dat", "die", "wat") with only adverbs between it and the
// particle t opens none (a clause has a subject and a verb of its own): it
// is the verb's object.
bool ObjectPronounBeforeParticle(std::int16_t y, std::string_view t) {
  if (!IsOneOf(F(y), {"dat", "die", "wat"}) || !HasReadingOfClass(y, "n")) return false;
  for (auto w = static_cast<std::int16_t>(y + 1); w < WordCount && w <= y + 4; ++w) {
    if (F(w) == t) return ClosesItsClause(w);
    const bool adverb = IsOneOf(F(w), {"niet", "ook", "wel", "nog", "dan", "nu", "echter", "altijd", "toch", "even"}) ||
                        (HasReadingOfClass(w, "d") && !HasReadingOfClass(w, "v") && !HasReadingOfClass(w, "n"));
    if (!adverb) return false;
  }
  return false;
}

// Step 2a: the particle t after the verb, up to the next verb, subordinator
// or the end; the word that holds it when it closes its clause, else 0.
std::int16_t ParticleAfterVerb(std::int16_t i, std::string_view t) {
  if (i >= WordCount) return 0;
  std::int16_t x = static_cast<std::int16_t>(i + 1);
  std::int16_t q = 1;
  WalkUntil(x, q, &NextPosition, [t](std::int16_t y, std::int16_t r) {
    if (F(y) == t) return true;
    const ShortString<2>& code = C(y, r);
    if (IsOneOf(code, {"v", "w", "r"}) && !IsParticleVerbMissingItsParticle(y) && !IsAttributiveParticiple(y, r) &&
        !IsVerbalNounAfterHet(y, r)) {
      return true;
    }
    if (IsCode(code, '2')) return !ObjectPronounBeforeParticle(y, t);
    return y > 1 && F(y - 1) == "," && HasPartOfClass(y, "2");
  });
  return F(x) == t && (ClosesItsClause(x) || OpensTeInfinitiveClause(i, x) || ParticleBeforeVan(i, x)) ? x : 0;
}

// A form of the passive and perfect auxiliaries and of the modals.
bool IsAuxiliaryForm(std::int16_t j) {
  return IsOneOf(F(j), {"worden", "wordt", "werd", "werden", "zijn", "is", "was", "waren", "ben", "bent",
                        "hebben", "heeft", "had", "hadden", "kan", "kunnen", "kon", "konden", "kunt", "zal",
                        "zullen", "zou", "zouden", "moet", "moeten", "mag", "mogen", "wil", "willen"});
}

// Step 2b: the particle before the verb ("om haar op te bellen", "op belt");
// the word that holds it, else 0.
std::int16_t ParticleBeforeVerb(std::int16_t i, std::string_view t) {
  // A particle that is no preposition written apart right before the verb
  // that closes a subordinate clause or stands as an infinitive ("als het
  // aan de vereiste tegemoet komt", "ongedaan maken"): a preposition there
  // heads a phrase of the verb ("dat het in bed ligt").
  if (i > 1 && F(i - 1) == t && !IsCode(C(i - 1, 1), 'p') && !HasReadingOfClass(static_cast<std::int16_t>(i - 1), "p") &&
      ClosesItsClause(i)) {
    return static_cast<std::int16_t>(i - 1);
  }
  // The same before a participle whose auxiliaries, one or two, close the
  // clause ("kan ongedaan gemaakt worden", "ongedaan gemaakt kan worden").
  if (i > 1 && F(i - 1) == t && F(i).view().starts_with("ge") && !IsCode(C(i - 1, 1), 'p') &&
      !HasReadingOfClass(static_cast<std::int16_t>(i - 1), "p")) {
    for (auto j = static_cast<std::int16_t>(i + 1); j < WordCount && j <= i + 2 && IsAuxiliaryForm(j); ++j) {
      if (ClosesItsClause(j)) return static_cast<std::int16_t>(i - 1);
    }
  }
  if (i > 2 && (L(i - 1) == "te" || (IsCode(C(i - 1, 1), 'v') && PartAt(i - 1, 1).AuxiliaryKind() == 'm') ||
                FirstUnmarkedReading(static_cast<std::int16_t>(i - 1)) != nullptr)) {
    if (F(i - 2) == t || (IsCode(Mk(i - 2), '*') && FirstWordOf(F(i - 2).view()) == t))
      return static_cast<std::int16_t>(i - 2);
    return 0;
  }
  if (i > 1 && F(i - 1) == "op" && t == "op") return static_cast<std::int16_t>(i - 1);
  return 0;
}

// The reading's form or lemma begins with the particle t, also when typed
// with a capital.
bool HoldsItsParticle(const TReading& r, std::string_view t) {
  if (t.empty()) return false;
  if (r.Form.StartsWith(t) || r.Lemma.StartsWith(t)) return true;
  // Particles are written in ASCII: only the first letter may differ.
  const std::string_view form = r.Form.view();
  return form.size() >= t.size() && form[0] >= 'A' && form[0] <= 'Z' && form[0] + ('a' - 'A') == t[0] &&
         form.substr(1, t.size() - 1) == t.substr(1);
}

// Some word after word i has the form t.
bool FormFollows(std::int16_t i, std::string_view t) {
  for (auto w = static_cast<std::int16_t>(i + 1); w <= WordCount; ++w) {
    if (F(w) == t) return true;
  }
  return false;
}

// Step 2: every particle reading of word i looks for its particle; a found
// particle is emptied into the verb, a reading whose particle stands nowhere
// goes. Returns the number of the last particle merged, 0 when none was.
std::uint8_t MergeParticlesOfReadings(std::int16_t i) {
  std::uint8_t last = 0;
  // A particle no later word has as its form cannot be found after the verb:
  // the walk there is spared. A common verb has dozens of particle readings,
  // most of them with particles the sentence does not hold. Merging only
  // empties forms, so a particle once missing stays missing.
  std::bitset<256> looked;
  std::bitset<256> missing;
  TReading* r = FirstReadingOf(i);
  while (r != nullptr) {
    const std::uint8_t n = ParticleNumberOf(*r);
    if (n == 0 || n == last) {
      r = r->Next;
      continue;
    }
    const ParticleText t = ParticleWordOf(n);
    // A form that holds its particle ("teruggezet", "Opbellen") is that
    // particle verb already: the particle of another reading that stands
    // after it ("wordt teruggezet op nul") leaves it in place.
    if (HoldsItsParticle(*r, t.view())) {
      r = r->Next;
      continue;
    }
    if (!looked[n]) {
      looked[n] = true;
      missing[n] = !FormFollows(i, t.view());
    }
    std::int16_t x = missing[n] ? 0 : ParticleAfterVerb(i, t.view());
    if (x == 0) x = ParticleBeforeVerb(i, t.view());
    // An article is followed by its noun, never by a verb's particle: the
    // particle word there is the noun ("vindt een plaats in de lijst", "kunt
    // de plaats vinden": no "plaatsvinden"). Not so before "te", where the
    // particle goes with the te-infinitive ("de weer te geven tekst"), nor for
    // "een" after an "er", the pronoun ("kies er een uit", "geeft er dan een
    // weer").
    if (x > 1 && x < WordCount && F(x + 1) != "te" && (F(x - 1) == "de" || (F(x - 1) == "een" && !ErBefore(x)))) {
      x = 0;
    }
    if (x == 0) {
      DeleteReading(i, r);
      continue;
    }
    // Merging: a "^" reading is an expression that brings its own words.
    if (!IsCode(r->Mark, '^')) {
      // The object pronoun the walk passed is no subordinator any more.
      for (auto w = static_cast<std::int16_t>(i + 1); w < x; ++w) {
        if (ObjectPronounBeforeParticle(w, t.view())) KeepReadingsOfClass(w, 'n');
      }
      EmptyWord(x, "", false);
      last = n;
    }
    r = r->Next;
  }
  return last;
}

// Step 3: with the particle merged, the word is the particle verb: its
// one-part adjective, noun and adverb readings go, and so do its verb
// readings without a particle.
void DropReadingsWithoutParticle(std::int16_t i) {
  TReading* r = FirstReadingOf(i);
  while (r != nullptr) {
    bool drop = false;
    for (int j = 1; j <= AllocatedParts(*r); ++j) {
      const TTranslationPart& part = r->Parts[j];
      if (r->PartsAllocated == 1 && IsOneOf(part.GrammarCode, {"a", "n", "d"})) {
        drop = true;
        break;
      }
      if (IsOneOf(part.GrammarCode, {"v", "r"})) {
        drop = part.ParticleNumber == 0;
        break;
      }
    }
    if (drop) {
      DeleteReading(i, r);
    } else {
      r = r->Next;
    }
  }
}

// Step 4: no particle stands apart, so a particle reading must hold its
// particle in front of its own form or lemma ("opbellen").
void DropReadingsOfMissingParticle(std::int16_t i) {
  TReading* r = FirstReadingOf(i);
  while (r != nullptr) {
    bool drop = false;
    for (int j = 1; j <= AllocatedParts(*r) && !drop; ++j) {
      const TTranslationPart& part = r->Parts[j];
      if (!IsOneOf(part.GrammarCode, {"v", "w", "r"})) continue;
      if (part.ParticleNumber < 1 || part.ParticleNumber > 254) continue;
      const ParticleText t = ParticleSlotText(part.ParticleNumber);
      if (t.Empty()) continue;
      drop = !r->Form.StartsWith(t.view()) && !r->Lemma.StartsWith(t.view());
    }
    if (drop) {
      DeleteReading(i, r);
    } else {
      r = r->Next;
    }
  }
}

}  // namespace

// ---- The three procedures ----------------------------------------------------

void MergeDetachedVerb(const ShortString<29>& S, std::int16_t i, std::int16_t k, std::int16_t& w, std::int16_t& p,
                       PositionStep step, bool& found) {
  TReading* const start = CurrentReading;
  if (start == nullptr) return;
  TReading& R = *start;
  const std::string_view s = S.view();

  const std::int16_t status =
      WalkUntil(w, p, step, [&](std::int16_t x, std::int16_t q) { return StopsVerbWalk(s, i, x, q); });
  PreferVerbOverParticiple(s, i, w, p);
  if (!IsTheDetachedVerb(s, i, k, w, p, R, status)) {
    CurrentReading = start;
    return;
  }
  // The verb's form as found: the matching below may empty its word.
  const ShortString<40> verbForm = F(w);
  if (!found) {
    MatchVerbPhraseWords(R, i);
    found = true;
  }
  CurrentReading = MergeVerbIntoReadings(s, w, p, R, verbForm);
  EmptyDetachedVerb(i, w);
}

// A preposition found before the verb belongs to the noun before it, not
// to the verb, when an adjective stands between its noun phrase and the
// verb: "de opstelling van Skolelinux eenvoudig (te) houden" keeps the
// set-up simple, where "van iets houden" would be to love it. The
// adjective is the verb's complement, which "houden van" never takes there.
bool PrepositionBelongsToNounBefore(std::int16_t i, std::int16_t w) {
  if (!(1 < w && w < i && IsCode(C(w - 1, 1), 'n') && IsCode(C(w, 1), 'p'))) return false;
  std::int16_t v = static_cast<std::int16_t>(i - 1);
  if (F(v) == "te") --v;
  // A word no dictionary knows there is such a complement too ("up-to-date").
  const bool unknown = RC(v) == 0 && !F(v).Empty() && F(v).view()[0] != ',';
  return v > w + 1 && (unknown || (HasReadingOfClass(v, "a") && !HasReadingOfClass(v, "n") &&
                                   !HasReadingOfClass(v, "p")));
}

void MergeDetachedPhraseWord(const ShortString<29>& S, std::int16_t i, std::int16_t k, std::int16_t& w, std::int16_t& p,
                             PositionStep step, bool& found, std::int16_t& counter) {
  TReading* const start = CurrentReading;
  if (start == nullptr) return;
  TReading& R = *start;
  const std::string_view s = S.view();

  const std::int16_t status =
      WalkUntil(w, p, step, [&](std::int16_t x, std::int16_t q) { return StopsPhraseWalk(s, i, k, R, x, q); });
  const bool stoppedInside = status != kStepAtEdge;
  PhraseMatch match;

  if (stoppedInside && w < i && PrepositionBelongsToNounBefore(i, w)) {
    CurrentReading = start;
    return;
  }
  // Step 2: the check.
  if (stoppedInside && (L(w) == s || F(w) == s)) {
    const bool bothVerbs = IsCode(R.Parts[k].GrammarCode, 'v') && IsCode(C(w, p), 'v');
    const bool reordered = IsReorderedForm(R, w);
    if (!bothVerbs || reordered) {
      if (reordered && RC(w) > 1 && w != i) {
        // The word's own reading of the expression in main-clause order goes.
        TReading* first = FirstReadingOf(w);
        DeleteReading(w, first);
      }
      Bump(counter);
      if (!MatchPhraseWords(R, w, counter, false, match)) {
        CurrentReading = start;
        return;
      }
    }
  }
  // Step 3.
  if (!(stoppedInside && (L(w) == s || F(w) == s))) {
    CurrentReading = start;
    return;
  }
  // Step 4: the whole form is matched before any word is emptied, so that a
  // partial match changes nothing.
  if (!found) {
    std::int16_t dryCount = 1;
    if (!MatchPhraseWords(R, w, dryCount, true, match)) {
      CurrentReading = start;
      return;
    }
    MergePhraseWords(R, i, match, counter);
    found = true;
  }
  CurrentReading = FinishPhraseReadings(s, i, R);
}

void MergeSeparableParticle(std::int16_t i) {
  if (WordCount < 2 || !HasParticleVerb(FirstReadingOf(i))) return;
  if (FindParticleForVerb(i, FirstReadingOf(i))) {
    if (MergeParticlesOfReadings(i) != 0) DropReadingsWithoutParticle(i);
  } else {
    DropReadingsOfMissingParticle(i);
  }
}

}  // namespace zr
