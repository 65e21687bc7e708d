#include "core/model/english_morphology.h"

#include <algorithm>
#include <array>

#include "core/dictionary/data_tables.h"
#include "core/model/cursor.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

// Character i (1-based) of s; NUL outside it, so that the letter before the
// first one, or past a short word's end, is no vowel and no consonant.
char At(std::string_view s, long i) {
  return i >= 1 && i <= static_cast<long>(s.size()) ? s[static_cast<std::size_t>(i - 1)] : '\0';
}

// The final consonants that double after a single short vowel.
bool IsDoublingConsonant(char c) {
  switch (c) {
    case 'b':
    case 'd':
    case 'g':
    case 'l':
    case 'm':
    case 'n':
    case 'p':
    case 'r':
    case 's':
    case 't': return true;
    default: return false;
  }
}

// A "y" after a, e, i, o or u is a vowel glide that takes a plain "-ed"
// (*play*), so this test leaves "y" out.
bool IsVowelWithoutY(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

std::string_view Cut(std::string_view s, std::size_t limit) { return s.substr(0, std::min(s.size(), limit)); }

// The first word of a builder's source and the words after its first blank.
struct FirstWordSplit {
  std::string_view word;
  std::string_view tail;
};

FirstWordSplit SplitAtFirstBlank(std::string_view source) {
  const auto blank = source.find(' ');
  if (blank == std::string_view::npos) return {source, {}};
  return {source.substr(0, blank), Cut(source.substr(blank + 1), kMorphologyTextLimit)};
}

// Most words in -o take a plain "-s" (euros, photos, kilos, radios); only
// the verbs "go" and "do" with their compounds and a closed set of older
// nouns and verbs take "-es".
bool TakesOes(std::string_view w) {
  static constexpr std::array<std::string_view, 22> kOes = {
      "go",   "do",   "undo", "redo",    "outdo",   "overdo", "undergo", "forgo",   "forego",   "potato", "tomato",
      "hero", "echo", "veto", "torpedo", "embargo", "cargo",  "tornado", "volcano", "mosquito", "domino", "no"};
  return w.ends_with('o') && std::find(kOes.begin(), kOes.end(), w) != kOes.end();
}

void AppendTail(Str255& out, std::string_view tail) {
  if (tail.empty()) return;
  out += ' ';
  out += tail;
}

std::string_view IrregularFormView(int record) {
  const std::uint8_t* p = IrregularForms[record].Form;
  if (p == nullptr) return {};
  return std::string_view(reinterpret_cast<const char*>(p + 1), p[0]);
}

// The spelling test for a stressed short last syllable is fooled by verbs
// stressed on an earlier syllable whose last syllable is "-er", "-en", "-on"
// or "-om" behind two consonants: *answer*, *listen*, *happen*, *order*,
// *reckon*, *blossom* keep their single consonant (answered, listening).
// The stressed "-fer" of *transfer* still doubles.
bool EndsInUnstressedSyllable(std::string_view w) {
  if (std::count_if(w.begin(), w.end(), [](char c) { return IsVowelWithoutY(c); }) < 2) return false;
  if (w.ends_with("er")) return true;  // offer, differ, suffer; refer and its kin are listed as stressed
  return w.ends_with("en") || w.ends_with("on") || w.ends_with("om");
}

// Verbs stressed on their last syllable whose spelling looks like an
// unstressed one (a vowel before the consonant pair, or "-er"): their last
// consonant doubles all the same (beginning, referred, omitted, deterred).
// Stress is beyond a spelling rule, so they are listed.
bool IsStressedOnLastSyllable(std::string_view w) {
  static constexpr std::string_view kStressed[] = {
      "begin", "refer",  "prefer", "defer", "confer", "infer",  "deter", "omit",  "emit",
      "remit", "equip",  "repel",  "compel", "expel", "propel", "dispel", "recur", "abet", "transfer"};
  return std::find(std::begin(kStressed), std::end(kStressed), w) != std::end(kStressed);
}

}  // namespace

bool IsEnglishVowel(char c) { return IsVowelWithoutY(c) || c == 'y'; }

void MakeIngForm(std::string_view source, Str255& result) {
  const FirstWordSplit split = SplitAtFirstBlank(source);
  const std::string_view w = split.word;
  Str255 out;
  // "be" is the one verb whose final e is not silent. It is tested on the
  // first word so that *be afraid* becomes *being afraid*.
  if (w == "be") {
    out = "being";
  } else {
    const long n = static_cast<long>(w.size());
    const char last = At(w, n);
    const char before = At(w, n - 1);
    Str255 word(w);
    if (last == 'e') {
      if (before == 'u' || !IsEnglishVowel(before)) {
        word.SetLength(word.Length() - 1);  // make -> making, argue -> arguing
      } else if (w.ends_with("ie")) {
        word.SetLength(word.Length() - 2);  // die -> dying
        word += 'y';
      }  // see -> seeing, dye -> dyeing
    } else if (IsStressedOnLastSyllable(w) ||
               (n > 2 && IsDoublingConsonant(last) && IsEnglishVowel(before) && !IsEnglishVowel(At(w, n - 2)) &&
                (n <= 3 || !IsEnglishVowel(At(w, n - 3))) && !EndsInUnstressedSyllable(w))) {
      word += last;  // run -> running; visit and open keep their consonant
    }
    out = word;
    out += "ing";
  }
  AppendTail(out, split.tail);
  result = out;
}

void MakeSForm(std::string_view source, Str255& result) {
  const FirstWordSplit split = SplitAtFirstBlank(source);
  const std::string_view w = split.word;
  Str255 out;
  if (w == "be") {
    out = "is";
  } else if (w == "have") {
    out = "has";
  } else if (w == "man") {
    out = "men";
  } else if (w == "woman") {
    out = "women";
  } else if (w == "phenomenon") {
    out = "phenomena";
  } else if (w.ends_with('s') || TakesOes(w) || w.ends_with("ch") || w.ends_with('x') || w.ends_with("sh")) {
    out = w;
    out += "es";
  } else if (w.ends_with('y') && !IsEnglishVowel(At(w, static_cast<long>(w.size()) - 1))) {
    out = w.substr(0, w.size() - 1);
    out += "ies";
  } else {
    out = w;
    out += 's';
  }
  AppendTail(out, split.tail);
  result = out;
}

void MakeEdForm(std::string_view source, Str255& result) {
  // "non-" before a verb ("non-install" from "niet-geinstalleerd"): the verb
  // after it takes the ending.
  if (source.size() > 4 && source.starts_with("non-")) {
    Str255 verb;
    MakeEdForm(source.substr(4), verb);
    result = "non-";
    result += verb.view();
    if (result.Length() > kMorphologyTextLimit) result.SetLength(kMorphologyTextLimit);
    return;
  }
  // The word is split at its first blank (*look up*) or, when it has none,
  // at its first hyphen (*cross-check*). A separator at position 1 or 2
  // splits nothing: *x-ray* is one word.
  bool hyphenated = false;
  auto separator = source.find(' ');
  if (separator == std::string_view::npos) {
    separator = source.find('-');
    hyphenated = separator != std::string_view::npos;
  }
  const bool split = separator != std::string_view::npos && separator + 1 >= 3;
  std::string_view head;
  std::string_view tail;
  if (split) {
    head = Cut(source.substr(0, separator), kMorphologyTextLimit);
    tail = Cut(source.substr(separator + 1), kMorphologyTextLimit);
  } else {
    head = Cut(source, kMorphologyTextLimit);
    hyphenated = false;
  }
  if (hyphenated && head == "re") head = tail;  // the verb after "re-"

  const long n = static_cast<long>(head.size());
  const char last = At(head, n);
  const char before = At(head, n - 1);
  const auto vowels = std::count_if(head.begin(), head.end(), IsEnglishVowel);
  // A single vowel, or a consonant pair before the final vowel and
  // consonant, means a stressed short last syllable. The pair is read in the
  // whole source, so behind "re-" it covers the hyphen (*re-entered*).
  // "enter" keeps its r as it does in *entering*: its stress is on the first
  // syllable although the letters look like *admit*.
  const bool doubled =
      IsStressedOnLastSyllable(head) ||
      (IsDoublingConsonant(last) && IsEnglishVowel(before) &&
       (vowels == 1 || (n > 3 && !IsEnglishVowel(At(source, n - 2)) && !IsEnglishVowel(At(source, n - 3)))) &&
       !EndsInUnstressedSyllable(head));
  Str255 word(head);
  if (doubled) word += last;
  if (last == 'y') {
    if (IsVowelWithoutY(before)) {
      word += "ed";  // play -> played
    } else {
      word.SetLength(word.Length() - 1);  // carry -> carried
      word += "ied";
    }
  } else if (last == 'e') {
    word += 'd';
  } else {
    word += "ed";
  }

  Str255 out;
  if (hyphenated && source.starts_with("re-")) {
    out = "re-";
    out += word;
  } else if (hyphenated) {
    out = word;
    out += '-';
    out += tail;
  } else {
    out = word;
    if (split) AppendTail(out, tail);
  }
  if (out.Length() > kMorphologyTextLimit) out.SetLength(kMorphologyTextLimit);
  result = out;
}

Str255 MakeIngForm(std::string_view source) {
  Str255 result;
  MakeIngForm(source, result);
  return result;
}

Str255 MakeSForm(std::string_view source) {
  Str255 result;
  MakeSForm(source, result);
  return result;
}

Str255 MakeEdForm(std::string_view source) {
  Str255 result;
  MakeEdForm(source, result);
  return result;
}

std::uint16_t FindIrregularForm(std::string_view form) {
  const int count = std::min<int>(IrregularFormCount, kMaxIrregularForms);
  if (count <= 0) return 0;
  // Lower bound: the first record not below form, so that of equal forms the
  // first is found.
  int lo = 1;
  int hi = count;
  while (hi > lo) {
    const int mid = (lo + hi) / 2;
    if (CompareViews(form, IrregularFormView(mid)) <= 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return IrregularFormView(hi) == form ? static_cast<std::uint16_t>(hi) : 0;
}

bool HasNoVowelBefore(std::string_view s, std::uint8_t n) {
  long i = 1;
  while (i < n && !IsEnglishVowel(At(s, i))) ++i;
  return i == n;
}

bool IsEnglishSubjectPronoun(std::int16_t a) {
  static constexpr std::array<std::string_view, 6> kPronouns = {"i", "you", "he", "she", "we", "they"};
  const std::string_view form = FormAt(a);
  if (form == "one" && a < WordCount) {
    // The generic "one" before a modal ("one can", "one should"), unless an
    // article or an adjective makes it the noun's stand-in ("the larger one
    // will").
    static constexpr std::array<std::string_view, 9> kModals = {"can",    "could", "may",  "might", "must",
                                                                "should", "would", "will", "shall"};
    const std::string_view next = FormAt(static_cast<std::int16_t>(a + 1));
    if (std::find(kModals.begin(), kModals.end(), next) == kModals.end()) return false;
    if (a == 1) return true;
    const auto& before = GrammarCodeAt(a - 1);
    return !(before == "t" || before == "a");
  }
  return std::find(kPronouns.begin(), kPronouns.end(), form) != kPronouns.end();
}

bool TakesThatClause(std::string_view lemma) {
  static constexpr std::array<std::string_view, 34> kVerbs = {
      "note",    "show",   "indicate", "mean",    "say",    "ensure",  "assume",    "suppose",   "state",
      "notice",  "see",    "know",     "think",   "believe", "find",   "specify",   "realize",   "realise",
      "remember", "imply", "confirm",  "verify",  "check",  "report",  "expect",    "guarantee", "claim",
      "suggest", "recommend", "decide", "demand", "explain", "mention", "require"};
  return std::find(kVerbs.begin(), kVerbs.end(), lemma) != kVerbs.end();
}

bool NounTakesThatClause(std::string_view noun) {
  // ("in mind" is read as one word: what one keeps in mind is a clause.)
  static constexpr std::array<std::string_view, 22> kNouns = {
      "fact",      "possibility", "chance", "likelihood",  "probability", "assumption", "guarantee", "impression",
      "idea",      "notion",      "hope",   "risk",        "danger",      "evidence",   "proof",     "indication",
      "certainty", "expectation", "belief", "presumption", "premise",     "in mind"};
  return std::find(kNouns.begin(), kNouns.end(), noun) != kNouns.end();
}

bool IsAcronymPlural(std::string_view typed) {
  // (The piece after a hyphen keeps its hyphen: "DVD-ROMs".)
  if (typed.starts_with('-')) typed.remove_prefix(1);
  if (typed.size() < 3 || typed.back() != 's') return false;
  typed.remove_suffix(1);
  // (Written the Dutch way, "NIC's", once the lookup has spelled it so.)
  if (typed.ends_with('\'')) typed.remove_suffix(1);
  if (typed.size() < 2) return false;
  bool capital = false;
  for (const char ch : typed) {
    if (ch >= 'A' && ch <= 'Z') {
      capital = true;
    } else if (!(ch >= '0' && ch <= '9')) {
      return false;
    }
  }
  return capital;
}

bool IsEnglishWeekday(std::string_view s) {
  static constexpr std::array<std::string_view, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                                "thursday", "friday", "saturday"};
  return std::find(kWeekdays.begin(), kWeekdays.end(), s) != kWeekdays.end();
}

bool IsSingularNounPhraseAfter(std::int16_t a) {
  // No word follows the last one, and the last one is the sentence end.
  if (a < 0 || a >= WordCount - 1) return false;
  std::int16_t w = static_cast<std::int16_t>(a + 1);
  std::int16_t k = 1;
  std::int16_t status = kStepMoved;
  const auto step = [&] {
    NextPosition(w, k, status);
    return status != kStepAtEdge;
  };
  const auto code_is = [&](std::string_view code) { return GrammarCodeAt(w, k) == code; };
  // Over a run of adjective parts; false when the sentence ends inside it.
  const auto skip_adjectives = [&] {
    while (code_is("a")) {
      if (!step()) return false;
    }
    return true;
  };

  // Opening: at most one adverb, which must qualify an adjective (*very
  // big*). A possessive or determiner right after a is an article of its own
  // (*his dog*).
  bool opened = false;
  if (code_is("d")) {
    if (!step() || !code_is("a")) return false;
    opened = true;
  } else if (code_is("a")) {
    if (ClassCodeAt(w, k) == '\x01') return false;
    opened = true;
  }
  if (opened) {
    if (!skip_adjectives()) return false;
    // Adjectives joined by a conjunction or a comma (*big and old*, *big, old*).
    while (!code_is("n")) {
      if (!code_is("c") && FormAt(w) != ",") return false;
      if (!step() || !code_is("a")) return false;
      if (!skip_adjectives()) return false;
    }
  }

  // The head: a singular noun (masculine, feminine or neuter), not a pronoun
  // of the third person singular.
  if (!code_is("n")) return false;
  const auto& cls = ClassCodeAt(w, k);
  if (cls != "1" && cls != "3" && cls != "4") return false;
  const std::string_view form = FormAt(w);
  return form != "he" && form != "she" && form != "it";
}

}  // namespace zr
