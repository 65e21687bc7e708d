// The text-survival check the fuzz targets share: with no dictionary entry
// matching, every word of the input comes out, in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr_fuzz {

// Opens the context over the dictionary without entries (once per process).
void OpenContext();

// The words of a text that must survive translation: runs of 2 to 200 ASCII
// letters between blanks or plain punctuation (a word touching an apostrophe,
// a hyphen, a digit or markup may be rewritten or joined and is left out).
std::vector<std::string> SurvivingWords(std::string_view text);

// Aborts (so that the fuzzer reports the input) when a word of the input is
// missing from the output or out of order (a text with an English
// possessive, whose noun phrases the rules move, is not checked); letter
// case is ignored, and so
// are the few words the rules change without a dictionary ("no", "you",
// the object pronouns, "om").
void CheckSurvival(std::string_view input, std::string_view output, const char* what);

// Aborts when text that is no prose does not come back byte for byte: a
// URL typed between blanks ("http://x.org/a", "https://...") in text and
// HTML, and in HTML each <code>...</code> element. Only the cases whose
// bytes no reader changes are checked: ASCII, no quotation marks in an HTML
// document (a value of a translated attribute may hold anything), a URL
// that no punctuation or hyphen ends.
void CheckKeptAsTyped(std::string_view input, std::string_view output, bool html, const char* what);

// A memory block holding the bytes.
void* BlockOf(const std::uint8_t* data, std::size_t size);
// The bytes of a block up to its first NUL (or its end).
std::string TextOf(void* block);

// HTML and RTF without their markup: tags and control words out.
std::string HtmlText(std::string_view html);

}  // namespace zr_fuzz
