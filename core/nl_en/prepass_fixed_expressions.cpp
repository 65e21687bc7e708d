// Fixed expressions of instructions and manuals that the word-by-word
// readings and the multi-word entries cannot give: an imperative whose verb
// a multi-word entry would carry off ("Houd er rekening mee dat"), the
// imperative of "zijn" ("Wees voorzichtig"), the first person plural
// exhortation ("Laten we ... maken"), set phrases that open a main clause
// ("Strikt gesproken", "Voorts"), and words whose reading their place in
// the clause settles ("toen" as "then", "al de" as "all the", an ordinal
// as the subject). Run before the first pass, while every word still has
// all its readings.
#include <cstdint>
#include <string_view>

#include "core/model/reading_tests.h"
#include "core/model/rule_trace.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/prepass_notation.h"
#include "core/nl_en/sentence_words.h"

namespace zr {

using namespace prepass;

namespace {

// The word writes nothing and passes as an adverbial.
void BlankWord(long k) {
  OnlyOne(k);
  SetStoredText(k, "*");
  SetG(k, "d");
}

// The verb reading whose dictionary sense is `sense` is the only one left.
void KeepSense(long k, std::string_view sense) {
  DeleteWalk(k, [sense](const TReading& r) {
    return !(r.Parts[1].GrammarCode == "v" && r.Parts[1].DictionaryText.view() == sense);
  });
}

// "Wees" opening a sentence before an adjective or "er" is the imperative of
// "zijn": "Wees voorzichtig" (Be careful), not the past of "wijzen".
void OpeningWees(std::int16_t i) {
  if (!(i == 1 && F(1) == "wees" && WordCount > 2 && (Has(2, "a") || Has(2, "d") || F(2) == "er"))) return;
  OnlyOne(1);
  SetText(1, "be");
  SetG(1, "d");
  // Past a linking adverb ("Wees echter voorzichtig") to the adjective.
  long k = 2;
  for (std::string_view adverb : {"echter", "dus", "daarom", "dan", "ook", "altijd", "steeds", "wel"}) {
    if (F(2) == adverb) k = 3;
  }
  if (k == 3) Keep(2, 'd');
  if (Has(k, "a")) Keep(k, 'a');
}

// "Houd er rekening mee dat" / "Houd rekening met": an instruction to keep
// something in mind. The multi-word entry "rekening houden" would carry the
// verb to "rekening" and lose the imperative.
void KeepInMind(std::int16_t i) {
  if (!(i == 1 && F(1) == "houd")) return;
  // An adverb may stand after "er" ("Houd er echter rekening mee dat",
  // "Houd er ook rekening mee dat"): the instruction takes it in its English
  // place, and the adverb writes nothing of its own ("wel" only stresses).
  std::string_view instruction = "keep in mind";
  std::int16_t n = 0;
  if (F(2) == "er" && F(4) == "rekening") {
    if (F(3) == "echter") instruction = "keep in mind, however,";
    if (F(3) == "ook") instruction = "also keep in mind";
    if (F(3) == "altijd" || F(3) == "steeds") instruction = "always keep in mind";
    if (instruction != "keep in mind" || F(3) == "wel") n = 1;
  }
  if (F(2) == "er" && F(3 + n) == "rekening" && F(4 + n) == "mee" && F(5 + n) == "dat") {
    KeepSense(1, "keep");
    SetText(1, instruction);
    BlankWord(2);
    if (n == 1) BlankWord(3);
    BlankWord(3 + n);
    BlankWord(4 + n);
  } else if (F(2) == "rekening" && F(3) == "met") {
    // "Houd rekening met de vereisten": keep the requirements in mind.
    KeepSense(1, "keep");
    SetText(1, "keep in mind");
    BlankWord(2);
    BlankWord(3);
  }
}

// A comma, a colon, a conjunction, a subordinator or a question word that
// opens an indirect question ends the clause of an opening verb.
bool IsClauseEnd(long k) {
  if (F(k) == "," || F(k) == ";" || F(k) == ":" || G(k) == "2" || G(k) == "c") return true;
  for (std::string_view word : {"hoe", "wat", "waar", "wanneer", "waarom", "welke", "welk", "wie", "of", "dat", "om"}) {
    if (F(k) == word) return true;
  }
  return false;
}

// "Laten we" + the clause's infinitive: "let's".
void LetUs(std::int16_t i) {
  if (!(i == 1 && F(1) == "laten" && (F(2) == "we" || F(2) == "wij"))) return;
  KeepSense(1, "let");
  SetText(1, "let's");
  BlankWord(2);
  // "eens" softens the exhortation and has no English word.
  if (F(3) == "eens") BlankWord(3);
  // The clause's infinitive, last before its end, comes after "let's". An
  // "en" or "of" before any infinitive joins words of the object ("de
  // nieuwe en oude versies vergelijken"), not two clauses.
  std::int16_t infinitive = 0;
  for (std::int16_t k = 3; k < WordCount; ++k) {
    if (IsClauseEnd(k) && (infinitive != 0 || G(k) != "c")) break;
    if (Has(k, "v") && EndsWith(F(k).view(), "en")) infinitive = k;
  }
  // "kort" or "kortstondig" that says how the doing goes, before the
  // infinitive or an object, is "briefly" ("Laten we nu kort de opties
  // bekijken", "... de opties kort bekijken"), not the adjective "short".
  for (std::int16_t k = 3; k < infinitive; ++k) {
    if (!In(F(k).view(), {"kort", "kortstondig"})) continue;
    if (!(k + 1 == infinitive || G(k + 1) == "t" || G(k + 1) == "d")) continue;
    OnlyOne(k);
    SetG(k, "d");
    SetText(k, "briefly");
  }
  // Adverbs right after "we" stay before it ("Laten we nu kort de opties
  // bekijken": let's now briefly look at the options).
  std::int16_t anchor = 2;
  while (anchor + 1 < infinitive && G(anchor + 1) == "d" && Sure(anchor + 1) && F(anchor + 1) != "eens") ++anchor;
  if (infinitive > anchor + 1) MoveWordAfter(anchor, infinitive);
}

// "om er voor te zorgen dat" is "om ervoor te zorgen dat" (to make sure
// that): the two words are joined, so the entry "zorgen ervoor" finds its
// adverb.
void ErVoorZorgen(std::int16_t i) {
  if (!(i > 1 && F(i - 1) == "om" && F(i) == "er" && F(i + 1) == "voor" && F(i + 2) == "te" && F(i + 3) == "zorgen" &&
        F(i + 4) == "dat")) {
    return;
  }
  RemoveWord(i);
  OnlyOne(i);
  if (TReading* r = FirstReadingOf(i)) r->Form = "ervoor";
  SetStoredText(i, "*");
  SetG(i, "d");
}

// An opening "Zorg er voor dat" is "Make sure that", as "Zorg ervoor dat" is,
// and so is the shorter "Zorg dat" of an instruction, opening the sentence
// or after "en" or a comma ("Zorg dat de optie is aangevinkt": Make sure
// that the option is checked; not "Care that").
void OpeningMakeSure(std::int16_t i) {
  if (F(i) == "zorg" && F(i + 1) == "dat" && i + 2 < WordCount &&
      (i == 1 || F(i - 1) == "en" || F(i - 1) == "," || F(i - 1) == ":")) {
    KeepSense(i, "care");
    SetText(i, "make sure");
    return;
  }
  if (!(i == 1 && F(1) == "zorg" && F(2) == "er" && F(3) == "voor" && F(4) == "dat")) return;
  KeepSense(1, "care");
  SetText(1, "make sure");
  BlankWord(2);
  BlankWord(3);
}

// "heet" is the verb "heten" (is called) unless a copula, a degree adverb
// or an article stands before it ("is heet", "te heet", "een heet
// probleem"): as an adjective in any other place it would be inflected.
void HeetIsCalled(std::int16_t i) {
  if (!(i > 1 && F(i) == "heet" && Has(i, "v"))) return;
  // "hoe het heet" (what it is called) has a rule of its own.
  if (F(i - 1) == "het" && F(i - 2) == "hoe") return;
  for (std::string_view before :
       {"is",   "was", "zijn", "waren", "wordt", "werd",  "worden", "blijft", "bleef", "lijkt", "te",
        "zeer", "erg", "heel", "zo",    "niet",  "nogal", "vrij",   "een",    "en",    "of"}) {
    if (F(i - 1) == before) return;
  }
  Keep(i, 'v');
}

// "wist" before the article or determiner of an object, after a noun, is
// "wissen" (erases): the past of "weten" (knew) takes a clause or "het"
// far more often in a manual ("wist dat", "wist niet").
void WistErases(std::int16_t i) {
  if (!(i > 1 && F(i) == "wist" && G(i - 1) == "n")) return;
  bool determiner = false;
  for (std::string_view next :
       {"de", "een", "alle", "deze", "dit", "die", "uw", "zijn", "haar", "hun", "elke", "ieder"}) {
    determiner = determiner || F(i + 1) == next;
  }
  if (!determiner) return;
  DeleteWalk(i, [](const TReading& r) { return r.Lemma.view() != "wis"; });
}

// "eerder dan" before a prepositional phrase weighs two places, "rather than
// in ...": before a participle or a time it stays "earlier than".
void RatherThan(std::int16_t i) {
  if (!(F(i) == "eerder" && F(i + 1) == "dan" && G(i + 2) == "p" && Sure(i + 2))) return;
  Keep(i, 'd');
  OnlyOne(i);
  SetText(i, "rather");
  Keep(i + 1, 'c');
}

// "velden" is the plural of "veld" (fields); the past of "vellen" (felled)
// has no place in a manual.
void VeldenFields(std::int16_t i) {
  if (F(i) == "velden" && Has(i, "n")) Keep(i, 'n');
}

// "Laat (het) ons weten" / "Laat het me weten" opening an instruction or
// following its comma asks the reader to tell: "Let us know", "Let me
// know" (the "het" has no English word).
void LetUsKnow(std::int16_t i) {
  if (!(F(i) == "laat" && (i == 1 || F(i - 1) == "," || F(i - 1) == ";" || F(i - 1) == ":"))) return;
  long k = i + 1;
  if (F(k) == "het") ++k;
  const bool us = F(k) == "ons";
  if (!((us || F(k) == "me" || F(k) == "mij") && F(k + 1) == "weten")) return;
  KeepSense(i, "let");
  if (F(i + 1) == "het") BlankWord(i + 1);
  OnlyOne(k);
  SetStoredText(k, us ? "us know" : "me know");
  SetG(k, "d");
  BlankWord(k + 1);
}

// Word a leaves the sentence and the word after it takes its capital, as
// the first word of the sentence does ("Al de vertalers": "All the
// translators").
void RemoveKeepingCapital(std::int16_t a) {
  const std::uint8_t removed = DecorationAt(a);
  RemoveWord(a);
  std::uint8_t& next = SentenceModel.Sentence[a].Decoration;
  if (removed < kDecorationUnchanged && next < kDecorationUnchanged) {
    next = static_cast<std::uint8_t>(removed % 3 + next / 3 * 3);
  }
}

// A clause boundary before word k: the sentence's start, a comma, a
// semicolon or a colon.
bool AtClauseStart(long k) { return k == 1 || In(F(k - 1).view(), {",", ";", ":"}); }

// "Strikt gesproken" opening a clause is the set phrase "strictly
// speaking", an adverbial before the verb of the main clause ("Strikt
// gesproken is Linux enkel een kernel"), not the participle of "spreken".
void StrictlySpeaking(std::int16_t i) {
  if (!(F(i) == "strikt" && F(i + 1) == "gesproken" && AtClauseStart(i) && i + 2 < WordCount)) return;
  RemoveWord(static_cast<std::int16_t>(i + 1));
  OnlyOne(i);
  SetText(i, "strictly speaking");
  SetG(i, "d");
}

// "Voorts" adds a further point: "furthermore", wherever it stands.
void Furthermore(std::int16_t i) {
  if (!(F(i) == "voorts" && N(i) > 0)) return;
  SettleAsAdverb(i, "furthermore");
}

// "al" before "de" or "het" opening a clause or after a preposition is the
// quantifier "all" of the noun phrase ("Al de algemene documentatie", "van
// al het werk"), not "already": no verb stands before it to be qualified.
void AllThe(std::int16_t i) {
  if (!(F(i) == "al" && (F(i + 1) == "de" || F(i + 1) == "het") && i + 2 < WordCount)) return;
  if (!(AtClauseStart(i) || (i > 1 && G(i - 1) == "p" && Sure(i - 1)))) return;
  // The article opens a noun phrase: an adjective or a noun follows it.
  if (!(Has(i + 2, "n") || Has(i + 2, "a"))) return;
  RemoveKeepingCapital(i);
  OnlyOne(i);
  SetG(i, "t");
  SetText(i, "all the");
}

// "voorkomend(e)" after "meest", "veel" or "vaak" is "common" ("de meest
// voorkomende fouten": the most common errors; "Het is veel voorkomend
// dat": It is common that), not a form of "voorkomen" (prevent).
void CommonlyOccurring(std::int16_t i) {
  if (!(i > 1 && (F(i) == "voorkomend" || F(i) == "voorkomende"))) return;
  if (!In(F(i - 1).view(), {"meest", "veel", "vaak", "vaakst"})) return;
  OnlyOne(i);
  SetG(i, "a");
  SetText(i, "common");
  if (F(i - 1) != "meest") {
    OnlyOne(i - 1);
    if (F(i - 1) == "vaakst") {
      SetText(i - 1, "most");
    } else {
      SetStoredText(i - 1, "*");
    }
    SetG(i - 1, "d");
  }
}

// "namen" is the plural of "naam" (names) unless a subject pronoun stands
// next to it: "ze namen de trein" (took) is the past of "nemen".
void NamenNames(std::int16_t i) {
  if (!(F(i) == "namen" && Has(i, "n") && Has(i, "v"))) return;
  for (std::string_view pronoun : {"ze", "zij", "we", "wij", "jullie"}) {
    if ((i > 1 && F(i - 1) == pronoun) || F(i + 1) == pronoun) return;
  }
  Keep(i, 'n');
}

// "toen" is the subordinator "when" only where it opens a clause whose
// verb comes last ("Toen het klaar was, ..."). Before the finite verb of a
// main clause ("Toen begon het project", "en toen werkte het") or after
// that verb before an adverb or the clause's end ("Dit was toen niet
// mogelijk") it is the adverb "then".
void ThenInMainClause(std::int16_t i) {
  if (!(F(i) == "toen" && i < WordCount)) return;
  const bool opening = AtClauseStart(i) || (i > 1 && In(F(i - 1).view(), {"en", "maar"}));
  const bool beforeVerb = opening && G(i + 1) == "v" && Sure(i + 1);
  const bool afterVerb = i > 1 && G(i - 1) == "v" && Sure(i - 1) &&
                         (i + 1 == WordCount || In(F(i + 1).view(), {",", ";", ":", "niet", "al", "nog", "ook", "wel",
                                                                     "pas", "nooit", "echter", "reeds", "geen"}));
  if (!(beforeVerb || afterVerb)) return;
  OnlyOne(i);
  SetText(i, "then");
  SetG(i, "d");
}

// An ordinal or a word of order after "de" or "het", opening the clause
// right before its finite verb, is the subject itself, a noun left out
// after it: "De eerste heeft ongeveer 150 werknemers" (The first has about
// 150 employees), "Het laatste is geschikt voor" (The last is suitable
// for). The article is no pronoun and the word stands for its noun.
void NominalOrdinal(std::int16_t i) {
  if (!((F(i) == "de" || F(i) == "het") && AtClauseStart(i) && i + 2 < WordCount)) return;
  if (!In(F(i + 1).view(), {"eerste", "tweede", "derde", "laatste", "volgende", "vorige", "voorgaande"})) return;
  if (!(G(i + 2) == "v" && Sure(i + 2) && !EndsWith(F(i + 2).view(), "en"))) return;
  Keep(i, 't');
  OnlyOne(i);
  SetText(i, "the");
  OnlyOne(i + 1);
  if (TReading* r = FirstReadingOf(static_cast<std::int16_t>(i + 1))) {
    r->Parts[1].GrammarCode = "n";
    r->Parts[1].ClassCode = F(i) == "het" ? "4" : "1";
  }
  // "Het volgende is belangrijk": what follows is "the following".
  if (F(i + 1) == "volgende") SetText(i + 1, "following");
}

// "dit" right before "geen" is the pronoun: no determiner comes before
// "geen", so "Daarom is dit geen probleem" has "dit" for its subject and
// "geen probleem" for its predicate (Therefore this is no problem).
void ThisBeforeGeen(std::int16_t i) {
  if (F(i) == "dit" && F(i + 1) == "geen" && Has(i, "n")) Keep(i, 'n');
}

// "het" before "te", an infinitive and a noun is the article of that noun
// ("Het te gebruiken bestand staat in de map": The file to use is in the
// directory), not the object pronoun of the infinitive ("om het te
// gebruiken" has no noun after it). A word no dictionary knows in the
// noun's place is a compound the analysis could not split ("Stelt het te
// gebruiken datacompressietype in": Sets the data compression type to use).
void ArticleBeforeTeInfinitive(std::int16_t i) {
  if (!(F(i) == "het" && F(i + 1) == "te" && i + 3 < WordCount && Has(i, "t"))) return;
  const bool unknownNoun = N(i + 3) == 0 && F(i + 3).size() > 3;
  if (!(Has(i + 2, "v") && EndsWith(F(i + 2).view(), "en") && (Has(i + 3, "n") || unknownNoun))) return;
  Keep(i, 't');
}

// A range of numbers, "van 0 tot 255", is "from 0 to 255": "van" before a
// number that "tot" and a second number follow is no "of".
bool DigitNumber(long k) {
  return G(k) == "01" || (!F(k).view().empty() && F(k).view()[0] >= '0' && F(k).view()[0] <= '9');
}

void FromNumberToNumber(std::int16_t i) {
  if (!(F(i) == "tot" && i > 2 && i + 1 < WordCount && F(i - 2) == "van" && DigitNumber(i - 1) && DigitNumber(i + 1))) {
    return;
  }
  if (!Has(i - 2, "p")) return;
  Keep(i - 2, 'p');
  OnlyOne(i - 2);
  SetText(i - 2, "from");
}

// The word each expression tests first: the expression is tried only in a
// sentence that holds it.
constexpr std::string_view kFixedExpressionWords[] = {
    "wees",  "houd",    "laten",    "er",     "zorg",       "heet",        "wist",  "eerder", "velden", "opmerking",
    "laat",  "strikt",  "voorts",   "al",     "voorkomend", "voorkomende", "namen", "toen",   "eerste", "tweede",
    "derde", "laatste", "volgende", "vorige", "voorgaande", "dit",         "het",   "tot"};
constexpr WordListIndex kFixedExpressionIndex(kFixedExpressionWords);

consteval std::uint64_t FixedExpressionWord(std::string_view word) {
  return ListedWordBit(kFixedExpressionWords, word);
}

// "Opmerking:" opening a sentence labels what follows, as English "Note:"
// does, and so does "Opmerking" standing alone as the title of a note;
// elsewhere an "opmerking" is a comment or a remark.
void OpeningNoteLabel(std::int16_t i) {
  if (!(i == 1 && F(1) == "opmerking" && (WordCount == 1 || F(2) == ":" || F(2).view().empty()))) return;
  OnlyOne(1);
  SetText(1, "note");
}

}  // namespace

std::uint64_t FixedExpressionWordsInSentence() {
  return ListedWordsInSentence(kFixedExpressionWords, kFixedExpressionIndex);
}

void PrePassFixedExpressions(std::int16_t i, std::uint64_t present) {
  const auto has = [present](std::uint64_t bit) { return (present & bit) != 0; };
  if (has(FixedExpressionWord("wees"))) ZR_RULE("fixed-expressions/wees", OpeningWees(i));
  if (has(FixedExpressionWord("houd"))) ZR_RULE("fixed-expressions/keep-in-mind", KeepInMind(i));
  if (has(FixedExpressionWord("laten"))) ZR_RULE("fixed-expressions/let-us", LetUs(i));
  if (has(FixedExpressionWord("er"))) ZR_RULE("fixed-expressions/er-voor-zorgen", ErVoorZorgen(i));
  if (has(FixedExpressionWord("zorg"))) ZR_RULE("fixed-expressions/opening-make-sure", OpeningMakeSure(i));
  if (has(FixedExpressionWord("heet"))) ZR_RULE("fixed-expressions/heet-is-called", HeetIsCalled(i));
  if (has(FixedExpressionWord("wist"))) ZR_RULE("fixed-expressions/wist-erases", WistErases(i));
  if (has(FixedExpressionWord("eerder"))) ZR_RULE("fixed-expressions/rather-than", RatherThan(i));
  if (has(FixedExpressionWord("velden"))) ZR_RULE("fixed-expressions/velden-fields", VeldenFields(i));
  if (has(FixedExpressionWord("opmerking"))) ZR_RULE("fixed-expressions/note-label", OpeningNoteLabel(i));
  if (has(FixedExpressionWord("laat"))) ZR_RULE("fixed-expressions/let-us-know", LetUsKnow(i));
  if (has(FixedExpressionWord("strikt"))) ZR_RULE("fixed-expressions/strictly-speaking", StrictlySpeaking(i));
  if (has(FixedExpressionWord("voorts"))) ZR_RULE("fixed-expressions/furthermore", Furthermore(i));
  if (has(FixedExpressionWord("al"))) ZR_RULE("fixed-expressions/all-the", AllThe(i));
  if (has(FixedExpressionWord("voorkomend") | FixedExpressionWord("voorkomende"))) {
    ZR_RULE("fixed-expressions/commonly-occurring", CommonlyOccurring(i));
  }
  if (has(FixedExpressionWord("namen"))) ZR_RULE("fixed-expressions/namen-names", NamenNames(i));
  if (has(FixedExpressionWord("toen"))) ZR_RULE("fixed-expressions/then-in-main-clause", ThenInMainClause(i));
  if (has(FixedExpressionWord("eerste") | FixedExpressionWord("tweede") | FixedExpressionWord("derde") |
          FixedExpressionWord("laatste") | FixedExpressionWord("volgende") | FixedExpressionWord("vorige") |
          FixedExpressionWord("voorgaande"))) {
    ZR_RULE("fixed-expressions/nominal-ordinal", NominalOrdinal(i));
  }
  if (has(FixedExpressionWord("dit"))) ZR_RULE("fixed-expressions/this-before-geen", ThisBeforeGeen(i));
  if (has(FixedExpressionWord("het"))) ZR_RULE("fixed-expressions/article-before-te", ArticleBeforeTeInfinitive(i));
  if (has(FixedExpressionWord("tot"))) ZR_RULE("fixed-expressions/from-number-to-number", FromNumberToNumber(i));
}

}  // namespace zr
