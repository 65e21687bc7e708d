/*
 * Escapes URL text byte by byte, and the wide forms round-trip through the ANSI code page to use
 * the narrow ones. The HTML functions search a lower-cased copy and edit the page at the positions
 * found there. Where a replacement changes the length, they apply it to both strings so the two
 * stay aligned. InsertBaseTag first asks ExtractBaseHref whether the page already names a base,
 * and builds its own from MakeBaseUrl only when it does not.
 */
#include "server/support/web_text.h"

#include <algorithm>

#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

constexpr auto npos = std::u16string::npos;

// kMetaUtf8 goes right after the "<head ...>" tag of a page that has one; kHeadWithMetaUtf8 is
// inserted instead when the page has no head.
constexpr std::u16string_view kMetaUtf8 = u"<meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\">\n";
constexpr std::u16string_view kHeadWithMetaUtf8 =
    u"<head><meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\"></head>\n";
// MakeBaseUrl puts this in front of a URL that has no scheme of its own.
constexpr std::u16string_view kWebSchemePrefix = u"http://";

bool IsUrlSafe(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '!' || c == '*' || c == '\'' || c == '(' || c == ')';
}

// A letter counts from 10 up in either case; any other character by its
// distance from "0", so every pair of characters gives some byte.
int HexValue(unsigned char c) {
  // 'a' - 87 and 'A' - 55 both give 10, and '0' - 48 gives 0.
  if (c >= 'a' && c <= 'z') return c - 87;
  if (c >= 'A' && c <= 'Z') return c - 55;
  return c - 48;
}

std::u16string Lowered(std::u16string_view text) {
  std::u16string lower(text);
  ToLowerWide(lower);
  return lower;
}

// A failed search (npos) and a position past INT32_MAX both become -1, so callers see one
// not-found value.
std::int32_t ToPosition(std::size_t index) {
  return index == npos || index > static_cast<std::size_t>(INT32_MAX) ? -1 : static_cast<std::int32_t>(index);
}

// A charset value runs until one of these characters; "/" and ";" do not end it.
bool EndsCharsetValue(char16_t c) { return c == u' ' || c == u'"' || c == u'\'' || c == u'\0' || c == u'>'; }

bool IsSchemeCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
         c == u'.';
}

// The length of a leading "scheme://" (a letter, then letters, digits, "+",
// "-" or "."), 0 when the URL has none.
std::size_t SchemePrefixLength(std::u16string_view url) {
  const std::size_t colon = url.find(u"://");
  if (colon == npos || colon == 0) return 0;
  const char16_t first = url[0];
  if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z'))) return 0;
  for (std::size_t i = 1; i < colon; ++i) {
    if (!IsSchemeCharacter(url[i])) return 0;
  }
  return colon + 3;
}

// The URL as an attribute value in double quotation marks: a quotation mark
// in it would end the value and let the rest of the URL become markup.
std::u16string AttributeValue(std::u16string_view url) {
  std::u16string out;
  out.reserve(url.size());
  for (char16_t c : url) {
    if (c == u'"') {
      out.append(u"&quot;");
    } else if (c == u'&') {
      out.append(u"&amp;");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

// --- URL escaping --------------------------------------------------------------

std::string UrlEscapeNarrow(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUrlSafe(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      // Each unsafe byte is split into its high and low four bits, and each half picks a digit:
      // "/" (0x2F) becomes "%2f".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string UrlUnescapeNarrow(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A "%" too near the end to hold a byte is kept as text rather than
    // read past the end or dropped.
    if (text[i] == '%' && i + 2 < text.size()) {
      // "%2F" gives 16 * 2 + 15 = 47, which is "/". Two non-hex characters still give some value,
      // and & 0xFF keeps it to one byte.
      const int value =
          16 * HexValue(static_cast<unsigned char>(text[i + 1])) + HexValue(static_cast<unsigned char>(text[i + 2]));
      out.push_back(static_cast<char>(static_cast<unsigned char>(value & 0xFF)));
      i += 3;
      continue;
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

std::u16string UrlEscape(std::u16string_view text) { return AnsiToWString(UrlEscapeNarrow(WStringToAnsi(text))); }

std::u16string UrlUnescape(std::u16string_view text) { return AnsiToWString(UrlUnescapeNarrow(WStringToAnsi(text))); }

// --- SOAP envelope -------------------------------------------------------------

std::u16string SoapEnvelopeStart() {
  // XmlDeclaration already ends in CR LF, so the envelope tag starts a line of its own.
  std::u16string out(XmlDeclaration);
  out.append(u"<SOAP:Envelope ");
  out.append(SoapNamespaceAttributes);
  out.append(u">\r\n<SOAP:Body>\r\n");
  return out;
}

std::u16string SoapEnvelopeEnd() { return u"</SOAP:Body>\r\n</SOAP:Envelope>\r\n"; }

std::u16string MakeSoapBody(std::u16string_view attributes, std::u16string_view value) {
  return MakeXmlElementWithAttributes(SoapBodyName, attributes, value, SoapPrefix);
}

std::u16string MakeSoapEnvelope(std::u16string_view attributes, std::u16string_view value) {
  return MakeXmlElementWithAttributes(SoapEnvelopeName, attributes, value, SoapPrefix);
}

// --- HTML page fix-ups ---------------------------------------------------------

void ForceUtf8Charset(std::u16string& page, std::u16string& charset) {
  // All searches run on this copy, and page receives the edits at the same positions.
  std::u16string lower = Lowered(page);
  const std::size_t html = lower.find(u"<html");
  if (html == npos) return;
  // A page that a script writes out in a string is not this page's markup.
  if (html >= 10 && lower.compare(html - 7, 7, u"write('") == 0) return;

  try {
    const std::size_t head = lower.find(u"<head", html);
    // Without a head, the charset values stay as they are. A head holding the meta tag goes right
    // after the first bare "<html>", or at position 0 when the page has no bare one.
    if (head == npos) {
      const std::size_t exact = lower.find(u"<html>");
      page.insert(exact == npos ? 0 : exact + 6, kHeadWithMetaUtf8);
      return;
    }
    std::size_t body = lower.find(u"<body", head);
    // A head with no "<body" after it leaves the page unchanged.
    if (body == npos) return;

    std::size_t from = head;
    for (;;) {
      const std::size_t found = lower.find(u"charset=", from);
      // Only values between the head tag and the body tag are replaced. Each pass starts after the
      // last "UTF-8" written, so a replaced value is never found again.
      if (found == npos || found >= body) break;
      std::size_t start = found + 8;
      // An opening quote is skipped so that it stays in the page. For charset="windows-1252" the
      // value is windows-1252, and the closing quote ends it.
      if (start < body && (lower[start] == u'"' || lower[start] == u'\'')) ++start;
      // The value never runs on past the head section into the body tag.
      std::size_t end = std::min(start + 1, body);
      while (end < body && !EndsCharsetValue(lower[end])) ++end;
      // Only the first value is kept, and it is taken from page so it keeps the page's letter
      // case.
      if (charset.empty()) charset = StripQuotes(std::u16string_view(page).substr(start, end - start));
      page.replace(start, end - start, u"UTF-8");
      // lower receives the same replacement so its positions keep matching page.
      lower.replace(start, end - start, u"UTF-8");
      // "UTF-8" has 5 units, so replacing a 10-unit value such as iso-8859-1 moves the body tag 5
      // units back.
      body = body - (end - start) + 5;
      from = start + 5;
    }

    // The meta tag is inserted only after every replacement, because the insert shifts everything
    // behind it. It is added even when the head declared no charset.
    const std::size_t headTagEnd = lower.find(u'>', head);
    if (headTagEnd != npos) page.insert(headTagEnd + 1, kMetaUtf8);
  } catch (...) {
    // A fix-up for display: a page that could not be changed further is
    // still shown, with the changes made so far.
  }
}

std::u16string StripQuotes(std::u16string_view text) {
  // A lone quotation mark is returned as it is. Only double quotation marks are removed, so 'x'
  // keeps its single quotes.
  if (text.size() < 2) return std::u16string(text);
  if (text.front() == u'"') text.remove_prefix(1);
  if (!text.empty() && text.back() == u'"') text.remove_suffix(1);
  return std::u16string(text);
}

std::int32_t FindFrameTag(std::u16string_view page, std::int32_t start, bool& insideComment) {
  // The flag is cleared first, so it is false on every -1 return.
  insideComment = false;
  if (start < 0 || static_cast<std::size_t>(start) > page.size()) return -1;
  const std::size_t frame = page.find(u"<frame", static_cast<std::size_t>(start));
  if (frame == npos) return -1;
  // The last "<!--" at or before the tag decides. The tag counts as commented when that comment's
  // "-->" comes after it; a comment that is never closed does not count.
  const std::size_t comment = page.rfind(u"<!--", frame);
  if (comment == npos) return ToPosition(frame);
  const std::size_t commentEnd = page.find(u"-->", comment);
  if (commentEnd != npos && commentEnd > frame) {
    insideComment = true;
    return ToPosition(commentEnd);
  }
  return ToPosition(frame);
}

std::u16string MakeBaseUrl(std::u16string_view url, char16_t queryCharacter) {
  std::u16string base = UrlUnescape(url);
  std::size_t schemeLength = SchemePrefixLength(base);
  if (schemeLength == 0) {
    base.insert(0, kWebSchemePrefix);
    schemeLength = kWebSchemePrefix.size();
  }
  const std::size_t slash = base.rfind(u'/');
  if (slash != npos && slash != schemeLength - 1 && base.find(queryCharacter, slash) != npos) base.resize(slash + 1);
  return base;
}

std::u16string ExtractBaseHref(std::u16string_view page, bool lower) {
  std::u16string lowered;
  // lowered is declared outside the branch so that the view page stays valid until the result is
  // copied out.
  if (!lower) {
    lowered = Lowered(page);
    page = lowered;
  }
  const std::size_t base = page.find(BaseTagStart);
  if (base == npos) return {};
  const std::size_t after = base + BaseTagStart.size();
  const std::size_t tagEnd = page.find(u'>', after);
  const std::size_t href = page.find(HrefAttributeStart, after);
  // An href that lies after the tag's ">" belongs to another tag and is not taken.
  if (href == npos || (tagEnd != npos && href >= tagEnd)) return {};

  const std::size_t start = href + HrefAttributeStart.size();
  const std::size_t quote = page.find(u'"', start);
  std::size_t end;
  // Without a closing quote before the ">", the value runs to the ">" or to the end of the page.
  if (quote == npos || (tagEnd != npos && tagEnd < quote)) {
    end = tagEnd == npos ? page.size() : tagEnd;
  } else {
    // href=\"...\" inside a script string ends before the backslash.
    end = (quote > start && page[quote - 1] == u'\\') ? quote - 1 : quote;
  }
  return std::u16string(page.substr(start, end - start));
}

std::u16string InsertBaseTag(std::u16string& page, std::u16string_view url) {
  const std::u16string lower = Lowered(page);
  // An existing base wins, and it is returned in lower case because it comes from the lowered
  // copy.
  std::u16string existing = ExtractBaseHref(lower, true);
  if (!existing.empty()) return existing;

  std::u16string base = MakeBaseUrl(url, u'?');
  std::u16string line = u"<base href=\"";
  line.append(AttributeValue(base));
  line.append(u"\">\n");

  const std::size_t head = lower.find(u"<head");
  // Each tag is searched from the one before it: the closing head tag from the head tag, and the
  // body tag from the closing head tag.
  const std::size_t headClose = lower.find(u"</head>", head == npos ? 0 : head);
  const std::size_t body = lower.find(u"<body", headClose == npos ? 0 : headClose);

  // With no head, or a body tag before the head, a new head holding the line goes before the body
  // tag, or at position 0 when there is no body tag.
  if (head == npos || (body != npos && body < head)) {
    page.insert(body == npos ? 0 : body, u"<head>\n" + line + u"</head>\n");
  } else if (headClose != npos) {
    const std::size_t link = lower.find(u"<link");
    // The line goes before the first "<link" anywhere in the page, or else before "</head>". A
    // head without "</head>" gets nothing, yet the base URL is still returned.
    page.insert(link == npos ? headClose : link, line);
  }
  return base;
}

}  // namespace zr
