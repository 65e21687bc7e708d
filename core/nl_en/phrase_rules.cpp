#include "core/nl_en/phrase_rules.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <initializer_list>
#include <string>

#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/te_groups.h"
#include "core/model/word_edits.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/phrase_rules_2.h"
#include "core/nl_en/sentence_words.h"

namespace zr {

// ---- The notation ---------------------------------------------------------------

namespace phrase {

namespace {

std::int16_t Position(long x) { return static_cast<std::int16_t>(x); }

}  // namespace

const ShortString<2>& R(long x) { return RoleAt(x); }
const ShortString<1>& Mk(long x) { return MarkAt(x); }
int RC(long x) { return ReadingCountAt(x); }
int n(long x) { return ReadingAt(x).PartsAllocated; }
int u(long x) { return ReadingAt(x).PartsUsed; }
const ShortString<2>& C(long x, long k) { return GrammarCodeAt(x, k); }
const ShortString<1>& K(long x) { return ClassCodeAt(x, 1); }
const ShortString<29>& T(long x) { return PartAt(x, 1).Text; }
std::int16_t S(long x) { return PartAt(x, 1).SemanticNumber; }
char A(long x) { return PartAt(x, 1).AuxiliaryKind(); }
char G(long x) { return PartAt(x, 1).ParticipleKind(); }
Str255 P(long x) { return IsWordInSentence(x) ? GetPartText(Position(x), PartAt(x, 1)) : Str255(); }
std::int16_t W() { return WordCount; }

bool Np(long x, std::int16_t& h, std::int16_t& k) {
  if (x < 0 || x > kMaxWords) {
    h = 0;
    k = 0;
    return false;
  }
  return !ScanNounPhrase(Position(x), h, k);
}

TReading& First(long x) {
  TReading* r = FirstReadingOf(x);
  if (r == nullptr) ThrowRangeError("phrase rule word", x, 1, WordCount);
  return *r;
}

TTranslationPart& Part1(long x) { return First(x).Parts[1]; }

void SetText(long x, std::string_view s) { SetPartText(Position(x), 1, First(x), s); }

void TakeParticipleForm(long x, TReading& r) {
  TTranslationPart& p = r.Parts[1];
  p.GrammarCode = "r";
  p.ClassCode = "e";
  p.TensePairs[1].Set('0', '2');
  // A pair written on a part without pairs is now in use.
  if (p.TensePairCount == 0) p.TensePairCount = 1;
  InflectEnglishVerb(Position(x), 3, &r, 1);
}

}  // namespace phrase

using namespace phrase;

namespace {

template <std::size_t N>
bool IsOneOf(const ShortString<N>& s, std::initializer_list<std::string_view> texts) {
  return IsListedText(std::string_view(s.view()), texts);
}

bool CodeOneOf(const Walk& s, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes) {
    if (s.CodeIs(c)) return true;
  }
  return false;
}

// Every reading of word x whose part 1 is a verb takes the participle form.
void VerbReadingsTakeParticipleForm(long x) {
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v") TakeParticipleForm(x, *r);
  }
}

// ---- Sentence-start rules ------------------------------------------------------------

// S1: a letter's "Beste Jan" is "Dear Jan".
bool S1Beste() {
  if (!(F(1) == "beste" && (Mk(2) == "o" || CaseOf(2) == 1))) return false;
  OnlyOne(1);
  SetText(1, "dear");
  return true;
}

// S2: "dag" before a noun phrase is the greeting, not the noun "day"; so
// is "dag" before a name ("Dag Jan.") and "dag" standing alone ("Dag!").
bool S2Dag() {
  if (F(1) != "dag") return false;
  std::int16_t h = 0;
  std::int16_t k = 0;
  const bool alone = W() == 1 || (W() == 2 && C(2) == "!!");
  const bool beforeName = W() > 1 && (Mk(2) == "o" || CaseOf(2) == 1);
  if (alone || beforeName || Np(1, h, k))
    DeleteWalk(1, [](const TReading& r) { return GetPartText(1, r.Parts[1]) == "day"; });
  return true;
}

// S3: "dank voor ..." followed later by a verb is "thanks for ...".
bool S3DankVoor() {
  if (!(F(1) == "dank" && F(2) == "voor")) return false;
  std::int16_t h = 0;
  std::int16_t k = 0;
  std::int16_t h2 = 0;
  std::int16_t k2 = 0;
  if (Np(2, h, k) && Np(h, h2, k2) && HasVerbAfter(h2)) {
    OnlyOne(1);
    SetText(1, "thanks");
    Part1(1).GrammarCode = "d";
  }
  return true;
}

// S4a: a question that opens with "zijn" opens with the verb.
bool S4aZijnQuestion() {
  if (!(F(1) == "zijn" && RC(1) > 1 && F(W()) == "?" && Covers(1, "a", "v"))) return false;
  KeepOrMarked(1, 'v');
  return true;
}

// S4b: a question that opens with "welke" asks "which", a determiner.
bool S4bWelkeQuestion() {
  if (!(F(1) == "welke" && RC(1) > 1 && F(W()) == "?" && C(1) == "4")) return false;
  for (TReading* r = FirstReadingOf(1); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "4") r->Parts[1].GrammarCode = "a";
  }
  return true;
}

// S5: a first word that is a noun or a verb: the sentence opens with a noun
// when a verb follows before the next clause boundary, with a verb
// otherwise; with a verb in word 2, a singular noun before a past singular
// is its subject.
void S5NounOrVerbFirst() {
  if (!(RC(1) > 1 && (Covers(1, "n", "v") || Covers(1, "n", "v", "a")) && C(2) != "v" && C(2) != "**")) return;
  if (!Has(2, "v")) {
    Walk s(2, 1);
    while (!s.AtEdge() && !(CodeOneOf(s, {"2", "c", "v"}) || F(s.w) == ",")) s.Forward();
    if (!s.AtEdge() && C(s.w) == "v") {
      KeepOrMarked(1, 'n');
    } else {
      KeepOrMarked(1, 'v');
    }
    return;
  }
  const TReading* noun = nullptr;
  for (const TReading* r = FirstReadingOf(1); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "n") noun = r;
  }
  const TReading* verb = nullptr;
  for (const TReading* r = FirstReadingOf(2); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v") verb = r;
  }
  if (noun == nullptr || verb == nullptr) return;
  const ShortString<1>& cls = noun->Parts[1].ClassCode;
  const std::int16_t sem = verb->Parts[1].SemanticNumber;
  if ((cls == "1" || cls == "4") && (sem == 22 || sem == 235)) {
    KeepOrMarked(1, 'n');
    KeepOrMarked(2, 'v');
  }
}

// S6: a sentence-initial verb form of a coded past or participle entry is
// not the verb meant; a statement that opens with a verb and a subject
// pronoun ("Heb ik ...") puts the verb behind the pronoun.
// Word 3 has a noun or an adjective reading.
bool N3IsNounLike() {
  for (const TReading* r = FirstReadingOf(3); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "n" || r->Parts[1].GrammarCode == "a") return true;
  }
  return false;
}

// "Kan het niet vinden.", "Kon het niet openen.": a message that opens
// with "Kan" or "Kon" drops its subject "ik", and "het" is the object of
// the infinitive that closes it after "niet" ("Cannot find it"), no
// inverted subject. Only "het": "ze" or "hij" there is a subject.
bool SubjectlessMessageWithHet() {
  if (!((F(1) == "kan" || F(1) == "kon") && F(2) == "het" && DecorationAt(1) % 3 == kDecorationCaseCapitalised)) {
    return false;
  }
  const std::int16_t n = W();
  for (std::int16_t w = 3; w <= n; ++w) {
    if (F(w) == "niet") {
      const std::int16_t last = F(n) == "." ? static_cast<std::int16_t>(n - 1) : n;
      return w + 1 == last && HasInfinitiveEnding(F(last));
    }
    if (!(C(w) == "d" || C(w) == "a")) return false;
  }
  return false;
}

// "Tik het tweemaal in", "Zend ze naar de beheerder": the bare stem before
// "het" or "ze" is the imperative and the pronoun its object. An inverted
// verb agrees with these pronouns in a form of its own ("Werkt het",
// "Zenden ze"); only the stems that are also the third person singular
// (the modals, "laat", "heb") or the second person before "je" read as an
// inverted clause, and so does a condition answered by "dan".
bool ImperativeStemBeforeObjectPronoun() {
  if (!(F(2) == "het" || F(2) == "ze") || C(1) != "v" || S(1) != 0) return false;
  const char kind = A(1);
  if (kind == 'm' || kind == 's' || kind == 'h' || kind == 'w') return false;
  if (IsOneOf(F(1), {"zal", "kan", "kun", "moet", "mag", "wil", "heb", "ben", "word", "laat", "is", "was", "zou"})) {
    return false;
  }
  const std::uint8_t stem = First(1).FormCodes[1];
  if (!(stem == 0 || stem == 1)) return false;
  // "Zit het niet goed, dan ...": a verb-first clause answered by "dan"
  // states a condition, and its "het" is the subject.
  for (std::int16_t w = 3; w < W(); ++w) {
    if (F(w) == "," && F(w + 1) == "dan") return false;
  }
  const std::string_view verb = F(1).view();
  return !verb.ends_with("en") && !verb.ends_with("te") && !verb.ends_with("de");
}

void S6VerbFirst() {
  if (C(1) != "v") return;
  DeleteWalk(1, [](const TReading& r) {
    return r.Parts[1].GrammarCode == "v" && !r.Parts[1].EntryCode2.Empty() && r.FormCodes[1] != 0 &&
           r.FormCodes[1] != 1;
  });
  // "Lees het boek": "het" before a noun or an adjective (or a word no
  // dictionary knew) is the article of the imperative's object, no subject;
  // "het" that ends the sentence ("Lees het.") is the object itself.
  const bool articleOfObject =
      F(2) == "het" && (W() == 3 || N3IsNounLike() || RC(3) == 0 || C(3) == "n" || C(3) == "a" || IsNameOfAFile(3));
  if (W() > 2 && IsDutchSubjectPronoun(2) && !articleOfObject && F(W()) != "!" && F(W()) != "?" &&
      !SubjectlessMessageWithHet() && !ImperativeStemBeforeObjectPronoun()) {
    MoveWordBefore(3, 1);
  }
}

void SentenceStartRules() {
  if (!S1Beste() && !S2Dag() && !S3DankVoor() && !S4aZijnQuestion()) S4bWelkeQuestion();
  S5NounOrVerbFirst();
  S6VerbFirst();
}

// ---- Word loop, rules 1 to 34 ---------------------------------------------------------

// Rule 1: a separated "re" joins the next word with a hyphen ("re-enter").
void Rule1Re(std::int16_t i) {
  if (!(i < W() - 1 && R(i) == "D" && n(i) == 1 && P(i) == "re")) return;
  TTranslationPart& next = Part1(i + 1);
  next.Text = "-" + next.Text;
}

// Rule 2: "dit" + noun-or-verb + verb: "this" + noun.
void Rule2Dit(std::int16_t i) {
  if (!(i < W() - 2 && F(i) == "dit" && Covers(i + 1, "n", "v") && C(i + 2) == "v" && Sure(i + 2))) return;
  Keep(i, 'a');
  Keep(i + 1, 'n');
}

// Rule 3: the "must" of an expression is a modal.
void Rule3Must(std::int16_t i) {
  if (!(C(i) == "v" && Mk(i) == "^" && P(i) == "must")) return;
  Part1(i).FeatureChars[2] = 'm';
}

// The English adverb of an adjective: "-ly", with the spelling changes of
// "-le" after a consonant (possible: possibly), "-y" after a consonant
// (easy: easily) and "-ll" (full: fully).
std::string AdverbInLy(std::string_view adjective) {
  std::string text(adjective);
  // An adverb of its own ("good": well), or one the adjective's own form
  // serves ("fast", "hard", "late"; "daily", "friendly" end in "-ly").
  if (text == "good") return "well";
  for (std::string_view same :
       {"fast", "hard", "late", "early", "long", "high", "low", "straight", "far", "near", "last", "first", "half"}) {
    if (text == same) return text;
  }
  if (text.ends_with("ly")) return text;
  // "-ic" takes "-ally" (automatic: automatically), "public" alone "-ly".
  if (text.ends_with("ic") && text != "public") return text + "ally";
  const auto consonant = [](char c) {
    return c >= 'a' && c <= 'z' && std::string_view("aeiouy").find(c) == std::string_view::npos;
  };
  const std::size_t n = text.size();
  if (n > 3 && text.ends_with("le") && consonant(text[n - 3])) {
    text.back() = 'y';
  } else if (n > 2 && text.back() == 'y' && consonant(text[n - 2])) {
    text.back() = 'i';
    text += "ly";
  } else if (text.ends_with("ll")) {
    text += "y";
  } else {
    text += "ly";
  }
  return text;
}

// Rule 4: an adjective between a modal and a verb is an adverb in "-ly"
// ("moet snel komen": "must come quickly").
// Adverbs of degree or of the clause may stand before the adjective ("kan
// heel eenvoudig gedaan worden", "kan ook automatisch aangemaakt worden").
void Rule4AdverbAfterModal(std::int16_t m) {
  // (A plural modal may carry its infinitive's reading first: "kunnen".)
  const bool modal = A(m) == 'm' || IsOneOf(F(m), {"kunnen", "moeten", "mogen", "zullen"});
  if (!(m < W() - 2 && C(m) == "v" && modal)) return;
  std::int16_t i = m;
  // ("er" is no such adverb, and a word of quantity is the verb's object:
  // "kunt er meer maken", make more.)
  while (i < m + 2 && i + 3 < W() && C(i + 1) == "d" && !Has(i + 1, "v") && F(i + 1) != "er") ++i;
  if (!(C(i + 1) == "a" || Covers(i + 1, "a", "r"))) return;
  if (IsOneOf(F(i + 1), {"meer", "minder", "veel", "weinig", "genoeg", "meest", "minst"})) return;
  const bool verbFollows =
      (C(i + 2) == "v" && Sure(i + 2)) || (IsNul(C(i + 2)) && i + 3 < W() && C(i + 3) == "v" && Sure(i + 3));
  if (!verbFollows) return;
  // Before a copula the adjective is what the subject is: "kan nuttig zijn"
  // is "can be useful", "moet leeg blijven" "must stay empty"; "worden" is
  // one when no participle follows it ("kan duidelijk worden").
  const auto v = static_cast<std::int16_t>(C(i + 2) == "v" ? i + 2 : i + 3);
  if (IsOneOf(F(v), {"zijn", "blijven", "lijken", "blijken"}) ||
      (F(v) == "worden" && (v + 1 >= W() || C(v + 1) != "v"))) {
    return;
  }
  const auto x = static_cast<std::int16_t>(i + 1);
  Keep(x, 'a');
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    const std::string text = AdverbInLy(GetPartText(x, r->Parts[1]).view());
    r->Parts[1].GrammarCode = "d";
    SetPartText(x, 1, *r, text);
  }
}

// An uninflected adjective between a particle verb and its particle, which
// the pre-pass joined to the verb and left empty, says how the verb's action
// goes: an adverb in "-ly" ("hangt sterk af van": depends strongly on).
void AdverbBeforeParticle(std::int16_t i) {
  if (!(i > 1 && i < W() - 1 && C(i) == "a" && !F(i).view().ends_with("e") && K(i) != "1" && K(i) != "2" &&
        !Has(i, "v"))) {
    return;
  }
  // (Other adverbs may stand before it: "hangt ook sterk af van".)
  long v = i - 1;
  while (v > 1 && C(v) == "d" && F(v) != "er") --v;
  if (!(C(v) == "v" && Part1(v).ParticleNumber != 0 && F(i + 1).Empty() && IsWordInSentence(i + 1))) return;
  // A verb of seeming takes the adjective as its predicate ("ziet er goed
  // uit": looks good).
  const Str255 verb = P(v);
  for (std::string_view seeming : {"look", "seem", "appear", "sound", "feel", "turn out"}) {
    if (verb.view().starts_with(seeming)) return;
  }
  Keep(i, 'a');
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    const std::string text = AdverbInLy(GetPartText(i, r->Parts[1]).view());
    r->Parts[1].GrammarCode = "d";
    SetPartText(i, 1, *r, text);
  }
}

// An uninflected adjective right after a finite full verb says how the
// verb's action goes, an adverb in "-ly" ("Dit werkt goed": This works well;
// "steunt actief de samenwerking", "is puur toevallig" is no such verb),
// where the clause, a coordination or the verb's object follows it. Verbs
// that take the adjective as what their subject or object is or becomes
// keep it (be, become, stay, seem, make, find, keep, leave, stand ...), and
// so do adjectives whose "-ly" form says something else ("ready",
// "empty", "open") or reads badly.
void AdverbAfterFullVerb(std::int16_t i) {
  // (The adjective reading first: "correct" is a noun as well, "right";
  // one word: "vergelijkbaar met" carries its preposition.)
  if (!(i > 2 && C(i) == "a" && n(i) == 1 && !F(i).view().ends_with("e") && K(i) != "1" && K(i) != "2" &&
        !Has(i, "v") && !Has(i, "d"))) {
    return;
  }
  if (IsOneOf(F(i), {"meer", "minder", "veel", "weinig", "genoeg", "meest", "minst", "zelf", "alleen", "samen"}))
    return;
  // (Adverbs of degree or negation may stand between: "werkt niet goed",
  // "integreert zeer goed".)
  long v = i - 1;
  while (v > i - 3 && v > 1 && C(v) == "d" && Sure(v) &&
         IsOneOf(F(v), {"niet", "zeer", "heel", "erg",  "echt",   "nog",     "ook",  "wel",  "best", "bijzonder",
                        "vrij", "te",   "zo",   "even", "altijd", "meestal", "vaak", "snel", "nu",   "dan"})) {
    --v;
  }
  if (!(C(v) == "v" && Sure(v) && G(v) != 'g' && G(v) != 'G' && A(v) != 'm' && A(v) != 'a')) return;
  // A finite verb: its form is no infinitive ending its clause.
  if (F(v).view().ends_with("en") && (v == W() - 1 || C(v - 1) != "n")) return;
  // (The copulas by their Dutch forms too: the English text may already
  // be the finite form, "is".)
  if (IsOneOf(F(v), {"is",   "ben",    "bent",   "zijn",    "was",     "waren",  "wordt",  "word",  "worden",
                     "werd", "werden", "blijft", "blijf",   "blijven", "bleef",  "bleven", "lijkt", "lijken",
                     "leek", "leken",  "blijkt", "blijken", "bleek",   "bleken", "heet",   "heten", "wees"})) {
    return;
  }
  const std::string verb(P(v).view());
  for (std::string_view predicative :
       {"be",   "is",   "are",     "was",      "were",   "am",    "become", "remain", "stay",
        "keep", "seem", "appear",  "look",     "sound",  "feel",  "taste",  "smell",  "get",
        "turn", "make", "find",    "consider", "call",   "name",  "leave",  "let",    "hold",
        "set",  "put",  "stand",   "lie",      "sit",    "prove", "come",   "have",   "go",
        "grow", "say",  "declare", "paint",    "colour", "color", "think",  "deem",   "rate"}) {
    if (verb == predicative ||
        (verb.starts_with(predicative) && verb.size() > predicative.size() && verb[predicative.size()] == ' ')) {
      return;
    }
  }
  // What follows: the clause's end, a coordination, "samen", or the verb's
  // object opened by an article or determiner.
  const auto next = F(i + 1);
  const bool closes = i + 1 >= W() || IsOneOf(next, {".", ",", ";", ":", ")", "!", "?", "en", "of", "maar", "samen"});
  const bool object =
      IsOneOf(next, {"de", "het", "een", "alle", "deze", "dit", "die", "zijn", "hun", "uw", "je", "jouw"});
  if (!(closes || object)) return;
  const std::string adjective(GetPartText(i, FirstReadingOf(i)->Parts[1]).view());
  if (adjective.ends_with("ed") || adjective.ends_with("en") || adjective.find(' ') != std::string::npos) return;
  for (std::string_view state :
       {"ready", "empty", "open",  "closed",     "alone",   "available", "necessary", "possible", "same",
        "equal", "sure",  "aware", "unknown",    "free",    "present",   "absent",    "valid",    "true",
        "false", "right", "wrong", "up-to-date", "visible", "busy",      "clear",     "done"}) {
    if (adjective == state) return;
  }
  const auto x = static_cast<std::int16_t>(i);
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode != "a") continue;
    const std::string text = AdverbInLy(GetPartText(x, r->Parts[1]).view());
    r->Parts[1].GrammarCode = "d";
    SetPartText(x, 1, *r, text);
  }
}

// Word x keeps its adjective readings, each now the adverb in "-ly".
void MakeAdverbInLy(std::int16_t x) {
  Keep(x, 'a');
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode != "a") continue;
    const std::string text = AdverbInLy(GetPartText(x, r->Parts[1]).view());
    r->Parts[1].GrammarCode = "d";
    SetPartText(x, 1, *r, text);
  }
}

// An uninflected adjective right before a past participle modifies the
// participle, as an adverb in "-ly": "eventueel gevolgd door argumenten"
// (possibly followed by arguments), "wordt automatisch gegenereerd" (is
// automatically generated), "de volledig geïnstalleerde pakketten" (the
// fully installed packages). Only where the adjective opens its phrase (at
// the start, after a comma or bracket, an article or determiner, or a form
// of "zijn" or "worden"): after an object it may be the result the verb
// brings about ("heeft de deur groen geverfd").
void AdverbBeforeParticiple(std::int16_t i) {
  // (A word that is a verb as well stays: "zijn gewerkt" is the auxiliary.)
  if (!(i < W() - 1 && C(i) == "a" && !F(i).view().ends_with("e") && K(i) != "1" && K(i) != "2" && !Has(i, "v"))) {
    return;
  }
  if (!(C(i + 1) == "r" || (C(i + 1) == "v" && (G(i + 1) == 'g' || G(i + 1) == 'G')))) return;
  // Before the participle of a copula the adjective is what the subject
  // became or stayed ("rood geworden": turned red).
  for (std::string_view copula : {"geworden", "geweest", "gebleven", "gebleken"}) {
    if (F(i + 1) == copula) return;
  }
  bool opens = i == 1;
  for (std::string_view before :
       {",", "(", ";", ":", "is", "zijn", "was", "waren", "wordt", "worden", "werd", "werden"}) {
    if (F(i - 1) == before) opens = true;
  }
  // After an article or a determiner only before an inflected participle,
  // which is attributive ("de volledig geïnstalleerde pakketten"): "in het
  // groen geaccentueerd" has the noun "groen".
  for (std::string_view before : {"de", "het", "een", "deze", "dit", "die"}) {
    if (F(i - 1) == before && F(i + 1).view().ends_with("e")) opens = true;
  }
  if (!opens) return;
  MakeAdverbInLy(static_cast<std::int16_t>(i));
}

// An uninflected adjective right before another adjective modifies that
// adjective, as an adverb in "-ly", where the two cannot both describe a
// noun or the subject: before an inflected adjective that a noun follows
// ("een relatief trage verbinding": a relatively slow connection; two
// adjectives of one noun are inflected alike), or after a form of "zijn" or
// "worden" before an uninflected one ("is sterk afhankelijk van": is
// strongly dependent on; two predicates take "en"). A shade before a
// colour stays an adjective ("donker blauw").
void AdverbBeforeAdjective(std::int16_t i) {
  // (A word with an adverb reading of its own keeps it: "zeer", "heel".)
  if (!(i > 1 && i < W() - 2 && C(i) == "a" && K(i) != "1" && K(i) != "2" && !Has(i, "v") && !Has(i, "n") &&
        !Has(i, "d") && C(i + 1) == "a" && Sure(i + 1))) {
    return;
  }
  // A comparative or a superlative is no such adverb ("hoe groter", "de
  // kleinst mogelijke waarde"); nor is an adjective that takes no ending
  // ("extra", "standaard", "open"), which cannot show the difference.
  const std::string_view form = F(i).view();
  const bool vowelEnd = !form.empty() && std::string_view("aeiouy").find(form.back()) != std::string_view::npos;
  if (vowelEnd || form.ends_with("er") || form.ends_with("st") || IsOneOf(F(i), {"standaard", "open", "gratis"})) {
    return;
  }
  for (std::string_view shade : {"donker", "licht", "fel", "diep", "bleek", "helder", "zacht", "hel"}) {
    if (F(i) == shade) return;
  }
  const std::string_view next = F(i + 1).view();
  // The attributive pair opens a noun phrase, after an article or a
  // preposition; a determiner of its own second is none ("automatisch
  // alle pakketten", "in het kort elke"). (After another determiner, "hun"
  // or "iedere", the clause scans take no adverb inside the phrase.)
  const bool opensPhrase = C(i - 1) == "p" || C(i - 1) == "t";
  const bool determinerNext = IsOneOf(F(i + 1), {"alle", "beide", "vele", "enkele", "sommige", "andere", "meeste",
                                                 "zelfde", "elke", "iedere", "welke", "zulke", "deze", "die", "eigen"});
  const bool attributive = opensPhrase && !determinerNext && next.ends_with("e") && C(i + 2) == "n";
  bool predicate = false;
  for (std::string_view copula : {"is", "zijn", "was", "waren", "wordt", "worden", "werd", "werden", "blijft",
                                  "blijven", "lijkt", "lijken", "blijkt", "blijken"}) {
    if (F(i - 1) == copula) predicate = true;
  }
  // (Before a participle both are adverbs: "is puur arbitrair gekozen", is
  // purely arbitrarily chosen.)
  const bool participle = C(i + 2) == "r" || (C(i + 2) == "v" && (G(i + 2) == 'g' || G(i + 2) == 'G')) ||
                          (C(i + 2) == "a" && Has(i + 2, "v"));
  predicate = predicate && !next.ends_with("e") &&
              (NextIsClauseBreak(static_cast<std::int16_t>(i + 1)) || C(i + 2) == "p" || participle);
  if (!attributive && !predicate) return;
  MakeAdverbInLy(i);
  if (predicate && participle) MakeAdverbInLy(static_cast<std::int16_t>(i + 1));
}

// Rule 5: after "de" and before a noun, a participle-or-preposition is the
// participle.
void Rule5ParticipleAfterDe(std::int16_t i) {
  if (!(1 < i && i < W() - 1 && RC(i) > 1 && Covers(i, "r", "p") && C(i + 1) == "n" && F(i - 1) == "de")) return;
  Keep(i, 'r');
}

// Rule 6: a noun that is also a noun made from an adjective is the plain
// noun.
void Rule6NounFromAdjective(std::int16_t i) {
  if (!(C(i) == "n" && Sure(i) && HasNounAndOtherReading(i))) return;
  DeleteWalk(i, [](const TReading& r) { return r.Parts[1].NounFeature() == 'a'; });
}

// Rule 7: "het" + an infinitive is a gerund ("het lezen": "reading"); before
// any other verb form "het" is not the article. Nor is it before a modal
// with an infinitive of its own: "had het moeten doen" is "should have done
// it", not "the musting".
void Rule7HetGerund(std::int16_t i) {
  if (!(F(i) == "het" && C(i + 1) == "v" && Sure(i + 1))) return;
  // After a finite modal, or after the subject pronoun that follows an
  // inverted one, "het" is the subject or the object of the infinitive
  // ("dan zal het werken", "ik zal het lezen", "nu kunt u het wijzigen").
  const bool afterModal = HetIsObjectAfterModal(i);
  if (!IsInSemanticSet(S(i + 1)) || (A(i + 1) == 'm' && C(i + 2) == "v") || afterModal) {
    Drop(i, 't');
    return;
  }
  OnlyOne(i);
  Part1(i).GrammarCode = "t";
  Part1(i).Text = "*";
  const auto x = static_cast<std::int16_t>(i + 1);
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    r->Parts[1].GrammarCode = "n";
    r->Parts[1].ClassCode = "4";
    SetPartText(x, 1, *r, MakeIngForm(GetPartText(x, r->Parts[1]).view()).view());
  }
}

// Rule 8: "waar" before a noun is not a noun; before a subject pronoun with
// a verb earlier in the sentence it opens a clause ("where").
void Rule8Waar(std::int16_t i) {
  if (!(F(i) == "waar" && C(i + 1) == "n" && Sure(i + 1))) return;
  Drop(i, 'n');
  if (IsDutchSubjectPronoun(static_cast<std::int16_t>(i + 1)) && !NoVerbPrecedes(i, 1)) Keep(i, '2');
}

// Rule 9: an adjective in "-e" after an article and before a clause break is
// a noun ("de arme": "the poor man").
void Rule9AdjectiveAsNoun(std::int16_t i) {
  if (!(i > 1 && C(i - 1) == "t" && C(i) == "a" && Sure(i) && NextIsClauseBreak(i) && S(i) == 23)) return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "a") {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = "1";
    }
  }
}

// Rule 10: "jullie" before a verb is the pronoun "you".
void Rule10Jullie(std::int16_t i) {
  if (!(F(i) == "jullie" &&
        (C(i + 1) == "v" || (Covers(i + 1, "n", "v") && VerbInSemanticSet(static_cast<std::int16_t>(i + 1))))))
    return;
  Keep(i, 'n');
}

// Rule 11: "zowel" ... "als" over adjectives, nouns and articles is "both
// ... and", also over prepositional phrases ("zowel aan A als aan B"), words
// no dictionary knows ("zowel de methode EAP-TTLS als PEAP") and an
// infinitive with its "te" ("om zowel te verwijzen naar A als naar B").
void Rule11ZowelAls(std::int16_t i) {
  if (!(F(i) == "zowel" && RC(i) > 1 && Mk(i) != "*")) return;
  Walk s(i, 1);
  s.Forward();
  while (!s.AtEdge() && F(s.w) != "als" &&
         (CodeOneOf(s, {"a", "n", "t", "p", "d", "1"}) || RC(s.w) == 0 || F(s.w) == "/" ||
          (s.CodeIs("v") && F(s.w - 1) == "te"))) {
    s.Forward();
  }
  if (s.AtEdge() || F(s.w) != "als") return;
  const std::int16_t w = s.w;
  OnlyOne(i);
  OnlyOne(w);
  SetText(i, "both");
  SetText(w, "and");
}

bool IsPunctuation(const Walk& s) { return CodeOneOf(s, {"**", "!!", "()"}); }

// Whether the words after "tot" at i are a clause of their own: a verb closes
// them before a punctuation mark or the sentence end ("tot het pakket
// geinstalleerd is"), and no relative pronoun, "te" or coordinating word
// comes first ("tot machines die ...", "tot het internet te beperken").
bool TotOpensClause(std::int16_t i) {
  Walk s(i, 1);
  for (s.Forward(); !s.AtEdge(); s.Forward()) {
    if (IsOneOf(F(s.w), {"die", "dat", "welke", "wie", "waar", "te", "om", "en", "of"}) || IsPunctuation(s)) {
      return false;
    }
    if (s.CodeIs("v")) {
      Walk t = s;
      t.Forward();
      return t.AtEdge() || IsPunctuation(t) || t.CodeIs("v");
    }
  }
  return false;
}

// Rule 12: "tot" before a time word (marked "t") is "till"; one that opens a
// clause is "until". Any other "tot" names a goal or a limit ("toegang tot
// het internet", "beperkt tot root"): "to". Fixed phrases that begin with
// "tot" ("tot slot") keep their own translation.
void Rule12Tot(std::int16_t i) {
  if (F(i) != "tot" || !(T(i) == "until" || T(i) == "to")) return;
  Walk s(i, 1);
  s.Forward();
  while (!s.AtEdge() && CodeOneOf(s, {"a", "r", "01"})) s.Forward();
  if (s.AtEdge()) return;
  OnlyOne(i);
  if (Mk(s.w) == "t") {
    SetText(i, "till");
  } else if (!TotOpensClause(i)) {
    SetText(i, "to");
  }
}

// The first element of a split compound whose word alone means something
// else: "hoofd" in "hoofdmenu", "hoofdserver" is "main", not "head";
// "beneden" in "rechterbenedenhoek" is "lower", not "downstairs". The
// element is a word with role "d" that the next element of the same
// compound follows (role "d", or "D" for the last).
void CompoundElementSense(std::int16_t i) {
  struct ElementSense {
    std::string_view dutch;
    std::string_view alone;
    std::string_view inCompound;
  };
  static constexpr ElementSense kSenses[] = {{"hoofd", "head", "main"}, {"beneden", "downstairs", "lower"}};
  if (!(R(i) == "d" && (R(i + 1) == "d" || R(i + 1) == "D") && F(i + 1) == F(i))) return;
  std::string form(F(i).view());
  for (char& c : form) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const ElementSense& e : kSenses) {
    if (T(i) == e.alone && form.find(e.dutch) != std::string::npos) {
      SetText(i, e.inCompound);
      return;
    }
  }
}

// Rule 13: "zeven" before a time noun is the number, not the verb "sieve".
void Rule13Zeven(std::int16_t i) {
  if (!(RC(i) > 1 && F(i) == "zeven")) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (Np(i, h, k) && Mk(h) == "t") KeepOrMarked(i, 'a');
}

// Rule 14: a past singular in "-te"/"-de" that is also a participle ("G"),
// between a preposition and a plural noun, is the participle ("met gekookte
// eieren").
void Rule14ParticipleBeforePlural(std::int16_t i) {
  if (!(i > 1 && C(i) == "v" && (Sure(i) || Covers(i, "r", "v")) && (S(i) == 235 || S(i) == 22) && G(i) == 'G')) return;
  Walk back(i, 1);
  back.Back();
  while (!back.AtEdge() && CodeOneOf(back, {"a", "r"})) back.Back();
  while (!back.AtEdge() && back.CodeIs("d")) back.Back();
  if (back.AtEdge() || !back.CodeIs("p")) return;
  Walk s(i + 1, 1);
  while (!s.AtEdge() && CodeOneOf(s, {"a", "r"})) s.Forward();
  if (s.AtEdge() || !s.CodeIs("n")) return;
  bool plural = s.Part().ClassCode == "2";
  if (!plural && R(s.w) == "d" && s.w < W() - 1) {
    ShortString<1> next;
    NextNounClassCode(s.w, next);
    plural = next == "2";
  }
  if (plural) VerbReadingsTakeParticipleForm(i);
}

// Rule 15: adjective "of"/conjunction participle-or-verb "zijn" at a clause
// end: the participle, and "of" is "or".
void Rule15ParticipleBeforeZijn(std::int16_t i) {
  if (!(i > 2 && RC(i) > 1 && Covers(i, "r", "v") && (F(i - 1) == "of" || C(i - 1) == "c") && C(i - 2) == "a" &&
        Sure(i - 2) && i < W() && F(i + 1) == "zijn" && (i + 2 == W() || C(i + 2) == "2" || F(i + 2) == ","))) {
    return;
  }
  KeepOrMarked(i, 'r');
  if (F(i - 1) == "of" && C(i - 1) != "c") KeepOrMarked(i - 1, 'c');
}

// Rule 16: a noun-or-verb after "of": the infinitive after a plural verb
// ("kunnen of willen"), else a noun when no verb follows.
void Rule16AfterOf(std::int16_t i) {
  if (!(i > 2 && Covers(i, "n", "v") && F(i - 1) == "of")) return;
  if (C(i - 2) == "v" && Sure(i - 2) && (S(i - 2) == 43 || S(i - 2) == 45) && F(i).EndsWith("en")) {
    KeepOrMarked(i, 'v');
  } else if (NoVerbFollows(i, 1)) {
    KeepOrMarked(i, 'n');
  }
}

// Rule 17: a noun-or-verb after "en" with a verb later and an object after
// it is the verb.
void Rule17AfterEn(std::int16_t i) {
  if (!(i > 2 && Covers(i, "n", "v") && F(i - 1) == "en" && !NoVerbFollows(i, 1))) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (Np(i, h, k) || F(i + 1) == "meer") KeepOrMarked(i, 'v');
}

// Rule 18: "om kwart" (voor/over) outside an om-te group is the time
// preposition "at".
void Rule18OmKwart(std::int16_t i) {
  if (!(i < W() - 1 && F(i) == "om" && F(i + 1) == "kwart")) return;
  if (!StartsTeInfinitiveGroup(i)) KeepOrMarked(i, 'p');
}

// Rule 19: a noun-or-verb right after a one-part preposition is the noun.
void Rule19AfterPreposition(std::int16_t i) {
  if (!(i > 1 && Covers(i, "n", "v") && u(i - 1) == 1 && C(i - 1) == "p" && Sure(i - 1))) return;
  KeepOrMarked(i, 'n');
}

// Rule 20: a ge- form in "-en" after "de" is the participle ("de gestolen
// fiets").
void Rule20ParticipleAfterDe(std::int16_t i) {
  if (!(i > 1 && C(i) == "v" && Sure(i) && F(i - 1) == "de" && G(i) == 'g' && S(i) == 43)) return;
  VerbReadingsTakeParticipleForm(i);
}

// Rule 21: "te" before an infinitive is the infinitive marker.
void Rule21Te(std::int16_t i) {
  if (!(RC(i) > 1 && F(i) == "te" && C(i + 1) == "v" && IsInSemanticSet(S(i + 1)))) return;
  KeepOrMarked(i, '1');
}

// Rule 22: "ruim" before a number is the adverb "over" ("ruim honderd").
void Rule22Ruim(std::int16_t i) {
  if (F(i) != "ruim") return;
  const ShortString<40>& next = F(i + 1);
  const bool beforeNumber = C(i + 1) == "01" || (C(i + 1) == "a" && K(i + 1) == "3") ||
                            IsDutchSmallNumber(next.view()) || (next.Length() >= 7 && next.Pos("honderd") != 0) ||
                            ((Covers(i, "n", "d") || Covers(i, "a", "n", "d")) && C(i + 1) == "t");
  if (beforeNumber) KeepOrMarked(i, 'd');
}

// Rule 23: "met" before an adjective and a noun, or before "wie", is the
// preposition.
void Rule23Met(std::int16_t i) {
  if (F(i) != "met") return;
  if (i < W() - 2 && RC(i + 1) > 1 && (Covers(i + 1, "a", "v") || Covers(i + 1, "a", "v", "n")) && C(i + 2) == "n" &&
      Sure(i + 2)) {
    KeepOrMarked(i, 'p');
    KeepOrMarked(i + 1, 'a');
  } else if (F(i + 1) == "wie") {
    KeepOrMarked(i, 'p');
  }
}

// Rule 24: "acht" after a verb and before an adjective or a noun phrase is
// the number.
void Rule24Acht(std::int16_t i) {
  if (!(RC(i) > 1 && F(i) == "acht" && 1 < i && i < W() && C(i - 1) == "v" && Sure(i - 1) &&
        (C(i + 1) == "a" || IsNounPhraseAfter(i)))) {
    return;
  }
  KeepOrMarked(i, 'a');
}

// Rule 25: adjective-or-verb forms: the adjective after "een", after "het"
// before a neuter noun, after a preposition before a noun; a ge- form
// before a closing form of "worden" is the verb.
void Rule25AdjectiveOrVerb(std::int16_t i) {
  if (!(i > 1 && (Covers(i, "a", "v") || Covers(i, "a", "v", "r")))) return;
  if (F(i - 1) == "een") {
    KeepOrMarked(i, 'a');
  } else if (F(i - 1) == "het") {
    std::int16_t h = 0;
    std::int16_t k = 0;
    if (Np(i, h, k) && C(h, k) == "n" && ClassCodeAt(h, k) == "4") KeepOrMarked(i, 'a');
  } else if (C(i - 1) == "p" && Sure(i + 1) && C(i + 1) == "n") {
    KeepOrMarked(i, 'a');
  } else if (F(i).StartsWith("ge") &&
             ((i == W() - 1 && L(i - 1) == "word") || (i < W() - 1 && F(i + 2) == "," && L(i + 1) == "word"))) {
    KeepOrMarked(i, 'v');
  }
}

// Rule 26: a word that can be adjective, noun, participle or verb, between
// a preposition (or article + adjective) and a noun, is the adjective.
void Rule26FourWayAdjective(std::int16_t i) {
  // (The neighbours' codes first: the four readings are asked of every word.)
  if (!(i > 1 && i < W() && C(i + 1) == "n" && (C(i - 1) == "p" || (i > 2 && C(i - 1) == "a" && C(i - 2) == "t")) &&
        Has(i, "a") && Has(i, "n") && Has(i, "r") && Has(i, "v") && Sure(i + 1))) {
    return;
  }
  KeepOrMarked(i, 'a');
}

// Rule 27: a noun-or-verb before "je" at a phrase start is the verb when its
// verb form is the bare stem ("Neem je ...").
void Rule27BeforeJe(std::int16_t i) {
  if (!(RC(i) > 1 && Covers(i, "n", "v") && F(i + 1) == "je")) return;
  const TReading& before = ReadingAt(i - 1);
  const bool lastIsNoun =
      before.PartsAllocated >= 1 && before.Parts[std::min<int>(before.PartsAllocated, kMaxParts)].GrammarCode == "n";
  if (!(i == 1 || F(i - 1) == "," || lastIsNoun)) return;
  const TReading* verb = FirstReadingOf(i);
  while (verb != nullptr && verb->Parts[1].GrammarCode != "v") verb = verb->Next;
  if (verb != nullptr && verb->Parts[1].SemanticNumber == 0) KeepOrMarked(i, 'v');
}

// Rule 28: "laat"/"laten" before an infinitive is the verb "let". So is
// "laat" before the article or determiner of its object where it opens the
// sentence or follows its subject's noun ("Laat dit veld leeg", "De
// installatie laat de bestanden staan"): the adverb "late" comes after a
// verb ("kwam laat de kamer binnen").
void Rule28Laten(std::int16_t i) {
  if (!(IsOneOf(F(i), {"laat", "laten"}) && Has(i, "v"))) return;
  const bool beforeInfinitive = C(i + 1) == "v" && Sure(i + 1) && IsInSemanticSet(S(i + 1));
  // (A name no dictionary knows may stand before that object: "Laat
  // aptitude de pakketten installeren".)
  const long object = RC(i + 1) == 0 && i + 2 < W() ? i + 2 : i + 1;
  const bool beforeObject = F(i) == "laat" && (i == 1 || (C(i - 1) == "n" && Sure(i - 1))) &&
                            IsOneOf(F(object), {"de", "het", "een", "dit", "deze", "uw", "alle", "zijn", "hun"});
  if (beforeInfinitive || beforeObject) KeepOrMarked(i, 'v');
}

// Rule 29: "je" after "word", after a bare verb stem or before a preposition
// is the pronoun.
void Rule29Je(std::int16_t i) {
  if (!(F(i) == "je" && RC(i) > 1 && Covers(i, "a", "n"))) return;
  if (!((i > 1 && (F(i - 1) == "word" || (C(i - 1) == "v" && S(i - 1) == 0))) || C(i + 1) == "p")) return;
  KeepOrMarked(i, 'n');
  if (i > 1 && F(i - 1) == "word") KeepOrMarked(i - 1, 'v');
}

// Rule 30: adjective-or-noun words by what follows.
void Rule30AdjectiveOrNoun(std::int16_t i) {
  if (!(RC(i) > 1 && Covers(i, "a", "n"))) return;
  Walk s(i + 1, 1);
  while (!s.AtEdge() && CodeOneOf(s, {"a", "r"}) && Sure(s.w)) s.Forward();
  if (!s.AtEdge() && s.CodeIs("n") && Sure(s.w)) {
    // a) Before a noun phrase: the adjective. After another adjective a
    //    comparative in "-er" keeps only the adjective readings in "-er".
    if (i > 1 && C(i - 1) == "a" && Sure(i - 1) && F(i).EndsWith("er")) {
      DeleteWalk(i, [](const TReading& r) { return r.Parts[1].GrammarCode == "a" && !r.Lemma.EndsWith("er"); });
    } else {
      KeepOrMarked(i, 'a');
    }
  } else if (C(i + 1) == "a" && Sure(i + 1)) {
    KeepOrMarked(i, 'a');
  } else if (C(i + 1) == "t" && Sure(i + 1)) {
    KeepOrMarked(i, 'n');
  } else if (i < W() - 1 && (i == 1 || C(i - 1) == "2" || (DecorationAt(i) >= 3 && DecorationAt(i) <= 5)) &&
             C(i + 1) == "p") {
    KeepOrMarked(i, 'n');
  } else if (i > 1 && (F(i - 1) == "erg" || (F(i - 1) == "volgens" && F(i) == "haar"))) {
    KeepOrMarked(i, 'a');
  }
}

// Rule 31: a sentence that opens with "die" + noun opens with the
// determiner "that". Returns whether it applied, which skips rule 32.
bool Rule31Die(std::int16_t i) {
  if (!(i == 1 && F(1) == "die" && C(2) == "n" && Sure(2))) return false;
  if (Has(1, "a")) {
    KeepOrMarked(1, 'a');
  } else {
    OnlyOne(1);
    Part1(1).GrammarCode = "a";
  }
  return true;
}

// Rule 32: "ons" before a noun is the possessive "our".
void Rule32Ons(std::int16_t i) {
  if (!(F(i) == "ons" && C(i + 1) == "n" && Sure(i + 1))) return;
  KeepOrMarked(i, 'a');
}

// Rule 33: a capitalised word inside the sentence with a name reading is
// the name.
void Rule33CapitalisedName(std::int16_t i) {
  if (!(i > 1 && CaseOf(i) == 1 && HasNounMarkedReading(i))) return;
  DeleteWalk(i, [](const TReading& r) { return r.Mark != "\xA3" && r.NounMark != "n"; });
}

// Rule 34: "over" before an article is the preposition.
void Rule34Over(std::int16_t i) {
  if (!(F(i) == "over" && RC(i) > 1 && (F(i + 1) == "het" || F(i + 1) == "de"))) return;
  KeepOrMarked(i, 'p');
}

}  // namespace

// ---- Tests defined with the rule set -------------------------------------------------

namespace {

bool IsParticipleStop(const Walk& s) {
  if (s.AtEdge()) return false;
  const char mark = s.Part().ParticipleKind();
  return mark == 'g' || (mark == 'G' && HasDeclensionEnding(s.w, s.k));
}

}  // namespace

bool NearestVerbIsParticiple(std::int16_t a, std::int16_t k) {
  Walk ahead(a, k);
  ahead.Forward();
  while (!ahead.AtEdge() && !CodeOneOf(ahead, {"v", "2"})) ahead.Forward();
  if (IsParticipleStop(ahead)) return true;
  Walk behind(a, k);
  behind.Back();
  while (!behind.AtEdge() && !CodeOneOf(behind, {"v", "2"})) behind.Back();
  return IsParticipleStop(behind);
}

bool IsCoordinatedNoun(std::int16_t a, std::int16_t k) {
  if (!(C(a, k) == "n" && ClassCodeAt(a, k) != "2")) return false;
  Walk s(a, k);
  s.Back();
  while (!s.AtEdge() && s.CodeIs("a")) s.Back();
  if (s.AtEdge() || !(F(s.w) == "en" || F(s.w) == "of")) return false;
  s.Back();
  return !s.AtEdge() && s.CodeIs("n");
}

// ---- The rule set --------------------------------------------------------------------

// ---- The words the rules ask for ----------------------------------------------------

namespace {

constexpr WordListIndex kWordIndex(kPhraseRuleWords);
constexpr WordListIndex kStartIndex(kRuleStartWords);

}  // namespace

void TSentenceWords::Collect() {
  present_ = 0;
  starts_ = 0;
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      const std::string_view form = r->Form.view();
      AddListedWord(kPhraseRuleWords, kWordIndex, form, present_);
      AddListedWord(kRuleStartWords, kStartIndex, form, starts_);
    }
  }
}

void DutchPhraseRules() {
  SentenceStartRules();
  TSentenceWords words;
  words.Collect();
  const auto has = [&words](std::uint64_t bits) { return words.Any(bits); };
  const auto N = static_cast<std::int16_t>(WordCount - 1);
  for (std::int16_t i = 1; i <= N; ++i) {
    Rule1Re(i);
    if (has(PhraseRuleWord("dit"))) Rule2Dit(i);
    Rule3Must(i);
    Rule4AdverbAfterModal(i);
    AdverbBeforeParticiple(i);
    AdverbBeforeAdjective(i);
    AdverbBeforeParticle(i);
    AdverbAfterFullVerb(i);
    if (has(PhraseRuleWord("de"))) Rule5ParticipleAfterDe(i);
    Rule6NounFromAdjective(i);
    if (has(PhraseRuleWord("het"))) Rule7HetGerund(i);
    if (has(PhraseRuleWord("waar"))) Rule8Waar(i);
    Rule9AdjectiveAsNoun(i);
    if (has(PhraseRuleWord("jullie"))) Rule10Jullie(i);
    if (has(PhraseRuleWord("zowel"))) Rule11ZowelAls(i);
    if (has(PhraseRuleWord("tot"))) Rule12Tot(i);
    if (has(PhraseRuleWord("zeven"))) Rule13Zeven(i);
    Rule14ParticipleBeforePlural(i);
    if (has(PhraseRuleWord("zijn"))) Rule15ParticipleBeforeZijn(i);
    if (has(PhraseRuleWord("of"))) Rule16AfterOf(i);
    if (has(PhraseRuleWord("en"))) Rule17AfterEn(i);
    if (has(PhraseRuleWord("om"))) Rule18OmKwart(i);
    Rule19AfterPreposition(i);
    if (has(PhraseRuleWord("de"))) Rule20ParticipleAfterDe(i);
    if (has(PhraseRuleWord("te"))) Rule21Te(i);
    if (has(PhraseRuleWord("ruim"))) Rule22Ruim(i);
    if (has(PhraseRuleWord("met"))) Rule23Met(i);
    if (has(PhraseRuleWord("acht"))) Rule24Acht(i);
    Rule25AdjectiveOrVerb(i);
    Rule26FourWayAdjective(i);
    if (has(PhraseRuleWord("je"))) Rule27BeforeJe(i);
    if (has(PhraseRuleWord("laat") | PhraseRuleWord("laten"))) Rule28Laten(i);
    if (has(PhraseRuleWord("je"))) Rule29Je(i);
    Rule30AdjectiveOrNoun(i);
    if (!(has(PhraseRuleWord("die")) && Rule31Die(i)) && has(PhraseRuleWord("ons"))) Rule32Ons(i);
    Rule33CapitalisedName(i);
    if (has(PhraseRuleWord("over"))) Rule34Over(i);
    CompoundElementSense(i);
    DutchPhraseRulesSecondGroup(i, words);
  }
}

}  // namespace zr
