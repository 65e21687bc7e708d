// The English-to-Dutch rules after selection, rule by rule on hand-built
// sentences, and the rule set as a whole.
#include "core/en_nl/rules_after_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "tests/enrules2/rule_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::KindOf;
using test::RunRows;
using test::RunSentenceRows;
using test::ScopedSentence;
using test::SentenceTexts;

// The part-1 class codes of every reading of word a, joined by ",".
std::string ClassesOf(long a) {
  std::string out;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    out += (out.empty() ? "" : ",") + r->Parts[1].ClassCode.str();
  }
  return out;
}

// The part-1 auxiliary kinds of every reading of word a ("-" for none).
std::string KindsOf(long a) {
  std::string out;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    const char k = r->Parts[1].AuxiliaryKind();
    out += k == '\0' ? '-' : k;
  }
  return out;
}

// ---- P1 to P9 -------------------------------------------------------------------------

TEST(PostSelectionRules, CompassPointWillSoAndNounRules) {
  RunRows(
      {
          {R"(north : noorden/n/4 ; noord/a | holland mark=\xA3 : Holland/n/4 | . : ./!!)", 2, "noorden | Holland | ."},
          {R"(west : westen/n/4 ; west/a | wind : wind/n/1 | . : ./!!)", 2, "westen ; west | wind | ."},
          {R"(holland mark=\xA3 : Holland/n/4 | . : ./!!)", 1, "Holland | ."},
      },
      CompassPointRule);
  RunRows(
      {
          {"in : in/p/4 | making : makend/y/4 ; maken/n/4 ; makend/r/i | the : de/t | bread : brood/n/4 | . : ./!!", 2,
           "in | maken | de | brood | ."},
          {"in : in/p/4 | making : makend/y/4 ; maken/n/4 | bread : brood/n/4 | . : ./!!", 2,
           "in | makend ; maken | brood | ."},
          {"in : in/p/4 | works : werken/n/2 ; werkt/v/\\  | the : de/t | city : stad/n/3 | . : ./!!", 2,
           "in | werken ; werkt | de | stad | ."},
      },
      IngNounRule);
  RunRows(
      {
          {"walk : wandeling/n/3 ; wandel/v/0 | . : ./!!", 1, "wandeling | ."},
          {"walk : wandeling/n/3 ; wandel/v/0 | home : thuis/d | . : ./!!", 1, "wandeling ; wandel | thuis | ."},
      },
      TwoWordSentenceRule);
  RunRows(
      {
          {"he : hij/n/1 | will : wil/n/3 ; zal/v/0 f2=m | be : zijn/v/0 f2=s | . : ./!!", 2, "hij | zal | zijn | ."},
          {"he : hij/n/1 | will : wil/n/3 ; zal/v/0 f2=m | \"be there\" : zijn/v/0 f2=s + er/d | . : ./!!", 2,
           "hij | zal | zijn + er | ."},
          {"his : zijn/a/\\x01 | will : wil/n/3 ; zal/v/0 f2=m | stands : staat/v/\\  | . : ./!!", 2,
           "zijn | wil ; zal | staat | ."},
      },
      WillBeRule);
  RunRows(
      {
          {"it : het/n/4 | so : zodat/2 ; zo/d | loved : bemind/w/4 | . : ./!!", 2, "het | zo | bemind | ."},
          {"it : het/n/4 | so : zodat/2 ; zo/d | good : goed/a | . : ./!!", 2, "het | zodat ; zo | goed | ."},
      },
      SoBeforeParticipleRule);
}

TEST(PostSelectionRules, DayAfterANumberTakesThePluralClass) {
  const struct {
    const char* literal;
    const char* classes;
  } cases[] = {
      {"3 : 3/01 | day : dag/n/1 ; dag/d | . : ./!!", "2,2"},
      {R"(three : drie/a/\x02 | day : dag/n/1 | . : ./!!)", "2"},
      {"1 : 1/01 | day : dag/n/1 | . : ./!!", "1"},
      {R"(his : zijn/a/\x01 | day : dag/n/1 | . : ./!!)", "1"},
      {"first : eerste/a | day : dag/n/1 | . : ./!!", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    DayAfterNumberRule(2);
    EXPECT_EQ(ClassesOf(2), c.classes);
  }
}

TEST(PostSelectionRules, IngAndParticipleAdjectives) {
  RunRows(
      {
          {"broken : gebroken/r/e ; brekend/y/4 | glass : glas/n/4 | . : ./!!", 1, "gebroken | glas | ."},
          // A particle after the participle, or a noun that is not clearly one,
          // leaves both.
          {"broken : gebroken/r/e + af/p/4 ; brekend/y/4 | glass : glas/n/4 | . : ./!!", 1,
           "gebroken + af ; brekend | glas | ."},
          {"broken : gebroken/r/e ; brekend/y/4 | glass : glas/n/4 ; glazen/a | . : ./!!", 1,
           "gebroken ; brekend | glas ; glazen | ."},
      },
      ParticipleOrAdjectiveRule);
  const std::string running =
      "he : hij/n/1 | came : kwam/v/3 | , : ,/** | running : rennend/y/4 ; rennen/n/4 ; rennend/r/i";
  RunRows(
      {
          {running + " | . : ./!!", 4, "hij | kwam | , | rennend | ."},
          {running + " | he : hij/n/1 | fell : viel/v/3 | . : ./!!", 4,
           "hij | kwam | , | rennend ; rennen ; rennend | hij | viel | ."},
          {"he : hij/n/1 | came : kwam/v/3 | running : rennend/y/4 ; rennen/n/4 ; rennend/r/i | . : ./!!", 3,
           "hij | kwam | rennend ; rennen ; rennend | ."},
      },
      IngAfterCommaRule);
}

TEST(PostSelectionRules, WouldBeBeforeANonVerb) {
  const struct {
    const char* literal;
    const char* classes;
  } cases[] = {
      // The plain "be" reading takes class "2"; the copula keeps its class.
      {"he : hij/n/1 | would : zou/v/2 f2=m | be : zijn/v/0 f2=s ; ben/v/0 | happy : blij/a | . : ./!!", "0,2"},
      {"he : hij/n/1 | would : zou/v/2 f2=m | be : zijn/v/0 f2=s ; ben/v/0 | very : zeer/d | happy : blij/a | "
       ". : ./!!",
       "0,2"},
      // Before a verb nothing changes.
      {"he : hij/n/1 | would : zou/v/2 f2=m | be : zijn/v/0 f2=s ; ben/v/0 | going : gaand/v/1 | . : ./!!", "0,0"},
      {"he : hij/n/1 | would : zou/v/2 f2=m | be : zijn/v/0 f2=s ; ben/v/0 | seen : gezien/w/4 | . : ./!!", "0,0"},
      // Too close to the end.
      {"he : hij/n/1 | would : zou/v/2 f2=m | be : zijn/v/0 f2=s ; ben/v/0 | . : ./!!", "0,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    WouldBeRule(2);
    EXPECT_EQ(ClassesOf(3), c.classes);
    EXPECT_EQ(ReadingCountAt(3), 2);
  }
}

// ---- P10 to P12 ------------------------------------------------------------------------

TEST(PostSelectionRules, ParticipleOrVerb) {
  const std::string parked = "parked : parkeerde/v/2 ; geparkeerd/r/e";
  RunRows(
      {
          // "who" before it: the finite verb.
          {"the : de/t | man : man/n/1 | who : die/r | left : verlaten/r/e ; verliet/v/4 ; vertrokken/a | . : ./!!", 4,
           "de | man | die | verliet | ."},
          // An opening verb before the end, an article or a determiner.
          {"closed : sluit/v/0 ; gesloten/r/e | the : de/t | door : deur/n/3 | . : ./!!", 1, "sluit | de | deur | ."},
          {R"(close : sluit/v/0 ; gesloten/r/e | your : je/a/\x01 | eyes : ogen/n/2 | . : ./!!)", 1,
           "sluit | je | ogen | ."},
          {"closed : sluit/v/0 ; gesloten/r/e | . : ./!!", 1, "sluit | ."},
          // No other verb, first word: the participle, unless an article follows.
          {parked + " | there : daar/d | . : ./!!", 1, "geparkeerd | daar | ."},
          {parked + " | the : de/t | car : auto/n/3 | . : ./!!", 1, "parkeerde | de | auto | ."},
          // No other verb: a noun before it makes it the verb; none, the participle.
          {"the : de/t | car : auto/n/3 | " + parked + " | there : daar/d | . : ./!!", 3,
           "de | auto | parkeerde | daar | ."},
          {"yesterday : gisteren/d | " + parked + " | . : ./!!", 2, "gisteren | geparkeerd | ."},
          {"john src=0 : John | " + parked + " | . : ./!!", 2, "John | parkeerde | ."},
          // "this" before it is the pronoun subject.
          {R"(this : deze/a/\x01 ; dit/n/4 | closed : sloot/v/2 ; gesloten/r/e ; dicht/a | . : ./!!)", 2,
           "dit | sloot | ."},
          // Another verb in the clause.
          {"he : hij/n/1 | said : zei/v/3 ; gezegd/r/e | he : hij/n/1 | came : kwam/v/3 | . : ./!!", 2,
           "hij | zei | hij | kwam | ."},
          {"he : hij/n/1 | argued : betoogde/v/2 tp=31 ; betoogd/r/e ; beargumenteerd/a | that : dat/6 | "
           "she : zij/n/3 | came : kwam/v/3 | . : ./!!",
           2, "hij | betoogde ; betoogd | dat | zij | kwam | ."},
          {"he : hij/n/1 | argued : betoogde/v/2 ; betoogd/r/e ; beargumenteerd/a | that : dat/6 | "
           "she : zij/n/3 | came : kwam/v/3 | . : ./!!",
           2, "hij | betoogd ; beargumenteerd | dat | zij | kwam | ."},
          {"he : hij/n/1 | wanted : wilde/v/2 ; gewild/r/e ; gewenst/a | to : te/1 | go : ga/v/0 | . : ./!!", 2,
           "hij | wilde ; gewild | te | ga | ."},
          {"the : de/t | book : boek/n/4 | printed : drukte/v/2 ; gedrukt/r/e | here : hier/d | is : is/v/1 f2=s | "
           "old : oud/a | . : ./!!",
           3, "de | boek | gedrukt | hier | is | oud | ."},
          // The verb before a subordinator is in another clause.
          {"he : hij/n/1 | came : kwam/v/3 | because : omdat/2 | john src=0 : John | called : belde/v/2 ; "
           "gebeld/r/e | . : ./!!",
           5, "hij | kwam | omdat | John | belde | ."},
          {"he : hij/n/1 | came : kwam/v/3 | john src=0 : John | called : belde/v/2 ; gebeld/r/e | . : ./!!", 4,
           "hij | kwam | John | gebeld | ."},
          // Not a participle/verb word.
          {"he : hij/n/1 | walks : wandelt/v/\\  | . : ./!!", 2, "hij | wandelt | ."},
      },
      ParticipleOrVerbRule);
}

TEST(PostSelectionRules, PreferVerbAndParticleBeforeArticle) {
  RunRows({{"seen : gezien/r/e ; zag/v/3 | . : ./!!", 1, "zag ; gezien | ."},
           {"seen : gezien/r/e ; gezien/a | . : ./!!", 1, "gezien ; gezien | ."}},
          PreferVerbRule);

  ScopedSentence s(
      "broken : gebroken/r/e + */\\0/4 ; brak/v/2 + */\\0/4 ; gebroken/r/e + */\\0/3 | the : de/t | "
      "door : deur/n/3 | . : ./!!");
  ParticleBeforeArticleRule(1);
  const TReading* r = Sentence[1].FirstReading;
  EXPECT_EQ(r->Parts[2].GrammarCode, "p");
  EXPECT_EQ(r->Next->Parts[2].GrammarCode, kNulCode);
  EXPECT_EQ(r->Next->Next->Parts[2].GrammarCode, kNulCode);

  ScopedSentence noArticle("broken : gebroken/r/e + */\\0/4 | door : deur/n/3 | . : ./!!");
  ParticleBeforeArticleRule(1);
  EXPECT_EQ(GrammarCodeAt(1, 2), kNulCode);
}

// ---- P13 to P15 ------------------------------------------------------------------------

TEST(PostSelectionRules, ImperativeAtTheStartOfAStatement) {
  const struct {
    const char* literal;
    std::int16_t movedTo;
    long word;
    const char* kinds;
  } cases[] = {
      // "please" (and a comma) lead in.
      {"please : alsjeblieft/d | , : ,/** | come : kom/v/0 f2=S | here : hier/d | . : ./!!", 3, 3, "i"},
      // Not in a question.
      {"please : alsjeblieft/d | , : ,/** | come : kom/v/0 f2=S | ? : ?/()", 1, 3, "S"},
      // "do not" + verb.
      {"\"do not\" : doe/v/0 f2=d + niet/d | go : ga/v/0 f2=S ; ga/v/0 | . : ./!!", 2, 2, "ii"},
      // A verb at the start; the verbs of its group after it follow.
      {"stop : stop/v/0 | have : heb/v/0 ; heb/v/0 f2=h | fun : plezier/n/4 | . : ./!!", 1, 2, "ii"},
      {"stop : stop/v/0 | the : de/t | car : auto/n/3 | . : ./!!", 1, 1, "i"},
      // An auxiliary reading of the opening verb goes.
      {"answer : antwoord/v/0 ; antwoord/v/0 f2=h | . : ./!!", 1, 1, "i"},
      // Forms of "be" and past forms are no imperatives.
      {"is : is/v/0 | here : hier/d | . : ./!!", 1, 1, "-"},
      {"walked : wandelde/v/2 | . : ./!!", 1, 1, "-"},
      // "please" at the end moves past the sentence.
      {"please : alsjeblieft/d | , : ,/** | . : ./!!", 3, 3, "-"},
      {"please : alsjeblieft/d | , : ,/**", 3, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    std::int16_t i = 1;
    ImperativeRule(i);
    EXPECT_EQ(i, c.movedTo);
    EXPECT_EQ(KindsOf(c.word), c.kinds);
  }
  // "Please" right before the verb: the verb opens the sentence as the Dutch
  // imperative and "alstublieft" follows it, neither word marked.
  {
    ScopedSentence s("please : alstublieft/d | come : kom/v/0 f2=S | here : hier/d | . : ./!!");
    std::int16_t i = 1;
    ImperativeRule(i);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(FormAt(1), "come");
    EXPECT_EQ(FormAt(2), "please");
    EXPECT_EQ(KindsOf(1), "S");
  }
  // The opening is the first word only.
  ScopedSentence later("he : hij/n/1 | stop : stop/v/0 | . : ./!!");
  std::int16_t i = 2;
  ImperativeRule(i);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(KindOf(2), '\0');
}

TEST(PostSelectionRules, DoAuxiliaryAndAfterDoNot) {
  ScopedSentence s("he : hij/n/1 | does : doet/v/1 f2=d ; doet/v/1 | the : de/t | work : werk/n/4 | . : ./!!");
  DoAuxiliaryRule(2);
  EXPECT_EQ(KindsOf(2), "-");
  ScopedSentence noObject("he : hij/n/1 | does : doet/v/1 f2=d ; doet/v/1 | . : ./!!");
  DoAuxiliaryRule(2);
  EXPECT_EQ(KindsOf(2), "d-");

  RunRows(
      {
          {"i : ik/n/5 | \"do not\" lemma=\"do not\" : doe/v/0 f2=d + niet/d | walk : wandeling/n/3 ; wandel/v/0 | "
           ". : ./!!",
           3, "ik | doe + niet | wandel | ."},
          {"i : ik/n/5 | do lemma=do : doe/v/0 f2=d | walk : wandeling/n/3 ; wandel/v/0 | . : ./!!", 3,
           "ik | doe | wandeling ; wandel | ."},
      },
      AfterDoNotRule);
}

// ---- P16 and P17 -----------------------------------------------------------------------

TEST(PostSelectionRules, ParticleVerbsWithAndWithoutObject) {
  RunRows(
      {
          // With an object the particle reading stays ...
          {"turn : draai/v/0 f2=H ; zet/v/0 f2=H + aan/p/4 | the : de/t | light : licht/n/4 | . : ./!!", 1,
           "zet + aan | de | licht | ."},
          {"he : hij/n/1 | ate : at/v/3 ; at/v/3 + op/p/4 | \"a lot of\" : veel/a | . : ./!!", 2,
           "hij | at + op | veel | ."},
          // ... without one the plain reading.
          {"it : het/n/4 | turned : draaide/v/2 ; zette/v/2 + uit/p/4 | . : ./!!", 2, "het | draaide | ."},
          {"it : het/n/4 | turned : draaide/v/2 ; zette/v/2 + uit/p/4 ; gedraaid/r/e + */\\0 | . : ./!!", 2,
           "het | draaide | ."},
          // Particle readings only: the particle is written as nothing.
          {"it : het/n/4 | turned : zette/v/2 + uit/p/4 ; zette/v/2 + af/p/4 | . : ./!!", 2,
           "het | zette + * ; zette + * | ."},
          // Auxiliary readings do not count as plain readings.
          {"it : het/n/4 | looks : kijkt/v/\\  f2=h ; kijkt/v/\\  + op/p/4 | . : ./!!", 2,
           "het | kijkt ; kijkt + * | ."},
      },
      [](std::int16_t i) { EXPECT_TRUE(ParticleVerbRule(i)); });

  // "have", "do", "like" and words that are not only verbal are left to the
  // adjective/noun rule.
  for (const char* literal : {"have lemma=have : heb/v/0 ; heb/v/0 + op/p/4 | . : ./!!",
                              "turn : beurt/n/3 ; zet/v/0 + aan/p/4 | . : ./!!", "the : de/t | . : ./!!"}) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal);
    const std::string before = SentenceTexts();
    EXPECT_FALSE(ParticleVerbRule(1));
    EXPECT_EQ(SentenceTexts(), before);
  }
}

TEST(PostSelectionRules, AdjectiveOrNounAtAPhraseStart) {
  RunRows(
      {
          // "this" + noun/verb: a third-person verb makes "this" the pronoun.
          {R"(this : deze/a/\x01 ; dit/n/4 | works : werken/n/2 ; werkt/v/\  | . : ./!!)", 1, "dit | werkt | ."},
          {R"(this : deze/a/\x01 ; dit/n/4 | work : arbeid/n/4 ; werk/v/0 | . : ./!!)", 1, "deze | arbeid | ."},
          // Before a boundary: after an article the noun, else the adjective.
          {"the : de/t | poor : arm/a ; armen/n/2 | . : ./!!", 2, "de | armen | ."},
          {"they : zij/n/2 | are : zijn/v/0 f2=s | poor : arm/a ; armen/n/2 | . : ./!!", 3, "zij | zijn | arm | ."},
          {R"(is : is/v/1 f2=s | this : deze/a/\x01 ; dit/n/4 | . : ./!!)", 2, "is | deze ; dit | ."},
          // Before a noun/verb word: the adjective, and the next word the noun.
          {"the : de/t | cold : koud/a ; kou/n/3 | water : water/n/4 ; begiet/v/0 | . : ./!!", 2,
           "de | koud | water | ."},
          {"the : de/t | cold : koud/a ; kou/n/3 | blue : blauw/a ; blauwte/n/4 | . : ./!!", 2,
           "de | koud | blauwte | ."},
          {"the : de/t | cold : koud/a ; kou/n/3 | blue : blauw/a ; blauwte/n/4 ; kleur/v/0 | . : ./!!", 2,
           "de | koud | blauwte | ."},
          // After an adjective that opens the phrase.
          {"a : een/t | big : groot/a | red : rood/a ; roodheid/n/4 | . : ./!!", 3, "een | groot | rood | ."},
          // No phrase start: nothing.
          {"he : hij/n/1 | cold : koud/a ; kou/n/3 | . : ./!!", 2, "hij | koud ; kou | ."},
          // No boundary after it.
          {"the : de/t | cold : koud/a ; kou/n/3 | water : water/n/4 | . : ./!!", 2, "de | koud ; kou | water | ."},
      },
      AdjectiveOrNounRule);
}

// ---- P18 to P20 ------------------------------------------------------------------------

TEST(PostSelectionRules, AfterAPrepositionAndBeforeAnAdjective) {
  RunRows(
      {
          {"in : in/p/4 | public : openbaar/a ; publiek/n/4 | . : ./!!", 2, "in | publiek | ."},
          {"in : in/p/4 | public : openbaar/a ; publiek/n/4 | and : en/c | private : prive/a | . : ./!!", 2,
           "in | publiek | en | prive | ."},
          {"in : in/p/4 | broken : gebroken/r/e ; breuk/n/3 | . : ./!!", 2, "in | breuk | ."},
      },
      [](std::int16_t i) { EXPECT_TRUE(NounAfterPrepositionRule(i)); });
  RunRows(
      {
          {"the : de/t | public : openbaar/a ; publiek/n/4 | . : ./!!", 2, "de | openbaar ; publiek | ."},
          {"in : in/p/4 | public : openbaar/a ; publiek/n/4 | places : plaatsen/n/2 | . : ./!!", 2,
           "in | openbaar ; publiek | plaatsen | ."},
      },
      [](std::int16_t i) { EXPECT_FALSE(NounAfterPrepositionRule(i)); });

  RunRows(
      {
          {"the : de/t | light : licht/a ; lamp/n/3 | blue : blauw/a | car : auto/n/3 | . : ./!!", 2,
           "de | licht | blauw | auto | ."},
          {"he : hij/n/1 | light : licht/a ; lamp/n/3 | blue : blauw/a | car : auto/n/3 | . : ./!!", 2,
           "hij | licht ; lamp | blauw | auto | ."},
      },
      AdjectiveBeforeAdjectiveRule);
}

TEST(PostSelectionRules, VerbOrNoun) {
  const std::string walk = "walk : wandeling/n/3 ; wandel/v/0";
  RunRows(
      {
          {walk + " | . : ./!!", 1, "wandeling | ."},
          // "fish and chips": a noun phrase after the conjunction.
          {"fish : vis/n/1 ; vissen/v/0 | and : en/c | chips : patat/n/3 | are : zijn/v/0 f2=s | good : goed/a | "
           ". : ./!!",
           1, "vis | en | patat | zijn | goed | ."},
          {"fish : vis/n/1 ; vissen/v/0 | and : en/c | swim : zwem/v/0 | . : ./!!", 1, "vis ; vissen | en | zwem | ."},
          // After a pronoun subject or a person: the verb.
          {"i : ik/n/5 | " + walk + " | home : thuis/d | . : ./!!", 2, "ik | wandel | thuis | ."},
          {"i : ik/n/5 | often : vaak/d | " + walk + " ; te_voet/d | . : ./!!", 3, "ik | vaak | wandel | ."},
          {"the : de/t | man mark=o : man/n/1 | work : arbeid/n/4 ; werk/v/0 | . : ./!!", 3, "de | man | werk | ."},
          // After a possessive: the noun.
          {"john's : Jans/n/1 | " + walk + " | . : ./!!", 2, "Jans | wandeling | ."},
          // After a singular noun only an "-s" form is a verb.
          {"the : de/t | dog : hond/n/1 | " + walk + " | . : ./!!", 3, "de | hond | wandeling | ."},
          {"the : de/t | dog : hond/n/1 | walks : wandelingen/n/2 ; wandelt/v/\\  | . : ./!!", 3,
           "de | hond | wandelingen ; wandelt | ."},
          // After an adjective the noun, and the adjective/noun before it the adjective.
          {"a : een/t | long : lang/a ; lengte/n/3 | " + walk + " | . : ./!!", 3, "een | lang | wandeling | ."},
          {"the : de/t | cold : kou/n/2 ; koud/a | " + walk + " | . : ./!!", 3, "de | koud | wandeling | ."},
          // Nothing decides.
          {"dogs : honden/n/2 | " + walk + " | . : ./!!", 2, "honden | wandeling ; wandel | ."},
          {walk + " | the : de/t | dog : hond/n/1 | . : ./!!", 1, "wandeling ; wandel | de | hond | ."},
      },
      [](std::int16_t i) { EXPECT_TRUE(VerbOrNounRule(i)); });
  ScopedSentence s("the : de/t | dog : hond/n/1 | . : ./!!");
  EXPECT_FALSE(VerbOrNounRule(2));
}

TEST(PostSelectionRules, PrepositionChoice) {
  const std::string before = "before : voor/p/4 ; voordat/2 ; eerder/d";
  const std::string about = "about : over/p/4 ; ongeveer/d";
  RunRows(
      {
          // "before" before a clause is the conjunction ...
          {before + " | he mark=o : hij/n/1 | came : kwam/v/3 | . : ./!!", 1, "voordat ; eerder | hij | kwam | ."},
          {before + " | the : de/t | man : man/n/1 | came : kwam/v/3 | . : ./!!", 1,
           "voordat ; eerder | de | man | kwam | ."},
          // ... before a noun phrase the preposition or the adverb.
          {before + " | the : de/t | meal : maaltijd/n/3 | . : ./!!", 1, "voor ; eerder | de | maaltijd | ."},
          {before + " | , : ,/** | he : hij/n/1 | . : ./!!", 1, "voor ; eerder | , | hij | ."},
          {"he : hij/n/1 | " + before + " | . : ./!!", 2, "hij | voor ; voordat ; eerder | ."},
          // "by" before a person or a thing.
          {"by : door/p/2 ; bij/p/5 | the : de/t | man mark=o : man/n/1 | . : ./!!", 1, "bij | de | man | ."},
          {"by : door/p/2 ; bij/p/5 | the : de/t | house : huis/n/4 | . : ./!!", 1, "door | de | huis | ."},
          {"by : door/p/2 ; bij/p/5 | running : rennend/r/i | . : ./!!", 1, "door ; bij | rennend | ."},
          // "some" before a number.
          {R"(dec=1 some : wat/a/\x01 ; sommige/a/\x01 | 20 : 20/u | people : mensen/n/2 | . : ./!!)", 1,
           "ongeveer | 20 | mensen | ."},
          {R"(some : wat/a/\x01 ; sommige/a/\x01 | people : mensen/n/2 | . : ./!!)", 1, "wat ; sommige | mensen | ."},
          // "about" before a number, a numeral or a quantity is "ongeveer".
          {about + " | 20 : 20/u | people : mensen/n/2 | . : ./!!", 1, "ongeveer | 20 | mensen | ."},
          {about + R"( | three : drie/a/\x02 | people : mensen/n/2 | . : ./!!)", 1, "ongeveer | drie | mensen | ."},
          {about + R"( | the : de/t | last : laatste/a | three : drie/a/\x02 | . : ./!!)", 1,
           "ongeveer | de | laatste | drie | ."},
          {about + " | a : een/t | dozen mark=d : dozijn/n/4 | . : ./!!", 1, "ongeveer | een | dozijn | ."},
          {about + " | the : de/t | war : oorlog/n/1 | . : ./!!", 1, "over | de | oorlog | ."},
          {about + " | it : het/n/4 | . : ./!!", 1, "over | het | ."},
          {about + " | him : hem/n/1 | . : ./!!", 1, "over | hem | ."},
          {about + " | leaving : vertrekken/r/i | . : ./!!", 1, "over | vertrekken | ."},
          {about + " | very : zeer/d | much : veel/d", 1, "over ; ongeveer | zeer | veel"},
      },
      PrepositionChoiceRules);
  ScopedSentence s(R"(dec=1 some : wat/a/\x01 | 20 : 20/u | people : mensen/n/2 | . : ./!!)");
  PrepositionChoiceRules(1);
  EXPECT_EQ(GrammarCodeAt(1), "d");
}

TEST(PostSelectionRules, ArticleBefore) {
  const struct {
    const char* literal;
    std::int16_t word;
    bool article;
  } cases[] = {
      {"the : de/t | very : zeer/d | big : groot/a | . : ./!!", 3, true},
      {"the : de/t | very : zeer/d | big : groot/a | . : ./!!", 2, true},
      {"the : de/t | very : zeer/d | big : groot/a | . : ./!!", 1, false},
      {"\"the very\" : de/t + zeer/d | big : groot/a | . : ./!!", 2, true},
      {"he : hij/n/1 | very : zeer/d | big : groot/a | . : ./!!", 3, false},
      {"very : zeer/d | big : groot/a | . : ./!!", 2, false},
      {"the : de/t | . : ./!!", 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(ArticleBefore(c.word), c.article) << c.word;
  }
}

// ---- The rule set ----------------------------------------------------------------------

TEST(EnglishPostSelectionRules, WholeSentences) {
  RunSentenceRows(
      {
          {"walk : wandeling/n/3 ; wandel/v/0 | . : ./!!", 0, "wandeling | ."},
          {"i : ik/n/5 | walk : wandeling/n/3 ; wandel/v/0 | home : thuis/d | . : ./!!", 0, "ik | wandel | thuis | ."},
          {"about : over/p/4 ; ongeveer/d | 20 : 20/u | people : mensen/n/2 | came : kwamen/v/2 | . : ./!!", 0,
           "ongeveer | 20 | mensen | kwamen | ."},
          {"", 0, ""},
          {". : ./!!", 0, "."},
          {"please : alsjeblieft/d | , : ,/** | . : ./!!", 0, "alsjeblieft | , | ."},
          {"please : alsjeblieft/d | , : ,/**", 0, "alsjeblieft | ,"},
      },
      EnglishPostSelectionRules);

  // "please" moves the rules to the imperative, in a statement only.
  ScopedSentence s("please : alsjeblieft/d | , : ,/** | stop : stop/v/0 ; halte/n/3 | . : ./!!");
  EnglishPostSelectionRules();
  EXPECT_EQ(KindsOf(3), "i-");
  ScopedSentence q("please : alsjeblieft/d | , : ,/** | stop : stop/v/0 ; halte/n/3 | ? : ?/()");
  EnglishPostSelectionRules();
  EXPECT_EQ(KindsOf(3), "--");

  // The closing rules run last: an open particle before a noun phrase.
  ScopedSentence closing("turn : zet/v/0 + aan/p/7 | the : de/t | light : licht/n/4 | . : ./!!");
  EnglishPostSelectionRules();
  EXPECT_EQ(ClassCodeAt(1, 2), "4");
}

}  // namespace
}  // namespace zr
