// Whole texts: a part text holds 29 characters. The text of a word written
// as typed (an unknown word, a number, a path) is kept whole beside it for
// the sentence, keyed by its reading, and written in place of part 1 as long
// as part 1 still holds the beginning of it (a rule that rewrote the part
// wins). A rule that puts words before such a text ("van de ...") keeps it
// whole through SetPartText or KeepWholeText.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

constexpr std::size_t kPartTextCapacity = decltype(TTranslationPart::Text)::Capacity();

void KeepWholeText(const TReading* reading, std::string_view text);
// The whole text of the reading, or null when it has none or part 1 no
// longer matches it.
const Str255* WholeTextOf(const TReading& reading);
// The whole text kept for the reading, whatever part 1 holds now (for the
// code that decorates part 1 and the whole text together), or null.
Str255* KeptWholeTextOf(const TReading* reading);
// Whether part 1 of the reading holds the beginning of the whole text (its
// first 29 characters, capitals aside).
bool PartBeginsWholeText(const TReading& reading, std::string_view whole);
// Part 1's text as it will be written: the whole text when there is one.
Str255 PartOneText(const TReading& reading);
// Forgets the whole text of one reading (its node is being freed), or all.
void ForgetWholeText(const TReading* reading);
void ForgetAllWholeTexts();

}  // namespace zr
