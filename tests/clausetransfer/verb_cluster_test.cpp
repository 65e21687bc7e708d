// The verb-cluster rules, the auxiliary and modal cascade with its agreement
// and word order, and the ability rules, on hand-built clauses whose finite
// and closing verbs the test names as the clause rule sets would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/clausetransfer/clause_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ClauseCells;
using test::DescribeSentence;
using test::English;
using test::Forms;
using test::kDutchToEnglish;
using test::ScopedSentence;
using test::TextsOf;

// One VerbClusterRules call with the cells of a clause.
struct ClusterRun {
  // The fields below are passed to VerbClusterRules, which may change finite, closing, handled,
  // code and resume, so a test reads them after Run.
  ClauseCells cells;
  std::uint8_t subjectPart = 1;
  std::int16_t finite = 0;
  std::int16_t finitePart = 1;
  std::int16_t context = 0;
  std::int16_t closing = 0;
  std::int16_t closingPart = 1;
  // Starts at 1; a run in which no rule applies leaves it 0, as NoRuleChangesNothing and
  // ClosingVerbOutsideTheSentenceIsNoGroup check.
  std::uint8_t handled = 1;
  std::uint8_t code = 0;
  std::int16_t resume = 0;
  std::uint8_t fronted = 0;

  // A context of 0 stands for the finite verb itself, so most tests set only finite and closing.
  // Fronted is copied into the work before the call.
  void Run() {
    ClauseWork work = cells.Work(1, 0);
    work.Fronted = fronted;
    VerbClusterRules(work, cells.subjectWord, cells.subjectStart, subjectPart, finite, finitePart,
                     context != 0 ? context : finite, closing, closingPart, handled, cells.skip, code, resume);
  }
};

// The subject's word and its start are the same single word, word 1 unless the test names another.
// Word numbers count from 1, so Cluster(2, 3) names the second word as finite and the third as
// closing.
ClusterRun Cluster(std::int16_t finite, std::int16_t closing, std::uint8_t subject = 1) {
  ClusterRun r;
  r.finite = finite;
  r.closing = closing;
  r.cells.subjectWord = r.cells.subjectStart = subject;
  return r;
}

class VerbClusterRulesTest : public test::ShippedIrregularFormsTest {};

TEST_F(VerbClusterRulesTest, FutureWithZullen) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 | zal lemma=zull : shall/v tp=31 | komen lemma=kom : come/v sem=43 | . : ./!!",
      kDutchToEnglish);
  // "zal" is word 2 and "komen" word 3; resume 4 is the full stop, the first word after the
  // closing verb.
  ClusterRun r = Cluster(2, 3);
  r.Run();
  EXPECT_EQ(English(), "he will come .");
  EXPECT_EQ(r.handled, 1);
  EXPECT_EQ(r.code, kMainClause);
  EXPECT_EQ(r.resume, 4);
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(VerbClusterRulesTest, ZullenWithNietBeforeTheClosingVerbReadsWillNot) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 | zal lemma=zull : shall/v f2=m tp=31 ; will/v f2=m | het : it/n/4 | niet : not/d | "
      "doen lemma=do : do/v sem=43 | . : ./!!",
      kDutchToEnglish);
  ClusterRun r = Cluster(2, 5);
  r.Run();
  // Both readings of "zal" collapse into one, whose text takes in the negation.
  const std::int16_t zal = test::WordOf("zal");
  EXPECT_EQ(test::ReadingCountAt(zal), 1);
  EXPECT_EQ(TextsOf(zal), "\"will not\"");
  // "niet" is silent: no text, and no longer the form "niet".
  EXPECT_EQ(test::WordOf("niet"), 0);
  EXPECT_EQ(English().find("not ."), std::string::npos);
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(VerbClusterRulesTest, ProgressiveGivesEveryReadingOfTheClosingVerbItsIngForm) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 | is lemma=zijn : is/v f2=s tp=31 | werken lemma=werk : work/v sem=43 ; labour/v sem=43 | "
      ". : ./!!",
      kDutchToEnglish);
  ClusterRun r = Cluster(2, 3);
  r.Run();
  EXPECT_EQ(TextsOf(3), "working ; labouring");
  EXPECT_EQ(r.handled, 1);
}

TEST_F(VerbClusterRulesTest, ClosingAuxiliaryAfterAParticipleSwapsTheRoles) {
  ScopedSentence s(
      "dat : that/2 | het : it/n/4 | gelezen lemma=lez : read/v f3=g | wordt lemma=word : is/v f2=w tp=31 | . : ./!!",
      kDutchToEnglish);
  // The subject "het" is word 2. "gelezen" (3) is named finite and "wordt" (4) closing; the call
  // swaps them through the references, so afterwards finite points at "wordt" and resume is 5,
  // past it.
  ClusterRun r = Cluster(3, 4, 2);
  r.Run();
  EXPECT_EQ(FormAt(r.finite).str(), "wordt");
  EXPECT_EQ(FormAt(r.closing).str(), "gelezen");
  EXPECT_EQ(r.cells.skip, 1);
  EXPECT_EQ(r.resume, 5);
}

TEST_F(VerbClusterRulesTest, AuxiliaryGroupThatNoSubRuleTakesIsNotHandled) {
  // The conditions of the auxiliary branch hold (the clause ends after the
  // closing verb), so the code and the resume word are set, but no sub-rule
  // applies.
  ScopedSentence s("hij : he/n/1 | heeft lemma=hebb : has/v f2=h | boek : book/n/4 | . : ./!!", kDutchToEnglish);
  ClusterRun r = Cluster(2, 3);
  // A fronted clause gives kInvertedClause instead of kMainClause.
  r.fronted = 1;
  r.Run();
  EXPECT_EQ(r.handled, 0);
  EXPECT_EQ(r.code, kInvertedClause);
  EXPECT_EQ(r.resume, 4);
}

TEST_F(VerbClusterRulesTest, AfterTheCascadeTheScanResumesPastTheVerbsThatFollowTheClosingVerb) {
  // The closing verb is always word 3. With one, two or three verbs in the cluster, the resume
  // word is 4, 5 or 6: the full stop after the last of them.
  struct Case {
    const char* cluster;
    std::int16_t resume;
  } const cases[] = {
      {"lezen lemma=lez : read/v sem=43", 4},
      {"kunnen : can/v f2=m sem=43 | lezen lemma=lez : read/v sem=43", 5},
      {"kunnen : can/v f2=m sem=43 | blijven lemma=blijf : stay/v sem=43 | lezen lemma=lez : read/v sem=43", 6},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string("hij lemma=hij : he/n/1 | wil lemma=will : wants/v f2=m | ") + c.cluster +
                         " | . : ./!!",
                     kDutchToEnglish);
    ClusterRun r = Cluster(2, 3);
    r.Run();
    EXPECT_EQ(r.resume, c.resume) << c.cluster;
    EXPECT_EQ(r.code, kMainClause);
    EXPECT_EQ(r.cells.skip, 1) << c.cluster;
  }
}

TEST_F(VerbClusterRulesTest, TeInfinitiveAtTheClauseEnd) {
  ScopedSentence s(
      "hij lemma=hij : he/n/1 | begint lemma=begin : begins/v | te : to/1 | lezen lemma=lez : read/v sem=43 | . : ./!!",
      kDutchToEnglish);
  // "te" at word 3 lies between finite "begint" (2) and closing "lezen" (4); resume 5 is past
  // "lezen".
  ClusterRun r = Cluster(2, 4);
  r.Run();
  EXPECT_EQ(r.handled, 1);
  EXPECT_EQ(r.code, kMainClause);
  EXPECT_EQ(r.resume, 5);
}

TEST_F(VerbClusterRulesTest, NoRuleChangesNothing) {
  ScopedSentence s("hij : he/n/1 | loopt lemma=loop : walks/v | snel : fast/d | weg : away/d | . : ./!!",
                   kDutchToEnglish);
  const std::string before = DescribeSentence();
  ClusterRun r = Cluster(2, 3);
  // An odd preset, so a surviving 9 shows the code was not written when no rule applied.
  r.code = 9;
  r.Run();
  EXPECT_EQ(r.handled, 0);
  EXPECT_EQ(r.code, 9);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST_F(VerbClusterRulesTest, ClosingVerbOutsideTheSentenceIsNoGroup) {
  ScopedSentence s("hij : he/n/1 | komt : comes/v | . : ./!!", kDutchToEnglish);
  // A closing word of 0 lies before the first word, so no group is formed.
  ClusterRun r = Cluster(2, 0);
  r.Run();
  EXPECT_EQ(r.handled, 0);
}

}  // namespace
}  // namespace zr
