// The rule sets as AgreeVerbWithSubject runs them: chosen by the verb
// part's class number, followed by the inflection of every reading (not in
// mode "l" when a rule set asked for the other direction), and by placing
// an infinitive that a rule set gave to a modal after that modal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/cursor.h"
#include "core/model/word_table.h"
#include "core/nl_en/subject_verb_agreement.h"
#include "tests/agreement/agreement_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::kDutchToEnglish;
using test::ScopedSentence;
using test::TextsOf;

std::string Forms() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " " : "") + FormAt(a).str();
  return out;
}

class ThroughAgreementTest : public test::AgreementTest {
 protected:
  // One call as the clause rules make it; returns the retry flag.
  std::uint8_t Agree(std::int16_t a, std::uint8_t subject, char mode) {
    std::uint8_t subjectWord = subject;
    std::uint8_t flag = 0;
    std::uint8_t retry = 0;
    AgreeVerbWithSubject(0, a, 1, subjectWord, flag, subject != 0 ? 1 : 0, mode,
                         mode == 'l' ? PrevPosition : NextPosition, retry);
    return retry;
  }
};

TEST_F(ThroughAgreementTest, ARetryInModeLLeavesTheVerbForTheSecondCall) {
  struct Case {
    const char* sentence;
    std::int16_t verb;
    const char* afterRight;  // the verb word after the call in mode "r"
  };
  const Case cases[] = {
      {"snel : fast/d | werkte : work/v | hij : he/n/1 | . : ./!!", 2, "werkte : worked/v dt=work tp=01"},
      {"snel : fast/d | werkt : work/v sem=37 | hij : he/n/1 | . : ./!!", 2, "werkt : works/v dt=work tp=31 sem=37"},
      {"snel : fast/d | werkten : work/v sem=42 | zij : they/n/2 | . : ./!!", 2,
       "werkten : worked/v dt=work tp=02 sem=42"},
      // (Class 22 asks only when it cannot search to the left at all.)
      {"werkte : work/v sem=22 | hij : he/n/1 | zo : so/d | . : ./!!", 1, "werkte : worked/v dt=work tp=01 sem=22"},
      {"snel : fast/d | werken : work/v sem=43 | zij : they/n/2 | . : ./!!", 2, "werken : work/v tp=32 sem=43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    const std::string before = DescribeWord(c.verb);
    EXPECT_EQ(Agree(c.verb, 0, 'l'), 1);
    EXPECT_EQ(DescribeWord(c.verb), before);
    EXPECT_EQ(Agree(c.verb, 0, 'r'), 0);
    EXPECT_EQ(DescribeWord(c.verb), c.afterRight);
  }
}

TEST_F(ThroughAgreementTest, APresentInTOfClass0AgreesAsClass37) {
  {
    ScopedSentence s("hij : he/n/1 | werkt : work/v | . : ./!!", kDutchToEnglish);
    EXPECT_EQ(Agree(2, 1, 'l'), 0);
    EXPECT_EQ(DescribeWord(2), "werkt : works/v dt=work tp=31");
  }
  {
    // After "ik" the form stays in class 0.
    ScopedSentence s("ik : I/n/5 | werkt : work/v | . : ./!!", kDutchToEnglish);
    EXPECT_EQ(Agree(2, 1, 'l'), 0);
    EXPECT_EQ(DescribeWord(2), "werkt : work/v tp=11");
  }
}

TEST_F(ThroughAgreementTest, EveryReadingAgreesAsTheFirst) {
  ScopedSentence s("zij : she/n/3 ; they/n/2 | gingen : go/v sem=42 ; walk/v sem=42 | . : ./!!", kDutchToEnglish);
  EXPECT_EQ(Agree(2, 0, 'l'), 0);
  EXPECT_EQ(DescribeWord(2), "gingen : went/v dt=go tp=02 sem=42 ; walked/v dt=walk tp=02 sem=42");
  EXPECT_EQ(TextsOf(1), "they");
}

TEST_F(ThroughAgreementTest, TheInfinitiveOfAModalFoundByClass43MovesAfterIt) {
  {
    ScopedSentence s("hij : he/n/1 | kan : can/v f2=m | het : it/n/4 tp=41 | lezen : read/v sem=43 | . : ./!!",
                     kDutchToEnglish);
    EXPECT_EQ(Agree(4, 0, 'l'), 0);
    EXPECT_EQ(Forms(), "hij kan lezen het .");
    EXPECT_EQ(DescribeWord(3), "lezen role=m : read/v tp=00 sem=43");
  }
  {
    // "niet" comes along in front of the infinitive.
    ScopedSentence s(
        "hij : he/n/1 | kan : can/v f2=m | het : it/n/4 tp=41 | niet : not/d | lezen : read/v sem=43 | . : ./!!",
        kDutchToEnglish);
    EXPECT_EQ(Agree(5, 0, 'l'), 0);
    EXPECT_EQ(Forms(), "hij kan niet lezen het .");
  }
}

TEST_F(ThroughAgreementTest, AFutureMadeByClass43) {
  ScopedSentence s(
      "hij : he/n/1 | zal lemma=zull : will/v f2=w | het : it/n/4 tp=41 | lezen : read/v sem=43 | . : ./!!",
      kDutchToEnglish);
  EXPECT_EQ(Agree(4, 0, 'l'), 0);
  EXPECT_EQ(Forms(), "hij zal lezen het .");
  EXPECT_EQ(TextsOf(2), "will");
  EXPECT_EQ(TextsOf(3), "read");
}

}  // namespace
}  // namespace zr
