/*
 * Sets up and runs the Dutch word analysis for tests in the same process. SetUp prepares the
 * global state the analysis reads: a work block, the direction, the irregular forms, the
 * morphology tables, and a cleared sentence and analysis state. It then opens the fixture
 * dictionary as dictionary 1. TearDown frees the readings and dictionaries and restores
 * English-to-Dutch defaults. Analyze fills the candidate reading chain, which Readings, Texts and
 * Sources walk; SentenceTexts reads the stored words.
 */
#include "nlanalysis/analysis_harness.h"

#include "core/dictionary/analysis_buffers.h"
#include "core/run/context.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/dictionary_index.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/run/stage_entry_points.h"
#include "core/run/tokenizer.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "support/sentence_builder.h"

namespace zr::test {

void DutchAnalysisTest::SetUp() {
  ASSERT_TRUE(AllocIndexPageBuffers());
  workBlock_.assign(kWorkBlockSize, 0);
  // The global WorkBlock points into workBlock_, so TearDown must set it to null before the
  // fixture and its vector go away.
  WorkBlock = workBlock_.data();
  // Test programs run side by side over the same files.
  SkipIndexLock = 1;
  Direction = kDutchToEnglish;
  DataTables.DataFolder = ZR_DIST "/";
  LoadIrregularForms();
  ASSERT_GT(IrregularFormCount, 100);
  InitMorphologyTables();
  ClearSentence();
  WordAnalysis = WordAnalysisState{};
  ResetDutchAnalysisState();
  WordAnalysis.TokenDecoration.Fill(0);
  CloseDictionarySet(*Dictionaries);
  DictionaryNameList names;
  names[1] = ZR_NL_DICT "/words_";
  std::int16_t code = 0;
  // The open fails with a code that is printed with the failure.
  ASSERT_TRUE(OpenDictionarySet(*Dictionaries, names, 0, kDutchToEnglish, code)) << code;
}

void DutchAnalysisTest::TearDown() {
  FreeReadingChain(CandidateReadings);
  ClearSentence();
  CurrentReading = nullptr;
  CloseDictionarySet(*Dictionaries);
  FreeContextBlocks();
  WorkBlock = nullptr;
  SkipIndexLock = 0;
  LookupDictionary = 1;
  Direction = kEnglishToDutch;
  WordAnalysis = WordAnalysisState{};
  ResetDutchAnalysisState();
  WordAnalysis.TokenDecoration.Fill(0);
}

void DutchAnalysisTest::Analyze(const std::vector<std::string>& tokens, std::uint8_t decoration) {
  TokenGroup group;
  // The group is numbered from 1 and takes at most the first 8 tokens.
  for (std::size_t i = 0; i < tokens.size() && i < 8; ++i) group[static_cast<long>(i + 1)] = tokens[i];
  WordAnalysis.TokenDecoration[1] = decoration;
  const auto count = static_cast<std::int16_t>(tokens.size());
  LookupDictionary = 1;
  FreeReadingChain(CandidateReadings);
  AnalyzeDutchWord(count, group);
  // Each further dictionary is tried in turn until the head reading's Role is "D" or the last
  // dictionary is reached. With 3 dictionaries and no "D", the analysis runs for 1, 2 and 3. The
  // index is then reset to 1 for the next lookup.
  while (LookupDictionary < Dictionaries->Count && !(CandidateReadings->Role == "D")) {
    ++LookupDictionary;
    AnalyzeDutchWord(count, group);
  }
  LookupDictionary = 1;
}

std::string DutchAnalysisTest::Readings() {
  std::string out;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    out += DescribeReading(*r);
  }
  return out;
}

std::string DutchAnalysisTest::Texts() {
  std::string out;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    if (r->Source == 0) {
      out += "-";
      continue;
    }
    // Parts are numbered from 1 up to PartsAllocated.
    for (int k = 1; k <= r->PartsAllocated; ++k) out += (k > 1 ? " + " : "") + r->Parts[k].Text.str();
  }
  return out;
}

std::string DutchAnalysisTest::Sources() {
  std::string out;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!out.empty()) out += ' ';
    out += std::to_string(r->Source);
  }
  return out;
}

std::string DutchAnalysisTest::SentenceTexts() {
  std::string out;
  // Words are numbered from 1 to WordCount, and only each word's first part is shown.
  for (long a = 1; a <= WordCount; ++a) {
    if (a > 1) out += " | ";
    out += PartAt(a, 1).Text.str();
  }
  return out;
}

}  // namespace zr::test
