// The code-pair pass: the fourth whole-sentence pass of the Dutch-to-English
// transfer, after the adjective/noun runs and before the idioms.
//
// On noun, adjective and participle parts the (tense, person) pairs are code
// pairs: the first character a code ('1' marks the clause subject, '4' a
// subject candidate), the second a class character. A noun that the
// analysis left with both a '1' and a '4' pair, or with readings that
// differ in number, is settled here by its neighbours. Going right to left,
// for each noun part the pass walks leftwards over the words of the noun's
// phrase (articles, adverbs, adjectives, participles); the first word that
// does not belong to the phrase decides:
//  - a noun before it (S1): the subject-marked noun before a verb with a
//    particle becomes a candidate ('4');
//  - a verb whose first feature is 't' (S2): the noun is its object;
//  - a preposition (S3): the preposition's readings, the adjectives and the
//    noun agree with each other, and the matching code pairs come first.
// A noun still ambiguous after that is resolved by an agreeing noun
// further left or by the verb that closes its clause.
//
// The pass moves, inserts and deletes no words and sets no texts; it
// deletes readings and changes pairs. Nothing is kept between calls.
#pragma once

#include <cstdint>

#include "core/base/short_string.h"

namespace zr {

// The pass (declared with the other transfer stages as well).
void CodePairPass();

// The state of one noun position.
struct CodePairState {
  std::int16_t i = 0;  // the noun: word i, part k of its first reading
  std::int16_t k = 0;
  std::int16_t W = 0;  // the cursor walking leftwards from the noun
  std::int16_t P = 0;
  // The cursor's step status: 0; 1 a word no dictionary knew; 2 the start
  // of the sentence was reached and the cursor did not move.
  std::int16_t Status = 0;
  std::uint8_t Walking = 0;  // 1 while the leftward walk goes on
  std::uint8_t Number = 0;   // 1 while the noun's readings differ in number
  // "0" at the start; the class code of a preposition that ended the walk,
  // or "4" after the verb rule.
  ShortString<1> Left;
};

// For each word from W + 1 to i and each used part of its first reading
// that is an adjective or a noun with more than one pair: when the code of
// pair 1 is not the class character of the stop position (W, P), the first
// later pair with that code exchanges codes with pair 1 (the person
// characters stay where they are). Nothing happens when W + 1 > i.
void PromoteMatchingPairs(const CodePairState& s);

}  // namespace zr
