// The companions of the verb-group rules, called directly on a chain opened
// with StartVerbChain: the tense of a chain, the passive auxiliary, the
// agreement with the subject, the small word tests and the placement of
// the built verb.
#include <gtest/gtest.h>

#include <string>

#include "core/en_nl/verb_group_rules.h"
#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"
#include "tests/verbgroup/verbgroup_fixture.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;
using test::TextsOf;

class VerbChain : public test::VerbGroupTest {};

// ---- Agreement with the subject ----------------------------------------------------------

TEST_F(VerbChain, AgreementCodeForModeWithSubject) {
  struct Case {
    const char* literal;  // the verb is word 3, the chain word 2
    int mode;
    bool singular;
    int code;
  };
  const Case cases[] = {
      // Mode 7 takes only subjects of the verb's number.
      {"they : zij/n/2 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 7, false, 2},
      {"we : wij/n/6 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 7, false, 9},
      {"he : hij/n/1 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 7, true, 3},
      {"he : hij/n/1 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 7, false, 2},  // passed over
      // Mode 1 takes the first subject.
      {"he : hij/n/1 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 1, false, 4},
      {"i : ik/n/5 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 1, false, 4},
      {"they : zij/n/2 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 1, false, 5},
      // The reader addressed as "u" (class 7) agrees as the third person
      // singular.
      {"you : u/n/7 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 1, false, 4},
      // Modes 2 and 4: the class itself.
      {"you : u/n/7 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 2, false, 1},
      {"you : jullie/n/8 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 2, false, 8},
      {"we : wij/n/6 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 4, false, 6},
      // Mode 5: first and second persons count as third.
      {"i : ik/n/5 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 5, false, 4},
      {"we : wij/n/6 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 5, false, 5},
      // Mode 6.
      {"we : wij/n/6 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 6, false, 9},
      {"you : jij/n/7 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 6, false, 2},
      // A class that is no number gives 0.
      {"x : x/n/x | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!", 7, false, 0},
      // The chain word itself may be the subject ("they work").
      {"so : dus/d | they : zij/n/2 tp=11 | work : werk/v/0 | . : ./!!", 7, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal + std::string(" mode ") + std::to_string(c.mode));
    ScopedSentence s(c.literal);
    StartVerbChain(3, 1);
    VerbGroupRun.SingularFlag = c.singular;
    VerbGroupRun.FormCode = -1;
    AgreementCodeForMode(c.mode);
    EXPECT_EQ(VerbGroupRun.FormCode, c.code);
  }
}

TEST_F(VerbChain, AgreementSearchesPastBracketsAndAfterTheVerb) {
  // The subject inside the brackets is passed over.
  ScopedSentence s(
      "he : hij/n/1 tp=11 | ( : (/() | we : wij/n/6 | ) : )/() | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!");
  StartVerbChain(6, 1);
  AgreementCodeForMode(1);
  EXPECT_EQ(VerbGroupRun.FormCode, 4);

  // Nothing before the verb: the subject after it ("can we ...").
  ScopedSentence t("can : kunn/v/0 " KUNN " | we : wij/n/6 | go : ga/v/0 | ? : ?/!!");
  StartVerbChain(1, 1);
  AgreementCodeForMode(4);
  EXPECT_EQ(VerbGroupRun.FormCode, 6);

  // ... except for a modal after a leading "which".
  ScopedSentence u("which : welk/r | can : kunn/v/0 " KUNN " | we : wij/n/6 | . : ./!!");
  StartVerbChain(2, 1);
  AgreementCodeForMode(4);
  EXPECT_EQ(VerbGroupRun.FormCode, 1);
}

TEST_F(VerbChain, SingularSubjectJoinedByAndIsPlural) {
  ScopedSentence s(
      "john : jan/n/1 | and : en/c | mary : marie/n/1 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!");
  StartVerbChain(5, 1);
  AgreementCodeForMode(1);
  EXPECT_EQ(VerbGroupRun.FormCode, 5);

  // Not when the word before "and" opens no phrase.
  ScopedSentence t(
      "x : x/n/2 | john : jan/n/1 | and : en/c | mary : marie/n/1 tp=11 | x : x/v/0 f2=s | work : werk/v/0 | . : ./!!");
  StartVerbChain(6, 1);
  AgreementCodeForMode(1);
  EXPECT_EQ(VerbGroupRun.FormCode, 4);
}

TEST_F(VerbChain, AgreementCodeForModeWithoutSubject) {
  struct Case {
    const char* literal;  // the verb is the last word before "."
    int mode;
    bool singular;
    int code;
  };
  const Case cases[] = {
      {"x : x/d | work : werk/v/0 | . : ./!!", 1, false, 4},
      {"x : x/d | work : werk/v/0 | . : ./!!", 2, false, 1},
      {"x : x/d | work : werk/v/0 | . : ./!!", 4, false, 0},
      {"x : x/d | work : werk/v/0 | . : ./!!", 5, false, 4},
      {"x : x/d | were : werk/v/0 | . : ./!!", 5, false, 5},
      {"have : hebb/v/0 f2=h | work : werk/v/0 | . : ./!!", 5, false, 5},
      {"x : x/d | \"have been\" : werk/v/0 | . : ./!!", 5, false, 5},
      {"i : ik/d | \"have been\" : werk/v/0 | . : ./!!", 5, false, 4},  // "i" before it
      {"x : x/d | work : werk/v/0 | . : ./!!", 6, false, 2},
      {"x : x/d | work : werk/v/0 | . : ./!!", 7, false, 2},
      {"x : x/d | work : werk/v/0 | . : ./!!", 7, true, 3},
      // A mode the table does not hold changes nothing.
      {"x : x/d | work : werk/v/0 | . : ./!!", 3, false, -1},
      {"x : x/d | work : werk/v/0 | . : ./!!", 8, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal + std::string(" mode ") + std::to_string(c.mode));
    ScopedSentence s(c.literal);
    StartVerbChain(static_cast<std::int16_t>(WordCount - 1), 1);
    VerbGroupRun.SingularFlag = c.singular;
    VerbGroupRun.FormCode = -1;
    AgreementCodeForMode(c.mode);
    EXPECT_EQ(VerbGroupRun.FormCode, c.code);
  }
}

TEST_F(VerbChain, AgreementCodeFromSubject) {
  struct Case {
    const char* literal;  // the verb is word 3, the chain word 2
    const char* code;
    char kind;
    bool singular;
    int expected;
  };
  const Case cases[] = {
      {"he : hij/n/1 tp=11 | x : x/v/3 | work : werk/v/0 | . : ./!!", "v", 's', true, 4},
      {"i : ik/n/5 | x : x/v/3 | work : werk/v/0 | . : ./!!", "v", 's', false, 4},
      {"we : wij/n/6 | x : x/v/3 | work : werk/v/0 | . : ./!!", "v", 's', false, 5},
      {"we : wij/n/6 | x : x/v/3 | work : werk/v/0 | . : ./!!", "v", 'h', false, 0},
      {"x : x/d | x : x/v/3 | work : werk/v/0 | . : ./!!", "v", 's', true, 3},
      {"x : x/d | x : x/v/3 | work : werk/v/0 | . : ./!!", "v", 's', false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    StartVerbChain(3, 1);
    VerbGroupRun.SingularFlag = c.singular;
    AgreementCodeFromSubject(c.code, c.kind);
    EXPECT_EQ(VerbGroupRun.FormCode, c.expected);
  }
}

// ---- The tense of a chain ------------------------------------------------------------------

TEST_F(VerbChain, EnglishTenseOfChain) {
  struct Case {
    const char* literal;
    std::int16_t w;
    int mode;
    int code;
  };
  const Case cases[] = {
      // At the start: the first word is an imperative (8), a later one after
      // nothing but a start ... (1).
      {"work : werk/v/0 | . : ./!!", 1, 0, 8},
      // "come and see": a second imperative.
      {"come : kom/v/0 | and : en/c | see : zie/v/0 | . : ./!!", 3, 0, 8},
      // A question opened by its verb agrees with the subject after it; one
      // without a subject keeps the imperative.
      {"x : heb/v/0 | you : jullie/n/8 tp=11 | hunger : honger/n/1 | ? : ?/!!", 1, 0, 11},
      {"come : kom/v/0 | here : hier/d | ? : ?/!!", 1, 0, 8},
      // Only adverbs before the verb.
      {"often : vaak/d | work : werk/v/0 | . : ./!!", 2, 0, 1},
      {"often : vaak/d | worked : werk/v/2 | . : ./!!", 2, 0, 4},
      // An infinitive marker, a modal, "have to": the infinitive.
      {"x : x/n/2 | to : te/1 | work : werk/v/0 | . : ./!!", 3, 0, 1},
      {"x : x/n/2 | \"have to\" lemma=\"have to\" : moet/v/0 | work : werk/v/0 | . : ./!!", 3, 0, 1},
      {"to : te/1 | go : ga/v/0 | and : en/c | see : zie/v/0 | . : ./!!", 4, 1, 1},
      // Mode 0: the subject decides (mode 7).
      {"we : wij/n/6 | often : vaak/d | work : werk/v/0 | . : ./!!", 3, 0, 9},
      // Mode 1 (an "-ing" form) by the class of a "be" chain word.
      {"he : hij/n/1 tp=11 | is lemma=be : is/v/1 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 3},
      {"we : wij/n/6 | were lemma=be : zijn/v/2 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 9},
      {"we : wij/n/6 | be lemma=be : zijn/v/2 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 2},
      {"he : hij/n/1 tp=11 | \"has been\" : ben/v/3 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 3},
      {"we : wij/n/6 | \"have been\" : ben/v/3 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 9},
      {"he : hij/n/1 tp=11 | x : ben/v/3 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 4},
      {"they : zij/n/2 tp=11 | x : ben/v/3 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 5},
      {"he : hij/n/1 tp=11 | x : ben/v/4 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 5},
      {"he : hij/n/1 tp=11 | x : ben/v/5 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 8},
      // A class with no code gives 0, which becomes 1.
      {"he : hij/n/1 tp=11 | x : ben/v/9 f2=s | working : werk/v/1 | . : ./!!", 3, 1, 1},
      // Any other chain word: the plural.
      {"he : hij/n/1 tp=11 | x : x/n/1 | working : werk/v/1 | . : ./!!", 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    StartVerbChain(c.w, 1);
    VerbGroupRun.FormCode = -1;
    EnglishTenseOfChain(c.mode);
    EXPECT_EQ(VerbGroupRun.FormCode, c.code);
  }
}

// A relative clause with a verb of its own between the subject and the
// verb: the verb agrees with the noun before the clause, not with the
// clause's object.
TEST_F(VerbChain, TheSubjectIsTheNounBeforeARelativeClause) {
  const auto code = [](const char* literal, std::int16_t w) {
    ScopedSentence s(literal);
    StartVerbChain(w, 1);
    VerbGroupRun.FormCode = -1;
    EnglishTenseOfChain(0);
    return VerbGroupRun.FormCode;
  };
  const int plural = code("men : mannen/n/6 | come : kom/v/0 | . : ./!!", 2);
  const int singular = code("car : auto/n/1 tp=11 | come : kom/v/0 | . : ./!!", 2);
  ASSERT_NE(plural, singular);
  EXPECT_EQ(code("men : mannen/n/6 | who : die/r | sell : verkopen/v/0 | the : de/t | car : auto/n/1 tp=11 | "
                 "come : "
                 "kom/v/0 | . : ./!!",
                 6),
            plural);
}

TEST_F(VerbChain, ChainWordsThatTheDutchGroupAbsorbs) {
  {
    // "is" before an "-ing" form is written as nothing and tied to it.
    ScopedSentence s("he : hij/n/1 tp=11 | is lemma=be : is/v/1 f2=s | working : werk/v/1 | . : ./!!");
    StartVerbChain(3, 1);
    EnglishTenseOfChain(1);
    EXPECT_EQ(TextsOf(2), "*");
    EXPECT_EQ(PartAt(3, 1).LinkedWord, 2);
  }
  {
    // "can be": the modal decides; "be" is nothing.
    ScopedSentence s("he : hij/n/1 tp=11 | can : kunn/v/0 " KUNN
                     " | be lemma=be : zijn/v/0 f2=s | working : werk/v/1 | . : ./!!");
    StartVerbChain(4, 1);
    EnglishTenseOfChain(1);
    EXPECT_EQ(VerbGroupRun.FormCode, 1);
    EXPECT_EQ(TextsOf(3), "*");
    EXPECT_EQ(PartAt(4, 1).LinkedWord, 3);
  }
  {
    // "would not be ... ?": "would" keeps its modal reading, becomes a past
    // form and, in a question, is written as nothing.
    ScopedSentence s("would : zull/v/0 " ZULL
                     " ; zou/d | not : niet/d | be lemma=be : zijn/v/0 f2=s | working : werk/v/1 | ? : ?/!!");
    StartVerbChain(4, 1);
    EnglishTenseOfChain(1);
    EXPECT_EQ(ReadingCountAt(1), 1);
    EXPECT_EQ(TextsOf(1), "*");
    EXPECT_EQ(ClassCodeAt(1, 1), "2");
  }
  {
    // "will" + "be": the verb's own text goes; in a question right after
    // "will", "will" is written as nothing.
    ScopedSentence s("he : hij/n/1 tp=11 | will : zull/v/0 " ZULL
                     " ; zal/v/0 f2=w | be lemma=be : zijn/v/0 | ? : ?/!!");
    StartVerbChain(3, 1);
    EnglishTenseOfChain(0);
    EXPECT_EQ(VerbGroupRun.FormCode, 1);
    EXPECT_TRUE(PartAt(3, 1).Text.Empty());
    EXPECT_EQ(PartAt(3, 1).EntryCode1, "");
    EXPECT_EQ(TextsOf(2), "*");
  }
  {
    // A future "will" that is no modal makes the verb's Role "w".
    ScopedSentence s("he : hij/n/1 tp=11 | will : zull/v/0 f2=w | work : werk/v/0 | . : ./!!");
    StartVerbChain(3, 1);
    EnglishTenseOfChain(0);
    EXPECT_EQ(RoleAt(3), "w");
    EXPECT_EQ(VerbGroupRun.FormCode, 3);
  }
  {
    // "will be" of class "3": the Role "w" and the plural by mode 6.
    ScopedSentence s("we : wij/n/6 | \"will be\" : ben/v/3 f2=s | working : werk/v/1 | . : ./!!");
    StartVerbChain(3, 1);
    EnglishTenseOfChain(1);
    EXPECT_EQ(RoleAt(3), "w");
    EXPECT_EQ(VerbGroupRun.FormCode, 9);
  }
}

TEST_F(VerbChain, AuxiliaryTenseCode) {
  struct Case {
    const char* literal;  // the participle ("w") is the last word before "."
    int code;
  };
  const Case cases[] = {
      {"it : het/n/4 | be : zijn/v/0 f2=s | done : doe/w/2 | . : ./!!", 1},
      {"it : het/n/4 | is : zijn/v/1 f2=s | done : doe/w/2 | . : ./!!", 3},
      {"they : zij/n/2 tp=11 | were : zijn/v/2 f2=s | done : doe/w/2 | . : ./!!", 2},
      {"we : wij/n/6 | were : zijn/v/2 f2=s | done : doe/w/2 | . : ./!!", 9},
      {"it : het/n/4 | x : zijn/v/4 f2=w | done : doe/w/2 | . : ./!!", 5},
      {"it : het/n/4 | x : zijn/v/5 f2=w | done : doe/w/2 | . : ./!!", 8},
      {"it : het/n/4 | x : zijn/v/7 f2=w | done : doe/w/2 | . : ./!!", 1},
      // "be" after "will" counts as class "3": the future, by mode 7.
      {"we : wij/n/6 | will : zull/v/0 f2=m | be : zijn/v/0 f2=s | done : doe/w/2 | . : ./!!", 9},
      // Class "3" without "will": mode 1.
      {"he : hij/n/1 tp=11 | x : zijn/v/3 f2=s | done : doe/w/2 | . : ./!!", 4},
      // A modal, a noun in "'s", anything else.
      {"it : het/n/4 | can : kunn/v/0 f2=m | done : doe/w/2 | . : ./!!", 1},
      {"it's : het/n/4 | done : doe/w/2 | . : ./!!", 3},
      {"they : zij/n/2 tp=11 | done : doe/w/2 | . : ./!!", 2},
      // At the start of the sentence.
      {"done : doe/w/2 | . : ./!!", 1},
      {"often : vaak/d | done : doe/w/2 | . : ./!!", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    StartVerbChain(static_cast<std::int16_t>(WordCount - 1), 1);
    VerbGroupRun.FormCode = -1;
    AuxiliaryTenseCode();
    EXPECT_EQ(VerbGroupRun.FormCode, c.code);
  }
  // The absorbed "be" form: one reading, no text, adverb codes, tied to the
  // participle; "will be" also gives the Role "w".
  ScopedSentence s(
      "we : wij/n/6 | will : zull/v/0 f2=m | be : zijn/v/0 f2=s ; ben/v/0 f2=s | done : doe/w/2 | . : ./!!");
  StartVerbChain(4, 1);
  AuxiliaryTenseCode();
  EXPECT_EQ(DescribeWord(3), "be : \"\"/d/0 dt=zijn f2=s");
  EXPECT_EQ(PartAt(4, 1).LinkedWord, 3);
  EXPECT_EQ(RoleAt(4), "w");
}

TEST_F(VerbChain, ModalTenseCode) {
  ScopedSentence s("x : x/d | \"has been\" : x/d | can : kunn/v/0 f2=m | . : ./!!");
  StartVerbChain(3, 1);
  ModalTenseCode(1);  // no subject: 0 becomes 1
  EXPECT_EQ(VerbGroupRun.FormCode, 1);
  ModalTenseCode(2);  // no subject, mode 5: 4
  EXPECT_EQ(VerbGroupRun.FormCode, 4);
}

// ---- Small word tests ----------------------------------------------------------------------

TEST_F(VerbChain, NotAfterIAndFollowsLeadingVerbAnd) {
  struct Case {
    const char* literal;
    std::int16_t x;
    bool notAfterI;
    bool followsLeadingVerbAnd;
  };
  const Case cases[] = {
      {"i : ik/n/5 | \"have been\" : ben/v/3 | . : ./!!", 2, false, false},
      // Unknown words between are passed over.
      {"i : ik/n/5 | zomaar src=0 : zomaar | \"have been\" : ben/v/3 | . : ./!!", 3, false, false},
      {"we : wij/n/6 | \"have been\" : ben/v/3 | . : ./!!", 2, true, false},
      {"\"have been\" : ben/v/3 | . : ./!!", 1, true, false},
      {"come : kom/v/0 | and : en/c | see : zie/v/0 | . : ./!!", 3, true, true},
      {"come : kom/v/0 | here : hier/d | and : en/c | see : zie/v/0 | . : ./!!", 4, true, true},
      {"we : wij/n/6 | come : kom/v/0 | and : en/c | see : zie/v/0 | . : ./!!", 4, true, false},
      {"he : hij/n/1 | and : en/c | see : zie/v/0 | . : ./!!", 3, true, false},
      // "or" and "then" join a second instruction as "and" does.
      {"come : kom/v/0 | or : of/c | see : zie/v/0 | . : ./!!", 3, true, true},
      {"come : kom/v/0 | , : ,/** | then : dan/d | see : zie/v/0 | . : ./!!", 4, true, true},
      {"he : hij/n/1 | or : of/c | see : zie/v/0 | . : ./!!", 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(NotAfterI(c.x), c.notAfterI);
    EXPECT_EQ(FollowsLeadingVerbAnd(c.x), c.followsLeadingVerbAnd);
  }
}

TEST_F(VerbChain, MoveWordTo) {
  ScopedSentence s("a : a | dec=1 m1=5 b : b | c : c | d : d");
  MoveWordTo(2, 4);
  EXPECT_EQ(AllTexts(), "a | c | d | b");
  // Formatting stays where it was typed: after the word before the moved one.
  EXPECT_EQ(DescribeWord(4), "dec=1 b : b");
  EXPECT_EQ(DescribeWord(1), "m1=5 a : a");
  MoveWordTo(1, 1);  // nothing
  MoveWordTo(3, 2);  // nothing
  EXPECT_EQ(AllTexts(), "a | c | d | b");
  EXPECT_THROW(MoveWordTo(0, 2), RangeError);
  EXPECT_THROW(MoveWordTo(2, 5), RangeError);
}

// ---- Placement ---------------------------------------------------------------------------

TEST_F(VerbChain, PlaceDutchVerb) {
  struct Case {
    const char* literal;
    std::int16_t w;
    const char* texts;
  };
  const Case cases[] = {
      // Main clause: to the end.
      {"he : hij/n/1 | will : zal/v/0 f2=m | work : werken/v/0 | hard : hard/d | . : ./!!", 3,
       "hij | zal | hard | werken | ."},
      // ... before a subordinate clause without a verb of its own.
      {"he : hij/n/1 | will : zal/v/0 f2=m | work : werken/v/0 | today : vandaag/d | because : omdat/2 | of : van/p"
       " | it : het/n/4 | . : ./!!",
       3, "hij | zal | vandaag | werken | omdat | van | het | ."},
      // The first word.
      {"work : werken/v/0 | hard : hard/d | . : ./!!", 1, "hard | werken | ."},
      // After "to": "om" opens the group.
      {"it : het/n/4 | is : is/v/1 | easy : makkelijk/s | to : te/1 | work : \"te werken\"/v/0 | hard : hard/d"
       " | . : ./!!",
       5, "het | is | makkelijk | om | hard | \"te werken\" | ."},
      // After "not": "not" goes before the verb, unless after "will".
      {"he : hij/n/1 | does lemma=do : doet/v/0 | not : niet/d | work : werken/v/0 | hard : hard/d | . : ./!!", 4,
       "hij | doet | hard | niet | werken | ."},
      {"he : hij/n/1 | will : zal/v/0 | not : niet/d | work : werken/v/0 | hard : hard/d | . : ./!!", 4,
       "hij | zal | niet | hard | werken | ."},
      // "is able to" + verb: the verb stays by its "to".
      {"he : hij/n/1 | \"is able to\" : kan/v/0 | work : werken/v/0 | hard : hard/d | . : ./!!", 3,
       "hij | kan | werken | hard | ."},
      // An adverb before the verb is looked through for "to".
      {"it : het/n/4 | to : te/1 | quickly : snel/d | work : werken/v/0 | hard : hard/d | . : ./!!", 4,
       "het | om | snel | hard | werken | ."},
      // A subordinate clause: to the clause boundary.
      {"he : hij/n/1 | will : zal/v/0 | work : werken/v/0 | hard : hard/d | because : omdat/2 | he : hij/n/1"
       " | can : kan/v/0 | . : ./!!",
       3, "hij | zal | hard | werken | omdat | hij | kan | ."},
      // ... with "not" before the verb.
      {"he : hij/n/1 | can : kan/v/0 | not : niet/d | work : werken/v/0 | hard : hard/d | because : omdat/2"
       " | he : hij/n/1 | is : is/v/1 | . : ./!!",
       4, "hij | kan | hard | niet | werken | omdat | hij | is | ."},
      // A relative clause after the object, with or without its pronoun:
      // the verb goes before it.
      {"he : hij/n/1 | will : zal/v/0 | sell : verkopen/v/0 | the : het/t | house : huis/n/4 | that : dat/r"
       " | is : is/v/1 | old : oud/a | . : ./!!",
       3, "hij | zal | het | huis | verkopen | dat | is | oud | ."},
      {"he : hij/n/1 | will : zal/v/0 | sell : verkopen/v/0 | the : het/t | house : huis/n/4 | we : wij/n/2"
       " | need : nodig/v/0 | . : ./!!",
       3, "hij | zal | het | huis | verkopen | wij | nodig | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupRun.HeadCode = "v";
    PlaceDutchVerb(c.w);
    EXPECT_EQ(AllTexts(), c.texts);
  }
}

// A passive's "worden" after a modal goes with its participle to the end
// of the clause, also after "not" or an adverb; after "will" and without a
// modal it stays.
TEST_F(VerbChain, PlaceDutchVerbKeepsAModalPassivesWordenWithItsParticiple) {
  struct Case {
    const char* literal;
    std::int16_t w;
    const char* texts;
  };
  const Case cases[] = {
      {"levels : niveaus/n/2 | can : kunnen/v/0 f2=m | be : worden/d | chosen : gekozen/w | by : door/p"
       " | name : naam/n/1 | . : ./!!",
       4, "niveaus | kunnen | door | naam | worden | gekozen | ."},
      {"it : het/n/4 | must : moet/v/0 f2=m | not : niet/d | be : worden/d | removed : verwijderd/w"
       " | today : vandaag/d | . : ./!!",
       5, "het | moet | vandaag | niet | worden | verwijderd | ."},
      // "niet" stays before a phrase of manner; an adverb between "be" and
      // the participle leaves "worden" to its participle all the same.
      {"they : zij/n/2 | can : kunnen/v/0 f2=m | not : niet/d | be : worden/d | installed : geinstalleerd/w"
       " | together : samen/d | . : ./!!",
       5, "zij | kunnen | niet | samen | worden | geinstalleerd | ."},
      {"levels : niveaus/n/2 | can : kunnen/v/0 f2=m | be : worden/d | simultaneously : gelijktijdig/d"
       " | chosen : gekozen/w | by : door/p | name : naam/n/1 | . : ./!!",
       5, "niveaus | kunnen | gelijktijdig | door | naam | worden | gekozen | ."},
      {"it : het/n/4 | is : wordt/v/0 | removed : verwijderd/w | today : vandaag/d | . : ./!!", 3,
       "het | wordt | vandaag | verwijderd | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupRun.HeadCode = "w";
    PlaceDutchVerb(c.w);
    EXPECT_EQ(AllTexts(), c.texts);
  }
}

TEST_F(VerbChain, PlaceDutchVerbMarksOmAndSwapsAnAdverbPart) {
  {
    ScopedSentence s("it : het/n/4 | to : te/1 ; naar/p | work : werken/v/0 | hard : hard/d | . : ./!!");
    VerbGroupRun.HeadCode = "v";
    PlaceDutchVerb(3);
    EXPECT_EQ(DescribeWord(2), "to mark=m : om/1 dt=te");
  }
  {
    // The verb now closes the clause: an adverb part before it goes after.
    ScopedSentence s(
        "he : hij/n/1 | will : zal/v/0 | work : niet/d + werken/v/0 f2=H pn=3 link=2 | hard : hard/d"
        " | . : ./!!");
    VerbGroupRun.HeadCode = "v";
    PlaceDutchVerb(3);
    // The second part takes only the adverb's text and the NUL code.
    EXPECT_EQ(
        DescribeWord(4),
        "work : werken g=v og=d c=0 oc=\"\" dt=niet f2=H pn=3 link=2 + niet g=\\0 og=v c=0 dt=werken f2=H pn=3 link=2");
  }
  {
    // A passive after "to be": "om te", nothing moves.
    ScopedSentence s(
        "it : het/n/4 | has : moet/v/0 | to : naar/p | be : */v/0 | done : gedaan/w/2 | now : nu/d | . : ./!!");
    VerbGroupRun.HeadCode = "w";
    PlaceDutchVerb(5);
    EXPECT_EQ(AllTexts(), "het | moet | \"om te\" | * | gedaan | nu | .");
  }
}

TEST_F(VerbChain, PlaceDutchVerbMovesTheAbsorbedAuxiliary) {
  {
    // Main clause, verb last: the absorbed auxiliary goes right before it.
    ScopedSentence s("he : hij/n/1 | has : heeft/v/0 | always : altijd/d | gone : gegaan/v/2 | . : ./!!");
    VerbGroupRun.HeadCode = "v";
    VerbGroupRun.AuxiliaryAbsorbed = true;
    VerbGroupRun.AbsorbedWord = 2;
    PlaceDutchVerb(4);
    EXPECT_EQ(AllTexts(), "hij | altijd | heeft | gegaan | .");
  }
  {
    // Subordinate clause: verb and auxiliary go before the boundary.
    ScopedSentence s(
        "he : hij/n/1 | has : heeft/v/0 | gone : gegaan/v/2 | home : naar-huis/d | because : omdat/2"
        " | he : hij/n/1 | can : kan/v/0 | . : ./!!");
    VerbGroupRun.HeadCode = "v";
    VerbGroupRun.AuxiliaryAbsorbed = true;
    VerbGroupRun.AbsorbedWord = 2;
    PlaceDutchVerb(3);
    EXPECT_EQ(AllTexts(), "hij | naar-huis | heeft | gegaan | omdat | hij | kan | .");
  }
}

}  // namespace
}  // namespace zr
