// The English-to-Dutch rules that run before any reading is chosen.
//
// Right after the word analysis most words still carry every reading the
// dictionary gave them. Many of them are settled at once by a fixed English
// word or a short pattern of neighbours, long before the homograph matrix
// rates categories: "the quick fox" makes "quick" the adjective, "let us"
// is "laten wij", "you" is "jullie", "no" is "geen", "niet" or "Nr", "thank
// you" is "dank je", "may" and "march" next to a number are months, "being"
// in "is being repaired" writes nothing, "like swimming" wants the
// infinitive. EnglishPreSelectionRules runs these rules over the sentence
// word table in place.
//
// For each word i from 1 to WordCount - 1 the groups run in this order:
//   group A  every rule that applies;
//   group B  the first rule whose entry condition holds (it ends the group);
//   group C  every rule that applies;
//   group D  the first rule whose entry condition holds (it ends the group);
//   group E  every rule that applies;
//   MultiWordReadingRule on the word's readings, then WordTailRules.
// After the last word ClosingPreSelectionRules runs once. No rule inserts
// or removes a word. Neighbours are read as they stand when a rule runs, so
// an earlier word's rules may already have narrowed them.
//
// The rule procedures take the word the rule set is at as their argument.
// They read the table through the rule notation (rule_notation.h): a
// neighbour outside the sentence reads as a word without readings, matches
// no literal and no code, and is never written. No rule reports anything.
#pragma once

#include <cstdint>

namespace zr {

// The whole rule set over the sentence word table. A sentence of one word
// runs no per-word rule, and the closing pass then visits no word.
void EnglishPreSelectionRules();

// ---- The rule groups, in the order they run for word i -------------------
// Each may be run alone on a hand-built sentence; i must lie in 1..WordCount.

void PreSelectionGroupA(std::int16_t i);
// B and D return true when one of their entry conditions held (the group
// then ended there, whether or not its action changed anything).
bool PreSelectionGroupB(std::int16_t i);
void PreSelectionGroupC(std::int16_t i);
bool PreSelectionGroupD(std::int16_t i);
void PreSelectionGroupE(std::int16_t i);

// ---- Rule procedures for word i -------------------------------------------

// "thank", "thanks", "thank you", "thanked": the verb, the noun or the
// formula "dank je", and a "for" at the next boundary as "voor".
void ThankRule(std::int16_t i);
// An -ing word after "like" (or "like not"), and the -ing words coordinated
// with it, keep only their verb readings as infinitives.
void LikeIngRule(std::int16_t i);
// Word a keeps only its verb readings, each with the infinitive tense pair
// ("0", "0") as its only pair; a word without a verb reading keeps its noun
// readings instead.
void MakeInfinitiveAfterLike(std::int16_t a);
// "i" as the Roman numeral "I" (before ":", or after a noun at the end).
void RomanOneRule(std::int16_t i);
// "us": "USA" when typed in capitals, else the object pronoun "ons".
void UsRule(std::int16_t i);
// "one": the numeral, "ieder", "een", "iemand", or nothing.
void OneRule(std::int16_t i);
// A capitalised name word followed by a capitalised word that is not a
// name: the second is written as the source has it.
void NameSequenceRule(std::int16_t i);
// "this", "that", "these", "those": determiner or pronoun, and the
// noun/verb word after it.
void DemonstrativeRule(std::int16_t i);
// "is not" + "not", "get" + participle, "times" after a number.
void WordTailRules(std::int16_t i);
// The pass over the sentence that ends the rule set.
void ClosingPreSelectionRules();
// A past participle right after its noun, with no object of its own, is
// an adjective of the noun, which Dutch puts before it: "the criteria
// specified" is "de opgegeven criteria", "the symbols listed above are
// exported" "de hierboven vermelde symbolen worden ...". The participle
// (after its adverb) moves right after the phrase's determiner (or
// preposition, and a number) and keeps its participle readings. The noun's phrase must be an object or a
// preposition's, or open a clause whose auxiliary follows: "when the file
// changed" and "the files the user installed" stay. Runs before the
// per-word rules, which then see the words in their new order.
void ParticipleAfterNounRule();
void SetParticipleRule();
// "if", "unless" or "when" before a past participle (after "not") whose
// phrase ends at a comma or goes on with a preposition is a conditional
// without its subject and "be": "If set, ..." is "Indien ingesteld, ...",
// not the noun "verzameling"; "If not specified" "Indien niet opgegeven".
// The participle keeps its participle readings; "if" and "when" read
// "indien". Runs before the per-word rules, like the rule above.
void ElidedConditionalRule();
// "Defaults to X" opening a sentence names a setting's value when none is
// given, its subject left out: "Standaard is dit X", not the plural noun
// "Standaarden naar X".
void DefaultsToRule();
// "as is" closing a phrase says a thing stays unchanged: "keeping it as is"
// is "zoals het is" ("zoals ze zijn" after "them"), not "als is".
void AsIsRule();
// A heading opened by a gerund reads its -ing words as verbs: "Removing
// files" is "Bestanden verwijderen", not "Verwijderende bestanden".
void GerundHeadingRule();
// "Check build dependencies": the opening word is the instruction's verb
// before a compound opened by a verb's stem.
void InstructionBeforeVerbStemRule();
// A message line of a noun and a participle ("Value not specified",
// "Paused") keeps the participle's reading: no past tense.
void StatusParticipleRule();
void CommaBeforeThenRule();

// ---- Tests shared with later rule sets ------------------------------------

// A clause boundary follows word a: a + 1 is the sentence's last word, or,
// past parts with an empty grammar code and commas, the walk from (a + 1, 1)
// reaches the sentence edge or a verb (of a word that is not a noun/verb
// word), a preposition, "to", a subordinator, a dash or colon ("**"), or
// other punctuation ("()").
bool BoundaryFollows(std::int16_t a);
// Some reading of word a has a part k that is a main verb ("v" of auxiliary
// kind NUL, "H" or "S") of class "2" or "4" (a participle or past form).
// A part number outside 1..8 is a RangeError.
bool HasVerbOfClassTwoOrFour(std::int16_t a, std::int16_t k);
// The part-1 grammar code of every reading of word a begins with "4". False
// for a word without readings, which has no verbal code at all.
bool ReadingsAllOfCodeFour(std::int16_t a);

}  // namespace zr
