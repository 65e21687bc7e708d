#include "fuzz/survival.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "core/api/zeroruv.h"
#include "platform/memory.h"

namespace zr_fuzz {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBoundary(char c) { return std::strchr(" \t\r\n,;!?()", c) != nullptr && c != '\0'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Words the English-to-Dutch rules translate themselves, with no dictionary
// entry: "no" (niet, geen, Nr), "you" (jullie), and the object pronouns
// "me", "him", "her", "us" and "them" when typed with a capital inside a
// sentence (mij, hem, haar, ons, hen; "US" is USA). Found by translating the
// 6,000 FreeDict English headwords in a dozen contexts, in lower case and
// with a capital, over the dictionary without entries; no other word
// changed. "let" before an object pronoun is "laten" ("let him": laat
// hem). "om" is left out too: the Dutch clean-up writes only the first
// of two "om" in a row, also when they are an unknown word typed twice.
// The abbreviations of prose with their full stop are written the Dutch
// way ("etc." enz., "cf." vgl., "approx." ca., "viz." nl.). "cannot" is
// read as the two words it stands for ("can not").
bool IsTranslatedWithoutDictionary(std::string_view lowerWord) {
  for (std::string_view word :
       {"no", "you", "me", "him", "her", "us", "them", "let", "om", "etc", "cf", "approx", "viz", "cannot"}) {
    if (lowerWord == word) return true;
  }
  return false;
}

// Whether the text holds an English possessive ("John's", "the dogs'"):
// the rules then move noun phrases on purpose ("the car of John"), and an
// unknown capitalised word counts as a noun. The word before the
// apostrophe may end in any character the tokenizer keeps in a word (a
// letter outside ASCII, a typographic quotation mark), not only a letter.
// The apostrophe may also be any quotation mark of the ANSI code page, which
// the text reader reads as one ("\x94s" after a closing quote is an "'s").
bool IsApostrophe(char c) {
  switch (static_cast<unsigned char>(c)) {
    case '\'':
    case '"':
    case 0x82:
    case 0x84:
    case 0x8B:
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x9B:
    case 0xAB:
    case 0xB4:
    case 0xBB: return true;
    default: return false;
  }
}

bool HasPossessive(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!IsApostrophe(text[i]) || text[i - 1] == ' ' || IsBoundary(text[i - 1])) continue;
    if (Lower(text[i - 1]) == 's' || (i + 1 < text.size() && Lower(text[i + 1]) == 's')) return true;
  }
  return false;
}

// Whether the word at i opens a line that a hyphen ended: the reader joins
// a word broken over two lines ("infor-\nmation"), so the word goes on the
// one before it.
bool AfterBrokenLine(std::string_view text, std::size_t i) {
  bool lineEnd = false;
  while (i > 0 && std::strchr(" \t\r\n", text[i - 1]) != nullptr) {
    lineEnd = lineEnd || text[i - 1] == '\r' || text[i - 1] == '\n';
    --i;
  }
  if (!lineEnd || i == 0) return false;
  const auto c = static_cast<unsigned char>(text[i - 1]);
  return c == '-' || c == 0x96 || c == 0xAD;
}

// A plural ending in brackets right after a word ("package(s)", "file(en)"):
// the reader joins it to the word ("packages"), which then comes out
// written with its ending.
bool PluralEndingInBrackets(std::string_view text, std::size_t end) {
  if (end >= text.size() || text[end] != '(') return false;
  std::size_t close = end + 1;
  while (close < text.size() && close - end <= 4 && text[close] >= 'a' && text[close] <= 'z') ++close;
  return close > end + 1 && close - end <= 4 && close < text.size() && text[close] == ')';
}

// Letters right after such an ending ("os(s)ig") join the word and its
// ending as well.
bool AfterPluralEnding(std::string_view text, std::size_t i) {
  if (i < 4 || text[i - 1] != ')') return false;
  std::size_t open = i - 2;
  while (open > 0 && i - 1 - open <= 4 && text[open] >= 'a' && text[open] <= 'z') --open;
  return text[open] == '(' && open > 0 && IsLetter(text[open - 1]) && PluralEndingInBrackets(text, open);
}

// The letters of such an ending, where the reader may join them to the word
// before ("tim(es)#" comes out "times#"): the reader keeps them apart
// surely only where a letter or a digit follows the closing bracket
// ("tim(es)s"); after a character of the upper half it depends on what the
// text's code page makes of it (a soft hyphen joins, a letter does not).
bool InsidePluralEnding(std::string_view text, std::size_t i) {
  if (i < 2 || text[i - 1] != '(' || !IsLetter(text[i - 2]) || !PluralEndingInBrackets(text, i - 1)) return false;
  const std::size_t close = text.find(')', i);
  if (close + 1 >= text.size()) return true;
  const auto next = static_cast<unsigned char>(text[close + 1]);
  return next >= 0x80 || std::isalnum(next) == 0;
}

}  // namespace

void OpenContext() {
  static const bool opened = [] {
    const std::string names = std::string(ZR_FUZZ_DICT "/no_words_") + '\0' + '\0';
    // 0x10: untranslated words are not tagged (RTF).
    if (InitContext(0, names.c_str(), 0, 0, 0, 0x10, nullptr, 0) != 0) {
      std::fprintf(stderr, "cannot open the fuzz dictionary in %s\n", ZR_FUZZ_DICT);
      std::abort();
    }
    return true;
  }();
  (void)opened;
}

std::vector<std::string> SurvivingWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsLetter(text[end])) ++end;
    const bool before = (i == 0 || IsBoundary(text[i - 1])) && !AfterBrokenLine(text, i) &&
                        !AfterPluralEnding(text, i) && !InsidePluralEnding(text, i);
    const bool after =
        (end == text.size() || IsBoundary(text[end]) || text[end] == '.') && !PluralEndingInBrackets(text, end);
    const std::size_t length = end - i;
    if (before && after && length >= 2 && length <= 200) {
      std::string word(text.substr(i, length));
      // The plural of an abbreviation ("MTAs") comes out in the Dutch
      // spelling ("MTA's"): its stem must survive.
      const bool capitals = std::any_of(word.begin(), word.end() - 1, [](char c) { return c >= 'A' && c <= 'Z'; }) &&
                            std::all_of(word.begin(), word.end() - 1,
                                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
      // (The reader decides on the whole run of characters: after a sign
      // glued to it, "V?MTAs", the run may be no abbreviation and stay as
      // typed.)
      // So does a run going on past a full stop ("MTAs.txt", "MTAs.*").
      const bool goesOn = end + 1 < text.size() && text[end] == '.' && std::strchr(" \t\r\n", text[end + 1]) == nullptr;
      const bool glued = (i >= 1 && std::strchr(" \t\r\n\"'([{<", text[i - 1]) == nullptr) || goesOn;
      if (length >= 3 && word.back() == 's' && capitals && glued) {
        i = end;
        continue;
      }
      if (length >= 3 && word.back() == 's' && capitals) word.pop_back();
      for (char& c : word) c = Lower(c);
      words.push_back(std::move(word));
    }
    i = end;
  }
  return words;
}

namespace {

// The first place at or after `from` where the word stands whole in the
// lowered output: not inside a longer run of letters.
std::size_t FindWord(const std::string& lower, const std::string& word, std::size_t from, bool whole) {
  if (!whole) return lower.find(word, from);
  for (std::size_t found = lower.find(word, from); found != std::string::npos; found = lower.find(word, found + 1)) {
    const bool before = found == 0 || !IsLetter(lower[found - 1]);
    const std::size_t end = found + word.size();
    const bool after = end == lower.size() || !IsLetter(lower[end]);
    if (before && after) return found;
  }
  return std::string::npos;
}

[[noreturn]] void Missing(const char* what, const std::string& word, std::string_view output, const char* how) {
  std::fprintf(stderr, "%s: the word \"%s\" did not come out (%s)\n", what, word.c_str(), how);
  // The output (its start, when long) shows what became of the word.
  std::fprintf(stderr, "output: \"%.*s\"\n", static_cast<int>(std::min<std::size_t>(output.size(), 2000)),
               output.data());
  std::abort();
}

}  // namespace

void CheckSurvival(std::string_view input, std::string_view output, const char* what, bool wholeWords) {
  std::string lower(output);
  for (char& c : lower) c = Lower(c);
  // The rules move the noun phrases around an English possessive ("the
  // car of John"): there every word must still come out, whole, but in any
  // order, as often as the input has it.
  if (HasPossessive(input)) {
    std::vector<bool> taken(lower.size() + 1, false);
    for (const std::string& word : SurvivingWords(input)) {
      if (IsTranslatedWithoutDictionary(word)) continue;
      std::size_t found = FindWord(lower, word, 0, wholeWords);
      while (found != std::string::npos && taken[found]) found = FindWord(lower, word, found + 1, wholeWords);
      if (found == std::string::npos) Missing(what, word, output, "in a text with a possessive");
      taken[found] = true;
    }
    return;
  }
  std::size_t at = 0;
  for (const std::string& word : SurvivingWords(input)) {
    if (IsTranslatedWithoutDictionary(word)) continue;
    const std::size_t found = FindWord(lower, word, at, wholeWords);
    if (found == std::string::npos) Missing(what, word, output, wholeWords ? "whole, in order" : "in order");
    at = found + word.size();
  }
}

bool HasEndCharacterInside(std::string_view input, bool text, std::size_t unit) {
  bool ended = false;
  for (std::size_t i = 0; i + unit <= input.size(); i += unit) {
    const unsigned value =
        unit == 2 ? (static_cast<unsigned char>(input[i]) | (static_cast<unsigned char>(input[i + 1]) << 8))
                  : static_cast<unsigned char>(input[i]);
    if (value == 0 || (text && value == 0x1A)) {
      ended = true;
    } else if (ended) {
      return true;
    }
  }
  return false;
}

void CheckEndCharacterRefused(const std::uint8_t* data, std::size_t size, std::uint32_t format, const char* what) {
  static const std::string path = [] {
    const char* shm = "/dev/shm";
    const std::string folder = ::access(shm, W_OK) == 0 ? shm : "/tmp";
    return folder + "/zr-fuzz-" + std::to_string(::getpid());
  }();
  const std::string in = path + ".in";
  const std::string out = path + ".out";
  std::FILE* file = std::fopen(in.c_str(), "wb");
  if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
  const std::uint32_t status = TranslateFile(format, in.c_str(), out.c_str());
  std::remove(in.c_str());
  std::remove(out.c_str());
  if ((status & 0xFFFF) != StatusEndCharacterInside) {
    std::fprintf(stderr, "%s: a file with a NUL before its end was not refused (status 0x%X)\n", what, status);
    std::abort();
  }
}

namespace {

bool IsUrlChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '_' || c == '-'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void ReportChanged(const char* what, const char* kind, std::string_view kept, std::string_view output) {
  std::fprintf(stderr, "%s: the %s \"%.*s\" did not come back as typed\n", what, kind, static_cast<int>(kept.size()),
               kept.data());
  std::fprintf(stderr, "output: \"%.*s\"\n", static_cast<int>(std::min<std::size_t>(output.size(), 2000)),
               output.data());
  std::abort();
}

}  // namespace

void CheckKeptAsTyped(std::string_view input, std::string_view output, bool html, const char* what) {
  if (std::any_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return;
  const std::string text = html ? HtmlText(input) : std::string(input);
  for (std::string_view scheme : {"http://", "https://"}) {
    for (std::size_t at = text.find(scheme); at != std::string::npos; at = text.find(scheme, at + 1)) {
      if (at > 0 && !IsBlank(text[at - 1])) continue;
      std::size_t end = at + scheme.size();
      while (end < text.size() && IsUrlChar(text[end])) ++end;
      const std::size_t length = end - at;
      if (length == scheme.size() || length > 150 || (end < text.size() && !IsBlank(text[end]))) continue;
      const char last = text[end - 1];
      if (last == '.' || last == '-') continue;
      const std::string_view url = std::string_view(input).substr(at, length);
      // A URL that opens a sentence takes the sentence's capital, like any
      // first word: its first letter is not compared.
      if (output.find(url.substr(1)) == std::string_view::npos) ReportChanged(what, "URL", url, output);
    }
  }
  if (!html || input.find_first_of("\"'") != std::string_view::npos) return;
  for (std::size_t at = input.find("<code>"); at != std::string_view::npos; at = input.find("<code>", at + 1)) {
    const std::size_t end = input.find("</code>", at);
    if (end == std::string_view::npos) break;
    const std::string_view element = input.substr(at, end + 7 - at);
    if (output.find(element) == std::string_view::npos) ReportChanged(what, "code element", element, output);
  }
}

void* BlockOf(const std::uint8_t* data, std::size_t size) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, size);
  if (block == nullptr) std::abort();
  if (size != 0) std::memcpy(platform::GlobalLock(block), data, size);
  platform::GlobalUnlock(block);
  return block;
}

std::string TextOf(void* block) {
  const auto* p = static_cast<const char*>(platform::GlobalLock(block));
  std::string text(p, strnlen(p, platform::GlobalSize(block)));
  platform::GlobalUnlock(block);
  return text;
}

std::string HtmlText(std::string_view html) {
  std::string text;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    text += inTag ? ' ' : c;
    if (c == '>') inTag = false;
  }
  return text;
}

}  // namespace zr_fuzz
