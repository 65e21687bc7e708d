// Dutch verb endings: two small services of the Dutch word analysis.
//
// DutchVerbEndings reduces one further token of a token group (positions 2
// to 8) to the forms under which it may stand in a multi-word dictionary
// phrase: the token itself and the stems left when a verb ending is cut off
// ("lopen": "lop", "lope", "lopen"). The phrase search combines these forms
// position by position and compares the combinations with the phrase keys,
// which the dictionary keeps in byte order, so each list is in ascending
// byte order too.
//
// BuildPhraseKey forms the comparison key of the current head record: its
// entry texts joined by blanks, with a separable particle put back in front
// of a verb entry when the typed token carries it ("opbellen" found as the
// verb "bel" with the particle "op" gives the key "opbel").
//
// Both work on the state of the word analysis (dutch_analysis_state.h) and
// the per-position form tables the word analysers share (word_lookup.h:
// WordForms, WordFormCount, TypedForm, FormsDerived), and on the head record
// in HeadArticle; the key goes to ExpressionText.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/dictionary/article_coding.h"
#include "core/dictionary/inflection_tables.h"
#include "core/base/short_string.h"

namespace zr {

// Fills the forms of token position a (2..8): WordForms[a], WordFormCount[a]
// (the last slot filled), TypedForm[a] (the slot of the token), FormsDerived[a]
// (1 when more than the token was listed), EndingCodes[a] (the ending class:
// s 1, e 2, t 3 or 37, n 4, r 5, i 7; 0 when no rule applied) and GePrefix[a]
// (the token begins with "ge" and has more than 4 characters). From position
// 3 on, slot 1 is the empty form: the phrase may end before the token. A
// position outside 1..8 is a RangeError.
void DutchVerbEndings(int a);

// ExpressionText := the key of the head record in HeadArticle.
void BuildPhraseKey();

// Only a verb entry with a particle looks at the token as typed (whether it
// carries the particle): callers read the token only then, so that the
// memo of word analyses does not key a word by tokens its search ignored.
inline bool ReadsTypedParticle(const TArticleEntry& entry) {
  return entry.GrammarChar == 'v' && entry.ParticleNumber >= 1 && entry.ParticleNumber <= 254;
}

// The text of a phrase entry as the typed token shows it: for a verb entry
// with a separable particle (1..254) whose word does not begin with the
// particle while the typed token does, the particle in front of the word,
// with "zu" between them when "zu" follows the particle in the token;
// otherwise the word itself. word is the entry's text or a stem variant of it.
Str255 WithTypedParticle(const TArticleEntry& entry, std::string_view word, std::string_view typedToken);
// The same text appended to `text` (cut at its capacity as appending cuts),
// without a string of its own between: the phrase keys are built this way
// for every entry group the search walks.
template <std::size_t N>
void AppendWithTypedParticle(ShortString<N>& text, const TArticleEntry& entry, std::string_view word,
                             std::string_view typedToken) {
  const std::uint8_t number = entry.ParticleNumber;
  if (ReadsTypedParticle(entry)) {
    const ParticleText particle = ParticleSlotText(number);
    // An empty slot names no particle.
    if (!particle.empty() && !word.starts_with(particle.view()) && typedToken.starts_with(particle.view())) {
      text += particle.view();
      if (typedToken.substr(particle.Length(), 2) == "zu") text += "zu";
    }
  }
  text += word;
}

}  // namespace zr
