// What the plain-text and UTF-16 formats share: the marks that carry a
// document's line layout (paragraph starts, indentation, rules, quotation
// marks) from the reader past the translation to the writer, the three
// character sets both install, and the characters the writers treat as
// punctuation when they decide where blanks go.
#pragma once

#include <cstdint>

#include "core/frame/marks.h"
#include "core/frame/short_string.h"

namespace zr {

// A paragraph start: the line breaks before it, the new line's indentation,
// and the run of one repeated character (a rule or a bullet) that opened it.
constexpr std::uint8_t kMarkClassParagraph = 1;
// The indentation of a paragraph's second line, where it differs.
constexpr std::uint8_t kMarkClassLineIndent = 3;

// The payload of a paragraph mark, four 16-bit little-endian values.
struct ParagraphLayout {
  std::uint16_t BreakCount = 0;  // line breaks beyond the first
  std::uint16_t Indent = 0;      // indentation of the new line
  std::uint16_t RunLength = 0;   // length of the run that opened the line
  std::uint16_t RunChar = 0;     // the run's character (a UTF-16 unit or a byte)
};

void SetParagraphLayout(TMark& mark, const ParagraphLayout& layout);
ParagraphLayout ParagraphLayoutOf(const TMark& mark);

// The 16-bit value at the start of a payload: the indentation of a class-3
// mark, the character a class-4 mark replaced.
void SetMarkWord(TMark& mark, std::uint16_t value);
std::uint16_t MarkWord(const TMark& mark);

// The writers' blank and indentation widths: at most 100 blanks.
constexpr std::uint16_t kMaxIndentWidth = 100;

// The word-break, flush and sentence-end sets of both text formats.
void InstallTextCharSets();

// A text before which a writer puts no blank: one or more of the closing
// punctuation characters ! % ' ) + , . / : ; = ? \ ] | } and the straight
// double quotation mark (",", ".'", "...").
bool IsNoBlankBefore(const Str255& text);
// A one-character text after which no blank follows: ( + / = [ \ ` { |
bool IsNoBlankAfter(const Str255& text);

// The word's opening and closing quotation characters in the writer's text,
// chosen from the class-4 marks the reader left: for the first character the
// first class-4 mark (the second when the text is one character long), for
// the last character the second (or the last one found); 0 when none.
std::uint16_t OpeningQuoteMark(const TMark* marks, std::size_t textLength);
std::uint16_t ClosingQuoteMark(const TMark* marks);

// The id in the first word-span mark of the list, 0 when there is none.
std::int32_t FirstSpanId(const TMark* marks);

}  // namespace zr
