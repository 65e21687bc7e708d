// Joining the next word of a multi-word reading that stands elsewhere in the
// sentence ("houden van" in "ik hou van jou", "waar hij van houdt").
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/prepass_subrules.h"
#include "tests/prepasssub/merge_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::CallMergeDetachedPhraseWord;
using test::DescribeSentence;
using test::DescribeWord;
using test::NthReading;
using test::ScopedSentence;

// Each case merges the second reading of word i, the "houden van" one, and walks from word w for
// "van". On success the walk leaves w on the preposition's word, the counter goes from 0 to 2 and
// CurrentReading ends null. The preposition word keeps only its first reading, with an empty form.
TEST(MergeDetachedPhraseWord, ThePrepositionIsWrittenWhereTheDutchOneStands) {
  struct Case {
    const char* what;
    const char* literal;
    std::int16_t i, w, prep;  // the reading's word, the start of the walk, the preposition's word
    // Picks NextPosition or PrevPosition as the walk. The backward case starts at word 3 for the
    // verb at word 4 because "van" stands before "houdt".
    bool forward;
    const char* reading;  // word i after the merge
  } cases[] = {
      {"forward; the preposition part passes as an adverbial",
       R"(ik : I/n/5 | hou lemma=houd : keep/v sem=7 ; "houden van" lemma=houden mark=^ : love/v + of/p/4
          | van lemma=van : of/p/4 ; from/p/4 | jou : you/n/7 | . : ./!!)",
       2, 3, 3, true,
       R"(hou lemma=houd : keep/v sem=7 ; "houden van" lemma=houden mark=^ : love/v sem=7 + "" g=\0 og=p c=4 dt=of)"},
      {"a verb of feature t keeps a hidden preposition and loses it from its form",
       R"(ik : I/n/5 | hou lemma=houd : keep/v sem=7 ; "houden van" lemma=houden mark=^ : love/v f1=t + of/p/4
          | van lemma=van : of/p/4 ; from/p/4 | jou : you/n/7 | . : ./!!)",
       2, 3, 3, true,
       R"(hou lemma=houd : keep/v sem=7 ; houden lemma=houden mark=^ : love/v f1=t sem=7 + */p/4 dt=of)"},
      {"backward",
       R"(waar : where/d | hij : he/n/1 | van lemma=van : of/p/4 ; from/p/4
          | houdt lemma=houd : keeps/v ; "houden van" lemma=houden mark=^ : loves/v + of/p/4 | . : ./!!)",
       4, 3, 3, false,
       R"(houdt lemma=houd : keeps/v ; "houden van" lemma=houden mark=^ : loves/v + "" g=\0 og=p c=4 dt=of)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal, 1);
    const auto call = CallMergeDetachedPhraseWord("van", c.i, 2, 1, c.w, 1, c.forward);
    EXPECT_TRUE(call.found);
    EXPECT_EQ(call.w, c.prep);
    EXPECT_EQ(call.counter, 2);
    // Null after a merge; the failing tests below instead expect CurrentReading back on the
    // reading set before the call.
    EXPECT_EQ(call.current, nullptr);
    EXPECT_EQ(DescribeWord(c.i), c.reading);
    EXPECT_EQ(DescribeWord(c.prep), R"("" lemma=van : of/p/4)");
  }
}

// With found already true, word 3 keeps its form and both readings. Word 2's reading still gets
// the empty "of" part, and its form reads houden rather than "houden van".
TEST(MergeDetachedPhraseWord, WithFoundSetOnlyTheReadingIsFinished) {
  ScopedSentence s(R"(ik : I/n/5 | hou lemma=houd : keep/v ; "houden van" lemma=houden mark=^ : love/v + of/p/4
      | van lemma=van : of/p/4 ; from/p/4 | jou : you/n/7 | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedPhraseWord("van", 2, 2, 1, 3, 1, true, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(DescribeWord(3), "van lemma=van : of/p/4 ; from/p/4");
  EXPECT_EQ(DescribeWord(2),
            R"(hou lemma=houd : keep/v ; houden lemma=houden mark=^ : love/v + "" g=\0 og=p c=4 dt=of)");
}

// Word 2 is "op", word 3 "korte", word 4 "termijn". The adjective between is passed over, while
// both expression words are emptied into "*" parts that carry their English as dt. The counter
// ends at 3, one per part of "x op termijn".
TEST(MergeDetachedPhraseWord, AnAdjectiveMayStandBetweenPrepositionAndNoun) {
  const char* withAdjective = R"(x lemma=x : put/v ; "x op termijn" lemma=x mark=^ : put/v + on/p + term/n
      | op : on/p | korte : short/a | termijn : term/n/1 | . : ./!!)";
  {
    ScopedSentence s(withAdjective, 1);
    const auto call = CallMergeDetachedPhraseWord("op", 1, 2, 1, 2, 1, true);
    EXPECT_TRUE(call.found);
    EXPECT_EQ(call.counter, 3);
    EXPECT_EQ(DescribeWord(2), R"("" : * g=" " og=p dt=on)");
    EXPECT_EQ(DescribeWord(3), "korte : short/a");
    EXPECT_EQ(DescribeWord(4), R"("" : * g=" " og=n c=1 dt=term)");
  }
  {
    // A noun there is not part of the expression: nothing is joined.
    ScopedSentence s(R"(x lemma=x : put/v ; "x op termijn" lemma=x mark=^ : put/v + on/p + term/n
        | op : on/p | korte : short/n | termijn : term/n/1 | . : ./!!)",
                     1);
    const std::string before = DescribeSentence();
    const auto call = CallMergeDetachedPhraseWord("op", 1, 2, 1, 2, 1, true);
    EXPECT_FALSE(call.found);
    // The counter has moved to 2 even though nothing was joined, so only found tells whether the
    // expression matched.
    EXPECT_EQ(call.counter, 2);
    EXPECT_EQ(DescribeSentence(), before);
  }
  {
    // A counter run past the eight parts names no part: no range error.
    ScopedSentence s(withAdjective, 1);
    const std::string before = DescribeSentence();
    // Starting at INT16_MAX - 1, the counter ends at INT16_MAX: one step up with no wrap, and
    // found stays false.
    const auto call = CallMergeDetachedPhraseWord("op", 1, 2, 1, 2, 1, true, false, INT16_MAX - 1);
    EXPECT_FALSE(call.found);
    EXPECT_EQ(call.counter, INT16_MAX);
    EXPECT_EQ(DescribeSentence(), before);
  }
}

// Word 4 "viel" matches the "vallen" of "laten vallen" by its lemma, not its form. The emptied
// word carries the verb's English "fell" and its tp=01, and word 3 "het" is walked past.
TEST(MergeDetachedPhraseWord, TwoVerbsMatchByLemmaAndAPartialMatchChangesNothing) {
  {
    ScopedSentence s(R"(hij : he/n/1 | liet lemma=lat : let/v ; "laten vallen" lemma=lat mark=^ : drop/v
        | het : it/n/4 | viel lemma=vallen : fell/v tp=01 | . : ./!!)",
                     1);
    const auto call = CallMergeDetachedPhraseWord("vallen", 2, 2, 1, 3, 1, true);
    EXPECT_TRUE(call.found);
    EXPECT_EQ(call.w, 4);
    EXPECT_EQ(DescribeWord(4), R"("" lemma=vallen : * g=" " og=v dt=fell tp=01)");
  }
  {
    // "vallen" matches, "neer" only begins "neerwaarts".
    ScopedSentence s(R"(hij : he/n/1 | liet lemma=lat : let/v ; "laten vallen neer" lemma=lat mark=^ : drop/v
        | vallen lemma=vallen : fall/v | neerwaarts : down/d | . : ./!!)",
                     1);
    const std::string before = DescribeSentence();
    // Held so the test can check that a failed walk leaves CurrentReading on the reading it
    // started with.
    TReading* R = NthReading(2, 2);
    const auto call = CallMergeDetachedPhraseWord("vallen", 2, 2, 1, 3, 1, true);
    EXPECT_FALSE(call.found);
    EXPECT_EQ(call.current, R);
    EXPECT_EQ(DescribeSentence(), before);
  }
}

// Word 3's first reading, "houden op", is the verb in main-clause order. Merging word 2's "op
// houden" drops that reading, and the emptied word keeps the plain houden reading's English, hold.
TEST(MergeDetachedPhraseWord, TheWordsOwnReadingInMainClauseOrderGoes) {
  ScopedSentence s(R"(hij : he/n/1
      | op : on/p ; "op houden" lemma=ophouden mark=^ : stop/v
      | "houden op" lemma=houden mark=^ : stop/v ; houden lemma=houden : hold/v
      | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedPhraseWord("houden", 2, 2, 1, 3, 1, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(DescribeWord(3), R"("" lemma=houden : * g=" " og=v dt=hold)");
}

// The reading "x op" at word 1 seeks "op". Each rest either puts something before it that ends the
// walk or makes "op" the sentence's last word, and the whole sentence must stay unchanged.
TEST(MergeDetachedPhraseWord, AWalkThatDoesNotEndOnTheWordChangesNothing) {
  struct Case {
    const char* what;
    const char* rest;  // the words after the reading's word
  } cases[] = {
      {"the end of the sentence", "y : thing/n | . : ./!!"},
      {"a comma", ", : ,/** | op : on/p | . : ./!!"},
      {"dat before an article", "dat : that/2 | de : the/t | op : on/p | . : ./!!"},
      {"a main verb", "zien lemma=zien : see/v | op : on/p | . : ./!!"},
      {"the word is the sentence's last", "op : on/p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reading's word followed by the case's rest, so "op" is word 2, where the walk begins,
    // only in the last case.
    ScopedSentence s(std::string(R"(x lemma=x : put/v ; "x op" lemma=x mark=^ : put/v + on/p | )") + c.rest, 1);
    const std::string before = DescribeSentence();
    TReading* R = NthReading(1, 2);
    const auto call = CallMergeDetachedPhraseWord("op", 1, 2, 1, 2, 1, true);
    EXPECT_FALSE(call.found);
    EXPECT_EQ(call.current, R);
    EXPECT_EQ(DescribeSentence(), before);
  }
}

}  // namespace
}  // namespace zr
