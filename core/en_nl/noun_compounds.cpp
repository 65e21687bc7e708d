#include "core/en_nl/noun_compounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/chars.h"
#include "core/dictionary/inflection_tables.h"
#include "core/en_nl/dutch_forms.h"
#include "core/en_nl/rule_notation.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/whole_texts.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

using namespace rules;

// The plain vowel of a Latin-1 letter (accents dropped), or 0 for a
// consonant or any other character.
char PlainVowel(char c) {
  const auto u = static_cast<unsigned char>(c);
  switch (u | 0x20) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u': return static_cast<char>(u | 0x20);
    default: break;
  }
  if ((u >= 0xE0 && u <= 0xE4) || (u >= 0xC0 && u <= 0xC4)) return 'a';
  if ((u >= 0xE8 && u <= 0xEB) || (u >= 0xC8 && u <= 0xCB)) return 'e';
  if ((u >= 0xEC && u <= 0xEF) || (u >= 0xCC && u <= 0xCF)) return 'i';
  if ((u >= 0xF2 && u <= 0xF6) || (u >= 0xD2 && u <= 0xD6)) return 'o';
  if ((u >= 0xF9 && u <= 0xFC) || (u >= 0xD9 && u <= 0xDC)) return 'u';
  return 0;
}

// Two vowels that Dutch reads as one sound when they meet.
bool VowelsClash(char last, char first) {
  static constexpr std::array<std::string_view, 15> kOneSound{"aa", "ae", "ai", "au", "ee", "ei", "eu", "ie",
                                                              "ii", "oe", "oi", "oo", "ou", "ui", "uu"};
  const char a = PlainVowel(last);
  const char b = PlainVowel(first);
  if (a == 0 || b == 0) return false;
  const char pair[2] = {a, b};
  for (std::string_view s : kOneSound) {
    if (s == std::string_view(pair, 2)) return true;
  }
  return false;
}

// Pronouns and determiners stand as nouns in the dictionary ("she" zij,
// "that" dat) but are never part of a compound.
constexpr std::string_view kFunctionWords[] = {
    "that",      "this",       "these",    "those",  "it",       "he",      "she",       "they",
    "we",        "you",        "i",        "him",    "her",      "them",    "us",        "me",
    "one",       "ones",       "which",    "who",    "whom",     "what",    "something", "anything",
    "nothing",   "everything", "someone",  "anyone", "everyone", "nobody",  "somebody",  "anybody",
    "everybody", "none",       "all",      "each",   "both",     "either",  "neither",   "other",
    "others",    "another",    "there",    "here",   "itself",   "himself", "herself",   "themselves",
    "yourself",  "myself",     "ourselves"};

// The list's words by their first byte and by their length: a form is
// compared only with the words that begin and end where it does (the tests
// ask it of nearly every noun of a text, and the list is long).
struct FunctionWordIndex {
  static constexpr std::size_t kLongest = 15;
  std::uint64_t byFirst[256] = {};
  std::uint64_t byLength[kLongest + 1] = {};
  constexpr FunctionWordIndex() {
    static_assert(std::size(kFunctionWords) <= 64);
    for (std::size_t i = 0; i < std::size(kFunctionWords); ++i) {
      const std::string_view w = kFunctionWords[i];
      if (w.empty() || w.size() > kLongest) throw "a function word has 1 to kLongest bytes";
      byFirst[static_cast<std::uint8_t>(w[0])] |= std::uint64_t{1} << i;
      byLength[w.size()] |= std::uint64_t{1} << i;
    }
  }
};

constexpr FunctionWordIndex kFunctionWordIndex;

bool IsFunctionWord(const ShortString<40>& form) {
  const std::string_view f = form.view();
  if (f.empty() || f.size() > FunctionWordIndex::kLongest) return false;
  for (std::uint64_t left = kFunctionWordIndex.byFirst[static_cast<std::uint8_t>(f[0])] &
                            kFunctionWordIndex.byLength[f.size()];
       left != 0; left &= left - 1) {
    if (kFunctionWords[std::countr_zero(left)] == f) return true;
  }
  return false;
}

// A word with the ending of an adjective or a participle qualifies the next
// noun rather than compounding with it, even where the dictionary also lists
// it as a noun: the English "useless", "public", "sorting", "terminal", or a
// Dutch adjective used as a noun ("ongelukkige", "tijdelijke").
bool HasAdjectiveEnding(const ShortString<40>& form, const ShortString<29>& dutch) {
  // (Lists of views made when compiled: the test runs for nearly every noun.)
  static constexpr std::string_view kEnglishEndings[] = {"ous", "ful", "ic", "able", "ible",
                                                         "less", "ed", "ing", "ish", "al"};
  static constexpr std::string_view kDutchEndings[] = {"ige", "ische", "lijke", "bare", "ieve", "ele", "ende"};
  // Each ending is held against a word ending in its last letter only. A few
  // nouns in "-ic" are nouns first and compound ("music expression":
  // "muziekuitdrukking", "topic branch").
  const std::string_view f = form.view();
  if (f == "music" || f == "topic" || f == "logic" || f == "traffic") return false;
  if (!f.empty() && std::string_view("slcedgh").find(f.back()) != std::string_view::npos) {
    for (std::string_view ending : kEnglishEndings) {
      if (f.size() > ending.size() + 2 && f.ends_with(ending)) return true;
    }
  }
  const std::string_view d = dutch.view();
  if (d.empty() || d.back() != 'e') return false;
  for (std::string_view ending : kDutchEndings) {
    if (d.size() > ending.size() + 1 && d.ends_with(ending)) return true;
  }
  // A superlative ("voornaamste", "laatste") is an adjective too.
  return d.size() >= 6 && d.ends_with("ste");
}

// The Dutch noun a modifier gives the compound. Where the first sense is an
// adjective standing as a noun ("main": voornaamste) and the dictionary
// offers a plain noun as well ("hoofd"), Dutch compounds with that noun
// ("hoofdserver"); with none, the word is no modifier.
const TReading* CompoundSense(const TReading& r) {
  for (const TReading* x = &r; x != nullptr; x = x->Next) {
    if (x->PartsAllocated == 1 && !HasAdjectiveEnding({}, x->Parts[1].Text)) return x;
  }
  return nullptr;
}

// A word typed as dashes alone ("-", "--").
bool IsDashesOnly(std::string_view form) {
  return !form.empty() && form.find_first_not_of('-') == std::string_view::npos;
}

bool IsPlainWordText(const ShortString<29>& t) {
  return !t.Empty() && !(t == "*") && t.Pos(" ") == 0 && t.Pos("'") == 0 && t.Pos("\"") == 0;
}

// Word a is a noun that can stand as the first element of a compound: a
// known noun in the singular (every reading one: masculine, feminine or
// neuter), typed in lower case (or
// with the sentence's capital), or a name ("Debian", or a word no
// dictionary knows after an article: "the aptitude package").
bool IsModifierNoun(std::int16_t a, bool& name) {
  const TReading& r = ReadingAt(a);
  const int decoration = DecorationAt(a);
  if (decoration >= 3 || !IsWordInSentence(a) || r.PartsAllocated != 1) return false;
  if (!IsPlainWordText(r.Parts[1].Text) || r.Role == "s") return false;
  // A word of signs alone is none: "--" ending a command's options ("the --
  // separator") or standing as a dash between two clauses.
  if (IsDashesOnly(Form(a).view())) return false;
  // A section's number ("C.5.1. Installation") stands before its title, no
  // name of its kind ("C.5.1.-installatie").
  if (Form(a).Length() >= 2 && Form(a).EndsWith(".")) return false;
  // A command of an input language ("\score", "\header") names the kind of
  // its noun as a name does: "het \score-blok".
  if (const std::string_view f = Form(a).view();
      f.size() >= 2 && f[0] == '\\' && IsAsciiLower(static_cast<Byte>(f[1])) && r.Parts[1].Text.view() == f) {
    name = true;
    return true;
  }
  if (r.Source == 0) {
    name = true;
    const bool capitalisedName = r.Parts[1].GrammarCode == "n" && decoration % 3 != 0;
    // (A word typed small with an adjective's ending, "the predefined cost",
    // is rather an adjective no dictionary knows.)
    const bool nameAfterArticle = (r.Parts[1].GrammarCode.Empty() || r.Parts[1].GrammarCode == "n") && a > 1 &&
                                  GC(a - 1) == "t" && !HasAdjectiveEnding(Form(a), {});
    // An abbreviation in capitals is a name as well, after an adjective ("an
    // additional LTSP server") or opening its phrase without an article
    // ("IRC channel to support users"): Dutch joins it to the noun all the
    // same ("IRC-kanaal"), article or not.
    const bool abbreviation = (r.Parts[1].GrammarCode.Empty() || r.Parts[1].GrammarCode == "n") &&
                              decoration % 3 == kDecorationCaseAllCapitals && Form(a).Length() >= 2;
    return capitalisedName || nameAfterArticle || abbreviation;
  }
  // A known name ("aptitude", a place) is joined with a hyphen as well.
  name = r.NounMark == "n" || r.Mark == "n" || r.Mark == "\xA3";
  // So is a capitalised word inside the sentence that the dictionary names
  // with a capital, a key ("the Space key": "de Spatie-toets"); a
  // nationality ("German users": "Duitse gebruikers") is none.
  const std::string_view text = r.Parts[1].Text.view();
  if (a > 1 && decoration % 3 == kDecorationCaseCapitalised && r.Source == 1 && r.Parts[1].GrammarCode == "n" &&
      !name && r.NounMark != "l" && r.Mark != "l" && Form(a).Pos(" ") == 0 && !text.empty() &&
      IsAsciiUpper(static_cast<Byte>(text[0]))) {
    name = true;
    return true;
  }
  if (!(decoration == 0 || (a == 1 && decoration == kDecorationCaseCapitalised))) return false;
  // One English word: "cup of" ("a cup of coffee": "een kopje koffie")
  // measures what follows.
  if (r.Source != 1 || Form(a).Pos(" ") != 0) return false;
  if (Mark(a) == "t" || Form(a) != Lemma(a) || IsFunctionWord(Form(a)) || HasAdjectiveEnding(Form(a), {}) ||
      CompoundSense(r) == nullptr) {
    return false;
  }
  for (const TReading* x = &r; x != nullptr; x = x->Next) {
    if (x->PartsAllocated != 1 || x->Parts[1].GrammarCode != "n") return false;
    const ShortString<1>& c = x->Parts[1].ClassCode;
    if (!(c == "1" || c == "3" || c == "4")) return false;
  }
  return true;
}

// Word b is a known noun, typed in lower case, that can be a compound's
// head: one English word, or several the dictionary gives as one Dutch noun
// ("USB flash drive": "USB-stick").
bool IsHeadNoun(std::int16_t b) {
  if (!IsWordInSentence(b) || b >= WordCount) return false;
  const TReading& r = ReadingAt(b);
  if (r.Source < 1 || (r.Source == 1 && Form(b).Pos(" ") != 0) || DecorationAt(b) != 0 || r.PartsAllocated != 1 ||
      r.Role == "s" || Mark(b) == "t" || IsFunctionWord(Form(b))) {
    return false;
  }
  const TTranslationPart& p = r.Parts[1];
  if (p.GrammarCode != "n" || !IsPlainWordText(p.Text)) return false;
  return p.ClassCode == "1" || p.ClassCode == "2" || p.ClassCode == "3" || p.ClassCode == "4";
}

// Word a stands right after the verb of an instruction (the sentence's
// first word, or a verb after "not"), before a plural noun that cannot be a
// verb: "Check build dependencies", "Do not check build dependencies".
bool IsAfterInstructionVerb(std::int16_t a) {
  const auto b = static_cast<std::int16_t>(a + 1);
  // ("do not" is one word, its "not" emptied.)
  if (GC(a - 1) != "v" || !(a - 1 == 1 || (a > 2 && IsOneOf(Form(a - 2), {"not", "do not"})))) return false;
  // A verb of letting or helping takes a bare verb after it ("Help build
  // packages"), and a modal or an auxiliary opening the sentence is no
  // instruction ("Will process triggers"; "Do not check signatures").
  if (IsOneOf(Lemma(a - 1), {"help", "let", "make", "go", "see", "hear", "watch", "will", "can", "may", "must", "shall",
                             "should", "would", "could", "might", "do", "be", "have"}) ||
      Form(a - 1).Pos(" ") != 0 || PartAt(a - 1, 1).FeatureChars[2] == 'm') {
    return false;
  }
  if (Form(a - 1) != Lemma(a - 1) || !Form(b).EndsWith("s") || Form(b) == Lemma(b) || HasReadingOfClass(b, "v")) {
    return false;
  }
  return true;
}

// Word a is a verb and nothing else, in its base form, right after an
// article and before a noun: English uses it as a noun's modifier ("the
// search pattern", "the install command"), and Dutch writes the verb's stem
// as the compound's first element ("het zoekpatroon", "de
// installeeropdracht"). The stem is the first person's present form, its
// vowel and last consonant spelled as Dutch writes them ("maak", "lees").
// A separable verb is left: its stem does not compound ("weergeven" gives
// "weergave-"). The same compound follows an adjective after the article
// ("the given build profiles"), and an instruction's verb where the head
// is a plural that no verb reads: English sets no bare verb right after
// another ("Check build dependencies", "Do not check build dependencies").
bool VerbStemModifier(std::int16_t a, Str255& stem) {
  if (a < 2 || !IsWordInSentence(a) || DecorationAt(a) != 0) return false;
  if (GC(a - 1) != "t" && !(a > 2 && IsOneOf(GC(a - 1), {"a", "r"}) && GC(a - 2) == "t") &&
      !IsAfterInstructionVerb(a)) {
    return false;
  }
  const TReading& r = ReadingAt(a);
  if (r.Source != 1 || r.Role == "s" || Form(a).Pos(" ") != 0 || Form(a) != Lemma(a) || IsFunctionWord(Form(a)) ||
      HasAdjectiveEnding(Form(a), {})) {
    return false;
  }
  for (const TReading* x = &r; x != nullptr; x = x->Next) {
    if (x->PartsAllocated != 1) return false;
    const TTranslationPart& p = x->Parts[1];
    if (p.GrammarCode != "v" || !(p.ParticleNumber == 0 || p.ParticleNumber == 255) ||
        !IsPlainWordText(p.Text)) {
      return false;
    }
  }
  const TTranslationPart& p = r.Parts[1];
  // A modal or an auxiliary ("can", "will") is no modifier.
  if (p.EntryCode1.Empty() || p.EntryCode1 == "02" || p.FeatureChars[2] == 'm') return false;
  stem = StemChange(p.Text.view(), p, 1);
  return !stem.Empty();
}

// The head's part takes the compound's text. Its stem change (the plural
// "resultaten" of "resultaat") counts its position from the text's start,
// which moves by the modifier's length.
void SetCompoundText(TTranslationPart& head, const std::string& text) {
  const std::size_t shift = text.size() - head.Text.Length();
  unsigned position = 0;
  unsigned record = 0;
  if (DecodeEntryCode2(head.EntryCode2, position, record) && position >= 1) {
    if (position + shift > 255) return;
    head.EntryCode2[1] = static_cast<char>(position + shift);
  }
  head.Text = text;
}

// Word b is a screen's element that a label names: "the Paths dialog",
// "the Text tool", "the Query window".
bool IsLabelledElement(std::int16_t b) {
  return IsOneOf(Form(b), {"dialog", "window", "tool", "menu", "submenu", "button", "tab", "field", "panel", "icon",
                           "toolbar", "option", "checkbox", "command"});
}

// Word b, an -s form that can be a noun or a verb, is the verb of the noun
// phrase that ends in a ("if the program handles errors, ...", "the server
// stores them"): an article or determiner opens that phrase, and what
// follows b opens its object (an article, a determiner, an object pronoun,
// or a plural noun that closes the clause or meets the main verb). Such a phrase reads as subject
// and verb, not as one compound ("programmahandvaten"), even where another
// verb in the sentence had left the noun reading first.
bool IsVerbAfterSubject(std::int16_t a, std::int16_t b) {
  if (a < 2 || b + 1 >= WordCount || !Form(b).EndsWith("s") || Form(b) == Lemma(b)) return false;
  if (!ReadingsCoverCodes(2, b, 1, "v", "n")) return false;
  if (!IsOneOf(Form(a - 1), {"the", "a", "an", "this", "that", "each", "every", "its", "their", "your"})) return false;
  const std::int16_t c = static_cast<std::int16_t>(b + 1);
  if (IsOneOf(Form(c), {"the", "a", "an", "this", "these", "those", "its", "their", "your", "it", "them", "all",
                        "any", "some", "no"})) {
    return true;
  }
  // A plural noun as the whole object: "handles errors," but not the head
  // of a longer compound ("the source files directory").
  return GC(c) == "n" && Form(c).EndsWith("s") && Form(c) != Lemma(c) &&
         (c + 1 >= WordCount || IsOneOf(GC(c + 1), {"**", "c", "p", "v"}));
}

// Word a is a label typed in title case after "the" right before its
// element's noun, which no further noun or name continues ("the Paths
// dialog Tab menu").
bool IsLabelBeforeElement(std::int16_t a) {
  const auto b = static_cast<std::int16_t>(a + 1);
  return a > 1 && Form(a - 1) == "the" && IsLabelledElement(b) &&
         DecorationAt(a) % 3 == kDecorationCaseCapitalised &&
         !(b < WordCount && (GC(b + 1) == "n" || DecorationAt(b + 1) % 3 != 0));
}

// Writes the label after its element's noun (every one-word noun reading
// of it that has room) with its capital, and takes the label's word a out:
// "het venster Query", "het dialoogvenster Lagen".
void PlaceLabelAfterElement(std::int16_t a, std::string label) {
  label[0] = static_cast<char>(UpCaseChar(static_cast<Byte>(label[0])));
  for (TReading* r = FirstReadingOf(a + 1); r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") continue;
    const std::string text = std::string(r->Parts[1].Text.view()) + " " + label;
    if (text.size() <= kPartTextCapacity) r->Parts[1].Text = text;
  }
  RemoveWord(a);
}

// A label of one word the dictionary knows, typed in title case after
// "the", follows its element's noun in Dutch, as the Dutch help translates
// it: "the Layers dialog" "het dialoogvenster Lagen", "the Pointer window"
// "het venster Muisaanwijzer", "the Close button" "de knop Sluiten". The
// word is the one the Dutch menus use (a verb label as the infinitive); a
// word they do not name, a name in capitals or mixed case, and a label
// that goes on into a further noun ("the Paths dialog Tab menu") are left
// to the rules below.
bool PlaceKnownLabel(std::int16_t a) {
  const auto b = static_cast<std::int16_t>(a + 1);
  if (!IsWordInSentence(a) || !IsLabelBeforeElement(a) || !IsHeadNoun(b) || DecorationAt(a) >= 3) return false;
  // An option's or a field's name is often a key typed as the program reads
  // it ("the Columns option" of a configuration file): kept as typed.
  if (IsOneOf(Form(b), {"option", "field", "checkbox"})) return false;
  if (ReadingAt(a).PartsAllocated != 1 || Form(a).Pos(" ") != 0) return false;
  std::string lower(Form(a).view());
  LowerLatin1(lower.data(), lower.size());
  // The dialogs, tools and menus an element's noun names beyond the menus'
  // words (the image editor's docks and tools).
  static constexpr std::pair<std::string_view, std::string_view> kElementLabels[] = {
      {"actions", "acties"},       {"brushes", "penselen"},     {"channels", "kanalen"},
      {"clone", "klonen"},         {"eraser", "gum"},           {"fonts", "lettertypes"},
      {"gradients", "kleurverlopen"}, {"histogram", "histogram"}, {"images", "afbeeldingen"},
      {"layers", "lagen"},         {"navigation", "navigatie"}, {"paintbrush", "penseel"},
      {"palettes", "paletten"},    {"paths", "paden"},          {"patterns", "patronen"},
      {"pencil", "potlood"},       {"pointer", "muisaanwijzer"}, {"smudge", "smeren"},
  };
  std::string label(DutchMenuWord(lower, false));
  for (const auto& [english, dutch] : kElementLabels) {
    if (label.empty() && english == lower) label = dutch;
  }
  // (A label of two words is the menus' "Ongedaan maken" alone.)
  if (label.empty() || (label.find(' ') != std::string::npos && label != "ongedaan maken")) return false;
  PlaceLabelAfterElement(a, label);
  return true;
}

// A file's or a directory's name that no dictionary knows, typed as a path
// or with a dot ("the debian/control file", "the .changes file"), follows
// its noun as Dutch manuals write it: "het bestand debian/control", "het
// bestand .changes"; the name keeps its spelling. A name too long to share
// the noun's text stays where it is, and so does a plural's, whose ending
// goes on the text's end.
bool PlaceFileNameAfterNoun(std::int16_t a) {
  const auto b = static_cast<std::int16_t>(a + 1);
  // (After an article, which then agrees with the noun; a name in quotes or
  // after "or" keeps its place: "a .orig.tar or .tar file".)
  if (!IsWordInSentence(a) || !IsHeadNoun(b) || ReadingAt(a).PartsAllocated != 1 || DecorationAt(a) != 0 || a < 2 ||
      !IsOneOf(Form(a - 1), {"the", "a", "an"}) || !IsOneOf(Form(b), {"file", "directory", "folder"})) {
    return false;
  }
  // (The name's text is its form as typed: no word of a dictionary.)
  const std::string_view name = ReadingAt(a).Parts[1].Text.view();
  if (std::string lower(name); LowerLatin1(lower.data(), lower.size()), lower != Form(a).view()) return false;
  if (name.size() < 2 || name.find_first_of("./") == std::string_view::npos || name.back() == '.' ||
      name.find(' ') != std::string_view::npos) {
    return false;
  }
  for (TReading* r = FirstReadingOf(b); r != nullptr; r = r->Next) {
    if (r->PartsAllocated == 1 && r->Parts[1].GrammarCode == "n" &&
        r->Parts[1].Text.Length() + 1 + name.size() > kPartTextCapacity) {
      return false;
    }
  }
  for (TReading* r = FirstReadingOf(b); r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") continue;
    r->Parts[1].Text = std::string(r->Parts[1].Text.view()) + " " + std::string(name);
  }
  RemoveWord(a);
  return true;
}

// Joins word a into word b (= a + 1) and takes a out of the sentence.
// lastPart: the last part of a's text where the pass built a as a compound
// ("groep" of "gebruikersgroep"), else empty; afterwards the compound's.
bool JoinIntoHead(std::int16_t a, std::string& lastPart) {
  const auto b = static_cast<std::int16_t>(a + 1);
  // A word kept as typed (a key's name, "the Ctrl key") is written by its
  // element and joins no compound: "de Ctrl toets", not the text twice.
  if (ReadingAt(a).Role == kRoleKeyName || ReadingAt(b).Role == kRoleKeyName) return false;
  // An element's noun before a label in title case keeps apart from it:
  // "the option Preview Size" is "de optie voorbeeldgrootte".
  if (IsLabelledElement(a) && Sentence[b].TitleCaseLowered && !Sentence[a].TitleCaseLowered) return false;
  if (PlaceKnownLabel(a)) {
    lastPart.clear();
    return true;
  }
  // (The tests read the sentence and change nothing: each is made once.)
  if (!IsHeadNoun(b)) return false;
  if (PlaceFileNameAfterNoun(a)) {
    lastPart.clear();
    return true;
  }
  // A program's standard streams are one word in Dutch, as its manuals
  // write them: "standard output" standaarduitvoer, "standard input"
  // standaardinvoer, "standard error" standaardfout.
  // (Not where a further noun follows: "standard output field settings".)
  if (Form(a) == "standard" && DecorationAt(a) == 0 && IsOneOf(Form(b), {"output", "input", "error"}) &&
      !(b + 1 < WordCount && GC(b + 1) == "n")) {
    lastPart = PartAt(b, 1).Text.view();
    for (TReading* r = FirstReadingOf(b); r != nullptr; r = r->Next) {
      if (r->PartsAllocated == 1 && r->Parts[1].GrammarCode == "n") {
        SetCompoundText(r->Parts[1], "standaard" + std::string(r->Parts[1].Text.view()));
      }
    }
    RemoveWord(a);
    return true;
  }
  bool name = false;
  const bool isModifier = IsModifierNoun(a, name);
  Str255 stem;
  if (!isModifier && VerbStemModifier(a, stem) &&
      JoinDutchCompound(stem.view(), PartAt(b, 1).Text.view(), CompoundModifier::kVerbStem).size() <= 29) {
    lastPart = PartAt(b, 1).Text.view();
    for (TReading* r = FirstReadingOf(b); r != nullptr; r = r->Next) {
      if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") continue;
      const std::string text = JoinDutchCompound(stem.view(), r->Parts[1].Text.view(), CompoundModifier::kVerbStem);
      if (text.size() <= 29) SetCompoundText(r->Parts[1], text);
    }
    RemoveWord(a);
    return true;
  }
  if (!isModifier) return false;
  if (IsVerbAfterSubject(a, b)) {
    PreferReadingOfClass(b, 'v');
    return false;
  }
  // "source and binary packages": a modifier after "and" or "or" shares
  // its head with the words before it. ("as", read as a conjunction too,
  // names the thing: "also known as LAN access", "LAN-toegang".) After a
  // plural noun the conjunction closed a noun phrase of its own, and the
  // modifier opens the next: "images and audio clips" ("audioclips").
  const bool afterPlural = a > 2 && GC(a - 2) == "n" && Form(a - 2).EndsWith("s") && Form(a - 2) != Lemma(a - 2);
  if (a > 1 && GC(a - 1) == "c" && Form(a - 1) != "as" && !afterPlural) return false;
  // A word no dictionary knows is written as typed ("ColShrink"), as its
  // form holds it; its part's text may not show the capitals.
  const TReading& first = ReadingAt(a);
  const TReading* sense = first.Source == 0 ? &first : CompoundSense(first);
  if (sense == nullptr) return false;
  Str255 written = first.Source == 0 ? Str255(first.Form.view()) : PartOneText(*sense);
  // A name typed in mixed case ("HowTo") or in capitals ("LTSP", "CSV")
  // keeps its capitals in the compound's text ("LTSP-server"), and the
  // compound takes the head's own decoration: the modifier's would write
  // the capitals small, or all of the compound in capitals.
  bool upper = false;
  bool lower = false;
  for (std::size_t i = 1; i < written.view().size(); ++i) {
    const char c = written.view()[i];
    upper = upper || (c >= 'A' && c <= 'Z');
    lower = lower || (c >= 'a' && c <= 'z');
  }
  // A word no dictionary knows shows the capitals as typed ("iPXE"); a
  // known word's text is in lower case and takes its capitals here.
  const bool allCapitals = DecorationAt(a) % 3 == kDecorationCaseAllCapitals;
  const bool keepsCapitals = (upper && lower) || allCapitals;
  if (allCapitals && !upper) {
    std::string capitals(written.view());
    for (char& c : capitals) {
      if (IsAsciiLower(static_cast<Byte>(c))) c = static_cast<char>(UpCaseChar(static_cast<Byte>(c)));
    }
    written = Str255(capitals);
  }
  // A compound joined already ("LXDE-bureaublad") goes on as a noun
  // ("LXDE-bureaubladomgeving").
  const bool joinedAlready = written.Pos("-") != 0;
  if (keepsCapitals && !joinedAlready) name = true;
  const std::string_view modifier = written.view();
  // A label typed in title case after "the" follows its element's noun, as
  // the Dutch help writes it: "het venster Query", "het dialoogvenster
  // Paden", not "het Query-venster". (A name in capitals or mixed case,
  // "iPXE", "GIMP", joins its noun: "het iPXE-menu"; so does one letter,
  // "the X window system", and a noun that goes on into a further noun,
  // "the Paths dialog Tab menu".)
  if (name && !keepsCapitals && !joinedAlready && IsLabelBeforeElement(a) && modifier.size() >= 2) {
    PlaceLabelAfterElement(a, std::string(modifier));
    lastPart.clear();
    return true;
  }
  const CompoundModifier kind = name ? CompoundModifier::kName : CompoundModifier::kNoun;
  // A long name before two nouns that make one word stands apart when the
  // three do not fit in one: "the firmware=never boot parameter" is "de
  // firmware=never opstartparameter", not "de firmware=never-opstart
  // parameter" (the name joined to the first noun, the second left over).
  bool nameAtB = false;
  if (name && !joinedAlready && b + 1 < WordCount && IsHeadNoun(static_cast<std::int16_t>(b + 1)) &&
      IsModifierNoun(b, nameAtB) && !nameAtB) {
    const std::string nouns =
        JoinDutchCompound(PartAt(b, 1).Text.view(), PartAt(b + 1, 1).Text.view(), CompoundModifier::kNoun);
    if (nouns.size() <= 29 && JoinDutchCompound(modifier, nouns, kind).size() > 29) return false;
  }
  // A compound too long with its linking letters is written without them
  // rather than as two words.
  std::string joined = JoinDutchCompound(modifier, PartAt(b, 1).Text.view(), kind, lastPart);
  if (joined.size() > 29 && !lastPart.empty()) {
    lastPart.clear();
    joined = JoinDutchCompound(modifier, PartAt(b, 1).Text.view(), kind, lastPart);
  }
  if (joined.size() > 29) return false;
  const std::string head(PartAt(b, 1).Text.view());
  // Every reading of the head that is one noun takes the modifier: the
  // alternatives are compounds too.
  for (TReading* r = FirstReadingOf(b); r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") continue;
    const std::string text = JoinDutchCompound(modifier, r->Parts[1].Text.view(), kind, lastPart);
    if (text.size() <= 29) SetCompoundText(r->Parts[1], text);
  }
  // The modifier's capitals go with it to the compound, unless its text
  // shows them already.
  if (!keepsCapitals) Sentence[b].Decoration = Sentence[a].Decoration;
  lastPart = head;
  RemoveWord(a);
  return true;
}

// The determiner before a joined compound takes the gender and number of
// the compound's head, its last part: the selection chose it by the first
// noun after it, the modifier ("dat bestand" of "that file list", "die
// kleurenkaart" of "that colormap entry"), but Dutch agrees with the whole
// compound ("die bestandslijst", "dat kleurenkaartitem", "elk
// bestandssysteem"). Only a text the determiner rules write is changed:
// "enige" of a doubt and "dat wil zeggen" stay.
void AgreeDeterminerWithHead(std::int16_t head) {
  if (!IsWordInSentence(head) || GC(head) != "n") return;
  long s = head - 1;
  while (s >= 1 && (IsOneOf(GC(s), {"d", "r"}) ||
                    (GC(s) == "a" && !IsOneOf(Form(s), {"that", "this", "every", "each", "any", "some"}))))
    --s;
  // ("that" may stand as its pronoun reading "dat" before the group.)
  if (s < 1 || !(GC(s) == "a" || (GC(s) == "n" && IsOneOf(Form(s), {"that", "this"})))) return;
  const bool plural = Class(head) == "2";
  const bool neuter = Class(head) == "4";
  struct Choice {
    std::string_view form, common, neuter, plural;
  };
  static constexpr Choice kChoices[] = {
      {"that", "die", "dat", "die"},   {"this", "deze", "dit", "deze"}, {"every", "elke", "elk", "elke"},
      {"each", "elke", "elk", "elke"}, {"any", "elke", "elk", "alle"},  {"some", "wat", "wat", "sommige"},
  };
  // The sentence's first word has its capital in its text already.
  std::string text(Text(s).view());
  const bool capital = !text.empty() && IsAsciiUpper(static_cast<Byte>(text[0]));
  if (capital) text[0] = static_cast<char>(text[0] - 'A' + 'a');
  for (const Choice& c : kChoices) {
    if (Form(s) != c.form) continue;
    // The texts the determiner rules choose among; any other is left.
    if (text != c.common && text != c.neuter && text != c.plural) return;
    // "some" of a quantity stays "wat" before a mass noun.
    if (c.form == "some" && !plural) return;
    std::string chosen(plural ? c.plural : neuter ? c.neuter : c.common);
    if (capital) chosen[0] = static_cast<char>(chosen[0] - 'a' + 'A');
    SetText(s, chosen);
    return;
  }
}

}  // namespace

std::string_view DutchMenuWord(std::string_view lower, bool dashes) {
  static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
      {"advanced", "geavanceerd"}, {"anchor", "anker"},         {"area", "vlak"},
      {"background", "achtergrond"}, {"borders", "randen"},     {"cells", "cellen"},
      {"character", "teken"},      {"close", "sluiten"},        {"colors", "kleuren"},
      {"columns", "kolommen"},     {"copy", "kopi\xEBren"},     {"customize", "aanpassen"},
      {"cut", "knippen"},          {"data", "gegevens"},        {"delete", "verwijderen"},
      {"description", "beschrijving"}, {"dialogs", "dialoogvensters"}, {"edit", "bewerken"},
      {"export", "exporteren"},    {"field", "veld"},           {"file", "bestand"},
      {"find", "zoeken"},          {"footer", "voettekst"},     {"format", "opmaak"},
      {"general", "algemeen"},     {"group", "groeperen"},      {"header", "koptekst"},
      {"image", "afbeelding"},     {"insert", "invoegen"},      {"languages", "talen"},
      {"layer", "laag"},           {"line", "lijn"},            {"load", "laden"},
      {"modify", "aanpassen"},     {"new", "nieuw"},            {"open", "openen"},
      {"options", "opties"},       {"page", "pagina"},          {"paragraph", "alinea"},
      {"paste", "plakken"},        {"preferences", "voorkeuren"}, {"print", "afdrukken"},
      {"properties", "eigenschappen"}, {"redo", "opnieuw"},     {"replace", "vervangen"},
      {"rows", "rijen"},           {"save", "opslaan"},         {"security", "beveiliging"},
      {"select", "selecteren"},    {"shape", "vorm"},           {"sheet", "blad"},
      {"slide", "dia"},            {"spacing", "afstand"},      {"statistics", "statistieken"},
      {"table", "tabel"},          {"templates", "sjablonen"},  {"text", "tekst"},
      {"title", "titel"},          {"toolbars", "werkbalken"},  {"transparency", "transparantie"},
      {"undo", "ongedaan maken"},  {"view", "beeld"},           {"window", "venster"},
      {"windows", "vensters"},
  };
  if (lower == "tools") return dashes ? "extra" : "gereedschap";
  for (const auto& [english, dutch] : kWords) {
    if (english == lower) return dutch;
  }
  return {};
}

std::string_view DutchCompoundJoint(std::string_view noun) {
  struct Joint {
    std::string_view noun;
    std::string_view joint;
  };
  // Where usage differs from the suffixes' rule: measured from the compounds
  // of a Dutch word list (tools/compound_linking.py), in rising order.
  static constexpr Joint kJoints[] = {
#include "compound_linking.inc"
  };
  const auto* found = std::lower_bound(std::begin(kJoints), std::end(kJoints), noun,
                                       [](const Joint& j, std::string_view n) { return j.noun < n; });
  if (found != std::end(kJoints) && found->noun == noun) return found->joint;
  // The suffixes that take the "s" as a rule: "afhankelijkheidsketen",
  // "ontwikkelingsversie", "universiteitsbibliotheek", "vriendschapsband".
  if (noun.ends_with("heid") || noun.ends_with("schap") || noun.ends_with("teit") ||
      (noun.size() >= 6 && noun.ends_with("ing"))) {
    return "s";
  }
  return {};
}

std::string JoinDutchCompound(std::string_view modifier, std::string_view head, CompoundModifier kind,
                              std::string_view modifierLastPart) {
  std::string joined(modifier);
  if (modifier.empty() || head.empty()) return joined + std::string(head);
  const bool isName = kind == CompoundModifier::kName;
  // A modifier that is itself a compound on the same head names the kind
  // already ("aanhalingsteken" + "teken", "zoekmachine" + "machine"): the
  // head is not written twice. The head must be a whole part of some length,
  // not a few letters that happen to end the word.
  if (!isName && head.size() >= 4 && modifier.size() >= head.size() + 3 && modifier.ends_with(head)) {
    return joined;
  }
  // A noun takes its linking letters ("gebruikersnaam", "bestandsserver");
  // a name and a verb's stem take none.
  // A compound joins by its last part: the one given, or the one after a
  // hyphen ("LXDE-bureaublad").
  std::string_view lastPart = modifier.substr(modifier.rfind('-') + 1);
  if (!modifierLastPart.empty() && lastPart.ends_with(modifierLastPart)) lastPart = modifierLastPart;
  const std::string_view joint = kind == CompoundModifier::kNoun ? DutchCompoundJoint(lastPart) : std::string_view{};
  // A head that opens with one letter and a hyphen ("e-mailserver",
  // "e-commerce") keeps that hyphen readable behind a hyphen of its own:
  // "standaard-e-mailserver", "bedrijfs-e-mail", never "standaarde-mailserver".
  const bool letterAndHyphen = head.size() > 2 && head[1] == '-';
  if (!joint.empty() && head.front() != '-') {
    joined += joint;
    if (letterAndHyphen) joined += '-';
  } else if (modifier.back() == '-' || head.front() == '-') {
    // A head typed with its hyphen ("PXE-installation": "-installatie") has
    // one already.
  } else if (isName || letterAndHyphen || VowelsClash(modifier.back(), head.front())) {
    joined += '-';
  }
  joined += head;
  return joined;
}

namespace {

// A label in quotation marks between "the" and its element's noun follows
// that noun in Dutch, as the Dutch help writes it: "the “Brushes” dialog" is
// "het dialoogvenster “Penselen”", "the “Preview Size” submenu" "het
// submenu “Preview Size”" (not "de “Penselen” dialoogvenster", whose article
// agreed with the label). The noun moves to the front of the quotation, so
// the article agrees with it; the quotation marks stay around the label. A
// noun that goes on into a further noun ("the “Tab” menu button") stays.
void PlaceQuotedLabelsAfterElement() {
  const auto quote = [](long x) { return DecorationAt(x) < kDecorationUnchanged ? DecorationAt(x) / 3 : 0; };
  for (std::int16_t s = 2; s + 1 < WordCount; ++s) {
    if (Form(s - 1) != "the" || (quote(s) != 1 && quote(s) != 3)) continue;
    std::int16_t e = s;
    while (quote(e) != 2 && quote(e) != 3 && e < WordCount && e - s < 8) {
      ++e;
      if (quote(e) == 1) break;
    }
    if (quote(e) != 2 && quote(e) != 3) continue;
    const auto b = static_cast<std::int16_t>(e + 1);
    if (b > WordCount || !IsLabelledElement(b) || GC(b) != "n" || !IsHeadNoun(b)) continue;
    if (b < WordCount && (GC(b + 1) == "n" || DecorationAt(b + 1) % 3 != 0)) continue;
    // A label that can be read as a verb ("the “Move” tool") stays after a
    // comma, where the subject of a main clause after an opening clause
    // stands: the rules that put that clause's verb before its subject
    // would take the label for the verb.
    bool verb = false;
    for (std::int16_t x = s; x <= e; ++x) {
      for (const TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
        verb = verb || r->Parts[1].GrammarCode == "v" || r->Parts[1].GrammarCode == "w";
      }
    }
    if (verb && s > 2 && Form(s - 2) == ",") continue;
    MoveWordAfter(static_cast<std::int16_t>(s - 1), b);
    s = b;
  }
}

}  // namespace

void EnglishNounCompoundPass() {
  PlaceQuotedLabelsAfterElement();
  std::string lastPart;
  for (std::int16_t a = 1; a + 1 < WordCount;) {
    if (!JoinIntoHead(a, lastPart)) {
      ++a;
      lastPart.clear();
    } else {
      AgreeDeterminerWithHead(a);
    }
  }
}

}  // namespace zr
