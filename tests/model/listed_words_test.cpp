#include "core/model/listed_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

// Words that share a first byte or a length with each other, so that the
// index's candidates are more than the word itself.
constexpr std::string_view kWords[] = {"er", "en", "zijn", "er is", "ze"};
constexpr WordListIndex kIndex(kWords);

static_assert(ListedWordBit(kWords, "er") == 1);
static_assert(ListedWordBit(kWords, "er is") == 8);

std::uint64_t BitsOf(std::string_view form) {
  std::uint64_t present = 0;
  AddListedWord(kWords, kIndex, form, present);
  return present;
}

TEST(ListedWords, AFormSetsOnlyTheBitOfTheWordItIs) {
  EXPECT_EQ(BitsOf("er"), ListedWordBit(kWords, "er"));
  EXPECT_EQ(BitsOf("en"), ListedWordBit(kWords, "en"));
  EXPECT_EQ(BitsOf("ze"), ListedWordBit(kWords, "ze"));
  EXPECT_EQ(BitsOf("er is"), ListedWordBit(kWords, "er is"));
  // Same first byte and length as listed words, but none of them; a prefix;
  // another case; nothing; a form longer than any listed word can be.
  for (std::string_view other : {"ex", "zo", "zij", "Er", "e", "", "er is er is er is"}) {
    EXPECT_EQ(BitsOf(other), 0u) << other;
  }
}

TEST(ListedWords, SentenceBitsCoverTheFormOfEveryReading) {
  // "zijn" is the form of the third word's second reading only.
  {
    test::ScopedSentence s("er : there/d | is : is/v | his : zijn/a ; zijn : his/a");
    EXPECT_EQ(ListedWordsInSentence(kWords, kIndex), ListedWordBit(kWords, "er") | ListedWordBit(kWords, "zijn"));
  }
  test::ScopedSentence s("het : it/n | is : is/v");
  EXPECT_EQ(ListedWordsInSentence(kWords, kIndex), 0u);
}

}  // namespace
}  // namespace zr
