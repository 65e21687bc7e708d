// English passages in Dutch text: a Dutch document quotes English (a
// program's message, a command's usage, a paragraph its translators left in
// English). Read as Dutch its words become other words ("or" is taken for a
// Dutch word, "not" for "noot"), so a sentence that is plainly English is
// written as it was typed.
//
// Plainly English: two different words of English that Dutch never uses
// ("the", "or", "not", "you", "should" ...; "the" counts as two), such words
// make up a fifth of the sentence's words or more, and not one word that
// only Dutch uses ("de", "het", "een", "niet", "u", "zie" ...). After a
// plainly English sentence one such word will do: the English paragraph
// goes on ("Its value is kept."). A list of names repeating one word ("why |
// why-not") is no prose.
// A Dutch sentence with English loanwords and product names ("De server
// draait de update niet") keeps its Dutch function words and is translated.
#pragma once

#include <string_view>

namespace zr {

// Whether the form (lower case) is a word of English grammar that is no
// Dutch word ("the", "or", "not"); words both languages write ("in", "is",
// "of", "over", "was") are not.
bool IsEnglishOnlyFunctionWord(std::string_view form);
// Whether the form (lower case) is a word of Dutch grammar that English
// does not write ("de", "het", "niet", "geen").
bool IsDutchOnlyFunctionWord(std::string_view form);

// Whether the sentence in the word table is plainly English (above).
bool IsPlainlyEnglishSentence();

// When the sentence is plainly English, every word is written as typed and
// true is returned (the Dutch-to-English stages are then not run).
bool KeepEnglishSentenceAsTyped();
// A new text begins: no English paragraph goes on.
void ForgetEnglishPassage();

}  // namespace zr
