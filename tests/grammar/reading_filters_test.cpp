#include "core/model/reading_filters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;
using test::TextsOf;

struct FilterCase {
  const char* literal;  // word 1 is filtered
  std::function<void()> filter;
  const char* left;  // the part texts of the readings left, in chain order
};

TEST(ReadingFilters, TableOfFilters) {
  const FilterCase cases[] = {
      {"x : n1/n ; v1/v ; a1/a", [] { KeepReadingsOfClass(1, 'v'); }, "v1"},
      // Every reading fails: the last one met stays.
      {"x : n1/n ; a1/a ; d1/d", [] { KeepReadingsOfClass(1, 'v'); }, "d1"},
      {"x : v1/vv ; v2/v", [] { KeepReadingsOfClass(1, 'v'); }, "v2"},
      {"x : a ; x mark=^ : b ; x : c", [] { KeepReadingsWithMark(1, '^'); }, "b"},
      {"x : a/n + b/p/4 ; c/n + d/p/2 ; e/n", [] { KeepReadingsByClassCode(1, 2, '4'); }, "a + b"},
      {"x : a/v ; x mark=^ : b/v ; c/n", [] { KeepReadingsOfClassOrMarked(1, 'n'); }, "b ; c"},
      // A reading marked "^" stands for an expression and is kept.
      {"x mark=^ : a/v + b/p ; c/p ; d/n", [] { DropReadingsWithClass(1, 'p'); }, "a + b ; d"},
      {"x used=1 : a/v + b/p ; c/n + d/p", [] { DropReadingsWithClass(1, 'p'); }, "a + b"},
      {"x : a/a ; b/n + c/r ; d/n ; e/as", [] { DropAdjectiveReadings(1); }, "d"},
      // A verb part anywhere condemns the reading, also behind a noun.
      {"x : a/n + b/w ; c/n ; e/47", [] { DropVerbReadings(1); }, "c"},
      {"x : a/v ; b/v ; c/w", [] { DropVerbReadings(1); }, "c"},
      {"x : a/v f2=h ; b/v f2=s ; c/n + d/v f2=h", [] { DropVerbReadingsOfKind(1, 'h'); }, "b ; c + d"},
      {"x : a/v f2=h ; b/v f2=s ; c/n", [] { KeepVerbReadingsOfKind(1, 'h'); }, "a"},
      {"x : huis/n", [] { KeepVerbReadingsOfKind(1, 'h'); }, "huis"},
      {"x : a/n og=vv ; b/n ; c/d + d/n og=v", [] { DropReadingsOfOriginalClass(1, 'v'); }, "b"},
      {"x : a/v f2=h ; b/n + c/v f2=h ; d/v f2=s", [] { DropReadingsOfKind(1, "h"); }, "d"},
      {"x : a/v f2=h ; d/v f2=s", [] { DropReadingsOfKind(1, "hs"); }, "a ; d"},
      {"x : a/n/2 ; b/n/1 ; c/n/1 + d/n/2", [] { DropReadingsOfOriginalClassCode(1, '2'); }, "b ; c + d"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    c.filter();
    EXPECT_EQ(TextsOf(1), c.left);
    // The chain stays consistent and the count follows it.
    int n = 0;
    for (TReading* r = Sentence[1].FirstReading; r != nullptr; r = r->Next, ++n) {
      EXPECT_EQ(r->Prev == nullptr, r == Sentence[1].FirstReading);
      if (r->Next != nullptr) {
        EXPECT_EQ(r->Next->Prev, r);
      }
    }
    EXPECT_EQ(Sentence[1].ReadingCount, n);
  }
}

TEST(ReadingFilters, CurrentReadingWalksEndNil) {
  ScopedSentence s("x : a/v ; b/n ; c/v");
  CurrentReading = Sentence[1].FirstReading;
  DropVerbReadings(1);
  EXPECT_EQ(CurrentReading, nullptr);
  EXPECT_EQ(TextsOf(1), "b");
  // The word's only reading: DeleteReading keeps it and clears the pointer.
  CurrentReading = Sentence[1].FirstReading;
  KeepVerbReadingsOfKind(1, 'h');
  EXPECT_EQ(CurrentReading, nullptr);
  EXPECT_EQ(TextsOf(1), "b");
}

TEST(ReadingFilters, DeletedReadingsAreFreedAndWordsOutsideAreLeftAlone) {
  const long before = LiveReadingCount();
  {
    ScopedSentence s("x : a/v ; b/n ; c/v ; d/a");
    EXPECT_EQ(LiveReadingCount(), before + 4);
    DropVerbReadings(1);
    EXPECT_EQ(LiveReadingCount(), before + 2);
    // No readings outside the sentence: nothing to delete, nothing thrown.
    KeepReadingsOfClass(0, 'v');
    DropVerbReadings(2);
    PreferReadingOfClass(101, 'n');
    EXPECT_EQ(test::DescribeSentence(), "x : b/n ; d/a");
    EXPECT_THROW(KeepReadingsByClassCode(1, 9, '4'), RangeError);
  }
  EXPECT_EQ(LiveReadingCount(), before);
}

TEST(PreferReadingOfClass, MovesTheFirstMatchToTheHead) {
  ScopedSentence s("x : v/v ; a/a ; n1/n ; n2/n");
  TReading* const n1 = Sentence[1].FirstReading->Next->Next;
  PreferReadingOfClass(1, 'n');
  EXPECT_EQ(TextsOf(1), "n1 ; v ; a ; n2");
  EXPECT_EQ(Sentence[1].FirstReading, n1);
  EXPECT_EQ(Sentence[1].ReadingCount, 4);
  // Links in both directions.
  std::string back;
  TReading* last = n1;
  while (last->Next != nullptr) last = last->Next;
  for (TReading* r = last; r != nullptr; r = r->Prev) back += r->Parts[1].Text.str();
  EXPECT_EQ(back, "n2avn1");

  // Already at the head, or no such reading: nothing changes.
  PreferReadingOfClass(1, 'n');
  EXPECT_EQ(TextsOf(1), "n1 ; v ; a ; n2");
  PreferReadingOfClass(1, 'p');
  EXPECT_EQ(TextsOf(1), "n1 ; v ; a ; n2");
  // The last reading of the chain.
  PreferReadingOfClass(1, 'a');
  EXPECT_EQ(TextsOf(1), "a ; n1 ; v ; n2");
  test::BuildSentence("x : v/v ; n/n");
  PreferReadingOfClass(1, 'n');
  EXPECT_EQ(TextsOf(1), "n ; v");
  EXPECT_EQ(Sentence[1].FirstReading->Next->Next, nullptr);
  EXPECT_EQ(Sentence[1].FirstReading->Next->Prev, Sentence[1].FirstReading);
}

}  // namespace
}  // namespace zr
