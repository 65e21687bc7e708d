// English to Dutch from end to end: the installed engine-host over the
// shipped general dictionary. Until the later English-to-Dutch passes exist
// a text comes out word for word: every word the dictionary holds as the
// Dutch entry of its first reading, unknown words as typed, with the
// layout, punctuation and capitals of the input.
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

TEST(TranslateEnglish, WordForWordWithLayoutAndPunctuationKept) {
  const HostRun run = TranslateWithHost(
      "The dog walks to the old station.\n"
      "\n"
      "\"Yes,\" said Zo\xC3\xAB, and the children looked at the trains (42 of them).\n"
      "\n"
      "HE SLEEPS in Amsterdam!\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "De hond lop naar de oud station.\n"
            "\n"
            "\"Ja,\" zegg Zo\xC3\xAB, en de kinderen kijk naar de trein (42 van hen).\n"
            "\n"
            "HIJ SLAP in Amsterdam!\n");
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
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'),
            std::count(sample.begin(), sample.end(), '\n'));
  for (const char* dutch : {"Elke ochtend Anna lop naar de oud station met haar hond.", "Zij kop een krant",
                            "zij wacht op de trein", "Gisteren de weer zijn verschrikkelijk.",
                            "\"Ja, alsjeblieft.", "Haar broer vertel haar een lang verhaal",
                            "in een goedkoop restaurant."}) {
    EXPECT_NE(run.output.find(dutch), std::string::npos) << dutch << "\nin:\n" << run.output;
  }
}

}  // namespace
