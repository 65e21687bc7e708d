// Runs the Dutch word analysis in-process on a token group over the fixture
// dictionary (fixture_HE.src), with the core's inflection and particle
// tables and the installation's irregular English forms, and describes the
// readings it built and the words it stored.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zr::test {

class DutchAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Analyses the group as the word lookup does (dictionary 1, then each
  // further one while the head reading's Role is not "D"); decoration is the
  // first token's (case + 3 x quote).
  void Analyze(const std::vector<std::string>& tokens, std::uint8_t decoration = 0);
  // The readings of CandidateReadings in the sentence builder's notation,
  // joined by " ; ".
  static std::string Readings();
  // The part texts of the readings: parts joined by " + ", readings by " ; ";
  // a reading found nowhere (Source 0) reads "-".
  static std::string Texts();
  // The Source of each reading: "1 1 2".
  static std::string Sources();
  // The part-1 texts of the sentence's words, joined by " | ".
  static std::string SentenceTexts();

 private:
  std::vector<std::uint8_t> workBlock_;
};

}  // namespace zr::test
