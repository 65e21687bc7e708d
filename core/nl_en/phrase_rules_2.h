// The second group of the Dutch phrase rules (rules 35 to 57 of the word
// loop of DutchPhraseRules, phrase_rules.h). They settle adjective against
// adverb readings, "het" as article or pronoun, "zijn" as verb or possessive,
// plurals after numerals, "hoeveel", "veel" and "te veel", Dutch names with
// "van", bracketed abbreviations and the time phrase "ga om half".
#pragma once

#include <cstdint>

#include "core/nl_en/sentence_words.h"

namespace zr {

// Rules 35 to 57 on word i, in order; DutchPhraseRules calls it right after
// rule 34 for the same i. A rule whose first test needs a word missing from
// the sentence's words is not tried.
void DutchPhraseRulesSecondGroup(std::int16_t i, const TSentenceWords& words);
// The same, with the words read from the sentence now (for a caller that
// runs the group alone).
void DutchPhraseRulesSecondGroup(std::int16_t i);

// Word x is a path or a file name the tokenizer keeps whole
// ("/etc/apt/preferences", "sources.list"), read as an untranslated word.
bool IsNameOfAFile(std::int16_t x);

}  // namespace zr
