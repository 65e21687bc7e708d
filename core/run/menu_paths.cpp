#include "core/run/menu_paths.h"

#include <cstdint>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/base/chars.h"
#include "core/dictionary/context_state.h"
#include "core/dictionary/inflection_tables.h"
#include "core/en_nl/dutch_forms.h"
#include "core/en_nl/dutch_verb_forms.h"
#include "core/en_nl/noun_compounds.h"
#include "core/model/part_text.h"
#include "core/model/reading_filters.h"
#include "core/model/sentence_passes.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/run/sentence_bounds.h"
#include "core/text/marks.h"

namespace zr {

namespace {

// An item longer than this is no label: the path ended unseen.
constexpr int kLongestItem = 5;
// The longest key in brackets: "Control + u".
constexpr int kLongestKey = 3;

// The word's form in lower case: an unknown word keeps its capitals there.
std::string LowerForm(std::int16_t w) {
  std::string form(FormAt(w).view());
  LowerLatin1(form.data(), form.size());
  return form;
}

// A slash or hyphen inside a label ("Installeer/verwijder pakketten",
// "aan-/uitzetten").
bool IsInnerMark(std::int16_t w) { return FormAt(w) == "/" || FormAt(w) == "-"; }

// A dash between a help text's labels: the hyphen typed as a word of its
// own, or an en dash.
constexpr std::string_view kEnDashForm = "\x7f" "2013";
bool IsPathDash(std::string_view text) { return text == "-" || text == kEnDashForm; }

bool IsVerbReading(const TReading& r) { return r.Parts[1].GrammarCode == "v"; }

bool HasVerbReading(std::int16_t w) {
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (IsVerbReading(*r)) return true;
  }
  return false;
}

bool OnlyVerbReadings(std::int16_t w) {
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (!IsVerbReading(*r)) return false;
  }
  return FirstReadingOf(w) != nullptr;
}

bool IsFoundWord(std::int16_t w) { return FirstReadingOf(w) != nullptr && ReadingAt(w).Source != 0; }

// A Dutch infinitive ("spelen", "maken", "uitzetten", "opslaan"), not one
// after "te".
bool IsDutchInfinitive(std::int16_t w) {
  const std::string_view form = FormAt(w).view();
  return Direction == kDutchToEnglish && HasVerbReading(w) && form.size() > 3 &&
         (form.ends_with("en") || form.ends_with("aan")) && !(w > 1 && FormAt(w - 1) == "te");
}

// Particles that close a Dutch imperative label of a separable verb
// ("Werk pakketlijst bij", "Schoon pakketcache op").
bool IsClosingParticle(std::string_view form) {
  return form == "bij" || form == "op" || form == "af" || form == "uit" || form == "aan" || form == "in" ||
         form == "mee" || form == "terug" || form == "weg" || form == "door" || form == "toe" || form == "na";
}

// The verb reading a label takes: the first one; Dutch-to-English the
// first without a separable particle, which the label does not hold.
TReading* LabelVerbReading(std::int16_t w) {
  TReading* first = nullptr;
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (!IsVerbReading(*r)) continue;
    const std::uint8_t n = r->Parts[1].ParticleNumber;
    if (Direction != kDutchToEnglish || n == 0 || n == 255) return r;
    if (first == nullptr) first = r;
  }
  return first;
}

// The English of a reading's parts 1..last (all it holds by default),
// joined by blanks, in lower case.
std::string PartsText(std::int16_t w, const TReading& r, int last = -1) {
  if (last < 0) last = r.PartsAllocated;
  std::string text;
  for (int k = 1; k <= last; ++k) {
    const std::string_view t = r.Parts[k].Text.view();
    if (t.empty() || t == "*") continue;
    if (!text.empty()) text += ' ';
    text += GetPartText(w, t).view();
  }
  return text;
}

// Word w keeps its label verb reading, as one fixed part with text: no
// stage moves, inflects or reads it as the sentence's verb.
void FixLabel(std::int16_t w, TReading* keep, std::string_view text) {
  if (keep == nullptr) return;
  for (TReading* r = FirstReadingOf(w); r != nullptr;) {
    if (r == keep) {
      r = r->Next;
    } else {
      DeleteReading(w, r);
    }
  }
  TReading& reading = *FirstReadingOf(w);
  Str255 fixed(text);
  DecorateText(Direction, DecorationAt(w) % 3, fixed, " ");
  TTranslationPart& part = reading.Parts[1];
  part.Text = fixed.view().substr(0, 29);
  part.GrammarCode = "d";
  part.OriginalGrammarCode = "d";
  part.ParticleNumber = 0;
  for (TTensePair& pair : part.TensePairs) pair.SetBlank();
  part.TensePairCount = 0;
  reading.PartsUsed = 1;
  reading.PartsFound = 1;
  for (int k = 2; k <= reading.PartsAllocated; ++k) {
    reading.Parts[k].Text = "*";
    reading.Parts[k].GrammarCode = "d";
    reading.Parts[k].OriginalGrammarCode = "d";
  }
  Sentence[w].ReadingCount = 1;
}

void FixVerbLabel(std::int16_t w, std::string_view text) { FixLabel(w, LabelVerbReading(w), text); }

// The text of word w's first verb reading as a label. English: the verb's
// base form (all its parts: "look up"), the past participle for a Dutch
// participle ("Verworpen": rejected). Dutch: the imperative (the stem, its
// separable particle returned in particle) when more words follow, the
// infinitive when it stands alone, the participle for an English "-ed".
std::string VerbLabelText(std::int16_t w, bool alone, std::string& particle) {
  TReading* verb = LabelVerbReading(w);
  if (verb == nullptr) return {};
  const std::string_view form = FormAt(w).view();
  if (Direction == kDutchToEnglish) {
    if ((form.starts_with("ge") || form.starts_with("ver") || form.starts_with("be")) &&
        (form.ends_with("d") || form.ends_with("t") || (form.ends_with("en") && !IsDutchInfinitive(w)))) {
      InflectEnglishVerb(w, 3, verb, 1);
    }
    return PartsText(w, *verb, verb->PartsUsed);
  }
  const TTranslationPart& part = verb->Parts[1];
  if (form.ends_with("ed")) return std::string(PastParticiple(w, 1, *verb).view());
  if (alone) return std::string(DutchInfinitive(part).view());
  if (part.ParticleNumber >= 1 && part.ParticleNumber <= 254) {
    particle = std::string(ParticleSlotText(part.ParticleNumber).view().substr(0, 10));
    // (A particle written apart ends in a blank: "ongedaan ".)
    if (particle.ends_with(' ')) particle.pop_back();
  }
  return std::string(StemChange(GetPartText(w, part.DictionaryText.view()).view(), part, 1).view());
}

// A label word that is not the label's verb: it keeps its other readings.
void KeepNonVerbReadings(std::int16_t w) {
  if (!OnlyVerbReadings(w)) {
    DropVerbReadings(w);
    return;
  }
  std::string particle;
  const std::string text = VerbLabelText(w, false, particle);
  if (!text.empty()) FixVerbLabel(w, text);
}

// Adds a Dutch imperative's separable particle as a word of its own after
// word w, the label's last ("Werk pakketlijst bij"): the stages still
// inflect the word before it ("Maak verouderde bestanden schoon"). Returns
// the words added.
int AddParticleWord(std::int16_t w, std::string_view particle) {
  if (particle.empty() || !InsertWord(static_cast<std::int16_t>(w + 1))) return 0;
  TReading& r = *FirstReadingOf(w + 1);
  r.Source = 1;
  r.Form = particle;
  r.Parts[1].Text = particle;
  r.Parts[1].GrammarCode = "d";
  r.Parts[1].OriginalGrammarCode = "d";
  return 1;
}

// The verb reading of word verb that joins the particle word's particle
// (its separable particle verb), or null.
const TReading* ParticleVerbReading(std::int16_t verb, std::int16_t particle) {
  for (const TReading* r = FirstReadingOf(verb); r != nullptr; r = r->Next) {
    const std::uint8_t n = r->Parts[1].ParticleNumber;
    if (!IsVerbReading(*r) || n < 1 || n > 254) continue;
    // (A particle written apart ends its slot text in a blank: "ongedaan ".)
    const auto slot = ParticleSlotText(n);  // (the view below reads this copy)
    std::string_view text = slot.view();
    if (text.ends_with(' ')) text.remove_suffix(1);
    if (text == LowerForm(particle)) return r;
  }
  return nullptr;
}

// A Dutch imperative label whose separable particle closes it ("Werk
// pakketlijst bij", "Schoon pakketcache op"): the verb takes the English of
// the particle verb ("update") and the particle is written as nothing.
bool FixSeparableVerb(std::int16_t verb, std::int16_t particle) {
  if (Direction != kDutchToEnglish || !IsClosingParticle(FormAt(particle).view())) return false;
  const TReading* joined = ParticleVerbReading(verb, particle);
  if (joined == nullptr) return false;
  const std::string text = PartsText(verb, *joined);
  if (text.empty()) return false;
  // The chosen reading goes first, where FixVerbLabel looks.
  for (TReading* r = FirstReadingOf(verb); r != nullptr;) {
    if (r == joined) {
      r = r->Next;
    } else {
      DeleteReading(verb, r);
    }
  }
  FixVerbLabel(verb, text);
  KeepFirstReading(particle);
  TReading& r = *FirstReadingOf(particle);
  r.Parts[1].Text = "*";
  r.Parts[1].GrammarCode = "d";
  r.Parts[1].OriginalGrammarCode = "d";
  for (int k = 2; k <= r.PartsAllocated; ++k) r.Parts[k].Text = "*";
  r.PartsUsed = 1;
  return true;
}

// A Dutch label that is a separable verb's particle and infinitive
// ("Ongedaan maken"): the particle word takes the English of the particle
// verb ("Undo") and the infinitive is written as nothing.
bool FixParticleInfinitive(std::int16_t particle, std::int16_t verb) {
  if (Direction != kDutchToEnglish || !IsDutchInfinitive(verb)) return false;
  const TReading* joined = ParticleVerbReading(verb, particle);
  if (joined == nullptr) return false;
  const std::string text = PartsText(verb, *joined);
  if (text.empty()) return false;
  KeepFirstReading(particle);
  TReading& r = *FirstReadingOf(particle);
  r.Source = 1;
  Str255 fixed(text);
  DecorateText(Direction, DecorationAt(particle) % 3, fixed, " ");
  r.Parts[1].Text = fixed.view().substr(0, 29);
  r.Parts[1].GrammarCode = "d";
  r.Parts[1].OriginalGrammarCode = "d";
  for (int k = 2; k <= r.PartsAllocated; ++k) r.Parts[k].Text = "*";
  r.PartsUsed = 1;
  FixLabel(verb, LabelVerbReading(verb), "*");
  return true;
}

// Word w and the words through last are a label's words: its verb is
// fixed, the others lose their verb readings. A label of one word, or one
// between slashes ("Load/Save"), that the menus name takes their word.
int ReadItem(std::int16_t first, std::int16_t last, bool menuName, bool dashes) {
  const bool alone = first == last;
  if (last == first + 1 && FixParticleInfinitive(first, last)) return 0;
  int added = 0;
  // The command's verb: the item's first word when the dictionary reads
  // it first as a verb, or when a Dutch separable verb's particle closes
  // the item; else a Dutch closing infinitive.
  std::int16_t verbWord = 0;
  if (!menuName && IsFoundWord(first) && HasVerbReading(first) &&
      (IsVerbReading(ReadingAt(first)) || (!alone && IsClosingParticle(FormAt(last).view())))) {
    verbWord = first;
  } else if (!alone && IsDutchInfinitive(last)) {
    verbWord = last;
  } else if (alone && OnlyVerbReadings(first)) {
    verbWord = first;
  }
  // A Dutch item that closes with its infinitive names the command after
  // its object ("Afbeelding schalen", "Bestand openen"); English names it
  // verb first ("Scale image", "Open file"): the verb takes the item's
  // capital and its first place.
  // (An adverb before it stays there: "Gaussiaans vervagen" is
  // "Gaussian blur".)
  const bool verbLast = Direction == kDutchToEnglish && !menuName && verbWord == last && last > first &&
                        IsFoundWord(static_cast<std::int16_t>(last - 1)) &&
                        ReadingAt(static_cast<std::int16_t>(last - 1)).Parts[1].GrammarCode == "n";
  if (verbLast) {
    const int capital = DecorationAt(first) % 3;
    Sentence[last].Decoration = static_cast<std::uint8_t>(DecorationAt(last) - DecorationAt(last) % 3 + capital);
    // (A name keeps its own capital.)
    if (capital == kDecorationCaseCapitalised && FirstReadingOf(first) != nullptr && ReadingAt(first).Mark != "n" &&
        ReadingAt(first).NounMark != "n") {
      Sentence[first].Decoration = static_cast<std::uint8_t>(DecorationAt(first) - capital);
      // (Its texts were stored under the capital.)
      for (TReading* r = FirstReadingOf(first); r != nullptr; r = r->Next) {
        const Str255 plain = GetPartText(first, r->Parts[1]);
        SetPartText(first, 1, *r, plain.view());
      }
    }
  }
  for (std::int16_t w = first; w <= last; ++w) {
    // (A capitalised word the rules would keep as a name is the menus' word
    // too: "Toolbars".)
    if (Direction == kEnglishToDutch && FirstReadingOf(w) != nullptr && !IsPunctuationWord(w) &&
        (w == first || IsInnerMark(static_cast<std::int16_t>(w - 1))) &&
        (w == last || IsInnerMark(static_cast<std::int16_t>(w + 1)))) {
      const std::string_view dutch = DutchMenuWord(LowerForm(w), dashes);
      if (!dutch.empty()) {
        FixLabel(w, FirstReadingOf(w), dutch);
        continue;
      }
    }
    if (!IsFoundWord(w) || IsPunctuationWord(w)) continue;
    // "als" right after an item's opening verb says how the command does
    // it ("Opslaan als", "Exporteren als"): "as", not "if".
    if (Direction == kDutchToEnglish && verbWord == first && w == first + 1 && FormAt(w) == "als") {
      FixLabel(w, FirstReadingOf(w), "as");
      continue;
    }
    if (w == verbWord && w == first && !alone && FixSeparableVerb(first, last)) {
      continue;
    }
    // An English command named with "As" ("Save As", "Paste as") is the
    // Dutch menus' infinitive with "als": "Opslaan als", "Plakken als".
    const bool asFollows =
        Direction == kEnglishToDutch && w == verbWord && w == first && w < last && LowerForm(w + 1) == "as";
    if (asFollows) {
      const auto as = static_cast<std::int16_t>(w + 1);
      Sentence[as].Decoration = static_cast<std::uint8_t>(DecorationAt(as) - DecorationAt(as) % 3);
      FixLabel(as, FirstReadingOf(as), "als");
    }
    if (w == verbWord) {
      std::string particle;
      const std::string text = VerbLabelText(w, alone || w == last || asFollows, particle);
      if (text.empty()) continue;
      FixVerbLabel(w, text);
      if (!particle.empty() && !(FormAt(last).view() == particle)) added = AddParticleWord(last, particle);
    } else {
      KeepNonVerbReadings(w);
    }
  }
  if (verbLast) MoveWordAfter(static_cast<std::int16_t>(first - 1), last);
  return added;
}

// Words from b on in brackets after an item, written as typed: the key
// ("(U)", "(Control + u)", "(enter)"). Returns the closing bracket, or b - 1
// when there is no key there.
std::int16_t ReadKey(std::int16_t b) {
  if (b >= WordCount || !(FormAt(b) == "(")) return static_cast<std::int16_t>(b - 1);
  std::int16_t close = 0;
  std::int16_t keyEnd = 0;  // the key's last word
  for (std::int16_t w = static_cast<std::int16_t>(b + 1); w <= WordCount && w <= b + kLongestKey + 1; ++w) {
    if (FormAt(w) == ")") {
      close = w;
      keyEnd = static_cast<std::int16_t>(w - 1);
      break;
    }
    // A one-letter key took its bracket as a list letter does ("f)").
    if (FormAt(w).Length() == 2 && FormAt(w).Last() == ')') {
      close = w;
      keyEnd = w;
      break;
    }
  }
  if (close == 0 || keyEnd <= b) return static_cast<std::int16_t>(b - 1);
  for (std::int16_t w = static_cast<std::int16_t>(b + 1); w <= keyEnd; ++w) {
    TReading* r = FirstReadingOf(w);
    if (r == nullptr) continue;
    KeepFirstReading(w);
    Str255 typed(FormAt(w).view());
    DecorateText(Direction, DecorationAt(w) % 3, typed, " ");
    r->Parts[1].Text = typed.view().substr(0, 29);
    r->Parts[1].GrammarCode = "d";
    r->Parts[1].OriginalGrammarCode = "d";
    for (int k = 2; k <= r->PartsAllocated; ++k) r->Parts[k].Text = "*";
    r->PartsUsed = 1;
  }
  return close;
}

// The last word of the item that starts at s.
std::int16_t ItemEnd(std::int16_t s) {
  std::int16_t w = s;
  std::int16_t last = 0;
  const bool verbFirst = HasVerbReading(s) && IsVerbReading(ReadingAt(s));
  // A help text's English label after a dash is in title case: a word in
  // lower case other than a small word is the sentence's own ("Choose
  // Tools - Chapter Numbering to edit ...").
  const bool titleCase = s > 1 && IsPathDash(ReadingAt(s - 1).Parts[1].Text.view());
  while (w <= WordCount && w < s + kLongestItem) {
    if ((IsPunctuationWord(w) && !IsInnerMark(w)) || IsMenuArrow(FormAt(w).view())) break;
    if (titleCase && w > s && DecorationAt(w) % 3 == 0 && !IsTitleCaseSmallWord(FormAt(w).view()) &&
        !IsInnerMark(w)) {
      break;
    }
    // A Dutch infinitive closes an item without a verb of its own
    // ("Mijnenveger spelen") and, after an imperative item, is the
    // sentence's own verb ("Schoon pakketcache op gebruiken").
    if (w > s && IsDutchInfinitive(w)) {
      if (!verbFirst) last = w;
      break;
    }
    last = w;
    // A separable verb's particle closes its imperative label ("Schoon
    // pakketcache op"), before the sentence's own infinitive ("... op
    // gebruiken").
    if (w > s && Direction == kDutchToEnglish && IsClosingParticle(FormAt(w).view()) &&
        (HasVerbReading(s) || IsDutchInfinitive(static_cast<std::int16_t>(w + 1)))) {
      break;
    }
    ++w;
  }
  // (Nor does a small word close it: "... Numbering to".)
  while (titleCase && last > s && DecorationAt(last) % 3 == 0 && IsTitleCaseSmallWord(FormAt(last).view())) --last;
  return last;
}

// Words in brackets inside a Dutch label that closes with its infinitive
// ("Beheerder (root) worden"): the words through the infinitive that the
// item's end (last) leaves out, or 0.
int BracketBeforeInfinitive(std::int16_t s, std::int16_t last) {
  if (Direction != kDutchToEnglish || !(FormAt(last + 1) == "(") || IsDutchInfinitive(last) ||
      (HasVerbReading(s) && IsVerbReading(ReadingAt(s)))) {
    return 0;
  }
  for (std::int16_t w = static_cast<std::int16_t>(last + 2); w <= WordCount && w <= last + kLongestKey + 1; ++w) {
    if (FormAt(w) == ")") return IsDutchInfinitive(static_cast<std::int16_t>(w + 1)) ? w + 1 - last : 0;
  }
  return 0;
}

bool OpensDashPath(std::int16_t w) { return w >= 1 && OpensDashMenuPath(FormAt(w).view()); }

bool IsCapitalisedWord(std::int16_t w) {
  const int c = DecorationAt(w) % 3;
  return !IsPunctuationWord(w) && (c == kDecorationCaseCapitalised || c == kDecorationCaseAllCapitals);
}

// Help texts write a menu path with dashes between its labels, each label
// opened by a capital: "Choose Format - Cells - Numbers", "Kies Extra -
// Opties". From English, a dash typed as a word of its own between two
// such labels, in a path that opens after a verb of choosing, "under" or a
// bracket (or goes on from a dash read so), joins the labels as the arrow
// does: its form becomes the arrow's, its text stays the dash.
void MarkDashMenuPaths() {
  // (Dutch-to-English the labels after a dash are already read as words,
  // and a path cut out there leaves the clause rules less to go by.)
  if (Direction != kEnglishToDutch) return;
  std::int16_t lastMarked = 0;
  for (std::int16_t a = 3; a < WordCount; ++a) {
    if (!IsPathDash(FormAt(a).view()) || !IsCapitalisedWord(a - 1) || !IsCapitalisedWord(a + 1)) continue;
    // The label before the dash: its words back to the word that opens the
    // path or the dash before, every one capitalised or a small word.
    bool opens = false;
    for (std::int16_t v = static_cast<std::int16_t>(a - 1); v >= 1 && v >= a - 1 - kLongestItem; --v) {
      if (v == lastMarked || OpensDashPath(v)) {
        opens = v < a - 1;
        break;
      }
      // (An article makes the path part of a noun phrase: "the Edit -
      // Paste Special dialog".)
      // (Labels joined by a slash are one item: "Load/Save".)
      const std::string_view form = FormAt(v).view();
      if (!IsCapitalisedWord(v) && form != "/" &&
          (!IsTitleCaseSmallWord(form) || form == "the" || form == "a" || form == "an")) {
        break;
      }
    }
    if (!opens) continue;
    TReading& dash = *FirstReadingOf(a);
    dash.Form = kMenuArrowForm;
    lastMarked = a;
  }
}

}  // namespace

bool OpensDashMenuPath(std::string_view form) {
  return form == "choose" || form == "select" || form == "under" || form == "kies" || form == "selecteer" ||
         form == "onder" || form == "(";
}

namespace {

// Word m opens a label that the reader chooses or clicks: "kies" or
// "selecteer" ("Kies Bewerken"), "op" after "klik" or "druk" ("Klik op
// Toepassen"), or a dash between a help text's labels after such a word
// ("Kies Bewerken - Plakken": Choose Edit - Paste), every label before it
// capitalised.
bool IsChosenLabelOpening(std::int16_t m) {
  auto opens = [](std::int16_t w) {
    const std::string_view form = FormAt(w).view();
    return form == "kies" || form == "selecteer" ||
           (form == "op" && w > 1 && (FormAt(w - 1) == "klik" || FormAt(w - 1) == "druk"));
  };
  if (opens(m)) return true;
  if (!IsPathDash(FormAt(m).view())) return false;
  for (std::int16_t v = static_cast<std::int16_t>(m - 1); v >= 1 && v >= m - 1 - kLongestItem; --v) {
    if (opens(v)) return v < m - 1;
    if (!IsCapitalisedWord(v) && !IsPathDash(FormAt(v).view()) && FormAt(v) != "/") return false;
  }
  return false;
}

}  // namespace

// A command, button, tool or option named by a Dutch infinitive after the
// noun of its kind ("de opdracht Kopiëren", "de knop Openen", "het
// gereedschap Verplaatsen"): the command's name, the English verb's base
// form (Copy, Open, Move), fixed as a name that no clause rule takes for the
// sentence's verb. A particle verb's reading gives its whole English ("Recht
// zetten"); a quoted name is left as it is.
void FixKindNameInfinitive(std::int16_t m) {
  const auto name = static_cast<std::int16_t>(m + 1);
  if (Direction != kDutchToEnglish || DecorationAt(name) != kDecorationCaseCapitalised) return;
  const std::string_view kind = FormAt(m).view();
  if (kind != "opdracht" && kind != "knop" && kind != "gereedschap" && kind != "optie" && kind != "tabblad" &&
      kind != "filter" && !IsChosenLabelOpening(m)) {
    return;
  }
  if (!IsDutchInfinitive(name)) return;
  // (A chosen label that is also a noun in the singular names that thing:
  // "Teken" is the menu of characters, no stem of "tekenen"; a plural noun
  // gives way to the verb, "Plakken", "Bladeren".)
  if (IsChosenLabelOpening(m)) {
    bool present = false;
    for (const TReading* r = FirstReadingOf(name); r != nullptr; r = r->Next) {
      if (r->Parts[1].GrammarCode == "n" && r->Parts[1].ClassCode != "2") return;
      if (!IsVerbReading(*r)) continue;
      bool past = false;
      for (int k = 1; k <= 5; ++k) past = past || r->FormCodes[k] == 3 || r->FormCodes[k] == 4;
      present = present || !past;
    }
    if (!present) return;
  }
  TReading* verb = LabelVerbReading(name);
  // (A particle verb's reading when the name opens with its particle:
  // "Invoegen" is in + voegen, "Plakken" no "opplakken".)
  const std::string form = LowerForm(name);
  for (TReading* r = FirstReadingOf(name); r != nullptr; r = r->Next) {
    const std::uint8_t n = r->Parts[1].ParticleNumber;
    if (IsVerbReading(*r) && n >= 1 && n <= 254) {
      const auto slot = ParticleSlotText(n);  // (the view below reads this copy)
      const std::string_view particle = slot.view();
      if (particle.empty() || !form.starts_with(particle)) continue;
      verb = r;
      break;
    }
  }
  if (verb == nullptr) return;
  const std::string text = PartsText(name, *verb);
  if (text.empty()) return;
  FixLabel(name, verb, text);
  TTranslationPart& part = FirstReadingOf(name)->Parts[1];
  part.GrammarCode = "n";
  part.OriginalGrammarCode = "n";
  part.ClassCode = "1";
  part.OriginalClassCode = "1";
}

namespace {

bool IsEllipsisWord(std::int16_t w) { return IsEllipsisForm(FormAt(w).view()); }

// The line is a Dutch command's label closed by an ellipsis: a capitalised
// first word, at most an item's words, the last an infinitive, the others
// its object's. Without the ellipsis a line of its own names a command the
// same way when its object is a bare singular noun ("Afbeelding schalen",
// "Laag dupliceren": Scale image, Duplicate layer), which a heading would
// give its article ("Een afbeelding schalen"); a plural is a heading's
// ("Pakketten installeren": Installing packages). "Opslaan als" is the
// command with its "als" (Save as).
void ReadEllipsisLabel() {
  if (Direction != kDutchToEnglish) return;
  std::int16_t end = WordCount;
  while (end > 1 && FormAt(end).view().empty()) --end;
  if (end < 2 || DecorationAt(1) % 3 != kDecorationCaseCapitalised) return;
  const bool ellipsis = IsEllipsisWord(end);
  // (A line of its own ends in no mark of its own.)
  if (!ellipsis && (end == WordCount || IsPunctuationWord(end))) return;
  std::int16_t dots = end;
  while (ellipsis && dots > 1 && IsEllipsisWord(static_cast<std::int16_t>(dots - 1))) --dots;
  const auto last = static_cast<std::int16_t>(ellipsis ? dots - 1 : end);
  if (last == 2 && FormAt(2) == "als" && IsDutchInfinitive(1)) {
    ReadItem(1, 2, false, false);
    return;
  }
  if (last < 2 || last > kLongestItem || !IsDutchInfinitive(last)) return;
  // (Only the object's words: "Bezig met uitpakken..." is a status, the
  // gerund's.)
  for (std::int16_t w = 1; w < last; ++w) {
    const std::string_view code = ReadingAt(w).Parts[1].GrammarCode.view();
    if (IsPunctuationWord(w) || (HasVerbReading(w) && IsVerbReading(ReadingAt(w))) ||
        !(code == "n" || code == "a" || (ellipsis && code == "t"))) {
      return;
    }
  }
  if (!ellipsis) {
    const TReading& noun = ReadingAt(static_cast<std::int16_t>(last - 1));
    if (noun.Parts[1].GrammarCode != "n" || noun.Parts[1].ClassCode == "2") return;
    // (Words no dictionary knows may be a compound's parts: "Jamo-vormen";
    // an article makes the line a heading: "Het bestand opslaan".)
    for (std::int16_t w = 1; w < last; ++w) {
      const std::string lower = LowerForm(w);
      if (!IsFoundWord(w) || lower == "de" || lower == "het" || lower == "een") return;
    }
    // (A participle in "-en" states what happened: "Hulpbron verloren",
    // "Geen adres opgegeven".)
    bool present = false;
    for (const TReading* r = FirstReadingOf(last); r != nullptr; r = r->Next) {
      if (!IsVerbReading(*r)) continue;
      // (Its entry's participle mark, or the past's form codes: "verloren".)
      bool past = r->Parts[1].ParticipleKind() == 'g';
      for (int k = 1; k <= 5; ++k) past = past || r->FormCodes[k] == 3 || r->FormCodes[k] == 4;
      present = present || !past;
    }
    if (!present) return;
  }
  ReadItem(1, last, false, false);
}

// The line is one English word typed with a capital, alone or closed by
// an ellipsis: a program's menu item or button ("Cut", "Undo", "Save...",
// "Properties"), or a help page's heading that names one. It takes the
// word the Dutch menus use ("Knippen", "Ongedaan maken", "Opslaan",
// "Eigenschappen"), which the word's own first sense need not be.
void ReadOneWordLabel() {
  if (Direction != kEnglishToDutch || WordCount < 2 || IsPunctuationWord(1) ||
      DecorationAt(1) % 3 != kDecorationCaseCapitalised) {
    return;
  }
  for (std::int16_t w = 2; w <= WordCount; ++w) {
    if (!FormAt(w).view().empty() && !IsEllipsisWord(w)) return;
  }
  const std::string lower = LowerForm(1);
  // (A name the menus also hold as a word: the operating system.)
  if (lower == "windows") return;
  const std::string_view dutch = DutchMenuWord(lower, false);
  if (!dutch.empty() && FirstReadingOf(1) != nullptr) FixLabel(1, FirstReadingOf(1), dutch);
}

}  // namespace

std::vector<MenuPathSpan> MenuPathPass() {
  MarkDashMenuPaths();
  std::vector<MenuPathSpan> spans;
  std::int16_t done = 0;  // the last word of the path read so far
  for (std::int16_t a = 2; a < WordCount; ++a) {
    if (!IsMenuArrow(FormAt(a).view())) continue;
    // An arrow right after the last path's end goes on with that path.
    if (spans.empty() || spans.back().Last != a - 1) spans.push_back({a, a, {}});
    MenuPathSpan& span = spans.back();
    // The arrow joins the labels as a word kept as typed joins a path.
    TTranslationPart& arrow = FirstReadingOf(a)->Parts[1];
    arrow.GrammarCode = "d";
    arrow.OriginalGrammarCode = "d";
    const bool dashes = IsPathDash(arrow.Text.view());
    // The menu's name: the word before the first arrow, with a capitalised
    // word before it when it is in lower case ("Ongedaan maken").
    if (done < a - 1 && !IsPunctuationWord(a - 1)) {
      std::int16_t first = static_cast<std::int16_t>(a - 1);
      if (DecorationAt(first) % 3 == 0 && first > 1 && first - 1 > done && !IsPunctuationWord(first - 1) &&
          DecorationAt(first - 1) % 3 == kDecorationCaseCapitalised) {
        --first;
      }
      ReadItem(first, static_cast<std::int16_t>(a - 1), true, dashes);
      span.First = first;
      span.Labels.push_back({first, static_cast<std::int16_t>(a - 1)});
    }
    const std::int16_t s = static_cast<std::int16_t>(a + 1);
    std::int16_t last = ItemEnd(s);
    if (last == 0) {
      done = a;
      span.Last = a;
      continue;
    }
    last = static_cast<std::int16_t>(last + BracketBeforeInfinitive(s, last));
    last = static_cast<std::int16_t>(last + ReadItem(s, last, false, dashes));
    span.Labels.push_back({s, last});
    done = ReadKey(static_cast<std::int16_t>(last + 1));
    span.Last = done;
  }
  // A Dutch line that names a command closed by an ellipsis ("Afbeelding
  // schalen...", "Laag dupliceren…": a menu item that opens a dialog) is a
  // label as a path's item is: "Scale image...".
  if (spans.empty()) ReadEllipsisLabel();
  if (spans.empty()) ReadOneWordLabel();
  // A menu named after "menu" by a particle verb ("het menu Ongedaan
  // maken") is a label of its own as well.
  for (std::int16_t m = 1; m + 2 < WordCount; ++m) {
    if (FormAt(m) == "menu" && DecorationAt(m + 1) % 3 == kDecorationCaseCapitalised) {
      FixParticleInfinitive(static_cast<std::int16_t>(m + 1), static_cast<std::int16_t>(m + 2));
    }
  }
  for (std::int16_t m = 1; m + 1 < WordCount; ++m) FixKindNameInfinitive(m);
  CurrentReading = nullptr;
  return spans;
}

namespace {

TWordSlot EmptySlot() {
  TWordSlot slot{};
  ClearSlotMarks(slot);
  return slot;
}

// Cuts words first..last out of the table, closing the gap.
std::vector<TWordSlot> CutWords(std::int16_t first, std::int16_t last) {
  std::vector<TWordSlot> cut;
  for (std::int16_t w = first; w <= last; ++w) cut.push_back(Sentence[w]);
  const int n = last - first + 1;
  for (std::int16_t w = first; w + n <= WordCount; ++w) Sentence[w] = Sentence[w + n];
  for (std::int16_t w = static_cast<std::int16_t>(WordCount - n + 1); w <= WordCount; ++w) Sentence[w] = EmptySlot();
  WordCount = static_cast<std::int16_t>(WordCount - n);
  return cut;
}

// Puts the words into the table from position at on, moving the rest on.
void PutWords(std::int16_t at, const std::vector<TWordSlot>& words) {
  const int n = static_cast<int>(words.size());
  for (std::int16_t w = WordCount; w >= at; --w) Sentence[w + n] = Sentence[w];
  for (int i = 0; i < n; ++i) Sentence[at + i] = words[static_cast<std::size_t>(i)];
  WordCount = static_cast<std::int16_t>(WordCount + n);
}

// The stages on the words of one label as a sentence of their own (with a
// closing mark of no text), the sentence around it set aside meanwhile.
std::vector<TWordSlot> TranslateLabel(std::vector<TWordSlot> words, void (*runStages)()) {
  const std::int16_t outerCount = WordCount;
  std::vector<TWordSlot> outer;
  for (std::int16_t w = 1; w <= outerCount; ++w) {
    outer.push_back(Sentence[w]);
    Sentence[w] = EmptySlot();
  }
  WordCount = 0;
  words.push_back(EmptySlot());
  TReading* end = MakeOwnReading("", "", "!!");
  words.back().FirstReading = end;
  words.back().ReadingCount = 1;
  PutWords(1, words);
  runStages();
  std::vector<TWordSlot> translated;
  for (std::int16_t w = 1; w <= WordCount; ++w) {
    if (Sentence[w].FirstReading == end) {
      // Marks a stage gave the closing mark go with the label's last word.
      if (!translated.empty()) {
        for (int k = 1; k <= 8; ++k) AppendMarks(translated.back().Marks[k], Sentence[w].Marks[k]);
      }
      FreeReadingChain(Sentence[w].FirstReading);
    } else {
      translated.push_back(Sentence[w]);
    }
    Sentence[w] = EmptySlot();
  }
  WordCount = 0;
  for (std::size_t i = 0; i < outer.size(); ++i) Sentence[static_cast<std::int16_t>(i + 1)] = outer[i];
  WordCount = outerCount;
  return translated;
}

// English writes a label in title case ("Sort Lists", "Slide Show
// Settings"), Dutch with one capital ("Nieuwe pagina"): a word the
// dictionary translated that was typed with a capital after the label's
// first word is written small; a name kept as typed keeps its capitals
// ("LibreOffice Calc").
void WriteInSentenceCase(std::vector<TWordSlot>& label) {
  for (std::size_t i = 1; i < label.size(); ++i) {
    if (label[i].Decoration % 3 != kDecorationCaseCapitalised) continue;
    // (Two labels joined by a slash keep a capital each: "Laden/Opslaan".)
    if (label[i - 1].FirstReading != nullptr && label[i - 1].FirstReading->Form == "/") continue;
    for (TReading* r = label[i].FirstReading; r != nullptr; r = r->Next) {
      if (r->Source <= 0 || r->PartsAllocated < 1) continue;
      ShortString<29>& text = r->Parts[1].Text;
      std::string lower(text.view());
      LowerLatin1(lower.data(), lower.size());
      // (A word kept in English, "Design View", keeps its capital.)
      if (lower == r->Form.view()) continue;
      if (text.Length() >= 1 && IsAsciiUpper(text.Byte(1))) LowerLatin1(text.data(), 1);
    }
  }
}

}  // namespace

std::vector<MenuPathCut> CutMenuPaths() {
  std::vector<MenuPathCut> cuts;
  // A long sentence keeps its paths in place: the labels' own words may
  // grow the table when they come back.
  if (WordCount > kMaxWords / 2) {
    MenuPathPass();
    return cuts;
  }
  const std::vector<MenuPathSpan> spans = MenuPathPass();
  for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
    MenuPathCut cut;
    cut.Span = *span;
    cut.Words = CutWords(span->First, span->Last);
    // In its place a name: one noun that the sentence's rules read as the
    // thing the path names.
    // English-to-Dutch rules read it best as a word kept as typed (a path
    // or a file name), Dutch-to-English ones as a name.
    TReading* placeholder = MakeOwnReading("menu", "Menu", Direction == kDutchToEnglish ? "n" : "d");
    placeholder->Parts[1].ClassCode = "1";
    placeholder->Parts[1].OriginalClassCode = "1";
    placeholder->Mark = "o";
    TWordSlot slot = EmptySlot();
    slot.FirstReading = placeholder;
    slot.ReadingCount = 1;
    slot.Decoration = kDecorationCaseCapitalised;
    PutWords(span->First, {slot});
    cut.Placeholder = placeholder;
    cuts.push_back(std::move(cut));
  }
  return cuts;
}

void RestoreMenuPaths(std::vector<MenuPathCut>& cuts, void (*runStages)()) {
  // The cuts were made from the last path to the first: they go back from
  // the first on.
  for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
    std::vector<TWordSlot> words;
    std::int16_t w = cut->Span.First;
    // A path typed with dashes is a help text's, whose Dutch labels take one
    // capital; an aptitude-style path keeps the capitals its labels show.
    const bool dashes = std::any_of(cut->Words.begin(), cut->Words.end(), [](const TWordSlot& slot) {
      return slot.FirstReading != nullptr && IsMenuArrow(slot.FirstReading->Form.view()) &&
             IsPathDash(slot.FirstReading->Parts[1].Text.view());
    });
    for (const auto& [first, last] : cut->Span.Labels) {
      for (; w < first; ++w) words.push_back(cut->Words[static_cast<std::size_t>(w - cut->Span.First)]);
      std::vector<TWordSlot> label(cut->Words.begin() + (first - cut->Span.First),
                                   cut->Words.begin() + (last - cut->Span.First + 1));
      std::vector<TWordSlot> translated = TranslateLabel(std::move(label), runStages);
      if (Direction == kEnglishToDutch && dashes) WriteInSentenceCase(translated);
      for (TWordSlot& slot : translated) words.push_back(slot);
      w = static_cast<std::int16_t>(last + 1);
    }
    for (; w <= cut->Span.Last; ++w) words.push_back(cut->Words[static_cast<std::size_t>(w - cut->Span.First)]);
    // The name stands where the rules left it; its marks go with the
    // path's first word.
    std::int16_t at = 0;
    for (std::int16_t v = 1; v <= WordCount; ++v) {
      if (Sentence[v].FirstReading == cut->Placeholder) {
        at = v;
        break;
      }
    }
    if (at == 0) {
      // No rule drops a noun's only word; should one, the path goes back
      // where it stood, before the sentence's closing mark.
      PutWords(std::min<std::int16_t>(cut->Span.First, WordCount), words);
      continue;
    }
    TWordSlot name = CutWords(at, at).front();
    for (int k = 1; k <= 8; ++k) {
      AppendMarks(name.Marks[k], words.front().Marks[k]);
      words.front().Marks[k] = name.Marks[k];
    }
    FreeReadingChain(name.FirstReading);
    PutWords(at, words);
  }
}

}  // namespace zr
