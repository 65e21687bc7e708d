// The agreement rule sets: one per conjugation class of Dutch verb forms,
// chosen by AgreeVerbWithSubject from the SemanticNumber of the verb part.
// Each works on the call's AgreementContext: it finds the subject (given by
// the caller, or by walking from the verb with the context's Step), writes
// the verb part's tense pairs, settles subject pronouns, and sets Retry when
// the caller should search in the other direction.
//
//   AgreeClass0    class 0: "ben", "bent", "was", "zal", "is", imperatives
//                  and the other class-0 forms
//   AgreeClass37   classes 37 and 38: regular present forms (*werkt*) and
//                  participles after "hebben" or "zijn"
//   AgreeClass43   classes 43 and 45: plural and infinitive forms
//   AgreeClass42   classes 42 and 432: plural past forms
//   AgreeClass22   classes 22 and 235: singular past forms
#pragma once

#include "core/nl_en/subject_verb_agreement.h"

namespace zr {

void AgreeClass0(AgreementContext& c);
// A verb after "en" that joins an opening imperative, with the given
// subject word after it: a second imperative.
bool SecondImperativeAfterEn(const AgreementContext& c, std::int16_t subject);
void AgreeClass37(AgreementContext& c);
void AgreeClass43(AgreementContext& c);
void AgreeClass42(AgreementContext& c);
void AgreeClass22(AgreementContext& c);

}  // namespace zr
