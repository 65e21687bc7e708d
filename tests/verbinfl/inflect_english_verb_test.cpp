// English verb forms written from the tense pair of a verb part: "be", the
// third person singular, and the simple past and participle of irregular,
// listed and regular verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "tests/support/sentence_builder.h"
#include "tests/verbinfl/verbinfl_fixture.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

constexpr std::uint8_t kDutchToEnglish = 1;

struct InflectCase {
  const char* word;  // word 1 of the sentence, in the builder's notation
  std::int16_t selector;
  std::int16_t k;
  const char* expected;  // the texts of word 1 afterwards
};

class InflectEnglishVerbTest : public test::ShippedIrregularFormsTest {
 protected:
  static void Run(std::initializer_list<InflectCase> cases) {
    for (const InflectCase& c : cases) {
      SCOPED_TRACE(std::string(c.word) + " selector " + std::to_string(c.selector) + " part " + std::to_string(c.k));
      ScopedSentence s(std::string(c.word) + " | . : ./!!", kDutchToEnglish);
      InflectEnglishVerb(1, c.selector, FirstReadingOf(1), c.k);
      EXPECT_EQ(TextsOf(1), c.expected);
    }
  }
};

TEST_F(InflectEnglishVerbTest, FormsOfBe) {
  Run({
      {"is : be/v tp=11", 2, 1, "am"},
      {"is : be/v tp=12", 2, 1, "are"},
      {"is : be/v tp=21", 2, 1, "are"},
      {"is : be/v tp=22", 2, 1, "are"},
      {"is : be/v tp=31", 2, 1, "is"},
      {"is : be/v tp=32", 2, 1, "are"},
      // "she", "it": a feminine or neuter subject is as singular as "he".
      {"is : be/v tp=33", 2, 1, "is"},
      {"is : be/v tp=34", 2, 1, "is"},
      {"was : be/v tp=01", 2, 1, "was"},
      {"was : be/v tp=03", 2, 1, "was"},
      {"waren : be/v tp=02", 2, 1, "were"},
      {"geweest : be/v tp=01", 3, 1, "been"},
      {"geweest : be/v tp=02", 3, 1, "been"},
      // The plain Dutch "zijn" stays the infinitive.
      {"zijn : be/v tp=02", 2, 1, "be"},
      {"\"zijn er\" src=2 : be/v tp=02", 2, 1, "\"there were\""},
      {"\"zijn er\" src=2 : be/v tp=01", 2, 1, "was"},
      // An infinitive pair, an unset pair or an unknown tense: no form.
      {"zijn : be/v tp=00", 2, 1, "be"},
      {"zijn : be/v", 2, 1, "be"},
      {"zijn : be/v tp=51", 2, 1, "be"},
      // An auxiliary "be" with the infinitive pair takes its past like any verb.
      {"zijn : be/w tp=00", 2, 1, "was"},
      {"zijn : be/w tp=00", 3, 1, "been"},
      // Capitals and quote marks of the word are kept.
      {"dec=1 is : Be/v tp=31", 2, 1, "Is"},
      {"dec=10 is : 'Be'/v tp=01", 2, 1, "'Was'"},
  });
}

TEST_F(InflectEnglishVerbTest, ErFormsInflectTheBeOfTheirLastPart) {
  Run({
      {"\"er zijn\" src=2 : there/d + be/v tp=12", 2, 2, "there + are"},
      {"\"er is\" src=2 : there/d + be/v tp=31", 2, 2, "there + is"},
      {"\"er was\" src=2 : there/d + be/v tp=01", 2, 2, "there + was"},
      {"\"er waren\" src=2 : there/d + be/v tp=02", 2, 2, "there + were"},
  });
}

TEST_F(InflectEnglishVerbTest, BeInPartOneOfALongerTranslation) {
  Run({
      // The pair of part 2 inflects the "be" of part 1; its participle needs "had".
      {"geweest : be/v + there/d tp=01", 3, 2, "\"had been\" + there"},
      {"geweest : be/v + there/d tp=01", 2, 2, "was + there"},
      {"geweest : be/v + there/d tp=31", 2, 2, "is + there"},
      // "er zijn" and "er is" translate as "there" + "be": the verb is the last part.
      {"\"er zijn\" src=2 : there/d + be/v tp=32", 2, 2, "there + are"},
      {"\"er is\" src=2 : there/d + be/v tp=01", 3, 2, "there + been"},
  });
}

TEST_F(InflectEnglishVerbTest, ThirdPersonSingularTakesS) {
  Run({
      {"loopt : walk/v tp=31", 2, 1, "walks"},
      {"gaat : go/v tp=33", 2, 1, "goes"},
      {"heeft : have/v tp=34", 2, 1, "has"},
      {"probeert : try/v tp=31", 3, 1, "tries"},
      // Modals have no -s form, and "is" is already one.
      {"kan : can/v tp=31", 2, 1, "can"},
      {"moet : must/v tp=31", 2, 1, "must"},
      {"zou : would/v tp=31", 2, 1, "would"},
      {"mag : may/v tp=31", 2, 1, "may"},
      {"is : is/v tp=31", 2, 1, "is"},
      // A form inflected already (a verb shared by two joined groups) stays;
      // a dictionary verb that itself ends in "s" still takes its -s.
      {"wil : wants/v dt=want tp=31", 2, 1, "wants"},
      {"gaat : goes/v dt=go tp=33", 2, 1, "goes"},
      {"past : pass/v dt=pass tp=31", 2, 1, "passes"},
      // Any other present pair leaves the base form.
      {"lopen : walk/v tp=32", 2, 1, "walk"},
      {"loop : walk/v tp=11", 2, 1, "walk"},
      {"loopt : walk/v tp=21", 2, 1, "walk"},
      {"lopen : walk/v tp=00", 2, 1, "walk"},
      {"lopen : walk/v", 2, 1, "walk"},
  });
}

TEST_F(InflectEnglishVerbTest, PastFormsOfIrregularAndRegularVerbs) {
  Run({
      {"gaf : give/v tp=01", 2, 1, "gave"},
      {"gegeven : give/v tp=01", 3, 1, "given"},
      {"ging : go/v tp=02", 2, 1, "went"},
      {"had : have/v tp=01", 2, 1, "had"},
      {"liep : walk/v tp=01", 2, 1, "walked"},
      {"gestopt : stop/v tp=01", 3, 1, "stopped"},
      // A table verb without the form wanted keeps its text ("put" is its own past).
      {"zette : put/v tp=01", 2, 1, "put"},
      // "would" is a past already.
      {"zou : would/v tp=01", 2, 1, "would"},
      // A present-tense ending is dropped by rebuilding from the dictionary text.
      {"liep : walks/v dt=walk tp=01", 2, 1, "walked"},
      {"besprak : discuss/v tp=01", 2, 1, "discussed"},
      // Without a dictionary text of its own the text itself is used.
      {"liep : walks/v dt=\"\" tp=01", 2, 1, "walksed"},
      // A participle the analyser already gave its -ed is left alone.
      {"gelopen : walked/v f3=G tp=01", 3, 1, "walked"},
      // ... but a verb whose own form ends in "eed" still takes its -ed.
      {"overschreden : exceed/v f3=G tp=01", 3, 1, "exceeded"},
      {"ingestemd : agreed/v dt=agree f3=G tp=01", 3, 1, "agreed"},
      // A hyphenated text keeps its hyphen in front of the new form.
      {"liep : -walk/v tp=01", 2, 1, "-walked"},
      {"gaf : -give/v tp=01", 3, 1, "-given"},
      {"liep : -walks/v dt=-walk tp=01", 2, 1, "-walked"},
      {"zette : -put/v tp=01", 2, 1, "-put"},
  });
}

TEST_F(InflectEnglishVerbTest, ListedPastForms) {
  Run({
      {"x : drink/v tp=01", 2, 1, "drank"},
      {"x : drink/v tp=01", 3, 1, "drunk"},
      {"x : undergo/v tp=01", 2, 1, "underwent"},
      {"x : undergo/v tp=01", 3, 1, "undergone"},
      {"x : overthrow/v tp=01", 3, 1, "overthrown"},
      {"x : overtake/v tp=01", 2, 1, "overtook"},
      {"x : undertake/v tp=01", 3, 1, "undertaken"},
      {"x : upbuild/v tp=01", 3, 1, "upbuilt"},
      {"x : flee/v tp=01", 2, 1, "fled"},
      {"x : shed/v tp=01", 2, 1, "shed"},
      {"x : feed/v tp=01", 3, 1, "fed"},
      {"x : withhold/v tp=01", 2, 1, "withheld"},
      {"x : foretell/v tp=01", 2, 1, "foretold"},
      // The -ed builder's doubling judges by spelling alone: these are listed.
      {"x : gather/v tp=01", 2, 1, "gathered"},
      {"x : threaten/v tp=01", 2, 1, "threatened"},
      {"x : refer/v tp=01", 2, 1, "referred"},
      {"x : prefer/v tp=01", 3, 1, "preferred"},
      {"x : transfer/v tp=01", 2, 1, "transferred"},
      {"x : incur/v tp=01", 2, 1, "incurred"},
      {"x : concur/v tp=01", 2, 1, "concurred"},
      {"x : stir/v tp=01", 2, 1, "stirred"},
      {"x : kidnap/v tp=01", 2, 1, "kidnapped"},
      // "lay" and "lie" never come from the table ("lay" is also the past of "lie").
      {"x : lay/v tp=01", 2, 1, "laid"},
      {"x : lay/v tp=01", 3, 1, "laid"},
      {"x : lie/v tp=01", 2, 1, "lied"},
      {"x : lie/v tp=01", 3, 1, "lied"},
      // "liggen" (any key of its stem) is the "lie" of lying down: strong.
      {"lag lemma=lag : lie/v tp=01", 2, 1, "lay"},
      {"lagen lemma=lag : lie/v tp=02", 2, 1, "lay"},
      {"gelegen lemma=ligg : lie/v tp=01", 3, 1, "lain"},
      // So is "zich bevinden", whose idiom reading may carry the typed form.
      {"bevond lemma=bevond : lie/v tp=01", 2, 1, "lay"},
      {"bevonden lemma=bevonden : lie/v tp=02", 2, 1, "lay"},
      {"bevonden lemma=bevind : lie/v tp=01", 3, 1, "lain"},
  });
}

TEST_F(InflectEnglishVerbTest, AuxiliaryPartsTakeTheirPastWhateverThePair) {
  Run({
      {"x : will/w tp=00", 2, 1, "would"},
      {"x : will/w tp=31", 2, 1, "would"},
      {"x : must/w tp=11", 2, 1, "\"had to\""},
      {"x : should/w", 2, 1, "\"had to\""},
      {"x : shall/w tp=00", 2, 1, "should"},
      {"x : ought/w tp=00", 2, 1, "had"},
      {"x : can/w tp=00", 2, 1, "could"},
      {"x : may/w tp=00", 2, 1, "might"},
      // A modal the table knows without the form wanted keeps its text.
      {"x : can/w tp=00", 3, 1, "can"},
  });
}

TEST_F(InflectEnglishVerbTest, ATrailingParticleStaysAfterTheVerb) {
  Run({
      {"x : give/v + up/p tp=01", 2, 2, "gave + up"},
      {"x : give/v + up/p tp=01", 3, 2, "given + up"},
      {"x : give/v + away/p tp=31", 2, 2, "gives + away"},
      {"x : give/v tp=01 + up/p", 2, 1, "gave + up"},
      // Not a particle: the last part is the verb.
      {"x : very/d + walk/v tp=01", 2, 2, "very + walked"},
      // Only the parts the analyser filled count.
      {"x found=1 : give/v + up/p tp=01", 2, 2, "gave + up"},
  });
}

TEST_F(InflectEnglishVerbTest, AReadingWithoutFilledPartsIsLeftAlone) {
  // PartsFound 0 names no part: nothing to write into, and nothing is read
  // outside the reading.
  Run({{"x found=0 : very/d + walk/v tp=01", 2, 2, "very + walk"}});
}

TEST_F(InflectEnglishVerbTest, OnlyTheTargetTextChanges) {
  ScopedSentence s("liep : walk/v tp=01 ; go/v tp=01 | . : ./!!", kDutchToEnglish);
  TReading* second = FirstReadingOf(1)->Next;
  InflectEnglishVerb(1, 2, second, 1);
  EXPECT_EQ(DescribeWord(1), "liep : walk/v tp=01 ; went/v dt=go tp=01");
  InflectEnglishVerb(1, 2, nullptr, 1);
  EXPECT_EQ(TextsOf(1), "walk ; went");
}

TEST_F(InflectEnglishVerbTest, NumbersOutsideTheirRangesAreRangeErrors) {
  ScopedSentence s("liep : walk/v tp=01 | . : ./!!", kDutchToEnglish);
  TReading* r = FirstReadingOf(1);
  EXPECT_THROW(InflectEnglishVerb(0, 2, r, 1), RangeError);
  EXPECT_THROW(InflectEnglishVerb(101, 2, r, 1), RangeError);
  EXPECT_THROW(InflectEnglishVerb(1, 0, r, 1), RangeError);
  EXPECT_THROW(InflectEnglishVerb(1, 4, r, 1), RangeError);
  EXPECT_THROW(InflectEnglishVerb(1, 2, r, 0), RangeError);
  EXPECT_THROW(InflectEnglishVerb(1, 2, r, 9), RangeError);
  EXPECT_EQ(TextsOf(1), "walk");
}

TEST(InflectEnglishVerbWithoutTable, RegularFormsStillCome) {
  // Without irve0.dat the irregular verbs are unknown and built as regular.
  ScopedSentence s("x : walk/v tp=01 ; give/v tp=01 ; drink/v tp=01 | . : ./!!", kDutchToEnglish);
  for (TReading* r = FirstReadingOf(1); r != nullptr; r = r->Next) InflectEnglishVerb(1, 2, r, 1);
  EXPECT_EQ(TextsOf(1), "walked ; gived ; drank");
}

// ---- InheritTenseAndPerson ---------------------------------------------------------

class InheritTenseAndPersonTest : public test::ShippedIrregularFormsTest {};

TEST_F(InheritTenseAndPersonTest, EveryReadingTakesTheSourcePairAndItsForm) {
  ScopedSentence s(
      "hij : he/p/1 | liep : walk/v + * ; go/v + away/p ; be/v | en : and/c | ging : x/v + go/v tp=31,00 | . : ./!!",
      kDutchToEnglish);
  InheritTenseAndPerson(2, 1, 4, 2);
  EXPECT_EQ(DescribeWord(2), "liep : walks/v dt=walk tp=31 + * ; goes/v dt=go tp=31 + away/p ; is/v dt=be tp=31");
  // Only pair 1 is copied, and counted where no pair was in use, so later
  // pair tests see it; the source keeps its pairs.
  EXPECT_EQ(DescribeWord(4), "ging : x/v + go/v tp=31,00");
}

TEST_F(InheritTenseAndPersonTest, PairsInUseKeepTheirCountAndABlankSourceAddsNone) {
  ScopedSentence s("hij : he/p/1 | liep : walk/v tp=01,02 | en : and/c | ging : go/v | . : ./!!", kDutchToEnglish);
  InheritTenseAndPerson(4, 1, 1, 1);  // the source pair was never set
  EXPECT_EQ(DescribeWord(4), "ging : go/v");
  InheritTenseAndPerson(2, 1, 4, 1);
  EXPECT_EQ(DescribeWord(2), "liep : walk/v tp=\"  \",02");
}

TEST_F(InheritTenseAndPersonTest, ASourceOutsideTheSentenceGivesNoForm) {
  ScopedSentence s("liep : walk/v tp=01 | . : ./!!", kDutchToEnglish);
  InheritTenseAndPerson(1, 1, 50, 1);
  EXPECT_EQ(TextsOf(1), "walk");
  EXPECT_THROW(InheritTenseAndPerson(1, 1, 101, 1), RangeError);
  EXPECT_THROW(InheritTenseAndPerson(1, 1, 2, 9), RangeError);
}

// ---- SetVerbTranslation ------------------------------------------------------------

TEST(SetVerbTranslation, KeepsTheFirstReadingWithTheVerbInPartOne) {
  ScopedSentence s("dec=1 x : blow/n/1 + up/p + now/d ; other/a | . : ./!!", kDutchToEnglish);
  SetVerbTranslation(1, "explode");
  EXPECT_EQ(DescribeWord(1), "dec=1 x : Explode g=v og=n c=1 dt=blow + * g=d og=p dt=up + */d dt=now");
  EXPECT_EQ(ReadingCountAt(1), 1);
}

TEST(SetVerbTranslation, CutsAtThePartsCapacityAndIgnoresMissingWords) {
  ScopedSentence s("x : blow/n | . : ./!!", kDutchToEnglish);
  SetVerbTranslation(1, "abcdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_EQ(TextsOf(1), "abcdefghijklmnopqrstuvwxyz012");
  SetVerbTranslation(40, "walk");
  EXPECT_EQ(WordCount, 2);
  EXPECT_THROW(SetVerbTranslation(0, "walk"), RangeError);
}

}  // namespace
}  // namespace zr
