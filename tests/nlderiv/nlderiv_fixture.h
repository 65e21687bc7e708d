// Shared by the tests of the Dutch derivation test and the English forms of
// Dutch entries: the shipped inflection table and irregular English forms, a
// clean Dutch analysis state for every test, and the dictionary articles
// written as dictbuild writes entries:
//
//   Head({"blijv [v | - | - S - #73 | 01 | #3#103]"});
//   Member({"stay [v]"}, "h2=*");
//
// Codes: "-" is 0, "#N" the byte N, any other character itself. Fields may be
// left out from the right; the four features are separated by blanks.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/dictionary/article_coding.h"
#include "core/run/stage_entry_points.h"
#include "core/nl_words/dutch_analysis_state.h"

namespace zr::test {

TArticleEntry ParseEntry(std::string_view notation);
// An article of the entries; headers "h1=X h2=X h3=X" as in dictbuild.
void FillArticle(TArticle& article, std::initializer_list<std::string_view> entries, std::string_view headers = {});
void Head(std::initializer_list<std::string_view> entries, std::string_view headers = {});
void Member(std::initializer_list<std::string_view> entries, std::string_view headers = {});

// An entry back in the notation: "dogs [n | 2 | a - - 1]".
std::string DescribeEntry(const TArticleEntry& e);

class NlDerivTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A clean analysis: state, articles, sentence and candidates (a fresh head
  // reading); the loaded tables stay. For tests that run several cases.
  static void ResetState();

  // The token group as the analysis holds it: typed, and as worked on (the
  // forms of "zijn", "hebben" and "kunnen" replaced).
  static void SetTokens(std::initializer_list<std::string_view> typed);
  // Token 1 taken apart: the word the analysis looks up (token 1 unless a
  // particle was removed), the stem its key covers and the ending after it.
  static void SetWord(std::string_view word, std::string_view stem);
  // The readings of CandidateReadings, joined by " ; ".
  static std::string Candidates();
};

}  // namespace zr::test
