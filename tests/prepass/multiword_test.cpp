// The second pass of the Dutch pre-pass: multi-word readings joined with
// their detached words, or removed when the word is not there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "tests/prepass/prepass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Codes;
using test::DescribeWord;
using test::ScopedSentence;
using test::Texts1;

// "x" at word 1 with a "*" reading "x y"; gap filler words, then "y".
std::string StarSentence(int gap, bool finalStop = true) {
  std::string s = "x : x/d ; \"x y\" mark=* : take/n + part/d";
  for (int k = 0; k < gap; ++k) s += " | w : w/n/1";
  s += " | y : y/d";
  if (finalStop) s += " | . : ./!!";
  return s;
}

TEST(MultiWordReadings, AStarReadingFindsItsWordUpToSevenWordsOn) {
  struct Case {
    int gap;
    bool joined;
  } cases[] = {{0, true}, {6, true}, {7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    ScopedSentence s(StarSentence(c.gap), 1);
    const long y = 2 + c.gap;
    PrePassMultiWordReadings(1);
    if (c.joined) {
      // The found word is set up afresh: no form of its own, the English
      // of part 2 and its code.
      EXPECT_EQ(DescribeWord(1), R"("x y" mark=* : take/n + "" g="" og=d dt=part)");
      EXPECT_EQ(DescribeWord(y), R"("" : part g=d og="" dt="")");
    } else {
      EXPECT_EQ(DescribeWord(1), "x : x/d");
      EXPECT_EQ(DescribeWord(y), "y : y/d");
    }
  }
}

TEST(MultiWordReadings, TheLastWordOfTheSentenceIsNeverTheDetachedWord) {
  ScopedSentence s(StarSentence(1, false), 1);
  PrePassMultiWordReadings(1);
  EXPECT_EQ(DescribeWord(1), "x : x/d");
  EXPECT_EQ(DescribeWord(3), "y : y/d");
}

TEST(MultiWordReadings, AStarVerbReadingLooksBackUpToFiveWords) {
  for (int gap : {4, 5}) {
    SCOPED_TRACE(gap);
    std::string literal = "y : y/d";
    for (int k = 0; k < gap; ++k) literal += " | w : w/n/1";
    literal += " | x : x/v ; \"x y\" mark=* : get/v + up/d | . : ./!!";
    ScopedSentence s(literal, 1);
    const auto i = static_cast<std::int16_t>(gap + 2);
    PrePassMultiWordReadings(i);
    if (gap == 4) {
      EXPECT_EQ(Texts1(i), "get");
      EXPECT_EQ(Texts1(1), "up");
    } else {
      EXPECT_EQ(Texts1(i), "x");
      EXPECT_EQ(Texts1(1), "y");
    }
  }
}

TEST(MultiWordReadings, AnAmpersandReadingStepsOverArticlesAdjectivesAndAdverbsOnly) {
  {
    ScopedSentence s("x : x/v ; \"x y\" mark=& : take/v + part/n | de : the/t | grote : big/a | y : y/n/1 | . : ./!!",
                     1);
    PrePassMultiWordReadings(1);
    EXPECT_EQ(Texts1(1), "take");
    EXPECT_EQ(Texts1(4), "part");
    EXPECT_EQ(Codes(4), "n");
  }
  {
    ScopedSentence s("x : x/v ; \"x y\" mark=& : take/v + part/n | man : man/n/1 | y : y/n/1 | . : ./!!", 1);
    PrePassMultiWordReadings(1);
    EXPECT_EQ(Texts1(1), "x");
    EXPECT_EQ(Texts1(3), "y");
  }
}

TEST(MultiWordReadings, TheDetachedWordCarriesTheRestOfTheEnglish) {
  {
    // One part: the detached word is hidden.
    ScopedSentence s("x : x/d ; \"x y\" mark=* : once/d | y : y/n/1 | . : ./!!", 1);
    PrePassMultiWordReadings(1);
    EXPECT_EQ(DescribeWord(2), R"("" : * g=\0 og="" dt="")");
  }
  {
    // Three parts: parts 2 and 3 joined by a blank.
    ScopedSentence s("x : x/d ; \"x y\" mark=* : in/p + the/t + end/n sem=5 | y : y/n/1 | . : ./!!", 1);
    PrePassMultiWordReadings(1);
    EXPECT_EQ(Texts1(2), "the end");
    EXPECT_EQ(Codes(2), "t");
    EXPECT_EQ(DescribeWord(1), R"("x y" mark=* : in/p + "" g="" og=t dt=the + "" g="" og=n dt=end sem=5)");
  }
}

TEST(MultiWordReadings, AnUnmatchedVerbEntryThatIsTheOnlyReadingBecomesAnUnknownWord) {
  ScopedSentence s(R"(hij : he/n/1 | "bellen op" lemma=bell mark=^ : call/v + up/p | haar : her/n/3 | . : ./!!)", 1);
  PrePassMultiWordReadings(2);
  const TReading& r = *FirstReadingOf(2);
  EXPECT_EQ(r.Source, 0);
  EXPECT_EQ(r.Mark, " ");
  EXPECT_EQ(Texts1(2), "bell");
  EXPECT_EQ(r.Parts[2].Text, "");
  EXPECT_EQ(r.Parts[2].GrammarCode, "");
}

TEST(MultiWordReadings, AVerbEntryKeepsOnlyItselfWhenItsSecondWordIsFound) {
  {
    ScopedSentence s(R"(ik : I/n/5 | hou lemma=houd : keep/v sem=7 ; "houden van" lemma=houden mark=^ : love/v + of/p/4
        | van lemma=van : of/p/4 ; from/p/4 | jou : you/n/7 | . : ./!!)",
                     1);
    PrePassMultiWordReadings(2);
    EXPECT_EQ(Texts1(2), "love");
    EXPECT_EQ(FormAt(3), "");
    EXPECT_EQ(FormAt(4), "jou");  // the verb's second word came after it: nothing moves
  }
  {
    // Not found: the expression reading goes, the word's own reading stays.
    ScopedSentence s(R"(ik : I/n/5 | hou lemma=houd : keep/v sem=7 ; "houden van" lemma=houden mark=^ : love/v + of/p/4
        | jou : you/n/7 | . : ./!!)",
                     1);
    PrePassMultiWordReadings(2);
    EXPECT_EQ(Texts1(2), "keep");
  }
}

TEST(MultiWordReadings, AVerbEntryWhosePrepositionGovernsHetIsDropped) {
  ScopedSentence s(R"(op : on/p | het : it/n/4
      | rekent lemma=reken : calculates/v ; "rekenen op" lemma=reken mark=^ : counts/v + on/p | . : ./!!)",
                   1);
  PrePassMultiWordReadings(3);
  EXPECT_EQ(Texts1(3), "calculates");
}

TEST(MultiWordReadings, AVerbEntryIsMovedBeforeItsVerbFoundLaterInTheClause) {
  const char* literal = R"(hij : he/n/1 | moet : must/v f2=m
      | rekening lemma=rekening : bill/n/1 ; "rekening houden" lemma=rekening mark=^ : account/d + take/v
      | met : with/p | haar : her/n/3 | houden lemma=houd : keep/v sem=43 | . : ./!!)";
  ScopedSentence s(literal, 1);
  PrePassMultiWordReadings(3);
  // "rekening" now stands just before the emptied verb it was joined to.
  EXPECT_EQ(FormAt(3), "met");
  EXPECT_EQ(FormAt(5), "rekening houden");
  EXPECT_EQ(FormAt(6), "");
  EXPECT_EQ(ReadingCountAt(5), 1);
}

TEST(MultiWordReadings, ANounAfterAnAdjectiveIsNotMoved) {
  ScopedSentence s(R"(veel : much/a
      | rekening lemma=rekening : bill/n/1 ; "rekening houden" lemma=rekening mark=^ : account/n + take/v
      | met : with/p | haar : her/n/3 | houden lemma=houd : keep/v sem=43 | . : ./!!)",
                   1);
  PrePassMultiWordReadings(2);
  EXPECT_EQ(FormAt(2), "rekening houden");
  EXPECT_EQ(FormAt(5), "");
}

TEST(MultiWordReadings, AVerbEntryEndingInTeIsNotSearchedBackAcrossTe) {
  ScopedSentence s(R"(te : to/1 | "proberen te" lemma=prob mark=^ : try/v + to/1 | . : ./!!)", 1);
  PrePassMultiWordReadings(2);
  EXPECT_EQ(DescribeWord(1), "te : to/1");
  EXPECT_EQ(FirstReadingOf(2)->Source, 0);
}

TEST(MultiWordReadings, AOneWordVerbEntryIsLeftAlone) {
  // No second word to look for: searching for an empty one would stop on
  // a word an earlier merge emptied.
  ScopedSentence s(R"(hij : he/n/1 | opbellen lemma=bell mark=^ : call/v + up/p | "" : "" g=" " | . : ./!!)", 1);
  const std::string before = DescribeWord(2);
  PrePassMultiWordReadings(2);
  EXPECT_EQ(DescribeWord(2), before);
}

}  // namespace
}  // namespace zr
