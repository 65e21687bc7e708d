#include "core/model/part_text.h"

#include <algorithm>

#include "core/base/chars.h"
#include "core/model/whole_texts.h"

namespace zr {

namespace {

char UpAscii(char c) {
  const auto b = static_cast<Byte>(c);
  return IsAsciiLower(b) ? static_cast<char>(b - 0x20) : c;
}
char UpChar(char c) { return static_cast<char>(UpCaseChar(static_cast<Byte>(c))); }
char LowAscii(char c) { return static_cast<char>(LoCaseAscii(static_cast<Byte>(c))); }

bool HasLeadingQuote(int code) { return (code >= 3 && code <= 5) || (code >= 9 && code <= 11); }
bool HasTrailingQuote(int code) { return code >= 6 && code <= 11; }

// Steps shared by both decoration routines: the quote marks of the code.
// A lone "*" (an empty part) becomes the quote mark itself.
void AddQuotes(int code, Str255& text) {
  if (HasLeadingQuote(code)) {
    if (text == "*") {
      text = "'";
    } else {
      text.Insert("'", 1);
    }
  }
  if (HasTrailingQuote(code)) {
    if (text == "*") {
      text = "'";
    } else {
      text += '\'';
    }
  }
}

bool ClosingMarkIsLater(const TReading& r, std::int16_t k) {
  for (int j = k + 1; j <= r.PartsFound && j <= kMaxParts; ++j) {
    if (r.Parts[j].Text.view().ends_with('\'')) return true;
  }
  return false;
}

// A stored part text cut to a part's length, without the quote marks its
// word's decoration d put on it: GetPartText and PartTextIsOneOf read the
// same text.
std::string_view WithoutPartQuotes(int d, std::string_view text) {
  text = text.substr(0, std::min(text.size(), Str255::Capacity()));
  if (d >= 3 && d <= 5 && text.starts_with('\'')) {
    text.remove_prefix(1);
  } else if (d >= 6 && d <= 8 && text.ends_with('\'')) {
    text.remove_suffix(1);
  } else if (d >= 9 && d <= 11) {
    // Both marks on a one-word part; on the parts of a phrase the first
    // carries the opening mark and the last the closing one.
    if (text.starts_with('\'')) text.remove_prefix(1);
    if (text.ends_with('\'')) text.remove_suffix(1);
  }
  return text;
}

}  // namespace

void SetPartText(std::int16_t a, std::int16_t k, TReading& r, std::string_view text) {
  TTranslationPart& part = r.Parts[k];
  const int d = DecorationAt(a);
  Str255 s(text);
  if (d % 3 == kDecorationCaseAllCapitals) {
    for (std::size_t i = 1; i <= s.Length(); ++i) s[i] = UpAscii(s[i]);
    if ((d == 5 || d == 11) && k == 1) s.Insert("'", 1);
  } else if (d % 3 == kDecorationCaseCapitalised && k == 1) {
    if (!s.Empty()) s[1] = UpAscii(s[1]);
    if (d == 4 || d == 10) s.Insert("'", 1);
  } else if ((d == 3 || d == 9) && k == 1) {
    s.Insert("'", 1);
  }
  // The closing mark belongs to the last word of a quoted phrase: a part
  // before a later part that already carries it ("'go" + "out'", a verb
  // whose English has two words) takes none of its own.
  if (d >= 6 && !ClosingMarkIsLater(r, k)) s += '\'';
  part.Text = s;
  // Words put before a long word written as typed ("van de ..."): the part
  // holds their beginning, the whole text all of it. A text that still
  // begins the word's whole text (its capitals changed, or its form, which
  // is cut at 40) leaves the whole text as it is.
  if (k == 1 && s.Length() > kPartTextCapacity && WholeTextOf(r) == nullptr) KeepWholeText(&r, s.view());
}

Str255 GetPartText(std::int16_t a, std::string_view text) {
  Str255 s(WithoutPartQuotes(DecorationAt(a), text));
  char* c = s.data();
  for (std::size_t i = 0; i < s.Length(); ++i) c[i] = LowAscii(c[i]);
  return s;
}

bool PartTextIsOneOf(std::int16_t a, std::string_view text, std::initializer_list<std::string_view> words) {
  text = WithoutPartQuotes(DecorationAt(a), text);
  for (std::string_view word : words) {
    if (word.size() != text.size()) continue;
    std::size_t i = 0;
    while (i < text.size() && LowAscii(text[i]) == word[i]) ++i;
    if (i == text.size()) return true;
  }
  return false;
}

void DecorateText(std::uint8_t /*direction*/, int code, Str255& text, std::string_view mark) {
  if (code >= kDecorationUnchanged) return;
  const int wordCase = code % 3;
  if (wordCase == kDecorationCaseCapitalised) {
    if (!text.Empty()) text[1] = UpAscii(text[1]);
  } else if (wordCase == 0) {
    // Names and the like keep a capital in lower-case input.
    const bool nameMark = mark == "n" || mark == "l" || mark == "\xA3";
    if (nameMark && text != "the" && !text.Empty()) text[1] = UpAscii(text[1]);
  } else {
    for (std::size_t i = 1; i <= text.Length(); ++i) text[i] = UpChar(text[i]);
  }
  AddQuotes(code, text);
}

void DecorateTextByDirection(bool dutchRules, int code, Str255& text, std::string_view /*mark*/) {
  if (code >= kDecorationUnchanged) return;
  std::size_t n = text.Length();
  // A possessive "'s" is never upper-cased.
  if (n > 2 && text.EndsWith("'s")) n -= 2;
  const int wordCase = code % 3;
  if (wordCase == kDecorationCaseCapitalised) {
    if (dutchRules) {
      // "al-qaida" inside a sentence: the article stays in lower case.
      if (n > 3 && WordCount > 0 && text.StartsWith("al-")) {
        text[4] = UpChar(text[4]);
      } else if (!text.Empty()) {
        text[1] = UpChar(text[1]);
      }
    } else if (!text.Empty()) {
      text[1] = UpAscii(text[1]);
    }
  } else if (wordCase == kDecorationCaseAllCapitals) {
    if (dutchRules) {
      // "NAVO-er": the inhabitant suffix stays in lower case.
      const std::size_t dash = text.Pos("-");
      if (dash != 0 && text.Copy(dash + 1) == "er") n = dash - 1;
      for (std::size_t i = 1; i <= n; ++i) text[i] = UpChar(text[i]);
    } else {
      for (std::size_t i = 1; i <= n; ++i) text[i] = UpAscii(text[i]);
    }
  }
  AddQuotes(code, text);
}

}  // namespace zr
