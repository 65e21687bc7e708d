#include "core/frame/unicode_text.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/frame/chars.h"
#include "core/frame/range_error.h"
#include "core/frame/streams.h"
#include "core/frame/text_layout.h"
#include "core/frame/translation_run.h"

namespace zr {

UnicodeTextState UnicodeText;

namespace {

// The reserve before the window: room to put back one unit after a refill.
constexpr std::size_t kWindowReserve = 2;
constexpr std::uint16_t kEnd = kEndOfText;
constexpr std::uint16_t kCR = 13;
constexpr std::uint16_t kLF = 10;
constexpr std::uint16_t kTab = 9;
constexpr std::uint16_t kBlank = ' ';
constexpr std::int16_t kMaxSigned16 = 0x7FFF;
constexpr std::uint32_t kMaxUnsigned16 = 0xFFFF;

std::ptrdiff_t Unread() { return TextIo.WindowEnd - TextIo.WindowCursor; }

// Refills the window when fewer than count bytes are unread; true when
// count bytes are there afterwards.
bool EnsureUnread(std::ptrdiff_t count) {
  if (Unread() < count) RefillInput();
  return Unread() >= count;
}

std::uint16_t UnitAt(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A unit that separates words for the word positions. Units above 0xFF are
// word characters whatever their low byte: they reach the sentence loop as
// escapes, which never break a token.
bool IsSeparatorUnit(std::uint16_t unit) {
  return unit == kLF || (unit < 0x100 && TextIo.WordBreakChars.test(unit));
}

// The next unit of the input, noted for the word positions; 26 at the end:
// after the last complete unit and from the first unit 0 or 26 on (the text
// ends there even when the block is longer).
std::uint16_t ReadUnit() {
  UnicodeTextState& u = UnicodeText;
  if (u.InputEnded) return kEnd;
  if (!EnsureUnread(2)) {
    NoteChar(0);
    return kEnd;
  }
  const std::uint16_t unit = UnitAt(TextIo.WindowCursor);
  NoteChar(IsSeparatorUnit(unit) ? 0 : 1);
  TextIo.WindowCursor += 2;
  if (unit == 0 || unit == kEnd) {
    u.InputEnded = true;
    return kEnd;
  }
  return unit;
}

// Puts a unit back in front of the cursor, to be read again. The reserve
// before the window keeps room for it right after a refill; the end of the
// input is never put back (every later read gives it anyway).
void PutBack(std::uint16_t unit) {
  if (unit == kEnd) return;
  TextIoState& t = TextIo;
  if (t.WindowCursor == nullptr || t.WindowCursor - 2 < t.WindowBuffer) {
    ThrowRangeError("unit put back before the input window", 0, 0, 0);
  }
  t.WindowCursor -= 2;
  t.WindowCursor[0] = static_cast<std::uint8_t>(unit & 0xFF);
  t.WindowCursor[1] = static_cast<std::uint8_t>(unit >> 8);
}

// The unit at offset units after the cursor without reading it, or -1.
int PeekUnit(int offset) {
  const std::ptrdiff_t at = 2 * static_cast<std::ptrdiff_t>(offset);
  if (Unread() < at + 2) return -1;
  return UnitAt(TextIo.WindowCursor + at);
}

bool IsRuleUnit(std::uint16_t c) {
  switch (c) {
    case '*': case '-': case '=': case '_': case 0xAD: case 0xB7: case 0x2013: case 0x2014: case 0x2022:
      return true;
    default:
      return false;
  }
}

bool IsDigitUnit(int c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetterUnit(int c) { return c >= 0 && c < 0x80 && (IsAsciiUpper(static_cast<Byte>(c)) || IsAsciiLower(static_cast<Byte>(c))); }
bool IsListCloser(int c) { return c == ')' || c == '.'; }

// A list item at the cursor: "a)", "1.", "12)" ... The line's first unit
// and the two after it are looked at, not read.
bool ListItemAhead() {
  EnsureUnread(6);
  const int c = PeekUnit(0);
  const int n1 = PeekUnit(1);
  const int n2 = PeekUnit(2);
  if ((IsDigitUnit(c) || IsAsciiLetterUnit(c)) && IsListCloser(n1)) return true;
  return c >= '1' && c <= '9' && IsDigitUnit(n1) && IsListCloser(n2);
}

std::int16_t Saturated16(std::int32_t value) { return static_cast<std::int16_t>(std::min<std::int32_t>(value, kMaxSigned16)); }

// The writer frees marks; the reader's own references to them end then.
void ForgetParagraphIndent() {
  UnicodeTextState& u = UnicodeText;
  if (u.ParagraphIndentMark != nullptr) FreeMark(u.ParagraphIndentMark);
  u.ParagraphIndentMark = nullptr;
  u.ParagraphIndentOwner = nullptr;
}

void StartEscape(std::uint16_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  UnicodeTextState& u = UnicodeText;
  for (int i = 0; i < 4; ++i) u.HexDigits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kHex[(unit >> (12 - 4 * i)) & 0xF]);
  u.HexPending = 4;
}

int HexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// What follows a hyphen: the hyphen itself, the end of the sentence, or
// nothing (the line break after it was dropped and the word goes on).
constexpr int kHyphenJoined = -1;

int JoinHyphen(bool afterBlank) {
  std::uint16_t lastSkipped = 0;
  for (;;) {
    const std::uint16_t unit = ReadUnit();
    if (unit == kBlank || unit == kTab) {
      lastSkipped = unit;
      continue;
    }
    if (unit == kCR) {
      // A dash standing between blanks is punctuation, not a broken word:
      // it stays, and the line break is read as usual.
      if (afterBlank) {
        PutBack(unit);
        return '-';
      }
      return UnicodeLineBreak() == kEnd ? kEnd : kHyphenJoined;
    }
    if (unit == kEnd) return '-';
    PutBack(unit);
    // The blank (or tab) skipped keeps the hyphen apart from what follows.
    if (lastSkipped != 0) PutBack(kBlank);
    return '-';
  }
}

// UnicodeGetChar without its bookkeeping of the last character returned.
std::uint8_t NextChar() {
  UnicodeTextState& u = UnicodeText;
  for (;;) {
    if (u.HexPending > 0) {
      const std::uint8_t digit = u.HexDigits[static_cast<std::size_t>(4 - u.HexPending)];
      --u.HexPending;
      return digit;
    }
    const std::uint16_t unit = ReadUnit();
    if (unit == kEnd) return kEndOfText;
    if (unit == kCR) return UnicodeLineBreak();
    const Byte c = NarrowChar(unit);
    if (c == '"') {
      SetMarkWord(*RaiseMark(kMarkClassQuote), '"');
      return '\'';
    }
    if (c == '-') {
      const int joined = JoinHyphen(u.LastChar == kBlank || u.LastChar == kTab);
      if (joined != kHyphenJoined) return static_cast<std::uint8_t>(joined);
      // Hyphen and line break are dropped: the word goes on with the next
      // character, or with the marks the line start raised.
      if (TextIo.GetChar != UnicodeGetChar) return TextIo.GetChar();
      continue;
    }
    // Units without a single-byte form travel as escapes; so do the two
    // bytes that mean something else to the core (3 announces marks, 127
    // starts an escape), so that they come back as they were.
    if ((c == '_' && unit != '_') || unit == kEscapeLead || unit == kMarkSignal) {
      StartEscape(unit);
      return kEscapeLead;
    }
    return c;
  }
}

}  // namespace

// ---- Reader -------------------------------------------------------------------

std::uint8_t UnicodeGetChar() {
  const std::uint8_t c = NextChar();
  UnicodeText.LastChar = c;
  return c;
}

std::uint8_t UnicodeLineBreak() {
  UnicodeTextState& u = UnicodeText;
  TextIoState& t = TextIo;

  // 1. Blank lines and the new line's indentation.
  std::uint32_t breaks = 0;
  std::int32_t indent = 0;
  std::uint16_t c = 0;
  for (;;) {
    indent = 0;
    c = ReadUnit();
    if (c == kLF) c = ReadUnit();
    while (c == kBlank || c == kTab) {
      indent = c == kBlank ? std::min<std::int32_t>(indent + 1, kMaxSigned16) : (indent | 7);
      c = ReadUnit();
    }
    if (c != kCR) break;
    breaks = std::min(breaks + 1, kMaxUnsigned16);
  }

  // 2.
  FreeMarks(t.PendingMarks);

  ParagraphLayout layout;
  layout.BreakCount = static_cast<std::uint16_t>(breaks);
  layout.Indent = static_cast<std::uint16_t>(indent);
  std::uint8_t result = kBlank;

  if (IsRuleUnit(c)) {
    // 3. A rule line: a run of one character that the writer reproduces.
    std::uint32_t run = 1;
    std::uint16_t next = ReadUnit();
    while (next == c) {
      run = std::min(run + 1, kMaxUnsigned16);
      next = ReadUnit();
    }
    PutBack(next);
    u.LineCount = Saturated16(u.LineCount + 1);
    u.LastIndent = -1;
    layout.RunLength = static_cast<std::uint16_t>(run);
    layout.RunChar = c;
    result = kEndOfText;
  } else {
    PutBack(c);
    if (c != kEnd && ListItemAhead()) {
      result = kEndOfText;  // 4. a list item
    } else if (breaks > 0 || c == kEnd) {
      // 5. A blank line before; or the input ends after a line break, which
      // the writer then reproduces.
      result = kEndOfText;
    } else if (indent != u.LastIndent && u.LineCount != 0) {
      result = kBlank;  // 6. changed indentation
    } else {
      // 7. A continuation line: the line break is one blank inside the paragraph.
      if (indent != u.LastIndent) {
        if (u.LastParagraphMark != nullptr) {
          TMark* mark = NewMark(kMarkClassLineIndent);
          SetMarkWord(*mark, static_cast<std::uint16_t>(indent));
          // It belongs to the paragraph mark not yet written: held here and
          // applied when the writer writes that mark.
          ForgetParagraphIndent();
          u.ParagraphIndentMark = mark;
          u.ParagraphIndentOwner = u.LastParagraphMark;
          u.LastParagraphMark = nullptr;
        } else {
          SetMarkWord(*RaiseMark(kMarkClassLineIndent), static_cast<std::uint16_t>(indent));
        }
      }
      u.LineCount = Saturated16(u.LineCount + 1);
      return kBlank;
    }
  }

  // 8. A paragraph.
  TMark* mark = RaiseMark(kMarkClassParagraph);
  SetParagraphLayout(*mark, layout);
  if (layout.RunLength <= 1) u.LineCount = 0;
  u.LastParagraphMark = mark;
  return result;
}

std::uint8_t UnicodeFirstChar() {
  UnicodeTextState& u = UnicodeText;
  u.LastIndent = 0;
  u.LineCount = 1;
  const std::uint8_t c = UnicodeLineBreak();
  if (TextIo.GetChar != DeliverPendingMarks) TextIo.GetChar = UnicodeGetChar;
  u.LastChar = c;
  return c;
}

bool UnicodeAtEnd() {
  const UnicodeTextState& u = UnicodeText;
  const TextIoState& t = TextIo;
  // Escape digits or marks still waiting are input not yet delivered.
  if (u.HexPending > 0 || t.PendingMarks != nullptr) return false;
  if (u.InputEnded) return true;
  if (Unread() > 1) return false;
  return t.InputStream == nullptr || t.InputStream->GetPos() >= t.InputStream->GetSize();
}

// ---- Set-up and finish ------------------------------------------------------------

std::uint8_t SetupUnicodeText(TStream* input, TStream* output, bool fileMode, bool wordPositions,
                              bool markedAlternatives) {
  TextIoState& t = TextIo;
  UnicodeTextState& u = UnicodeText;
  ForgetParagraphIndent();
  u = UnicodeTextState();
  u.WordPositions = wordPositions;

  // 1, 2.
  t.InputStream = input;
  const bool ownWindow = t.WindowBuffer == nullptr;
  std::unique_ptr<TUnicodeWriter> writer(new (std::nothrow) TUnicodeWriter(output, markedAlternatives));
  auto fail = [&](std::uint8_t code) {
    if (ownWindow) CloseInputWindow();
    ClearSpanTable(t.SourceSpans);
    ClearSpanTable(t.TargetSpans);
    return code;
  };
  if (!OpenInputWindow(kWindowReserve) || writer == nullptr || !writer->AllocateBuffer(kWriterBufferSize)) {
    return fail(kSetupNoMemory);
  }

  // 4. Word positions; tables without storage would record nothing and the
  // caller would get empty tables for a text full of words.
  if (wordPositions) {
    InitSpanTable(t.SourceSpans);
    InitSpanTable(t.TargetSpans);
    if (t.SourceSpans.Rows == nullptr || t.TargetSpans.Rows == nullptr) return fail(kSetupNoMemory);
  } else {
    EmptySpanTable(t.SourceSpans);
    EmptySpanTable(t.TargetSpans);
  }

  // 6. Only a file says by its first bytes that it is UTF-16LE; the output
  // file then says so too.
  if (fileMode) {
    const std::int16_t earlier = t.IOErrorFlag;
    t.IOErrorFlag = 0;
    RefillInput();
    const bool unreadable = t.IOErrorFlag != 0;
    t.IOErrorFlag = earlier;
    if (unreadable) return fail(kSetupInputUnreadable);
    if (Unread() >= 2 && t.WindowCursor[0] == 0xFF && t.WindowCursor[1] == 0xFE) {
      t.WindowCursor += 2;
      static constexpr std::uint8_t kBom[2] = {0xFF, 0xFE};
      if (output == nullptr) return fail(kSetupOutputNotCreated);
      output->Write(kBom, 2);
      if (output->Status != StreamOk) return fail(kSetupOutputNotCreated);
    }
  }

  // 3.
  t.GetChar = UnicodeFirstChar;
  t.FormatGetChar = UnicodeGetChar;
  t.AtEndOfInput = UnicodeAtEnd;
  t.FinishOutput = FinishUnicodeText;
  t.InputPosition = StreamInputPosition;
  t.TokenFilter = AcceptAllTokens;
  t.InputSize = input != nullptr ? InputSizeOf(*input) : 1;
  if (wordPositions) {
    t.OpenVariant = OpenVariantSpan;
    t.CloseVariant = CloseVariantSpan;
  } else {
    t.OpenVariant = NoWordSpan;
    t.CloseVariant = NoSpanEnd;
  }

  // 5, 7, 8.
  t.MarkSignalChar = kMarkSignal;
  FreeMarks(t.PendingMarks);
  InitTracker(2);
  InstallTextCharSets();

  CurrentRun.Writer = writer.release();
  return kSetupOk;
}

void FinishUnicodeText(bool aborted, TStream* output) {
  TextIoState& t = TextIo;
  if (!aborted && UnicodeText.WordPositions && output != nullptr) {
    static constexpr std::uint8_t kZeros[2] = {0, 0};
    bool failed = false;
    output->Write(kZeros, 2);
    failed |= output->Status != StreamOk;
    WriteSpanTable(t.SourceSpans, *output);
    failed |= output->Status != StreamOk;
    WriteSpanTable(t.TargetSpans, *output);
    failed |= output->Status != StreamOk;
    if (failed) t.IOErrorFlag = kWriteFailed;
  }
  ClearSpanTable(t.SourceSpans);
  ClearSpanTable(t.TargetSpans);
  ForgetParagraphIndent();
  UnicodeText.LastParagraphMark = nullptr;
}

// ---- Writer -------------------------------------------------------------------------

std::size_t WriteWide(TTextWriter& writer, const Str255& text) {
  std::uint8_t units[2 * 255];
  std::size_t count = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t length = text.Length();
  for (std::size_t i = 0; i < length; ++i) {
    std::uint16_t unit = bytes[i];
    if (unit == kEscapeLead && i + 4 < length) {
      int value = 0;
      bool valid = true;
      for (std::size_t k = 1; k <= 4 && valid; ++k) {
        const int digit = HexValue(bytes[i + k]);
        valid = digit >= 0;
        value = value * 16 + digit;
      }
      if (valid) {
        unit = static_cast<std::uint16_t>(value);
        i += 4;
      }
    }
    units[2 * count] = static_cast<std::uint8_t>(unit & 0xFF);
    units[2 * count + 1] = static_cast<std::uint8_t>(unit >> 8);
    ++count;
  }
  WriteBytes(writer, units, static_cast<std::uint16_t>(2 * count));
  return count;
}

TUnicodeWriter::TUnicodeWriter(TStream* output, bool markedAlternatives) : TTextWriter(output) {
  MarkClasses.set(kMarkClassQuote);
  MarkClasses.set(kMarkClassWordSpan);
  MarkedAlternatives = markedAlternatives ? 1 : 0;
  CloseDelimiter = markedAlternatives ? kMarkedAltClose : ']';
  OpenDelimiter = markedAlternatives ? kMarkedAltOpen : '[';
}

TUnicodeWriter::~TUnicodeWriter() {
  ForgetParagraphIndent();
  UnicodeText.LastParagraphMark = nullptr;
}

std::int32_t TUnicodeWriter::UnitPosition() { return OutputPosition(*this) / 2; }

void TUnicodeWriter::WriteUnits(char16_t unit, std::size_t count) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(unit & 0xFF), static_cast<std::uint8_t>(unit >> 8)};
  for (std::size_t i = 0; i < count; ++i) WriteBytes(*this, bytes, 2);
  if (count > 0) Started = true;
  Column = static_cast<std::uint16_t>(std::min<std::size_t>(Column + count, kMaxUnsigned16));
}

void TUnicodeWriter::WriteUnit(char16_t unit) { WriteUnits(unit, 1); }

void TUnicodeWriter::WriteNewLine() {
  static constexpr std::uint8_t kCrLf[4] = {13, 0, 10, 0};
  WriteBytes(*this, kCrLf, 4);
  Column = 0;
  Started = true;
}

void TUnicodeWriter::WriteIndentation() {
  Column = 0;
  WriteUnits(kBlank, IndentWidth);
}

namespace {

// A text that stands for no text: the sentence writer still passes an empty
// part (or its "*") when an alternatives group must open or close there.
bool IsPlaceholder(const Str255& text, std::uint16_t flags) {
  return text.Length() == 0 || (text == "*" && (flags & (2 | 8)) != 0);
}

std::uint8_t QuoteByte(std::uint16_t mark) { return mark != 0 && mark < 0x100 ? static_cast<std::uint8_t>(mark) : '\''; }

}  // namespace

void TUnicodeWriter::WriteText(const Str255& text, TMark* marks, std::uint16_t flags) {
  UnicodeTextState& u = UnicodeText;

  // 1. A new word outside a group starts with plain apostrophes.
  if ((flags & 6) == 4 && !GroupOpen()) u.QuoteChars = {'\'', '\''};
  // 2. The rest of an alternative whose first part was not written.
  const bool silent = GroupOpen() && (flags & 4) == 0 && AltOpened == 0;
  // 3. The group opens; its delimiter waits for its first text.
  if ((flags & 2) != 0) {
    State = 1;
    AltOpened = 0;
  }

  if (!silent && !IsPlaceholder(text, flags)) {
    // 4.
    if ((flags & 4) != 0) SpanId = GroupOpen() ? 0 : FirstSpanId(marks);

    // 5. Blanks, indentation and delimiters before the text.
    const bool punctuation = IsNoBlankBefore(text);
    if (!punctuation) {
      int blanks = 1;
      if (GroupOpen() && (flags & 4) != 0 && AltOpened == 1) {
        WriteUnit('|');
        blanks = 0;
      }
      if (text.Length() >= 2 && text[1] == '-') blanks = 0;
      if (GroupOpen() && AltOpened == 0) {
        if (Column == 0) WriteIndentation();
        const std::int32_t here = UnitPosition();
        AltStart = AltStart == -1 ? 0 : here - AltStart;
        WriteUnit(OpenDelimiter);
        // The length of the translation the alternatives belong to.
        if (MarkedAlternatives != 0) WriteUnit(static_cast<char16_t>(AltStart & 0xFFFF));
        AltStart = -1;
        AltOpened = 1;
      } else if (Column == 0) {
        WriteIndentation();
      } else if (blanks == 1 && NoBlankAfter == 0) {
        WriteUnit(kBlank);
      }
    }

    // 7. Quotation marks around the word, as the reader found them.
    Str255 out = text;
    const std::size_t length = text.Length();
    if (length > 0 && text[1] == '\'') {
      if (!GroupOpen()) u.QuoteChars[0] = QuoteByte(OpeningQuoteMark(marks, length));
      out[1] = static_cast<char>(u.QuoteChars[0]);
    }
    if (length > 0 && text[length] == '\'') {
      if (!GroupOpen()) u.QuoteChars[1] = QuoteByte(ClosingQuoteMark(marks));
      out[length] = static_cast<char>(u.QuoteChars[1]);
    }

    // 8.
    const bool noBlankAfter = IsNoBlankAfter(text);
    NoBlankAfter = noBlankAfter ? 1 : 0;

    // 9, 10.
    const std::int32_t start = UnitPosition();
    if ((flags & 4) != 0) AltStart = CurrentRun.AlternativesFlag != 0 && (flags & 16) != 0 ? start : -1;

    // 11.
    const std::size_t written = WriteWide(*this, out);
    if (written > 0) Started = true;
    Column = static_cast<std::uint16_t>(std::min<std::size_t>(Column + written, kMaxUnsigned16));

    // 12. A word written before it had a span id (none yet) pairs with no source word.
    if (!GroupOpen() && !punctuation && !noBlankAfter) {
      AddSpan(TextIo.TargetSpans, start, UnitPosition() - start, std::max<std::int32_t>(SpanId, 0));
    }
  }

  // 13. A group closes; it has a closing delimiter only when it was opened.
  if ((flags & 8) != 0) {
    if (GroupOpen() && AltOpened == 1) WriteUnit(CloseDelimiter);
    State = 0;
    AltOpened = 0;
  }

  // 14.
  if (marks != nullptr) WriteMarks(marks);
}

void TUnicodeWriter::WriteMarks(TMark* marks) {
  UnicodeTextState& u = UnicodeText;
  // Every mark is handled and freed, those after a word mark too: a
  // paragraph that starts after a word is in that word's list behind its
  // span mark.
  for (TMark* m = marks; m != nullptr;) {
    TMark* next = m->Next;
    if (m->Class() == kMarkClassParagraph) {
      const ParagraphLayout layout = ParagraphLayoutOf(*m);
      IndentWidth = std::min(layout.Indent, kMaxIndentWidth);
      // The first line break stands for the CR that ended the line before;
      // the text's first line has none.
      const std::uint32_t lines = layout.BreakCount + (Started ? 1u : 0u);
      for (std::uint32_t i = 0; i < lines; ++i) WriteNewLine();
      if (layout.RunLength > 0) {
        WriteIndentation();
        WriteUnits(layout.RunChar, layout.RunLength);
      }
      if (m == u.LastParagraphMark) u.LastParagraphMark = nullptr;
      if (m == u.ParagraphIndentOwner && u.ParagraphIndentMark != nullptr) {
        LineIndent = std::min(MarkWord(*u.ParagraphIndentMark), kMaxIndentWidth);
        ForgetParagraphIndent();
      }
    } else if (m->Class() == kMarkClassLineIndent) {
      LineIndent = std::min(MarkWord(*m), kMaxIndentWidth);
    }
    FreeMark(m);
    m = next;
  }
}

}  // namespace zr
