#include "core/text/html_format.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include <iconv.h>

#include "core/base/chars.h"
#include "core/base/utf8_append.h"
#include "core/text/streams.h"
#include "core/text/streams_memory.h"
#include "core/text/run_state.h"

namespace zr {

HtmlFormatState HtmlFormat;

namespace {

// ---- Tables -----------------------------------------------------------------

// Sorted (ordinal), looked up by halving the range; the number of a name is
// its position from 1.
constexpr std::array<std::string_view, 109> kTagNames = {
    "!--",      "A",      "ABBR",    "ACRONYM",   "ADDRESS",    "APPLET",   "AREA",     "B",      "BASE",
    "BASEFONT", "BDO",    "BIG",     "BLINK",     "BLOCKQUOTE", "BODY",     "BR",       "BUTTON", "CAPTION",
    "CENTER",   "CITE",   "CODE",    "COL",       "COLGROUP",   "DD",       "DEL",      "DFN",    "DIR",
    "DIV",      "DL",     "DT",      "EM",        "EMBED",      "FIELDSET", "FONT",     "FORM",   "FRAME",
    "FRAMESET", "H1",     "H2",      "H3",        "H4",         "H5",       "H6",       "HEAD",   "HR",
    "HTML",     "I",      "IFRAME",  "IMG",       "INPUT",      "INS",      "ISINDEX",  "KBD",    "KEYGEN",
    "LABEL",    "LEGEND", "LI",      "LINK",      "LISTING",    "MAP",      "MARQUEE",  "MENU",   "META",
    "MULTICOL", "NOBR",   "NOEMBED", "NOFRAMES",  "NOLAYER",    "NOSCRIPT", "OBJECT",   "OL",     "OPTGROUP",
    "OPTION",   "P",      "PARAM",   "PLAINTEXT", "PRE",        "Q",        "RT",       "RUBY",   "S",
    "SAMP",     "SCRIPT", "SELECT",  "SERVER",    "SMALL",      "SPACER",   "SPAN",     "STRIKE", "STRONG",
    "STYLE",    "SUB",    "SUP",     "TABLE",     "TBODY",      "TD",       "TEXTAREA", "TFOOT",  "TH",
    "THEAD",    "TITLE",  "TR",      "TT",        "U",          "UL",       "VAR",      "WBR",    "XML",
    "XMP"};
static_assert(std::is_sorted(kTagNames.begin(), kTagNames.end()), "the tag table is searched by halving");

constexpr int TagNumberOf(std::string_view upper) {
  const auto* it = std::lower_bound(kTagNames.begin(), kTagNames.end(), upper);
  return it != kTagNames.end() && *it == upper ? static_cast<int>(it - kTagNames.begin()) + 1 : 0;
}

constexpr int kTagComment = TagNumberOf("!--");
constexpr int kTagApplet = TagNumberOf("APPLET");
constexpr int kTagArea = TagNumberOf("AREA");
constexpr int kTagBody = TagNumberOf("BODY");
constexpr int kTagHtml = TagNumberOf("HTML");
constexpr int kTagButton = TagNumberOf("BUTTON");
constexpr int kTagHead = TagNumberOf("HEAD");
constexpr int kTagImg = TagNumberOf("IMG");
constexpr int kTagInput = TagNumberOf("INPUT");
constexpr int kTagMeta = TagNumberOf("META");
constexpr int kTagScript = TagNumberOf("SCRIPT");
static_assert(kTagComment == 1 && kTagApplet != 0 && kTagMeta != 0 && kTagScript != 0);

// Tags that do not end the sentence: text runs on through them.
constexpr std::array<std::string_view, 42> kInlineTags = {
    "A",   "ABBR", "ACRONYM",  "B",    "BDO",  "BIG",    "BLINK", "BUTTON", "CAPTION", "CITE",   "CODE",
    "DEL", "DFN",  "EM",       "FONT", "I",    "IMG",    "INPUT", "INS",    "KBD",     "LABEL",  "META",
    "Q",   "RT",   "RUBY",     "S",    "SAMP", "SELECT", "SMALL", "SPACER", "SPAN",    "STRIKE", "STRONG",
    "SUB", "SUP",  "TEXTAREA", "TT",   "U",    "VAR",    "WBR",   "XML",    "XMP"};

// Tags whose content is no text: it is copied up to the matching closing tag.
// (Code elements are read as elements kept as typed, which may nest.)
constexpr std::array<std::string_view, 7> kRawContentTags = {"IFRAME", "LISTING", "PLAINTEXT", "PRE",
                                                             "SCRIPT", "SERVER",  "STYLE"};

template <std::size_t N>
constexpr bool NumberIn(const std::array<std::string_view, N>& names, int number) {
  for (std::string_view name : names) {
    if (TagNumberOf(name) == number) return true;
  }
  return false;
}

struct NamedValue {
  std::string_view name;
  std::uint8_t value;
};

constexpr std::uint8_t kNbspValue = 160;

constexpr std::array<NamedValue, 15> kEntities = {{{"amp", '&'},
                                                   {"bdquo", '"'},
                                                   {"gt", '>'},
                                                   {"laquo", '"'},
                                                   {"ldquo", '"'},
                                                   {"lsaquo", 0x8B},
                                                   {"lsquo", '\''},
                                                   {"lt", '<'},
                                                   {"nbsp", kNbspValue},
                                                   {"quot", '"'},
                                                   {"raquo", '"'},
                                                   {"rdquo", '"'},
                                                   {"rsaquo", 0x9B},
                                                   {"rsquo", '\''},
                                                   {"sbquo", 0x82}}};

// ISO-8859-15 (Latin-9) is not among the names read as Windows-1252: eight
// of its letters (the euro sign, Š, Œ, Ÿ...) have bytes that are other
// characters there. Like the other legacy sets, it is converted.
constexpr std::array<NamedValue, 47> kCharsetsUnsorted = {{{"ansi_x3.4-1968", 1},
                                                           {"ansi_x3.4-1986", 1},
                                                           {"ascii", 1},
                                                           {"cp367", 1},
                                                           {"cp819", 1},
                                                           {"csascii", 1},
                                                           {"csisolatin1", 1},
                                                           {"ibm367", 1},
                                                           {"ibm819", 1},
                                                           {"iso-8859-1", 1},
                                                           {"iso-ir-100", 1},
                                                           {"iso-ir-6", 1},
                                                           {"iso646-us", 1},
                                                           {"iso8859-1", 1},
                                                           {"iso_646.irv:1991", 1},
                                                           {"iso_8859-1", 1},
                                                           {"iso_8859-1:1987", 1},
                                                           {"l1", 1},
                                                           {"latin1", 1},
                                                           {"us", 1},
                                                           {"us-ascii", 1},
                                                           {"windows-1252", 1},
                                                           {"x-ansi", 1},
                                                           {"x-europa", 1},
                                                           {"windows-1251", 2},
                                                           {"x-cp1251", 2},
                                                           {"cskoi8r", 3},
                                                           {"koi", 3},
                                                           {"koi8", 3},
                                                           {"koi8-r", 3},
                                                           {"koi8-ru", 3},
                                                           {"koi8-u", 3},
                                                           {"koi8r", 3},
                                                           {"windows-1250", 4},
                                                           {"x-cp1250", 4},
                                                           {"unicode-1-1-utf-8", 5},
                                                           {"unicode-2-0-utf-8", 5},
                                                           {"utf-8", 5},
                                                           {"x-unicode-2-0-utf-8", 5},
                                                           {"csisolatin2", 6},
                                                           {"iso-8859-2", 6},
                                                           {"iso-ir-101", 6},
                                                           {"iso8859-2", 6},
                                                           {"iso_8859-2", 6},
                                                           {"iso_8859-2:1987", 6},
                                                           {"l2", 6},
                                                           {"latin2", 6}}};

constexpr auto SortedCharsets() {
  auto table = kCharsetsUnsorted;
  std::sort(table.begin(), table.end(), [](const NamedValue& a, const NamedValue& b) { return a.name < b.name; });
  return table;
}
constexpr auto kCharsets = SortedCharsets();

// Windows-1252 characters of the bytes 0x80..0x9F (the five unassigned
// bytes keep their own value).
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ---- Small helpers -------------------------------------------------------------

constexpr std::uint8_t UpperAscii(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 0x20) : c;
}
constexpr std::uint8_t LowerAscii(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + 0x20) : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(static_cast<std::uint8_t>(a[i])) != LowerAscii(static_cast<std::uint8_t>(b[i]))) return false;
  }
  return true;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view what) {
  if (what.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + what.size() <= text.size(); ++i) {
    if (EqualsIgnoringCase(text.substr(i, what.size()), what)) return i;
  }
  return std::string_view::npos;
}

// The blanks the layout is made of.
constexpr bool IsLayoutBlank(int c) { return c == ' ' || c == 9 || c == 10 || c == 13; }
// White space between attributes.
constexpr bool IsTagSpace(int c) { return IsLayoutBlank(c) || c == 12; }

std::uint32_t Cp1252CodePoint(std::uint8_t b) { return b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b; }

int HexDigit(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The unit of the escape whose digits start at i, or -1.
int EscapeUnitAt(std::string_view text, std::size_t i) {
  if (i + 4 > text.size()) return -1;
  int unit = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int d = HexDigit(static_cast<std::uint8_t>(text[i + k]));
    if (d < 0) return -1;
    unit = unit * 16 + d;
  }
  return unit;
}

// The bytes a raw text of the input becomes in the output. UTF-8 input is
// copied as it is; single-byte input is Windows-1252 text, and the output
// declares UTF-8, so its high bytes are converted.
std::string OutputBytes(std::string_view raw) {
  if (HtmlFormat.HtmlCharset == kCharsetUtf8) return std::string(raw);
  std::string out;
  out.reserve(raw.size());
  for (char ch : raw) AppendUtf8(out, Cp1252CodePoint(static_cast<std::uint8_t>(ch)));
  return out;
}

THtmlWriter* Writer() { return dynamic_cast<THtmlWriter*>(CurrentRun.Writer); }

// The UTF-8 declaration in the document's own syntax.
std::string_view Utf8Meta() { return HtmlFormat.Xhtml ? kUtf8MetaXhtml : kUtf8Meta; }

// ---- Reading bytes ------------------------------------------------------------------

// The next byte of the current source (the input, or the value of a
// translated attribute), or -1. The end of the input, or a byte 0, ends it
// for good.
int ReadRawByte() {
  HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  if (s.HeldByte >= 0) {
    const int b = s.HeldByte;
    s.HeldByte = -1;
    return b;
  }
  if (s.InAttribute) {
    if (s.AttrPos < s.AttrValue.size()) return static_cast<std::uint8_t>(s.AttrValue[s.AttrPos++]);
    return -1;
  }
  if (t.Ended) return -1;
  if (t.WindowCursor == nullptr || t.WindowCursor >= t.WindowEnd) {
    if (RefillInput() == t.WindowStart) {
      t.Ended = true;
      return -1;
    }
  }
  const std::uint8_t b = *t.WindowCursor++;
  if (b == 0) {
    t.Ended = true;
    return -1;
  }
  return b;
}

void HoldByte(int b) {
  if (b >= 0) HtmlFormat.HeldByte = b;
}

// What a byte sequence that is not UTF-8 reads as: the replacement
// character U+FFFD, once for each sequence (a lead byte with the
// continuation bytes it has, or a stray byte), as browsers decode it.
constexpr int kReplacementCharacter = 0xFFFD;

// The next character of the text: a byte, or with UTF-8 input a code point
// (above 0xFFFF included; U+FFFD for a sequence that is not UTF-8); -1 at
// the end.
int ReadTextChar() {
  const int b = ReadRawByte();
  if (b < 0x80 || HtmlFormat.HtmlCharset != kCharsetUtf8) return b;
  int ones = 0;
  while (ones < 8 && (b & (0x80 >> ones)) != 0) ++ones;
  // A continuation byte cannot start a character; 7 and 8 leading ones are
  // no UTF-8 at all.
  if (ones == 1 || ones >= 7) return kReplacementCharacter;
  std::uint32_t cp = static_cast<std::uint32_t>(b) & (0x7Fu >> ones);
  for (int i = 1; i < ones; ++i) {
    const int next = ReadRawByte();
    if (next < 0) return kReplacementCharacter;
    if ((next & 0xC0) != 0x80) {
      // The byte begins something else and is read again.
      HoldByte(next);
      return kReplacementCharacter;
    }
    cp = (cp << 6) | static_cast<std::uint32_t>(next & 0x3F);
  }
  // A character in more bytes than it needs could pose as '<' or '&'; a
  // surrogate is no character of its own.
  static constexpr std::uint32_t kLeast[7] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
  if (cp < kLeast[ones] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
  return static_cast<int>(cp);
}

// ---- Queue ----------------------------------------------------------------------

void Queue(std::uint16_t c) { HtmlFormat.CharQueue.Add(c); }

void QueueText(std::string_view text) {
  for (char c : text) Queue(static_cast<std::uint8_t>(c));
}

void QueueEscape(std::uint16_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  Queue(kHtmlEscapeLead);
  for (int shift = 12; shift >= 0; shift -= 4) Queue(static_cast<std::uint8_t>(kHex[(unit >> shift) & 0xF]));
}

// A double quotation mark: the loop reads the apostrophe that stands for
// every quotation mark, and the mark that follows it keeps how the document
// wrote this one, for the writer to write again.
void QueueQuote(std::string_view written) {
  Queue('\'');
  TMark* mark = NewRawMark(kMarkClassQuote, written);
  AppendMark(TextIo.PendingMarks, mark);
  Queue(kMarkSignal);
}

void QueueMark(TMark* mark);
TMark* TakeBlanksAfter(TMark* mark);

// A text character for the loop. Characters without a single-byte form, and
// the bytes that mean something else to the loop (3 announces marks, 26
// ends the text, 127 starts an escape), travel as escapes.
void QueueTextChar(int c) {
  if (c > 0xFFFF) {
    const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
    QueueEscape(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
    QueueEscape(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    return;
  }
  std::uint8_t b;
  if (c >= 0x80 && HtmlFormat.HtmlCharset == kCharsetUtf8) {
    b = NarrowChar(static_cast<char16_t>(c));
    if (b == '_') {
      QueueEscape(static_cast<std::uint16_t>(c));
      return;
    }
  } else {
    b = MapHtmlChar(static_cast<std::uint8_t>(c));
  }
  if (b == kMarkSignal || b == kEndOfText || b == kHtmlEscapeLead) {
    QueueEscape(b);
    return;
  }
  // A no-break space separates words like a blank and is written back as
  // the character it was, as "&nbsp;" is.
  if (b == kNbspValue && !HtmlFormat.InAttribute) {
    std::string written;
    if (HtmlFormat.HtmlCharset == kCharsetUtf8) {
      AppendUtf8(written, static_cast<std::uint32_t>(c));
    } else {
      written = OutputBytes(std::string(1, static_cast<char>(c)));
    }
    Queue(THtmlCharQueue::kStandInBlank);
    QueueMark(TakeBlanksAfter(NewRawMark(static_cast<std::uint8_t>(written[0]), std::string_view(written).substr(1))));
    return;
  }
  // A double quotation mark, or a typographic single one (an apostrophe
  // typed as "’"), goes to the loop as the apostrophe and comes back as the
  // document wrote it.
  if ((b == '"' || (b == '\'' && c != '\'')) && !HtmlFormat.InAttribute) {
    std::string written;
    if (HtmlFormat.HtmlCharset != kCharsetUtf8) {
      written = OutputBytes(std::string(1, static_cast<char>(c)));
    } else {
      AppendUtf8(written, static_cast<std::uint32_t>(c));
    }
    QueueQuote(written);
    return;
  }
  Queue(b);
}

// The loop folds a blank it took into the word separator, and the writer
// writes its separators before words, so a mark made right after a blank
// would be written before that blank. The blank goes into the output with
// the mark instead. HtmlAtEnd writes the blanks it takes itself.
void CarryBlankBefore() {
  HtmlFormatState& s = HtmlFormat;
  if (s.BlankBefore != 0 && !s.InAtEnd) AppendMark(TextIo.PendingMarks, NewRawMark(s.BlankBefore, ""));
  s.BlankBefore = 0;
}

// The mark goes to PendingMarks and the loop is told with a 3.
void QueueMark(TMark* mark) {
  CarryBlankBefore();
  AppendMark(TextIo.PendingMarks, mark);
  Queue(kMarkSignal);
}

TMark* RawMarkOfText(std::string_view raw) {
  const std::string bytes = OutputBytes(raw);
  if (bytes.empty()) return NewRawMark(' ', "");
  return NewRawMark(static_cast<std::uint8_t>(bytes[0]), std::string_view(bytes).substr(1));
}

// The layout blanks that come next in the input, read (the byte after
// them held back for the next read).
std::string ReadLayoutBlanks() {
  std::string blanks;
  for (;;) {
    const int b = ReadRawByte();
    if (!IsLayoutBlank(b)) {
      HoldByte(b);
      break;
    }
    blanks += static_cast<char>(b);
  }
  return blanks;
}

// The layout blanks that follow go into the mark: the loop sees the one
// stand-in blank, the output keeps them all.
TMark* TakeBlanksAfter(TMark* mark) {
  const std::string blanks = ReadLayoutBlanks();
  return blanks.empty() ? mark : AppendToRawMark(mark, blanks);
}

// ---- Entities --------------------------------------------------------------------

bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDecimal(int c) { return c >= '0' && c <= '9'; }

bool ExtendsEntityName(const std::string& name, int c) {
  if (name.empty()) return c == '#' || IsAsciiLetter(c);
  if (name[0] != '#') return IsAsciiLetter(c);
  if (name.size() == 1) return IsDecimal(c) || c == 'x' || c == 'X';
  if (name[1] == 'x' || name[1] == 'X') return HexDigit(static_cast<std::uint8_t>(c)) >= 0;
  return IsDecimal(c);
}

// The byte an entity name gives the loop, or -1 when it gives nothing.
int EntityByte(const std::string& name) {
  if (!name.empty() && name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::size_t first = hex ? 2 : 1;
    if (name.size() <= first) return -1;
    long value = 0;
    for (std::size_t i = first; i < name.size(); ++i) {
      value = value * (hex ? 16 : 10) + HexDigit(static_cast<std::uint8_t>(name[i]));
      if (value > 0xFFFF) return -1;
    }
    if (value < 1) return -1;
    const std::uint8_t c =
        value >= 256 ? NarrowChar(static_cast<char16_t>(value)) : MapHtmlChar(static_cast<std::uint8_t>(value));
    // '_' stands for a character the core cannot hold; the control bytes
    // would be taken for the reader's own signals.
    if (c == '_' || c == kMarkSignal || c == kEndOfText || c == kHtmlEscapeLead) return -1;
    return c;
  }
  return NamedEntityValue(name);
}

// After '&'. A recognised entity queues its byte; nbsp, and an unknown name
// ended by ';', give a stand-in blank and are kept as a raw mark; anything
// else is queued as the text it was.
void ReadEntity() {
  std::string name;
  int next;
  for (;;) {
    next = ReadRawByte();
    if (next < 0 || name.size() >= 9 || !ExtendsEntityName(name, next)) break;
    name += static_cast<char>(next);
  }
  const bool semicolon = next == ';';
  if (!semicolon) HoldByte(next);
  const int value = EntityByte(name);
  if (value == '"' && !HtmlFormat.InAttribute) {
    QueueQuote("&" + name + (semicolon ? ";" : ""));
    return;
  }
  if (value >= 0 && name != "nbsp") {
    Queue(static_cast<std::uint16_t>(value));
    return;
  }
  if (value < 0 && !semicolon) {
    Queue('&');
    QueueText(name);
    return;
  }
  std::string text = "&" + name;
  if (semicolon) text += ';';
  Queue(THtmlCharQueue::kStandInBlank);
  QueueMark(TakeBlanksAfter(NewRawMark('&', std::string_view(text).substr(1))));
}

// ---- Tags ---------------------------------------------------------------------------

struct Attribute {
  std::string_view name;
  std::size_t valueStart = 0;  // offsets in the tag's text
  std::size_t valueEnd = 0;
  char quote = 0;  // the value's quotation mark, 0 when unquoted
  bool hasValue = false;
};

// The attributes of a tag's text, from offset from on.
std::vector<Attribute> ParseAttributes(std::string_view tag, std::size_t from) {
  std::vector<Attribute> attributes;
  std::size_t i = from;
  const std::size_t n = tag.size();
  auto skipSpace = [&] {
    while (i < n && IsTagSpace(static_cast<std::uint8_t>(tag[i]))) ++i;
  };
  for (;;) {
    skipSpace();
    if (i >= n || tag[i] == '>') break;
    if (tag[i] == '/') {
      ++i;
      continue;
    }
    Attribute a;
    const std::size_t nameStart = i;
    while (i < n && !IsTagSpace(static_cast<std::uint8_t>(tag[i])) && tag[i] != '=' && tag[i] != '>' && tag[i] != '/') {
      ++i;
    }
    if (i == nameStart) ++i;  // a stray '=' is skipped
    a.name = tag.substr(nameStart, i - nameStart);
    skipSpace();
    if (i < n && tag[i] == '=') {
      ++i;
      skipSpace();
      a.hasValue = true;
      if (i < n && (tag[i] == '"' || tag[i] == '\'')) {
        a.quote = tag[i];
        a.valueStart = ++i;
        while (i < n && tag[i] != a.quote) ++i;
        a.valueEnd = i;
        if (i < n) ++i;
      } else {
        a.valueStart = i;
        while (i < n && !IsTagSpace(static_cast<std::uint8_t>(tag[i])) && tag[i] != kEndOfText && tag[i] != '>') ++i;
        a.valueEnd = i;
      }
    }
    attributes.push_back(a);
  }
  return attributes;
}

const Attribute* FindAttribute(const std::vector<Attribute>& attributes, std::string_view name) {
  for (const Attribute& a : attributes) {
    if (EqualsIgnoringCase(a.name, name)) return &a;
  }
  return nullptr;
}

std::string_view ValueOf(std::string_view tag, const Attribute& a) {
  return tag.substr(a.valueStart, a.valueEnd - a.valueStart);
}

// Reads the tag on through its closing '>'; a '>' inside a quoted attribute
// value does not close it. False when the input ended first.
bool ReadRestOfTag(std::string& tag) {
  char quote = 0;
  bool afterEquals = false;
  for (;;) {
    const int b = ReadRawByte();
    if (b < 0) return false;
    tag += static_cast<char>(b);
    if (quote != 0) {
      if (b == quote) quote = 0;
      continue;
    }
    if (b == '>') return true;
    if (afterEquals && (b == '"' || b == '\'')) {
      quote = static_cast<char>(b);
      afterEquals = false;
    } else if (b == '=') {
      afterEquals = true;
    } else if (!IsTagSpace(b)) {
      afterEquals = false;
    }
  }
}

// A comment ("<!--" read): everything through the next "-->".
void ReadComment(std::string& tag) {
  while (tag.size() < 7 || !tag.ends_with("-->")) {
    const int b = ReadRawByte();
    if (b < 0) return;
    tag += static_cast<char>(b);
  }
}

// The content of a script-like element, through its closing tag. In SCRIPT
// a "</" inside a quoted string of the same line does not close it.
void ReadRawContent(std::string& tag, std::string_view upperName, bool script) {
  char quote = 0;
  bool escaped = false;
  std::size_t candidate = std::string::npos;  // where a possible closing tag began
  for (;;) {
    const int b = ReadRawByte();
    if (b < 0) return;
    tag += static_cast<char>(b);
    if (candidate != std::string::npos) {
      const std::size_t k = tag.size() - 1 - candidate;
      if (k == 1) {
        if (b == '/') continue;
      } else if (k <= 1 + upperName.size()) {
        if (UpperAscii(static_cast<std::uint8_t>(b)) == static_cast<std::uint8_t>(upperName[k - 2])) continue;
      } else if (b == '>') {
        return;
      } else if (IsTagSpace(b) || b == '/') {
        ReadRestOfTag(tag);
        return;
      }
      candidate = std::string::npos;
    }
    if (script) {
      if (b == 10 || b == 13) {
        quote = 0;
        escaped = false;
        continue;
      }
      if (quote != 0) {
        if (escaped) {
          escaped = false;
        } else if (b == '\\') {
          escaped = true;
        } else if (b == quote) {
          quote = 0;
        }
        continue;
      }
      if (b == '"' || b == '\'') {
        quote = static_cast<char>(b);
        continue;
      }
    }
    if (b == '<') candidate = tag.size() - 1;
  }
}

// Classes that documentation generators give to code, commands, file names
// and what the user types: their text is not prose and is not translated.
constexpr std::array<std::string_view, 9> kCodeClasses = {"command",     "computeroutput", "filename",
                                                          "literal",     "notranslate",    "option",
                                                          "replaceable", "systemitem",     "userinput"};

// The names keyboards print on their keys, which documentation in either
// language writes as printed. Space and the arrows are left out: Dutch
// names them ("Spatie", "Pijl omhoog").
constexpr std::array<std::string_view, 36> kKeyNames = {
    "alt",  "altgr",        "backspace", "break",    "capslock",    "caps lock", "cmd",     "command", "control",
    "ctrl", "del",          "delete",    "end",      "enter",       "esc",       "escape",  "fn",      "home",
    "ins",  "insert",       "meta",      "num lock", "option",      "page down", "page up", "pause",   "pgdn",
    "pgup", "print screen", "prtsc",     "return",   "scroll lock", "shift",     "super",   "sysrq",   "tab"};

// Whether the text of a key element is a key's name as printed: one letter
// or digit, a function key ("F5"), or a name of kKeyNames. (A key of
// punctuation, "?" or "+", is read as the sentence's own token.) A key element
// that holds a phrase or a word of the language ("Shift-toets",
// "Volgnummer") is prose and is translated.
bool IsPrintedKeyName(std::string_view text) {
  if (text.size() == 1) return IsAsciiLetter(static_cast<std::uint8_t>(text[0])) || IsDecimal(text[0]);
  if ((text[0] == 'F' || text[0] == 'f') && text.size() <= 3 &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  std::string lower;
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return std::find(kKeyNames.begin(), kKeyNames.end(), lower) != kKeyNames.end();
}

// The element just opened is a key (class "keycap") whose text, as far as
// the input window shows it, is a key's name as printed: read ahead to its
// closing "</span>" without consuming anything, the tags inside it
// ("<strong>") left out.
bool KeyNameAhead() {
  const HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  if (s.HeldByte >= 0 || s.InAttribute || t.Ended || t.WindowCursor == nullptr) return false;
  constexpr std::ptrdiff_t kLongestKeyElement = 120;
  if (t.WindowEnd - t.WindowCursor < kLongestKeyElement) RefillInput();
  if (t.WindowCursor == nullptr) return false;
  const std::string_view ahead(reinterpret_cast<const char*>(t.WindowCursor),
                               static_cast<std::size_t>(std::min(t.WindowEnd - t.WindowCursor, kLongestKeyElement)));
  const std::size_t close = FindIgnoringCase(ahead, "</span");
  if (close == std::string_view::npos) return false;
  std::string text;
  bool inTag = false;
  for (char c : ahead.substr(0, close)) {
    if (c == '<') {
      inTag = true;
    } else if (c == '>') {
      inTag = false;
    } else if (!inTag) {
      text += c;
    }
  }
  while (!text.empty() && IsTagSpace(static_cast<std::uint8_t>(text.back()))) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && IsTagSpace(static_cast<std::uint8_t>(text[first]))) ++first;
  return first < text.size() && text.find('&') == std::string::npos &&
         IsPrintedKeyName(std::string_view(text).substr(first));
}

// Elements whose text is code or kept as typed whatever their attributes.
constexpr std::array<std::string_view, 6> kCodeTags = {"CODE", "KBD", "SAMP", "TT", "VAR", "XMP"};

// Whether the opening tag keeps its element's content untranslated: a code
// element, translate="no", or a class of code.
bool KeepsContentAsTyped(int number, const std::string& tag, std::size_t attributesFrom) {
  if (number > 0 && NumberIn(kCodeTags, number)) return true;
  const auto attributes = ParseAttributes(tag, attributesFrom);
  if (const Attribute* translate = FindAttribute(attributes, "translate");
      translate != nullptr && translate->hasValue && EqualsIgnoringCase(ValueOf(tag, *translate), "no")) {
    return true;
  }
  const Attribute* cls = FindAttribute(attributes, "class");
  if (cls == nullptr || !cls->hasValue) return false;
  const std::string_view classes = ValueOf(tag, *cls);
  for (std::size_t i = 0; i < classes.size();) {
    while (i < classes.size() && IsTagSpace(static_cast<std::uint8_t>(classes[i]))) ++i;
    std::size_t end = i;
    while (end < classes.size() && !IsTagSpace(static_cast<std::uint8_t>(classes[end]))) ++end;
    const std::string_view one = classes.substr(i, end - i);
    for (std::string_view code : kCodeClasses) {
      if (EqualsIgnoringCase(one, code)) return true;
    }
    if (EqualsIgnoringCase(one, "keycap") && KeyNameAhead()) return true;
    i = end;
  }
  return false;
}

// The content of an element kept as typed, through its closing tag: elements
// of the same name inside it open and close levels of their own, comments
// and CDATA sections are read past whole.
void ReadElementAsTyped(std::string& tag, std::string_view upperName) {
  int depth = 1;
  for (;;) {
    const int b = ReadRawByte();
    if (b < 0) return;
    tag += static_cast<char>(b);
    if (b != '<') continue;
    std::string name;
    bool complete = false;
    for (;;) {
      const int c = ReadRawByte();
      if (c < 0) return;
      tag += static_cast<char>(c);
      if (c == '>') {
        complete = true;
        break;
      }
      if (IsTagSpace(c) || c == '<' || (c == '/' && !name.empty())) break;
      name += static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c)));
      if (name == "!--" || name == "![CDATA[") break;
    }
    if (name == "!--" || name == "![CDATA[") {
      const std::string_view end = name == "!--" ? "-->" : "]]>";
      const std::size_t from = tag.size();
      while (tag.size() < from + end.size() ||
             !std::string_view(tag).substr(tag.size() - end.size()).starts_with(end)) {
        const int c = ReadRawByte();
        if (c < 0) return;
        tag += static_cast<char>(c);
      }
      continue;
    }
    if (tag.back() == '<') {
      HoldByte('<');
      tag.pop_back();
      continue;
    }
    const bool closing = name.starts_with("/");
    if ((closing ? std::string_view(name).substr(1) : std::string_view(name)) != upperName) {
      if (!complete && tag.back() != '>' && !ReadRestOfTag(tag)) return;
      continue;
    }
    if (!complete && !ReadRestOfTag(tag)) return;
    if (closing) {
      if (--depth == 0) return;
    } else if (!tag.ends_with("/>")) {
      ++depth;
    }
  }
}

// A key combination typed as elements joined by "+"
// ("<kbd>Ctrl</kbd>+<kbd>S</kbd>") is one element: the elements with the
// same opening tag that follow a "+" are read into this one. Read apart,
// each would be a word of its own that the loop joins with the "+" into one
// token, and the writer would put the first element in the token's place
// and write the later keys' text beside their own elements, twice. Only
// what the input window holds is looked at.
void ReadJoinedKeys(std::string& element, std::string_view upperName) {
  const HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  const std::size_t openEnd = element.find('>');
  if (openEnd == std::string::npos || element.back() != '>') return;
  const std::string opening = element.substr(0, openEnd + 1);
  const auto need = static_cast<std::ptrdiff_t>(opening.size() + 1);
  while (s.HeldByte < 0 && !s.InAttribute && !t.Ended && t.WindowCursor != nullptr) {
    if (t.WindowEnd - t.WindowCursor < need) RefillInput();
    if (t.WindowCursor == nullptr || t.WindowEnd - t.WindowCursor < need) return;
    if (t.WindowCursor[0] != '+' || std::memcmp(t.WindowCursor + 1, opening.data(), opening.size()) != 0) return;
    element.append(reinterpret_cast<const char*>(t.WindowCursor), static_cast<std::size_t>(need));
    t.WindowCursor += need;
    ReadElementAsTyped(element, upperName);
    if (element.back() != '>') return;
  }
}

// The rest of the document is not read: what is queued goes out, then the
// input ends.
void RefuseCharset() {
  HtmlFormatState& s = HtmlFormat;
  // What was translated before is written, but the call fails: the rest of
  // the document is missing from the output.
  TextIo.IOErrorFlag = kInputRefused;
  QueueMark(RawMarkOfText(kRefusalText));
  Queue(kEndOfText);
  TextIo.Ended = true;
  s.HeldByte = -1;
  s.InAttribute = false;
  TextIo.GetChar = RefusedGetChar;
  TextIo.FormatGetChar = RefusedGetChar;
}

// The value of CHARSET inside a CONTENT value, lower-cased; empty when there
// is none.
std::string CharsetIn(std::string_view content) {
  const std::size_t at = FindIgnoringCase(content, "charset");
  if (at == std::string_view::npos) return {};
  std::size_t i = at + 7;
  while (i < content.size() && IsTagSpace(static_cast<std::uint8_t>(content[i]))) ++i;
  if (i >= content.size() || content[i] != '=') return {};
  ++i;
  while (i < content.size() && IsTagSpace(static_cast<std::uint8_t>(content[i]))) ++i;
  if (i < content.size() && (content[i] == '"' || content[i] == '\'')) ++i;
  std::string value;
  for (; i < content.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(content[i]);
    if (c == ';' || c == '"' || c == '\'' || IsTagSpace(c)) break;
    value += static_cast<char>(LowerAscii(c));
  }
  return value;
}

// A META: a Content-Type declaration sets the character set the rest is
// read in and gives way to the UTF-8 declaration (once per document); a
// character set the core cannot read ends the reading. Any other META is
// copied.
void HandleMeta(const std::string& tag, std::size_t attributesFrom) {
  HtmlFormatState& s = HtmlFormat;
  const auto attributes = ParseAttributes(tag, attributesFrom);
  const Attribute* equiv = FindAttribute(attributes, "http-equiv");
  // The short form <meta charset="..."> declares the same as Content-Type.
  const Attribute* declared = FindAttribute(attributes, "charset");
  const bool contentType = equiv != nullptr && EqualsIgnoringCase(ValueOf(tag, *equiv), "content-type");
  if (!contentType && (declared == nullptr || !declared->hasValue)) {
    QueueMark(RawMarkOfText(tag));
    return;
  }
  const Attribute* content = contentType ? FindAttribute(attributes, "content") : nullptr;
  // A quoted value that ran over markup ("<", ">": its closing quotation
  // mark is missing) holds text of the document: the tag is copied as it
  // was, not replaced.
  const std::string_view inner = std::string_view(tag).substr(1, tag.size() - 2);
  if (inner.find_first_of("<>") != std::string_view::npos) {
    QueueMark(RawMarkOfText(tag));
    return;
  }
  if (content != nullptr || !contentType) {
    const std::string charset =
        contentType ? CharsetIn(ValueOf(tag, *content)) : CharsetIn("charset=" + std::string(ValueOf(tag, *declared)));
    if (!charset.empty() && !s.CharsetConverted) {
      const std::uint8_t kind = CharsetKind(charset);
      if (kind == kCharsetUnknown || kind == kCharsetKoi8 || kind == kCharsetCp1250) {
        RefuseCharset();
        return;
      }
      s.HtmlCharset = kind;
    }
  }
  if (!s.MetaWritten) {
    QueueMark(RawMarkOfText(Utf8Meta()));
    s.MetaWritten = true;
  }
}

// APPLET, AREA, BUTTON, IMG, INPUT: when the attribute that holds text is
// present, the tag up to its value is a mark, the value is handed to the
// loop as text (AttrValueGetChar) and the rest of the tag becomes a mark
// after it. False when there is nothing to translate.
bool StartAttributeValue(int number, const std::string& tag, std::size_t attributesFrom) {
  HtmlFormatState& s = HtmlFormat;
  const auto attributes = ParseAttributes(tag, attributesFrom);
  std::string_view wanted = "alt";
  if (number == kTagButton) wanted = "value";
  if (number == kTagInput) {
    const Attribute* type = FindAttribute(attributes, "type");
    if (type != nullptr) {
      const std::string_view t = ValueOf(tag, *type);
      if (EqualsIgnoringCase(t, "button") || EqualsIgnoringCase(t, "submit") || EqualsIgnoringCase(t, "reset")) {
        wanted = "value";
      }
    }
  }
  const Attribute* a = FindAttribute(attributes, wanted);
  if (a == nullptr || !a->hasValue) return false;
  const std::string_view value = ValueOf(tag, *a);
  if (std::all_of(value.begin(), value.end(), [](char c) { return IsTagSpace(static_cast<std::uint8_t>(c)); })) {
    return false;
  }
  // An unquoted value is written back between double quotation marks.
  std::string head = tag.substr(0, a->valueStart);
  std::string rest = tag.substr(a->valueEnd);
  if (a->quote == 0) {
    head += '"';
    rest.insert(0, 1, '"');
  }
  s.AttrValue.assign(value);
  s.AttrPos = 0;
  s.AttrRest = std::move(rest);
  Queue(THtmlCharQueue::kStandInBlank);
  QueueMark(RawMarkOfText(head));
  s.InAttribute = true;
  TextIo.GetChar = AttrValueGetChar;
  TextIo.FormatGetChar = AttrValueGetChar;
  return true;
}

// Inline elements whose content, kept as typed, can stand in the sentence as
// one word (a name, a command, a key).
constexpr std::array<std::string_view, 18> kCodeWordTags = {"A",    "ABBR",  "ACRONYM", "B",      "BIG", "CITE",
                                                            "CODE", "DFN",   "EM",      "FONT",   "I",   "KBD",
                                                            "SAMP", "SMALL", "SPAN",    "STRONG", "TT",  "VAR"};

// The longest text an element gives the loop as its word.
constexpr std::size_t kLongestCodeWord = 40;

// The text an element kept as typed gives the loop as its word: the
// element's text without its tags, in ASCII (the common entities read;
// blanks, quotation marks and other characters as "_"), cut at
// kLongestCodeWord characters. Empty when it holds no letter or digit (a key
// such as "." or "," stays markup beside the sentence).
std::string CodeWordTextOf(std::string_view element) {
  const std::size_t from = element.find('>');
  const std::size_t to = element.rfind('<');
  if (from == std::string_view::npos || to == std::string_view::npos || to <= from) return {};
  std::string text;
  bool letters = false;
  auto add = [&text, &letters](char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b > 32 && b < 127 && c != '"' && c != '\'') {
      text += c;
      letters = letters || IsAsciiLetter(b) || IsDecimal(b);
    } else if (!text.empty() && text.back() != '_') {
      text += '_';
    }
  };
  for (std::size_t i = from + 1; i < to && text.size() < kLongestCodeWord;) {
    const char c = element[i];
    if (c == '<') {
      const std::size_t close = element.find('>', i);
      if (close == std::string_view::npos || close > to) return {};
      i = close + 1;
      continue;
    }
    if (c == '&') {
      const std::size_t semi = element.find(';', i);
      if (semi != std::string_view::npos && semi < to && semi - i <= 10) {
        const std::string_view name = element.substr(i + 1, semi - i - 1);
        add(name == "lt" ? '<' : name == "gt" ? '>' : name == "amp" ? '&' : '_');
        i = semi + 1;
        continue;
      }
    }
    // A character in several bytes is one "_".
    if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) add(c);
    ++i;
  }
  while (!text.empty() && text.back() == '_') text.pop_back();
  if (text.size() > kLongestCodeWord) text.resize(kLongestCodeWord);
  return letters ? text : std::string();
}

// Whether the character touches a word: an element typed right before or
// after one ("re<code>x</code>", "<code>x</code>s") is part of that word and
// stays markup.
bool TouchesWord(int c) { return c == '_' || c == '-' || IsAsciiLetter(c) || IsDecimal(c) || c >= 0xC0; }

// Whether an element kept as typed names a key of the keyboard: a kbd
// element or one of class "keycap" ("<span class="keycap">Shift</span>").
bool IsKeyElement(int number, std::string_view element) {
  if (number == TagNumberOf("KBD")) return true;
  const std::string_view opening = element.substr(0, element.find('>'));
  const std::size_t cls = FindIgnoringCase(opening, "class");
  return cls != std::string_view::npos && FindIgnoringCase(opening.substr(cls), "keycap") != std::string_view::npos;
}

// An inline element kept as typed, read whole (element), between separators:
// the loop reads its text (CodeWordTextOf) as one word kept as typed, and the
// mark that follows the word holds the element, which the writer writes in
// the word's place. The word moves in the sentence like any name, and the
// element with it. False (nothing done) when the element cannot stand as a
// word.
bool StartCodeWord(int number, const std::string& element) {
  HtmlFormatState& s = HtmlFormat;
  // (Beside a "+" it is a key of a combination the input does not join
  // whole: it stays markup. Right after a colon the loop would read the
  // word before the colon and the element's text as one token, "written:x",
  // and write that text as a word beside the element: it stays markup.)
  if (number <= 0 || !NumberIn(kCodeWordTags, number) || s.InAttribute || TouchesWord(s.LastDelivered) ||
      s.LastDelivered == '+' || s.LastDelivered == ':') {
    return false;
  }
  // (An element the input ends inside stays markup.)
  const std::size_t lastTag = element.rfind("</");
  if (element.back() != '>' || lastTag == std::string::npos) return false;
  const std::string text = CodeWordTextOf(element);
  if (text.empty()) return false;
  const int after = ReadRawByte();
  HoldByte(after);
  if (TouchesWord(after) || after == '+') return false;
  const std::string bytes = OutputBytes(element);
  // A line break typed before the element stays where it was, with the
  // word before it (the loop would fold it into the word separator).
  if (s.BlankBefore == 10 || s.BlankBefore == 13) {
    CarryBlankBefore();
    Queue(kMarkSignal);
  }
  s.CodeWordText = text;
  s.CodeWordPos = 0;
  s.CodeWordPayload.assign(1, static_cast<char>(text.size()));
  s.CodeWordPayload += text;
  s.CodeWordPayload += bytes;
  s.CodeWordIsKey = IsKeyElement(number, element);
  TextIo.GetChar = CodeWordGetChar;
  TextIo.FormatGetChar = CodeWordGetChar;
  return true;
}

// After '<': the tag becomes a raw mark, with what it brings along.
void ReadTag() {
  HtmlFormatState& s = HtmlFormat;
  std::string name;
  int terminator = -1;
  while (name != "!--") {
    const int b = ReadRawByte();
    if (b < 0) break;
    if (b == 10 || b == 13 || b == kEndOfText || b == ' ' || b == '>' || name.size() == 255) {
      terminator = b;
      break;
    }
    name += static_cast<char>(b);
  }
  std::string tag = "<" + name;
  const std::size_t attributesFrom = tag.size();
  const int number = HtmlTagNumber(name);
  if (number == kTagComment) {
    ReadComment(tag);
    QueueMark(RawMarkOfText(tag));
    return;
  }
  // A CDATA section (XHTML) is copied whole: a '>' inside it ends nothing,
  // and its "]]>" must not come back as text.
  if (StartsIgnoringCase(name, "![CDATA[")) {
    if (terminator >= 0) tag += static_cast<char>(terminator);
    while (!tag.ends_with("]]>")) {
      const int b = ReadRawByte();
      if (b < 0) break;
      tag += static_cast<char>(b);
    }
    TMark* mark = RawMarkOfText(tag);
    TMark* withBlanks = TakeBlanksAfter(mark);
    const bool blanksFollow = withBlanks != mark;
    QueueMark(withBlanks);
    if (blanksFollow) Queue(THtmlCharQueue::kStandInBlank);
    return;
  }
  if (TagEndsSentence(number)) Queue(kEndOfText);
  bool complete = terminator == '>';
  if (terminator >= 0) {
    tag += static_cast<char>(terminator);
    if (!complete) complete = ReadRestOfTag(tag);
  }

  // A META whose quoted value never closes ran to the end of the input: it
  // declares nothing and is copied like any other unfinished tag, with the
  // text it swallowed.
  if (number == kTagMeta && complete) {
    HandleMeta(tag, attributesFrom);
    return;
  }
  if (complete && (number == kTagApplet || number == kTagArea || number == kTagButton || number == kTagImg ||
                   number == kTagInput)) {
    if (StartAttributeValue(number, tag, attributesFrom)) return;
  }
  // An XML declaration or an HTML element in the XHTML namespace: the
  // declaration the output gets must be well-formed XML.
  if (StartsIgnoringCase(name, "?xml") ||
      (number == kTagHtml && FindIgnoringCase(tag, "http://www.w3.org/1999/xhtml") != std::string::npos)) {
    s.Xhtml = true;
  }
  const bool selfClosed = tag.ends_with("/>");
  if (complete && number > 0 && NumberIn(kRawContentTags, number)) {
    ReadRawContent(tag, kTagNames[static_cast<std::size_t>(number - 1)], number == kTagScript);
  } else if (complete && number >= 0 && !selfClosed && !name.empty() && IsAsciiLetter(name[0]) &&
             KeepsContentAsTyped(number, tag, attributesFrom)) {
    std::string upper;
    for (char c : name) upper += static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c)));
    ReadElementAsTyped(tag, upper);
    ReadJoinedKeys(tag, upper);
    if (StartCodeWord(number, tag)) return;
  }
  if (number == kTagHead) {
    tag += Utf8Meta();
    s.MetaWritten = true;
  } else if (number == kTagBody && !s.MetaWritten) {
    CarryBlankBefore();
    AppendMark(TextIo.PendingMarks, RawMarkOfText(Utf8Meta()));
    s.MetaWritten = true;
  }
  // Blanks after the tag go out with it, and the loop sees one stand-in
  // blank: read past as the blanks after a word, they would be lost
  // ("<code>x</code> and").
  TMark* mark = RawMarkOfText(tag);
  TMark* withBlanks = TakeBlanksAfter(mark);
  const bool blanksFollow = withBlanks != mark;
  QueueMark(withBlanks);
  if (blanksFollow) Queue(THtmlCharQueue::kStandInBlank);
}

// ---- Delivering characters ------------------------------------------------------------

std::uint8_t Deliver(std::uint16_t queued) {
  HtmlFormatState& s = HtmlFormat;
  const auto c = static_cast<std::uint8_t>(queued & 0xFF);
  s.LastWasStandIn = queued == THtmlCharQueue::kStandInBlank;
  if (!s.InAtEnd && c != kMarkSignal) s.BlankBefore = !s.LastWasStandIn && IsLayoutBlank(c) ? c : 0;
  s.LastDelivered = c == kMarkSignal ? 0 : c;
  return c;
}

// ---- Clipboard header -------------------------------------------------------------

constexpr std::int32_t kMaxOffset = 99999999;  // eight digits

std::string EightDigits(std::int32_t value) {
  value = std::clamp(value, 0, kMaxOffset);
  char digits[9];
  for (int i = 7; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return std::string(digits, 8);
}

void WriteRaw(TTextWriter& w, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), UINT16_MAX);
    WriteBytes(w, bytes.data(), static_cast<std::uint16_t>(n));
    bytes.remove_prefix(n);
  }
}

// The line starting at from, up to CR, LF or the end.
std::string_view LineAt(std::string_view data, std::size_t from) {
  const std::size_t end = data.find_first_of("\r\n", from);
  return data.substr(from, (end == std::string_view::npos ? data.size() : end) - from);
}

std::size_t SkipLineEnds(std::string_view data, std::size_t from) {
  while (from < data.size() && (data[from] == '\r' || data[from] == '\n')) ++from;
  return from;
}

// Reads the clipboard header from the first window of the input, writes the
// new header and moves the input to the document. False when the header is
// not valid: no "Version:" line, no "StartHTML:" line with a number, or an
// HTML start outside the data.
bool ReadClipboardHeader(THtmlWriter& w) {
  HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  RefillInput();
  if (t.WindowStart == nullptr || t.InputStream == nullptr) return false;
  const std::string_view data(reinterpret_cast<const char*>(t.WindowStart),
                              static_cast<std::size_t>(t.WindowEnd - t.WindowStart));

  const std::string_view version = LineAt(data, 0);
  if (!version.starts_with("Version:") || version.size() == data.size()) return false;
  const std::size_t startLineAt = SkipLineEnds(data, version.size());
  const std::string_view startLine = LineAt(data, startLineAt);
  if (!startLine.starts_with("StartHTML:")) return false;
  std::size_t i = 10;
  while (i < startLine.size() && startLine[i] == ' ') ++i;
  std::int64_t start = 0;
  const std::size_t firstDigit = i;
  for (; i < startLine.size() && IsDecimal(startLine[i]); ++i) {
    start = start * 10 + (startLine[i] - '0');
    if (start > INT32_MAX) return false;
  }
  if (i == firstDigit) return false;
  // The document cannot start inside the header lines read, nor past the data.
  const std::int64_t headerEnd = static_cast<std::int64_t>(startLineAt + startLine.size());
  if (start < headerEnd || start > t.InputStream->GetSize()) return false;

  s.HeaderLength = static_cast<std::int32_t>(version.size());
  WriteRaw(w, version);
  WriteRaw(w, "\n");
  WriteRaw(w, "StartHTML:" + EightDigits(s.HeaderLength + 81) + "\n");
  WriteRaw(w, "EndHTML:00000000\n");
  WriteRaw(w, "StartFragment:00000000\n");
  WriteRaw(w, "EndFragment:00000000\n");
  s.StartHTML = s.HeaderLength + 81;

  // The source's address is kept when the header names one.
  const std::size_t headerBytes = std::min<std::size_t>(data.size(), static_cast<std::size_t>(start));
  for (std::size_t at = SkipLineEnds(data, version.size()); at < headerBytes;) {
    const std::string_view line = LineAt(data, at);
    if (at + line.size() > headerBytes) break;
    if (line.starts_with("SourceURL:")) {
      WriteRaw(w, line);
      WriteRaw(w, "\n");
      s.StartHTML = OutputPosition(w);
      break;
    }
    at = SkipLineEnds(data, at + line.size());
  }
  s.EndHTML = s.StartFragment = s.EndFragment = 0;

  t.InputStream->Seek(static_cast<std::int32_t>(start));
  t.WindowCursor = t.WindowEnd = t.WindowStart;
  return true;
}

// The document goes back unchanged: the output is replaced by the input.
void CopyInputThrough() {
  HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  THtmlWriter* w = Writer();
  if (w != nullptr && w->Output != nullptr && t.InputStream != nullptr) {
    w->Flush();
    TStream& out = *w->Output;
    TStream& in = *t.InputStream;
    const std::int32_t written = out.GetPos();
    out.Seek(0);
    in.Seek(0);
    out.CopyFrom(in, in.GetSize());
    if (in.Status != StreamOk) t.IOErrorFlag = kReadFailed;
    if (out.Status != StreamOk) t.IOErrorFlag = kWriteFailed;
    // The translation written before may have been longer than the document.
    const std::int32_t end = out.GetPos();
    if (auto* file = dynamic_cast<TFileStream*>(&out)) {
      file->Truncate();
    } else if (written > end) {
      static const std::uint8_t kZeros[1024] = {};
      for (std::int32_t left = written - end; left > 0; left -= 1024) out.Write(kZeros, std::min(left, 1024));
      out.Seek(end);
    }
  }
  s.CopiedThrough = true;
  t.Ended = true;
  s.CharQueue.Clear();
  s.HeldByte = -1;
  s.InAttribute = false;
  FreeMarks(t.PendingMarks);
  t.GetChar = t.FormatGetChar = RefusedGetChar;
}

// ---- The input's character set ------------------------------------------------

// How much of the document is searched for a charset declaration: the head
// of any real page.
constexpr std::int32_t kDeclarationScan = 64 * 1024;

// The charset the document's first META declares in its first bytes (either
// form), lower-cased; empty when none does.
std::string DeclaredCharset(std::string_view head) {
  for (std::size_t at = FindIgnoringCase(head, "<meta"); at != std::string_view::npos;) {
    const std::size_t end = head.find('>', at);
    const std::string_view tag = head.substr(at, end == std::string_view::npos ? head.size() - at : end - at);
    std::string charset = CharsetIn(tag);
    if (!charset.empty()) return charset;
    if (end == std::string_view::npos) break;
    const std::size_t next = FindIgnoringCase(head.substr(end), "<meta");
    at = next == std::string_view::npos ? next : end + next;
  }
  return {};
}

// Whether the bytes are UTF-8 throughout (a sequence cut by the end of a
// piece goes on in the next one; carried holds its missing bytes).
bool ContinuesUtf8(std::string_view bytes, int& carried, bool& multibyte) {
  for (char ch : bytes) {
    const auto b = static_cast<std::uint8_t>(ch);
    if (carried > 0) {
      if ((b & 0xC0) != 0x80) return false;
      --carried;
      continue;
    }
    if (b < 0x80) continue;
    if (b >= 0xC2 && b <= 0xDF) {
      carried = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      carried = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
      carried = 3;
    } else {
      return false;
    }
    multibyte = true;
  }
  return true;
}

// The whole input in the charset's encoding, converted to UTF-8 by the C
// library; false when it does not know the charset or the input is not
// written in it.
bool ConvertToUtf8(TStream& in, const std::string& charset, std::string& utf8) {
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  const std::int32_t size = in.GetSize();
  std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
  in.Seek(0);
  if (!bytes.empty()) in.Read(bytes.data(), size);
  in.Seek(0);
  bool ok = in.Status == StreamOk;
  utf8.clear();
  char* from = bytes.data();
  std::size_t left = bytes.size();
  char buffer[4096];
  while (ok && left > 0) {
    char* to = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t done = iconv(cd, &from, &left, &to, &room);
    utf8.append(buffer, static_cast<std::size_t>(to - buffer));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) ok = false;
  }
  iconv_close(cd);
  return ok;
}

// Decides the charset the document is read in before its first byte: a
// declared charset the reader cannot read itself is converted to UTF-8 when
// the C library knows it (the converted copy replaces the input); a document
// that declares nothing is UTF-8 when its bytes are.
void PrepareInputCharset() {
  HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  if (t.InputStream == nullptr) return;
  TStream& in = *t.InputStream;
  const std::int32_t size = in.GetSize();
  if (size <= 0) return;
  std::string head(static_cast<std::size_t>(std::min(size, kDeclarationScan)), '\0');
  in.Seek(0);
  in.Read(head.data(), static_cast<std::int32_t>(head.size()));
  in.Seek(0);
  if (in.Status != StreamOk) return;
  const std::string declared = DeclaredCharset(head);
  if (!declared.empty()) {
    const std::uint8_t kind = CharsetKind(declared);
    if (kind == kCharsetUtf8) {
      s.HtmlCharset = kCharsetUtf8;
      return;
    }
    if (kind == kCharsetLatin1) return;
    std::string utf8;
    if (!ConvertToUtf8(in, declared, utf8)) return;  // refused when the reader meets the declaration
    if (utf8.empty() || utf8.size() > INT32_MAX) return;
    auto converted =
        std::make_unique<TGlobalMemoryStream>(platform::GMEM_FIXED, static_cast<std::int32_t>(utf8.size()));
    if (converted->Status != StreamOk) return;
    converted->Write(utf8.data(), static_cast<std::int32_t>(utf8.size()));
    converted->Seek(0);
    if (converted->Status != StreamOk) return;
    // The run owns the copy from here on (and frees the input).
    t.InputStream = converted.release();
    s.HtmlCharset = kCharsetUtf8;
    s.CharsetConverted = true;
    return;
  }
  int carried = 0;
  bool multibyte = false;
  bool valid = ContinuesUtf8(head, carried, multibyte);
  std::string piece(64 * 1024, '\0');
  in.Seek(static_cast<std::int32_t>(head.size()));
  for (std::int32_t at = static_cast<std::int32_t>(head.size()); valid && at < size;) {
    const std::int32_t n = std::min<std::int32_t>(size - at, static_cast<std::int32_t>(piece.size()));
    in.Read(piece.data(), n);
    if (in.Status != StreamOk) break;
    valid = ContinuesUtf8(std::string_view(piece.data(), static_cast<std::size_t>(n)), carried, multibyte);
    at += n;
  }
  in.Seek(0);
  if (in.Status == StreamOk && valid && carried == 0 && multibyte) s.HtmlCharset = kCharsetUtf8;
}

}  // namespace

// ---- Queue ------------------------------------------------------------------------

std::uint16_t THtmlCharQueue::Take() {
  if (count_ == 0) ThrowRangeError("HTML character queue", 0, 1, kCapacity);
  const std::uint16_t c = ring_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return c;
}

void THtmlCharQueue::Add(std::uint16_t c) {
  if (count_ == kCapacity) ThrowRangeError("HTML character queue", static_cast<long>(count_ + 1), 1, kCapacity);
  ring_[(head_ + count_) % kCapacity] = c;
  ++count_;
}

void THtmlCharQueue::PutBackFront(std::uint16_t c) {
  if (count_ == kCapacity) ThrowRangeError("HTML character queue", static_cast<long>(count_ + 1), 1, kCapacity);
  head_ = (head_ + kCapacity - 1) % kCapacity;
  ring_[head_] = c;
  ++count_;
}

// ---- Tables ------------------------------------------------------------------------

int HtmlTagNumber(std::string_view name) {
  const bool closing = !name.empty() && name[0] == '/';
  if (closing) name.remove_prefix(1);
  if (name.empty() || name.size() > 10) return 0;
  char upper[10];
  for (std::size_t i = 0; i < name.size(); ++i) {
    upper[i] = static_cast<char>(UpperAscii(static_cast<std::uint8_t>(name[i])));
  }
  const int number = TagNumberOf(std::string_view(upper, name.size()));
  return closing ? -number : number;
}

bool TagEndsSentence(int number) { return !NumberIn(kInlineTags, std::abs(number)); }

std::uint8_t CharsetKind(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(LowerAscii(static_cast<std::uint8_t>(c)));
  const auto* it = std::lower_bound(kCharsets.begin(), kCharsets.end(), std::string_view(lower),
                                    [](const NamedValue& e, std::string_view key) { return e.name < key; });
  return it != kCharsets.end() && it->name == lower ? it->value : kCharsetUnknown;
}

int NamedEntityValue(std::string_view name) {
  for (const NamedValue& e : kEntities) {
    if (e.name == name) return e.value;
  }
  return -1;
}

std::uint8_t MapHtmlChar(std::uint8_t c) {
  switch (HtmlFormat.HtmlCharset) {
    case kCharsetBytes:
    case kCharsetUtf8: return c;
    case kCharsetLatin1:
    case kCharsetCp1250:
    case kCharsetLatin2:
      if (c == 0x84 || c == 0x93 || c == 0x94) return '"';
      if (c == 0x91 || c == 0x92) return '\'';
      return c;
    default: return '_';
  }
}

// ---- Marks ---------------------------------------------------------------------------

TMark* NewRawMark(std::uint8_t cls, std::string_view payload) {
  TMark* mark = NewMarkOfSize(cls, static_cast<std::uint32_t>(payload.size() + 1));
  if (!payload.empty()) std::memcpy(mark->Payload(), payload.data(), payload.size());
  return mark;
}

TMark* AppendToRawMark(TMark* mark, std::string_view text) {
  const std::string_view payload(reinterpret_cast<const char*>(mark->Payload()), mark->PayloadSize());
  TMark* longer = NewRawMark(mark->Class(), std::string(payload) + std::string(text));
  longer->Next = mark->Next;
  FreeMark(mark);
  return longer;
}

// ---- Hooks -------------------------------------------------------------------------------

std::uint8_t HtmlGetChar() {
  HtmlFormatState& s = HtmlFormat;
  for (;;) {
    if (!s.CharQueue.Empty()) return Deliver(s.CharQueue.Take());
    const int c = ReadTextChar();
    if (c < 0) return Deliver(kEndOfText);
    switch (c) {
      case '&': ReadEntity(); break;
      case '<':
        ReadTag();
        // An element that stands as a word is given by its own hook.
        if (TextIo.GetChar == CodeWordGetChar) return CodeWordGetChar();
        break;
      default: QueueTextChar(c); break;
    }
  }
}

std::uint8_t AttrValueGetChar() {
  HtmlFormatState& s = HtmlFormat;
  for (;;) {
    if (!s.CharQueue.Empty()) return Deliver(s.CharQueue.Take());
    const int c = ReadTextChar();
    if (c >= 0) {
      if (c == '&') {
        ReadEntity();
      } else {
        QueueTextChar(c);
      }
      continue;
    }
    // The value is read: the closing quotation mark and the rest of the tag
    // follow as a mark, and the document goes on.
    s.InAttribute = false;
    s.AttrValue.clear();
    TMark* rest = RawMarkOfText(s.AttrRest);
    s.AttrRest.clear();
    QueueMark(TakeBlanksAfter(rest));
    Queue(THtmlCharQueue::kStandInBlank);
    TextIo.GetChar = HtmlGetChar;
    TextIo.FormatGetChar = HtmlGetChar;
  }
}

std::uint8_t CodeWordGetChar() {
  HtmlFormatState& s = HtmlFormat;
  if (!s.CharQueue.Empty()) return Deliver(s.CharQueue.Take());
  if (s.CodeWordPos < s.CodeWordText.size()) {
    if (s.CodeWordPos == 0) {
      TextIo.VerbatimAhead = static_cast<std::uint16_t>(s.CodeWordText.size());
      TextIo.VerbatimIsKey = s.CodeWordIsKey;
    }
    return Deliver(static_cast<std::uint8_t>(s.CodeWordText[s.CodeWordPos++]));
  }
  // The word is read: the element follows as its mark, and the document
  // goes on. Blanks after the element are the word's separator; when they
  // break the line they stay in the output as typed (a mark, the loop seeing
  // a stand-in blank), as after any tag.
  QueueMark(NewRawMark(kMarkClassCodeWord, s.CodeWordPayload));
  const std::string blanks = ReadLayoutBlanks();
  if (blanks.find_first_of("\r\n") != std::string::npos) {
    QueueMark(NewRawMark(static_cast<std::uint8_t>(blanks[0]), std::string_view(blanks).substr(1)));
    Queue(THtmlCharQueue::kStandInBlank);
  } else if (!blanks.empty()) {
    Queue(' ');
  }
  s.CodeWordText.clear();
  s.CodeWordPayload.clear();
  s.CodeWordPos = 0;
  TextIo.GetChar = HtmlGetChar;
  TextIo.FormatGetChar = HtmlGetChar;
  return Deliver(s.CharQueue.Take());
}

std::uint8_t RefusedGetChar() {
  HtmlFormatState& s = HtmlFormat;
  if (!s.CharQueue.Empty()) return Deliver(s.CharQueue.Take());
  return Deliver(kEndOfText);
}

bool HtmlAtEnd() {
  HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  if (!t.Ended && s.PartsWritten > 20 && s.PartsWritten - s.UntranslatedParts < s.PartsWritten / 4) {
    CopyInputThrough();
  }
  THtmlWriter* w = Writer();
  bool wrote = false;
  bool atEnd = true;
  s.InAtEnd = true;
  s.BlankBefore = 0;
  // Characters still queued are input not yet delivered, also after the end.
  while (!t.Ended || !s.CharQueue.Empty() || s.HeldByte >= 0) {
    const std::uint8_t c = t.GetChar();
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      if (marks != nullptr) {
        if (w != nullptr) {
          w->WriteMarks(marks);
        } else {
          FreeMarks(marks);
        }
        wrote = true;
      }
      continue;
    }
    if (s.LastWasStandIn || c == kEndOfText) continue;
    if (IsLayoutBlank(c)) {
      if (w != nullptr && !s.CopiedThrough) WriteBytes(*w, &c, 1);
      wrote = true;
      continue;
    }
    s.CharQueue.PutBackFront(c);
    atEnd = false;
    break;
  }
  s.InAtEnd = false;
  // The layout between the sentences was written as it stood: the next word
  // needs no blank of the writer's.
  if (wrote && w != nullptr) w->NoBlankAfter = 1;
  return atEnd;
}

// ---- Set-up and finish ------------------------------------------------------------------

std::uint8_t SetupHtml(TStream* input, TStream* output, std::uint8_t direction, bool clipboardMode,
                       std::int32_t reserved) {
  (void)direction;
  (void)reserved;
  HtmlFormatState& s = HtmlFormat;
  TextIoState& t = TextIo;
  s = HtmlFormatState();

  // 1. The window's data area starts at the buffer's first byte: the reader
  // never puts a byte back into it.
  t.InputStream = input;
  if (!clipboardMode) PrepareInputCharset();
  std::unique_ptr<THtmlWriter> writer(new (std::nothrow) THtmlWriter(output));
  if (writer == nullptr || !writer->AllocateBuffer() || !OpenInputWindow(0)) {
    CloseInputWindow();
    if (t.InputStream != input) delete t.InputStream;
    t.InputStream = input;
    return kSetupNoMemory;
  }

  // 2.
  t.GetChar = HtmlGetChar;
  t.FormatGetChar = HtmlGetChar;
  t.AtEndOfInput = HtmlAtEnd;
  t.FinishOutput = FinishHtml;
  t.InputPosition = StreamInputPosition;
  // No word positions: a token's mark list keeps what it holds.
  t.OpenVariant = NoWordSpan;
  t.CloseVariant = NoSpanEnd;
  t.TokenFilter = AcceptAllTokens;
  t.PeekText = nullptr;
  t.VerbatimAhead = 0;
  t.VerbatimIsKey = false;
  t.InputSize = t.InputStream != nullptr ? InputSizeOf(*t.InputStream) : 1;
  EmptySpanTable(t.SourceSpans);
  EmptySpanTable(t.TargetSpans);

  // 3.
  t.MarkSignalChar = kMarkSignal;
  FreeMarks(t.PendingMarks);
  t.Ended = false;
  if (clipboardMode) s.HtmlCharset = kCharsetUtf8;
  s.MetaWritten = false;
  s.ClipboardMode = clipboardMode;
  t.WordBreakChars.reset();
  for (int c : std::initializer_list<int>{0,   9,   10,  13,  22,  26,  32,  '!',  '(', ')', ',', '.',
                                          '/', ':', ';', '<', '>', '?', '[', '\\', ']', '|', 133}) {
    t.WordBreakChars.set(static_cast<std::size_t>(c));
  }
  t.FlushChars = t.WordBreakChars;
  for (int c : {9, 10, 13, 32}) t.FlushChars.reset(static_cast<std::size_t>(c));
  t.SentenceEndChars.reset();
  for (int c : std::initializer_list<int>{0, 22, 26, '!', '.', ':', ';', '?', '|', 133}) {
    t.SentenceEndChars.set(static_cast<std::size_t>(c));
  }

  // 4. The header is written through the writer, which must be in place.
  CurrentRun.Writer = writer.get();
  if (clipboardMode && !ReadClipboardHeader(*writer)) {
    CurrentRun.Writer = nullptr;
    CloseInputWindow();
    return kSetupFormatNotOnClipboard;
  }
  writer.release();
  return kSetupOk;
}

void FinishHtml(bool aborted, TStream* output) {
  HtmlFormatState& s = HtmlFormat;
  // After a copy-through the output is the input, header and all.
  if (aborted || !s.ClipboardMode || s.CopiedThrough || output == nullptr) return;
  const std::int32_t end = output->GetPos();
  // A document without "</html>" or without fragment comments still gets
  // offsets inside it: the whole document is the fragment.
  if (s.EndHTML == 0) s.EndHTML = end;
  if (s.StartFragment == 0) s.StartFragment = s.StartHTML;
  if (s.EndFragment == 0) s.EndFragment = s.EndHTML;
  const std::int32_t colons[4] = {10, 27, 50, 71};
  const std::int32_t values[4] = {s.StartHTML, s.EndHTML, s.StartFragment, s.EndFragment};
  for (int i = 0; i < 4; ++i) {
    const std::string field = ":" + EightDigits(values[i]);
    output->Seek(s.HeaderLength + colons[i]);
    output->Write(field.data(), static_cast<std::int32_t>(field.size()));
  }
  output->Seek(end);
}

// ---- Writer -------------------------------------------------------------------------------

std::string HtmlTextBytes(std::string_view text, std::uint8_t attrQuote) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    std::uint32_t cp = Cp1252CodePoint(b);
    if (b == kHtmlEscapeLead) {
      const int unit = EscapeUnitAt(text, i + 1);
      if (unit >= 0) {
        cp = static_cast<std::uint32_t>(unit);
        i += 4;
        const bool pairFollows = i + 1 < text.size() && static_cast<std::uint8_t>(text[i + 1]) == kHtmlEscapeLead;
        if (unit >= 0xD800 && unit < 0xDC00 && pairFollows) {
          const int low = EscapeUnitAt(text, i + 2);
          if (low >= 0xDC00 && low < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + static_cast<std::uint32_t>(low - 0xDC00);
            i += 5;
          }
        }
      }
    }
    if (cp == '&') {
      out += "&amp;";
    } else if (cp == '<') {
      out += "&lt;";
    } else if (cp == '>') {
      out += "&gt;";
    } else if (attrQuote != 0 && cp == attrQuote) {
      out += attrQuote == '"' ? "&quot;" : "&#39;";
    } else {
      AppendUtf8(out, cp);
    }
  }
  return out;
}

namespace {

bool IsNoBlankBefore(const Str255& text) {
  if (text.Length() != 1) return false;
  switch (text.Byte(1)) {
    case 10:
    case 13:
    case '!':
    case '"':
    case '%':
    case '\'':
    case ')':
    case '+':
    case ',':
    case '.':
    case '/':
    case ':':
    case ';':
    case '=':
    case '?':
    case '\\':
    case ']':
    case '}': return true;
    default: return false;
  }
}

bool IsNoBlankAfter(const Str255& text) {
  if (text.Length() != 1) return false;
  switch (text.Byte(1)) {
    case 10:
    case 13:
    case '(':
    case '+':
    case '/':
    case '=':
    case '[':
    case '\\':
    case '`':
    case '{': return true;
    default: return false;
  }
}

// A text that stands for no text: the sentence writer still passes an empty
// part (or its "*") where an alternatives group opens or closes.
bool IsPlaceholder(const Str255& text, std::uint16_t flags) {
  return text.Length() == 0 || (text == "*" && (flags & (2 | 8)) != 0);
}

// The text a kMarkClassCodeWord mark's element gave the loop, and the
// element's bytes.
std::string_view CodeWordText(const TMark& mark) {
  const std::uint32_t size = mark.PayloadSize();
  if (size == 0) return {};
  const std::uint32_t length = std::min<std::uint32_t>(mark.Payload()[0], size - 1);
  return std::string_view(reinterpret_cast<const char*>(mark.Payload()) + 1, length);
}

std::string CodeWordElement(const TMark& mark) {
  const std::uint32_t size = mark.PayloadSize();
  if (size == 0) return {};
  const std::uint32_t skip = 1 + std::min<std::uint32_t>(mark.Payload()[0], size - 1);
  return std::string(reinterpret_cast<const char*>(mark.Payload()) + skip, size - skip);
}

// Takes out of marks the element that stands as the word written with text:
// the first code-word mark whose text is the word's (its case and quotation
// marks aside). Null when the word is another (the element's word was taken
// out or merged, and the element is written as a mark).
TMark* TakeCodeWordMark(const Str255& text, TMark*& marks, std::size_t& joined) {
  std::string_view word = text.view();
  // (The end of the text before a sentence's first word can come along
  // with it, before the word's text.)
  while (!word.empty() && word.front() == static_cast<char>(kEndOfText)) word.remove_prefix(1);
  while (!word.empty() && word.front() == '\'') word.remove_prefix(1);
  while (!word.empty() && word.back() == '\'') word.remove_suffix(1);
  joined = 0;
  for (TMark** link = &marks; *link != nullptr; link = &(*link)->Next) {
    TMark* m = *link;
    if (m->Class() != kMarkClassCodeWord) continue;
    const std::string_view typed = CodeWordText(*m);
    std::string_view rest;
    if (word.size() > typed.size() + 1 && word[typed.size()] == '\'' && word.substr(typed.size()) == "'s") {
      rest = word.substr(typed.size());
    }
    if (typed.size() + rest.size() != word.size() ||
        !std::equal(typed.begin(), typed.end(), word.begin(), [](char a, char b) {
          return LowerAscii(static_cast<std::uint8_t>(a)) == LowerAscii(static_cast<std::uint8_t>(b));
        })) {
      continue;
    }
    joined = rest.size();
    *link = m->Next;
    m->Next = nullptr;
    MarkChainsRelinked();
    return m;
  }
  return nullptr;
}

}  // namespace

namespace {

// Inline elements with content whose tags the balancing keeps in order.
constexpr std::array<std::string_view, 25> kBalancedTags = {
    "A",   "ABBR",  "ACRONYM", "B", "BDO", "BIG",   "BLINK", "CITE",   "DEL",    "DFN", "EM",  "FONT", "I",
    "INS", "LABEL", "NOBR",    "Q", "S",   "SMALL", "SPAN",  "STRIKE", "STRONG", "SUB", "SUP", "U"};

// The bytes go out; in clipboard mode the offsets the header reports are
// taken where the document's own markers stand.
void PutBytes(THtmlWriter& w, std::string_view bytes) {
  HtmlFormatState& s = HtmlFormat;
  if (s.ClipboardMode && StartsIgnoringCase(bytes, "<!--EndFragment-->")) s.EndFragment = OutputPosition(w);
  WriteRaw(w, bytes);
  if (s.ClipboardMode) {
    if (StartsIgnoringCase(bytes, "</html>")) s.EndHTML = OutputPosition(w);
    if (StartsIgnoringCase(bytes, "<!--StartFragment-->")) s.StartFragment = OutputPosition(w);
  }
}

// The element name of a tag as written ("b" of "<b class=x>").
std::string_view TagName(std::string_view tag) {
  std::size_t i = tag.size() > 1 && tag[1] == '/' ? 2 : 1;
  const std::size_t from = i;
  while (i < tag.size() && (IsAsciiLetter(static_cast<std::uint8_t>(tag[i])) || IsDecimal(tag[i]))) ++i;
  return tag.substr(from, i - from);
}

}  // namespace

HtmlPiece ClassifyHtmlMark(std::string_view bytes) {
  HtmlPiece piece;
  piece.bytes = bytes;
  std::string_view tag = bytes;
  while (!tag.empty() && IsLayoutBlank(static_cast<std::uint8_t>(tag.back()))) tag.remove_suffix(1);
  // One tag only: an element kept as typed is a whole element in one mark.
  if (tag.size() < 3 || tag[0] != '<' || tag.back() != '>' || tag.find('<', 1) != std::string_view::npos) return piece;
  const bool closing = tag[1] == '/';
  const std::string_view name = TagName(tag);
  if (name.empty()) return piece;
  const std::size_t after = (closing ? 2 : 1) + name.size();
  const auto next = static_cast<std::uint8_t>(tag[after]);
  if (next != '>' && next != '/' && !IsTagSpace(next)) return piece;
  if (!closing && tag.ends_with("/>")) return piece;
  std::string upper;
  for (char c : name) upper += static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c)));
  if (std::find(kBalancedTags.begin(), kBalancedTags.end(), upper) == kBalancedTags.end()) return piece;
  piece.kind = closing ? HtmlPiece::kClose : HtmlPiece::kOpen;
  piece.name = std::move(upper);
  return piece;
}

std::vector<HtmlPiece> BalanceInlineElements(std::vector<HtmlPiece> pieces, std::map<std::string, int> openBefore) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // How deep a closing tag looks for its element among those still open.
  constexpr std::size_t kSearchDepth = 64;
  struct OpenElement {
    std::size_t piece;  // the opening tag's place in out
    bool closeWaits = false;
    std::string closeBytes;
  };
  // The opening tags that no closing tag after them closes in the sentence,
  // by element, in order: a closing tag without its opening tag before it
  // belongs to one of these.
  std::map<std::string, std::deque<std::size_t>> opensAhead;
  {
    std::map<std::string, std::vector<std::size_t>> unclosed;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].kind == HtmlPiece::kOpen) {
        unclosed[pieces[i].name].push_back(i);
      } else if (pieces[i].kind == HtmlPiece::kClose) {
        auto& opens = unclosed[pieces[i].name];
        if (!opens.empty()) opens.pop_back();
      }
    }
    for (auto& [name, opens] : unclosed) opensAhead[name].assign(opens.begin(), opens.end());
  }
  std::vector<bool> moved(pieces.size(), false);
  std::vector<HtmlPiece> out;
  out.reserve(pieces.size());
  std::vector<OpenElement> open;
  std::size_t lastWord = kNone;
  auto closeWaiting = [&] {
    while (!open.empty() && open.back().closeWaits) {
      const std::string name = out[open.back().piece].name;
      out.push_back(HtmlPiece{HtmlPiece::kClose, name, std::move(open.back().closeBytes)});
      open.pop_back();
    }
  };
  // Where the last opening tag moved back went, while only closing tags
  // followed it.
  std::size_t lastMoved = kNone;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (moved[i]) continue;
    HtmlPiece& piece = pieces[i];
    if (piece.kind == HtmlPiece::kWord || piece.kind == HtmlPiece::kOpen) lastMoved = kNone;
    switch (piece.kind) {
      case HtmlPiece::kWord:
        if (!piece.inWord) lastWord = out.size();
        out.push_back(std::move(piece));
        break;
      case HtmlPiece::kOther: out.push_back(std::move(piece)); break;
      case HtmlPiece::kOpen:
        if (auto& ahead = opensAhead[piece.name]; !ahead.empty() && ahead.front() == i) ahead.pop_front();
        open.push_back(OpenElement{out.size(), false, {}});
        out.push_back(std::move(piece));
        break;
      case HtmlPiece::kClose: {
        std::size_t found = kNone;
        for (std::size_t k = open.size(); k-- > 0 && open.size() - k <= kSearchDepth;) {
          if (!open[k].closeWaits && out[open[k].piece].name == piece.name) {
            found = k;
            break;
          }
        }
        if (found != kNone && found + 1 == open.size()) {
          out.push_back(std::move(piece));
          open.pop_back();
          closeWaiting();
          break;
        }
        if (found != kNone) {
          // An element opened inside this one is still open: this one
          // closes right after it.
          open[found].closeWaits = true;
          open[found].closeBytes = std::move(piece.bytes);
          break;
        }
        auto& ahead = opensAhead[piece.name];
        while (!ahead.empty() && ahead.front() < i) ahead.pop_front();
        if (int& before = openBefore[piece.name]; before > 0 || ahead.empty()) {
          if (before > 0) --before;
          // The element was opened before the sentence (or never).
          out.push_back(std::move(piece));
          break;
        }
        // The words moved: the opening tag comes later. It goes before the
        // word this tag closes, unless an element opened after that word is
        // still open (the tags would cross): then the element stays empty.
        const std::size_t later = ahead.front();
        ahead.pop_front();
        moved[later] = true;
        // Of closing tags in a row ("</b></i>") the later one's element
        // opens first ("<i><b>").
        std::size_t at = lastMoved != kNone ? lastMoved : lastWord == kNone ? out.size() : lastWord;
        if (!open.empty() && open.back().piece >= at) at = out.size();
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(pieces[later]));
        if (lastWord != kNone && lastWord >= at) ++lastWord;
        for (OpenElement& element : open) {
          if (element.piece >= at) ++element.piece;
        }
        lastMoved = at;
        out.push_back(std::move(piece));
        continue;
      }
    }
  }
  // Elements whose closing tag waited for one that did not close in the
  // sentence are closed at its end; those opened inside them, which the
  // document closes later, are opened again.
  std::size_t lowest = kNone;
  for (std::size_t k = 0; k < open.size(); ++k) {
    if (open[k].closeWaits) {
      lowest = k;
      break;
    }
  }
  if (lowest != kNone) {
    std::vector<HtmlPiece> reopen;
    for (std::size_t k = open.size(); k-- > lowest;) {
      const HtmlPiece& opening = out[open[k].piece];
      std::string closeBytes =
          open[k].closeWaits ? std::move(open[k].closeBytes) : "</" + std::string(TagName(opening.bytes)) + ">";
      if (!open[k].closeWaits) reopen.push_back(opening);
      out.push_back(HtmlPiece{HtmlPiece::kClose, opening.name, std::move(closeBytes)});
    }
    for (auto it = reopen.rbegin(); it != reopen.rend(); ++it) out.push_back(std::move(*it));
  }
  return out;
}

void THtmlWriter::Written(const HtmlPiece& piece) {
  if (piece.kind == HtmlPiece::kOpen) {
    ++openElements_[piece.name];
  } else if (piece.kind == HtmlPiece::kClose) {
    if (auto it = openElements_.find(piece.name); it != openElements_.end() && it->second > 0) --it->second;
  }
}

void THtmlWriter::Emit(std::string_view bytes, bool word, bool inWord) {
  if (!holding_) {
    if (!word) Written(ClassifyHtmlMark(bytes));
    PutBytes(*this, bytes);
    return;
  }
  if (word) {
    held_.push_back(HtmlPiece{HtmlPiece::kWord, {}, std::string(bytes)});
  } else {
    held_.push_back(ClassifyHtmlMark(bytes));
  }
  held_.back().inWord = inWord;
}

// The apostrophes that stand for the document's double quotation marks are
// written as the document wrote them (its class-4 marks, in order: the
// opening one first). Quoted words keep the elements quoted with them:
// opening tags read right after the opening quotation mark go between it and
// the text, closing tags read right before the closing one between the text
// and it ("“<span>action</span>”", as DocBook writes quotes, gives
// "“<span>actie</span>”", not "“actie”<span></span>").
void THtmlWriter::EmitWord(std::string_view text, TMark*& marks, std::string_view element) {
  std::vector<TMark*> list;
  for (TMark* m = marks; m != nullptr; m = m->Next) list.push_back(m);
  std::vector<std::size_t> quotes;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->Class() == kMarkClassQuote) quotes.push_back(i);
  }
  auto bytesOf = [this, element](std::string_view t) {
    return element.empty() ? HtmlTextBytes(t, AttributeQuote) : std::string(element);
  };
  if (quotes.empty() || text.empty()) {
    Emit(bytesOf(text), true);
    return;
  }
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  auto payload = [](const TMark* m) {
    return std::string_view(reinterpret_cast<const char*>(m->Payload()), m->PayloadSize());
  };
  auto kindOf = [](const TMark* m) {
    return ClassifyHtmlMark(std::string_view(reinterpret_cast<const char*>(m->Bytes()), m->Size)).kind;
  };
  // Apostrophes inside the text too ("John’s", "van de “man”"): when the
  // word brought a mark for each, they take the marks in order and the last
  // one the last mark (a mark whose apostrophe the translation dropped, as
  // that of a possessive "’s", is left out).
  const std::size_t apostrophes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\''));
  const std::size_t inner = text.find('\'', 1);
  if (element.empty() && apostrophes > 0 && inner != std::string_view::npos && inner < text.size() - 1 &&
      apostrophes <= quotes.size()) {
    std::string out;
    std::size_t seen = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\'') continue;
      out += HtmlTextBytes(text.substr(from, i - from), AttributeQuote);
      ++seen;
      out += payload(list[seen == apostrophes ? quotes.back() : quotes[seen - 1]]);
      from = i + 1;
    }
    Emit(out + HtmlTextBytes(text.substr(from), AttributeQuote), true);
    return;
  }
  std::size_t open = kNone;
  std::size_t close = kNone;
  if (text.front() == '\'') {
    open = quotes.front();
    text.remove_prefix(1);
  }
  if (!text.empty() && text.back() == '\'' && (open == kNone || quotes.size() > 1)) {
    close = quotes.back();
    text.remove_suffix(1);
  }
  // Inside the quotation marks: the opening tags [leadBegin, leadEnd) go
  // before the text; the marks after them up to the closing quotation mark
  // [tailBegin, close) (closing tags, an element kept as typed as in
  // "“<span><code>...</code></span>”") after it.
  const std::size_t leadBegin = open == kNone ? 0 : open + 1;
  std::size_t leadEnd = leadBegin;
  const std::size_t leadLimit = close == kNone ? list.size() : close;
  while (open != kNone && leadEnd < leadLimit && kindOf(list[leadEnd]) == HtmlPiece::kOpen) ++leadEnd;
  std::size_t tailBegin = close == kNone ? 0 : std::max(close, leadEnd);
  while (close != kNone && tailBegin > std::max(leadEnd, leadBegin) && list[tailBegin - 1]->Class() != kMarkClassQuote) {
    --tailBegin;
  }
  auto emitMarks = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) WriteMark(*list[i], true);
  };
  if (open != kNone) {
    Emit(payload(list[open]), true);
    emitMarks(leadBegin, leadEnd);
  }
  Emit(bytesOf(text), true, open != kNone);
  if (close != kNone) {
    emitMarks(tailBegin, close);
    Emit(payload(list[close]), true, true);
  }
  // The marks written go out of the list.
  const bool written = leadEnd > leadBegin || (close != kNone && tailBegin < close);
  if (!written) return;
  TMark* first = nullptr;
  TMark** link = &first;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if ((i >= leadBegin && i < leadEnd) || (close != kNone && i >= tailBegin && i < close)) {
      FreeMark(list[i]);
      continue;
    }
    *link = list[i];
    link = &list[i]->Next;
  }
  *link = nullptr;
  marks = first;
  MarkChainsRelinked();
}

// A punctuation mark that closes a clause or sentence takes no blank before
// it: the blanks a tag carried to it (those typed after an element whose
// next word the translation moved away, "<kbd>q</kbd> te drukken." whose verb
// goes before the key) go after it, so the line breaks stay. Only the
// closing tags right before it are looked at; a blank the source typed
// before the mark itself ("a , b") stays.
static void MoveTagBlanksPastPunctuation(std::vector<HtmlPiece>& pieces) {
  auto closesClause = [](const std::string& b) {
    return b.size() == 1 && std::string_view(".,;:!?").find(b[0]) != std::string_view::npos;
  };
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (pieces[i].kind != HtmlPiece::kWord || !closesClause(pieces[i].bytes)) continue;
    std::string moved;
    for (std::size_t j = i; j-- > 0;) {
      std::string& b = pieces[j].bytes;
      if (pieces[j].kind == HtmlPiece::kWord || pieces[j].kind == HtmlPiece::kOpen || b.empty() || b.front() != '<' ||
          b.find('>') == std::string::npos) {
        break;
      }
      std::size_t end = b.size();
      while (end > 0 && IsLayoutBlank(static_cast<std::uint8_t>(b[end - 1]))) --end;
      moved.insert(0, b.substr(end));
      b.resize(end);
    }
    pieces[i].bytes += moved;
  }
}

void THtmlWriter::Release() {
  holding_ = false;
  std::vector<HtmlPiece> pieces = BalanceInlineElements(std::move(held_), openElements_);
  held_.clear();
  MoveTagBlanksPastPunctuation(pieces);
  if (HtmlFormat.CopiedThrough) return;
  for (const HtmlPiece& piece : pieces) {
    Written(piece);
    PutBytes(*this, piece.bytes);
  }
}

bool THtmlWriter::OpensElement(const TMark& mark) const {
  return ClassifyHtmlMark(std::string_view(reinterpret_cast<const char*>(mark.Bytes()), mark.Size)).kind ==
         HtmlPiece::kOpen;
}

bool THtmlWriter::ClosesElement(const TMark& closing, const TMark& opening) const {
  const HtmlPiece close =
      ClassifyHtmlMark(std::string_view(reinterpret_cast<const char*>(closing.Bytes()), closing.Size));
  const HtmlPiece open = ClassifyHtmlMark(std::string_view(reinterpret_cast<const char*>(opening.Bytes()), opening.Size));
  return close.kind == HtmlPiece::kClose && open.kind == HtmlPiece::kOpen && close.name == open.name;
}

void THtmlWriter::BeginSentence() {
  if (holding_) Release();
  holding_ = true;
}

void THtmlWriter::EndSentence() {
  if (holding_) Release();
}

void THtmlWriter::Done(bool aborted) {
  if (holding_) Release();
  TTextWriter::Done(aborted);
}

void THtmlWriter::WriteText(const Str255& text, TMark* marks, std::uint16_t flags) {
  HtmlFormatState& s = HtmlFormat;
  if (s.CopiedThrough) {
    FreeMarks(marks);
    return;
  }
  // 1.
  if (s.PartsWritten < INT32_MAX) ++s.PartsWritten;
  if ((flags & 1) != 0 && s.UntranslatedParts < INT32_MAX) ++s.UntranslatedParts;
  const bool placeholder = IsPlaceholder(text, flags);
  // An element that stands as this word is written in its place (with what
  // the translation joined to the word's end, a possessive "'s").
  std::size_t joined = 0;
  TMark* codeWord = placeholder ? nullptr : TakeCodeWordMark(text, marks, joined);
  std::string element;
  if (codeWord != nullptr) {
    element = CodeWordElement(*codeWord);
    element += HtmlTextBytes(text.view().substr(text.Length() - joined), AttributeQuote);
    FreeMark(codeWord);
  }
  // 2.
  if ((flags & 2) != 0) {
    State = 1;
    Emit("<variants:");
  } else if (State == 1 && (flags & 4) != 0) {
    Emit("|");
  } else if (!placeholder) {
    // The source's spacing, where the sentence writer passes it, wins over
    // the rules for punctuation; a blank that a tag carried is not doubled
    // (NoBlankAfter 1).
    const bool byRules =
        (!element.empty() || (!IsNoBlankBefore(text) && !(text.Length() >= 2 && text[1] == '-'))) && NoBlankAfter == 0;
    const bool sourceBlank = (flags & kWriteBlankInSource) != 0 && NoBlankAfter != 1;
    // An element that stands as a word is spaced as a word wherever it
    // went (the blank its text lacked in the source was its tag's), but
    // stays joined to an opening quotation mark.
    const bool joined = (flags & kWriteJoinedText) != 0 && (element.empty() || LastTextWasQuote);
    if ((byRules && !joined) || sourceBlank) Emit(" ");
  }
  // 3, 4.
  if (!placeholder) {
    LastTextWasQuote = text == "'";
    NoBlankAfter = element.empty() && IsNoBlankAfter(text) ? 2 : 0;
    EmitWord(text.view(), marks, element);
  }
  // 5.
  if ((flags & 8) != 0) {
    Emit(">");
    State = 0;
  }
  // 6.
  WriteMarks(marks);
}

void THtmlWriter::WriteMarks(TMark* marks) {
  while (marks != nullptr) {
    TMark* next = marks->Next;
    if (!HtmlFormat.CopiedThrough) WriteMark(*marks);
    FreeMark(marks);
    marks = next;
  }
}

void THtmlWriter::WriteMark(const TMark& mark, bool inWord) {
  // A quotation mark's form was written with its word.
  if (mark.Class() == kMarkClassQuote) return;
  // An element that stood as a word no longer there is written where its
  // mark is, as it was typed.
  if (mark.Class() == kMarkClassCodeWord) {
    const std::string element = CodeWordElement(mark);
    Emit(element, false, inWord);
    NoBlankAfter = 0;
    return;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(mark.Bytes()), mark.Size);
  Emit(bytes, false, inWord);
  // Marks that stand for a word separator carry the layout themselves; the
  // text of a translated attribute value starts right after its quotation
  // mark and may not contain that mark unescaped.
  const std::uint8_t cls = mark.Class();
  const auto last = static_cast<std::uint8_t>(bytes.empty() ? 0 : bytes.back());
  // (A no-break space stands for a word separator too.)
  if (IsLayoutBlank(cls) || cls == '&' || IsLayoutBlank(last) || bytes.starts_with("\xC2\xA0")) {
    NoBlankAfter = 1;
  } else if (cls == '"' || cls == '\'') {
    NoBlankAfter = 1;
    AttributeQuote = 0;
  } else if (cls == '<' && (last == '"' || last == '\'')) {
    NoBlankAfter = 1;
    AttributeQuote = last;
  }
}

}  // namespace zr
