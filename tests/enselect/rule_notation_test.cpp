/*
 * Checks the accessors that rules use to read and change a word in the sentence that
 * ScopedSentence builds from a literal. Readings are split by ";" and parts by "+". Each
 * single-value accessor reads the first reading. Positions outside the sentence read as neutral,
 * filters ignore them, and setters throw RangeError there. Walk steps over parts and words and
 * reports when it reaches the sentence edge.
 */
#include "core/en_nl/rule_notation.h"

#include <gtest/gtest.h>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::rules {
namespace {

using test::ScopedSentence;
using test::TextsOf;

TEST(RuleNotation, ReadsLookAtTheFirstReading) {
  ScopedSentence s(
      "dec=4 walks lemma=walk mark=o nm=n role=s : 'loopt/v/0 + */p/4 ; wandelingen/n/2"
      " | x : a/a/\\x02 + b/n/4 + c/\\0/7 | . : ./!!");
  // Word 1 has two readings, so its Count is 2. GC, Class and Text come from the first part of the
  // first reading, and LastGC and LastClass from that reading's last part.
  EXPECT_EQ(Count(1), 2);
  EXPECT_EQ(Form(1), "walks");
  EXPECT_EQ(Lemma(1), "walk");
  EXPECT_EQ(Mark(1), "o");
  EXPECT_EQ(NounMark(1), "n");
  EXPECT_EQ(Role(1), "s");
  EXPECT_EQ(GC(1), "v");
  EXPECT_EQ(Class(1), "0");
  EXPECT_EQ(Text(1), "'loopt");
  EXPECT_EQ(LastGC(1), "p");
  EXPECT_EQ(LastClass(1), "4");
  EXPECT_EQ(Class(2), kClassTwo);
  EXPECT_EQ(LastGC(2), kNul);
  EXPECT_EQ(LastClass(2), "7");
  // This holds only through the second reading (wandelingen/n), so Has looks beyond the first
  // reading.
  EXPECT_TRUE(Has(1, "n"));
  EXPECT_TRUE(Has(2, kNul));
  EXPECT_FALSE(Has(1, "a"));
}

TEST(RuleNotation, OutsideTheSentenceEverythingIsNeutral) {
  ScopedSentence s("walks : loopt/v ; wandelingen/n | . : ./!!");
  // Covers 0, one past the last word (3 here), a far index and a negative one.
  for (long x : {0L, 3L, 100L, 101L, -1L}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Count(x), 0);
    EXPECT_EQ(Form(x), "");
    EXPECT_EQ(GC(x), "");
    EXPECT_EQ(LastGC(x), "");
    EXPECT_FALSE(Capitalised(x));
    EXPECT_FALSE(Splits(x, "n", "v"));
    EXPECT_TRUE(MatchesFirst(x));
    EXPECT_FALSE(Has(x, ""));
    Keep(x, 'v');
    Drop(x, 'v');
    KeepOrMarked(x, 'v');
    KeepFirst(x);
    EXPECT_THROW(SetText(x, "x"), RangeError);
    EXPECT_THROW(SetGC(x, "x"), RangeError);
  }
  // Every call above left word 1 as it was built.
  EXPECT_EQ(TextsOf(1), "loopt ; wandelingen");
}

TEST(RuleNotation, ClockTimes) {
  for (const char* t : {"7:30", "19:05", "0:00"}) EXPECT_TRUE(IsClockTime(t)) << t;
  // One or two hour digits, a colon, then exactly two minute digits and nothing more.
  for (const char* t : {"", ":30", "7:3", "7:300", "123:45", "7.30", "7:3a", "a:30", "7:30pm"}) {
    EXPECT_FALSE(IsClockTime(t)) << t;
  }
}

TEST(RuleNotation, DecorationTests) {
  const struct {
    int decoration;
    bool capitalised, allCapitals, leadingQuote;
  } cases[] = {
      {0, false, false, false}, {1, true, false, false}, {2, false, true, false},   {3, false, false, true},
      {4, true, false, true},   {5, false, true, true},  {7, true, false, false},   {9, false, false, true},
      {10, true, false, true},  {11, false, true, true}, {12, false, false, false},
  };
  ScopedSentence s("a : a/n | . : ./!!");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decoration);
    // The decoration is written straight into the word table, so each case reuses the same word.
    Sentence[1].Decoration = static_cast<std::uint8_t>(c.decoration);
    EXPECT_EQ(Capitalised(1), c.capitalised);
    EXPECT_EQ(AllCapitals(1), c.allCapitals);
    EXPECT_EQ(LeadingQuote(1), c.leadingQuote);
  }
}

TEST(RuleNotation, FiltersAndWrites) {
  ScopedSentence s("dec=1 walks : loopt/v ; wandelingen/n ; wandel/v + */p | . : ./!!");
  EXPECT_TRUE(Splits(1, "v", "n"));
  // This is false once a listed code has no reading.
  EXPECT_FALSE(Splits(1, "v", "n", "a"));
  // This removes the third reading, because its second part carries "p".
  Drop(1, 'p');
  EXPECT_EQ(TextsOf(1), "loopt ; wandelingen");
  Keep(1, 'n');
  EXPECT_EQ(TextsOf(1), "wandelingen");
  SetText(1, "wandeling");
  // With dec=1, SetText capitalises the text, while WriteText stores it unchanged.
  EXPECT_EQ(Text(1), "Wandeling");
  WriteText(1, "wandeling");
  EXPECT_EQ(Text(1), "wandeling");
  SetGC(1, kNul);
  SetClass(1, kClassTwo);
  EXPECT_EQ(GC(1), kNul);
  EXPECT_EQ(Part1(1).ClassCode, kClassTwo);
}

TEST(RuleNotation, WalksOverPartsAndStopAtTheEdge) {
  ScopedSentence s("the : de/t | very : zeer/d + */\\0 | old : oud/a | man : man/n | . : ./!!");
  Walk w(1, 1);
  w.Forward();
  EXPECT_EQ(w.word, 2);
  EXPECT_TRUE(w.CodeIs("d"));
  // The walk skips zeer/d, then the empty-coded part, then oud/a, and stops at man/n on word 4.
  w.ForwardPast({"d", kNul, "a"});
  EXPECT_EQ(w.word, 4);
  EXPECT_TRUE(w.CodeIs("n"));
  EXPECT_FALSE(w.AtEdge());
  // The walk goes back past oud/a and the empty part, and stops at part 1 of word 2, since "d" is
  // not listed.
  w.BackPast({"n", "a", kNul});
  EXPECT_EQ(w.word, 2);
  EXPECT_EQ(w.part, 1);

  // Past the last word: the position stays, the status is 2.
  Walk end(4, 1);
  end.ForwardPast({"n", "!!"});
  EXPECT_TRUE(end.AtEdge());
  EXPECT_EQ(end.word, 5);
  Walk start(2, 1);
  // Word 1 is "t", so the walk reaches the edge and stays at word 1.
  start.BackPast({"d", "t"});
  EXPECT_TRUE(start.AtEdge());
  EXPECT_EQ(start.word, 1);

  // A walk that starts outside the sentence is at the edge at once.
  Walk outside(6, 1);
  EXPECT_TRUE(outside.AtEdge());
  EXPECT_EQ(outside.Code(), "");
}

}  // namespace
}  // namespace zr::rules
