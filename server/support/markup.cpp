/*
 * Builds and reads simple XML text in UTF-16 and narrow strings: it writes elements and attribute
 * lists, finds element contents by plain search for "<name>" and "</name>", and escapes and
 * unescapes text with the XML and HTML 4.01 entity names. The two entity tables are built once
 * into function-local static maps, forced at start-up by kEntityMapsBuilt, and shared read-only by
 * escaping (code to name) and unescaping (name to code). Escape and UnescapeXml can tell a
 * ReplacementObserver where each replacement happened and by how much the length changed. The
 * finders hand back a position that the next call continues from, and FindAllElements loops on it
 * until it turns -1.
 */
#include "server/support/markup.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "server/support/text_conversion.h"

namespace zr {

namespace {

// One row of an entity table: the code unit and its name, whose trailing ";" is part of the name,
// so matching checks the terminator and escaping appends the name as it stands.
struct EntityRow {
  std::uint16_t code;
  const char16_t* name;
};

// Every code is the one HTML 4.01 gives the name.
constexpr EntityRow kHtmlEntityRows[] = {
    {0x00A0, u"nbsp;"},   {0x00A1, u"iexcl;"},   {0x00A2, u"cent;"},     {0x00A3, u"pound;"},  {0x00A4, u"curren;"},
    {0x00A5, u"yen;"},    {0x00A6, u"brvbar;"},  {0x00A7, u"sect;"},     {0x00A8, u"uml;"},    {0x00A9, u"copy;"},
    {0x00AA, u"ordf;"},   {0x00AB, u"laquo;"},   {0x00AC, u"not;"},      {0x00AD, u"shy;"},    {0x00AE, u"reg;"},
    {0x00AF, u"macr;"},   {0x00B0, u"deg;"},     {0x00B1, u"plusmn;"},   {0x00B2, u"sup2;"},   {0x00B3, u"sup3;"},
    {0x00B4, u"acute;"},  {0x00B5, u"micro;"},   {0x00B6, u"para;"},     {0x00B7, u"middot;"}, {0x00B8, u"cedil;"},
    {0x00B9, u"sup1;"},   {0x00BA, u"ordm;"},    {0x00BB, u"raquo;"},    {0x00BC, u"frac14;"}, {0x00BD, u"frac12;"},
    {0x00BE, u"frac34;"}, {0x00BF, u"iquest;"},  {0x00C0, u"Agrave;"},   {0x00C1, u"Aacute;"}, {0x00C2, u"Acirc;"},
    {0x00C3, u"Atilde;"}, {0x00C4, u"Auml;"},    {0x00C5, u"Aring;"},    {0x00C6, u"AElig;"},  {0x00C7, u"Ccedil;"},
    {0x00C8, u"Egrave;"}, {0x00C9, u"Eacute;"},  {0x00CA, u"Ecirc;"},    {0x00CB, u"Euml;"},   {0x00CC, u"Igrave;"},
    {0x00CD, u"Iacute;"}, {0x00CE, u"Icirc;"},   {0x00CF, u"Iuml;"},     {0x00D0, u"ETH;"},    {0x00D1, u"Ntilde;"},
    {0x00D2, u"Ograve;"}, {0x00D3, u"Oacute;"},  {0x00D4, u"Ocirc;"},    {0x00D5, u"Otilde;"}, {0x00D6, u"Ouml;"},
    {0x00D7, u"times;"},  {0x00D8, u"Oslash;"},  {0x00D9, u"Ugrave;"},   {0x00DA, u"Uacute;"}, {0x00DB, u"Ucirc;"},
    {0x00DC, u"Uuml;"},   {0x00DD, u"Yacute;"},  {0x00DE, u"THORN;"},    {0x00DF, u"szlig;"},  {0x00E0, u"agrave;"},
    {0x00E1, u"aacute;"}, {0x00E2, u"acirc;"},   {0x00E3, u"atilde;"},   {0x00E4, u"auml;"},   {0x00E5, u"aring;"},
    {0x00E6, u"aelig;"},  {0x00E7, u"ccedil;"},  {0x00E8, u"egrave;"},   {0x00E9, u"eacute;"}, {0x00EA, u"ecirc;"},
    {0x00EB, u"euml;"},   {0x00EC, u"igrave;"},  {0x00ED, u"iacute;"},   {0x00EE, u"icirc;"},  {0x00EF, u"iuml;"},
    {0x00F0, u"eth;"},    {0x00F1, u"ntilde;"},  {0x00F2, u"ograve;"},   {0x00F3, u"oacute;"}, {0x00F4, u"ocirc;"},
    {0x00F5, u"otilde;"}, {0x00F6, u"ouml;"},    {0x00F7, u"divide;"},   {0x00F8, u"oslash;"}, {0x00F9, u"ugrave;"},
    {0x00FA, u"uacute;"}, {0x00FB, u"ucirc;"},   {0x00FC, u"uuml;"},     {0x00FD, u"yacute;"}, {0x00FE, u"thorn;"},
    {0x00FF, u"yuml;"},   {0x0192, u"fnof;"},    {0x2002, u"ensp;"},     {0x2003, u"emsp;"},   {0x2009, u"thinsp;"},
    {0x200C, u"zwnj;"},   {0x200D, u"zwj;"},     {0x200E, u"lrm;"},      {0x200F, u"rlm;"},    {0x2013, u"ndash;"},
    {0x2014, u"mdash;"},  {0x2018, u"lsquo;"},   {0x2019, u"rsquo;"},    {0x201A, u"sbquo;"},  {0x201C, u"ldquo;"},
    {0x201D, u"rdquo;"},  {0x201E, u"bdquo;"},   {0x2020, u"dagger;"},   {0x2021, u"Dagger;"}, {0x2030, u"permil;"},
    {0x2039, u"lsaquo;"}, {0x203A, u"rsaquo;"},  {0x20AC, u"euro;"},     {0x0391, u"Alpha;"},  {0x0392, u"Beta;"},
    {0x0393, u"Gamma;"},  {0x0394, u"Delta;"},   {0x0395, u"Epsilon;"},  {0x0396, u"Zeta;"},   {0x0397, u"Eta;"},
    {0x0398, u"Theta;"},  {0x0399, u"Iota;"},    {0x039A, u"Kappa;"},    {0x039B, u"Lambda;"}, {0x039C, u"Mu;"},
    {0x039D, u"Nu;"},     {0x039E, u"Xi;"},      {0x039F, u"Omicron;"},  {0x03A0, u"Pi;"},     {0x03A1, u"Rho;"},
    {0x03A3, u"Sigma;"},  {0x03A4, u"Tau;"},     {0x03A5, u"Upsilon;"},  {0x03A6, u"Phi;"},    {0x03A7, u"Chi;"},
    {0x03A8, u"Psi;"},    {0x03A9, u"Omega;"},   {0x03B1, u"alpha;"},    {0x03B2, u"beta;"},   {0x03B3, u"gamma;"},
    {0x03B4, u"delta;"},  {0x03B5, u"epsilon;"}, {0x03B6, u"zeta;"},     {0x03B7, u"eta;"},    {0x03B8, u"theta;"},
    {0x03B9, u"iota;"},   {0x03BA, u"kappa;"},   {0x03BB, u"lambda;"},   {0x03BC, u"mu;"},     {0x03BD, u"nu;"},
    {0x03BE, u"xi;"},     {0x03BF, u"omicron;"}, {0x03C0, u"pi;"},       {0x03C1, u"rho;"},    {0x03C2, u"sigmaf;"},
    {0x03C3, u"sigma;"},  {0x03C4, u"tau;"},     {0x03C5, u"upsilon;"},  {0x03C6, u"phi;"},    {0x03C7, u"chi;"},
    {0x03C8, u"psi;"},    {0x03C9, u"omega;"},   {0x03D1, u"thetasym;"}, {0x03D2, u"upsih;"},  {0x03D6, u"piv;"},
    {0x2013, u"ndash;"},  {0x2014, u"mdash;"},   {0x2022, u"bull;"},     {0x2026, u"hellip;"}, {0x2032, u"prime;"},
    {0x2033, u"Prime;"},  {0x203E, u"oline;"},   {0x2044, u"frasl;"},    {0x2118, u"weierp;"}, {0x2111, u"image;"},
    {0x211C, u"real;"},   {0x2122, u"trade;"},   {0x2135, u"alefsym;"},  {0x2190, u"larr;"},   {0x2191, u"uarr;"},
    {0x2192, u"rarr;"},   {0x2193, u"darr;"},    {0x2194, u"harr;"},     {0x21B5, u"crarr;"},  {0x21D0, u"lArr;"},
    {0x21D1, u"uArr;"},   {0x21D2, u"rArr;"},    {0x21D3, u"dArr;"},     {0x21D4, u"hArr;"},   {0x2200, u"forall;"},
    {0x2202, u"part;"},   {0x2203, u"exist;"},   {0x2205, u"empty;"},    {0x2207, u"nabla;"},  {0x2208, u"isin;"},
    {0x2209, u"notin;"},  {0x220B, u"ni;"},      {0x220F, u"prod;"},     {0x2211, u"sum;"},    {0x2212, u"minus;"},
    {0x2217, u"lowast;"}, {0x221A, u"radic;"},   {0x221D, u"prop;"},     {0x221E, u"infin;"},  {0x2220, u"ang;"},
    {0x2227, u"and;"},    {0x2228, u"or;"},      {0x2229, u"cap;"},      {0x222A, u"cup;"},    {0x222B, u"int;"},
    {0x2234, u"there4;"}, {0x223C, u"sim;"},     {0x2245, u"cong;"},     {0x2248, u"asymp;"},  {0x2260, u"ne;"},
    {0x2261, u"equiv;"},  {0x2264, u"le;"},      {0x2265, u"ge;"},       {0x2282, u"sub;"},    {0x2283, u"sup;"},
    {0x2284, u"nsub;"},   {0x2286, u"sube;"},    {0x2287, u"supe;"},     {0x2295, u"oplus;"},  {0x2297, u"otimes;"},
    {0x22A5, u"perp;"},   {0x22C5, u"sdot;"},    {0x2308, u"lceil;"},    {0x2309, u"rceil;"},  {0x230A, u"lfloor;"},
    {0x230B, u"rfloor;"}, {0x2329, u"lang;"},    {0x232A, u"rang;"},     {0x25CA, u"loz;"},    {0x2660, u"spades;"},
    {0x2663, u"clubs;"},  {0x2665, u"hearts;"},  {0x2666, u"diams;"},
};

// The five names XML predefines; UnescapeXml tries these before any other reference, and without
// regard to letter case.
constexpr EntityRow kXmlEntityRows[] = {
    {0x003C, u"lt;"}, {0x003E, u"gt;"}, {0x0026, u"amp;"}, {0x0027, u"apos;"}, {0x0022, u"quot;"},
};

// Built before any request can arrive; the function-local statics behind
// the accessors also serve a caller from another start-up initialiser.
[[maybe_unused]] const bool kEntityMapsBuilt = (HtmlEntityMap(), XmlEntityMap(), true);

// Clamps a size to the int32 range the observer takes, so a position beyond INT32_MAX is reported
// as INT32_MAX instead of wrapping.
std::int32_t ToInt32(std::size_t n) {
  return n > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(n);
}

// Forwards one replacement only when an observer is given; callers pass the position in the input
// text and the change in length, negative when the text shrank.
void Report(ReplacementObserver* observer, std::size_t position, std::int64_t change) {
  if (observer != nullptr) observer->Replaced(ToInt32(position), static_cast<std::int32_t>(change));
}

// --- Character classes -----------------------------------------------------

// The C library's wide classification with Unicode tables: the default
// "C" locale knows only ASCII, so names are judged in "C.UTF-8". Without it
// the Latin-1 letters are all that is known beyond ASCII.
locale_t UnicodeClassification() {
  // Created once on first use; it stays null where the locale does not exist, and IsNameLetter
  // checks for that on every call.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

bool IsNameLetter(char16_t c) {
  if (const locale_t locale = UnicodeClassification(); locale != static_cast<locale_t>(nullptr)) {
    return iswalpha_l(static_cast<wint_t>(c), locale) != 0;
  }
  // Without the UTF-8 locale: ASCII letters, the Latin-1 letters U+00C0 to U+00FF except the
  // multiplication and division signs (U+00D7, U+00F7), and U+00AA, U+00B5 and U+00BA.
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) ||
         c == 0xAA || c == 0xB5 || c == 0xBA;
}

// Only ASCII digits count, so other scripts' digits are replaced in SanitizeXmlName.
bool IsNameDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The control characters: U+0000 to U+001F and U+007F to U+009F. No code
// unit above them is one, so the escaping of text outside Latin-1 never
// depends on the machine's locale data.
bool IsControl(char16_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Tab, line feed and carriage return may stand in XML text, so Escape leaves them as they are
// while every other control character becomes a numeric reference.
bool IsKeptControl(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }

// --- Escaping --------------------------------------------------------------

void AppendDecimalReference(std::u16string& out, char16_t c) {
  // Writes "&#", the decimal value and ";": U+00E9 gives "&#233;".
  out += u"&#";
  char digits[8];
  int n = 0;
  unsigned value = c;
  // Digits come out least significant first and are pushed back in reverse; a 16-bit unit needs at
  // most 5 digits, so 8 places suffice, and the do-while writes "0" for zero.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out.push_back(static_cast<char16_t>(digits[--n]));
  out.push_back(u';');
}

// Linear search of the HTML table; the first row with the code wins.
const EntityMapEntry* HtmlEntityForCode(char16_t c) {
  for (const auto& entry : HtmlEntityMap()) {
    if (entry.code == c) return &entry;
  }
  return nullptr;
}

// A named entity when asked for and the table has one (U+00E9 gives "&eacute;"), the decimal
// reference otherwise.
void AppendNonAsciiReference(std::u16string& out, char16_t c, bool useNamedEntities) {
  if (useNamedEntities) {
    if (const EntityMapEntry* entry = HtmlEntityForCode(c)) {
      out.push_back(u'&');
      out += entry->name;
      return;
    }
  }
  AppendDecimalReference(out, c);
}

// markup: "&", "<" and ">" are escaped (EscapeXml), or copied
// (EscapeXmlNonAscii).
std::u16string Escape(std::u16string_view text, bool markup, bool escapeNonAscii, ReplacementObserver* observer,
                      bool useNamedEntities) {
  // Units to replace: "&", "<" and ">" only with markup set, every unit above 127 only with
  // escapeNonAscii set, and every control character but tab, LF and CR in all modes.
  const auto needsEscaping = [&](char16_t c) {
    return (markup && (c == u'&' || c == u'<' || c == u'>')) || (escapeNonAscii && c > 127) ||
           (IsControl(c) && !IsKeptControl(c));
  };
  // Finds the first unit to replace; text with none is returned as a plain copy.
  std::size_t i = 0;
  while (i < text.size() && !needsEscaping(text[i])) ++i;
  if (i == text.size()) return std::u16string(text);

  std::u16string out;
  out.reserve(text.size() * 2);
  std::size_t runStart = 0;
  // Units that stay are copied in runs from runStart up to the next replaced one, not one by one.
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!needsEscaping(c)) continue;
    out.append(text.substr(runStart, i - runStart));
    const std::size_t before = out.size();
    // Non-ASCII is tested first, so with escapeNonAscii the controls U+0080 to U+009F go through
    // the entity lookup; none has a name, so they still get decimal references. The final else
    // takes the remaining controls, U+0000 to U+001F and U+007F.
    if (escapeNonAscii && c > 127) {
      AppendNonAsciiReference(out, c, useNamedEntities);
    } else if (c == u'&') {
      out += u"&amp;";
    } else if (c == u'<') {
      out += u"&lt;";
    } else if (c == u'>') {
      out += u"&gt;";
    } else {
      AppendDecimalReference(out, c);
    }
    // Position is the index in the input; the change is the replacement's length minus the one
    // unit it replaces: "<" becoming "&lt;" reports +3.
    Report(observer, i, static_cast<std::int64_t>(out.size() - before) - 1);
    runStart = i + 1;
  }
  // Copies the run after the last replacement.
  out.append(text.substr(runStart));
  return out;
}

// --- Unescaping ------------------------------------------------------------

template <typename Unit>
Unit FoldAscii(Unit c) {
  // Folds only A to Z, so case-insensitive name matching never depends on the locale.
  return (c >= 'A' && c <= 'Z') ? static_cast<Unit>(c + ('a' - 'A')) : c;
}

bool SameUnits(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ignoreCase ? FoldAscii(a[i]) != FoldAscii(b[i]) : a[i] != b[i]) return false;
  }
  return true;
}

// The first entry whose name (with its ";") stands right after the "&" at
// p, its ";" inside the text.
const EntityMapEntry* MatchEntity(const EntityMap& table, std::u16string_view text, std::size_t p, bool ignoreCase) {
  for (const auto& entry : table) {
    // For "&amp;" at p = 0 and the name "amp;", length is 4, text[4] is ";" and text.substr(1, 4)
    // equals the name; the bounds test keeps p + length inside the text, and the ";" test rejects
    // most rows before any comparison.
    const std::size_t length = entry.name.size();
    if (p + length >= text.size() || text[p + length] != u';') continue;
    if (SameUnits(text.substr(p + 1, length), entry.name, ignoreCase)) return &entry;
  }
  return nullptr;
}

// -1 marks a unit that is no digit in the base asked for, which ends the digit run.
int DigitValue(char16_t c, bool hexadecimal) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (hexadecimal && c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (hexadecimal && c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// A numeric reference at p: "&#" and 1 to 5 decimal digits, or "&#x" and 1
// to 5 hexadecimal digits. The value's low 16 bits must not be 0. On
// success, end is the index just after the digits.
bool MatchNumericReference(std::u16string_view text, std::size_t p, char16_t& unit, std::size_t& end) {
  if (p + 1 >= text.size() || text[p + 1] != u'#') return false;
  std::size_t start = p + 2;
  bool hexadecimal = false;
  // Only a lowercase "x" selects hexadecimal; "&#X41;" has no digit after "#" and does not match.
  if (start < text.size() && text[start] == u'x') {
    hexadecimal = true;
    ++start;
  }
  std::uint32_t value = 0;
  std::size_t count = 0;
  // Reads up to six digits so that a sixth can be seen; six means the run is too long and the
  // reference is refused.
  while (count < 6 && start + count < text.size()) {
    const int digit = DigitValue(text[start + count], hexadecimal);
    if (digit < 0) break;
    value = value * (hexadecimal ? 16 : 10) + static_cast<std::uint32_t>(digit);
    ++count;
  }
  if (count == 0 || count == 6) return false;
  // Values above 0xFFFF keep their low 16 bits: "&#65601" gives 65601 - 65536 = 65, an "A", while
  // "&#65536" gives 0 and is refused as "&#0" is.
  unit = static_cast<char16_t>(value & 0xFFFF);
  if (unit == 0) return false;
  end = start + count;
  return true;
}

// --- Reader ----------------------------------------------------------------

// The search of a terminated string: what lies at or after from, up to the
// first NUL.
template <typename Char>
std::size_t FindTerminated(std::basic_string_view<Char> document, std::basic_string_view<Char> tag, std::size_t from) {
  // Limits the search to the text before the first NUL at or after from, so a tag crossing or
  // lying past that NUL is not found.
  std::size_t end = document.find(Char{0}, from);
  if (end == std::basic_string_view<Char>::npos) end = document.size();
  return document.substr(0, end).find(tag, from);
}

// Finds the first "<name>" at or after position, exactly that text with no attributes or spaces,
// and returns what lies up to the next "</name>". On success position becomes the index just after
// the open tag, not after the close tag, so the next call also searches inside this content. No
// open tag, or a position outside 0 to size, sets position to -1.
template <typename Char>
std::basic_string<Char> FindElement(std::basic_string_view<Char> document, std::basic_string_view<Char> name,
                                    std::int32_t& position) {
  using String = std::basic_string<Char>;
  if (position < 0 || static_cast<std::size_t>(position) > document.size()) {
    position = -1;
    return {};
  }
  String open;
  open.reserve(name.size() + 2);
  open.push_back(Char('<'));
  open.append(name);
  open.push_back(Char('>'));
  const std::size_t found =
      FindTerminated(document, std::basic_string_view<Char>(open), static_cast<std::size_t>(position));
  // Content starting beyond INT32_MAX could not be reported through the int32 position, so it
  // counts as not found.
  if (found == String::npos || found + open.size() > static_cast<std::size_t>(INT32_MAX)) {
    position = -1;
    return {};
  }
  const std::size_t contentStart = found + open.size();
  // For "<a>x</a><a>y</a>" from 0, position becomes 3 and "x" is returned; the next call finds the
  // second element, sets 11 and returns "y".
  position = static_cast<std::int32_t>(contentStart);

  String close;
  close.reserve(name.size() + 3);
  close.push_back(Char('<'));
  close.push_back(Char('/'));
  close.append(name);
  close.push_back(Char('>'));
  const std::size_t closing = FindTerminated(document, std::basic_string_view<Char>(close), contentStart);
  // A missing close tag returns empty but keeps the advanced position, so a loop moves on past the
  // unclosed element.
  if (closing == String::npos) return {};
  return String(document.substr(contentStart, closing - contentStart));
}

// Calls find until it sets position to -1; each successful call moves position forward by at least
// the open tag's length, so the loop ends. Empty contents, from "<a></a>" or an open tag without a
// close, are left out.
template <typename Char>
std::vector<std::basic_string<Char>> FindAllElements(
    std::basic_string_view<Char> document, std::basic_string_view<Char> name,
    std::basic_string<Char> (*find)(std::basic_string_view<Char>, std::basic_string_view<Char>, std::int32_t&)) {
  std::vector<std::basic_string<Char>> contents;
  contents.reserve(std::max<std::size_t>(10, document.size() / 10));
  std::int32_t position = 0;
  while (position != -1) {
    std::basic_string<Char> content = find(document, name, position);
    if (!content.empty()) contents.push_back(std::move(content));
  }
  return contents;
}

// Adapter with the signature FindAllElements takes; it goes through FindXmlElement, so the wide
// search keeps its length check.
std::u16string FindWide(std::u16string_view document, std::u16string_view name, std::int32_t& position) {
  return FindXmlElement(document, name, position);
}

std::string FindNarrow(std::string_view document, std::string_view name, std::int32_t& position) {
  return FindXmlElementNarrow(document, name, position);
}

}  // namespace

// --- Entity tables ---------------------------------------------------------

void BuildHtmlEntityMap(EntityMap& table) {
  // Appends the rows after any the table already holds.
  for (const auto& row : kHtmlEntityRows) table.push_back({row.code, row.name});
}

void BuildXmlEntityMap(EntityMap& table) {
  for (const auto& row : kXmlEntityRows) table.push_back({row.code, row.name});
}

const EntityMap& HtmlEntityMap() {
  // A function-local static is initialised once, with concurrent first callers waiting for that
  // one build; the map is only read afterwards.
  static const EntityMap table = [] {
    EntityMap rows;
    rows.reserve(std::size(kHtmlEntityRows));
    BuildHtmlEntityMap(rows);
    return rows;
  }();
  return table;
}

const EntityMap& XmlEntityMap() {
  static const EntityMap table = [] {
    EntityMap rows;
    BuildXmlEntityMap(rows);
    return rows;
  }();
  return table;
}

// --- Writer ----------------------------------------------------------------

std::u16string MakeXmlElementWithAttributes(std::u16string_view name, std::u16string_view attributes,
                                            std::u16string_view value, std::u16string_view prefix) {
  // Length of "prefix:name", which is written twice.
  const std::size_t qualified = prefix.empty() ? name.size() : prefix.size() + 1 + name.size();
  std::u16string out;
  // The 7 counts "<", the space, ">", "</", ">" and "\n".
  out.reserve(2 * qualified + attributes.size() + value.size() + 7);
  const auto appendName = [&] {
    if (!prefix.empty()) {
      out.append(prefix);
      out.push_back(u':');
    }
    out.append(name);
  };
  // The space is written even when attributes is empty; attributes and value are inserted as
  // given, with no escaping.
  out.push_back(u'<');
  appendName();
  out.push_back(u' ');
  out.append(attributes);
  out.push_back(u'>');
  out.append(value);
  out += u"</";
  appendName();
  out += u">\n";
  return out;
}

// Same layout without attributes: name "size", value "3" and prefix "p" give
// "<p:size>3</p:size>\n"; 6 counts "<", ">", "</", ">" and "\n".
std::u16string MakeXmlElement(std::u16string_view name, std::u16string_view value, std::u16string_view prefix) {
  const std::size_t qualified = prefix.empty() ? name.size() : prefix.size() + 1 + name.size();
  std::u16string out;
  out.reserve(2 * qualified + value.size() + 6);
  const auto appendName = [&] {
    if (!prefix.empty()) {
      out.append(prefix);
      out.push_back(u':');
    }
    out.append(name);
  };
  out.push_back(u'<');
  appendName();
  out.push_back(u'>');
  out.append(value);
  out += u"</";
  appendName();
  out += u">\n";
  return out;
}

std::string MakeXmlElementNarrow(std::string_view name, std::string_view value, std::string_view prefix) {
  // Converts each argument with AnsiToWString, builds the element wide and converts the result
  // back with WStringToAnsi.
  return WStringToAnsi(MakeXmlElement(AnsiToWString(name), AnsiToWString(value), AnsiToWString(prefix)));
}

std::u16string MakeBoolXmlElement(std::u16string_view name, bool flag, std::u16string_view prefix) {
  // The flag is written as "1" or "0".
  return MakeXmlElement(name, flag ? u"1" : u"0", prefix);
}

// --- Reader ----------------------------------------------------------------

std::u16string FindXmlElement(std::u16string_view document, std::u16string_view name, std::int32_t& position) {
  // Shorter than the smallest element, "<name></name>".
  if (document.size() < 2 * name.size() + 5) {
    // Sets position to -1 even when the caller's position was valid.
    position = -1;
    return {};
  }
  return FindElement(document, name, position);
}

std::u16string GetXmlElement(std::u16string_view document, std::u16string_view name) {
  // Searches from the start and discards the position; only the first element counts.
  std::int32_t position = 0;
  return FindXmlElement(document, name, position);
}

std::vector<std::u16string> FindAllXmlElements(std::u16string_view document, std::u16string_view name) {
  return FindAllElements<char16_t>(document, name, FindWide);
}

std::string FindXmlElementNarrow(std::string_view document, std::string_view name, std::int32_t& position) {
  // The narrow search has no length check; FindElement alone decides.
  return FindElement(document, name, position);
}

std::string GetXmlElementNarrow(std::string_view document, std::string_view name) {
  std::int32_t position = 0;
  return FindXmlElementNarrow(document, name, position);
}

std::vector<std::string> FindAllXmlElementsNarrow(std::string_view document, std::string_view name) {
  return FindAllElements<char>(document, name, FindNarrow);
}

// --- Escaping --------------------------------------------------------------

std::u16string EscapeXml(std::u16string_view text, bool escapeNonAscii, ReplacementObserver* observer,
                         bool useNamedEntities) {
  // useNamedEntities only matters together with escapeNonAscii.
  return Escape(text, true, escapeNonAscii, observer, useNamedEntities);
}

std::u16string EscapeXmlNonAscii(std::u16string_view text, ReplacementObserver* observer, bool useNamedEntities) {
  return Escape(text, false, true, observer, useNamedEntities);
}

std::u16string UnescapeXml(std::u16string_view text, ReplacementObserver* observer) {
  if (text.empty()) return {};
  // Without "&" there is nothing to decode.
  if (text.find(u'&') == std::u16string_view::npos) return std::u16string(text);

  std::u16string out;
  out.reserve(text.size());
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u'&') {
      ++i;
      continue;
    }
    // Copies the plain text before this "&".
    out.append(text.substr(runStart, i - runStart));
    const std::size_t p = i;
    char16_t unit = 0;
    std::size_t digitsEnd = 0;
    // XML names are tried first and case-insensitively, so "&AMP;" gives "&"; none starts with
    // "#", so numeric references still reach MatchNumericReference.
    const EntityMapEntry* entry = MatchEntity(XmlEntityMap(), text, p, true);
    if (entry == nullptr && MatchNumericReference(text, p, unit, digitsEnd)) {
      out.push_back(unit);
      // The reference and its terminator shrink to one unit: "&#233;" at 0 has digitsEnd 5 and
      // reports -5 at position 0.
      Report(observer, p, -static_cast<std::int64_t>(digitsEnd - p));
      // The unit after the digits ends the reference, whatever it is.
      i = std::min(digitsEnd + 1, text.size());
    } else {
      // The case-sensitive pass must come first: case-insensitively "&eacute;" would match the
      // earlier row "Eacute;" and give U+00C9, not U+00E9. The second pass takes other spellings,
      // so "&EACUTE;" gets the first matching row, U+00C9.
      if (entry == nullptr) entry = MatchEntity(HtmlEntityMap(), text, p, false);
      if (entry == nullptr) entry = MatchEntity(HtmlEntityMap(), text, p, true);
      if (entry != nullptr) {
        const std::size_t length = entry->name.size();
        out.push_back(static_cast<char16_t>(entry->code));
        // Reported at the index of the ";": "&amp;" at 0 has length 4, reports -4 at position 4,
        // and i moves to 5.
        Report(observer, p + length, -static_cast<std::int64_t>(length));
        i = p + length + 1;
      } else {
        // No reference: the "&" is text, and so is what follows it.
        out.push_back(u'&');
        i = p + 1;
      }
    }
    runStart = i;
  }
  out.append(text.substr(runStart));
  return out;
}

// --- Names and attributes --------------------------------------------------

std::u16string SanitizeXmlName(std::u16string_view text) {
  std::u16string name(text);
  std::size_t i = 0;
  // A leading "/" is kept, so "/item" keeps its slash.
  if (i < name.size() && name[i] == u'/') ++i;
  if (i < name.size()) {
    // The first name unit must be a letter; anything else becomes "X".
    if (!IsNameLetter(name[i])) name[i] = u'X';
    ++i;
  }
  for (; i < name.size(); ++i) {
    // Later units keep letters and digits; all else, "_", "." and ":" included, becomes "-": "1st
    // name" gives "Xst-name".
    if (!IsNameLetter(name[i]) && !IsNameDigit(name[i])) name[i] = u'-';
  }
  return name;
}

// Writes name="value" pairs separated by single spaces, in the map's ascending key order.
std::u16string BuildXmlAttributes(const std::map<std::u16string, std::u16string>& attributes) {
  std::u16string out;
  for (const auto& [name, value] : attributes) {
    if (!out.empty()) out.push_back(u' ');
    out += SanitizeXmlName(name);
    out += u"=\"";
    // Values get markup escaping only, non-ASCII kept; a double quote would end the attribute, so
    // it becomes "&quot;", while apostrophes stay: a<"b gives "a&lt;&quot;b".
    for (const char16_t c : EscapeXml(value, false, nullptr, true)) {
      if (c == u'"') {
        out += u"&quot;";
      } else {
        out.push_back(c);
      }
    }
    out.push_back(u'"');
  }
  return out;
}

// Compares only what follows the first colon: "p:size" and "size" match, as does "size" with
// itself; a second colon stays in the local part.
bool LocalNameEquals(std::u16string_view qualifiedName, std::u16string_view localName) {
  const std::size_t colon = qualifiedName.find(u':');
  const std::u16string_view local =
      colon == std::u16string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
  return local == localName;
}

}  // namespace zr
