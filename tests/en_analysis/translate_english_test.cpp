// English to Dutch from end to end: the installed engine-host over the
// shipped general dictionary. Words come out in their Dutch forms (verbs by
// person and tense, articles by the noun's gender, adjective endings) and,
// where the rules say so, in Dutch order; unknown words stay as typed, and
// the layout, punctuation and capitals of the input are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"

namespace {

struct HostRun {
  int status = -1;
  std::string output;
};

HostRun TranslateWithHost(const std::string& text) {
  zr_test::ScratchFolder dir("en-host");
  const std::string input = dir.Write("input.txt", text);
  const std::string output = dir.Native("output.txt");
  const std::string command = std::string("'") + ZR_DIST + "/engine-host' '" + input + "' -o '" + output + "'";
  HostRun run;
  run.status = std::system(command.c_str());
  std::ifstream in(output, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  run.output = read.str();
  return run;
}

TEST(TranslateEnglish, DutchFormsWithLayoutPunctuationAndCapitalsKept) {
  const HostRun run = TranslateWithHost(
      "The dog walks to the old station.\n"
      "\n"
      "\"Yes,\" said Zo\xC3\xAB, and the children looked at the trains (42 of them).\n"
      "\n"
      "HE SLEEPS in Amsterdam!\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "De hond loopt naar het oude station.\n"
            "\n"
            "\"Ja,\" zei Zo\xC3\xAB, en de kinderen keken naar de treinen (42 van hen).\n"
            "\n"
            "HIJ SLAAPT in Amsterdam!\n");
}

TEST(TranslateEnglish, TheSampleTextComesOutInDutch) {
  std::ifstream in(ZR_SAMPLE_TEXT, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string sample = read.str();
  ASSERT_FALSE(sample.empty());
  const HostRun run = TranslateWithHost(sample);
  ASSERT_EQ(run.status, 0);
  // Paragraphs stay where they were.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), std::count(sample.begin(), sample.end(), '\n'));
  for (const char* dutch :
       {"Het oude station\n", "Zij koopt een krant", "Gisteren was het weer verschrikkelijk.", "\"Ja, alstublieft.",
        "Zij reden door de kleine dorpen", "Haar broer vertelde haar een lang verhaal",
        "aten zij vis en brood in een goedkoop restaurant.", "De rekening was 42,50",
        "Het was een goede dag, en de gelukkigste dag van de week!"}) {
    EXPECT_NE(run.output.find(dutch), std::string::npos) << dutch << "\nin:\n" << run.output;
  }
}

}  // namespace
