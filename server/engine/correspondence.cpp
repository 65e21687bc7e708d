/*
 * Writes and reads the correspondence document and the alternatives request as nested elements,
 * built with MakeXmlElement and parsed with GetXmlElement and FindXmlElement. A document holds a
 * shared list of groups, each with optional D and P children, followed by the source span list and
 * the translation span list. Each span is written as four space-separated numbers and read back by
 * a small scanner. The scanner clamps to the 32-bit range and stops at the first field it cannot
 * read. A document without groups writes nothing, and the request embeds the document directly in
 * its own body.
 */
#include "server/engine/correspondence.h"

#include <limits>

#include "server/engine/options.h"
#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace names = correspondence_names;

namespace {

// Room reserved up front, so that a typical document is built without the
// buffers growing.
constexpr std::size_t kBodyReserve = 5000;
// Reserved per group, so three groups reserve 225 code units for the shared list.
constexpr std::size_t kSharedReservePerGroup = 75;
constexpr std::size_t kSpanListReserve = 2000;

std::u16string WriteSpanList(const std::vector<WordSpan>& spans) {
  std::u16string list;
  list.reserve(kSpanListReserve);
  for (const WordSpan& span : spans) list += MakeXmlElement(names::Word, WriteWordSpan(span));
  return list;
}

// Appends a span for every "W" element of the list's text.
void ReadSpanList(std::u16string_view list, std::vector<WordSpan>& spans) {
  // position carries the search point from one call to the next; the loop stops once it comes back
  // as -1, before the result of that failed search is parsed.
  std::int32_t position = 0;
  for (;;) {
    const std::u16string word = FindXmlElement(list, names::Word, position);
    if (position == -1) break;
    spans.push_back(ReadWordSpan(word));
  }
}

// The same white space as isspace in the C locale: space, and tab through carriage return.
bool IsScanSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// One "%d" of a scan: white space, a sign, then decimal digits (at least
// one). False, with position unchanged, when no number stands there.
bool ScanInteger(std::u16string_view text, std::size_t& position, std::int32_t& value) {
  std::size_t at = position;
  while (at < text.size() && IsScanSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
    negative = text[at] == u'-';
    ++at;
  }
  const std::size_t digits = at;
  // Wide enough for any clamped value: the magnitude stops growing past
  // the 32-bit range.
  std::int64_t magnitude = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
    // Digits past the limit are still consumed but no longer added, so magnitude stays below about
    // ten times 2^31 and cannot overflow: "99999999999" ends up clamped to 2147483647.
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[at] - u'0');
    ++at;
  }
  // A sign with no digit right after it is not a number: "-" and "- 5" both fail and leave
  // position where it was.
  if (at == digits) return false;
  std::int64_t signedValue = negative ? -magnitude : magnitude;
  // Clamping happens after the sign is applied: "-2147483648" survives as the minimum because
  // kLimit is one above the maximum, while "2147483648" becomes 2147483647.
  if (signedValue > std::numeric_limits<std::int32_t>::max()) signedValue = std::numeric_limits<std::int32_t>::max();
  if (signedValue < std::numeric_limits<std::int32_t>::min()) signedValue = std::numeric_limits<std::int32_t>::min();
  value = static_cast<std::int32_t>(signedValue);
  // position moves only on success, so the next scan starts right after the last number read.
  position = at;
  return true;
}

}  // namespace

// --- Correspondence document ---------------------------------------------------

std::u16string WriteCorrespondenceGroup(const CorrespondenceGroup& group) {
  std::u16string content;
  // An empty D or P is left out rather than written as an empty element.
  if (!group.D.empty()) content += MakeXmlElement(names::D, group.D);
  if (!group.P.empty()) content += MakeXmlElement(names::P, group.P);
  return content;
}

std::u16string WriteWordSpan(const WordSpan& span) {
  std::u16string text;
  // A span starting at 4, 3 units long, in group 0, with reserved 0 is written as "4 3 0 0".
  text += IntToWString(span.start);
  text += u' ';
  text += IntToWString(span.length);
  text += u' ';
  text += IntToWString(span.group);
  text += u' ';
  text += IntToWString(span.reserved);
  return text;
}

WordSpan ReadWordSpan(std::u16string_view text) {
  WordSpan span;
  std::size_t position = 0;
  // Fields are filled in order, and the loop stops at the first that does not scan: "4 3" sets
  // start and length and leaves group and reserved as the WordSpan default set them.
  for (std::int32_t* field : {&span.start, &span.length, &span.group, &span.reserved}) {
    if (!ScanInteger(text, position, *field)) break;
  }
  return span;
}

std::u16string WriteCorrespondence(const CorrespondenceDocument& document) {
  // With no groups the whole document is empty text, even when spans are present, so spans without
  // groups are never written.
  if (document.groups.empty()) return {};
  std::u16string shared;
  shared.reserve(kSharedReservePerGroup * document.groups.size());
  for (const CorrespondenceGroup& group : document.groups) {
    shared += MakeXmlElement(names::Group, WriteCorrespondenceGroup(group));
  }
  std::u16string body;
  body.reserve(kBodyReserve);
  body += MakeXmlElement(names::Shared, shared);
  body += MakeXmlElement(names::Source, WriteSpanList(document.sourceSpans));
  body += MakeXmlElement(names::Trans, WriteSpanList(document.targetSpans));
  return MakeXmlElement(names::Correspondance, body);
}

CorrespondenceDocument ReadCorrespondence(std::u16string_view text) {
  CorrespondenceDocument document;
  // Each group takes at least "<E></E>" of the shared text.
  const std::u16string shared = GetXmlElement(text, names::Shared);
  // Only a capacity hint: shared text of 70 units reserves room for 10 groups.
  document.groups.reserve(shared.size() / 7);
  std::int32_t position = 0;
  for (;;) {
    const std::u16string group = FindXmlElement(shared, names::Group, position);
    if (position == -1) break;
    document.groups.push_back({GetXmlElement(group, names::D), GetXmlElement(group, names::P)});
  }
  // Both reserves reuse the size of the list read just before; the lists themselves come only from
  // the Source and Trans elements.
  document.sourceSpans.reserve(document.groups.size());
  ReadSpanList(GetXmlElement(text, names::Source), document.sourceSpans);
  document.targetSpans.reserve(document.sourceSpans.size());
  ReadSpanList(GetXmlElement(text, names::Trans), document.targetSpans);
  return document;
}

// --- Alternatives request -------------------------------------------------------

AlternativesRequest ReadAlternativesRequest(std::u16string_view text) {
  AlternativesRequest request;
  // The source text and the translation are unescaped here, while the intermediate translation
  // below is kept exactly as it appears in its element.
  request.sourceText = UnescapeXml(GetXmlElement(text, names::SourceText));
  request.translation = UnescapeXml(GetXmlElement(text, names::Translation));
  // The group number that CollectAlternatives compares with each WordSpan's group.
  request.index = WStringToInt(GetXmlElement(text, names::Index));
  // The correspondence elements are searched for in the whole request text, since
  // WriteAlternativesRequest puts them directly into its body.
  request.correspondences = ReadCorrespondence(text);
  request.intermediate = GetXmlElement(text, names::IntermediateTranslation);
  return request;
}

std::u16string WriteAlternativesRequest(const AlternativesRequest& request) {
  std::u16string body;
  body += MakeXmlElement(names::SourceText, request.sourceText);
  body += MakeXmlElement(names::Translation, request.translation);
  // Comes before Index; a document without groups adds nothing here.
  body += WriteCorrespondence(request.correspondences);
  body += MakeXmlElement(names::Index, IntToWString(request.index));
  // An empty intermediate translation writes no element at all.
  if (!request.intermediate.empty()) body += MakeXmlElement(names::IntermediateTranslation, request.intermediate);
  return MakeXmlElement(names::AlternativesInfo, body);
}

}  // namespace zr
