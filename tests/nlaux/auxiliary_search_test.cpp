// The search for the auxiliary of a verb, the entry tests that accept or
// refuse a group, and what an accepted group does as a whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_groups.h"
#include "tests/nlaux/aux_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::English;
using test::Forms;
using test::GroupCells;
using test::kDutchToEnglish;
using test::PairOf;
using test::ScopedSentence;
using test::Transfer;
using test::WordOf;

#define HIJ "hij lemma=hij : he/n/1"
#define HEEFT "heeft lemma=hebb : have/v f2=h"
#define HET "het : the/t"
#define BOEK "boek : book/n/4"
#define GELEZEN "gelezen lemma=lez : read/v f3=g"
#define END ". : ./!!"

class TransferAuxiliaryGroupTest : public test::AuxiliaryGroupTest {};

TEST_F(TransferAuxiliaryGroupTest, AuxiliaryBeforeTheVerb) {
  ScopedSentence s(HIJ " | " HEEFT " | " HET " | " BOEK " | " GELEZEN " | " END, kDutchToEnglish);
  const auto r = Transfer(5, 1, 'l');
  EXPECT_EQ(r.notFound, 0);
  // "heeft" after "hij" is "has"; the participle is placed after it.
  EXPECT_EQ(Forms(), "hij heeft gelezen het boek .");
  EXPECT_EQ(English(), "he has read the book .");
  EXPECT_EQ(PairOf(3), "01/1");
  EXPECT_EQ(ReadingAt(2).Role.str(), "u");
}

TEST_F(TransferAuxiliaryGroupTest, AuxiliaryAfterTheVerbInAVerbFinalClause) {
  ScopedSentence s("dat : that/2 | " HIJ " | " HET " | " BOEK " | " GELEZEN " | " HEEFT " | " END, kDutchToEnglish);
  const auto r = Transfer(5, 1, 'r');
  EXPECT_EQ(r.notFound, 0);
  EXPECT_EQ(Forms(), "dat hij het boek heeft gelezen .");
  EXPECT_EQ(English(), "that he the book has read .");
  // The verb and the auxiliary changed places; the cells follow them.
  EXPECT_EQ(r.verbWord, 6);
  EXPECT_EQ(r.groupWord, 5);
}

TEST_F(TransferAuxiliaryGroupTest, NothingHappensWithoutRoomForAnAuxiliary) {
  struct Case {
    const char* why;
    std::int16_t verbWord;
    char side;
    std::int16_t lastWord;
  };
  const Case cases[] = {
      {"no word left of the first", 1, 'l', 0},
      {"the verb is the last word but one of the range", 2, 'r', 3},
      {"the verb lies beyond the range", 3, 'r', 3},
      {"the verb lies beyond the sentence", 9, 'l', 0},
  };
  const std::string sentence = GELEZEN " | " HEEFT " | " END;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ScopedSentence s(sentence, kDutchToEnglish);
    const std::string before = test::DescribeSentence();
    GroupCells cells;
    cells.lastWord = c.lastWord;
    const auto r = Transfer(c.verbWord, 1, c.side, cells);
    EXPECT_EQ(r.notFound, 1);
    EXPECT_EQ(test::DescribeSentence(), before);
  }
}

TEST_F(TransferAuxiliaryGroupTest, APartNumberOutsideOneToEightIsARangeError) {
  ScopedSentence s(HIJ " | " HEEFT " | " GELEZEN " | " END, kDutchToEnglish);
  EXPECT_THROW(Transfer(3, 0, 'l'), RangeError);
  EXPECT_THROW(Transfer(3, 9, 'l'), RangeError);
}

// Where the walk for the auxiliary ends: the words it passes and the words
// that stop it (which are then no auxiliary, so no group is found).
TEST_F(TransferAuxiliaryGroupTest, TheWalkPassesNounsAndAdverbsAndStopsAtClauseWords) {
  struct Case {
    const char* sentence;
    std::int16_t verbWord;
    char side;
    const char* auxiliary;  // the form of the auxiliary found, "" for none
  };
  const Case cases[] = {
      {HIJ " | " HEEFT " | " HET " | " BOEK " | gisteren : yesterday/d | " GELEZEN " | " END, 6, 'l', "heeft"},
      {"dat : that/2 | " GELEZEN " | zo : so/d | snel : fast/d | " HEEFT " | " END, 2, 'r', "heeft"},
      // Coordinated participles: "en" and the participle before it are passed.
      {HIJ " | " HEEFT " | " GELEZEN " | en : and/c | geschreven : written/v f3=g | " END, 5, 'l', "heeft"},
      // After the conjunction a verb that is no participle stops the walk.
      {HIJ " | " HEEFT " | leest : reads/v | en : and/c | geschreven : written/v f3=g | " END, 5, 'l', ""},
      {HEEFT " | " HIJ " | , : ,/** | " GELEZEN " | " END, 4, 'l', ""},
      {HEEFT " | hoe : how/d | " GELEZEN " | " END, 3, 'l', ""},
      {HEEFT " | omdat : because/2 | " GELEZEN " | " END, 3, 'l', ""},
      // "of" stops the walk unless it joins two subjects of verbs.
      {GELEZEN " | of : or/d | niet : not/d | " HEEFT " | " END, 1, 'r', ""},
      {GELEZEN " | of : or/d | " HEEFT " | " END, 1, 'r', "heeft"},
      // The first verb met is taken, auxiliary or not.
      {HIJ " | " HEEFT " | zegt : say/v | " GELEZEN " | " END, 4, 'l', ""},
      // A modal's own infinitive is passed on the way to the auxiliary.
      {"dat : that/2 | moeten lemma=moet : must/v f2=m | lezen : read/v | " HEEFT " | " END, 2, 'r', "heeft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    const auto r = Transfer(c.verbWord, 1, c.side);
    const bool found = *c.auxiliary != '\0';
    EXPECT_EQ(r.notFound, found ? 0 : 1);
    if (found) {
      EXPECT_EQ(RoleAt(WordOf(c.auxiliary)).str(), "u");
    }
  }
}

TEST_F(TransferAuxiliaryGroupTest, AnAuxiliaryHandledOnceIsNotHandledAgain) {
  ScopedSentence s(HIJ " | " HEEFT " | " GELEZEN " | " HET " | " BOEK " | " END, kDutchToEnglish);
  EXPECT_EQ(Transfer(3, 1, 'l').notFound, 0);
  const std::string after = test::DescribeSentence();
  EXPECT_EQ(Transfer(3, 1, 'l').notFound, 1);
  EXPECT_EQ(test::DescribeSentence(), after);
}

TEST_F(TransferAuxiliaryGroupTest, WhatCountsAsAnAuxiliary) {
  struct Case {
    const char* auxiliary;
    bool accepted;
  };
  const Case cases[] = {
      {"heeft lemma=hebb : have/v f2=h", true},
      {"is lemma=zijn : be/v f2=s", true},
      {"wordt lemma=word : be/v f2=w", true},
      {"zal lemma=zull : shall/v", true},
      {"gaat lemma=ga : go/v", true},
      {"\"zijn er\" src=2 : there/d + be/v", true},
      {"\"hebb zich\" src=2 : have/d", true},
      {"moet lemma=moet : must/v f2=m", false},
      {"leest lemma=lez : read/v", false},
      // The verb kind decides at the part the walk stopped at.
      {"heeft lemma=hebb : have/n f2=h", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.auxiliary);
    ScopedSentence s(std::string("dat : that/2 | " HIJ " | " GELEZEN " | ") + c.auxiliary + " | " END, kDutchToEnglish);
    GroupCells cells;  // the known-auxiliary path: no walk decides
    cells.subjectWord = 2;
    cells.subjectPart = 1;
    cells.groupWord = 4;
    cells.groupPart = 1;
    EXPECT_EQ(Transfer(3, 1, 'r', cells).notFound, c.accepted ? 0 : 1);
  }
}

TEST_F(TransferAuxiliaryGroupTest, ACommaBetweenVerbAndAuxiliaryRefusesTheGroup) {
  {
    // With 'r': the auxiliary right after a comma after the verb.
    ScopedSentence s("dat : that/2 | " HIJ " | " GELEZEN " | , : ,/** | " HEEFT " | " END, kDutchToEnglish);
    GroupCells cells;
    cells.subjectWord = 2;
    cells.groupWord = 5;
    cells.groupPart = 1;
    EXPECT_EQ(Transfer(3, 1, 'r', cells).notFound, 1);
    EXPECT_EQ(RoleAt(5).str(), "");
  }
  {
    // With 'l': a comma after the auxiliary, unless another comma closes
    // the aside before the next verb.
    const char* aside = HIJ " | " HEEFT " | , : ,/** | zo : so/d | , : ,/** | " GELEZEN " | " END;
    const char* clause = HIJ " | " HEEFT " | , : ,/** | zo : so/d | " GELEZEN " | " END;
    for (const char* sentence : {aside, clause}) {
      SCOPED_TRACE(sentence);
      ScopedSentence s(sentence, kDutchToEnglish);
      GroupCells cells;
      cells.subjectWord = 1;
      cells.groupWord = 2;
      cells.groupPart = 1;
      EXPECT_EQ(Transfer(static_cast<std::int16_t>(WordOf("gelezen")), 1, 'l', cells).notFound,
                sentence == aside ? 0 : 1);
    }
  }
}

TEST_F(TransferAuxiliaryGroupTest, TheAuxiliaryKeepsItsAuxiliaryReadings) {
  ScopedSentence s(
      HIJ
      " | is lemma=zijn : be/v f2=s ; is/n ; be/v ; is lemma=zull : exist/v | gekomen lemma=kom : come/v f3=g | " END,
      kDutchToEnglish);
  EXPECT_EQ(Transfer(3, 1, 'l').notFound, 0);
  // "is" after "hij" with a participle: "has"; a single reading is left
  // once the auxiliary is translated.
  EXPECT_EQ(English(), "he has come .");
}

TEST(DropNonAuxiliaryReadings, KeepsTheVerbReadingsThatFormTenses) {
  ScopedSentence s(
      "is : is/n ; be/v f2=s ; be/v ; be/v f2=h ; x/d + be/v f2=w ; is lemma=zull : shall/v ; is lemma=ga : go/v ; "
      "be/v f2=m",
      kDutchToEnglish);
  DropNonAuxiliaryReadings(1, 1);
  EXPECT_EQ(test::TextsOf(1), "be ; be ; shall ; go");
  DropNonAuxiliaryReadings(1, 2);  // no reading has a verb part 2: the last stays
  EXPECT_EQ(test::TextsOf(1), "go");
  EXPECT_EQ(WalkReading, nullptr);
  EXPECT_THROW(DropNonAuxiliaryReadings(1, 9), RangeError);
}

}  // namespace
}  // namespace zr
