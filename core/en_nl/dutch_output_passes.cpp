#include "core/en_nl/dutch_output_passes.h"
#include "core/model/english_morphology.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/model/rule_trace.h"
#include "core/en_nl/rule_notation.h"
#include "core/base/chars.h"
#include "core/dictionary/inflection_tables.h"
#include "core/en_nl/dutch_verb_forms.h"
#include "core/en_nl/entry_points.h"
#include "core/en_nl/verb_group_rules.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/sentence_passes.h"
#include "core/model/word_edits.h"
#include "core/model/whole_texts.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

using namespace rules;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }

// The place-name mark of the dictionary (Geography).
constexpr std::string_view kPlaceMark = "\xA3";

const ShortString<2>& OrigGC(long x) { return PartAt(x, 1).OriginalGrammarCode; }
char AuxKind(long x) { return PartAt(x, 1).AuxiliaryKind(); }
const ShortString<2>& GCAt(long x, long k) { return GrammarCodeAt(x, k); }
const ShortString<1>& ClassAt(long x, long k) { return ClassCodeAt(x, k); }
// The case number the verb-group pass stored in a noun part ("1" subject).
char Case(long x, long k) { return PartAt(x, k).TensePairs[1].Tense; }

bool IsPronoun(long x) { return IsOneOf(Form(x), {"i", "you", "he", "she", "it", "we", "they"}); }

// Only the letters a to z are raised.
void UpperFirst(ShortString<29>& text) {
  // (After the quotation mark a quoted word's text opens with.)
  const std::size_t i = text.Length() >= 2 && text[1] == '\'' ? 2 : 1;
  if (text.Length() >= i && text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 0x20);
}

// The noun phrase after word a: its head (h, k) when there is one.
bool HeadAfter(long a, std::int16_t& h, std::int16_t& k) {
  h = 0;
  k = 0;
  if (!IsWordInSentence(a)) return false;
  return !ScanNounPhrase(W(a), h, k);
}

// Every allocated part of the word's first reading becomes an empty adverb.
void EmptyAsAdverb(long x) {
  TReading& r = First(x);
  for (int k = 1; k <= r.PartsAllocated; ++k) {
    r.Parts[k].GrammarCode = "d";
    r.Parts[k].Text = "*";
  }
}

// A walk forward from (x, 1), testing that position first, to the first
// part whose code (current or original) is `code`; false at the edge.
bool WalkToCode(long x, std::string_view code, bool original, std::int16_t& w, std::int16_t& p) {
  for (Walk f(x, 1); !f.AtEdge(); f.Forward()) {
    const auto& c = original ? f.Part().OriginalGrammarCode : f.Part().GrammarCode;
    if (c == code) {
      w = f.word;
      p = f.part;
      return true;
    }
  }
  return false;
}

// The first verb part from (x, 1) on whose word is written: the English
// "be" of a progressive writes nothing ("he is reading": "hij leest").
bool WalkToWrittenVerb(long x, std::int16_t& w, std::int16_t& p) {
  for (long from = x; WalkToCode(from, "v", false, w, p); from = w + 1) {
    if (Text(w) != "*" && !Text(w).Empty()) return true;
  }
  return false;
}

// "is" for a present tag, "was" for a past one, nothing ("*") otherwise.
std::string_view TagVerb(const ShortString<40>& form, std::initializer_list<std::string_view> present,
                         std::initializer_list<std::string_view> past) {
  if (IsOneOf(form, present)) return "is";
  if (IsOneOf(form, past)) return "was";
  return "*";
}

// ---- Second loop helpers -------------------------------------------------------------------

// S1's word condition: a capitalised place name not yet moved.
bool IsPlaceNameWord(long x) {
  const int d = DecorationAt(x);
  return Role(x) != "+" && (d == 1 || d == 2) && Mark(x) == kPlaceMark && (GC(x) == "n" || LastGC(x) == "n");
}

// S7.4: "not" goes into the article or "anything" after it.
void NegateInto(long x, std::int16_t s) {
  KeepFirst(x);
  // "not such a" keeps its article after "niet": "drukt niet zo'n melding af".
  if (Text(x) == "zo'n") {
    SetText(x, "niet zo'n");
  } else {
    SetText(x, OrigGC(x) == "t" ? "geen" : "niets");
  }
  KeepFirst(s);
  WriteText(s, "*");
}

// "not ... any" before its noun is "geen" ("levert geen manier",
// "gebruikt geen schijfruimte", was "levert enige manier niet"); "any
// more", "any longer" keep "niet" ("niet meer").
bool NegateAny(long x, std::int16_t s) {
  if (!IsWordInSentence(x) || Form(x) != "any" || x + 1 >= WordCount ||
      IsOneOf(Form(x + 1), {"more", "longer", "further", "way", "time", "case"})) {
    return false;
  }
  KeepFirst(x);
  SetText(x, "geen");
  KeepFirst(s);
  WriteText(s, "*");
  return true;
}

// A verb whose translation ends in a bare noun ("make sense": "zin
// hebben") takes the negation into that noun as "geen": "Het heeft geen
// zin", "Het zou geen zin hebben" (was "heeft zin niet").
bool NegateVerbNoun(std::int16_t w, std::int16_t s) {
  TReading& r = First(w);
  const int last = r.PartsAllocated;
  if (last < 2 || r.Parts[last].GrammarCode != "n" || r.Parts[last - 1].GrammarCode == "t" ||
      r.Parts[last].Text == "*" || r.Parts[last].Text.Empty() || r.Parts[last].Text.size() > 23) {
    return false;
  }
  Str255 text("geen ");
  text += r.Parts[last].Text.view();
  r.Parts[last].Text = text.view();
  KeepFirst(s);
  WriteText(s, "*");
  return true;
}

// A word typed as an option or a path ("-P", "--all", "debian/control"),
// which the dictionaries keep as typed in an adverb's part, names a thing
// as a name does: it may be a clause's subject ("Standaard wordt
// debian/control gelezen").
bool IsTypedName(std::int16_t x) {
  const std::string_view f = Form(x).view();
  if (GC(x) != "d" || f.size() < 2 || f.find(' ') != std::string_view::npos) return false;
  const bool option = f[0] == '-' && (f[1] == '-' || (f[1] >= 'a' && f[1] <= 'z'));
  return option || (f.find('/') != std::string_view::npos && f != "and/or");
}

}  // namespace

// A comma of its own inserted before word x.
void InsertComma(std::int16_t x) {
  if (!InsertWord(x)) return;
  TTranslationPart& comma = Sentence[x].FirstReading->Parts[1];
  comma.GrammarCode = "**";
  comma.OriginalGrammarCode = "**";
  comma.Text = ",";
  Sentence[x].FirstReading->Form = ",";
}

// ---- The question tag ------------------------------------------------------------------------

void NegatedAuxiliaryRule(std::int16_t a) {
  if (a < WordCount - 1 && IsOneOf(Lemma(a), {"do not", "be not", "does not"}) && IsPronoun(a + 1) &&
      Form(a + 2) == "?") {
    KeepFirst(a);
    KeepFirst(a + 1);
    EmptyAsAdverb(a);
    EmptyAsAdverb(a + 1);
    SetText(a + 1, "het niet");
    SetText(a, TagVerb(Form(a), {"do not", "does not", "is not", "are not", "am not"},
                       {"did not", "was not", "were not"}));
    return;
  }
  if (a < WordCount - 2 && IsOneOf(Lemma(a), {"do", "be", "does"}) && Form(a + 1) == "not" && IsPronoun(a + 2) &&
      Form(a + 3) == "?") {
    for (long x = a; x <= a + 2; ++x) {
      KeepFirst(x);
      EmptyAsAdverb(x);
    }
    SetText(a + 1, "het");
    SetText(a + 2, "niet");
    SetText(a, TagVerb(Form(a), {"do", "does", "is", "are", "am"}, {"did", "was", "were"}));
  }
}

void GiveCapitalToOpeningWord(std::int16_t x) {
  TWordSlot& first = Sentence[x];
  if (first.Decoration < kDecorationUnchanged && first.Decoration % 3 == 0 && ReadingAt(x).Source != 0) {
    first.Decoration = static_cast<std::uint8_t>(first.Decoration + kDecorationCaseCapitalised);
    for (TReading* r = first.FirstReading; r != nullptr; r = r->Next) UpperFirst(r->Parts[1].Text);
  }
}

void NegatedAuxiliaryPass() {
  for (std::int16_t s = 1; s <= WordCount - 1; ++s) {
    if ((s < WordCount - 1 && Form(s + 2) == "?") || (s < WordCount - 2 && Form(s + 3) == "?")) {
      ZR_RULE("negated-auxiliaries/question-tag", NegatedAuxiliaryRule(s));
    }
  }
}

// ---- First loop ---------------------------------------------------------------------------------

namespace fixup {

// F1: "..., and I do." ends in "dit doe"; "... I do not." in "dit niet doe".
void SentenceFinalDoRule(std::int16_t s) {
  if (s != WordCount - 1) return;
  // (A person "done" is "klaar", an adjective: "als u klaar bent".)
  const bool applies = (Lemma(s) == "do" && GC(s) != "a" && HasVerbBefore(s)) ||
                       (Form(s) == "not" && s > 1 && Lemma(s - 1) == "do") || Lemma(s) == "do not";
  if (!applies) return;
  // A "do" that the verb order put last keeps the object or phrase it had
  // after it: "U kunt dit met behulp van de opdracht doen" takes no "dit".
  // Nor does a clause whose object opens it ("wat het programma doet").
  for (std::int16_t x = W(s - 1); x >= 1 && !IsOneOf(GC(x), {"v", "w", "c", "2", "6"}) && Form(x) != ","; --x) {
    if (GC(x) == "p" || IsOneOf(Form(x), {"this", "that", "it", "what", "which", "whatever"})) return;
  }
  std::string_view prefix = "dit ";
  std::int16_t t = s;
  if (Form(s) == "not") {
    prefix = "dit niet ";
    KeepFirst(s);
    WriteText(s, "*");
    t = W(s - 1);
  }
  for (TReading* r = FirstReadingOf(t); r != nullptr; r = r->Next) {
    Str255 text(prefix);
    text += GetPartText(t, r->Parts[1]).view();
    SetPartText(t, 1, *r, text.view());
  }
}

// F2: "north Holland" is one name, "Noord-Holland".
bool CompassPointRule(std::int16_t s) {
  if (GC(s) != "n" || Mark(s) != kPlaceMark || s <= 1 || !IsOneOf(Form(s - 1), {"north", "east", "west", "south"})) {
    return false;
  }
  const bool compassAsTyped = DecorationAt(s - 1) == 0;
  for (TReading* r = FirstReadingOf(s - 1); r != nullptr; r = r->Next) {
    r->Mark = kPlaceMark;
    if (compassAsTyped) UpperFirst(r->Parts[1].Text);
  }
  const bool nameAsTyped = DecorationAt(s) == 0;
  for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) {
    ShortString<29>& text = r->Parts[1].Text;
    if (nameAsTyped) UpperFirst(text);
    Str255 joined("-");
    joined += text.view();
    text = joined;
  }
  return true;
}

// A possessor no dictionary knows, with no noun after it that the rule can
// move it behind ("John's.", "John's gizmo" with "gizmo" unknown): it keeps
// its "'s" as typed, so that the possession is not lost with it.
void KeepPossessiveAsTyped(std::int16_t s) {
  for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) {
    if (r->Source != 0 || !(r->Role == "s")) continue;
    Str255 text = PartOneText(*r);
    // "boys'" keeps its apostrophe alone.
    const std::string_view ending = r->Form.EndsWith("'") ? "'" : "'s";
    if (text.empty() || text.EndsWith(ending) || text.Length() + ending.size() > Str255::Capacity()) continue;
    text += ending;
    r->Parts[1].Text = text;
    if (text.Length() > kPartTextCapacity) KeepWholeText(r, text.view());
  }
}

bool HasLeadingQuote(int d) { return (d >= 3 && d <= 5) || (d >= 9 && d <= 11); }
bool HasTrailingQuote(int d) { return d >= 6 && d <= 11; }

// Words t..s stand in quotation marks of their own, held in their part 1
// texts (no longer text kept whole).
bool QuotedOnItsOwn(std::int16_t t, std::int16_t s) {
  if (!HasLeadingQuote(DecorationAt(t)) || !HasTrailingQuote(DecorationAt(s))) return false;
  for (std::int16_t x = t; x <= s; ++x) {
    for (const TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
      if (WholeTextOf(*r) != nullptr) return false;
      const ShortString<29>& text = r->Parts[1].Text;
      if (x == t && !text.StartsWith("'")) return false;
      if (x == s && !text.EndsWith("'")) return false;
    }
  }
  return true;
}

void TakeOwnQuotes(std::int16_t t, std::int16_t s) {
  for (TReading* r = FirstReadingOf(t); r != nullptr; r = r->Next) r->Parts[1].Text.Delete(1, 1);
  for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) {
    ShortString<29>& text = r->Parts[1].Text;
    text.SetLength(text.Length() - 1);
  }
  Sentence[t].Decoration = static_cast<std::uint8_t>(Sentence[t].Decoration - 3);
  Sentence[s].Decoration = static_cast<std::uint8_t>(Sentence[s].Decoration - 6);
}

void GiveOwnQuotesBack(std::int16_t t, std::int16_t s) {
  for (TReading* r = FirstReadingOf(t); r != nullptr; r = r->Next) {
    Str255 text("'");
    text += r->Parts[1].Text.view();
    r->Parts[1].Text = text;
  }
  for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) r->Parts[1].Text += '\'';
  Sentence[t].Decoration = static_cast<std::uint8_t>(Sentence[t].Decoration + 3);
  Sentence[s].Decoration = static_cast<std::uint8_t>(Sentence[s].Decoration + 6);
}

void GiveClosingQuote(std::int16_t x) {
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    Str255 text = PartOneText(*r);
    text += '\'';
    r->Parts[1].Text = text;
    if (text.Length() > kPartTextCapacity) KeepWholeText(r, text.view());
  }
}

bool IsTitle(long x) {
  return DecorationAt(x) == 1 &&
         IsOneOf(Form(x), {"mr.", "mrs.", "ms.", "dr.", "prof.", "mr", "mrs", "ms", "dr", "prof"});
}

// A possessive that ends the clause after a form of "be" ("It is the man's.",
// "The car is John's"): the possession reads "van" before the possessor's
// noun phrase ("Het is van de man."). True when it was written so.
bool PredicatePossessiveRule(std::int16_t s) {
  if (s < WordCount && !IsOneOf(Form(s + 1), {".", ",", ";", ":", "!", "?"})) return false;
  // The possessor's noun phrase: its adjectives, its article or possessive
  // word, the first name or title of a name.
  std::int16_t p = s;
  if (s > 1 && DecorationAt(s) == 1 && (IsTitle(s - 1) || (DecorationAt(s - 1) == 1 && GC(s - 1) == "n"))) --p;
  while (p > 1 && OrigGC(p - 1) == "a" && !(PartAt(p - 1, 1).ClassCode == "\x01")) --p;
  if (p > 1 && (OrigGC(p - 1) == "t" || (OrigGC(p - 1) == "a" && PartAt(p - 1, 1).ClassCode == "\x01"))) --p;
  if (p <= 1 || Lemma(p - 1) != "be") return false;
  for (TReading* r = FirstReadingOf(p); r != nullptr; r = r->Next) {
    // The word as it is written: a long unknown word is more than its part.
    Str255 text("van ");
    if (r->Source == 0) {
      text += PartOneText(*r).view();
      r->Parts[1].Text = text;
      if (text.Length() > kPartTextCapacity) KeepWholeText(r, text.view());
    } else {
      text += GetPartText(p, PartOneText(*r).view()).view();
      SetPartText(p, 1, *r, text.view());
    }
  }
  return true;
}

// F3: the possessor of "'s" follows the possessed noun with "van": "the
// man's dog" reads "de hond van de man", "John's car" "de auto van John".
void PossessiveRule(std::int16_t s) {
  std::int16_t a = 0;
  std::int16_t k = 0;
  if (!HeadAfter(s, a, k)) {
    if (PredicatePossessiveRule(s)) return;
    // A known possessor before a word no dictionary knows, typed small
    // ("the man's gizmo"): that word is its noun ("de gizmo van de man").
    const bool unknownNounAfter = s < WordCount && ReadingAt(s).Source > 0 && GC(s) == "n" &&
                                  ReadingAt(s + 1).Source == 0 && DecorationAt(s + 1) == 0 &&
                                  IsAsciiLower(static_cast<std::uint8_t>(Form(s + 1).First()));
    if (!unknownNounAfter) {
      KeepPossessiveAsTyped(s);
      return;
    }
    a = W(s + 1);
    k = 1;
  }
  // A possessor in quotation marks of its own ('the "man's" car') keeps
  // them around its own words where it moves ('de auto van de "man"'): they
  // come off here, and go back on its texts after the move. (A word longer
  // than a part holds keeps them where they were typed.)
  std::int16_t q = 0;
  if (HasLeadingQuote(DecorationAt(s)) && HasTrailingQuote(DecorationAt(s))) {
    q = s;
  } else if (s > 1 && HasTrailingQuote(DecorationAt(s)) && !HasLeadingQuote(DecorationAt(s)) &&
             HasLeadingQuote(DecorationAt(s - 1)) && !HasTrailingQuote(DecorationAt(s - 1))) {
    q = W(s - 1);
  }
  if (q != 0 && !QuotedOnItsOwn(q, s)) q = 0;
  if (q != 0) TakeOwnQuotes(q, s);
  // A title before a name goes with it: "Mr. Smith's car" reads "de auto
  // van Mr. Smith".
  const bool title = s > 1 && DecorationAt(s) == 1 && IsTitle(s - 1);
  const bool twoWordName =
      title || (s > 1 && GC(s - 1) == "n" && DecorationAt(s - 1) == 1 && Mark(s - 1) != kPlaceMark);
  const std::int16_t t = twoWordName ? W(s - 1) : s;
  // Quotation marks around more than the possessor stay where they were.
  if (q != 0 && q != t) GiveOwnQuotesBack(q, s);
  const bool quoted = q != 0 && q == t;
  // A name typed in capitals that no dictionary knows ("GIMP's foreground
  // color", "KDE's panel") is one too: "de voorgrondkleur van GIMP".
  const bool name =
      DecorationAt(t) == 1 ||
      (DecorationAt(t) == kDecorationCaseAllCapitals && ReadingAt(t).Source == 0 &&
       (t == 1 || !(OrigGC(t - 1) == "t" || (OrigGC(t - 1) == "a" && PartAt(t - 1, 1).ClassCode == "\x01"))));
  // "my sister's bike": the possessive word goes with its possessor ("van
  // mijn zus"), and the possessed noun takes the article in its place. So
  // does a quantifier: "many people's life" reads "het leven van veel
  // mensen", "each user's files" "de bestanden van elke gebruiker".
  Str255 determiner;
  const bool possessiveWord = s > 1 && OrigGC(s - 1) == "a" && PartAt(s - 1, 1).ClassCode == "\x01" &&
                              IsOneOf(Form(s - 1), {"my", "your", "his", "her", "its", "our", "their"});
  const bool quantifier = s > 1 && IsOneOf(Form(s - 1), {"many", "some", "all", "each", "every", "other", "several",
                                                         "few", "most", "both"});
  if (!name && t == s && (possessiveWord || quantifier) && (GCAt(a, k) == "n" || ReadingAt(a).Source == 0)) {
    determiner = Text(s - 1).view();
    if (!determiner.empty()) determiner[1] = static_cast<char>(LoCaseChar(determiner.Byte(1)));
    KeepFirst(s - 1);
    SetText(s - 1, ClassAt(a, k) == "4" ? "het" : "de");
  }
  // The possessive is done: the possessor is not taken for one again where
  // it lands.
  for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) r->Role.Clear();
  for (TReading* r = FirstReadingOf(t); r != nullptr; r = r->Next) {
    r->Role.Clear();
    TTranslationPart& p1 = r->Parts[1];
    // A name no dictionary knows ("John's") is a possessor too.
    if (p1.GrammarCode != "n" && !(name && r->Source == 0) && !title) continue;
    // The word as it is written: a long unknown word is more than its part.
    const Str255 written = PartOneText(*r);
    const std::string_view quote = quoted ? "'" : "";
    if (name) {
      Str255 text("van ");
      text += quote;
      text += written.view();
      p1.Text = text;
      if (text.Length() > kPartTextCapacity) KeepWholeText(r, text.view());
    } else if (!determiner.empty()) {
      Str255 text("van ");
      text += determiner.view();
      text += ' ';
      text += quote;
      text += GetPartText(t, written.view()).view();
      SetPartText(t, 1, *r, text.view());
    } else {
      Str255 text(p1.ClassCode == "4" ? "van het " : "van de ");
      text += quote;
      text += GetPartText(t, written.view()).view();
      SetPartText(t, 1, *r, text.view());
    }
  }
  // An unknown name opening the sentence ("John's car is red") keeps its
  // capital as its own where it moves: the sentence's capital goes to the
  // word that then opens the sentence.
  if (name && t == 1 && (ReadingAt(1).Source == 0 || title) &&
      Sentence[1].Decoration % 3 == kDecorationCaseCapitalised) {
    Sentence[1].Decoration = static_cast<std::uint8_t>(Sentence[1].Decoration - 1);
    auto raise = [](auto& text) {
      const auto at = text.view().find(' ');
      if (at != std::string_view::npos && at + 2 <= text.Length()) {
        text[at + 2] = static_cast<char>(UpCaseChar(text.Byte(at + 2)));
      }
    };
    for (TReading* r = FirstReadingOf(1); r != nullptr; r = r->Next) {
      if (Str255* whole = KeptWholeTextOf(r); whole != nullptr && WholeTextOf(*r) != nullptr) raise(*whole);
      raise(r->Parts[1].Text);
    }
  }
  // A name without article or determiner before it ("John's car") leaves
  // its noun without one: the Dutch noun takes the article ("de auto van
  // John"), written where the noun phrase opens, before its adjectives and
  // adverbs ("John's very old car": "de erg oude auto van John").
  if (name && GCAt(a, k) == "n" &&
      (t == 1 || !(OrigGC(t - 1) == "t" || (OrigGC(t - 1) == "a" && PartAt(t - 1, 1).ClassCode == "\x01")))) {
    const std::string_view article = ClassAt(a, k) == "4" ? "het " : "de ";
    const std::int16_t opener = a > s + 1 ? W(s + 1) : a;
    const std::int16_t part = opener == a ? k : 1;
    TReading& first = First(opener);
    // The word keeps its capital as typed and the article takes none:
    // "de Dogggg", not "De dogggg".
    Str255 text(article);
    if (part == 1) {
      text += PartOneText(first).view();
      first.Parts[1].Text = text;
      if (text.Length() > kPartTextCapacity) KeepWholeText(&first, text.view());
    } else {
      text += GetPartText(opener, first.Parts[part]).view();
      SetPartText(opener, part, first, text.view());
    }
  }
  // A compound head ("the man's car key") or a head before its verb takes
  // the possessor after its last noun.
  if (a < WordCount - 1 && GC(a + 1) == "n" &&
      (OrigGC(a) == "a" || a + 2 == WordCount || (a < WordCount - 2 && (GC(a + 2) == "v" || Form(a + 2) == ",")))) {
    ++a;
  }
  if (t == s) {
    MoveWordBefore(W(a + 1), s);
  } else {
    // The last word first, then the first before it: a name's own capital
    // is never taken for the sentence's, as it would be if the second word
    // moved from the sentence's first place.
    MoveWordBefore(W(a + 1), s);
    MoveWordBefore(a, W(s - 1));
  }
  // The possessor's last word now stands at a.
  if (quoted) GiveClosingQuote(a);
}

// F4: "om ... om te": only the first "om" is written.
void RepeatedOmRule(std::int16_t s) {
  const TReading& first = ReadingAt(s);
  for (std::int16_t k = 1; k <= first.PartsAllocated; ++k) {
    if (PartAt(s, k).Text != "om") continue;
    Walk f(s, k);
    f.Forward();
    while (!f.AtEdge()) {
      TTranslationPart& p = First(f.word).Parts[f.part];
      if (p.Text == "om") {
        p.Text = "*";
      } else if (p.Text.Length() >= 3 && p.Text.Pos(" ") == 3 && p.Text.StartsWith("om")) {
        p.Text.Delete(1, 3);
      } else {
        break;
      }
      f.Forward();
    }
  }
}

}  // namespace fixup

namespace fixup {

// "not yet" is "nog niet" in Dutch: the two words are written as one
// negation, which then stands where "niet" would ("hebt de oplossing nog
// niet bekeken").
void NotYetRule(std::int16_t s) {
  if (s >= WordCount - 1 || Form(s) != "not" || Form(s + 1) != "yet") return;
  if (Text(s) != "niet" || Text(s + 1) != "nog") return;
  KeepFirst(s);
  KeepFirst(s + 1);
  SetText(s, "nog niet");
  WriteText(s + 1, "*");
}

// "them" as the object of a verb is "ze", the unstressed form Dutch uses
// for people and things alike ("U kunt ze verwijderen", "door ze samen op
// te tellen"); "hen" is for people only, and stays after a preposition
// ("van hen", "houden van hen"). A gerund's object follows its preposition
// once the gerund has gone to the clause's end ("door hen ... toe te
// voegen"): there it is the gerund's object still.
void ObjectThemRule(std::int16_t s) {
  if (s < 2 || Form(s) != "them" || Text(s) != "hen") return;
  const std::int16_t before = W(s - 1);
  // A verb's empty slot for a particle placed elsewhere is no preposition
  // ("U hebt ze nodig", "Het evalueert ze niet").
  const TReading& r = First(before);
  const bool emptySlot = r.PartsUsed >= 2 && (r.Parts[r.PartsUsed].Text == "*" || r.Parts[r.PartsUsed].Text.Empty());
  if (LastGC(before) == "p" && !emptySlot) {
    bool gerundObject = false;
    for (std::int16_t x = W(s + 1); x < WordCount && !gerundObject; ++x) {
      if (IsOneOf(Form(x), {",", ";", ":", "(", ")"})) break;
      const std::string_view text = Text(x).view();
      gerundObject = GC(x) == "v" && Form(x).EndsWith("ing") &&
                     (text.starts_with("te ") || text.find(" te ") != std::string_view::npos);
    }
    if (!gerundObject || !IsOneOf(Form(before), {"by", "without", "instead of", "rather than", "rather than"})) return;
  }
  KeepFirst(s);
  SetText(s, "ze");
}

}  // namespace fixup

namespace fixup {

bool IsMonthForm(long x) {
  return IsOneOf(Form(x), {"january", "february", "march", "april", "may", "june", "july", "august", "september",
                           "october", "november", "december"});
}

// The digits of a day of the month written after it ("2", "2nd", read "2e"):
// one or two digits, 1 to 31, an ordinal ending allowed. 0 when it is none.
int DayOfMonth(long x) {
  const std::string_view form = Form(x).view();
  std::size_t n = 0;
  int day = 0;
  while (n < form.size() && n < 3 && form[n] >= '0' && form[n] <= '9') day = day * 10 + (form[n++] - '0');
  if (n == 0 || n > 2 || day < 1 || day > 31) return 0;
  const std::string_view rest = form.substr(n);
  return rest.empty() || rest == "e" || rest == "st" || rest == "nd" || rest == "rd" || rest == "th" ? day : 0;
}

// A date writes the day before its month, as a cardinal, and the year after
// it without a comma: "July 2nd 2001" and "July 2, 2001" read "2 juli 2001".
void DayBeforeMonthRule(std::int16_t s) {
  if (s + 1 > W(WordCount - 1) || !IsMonthForm(s) || GC(s) != "n" || !IsOneOf(GC(s + 1), {"u", "01"})) return;
  const int day = DayOfMonth(s + 1);
  if (day == 0) return;
  const std::string digits = std::to_string(day);
  for (TReading* r = FirstReadingOf(s + 1); r != nullptr; r = r->Next) r->Parts[1].Text = digits;
  MoveWordAfter(static_cast<std::int16_t>(s - 1), static_cast<std::int16_t>(s + 1));
  const std::int16_t comma = static_cast<std::int16_t>(s + 2);
  if (comma + 1 <= W(WordCount - 1) && Form(comma) == "," && GC(comma + 1) == "01" && Form(comma + 1).Length() == 4) {
    DropWord(comma);
  }
}

// A gerund after a preposition other than "by", "without" and "instead of"
// is an infinitive used as a noun: "het" before it, "van" before its
// object ("voor het lezen van het boek", "aan het kopen van een auto"). A
// further gerund joined by a comma, "and" or "or" shares the "het": "het
// downloaden, installeren en verwijderen van pakketten".
void NominalGerundRule(std::int16_t s) {
  if (s < 1 || !Form(s).EndsWith("ing") || GC(s) != "v" || Role(s) == "+") return;
  // "due to being unmaintained": "being" with its predicate makes no noun.
  if (Form(s) == "being" && s >= 2 && Form(s - 1).EndsWith(" to")) return;
  const std::string_view text = Text(s).view();
  if (text.empty() || text == "*" || text.starts_with("te ") || text.find(" te ") != std::string_view::npos) return;
  // "to" as a preposition before a gerund and its object too: "equivalent
  // to starting the program" takes "het starten van het programma" (a lone
  // -ing word after it may be a name: "trickled down to testing").
  const bool gerundAfterTo = s >= 2 && s < WordCount - 1 && Form(s - 1) == "to" && LastGC(s - 1) == "p" &&
                             Form(s) != Lemma(s) && IsOneOf(GC(s + 1), {"t", "a"});
  const bool afterPreposition =
      s >= 2 && (LastGC(s - 1) == "p" || (Form(s - 1).Pos(" ") == 0 && Text(s - 1) != "*" && !Text(s - 1).Empty())) &&
      (EndsInNominalGerundPreposition(Form(s - 1).view()) || gerundAfterTo) &&
      !(IsOneOf(Form(s - 1), {"when", "while", "once"}) && OpensClauseAfterConjunction(s));
  // So is the gerund a verb takes for its object: "raden het gebruiken
  // van het menu aan", and the one after a noun of failure, with "bij":
  // "Fout bij het lezen van de server".
  const bool afterFailure = s >= 2 && LastGC(s - 1) == "n" && IsFailureNounForm(Form(s - 1).view()) &&
                            (s == 2 || Form(s - 2) == ":");
  const bool afterVerb = (s >= 2 && GC(s - 1) == "v" && TakesGerundObject(Form(s - 1).view())) || afterFailure;
  const bool joined =
      s > 2 && IsOneOf(Form(s - 1), {",", "and", "or"}) && Role(s - 2) == "+" && Form(s - 2).EndsWith("ing");
  // A gerund that is the sentence's subject: "Het lezen van boeken is leuk".
  const bool subject = IsGerundSubject(s) && (text.starts_with("het ") || text.starts_with("Het "));
  if (!afterPreposition && !afterVerb && !joined && !subject) return;
  KeepFirst(s);
  First(s).Role = "+";
  if (afterPreposition && IsOneOf(Form(s - 1), {"when", "while"})) {
    const bool when = Form(s - 1) == "when";
    KeepFirst(s - 1);
    SetText(s - 1, when ? "bij" : "tijdens");
    SetGC(s - 1, "p");
  }
  if ((afterPreposition || afterVerb) && !text.starts_with("het ")) {
    Str255 t(afterFailure ? "bij het " : "het ");
    t += text;
    WriteText(s, t.view());
  }
  // "it" and "them" as its object read "ervan" after it: "bij het
  // gebruiken ervan", "na het lezen ervan".
  if ((afterPreposition || afterVerb) && s < WordCount - 1 && IsOneOf(Form(s + 1), {"it", "them"}) &&
      Text(s + 1) != "*" && !Text(s + 1).Empty()) {
    KeepFirst(s + 1);
    WriteText(s + 1, "ervan");
    return;
  }
  // "this" and "that" standing alone as its object (no noun or adjective
  // after them) read "hiervan"/"daarvan": "voor het doen hiervan", not
  // "voor het doen van dit".
  if ((afterPreposition || afterVerb) && s <= WordCount - 2 && IsOneOf(Form(s + 1), {"this", "that"}) &&
      Text(s + 1) != "*" && !Text(s + 1).Empty() && !IsOneOf(GC(s + 2), {"n", "a", "s", "r", "y", "u", "01", ""})) {
    KeepFirst(s + 1);
    WriteText(s + 1, Form(s + 1) == "this" ? "hiervan" : "daarvan");
    return;
  }
  // A name kept as typed (an option, a key, a word no dictionary knows) is
  // an object as a noun is: "het instellen van Aptitude::Theme op ...".
  const bool keptName = s < WordCount - 1 && !Text(s + 1).Empty() && Text(s + 1) != "*" &&
                        ((ReadingAt(W(s + 1)).Source == 0 && GC(s + 1).Empty()) ||
                         (GC(s + 1) == "d" && IsOptionName(Form(s + 1).view())));
  if (s >= WordCount - 1 || (!keptName && !IsOneOf(GC(s + 1), {"t", "a", "n"})) || IsPronoun(s + 1)) return;
  // A verb with its own preposition takes its object after it: "het
  // drukken op de knop".
  const TReading& verb = First(s);
  for (int k = 2; k <= verb.PartsAllocated; ++k) {
    if (verb.Parts[k].GrammarCode == "p" && verb.Parts[k].Text != "*" && !verb.Parts[k].Text.Empty()) return;
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  // An article opens the object whatever word the dictionaries lack before
  // its noun: "bij het gebruiken van een packaging hulpmiddel".
  const bool articleAfter = IsOneOf(Form(s + 1), {"a", "an", "the"}) && GC(s + 1) == "t";
  if (!keptName && !articleAfter && (!HeadAfter(s, h, k) || GCAt(h, k) != "n")) return;
  const std::int16_t at = W(s + 1);
  // The main clause after an opening phrase still finds its verb group
  // ("Bij het gebruiken van het programma, worden de bestanden verwijderd").
  if (!InsertWordKeepingLinks(at)) return;
  // (An adverb's code: the preposition rules, which give a bare noun an
  // article, leave it alone.)
  TTranslationPart& van = Sentence[s + 1].FirstReading->Parts[1];
  van.GrammarCode = "d";
  van.OriginalGrammarCode = "d";
  van.Text = "van";
}

// A quantifier before "of" and a pronoun standing alone takes the pronoun
// as "ervan", "hiervan" or "daarvan", as Dutch says it of things: "some of
// them" "sommige ervan", "most of these" "de meeste hiervan", "one of
// those" "een daarvan", "all of these" "al deze" (was "wat van hen", "al de
// deze"). "all of them/it" and "any of" depend on where they stand: left.
void QuantifierOfPronounRule(std::int16_t s) {
  if (s + 2 > W(WordCount - 1) || Form(s + 1) != "of") return;
  const std::string_view pronoun = Form(s + 2).view();
  const bool personal = pronoun == "them" || pronoun == "it";
  const bool near = pronoun == "these" || pronoun == "this";
  if (!personal && !near && pronoun != "those" && pronoun != "that") return;
  // A demonstrative before a noun or an adjective is a determiner ("most of
  // these options"): the rules of noun phrases deal with it.
  if (!personal && (s + 3 > W(WordCount - 1) || IsOneOf(GC(s + 3), {"n", "a", "s", "r", "y", "u", "01", ""}))) {
    return;
  }
  const std::string_view q = Form(s).view();
  const bool plural = pronoun != "it" && pronoun != "this" && pronoun != "that";
  std::string_view dutch;
  if (q == "all") {
    if (personal || !plural) return;
    KeepFirst(s);
    KeepFirst(s + 1);
    KeepFirst(s + 2);
    SetText(s, "al");
    WriteText(s + 1, "*");
    SetGC(s + 1, "d");  // no preposition left to give the pronoun an article
    WriteText(s + 2, near ? "deze" : "die");
    return;
  }
  if (q == "some") {
    dutch = plural ? "sommige" : "een deel";
  } else if (q == "most") {
    dutch = plural ? "de meeste" : "het meeste";
  } else if (q == "many") {
    dutch = "veel";
  } else if (q == "none") {
    dutch = "geen";
  } else if (q == "each" && plural) {
    dutch = "elk";
  } else if (q == "one" && plural && (s == 1 || !IsOneOf(Form(s - 1), {"each", "every", "any", "either"}))) {
    dutch = "een";
  } else {
    return;
  }
  KeepFirst(s);
  KeepFirst(s + 1);
  KeepFirst(s + 2);
  SetText(s, dutch);
  WriteText(s + 1, personal ? "ervan" : near ? "hiervan" : "daarvan");
  SetGC(s + 1, "d");
  WriteText(s + 2, "*");
}

// "some of" before a determiner is "sommige van" before a plural noun
// ("sommige van de pakketten") and "een deel van" before a singular one
// ("een deel van de tekst"); "wat van de" is no Dutch.
void SomeOfDeterminerRule(std::int16_t s) {
  const std::int16_t last = W(WordCount - 1);
  if (s + 3 > last || Form(s) != "some" || Form(s + 1) != "of") return;
  if (!IsOneOf(Form(s + 2),
               {"the", "these", "those", "this", "that", "my", "your", "his", "her", "its", "our", "their"})) {
    return;
  }
  const std::string_view text = Text(s).view();
  if (text != "wat" && text != "Wat") return;
  for (std::int16_t x = s + 3; x <= last && x <= s + 6; ++x) {
    if (GC(x) == "n") {
      // The last noun of a run is the head: "een deel van de
      // Apache-configuratie directives" reads the plural "directives".
      while (x < last && GC(x + 1) == "n") ++x;
      const std::string_view noun = Form(x).view();
      const bool plural = noun.size() > 2 && noun.ends_with('s') && !noun.ends_with("ss");
      KeepFirst(s);
      SetText(s, plural ? "sommige" : "een deel");
      return;
    }
    if (!IsOneOf(GC(x), {"a", "r", "y", "u", "d"})) return;
  }
}

// "most" as the determiner of a noun phrase is "de meeste" ("de meeste
// gebruikers", "de meeste van de bestanden"); "most of the time" is
// "meestal".
void MostDeterminerRule(std::int16_t s) {
  if (s + 1 > W(WordCount - 1) || Form(s) != "most" || (GC(s) == "d" && Form(s + 1) != "of")) return;
  const std::string_view text = Text(s).view();
  if (text.size() < 5 || (text.substr(1) != "eest" && text.substr(1) != "eeste") || (text[0] | 0x20) != 'm') return;
  if (s + 3 <= W(WordCount - 1) && Form(s + 1) == "of" && Form(s + 2) == "the" && Form(s + 3) == "time") {
    KeepFirst(s);
    SetText(s, "meestal");
    for (std::int16_t x = s + 1; x <= s + 3; ++x) {
      KeepFirst(x);
      WriteText(x, "*");
    }
    return;
  }
  // After an article or a possessive it has its determiner ("for the most
  // part"); before an adjective it may be the superlative ("most common").
  // Adjectives may stand between it and the noun ("most modern networks",
  // "de meeste moderne netwerken").
  std::int16_t noun = W(s + 1);
  while (noun < W(WordCount - 1) && GC(noun) == "a") noun = W(noun + 1);
  if (!(Form(s + 1) == "of" || GC(noun) == "n")) return;
  if (s > 1 && (IsOneOf(GC(s - 1), {"t", "s"}) || (GC(s - 1) == "a" && !IsOneOf(Form(s - 1), {"which", "what"})))) {
    return;
  }
  KeepFirst(s);
  SetText(s, "de meeste");
}

// "these"/"those" as the subject of "are"/"were" before a noun phrase that
// opens with an article, a possessive or a quantifier present what follows:
// Dutch says "dit"/"dat" ("Dit zijn de opties", "Dat waren de dagen"); before
// an adjective or a participle "deze zijn oud" stays. So does a bare noun
// phrase, a noun or an adjective before its noun ("These are settings that
// ...": "Dit zijn instellingen die ...", "Dit zijn belangrijke bestanden").
void PresentingDemonstrativeRule(std::int16_t s) {
  if (s + 2 > W(WordCount - 1) || !IsOneOf(Form(s), {"these", "those"}) || !IsOneOf(Form(s + 1), {"are", "were"})) {
    return;
  }
  if (s > 1 && !IsOneOf(Form(s - 1), {",", ":", ";", "(", "and", "but"})) return;
  const bool bareNounPhrase = GC(s + 2) == "n" || (GC(s + 2) == "a" && s + 3 <= W(WordCount - 1) && GC(s + 3) == "n");
  if (!bareNounPhrase && !IsOneOf(Form(s + 2), {"the", "a", "an", "my", "your", "his", "her", "its", "our", "their",
                                                "some", "all", "two", "three", "several", "many", "only", "just"})) {
    return;
  }
  // A passive ("These are all listed") keeps its subject.
  if (Text(s + 1) != "zijn" && Text(s + 1) != "waren") return;
  const Str255 text = Text(s);
  const bool these = Form(s) == "these";
  if (text.view() != (these ? "Deze" : "Die") && text.view() != (these ? "deze" : "die")) return;
  KeepFirst(s);
  SetText(s, these ? "dit" : "dat");
}

}  // namespace fixup

void FixupFirstLoop() {
  using namespace fixup;
  const std::int16_t last = W(WordCount - 1);
  for (std::int16_t s = 1; s <= last; ++s) {
    NotYetRule(s);
    DayBeforeMonthRule(s);
    ObjectThemRule(s);
    QuantifierOfPronounRule(s);
    MostDeterminerRule(s);
    SomeOfDeterminerRule(s);
    PresentingDemonstrativeRule(s);
    NominalGerundRule(s);
    SentenceFinalDoRule(s);
    if (CompassPointRule(s)) continue;
    if (Role(s) == "s") {
      PossessiveRule(s);
    } else {
      RepeatedOmRule(s);
    }
  }
}

// ---- Second loop ---------------------------------------------------------------------------------

namespace fixup {

// S1: place names before a noun follow it: "Amsterdam station" reads
// "station in het Amsterdam".
bool PlaceNameRunRule(std::int16_t s) {
  if (!IsPlaceNameWord(s)) return false;
  std::int16_t e = W(s + 1);
  while (e < WordCount && IsPlaceNameWord(e)) ++e;
  if (!(e < WordCount && GC(e) == "n" && DecorationAt(e) == 0 && NextIsClauseBreak(e))) return true;
  for (std::int16_t x = s; x < e; ++x) First(x).Role = "+";
  for (std::int16_t n = 0; n < e - s; ++n) MoveWordBefore(W(e + 1), s);
  // The noun now stands at s, the run after it; "in het" goes directly
  // after the noun, before the whole run.
  const std::int16_t at = W(s + 1);
  if (InsertWord(at)) {
    TTranslationPart& p = Part1(at);
    p.GrammarCode = "d";
    p.Text = kPlaceNameLinkText;
  }
  return true;
}

// A verb that moves before its subject leaves its fixed preposition, which
// becomes a word of its own, before the object.
void KeepPrepositionBeforeObject(std::int16_t s) {
  TReading& verb = First(s);
  if (verb.PartsAllocated >= 2 && verb.Parts[2].GrammarCode == "p" && verb.Parts[2].Text != "*" &&
      !verb.Parts[2].Text.Empty() && s < WordCount) {
    const Str255 preposition = GetPartText(s, verb.Parts[2]);
    verb.Parts[2].Text = "*";
    verb.Parts[2].GrammarCode = kNulCode;
    InsertParticleWord(W(s + 1), preposition.view());
  }
}

// S2: in a question the main verb takes its auxiliary's place: "Does he
// walk?" reads "Loopt hij?".
void QuestionVerbRule(std::int16_t s) {
  if (GC(s) != "v" || Form(WordCount) != "?") return;
  const std::int16_t lw = PartAt(s, 1).LinkedWord;
  if (!(lw > 0 && lw < s)) return;
  const char kind = AuxKind(lw);
  const bool qualifies =
      (kind == 's' && Lemma(lw) != "have been" && !(lw > 1 && Form(lw - 1) == "will")) || kind == 'w' || kind == 'd';
  if (!qualifies) return;
  // A fixed preposition of the verb stays before its object: "Houdt zij van
  // de kat?", not "Houdt van zij de kat?".
  KeepPrepositionBeforeObject(s);
  // The verb moves first: the move hands the auxiliary's opening quote
  // ("Do you ...) to the verb, which an emptied auxiliary no longer has.
  MoveWordAfter(W(lw - 1), s);
  WriteText(lw + 1, "*");
}

// In a passive question the copy of the opening "was"/"were" before the
// participle carries the Dutch "werd"/"werden": it takes the opening
// word's place, which is then written as nothing ("Werd de brief
// geschreven?").
void PassiveQuestionRule(std::int16_t s) {
  if (Form(WordCount) != "?" || s <= 2 || s >= WordCount - 1 || Lemma(s) != "be") return;
  bool participle = false;
  for (std::int16_t x = W(s + 1); x < WordCount && !participle; ++x) {
    participle = GC(x) == "w" && PartAt(x, 1).LinkedWord == s;
  }
  if (!participle) return;
  std::int16_t opening = 0;
  for (std::int16_t x = 1; x < s - 1 && opening == 0; ++x) {
    if (Lemma(x) == "be" && Form(x) == Form(s) && GC(x) == "v") opening = x;
  }
  if (opening == 0) return;
  MoveWordAfter(W(opening - 1), s);
  KeepFirst(opening + 1);
  WriteText(opening + 1, "*");
}

bool IsWrittenVerb(std::int16_t x);

// S3: "the" is "het" before a neuter noun, else "de".
void ArticleTheRule(std::int16_t s) {
  if (Count(s) < 2 || Form(s) != "the" || GC(s) != "t") return;
  // A word read as a verb right after "the", its finite verb after it, is
  // the verb named as a noun, which Dutch writes as its neuter infinitive:
  // "The build failed" is "Het bouwen mislukte", not "De bouwen".
  if (s + 2 < WordCount && GC(s + 1) == "v" && Form(s + 1) == Lemma(s + 1) && Text(s + 1).EndsWith("en") &&
      !Text(s + 1).StartsWith("te ") && IsWrittenVerb(W(s + 2))) {
    KeepFirst(s);
    SetText(s, "het");
    return;
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!HeadAfter(s, h, k)) return;
  // A name of several capitalised words takes the gender of its last, a
  // common noun's: "het X Window System", "het Debian Project".
  const auto nameWord = [](long x) {
    return IsWordInSentence(x) && GC(x) == "n" && ReadingAt(x).PartsAllocated == 1 && DecorationAt(x) % 3 != 0;
  };
  while (k == 1 && h + 1 < WordCount && nameWord(h) && nameWord(h + 1)) ++h;
  // A name that opens a list of names ("the Range and Copies section", "the
  // Copyright, Changelog and Readme fields"), or one the phrase goes on
  // after in small letters ("the Use dynamic keyboard shortcuts option"),
  // is no head of its own.
  const bool listed = k == 1 && nameWord(h) && h + 2 < WordCount &&
                      (((GC(h + 1) == "c" || Form(h + 1) == ",") && nameWord(h + 2)) ||
                       (GC(h + 1) == "a" && DecorationAt(h + 1) % 3 == 0));
  // A possessor's article keeps the "van" of its possession ("Het is van
  // de man.").
  const bool possession = PartAt(s, 1).Text.StartsWith("van ");
  KeepFirst(s);
  const bool neuter = ClassAt(h, k) == "4" && !listed;
  if (possession) {
    SetText(s, neuter ? "van het" : "van de");
  } else {
    SetText(s, neuter ? "het" : "de");
  }
}

// S4: a bare noun after a one-word preposition takes the article: "to
// school" reads "naar de school".
void ArticleAfterPrepositionRule(std::int16_t s) {
  if (!(s < WordCount - 1 && ReadingAt(s).PartsAllocated == 1 && GC(s) == "p" && GC(s + 1) == "n")) return;
  if (IsOneOf(Mark(s + 1), {kPlaceMark, "t", "o"})) return;
  // A bare plural is a kind, bare in Dutch too: "een lijst van pakketten",
  // "nuttig voor beginners", not "van de pakketten".
  if (Form(s + 1).EndsWith("s") && Form(s + 1) != Lemma(s + 1)) return;
  // Nor does the means "using" stands for: "met behulp van reguliere
  // uitdrukkingen".
  if (Form(s) == "using") return;
  // "per" divides by a unit named bare in Dutch too: "een item per regel",
  // "een sectie per functie", "de kosten per gebruiker".
  if (Form(s) == "per") return;
  // A personal pronoun takes none: "zonder het te lezen"; nor does a
  // demonstrative standing alone: "voor dit", "als dit" (like this).
  if (IsOneOf(Form(s + 1), {"it", "them", "him", "her", "me", "us", "you", "this", "these", "those"})) return;
  // Nor does "one of": "in een van de mappen".
  if (Form(s + 1) == "one" && s + 2 < WordCount && Form(s + 2) == "of") return;
  // A word no dictionary knows is a name: "van Peter", "door safe-upgrade";
  // so is the noun a capitalised one names: "met pakket B".
  if (ReadingAt(s + 1).Source == 0 || ReadingAt(s + 1).Role == kRoleKeyName) return;
  if (s + 2 < WordCount && ReadingAt(s + 2).Source == 0 && DecorationAt(s + 2) % 3 != 0) return;
  // A noun joined to the name before it is that name's kind, bare like the
  // name: "op Windows-machines", "in Java-modus", "door Debian-ontwikkelaars".
  if (DecorationAt(s + 1) % 3 != 0 && Text(s + 1).Pos("-") > 1 && IsAsciiUpper(static_cast<Byte>(Text(s + 1)[1]))) {
    return;
  }
  // So is the noun a number names: "in afbeelding 2.11", "op pagina 4",
  // "in paragraaf 5.3.2", "sinds versie 1.20.1" (a number of three parts
  // is no amount).
  if (s + 2 < WordCount &&
      (GC(s + 2) == "01" || (!Form(s + 2).Empty() && IsAsciiDigit(static_cast<Byte>(Form(s + 2).view().front()))))) {
    return;
  }
  const std::size_t blank = Form(s).Pos(" ");
  if (blank != 0 && Form(s).view().substr(blank) == "a") return;
  const auto next = W(s + 1);
  // A language keeps its capital; its article is a word of its own, written
  // in lower case: "in het Engels".
  if (Mark(s + 1) == "l" && ReadingAt(s + 1).PartsAllocated == 1 && GC(s + 1) == "n" && InsertWord(next)) {
    TTranslationPart& article = Sentence[next].FirstReading->Parts[1];
    article.GrammarCode = "d";
    article.OriginalGrammarCode = "d";
    article.Text = ClassAt(W(next + 1), 1) == "4" ? "het" : "de";
    return;
  }
  for (TReading* r = FirstReadingOf(next); r != nullptr; r = r->Next) {
    TTranslationPart& p1 = r->Parts[1];
    if (p1.GrammarCode != "n") continue;
    // A noun that took its article already (from a possessive name,
    // "naar het huis van John") takes no second one.
    const Str255 noun = GetPartText(next, p1);
    if (noun.view().starts_with("de ") || noun.view().starts_with("het ")) continue;
    Str255 text(p1.ClassCode == "4" ? "het " : "de ");
    text += noun.view();
    SetPartText(next, 1, *r, text.view());
  }
}

// S5: "Is the man not tired?": "niet" stands before the adjective.
void NotBeforeAdjectiveRule(std::int16_t s) {
  if (Form(WordCount) != "?" || s >= WordCount - 1 || Lemma(s) != "be" || Form(s + 1) != "not") return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!HeadAfter(s + 1, h, k) || h != WordCount - 2 || GC(WordCount - 1) != "a") return;
  MoveWordBefore(W(WordCount - 1), W(s + 1));
}

// S6: "would be happy (to ...)": "be" follows the adjective.
void WouldBeAdjectiveRule(std::int16_t s) {
  if (Form(s) != "would" || Form(s + 1) != "be" || s >= WordCount - 2) return;
  Walk f(s + 2, 1);
  while (!f.AtEdge() && (f.CodeIs("d") || f.CodeIs(kNul))) f.Forward();
  if (f.AtEdge() || !f.CodeIs("a")) return;
  const std::int16_t w = f.word;
  if (w >= WordCount || !(w == WordCount - 1 || Form(w + 1) == "to")) return;
  MoveWordBefore(W(w + 1), W(s + 1));
}

// "to be able to" of a purpose is "om ... te kunnen": "U hebt het
// wachtwoord nodig om in te kunnen loggen", "Het is belangrijk om de
// logboeken te kunnen lezen", "Om het te kunnen gebruiken, ...", never "in
// staat te zijn om ..." without the "om" that makes it a purpose. A purpose
// is the "to" after "in order", after a noun or an adjective, or opening the
// sentence; after a verb the infinitive is the verb's own ("wants to be
// able to", "is to be able to") and keeps "in staat". Returns whether it
// rewrote the words.
bool ToBeAbleToPurposeRule(std::int16_t s) {
  if (!(Form(s) == "to" && s + 4 < WordCount && Form(s + 1) == "be" && Form(s + 2) == "able" && Form(s + 3) == "to" &&
        Text(s + 3) == "om" && Lemma(s + 1) == "be")) {
    return false;
  }
  if (Text(s).Empty() || Text(s) == "*" || Text(s + 1).Empty() || Text(s + 2).Empty()) return false;
  bool purpose = s == 1 || (s > 2 && Text(s - 1).Empty() && Form(s - 1) == "order" && Form(s - 2) == "in");
  if (!purpose) {
    // Past the words a verb group put there without an English form of
    // their own (the "nodig" of "need").
    std::int16_t x = W(s - 1);
    while (x > 1 && Form(x).Empty()) --x;
    purpose = x >= 1 && !Form(x).Empty() && IsOneOf(GC(x), {"n", "a"}) && Form(x) != "able";
    // The verbs closing the clause before may stand between: "ruimte
    // hebben in order to be able", "groot genoeg zijn to be able". Past
    // them only "in order" and "enough" tell the purpose: a verb that takes
    // the infinitive itself stands there too ("U wilt to be able").
    while (!purpose && x > 1 && (Form(x).Empty() || IsOneOf(GC(x), {"v", "w"}))) --x;
    purpose = purpose || (x > 1 && Form(x) == "order" && Text(x).Empty() && Form(x - 1) == "in") ||
              (x >= 1 && Form(x) == "enough");
  }
  if (!purpose) return false;
  // The infinitive's "te", in the first verb after the second "to" before
  // the clause ends.
  for (std::int16_t x = W(s + 4); x < WordCount; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"2", "!!", "**"})) return false;
    if (!IsOneOf(GC(x), {"v", "w"})) continue;
    TReading& r = First(x);
    for (std::int16_t k = 1; k <= r.PartsAllocated; ++k) {
      const std::string_view text = r.Parts[k].Text.view();
      std::size_t te = text.starts_with("te ") ? 0 : text.find(" te ");
      if (te == std::string_view::npos) continue;
      if (te != 0) ++te;
      std::string written(text.substr(0, te + 3));
      written += "kunnen ";
      written += text.substr(te + 3);
      // A part beyond the first holds 29 characters.
      if (k != 1 && written.size() > 29) return false;
      SetPartText(x, k, r, written);
      SetText(s, "om");
      for (const std::int16_t y : {W(s + 1), W(s + 2), W(s + 3)}) {
        TReading& emptied = First(y);
        for (std::int16_t j = 1; j <= emptied.PartsAllocated; ++j) emptied.Parts[j].Text = "*";
      }
      return true;
    }
    return false;
  }
  return false;
}

// "to be" before a predicate adjective: the Dutch infinitive follows the
// adjective and the adverbs before it ("It is important to be careful":
// "voorzichtig te zijn", "to be able to install it": "in staat te zijn om
// het te installeren", "to be fully compatible with": "volledig compatibel
// te zijn met"), never "te zijn voorzichtig". What follows the adjective
// (its phrase, an infinitive) stays after the verb.
void ToBeAdjectiveRule(std::int16_t s) {
  if (!(Form(s) == "to" && Form(s + 1) == "be" && s + 2 < WordCount && Lemma(s + 1) == "be" && GC(s + 1) == "v")) {
    return;
  }
  if (Text(s).Empty() || Text(s) == "*" || Text(s + 1).Empty() || Text(s + 1) == "*") return;
  std::int16_t w = W(s + 2);
  while (w < WordCount - 1 && GC(w) == "d") ++w;
  if (GC(w) != "a") return;
  // A bare adjective closes the predicate: a noun after it makes it the
  // noun's ("to be good friends"), a participle after it is the verb's
  // ("to be better prepared"), and a second adjective joined to it would be
  // left behind ("to be safer and more reliable"). A participle read as an
  // adjective is a passive's ("the lesson to be learned").
  if (w + 1 < WordCount &&
      (IsOneOf(GC(w + 1), {"n", "a", "r", "w", "v", "y"}) || IsOneOf(Form(w + 1), {"and", "or"}))) {
    return;
  }
  if (Form(w).EndsWith("ed")) return;
  // "in order to be" / "so as to be" state a purpose: "om ... te zijn" (the
  // two words before "to" write nothing).
  if (s > 2 && Text(s - 1).Empty() && Text(s - 2).Empty() &&
      ((Form(s - 2) == "in" && Form(s - 1) == "order") || (Form(s - 2) == "so" && Form(s - 1) == "as"))) {
    SetText(s - 1, "om");
  }
  MoveWordBefore(W(w + 1), W(s));
  MoveWordBefore(W(w + 1), W(s));
}

// S7: "not" after the verb, or inside the article as "geen"/"niets".
// A negated "do" ("do not", "does not", "did not"): it writes "niet" and no
// verb of its own.
bool IsNegatedDo(std::int16_t x) { return Lemma(x) == "do not" || Form(x) == "did not"; }

bool IsWrittenVerb(std::int16_t x);
bool IsWrittenGroupVerb(std::int16_t x);

// A negated "do" with "need to" or "have to" denies the need, which Dutch
// says with "hoeven" and a "te" infinitive: "U hoeft het niet te
// installeren", never "moet niet" (a prohibition). The modal's written form
// becomes the one of "hoeven", the first verb of its group after it takes
// "te", and the negation goes after the modal and its object pronouns.
// Returns 0 when the rule does not apply, 1 when the negation is placed,
// 2 when it stands right after the modal at s (which may have moved) and
// may still go into the object.
int NoNeedRule(std::int16_t& s) {
  if (!IsNegatedDo(s) || s + 1 >= WordCount) return 0;
  const bool before = IsMoetenPhrase(Lemma(W(s + 1)).view());
  const std::int16_t m = before ? W(s + 1) : W(s - 1);
  if (!(before || (s > 1 && IsMoetenPhrase(Lemma(m).view()))) || !IsWrittenVerb(m)) return 0;
  // A subordinate or relative clause puts its verbs last by rules of its
  // own, which read the negated "do": it keeps "moeten" there.
  for (std::int16_t x = W(s - 1); x >= 1 && Form(x) != ","; --x) {
    if (OrigGC(x) == "2" || GC(x) == "2" || IsOneOf(Form(x), {"that", "which", "who"})) return 0;
  }
  std::int16_t v = 0;
  for (std::int16_t y = W(m + 1); y < WordCount && Form(y) != "," && v == 0; ++y) {
    if (y != s && IsWrittenGroupVerb(y)) v = y;
  }
  if (v == 0 || !(Text(v).EndsWith("en") || Text(v) == "zijn")) return 0;
  const Str255 modal = Text(m);
  std::string_view hoeven;
  if (modal == "moet") {
    // "ik hoef", every other person "hoeft".
    const std::int16_t subject = before ? W(s - 1) : W(s - 2);
    hoeven = (Text(subject) == "ik" || Form(subject) == "i") ? "hoef" : "hoeft";
  } else if (modal == "moeten") {
    hoeven = "hoeven";
  } else if (modal == "moest") {
    hoeven = "hoefde";
  } else if (modal == "moesten") {
    hoeven = "hoefden";
  } else {
    return 0;
  }
  WriteText(m, hoeven);
  Str255 infinitive("te ");
  infinitive += Text(v).view();
  WriteText(v, infinitive.view());
  if (!before) return 2;
  // The object pronouns the verb group put after the modal come before
  // "niet": "U hoeft het niet te installeren".
  std::int16_t after = W(m + 1);
  while (after < v && IsPronoun(after)) ++after;
  MoveWordBefore(after, s);
  First(after - 1).Role = "+";
  if (after > W(m + 1)) return 1;
  s = m;
  return 2;
}

// The object after the verb at w, with its head at h, opens with a noun or
// an adjective, no article and no pronoun, and names no person, place or name:
// a negation goes into it as "geen" ("eet geen brood").
static bool IsBareObjectAfter(std::int16_t w, std::int16_t h) {
  return IsOneOf(OrigGC(w + 1), {"n", "a"}) && !IsPronoun(W(w + 1)) && Mark(h) != "o" &&
         !IsOneOf(Mark(h), {kPlaceMark, "n"}) && Mark(w + 1) != "o" && PartAt(w + 1, 1).ClassCode != "\x01" &&
         DecorationAt(h) % 3 == 0;
}

void NegationRule(std::int16_t s) {
  // A negation an earlier rule placed after the modal still changes it.
  const bool placed = Role(s) == "+";
  const int noNeed = NoNeedRule(s);
  if (placed || noNeed == 1) return;
  const bool afterAuxiliary = s > 1 && (Form(s) == "not" || noNeed == 2) &&
                              ((GC(s - 1) == "v" && (AuxKind(s - 1) == 'm' || AuxKind(s - 1) == 's')) ||
                               IsOneOf(Form(s - 1), {"have", "has", "had"}));
  if (!(IsNegatedDo(s) || afterAuxiliary)) return;
  First(s).Role = "+";
  std::int16_t w = 0;
  std::int16_t p = 0;
  if (s + 1 == WordCount || !WalkToCode(s + 1, "v", true, w, p)) return;

  // N1: after a modal or "have" the negation may go into the object.
  if (s > 1 && (Form(s) == "not" || noNeed == 2) &&
      ((GC(s - 1) == "v" && AuxKind(s - 1) == 'm') || Lemma(s - 1) == "have")) {
    std::int16_t t = s;
    // "not yet" is written by "not" alone ("nog niet"): the object follows.
    if (Form(s + 1) == "yet" && Text(s + 1) == "*") {
      t = W(s + 1);
    } else if (Form(s - 1) == "will" && Form(s + 1) == "be") {
      t = W(s + 1);
    } else if (Form(s - 1) == "will" && Form(s + 1) == "have been") {
      t = W(s + 2);
    }
    std::int16_t h = 0;
    std::int16_t k = 0;
    if (NegateAny(t + 1, s)) return;
    if (W(t + 1) == w && NegateVerbNoun(w, s)) return;
    if (HeadAfter(t, h, k) && (OrigGC(t + 1) == "t" || Form(t + 1) == "anything")) {
      // "geen" stands only for "not a"; a definite object is followed by
      // "niet" ("zal de auto niet kopen").
      if (Form(t + 1) == "the") {
        // Objects joined by "and"/"or" before the verb are one object: "niet"
        // follows the last ("zullen het archief en het bestand niet openen").
        std::int16_t h2 = 0;
        std::int16_t k2 = 0;
        while (h + 2 < WordCount && IsOneOf(Form(h + 1), {"and", "or"}) && Form(h + 2) == "the" &&
               HeadAfter(h + 1, h2, k2) && h2 + 1 == w) {
          h = h2;
        }
        MoveWordBefore(W(h + 1), s);
      } else {
        const bool yet = Text(s) == "nog niet";
        NegateInto(t + 1, s);
        // "not yet a car": "nog geen auto".
        if (yet) SetText(t + 1, Text(t + 1) == "geen" ? "nog geen" : "nog niets");
      }
    }
    return;
  }

  // N2: a negated "do": "niet" after the verb, or in its object.
  const TReading& verb = ReadingAt(w);
  const bool particleAfter = p < verb.PartsAllocated && verb.Parts[p + 1].OriginalGrammarCode == "p" &&
                             verb.Parts[p + 1].OriginalClassCode == "4";
  // An indirect question as the object keeps "niet" before it: "Het toont
  // niet welke versie u gebruikt"; past a separable verb's particle, which
  // stays with its verb ("Het maakt niet uit welke versie u gebruikt").
  std::int16_t question = W(w + 1);
  while (question < WordCount - 1 && Form(question).Empty() && GC(question) == "d" && !Text(question).Empty() &&
         Text(question) != "*") {
    ++question;
  }
  if (Lemma(s) == "do not" && question > W(w + 1) && question < WordCount - 1 &&
      IsOneOf(Form(question), {"which", "what", "whether", "how", "where", "who", "why"})) {
    MoveWordBefore(W(w + 1), s);
    return;
  }
  if (particleAfter) {
    std::int16_t h = 0;
    std::int16_t k = 0;
    if (HeadAfter(w, h, k)) {
      if (Form(w + 1) == "the" && Lemma(s) == "do not") {
        // A definite object: "niet" before a fixed preposition ("houden niet
        // van de kat"), after the object with a separable particle ("pakt
        // het boek niet op").
        TTranslationPart& preposition = First(w).Parts[p + 1];
        const std::uint8_t particle = First(w).Parts[p].ParticleNumber;
        if ((particle == 0 || particle == 255) && preposition.Text != "*" && !preposition.Text.Empty()) {
          Str255 text("niet ");
          text += preposition.Text.view();
          preposition.Text = text.view();
          KeepFirst(s);
          WriteText(s, "*");
        } else {
          MoveWordBefore(W(h + 1), s);
        }
      } else if (Lemma(s) == "do not" && NegateAny(question, s)) {
      } else if (OrigGC(w + 1) == "t" || Form(w + 1) == "anything") {
        NegateInto(w + 1, s);
      } else if (Lemma(s) == "do not" && h == W(w + 1) && h < WordCount &&
                 (IsPronoun(h) || IsOneOf(Form(h), {"them", "him", "us", "me", "this", "that", "these", "those"})) &&
                 Sentence[s].Marks[1] == nullptr && Sentence[s].Marks[2] == nullptr) {
        // A pronoun object is followed by "niet": "U hebt het niet nodig",
        // "U hebt dit niet nodig", "Dit duidt het niet aan". (A "not" inside
        // an element of its own stays where it was typed: moved past two
        // words it would take them into the element.)
        MoveWordBefore(W(h + 1), s);
      } else if (Lemma(s) == "do not" && W(s + 1) == w && GCAt(h, k) == "n" && IsBareObjectAfter(w, h) &&
                 First(w).Parts[p].ParticleNumber != 0 && First(w).Parts[p].ParticleNumber != 255 &&
                 !HasFixedPrepositionAfterSeparableVerb(First(w))) {
        // "U hebt geen netwerkondersteuning nodig"; a fixed preposition
        // keeps "niet" ("gelden niet voor afzonderlijke opdrachten"), and
        // so does "not only" before the verb.
        WriteText(s, "geen");
        MoveWordBefore(W(w + 1), s);
      }
    } else if (Lemma(s) == "do not") {
      MoveWordBefore(W(w + 1), s);
    }
    return;
  }
  if (Lemma(s) != "do not") return;
  // "willen" before its infinitive groups as a modal does, and so do
  // "proberen" and "lijken" before theirs with "te": "niet" goes before
  // the infinitive, after the object and its pronouns ("U wilt het bestand
  // niet verwijderen", not "wilt niet het bestand"; "U probeert het niet te
  // verwijderen"); "not a" is "geen".
  if (w < WordCount - 2 && Form(W(w + 1)) == "to" && IsOneOf(Lemma(w), {"want", "try", "seem"})) {
    std::int16_t v = 0;
    for (std::int16_t y = W(w + 2); y < WordCount && v == 0; ++y) {
      if (IsOneOf(Form(y), {",", ";", ":", "(", ")"}) || GC(y) == "2") break;
      if (IsWrittenGroupVerb(y)) v = y;
    }
    if (v != 0) {
      if (OrigGC(w + 2) == "t" && IsOneOf(Form(w + 2), {"a", "an"})) {
        NegateInto(W(w + 2), s);
      } else {
        MoveWordBefore(v, s);
      }
      return;
    }
  }
  if (W(s + 1) == w && NegateVerbNoun(w, s)) return;
  // A translation that ends in an adverb ("mind", "het erg vinden") takes
  // "niet" before it: "vindt het niet erg".
  TReading& fixed = First(w);
  const int last = fixed.PartsAllocated;
  if (last >= 2 && p < last && fixed.Parts[last].GrammarCode == "d" && fixed.Parts[last].Text != "*" &&
      !fixed.Parts[last].Text.Empty()) {
    Str255 text("niet ");
    text += fixed.Parts[last].Text.view();
    fixed.Parts[last].Text = text.view();
    KeepFirst(s);
    WriteText(s, "*");
    return;
  }
  if (w == WordCount - 2 && GC(w + 1) == "d") {
    MoveWordBefore(W(w + 2), s);
    return;
  }
  // An indirect question as the object keeps "niet" before it: "Het toont
  // niet welke versie u gebruikt".
  if (w < WordCount - 1 && IsOneOf(Form(w + 1), {"which", "what", "whether", "how", "where", "who", "why"})) {
    MoveWordBefore(W(w + 1), s);
    return;
  }
  // An object noun phrase right after the verb decides the Dutch negation:
  // an indefinite one takes "geen" ("eet geen brood", "koopt geen auto"), a
  // definite one is followed by "niet" ("ken de leraar niet").
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (w < WordCount - 1 && HeadAfter(w, h, k) && GCAt(h, k) == "n" && h < WordCount) {
    const bool indefiniteArticle = OrigGC(w + 1) == "t" && IsOneOf(Form(w + 1), {"a", "an"});
    if (NegateAny(w + 1, s)) return;
    // An object pronoun is followed by "niet": "installeer het niet".
    if (IsPronoun(W(w + 1))) {
      MoveWordBefore(W(w + 2), s);
      return;
    }
    const bool bare = IsBareObjectAfter(w, h);
    // "not ... anything" is "niets" ("verliest niets", was "geen iets").
    if (indefiniteArticle || (Form(w + 1) == "anything" && h == w + 1)) {
      NegateInto(W(w + 1), s);
      return;
    }
    if (bare) {
      WriteText(s, "geen");
      MoveWordBefore(W(w + 1), s);
      return;
    }
    if (OrigGC(w + 1) == "t" || Mark(h) == "o" || PartAt(w + 1, 1).ClassCode == "\x01") {
      MoveWordBefore(W(h + 1), s);
      return;
    }
  }
  MoveWordBefore(W(w + 1), s);
}

// S8: a particle verb follows its object ("pick the book up").
void ParticleVerbRule(std::int16_t s) {
  if (s <= 1 || Role(s) == "+" || GC(s) != "v") return;
  // An instruction after an opening comma stands first, as one opening the
  // sentence does.
  if ((Form(s - 1) == "," || (s > 2 && Form(s - 1) == "then" && Form(s - 2) == ",")) && AuxKind(s) == 'i') return;
  if (ReadingAt(s).PartsAllocated != 2 || GCAt(s, 2) != "p" || ClassAt(s, 2) != "4") return;
  // A particle the verb group placed as a word of its own stays there: "Hij
  // pakt het boek van de tafel op".
  if (PartAt(s, 2).Text == "*") return;
  // Only a separable particle goes behind the object; the fixed preposition
  // of a prepositional object stays before it ("kijken naar het huis").
  const std::uint8_t particle = PartAt(s, 1).ParticleNumber;
  if (particle == 0 || particle == 255 || HasFixedPrepositionAfterSeparableVerb(ReadingAt(s))) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!HeadAfter(s, h, k)) return;
  if (!(GC(h + 1) == "p" || Form(h + 1) == "," || h == WordCount - 1)) return;
  First(s).Role = "+";
  if (Form(s - 1) == "to") {
    MoveWordBefore(W(h + 1), W(s - 1));
    MoveWordBefore(W(h + 1), W(s - 1));
  } else {
    MoveWordBefore(W(h + 1), s);
  }
}

// A verb that is written (not emptied).
bool IsWrittenVerb(std::int16_t x) { return IsOneOf(GC(x), {"v", "w"}) && Text(x) != "*" && !Text(x).Empty(); }

// The English "be" of a passive, written as the Dutch "wordt", "worden",
// "werd", "is" while its code no longer says verb: the finite verb.
bool IsWrittenPassiveAuxiliary(std::int16_t x) {
  // The perfect passive's "have been" is written "zijn" as well: "dat de
  // bestanden door de gebruiker zijn gewijzigd".
  if (!IsOneOf(Lemma(x), {"be", "have been"}) || Text(x) == "*" || Text(x).Empty() || GC(x) == "v") return false;
  for (std::int16_t y = W(x + 1); y < WordCount; ++y) {
    if (GC(y) == "w" && PartAt(y, 1).LinkedWord == x) return true;
  }
  return false;
}

// The English "will" of a future or a passive, written as the Dutch "zal",
// "zullen" while its code no longer says verb: it is the finite verb.
bool IsWrittenFutureAuxiliary(std::int16_t x) {
  // One left in English (no dictionary gave it its Dutch) governs nothing
  // the rules could place.
  return IsOneOf(Form(x), {"will", "will not", "shall", "shall not"}) && Text(x) != "*" && !Text(x).Empty() &&
         Text(x) != Form(x);
}

// The end of a relative clause whose verb is word v: a comma, a
// coordinating or subordinating conjunction, or the finite verb of the main
// clause, whichever comes first (0 when it runs to the sentence end, -1
// when another relative clause opens before its end). The
// verb's own infinitive or participle, tied to it, stays in the clause.
// Whether the written verb x belongs to the group of the finite verb v: tied
// to v or to a verb of its group, or the first verb after a modal or "will"
// ("moet worden gebonden", "kan worden geinstalleerd").
// A written verb, or an English "be" or "have" written as its Dutch
// auxiliary.
bool IsWrittenGroupVerb(std::int16_t x) {
  return IsWrittenVerb(x) || (IsOneOf(Lemma(x), {"be", "have"}) && Text(x) != "*" && !Text(x).Empty());
}

// "want" before "to" and its infinitive is a modal's group in Dutch: "die
// u wilt bewerken".
bool IsWantTo(std::int16_t v) { return v < WordCount && Lemma(v) == "want" && Form(W(v + 1)) == "to"; }

bool InVerbGroupOf(std::int16_t v, std::int16_t x) {
  const bool modal = AuxKind(v) == 'm' || IsWrittenFutureAuxiliary(v) || IsWantTo(v);
  std::int16_t last = v;
  for (std::int16_t y = W(v + 1); y <= x; ++y) {
    if (!IsWrittenGroupVerb(y)) continue;
    const std::int16_t link = PartAt(y, 1).LinkedWord;
    // A participle right after the group's "be" or "have" is that
    // auxiliary's ("moet ... worden gebonden", "u hebt geselecteerd"),
    // whatever position its link names after words were inserted before it.
    const bool afterAuxiliary = W(y - 1) == last &&
                                (GC(y) == "w" || (GC(y) == "v" && Lemma(last) == "have" && last == v)) &&
                                IsOneOf(Lemma(last), {"be", "have"}) && (last != v || Lemma(v) == "have");
    const bool tied = (link != 0 && link >= v && link <= last && link != y) || afterAuxiliary;
    if (!tied && !(modal && last == v)) return false;
    last = y;
  }
  return true;
}

bool OpensClauseAfterNoun(std::int16_t x);

// The "as" at x opens a phrase ("as options", "as a dependency") past which
// the verb groups put the participle or infinitive of the clause's verb v:
// the first verb after it, before any clause boundary, is of v's group.
bool AsPhraseInsideGroupOf(std::int16_t v, std::int16_t x) {
  if (x < 2 || IsOneOf(Form(x - 1), {"such", "same", "as well"})) return false;
  for (std::int16_t y = W(x + 1); y < WordCount; ++y) {
    if (IsOneOf(Form(y), {",", ";", ":", "(", ")", "as"}) || IsOneOf(GC(y), {"2", "6"})) return false;
    if (IsWrittenGroupVerb(y) && !IsQuotedAlone(y)) {
      return y > x + 1 && (PartAt(y, 1).LinkedWord == v || InVerbGroupOf(v, y));
    }
  }
  return false;
}

std::int16_t RelativeClauseEnd(std::int16_t v) {
  for (std::int16_t x = W(v + 1); x < WordCount; ++x) {
    if (IsQuotedAlone(x)) continue;
    // A relative clause after this clause's object closes it: "die een
    // afhankelijkheid heeft die kan worden voldaan". Any other leaves its end
    // unclear.
    if (IsOneOf(Form(x), {"that", "which", "who", "whose"})) return x > v + 1 && OpensClauseAfterNoun(x) ? x : -1;
    // "and"/"or" between two nouns of the clause's object that run to the
    // sentence's end goes on with the clause: "die het aantal verwijderingen
    // en geannuleerde acties telt".
    if (IsOneOf(Form(x), {"and", "or"}) && x > v + 1 && LastGC(W(x - 1)) == "n") {
      std::int16_t y = W(x + 1);
      bool noun = false;
      for (; y < WordCount; ++y) {
        if (LastGC(y) == "n") {
          noun = true;
        } else if (!IsOneOf(GC(y), {"t", "a", "01", "r"})) {
          break;
        }
      }
      if (noun && y == WordCount && !IsPronoun(W(x + 1))) continue;
    }
    // "as" before a phrase that the clause's own participle or infinitive
    // follows names a role inside the clause, not a clause of its own: "die
    // als opties aan dpkg worden doorgegeven" (was "die worden als opties
    // ... doorgegeven").
    if (Form(x) == "as" && AsPhraseInsideGroupOf(v, x)) continue;
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")", "plus", "minus"}) || IsOneOf(GC(x), {"2", "6", "c"})) return x;
    // A question word opens the clause's object clause, which follows the
    // verb: "die tonen hoe u ... kunt verbeteren". After a preposition it
    // belongs to the preposition's object ("information about how ...").
    if (IsOneOf(Form(x), {"how", "what", "whether", "why"}) && LastGC(W(x - 1)) != "p") return x;
    // An "om ... te" group follows the clause: "die kunnen worden gebruikt
    // om de informatie te wijzigen".
    if (Form(x) == "to" && Mark(x) == "m") return x;
    // So does a gerund with its preposition: "die de locatie geven bij het
    // aanroepen van het programma".
    if (x > v + 2 && GC(x) == "v" && Form(x).EndsWith("ing") && Text(x).StartsWith("het ") && LastGC(x - 1) == "p") {
      return W(x - 1);
    }
    // And "door" with its gerund, "door ... te drukken": "die kan worden
    // geconfigureerd door op de TAB-toets te drukken".
    if (x > v + 1 && IsOneOf(Form(x), {"by", "without"}) && GC(x) == "p") {
      for (std::int16_t y = W(x + 1); y < WordCount && y <= x + 8; ++y) {
        if (GC(y) == "v" && Form(y).EndsWith("ing") && Text(y).StartsWith("te ")) return x;
        if (IsOneOf(Form(y), {",", ";", ":", "(", ")"})) break;
      }
    }
    if (IsOneOf(GC(x), {"v", "w"}) && Text(x) != "*" && !Text(x).Empty() && PartAt(x, 1).LinkedWord != v &&
        !InVerbGroupOf(v, x)) {
      return x;
    }
    if (IsWrittenFutureAuxiliary(x)) return x;
    // An auxiliary written as the Dutch one ("are shown": "worden getoond").
    if (IsOneOf(Lemma(x), {"be", "have"}) && Text(x) != "*" && !Text(x).Empty() && !InVerbGroupOf(v, x)) return x;
  }
  return 0;
}

// A particle word the verb forms inserted (no English form of its own).
bool IsPlacedParticle(std::int16_t x) { return Form(x).Empty() && GC(x) == "d" && !Text(x).Empty() && Text(x) != "*"; }

// The word before the separable particles a main clause placed right after
// x's noun: the noun a relative clause after them belongs to ("Geeft de
// waarde van de cel terug waarin de cursor staat").
static std::int16_t BeforePlacedParticles(std::int16_t x) {
  while (x > 1 && IsPlacedParticle(x)) x = W(x - 1);
  return x;
}

// The noun a relative pronoun at s refers to: the word before it, or the
// noun before the verbs of the main clause that went to its end, before the
// clause ("het huis verkopen dat oud is").
std::int16_t Antecedent(std::int16_t s) {
  std::int16_t x = W(s - 1);
  // A separable particle placed before the clause ("komt met pakketten
  // overeen waarvan ...") is passed over as the verbs are.
  while (x > 1 && ((IsWrittenGroupVerb(x) && LastGC(x) != "n") || IsPlacedParticle(x))) --x;
  return x;
}

// The relative pronoun after a noun agrees with it: "dat" after a neuter
// singular noun ("het pakket dat"), "die" after any other ("de regels die",
// "de man die"). "that" is the relative pronoun when a verb follows it,
// also past adverbs ("de partities die expliciet raid noemen", "de
// programma's die altijd normen volgen").
void RelativePronounRule(std::int16_t s) {
  if (s < 2 || s >= WordCount - 1) return;
  // (The word's form first: the rule runs at every word.)
  if (!IsOneOf(Form(s), {"which", "who", "that"})) return;
  const std::int16_t n = Antecedent(s);
  if (LastGC(n) != "n") return;
  std::int16_t v = s + 1;
  if (Form(s) == "that") {
    while (v < WordCount - 1 && GC(v) == "d" && Form(v) != "not" && Form(v).EndsWith("ly")) ++v;
    if (v < WordCount - 1 && GC(v) == "d" && IsOneOf(Form(v), {"often", "always", "never", "also", "still", "only"}))
      ++v;
  }
  const bool relative =
      (IsOneOf(Form(s), {"which", "who"}) && (GC(s) == "r" || Text(s) == "die")) ||
      (Form(s) == "that" && (GC(v) == "v" || IsWrittenPassiveAuxiliary(W(v)) || IsWrittenFutureAuxiliary(W(v))));
  if (!relative || Text(s) == "*" || Text(s).Empty()) return;
  KeepFirst(s);
  SetText(s, LastClass(n) == "4" && Form(s) != "who" ? "dat" : "die");
  SetGC(s, "r");
}

bool MoveRelativeVerbToEnd(std::int16_t v);
void JoinSeparableParticle(std::int16_t at);

namespace {

// The relative pronoun Dutch writes at `s` for the noun `n`: "dat" after a
// singular het-noun, else "die"; the word is then settled for later rules.
void WriteRelativePronoun(std::int16_t s, std::int16_t n) {
  KeepFirst(s);
  SetText(s, LastClass(n) == "4" ? "dat" : "die");
  SetGC(s, "r");
  First(s).Role = "+";
}

}  // namespace

// "whose" after a noun opens a relative clause whose subject is its noun
// phrase: "waarvan" and the article of that noun after a thing, "wiens"
// after a person, the verb at the clause's end ("pakketten waarvan de naam
// apt bevat").
// The noun "whose" at s refers to: the one before it, or after "and"/"or"
// the one of an earlier "whose" it joins ("whose field ... and whose name
// ..."); 0 when there is none.
std::int16_t WhoseAntecedent(std::int16_t s) {
  if (LastGC(Antecedent(s)) == "n") return Antecedent(s);
  if (!IsOneOf(Form(s - 1), {"and", "or"})) return 0;
  for (std::int16_t x = W(s - 2); x >= 2; --x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"2", "6"})) return 0;
    if (Form(x) == "whose") return LastGC(Antecedent(x)) == "n" ? Antecedent(x) : 0;
  }
  return 0;
}

void WhoseRule(std::int16_t s) {
  if (Form(s) != "whose" || s < 2 || s >= WordCount - 2) return;
  const std::int16_t noun = WhoseAntecedent(s);
  if (noun == 0) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!HeadAfter(s, h, k) || GCAt(h, k) != "n") return;
  // Nouns or names right after the head make one compound with it, whose
  // last noun is the head: "whose version number", "whose Tag field".
  while (h + 2 < WordCount && (GC(h + 1) == "n" || (ReadingAt(h + 1).Source == 0 && GC(h + 1).Empty())) &&
         Text(h + 1) != "*" && !Text(h + 1).Empty()) {
    ++h;
    k = 1;
  }
  if (GCAt(h, k) != "n" && !(ReadingAt(h).Source == 0 && GC(h).Empty())) return;
  std::int16_t v = 0;
  std::int16_t q = 0;
  if (!WalkToCode(h + 1, "v", false, v, q) || Role(v) == "+") return;
  for (std::int16_t x = W(h + 1); x < v; ++x) {
    if (!IsOneOf(GC(x), {"d", kNul})) return;
  }
  // Only a clause whose end is clear is rewritten.
  const std::int16_t end = RelativeClauseEnd(v);
  bool verbFollows = false;
  for (std::int16_t x = W(v + 1); end == 0 && x < WordCount; ++x) {
    if (!IsQuotedAlone(x) && IsOneOf(GC(x), {"v", "w"})) verbFollows = true;
  }
  if (end < 0 || (end == 0 && verbFollows && !NoVerbFollows(v, 1)) || (end > 0 && end <= v)) return;
  // After a person "wiens" stays ("de man wiens huis oud is").
  const bool person = Mark(noun) == "o";
  if (!person) {
    KeepFirst(s);
    SetText(s, "waarvan");
    SetGC(s, "r");
  }
  // After "waarvan" the noun takes the article "whose" stood for.
  if (!person && GC(s + 1) != "t" && InsertWord(W(s + 1))) {
    TTranslationPart& article = Sentence[s + 1].FirstReading->Parts[1];
    article.GrammarCode = "d";
    article.OriginalGrammarCode = "d";
    article.Text = ClassAt(W(h + 1), k) == "4" ? "het" : "de";
    ++v;
  }
  // A verb that closes the clause already stays: "waarvan de inhoud
  // bepaalt wat ...".
  if (!MoveRelativeVerbToEnd(v)) First(v).Role = "+";
}

// A relative clause whose pronoun is its object: "that", "which" or "whom"
// after a noun, then the clause's own subject and its verb ("the book that
// I have read", "solutions that you generate"). The pronoun agrees with the
// noun ("die" or "dat") and the verb goes to the clause's end: "Het boek
// dat ik gelezen heb, is oud". Only a clause whose verb group is followed by
// its end, an adverb or a preposition is taken for one: an object or a
// predicate after the verb shows "that" to be the conjunction ("the fact
// that he is ill"), and after a verb of telling the noun is the one told.
bool UnknownSubjectAfter(std::int16_t s, std::int16_t& h, bool verbFollows);

namespace {

// A subject pronoun right after the noun at n opens a relative clause only
// where the noun cannot end an opening phrase or a subordinate clause
// ("In the morning we eat", "When I came home we ate"): no subordinator
// stands before it in its stretch of the sentence, and either a written
// verb stands before it there ("Sort the packages they remove") or the main
// clause's verb follows the clause's end ("The packages you install are
// new").
bool ContactClauseIsRelative(std::int16_t n, std::int16_t end, bool inSubject = false) {
  bool verbBefore = false;
  // In the subject of a subordinate clause ("if the file you need is
  // missing") the subordinator stands before it: the clause's own verb must
  // follow.
  for (std::int16_t x = n; x >= 1 && !inSubject; --x) {
    if (IsOneOf(Form(x), {",", ";", ":", "("})) break;
    // A relative clause placed already before it is closed: "het aantal
    // pakketten dat zij verwijderen plus het aantal acties die ...".
    if (IsOneOf(GC(x), {"2", "6", "r"}) && !(GC(x) == "r" && Role(x) == "+")) return false;
    if (IsWrittenGroupVerb(x) || IsWrittenFutureAuxiliary(x)) verbBefore = true;
    // A phrase that takes a noun phrase and no clause has the noun as its
    // object: "Afhankelijk van de methode die u gebruikt, ...".
    if (IsOneOf(Form(x),
                {"depending on", "depending upon", "regardless of", "irrespective of", "based on", "according to"})) {
      verbBefore = true;
    }
  }
  if (verbBefore) return true;
  return end > 0 && (IsWrittenVerb(end) || IsWrittenFutureAuxiliary(end) || IsWrittenPassiveAuxiliary(end) ||
                     (IsOneOf(Lemma(end), {"be", "have"}) && Text(end) != "*" && !Text(end).Empty()));
}

// A verb that tells a person something: "that" after the person is the
// conjunction ("vertelt u dat ...", "waarschuwt de gebruiker dat ...").
bool IsVerbOfTelling(std::int16_t x) {
  return IsOneOf(Lemma(x), {"tell", "show", "inform", "remind", "warn", "promise", "ask", "convince", "teach", "assure",
                            "notify"});
}

// The object relative clause after the noun at n whose subject begins at
// word s + (pronoun ? 1 : 0): its verb goes to the clause's end; false
// (nothing changed) when the words do not make one. inSubject: the noun is
// the subject of a subordinate clause, whose own verb follows the clause.
bool PlaceObjectRelativeClause(std::int16_t n, std::int16_t s, bool pronoun, bool inSubject = false,
                               bool writePronoun = true) {
  // The subject and its verb follow the pronoun, or the noun when there is none.
  if (s > WordCount - (pronoun ? 3 : 2) || LastGC(n) != "n") return false;
  // A lone singular word opening the sentence before "that" is an
  // instruction read as a noun ("Note that this only tests ...").
  if (n == 1 && LastClass(1) != "2") return false;
  // "that" after a verb of saying is the conjunction, also where the
  // verb follows the noun: "De tekens tonen dat het pakket ...".
  // After a noun that stands for the clause ("the possibility that the
  // file is missing") "that" opens that clause, not a relative one.
  if (pronoun && Form(s) == "that" && n == W(s - 1) && NounTakesThatClause(Form(n).view())) return false;
  if (pronoun && Form(s) == "that") {
    for (std::int16_t x = W(n + 1); x < s; ++x) {
      if (IsWrittenGroupVerb(x) && TakesThatClause(Lemma(x).view())) return false;
    }
  }
  if (!pronoun || Form(s) == "that") {
    // The verb of telling may stand after the person told already, placed
    // at the end of a modal's group: "zal u nu vertellen dat".
    for (std::int16_t x = W(n + 1); x < s && IsOneOf(Form(n), {"you", "me", "him", "her", "us", "them"}); ++x) {
      if (IsOneOf(GC(x), {"v", "w"}) && IsVerbOfTelling(x)) return false;
    }
    for (std::int16_t x = n; x >= 1; --x) {
      if (IsOneOf(GC(x), {"v", "w"})) {
        if (IsVerbOfTelling(x)) return false;
        break;
      }
    }
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (pronoun) {
    const bool unknownSubject = UnknownSubjectAfter(s, h, true);
    if (!unknownSubject && (!HeadAfter(s, h, k) || GCAt(h, k) != "n" || Case(h, k) != '1')) return false;
  } else {
    // Without a pronoun the clause's subject is a personal pronoun right
    // after the noun ("the packages you install").
    if (!IsEnglishSubjectPronoun(s) || Text(s) == "*" || Text(s).Empty()) return false;
    h = s;
  }
  std::int16_t v = 0;
  std::int16_t q = 0;
  if (IsWrittenFutureAuxiliary(W(h + 1)) || IsWrittenPassiveAuxiliary(W(h + 1))) {
    v = W(h + 1);
  } else {
    if (!WalkToWrittenVerb(h + 1, v, q) || Role(v) == "+") return false;
    for (std::int16_t x = W(h + 1); x < v; ++x) {
      if (!IsOneOf(GC(x), {"d", kNul}) && Text(x) != "*") return false;
    }
  }
  // The verb's group: its own participle or infinitive (one infinitive
  // after a modal or "would"), and adverbs.
  const bool modal = AuxKind(v) == 'm' || IsOneOf(Form(v), {"would", "would not"}) || IsWantTo(v);
  std::int16_t after = W(v + 1);
  bool infinitive = false;
  while (after < WordCount) {
    // "plus"/"minus" join two amounts as "and" does: "het aantal pakketten
    // dat zij verwijderen plus tweemaal ...".
    if (IsOneOf(Form(after), {"plus", "minus"})) break;
    // The main clause's "will" or passive auxiliary, coded as adverbs by
    // their participle's group, end the clause's verb group.
    if (!modal && (IsWrittenPassiveAuxiliary(after) || IsWrittenFutureAuxiliary(after))) break;
    const bool own = IsWrittenVerb(after) && (PartAt(after, 1).LinkedWord == v || (modal && !infinitive));
    if (!(IsOneOf(GC(after), {"d", kNul}) || Text(after) == "*" || own)) break;
    infinitive = infinitive || own;
    ++after;
  }
  std::int16_t end = RelativeClauseEnd(v);
  if (end < 0) return false;
  if (end > 0 && end < after) end = RelativeClauseEnd(W(after - 1));
  if (end < 0) return false;
  // The main clause's "will" or passive auxiliary, which their participle's
  // group leaves coded as adverbs, close a clause without its pronoun:
  // "de bestanden die u installeert, worden verwijderd".
  if (!pronoun && !modal && after < WordCount && (end == 0 || end > after) &&
      (IsWrittenPassiveAuxiliary(after) || IsWrittenFutureAuxiliary(after))) {
    end = after;
  }
  const bool closes = after == WordCount || (end > 0 && after == end) || GC(after) == "p";
  if (!closes) return false;
  if (!pronoun && !ContactClauseIsRelative(n, end, inSubject)) return false;
  if ((end > 0 && end == v + 1) || (end == 0 && v == WordCount - 1)) {
    // The verb closes the clause already; a main clause verb after it is
    // set off by a comma.
    First(v).Role = "+";
    if (IsWrittenVerb(end) || IsWrittenFutureAuxiliary(end)) InsertComma(end);
  } else if (!MoveRelativeVerbToEnd(v)) {
    return false;
  }
  if (!pronoun) {
    if (!writePronoun) return true;
    // Dutch writes the pronoun English leaves out.
    if (!InsertWord(s)) return true;
    Sentence[s].FirstReading->Form = "that";
  }
  WriteRelativePronoun(s, n);
  return true;
}

}  // namespace

bool ObjectRelativeRule(std::int16_t s) {
  if (!IsOneOf(Form(s), {"that", "which", "whom"}) || s < 2 || Role(s) == "+") return false;
  if (Text(s) == "*" || Text(s).Empty()) return false;
  return PlaceObjectRelativeClause(Antecedent(s), s, true);
}

// A relative clause without its pronoun ("the packages you install are
// new", "the number of packages they remove"): a subject pronoun right
// after a noun, whose verb group closes the clause. Dutch needs the
// pronoun: "de pakketten die u installeert, zijn nieuw". True when it
// fired.
bool ContactRelativeRule(std::int16_t s) {
  if (s < 2 || Role(s) == "+" || Role(W(s + 1)) == "+") return false;
  // Only a personal pronoun opens such a clause: asked before the search
  // for its noun and the verb before it, which walks back over the
  // sentence (the rule runs at every word).
  if (!IsEnglishSubjectPronoun(s)) return false;
  const std::int16_t n = Antecedent(s);
  // "what" and a noun asked after by "which"/"what" open a clause of their
  // own, which closes with its verb as a relative clause does but takes no
  // pronoun: "wat u nodig hebt", "welke versie u gebruikt".
  const auto asking = [](std::int16_t x) { return IsOneOf(Form(x), {"what", "whatever", "which", "whichever"}); };
  bool asked = asking(n);
  for (std::int16_t y = n - 1; !asked && y >= 1 && y >= n - 3; --y) {
    if (asking(y)) asked = true;
    if (!IsOneOf(GC(y), {"a", "n"})) break;
  }
  return PlaceObjectRelativeClause(n, s, false, false, !asked);
}

// A participle clause after a noun ("the row containing this element",
// "options following the input file"): Dutch writes a relative clause with
// its pronoun and the verb, which the verb group made finite, at its end:
// "de rij die dit element bevat". True when it fired.
bool ParticipleClauseRule(std::int16_t s) {
  if (s < 2 || Role(s) == "+") return false;
  const bool afterComma = IsParticipleClauseAfterComma(s, false);
  if (!afterComma && !IsParticipleClauseAfterNoun(s, false)) return false;
  const std::int16_t n = BeforePlacedParticles(W(s - 1));
  if (!InsertWord(s)) return false;
  Sentence[s].FirstReading->Form = "that";
  if (afterComma) {
    // After a whole clause the pronoun is "wat": ", wat ... oplevert".
    KeepFirst(s);
    SetText(s, "wat");
    SetGC(s, "r");
    First(s).Role = "+";
  } else {
    WriteRelativePronoun(s, n);
  }
  if (!MoveRelativeVerbToEnd(W(s + 1))) First(W(s + 1)).Role = "+";
  return true;
}

// A pronoun, which no participle clause describes.
bool IsPronounWord(std::int16_t x) {
  return IsOneOf(Form(x), {"it", "you", "he", "she", "they", "we", "i", "them", "us", "him", "her", "me", "this",
                           "that", "these", "those", "one", "something", "anything", "everything", "nothing", "all"});
}

// A past participle after a noun with a phrase of its own after it ("the
// data entered in the field", "the files created by the program"), which
// the verb groups left as a bare participle: Dutch writes a relative clause
// whose participle, after the state's "zijn", closes it ("de gegevens die
// in het veld zijn ingevoerd"); a main clause verb right after it is set off
// by a comma. The phrase is one or more phrases of a preposition and a noun
// (articles, adjectives, numbers and names before it), up to the sentence's
// end, a comma before no further noun phrase, a closing bracket, a
// subordinating word, the main clause's separable particle at the end or
// its finite verb when no verb stands before the noun; any other word
// leaves the clause as it stands. True when it fired.
bool PastParticipleClauseRule(std::int16_t s) {
  if (s < 3 || s >= WordCount - 2 || GC(s) != "r" || Role(s) == "+") return false;
  if (Text(s) == "*" || Text(s).Empty() || Form(s).EndsWith("ing")) return false;
  // "based on" mostly tells how the main clause's action is done ("groups
  // packages based on their names"), not which packages.
  if (Form(s) == "based") return false;
  const std::int16_t n = W(s - 1);
  if (PartAt(s, 1).LinkedWord != 0 && PartAt(s, 1).LinkedWord != n) return false;
  if (LastGC(n) != "n" || ReadingAt(n).Source == 0 || Text(n) == "*" || Text(n).Empty() || IsPronounWord(n)) {
    return false;
  }
  // A noun right after a relative pronoun or a subordinating word is a
  // clause's subject, the word after it the clause's verb ("the dependency
  // that aptitude produced").
  if (IsOneOf(Form(W(n - 1)), {"that", "which", "who", "whom"}) || IsOneOf(GC(W(n - 1)), {"r", "2", "6"})) {
    return false;
  }
  const std::int16_t p = W(s + 1);
  if (GC(p) != "p" || Text(p) == "*" || Text(p).Empty() || IsOneOf(Form(p), {"of", "than", "as"}) || Mark(p) == "m") {
    return false;
  }
  const auto unknownAt = [](std::int16_t x) { return ReadingAt(x).Source == 0 && GC(x).Empty(); };
  // Each phrase: a preposition, then articles, adjectives, numbers, adverbs
  // and the noun (or name) that closes it.
  std::int16_t e = p;
  bool noun = false;
  while (e < WordCount) {
    const std::string_view form = Form(e).view();
    if (GC(e) != "p" || Text(e) == "*" || Text(e).Empty() || Mark(e) == "m" ||
        form.find("which") != std::string_view::npos || form.find("whom") != std::string_view::npos) {
      break;
    }
    std::int16_t x = W(e + 1);
    while (x < WordCount && (IsOneOf(GC(x), {"t", "a", "01", "d", kNul}) && !IsPlacedParticle(x) &&
                             !IsWrittenPassiveAuxiliary(x) && !IsWrittenFutureAuxiliary(x) &&
                             !IsOneOf(Form(x), {"then", "how", "what", "--"}))) {
      // A number before an article opens something new (a dash between
      // phrases is read as a number too).
      if (GC(x) == "01" && GC(W(x + 1)) == "t") break;
      ++x;
    }
    if (x >= WordCount || !(LastGC(x) == "n" || unknownAt(x) || GC(W(x - 1)) == "01") || IsPronounWord(x)) break;
    if (LastGC(x) != "n" && !unknownAt(x)) --x;
    noun = true;
    e = W(x + 1);
  }
  const bool verbAt = e < WordCount && (IsWrittenVerb(e) || IsWrittenFutureAuxiliary(e) ||
                                        IsWrittenPassiveAuxiliary(e)) && Role(e) != "+";
  // A verb before the noun makes the one after it that clause's.
  // (A clause closed by its comma before the noun is another clause's: "Als
  // u van dvd installeert, moeten alle pakketten die ... nodig zijn ...".)
  bool verbBefore = false;
  for (std::int16_t x = 1; x < n; ++x) {
    if ((IsWrittenVerb(x) || IsWrittenFutureAuxiliary(x) || IsWrittenPassiveAuxiliary(x)) && Form(x) != ",") {
      verbBefore = true;
    }
    if (Form(x) == "," && x + 1 < n) verbBefore = false;
  }
  const bool mainVerbFollows = verbAt && !verbBefore;
  // An infinitive with "te" closing an "om" group is no main clause verb:
  // no comma before it ("om de informatie die ... is weergegeven te wijzigen").
  const std::string_view eText = e < WordCount ? Text(e).view() : std::string_view();
  const bool teInfinitive = verbAt && (eText.starts_with("te ") || eText.find(" te ") != std::string_view::npos);
  // A comma before a further noun phrase parts a list or an aside.
  const bool closingComma = e < WordCount && Form(e) == "," &&
                            !(IsOneOf(GC(W(e + 1)), {"t", "a", "n", "01"}) || unknownAt(W(e + 1)));
  // The main clause's separable particle placed at the sentence's end goes
  // before the clause: "geeft de gegevens weer die ... zijn ingevoerd".
  const bool particle = e == WordCount - 1 && IsPlacedParticle(e);
  const bool subordinator = e < WordCount && GC(e) == "2" && !IsOneOf(Form(e), {"that", "which", "who", "whom"});
  if (!noun || !(e == WordCount || mainVerbFollows || teInfinitive || particle || closingComma || subordinator ||
                 IsOneOf(Form(e), {";", ")"}))) {
    return false;
  }
  if (particle) {
    MoveWordAfter(n, e);
    ++e;
    ++s;
  }
  // Dutch has no passive of "nodig hebben": what is needed "nodig is", the
  // state before its verb ("de bestanden die voor de installatie nodig zijn").
  const bool needed = Form(s) == "needed";
  if (!InsertWord(s)) return false;
  Sentence[s].FirstReading->Form = "that";
  WriteRelativePronoun(s, n);
  ++e;
  MoveWordBefore(e, W(s + 1));
  First(W(e - 1)).Role = "+";
  if (needed) {
    SetText(W(e - 1), "nodig");
    SetGC(W(e - 1), "a");
  }
  const std::int16_t beAt = needed ? e : e - 1;
  if (!InsertWord(W(beAt))) return true;
  TTranslationPart& be = Sentence[beAt].FirstReading->Parts[1];
  be.Text = LastClass(n) == "2" ? "zijn" : "is";
  be.GrammarCode = "v";
  be.OriginalGrammarCode = "v";
  First(W(beAt)).Role = "+";
  if (mainVerbFollows && !teInfinitive) InsertComma(W(e + 1));
  return true;
}

// The "niet" of a negated "do" whose verb a clause rule moved to the
// clause's end: right before that verb, or "geen" before an indefinite
// object ("als aptitude geen oplossing vindt"). Nothing when the verb did
// not move.
void NegationBeforeMovedVerb(std::int16_t negation, const TReading* verb) {
  if (verb == nullptr || verb->Role != "+") return;
  for (std::int16_t x = W(negation + 1); x < WordCount; ++x) {
    if (FirstReadingOf(x) != verb) continue;
    First(negation).Role = "+";
    // A separable verb's particle placed before it stays joined to it:
    // "die niet overeenkomen".
    std::int16_t at = x;
    while (at - 1 > negation && IsPlacedParticle(W(at - 1))) --at;
    if (at > negation + 1 && OrigGC(negation + 1) == "t" && IsOneOf(Form(negation + 1), {"a", "an"})) {
      NegateInto(W(negation + 1), negation);
    } else if (at > negation + 2 && NegateAny(W(negation + 1), negation)) {
    } else if (at > negation + 1) {
      MoveWordBefore(at, negation);
    }
    return;
  }
}

namespace {

// The first word of a relative clause's verb group after its pronoun s:
// adverbs ("that properly sets", "die altijd ... exporteert") and one
// prepositional phrase ("which under diamond inheritance needs", "die onder
// ... nodig heeft") may come first, and stay where they are once the verb
// has gone to the clause's end. s + 1 when nothing of that sort follows.
std::int16_t VerbAfterRelativeOpening(std::int16_t s) {
  const auto skipAdverbs = [](std::int16_t x) {
    while (x < WordCount - 1 && GC(x) == "d" && Text(x) != "*" && !Text(x).Empty() && !IsNegatedDo(x) &&
           !IsWrittenPassiveAuxiliary(x) && !IsWrittenFutureAuxiliary(x) && Role(x) != "+") {
      ++x;
    }
    return x;
  };
  std::int16_t v = skipAdverbs(W(s + 1));
  if (GC(v) == "p" && Text(v) != "*" && !Text(v).Empty()) {
    std::int16_t h = 0;
    std::int16_t k = 0;
    // The phrase's noun must be followed by the verb itself.
    if (!HeadAfter(v, h, k) || GCAt(h, k) != "n" || h + 1 >= WordCount) return W(s + 1);
    const std::int16_t after = skipAdverbs(W(h + 1));
    if (!IsWrittenVerb(after) && !IsNegatedDo(after)) return W(s + 1);
    v = after;
  }
  return Role(v) == "+" ? W(s + 1) : v;
}

// The second of two verbs joined by "and" or "or" right after the verb v,
// with only v's separable particle between: the two share the object after
// the second ("that sets and exports all the variables"). 0 when there is
// none.
std::int16_t SharedObjectPartner(std::int16_t v) {
  std::int16_t x = W(v + 1);
  while (x < WordCount && IsPlacedParticle(x)) ++x;
  if (x + 1 >= WordCount || !IsOneOf(Form(x), {"and", "or"})) return 0;
  const std::int16_t partner = W(x + 1);
  if (GC(partner) != "v" || !IsWrittenVerb(partner) || Role(partner) == "+" || PartAt(partner, 1).LinkedWord != 0) {
    return 0;
  }
  // A preposition after the second verb is its own ("require or conflict
  // with the package"): the object is not the first verb's as it stands.
  if (partner + 1 < WordCount && GC(W(partner + 1)) == "p") return 0;
  const TReading& second = First(partner);
  for (int k = 2; k <= second.PartsAllocated; ++k) {
    if (second.Parts[k].GrammarCode == "p") return 0;
  }
  return partner;
}

// The verb v, its particle and the conjunction after it join the partner
// that went to the clause's end, past the object they share: "die alle
// variabelen instelt en exporteert".
void JoinSharedObjectVerbs(std::int16_t v, const TReading* partner) {
  std::int16_t conjunction = W(v + 1);
  while (IsPlacedParticle(conjunction)) ++conjunction;
  std::int16_t a = 0;
  for (std::int16_t x = W(conjunction + 1); x < WordCount && a == 0; ++x) {
    if (FirstReadingOf(x) == partner) a = x;
  }
  if (a <= conjunction + 1) return;
  // Each move leaves the partner at a: the particles first, so that they
  // stand before their verb, then the verb and the conjunction.
  for (std::int16_t x = W(v + 1); x < conjunction; ++x) MoveWordBefore(a, W(v + 1));
  MoveWordBefore(a, v);
  MoveWordBefore(a, v);
  JoinSeparableParticle(W(a - 2));
}

}  // namespace

// S9: the verb of a relative clause opened by its subject, "which", "who"
// or "that", goes to the clause's end, with a fixed preposition left before
// its object: "het pakket dat ... vereist", "De vrouw die de brief schrijft,
// is mijn tante". A main clause verb right after the clause is set off by a
// comma.
bool RelativeWhichRule(std::int16_t s) {
  if (!IsOneOf(Form(s), {"which", "who", "that"}) || s < 2 || s >= WordCount - 2 || Role(s + 1) == "+") return false;
  // A negated "do" before the verb ("die niet werken") is placed with it.
  std::int16_t negation = 0;
  std::int16_t v = VerbAfterRelativeOpening(s);
  if (IsNegatedDo(v) && v + 1 < WordCount && GC(v + 1) == "v") {
    negation = v;
    v = W(v + 1);
  }
  // The finite verb may be the auxiliary of a passive or a future: "die al
  // gegenereerd werden".
  if (GC(v) != "v" && !IsWrittenPassiveAuxiliary(v) && !IsWrittenFutureAuxiliary(v)) return false;
  if (Form(s) != "which" && !(GC(s) == "r" || IsOneOf(Text(s), {"die", "dat"}))) return false;
  // A word no dictionary knows before "that" and a verb is taken for the
  // noun it mostly is in a manual ("Makefile snippet that sets ...").
  const std::int16_t antecedent = Antecedent(s);
  // A "to" after the verb may open an infinitive the clause's end is not
  // found before: such a clause is left as it is.
  bool unknownNoun = antecedent == s - 1 && ReadingAt(antecedent).Source == 0 && GC(antecedent).Empty() &&
                     IsWrittenVerb(v) && Form(v).EndsWith("s");
  for (std::int16_t x = W(v + 1); unknownNoun && x < WordCount && Form(x) != ","; ++x) {
    if (Form(x) == "to") unknownNoun = false;
  }
  // ("who" read as the relative after a comma adds to the noun before the
  // comma: "aan iemand, die het dan kan gebruiken".)
  if (LastGC(antecedent) != "n" && Form(s) != "which" && !(Form(s) == "who" && GC(s) == "r") && !unknownNoun) {
    return false;
  }
  const TReading* verb = FirstReadingOf(v);
  if (const std::int16_t partner = negation == 0 ? SharedObjectPartner(v) : 0; partner != 0) {
    const TReading* second = FirstReadingOf(partner);
    if (MoveRelativeVerbToEnd(partner)) {
      First(v).Role = "+";
      JoinSharedObjectVerbs(v, second);
      return true;
    }
    // Without an object the two verbs close the clause as they stand: "die
    // leest en schrijft".
    const std::int16_t end = RelativeClauseEnd(partner);
    if (end != partner + 1 && !(end == 0 && partner == WordCount - 1)) return false;
    First(v).Role = "+";
    First(partner).Role = "+";
    if (end > 0 && (IsWrittenVerb(end) || IsWrittenFutureAuxiliary(end))) InsertComma(end);
    return true;
  }
  if (Form(s) == "which" && NoVerbFollows(v, 1)) {
    First(v).Role = "+";
    MoveWordBefore(WordCount, v);
  } else if (!MoveRelativeVerbToEnd(v)) {
    // A verb that stays where it is, at the clause's end ("dat niet werkt
    // is oud"), keeps its "niet" before it.
    if (negation != 0) First(negation).Role = "+";
    return false;
  }
  if (negation != 0) NegationBeforeMovedVerb(negation, verb);
  return true;
}

// The relative clause's verb v goes to the clause's end; a main clause verb
// after the clause is set off by a comma. False when the clause's end is
// not clear (another verb of its own follows).
bool MoveRelativeVerbToEnd(std::int16_t v) {
  std::int16_t end = RelativeClauseEnd(v);
  if (end < 0) return false;
  if (end == 0) {
    // Only verbs of its own group may follow it to the sentence's end.
    bool ownGroup = true;
    for (std::int16_t x = W(v + 1); x < WordCount && ownGroup; ++x) {
      if (IsWrittenGroupVerb(x) && !IsQuotedAlone(x)) ownGroup = InVerbGroupOf(v, x);
    }
    if (!NoVerbFollows(v, 1) && !ownGroup) return false;
    end = WordCount;
  }
  if (end <= v + 1) return false;
  First(v).Role = "+";
  const std::int16_t before = WordCount;
  KeepPrepositionBeforeObject(v);
  end = static_cast<std::int16_t>(end + (WordCount - before));
  const bool mainVerbFollows = end < WordCount && Form(end) != "," && !IsOneOf(GC(end), {"2", "6", "c"}) &&
                               !IsOneOf(Form(end), {";", ":", "(", ")", "how", "what", "whether", "why"}) &&
                               !(Form(end) == "to" && Mark(end) == "m") &&
                               !OpensClauseAfterNoun(end);
  // Its own participle or infinitive, tied to it, closes the clause with
  // it: "die gisteren verstuurd werden".
  std::int16_t tied[kMaxWords] = {};
  int tiedCount = 0;
  for (std::int16_t x = W(v + 1); x < end; ++x) {
    if (IsWrittenGroupVerb(x) && (PartAt(x, 1).LinkedWord == v || InVerbGroupOf(v, x)) && tiedCount < kMaxWords) {
      tied[tiedCount++] = x;
    }
  }
  if (AuxKind(v) == 'm' || IsWrittenFutureAuxiliary(v) || IsWantTo(v)) {
    // After a modal or "will" the group keeps its order: "die morgen zal
    // komen", "die door een term moet worden gebonden".
    MoveWordBefore(end, v);
    for (int i = 0; i < tiedCount; ++i) MoveWordBefore(end, W(tied[i] - 1 - i));
  } else {
    MoveWordBefore(end, v);
    for (int i = 0; i < tiedCount; ++i) {
      // Each earlier move took one word from before the tied one's place.
      const std::int16_t x = W(tied[i] - 1 - i);
      MoveWordBefore(W(end - 1), x);
    }
    if (tiedCount == 0) JoinSeparableParticle(W(end - 1));
  }
  if (mainVerbFollows) InsertComma(end);
  // A second verb of the clause after "and"/"or" closes its own part: "die
  // al gegenereerd werden en deze actie bevatten".
  if (end < WordCount - 1 && IsOneOf(Form(end), {"and", "or"}) && IsWrittenVerb(W(end + 1)) &&
      Role(W(end + 1)) != "+" && PartAt(end + 1, 1).LinkedWord == 0) {
    MoveRelativeVerbToEnd(W(end + 1));
  }
  return true;
}

// The clause of a subordinate verb ends at a comma that a main clause
// follows ("Because ..., we went home"), else at the sentence end; 0 when
// another verb follows the verb within it. When the verbs that follow are
// only v's own group (its participle or infinitive, which already close the
// clause), v goes right before them: "dat hij de appel heeft gegeten".
// A relative pronoun, or "that", after a noun (and the verbs that went
// before it) opens a clause of its own.
bool OpensClauseAfterNoun(std::int16_t x) {
  return x > 1 && IsOneOf(Form(x), {"which", "who", "whom", "whose", "that"}) && LastGC(Antecedent(x)) == "n" &&
         Text(x) != "*" && !Text(x).Empty();
}

// A subject and its finite verb, with only adverbs between, right after the
// conjunction at x: a clause of its own joined to the one before ("and you
// try", "but aptitude is"). Its verb is returned in v.
bool ClauseAfterConjunction(std::int16_t x, std::int16_t& v) {
  if (!IsOneOf(Form(x), {"and", "or", "but"}) || x >= WordCount - 2) return false;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (Form(x + 1) == "there" && Lemma(x + 2) == "be") {
    h = W(x + 1);
  } else if (!UnknownSubjectAfter(x, h, false) && (!HeadAfter(x, h, k) || GCAt(h, k) != "n" || Case(h, k) != '1')) {
    return false;
  }
  std::int16_t q = 0;
  std::int16_t a = W(h + 1);
  while (a < WordCount - 1 && GC(a) == "d" && !IsWrittenPassiveAuxiliary(a)) ++a;
  if (IsWrittenFutureAuxiliary(a) || IsWrittenPassiveAuxiliary(a)) {
    v = a;
    return true;
  }
  if (!WalkToWrittenVerb(h + 1, v, q) || Role(v) == "+") return false;
  // An infinitive or participle tied to a verb before "and" is that verb's:
  // "and" joined its objects ("u afbeeldingen en geluidsclips kunt
  // selecteren").
  const std::int16_t tied = PartAt(v, 1).LinkedWord;
  if (tied != 0 && tied != v && tied < x) return false;
  for (std::int16_t y = W(h + 1); y < v; ++y) {
    if (!IsOneOf(GC(y), {"d", kNul}) && Text(y) != "*") return false;
  }
  return true;
}

// The matching ")" of the "(" at x, or 0.
std::int16_t ClosingBracket(std::int16_t x) {
  int depth = 0;
  for (std::int16_t y = x; y < WordCount; ++y) {
    if (Form(y) == "(") ++depth;
    if (Form(y) == ")" && --depth == 0) return y;
  }
  return 0;
}

// "and"/"or" at x before a verb of its own (adverbs between) that shares
// the subject of the clause before it ("en ook een versienummer heeft"):
// that verb, else 0.
std::int16_t SharedSubjectVerbAfter(std::int16_t x) {
  if (x >= WordCount - 1 || !IsOneOf(Form(x), {"and", "or"})) return 0;
  std::int16_t y = W(x + 1);
  while (y < WordCount - 1 && GC(y) == "d" && Text(y) != "*" && !Text(y).Empty()) ++y;
  const bool verb =
      y < WordCount && IsWrittenVerb(y) && GC(y) == "v" && Role(y) != "+" && PartAt(y, 1).LinkedWord == 0;
  return verb ? y : 0;
}

namespace {

// The clause word before the verb v, in its stretch of the sentence, is
// "than".
bool AfterThan(std::int16_t v) {
  for (std::int16_t x = W(v - 1); x >= 1; --x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"})) return false;
    if (Form(x) == "than") return true;
  }
  return false;
}

}  // namespace

std::int16_t SubordinateClauseEnd(std::int16_t v, std::int16_t q) {
  for (std::int16_t x = static_cast<std::int16_t>(v + 1); x < WordCount; ++x) {
    // The clause ends before a relative clause after its object: "dat hij
    // het huis verkoopt dat oud is".
    if (Form(x) == "," || (x > v + 1 && OpensClauseAfterNoun(x))) return x;
    // A clause that opens inside brackets ends at the closing one (brackets
    // opened inside the clause are passed over below): "(omdat de kernel
    // het stuurprogramma levert)".
    if (Form(x) == ")") return x;
    // It ends before a second clause joined to it: "als u geen root bent en
    // u ...".
    std::int16_t other = 0;
    if (x > v && ClauseAfterConjunction(x, other)) return x;
    // So does a second subordinate clause after "and", "or" or "but": "als
    // het pakket een bundel is en waar er ... is".
    if (IsOneOf(Form(x), {"and", "or", "but"}) && x + 1 < WordCount && IsOneOf(GC(W(x + 1)), {"2", "6"})) return x;
    // So does a second verb after "and"/"or" that shares the subject
    // (adverbs between): "omdat de versie nieuw is en een nummer heeft".
    if (x > v + 1 && SharedSubjectVerbAfter(x) != 0) return x;
    // A remark in brackets at the clause's end follows its verb: "als er
    // geen nummer tussen haakjes is (bijvoorbeeld ...), dan"; one inside
    // the clause is passed over.
    if (Form(x) == "(") {
      const std::int16_t close = ClosingBracket(x);
      if (close == 0) return 0;
      if (close + 1 >= WordCount || Form(close + 1) == ",") return x;
      x = close;
      continue;
    }
    // An "om ... te" group closes the clause after its verb: "als u niet
    // wenst om ... op te slaan".
    if (Form(x) == "to" && Mark(x) == "m") return x;
    // So does a gerund's group with "door" or "zonder" ... "te": "als u
    // uw computer start door op een toets te drukken".
    // (Not after "than", whose comparison has no verb of its own.)
    if (x > v + 1 && IsOneOf(Form(x), {"by", "without"}) && GC(x) == "p" && !AfterThan(v)) {
      std::int16_t g = W(x + 1);
      while (g < WordCount && !IsWrittenVerb(g) && !IsOneOf(Form(g), {",", ";", ":", "(", ")"})) ++g;
      if (g < WordCount && IsWrittenVerb(g) && Form(g).EndsWith("ing") && Text(g).StartsWith("te ")) return x;
    }
    if (!IsWrittenVerb(x) || IsOneOf(Form(x), {"do not", "does not", "did not"})) continue;
    // A gerund after a preposition is its object, a noun: "als u problemen
    // met het opstarten hebt".
    if (x > v + 1 && GC(W(x - 1)) == "p" && Form(x).EndsWith("ing")) continue;
    // A modal's infinitive closes the clause after its object: "als u het
    // pakket wilt installeren".
    const bool modalInfinitive = (AuxKind(v) == 'm' || Lemma(v) == "want") && Form(v + 1) == "to";
    if (PartAt(x, 1).LinkedWord != v && !modalInfinitive && !InVerbGroupOf(v, x)) return 0;
    for (std::int16_t y = static_cast<std::int16_t>(x + 1); y < WordCount && Form(y) != ","; ++y) {
      // So do an "om ... te" group and a clause joined to this one after
      // the verb's group: "waar u ... kunt selecteren om ... in te voegen",
      // "als u het kunt installeren en het programma draait".
      // The bracket the clause opened inside closes it too: "(als een
      // opdracht in het bestand wordt gegeven)".
      // A subordinate clause of its own after the verb's group follows
      // it: "dat netcfg het netwerkmasker zal bepalen als ...".
      std::int16_t joinedVerb = 0;
      if (OpensClauseAfterNoun(y) || SharedSubjectVerbAfter(y) != 0 || (Form(y) == "to" && Mark(y) == "m") ||
          Form(y) == ")" || ClauseAfterConjunction(y, joinedVerb) || GC(y) == "2") {
        break;
      }
      if (IsWrittenVerb(y) && PartAt(y, 1).LinkedWord != v) return 0;
      if (!IsWrittenVerb(y) && !IsOneOf(GC(y), {"d", kNul})) return 0;
    }
    // The passive's "worden" after a modal stays with its participle: "als
    // geen verklaring kon worden gebouwd".
    if (AuxKind(v) == 'm' && x > v + 1 && Lemma(x - 1) == "be" && Text(x - 1) == "worden") --x;
    return x;
  }
  return NoVerbFollows(v, q) ? WordCount : 0;
}

// S10: the verb of a subordinate clause goes to its end. "that" read as the
// conjunction ("6") opens such a clause as well as "2" does.
// A word no dictionary knows, right after a subordinator and before a verb,
// is the clause's subject: a name ("als exim niet beschikbaar is"). Once
// the clause's verb has gone to its end, the word alone tells it.
bool UnknownSubjectAfter(std::int16_t s, std::int16_t& h, bool verbFollows) {
  // So is a path, a setting's name or an option typed as code: "als
  // netcfg/get_netmask niet vooraf ingesteld is".
  if (s >= WordCount - 2 || ((ReadingAt(s + 1).Source != 0 || !GC(s + 1).Empty()) && !IsTypedName(W(s + 1)))) {
    return false;
  }
  // The verb may be the auxiliary of a passive or a future: "als exim
  // wordt gestart".
  if (verbFollows && !IsOneOf(GC(s + 2), {"v", "w"}) && !IsWrittenPassiveAuxiliary(W(s + 2)) &&
      !IsWrittenFutureAuxiliary(W(s + 2))) {
    return false;
  }
  h = W(s + 1);
  return true;
}

// The verb v of the subordinate clause whose subject is h goes to the
// clause's end. A second clause joined to it by "and" or "or", or by "but"
// when a comma closes it, belongs to the subordinate clause too and ends in
// its verb as well: "Als u geen root bent en u de lijsten probeert bij te
// werken, zal ...". With beforeComma only a clause a comma closes moves.
void PlaceSubordinateVerb(std::int16_t h, std::int16_t v, std::int16_t q, bool beforeComma);

namespace {

// A gerund written as the infinitive used as a noun right after the
// subordinator s is the clause's subject with its object and phrases ("als
// het installeren van het pakket rootrechten vereist"): the subject's last
// word, right before the clause's finite verb, or 0.
std::int16_t GerundSubjectEnd(std::int16_t s) {
  const std::int16_t g = W(s + 1);
  if (g >= WordCount - 2 || GC(g) != "v" || !Form(g).EndsWith("ing") || !Text(g).StartsWith("het ")) return 0;
  for (std::int16_t x = W(g + 1); x < WordCount; ++x) {
    if (IsWrittenVerb(x) || IsWrittenFutureAuxiliary(x) || IsWrittenPassiveAuxiliary(x)) return W(x - 1);
    const bool unknown = ReadingAt(x).Source == 0 && GC(x).Empty();
    if (!(IsOneOf(GC(x), {"t", "a", "n", "p", "d", "01", kNul}) || unknown) || Form(x) == "," ||
        IsOneOf(Form(x), {"that", "which", "who", "whose"})) {
      return 0;
    }
  }
  return 0;
}

// A subject that holds a word no dictionary knows, right after the
// subordinator s: an article, then adjectives, nouns and such words, the
// last a noun or such a word, right before the clause's verb ("als de
// loader de bibliotheek vindt", "of het debian/rules bestand rootrechten
// vereist"). Its last word, or 0.
std::int16_t UnknownNounSubjectEnd(std::int16_t s) {
  std::int16_t x = W(s + 1);
  if (x >= WordCount - 2 || GC(x) != "t" || Text(x) == "*") return 0;
  bool unknownSeen = false;
  for (++x; x < WordCount - 1; ++x) {
    if ((ReadingAt(x).Source == 0 && GC(x).Empty()) || IsTypedName(x)) {
      unknownSeen = true;
    } else if (!(GC(x) == "a" || (LastGC(x) == "n" && Text(x) != "*"))) {
      break;
    }
  }
  const std::int16_t last = W(x - 1);
  const bool lastNoun = (ReadingAt(last).Source == 0 && GC(last).Empty()) || LastGC(last) == "n" || IsTypedName(last);
  if (!unknownSeen || !lastNoun || last == W(s + 1)) return 0;
  return IsWrittenVerb(x) || IsWrittenFutureAuxiliary(x) || IsWrittenPassiveAuxiliary(x) ? last : 0;
}

// A relative clause on the subject of a subordinate clause, opened by the
// pronoun r ("als het bestand dat u nodig hebt niet op de schijf staat"):
// it is placed first, so that the subordinate clause's own verb is found
// after it. Dutch sets no comma between the two verbs inside the clause:
// one the relative rules put there goes. The relative clause's last word,
// or 0 when its end is not clear.
std::int16_t RelativeClauseInSubjectEnd(std::int16_t n) {
  const std::int16_t r = W(n + 1);
  const bool contact = IsEnglishSubjectPronoun(r) && Text(r) != "*" && !Text(r).Empty();
  if (r >= WordCount - 2 || !(contact || (OpensClauseAfterNoun(r) && Antecedent(r) == n))) return 0;
  // The comma the sentence already has after the clause is the reader's.
  std::int16_t typed = 0;
  for (std::int16_t x = W(r + 1); x < WordCount && typed == 0; ++x) {
    if (Form(x) == ",") typed = x;
  }
  const std::int16_t before = WordCount;
  if (contact) {
    if (!PlaceObjectRelativeClause(n, r, false, true)) return 0;
  } else {
    RelativePronounRule(r);
    if (!ObjectRelativeRule(r)) RelativeWhichRule(r);
  }
  const std::int16_t grown = static_cast<std::int16_t>(WordCount - before);
  for (std::int16_t x = W(r + 1); x < WordCount; ++x) {
    if (Form(x) == "," && (typed == 0 || x < typed + grown)) {
      RemoveWord(x);
      return W(x - 1);
    }
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"2", "6", "c"})) break;
  }
  // A verb right after the pronoun closes its clause already ("dat draait
  // is oud") and stays; any other must have been placed by the rules.
  std::int16_t v = 0;
  std::int16_t q = 0;
  if (!WalkToWrittenVerb(r + 1, v, q) || (v != W(r + 1) && Role(v) != "+")) return 0;
  const std::int16_t end = RelativeClauseEnd(v);
  const bool mainVerb =
      end > v && (IsWrittenVerb(end) || IsWrittenFutureAuxiliary(end) || IsWrittenPassiveAuxiliary(end) ||
                  (IsOneOf(Lemma(end), {"be", "have"}) && Text(end) != "*" && !Text(end).Empty()));
  if (!mainVerb) return 0;
  // Settled: the loop's relative rules pass the clause by.
  First(v).Role = "+";
  First(r).Role = "+";
  return W(end - 1);
}

// The clause opened by the word s: its subject follows s, its verb goes to
// the clause's end.
void PlaceClauseOpenedBy(std::int16_t s) {
  std::int16_t h = 0;
  std::int16_t k = 0;
  // A phrase of a preposition may open the clause before its subject: "dat
  // op de meeste architecturen de bootloader uw toetsenbord als QWERTY
  // interpreteert". It ends at its noun, where an article or a subject
  // pronoun opens the subject.
  if (GC(W(s + 1)) == "p" && Form(W(s + 1)) != "to" && s + 4 < WordCount) {
    std::int16_t ph = 0;
    std::int16_t pk = 0;
    if (HeadAfter(W(s + 1), ph, pk) && GCAt(ph, pk) == "n" && ph + 2 < WordCount &&
        (GC(W(ph + 1)) == "t" || IsOneOf(Form(W(ph + 1)), {"you", "it", "we", "they", "he", "she", "i", "there"}))) {
      s = ph;
    }
  }
  // "there" is the subject of its "be": "als er geen nummer ... is".
  if (Form(s + 1) == "there" && s + 2 < WordCount && Lemma(s + 2) == "be") {
    h = W(s + 1);
  } else if (const std::int16_t end = GerundSubjectEnd(s); end != 0) {
    h = end;
  } else if (!UnknownSubjectAfter(s, h, true) && (!HeadAfter(s, h, k) || GCAt(h, k) != "n" || Case(h, k) != '1')) {
    h = UnknownNounSubjectEnd(s);
    if (h == 0) return;
  }
  // A subject of two noun phrases joined by "and" or "or" ends at the
  // second one's head: "als het pakket of de afhankelijkheden al
  // geinstalleerd waren".
  if (IsOneOf(Form(W(h + 1)), {"and", "or"})) {
    std::int16_t h2 = 0;
    std::int16_t k2 = 0;
    if (HeadAfter(W(h + 1), h2, k2) && GCAt(h2, k2) == "n") h = h2;
  }
  // Where a relative clause's end is not clear the clause is read as
  // before, from the noun.
  if (const std::int16_t end = RelativeClauseInSubjectEnd(h); end != 0) h = end;
  std::int16_t v = 0;
  std::int16_t q = 0;
  // The auxiliary of a passive or a future, after adverbs, is the clause's
  // finite verb: "zodra aptitude succesvol wordt geïnstalleerd".
  std::int16_t a = W(h + 1);
  while (a < WordCount - 1 && GC(a) == "d" && !IsWrittenPassiveAuxiliary(a) && !IsWrittenFutureAuxiliary(a)) ++a;
  if (IsWrittenPassiveAuxiliary(a) || IsWrittenFutureAuxiliary(a)) {
    v = a;
    q = 1;
  } else if (!WalkToWrittenVerb(h + 1, v, q)) {
    return;
  }
  // A negated "do" writes "niet", no verb: the clause's verb follows it,
  // goes to the clause's end and takes "niet" right before it ("als u het
  // bestand niet verwijdert", "omdat het niet werkt").
  std::int16_t negation = 0;
  if (IsNegatedDo(v)) {
    negation = v;
    if (!WalkToWrittenVerb(v + 1, v, q)) return;
  }
  const TReading* verb = FirstReadingOf(v);
  PlaceSubordinateVerb(h, v, q, false);
  if (negation != 0) NegationBeforeMovedVerb(negation, verb);
}

// A preposition joined to "waar" and to "er" ("met" and "tot" in their
// forms "mee" and "toe"); empty where the rules do not join it so ("waarom"
// says why, not "around which").
struct JoinedPreposition {
  std::string_view bare;
  std::string_view waar;
  std::string_view er;
};

constexpr JoinedPreposition kJoinedPrepositions[] = {{"voor", "waarvoor", "ervoor"},
                                                     {"met", "waarmee", "ermee"},
                                                     {"in", "waarin", "erin"},
                                                     {"op", "waarop", "erop"},
                                                     {"van", "waarvan", "ervan"},
                                                     {"naar", "waarnaar", "ernaar"},
                                                     {"tot", "waartoe", ""},
                                                     {"uit", "waaruit", "eruit"},
                                                     {"door", "waardoor", "erdoor"},
                                                     {"aan", "waaraan", "eraan"},
                                                     {"over", "waarover", "erover"},
                                                     {"bij", "waarbij", "erbij"},
                                                     {"onder", "waaronder", "eronder"},
                                                     {"tegen", "waartegen", "ertegen"},
                                                     {"achter", "", "erachter"},
                                                     {"om", "", "erom"},
                                                     {"boven", "", "erboven"},
                                                     {"naast", "", "ernaast"}};

const JoinedPreposition* JoinedFormsOf(std::string_view p) {
  for (const JoinedPreposition& j : kJoinedPrepositions) {
    if (p == j.bare) return &j;
  }
  return nullptr;
}

// Dutch joins "waar" and a preposition into one word: "voor welke" ->
// "waarvoor", "met welke" -> "waarmee".
std::string_view WaarWithPreposition(std::string_view p) {
  const JoinedPreposition* j = JoinedFormsOf(p);
  return j != nullptr ? j->waar : std::string_view{};
}

}  // namespace

namespace {

// "and", "but" or "or" joining a second clause with a subject of its own to
// a subordinate clause ("if you read the manual but the package is not
// installed"): the second clause hangs on the same subordinator and ends in
// its verb as well ("maar het pakket niet geïnstalleerd is"). The first
// clause must hold its written verb already, so that "and" joins clauses.
bool JoinsSubordinateClause(std::int16_t s) {
  if (!IsOneOf(Form(s), {"and", "but", "or"}) || GC(s) != "c" || s < 4 || s >= WordCount - 2) return false;
  bool verb = false;
  for (std::int16_t x = W(s - 1); x >= 1; --x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"c", "6", "r"})) return false;
    if (IsWrittenVerb(x) || IsWrittenPassiveAuxiliary(x) || IsWrittenFutureAuxiliary(x)) verb = true;
    if (GC(x) == "2") return verb && x < s - 2;
  }
  return false;
}

}  // namespace

void SubordinateClauseRule(std::int16_t s) {
  if (GC(s) != "2" && GC(s) != "6" && !JoinsSubordinateClause(s)) return;
  PlaceClauseOpenedBy(s);
}

// A relative clause of place or of a preposition: "where" after a noun, or
// after the comma that follows one ("de plaats waar het programma zijn
// bestanden opslaat"), and a preposition + "which" after a noun or a comma, which
// Dutch writes as one word ("pakketten waarvoor minstens een versie met
// het patroon overeenkomt"). Both clauses end in their verb. "where"
// elsewhere (a question, after a verb) is left alone. True when it fired.
bool RelativeWhereRule(std::int16_t s) {
  if (s < 3 || s >= WordCount - 2 || Role(s) == "+" || Text(s) == "*" || Text(s).Empty()) return false;
  if (Form(s) == "where") {
    // After a comma the clause may follow a name no dictionary knows
    // ("a package B, where B has a version").
    const bool comma = Form(s - 1) == ",";
    // A main clause's separable particle placed before the clause stays
    // before it: "Voegt een ankerpunt toe waar u ... klikt".
    const std::int16_t n = comma ? W(s - 2) : BeforePlacedParticles(W(s - 1));
    const bool name = comma && ReadingAt(n).Source == 0 && GC(n).Empty();
    if ((LastGC(n) != "n" && !name) || Text(n) == "*") return false;
  } else if (Form(s) == "which" && GC(s - 1) == "p" && s >= 4 &&
             (LastGC(s - 2) == "n" || Form(s - 2) == "," ||
              (s >= 5 && IsPlacedParticle(W(s - 2)) && LastGC(s - 3) == "n"))) {
    // After a comma the clause may follow a path or a name no dictionary
    // knows, or a clause ("een map wordt gemaakt, /home0/, waarin ...").
    // "which" before a plain adjective asks a question ("an analysis of
    // which other packages require it"): no relative clause.
    if (GC(s + 1) == "a" && !IsOneOf(Form(s + 1), {"any",   "all",  "each",  "every", "no",    "some", "both", "this",
                                                   "these", "that", "those", "its",   "their", "his",  "her",  "our",
                                                   "your",  "my",   "one",   "a",     "an",    "the"})) {
      return false;
    }
    const std::string_view joined = WaarWithPreposition(Text(s - 1).view());
    if (joined.empty()) return false;
    KeepFirst(s);
    SetText(s, joined);
    SetGC(s, "r");
    KeepFirst(s - 1);
    WriteText(s - 1, "*");
  } else {
    return false;
  }
  First(s).Role = "+";
  PlaceClauseOpenedBy(s);
  return true;
}

namespace {

// The preposition a clause from word `from` on leaves without an object
// at its end: after the clause's verb ("the file they write to") or where
// the verb group put it, before the participle that closes the clause ("is
// built on": "wordt op gebouwd"). Its end (the word after it) goes to end.
// 0 when there is none.
std::int16_t LooseClosingPreposition(std::int16_t from, std::int16_t& end) {
  bool verb = false;
  for (std::int16_t x = from; x < WordCount; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"2", "6", "c", "r"})) return 0;
    // A preposition after an infinitive's "to" is that infinitive's ("to
    // get sources from"): the clause is not this one's.
    if (Form(x) == "to" && (GC(x) != "p" || Mark(x) == "m")) return 0;
    if (IsWrittenVerb(x) || IsWrittenPassiveAuxiliary(x) || IsWrittenFutureAuxiliary(x)) {
      verb = true;
      continue;
    }
    if (!verb || !IsOneOf(GC(x), {"p", "d"}) || Form(x).Empty() || Text(x) == "*" ||
        WaarWithPreposition(Text(x).view()).empty()) {
      continue;
    }
    std::int16_t next = W(x + 1);
    const std::int16_t tied = next < WordCount ? PartAt(next, 1).LinkedWord : 0;
    if (IsWrittenVerb(next) && tied >= from && tied < x) next = W(next + 1);
    // A gerund after it is its object: "give to installing a package".
    const bool gerund = Form(next).EndsWith("ing") || Text(next).StartsWith("het ");
    if (next == WordCount || IsOneOf(Form(next), {",", ";", ")"}) || (IsWrittenVerb(next) && !gerund) ||
        IsWrittenFutureAuxiliary(next)) {
      end = next;
      return x;
    }
  }
  return 0;
}

// The English words the determiner of a noun phrase may be.
bool OpensNounPhrase(std::int16_t x) {
  return GC(x) == "t" || IsOneOf(Form(x), {"this", "these", "that", "those", "its", "their", "his", "her", "our",
                                           "your", "my", "each", "every", "some", "any", "no", "all"});
}

}  // namespace

// A relative clause whose verb leaves its fixed preposition at the end
// without an object ("the versions that its pattern is matched against"):
// the pronoun is that preposition's object, which Dutch writes as "waar" +
// the preposition opening the clause, the verb at its end ("de versies
// waarmee zijn patroon vergeleken wordt"). True when it fired.
bool StrandedPrepositionRelativeRule(std::int16_t s) {
  if (!IsOneOf(Form(s), {"that", "which"}) || s < 2 || s >= WordCount - 3 || Role(s) == "+") return false;
  if (Text(s) == "*" || Text(s).Empty() || LastGC(Antecedent(s)) != "n") return false;
  // After a person Dutch writes the preposition + "wie" ("de man aan wie
  // ik denk"): left alone.
  if (Mark(Antecedent(s)) == "o") return false;
  // A subject follows the pronoun: it is no subject of its own.
  if (!IsOneOf(GC(s + 1), {"t", "a", "n"}) || IsWrittenVerb(W(s + 1))) return false;
  // The preposition as a word of its own: "the directory that the files are
  // stored in", "de map waarin de bestanden opgeslagen worden".
  std::int16_t end = 0;
  if (const std::int16_t p = LastGC(W(s - 1)) == "n" ? LooseClosingPreposition(W(s + 1), end) : 0; p != 0) {
    const std::string_view joined = WaarWithPreposition(Text(p).view());
    KeepFirst(p);
    WriteText(p, "*");
    KeepFirst(s);
    SetText(s, joined);
    SetGC(s, "r");
    First(s).Role = "+";
    // The main clause's verb after the clause is set off by a comma first,
    // which ends the clause for the verb's search.
    if (end < WordCount && (IsWrittenVerb(end) || IsWrittenFutureAuxiliary(end))) InsertComma(end);
    PlaceClauseOpenedBy(s);
    return true;
  }
  for (std::int16_t x = W(s + 1); x < WordCount; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"2", "6", "c"})) return false;
    if (!IsOneOf(GC(x), {"v", "w"})) continue;
    // The verb's English form ends in its preposition ("matched against"),
    // and nothing that could be its object follows it.
    const std::string_view form = Form(x).view();
    const std::size_t blank = form.rfind(' ');
    if (blank == std::string_view::npos) continue;
    // (Past the separable particle the verb group placed after it.)
    std::int16_t next = W(x + 1);
    while (next < WordCount && IsPlacedParticle(next)) next = W(next + 1);
    if (next < WordCount && !IsOneOf(Form(next), {",", ";", ":", ")"}) && !IsWrittenVerb(next) &&
        !IsWrittenFutureAuxiliary(next) && !IsWrittenPassiveAuxiliary(next)) {
      return false;
    }
    TReading& verb = First(x);
    // The fixed preposition is the verb's last preposition part: a
    // separable verb's particle may come before it ("depends on": "hangt
    // af van", "waarvan het afhangt").
    for (int k = verb.PartsAllocated; k >= 2; --k) {
      if (verb.Parts[k].GrammarCode != "p") continue;
      const std::string_view joined = WaarWithPreposition(verb.Parts[k].Text.view());
      if (joined.empty()) return false;
      KeepFirst(x);
      First(x).Parts[k].Text = "*";
      KeepFirst(s);
      SetText(s, joined);
      SetGC(s, "r");
      First(s).Role = "+";
      // The main clause's verb after the clause is set off by a comma:
      // "Het bestand waarop hij wacht, is oud".
      const bool mainVerbFollows = next < WordCount && (IsWrittenVerb(next) || IsWrittenFutureAuxiliary(next));
      PlaceClauseOpenedBy(s);
      if (mainVerbFollows) InsertComma(next);
      return true;
    }
    return false;
  }
  return false;
}


// A relative clause without its pronoun that leaves its preposition at the
// end ("the machine the package is built on", "the path they are found
// in"): Dutch opens it with "waar" + that preposition, its verb at its end
// ("de machine waarop het pakket gebouwd wordt"). It follows a noun; its
// subject is a pronoun or a noun phrase with its determiner. The noun must
// not end an opening phrase: a verb stands before it, the main clause's
// verb follows the clause, or the noun opens the sentence, whose clause
// runs to its end. True when it fired.
bool StrandedPrepositionContactRule(std::int16_t s) {
  if (s < 2 || s >= WordCount - 2 || Role(s) == "+" || Text(s) == "*" || Text(s).Empty()) return false;
  // A main clause's separable particle placed before the clause stays
  // before it: "Geeft de waarde van de cel terug waarin de cursor staat".
  const std::int16_t n = BeforePlacedParticles(W(s - 1));
  if (LastGC(n) != "n" || Text(n) == "*" || Text(n).Empty() || Mark(n) == "o") return false;
  // After "which section" or "what file" the clause is a question's: "in
  // welke sectie de pagina zich bevindt".
  for (std::int16_t x = n; x >= 1 && (IsOneOf(GC(x), {"t", "a"}) || LastGC(x) == "n"); --x) {
    if (IsOneOf(Form(x), {"which", "what", "whose"})) return false;
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (IsOneOf(Form(s), {"i", "you", "he", "she", "we", "they", "it"})) {
    h = s;
  } else if (!OpensNounPhrase(s) || !HeadAfter(s - 1, h, k) || GCAt(h, k) != "n") {
    return false;
  }
  // The subject's verb follows it, after adverbs only.
  std::int16_t v = W(h + 1);
  while (v < WordCount && GC(v) == "d" && !IsWrittenPassiveAuxiliary(v)) ++v;
  if (!IsWrittenVerb(v) && !IsWrittenPassiveAuxiliary(v) && !IsWrittenFutureAuxiliary(v)) return false;
  std::int16_t end = 0;
  const std::int16_t p = LooseClosingPreposition(v, end);
  if (p == 0) return false;
  bool opensSentence = end == WordCount;
  for (std::int16_t x = 1; x < n && opensSentence; ++x) {
    opensSentence = IsOneOf(GC(x), {"t", "a"}) || LastGC(x) == "n";
  }
  if (!opensSentence && !ContactClauseIsRelative(n, end < WordCount ? end : 0)) return false;
  const std::string_view joined = WaarWithPreposition(Text(p).view());
  KeepFirst(p);
  WriteText(p, "*");
  if (!InsertWord(s)) return false;
  TReading& waar = *Sentence[s].FirstReading;
  waar.Form = "which";
  waar.Parts[1].GrammarCode = "r";
  waar.Parts[1].OriginalGrammarCode = "r";
  waar.Parts[1].Text = joined;
  waar.Role = "+";
  ++end;
  if (end < WordCount && (IsWrittenVerb(end) || IsWrittenFutureAuxiliary(end))) InsertComma(end);
  PlaceClauseOpenedBy(s);
  return true;
}

// A relative clause without its pronoun after a noun of time, manner or
// order, which the clause leaves as no object of its verb ("the date the
// package was built", "the way it works", "in the order they are found"):
// Dutch opens it with "waarop" or, after an order, "waarin", its verb at
// its end ("de datum waarop het pakket gebouwd werd", "de manier waarop het
// werkt"). Only where the verb has no gap for the noun: a passive or "be",
// a verb with its own object after it, or after a way or manner a verb
// that closes the clause or meets a preposition. The noun must not end an
// opening phrase ("In this way the program ..."): as for the rule above.
// True when it fired.
bool AdverbialContactRule(std::int16_t s) {
  if (s < 2 || s >= WordCount - 2 || Role(s) == "+" || Text(s) == "*" || Text(s).Empty()) return false;
  const std::int16_t n = BeforePlacedParticles(W(s - 1));
  if (LastGC(n) != "n" || Text(n) == "*" || Text(n).Empty()) return false;
  const bool manner = IsOneOf(Lemma(n), {"way", "manner"});
  const bool order = IsOneOf(Lemma(n), {"order", "sequence"});
  if (!manner && !order && !IsOneOf(Lemma(n), {"date", "day", "moment", "instant"})) return false;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (IsOneOf(Form(s), {"i", "you", "he", "she", "we", "they", "it"})) {
    h = s;
  } else if (!OpensNounPhrase(s) || Form(s) == "that" || !HeadAfter(s - 1, h, k) || GCAt(h, k) != "n") {
    return false;
  }
  std::int16_t v = W(h + 1);
  while (v < WordCount && GC(v) == "d" && !IsWrittenPassiveAuxiliary(v)) ++v;
  if (v >= WordCount || Role(v) == "+") return false;
  const bool passive = IsWrittenPassiveAuxiliary(v) || (Lemma(v) == "be" && !Text(v).Empty() && Text(v) != "*");
  if (!passive && !IsWrittenVerb(v) && !IsWrittenFutureAuxiliary(v)) return false;
  const std::int16_t end = RelativeClauseEnd(v);
  if (end < 0) return false;
  if (!passive) {
    // What follows the verb's group tells whether it has its object.
    std::int16_t next = W(v + 1);
    while (next < WordCount && (InVerbGroupOf(v, next) || GC(next) == "d")) ++next;
    const bool object = next < WordCount && next != end &&
                        (IsOneOf(GC(next), {"t", "a", "n"}) || IsOneOf(Form(next), {"it", "them", "this", "these"}));
    const bool closes = next >= WordCount - 1 || next == end;
    if (!object && GC(next) != "p" && !(manner && closes)) return false;
  }
  // A noun phrase that opens the sentence and takes the clause to its end
  // ("The date the package was built"); "This way you ..." opens with a
  // phrase of manner.
  bool opensSentence = end == 0 && IsOneOf(Form(1), {"the", "a", "an"});
  for (std::int16_t x = 1; x < n && opensSentence; ++x) {
    opensSentence = IsOneOf(GC(x), {"t", "a"}) || LastGC(x) == "n";
  }
  if (!opensSentence && !ContactClauseIsRelative(n, end)) return false;
  // "way" is the manner here, not the road: "de manier waarop".
  if (Lemma(n) == "way" && Text(n) == "weg") {
    KeepFirst(n);
    SetText(n, "manier");
  }
  // The main clause's verb after the clause is set off by a comma, which
  // ends the clause; its verb goes to that end before the pronoun is
  // written: a word put in before it would leave the links of its group one
  // place off.
  if (end > 0 && (IsWrittenGroupVerb(end) || IsWrittenFutureAuxiliary(end))) InsertComma(end);
  PlaceClauseOpenedBy(n);
  if (!InsertWord(s)) return true;
  TReading& waar = *Sentence[s].FirstReading;
  waar.Form = "which";
  waar.Parts[1].GrammarCode = "r";
  waar.Parts[1].OriginalGrammarCode = "r";
  waar.Parts[1].Text = order ? "waarin" : "waarop";
  waar.Role = "+";
  return true;
}

// The separable particle the verb group wrote at the clause's end joins the
// verb at `at` that moved there: "dat hij het boek oppakt", "dat de bestanden
// opslaat", also where the verb's fixed preposition went before the object:
// "dat het met het pakket overeenkomt".
void JoinSeparableParticle(std::int16_t at) {
  const std::uint8_t particle = PartAt(at, 1).ParticleNumber;
  if (at > 1 && particle != 0 && particle != 255 && ReadingAt(at).PartsAllocated == 2 &&
      (GCAt(at, 2) == "p" || GCAt(at, 2) == kNulCode) && PartAt(at, 2).Text == "*" && GC(at - 1) == "d" &&
      !Text(at - 1).Empty() && Text(at - 1).view() == ParticleSlotText(particle).view()) {
    Str255 joined(Text(at - 1).view());
    joined += Text(at).view();
    KeepFirst(at);
    WriteText(at, joined.view());
    KeepFirst(at - 1);
    WriteText(at - 1, "*");
    return;
  }
  // The verb group may have written the particle after the object, before
  // a phrase the verb then moved past: "als u de optie als parameter
  // toevoegt", not "de optie toe als parameter voegt". Only a particle the
  // verb forms placed (no English word of its own) is taken.
  if (at > 2 && particle != 0 && particle != 255 && ReadingAt(at).PartsAllocated == 2 &&
      (GCAt(at, 2) == "p" || GCAt(at, 2) == kNulCode) && PartAt(at, 2).Text == "*") {
    for (std::int16_t y = W(at - 2); y > 1 && y >= at - 8; --y) {
      if (IsOneOf(Form(y), {",", ";", ":", "(", ")", "that", "which", "who", "whom", "where"}) ||
          IsOneOf(GC(y), {"2", "6", "v", "w", "r"})) {
        return;
      }
      if (IsPlacedParticle(y) && Text(y).view() == ParticleSlotText(particle).view()) {
        Str255 joined(Text(y).view());
        joined += Text(at).view();
        KeepFirst(at);
        WriteText(at, joined.view());
        KeepFirst(y);
        WriteText(y, "*");
        return;
      }
    }
  }
}

void PlaceSubordinateVerb(std::int16_t h, std::int16_t v, std::int16_t q, bool beforeComma) {
  // A verb after a comma is the main clause's: this clause's verb was not
  // found ("Als een pakket Een conflicten met ..., dan kunnen ...").
  for (std::int16_t x = W(h + 1); x < v; ++x) {
    if (Form(x) == ",") return;
  }
  std::int16_t end = SubordinateClauseEnd(v, q);
  if (end == 0) return;
  if (beforeComma && Form(end) != ",") return;
  First(v).Role = "+";
  // A fixed preposition stays before the object: "dat zij op de bus wacht".
  const std::int16_t before = WordCount;
  if (end > v + 1) KeepPrepositionBeforeObject(v);
  end = static_cast<std::int16_t>(end + (WordCount - before));
  MoveWordBefore(end, v);
  JoinSeparableParticle(v < end ? W(end - 1) : v);
  std::int16_t other = 0;
  if (end < WordCount && ClauseAfterConjunction(end, other)) {
    PlaceSubordinateVerb(end, other, 1, Form(end) == "but");
    return;
  }
  // A second verb of the clause after "and"/"or" (adverbs between) shares
  // its subject and closes its own part: "omdat geen versie wordt
  // geinstalleerd en ook een versienummer heeft".
  if (const std::int16_t second = SharedSubjectVerbAfter(end)) MoveRelativeVerbToEnd(second);
}

// An entry of several English words whose Dutch is a verb and its bare
// complement ("be hungry" honger hebben, "get tired" moe worden, "save time"
// tijd besparen) is stored verb first, as a main clause writes it ("u wordt
// moe"). Where Dutch puts the verb last the complement stays before it:
// an infinitive or participle tied to its auxiliary, modal or "to" ("om
// tijd te besparen", "zal honger hebben"), or a verb the subordinate clause
// rule moved to its end ("als u moe wordt"). The "do" of a question or a
// negation leaves the verb finite and in its place.
bool VerbClosesItsClause(std::int16_t s) {
  if (Role(s) == "+") return true;
  if (Lemma(s).StartsWith("be ")) return Form(s).StartsWith("be ") || Form(s).StartsWith("been ");
  if (PartAt(s, 1).Text.StartsWith("te ")) return true;
  // An infinitive Dutch writes bare after the "to" it leaves unwritten ("U
  // wilt tijd besparen"), with the verb's object between them once moved.
  for (std::int16_t x = W(s - 1); x >= 1; --x) {
    if (Form(x) == "to" && Text(x) == "*") return true;
    if (Form(x) == "," || IsOneOf(GC(x), {"v", "w", "2", "6"})) break;
  }
  const std::int16_t tied = PartAt(s, 1).LinkedWord;
  return tied >= 1 && tied < s && IsWordInSentence(tied) && !Lemma(tied).StartsWith("do");
}

// The complement may be a noun with its article ("make a decision": een
// beslissing nemen): the verb goes after all of it.
void IdiomNounBeforeVerbRule(std::int16_t s) {
  if (Lemma(s).Pos(" ") == 0) return;
  TReading& r = First(s);
  const int n = r.PartsAllocated;
  if (!(n >= 2 && n <= 3 && r.PartsUsed == n && GCAt(s, 1) == "v" && IsOneOf(GCAt(s, n), {"n", "a"}))) return;
  if (n == 3 && GCAt(s, 2) != "t") return;
  if (PartAt(s, 1).Text.Empty() || PartAt(s, 1).Text == "*" || !VerbClosesItsClause(s)) return;
  for (int k = 1; k < n; ++k) std::swap(r.Parts[k], r.Parts[k + 1]);
}

// A translation made of a verb and the adverbs that complete it ("need":
// "nodig hebben", "mind": "het erg vinden") puts them before the verb when
// the verb closes a subordinate or relative clause: "die u nodig hebt", not
// "die u hebt nodig". "niet" is not such an adverb: the negation rules
// place it.
void AdverbsBeforeFinalVerbRule(std::int16_t s) {
  if (Role(s) != "+") return;
  TReading& r = First(s);
  const int n = r.PartsAllocated;
  if (n < 2 || r.PartsUsed != n || GCAt(s, 1) != "v" || Text(s) == "*" || Text(s).Empty()) return;
  for (int k = 2; k <= n; ++k) {
    const TTranslationPart& part = r.Parts[k];
    if (part.GrammarCode != "d" || part.Text == "*" || part.Text.Empty() || part.Text == "niet") return;
  }
  for (int k = 1; k < n; ++k) std::swap(r.Parts[k], r.Parts[k + 1]);
}

// The finite verb of a main clause stands before the adverbs of the
// clause, where English puts them after the subject: "She always reads"
// reads "Zij leest altijd". Only the clause's first verb moves, right after
// the noun before the adverb; a subordinate or relative clause keeps its
// verb at the end.
void AdverbBeforeFiniteVerbRule(std::int16_t s) {
  if (s < 3 || GC(s) != "v" || Role(s) == "+") return;
  if (GC(s - 1) != "d" || Text(s - 1) == "*" || Text(s - 1).Empty()) return;
  // An option name typed with its hyphens ("The option --disable-columns
  // is useful") or a path ("The file debian/rules is ...") names the
  // subject's thing: it is no adverb of the clause.
  if (Form(s - 1).StartsWith("-") || Form(s - 1).view().find('/') != std::string_view::npos) return;
  // A place adverb right after the subject's noun says which one it is and
  // stays in its noun phrase: "Het menu links toont de bestanden", "De
  // tabel hieronder toont ..." (not "toont links de bestanden").
  // (The emptied words of "on the left" stand between.)
  if (IsOneOf(Text(s - 1), {"links", "rechts", "hieronder", "hierboven"})) {
    std::int16_t n = W(s - 2);
    while (n > 1 && Text(n) == "*") --n;
    if (LastGC(n) == "n") return;
  }
  // An English auxiliary the verb absorbed is not written and does not
  // count, nor do the words of "is likely to" that write nothing.
  std::int16_t a = static_cast<std::int16_t>(s - 1);
  for (std::int16_t x = 1; x < s; ++x) {
    const bool silent = Text(x) == "*" || Text(x).Empty();
    if (!silent && IsOneOf(GC(x), {"v", "w", "2", "6", "r"})) return;
  }
  // Adverbs in a row go after the verb together: "Het installatieprogramma
  // schakelt gewoonlijk automatisch ... in", "Het programma verwijdert ook
  // automatisch ...".
  while (a > 2 && GC(a - 1) == "d" && ReadingAt(a - 1).Source != 0 && Text(a - 1) != "*" && !Text(a - 1).Empty() &&
         Text(a - 1) != "niet" && !Form(a - 1).StartsWith("-") &&
         Form(a - 1).view().find('/') == std::string_view::npos) {
    --a;
  }
  std::int16_t b = a;
  while (b > 2 && (Text(b - 1) == "*" || Text(b - 1).Empty())) --b;
  if (b < a && LastGC(b - 1) == "n") a = b;
  // A name no dictionary knows is a subject as a noun is: "GIMP gebruikt nu".
  const bool unknownName = a - 1 == 1 && ReadingAt(1).Source == 0 && GC(1).Empty();
  if (LastGC(a - 1) != "n" && !unknownName) return;
  MoveWordAfter(W(a - 1), s);
  // A verb written with its fixed preposition ("voldoen aan") keeps the
  // preposition before its object, after the adverbs: "Zij voldoen altijd
  // aan de regels", not "voldoen aan altijd de regels".
  TReading& verb = First(a);
  const int last = verb.PartsAllocated;
  if (last < 2 || !IsOneOf(verb.Parts[last].GrammarCode, {"p", "d"}) || verb.Parts[last].Text == "*" ||
      verb.Parts[last].Text.Empty()) {
    return;
  }
  std::int16_t adverb = s;
  while (adverb > a && (Text(adverb) == "*" || Text(adverb).Empty())) --adverb;
  if (adverb == a) return;
  std::string joined(Text(adverb).view());
  joined += ' ';
  joined += verb.Parts[last].Text.view();
  if (joined.size() > 29) return;
  Part1(adverb).Text = joined;
  verb.Parts[last].Text = "*";
}

// A second verb of a main clause after "and"/"or"/"but" and adverbs shares
// the clause's subject and comes second in its own part, before the
// adverbs: "Dit opent het menu en toont ook een venster" (not "en ook
// toont"). The part before the conjunction is a main clause: its verb
// written, no subordinator or relative pronoun in it.
void SharedSubjectVerbBeforeAdverbsRule(std::int16_t s) {
  if (s < 4 || GC(s) != "v" || Role(s) == "+" || !IsWrittenVerb(s) || PartAt(s, 1).LinkedWord != 0) return;
  std::int16_t c = static_cast<std::int16_t>(s - 1);
  // Only adverbs a dictionary knows: "there", "here" and "either" open the
  // part's subject or a pair, a name read as an adverb is the subject.
  const auto adverb = [](std::int16_t x) {
    const std::string_view f = Form(x).view();
    return GC(x) == "d" && Text(x) != "*" && !Text(x).Empty() && ReadingAt(x).Source != 0 && !IsTypedName(x) &&
           f.find_first_of("./-_") == std::string_view::npos &&
           !IsOneOf(Form(x), {"not", "there", "here", "either", "neither", "both"}) && Text(x) != "niet";
  };
  while (c > 1 && adverb(c)) --c;
  if (c == s - 1 || GC(c) != "c" || !IsOneOf(Form(c), {"and", "or", "but"})) return;
  if (Form(W(c - 1)) == ",") c = W(c - 1);
  bool verb = false;
  for (std::int16_t x = W(c - 1); x >= 1; --x) {
    if (IsOneOf(Form(x), {";", ":"})) break;
    if (IsOneOf(GC(x), {"2", "6", "r", "c"}) || Form(x) == "(") return;
    if (IsWrittenVerb(x) || IsWrittenPassiveAuxiliary(x) || IsWrittenFutureAuxiliary(x)) verb = true;
  }
  if (!verb) return;
  const std::int16_t at = Form(c) == "," ? W(c + 1) : c;
  MoveWordAfter(at, s);
  // An object pronoun stays right after its verb: "en voert het dan uit".
  if (s + 1 < WordCount && IsOneOf(Form(s + 1), {"it", "them", "him", "her"}) && !Text(s + 1).Empty() &&
      Text(s + 1) != "*") {
    MoveWordAfter(W(at + 1), W(s + 1));
  }
}

}  // namespace fixup

void FixupAdverbsBeforeVerbs() {
  for (std::int16_t s = 3; s <= WordCount - 1; ++s) {
    fixup::AdverbBeforeFiniteVerbRule(s);
    fixup::SharedSubjectVerbBeforeAdverbsRule(s);
  }
}

namespace fixup {

// "have to" and "need to" after a modal or "will" are the infinitive
// "moeten", which stands before the infinitive it governs at the clause's
// end: "U zult het pakket moeten installeren", not "U zult moet het pakket
// installeren".
void ModalMoetenRule(std::int16_t s) {
  if (s < 2 || !IsMoetenPhrase(Lemma(s).view()) || !IsWrittenVerb(s)) return;
  std::int16_t p = W(s - 1);
  while (p > 1 && (IsOneOf(GC(p), {"d", kNul}) || IsPronoun(p))) --p;
  if (!IsWrittenVerb(p) || !(AuxKind(p) == 'm' || IsWrittenFutureAuxiliary(p))) return;
  std::int16_t v = 0;
  for (std::int16_t y = W(s + 1); y < WordCount && Form(y) != "," && v == 0; ++y) {
    if (IsWrittenGroupVerb(y)) v = y;
  }
  // An infinitive: "moeten installeren", "moeten zijn", "moeten worden
  // geinstalleerd".
  if (v == 0 || !(Text(v).EndsWith("en") || Text(v) == "zijn")) return;
  // "may"/"might" before it tell a possibility: the finite verb is
  // "moeten" and the possibility "misschien" ("U moet het misschien
  // installeren", not "U mag het moeten installeren").
  if (IsOneOf(Form(p), {"may", "might"})) {
    static constexpr std::pair<std::string_view, std::string_view> kMoeten[] = {
        {"mag", "moet"}, {"mogen", "moeten"}, {"mocht", "moest"}, {"mochten", "moesten"},
        {"kan", "moet"}, {"kunt", "moet"},    {"kunnen", "moeten"}, {"kon", "moest"}, {"konden", "moesten"}};
    for (const auto& [modal, moeten] : kMoeten) {
      if (Text(p) != modal) continue;
      WriteText(p, moeten);
      WriteText(s, "misschien");
      SetGC(s, "d");
      // A pronoun object goes before the adverb: "het misschien".
      if (s + 2 <= WordCount && IsOneOf(Form(s + 1), {"it", "them", "him", "her", "this", "that"})) {
        MoveWordBefore(W(s + 2), s);
      }
      return;
    }
  }
  WriteText(s, "moeten");
  MoveWordBefore(v, s);
}

// "want to" and "let" with its object after a modal or "will" are the
// infinitives "willen" and "laten", which close the clause before the
// infinitive they govern, a cluster of three verbs: "U zult het pakket
// willen installeren" (not "zult willen het pakket installeren"), "Dit zal
// u laten doorgaan" (not "zal laat u doorgaan"), "U kunt de gebruiker een
// bestand laten kiezen". A "niet" before them goes with them: "zal u niet
// laten doorgaan".
void ModalClusterRule(std::int16_t s) {
  const bool want = Lemma(s) == "want" && Form(W(s + 1)) == "to" && Text(W(s + 1)) == "*";
  const bool let = IsOneOf(Form(s), {"let", "lets"}) && AuxKind(s) == 'm';
  if (s < 2 || !(want || let) || !IsWrittenVerb(s)) return;
  std::int16_t p = W(s - 1);
  const std::int16_t negation = Form(p) == "not" && Text(p) == "niet" ? p : 0;
  while (p > 1 && (IsOneOf(GC(p), {"d", kNul}) || IsPronoun(p))) --p;
  if (!IsWrittenVerb(p) || !(AuxKind(p) == 'm' || IsWrittenFutureAuxiliary(p))) return;
  std::int16_t v = 0;
  for (std::int16_t y = W(s + (want ? 2 : 1)); y < WordCount && Form(y) != "," && v == 0; ++y) {
    if (IsWrittenGroupVerb(y)) v = y;
  }
  // An infinitive: "installeren", "doorgaan", "zijn".
  if (v == 0 || !Text(v).EndsWith("n")) return;
  WriteText(s, want ? "willen" : "laten");
  if (v == s + 1 || (want && v == s + 2)) return;
  MoveWordBefore(v, s);
  if (negation != 0) MoveWordBefore(W(v - 1), negation);
}

}  // namespace fixup

namespace fixup {

// "either ... or" is "ofwel ... ofwel" (the two alternatives each led in
// alike), not "hetzij ... of": "Ofwel klein ofwel groot", "ofwel een
// bestand ofwel een map". The "or" is the first one after "either" in its
// sentence part, past a subordinate clause inside the first alternative
// ("ofwel ... als het bestand ontbreekt of ..., ofwel ..."). A list of
// more than two keeps its last "of" ("ofwel Left, Right of Center").
void EitherOrRule(std::int16_t s) {
  if (Form(s) != "either" || !(Text(s) == "hetzij" || Text(s) == "Hetzij")) return;
  bool clause = false;
  bool list = false;
  for (std::int16_t y = W(s + 1); y < WordCount && !IsOneOf(Form(y), {".", ";", ":", "either"}); ++y) {
    if (Form(y) == ",") {
      list = list || !clause;
      clause = false;
      continue;
    }
    if (OrigGC(y) == "2" || GC(y) == "2") clause = true;
    if (clause || Form(y) != "or" || Text(y) != "of") continue;
    WriteText(s, Text(s) == "Hetzij" ? "Ofwel" : "ofwel");
    if (!list) WriteText(y, "ofwel");
    return;
  }
}

// "up to" before a number is the upper bound "tot": "tot 15%", "tot 3
// velden", not "op naar".
void UpToNumberRule(std::int16_t s) {
  if (Form(s) != "up" || s + 2 >= WordCount || Form(W(s + 1)) != "to") return;
  const std::int16_t n = W(s + 2);
  const bool number = OrigGC(n) == "01" || (!Form(n).Empty() && Form(n).Byte(1) >= '0' && Form(n).Byte(1) <= '9');
  if (!number || Text(s) == "*" || Text(W(s + 1)) == "*") return;
  WriteText(s, "tot");
  WriteText(W(s + 1), "*");
}

// "to" between two numbers closes a range, "tot": "van 0 tot 255", "een
// kwaliteitsniveau van 75 tot 85", "(0 tot 180 graden)", not the direction
// "naar". A number is typed in digits, with its unit sign ("12%").
bool IsDigitNumber(std::int16_t n) {
  return OrigGC(n) == "01" || (!Form(n).Empty() && Form(n).Byte(1) >= '0' && Form(n).Byte(1) <= '9');
}

void NumberRangeRule(std::int16_t s) {
  if (Form(s) != "to" || Text(s) != "naar" || s + 1 >= WordCount) return;
  const std::int16_t before = W(s - 1);
  if (before < 1 || !IsDigitNumber(before) || !IsDigitNumber(W(s + 1))) return;
  WriteText(s, "tot");
}

}  // namespace fixup

// The "niet" of a negated infinitive ("not to reject the message") goes
// right before the infinitive with its "te", which the verb groups put at
// the end of its clause ("om het bericht niet af te wijzen"), or before the
// first phrase of a preposition on the way there ("om niet in het bestand te
// werken"); "any" in its object becomes "geen". The verb of the clause
// before may stand between it and "to"
// ("niet beslissen om": "beslissen om ... niet").
void FixupNegatedInfinitive() {
  for (std::int16_t s = 1; s < WordCount - 2; ++s) {
    if (Form(s) != "not-to") continue;
    std::int16_t t = W(s + 1);
    while (t < WordCount - 1 && t <= s + 3 && Form(t) != "to" &&
           (IsOneOf(GC(t), {"v", "w", kNul}) || fixup::IsPlacedParticle(t))) {
      ++t;
    }
    if (Form(t) != "to") continue;
    std::int16_t place = 0;
    for (std::int16_t v = W(t + 1); v < WordCount; ++v) {
      if (IsOneOf(GC(v), {"**", "!!", "()", "2", "c"})) break;
      if (place == 0 && GC(v) == "p" && !Text(v).Empty() && Text(v) != "*") {
        // With the adverbs right before the phrase: "om niet rechtstreeks in
        // het bestand te werken".
        place = v;
        while (place > W(t + 1) && GC(W(place - 1)) == "d" && Form(W(place - 1)).EndsWith("ly")) place = W(place - 1);
      }
      // "any" in the infinitive's object takes the negation: "om geen taak
      // te selecteren".
      if (place == 0 && Form(v) == "any" && !Text(v).Empty() && Text(v) != "*") {
        SetText(v, "geen");
        SetText(s, "*");
        break;
      }
      const std::string_view text = Text(v).view();
      if (GC(v) == "v" && (text.rfind("te ", 0) == 0 || text.find(" te ") != std::string_view::npos)) {
        if (place == 0) place = v;
        // "niet" leaves the verb of the clause before, and goes after "om".
        MoveWordBefore(place, s);
        break;
      }
    }
  }
}

void FixupSecondLoop() {
  using namespace fixup;
  for (std::int16_t s = 1; s < WordCount - 1; ++s) {
    EitherOrRule(s);
    UpToNumberRule(s);
    NumberRangeRule(s);
  }
  // Participle clauses first, while each still follows its noun: an earlier
  // relative clause's verb and comma may come between them.
  for (std::int16_t s = 2; s < WordCount - 1; ++s) {
    if (!ParticipleClauseRule(s)) PastParticipleClauseRule(s);
  }
  for (std::int16_t s = 2; s < WordCount - 1; ++s) ModalMoetenRule(s);
  for (std::int16_t s = 2; s < WordCount - 1; ++s) ModalClusterRule(s);
  const std::int16_t last = W(WordCount - 1);
  for (std::int16_t s = 1; s <= last; ++s) {
    if (!PlaceNameRunRule(s)) QuestionVerbRule(s);
    PassiveQuestionRule(s);
    ArticleTheRule(s);
    ArticleAfterPrepositionRule(s);
    NotBeforeAdjectiveRule(s);
    WouldBeAdjectiveRule(s);
    if (!ToBeAbleToPurposeRule(s)) ToBeAdjectiveRule(s);
    // A negation moved past the object leaves that object's article at s,
    // which this walk has already passed ("zal het bestand niet wijzigen").
    const ShortString<40> negated = Form(s);
    NegationRule(s);
    if (Form(s) != negated) ArticleTheRule(s);
    ParticleVerbRule(s);
    RelativePronounRule(s);
    WhoseRule(s);
    if (!RelativeWhereRule(s) && !StrandedPrepositionRelativeRule(s) && !StrandedPrepositionContactRule(s) &&
        !AdverbialContactRule(s) && !ObjectRelativeRule(s) &&
        !ContactRelativeRule(s) && !RelativeWhichRule(s)) {
      SubordinateClauseRule(s);
    }
    IdiomNounBeforeVerbRule(s);
    AdverbsBeforeFinalVerbRule(s);
  }
}

// ---- Closing rule ---------------------------------------------------------------------------------

// The verb goes second: after a sentence-initial adverb ("Yesterday the
// weather was bad" reads "Gisteren was het weer slecht"), or after a
// sentence-initial subordinate clause and its comma. It stands before the
// whole subject phrase, which ScanNounPhrase begins right after the word it
// starts from.
namespace {

// Every written verb after the finite verb v up to the clause end belongs to
// v's group (its infinitive or participle, tied to v).
// With clauses, a clause of its own after the verb ("will see that the
// files ...") ends the search: its verbs are its own.
bool OnlyOwnGroupFollows(std::int16_t v, bool clauses = false) {
  std::array<std::int16_t, 8> group{};
  std::size_t grouped = 0;
  for (std::int16_t x = static_cast<std::int16_t>(v + 1); x < WordCount; ++x) {
    if (Form(x) == ",") return true;
    // A question word opens an object clause of its own: "Nu zien wij hoe
    // het werkt".
    if (clauses && (IsOneOf(GC(x), {"2", "6"}) ||
                    IsOneOf(Form(x), {"that", "which", "who", "whom", "whose", "how", "whether", "why", "what"}))) {
      return true;
    }
    // So does "and", "or" or "but" joining a further clause or predicate:
    // "Dan leest het programma het bestand en schrijft het resultaat".
    if (clauses && IsOneOf(Form(x), {"and", "or", "but"})) return true;
    // So is an infinitive clause of "om ... te": "In dit geval is het beter
    // om het hulpmiddel te gebruiken".
    if (clauses && Form(x) == "to" && Text(x) == "om") return true;
    // A question word's infinitive is a group of its own: "zult u leren
    // hoe pakketten te installeren".
    if (IsOneOf(Form(x), {"how", "where", "what", "when", "whether"}) && x + 1 < WordCount && Form(x + 1) == "to") {
      return true;
    }
    if (!IsOneOf(GC(x), {"v", "w"}) || Text(x) == "*" || Text(x).Empty()) continue;
    // A negated "do" writes only its "niet": "Soms start het systeem niet op".
    if (Text(x) == "niet") continue;
    // A verb right after a preposition is a gerund: "in testen".
    if (GC(W(x - 1)) == "p") continue;
    // A future passive's participle is tied to the emptied "be" after
    // "will": "zal ... verwijderd worden" is one group; so is a future
    // progressive's verb ("will be running": "zal ... gebruiken"). So is a
    // verb tied to a verb of the group, and the te-infinitive an infinitive
    // of the group governs: "zal proberen ... te detecteren".
    const std::int16_t link = PartAt(x, 1).LinkedWord;
    const bool passive = link == v + 1 && (Text(link).Empty() || Text(link) == "*") && Lemma(link) == "be" &&
                         fixup::IsWrittenFutureAuxiliary(v);
    // (A modal's passive "worden" is of the group too: "Vaak moeten de
    // programma's worden geherinstalleerd".)
    const bool governed = std::find(group.begin(), group.begin() + grouped, link) != group.begin() + grouped ||
                          (link == 0 && grouped > 0 && Text(x).StartsWith("te ")) ||
                          (link > v && link < x && fixup::IsWrittenPassiveAuxiliary(link) && AuxKind(v) == 'm');
    // "have to" or "need to" after "will" is the group's "moeten": "zult u
    // de kernel moeten helpen".
    // (Its own infinitive's link names the position "have to" had before it
    // moved to the end.)
    const bool modalInfinitive =
        grouped == 0 && fixup::IsWrittenFutureAuxiliary(v) && IsOneOf(Form(x), {"have to", "need to"});
    const bool afterModalInfinitive =
        grouped == 1 && IsOneOf(Form(group[0]), {"have to", "need to"}) && link > v && link <= group[0];
    if (link != v && !passive && !governed && !modalInfinitive && !afterModalInfinitive) return false;
    if (grouped < group.size()) group[grouped++] = x;
  }
  return true;
}

// A negated verb written in one word ("cannot": "kan niet") gives its
// "niet" a word of its own right after it, which stays where the verb was.
void LeaveNietBehind(std::int16_t v) {
  TReading& verb = First(v);
  for (int k = 2; k <= verb.PartsAllocated; ++k) {
    if (verb.Parts[k].Text != "niet" || !InsertWord(W(v + 1))) continue;
    First(v).Parts[k].Text = "*";
    TTranslationPart& niet = Sentence[v + 1].FirstReading->Parts[1];
    niet.GrammarCode = "d";
    niet.OriginalGrammarCode = "d";
    niet.Text = "niet";
    return;
  }
}

// An answer word before its comma ("Yes, ...", "No, ...") stands outside the
// clause after it, which keeps its own order.
bool OpensWithAnswer() { return WordCount > 3 && IsOneOf(Form(1), {"yes", "no"}) && Form(2) == ","; }

// "However" opening a main clause reads "echter" after the clause's finite
// verb v, the subject first: "However, the package is old" is "Het pakket is
// echter oud", "However, dpkg removes it" "Dpkg verwijdert het echter". Only
// where the subject follows it (or its comma) straight away; before an
// opening clause or phrase it keeps its place ("Echter, als u ...").
bool HoweverAfterVerb(std::int16_t start, std::int16_t v) {
  if (Form(1) != "however" || v <= start || !(start == 2 || (start == 3 && Form(2) == ","))) return false;
  // An adverb before the subject ("However, still some programs remain")
  // would open the sentence in its place: "Echter" keeps it.
  if (GC(start) == "d" && Form(start) != "there") return false;
  if (start == 3) {
    DropWord(2);
    --v;
  }
  LeaveNietBehind(v);
  std::int16_t after = v;
  if (v + 1 < WordCount && IsOneOf(Text(W(v + 1)), {"het", "hem", "ze", "haar", "hen"})) after = W(v + 1);
  const bool capital = Sentence[1].Decoration % 3 == kDecorationCaseCapitalised;
  MoveWordBefore(W(after + 1), 1);
  if (capital) GiveCapitalToOpeningWord();
  return true;
}

// "However" and its comma open a sentence whose verb now stands at v, after
// an opening phrase, with its subject after it: "echter" goes after the
// subject's head (or after a pronoun subject), the comma goes.
void PutHoweverAfterSubject(std::int16_t v) {
  std::int16_t h = 0;
  std::int16_t k = 0;
  std::int16_t after = v;
  if (HeadAfter(v, h, k) && h > v && h < WordCount) {
    after = h;
  } else if (v + 1 < WordCount && IsOneOf(Text(W(v + 1)), {"u", "het", "ze", "zij", "hij", "men", "we", "wij", "je"})) {
    after = W(v + 1);
  }
  const bool capital = Sentence[1].Decoration % 3 == kDecorationCaseCapitalised;
  DropWord(2);
  MoveWordBefore(W(after), 1);
  if (capital) GiveCapitalToOpeningWord();
}

}  // namespace

// "No" before its comma is the answer "nee".
static void FixupAnswerOpening() {
  if (!OpensWithAnswer() || Form(1) != "no") return;
  KeepFirst(1);
  WriteText(1, Text(1).Empty() || (Text(1)[1] >= 'a' && Text(1)[1] <= 'z') ? "nee" : "Nee");
}

void FixupClosingRule() {
  if (WordCount < 1 || OpensWithAnswer()) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  std::int16_t v = 0;
  std::int16_t q = 0;
  // A sentence may also open with a time phrase ("Every morning", "Next
  // week"): its head is a time noun, and the subject follows it.
  std::int16_t opening = 1;
  // "However," before an opening phrase: the phrase takes the verb after
  // it, and "echter" goes after the subject ("However, in some cases you
  // will ..." is "In sommige gevallen zult u echter ...").
  const bool howeverBeforePhrase = WordCount > 7 && Form(1) == "however" && Form(2) == "," && GC(3) == "p";
  if (!(GC(1) == kNul || GC(1) == "d") || howeverBeforePhrase) {
    std::int16_t t = 0;
    std::int16_t tk = 0;
    if (GC(1) == "a" && !ScanNounPhrase(0, t, tk) && t > 1 && t < WordCount - 1 && Mark(t) == "t" &&
        GCAt(t, tk) == "n") {
      opening = t;
    } else if (GC(1) == "p" && WordCount > 4 && Form(3) == "o'clock") {
      opening = 3;  // a clock time: "Om tien uur eten wij"
    } else if (GC(1) == "p" && WordCount > 3 && IsClockTime(Form(2).view())) {
      opening = 2;  // "Om 7:30 kwam haar broer"
    } else if (GC(1) == "p" && WordCount > 3 && GC(2) == "n" && Mark(2) == "t") {
      opening = 2;  // a preposition before a time noun: "Op maandag werken wij"
    } else if (GC(1) == "p" || howeverBeforePhrase) {
      // A phrase without a comma ends where a subject pronoun follows its
      // noun: "Bij het station wacht zij". A question word in it opens a
      // clause whose subject that pronoun is ("Depending on which image you
      // choose": "Afhankelijk van welk image u kiest").
      for (std::int16_t x = howeverBeforePhrase ? 4 : 2; x < WordCount - 1; ++x) {
        if (IsOneOf(GC(x), {"v", "w", "2", "6", "c", "**", "()", "!!"}) ||
            IsOneOf(Form(x), {"which", "what", "whose", "whether", "how", "who", "where"})) {
          break;
        }
        if (x < (howeverBeforePhrase ? 5 : 3)) continue;
        // "it" right before a verb is a subject too: "In dit geval werkt het",
        // and so is the generic "one" ("men"). The phrase may end in a name
        // no dictionary knows: "Met dpkg kunt u ...".
        const bool nounBefore = LastGC(x - 1) == "n" || (ReadingAt(x - 1).Source == 0 && GC(x - 1).Empty());
        if ((IsEnglishSubjectPronoun(x) || (Form(x) == "one" && Text(x) == "men") ||
             (Form(x) == "it" && x + 1 < WordCount &&
              (IsOneOf(GC(x + 1), {"v", "w"}) || Form(x + 1).StartsWith("does ") || Form(x + 1).StartsWith("did ")))) &&
            nounBefore) {
          opening = W(x - 1);
          break;
        }
        // So does an article right after its noun, which opens the subject:
        // "Na vijf dagen komt het pakket", "In Debian worden de pakketten".
        // An expression written as article and noun ("a while": "een
        // tijdje") ends the phrase as its noun does.
        // (A name typed with its capital ends the phrase as a noun does:
        // "In Linux kunnen de bestanden ...".)
        const bool name = x > 2 && DecorationAt(x - 1) % 3 != 0 && GC(x - 1) != "t";
        if (GC(x) == "t" && (LastGC(x - 1) == "n" || name) && (GC(x - 1) != "t" || ReadingAt(x - 1).PartsUsed > 1)) {
          opening = W(x - 1);
          break;
        }
        // So do adjectives or a counting word right after its noun, before
        // the subject's noun and its verb: "In dit geval worden
        // verschillende bestanden gebruikt", "In Linux kunnen veel
        // bestanden ... worden gevonden".
        const auto adjectival = [](std::int16_t y) {
          return GC(y) == "a" || IsOneOf(Form(y), {"many", "several", "various", "all", "some", "most", "few", "both"});
        };
        if (adjectival(x) && ((nounBefore || name) && GC(x - 1) != "t")) {
          std::int16_t y = x;
          while (y < WordCount - 2 && adjectival(y)) ++y;
          const std::int16_t after = W(y + 1);
          if (y > x && LastGC(y) == "n" &&
              (IsOneOf(GC(after), {"v", "w"}) || fixup::IsWrittenPassiveAuxiliary(after) ||
               fixup::IsWrittenFutureAuxiliary(after))) {
            opening = W(x - 1);
            break;
          }
        }
      }
    }
  }
  // A degree word before its adjective ("Very old cars are red") or a title
  // before its name ("Mr. Smith buys a car") belongs to the subject.
  // Before an adverb it opens the phrase with it: "Heel vaak werkt hij".
  const bool degree = IsOneOf(Form(1), {"very", "quite", "rather", "too", "so", "extremely", "really", "fairly",
                                        "pretty", "most", "more", "less"});
  if ((degree && GC(2) == "a") || IsOneOf(Form(1), {"mr.", "mrs.", "dr.", "prof."})) return;
  // So does an adverb in "-ly" before a participle or adjective that opens
  // the subject: "Automatisch ge�nstalleerde pakketten zullen ... worden".
  // (A determiner coded as an adjective is no such word: "Usually all
  // versions have ...".)
  if (Form(1).EndsWith("ly") && GC(1) == "d" && GC(3) == "n" &&
      (IsOneOf(GC(2), {"w", "r"}) ||
       (GC(2) == "a" && !IsOneOf(Form(2), {"all", "some", "most", "many", "several", "this", "that", "these", "those",
                                           "each", "every", "any", "no", "few", "both", "other", "such"})))) {
    return;
  }
  // "another" opens the subject as its determiner ("Nog een optie is ..."),
  // though written as an adverb and an article.
  if (Form(1) == "another") return;
  // So does "not" before it: "Niet alle Smart Tags kunnen ...", and a word
  // that bounds the count of a subject opened by a number: "Meer dan 100
  // pakketten worden ...", "Bijna 10 bestanden ...".
  if (Form(1) == "not") return;
  if (WordCount > 3 && GC(2) == "01" &&
      IsOneOf(Form(1), {"more than", "less than", "fewer than", "at least", "at most", "almost", "nearly",
                        "approximately", "roughly", "only", "just", "exactly", "up to"})) {
    return;
  }
  if (degree && GC(2) == "d" && WordCount > 4) opening = 2;
  // A question word opens a clause of its own ("hoe pakketten worden
  // weergegeven"), whose verb goes to its end, not second.
  if (IsOneOf(Form(1), {"how", "what", "why", "where", "which", "who", "whom", "whose", "whether"})) return;
  if (GC(1) == kNul || GC(1) == "d" || opening > 1) {
    // "there" as the subject: "Momenteel zijn er drie versies".
    const std::int16_t be = W(opening + 2);
    if (Form(W(opening + 1)) == "there" && be < WordCount && fixup::IsWrittenVerb(be) && Role(be) != "+" &&
        OnlyOwnGroupFollows(be, true)) {
      if (!HoweverAfterVerb(W(opening + 1), be)) MoveWordAfter(opening, be);
      return;
    }
    // A name no dictionary knows right before the verb is the subject:
    // "Dan ziet dpkg de bestanden".
    std::int16_t name = 0;
    // Joined by "and"/"or" to a noun phrase, the name opens a subject of
    // two, which ends at that phrase's head: "Dan zal dpkg of apt het
    // proberen".
    const bool pair = fixup::UnknownSubjectAfter(opening, name, false) && IsOneOf(Form(W(name + 1)), {"and", "or"}) &&
                      (fixup::UnknownSubjectAfter(W(name + 1), h, false) ||
                       (HeadAfter(W(name + 1), h, k) && GCAt(h, k) == "n"));
    if (!pair && fixup::UnknownSubjectAfter(opening, name, false)) {
      const std::int16_t verb = W(name + 1);
      if (!(fixup::IsWrittenVerb(verb) || fixup::IsWrittenFutureAuxiliary(verb) ||
            fixup::IsWrittenPassiveAuxiliary(verb)) ||
          Role(verb) == "+" || !OnlyOwnGroupFollows(verb, true)) {
        return;
      }
      if (!HoweverAfterVerb(name, verb)) {
        fixup::KeepPrepositionBeforeObject(verb);
        MoveWordAfter(opening, verb);
      }
      return;
    }
    // After a clock time the noun groups have not ended before the subject,
    // which an English subject pronoun still shows.
    const bool clockSubject = opening > 1 && Form(opening) == "o'clock" && HeadAfter(opening, h, k) &&
                              IsOneOf(Form(h), {"i", "you", "he", "she", "it", "we", "they"});
    if (!pair && (!HeadAfter(opening, h, k) || GCAt(h, k) != "n" || (Case(h, k) != '1' && !clockSubject))) return;
    // So does a noun phrase joined to another: "Dan slapen de kat en de
    // hond".
    std::int16_t h2 = 0;
    std::int16_t k2 = 0;
    if (!pair && IsOneOf(Form(W(h + 1)), {"and", "or"}) && HeadAfter(W(h + 1), h2, k2) && GCAt(h2, k2) == "n") {
      h = h2;
      k = k2;
    }
    // A passive's or future's auxiliary right after the subject is its verb.
    if (fixup::IsWrittenFutureAuxiliary(W(h + 1)) || fixup::IsWrittenPassiveAuxiliary(W(h + 1))) {
      v = W(h + 1);
      q = 1;
    } else if (!WalkToWrittenVerb(h + 1, v, q)) {
      return;
    }
    // Verbs after it are allowed only as its own group's infinitive or
    // participle ("Next week my sister will sell her bike").
    if (!NoVerbFollows(v, q) && !OnlyOwnGroupFollows(v, true)) return;
    // A verb past a second noun phrase that no preposition joins to the
    // subject is not this subject's ("Hoeveel gewicht de probleemoplosser
    // moet geven"); phrases of a preposition ("alle versies van een
    // pakket"), names and quotations may stand between.
    bool joined = false;
    for (std::int16_t x = W(h + 1); x < v; ++x) {
      // "years ago" is a phrase of time, not the subject: its verb still
      // goes second ("Dus steeg jaren geleden de behoefte").
      if (GC(x) == "p" || IsOneOf(Form(x), {"ago", "later", "earlier"})) joined = true;
      // Nor is the verb of a relative clause on the subject.
      if ((GC(x) == "t" && !joined) || IsOneOf(GC(x), {"2", "6", "r"}) || Form(x) == ",") return;
    }
    // A future's or passive's auxiliary before it is an earlier clause's
    // verb, which this one's subject does not reach ("... zal weergegeven
    // worden en u zult ... moeten bekrachtigen").
    for (std::int16_t x = W(opening + 1); x < v; ++x) {
      if (fixup::IsWrittenFutureAuxiliary(x) || fixup::IsWrittenPassiveAuxiliary(x)) return;
    }
    if (HoweverAfterVerb(W(opening + 1), v)) return;
    // "Laten wij": the exhortation is the clause's finite verb, and the verb
    // after its subject an infinitive at the clause's end ("Laten wij met
    // het volume beginnen").
    if (opening == 1 && Form(1) == "let") {
      fixup::MoveRelativeVerbToEnd(v);
      return;
    }
    fixup::KeepPrepositionBeforeObject(v);
    MoveWordAfter(opening, v);
    if (howeverBeforePhrase && opening > 3) PutHoweverAfterSubject(W(opening + 1));
  } else if (GC(1) == "2") {
    if (!fixup::UnknownSubjectAfter(1, h, false) && (!HeadAfter(1, h, k) || GCAt(h, k) != "n" || Case(h, k) != '1'))
      return;
    // The clause's comma, when no other clause opens before it.
    std::int16_t comma = 0;
    for (std::int16_t x = W(h + 1); x < WordCount && comma == 0; ++x) {
      if (Form(x) == ",") comma = x;
      if (IsOneOf(GC(x), {"2", "6"}) || Form(x) == "(") break;
    }
    if (!WalkToCode(h + 1, "v", false, v, q) || (comma != 0 && v > comma)) {
      // A passive clause ("Als het pakket wordt geinstalleerd,") has no
      // "v" of its own: it ends at its comma.
      if (comma == 0) return;
      v = comma;
    } else {
      // The verb's own participle or infinitive may close the clause before
      // the comma: "Omdat zij heeft gewerkt, slaapt zij".
      const std::int16_t finite = v;
      while (v < WordCount - 1 && fixup::IsWrittenVerb(W(v + 1)) && PartAt(v + 1, 1).LinkedWord == finite) ++v;
      if (Form(v + 1) == ",") ++v;
      // An "om ... te" group after the verb belongs to the clause.
      if (comma != 0 && Form(v + 1) == "to" && Mark(v + 1) == "m") v = comma;
      // A clause whose verbs do not close it at its comma was left in its
      // English order: where its main clause begins is not known.
      if (comma != 0 && v != comma) return;
    }
    std::int16_t h2 = 0;
    std::int16_t k2 = 0;
    if (!HeadAfter(v, h2, k2) || GCAt(h2, k2) != "n" || Case(h2, k2) != '1') return;
    // A relative clause after the subject holds a verb of its own, already
    // at its end: the main clause's verb follows the clause's comma ("Als
    // ..., zal de rij die dit element bevat, ... worden").
    std::int16_t start = W(h2 + 1);
    std::int16_t relativeComma = 0;
    if (fixup::OpensClauseAfterNoun(start)) {
      std::int16_t c = start;
      while (c < WordCount && Form(c) != ",") ++c;
      if (c >= WordCount - 1 || Role(W(c - 1)) != "+") return;
      relativeComma = c;
      start = W(c + 1);
    }
    std::int16_t u = 0;
    if (fixup::IsWrittenFutureAuxiliary(start) || fixup::IsWrittenPassiveAuxiliary(start)) {
      u = start;
    } else if (!WalkToWrittenVerb(start, u, q)) {
      // The English "be" of a progressive writes nothing: the verb after
      // it is the finite one ("zij verwijzen" for "they are referring").
      return;
    }
    MoveWordAfter(v, u);
    // The relative clause's comma before what is left of the main clause's
    // verbs goes: "zal de man die de auto verkoopt komen".
    if (relativeComma != 0) {
      const std::int16_t c = W(relativeComma + 1);
      if (Form(c) == ",") {
        KeepFirst(c);
        WriteText(c, "*");
      }
    }
  }
}

// "Having" + participle opening the sentence (read "na" by the selection
// rules): the participle goes to the end of its phrase with "te hebben"
// before it, "Na het pakket te hebben ge\xEFnstalleerd, ...".
// "After having ..." reads "having" second, "after" written nothing.
static void FixupHavingDoneOpening() {
  const std::int16_t h = Form(1) == "having-done" ? 1 : 2;
  if (WordCount < h + 4 || Form(h) != "having-done" || GC(h + 1) != "r") return;
  const std::int16_t participle = h + 1;
  std::int16_t comma = h + 2;
  while (comma < WordCount - 1 && Form(comma) != ",") ++comma;
  if (Form(comma) != ",") return;
  std::string_view text = Text(participle).view();
  if (text.empty() || text == "*") return;
  // The participle stands alone at the phrase's end, without the ending
  // it took before the object's noun ("verwijderde" is "verwijderd").
  if (text.size() > 4 && (text.ends_with("de") || text.ends_with("te"))) text.remove_suffix(1);
  Str255 t("te hebben ");
  t += text;
  KeepFirst(participle);
  WriteText(participle, t.view());
  SetGC(participle, "v");
  MoveWordBefore(comma, participle);
}

// An opening phrase without a verb of its own, closed by a comma ("At any
// time, you can press q", "In general, the program is fast", "By default,
// aptitude will use su"): the finite verb of the main clause goes second,
// right after the phrase, and the comma goes, as Dutch writes it ("Op elk
// moment kunt u q drukken").
void FixupVerbSecondAfterOpeningPhrase() {
  // An opening participle with its phrase counts as the first part too:
  // "Geschreven door de ontwikkelaars legt dit boek ... uit", "Gebaseerd op
  // de kernel is Debian ..." (not "..., dit boek legt").
  const bool participlePhrase = GC(1) == "r" && GC(2) == "p";
  if (WordCount < 5 || OpensWithAnswer() ||
      !(IsOneOf(GC(1), {"p", "d"}) || (Form(1) == "to" && Mark(1) == "m") || participlePhrase)) {
    return;
  }
  std::int16_t comma = 0;
  for (std::int16_t x = 2; x < WordCount - 2; ++x) {
    if (Form(x) == ",") {
      comma = x;
      break;
    }
    // The phrase may hold an infinitive with "te" of its own ("Door op q
    // te drukken, ...", "Om tijd te sparen, ...").
    const std::string_view text = Text(x).view();
    const bool teInfinitive = GC(x) == "v" && (text.starts_with("te ") || text.find(" te ") != std::string_view::npos);
    if ((IsOneOf(GC(x), {"v", "w", "2", "6", "c", "!!"}) && !teInfinitive) || Form(x) == "(") return;
  }
  // An instruction after the comma has no subject to pass over.
  if (comma == 0 || IsOneOf(GC(comma + 1), {"v", "w"})) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  std::int16_t v = 0;
  std::int16_t q = 0;
  if (!HeadAfter(comma, h, k) || GCAt(h, k) != "n" || Case(h, k) != '1') return;
  // A word in quotation marks is not joined to the noun after it, which
  // heads the subject: "Op de meeste systemen is de “main” sectie groot".
  // Only a quotation that closes there is passed over: one that goes on
  // (a command quoted whole) may hold words of any kind.
  auto quote = [](std::int16_t x) { return DecorationAt(x) < kDecorationUnchanged ? DecorationAt(x) / 3 : 0; };
  while (h < WordCount - 2 && LastGC(W(h + 1)) == "n") {
    const int here = quote(h);
    const int next = quote(W(h + 1));
    if (!(here == 2 || here == 3 || next == 3 || (here == 1 && next == 2))) break;
    h = W(h + 1);
  }
  // A quotation right after the head names it ("the word “install”"): the
  // verb comes after the quotation closes, and no word in it is the verb.
  // So does a quotation that the head opens ("“aptitude remove ...” will").
  const auto closing = [&quote](std::int16_t y) -> std::int16_t {
    while (y < WordCount - 1 && quote(y) == 0 && Form(y) != ",") y = W(y + 1);
    return quote(y) == 2 ? y : 0;
  };
  if (quote(h) == 1) {
    h = closing(W(h + 1));
    if (h == 0) return;
  } else if (quote(W(h + 1)) == 3) {
    h = W(h + 1);
  } else if (quote(W(h + 1)) == 1) {
    h = closing(W(h + 2));
    if (h == 0) return;
  }
  // A remark in brackets after the subject's head belongs to the subject:
  // "In deze gevallen moet een lichter alternatief (zie ...) worden
  // gebruikt".
  if (Form(W(h + 1)) == "(") {
    const std::int16_t close = fixup::ClosingBracket(W(h + 1));
    if (close == 0 || close >= WordCount - 1) return;
    h = close;
  }
  if (fixup::IsWrittenFutureAuxiliary(W(h + 1)) || fixup::IsWrittenPassiveAuxiliary(W(h + 1))) {
    v = W(h + 1);
  } else {
    if (!WalkToCode(h + 1, "v", false, v, q) || quote(v) != 0) return;
    // Only adverbs stand between the subject and its verb.
    for (std::int16_t x = W(h + 1); x < v; ++x) {
      if (!IsOneOf(GC(x), {"d", kNul})) return;
    }
    if (Role(v) == "+") return;
  }
  if (HoweverAfterVerb(W(comma + 1), v)) return;
  fixup::KeepPrepositionBeforeObject(v);
  MoveWordAfter(comma, v);
  KeepFirst(comma);
  WriteText(comma, "*");
}

namespace {

// A finite verb written at x. (A typed name is a subject only right before
// one: in a list, "-X100 = -TX100, ...", such a word may be anything.)
bool FiniteVerbAt(std::int16_t x) {
  return fixup::IsWrittenVerb(x) || fixup::IsWrittenFutureAuxiliary(x) || fixup::IsWrittenPassiveAuxiliary(x);
}

}  // namespace

// An option's name kept as typed ("-a", "--all", "-C"): at a line's start
// it labels the description after it, and is no adverb before its verb;
// nor is a list of such names ("-C, --compare compare ...") or one before
// the description's verb ("-s do short output, this is the default") an
// opening phrase closed by a comma. (A name as a sentence's subject,
// "--context (-Z) works only ..., then ...", is one.)
static bool IsCommandOptionAt(std::int16_t x) {
  const auto& f = Form(x);
  const std::size_t n = f.Length();
  if (n < 2 || f[1] != '-') return false;
  const char next = f[2] == '-' && n >= 3 ? f[3] : f[2];
  return std::isalnum(static_cast<unsigned char>(next)) != 0;
}

// The verb second after any opening closed by a comma that the rules above
// left in English order: a phrase whose subject they could not scan ("In
// general, a command-line invocation of aptitude will look"), or a
// subordinate clause, also after an opening word or with "then" ("Later,
// when you ..., aptitude will check", "If ..., then the packages cannot").
// The main clause starts after the first comma that a subject and its verb
// follow; the words between are an article, adjectives, nouns, names,
// phrases of a preposition and "and"/"or" between two noun phrases, ending
// in a noun or a name. The verb goes right
// after the comma (or after "dan"); an opening phrase without a verb loses
// its comma.
void FixupVerbSecondAfterOpeningClause() {
  // "and"/"but" may join the sentence to the one before it: "En als u
  // later besluit ..., blijven deze pakketten ...".
  const bool joinedOpening = IsOneOf(Form(1), {"and", "but"}) && GC(2) == "2";
  if (WordCount < 5 || OpensWithAnswer() ||
      (IsCommandOptionAt(1) && (IsOneOf(Form(2), {",", "and", "or"}) || GC(2) == "v")) ||
      !(IsOneOf(GC(1), {"2", "p", "d", "a"}) || (Form(1) == "to" && Mark(1) == "m") || joinedOpening)) {
    return;
  }
  if (Form(WordCount) == "?" || Form(W(WordCount - 1)) == "?") return;
  bool verbBefore = false;
  // A subordinator that an aside in commas follows, its verb not yet come:
  // the subject and verb after the aside are its clause's ("..., since, as
  // for LVM, Linux uses ...").
  bool openSubordinator = false;
  int depth = 0;
  for (std::int16_t comma = 2; comma < WordCount - 2; ++comma) {
    if (IsOneOf(GC(comma), {"v", "w"}) && Text(comma) != "*" && !Text(comma).Empty()) {
      verbBefore = true;
      openSubordinator = false;
    }
    if ((IsOneOf(GC(comma), {"2", "6"}) || Form(comma) == "since") && depth == 0 && Form(W(comma + 1)) == ",") {
      openSubordinator = true;
    }
    // A comma in brackets belongs to what they hold.
    if (Form(comma) == "(") ++depth;
    if (Form(comma) == ")" && depth > 0) --depth;
    if (Form(comma) != "," || depth > 0 || openSubordinator) continue;
    std::int16_t m = W(comma + 1);
    const bool then = Form(m) == "then";
    if (then) ++m;
    // A gerund subject, written as the infinitive used as a noun ("het
    // lezen van de handleiding"), heads the subject like a noun.
    const std::string_view mText = Text(m).view();
    const bool gerund = GC(m) == "v" && (mText.starts_with("het ") || mText.starts_with("Het ")) && m > 1 &&
                        Form(m).EndsWith("ing") && Form(W(m - 1)) == ",";
    // Already in Dutch order.
    if (!gerund &&
        (fixup::IsWrittenVerb(m) || fixup::IsWrittenFutureAuxiliary(m) || fixup::IsWrittenPassiveAuxiliary(m))) {
      return;
    }
    // A number may be the subject itself: "Voor de graficus was 0.60 ...".
    const bool subjectStart = gerund || IsOneOf(GC(m), {"t", "a", "n", "01"}) || Form(m) == "there" ||
                              (ReadingAt(m).Source == 0 && GC(m).Empty()) || (IsTypedName(m) && FiniteVerbAt(W(m + 1)));
    if (!subjectStart) continue;
    std::int16_t v = 0;
    std::int16_t termEnd = 0;
    // One noun phrase so far (an article, adjectives, nouns and names, no
    // article after a noun): only such a subject may hold a remark in
    // brackets.
    bool simpleSubject = true;
    bool nounSeen = false;
    for (std::int16_t x = gerund ? W(m + 1) : m; x < WordCount; ++x) {
      const bool unknownWord = ReadingAt(x).Source == 0 && GC(x).Empty();
      if (Form(x) != "(") {
        if (!(IsOneOf(GC(x), {"t", "a", "n", "01"}) || unknownWord || IsTypedName(x)) || (GC(x) == "t" && nounSeen)) {
          simpleSubject = false;
        }
        if (LastGC(x) == "n" || unknownWord) nounSeen = true;
      }
      // A search term's bracketed argument ("?name(aptitude)") is part of
      // the term, a name in the subject.
      if (Form(x) == "(" && x > m && Form(W(x - 1)).view().starts_with("?")) {
        std::int16_t y = W(x + 1);
        while (y < WordCount - 1 && Form(y) != ")" && Form(y) != "(" && Form(y) != ",") ++y;
        if (Form(y) != ")") break;
        termEnd = y;
        x = y;
        continue;
      }
      // So is a remark in brackets after a noun of the subject: "Bovendien
      // moet de code (vooral ...) beter worden becommentarieerd".
      if (Form(x) == "(" && x > m && simpleSubject &&
          (LastGC(W(x - 1)) == "n" || (ReadingAt(W(x - 1)).Source == 0 && GC(W(x - 1)).Empty()))) {
        const std::int16_t close = fixup::ClosingBracket(x);
        if (close == 0 || close >= WordCount - 1) break;
        termEnd = close;
        x = close;
        continue;
      }
      // A quotation in the subject may hold words of any kind; it names a
      // thing, as a name does, and the verb is looked for after it closes
      // ("Bijgevolg zal het zoekpatroon “^name$” ..."). One that does not
      // close before the sentence's end leaves the clause unclear.
      if (GC(x) == "66") break;
      if (DecorationAt(x) >= 3 && DecorationAt(x) < kDecorationUnchanged) {
        std::int16_t y = x;
        while (y < WordCount - 1 && DecorationAt(y) / 3 != 2 && DecorationAt(y) / 3 != 3 && Form(y) != ",") ++y;
        // A closing mark met first means the comma stood inside a quotation.
        const int closes = DecorationAt(y) < kDecorationUnchanged ? DecorationAt(y) / 3 : 0;
        if (!((closes == 2 && y > x) || (closes == 3 && y == x))) break;
        // A dash or other mark after it opens an aside ("“whitespace” --
        // that is, ..."), whose verb is not the clause's.
        const std::string_view next = Form(W(y + 1)).view();
        if (next.empty() || !((next[0] >= 'a' && next[0] <= 'z') || (next[0] >= 'A' && next[0] <= 'Z'))) break;
        termEnd = y;
        x = y;
        continue;
      }
      // A relative clause in the subject holds a verb of its own, which is
      // not the main clause's ("that" only after a noun: "that
      // recommendation" is the subject itself).
      if (x > m && (LastGC(W(x - 1)) == "n" || W(x - 1) == termEnd) &&
          IsOneOf(Form(x), {"whose", "which", "who", "whom", "that"})) {
        break;
      }
      // A gerund after a preposition is a noun of the subject: "het effect
      // van het uitpakken van een pakket".
      if (x > m && GC(x) == "v" && GC(W(x - 1)) == "p" && Text(x).view().starts_with("het ")) continue;
      if (fixup::IsWrittenVerb(x) || fixup::IsWrittenFutureAuxiliary(x) || fixup::IsWrittenPassiveAuxiliary(x)) {
        v = x;
        break;
      }
      const bool unknown = ReadingAt(x).Source == 0 && GC(x).Empty();
      // Two noun phrases joined into one subject: "elke rij en kolom".
      const bool joined = GC(x) == "c" && IsOneOf(Form(x), {"and", "or"}) && x > m && LastGC(W(x - 1)) == "n" &&
                          IsOneOf(GC(W(x + 1)), {"t", "a", "n"});
      // "all of the" before the subject's noun is written "alle" alone: its
      // "of the" are no end of the subject ("In deze zin zijn alle
      // bestanden ...").
      const bool swallowedByAll = Text(x) == "*" && x > m && IsOneOf(Form(x), {"of", "the"}) &&
                                  (Form(W(x - 1)) == "all" || (Form(W(x - 1)) == "of" && Form(W(x - 2)) == "all"));
      if (!(IsOneOf(GC(x), {"t", "a", "n", "p", "d", "01", kNul}) || unknown || joined || Form(x) == "there") ||
          (Text(x) == "*" && GC(x) != "d" && !swallowedByAll)) {
        break;
      }
    }
    if (v == 0 || Role(v) == "+") continue;
    // An infinitive or participle tied to a verb written elsewhere is not
    // the finite verb: the clause's order is not known.
    const std::int16_t tied = PartAt(v, 1).LinkedWord;
    if (tied != 0 && tied != v && IsWordInSentence(tied) && Text(tied) != "*" && !Text(tied).Empty()) return;
    const std::int16_t last = W(v - 1);
    const bool lastUnknown = ReadingAt(last).Source == 0 && GC(last).Empty();
    if (!(LastGC(last) == "n" || lastUnknown || last == termEnd || Form(last) == "there" || GC(last) == "d" ||
          GC(last) == "01" || (gerund && last == m))) {
      continue;
    }
    // Adverbs may stand between the subject and its verb, no others.
    if (GC(last) == "d" && Form(last) != "there" && !(last == m && IsTypedName(m))) {
      std::int16_t y = last;
      while (y > m && GC(y) == "d") --y;
      if (!(LastGC(y) == "n" || (ReadingAt(y).Source == 0 && GC(y).Empty()))) continue;
    }
    fixup::KeepPrepositionBeforeObject(v);
    // A negated verb ("cannot": "kunnen niet") leaves its "niet" behind the
    // subject: "dan kunnen de pakketten niet ...".
    LeaveNietBehind(v);
    if (!then && HoweverAfterVerb(W(comma + 1), v)) return;
    MoveWordAfter(then ? W(comma + 1) : comma, v);
    if (!verbBefore && GC(1) != "2" && !then) {
      KeepFirst(comma);
      WriteText(comma, "*");
    }
    return;
  }
}

// An opening subordinate or purpose clause that English runs into its main
// clause without a comma ("If the file is missing the program will stop",
// "To install it you need ...") gets the comma Dutch writes there, so that
// the clause's verb goes to its end and the main clause's verb second
// ("Als het bestand ontbreekt, zal het programma stoppen"). The main
// clause starts at a subject after the clause's own verb, with its finite
// verb right after it (adverbs between): a subject pronoun, or an article
// or determiner after a word that no noun phrase continues. A pronoun after
// a noun may open a relative clause without its pronoun ("the packages you
// installed"): it counts only where its verb has an object of its own after
// it or is a modal, and no other clause opens before the sentence ends.
void FixupCommaAfterOpeningClause() {
  if (WordCount < 6 || OpensWithAnswer()) return;
  std::int16_t opener = IsOneOf(Form(1), {"and", "but"}) ? 2 : 1;
  const bool inOrderTo = Form(1) == "in" && Form(2) == "order" && Form(3) == "to";
  if (inOrderTo) opener = 3;
  const bool purpose = Form(opener) == "to" && (Mark(opener) == "m" || inOrderTo);
  if (!purpose && !(GC(opener) == "2" && !IsOneOf(Form(opener), {"that", "whether", "than", "as"}))) return;
  // The finite verb after a subject ending at h, adverbs between; 0 when none.
  const auto verbAfter = [](std::int16_t h) -> std::int16_t {
    std::int16_t v = W(h + 1);
    while (v < WordCount - 1 && GC(v) == "d" && !FiniteVerbAt(v) && Text(v) != "*") ++v;
    return v < WordCount && FiniteVerbAt(v) && Role(v) != "+" && Text(v) != Form(v) ? v : 0;
  };
  // A comma anywhere may close the clause already.
  for (std::int16_t x = W(opener + 1); x < WordCount; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":"})) return;
  }
  bool verb = false;
  for (std::int16_t b = W(opener + 1); b < WordCount - 2; ++b) {
    if (IsOneOf(Form(b), {"(", ")", "that", "which", "who", "whom", "whose", "what", "whether", "how", "where", "why",
                          "when", "if"}) ||
        IsOneOf(GC(b), {"2", "6", "r"})) {
      return;
    }
    // A clause joined by "and"/"or" leaves the boundary unclear.
    if (GC(b) == "c" && IsPronoun(W(b + 1))) return;
    if (fixup::IsWrittenGroupVerb(b) || fixup::IsWrittenFutureAuxiliary(b) || fixup::IsWrittenPassiveAuxiliary(b)) {
      verb = true;
      continue;
    }
    if (!verb || b < 3) continue;
    // "then" opens the main clause with its subject after it.
    const bool then = Form(W(b - 1)) == "then";
    std::int16_t prev = then ? W(b - 2) : W(b - 1);
    // An infinitive with "te" went after its object already: the word
    // before it ends the clause ("Om de acties te bespreken u hebt ...").
    while (prev > opener + 1 && Text(prev).StartsWith("te ")) --prev;
    if (Form(prev) == "to") continue;
    // A verb of saying or thinking takes its clause without "that".
    if (GC(prev) == "p" || GC(prev) == "t" ||
        (fixup::IsWrittenGroupVerb(prev) && TakesThatClause(Lemma(prev).view()))) {
      continue;
    }
    std::int16_t v = 0;
    if (IsEnglishSubjectPronoun(b)) {
      v = verbAfter(b);
      if (v == 0) continue;
      if (LastGC(prev) == "n") {
        const std::int16_t next = W(v + 1);
        const bool modal = AuxKind(v) == 'm' || fixup::IsWrittenFutureAuxiliary(v);
        const bool object = next < WordCount && (IsOneOf(GC(next), {"t", "a", "n"}) || Form(next) == "to");
        if (!modal && !object) return;
        // A subject and its verb further on would be the main clause's.
        for (std::int16_t y = W(v + 1); y < WordCount; ++y) {
          if (IsOneOf(GC(y), {"2", "6", "r"}) ||
              ((IsPronoun(y) || LastGC(y) == "n") && y + 1 < WordCount && FiniteVerbAt(W(y + 1)) &&
               !Text(W(y + 1)).StartsWith("te ") && !fixup::InVerbGroupOf(v, W(y + 1)))) {
            return;
          }
        }
      }
    } else if (fixup::OpensNounPhrase(b) && Form(b) != "that" && LastGC(prev) != "n" &&
               !IsOneOf(GC(prev), {"a", "c"}) && (GC(prev) == "w" || !fixup::IsWrittenGroupVerb(prev))) {
      // A verb before the article may take it as its object ("If you
      // install the package"); a participle does not.
      std::int16_t h = 0;
      std::int16_t k = 0;
      if (!HeadAfter(W(b - 1), h, k) || GCAt(h, k) != "n") continue;
      v = verbAfter(h);
      if (v == 0) continue;
    } else {
      continue;
    }
    InsertComma(then ? W(b - 1) : b);
    return;
  }
}

// A finite "be" + participle with an adverb of state between them tells the
// state a thing is in, not what is done to it: "The package is currently
// installed" reads "Het pakket is momenteel geinstalleerd", "were already
// installed" "al geinstalleerd waren". Dutch writes "zijn" there, not the
// "worden" of the passive. Only a verb whose participle names the state
// its action leaves reads so: "is currently used" is still going on
// ("wordt momenteel gebruikt").
namespace {

// A subordinating conjunction or relative word opens the clause that word
// x stands in: the walk back from x meets it before a comma, a bracket or
// a written verb of another clause.
bool InSubordinateClauseFrom(std::int16_t x) {
  for (std::int16_t b = x; b >= 1; --b) {
    if (IsOneOf(Form(b), {",", ";", ":", "(", ")"}) || fixup::IsWrittenVerb(b)) return false;
    if (IsOneOf(GC(b), {"2", "6", "r"})) return true;
  }
  return false;
}

bool LeavesState(std::int16_t x) {
  return IsOneOf(Lemma(x), {"install", "remove", "delete", "purge", "select", "enable", "disable", "mark", "set",
                            "configure", "load", "approve", "reject", "generate", "create", "hold", "lock", "download",
                            "mount", "upgrade", "downgrade", "break", "resolve", "fix", "finish", "complete"});
}

}  // namespace

void FixupStatePassive() {
  for (std::int16_t x = 1; x < WordCount - 1; ++x) {
    if (!IsOneOf(Form(x), {"is", "are", "was", "were"}) || !fixup::IsWrittenPassiveAuxiliary(x)) continue;
    std::int16_t y = W(x + 1);
    bool state = false;
    bool adverbs = true;
    // The participle closes the clause, past the phrases of place the verb
    // group put before it ("is nog niet op uw systeem geinstalleerd"); the
    // adverb of state stands right after the finite verb.
    while (y < WordCount - 1 && GC(y) != "w" && Form(y) != "," && !IsOneOf(GC(y), {"v", "2", "c"})) {
      if (GC(y) != "d") adverbs = false;
      // "not yet", "no longer": the negation alone leaves it open.
      if (adverbs && IsOneOf(Form(y), {"already", "currently", "still", "now", "yet", "no longer", "longer"})) {
        state = true;
      }
      y = W(y + 1);
    }
    // "broken" tells a state without an adverb too, unless an agent or a
    // particle makes it the action ("wordt door de update gebroken", "is
    // broken into parts"): "Het pakket is defect".
    bool adjectiveFirst = false;
    if (Form(y) == "broken" && GC(y) == "w" && PartAt(y, 1).LinkedWord == x && Text(y) == "gebroken") {
      bool agent = false;
      for (std::int16_t b = W(x + 1); b <= y + 1 && b < WordCount; ++b) {
        agent = agent || IsOneOf(Form(b), {"by", "into", "up", "off", "down", "apart", "out", "in"});
      }
      if (!agent) {
        state = true;
        KeepFirst(y);
        WriteText(y, "defect");
        // The predicate adjective goes before the finite verb that closes
        // a subordinate clause: "als het pakket defect is".
        if (y == W(x + 1) && x > 1) {
          adjectiveFirst = InSubordinateClauseFrom(W(x - 1));
        }
      }
    }
    if (!state || GC(y) != "w" || PartAt(y, 1).LinkedWord != x || !LeavesState(y)) continue;
    static constexpr std::pair<std::string_view, std::string_view> kState[] = {
        {"wordt", "is"}, {"worden", "zijn"}, {"werd", "was"}, {"werden", "waren"}};
    for (const auto& [passive, stateForm] : kState) {
      if (Text(x) == passive) {
        WriteText(x, stateForm);
        break;
      }
    }
    if (adjectiveFirst) MoveWordAfter(W(x - 1), y);
  }
}

// A passive infinitive in an "om ... te" group: "to be kept at its version"
// reads "om bij zijn versie te worden gehouden", the "te worden" right
// before its participle, not "om worden ... gehouden".
void FixupPassiveInfinitiveAfterOm() {
  for (std::int16_t x = 1; x < WordCount - 2; ++x) {
    if (Form(x) != "to" || Mark(x) != "m" || Text(x) != "om") continue;
    const std::int16_t be = W(x + 1);
    if (Lemma(be) != "be" || Text(be) != "worden" || !fixup::IsWrittenPassiveAuxiliary(be)) continue;
    std::int16_t participle = 0;
    for (std::int16_t y = W(be + 1); y < WordCount && participle == 0; ++y) {
      if (GC(y) == "w" && PartAt(y, 1).LinkedWord == be) participle = y;
    }
    if (participle == 0) continue;
    WriteText(be, "te worden");
    MoveWordBefore(participle, be);
  }
}

// A verb reading whose second part is its fixed preposition, written
// ("klik" + "op"): words put between them join the verb's own text.
static bool WrittenWithFixedPreposition(const TReading& r) {
  return r.PartsAllocated >= 2 && r.Parts[2].GrammarCode == "p" && !r.Parts[2].Text.Empty() && r.Parts[2].Text != "*";
}

// An instruction after opening adverbs comes first, the adverbs after it:
// "Always display a prompt" reads "Geef altijd een prompt weer".
void FixupImperativeAfterAdverbs() {
  std::int16_t v = 1;
  while (v < WordCount - 1 && GC(v) == "d" && Text(v) != "*" && !Text(v).Empty() && !IsCommandOptionAt(v)) ++v;
  if (v == 1 || v >= WordCount - 1 || GC(v) != "v" || Role(v) == "+" || !OpensAfterAdverbs(v)) return;
  // A verb written with its fixed preposition takes the adverbs between
  // them: "Klik dan op de knop", not "Klik op dan de knop".
  TReading& r = First(v);
  if (WrittenWithFixedPreposition(r)) {
    Str255 verb(r.Parts[1].Text.view());
    for (std::int16_t x = 1; x < v; ++x) {
      // The sentence's capital moves to the verb.
      std::string adverb(Text(x).view());
      if (x == 1 && !adverb.empty()) adverb[0] = static_cast<char>(LoCaseAscii(static_cast<std::uint8_t>(adverb[0])));
      verb += " ";
      verb += adverb;
    }
    if (verb.Length() <= kPartTextCapacity) {
      r.Parts[1].Text = verb.view();
      for (std::int16_t x = 1; x < v; ++x) {
        KeepFirst(x);
        WriteText(x, "*");
      }
    }
  }
  MoveWordAfter(0, v);
}

// An instruction after an opening clause's comma and "then" stands before
// "dan": "If you want a window, then select it" reads "Als u een venster
// wilt, selecteer het dan" with "dan" right after the verb.
static void FixupInstructionAfterThen() {
  for (std::int16_t s = 4; s < WordCount; ++s) {
    if (!(GC(s) == "v" && AuxKind(s) == 'i' && Form(s - 1) == "then" && Form(s - 2) == ",")) continue;
    // A verb written with its fixed preposition takes "dan" between them:
    // "druk dan op q", not "druk op dan q".
    TReading& r = First(s);
    if (WrittenWithFixedPreposition(r) && Text(s - 1) == "dan") {
      r.Parts[1].Text += " dan";
      WriteText(s - 1, "*");
    }
    MoveWordAfter(W(s - 2), s);
    return;
  }
}

namespace {

// "u" written as a word of its own right after the verb at s, before its
// fixed preposition.
void PoliteSubjectAfter(std::int16_t s) {
  fixup::KeepPrepositionBeforeObject(s);
  InsertParticleWord(W(s + 1), "u");
}

// Only a verb the verb group built so ("drukt", "kiest", "zet") takes "u":
// any Dutch present after "u" ends in "t".
bool WrittenAsPolitePresent(std::int16_t s) {
  const std::string_view verb = Text(s).view();
  return Text(s) != "*" && !verb.empty() && verb.substr(0, verb.find(' ')).back() == 't';
}

}  // namespace

// An instruction right after the comma of an opening phrase or clause took
// the present form that "u" takes; "u" follows it, before the verb's fixed
// preposition ("Als de cel leeg is, drukt u op Enter"). An opening phrase
// without a verb of its own loses its comma, as it does before any verb
// second ("In het dialoogvenster kiest u Opslaan").
void FixupPoliteInstruction() {
  for (std::int16_t s = 3; s < WordCount; ++s) {
    if (!PoliteInstructionAfterComma(s)) continue;
    if (!WrittenAsPolitePresent(s)) return;
    PoliteSubjectAfter(s);
    bool verbBefore = false;
    for (std::int16_t x = 1; x < s - 1; ++x) {
      if (IsOneOf(GC(x), {"v", "w", "2", "6"}) && Text(x) != "*" && !Text(x).Empty()) verbBefore = true;
    }
    const bool phrasalPreposition = Form(1).view().find(' ') != std::string_view::npos && LastGC(1) == "p";
    if (!verbBefore && (GC(1) == "p" || (s == 3 && GC(1) == "d") || phrasalPreposition)) {
      KeepFirst(s - 1);
      WriteText(s - 1, "*");
    }
    // A second instruction after "and then" puts "u" after its verb as well:
    // "en dan drukt u op Enter".
    for (std::int16_t y = W(s + 2); y < WordCount; ++y) {
      if (Form(y - 1) == "then" && JoinedToPoliteInstruction(y) && WrittenAsPolitePresent(y)) {
        PoliteSubjectAfter(y);
        break;
      }
    }
    return;
  }
}

void FixupCoordinatedVerbSecond() {
  for (std::int16_t s = 2; s + 3 < WordCount; ++s) {
    if (GC(s) != "c" || GC(s + 1) != "d" || Form(s + 1) == "not" || Text(s + 1) == "*" || Text(s + 1).Empty()) {
      continue;
    }
    std::int16_t h = 0;
    std::int16_t k = 0;
    std::int16_t v = 0;
    std::int16_t q = 0;
    if (!HeadAfter(W(s + 1), h, k) || GCAt(h, k) != "n" || Case(h, k) != '1') continue;
    if (!WalkToCode(h + 1, "v", false, v, q)) continue;
    bool adverbsOnly = true;
    for (std::int16_t x = W(h + 1); x < v; ++x) adverbsOnly = adverbsOnly && IsOneOf(GC(x), {"d", kNul});
    if (!adverbsOnly || Role(v) == "+") continue;
    if (!NoVerbFollows(v, q) && !OnlyOwnGroupFollows(v)) continue;
    fixup::KeepPrepositionBeforeObject(v);
    MoveWordAfter(W(s + 1), v);
  }
}

void FixupSpeechVerbAfterQuote() {
  const std::int16_t v = W(WordCount - 1);
  if (v < 2 || GC(v) != "v" || !IsOneOf(Lemma(v), {"say", "ask", "answer", "reply", "shout", "whisper", "cry"})) return;
  // The quotation closes at its quote mark (a word of its own) or at a word
  // that carries it; the subject stands between it and the verb.
  std::int16_t b = 0;
  for (std::int16_t x = W(v - 1); x >= 1 && b == 0; --x) {
    if (GC(x) == "66" || (DecorationAt(x) >= 6 && DecorationAt(x) <= 11)) b = x;
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (b == 0 || !HeadAfter(b, h, k) || h != v - 1 || GCAt(h, k) != "n") return;
  MoveWordAfter(b, v);
}

// "as few packages as possible" is "zo weinig mogelijk pakketten": the
// first "as" of a comparison with "possible" is "zo", "possible" follows
// the graded word at once and the second "as" goes. Only nouns and
// adjectives may stand between the graded word and the second "as" ("as
// soon as possible", "as many packages as possible").
void FixupAsPossible() {
  for (std::int16_t x = 1; x + 1 < WordCount; ++x) {
    // "as soon as" is read as the conjunction "zodra" before it is known
    // that "possible" follows.
    if (Form(x) == "as soon as" && Form(W(x + 1)) == "possible" && Text(W(x + 1)) == "mogelijk") {
      WriteText(x, "zo snel");
      continue;
    }
    if (x + 3 >= WordCount) continue;
    if (Form(x) != "as") continue;
    const std::int16_t graded = W(x + 1);
    if (!IsOneOf(GC(graded), {"a", "d"}) || Text(graded) == "*" || Text(graded).Empty()) continue;
    std::int16_t second = 0;
    for (std::int16_t y = W(graded + 1); y + 1 < WordCount && second == 0; ++y) {
      if (Form(y) == "as") {
        second = y;
      } else if (!IsOneOf(LastGC(y), {"n", "a"})) {
        break;
      }
    }
    if (second == 0) continue;
    const std::int16_t possible = W(second + 1);
    if (Form(possible) != "possible" || Text(possible) != "mogelijk") continue;
    WriteText(x, "zo");
    // A quantity word keeps no ending before its noun: "zo weinig mogelijk
    // ruimte", not the adjective "kleine".
    if (IsOneOf(Form(graded), {"few", "little"})) WriteText(graded, "weinig");
    if (IsOneOf(Form(graded), {"many", "much"})) WriteText(graded, "veel");
    KeepFirst(second);
    WriteText(second, "*");
    MoveWordAfter(graded, possible);
  }
}

// A superlative standing as the predicate, with no noun after it, is the
// adverb's degree: "is the most common" "is het meest gangbaar", "is the
// least restrictive" "is het minst restrictief" (not "de meeste gangbaar",
// which reads as "most people"). Before a noun the article stays with the
// noun ("the most common problem", "het meest gangbare probleem").
void FixupPredicateSuperlative() {
  for (std::int16_t x = 2; x + 2 < WordCount; ++x) {
    if (Form(x) != "the" || !IsOneOf(Form(W(x + 1)), {"most", "least"})) continue;
    if (!IsOneOf(Form(W(x - 1)), {"is", "are", "was", "were", "be", "been", "become", "becomes", "remain", "remains",
                                  "seem", "seems"})) {
      continue;
    }
    const std::int16_t graded = W(x + 2);
    if (GC(graded) != "a" || Text(graded).Empty() || Text(graded) == "*") continue;
    const std::int16_t after = W(x + 3);
    if (after <= W(WordCount - 1) &&
        (IsOneOf(LastGC(after), {"n", "a"}) || (ReadingAt(after).Source == 0 && GC(after).Empty()))) {
      continue;
    }
    KeepFirst(x);
    KeepFirst(x + 1);
    WriteText(x, "het");
    WriteText(x + 1, Form(W(x + 1)) == "most" ? "meest" : "minst");
    SetGC(x + 1, "d");
  }
}

// "too" and "so" before the adjective or adverb they grade are "te" and
// "zo" ("too small": "te klein", "so often": "zo vaak"); elsewhere they keep
// their first translations ("me too": "ook", "so the file ...": "dus"). A
// "so" that opens the sentence or follows a comma links clauses even before
// an adjective ("So large files fail").
void FixupDegreeTooSo() {
  for (std::int16_t x = 1; x + 1 < WordCount; ++x) {
    const bool too = Form(x) == "too" && Text(x) == "ook";
    const bool so = Form(x) == "so" && Text(x) == "dus" && x > 1 && Form(x - 1) != ",";
    if (!too && !so) continue;
    const std::int16_t graded = W(x + 1);
    if (Text(graded) == "*" || Text(graded).Empty()) continue;
    const bool adverb = GC(graded) == "d" &&
                        (too || Form(graded).EndsWith("ly") ||
                         IsOneOf(Form(graded), {"much", "many", "often", "long", "well", "far", "few", "little"}));
    if (GC(graded) != "a" && !adverb) continue;
    // Before an adjective with its noun "so" links clauses ("and so every
    // term matches"); a quantity still grades ("so many packages").
    const bool quantity = IsOneOf(Form(graded), {"much", "many", "few", "little"});
    if (so && !quantity && GC(W(graded + 1)) == "n" && Form(W(graded + 1)) != "that") continue;
    WriteText(x, too ? "te" : "zo");
  }
}

// The relative pronoun agrees with its noun however the clause was read:
// "de pakketnamen die u invoert", "de opdracht die u typt", "het bestand
// dat u kiest", also where the selection took "that" before a subject for
// the conjunction (which gave the clause its verb-final order already) or
// "which" for the question word "welke" ("de bestanden die het pakket
// bevat"). A name or letter typed after the noun names it and leaves the
// agreement to the noun: "elk pakket A dat van een pakket B afhangt".
namespace {

bool IsPronounForm(std::int16_t x) {
  return IsOneOf(Form(x), {"it", "you", "he", "she", "they", "we", "i", "them", "us", "him", "her", "me", "this",
                           "that", "these", "those", "one", "something", "anything", "everything", "nothing"});
}

// The noun the pronoun agrees with, 0 when x holds none.
std::int16_t AgreementNoun(std::int16_t x) {
  // A label in quotation marks after its element's noun names it: the noun
  // agrees ("het dialoogvenster \"Import Palette\", dat ...").
  const auto quote = [](long y) { return DecorationAt(y) < kDecorationUnchanged ? DecorationAt(y) / 3 : 0; };
  if (quote(x) == 2 || quote(x) == 3) {
    std::int16_t o = x;
    while (o > 1 && quote(o) != 1 && quote(o) != 3 && x - o < 8) --o;
    if ((quote(o) == 1 || quote(o) == 3) && o >= 2 && LastGC(W(o - 1)) == "n" && !IsPronounForm(W(o - 1)) &&
        DecorationAt(W(o - 1)) == 0) {
      return W(o - 1);
    }
  }
  if (x >= 2 && LastGC(W(x - 1)) == "n" && !IsPronounForm(W(x - 1))) {
    const std::string_view typed = Text(x).view();
    const bool letter = typed.size() == 1 && typed[0] >= 'A' && typed[0] <= 'Z';
    if (letter || (ReadingAt(x).Source == 0 && GC(x).Empty())) return W(x - 1);
  }
  if (LastGC(x) != "n" || IsPronounForm(x) || Text(x) == "*" || Text(x).Empty()) return 0;
  return x;
}

// A subject right after "that" at s: a subject pronoun, an article or a
// determiner, or a name or noun before a written verb.
bool SubjectFollows(std::int16_t s) {
  const std::int16_t x = W(s + 1);
  if (IsEnglishSubjectPronoun(x)) return true;
  if (GC(x) == "t" || IsOneOf(Form(x), {"this", "these", "those", "its", "your", "their", "his", "her", "our", "my"})) {
    return true;
  }
  return (LastGC(x) == "n" || (ReadingAt(x).Source == 0 && GC(x).Empty())) && x + 1 < WordCount &&
         (fixup::IsWrittenVerb(W(x + 1)) || fixup::IsWrittenFutureAuxiliary(W(x + 1)) ||
          fixup::IsWrittenPassiveAuxiliary(W(x + 1)));
}

// A clause after "that" at s made of its subject (a pronoun, or an article,
// adjectives and a noun or name), adverbs and verbs only, up to its end:
// the object is missing, so "that" is the relative pronoun standing for it
// ("dat u typt"), not the conjunction ("dat het pakket kapot is").
bool ClauseLacksObject(std::int16_t s) {
  std::int16_t x = W(s + 1);
  if (IsEnglishSubjectPronoun(x)) {
    ++x;
  } else {
    while (x < WordCount && IsOneOf(GC(x), {"t", "a"})) ++x;
    if (x >= WordCount || !(LastGC(x) == "n" || (ReadingAt(x).Source == 0 && GC(x).Empty()))) return false;
    ++x;
  }
  bool verb = false;
  while (x < WordCount && (IsOneOf(GC(x), {"d", "v", "w", "r", kNul}) || Text(x) == "*" || Text(x).Empty())) {
    if (fixup::IsWrittenVerb(x) || fixup::IsWrittenFutureAuxiliary(x) || fixup::IsWrittenPassiveAuxiliary(x) ||
        (GC(x) == "r" && Text(x) != "*" && !Text(x).Empty())) {
      verb = true;
    }
    ++x;
  }
  if (!verb) return false;
  if (x >= WordCount) return true;
  return IsOneOf(GC(x), {"2", "6", "c", "p", "**", "()", "!!"}) ||
         IsOneOf(Form(x), {",", ";", ":", "(", ")", ".", "!", "?"});
}

// The relative clause opened at s has a plural verb in English ("which are
// part of", "which contain"): its noun is not a singular one.
bool PluralRelativeVerb(std::int16_t s) {
  for (std::int16_t x = W(s + 1); x < WordCount && !IsOneOf(Form(x), {",", ";", ":", "(", ")"}); ++x) {
    if (IsOneOf(Form(x), {"are", "were", "have", "do", "don't"})) return true;
    if (fixup::IsWrittenVerb(x))
      return Form(x) == Lemma(x) &&
             !IsOneOf(Form(x), {"can", "could", "will", "would", "may", "might", "should", "must"});
  }
  return false;
}

}  // namespace

void FixupRelativePronounAgreement() {
  for (std::int16_t s = 2; s < WordCount - 1; ++s) {
    if (!IsOneOf(Form(s), {"that", "which"}) || !IsOneOf(Text(s), {"die", "dat", "welke"})) continue;
    // "which" before a noun may ask which one ("welke vierkanten"): left
    // as it is. Read as the relative pronoun after a comma, its clause's
    // words may stand before its verb already ("dat nieuw is").
    const bool afterComma = Form(s) == "which" && Form(W(s - 1)) == "," && s > 2;
    if (Form(s) == "which" && (!afterComma || Text(s) == "welke") && (LastGC(W(s + 1)) == "n" || GC(W(s + 1)) == "a") &&
        !IsPronounForm(W(s + 1))) {
      continue;
    }
    std::int16_t n = 0;
    if (afterComma) {
      // A clause set off by a comma describes the noun right before the
      // comma: "het archief, dat niet ...", "de opdracht, die ...". A verb
      // there (the comma ends a clause) leaves the pronoun as it is, and so
      // does a plural verb after a singular neuter noun ("bestanden op het
      // systeem, die deel van een pakket zijn").
      n = AgreementNoun(W(s - 2));
      if (n != 0 && LastClass(n) == "4" && PluralRelativeVerb(s)) n = 0;
    } else if (GC(s) == "r" || Text(s) != "dat" || Form(s) == "which") {
      n = AgreementNoun(fixup::Antecedent(s));
    } else {
      // "that" read as the conjunction: only right after its noun. After
      // a plural the conjunction is rare ("de pakketten die u kiest");
      // after a singular noun the clause must lack its object ("de
      // opdracht die u typt", but "het feit dat u het ziet").
      // The main clause's closing verb may stand between the noun and the
      // clause ("zal u de pakketten tonen die u installeerde").
      std::int16_t moved = 0;
      if (s > 2 && fixup::IsWrittenVerb(W(s - 1)) && Form(W(s - 1)) == Lemma(W(s - 1)) && LastGC(W(s - 2)) == "n") {
        moved = W(s - 1);
      }
      n = AgreementNoun(moved != 0 ? W(s - 2) : W(s - 1));
      if (n != 0 && !((LastClass(n) == "2" && SubjectFollows(s)) || ClauseLacksObject(s))) n = 0;
      // A noun that stands for the clause keeps its conjunction: "de
      // garantie dat een bestand bestaat".
      if (n != 0 && NounTakesThatClause(Form(n).view())) n = 0;
      // The noun told, after a verb of telling: "waarschuwt gebruikers dat".
      std::int16_t x = n;
      while (x > 1 && (IsOneOf(GC(W(x - 1)), {"t", "a", "d"}) || LastGC(W(x - 1)) == "n")) --x;
      // A verb that takes a clause of its own ("show", "note") tells it to
      // a person only: "toont gebruikers dat ...", but "toont de pakketten
      // die u installeert".
      const bool person = n != 0 && IsOneOf(Lemma(n), {"user", "people", "person", "administrator", "admin", "reader",
                                                       "developer", "customer", "client", "student", "teacher",
                                                       "maintainer", "member", "visitor", "operator"});
      const std::int16_t verb = moved != 0 ? moved : (x > 1 ? W(x - 1) : 0);
      if (n != 0 && verb != 0 && fixup::IsWrittenGroupVerb(verb) &&
          ((person && TakesThatClause(Lemma(verb).view())) ||
           IsOneOf(Lemma(verb),
                   {"tell", "inform", "remind", "warn", "promise", "ask", "convince", "teach", "assure", "notify"}))) {
        n = 0;
      }
    }
    if (n == 0) continue;
    const std::string_view pronoun = LastClass(n) == "4" ? "dat" : "die";
    if (Text(s) == pronoun) continue;
    KeepFirst(s);
    SetText(s, pronoun);
  }
}

// A message opening with "Unable to" has no subject of its own: Dutch says
// what cannot be done, as it does for "Cannot" ("Kan pakket foo niet
// vinden", "Kan de map niet vergrendelen"), not "Niet in staat om pakket foo
// te vinden". The "om" goes, "kan" opens the message and the "te" of the
// infinitive becomes its "niet" (a separable particle joins its verb again:
// "niet ophalen"). A verb written as the finite one of the clause keeps the
// form the rules gave it. A message opening with "Failed to" reports the
// same in the past: "Kon de backend niet laden", not "Mislukte om de backend
// te laden".
void FixupUnableOpening() {
  // The message may follow the name of the program or the function that
  // reports it ("%s: failed to close").
  std::int16_t m = 1;
  for (std::int16_t c = 2; c <= 3 && c + 4 < WordCount; ++c) {
    if (Form(c) != ":") continue;
    bool label = true;
    for (std::int16_t x = 1; x < c; ++x) label = label && !IsOneOf(GC(x), {"v", "2", "c", "!!"});
    if (label) m = static_cast<std::int16_t>(c + 1);
    break;
  }
  const auto to = static_cast<std::int16_t>(m + 1);
  if (WordCount < m + 4 || !IsOneOf(Form(m), {"unable", "failed"}) || Form(to) != "to" || Text(to) != "om") return;
  const bool failed = Form(m) == "failed";
  std::int16_t v = 0;
  for (std::int16_t x = static_cast<std::int16_t>(m + 2); x < WordCount && v == 0; ++x) {
    if (Form(x) == "," || IsOneOf(GC(x), {"2", "c", "!!"})) return;
    const std::string_view t = Text(x).view();
    if (GC(x) == "v" && (t.starts_with("te ") || t.find(" te ") != std::string_view::npos)) v = x;
  }
  if (v == 0) return;
  std::string verb(Text(v).view());
  const std::size_t te = verb.starts_with("te ") ? 0 : verb.find(" te ") + 1;
  // "aan te dragen": the particle before "te" joins the verb after it.
  verb = "niet " + verb.substr(0, te == 0 ? 0 : te - 1) + verb.substr(te + 3);
  WriteText(v, verb);
  KeepFirst(m);
  TReading& unable = First(m);
  for (int k = 2; k <= unable.PartsAllocated; ++k) unable.Parts[k].Text = "*";
  SetText(m, failed ? "kon" : "kan");
  SetGC(m, "v");
  KeepFirst(to);
  WriteText(to, "*");
}

// A Dutch title capitalises its first word alone: a label in English title
// case inside a sentence ("Section 2, \"Layer Modes\"", "(Obsolete and
// Locally Created Packages)") is written "Laag modussen", "Verouderde en
// lokaal gemaakte pakketten". A name keeps its capital: a word no
// dictionary gave, or one the dictionary writes with a capital ("Debian").
void LowerTitleCaseWord(std::int16_t w) {
  TReading& r = First(w);
  if (r.Source != 1) return;
  for (int k = 1; k <= r.PartsAllocated; ++k) {
    TTranslationPart& p = r.Parts[k];
    if (p.Text.Empty() || p.Text == "*") continue;
    const auto c = static_cast<Byte>(p.Text[1]);
    const bool dictionaryLower = p.DictionaryText.Empty() || !IsAsciiUpper(static_cast<Byte>(p.DictionaryText[1]));
    if (IsAsciiUpper(c) && dictionaryLower && p.Text.Length() > 1 && !IsAsciiUpper(static_cast<Byte>(p.Text[2]))) {
      p.Text[1] = static_cast<char>(c - 'A' + 'a');
    }
    return;
  }
}

// Only a label inside a sentence: a heading of its own, and a menu path's
// labels (which come as headings), are left as typed.
void FixupTitleCaseCapitals() {
  bool inLabel = false;
  for (std::int16_t w = 1; w < WordCount; ++w) {
    if (IsMenuPathWord(w) || !IsWordOfTitleCaseLabel(w)) {
      inLabel = false;
    } else if (!inLabel) {
      inLabel = true;  // the label's first word keeps its capital
    } else {
      LowerTitleCaseWord(w);
    }
  }
}

namespace {

// Whether a clause's subject stands before its finite verb f: the words
// before f, back to the clause's start, are one noun phrase ("De schijf
// zal ...", "Het zal ..."). An adverb or a prepositional phrase before f
// puts the subject after it ("Daarom zal het ...", "In dit geval zal de
// schijf ...").
bool SubjectBeforeFinite(std::int16_t f) {
  std::int16_t k = W(f - 1);
  if (k < 1) return false;
  while (k >= 1 && IsOneOf(GC(k), {"n", "a", "t"}) && !IsOneOf(Form(k), {",", ";", ":"})) --k;
  return k < f - 1 && (k == 0 || IsOneOf(Form(k), {",", ";", ":", "and", "or", "but"}));
}

// The last word of the subject right after an inverted finite verb f: a
// subject pronoun, or an article's or determiner's noun phrase; 0 when
// neither stands there.
// The last word of the noun phrase an article or determiner at k opens: its
// adjectives, then its nouns (no pronoun or relative word); 0 when k opens
// none.
std::int16_t ArticlePhraseEnd(std::int16_t k) {
  if (!(k < WordCount && GC(k) == "t")) return 0;
  ++k;
  while (k < WordCount && GC(k) == "a") ++k;
  const auto nounOfPhrase = [](std::int16_t n) {
    return GC(n) == "n" && !IsPronoun(n) &&
           !IsOneOf(Form(n), {"that", "which", "who", "whom", "whose", "this", "these", "those"});
  };
  if (!(k < WordCount && nounOfPhrase(k))) return 0;
  while (k + 1 < WordCount && nounOfPhrase(W(k + 1))) ++k;
  return k;
}

std::int16_t InvertedSubjectEnd(std::int16_t f) {
  const std::int16_t k = W(f + 1);
  if (k >= WordCount) return 0;
  return IsPronoun(k) ? k : ArticlePhraseEnd(k);
}

// The nearest finite verb before word x in x's clause (none past a comma,
// a colon, an opening bracket or a conjunction); 0 when there is none.
std::int16_t WrittenVerbBefore(std::int16_t x) {
  for (std::int16_t c = W(x - 1); c >= 1 && !IsOneOf(Form(c), {",", ";", ":", "("}) && GC(c) != "c"; --c) {
    if (fixup::IsWrittenVerb(c)) return c;
  }
  return 0;
}

// The reflexive pronoun of the subject that f's clause names: "mij" for
// "ik", "ons" for "wij", "je" for "je", else "zich".
std::string_view ReflexiveOf(std::int16_t subject) {
  if (Form(subject) == "i") return "mij";
  if (Form(subject) == "we") return "ons";
  if (Form(subject) == "you" && IsOneOf(Text(subject), {"je", "jij", "Je", "Jij"})) return "je";
  return "zich";
}

void InsertReflexive(std::int16_t at, std::string_view pronoun) {
  if (!InsertWord(at)) return;
  TTranslationPart& p = Part1(at);
  p.GrammarCode = "n";
  p.OriginalGrammarCode = "n";
  p.Text = pronoun;
}

}  // namespace

// A definite object goes before an adverb of manner in the middle field:
// the verb group's rules put the English "-ly" adverb where it stood, before
// the object ("U moet zorgvuldig de lijst controleren"); Dutch names the
// known thing first and the manner last, right before the closing verbs:
// "U moet de lijst zorgvuldig controleren", "... het grondig lezen". An
// indefinite object is news and stays after the adverb ("zorgvuldig een
// lijst maken"); adverbs that comment on the whole sentence stay first.
void FixupDefiniteObjectBeforeManner() {
  for (std::int16_t x = 2; x + 2 < WordCount; ++x) {
    const std::string_view f = Form(x).view();
    if (!(GC(x) == "d" && f.size() > 4 && f.ends_with("ly") && Text(x) != "*" && !Text(x).Empty())) continue;
    if (IsOneOf(Form(x), {"usually",     "normally",     "probably",     "really",       "actually",      "generally",
                          "typically",   "currently",    "only",         "simply",       "finally",       "possibly",
                          "certainly",   "obviously",    "apparently",   "hopefully",    "unfortunately", "fortunately",
                          "mostly",      "mainly",       "especially",   "particularly", "newly",         "previously",
                          "early",       "likely",       "nearly",       "merely",       "exactly",       "directly",
                          "immediately", "subsequently", "consequently", "additionally", "initially",     "originally",
                          "eventually",  "temporarily",  "permanently",  "entirely",     "completely",    "fully",
                          "partly",      "largely"})) {
      continue;
    }
    // A finite verb before the adverb in its clause (after it, maybe, an
    // inverted subject), that leaves its group to the clause's end.
    if (WrittenVerbBefore(x) == 0) continue;
    std::int16_t e = W(x + 1);
    if (!IsOneOf(Form(e), {"it", "them"})) {
      if (!IsOneOf(Text(e), {"de", "het", "dit", "deze", "die", "dat"})) continue;
      e = ArticlePhraseEnd(e);
      if (e == 0) continue;
    }
    // Only the closing verbs after the object, then the clause's end.
    std::int16_t v = W(e + 1);
    if (!(v < WordCount && fixup::IsWrittenVerb(v))) continue;
    // (After a copula the noun phrase is what the subject is, not an
    // object: "moeten logisch het installatieprogramma zijn".)
    bool copula = false;
    for (; v < WordCount && fixup::IsWrittenVerb(v); ++v) {
      copula = copula || IsOneOf(Text(v), {"zijn", "worden", "blijven", "lijken", "heten", "te zijn", "te worden"});
    }
    if (copula || !(v == WordCount || IsOneOf(Form(v), {",", ".", ";", ":", "!", "?", "and", "or"}))) continue;
    MoveWordBefore(W(e + 1), x);
    x = e;
  }
}

// An object pronoun goes to the head of the middle field, before the
// adverbs English puts before its verb: "You can also run it" is "U kunt het
// ook uitvoeren", "I have already installed it" "Ik heb het al
// ge�nstalleerd", "Then you can just run it" "Dan kunt u het gewoon
// uitvoeren", not "ook het", "al het".
void FixupPronounObjectBeforeAdverbs() {
  const auto adverb = [](std::int16_t k) {
    // (A word the fixups inserted, such as the polite "u", has no English form.)
    return GC(k) == "d" && !Form(k).Empty() && Text(k) != "*" && !Text(k).Empty() &&
           !IsOneOf(Text(k), {"er", "niet"}) &&
           // A question word opens a clause of its own ("waarom het gebeurde").
           !IsOneOf(Form(k), {"why", "how", "when", "where", "whenever", "wherever"});
  };
  for (std::int16_t x = 2; x + 1 < WordCount; ++x) {
    if (!adverb(x)) continue;
    // Right after the finite verb, or after its inverted pronoun subject, or
    // after a subordinating conjunction and its pronoun subject.
    const std::int16_t f = WrittenVerbBefore(x);
    const bool subject = IsOneOf(Form(x - 1), {"you", "i", "he", "she", "it", "we", "they"});
    if (!(f != 0 && (f == x - 1 || (f == x - 2 && subject))) &&
        !(subject && x >= 3 && IsOneOf(GC(x - 2), {"2", "6"}))) {
      continue;
    }
    // Over the adverbs and the words emptied among them (a question's
    // auxiliary whose verb took its place).
    std::int16_t e = x;
    while (e + 1 < WordCount && (adverb(e + 1) || Text(e + 1) == "*")) ++e;
    const std::int16_t o = W(e + 1);
    // "you" told something after its subject's verb: "Het zal u nu
    // vertellen" (where no subject stands before the verb, "u" is it).
    const bool toldYou = o < WordCount && Form(o) == "you" && Text(o) == "u" && f == x - 1 && f >= 2 &&
                         LastGC(W(f - 1)) == "n" && Form(W(f - 1)) != "you";
    if (!(o < WordCount && GC(o) == "n" && IsOneOf(Form(o), {"it", "them", "him"}) &&
          IsOneOf(Text(o), {"het", "ze", "hem"})) &&
        !toldYou) {
      continue;
    }
    // The adverbs, one by one, to after the pronoun.
    for (std::int16_t k = x; k <= e; ++k) MoveWordBefore(W(o + 1), x);
    x = o;
  }
}

// The reflexive pronoun of a reflexive verb goes right after the finite
// verb, or after the subject that follows it in an inverted clause, at the
// head of the middle field. The verb forms write it with the verb: "zich"
// before an infinitive that goes to the clause's end ("Het zal anders zich
// gedragen") and after an inverted finite verb before its subject ("Daarom
// gedraagt zich het programma goed"). Dutch: "Het zal zich anders gedragen",
// "Daarom gedraagt het programma zich goed", "Wij moeten ons goed
// gedragen".
void FixupReflexivePlace() {
  for (std::int16_t x = 2; x < WordCount; ++x) {
    if (!(IsOneOf(GC(x), {"v", "w"}) && Part1(x).ReflexiveMark() == 's' && First(x).PartsUsed <= 1)) continue;
    const std::string_view t = Text(x).view();
    if (t.starts_with("zich ") && !t.starts_with("zich te ")) {
      // An infinitive: its finite verb before it in the same clause.
      const std::int16_t f = WrittenVerbBefore(x);
      if (f == 0 || f >= x - 1 || Text(f).view().find(' ') != std::string_view::npos) continue;
      std::int16_t subject = 0;
      std::int16_t at = 0;
      if (SubjectBeforeFinite(f)) {
        subject = W(f - 1);
        at = W(f + 1);
      } else if (const std::int16_t end = InvertedSubjectEnd(f); end != 0) {
        subject = end;
        at = W(end + 1);
      }
      if (at == 0 || at >= x) continue;
      const std::string rest(t.substr(5));
      WriteText(x, rest);
      InsertReflexive(at, ReflexiveOf(subject));
      ++x;
      continue;
    }
    // A finite verb with its pronoun written after it, before an inverted
    // subject.
    for (std::string_view pronoun : {"zich", "mij", "ons"}) {
      if (!(t.size() > pronoun.size() + 1 && t.ends_with(pronoun) && t[t.size() - pronoun.size() - 1] == ' ')) {
        continue;
      }
      // At the end of a subordinate clause the pronoun follows the subject
      // after the conjunction: "omdat het programma zich goed gedraagt".
      std::int16_t conjunction = 0;
      if (x + 1 >= WordCount || IsOneOf(Form(W(x + 1)), {",", ";", ":", ")", "."})) {
        for (std::int16_t c = W(x - 1); c >= 1 && !IsOneOf(Form(c), {",", ";", ":", "("}); --c) {
          if (IsOneOf(Form(c), {"because", "if", "when", "that", "since", "although", "while", "whether", "as", "once",
                                "until", "unless"})) {
            conjunction = c;
            break;
          }
        }
      }
      if (conjunction == 0 && SubjectBeforeFinite(x)) break;
      // After an inverted verb only a subject pronoun must go first ("Daarom
      // gedraagt het zich"); before a noun phrase "zich" may stand ("Op de
      // clients bevindt zich het certificaat"), and the noun phrase may be
      // the verb's object ("... herinnert zich de naam").
      if (conjunction == 0 && !IsPronoun(W(x + 1))) break;
      const std::int16_t opening = conjunction != 0 ? conjunction : x;
      const std::int16_t end = InvertedSubjectEnd(opening);
      if (end == 0 || (conjunction != 0 && end >= x - 1)) break;
      const std::string verb(t.substr(0, t.size() - pronoun.size() - 1));
      const std::string reflexive(ReflexiveOf(IsPronoun(W(opening + 1)) ? W(opening + 1) : end));
      WriteText(x, verb);
      InsertReflexive(W(end + 1), reflexive);
      break;
    }
  }
}

// "will" of a future passive right before its participle, as a subordinate
// clause leaves them: "dat het bestand zal worden verwijderd", not the
// southern "zal verwijderd worden" (in a main clause either order reads).
void FixupFuturePassiveOrder() {
  for (std::int16_t x = 1; x < WordCount - 1; ++x) {
    if (!fixup::IsWrittenFutureAuxiliary(x)) continue;
    const std::int16_t y = W(x + 1);
    if (y >= WordCount || GC(y) != "w") continue;
    const std::string_view text = Text(y).view();
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos || text.substr(blank) != " worden") continue;
    std::string reordered = "worden ";
    reordered += text.substr(0, blank);
    WriteText(y, reordered);
  }
}

// The perfect's "hebben" or "zijn" after a modal goes to the end of the
// clause with its participle: "De gebruiker kan het pakket hebben
// geinstalleerd", "U zou een kopie moeten hebben ontvangen" reads "moet ...
// hebben ontvangen" (was "kan hebben het pakket geinstalleerd").
void FixupModalPerfectOrder() {
  for (std::int16_t x = 2; x + 1 < WordCount; ++x) {
    if (Form(x) != "have" || !IsOneOf(Text(x), {"hebben", "zijn"})) continue;
    // (Past a negation or an adverb after the modal: "may not have".)
    std::int16_t modal = W(x - 1);
    while (modal > 1 && GC(modal) == "d") modal = W(modal - 1);
    if (!(GC(modal) == "v" && IsOneOf(Form(modal), {"can", "could", "may", "might", "must", "should", "would", "will",
                                                    "shall", "cannot", "can not", "will not", "would not", "should not",
                                                    "must not", "may not", "could not"}))) {
      continue;
    }
    std::int16_t y = W(x + 1);
    for (; y < WordCount; ++y) {
      if (IsOneOf(Form(y), {",", ";", ":", "(", ")", "."}) || IsOneOf(GC(y), {"2", "6", "c"})) break;
      if (IsOneOf(GC(y), {"v", "w"}) && PartAt(y, 1).LinkedWord == x) break;
    }
    if (y >= WordCount || y == W(x + 1) || !IsOneOf(GC(y), {"v", "w"}) || PartAt(y, 1).LinkedWord != x) continue;
    MoveWordBefore(y, x);
    // In a subordinate clause the modal closes it too, before "hebben":
    // "dat de gebruiker het pakket kan hebben geinstalleerd".
    if (modal != W(x - 1)) continue;
    const bool subordinate = InSubordinateClauseFrom(W(modal - 1));
    if (subordinate) MoveWordBefore(W(y - 1), modal);
  }
}

// Two infinitives joined by "and" or "or" after a modal share the object
// that follows the second: Dutch puts both after it, "U kunt het pakket
// installeren en configureren", "Wij zullen de pakketten bouwen en testen"
// (was "kunt installeren en configureren het pakket"). In a subordinate
// clause the modal goes with them: "als u het pakket kunt installeren en
// configureren".
namespace {

bool IsBareInfinitive(std::int16_t x) {
  return GC(x) == "v" && fixup::IsWrittenVerb(x) && Form(x) == Lemma(x) && Form(x).Pos(" ") == 0 &&
         Text(x).Pos(" ") == 0 && Text(x).EndsWith("n");
}

// The finite verb that governs the infinitive at x, past the emptied words
// ("want to": "wilt") and the adverbs before it, and the subject of an
// inverted clause ("Dan kunt u"); 0 when none.
// A modal written in English: its infinitive stands bare after it.
bool IsEnglishModalForm(std::int16_t y) {
  return IsOneOf(Form(y), {"can", "must", "may", "might", "should", "could", "would", "cannot", "can not"});
}

std::int16_t GoverningVerb(std::int16_t x) {
  std::int16_t y = W(x - 1);
  bool to = false;
  while (y > 1 && (Text(y).Empty() || Text(y) == "*" || (GC(y) == "d" && Form(y) != "not"))) {
    if (Form(y) == "to") to = true;
    --y;
  }
  if (y > 1 && IsEnglishSubjectPronoun(y)) --y;
  if (y < 1 || Form(y) == "not") return 0;
  // A verb before an emptied "to" takes the infinitive as a modal does
  // ("want to": "wilt ... installeren").
  // ("need to" may be read whole, and the emptied "to" may stand before
  // the finite verb the rules put in second place.)
  if (y > 1 && Form(W(y - 1)) == "to" && (Text(W(y - 1)).Empty() || Text(W(y - 1)) == "*")) to = true;
  if (Form(y).EndsWith(" to")) to = true;
  return (to && GC(y) == "v" && fixup::IsWrittenVerb(y)) || fixup::IsWrittenFutureAuxiliary(y) || IsEnglishModalForm(y)
             ? y
             : 0;
}

}  // namespace

namespace {

// The object after the infinitive at `second`: an article, adjectives,
// adverbs and nouns (or words no dictionary knows), ending in a noun, up to
// a mark, a preposition or a clause word. The word after it, or 0.
std::int16_t ObjectAfterInfinitiveEnd(std::int16_t second) {
  std::int16_t e = 0;
  std::int16_t y = W(second + 1);
  for (; y < WordCount; ++y) {
    // (A word no dictionary knows is a name, not a key's sign: "druk op +".)
    const bool unknown = ReadingAt(y).Source == 0 && GC(y).Empty() && !Text(y).Empty() &&
                         std::isalnum(static_cast<unsigned char>(Form(y).view()[0])) != 0;
    if (!(IsOneOf(GC(y), {"t", "a", "n", "01", "u"}) || unknown || (GC(y) == "d" && e == 0))) break;
    if (DecorationAt(y) >= 3) break;
    if (LastGC(y) == "n" || unknown) e = y;
  }
  if (e == 0 || e != W(y - 1)) return 0;
  if (!(IsOneOf(Form(y), {",", ".", ";", ":", "(", ")", "!", "?"}) || IsOneOf(GC(y), {"p", "2", "c", "6", "!!"}))) {
    return 0;
  }
  return y;
}

// The first infinitive's phrase is closed: its own object stands before it
// ("het bestand openen"), or an adverb English writes after the verb
// ("reboot later": "later herstarten").
// A modal governs the infinitive (a plural verb has the infinitive's form:
// "de sneltoetsen verhogen en verlagen de lettergrootte" has no phrase to
// close).
bool InfinitivePhraseClosed(std::int16_t first) {
  const std::int16_t b = W(first - 1);
  if (IsOneOf(Form(b), {"later", "again", "afterwards", "anyway"})) return GoverningVerb(first) != 0;
  if (LastGC(b) != "n" || IsEnglishSubjectPronoun(b)) return false;
  // The noun is no subject: a subject stands before the modal, or a subject
  // pronoun after it ("Dan kunt u het bestand openen"); after an inverted
  // modal the noun right after it is the subject ("moet elke kandidaat
  // bevestigen en ... tonen").
  bool pronoun = false;
  for (std::int16_t x = W(b - 1); x >= 1; --x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")"}) || IsOneOf(GC(x), {"2", "6", "r", "c"})) return false;
    if (IsEnglishSubjectPronoun(x)) pronoun = true;
    if (fixup::IsWrittenFutureAuxiliary(x) || Form(x).EndsWith(" to") || IsEnglishModalForm(x)) {
      if (pronoun) return true;
      const std::int16_t s = W(x - 1);
      return x > 1 && (LastGC(s) == "n" || IsEnglishSubjectPronoun(s) || (ReadingAt(s).Source == 0 && GC(s).Empty()));
    }
    if (fixup::IsWrittenVerb(x)) return false;
  }
  return false;
}

// Where the phrase of the first of two infinitives joined by "and" is
// closed, the object after the second is that verb's own, and the second
// goes after it alone: "U kunt het bestand openen en de tekst bewerken", "U
// kunt later herstarten en het bestand bewerken" (not "en bewerken de
// tekst", "later het bestand herstarten en bewerken"). A fixed preposition
// the second verb's infinitive wrote before it stays before the object:
// "een bestand selecteren en op de knop klikken". The word after the object
// where it moved, else 0.
std::int16_t SecondInfinitiveAfterItsObject(std::int16_t first, std::int16_t second) {
  if (!(IsBareInfinitive(first) && InfinitivePhraseClosed(first) && W(first - 1) > 1 &&
        PartAt(second, 1).LinkedWord == 0)) {
    return 0;
  }
  TReading& verb = First(second);
  const bool prepositionFirst = verb.PartsAllocated >= 2 && verb.Parts[1].GrammarCode == "p" &&
                                verb.Parts[2].GrammarCode == "v" && Form(second) == Lemma(second) &&
                                Form(second).Pos(" ") == 0 && GetPartText(second, verb.Parts[2]).EndsWith("n");
  if (!(IsBareInfinitive(second) || prepositionFirst)) return 0;
  std::int16_t after = ObjectAfterInfinitiveEnd(second);
  if (after == 0) return 0;
  if (prepositionFirst) {
    const Str255 preposition = GetPartText(second, verb.Parts[1]);
    verb.Parts[1].Text = "*";
    verb.Parts[1].GrammarCode = kNulCode;
    InsertParticleWord(W(second + 1), preposition.view());
    ++after;
  }
  MoveWordBefore(after, second);
  return after;
}

}  // namespace

void FixupSharedObjectInfinitives() {
  for (std::int16_t c = 3; c + 2 < WordCount; ++c) {
    if (!IsOneOf(Form(c), {"and", "or"})) continue;
    const std::int16_t first = W(c - 1);
    const std::int16_t second = W(c + 1);
    if (const std::int16_t after = SecondInfinitiveAfterItsObject(first, second); after != 0) {
      c = after;
      continue;
    }
    if (!IsBareInfinitive(first) || !IsBareInfinitive(second)) continue;
    const std::int16_t modal = GoverningVerb(first);
    if (modal == 0 || !IsOneOf(GC(modal), {"v", "w"})) continue;
    // A modal that closes its clause may have the first verb's own object
    // before it already ("omdat dit onverwacht gedrag kan brengen en
    // verwijderen"): only the subject may stand between the clause's
    // opening word and the modal, one noun phrase.
    std::int16_t heads = 0;
    for (std::int16_t b = W(modal - 1); b >= 1; --b) {
      if (IsOneOf(Form(b), {",", ";", ":", "(", ")"}) || IsOneOf(GC(b), {"2", "6", "r", "c"}) ||
          fixup::IsWrittenVerb(b)) {
        break;
      }
      if (LastGC(b) == "p") heads = 2;
      if (LastGC(b) == "n" && (b + 1 >= modal || LastGC(W(b + 1)) != "n")) ++heads;
    }
    if (heads > 1) continue;
    const std::int16_t after = ObjectAfterInfinitiveEnd(second);
    if (after == 0) continue;
    MoveWordBefore(after, first);
    MoveWordBefore(after, first);
    MoveWordBefore(after, first);
    // A subordinate clause closes with its finite verb as well.
    const bool subordinate = InSubordinateClauseFrom(W(modal - 1));
    if (subordinate && modal < first) MoveWordBefore(W(after - 3), modal);
    c = after;
  }
}

// Two infinitives joined by "and" or "or" after "om te" share the object
// after the second as well: both go after it, each with its "te", a
// separable particle before it: "om een pakket te installeren of op te
// waarderen", "om vrije software te ontwikkelen en te verspreiden" (was
// "om te installeren of waarderen een pakket op").
void FixupSharedObjectTeInfinitives() {
  for (std::int16_t c = 3; c + 2 < WordCount; ++c) {
    if (!IsOneOf(Form(c), {"and", "or"})) continue;
    const std::int16_t first = W(c - 1);
    const std::int16_t second = W(c + 1);
    if (!(GC(first) == "v" && Text(first).StartsWith("te ") && Form(W(first - 1)) == "to" &&
          Text(W(first - 1)) == "om")) {
      continue;
    }
    if (!IsBareInfinitive(second) || PartAt(second, 1).LinkedWord != 0) continue;
    std::int16_t e = 0;
    std::int16_t y = W(second + 1);
    for (; y < WordCount; ++y) {
      const bool unknown = ReadingAt(y).Source == 0 && GC(y).Empty() && !Text(y).Empty();
      if (!(IsOneOf(GC(y), {"t", "a", "n", "01", "u"}) || unknown)) break;
      if (DecorationAt(y) >= 3 || fixup::IsWrittenVerb(y)) break;
      if (LastGC(y) == "n" || unknown) e = y;
    }
    if (e == 0 || e != W(y - 1) || IsOneOf(Form(W(second + 1)), {"it", "them", "this", "that"})) continue;
    // The second verb's separable particle, placed after the object; one
    // placed further on leaves the clause as it is.
    const std::int16_t particle = fixup::IsPlacedParticle(y) ? y : 0;
    const TReading& secondReading = First(second);
    if (particle == 0 && secondReading.PartsUsed >= 2 && secondReading.Parts[2].Text == "*") continue;
    const std::int16_t after = particle != 0 ? W(y + 1) : y;
    // (An object that "and" or "or" goes on with is longer than it seems.)
    if (!(IsOneOf(Form(after), {",", ".", ";", ":", "(", ")", "!", "?"}) ||
          IsOneOf(GC(after), {"p", "2", "6", "!!"}))) {
      continue;
    }
    Str255 te("te ");
    te += Text(second).view();
    WriteText(second, te.view());
    // [om] [te V1] [en] [V2] object [particle]: the verbs and the
    // conjunction go after the object, the particle before the second.
    const std::int16_t end = particle != 0 ? particle : after;
    MoveWordBefore(end, first);
    MoveWordBefore(end, first);
    MoveWordBefore(particle != 0 ? W(particle + 1) : after, first);
    c = after;
  }
}

// "the X to use" names X as the object the infinitive will act on, with
// nothing after the verb: Dutch puts the infinitive with "te" before the
// noun, after its article ("Kies de te installeren versie", "Stel het te
// gebruiken compressieniveau in"), not the purpose clause "om te
// gebruiken". A verb that takes no object ("the file to wait") and a noun
// of a way, a time or a cause keep the purpose clause, and only a definite
// noun phrase of nouns and adjectives takes the infinitive.
void FixupInfinitiveBeforeItsNoun() {
  for (std::int16_t j = 3; j + 1 < WordCount; ++j) {
    if (Form(j) != "to" || Text(j) != "om") continue;
    const auto v = static_cast<std::int16_t>(j + 1);
    if (GC(v) != "v" || !Text(v).StartsWith("te ")) continue;
    if (IsOneOf(Lemma(v),
                {"go",       "come",    "wait",    "sleep",  "live",  "work",  "happen", "appear", "exist", "stay",
                 "continue", "proceed", "return",  "arrive", "learn", "start", "begin",  "stop",   "run",   "be",
                 "become",   "look",    "succeed", "fail",   "think", "act",   "move",   "respond"})) {
      continue;
    }
    const auto after = static_cast<std::int16_t>(v + 1);
    if (!(after == WordCount || IsOneOf(Form(after), {".", ",", ";", ":", ")", "!", "?"}))) continue;
    // A noun of a way, a time or a cause is what the clause is for: "the
    // best way to learn" is "de beste manier om te leren".
    // (A separable particle placed before "om" stays after the noun:
    // "Stel het te gebruiken niveau in".)
    const auto noun = static_cast<std::int16_t>(fixup::IsPlacedParticle(W(j - 1)) ? j - 2 : j - 1);
    if (GC(noun) != "n" || IsOneOf(Form(noun), {"way", "ways", "time", "moment", "place", "reason", "chance",
                                                "opportunity", "right", "ability", "attempt", "need", "effort",
                                                "permission", "decision", "means", "possibility"})) {
      continue;
    }
    std::int16_t d = noun;
    while (d > 1 && IsOneOf(GC(d), {"n", "a"}) && !fixup::IsWrittenVerb(d)) --d;
    if (!IsOneOf(Form(d),
                 {"the", "this", "that", "these", "those", "your", "its", "their", "our", "my", "his", "her"})) {
      continue;
    }
    // A verb that makes or lets its object act takes the noun phrase as
    // the one who acts: "Dwing het systeem om te herstarten", "Vraag de
    // gebruiker om te bevestigen".
    if (d > 1 &&
        IsOneOf(Lemma(W(d - 1)), {"force",   "ask",       "tell",     "allow",  "cause",  "want",      "expect",
                                  "require", "configure", "instruct", "enable", "permit", "encourage", "invite",
                                  "remind",  "persuade",  "order",    "urge",   "teach",  "advise",    "get"})) {
      continue;
    }
    MoveWordAfter(d, v);
    WriteText(W(j + 1), "*");
    return;
  }
}

// The future progressive says what will go on, the Dutch future: "We will
// be releasing a new version soon" is "Wij zullen binnenkort een nieuwe
// versie uitbrengen". The "be" is left out, and the infinitive of a
// separable verb takes its particle, as after "will" alone (was "uit
// brengen").
void FixupFutureProgressiveParticle() {
  for (std::int16_t x = 3; x < WordCount; ++x) {
    if (!Form(x).EndsWith("ing") || GC(x) != "v" || !fixup::IsWrittenVerb(x) || !Text(x).EndsWith("en")) continue;
    bool future = false;
    for (std::int16_t b = W(x - 1); b >= 2 && !future; --b) {
      if (IsOneOf(Form(b), {",", ";", ":", "(", ")"})) break;
      // (The subject of an inverted clause may stand between: "Dan zult u".)
      const std::int16_t will = b > 2 && IsEnglishSubjectPronoun(W(b - 1)) ? W(b - 2) : W(b - 1);
      future = Form(b) == "be" && (Text(b) == "*" || Text(b).Empty()) && fixup::IsWrittenFutureAuxiliary(will);
    }
    if (future) fixup::JoinSeparableParticle(x);
  }
}

// A passive whose subject was the one given something keeps its object in
// English ("You will be given a choice", "Each package is given a
// priority"); Dutch turns it with "krijgen": "U zult een keuze krijgen",
// "Elk pakket krijgt een prioriteit" (not "U zult een keuze gegeven
// worden", which makes the choice the thing given to "u" and "u" no
// subject). Only with an object between the finite verb and the
// participle, outside any phrase with a preposition ("aan de gebruiker
// gegeven" keeps its passive).
void FixupPassiveOfReceiving() {
  for (std::int16_t y = 3; y < WordCount; ++y) {
    if (GC(y) != "w" || !IsOneOf(Form(y), {"given", "offered", "granted"}) || Text(y) == "*" || Text(y).Empty()) {
      continue;
    }
    // The finite verb of its group: the auxiliary tied to it, or the
    // nearest written verb before it ("zult", "kunt").
    std::int16_t f = PartAt(y, 1).LinkedWord;
    if (f == 0 || f >= y) {
      f = 0;
      for (std::int16_t b = W(y - 1); b >= 1 && f == 0; --b) {
        if (IsOneOf(Form(b), {",", ";", ":", "(", ")"})) break;
        if (fixup::IsWrittenVerb(b) || fixup::IsWrittenFutureAuxiliary(b) || fixup::IsWrittenPassiveAuxiliary(b)) f = b;
      }
    }
    if (f == 0) continue;
    bool object = false;
    bool phrase = false;
    std::int16_t be = 0;
    for (std::int16_t x = W(f + 1); x < y; ++x) {
      if (Text(x).Empty() || Text(x) == "*") continue;
      if (Lemma(x) == "be" && IsOneOf(Text(x), {"worden"})) {
        be = x;
        continue;
      }
      if (IsEnglishSubjectPronoun(x) && x == W(f + 1)) continue;
      // (A phrase after the object's noun is its own: "een lijst van
      // pakketten".)
      if ((LastGC(x) == "p" && !object) || IsOneOf(GC(x), {"2", "6", "c", "v", "w"})) phrase = true;
      // (A count of times is no object: "This option may be given multiple
      // times" keeps its passive.)
      if (IsOneOf(GC(x), {"t", "n"}) && !IsOneOf(Lemma(x), {"time", "times"})) object = true;
    }
    if (!object || phrase) continue;
    const std::string_view text = Text(y).view();
    const std::size_t blank = text.find(' ');
    static constexpr std::pair<std::string_view, std::string_view> kReceive[] = {
        {"wordt", "krijgt"}, {"worden", "krijgen"}, {"werd", "kreeg"}, {"werden", "kregen"}};
    if (blank != std::string_view::npos) {
      // "gegeven worden", "worden gegeven" after "will" or a modal.
      if (text.substr(0, blank) != "worden" && text.substr(blank + 1) != "worden") continue;
      WriteText(y, "krijgen");
    } else if (be != 0) {
      KeepFirst(be);
      WriteText(be, "krijgen");
      KeepFirst(y);
      WriteText(y, "*");
    } else {
      bool done = false;
      for (const auto& [passive, receive] : kReceive) {
        if (Text(f) == passive && Lemma(f) == "be") {
          KeepFirst(f);
          WriteText(f, receive);
          done = true;
          break;
        }
      }
      if (!done) continue;
      KeepFirst(y);
      WriteText(y, "*");
    }
  }
}

// An adverb the English puts between a modal's passive "be" and its
// participle goes before the Dutch auxiliary: "Het kan gemakkelijk worden
// geinstalleerd", "De menu's kunnen verder worden aangepast" (was "kan
// worden gemakkelijk geinstalleerd").
void FixupAdverbBeforePassiveInfinitive() {
  for (std::int16_t x = 2; x + 2 < WordCount; ++x) {
    if (Form(x) != "be" || !IsOneOf(Text(x), {"worden", "zijn"})) continue;
    // (After "te" the adverb goes before both: left as it stands.)
    if (Text(W(x - 1)) == "te" || Form(W(x - 1)) == "to") continue;
    const std::int16_t first = W(x + 1);
    std::int16_t y = first;
    while (y < WordCount && GC(y) == "d" && Text(y) != "*" && !Text(y).Empty() && Text(y) != Form(y)) ++y;
    if (y == first || y >= WordCount || GC(y) != "w" || PartAt(y, 1).LinkedWord != x) continue;
    MoveWordBefore(y, x);
  }
}

// A predicative adjective with its prepositional object ("interested in
// X", "compatible with X", "familiar with X") in a clause whose "be" went
// to the end: Dutch puts the object before the adjective, which stays
// with its verb: "als u in Debian ge\xEFnteresseerd bent", "die met
// oudere versies compatibel zijn", "U moet met de opdrachtregel vertrouwd
// zijn", not "ge\xEFnteresseerd in Debian bent". The adjective holds its
// preposition as a second part ("interested in") or is followed by it; the
// object is a noun phrase that runs up to the verb (or its "te").
namespace {

// A word of a noun phrase after its preposition: an article, a determiner,
// an adjective, a noun, a number, or a name no dictionary knows.
bool InPrepositionalObject(std::int16_t y) {
  if (Text(y) == "*" || Text(y).Empty() || IsOneOf(Text(y), {"niet", "geen"})) return false;
  if (IsOneOf(Form(y), {",", ";", ":", "(", ")", ".", "that", "which", "who", "whose", "where"})) return false;
  if (ReadingAt(y).Source == 0 && GC(y).Empty()) return true;
  return IsOneOf(GC(y), {"t", "a", "n", "01", "u"}) && LastGC(y) != "p";
}

}  // namespace

void FixupPrepositionalObjectBeforeAdjective() {
  for (std::int16_t x = 1; x + 2 < WordCount; ++x) {
    // Not a determiner or a numeral ("een deel van", "some of"), nor a word
    // in quotation marks of its own.
    if (GC(x) != "a" || Text(x) == "*" || Text(x).Empty() || IsOneOf(ClassAt(x, 1), {"1", "2"}) ||
        IsOneOf(Form(x), {"some", "many", "most", "all", "any", "each", "several", "much", "few", "none"}) ||
        fixup::HasLeadingQuote(DecorationAt(x)) || fixup::HasTrailingQuote(DecorationAt(x))) {
      continue;
    }
    const TReading& r = ReadingAt(x);
    // The preposition as the adjective's second part, or as the next word.
    const bool ownPreposition =
        r.PartsUsed == 2 && GCAt(x, 2) == "p" && !PartAt(x, 2).Text.Empty() && PartAt(x, 2).Text != "*";
    const bool nextPreposition =
        r.PartsUsed == 1 && GC(x + 1) == "p" && Text(x + 1) != "*" && !Text(x + 1).Empty() && LastGC(x + 1) == "p";
    if (!ownPreposition && !nextPreposition) continue;
    std::int16_t y = W(ownPreposition ? x + 1 : x + 2);
    const std::int16_t objectStart = y;
    while (y < WordCount && InPrepositionalObject(y)) ++y;
    if (y == objectStart || y >= WordCount || LastGC(W(y - 1)) == "a" || GC(W(y - 1)) == "t") continue;
    std::int16_t verb = y;
    if (Form(verb) == "to" && Text(verb) == "te") ++verb;
    if (verb >= WordCount || Lemma(verb) != "be" || Text(verb) == "*" || Text(verb).Empty() ||
        fixup::IsWrittenPassiveAuxiliary(verb) || Text(verb).StartsWith("word") || Text(verb).StartsWith("werd")) {
      continue;
    }
    // An adverb of degree goes with its adjective: "tijdens de klas erg
    // handig", "na de installatie te vol".
    const bool degree =
        x > 1 && GC(W(x - 1)) == "d" &&
        IsOneOf(Text(W(x - 1)), {"erg",      "zeer",     "heel",       "te",      "nogal", "vrij",      "zo",
                                 "even",     "minder",   "meer",       "best",    "echt",  "bijzonder", "helemaal",
                                 "volledig", "redelijk", "behoorlijk", "uiterst", "enorm", "zeker"});
    if (nextPreposition) {
      MoveWordBefore(y, x);
      if (degree) MoveWordBefore(W(y - 1), W(x - 1));
      continue;
    }
    // The adjective leaves its preposition behind as a word of its own.
    if (!InsertWord(y)) return;
    Part1(y) = PartAt(x, 1);
    TTranslationPart& left = Part1(x);
    left.GrammarCode = kNulCode;
    left.OriginalGrammarCode = kNulCode;
    left.Text = "*";
    if (degree) MoveWordBefore(y, W(x - 1));
    x = y;
  }
}

// Dutch puts the negation after the weak adverbs of place "er", "hier"
// and "daar", which stand at the head of the middle field: "Ik ben er
// niet geweest", "Het is hier nooit getest" (the English order gives "niet
// er"). "er" never begins a phrase of its own after "niet"; "hier" and
// "daar" only where the clause's closing verbs or its end follow them:
// "niet hier, maar daar" contrasts and keeps its order.
void FixupNegationAfterPlaceAdverb() {
  for (std::int16_t x = 1; x + 1 < WordCount; ++x) {
    if (!IsOneOf(Text(x), {"niet", "nooit"}) || GC(x) != "d") continue;
    const std::int16_t place = W(x + 1);
    if (!IsOneOf(Form(place), {"there", "here"}) || !IsOneOf(Text(place), {"er", "hier", "daar"})) continue;
    const std::int16_t after = W(x + 2);
    if (!(Text(place) == "er" || after == WordCount || fixup::IsWrittenVerb(after) ||
          IsOneOf(Form(after), {".", "?", "!", ";", ":", "and", "or"}) ||
          (Form(after).Empty() && !Text(after).Empty()))) {
      continue;
    }
    MoveWordBefore(after, x);
    ++x;
  }
}

// "not ... anymore" is "niet meer" in Dutch, "meer" right after "niet"
// wherever the clause put the two ("Dit werkt niet meer", was "werkt meer
// niet"; "als zij niet meer nodig zijn", was "niet nodig meer"). The
// "niet" ("not", or "does not" read as one word) is looked for in the
// clause of "anymore", after it first.
namespace {

bool EndsNegationSearch(std::int16_t y) {
  return IsOneOf(Form(y), {",", ";", ":", ".", "?", "!", "(", ")"}) || IsOneOf(GC(y), {"2", "c", "!!", "**"});
}

}  // namespace

void FixupNegationBeforeAnymore() {
  for (std::int16_t x = 1; x < WordCount; ++x) {
    if (Form(x) != "anymore" || Text(x) != "meer") continue;
    std::int16_t negation = 0;
    for (std::int16_t y = W(x + 1); y < WordCount && negation == 0 && !EndsNegationSearch(y); ++y) {
      if (Text(y) == "niet") negation = y;
    }
    for (std::int16_t y = W(x - 1); y >= 1 && negation == 0 && !EndsNegationSearch(y); --y) {
      if (Text(y) == "niet") negation = y;
    }
    if (negation == 0 || negation == x - 1) continue;
    if (negation > x) {
      MoveWordBefore(W(negation + 1), x);
      continue;
    }
    // Before "anymore", "meer" goes after "niet" past a predicate
    // adjective alone: other words between may still move ("niet" before
    // its clause's verb is put after it later).
    bool adjectives = true;
    for (std::int16_t y = negation + 1; y < x && adjectives; ++y) adjectives = IsOneOf(GC(y), {"a", "s"});
    if (adjectives) MoveWordAfter(negation, x);
  }
}

// A question in the perfect of "be" ("Has the package been installed?",
// "Has he been there?") opens with "have", whose copy before "been" forms
// no verb group of its own: Dutch takes "zijn" for both the perfect of
// "be" and its passive, which goes first ("Is het pakket ge�nstalleerd?",
// "Is hij er geweest?"). The copy is not written; "been" is nothing before
// the passive's participle, else "geweest" at the clause's end. The
// person comes from the English form and its subject.
void FixupPerfectQuestionOfBe() {
  if (WordCount < 4 || Form(WordCount) != "?" || !IsOneOf(Form(1), {"has", "have", "had"})) return;
  const auto stem = [](std::int16_t x) { return IsOneOf(Text(x), {"hebb", "Hebb"}); };
  if (!stem(1)) return;
  std::int16_t copy = 0;
  for (std::int16_t x = 2; x + 1 < WordCount && copy == 0; ++x) {
    if (Form(x) == Form(1) && stem(x) && Form(x + 1) == "been") copy = x;
  }
  if (copy == 0 || copy == 2) return;
  const std::int16_t been = W(copy + 1);
  const std::string_view subject = Form(2).view();
  const bool past = Form(1) == "had";
  std::string_view finite = past ? "was" : "is";
  if (subject == "i") {
    finite = past ? "was" : "ben";
  } else if (subject == "you") {
    finite = past ? "was" : "bent";
  } else if (Form(1) == "have" || (past && (subject == "we" || subject == "they" || Text(copy - 1).EndsWith("en") ||
                                            Text(copy - 1).EndsWith("s")))) {
    finite = past ? "waren" : "zijn";
  }
  SetText(1, finite);
  WriteText(copy, "*");
  bool participle = false;
  for (std::int16_t x = W(been + 1); x < WordCount && !participle; ++x) participle = GC(x) == "w";
  if (participle) {
    WriteText(been, "*");
    return;
  }
  WriteText(been, "geweest");
  if (been + 1 < WordCount) MoveWordBefore(WordCount, been);
}

// A pronoun for a thing after a preposition is the pronominal adverb:
// "er" joined to the preposition, which Dutch writes in place of "op het"
// ("Klik erop", "U kunt erop klikken", "Het hangt ervan af", "Kijk
// ernaar"; "met" and "tot" take their forms "mee" and "toe"). "it" names a
// thing; "them" may name people ("send it to them": "naar hen"), so it is
// joined only after a preposition of place or the fixed preposition of a
// verb whose object is a thing. The
// preposition is a word of its own or the last part of its verb ("klik
// op").
std::string_view PronominalPreposition(std::string_view p) {
  const fixup::JoinedPreposition* j = fixup::JoinedFormsOf(p);
  return j != nullptr ? j->er : std::string_view{};
}

void FixupPronounAfterPreposition() {
  for (std::int16_t x = 2; x <= WordCount; ++x) {
    if (!(IsOneOf(Form(x), {"it", "them"}) && IsOneOf(Text(x), {"het", "hen", "ze"}))) continue;
    const std::int16_t p = W(x - 1);
    TReading& r = First(p);
    // The preposition: the word before, or its verb's last part.
    ShortString<29>* text = nullptr;
    bool fixed = false;
    // (The "om" of a purpose's "to" opens the infinitive the pronoun is
    // the object of: "om het te openen".)
    if (r.PartsUsed <= 1 && !PronominalPreposition(Text(p).view()).empty() && Form(p) != "to") {
      text = &r.Parts[1].Text;
      fixed = Form(p).Empty();
    } else if (r.PartsUsed >= 2 && IsOneOf(r.Parts[1].GrammarCode, {"v", "w"}) &&
               r.Parts[r.PartsUsed].GrammarCode == "p" &&
               !PronominalPreposition(r.Parts[r.PartsUsed].Text.view()).empty()) {
      text = &r.Parts[r.PartsUsed].Text;
      fixed = true;
    }
    if (text == nullptr) continue;
    // A gerund's object stands between the preposition and the gerund's
    // infinitive moved to the end ("by selecting it": "door het te
    // selecteren"): the preposition governs the gerund, not the pronoun.
    bool gerund = false;
    for (std::int16_t y = W(x + 1); y <= WordCount && !gerund; ++y) {
      if (IsOneOf(Form(y), {",", ";", ":", ".", "(", ")", "?", "!"})) break;
      gerund = IsOneOf(GC(y), {"v", "w"}) && Form(y).EndsWith("ing");
    }
    if (gerund) continue;
    // "them" is joined after a preposition of place, or after the fixed
    // preposition of a verb whose object is a thing ("click them", "depend
    // on them"; "we love them" is "van hen").
    const bool place = IsOneOf(Form(p), {"on", "onto", "in", "into", "from", "under", "behind", "above"});
    const std::int16_t verb = p > 1 && Form(p).Empty() ? W(p - 1) : p;
    const bool thingVerb = fixed && IsOneOf(Lemma(verb), {"click", "double-click", "right-click", "press", "tap",
                                                          "depend", "depend on", "point", "drag", "drop"});
    if (Form(x) == "them" && !thingVerb && !place) continue;
    const std::string joined(PronominalPreposition(text->view()));
    // A negation after the pronoun parts the adverb: "Zij houden er niet
    // van", "Het hangt er niet van af" (was "ervan niet").
    const std::int16_t after = W(x + 1);
    if (fixed && after < WordCount && Text(after) == "niet" && joined.starts_with("er") && joined.size() > 2) {
      *text = "er";
      SetText(after, "niet " + joined.substr(2));
    } else if (r.PartsUsed <= 1 && p > 2 && Text(p - 1) == "niet" && joined.starts_with("er") && joined.size() > 2) {
      // "Klik er niet op" (was "Klik niet erop").
      SetText(p - 1, "er niet");
      *text = joined.substr(2);
    } else {
      *text = joined;
    }
    WriteText(x, "*");
  }
}

// A remark in brackets that closed the English sentence ("Sets the colour
// mode (since dpkg 1.18.5).") stays last in Dutch: the verbs that close the
// clause (a separable particle, an infinitive, a participle) go before it,
// "Stelt de kleurmodus in (sinds dpkg 1.18.5).", not "Stelt de kleurmodus
// (sinds dpkg 1.18.5) in.". A bracket inside the English clause ("if the
// file (see below) is removed") stays where it is: the ")" is noted before
// any word moves.
namespace {
const TReading* EnglishClosingBracket = nullptr;

bool IsSentenceEndMark(std::int16_t x) { return IsOneOf(Form(x), {".", ":", ";", "!", "?"}); }
}  // namespace

void NoteEnglishClosingBracket() {
  EnglishClosingBracket = nullptr;
  std::int16_t last = WordCount;
  if (last >= 1 && IsSentenceEndMark(last)) --last;
  if (last >= 3 && Form(last) == ")") EnglishClosingBracket = Sentence[last].FirstReading;
}

void FixupClosingRemarkLast() {
  if (EnglishClosingBracket == nullptr) return;
  std::int16_t c = 0;
  for (std::int16_t x = 1; x <= WordCount && c == 0; ++x) {
    if (Sentence[x].FirstReading == EnglishClosingBracket) c = x;
  }
  EnglishClosingBracket = nullptr;
  if (c == 0 || Form(c) != ")") return;
  const std::int16_t end = IsSentenceEndMark(WordCount) ? WordCount : W(WordCount + 1);
  // Only the clause's closing verbs stand after it: a moved verb, an
  // inserted particle, "te", the auxiliary of a passive, a perfect or a
  // future, which may have lost its verb code ("nadat het pakket is
  // gebouwd (sinds dpkg 1.19.1)").
  bool verb = false;
  for (std::int16_t x = W(c + 1); x < end; ++x) {
    if (Text(x) == "*" || Text(x).Empty()) continue;
    const bool particle = Form(x).Empty() && GC(x) == "d";
    const bool auxiliary = IsOneOf(Lemma(x), {"be", "have", "have been", "will"});
    if (!(fixup::IsWrittenVerb(x) || auxiliary || fixup::IsWrittenFutureAuxiliary(x) ||
          IsOneOf(GC(x), {"r", "1", "y"}) || particle || Text(x) == "te")) {
      return;
    }
    verb = true;
  }
  if (!verb) return;
  std::int16_t o = 0;
  for (std::int16_t x = c, depth = 0; x >= 1 && o == 0; --x) {
    if (Form(x) == ")") ++depth;
    if (Form(x) == "(" && --depth == 0) o = x;
  }
  // A remark, not a name's part or a noun's gloss: two words at least
  // (not a manual section, "deb(5)", nor "(1024 bytes)" after its unit),
  // opened by a preposition, an adverb or a conjunction ("since", "for
  // example"), and holding no verb the Dutch order may have moved
  // in or out of it.
  if (o <= 1 || c - o < 3 || !IsOneOf(GC(W(o + 1)), {"p", "d", "2", "c"})) return;
  for (std::int16_t x = W(o + 1); x < c; ++x) {
    if (IsOneOf(GC(x), {"v", "w", "r", "1", "y"}) || IsOneOf(Form(x), {"to", "("})) return;
    // A clause in it ("(unless -d is given)") may have lost its verb to the
    // clause outside.
    if (IsOneOf(Form(x), {"unless", "if", "when", "as", "because", "while", "although", "whether", "once"})) return;
  }
  for (std::int16_t n = W(c - o + 1); n > 0; --n) MoveWordBefore(end, o);
}

void DutchFixupPass() {
  ZR_RULE("dutch-fixup/unable-opening", FixupUnableOpening());
  ZR_RULE("dutch-fixup/perfect-question-of-be", FixupPerfectQuestionOfBe());
  ZR_RULE("dutch-fixup/state-passive", FixupStatePassive());
  ZR_RULE("dutch-fixup/passive-infinitive-after-om", FixupPassiveInfinitiveAfterOm());
  ZR_RULE("dutch-fixup/comma-after-opening-clause", FixupCommaAfterOpeningClause());
  ZR_RULE("dutch-fixup/first-loop", FixupFirstLoop());
  ZR_RULE("dutch-fixup/second-loop", FixupSecondLoop());
  ZR_RULE("dutch-fixup/relative-pronoun-agreement", FixupRelativePronounAgreement());
  ZR_RULE("dutch-fixup/adverbs-before-verbs", FixupAdverbsBeforeVerbs());
  ZR_RULE("dutch-fixup/negated-infinitive", FixupNegatedInfinitive());
  ZR_RULE("dutch-fixup/imperative-after-adverbs", FixupImperativeAfterAdverbs());
  ZR_RULE("dutch-fixup/instruction-after-then", FixupInstructionAfterThen());
  ZR_RULE("dutch-fixup/answer-opening", FixupAnswerOpening());
  ZR_RULE("dutch-fixup/closing", FixupClosingRule());
  ZR_RULE("dutch-fixup/having-done-opening", FixupHavingDoneOpening());
  ZR_RULE("dutch-fixup/verb-second-after-opening-phrase", FixupVerbSecondAfterOpeningPhrase());
  ZR_RULE("dutch-fixup/verb-second-after-opening-clause", FixupVerbSecondAfterOpeningClause());
  ZR_RULE("dutch-fixup/coordinated-verb-second", FixupCoordinatedVerbSecond());
  ZR_RULE("dutch-fixup/polite-instruction", FixupPoliteInstruction());
  ZR_RULE("dutch-fixup/speech-verb-after-quote", FixupSpeechVerbAfterQuote());
  ZR_RULE("dutch-fixup/as-possible", FixupAsPossible());
  ZR_RULE("dutch-fixup/predicate-superlative", FixupPredicateSuperlative());
  ZR_RULE("dutch-fixup/degree-too-so", FixupDegreeTooSo());
  ZR_RULE("dutch-fixup/title-case-capitals", FixupTitleCaseCapitals());
  ZR_RULE("dutch-fixup/pronoun-object-before-adverbs", FixupPronounObjectBeforeAdverbs());
  ZR_RULE("dutch-fixup/definite-object-before-manner", FixupDefiniteObjectBeforeManner());
  ZR_RULE("dutch-fixup/reflexive-place", FixupReflexivePlace());
  ZR_RULE("dutch-fixup/future-passive-order", FixupFuturePassiveOrder());
  ZR_RULE("dutch-fixup/adverb-before-passive-infinitive", FixupAdverbBeforePassiveInfinitive());
  ZR_RULE("dutch-fixup/modal-perfect-order", FixupModalPerfectOrder());
  ZR_RULE("dutch-fixup/shared-object-infinitives", FixupSharedObjectInfinitives());
  ZR_RULE("dutch-fixup/shared-object-te-infinitives", FixupSharedObjectTeInfinitives());
  ZR_RULE("dutch-fixup/passive-of-receiving", FixupPassiveOfReceiving());
  ZR_RULE("dutch-fixup/future-progressive-particle", FixupFutureProgressiveParticle());
  ZR_RULE("dutch-fixup/infinitive-before-its-noun", FixupInfinitiveBeforeItsNoun());
  ZR_RULE("dutch-fixup/pronoun-after-preposition", FixupPronounAfterPreposition());
  ZR_RULE("dutch-fixup/prepositional-object-before-adjective", FixupPrepositionalObjectBeforeAdjective());
  ZR_RULE("dutch-fixup/negation-after-place-adverb", FixupNegationAfterPlaceAdverb());
  ZR_RULE("dutch-fixup/negation-before-anymore", FixupNegationBeforeAnymore());
  ZR_RULE("dutch-fixup/closing-remark-last", FixupClosingRemarkLast());
}

}  // namespace zr
