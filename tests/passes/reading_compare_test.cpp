#include "core/model/reading_compare.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeSentence;
using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

struct CompareCase {
  const char* literal;  // word 1 is compared
  bool expected;
};

// The chain of word a is linked both ways and ReadingCount follows it.
void ExpectConsistentChain(long a) {
  int n = 0;
  for (TReading* r = Sentence[a].FirstReading; r != nullptr; r = r->Next, ++n) {
    EXPECT_EQ(r->Prev == nullptr, r == Sentence[a].FirstReading);
    if (r->Next != nullptr) {
      EXPECT_EQ(r->Next->Prev, r);
    }
  }
  EXPECT_EQ(Sentence[a].ReadingCount, n);
}

TEST(ReadingsMatchFirst, TableOfCodePatterns) {
  const CompareCase cases[] = {
      // One reading, or none (a word outside the sentence is tested below).
      {"x : a/v + b/n", true},
      // A verb with "p" matches a verb whose particle part was emptied, both ways.
      {"x : a/v + b/p ; c/v + d/\\0", true},
      {"x : a/v + b/\\0 ; c/v + d/p", true},
      // ... but only on two-part verb readings.
      {"x : a/n + b/p ; c/n + d/\\0", false},
      {"x : a/n ; b/a + c/n", false},
      // The extra part must be "p" or NUL.
      {"x : a/v ; b/v + c/n", false},
      {"x : a/v ; b/v + c/p", true},
      {"x : a/v ; b/v + c/\\0", true},
      {"x : a/v + b/n ; c/v", false},
      // A leading adverb on one side is stepped over; F's second part is
      // then never compared.
      {"x : a/v + b/n ; c/d + d/v", true},
      {"x : a/d + b/v ; c/v", false},
      {"x : a/v + b/n ; c/d + d/v + e/n", false},
      // An adverb that is the reading's only part cannot be stepped over.
      {"x : a/v ; b/d", false},
      {"x : a/d ; b/v", false},
      // Two adverbs are equal codes, not a leading adverb.
      {"x : a/d + b/v ; c/d + d/n", false},
      // A reading two parts longer: both extra parts empty, or the last one
      // empty or "p" when the other reading's adverb was stepped over.
      {"x : a/v + b/\\0 + c/\\0 ; d/v", true},
      {"x : a/v + b/\\0 + c/p ; d/v", false},
      {"x : a/v + b/n + c/n + d/p ; e/d + f/v", true},
      {"x : a/v + b/n + c/n + d/p ; e/v + f/n", false},
      // More than two parts longer: only the parts past m + 2 are tested.
      {"x : a/v + b/n + c/n + d/\\0 ; e/v", true},
      {"x : a/v + b/n + c/n + d/n ; e/v", false},
      // A two-character code never equals a one-character one.
      {"x : a/vv ; b/v", false},
      // The current codes count, not the original ones.
      {"x : a/v ; b/v og=n", true},
      // A leading-adverb difference met on one reading does not relax the
      // tail test of the next one.
      {"x : a/v + b/n ; c/d + d/v ; e/v", false},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(ReadingsMatchFirst(1), c.expected);
  }
  ScopedSentence s("x : a/v ; b/n");
  EXPECT_TRUE(ReadingsMatchFirst(2));
  EXPECT_TRUE(ReadingsMatchFirst(100));
}

TEST(ReadingsShareCodes, TableOfDictionaryCodes) {
  const CompareCase cases[] = {
      // Readings that differ only in translation.
      {"x : bank/n/4 ; oever/n/4", true},
      // Verbs: the original class decides.
      {"x : lopen/v/1 ; rennen/v/2", false},
      {"x : lopen/v/1 ; rennen/v/1 c=3 oc=1", true},
      // Nouns and particles: the Mark decides; other codes ignore it.
      {"x : a/n ; x mark=o : b/n", false},
      {"x : a/v + b/p ; x mark=o : c/v + d/p", false},
      {"x : a/a ; x mark=o : b/a", true},
      // Original codes, not the current ones.
      {"x : a/n ; b/v og=n", true},
      {"x : a/n ; b/n og=v", false},
      // One extra part, of original code "p", on either side.
      {"x : a/v ; b/v + c/p", true},
      {"x : a/v + b/p ; c/v", true},
      {"x : a/v ; b/v + c/n og=p", true},
      {"x : a/v ; b/v + c/n", false},
      {"x : a/v ; b/v + c/p + d/p", false},
      {"x : a/v + b/p + c/p ; d/v", false},
      // The first disagreement decides, wherever it is.
      {"x : a/n ; b/n ; c/a", false},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(ReadingsShareCodes(1), c.expected);
  }
}

TEST(ReadingsShareCodes, LeavesCurrentReadingAtTheReadingThatDisagreed) {
  ScopedSentence s("x : a/n ; b/n ; c/a ; d/n | y : e/n ; f/n");
  CurrentReading = Sentence[1].FirstReading;
  EXPECT_FALSE(ReadingsShareCodes(1));
  ASSERT_NE(CurrentReading, nullptr);
  EXPECT_EQ(CurrentReading->Parts[1].Text, "c");
  EXPECT_TRUE(ReadingsShareCodes(2));
  EXPECT_EQ(CurrentReading, nullptr);
  // No readings outside the sentence: nothing disagrees.
  EXPECT_TRUE(ReadingsShareCodes(3));
}

TEST(DropReadingsUnlikeFirst, DeletesTheReadingsThatDoNotLineUp) {
  struct DropCase {
    const char* literal;
    const char* left;
  };
  const DropCase cases[] = {
      // An extra trailing "p" part is kept; another extra part is not.
      {"x : a/v ; b/v + c/p ; d/n ; e/v + f/n ; g/v", "a ; b + c ; g"},
      // F longer than R by a part that is not "p": nothing lines up with it.
      {"x : a/v + b/n ; c/v ; d/v + e/n", "a + b ; d + e"},
      {"x : a/v + b/p ; c/v ; d/v + e/p + f/n ; g/v + h/p + i/p", "a + b ; c ; g + h + i"},
      // Current codes decide.
      {"x : a/v ; b/n og=v ; c/v og=n", "a ; c"},
      // The first reading is never deleted, also when nothing is like it.
      {"x : a/n ; b/v ; c/a", "a"},
      {"x : a/n", "a"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    DropReadingsUnlikeFirst(1);
    EXPECT_EQ(TextsOf(1), c.left);
    ExpectConsistentChain(1);
  }
  ScopedSentence s("x : a/n ; b/v");
  DropReadingsUnlikeFirst(5);  // outside the sentence: no readings
  EXPECT_EQ(TextsOf(1), "a ; b");
}

TEST(ReadingCompareHelpers, PartsFromAreNulAndMinByte) {
  ScopedSentence s("x : a/v + b/\\0 + c/\\0");
  const TReading& r = *Sentence[1].FirstReading;
  EXPECT_TRUE(PartsFromAreNul(r, 2));
  EXPECT_FALSE(PartsFromAreNul(r, 1));
  EXPECT_TRUE(PartsFromAreNul(r, 4));  // beyond the last part
  EXPECT_EQ(MinByte(3, 200), 3);
  EXPECT_EQ(MinByte(255, 254), 254);
}

// ---- ScanAdjectiveNounRuns ------------------------------------------------

// The part-1 texts of words 1..WordCount, joined by " | ".
std::string SentenceTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) {
    out += (a > 1 ? " | " : "") + std::string(ReadingAt(a).Parts[1].Text.view());
  }
  return out;
}

TEST(ScanAdjectiveNounRuns, TableOfRuns) {
  struct RunCase {
    const char* literal;
    const char* after;  // part-1 texts of the sentence after the pass
  };
  const RunCase cases[] = {
      // Two settled nouns: the second goes in front of the first.
      {"a role=d : one/n/1 | b role=d : two/n/1 | . : ./!!", "two | one | ."},
      {"a role=D : one/n/1 | b role=D : two/n/1 | . : ./!!", "two | one | ."},
      // The run goes on after a move: each further word goes to its front.
      {"a role=d : one/n/1 | b role=d : two/n/1 | c role=d : three/n/4 | . : ./!!", "three | two | one | ."},
      // A word that is not a candidate ends the run.
      {"a role=d : one/n/1 | v : go/v | b role=d : two/n/1 | . : ./!!", "one | go | two | ."},
      {"a role=d : one/n/1 | b : two/n/1 | c role=d : three/n/1 | . : ./!!", "one | two | three | ."},
      {"x : the/t | a role=d : one/n/1 | b role=d : two/n/1 | . : ./!!", "the | two | one | ."},
      // The elements of a compound (one form) keep the compound's order.
      {"tuindeur role=d : garden/n/1 | tuindeur role=D : door/n/1 | . : ./!!", "garden | door | ."},
      {"x role=d : one/n/1 | tuindeur role=d : garden/n/1 | tuindeur role=D : door/n/1 | . : ./!!",
       "one | garden | door | ."},
      // The last word is never looked at.
      {"a role=d : one/n/1 | b role=d : two/n/1", "one | two"},
      // Candidates are chosen by the original code.
      {"a role=d : one/v og=n c=1 | b role=d : two/n/1 | . : ./!!", "two | one | ."},
      // A noun that is a suffix, or of a class above "4", ends the run.
      {"a role=d : one/n/1 | b role=d : -two/n/1 | c role=d : three/n/1 | . : ./!!", "one | -two | three | ."},
      {"a role=d : one/n/1 | b role=d : two/n/5 | . : ./!!", "one | two | ."},
      {"a role=d : one/n/5 | b role=d : two/n/1 | c role=d : three/n/1 | . : ./!!", "one | three | two | ."},
      // A lone adjective ends the run; one translated as adjective + noun
      // settles on its own noun part.
      {"a role=d : one/n/1 | b role=d : big/a | c role=d : two/n/1 | . : ./!!", "one | big | two | ."},
      {"a role=d : one/n/1 | b role=d : big/a + dog/n/1 | . : ./!!", "big | one | ."},
      {"a role=d : one/n/1 | b role=d : big/a + red/a + dog/n/1 | . : ./!!", "big | one | ."},
      // Settled words may carry further adverb or empty parts, nothing else.
      {"a role=d : one/n/1 | b role=d : two/n/1 + x/d + \"\" + y/\"  \" | . : ./!!", "two | one | ."},
      {"a role=d : one/n/1 | b role=d : two/n/1 + x/v | . : ./!!", "one | two | ."},
      {"a role=d : one/n/1 | b role=d : big/a + dog/n/1 + x/v | . : ./!!", "one | big | ."},
      // Beyond PartsUsed nothing is looked at.
      {"a role=d : one/n/1 | b role=d used=1 : two/n/1 + x/v | . : ./!!", "two | one | ."},
      // Several readings must all be noun-shaped.
      {"a role=d : one/n/1 | b role=d : two/n/1 ; big/a + dog/n ; two/n + */p | . : ./!!", "two | one | ."},
      {"a role=d : one/n/1 | b role=d : two/n/1 ; two/n + up/p | . : ./!!", "one | two | ."},
      {"a role=d : one/n/1 | b role=d : two/n/1 ; go/v | . : ./!!", "one | two | ."},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    ScanAdjectiveNounRuns();
    EXPECT_EQ(SentenceTexts(), c.after);
  }
}

TEST(ScanAdjectiveNounRuns, WholeWordsMoveAndMarksStay) {
  ScopedSentence s("m1=5 a role=d : one/n/1 ; een/n/1 | m1=6 b role=d : two/n/1 + x/d | c : go/v | . : ./!!", 1);
  TReading* const one = Sentence[1].FirstReading;
  TReading* const two = Sentence[2].FirstReading;
  ScanAdjectiveNounRuns();
  EXPECT_EQ(Sentence[1].FirstReading, two);
  EXPECT_EQ(Sentence[2].FirstReading, one);
  EXPECT_EQ(Sentence[1].ReadingCount, 1);
  EXPECT_EQ(Sentence[2].ReadingCount, 2);
  // The format marks stay where the text had them.
  EXPECT_EQ(DescribeWord(1), "m1=5 b role=d : two/n/1 + x/d");
  EXPECT_EQ(DescribeWord(2), "m1=6 a role=d : one/n/1 ; een/n/1");
  EXPECT_EQ(Sentence[1].Marks[1]->Class(), 5);
  EXPECT_EQ(Sentence[2].Marks[1]->Class(), 6);
}

TEST(ScanAdjectiveNounRuns, TheSentenceCapitalGoesToTheWordThatBecomesFirst) {
  struct CapitalCase {
    const char* literal;
    const char* after;
  };
  const CapitalCase cases[] = {
      {"dec=1 a role=d : One/n/1 | b role=d : two/n/1 | . : ./!!", "dec=1 Two | one | ."},
      // The capital keeps moving along a longer run.
      {"dec=1 a role=d : One/n/1 | b role=d : two/n/1 | c role=d : three/n/1 | . : ./!!",
       "dec=1 Three | two | one | ."},
      // Quote marks stay with their words; only the case changes.
      {"dec=4 a role=d : 'One/n/1 | dec=6 b role=d : two'/n/1 | . : ./!!", "dec=7 Two' | dec=3 'one | ."},
      {"dec=10 a role=d : 'One/n/1 + x' | b role=d : two/n/1 | . : ./!!", "dec=1 Two | dec=9 'one | ."},
      // A name keeps its capital through its mark; a word already capitalised
      // stays so.
      {"dec=1 a role=d mark=n : Jan/n/1 | b role=d : two/n/1 | . : ./!!", "dec=1 Two | Jan | ."},
      {"dec=1 a role=d : One/n/1 | dec=1 b role=d : Two/n/1 | . : ./!!", "dec=1 Two | one | ."},
      // Without a capital at the start nothing is re-cased.
      {"a role=d : one/n/1 | dec=1 b role=d : Two/n/1 | . : ./!!", "dec=1 Two | one | ."},
      // Every reading of the words gets the new case.
      {"dec=1 a role=d : One/n/1 ; Een/n/1 | b role=d : two/n/1 ; twee/n/1 | . : ./!!",
       "dec=1 Two ; Twee | one ; een | ."},
  };
  for (const CapitalCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    ScanAdjectiveNounRuns();
    std::string after;
    for (long a = 1; a <= WordCount; ++a) {
      if (a > 1) after += " | ";
      if (Sentence[a].Decoration != 0) after += "dec=" + std::to_string(Sentence[a].Decoration) + " ";
      std::string texts;
      for (const TReading* r = Sentence[a].FirstReading; r != nullptr; r = r->Next) {
        texts += (texts.empty() ? "" : " ; ") + std::string(r->Parts[1].Text.view());
      }
      after += texts;
    }
    EXPECT_EQ(after, c.after);
  }
}

TEST(ScanAdjectiveNounRuns, EmptySentenceAndLeakFree) {
  const long before = LiveReadingCount();
  {
    ScopedSentence s;
    ScanAdjectiveNounRuns();
    EXPECT_EQ(WordCount, 0);
    test::BuildSentence("a role=d : one/n/1 | b role=d : two/n/1 | c role=d : three/n/1 | . : ./!!");
    ScanAdjectiveNounRuns();
    EXPECT_EQ(DescribeSentence(), "c role=d : three/n/1 | b role=d : two/n/1 | a role=d : one/n/1 | . : ./!!");
  }
  EXPECT_EQ(LiveReadingCount(), before);
}

}  // namespace
}  // namespace zr
