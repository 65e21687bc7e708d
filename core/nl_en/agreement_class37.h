// The agreement rules of verb classes 37 and 38: the regular present forms
// (*werkt*, and the class-0 present forms in "t" that the frame sends here)
// and the past participles that follow "hebben" or "zijn".
//
// AgreeClass37 (agreement_classes.h) runs Class37SubjectRules when the
// caller gave the subject; otherwise it walks from the verb to a subject,
// stopping also at the perfect auxiliary of a participle. "u" and "jij"
// become "you", "zij"/"ze" become "she" (never "they": these forms are
// singular), and an exclamation that starts with the verb is an imperative
// whose pronoun after it is an object ("wij" -> "us").
#pragma once

#include "core/nl_en/subject_verb_agreement.h"

namespace zr {

// The rules for a subject the caller gave: AgreeClass37 has set SubjectText
// (its plain first word), WalkWord (the subject word) and WalkPart (the
// subject part) before it runs them.
void Class37SubjectRules(AgreementContext& c);

}  // namespace zr
