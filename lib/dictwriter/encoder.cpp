/*
 * Serializes parsed dictionary records into the packed byte form. Texts become a stream of
 * half-bytes, each entry's codes become a mask byte followed by the codes that are present, and
 * each record becomes a nest of length-prefixed parts. EncodeRecord calls EncodeArticle, which
 * calls AppendTextHalves and EncodeCodeBlock. Each length is written as a zero placeholder and
 * filled in once the bytes it covers exist.
 */
#include "lib/dictwriter/encoder.h"

namespace dictbuild {
namespace {

// Most frequent first. Positions 0..14 code as the half-byte 15 - position,
// 15..29 as 0 and 30 - position; position 8, the blank, would be the end
// mark, so texts never hold one (the source parser refuses it).
constexpr std::string_view kAlphabet = "eatirnos lcudpmhgbfyvwkx-zqj',";
// Half 7 is the value position 8, the blank, would code as.
constexpr std::uint8_t kEndMark = 7;

void PutU16(Bytes& out, std::size_t at, std::size_t value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void AppendU16(Bytes& out, std::size_t value) {
  out.push_back(0);
  out.push_back(0);
  PutU16(out, out.size() - 2, value);
}

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace

// Since 30 - position is never 0 for positions 15..29, a 0 followed by another 0 can only open a
// raw byte. "E" becomes 0,0,4,5, and "at" becomes 14,13 followed by the end mark 7.
void AppendTextHalves(std::string_view text, std::vector<std::uint8_t>& halves) {
  for (char ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    // The blank is sent to the raw form so it can never be coded as half 7, the end mark.
    const std::size_t k = ch == ' ' ? std::string_view::npos : kAlphabet.find(ch);
    if (k == std::string_view::npos) {
      halves.insert(halves.end(), {0, 0, static_cast<std::uint8_t>(c >> 4), static_cast<std::uint8_t>(c & 0x0F)});
    } else if (k < 15) {
      halves.push_back(static_cast<std::uint8_t>(15 - k));
    } else {
      halves.insert(halves.end(), {0, static_cast<std::uint8_t>(30 - k)});
    }
  }
  halves.push_back(kEndMark);
}

Bytes EncodeCodeBlock(const Codes& codes) {
  // Bit i of the first byte marks a non-zero bytes[i], and only those bytes follow, so a zero code
  // is simply absent. Bits 0x40 and 0x80 mark code1 and code2, which are appended after them.
  Bytes out{0};
  for (std::size_t i = 0; i < codes.bytes.size(); ++i) {
    if (codes.bytes[i] != 0) {
      out[0] = static_cast<std::uint8_t>(out[0] | (1u << i));
      out.push_back(codes.bytes[i]);
    }
  }
  if (!codes.code1.empty()) {
    out[0] |= 0x40;
    out.insert(out.end(), codes.code1.begin(), codes.code1.end());
  }
  if (!codes.code2.empty()) {
    out[0] |= 0x80;
    out.insert(out.end(), codes.code2.begin(), codes.code2.end());
  }
  return out;
}

Bytes EncodeArticle(const Article& article, std::uint8_t kind) {
  Bytes out;
  // The low three bits hold entries - 1, so 1..8 entries fit. With two entries, kind 1 and header
  // 0 set, the flag is 0x01 | 0x08 | 0x20 = 0x29.
  std::uint8_t flag = static_cast<std::uint8_t>((article.entries.size() - 1) | (kind << 3));
  if (article.headers[0]) flag |= 0x20;
  if (article.headers[1]) flag |= 0x40;
  if (article.headers[2]) flag |= 0x80;
  out.push_back(flag);
  for (std::uint8_t h : article.headers) {
    if (h) out.push_back(h);
  }
  // All texts form one stream of half-bytes, high half first; an odd count
  // leaves the last low half 0.
  std::vector<std::uint8_t> halves;
  for (const Entry& e : article.entries) AppendTextHalves(e.text, halves);
  // For "at" the halves 14,13,7 pack as 0xED, 0x70.
  for (std::size_t i = 0; i < halves.size(); i += 2) {
    const std::uint8_t low = i + 1 < halves.size() ? halves[i + 1] : 0;
    out.push_back(static_cast<std::uint8_t>((halves[i] << 4) | low));
  }
  for (const Entry& e : article.entries) Append(out, EncodeCodeBlock(e.codes));
  return out;
}

Bytes EncodeRecord(const KeyRecord& record) {
  Bytes out{0, 0};  // length word, filled in at the end
  out.push_back(static_cast<std::uint8_t>(record.readings.size()));
  out.push_back(static_cast<std::uint8_t>(record.key.size()));
  out.insert(out.end(), record.key.begin(), record.key.end());

  for (const Reading& r : record.readings) {
    const std::size_t head = out.size();
    AppendU16(out, 0);  // bytes of the head record after this word
    AppendU16(out, 0);  // bytes of entry group 0 after this word
    out.push_back(static_cast<std::uint8_t>(r.translations.size()));
    out.push_back(static_cast<std::uint8_t>(r.expressions.size()));
    Append(out, EncodeCodeBlock(r.head));
    for (const Article& t : r.translations) Append(out, EncodeArticle(t, kMemberKind));
    // Group 0's length covers the two counts, the head codes and the translations, from head + 4
    // up to here.
    PutU16(out, head + 2, out.size() - (head + 4));

    for (const Expression& x : r.expressions) {
      const std::size_t group = out.size();
      AppendU16(out, 0);
      out.push_back(static_cast<std::uint8_t>(x.translations.size()));
      Append(out, EncodeArticle(x.words, kGroupKind));
      for (const Article& t : x.translations) Append(out, EncodeArticle(t, kMemberKind));
      PutU16(out, group, out.size() - (group + 2));
    }
    // The head length is written last so that it also spans this reading's expressions. PutU16
    // keeps only the low 16 bits of each length.
    PutU16(out, head, out.size() - (head + 2));
  }
  PutU16(out, 0, out.size() - 2);
  return out;
}

}  // namespace dictbuild
