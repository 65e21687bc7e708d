/*
 * Reads a compact text notation for the words of a sentence into plain specs, builds those specs
 * into the global Sentence slots and their reading chains, and writes slots and readings back out
 * in the same notation. A literal is cut into tokens, where quotes and escapes mark characters as
 * text. The Parser then reads words separated by "|", readings by ";" and parts by "+", each of
 * them optionally followed by key=value attributes. Nothing is stored until the whole literal has
 * parsed and its word count has been checked, so a malformed literal throws std::invalid_argument
 * and leaves the sentence as it was. The Describe functions write only what differs from the
 * parser's defaults.
 */
#include "tests/support/sentence_builder.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/run/context.h"
#include "core/run/translation_run.h"
#include "core/model/word_edits.h"

namespace zr::test {

namespace {

// ---- Tokens ---------------------------------------------------------------

struct Token {
  std::string text;
  std::vector<bool> literal;  // per character: quoted or escaped, never syntax
  // Index of the token's first character in the literal, reported by Fail.
  std::size_t offset = 0;

  // A separator counts only when it is the whole token and unquoted, so "|" in quotes, \x7C or a|b
  // are ordinary text.
  bool IsSeparator(char c) const { return text.size() == 1 && text[0] == c && !literal[0]; }
  bool IsAnySeparator() const { return IsSeparator('|') || IsSeparator(';') || IsSeparator(':') || IsSeparator('+'); }
  // Position of the first unquoted '=', or npos.
  std::size_t EqualsAt() const {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '=' && !literal[i]) return i;
    }
    return std::string::npos;
  }
  // Any unquoted '=' makes the token an attribute, which is why a form or part text containing '='
  // has to quote it.
  bool IsAttribute() const { return EqualsAt() != std::string::npos; }
};

// Every parse error goes through here, so callers see std::invalid_argument carrying the offset
// into the literal.
[[noreturn]] void Fail(std::size_t offset, const std::string& what) {
  throw std::invalid_argument("sentence literal, offset " + std::to_string(offset) + ": " + what);
}

// Returns -1 for anything that is not a hexadecimal digit, which the \x escape treats as an error.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Splits at blanks outside quotes. Quote marks toggle quoting and are dropped, so "a b"c becomes
// one token with text "a bc" and literal flags true,true,true,false, while a bare "" gives a token
// with empty text.
std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    if (IsBlank(s[i])) {
      ++i;
      continue;
    }
    Token t;
    t.offset = i;
    bool quoted = false;
    // While quoted, blanks belong to the token, so a quote left open runs to the end of the
    // literal.
    while (i < s.size() && (quoted || !IsBlank(s[i]))) {
      const char c = s[i];
      if (c == '"') {
        quoted = !quoted;
        ++i;
        continue;
      }
      // Each escape yields exactly one character and marks it literal even outside quotes, keeping
      // text and literal the same length.
      if (c == '\\') {
        if (i + 1 >= s.size()) Fail(i, "a backslash ends the literal");
        const char e = s[i + 1];
        if (e == '0') {
          t.text += '\0';
          i += 2;
        } else if (e == 'x') {
          const int hi = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
          const int lo = i + 3 < s.size() ? HexDigit(s[i + 3]) : -1;
          if (hi < 0 || lo < 0) Fail(i, "\\x needs two hexadecimal digits");
          // For \x7C, hi is 7 and lo is 12, giving 7*16+12 = 124; because it is marked literal it
          // never acts as a separator.
          t.text += static_cast<char>(hi * 16 + lo);
          i += 4;
        } else if (e == '"' || e == '\\' || e == ' ') {
          t.text += e;
          i += 2;
        } else {
          Fail(i, std::string("unknown escape \\") + e);
        }
        t.literal.push_back(true);
        continue;
      }
      t.text += c;
      t.literal.push_back(quoted);
      ++i;
    }
    // Only reachable at the end of the literal, since an open quote swallows blanks.
    if (quoted) Fail(t.offset, "unterminated quote");
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// Splits a token's text at its unquoted sep characters.
std::vector<std::string> SplitUnquoted(const std::string& text, const std::vector<bool>& literal, std::size_t from,
                                       char sep) {
  // Starting with one empty piece means text without sep gives one piece, and empty text or
  // adjacent seps give empty pieces; "ab/c" from 0 at '/' gives "ab" and "c". The from argument
  // skips "key=" in attribute tokens.
  std::vector<std::string> pieces(1);
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == sep && !literal[i]) {
      pieces.emplace_back();
    } else {
      pieces.back() += text[i];
    }
  }
  return pieces;
}

// ---- Parsed form ------------------------------------------------------------

struct MarkSpec {
  std::uint8_t cls = 0;
  // -1 means no id was given, so MakeMarks leaves the payload untouched.
  int id = -1;
};

struct PartSpec {
  TTranslationPart part;
  // These flags stop Part from overwriting explicitly given values with its defaults.
  bool dictionaryTextSet = false;
  bool pairCountSet = false;
};

struct ReadingSpec {
  TReading reading;  // its Parts hold the parts; links unused
  // Number of parts read, which also sets the indices used in Parts, counting from 1.
  int partCount = 0;
  // Set by used=, found= and alloc= so Reading does not replace them with partCount.
  bool usedSet = false, foundSet = false, allocSet = false;
};

struct WordSpec {
  std::uint8_t decoration = 0;
  // -1 means no count= was given and StoreWords derives ReadingCount itself.
  int count = -1;
  // marks[0] to marks[7] hold m1 to m8.
  std::vector<MarkSpec> marks[8];
  std::vector<ReadingSpec> readings;
};

class Parser {
 public:
  // Tokenizing happens here, so quoting and escape errors are thrown by construction, before
  // Sentence runs.
  explicit Parser(std::string_view literal) : tokens_(Tokenize(literal)) {}

  // An empty or all-blank literal gives no words; a trailing "|" fails in Reading with "expected
  // the form of a reading".
  std::vector<WordSpec> Sentence() {
    std::vector<WordSpec> words;
    if (tokens_.empty()) return words;
    for (;;) {
      words.push_back(Word());
      if (AtEnd()) break;
      if (!Peek().IsSeparator('|')) Fail(Peek().offset, "expected \"|\" or the end, found \"" + Peek().text + "\"");
      ++pos_;
    }
    return words;
  }

 private:
  bool AtEnd() const { return pos_ >= tokens_.size(); }
  const Token& Peek() const { return tokens_[pos_]; }
  // At the end of the tokens, errors point at the last token's offset, or 0 for no tokens.
  std::size_t Offset() const { return AtEnd() ? (tokens_.empty() ? 0 : tokens_.back().offset) : Peek().offset; }

  // std::from_chars reads base 10 and must consume the whole value, so "12x", "" or "+5" are
  // rejected; low and high are inclusive.
  static long Number(const Token& t, const std::string& value, long low, long high) {
    long n = 0;
    const char* first = value.data();
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    if (value.empty() || ec != std::errc() || end != last) Fail(t.offset, "\"" + value + "\" is not a number");
    if (n < low || n > high) {
      Fail(t.offset, "\"" + value + "\" outside " + std::to_string(low) + ".." + std::to_string(high));
    }
    return n;
  }

  // N is the ShortString capacity; longer values fail rather than being cut short.
  template <std::size_t N>
  static void Code(const Token& t, ShortString<N>& field, const std::string& value) {
    if (value.size() > N) Fail(t.offset, "\"" + value + "\" is longer than " + std::to_string(N));
    field = value;
  }

  WordSpec Word() {
    WordSpec w;
    while (!AtEnd() && Peek().IsAttribute()) WordAttribute(w, tokens_[pos_++]);
    for (;;) {
      // The pointer into the first reading is only used inside Reading, which runs before
      // push_back can reallocate the vector.
      w.readings.push_back(Reading(w.readings.empty() ? nullptr : &w.readings.front().reading.Form));
      if (AtEnd() || !Peek().IsSeparator(';')) break;
      ++pos_;
    }
    return w;
  }

  // Whether a ":" comes before the end of the current reading.
  bool ReadingHasForm() const {
    for (std::size_t i = pos_; i < tokens_.size(); ++i) {
      if (tokens_[i].IsSeparator(':')) return true;
      if (tokens_[i].IsSeparator(';') || tokens_[i].IsSeparator('|')) return false;
    }
    return false;
  }

  // Mark lists are comma separated "class[:id]" items; m2=3:7,4 appends {3,7} and {4,-1} to
  // marks[1].
  void WordAttribute(WordSpec& w, const Token& t) {
    const std::size_t eq = t.EqualsAt();
    const std::string key = t.text.substr(0, eq);
    const std::string value = t.text.substr(eq + 1);
    if (key == "dec") {
      w.decoration = static_cast<std::uint8_t>(Number(t, value, 0, 255));
    } else if (key == "count") {
      w.count = static_cast<int>(Number(t, value, -32768, 32767));
    } else if (key.size() == 2 && key[0] == 'm' && key[1] >= '1' && key[1] <= '8') {
      for (const std::string& item : SplitUnquoted(t.text, t.literal, eq + 1, ',')) {
        MarkSpec m;
        const std::size_t colon = item.find(':');
        m.cls = static_cast<std::uint8_t>(Number(t, item.substr(0, colon), 0, 255));
        if (colon != std::string::npos) m.id = static_cast<int>(Number(t, item.substr(colon + 1), 0, 65535));
        w.marks[key[1] - '1'].push_back(m);
      }
    } else {
      Fail(t.offset, "unknown word attribute \"" + key + "\" (a form with \"=\" must be quoted)");
    }
  }

  // A later reading may leave out "form attributes :" and then has the
  // form of the word's first reading and the default attributes.
  ReadingSpec Reading(const ShortString<40>* firstForm) {
    ReadingSpec rs;
    TReading& r = rs.reading;
    r.Source = 1;
    r.Mark = " ";
    r.NounMark = " ";
    // The first reading always needs its own form; a later one only when a ":" appears before the
    // next ";" or "|".
    if (firstForm != nullptr && !ReadingHasForm()) {
      r.Form = *firstForm;
    } else {
      if (AtEnd() || Peek().IsAnySeparator() || Peek().IsAttribute()) {
        Fail(Offset(), "expected the form of a reading");
      }
      const Token& form = tokens_[pos_++];
      Code(form, r.Form, form.text);
      while (!AtEnd() && Peek().IsAttribute()) ReadingAttribute(rs, tokens_[pos_++]);
      if (AtEnd() || !Peek().IsSeparator(':')) {
        Fail(Offset(), "expected \":\" before the parts of \"" + form.text + "\"");
      }
      ++pos_;
    }
    for (;;) {
      // Checked before counting, so at most kMaxParts parts are accepted.
      if (rs.partCount == kMaxParts) Fail(Offset(), "more than 8 parts");
      ++rs.partCount;
      PartSpec ps = Part();
      r.Parts[rs.partCount] = ps.part;
      if (AtEnd() || !Peek().IsSeparator('+')) break;
      ++pos_;
    }
    // Unless given, used, found and allocated all equal the number of parts written; "x : a + b"
    // gives 2 for each.
    const auto n = static_cast<std::uint8_t>(rs.partCount);
    if (!rs.usedSet) r.PartsUsed = n;
    if (!rs.foundSet) r.PartsFound = n;
    if (!rs.allocSet) r.PartsAllocated = n;
    return rs;
  }

  void ReadingAttribute(ReadingSpec& rs, const Token& t) {
    TReading& r = rs.reading;
    const std::size_t eq = t.EqualsAt();
    const std::string key = t.text.substr(0, eq);
    const std::string value = t.text.substr(eq + 1);
    if (key == "lemma") {
      Code(t, r.Lemma, value);
    } else if (key == "mark") {
      Code(t, r.Mark, value);
    } else if (key == "nm") {
      Code(t, r.NounMark, value);
    } else if (key == "role") {
      Code(t, r.Role, value);
    } else if (key == "src") {
      r.Source = static_cast<std::int16_t>(Number(t, value, -32768, 32767));
    } else if (key == "fc") {
      const auto items = SplitUnquoted(t.text, t.literal, eq + 1, ',');
      if (items.size() > 5) Fail(t.offset, "more than 5 form codes");
      for (std::size_t i = 0; i < items.size(); ++i) {
        // FormCodes is indexed from 1, so fc=4,9 fills FormCodes[1] and FormCodes[2].
        r.FormCodes[static_cast<long>(i) + 1] = static_cast<std::uint8_t>(Number(t, items[i], 0, 255));
      }
    } else if (key == "used") {
      r.PartsUsed = static_cast<std::uint8_t>(Number(t, value, 0, 255));
      rs.usedSet = true;
    } else if (key == "found") {
      r.PartsFound = static_cast<std::uint8_t>(Number(t, value, 0, 255));
      rs.foundSet = true;
    } else if (key == "alloc") {
      // Capped at kMaxParts because Describe shows PartsAllocated parts when it lies in
      // 1..kMaxParts.
      r.PartsAllocated = static_cast<std::uint8_t>(Number(t, value, 0, kMaxParts));
      rs.allocSet = true;
    } else {
      Fail(t.offset, "unknown reading attribute \"" + key + "\"");
    }
  }

  // The part token is text[/grammar[/class]], split at unquoted '/'; tense pairs start blank so
  // unused ones describe as blank.
  PartSpec Part() {
    if (AtEnd() || Peek().IsAnySeparator() || Peek().IsAttribute()) Fail(Offset(), "expected the text of a part");
    PartSpec ps;
    TTranslationPart& p = ps.part;
    for (TTensePair& pair : p.TensePairs) pair.SetBlank();
    const Token& t = tokens_[pos_++];
    const auto pieces = SplitUnquoted(t.text, t.literal, 0, '/');
    if (pieces.size() > 3) Fail(t.offset, "a part is text/grammar/class at most");
    Code(t, p.Text, pieces[0]);
    if (pieces.size() > 1) {
      Code(t, p.GrammarCode, pieces[1]);
      p.OriginalGrammarCode = p.GrammarCode;
    }
    if (pieces.size() > 2) {
      Code(t, p.ClassCode, pieces[2]);
      p.OriginalClassCode = p.ClassCode;
    }
    // og and oc are applied after every other attribute because g and c also set the originals; "x
    // og=A g=B" gives grammar B with original A whatever the order.
    std::vector<const Token*> originals;
    while (!AtEnd() && Peek().IsAttribute()) {
      const Token& a = tokens_[pos_++];
      const std::string key = a.text.substr(0, a.EqualsAt());
      if (key == "og" || key == "oc") {
        originals.push_back(&a);
      } else {
        PartAttribute(ps, a);
      }
    }
    for (const Token* a : originals) PartAttribute(ps, *a);
    // DictionaryText follows Text unless dt= was given, matching DescribePart's omission of dt
    // when they are equal.
    if (!ps.dictionaryTextSet) p.DictionaryText = p.Text;
    return ps;
  }

  void PartAttribute(PartSpec& ps, const Token& t) {
    TTranslationPart& p = ps.part;
    const std::size_t eq = t.EqualsAt();
    const std::string key = t.text.substr(0, eq);
    const std::string value = t.text.substr(eq + 1);
    if (key == "g") {
      Code(t, p.GrammarCode, value);
      p.OriginalGrammarCode = p.GrammarCode;
    } else if (key == "c") {
      Code(t, p.ClassCode, value);
      p.OriginalClassCode = p.ClassCode;
    } else if (key == "og") {
      Code(t, p.OriginalGrammarCode, value);
    } else if (key == "oc") {
      Code(t, p.OriginalClassCode, value);
    } else if (key == "dt") {
      Code(t, p.DictionaryText, value);
      ps.dictionaryTextSet = true;
    } else if (key == "f") {
      if (value.size() > 4) Fail(t.offset, "more than 4 feature characters");
      for (long i = 1; i <= 4; ++i) {
        // f=ab sets FeatureChars[1]='a', [2]='b' and [3], [4] to NUL, so f= always replaces all
        // four.
        p.FeatureChars[i] = static_cast<std::size_t>(i) <= value.size() ? value[i - 1] : '\0';
      }
    } else if (key.size() == 2 && key[0] == 'f' && key[1] >= '1' && key[1] <= '4') {
      if (value.size() != 1) Fail(t.offset, "a feature character is one character");
      p.FeatureChars[key[1] - '0'] = value[0];
    } else if (key == "tp") {
      const auto pairs = SplitUnquoted(t.text, t.literal, eq + 1, ',');
      if (pairs.size() > kMaxTensePairs) Fail(t.offset, "more than 6 tense pairs");
      for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].size() != 2) Fail(t.offset, "a tense pair is two characters: \"" + pairs[i] + "\"");
        p.TensePairs[static_cast<long>(i) + 1].Set(pairs[i][0], pairs[i][1]);
      }
      // tpc wins in either order: before tp it blocks this count, after tp it overwrites it.
      if (!ps.pairCountSet) p.TensePairCount = static_cast<std::uint8_t>(pairs.size());
    } else if (key == "tpc") {
      p.TensePairCount = static_cast<std::uint8_t>(Number(t, value, 0, 255));
      ps.pairCountSet = true;
    } else if (key == "sem") {
      // The range accepts both signed and unsigned 16-bit values before conversion to
      // std::int16_t.
      p.SemanticNumber = static_cast<std::int16_t>(Number(t, value, -32768, 65535));
    } else if (key == "pn") {
      p.ParticleNumber = static_cast<std::uint8_t>(Number(t, value, 0, 255));
    } else if (key == "e1") {
      Code(t, p.EntryCode1, value);
    } else if (key == "e2") {
      Code(t, p.EntryCode2, value);
    } else if (key == "row") {
      p.MatrixRow = static_cast<std::uint8_t>(Number(t, value, 0, 255));
    } else if (key == "col") {
      p.MatrixColumn = static_cast<std::uint8_t>(Number(t, value, 0, 255));
    } else if (key == "link") {
      p.LinkedWord = static_cast<std::uint8_t>(Number(t, value, 0, 255));
    } else if (key == "am") {
      Code(t, p.AgreementMark, value);
    } else if (key == "spare") {
      p.Spare = static_cast<std::uint8_t>(Number(t, value, 0, 255));
    } else {
      Fail(t.offset, "unknown part attribute \"" + key + "\"");
    }
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

// ---- Building ---------------------------------------------------------------

TReading* MakeChain(const WordSpec& w) {
  TReading* head = nullptr;
  TReading* last = nullptr;
  for (const ReadingSpec& rs : w.readings) {
    TReading* r = NewReading();
    *r = rs.reading;
    r->Prev = last;
    r->Next = nullptr;
    (last == nullptr ? head : last->Next) = r;
    last = r;
  }
  return head;
}

// The id is stored low byte first in the first two payload bytes; id 300 stores 44 then 1. Marks
// keep the written order through AppendMarks.
TMark* MakeMarks(const std::vector<MarkSpec>& specs) {
  TMark* list = nullptr;
  for (const MarkSpec& m : specs) {
    TMark* mark = NewMark(m.cls);
    if (m.id >= 0) {
      mark->Payload()[0] = static_cast<std::uint8_t>(m.id & 0xFF);
      mark->Payload()[1] = static_cast<std::uint8_t>(m.id >> 8);
    }
    AppendMarks(list, mark);
  }
  return list;
}

void StoreWords(const std::vector<WordSpec>& words) {
  // The total is checked before any word is stored, so an overlong literal leaves the sentence
  // untouched.
  if (WordCount + words.size() > static_cast<std::size_t>(kMaxWords)) {
    throw std::invalid_argument("sentence literal: more than 100 words");
  }
  for (const WordSpec& w : words) {
    // Slots are indexed from 1, and each is reset so nothing from an earlier sentence survives.
    TWordSlot& slot = Sentence[WordCount + 1];
    slot = TWordSlot{};
    slot.Decoration = w.decoration;
    slot.FirstReading = MakeChain(w);
    const bool unknown = w.readings.size() == 1 && w.readings[0].reading.Source == 0;
    // count= wins; otherwise a lone reading with Source 0 gives 0 and anything else gives the
    // number of readings.
    slot.ReadingCount = static_cast<std::int16_t>(w.count >= 0 ? w.count : unknown ? 0 : w.readings.size());
    for (long k = 1; k <= 8; ++k) slot.Marks[k] = MakeMarks(w.marks[k - 1]);
    ++WordCount;
  }
}

// ---- Describing -------------------------------------------------------------

// A value as the notation reads it back: quote, backslash and
// non-printable bytes as escapes, the whole in quotes when it holds a blank,
// syntax characters, or is empty or a lone separator.
std::string Quote(std::string_view s, bool listItem = false) {
  // Empty values and lone separators must be quoted to survive Tokenize; ' ', '=' and '/' force
  // quotes, ',' only inside comma lists. Control bytes such as a tab become \x09, so no blank is
  // left unquoted.
  bool quoted = s.empty() || (s.size() == 1 && std::string_view("|;:+").find(s[0]) != std::string_view::npos);
  static const char* const kHex = "0123456789ABCDEF";
  std::string body;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (c == ' ' || c == '=' || c == '/' || (listItem && c == ',')) quoted = true;
    if (c == '"' || c == '\\') {
      body += '\\';
      body += c;
    } else if (b == 0) {
      body += "\\0";
    } else if (b < 0x20 || b >= 0x7F) {
      body += "\\x";
      body += kHex[b >> 4];
      body += kHex[b & 15];
    } else {
      body += c;
    }
  }
  return quoted ? "\"" + body + "\"" : body;
}

std::string Pair(const TTensePair& p) { return Quote(std::string{p.Tense, p.Person}, true); }

// Space and NUL both count as blank, matching the SetBlank start and unused slots.
bool BlankPair(const TTensePair& p) { return (p.Tense == ' ' || p.Tense == 0) && (p.Person == ' ' || p.Person == 0); }

std::string DescribePart(const TTranslationPart& p) {
  std::string out = Quote(p.Text.view());
  const bool sameGrammar = p.GrammarCode == p.OriginalGrammarCode;
  const bool sameClass = p.ClassCode == p.OriginalClassCode;
  std::string attrs;
  // The compact text/grammar/class form is used only when both codes equal their originals; an
  // empty grammar gives "x//C".
  if (sameGrammar && sameClass && !p.ClassCode.Empty()) {
    out +=
        "/" + (p.GrammarCode.Empty() ? std::string() : Quote(p.GrammarCode.view())) + "/" + Quote(p.ClassCode.view());
  } else {
    if (sameGrammar && !p.GrammarCode.Empty()) out += "/" + Quote(p.GrammarCode.view());
    if (!sameGrammar) {
      // Writing g before og mirrors Part's order, so "x g=V og=N" reads back with grammar V and
      // original N.
      attrs += " g=" + Quote(p.GrammarCode.view()) + " og=" + Quote(p.OriginalGrammarCode.view());
    }
    if (!sameClass) {
      attrs += " c=" + Quote(p.ClassCode.view()) + " oc=" + Quote(p.OriginalClassCode.view());
    } else if (!p.ClassCode.Empty()) {
      attrs += " c=" + Quote(p.ClassCode.view());
    }
  }
  out += attrs;
  if (p.DictionaryText != p.Text) out += " dt=" + Quote(p.DictionaryText.view());
  std::string features;
  for (long i = 1; i <= 4; ++i) features += p.FeatureChars[i];
  long set = 0;
  long only = 0;
  for (long i = 1; i <= 4; ++i) {
    if (p.FeatureChars[i] != '\0') {
      ++set;
      only = i;
    }
  }
  // One set character is written as fN=; several are written as f= with trailing NULs dropped, so
  // 'a',NUL,'b',NUL gives f=a\0b.
  if (set == 1) {
    out += " f" + std::to_string(only) + "=" + Quote(std::string(1, p.FeatureChars[only]));
  } else if (set > 1) {
    while (features.back() == '\0') features.pop_back();
    out += " f=" + Quote(features);
  }
  long lastPair = 0;
  for (long i = 1; i <= kMaxTensePairs; ++i) {
    if (!BlankPair(p.TensePairs[i])) lastPair = i;
  }
  // Pairs up to TensePairCount are written even when blank; tpc is added only when the count
  // differs, for example a single pair with count 0 writes tp=xy tpc=0.
  if (p.TensePairCount <= kMaxTensePairs && p.TensePairCount > lastPair) lastPair = p.TensePairCount;
  if (lastPair > 0) {
    out += " tp=";
    for (long i = 1; i <= lastPair; ++i) out += (i > 1 ? "," : "") + Pair(p.TensePairs[i]);
  }
  if (p.TensePairCount != lastPair) out += " tpc=" + std::to_string(p.TensePairCount);
  if (p.SemanticNumber != 0) out += " sem=" + std::to_string(p.SemanticNumber);
  if (p.ParticleNumber != 0) out += " pn=" + std::to_string(p.ParticleNumber);
  if (!p.EntryCode1.Empty()) out += " e1=" + Quote(p.EntryCode1.view());
  if (!p.EntryCode2.Empty()) out += " e2=" + Quote(p.EntryCode2.view());
  if (p.MatrixRow != 0) out += " row=" + std::to_string(p.MatrixRow);
  if (p.MatrixColumn != 0) out += " col=" + std::to_string(p.MatrixColumn);
  if (p.LinkedWord != 0) out += " link=" + std::to_string(p.LinkedWord);
  if (!p.AgreementMark.Empty()) out += " am=" + Quote(p.AgreementMark.view());
  if (p.Spare != 0) out += " spare=" + std::to_string(p.Spare);
  return out;
}

std::string DescribeMarks(const TMark* list) {
  std::string out;
  for (const TMark* m = list; m != nullptr; m = m->Next) {
    if (!out.empty()) out += ",";
    out += std::to_string(m->Class());
    // Ids are read back from the first two payload bytes; an id of 0 is not written.
    const int id = m->PayloadSize() >= 2 ? m->Payload()[0] | (m->Payload()[1] << 8) : 0;
    if (id != 0) out += ":" + std::to_string(id);
  }
  return out;
}

}  // namespace

// Clears the sentence and fills it again from slot 1.
void BuildSentence(std::string_view literal) {
  std::vector<WordSpec> words = Parser(literal).Sentence();  // parse first: a bad literal changes nothing
  ClearSentence();
  StoreWords(words);
}

// Adds the words after the current WordCount without clearing; parsing and the word limit are
// checked before anything is stored.
void AppendWords(std::string_view literal) { StoreWords(Parser(literal).Sentence()); }

TReading* BuildReadings(std::string_view literal) {
  std::vector<WordSpec> words = Parser(literal).Sentence();
  // An empty literal also fails here because it yields no words.
  if (words.size() != 1) throw std::invalid_argument("sentence literal: BuildReadings takes the readings of one word");
  const WordSpec& w = words[0];
  bool hasMarks = false;
  for (const auto& list : w.marks) hasMarks = hasMarks || !list.empty();
  if (w.decoration != 0 || w.count >= 0 || hasMarks) {
    throw std::invalid_argument("sentence literal: BuildReadings takes no word attributes");
  }
  // The chain is not stored in any sentence slot.
  return MakeChain(w);
}

namespace {

// Writes only values that differ from Reading's defaults; the part counters are written only when
// they differ from the number of parts shown.
std::string ReadingAttributes(const TReading& r, int shown) {
  std::string out;
  if (!r.Lemma.Empty()) out += " lemma=" + Quote(r.Lemma.view());
  if (r.Mark != " ") out += " mark=" + Quote(r.Mark.view());
  if (r.NounMark != " ") out += " nm=" + Quote(r.NounMark.view());
  if (!r.Role.Empty()) out += " role=" + Quote(r.Role.view());
  if (r.Source != 1) out += " src=" + std::to_string(r.Source);
  long lastCode = 0;
  for (long i = 1; i <= 5; ++i) {
    if (r.FormCodes[i] != 0) lastCode = i;
  }
  if (lastCode > 0) {
    out += " fc=";
    for (long i = 1; i <= lastCode; ++i) out += (i > 1 ? "," : "") + std::to_string(r.FormCodes[i]);
  }
  if (r.PartsUsed != shown) out += " used=" + std::to_string(r.PartsUsed);
  if (r.PartsFound != shown) out += " found=" + std::to_string(r.PartsFound);
  if (r.PartsAllocated != shown) out += " alloc=" + std::to_string(r.PartsAllocated);
  return out;
}

// The reading in the notation; with firstForm, a reading that has that form
// and no attributes is written as its parts alone.
std::string Describe(const TReading& r, const ShortString<40>* firstForm) {
  // An allocated count outside 1..kMaxParts shows one part; with PartsAllocated 0 that gives one
  // part plus alloc=0.
  const int shown = r.PartsAllocated >= 1 && r.PartsAllocated <= kMaxParts ? r.PartsAllocated : 1;
  const std::string attributes = ReadingAttributes(r, shown);
  std::string out;
  // A later reading with the first reading's form and default attributes is written as parts
  // alone, which Reading fills back with that form.
  if (firstForm == nullptr || r.Form != *firstForm || !attributes.empty()) {
    out = Quote(r.Form.view()) + attributes + " : ";
  }
  for (long k = 1; k <= shown; ++k) out += (k > 1 ? " + " : "") + DescribePart(r.Parts[k]);
  return out;
}

}  // namespace

std::string DescribeReading(const TReading& r) { return Describe(r, nullptr); }

std::string DescribeWord(long a) {
  // Positions outside the sentence give a marker text instead of a literal.
  if (!IsWordInSentence(a)) return "(no word " + std::to_string(a) + ")";
  const TWordSlot& slot = Sentence[a];
  std::string out;
  if (slot.Decoration != 0) out += "dec=" + std::to_string(slot.Decoration) + " ";
  long readings = 0;
  for (const TReading* r = slot.FirstReading; r != nullptr; r = r->Next) ++readings;
  const bool unknown = readings == 1 && slot.FirstReading->Source == 0;
  // count= appears only when ReadingCount differs from what StoreWords would derive from the
  // chain.
  if (slot.ReadingCount != (unknown ? 0 : readings)) out += "count=" + std::to_string(slot.ReadingCount) + " ";
  for (long k = 1; k <= 8; ++k) {
    if (slot.Marks[k] != nullptr) out += "m" + std::to_string(k) + "=" + DescribeMarks(slot.Marks[k]) + " ";
  }
  bool first = true;
  for (const TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    if (!first) out += " ; ";
    out += Describe(*r, first ? nullptr : &slot.FirstReading->Form);
    first = false;
  }
  if (first) out += "(no readings)";
  return out;
}

// Words are joined with " | "; an empty sentence gives an empty string.
std::string DescribeSentence() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + DescribeWord(a);
  return out;
}

std::string TextsOf(long a) {
  std::string out;
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (!out.empty()) out += " ; ";
    // Uses the same part count rule as Describe, but prints only each part's Text.
    const int parts = r->PartsAllocated >= 1 && r->PartsAllocated <= kMaxParts ? r->PartsAllocated : 1;
    for (long k = 1; k <= parts; ++k) out += (k > 1 ? " + " : "") + Quote(r->Parts[k].Text.view());
  }
  return out;
}

ScopedSentence::ScopedSentence(std::string_view literal, std::uint8_t direction, std::bitset<256> writerMarkClasses) {
  ClearSentence();
  Direction = direction;
  // The writer is owned here and only pointed to from CurrentRun, so the destructor resets that
  // pointer before writer_ is destroyed.
  writer_ = std::make_unique<MarkClassWriter>(writerMarkClasses);
  CurrentRun.Writer = writer_.get();
  // With an empty literal the sentence stays empty.
  if (!literal.empty()) BuildSentence(literal);
}

// Clears the sentence and candidate readings and resets the globals set up by the constructor, so
// the next test starts from empty state.
ScopedSentence::~ScopedSentence() {
  ClearSentence();
  FreeReadingChain(CandidateReadings);
  CurrentReading = nullptr;
  WalkReading = nullptr;
  Direction = 0;
  CurrentRun.Writer = nullptr;
}

}  // namespace zr::test
