// The RTF writer: puts the translated sentences back into the document the
// RTF reader (rtf_reader.h) took apart. Marks are written as they came
// (control words, braces, copied groups), the characters RTF reserves are
// escaped, characters of 128 and above become Unicode escapes with a
// one-byte fallback, quotation and dash control words are restored around
// the words they belonged to, alternatives are shown in one of four styles,
// and words no dictionary translated can be tagged with their source
// language and an emphasis.
//
// Options (the caller's OptionBits):
//   bits 0-3   alternatives: 1 hidden text "*{\v ...}", 2 a MACROBUTTON
//              field, 3 as 1 with every alternative, other "[...]"; styles
//              other than 2 and 3 leave out the first alternative
//   bits 4-7   0: untranslated words go in a group "{\langN\langnpN ...}"
//              of the source language
//   bits 8-11  1, 2, 3: untranslated words also get "{\uld", "{\strike" or
//              "{\i"
//   bit 12     characters of 128 and above are written as raw bytes
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/text/text_io.h"

namespace zr {

struct RtfWriterOptions {
  std::uint8_t AltStyle = 0;
  bool TagLanguage = true;
  std::uint8_t Emphasis = 0;
  bool RawHighBytes = false;
  std::int32_t SourceLanguage = 1033;
};

RtfWriterOptions RtfOptionsOf(std::uint16_t optionBits, std::uint8_t direction);

// The Unicode code point of a Windows-1252 byte (0x80..0x9F are the
// typographic characters of the code page, not control characters).
std::uint16_t Cp1252CodePoint(std::uint8_t b);

class TRtfWriter : public TTextWriter {
 public:
  TRtfWriter(TStream* output, const RtfWriterOptions& options);

  void WriteText(const Str255& text, TMark* marks, std::uint16_t flags) override;
  // Writes each mark (control words, braces, raw text, structure words and
  // the first words of deferred destinations) and frees it; quotation and
  // dash marks write nothing.
  void WriteMarks(TMark* marks) override;
  // The sixth slot: the payload byte of the first mark of the class, or 0.
  virtual std::uint8_t FindMarkValue(const TMark* marks, std::uint8_t cls) const;

  // A text with '\', '{' and '}' escaped and characters of 128 and above as
  // "\uN \'hh" inside "{\uc1 ...}" (raw with the raw-bytes option, unless
  // escapes are forced).
  void WriteRtfText(std::string_view text, bool forceEscapes = false);
  // \lquote, \ldblquote, \rquote, \rdblquote for kinds 1 to 4; a byte as
  // its hexadecimal escape.
  void WriteQuoteWord(std::uint8_t kind);
  // Hidden text copied through: escaped, always with Unicode escapes.
  void WriteHiddenText(std::string_view text) { WriteRtfText(text, true); }
  void WriteString(std::string_view s);

  RtfWriterOptions Options;
  // 1 at creation; 1 after a text that takes no blank after it and after a
  // structure word.
  // No blank before the next text: 1 the layout or a control word wrote the
  // separator, 2 the last text takes none after it.
  std::uint8_t NoBlankAfter = 1;
  std::uint8_t SavedNoBlankAfter = 0;
  std::uint8_t UnicodeOutput = 1;
  // Alternatives written in the open group (State = 1).
  std::uint8_t AltCount = 0;
  // The quotation kinds or bytes that replace the apostrophes at the start
  // and the end of the word being written, kept for its alternatives.
  std::array<std::uint8_t, 2> QuoteSlots{0, 0};
  // The last character of the last text written (0 before any).
  std::uint8_t LastTextChar = 0;

 private:
  std::string_view AltOpening() const;
  std::string_view AltClosing() const;
  void WritePart(std::string_view part, bool escapes);
  // The tag of an untranslated word; returns the closing braces it needs.
  int OpenUntranslatedTag();
};

}  // namespace zr
