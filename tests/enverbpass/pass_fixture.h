// Shared by the tests of the verb-group pass and the Dutch output passes: the
// shipped inflection tables (the Dutch builder makes real forms: "huizen",
// "grote"), clean walk and rule states, and reads of the table as the
// writer would see it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/en_nl/dutch_forms.h"
#include "core/en_nl/verb_group_pass.h"
#include "core/en_nl/verb_group_rules.h"
#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    InitMorphologyTables();
    VerbGroupBuilt = 0;
    VerbGroupWalk = VerbGroupPassState{};
    VerbGroupRun = VerbGroupRulesState{};
  }

  // The part texts of a word as stored: readings joined by " ; ", parts by
  // " + ".
  static std::string Texts(long a) {
    std::string out;
    for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      if (r != FirstReadingOf(a)) out += " ; ";
      const int parts = r->PartsAllocated >= 1 ? r->PartsAllocated : 1;
      for (long k = 1; k <= parts; ++k) out += (k > 1 ? " + " : "") + r->Parts[k].Text.str();
    }
    return out;
  }

  // The first reading's part-1 texts of every word, joined by " | ".
  static std::string Words() {
    std::string out;
    for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + PartAt(a, 1).Text.str();
    return out;
  }

  // The case number the walk stored in part k of a word's first reading.
  static char CaseOf(long a, long k = 1) { return PartAt(a, k).TensePairs[1].Tense; }
};

}  // namespace zr::test
