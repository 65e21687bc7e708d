// The Dutch pre-pass: the first stage of the Dutch-to-English sentence
// transfer, run once per sentence while every word still carries all the
// readings the Dutch word analysis gave it.
//
// It settles homographs by their neighbours ("zijn" as a possessive after a
// preposition, "dat" as a pronoun or a conjunction, a word that can be a
// noun or a verb), joins multi-word dictionary readings whose words stand
// apart in the sentence (a separable verb and its particle, an expression
// whose verb ends the clause), and gives a few fixed phrases their English
// wording ("om acht.00 uur" "at eight o'clock", sentence-initial "als" "if",
// "deze" "these" or "this", "het" before an infinitive as a gerund). It ends
// with the Dutch phrase rules.
//
// Order of work:
//  0. the lemmas of changed-stem keys, every word;
//  0b. the fixed expressions of instructions, words 1 .. WordCount - 1;
//  1. first pass, words 1 .. WordCount - 1 (the limit read again before
//     every word): groups 1.1 to 1.9;
//  2. second pass, words WordCount - 1 down to 1: the multi-word readings;
//  3. third pass, words 1 .. WordCount - 1: groups 3.1 to 3.35, after a copy
//     of the word's form is taken (groups 3.2, 3.4, 3.5 and 3.6 test it);
//  4. the function words, words 1 .. WordCount - 1;
//  5. DutchPhraseRules.
// The last word of the sentence (its final punctuation, as a rule) is never
// the current word; the rules look at it only as a neighbour. No group ends
// a pass early: after each group the next one runs for the same word.
//
// The steps below DutchPrePass are exposed for the tests.
#pragma once

#include <cstdint>

#include "core/nl_en/sentence_words.h"
#include "core/base/short_string.h"

namespace zr {

// The first stage of the Dutch-to-English sentence: merges separated
// particles and detached phrase words and ends with the Dutch phrase rules.
void DutchPrePass();

// The fixed expressions of instructions ("Wees voorzichtig", "Houd er
// rekening mee dat", "Laten we ..."), for word i, before the first pass.
// An expression whose first word is missing from `present` (the bits of
// FixedExpressionWordsInSentence, read before the first word) is not tried.
void PrePassFixedExpressions(std::int16_t i, std::uint64_t present = ~std::uint64_t{0});
// The first words of the fixed expressions that stand in the sentence. The
// expressions remove readings and words and write only the form "ervoor",
// which none of them reads, so a first word missing before them stays
// missing while they run.
std::uint64_t FixedExpressionWordsInSentence();

// Groups 1.1 to 1.10 for word i. A group whose first test needs a word
// missing from the sentence's words (read at the start of the pass) is not
// tried; so in the third pass.
void PrePassFirstPassGroups(std::int16_t i, const TSentenceWords& words);

// The second pass for word i: each of its readings marked "*", "&" or "^"
// is joined with its detached word, or removed when that word is not found.
void PrePassMultiWordReadings(std::int16_t i);

// Groups 3.1 to 3.20 and 3.21 to 3.35 for word i; f0
// is the form of word i's first reading as copied before group 3.1.
void PrePassThirdPassGroups(std::int16_t i, const ShortString<80>& f0, const TSentenceWords& words);
void PrePassThirdPassGroupsLater(std::int16_t i, const TSentenceWords& words);
// "het" at h is the subject or object of the infinitive after it, not the
// article of a gerund: it follows a finite modal, or the modal's inverted
// subject (a pronoun, or a noun with its article before a closing
// infinitive).
bool HetIsObjectAfterModal(std::int16_t h);

// A verb found through a key of a changed stem that begins with the
// dictionary stem ("gaa" for "gaat") takes the stem as its lemma; run on
// every word before the first pass.
void PrePassStemKeys(std::int16_t i);

// Joins a pronominal adverb split over its clause ("er ... van", "waar ...
// in") into the one word the dictionary gives whole ("ervan": of it), after
// the first pass and before the multi-word pass.
void PrePassSplitPronominalAdverbs();

// The function words that only their neighbours settle ("voor", "of",
// "als", "dan", "door", "ze", "zijn", "waar", "volgende", measure nouns
// before "of"), for word i, after the third pass. A rule whose first test
// needs a word missing from the sentence's words is not tried.
void PrePassFunctionWords(std::int16_t i, const TSentenceWords& words);

// The English preposition of a verb that takes a fixed one ("komt overeen
// met": corresponds to, "drukt op": presses), for verb word i, after the
// function words.
void PrePassVerbPrepositions(std::int16_t i);

}  // namespace zr
