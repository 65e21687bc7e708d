/*
 * Sets up the global state the English analysis runs on: index page buffers, a zeroed work block
 * owned by the fixture, the installation's irregular forms and morphology tables, and an open
 * dictionary set. Analyze calls AnalyzeOnce once per open dictionary, starting at dictionary 1, so
 * the candidate chain grows across them. The describing helpers only read CandidateReadings or
 * WordAnalysis, so they mean something only after an analysis has run.
 */
#include "en_analysis/analysis_harness.h"

#include "core/dictionary/article_coding.h"
#include "core/run/context.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/dictionary_index.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/stage_entry_points.h"
#include "core/model/word_table.h"
#include "support/sentence_builder.h"

namespace zr::test {

void EnglishAnalysisTest::SetUp() {
  ASSERT_TRUE(AllocIndexPageBuffers());
  workBlock_.assign(kWorkBlockSize, 0);
  // WorkBlock points into workBlock_, which is why TearDown sets it back to null.
  WorkBlock = workBlock_.data();
  // Test programs run side by side over the same files.
  SkipIndexLock = 1;
  Direction = 0;
  DataTables.DataFolder = ZR_DIST "/";
  LoadIrregularForms();
  // A low count means the irregular form file did not load; the ASSERT stops the test here.
  ASSERT_GT(IrregularFormCount, 100);
  InitMorphologyTables();
  ClearSentence();
  WordAnalysis = WordAnalysisState{};
  // OpenDictionaries closes the current set first, so a test may call it again to replace this
  // set.
  OpenDictionaries({ZR_EN_DICT "/words_"});
}

void EnglishAnalysisTest::TearDown() {
  FreeReadingChain(CandidateReadings);
  ClearSentence();
  CloseDictionarySet(*Dictionaries);
  FreeContextBlocks();
  WorkBlock = nullptr;
  SkipIndexLock = 0;
  LookupDictionary = 1;
  WordAnalysis = WordAnalysisState{};
}

void EnglishAnalysisTest::OpenDictionaries(const std::vector<std::string>& bases) {
  CloseDictionarySet(*Dictionaries);
  DictionaryNameList names;
  // Names are 1-based: bases[0] becomes dictionary 1.
  for (std::size_t i = 0; i < bases.size(); ++i) names[static_cast<long>(i + 1)] = bases[i];
  std::int16_t code = 0;
  ASSERT_TRUE(OpenDictionarySet(*Dictionaries, names, 0, 0, code)) << code;
}

void EnglishAnalysisTest::AnalyzeOnce(const std::vector<std::string>& tokens) {
  TokenGroup group;
  // Only the first eight tokens are copied into the 1-based group.
  for (std::size_t i = 0; i < tokens.size() && i < 8; ++i) group[static_cast<long>(i + 1)] = tokens[i];
  AnalyzeEnglishWord(static_cast<std::int16_t>(tokens.size()), group);
}

std::string EnglishAnalysisTest::Analyze(const std::vector<std::string>& tokens) {
  for (auto& ready : WordAnalysis.FormsReady) ready = 0;
  // The loop always asks dictionary 1, and each further one in turn.
  for (int d = 1; d == 1 || d <= Dictionaries->Count; ++d) {
    LookupDictionary = static_cast<std::uint8_t>(d);
    AnalyzeOnce(tokens);
  }
  // Restores dictionary 1 as the default for the next call.
  LookupDictionary = 1;
  std::string out;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    out += DescribeReading(*r);
  }
  return out;
}

std::string EnglishAnalysisTest::Forms(int p) {
  std::string out;
  for (int f = 1; f <= WordAnalysis.WordFormCount[p]; ++f) {
    if (f > 1) out += ' ';
    out += WordAnalysis.WordForms[p][f].str();
  }
  return out;
}

std::string EnglishAnalysisTest::Texts() {
  std::string out;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    // A reading with PartsAllocated 0 adds an empty text here.
    for (int k = 1; k <= r->PartsAllocated; ++k) out += (k > 1 ? " + " : "") + r->Parts[k].Text.str();
  }
  return out;
}

std::string EnglishAnalysisTest::Codes() {
  std::string out;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    // Only part 1 is described: "looks at" gives "kijk/v/ ".
    const TTranslationPart& p = r->Parts[1];
    out += p.Text.str() + "/" + p.GrammarCode.str() + "/" + p.ClassCode.str();
  }
  return out;
}

}  // namespace zr::test
