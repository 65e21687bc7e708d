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
// missing from the output, whole (not as a part of a longer word), or out of
// order; in a text with an English possessive, whose noun phrases the rules
// move, the words may come in any order but must all be there. Letter case
// is ignored, and so are the few words the rules change without a
// dictionary ("no", "you", the object pronouns, "om"). Without wholeWords a
// word may also stand inside a longer one: RTF output, where the writer
// joins a word to the control words and groups around it.
void CheckSurvival(std::string_view input, std::string_view output, const char* what, bool wholeWords = true);

// Whether the bytes hold a character a reader takes for the end of the
// document (NUL; with text also 0x1A) with more after it; unit 2 reads
// UTF-16LE units.
bool HasEndCharacterInside(std::string_view input, bool text, std::size_t unit);
// A memory block ends at its first NUL, as a host's text does; the same
// bytes as a file hold more. Aborts unless translating them as a file (in
// the format) is refused for the end character inside, rather than cut
// short there.
void CheckEndCharacterRefused(const std::uint8_t* data, std::size_t size, std::uint32_t format, const char* what);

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
