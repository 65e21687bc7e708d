// Dutch future auxiliaries ("zal", "zullen", "gaat" before an infinitive)
// made "will" / "is going to" with the infinitive beside them, and the
// choice between the reflexive and the plain readings of a verb.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeSentence;
using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

constexpr std::uint8_t kDutchToEnglish = 1;

// The Dutch words of the sentences below.
#define HIJ "hij lemma=hij : he/p/1"
#define WIJ "wij lemma=wij : we/p/2"
#define ZAL "zal lemma=zull : shall/w f2=x"
#define HET "het : the/t"
#define BOEK "boek : book/n/4"
#define LEZEN "lezen lemma=lez : read/v"
#define END ". : ./!!"
#define QUESTION "? : ?/!!"

// The Dutch forms of the words, in order.
std::string Forms() {
  std::string s;
  for (long a = 1; a <= WordCount; ++a) {
    if (a > 1) s += ' ';
    s += FormAt(a).str();
  }
  return s;
}

struct FutureCall {
  std::int16_t v;
  std::int16_t w;
  std::uint8_t subject = 0;
  std::int16_t pairIndex = 1;
  std::int16_t p = 1;
  std::int16_t q = 1;
};

// MakeFutureForm as the agreement rules call it, with the main verb's first
// reading in the reading variable; returns that variable.
TReading* MakeFuture(const FutureCall& c) {
  std::uint8_t subject = c.subject;
  std::uint8_t flag = 0;
  TReading* reading = FirstReadingOf(c.v);
  MakeFutureForm(c.v, subject, flag, 0, reading, c.p, c.pairIndex, c.w, c.q);
  EXPECT_EQ(subject, c.subject);
  return reading;
}

// ---- MakeFutureForm ---------------------------------------------------------------

TEST(MakeFutureForm, ZalBecomesWillAndTheInfinitiveFollowsIt) {
  ScopedSentence s(HIJ " | " ZAL " | " HET " | " BOEK " | " LEZEN " | " END, kDutchToEnglish);
  TReading* reading = MakeFuture({.v = 5, .w = 2, .subject = 1});
  EXPECT_EQ(Forms(), "hij zal lezen het boek .");
  EXPECT_EQ(reading, FirstReadingOf(3));
  // The auxiliary's pair comes from its form: "zal" is singular.
  EXPECT_EQ(DescribeWord(2), "zal lemma=zull : will/w dt=shall f2=x tp=11 tpc=0");
  // The main verb: one more pair, "00", and the participle kind "f".
  EXPECT_EQ(DescribeWord(3), "lezen lemma=lez : read/v f3=f tp=00");
}

TEST(MakeFutureForm, NegationBetweenAuxiliaryAndInfinitive) {
  {
    // "zal niet lezen" keeps its order.
    ScopedSentence s(HIJ " | " ZAL " | niet : not/d | " LEZEN " | " END, kDutchToEnglish);
    MakeFuture({.v = 4, .w = 2});
    EXPECT_EQ(Forms(), "hij zal niet lezen .");
  }
  {
    // "zal geen boek lezen": the infinitive goes after "geen", before the
    // later passes translate the group.
    ScopedSentence s(HIJ " | " ZAL " | geen : no/t | " BOEK " | " LEZEN " | " END, kDutchToEnglish);
    MakeFuture({.v = 5, .w = 2});
    EXPECT_EQ(Forms(), "hij zal geen lezen boek .");
  }
  {
    // An infinitive right after the auxiliary stays.
    ScopedSentence s(HIJ " | " ZAL " | " LEZEN " | " END, kDutchToEnglish);
    MakeFuture({.v = 3, .w = 2});
    EXPECT_EQ(Forms(), "hij zal lezen .");
    EXPECT_EQ(TextsOf(2), "will");
  }
}

TEST(MakeFutureForm, InAQuestionTheInfinitiveFollowsTheSubject) {
  {
    ScopedSentence s(ZAL " | " HIJ " | " HET " | " BOEK " | " LEZEN " | " QUESTION, kDutchToEnglish);
    MakeFuture({.v = 5, .w = 1, .subject = 2});
    EXPECT_EQ(Forms(), "zal hij lezen het boek ?");
  }
  {
    // A subject right before the infinitive leaves it there.
    ScopedSentence s(ZAL " | " HET " | " BOEK " | " HIJ " | " LEZEN " | " QUESTION, kDutchToEnglish);
    MakeFuture({.v = 5, .w = 1, .subject = 4});
    EXPECT_EQ(Forms(), "zal het boek hij lezen ?");
  }
  {
    // Without a known subject there is no place to move to: the infinitive
    // stays rather than going to the front of the sentence.
    ScopedSentence s(ZAL " | " HIJ " | " HET " | " BOEK " | " LEZEN " | " QUESTION, kDutchToEnglish);
    MakeFuture({.v = 5, .w = 1, .subject = 0});
    EXPECT_EQ(Forms(), "zal hij het boek lezen ?");
    EXPECT_EQ(TextsOf(1), "will");
  }
}

TEST(MakeFutureForm, GaanBeforeAnInfinitiveIsGoingTo) {
  struct Case {
    const char* pair;  // pair 1 of "gaan", person character = pronoun class
    const char* expected;
  };
  const Case cases[] = {
      {"31", "\"is going to\""},  {"33", "\"is going to\""},  {"34", "\"is going to\""},  {"15", "\"am going to\""},
      {"12", "\"are going to\""}, {"22", "\"are going to\""}, {"36", "\"are going to\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    ScopedSentence s(std::string(HIJ " | gaat lemma=ga fc=1 : go/v f2=x tp=") + c.pair +
                         " | " HET " | " BOEK " | " LEZEN " | " END,
                     kDutchToEnglish);
    TReading* reading = MakeFuture({.v = 5, .w = 2});
    EXPECT_EQ(TextsOf(2), c.expected);
    EXPECT_EQ(Forms(), "hij gaat lezen het boek .");
    // "gaan" takes a bare infinitive: the infinitive is governed ("m").
    EXPECT_EQ(reading->Role, "m");
    EXPECT_EQ(reading->Parts[1].ParticipleKind(), 'f');
  }
}

TEST(MakeFutureForm, GovernedInfinitivesThatAreNoFuture) {
  struct Case {
    const char* auxiliary;
    const char* role;  // the main verb's Role afterwards
  };
  const Case cases[] = {
      // A modal.
      {"kan lemma=kunn : can/w f2=m", "m"},
      // "ging", a past of "gaan": form code 3.
      {"ging lemma=ga fc=3 : go/v f2=x", "m"},
      // Other verbs with a bare infinitive.
      {"blijft lemma=blijv : keep/v f2=x", "m"},
      {"laat lemma=lat : let/v f2=x", "m"},
      // "behoeven" governs a "te" infinitive: no role.
      {"behoeft lemma=behoev : need/v f2=x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.auxiliary);
    const std::string auxiliary = c.auxiliary;
    ScopedSentence s(HIJ " | " + auxiliary + " | " HET " | " BOEK " | " LEZEN " | " END, kDutchToEnglish);
    const std::string before = DescribeWord(2);
    TReading* reading = MakeFuture({.v = 5, .w = 2});
    EXPECT_EQ(reading, FirstReadingOf(5));
    EXPECT_EQ(DescribeWord(2), before);
    EXPECT_EQ(Forms(), "hij " + FormAt(2).str() + " het boek lezen .");
    EXPECT_EQ(reading->Role, c.role);
    // The infinitive pair is still written; the future mark is not.
    EXPECT_EQ(reading->Parts[1].TensePairCount, 1);
    EXPECT_TRUE(reading->Parts[1].TensePairs[1].Is('0', '0'));
    EXPECT_EQ(reading->Parts[1].ParticipleKind(), '\0');
  }
}

TEST(MakeFutureForm, ThePairIndexAndTheCount) {
  {
    // An index above 6 still counts the pair but writes none.
    ScopedSentence s(HIJ " | " ZAL " | lezen : read/v tp=31,32,31,32,31,32 | " END, kDutchToEnglish);
    MakeFuture({.v = 3, .w = 2, .pairIndex = 7});
    EXPECT_EQ(DescribeWord(3), "lezen : read/v f3=f tp=00,32,31,32,31,32 tpc=7");
  }
  {
    // The index names the pair to overwrite; making the verb an infinitive
    // sets pair 1 too.
    ScopedSentence s(HIJ " | " ZAL " | lezen : read/v tp=31,32 | " END, kDutchToEnglish);
    MakeFuture({.v = 3, .w = 2, .pairIndex = 2});
    EXPECT_EQ(DescribeWord(3), "lezen : read/v f3=f tp=00,00,\"  \"");
  }
  {
    // A full count stays at its limit.
    ScopedSentence s(HIJ " | " ZAL " | lezen : read/v tpc=255 | " END, kDutchToEnglish);
    TReading* reading = MakeFuture({.v = 3, .w = 2});
    EXPECT_EQ(reading->Parts[1].TensePairCount, 255);
  }
}

TEST(MakeFutureForm, NumbersOutsideTheirRangesAreRangeErrors) {
  ScopedSentence s(HIJ " | " ZAL " | " LEZEN " | " END, kDutchToEnglish);
  EXPECT_THROW(MakeFuture({.v = 0, .w = 2}), RangeError);
  EXPECT_THROW(MakeFuture({.v = 3, .w = 101}), RangeError);
  EXPECT_THROW(MakeFuture({.v = 3, .w = 2, .p = 9}), RangeError);
  EXPECT_THROW(MakeFuture({.v = 3, .w = 2, .q = 0}), RangeError);
  EXPECT_THROW(MakeFuture({.v = 3, .w = 2, .pairIndex = 0}), RangeError);
}

// ---- BuildFutureAuxiliary ------------------------------------------------------------

TEST(BuildFutureAuxiliary, SettlesTheReadingsOfBothWords) {
  ScopedSentence s(HIJ
                   " | zal lemma=zull : will/n ; shall/w f2=x + there/d ; x used=1 : shall/w f2=x"
                   " | " HET
                   " | lezen fc=3 : read/v + up/p ; x : very/d + read/w ; x : read/v tp=31 ; x fc=4 : read/v"
                   " | sein : be/v | " END,
                   kDutchToEnglish);
  std::uint8_t subject = 1;
  std::uint8_t flag = 7;
  TReading* reading = nullptr;
  BuildFutureAuxiliary(reading, subject, flag, 4, 1, 2, 1);
  // The auxiliary keeps its first auxiliary reading; its further parts are
  // written as nothing.
  EXPECT_EQ(DescribeWord(2), "zal : will/w dt=shall f2=x tp=11 tpc=0 + */d dt=there");
  // Every reading of the main verb is an infinitive; those of a Dutch past
  // form go. The variable holds the new first reading.
  EXPECT_EQ(DescribeWord(3), "x : very/d + read/w tp=00 tpc=0 ; read/v tp=00");
  EXPECT_EQ(reading, FirstReadingOf(3));
  EXPECT_EQ(Forms(), "hij zal x het sein .");
  EXPECT_EQ(flag, 7);
}

TEST(BuildFutureAuxiliary, ReadingsWithFewerPartsStayAndAGermanSeinIsEmptied) {
  ScopedSentence s(
      "hij : he/p | zal lemma=zull : shall/w + x/d ; zal : y/v ; zal : z/w + y/d f2=x | sein : be/v tp=01 | " END,
      kDutchToEnglish);
  std::uint8_t subject = 1;
  std::uint8_t flag = 0;
  TReading* reading = nullptr;
  BuildFutureAuxiliary(reading, subject, flag, 3, 1, 2, 2);
  // Part 2 of the first reading has no auxiliary kind: it goes. The second
  // reading has no part 2 and stays, and is the one kept.
  EXPECT_EQ(DescribeWord(2), "zal : will/v dt=y tp=11 tpc=0");
  EXPECT_EQ(DescribeWord(3), "sein : \"\" g=d og=v dt=be tp=00");
}

// ---- SetZullenTensePair ----------------------------------------------------------------

TEST(SetZullenTensePair, ThePairFromTheFormOfZullen) {
  struct Case {
    const char* sentence;
    std::int16_t w;
    const char* pair;  // pair 1 of part 1 of word w afterwards
  };
  const Case cases[] = {
      {HIJ " | zal : will/w | " END, 2, "11"},
      {"dec=1 zal : will/w | " HIJ " | " END, 1, "11"},
      {"jij : you/p | zult : will/w | " END, 2, "21"},
      {WIJ " | zullen : will/w | " END, 2, "22"},
      {"we lemma=we : we/p | zullen : will/w | " END, 2, "22"},
      // The walk stops at the first subject: a pronoun other than "wij" ...
      {WIJ " | en : and/c | zij lemma=zij : they/p | zullen : will/w | " END, 4, "32"},
      // ... or a plural noun.
      {WIJ " | en : and/c | kinderen : children/n/2 tp=12 | zullen : will/w | " END, 4, "32"},
      // A singular noun does not stop it.
      {WIJ " | en : and/c | kind : child/n/1 tp=11 | zullen : will/w | " END, 4, "22"},
      // No subject before it.
      {"zullen : will/w | " WIJ " | " END, 1, "32"},
      {"morgen : tomorrow/d | zullen : will/w | " WIJ " | " END, 2, "32"},
      // Any other form is left alone.
      {"zou : would/w tp=01 | " END, 1, "01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    SetZullenTensePair(c.w);
    const TTensePair& pair = PartAt(c.w, 1).TensePairs[1];
    EXPECT_EQ(std::string({pair.Tense, pair.Person}), c.pair);
  }
}

TEST(SetZullenTensePair, AWordWithoutReadingsIsLeftAlone) {
  ScopedSentence s(HIJ " | " END, kDutchToEnglish);
  SetZullenTensePair(5);
  EXPECT_EQ(WordCount, 2);
  EXPECT_THROW(SetZullenTensePair(0), RangeError);
}

// ---- ResolveVerbOrParticiple ---------------------------------------------------------

// "wast" with a reflexive reading ("zich wassen": wash oneself) and a plain
// one (wash something).
#define WAST "wast : wash/v f1=s tp=31 ; wash/v tp=31 ; washer/n/1"

TEST(ResolveVerbOrParticiple, AnAgreeingPronounKeepsTheReflexiveReadings) {
  {
    // "hij wast zich": the pronoun after the verb is emptied.
    ScopedSentence s(HIJ " | " WAST " | zich : oneself/p | " END, kDutchToEnglish);
    ResolveVerbOrParticiple(2, 99);
    EXPECT_EQ(DescribeWord(2), "wast : wash/v f1=s tp=31 ; washer/n/1");
    EXPECT_EQ(DescribeWord(3), "\"\" : \"\"/d dt=oneself");
  }
  {
    // "als hij zich wast": before it.
    ScopedSentence s("als : if/2 | " HIJ " | zich : oneself/p | " WAST " | " END, kDutchToEnglish);
    ResolveVerbOrParticiple(4, 0);
    EXPECT_EQ(TextsOf(4), "wash ; washer");
    EXPECT_EQ(TextsOf(3), "\"\"");
  }
}

TEST(ResolveVerbOrParticiple, WithoutAnAgreeingPronounTheReflexiveReadingsGo) {
  {
    ScopedSentence s(HIJ " | " WAST " | de : the/t | auto : car/n/4 | " END, kDutchToEnglish);
    ResolveVerbOrParticiple(2, 0);
    EXPECT_EQ(DescribeWord(2), "wast : wash/v tp=31 ; washer/n/1");
  }
  {
    // "mij" does not agree with a third person.
    ScopedSentence s(HIJ " | " WAST " | mij : me/p | " END, kDutchToEnglish);
    ResolveVerbOrParticiple(2, 0);
    EXPECT_EQ(TextsOf(2), "wash ; washer");
    EXPECT_EQ(TextsOf(3), "me");
  }
  {
    // The last reading of a word is never deleted.
    ScopedSentence s(HIJ " | wast : wash/v f1=s tp=31 | " END, kDutchToEnglish);
    ResolveVerbOrParticiple(2, 0);
    EXPECT_EQ(TextsOf(2), "wash");
  }
}

TEST(ResolveVerbOrParticiple, AWordWithoutReflexiveVerbPartsIsLeftAlone) {
  ScopedSentence s(HIJ " | wast : wash/v tp=31 ; wash/n f1=s | zich : oneself/p | " END, kDutchToEnglish);
  const std::string before = DescribeSentence();
  ResolveVerbOrParticiple(2, 0);
  ResolveVerbOrParticiple(40, 0);
  EXPECT_EQ(DescribeSentence(), before);
  EXPECT_THROW(ResolveVerbOrParticiple(101, 0), RangeError);
}

TEST(ResolveVerbOrParticiple, TheFirstReflexivePartDecides) {
  // The reflexive part is part 2 of the second reading; "mij" agrees with
  // its first person pair, not with the third person of the first reading.
  ScopedSentence s("ik : I/p | x : wash/v tp=31 ; very/d + wash/v f1=s tp=11 | mij : me/p | " END, kDutchToEnglish);
  ResolveVerbOrParticiple(2, 0);
  EXPECT_EQ(TextsOf(2), "very + wash");
  EXPECT_EQ(TextsOf(3), "\"\"");
}

}  // namespace
}  // namespace zr
