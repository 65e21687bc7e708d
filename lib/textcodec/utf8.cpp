#include "lib/textcodec/utf8.h"

namespace textcodec {

namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t extra;
  char32_t cp;
  char32_t smallest;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (extra >= text.size() - pos) return std::nullopt;  // cut short
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[pos + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // An overlong form would give one character two spellings, which is how
  // filters are slipped past; surrogates and values past Unicode are not
  // characters at all.
  if (cp < smallest || IsSurrogate(cp) || cp > 0x10FFFF) return std::nullopt;
  pos += extra + 1;
  return cp;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text, std::size_t* bad_offset) {
  // No sequence gives more units than it has bytes: the units are written in
  // place and the string cut to their number at the end.
  std::u16string out(text.size(), u'\0');
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // Most text is ASCII: one unit per byte, without the general decoder.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out[n++] = static_cast<char16_t>(text[i]);
      ++i;
      continue;
    }
    const auto cp = DecodeUtf8(text, i);
    if (!cp) {
      if (bad_offset != nullptr) *bad_offset = i;
      return std::nullopt;
    }
    if (*cp >= 0x10000) {
      const char32_t v = *cp - 0x10000;
      out[n++] = static_cast<char16_t>(0xD800 + (v >> 10));
      out[n++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out[n++] = static_cast<char16_t>(*cp);
    }
  }
  out.resize(n);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of ASCII units (most of a text) is copied as one piece.
    std::size_t end = i;
    while (end < text.size() && text[end] < 0x80) ++end;
    if (end > i) {
      const std::size_t at = out.size();
      out.resize(at + (end - i));
      for (std::size_t k = i; k < end; ++k) out[at + (k - i)] = static_cast<char>(text[k]);
      i = end;
      continue;
    }
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, cp);  // a surrogate left unpaired becomes U+FFFD there
    ++i;
  }
  return out;
}

std::size_t DecodeUtf8Lenient(const unsigned char* bytes, std::size_t count, char16_t* units, std::size_t room) {
  std::size_t in = 0;
  std::size_t out = 0;
  while (in < count) {
    const std::size_t trailing = TrailingBytesForUtf8[bytes[in]];
    if (trailing >= count - in) break;  // the last sequence is cut short
    // Unsigned arithmetic: the six-byte forms shift past 32 bits and wrap,
    // which the offsets allow for.
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < trailing; ++k) {
      value += bytes[in++];
      value <<= 6;
    }
    value += bytes[in++];
    value -= OffsetsFromUtf8[trailing];
    if (out >= room) break;
    if (value <= 0xFFFF) {
      units[out++] = static_cast<char16_t>(value);
    } else if (value > 0x10FFFF) {
      units[out++] = 0xFFFD;
    } else {
      if (room - out < 2) break;
      value -= 0x10000;
      units[out++] = static_cast<char16_t>(0xD800 + (value >> 10));
      units[out++] = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    }
  }
  return out;
}

std::size_t EncodeUtf8Lenient(const char16_t* units, std::size_t count, unsigned char* bytes, std::size_t room) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t value = units[i];
    if (value >= 0xD800 && value <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      value = ((value - 0xD800) << 10) + (units[i + 1] - 0xDC00u) + 0x10000;
      ++i;
    }
    const std::size_t length = value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
    if (length > room - out) break;
    for (std::size_t k = length - 1; k > 0; --k) {
      bytes[out + k] = static_cast<unsigned char>((value & 0x3F) | 0x80);
      value >>= 6;
    }
    bytes[out] = static_cast<unsigned char>(value | FirstByteMark[length]);
    out += length;
  }
  return out;
}

}  // namespace textcodec
