// Shared by the verb-group rule tests: the shipped inflection tables (the
// Dutch builder makes real forms: "werkt", "zal", "gebouwd"), a clean rule
// state, and the real entries the sentences are made of.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/en_nl/dutch_forms.h"
#include "core/en_nl/verb_group_rules.h"
#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

class VerbGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitMorphologyTables();
    VerbGroupBuilt = 0;
    VerbGroupRun = VerbGroupRulesState{};
  }
  void TearDown() override {
    VerbGroupBuilt = 0;
    VerbGroupRun = VerbGroupRulesState{};
  }

  // The part texts of every word, words joined by " | ".
  static std::string AllTexts() {
    std::string out;
    for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + TextsOf(a);
    return out;
  }
};

}  // namespace zr::test

// Dutch verb entries of the sample dictionary, without their class code:
// write the class after them, e.g. "werk/v/0 " WERK.
#define WERK "f2=H f4=\\x77 e1=01"               /* werken: werkt, werkte, werkten, gewerkt */
#define ZET "f2=H f4=\\x16 e1=22"                /* zetten: zet, zette, gezet */
#define GA "f2=S f4=\\x09 e1=02 e2=\\x02\\x47"   /* gaan: gaat, ging, gegaan */
#define BOUW "f3=g f4=\\x23 e1=01"               /* bouwen: gebouwd */
#define ZULL "f2=m f4=\\x08 e1=01 e2=\\x02\\xA8" /* zullen: zal, zou, zouden */
#define KUNN "f2=m f4=\\x20 e1=01 e2=\\x02\\x5D" /* kunnen: kan, kon */
#define HEBB "f2=h f4=\\x09 e1=01 e2=\\x02\\x50" /* hebben: heb, had */
