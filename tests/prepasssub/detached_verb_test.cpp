// Joining the detached verb of a multi-word reading ("rekening houden" when
// the sentence says "... rekening te houden", "hij hield rekening met ..."),
// and the head-and-rest matching of a form against sentence words.
#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/prepass_subrules.h"
#include "tests/prepasssub/merge_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::CallMergeDetachedVerb;
using test::DescribeWord;
using test::NthReading;
using test::ScopedSentence;

// ---- Head and rest -------------------------------------------------------------

TEST(FormHeadAndRest, SplitAdvanceWidenAndBegin) {
  FormHeadAndRest m = FormHeadAndRest::Split("rekening mee houden", true);
  EXPECT_EQ(m.Head, "rekening");
  EXPECT_EQ(m.Rest, "mee houden");
  m.Advance();
  EXPECT_EQ(m.Head, "mee");
  EXPECT_EQ(m.Rest, "houden");
  m.Advance();
  EXPECT_EQ(m.Head, "houden");
  EXPECT_EQ(m.Rest, "");

  // A form of one word is the head and, where asked, the rest too.
  m = FormHeadAndRest::Split("houden", true);
  EXPECT_EQ(m.Head, "houden");
  EXPECT_EQ(m.Rest, "houden");
  m = FormHeadAndRest::Split("houden", false);
  EXPECT_EQ(m.Rest, "");

  EXPECT_TRUE(FormHeadAndRest::Split("de x", false).HeadBegins("de hoogte"));
  EXPECT_FALSE(FormHeadAndRest::Split("hoogte x", false).HeadBegins("de hoogte"));
  EXPECT_FALSE(FormHeadAndRest{}.HeadBegins("de"));  // an empty head begins nothing
}

TEST(FormHeadAndRest, WideningTakesInWordsOfTheRestButNeverItsLast) {
  struct Case {
    const char* head;
    const char* rest;
    const char* target;
    const char* headAfter;
    const char* restAfter;
  } cases[] = {
      {"aan", "de hand doen", "aan de hand", "aan de hand", "doen"},
      {"b", "c d", "b c d", "b c", "d"},  // "d" is the rest's last word
      {"de", "hoogte houden", "de hoogte", "de hoogte", "houden"},
      {"zo", "de hand doen", "aan de", "zo", "de hand doen"},    // the head sorts after the target
      {"aan", "de hand doen", "aanbod", "aan", "de hand doen"},  // a target without a blank
      {"aan", "hand", "aan de hand", "aan", "hand"},             // a rest of one word
  };
  for (const Case& c : cases) {
    FormHeadAndRest m{c.head, c.rest};
    m.Widen(c.target);
    EXPECT_EQ(m.Head, c.headAfter) << c.head << " / " << c.target;
    EXPECT_EQ(m.Rest, c.restAfter) << c.head << " / " << c.target;
  }
}

// ---- MergeDetachedVerb ---------------------------------------------------------

TEST(MergeDetachedVerb, AVerbAfterTeEmptiesBothAndTheReadingGetsRoleZ) {
  ScopedSentence s(R"(hij : he/n/1
      | probeert lemma=prober : tries/v tp=31
      | rekening : bill/n/3 ; "rekening houden" lemma=rekening mark=^ : account/n + take/v tp=00
      | te lemma=te : to/p
      | houden lemma=houden : hold/v f3=g tp=11 sem=42
      | . : ./!!)",
                   1);
  TReading* R = NthReading(3, 2);
  const auto call = CallMergeDetachedVerb("houden", 3, 2, 2, 4, 1, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(call.w, 5);
  EXPECT_EQ(call.p, 1);
  EXPECT_EQ(call.current, nullptr);  // past the readings of the lemma
  EXPECT_EQ(test::DescribeReading(*R),
            R"("rekening houden" lemma=rekening mark=^ role=z : account/n + take/v f3=g tp=11 sem=42)");
  EXPECT_EQ(
      DescribeWord(3),
      R"(rekening : bill/n/3 ; "rekening houden" lemma=rekening mark=^ role=z : account/n + take/v f3=g tp=11 sem=42)");
  EXPECT_EQ(DescribeWord(4), R"("" role=z : "" g=" " og=p dt=to)");
  EXPECT_EQ(DescribeWord(5), R"("" : "" g=" " og=v dt=hold f3=g tp=11 sem=42)");
}

TEST(MergeDetachedVerb, ABackwardVerbGivesTheReadingItsForm) {
  ScopedSentence s(R"(hij : he/n/1
      | hield lemma=houden : held/v tp=01 ; held/r
      | "rekening houden" lemma=rekening mark=^ : account/n + take/v tp=00
      | met : with/p
      | haar : her/n/3
      | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedVerb("houden", 3, 1, 2, 2, 1, false);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(call.w, 2);
  EXPECT_EQ(DescribeWord(3), R"("rekening hield" lemma=rekening mark=^ : account/n + take/v tp=01)");
  EXPECT_EQ(DescribeWord(2), R"("" : "" g=" " og=v dt=held tp=01)");
  EXPECT_EQ(DescribeWord(4), "met : with/p");  // not a word of the form
}

TEST(MergeDetachedVerb, TheWordsOfTheFormBetweenAreEmptiedUnlessFoundIsSet) {
  const char* sentence = R"(ik : I/n/5
      | zal lemma=zull : will/v f2=w
      | haar : her/n/3
      | op lemma=op : on/p ; "op de hoogte houden" lemma=op mark=^ : inform/v + */p
      | dec=6 "de hoogte" lemma=hoogte : height/n/3
      | houden lemma=houden : keep/v tp=00
      | . : ./!!)";
  {
    // Word i's first reading is its own "op", which takes the form's first
    // word; "de hoogte" holds two words of the form.
    ScopedSentence s(sentence, 1);
    const auto call = CallMergeDetachedVerb("houden", 4, 2, 1, 5, 1, true);
    EXPECT_TRUE(call.found);
    EXPECT_EQ(call.w, 6);
    EXPECT_EQ(DescribeWord(5), R"(dec=6 "" lemma=hoogte : ' g=" " og=n c=3 dt=height)");
    EXPECT_EQ(DescribeWord(6), R"("" : "" g=" " og=v dt=keep tp=00)");
    EXPECT_EQ(DescribeWord(4), R"(op lemma=op : on/p ; "op de hoogte houden" lemma=op mark=^ : inform/v tp=00 + */p)");
  }
  {
    ScopedSentence s(sentence, 1);
    const auto call = CallMergeDetachedVerb("houden", 4, 2, 1, 5, 1, true, true);
    EXPECT_TRUE(call.found);
    EXPECT_EQ(DescribeWord(5), R"(dec=6 "de hoogte" lemma=hoogte : height/n/3)");
    EXPECT_EQ(DescribeWord(6), R"("" : "" g=" " og=v dt=keep tp=00)");
  }
}

TEST(MergeDetachedVerb, AWalkThatFindsNoMatchingVerbChangesNothing) {
  struct Case {
    const char* what;
    const char* literal;
  } cases[] = {
      {"a comma ends the walk",
       R"(rekening mark=^ lemma=r : account/n + take/v | , : ,/** | houden lemma=houden : hold/v | . : ./!!)"},
      {"another main verb ends the walk",
       R"(rekening mark=^ lemma=r : account/n + take/v | zien lemma=zien : see/v | houden lemma=houden : hold/v | . : ./!!)"},
      {"the same lemma with another particle",
       R"(rekening mark=^ lemma=r : account/n + take/v | houden lemma=houden : hold/v pn=115 | . : ./!!)"},
      {"a verb after en",
       R"(rekening mark=^ lemma=r : account/n + take/v | en : and/c | houden lemma=houden : hold/v | . : ./!!)"},
      {"the end of the sentence", R"(rekening mark=^ lemma=r : account/n + take/v | met : with/p | . : ./!!)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal, 1);
    const std::string before = test::DescribeSentence();
    TReading* R = NthReading(1, 1);
    const auto call = CallMergeDetachedVerb("houden", 1, 1, 2, 2, 1, true);
    EXPECT_FALSE(call.found);
    EXPECT_EQ(call.current, R);
    EXPECT_EQ(test::DescribeSentence(), before);
  }
}

TEST(MergeDetachedVerb, AParticipleThatCanBeTheVerbIsTakenAsTheVerb) {
  // The walk stops at the participle; the merge then fails ("en" before
  // it), but the participle reading has gone all the same.
  ScopedSentence s(R"(rekening mark=^ lemma=r : account/n + take/v
      | en : and/c
      | gehouden lemma=houden : held/r ; gehouden lemma=houden : held/v tp=20
      | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedVerb("houden", 1, 1, 2, 2, 1, true);
  EXPECT_FALSE(call.found);
  EXPECT_EQ(call.w, 3);
  EXPECT_EQ(DescribeWord(3), "gehouden lemma=houden : held/v tp=20");
}

TEST(MergeDetachedVerb, EveryFollowingReadingOfTheLemmaIsMerged) {
  ScopedSentence s(R"(hij : he/n/1
      | "rekening houden" lemma=rh mark=^ : account/n + take/v ; "rekening houden" lemma=rh mark=^ : account/n + takes/v
        ; rekening lemma=other : bill/n
      | houdt lemma=houden : holds/v tp=31
      | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedVerb("houden", 2, 1, 2, 3, 1, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(call.current, NthReading(2, 3));  // the first reading of another lemma
  EXPECT_EQ(
      DescribeWord(2),
      R"("rekening houdt" lemma=rh mark=^ : account/n + take/v tp=31 ; "rekening houdt" lemma=rh mark=^ : account/n + takes/v tp=31 ; rekening lemma=other : bill/n)");
}

// The verb's form is taken as the walk found it, although the matching of
// the form's words empties a verb word that equals the sought word.
TEST(MergeDetachedVerb, TheVerbFormSurvivesTheMatchingOfTheFormsWords) {
  ScopedSentence s(R"(hij : he/n/1
      | zal lemma=zull : will/v f2=w
      | "rekening houden" lemma=rh mark=^ : account/n + take/v
      | houden lemma=houden : hold/v tp=00
      | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedVerb("houden", 3, 1, 2, 4, 1, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(DescribeWord(3), R"("rekening houden" lemma=rh mark=^ : account/n + take/v tp=00)");
  EXPECT_EQ(DescribeWord(4), R"("" : "" g=" " og=v dt=hold tp=00)");
}

// A reading with two verb parts takes the verb's form once: a form that
// holds the sought word is not replaced into itself again.
TEST(MergeDetachedVerb, TheFormIsReplacedOncePerReading) {
  ScopedSentence s(R"("x gaan" lemma=x mark=^ : go/v + on/v
      | gaande lemma=gaan : going/r
      | . : ./!!)",
                   1);
  const auto call = CallMergeDetachedVerb("gaan", 1, 1, 1, 2, 1, true, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(NthReading(1, 1)->Form, "x gaande");
}

// "te" right after the reading's own word: the reading's word is never
// emptied, so the reading the caller holds stays in place.
TEST(MergeDetachedVerb, TheReadingsOwnWordIsNeverEmptied) {
  ScopedSentence s(R"(hij : he/n/1
      | te lemma=te : to/p ; "te komen" lemma=te mark=^ : come/v
      | komen lemma=komen : come/v
      | . : ./!!)",
                   1);
  TReading* R = NthReading(2, 2);
  const auto call = CallMergeDetachedVerb("komen", 2, 2, 1, 3, 1, true, true);
  EXPECT_TRUE(call.found);
  EXPECT_EQ(NthReading(2, 2), R);
  EXPECT_EQ(DescribeWord(2), R"(te lemma=te : to/p ; "te komen" lemma=te mark=^ role=z : come/v)");
  EXPECT_EQ(DescribeWord(3), R"("" : "" g=" " og=v dt=come)");
}

}  // namespace
}  // namespace zr
