// Small text functions for web use beside the markup functions: percent-
// escaping of URL text, a writer for a SOAP 1.1 envelope, and fix-ups that
// prepare an HTML page for display from another location (a base URL, a
// UTF-8 character set).
//
// None of them reports errors: a missing tag leaves the page unchanged and a
// missing value gives an empty result. The HTML fix-ups find tags in a copy
// of the page lower-cased in ASCII, so tags match in any letter case, and
// apply the positions found there to the page itself, which has the same
// length. Nothing keeps state between calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

inline constexpr std::u16string_view XmlDeclaration = u"<?xml version=\"1.0\"?>\r\n";
inline constexpr std::u16string_view SoapEnvelopeName = u"Envelope";
inline constexpr std::u16string_view SoapBodyName = u"Body";
inline constexpr std::u16string_view SoapPrefix = u"SOAP";
inline constexpr std::u16string_view SoapNamespaceAttributes =
    u"xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    u"SOAP:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";
inline constexpr std::u16string_view BaseTagStart = u"<base";
inline constexpr std::u16string_view HrefAttributeStart = u"href=\"";

// --- URL escaping --------------------------------------------------------------

// ASCII letters and digits and - _ ! * ' ( ) stay; every other byte becomes
// "%" and two lower-case hexadecimal digits.
std::string UrlEscapeNarrow(std::string_view text);
// "%" and the two characters after it become one byte (any two characters
// are read, a letter as a digit from 10 up); a "%" with fewer than two
// characters after it stays as it is.
std::string UrlUnescapeNarrow(std::string_view text);
// The same through the ANSI code page.
std::u16string UrlEscape(std::u16string_view text);
std::u16string UrlUnescape(std::u16string_view text);

// --- SOAP envelope -------------------------------------------------------------

// The XML declaration and the opening envelope and body tags, each line
// ended by CR LF.
std::u16string SoapEnvelopeStart();
std::u16string SoapEnvelopeEnd();
// One SOAP:Body or SOAP:Envelope element with the attributes and value as
// given, ended by a line feed.
std::u16string MakeSoapBody(std::u16string_view attributes, std::u16string_view value);
std::u16string MakeSoapEnvelope(std::u16string_view attributes, std::u16string_view value);

// --- HTML page fix-ups ---------------------------------------------------------

// Makes the page declare UTF-8: every charset value in its head becomes
// "UTF-8" and a meta tag saying so is inserted (a head holding only that tag
// when the page has none). When charset is empty it receives the first value
// the page declared. A page without "<html", or whose "<html" stands in a
// script's write('...') string, is left alone.
void ForceUtf8Charset(std::u16string& page, std::u16string& charset);

// Without one leading and one trailing quotation mark, each where present; a
// text shorter than 2 units is returned unchanged.
std::u16string StripQuotes(std::u16string_view text);

// The position of the first "<frame" at or after start, or -1. When that tag
// lies inside a comment the flag is set and the position of the comment's
// "-->" is returned instead, so the caller can search on from there.
std::int32_t FindFrameTag(std::u16string_view page, std::int32_t start, bool& insideComment);

// The URL unescaped, with a scheme ("http://" when it has none) and cut
// after its last "/" when the query character follows that slash.
std::u16string MakeBaseUrl(std::u16string_view url, char16_t queryCharacter);

// The href value of the page's first base tag, in lower case; empty when
// there is none. lower: the page is lower-cased already.
std::u16string ExtractBaseHref(std::u16string_view page, bool lower);

// Gives the page a base tag for the URL unless it names a base already, and
// returns the base URL in effect.
std::u16string InsertBaseTag(std::u16string& page, std::u16string_view url);

}  // namespace zr
