/*
 * Reduces a finished translation to its visible UTF-8 text and collects the words marked with a
 * leading "*". VisibleText picks the RTF or HTML stripper by format name. MarkedWords scans that
 * text, and UnknownWordList turns the resulting counts into the file's lines. The strippers keep
 * no state between calls.
 */
#include "host/unknown_words.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "lib/textcodec/utf8.h"
#include "lib/textcodec/windows1252.h"

namespace host {

namespace {

// A byte of the code page the core writes RTF in; its few unused bytes stand
// for themselves.
std::uint32_t Cp1252(std::uint8_t b) { return textcodec::Cp1252ToCodePoint(b).value_or(b); }

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for a byte that is not a hex digit, so the RTF reader can test both digits of an
// "\'xx" escape before using them.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// RTF destinations whose text is not part of the document.
bool IsHiddenDestination(std::string_view word) {
  static constexpr std::string_view kHidden[] = {"fonttbl",   "colortbl",          "stylesheet", "info",  "pict",
                                                 "listtable", "listoverridetable", "header",     "footer"};
  return std::find(std::begin(kHidden), std::end(kHidden), word) != std::end(kHidden);
}

// Walks the RTF once, tracking group depth. Text is dropped from the depth where a hidden
// destination or "\*" group opened until the brace that closes that depth. For "{\fonttbl{\f0
// Arial;}}Hi" the outer group hides at depth 1, the inner "}" only drops the depth back to 1, and
// the last "}" ends the hiding, so only "Hi" is emitted.
std::string RtfText(std::string_view rtf) {
  std::string out;
  // The depth at which a hidden group began, or -1 while text is visible.
  int depth = 0;
  int hiddenFrom = -1;
  int skipFallback = 0;
  bool groupStart = false;
  auto emit = [&](std::uint32_t cp) {
    if (hiddenFrom < 0) textcodec::AppendUtf8(out, cp);
  };
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      groupStart = true;
      ++i;
      continue;
    }
    if (c == '}') {
      if (hiddenFrom == depth) hiddenFrom = -1;
      --depth;
      groupStart = false;
      ++i;
      continue;
    }
    // Only the token right after "{" may open a hidden destination; every other token clears the
    // flag.
    const bool atGroupStart = groupStart;
    groupStart = false;
    if (c == '\\' && i + 1 < rtf.size()) {
      const char n = rtf[i + 1];
      if (IsAsciiAlpha(n)) {
        std::size_t j = i + 1;
        while (j < rtf.size() && IsAsciiAlpha(rtf[j])) ++j;
        const std::string_view word = rtf.substr(i + 1, j - i - 1);
        std::size_t k = j;
        if (k < rtf.size() && rtf[k] == '-') ++k;
        while (k < rtf.size() && IsDigit(rtf[k])) ++k;
        const std::string parameter(rtf.substr(j, k - j));
        // One blank after a control word is its delimiter, not text.
        if (k < rtf.size() && rtf[k] == ' ') ++k;
        i = k;
        if (atGroupStart && hiddenFrom < 0 && IsHiddenDestination(word)) hiddenFrom = depth;
        if (word == "u" && !parameter.empty()) {
          long value = std::strtol(parameter.c_str(), nullptr, 10);
          if (value < 0) value += 65536;
          emit(static_cast<std::uint32_t>(value));
          skipFallback = 1;
          continue;
        }
        // Paragraph, line, tab and cell breaks become a blank so the words on either side stay
        // apart; other control words emit nothing.
        if (word == "par" || word == "line" || word == "tab" || word == "cell") emit(' ');
        continue;
      }
      if (n == '\'' && i + 3 < rtf.size() && HexValue(rtf[i + 2]) >= 0 && HexValue(rtf[i + 3]) >= 0) {
        i += 4;
        if (skipFallback > 0) {
          --skipFallback;
          continue;
        }
        emit(Cp1252(static_cast<std::uint8_t>(HexValue(rtf[i - 2]) * 16 + HexValue(rtf[i - 1]))));
        continue;
      }
      if (n == '*' && atGroupStart && hiddenFrom < 0) hiddenFrom = depth;  // an optional destination
      if (n == '\\' || n == '{' || n == '}') emit(static_cast<std::uint8_t>(n));
      i += 2;
      // Any other backslash pair, including "\'" without two hex digits, is consumed whole. It
      // emits only for an escaped backslash or brace, and it cancels a pending fallback skip.
      skipFallback = 0;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (skipFallback > 0) {
      --skipFallback;
      ++i;
      continue;
    }
    emit(Cp1252(static_cast<std::uint8_t>(c)));
    ++i;
  }
  return out;
}

// Replaces each comment and tag with one blank, so "a<br>b" reads "a b". An unclosed tag or
// comment drops the rest of the input.
std::string HtmlText(std::string_view html) {
  std::string out;
  for (std::size_t i = 0; i < html.size();) {
    if (html.compare(i, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      out += ' ';
      continue;
    }
    if (html[i] == '<') {
      const std::size_t end = html.find('>', i);
      i = end == std::string_view::npos ? html.size() : end + 1;
      out += ' ';
      continue;
    }
    if (html[i] == '&') {
      const std::size_t semi = html.find(';', i);
      // A reference counts only when its ";" lies at most 10 bytes after the "&"; otherwise the
      // "&" is copied as text.
      if (semi != std::string_view::npos && semi - i <= 10) {
        const std::string_view name = html.substr(i + 1, semi - i - 1);
        std::uint32_t cp = 0;
        if (name == "amp") cp = '&';
        if (name == "lt") cp = '<';
        if (name == "gt") cp = '>';
        if (name == "quot") cp = '"';
        if (name == "apos") cp = '\'';
        if (name == "nbsp") cp = ' ';
        // A numeric reference: "&#x41;" and "&#65;" both give 65, "A".
        if (name.size() >= 2 && name[0] == '#') {
          const bool hex = name[1] == 'x' || name[1] == 'X';
          cp = static_cast<std::uint32_t>(
              std::strtoul(std::string(name.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10));
        }
        // An unknown name, unparsable digits or "&#0;" leave cp at 0. The "&" is then kept as
        // literal text and scanning resumes right after it.
        if (cp != 0) {
          textcodec::AppendUtf8(out, cp);
          i = semi + 1;
          continue;
        }
      }
    }
    out += html[i++];
  }
  return out;
}

// A letter or digit: ASCII ones and every byte of a UTF-8 sequence (the
// words of both languages have no other characters above ASCII).
bool IsWordByte(char c) { return IsAsciiAlpha(c) || IsDigit(c) || static_cast<std::uint8_t>(c) >= 0x80; }
bool IsJoiner(char c) { return c == '-' || c == '\'' || c == '.' || c == '_'; }

}  // namespace

// Any format other than "rtf" or "html" is taken as plain UTF-8 and copied.
std::string VisibleText(std::string_view output, std::string_view format) {
  if (format == "rtf") return RtfText(output);
  if (format == "html") return HtmlText(output);
  return std::string(output);
}

std::map<std::string, int> MarkedWords(std::string_view text) {
  std::map<std::string, int> words;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // A "*" as the last byte, or one followed by anything but a word byte, starts nothing.
    if (text[i] != '*' || !IsWordByte(text[i + 1])) continue;
    std::size_t end = i + 1;
    while (end < text.size()) {
      if (IsWordByte(text[end])) {
        ++end;
      } else if (IsJoiner(text[end]) && end + 1 < text.size() && IsWordByte(text[end + 1])) {
        end += 2;
      } else {
        break;
      }
    }
    ++words[std::string(text.substr(i + 1, end - i - 1))];
    // Scanning resumes at the byte after the word, so in "*a*b" the second "*" is seen and "b" is
    // counted too.
    i = end - 1;
  }
  return words;
}

std::string UnknownWordList(const std::map<std::string, int>& words) {
  std::vector<std::pair<std::string, int>> sorted(words.begin(), words.end());
  // The map already orders words by byte, and the stable sort by falling count keeps that order
  // among ties. {a:1, b:2, c:2} gives "2\tb", "2\tc", "1\ta"; an empty map gives an empty string.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string list;
  for (const auto& [word, count] : sorted) list += std::to_string(count) + "\t" + word + "\n";
  return list;
}

}  // namespace host
