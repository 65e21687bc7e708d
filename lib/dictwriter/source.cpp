/*
 * Parses the UTF-8 dictionary source into keys, their readings, and the translations and
 * expressions under each reading. Each line is converted to Windows-1252, stripped of its comment
 * and read with a Cursor. Its first word picks the line kind, and ParseArticle, ParseCodes and
 * ByteTokens read the entries and their codes. A line's fault is thrown as LineError, caught in
 * ParseSource and recorded as a diagnostic. Parsing then goes on with the next line, passing over
 * lines whose owner failed.
 */
#include "lib/dictwriter/source.h"

#include <cstdio>
#include <stdexcept>

#include "lib/textcodec/utf8.h"
#include "lib/textcodec/windows1252.h"

namespace dictbuild {
namespace {

// Only this type is caught per line; any other exception leaves ParseSource.
class LineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Messages show texts in UTF-8 again, since the parsed lines hold Windows-1252 bytes.
std::string Quote(std::string_view cp1252) { return "'" + ToUtf8(cp1252) + "'"; }

// One source line (UTF-8) as Windows-1252 bytes.
std::string LineToCp1252(std::string_view line) {
  // Conversion stops at the first undecodable or unmappable character. Because it comes before
  // parsing, every later length limit counts Windows-1252 bytes: "é" is one byte of a key, not
  // two.
  std::string out;
  out.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    const auto cp = textcodec::DecodeUtf8(line, i);
    if (!cp) throw LineError("the line is not valid UTF-8");
    const auto byte = textcodec::CodePointToCp1252(*cp);
    if (!byte) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "the character U+%04X has no Windows-1252 code", static_cast<unsigned>(*cp));
      throw LineError(buf);
    }
    out += static_cast<char>(*byte);
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts a comment: "#" at the start of the line or after a blank, followed by
// a blank or the line's end, outside a quoted text. "#35" is a byte value.
std::string_view StripComment(std::string_view s) {
  // Double quotes toggle a quoted span. A "#" is a comment only with a blank or the line's edge on
  // both sides: "key a # note" becomes "key a ", while "[#35]" and "a#b" are kept whole.
  bool quoted = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (quoted || s[i] != '#') continue;
    const bool after_blank = i == 0 || IsBlank(s[i - 1]);
    const bool before_blank = i + 1 == s.size() || IsBlank(s[i + 1]);
    if (after_blank && before_blank) return s.substr(0, i);
  }
  return s;
}

// Reads one comment-free line left to right. AtEnd, Word, Text and Bracket each skip leading
// blanks first, so tokens may be separated by any run of blanks or tabs.
class Cursor {
 public:
  explicit Cursor(std::string_view s) : s_(s) {}
  void SkipBlanks() {
    while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
  }
  bool AtEnd() {
    SkipBlanks();
    return i_ >= s_.size();
  }
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  std::string_view Rest() const { return s_.substr(i_); }
  void Advance(std::size_t n) { i_ += n; }

  // Returns an empty view once only blanks remain.
  std::string_view Word() {
    SkipBlanks();
    const std::size_t start = i_;
    while (i_ < s_.size() && !IsBlank(s_[i_])) ++i_;
    return s_.substr(start, i_ - start);
  }

  // A text: "quoted" (may hold anything but a double quote) or a run of
  // characters up to a blank or "[".
  std::string Text() {
    SkipBlanks();
    if (Peek() == '"') {
      // The quotes are dropped and everything between them is kept, blanks included. CheckText and
      // the key checks then refuse what cannot be stored.
      const std::size_t end = s_.find('"', i_ + 1);
      if (end == std::string_view::npos) throw LineError("a quoted text has no closing double quote");
      std::string t(s_.substr(i_ + 1, end - i_ - 1));
      i_ = end + 1;
      return t;
    }
    const std::size_t start = i_;
    while (i_ < s_.size() && !IsBlank(s_[i_]) && s_[i_] != '[') ++i_;
    return std::string(s_.substr(start, i_ - start));
  }

  // The inside of "[...]" when the cursor stands on "[" (after blanks).
  std::optional<std::string_view> Bracket() {
    SkipBlanks();
    if (Peek() != '[') return std::nullopt;
    // Brackets do not nest. The first "]" ends the codes, so a "]" byte must be written "#93".
    const std::size_t end = s_.find(']', i_ + 1);
    if (end == std::string_view::npos) throw LineError("codes opened with '[' have no closing ']'");
    const std::string_view inside = s_.substr(i_ + 1, end - i_ - 1);
    i_ = end + 1;
    return inside;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

// Byte tokens of a code field: "-" is 0, "#N" the byte N (up to three
// digits), any other character itself.
std::vector<std::uint8_t> ByteTokens(std::string_view field, const char* what) {
  std::vector<std::uint8_t> out;
  std::size_t i = 0;
  while (i < field.size()) {
    // A blank only separates tokens; a blank byte is written "#32".
    if (IsBlank(field[i])) {
      ++i;
      continue;
    }
    if (field[i] == '#') {
      std::size_t j = i + 1;
      unsigned value = 0;
      // At most three digits are read: "#1234" gives 123 and then the byte of "4".
      while (j < field.size() && j < i + 4 && field[j] >= '0' && field[j] <= '9') {
        value = value * 10 + static_cast<unsigned>(field[j] - '0');
        ++j;
      }
      if (j == i + 1) throw LineError(std::string("'#' in the ") + what + " must be followed by a byte value 0..255");
      if (value > 255) throw LineError(std::string("byte value ") + std::to_string(value) + " in the " + what + " is above 255");
      out.push_back(static_cast<std::uint8_t>(value));
      i = j;
      continue;
    }
    out.push_back(field[i] == '-' ? 0 : static_cast<std::uint8_t>(field[i]));
    ++i;
  }
  return out;
}

std::string CodeString(std::string_view field, const char* what) {
  std::size_t a = 0;
  std::size_t b = field.size();
  while (a < b && IsBlank(field[a])) ++a;
  while (b > a && IsBlank(field[b - 1])) --b;
  const std::string_view trimmed = field.substr(a, b - a);
  // A lone "-" means no code, but "--" is two NUL bytes. Any other content must give exactly two
  // bytes, so "0-" is '0' then 0.
  if (trimmed.empty() || trimmed == "-") return {};
  const std::vector<std::uint8_t> bytes = ByteTokens(trimmed, what);
  if (bytes.size() != 2) {
    throw LineError(std::string("the ") + what + " " + Quote(trimmed) +
                    " must be exactly 2 characters ('-' alone for none; '-' or '#0' is a NUL byte, as in '0-')");
  }
  return std::string(bytes.begin(), bytes.end());
}

Codes ParseCodes(std::string_view inside) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // An empty inside still yields one empty field, which sets nothing.
  for (std::size_t i = 0; i <= inside.size(); ++i) {
    if (i == inside.size() || inside[i] == '|') {
      fields.push_back(inside.substr(start, i - start));
      start = i + 1;
    }
  }
  if (fields.size() > 5) {
    throw LineError("codes have at most 5 fields: [grammar | particle | features | entry code 1 | entry code 2]");
  }
  Codes codes;
  static const char* const kSingle[2] = {"grammar code", "particle code"};
  for (std::size_t f = 0; f < fields.size() && f < 2; ++f) {
    const auto bytes = ByteTokens(fields[f], kSingle[f]);
    if (bytes.size() > 1) throw LineError(std::string("the ") + kSingle[f] + " is one character, not " + Quote(fields[f]));
    // A grammar or particle written "-" stores 0. That is the same as leaving it out, since
    // EncodeCodeBlock writes only non-zero bytes.
    if (!bytes.empty()) codes.bytes[f] = bytes[0];
  }
  if (fields.size() > 2) {
    const auto bytes = ByteTokens(fields[2], "feature codes");
    if (bytes.size() > 4) throw LineError("at most 4 feature codes, not " + Quote(fields[2]));
    // Features fill bytes[2] onward, so "[n|p|ab]" sets the bytes n, p, a, b.
    for (std::size_t k = 0; k < bytes.size(); ++k) codes.bytes[2 + k] = bytes[k];
  }
  if (fields.size() > 3) codes.code1 = CodeString(fields[3], "entry code 1");
  if (fields.size() > 4) codes.code2 = CodeString(fields[4], "entry code 2");
  return codes;
}

void CheckText(const std::string& text) {
  if (text.empty()) throw LineError("an entry text is empty");
  // A blank is refused here because a quoted text may hold one, and the text code has no way to
  // store it.
  if (text.find(' ') != std::string::npos) {
    throw LineError("the text " + Quote(text) + " holds a blank, which the text code cannot store; write each word as an entry");
  }
  for (char c : text) {
    if (static_cast<std::uint8_t>(c) < 0x20 || c == 0x7F) throw LineError("the text " + Quote(text) + " holds a control character");
  }
  if (text.size() > kMaxTextBytes) {
    throw LineError("the text " + Quote(text) + " is " + std::to_string(text.size()) + " bytes long; an entry text holds at most 29");
  }
}

std::optional<int> HeaderNumber(std::string_view rest) {
  // Only "h1=" to "h3=" start a header; ParseArticle stores header N in headers[N - 1].
  if (rest.size() >= 3 && rest[0] == 'h' && rest[1] >= '1' && rest[1] <= '3' && rest[2] == '=') return rest[1] - '0';
  return std::nullopt;
}

// "[hN=B ...] entry [codes] entry [codes] ..."
Article ParseArticle(Cursor& c, int line, const char* kind) {
  // Headers must come before the first entry text, in any order, each at most once. "h1= x" also
  // works, since Word skips the blank after "=".
  Article a;
  a.line = line;
  bool seen[3] = {false, false, false};
  for (;;) {
    c.SkipBlanks();
    const auto h = HeaderNumber(c.Rest());
    if (!h) break;
    c.Advance(3);
    const std::string_view value = c.Word();
    const auto bytes = ByteTokens(value, "header code");
    if (bytes.size() != 1) throw LineError("header code h" + std::to_string(*h) + " takes one character, not " + Quote(value));
    if (seen[*h - 1]) throw LineError("header code h" + std::to_string(*h) + " is given twice");
    seen[*h - 1] = true;
    a.headers[*h - 1] = bytes[0];
  }
  while (!c.AtEnd()) {
    if (c.Peek() == '[') throw LineError("codes in '[...]' must follow an entry text");
    Entry e;
    e.text = c.Text();
    CheckText(e.text);
    if (const auto inside = c.Bracket()) e.codes = ParseCodes(*inside);
    a.entries.push_back(std::move(e));
  }
  if (a.entries.empty()) throw LineError(std::string("a ") + kind + " needs at least one entry");
  if (a.entries.size() > kMaxArticleEntries) {
    throw LineError(std::string("a ") + kind + " holds at most 8 entries; this one has " + std::to_string(a.entries.size()));
  }
  return a;
}

}  // namespace

std::optional<Direction> ParseDirection(std::string_view name) {
  // Only these exact spellings are accepted; "Eh" is not.
  if (name == "EH" || name == "eh") return Direction::EH;
  if (name == "HE" || name == "he") return Direction::HE;
  return std::nullopt;
}

std::string_view DirectionName(Direction d) { return d == Direction::EH ? "EH" : "HE"; }

std::string Diagnostic::Format() const {
  std::string s = file;
  // A line of 0 leaves out the ":N" part, giving "file: message".
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  if (warning) s += "warning: ";
  return s + message;
}

std::string ToUtf8(std::string_view cp1252) { return textcodec::Cp1252ToUtf8(cp1252); }

Source ParseSource(std::string_view text, const std::string& file, std::vector<Diagnostic>& diagnostics) {
  Source src;
  src.file = file;
  // A leading UTF-8 byte order mark is dropped so it never reaches the first line's kind word.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  // These point into src.keys and the vectors inside it. Each is cleared before a push_back on the
  // vector it points into, since that push may reallocate, and is set to back() again afterwards.
  KeyRecord* key = nullptr;
  Reading* reading = nullptr;
  Expression* expression = nullptr;
  auto error = [&](int line, std::string message) { diagnostics.push_back({file, line, std::move(message), false}); };
  bool reading_line_seen = false;  // a reading line that failed still counts
  auto check_key_has_reading = [&] {
    if (key != nullptr && key->readings.empty() && !reading_line_seen) {
      error(key->line, "the key " + Quote(key->key) + " has no reading");
    }
  };

  // After a line that could not be read, the lines that would belong to it
  // are passed over, so they neither attach to the wrong owner nor repeat
  // the error.
  enum class Skip { None, UntilKey, UntilReading, UntilExpression };
  // UntilKey passes over readings, translations and expressions; UntilReading passes over
  // translations and expressions; UntilExpression passes over translations only. A later line of
  // the awaited kind clears the skip, and a failing translation sets none, so the translations
  // after it are still read.
  Skip skip = Skip::None;

  int line_no = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A final line without "\n" is still read, and a trailing "\n" adds no empty line. line_no
    // counts blank and comment lines too.
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // CR LF files therefore read like LF ones.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    Skip on_error = Skip::None;
    try {
      const std::string line = LineToCp1252(raw);
      Cursor c(StripComment(line));
      if (c.AtEnd()) continue;
      const std::string_view kind = c.Word();
      if (kind == "direction") {
        const std::string_view name = c.Word();
        const auto d = ParseDirection(name);
        if (!d) throw LineError("the direction is EH or HE, not " + Quote(name));
        if (!c.AtEnd()) throw LineError("unexpected text after the direction");
        // Repeating the same direction is allowed; the later line becomes direction_line.
        if (src.direction && *src.direction != *d) throw LineError("a second, different direction line");
        if (!src.keys.empty()) throw LineError("the direction line must come before the first key");
        src.direction = d;
        src.direction_line = line_no;
      } else if (kind == "key") {
        // The finished key is checked before the state is reset for this one.
        check_key_has_reading();
        key = nullptr;
        reading = nullptr;
        expression = nullptr;
        reading_line_seen = false;
        skip = Skip::None;
        on_error = Skip::UntilKey;
        KeyRecord k;
        k.line = line_no;
        // Text stops at "[", so "ab[c" gives the key "ab" and the leftover "[c" fails the end
        // check.
        k.key = c.Text();
        if (!c.AtEnd()) throw LineError("a key is one word; unexpected text after it");
        if (k.key.empty()) throw LineError("the key is empty");
        if (k.key.find(' ') != std::string::npos) throw LineError("the key " + Quote(k.key) + " holds a blank; the tokenizer never delivers one");
        for (char ch : k.key) {
          if (static_cast<std::uint8_t>(ch) < 0x20 || ch == 0x7F) throw LineError("the key " + Quote(k.key) + " holds a control character");
        }
        if (k.key.size() > kMaxKeyBytes) {
          throw LineError("the key " + Quote(k.key) + " is " + std::to_string(k.key.size()) + " bytes long; a key holds at most 40");
        }
        src.keys.push_back(std::move(k));
        key = &src.keys.back();
        reading = nullptr;
        expression = nullptr;
      } else if (kind == "reading") {
        // A reading under a failed key is passed over silently; any other reading clears the skip.
        if (skip == Skip::UntilKey) continue;
        skip = Skip::None;
        // This is set before anything can throw, so a reading that fails still spares its key the
        // "no reading" error.
        reading_line_seen = true;
        reading = nullptr;
        expression = nullptr;
        on_error = Skip::UntilReading;
        if (key == nullptr) throw LineError("a reading needs a key line before it");
        Reading r;
        r.line = line_no;
        if (const auto inside = c.Bracket()) r.head = ParseCodes(*inside);
        if (!c.AtEnd()) throw LineError("a reading holds only its codes in '[...]'; the key is its text");
        key->readings.push_back(std::move(r));
        reading = &key->readings.back();
        expression = nullptr;
      } else if (kind == "translation") {
        if (skip != Skip::None) continue;
        if (reading == nullptr) throw LineError("a translation needs a reading line before it");
        Article a = ParseArticle(c, line_no, "translation");
        (expression ? expression->translations : reading->translations).push_back(std::move(a));
      } else if (kind == "expression") {
        // A new expression ends an UntilExpression skip but not the two wider ones.
        if (skip == Skip::UntilKey || skip == Skip::UntilReading) continue;
        skip = Skip::None;
        expression = nullptr;
        on_error = Skip::UntilExpression;
        if (reading == nullptr) throw LineError("an expression needs a reading line before it");
        Expression x;
        x.words = ParseArticle(c, line_no, "expression");
        reading->expressions.push_back(std::move(x));
        expression = &reading->expressions.back();
      } else {
        throw LineError("unknown line kind " + Quote(kind) + " (direction, key, reading, translation, expression)");
      }
    } catch (const LineError& e) {
      error(line_no, e.what());
      // Only key, reading and expression lines set on_error. A failed direction or translation
      // line leaves the skip unchanged.
      if (on_error != Skip::None) skip = on_error;
    }
  }
  // The last key has no following key line to trigger this check.
  check_key_has_reading();
  return src;
}

}  // namespace dictbuild
