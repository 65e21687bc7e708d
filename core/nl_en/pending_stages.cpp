// Stand-ins for the transfer stages that are not built yet: each leaves the
// sentence as it is, so the transfer driver runs end to end and a Dutch
// sentence comes back word for word. Each is replaced by its real pass.
#include "core/nl_en/transfer_stages.h"

namespace zr {

// A clause pass that finds nothing: no subject, no verb, and the clause runs
// to the end of the sentence, so each walk reads one clause. The scan never
// asks for clause-by-clause transfer.
std::uint8_t ClauseScanPass(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                            std::int16_t& verbWord, std::int16_t& verbPart, std::int16_t& finalVerbWord,
                            std::uint8_t& nextStart, std::uint8_t previousCode, std::uint8_t& skip,
                            std::uint8_t& transferFlag) {
  (void)start, (void)verbPart, (void)finalVerbWord, (void)previousCode, (void)skip, (void)transferFlag;
  subjectWord = 0;
  subjectStart = 0;
  verbWord = 0;
  nextStart = 0;
  return kNoClauseType;
}

}  // namespace zr
