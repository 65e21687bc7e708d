#include "core/model/clause_scans.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

// Dutch words with the codes the Dutch analysis gives them.
#define HIJ "hij : he/n/1"
#define ZIJ "zij : she/n/3"
#define DE "de : the/t"
#define HET "het : the/t"
#define MAN "man : man/n/1"
#define BOEK "boek : book/n/4"
#define HEEFT "heeft : has/v f2=h"
#define ZEGT "zegt : says/v"
#define KOMT "komt : comes/v"
#define GELEZEN "gelezen : read/v f3=g"
#define OM "om : for/2 ; around/p"
#define TE "te lemma=te : to/p"
#define LEZEN "lezen : read/v"
#define COMMA ", : ,/**"
#define END ". : ./!!"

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

// ---- FindClauseEnd -------------------------------------------------------------

struct EndCase {
  const char* what;
  const char* literal;
  std::uint8_t mode;
  std::int16_t start, verb, part, limit;
  int expected;
  long word = 0;           // a word whose readings the scan settles
  const char* after = "";  // that word afterwards
};

TEST(FindClauseEnd, FindsTheWordThatClosesTheClause) {
  const EndCase cases[] = {
      {"the participle of the auxiliary", HIJ " | " HEEFT " | " HET " | " BOEK " | " GELEZEN " | " END, 0, 2, 2, 1, 6,
       5},
      {"a verb part the finite verb does not have", HIJ " | " HEEFT " | " HET " | " BOEK " | " GELEZEN " | " END, 0, 2,
       2, 0, 6, 5},
      {"never at the limit", HIJ " | " HEEFT " | " HET " | " BOEK " | " GELEZEN " | " END, 0, 2, 2, 1, 5, 0},
      {"no stop before the limit", HIJ " | loopt : walks/v | naar : to/p | huis : home/n/4 | " END, 0, 2, 2, 1, 5, 0},
      {"a verb after en ends nothing", HIJ " | zingt : sings/v | en : and/c | danst : dances/v | " END, 0, 2, 2, 1, 5,
       0},
      {"a verb after an adverb", HIJ " | zingt : sings/v | snel : fast/d | danst : dances/v | " END, 0, 2, 2, 1, 5, 4},
      {"a subordinate clause at dat", HIJ " | " ZEGT " | dat : that/2 | " ZIJ " | " KOMT " | " END, 0, 2, 2, 1, 6, 0},
      {"zijn after an auxiliary is passed", HIJ " | " HEEFT " | zijn : be/v ; his/a | " BOEK " | " GELEZEN " | " END, 0,
       2, 2, 1, 6, 5},
      {"zijn after a main verb stops", HIJ " | " ZEGT " | zijn : be/v ; his/a | " BOEK " | " GELEZEN " | " END, 0, 2, 2,
       1, 6, 3},
      {"zijn after die", DE " | mannen : men/n/2 | die : who/2 | zijn : are/v | " END, 0, 3, 4, 1, 5, 0},
      {"a verb after ( is not taken", HIJ " | " ZEGT " | ( : (/() | " KOMT " | ) : )/() | " END, 0, 2, 2, 1, 6, 0},
      {"om te as one word", HIJ " | probeert : tries/v | \"om te\" : \"in order to\"/p | " LEZEN " | " END, 0, 2, 2, 1,
       5, 0},
      {"an -end form", HIJ " | ziet : sees/v | lopend : walking/y | " KOMT " | " END, 0, 2, 2, 1, 5, 0},
      {"a comma before die", HIJ " | zag : saw/v | " DE " | " MAN " | " COMMA " | die : who/2 | liep : walked/v | " END,
       0, 2, 2, 1, 8, 0},
      // "als" before the participle of the auxiliary is not a subordinator.
      {"als gezegd", HIJ " | is : is/v f2=s | als : as/2 | gezegd : said/v f3=g | " HIJ " | " END, 0, 2, 2, 1, 6, 4},
      {"als opening a clause", HIJ " | " ZEGT " | als : as/2 | gezegd : said/v f3=g | " HIJ " | " END, 0, 2, 2, 1, 6,
       0},
      // A comma followed by a verb ends the clause only in mode 5.
      {"comma and verb, mode 0", HIJ " | " ZEGT " | " COMMA " | " KOMT " | " END, 0, 2, 2, 1, 5, 4},
      {"comma and verb, mode 5", HIJ " | " ZEGT " | " COMMA " | " KOMT " | " END, 5, 2, 2, 1, 5, 0},
      {"a comma before a conjunction", HIJ " | " HEEFT " | " COMMA " | en : and/c | " GELEZEN " | " END, 0, 2, 2, 1, 6,
       0},
      // "het is de kamer waarin hij woont": the relative clause's verb is
      // not the main clause's closing verb.
      {"a relative waarin after a noun",
       HET " | is : is/v f2=s | " DE " | kamer : room/n/4 | waarin : \"in which\"/p | " HIJ " | " KOMT " | " END, 0, 2,
       2, 1, 8, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal);
    EXPECT_EQ(FindClauseEnd(c.mode, c.start, c.verb, c.part, c.limit), c.expected);
  }
}

// "werk met oude werken": a verb, a preposition, an adjective-or-noun and a
// noun-or-verb.
#define WERK_MET_OUDE_WERKEN \
  "werk : work/v | met : with/p | oude : old/a ; \"old ones\"/n/2 | werken : works/n/2 ; work/v | " END

TEST(FindClauseEnd, SettlesTheWordsItDecidesOn) {
  const EndCase cases[] = {
      // A noun-or-verb word before the limit after a main verb at the
      // start of the sentence is the noun.
      {"noun after a sentence-initial verb", "zie : see/v | " DE " | werken : works/n/2 ; work/v | " END, 0, 1, 1, 1, 4,
       0, 3, "werken : works/n/2"},
      {"adjective and noun after a preposition", WERK_MET_OUDE_WERKEN, 0, 1, 1, 1, 5, 0, 3, "oude : old/a"},
      {"the noun after the adjective", WERK_MET_OUDE_WERKEN, 0, 1, 1, 1, 5, 0, 4, "werken : works/n/2"},
      {"the verb after a subject and its verb", HIJ " | zag : saw/v | " DE " | werken : works/n/2 ; work/v | " END, 0,
       2, 2, 1, 5, 4, 4, "werken : work/v"},
      // A participle-or-verb before a clause break.
      {"participle before a preposition", HIJ " | " ZEGT " | gezien : seen/r ; saw/v | in : in/p | " END, 0, 2, 2, 1, 5,
       3, 3, "gezien : saw/v"},
      {"participle after a sentence-initial verb", "zegt : says/v | gezien : seen/r ; saw/v | in : in/p | " END, 0, 1,
       1, 1, 4, 0, 2, "gezien : seen/r"},
      // The ge- participle of an auxiliary group before a conjunction.
      {"ge- participle before en",
       "het : it/n/4 | is : is/v f2=s | gesloten : closed/a ; closed/v f3=g | en : and/c | blijft : stays/v | " END, 0,
       2, 2, 1, 6, 3, 3, "gesloten : closed/v f3=g"},
      // A participle of the auxiliary before a subordinator: the verb and
      // the subordinator readings stay.
      {"participle before dat, the participle",
       HIJ " | " HEEFT " | gezegd : said/a ; said/v f3=g | dat : that/2 ; that/n/4 | " ZIJ " | " KOMT " | " END, 0, 2,
       2, 1, 7, 3, 3, "gezegd : said/v f3=g"},
      {"participle before dat, the subordinator",
       HIJ " | " HEEFT " | gezegd : said/a ; said/v f3=g | dat : that/2 ; that/n/4 | " ZIJ " | " KOMT " | " END, 0, 2,
       2, 1, 7, 3, 4, "dat : that/2"},
      // Mode 5: "is het" opens a question; "het" is the pronoun.
      {"is het in mode 5", HIJ " | " ZEGT " | is : is/v | het : the/t ; it/n/4 | waar : true/a | " END, 5, 2, 2, 1, 6,
       0, 4, "het : it/n/4"},
      {"is het in mode 0", HIJ " | " ZEGT " | is : is/v | het : the/t ; it/n/4 | waar : true/a | " END, 0, 2, 2, 1, 6,
       3, 4, "het : the/t ; it/n/4"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal);
    EXPECT_EQ(FindClauseEnd(c.mode, c.start, c.verb, c.part, c.limit), c.expected);
    EXPECT_EQ(DescribeWord(c.word), c.after);
  }
}

TEST(FindClauseEnd, AVerbRightAfterTheClauseVerbInMode5) {
  // The verb after "zegt" opens a clause of its own ...
  const char* opens = HIJ " | zegt : says/v sem=38 | komt : comes/v sem=38 | " HIJ " | morgen : tomorrow/d | " END;
  {
    ScopedSentence s(opens);
    EXPECT_EQ(FindClauseEnd(5, 2, 2, 1, 6), 0);
  }
  {
    ScopedSentence s(opens);
    EXPECT_EQ(FindClauseEnd(0, 2, 2, 1, 6), 3);
  }
  // ... unless it is a modal in its plural or infinitive form.
  ScopedSentence s(HIJ " | zegt : says/v sem=38 | kunnen : can/v f2=m sem=43 | " HIJ " | morgen : tomorrow/d | " END);
  EXPECT_EQ(FindClauseEnd(5, 2, 2, 1, 6), 3);
}

TEST(FindClauseEnd, AClauseEndOfReturnsTheWordAfterIt) {
  const char* sentence =
      "ik : I/n/5 | weet : know/v sem=38 | of : or/c | komt : comes/v sem=38 | " HIJ " | gaan : go/v | " END;
  {
    ScopedSentence s(sentence);
    EXPECT_EQ(FindClauseEnd(0, 2, 2, 1, 7), 4);
  }
  // The word after "of" is the limit: no result at or beyond it.
  ScopedSentence s(sentence);
  EXPECT_EQ(FindClauseEnd(0, 2, 2, 1, 4), 0);
}

TEST(FindClauseEnd, StepsOverACommaThatOpensAnInsertedPhrase) {
  ScopedSentence s(HIJ " | " HEEFT " | " COMMA " | zo : so/d | snel : quickly/d | mogelijk : possibly/d | " COMMA
                       " | " HET " | " BOEK " | " GELEZEN " | " END);
  EXPECT_EQ(FindClauseEnd(0, 2, 2, 1, 11), 10);
}

TEST(FindClauseEnd, OmGroups) {
  struct OmCase {
    const char* what;
    const char* literal;
    int expected;
    bool silenced;  // "om" (word 3) written as nothing
  };
  const OmCase cases[] = {
      {"om het boek te lezen", HIJ " | probeert : tries/v | " OM " | " HET " | " BOEK " | " TE " | " LEZEN " | " END, 7,
       true},
      // "te" right after "om" opens the group, as StartsTeInfinitiveGroup
      // takes it.
      {"om te lezen", HIJ " | probeert : tries/v | " OM " | " TE " | " LEZEN " | " END, 5, true},
      // An emptied word between "om" and "te".
      {"om, an empty word, te lezen", HIJ " | probeert : tries/v | " OM " | \"\" : */\\0 | " TE " | " LEZEN " | " END,
       6, true},
      // No "te" in the group: the clause has no end there, and "om" stays.
      {"om without te", HIJ " | wacht : waits/v | " OM " | " HIJ " | " KOMT " | " END, 0, false},
  };
  for (const OmCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal);
    EXPECT_EQ(FindClauseEnd(0, 2, 2, 1, WordCount), c.expected);
    EXPECT_EQ(TextsOf(3) == "*", c.silenced) << DescribeWord(3);
  }
}

TEST(FindClauseEnd, ArgumentsOutsideTheTable) {
  ScopedSentence s(HIJ " | " HEEFT " | " HET " | " BOEK " | " GELEZEN " | " END);
  EXPECT_THROW(FindClauseEnd(0, 0, 2, 1, 6), RangeError);
  EXPECT_THROW(FindClauseEnd(0, 101, 2, 1, 6), RangeError);
  EXPECT_THROW(FindClauseEnd(0, 2, 0, 1, 6), RangeError);
  EXPECT_THROW(FindClauseEnd(0, 2, 101, 1, 6), RangeError);
  // A start at the end of the sentence finds nothing.
  EXPECT_EQ(FindClauseEnd(0, 6, 2, 1, 6), 0);
  EXPECT_EQ(FindClauseEnd(0, 100, 2, 1, 6), 0);
}

// ---- SubordinateClauseAt ---------------------------------------------------------

TEST(SubordinateClauseAt, RecognisesAClauseOpening) {
  RunCases({
      // "er is" after the word, whatever follows.
      {"x : x/d | \"er is\" : \"there is\"/v | " END, [] { return SubordinateClauseAt(1); }, true},
      {"x : x/d | \"er is\" : \"there is\"/v", [] { return SubordinateClauseAt(1); }, true},
      // "hoeveel" before any verb.
      {"hoeveel : \"how many\"/d | boeken : books/n/2 | heeft : has/w | " HIJ " | " END,
       [] { return SubordinateClauseAt(1); }, true},
      {"hoeveel : \"how many\"/d | boeken : books/n/2 | " END, [] { return SubordinateClauseAt(1); }, false},
      // A subject and then a verb.
      {"dat : that/2 | " HIJ " | " KOMT " | " END, [] { return SubordinateClauseAt(1); }, true},
      {"dat : that/2 | " HIJ " | morgen : tomorrow/d | " END, [] { return SubordinateClauseAt(1); }, false},
      // A second verb after "en" belongs to the clause before it.
      {HIJ " | zag : saw/v | dat : that/2 | " ZIJ " | en : and/c | liep : walked/v | " END,
       [] { return SubordinateClauseAt(3); }, false},
      // A verb and then a subject.
      {"dat : that/2 | " KOMT " | " HIJ " | " END, [] { return SubordinateClauseAt(1); }, true},
      {"dat : that/2 | " KOMT " | " COMMA " | " HIJ " | " END, [] { return SubordinateClauseAt(1); }, false},
      {"dat : that/2 | " KOMT " | meer : more/d | " HIJ " | " END, [] { return SubordinateClauseAt(1); }, false},
      // "die" as the subject after the participle of an auxiliary before a.
      {HEEFT " | dat : that/2 | gezien : seen/v f3=g | " MAN " | die : who/n/1 tp=11 | " END,
       [] { return SubordinateClauseAt(2); }, false},
      {ZEGT " | dat : that/2 | gezien : seen/v f3=g | " MAN " | die : who/n/1 tp=11 | " END,
       [] { return SubordinateClauseAt(2); }, true},
      // No subject after the verb.
      {HIJ " | " ZEGT " | " COMMA " | dat : that/2 | klopt : \"is right\"/v | " END,
       [] { return SubordinateClauseAt(3); }, true},
      {HIJ " | " ZEGT " | " COMMA " | " KOMT " | " END, [] { return SubordinateClauseAt(3); }, false},
      // Nothing verbal.
      {"x : x/d | " DE " | " MAN " | " END, [] { return SubordinateClauseAt(1); }, false},
  });
}

TEST(SubordinateClauseAt, DatConfirmsTheSubjectCandidateAfterIt) {
  ScopedSentence s(HIJ " | " ZEGT " | dat : that/2 ; that/n/4 | man : man/n/1 tp=41 | " KOMT " | " END);
  EXPECT_TRUE(SubordinateClauseAt(3));
  EXPECT_EQ(DescribeWord(3), "dat : that/2");
  EXPECT_EQ(PartAt(4, 1).TensePairs[1].Tense, '1');
}

TEST(SubordinateClauseAt, ASubjectCandidateAfterTheVerbIsConfirmed) {
  ScopedSentence s("dat : that/2 | komt : comes/v sem=38 | man : man/n/1 tp=41 | " END);
  EXPECT_TRUE(SubordinateClauseAt(1));
  EXPECT_EQ(PartAt(3, 1).TensePairs[1].Tense, '1');
}

TEST(SubordinateClauseAt, ARelativeWithoutASubjectBecomesTheSubject) {
  {
    // No noun reading: its first reading becomes a noun of class "1".
    ScopedSentence s(DE " | " MAN " | die : who/2 ; which/d | " KOMT " | " END);
    EXPECT_TRUE(SubordinateClauseAt(3));
    EXPECT_EQ(ReadingCountAt(3), 1);
    EXPECT_EQ(GrammarCodeAt(3, 1), "n");
    EXPECT_EQ(ClassCodeAt(3, 1), "1");
    EXPECT_EQ(PartAt(3, 1).Text, "who");
    EXPECT_EQ(PartAt(3, 1).TensePairs[1].Tense, '1');
  }
  {
    // With a noun reading, that reading stays.
    ScopedSentence s(DE " | " MAN " | die : who/2 ; \"that one\"/n/4 | " KOMT " | " END);
    EXPECT_TRUE(SubordinateClauseAt(3));
    EXPECT_EQ(ReadingCountAt(3), 1);
    EXPECT_EQ(PartAt(3, 1).Text, "that one");
    EXPECT_EQ(ClassCodeAt(3, 1), "4");
    EXPECT_EQ(PartAt(3, 1).TensePairs[1].Tense, '1');
  }
  {
    // "wie" with a verb before any subject.
    ScopedSentence s("wie : who/2 | gisteren : yesterday/d | kwam : came/v | " END);
    EXPECT_TRUE(SubordinateClauseAt(1));
    EXPECT_EQ(GrammarCodeAt(1, 1), "n");
  }
  // ", dat" + verb opens a clause but makes no subject of the comma.
  ScopedSentence s(HIJ " | " ZEGT " | " COMMA " | dat : that/2 | klopt : \"is right\"/v | " END);
  EXPECT_TRUE(SubordinateClauseAt(3));
  EXPECT_EQ(DescribeWord(3), COMMA);
}

TEST(SubordinateClauseAt, ClauseTypeAfterIsItsAnswer) {
  {
    ScopedSentence s("dat : that/2 | " HIJ " | " KOMT " | " END);
    EXPECT_EQ(ClauseTypeAfter(1), 1);
  }
  ScopedSentence s("x : x/d | " DE " | " MAN " | " END);
  EXPECT_EQ(ClauseTypeAfter(1), 0);
  EXPECT_THROW(ClauseTypeAfter(0), RangeError);
  EXPECT_THROW(SubordinateClauseAt(101), RangeError);
}

TEST(VerbComesBeforeSubject, WalksToTheFirstVerbOrSubject) {
  auto test = [] { return VerbComesBeforeSubject(1); };
  RunCases({
      {"dat : that/2 | " KOMT " | " HIJ " | " END, test, true},
      {"dat : that/2 | " HIJ " | " KOMT " | " END, test, false},
      {"dat : that/2 | man : man/n/1 tp=11 | " KOMT " | " END, test, false},
      // A candidate is not yet a subject.
      {"dat : that/2 | man : man/n/1 tp=41 | " KOMT " | " END, test, true},
      {"dat : that/2 | nu : now/d | " END, test, true},
  });
}

// ---- IsClauseAfterConjunction ------------------------------------------------------

TEST(IsClauseAfterConjunction, PastPrepositionalPhrasesToAClauseWord) {
  auto test = [] { return IsClauseAfterConjunction(1); };
  RunCases({
      {"en : and/c | dat : that/2 | " END, test, true},
      {"en : and/c | met : with/p | " DE " | " MAN " | " COMMA " | " HIJ " | " END, test, true},
      {"en : and/c | met : with/p | " DE " | " MAN " | zodat : \"so that\"/2 | " END, test, true},
      {"en : and/c | met : with/p | " DE " | " MAN " | in : in/p | " DE " | stad : city/n/3 | ( : (/() | " END, test,
       true},
      // An abbreviation in capitals after the preposition.
      {"en : and/c | bij : at/p | dec=2 NAVO : NAVO | die : who/2 | " END, test, true},
      {"en : and/c | bij : at/p | dec=5 NAVO : NAVO | die : who/2 | " END, test, false},
      {"en : and/c | bij : at/p | dec=2 NAVO : NAVO/n | die : who/2 | " END, test, true},
      // Anything else between.
      {"en : and/c | " KOMT " | dat : that/2 | " END, test, false},
      {"en : and/c | met : with/p | " DE " | " MAN " | " END, test, false},
      {"en : and/c | met : with/p | " END, test, false},
  });
}

// ---- IsWaarRelativeAt ----------------------------------------------------------------

TEST(IsWaarRelativeAt, AfterANounOnly) {
  auto test = [] { return IsWaarRelativeAt(3); };
  RunCases({
      {DE " | map : directory/n/4 | waarin : \"in which\"/p | " HIJ " | " KOMT " | " END, test, true},
      {DE " | map : directory/n/4 | waarbij : \"where\"/p | " HIJ " | " KOMT " | " END, test, true},
      // After a comma that closes a noun of a clause with a finite verb; not
      // after a heading's noun ("Nieuwe LTSP, waarbij ...").
      {ZEGT " | map : directory/n/4 | " COMMA " | waarbij : \"where\"/p | " HIJ " | " KOMT " | " END,
       [] { return IsWaarRelativeAt(4); }, true},
      {GELEZEN " | map : directory/n/4 | " COMMA " | waarbij : \"where\"/p | " HIJ " | " KOMT " | " END,
       [] { return IsWaarRelativeAt(4); }, false},
      // After a verb it asks a question or opens an indirect one.
      {HIJ " | " ZEGT " | waarin : \"in which\"/p | " HIJ " | " KOMT " | " END, test, false},
      // "waarvan" after its noun opens one too; "waardoor" keeps the rules
      // of its own.
      {DE " | map : directory/n/4 | waarvan : whose/p | " HIJ " | " KOMT " | " END, test, true},
      {DE " | map : directory/n/4 | waardoor : \"through which\"/p | " HIJ " | " KOMT " | " END, test, false},
      {DE " | map : directory/n/4 | " MAN " | " END, test, false},
  });
}

// ---- AdjustClauseStart -------------------------------------------------------------

TEST(AdjustClauseStart, MovesPastAnOpeningNounPhrase) {
  struct StartCase {
    const char* what;
    const char* literal;
    std::int16_t expected;  // 0: start and moved unchanged
  };
  const StartCase cases[] = {
      {"subject phrase and comma", DE " | man : man/n/1 tp=11 | " COMMA " | " HIJ " | " ZEGT " | " END, 4},
      {"a comma before the verb", DE " | man : man/n/1 tp=11 | " COMMA " | " HIJ " | " COMMA " | " ZEGT " | " END, 0},
      {"no subject after the comma", DE " | man : man/n/1 tp=11 | " COMMA " | nu : now/d | " ZEGT " | " END, 0},
      {"two subject phrases and a comma",
       DE " | man : man/n/1 tp=11 | " DE " | vrouw : woman/n/3 tp=11 | " COMMA " | " HIJ " | " ZEGT " | " END, 6},
      {"subject phrase and a dash", DE " | man : man/n/1 tp=11 | - : -/** | dec=1 Jan : Jan/n/1 | " ZEGT " | " END, 4},
      {"a dash before a small letter", DE " | man : man/n/1 tp=11 | - : -/** | jan : Jan/n/1 | " ZEGT " | " END, 0},
      {"a phrase not marked as subject", DE " | " MAN " | " COMMA " | " HIJ " | " ZEGT " | " END, 0},
      // Without a noun phrase, past uncoded words and "ok".
      {"ok and a comma", "ok : OK | " COMMA " | " HIJ " | " ZEGT " | " END, 3},
      {"an unknown word and a dash", "zomaar src=0 : zomaar | - : -/** | dec=1 Jan : Jan/n/1 | " ZEGT " | " END, 3},
      {"a noun part behind an emptied part and a dash",
       "nieuws : */\\0 + news/n/4 | - : -/** | dec=1 Jan : Jan/n/1 | " ZEGT " | " END, 3},
      {"nothing to pass", HIJ " | " ZEGT " | " END, 0},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedSentence s(c.literal);
    std::int16_t start = 1;
    std::int16_t moved = 7;
    AdjustClauseStart(start, moved);
    if (c.expected == 0) {
      EXPECT_EQ(start, 1);
      EXPECT_EQ(moved, 7);
    } else {
      EXPECT_EQ(start, c.expected);
      EXPECT_EQ(moved, 1);
    }
  }
  std::int16_t start = 0;
  std::int16_t moved = 0;
  EXPECT_THROW(AdjustClauseStart(start, moved), RangeError);
}

// ---- Companion tests -------------------------------------------------------------

TEST(ClauseEndCompanions, NextVerbTests) {
  RunCases({
      {HEEFT " | " HET " | gezien : seen/v f3=g sem=43 | " END, [] { return NextVerbIsParticiple(1); }, true},
      {HEEFT " | " HET " | gezien : seen/v f3=G | " END, [] { return NextVerbIsParticiple(1); }, true},
      {HEEFT " | " HET " | ziet : sees/v | " END, [] { return NextVerbIsParticiple(1); }, false},
      // The walk tests (a + 1, 1) itself.
      {HEEFT " | gezien : seen/v f3=g | " END, [] { return NextVerbIsParticiple(1); }, true},
      {HEEFT " | gezien : seen/v f3=g | " END, [] { return NextVerbIsParticiple(2); }, false},
      {HEEFT " | " HET " | gezien : seen/v f3=g | " END, [] { return NextVerbIsFinalParticiple(1); }, true},
      {HEEFT " | " HET " | gezien : seen/v f3=g | worden : be/w | " END, [] { return NextVerbIsFinalParticiple(1); },
       false},
      {HEEFT " | " HET " | gezien : seen/v f3=g sem=43 | " END, [] { return NextVerbInSemanticSet(1); }, true},
      {HEEFT " | " HET " | ziet : sees/v sem=38 | " END, [] { return NextVerbInSemanticSet(1); }, false},
      {HEEFT " | " HET " | " END, [] { return NextVerbInSemanticSet(1); }, false},
  });
}

TEST(ClauseEndCompanions, WordAndWalkTests) {
  RunCases({
      {"gezien : seen/a ; seen/v f3=g", [] { return HasGeVerbReading(1); }, true},
      {"gezien : seen/a ; seen/v", [] { return HasGeVerbReading(1); }, false},
      {"gezien : seen/a + seen/v f3=g", [] { return HasGeVerbReading(1); }, false},
      // A comma that opens an inserted phrase.
      {COMMA " | zo : so/d | snel : quickly/d | " COMMA " | " END, [] { return CommaOpensInsertion(1); }, true},
      {COMMA " | " COMMA " | " END, [] { return CommaOpensInsertion(1); }, true},
      {COMMA " | die : who/2 | " COMMA " | " END, [] { return CommaOpensInsertion(1); }, false},
      {COMMA " | " KOMT " | " COMMA " | " END, [] { return CommaOpensInsertion(1); }, false},
      {COMMA " | zo : so/d | " END, [] { return CommaOpensInsertion(1); }, false},
      // A confirmed subject noun before the verb; the walk tests (a, 1).
      {DE " | man : man/n/1 tp=11 | " KOMT " | " END, [] { return SubjectBeforeVerb(1); }, true},
      {DE " | man : man/n/1 tp=11 | " KOMT " | " END, [] { return SubjectBeforeVerb(2); }, true},
      {DE " | man : man/n/1 tp=41 | " KOMT " | " END, [] { return SubjectBeforeVerb(1); }, false},
      {KOMT " | man : man/n/1 tp=11 | " END, [] { return SubjectBeforeVerb(1); }, false},
      // A subject anywhere after.
      {"x : x/d | " KOMT " | " HIJ " | " END, [] { return SubjectFollows(1); }, true},
      {"x : x/d | man : man/n/1 tp=11 | " END, [] { return SubjectFollows(1); }, true},
      {"x : x/d | man : man/n/1 tp=41 | " END, [] { return SubjectFollows(1); }, false},
  });
}

TEST(ClauseEndCompanions, NextVerbCompletesGroup) {
  auto test = [] { return NextVerbCompletesGroup(1, 1); };
  RunCases({
      // The participle the auxiliary takes, built from the lemma.
      {HEEFT " | " BOEK " | gemaakt lemma=maak : made/v f3=g f4=\\x60 | " END, test, true},
      {HEEFT " | " BOEK " | maakte lemma=maak : made/v f3=g f4=\\x60 | " END, test, false},
      {"heeft : has/v | " BOEK " | gemaakt lemma=maak : made/v f3=g f4=\\x60 | " END, test, false},
      {HEEFT " | " BOEK " | gemaakt lemma=maak : made/v f4=\\x60 | " END, test, false},
      // A multi-word reading: the participle built from its form holds the lemma.
      {HEEFT " | " BOEK " | maak lemma=maak mark=^ : made/v f3=g f4=\\x60 | " END, test, true},
      {HEEFT " | " BOEK " | maak lemma=doe mark=^ : made/v f3=g f4=\\x60 | " END, test, false},
      // A te-infinitive.
      {"probeert : tries/v | " TE " | maken : make/v | " END, test, true},
      // An auxiliary or a predicate first.
      {HEEFT " | wordt : becomes/w | gemaakt lemma=maak : made/v f3=g f4=\\x60 | " END, test, false},
      {HEEFT " | " END, test, false},
  });
  ScopedSentence s(HEEFT " | " END);
  EXPECT_THROW(NextVerbCompletesGroup(1, 0), RangeError);
  EXPECT_THROW(NextVerbCompletesGroup(0, 1), RangeError);
}

}  // namespace
}  // namespace zr
