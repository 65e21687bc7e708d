#include "core/model/te_groups.h"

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

// Words of the Dutch sentences below, with the codes a Dutch analysis gives
// them.
#define HIJ "hij : he/n/1"
#define PROBEERT "probeert lemma=prober : tries/v"
#define OM "om : for/2 ; around/p"
#define TE "te lemma=te : to/p"
#define LEZEN "lezen lemma=lez : read/v"
#define SPELEN "spelen lemma=speel : play/v"
#define HET "het : the/t"
#define BOEK "boek : book/n/4"
#define COMMA ", : ,/**"
#define END ". : ./!!"

// The forms of the sentence's words in their order.
std::string Forms() {
  std::string out;
  for (long i = 1; i <= WordCount; ++i) out += (i > 1 ? " " : "") + FormAt(i).str();
  return out;
}

// Is word a written as nothing, with only its first reading left?
bool IsSilenced(long a) { return ReadingCountAt(a) == 1 && TextsOf(a) == "*"; }

struct Case {
  const char* literal;
  std::function<bool()> test;
  bool expected;
};

void RunCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
}

// ---- StartsTeInfinitiveGroup -------------------------------------------------

TEST(StartsTeInfinitiveGroup, RecognisesAGroupAndSilencesItsOm) {
  struct GroupCase {
    const char* literal;
    std::int16_t a;
    bool expected;
  };
  const GroupCase cases[] = {
      // A noun phrase between "om" and "te"; the search for "om" starts at a.
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END, 2, true},
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END, 3, true},
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END, 4, false},
      // Nothing between "om" and "te", whatever the code of "te".
      {HIJ " | " PROBEERT " | " OM " | " TE " | " LEZEN " | " END, 1, true},
      {HIJ " | " PROBEERT " | " OM " | te lemma=te : too/d | " LEZEN " | " END, 1, true},
      // The words that may open a group without a noun phrase.
      {OM " | zich : himself/6 | " TE " | wassen : wash/v | " END, 1, true},
      {OM " | op : up/6 | " TE " | staan : stand/v | " END, 1, true},
      {OM " | niet : not/6 | " TE " | gaan : go/v | " END, 1, true},
      {OM " | er : there/6 | " TE " | komen : come/v | " END, 1, true},
      {OM " | \"van tevoren\" : beforehand/6 | " TE " | bellen : call/v | " END, 1, true},
      {OM " | mee : along/p | " TE " | doen : do/v | " END, 1, true},
      {OM " | \"\" : */6 | " TE " | doen : do/v | " END, 1, true},
      // An adverb, adjective or article the noun-phrase scan does not take
      // opens one when "te" and a verb come before any other verb or comma.
      {OM " | snel : quickly/d | " TE " | lezen : read/v | " END, 1, true},
      {OM " | snel : quickly/d | " PROBEERT " | " TE " | " LEZEN " | " END, 1, false},
      {OM " | snel : quickly/d | " COMMA " | " TE " | " LEZEN " | " END, 1, false},
      // Any other word after "om" opens no group.
      {OM " | \"vanaf nu\" : \"from now\"/6 | " TE " | lezen : read/v | " END, 1, false},
      {OM " | van : of/6 | " TE " | lezen : read/v | " END, 1, false},
      // "te" without a verb after it, or no "te" at all.
      {PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " END, 1, false},
      {PROBEERT " | " OM " | " HET " | " BOEK " | " LEZEN " | " END, 1, false},
      // "om" as the last word or just before it.
      {PROBEERT " | " OM " | " END, 1, false},
      {PROBEERT " | " OM, 1, false},
      // A start past the end of the sentence.
      {OM " | " TE " | " LEZEN " | " END, 10, false},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    const std::string before = test::DescribeSentence();
    long om = 0;
    for (long i = 1; i <= WordCount; ++i) {
      if (FormAt(i) == "om") om = i;
    }
    EXPECT_EQ(StartsTeInfinitiveGroup(c.a), c.expected);
    if (c.expected) {
      EXPECT_TRUE(IsSilenced(om));
    } else {
      EXPECT_EQ(test::DescribeSentence(), before);
    }
  }
}

// ---- SettleTeInfinitive ----------------------------------------------------

TEST(SettleTeInfinitive, BringsTeAndTheInfinitiveNextToOm) {
  struct SettleCase {
    const char* literal;
    std::int16_t a;
    const char* forms;
    bool silenced;  // "om" (word 3) written as nothing
  };
  const SettleCase cases[] = {
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END, 2,
       "hij probeert om te lezen het boek .", true},
      // A prepositional phrase at the start of the group goes behind the
      // other words between "om" and "te".
      {HIJ " | " PROBEERT " | " OM " | met : with/p | de : the/t | bal : ball/n/1 | snel : quickly/d | " TE " | " SPELEN
           " | " END,
       2, "hij probeert om te spelen snel met de bal .", true},
      // A prepositional phrase without a noun phrase: nothing moves.
      {HIJ " | " PROBEERT " | " OM " | mee : along/p | snel : quickly/d | " TE " | " SPELEN " | " END, 2,
       "hij probeert om mee snel te spelen .", true},
      // Nothing between "om" and "te": recognised, nothing to move.
      {HIJ " | " PROBEERT " | " OM " | " TE " | " LEZEN " | " END, 2, "hij probeert om te lezen .", true},
      // Commas of a split group do not end the walk.
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " COMMA " | zo : so/d | snel : fast/d | " COMMA " | " TE
           " | " LEZEN " | " END,
       2, "hij probeert om te lezen het boek , zo snel , .", true},
      // A comma that splits no group ends the walk before "om": it is
      // silenced, but nothing moves.
      {HIJ " | " COMMA " | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END, 1, "hij , om het boek te lezen .",
       true},
      // A verb between "om" and "te" ends the walk: nothing moves.
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | leest : reads/v | " TE " | " LEZEN " | " END, 2,
       "hij probeert om het boek leest te lezen .", true},
      // No group: nothing happens at all.
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " END, 2, "hij probeert om het boek te .", false},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    const long words = WordCount;
    SettleTeInfinitive(c.a);
    EXPECT_EQ(Forms(), c.forms);
    EXPECT_EQ(WordCount, words);
    EXPECT_EQ(IsSilenced(3), c.silenced);
  }
}

TEST(SettleTeInfinitive, MovesWholeWords) {
  ScopedSentence s(HIJ " | " PROBEERT " | " OM " | " HET " | boek : book/n/4 ; booking/n/3 | " TE " | " LEZEN
                       " ; reading/n/1 | " END);
  SettleTeInfinitive(2);
  EXPECT_EQ(TextsOf(4), "to");
  EXPECT_EQ(TextsOf(5), "read ; reading");
  EXPECT_EQ(TextsOf(7), "book ; booking");
}

// ---- IsOmTeConstruction ------------------------------------------------------

// om het boek , zo snel , te lezen: the commas are words 6 and 9.
#define SPLIT_HEAD HIJ " | " PROBEERT " | "
#define SPLIT_TAIL \
  " | het : the/t | boek : book/n/4 | , : ,/** | zo : so/d | snel : fast/d | , : ,/** | " TE " | " LEZEN " | " END

TEST(IsOmTeConstruction, RecognisesBothCommasOfASplitGroup) {
  RunCases({
      {SPLIT_HEAD OM SPLIT_TAIL, [] { return IsOmTeConstruction(9); }, true},
      {SPLIT_HEAD OM SPLIT_TAIL, [] { return IsOmTeConstruction(6); }, true},
      // No "om" before the group: a verb is reached first.
      {SPLIT_HEAD "omdat : because/2" SPLIT_TAIL, [] { return IsOmTeConstruction(9); }, false},
      // Words that are not commas.
      {SPLIT_HEAD OM SPLIT_TAIL, [] { return IsOmTeConstruction(7); }, false},
      {SPLIT_HEAD OM SPLIT_TAIL, [] { return IsOmTeConstruction(1); }, false},
      // No noun before the opening comma.
      {HIJ " | " OM " | mooi : nice/a | " COMMA " | zo : so/d | " COMMA " | " TE " | " LEZEN " | " END,
       [] { return IsOmTeConstruction(6); }, false},
      {HIJ " | " OM " | mooi : nice/a | " COMMA " | zo : so/d | " COMMA " | " TE " | " LEZEN " | " END,
       [] { return IsOmTeConstruction(4); }, false},
      // A noun as the last part of a multi-part word counts.
      {HIJ " | " OM " | x : the/t + book/n/4 | " COMMA " | zo : so/d | " COMMA " | " TE " | " LEZEN " | " END,
       [] { return IsOmTeConstruction(4); }, true},
      // One comma only: before "te" the backward walk meets "om" first; the
      // opening comma finds "te" before another comma.
      {HIJ " | " OM " | " HET " | " BOEK " | " COMMA " | " TE " | " LEZEN " | " END,
       [] { return IsOmTeConstruction(5); }, false},
      {HIJ " | " OM " | " HET " | " BOEK " | " COMMA " | zo : so/d | " TE " | " LEZEN " | " END,
       [] { return IsOmTeConstruction(5); }, false},
      // The opening comma is the first word.
      {COMMA " | " HET " | " BOEK " | " COMMA " | " TE " | " LEZEN " | " END, [] { return IsOmTeConstruction(4); },
       false},
      // A comma just before the closing comma of the sentence.
      {HIJ " | " BOEK " | " COMMA, [] { return IsOmTeConstruction(3); }, false},
  });
}

// ---- HasOmTeAfter, PrecededByOmTe, HasTeVerbAfter ----------------------------

TEST(HasOmTeAfter, NeedsOmTeAndAVerbBeforeAnyOtherVerb) {
  RunCases({
      {HIJ " | " PROBEERT " | \"om te\" : \"in order to\"/2 | " LEZEN " | " END, [] { return HasOmTeAfter(2); }, true},
      {HIJ " | " PROBEERT " | \"om te\" : \"in order to\"/2 | " LEZEN " | " END, [] { return HasOmTeAfter(1); }, false},
      {HIJ " | \"om te\" : \"in order to\"/2 | " BOEK " | " END, [] { return HasOmTeAfter(1); }, false},
      {HIJ " | \"om te\" : \"in order to\"/2", [] { return HasOmTeAfter(1); }, false},
      {HIJ " | " OM " | " TE " | " LEZEN " | " END, [] { return HasOmTeAfter(1); }, false},
  });
}

TEST(PrecededByOmTe, NeedsOmBeforeAndTeWithAVerbAfter) {
#define GROUP HIJ " | " PROBEERT " | " OM " | boeken : books/n/2 | en : and/c | kranten : papers/n/2 | "
  RunCases({
      {GROUP TE " | " LEZEN " | " END, [] { return PrecededByOmTe(5); }, true},
      {GROUP TE " | " LEZEN " | " END, [] { return PrecededByOmTe(4); }, true},
      // A verb before "om", or between "om" and the word.
      {GROUP TE " | " LEZEN " | " END, [] { return PrecededByOmTe(3); }, false},
      {HIJ " | " OM " | leest : reads/v | en : and/c | " TE " | " LEZEN " | " END, [] { return PrecededByOmTe(4); },
       false},
      // A verb before "te", or no verb after it.
      {GROUP "leest : reads/v | " TE " | " LEZEN " | " END, [] { return PrecededByOmTe(5); }, false},
      {GROUP TE " | " BOEK " | " END, [] { return PrecededByOmTe(5); }, false},
      {GROUP TE, [] { return PrecededByOmTe(5); }, false},
      // The first and the last word.
      {OM " | " TE " | " LEZEN, [] { return PrecededByOmTe(1); }, false},
      {OM " | en : and/c | " TE, [] { return PrecededByOmTe(3); }, false},
  });
#undef GROUP
}

TEST(HasTeVerbAfter, TeAndAVerbThatCloseTheClause) {
#define BEFORE_TE HIJ " | " PROBEERT " | " HET " | " BOEK " | " TE " | " LEZEN
  RunCases({
      // At the end of the sentence, before a comma, before a subordinator.
      {BEFORE_TE " | " END, [] { return HasTeVerbAfter(2); }, true},
      {BEFORE_TE " | " COMMA " | en : and/c | " END, [] { return HasTeVerbAfter(2); }, true},
      {BEFORE_TE " | dat : that/2 | " HIJ " | " END, [] { return HasTeVerbAfter(2); }, true},
      // Something else after the verb: the walk goes on to the verb and ends.
      {BEFORE_TE " | vandaag : today/d | " END, [] { return HasTeVerbAfter(2); }, false},
      // A verb comes first.
      {BEFORE_TE " | " END, [] { return HasTeVerbAfter(1); }, false},
      // "om" is passed, another subordinator ends the walk.
      {HIJ " | " PROBEERT " | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END,
       [] { return HasTeVerbAfter(2); }, true},
      {HIJ " | " PROBEERT " | omdat : because/2 | " HET " | " BOEK " | " TE " | " LEZEN " | " END,
       [] { return HasTeVerbAfter(2); }, false},
      // "te" without a verb, and "te" + verb as the very last words.
      {HIJ " | " TE " | " BOEK " | " END, [] { return HasTeVerbAfter(1); }, false},
      {HIJ " | " TE " | " LEZEN, [] { return HasTeVerbAfter(1); }, false},
      // The start word itself is not looked at.
      {TE " | " LEZEN " | " END, [] { return HasTeVerbAfter(1); }, false},
  });
#undef BEFORE_TE
}

TEST(TeGroupRoutines, WordsOutsideOneToHundredAreRangeErrors) {
  ScopedSentence s(HIJ " | " OM " | " TE " | " LEZEN " | " END);
  const std::function<void()> calls[] = {
      [] { StartsTeInfinitiveGroup(0); }, [] { StartsTeInfinitiveGroup(101); },
      [] { SettleTeInfinitive(0); },      [] { SettleTeInfinitive(101); },
      [] { IsOmTeConstruction(0); },      [] { IsOmTeConstruction(101); },
      [] { HasOmTeAfter(-1); },           [] { HasOmTeAfter(101); },
      [] { PrecededByOmTe(0); },          [] { PrecededByOmTe(101); },
      [] { HasTeVerbAfter(0); },          [] { HasTeVerbAfter(101); },
  };
  for (const auto& call : calls) EXPECT_THROW(call(), RangeError);
  // The last possible word is read as a word without readings.
  EXPECT_FALSE(StartsTeInfinitiveGroup(100));
  EXPECT_FALSE(IsOmTeConstruction(100));
  EXPECT_FALSE(HasOmTeAfter(100));
  EXPECT_FALSE(PrecededByOmTe(100));
  EXPECT_FALSE(HasTeVerbAfter(100));
  SettleTeInfinitive(100);
  EXPECT_EQ(Forms(), "hij om te lezen .");
}

}  // namespace
}  // namespace zr
