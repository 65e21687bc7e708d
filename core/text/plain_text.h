// The plain-text format: text in the ANSI code page (1252), clipboard format
// 1 (CF_TEXT), and the other byte-text formats the run routes here.
//
// It is the byte twin of the UTF-16 format: the same line-start analysis
// (paragraphs, indentation, rules, list items), hyphen joining, quotation
// marks restored around words, alternatives and word positions, on single
// bytes and without escapes; the writer also wraps words at 70 columns.
//
// Four markers in braces, matched in any letter case, steer the reader:
//   {TROFF}   ends the sentence; the text up to {TRON} is copied to the
//             output as it stands, untranslated;
//   {TRON}    resumes translation (outside a copied stretch it just vanishes);
//   {ContOn}  continuation mode: every line break starts a paragraph and a
//             run of full stops ("Chapter 1 ....... 5") is read as one;
//   {ContOff} ends the mode at the next list item (until then it goes on),
//             and the line after it starts a paragraph.
// A line ends at CR LF, LF or CR alike, and the writer ends its lines as the
// input's first line does (CR LF when the input has no line end).
// A line end right after either Cont marker is taken with it. A brace that
// starts no marker is an ordinary character. A byte 0 or 26 ends the text,
// also inside a copied stretch.
//
// The output of a committed TranslateMem call:
//   n       the translated bytes
//   1       00                             } only with
//   2 + 12N source rows: count, then rows  } word positions
//   2 + 12M target rows: count, then rows  }
//   2       00 00, the commit's terminator
// Rows are Position, Length, Id (32-bit little-endian each) in bytes of the
// input block and of the output text; rows of equal Id pair a source word
// with its translation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/short_string.h"
#include "core/text/text_io.h"
#include "core/text/text_layout.h"

namespace zr {

class TStream;

// Reader state of the format (beside TextIo), reset by every set-up: the
// line layout of LineLayoutState, kept apart from the UTF-16 format's, and
// what only this format has.
struct PlainTextState : LineLayoutState {
  // Set by {ContOn}; while it is not 0 a run of full stops is one full stop
  // and every line break starts a paragraph. {ContOff} turns 1 into 255,
  // which a list item turns into 0.
  std::uint8_t ContMode = 0;
  // A byte 0 or 26 was read: the text ends there even when the block is
  // longer, and every later read is the end.
  bool InputEnded = false;
  // The input position of an end (26) put back after a look-ahead, to be
  // read again when the reader is back there; -1 when none waits. {TROFF}
  // ends the text before it, and the input goes on after it, so that end
  // must not be lost to a look-ahead (after a hyphen, in a run of full stops).
  std::int32_t EndPutBackAt = -1;
  bool WordPositions = false;
  // The last character handed to the loop: a hyphen after a blank is a dash.
  std::uint8_t LastChar = ' ';
  // The last byte taken from the input, and whether a blank or tab stood
  // before the brace of the last {TROFF}: the copied stretch then keeps its
  // distance from the text before it.
  // An LF is the second byte of a CR LF only when this is a CR.
  std::uint8_t PreviousByte = 0;
  bool BlankBeforeCopy = false;
  // The kind of the input's first line end, which the writer writes.
  LineEndKind LineEnd = LineEndKind::Unknown;
};

extern PlainTextState PlainText;

// Installs the format: the hooks, the input window, the writer
// (CurrentRun.Writer) and the character sets. The internal format and
// discardOutput do not change what it does. wordPositions: record word spans
// and append them after the text; markedAlternatives: delimit alternatives
// with the bytes 3 and 4. Returns a set-up code: 0, or 3 when memory runs out.
std::uint8_t SetupPlainText(std::uint8_t internalFormat, TStream* input, TStream* output, bool discardOutput,
                            bool wordPositions, bool markedAlternatives);
// FinishOutput: with word positions (and not aborted) writes one zero byte
// and the two span tables to output; then clears both tables.
void FinishPlainText(bool aborted, TStream* output);

// The hooks.
std::uint8_t PlainFirstChar();
std::uint8_t PlainGetChar();
bool PlainAtEnd();
// The AtEndOfInput after {TROFF}: writes marks still waiting, copies the
// input to the writer up to {TRON} (or the end of the text), then answers as
// PlainAtEnd.
bool PlainCopyThrough();
// The line-start analysis, after a line end and once at the start of the input:
// 26 when a paragraph begins before a break that ends the sentence, else a
// blank; raises the paragraph mark.
std::uint8_t PlainLineBreak();

// The writer of TLayoutWriter with byte output; words wrap at LineWidth.
class TPlainWriter : public TLayoutWriter {
 public:
  TPlainWriter(TStream* output, bool markedAlternatives);

  // The output position of the next byte.
  std::int32_t CharPosition() override;

  // Text copied through untranslated. Its start is placed as a word's
  // would be: after the indentation on an empty line, else after one blank
  // when the input had one before it. The column follows the copied bytes.
  void StartCopiedText(bool blankBefore);
  void WriteCopiedText(const std::uint8_t* bytes, std::size_t count);

 protected:
  void PutChars(std::uint16_t c, std::size_t count) override;
  std::size_t PutText(const Str255& text) override;
  void PutNewLine() override;
};

}  // namespace zr
