#include "core/run/sentence_bounds.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/base/chars.h"
#include "core/run/context.h"
#include "core/run/sentence_writer.h"
#include "core/text/text_io.h"
#include "core/run/loop_state.h"
#include "core/run/word_lookup.h"
#include "core/model/part_text.h"
#include "core/model/reading_compare.h"
#include "core/model/word_edits.h"

namespace zr {

namespace {

// A reader hands over the marks it raised for a character only with the read
// after it: the apostrophe that stands for a double quotation mark comes
// first, the mark that remembers the double quotation mark next. When the
// character just taken out of PushBack was the last one read, its marks are
// still waiting in the reader; they go with the character, or the closing
// quotation mark after a full stop would reach the next sentence instead.
void TakeMarksOfLastRead(TMark*& list) {
  if (!Loop.PushBack.empty() || TextIo.GetChar != DeliverPendingMarks || TextIo.MarkSignalChar != kMarkSignal) return;
  if (TextIo.GetChar() == kMarkSignal) AppendMark(list, TakePendingMarks());
}

bool ReadsAsInteger(std::string_view s) {
  std::int32_t value = 0;
  return TextToInteger(s, value);
}

bool ReadsAsNumber(std::string_view s) {
  double value = 0;
  return ReadsAsInteger(s) || TextToReal(s, value);
}

char DecimalSeparator(std::uint8_t direction) { return direction == kDutchToEnglish ? ',' : '.'; }
char ThousandsSeparator(std::uint8_t direction) { return direction == kDutchToEnglish ? '.' : ','; }

// "1.000,50" is written "1,000.50" in English and the other way round.
Str255 SwapSeparators(std::string_view s) {
  Str255 r(s);
  for (std::size_t i = 1; i <= r.Length(); ++i) {
    if (r[i] == '.') {
      r[i] = ',';
    } else if (r[i] == ',') {
      r[i] = '.';
    }
  }
  return r;
}

// The reading made for a word of its own replaces whatever unstored chain
// CandidateReadings held.
void SetOwnReading(TReading* reading) {
  FreeReadingChain(CandidateReadings);
  CandidateReadings = reading;
  Loop.ReadingsMade = true;
}

// A word of its own ends at a full stop that does not end the sentence: the
// marks read after the stop join the token, and the break becomes a blank.
void BreakBecomesBlank() {
  if (Loop.CurrentChar == '.') {
    TMark* marks = Loop.MarksAfterStop;
    Loop.MarksAfterStop = nullptr;
    AppendMark(Loop.TokenMarks[Loop.TokenCount], marks);
  }
  Loop.CurrentChar = ' ';
}

bool InList(std::string_view s, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Dutch month abbreviations in English, and the Dutch "red." (editor).
std::string_view EnglishAbbreviation(std::string_view dutch) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kMap{{
      {"jan", "Jan."},
      {"feb", "Feb."},
      {"mrt", "Mar."},
      {"apr", "Apr."},
      {"jun", "Jun."},
      {"jul", "Jul."},
      {"aug", "Aug."},
      {"sep", "Sep."},
      {"oct", "Oct."},
      {"nov", "Nov."},
      {"dec", "Dec."},
      {"red", "edit."},
  }};
  for (const auto& [from, to] : kMap) {
    if (from == dutch) return to;
  }
  return {};
}

// Abbreviations of documentation prose and how the other language writes
// them. Their full stop is part of them, so it ends no sentence; one that
// may close a list ("enz.", "etc.") ends the sentence as well when a
// capital or the end of the text follows.
struct Abbreviation {
  std::string_view From;
  std::string_view To;
  bool MayCloseSentence = false;
};

constexpr std::array<Abbreviation, 19> kDutchAbbreviations{{
    {"bijv", "e.g."},         {"bv", "e.g."},          {"b.v", "e.g."},
    {"d.w.z", "i.e."},        {"nl", "i.e."},          {"m.a.w", "in other words"},
    {"o.a", "among others"},  {"i.p.v", "instead of"}, {"t.o.v", "compared to"},
    {"m.b.t", "regarding"},   {"enz", "etc.", true},   {"e.d", "etc.", true},
    {"evt", "possibly"},      {"ca", "approx."},       {"zgn", "so-called"},
    {"resp", "respectively"}, {"incl", "incl."},       {"excl", "excl."},
    {"vgl", "cf."},
}};

constexpr std::array<Abbreviation, 8> kEnglishAbbreviations{{
    {"e.g", "bijv."},
    {"i.e", "d.w.z."},
    {"etc", "enz.", true},
    {"cf", "vgl."},
    {"approx", "ca."},
    {"incl", "incl."},
    {"excl", "excl."},
    {"viz", "nl."},
}};

const Abbreviation* FindAbbreviation(std::string_view token, bool dutch) {
  const auto find = [token](const auto& list) -> const Abbreviation* {
    for (const Abbreviation& a : list) {
      if (a.From.size() == token.size() && std::equal(token.begin(), token.end(), a.From.begin(), [](char x, char y) {
            return LoCaseAscii(static_cast<std::uint8_t>(x)) == static_cast<std::uint8_t>(y);
          })) {
        return &a;
      }
    }
    return nullptr;
  };
  return dutch ? find(kDutchAbbreviations) : find(kEnglishAbbreviations);
}

}  // namespace

TReading* MakeOwnReading(std::string_view form, std::string_view text, std::string_view code) {
  TReading* r = MakeReading(nullptr);
  r->Source = 1;
  AllocateParts(*r, 1);
  r->PartsUsed = 1;
  r->PartsFound = 1;
  r->Form = form;
  TTranslationPart& part = r->Parts[1];
  part.Text = text;
  part.GrammarCode = code;
  part.OriginalGrammarCode = code;
  part.TensePairCount = 0;
  return r;
}

bool HasThousandsForm(std::string_view s, char separator) {
  if (s.empty()) return false;
  const auto first = static_cast<std::uint8_t>(s[0]);
  const bool currency = first == '$' || first == 0x80;
  if (!currency && !(first >= '1' && first <= '9')) return false;
  bool digits = !currency;
  bool afterSeparator = currency;  // a separator may not follow the sign either
  for (std::size_t i = 1; i < s.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(s[i]);
    if (IsAsciiDigit(c)) {
      digits = true;
      afterSeparator = false;
    } else if (c == static_cast<std::uint8_t>(separator)) {
      if (afterSeparator) return false;
      afterSeparator = true;
    } else {
      return false;
    }
  }
  return digits && !afterSeparator;
}

bool HasThousandsGroups(std::string_view s, char separator) {
  if (!HasThousandsForm(s, separator) || s.find(separator) == std::string_view::npos) return false;
  const auto first = static_cast<std::uint8_t>(s[0]);
  if (first == '$' || first == 0x80) s.remove_prefix(1);
  const std::size_t lead = s.find(separator);
  if (lead == 0 || lead > 3) return false;
  for (std::size_t at = lead; at < s.size(); at += 4) {
    if (s[at] != separator || s.size() - at < 4 || (at + 4 < s.size() && s[at + 4] != separator)) return false;
    // Each group holds three digits: "192.168.0.0" is an address, not thousands.
    for (std::size_t d = at + 1; d <= at + 3; ++d) {
      if (!IsAsciiDigit(static_cast<std::uint8_t>(s[d]))) return false;
    }
  }
  return true;
}

bool IsNumberSoFar(std::string_view s, std::uint8_t direction) {
  if (ReadsAsInteger(s)) return true;
  if (HasThousandsForm(s, ThousandsSeparator(direction))) return true;
  return s.starts_with("us$") && ReadsAsInteger(s.substr(3));
}

bool IsNumberWord(std::string_view s, std::uint8_t direction) {
  if (s.empty()) return false;
  if (ReadsAsNumber(s)) return true;
  if (direction == kEnglishToDutch && s.size() >= 2) {
    const char last = s.back();
    if ((last == 'm' || last == 't' || last == '%' || last == '$') && ReadsAsNumber(s.substr(0, s.size() - 1))) {
      return true;
    }
  }
  if (s.size() >= 4 && s.starts_with("us$")) return true;
  if (HasThousandsGroups(s, ThousandsSeparator(direction))) return true;
  const std::size_t pos = s.find(DecimalSeparator(direction));
  return pos != std::string_view::npos && HasThousandsForm(s.substr(0, pos), ThousandsSeparator(direction)) &&
         ReadsAsInteger(s.substr(pos + 1));
}

// The number fills its token before c: c and what follows are read again,
// as a token of their own joined to the number.
bool NumberIsFullAt(std::uint8_t c) {
  if (!TokenIsFull(c)) return false;
  PushBackFront(std::string(1, static_cast<char>(c)));
  Loop.CurrentChar = c;
  return true;
}

bool ContinueNumber() {
  const std::uint8_t separator = Loop.CurrentChar;
  const std::size_t length = std::min<std::size_t>(Loop.TokenLength - 1, kTokenCapacity);
  if (!IsNumberSoFar(Loop.TokenText.view().substr(0, length), Direction)) return false;
  std::uint8_t c = NextChar();
  if (!IsAsciiDigit(c) || TokenIsFull(separator)) {
    PushBackFront(std::string(1, static_cast<char>(c)));
    Loop.CurrentChar = separator;
    return false;
  }
  AppendTokenChar(separator);
  while (IsAsciiDigit(c)) {
    if (NumberIsFullAt(c)) return true;
    AppendTokenChar(c);
    c = NextChar();
  }
  if (c == '%') {
    if (NumberIsFullAt(c)) return true;
    AppendTokenChar(c);
    c = NextChar();
  } else {
    // "12:30:45", "1,000.50": a further separator joins when digits follow it.
    while (c == '.' || c == ':') {
      const std::uint8_t d = NextChar();
      if (!IsAsciiDigit(d) || TokenIsFull(c)) {
        PushBackFront(std::string(1, static_cast<char>(d)));
        break;
      }
      AppendTokenChar(c);
      c = d;
      while (IsAsciiDigit(c)) {
        if (NumberIsFullAt(c)) return true;
        AppendTokenChar(c);
        c = NextChar();
      }
    }
  }
  // A unit written against the number ("5kg") belongs to it.
  while (!TextIo.WordBreakChars[c]) {
    if (NumberIsFullAt(c)) return true;
    AppendTokenChar(c);
    c = NextChar();
  }
  Loop.TokenShape = '0';
  Loop.CurrentChar = c;
  if (c == kEndOfText) Loop.EndOfInput = true;
  return true;
}

bool MakeSpecialTokenReading() {
  const int k = Loop.TokenCount;
  const TokenText80& token = Loop.PendingTokens[k];
  if (!TextIo.TokenFilter(Loop.TokenMarks[k])) {
    Str255 text = token;
    DecorateTextByDirection(Direction == kDutchToEnglish, WordAnalysis.TokenDecoration[k], text);
    SetOwnReading(MakeOwnReading(token, text, "d"));
    return true;
  }
  if (token == "-") {
    SetOwnReading(MakeOwnReading(token, token, "**"));
    return true;
  }
  // A question mark or full stop typed as a key (the only way "?" or "."
  // becomes a token of its own) is written as typed with the blank before
  // it, like a path or an option.
  if (token == "?" || token == ".") {
    TReading* reading = MakeOwnReading(token, token, "d");
    KeepSourceSpacing(reading, Loop.TokenSpacing[k]);
    KeepVerbatim(reading);
    SetOwnReading(reading);
    return true;
  }
  if (Direction == kEnglishToDutch && token == "'") {
    // A quotation mark standing alone (before an element kept as typed, as
    // in ", “<code>x</code>") keeps the blank before it, as typed.
    TReading* reading = MakeOwnReading(token, token, "66");
    KeepSourceSpacing(reading, Loop.TokenSpacing[k]);
    SetOwnReading(reading);
    return true;
  }
  return false;
}

namespace {

bool IsAsciiLetterOrDigit(char c) {
  return IsAsciiUpper(static_cast<std::uint8_t>(c)) || IsAsciiLower(static_cast<std::uint8_t>(c)) ||
         IsAsciiDigit(static_cast<std::uint8_t>(c));
}

bool AllOf(std::string_view s, bool (*test)(char)) { return !s.empty() && std::all_of(s.begin(), s.end(), test); }

bool IsFileNameChar(char c) { return IsAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '+' || c == '~'; }
bool IsHostChar(char c) { return IsAsciiLetterOrDigit(c) || c == '-'; }
bool IsLowerWordChar(char c) { return IsAsciiLower(static_cast<std::uint8_t>(c)); }

bool IsEmailAddress(std::string_view run) {
  const std::size_t at = run.find('@');
  if (at == 0 || at == std::string_view::npos || run.find('@', at + 1) != std::string_view::npos) return false;
  const std::string_view local = run.substr(0, at);
  const std::string_view domain = run.substr(at + 1);
  if (!std::all_of(local.begin(), local.end(), [](char c) { return IsFileNameChar(c) || c == '.' || c == '%'; })) {
    return false;
  }
  const std::size_t dot = domain.find('.');
  if (dot == 0 || dot == std::string_view::npos || domain.back() == '.') return false;
  return std::all_of(domain.begin(), domain.end(), [](char c) { return IsHostChar(c) || c == '.'; });
}

bool IsUrl(std::string_view run) {
  const std::size_t scheme = run.find("://");
  if (scheme != std::string_view::npos && scheme > 0 && run.size() > scheme + 3) {
    return IsAsciiUpper(static_cast<std::uint8_t>(run[0])) || IsAsciiLower(static_cast<std::uint8_t>(run[0]))
               ? std::all_of(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(scheme),
                             [](char c) { return IsAsciiLetterOrDigit(c) || c == '+' || c == '-' || c == '.'; })
               : false;
  }
  if (run.starts_with("mailto:")) return IsEmailAddress(run.substr(7));
  if (run.size() > 4 && (run.starts_with("www.") || run.starts_with("WWW."))) {
    return run.find('.', 4) != std::string_view::npos;
  }
  return false;
}

bool IsPath(std::string_view run) {
  std::string_view rest;
  if (run.starts_with("/")) {
    rest = run.substr(1);
  } else if (run.starts_with("~/") || run.starts_with("./")) {
    rest = run.substr(2);
  } else if (run.starts_with("../")) {
    rest = run.substr(3);
  } else if (run.size() > 3 && IsAsciiLetterOrDigit(run[0]) && !IsAsciiDigit(static_cast<std::uint8_t>(run[0])) &&
             run[1] == ':' && run[2] == '\\') {
    rest = run.substr(3);
  } else if (const std::size_t colon = run.find(":/");
             colon != std::string_view::npos && colon > 0 && run.find("://") == std::string_view::npos &&
             AllOf(run.substr(0, colon), [](char c) {
               return IsAsciiLower(static_cast<std::uint8_t>(c)) || IsAsciiDigit(static_cast<std::uint8_t>(c)) ||
                      c == '-' || c == '.';
             })) {
    // A path on another machine, after its host's name and a colon
    // ("tjener:/etc/hosts", "server:/srv/backup"), as copying tools write it.
    rest = run.substr(colon + 2);
  } else {
    return false;
  }
  // At least one letter: "/" alone, or "/2", is no path.
  return std::any_of(rest.begin(), rest.end(), [](char c) {
    return IsAsciiUpper(static_cast<std::uint8_t>(c)) || IsAsciiLower(static_cast<std::uint8_t>(c));
  });
}

bool IsFileName(std::string_view run);

// A path relative to a directory the reader knows, typed without its
// leading slash: "debian/control", "debian/source/format", "usr/share/doc",
// or one whose last part is a file name ("doc/README.Debian"). Words joined
// by a slash ("dependencies/conflicts", "and/or", "input/output") are
// alternatives and stay words.
bool IsRelativePath(std::string_view run) {
  const std::size_t slash = run.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  const auto pathChar = [](char c) { return IsFileNameChar(c) || c == '.' || c == '/'; };
  if (!AllOf(run, pathChar) || run.find("//") != std::string_view::npos) return false;
  // A directory typed with its closing slash after two parts or more
  // ("dists/stable/main/", "doc/examples/simple/") is a path: words of
  // prose joined by slashes do not end in one.
  if (run.ends_with("/")) return run.find('/') < run.size() - 1;
  const std::string_view first = run.substr(0, slash);
  if (InList(first, {"debian", "etc", "usr", "var", "src", "lib", "bin", "sbin", "opt", "tmp", "dev", "boot", "srv",
                     "include", "share", "doc", "build"})) {
    return true;
  }
  const std::string_view last = run.substr(run.rfind('/') + 1);
  if (last.find('.') != std::string_view::npos && IsFileName(last)) return true;
  // The name of an installer's question or setting, typed in lower case:
  // a part written as an identifier is ("preseed/early_command",
  // "netcfg/get_hostname"), and so is a part naming a protocol among three
  // or more ("mirror/http/proxy"). Words of prose joined by slashes
  // ("read/write/execute", "ja/nee-vraag") have neither.
  bool identifier = false;
  bool protocol = false;
  int parts = 0;
  for (std::size_t from = 0; from <= run.size();) {
    const std::size_t to = std::min(run.find('/', from), run.size());
    const std::string_view part = run.substr(from, to - from);
    if (part.empty() || !AllOf(part, [](char c) {
          return IsAsciiLower(static_cast<std::uint8_t>(c)) || IsAsciiDigit(static_cast<std::uint8_t>(c)) || c == '_' ||
                 c == '-';
        })) {
      return false;
    }
    ++parts;
    identifier = identifier || part.find('_') != std::string_view::npos;
    protocol = protocol || InList(part, {"http", "https", "ftp"});
    from = to + 1;
  }
  return identifier || (protocol && parts >= 3);
}

bool IsOption(std::string_view run) {
  std::string_view name = run.starts_with("--")  ? run.substr(2)
                          : run.starts_with("-") ? run.substr(1)
                                                 : std::string_view();
  // A message's option named by a format directive ("deprecated --%s
  // option", "-%c") is one as well.
  if (name.size() >= 2 && name.size() <= 6 && name[0] == '%' &&
      std::all_of(name.begin() + 1, name.end(),
                  [](char c) { return IsAsciiLetterOrDigit(c) || c == '.' || c == '*'; }) &&
      IsAsciiLower(static_cast<std::uint8_t>(name.back()))) {
    return true;
  }
  if (name.empty() ||
      !(IsAsciiUpper(static_cast<std::uint8_t>(name[0])) || IsAsciiLower(static_cast<std::uint8_t>(name[0])))) {
    return false;
  }
  const std::size_t equals = name.find('=');
  const std::string_view head = name.substr(0, equals);
  return std::all_of(head.begin(), head.end(), [](char c) { return IsAsciiLetterOrDigit(c) || c == '-' || c == '_'; });
}

bool IsFileName(std::string_view run) {
  const bool hidden = run.starts_with(".");
  std::string_view rest = hidden ? run.substr(1) : run;
  std::vector<std::string_view> segments;
  for (std::size_t from = 0;;) {
    const std::size_t dot = rest.find('.', from);
    segments.push_back(rest.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  for (std::string_view segment : segments) {
    if (!AllOf(segment, IsFileNameChar)) return false;
  }
  if (hidden) return segments.front().size() >= 2 && std::any_of(rest.begin(), rest.end(), IsLowerWordChar);
  if (segments.size() < 2) return false;
  // A number ("2.6", "1.1") and an abbreviation of single letters ("e.g")
  // are no file names; neither are two words a missing blank joins ("end.The").
  if (AllOf(segments.front(), [](char c) { return IsAsciiDigit(static_cast<std::uint8_t>(c)); })) return false;
  if (segments.front().size() < 2 || segments.back().size() < 2) return false;
  const std::string_view last = segments.back();
  if (segments.size() == 2 && AllOf(segments.front(), IsLowerWordChar) &&
      IsAsciiUpper(static_cast<std::uint8_t>(last[0])) && AllOf(last.substr(1), IsLowerWordChar)) {
    return false;
  }
  return std::any_of(last.begin(), last.end(), [](char c) {
    return IsAsciiUpper(static_cast<std::uint8_t>(c)) || IsAsciiLower(static_cast<std::uint8_t>(c));
  });
}

// A configuration option's or a tag's name, its parts joined by "::"
// ("Aptitude::CmdLine::Always-Prompt", "game::strategy"): every part a
// letter followed by letters, digits, "-" and "_".
bool IsScopedName(std::string_view run) {
  if (run.find("::") == std::string_view::npos) return false;
  for (std::size_t from = 0;;) {
    const std::size_t sep = run.find("::", from);
    const std::string_view part = run.substr(from, sep == std::string_view::npos ? std::string_view::npos : sep - from);
    if (part.empty() ||
        !(IsAsciiUpper(static_cast<std::uint8_t>(part[0])) || IsAsciiLower(static_cast<std::uint8_t>(part[0])))) {
      return false;
    }
    if (!AllOf(part, [](char c) { return IsAsciiLetterOrDigit(c) || c == '-' || c == '_'; })) return false;
    if (sep == std::string_view::npos) return true;
    from = sep + 2;
  }
}

// A search pattern's term: "?" right before its name ("?version", "?for",
// "?true"); prose never puts a question mark right before a letter.
bool IsPatternTerm(std::string_view run) {
  if (run.size() < 2 || run[0] != '?' || !IsAsciiLower(static_cast<std::uint8_t>(run[1]))) return false;
  return AllOf(run.substr(1), [](char c) { return IsAsciiLetterOrDigit(c) || c == '-' || c == '_' || c == ','; });
}

bool IsLayoutBlank(std::uint8_t c) { return c == ' ' || c == 9 || c == 10 || c == 13; }

// The first character after the blanks that follow the token just finished
// (a title may go on after a line end, and a look ahead may have left the
// blanks put back): read and put back, the marks among the blanks held as
// after any blank.
std::uint8_t CharAfterBlanks() {
  std::string read;
  std::uint8_t c = kEndOfText;
  while (read.size() + 1 < Str255::Capacity()) {
    c = ReadLoopChar(MarkHolder::SkippingBlanks, nullptr);
    read += static_cast<char>(c);
    if (!IsLayoutBlank(c)) break;
  }
  PushBackFront(read);
  return c;
}

// The word typed two places before the number token k (the pending tokens
// first, then the sentence's words), in lower case; empty at the start.
Str255 LowerWordTwoBefore(int k) {
  Str255 word;
  if (k > 2) {
    word = Str255(Loop.PendingTokens[k - 2].view());
  } else if (k == 2 && WordCount >= 1) {
    word = Str255(ReadingAt(WordCount).Form.view());
  } else if (k == 1 && WordCount >= 2) {
    word = Str255(ReadingAt(WordCount - 1).Form.view());
  }
  LowerLatin1(word);
  return word;
}

// Whether the number token just finished is an amount, whose separators
// the target language writes its own way, rather than a version, section,
// caption or heading number.
bool IsAmount(std::string_view token, int k) {
  const char separator = DecimalSeparator(Direction);
  if (std::count(token.begin(), token.end(), separator) > 1) return false;
  std::string_view before;
  int beforeDecoration = 0;
  if (k > 1) {
    before = Loop.PendingTokens[k - 1].view();
    beforeDecoration = WordAnalysis.TokenDecoration[k - 1];
  } else if (WordCount >= 1) {
    before = ReadingAt(WordCount).Form.view();
    beforeDecoration = Sentence[WordCount].Decoration;
  }
  if (!before.empty()) {
    Str255 lower(before);
    LowerLatin1(lower);
    if (IsReferenceWord(lower.view())) return false;
    // "Example 2.1" names a caption; "for example 3.50 euro" is an amount.
    if (beforeDecoration % 3 == kDecorationCaseCapitalised && IsCaptionWord(lower.view())) return false;
    // A number after a name is the name's version ("KDE Plasma 5.27", "Xfce
    // 4.18", "GNOME 3.38"): a word typed with a capital inside the sentence,
    // or in capitals anywhere. A currency's code names an amount ("EUR 2.50").
    const bool firstWord = k > 1 ? (k == 2 && WordCount == 0) : WordCount == 1;
    const int wordCase = beforeDecoration % 3;
    const bool name = wordCase == kDecorationCaseAllCapitals || (wordCase == kDecorationCaseCapitalised && !firstWord);
    if (name && !IsCurrencyCode(lower.view())) return false;
    // A version named before its verb ("The current format version is
    // 1.0"), and a program's version after "since" or "until" and its name
    // ("since dpkg 1.17", "until apt 1.6").
    const Str255 twoBefore = LowerWordTwoBefore(k);
    if (InList(lower.view(), {"is", "was", "are", "were"}) && IsReferenceWord(twoBefore.view())) return false;
    if (InList(twoBefore.view(), {"since", "until"}) && wordCase == 0 &&
        !InList(lower.view(), {"about", "around", "approximately", "roughly", "only", "nearly", "almost", "over"})) {
      return false;
    }
  }
  // A heading's number: "1.1." and "1.1 Intro" open their sentence (or a
  // title quoted or in brackets); an amount is followed by a word typed small
  // ("2.5 km").
  const bool opensSentence = k == 1 && (WordCount == 0 || before == "(" || before == "'" || before == "\"");
  if (!opensSentence) return true;
  if (Loop.CurrentChar == '.') return false;
  return !(IsLayoutBlank(Loop.CurrentChar) && IsUpperLetter(CharAfterBlanks()));
}

// Whether the word after a full stop is a capitalised word that opens
// sentences (a pronoun, an article, a conjunction, a preposition, a frequent
// adverb or an instruction's verb) and so no name: a single capital before
// the stop then names a thing and is no initial ("Version A precedes version
// B. It will ...", against "J. Smith", "Dr. R. Stallman"). Everything read is
// put back.
bool SentenceOpenerFollowsStop() {
  if (!IsUpperLetter(CharAfterBlanks())) return false;
  std::string read;
  std::uint8_t c = NextChar();
  read += static_cast<char>(c);
  while (IsLayoutBlank(c) && read.size() < 200) {
    c = NextChar();
    read += static_cast<char>(c);
  }
  std::string word;
  while ((IsLowerLetter(c) || IsUpperLetter(c)) && word.size() < 20) {
    word += static_cast<char>(IsAsciiUpper(c) ? c - 'A' + 'a' : c);
    c = NextChar();
    read += static_cast<char>(c);
  }
  PushBackFront(read);
  if (word.empty()) return false;
  if (Direction == kDutchToEnglish) {
    return InList(word, {"de",   "het",    "een",        "dit",     "dat",     "deze",   "die",    "er",     "hier",
                         "daar", "u",      "je",         "jij",     "wij",     "we",     "zij",    "ze",     "hij",
                         "ik",   "in",     "op",         "aan",     "voor",    "naar",   "van",    "met",    "door",
                         "bij",  "als",    "wanneer",    "terwijl", "maar",    "en",     "of",     "dus",    "dan",
                         "ook",  "elk",    "elke",       "alle",    "sommige", "geen",   "niet",   "omdat",  "hoewel",
                         "na",   "nadat",  "voordat",    "wat",     "welke",   "wie",    "hoe",    "waarom", "waar",
                         "veel", "meeste", "beide",      "zo",      "zulke",   "andere", "alleen", "nu",     "daarom",
                         "ten",  "eerst",  "vervolgens", "zie",     "let",     "klik",   "kies",   "druk",   "gebruik",
                         "om",   "zodra",  "indien",     "tenzij",  "uw",      "ons",    "onze",   "hun",    "zijn",
                         "haar", "is",     "kan",        "moet",    "wordt",   "worden"});
  }
  return InList(word,
                {"the",       "a",       "an",    "this",   "that",    "these",   "those",   "it",        "its",
                 "there",     "here",    "they",  "we",     "you",     "he",      "she",     "i",         "my",
                 "our",       "your",    "their", "his",    "her",     "in",      "on",      "at",        "for",
                 "to",        "from",    "with",  "by",     "of",      "if",      "when",    "while",     "as",
                 "but",       "and",     "or",    "so",     "then",    "however", "also",    "each",      "every",
                 "all",       "some",    "no",    "not",    "once",    "since",   "because", "although",  "though",
                 "after",     "before",  "what",  "which",  "who",     "how",     "why",     "where",     "one",
                 "many",      "most",    "both",  "such",   "other",   "another", "only",    "now",       "thus",
                 "therefore", "finally", "first", "next",   "note",    "see",     "any",     "otherwise", "instead",
                 "unlike",    "like",    "even",  "yet",    "just",    "please",  "do",      "don",       "is",
                 "are",       "was",     "can",   "will",   "should",  "must",    "may",     "click",     "select",
                 "press",     "type",    "use",   "run",    "make",    "choose",  "enter",   "open",      "install",
                 "add",       "remove",  "set",   "check",  "go",      "read",    "start",   "edit",      "create",
                 "copy",      "unless",  "until", "during", "without", "more",    "again"});
}

}  // namespace

bool IsReferenceWord(std::string_view word) {
  return InList(word, {"version",    "versions",  "release",    "releases",  "section",      "sections",
                       "chapter",    "chapters",  "paragraph",  "figure",    "table",        "appendix",
                       "step",       "part",      "versie",     "versies",   "uitgave",      "sectie",
                       "secties",    "paragraaf", "paragrafen", "hoofdstuk", "hoofdstukken", "figuur",
                       "afbeelding", "tabel",     "bijlage",    "stap",      "deel"});
}

bool IsCaptionWord(std::string_view word) { return InList(word, {"example", "voorbeeld"}); }

bool IsCurrencyCode(std::string_view word) {
  return InList(word, {"eur", "usd", "gbp", "chf", "jpy", "cad", "aud", "sek", "nok", "dkk"});
}

// A setting whose value is a URL or a path, typed as one run
// ("mirror/http/proxy=http://10.0.2.2:3128/", "root=/dev/sda1"): the value
// would otherwise be cut at its colon or slashes.
bool IsSettingOfAddress(std::string_view run) {
  const std::size_t equals = run.find('=');
  if (equals == 0 || equals == std::string_view::npos) return false;
  const std::string_view name = run.substr(0, equals);
  const std::string_view value = run.substr(equals + 1);
  const auto nameChar = [](char c) { return IsAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '.' || c == '/'; };
  return AllOf(name, nameChar) && IsAsciiLetterOrDigit(name[0]) && (IsUrl(value) || IsPath(value));
}

bool IsVerbatimRun(std::string_view run) {
  if (run.size() < 2) return false;
  // Every kind below needs one of these characters (a scheme's or a drive's
  // colon, a slash, an at sign, a dot, an option's dash, a pattern's question
  // mark): a run of letters, the most common, is answered here.
  // (One pass with the characters in the test, not a search of the set at
  // each character: every token's run is asked.)
  const auto marks = [](char c) { return c == '/' || c == ':' || c == '@' || c == '.' || c == '-' || c == '?'; };
  if (std::none_of(run.begin(), run.end(), marks)) return false;
  return IsUrl(run) || IsEmailAddress(run) || IsPath(run) || IsRelativePath(run) || IsOption(run) ||
         IsFileName(run) || IsScopedName(run) || IsPatternTerm(run) || IsSettingOfAddress(run);
}

std::size_t CommandWordLength(std::string_view run) {
  const auto letter = [](char c) {
    return IsAsciiUpper(static_cast<std::uint8_t>(c)) || IsAsciiLower(static_cast<std::uint8_t>(c));
  };
  if (run.size() < 2 || run[0] != '\\' || !letter(run[1])) return 0;
  std::size_t n = 2;
  while (n < run.size() && letter(run[n])) ++n;
  return n;
}

bool MakeVerbatimReading() {
  const int k = Loop.TokenCount;
  if (!Loop.TokenVerbatim[k]) return false;
  const Str255& whole = Loop.WholeTokens[k];
  const Str255 typed = whole.empty() ? Str255(Loop.PendingTokens[k].view()) : whole;
  // A key's name is a noun, the object of "press" or "druk op" and a
  // subject like any name; other code stands where an adverb may.
  const bool key = Loop.TokenKey[k];
  TReading* reading =
      MakeOwnReading(Loop.PendingTokens[k].view(), typed.view().substr(0, kPartTextCapacity), key ? "n" : "d");
  if (key) {
    reading->Role = kRoleKeyName;
    reading->Parts[1].ClassCode = "1";
    reading->Parts[1].OriginalClassCode = "1";
  }
  KeepSourceSpacing(reading, Loop.TokenSpacing[k]);
  KeepWholeText(reading, typed.view());
  KeepVerbatim(reading);
  SetOwnReading(reading);
  return true;
}

bool MakeNumberWord() {
  const int k = Loop.TokenCount;
  // (Asked before the token is copied: most tokens are no number.)
  if (!IsNumberWord(Loop.PendingTokens[k].view(), Direction)) return false;
  const TokenText80 token = Loop.PendingTokens[k];
  // "3.50" and "1,000.50" are amounts, and so are thousands ("40,000" is
  // "40.000" in Dutch, "40.000" "40,000" in English).
  const bool decimalForm = (token.Pos(std::string(1, DecimalSeparator(Direction))) != 0 ||
                            HasThousandsGroups(token.view(), ThousandsSeparator(Direction))) &&
                           IsAmount(token.view(), k);
  const Str255 text = decimalForm ? SwapSeparators(token) : Str255(token);
  TReading* reading = MakeOwnReading(token, text, "01");
  KeepSourceSpacing(reading, Loop.TokenSpacing[k]);
  // A number with its sign keeps the blank before it, or its lack, as a
  // path does: "or -1" is no word joined by a hyphen ("of -1"), "GID=-1"
  // stays whole.
  if (token.First() == '-') KeepVerbatim(reading);
  // A number longer than a part's text is written whole.
  const Str255& whole = Loop.WholeTokens[k];
  if (whole.Length() > kPartTextCapacity) {
    Str255 lower = whole;
    LowerLatin1(lower);
    KeepWholeText(reading, decimalForm ? SwapSeparators(lower) : lower);
  }
  SetOwnReading(reading);
  return true;
}

bool AbbreviationTest() {
  const int k = Loop.TokenCount;
  const TokenText80 token = Loop.PendingTokens[k];
  const bool fullStop = Loop.CurrentChar == '.';
  const bool dutch = Direction == kDutchToEnglish;
  // A known abbreviation ("bijv.", "d.w.z.", "e.g.") is written the way the
  // other language writes it.
  const Abbreviation* a = fullStop ? FindAbbreviation(token.view(), dutch) : nullptr;
  if (a != nullptr) {
    // "E.g." is a capitalised word, not capitals joined by stops ("U.S.A.").
    auto& decoration = WordAnalysis.TokenDecoration[k];
    const std::string_view typed = Loop.WholeTokens[k].view();
    if (decoration % 3 == kDecorationCaseAllCapitals &&
        std::any_of(typed.begin(), typed.end(), [](char c) { return IsAsciiLower(static_cast<std::uint8_t>(c)); })) {
      --decoration;
    }
  }
  // Typed in capitals it is a name or code ("NL.", "CA."), left to the
  // other tests.
  if (a != nullptr && WordAnalysis.TokenDecoration[k] % 3 != kDecorationCaseAllCapitals) {
    const std::uint8_t next = CharAfterBlanks();
    if (a->MayCloseSentence && (next == kEndOfText || IsUpperLetter(next))) {
      // The full stop stays the sentence's end, written after the word.
      std::string_view to = a->To;
      if (to.ends_with('.')) to.remove_suffix(1);
      SetOwnReading(MakeOwnReading(token, to, "d"));
      return true;
    }
    SetOwnReading(MakeOwnReading(token + ".", a->To, "d"));
    BreakBecomesBlank();
    return true;
  }
  // "No. 5": the capitalised "No" before a number is the abbreviation of
  // "number", and its full stop ends no sentence.
  if (fullStop && !dutch && Loop.WholeTokens[k].view() == "No" && IsAsciiDigit(CharAfterBlanks())) {
    SetOwnReading(MakeOwnReading(token + ".", "nr.", "d"));
    BreakBecomesBlank();
    return true;
  }
  // 1: "e.g." - a token with a full stop in it takes the next one too; a
  // number of parts ("Section 5.3.2.", "version 1.2.3.") leaves it to end
  // the sentence.
  const auto numberOfParts = [](std::string_view t) {
    return !t.empty() && IsAsciiDigit(static_cast<std::uint8_t>(t.back())) &&
           std::all_of(t.begin(), t.end(),
                       [](char c) { return c == '.' || IsAsciiDigit(static_cast<std::uint8_t>(c)); });
  };
  if (fullStop && token.Pos(".") != 0 && !numberOfParts(token.view())) {
    Loop.PendingTokens[k] = token + ".";
    if (!Loop.WholeTokens[k].empty()) Loop.WholeTokens[k] += '.';
    BreakBecomesBlank();
    return true;
  }
  // 2: titles and months
  if (fullStop && (InList(token, {"mr", "mrs", "dr", "prof", "jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug",
                                  "sep", "oct", "nov", "dec"}) ||
                   (dutch && token == "red"))) {
    const Str255 form = token + ".";
    const std::string_view english = dutch ? EnglishAbbreviation(token) : std::string_view();
    SetOwnReading(MakeOwnReading(form, english.empty() ? std::string_view(form) : english, "d"));
    BreakBecomesBlank();
    return true;
  }
  // 3: a list letter "a)" and an initial "J."
  if (token.Length() == 1 && token != "u" && (IsLowerLetter(token.Byte(1)) || IsUpperLetter(token.Byte(1)))) {
    if (Loop.CurrentChar == ')') {
      // The bracket stays with the letter: the break becomes a blank and
      // would otherwise be lost.
      const Str255 text = token + ")";
      SetOwnReading(MakeOwnReading(text, text, "**"));
      BreakBecomesBlank();
      return true;
    }
    // A letter is an initial only before a name ("J. Smith"); at the end of
    // the text or before a word that opens a sentence ("A precedes B. It
    // ...") it names a thing and the stop ends the sentence.
    if (fullStop && WordAnalysis.TokenDecoration[k] % 3 == kDecorationCaseCapitalised &&
        CharAfterBlanks() != kEndOfText && !SentenceOpenerFollowsStop()) {
      const Str255 text = token + ".";
      SetOwnReading(MakeOwnReading(text, text, "d"));
      BreakBecomesBlank();
      return true;
    }
  }
  return false;
}

namespace {

// The next word of the text, read ahead: its letters (at most 20) in lower
// case into word, every character taken into read (so that the caller can
// put them back); returns the character after the word.
std::uint8_t ReadWordAhead(std::string& read, std::string& word) {
  word.clear();
  std::uint8_t c = NextChar();
  read += static_cast<char>(c);
  while ((IsLowerLetter(c) || IsUpperLetter(c)) && word.size() < 20) {
    word += static_cast<char>(LowerForToken(c));
    c = NextChar();
    read += static_cast<char>(c);
  }
  return c;
}

// A past participle the look-aheads after "'d" and "has" know: a form in
// -ed, or one of the frequent irregular ones.
bool IsPastParticipleWord(std::string_view word) {
  const bool pastEd = word.size() > 3 && word.ends_with("ed") && !word.ends_with("eed");
  return pastEd ||
         InList(word, {"done",   "seen",    "made",   "said",  "taken", "given", "written", "known", "shown", "thrown",
                       "drawn",  "chosen",  "broken", "begun", "found", "lost",  "left",    "built", "sent",  "kept",
                       "bought", "brought", "held",   "told",  "sold",  "heard", "paid",    "spent"});
}

// Whether a "'d" is "had": only before a past participle ("we'd seen it",
// "you'd better"), looked at past one adverb ("I'd already done"); before a
// plain verb it is "would" ("you'd like", "it'd be"), as in most text. The
// words read are put back as they came.
bool ContractedDIsHad() {
  if (Loop.CurrentChar != ' ') return false;
  std::string read;
  std::string word;
  bool had = false;
  for (int words = 0; words < 2; ++words) {
    const std::uint8_t c = ReadWordAhead(read, word);
    if (word.empty()) break;
    if (InList(word, {"already", "just", "never", "ever", "not", "also", "always", "only", "really", "probably"}) &&
        c == ' ') {
      continue;
    }
    had = IsPastParticipleWord(word) ||
          InList(word, {"been", "gone", "got", "gotten", "had", "grown", "spoken", "forgotten", "thought", "taught",
                        "caught", "meant", "felt", "understood", "stood", "won", "forgot", "better"});
    break;
  }
  PushBackFront(read);
  return had;
}

// "has not been set": the adverbs between "has" and "been" are read after
// "been", so that "has been" is the one perfect auxiliary of the passive
// it is ("is niet ingesteld"), as when nothing stands between. Only words
// parted by single blanks are looked at; the characters read are put back,
// with the words in the new order when they match.
void MoveAdverbsAfterBeen() {
  if (Loop.CurrentChar != ' ') return;
  std::string read;
  std::string word;
  std::vector<std::string> words;
  std::vector<std::size_t> starts;  // where each word begins in read
  std::uint8_t c = ' ';
  while (words.size() < 5 && c == ' ') {
    const std::size_t start = read.size();
    c = ReadWordAhead(read, word);
    if (word.empty() || word.size() >= 20) break;
    words.push_back(word);
    starts.push_back(start);
  }
  // Any adverb in "-ly" stands there as those listed do ("has obviously
  // been updated": "is uiteraard bijgewerkt", was "hebb uiteraard").
  std::size_t been = 0;
  while (
      been < words.size() &&
      (InList(words[been], {"not",        "never",        "already",   "also",     "always",        "just", "recently",
                            "previously", "successfully", "correctly", "properly", "automatically", "yet",  "ever",
                            "often",      "still",        "now",       "since",    "sometimes",     "only"}) ||
       (words[been].size() > 4 && words[been].ends_with("ly")))) {
    ++been;
  }
  const bool wordsOnly = !words.empty() && read.size() == starts.back() + words.back().size() + 1;
  // Before a predicate the perfect of "be" is the same "zijn" ("I have not
  // been there", "it has never been available": "niet beschikbaar
  // geweest"); only a progressive's -ing form is left as it stands.
  // Adverbs in -ly after "been" stand before a participle ("has not been
  // cryptographically verified"): the passive's, or nothing is moved.
  std::size_t p = been + 1;
  while (p + 1 < words.size() && words[p].size() > 3 && words[p].ends_with("ly")) ++p;
  const bool progressive = p < words.size() && words[p].ends_with("ing") && !IsPastParticipleWord(words[p]);
  const bool adverbsBeforePredicate = p > been + 1 && p < words.size() && !IsPastParticipleWord(words[p]);
  if (!wordsOnly || been == 0 || been + 1 >= words.size() || words[been] != "been" || progressive ||
      adverbsBeforePredicate) {
    PushBackFront(read);
    return;
  }
  // The words as typed, "been" first.
  const auto typed = [&](std::size_t i) { return read.substr(starts[i], words[i].size()); };
  std::string reordered = typed(been);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i == been) continue;
    reordered += ' ';
    reordered += typed(i);
  }
  reordered += static_cast<char>(c);
  PushBackFront(reordered);
}

// A phrasal verb with its particle after a short object ("Hold the key
// down", "Turn it off"): the particle is read right after the verb, so
// that the dictionary finds the phrasal verb's entry ("hold down":
// "ingedrukt houden", "turn off": "uitzetten", "set up": "opzetten") before the object does; the Dutch particle goes to
// its own place again. The object is a pronoun or a determiner with at most three words, and the particle ends the
// clause (a mark, or a conjunction or a preposition that opens what follows). Only words parted by single blanks are
// looked at; the characters read are put back, reordered when they match.
void MoveParticleBeforeObject(std::string_view verb) {
  if (Loop.CurrentChar != ' ') return;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kParticles{{
      {"hold", "down"}, {"holds", "down"}, {"held", "down"},  {"turn", "on"},   {"turns", "on"},   {"turned", "on"},
      {"turn", "off"},  {"turns", "off"},  {"turned", "off"}, {"switch", "on"}, {"switch", "off"}, {"fill", "in"},
      {"fills", "in"},  {"filled", "in"},  {"fill", "out"},   {"pick", "up"},   {"picks", "up"},   {"bring", "up"},
      {"brings", "up"}, {"lay", "out"},    {"set", "up"},     {"sets", "up"},
  }};
  const auto particleOf = [&](std::string_view word) {
    for (const auto& [v, particle] : kParticles) {
      if (v == verb && particle == word) return true;
    }
    return false;
  };
  bool known = false;
  for (const auto& [v, particle] : kParticles) known = known || v == verb;
  if (!known) return;
  std::string read;
  std::string word;
  std::vector<std::string> words;
  std::vector<std::size_t> starts;
  std::uint8_t c = ' ';
  while (words.size() < 6 && c == ' ') {
    const std::size_t start = read.size();
    c = ReadWordAhead(read, word);
    if (word.empty() || read.size() != start + word.size() + 1) break;
    words.push_back(word);
    starts.push_back(start);
    if (particleOf(word)) break;
  }
  const bool pronoun = !words.empty() && InList(words[0], {"it", "them"});
  const bool determiner =
      !words.empty() && InList(words[0], {"the", "a", "an", "this", "that", "these", "those", "your", "its", "his",
                                          "her", "their", "our", "my", "all", "each", "every", "any", "some"});
  const std::size_t n = words.size();
  bool match = n >= 2 && particleOf(words[n - 1]) && (pronoun ? n == 2 : determiner && n >= 3 && n <= 5);
  // No word of the object may be a word of the clause's structure.
  for (std::size_t i = 1; match && i + 1 < n; ++i) {
    match = !InList(words[i], {"and",  "or",  "to",   "of",    "in", "on",   "with",  "for", "from",  "is",      "are",
                               "be",   "not", "that", "which", "up", "down", "off",   "out", "since", "because", "as",
                               "than", "if",  "when", "while", "so", "but",  "where", "by",  "at"});
  }
  // After the particle: a mark that ends the clause, or one more word that
  // opens what follows.
  std::string next;
  if (match && c == ' ') {
    std::string after;
    const std::uint8_t d = ReadWordAhead(after, next);
    read += after;
    // ("up to two drives": the particle is a preposition's first word.)
    match = after.size() == next.size() + 1 && !(words[n - 1] == "up" && next == "to") &&
            InList(next, {"and", "or", "while", "when", "before", "after", "to", "until", "if", "so", "with", "again",
                          "then", "first", "for", "at", "in", "on", "during"});
    (void)d;
  } else if (match) {
    match = c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')';
  }
  if (!match) {
    PushBackFront(read);
    return;
  }
  // The particle first, then the object, then the rest as read.
  const auto typed = [&](std::size_t i) { return read.substr(starts[i], words[i].size()); };
  std::string reordered = typed(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    reordered += ' ';
    reordered += typed(i);
  }
  reordered += read.substr(starts[n - 1] + words[n - 1].size());
  PushBackFront(reordered);
}

// "make sure to save it" asks the reader to see to it himself: Dutch
// writes the clause "Zorg dat u het opslaat", not "Zorg om het op te
// slaan". The "to" after an instruction's "make sure" is read as "that
// you", so that the clause reads as one with its subject written. Only
// the base form "make" opens such an instruction ("The script makes sure
// to ..." has a subject of its own); the word before it, when there is
// one, is an adverb, a modal of advice or "you", as in "You should make
// sure to ...". The word read is put back as it came when it is no "to".
void MakeSureToClause(std::string_view before) {
  if (Loop.CurrentChar != ' ') return;
  if (!before.empty() && !InList(before, {"please", "should", "must", "always", "also", "first", "then", "now", "so",
                                          "and", "you", "just", "to", ",", ":", "("})) {
    return;
  }
  std::string read;
  std::string word;
  const std::uint8_t c = ReadWordAhead(read, word);
  if (word != "to" || c != ' ') {
    PushBackFront(read);
    return;
  }
  PushBackFront("that you ");
}

// "set up" in the passive, the perfect or as a gerund ("The network is set
// up", "Once you have set up the printer", "Setting up RAID requires mdadm")
// is read as "set" alone, "instellen": the participle of "set" is spelt as
// its base, so the phrasal verb read as one word has no participle or
// gerund reading of its own ("wordt ingesteld", "hebt ingesteld", "Het
// instellen van RAID"). "up to" before a number is left
// as it stands ("set up to 5 disks"). The words read are put back as they
// came when they are no "up".
void DropUpAfterSet(std::string_view set, std::string_view before, std::string_view beforeThat) {
  if (Loop.CurrentChar != ' ') return;
  const bool gerund = set == "setting" || set == "Setting";
  // An adverb may stand between "be" and the participle: "is currently set
  // up", "are automatically set up".
  if ((before.ends_with("ly") || InList(before, {"already", "also", "still", "now", "then", "always", "never", "often",
                                                 "usually", "only", "just", "correctly"})) &&
      InList(beforeThat, {"is", "are", "was", "were", "be", "been", "being"})) {
    before = beforeThat;
  }
  const bool passive =
      set == "set" && InList(before, {"is", "are", "was", "were", "be", "been", "being", "not", "isn't", "aren't",
                                      "wasn't", "weren't", "has", "have", "had", "'ve"});
  std::string read;
  std::string word;
  const std::uint8_t c = ReadWordAhead(read, word);
  if (word != "up" || read.size() != word.size() + 1) {
    PushBackFront(read);
    return;
  }
  // A participle after its noun with the agent after it: "an archive set up
  // by a third party" ("ingesteld door").
  if (!gerund && !passive && c == ' ') {
    std::string after;
    std::string next;
    ReadWordAhead(after, next);
    PushBackFront(next == "by" ? after : read + after);
    return;
  }
  if (!gerund && !passive) {
    PushBackFront(read);
    return;
  }
  if (c == ' ') {
    std::string after;
    std::string next;
    const std::uint8_t d = ReadWordAhead(after, next);
    if (next == "to" && d == ' ') {
      // "up to" before a number is the preposition of an amount; before a
      // verb "to" opens the purpose ("is set up to be a PV").
      std::string amount;
      std::string third;
      ReadWordAhead(amount, third);
      after += amount;
      if (!third.empty() && third.front() >= '0' && third.front() <= '9') {
        PushBackFront(read + after);
        return;
      }
    }
    PushBackFront(after);
    return;
  }
  // "up" closed the clause: its mark stays.
  PushBackFront(read.substr(word.size()));
}

}  // namespace

void ApplySetUp(const Str255& token, std::string_view before, std::string_view beforeThat) {
  DropUpAfterSet(token.view(), before, beforeThat);
}

bool ApplyMakeSureTo(const Str255& token, std::string_view make, std::string_view before) {
  if (token != "sure" || make != "make") return false;
  MakeSureToClause(before);
  return false;
}

bool ApplyContraction(Str255& token) {
  MoveParticleBeforeObject(token.view());
  if (token == "has" || token == "have" || token == "had") {
    MoveAdverbsAfterBeen();
    return false;
  }
  const std::size_t apostrophe = token.Pos("'");
  Str255 word;
  std::string_view followUp;
  if (token == "cannot") {
    // "cannot" is "can't" written out: read as "can" + "not", its "not"
    // takes the place the rules give any negation ("dat u het bestand niet
    // kunt lezen").
    word = "can";
    followUp = "not ";
  } else if (apostrophe <= 1 || apostrophe >= token.Length()) {
    return false;
  } else {
    word = token.Copy(1, apostrophe - 1);
  }
  const Str255 rest = apostrophe == 0 ? Str255() : token.Copy(apostrophe + 1);
  if (apostrophe == 0) {
    // "cannot": word and follow-up set above.
  } else if (rest == "ll") {
    followUp = word == "i" || word == "we" ? "shall " : "will ";
  } else if (rest == "ve") {
    followUp = "have ";
  } else if (rest == "d") {
    followUp = ContractedDIsHad() ? "had " : "would ";
  } else if (rest == "m") {
    followUp = "am ";
  } else if (rest == "re") {
    followUp = "are ";
  } else if (rest == "s") {
    // "there's", "here's", "who's", "where's": "is" as after a pronoun; a
    // noun's "'s" is its possessive.
    if (InList(word, {"it", "what", "he", "she", "that", "there", "here", "who", "where"})) {
      followUp = "is ";
    } else if (token == "let's") {
      followUp = "us ";
    } else {
      return false;  // a possessive: the lookup deals with it
    }
  } else if (rest == "t") {
    // The "n't" form: the "n" goes as well.
    if (word.Length() < 2 || word.Last() != 'n') return false;
    word.SetLength(word.Length() - 1);
    if (word == "wo") {
      word = "will";
    } else if (word == "ca") {
      word = "can";
    } else if (word == "sha") {
      word = "shall";
    }
    followUp = "not ";
  } else {
    return false;
  }
  token = word;
  // The follow-up is read next, before the break character, so the words
  // stay in their order ("won't," is "will not,"); a break character other
  // than a blank is read again after it.
  std::string pushed(followUp);
  if (Loop.CurrentChar != ' ') {
    pushed += static_cast<char>(Loop.CurrentChar);
    if (Loop.CurrentChar == kEndOfText) Loop.EndOfInput = false;
    Loop.CurrentChar = ' ';
  }
  PushBackFront(pushed);
  Loop.NextTokenRewritten = true;
  return true;
}

bool ApplyDutchClitic(Str255& token, std::uint8_t& decoration) {
  if (decoration >= 3 && decoration <= 5 && (token == "t" || token == "n")) {
    token = token == "t" ? "het" : "een";
    decoration = static_cast<std::uint8_t>(decoration - 3);
    return true;
  }
  // "'s" (the old genitive article: "'s ochtends", "'s avonds") keeps its
  // apostrophe, so that its dictionary key and expressions can match; a bare
  // "s" would be the letter.
  if (decoration >= 3 && decoration <= 5 && token == "s") {
    token = "'s";
    decoration = static_cast<std::uint8_t>(decoration - 3);
    return true;
  }
  if (token == "zegde") {
    token = "zei";
    return true;
  }
  if (token == "zegden") {
    token = "zeiden";
    return true;
  }
  return false;
}

bool MakeOrdinalReading() {
  const TokenText80& token = Loop.PendingTokens[1];
  const std::size_t n = token.Length();
  enum class Suffix { None, Ste, Two, Final };
  Suffix suffix = Suffix::None;
  std::size_t cut = 0;
  if (n >= 5 && token.EndsWith("ste")) {
    suffix = Suffix::Ste;
    cut = 3;
  } else if (n >= 3 && (token.EndsWith("nd") || token.EndsWith("th") || token.EndsWith("st") || token.EndsWith("rd"))) {
    suffix = Suffix::Two;
    cut = 2;
  } else if (n >= 1 && token.Last() == (Direction == kEnglishToDutch ? 's' : 'e')) {
    suffix = Suffix::Final;
    cut = 1;
  }
  const std::string_view number = token.view().substr(0, n - cut);
  if (number.empty() || number[0] == '.') return false;
  bool digits = false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(number[i]);
    if (IsAsciiDigit(c)) {
      digits = true;
    } else if (!(c == '.' || (c == '$' && i == 0))) {
      return false;
    }
  }
  if (!digits) return false;
  Str255 text(number);
  if (Direction == kEnglishToDutch && suffix == Suffix::Two) {
    // An English ordinal keeps its mark as the Dutch one: "5th" is "5e".
    text += "e";
  } else if (Direction == kDutchToEnglish) {
    if (suffix == Suffix::Ste) {
      text += "st";
    } else if (suffix == Suffix::Final) {
      text += number == "1" ? "st" : number == "2" ? "nd" : number == "3" ? "rd" : "th";
    }
  }
  TReading* reading = MakeOwnReading(text, text, "u");
  FreeReadingChain(CandidateReadings);
  CandidateReadings = reading;
  return true;
}

void AddPunctuationWord() {
  // 1
  if (WordCount >= kMaxWords) return;
  const std::uint8_t ch = Loop.CurrentChar;
  const bool sentenceEnd = TextIo.SentenceEndChars[ch];
  // 2
  bool join = false;
  if (Direction == kEnglishToDutch && sentenceEnd && WordCount > 1) {
    const TReading* last = FirstReadingOf(WordCount);
    join = last != nullptr && last->Parts[1].GrammarCode == "11" && last->Source == 1 && ReadingsMatchFirst(WordCount);
  }
  // 3
  TReading* reading = nullptr;
  if (join) {
    KeepFirstReading(WordCount);
    reading = Sentence[WordCount].FirstReading;
  } else {
    ++WordCount;
    TWordSlot& slot = Sentence[WordCount];
    slot = TWordSlot{};
    reading = MakeOwnReading("", "", "");
    slot.FirstReading = reading;
    slot.ReadingCount = 1;
    KeepSourceSpacing(reading, Loop.PunctuationSpacing);
  }
  const std::int16_t a = WordCount;
  // 4
  Str255 text;
  if (ch != kEndOfText) text = static_cast<char>(ch);
  if (ch == '.') {
    TMark* marks = Loop.MarksAfterStop;
    Loop.MarksAfterStop = nullptr;
    AppendMark(Sentence[a].Marks[1], marks);
    // A closing quote or a second full stop stays with the full stop.
    if (!Loop.PushBack.empty() && (Loop.PushBack[1] == '\'' || Loop.PushBack[1] == '.')) {
      text += static_cast<char>(TakePushedBack());
      TakeMarksOfLastRead(Sentence[a].Marks[1]);
    }
  }
  reading->Form = text;
  reading->Parts[1].Text = text;
  // 5
  const std::string_view code = sentenceEnd ? "!!" : (ch == ',' || ch == ';' || ch == ':') ? "**" : "()";
  reading->Parts[1].GrammarCode = code;
  reading->Parts[1].OriginalGrammarCode = code;
  if (!sentenceEnd) {
    std::uint8_t c = NextChar();
    while (c == ' ') {
      // What follows had a blank before it in the source.
      Loop.BlankSeen = true;
      c = NextChar();
    }
    PushBackFront(std::string(1, static_cast<char>(c)));
  }
  // 6
  if (WordCount > 98) TranslateSentence();
  // A footnote's mark before its text ("[18] This is provided ...") is
  // no part of the sentence: the sentence after it starts at its capital,
  // where the rules that look at a sentence's first words find it.
  if (ch == ']' && WordCount == 3 && FormAt(1) == "[" && IsNumberWord(FormAt(2).view(), Direction) &&
      !Loop.PushBack.empty() && IsUpperLetter(Loop.PushBack.Byte(1))) {
    ForceSentenceEnd();
  }
}

void ForceSentenceEnd() {
  ReleaseReserveBlock();
  if (WordCount < kMaxWords) {
    ++WordCount;
    TWordSlot& slot = Sentence[WordCount];
    slot = TWordSlot{};
    slot.FirstReading = MakeOwnReading("", "*", "!!");
    slot.ReadingCount = 1;
    KeepSpacingAcrossCut(slot.FirstReading);
  }
  TranslateSentence();
  // The sentence was cut for its length alone: the next word goes on with
  // it and takes no capital.
  SentenceWriter.PreviousSentenceEnd = "|";
}

}  // namespace zr
