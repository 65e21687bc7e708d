#include "core/model/word_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeSentence;
using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

constexpr std::uint8_t kEnglishToDutch = 0;
constexpr std::uint8_t kDutchToEnglish = 1;

std::bitset<256> PlainTextWordMarks() {
  std::bitset<256> classes;
  classes.set(4);
  classes.set(5);
  return classes;
}

std::string HundredWords() {
  std::string literal;
  for (int a = 1; a <= kMaxWords; ++a) literal += (a > 1 ? " | w" : "w") + std::to_string(a) + " : t";
  return literal;
}

TEST(InsertWord, InsertsAnEmptyPrepositionWord) {
  ScopedSentence s("m1=5:1 een : a/t | m1=5:2 huis : house/n/4", kEnglishToDutch);
  TReading* house = Sentence[2].FirstReading;
  EXPECT_TRUE(InsertWord(2));
  EXPECT_EQ(WordCount, 3);
  EXPECT_EQ(DescribeWord(2), "\"\" nm=\"\" found=0 : */p dt=\"\"");
  EXPECT_EQ(Sentence[2].ReadingCount, 1);
  EXPECT_EQ(Sentence[2].FirstReading->Source, 1);
  EXPECT_EQ(Sentence[2].FirstReading->Mark, " ");
  EXPECT_EQ(Sentence[3].FirstReading, house);  // whole slots move, nodes stay
  EXPECT_EQ(DescribeWord(3), "m1=5:2 huis : house/n/4");

  EXPECT_TRUE(InsertWord(4));  // one past the end appends
  EXPECT_EQ(WordCount, 4);
  EXPECT_EQ(TextsOf(4), "*");
}

TEST(InsertWord, PositionsOutsideTheSentenceAndAFullTable) {
  ScopedSentence s("a : a | b : b");
  EXPECT_THROW(InsertWord(0), RangeError);
  EXPECT_THROW(InsertWord(4), RangeError);
  EXPECT_EQ(DescribeSentence(), "a : a | b : b");

  test::BuildSentence(HundredWords());
  const std::string before = DescribeSentence();
  EXPECT_FALSE(InsertWord(1));
  EXPECT_EQ(WordCount, 100);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST(InsertWord, CapitalOfTheFirstWordInDutchToEnglish) {
  struct Case {
    std::uint8_t direction;
    const char* firstWord;
    const char* after;  // the old first word, now word 2
  };
  const Case cases[] = {
      // A verb had its capital only for opening the sentence.
      {kDutchToEnglish, "dec=1 loopt : Walks/v", "loopt : walks/v dt=Walks"},
      // A noun keeps it (a German-style capitalised noun).
      {kDutchToEnglish, "dec=1 huis : House/n/4", "dec=1 huis : House/n/4"},
      // German pronouns and articles do not.
      {kDutchToEnglish, "dec=1 ich : Ich/n/5", "ich : ich/n/5 dt=Ich"},
      {kDutchToEnglish, "dec=1 \"der mann\" : \"Der Mann\"/n/1", "\"der mann\" : \"der mann\"/n/1 dt=\"Der Mann\""},
      // Only exactly capitalised words (decoration 1) are touched.
      {kDutchToEnglish, "dec=4 loopt : 'Walks/v", "dec=4 loopt : 'Walks/v"},
      {kEnglishToDutch, "dec=1 walks : Loopt/v", "dec=1 walks : Loopt/v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstWord);
    ScopedSentence s(std::string(c.firstWord) + " | hij : he/n/1", c.direction);
    ASSERT_TRUE(InsertWord(1));
    EXPECT_EQ(DescribeWord(2), c.after);
    EXPECT_EQ(DescribeWord(3), "hij : he/n/1");
  }
}

TEST(MoveWordAfter, ToTheFrontTakesTheLeadingQuoteAndTheCapital) {
  // "'The man then" with "then" moved to the front.
  ScopedSentence s("dec=4 the : 'De/t | man : man/n/1 | then : toen/d", kEnglishToDutch);
  MoveWordAfter(0, 3);
  EXPECT_EQ(DescribeSentence(), "dec=3 then : 'toen/d dt=toen | the : de/t dt='De | man : man/n/1");
}

TEST(MoveWordAfter, CapitalOfTheOldFirstWordInDutchToEnglish) {
  const struct {
    const char* firstWord;
    const char* after;
  } cases[] = {
      {"dec=1 loopt : Walks/v ; \"Walks on\"/v", "loopt : walks/v dt=Walks ; \"walks on\"/v dt=\"Walks on\""},
      {"dec=1 huis : House/n/4", "dec=1 huis : House/n/4"},
      {"dec=1 ik : Ich/n/5", "ik : ich/n/5 dt=Ich"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstWord);
    ScopedSentence s(std::string(c.firstWord) + " | snel : fast/d | nu : now/d", kDutchToEnglish);
    MoveWordAfter(0, 3);
    EXPECT_EQ(FormAt(1), "nu");
    EXPECT_EQ(DescribeWord(2), c.after);
  }
}

TEST(MoveWordAfter, TrailingQuoteStaysWhereTheQuotationClosed) {
  // "a b c'" with c moved after a: the quote mark closes after b now. The
  // quote sits on the last part with a written text, past "*" and empty parts.
  ScopedSentence s("a : a | b : b + * ; b2 | dec=6 c : \"c'\" + * + \"\" ; \"d'\"", kEnglishToDutch);
  MoveWordAfter(1, 3);
  EXPECT_EQ(FormAt(2), "c");
  EXPECT_EQ(TextsOf(2), "c + * + \"\" ; d");
  EXPECT_EQ(TextsOf(3), "b' + * ; b2'");
  EXPECT_EQ(DecorationAt(2), 6);  // the decorations are left as they were
  EXPECT_EQ(DecorationAt(3), 0);
}

TEST(MoveWordAfter, WordMarksTravelFormattingMarksStay) {
  ScopedSentence s("m1=1:1 a : a | m1=5:2,7 b : b | m1=5:3,1,4:9 c : c", kEnglishToDutch, PlainTextWordMarks());
  MoveWordAfter(0, 3);
  EXPECT_EQ(DescribeSentence(), "m1=5:3,4:9 c : c | m1=1:1 a : a | m1=5:2,7,1 b : b");

  // The moved word's second list is split when its first is empty.
  test::BuildSentence("a : a | m1=3 b : b | m2=5:3,1 c : c");
  MoveWordAfter(1, 3);
  EXPECT_EQ(DescribeSentence(), "a : a | m2=5:3 c : c | m1=3,1 b : b");
}

TEST(MoveWordAfter, NothingHappensUnlessAIsBelowBMinusOne) {
  ScopedSentence s("a : a | b : b | c : c");
  const std::string before = DescribeSentence();
  MoveWordAfter(1, 2);
  MoveWordAfter(2, 2);
  MoveWordAfter(3, 1);
  EXPECT_EQ(DescribeSentence(), before);
  EXPECT_THROW(MoveWordAfter(0, 4), RangeError);
  EXPECT_THROW(MoveWordAfter(-1, 3), RangeError);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST(MoveWordBefore, BothQuotesStayAtThePlaceTheWordLeft) {
  ScopedSentence s("dec=9 a : \"'a'\" | b : b | c : c | d : d | e : e", kEnglishToDutch);
  MoveWordBefore(5, 1);
  EXPECT_EQ(DescribeSentence(), "dec=9 b : 'b' dt=b | c : c | d : d | a : a dt='a' | e : e");
}

TEST(MoveWordBefore, FirstWordLosesItsCapitalUnlessItIsAPlaceName) {
  ScopedSentence s("dec=1 hij : He/n/1 | b : b | c : c | d : d", kEnglishToDutch);
  MoveWordBefore(4, 1);
  EXPECT_EQ(DescribeWord(3), "hij : he/n/1 dt=He");

  test::BuildSentence("dec=1 parijs mark=\xA3 : Paris/n | b : b | c : c");
  MoveWordBefore(4, 1);
  EXPECT_EQ(DescribeWord(3), "dec=1 parijs mark=\\xA3 : Paris/n");
}

// Formatting after a word stays at its place: the moved word's goes to the
// word before it (at the front, to the word that takes its place), the
// words it passes keep theirs; its word marks travel.
TEST(MoveWordBefore, WordMarksTravelFormattingMarksStay) {
  ScopedSentence s("m1=5:1,3 a : a | m1=5:2,1,4:9 b : b | c : c | d : d", kEnglishToDutch, PlainTextWordMarks());
  MoveWordBefore(4, 1);
  EXPECT_EQ(DescribeSentence(), "m1=3,5:2,1,4:9 b : b | c : c | m1=5:1 a : a | d : d");

  test::BuildSentence("x : x | m1=3,5:1 a : a | m1=5:2,1 b : b | c : c");
  MoveWordBefore(4, 2);
  EXPECT_EQ(DescribeSentence(), "m1=3 x : x | m1=5:2,1 b : b | m1=5:1 a : a | c : c");
}

TEST(MoveWordBefore, ToTheEndAndConditions) {
  ScopedSentence s("a : a | b : b | c : c");
  MoveWordBefore(4, 1);  // a - 1 = WordCount: to the end
  EXPECT_EQ(DescribeSentence(), "b : b | c : c | a : a");
  const std::string before = DescribeSentence();
  MoveWordBefore(3, 2);
  MoveWordBefore(2, 3);
  EXPECT_EQ(DescribeSentence(), before);
  EXPECT_THROW(MoveWordBefore(5, 1), RangeError);
  EXPECT_THROW(MoveWordBefore(3, 0), RangeError);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST(ClearWordMarks, ForgetsTheListsWithoutFreeingThem) {
  ScopedSentence s("m1=5 m8=1,2 a : a");
  TMark* first = Sentence[1].Marks[1];
  TMark* last = Sentence[1].Marks[8];
  ClearWordMarks(1);
  EXPECT_EQ(DescribeWord(1), "a : a");
  EXPECT_EQ(first->Class(), 5);  // still alive: its owner frees it
  FreeMarkList(first);
  FreeMarkList(last);
  EXPECT_THROW(ClearWordMarks(101), RangeError);
}

TEST(CopyWordTo, CopiesTheWholeReadings) {
  ScopedSentence s(
      "m1=5:1 dec=4 x lemma=l mark=d nm=n role=s src=2 fc=3 : 'Aa/v/1 dt=aa f=sh e1=ab e2=cd sem=42 tp=31,32 row=1 "
      "col=2 link=3 am=1 spare=5 pn=7 + b/n og=a ; y : z | w : w");
  std::int16_t full = 9;
  EXPECT_TRUE(CopyWordTo(1, 3, full));
  EXPECT_EQ(full, 0);
  EXPECT_EQ(WordCount, 3);
  // A full copy: the entry codes, dictionary texts and noun marks come along,
  // so that a copied verb is inflected like the original; the format marks
  // stay with the original.
  std::string original = DescribeWord(1);
  original.erase(original.find("m1=5:1 "), 7);
  EXPECT_EQ(DescribeWord(3), original);
  EXPECT_EQ(Sentence[3].ReadingCount, 2);
  EXPECT_NE(Sentence[3].FirstReading, Sentence[1].FirstReading);
  EXPECT_EQ(Sentence[3].FirstReading->Next->Prev, Sentence[3].FirstReading);

  // Copied in front of itself: the copy is made from the chain as it was.
  test::BuildSentence("a : a | b : b1 ; b2 | c : c");
  EXPECT_TRUE(CopyWordTo(2, 1));
  EXPECT_EQ(TextsOf(1), "b1 ; b2");
  EXPECT_EQ(TextsOf(3), "b1 ; b2");
  EXPECT_EQ(FormAt(2), "a");
}

TEST(CopyWordTo, FullTableAndPositions) {
  ScopedSentence s(HundredWords());
  const std::string before = DescribeSentence();
  std::int16_t full = 0;
  EXPECT_FALSE(CopyWordTo(1, 2, full));
  EXPECT_EQ(full, 1);
  EXPECT_EQ(DescribeSentence(), before);

  test::BuildSentence("a : a | b : b");
  EXPECT_THROW(CopyWordTo(0, 1), RangeError);
  EXPECT_THROW(CopyWordTo(3, 1), RangeError);
  EXPECT_THROW(CopyWordTo(1, 4), RangeError);
  EXPECT_EQ(DescribeSentence(), "a : a | b : b");
}

}  // namespace
}  // namespace zr
