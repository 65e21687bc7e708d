// Dutch to English from end to end: the installed engine-host over the
// shipped general dictionary, on a list of Dutch sentences with their correct
// English, grouped by what they show. Each group has a floor, the number of
// its sentences that must come out exactly right; the failures are listed so
// that a change that mends one shows, and the floor is raised with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

struct Case {
  std::string dutch;
  std::string english;
};

struct Group {
  std::string name;
  int floor = 0;
  std::vector<Case> cases;
};

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string ReadFile(const std::string& path) { return zr_test::ReadWholeFile(path); }

std::vector<Group> ReadCorpus() {
  std::vector<Group> groups;
  std::istringstream in(ReadFile(ZR_NL_CORPUS));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("group ", 0) == 0) {
      std::istringstream words(line.substr(6));
      Group g;
      words >> g.name >> g.floor;
      groups.push_back(g);
      continue;
    }
    const auto bar = line.find(" | ");
    if (bar == std::string::npos || groups.empty()) {
      ADD_FAILURE() << "unreadable corpus line: " << line;
      continue;
    }
    groups.back().cases.push_back({Trim(line.substr(0, bar)), Trim(line.substr(bar + 3))});
  }
  return groups;
}

struct HostRun {
  int status = -1;
  std::string output;
};

HostRun TranslateWithHost(const std::string& text) {
  zr_test::ScratchFolder dir("nl-corpus");
  const std::string input = dir.Write("input.txt", text);
  const std::string output = dir.Native("output.txt");
  const std::string command =
      std::string("'") + ZR_DIST + "/engine-host' --direction nl-en '" + input + "' -o '" + output + "'";
  HostRun run;
  run.status = std::system(command.c_str());
  run.output = ReadFile(output);
  return run;
}

// One paragraph per sentence, so the output splits back along the blank
// lines.
std::vector<std::string> TranslateEach(const std::vector<std::string>& sentences) {
  std::string text;
  for (const auto& s : sentences) text += s + "\n\n";
  const HostRun run = TranslateWithHost(text);
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> out;
  std::string::size_type at = 0;
  while (at < run.output.size()) {
    const auto end = run.output.find("\n\n", at);
    out.push_back(run.output.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return out;
}

TEST(DutchCorpus, EachGroupReachesItsFloor) {
  const std::vector<Group> groups = ReadCorpus();
  ASSERT_FALSE(groups.empty());
  std::vector<std::string> dutch;
  for (const auto& g : groups)
    for (const auto& c : g.cases) dutch.push_back(c.dutch);
  const std::vector<std::string> english = TranslateEach(dutch);
  ASSERT_EQ(english.size(), dutch.size());
  std::size_t i = 0;
  for (const auto& g : groups) {
    int passed = 0;
    std::string failures;
    for (const auto& c : g.cases) {
      if (english[i] == c.english) {
        ++passed;
      } else {
        failures += "  " + c.dutch + "\n    wanted: " + c.english + "\n    got:    " + english[i] + "\n";
      }
      ++i;
    }
    EXPECT_GE(passed, g.floor) << g.name << ": " << passed << " of " << g.cases.size() << " right\n" << failures;
    if (passed > g.floor) {
      std::cout << g.name << ": " << passed << " right, above the floor of " << g.floor << ": raise it\n";
    }
    if (!failures.empty()) std::cout << g.name << ", not yet right:\n" << failures;
  }
}

// Every known word of the sample text comes out in English; a name the
// dictionary does not hold stays as typed, and no paragraph is lost.
TEST(DutchCorpus, TheSampleTextComesOutInEnglish) {
  const std::string sample = ReadFile(ZR_DUTCH_SAMPLE);
  ASSERT_FALSE(sample.empty());
  const HostRun run = TranslateWithHost(sample);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), std::count(sample.begin(), sample.end(), '\n'));
  for (const char* english :
       {"A day in Amsterdam\n", "My friend Peter lives in a small house in Amsterdam.",
        "He works in a big shop in the city", "The children stayed at home and read a book.",
        "Their father cooked soup", "wrote a long letter to her sister.", "We go to the beach by train.",
        "but the children want to swim.", "I drink a cup of coffee"}) {
    EXPECT_NE(run.output.find(english), std::string::npos) << english << "\nin:\n" << run.output;
  }
  // No Dutch word of the text is left untranslated.
  for (const char* dutch : {" de ", " het ", " een ", " en ", " naar ", " zijn ", " haar ", "kinderen", "winkel"}) {
    EXPECT_EQ(run.output.find(dutch), std::string::npos) << dutch << "\nin:\n" << run.output;
  }
}

}  // namespace
