// Multi-word dictionary readings: entries of several English words ("be
// able to", a verb and its particle) whose further words may stand apart
// from the first.
//
// The word analysis gives such an entry to the slot of its first word as a
// one-token reading (Source 1) whose Form holds all its words separated by
// blanks and whose Mark tells how the further words may stand:
//   "*"  apart, with up to four other words between ("take the book back");
//   "&"  following, with only adverbs, articles, adjectives, numbers ("u")
//        and emptied words (the NUL code) between ("look it up" is not one).
// Once the word's own rules have run, MultiWordReadingRule decides for each
// such reading whether the sentence bears it out. A reading whose further
// word is found keeps the word; the rest of its translation (its part 2)
// moves to the slot where the further word stands, so that the Dutch comes
// out where the English had it, and the other readings of the first word
// go. A reading whose further words are not found is deleted, unless it is
// the word's last.
//
//   take : neem/v + terug/d ; ... (Form "take back", Mark "*")  | the | book | back
//   -> take : neem/v + (emptied)  | the | book | back : terug/d
#pragma once

#include <cstdint>

namespace zr {

// Examines every reading of word i, in chain order, walking the chain with
// CurrentReading. The English selection rules call it once for the word
// they are at, after that word's rule groups. A word outside the sentence
// has no readings and is left alone.
void MultiWordReadingRule(std::int16_t i);

// Puts "niet " before the part-1 text of every reading of word i, in the
// word's case ("Niet ", "NIET "), with the word's leading quote moved to the
// front: "'is" + "able" becomes "'niet kan".
void PrefixNegation(std::int16_t i);

// The number of words in the Form of word a's first reading: 1 plus one for
// every blank. 1 for a word outside the sentence (its form is empty).
int FormWordCount(std::int16_t a);

}  // namespace zr
