// The rule procedures the groups call, the closing pass, the tests shared
// with later rule sets, and the rule set as a whole.
#include "core/en_nl/rules_before_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/enrules/rule_cases.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::AllTexts;
using test::DescribeWord;
using test::RunRuleCases;
using test::ScopedSentence;

// ---- ThankRule ---------------------------------------------------------------------

TEST(ThankRule, VerbOrNounByTheNounBefore) {
  RunRuleCases(
      {
          // After a singular noun "thanks" is the verb ...
          {"he : hij/n/1 | thanks : dankt/v/0 ; bedankt/\\0 | her : haar/n/3 | . : ./!!", 2, "hij | dankt | haar | ."},
          // ... after a plural one nothing is decided ...
          {"they : zij/n/2 | thanks : dankt/v/0 ; bedankt/\\0 | . : ./!!", 2, "zij | dankt ; bedankt | ."},
          // ... and with no noun before it (past adverbs) it is not the verb.
          {"oh : o/d | thanks : dankt/v/0 ; bedankt/\\0 | . : ./!!", 2, "o | bedankt | ."},
          // Opening the sentence.
          {"thanks : dankt/v/0 ; bedankt/\\0 | , : ,/** | john : Jan/n/1 | . : ./!!", 1, "bedankt | , | Jan | ."},
      },
      ThankRule);
}

TEST(ThankRule, ThankYouAfterAPluralIsTheFormula) {
  // A one-part reading gets the second part "je"; the codes of part 1 are
  // those of the verb "dank", its dictionary data kept.
  ScopedSentence s(
      "we : wij/n/6 | \"thank you\" : bedankt/d tp=11 e2=xy row=3 col=4 e1=01 ; dank/v/0 + je/n/7 | . : ./!!");
  ThankRule(2);
  EXPECT_EQ(DescribeWord(2), "\"thank you\" found=1 : dank/v c=0 oc=\"\" dt=bedankt tp=\"  \" e1=01 + je/\\0 dt=\"\"");
  const TReading& r = *Sentence[2].FirstReading;
  for (int t = 1; t <= kMaxTensePairs; ++t) {
    EXPECT_TRUE(r.Parts[1].TensePairs[t].Is(' ', ' '));
    EXPECT_TRUE(r.Parts[2].TensePairs[t].Is(' ', ' '));
  }
  EXPECT_EQ(Sentence[2].FirstReading->PartsUsed, 2);

  // A reading of two parts keeps its part 2.
  ScopedSentence two("we : wij/n/6 | \"thank you\" : dank/v/0 f2=H + je/n/7 | . : ./!!");
  ThankRule(2);
  EXPECT_EQ(DescribeWord(2), "\"thank you\" : dank/v/0 + je/n/7");
  EXPECT_EQ(Sentence[2].FirstReading->Parts[1].AuxiliaryKind(), '\0');

  // After a singular noun the formula is not made.
  ScopedSentence singular("john : Jan/n/1 | \"thank you\" : bedankt/d ; dank/v/0 + je/n/7 | . : ./!!");
  ThankRule(2);
  EXPECT_EQ(AllTexts(), "Jan | bedankt ; dank + je | .");
}

TEST(ThankRule, ForAtTheNextBoundary) {
  RunRuleCases(
      {
          {"\"thank you\" : dank/v/0 + je/n/7 | for : voor/p/4 ; want/2 | the : de/t | help : hulp/n/3 | . : ./!!", 1,
           "dank + je | voor | de | hulp | ."},
          // The boundary may lie further on: "thank him for".
          {"thank : dank/v/0 | him : hem/n/1 | for : voor/p/4 ; want/2 | it : het/n/4 | . : ./!!", 1,
           "dank | hem | voor | het | ."},
          // Another word at the boundary: nothing.
          {"thank : dank/v/0 | him : hem/n/1 | with : met/p/4 | it : het/n/4 | . : ./!!", 1,
           "dank | hem | met | het | ."},
      },
      ThankRule);
  ScopedSentence s("\"thank you\" : dank/v/0 + je/n/7 | dec=1 for : Voor/p/4 ; Want/2 | it : het/n/4 | . : ./!!");
  ThankRule(1);
  EXPECT_EQ(DescribeWord(2), "dec=1 for role=t : Voor g=11 og=p c=4");
}

// ---- LikeIngRule -------------------------------------------------------------------

TEST(LikeIngRule, IngFormsAfterLikeAreInfinitives) {
  const char* swimming = "swimming : zwemmen/n/4 ; zwem/v/0";
  const struct {
    std::string literal;
    int word;
    const char* after;
  } cases[] = {
      {std::string("i : ik/n/5 | like lemma=like : houd/v/0 + van/p/4 | ") + swimming + " | . : ./!!", 3,
       "ik | houd + van | zwem | ."},
      // "like not" + -ing.
      {std::string("i : ik/n/5 | like lemma=like : houd/v/0 + van/p/4 | not : niet/d | ") + swimming + " | . : ./!!", 4,
       "ik | houd + van | niet | zwem | ."},
      // Coordinated by a conjunction, or a comma and an adverb.
      {std::string("i : ik/n/5 | like lemma=like : houd/v/0 + van/p/4 | ") + swimming +
           " | and : en/c | running : rennen/n/4 ; ren/v/0 | . : ./!!",
       3, "ik | houd + van | zwem | en | ren | ."},
      {std::string("i : ik/n/5 | like lemma=like : houd/v/0 + van/p/4 | ") + swimming +
           " | , : ,/** | often : vaak/d | running : rennen/n/4 ; ren/v/0 | or : of/c | diving : duiken/n/4 ;"
           " duik/v/0 | . : ./!!",
       3, "ik | houd + van | zwem | , | vaak | ren | of | duik | ."},
      // A verb or a subordinator ends the coordination.
      {std::string("i : ik/n/5 | like lemma=like : houd/v/0 + van/p/4 | ") + swimming +
           " | is : is/v/1 | running : rennen/n/4 ; ren/v/0 | . : ./!!",
       3, "ik | houd + van | zwem | is | rennen ; ren | ."},
      {std::string("i : ik/n/5 | like lemma=like : houd/v/0 + van/p/4 | ") + swimming +
           " | because : omdat/2 | , : ,/** | running : rennen/n/4 ; ren/v/0 | . : ./!!",
       3, "ik | houd + van | zwem | omdat | , | rennen ; ren | ."},
      // No "like" before it: nothing.
      {std::string("i : ik/n/5 | love : houd/v/0 | ") + swimming + " | . : ./!!", 3, "ik | houd | zwemmen ; zwem | ."},
      {std::string(swimming) + " | . : ./!!", 1, "zwemmen ; zwem | ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    LikeIngRule(static_cast<std::int16_t>(c.word));
    EXPECT_EQ(AllTexts(), c.after);
  }
}

TEST(LikeIngRule, InfinitiveTensePair) {
  ScopedSentence s("swimming : zwemmen/n/4 ; zwem/v/0 tp=31,32 ; zwemmend/v/0 + x/d | . : ./!!");
  MakeInfinitiveAfterLike(1);
  EXPECT_EQ(DescribeWord(1), "swimming : zwem/v/0 tp=00,32 tpc=1 ; zwemmend/v/0 tp=00 + x/d");
  // Without a verb reading the noun readings stay.
  ScopedSentence noun("swimming : zwemmen/n/4 ; zwemmend/a | . : ./!!");
  MakeInfinitiveAfterLike(1);
  EXPECT_EQ(AllTexts(), "zwemmen | .");
}

// ---- OneRule -----------------------------------------------------------------------

TEST(OneRule, NumeralPronounOrNothing) {
  const char* one = "one : een/a/\\x02 + x/d ; iemand/n/1";
  const struct {
    std::string literal;
    int word;
    const char* after;
  } cases[] = {
      // After a numeral or before an adjective: the numeral.
      {std::string("twenty : twintig/a/\\x02 | ") + one + " | . : ./!!", 2, "twintig | een + x | ."},
      {std::string(one) + " | red : rood/a | car : auto/n/1 | . : ./!!", 1, "een + x | rood | auto | ."},
      // Before a noun/verb word: the generic "men" and the verb when it ends
      // in "s", "een" and the noun otherwise.
      {std::string(one) + " | says : zeggen/n/2 ; zegt/v/0 | . : ./!!", 1, "men + * | zegt | ."},
      {std::string(one) + " | book : boek/n/4 ; boek/v/0 | . : ./!!", 1, "een + * | boek | ."},
      {std::string(one) + " | book : boek/n/4 | . : ./!!", 1, "een + * | boek | ."},
      // Before a verb (past adverbs): "men", after an adjective "iemand";
      // else nothing is written.
      {std::string(one) + " | never : nooit/d | knows : weet/v/0 | . : ./!!", 1, "men + * | nooit | weet | ."},
      {std::string("a : een/t | new : nieuw/a | ") + one + " | never : nooit/d | knows : weet/v/0 | . : ./!!", 3,
       "een | nieuw | iemand + * | nooit | weet | ."},
      {std::string("the : de/t | red : rode/a | ") + one + " | . : ./!!", 3, "de | rode | \"\" + * | ."},
      // As the sentence's last word: the reading only loses its further parts.
      {std::string(one), 1, "een + *"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    OneRule(static_cast<std::int16_t>(c.word));
    EXPECT_EQ(AllTexts(), c.after);
  }
}

TEST(OneRule, CodesOfThePronoun) {
  ScopedSentence s("one : een/a/\\x02 ; iemand/n/1 | says : zeggen/n/2 ; zegt/v/0 | . : ./!!");
  OneRule(1);
  EXPECT_EQ(DescribeWord(1), "one mark=o : men g=n og=a c=1 oc=\\x02 dt=een");
  ScopedSentence none("one : een/a/\\x02 ; iemand/n/1 | . : ./!!");
  OneRule(1);
  EXPECT_EQ(DescribeWord(1), "one : \"\" g=n og=a c=1 oc=\\x02 dt=een");
}

// ---- DemonstrativeRule ----------------------------------------------------------

TEST(DemonstrativeRule, DeterminerOrPronoun) {
  RunRuleCases(
      {
          // Before a form of "be": the pronoun.
          {"this : deze/a/\\x01 ; dit/n/4 | is : is/v/1 | good : goed/a | . : ./!!", 1, "dit | is | goed | ."},
          {"those : die/a/\\x01 ; diegenen/n/2 | \"have not been\" : zijn/v/1 + niet/d | . : ./!!", 1,
           "diegenen | zijn + niet | ."},
          {"this : deze/a/\\x01 ; dit/n/4 | x : x/40 | . : ./!!", 1, "dit | x | ."},
          // Before a noun/verb word whose noun is plural: the pronoun and the verb.
          {"that : die/a/\\x01 ; dat/n/4 | flies : vliegen/n/2 ; vliegt/v/0 | . : ./!!", 1, "dat | vliegt | ."},
          // A singular one: "this"/"that" the determiner and the noun ...
          {"this : deze/a/\\x01 ; dit/n/4 | fly : vlieg/n/3 ; vliegen/v/0 | . : ./!!", 1, "deze | vlieg | ."},
          // ... "these"/"those" the pronoun and the verb.
          {"these : deze/a/\\x01 ; dezen/n/2 | fly : vlieg/n/3 ; vliegen/v/0 | . : ./!!", 1, "dezen | vliegen | ."},
          // Anything else: nothing; nor at the sentence's last word.
          {"this : deze/a/\\x01 ; dit/n/4 | book : boek/n/4 | . : ./!!", 1, "deze ; dit | boek | ."},
          {"this : deze/a/\\x01 ; dit/n/4", 1, "deze ; dit"},
      },
      [](std::int16_t i) { DemonstrativeRule(i); });
}

TEST(DemonstrativeRule, ThatAfterANounIsNotTakenUp) {
  // The group's entry: "that" only at the start or with no noun reading
  // before it (after a noun it is the relative pronoun, settled later).
  ScopedSentence s("the : de/t | man : man/n/1 | that : die/a/\\x01 ; dat/n/4 | is : is/v/1 | . : ./!!");
  PreSelectionGroupD(3);
  EXPECT_EQ(AllTexts(), "de | man | die ; dat | is | .");
  ScopedSentence first("that : die/a/\\x01 ; dat/n/4 | is : is/v/1 | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupD(1));
  EXPECT_EQ(AllTexts(), "dat | is | .");
}

// ---- RomanOneRule, UsRule, NameSequenceRule ---------------------------------------

TEST(NameSequenceRule, UnknownWordBecomesKnown) {
  ScopedSentence s("dec=1 john nm=n : Jan/n/1 | dec=1 smith src=0 : smith | . : ./!!");
  NameSequenceRule(1);
  EXPECT_EQ(DescribeWord(2), "dec=1 Smith : Smith/\\0 dt=smith");
  EXPECT_EQ(Sentence[2].FirstReading->Source, 1);
  // At the sentence's last word there is no word after it.
  NameSequenceRule(3);
  EXPECT_EQ(AllTexts(), "Jan | Smith | .");
}

// ---- WordTailRules -------------------------------------------------------------------

TEST(WordTailRules, DoubledNotGetAndTimes) {
  RunRuleCases(
      {
          // "get" before a participle is the passive "worden".
          {"i : ik/n/5 | get lemma=get : krijg/v/0 ; word/v/0 | killed : gedood/v/2 ; gedood/w ; gedode/r/e"
           " | . : ./!!",
           2, "ik | word | gedode | ."},
          {"i : ik/n/5 | get lemma=get : krijg/v/0 ; Word/v/0 | quickly : snel/d | killed : gedood/v/4"
           " | . : ./!!",
           2, "ik | Word | snel | gedood | ."},
          // A verb of class "0", or none: nothing.
          {"i : ik/n/5 | get lemma=get : krijg/v/0 ; word/v/0 | to : te/1 | go : ga/v/0 | . : ./!!", 2,
           "ik | krijg ; word | te | ga | ."},
          {"i : ik/n/5 | get lemma=get : krijg/v/0 ; word/v/0 | home : thuis/d | . : ./!!", 2,
           "ik | krijg ; word | thuis | ."},
          // Without a "word" reading only the participle is settled.
          {"i : ik/n/5 | get lemma=get : krijg/v/0 | killed : gedood/v/2 ; gedode/r/e | . : ./!!", 2,
           "ik | krijg | gedode | ."},
          // "three times": the count.
          {"three : drie/a/\\x02 | times lemma=time : keer/n/2 ; times lemma=time mark=t : tijden/n/2 ;"
           " times lemma=times : vermenigvuldigt/v/0 | . : ./!!",
           2, "drie | keer | ."},
          {"3 : 3/01 | times lemma=time : keer/n/2 ; times lemma=time mark=t : tijden/n/2 | . : ./!!", 2,
           "3 | keer | ."},
          {"hard : zware/a | times lemma=time : keer/n/2 ; times lemma=time mark=t : tijden/n/2 | . : ./!!", 2,
           "zware | keer ; tijden | ."},
      },
      WordTailRules);
}

TEST(WordTailRules, DoubledNotWritesNothing) {
  ScopedSentence s("it : het/n/4 | \"is not\" : is/v/1 + niet/d | not : niet/d ; nee/d | . : ./!!");
  WordTailRules(2);
  EXPECT_EQ(DescribeWord(3), "* : */\\0 dt=niet");
}

// ---- ClosingPreSelectionRules ----------------------------------------------------------

TEST(ClosingPreSelectionRules, Rules) {
  RunRuleCases(
      {
          // "to works": the noun, and "to" the preposition.
          {"to : te/1 ; naar/p/4 | works lemma=work : werken/n/2 ; werkt/v/0 | . : ./!!", 0, "naar | werken | ."},
          {"to : te/1 ; naar/p/4 | work lemma=work : werk/n/4 ; werken/v/0 | . : ./!!", 0,
           "te ; naar | werk ; werken | ."},
          // "let" + noun phrase + noun/verb word: the verb.
          {"let : laat/v/0 | the : de/t | children : kinderen/n/2 | play : spel/n/4 ; spelen/v/0 | . : ./!!", 0,
           "laat | de | kinderen | spelen | ."},
          // "which works": the verb.
          {"which : die/r | works : werken/n/2 ; werkt/v/0 | . : ./!!", 0, "die | werkt | ."},
          // Emphatic "do"/"does" before a verb writes nothing.
          {"i : ik/n/5 | do : doe/v/0 ; do/n/4 | work : werk/v/0 | . : ./!!", 0, "ik | * | werk | ."},
          {"do : doe/v/0 | work : werk/v/0 | . : ./!!", 0, "doe | werk | ."},
          // "through" before a noun phrase: the preposition.
          {"we : wij/n/6 | went : gingen/v/4 | through : door/p/4 ; doorheen/d | the : de/t | door : deur/n/3"
           " | . : ./!!",
           0, "wij | gingen | door | de | deur | ."},
          {"we : wij/n/6 | went : gingen/v/4 | through : door/p/4 ; doorheen/d | . : ./!!", 0,
           "wij | gingen | door ; doorheen | ."},
          // "clock wise" typed apart.
          {"clock : klok/n/3 ; rechtsom/a | wise : -wijs/a ; -wijze/n/1 | . : ./!!", 0, "rechtsom | * | ."},
          {"clock : klok/n/3 | wise : -wijs/a ; -wijze/n/1 | . : ./!!", 0, "klok | -wijs ; -wijze | ."},
      },
      [](std::int16_t) { ClosingPreSelectionRules(); });
}

TEST(ClosingPreSelectionRules, DoesPassesItsEndingToTheVerb) {
  ScopedSentence s("he : hij/n/1 | does : doet/v/1 | work : werk/v/0 ; werk/n/4 | . : ./!!");
  ClosingPreSelectionRules();
  EXPECT_EQ(DescribeWord(2), "does : * g=\\0 og=v c=1 dt=doet");
  EXPECT_EQ(FormAt(3), "works");
  // A form of 40 characters is not lengthened.
  const std::string long40(40, 'w');
  ScopedSentence full("he : hij/n/1 | does : doet/v/1 | " + long40 + " : werk/v/0 | . : ./!!");
  ClosingPreSelectionRules();
  EXPECT_EQ(FormAt(3), long40);
}

TEST(ClosingPreSelectionRules, FinalDoNotTakesTheVerbCodes) {
  const struct {
    const char* form;
    const char* cls;
  } cases[] = {{"do not", "0"}, {"does not", "0"}, {"did not", "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    ScopedSentence s(std::string("dec=1 i : Ik/n/5 | \"") + c.form + "\" lemma=\"do not\" : Niet/d ; nee/d | . : ./!!");
    // Word 2 is capitalised only in its text; the slot is not.
    ClosingPreSelectionRules();
    const TTranslationPart& p = Sentence[2].FirstReading->Parts[1];
    EXPECT_EQ(test::TextsOf(2), "\"do niet\"");
    EXPECT_EQ(p.GrammarCode, "v");
    EXPECT_EQ(p.ClassCode, c.cls);
    EXPECT_EQ(p.FeatureChars[1], 't');
    EXPECT_EQ(p.AuxiliaryKind(), 'H');
    EXPECT_EQ(p.ParticipleKind(), 'g');
    EXPECT_EQ(p.NounFeature(), '\x09');
    EXPECT_EQ(p.EntryCode1, "01");
    EXPECT_EQ(p.EntryCode2, std::string_view("\x02o", 2));
    EXPECT_EQ(p.ParticleNumber, 0);
  }
  // Not the last word but one: nothing.
  ScopedSentence s("\"do not\" lemma=\"do not\" : niet/d | go : ga/v/0 | . : ./!!");
  ClosingPreSelectionRules();
  EXPECT_EQ(test::DescribeWord(1), "\"do not\" lemma=\"do not\" : niet/d");
}

// ---- Shared tests --------------------------------------------------------------------------

TEST(BoundaryFollows, ByWhatFollows) {
  const struct {
    const char* literal;
    int word;
    bool boundary;
  } cases[] = {
      {"thank : dank/v/0 | . : ./!!", 1, true},              // the last word follows
      {"thank : dank/v/0 | . : ./!!", 2, true},              // the sentence edge
      {"a : a/n | for : voor/p/4 | it : het/n/4", 1, true},  // a preposition
      {"a : a/n | to : te/1 | go : ga/v/0", 1, true},
      {"a : a/n | because : omdat/2 | it : het/n/4", 1, true},
      {"a : a/n | - : -/** | it : het/n/4", 1, true},
      {"a : a/n | ( : (/() | it : het/n/4", 1, true},
      // Commas and words without a code are passed.
      {"a : a/n | , : ,/** | zomaar src=0 : zomaar | for : voor/p/4 | it : het/n/4", 1, true},
      {"a : a/n | , : ,/** | zomaar src=0 : zomaar | him : hem/n/1 | it : het/n/4", 1, false},
      // A verb, unless it is a noun/verb word.
      {"a : a/n | goes : gaat/v/0 | it : het/n/4", 1, true},
      {"a : a/n | works : werken/n/2 ; werkt/v/0 | it : het/n/4", 1, false},
      {"a : a/n | him : hem/n/1 | for : voor/p/4 | it : het/n/4", 1, false},
      // Nothing but words without a code up to the edge.
      {"a : a/n | zomaar src=0 : zomaar | , : ,/**", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(BoundaryFollows(static_cast<std::int16_t>(c.word)), c.boundary);
  }
}

TEST(HasVerbOfClassTwoOrFour, KindsClassesAndParts) {
  ScopedSentence s(
      "a : x/v/2 | b : x/v/4 f2=S | c : x/v/2 f2=s | d : x/v/0 ; x/d + y/v/4 f2=H | e : x/w/2 | f : x/v/3"
      " | g : x/v/4 f2=h");
  const struct {
    int word, part;
    bool result;
  } cases[] = {{1, 1, true},  {2, 1, true},  {3, 1, false}, {4, 1, false}, {4, 2, true},
               {5, 1, false}, {6, 1, false}, {7, 1, false}, {1, 2, false}, {8, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << "," << c.part);
    EXPECT_EQ(HasVerbOfClassTwoOrFour(static_cast<std::int16_t>(c.word), static_cast<std::int16_t>(c.part)), c.result);
  }
  EXPECT_THROW(HasVerbOfClassTwoOrFour(1, 9), RangeError);
  EXPECT_THROW(HasVerbOfClassTwoOrFour(1, 0), RangeError);
}

TEST(ReadingsAllOfCodeFour, EveryReading) {
  ScopedSentence s("a : x/40 ; y/4 | b : x/40 ; y/v | c : x/v ; y/40 | d : x/04");
  EXPECT_TRUE(ReadingsAllOfCodeFour(1));
  EXPECT_FALSE(ReadingsAllOfCodeFour(2));
  EXPECT_FALSE(ReadingsAllOfCodeFour(3));
  EXPECT_FALSE(ReadingsAllOfCodeFour(4));
  EXPECT_FALSE(ReadingsAllOfCodeFour(5));  // outside the sentence: no readings
  EXPECT_FALSE(ReadingsAllOfCodeFour(0));
}

// ---- ParticipleAfterNounRule ---------------------------------------------------------------

TEST(ParticipleAfterNounRule, MovesBeforeItsNounOnlyWhereItCannotBeTheVerb) {
  // The word order (part texts) afterwards; the rule runs over the whole sentence.
  const auto rule = [](std::int16_t) { ParticipleAfterNounRule(); };
  RunRuleCases(
      {
          // An object's participle with its adverb: "above"/"below" point into the text.
          {"use : gebruik/v/0 | the : de/t | files : bestand/n/2 ; vijl/v/0 | listed : vermeld/r/e ; vermeldde/v/2"
           " | below : onder/p ; onder/d | . : ./!!",
           1, "gebruik | de | hieronder | vermeld | bestand ; vijl | ."},
          // The subject's, when the clause's auxiliary follows; before the
          // adjectives, after a number.
          {"the : de/t | two : twee/a/\\x02 | new : nieuw/a | options : optie/n/2 | described : beschreven/r/e ;"
           " beschreef/v/2 | are : zijn/v/0 | useful : nuttig/a | . : ./!!",
           1, "de | twee | beschreven | nieuw | optie | zijn | nuttig | ."},
          // A bare phrase after a preposition, in a clause with its verb.
          {"print : druk/v/0 | the : de/t | list : lijst/n/3 | of : van/p | packages : pakket/n/2 | removed :"
           " verwijderd/r/e ; verwijderde/v/2 | . : ./!!",
           1, "druk | de | lijst | van | verwijderd | pakket | ."},
          // A noun/verb word in its "-s" form after its subject is the verb.
          {"the : het/t | tool : hulpmiddel/n/4 | uses : gebruik/v/0 ; gebruik/n/1 | the : de/t | criteria src=0 :"
           " criteria | specified : opgegeven/r/e ; specificeerde/v/2 | . : ./!!",
           1, "het | hulpmiddel | gebruik ; gebruik | de | opgegeven | criteria | ."},
          // The -ed word may be the verb of the noun's own clause: they stay.
          {"the : het/t | package : pakket/n/4 | removed : verwijderd/r/e ; verwijderde/v/2 | . : ./!!", 1,
           "het | pakket | verwijderd ; verwijderde | ."},
          {"when : als/2 | the : het/t | file : bestand/n/4 | changed : gewijzigd/r/e ; wijzigde/v/2 | , : ,/** |"
           " we : wij/n/6 | stop : stop/v/0 | . : ./!!",
           1, "als | het | bestand | gewijzigd ; wijzigde | , | wij | stop | ."},
          {"i : ik/n/5 | know lemma=know : ken/v/0 | the : de/t | packages : pakket/n/2 ; verpak/v/0 | the : de/t |"
           " user : gebruiker/n/1 | removed : verwijderd/r/e ; verwijderde/v/2 | . : ./!!",
           1, "ik | ken | de | pakket ; verpak | de | gebruiker | verwijderd ; verwijderde | ."},
          {"he : hij/n/1 | said lemma=say : zei/v/2 | the : de/t | build : bouw/n/1 | failed : mislukt/r/e ;"
           " mislukte/v/2 | . : ./!!",
           1, "hij | zei | de | bouw | mislukt ; mislukte | ."},
          // A phrase after it ("by dpkg"), or "with" before the noun (a state
          // of its own: "met alle opties ingeschakeld").
          {"use : gebruik/v/0 | the : de/t | files : bestand/n/2 | created : gemaakt/r/e ; maakte/v/2 | by : door/p |"
           " dpkg src=0 : dpkg | . : ./!!",
           1, "gebruik | de | bestand | gemaakt ; maakte | door | dpkg | ."},
          {"he : hij/n/1 | works : werkt/v/0 | with : met/p | all : alle/a/\\x01 | options : optie/n/2 | enabled :"
           " ingeschakeld/r/e ; schakelde/v/2 | . : ./!!",
           1, "hij | werkt | met | alle | optie | ingeschakeld ; schakelde | ."},
      },
      rule);
}

// ---- ElidedConditionalRule, DefaultsToRule ----------------------------------------------

TEST(ElidedConditionalRule, AConditionalWithoutItsSubjectKeepsTheParticiple) {
  const auto rule = [](std::int16_t) { ElidedConditionalRule(); };
  RunRuleCases(
      {
          {"if : als/2 ; indien/2 | set : verzameling/n/3 ; ingesteld/r/e ; stel/v/0 | , : ,/** | it : het/n/4 | . :"
           " ./!!",
           1, "indien | ingesteld | , | het | ."},
          // After "not", before a preposition; "unless" keeps its word.
          {"if : als/2 | not : niet/d | specified : opgegeven/r/e ; specificeerde/v/2 | by : door/p | it : het/n/4", 1,
           "indien | niet | opgegeven | door | het"},
          {"unless : tenzij/2 | specified : opgegeven/r/e ; specificeerde/v/2 | otherwise : anders/d | , : ,/** |"
           " it : het/n/4",
           1, "tenzij | anders | opgegeven | , | het"},
          // Inside a sentence after its comma, and "if needed" as "indien nodig".
          {"run : voer/v/0 | , : ,/** | if : als/2 | needed : \"nodig gehad\"/r/e ; nodig/v/2 | , : ,/** | it :"
           " het/n/4",
           1, "voer | , | indien | nodig | , | het"},
          // A noun after the -ed word makes it a word of a clause; a word
          // that is no participle is left alone.
          {"if : als/2 | installed : geinstalleerd/r/e ; installeerde/v/2 | packages : pakket/n/2 | are : zijn/v/0", 1,
           "als | geinstalleerd ; installeerde | pakket | zijn"},
          {"if : als/2 | present : aanwezig/a ; presenteer/v/0 | , : ,/** | it : het/n/4", 1,
           "als | aanwezig ; presenteer | , | het"},
          // After a word of the clause before it only where the phrase
          // closes at once; after a verb of checking "if" asks whether.
          {"it : het/n/4 | runs : loopt/v/0 | if : als/2 | set : verzameling/n/3 ; ingesteld/r/e | . : ./!!", 1,
           "het | loopt | indien | ingesteld | ."},
          {"it : het/n/4 | runs : loopt/v/0 | if : als/2 | set : verzameling/n/3 ; ingesteld/r/e | to : naar/p |"
           " 1 : 1/01",
           1, "het | loopt | als | verzameling ; ingesteld | naar | 1"},
          {"check : controleer/v/0 | if : als/2 | installed : geinstalleerd/r/e ; installeerde/v/2 | . : ./!!", 1,
           "controleer | als | geinstalleerd ; installeerde | ."},
          // "not already": "nog niet".
          {"remove : verwijder/v/0 | it : het/n/4 | , : ,/** | if : als/2 | not : niet/d | already : al/d |"
           " removed : verwijderd/r/e ; verwijderde/v/2 | . : ./!!",
           1, "verwijder | het | , | indien | \"nog niet\" | * | verwijderd | ."},
      },
      rule);
}

TEST(DefaultsToRule, TheValueOfASettingWhoseSubjectIsLeftOut) {
  const auto rule = [](std::int16_t) { DefaultsToRule(); };
  RunRuleCases(
      {
          {"dec=1 defaults : standaard/n/2 | to : naar/p ; te/1 | 0 : 0/01 | . : ./!!", 1,
           "\"Standaard is dit\" | * | 0 | ."},
          // After an opening conditional the verb comes second.
          {"if : indien/2 | not : niet/d | set : ingesteld/r/e | , : ,/** | defaults : standaard/n/2 | to : naar/p |"
           " 0 : 0/01 | . : ./!!",
           1, "indien | niet | ingesteld | , | \"is dit standaard\" | * | 0 | ."},
          // A subject of its own is left alone.
          {"it : het/n/4 | defaults : standaard/n/2 | to : naar/p | 0 : 0/01 | . : ./!!", 1,
           "het | standaard | naar | 0 | ."},
      },
      rule);
}

TEST(AsIsRule, OnlyWhereNothingFollowsThatIsCouldBeSaidOf) {
  const auto rule = [](std::int16_t) { AsIsRule(); };
  RunRuleCases(
      {
          {"keep : houd/v/0 | it : het/n/4 | as : als/2 ; als/p | is : is/v/1 | . : ./!!", 1,
           "houd | het | \"zoals het is\" | * | ."},
          {"keep : houd/v/0 | them : ze/n/2 | as : als/2 | is : is/v/1 | , : ,/** | then : dan/d", 1,
           "houd | ze | \"zoals ze zijn\" | * | , | dan"},
          {"it : het/n/4 | works : werkt/v/0 | as : als/2 | is : is/v/1 | shown : getoond/r/e | . : ./!!", 1,
           "het | werkt | als | is | getoond | ."},
      },
      rule);
}

// ---- The whole rule set ----------------------------------------------------------------------

TEST(EnglishPreSelectionRules, OneWordSentenceRunsNoRule) {
  ScopedSentence s("you : je/n/7");
  EnglishPreSelectionRules();
  EXPECT_EQ(DescribeWord(1), "you : je/n/7");
}

TEST(EnglishPreSelectionRules, Sentences) {
  RunRuleCases(
      {
          {"let : lat/v/0 | us : ons/n/6 | go : ga/v/0 | . : ./!!", 0, "laten | wij | ga | ."},
          {"dec=1 no : Geen/a/\\x01 ; Nee/d | , : ,/** | \"thank you\" : dank/v/0 + je/n/7 | . : ./!!", 0,
           "Niet | , | dank + je | ."},
          // An earlier word's rule narrows a later word before that word's
          // own rules run: "the" + adjective/noun + noun.
          {"the : de/t | light : licht/a ; lamp/n/4 | rain : regen/n/1 | falls : valt/v/0 | . : ./!!", 0,
           "de | licht | regen | valt | ."},
          // "you" and "let" ... "us": both, word by word.
          {"you : je/n/7 | let : lat/v/0 | us : ons/n/6 | . : ./!!", 0, "u | laten | wij | ."},
          {"in : in/p/4 | may : mag/v/0 f2=m ; mei/n/1 | , : ,/** | they : zij/n/2 | march : maart/n/1 ;"
           " marcheren/v/0 | . : ./!!",
           0, "in | mei | , | zij | marcheren | ."},
      },
      [](std::int16_t) { EnglishPreSelectionRules(); });
}

TEST(EnglishPreSelectionRules, MultiWordReadingsAreExaminedAfterTheWordsRules) {
  // "take ... back": the further word stands apart; its translation moves
  // to where it stands.
  ScopedSentence s(
      "take : neem/v/0 ; \"take back\" mark=* : neem/v/0 + terug/d | the : de/t | book : boek/n/4"
      " | back : rug/n/1 ; achteruit/d | . : ./!!");
  EnglishPreSelectionRules();
  EXPECT_EQ(FormAt(1), "take back");
  EXPECT_EQ(test::TextsOf(4), "terug");
}

// Every word the rules name, at the sentence's edges: the rules read the
// neighbours outside the sentence as nothing and never write there.
TEST(EnglishPreSelectionRules, TriggerWordsAtTheEdges) {
  const char* words[] = {
      "you : je/n/7",
      "laughs : lachen/n/2 ; lacht/v/0",
      "its : zijn/a/\\x01 ; het/n/4",
      "let : lat/v/0",
      "about : over/p/4 ; ongeveer/d",
      "will : zull/v/0 f2=m ; wil/n/1",
      "does : doet/v/1 ; hindes/n/2",
      "sure : zeker/a ; zeker/d",
      "walk : wandeling/n/3 ; wandel/v/0",
      "dec=1 bill : Rekening/n/3 ; bill mark=n : Bill/n/1",
      "dec=1 john nm=n : Jan/n/1",
      "\"such as\" : zoals/2",
      "i : ik/n/5",
      "fax : fax/n/1 ; faxen/v/0",
      "besides : behalve/p/4 ; bovendien/d",
      "thank : dank/v/0",
      "thanks : dankt/v/0 ; bedankt/\\0",
      "\"thank you\" : bedankt/d",
      "like lemma=like : als/p/4 ; houd/v/0 + van/p/4",
      "swimming : zwemmen/n/4 ; zwem/v/0",
      "\"the most\" : meest/d",
      "most : meeste/a/\\x01 ; meest/d",
      "just : net/d ; rechtvaardig/a",
      "one : een/a/\\x02 ; iemand/n/1",
      "this : deze/a/\\x01 ; dit/n/4",
      "that : die/a/\\x01 ; dat/n/4 ; dat/2",
      "no : geen/a/\\x01 ; nee/d",
      "dec=2 us : ONS/n/6 ; VS/n/4",
      "may : mag/v/0 f2=m ; mei/n/1",
      "march : maart/n/1 ; marcheren/v/0",
      "man role=s : man/n/1 ; beman/v/0",
      "is lemma=be : is/v/1",
      "being lemma=being : zijnde/y/4",
      "has lemma=have : heeft/v/1",
      "still : nog/d ; stilzet/v/0",
      "based : -gebaseerd/v/2 ; -gebaseerd/w ; -gebaseerde/r/e",
      "\"is not\" : is/v/1 + niet/d",
      "not : niet/d",
      "get lemma=get : krijg/v/0 ; word/v/0",
      "times lemma=time : keer/n/2",
      "do : doe/v/0",
      "through : door/p/4 ; doorheen/d",
      "wise : -wijs/a ; -wijze/n/1",
      "\"do not\" lemma=\"do not\" : niet/d",
      "to : te/1 ; naar/p/4",
      "which : die/r",
  };
  for (const char* w : words) {
    for (const std::string& literal :
         {std::string(w), std::string(w) + " | . : ./!!", std::string(w) + " | " + w + " | . : ./!!",
          std::string("x : x/d | ") + w, std::string("x : x/d | ") + w + " | " + w}) {
      SCOPED_TRACE(literal);
      ScopedSentence s(literal);
      EXPECT_NO_THROW(EnglishPreSelectionRules());
      for (long a = 1; a <= WordCount; ++a) EXPECT_NE(Sentence[a].FirstReading, nullptr);
      EXPECT_EQ(Sentence[WordCount + 1].FirstReading, nullptr);
    }
  }
}

}  // namespace
}  // namespace zr
