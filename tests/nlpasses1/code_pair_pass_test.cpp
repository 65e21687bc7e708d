// The code-pair pass on hand-built sentences: which code pairs of a noun
// survive, decided by the word that ends its phrase on the left or, for a
// noun still ambiguous, by a noun further left or the verb that closes its
// clause.
#include "core/nl_en/code_pair_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/word_table.h"
#include "tests/nlpasses1/pass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Pairs;
using test::ScopedSentence;
using test::TextsOf;

// One hand-built sentence for the code-pair pass: a label, the sentence in the builder's notation,
// and the words whose part 1 pairs are checked afterwards.
struct PairTest {
  const char* what;
  const char* literal;
  // (word, its part 1 pairs) after the pass
  std::vector<std::pair<int, const char*>> expected;
};

// Each case gets its own sentence and one run of CodePairPass. Only the words listed in `expected`
// are compared, so any other word may change without failing the case.
void ExpectPairs(std::initializer_list<PairTest> cases) {
  for (const PairTest& c : cases) {
    // With many cases in one list, the label and literal in the failure message show which
    // sentence failed.
    SCOPED_TRACE(std::string(c.what) + ": " + c.literal);
    ScopedSentence s(c.literal, 1);
    // The count is taken before the pass, so the check after it fails if the pass inserts or
    // deletes a word. The pass may only narrow or reorder pairs.
    const std::int16_t words = WordCount;
    CodePairPass();
    EXPECT_EQ(WordCount, words);
    // Pairs gives the part 1 pairs as comma-separated text, so "44" means a single pair is left
    // and "14,44" means both are kept.
    for (const auto& [w, pairs] : c.expected) EXPECT_EQ(Pairs(w, 1), pairs) << "word " << w;
  }
}

// A preposition of class 4 keeps only the code-4 pairs on the adjective and the noun behind it,
// turning 14,44 into 44. A participle whose only pair is 23 stops the leftward walk, so the noun
// keeps both pairs. A participle with pair 11 is stepped over.
TEST(CodePairPass, APrepositionSettlesThePhraseAfterIt) {
  ExpectPairs({
      {"the pairs of the preposition's class stay",
       R"(met : with/p/4 | de : the/t | grote : big/a tp=14,44 | man : man/n/1 tp=14,44 | . : ./!!)",
       {{3, "44"}, {4, "44"}}},
      // MatchesPronounPerson fails (no pair of code 3), yet the matching
      // pair of the adjective comes first, the person characters staying.
      {"a preposition of another person still promotes",
       R"(met : with/p/3 | grote : big/a tp=1a,3b | man : man/n/1 tp=14,44 | . : ./!!)",
       {{2, "3a,1b"}, {3, "14,44"}}},
      {"a participle that does not agree ends the walk before the preposition",
       R"(met : with/p/4 | de : the/t | gekochte : bought/r tp=23 | man : man/n/1 tp=14,44 | . : ./!!)",
       {{4, "14,44"}}},
      {"a participle that agrees is passed over",
       R"(met : with/p/4 | de : the/t | gekochte : bought/r tp=11 | man : man/n/1 tp=14,44 | . : ./!!)",
       {{4, "44"}}},
  });
}

// The object takes the code-1 pair: the noun's 11,41 becomes 11 and the adjective's 1a,4b becomes
// 1a. When the verb lacks f1=t, its up/p/4 particle acts as a class-4 preposition and leaves 41
// instead.
TEST(CodePairPass, AVerbOfFeatureTTakesTheNounAsObject) {
  ExpectPairs({
      {"the candidate pairs go",
       R"(hij : he/n/5 | ziet : sees/v f1=t | de : the/t | grote : big/a tp=1a,4b | man : man/n/1 tp=11,41 | . : ./!!)",
       {{4, "1a"}, {5, "11"}}},
      {"its particle part is passed over",
       R"(ziet : sees/v f1=t + up/p/4 | de : the/t | man : man/n/1 tp=11,41 | . : ./!!)",
       {{3, "11"}}},
      // Without the feature the particle is a preposition of class 4.
      {"a particle of another verb is a preposition",
       R"(ziet : sees/v + up/p/4 | de : the/t | man : man/n/1 tp=11,41 | . : ./!!)",
       {{3, "41"}}},
  });
}

// In a clause after "dat", man (11) and vrouw (13) come before "belt" with its class-4 particle.
// The second noun takes code 4 and keeps its 3, giving 43. In the third case the particles of
// "bellen" and "halen" turn jan into 41 and vrouw into 43, while man stays 11.
TEST(CodePairPass, TwoSubjectMarkedNounsBeforeAParticleVerb) {
  ExpectPairs({
      {"the second becomes a candidate",
       R"(dat : that/2 | de : the/t | man : man/n/1 tp=11 | de : the/t | vrouw : woman/n/3 tp=13 | belt : calls/v + up/p/4 | , : ,/** | hij : he/n/1 | komt : comes/v | . : ./!!)",
       {{3, "11"}, {5, "43"}}},
      {"no particle, no change",
       R"(dat : that/2 | de : the/t | man : man/n/1 tp=11 | de : the/t | vrouw : woman/n/3 tp=13 | belt : calls/v | , : ,/** | hij : he/n/1 | komt : comes/v | . : ./!!)",
       {{5, "13"}}},
      {"a te-infinitive with a particle, and the object after of",
       R"(dat : that/2 | de : the/t | man : man/n/1 tp=11 | jan : john/n/1 tp=11 | belooft : promises/v | te : to/p | bellen : call/v + up/p/4 | of : or/c | de : the/t | vrouw : woman/n/3 tp=13 | komt : comes/v | te : to/p | halen : fetch/v + up/p/4 | . : ./!!)",
       {{3, "11"}, {4, "41"}, {10, "43"}}},
  });
}

// Noun 11,41 is settled to 41 or 11 by the class of the closing verb's particle, or to 41 when
// pronoun "hij" stands further left. Each of the last four cases leaves both pairs: a modal before
// no w-kind verb, a verb followed by an adverb, a noun at word 1, and a noun marked src=0.
TEST(CodePairPass, AnAmbiguousNounIsResolvedByItsNeighbours) {
  ExpectPairs({
      {"a pronoun further left is the subject",
       R"(hij : he/n/5 | vaak : often/d | de : the/t | grote : big/a tp=1a,4a | man : man/n/1 tp=11,41 | lacht : laughs/v | . : ./!!)",
       {{4, "4a"}, {5, "41"}}},
      {"the closing verb's particle of class 4",
       R"(de : the/t | man : man/n/1 tp=11,41 | belt : calls/v + up/p/4 | . : ./!!)",
       {{2, "41"}}},
      {"the closing verb's particle of class 1",
       R"(de : the/t | man : man/n/1 tp=11,41 | belt : calls/v + up/p/1 | . : ./!!)",
       {{2, "11"}}},
      {"a modal takes the particle of the verb after it",
       R"(de : the/t | man : man/n/1 tp=11,41 | moet : must/v f2=m | opbellen : call/v + up/p/4 | worden : be/v f2=w | . : ./!!)",
       {{2, "41"}}},
      {"but only before a verb of kind w",
       R"(de : the/t | man : man/n/1 tp=11,41 | moet : must/v f2=m | opbellen : call/v + up/p/4 | . : ./!!)",
       {{2, "11,41"}}},
      {"a verb that closes no clause",
       R"(de : the/t | man : man/n/1 tp=11,41 | belt : calls/v + up/p/4 | morgen : tomorrow/d | . : ./!!)",
       {{2, "11,41"}}},
      {"a noun at word 1 is left alone",
       R"(man : man/n/1 tp=11,41 | belt : calls/v + up/p/4 | . : ./!!)",
       {{1, "11,41"}}},
      {"an unknown word is no noun position",
       R"(de : the/t | man src=0 : man/n/1 tp=11,41 | belt : calls/v + up/p/4 | . : ./!!)",
       {{2, "11,41"}}},
  });
}

// The noun has two readings, and only "houses" is left after the pass. TextsOf would otherwise
// list both, joined by " ; ".
TEST(CodePairPass, AnAdjectiveSettlesTheNumberOfTheNoun) {
  ScopedSentence s(R"(de : the/t | grote : big/a tp=12 | huizen : house/n/1 ; houses/33/2 | . : ./!!)", 1);
  CodePairPass();
  EXPECT_EQ(TextsOf(3), "houses");
}

// The state is filled in by hand, so PromoteMatchingPairs runs without the surrounding pass.
TEST(PromoteMatchingPairs, OnlyTheCodesChangePlaces) {
  ScopedSentence s(
      R"(van : of/p/3 | grote : big/a tp=1a,3b | man : man/n/1 tp=1x,2y,3z | ooit : ever/d tp=1a,3b | . : ./!!)", 1);
  CodePairState state;
  state.W = 1;
  state.P = 1;
  state.i = 3;
  state.k = 1;
  // In each changed word, the first pair with code 3 (the class of the preposition at word 1)
  // swaps codes with the first pair. The second characters a, b and x, y, z stay where they were,
  // so 1x,2y,3z becomes 3x,2y,1z.
  PromoteMatchingPairs(state);
  EXPECT_EQ(Pairs(2, 1), "3a,1b");
  EXPECT_EQ(Pairs(3, 1), "3x,2y,1z");
  EXPECT_EQ(Pairs(4, 1), "1a,3b");  // beyond the noun, and no adjective
  // W + 1 > i: nothing.
  state.i = 1;
  PromoteMatchingPairs(state);
  EXPECT_EQ(Pairs(2, 1), "3a,1b");
}

}  // namespace
}  // namespace zr
