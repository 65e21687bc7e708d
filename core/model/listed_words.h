// Lists of up to 64 words that a pass's rules ask for, as bits: which of
// them stand in the sentence is read once, and a rule whose first test needs
// a word that is missing is not tried.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/model/word_table.h"

namespace zr {

// The bit of a word in a list of up to 64 words; a word not in the list
// does not compile.
template <std::size_t N>
consteval std::uint64_t ListedWordBit(const std::string_view (&words)[N], std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (words[i] == word) return std::uint64_t{1} << i;
  }
  throw "not one of the listed words";
}

// A list of up to 64 words by their first byte and by their length: a
// form's candidates are the words in both, nearly always none.
struct WordListIndex {
  static constexpr std::size_t kLongest = 15;
  std::uint64_t byFirst[256] = {};
  std::uint64_t byLength[kLongest + 1] = {};
  template <std::size_t N>
  constexpr explicit WordListIndex(const std::string_view (&words)[N]) {
    static_assert(N <= 64);
    for (std::size_t i = 0; i < N; ++i) {
      const std::string_view w = words[i];
      if (w.empty() || w.size() > kLongest) throw "a listed word must have 1 to kLongest bytes";
      byFirst[static_cast<std::uint8_t>(w[0])] |= std::uint64_t{1} << i;
      byLength[w.size()] |= std::uint64_t{1} << i;
    }
  }
  std::uint64_t Candidates(std::string_view form) const {
    if (form.empty() || form.size() > kLongest) return 0;
    return byFirst[static_cast<std::uint8_t>(form[0])] & byLength[form.size()];
  }
};

// Adds to present the bit of the word of the list (indexed by index) that
// form is, if any.
template <std::size_t N>
void AddListedWord(const std::string_view (&words)[N], const WordListIndex& index, std::string_view form,
                   std::uint64_t& present) {
  for (std::uint64_t left = index.Candidates(form) & ~present; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    if (words[i] == form) present |= std::uint64_t{1} << i;
  }
}

// The bits of the words of the list (indexed by index) that stand as the
// form of some reading of words 1..WordCount.
template <std::size_t N>
std::uint64_t ListedWordsInSentence(const std::string_view (&words)[N], const WordListIndex& index) {
  std::uint64_t present = 0;
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      AddListedWord(words, index, r->Form.view(), present);
    }
  }
  return present;
}

}  // namespace zr
