// Stand-ins for the transfer stages that are not built yet: each leaves the
// sentence as it is, so the transfer driver runs end to end and a Dutch
// sentence comes back word for word. Each is replaced by its real pass.
#include "core/nl_en/transfer_stages.h"

namespace zr {

void ClauseFinishingRules(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::int16_t,
                          std::int16_t, std::int16_t, std::uint8_t&) {}

}  // namespace zr
