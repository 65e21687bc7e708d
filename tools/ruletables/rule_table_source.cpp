/*
 * Turns a UTF-8 rule table source into UTF-16 little-endian bytes, one line at a time, checking
 * each data row as it goes. Each line is decoded, and comments are rewritten to the ";" TAB form.
 * A "#N" key is replaced by its single character, and the row is checked for a key, enough TABs
 * and a key not seen before. A line with a problem is reported and left out, while scanning goes
 * on so that every problem is listed. A byte-order mark opens the output and each kept line ends
 * in CR LF.
 */
#include "tools/ruletables/rule_table_source.h"

#include <cstdint>
#include <optional>
#include <set>

#include "lib/textcodec/utf8.h"

namespace ruletables {

namespace {

// The character a "#N" key stands for, or nothing for a plain key.
std::optional<char16_t> EscapedKey(std::u16string_view key) {
  if (key.size() < 2 || key[0] != u'#') return std::nullopt;
  int value = 0;
  for (std::size_t i = 1; i < key.size(); ++i) {
    // At most three digits are read: "#65" gives 65, "#1234" counts as a plain key, and "#999"
    // passes here but fails the 255 limit later.
    if (key[i] < u'0' || key[i] > u'9' || i > 3) return std::nullopt;
    value = value * 10 + (key[i] - u'0');
  }
  return static_cast<char16_t>(value);
}

// Writes the low byte first, the little-endian order of the compiled file.
void AppendUnit(std::string& out, char16_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string CompileRuleTable(std::string_view source, std::vector<Problem>& problems, std::size_t minimumFields) {
  std::string out;
  AppendUnit(out, 0xFEFF);
  std::set<std::u16string> keys;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < source.size()) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view raw = source.substr(start, end - start);
    // When the source ends in LF, start moves past the end, so no empty line is added after it.
    start = end + 1;
    ++lineNumber;
    // A CR before the LF is dropped, since CR LF is added to every line on output.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::size_t bad = 0;
    const std::optional<std::u16string> decoded = textcodec::Utf8ToUtf16(raw, &bad);
    if (!decoded) {
      problems.push_back({lineNumber, "not UTF-8 at byte " + std::to_string(bad + 1)});
      continue;
    }
    std::u16string line = *decoded;
    if (!line.empty() && line[0] == u';') {
      // The table's reader takes a line as a comment only when its first
      // field, up to a TAB, begins with ";".
      std::u16string_view text = std::u16string_view(line).substr(1);
      if (!text.empty() && text[0] == u' ') text.remove_prefix(1);
      // "; a note" becomes ";\ta note", and ";" alone becomes ";\t".
      line = u";\t" + std::u16string(text);
    } else if (!line.empty()) {
      const std::size_t tab = line.find(u'\t');
      if (tab == std::u16string::npos || tab == 0) {
        problems.push_back({lineNumber, "a row needs a key and a TAB"});
        continue;
      }
      std::u16string key = line.substr(0, tab);
      if (const std::optional<char16_t> c = EscapedKey(key)) {
        if (*c == 0 || *c == u'\t' || *c == u'\n' || *c == u'\r' || *c > 255) {
          problems.push_back({lineNumber, "the key character must be 1 to 255, not TAB, LF or CR"});
          continue;
        }
        key.assign(1, *c);
        line = key + line.substr(tab);
      }
      std::size_t fields = 0;
      // Counts the TABs, which are the fields after the key: "k\ta\tb" has two.
      for (const char16_t unit : line) fields += unit == u'\t';
      if (fields < minimumFields) {
        problems.push_back({lineNumber, "a row needs at least " + std::to_string(minimumFields) + " field(s)"});
        continue;
      }
      // Duplicates are tested on the key after "#N" replacement, so "#65" and a plain "A" collide.
      if (!keys.insert(key).second) {
        problems.push_back({lineNumber, "the key is given twice (only the first row would count)"});
        continue;
      }
    }
    // Blank lines reach this point unchecked and are kept as a bare CR LF.
    for (const char16_t unit : line) AppendUnit(out, unit);
    AppendUnit(out, u'\r');
    AppendUnit(out, u'\n');
  }
  return out;
}

}  // namespace ruletables
