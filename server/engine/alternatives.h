// The alternative words of one word of a translation: the answer of
// AlternateWords, one "A" element per word (escaped), the chosen word first.
// The operation is EngineAdaptor::CollectAlternatives (engine_adaptor.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// The code units around the alternatives the core puts after a word.
inline constexpr char16_t kAlternativeMarkStart = 3;
inline constexpr char16_t kAlternativeMarkEnd = 4;

// Walks a text translated in alternatives mode and adds, to words, the word
// that carries a mark and the alternatives in it, for every mark whose word
// starts at plain-text position wanted. A word already in the list is not
// added again.
void CollectMarkedAlternatives(std::u16string_view text, std::int32_t wanted, std::vector<std::u16string>& words);

// One "A" element per word, in order; empty for no word.
std::u16string WriteAlternatives(const std::vector<std::u16string>& words);

}  // namespace zr
