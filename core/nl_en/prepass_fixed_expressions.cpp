// Fixed expressions of instructions and manuals that the word-by-word
// readings and the multi-word entries cannot give: an imperative whose verb
// a multi-word entry would carry off ("Houd er rekening mee dat"), the
// imperative of "zijn" ("Wees voorzichtig"), the first person plural
// exhortation ("Laten we ... maken"). Run before the first pass, while every
// word still has all its readings.
#include <cstdint>
#include <string_view>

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
  if (F(2) == "er" && F(3) == "rekening" && F(4) == "mee" && F(5) == "dat") {
    KeepSense(1, "keep");
    SetText(1, "keep in mind");
    BlankWord(2);
    BlankWord(3);
    BlankWord(4);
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

// An opening "Zorg er voor dat" is "Make sure that", as "Zorg ervoor dat" is.
void OpeningMakeSure(std::int16_t i) {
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

// The word each expression tests first: the expression is tried only in a
// sentence that holds it.
constexpr std::string_view kFixedExpressionWords[] = {"wees", "houd",   "laten",  "er",        "zorg", "heet",
                                                      "wist", "eerder", "velden", "opmerking", "laat"};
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
}

}  // namespace zr
