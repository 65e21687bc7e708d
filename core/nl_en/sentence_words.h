// Which of the words that the first tests of the Dutch phrase rules, the
// function-word rules and the pre-pass's first and third passes ask for
// stand in the sentence, as the form of any reading of any word.
//
// Those rules write no form other than the empty one and make no reading of
// a new form (they keep and drop readings, move words, set texts and codes;
// a word they insert has an empty form; the first pass empties the word of
// a particle it joins to its verb), so a word that is missing when a pass
// of them begins stays missing while it runs. A rule whose first test needs such a word
// (its form or a neighbour's) cannot fire in that sentence and is not
// tried. Most sentences hold few of these words, and the rules run at every
// word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/model/listed_words.h"

namespace zr {

inline constexpr std::string_view kPhraseRuleWords[] = {
    // The phrase rules'.
    "dit", "het", "waar", "jullie", "zowel", "tot", "zeven", "om", "te", "ruim", "met", "acht", "laat", "laten",
    "je", "ons", "over", "die", "weer", "van", "al", "hoeveel", "te veel", "veel", "zijn", "wel", "(", "de", "wie",
    "waarover", "of", "en",
    // The function-word rules' (besides those above).
    "voor", "ofwel", "als", "dan", "door", "ze", "zonder", "waarvan", "wier", "dat", "standaard", "anders", "regel",
    "regels", "volgende", "volgend", "op", "een", "in plaats van",
    // The pre-pass's first and third passes' (besides those above).
    "dvd", "uur", "der", "hoe", "het te", "worden", "kan", "bij", "men", "kom",
    // The first-person test ("no ik") of both passes.
    "ik", "i",
};
static_assert(std::size(kPhraseRuleWords) <= 64);

// The forms that the first test of a function-word rule asks of the word
// the rule stands at, besides those above: a second list, read in the same
// walk over the sentence, since the first is full. Most of these rules test
// nothing else first, and none of these words stands in most sentences.
inline constexpr std::string_view kRuleStartWords[] = {
    // Measures and kinds of things before "van" or their noun.
    "aantal", "soort", "soorten", "hoeveelheid", "paar", "reeks", "verzameling", "stuk", "stukje", "kopje", "glas",
    "fles", "liter", "kilo", "groep",
    // One word each.
    "niet", "-", "zo'n", "ook al", "eerder", "eventuele", "zoals", "afbeelding", "doel", "helemaal", "aan", "meeste",
    "boven", "ene", "omgekeerd", "omgekeerde",
    // The quantifiers of QuantifierOfThem (with "een" and "meeste").
    "sommige", "enkele", "alle", "beide", "vele", "veel", "geen", "elk", "elke", "ieder", "iedere",
};
static_assert(std::size(kRuleStartWords) <= 64);

// The bit of one of kPhraseRuleWords.
consteval std::uint64_t PhraseRuleWord(std::string_view word) { return ListedWordBit(kPhraseRuleWords, word); }
// The bit of one of kRuleStartWords.
consteval std::uint64_t RuleStartWord(std::string_view word) { return ListedWordBit(kRuleStartWords, word); }
// The bits of several of kRuleStartWords: a rule's words, so that it is
// tried only in a sentence that holds one of them.
template <std::size_t N>
consteval std::uint64_t RuleStartWords(const std::string_view (&words)[N]) {
  std::uint64_t bits = 0;
  for (const std::string_view word : words) bits |= RuleStartWord(word);
  return bits;
}

class TSentenceWords {
 public:
  // Reads the forms of every reading of words 1..WordCount.
  void Collect();
  // Any of the words of the bits (of kPhraseRuleWords) stands in the
  // sentence.
  bool Any(std::uint64_t bits) const { return (present_ & bits) != 0; }
  // The same for bits of kRuleStartWords.
  bool AnyStart(std::uint64_t bits) const { return (starts_ & bits) != 0; }

 private:
  std::uint64_t present_ = 0;
  std::uint64_t starts_ = 0;
};

}  // namespace zr
