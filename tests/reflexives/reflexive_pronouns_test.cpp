// The reflexive pronouns of Dutch reflexive verbs: "zich" translated from
// its subject, and the pronoun that belongs to a verb found and emptied.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/reflexives.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

// Words of the Dutch sentences below, with the codes a Dutch analysis gives
// them.
#define ZICH "zich : oneself/p ; himself/p/1"
#define END ". : ./!!"

// ---- TranslateReflexives -----------------------------------------------------

TEST(TranslateReflexives, TheSubjectsClassCodeChoosesTheReflexive) {
  struct Case {
    const char* subjectClass;
    const char* expected;  // the texts of the "zich" word afterwards
  };
  const Case cases[] = {
      {"1", "himself"},
      {"2", "themselves"},
      {"3", "herself"},
      {"4", "itself"},
      {"5", "myself"},
      {"6", "ourselves"},
      {"7", "yourself"},
      {"8", "yourself"},
      // No reflexive for any other class: the word keeps all its readings.
      {"0", "oneself ; himself"},
      {"", "oneself ; himself"},
      {"9", "oneself ; himself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("class ") + c.subjectClass);
    ScopedSentence s(std::string("zij : she/n/") + c.subjectClass + " | wast : washes/v tp=31 | " ZICH " | " END);
    TranslateReflexives(1, 1, 4);
    EXPECT_EQ(TextsOf(3), c.expected);
  }
}

TEST(TranslateReflexives, TakesTheLastNounPartOfTheSubjectsFirstReading) {
  {
    // "de vrouw met de kinderen": the last noun part decides, allocated parts
    // past the used ones included; later readings are not consulted.
    ScopedSentence s("x used=2 : woman/n/3 + with/p + children/n/2 ; man/n/1 | wast : wash/v | " ZICH " | " END);
    TranslateReflexives(1, 1, 4);
    EXPECT_EQ(TextsOf(3), "themselves");
  }
  {
    // A subject without a noun part changes nothing.
    ScopedSentence s("x : she/p/3 ; man/n/1 | wast : wash/v | " ZICH " | " END);
    TranslateReflexives(1, 1, 4);
    EXPECT_EQ(TextsOf(3), "oneself ; himself");
  }
}

TEST(TranslateReflexives, ChangesEveryZichOfTheRangeWhenTheSubjectIsInIt) {
  const char* sentence = "zij : she/n/3 | wast : washes/v | " ZICH " | en : and/c | " ZICH " | mij : me/p | " END;
  {
    ScopedSentence s(sentence);
    TranslateReflexives(1, 1, 7);
    EXPECT_EQ(TextsOf(3), "herself");
    EXPECT_EQ(TextsOf(5), "herself");
    EXPECT_EQ(ReadingCountAt(5), 1);
    // Only "zich" is translated from the subject.
    EXPECT_EQ(TextsOf(6), "me");
  }
  {
    // The range bounds the words changed.
    ScopedSentence s(sentence);
    TranslateReflexives(1, 1, 4);
    EXPECT_EQ(TextsOf(3), "herself");
    EXPECT_EQ(TextsOf(5), "oneself ; himself");
  }
  // A subject outside from..to, or an empty range, changes nothing.
  for (auto [ref, from, to] : {std::tuple{1, 2, 7}, std::tuple{6, 1, 5}, std::tuple{1, 5, 3}}) {
    SCOPED_TRACE(std::to_string(ref) + " " + std::to_string(from) + ".." + std::to_string(to));
    ScopedSentence s(sentence);
    TranslateReflexives(static_cast<std::int16_t>(ref), static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to));
    EXPECT_EQ(TextsOf(3), "oneself ; himself");
    EXPECT_EQ(TextsOf(5), "oneself ; himself");
  }
}

TEST(TranslateReflexives, TheReflexiveTakesTheWordsDecoration) {
  ScopedSentence s("dec=1 zich : oneself/p | wast : wash/v | dec=7 zij : she/n/3 | " END);
  TranslateReflexives(3, 1, 4);
  EXPECT_EQ(TextsOf(1), "Herself");
}

TEST(TranslateReflexives, WordsOutsideTheTableAreRangeErrors) {
  ScopedSentence s("zij : she/n/3 | " ZICH);
  EXPECT_THROW(TranslateReflexives(1, 0, 2), RangeError);
  EXPECT_THROW(TranslateReflexives(1, 1, 101), RangeError);
  // Words beyond the sentence but inside the table are words without readings.
  TranslateReflexives(1, 1, 100);
  EXPECT_EQ(TextsOf(2), "herself");
}

// ---- IsReflexiveForm, HasPoliteU, ReflexiveAgrees ------------------------------

TEST(IsReflexiveForm, KnowsTheSixPronouns) {
  for (const char* t : {"zich", "mij", "me", "je", "u", "ons"}) EXPECT_TRUE(IsReflexiveForm(t)) << t;
  for (const char* t : {"", "Zich", "zichzelf", "hem", "jou", "we", "ik"}) EXPECT_FALSE(IsReflexiveForm(t)) << t;
}

TEST(HasPoliteU, AUTypedWithACapitalAnywhere) {
  struct Case {
    const char* literal;
    bool expected;
  };
  const Case cases[] = {
      {"hoe : how/d | dec=1 u : you/n | " END, true},
      {"hoe : how/d | dec=2 u : you/n | " END, true},
      // Capitalised inside quote marks.
      {"hoe : how/d | dec=4 u : you/n | " END, true},
      {"hoe : how/d | u : you/n | " END, false},
      {"hoe : how/d | dec=3 u : you/n | " END, false},
      // The form must be "u" itself.
      {"hoe : how/d | dec=1 uw : your/p | " END, false},
      {"dec=1 U : you/n | " END, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(HasPoliteU(), c.expected);
  }
}

TEST(ReflexiveAgrees, RulesInOrder) {
  struct Case {
    const char* t;
    const char* code;
    char tense;
    char person;
    bool polite;     // the sentence has a "U"
    bool modalRole;  // the verb's reading has the Role "m"
    bool expected;
  };
  const Case cases[] = {
      // 1. "zich" with a third person or past verb, or a plural "2" "2".
      {"zich", "v", '3', '1', false, false, true},
      {"zich", "v", '0', '1', false, false, true},
      {"zich", "v", '2', '2', false, false, true},
      {"zich", "v", '2', '1', false, false, false},
      {"zich", "v", '1', '1', false, false, false},
      // ... only for a verb; a "3" person of another code is not enough.
      {"zich", "w", '3', '1', false, false, false},
      // 2. "mij" and "me": first person singular, or past.
      {"mij", "v", '1', '1', false, false, true},
      {"me", "w", '1', '1', false, false, true},
      {"me", "v", '0', '2', false, false, true},
      {"mij", "v", '1', '2', false, false, false},
      {"mij", "v", '3', '1', false, false, false},
      // 3. "je": second person singular, or past.
      {"je", "v", '2', '1', false, false, true},
      {"je", "v", '0', '1', false, false, true},
      {"je", "v", '2', '2', false, false, false},
      // 4. "ons": plural, first person or past.
      {"ons", "v", '1', '2', false, false, true},
      {"ons", "v", '0', '2', false, false, true},
      {"ons", "v", '1', '1', false, false, false},
      {"ons", "v", '2', '2', false, false, false},
      // 5. "zich" (any code) and the polite "u": plural, second person or past.
      {"zich", "w", '2', '2', false, false, true},
      {"zich", "w", '0', '2', false, false, true},
      {"u", "v", '2', '2', true, false, true},
      {"u", "v", '0', '2', true, false, true},
      {"u", "v", '2', '2', false, false, false},
      {"u", "v", '2', '1', true, false, false},
      // 6. A participle, or an infinitive after a modal, takes any of them.
      {"mij", "r", '3', '1', false, false, true},
      {"je", "r", ' ', ' ', false, false, true},
      {"ons", "r", '1', '1', false, false, true},
      {"zich", "r", '1', '1', false, false, true},
      {"u", "r", '1', '1', true, false, true},
      {"u", "r", '1', '1', false, false, false},
      {"ons", "v", '0', '0', false, true, true},
      {"zich", "w", '0', '0', false, true, true},
      {"ons", "v", '0', '0', false, false, false},
      {"ons", "v", '0', '1', false, true, false},
      // "me" is not one of rule 6's pronouns, nor is anything else.
      {"me", "r", '3', '1', false, false, false},
      {"hem", "r", '3', '1', false, false, false},
      {"", "v", '0', '0', false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.t) + " " + c.code + " " + c.tense + c.person + (c.polite ? " polite" : "") +
                 (c.modalRole ? " role m" : ""));
    ScopedSentence s(std::string("wassen") + (c.modalRole ? " role=m" : "") + " : wash/v | " +
                     (c.polite ? "dec=1 u : you/n" : "hij : he/n/1") + " | " END);
    EXPECT_EQ(ReflexiveAgrees(1, c.t, c.code, c.tense, c.person), c.expected);
  }
}

// ---- FindWordThrough -----------------------------------------------------------

// The outcome of one walk: found, and word `pronoun` as it stands afterwards.
struct Outcome {
  int found;
  std::string pronoun;
};

Outcome Walk(long a, long k, PositionStep step, long pronoun, const TReading* r = nullptr) {
  std::uint8_t found = 7;
  const TReading& reading = r != nullptr ? *r : *Sentence[a].FirstReading;
  FindWordThrough(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(k), reading, step, found);
  return {found, DescribeWord(pronoun)};
}

// The dictionary text stays: only what is written goes.
#define EMPTIED "\"\" : \"\"/d dt=oneself"

TEST(FindWordThrough, EmptiesAnAgreeingPronounAfterTheVerb) {
  ScopedSentence s("hij : he/n/1 | scheert : shaves/v f1=s tp=31 | " ZICH " | " END);
  const Outcome o = Walk(2, 1, NextPosition, 3);
  EXPECT_EQ(o.found, 1);
  // The pronoun is an empty adverb of one reading now.
  EXPECT_EQ(o.pronoun, EMPTIED);
  EXPECT_EQ(ReadingCountAt(3), 1);
  EXPECT_EQ(PartAt(3, 1).OriginalGrammarCode, "d");
}

TEST(FindWordThrough, WalksToThePronounOrAClauseLimit) {
  struct Case {
    const char* literal;  // the verb is word 2 unless `a` says otherwise
    long a;
    bool forward;
    long pronoun;
    int found;
  };
  const Case cases[] = {
      // Adverbs, nouns and other words are walked past: "scheert hij zich".
      {"ik : I/n | scheert : shaves/v tp=31 | hij : he/n/1 | snel : quickly/d | " ZICH " | " END, 2, true, 5, 1},
      // A full verb stops the walk.
      {"hij : he/n/1 | scheert : shaves/v tp=31 | gaat : goes/v | " ZICH " | " END, 2, true, 4, 0},
      // A modal is walked past.
      {"hij : he/n/1 | scheert : shaves/v tp=31 | wil : wants/v f2=m | " ZICH " | " END, 2, true, 4, 1},
      // Punctuation and brackets stop it.
      {"hij : he/n/1 | scheert : shaves/v tp=31 | , : ,/** | " ZICH " | " END, 2, true, 4, 0},
      {"hij : he/n/1 | scheert : shaves/v tp=31 | ( : (/() | " ZICH " | " END, 2, true, 4, 0},
      // A certain subordinator stops it ...
      {"hij : he/n/1 | scheert : shaves/v tp=31 | dat : that/2 | " ZICH " | " END, 2, true, 4, 0},
      // ... an uncertain one is walked past, unless a comma stands before it.
      {"hij : he/n/1 | scheert : shaves/v tp=31 | dat : that/2 ; that/p | " ZICH " | " END, 2, true, 4, 1},
      {ZICH " | hij : he/n/1 | dat : that/2 ; that/p | scheert : shaves/v tp=31 | " END, 4, false, 1, 1},
      {ZICH " | , : ,/** | dat : that/2 ; that/p | scheert : shaves/v tp=31 | " END, 4, false, 1, 0},
      // At word 1 even an uncertain subordinator stops the walk.
      {"dat : that/2 ; that/p | scheert : shaves/v tp=31 | " ZICH, 2, false, 3, 0},
      // Backwards from a participle, its auxiliary is walked past:
      // "dat hij zich heeft geschoren".
      {"hij : he/n/1 | " ZICH " | heeft : has/v f2=h | geschoren : shaved/v f3=g tp=31 | " END, 4, false, 2, 1},
      {"hij : he/n/1 | " ZICH " | heeft : has/v f2=h | geschoren : shaved/v f3=G tp=31 | " END, 4, false, 2, 1},
      {"hij : he/n/1 | " ZICH " | heeft : has/v f2=h | scheren : shave/v tp=31 | " END, 4, false, 2, 0},
      {"hij : he/n/1 | " ZICH " | wast : washes/v | geschoren : shaved/v f3=g tp=31 | " END, 4, false, 2, 0},
      // No further position: the walk finds nothing.
      {"hij : he/n/1 | " ZICH " | scheert : shaves/v tp=31", 3, true, 2, 0},
      {"scheert : shaves/v tp=31 | " ZICH, 1, false, 2, 0},
      // A pronoun that does not agree with the verb stays: "ik scheer zich".
      {"ik : I/n | scheer : shave/v tp=11 | " ZICH " | " END, 2, true, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    const std::string before = DescribeWord(c.pronoun);
    const Outcome o = Walk(c.a, 1, c.forward ? NextPosition : PrevPosition, c.pronoun);
    EXPECT_EQ(o.found, c.found);
    EXPECT_EQ(o.pronoun, c.found ? std::string(EMPTIED) : before);
  }
}

TEST(FindWordThrough, ThePronounIsReadAsTyped) {
  struct Case {
    const char* literal;
    long a;
    bool forward;
    long pronoun;
    int found;
  };
  const Case cases[] = {
      // Capitals and quote marks of the typing are undone.
      {"dec=1 Zich : oneself/p | scheert : shaves/v tp=31 | " END, 2, false, 1, 1},
      {"hij : he/n/1 | scheert : shaves/v tp=31 | dec=9 'zich' : oneself/p | " END, 2, true, 3, 1},
      // "u" after the verb is a reflexive only beside a polite "U".
      {"dec=1 u : you/n | scheert : shave/v tp=22 | u : you/p | " END, 2, true, 3, 1},
      {"jullie : you/n | scheren : shave/v tp=22 | u : you/p | " END, 2, true, 3, 0},
      // "u" at word 1 is the subject, never the reflexive.
      {"dec=1 u : you/n | scheert : shave/v tp=22 | dec=1 u : you/p | " END, 2, false, 1, 0},
      // Only the first word of a multi-word form counts.
      {"scheert : shaves/v tp=31 | \"zich af\" : off/d | " END, 1, true, 2, 1},
      {"scheert : shaves/v tp=31 | \"af zich\" : off/d | " END, 1, true, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    const std::string before = DescribeWord(c.pronoun);
    const Outcome o = Walk(c.a, 1, c.forward ? NextPosition : PrevPosition, c.pronoun);
    EXPECT_EQ(o.found, c.found);
    if (c.found == 0) {
      EXPECT_EQ(o.pronoun, before);
    }
  }
}

TEST(FindWordThrough, AgreementIsWithPartKOfTheGivenReading) {
  // The verb is part 2 of word 2; its second reading is the third person.
  const char* sentence = "hij : he/n/1 | scheert : x/d + shave/v tp=11 ; y/d + shaves/v tp=31 | " ZICH " | " END;
  {
    ScopedSentence s(sentence);
    EXPECT_EQ(Walk(2, 2, NextPosition, 3).found, 0);
  }
  {
    ScopedSentence s(sentence);
    const Outcome o = Walk(2, 2, NextPosition, 3, Sentence[2].FirstReading->Next);
    EXPECT_EQ(o.found, 1);
    EXPECT_EQ(o.pronoun, EMPTIED);
  }
  {
    // The walk starts at part k: from part 1 it steps to part 2 first, a
    // full verb, and stops there.
    ScopedSentence s(sentence);
    EXPECT_EQ(Walk(2, 1, NextPosition, 3, Sentence[2].FirstReading->Next).found, 0);
  }
}

TEST(FindWordThrough, PositionsOutsideTheTableAreRangeErrors) {
  ScopedSentence s("scheert : shaves/v tp=31 | " ZICH);
  const TReading& r = *Sentence[1].FirstReading;
  std::uint8_t found = 5;
  EXPECT_THROW(FindWordThrough(0, 1, r, NextPosition, found), RangeError);
  EXPECT_EQ(found, 0);
  EXPECT_THROW(FindWordThrough(101, 1, r, NextPosition, found), RangeError);
  EXPECT_THROW(FindWordThrough(1, 9, r, NextPosition, found), RangeError);
  EXPECT_THROW(FindWordThrough(1, 0, r, NextPosition, found), RangeError);
}

}  // namespace
}  // namespace zr
