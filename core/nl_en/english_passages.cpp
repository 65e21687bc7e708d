#include "core/nl_en/english_passages.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/base/chars.h"
#include "core/model/part_text.h"
#include "core/model/rule_trace.h"
#include "core/model/whole_texts.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

// Sorted, for a binary search.
constexpr std::array<std::string_view, 91> kEnglishOnly{
    "about",     "all",    "also",   "an",      "and",   "any",    "are",    "aren't",  "as",     "at",     "be",
    "because",   "been",   "before", "being",   "but",   "by",     "can",    "can't",   "cannot", "could",  "did",
    "didn't",    "do",     "does",   "doesn't", "don't", "each",   "for",    "from",    "has",    "have",   "his",
    "how",       "i'm",    "if",     "into",    "isn't", "it",     "it's",   "its",     "let's",  "many",   "may",
    "might",     "more",   "must",   "not",     "on",    "only",   "or",     "other",   "our",    "please", "should",
    "shouldn't", "some",   "such",   "than",    "that",  "that's", "the",    "their",   "them",   "then",   "there",
    "there's",   "these",  "they",   "this",    "those", "to",     "wasn't", "we'll",   "we've",  "were",   "what",
    "when",      "where",  "which",  "who",     "why",   "will",   "with",   "without", "won't",  "would",  "you",
    "you'll",    "you're", "your"};

constexpr std::array<std::string_view, 72> kDutchOnly{
    "aan",     "al",        "alle", "als",    "andere", "bij",   "daar",   "dan",  "dat",   "de",     "deze",  "die",
    "dit",     "druk",      "een",  "en",     "er",     "geen",  "hebben", "hebt", "heeft", "het",    "hier",  "hij",
    "hoe",     "hun",       "ik",   "indien", "je",     "jouw",  "kan",    "kies", "klik",  "kunnen", "kunt",  "lees",
    "maar",    "meer",      "met",  "mijn",   "moet",   "naar",  "niet",   "nog",  "nu",    "om",     "omdat", "ook",
    "op",      "selecteer", "te",   "tot",    "typ",    "u",     "uit",    "uw",   "van",   "voer",   "voor",  "waar",
    "wanneer", "wat",       "wel",  "welke",  "worden", "wordt", "zal",    "ze",   "zie",   "zij",    "zijn",  "zou"};

// The small words an English title writes in lower case between its
// capitalised words ("Inner Workings of a Computer"). Sorted.
constexpr std::array<std::string_view, 17> kTitleMinorWords{"a",    "an", "and", "as", "at",  "by", "for", "from", "in",
                                                            "into", "of", "on",  "or", "the", "to", "via", "with"};

bool InSortedList(std::string_view form, const auto& list) {
  return std::binary_search(list.begin(), list.end(), form);
}

bool HasLetter(std::string_view form) {
  return std::any_of(form.begin(), form.end(), [](char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return IsAsciiLower(b) || IsAsciiUpper(b);
  });
}

// The Dutch label of an English caption ("Voorbeeld 10.1. The
// /etc/sysctl.conf file", "Hoofdstuk 4"): the label before its number is
// the document's own and is translated.
bool IsDutchCaptionLabel(std::int16_t a) {
  if (a != 1) return false;
  std::string form(FormAt(a).view());
  for (char& c : form) c = static_cast<char>(LoCaseAscii(static_cast<std::uint8_t>(c)));
  static constexpr std::array<std::string_view, 9> kLabels{"afbeelding", "bijlage", "figuur", "hoofdstuk", "paragraaf",
                                                           "sectie",     "tabel",   "tip",    "voorbeeld"};
  const std::string_view next = GrammarCodeAt(a + 1).view();
  return std::find(kLabels.begin(), kLabels.end(), form) != kLabels.end() &&
         (next == "01" || next == "u" || next == "d");
}

// Letters, with the apostrophe of a contraction and the blanks of a
// multi-word entry: a form the lookup changed no more than in its capitals.
// A name with dots ("Tools.ModuleControls") was looked up in lower case and
// is left as the lookup wrote it.
bool IsPlainWordForm(std::string_view form) {
  return HasLetter(form) && std::all_of(form.begin(), form.end(), [](char c) {
           const auto b = static_cast<std::uint8_t>(c);
           return IsAsciiLower(b) || IsAsciiUpper(b) || c == '\'' || c == ' ';
         });
}

// The loop's own words (punctuation, numbers, abbreviations) are written
// from their own readings and left alone.
bool IsLoopWord(const TReading& r) {
  const auto& code = r.Parts[1].GrammarCode;
  return code == "**" || code == "!!" || code == "()" || code == "01" || code == "u" || code == "66";
}

// The sentence before was plainly English: an English paragraph goes on.
bool PreviousSentenceEnglish = false;
// The sentence before ended in a colon or semicolon: its sentence goes on.
bool PreviousSentenceGoesOn = false;

// The Dutch analyser splits a word it takes for a compound into pieces, each
// a word with the whole form ("filesystem": "file" + "system"): the pieces
// after the first are written as nothing. Two words typed alike ("that
// that") keep the same translation and stay.
// A word typed twice and split both times ("daniel daniel": "dan" + "iel"
// twice) starts again where a piece reads as the run's first piece.
bool IsLaterCompoundPiece(std::int16_t a) {
  const TReading& r = ReadingAt(a);
  const TReading& before = ReadingAt(a - 1);
  if (!(a > 1 && r.Source != 0 && before.Source != 0 && r.Form.Length() >= 4 && r.Form == before.Form &&
        !(r.Parts[1].Text == before.Parts[1].Text))) {
    return false;
  }
  std::int16_t first = static_cast<std::int16_t>(a - 1);
  while (first > 1 && ReadingAt(first - 1).Source != 0 && ReadingAt(first - 1).Form == r.Form) --first;
  return !(ReadingAt(first).Parts[1].Text == r.Parts[1].Text);
}

void WriteAsTyped(std::int16_t a) {
  TReading* r = FirstReadingOf(a);
  if (r == nullptr || r->Source == 0 || IsLoopWord(*r) || !IsPlainWordForm(r->Form.view())) return;
  KeepFirstReading(a);
  Str255 text(r->Form.view());
  // The pieces of a split word after it are written as nothing: a closing
  // quotation mark typed after the word is written after this one.
  std::int16_t last = a;
  while (IsLaterCompoundPiece(static_cast<std::int16_t>(last + 1))) ++last;
  int decoration = DecorationAt(a);
  if (last > a && DecorationAt(last) / 3 % 4 >= 2 && decoration / 3 % 4 < 2) decoration += 6;
  DecorateTextByDirection(true, decoration, text);
  // A piece after a hyphen or slash carries its joining character in front.
  const std::string_view written = r->Parts[1].Text.view();
  if (!written.empty() && (written[0] == '-' || written[0] == '/') && !(text.view().starts_with(written[0]))) {
    text.Insert(std::string(1, written[0]), 1);
  }
  const ShortString<2> code = r->Parts[1].GrammarCode;
  AllocateParts(*r, 1);
  TTranslationPart& part = r->Parts[1];
  part.Text = text;
  part.GrammarCode = code;
  part.OriginalGrammarCode = code;
  r->PartsUsed = 1;
  r->PartsFound = 1;
  r->PartsAllocated = 1;
  if (text.Length() > kPartTextCapacity) KeepWholeText(r, text.view());
}

void WriteAsNothing(std::int16_t a) {
  TReading* r = FirstReadingOf(a);
  if (r == nullptr) return;
  KeepFirstReading(a);
  AllocateParts(*r, 1);
  r->Parts[1].Text = "*";
  r->Parts[1].GrammarCode = "d";
  r->Parts[1].OriginalGrammarCode = "d";
  r->PartsUsed = 1;
  r->PartsFound = 1;
  r->PartsAllocated = 1;
}

}  // namespace

bool IsEnglishOnlyFunctionWord(std::string_view form) { return InSortedList(form, kEnglishOnly); }

bool IsDutchOnlyFunctionWord(std::string_view form) { return InSortedList(form, kDutchOnly); }

bool IsPlainlyEnglishSentence() {
  int words = 0;
  int englishWords = 0;
  // Words of the table, and those of them no Dutch dictionary knows.
  int tableWords = 0;
  int unknownWords = 0;
  // Distinct English words: a sentence of prose uses several; a list of
  // option names ("why | why-not") repeats one.
  std::vector<std::string> english;
  // A heading in English title case: capitalised words (and how many of
  // them the Dutch dictionary lacks) with only a title's small words in
  // lower case between them.
  int capitalised = 0;
  int capitalisedUnknown = 0;
  int minorWords = 0;
  bool titleCase = true;
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    const TReading& r = ReadingAt(a);
    if (IsLoopWord(r) || !HasLetter(r.Form.view())) continue;
    // A piece after a hyphen or slash belongs to a name ("why-not").
    const std::string_view written = r.Parts[1].Text.view();
    const bool piece = !written.empty() && (written[0] == '-' || written[0] == '/');
    // Words of letters only: names of packages and versions, the pieces of
    // hyphenated names, single letters and quoted names say nothing of the
    // language.
    const int decoration = DecorationAt(a);
    const bool quoted = decoration < kDecorationUnchanged && decoration / 3 != 0;
    if (!piece && !quoted && !IsLaterCompoundPiece(a) && r.Form.Length() >= 2 && IsPlainWordForm(r.Form.view())) {
      ++tableWords;
      if (r.Source == 0) ++unknownWords;
    }
    if (!piece && !IsLaterCompoundPiece(a) && IsPlainWordForm(r.Form.view())) {
      if (decoration < kDecorationUnchanged && decoration % 3 == kDecorationCaseCapitalised) {
        ++capitalised;
        if (r.Source == 0) ++capitalisedUnknown;
      } else if (decoration % 3 == 0 && InSortedList(r.Form.view(), kTitleMinorWords)) {
        ++minorWords;
      } else {
        titleCase = false;
      }
    }
    // A multi-word entry counts its words.
    const std::string_view form = r.Form.view();
    std::size_t start = 0;
    while (start < form.size()) {
      std::size_t end = form.find(' ', start);
      if (end == std::string_view::npos) end = form.size();
      std::string word(form.substr(start, end - start));
      for (char& c : word) c = static_cast<char>(LoCaseAscii(static_cast<std::uint8_t>(c)));
      if (!word.empty()) {
        ++words;
        if (IsDutchOnlyFunctionWord(word)) return false;
        if (!piece && IsEnglishOnlyFunctionWord(word)) {
          ++englishWords;
          if (std::find(english.begin(), english.end(), word) == english.end()) english.push_back(word);
          // "the" is no Dutch word at all, in no sense: it counts twice
          // ("The setting is ignored.").
          if (word == "the") {
            english.push_back(word);
            ++englishWords;
          }
        }
      }
      start = end + 1;
    }
  }
  // An English sentence that goes on after its colon or semicolon needs no
  // such word ("...; we will study mass-deployment systems;").
  if (PreviousSentenceEnglish && PreviousSentenceGoesOn) return true;
  // Nor does a sentence of four words or more of which at most one in four
  // is a Dutch word ("RAID means Redundant Array of Independent Disks."):
  // what the Dutch dictionary knows of it is English read as Dutch ("of").
  if (tableWords >= 4 && unknownWords * 4 >= tableWords * 3) return true;
  // Nor does a heading in title case whose capitalised words are mostly
  // unknown to the Dutch dictionary, with a title's small words in lower
  // case between them ("Inner Workings of a Computer"): Dutch headings
  // capitalise their first word only, and its small words ("of", "in")
  // are English read as Dutch.
  // Three capitalised words at least: "Debian of Ubuntu" is Dutch.
  if (titleCase && minorWords >= 1 && capitalised >= 3 && capitalisedUnknown * 2 > capitalised) return true;
  // Inside an English paragraph one such word will do, and fewer of them.
  const std::size_t needed = PreviousSentenceEnglish ? 1 : 2;
  const int share = PreviousSentenceEnglish ? 8 : 5;
  return english.size() >= needed && englishWords * share >= words;
}

bool KeepEnglishSentenceAsTyped() {
  const bool english = IsPlainlyEnglishSentence();
  PreviousSentenceEnglish = english;
  PreviousSentenceGoesOn = WordCount >= 1 && (FormAt(WordCount) == ":" || FormAt(WordCount) == ";");
  if (!english) return false;
  ZR_RULE("english-passages/sentence-kept-as-typed", [] {
    // From the last word back, so that each piece still sees the piece
    // before it as the analyser left it.
    for (std::int16_t a = WordCount; a >= 1; --a) {
      if (IsLaterCompoundPiece(a)) {
        WriteAsNothing(a);
      } else if (!IsDutchCaptionLabel(a)) {
        WriteAsTyped(a);
      }
    }
  }());
  return true;
}

void ForgetEnglishPassage() {
  PreviousSentenceEnglish = false;
  PreviousSentenceGoesOn = false;
}

}  // namespace zr
