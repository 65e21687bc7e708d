// Named rules and the sentence trace.
//
// A rule that may change the sentence is called through NamedRule (or the
// ZR_RULE shorthand) with a stable name of the system's own, "group/rule"
// ("pre-selection/you-as-plural"). With the trace off that is the plain
// call and a test of one flag. With the trace on, the word table's
// fingerprint (one number per word, over every reading and part) is taken
// before the call and compared after it; a rule that changed the sentence
// is recorded with the words it touched, as they read after it ("form=text",
// "-form" for a word it removed; see ChangedWords). The sentence loop prints the record per
// stage (core/run/sentence_pipeline.h).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zr {

struct RuleTraceState {
  bool On = false;
  // The lines recorded since the last stage was printed, each ended by '\n'.
  std::string Pending;
};
extern RuleTraceState RuleTrace;

// The fingerprint of the word table: WordCount numbers, one per word.
struct SentencePrint {
  std::vector<std::uint64_t> Words;
  std::vector<std::string> Forms;  // first reading's Form of each word
};

SentencePrint TakeSentencePrint();

// The words of the table now that differ from before, as "form=text ..."
// (empty when nothing changed): with the same number of words, each word
// that differs; otherwise the stretch between the longest common head and
// tail of the two prints ("-form" for each word lost when the stretch is
// empty).
std::string ChangedWords(const SentencePrint& before);

// Records name with the words changed since before, when any changed.
void RecordRuleFiring(const char* name, const SentencePrint& before);

// The traced call, kept out of line and cold so that a named rule's call
// site stays the plain call and a test of the flag.
template <class Rule>
[[gnu::noinline, gnu::cold]] decltype(auto) TracedRuleCall(const char* name, Rule& rule) {
  const SentencePrint before = TakeSentencePrint();
  if constexpr (std::is_void_v<decltype(rule())>) {
    rule();
    RecordRuleFiring(name, before);
  } else {
    decltype(auto) result = rule();
    RecordRuleFiring(name, before);
    return result;
  }
}

template <class Rule>
inline decltype(auto) NamedRule(const char* name, Rule&& rule) {
  if (!RuleTrace.On) [[likely]]
    return rule();
  return TracedRuleCall(name, rule);
}

}  // namespace zr

// The call expression run as the rule of that name: ZR_RULE("you", YouRule(i)).
#define ZR_RULE(name, call) ::zr::NamedRule(name, [&]() -> decltype(auto) { return call; })
