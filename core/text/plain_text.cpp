#include "core/text/plain_text.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>

#include "core/base/chars.h"
#include "core/base/range_error.h"
#include "core/text/streams.h"
#include "core/text/run_state.h"

namespace zr {

PlainTextState PlainText;

namespace {

// The reserve before the window: room to put back two bytes after a refill
// (a hyphen's look-ahead puts back the character after it and a blank).
constexpr std::size_t kWindowReserve = 2;
constexpr std::uint16_t kEnd = kEndOfText;
constexpr std::uint16_t kCR = 13;
constexpr std::uint16_t kLF = 10;
constexpr std::uint16_t kTab = 9;
constexpr std::uint16_t kBlank = ' ';
// The longest marker after its brace, "ContOff}", and the CR LF it takes.
constexpr std::ptrdiff_t kMarkerLookAhead = 10;

std::ptrdiff_t Unread() { return TextIo.WindowEnd - TextIo.WindowCursor; }

// Refills the window when fewer than count bytes are unread; true when
// count bytes are there afterwards.
bool EnsureUnread(std::ptrdiff_t count) {
  if (Unread() < count) RefillInput();
  return Unread() >= count;
}

bool IsSeparatorByte(std::uint8_t c) { return c == kLF || TextIo.WordBreakChars.test(c); }

bool IsQuoteByte(std::uint16_t c) {
  switch (c) {
    case '"':
    case 0x82:
    case 0x84:
    case 0x8B:
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x9B:
    case 0xAB:
    case 0xBB: return true;
    default: return false;
  }
}

bool IsDoubleQuoteByte(std::uint16_t c) { return c == '"' || c == 0x84 || c == 0x93 || c == 0x94; }

// A letter or digit of the text's code page.
bool IsWordByte(int c) {
  return (c >= '0' && c <= '9') || IsAsciiUpper(static_cast<std::uint8_t>(c)) ||
         IsAsciiLower(static_cast<std::uint8_t>(c)) || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

bool IsRuleByte(std::uint16_t c) {
  switch (c) {
    case '*':
    case '-':
    case '=':
    case '_':
    case 0xC4:
    case 0xCD: return true;
    default: return false;
  }
}

bool IsHyphenByte(std::uint16_t c) { return c == '-' || c == 0x96 || c == 0xAD; }

// ---- Markers --------------------------------------------------------------------

enum class Marker { None, TranslationOff, TranslationOn, ContinuationOn, ContinuationOff };

// Whether the unread bytes begin with the word, in any letter case.
bool MarkerAhead(std::string_view word) {
  if (Unread() < static_cast<std::ptrdiff_t>(word.size())) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (LoCaseAscii(TextIo.WindowCursor[i]) != LoCaseAscii(static_cast<Byte>(word[i]))) return false;
  }
  return true;
}

// A line end right after the marker: CR LF, LF or CR.
void SkipLineEndAfterMarker() {
  TextIoState& t = TextIo;
  if (!EnsureUnread(1) || (*t.WindowCursor != kCR && *t.WindowCursor != kLF)) return;
  const std::uint8_t first = *t.WindowCursor++;
  if (first == kCR && EnsureUnread(1) && *t.WindowCursor == kLF) ++t.WindowCursor;
}

// After a brace was taken: the marker that follows it is consumed and
// returned; None leaves everything after the brace unread.
Marker TakeMarker() {
  TextIoState& t = TextIo;
  EnsureUnread(kMarkerLookAhead);
  if (MarkerAhead("troff}")) {
    t.WindowCursor += 6;
    return Marker::TranslationOff;
  }
  if (MarkerAhead("tron}")) {
    t.WindowCursor += 5;
    return Marker::TranslationOn;
  }
  if (MarkerAhead("conton}")) {
    t.WindowCursor += 7;
    SkipLineEndAfterMarker();
    return Marker::ContinuationOn;
  }
  if (MarkerAhead("contoff}")) {
    t.WindowCursor += 8;
    SkipLineEndAfterMarker();
    return Marker::ContinuationOff;
  }
  return Marker::None;
}

void ApplyMarker(Marker marker) {
  PlainTextState& p = PlainText;
  switch (marker) {
    case Marker::TranslationOff: TextIo.AtEndOfInput = PlainCopyThrough; break;
    case Marker::ContinuationOn: p.ContMode = 1; break;
    case Marker::ContinuationOff:
      p.ContMode = static_cast<std::uint8_t>(0u - p.ContMode);
      p.LastIndent = 255;
      p.LineCount = 1;
      break;
    default: break;
  }
  // A marker separates words: the next word's position starts after it.
  NoteChar(0);
}

// ---- Reading ---------------------------------------------------------------------

std::uint16_t ReadChar();

void PutBack(std::uint16_t c) {
  PlainTextState& p = PlainText;
  TextIoState& t = TextIo;
  if (c == kEnd) {
    // The end of the text after a zero byte needs no putting back: every
    // later read gives it.
    if (!p.InputEnded) p.EndPutBackAt = StreamInputPosition();
    return;
  }
  if (t.WindowCursor == nullptr || t.WindowCursor - 1 < t.WindowBuffer) {
    ThrowRangeError("byte put back before the input window", 0, 0, 0);
  }
  --t.WindowCursor;
  NoteCharPutBack();
  // A line end read from an LF of its own is put back as that LF, to be read
  // as a line end of its own again (a CR there would pair with an LF after it).
  if (c == kCR && p.PreviousByte == kLF && *t.WindowCursor == kLF) {
    p.PreviousByte = 0;
    return;
  }
  *t.WindowCursor = static_cast<std::uint8_t>(c);
}

int PeekByte(int offset) {
  if (!EnsureUnread(offset + 1)) return -1;
  return TextIo.WindowCursor[offset];
}

// A run of full stops in continuation mode is one full stop. The mode is
// off while the run is read and then back as it was: a run after {ContOff}
// must not turn the mode fully on again, or no list item could end it.
std::uint16_t FullStopRun() {
  PlainTextState& p = PlainText;
  const std::uint8_t mode = p.ContMode;
  p.ContMode = 0;
  std::uint16_t next = ReadChar();
  while (next == '.') next = ReadChar();
  PutBack(next);
  // A marker inside the run may have changed the mode; it holds then.
  if (p.ContMode == 0) p.ContMode = mode;
  return '.';
}

// The writer ends its lines as the input's first line end does.
void NoteLineEnd(LineEndKind kind) {
  if (PlainText.LineEnd == LineEndKind::Unknown) PlainText.LineEnd = kind;
}

// The next byte of the input with the markers taken out, noted for the word
// positions; 26 at the end of the input, from the first byte 0 or 26 on, and
// at {TROFF}. Every line end comes as a CR: an LF of its own is read as one,
// and the LF of a CR LF comes after its CR, for the line-start analysis to
// skip.
std::uint16_t ReadChar() {
  PlainTextState& p = PlainText;
  TextIoState& t = TextIo;
  if (p.InputEnded) return kEnd;
  if (p.EndPutBackAt >= 0 && StreamInputPosition() == p.EndPutBackAt) {
    p.EndPutBackAt = -1;
    return kEnd;
  }
  for (;;) {
    if (!EnsureUnread(1)) {
      NoteChar(0);
      return kEnd;
    }
    const std::uint8_t c = *t.WindowCursor;
    NoteChar(IsSeparatorByte(c) ? 0 : 1);
    ++t.WindowCursor;
    const std::uint8_t before = p.PreviousByte;
    p.PreviousByte = c;
    if (c == 0 || c == kEnd) {
      p.InputEnded = true;
      return kEnd;
    }
    if (c == kCR) {
      if (p.LineEnd == LineEndKind::Unknown) NoteLineEnd(PeekByte(0) == kLF ? LineEndKind::CrLf : LineEndKind::Cr);
      return kCR;
    }
    if (c == kLF) {
      if (before == kCR) return kLF;
      NoteLineEnd(LineEndKind::Lf);
      return kCR;
    }
    if (c == '.' && p.ContMode != 0) return FullStopRun();
    if (c == '{') {
      const Marker marker = TakeMarker();
      if (marker == Marker::None) return '{';
      ApplyMarker(marker);
      if (marker == Marker::TranslationOff) {
        p.BlankBeforeCopy = before == kBlank || before == kTab;
        return kEnd;
      }
    } else {
      return c;
    }
  }
}

bool EveryLineIsParagraph() { return PlainText.ContMode != 0; }

const LayoutReader kPlainReader{ReadChar, PutBack, PeekByte, IsRuleByte, EveryLineIsParagraph, PlainLineBreak};

// PlainGetChar without its bookkeeping of the last character returned.
std::uint8_t NextChar() {
  PlainTextState& p = PlainText;
  for (;;) {
    const std::uint16_t c = ReadChar();
    if (c == kEnd) return kEndOfText;
    if (c == kCR) return PlainLineBreak();
    if (IsHyphenByte(c)) {
      const int joined = JoinHyphen(kPlainReader, p.LastChar == kBlank || p.LastChar == kTab);
      if (joined != kHyphenJoined) return static_cast<std::uint8_t>(joined);
      // Hyphen and line break are dropped: the word goes on with the next
      // character, or with the marks the line start raised.
      if (TextIo.GetChar != PlainGetChar) return TextIo.GetChar();
      continue;
    }
    // A double quote between two letters ("big"s) is part of the word as
    // typed: read as an apostrophe it would make "'s" a possessive and lose
    // the letters after it.
    if (IsDoubleQuoteByte(c) && IsWordByte(p.LastChar) && IsWordByte(PeekByte(0))) return static_cast<std::uint8_t>(c);
    if (IsQuoteByte(c)) {
      SetMarkWord(*RaiseMark(kMarkClassQuote), c);
      return '\'';
    }
    // A no-break space separates words like a blank; its mark has the
    // writer write it back as it was.
    if (c == kNoBreakSpace) {
      RaiseMark(kMarkClassNoBreak);
      return static_cast<std::uint8_t>(kBlank);
    }
    if ((c == kBlank || c == kTab) && EndsOptionNames(p, kPlainReader, c)) return kEndOfText;
    return static_cast<std::uint8_t>(c);
  }
}

}  // namespace

// ---- Reader -------------------------------------------------------------------

std::uint8_t PlainGetChar() {
  const std::uint8_t c = NextChar();
  PlainText.LastChar = c;
  return c;
}

std::uint8_t PlainLineBreak() {
  PlainTextState& p = PlainText;
  const LineStart start = AnalyseLineStart(p, kPlainReader);
  if (start.ListItem && p.ContMode == 255) p.ContMode = 0;
  return start.Result;
}

std::uint8_t PlainFirstChar() {
  PlainTextState& p = PlainText;
  // The first line end of the text in sight sets the writer's before the
  // first sentence is written, which may wrap a line before the reader
  // reaches that end.
  if (EnsureUnread(1)) {
    const std::uint8_t* end = TextIo.WindowEnd;
    const std::uint8_t* at = std::find_if(static_cast<const std::uint8_t*>(TextIo.WindowCursor), end,
                                          [](std::uint8_t b) { return b == kCR || b == kLF || b == 0 || b == kEnd; });
    if (at != end && *at == kLF) NoteLineEnd(LineEndKind::Lf);
    // A CR at the window's end is alone when the input ends there.
    TStream* input = TextIo.InputStream;
    const bool inputEnds = input == nullptr || input->GetPos() >= input->GetSize();
    if (at != end && *at == kCR && (at + 1 != end || inputEnds)) {
      NoteLineEnd(at + 1 != end && at[1] == kLF ? LineEndKind::CrLf : LineEndKind::Cr);
    }
  }
  p.LastIndent = 0;
  p.ContMode = 0;
  p.LineCount = 1;
  const std::uint8_t c = PlainLineBreak();
  if (TextIo.GetChar != DeliverPendingMarks) TextIo.GetChar = PlainGetChar;
  p.LastChar = c;
  return c;
}

bool PlainAtEnd() {
  PlainTextState& p = PlainText;
  const TextIoState& t = TextIo;
  p.LastParagraphMark = nullptr;
  // Marks or an end still waiting are input not yet delivered.
  if (t.PendingMarks != nullptr || p.EndPutBackAt >= 0) return false;
  if (p.InputEnded) return true;
  if (Unread() > 0) return false;
  return t.InputStream == nullptr || t.InputStream->GetPos() >= t.InputStream->GetSize();
}

bool PlainCopyThrough() {
  PlainTextState& p = PlainText;
  TextIoState& t = TextIo;
  // The end that stands for {TROFF} has not reached the loop yet: the text
  // before the marker is still being translated.
  if (p.EndPutBackAt >= 0) return false;

  auto* writer = dynamic_cast<TPlainWriter*>(CurrentRun.Writer);
  if (t.PendingMarks != nullptr) {
    TMark* marks = TakePendingMarks();
    if (writer != nullptr) {
      writer->WriteMarks(marks);
    } else {
      FreeMarks(marks);
    }
    t.GetChar = t.FormatGetChar;
  }

  bool started = false;
  auto copy = [&](const std::uint8_t* bytes, std::size_t count) {
    if (count == 0 || writer == nullptr) return;
    if (!started) writer->StartCopiedText(p.BlankBeforeCopy);
    started = true;
    writer->WriteCopiedText(bytes, count);
  };
  for (;;) {
    if (p.InputEnded || !EnsureUnread(1)) break;
    std::uint8_t* stop = t.WindowCursor;
    while (stop < t.WindowEnd && *stop != '{' && *stop != 0 && *stop != kEnd) ++stop;
    copy(t.WindowCursor, static_cast<std::size_t>(stop - t.WindowCursor));
    t.WindowCursor = stop;
    if (stop == t.WindowEnd) continue;
    // A zero byte or 26 ends the text: the reader reads it next. (Copying
    // on would hand out what lies after a clipboard text's terminator.)
    if (*stop != '{') break;
    ++t.WindowCursor;
    const Marker marker = TakeMarker();
    if (marker == Marker::TranslationOn) break;
    if (marker == Marker::None) {
      static constexpr std::uint8_t kBrace = '{';
      copy(&kBrace, 1);
      continue;
    }
    ApplyMarker(marker);
  }
  NoteChar(0);
  p.PreviousByte = 0;
  t.AtEndOfInput = PlainAtEnd;
  return PlainAtEnd();
}

// ---- Set-up and finish ------------------------------------------------------------

std::uint8_t SetupPlainText(std::uint8_t internalFormat, TStream* input, TStream* output, bool discardOutput,
                            bool wordPositions, bool markedAlternatives) {
  (void)internalFormat;
  (void)discardOutput;
  PlainTextState& p = PlainText;
  ForgetParagraphIndent(p);
  p = PlainTextState();
  p.WordPositions = wordPositions;

  // 1, 2, 4.
  std::unique_ptr<TPlainWriter> writer(new (std::nothrow) TPlainWriter(output, markedAlternatives));
  if (writer == nullptr) {
    AbandonTextFormat();
    return kSetupNoMemory;
  }
  if (!OpenTextFormat(input, *writer, kWindowReserve, wordPositions)) return kSetupNoMemory;

  // 3, 5, 6.
  InstallTextHooks(PlainFirstChar, PlainGetChar, PlainAtEnd, FinishPlainText, wordPositions, 1);

  CurrentRun.Writer = writer.release();
  return kSetupOk;
}

void FinishPlainText(bool aborted, TStream* output) {
  FinishTextFormat(aborted, PlainText.WordPositions, output, 1, PlainText);
}

// ---- Writer -------------------------------------------------------------------------

TPlainWriter::TPlainWriter(TStream* output, bool markedAlternatives)
    : TLayoutWriter(output, &PlainText, markedAlternatives, true) {}

std::int32_t TPlainWriter::CharPosition() { return OutputPosition(*this); }

void TPlainWriter::PutChars(std::uint16_t c, std::size_t count) {
  // One byte per character: the length after a marked alternatives group
  // keeps its low 8 bits.
  std::uint8_t chunk[64];
  std::fill(std::begin(chunk), std::end(chunk), static_cast<std::uint8_t>(c & 0xFF));
  while (count > 0) {
    const std::size_t n = std::min(count, sizeof chunk);
    WriteBytes(*this, chunk, static_cast<std::uint16_t>(n));
    count -= n;
  }
}

std::size_t TPlainWriter::PutText(const Str255& text) {
  WriteBytes(*this, text.data(), static_cast<std::uint16_t>(text.Length()));
  return text.Length();
}

void TPlainWriter::PutNewLine() {
  static constexpr std::uint8_t kCrLf[2] = {13, 10};
  switch (PlainText.LineEnd) {
    case LineEndKind::Lf: WriteBytes(*this, kCrLf + 1, 1); break;
    case LineEndKind::Cr: WriteBytes(*this, kCrLf, 1); break;
    default: WriteBytes(*this, kCrLf, 2); break;
  }
}

void TPlainWriter::StartCopiedText(bool blankBefore) {
  if (Column == 0) {
    WriteIndentation();
  } else if (blankBefore && NoBlankAfter == 0) {
    WriteChars(kBlank, 1);
  }
}

void TPlainWriter::WriteCopiedText(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  WriteBytes(*this, bytes, static_cast<std::uint16_t>(count));
  Started = true;
  std::size_t lineStart = count;
  while (lineStart > 0 && bytes[lineStart - 1] != kCR && bytes[lineStart - 1] != kLF) --lineStart;
  if (lineStart > 0) Column = 0;
  AddColumns(count - lineStart);
  const std::uint8_t last = bytes[count - 1];
  NoBlankAfter = last == kBlank || last == kTab ? 1 : 0;
}

}  // namespace zr
