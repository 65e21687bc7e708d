// Stand-ins for the agreement rule sets until they are built: they find no
// subject and change nothing, so the verb keeps the pairs it had and the
// caller is not asked to search again.
#include "core/nl_analysis/agreement_classes.h"

namespace zr {

void AgreeClass0(AgreementContext& /*c*/) {}
void AgreeClass37(AgreementContext& /*c*/) {}
void AgreeClass43(AgreementContext& /*c*/) {}
void AgreeClass42(AgreementContext& /*c*/) {}
void AgreeClass22(AgreementContext& /*c*/) {}

}  // namespace zr
