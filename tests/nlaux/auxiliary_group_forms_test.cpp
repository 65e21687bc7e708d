// The group steps that follow an accepted auxiliary: the verb's participle
// mark, the auxiliary marking, the English verb form, kunnen and the posture
// verbs, the moeten groups, the participle scan, the modal's infinitive, the
// word order and the commas; and the group routines of the future rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_group_forms.h"
#include "core/nl_en/auxiliary_groups.h"
#include "tests/nlaux/aux_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::English;
using test::Forms;
using test::GroupCallHarness;
using test::GroupCells;
using test::kDutchToEnglish;
using test::PairOf;
using test::ScopedSentence;
using test::TextsOf;
using test::Transfer;
using test::WordOf;

// A sentence literal from its forms, each word with one reading: the words
// the group rules look at have their codes here, any other word is an
// adverb translated as itself. A "~" tells two readings of a form apart.
std::string Words(const std::string& forms) {
  static const std::map<std::string, std::string> known = {
      {"hij", "hij lemma=hij : he/n/1"},
      {"heeft", "heeft lemma=hebb : has/v f2=h"},
      {"hebben", "hebben lemma=hebb : have/v f2=h"},
      {"wordt", "wordt lemma=word : becomes/v f2=w"},
      {"worden", "worden lemma=word : become/v f2=w"},
      {"zijn", "zijn lemma=zijn : be/v f2=s"},
      {"zijn~a", "zijn : his/a"},
      {"zal", "zal lemma=zull : shall/v"},
      {"wil", "wil lemma=will : want/v"},
      {"gelezen", "gelezen lemma=lez : read/v f3=g"},
      {"gedaan", "gedaan lemma=do : do/v f3=g"},
      {"lezen", "lezen lemma=lez : read/v"},
      {"moeten", "moeten lemma=moet : must/v f2=m"},
      {"niet", "niet lemma=niet : not/d"},
      {"nog~niet", "\"nog niet\" lemma=\"nog niet\" src=2 : \"not yet\"/d"},
      {"dat", "dat : that/2"},
      {",", ", : ,/**"},
      {".", ". : ./!!"},
      {"?", "? : ?/!!"},
  };
  std::istringstream in(forms);
  std::string form;
  std::string out;
  while (in >> form) {
    if (!out.empty()) out += " | ";
    const auto it = known.find(form);
    out += it != known.end() ? it->second : form + " : " + form + "/d";
  }
  return out;
}

class GroupStepsTest : public test::AuxiliaryGroupTest {};

// ---- G9, word order ---------------------------------------------------------------

struct OrderCase {
  const char* words;
  std::int16_t aux;
  std::int16_t verb;
  char side;
  std::int16_t anchor;
  std::uint8_t subjectWord;
  std::uint8_t subjectStart;
  const char* forms;  // afterwards
  std::int16_t verbWord;
  std::int16_t groupWord;
  std::uint8_t subjectWordAfter;
  std::uint8_t subjectStartAfter;
};

void RunOrderCases(const OrderCase* begin, const OrderCase* end) {
  for (const OrderCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->words);
    ScopedSentence s(Words(c->words), kDutchToEnglish);
    GroupCallHarness h(c->aux, c->verb, c->side, c->anchor, c->subjectWord, c->subjectStart);
    WordOrder(h.call);
    EXPECT_EQ(Forms(), c->forms);
    EXPECT_EQ(h.verbWord, c->verbWord);
    EXPECT_EQ(h.groupWord, c->groupWord);
    EXPECT_EQ(h.subjectWord, c->subjectWordAfter);
    EXPECT_EQ(h.subjectStart, c->subjectStartAfter);
  }
}

TEST_F(GroupStepsTest, WordOrderAfterTheAnchor) {
  const OrderCase cases[] = {
      {"heeft hij het boek niet gelezen .", 1, 6, 'l', 2, 0, 0, "heeft hij niet gelezen het boek .", 4, 0, 0, 0},
      {"heeft hij het boek gelezen worden .", 1, 5, 'l', 2, 0, 0, "heeft hij worden gelezen het boek .", 4, 0, 0, 0},
      {"heeft hij het boek hebben gelezen .", 1, 6, 'l', 2, 0, 0, "heeft hij hebben gelezen het boek .", 4, 0, 0, 0},
      {"heeft hij het boek gelezen .", 1, 5, 'l', 2, 0, 0, "heeft hij gelezen het boek .", 3, 0, 0, 0},
      // A subject head after the anchor keeps its cell on its word.
      {"heeft de man het gelezen ?", 1, 5, 'l', 2, 3, 2, "heeft de gelezen man het ?", 3, 0, 4, 2},
  };
  RunOrderCases(std::begin(cases), std::end(cases));
}

TEST_F(GroupStepsTest, WordOrderVerbJoinsTheAuxiliary) {
  const OrderCase cases[] = {
      // 2a
      {"hij heeft het niet gelezen worden .", 2, 5, 'l', 0, 1, 1, "hij heeft worden het niet gelezen .", 6, 0, 1, 1},
      {"heeft hij niet gelezen worden .", 1, 4, 'l', 0, 2, 2, "heeft worden hij niet gelezen .", 5, 0, 3, 3},
      // 2b, also for "nog niet"; nothing moves when "niet" follows the auxiliary.
      {"hij heeft het boek niet gelezen .", 2, 6, 'l', 0, 1, 1, "hij heeft niet gelezen het boek .", 4, 0, 1, 1},
      {"hij heeft het nog~niet gelezen .", 2, 5, 'l', 0, 0, 0, "hij heeft nog niet gelezen het .", 4, 0, 0, 0},
      {"hij heeft niet gelezen .", 2, 4, 'l', 0, 0, 0, "hij heeft niet gelezen .", 4, 0, 0, 0},
      {"gisteren heeft hij het niet gelezen .", 2, 6, 'l', 0, 3, 3, "gisteren heeft niet gelezen hij het .", 4, 0, 5,
       5},
      // 2c; "zijn" that is an adjective is no auxiliary.
      {"hij heeft het gelezen worden .", 2, 4, 'l', 0, 0, 0, "hij heeft worden gelezen het .", 4, 0, 0, 0},
      {"heeft de man het gelezen worden .", 1, 5, 'l', 0, 3, 2, "heeft worden gelezen de man het .", 3, 0, 5, 4},
      {"hij heeft het gelezen zijn~a .", 2, 4, 'l', 0, 0, 0, "hij heeft gelezen het zijn .", 4, 0, 0, 0},
      // 2d
      {"hij heeft het hebben gelezen .", 2, 5, 'l', 0, 0, 0, "hij heeft hebben gelezen het .", 4, 0, 0, 0},
      {"nu heeft hij hebben gelezen .", 2, 5, 'l', 0, 3, 3, "nu heeft hebben gelezen hij .", 4, 0, 5, 5},
      // 2e: the modal with its infinitive; VerbWord stays.
      {"hij heeft het boek moeten lezen .", 2, 5, 'l', 0, 1, 1, "hij heeft moeten lezen het boek .", 5, 0, 1, 1},
      {"nu heeft hij moeten lezen .", 2, 4, 'l', 0, 3, 3, "nu heeft moeten lezen hij .", 4, 0, 5, 5},
      {"nu heeft hij het moeten lezen .", 2, 5, 'l', 0, 3, 3, "nu heeft moeten lezen hij het .", 5, 0, 5, 5},
      // 2f: VerbWord stays.
      {"hij heeft het boek gelezen .", 2, 5, 'l', 0, 1, 1, "hij heeft gelezen het boek .", 5, 0, 1, 1},
      {"nu heeft hij het gelezen .", 2, 5, 'l', 0, 3, 3, "nu heeft gelezen hij het .", 5, 0, 4, 4},
  };
  RunOrderCases(std::begin(cases), std::end(cases));
}

TEST_F(GroupStepsTest, WordOrderAuxiliaryBroughtBeforeTheVerb) {
  const OrderCase cases[] = {
      // 3a: after a subordinator and an adverb.
      {"het boek dat ook gelezen wordt .", 6, 5, 'r', 0, 0, 0, "het boek dat wordt gelezen ook .", 5, 4, 0, 0},
      // 3b
      {"dat hij het gelezen heeft .", 5, 4, 'r', 0, 2, 2, "dat hij het heeft gelezen .", 5, 4, 2, 2},
      {"gelezen heeft hij .", 2, 1, 'r', 0, 3, 3, "heeft gelezen hij .", 2, 1, 3, 3},
      // 3c: the auxiliary further on; GroupWord becomes the verb's word.
      {"dat hij gelezen worden zal .", 5, 3, 'r', 0, 2, 2, "dat hij zal worden gelezen .", 5, 5, 2, 2},
      // 3d: hebben or zijn after the auxiliary.
      {"dat hij het gelezen zal hebben .", 5, 4, 'r', 0, 0, 0, "dat hij het zal hebben gelezen .", 6, 0, 0, 0},
      // 3e, 3f
      {"dat gelezen hij heeft .", 4, 2, 'r', 3, 3, 3, "dat hij gelezen heeft .", 3, 0, 2, 2},
      {"dat gelezen hij wil .", 4, 2, 'r', 0, 3, 3, "dat hij wil gelezen .", 4, 0, 2, 2},
      // An anchor before the verb: nothing moves.
      {"dat hij gelezen wil .", 4, 3, 'r', 2, 0, 0, "dat hij gelezen wil .", 3, 0, 0, 0},
      // With 'l' an auxiliary after the verb never moves a word.
      {"dat hij het gelezen heeft .", 5, 4, 'l', 0, 0, 0, "dat hij het gelezen heeft .", 4, 0, 0, 0},
  };
  RunOrderCases(std::begin(cases), std::end(cases));
}

// ---- G10, commas ------------------------------------------------------------------

TEST_F(GroupStepsTest, AVerbBetweenCommasLosesTheFirstComma) {
  {
    // Through the whole group, where no word moves ('l', auxiliary after the verb).
    ScopedSentence s(Words("hij , gelezen , heeft ."), kDutchToEnglish);
    GroupCells cells;
    cells.subjectWord = 1;
    cells.groupWord = 5;
    cells.groupPart = 1;
    EXPECT_EQ(Transfer(3, 1, 'l', cells).notFound, 0);
    EXPECT_EQ(Forms(), "hij , gelezen , heeft .");
    EXPECT_EQ(TextsOf(2), "*");
    EXPECT_EQ(TextsOf(4), ",");
  }
  struct Case {
    const char* words;
    std::int16_t verb;
    bool dropped;
  };
  const Case cases[] = {
      {"hij , gelezen , heeft .", 3, true},
      {", gelezen ,", 2, false},  // the second comma ends the range
      {"hij gelezen , heeft .", 2, false},
      {"hij , gelezen heeft .", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    ScopedSentence s(Words(c.words), kDutchToEnglish);
    GroupCallHarness h(WordCount, c.verb);
    Commas(h.call);
    EXPECT_EQ(TextsOf(c.verb - 1) == "*", c.dropped);
  }
}

// ---- G1 to G4 ---------------------------------------------------------------------

TEST_F(GroupStepsTest, OnlyParticipleAndFutureMarksStay) {
  for (char mark : {'g', 'G', 'f', 'x', 'h'}) {
    SCOPED_TRACE(mark);
    ScopedSentence s(std::string("heeft : has/v f2=h | gelezen : read/v f3=") + mark, kDutchToEnglish);
    GroupCallHarness h(1, 2);
    ClearParticipleMark(h.call);
    const bool kept = mark == 'g' || mark == 'G' || mark == 'f';
    EXPECT_EQ(PartAt(2, 1).ParticipleKind(), kept ? mark : '\0');
  }
}

TEST_F(GroupStepsTest, AuxiliaryMarkingMakesThePassiveVerbAnAuxiliaryPart) {
  struct Case {
    const char* sentence;
    std::int16_t aux;
    std::int16_t verb;
    const char* verbAfter;
  };
  const Case cases[] = {
      // worden: every reading's verb part, except an adjective or participle.
      {"wordt : becomes/v f2=w | gelezen : read/v f3=g ; read/s ; read/r ; read/n | . : ./!!", 1, 2,
       "gelezen : read g=w og=v f3=g ; read/s ; read/r ; read g=w og=n"},
      // Not when a perfect follows ("gelezen worden hebben" is no passive here).
      {"wordt : becomes/v f2=w | gelezen : read/v f3=g | x : x/d | hebben : have/v | . : ./!!", 1, 2,
       "gelezen : read/v f3=g"},
      // zijn with a verb of kind "H", unless its reading's role is "k".
      {"is : is/v f2=s | geweest : been/v f2=H f3=g | . : ./!!", 1, 2, "geweest : been g=w og=v f=\\0Hg"},
      {"is : is/v f2=s | geweest role=k : been/v f2=H f3=g | . : ./!!", 1, 2, "geweest role=k : been/v f=\\0Hg"},
      {"is : is/v f2=s | gekomen : come/v f3=g | . : ./!!", 1, 2, "gekomen : come/v f3=g"},
      {"heeft : has/v f2=h | gelezen : read/v f3=g | . : ./!!", 1, 2, "gelezen : read/v f3=g"},
      // A particle part that the verb matches loses its class.
      {"wordt : becomes/v f2=w | opgebeld : call/v f=tvg + up/p/4 | . : ./!!", 1, 2,
       "opgebeld : call g=w og=v f=tvg + up g=\\0 og=p c=\"\" oc=4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    GroupCallHarness h(c.aux, c.verb);
    AuxiliaryMarking(h.call);
    EXPECT_EQ(DescribeWord(c.verb), c.verbAfter);
  }
}

TEST_F(GroupStepsTest, ReleaseParticlePart) {
  struct Case {
    const char* word;
    const char* after;
  };
  const Case cases[] = {
      {"opgebeld : call/v + up/p/4", "opgebeld : call/v + up g=\\0 og=p c=\"\" oc=4"},
      // No part after the verb part, no particle there, or nothing matches it.
      {"gebeld : call/v", "gebeld : call/v"},
      {"opgebeld : call/v + up/d/4", "opgebeld : call/v + up/d/4"},
      {"opgebeld : call/v + up/p/4 og=d", "opgebeld : call/v + up g=p og=d c=4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ScopedSentence s(std::string("wordt : becomes/v f2=w | ") + c.word, kDutchToEnglish);
    GroupCallHarness h(1, 2);
    ReleaseParticlePart(h.call, *FirstReadingOf(2));
    EXPECT_EQ(DescribeWord(2), c.after);
  }
}

TEST_F(GroupStepsTest, TheVerbTakesItsEnglishFormAndTheOtherReadingsFollow) {
  {
    ScopedSentence s(
        "heeft : has/v f2=h | gezien role=k : see/v f3=g tp=01 ; saw/v tp=32 ; view/v f3=G ; sight/n | . : ./!!",
        kDutchToEnglish);
    GroupCallHarness h(1, 2);
    EXPECT_TRUE(EnglishVerbForm(h.call));
    // The first reading's pair and mark go to the readings that qualify.
    EXPECT_EQ(TextsOf(2), "seen ; saw ; viewed ; sight");
    EXPECT_EQ(DescribeWord(2),
              "gezien role=k : seen/v dt=see f3=g tp=01 ; saw/v tp=32 ; gezien role=k : viewed/v dt=view f3=g tp=01 ; "
              "sight/n");
  }
  struct Case {
    const char* verb;
    bool inflected;
  };
  const Case cases[] = {
      {"gelezen lemma=lez : read/v f3=g tp=01", true},  {"moeten lemma=moet : must/v f2=m tp=01", true},
      {"laten lemma=lat : let/v tp=01", true},          {"zien lemma=zi : see/v tp=01", true},
      {"liggen lemma=ligg : lie/v tp=01", true},        {"proberen lemma=prober : try/v tp=01", true},
      {"lezen lemma=lez : read/v f3=f tp=01", true},    {"lezen lemma=lez : read/v tp=01", false},
      {"gelezen lemma=lez : read/r f3=g tp=01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    ScopedSentence s(std::string("heeft : has/v f2=h | ") + c.verb, kDutchToEnglish);
    const std::string before = TextsOf(2);
    GroupCallHarness h(1, 2);
    EXPECT_EQ(EnglishVerbForm(h.call), c.inflected);
    if (!c.inflected) {
      EXPECT_EQ(TextsOf(2), before);
    }
  }
}

TEST_F(GroupStepsTest, KunnenAndThePostureVerbs) {
  struct Case {
    const char* sentence;
    const char* english;
  };
  const Case cases[] = {
      {"heeft lemma=hebb : has/v f2=h | kunnen : can/v f2=m ; know/v | . : ./!!", "has been able to ."},
      {"heeft lemma=hebb : has/v f2=h | kunnen : can/v f2=m ; been/v ; know/v ; Been/v | . : ./!!", "has been ."},
      {"heeft lemma=hebb : has/v f2=h | dec=1 zitten : sit/v | lezen : read/v ; reading/n ; write/v | . : ./!!",
       "has Been reading ."},
      // Only after hebben, and only before a further verb.
      {"is lemma=zijn : is/v f2=s | zitten : sit/v | lezen : read/v | . : ./!!", "is sit read ."},
      {"heeft lemma=hebb : has/v f2=h | zitten : sit/v | boeken : books/n | . : ./!!", "has sit books ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    GroupCallHarness h(1, 2);
    KunnenAndPostureVerbs(h.call);
    EXPECT_EQ(English(), c.english);
  }
  ScopedSentence s(
      "heeft lemma=hebb : has/v f2=h | liggen : lie/v | dec=2 lezen : read/v ; reading/n ; write/v | . : ./!!",
      kDutchToEnglish);
  GroupCallHarness h(1, 2);
  KunnenAndPostureVerbs(h.call);
  EXPECT_EQ(TextsOf(2), "been");
  EXPECT_EQ(TextsOf(3), "READING ; reading ; WRITING");
}

TEST_F(GroupStepsTest, BeenAbleTo) {
  {
    ScopedSentence s("kunnen : can/v ; been/v ; know/v ; \"'Been'\"/v | . : ./!!", kDutchToEnglish);
    Sentence[1].Decoration = 9;  // quoted: the quotes are no part of the text compared
    BeenAbleTo(1);
    EXPECT_EQ(TextsOf(1), "been ; 'Been'");
    EXPECT_EQ(WalkReading, nullptr);
  }
  {
    ScopedSentence s("dec=1 kunnen : can/v ; know/v | . : ./!!", kDutchToEnglish);
    BeenAbleTo(1);
    EXPECT_EQ(TextsOf(1), "\"Been able to\"");
  }
  ScopedSentence s(". : ./!!", kDutchToEnglish);
  BeenAbleTo(5);  // beyond the sentence: nothing to change
  EXPECT_EQ(WordCount, 1);
}

// ---- G5, the moeten groups -------------------------------------------------------

TEST_F(GroupStepsTest, MoetenGroups) {
  struct Case {
    const char* sentence;
    std::int16_t aux;
    std::int16_t verb;
    bool matched;
    const char* english;
  };
  const Case cases[] = {
      // M1: "heeft gelezen moeten worden" -> "has to be read".
      {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gelezen : read/v f3=g | moeten : must/v f2=m ; must/d | "
       "worden : become/v ; be/d | . : ./!! | . : ./!!",
       2, 3, true, "he has to be read . ."},
      {"hij : he/n/1 | had lemma=hebb : had/v f2=h | gelezen : read/v f3=G | moeten : must/v f2=m | worden : become/v | "
       ". : ./!! | . : ./!!",
       2, 3, true, "he have to be read . ."},
      // worden must not be the range's last word.
      {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gelezen : read/v f3=g | moeten : must/v f2=m | "
       "worden : become/v",
       2, 3, false, "he has read must become"},
      {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gelezen : read/v | moeten : must/v f2=m | worden : become/v | "
       ". : ./!! | . : ./!!",
       2, 3, false, "he has read must become . ."},
      // M2: "heeft moeten zijn": the auxiliary is not written.
      {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | moeten : must/v f2=m | zijn : be/v ; his/a | . : ./!! | . : ./!!",
       2, 3, true, "he must be . ."},
      // M3: the multi-word "hebb ..." form read as "hadden".
      {"hij : he/n/1 | \"hebb ze\" lemma=hadden src=2 : had/v f2=h ; got/v | moeten : must/v f2=m | zijn : be/v | "
       "er : there/d | . : ./!! | . : ./!!",
       2, 3, true, "he must be had there . ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    GroupCallHarness h(c.aux, c.verb);
    EXPECT_EQ(MoetenGroups(h.call), c.matched);
    EXPECT_EQ(English(), c.english);
  }
}

TEST_F(GroupStepsTest, CounterfactualModal) {
  struct Case {
    const char* sentence;
    bool matched;
    const char* english;
  };
  const Case cases[] = {
      {"wij : we/n/6 | hadden lemma=hadd : had/v f2=h | kunnen : can/v f2=m | gaan : go/v | . : ./!!", true,
       "we could have gone ."},
      {"hij : he/n/1 | had lemma=had : had/v f2=h | moeten : must/v f2=m | werken : work/v | . : ./!!", true,
       "he should have worked ."},
      // "komen" may read as a participle without ge-: as the modal's
      // infinitive it is still one.
      {"hij : he/n/1 | had lemma=had : had/v f2=h | kunnen : can/v f2=m | komen : come/v f3=G | . : ./!!", true,
       "he could have come ."},
      // The present perfect is no counterfactual; nor is another modal, or
      // a modal without its infinitive.
      {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | kunnen : can/v f2=m | gaan : go/v | . : ./!!", false,
       "he has can go ."},
      {"hij : he/n/1 | had lemma=had : had/v f2=h | willen : want/v f2=m | gaan : go/v | . : ./!!", false,
       "he had want go ."},
      {"hij : he/n/1 | had lemma=had : had/v f2=h | kunnen : can/v f2=m | boeken : books/n/2 | . : ./!!", false,
       "he had can books ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    GroupCallHarness h(2, 3);
    EXPECT_EQ(CounterfactualModal(h.call), c.matched);
    EXPECT_EQ(English(), c.english);
  }
}

TEST_F(GroupStepsTest, MoetenGroupDetails) {
  {
    // M1: the two silenced words keep one reading; the joined text is cut.
    ScopedSentence s(
        "heeft lemma=hebb : \"has been made to\"/v f2=h | gelezen : read/v f3=g | moeten : must/v f2=m ; "
        "must/d | worden : become/v ; be/d | . : ./!! | . : ./!!",
        kDutchToEnglish);
    GroupCallHarness h(1, 2);
    ASSERT_TRUE(MoetenGroups(h.call));
    EXPECT_EQ(TextsOf(1), "\"has been made to to be\"");
    EXPECT_EQ(TextsOf(3), "*");
    EXPECT_EQ(TextsOf(4), "*");
  }
  {
    // M2 keeps zijn's first reading.
    ScopedSentence s(
        "heeft lemma=hebb : has/v f2=h ; x/n | moeten : must/v f2=m | zijn : be/v ; his/a | . : ./!! | . : ./!!",
        kDutchToEnglish);
    GroupCallHarness h(1, 2);
    ASSERT_TRUE(MoetenGroups(h.call));
    EXPECT_EQ(TextsOf(1), "*");
    EXPECT_EQ(TextsOf(3), "be");
  }
  // M3: every reading of the auxiliary is a past participle; it moves
  // before the word after zijn, and the subject after it moves down with the
  // words it passed.
  ScopedSentence s(
      "\"hebb ze\" lemma=hadden src=2 : had/v f2=h ; got/v | hij : he/n/1 | moeten : must/v f2=m | "
      "zijn : be/v | er : there/d | . : ./!! | . : ./!!",
      kDutchToEnglish);
  GroupCallHarness h(1, 3, 'l', 0, 2, 2);
  ASSERT_TRUE(MoetenGroups(h.call));
  EXPECT_EQ(Forms(), "hij moeten zijn hebb ze er . .");
  EXPECT_EQ(TextsOf(4), "had ; got");
  EXPECT_EQ(PairOf(4), "02/1");
  EXPECT_EQ(h.subjectWord, 1);
  EXPECT_EQ(h.subjectStart, 1);
}

// ---- G6 to G8 -----------------------------------------------------------------------

TEST_F(GroupStepsTest, ParticipleScan) {
  struct Case {
    const char* words;
    std::int16_t aux;
    std::int16_t verb;
    char side;
    std::int16_t anchor;
    std::int16_t word;  // where the scan stopped
    std::int16_t status;
  };
  const Case cases[] = {
      {"hij heeft gedaan en gelezen .", 2, 5, 'l', 0, 3, 0},
      {"hij heeft het gelezen .", 2, 4, 'l', 0, 2, 0},
      {"gelezen heeft .", 2, 1, 'l', 0, 1, 2},
      {"dat gelezen het gedaan heeft .", 5, 2, 'r', 0, 4, 0},
      {"dat gelezen het boek heeft .", 5, 2, 'r', 0, 5, 0},
      {"dat gelezen het boek heeft .", 5, 2, 'r', 3, 3, 0},
      {"dat gelezen het", 9, 2, 'r', 0, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    ScopedSentence s(Words(c.words), kDutchToEnglish);
    GroupCallHarness h(c.aux, c.verb, c.side, c.anchor);
    const ParticipleScanResult r = ParticipleScan(h.call);
    EXPECT_EQ(r.Word, c.word);
    EXPECT_EQ(r.Status, c.status);
  }
}

TEST_F(GroupStepsTest, AParticipleBeyondTheAuxiliaryLeavesTheWordsInPlace) {
  // "heeft gedaan en gelezen": the scan back from "gelezen" meets "gedaan",
  // the participle of the auxiliary's own group.
  ScopedSentence s(Words("hij heeft het gedaan en het gelezen ."), kDutchToEnglish);
  GroupCells cells;
  cells.subjectWord = 1;
  cells.groupWord = 2;
  cells.groupPart = 1;
  EXPECT_EQ(Transfer(7, 1, 'l', cells).notFound, 0);
  EXPECT_EQ(Forms(), "hij heeft het gedaan en het gelezen .");
  EXPECT_EQ(TextsOf(7), "read");
}

TEST_F(GroupStepsTest, ModalWithInfinitive) {
  ScopedSentence s(
      "heeft : has/v f2=h | moeten : must/v f2=m | lezen : read/v tp=31 ; reading/n tp=11 ; "
      "zich : read/v + oneself/d | . : ./!!",
      kDutchToEnglish);
  GroupCallHarness h(1, 2);
  ModalWithInfinitive(h.call);
  EXPECT_EQ(DescribeWord(3), "lezen : read/v tp=00 ; reading/n tp=11 ; zich : read/v tp=00 tpc=0 + oneself/d");
}

// ---- Group routines -------------------------------------------------------------------

TEST_F(GroupStepsTest, FutureHave) {
  ScopedSentence s(
      "dec=1 zou lemma=zull : should/v ; x/n | gelezen : read/v f3=g ; read/n ; read/v | dec=1 hebben : have/v ; y/n | . : ./!!",
      kDutchToEnglish);
  GroupCallHarness h(1, 2);
  FutureHave(h.call, 3);
  // "hebben" is written as it stands, without the capital the auxiliary gets.
  EXPECT_EQ(DescribeWord(3), "dec=1 hebben : have/d");
  EXPECT_EQ(DescribeWord(1), "dec=1 zou lemma=zull : Would/v dt=should tp=11 tpc=0");
  EXPECT_EQ(DescribeWord(2), "gelezen : read/v f3=f ; read/n ; read/v f3=f");
}

TEST_F(GroupStepsTest, FutureOfInfinitive) {
  for (const char* next : {"worden", "zijn"}) {
    SCOPED_TRACE(next);
    ScopedSentence s(std::string(
                         "dec=1 zal lemma=zull : shall/v ; x/n | gezien : see/v f3=g tp=01 ; seen/n ; see/v tp=31 | ") +
                         next + " : become/v ; y/n | . : ./!!",
                     kDutchToEnglish);
    GroupCallHarness h(1, 2);
    FutureOfInfinitive(h.call);
    EXPECT_EQ(TextsOf(1), "Will");
    EXPECT_EQ(PairOf(1), "21/0");
    EXPECT_EQ(TextsOf(3), next == std::string("worden") ? "be" : "\"have been\"");
    EXPECT_EQ(PartAt(3, 1).AuxiliaryKind(), 'h');
    // The later verb readings become infinitives.
    EXPECT_EQ(DescribeWord(2), "gezien : see g=w og=v f3=f tp=01 ; seen/n ; see g=w og=v f3=f tp=00");
  }
}

}  // namespace
}  // namespace zr
