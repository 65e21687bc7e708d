// Stand-ins for the two clause rule sets that are not built yet: the
// existential rules (verb before subject) and the verb-placement rules
// (subject first). Each leaves the clause as the clause pass opened it, so
// the clause runs to the end of the sentence and the driver's clause verb
// forms settle its verbs. Each is replaced by its real rule set.
#include "core/nl_en/clause_transfer.h"

namespace zr {

void ExistentialRules(ClauseWork&) {}

void VerbPlacementRules(ClauseWork&, std::int16_t) {}

}  // namespace zr
