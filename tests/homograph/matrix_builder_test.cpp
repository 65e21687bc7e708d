// The homograph matrix builder: the shipped source builds, and a bad source
// stops the build with the file and line of the fault, writing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the builder; its exit status, and its messages in `messages`.
int Build(const zr_test::ScratchFolder& dir, const std::string& source, std::string& messages) {
  const std::string log = dir.Native("log.txt");
  const std::string command = std::string("'") + ZR_CMAKE_COMMAND + "' -DSOURCE='" + source + "' -DROWS='" +
                              dir.Native("tabmv.dat") + "' -DCOLUMNS='" + dir.Native("upper.dat") + "' -P '" +
                              ZR_MATRIX_SCRIPT + "' >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  messages = ReadAll(log);
  return status;
}

TEST(MatrixBuilder, TheShippedSourceBuildsBothFiles) {
  zr_test::ScratchFolder dir("matrix-builder-good");
  std::string messages;
  ASSERT_EQ(Build(dir, ZR_MATRIX_SOURCE, messages), 0) << messages;
  const std::string columns = ReadAll(dir.path() / "upper.dat");
  const std::string rows = ReadAll(dir.path() / "tabmv.dat");
  // 30 column keys; a header and one line per row of 5 + 60 characters.
  std::size_t columnLines = 0;
  for (std::size_t at = columns.find("\r\n"); at != std::string::npos; at = columns.find("\r\n", at + 2)) ++columnLines;
  EXPECT_EQ(columnLines, 30u);
  std::istringstream lines(rows);
  std::string line;
  std::getline(lines, line);  // header
  int rowCount = 0;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.size(), 5u + 60u + 1u) << "row " << rowCount + 1;  // with the CR
    ++rowCount;
  }
  EXPECT_GE(rowCount, 1);
  EXPECT_LE(rowCount, 41);
}

TEST(MatrixBuilder, ABadSourceIsRejectedWithItsFileAndLine) {
  const std::string good = ReadAll(ZR_MATRIX_SOURCE);
  struct Fault {
    std::string find;
    std::string replace;
    std::string reason;
  };
  const Fault faults[] = {
      {"  N    _n__   # noun or pronoun", "  N    _n_   # noun or pronoun", "must have 4 characters"},
      {"\n  Nd  .   .   .   .   -", "\n  Nd  .   .   ?   .   -", "is none of"},
      {"\n  Nd  .   .   .   .   -", "\n  Nd  .   .   .   -", "cells; every row has 30"},
      {"\n  Nd  .   .   .   .   -", "\n  Nx  .   .   .   .   -", "must give row"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.reason);
    const std::size_t at = good.find(f.find);
    ASSERT_NE(at, std::string::npos);
    std::string bad = good;
    bad.replace(at, f.find.size(), f.replace);
    // The line of the fault: the line the replaced text ends on.
    const std::size_t faultAt = at + (f.find.front() == '\n' ? 1 : 0);
    const int line = 1 + static_cast<int>(std::count(bad.begin(), bad.begin() + static_cast<long>(faultAt), '\n'));

    zr_test::ScratchFolder dir("matrix-builder-bad");
    const std::string source = dir.Write("matrix.txt", bad);
    std::string messages;
    EXPECT_NE(Build(dir, source, messages), 0);
    EXPECT_NE(messages.find("matrix.txt:" + std::to_string(line) + ":"), std::string::npos) << messages;
    EXPECT_NE(messages.find(f.reason), std::string::npos) << messages;
    EXPECT_FALSE(fs::exists(dir.path() / "tabmv.dat"));
    EXPECT_FALSE(fs::exists(dir.path() / "upper.dat"));
  }
}

}  // namespace
