// The idiom pass: the last whole-sentence pass of the Dutch-to-English
// transfer before the clause walks.
//
// The clause transfer takes a sentence word by word; a few Dutch idioms and
// word combinations come out wrong that way, so they are settled here first:
//   "al Qaeda"                          al-Qaeda
//   "een hoop" + plural                 a bunch of
//   noun "noch" noun, "evenmin als"     neither ... nor
//   "is het niet ?"                     really
//   "wilde graag ( hebben )"            would like to have
//   "de meesten"                        most
//   "na ... te hebben" + participle     having + participle
//   "het ... te" + verb + "zijn"        to be + participle
//   "zijn het met ... eens"             (agree) ... in this
// It also settles some readings: "geleden" after "hebben" is the verb, verbs
// that take "te" are marked as such, "of" between two adverbs or adjectives
// is the coordinating conjunction, and the verb after a relative clause
// opened by ", die" is the verb of the noun before the comma.
//
// The pass walks I = 1 .. WordCount - 1 (WordCount read anew, since one rule
// inserts a word) and keeps nothing between sentences. A text written "as
// is" goes into a part's Text without the word's decoration; every other
// text goes through SetPartText and gets the word's capitals and quotes. To
// blank a word is to keep its first reading and give its part 1 the text
// "*" (written as nothing) and the grammar code "d".
#pragma once

namespace zr {

// No arguments, no result; edits the sentence in place. A word always keeps
// at least one reading.
void IdiomPass();

}  // namespace zr
