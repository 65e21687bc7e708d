// Part texts and decoration: a word's capitals and quote marks, recorded
// once in its slot's Decoration (case + 3 * quote), are carried into the
// translation by writing them into the part texts.
//
// SetPartText stores a text with the word's decoration applied; GetPartText
// takes a stored text back without the quote marks and in lower case, so a
// rule can compare it or store it again under another decoration; the two
// Decorate routines apply a code to a free-standing text (codes of 100 or
// more leave it unchanged). The quote mark written is always "'". A quoted
// word whose translation has several parts has its opening mark on part 1
// and its closing mark on the last part ("'go" + "out'").
//
//   word decoration 10 ('Capitalised, both quotes'):
//     SetPartText(a, 1, r, "house") -> part 1 "'House'"
//     SetPartText(a, 2, r, "house") -> part 2 "house'"
//   DecorateTextByDirection(true, 2, "navo-er") -> "NAVO-er"
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// r.Parts[k].Text := text decorated by word a's Decoration, cut at 29; a
// longer part 1 is kept whole beside it (core/model/whole_texts.h).
void SetPartText(std::int16_t a, std::int16_t k, TReading& r, std::string_view text);

// The text without word a's quote marks, in lower case (A-Z only).
Str255 GetPartText(std::int16_t a, std::string_view text);
inline Str255 GetPartText(std::int16_t a, const TTranslationPart& part) { return GetPartText(a, part.Text.view()); }
// GetPartText(a, text) is one of the words (each in lower case and shorter
// than 255 characters), answered without making the text: rules that run
// at every word ask this first, and nearly every word fails it.
bool PartTextIsOneOf(std::int16_t a, std::string_view text, std::initializer_list<std::string_view> words);
inline bool PartTextIs(std::int16_t a, std::string_view text, std::string_view word) {
  return PartTextIsOneOf(a, text, {word});
}

// Decorates text in place; the direction byte is not used. Case 0 with a
// name mark ("n", "l" or 0xA3) still gives a capital, except to "the".
void DecorateText(std::uint8_t direction, int code, Str255& text, std::string_view mark);

// Decorates text in place; dutchRules (the caller passes Direction 1)
// switches on the Dutch rules: "al-qaida" keeps "al-" in lower case and the
// "-er" of "navo-er" stays lower case. A possessive "'s" is never raised.
// The mark is not used.
void DecorateTextByDirection(bool dutchRules, int code, Str255& text, std::string_view mark = {});

// The same on a shorter string; the result is cut at its capacity.
template <std::size_t N>
void DecorateText(std::uint8_t direction, int code, ShortString<N>& text, std::string_view mark) {
  Str255 t(text.view());
  DecorateText(direction, code, t, mark);
  text = t;
}
template <std::size_t N>
void DecorateTextByDirection(bool dutchRules, int code, ShortString<N>& text, std::string_view mark = {}) {
  Str255 t(text.view());
  DecorateTextByDirection(dutchRules, code, t, mark);
  text = t;
}

}  // namespace zr
