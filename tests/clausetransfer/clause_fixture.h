// Shared by the clause transfer tests: the driver's clause cells, a
// ClauseWork over them, and a call of the clause pass.
#pragma once

#include <cstdint>

#include "core/model/word_table.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/nlaux/aux_fixture.h"

namespace zr::test {

struct ClauseCells {
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
  std::int16_t verbWord = 0;
  std::int16_t verbPart = 0;
  std::int16_t finalVerbWord = 0;
  std::uint8_t nextStart = 0;
  std::uint8_t skip = 0;

  ClauseWork Work(std::uint8_t start, std::uint8_t previousCode) {
    return ClauseWork(start, subjectWord, subjectStart, verbWord, verbPart, finalVerbWord, nextStart, previousCode,
                      skip);
  }
};

inline std::uint8_t RunClausePass(ClauseCells& c, std::uint8_t start, std::uint8_t previousCode) {
  return ClauseTransferPass(start, c.subjectWord, c.subjectStart, c.verbWord, c.verbPart, c.finalVerbWord, c.nextStart,
                            previousCode, c.skip);
}

inline std::int16_t ReadingCountAt(long a) { return zr::ReadingCountAt(a); }

}  // namespace zr::test
