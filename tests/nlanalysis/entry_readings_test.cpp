// The entry reader over the fixture dictionary: the phrase search, marked
// phrases, the idiom reading builder and the readings of phrases whose verb
// stands later in the sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_word_memo.h"
#include "core/nl_words/entry_readings.h"
#include "core/run/word_lookup.h"
#include "nlanalysis/analysis_harness.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

class EntryReadingsTest : public DutchAnalysisTest {
 protected:
  static std::string PhraseSearchOutcome();
};

struct GroupCase {
  std::vector<std::string> tokens;
  const char* texts;
  const char* sources;
};

TEST_F(EntryReadingsTest, PhraseSearch) {
  const GroupCase cases[] = {
      // "rekening houd" has the stem variants "hield": the search compares
      // every key variant, so the typed past and present both match
      {{"rekening", "houdt"}, "take + into + account", "2"},
      {{"rekening", "hield"}, "take + into + account", "2"},
      {{"rekening", "houd", "er"}, "take + into + account", "2"},
      // "er is": the second token is looked up as "zijn"
      {{"er", "is"}, "there + be", "2"},
      {{"er", "waren", "veel"}, "there + be", "2"},
      // a phrase that the token group does not hold
      {{"er", "loopt"}, "there", "1"},
  };
  for (const GroupCase& c : cases) {
    Analyze(c.tokens);
    SCOPED_TRACE(c.tokens[0] + " " + c.tokens[1]);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(Sources(), c.sources);
  }
  Analyze({"rekening", "houdt"});
  // The reading shows the tokens as typed and the phrase's key.
  EXPECT_EQ(CandidateReadings->Form, "rekening houdt");
  EXPECT_EQ(CandidateReadings->Lemma, "rekening houd");
}

TEST_F(EntryReadingsTest, MarkedPhrases) {
  // "ten minste" is marked: with "minste" as token 2 a two-token reading,
  // else a one-token reading that keeps the mark for the later joining.
  Analyze({"ten", "minste"});
  EXPECT_EQ(Texts(), "at + least");
  EXPECT_EQ(Sources(), "2");
  EXPECT_EQ(CandidateReadings->Form, "ten minste");
  EXPECT_EQ(CandidateReadings->Mark, " ");
  Analyze({"ten", "dele"});
  EXPECT_EQ(Texts(), "at ; at + least");
  EXPECT_EQ(Sources(), "1 1");
  EXPECT_EQ(CandidateReadings->Next->Mark, "*");
  EXPECT_EQ(CandidateReadings->Next->Form, "ten minste");
  // Alone, a non-verb head runs no phrase search, and its marked phrase is
  // no idiom.
  Analyze({"ten"});
  EXPECT_EQ(Texts(), "at");
}

TEST_F(EntryReadingsTest, IdiomReadings) {
  const GroupCase cases[] = {
      // a noun idiom ending in its verb, the verb not in the group: a
      // one-token reading of the whole idiom
      {{"les"}, "lesson ; teach + ", "1 1"},
      {{"rekening"}, "bill ; take + into + account", "1 1"},
      // the verb is elsewhere in the sentence
      {{"rekening", "mee"}, "bill ; take + into + account", "1 1"},
      // "er zijn" is never an idiom
      {{"er"}, "there", "1"},
  };
  for (const GroupCase& c : cases) {
    Analyze(c.tokens);
    SCOPED_TRACE(c.tokens[0]);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(Sources(), c.sources);
  }
  // The idiom reading: part k has the codes of the idiom's entry k and the
  // text of the translation's word k.
  Analyze({"les"});
  ASSERT_NE(CandidateReadings->Next, nullptr);
  EXPECT_EQ(DescribeReading(*CandidateReadings->Next),
            "\"les geef\" lemma=les mark=^ found=1 : teach g=n og=v c=3 oc=\\0 pn=51 + \"\" g=v og=\"\" c=\\0 oc=\"\" "
            "f2=H");
}

TEST_F(EntryReadingsTest, PluralIdiom) {
  // "in de gaten" ... "houden": the noun is typed in the plural, so the
  // idiom's noun is plural.
  Analyze({"in", "de", "gaten"});
  ASSERT_EQ(Sources(), "1 1");
  const TReading& idiom = *CandidateReadings->Next;
  EXPECT_EQ(idiom.Form, "in de gat houd");
  EXPECT_EQ(idiom.Mark, "^");
  EXPECT_EQ(idiom.Lemma, "in");
  EXPECT_EQ(idiom.Parts[3].ClassCode, "2");
  EXPECT_EQ(idiom.Parts[3].OriginalClassCode, "2");
  EXPECT_EQ(idiom.Parts[3].Text, "eyes");
  EXPECT_EQ(idiom.Parts[3].DictionaryText, "eye");
  EXPECT_EQ(idiom.Parts[4].GrammarCode, "v");
  // In the singular the noun stays singular.
  Analyze({"in", "de", "gat"});
  ASSERT_EQ(Sources(), "1 1");
  EXPECT_EQ(CandidateReadings->Next->Parts[3].Text, "eye");
  EXPECT_EQ(CandidateReadings->Next->Parts[3].ClassCode, "4");
  // Words that do not match the idiom give none.
  Analyze({"in", "het", "gat"});
  EXPECT_EQ(Texts(), "in");
}

// Everything the phrase search leaves behind: the readings, the form chosen
// for each token, the search's flags and the text it compared last.
std::string EntryReadingsTest::PhraseSearchOutcome() {
  std::string out = Readings();
  out += " | forms";
  for (int p = 2; p <= 8; ++p) out += " " + std::to_string(WordAnalysis.ChosenForm[p]);
  const DutchPhraseState& ph = DutchPhrase;
  out += " | " + std::to_string(ph.PhraseStop) + std::to_string(ph.PhraseFinished) +
         std::to_string(ph.DerivationCheck) + " " + std::to_string(ph.VariantCounter);
  out += " | " + ExpressionText.str();
  return out;
}

TEST_F(EntryReadingsTest, PassingOverSettledPrefixesLeavesWhatTryingEveryFormLeaves) {
  // Token groups whose early forms sort past the group the search stands at
  // ("in dat" before "in de gat houd"), whose later forms still match, or
  // whose last combination ends the search.
  const std::vector<std::vector<std::string>> groups = {
      {"in", "dat", "gat", "houdt"},
      {"in", "de", "gaa", "houd"},
      {"in", "de", "gaten", "hield"},
      {"in", "de", "gaten", "en"},
      {"in", "de", "gat", "houdt"},
      {"in", "het", "gat", "houdt"},
      {"rekening", "a", "houdt"},
      {"rekening", "houden", "er"},
      {"er", "al", "is"},
      {"ten", "al", "minste"},
      {"kijk", "maar", "naar", "de"},
      {"les", "gaf", "ik", "er"},
      // A group whose key variants are walked ("rekening hield", "rekening
      // houd"; "er ben" .. "er zijn"): forms that sort before all of them,
      // between them, after them, or begin one.
      {"rekening", "a", "al", "houdt"},
      {"rekening", "hoog", "al", "houdt"},
      {"rekening", "zo", "al", "houdt"},
      {"rekening", "hield", "al", "er"},
      {"rekening", "ho", "houdt", "er"},
      {"er", "gebeurt", "als", "men"},
      {"er", "al", "waren", "veel"},
  };
  for (const std::vector<std::string>& group : groups) {
    SCOPED_TRACE(group[0] + " " + group[1] + " " + group[2]);
    // Each search runs: neither replays what the memo of analyses kept.
    PhraseSearchSkipsSettledPrefixes = false;
    ClearDutchAnalysisMemo();
    Analyze(group);
    const std::string everyForm = PhraseSearchOutcome();
    PhraseSearchSkipsSettledPrefixes = true;
    ClearDutchAnalysisMemo();
    Analyze(group);
    EXPECT_EQ(PhraseSearchOutcome(), everyForm);
  }
}

TEST_F(EntryReadingsTest, MarkedPhraseOfAVerbIsReadAsDetachedVerb) {
  // The head is a verb that can stand apart from "naar": the group's
  // translation becomes a one-token reading marked "^" for the joining pass.
  Analyze({"kijk", "naar"});
  EXPECT_EQ(Texts(), "look ; look + at");
  EXPECT_EQ(Sources(), "1 1");
  EXPECT_EQ(CandidateReadings->Next->Mark, "^");
  EXPECT_EQ(CandidateReadings->Next->Form, "kijk naar");
}

}  // namespace
}  // namespace zr::test
