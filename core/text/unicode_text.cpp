#include "core/text/unicode_text.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/base/chars.h"
#include "core/base/range_error.h"
#include "core/text/streams.h"
#include "core/text/text_layout.h"
#include "core/text/run_state.h"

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
bool IsSeparatorUnit(std::uint16_t unit) { return unit == kLF || (unit < 0x100 && TextIo.WordBreakChars.test(unit)); }

// The unit at offset units after the cursor without reading it, or -1.
int PeekUnit(int offset) {
  const std::ptrdiff_t at = 2 * static_cast<std::ptrdiff_t>(offset);
  if (!EnsureUnread(at + 2)) return -1;
  return UnitAt(TextIo.WindowCursor + at);
}

// The writer ends its lines as the input's first line end does.
void NoteLineEnd(LineEndKind kind) {
  if (UnicodeText.LineEnd == LineEndKind::Unknown) UnicodeText.LineEnd = kind;
}

// The next unit of the input, noted for the word positions; 26 at the end:
// after the last complete unit and from the first unit 0 or 26 on (the text
// ends there even when the block is longer). Every line end comes as a CR:
// an LF of its own is read as one, and the LF of a CR LF comes after its CR,
// for the line-start analysis to skip.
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
  const std::uint16_t before = u.PreviousUnit;
  u.PreviousUnit = unit;
  if (unit == 0 || unit == kEnd) {
    u.InputEnded = true;
    return kEnd;
  }
  if (unit == kCR) {
    if (u.LineEnd == LineEndKind::Unknown) {
      NoteLineEnd(PeekUnit(0) == kLF ? LineEndKind::CrLf : LineEndKind::Cr);
    }
    return kCR;
  }
  if (unit == kLF) {
    if (before == kCR) return kLF;
    NoteLineEnd(LineEndKind::Lf);
    return kCR;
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
  NoteCharPutBack();
  // A line end read from an LF of its own is put back as that LF, to be read
  // as a line end of its own again (a CR there would pair with an LF after
  // it). The unit is written, not assumed: after a refill the place before
  // the window holds no input.
  UnicodeTextState& u = UnicodeText;
  if (unit == kCR && u.PreviousUnit == kLF) {
    unit = kLF;
    u.PreviousUnit = 0;
  }
  t.WindowCursor[0] = static_cast<std::uint8_t>(unit & 0xFF);
  t.WindowCursor[1] = static_cast<std::uint8_t>(unit >> 8);
}

bool IsRuleUnit(std::uint16_t c) {
  switch (c) {
    case '*':
    case '-':
    case '=':
    case '_':
    case 0xAD:
    case 0xB7:
    case 0x2013:
    case 0x2014:
    case 0x2022: return true;
    default: return false;
  }
}

const LayoutReader kUnicodeReader{ReadUnit, PutBack, PeekUnit, IsRuleUnit, nullptr, UnicodeLineBreak};

void StartEscape(std::uint16_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  UnicodeTextState& u = UnicodeText;
  for (int i = 0; i < 4; ++i)
    u.HexDigits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kHex[(unit >> (12 - 4 * i)) & 0xF]);
  u.HexPending = 4;
}

int HexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A letter or digit, as a unit of the text or the byte the core reads.
bool IsWordUnit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7 && (c <= 0xFF || (c >= 0x100 && c <= 0x24F)));
}

// A unit that the reader hands on unchanged, whatever stands around it.
bool IsPlainAsciiUnit(std::uint16_t unit) {
  const auto lower = static_cast<std::uint16_t>(unit | 0x20);
  return (lower >= 'a' && lower <= 'z') || (unit >= '0' && unit <= '9') || unit == ' ';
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
    if ((unit == ' ' || unit == '\t') && EndsOptionNames(u, kUnicodeReader, unit)) return kEndOfText;
    // Letters, digits and blanks, most of a text, stand for themselves: none
    // of the tests below applies to them.
    if (IsPlainAsciiUnit(unit)) return static_cast<std::uint8_t>(unit);
    if (unit == kEnd) return kEndOfText;
    if (unit == kCR) return UnicodeLineBreak();
    const Byte c = NarrowChar(unit);
    if (c == '"' && IsWordUnit(u.LastChar) && IsWordUnit(PeekUnit(0))) {
      // A double quote between two letters ("big"s) is part of the word as
      // typed: read as an apostrophe it would make "'s" a possessive and
      // lose the letters after it. A typographic one travels as an escape.
      if (unit == '"') return '"';
      StartEscape(unit);
      return kEscapeLead;
    }
    if (c == '"') {
      // The mark keeps the unit as typed, so that the translation gets the
      // same quotes ("“", "„", "«" come back as they were).
      SetMarkWord(*RaiseMark(kMarkClassQuote), unit);
      return '\'';
    }
    // A no-break space (also a figure space or a narrow one) separates
    // words like a blank, and is written back as it was.
    if (unit == kNoBreakSpace || unit == kFigureSpace || unit == kNarrowNoBreakSpace) {
      TMark* mark = RaiseMark(kMarkClassNoBreak);
      if (unit != kNoBreakSpace) SetMarkWord(*mark, unit);
      return static_cast<std::uint8_t>(kBlank);
    }
    if (c == '-') {
      const int joined = JoinHyphen(kUnicodeReader, u.LastChar == kBlank || u.LastChar == kTab);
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

std::uint8_t UnicodeLineBreak() { return AnalyseLineStart(UnicodeText, kUnicodeReader).Result; }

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
  ForgetParagraphIndent(u);
  u = UnicodeTextState();
  u.WordPositions = wordPositions;

  // 1, 2, 4.
  std::unique_ptr<TUnicodeWriter> writer(new (std::nothrow) TUnicodeWriter(output, markedAlternatives));
  if (writer == nullptr) {
    AbandonTextFormat();
    return kSetupNoMemory;
  }
  if (!OpenTextFormat(input, *writer, kWindowReserve, wordPositions)) return kSetupNoMemory;

  // 6. Only a file says by its first bytes that it is UTF-16LE; the output
  // file then says so too.
  if (fileMode) {
    const std::int16_t earlier = t.IOErrorFlag;
    t.IOErrorFlag = 0;
    RefillInput();
    const bool unreadable = t.IOErrorFlag != 0;
    t.IOErrorFlag = earlier;
    if (unreadable) {
      AbandonTextFormat();
      return kSetupInputUnreadable;
    }
    if (Unread() >= 2 && t.WindowCursor[0] == 0xFF && t.WindowCursor[1] == 0xFE) {
      t.WindowCursor += 2;
      static constexpr std::uint8_t kBom[2] = {0xFF, 0xFE};
      if (output != nullptr) output->Write(kBom, 2);
      if (output == nullptr || output->Status != StreamOk) {
        AbandonTextFormat();
        return kSetupOutputNotCreated;
      }
    }
  }

  // 3, 5, 7, 8.
  InstallTextHooks(UnicodeFirstChar, UnicodeGetChar, UnicodeAtEnd, FinishUnicodeText, wordPositions, 2);

  CurrentRun.Writer = writer.release();
  return kSetupOk;
}

void FinishUnicodeText(bool aborted, TStream* output) {
  FinishTextFormat(aborted, UnicodeText.WordPositions, output, 2, UnicodeText);
}

// ---- Writer -------------------------------------------------------------------------

int EscapedUnitAt(std::string_view text, std::size_t i) {
  if (i >= text.size() || static_cast<std::uint8_t>(text[i]) != kEscapeLead || text.size() - i < 5) return -1;
  int unit = 0;
  for (std::size_t k = 1; k <= 4; ++k) {
    const int digit = HexValue(static_cast<std::uint8_t>(text[i + k]));
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

std::size_t WriteWide(TTextWriter& writer, const Str255& text) {
  std::uint8_t units[2 * 255];
  std::size_t count = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t length = text.Length();
  for (std::size_t i = 0; i < length; ++i) {
    std::uint16_t unit = bytes[i];
    if (const int escaped = EscapedUnitAt(std::string_view(text.data(), length), i); escaped >= 0) {
      unit = static_cast<std::uint16_t>(escaped);
      i += 4;
    }
    units[2 * count] = static_cast<std::uint8_t>(unit & 0xFF);
    units[2 * count + 1] = static_cast<std::uint8_t>(unit >> 8);
    ++count;
  }
  WriteBytes(writer, units, static_cast<std::uint16_t>(2 * count));
  return count;
}

TUnicodeWriter::TUnicodeWriter(TStream* output, bool markedAlternatives)
    : TLayoutWriter(output, &UnicodeText, markedAlternatives, false) {}

std::int32_t TUnicodeWriter::CharPosition() { return OutputPosition(*this) / 2; }

void TUnicodeWriter::PutChars(std::uint16_t unit, std::size_t count) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(unit & 0xFF), static_cast<std::uint8_t>(unit >> 8)};
  for (std::size_t i = 0; i < count; ++i) WriteBytes(*this, bytes, 2);
}

std::size_t TUnicodeWriter::PutText(const Str255& text) { return WriteWide(*this, text); }

void TUnicodeWriter::PutNewLine() {
  static constexpr std::uint8_t kCrLf[4] = {13, 0, 10, 0};
  switch (UnicodeText.LineEnd) {
    case LineEndKind::Lf: WriteBytes(*this, kCrLf + 2, 2); break;
    case LineEndKind::Cr: WriteBytes(*this, kCrLf, 2); break;
    default: WriteBytes(*this, kCrLf, 4); break;
  }
}

}  // namespace zr
