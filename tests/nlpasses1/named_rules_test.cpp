// The rules inside the noun-phrase case, adjective-noun run and code-pair
// passes report their names to the trace, with the words they changed,
// and stay silent where they change nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/model/reading_compare.h"
#include "core/model/rule_trace.h"
#include "core/nl_en/code_pair_pass.h"
#include "core/nl_en/noun_phrase_case_pass.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

struct TracedCase {
  void (*pass)();
  const char* literal;
  const char* trace;  // the rule lines the pass records
};

// The trace switched on for one test, and off again whatever happens.
class TraceOn {
 public:
  TraceOn() {
    RuleTrace.On = true;
    RuleTrace.Pending.clear();
  }
  ~TraceOn() {
    RuleTrace.On = false;
    RuleTrace.Pending.clear();
  }
};

TEST(NamedRules, PassesInsideReportTheRulesThatChangedTheSentence) {
  const TracedCase cases[] = {
      {&NounPhraseCasePass, R"(met : with/p/4 | de : the/t | oude : old/a | man : man/n/1 | . : ./!!)",
       "    noun-phrase-case/case-of-noun: man=man\n"
       "    noun-phrase-case/modifiers-agree: oude=old\n"},
      {&NounPhraseCasePass, R"(de : the/t | man : man/n/1 ; man/n/1 | . : ./!!)",
       "    noun-phrase-case/merge-equivalent-readings: man=man\n"
       "    noun-phrase-case/case-of-noun: man=man\n"},
      {&NounPhraseCasePass, R"(de : the/t | oude : old/a ; old/a + man/n/1 | auto : car/n/1 | . : ./!!)",
       "    noun-phrase-case/adjective-or-adjective-noun: oude=old\n"
       "    noun-phrase-case/case-of-noun: auto=car\n"
       "    noun-phrase-case/modifiers-agree: oude=old\n"},
      {&NounPhraseCasePass, R"(de : the/t | man : man/n/1 | werk : work/n/4 ; works/v sem=43 | . : ./!!)",
       "    noun-phrase-case/case-of-noun: man=man\n"
       "    noun-phrase-case/noun-or-verb: werk=work\n"
       "    noun-phrase-case/case-of-noun: werk=work\n"},
      {&NounPhraseCasePass, R"(rijke : rich/n/2 ; rich/a | lachen : laugh/v ; funny/a | . : ./!!)",
       "    noun-phrase-case/case-of-noun: rijke=rich\n"
       "    noun-phrase-case/boundary-after-lone-noun: lachen=laugh\n"},
      {&ScanAdjectiveNounRuns, "a role=d : one/n/1 | b role=d : two/n/1 | . : ./!!",
       "    adjective-noun-runs/last-group-first: b=two a=one\n"},
      {&CodePairPass, R"(met : with/p/4 | de : the/t | grote : big/a tp=14,44 | man : man/n/1 tp=14,44 | . : ./!!)",
       "    code-pairs/preposition-before-noun: grote=big man=man\n"},
      {&CodePairPass,
       R"(hij : he/n/5 | ziet : sees/v f1=t | de : the/t | grote : big/a tp=1a,4b | man : man/n/1 tp=11,41 | . : ./!!)",
       "    code-pairs/verb-takes-object: grote=big man=man\n"},
      // Nothing to change: nothing recorded.
      {&CodePairPass, R"(hij : he/n/5 | loopt : walks/v | . : ./!!)", ""},
  };
  for (const TracedCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    TraceOn trace;
    c.pass();
    EXPECT_EQ(RuleTrace.Pending, c.trace);
  }
}

}  // namespace
}  // namespace zr
