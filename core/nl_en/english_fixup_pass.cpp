#include "core/nl_en/english_fixup_pass.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/model/rule_trace.h"
#include "core/base/chars.h"
#include "core/dictionary/context_state.h"
#include "core/base/short_string.h"
#include "core/nl_words/entry_points.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_word_order.h"
#include "core/nl_en/sentence_words.h"

namespace zr {

namespace {

// ---- Notation of the rule tables --------------------------------------------
// Each reads the first reading of word x (part 1 unless a part is named); a
// word outside the sentence reads as empty.

const ShortString<40>& F(long x) { return FormAt(x); }
const ShortString<40>& L(long x) { return LemmaAt(x); }
const ShortString<2>& R(long x) { return RoleAt(x); }
const ShortString<1>& Mk(long x) { return MarkAt(x); }
int PartsAllocatedAt(long x) { return ReadingAt(x).PartsAllocated; }
int PartsUsedAt(long x) { return ReadingAt(x).PartsUsed; }
const ShortString<2>& C(long x, long k = 1) { return GrammarCodeAt(x, k); }
const ShortString<1>& K(long x) { return ClassCodeAt(x, 1); }
const ShortString<29>& T(long x) { return PartAt(x, 1).Text; }
const ShortString<29>& D(long x) { return PartAt(x, 1).DictionaryText; }
char A(long x) { return PartAt(x, 1).AuxiliaryKind(); }
std::int16_t S(long x) { return PartAt(x, 1).SemanticNumber; }
// The plain text of part 1: without the word's quote marks, in lower case.
Str255 P(long x) { return GetPartText(static_cast<std::int16_t>(x), PartAt(x, 1)); }
std::int16_t W() { return WordCount; }

bool IsNul(const ShortString<2>& code) { return code.view() == kNulCode; }

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

// The first of the word's stem variants (inflection forms found): 0, 1 or 2
// on "gaan" is a present form or the infinitive.
bool IsPresentOrInfinitiveGa(long x) {
  const std::uint8_t first = ReadingAt(x).FormCodes[1];
  return first == 0 || first == 1 || first == 2;
}

// Text of x := s: part 1 of the first reading, with the word's decoration.
void SetText(std::int16_t x, std::string_view s) {
  if (TReading* r = FirstReadingOf(x)) SetPartText(x, 1, *r, s);
}

// T(x) := s: the field itself, without decoration.
void SetPlainText(std::int16_t x, std::string_view s) {
  if (TReading* r = FirstReadingOf(x)) r->Parts[1].Text = s;
}

// Parts 2 .. n of the first reading are written as nothing.
void SilenceFurtherParts(std::int16_t x) {
  TReading* r = FirstReadingOf(x);
  if (r == nullptr) return;
  for (int k = 2; k <= r->PartsAllocated && k <= kMaxParts; ++k) r->Parts[k].Text = "*";
}

// Blanking: the word keeps its first reading, whose part 1 writes nothing.
void Blank(std::int16_t x) {
  KeepFirstReading(x);
  SetPlainText(x, "*");
}

void BlankAllParts(std::int16_t x) {
  Blank(x);
  SilenceFurtherParts(x);
}

void SetRole(std::int16_t x, std::string_view role) {
  if (TReading* r = FirstReadingOf(x)) r->Role = role;
}

char AsciiUpper(char c) { return static_cast<char>(IsAsciiLower(static_cast<Byte>(c)) ? c - 0x20 : c); }

// A (word, part) position moved with the cursor steps; the start and the end
// of the sentence are status 2, which leaves the position unchanged.
struct Walk {
  std::int16_t w;
  std::int16_t k;
  std::int16_t status = kStepMoved;

  Walk(long word, long part) : w(static_cast<std::int16_t>(word)), k(static_cast<std::int16_t>(part)) {}
  void Back() { PrevPosition(w, k, status); }
  void Forward() { NextPosition(w, k, status); }
  bool AtEdge() const { return status == kStepAtEdge; }
  const ShortString<2>& Code() const { return GrammarCodeAt(w, k); }
  const TTranslationPart& Part() const { return PartAt(w, k); }
};

// ---- The walk over the sentence ------------------------------------------------

// The Dutch forms the first tests of the rules ask for. The pass
// writes no form (it keeps readings, sets texts and codes, moves words and
// inserts a word with an empty form), so a word missing when the pass
// begins stays missing, and a rule whose first test needs it is not tried:
// it would answer as its test fails (no change, false).
constexpr std::string_view kFixupWords[] = {
    "bijeenkomst", "aan", "noord", "oosten", "westen", "zuiden", "zegt", "niet te", "willen", "om", "te",
    "zullen", "kunnen", "mogen", "zelf", "de", "zichzelf", "zou", "zouden", "jaar", "het", ",", "die", "dat",
};
constexpr WordListIndex kFixupWordIndex(kFixupWords);

consteval std::uint64_t FixupWord(std::string_view word) { return ListedWordBit(kFixupWords, word); }

// The rules of both loops, on the current word i.
class FixupWalk {
 public:
  void Loop1();
  void Loop2();

 private:
  // Loop 1.
  void ArticleBeforePreposition();  // 1
  void WeerBehindItsPhrase();       // 2a, 2b
  void AdverbBeforeEveryPhrase();
  void TimeAdverbBehindObject();
  void MeansBehindDirection();
  void BijeenkomstAan();           // 3
  bool CompassName();              // 4; true: rule 5 is skipped
  void ZegtNietTeWillen();         // 5
  void FinalOm();                  // 6
  bool TeBeforeZullenOrKunnen();   // 7; true: rules 8 and 9 are skipped
  bool TeBeforeMogen();            // 8; true: rule 9 is skipped
  void TeAndVerbBehindPhrase();    // 9
  void ReflexiveZelf();            // 10
  void ArticleAOrAn();             // 11
  void DeBeforeNumberAndJaar();    // 12
  void WillBeforeModal();          // 13a, 13b
  void ZichzelfAfterVerb();        // 14
  void ZouBeforeModal();           // 15
  void JaarAfterNumber();          // 16
  void InfinitiveTo();             // 17
  void FinalInfinitiveToModal();   // 18
  void VerbAfterFrontedClause();   // 19
  void HetAdjectiveZijn();         // 20
  void BeBeforeAble();             // 21
  void FinalPreposition();         // 22
  void PhrasalVerbBeforeObject();  // 23
  void ParticleOrPlainReadings();  // 24
  // Loop 2.
  bool DoubledTheOrTo();               // 25; true: go to rule 28
  bool DoubledToAfterLastPart();       // 26; true: go to rule 28
  void PrepositionAfterVerbIdiom();
  void DoubledComma();                 // 27
  void ProperNameWithNameParticles();  // 28
  void RelativeBetweenCommas();
  void NameBeforeHyphenatedNoun();
  void NounBeforeHyphenatedNoun();

  bool QualifiesForTo() const;
  static bool TakesToAfter(std::int16_t verb, std::int16_t infinitive);

  std::int16_t i = 1;
  // The words of kFixupWords in the sentence, read when the pass begins
  // (neither loop writes a form, so they hold for both).
  std::uint64_t present = ListedWordsInSentence(kFixupWords, kFixupWordIndex);
  bool All(std::uint64_t bits) const { return (present & bits) == bits; }
  bool Any(std::uint64_t bits) const { return (present & bits) != 0; }
};

void FixupWalk::Loop1() {
  const bool te = All(FixupWord("te"));
  i = 1;
  while (i < W()) {
    ZR_RULE("english-fixup/article-before-preposition", ArticleBeforePreposition());
    ZR_RULE("english-fixup/weer-behind-its-phrase", WeerBehindItsPhrase());
    ZR_RULE("english-fixup/adverb-before-every-phrase", AdverbBeforeEveryPhrase());
    ZR_RULE("english-fixup/time-adverb-behind-object", TimeAdverbBehindObject());
    ZR_RULE("english-fixup/means-behind-direction", MeansBehindDirection());
    if (All(FixupWord("bijeenkomst") | FixupWord("aan"))) ZR_RULE("english-fixup/bijeenkomst-aan", BijeenkomstAan());
    if (!(Any(FixupWord("noord") | FixupWord("oosten") | FixupWord("westen") | FixupWord("zuiden")) &&
          ZR_RULE("english-fixup/compass-name", CompassName()))) {
      if (All(FixupWord("zegt") | FixupWord("niet te") | FixupWord("willen"))) {
        ZR_RULE("english-fixup/zegt-niet-te-willen", ZegtNietTeWillen());
      }
    }
    if (All(FixupWord("om"))) ZR_RULE("english-fixup/final-om", FinalOm());
    if (te && !(Any(FixupWord("zullen") | FixupWord("kunnen")) &&
                ZR_RULE("english-fixup/te-before-zullen-or-kunnen", TeBeforeZullenOrKunnen())) &&
        !(All(FixupWord("mogen")) && ZR_RULE("english-fixup/te-before-mogen", TeBeforeMogen()))) {
      ZR_RULE("english-fixup/te-and-verb-behind-phrase", TeAndVerbBehindPhrase());
    }
    if (All(FixupWord("zelf"))) ZR_RULE("english-fixup/reflexive-zelf", ReflexiveZelf());
    ZR_RULE("english-fixup/article-a-or-an", ArticleAOrAn());
    if (All(FixupWord("de"))) ZR_RULE("english-fixup/de-before-number-and-jaar", DeBeforeNumberAndJaar());
    ZR_RULE("english-fixup/will-before-modal", WillBeforeModal());
    if (All(FixupWord("zichzelf"))) ZR_RULE("english-fixup/zichzelf-after-verb", ZichzelfAfterVerb());
    if (Any(FixupWord("zou") | FixupWord("zouden"))) ZR_RULE("english-fixup/zou-before-modal", ZouBeforeModal());
    if (All(FixupWord("jaar"))) ZR_RULE("english-fixup/jaar-after-number", JaarAfterNumber());
    ZR_RULE("english-fixup/infinitive-to", InfinitiveTo());
    ZR_RULE("english-fixup/final-infinitive-to-modal", FinalInfinitiveToModal());
    ZR_RULE("english-fixup/verb-after-fronted-clause", VerbAfterFrontedClause());
    if (All(FixupWord("het") | FixupWord(","))) ZR_RULE("english-fixup/het-adjective-zijn", HetAdjectiveZijn());
    ZR_RULE("english-fixup/be-before-able", BeBeforeAble());
    ZR_RULE("english-fixup/final-preposition", FinalPreposition());
    ZR_RULE("english-fixup/phrasal-verb-before-object", PhrasalVerbBeforeObject());
    ZR_RULE("english-fixup/particle-or-plain-readings", ParticleOrPlainReadings());
    ++i;
  }
}

void FixupWalk::Loop2() {
  const std::int16_t last = static_cast<std::int16_t>(W() - 1);
  for (i = 1; i <= last; ++i) {
    if (!ZR_RULE("english-fixup/doubled-the-or-to", DoubledTheOrTo()) &&
        !ZR_RULE("english-fixup/doubled-to-after-last-part", DoubledToAfterLastPart())) {
      if (All(FixupWord(","))) ZR_RULE("english-fixup/doubled-comma", DoubledComma());
    }
    ZR_RULE("english-fixup/preposition-after-verb-idiom", PrepositionAfterVerbIdiom());
    ZR_RULE("english-fixup/proper-name-with-name-particles", ProperNameWithNameParticles());
    if (All(FixupWord(",")) && Any(FixupWord("die") | FixupWord("dat"))) {
      ZR_RULE("english-fixup/relative-between-commas", RelativeBetweenCommas());
    }
    ZR_RULE("english-fixup/name-before-hyphenated-noun", NameBeforeHyphenatedNoun());
    ZR_RULE("english-fixup/noun-before-hyphenated-noun", NounBeforeHyphenatedNoun());
  }
}

// ---- Loop 1 rules ------------------------------------------------------------------

// 1. The article before a preposition is dropped: Dutch "de" of a fixed
// phrase that English says without one.
void FixupWalk::ArticleBeforePreposition() {
  if (MoveAttributeWithPhraseBehindNoun(i)) return;
  if (C(i) == "t" && PartsAllocatedAt(i) == 1 && C(i + 1) == "p" && T(i + 1) != "*") Blank(i);
}

// 2. "weer" (again) goes behind the noun phrase or adverb that follows the
// verb: "hij zag weer de man" -> "he saw the man again".
void FixupWalk::WeerBehindItsPhrase() {
  if (!(i > 1 && F(i) == "weer" && C(i - 1) == "v")) return;
  std::int16_t h = 0;
  std::int16_t hp = 0;
  const bool notFound = ScanNounPhrase(i, h, hp);
  if (!notFound) {
    // 2a
    if (h < W() && (F(h + 1) == "," || h == W() - 1 || C(h + 1) == "2")) MoveWordBefore(h + 1, i);
    return;
  }
  // 2b
  if (i < W() - 1 && C(i + 1) == "d" && (i == W() - 2 || C(i + 2) == "2" || F(i + 2) == ",")) {
    MoveWordBefore(static_cast<std::int16_t>(i + 2), i);
  }
}

// Dutch says the time of frequency before "vroeg"/"laat" ("elke dag vroeg");
// English says the single adverb first: "every day early" -> "early every
// day". The phrase is "elke"/"iedere" with its noun, or the two joined as one
// expression.
void FixupWalk::AdverbBeforeEveryPhrase() {
  if (i < 2) return;
  const std::string_view f = F(i).view();
  std::int16_t last = i;
  if (IsOneOf(f, {"elke", "iedere"})) {
    if (C(i + 1) != "n") return;
    last = static_cast<std::int16_t>(i + 1);
  } else if (!(f.starts_with("elke ") || f.starts_with("iedere "))) {
    return;
  }
  const auto adverb = static_cast<std::int16_t>(last + 1);
  if (adverb < W() && IsOneOf(F(adverb).view(), {"vroeg", "laat"}) && C(adverb) == "d" && T(adverb) != "*") {
    MoveWordAfter(static_cast<std::int16_t>(i - 1), adverb);
  }
}

// The noun phrase after word x closes its clause: the head h ends the
// sentence or stands before a comma or a subordinating conjunction.
bool NounPhraseClosesClause(std::int16_t x, std::int16_t& h) {
  std::int16_t hp = 0;
  if (ScanNounPhrase(x, h, hp)) return false;
  return h < W() && (F(h + 1) == "," || h == W() - 1 || C(h + 1) == "2");
}

// Dutch puts a time or frequency adverb between the verb and its object
// ("drinkt af en toe koffie"); English puts it after an object that closes
// the clause: "drinks coffee now and then".
void FixupWalk::TimeAdverbBehindObject() {
  // The adverb is a time word or a time expression ("elke dag").
  const bool timeWord = Mk(i) == "t" && (C(i) == "d" || F(i).Pos(" ") != 0);
  if (!(Direction == kDutchToEnglish && i > 1 && C(i - 1) == "v" && timeWord)) return;
  std::int16_t h = 0;
  if (NounPhraseClosesClause(i, h)) MoveWordBefore(static_cast<std::int16_t>(h + 1), i);
}

// Dutch says the means before the place ("met de fiets naar school");
// English says the place first: "to school by bike". The means is a "met"
// phrase the dictionary gives as "by" and its noun.
void FixupWalk::MeansBehindDirection() {
  if (!(Direction == kDutchToEnglish && i > 1 && F(i).StartsWith("met ") && P(i) == "by" && C(i + 1) == "p")) {
    return;
  }
  std::int16_t h = 0;
  if (NounPhraseClosesClause(static_cast<std::int16_t>(i + 1), h)) MoveWordBefore(static_cast<std::int16_t>(h + 1), i);
}

// 3. "bijeenkomst aan" is a meeting "to".
void FixupWalk::BijeenkomstAan() {
  if (i < W() - 1 && F(i) == "bijeenkomst" && F(i + 1) == "aan") {
    KeepFirstReading(static_cast<std::int16_t>(i + 1));
    SetText(static_cast<std::int16_t>(i + 1), "to");
  }
}

// 4. A compass word before a place name makes one hyphenated name:
// "noord Holland" -> "North-Holland".
bool FixupWalk::CompassName() {
  if (!(C(i) == "n" && Mk(i) == "\xA3" && i > 1 && IsOneOf(F(i - 1), {"noord", "oosten", "westen", "zuiden"}))) {
    return false;
  }
  const auto before = static_cast<std::int16_t>(i - 1);
  for (TReading* r = FirstReadingOf(before); r != nullptr; r = r->Next) {
    r->Mark = "\xA3";
    ShortString<29>& text = r->Parts[1].Text;
    if (DecorationAt(before) == 0 && !text.Empty()) text[1] = AsciiUpper(text[1]);
  }
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    ShortString<29>& text = r->Parts[1].Text;
    if (DecorationAt(i) == 0 && !text.Empty()) text[1] = AsciiUpper(text[1]);
    text = "-" + text;
  }
  return true;
}

// 5. "zegt niet te willen" -> "it doesn't" (say to want).
void FixupWalk::ZegtNietTeWillen() {
  if (i < W() - 2 && F(i) == "zegt" && F(i + 1) == "niet te" && F(i + 2) == "willen") {
    const auto next = static_cast<std::int16_t>(i + 1);
    KeepFirstReading(next);
    SetText(next, "it doesn't");
    SilenceFurtherParts(next);
  }
}

// 6. A final "om" left over from an om ... te group writes nothing.
void FixupWalk::FinalOm() {
  if (i == W() - 1 && F(i) == "om" && T(i) != "*") Blank(i);
}

// 7. "te zullen": the English verb needs no "to" of its own. "te kunnen"
// before its infinitive is "to be able to" ("om het pakket te kunnen
// bouwen": to be able to build the package); "can" has no infinitive.
bool FixupWalk::TeBeforeZullenOrKunnen() {
  if (!(F(i) == "te" && IsOneOf(F(i + 1), {"zullen", "kunnen"}))) return false;
  const auto next = static_cast<std::int16_t>(i + 1);
  if (F(next) == "kunnen" && C(i + 2) == "v" && T(i) == "to") {
    KeepFirstReading(next);
    SetText(next, T(i + 2).StartsWith("to ") ? "be able" : "be able to");
    return true;
  }
  Blank(i);
  return true;
}

// 8. "te mogen" -> "to be able to".
bool FixupWalk::TeBeforeMogen() {
  if (F(i) == "te" && F(i + 1) == "mogen") {
    const auto next = static_cast<std::int16_t>(i + 1);
    KeepFirstReading(next);
    SetText(next, "be able to");
    return true;
  }
  return false;
}

// 9. After an article, "te" and its verb go behind the noun phrase they
// qualify, keeping their order: "de te installeren pakketten" (the packages
// to install), also where the phrase is the subject before its verb ("De te
// gebruiken versie is": The version to use is), or one that a punctuation
// mark, a bracket, a preposition or a conjunction closes, as a manual names
// what an option works on: "de naam van het te tonen veld (sinds ...)": the
// name of the field to show (since ...). The phrase ends at its head noun,
// before a further noun of its own. "het" there is the article, which the
// analysis may have read as the pronoun ("it to show field").
void FixupWalk::TeAndVerbBehindPhrase() {
  if (!(F(i) == "te" && C(i + 1) == "v" && i > 1)) return;
  const bool het = C(i - 1) != "t" && F(i - 1) == "het" && PartsUsedAt(i - 1) == 1;
  if (!(C(i - 1) == "t" || het)) return;
  std::int16_t h = 0;
  std::int16_t hp = 0;
  if (ScanNounPhrase(static_cast<std::int16_t>(i + 1), h, hp)) return;
  // A compound split into its elements ends at its last element (a word
  // per element, all of one form: "configuratiebestand": configuration
  // file).
  while (h < W() && C(h) == "n" && (R(h) == "d" || (F(h + 1) == F(h) && C(h + 1) == "n"))) ++h;
  if (h != W() - 1 && !(C(h) == "n" && C(h + 1) != "n")) {
    const bool closed = IsOneOf(F(h + 1).view(), {",", ";", ":", "(", ")", "en", "of"}) ||
                        (C(h + 1) == "p" && !IsOneOf(F(h + 1).view(), {"te", "om"}));
    if (!closed) return;
  }
  if (het) SetText(static_cast<std::int16_t>(i - 1), "the");
  MoveWordBefore(static_cast<std::int16_t>(h + 1), i);
  MoveWordBefore(static_cast<std::int16_t>(h + 1), i);
}

// 10. "zelf" becomes the reflexive of the noun it refers to and, after a
// verb, goes behind that verb's object.
void FixupWalk::ReflexiveZelf() {
  if (!(F(i) == "zelf" && R(i) != "+")) return;
  bool nounBefore = false;
  Walk back(i, 1);
  for (;;) {
    back.Back();
    if (back.AtEdge()) break;
    if (back.Code() == "n") {
      ReflexivePronounFor(i, back.w, back.k);
      nounBefore = true;
      break;
    }
  }
  if (!nounBefore) {
    Walk forward(i, 1);
    for (;;) {
      forward.Forward();
      if (forward.AtEdge()) break;
      if (forward.Code() == "n") {
        ReflexivePronounFor(i, forward.w, forward.k);
        break;
      }
    }
    return;
  }
  if (!(i > 1 && C(i - 1) == "v")) return;
  std::int16_t h = 0;
  std::int16_t hp = 0;
  if (ScanNounPhrase(i, h, hp)) return;
  while (h < W() && C(h) == "n" && R(h) == "d") ++h;
  if (h < W() && (h + 1 == W() || C(h + 1) == "2" ||
                  (h < W() - 1 && C(h + 1) == "c" && !IsNounPhraseAfter(static_cast<std::int16_t>(h + 1))))) {
    // The moved word is met again further on; the role keeps it from being
    // handled twice.
    SetRole(i, "+");
    MoveWordBefore(static_cast<std::int16_t>(h + 1), i);
  }
}

// The spelling misleads for a few beginnings: "an hour", "an honest man",
// but "a university", "a European city", "a one-way street".
bool BeginsWithVowelSound(std::string_view plain, const ShortString<29>& text) {
  static constexpr std::array<std::string_view, 5> kSilentH = {"hour", "honest", "honour", "honor", "heir"};
  static constexpr std::array<std::string_view, 8> kConsonantSound = {"uni", "use", "usu", "uti",
                                                                      "eu",  "ewe", "one", "once"};
  for (std::string_view start : kSilentH)
    if (plain.substr(0, start.size()) == start) return true;
  for (std::string_view start : kConsonantSound)
    if (plain.substr(0, start.size()) == start) return false;
  return !text.Empty() && IsVowelLetter(text.First());
}

// 11. "een" as "a" or "an" by the sound of the next word.
void FixupWalk::ArticleAOrAn() {
  if (!(C(i) == "t" && PartsUsedAt(i) == 1 && HasArticleReadings(i))) return;
  if (BeginsWithVowelSound(P(i + 1).view(), T(i + 1))) {
    KeepReadingsWithText(i, "an");
    // "een ander pakket": English writes "an other" as one word.
    if (P(i + 1) == "other" && PartsUsedAt(i + 1) == 1) {
      SetPlainText(i, "another");
      SetPlainText(i + 1, "*");
    }
  } else {
    KeepReadingsWithText(i, "a");
  }
}

// 12. "de" before a number and "jaar" ("de twee jaar") writes nothing.
void FixupWalk::DeBeforeNumberAndJaar() {
  if (i < W() - 2 && F(i) == "de" && (C(i + 1) == "01" || (C(i + 1) == "a" && K(i + 1) == "3")) &&
      F(i + 2).Copy(1, 4) == "jaar") {
    SetPlainText(i, "*");
  }
}

// 13. "will can" is "will be able to", "will must" (of "moeten") "will have
// to"; "will" before "may", "must" or "should" is dropped otherwise.
void FixupWalk::WillBeforeModal() {
  // Only these words start the rules below. (Their first letter is asked
  // first, past an opening quote: the rule runs at every word.)
  std::string_view text = PartAt(i, 1).Text.view();
  if (text.starts_with('\'')) text.remove_prefix(1);
  if (text.empty()) return;
  if (const Byte first = LoCaseAscii(static_cast<Byte>(text[0])); first != 'm' && first != 's' && first != 'w') return;
  if (!PartTextIsOneOf(i, PartAt(i, 1).Text.view(), {"must", "should", "may", "want", "wants", "wanted", "will"})) {
    return;
  }
  const Str255 modal = P(i);
  auto next = static_cast<std::int16_t>(i + 1);
  // In a question the subject pronoun stands between the two verbs ("Moet
  // hij kunnen lezen?": must he be able to read?).
  if (C(next) == "n" && IsDutchSubjectPronoun(next) && C(next + 1) == "v") ++next;
  const Str255 following = P(next);
  // English modals do not stack: after another modal the infinitive
  // "kunnen" is "be able to" ("moet kunnen zwemmen" -> "must be able to
  // swim", "wil kunnen lezen" -> "wants to be able to read") and "moeten"
  // after "will" is "have to" ("zal moeten werken" -> "will have to work").
  if (IsOneOf(modal, {"must", "should", "may"}) && following == "can" && F(next) == "kunnen") {
    SetText(next, "be able to");
    KeepFirstReading(next);
    return;
  }
  if (IsOneOf(modal, {"want", "wants", "wanted"}) && C(i) == "v" && following == "can" && F(next) == "kunnen") {
    SetText(next, "to be able to");
    KeepFirstReading(next);
    return;
  }
  if (modal != "will") return;
  if (following == "can") {
    SetText(next, "be able to");
    KeepFirstReading(next);
  } else if (following == "must" && F(next) == "moeten") {
    SetText(next, "have to");
    KeepFirstReading(next);
  } else if (IsOneOf(following, {"may", "must", "should"})) {
    Blank(i);
  }
}

// 14. "zichzelf" after a verb: "themselves" after a plural verb form, else
// one of the singular reflexives.
void FixupWalk::ZichzelfAfterVerb() {
  if (!(C(i) == "v" && F(i + 1) == "zichzelf")) return;
  const auto next = static_cast<std::int16_t>(i + 1);
  const bool plural = PartAt(i, 1).TensePairs[1].Person == '2';
  WalkReading = FirstReadingOf(next);
  while (WalkReading != nullptr) {
    const bool themselves = WalkReading->Parts[1].Text == "themselves";
    if (themselves != plural) {
      DeleteReading(next, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

// 15. "zou moeten" is "would have to", "zou kunnen" is "could"; before
// another modal "zou" writes nothing.
void FixupWalk::ZouBeforeModal() {
  if (!IsOneOf(F(i), {"zou", "zouden"})) return;
  // "zou kunnen komen" -> "could come": "zou" says "could" and "kunnen"
  // nothing, also with the subject of a question or "niet" between them
  // ("could he come?", "could not come").
  for (std::int16_t j = static_cast<std::int16_t>(i + 1); j <= i + 3 && j < W(); ++j) {
    if (F(j) == "kunnen" && C(j) == "v" && P(j) == "can") {
      SetText(i, "could");
      Blank(j);
      return;
    }
    if (!(F(j) == "niet" || (C(j) == "n" && IsDutchSubjectPronoun(j)))) break;
  }
  if (!(C(i + 1) == "v" && A(i + 1) == 'm')) return;
  if (i + 2 < W() && F(i + 1) == "moeten" && F(i + 2) == "kunnen" && C(i + 2) == "v") {
    // "zou moeten kunnen gebruiken": should be able to use.
    SetText(i, "should");
    Blank(static_cast<std::int16_t>(i + 1));
    SetText(static_cast<std::int16_t>(i + 2), "be able to");
  } else if (F(i + 1) == "moeten") {
    SetText(static_cast<std::int16_t>(i + 1), "have to");
  } else {
    SetPlainText(i, "*");
  }
}

// 16. "jaar" after a number other than one is "years".
void FixupWalk::JaarAfterNumber() {
  if (!(i > 1 && F(i) == "jaar")) return;
  const bool afterNumeral =
      C(i - 1) == "a" && K(i - 1) == "3" && (T(i - 1) != "one" || (i > 2 && C(i - 2) == "a" && K(i - 2) == "3"));
  const bool afterNumber = C(i - 1) == "01" && F(i - 1) != "1";
  if (afterNumeral || afterNumber) SetText(i, "years");
}

// 17, step 1: word i is an infinitive that may need "to".
bool FixupWalk::QualifiesForTo() const {
  if (C(i) == "v" && ReadingsMatchFirst(i) && A(i) != 'm' && (IsInSemanticSet(S(i)) || F(i) == "zijn")) return true;
  const int n = PartsAllocatedAt(i);
  if (n <= 1) return false;
  for (int k : {n, n - 1}) {
    const TTranslationPart& part = PartAt(i, k);
    if (part.GrammarCode == "v" && ReadingsMatchFirst(i) && IsInSemanticSet(part.SemanticNumber)) return true;
  }
  return false;
}

// 17, step 3: the verb before the infinitive takes "to" in English.
bool FixupWalk::TakesToAfter(std::int16_t verb, std::int16_t infinitive) {
  if ((A(verb) == 'm' && IsWillenLemma(L(verb).view())) || FollowsToInfinitiveVerb(infinitive)) return true;
  if (!IsBareInfinitiveVerb(verb)) return false;
  if (L(verb) == "lat" && D(verb) == "let") return false;
  if (L(verb) == "blijv") return false;
  if (L(verb) == "ga" && IsPresentOrInfinitiveGa(verb)) return infinitive > 2 && L(infinitive - 2) == "zijn";
  return true;
}

// 17. "to" before an infinitive that English gives one: "wil gaan" -> "wants
// to go".
void FixupWalk::InfinitiveTo() {
  if (!(i > 1 && QualifiesForTo())) return;
  // A "niet" written as nothing (Doesn't he want to come?) stands between.
  auto before = static_cast<std::int16_t>(i - 1);
  while (before > 1 && F(before) == "*") --before;
  if (!(C(before) == "v" && ReadingsMatchFirst(before))) return;
  if (T(i).Pos(" ") != 0 && P(i).StartsWith("to")) return;
  if (!TakesToAfter(before, i)) return;
  // In a full sentence nothing can be inserted and the verb stays as it is.
  if (!InsertWord(i)) return;
  TReading* r = FirstReadingOf(i);
  r->Parts[1].GrammarCode = "t";
  SetPartText(i, 1, *r, "to");
  ++i;
}

// 18. A final infinitive goes back to the modal it belongs to, past adverbs:
// "kan het morgen doen" -> "can do it tomorrow".
void FixupWalk::FinalInfinitiveToModal() {
  if (!(i == W() - 1 && C(i) == "v" && ReadingsMatchFirst(i) && A(i) != 'm' && IsInSemanticSet(S(i)))) return;
  Walk back(i - 1, 1);
  if (i == 1) back.status = kStepAtEdge;
  while (!back.AtEdge() && back.Code() == "d" && F(back.w) != "niet") back.Back();
  if (back.AtEdge()) return;
  const std::int16_t w = back.w;
  if (F(w) == "niet" && w > 1 && C(w - 1) == "v" && A(w - 1) == 'm') {
    MoveWordAfter(w, i);
  } else if (C(w) == "v" && A(w) == 'm') {
    MoveWordAfter(w, i);
  }
}

// 19. After a fronted subordinate clause the verb goes behind its subject:
// "als ..., komt de man" -> "..., the man comes".
void FixupWalk::VerbAfterFrontedClause() {
  if (!(i > 1 && C(i) == "v" && ReadingsMatchFirst(i) && F(i - 1) == "," && C(1) == "2")) return;
  // An instruction the condition leads to has no subject to go behind:
  // "Indien ..., installeer de stabiele distributie" (..., install the
  // stable distribution). The agreement gave it the pair of no person.
  // (A stem that is also the third person, "wacht", is one only before
  // "dan".)
  const std::string_view verb = F(i).view().substr(0, F(i).view().find(' '));
  // ("zijn" and a plural in "-en" keep their subject: "Hoewel ..., zijn er
  // betere manieren".)
  if (PartAt(i, 1).TensePairs[1].Is('0', '0') && (!verb.ends_with('t') || F(i + 1) == "dan") && !verb.ends_with('n')) {
    return;
  }
  std::int16_t h = 0;
  std::int16_t hp = 0;
  if (!ScanNounPhrase(i, h, hp)) MoveWordBefore(static_cast<std::int16_t>(h + 1), i);
}

// 20. "het ADJ is ," -> the form of "zijn" right after "het".
void FixupWalk::HetAdjectiveZijn() {
  if (i < W() - 2 && F(i) == "het" && C(i + 1) == "a" && L(i + 2) == "zijn" && F(i + 3) == ",") {
    MoveWordAfter(i, static_cast<std::int16_t>(i + 2));
  }
}

// 21. "be" goes before "able".
void FixupWalk::BeBeforeAble() {
  // "able" with at most a quote on either side (asked first: the rule runs
  // at every word).
  const std::size_t length = PartAt(i, 1).Text.Length();
  if (length < 4 || length > 6) return;
  if (PartTextIs(i, PartAt(i, 1).Text.view(), "able") &&
      PartTextIs(static_cast<std::int16_t>(i + 1), PartAt(i + 1, 1).DictionaryText.view(), "be")) {
    MoveWordAfter(static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(i + 1));
  }
}

// 22. A final preposition of one part writes nothing: it is left behind by
// its verb. A preposition that is the sentence's only word ("Over.", a
// heading) has no verb and is kept, or the sentence would lose its word.
void FixupWalk::FinalPreposition() {
  if (i > 1 && i == W() - 1 && C(i) == "p" && PartsAllocatedAt(i) == 1 && ReadingsMatchFirst(i)) {
    SetPlainText(i, "*");
  }
}

// 23. A final phrasal verb goes before its object: "hij gooit de fles weg"
// ends "... throw away the bottle".
void FixupWalk::PhrasalVerbBeforeObject() {
  if (i != W() - 1) return;
  const int n = PartsAllocatedAt(i);
  const bool verb = C(i) == "v" || (IsNul(C(i)) && n > 2 && C(i, 2) == "v");
  if (!verb) return;
  const bool particle = (n >= 2 && C(i, 2) == "p" && PartAt(i, 2).ClassCode == "4") || HasVerbWithParticlePart(i) ||
                        (n >= 1 && n <= kMaxParts && GetPartText(i, PartAt(i, n)) == "of");
  if (!particle) return;

  // 1
  Walk p(i, 1);
  p.Back();
  if (!p.AtEdge()) {
    if (F(p.w) == "te" || (p.Code() == "v" && p.Part().AuxiliaryKind() == 'm')) {
      p.Back();
    } else if (p.w > 1 && p.Code() == "c" && C(p.w - 1) == "v") {
      p.w = static_cast<std::int16_t>(p.w - 1);
      p.k = 1;
      p.Back();
    }
  }
  // 2
  if (F(p.w) == "niet") p.Back();
  while (!p.AtEdge() && IsNul(p.Code())) p.Back();
  // 3. The object must be a noun that is not the clause's subject.
  if (p.AtEdge() || p.Code() != "n" || IsDutchSubjectPronoun(p.w) || p.Part().AgreementMark == "1") return;
  if (R(p.w) == "D" && p.w > 1 && PartAt(p.w - 1, 1).AgreementMark == "1") return;
  // 4. Back to the start of its noun phrase.
  if (p.k > 1 && IsNul(C(p.w))) p.Back();
  if (!p.AtEdge()) {
    p.Back();
    while (!p.AtEdge() && p.Code() == "n") p.Back();
    while (!p.AtEdge() && ((p.Code() == "a" && p.Part().ClassCode != "2") || p.Code() == "r")) p.Back();
  }
  // 5
  if (!p.AtEdge() &&
      (p.Code() == "t" || F(p.w) == "ter" || (p.Code() == "a" && p.Part().ClassCode == "2" && F(p.w) != "die"))) {
    p.Back();
  }
  // 6
  if (!p.AtEdge()) {
    if (p.Code() == "p" && !(PartsAllocatedAt(p.w) == 2 && C(p.w) == "v")) return;
    if (F(p.w) == "die") return;
  }
  // 7
  if (F(i - 1) == "te" && F(p.w) == "om") Blank(p.w);
  // 8
  std::int16_t o = 1;
  if (!p.AtEdge()) {
    Walk next(p.w, p.k);
    next.Forward();
    o = next.w;
  }
  // 9. Only the readings with the particle (or "of") stay.
  WalkReading = FirstReadingOf(i);
  while (WalkReading != nullptr) {
    const TReading& r = *WalkReading;
    const int last = r.PartsAllocated;
    const bool keep =
        last > 1 && last <= kMaxParts && (r.Parts[last].GrammarCode == "p" || GetPartText(i, r.Parts[last]) == "of");
    if (keep) {
      WalkReading = WalkReading->Next;
    } else {
      DeleteReading(i, WalkReading);
    }
  }
  // 10
  const auto at = [](int x) { return static_cast<std::int16_t>(x); };
  if (F(i - 1) == "te" || F(i - 1) == "niet") {
    MoveWordAfter(at(o - 1), at(i - 1));
    MoveWordAfter(o, i);
  } else if (i > 2 && C(i - 1) == "c" && C(i - 2) == "v") {
    MoveWordAfter(at(o - 1), at(i - 2));
    MoveWordAfter(o, at(i - 1));
    MoveWordAfter(at(o + 1), i);
  } else {
    MoveWordAfter(at(o - 1), i);
  }
}

// 24. A verb with readings with and without a particle keeps the particle
// readings when a noun phrase (its object) follows, the plain ones
// otherwise.
void FixupWalk::ParticleOrPlainReadings() {
  if (!(C(i) == "v" && IsOnlyVerbal(i) && !IsAuxiliaryVerbAt(i, 1) && !ReadingsDifferInThirdFeature(i))) return;
  bool particleSeen = false;
  bool plainSeen = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr && !(particleSeen && plainSeen); r = r->Next) {
    const ShortString<2>& code = r->Parts[1].GrammarCode;
    if (code != "v" && code != "40") continue;
    if (r->PartsAllocated >= 2 && r->Parts[2].GrammarCode == "p") {
      particleSeen = true;
    } else {
      plainSeen = true;
    }
  }
  if (!(particleSeen && plainSeen)) return;
  const bool object = IsNounPhraseAfter(i);
  WalkReading = FirstReadingOf(i);
  while (WalkReading != nullptr) {
    const TReading& r = *WalkReading;
    const int last = r.PartsAllocated;
    const bool particleReading = (last > 1 && last <= kMaxParts && r.Parts[last].GrammarCode == "p") ||
                                 (r.Parts[1].GrammarCode == "r" && IsNul(r.Parts[2].GrammarCode));
    if (particleReading != object) {
      DeleteReading(i, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

// ---- Loop 2 rules ------------------------------------------------------------------

// 25. Of two words both written "the" (or "to"), only the second is written.
bool FixupWalk::DoubledTheOrTo() {
  if (PartsAllocatedAt(i) == 1 && ((T(i) == "the" && T(i + 1) == "the") || (T(i) == "to" && T(i + 1) == "to"))) {
    Blank(i);
    return true;
  }
  return false;
}

// 26. A translation ending in "to" before a word "to": the second goes.
bool FixupWalk::DoubledToAfterLastPart() {
  const int n = PartsAllocatedAt(i);
  if (n > 1 && n <= kMaxParts && PartAt(i, n).Text == "to" && T(i + 1) == "to") {
    const auto next = static_cast<std::int16_t>(i + 1);
    KeepFirstReading(next);
    SetPlainText(next, "*");
    return true;
  }
  return false;
}

// A verb idiom whose English ends in its own preposition ("op zoek gaan":
// "look for") already says the Dutch preposition that follows it ("naar"):
// that preposition writes nothing ("look for the map", not "look for to").
void FixupWalk::PrepositionAfterVerbIdiom() {
  const TReading& r = ReadingAt(i);
  int last = r.PartsAllocated;
  if (last < 2 || last > kMaxParts) return;
  // Trailing object placeholders are not words of the idiom.
  while (last > 1 && r.Parts[last].Text == "*") --last;
  // The English classes: a verb first, a preposition last.
  if (last < 2 || r.Parts[last].OriginalGrammarCode != "p" || r.Parts[1].OriginalGrammarCode != "v") return;
  if (F(i).view().find(' ') == std::string_view::npos) return;
  // The idiom's other Dutch words stay behind it as blanks.
  auto next = static_cast<std::int16_t>(i + 1);
  while (next < W() && T(next) == "*" && C(next) != "p") ++next;
  if (C(next) != "p" || PartsAllocatedAt(next) != 1 || T(next) == "*") return;
  // A preposition that is itself a word of the idiom ("zoek ... naar") is
  // what the idiom's English preposition translates.
  // (A word with no form of its own is the rest of the idiom before it.)
  const std::string_view prep = F(next).view();
  if (prep.empty()) return;
  std::string_view rest = F(i).view();
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    if (rest.substr(0, blank) == prep) return;
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  KeepFirstReading(next);
  SetPlainText(next, "*");
}

// 27. Of two commas in a row only the first is written.
void FixupWalk::DoubledComma() {
  if (F(i) == "," && F(i + 1) == ",") SetPlainText(static_cast<std::int16_t>(i + 1), "*");
}

// 28. A capitalised proper name is written as typed; the name particles
// before it ("van der" in "Van der Berg") write nothing.
// A relative clause set off by a comma ("Ik ken de man, die daar woont")
// adds to a noun it does not pick out: English opens it with "who" after a
// person and "which" after a thing, never with "that".
void FixupWalk::RelativeBetweenCommas() {
  if (!(i > 2 && IsOneOf(F(i).view(), {"die", "dat"}) && F(i - 1) == "," && P(i) == "that")) return;
  // The determiner of the next noun opens no clause ("..., that approval is
  // cancelled").
  if (C(i) == "a") return;
  const TReading& noun = ReadingAt(i - 2);
  if (!(C(i - 2) == "n" || (noun.PartsAllocated > 0 && noun.Parts[noun.PartsAllocated].GrammarCode == "n"))) return;
  // (A pronoun before the comma is no noun this clause adds to.)
  if (IsOneOf(F(i - 2).view(), {"het", "dat", "dit", "die", "ik", "hij", "zij", "ze", "wij", "we", "u", "men"})) return;
  SetText(i, Mk(i - 2) == "o" ? "who" : "which");
}

// Dutch joins a name to the noun it modifies with a hyphen ("de
// Debian-distributie", "een PDF-bestand", "de Shift-toets"); English writes
// the two apart: "the Debian distribution", "a PDF file", "the Shift key".
// Only a name written as typed (no translation) before a translated noun
// that ends the compound: a hyphen before an adjective stays ("Unix-achtig":
// Unix-like).
void FixupWalk::NameBeforeHyphenatedNoun() {
  if (!(Direction == kDutchToEnglish && i > 1 && ReadingCountAt(i) > 0 && C(i) == "n" && T(i).Length() > 1 &&
        T(i).StartsWith("-"))) {
    return;
  }
  if (i < W() && T(i + 1).StartsWith("-")) return;
  const std::string_view name = T(i - 1).view();
  const std::string_view form = F(i - 1).view();
  if (name.empty() || name.size() != form.size() || name.front() == '-' ||
      !IsAsciiUpper(static_cast<Byte>(name.front())))
    return;
  for (std::size_t k = 0; k < name.size(); ++k) {
    if (LoCaseChar(static_cast<Byte>(name[k])) != LoCaseChar(static_cast<Byte>(form[k]))) return;
  }
  ShortString<29>& text = FirstReadingOf(i)->Parts[1].Text;
  text = text.view().substr(1);
}

// A compound of two Dutch nouns written with a hyphen ("de
// gebruikers-interface", "een tekst-bestand") translates part by part in the
// same order; English writes the two apart, the first a modifier in the
// singular: "the user interface", "a text file". Only two translated nouns:
// a name before the hyphen is the rule above's, and a part that is itself a
// hyphen's continuation ("x-as-label") is left as it is.
void FixupWalk::NounBeforeHyphenatedNoun() {
  if (!(Direction == kDutchToEnglish && i > 1 && ReadingCountAt(i) > 0 && C(i) == "n" && T(i).Length() > 1 &&
        T(i).StartsWith("-") && ReadingCountAt(i - 1) > 0 && C(i - 1) == "n")) {
    return;
  }
  if (i < W() && T(i + 1).StartsWith("-")) return;
  const std::string_view before = T(i - 1).view();
  const std::string_view form = F(i - 1).view();
  if (before.size() < 2 || before.front() == '-' || form.empty() || form.front() == '-') return;
  if (!std::all_of(before.begin(), before.end(), [](char c) { return IsAsciiLower(static_cast<Byte>(c)); })) return;
  // A word that kept its Dutch letters is a name or no translation.
  if (before.size() == form.size()) {
    bool same = true;
    for (std::size_t k = 0; k < before.size(); ++k) {
      same = same && LoCaseChar(static_cast<Byte>(before[k])) == LoCaseChar(static_cast<Byte>(form[k]));
    }
    if (same) return;
  }
  // The plural before the hyphen ("gebruikers", "pakketten") is a modifier.
  if (K(i - 1) == "2" && before.size() > 3 && before.back() == 's' && !before.ends_with("ss")) {
    std::string singular(before.substr(0, before.size() - 1));
    if (singular.ends_with("ie")) {
      singular.replace(singular.size() - 2, 2, "y");
    } else if (singular.ends_with("sse") || singular.ends_with("xe")) {
      singular.pop_back();
    }
    FirstReadingOf(i - 1)->Parts[1].Text = std::string_view(singular);
  }
  ShortString<29>& text = FirstReadingOf(i)->Parts[1].Text;
  text = text.view().substr(1);
}

void FixupWalk::ProperNameWithNameParticles() {
  if (!(Direction == kDutchToEnglish && i > 1 && R(i) == "D")) return;
  std::int16_t j = static_cast<std::int16_t>(i - 1);
  while (j > 0 && R(j) == "d") --j;
  if (!((j == 0 || DecorationAt(j) == 0) && DecorationAt(i + 1) == 0 && DecorationAt(j + 1) == 1)) return;
  auto x = static_cast<std::int16_t>(j + 1);
  // A compound that opens the sentence with a plural head names things,
  // not a place or a person: its capital is the sentence's
  // ("Rommelbestanden zijn ...": Junk files are ...).
  auto head = x;
  while (head <= W() && R(head) == "d") ++head;
  if (j == 0 && R(head) == "D" && ClassCodeAt(head, 1) == "2") return;
  while (x <= W() && R(x) == "d") {
    BlankAllParts(x);
    ++x;
  }
  if (R(x) != "D") return;
  BlankAllParts(x);
  TReading* r = FirstReadingOf(x);
  ShortString<29>& text = r->Parts[1].Text;
  text = r->Form;
  if (!text.Empty()) text[1] = static_cast<char>(UpCaseChar(static_cast<Byte>(r->Form[1])));
}

}  // namespace

// ---- The pass ------------------------------------------------------------------------

void EnglishFixupPass() {
  FixupWalk walk;
  walk.Loop1();
  walk.Loop2();
}

// ---- Tests of the pass -----------------------------------------------------------------

bool HasArticleReadings(std::int16_t a) {
  bool seenA = false;
  bool seenAn = false;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    const Str255 text = GetPartText(a, r->Parts[1]);
    if (text == "a") {
      seenA = true;
    } else if (text == "an") {
      seenAn = true;
    } else {
      return false;
    }
  }
  return seenA && seenAn;
}

void KeepReadingsWithText(std::int16_t a, std::string_view text) {
  WalkReading = FirstReadingOf(a);
  while (WalkReading != nullptr) {
    if (GetPartText(a, WalkReading->Parts[1]) != text) {
      DeleteReading(a, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

bool ReadingsDifferInThirdFeature(std::int16_t a) {
  const TReading* first = FirstReadingOf(a);
  if (first == nullptr) {
    CurrentReading = nullptr;
    return false;
  }
  const char mark = first->Parts[1].ParticipleKind();
  for (CurrentReading = first->Next; CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    if (CurrentReading->Parts[1].ParticipleKind() != mark) return true;
  }
  return false;
}

bool FollowsToInfinitiveVerb(std::int16_t a) {
  if (a <= 1) return false;
  Walk back(a - 1, 1);
  while (!IsOneOf(back.Code(), {"v", "2", "w"}) && !back.AtEdge()) back.Back();
  if (back.Code() != "v") return false;
  const std::int16_t w = back.w;
  if (!IsBareInfinitiveVerb(w) || L(w) == "lat" || L(w) == "blijv") return false;
  // "gaan" + infinitive is the future ("going to") only after a form of
  // "zijn"; otherwise it is the motion verb, which takes a bare infinitive.
  if (L(w) == "ga" && IsPresentOrInfinitiveGa(w)) return w > 1 && L(w - 1) == "zijn";
  return true;
}

void ReflexivePronounFor(std::int16_t target, std::int16_t sourceWord, std::int16_t sourcePart) {
  TReading* r = FirstReadingOf(target);
  if (r == nullptr) return;
  const ShortString<1>& code = PartAt(sourceWord, sourcePart).ClassCode;
  std::string_view text = "zelf";
  if (code == "1") {
    text = "himself";
  } else if (code == "2") {
    text = "themselves";
  } else if (code == "3") {
    text = "herself";
  } else if (code == "4") {
    text = "itself";
  } else if (code == "5") {
    text = "myself";
  } else if (code == "6") {
    text = "ourselves";
  } else if (code == "7" || code == "8") {
    text = "yourself";
  }
  SetPartText(target, 1, *r, text);
}

bool NoFirstPersonSingularAfter(std::int16_t word, std::int16_t part) {
  Walk p(word, part);
  p.Forward();
  bool stopped = false;
  while (!p.AtEdge()) {
    if ((Direction == kDutchToEnglish && F(p.w) == "ik") || (Direction == kEnglishToDutch && F(p.w) == "i") ||
        IsOneOf(PartAt(p.w, p.k).GrammarCode, {"v", "w", "2"})) {
      stopped = true;
      break;
    }
    p.Forward();
  }
  if (stopped && F(p.w) == "i") return false;
  return F(p.w) != "ik";
}

}  // namespace zr
