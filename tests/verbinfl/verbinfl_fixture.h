// The shipped irregular-forms table, loaded for the tests of English verb
// inflection and freed again after each test.
#pragma once

#include <gtest/gtest.h>

#include "core/dictionary/data_tables.h"

namespace zr::test {

class ShippedIrregularFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataTables.DataFolder = ZR_DIST "/";
    LoadIrregularForms();
    ASSERT_GT(IrregularFormCount, 150) << "irve0.dat was not built into " ZR_DIST;
  }
  void TearDown() override {
    FreeContextBlocks();
    IrregularFormCount = 0;
    IrregularForms.Fill(TIrregularForm());
  }
};

}  // namespace zr::test
