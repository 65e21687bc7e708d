#include "core/text/rtf_writer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/text/rtf_reader.h"
#include "core/text/streams.h"
#include "core/text/unicode_text.h"

namespace zr {

namespace {

constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLF = 10;
constexpr std::uint8_t kCR = 13;

// Windows-1252 characters of the bytes 0x80..0x9F (the five unassigned
// bytes keep their own value).
constexpr std::array<std::uint16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsReserved(char c) { return c == '\\' || c == '{' || c == '}'; }

bool IsHigh(char c) { return static_cast<std::uint8_t>(c) >= 128; }

// A one-character text before which no blank is written. Runs of closing
// punctuation (".'", "...") take none either, as in the other formats.
bool TakesNoBlankBefore(const Str255& text) {
  static constexpr std::string_view kClosing = "!\"%')+,./:;=?\\]|}";
  if (text.empty()) return true;
  if (text.Length() == 1 && (text.Byte(1) == kLF || text.Byte(1) == kCR)) return true;
  if (IsQuotedSymbol(text)) return false;
  for (std::size_t i = 1; i <= text.Length(); ++i) {
    if (kClosing.find(text[i]) == std::string_view::npos) return false;
  }
  return true;
}

// A one-character text after which no blank is written.
bool TakesNoBlankAfter(const Str255& text) {
  static constexpr std::string_view kOpening = "\n\r(+/=[\\`{";
  return text.Length() == 1 && kOpening.find(text[1]) != std::string_view::npos;
}

std::string HexEscape(std::uint8_t b) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s = "\\'";
  s += kHex[b >> 4];
  s += kHex[b & 0xF];
  return s;
}

// A control word written without the blank that ends it (its letters, and
// digits of a parameter, run to the end): text after it would run into it.
// Braces, control symbols, copied text and a word with its blank need none;
// after a control symbol a blank would even be text.
bool NeedsDelimiter(const TMark& m) {
  const std::uint8_t cls = m.Class();
  if (cls != kRtfMarkControl && cls != kRtfMarkStructure && cls != kRtfMarkDeferred) return false;
  if (m.PayloadSize() == 0) return false;
  const std::uint8_t first = m.Payload()[0];
  const std::uint8_t last = m.Payload()[m.PayloadSize() - 1];
  const bool letterOrDigit = (last >= 'a' && last <= 'z') || (last >= '0' && last <= '9');
  return first >= 'a' && first <= 'z' && letterOrDigit;
}

// A line break or a non-breaking space: the reader gave the loop a blank for it.
bool IsLineWord(const TMark& m) {
  const std::string_view payload(reinterpret_cast<const char*>(m.Payload()), m.PayloadSize());
  return m.Class() == kRtfMarkControl && (payload == "line" || payload == "line " || payload == "~");
}

bool IsCopiedClass(std::uint8_t cls) { return cls == kTab || cls == kLF || cls == kCR || cls >= 32; }

}  // namespace

void RecordDeferredPosition(TTextWriter& writer) {
  RtfReaderState& r = Rtf;
  // The tenth slot takes every later record: groups past the tenth stay
  // untranslated with the rest of the sentence.
  if (r.DeferredCount < kMaxDeferredGroups) ++r.DeferredCount;
  r.DeferredPositions[r.DeferredCount] = OutputPosition(writer);
}

std::uint16_t Cp1252CodePoint(std::uint8_t b) { return b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b; }

RtfWriterOptions RtfOptionsOf(std::uint16_t optionBits, std::uint8_t direction) {
  RtfWriterOptions o;
  o.AltStyle = static_cast<std::uint8_t>(optionBits & 0xF);
  o.TagLanguage = ((optionBits >> 4) & 0xF) == 0;
  const std::uint8_t emphasis = static_cast<std::uint8_t>((optionBits >> 8) & 0xF);
  o.Emphasis = emphasis <= 3 ? emphasis : 0;
  o.RawHighBytes = (optionBits & 0x1000) != 0;
  o.SourceLanguage = RtfSourceLanguage(direction);
  return o;
}

TRtfWriter::TRtfWriter(TStream* output, const RtfWriterOptions& options) : TTextWriter(output), Options(options) {
  MarkClasses.set(kRtfMarkQuote);
  MarkClasses.set(kRtfMarkWordQuote);
  MarkClasses.set(kRtfMarkDash);
}

std::string_view TRtfWriter::AltOpening() const {
  switch (Options.AltStyle) {
    case 1:
    case 3: return "*{\\v ";
    case 2: return "{\\field{\\fldinst  MACROBUTTON TrVar{\\v ";
    default: return "[";
  }
}

std::string_view TRtfWriter::AltClosing() const {
  switch (Options.AltStyle) {
    case 1:
    case 3: return "}";
    case 2: return "} *}}";
    default: return "]";
  }
}

void TRtfWriter::WriteString(std::string_view s) {
  while (!s.empty()) {
    const std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
    WriteBytes(*this, s.data(), static_cast<std::uint16_t>(n));
    s.remove_prefix(n);
  }
}

std::uint8_t TRtfWriter::FindMarkValue(const TMark* marks, std::uint8_t cls) const {
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    if (m->Class() == cls) return m->PayloadSize() > 0 ? m->Payload()[0] : 0;
  }
  return 0;
}

void TRtfWriter::WritePart(std::string_view part, bool escapes) {
  if (part.empty()) return;
  if (!escapes || std::none_of(part.begin(), part.end(), IsHigh)) {
    WriteString(part);
    return;
  }
  std::string out;
  if (UnicodeOutput != 0) out = "{\\uc1 ";
  for (char ch : part) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (c < 128) {
      out += ch;
      continue;
    }
    if (UnicodeOutput != 0) {
      out += "\\u";
      out += std::to_string(Cp1252CodePoint(c));
      out += ' ';
    }
    out += HexEscape(c);
  }
  if (UnicodeOutput != 0) out += '}';
  WriteString(out);
}

void TRtfWriter::WriteRtfText(std::string_view text, bool forceEscapes) {
  const bool escapes = forceEscapes || !Options.RawHighBytes;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int unit = EscapedUnitAt(text, i);
    if (unit < 0 && !IsReserved(text[i])) continue;
    WritePart(text.substr(start, i - start), escapes);
    if (unit >= 0) {
      // A character the reader carried as an escape: its \u word, signed as
      // RTF has it, and a question mark for readers without Unicode.
      WriteString("{\\uc1 \\u" + std::to_string(unit > 0x7FFF ? unit - 0x10000 : unit) + " ?}");
      i += 4;
    } else {
      const char escaped[2] = {'\\', text[i]};
      WriteBytes(*this, escaped, 2);
    }
    start = i + 1;
  }
  WritePart(text.substr(start), escapes);
}

void TRtfWriter::WriteQuoteWord(std::uint8_t kind) {
  switch (kind) {
    case kQuoteLeftSingle: WriteString("\\lquote "); return;
    case kQuoteLeftDouble: WriteString("\\ldblquote "); return;
    case kQuoteRightSingle: WriteString("\\rquote "); return;
    case kQuoteRightDouble: WriteString("\\rdblquote "); return;
    default: WriteString(HexEscape(kind)); return;
  }
}

int TRtfWriter::OpenUntranslatedTag() {
  int braces = 0;
  if (Options.TagLanguage) {
    const std::string n = std::to_string(Options.SourceLanguage);
    WriteString("{\\lang" + n + "\\langnp" + n + " ");
    ++braces;
  }
  switch (Options.Emphasis) {
    case 1:
      WriteString("{\\uld ");
      ++braces;
      break;
    case 2:
      WriteString("{\\strike ");
      ++braces;
      break;
    case 3:
      WriteString("{\\i ");
      ++braces;
      break;
    default: break;
  }
  return braces;
}

void TRtfWriter::WriteText(const Str255& text, TMark* marks, std::uint16_t flags) {
  const bool everyAlternative = Options.AltStyle == 2 || Options.AltStyle == 3;
  // 1. A new word outside a group starts without quotation marks.
  if ((flags & 6) == 4 && State == 0) QuoteSlots = {0, 0};

  bool writeText = true;
  bool blanks = false;
  if ((flags & 2) != 0) {
    // 2. The group of alternatives opens; the styles that leave out the
    // first alternative write nothing more of it.
    State = 1;
    WriteString(AltOpening());
    if (!everyAlternative) {
      AltCount = 1;
      writeText = false;
    }
  } else if (State == 1 && (flags & 4) != 0) {
    // 3. A further alternative.
    if (AltCount != 1) WriteBytes(*this, "|", 1);
    if (!everyAlternative && AltCount < 255) ++AltCount;
  } else if (AltCount == 1) {
    // 4. The rest of the alternative that is left out.
    writeText = false;
  } else {
    blanks = true;
  }

  int tagBraces = 0;
  if (writeText && !text.empty()) {
    Str255 out = text;
    std::string dash;
    // 4. Blanks as in the other formats; a dash comes back as it was.
    if (blanks) {
      // The source's spacing, where the sentence writer passes it, wins over
      // the rules for punctuation; a blank that the layout or a control
      // word wrote is not doubled (NoBlankAfter 1).
      const bool byRules = !TakesNoBlankBefore(text) && !(text.Length() >= 2 && text[1] == '-') && NoBlankAfter == 0;
      const bool sourceBlank = (flags & kWriteBlankInSource) != 0 && NoBlankAfter != 1;
      if ((byRules && (flags & kWriteJoinedText) == 0) || sourceBlank) WriteBytes(*this, " ", 1);
      if (text == "-") {
        const std::uint8_t d = FindMarkValue(marks, kRtfMarkDash);
        if (d == 'm') dash = "\\emdash ";
        if (d == 'n') dash = "\\endash ";
        if (d >= 128) dash = Options.RawHighBytes ? std::string(1, static_cast<char>(d)) : HexEscape(d);
      }
    }
    // 5. The tag of an untranslated word.
    if ((flags & 1) != 0) tagBraces = OpenUntranslatedTag();
    // 6.
    NoBlankAfter = TakesNoBlankAfter(text) ? 2 : 0;
    LastTextChar = text.Byte(text.Length());
    Rtf.KeepSentence = false;
    if (!dash.empty()) {
      WriteString(dash);
    } else {
      // Apostrophes inside the text too ("John’s", "van de “man”"): when the
      // word brought a quotation mark for each (the one that opened it
      // first), they take the marks in order and the last one the last mark
      // (a mark whose apostrophe the translation dropped, as that of a
      // possessive "’s", is left out).
      std::vector<std::uint8_t> kinds;
      const std::uint8_t opening = FindMarkValue(marks, kRtfMarkWordQuote);
      if (opening != 0) kinds.push_back(opening);
      for (const TMark* m = marks; m != nullptr; m = m->Next) {
        if (m->Class() == kRtfMarkQuote && m->PayloadSize() > 0) kinds.push_back(m->Payload()[0]);
      }
      const std::string_view view = text.view();
      const std::size_t apostrophes = static_cast<std::size_t>(std::count(view.begin(), view.end(), '\''));
      const std::size_t inner = view.size() > 2 ? view.substr(1, view.size() - 2).find('\'') : std::string_view::npos;
      if (State == 0 && inner != std::string_view::npos && apostrophes <= kinds.size()) {
        std::size_t seen = 0;
        std::size_t from = 0;
        for (std::size_t i = 0; i < view.size(); ++i) {
          if (view[i] != '\'') continue;
          WriteRtfText(view.substr(from, i - from));
          ++seen;
          WriteQuoteWord(seen == apostrophes ? kinds.back() : kinds[seen - 1]);
          from = i + 1;
        }
        WriteRtfText(view.substr(from));
      } else {
        // 7. Quotation marks: outside a group they are taken from the word's
        // marks; its alternatives keep them.
        if (State == 0) {
          if (text[1] == '\'') QuoteSlots[0] = FindMarkValue(marks, kRtfMarkWordQuote);
          if (text[text.Length()] == '\'') QuoteSlots[1] = FindMarkValue(marks, kRtfMarkQuote);
        }
        const bool leading = out[1] == '\'' && QuoteSlots[0] != 0;
        if (leading) {
          WriteQuoteWord(QuoteSlots[0]);
          out.Delete(1, 1);
        }
        const bool trailing = !out.empty() && out[out.Length()] == '\'' && QuoteSlots[1] != 0;
        if (trailing) out.Delete(out.Length(), 1);
        // 8.
        WriteRtfText(out.view());
        if (trailing) WriteQuoteWord(QuoteSlots[1]);
      }
    }
  }
  // 9. Only what was opened is closed: the braces stay balanced.
  for (int i = 0; i < tagBraces; ++i) WriteBytes(*this, "}", 1);
  if ((flags & 8) != 0) {
    if (State == 1) WriteString(AltClosing());
    State = 0;
    AltCount = 0;
  }
  // 10.
  WriteMarks(marks);
}

void TRtfWriter::WriteMarks(TMark* marks) {
  // Whether the last mark written needs a blank after it.
  bool delimit = false;
  auto put = [&](const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
      const std::size_t n = std::min<std::size_t>(count, 0xFFFF);
      WriteBytes(*this, bytes, static_cast<std::uint16_t>(n));
      bytes += n;
      count -= n;
    }
  };
  static constexpr std::uint8_t kBackslash = '\\';
  for (TMark* m = marks; m != nullptr;) {
    TMark* next = m->Next;
    const std::uint8_t cls = m->Class();
    if (cls == kRtfMarkDeferred) {
      put(&kBackslash, 1);
      put(m->Payload(), m->PayloadSize());
      // A footnote (or the like) that begins inside a sentence: the rest of
      // the sentence goes to the side stream, and the group's content is
      // read back and translated after it. Inside a group being read back it
      // stays a copied word.
      if (!Rtf.DeferredActive && Rtf.SideStream != nullptr) {
        if (!Rtf.Collecting) {
          Flush();
          std::swap(Output, Rtf.SideStream);
          Rtf.Collecting = true;
          Rtf.DeferredCount = 0;
          TextIo.AtEndOfInput = DeferredStart;
        } else {
          RecordDeferredPosition(*this);
        }
      }
    } else if (cls == kRtfMarkStructure) {
      put(&kBackslash, 1);
      put(m->Payload(), m->PayloadSize());
      NoBlankAfter = 1;
    } else if (cls == kRtfMarkRawBytes) {
      put(m->Payload(), m->PayloadSize());
      // The blank the reader carried with a closing brace or structure word.
      if (m->PayloadSize() == 1 && m->Payload()[0] == ' ') NoBlankAfter = 1;
    } else if (IsCopiedClass(cls)) {
      put(m->Bytes(), m->Size);
      // A line break or non-breaking space, like a structure word, starts
      // the next text without a blank.
      if (IsLineWord(*m)) NoBlankAfter = 1;
    }
    if (cls == kRtfMarkDeferred || cls == kRtfMarkStructure || cls == kRtfMarkRawBytes || IsCopiedClass(cls)) {
      if (m->Size > (cls == kRtfMarkRawBytes ? 1u : 0u)) delimit = NeedsDelimiter(*m);
    }
    FreeMark(m);
    m = next;
  }
  if (delimit) WriteBytes(*this, " ", 1);
}

}  // namespace zr
