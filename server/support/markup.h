// The small markup documents the engine servers exchange with their host
// (options, translations, word correspondences, features, dictionary entries
// and browsing documents): flat runs of elements, one per line.
//
// The writer produces one element per call followed by a line feed and
// never escapes: callers insert values already escaped with EscapeXml (or
// values that need none). The reader is a plain search for the exact tag
// text, "<name>" with no blanks or attributes, case-sensitive: it takes the
// first match, everything up to the next closing tag of the same name, and
// gives the content exactly as the document holds it (no reference is
// replaced). Absence is "" and never an error.
//
// All functions work on UTF-16 wide strings; the Narrow twins take strings in
// the ANSI code page. Nothing here keeps state between calls; the two entity
// tables are built at start-up and read-only afterwards, so any number of
// threads may use these functions at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// --- Entity tables ---------------------------------------------------------

struct EntityMapEntry {
  std::uint16_t code;
  std::u16string name;  // the entity name followed by ";"
};
using EntityMap = std::vector<EntityMapEntry>;

// Appends the rows of the named entities of HTML 4.01 that the documents
// use: 243 rows, the Latin-1 names U+00A0 to U+00FF first, then the others
// in a fixed order in which ndash and mdash stand twice. It lacks quot, amp,
// lt, gt, OElig, oelig, Scaron, scaron, Yuml, circ and tilde.
void BuildHtmlEntityMap(EntityMap& table);
// Appends lt, gt, amp, apos and quot, in that order.
void BuildXmlEntityMap(EntityMap& table);

// The process-wide tables, built by start-up initialisers.
const EntityMap& HtmlEntityMap();
const EntityMap& XmlEntityMap();

// Hears of each replacement that escaping or unescaping makes.
class ReplacementObserver {
 public:
  virtual ~ReplacementObserver() = default;
  virtual void Replaced(std::int32_t position, std::int32_t change) = 0;
};

// --- Writer ----------------------------------------------------------------

// "<" [prefix ":"] name ">" value "</" [prefix ":"] name ">" and a line feed.
std::u16string MakeXmlElement(std::u16string_view name, std::u16string_view value, std::u16string_view prefix = {});
// As MakeXmlElement with one blank and the attribute text after the name in
// the opening tag; the blank is written even for empty attributes.
std::u16string MakeXmlElementWithAttributes(std::u16string_view name, std::u16string_view attributes,
                                            std::u16string_view value, std::u16string_view prefix = {});
std::string MakeXmlElementNarrow(std::string_view name, std::string_view value, std::string_view prefix = {});
// The value is "1" for true, "0" for false.
std::u16string MakeBoolXmlElement(std::u16string_view name, bool flag, std::u16string_view prefix = {});

// --- Reader ----------------------------------------------------------------

// The content of the first element named name whose opening tag lies at or
// after position (the search ends at a NUL in the document). On return
// position is the index of that content, or -1 when there is no such
// element. When the closing tag is missing the result is "" and position
// still names the content. Calling again with the same position variable
// gives the next element of that name; a loop that runs while position is
// not -1 visits each once. A position outside the document gives -1.
std::u16string FindXmlElement(std::u16string_view document, std::u16string_view name, std::int32_t& position);
// The first element's content, or "".
std::u16string GetXmlElement(std::u16string_view document, std::u16string_view name);
// Every non-empty content of an element named name, in document order.
std::vector<std::u16string> FindAllXmlElements(std::u16string_view document, std::u16string_view name);

std::string FindXmlElementNarrow(std::string_view document, std::string_view name, std::int32_t& position);
std::string GetXmlElementNarrow(std::string_view document, std::string_view name);
std::vector<std::string> FindAllXmlElementsNarrow(std::string_view document, std::string_view name);

// --- Escaping --------------------------------------------------------------

// Element content: "&", "<" and ">" become "&amp;", "&lt;" and "&gt;"; a
// control character other than TAB, LF and CR becomes a decimal reference
// "&#n;". With escapeNonAscii, every unit above 127 becomes "&name;" from
// HtmlEntityMap (when useNamedEntities is set and the table has the code)
// or a decimal reference; a surrogate pair gives two references. Quotation
// marks and apostrophes stay.
std::u16string EscapeXml(std::u16string_view text, bool escapeNonAscii = false, ReplacementObserver* observer = nullptr,
                         bool useNamedEntities = true);
// Only units above 127 and control characters other than TAB, LF and CR,
// replaced as by EscapeXml; "&", "<" and ">" stay.
std::u16string EscapeXmlNonAscii(std::u16string_view text, ReplacementObserver* observer = nullptr,
                                 bool useNamedEntities = true);
// Replaces the five XML names (in any letter case), decimal references and
// hexadecimal references with a lower-case "x" (1 to 5 digits, the low 16
// bits of their value, the unit after the digits taken as the terminator),
// and the names of HtmlEntityMap (exact case first, then any case). What
// matches nothing stays as text.
std::u16string UnescapeXml(std::u16string_view text, ReplacementObserver* observer = nullptr);

// --- Names and attributes --------------------------------------------------

// A single leading "/" stays; the next unit, if not a letter, becomes "X";
// every later unit that is neither a letter nor a digit becomes "-".
std::u16string SanitizeXmlName(std::u16string_view text);
// name="value" pairs in ascending name order, separated by one blank: each
// name sanitized, each value escaped as element content and its quotation
// marks written as "&quot;" so that a value never ends its attribute early.
std::u16string BuildXmlAttributes(const std::map<std::u16string, std::u16string>& attributes);
// The part of the qualified name after its first ":" (the whole name when
// it has none) equals the local name exactly.
bool LocalNameEquals(std::u16string_view qualifiedName, std::u16string_view localName);

}  // namespace zr
