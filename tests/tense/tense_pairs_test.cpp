#include "core/model/tense_pairs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;

TReading& First(long a) { return *Sentence[a].FirstReading; }

TEST(HasTenseCode, LooksOnlyAtUsedPairs) {
  struct Case {
    const char* part;
    char c;
    bool expected;
  };
  const Case cases[] = {
      {"x/v tp=31,02", '3', true},
      {"x/v tp=31,02", '0', true},
      {"x/v tp=31,02", '4', false},
      // No pair in use, although a character is stored.
      {"x/v tp=31 tpc=0", '3', false},
      {"x/v", ' ', false},
      // Pair 2 holds a "4" but is no longer counted.
      {"x/v tp=31,42 tpc=1", '4', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    ScopedSentence s(std::string("w : ") + c.part);
    EXPECT_EQ(HasTenseCode(First(1), 1, c.c), c.expected);
  }
}

TEST(HasTenseCode, ReadsPartKOfTheGivenReading) {
  ScopedSentence s("w : a/d + b/v tp=41 ; c/v tp=01");
  EXPECT_TRUE(HasTenseCode(First(1), 2, '4'));
  EXPECT_FALSE(HasTenseCode(First(1), 1, '4'));
  EXPECT_TRUE(HasTenseCode(*First(1).Next, 1, '0'));
  // A part beyond the reading's parts has no pairs.
  EXPECT_FALSE(HasTenseCode(*First(1).Next, 2, '0'));
}

TEST(SetTenseCode, LeavesOnePairWithTheNewTenseAndItsPerson) {
  {
    ScopedSentence s("w : x/v tp=31,02,03");
    SetTenseCode(First(1), 1, '4');
    // The old pairs 2 and 3 keep their characters but are no longer counted.
    EXPECT_EQ(DescribeWord(1), "w : x/v tp=41,02,03 tpc=1");
    EXPECT_TRUE(HasTenseCode(First(1), 1, '4'));
    EXPECT_FALSE(HasTenseCode(First(1), 1, '0'));
  }
  {
    ScopedSentence s("w : x/v");
    SetTenseCode(First(1), 1, '2');
    EXPECT_EQ(DescribeWord(1), "w : x/v tp=\"2 \"");
  }
}

TEST(SetVerbCode, WritesPairOneOnTheFirstReadingAndLaterNounReadings) {
  // The first reading whatever its code; later readings only where part k is
  // a noun; each takes its own class code as the person; counts unchanged.
  {
    ScopedSentence s("zij : she/n/3 ; they/n/2 tp=11,12 ; are/v/0 ; x/d + y/n/4");
    SetVerbCode(1, 1, 4);
    EXPECT_EQ(DescribeWord(1), "zij : she/n/3 tp=43 tpc=0 ; they/n/2 tp=42,12 ; are/v/0 ; x/d + y/n/4");
  }
  {
    // A later reading without a part k is passed over.
    ScopedSentence s("w : a/d + b/v/1 ; c/n/1 ; d/d + e/n/2 ; f/d + g/v/0");
    SetVerbCode(1, 2, 3);
    EXPECT_EQ(DescribeWord(1), "w : a/d + b/v/1 tp=31 tpc=0 ; c/n/1 ; d/d + e/n/2 tp=32 tpc=0 ; f/d + g/v/0");
  }
}

TEST(HasTwoTensePairs, NeedsExactlyTwoPairsInOrder) {
  struct Case {
    const char* pairs;
    bool expected;
  };
  const Case cases[] = {
      {"tp=13,43", true},     {"tp=43,13", false},         {"tp=13", false},
      {"tp=13,43,43", false}, {"tp=13,43,44 tpc=2", true}, {"tp=13 tpc=0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    ScopedSentence s(std::string("w : a/d + x/n/3 ") + c.pairs + " ; y/n/3 tp=13,43");
    EXPECT_EQ(HasTwoTensePairs(1, 2, '1', '4'), c.expected);
  }
}

TEST(HasTwoTensePairs, LooksAtTheFirstReadingOnly) {
  ScopedSentence s("w : x/n/3 tp=13 ; y/n/3 tp=13,43");
  EXPECT_FALSE(HasTwoTensePairs(1, 1, '1', '4'));
  // A word beyond the sentence has no readings.
  EXPECT_FALSE(HasTwoTensePairs(2, 1, '1', '4'));
}

TEST(RemovingPairs, KeepsTheUsedPairsContiguousAndBlanksTheEnd) {
  struct Case {
    const char* pairs;
    bool keep;  // KeepTensePairs, else RemoveTenseCode
    char c;
    const char* after;
  };
  const Case cases[] = {
      {"tp=31,02,32", true, '3', "x/v tp=31,32"},
      {"tp=01,02", false, '0', "x/v"},
      {"tp=01,02", true, '0', "x/v tp=01,02"},
      {"tp=31,02,32", false, '0', "x/v tp=31,32"},
      {"tp=01,31,02,32,03,33", false, '0', "x/v tp=31,32,33"},
      {"tp=01,31,02,32,03,33", true, '0', "x/v tp=01,02,03"},
      // The last used pair removed alone.
      {"tp=31,32,01", false, '0', "x/v tp=31,32"},
      // Pairs beyond the count are not examined and keep their characters.
      {"tp=31,01,02 tpc=2", false, '0', "x/v tp=31,\"  \",02 tpc=1"},
      {"tp=31,01,02 tpc=2", true, '0', "x/v tp=01,\"  \",02 tpc=1"},
      {"tp=31 tpc=0", true, '4', "x/v tp=31 tpc=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pairs) + (c.keep ? " keep " : " remove ") + c.c);
    ScopedSentence s(std::string("w : x/v ") + c.pairs);
    if (c.keep) {
      KeepTensePairs(1, 1, c.c);
    } else {
      RemoveTenseCode(First(1), 1, c.c);
    }
    EXPECT_EQ(DescribeWord(1), std::string("w : ") + c.after);
  }
}

TEST(RemovingPairs, WordRoutinesActOnEveryReadingThatHasThePart) {
  ScopedSentence s("w : a/d + x/v tp=31,41 ; b/d + y/n/1 tp=41,11,42 ; z/v tp=41");
  KeepTensePairs(1, 2, '4');
  EXPECT_EQ(DescribeWord(1), "w : a/d + x/v tp=41 ; b/d + y/n/1 tp=41,42 ; z/v tp=41");
  DropTensePairs(1, 2, '4');
  EXPECT_EQ(DescribeWord(1), "w : a/d + x/v ; b/d + y/n/1 ; z/v tp=41");
}

TEST(RemovingPairs, RemoveTenseCodeTouchesOnlyTheReadingGiven) {
  ScopedSentence s("w : x/v tp=41 ; y/v tp=41");
  RemoveTenseCode(First(1), 1, '4');
  EXPECT_EQ(DescribeWord(1), "w : x/v ; y/v tp=41");
}

TEST(DropTenseOneReadings, DeletesTenseOneReadingsButNeverTheLast) {
  struct Case {
    const char* word;
    std::uint8_t k;
    const char* after;
  };
  const Case cases[] = {
      {"w : a/n/1 tp=11 ; b/n/1 tp=41 ; c/n/1 tp=12", 1, "w : b/n/1 tp=41"},
      {"w : a/n/1 tp=41 ; b/n/1 tp=11 ; c/n/1 tp=12", 1, "w : a/n/1 tp=41"},
      {"w : a/n/1 tp=11 ; b/n/1 tp=12", 1, "w : b/n/1 tp=12"},
      {"w : a/n/1 tp=41 ; b/n/1 tp=42", 1, "w : a/n/1 tp=41 ; b/n/1 tp=42"},
      // Only pair 1 decides.
      {"w : a/n/1 tp=41,11 ; b/n/1 tp=11", 1, "w : a/n/1 tp=41,11"},
      // Part k decides; a reading without a part k is stepped over.
      {"w : a/d + x/n/1 tp=11 ; b/d ; c/d + d/n/2 tp=42", 2, "w : b/d ; c/d + d/n/2 tp=42"},
      // An unknown word's single reading (count 0).
      {"w src=0 : a/n/1 tp=11", 1, "w src=0 : a/n/1 tp=11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ScopedSentence s(c.word);
    const long live = LiveReadingCount();
    const long count = ReadingCountAt(1);
    DropTenseOneReadings(1, c.k);
    EXPECT_EQ(DescribeWord(1), c.after);
    // The deleted readings are freed and counted off.
    EXPECT_EQ(live - LiveReadingCount(), count - ReadingCountAt(1));
  }
}

TEST(TensePairRoutines, ArgumentsOutsideTheirRangesAreRangeErrors) {
  ScopedSentence s("w : x/v tp=31 | . : ./!!");
  const std::function<void()> calls[] = {
      [] { SetVerbCode(0, 1, 1); },
      [] { SetVerbCode(101, 1, 1); },
      [] { SetVerbCode(1, 9, 1); },
      [] { HasTwoTensePairs(0, 1, '1', '4'); },
      [] { HasTwoTensePairs(1, 0, '1', '4'); },
      [] { KeepTensePairs(101, 1, '3'); },
      [] { KeepTensePairs(1, 9, '3'); },
      [] { DropTensePairs(0, 1, '3'); },
      [] { DropTenseOneReadings(0, 1); },
      [] { DropTenseOneReadings(101, 1); },
      [] { DropTenseOneReadings(1, 9); },
      [] { HasTenseCode(First(1), 0, '3'); },
      [] { SetTenseCode(First(1), 9, '3'); },
      [] { RemoveTenseCode(First(1), 9, '3'); },
  };
  for (const auto& call : calls) EXPECT_THROW(call(), RangeError);

  // A word inside 1..100 beyond the sentence has no readings: nothing happens.
  SetVerbCode(5, 1, 1);
  KeepTensePairs(5, 1, '3');
  DropTensePairs(5, 1, '3');
  DropTenseOneReadings(5, 1);
  EXPECT_EQ(test::DescribeSentence(), "w : x/v tp=31 | . : ./!!");
}

TEST(TensePairRoutines, APairCountAboveSixIsARangeError) {
  ScopedSentence s("w : x/v tp=31 tpc=7");
  EXPECT_THROW(HasTenseCode(First(1), 1, '4'), RangeError);
  EXPECT_THROW(RemoveTenseCode(First(1), 1, '4'), RangeError);
}

}  // namespace
}  // namespace zr
