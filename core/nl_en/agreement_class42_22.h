// The agreement rules of verb classes 42 and 22, the Dutch past forms.
//
// Class 42 (numbers 42 and 432, *werkten*) is a plural past: the verb
// always gets the pair "02", and a "zij"/"ze" subject is "they".
// Class 22 (numbers 22 and 235, *werkte*) is a singular past: "hij" and
// "ik" give "01", "zij"/"ze" is "she" ("03"), "het" "04", a noun its own
// class; when no subject is found to the right, all three third persons
// stay for the later passes to choose from.
//
// AgreeClass42 and AgreeClass22 (agreement_classes.h) run the rules below
// when the caller gave the subject, after setting SubjectText (its plain
// first word), WalkWord (the subject word) and WalkPart (the subject part).
#pragma once

#include "core/nl_en/subject_verb_agreement.h"

namespace zr {

void Class42SubjectRules(AgreementContext& c);
void Class22SubjectRules(AgreementContext& c);

}  // namespace zr
