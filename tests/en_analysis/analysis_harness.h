// Runs the English word analysis in-process on a token group, over the
// fixture dictionary (or the shipped general one) with the installation's
// irregular forms, and describes the readings it built.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/word_lookup.h"

namespace zr::test {

class EnglishAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens these dictionary bases (paths without "EH.dic") as dictionaries
  // 1, 2, ... in place of the fixture dictionary.
  void OpenDictionaries(const std::vector<std::string>& bases);

  // Analyses the token group with the dictionaries from LookupDictionary
  // 1 on, as the sentence loop does, and describes the chain: readings in
  // the sentence builder's notation, joined by " ; ".
  std::string Analyze(const std::vector<std::string>& tokens);
  // One dictionary only: the analyser's call for LookupDictionary.
  void AnalyzeOnce(const std::vector<std::string>& tokens);
  // The candidate forms of position p after the analysis: "walk walks".
  static std::string Forms(int p);
  // The readings' part texts: "lop ; lop" (parts joined by " + ").
  static std::string Texts();
  // The readings' part 1 codes: "lop/v/2 ; lop/r/e".
  static std::string Codes();

 private:
  std::vector<std::uint8_t> workBlock_;
};

}  // namespace zr::test
