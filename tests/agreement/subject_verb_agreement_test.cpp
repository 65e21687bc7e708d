// The agreement frame: the context it sets up, the choice of the rule set
// (the class-0 present in "t"; class 61), the readings it drops, the common
// inflection step, the infinitive placed after its modal, and the settling
// of a subject noun phrase.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/dictionary/analysis_buffers.h"
#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "core/nl_en/subject_verb_agreement.h"
#include "tests/agreement/agreement_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::kDutchToEnglish;
using test::PairsOf;
using test::ScopedSentence;
using test::TextsOf;

// The forms of the sentence's words in order, joined by blanks.
std::string Forms() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " " : "") + FormAt(a).str();
  return out;
}

// ---- DutchFormOf -------------------------------------------------------------------

TEST(DutchFormOf, TheDutchWordThatThePartTranslates) {
  struct Case {
    const char* word;
    std::int16_t k;
    const char* expected;
  };
  const Case cases[] = {
      {"werkt : work/v", 1, "werkt"},
      // A multi-word form: its first word, or the lemma of a "^" reading.
      {"\"belt op\" src=2 : call/v + up/p", 1, "belt"},
      {"\"belt op\" src=2 mark=^ lemma=opbell : call/v + up/p", 1, "opbell"},
      // Part k > 1: the k-th word.
      {"\"er zijn\" src=2 : there/d + be/v", 2, "zijn"},
      {"\"heeft er toe\" src=3 : x/d + x/d + x/d", 3, "toe"},
      // A one-word form whose translation has more parts: the form itself.
      {"aanbieden : to/d + offer/v", 2, "aanbieden"},
      // Cut at 29 characters.
      {"arbeidsongeschiktheidsverzekeringen : x/v", 1, "arbeidsongeschiktheidsverzeke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ScopedSentence s(c.word, kDutchToEnglish);
    EXPECT_EQ(DutchFormOf(ReadingAt(1), c.k).str(), c.expected);
  }
  ScopedSentence s("werkt : work/v", kDutchToEnglish);
  EXPECT_THROW(DutchFormOf(ReadingAt(1), 9), RangeError);
}

// ---- The class-0 present form in "t" ------------------------------------------------

class AgreementClassNumberTest : public test::AgreementTest {};

TEST_F(AgreementClassNumberTest, APresentInTAfterAnotherSubjectThanIkAgreesAsClass38) {
  struct Case {
    const char* sentence;  // the verb is word 2, the subject (if any) word 1
    std::uint8_t subject;
    std::int16_t n;
    std::int16_t expected;
  };
  const Case cases[] = {
      {"hij : he/n/1 | werkt : work/v", 1, 0, 38},
      {"ik : I/n/5 | werkt : work/v", 1, 0, 0},
      {"hij : he/n/1 | werkt : work/v", 0, 0, 0},                        // no subject given
      {"hij : he/n/1 | moet : must/v f2=m", 1, 0, 0},                    // a modal
      {"hij : he/n/1 | werkt fc=3,0,0,0,0 : work/v", 1, 0, 0},           // a past form
      {"hij : he/n/1 | werkte : work/v", 1, 0, 0},                       // not in "t"
      {"hij : he/n/1 | \"zet uit\" src=2 : turn/v + off/p", 1, 0, 38},   // the verb's own word decides
      {"hij : he/n/1 | \"zette uit\" src=2 : turn/v + off/p", 1, 0, 0},  // not in "t"
      {"hij : he/n/1 | werkt : work/v", 1, 22, 22},                      // other classes stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    EXPECT_EQ(AgreementClassNumber(Context(2, 1, c.subject, 1), c.n), c.expected);
  }
}

// ---- AgreeVerbWithSubject ----------------------------------------------------------

class AgreeVerbWithSubjectTest : public test::AgreementTest {
 protected:
  std::uint8_t Agree(std::int16_t a, std::int16_t k, std::uint8_t subject, char mode) {
    std::uint8_t subjectWord = subject;
    std::uint8_t flag = 0;
    std::uint8_t retry = 7;  // whatever the caller's cell held
    AgreeVerbWithSubject(0, a, k, subjectWord, flag, 1, mode, mode == 'l' ? PrevPosition : NextPosition, retry);
    EXPECT_EQ(subjectWord, subject) << "the subject cell is read only";
    return retry;
  }
};

TEST_F(AgreeVerbWithSubjectTest, Class61GivesAPluralPastWithoutLookingForASubject) {
  for (char mode : {'l', 'r'}) {
    SCOPED_TRACE(mode);
    ScopedSentence s("liepen : walk/v sem=61 ; go/v sem=61 ; run/n | . : ./!!", kDutchToEnglish);
    EXPECT_EQ(Agree(1, 1, 0, mode), 0);
    // Every reading carries the first reading's pairs; the verbs have their
    // own past forms.
    EXPECT_EQ(DescribeWord(1), "liepen : walked/v dt=walk tp=02 sem=61 ; went/v dt=go tp=02 sem=61 ; run/n tp=02");
  }
}

TEST_F(AgreeVerbWithSubjectTest, AGeParticipleIsLeftForTheOtherDirection) {
  // "heeft ... gewerkt": the participle belongs to the auxiliary; in either
  // direction it is sent on and never inflected here.
  const char* sentence = "hij : he/n/1 | heeft : have/v f2=h | gewerkt : work/v f3=g sem=61 ; work/v sem=61 | . : ./!!";
  for (char mode : {'l', 'r'}) {
    SCOPED_TRACE(mode);
    ScopedSentence s(sentence, kDutchToEnglish);
    const std::string before = test::DescribeSentence();
    EXPECT_EQ(Agree(3, 1, 1, mode), 1);
    EXPECT_EQ(test::DescribeSentence(), before);
  }
}

TEST_F(AgreeVerbWithSubjectTest, ReadingsOfFormCode5WithoutParticipleKindAreDropped) {
  // The verb is part 2. The first reading has form code 5 and goes; the
  // class number and the form codes are still taken from it. A participle
  // reading and a reading without a part 2 stay; the one-part reading gets
  // no pairs.
  ScopedSentence s(
      "x fc=5,0,0,0,0 : so/d + walk/v sem=61"
      " ; so/d + go/v"
      " ; x fc=5,0,0,0,0 : so/d + walked/v f3=G"
      " ; x fc=5,0,0,0,0 : walk/v"
      " | . : ./!!",
      kDutchToEnglish);
  EXPECT_EQ(Agree(1, 2, 0, 'l'), 0);
  EXPECT_EQ(DescribeWord(1), "x : so/d + went/v dt=go tp=02 ; x fc=5 : so/d + walked/v f3=G tp=02 ; x fc=5 : walk/v");
}

TEST_F(AgreeVerbWithSubjectTest, TheOnlyReadingIsNeverDropped) {
  ScopedSentence s("liepen fc=5,0,0,0,0 : walk/v sem=61 | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Agree(1, 1, 0, 'l'), 0);
  EXPECT_EQ(DescribeWord(1), "liepen fc=5 : walked/v dt=walk tp=02 sem=61");
}

TEST_F(AgreeVerbWithSubjectTest, AClassWithoutRulesOnlyInflectsAndClearsTheRetryFlag) {
  ScopedSentence s("hij : he/n/1 | liep : walk/v sem=99 tp=01 | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Agree(2, 1, 1, 'l'), 0);
  EXPECT_EQ(DescribeWord(2), "liep : walked/v dt=walk tp=01 sem=99");
}

TEST_F(AgreeVerbWithSubjectTest, ReflexiveReadingsAreSettledOnceTheVerbHasAgreed) {
  // No reflexive pronoun near "wast": the reflexive reading goes.
  ScopedSentence s("hij : he/n/1 | wast : wash/v f1=s sem=61 ; wash/v sem=61 | de : the/t | auto : car/n/4 | . : ./!!",
                   kDutchToEnglish);
  EXPECT_EQ(Agree(2, 1, 1, 'l'), 0);
  EXPECT_EQ(DescribeWord(2), "wast : washed/v dt=wash tp=02 sem=61");
}

TEST_F(AgreeVerbWithSubjectTest, NumbersOutsideTheirRangesAreRangeErrors) {
  ScopedSentence s("liepen : walk/v sem=61 | . : ./!!", kDutchToEnglish);
  std::uint8_t subject = 0;
  std::uint8_t flag = 0;
  std::uint8_t retry = 0;
  EXPECT_THROW(AgreeVerbWithSubject(0, 0, 1, subject, flag, 0, 'l', PrevPosition, retry), RangeError);
  EXPECT_THROW(AgreeVerbWithSubject(0, 101, 1, subject, flag, 0, 'l', PrevPosition, retry), RangeError);
  EXPECT_THROW(AgreeVerbWithSubject(0, 1, 0, subject, flag, 0, 'l', PrevPosition, retry), RangeError);
  EXPECT_THROW(AgreeVerbWithSubject(0, 1, 9, subject, flag, 0, 'l', PrevPosition, retry), RangeError);
  EXPECT_EQ(DescribeWord(1), "liepen : walk/v sem=61");
  // A word inside the table but beyond the sentence has no verb to agree.
  retry = 1;
  AgreeVerbWithSubject(0, 5, 1, subject, flag, 0, 'l', PrevPosition, retry);
  EXPECT_EQ(retry, 0);
  EXPECT_EQ(WordCount, 2);
}

// ---- The pair vocabulary -----------------------------------------------------------

class PairWritesTest : public test::AgreementTest {};

TEST_F(PairWritesTest, WriteFillsPairIndexAndAddAppends) {
  ScopedSentence s("lopen : walk/v | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(1, 1);
  WritePair(c, '0', '0');
  AddPair(c, '1', '2');
  AddPair(c, '3', '2');
  EXPECT_EQ(PairsOf(1, 1), "00,12,32");
  EXPECT_EQ(c.PairIndex, 3);
  // A write goes to PairIndex again, while the count still rises.
  WritePair(c, '2', '2');
  EXPECT_EQ(PairsOf(1, 1), "00,12,22,  ");
}

TEST_F(PairWritesTest, PairsBeyondSixAreCountedButNotWritten) {
  ScopedSentence s("lopen : walk/v tp=11,12,21,22,31,32 | . : ./!!", kDutchToEnglish);
  AgreementContext& c = Context(1, 1);
  AddPair(c, '0', '0');
  EXPECT_EQ(c.PairIndex, 7);
  WritePair(c, '0', '0');
  EXPECT_EQ(PairsOf(1, 1), "11,12,21,22,31,32/8");
  // The count saturates instead of wrapping round to 0.
  FirstReadingOf(1)->Parts[1].TensePairCount = 255;
  AddPair(c, '0', '0');
  WritePair(c, '0', '0');
  EXPECT_EQ(FirstReadingOf(1)->Parts[1].TensePairCount, 255);
}

TEST_F(PairWritesTest, PastOrAndModal) {
  ScopedSentence s("kon fc=3,0,0,0,0 : can/v f2=m | kan : can/v f2=m | liep : walk/v | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(PastOr(Context(1, 1), '3'), '0');
  EXPECT_TRUE(IsModalVerb(Context(1, 1)));
  EXPECT_EQ(PastOr(Context(2, 1), '3'), '3');
  EXPECT_FALSE(IsModalVerb(Context(3, 1)));
  // A verb part the reading does not have is no modal and takes no pairs.
  AgreementContext& c = Context(3, 2);
  EXPECT_FALSE(IsModalVerb(c));
  WritePair(c, '3', '1');
  EXPECT_EQ(DescribeWord(3), "liep : walk/v");
}

// ---- InflectAgreedReadings ----------------------------------------------------------

class InflectAgreedReadingsTest : public test::AgreementTest {
 protected:
  void TearDown() override {
    HeadArticle = TArticle();
    MemberArticle = TArticle();
    test::AgreementTest::TearDown();
  }
};

TEST_F(InflectAgreedReadingsTest, FurtherReadingsTakeTheFirstReadingsPairsRoleAndFuture) {
  ScopedSentence s("x role=m : walk/v f3=f tp=31,22 ; go/v ; run/n ; so/d + be/v | . : ./!!", kDutchToEnglish);
  InflectAgreedReadings(Context(1, 1));
  // The noun takes the pairs and the future mark, not the role; a reading
  // whose part 1 is no verb is not inflected.
  EXPECT_EQ(DescribeWord(1),
            "x role=m : walks/v dt=walk f3=f tp=31,22 ; x role=m : goes/v dt=go f3=f tp=31,22 ; run/n f3=f tp=31,22"
            " ; so/d f3=f tp=31,22 + be/v");
}

TEST_F(InflectAgreedReadingsTest, ReadingsWithoutThePartAreSkipped) {
  ScopedSentence s("x : so/d + walk/v tp=01 ; go/v ; so/d + go/v | . : ./!!", kDutchToEnglish);
  InflectAgreedReadings(Context(1, 2));
  EXPECT_EQ(TextsOf(1), "so + walked ; go ; so + went");
  EXPECT_EQ(PairsOf(*FirstReadingOf(1)->Next, 2), "");
  EXPECT_EQ(PairsOf(*FirstReadingOf(1)->Next->Next, 2), "01");
}

TEST_F(InflectAgreedReadingsTest, APastFirstReadingGivesPresentReadingsTheThirdPerson) {
  // Form code 4 in the first reading and a past pair: a further reading
  // without form codes is a present form.
  ScopedSentence s("x fc=0,0,4,0,0 : walk/v tp=01,02 ; go/v ; lopen fc=3,0,0,0,0 : run/v | . : ./!!", kDutchToEnglish);
  InflectAgreedReadings(Context(1, 1));
  EXPECT_EQ(TextsOf(1), "walked ; goes ; ran");
  EXPECT_EQ(PairsOf(*FirstReadingOf(1)->Next, 1), "31,02");
  EXPECT_EQ(PairsOf(*FirstReadingOf(1)->Next->Next, 1), "01,02");
}

TEST_F(InflectAgreedReadingsTest, TheAuxiliaryKindsThatAreInflected) {
  struct Case {
    char kind;
    bool first;    // the first reading's verb part is inflected
    bool further;  // a further reading's verb part is inflected
  };
  const Case cases[] = {
      {'\0', true, true}, {'f', true, true}, {'&', true, true},   {'w', true, true},
      {'H', true, true},  {'S', true, true}, {'m', true, true},   {'h', true, false},
      {'a', true, false}, {'s', true, true}, {'x', false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + c.kind);
    ScopedSentence s("x : walk/v tp=01 ; go/v | . : ./!!", kDutchToEnglish);
    FirstReadingOf(1)->Parts[1].FeatureChars[2] = c.kind;
    FirstReadingOf(1)->Next->Parts[1].FeatureChars[2] = c.kind;
    InflectAgreedReadings(Context(1, 1));
    EXPECT_EQ(TextsOf(1), std::string(c.first ? "walked" : "walk") + " ; " + (c.further ? "went" : "go"));
  }
}

TEST_F(InflectAgreedReadingsTest, AParticipleFirstReadingMakesTheVerbEntryAParticiple) {
  // The first reading took part 1 as a participle; the verb entry of the
  // same class in the translation read last becomes a participle in the
  // further verb reading, and the particle after it an adverb.
  HeadArticle.EntryCount = 1;
  HeadArticle.Entries[1].GrammarChar = 'r';
  MemberArticle.EntryCount = 2;
  MemberArticle.Entries[1].GrammarChar = 'v';
  MemberArticle.Entries[2].GrammarChar = 'p';
  ScopedSentence s("x role=d : closed/r tp=01 ; close/v e1=AA e2=BB + up/p | . : ./!!", kDutchToEnglish);
  InflectAgreedReadings(Context(1, 1));
  EXPECT_EQ(DescribeWord(1), "x role=d : closed/r tp=01 ; x role=d : close/r tp=01 e1=BB e2=BB + up/d");

  // An entry number beyond the reading's parts names nothing to change.
  MemberArticle.EntryCount = 3;
  MemberArticle.Entries[1].GrammarChar = 'n';
  MemberArticle.Entries[2].GrammarChar = 'n';
  MemberArticle.Entries[3].GrammarChar = 'v';
  ScopedSentence s2("x : closed/r tp=01 ; close/v + up/p | . : ./!!", kDutchToEnglish);
  InflectAgreedReadings(Context(1, 1));
  EXPECT_EQ(DescribeWord(1), "x : closed/r tp=01 ; closed/v dt=close tp=01 + up/p");
}

// ---- Placing the infinitive after its modal ------------------------------------------

class PlaceInfinitiveAfterModalTest : public test::AgreementTest {};

TEST_F(PlaceInfinitiveAfterModalTest, TheInfinitiveMovesAfterTheModalWithItsNegation) {
  struct Case {
    const char* sentence;
    std::int16_t verb;
    std::int16_t modal;  // the walk position (part 1) where the rule set found the modal
    bool found;
    char mode;
    const char* expected;
  };
  const char* kan = "hij : he/n/1 | kan : can/v f2=m ";
  const Case cases[] = {
      {"| het : it/n/4 | lezen role=m : read/v", 4, 2, true, 'l', "hij kan lezen het"},
      {"| het : it/n/4 | niet : not/d | lezen role=m : read/v", 5, 2, true, 'l', "hij kan niet lezen het"},
      {"| het : it/n/4 | niet : not/d | goed : well/d | lezen role=m : read/v", 6, 2, true, 'l',
       "hij kan niet goed lezen het"},
      // Nothing to move when the words already stand together.
      {"| niet : not/d | lezen role=m : read/v", 4, 2, true, 'l', "hij kan niet lezen"},
      // Not without a found modal, in mode "r", without the role "m", or
      // with a verb between them.
      {"| het : it/n/4 | lezen role=m : read/v", 4, 2, false, 'l', "hij kan het lezen"},
      {"| het : it/n/4 | lezen role=m : read/v", 4, 2, true, 'r', "hij kan het lezen"},
      {"| het : it/n/4 | lezen : read/v", 4, 2, true, 'l', "hij kan het lezen"},
      {"| het : it/n/4 | lezen role=m : read/v", 4, 1, true, 'l', "hij kan het lezen"},
      {"| laten : let/v | lezen role=m : read/v", 4, 2, true, 'l', "hij kan laten lezen"},
      // An adverb without "niet" before it stays.
      {"| het : it/n/4 | goed : well/d | lezen role=m : read/v", 5, 2, true, 'l', "hij kan lezen het goed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(std::string(kan) + c.sentence, kDutchToEnglish);
    AgreementContext& ctx = Context(c.verb, 1, 0, 0, c.mode);
    ctx.SubjectFound = c.found;
    ctx.WalkWord = c.modal;
    ctx.WalkPart = 1;
    PlaceInfinitiveAfterModal(ctx);
    EXPECT_EQ(Forms(), c.expected);
  }
}

// ---- SettleSubjectNounPhrase ----------------------------------------------------------

TEST(SettleSubjectNounPhrase, MarksTheNounAndTheAdjectivesThatAgreedWithIt) {
  ScopedSentence s(
      "de : the/t tp=11"
      " | oude : old/a tp=11,12"
      " | , : ,/!!"
      " | grote : big/a tp=41,12 ; big/r tp=12,11 ; big/n tp=11,12"
      " | man : man/n/1 tp=11,31,01 ; man/v tp=31,01"
      " | werkt : work/v | . : ./!!",
      kDutchToEnglish);
  SettleSubjectNounPhrase(5, 1);
  EXPECT_EQ(DescribeWord(5), "man : man/n/1 tp=11 am=1 ; man/v tp=31,01");
  // The adjective and participle readings of "grote" are marked, its noun
  // reading is not; the comma is passed; the article ends the phrase.
  EXPECT_EQ(DescribeWord(4), "grote : big/a tp=41 am=1 ; big/r tp=12 am=1 ; big/n tp=11,12");
  EXPECT_EQ(DescribeWord(2), "oude : old/a tp=11 am=1");
  EXPECT_EQ(DescribeWord(1), "de : the/t tp=11");
}

TEST(SettleSubjectNounPhrase, AnAdjectiveOfAnotherTenseEndsThePhrase) {
  ScopedSentence s("oude : old/a tp=11 | grote : big/a tp=31 | man : man/n/1 | . : ./!!", kDutchToEnglish);
  SettleSubjectNounPhrase(3, 1);
  EXPECT_EQ(DescribeWord(3), "man : man/n/1 tp=\"  \" am=1");
  EXPECT_EQ(DescribeWord(2), "grote : big/a tp=31");
  EXPECT_EQ(DescribeWord(1), "oude : old/a tp=11");
}

TEST(SettleSubjectNounPhrase, APartInsideAWordAndTheSentenceStart) {
  // Part 2 of word 1: the walk goes back to part 1 of the same word.
  ScopedSentence s("x : old/a tp=11 + man/n/1 tp=11,12 | . : ./!!", kDutchToEnglish);
  SettleSubjectNounPhrase(1, 2);
  EXPECT_EQ(DescribeWord(1), "x : old/a tp=11 am=1 + man/n/1 tp=11 am=1");
  EXPECT_THROW(SettleSubjectNounPhrase(0, 1), RangeError);
  EXPECT_THROW(SettleSubjectNounPhrase(101, 1), RangeError);
  EXPECT_THROW(SettleSubjectNounPhrase(1, 9), RangeError);
}

}  // namespace
}  // namespace zr
