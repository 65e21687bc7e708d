/*
 * Tests the reading chains of the global word table. Each Sentence slot holds a doubly linked
 * chain of TReading nodes from FirstReading, with ReadingCount beside it. DeleteReading and
 * DeleteReadingFromList unlink a node, move the caller's walking pointer to the next node and keep
 * a chain's last remaining node. KeepFirstReading, FreeCandidateReadings and FreeReadingChain cut
 * chains down or free them, and LiveReadingCount lets the tests check that clearing returns every
 * node. The neutral readers must answer empty outside the sentence, while writes and edits there
 * throw RangeError.
 */
#include "core/model/word_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::BuildReadings;
using test::DescribeWord;
using test::ScopedSentence;

TEST(DeleteReading, OnlyReadingIsKeptAndVariableBecomesNil) {
  // An unknown word: ReadingCount 0 although it holds one reading; the chain
  // links, not the count, say that it is the last one.
  ScopedSentence s("zomaar src=0 : zomaar | huis : house/n");
  // Word 1 is an unknown word with count 0 and word 2 has count 1; both keep their node and their
  // count unchanged.
  for (std::int16_t a : {1, 2}) {
    TReading* const only = Sentence[a].FirstReading;
    const std::int16_t count = Sentence[a].ReadingCount;
    TReading* r = only;
    DeleteReading(a, r);
    // The walking variable becomes null, so a loop that deletes through it ends at the kept
    // reading.
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(Sentence[a].FirstReading, only);
    EXPECT_EQ(Sentence[a].ReadingCount, count);
  }
}

TEST(DeleteReading, HeadOfTwoLeavesSecondAsHead) {
  ScopedSentence s("bank : bank/n/1 ; oever/n/1");
  TReading* second = Sentence[1].FirstReading->Next;
  TReading* r = Sentence[1].FirstReading;
  DeleteReading(1, r);
  EXPECT_EQ(r, second);
  EXPECT_EQ(Sentence[1].FirstReading, second);
  EXPECT_EQ(second->Prev, nullptr);
  EXPECT_EQ(second->Next, nullptr);
  // Deleting the head moves FirstReading to the second node, clears its Prev and drops the count
  // from 2 to 1.
  EXPECT_EQ(Sentence[1].ReadingCount, 1);
  EXPECT_EQ(DescribeWord(1), "bank : oever/n/1");
}

TEST(DeleteReading, WalkDeletingEveryReadingKeepsTheLastAndAdvances) {
  // The pattern of the reading filters: delete through the walking variable,
  // otherwise step to Next. The walk visits every reading exactly once.
  ScopedSentence s("x : a/v ; b/n ; c/v ; d/v");
  TReading* const b = Sentence[1].FirstReading->Next;
  std::string visited;
  // Trace: a is a verb and is deleted, so the walk moves to b. b is a noun, so the loop steps to
  // c. c is deleted and the walk moves to d. d is deleted as well, because b still remains, which
  // leaves the walk null.
  WalkReading = Sentence[1].FirstReading;
  while (WalkReading != nullptr) {
    visited += WalkReading->Parts[1].Text.str();
    if (WalkReading->Parts[1].GrammarCode == "v") {
      DeleteReading(1, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
  EXPECT_EQ(visited, "abcd");
  EXPECT_EQ(Sentence[1].FirstReading, b);  // the surviving node is the same node
  EXPECT_EQ(Sentence[1].ReadingCount, 1);
  EXPECT_EQ(DescribeWord(1), "x : b/n");

  // All four are verbs: the last one survives and the walk still ends.
  test::BuildSentence("x : a/v ; b/v ; c/v");
  // The loop has no increment because DeleteReading advances r itself. a and b are deleted, c is
  // the last node, so it is kept and r becomes null.
  for (TReading* r = Sentence[1].FirstReading; r != nullptr;) DeleteReading(1, r);
  EXPECT_EQ(DescribeWord(1), "x : c/v");
  // c is now the head, and its Prev was cleared when b was unlinked.
  EXPECT_EQ(Sentence[1].FirstReading->Prev, nullptr);
}

TEST(DeleteReading, MiddleAndLastRelink) {
  ScopedSentence s("x : a ; b ; c");
  TReading* a = Sentence[1].FirstReading;
  TReading* c = a->Next->Next;
  TReading* r = a->Next;
  // Deleting the middle node links a and c directly, and r moves to c.
  DeleteReading(1, r);
  EXPECT_EQ(r, c);
  EXPECT_EQ(a->Next, c);
  EXPECT_EQ(c->Prev, a);
  // c has no Next, so r becomes null; a remains, so c is actually deleted and a's Next is cleared.
  DeleteReading(1, r);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(a->Next, nullptr);
  EXPECT_EQ(Sentence[1].ReadingCount, 1);
}

// This variant takes the head variable itself instead of a word number, so it works on
// CandidateReadings, which no slot holds.
TEST(DeleteReadingFromList, WorksOnAHeadVariable) {
  ScopedSentence s;
  CandidateReadings = BuildReadings("x : a ; b");
  TReading* b = CandidateReadings->Next;
  TReading* r = CandidateReadings;
  DeleteReadingFromList(CandidateReadings, r);
  EXPECT_EQ(r, b);
  EXPECT_EQ(CandidateReadings, b);
  EXPECT_EQ(b->Prev, nullptr);
  DeleteReadingFromList(CandidateReadings, r);  // the only one left
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(CandidateReadings, b);
}

TEST(ReadingChains, KeepFirstAndFreeCandidatesAndFreeChain) {
  ScopedSentence s("zomaar src=0 : zomaar ; x ; y");
  TReading* first = Sentence[1].FirstReading;
  // The count is set to 1 whatever it was before.
  KeepFirstReading(1);
  EXPECT_EQ(Sentence[1].FirstReading, first);
  EXPECT_EQ(first->Next, nullptr);
  EXPECT_EQ(Sentence[1].ReadingCount, 1);

  CandidateReadings = BuildReadings("x : a ; b ; c");
  TReading* head = CandidateReadings;
  // Every node after the head is freed; the head itself and the head variable stay.
  FreeCandidateReadings();
  EXPECT_EQ(CandidateReadings, head);
  EXPECT_EQ(head->Next, nullptr);

  TReading* none = nullptr;
  // Freeing an empty chain is allowed and leaves the variable null.
  FreeReadingChain(none);
  EXPECT_EQ(none, nullptr);
  FreeReadingChain(CandidateReadings);
  EXPECT_EQ(CandidateReadings, nullptr);
}

TEST(ReadingLifeCycle, InitReadingAndParts) {
  TReading* prev = NewReading();
  TReading* r = NewReading();
  r->Prev = prev;
  r->Source = 3;
  r->Form = "the house";
  r->Role = "s";
  AllocateParts(*r, 3);
  r->Parts[2].Text = "huis";
  r->Parts[8].GrammarCode = "v";  // storage beyond the allocation
  r->Next = prev;
  // Next was pointed at prev beforehand, so InitReading only cuts that link; prev is freed
  // separately at the end.
  InitReading(*r);
  EXPECT_EQ(r->Source, 0);
  EXPECT_EQ(r->Mark, " ");
  EXPECT_TRUE(r->Form.Empty());
  EXPECT_TRUE(r->Role.Empty());
  EXPECT_EQ(r->PartsAllocated, 0);
  EXPECT_EQ(r->Next, nullptr);
  EXPECT_EQ(r->Prev, prev);  // the caller's business
  // All eight parts are cleared, including part 8, which lies beyond the three allocated.
  for (long k = 1; k <= 8; ++k) {
    EXPECT_TRUE(r->Parts[k].Text.Empty()) << k;
    EXPECT_TRUE(r->Parts[k].GrammarCode.Empty()) << k;
  }
  // AllocateParts accepts 1 to 8 parts, and Parts is indexed 1 to 8.
  EXPECT_THROW(AllocateParts(*r, 0), RangeError);
  EXPECT_THROW(AllocateParts(*r, 9), RangeError);
  EXPECT_THROW((void)r->Parts[9], RangeError);
  FreeReading(r);
  FreeReading(prev);
}

TEST(ReadingLifeCycle, FullTableBuildAndFreeLeavesNothingBehind) {
  const long before = LiveReadingCount();
  {
    ScopedSentence s;
    // Each round holds 100 words of three readings each, so LiveReadingCount rises by 300 and must
    // fall back after ClearSentence. Three rounds show that freed nodes can be built again without
    // any being lost.
    for (int round = 0; round < 3; ++round) {
      std::string literal;
      for (int a = 1; a <= kMaxWords; ++a) {
        literal += (a > 1 ? " | " : "") + std::string("m1=5:") + std::to_string(a) + ",1 w" + std::to_string(a) +
                   " : a + b + c + d + e + f + g + h ; x/n/1 ; y/v";
      }
      test::BuildSentence(literal);
      ASSERT_EQ(WordCount, kMaxWords);
      EXPECT_EQ(LiveReadingCount() - before, 3L * kMaxWords);
      ClearSentence();
      EXPECT_EQ(WordCount, 0);
      EXPECT_EQ(LiveReadingCount(), before);
      for (const TWordSlot& slot : Sentence) {
        EXPECT_EQ(slot.FirstReading, nullptr);
        // Each word's m1 mark list must be gone as well.
        EXPECT_EQ(slot.Marks[1], nullptr);
      }
    }
  }
  EXPECT_EQ(LiveReadingCount(), before);
}

// The slots above the count are tested as memory at once; one that still
// holds a chain or a mark (a stage lowered the count under it) is freed and
// cleared all the same.
TEST(ReadingLifeCycle, SlotsAboveTheCountAreFreedToo) {
  const long before = LiveReadingCount();
  {
    ScopedSentence s("a : x ; y | b : z | c : w ; v");
    Sentence[3].Decoration = 2;
    // Lowering the count leaves chains in slots 2 and 3 above it, and slot 3 also has a
    // decoration.
    WordCount = 1;
    ClearSentence();
    EXPECT_EQ(LiveReadingCount(), before);
    for (const TWordSlot& slot : Sentence) {
      EXPECT_EQ(slot.FirstReading, nullptr);
      EXPECT_EQ(slot.Decoration, 0);
    }
  }
  EXPECT_EQ(LiveReadingCount(), before);
}

#if defined(__SANITIZE_ADDRESS__)
// The pool keeps freed nodes; the address sanitizer must still see a reading
// used after it was deleted.
TEST(ReadingLifeCycleDeathTest, UseAfterDeleteIsCaughtDespiteThePool) {
  // The "threadsafe" style runs the death test in a freshly started process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        ScopedSentence s("x : a ; b");
        TReading* stale = Sentence[1].FirstReading;
        TReading* r = stale;
        DeleteReading(1, r);
        volatile std::int16_t source = stale->Source;
        (void)source;
      },
      "use-after-poison");
}
#endif

TEST(NeutralReads, PositionsOutsideTheSentenceReadAsNoWord) {
  ScopedSentence s("dec=4 zomaar lemma=zo mark=n role=d src=0 : zomaar/n/1 | huis : house/v/2");
  // The positions are below 1, one past WordCount (3) and beyond the table, up to the largest
  // int16 value.
  for (long a : {-1L, 0L, 3L, 100L, 101L, 32767L}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(FirstReadingOf(a), nullptr);
    EXPECT_TRUE(FormAt(a).Empty());
    EXPECT_TRUE(LemmaAt(a).Empty());
    EXPECT_TRUE(MarkAt(a).Empty());
    EXPECT_TRUE(RoleAt(a).Empty());
    EXPECT_TRUE(GrammarCodeAt(a, 1).Empty());
    EXPECT_TRUE(ClassCodeAt(a, 8).Empty());
    EXPECT_EQ(DecorationAt(a), 0);
    EXPECT_EQ(ReadingCountAt(a), 0);
    // ReadingAt returns an empty reading instead of failing.
    EXPECT_EQ(ReadingAt(a).PartsUsed, 0);
  }
  EXPECT_EQ(FormAt(1), "zomaar");
  EXPECT_EQ(LemmaAt(1), "zo");
  EXPECT_EQ(MarkAt(1), "n");
  EXPECT_EQ(RoleAt(1), "d");
  EXPECT_EQ(DecorationAt(1), 4);
  EXPECT_EQ(ReadingCountAt(1), 0);
  EXPECT_EQ(GrammarCodeAt(2), "v");
  EXPECT_EQ(ClassCodeAt(2), "2");
  EXPECT_TRUE(GrammarCodeAt(2, 5).Empty());  // beyond PartsAllocated: an empty part
  // Part numbers are checked against 1 to 8, not against PartsAllocated: part 5 reads empty, while
  // part 9 and part 0 throw.
  EXPECT_THROW((void)GrammarCodeAt(2, 9), RangeError);
  EXPECT_THROW((void)PartAt(1, 0), RangeError);
}

TEST(NeutralReads, WritesOutsideTheTableThrow) {
  ScopedSentence s("x : a");
  // Indexing Sentence itself throws outside slots 1 to 100, even for a plain field write.
  EXPECT_THROW(Sentence[0].Decoration = 1, RangeError);
  EXPECT_THROW(Sentence[101].Decoration = 1, RangeError);
  TReading* r = Sentence[1].FirstReading;
  // Chain edits check the word number the same way as reads and writes do.
  EXPECT_THROW(DeleteReading(101, r), RangeError);
  EXPECT_THROW(KeepFirstReading(0), RangeError);
}

}  // namespace
}  // namespace zr
