#include "core/en_nl/rules_after_selection.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/dictionary/context_state.h"
#include "core/en_nl/closing_rules.h"
#include "core/en_nl/dutch_verb_forms.h"
#include "core/en_nl/rule_notation.h"
#include "core/en_nl/rules_before_selection.h"
#include "core/en_nl/verb_group_rules.h"
#include "core/model/english_morphology.h"
#include "core/model/listed_words.h"
#include "core/model/cursor.h"
#include "core/model/sentence_passes.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/text/run_state.h"

namespace zr {

namespace {

using namespace rules;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }
long WC() { return WordCount; }

// The auxiliary kind of a verb without one.
constexpr char kNoKind = '\0';
// The class code made of the character with code 1 (a possessive or
// determiner adjective).
constexpr std::string_view kClassOne{"\x01", 1};

bool KindIsOneOf(char kind, std::initializer_list<char> kinds) {
  for (char k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

char Kind(long x) { return PartAt(x, 1).AuxiliaryKind(); }

// GC(x) is "v" with one of the auxiliary kinds.
bool IsVerbOfKind(long x, std::initializer_list<char> kinds) { return GC(x) == "v" && KindIsOneOf(Kind(x), kinds); }

// x covers kinds (K1, K2, K3) at part 1.
bool CoversKinds3(long x, char k1, char k2, char k3) {
  return IsWordInSentence(x) && VerbReadingsCoverKinds(3, W(x), 1, k1, k2, k3);
}

// The first reading's last allocated part (part 1 for a reading without
// parts, which reads as empty).
int LastAllocatedPart(long x) {
  const int n = ReadingAt(x).PartsAllocated;
  return n >= 1 ? n : 1;
}

// A walk that starts on word x at its first reading's last allocated part.
Walk WalkFromLastPart(long x) { return Walk(x, LastAllocatedPart(x)); }

// Form(x) ends in "ed", or its first word does ("stopped by").
bool FormEndsInEd(long x) {
  const ShortString<40>& f = Form(x);
  if (f.EndsWith("ed")) return true;
  const std::size_t blank = f.Pos(" ");
  return blank > 0 && f.view().substr(0, blank - 1).ends_with("ed");
}

bool SplitsParticipleVerb(long i) { return Splits(i, "r", "v") || Splits(i, "r", "v", "a"); }

// Every reading of x gets the auxiliary kind at its part 1.
void SetKindOfEveryReading(long x, char kind) {
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1) r->Parts[1].FeatureChars[2] = kind;
  }
}

// Every reading of x whose part 1 is a verb gets the auxiliary kind there.
void SetKindOfVerbReadings(long x, char kind) {
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v") r->Parts[1].FeatureChars[2] = kind;
  }
}

// ---- P10 helpers -------------------------------------------------------------------

// The comma at c is the first of a sentence that opens with a
// subordinating conjunction ("When", "If", "As"): it closes that clause.
bool ClosesOpeningClause(long c) {
  if (c < 4 || GC(1) != "2") return false;
  for (long x = 2; x < c; ++x) {
    if (IsOneOf(Form(x), {",", "(", ";", ":"})) return false;
  }
  return true;
}

// Another verb in the clause of word i: forward to the first word that had a
// verb part originally; failing that, back to such a word or to a
// subordinator. A word that is also a subordinator does not count. Going
// back, the comma that closes an opening subordinate clause ("When the file
// is missing, an error appeared") ends the main clause: the clause's verb
// is not the main clause's.
bool AnotherVerbInClause(long i) {
  Walk w(i + 1, 1);
  while (!w.AtEdge() && HasNoOriginalVerb(w.word)) w.Forward();
  if (w.AtEdge()) {
    w = Walk(i, 1);
    w.Back();
    while (!w.AtEdge() && HasNoOriginalVerb(w.word) && !Has(w.word, "2")) {
      if (Form(w.word) == "," && ClosesOpeningClause(w.word)) return false;
      w.Back();
    }
    if (w.AtEdge()) return false;
  }
  return !HasNoOriginalVerb(w.word) && !Has(w.word, "2");
}

// No other verb: the word is the clause's verb unless a noun stands before
// it ("the car parked there" - the participle).
// A verb reading of x in its base form (class "0"): "come", "put", whose
// participle is the same word.
bool HasBaseFormVerbReading(long x) {
  for (const TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode == "0") return true;
  }
  return false;
}

// A verb right after the comma of an opening phrase or subordinate clause
// ("To save time, use the key", "If you want, run aptitude") has no subject
// before it: it opens an instruction, as a sentence's first verb does.
bool OpensMainClauseAfterComma(std::int16_t i) {
  // "then" may stand between the comma and the instruction: "If you want
  // a window, then select Workstation" ("selecteer dan Workstation").
  if (i > 4 && Form(i - 1) == "then" && Form(i - 2) == ",") --i;
  // An opening "in order to" is an opening "to": "In order to test it, run
  // the script" ("Om het te testen, voert u het script uit").
  const bool inOrderTo = Form(1) == "in" && Form(2) == "order" && Form(3) == "to";
  // A lone adverb of time or sequence before the comma opens the steps of
  // a procedure: "Now, hold the key" is "Houd nu de toets ...", "Then,
  // click OK" an instruction, never a clause without a subject.
  // A quoted word there is a name ("Actually, "Multiply" is ..."), and
  // "thank you" thanks the reader.
  if (i == 3 && Form(2) == "," && DecorationAt(3) < 3 && !Form(3).EndsWith(" you") &&
      ((GC(1) == "d" && Form(1).EndsWith("ly")) ||
       IsOneOf(Form(1), {"for example",  "for instance", "in fact",    "now",    "then",          "next",
                         "finally",      "first",        "firstly",    "second", "secondly",      "third",
                         "thirdly",      "lastly",       "afterwards", "again",  "alternatively", "optionally",
                         "additionally", "otherwise",    "instead",    "here"}))) {
    return true;
  }
  // A phrase read as one word that ends in a preposition opens as a
  // preposition does: "In case of problems, read the manual" ("In het
  // geval van problemen, lees de handleiding"), "In spite of ...".
  const bool phrasalPreposition = Form(1).view().find(' ') != std::string_view::npos && LastGC(1) == "p";
  if (i < 4 || Form(i - 1) != "," ||
      !(IsOneOf(GC(1), {"p", "2", "1"}) || Form(1) == "to" || inOrderTo || phrasalPreposition)) {
    return false;
  }
  for (std::int16_t x = 2; x < i - 1; ++x) {
    if (Form(x) == "," || IsOneOf(GC(x), {"c", "!!", "**"})) return false;
  }
  return true;
}

void ParticipleOrVerbWithoutOtherVerb(long i) {
  if (i == 1 || (OpensMainClauseAfterComma(static_cast<std::int16_t>(i)) && HasBaseFormVerbReading(i))) {
    // A base form that is also its participle opens an imperative ("Come
    // here!", "Put it there"), not a clause without a verb.
    if (GC(2) == "t" || HasBaseFormVerbReading(i)) {
      Drop(i, 'r');
    } else {
      Drop(i, 'v');
    }
    return;
  }
  Walk w = WalkFromLastPart(i - 1);
  // An unknown word just before is taken as the noun (a name).
  if (ReadingAt(i - 1).Source != 0) {
    while (!w.AtEdge() && !w.CodeIs("n")) w.Back();
  }
  if (w.AtEdge()) {
    if (Form(i - 1) == "this") {
      KeepOrMarked(i - 1, 'n');
      Drop(i, 'a');
      Drop(i, 'r');
    } else {
      Drop(i, 'v');
    }
    return;
  }
  Drop(i, 'a');
  Drop(i, 'r');
}

void ParticipleOrVerbWithOtherVerb(long i) {
  if (Form(i) == "said") {
    Drop(i, 'r');
    return;
  }
  // "... argued that": a verb with one tense pair before a "that" clause.
  const bool thatClause = Form(i + 1) == "that" || (i < WC() - 2 && GC(i + 1) == "d" && Form(i + 2) == "that");
  if (thatClause && PartAt(i, 1).TensePairCount == 1) {
    Drop(i, 'a');
    return;
  }
  const bool finiteForm = FormEndsInEd(i) || (IsVerbOfKind(i, {kNoKind}) && IsOneOf(Class(i), {"0", "3"}));
  // "... wanted to": a finite verb before the infinitive marker.
  if (finiteForm && Count(i + 1) == 1 && GC(i + 1) == "1") {
    Drop(i, 'a');
  } else {
    Drop(i, 'v');
  }
}

// ---- P16 helpers -------------------------------------------------------------------

// A reading P16 looks at: a verb of a kind other than "h", "s", "m", "a", or
// a "40" reading.
bool IsParticleVerbCandidate(const TReading& r) {
  if (r.PartsAllocated < 1) return false;
  const TTranslationPart& p = r.Parts[1];
  if (p.GrammarCode == "40") return true;
  return p.GrammarCode == "v" && !KindIsOneOf(p.AuxiliaryKind(), {'h', 's', 'm', 'a'});
}

bool LastPartIsParticle(const TReading& r) {
  return r.PartsAllocated >= 1 && r.Parts[r.PartsAllocated].GrammarCode == "p";
}

// A reading that carries a particle or the participle's empty object part.
bool IsParticleReading(const TReading& r) {
  if (r.PartsAllocated < 2) return false;
  return LastPartIsParticle(r) || (r.Parts[1].GrammarCode == "r" && r.Parts[2].GrammarCode == kNul);
}

// ---- P20 helpers -------------------------------------------------------------------

bool ClassFiveOrAbove(const ShortString<1>& cls) { return cls.Length() == 1 && cls.Byte(1) >= '5'; }

// Drops the verb readings of i, and first its adverb readings when i
// splits into "v", "n", "d".
void DropVerbAfterAdverbCheck(long i) {
  if (Splits(i, "v", "n", "d")) Drop(i, 'd');
  Drop(i, 'v');
}

// The word before the verb/noun word decides; true when the verb readings
// were dropped.
bool DecideByWordBefore(long i) {
  Walk w(i, 1);
  w.Back();
  w.BackPast({kNul, "d"});
  if (!w.AtEdge() && w.CodeIs("n")) {
    const TTranslationPart& p = w.Part();
    const bool possessive = Form(w.word).EndsWith("'s");
    // "I walk", "we run": after a pronoun subject (class "5" and above) or a
    // person, the verb.
    if (!possessive && (ClassFiveOrAbove(p.ClassCode) || Mark(w.word) == "o")) {
      if (Has(i, "d")) Drop(i, 'd');
      Drop(i, 'n');
      return false;
    }
    // "John's walk": after a possessive, the noun.
    if (possessive) {
      DropVerbAfterAdverbCheck(i);
      return true;
    }
    // After a singular noun only a form in "-s" can be the verb.
    if (IsOneOf(p.ClassCode, {"1", "3", "4"}) && !Form(i).EndsWith("s")) {
      Drop(i, 'v');
      return true;
    }
  }
  // "the long walk": after an adjective, the noun.
  const long x = w.word;
  if (w.Part().GrammarCode == "a" || (Splits(x, "a", "n") && x > 1 && GC(x - 1) == "t")) {
    DropVerbAfterAdverbCheck(i);
    return true;
  }
  return false;
}

// ---- PrepositionChoiceRules ---------------------------------------------------------

// "before" and "after": a clause after it ("before he came", "after the
// man came": "nadat de man kwam") makes it the conjunction; a noun phrase
// alone the preposition or adverb.
void BeforeRule(long i) {
  // A name no dictionary knows with a verb after it is the clause's subject:
  // "after bookworm is released" ("nadat bookworm is uitgebracht").
  if (i < WC() - 2 && ReadingAt(W(i + 1)).Source == 0 && GC(i + 1).Empty() && Has(i + 2, "v")) {
    Drop(i, 'p');
    return;
  }
  Walk w(i + 1, 1);
  bool nounMatched = false;
  for (std::string_view element : {"t", "d", "a", "n", "v"}) {
    if (w.AtEdge()) break;
    if (!w.CodeIs(element)) continue;  // the element is passed over
    if (element == "n" && Mark(w.word) == "o") {
      Drop(i, 'p');
      return;
    }
    if (element == "v" && nounMatched) {
      Drop(i, 'p');
      return;
    }
    if (element == "n") nounMatched = true;
    w.Forward();
  }
  Drop(i, '2');
}

void ByRule(long i) {
  Walk w(i + 1, 1);
  w.ForwardPast({"t", "d", "a"});
  if (w.AtEdge() || !w.CodeIs("n")) return;
  DropReadingsOfOriginalClassCode(W(i), Mark(w.word) == "o" ? '2' : '5');
}

// "by" after a verb of ordering names the key it orders by: "op" ("Sort
// packages by name": "Sorteer pakketten op naam"; "grouped by their
// title": "op hun titel gegroepeerd"). The walk back passes the verb's
// object and stops at any other verb or a clause boundary.
void ByAfterOrderingVerbRule(long i) {
  for (long x = i - 1; x >= 1; --x) {
    if (IsOneOf(GC(x), {"v", "w"})) {
      if (!IsOneOf(Lemma(x), {"sort", "group", "order", "arrange"})) return;
      KeepFirst(i);
      WriteText(i, "op");
      return;
    }
    if (IsOneOf(GC(x), {"!!", "**", "c", "2"}) || IsOneOf(Form(x), {",", ";", ":", "(", ")"})) return;
  }
}

// A preposition after a verb whose Dutch takes another one for it: the
// walk back passes the verb's object and stops at any other verb or a
// clause boundary. "to" after "set" names the value a setting takes: "op"
// ("Set the option to true": "Stel de optie op true in"; "is set to false":
// "wordt op false ingesteld"); "with" after "replace" names what comes in
// the place of the object: "door" ("Replace the file with a new one":
// "Vervang het bestand door een nieuw"; "is replaced with": "wordt
// vervangen door").
void PrepositionAfterVerbRule(long i, std::string_view verb, std::string_view dutch) {
  for (long x = i - 1; x >= 1; --x) {
    if (IsOneOf(GC(x), {"v", "w", "r"})) {
      if (Lemma(x) != verb) return;
      KeepFirst(i);
      WriteText(i, dutch);
      return;
    }
    if (IsOneOf(GC(x), {"!!", "**", "c", "2"}) || IsOneOf(Form(x), {",", ";", ":", "(", ")"})) return;
  }
}

// "some 20 people": "ongeveer", written as it stands.
void SomeRule(long i) {
  KeepFirst(i);
  SetGC(i, "d");
  WriteText(i, "ongeveer");
}

// A number written in figures alone ("4", "300", "1.5"): a size or a count.
// "64-bit" or "2.6.32" names a thing, and "about 64-bit systems" is a
// subject.
bool IsPlainFigure(std::string_view t) {
  if (t.empty() || t.size() > 12) return false;
  int points = 0;
  for (char c : t) {
    if (c == '.' || c == ',') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1 && t.back() >= '0' && t.back() <= '9';
}

// "about": the adverb "ongeveer" before a number or a quantity, else the
// preposition "over". The walk passes articles, adverbs and adjectives but
// stops at a numeral adjective ("about three people") or a figure ("about 4
// GB"), which must be seen to decide.
void AboutRule(long i) {
  Walk w(i + 1, 1);
  while (!w.AtEdge() && (w.CodeIsOneOf({"t", "d"}) || (w.CodeIs("a") && w.Part().ClassCode != kClassTwo))) {
    w.Forward();
  }
  if (w.AtEdge()) return;
  if (w.CodeIs("n")) {
    Drop(i, Mark(w.word) == "d" ? 'p' : 'd');
  } else if (w.CodeIs("u") || (w.CodeIs("a") && w.Part().ClassCode == kClassTwo) ||
             (w.CodeIs("01") && IsPlainFigure(Form(w.word).view()))) {
    Drop(i, 'p');
  } else {
    Drop(i, 'd');
  }
}

// "must not" forbids: Dutch "mag niet" ("You must not edit this file", "U
// mag dit bestand niet bewerken"); "moet niet" would say it is not needed.
// "must never" forbids the same way. "must not only ... but also" and "must
// not necessarily" keep "moet". The verb builder writes the forms of the
// stem "mog".
void MustNotRule(std::int16_t i) {
  if (!(Form(i) == "must" && GC(i) == "v" && i < WC() - 1 && IsOneOf(Form(i + 1), {"not", "never", "n't"}))) return;
  if (i < WC() - 2 && IsOneOf(Form(i + 2), {"only", "just", "merely", "necessarily"})) return;
  WriteText(i, "mog");
}

// "certain" before its noun picks out some of a kind: "bepaalde" ("certain
// limitations", "bepaalde beperkingen"; "in certain cases", "in bepaalde
// gevallen"); "zeker" is sure ("I am certain").
void CertainBeforeNounRule(std::int16_t i) {
  if (!(Form(i) == "certain" && GC(i) == "a" && i < WC() - 1 && (Text(i) == "zeker" || Text(i) == "Zeker"))) return;
  Walk w(i + 1, 1);
  while (!w.AtEdge() && w.CodeIs("a")) w.Forward();
  if (w.AtEdge() || !w.CodeIs("n")) return;
  WriteText(i, Text(i) == "Zeker" ? "Bepaald" : "bepaald");
}

}  // namespace

// ---- P1 to P9 ---------------------------------------------------------------------------

void CompassPointRule(std::int16_t i) {
  if (GC(i) == "n" && Mark(i) == "\xA3" && i > 1 && IsOneOf(Form(i - 1), {"north", "east", "west", "south"})) {
    KeepOrMarked(i - 1, 'n');
  }
}

void DayAfterNumberRule(std::int16_t i) {
  if (!(i > 1 && Form(i) == "day")) return;
  if (!(GC(i - 1) == "01" || (GC(i - 1) == "a" && Class(i - 1) == kClassTwo))) return;
  if (Form(i - 1) == "1") return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1) r->Parts[1].ClassCode = "2";
  }
}

void IngNounRule(std::int16_t i) {
  if (i > 1 && Count(i) >= 2 && Form(i).EndsWith("ing") && GC(i - 1) == "p" && GC(i + 1) == "t" && Has(i, "n")) {
    KeepOrMarked(i, 'n');
  }
}

void TwoWordSentenceRule(std::int16_t i) {
  if (i == 1 && WC() == 2 && Splits(i, "n", "v")) Drop(i, 'v');
}

void WillBeRule(std::int16_t i) {
  if (Form(i) == "will" && (Form(i + 1) == "be" || Form(i + 1).StartsWith("be ")) && Splits(i, "n", "v")) {
    KeepOrMarked(i, 'v');
  }
}

void SoBeforeParticipleRule(std::int16_t i) {
  if (Form(i) == "so" && GC(i + 1) == "w") Drop(i, '2');
}

void ParticipleOrAdjectiveRule(std::int16_t i) {
  if (!(Splits(i, "r", "y") && GC(i + 1) == "n" && MatchesFirst(i + 1))) return;
  const TReading& r = ReadingAt(i);
  // A separable verb's participle carries its particle's empty part: it is
  // no fixed preposition, and before its noun the participle is the
  // attributive one ("het draaiende proces", "de omringende context").
  const bool particle = r.PartsAllocated == 2 && r.Parts[1].ParticleNumber != 0 && r.Parts[2].Text == "*";
  if (r.PartsAllocated == 1 || (r.PartsAllocated == 2 && (r.Parts[2].GrammarCode != "p" || particle))) Drop(i, 'y');
}

void IngAfterCommaRule(std::int16_t i) {
  const bool participleNounOrIng = Splits(i, "r", "n", "y") || (Has(i, "r") && Has(i, "n") && Has(i, "y"));
  if (participleNounOrIng && Form(i).EndsWith("ing") && i > 2 && Form(i - 1) == "," && GC(i - 2) == "v" &&
      NoVerbFollows(i, 1)) {
    Drop(i, 'n');
    Drop(i, 'r');
  }
}

void WouldBeRule(std::int16_t i) {
  if (!(i < WC() - 2 && IsOneOf(Form(i), {"would", "would not"}) && Form(i + 1) == "be")) return;
  Walk w(i + 2, 1);
  w.ForwardPast({"d", kNul});
  if (!w.AtEdge() && w.CodeIsOneOf({"v", "w"})) return;
  if (CoversKinds(w.word, kNoKind, 's')) DropVerbReadingsOfKind(W(i + 1), 's');
  for (TReading* r = FirstReadingOf(i + 1); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].AuxiliaryKind() == kNoKind) {
      r->Parts[1].ClassCode = "2";
    }
  }
}

// ---- P10 to P12 -------------------------------------------------------------------------

void ParticipleOrVerbRule(std::int16_t i) {
  if (!SplitsParticipleVerb(i)) return;
  // "the man who left": the finite verb of the relative clause.
  if (i > 1 && Form(i - 1) == "who") {
    Drop(i, 'a');
    Drop(i, 'r');
    return;
  }
  // An opening verb before the end, an article or a determiner: "Stop the
  // car", "Close your eyes".
  // So does one before a name or a noun ("Run aptitude"), and one right
  // after the comma of an opening phrase ("If you want, run aptitude"),
  // where a word the dictionaries lack (a command line, a setting: "To
  // apply the changes, run LC_ALL=C cf-agent") or a path is what it acts on.
  const bool opening = i == 1 || OpensMainClauseAfterComma(i);
  if (opening && Splits(i, "r", "v") && GC(i) == "v" && IsOneOf(Class(i), {"0", "3"}) &&
      (i == WC() - 1 || IsOneOf(GC(i + 1), {"t", "n"}) || (GC(i + 1) == "a" && Class(i + 1) == kClassOne) ||
       (i > 1 && (ReadingAt(W(i + 1)).Source == 0 || Form(i + 1).view().starts_with('/'))))) {
    Drop(i, 'r');
    return;
  }
  // A subject pronoun before it, past adverbs only, makes it the finite verb
  // ("because you already installed it": "omdat u het al installeerde",
  // "when you just run it"), unless an inverted auxiliary stands before that
  // pronoun ("Are you already logged in?").
  {
    long s = i - 1;
    while (s > 1 && GC(s) == "d" && Form(s) != "not") --s;
    if (s < i - 1 && IsEnglishSubjectPronoun(static_cast<std::int16_t>(s)) &&
        !(s > 1 && IsOneOf(Form(s - 1), {"are",   "were", "is",    "was",    "am",   "have", "has",  "had",
                                         "be",    "been", "get",   "got",    "do",   "does", "did",  "will",
                                         "would", "can",  "could", "should", "must", "may",  "might"}))) {
      Drop(i, 'a');
      Drop(i, 'r');
      return;
    }
  }
  if (AnotherVerbInClause(i)) {
    ParticipleOrVerbWithOtherVerb(i);
  } else {
    ParticipleOrVerbWithoutOtherVerb(i);
  }
}

void PreferVerbRule(std::int16_t i) {
  if (SplitsParticipleVerb(i)) PreferReadingOfClass(i, 'v');
}

void ParticleBeforeArticleRule(std::int16_t i) {
  if (!(GC(i) == "r" && i < WC() - 1 && GC(i + 1) == "t")) return;
  auto isParticipleWithObjectPart = [](const TReading& r) {
    return r.PartsAllocated == 2 && r.Parts[1].GrammarCode == "r" && r.Parts[2].GrammarCode == kNul &&
           r.Parts[2].ClassCode == "4";
  };
  const TReading& first = ReadingAt(i);
  if (!(first.PartsAllocated == 2 && first.Parts[2].GrammarCode == kNul && first.Parts[2].ClassCode == "4")) return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (isParticipleWithObjectPart(*r)) r->Parts[2].GrammarCode = "p";
  }
}

// ---- P13 to P15 -------------------------------------------------------------------------

void ImperativeRule(std::int16_t& i) {
  if (Form(WC()) == "?") return;
  const bool opening =
      (i == 1 && (IsVerbOfKind(1, {kNoKind, 'f', 'd'}) ||
                  (Count(1) >= 2 && (CoversKinds(1, kNoKind, 'd') || CoversKinds(1, kNoKind, 'h'))))) ||
      (OpensMainClauseAfterComma(i) && IsVerbOfKind(i, {kNoKind, 'f', 'H', 'S', '&'})) ||
      // A reference to another text after a comma: "..., see the
      // documentation" reads "zie", whatever subject the clause before has.
      (i > 1 && Form(i - 1) == "," && Form(i) == "see" && IsVerbOfKind(i, {kNoKind, 'f', 'H', 'S', '&'})) ||
      // So does "see" opening a bracket ("(see Multiple staves)") and after
      // a short opening "for" phrase ("For details see ...").
      (SeeOpensReference(i) && IsVerbOfKind(i, {kNoKind, 'f', 'H', 'S', '&'})) ||
      // A verb before a configuration option's name, opening a clause
      // after a comma: "..., set Aptitude::X to true".
      (i > 1 && IsOneOf(Form(i - 1), {",", ";", ":"}) && IsOptionName(Form(i + 1).view()) &&
       IsVerbOfKind(i, {kNoKind, 'f', 'H', 'S', '&'}));
  if (!(Form(i) == "please" || opening)) return;
  // The opening word of a step is its adverb: "First, open the file" is
  // "Eerst opent u het bestand", not the ordinal.
  if (i == 3 && Form(2) == "," && Count(1) >= 2 && Has(1, "d")) Keep(1, 'd');
  // "Please, ..." and "Do not ..." lead the imperative in.
  const bool pleaseFirst = i == 1 && Form(i) == "please" && Form(i + 1) != ",";
  if (Form(i) == "please") {
    ++i;
    if (Form(i) == ",") ++i;
  }
  if (Kind(i) == 'd' && IsOneOf(Form(i), {"do not", "don't"})) ++i;
  if (Count(i) >= 2) {
    if (CoversKinds(i, kNoKind, 'h')) {
      DropReadingsOfKind(i, "h");
    } else if (CoversKinds(i, kNoKind, 'd')) {
      DropReadingsOfKind(i, "d");
    }
  }
  if (!(GC(i) == "v" && IsOneOf(Class(i), {"0", "3"}) &&
        !IsOneOf(Form(i), {"there is", "there are", "is", "is a", "am", "are", "was", "were"}))) {
    return;
  }
  // "Please wait": the Dutch imperative opens the sentence and
  // "alstublieft" follows it ("Wacht alstublieft"); as the first word the
  // verb takes the imperative form the verb group gives an opening verb.
  if (pleaseFirst && i == 2) {
    MoveWordAfter(0, 2);
    // An object pronoun stays by its verb: "Help mij alstublieft".
    if (3 < WC() && IsOneOf(Form(3), {"me", "him", "us", "them", "it"})) MoveWordBefore(4, 2);
    return;
  }
  SetKindOfVerbReadings(i, 'i');
  // The verbs that follow it in the same group are imperatives too ("Come
  // and see").
  Walk w(i + 1, 1);
  while (!w.AtEdge()) {
    const long x = w.word;
    const TTranslationPart& p = w.Part();
    if (p.GrammarCode == "v" && KindIsOneOf(p.AuxiliaryKind(), {'m', 's', 'w', 'h'})) break;
    if (p.GrammarCode == "2") break;
    if (Count(x) < 2) break;
    if (!(CoversKinds(x, kNoKind, 's') || CoversKinds(x, kNoKind, 'w') || CoversKinds3(x, kNoKind, 's', 'w') ||
          CoversKinds(x, kNoKind, 'h'))) {
      break;
    }
    if (p.GrammarCode == "v" && IsOneOf(p.ClassCode, {"0", "3"}) && Role(x) != "w" && ReadingsShareCodes(W(x)) &&
        Form(x - 1) != "to") {
      SetKindOfEveryReading(x, 'i');
    }
    w.Forward();
  }
}

void DoAuxiliaryRule(std::int16_t i) {
  if ((CoversKinds(i, kNoKind, 'd') || CoversKinds(i, '&', 'd') || CoversKinds(i, 'H', 'd')) && IsNounPhraseAfter(i)) {
    DropReadingsOfKind(i, "d");
  }
}

void AfterDoNotRule(std::int16_t i) {
  if (!(Has(i, "v") && i > 1 && Lemma(i - 1) == "do not")) return;
  KeepOrMarked(i, 'v');
  // "did not" keeps its past on the verb: "Zij werkten niet".
  if (!IsOneOf(Form(i - 1), {"did not", "didn't"})) return;
  for (TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1 || r->Parts[1].GrammarCode != "v") continue;
    ShortString<1>& cls = r->Parts[1].ClassCode;
    if (cls == "0") {
      cls = "2";
    } else if (cls == "3") {
      cls = "4";
    }
  }
}

// Keeps the readings of x whose part 1 reads text, when one does.
void KeepReadingsOfText(long x, std::string_view text) {
  if (!HasPartText(W(x), text)) return;
  for (TReading* r = FirstReadingOf(W(x)); r != nullptr;) {
    if (GetPartText(W(x), r->Parts[1]).view() != text) {
      DeleteReading(W(x), r);
    } else {
      r = r->Next;
    }
  }
}

// A value a routine or a command gives back, written as a number ("0",
// "-1", "2") or named ("true", "false", "zero").
namespace {
bool IsReturnedValue(std::string_view f) {
  if (!f.empty() && f[0] == '-') f.remove_prefix(1);
  if (!f.empty() && f.find_first_not_of("0123456789") == std::string_view::npos) return true;
  return f == "true" || f == "false" || f == "zero" || f == "nonzero" || f == "non-zero";
}
}  // namespace

// Verbs whose Dutch depends on a direct object. "know" is "weten" for a
// fact and "kennen" for a person, a thing or a place: before a noun phrase
// or a personal pronoun the verb is "kennen" ("Ik ken de leraar", "Zij
// kennen ons"); before a clause, "it", "that" or nothing it stays "weten"
// ("Ik weet dat hij werkt"). "leave" is "vertrekken" without an object and
// "verlaten" with one ("Zij verliet het huis"); "return" is "terugkeren"
// without one and "teruggeven" with one ("geef de afsluitstatus terug").
void VerbWithObjectRule(std::int16_t i) {
  // "weten" takes "het" where English leaves the known fact unsaid: "I
  // don't know." is "Ik weet het niet.", "I know." "Ik weet het."; not
  // after "zoals", whose clause refers to the sentence ("Zoals u weet, ...").
  const bool asClause = (i > 2 && Form(i - 2) == "as") || (i > 3 && Form(i - 3) == "as" && GC(i - 1) == "v");
  if (Lemma(i) == "know" && i < WC() && IsOneOf(Form(i + 1), {".", "!", ","}) && !HasPartText(W(i), "het") &&
      !asClause && InsertWord(W(i + 1))) {
    TReading& r = First(i + 1);
    r.Form = "it";
    r.Lemma = "it";
    r.Mark = "o";
    TTranslationPart& p = r.Parts[1];
    p.GrammarCode = "n";
    p.OriginalGrammarCode = "n";
    p.ClassCode = "4";
    p.OriginalClassCode = "4";
    SetPartText(W(i + 1), 1, r, "het");
    KeepReadingsOfText(i, "wet");
    return;
  }
  std::string_view withObject;
  if (Lemma(i) == "know") {
    withObject = "ken";
  } else if (Lemma(i) == "leave") {
    withObject = "verlat";
  } else if (Lemma(i) == "return") {
    withObject = "gev";
  } else {
    return;
  }
  // A routine or a command returns a value: a number or a truth value
  // after it is its object ("Returns 0 if the string is valid": "Geeft 0
  // terug als ...", not "Keert 0 terug").
  const bool valueAfter = withObject == "gev" && i < WC() && IsReturnedValue(Form(i + 1).view());
  if (Count(i) < 2 || !HasPartText(W(i), withObject) || !(valueAfter || IsNounPhraseAfter(W(i)))) return;
  if (withObject == "ken" &&
      IsOneOf(Form(i + 1), {"it", "that", "this", "what", "which", "who", "how", "where", "why", "when", "whether",
                            "if", "so", "nothing", "something", "everything", "all"})) {
    return;
  }
  KeepReadingsOfText(i, withObject);
}

// Whether a word of the sentence has one of the lemmas, or one of the forms
// as typed: what the sentence is about tells a word's sense ("key" in a
// sentence about signing, "image" in one about disks).
//
// The first bytes of a list's words, as a set: a text whose first byte is not
// in it is none of the words, and most words of a sentence are answered so
// (the music test reads two lists of some twenty-five words at every word of
// every sentence).
class FirstBytes {
 public:
  explicit FirstBytes(std::initializer_list<std::string_view> words) {
    for (std::string_view w : words) {
      if (w.empty()) {
        empty_ = true;
      } else {
        const auto c = static_cast<std::uint8_t>(w[0]);
        bits_[c >> 6] |= std::uint64_t{1} << (c & 63);
      }
    }
  }
  bool MayBeOneOf(std::string_view s) const {
    if (s.empty()) return empty_;
    const auto c = static_cast<std::uint8_t>(s[0]);
    return (bits_[c >> 6] >> (c & 63) & 1) != 0;
  }

 private:
  std::uint64_t bits_[4] = {};
  bool empty_ = false;
};

bool SentenceHasWord(std::initializer_list<std::string_view> lemmas,
                     std::initializer_list<std::string_view> forms = {}) {
  const FirstBytes lemmaStarts(lemmas);
  const FirstBytes formStarts(forms);
  for (std::int16_t x = 1; x <= WC(); ++x) {
    if ((lemmaStarts.MayBeOneOf(Lemma(x).view()) && IsOneOf(Lemma(x), lemmas)) ||
        (formStarts.MayBeOneOf(Form(x).view()) && IsOneOf(Form(x), forms))) {
      return true;
    }
  }
  return false;
}

// A distribution is run by using it: "if you are running testing" is "als
// u testing gebruikt", "a friend who runs Debian" "een vriend die Debian
// gebruikt" (a program is run, "uitgevoerd", a service runs, "draait").
// The name may stand as one of two ("running either testing or unstable").
void RunDistributionRule(std::int16_t i) {
  if (!(Lemma(i) == "run" && GC(i) == "v" && Count(i) >= 2 && HasPartText(W(i), "gebruik"))) return;
  std::int16_t n = W(i + 1);
  if (Form(n) == "either") ++n;
  bool name =
      i < WC() && IsOneOf(Form(n), {"stable", "testing", "unstable", "oldstable", "sid", "debian", "Debian", "Sid"}) &&
      (n + 1 >= WC() ||
       IsOneOf(Form(W(n + 1)), {",",       ".",   ";",      ":",   ")",    "or",  "and",    "on",   "in", "now", "then",
                                "instead", "too", "either", "can", "will", "may", "should", "must", "is", "are"}));
  // Or a noun phrase that names one: "running a new Debian distribution".
  for (std::int16_t x = W(i + 1); !name && x < WC() && x <= i + 5 && IsOneOf(GC(x), {"t", "a", "n"}); ++x) {
    name = IsOneOf(Lemma(x), {"distribution", "release"}) && GC(x) == "n";
  }
  if (name) {
    KeepReadingsOfText(i, "gebruik");
    return;
  }
  // Elsewhere the sense is not "run"'s.
  for (TReading* r = FirstReadingOf(W(i)); r != nullptr;) {
    if (r->PartsAllocated >= 1 && GetPartText(W(i), r->Parts[1]).view() == "gebruik") {
      DeleteReading(W(i), r);
    } else {
      r = r->Next;
    }
  }
}

// A program or a version is released ("uitgebracht"); a mouse button or a
// key the user holds is let go ("loslaten"): "where you release the mouse",
// "release the Shift key".
void ReleaseOfButtonRule(std::int16_t i) {
  if (!(Lemma(i) == "release" && GC(i) == "v" && Count(i) >= 2 && HasPartText(W(i), "lat"))) return;
  for (std::int16_t x = static_cast<std::int16_t>(i + 1); x <= WC() && x <= i + 4; ++x) {
    if (IsOneOf(Lemma(x), {"mouse", "button", "key"})) {
      KeepReadingsOfText(i, "lat");
      return;
    }
  }
}

// A verb whose Dutch takes its object after a fixed preposition ("press":
// "drukken op", "click": "klikken op") has no object to take it before an
// adverb of place or of how often, nor as a passive participle: "Click
// here" is "Klik hier", "Press twice" "Druk tweemaal", "The button is
// clicked" "De knop wordt geklikt"; the preposition is then not written.
// An English preposition of its own in the word's form ("waited for")
// keeps it.
void FixedPrepositionWithoutObjectRule(std::int16_t i) {
  if (!(IsOneOf(GC(i), {"v", "w", "a", "r"}) && i < WC() && Form(i).view().find(' ') == std::string_view::npos)) return;
  // Before the English preposition ("clicking on the image") that one is
  // written, and a participle before its noun ("the clicked pixel") takes
  // none.
  const bool ownPreposition = IsOneOf(Form(i + 1), {"on", "at", "onto", "upon"});
  const bool adverbAfter = IsOneOf(Form(i + 1), {"here", "there", "twice", "once", "again", "thrice", "somewhere",
                                                 "anywhere", "elsewhere", "repeatedly", "briefly"});
  const bool passive =
      GC(i) == "w" && i > 1 && IsOneOf(Form(i - 1), {"is", "are", "was", "were", "be", "been", "being"});
  const bool attributive = IsOneOf(GC(i), {"a", "r"}) && Form(i).EndsWith("ed");
  if (!adverbAfter && !passive && !ownPreposition && !attributive) return;
  // Before its noun the participle of such a verb is the one of its
  // separable compound, which takes the object directly: "the clicked
  // pixel" is "de aangeklikte pixel" (aanklikken), "the pressed key" "de
  // ingedrukte toets" (indrukken). The emptied preposition no longer
  // parts the participle from its noun, which gives it its ending.
  std::uint8_t particle = 0;
  if (attributive && IsOneOf(Lemma(i), {"click", "double-click"})) particle = 1;  // aan
  if (attributive && Lemma(i) == "press") particle = 80;                          // in
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 2 || !IsOneOf(r->Parts[1].GrammarCode, {"v", "w", "a", "r"}) ||
        r->Parts[1].ParticleNumber != 0) {
      continue;
    }
    TTranslationPart& p = r->Parts[r->PartsAllocated];
    if (p.GrammarCode == "p" && !p.Text.Empty() && p.Text != "*") p.Text = "*";
    if (attributive && p.GrammarCode == "p" && p.Text == "*") {
      p.GrammarCode = kNul;
      r->Parts[1].ParticleNumber = particle;
    }
  }
}

// "take" with a span of time as its object says how long something lasts,
// "duren": "It takes a few minutes to download" is "Het duurt een paar
// minuten om te downloaden", "Booting takes longer" "duurt langer", not
// "neemt". With time itself, or an amount of it, the object is what it
// costs: "This takes time" is "Dit kost tijd", "takes more time" "kost
// meer tijd".
void TakeTimeRule(std::int16_t i) {
  if (!(Lemma(i) == "take" && GC(i) == "v" && Count(i) >= 2 && HasPartText(W(i), "dur") && i < WC())) return;
  auto x = static_cast<std::int16_t>(i + 1);
  if (IsOneOf(Form(x), {"long", "longer", "forever", "ages"})) {
    KeepReadingsOfText(i, "dur");
    return;
  }
  // The amount: an article, a number or a quantity word, "a few", "up to",
  // "about", "at least", "a long", "several".
  while (x < WC() && x <= i + 4 &&
         (IsOneOf(Form(x), {"a",     "an",         "a few",        "a couple of", "a little", "at least", "up to",
                            "one",   "few",        "several",      "some",        "many",     "more",     "less",
                            "much",  "about",      "up",           "to",          "at",       "least",    "most",
                            "only",  "over",       "around",       "nearly",      "almost",   "long",     "little",
                            "extra", "additional", "considerable", "significant", "quite"}) ||
          GC(x) == "01" || Mark(x) == "d" ||
          (!Form(x).Empty() && Form(x).view()[0] >= '0' && Form(x).view()[0] <= '9') ||
          IsOneOf(Form(x), {"two", "three", "four", "five", "ten", "twenty", "thirty", "half", "an extra"}))) {
    ++x;
  }
  if (IsOneOf(Lemma(x), {"second", "minute", "hour", "day", "week", "month", "year", "moment"}) ||
      IsOneOf(Form(x), {"seconds", "minutes", "hours", "days", "weeks", "months", "years", "moments"})) {
    KeepReadingsOfText(i, "dur");
  } else if (Lemma(x) == "time" && Form(x) == "time" && !IsOneOf(Form(x - 1), {"a", "an"})) {
    // "a long time" lasts; bare "time" and "more time" cost.
    KeepReadingsOfText(i, Form(x - 1) == "long" ? "dur" : "kost");
  } else if (Lemma(x) == "time" && Form(x - 1) == "long") {
    KeepReadingsOfText(i, "dur");
  } else {
    // Any other object is taken: the two time senses go.
    if (!HasPartText(W(i), "nem")) return;
    for (TReading* r = FirstReadingOf(W(i)); r != nullptr;) {
      const Str255 text = GetPartText(W(i), r->Parts[1]);
      if (text == "dur" || text == "kost") {
        DeleteReading(W(i), r);
      } else {
        r = r->Next;
      }
    }
  }
}

// A program "prints" what it writes out, to the screen or into its output:
// "tonen" ("print the version and exit": "toon de versie en sluit af",
// "prints the number of lines": "toont het aantal regels"), as the
// translated manuals and messages of command-line tools write it. On paper
// it is "afdrukken", the first sense: in a sentence about a printer, paper,
// pages, photos, images, documents or a score's staves ("print the image",
// "print your photos", "prints the note on the staff"), and where "print" has no object (a dialog's "Print", "to print,
// choose ...", a print dialog's "Print to File").
void PrintToOutputRule(std::int16_t i) {
  // (A gerund names the deed, "het printen": "printing can start".)
  if (!(Lemma(i) == "print" && GC(i) == "v" && Count(i) >= 2 && HasPartText(W(i), "ton") && i < WC()) ||
      Form(i).EndsWith("ing")) {
    return;
  }
  if (Form(i + 1).Empty() || IsEllipsisForm(Form(i + 1).view()) ||
      IsOneOf(Form(i + 1), {".", ",", ":", ";", "!", "?", ")", "and", "or", "out", "it", "them", "this", "to"})) {
    return;
  }
  for (std::int16_t x = 1; x <= WC(); ++x) {
    if (x != i &&
        (IsOneOf(Lemma(x), {"printer",  "paper",   "page",        "photo", "photograph",   "picture",  "image",
                            "document", "sheet",   "copy",        "ink",   "poster",       "envelope", "card",
                            "brochure", "booklet", "spreadsheet", "slide", "presentation", "drawing",  "letter",
                            "preview",  "dpi",     "cartridge",   "toner", "staff",        "stave",    "score"}) ||
         IsOneOf(Form(x), {"printers", "printed", "printing", "Print", "PDF", "PostScript"}))) {
      return;
    }
  }
  KeepReadingsOfText(i, "ton");
}

// A "table" in a manual holds data ("tabel": "the two related tables",
// "the table below lists the options", "Table 2"); in a sentence about a
// room, a meal, sitting down, a book or a person at it, it is the piece of
// furniture ("tafel": "put the cup on the kitchen table", "the book is on
// the table", "the table on which he works").
void TableOfDataRule(std::int16_t i) {
  if (!(Lemma(i) == "table" && GC(i) == "n" && Count(i) >= 2 && HasPartText(W(i), "tafel"))) return;
  if (SentenceHasWord({"chair", "kitchen", "dinner", "dining", "lunch", "breakfast", "meal", "furniture", "wooden",
                       "sit", "seat", "cup", "plate", "restaurant", "room", "book"},
                      {"sat", "sitting", "seated", "he", "she"})) {
    KeepReadingsOfText(i, "tafel");
  }
}

// A "form" is first a shape ("vorm"); in an office suite's help it is the
// one filled in, a "formulier": one named before the noun of its parts
// ("the form controls", "a form field", "the Form Wizard") or in a sentence
// about databases, fields, records or their design ("Open the
// form in design mode", "the form's data source"). The shape something
// takes ("in the form of a table", "a number in the form x+yi") stays.
void FormToFillInRule(std::int16_t i) {
  if (!(Lemma(i) == "form" && GC(i) == "n" && Count(i) >= 2 && HasPartText(W(i), "formulier"))) return;
  if (i < WC() && Form(i + 1) == "of") return;
  const bool named = i < WC() && IsOneOf(Lemma(i + 1), {"control", "field", "design", "wizard", "navigator", "letter",
                                                        "document", "element", "filter", "button", "event"});
  // (Not "control" alone, a verb as often: "each form a context that also
  // controls ...".)
  if (named || SentenceHasWord({"database", "field", "record", "subform", "navigator", "wizard", "query", "submit",
                                "formdocument", "datasource", "fill", "design", "table", "toolbar", "event", "document",
                                "button"},
                               {"data", "filled", "submitted"})) {
    KeepReadingsOfText(i, "formulier");
  }
}

// A "key" is first the one pressed on a keyboard ("toets"); in a sentence
// about signing or encryption it is the cryptographic one ("sleutel"):
// "could not determine key fingerprint", "the archive signing keys".
void KeyOfEncryptionRule(std::int16_t i) {
  if (!(IsOneOf(Lemma(i), {"key"}) && GC(i) == "n" && Count(i) >= 2 && HasPartText(W(i), "sleutel"))) return;
  // A key named by the thing it opens or unlocks is never a keyboard's: "a
  // USB key" (een USB-sleutel), "the registry key", "a license key".
  if (i > 1 &&
      IsOneOf(Form(i - 1), {"usb", "USB", "registry", "license", "licence", "product", "api", "host", "session"})) {
    KeepReadingsOfText(i, "sleutel");
    return;
  }
  if (SentenceHasWord({"signature", "fingerprint", "gpg", "pgp", "gnupg", "encryption", "encrypt", "decrypt",
                       "keyring", "sign", "signing", "certificate", "ssh", "secret", "private", "public", "trust",
                       "trusted", "untrusted"},
                      {"signed", "unsigned", "encrypted", "signing"})) {
    KeepReadingsOfText(i, "sleutel");
  }
}

// An "image" is first a picture ("afbeelding"); in a sentence about disks,
// installation media or booting it is the copy of a medium, which Dutch keeps
// as the loan word: "the CD image", "the USB flash drive / Blu-ray disc
// image", "write the installation image to a USB stick".
void ImageOfMediumRule(std::int16_t i) {
  if (!(Lemma(i) == "image" && GC(i) == "n" && Count(i) >= 2 && HasPartText(W(i), "image"))) return;
  if (SentenceHasWord({"cd", "dvd", "iso", "disk", "disc", "usb", "boot", "bootable", "netboot", "netinst",
                       "installation", "installer", "install", "medium", "media", "partition", "drive", "kernel",
                       "initrd", "firmware", "docker", "pxe", "blu-ray"},
                      {"booting", "installing", "CD", "CDs", "DVD", "DVDs", "ISO", "USB", "PXE", "Blu-ray"})) {
    KeepReadingsOfText(i, "image");
  }
}

// A "tool" is first a "hulpmiddel"; an editor's painting, drawing or
// selection tool is a "gereedschap": one named with a capital before it
// ("the Text tool", "the Paintbrush tool") or in a sentence about painting,
// brushes, layers or selections ("improved painting tools").
void ToolOfEditorRule(std::int16_t i) {
  if (!(Lemma(i) == "tool" && GC(i) == "n" && Count(i) >= 2 && HasPartText(W(i), "gereedschap"))) return;
  std::int16_t label = static_cast<std::int16_t>(i - 1);
  // (A label of two nouns is read lowered: "the Color Picker tool".)
  while (label > 1 && (Capitalised(label) || Sentence[W(label)].TitleCaseLowered)) --label;
  const bool named = label < i - 1 && GC(label) == "t";
  // (A "paint tool" is one word: "other paint tools".)
  if (named || SentenceHasWord({"paint",   "painting",  "brush",  "paintbrush", "pencil",       "airbrush",
                                "eraser",  "layer",     "pixel",  "canvas",     "selection",    "gradient",
                                "crop",    "clone",     "smudge", "stroke",     "toolbox",      "image",
                                "drawing", "transform", "lasso",  "paint tool", "painting tool"},
                               {"paint tools", "painting tools"})) {
    KeepReadingsOfText(i, "gereedschap");
  }
}

// A "line" is first a "regel" of a text, a file or a command ("each line
// of the file", "a new line", "the command line"); a line drawn, ruled or
// stroked is a "lijn": in a sentence about drawing, painting, grids and
// shapes ("a straight line", "the grid lines", "dashed lines", "the line
// width"). A sentence that names text, characters or a file as well keeps
// the "regel".
void LineOfDrawingRule(std::int16_t i) {
  if (!(Lemma(i) == "line" && GC(i) == "n" && Count(i) >= 2 && HasPartText(W(i), "lijn"))) return;
  if (SentenceHasWord({"text", "file", "character", "letter", "command", "type", "enter", "code", "paragraph", "word",
                       "output", "log", "script", "comment", "config", "configuration", "font", "message"})) {
    return;
  }
  if (SentenceHasWord(
          {"draw",      "drawing",    "straight",     "curve",    "curved",   "dashed",        "dotted", "stroke",
           "brush",     "pencil",     "paint",        "painting", "grid",     "canvas",        "pixel",  "angle",
           "diagonal",  "horizontal", "vertical",     "thick",    "thin",     "width",         "shape",  "circle",
           "rectangle", "ellipse",    "path",         "guide",    "gradient", "solid",         "ruler",  "segment",
           "arrow",     "crosshair",  "intersection", "endpoint", "parallel", "perpendicular", "color",  "colour",
           "style",     "paint tool", "painting tool"},
          {"paint tools", "painting tools"})) {
    KeepReadingsOfText(i, "lijn");
  }
}

// A "way" is first the manier something is done; it stays the weg one
// goes where something finds, makes or loses its way ("a tampered package
// could find its way into the archive": "zijn weg ... vinden"), the way one
// knows or asks, and on the way or out of the way.
bool WayIsRoad(std::int16_t x) {
  if (!(Lemma(x) == "way" && GC(x) == "n" && HasPartText(W(x), "weg"))) return false;
  if (x > 2 && IsOneOf(Form(x - 1), {"its", "his", "her", "their", "your", "my", "our"})) {
    for (std::int16_t v = static_cast<std::int16_t>(x - 2); v >= 1 && v >= x - 4; --v) {
      if (IsOneOf(Lemma(v), {"find", "make", "lose", "work", "go"})) return true;
    }
  }
  // The way one knows, shows or asks, with nothing after it that it is the
  // manner of: "Do you know the way?", "show them the way home".
  if (x > 2 && Form(x - 1) == "the" &&
      (x == WC() || IsOneOf(Form(x + 1), {".", "?", "!", ",", ";", ":", "home", "back", "out", "there", "here"}))) {
    for (std::int16_t v = static_cast<std::int16_t>(x - 2); v >= 1 && v >= x - 4; --v) {
      if (IsOneOf(Lemma(v), {"know", "show", "ask", "lead", "find", "lose", "block"})) return true;
    }
  }
  return (x > 2 && Form(x - 2) == "on" && IsOneOf(Form(x - 1), {"the", "its", "their", "his", "her", "your"})) ||
         (x > 3 && Form(x - 3) == "out" && Form(x - 2) == "of" && Form(x - 1) == "the");
}

void WayOfGoingRule(std::int16_t i) {
  if (WayIsRoad(i)) KeepReadingsOfText(i, "weg");
}

// Dutch does a thing "op" a manier: "in any way" is "op enige manier", "in
// two ways" "op twee manieren", "in a number of ways" "op een aantal
// manieren".
void InWayRule(std::int16_t i) {
  if (!(Form(i) == "in" && GC(i) == "p")) return;
  for (std::int16_t x = static_cast<std::int16_t>(i + 1); x <= WC() && x <= i + 5; ++x) {
    if (IsOneOf(Form(x), {"number", "variety", "couple", "of"})) continue;
    if (GC(x) != "n") {
      if (IsOneOf(GC(x), {"t", "a", "d", "01", "u"})) continue;
      return;
    }
    if (Lemma(x) == "way" && HasPartText(W(x), "manier") && !WayIsRoad(x)) {
      KeepFirst(i);
      SetText(i, "op");
    }
    return;
  }
}

// A music notation manual's nouns are first the words of any manual: a
// "note" an opmerking, a "staff" a staf, a "score" a score, a "beam" a
// balk, a "tie" a das, a "stem" a stam, a "rest" a rest, a "measure" a
// grootte. In a sentence about music they are the music's
// words: one word that only music uses ("pitch", "octave", "clef", "chord",
// "melody", ...), or two of these nouns together ("the notes on the staff",
// "a score of three staves"), which a manual's note rarely shows. So is a
// sentence that names the notation program or one of its music commands
// ("the first note in a \relative block", "each \score block"), and every
// sentence of a text about music (MusicText).
constexpr std::pair<std::string_view, std::string_view> kMusicWords[] = {
    {"note", "noot"}, {"staff", "notenbalk"}, {"score", "partituur"}, {"beam", "waardestreep"}, {"tie", "overbinding"},
    {"bar", "maat"},  {"stem", "stok"},       {"rest", "rust"},       {"measure", "maat"}};

// Words and commands that only a text about music uses; a few more words
// (piano, song, voice, duration) tell that a sentence is about music, not a
// whole text: a manual may name them once in passing.
constexpr std::string_view kMusicLemmas[] = {"music",     "musical", "musician", "melody",   "pitch",  "octave",
                                             "clef",      "chord",   "rhythm",   "rhythmic", "tempo",  "slur",
                                             "lyric",     "lyrics",  "composer", "soprano",  "treble", "polyphonic",
                                             "polyphony", "triplet", "tuplet",   "semitone", "quaver", "crotchet",
                                             "staves",    "lilypond"};
constexpr std::string_view kMusicForms[] = {"octave",      "octaves",    "staves",      "clefs",       "semitones",
                                            "quavers",     "crotchets",  "\\relative",  "\\fixed",     "\\clef",
                                            "\\key",       "\\time",     "\\tempo",     "\\score",     "\\partial",
                                            "\\tuplet",    "\\grace",    "\\transpose", "\\chordmode", "\\lyricmode",
                                            "\\addlyrics", "\\voiceone", "\\voicetwo",  "\\book"};
constexpr WordListIndex kMusicLemmaIndex(kMusicLemmas);
constexpr WordListIndex kMusicFormIndex(kMusicForms);

bool SentenceNamesMusic() {
  for (std::int16_t x = 1; x <= WC(); ++x) {
    std::uint64_t found = 0;
    AddListedWord(kMusicLemmas, kMusicLemmaIndex, Lemma(x).view(), found);
    AddListedWord(kMusicForms, kMusicFormIndex, Form(x).view(), found);
    if (found != 0) return true;
  }
  return false;
}

// Two music nouns of kMusicWords in one sentence ("the notes on the staff").
bool TwoMusicNouns() {
  std::string_view first;
  for (std::int16_t x = 1; x <= WC(); ++x) {
    if (GC(x) != "n") continue;
    for (const auto& pair : kMusicWords) {
      if (Lemma(x) != pair.first) continue;
      if (!first.empty() && first != pair.first) return true;
      first = pair.first;
    }
  }
  return false;
}

void MusicWordRule(std::int16_t i, bool musicText) {
  if (!(GC(i) == "n" && Count(i) >= 2)) return;
  std::string_view music;
  for (const auto& [english, dutch] : kMusicWords) {
    if (Lemma(i) == english) music = dutch;
  }
  if (music.empty() || !HasPartText(W(i), music)) return;
  // "Note:" opening a remark is the manual's label, whatever the text is about.
  if (i == 1 && Form(i + 1) == ":") return;
  // A bar named by a noun before it is a balk in any text: a menu bar, a
  // progress bar.
  if (music == "maat" && i > 1 && GC(i - 1) == "n") return;
  bool other = false;
  for (std::int16_t x = 1; x <= WC() && !other; ++x) {
    if (x == i || Lemma(x) == Lemma(i)) continue;
    for (const auto& pair : kMusicWords) other = other || Lemma(x) == pair.first;
  }
  if (other || musicText ||
      SentenceHasWord({"piano",   "instrument", "notation",  "song",        "singer",    "vocal",
                       "alto",    "tenor",      "violin",    "cello",       "guitar",    "percussion",
                       "harmony", "orchestra",  "choir",     "duration",    "dotted",    "interval",
                       "voice",   "beat",       "transpose", "transposing", "accidental"})) {
    KeepReadingsOfText(i, music);
  }
}

// Dutch units of money and measure stay singular after a number: "tien
// euro", "42,50 euro", "drie kilo", and so does a count: "drie keer".
void MeasureAfterNumberRule(std::int16_t i) {
  if (!(i > 1 && GC(i) == "n" && Class(i) == "2" &&
        IsOneOf(Lemma(i), {"euro", "cent", "kilo", "gram", "meter", "kilometer", "liter", "percent", "time"}))) {
    return;
  }
  if (!(GC(i - 1) == "01" || (GC(i - 1) == "a" && Class(i - 1) == kClassTwo))) return;
  for (TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    TTranslationPart& p = r->Parts[1];
    if (r->PartsAllocated >= 1 && p.GrammarCode == "n" && p.ClassCode == "2" && p.FeatureChars[4] != '\0') {
      p.ClassCode = std::string_view(&p.FeatureChars[4], 1);
    }
  }
}

// ---- P16 and P17 ------------------------------------------------------------------------

bool ParticleVerbRule(std::int16_t i) {
  if (!(IsOneOf(GC(i), {"v", "40"}) && IsWordInSentence(i) && IsOnlyVerbal(i) &&
        !IsOneOf(Lemma(i), {"do", "have", "like"}))) {
    return false;
  }
  bool particle = false;
  bool plain = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr && !(particle && plain); r = r->Next) {
    if (!IsParticleVerbCandidate(*r)) continue;
    if (LastPartIsParticle(*r)) {
      particle = true;
    } else {
      plain = true;
    }
  }
  bool np = IsNounPhraseAfter(i);
  if (particle && plain) {
    if (IsOneOf(Form(i + 1), {"a lot of", "more than"})) np = true;
    // A "that" clause is the verb's object as a noun phrase is: "geeft aan
    // dat", "merk op dat".
    if (Form(i + 1) == "that" && IsOneOf(GC(i + 1), {"2", "6"}) && !Form(i).EndsWith("ing")) np = true;
    // So is a gerund right after the verb: "we recommend using the menu"
    // ("bevelen het gebruiken van het menu aan").
    if (i < WordCount - 1 && Form(i + 1).EndsWith("ing") && GC(i + 1) == "v" && !Form(i).EndsWith("ing")) {
      np = true;
    }
    // "all" before a determiner opens the object too ("to display all the
    // versions": "om alle versies weer te geven").
    if (i + 2 <= WordCount && Form(i + 1) == "all" &&
        IsOneOf(Form(i + 2), {"the", "these", "those", "its", "their", "your", "his", "her", "our", "my"})) {
      np = true;
    }
    // So is the thing a verb gives or applies its object to, when the verb
    // itself is left without one ("the name that the kernel assigns to the
    // device": "die de kernel aan het apparaat toewijst").
    if (Form(i + 1) == "to" && GC(i + 1) == "p" && IsOneOf(Text(i + 1), {"aan", "op", "tot"})) np = true;
    // A program's label names the command, whose object the program holds:
    // "Save", "Save As" are "Opslaan", "Opslaan als" (not "Sparen").
    if (i == 1 && IsImperativeLabel(1)) np = true;
    // So is a noun after a name no dictionary knows, which modifies it
    // ("handles TFTP requests": "handelt TFTP-verzoeken af").
    if (i + 2 < WordCount && ReadingAt(W(i + 1)).Source == 0 && AllCapitals(i + 1) && GC(i + 2) == "n") np = true;
    // With an object the particle readings stay ("turn off the light"),
    // without one the plain readings.
    TReading* r = Sentence[i].FirstReading;
    while (r != nullptr) {
      if (IsParticleReading(*r) != np) {
        DeleteReading(i, r);
      } else {
        r = r->Next;
      }
    }
  } else if (particle && !np) {
    // The particle is not written: "the light turns off" has no object for
    // it to stand before. A fixed preposition (the verb has no separable
    // particle, or has one of its own) keeps the object the scan could not
    // read as a noun phrase: a key, a name or a number ("Press q": "Druk op
    // q"), an adverb before it ("met alleen een pakket").
    const bool objectWord =
        i < WordCount - 1 && !IsOneOf(GC(i + 1), {"!!", "**", "()", "1", "2", "c", "p"}) && Form(i + 1) != "to";
    // The English preposition in the verb's form closing a relative clause
    // ("the packages that it depends on") has the pronoun as its object:
    // the fixed preposition stays for "waar" + it ("waarvan het afhangt").
    bool relativeObject = false;
    if (Form(i).view().find(' ') != std::string_view::npos &&
        (i == WordCount - 1 || IsOneOf(Form(i + 1), {".", ",", ";", ":", ")"}))) {
      for (std::int16_t x = W(i - 1); x > 1; --x) {
        if (IsOneOf(Form(x), {",", ";", ":", "(", ")"})) break;
        if (IsOneOf(Form(x), {"that", "which"})) {
          relativeObject = LastGC(W(x - 1)) == "n";
          break;
        }
      }
    }
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      if (!LastPartIsParticle(*r)) continue;
      if ((objectWord || relativeObject) && r->PartsAllocated >= 2 &&
          (r->Parts[1].ParticleNumber == 0 || HasFixedPrepositionAfterSeparableVerb(*r))) {
        continue;
      }
      r->Parts[r->PartsAllocated].Text = "*";
    }
  }
  return true;
}

void AdjectiveOrNounRule(std::int16_t i) {
  if (!(i <= WC() - 1 && Splits(i, "a", "n") && NoAmbiguousAdjective(i))) return;
  bool n1 = false;
  bool a1 = false;
  bool v1 = false;
  if (i < WC() - 1) {
    n1 = Splits(i + 1, "n", "v");
    a1 = Splits(i + 1, "a", "n") && NoAmbiguousAdjective(W(i + 1));
    v1 = Splits(i + 1, "a", "n", "v");
  }
  const bool b = BoundaryFollows(i);
  if (!(b || ((n1 || a1 || v1) && BoundaryFollows(W(i + 1))))) return;

  // "this" before a noun/verb word: a third-person verb form (class " ")
  // makes "this" the pronoun subject ("this works"), else the determiner.
  if (Form(i) == "this" && n1) {
    bool thirdPersonVerb = false;
    for (const TReading* r = FirstReadingOf(i + 1); r != nullptr; r = r->Next) {
      if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode == " ") {
        thirdPersonVerb = true;
      }
    }
    if (thirdPersonVerb) {
      Drop(i, 'a');
      Drop(i + 1, 'n');
    } else {
      Drop(i, 'n');
      Drop(i + 1, 'v');
    }
    return;
  }

  bool phraseStart = IsPhraseStart(i);
  if (!phraseStart && i > 1) {
    Walk w = WalkFromLastPart(i - 1);
    if (w.CodeIs("n")) {
      if (MatchesFirst(i - 1)) {
        w.Back();
        phraseStart = !w.AtEdge() && w.CodeIs("a");
      }
    } else {
      phraseStart = (w.CodeIs("a") || Form(i - 1) == "no") && IsPhraseStart(W(i - 1));
    }
  }
  if (!phraseStart) return;

  if (b) {
    // "the old": after an article the noun; else the predicative adjective.
    if (ArticleBefore(i)) {
      Drop(i, 'a');
    } else if (Form(i) != "this") {
      Drop(i, 'n');
    }
    return;
  }
  Drop(i, 'n');
  if (a1) {
    Drop(i + 1, 'a');
  } else if (n1) {
    Drop(i + 1, 'v');
  } else {
    Drop(i + 1, 'a');
    Drop(i + 1, 'v');
  }
}

// ---- P18 and P19 ------------------------------------------------------------------------

bool NounAfterPrepositionRule(std::int16_t i) {
  if (!(1 < i && i <= WC() - 1)) return false;
  if (!(Splits(i, "r", "n") || (Splits(i, "a", "n") && NoAmbiguousAdjective(i)))) return false;
  if (!(GC(i - 1) == "p" && (IsOneOf(GC(i + 1), {"p", "2", "c", "v"}) || i == WC() - 1))) return false;
  Drop(i, 'a');
  Drop(i, 'r');
  return true;
}

void AdjectiveBeforeAdjectiveRule(std::int16_t i) {
  if (Count(i) >= 2 && i < WC() - 1 && Splits(i, "a", "n") && NoAmbiguousAdjective(i) && IsPhraseStart(i) &&
      GC(i + 1) == "a" && MatchesFirst(i + 1)) {
    Drop(i, 'n');
  }
}

// ---- P20 --------------------------------------------------------------------------------

bool VerbOrNounRule(std::int16_t i) {
  if (!(Splits(i, "v", "n") || Splits(i, "v", "n", "d"))) return false;
  if (WC() == 2) {
    Drop(i, 'v');
    return true;
  }
  if (i == 1 && GC(2) == "c") {
    // "Walk and talk ..." versus "Fish and chips ...": a noun phrase after
    // the conjunction makes the first word a noun too.
    std::int16_t w = 0;
    std::int16_t k = 0;
    if (!ScanNounPhrase(2, w, k) && IsWordInSentence(w) && MatchesFirst(w)) Drop(i, 'v');
    return true;
  }
  if (DecideByWordBefore(i) && i > 1 && Splits(i - 1, "a", "n") && NoAmbiguousAdjective(W(i - 1))) {
    Drop(i - 1, 'n');
  }
  return true;
}

// ---- PrepositionChoiceRules and ArticleBefore -------------------------------------------

void PrepositionChoiceRules(std::int16_t i) {
  const ShortString<40>& form = Form(i);
  if (form == "before" || form == "after") {
    if (i < WC() - 1) BeforeRule(i);
  } else if (form == "by") {
    if (i < WC() - 1) ByRule(i);
    if (i < WC() - 1 && GC(i) == "p") ByAfterOrderingVerbRule(i);
  } else if (form == "to") {
    if (i < WC() - 1 && GC(i) == "p" && !IsOneOf(GC(i + 1), {"v", "w"})) PrepositionAfterVerbRule(i, "set", "op");
  } else if (form == "with") {
    if (i < WC() - 1 && GC(i) == "p") PrepositionAfterVerbRule(i, "replace", "door");
  } else if (form == "some") {
    if (i < WC() - 1 && GC(i + 1) == "u") SomeRule(i);
  } else if (form == "at") {
    // A time on the clock is "om": "at ten o'clock", "om tien uur"; "at
    // 7:30", "om 7:30".
    const bool oClock = i < WC() - 2 && Form(i + 2) == "o'clock";
    if ((oClock || (i < WC() - 1 && IsClockTime(Form(i + 1).view()))) && GC(i) == "p") {
      KeepFirst(i);
      SetText(i, "om");
    }
  } else if (form == "about") {
    if (Count(i) >= 2 && i < WC() - 1 && Splits(i, "d", "p")) AboutRule(i);
  }
}

bool ArticleBefore(std::int16_t a) {
  if (a <= 1) return false;
  Walk w = WalkFromLastPart(a - 1);
  w.BackPast({"d"});
  return !w.AtEdge() && w.CodeIs("t");
}

// ---- The rule set -----------------------------------------------------------------------

namespace {

// The words whose presence the first test of a per-word rule below needs,
// as its form or lemma. The rules of the walk write no form or lemma but
// "it" (after "know"): a word missing from the forms and lemmas of every
// reading when the walk begins stays missing while it runs, and a rule that
// needs it is not tried.
inline constexpr std::string_view kPostSelectionWords[] = {
    "day",  "will",  "must",      "certain", "so",      "would", "would not", "key",  "image",
    "tool", "table", "release",   "take",    "print",   "way",   "euro",      "cent", "kilo",
    "gram", "meter", "kilometer", "liter",   "percent", "time",  "form",      "line", "run",
};
constexpr WordListIndex kPostSelectionWordIndex(kPostSelectionWords);
consteval std::uint64_t PostWord(std::string_view word) { return ListedWordBit(kPostSelectionWords, word); }

std::uint64_t PostSelectionWordsInSentence() {
  std::uint64_t present = 0;
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      AddListedWord(kPostSelectionWords, kPostSelectionWordIndex, r->Form.view(), present);
      AddListedWord(kPostSelectionWords, kPostSelectionWordIndex, r->Lemma.view(), present);
    }
  }
  return present;
}

}  // namespace

void EnglishPostSelectionRules() {
  // A text is about music from its third sentence that names music or two
  // music nouns (MusicText of the context): from then on, a "note" alone in
  // a sentence ("Each note is relative to the previous one") is a noot, a
  // "staff" a notenbalk.
  const bool namesMusic = SentenceNamesMusic() || TwoMusicNouns();
  const bool musicText = MusicText(namesMusic);
  const std::uint64_t present = PostSelectionWordsInSentence();
  const auto has = [present](std::uint64_t bits) { return (present & bits) != 0; };
  for (std::int16_t i = 1; i <= WC() - 1; ++i) {
    CompassPointRule(i);
    if (has(PostWord("day"))) DayAfterNumberRule(i);
    IngNounRule(i);
    TwoWordSentenceRule(i);
    if (has(PostWord("will"))) WillBeRule(i);
    if (has(PostWord("must"))) MustNotRule(i);
    if (has(PostWord("certain"))) CertainBeforeNounRule(i);
    if (has(PostWord("so"))) SoBeforeParticipleRule(i);
    ParticipleOrAdjectiveRule(i);
    IngAfterCommaRule(i);
    if (has(PostWord("would") | PostWord("would not"))) WouldBeRule(i);
    ParticipleOrVerbRule(i);
    PreferVerbRule(i);
    ParticleBeforeArticleRule(i);
    ImperativeRule(i);
    DoAuxiliaryRule(i);
    AfterDoNotRule(i);
    VerbWithObjectRule(i);
    if (has(PostWord("key"))) KeyOfEncryptionRule(i);
    if (has(PostWord("image"))) ImageOfMediumRule(i);
    if (has(PostWord("tool"))) ToolOfEditorRule(i);
    if (has(PostWord("line"))) LineOfDrawingRule(i);
    MusicWordRule(i, musicText);
    if (has(PostWord("way"))) WayOfGoingRule(i);
    InWayRule(i);
    if (has(PostWord("table"))) TableOfDataRule(i);
    if (has(PostWord("form"))) FormToFillInRule(i);
    if (has(PostWord("release"))) ReleaseOfButtonRule(i);
    if (has(PostWord("run"))) RunDistributionRule(i);
    if (has(PostWord("take"))) TakeTimeRule(i);
    if (has(PostWord("print"))) PrintToOutputRule(i);
    FixedPrepositionWithoutObjectRule(i);
    if (has(PostWord("euro") | PostWord("cent") | PostWord("kilo") | PostWord("gram") | PostWord("meter") |
            PostWord("kilometer") | PostWord("liter") | PostWord("percent") | PostWord("time")))
      MeasureAfterNumberRule(i);
    if (!ParticleVerbRule(i)) AdjectiveOrNounRule(i);
    if (!NounAfterPrepositionRule(i)) AdjectiveBeforeAdjectiveRule(i);
    if (!VerbOrNounRule(i)) PrepositionChoiceRules(i);
  }
  ClosingPostSelectionRules();
}

}  // namespace zr
