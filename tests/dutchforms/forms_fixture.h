// Shared by the Dutch form tests: the shipped inflection and particle tables
// (the real Dutch stem changes: "lop" loop/liep/gelopen, record 102), a
// builder call on a hand-built sentence, and the codes of real entries.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/en_nl/dutch_forms.h"
#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr::test {

class DutchFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitMorphologyTables();
    VerbGroupBuilt = 0;
  }
  void TearDown() override { VerbGroupBuilt = 0; }

  // Runs the builder on reading `reading` (1 = first) of word `word` and
  // returns the pending ending it leaves.
  static std::string Build(std::int16_t word, std::int16_t part, std::string_view mode, char classChar,
                           std::int16_t number, int reading = 1) {
    TReading* r = FirstReadingOf(word);
    for (int i = 1; i < reading && r != nullptr; ++i) r = r->Next;
    EXPECT_NE(r, nullptr) << "word " << word << " has no reading " << reading;
    if (r == nullptr) return "<no reading>";
    PendingEndingText ending = "stale";
    BuildDutchVerbGroup(0, *r, word, part, mode, classChar, number, ending);
    return ending.str();
  }

  // The part texts of a word as stored: readings joined by " ; ", parts by
  // " + ".
  static std::string RawTexts(long a) {
    std::string out;
    for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      if (r != FirstReadingOf(a)) out += " ; ";
      const int parts = r->PartsAllocated >= 1 ? r->PartsAllocated : 1;
      for (long k = 1; k <= parts; ++k) out += (k > 1 ? " + " : "") + r->Parts[k].Text.str();
    }
    return out;
  }

  // The texts of every word, words joined by " | ".
  static std::string Texts() {
    std::string out;
    for (long i = 1; i <= WordCount; ++i) out += (i > 1 ? " | " : "") + RawTexts(i);
    return out;
  }
};

}  // namespace zr::test

// Stem-change codes of the shipped inflection table: the position's and the
// record's character codes.
#define E2_LOP "e2=\\x02\\x66"    /* lopen, record 102 at 2: loop, liep, gelopen */
#define E2_BLIJV "e2=\\x03\\x67"  /* blijven, record 103 at 3: blijf, bleef, bleven */
#define E2_GA "e2=\\x02\\x47"     /* gaan, record 71 at 2: gaat, ging, gegaan */
#define E2_MAK "e2=\\x02\\x81"    /* maken, record 129 at 2: maak */
#define E2_HEBB "e2=\\x02\\x50"   /* hebben, record 80 at 2: heb, had, hadden */
#define E2_ZIJN "e2=\\x01\\xA5"   /* zijn, record 165 at 1: ben, was, waren */
#define E2_KUNN "e2=\\x02\\x5D"   /* kunnen, record 93 at 2: kan, kon */
#define E2_ZULL "e2=\\x02\\xA8"   /* zullen, record 168 at 2: zal, zou, zoud */
#define E2_MOET "e2=\\x02\\x8B"   /* moeten, record 139 at 2: moest */
#define E2_HUIS "e2=\\x04\\x26"   /* huis, record 38 at 4: huiz */
#define E2_STAD "e2=\\x03\\xD3"   /* stad, record 211 at 3: sted */
#define E2_GROOT "e2=\\x03\\x23"  /* groot, record 35 at 3: grot */
#define E2_F_TO_V "e2=\\x04\\x25" /* record 37: f becomes v (grof, half) */
