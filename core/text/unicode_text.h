// The UTF-16 text format: little-endian UTF-16 documents, the format the
// engine servers translate through TranslateMem (clipboard format 13).
//
// The reader narrows every code unit to the core's single-byte text. A unit
// that has no single-byte form travels through the translation as an escape:
// the byte 127 followed by its four hexadecimal digits, which stay together
// in one token and come back as the same unit. At every line start the
// reader looks at the layout (blank lines, indentation, rules, list items)
// and raises marks that the writer reproduces; a word broken after a hyphen
// at a line end is joined again. A line ends at CR LF, LF or CR alike, and
// the writer ends its lines as the input's first line does (CR LF when the
// input has no line end).
//
// The writer turns the text back into UTF-16, restores quotation marks,
// writes alternative translations in brackets (or between U+0003 and U+0004
// with the length of the preceding translation, for callers that parse
// them), and records where each word's translation lies when the caller asks
// for word positions. Those positions follow the text in the output block:
//
//   2 x n   the text, n UTF-16LE units, no byte-order mark
//   2       00 00                          } only with
//   2 + 12N source rows: count, then rows  } word positions
//   2 + 12M target rows: count, then rows  }
//   2       00 00, the commit's terminator
//
// Rows are Position, Length, Id (32-bit little-endian each) in code units of
// the input block and of the output text; rows of equal Id pair a source word
// with its translation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/text/text_io.h"
#include "core/text/text_layout.h"

namespace zr {

class TStream;

constexpr std::uint8_t kEscapeLead = 127;

// The character of the escape (the lead byte and four hex digits) at i of
// the text, or -1 when none starts there.
int EscapedUnitAt(std::string_view text, std::size_t i);

// Reader state of the format (beside TextIo), reset by every set-up: the
// line layout of LineLayoutState and what only this format has.
struct UnicodeTextState : LineLayoutState {
  // Escape digits still to be delivered and the four digits waiting.
  std::uint8_t HexPending = 0;
  std::array<std::uint8_t, 4> HexDigits{};
  // The first zero unit (or 26) was read: every later read is the end.
  bool InputEnded = false;
  bool WordPositions = false;
  // The last character handed to the loop: a hyphen after a blank is a dash.
  std::uint8_t LastChar = ' ';
  // The last unit taken from the input: an LF is the second unit of a
  // CR LF only when this is a CR.
  std::uint16_t PreviousUnit = 0;
  // The kind of the input's first line end, which the writer writes.
  LineEndKind LineEnd = LineEndKind::Unknown;
};

extern UnicodeTextState UnicodeText;

// Installs the format: the hooks, the input window, the writer (CurrentRun.Writer)
// and the character sets. fileMode: the call is TranslateFile (only then is
// a byte-order mark looked for, skipped and written to the output first);
// wordPositions: record word spans and append them after the text;
// markedAlternatives: delimit alternatives with U+0003 and U+0004. Returns a
// set-up code: 0, 1 when a file's first bytes cannot be read, 2 when its
// byte-order mark cannot be written, 3 when memory runs out.
std::uint8_t SetupUnicodeText(TStream* input, TStream* output, bool fileMode, bool wordPositions,
                              bool markedAlternatives);
// FinishOutput: with word positions (and not aborted) writes 00 00 and the
// two span tables to output; then clears both tables.
void FinishUnicodeText(bool aborted, TStream* output);

// The hooks.
std::uint8_t UnicodeFirstChar();
std::uint8_t UnicodeGetChar();
bool UnicodeAtEnd();
// The line-start analysis, after a line end and once at the start of the input:
// 26 when a paragraph begins before a break that ends the sentence, else a
// blank; raises the paragraph mark.
std::uint8_t UnicodeLineBreak();

// Writes the bytes of text as UTF-16 units (a byte b is the unit b; 127 and
// four hexadecimal digits are the unit they spell) and returns the number of
// units written.
std::size_t WriteWide(TTextWriter& writer, const Str255& text);

// The writer of TLayoutWriter with UTF-16LE output; it does not wrap lines.
class TUnicodeWriter : public TLayoutWriter {
 public:
  TUnicodeWriter(TStream* output, bool markedAlternatives);

  // The output position of the next unit.
  std::int32_t CharPosition() override;

 protected:
  void PutChars(std::uint16_t unit, std::size_t count) override;
  std::size_t PutText(const Str255& text) override;
  void PutNewLine() override;
};

}  // namespace zr
