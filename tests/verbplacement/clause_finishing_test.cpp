// The per-clause finishing rules on hand-built clauses: inversion, yes/no
// and question-word questions with "do", and the late verb of a subordinate
// clause moved after its subject.
#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;
using test::TextsOf;

// Passed as the second argument of every ScopedSentence in this file.
constexpr std::uint8_t kToEnglish = 1;

// Compares `s` with each entry in turn and returns true at the first exact match. An empty list
// gives false. The future-time test uses it to find the verb after the rules may have moved it.
bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (s == w) return true;
  }
  return false;
}

// Joins the source forms of words 1 to WordCount with single spaces, so an empty sentence gives
// "". It reads FormAt rather than the translations, so an expected string such as "gisteren hij
// kwam ." checks only where each Dutch word ended up.
std::string Forms() {
  std::string out;
  for (long i = 1; i <= WordCount; ++i) {
    if (i > 1) out += ' ';
    out += FormAt(i).view();
  }
  return out;
}

TEST(ClauseFinishing, InvertedMainClauseGetsItsSubjectBeforeTheVerb) {
  ScopedSentence s("gisteren : yesterday/d | kwam lemma=kom : came/v | hij lemma=hij : he/n/1 | . : ./!!", kToEnglish);
  std::uint8_t next = 0;
  // The subject sits at word 3 and the verb at word 2. The expected order shows the subject moved
  // in front of the verb, behind the opening "gisteren".
  ClauseFinishingRules(kInvertedClause, 0, 1, 3, 3, 2, 1, 0, next);
  EXPECT_EQ(Forms(), "gisteren hij kwam .");
}

TEST(ClauseFinishing, ASecondVerbAfterAnOpeningImperativeNeedsNoSubject) {
  // "Voert de opdracht uit en retourneert ...": the clause after "en" has
  // no subject of its own (word 0), and the rules must not ask about one.
  ScopedSentence s("voert lemma=voer : performs/v | uit : out/d | en : and/c | "
                   "retourneert lemma=retourneer : returns/v | "
                   ". : ./!!",
                   kToEnglish);
  std::uint8_t next = 0;
  // A subject of 0 stands for "no subject". The expected forms show the clause comes through
  // unchanged.
  ClauseFinishingRules(kInvertedClause, kInvertedClause, 4, 0, 0, 4, 1, 0, next);
  EXPECT_EQ(Forms(), "voert uit en retourneert .");
}

TEST(ClauseFinishing, ExistentialErKeepsTheVerbBeforeItsSubject) {
  // English says "there is a book", and "be" for the Dutch posture verbs.
  struct Case {
    const char* sentence;
    const char* verbText;
  };
  const Case cases[] = {
      {"er : there/d | ligt lemma=lig : lies/v tp=31 | een : a/t | boek : book/n/4 | . : ./!!", "is"},
      {"er : there/d | lagen lemma=lag : lay/v tp=02 | boeken : books/n/2 | . : ./!!", "were"},
      {"er : there/d | woont lemma=woon : lives/v tp=31 | een : a/t | man : man/n/1 | . : ./!!", "lives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kToEnglish);
    const std::string before = Forms();
    std::uint8_t next = 0;
    // The subject is the word just before the final ".". In the first case the sentence has 5
    // words, so the subject is word 4, "boek".
    const auto subject = static_cast<std::uint8_t>(WordCount - 1);
    ClauseFinishingRules(kInvertedClause, 0, 1, subject, 3, 2, 1, 0, next);
    // The order is unchanged, so the verb stays in front of its subject. Only the text of the verb
    // may change: "lies" becomes "is" and "lay" becomes "were", while "lives" keeps its own text.
    EXPECT_EQ(Forms(), before);
    EXPECT_EQ(TextsOf(2), c.verbText);
  }
}

TEST(ClauseFinishing, YesNoQuestionGetsDoesAndContractsNiet) {
  ScopedSentence s("werkt lemma=werk : works/v dt=work tp=31 | hij : he/n/1 | niet : not/d | ? : ?/!!", kToEnglish);
  // `next` starts at 4, the position of "niet". The inserted "do" word pushes that position to 5,
  // and the call is expected to update `next` to match.
  std::uint8_t next = 4;
  ClauseFinishingRules(kInvertedClause, 0, 1, 2, 2, 1, 1, 0, next);
  // One word is inserted, so the count grows from 4 to 5. Words 2 to 4 are then the subject, the
  // verb rebuilt from its dictionary text "work", and the old "niet" slot, whose text is now "*".
  ASSERT_EQ(WordCount, 5);
  EXPECT_EQ(TextsOf(1), "doesn't");
  EXPECT_EQ(FormAt(2).view(), "hij");
  EXPECT_EQ(TextsOf(3), "work");
  EXPECT_EQ(TextsOf(4), "*");
  EXPECT_EQ(next, 5);
}

TEST(ClauseFinishing, QuestionWordQuestionGetsDoBetweenWordAndSubject) {
  ScopedSentence s("waar : where/d | werkt lemma=werk : works/v dt=work tp=31 | hij : he/n/1 | ? : ?/!!", kToEnglish);
  // `next` is 0 here and stays 0 after the insertion, unlike the yes/no case above, where 4 became
  // 5.
  std::uint8_t next = 0;
  ClauseFinishingRules(kInvertedClause, 0, 1, 3, 3, 2, 1, 0, next);
  ASSERT_EQ(WordCount, 5);
  EXPECT_EQ(TextsOf(2), "does");
  EXPECT_EQ(FormAt(3).view(), "hij");
  EXPECT_EQ(TextsOf(4), "work");
  EXPECT_EQ(next, 0);
}

TEST(ClauseFinishing, SubordinateClauseVerbFollowsTheSubject) {
  ScopedSentence s("omdat : because/2 | hij : he/n/1 | ziek : ill/a | is lemma=zijn : is/v | . : ./!!", kToEnglish);
  std::uint8_t next = 0;
  // The subject is word 2 and the late verb is word 4. The expected forms show the verb placed
  // right after the subject, in front of "ziek".
  ClauseFinishingRules(kSubordinateClause, 0, 1, 2, 2, 4, 1, 0, next);
  EXPECT_EQ(Forms(), "omdat hij is ziek .");
}

TEST(ClauseFinishing, ADatClauseWithAFutureTimeWordTakesWill) {
  struct Case {
    const char* what;
    const char* clause;  // words 3 .. 6 of "ik denk <clause> ."
    const char* verbText;
  };
  const Case cases[] = {
      {"morgen", "dat : that/2 | hij : he/n/1 | morgen mark=t : tomorrow/d | komt lemma=kom : comes/v dt=come tp=31",
       "\"will come\""},
      {"volgende week",
       "dat : that/2 | zij : she/n/3 | \"volgende week\" : \"next week\"/d | komt lemma=kom : comes/v dt=come tp=31",
       "\"will come\""},
      {"the noun morgen is no time word",
       "dat : that/2 | hij : he/n/1 | morgen : morning/n/1 | komt lemma=kom : comes/v dt=come tp=31", "comes"},
      {"a clause of condition keeps the present",
       "als : if/2 | hij : he/n/1 | morgen mark=t : tomorrow/d | komt lemma=kom : comes/v dt=come tp=31", "comes"},
      {"a past verb stays",
       "dat : that/2 | hij : he/n/1 | morgen mark=t : tomorrow/d | kwam lemma=kom : came/v dt=come tp=01", "came"},
      {"an auxiliary stays",
       "dat : that/2 | hij : he/n/1 | morgen mark=t : tomorrow/d | is lemma=zijn : is/v f2=s dt=be tp=31", "is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(std::string("ik : I/n/5 | denk lemma=denk : think/v | ") + c.clause + " | . : ./!!", kToEnglish);
    std::uint8_t next = 0;
    // The full sentence is ik(1) denk(2) followed by the four clause words and "." at 7. That
    // makes the subject word 4 and the verb word 6.
    ClauseFinishingRules(kSubordinateClause, kMainClause, 3, 4, 4, 6, 1, 0, next);
    // A pronoun subject can pull the verb forward in front of the time word, so the verb is looked
    // up by its form from word 5 onwards. If no verb form is found, the search stops on the final
    // "." and the expectation fails.
    long verb = 5;
    while (verb < WordCount && !IsOneOf(FormAt(verb).view(), {"komt", "kwam", "is"})) ++verb;
    EXPECT_EQ(TextsOf(verb), c.verbText);
  }
  {
    // Two words of "volgende week" name the future too.
    ScopedSentence s(
        "ik : I/n/5 | weet lemma=wet : know/v | dat : that/2 | zij : she/n/3 | volgende : next/a | "
        "week : week/n/3 | komt lemma=kom : comes/v dt=come tp=31 | . : ./!!",
        kToEnglish);
    std::uint8_t next = 0;
    // Before the rules run, the verb "komt" is word 7. After it moves behind the pronoun "zij" it
    // sits at word 5, ahead of "volgende week".
    ClauseFinishingRules(kSubordinateClause, kMainClause, 3, 4, 4, 7, 1, 0, next);
    EXPECT_EQ(TextsOf(5), "\"will come\"");
  }
  // "niet" right before the verb goes into the future form; "nooit" keeps
  // the present, whose "do" form comes later.
  const struct {
    const char* negation;
    const char* verbText;
  } negations[] = {{"niet lemma=niet : not/d", "\"will not come\""}, {"nooit lemma=nooit : never/d", "comes"}};
  for (const auto& c : negations) {
    SCOPED_TRACE(c.negation);
    ScopedSentence n(std::string("ik : I/n/5 | weet lemma=wet : know/v | dat : that/2 | zij : she/n/3 | ") +
                         "morgen mark=t : tomorrow/d | " + c.negation +
                         " | komt lemma=kom : comes/v dt=come tp=31 | . : ./!!",
                     kToEnglish);
    std::uint8_t next = 0;
    // The verb is word 7 again, here placed after "morgen" and the negation.
    ClauseFinishingRules(kSubordinateClause, kMainClause, 3, 4, 4, 7, 1, 0, next);
    long verb = 5;
    while (verb < WordCount && FormAt(verb) != "komt") ++verb;
    EXPECT_EQ(TextsOf(verb), c.verbText);
  }
}

TEST(ClauseFinishing, AfterASubjectPronounTheVerbPrecedesItsAdverbials) {
  // A prepositional phrase or a time word after a pronoun belongs to the
  // verb; after a noun the phrase may be the noun's own (de man in de tuin).
  struct Case {
    const char* sentence;
    std::int16_t subject;
    std::int16_t verb;
    const char* forms;
  };
  const Case cases[] = {
      {"dat : that/2 | hij : he/n/1 | in : in/p | de : the/t | tuin : garden/n/1 | werkt : works/v | . : ./!!", 2, 6,
       "dat hij werkt in de tuin ."},
      {"dat : that/2 | hij : he/n/1 | morgen mark=t : tomorrow/d | komt : comes/v | . : ./!!", 2, 4,
       "dat hij komt morgen ."},
      {"dat : that/2 | de : the/t | man : man/n/1 | in : in/p | de : the/t | tuin : garden/n/1 | werkt : works/v | "
       ". : ./!!",
       3, 7, "dat de man in de tuin werkt ."},
      // A relative "die" that stands for the subject takes no phrase either.
      {"de : the/t | kinderen : children/n/2 | die : that/2 | in : in/p | de : the/t | tuin : garden/n/1 | "
       "spelen : play/v | . : ./!!",
       2, 7, "de kinderen die spelen in de tuin ."},
      // "als" of "zowel ... als", translated "and", joins the subject's nouns.
      {"zowel : both/c | de : the/t | man : man/n/1 | als : and/2 | de : the/t | vrouw : woman/n/3 | werkt : works/v | "
       ". : ./!!",
       3, 7, "zowel de man als de vrouw werkt ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kToEnglish);
    std::uint8_t next = 0;
    // The fifth argument is 2 in every case. The subject and verb positions come from the case.
    // For example, the third case passes subject 3 ("man") and verb 7, and since the subject is a
    // noun the phrase stays and the order is unchanged.
    ClauseFinishingRules(kSubordinateClause, 0, 1, static_cast<std::uint8_t>(c.subject), 2, c.verb, 1, 0, next);
    EXPECT_EQ(Forms(), c.forms);
  }
}

TEST(ClauseFinishing, CommaBeforeTheVerbLeavesTheClause) {
  ScopedSentence s("omdat : because/2 | hij : he/n/1 | ziek : ill/a | , : ,/** | is lemma=zijn : is/v | . : ./!!",
                   kToEnglish);
  std::uint8_t next = 0;
  // A comma at word 4 stands between the subject and the verb at word 5. The expected forms show
  // the verb left where it was, behind the comma.
  ClauseFinishingRules(kSubordinateClause, 0, 1, 2, 2, 5, 1, 0, next);
  EXPECT_EQ(Forms(), "omdat hij ziek , is .");
}

}  // namespace
}  // namespace zr
