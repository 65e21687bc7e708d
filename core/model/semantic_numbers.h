// Semantic numbers and agreement tests. The SemanticNumber of a Dutch verb
// part classes its form by its ending, in decimal codes where a longer code
// refines a shorter one: 38 "-t", 22 "-te", 235 "-de", 42 "-ten" (421
// "-ben"), 43 "-en" (432 "-den", 433 "-gen", 435..439 "-ken" .. "-sen"), 44
// "-an", 45 "-n" (446..448 "-nen", "-men", "-fen"). The clause rules decide
// by it whether a form can agree with a subject and whether two verbs joined
// by "en" share their subject.
//
// The number is read as the unsigned 16-bit value the dictionary gives; a
// value of 32768 or more is in no set and equals none of the codes tested.
//
// Word positions outside 1..WordCount read as words without readings; a part
// number outside 1..8 is a RangeError.
#pragma once

#include <cstdint>

#include "core/model/word_table.h"

namespace zr {

// n is in the verb set {42, 43, 44, 45, 421, 432, 433, 435..439, 446..448}:
// the plural and infinitive forms.
bool IsInSemanticSet(std::int16_t n);

// The first reading of word a, in chain order, whose part 1 is a verb "v"
// has a part-1 number in the verb set; false without such a reading.
bool VerbInSemanticSet(std::int16_t a);

// Do part k1 of r1 and part k2 of r2 agree in number? Both without number,
// both in the verb set, one of the singular pairs (38, 22 and 235 among
// themselves as listed), a form without number against a reading of first
// form code 3, or a 43 against 42 or 432 when the 43's reading has first
// form code 4.
bool SemanticNumbersAgree(const TReading& r1, std::int16_t k1, const TReading& r2, std::int16_t k2);

// Part k of word a's first reading carries the declension ending that its
// degree bits name and its number calls for: "t" with 38, "d" with 61, "en"
// with 43.
bool HasDeclensionEnding(std::int16_t a, std::int16_t k);

// (a, k) is taken as a third-person singular subject: the next verb word
// after a ends the clause (it is the last word before the closing
// punctuation, or a comma and a subordinator follow it), part k of a is of
// class "1" or "4", and that verb's number is in the verb set.
bool IsThirdSingularSubject(std::int16_t a, std::int16_t k);

// Can the subject candidate (a, k) (a noun whose tense pair 1 begins with
// "4") be the subject of the verb word v? When it can, the candidate is
// confirmed: the mark "4" becomes "1", so a second call is false.
bool AgreesWithSubject(std::int16_t a, std::int16_t k, std::int16_t v);

}  // namespace zr
