// The fixed expressions of instructions before the first pass: an opening
// "Wees", "Houd er rekening mee dat", "Laten we", "om er voor te zorgen", and
// the homographs a manual reads one way ("heet", "wist", "velden", "eerder
// dan").
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "tests/prepass/prepass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Codes;
using test::ScopedSentence;
using test::Texts1;

// The morphology tables are shared by every test in the suite and built once.
class FixedExpressionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitMorphologyTables(); }
  // The pass as the pre-pass runs it: the expressions' first words read
  // once, then every word but the last, the limit read again after each (a
  // rule may take a word out).
  static void Run() {
    // The summary of which expression words the sentence holds is computed once, before the loop,
    // and handed to every call.
    const std::uint64_t present = FixedExpressionWordsInSentence();
    // WordCount - 1 is read again at each step, so when a rule joins words the loop stops at the
    // new last-but-one word; the last word is never the current one.
    for (std::int16_t i = 1; i <= WordCount - 1; ++i) PrePassFixedExpressions(i, present);
  }
  // Each word's form and its readings' part-1 texts: "form=text,text".
  static std::string Words() {
    // Builds a string such as "wees=Be | voorzichtig=careful | .=.", with " | " only between
    // words.
    std::string s;
    for (long a = 1; a <= WordCount; ++a) {
      if (!s.empty()) s += " | ";
      // Texts1 joins the part-1 texts of the remaining readings with commas; the expected strings
      // show "*" for a word taken into an expression.
      s += std::string(FormAt(a).view()) + "=" + Texts1(a);
    }
    return s;
  }
};

// Each case compares the whole sentence at once, so changes of capitals, emptied words and moved
// words (the infinitive after "Laten we") are all checked together.
TEST_F(FixedExpressionsTest, OpeningInstructionsKeepTheirImperative) {
  struct Case {
    const char* what;
    const char* literal;
    const char* words;
  };
  // In each literal, "|" separates words, the form comes before ":", ";" separates readings, and
  // each reading is text/code.
  const Case cases[] = {
      {"Wees + adjective: be, the adjective's reading",
       "dec=1 wees : reject/v ; prove/v | voorzichtig : careful/a ; lightly/d | . : ./!!",
       "wees=Be | voorzichtig=careful | .=."},
      {"Wees + a linking adverb + adjective",
       "dec=1 wees : reject/v | echter : however/d ; realer/a | voorzichtig : careful/a ; lightly/d | . : ./!!",
       "wees=Be | echter=however | voorzichtig=careful | .=."},
      {"Houd er rekening mee dat: keep in mind",
       "dec=1 houd : keep/v ; hold/v | er : there/d | rekening : bill/n | mee : along/d | dat : that/2 | . : ./!!",
       "houd=Keep in mind | er=* | rekening=* | mee=* | dat=that | .=."},
      {"Houd rekening met: keep in mind, before its object",
       "dec=1 houd : keep/v ; hold/v | rekening : bill/n | met : with/p | de : the/t | eis : demand/n | . : ./!!",
       "houd=Keep in mind | rekening=* | met=* | de=the | eis=demand | .=."},
      {"Laten we: let's, the clause's infinitive after it, eens unwritten",
       "dec=1 laten : lates/n ; let/v ; leave/v | we : we/n | eens : once/d | een : a/t | beeld : image/n"
       " | maken : make/v | . : ./!!",
       "laten=Let's | we=* | maken=make | eens=* | een=a | beeld=image | .=."},
      {"Laten we: an en before any infinitive joins the object's adjectives, and the adverbs after we stay"
       " before the infinitive; kort there is briefly",
       "dec=1 laten : let/v | we : we/n | nu : now/d | kort : short/a | de : the/t | nieuwe : new/a | en : and/c"
       " | oude : old/a | bekijken : view/v | . : ./!!",
       "laten=Let's | we=* | nu=now | kort=briefly | bekijken=view | de=the | nieuwe=new | en=and | oude=old | .=."},
      {"Laten we: the infinitive before an indirect question",
       "dec=1 laten : let/v | we : we/n | kijken : look/v | hoe : how/d | het : it/n | werkt : work/v | . : ./!!",
       "laten=Let's | we=* | kijken=look | hoe=how | het=it | werkt=work | .=."},
      {"Zorg er voor dat: make sure", "dec=1 zorg : care/v | er : there/d | voor : for/p | dat : that/2 | . : ./!!",
       "zorg=Make sure | er=* | voor=* | dat=that | .=."},
      {"a Wees that is not the first word stays", "het : it/n | wees : orphan/n ; reject/v | . : ./!!",
       "het=it | wees=orphan,reject | .=."},
  };
  for (const Case& c : cases) {
    ScopedSentence s(c.literal);
    Run();
    // c.what names the failing case, since a single loop runs all of them.
    EXPECT_EQ(Words(), c.words) << c.what;
  }
}

TEST_F(FixedExpressionsTest, OmErVoorTeZorgenJoinsErVoor) {
  // Seven words on input; joining "er" and "voor" must leave six.
  ScopedSentence s("om : */p | er : there/d | voor : for/p | te : to/1 | zorgen : care/v | dat : that/2 | . : ./!!");
  Run();
  EXPECT_EQ(WordCount, 6);
  EXPECT_EQ(FormAt(2).view(), "ervoor");
  // The joined word keeps only the reading with code d.
  EXPECT_EQ(Codes(2), "d");
}

TEST_F(FixedExpressionsTest, HomographsTakeTheirManualReadingByTheirNeighbours) {
  struct Case {
    const char* what;
    const char* literal;
    long word;
    const char* codes;
    const char* texts;
  };
  // codes and texts list the readings left at word, in order and comma-joined, so "a,v" means both
  // readings stay.
  const Case cases[] = {
      {"heet after an adverb: is called",
       "momenteel : currently/d | heet : hot/a ; be/v + called/a | x : x/n | . : ./!!", 2, "v", "be"},
      {"heet after the copula stays the adjective",
       "thee : tea/n | is : be/v | heet : hot/a ; be/v + called/a | . : ./!!", 3, "a,v", "hot,be"},
      {"heet after een stays the adjective",
       "een : a/t | heet : hot/a ; be/v + called/a | probleem : problem/n | . : ./!!", 2, "a,v", "hot,be"},
      {"wist before an object's article: wissen",
       "modus : mode/n | wist lemma=wist : know/v ; wist lemma=wis : clear/v | de : the/t"
       " | kleur : colour/n | . : ./!!",
       2, "v", "clear"},
      {"wist before a dat clause: weten",
       "hij : he/n | wist lemma=wist : know/v ; wist lemma=wis : clear/v | dat : that/2 | het : it/n | . : ./!!", 2,
       "v,v", "know,clear"},
      {"eerder dan before a preposition: rather",
       "eerder : earlier/d ; earlier/a | dan : then/d ; than/c | in : in/p | map : directory/n | . : ./!!", 1, "d",
       "rather"},
      {"eerder dan before a participle stays",
       "eerder : earlier/d ; earlier/a | dan : then/d ; than/c | verwacht : expected/v | . : ./!!", 1, "d,a",
       "earlier,earlier"},
      {"velden: the plural noun", "de : the/t | velden : suffer/v ; fields/n | . : ./!!", 2, "n", "fields"},
  };
  for (const Case& c : cases) {
    // Each case builds a fresh sentence, which lasts only for that pass of the loop.
    ScopedSentence s(c.literal);
    Run();
    EXPECT_EQ(Codes(c.word), c.codes) << c.what;
    EXPECT_EQ(Texts1(c.word), c.texts) << c.what;
  }
}

}  // namespace
}  // namespace zr
