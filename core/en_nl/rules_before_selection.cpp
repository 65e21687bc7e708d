#include "core/en_nl/rules_before_selection.h"

#include "core/en_nl/dutch_output_passes.h"

#include "core/en_nl/dutch_verb_forms.h"

#include <cctype>
#include <string>
#include <string_view>

#include "core/base/chars.h"
#include "core/model/rule_trace.h"
#include "core/en_nl/multiword_readings.h"
#include "core/en_nl/rule_notation.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/english_morphology.h"
#include "core/model/word_edits.h"
#include "core/model/grammar_access.h"
#include "core/model/listed_words.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

using namespace rules;
using grammar::IsCode;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }
long WC() { return WordCount; }

// The words whose presence the first test of a per-word rule needs: its
// form (or, for a few, its lemma) must be one of them at the word the rule
// stands at or next to it. The rules of the per-word walk write no form or
// lemma that is one of these words (they write "", "on", "it", "not",
// "necessary", "to", "perhaps", "probably", "better", "can", "should", "A",
// "that", "with", "we", "i", "he", "she", "they", "not-to", "*", "do not",
// "want", "stand", "stands", "stood", "this" and "has", and set a form to its
// reading's own lemma or a lemma to its form; the one rule that writes
// "have" or "had" marks them present): a
// word missing from the forms and lemmas of every reading when the walk
// begins stays missing while it runs, and a rule that needs it cannot fire
// in that sentence and is not tried. Most sentences hold few of them, and
// the rules run at every word.
inline constexpr std::string_view kRuleTriggerWords[] = {
    "using",  "each time",  "every time", "order",    "as",        "when",         "while",  "lets",     "let",
    "there",  "may",        "might",      "allow",    "enable",    "likely",       "had",    "supposed", "call",
    "called", "once",       "present",    "only",     "all",       "in an effort", "above",  "below",    "just",
    "itself", "themselves", "as well",    "you",      "laughs",    "its",          "about",  "will",     "does",
    "sure",   "type",       "if",         "remember", "ones",      "like",         "needed", "done",     "such as",
    "fax",    "besides",    "thank",      "thanks",   "thank you", "thanked",      "known",  "the most", "most",
    "least",  "one",        "no",         "us",       "march",     "have",         "still",  "said",     "so",
};
static_assert(std::size(kRuleTriggerWords) <= 64);
constexpr WordListIndex kRuleTriggerIndex(kRuleTriggerWords);

// The trigger words that stand in the sentence; all of them outside the
// walk (a rule called by itself is always tried).
std::uint64_t TriggerWordsPresent = ~std::uint64_t{0};

// The bit of one of kRuleTriggerWords; a word not in the list does not
// compile.
consteval std::uint64_t Trigger(std::string_view word) { return ListedWordBit(kRuleTriggerWords, word); }
// One of the words of the bits stands as the form or lemma of some reading.
bool Present(std::uint64_t bits) { return (TriggerWordsPresent & bits) != 0; }

// Deletes, in chain order, the readings of word a the predicate picks;
// DeleteReading never takes the word's last reading.
template <typename Pred>
void DeleteReadingsWhere(long a, Pred drop) {
  if (!IsWordInSentence(a)) return;
  TReading* r = Sentence[a].FirstReading;
  while (r != nullptr) {
    if (drop(*r)) {
      DeleteReading(W(a), r);  // r moves on to the next reading (null after the last)
    } else {
      r = r->Next;
    }
  }
}

// The six tense pairs of a part set to two blanks each.
void BlankTensePairs(TTranslationPart& p) {
  for (int t = 1; t <= kMaxTensePairs; ++t) p.TensePairs[t].SetBlank();
}

// Word x keeps its first reading, and every part of it writes nothing (an
// empty adverb in the original code too, so no later rule revives it).
void WriteNothing(long x) {
  KeepFirst(x);
  TReading& r = First(x);
  for (int k = 1; k <= r.PartsAllocated; ++k) {
    r.Parts[k].GrammarCode = "d";
    r.Parts[k].OriginalGrammarCode = "d";
    r.Parts[k].Text = "*";
  }
}

// WriteNothing, and the word's form goes too, so that no rule reading the
// English words takes it for what it was ("to" for an infinitive's "om").
void WriteNothingAtAll(long x) {
  WriteNothing(x);
  First(x).Form = "";
  First(x).Lemma = "";
}

// Forms of "be" and "have been" before a predicative word.
bool IsBeOrHaveBeen(long x) { return IsOneOf(Form(x), {"be", "have been"}); }

// ---- Group A ----------------------------------------------------------------

// After "by", "without" and "instead of" an -ing word with a verb reading
// is the verb of a gerund clause, never an adjective or a noun: "by
// pressing q" is "door op q te drukken", not "door brandende q".
// The form may hold the verb's fixed preposition ("subscribing to").
bool FirstWordEndsInIng(long i) {
  const std::string_view f = Form(i).view();
  return f.substr(0, f.find(' ')).ends_with("ing");
}

bool IsGerundAfterPreposition(long i) {
  if (!(i > 1 && FirstWordEndsInIng(i) && Has(i, "v"))) return false;
  if (IsOneOf(Form(i - 1), {"by", "without", "instead of", "rather than", "rather than"}) ||
      FollowsCoordinatedGerundClause(W(i)))
    return true;
  // One adverb in "-ly" may stand between: "without completely emptying it".
  return i > 2 && Form(i - 1).EndsWith("ly") && Form(i - 1).Length() > 3 && Has(i - 1, "d") &&
         IsOneOf(Form(i - 2), {"by", "without", "instead of", "rather than", "rather than"});
}

// "as" before a clause of seeing or saying, or before such a participle,
// compares the manner: "zoals u kunt zien", "zoals beschreven in".
void AsMannerRule(long i) {
  if (!(Form(i) == "as" && Count(i) >= 2 && Has(i, "2") && i < WC() - 2)) return;
  const auto said = [](long x) {
    return IsOneOf(Form(x), {"shown", "described", "mentioned", "explained", "noted", "seen", "expected", "discussed",
                             "listed", "stated", "specified", "defined", "illustrated", "indicated", "documented"});
  };
  bool manner = said(i + 1);
  if (!manner && IsOneOf(Form(i + 1), {"you", "we", "i", "they"})) {
    long v = i + 2;
    if (v < WC() - 1 && IsOneOf(Form(v), {"can", "could", "may", "might", "will", "would"})) ++v;
    manner = IsOneOf(Form(v), {"see", "know", "expect", "imagine", "guess", "notice", "read", "say", "tell"}) ||
             (IsOneOf(Form(v), {"have", "has"}) && said(v + 1));
  }
  // A noun phrase that tells or shows something, its verb closing the
  // clause: "As the name implies, ...", "as the top line of the screen
  // suggests" ("zoals de naam aangeeft").
  if (!manner && IsOneOf(Form(i + 1), {"the", "its", "this", "their", "your", "our"})) {
    for (long v = i + 3; v < WC() - 1 && v <= i + 8; ++v) {
      if (IsOneOf(GC(v), {"**", "!!", "()"})) break;
      if (IsOneOf(Form(v), {"implies", "suggests", "indicates", "says", "shows", "explains", "states", "describes",
                            "mentions", "notes"}) &&
          IsOneOf(Form(v + 1), {",", ".", ";", ")"})) {
        manner = true;
        break;
      }
    }
  }
  if (manner) Keep(i, '2');
}

// "as" after a clause, before a subject pronoun, its finite verb and a
// word that completes the clause, gives the reason: "..., as it will stay
// visible there" is "omdat het daar zichtbaar zal blijven", with the verb at
// the clause's end, not the coordinating "als". A comparison ("as fast as
// it can", "the same as"), a clause that ends at its verb ("as it is", "as
// they run") and a clause of seeing or saying (the manner) are left.
void AsBecauseRule(long i) {
  // Opening the sentence, the clause ends at a comma before the main
  // clause: "As it uses the network, the program is slow" ("Omdat het het
  // netwerk gebruikt, is ...").
  bool opening = false;
  for (long x = i + 3; i == 1 && x < WC() - 2 && !opening; ++x) opening = Form(x) == ",";
  if (!(Form(i) == "as" && Count(i) >= 2 && Has(i, "2") && (i > 2 || opening) && i < WC() - 3)) return;
  // Before it a comparison's first word, also in an expression ("the
  // same as it was").
  for (long x = 1; x < i; ++x) {
    const std::string_view f = Form(x).view();
    if (f == "as" || f == "so" || f.ends_with("same") || f.starts_with("such")) return;
  }
  if (IsOneOf(Form(i - 1), {"just", "much", "exactly", "only", "even", "such"})) return;
  // The subject is a pronoun or a name no dictionary knows ("as mutt was
  // the inspiration").
  const bool name = ReadingAt(W(i + 1)).Source == 0 && GC(i + 1).Empty();
  if (!name && !IsOneOf(Form(i + 1), {"it", "they", "this", "these", "there", "he", "she", "we"})) return;
  long v = i + 2;
  while (v < WC() - 1 && ((Form(v).EndsWith("ly") && Form(v).Length() > 3 && Has(v, "d")) ||
                          IsOneOf(Form(v), {"also", "always", "still", "often", "usually", "then"}))) {
    ++v;
  }
  if (!Has(v, "v") || IsOneOf(Lemma(v), {"do", "see", "know", "expect", "say", "tell", "show", "describe"})) return;
  // A word after the verbs that is neither a verb nor punctuation: an
  // object, a complement or a phrase.
  // Adverbs and a preposition without its object do not complete it ("as
  // it was before"), and "be" with a phrase is the state compared ("as it
  // was before the update").
  long c = v + 1;
  bool phrase = false;
  while (c < WC() && ((Has(c, "v") && !Has(c, "n") && !Has(c, "a")) || IsOneOf(GC(c), {"d", "p"}))) {
    phrase = phrase || GC(c) == "p";
    ++c;
  }
  if (c >= WC() || IsOneOf(GC(c), {"**", "!!", "()"}) || (phrase && Lemma(v) == "be")) return;
  if (IsOneOf(Form(c), {"shown", "described", "mentioned", "explained", "noted", "seen", "expected", "listed",
                        "stated", "specified", "defined", "documented", "follows"})) {
    return;
  }
  Keep(i, '2');
  SetText(i, "omdat");
}

// "last" before a span of time with no determiner of its own is the one
// just gone: "Last year the project released ..." is "Vorig jaar bracht
// het project ...", "last week" "vorige week"; "the last week of May"
// keeps "laatste".
void LastTimeSpanRule(long i) {
  if (!(Form(i) == "last" && Has(i, "a") && i + 1 < WC() && IsOneOf(Form(i + 1), {"year", "week", "month"}))) return;
  if (i > 1 && (Has(i - 1, "t") || IsOneOf(Form(i - 1), {"the", "this", "that", "its", "his", "her", "their", "our",
                                                         "your", "my", "of"}))) {
    return;
  }
  Keep(i, 'a');
  SetText(i, "vorig");
}

// "While" opening a sentence concedes rather than times when its clause
// states what something is: "While this is useful, ..." is "Hoewel dit
// nuttig is, ...", "While it may work, ..." is "Hoewel het kan werken",
// "While you can use it, ..." "Hoewel u het kunt gebruiken".
// A clause of what goes on ("While the program runs", "is running", "is
// being installed", "is in the menu") keeps "terwijl", and so does a state
// that lasts for a time ("While the dialog is open").
void ConcessiveWhileRule(long i) {
  if (!(i == 1 && Form(i) == "while" && Has(i, "2") && WC() > 6)) return;
  long comma = 0;
  for (long x = i + 2; x < WC() - 2 && comma == 0; ++x) {
    if (Form(x) == ",") comma = x;
  }
  if (comma == 0) return;
  long v = 0;
  for (long x = i + 1; x < comma && v == 0; ++x) {
    if (IsOneOf(Form(x), {"is", "are", "was", "were", "may", "might", "can"})) v = x;
  }
  if (v <= i + 1) return;
  if (IsOneOf(Form(v), {"may", "might", "can"})) {
    Keep(i, '2');
    SetText(i, "hoewel");
    return;
  }
  long p = v + 1;
  while (p < comma && ((Form(p).EndsWith("ly") && Form(p).Length() > 3 && Has(p, "d")) ||
                       IsOneOf(Form(p), {"not", "also", "still", "quite", "very", "often", "usually", "always"}))) {
    ++p;
  }
  if (p >= comma || Form(p).EndsWith("ing") || Form(p).EndsWith("ed") || Has(p, "p") || Has(p, "r")) return;
  if (IsOneOf(Form(p), {"open", "active", "visible", "busy", "idle", "online", "offline", "on", "off", "down", "up",
                        "empty", "closed", "locked", "away", "here", "there", "being"})) {
    return;
  }
  if (!(Has(p, "a") || Has(p, "n") || Has(p, "t"))) return;
  Keep(i, '2');
  SetText(i, "hoewel");
}

// "once" right before a participle that has no object opens no clause of
// its own: "once installed" is "eenmaal geïnstalleerd", not a past verb
// "eens installeerde". A word that may open an object after the -ed word
// keeps it a verb ("once booted the machine").
// "Having" and a participle opening the sentence before a comma tell what
// was done first: "Na ... te hebben" + the participle closing the phrase
// ("Having installed the package, you can run it" is "Na het pakket te
// hebben ge\xEFnstalleerd, kunt u het uitvoeren"). "After having ..." says
// the same with "na" written once ("After having configured the network,
// ..." is "Na het netwerk te hebben geconfigureerd ..."). The participle is
// kept as one here; the output pass puts it last.
void HavingParticipleOpeningRule(long i) {
  const bool afterHaving = i == 2 && Form(1) == "after";
  if (!((i == 1 || afterHaving) && Form(i) == "having" && WC() > i + 4 && Has(i + 1, "r") && !Has(i + 1, "t"))) {
    return;
  }
  const std::string_view p = Form(i + 1).view();
  if (p.ends_with("ing") || p.ends_with("s") || IsOneOf(Form(i + 1), {"been", "had"})) return;
  long c = i + 2;
  while (c < WC() - 1 && Form(c) != "," && !IsOneOf(GC(c), {"2", "c"})) ++c;
  if (Form(c) != "," || c > i + 11) return;
  Keep(i + 1, 'r');
  KeepFirst(i);
  SetText(i, "na");
  SetGC(i, "p");
  First(i).Form = "having-done";
  if (afterHaving) WriteNothing(1);
}

void OnceBeforeParticipleRule(long i) {
  if (!(Form(i) == "once" && Count(i) >= 2 && Has(i, "d") && i < WC() - 1)) return;
  const long p = i + 1;
  if (!(Has(p, "r") && (Form(p).EndsWith("ed") || Form(p) != Lemma(p)) && !Form(p).EndsWith("ing"))) return;
  if (IsOneOf(Form(p), {"is", "are", "was", "were", "has", "have", "had"})) return;
  if (p + 1 < WC() &&
      !(IsOneOf(GC(p + 1), {"**", "!!", "()", "p", "d"}) || IsOneOf(Form(p + 1), {"and", "or", "by"}))) {
    return;
  }
  Keep(i, 'd');
  SetText(i, "eenmaal");
  Keep(p, 'r');
}

// "Once" opening the sentence with a finite verb of its own before the
// comma is the conjunction "zodra": "Once brltty is started, you can ..."
// is "Zodra brltty gestart is, kunt u ...", also where its subject is a
// name the dictionary does not know ("Eens wordt brltty gestart" before).
void OnceOpeningClauseRule(long i) {
  if (!(Form(i) == "once" && Count(i) >= 2 && Has(i, "2") &&
        (i == 1 || IsOneOf(Form(i - 1), {";", "(", "and", "but"})))) {
    return;
  }
  // After a determiner the subject's noun may be followed by a verb of its
  // own in "-s" or "-ed": "Once that bug count lowers to ..., the ..." is
  // "Zodra dat foutaantal ... daalt, wordt ...".
  const bool determiner =
      IsOneOf(Form(i + 1), {"the", "that", "this", "these", "those", "your", "its", "their", "our", "a", "an"});
  for (long x = i + 2; x < WC() && x <= i + 10; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")", "."})) return;
    // After a plural noun the verb is bare: "Once these files change".
    const bool pluralSubject =
        Has(x - 1, "n") && Form(x - 1).EndsWith("s") && Form(x - 1) != Lemma(x - 1) && Form(x) == Lemma(x);
    const bool ownVerb = determiner && x > i + 2 && Has(x, "v") && Has(x - 1, "n") &&
                         (((Form(x).EndsWith("s") || Form(x).EndsWith("ed")) && Form(x) != Lemma(x)) || pluralSubject);
    if (ownVerb || IsOneOf(Form(x), {"is",      "are",      "was",    "were",    "has",      "have",     "had",
                                     "can",     "will",     "does",   "do",      "did",      "is not",   "are not",
                                     "has not", "have not", "cannot", "can not", "will not", "does not", "do not"})) {
      for (long c = x + 1; c < WC() && c <= x + 12; ++c) {
        if (Form(c) == ",") {
          Keep(i, '2');
          return;
        }
        if (IsOneOf(Form(c), {";", ":", "."})) return;
      }
      return;
    }
  }
}

// A word of noun and verb that opens the sentence before "for", "of" or
// "on", a noun phrase and a finite verb is that verb's subject, not an
// imperative: "Support for speech synthesis is available" is
// "Ondersteuning voor spraaksynthese is beschikbaar", not "Ondersteun voor
// ...". An instruction's object comes before a verb of its own only with a
// clause word between ("Look for the file that is ..."), which ends the
// search.
void OpeningNounBeforeItsPhraseRule(long i) {
  if (!(i == 1 && Count(i) >= 2 && Has(i, "n") && Has(i, "v") && WC() > 5 &&
        IsOneOf(Form(i + 1), {"for", "of", "on"}))) {
    return;
  }
  if (Form(i).EndsWith("ing") || Form(i).EndsWith("s")) return;
  for (long x = i + 2; x < WC() && x <= i + 8; ++x) {
    if (IsOneOf(Form(x), {"is",     "are",     "was",     "were",     "has",      "have",   "will",
                          "can",    "may",     "must",    "should",   "could",    "would",  "might",
                          "is not", "are not", "has not", "have not", "will not", "cannot", "can not"})) {
      if (x == i + 2) return;
      Keep(i, 'n');
      return;
    }
    if (IsOneOf(Form(x), {",", ";", ":", "(", ")", ".", "that", "which", "who", "to", "if", "when", "until", "before",
                          "after", "you", "it", "we", "they"})) {
      return;
    }
    if (Has(x, "v") && !Has(x, "n") && !Has(x, "a")) return;
  }
}

// "For" opening the sentence, a noun phrase, "to" and a verb before the
// comma of the opening: the noun phrase is the subject of the purpose
// clause, which Dutch opens with "opdat" and closes with the verb agreeing
// with it: "For the changes to take effect, run:" is "Opdat de wijzigingen
// van kracht worden, voer uit:", "For this to work, ..." "Opdat dit werkt,
// ...", not "Voor de veranderingen om effect te nemen".
bool HasBaseVerbReading(long x);

void ForSubjectToVerbRule(long i) {
  if (!(i == 1 && Form(i) == "for" && WC() > 6)) return;
  long t = 3;
  while (t < WC() - 2 && t <= 7 && Form(t) != "to") {
    if (Form(t) == "," || (Has(t, "v") && !Has(t, "n")) ||
        (Count(t) == 1 && IsOneOf(GC(t), {"p", "c", "2", "**", "()"}))) {
      return;
    }
    ++t;
  }
  const long g = t + 1;
  if (Form(t) != "to" || !HasBaseVerbReading(g)) return;
  const bool opensPhrase = IsOneOf(Form(2), {"the", "this", "that", "these", "those", "it", "your", "its", "their",
                                             "all", "any", "a", "an", "each", "every", "our", "my"});
  if (!opensPhrase && !Has(2, "n")) return;
  long comma = g + 1;
  while (comma < WC() && Form(comma) != ",") ++comma;
  if (comma >= WC()) return;
  KeepFirst(i);
  SetText(i, "opdat");
  SetGC(i, "2");
  WriteNothing(t);
  if (Count(g) >= 2) Keep(g, 'v');
  const bool plural = IsOneOf(Form(t - 1), {"these", "those", "they", "them", "all"}) ||
                      (Has(t - 1, "n") && Form(t - 1).EndsWith("s") && Form(t - 1) != Lemma(t - 1));
  if (plural) return;
  // A singular subject takes the third person: "opdat de server start".
  for (TReading* r = FirstReadingOf(W(g)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode == "0") {
      r->Parts[1].ClassCode = " ";
    }
  }
}

// After another preposition ("of", "for", "before", ...), also one a verb
// took as its fixed preposition ("thinks of"), an -ing word with a verb
// reading is the gerund, a Dutch infinitive used as a noun: "voor het
// lezen van het boek", "denkt aan het kopen van een auto".
// So is each further gerund of a list that such a gerund opens, right
// after it and its comma, "and" or "or": "voor het downloaden, installeren
// of verwijderen van pakketten" (a gerund with words of its own before the
// comma may open a clause of its own, and is left).
bool IsNominalGerundAfterPreposition(long i) {
  if (i < 2 || !Form(i).EndsWith("ing") || !Has(i, "v")) return false;
  if (i > 3 && IsOneOf(Form(i - 1), {",", "and", "or"}) && Form(i - 2).EndsWith("ing")) {
    return IsNominalGerundAfterPreposition(i - 2);
  }
  if (Has(i - 1, "n") && IsFailureNounForm(Form(i - 1).view())) return i == 2 || Form(i - 2) == ":";
  return (LastGC(i - 1) == "p" && EndsInNominalGerundPreposition(Form(i - 1).view())) ||
         (Has(i - 1, "v") && TakesGerundObject(Form(i - 1).view()));
}

bool OpensObjectRightAfter(long x);

// "to" before an -ing word is never the infinitive's: with the gerund's
// object right after it ("equivalent to searching all of the files"), the
// -ing word is the gerund, and "to" its preposition. Without one it may be
// an adjective ("to existing packages"): left.
bool IsGerundAfterTo(long i) {
  return i > 2 && Form(i - 1) == "to" && Form(i).EndsWith("ing") && Form(i) != Lemma(i) && Has(i, "v") &&
         Has(i - 1, "p") && Form(i) != "being" && OpensObjectRightAfter(i + 1);
}

// "to" after an adjective of likeness before an -ing word with a verb
// reading is the preposition "aan" of a gerund, which Dutch says as a noun:
// "equivalent to searching all files" is "equivalent aan het doorzoeken
// van alle bestanden", not "naar zoekend". The "to" reads as "on", a
// preposition the nominal gerund follows.
bool GerundAfterLikenessTo(long i) {
  if (!(i > 2 && Form(i - 1) == "to" && FirstWordEndsInIng(i) && Has(i, "v") && Form(i) != "being" &&
        IsOneOf(Form(i - 2), {"equivalent", "similar", "identical", "comparable", "equal", "analogous"}))) {
    return false;
  }
  KeepFirst(i - 1);
  First(i - 1).Form = "on";
  SetText(i - 1, "aan");
  SetGC(i - 1, "p");
  SetClass(i - 1, "4");
  Keep(i, 'v');
  return true;
}

void GerundAfterPrepositionRule(long i) {
  if (GerundAfterLikenessTo(i)) return;
  if (IsGerundAfterTo(i)) {
    Keep(i - 1, 'p');
    if (Count(i) >= 2) Keep(i, 'v');
    return;
  }
  if (Count(i) >= 2 && (IsGerundAfterPreposition(i) || IsNominalGerundAfterPreposition(i))) Keep(i, 'v');
  if (IsGerundAfterPreposition(i) && Form(i - 1).EndsWith("ly") && Count(i - 1) >= 2) Keep(i - 1, 'd');
}

// "to", adverbs in -ly and a word with a verb reading: a split infinitive,
// whose "to" is the infinitive's ("to actually make changes" is "om
// daadwerkelijk wijzigingen te maken", not "naar inderdaad maken"). So do
// the adverbs of time and degree that split one as often ("to still make
// use of", "to always insert").
void SplitInfinitiveRule(long i) {
  if (Form(i) != "to" || Count(i) < 2 || !Has(i, "1") || i >= WC() - 2) return;
  long v = i + 1;
  while (v < WC() - 1 && Has(v, "d") &&
         ((Form(v).EndsWith("ly") && Form(v).Length() > 3) ||
          IsOneOf(Form(v), {"still", "also", "always", "never", "just", "first", "even", "further", "again"}))) {
    ++v;
  }
  if (v == i + 1 || v >= WC() || !Has(v, "v")) return;
  Keep(i, '1');
  for (long x = i + 1; x < v; ++x) {
    if (Count(x) >= 2) Keep(x, 'd');
  }
  if (Count(v) >= 2) Keep(v, 'v');
}

bool IsPluralNounAt(long x);

// The last word of the object of "let" at i when a verb's base form
// follows it: "you", or a short noun phrase opened by a determiner ("the
// user", "the new user") or a plural noun ("users"); 0 otherwise.
long LetObjectEnd(long i) {
  if (Form(i + 1) == "you") return i + 1;
  long n = i + 1;
  if (IsOneOf(Form(n), {"the", "a", "an", "your", "each", "every", "other", "any"})) {
    ++n;
    if (n < WC() && Has(n, "a") && !Has(n, "v") && Has(n + 1, "n")) ++n;
  } else if (!IsPluralNounAt(n)) {
    return 0;
  }
  if (n >= WC() - 1 || !Has(n, "n") || Has(n, "2")) return 0;
  // The verb is no plural, -ing or -ed form.
  const auto& verb = Form(n + 1);
  if (verb.EndsWith("s") || verb.EndsWith("ing") || verb.EndsWith("ed")) return 0;
  return n;
}

// "let" with its object and a verb's base form after it takes that verb as
// a modal takes its infinitive, bare and at the clause's end: "This option
// lets you define the colours" is "Deze optie laat u de kleuren
// definiëren", not "laat u definieert de kleuren"; "The tool lets the user
// choose a file" is "laat de gebruiker een bestand kiezen".
void LetYouVerbRule(long i) {
  if (!(IsOneOf(Form(i), {"lets", "let"}) && i < WC() - 2 && Has(i, "v"))) return;
  const long o = LetObjectEnd(i);
  if (o == 0 || !HasBaseVerbReading(o + 1)) return;
  // After "to" the bare "let" with a noun phrase is left to the verb group.
  // After a modal it is the infinitive "laten", which the fixup rules put
  // at the clause's end ("U kunt de gebruiker een bestand laten kiezen").
  const auto to = [](long x) { return x >= 1 && (Has(x, "1") || Form(x) == "to"); };
  if (Form(i + 1) != "you" && Form(i) == "let" && (to(i - 1) || to(i - 2))) return;
  Keep(i, 'v');
  for (TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v") r->Parts[1].FeatureChars[2] = 'm';
  }
  if (o > i + 1 && Count(o) >= 2 && Has(o, "n")) Keep(o, 'n');
  if (Count(o + 1) >= 2) Keep(o + 1, 'v');
}

// "allow" or "enable" with an object and "to" before a verb's base form
// puts someone in a position to act, "in staat stellen om ... te": "This
// option allows you to define the colours" is "Deze optie stelt u in staat
// om de kleuren te defini�ren", not "staat u toe" or "schakelt u in".
// Without such an object and infinitive the reading goes ("enable the
// option": "inschakelen").
bool IsPluralNounAt(long x);

void AllowToRule(long i) {
  if (!(IsOneOf(Lemma(i), {"allow", "enable"}) && Has(i, "v") && HasPartText(i, "stel"))) return;
  long to = 0;
  for (long x = i + 2; x < WC() - 1 && x <= i + 5 && to == 0; ++x) {
    if (IsOneOf(Form(x), {",", ".", ";", ":", "(", ")", "and", "or", "that", "which"})) break;
    if (Form(x) == "to" && Has(x, "1") && HasBaseVerbReading(x + 1) && !Form(x + 1).EndsWith("ing")) to = x;
  }
  // The object is a pronoun or a noun phrase opened by an article or a
  // plural noun ("you", "the user", "users").
  const bool keep = to != 0 && (IsOneOf(Form(i + 1), {"you", "us", "them", "him", "her", "me", "users", "people"}) ||
                                Has(i + 1, "t") || IsPluralNounAt(i + 1));
  DeleteReadingsWhere(i, [i, keep](const TReading& r) {
    return r.PartsAllocated >= 1 && r.Parts[1].GrammarCode == "v" &&
           (GetPartText(i, r.Parts[1]).view() == "stel") != keep;
  });
  if (!keep) return;
  Keep(to, '1');
  if (Count(to + 1) >= 2) Keep(to + 1, 'v');
}

// "include" done by someone is "opnemen" (put in): an instruction ("Include
// the output", "Please include"), an infinitive after "to" or after "you"
// and a modal, and the participle after "be" ("is included in": "is
// opgenomen in"). What a thing includes it holds: "bevatten".
void IncludeActionRule(long i) {
  if (!(Lemma(i) == "include" && Has(i, "v") && HasPartText(i, "nem"))) return;
  bool action = false;
  if (Form(i) == "include") {
    action = i == 1 || IsOneOf(Form(i - 1), {"please", "to", "and", "or", ":", ";", "("}) ||
             (i > 2 && IsOneOf(Form(i - 1), {"can", "should", "must", "may", "could", "might", "will"}) &&
              IsOneOf(Form(i - 2), {"you", "we"}));
  } else if (Form(i) == "included") {
    action = i > 1 && IsOneOf(Form(i - 1), {"is", "are", "was", "were", "be", "been", "not", "also"});
  }
  DeleteReadingsWhere(i, [i, action](const TReading& r) {
    return r.PartsAllocated >= 1 && IsOneOf(r.Parts[1].GrammarCode, {"v", "w", "r"}) &&
           (GetPartText(i, r.Parts[1]).view() == "nem") != action;
  });
}

// "there is no need to" before a verb's base form is "het is niet nodig om
// ... te": "There is no need to retrieve the files" is "Het is niet nodig
// om de bestanden op te halen", not "Er is niet moet ... ophalen". The words
// take the forms of "it is not necessary to", which the infinitive rules
// read.
void NoNeedToRule(long i) {
  if (!(Form(i) == "there" && i < WC() - 4 && IsOneOf(Form(i + 1), {"is", "'s", "was"}) && Form(i + 2) == "no")) {
    return;
  }
  struct Word {
    long x;
    std::string_view form, text, code;
  };
  auto write = [](const Word& w) {
    KeepFirst(w.x);
    First(w.x).Form = w.form;
    First(w.x).PartsUsed = 1;
    SetText(w.x, w.text);
    SetGC(w.x, w.code);
  };
  if (Form(i + 3) == "need" && Form(i + 4) == "to" && Has(i + 4, "1") && i < WC() - 5 &&
      HasBaseVerbReading(i + 5)) {
    for (const Word& w : {Word{i, "it", "het", "n"}, Word{i + 2, "not", "niet", "d"},
                          Word{i + 3, "necessary", "nodig", "a"}}) {
      write(w);
    }
    Keep(i + 4, '1');
    if (Count(i + 5) >= 2) Keep(i + 5, 'v');
  } else if (Form(i + 3) == "need to" && HasBaseVerbReading(i + 4)) {
    // The entry "need to" holds both words: "no" carries "niet nodig", the
    // entry the infinitive's "to".
    for (const Word& w : {Word{i, "it", "het", "n"}, Word{i + 2, "necessary", "niet nodig", "a"},
                          Word{i + 3, "to", "te", "1"}}) {
      write(w);
    }
    if (Count(i + 4) >= 2) Keep(i + 4, 'v');
  }
}

bool IsPluralNounAt(long x);

// "may" or "might" before "want to" and a verb is a possibility of the
// wish, "misschien": "You may want to read the manual first" is "U wilt
// misschien de handleiding eerst lezen", not "U kunt willen ... lezen".
// So are "may wish to" ("U wilt misschien ...", not "U kunt wensen") and
// the negated "may not want to" ("U wilt het misschien niet
// verwijderen", not "U mag niet willen").
void MayWantToRule(long i) {
  if (!(IsOneOf(Form(i), {"may", "might"}) && i > 1 && i < WC() - 3)) return;
  const long w = Form(i + 1) == "not" ? i + 2 : i + 1;
  if (!(w < WC() - 2 && IsOneOf(Form(w), {"want", "wish"}) && Form(w + 1) == "to" && HasBaseVerbReading(w + 2))) {
    return;
  }
  if (w == i + 2) {
    // "not" is read as a negated "do" ("you do not want to"), which places
    // "misschien niet" before the infinitive; "may" writes nothing.
    WriteNothing(i);
    KeepFirst(i + 1);
    First(i + 1).Lemma = "do not";
    SetText(i + 1, "misschien niet");
  } else {
    KeepFirst(i);
    First(i).Form = "perhaps";
    First(i).PartsUsed = 1;
    SetText(i, "misschien");
    SetGC(i, "d");
  }
  // "want" was the bare form after the modal: after a singular subject it
  // takes the third person ("De gebruiker wil misschien ...").
  if (IsOneOf(Form(i - 1), {"i", "you", "we", "they"}) || IsPluralNounAt(i - 1)) return;
  for (TReading* r = FirstReadingOf(W(w)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode == "0") {
      r->Parts[1].ClassCode = " ";
    }
  }
}

// "is"/"are likely to" before a verb's base form says what will probably
// happen, which Dutch says with the verb itself and "waarschijnlijk":
// "Users are likely to make errors" is "Gebruikers maken waarschijnlijk
// fouten", not "zijn waarschijnlijk om ... te maken". "more likely" is
// "eerder", "less likely" "minder snel" ("Het pakket breekt het systeem
// minder snel"). The form of "be" and the "to" write nothing, and the verb
// after them takes the subject's person.
void LikelyToRule(long i) {
  if (!(Form(i) == "likely" && i > 2 && i < WC() - 2 && Form(i + 1) == "to" && HasBaseVerbReading(i + 2) &&
        !Form(i + 2).EndsWith("ing"))) {
    return;
  }
  const bool degree = IsOneOf(Form(i - 1), {"more", "less"});
  const long be = degree ? i - 2 : i - 1;
  if (be < 2 || !IsOneOf(Form(be), {"is", "are"})) return;
  // A subject right before the form of "be": not a question, not "there
  // is", not a subject shared with a verb before "and".
  if (IsOneOf(Form(be - 1), {"there", ",", "(", "not", "and", "or", "but"}) || Has(be - 1, "2")) return;
  // The adverb takes the place of "to", right before its verb.
  const std::string_view text = !degree ? "waarschijnlijk" : Form(i - 1) == "more" ? "eerder" : "minder snel";
  for (long x = be; x <= i; ++x) WriteNothing(x);
  KeepFirst(i + 1);
  First(i + 1).Form = "probably";
  First(i + 1).PartsUsed = 1;
  SetText(i + 1, text);
  SetGC(i + 1, "d");
  if (Count(i + 2) >= 2) Keep(i + 2, 'v');
  // The bare form stands for the finite one: after "is" the third person.
  if (Form(be) != "is") return;
  for (TReading* r = FirstReadingOf(W(i + 2)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode == "0") {
      r->Parts[1].ClassCode = " ";
    }
  }
}

// "to" right after a question word before a verb's base form is the
// infinitive's: "how to correct this" is "hoe dit te corrigeren", not "hoe
// naar correct".
void ToAfterQuestionWordRule(long i);

// Whether one of the word's readings is a verb's base form (an infinitive,
// an imperative).
bool HasBaseVerbReading(long x) {
  for (const TReading* r = FirstReadingOf(W(x)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode == "0") return true;
  }
  return false;
}

// Word x becomes one Dutch verb reading: the English form and lemma, the
// Dutch stem, its person class, its auxiliary kind (f2), its verb class (f4)
// and the two entry codes of its inflection record, as the dictionary gives
// that verb.
void WriteVerbReading(long x, std::string_view form, std::string_view lemma, std::string_view stem,
                      std::string_view classCode, char kind, char verbClass, std::string_view entry1,
                      std::string_view entry2) {
  KeepFirst(x);
  TReading& r = First(x);
  r.Form = form;
  r.Lemma = lemma;
  r.PartsUsed = 1;
  SetText(x, stem);
  TTranslationPart& p = r.Parts[1];
  p.GrammarCode = "v";
  p.OriginalGrammarCode = "v";
  p.ClassCode = classCode;
  p.OriginalClassCode = p.ClassCode;
  p.ParticleNumber = 0;
  p.FeatureChars[1] = '\0';
  p.FeatureChars[2] = kind;
  p.FeatureChars[3] = 'g';
  p.FeatureChars[4] = verbClass;
  p.EntryCode1 = entry1;
  p.EntryCode2 = entry2;
}

// Word x becomes a Dutch modal in the present tense: the English modal
// form (its person comes from the subject), the Dutch stem, its verb class
// (f4) and its inflection record, as the dictionary gives "can" and
// "should".
void WriteModal(long x, std::string_view form, std::string_view text, char verbClass, std::string_view record) {
  WriteVerbReading(x, form, form, text, "0", 'm', verbClass, "01", record);
}

// The verb's base form after the idiom at v stands for the finite verb
// (the modal's infinitive or the verb itself): it keeps only its verb
// readings.
void KeepVerbAfterIdiom(long v) {
  if (Count(v) >= 2) Keep(v, 'v');
}

// The form of "be" at x becomes another Dutch verb of class 9 (its stem,
// its person class and the two entry codes of its inflection record, as
// the dictionary gives that verb), with the English form and lemma that
// verb has.
void MakeVerbOfBe(long x, std::string_view form, std::string_view lemma, std::string_view stem,
                  std::string_view classCode, std::string_view entry1, std::string_view entry2) {
  WriteVerbReading(x, form, lemma, stem, classCode, 'H', '\x09', entry1, entry2);
}

// "is"/"are about to" before a verb's base form says what will happen next,
// "op het punt staan om ... te": "The system is about to restart" is "Het
// systeem staat op het punt om te herstarten", not "is ongeveer om te
// herstarten". The form of "be" becomes "staan" in its tense, "about" the
// phrase; "to" stays the infinitive's "om ... te".
void AboutToRule(long i) {
  if (!(Form(i) == "about" && i > 2 && i < WC() - 2 && Form(i + 1) == "to" && HasBaseVerbReading(i + 2) &&
        !Form(i + 2).EndsWith("ing"))) {
    return;
  }
  const long be = i - 1;
  if (!IsOneOf(Form(be), {"is", "are", "was", "were"})) return;
  // A subject right before the form of "be": not a question, not "there is".
  if (IsOneOf(Form(be - 1), {"there", ",", "(", "not", "and", "or", "but"}) || Has(be - 1, "2")) return;
  const bool past = IsOneOf(Form(be), {"was", "were"});
  const bool plural = Form(be) == "are" || Form(be) == "were";
  // Stem "sta", class 9, inflection record 122 ("staat", "staan", "stond",
  // "stonden"), as the dictionary gives "stand".
  MakeVerbOfBe(be, past ? "stood" : (plural ? "stand" : "stands"), "stand", "sta",
               past     ? "2"
               : plural ? "0"
                        : " ",
               "02", std::string_view("\x03\x7A", 2));
  KeepFirst(i);
  SetText(i, "op het punt");
  SetGC(i, "d");
  KeepVerbAfterIdiom(i + 2);
}

// A person who "is right" has it right, "gelijk hebben": "You are right" is
// "U hebt gelijk", not "U bent recht". Only a personal pronoun before the
// form of "be" and nothing but the clause's end, "about" or "that" after
// "right" ("the right one", "right here" stay).
void BeRightRule(long i) {
  if (!(Form(i) == "right" && i > 2 && i <= WC())) return;
  const long be = i - 1;
  if (!IsOneOf(Form(be), {"is", "are", "am", "was", "were"})) return;
  if (!IsOneOf(Form(be - 1), {"you", "i", "we", "they", "he", "she"})) return;
  if (!(i == WC() || IsOneOf(Form(i + 1), {".", ",", ";", ":", "!", ")", "about", "that", "and", "but"}))) return;
  const bool past = IsOneOf(Form(be), {"was", "were"});
  const bool third = IsOneOf(Form(be - 1), {"he", "she"});
  // Stem "hebb", class 9, inflection record 80 ("heeft", "hebt", "had"), as
  // the dictionary gives "have".
  MakeVerbOfBe(be,
               past    ? "had"
               : third ? "has"
                       : "have",
               "have", "hebb",
               past    ? "2"
               : third ? " "
                       : "0",
               "01", std::string_view("\x02\x50", 2));
  KeepFirst(i);
  SetText(i, "gelijk");
  SetGC(i, "d");
  // The forms written here are trigger words: the rules they trigger are
  // tried from now on, as if the words had been typed.
  TriggerWordsPresent |= Trigger("have") | Trigger("had");
}

// Fixed phrases of English that act as a modal before a verb's base form:
// - "had better" after a personal pronoun is advice, "kunnen ... beter":
//   "You had better check the log" is "U kunt beter het logboek
//   controleren", not "U had betere controle".
// - "is"/"are supposed to" is what ought to happen, "moeten": "The server
//   is supposed to restart" is "De server moet herstarten", not "wordt
//   aangenomen om te herstarten".
// A past "was supposed to" is left as it is.
void ModalIdiomRule(long i) {
  if (i < 2 || i > WC() - 3) return;
  if (Form(i) == "had" && Form(i + 1) == "better" && HasBaseVerbReading(i + 2) && !Form(i + 2).EndsWith("ing") &&
      IsOneOf(Form(i - 1), {"you", "we", "they", "i", "he", "she", "it"})) {
    // Stem "kunn", class 32, inflection record 93: "kan", "kunt", "kunnen".
    WriteModal(i, "can", "kunn", '\x20', std::string_view("\x02\x5D", 2));
    KeepFirst(i + 1);
    First(i + 1).Form = "better";
    SetText(i + 1, "beter");
    SetGC(i + 1, "d");
    KeepVerbAfterIdiom(i + 2);
    return;
  }
  if (!(IsOneOf(Form(i), {"supposed", "said"}) && Form(i + 1) == "to" && HasBaseVerbReading(i + 2) &&
        !Form(i + 2).EndsWith("ing"))) {
    return;
  }
  const bool negated = Form(i - 1) == "not";
  long be = negated ? i - 2 : i - 1;
  // "are therefore said to", "is often said to".
  if (Form(i) == "said") {
    while (be > 2 && IsOneOf(Form(be), {"therefore", "thus", "also", "often", "sometimes", "usually", "generally",
                                        "commonly", "then"})) {
      --be;
    }
  }
  if (be < 2 || !IsOneOf(Form(be), {"is", "are"})) return;
  // A subject right before the form of "be": not a question, not "there is".
  if (IsOneOf(Form(be - 1), {"there", ",", "(", "and", "or", "but"}) || Has(be - 1, "2")) return;
  if (Form(i) == "said") {
    // "said to be" + a state keeps "be" the copula: "zou defect zijn", not
    // the passive's "worden".
    if (Form(i + 2) == "be" && HasPartText(i + 2, "zijn")) {
      DeleteReadingsWhere(i + 2, [i](const TReading& r) {
        return r.PartsAllocated < 1 || GetPartText(i + 2, r.Parts[1]).view() != "zijn";
      });
      if (i + 3 < WC() && Count(i + 3) >= 2 && Has(i + 3, "a")) Keep(i + 3, 'a');
    }
    // What is said of a thing is told as hearsay, "zou"/"zouden": "are
    // said to provide the virtual package" is "zouden het virtuele pakket
    // leveren", not "worden gezegd om ... te leveren". Stem "zull", class
    // 8, inflection record 168, in the past of "would".
    WriteModal(be, "would", "zull", '\x08', std::string_view("\x02\xA8", 2));
  } else {
    // Stem "moet", class 72, inflection record 139: "moet", "moeten".
    WriteModal(be, "should", "moet", '\x48', std::string_view("\x02\x8B", 2));
  }
  WriteNothingAtAll(i);
  WriteNothingAtAll(i + 1);
  KeepVerbAfterIdiom(i + 2);
}

// A program "calls" a function, a method, a script or a hook: "aanroepen"
// ("Before calling this function, ..." is "Voor het aanroepen van deze
// functie", not "het bellen van"). The object follows within a few
// articles, adjectives and names; elsewhere the particle verb goes, so
// that "call" keeps its other senses.
void CallOfRoutineRule(long i) {
  if (!(Lemma(i) == "call" && Has(i, "v") && Count(i) >= 2 && i < WC())) return;
  bool routine = false;
  for (long x = i + 1; x <= WC() && x <= i + 4 && !routine; ++x) {
    if (IsOneOf(Lemma(x), {"function", "method", "script", "hook", "routine", "subroutine", "procedure", "callback",
                           "handler", "api", "syscall", "constructor", "destructor", "program", "command"})) {
      routine = true;
      break;
    }
    if (!(IsOneOf(Form(x), {"the", "a", "an", "this", "that", "these", "those", "its", "their", "your", "each", "every",
                            "any"}) ||
          Has(x, "a") || ReadingAt(W(x)).Source == 0)) {
      break;
    }
  }
  // A routine called by something or at some moment is called passively:
  // "called by the main loop", "is called from the hook", "is called when
  // the window closes" are "aangeroepen"; a person being phoned is rare in
  // a manual, and a thing named ("is called grep") takes none of these
  // words after it.
  bool passiveRoutine = false;
  if (!routine && Form(i) == "called") {
    long be = i - 1;
    while (be > 1 && Has(be, "d") && Form(be).EndsWith("ly")) --be;
    if (be > 1 && IsOneOf(Form(be), {"not", "also", "only", "then", "still", "first", "never", "always"})) --be;
    const bool passive = be >= 1 && IsOneOf(Form(be), {"is", "are", "was", "were", "be", "been", "being"});
    passiveRoutine = IsOneOf(Form(i + 1), {"by", "from"}) ||
                     (passive && IsOneOf(Form(i + 1), {"with", "when", "whenever", "once", "twice", "before", "after",
                                                       "during", "at", "via", "automatically", "directly", "again",
                                                       "internally", "repeatedly", "if", "for", "until"}));
  }
  const auto aanroepenAs = [i](const TReading& r, std::string_view code) {
    return r.PartsAllocated >= 1 && r.Parts[1].GrammarCode == code && r.Parts[1].ParticleNumber == 1 &&
           GetPartText(W(i), r.Parts[1]).view() == "roep";
  };
  if (passiveRoutine) {
    // The participle alone: "scripts, called by dpkg" is "aangeroepen door
    // dpkg", no past tense of the verb.
    bool participle = false;
    for (const TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) participle |= aanroepenAs(*r, "w");
    if (participle) {
      DeleteReadingsWhere(i, [&aanroepenAs](const TReading& r) { return !aanroepenAs(r, "w"); });
      return;
    }
  }
  DeleteReadingsWhere(i, [&aanroepenAs, routine](const TReading& r) {
    const bool aanroepen = aanroepenAs(r, "v");
    // Before its object the -ing form is the verb, not "bellende".
    const bool verbOrParticiple = r.PartsAllocated >= 1 && IsOneOf(r.Parts[1].GrammarCode, {"v", "r"});
    return routine ? verbOrParticiple && !aanroepen : aanroepen;
  });
}

// A passive "called" before what the thing is named names it: "The tool is
// called grep", "Such files are called templates", "This is often called
// a wrapper" are "wordt ... genoemd" (noemen), not "gebeld". A routine that
// is called keeps "aanroepen": a preposition, a clause or an adverb of how
// and when after the participle ("is called by the hook", "is called when
// ...", "is called once") leaves the word alone, and so does the object of
// a routine found before the rule (call-of-routine).
void PassiveCalledNamesRule(long i) {
  if (!(Form(i) == "called" && Has(i, "v") && i > 2 && i < WC() && HasPartText(i, "bel"))) return;
  long be = i - 1;
  while (be > 1 &&
         IsOneOf(Form(be), {"also",         "often",      "usually", "sometimes", "commonly", "simply", "generally",
                            "typically",    "normally",   "just",    "still",     "now",      "then",   "traditionally",
                            "collectively", "frequently", "thus",    "therefore", "rightly",  "not"})) {
    --be;
  }
  if (!IsOneOf(Form(be), {"is", "are", "was", "were", "be", "been", "being"})) return;
  const long n = i + 1;
  if (IsOneOf(Form(n), {",",          ".",        ":",       ";",           "(",        ")",
                        "by",         "with",     "without", "to",          "for",      "from",
                        "in",         "into",     "on",      "at",          "after",    "before",
                        "when",       "whenever", "while",   "if",          "once",     "twice",
                        "again",      "first",    "last",    "only",        "directly", "automatically",
                        "as",         "and",      "or",      "but",         "which",    "that",
                        "during",     "until",    "via",     "through",     "upon",     "up",
                        "out",        "off",      "back",    "here",        "there",    "every",
                        "each",       "whether",  "so",      "because",     "since",    "instead",
                        "internally", "later",    "right",   "immediately", "shortly",  "soon"}) ||
      (Form(n).EndsWith("ly") && Has(n, "d") && !Has(n, "n") && !Has(n, "a"))) {
    return;
  }
  DeleteReadingsWhere(i, [i](const TReading& r) { return GetPartText(i, r.Parts[1]).view() != "bel"; });
  for (TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) SetPartText(W(i), 1, *r, "noem");
  // The name is a noun phrase: its noun/verb words are nouns ("is usually
  // called a child process", not "een kind verwerken").
  for (long x = n; x <= WC() && x <= n + 4; ++x) {
    const std::string_view f = Form(x).view();
    const bool letter = !f.empty() && ((f[0] >= 'a' && f[0] <= 'z') || (f[0] >= 'A' && f[0] <= 'Z'));
    if (!letter ||
        IsOneOf(Form(x), {"and", "or", "because", "since", "when", "if", "will", "can", "may", "must", "should",
                          "would", "could"}) ||
        (Has(x, "p") && !Has(x, "n"))) {
      break;
    }
    if (Count(x) >= 2 && Has(x, "n") && Has(x, "v")) Drop(x, 'v');
  }
}

// A capital "A" opening the sentence before a verb in "-s" is a thing
// named by its letter, not the article: "A precedes B", "A contains the
// list" ("A gaat B vooraf", not "Een gaat ..."). The article cannot stand
// before such a form: a word that is also a noun counts only when a letter
// name or the end follows it ("A breaks B"), so that "A bus stops" and "A
// series follows" keep their article.
void OpeningLetterNameRule(long i) {
  if (!(i == 1 && WC() >= 3 && Form(1) == "a" && Capitalised(1) && Count(2) >= 1)) return;
  const auto& verb = Form(2);
  const bool be = IsOneOf(verb, {"is", "has", "was", "does"});
  if (!(be || Has(2, "v"))) return;
  if (!(be || (verb.EndsWith("s") && verb.Length() > 2))) return;
  if (!be && Has(2, "n") && Form(3).Length() != 1) return;
  KeepFirst(1);
  First(1).Form = "A";
  First(1).Lemma = "A";
  WriteText(1, "A");
  SetGC(1, "n");
  SetClass(1, "4");
  if (!be && Count(2) >= 2) Keep(2, 'v');
}

// "each time" and "every time" before a clause's subject open that clause:
// "Each time you save the file, ..." is "Telkens als u het bestand
// opslaat, ...", a subordinate clause with its verb last, not "Elke keer u
// slaat ... op". The subject is a personal pronoun or a noun phrase opened
// by a determiner, and a verb follows it before the clause's comma; without
// one the words stay the adverbial phrase ("It fails each time").
void EachTimeClauseRule(long i) {
  if (!(IsOneOf(Form(i), {"each time", "every time"}) && i < WC() - 2)) return;
  if (IsOneOf(Form(i - 1), {"at", "for", "in", "by", "on", "from", "of", "with", "to", "the", "a"})) return;
  // "Every time that a user logs in": the "that" goes, "telkens als" opens
  // the clause.
  const bool that = Form(i + 1) == "that";
  const long s = that ? i + 2 : i + 1;
  const bool pronoun = IsOneOf(Form(s), {"you", "we", "they", "he", "she", "it", "i", "someone", "somebody", "one"});
  const bool determiner = IsOneOf(Form(s), {"the", "a", "an", "this", "that", "these", "those", "your", "its", "their",
                                            "our", "my", "his", "her", "some", "any"});
  if (!pronoun && !determiner) return;
  bool verb = false;
  for (long x = s + 1; x <= WC() && x <= s + 6 && !verb; ++x) {
    if (IsOneOf(Form(x), {",", ".", ";", ":"})) break;
    verb = Has(x, "v");
    if (pronoun) break;
  }
  if (!verb) return;
  // With "that" written, "that" takes the conjunction and the words before
  // it are left empty.
  const long c = that ? i + 1 : i;
  if (that) WriteNothingAtAll(i);
  KeepFirst(c);
  TReading& r = First(c);
  r.PartsUsed = 1;
  r.PartsAllocated = 1;
  SetText(c, "telkens als");
  SetGC(c, "2");
  r.Parts[1].OriginalGrammarCode = "2";
  SetClass(c, "");
}

// The word just inserted at s is the conjunction "that", written "dat".
void WriteInsertedThat(long s) {
  TReading& that = First(s);
  that.Form = "that";
  that.Lemma = "that";
  TTranslationPart& p = that.Parts[1];
  p.GrammarCode = "2";
  p.OriginalGrammarCode = "2";
  SetPartText(W(s), 1, that, "dat");
}

// "make sure" takes a clause whose "that" English may leave out: "Make sure
// the disk is mounted" is "Zorg dat de schijf is aangekoppeld", a
// subordinate clause with its verb last, not "Zorg de schijf wordt ...".
// The "that" goes in where a subject follows (a personal pronoun, or a
// determiner opening a noun phrase with a verb after it), so that the
// clause reads as the one with "that" written.
void ThatAfterMakeSureRule(long i) {
  if (!(Lemma(i) == "make sure" && i < WC() - 2)) return;
  const long s = i + 1;
  const bool pronoun = IsOneOf(Form(s), {"you", "we", "they", "he", "she", "it", "i", "there"});
  const bool determiner = IsOneOf(Form(s), {"the", "a", "an", "this", "these", "those", "your", "its", "their", "our",
                                            "my", "his", "all", "each", "every", "no", "any", "both"});
  if (!pronoun && !determiner) return;
  bool verb = false;
  // After a pronoun, adverbs may stand before its verb ("Make sure you
  // never send ...").
  long v = s + 1;
  while (pronoun && v < WC() - 1 &&
         (IsOneOf(Form(v), {"never", "always", "also", "only", "still", "already", "first", "really"}) ||
          (Form(v).EndsWith("ly") && Form(v).Length() > 3 && Has(v, "d")))) {
    ++v;
  }
  for (long x = v; x <= WC() && x <= s + 6 && !verb; ++x) {
    if (IsOneOf(Form(x), {",", ".", ";", ":", "(", "to"})) break;
    verb = Has(x, "v") && (pronoun || x > s + 1);
    if (pronoun) break;
  }
  if (!verb || !InsertWord(W(s))) return;
  // After a pronoun the word is its verb ("Make sure it works").
  if (pronoun && Count(v + 1) >= 2) Keep(v + 1, 'v');
  WriteInsertedThat(s);
}

// A verb of thinking or saying takes its clause without "that" as well:
// "I think you are right" is "Ik denk dat u gelijk hebt", "This means you
// must reboot" "Dit betekent dat u moet herstarten", a subordinate clause
// with its verb last. Only a subject pronoun with a verb right after it
// opens such a clause; a noun after the verb may be its object ("Check the
// log files"), and a verb of seeing takes a pronoun object before an
// infinitive ("see it run"), so those are left alone.
void ThatLeftOutAfterVerbOfThinkingRule(long i) {
  if (!(i < WC() - 2 && Has(i, "v") && Has(i + 2, "v"))) return;
  const long s = i + 1;
  if (!IsOneOf(Form(s), {"you", "we", "they", "he", "she", "it", "i", "there"})) return;
  bool thinking = false;
  for (const TReading* r = FirstReadingOf(W(i)); r != nullptr && !thinking; r = r->Next) {
    thinking = r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" &&
               IsOneOf(r->Lemma, {"think",    "believe", "assume",  "suppose",   "hope",      "mean",    "know",
                                  "say",      "ensure",  "expect",  "guess",     "find",      "realize", "realise",
                                  "remember", "note",    "suggest", "recommend", "guarantee", "claim",   "imply",
                                  "indicate", "feel",    "agree",   "imagine"});
  }
  // The verb itself is finite or follows a modal or "to"; an -ing form may
  // be a noun ("the meaning").
  // ("it" after "find" or "feel" before a predicate is their object, "find
  // it useful": the verb required after the pronoun rules it out.)
  if (!thinking || Form(i).EndsWith("ing")) return;
  if (!InsertWord(W(s))) return;
  if (Count(i) >= 2) Keep(i, 'v');
  if (Count(s + 2) >= 2) Keep(s + 2, 'v');
  WriteInsertedThat(s);
}

void ToAfterQuestionWordRule(long i) {
  if (!(Form(i) == "to" && Count(i) >= 2 && Has(i, "1") && i >= 2 && i < WC() - 1)) return;
  if (!IsOneOf(Form(i - 1), {"how", "where", "what", "when", "whether"})) return;
  const long g = i + 1;
  if (!HasBaseVerbReading(g)) return;
  Keep(i, '1');
  if (Count(g) >= 2) Keep(g, 'v');
}

// "to" right after a finite "be" before a verb's base form that has its
// object after it names what the subject is: "the default is to place
// options at the beginning" is "om opties ... te plaatsen", not "naar de
// plaats opties". The object must follow (an article, a determiner, a
// pronoun or a plural noun), so that a place or a receiver stays a
// phrase: "is to the left", "is to page 5".
bool OpensObjectAfterVerb(long x) {
  if (x >= WC()) return false;
  if (Has(x, "t") || IsOneOf(Form(x), {"this", "these", "that", "those", "your", "its", "their", "our", "his",
                                      "her", "my", "all", "any", "some", "each", "every", "it", "them", "you"})) {
    return true;
  }
  return Has(x, "n") && Form(x).EndsWith("s") && Form(x) != Lemma(x);
}

void ToAfterBeRule(long i) {
  if (!(Form(i) == "to" && Count(i) >= 2 && Has(i, "1") && i >= 3 && i < WC() - 2)) return;
  if (!IsOneOf(Form(i - 1), {"is", "are", "was", "were"})) return;
  const long g = i + 1;
  if (!HasBaseVerbReading(g) || !OpensObjectAfterVerb(g + 1)) return;
  Keep(i, '1');
  if (Count(g) >= 2) Keep(g, 'v');
}

// "to" after "want" or "wish" is its infinitive's, and a word after it
// with a verb's base form is that verb, whatever follows it: "the color
// that you want to use to fill the area" is "die u wilt gebruiken", not
// "naar het gebruik".
void ToAfterWantRule(long i) {
  if (!(Form(i) == "to" && Count(i) >= 2 && Has(i, "1") && i >= 2 && i < WC() - 1)) return;
  if (!IsOneOf(Form(i - 1), {"want", "wants", "wanted", "wish", "wishes", "wished"})) return;
  const long g = i + 1;
  if (!HasBaseVerbReading(g) || Form(g).EndsWith("ing")) return;
  Keep(i, '1');
  if (Count(g) >= 2) Keep(g, 'v');
  // "wish to" is "willen" with the bare infinitive, and from here on read
  // as "want to" is: "if you wish to save it" is "als u het wilt opslaan",
  // not "wenst om ... op te slaan".
  if (HasPartText(i - 1, "will")) {
    DeleteReadingsWhere(i - 1, [i](const TReading& r) { return GetPartText(i - 1, r.Parts[1]).view() != "will"; });
    for (TReading* r = FirstReadingOf(W(i - 1)); r != nullptr; r = r->Next) r->Lemma = "want";
  }
}

// "to" opening the sentence or a clause after a comma, or after a
// predicate adjective, a participle or a noun, before a word with a verb's
// base form that has its object after it, is the infinitive's: "it is not
// necessary to mirror all of the archive" is "om het hele archief te
// spiegelen", "a tool to speed up the boot process" "om ... te versnellen",
// "To help you ..." "Om u te helpen", not "naar de spiegelserver". The
// object must follow at once (a determiner or a pronoun; after a particle
// too), so that a goal stays a phrase ("changed to mirror mode"). A plural
// noun as the object only counts after a participle or adjective that
// names a purpose or a need, or at a clause's start: after a noun or a
// word of direction it is a compound ("add it to package lists").
bool OpensObjectRightAfter(long x) {
  if (x >= WC()) return false;
  return Has(x, "t") || IsOneOf(Form(x), {"this", "these", "that", "those", "your", "its", "their", "our", "his",
                                          "her", "my", "all", "any", "some", "each", "every", "it", "them", "you",
                                          "him", "us", "me"});
}

bool IsPluralNounAt(long x) {
  return x < WC() && Has(x, "n") && Form(x).EndsWith("s") && Form(x) != Lemma(x) && !Has(x, "t");
}

void ToInfinitiveAfterPredicateRule(long i) {
  if (!(Form(i) == "to" && Count(i) >= 2 && Has(i, "1") && i < WC() - 2)) return;
  const long g = i + 1;
  if (!HasBaseVerbReading(g) || Form(g).EndsWith("ing")) return;
  long o = g + 1;
  // A separable verb's particle stands between the verb and its object.
  if (IsOneOf(Form(o), {"up", "out", "off", "down", "back"}) && o < WC() - 1) ++o;
  const bool start = i == 1 || IsOneOf(Form(i - 1), {",", ";", ":", "("});
  const bool predicate = i > 1 && !start && Count(i - 1) >= 1 && (Has(i - 1, "a") || Has(i - 1, "s") ||
                                                                   Has(i - 1, "r") || Has(i - 1, "w"));
  // A word no dictionary knows is a name: "uses startpar to speed up ...".
  // A noun that may be a verb too is one after a determiner: "no attempt
  // to fix them".
  const bool noun = i > 1 && !start && !predicate &&
                    ((Count(i - 1) >= 1 && Has(i - 1, "n") &&
                      (!Has(i - 1, "v") || (i > 2 && (Has(i - 2, "t") || IsOneOf(Form(i - 2), {"no", "any", "some",
                                                                                            "this", "that", "its",
                                                                                            "your", "their"}))))) ||
                     (Count(i - 1) == 0 && Form(i - 1).Length() > 1) ||
                     // or after a noun of a compound: "an IRC channel to support ...".
                     (i > 2 && Has(i - 1, "n") && !Has(i - 2, "v") && !Has(i - 2, "t") &&
                      (Has(i - 2, "n") || Count(i - 2) == 0)));
  // A second infinitive joined to a first: "..., but to unset all variables".
  const bool joined = i > 2 && IsOneOf(Form(i - 1), {"and", "or", "but"});
  // A verb right before "to" takes the infinitive where an object pronoun
  // follows the noun/verb word, which no noun has right after it: "will
  // refuse to use it" is "zal weigeren het te gebruiken", not "naar het
  // gebruik".
  const bool afterVerb = i > 1 && !start && Has(i - 1, "v") && IsOneOf(Form(o), {"it", "them", "him", "me", "us"});
  if (!start && !predicate && !noun && !joined && !afterVerb) return;
  // A gerund before the comma that closes an opening purpose clause
  // ("To help you in building ..., ...") leaves the clause's end unclear;
  // an -ing word after an article or a determiner is a noun's modifier
  // ("To change the sorting policy, ...") and leaves it clear.
  if (i == 1) {
    for (long x = g + 1; x < WC() && Form(x) != ","; ++x) {
      if (FirstWordEndsInIng(x) && Has(x, "v") && !OpensObjectRightAfter(x - 1)) return;
    }
  }
  // Words that take "to" before a phrase: a goal, a likeness or a cause;
  // not before a verb with "it" or "them" after it, which no goal's noun has
  // ("spaces added to fill it out": "om het op te vullen").
  const bool pronounObject = IsOneOf(Form(o), {"it", "them"});
  if (i > 1 && !pronounObject &&
      IsOneOf(Form(i - 1), {"similar", "equal", "close", "next", "due", "according", "related", "prior",
                            "relative", "identical", "subject", "contrary", "equivalent", "opposed",
                            "compared", "corresponding", "belonging", "pointing", "referring", "set",
                            "sent", "added", "moved", "copied", "attached", "applied", "limited",
                            "restricted", "connected", "linked", "assigned", "mapped", "changed",
                            "converted", "upgraded", "downgraded", "switched", "redirected", "directed",
                            "given", "shown", "known", "exposed", "addressed", "delivered", "passed"})) {
    return;
  }
  const bool purposeWord =
      start || (predicate && IsOneOf(Form(i - 1), {"used", "needed", "required", "necessary", "possible", "able",
                                                   "designed", "intended", "meant", "made", "provided", "written",
                                                   "run", "executed", "called", "invoked", "allowed", "free",
                                                   "easy", "difficult", "hard", "useful", "enough", "unable"}));
  // An adjective before a plural noun opens an object as well: "a channel to
  // support German users".
  const bool adjectivePlural = o < WC() - 1 && Has(o, "a") && !Has(o, "v") && IsPluralNounAt(o + 1);
  // An opening purpose clause closed by a comma, with the main clause's
  // subject or instruction after it, holds its verb whatever follows the
  // verb: "To use encryption, you have to ..." ("Om versleuteling te
  // gebruiken"), "To check if the file is valid, run ...". ("To date, ..."
  // has nothing between its word and the comma.)
  bool openingPurpose = false;
  if (i == 1) {
    long x = g + 1;
    while (x < WC() && Form(x) != ",") ++x;
    openingPurpose = x > g + 1 && x < WC() - 1 &&
                     (IsOneOf(Form(x + 1), {"you", "we", "they", "it", "i", "one", "this", "the", "a", "an"}) ||
                      (HasBaseVerbReading(x + 1) && !Has(x + 1, "n")));
  }
  // A name no dictionary knows, typed in capitals or with a capital, is an
  // object as well: "configure your system to use ISDN" ("om ISDN te
  // gebruiken").
  const bool nameObject = o < WC() && Count(o) == 0 && Form(o).Length() >= 2 && (AllCapitals(o) || Capitalised(o));
  if (!(OpensObjectRightAfter(o) || (purposeWord && IsPluralNounAt(o)) || adjectivePlural || openingPurpose ||
        nameObject)) {
    return;
  }
  Keep(i, '1');
  if (Count(g) >= 2) Keep(g, 'v');
  // A participle right after an article's noun names what the noun is
  // for, not a past verb: "the colour used to display warnings" is "de
  // kleur gebruikt om ... weer te geven".
  if (predicate && i > 3 && Count(i - 1) >= 2 && Has(i - 1, "r") && Has(i - 2, "n") &&
      (Has(i - 3, "t") || Has(i - 3, "a") || Has(i - 3, "n"))) {
    Keep(i - 1, 'r');
  }
}

// "to" after the object of a verb that names a means ("use", "press",
// "run", ...) opens a purpose infinitive, even when the noun/verb word after
// it has a bare noun phrase for its object: "use the command su to gain root
// privileges" is "om rootrechten te verkrijgen", not "naar de winst". Verbs
// that send their object somewhere ("add", "move", "set") keep "to" as the
// preposition: "add the packages to package lists". The verb after "to"
// may be read as a noun or as an adjective as well: "Select the file to
// open" is "Selecteer het te openen bestand", not "naar openen".
bool TakesPurposeAfterObject(long v) {
  // ("used ... to" may be the habit "used to" read apart: left alone.) A
  // verb of permitting takes the same "om ... te" after its object ("allowing
  // you to fill areas": "staat u toe om gebieden te vullen").
  return Has(v, "v") && Form(v) != "used" && IsOneOf(Lemma(v), {"use", "press", "type", "run", "execute", "need", "require", "select",
                                           "choose", "click", "hit", "allow", "enable", "permit"});
}

void PurposeToAfterObjectRule(long i) {
  if (!(Form(i) == "to" && Count(i) >= 2 && Has(i, "1") && i >= 3 && i < WC() - 1)) return;
  const long g = i + 1;
  if (!(Has(g, "v") && (Has(g, "n") || Has(g, "a")) && !Form(g).EndsWith("s"))) return;
  if (!HasBaseVerbReading(g)) return;
  // The object: a few words back to the verb, with no preposition,
  // conjunction or punctuation between.
  for (long b = i - 2; b >= 1 && b >= i - 5; --b) {
    if (TakesPurposeAfterObject(b)) {
      Keep(i, '1');
      if (Count(g) >= 2) Keep(g, 'v');
      return;
    }
    if (IsOneOf(Form(b), {",", ".", ":", ";", "(", ")", "and", "or", "that", "which"}) ||
        (Count(b) <= 1 && IsOneOf(GC(b), {"p", "c", "2"}))) {
      return;
    }
  }
}

// An -ing word with a verb reading that opens the sentence and is the
// subject of its singular verb is the gerund, a Dutch infinitive used as a
// noun: "Pressing q will open the menu" is "Het indrukken van q zal ...",
// not "Brandende q ...".
void GerundSubjectRule(long i) {
  if (Count(i) >= 2 && Has(i, "v") && IsGerundSubject(W(i))) Keep(i, 'v');
}

// An -ing word after a noun, with its object or phrase after it, is the
// verb of a participle clause, not the adjective "-end": "the row containing
// this element" is "de rij die dit element bevat", not "de rij bevattend".
void ParticipleClauseAfterNounRule(long i) {
  if (Count(i) >= 2 && (IsParticipleClauseAfterNoun(W(i), true) || IsParticipleClauseAfterComma(W(i), true))) {
    Keep(i, 'v');
  }
}

// "so" after a form of "do" stands for what was just said, as "this"
// does: "To do so, run ..." is "Om dit te doen, ...", "You can do so with
// apt" "U kunt dit met apt doen", never the "dus" of a consequence ("om dus
// te doen"). It is read as "this" from here on. "do so that" keeps its
// conjunction.
void DoSoRule(long i) {
  if (!(Form(i) == "so" && Count(i) >= 1 && i > 1 && IsOneOf(Form(i - 1), {"do", "does", "did", "done", "doing"}))) {
    return;
  }
  if (i < WC() && Form(i + 1) == "that") return;
  KeepFirst(i);
  First(i).Form = "this";
  First(i).Lemma = "this";
  SetText(i, "dit");
  SetGC(i, "n");
  SetClass(i, "4");
}

// "when" or "while" right before an -ing word with a verb reading opens no
// clause of its own: it is the preposition of a gerund ("bij het aanroepen
// van het programma"), and an instruction after its comma stays one ("Bij
// het bekijken van een oplossing, druk op q"). An -ing word with a finite
// verb right after it is the subject of the clause "when" opens: "When
// logging is enabled, ..." ("Als het loggen is ingeschakeld").
void WhenBeforeGerundRule(long i) {
  if (!(IsOneOf(Form(i), {"when", "while"}) && i < WC() - 1 && Form(i + 1).EndsWith("ing") && Has(i + 1, "v"))) return;
  if (i + 2 <= WC() &&
      IsOneOf(Form(i + 2), {"is",    "are",    "was",     "were",     "has",    "have",    "had",      "will",
                            "would", "can",    "could",   "may",      "might",  "must",    "should",   "does",
                            "did",   "is not", "was not", "will not", "cannot", "can not", "does not", "has not"})) {
    return;
  }
  KeepFirst(i);
  SetGC(i, "p");
}

// The -ing word at i after "keep" or "continue" becomes the infinitive of
// "blijven", the verb's modal sense, which puts it at the end of the clause
// without "te". An -ing word of a state before a bare noun is its adjective
// ("keep existing files": "bestaande bestanden behouden"), and a verb with
// no "blijven" reading is left as it is.
void KeepGoingOnWithInfinitive(long i) {
  const long v = i - 1;
  if (!HasPartText(W(v), "blijv")) return;
  // A finite "keep" only: after "to" or a modal the two infinitives and
  // the modal's would need a cluster of three verbs ("zal blijven
  // klagen"), which the verb groups do not build.
  long b = v - 1;
  while (b > 1 && (Form(b).EndsWith("ly") || IsOneOf(Form(b), {"not", "even", "also", "still", "just", "only"}))) --b;
  if (b >= 1 && IsOneOf(Form(b), {"to", "will", "would", "can", "could", "may", "might", "must", "shall", "should",
                                  "cannot", "will not", "can not", "do not", "does not"})) {
    return;
  }
  if (i < WC() && IsOneOf(Form(i), {"existing", "missing", "remaining", "pending", "matching", "following", "running",
                                    "working", "corresponding", "conflicting", "changing", "growing"})) {
    const long n = i + 1;
    if (Has(n, "n") && !Has(n, "v") && !IsEnglishSubjectPronoun(W(n)) &&
        !IsOneOf(Form(n), {"it", "them", "this", "that", "the", "a", "an"})) {
      return;
    }
    if (Has(n, "a") && !Has(n, "d")) return;
  }
  DeleteReadingsWhere(v, [v](const TReading& r) {
    return r.PartsAllocated >= 1 && GetPartText(W(v), r.Parts[1]).view() != "blijv";
  });
  Keep(i, 'v');
  for (TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1 || r->Parts[1].GrammarCode != "v") continue;
    r->Form = r->Lemma;
    r->Parts[1].ClassCode = "0";
  }
}

// The word before the -ing word at i is a problem had: "have problems",
// "has no trouble", "had any difficulty".
bool ProblemHadBefore(long i) {
  if (!(i > 2 && IsOneOf(Form(i - 1), {"problems", "problem", "trouble", "difficulty", "difficulties"}))) return false;
  long h = i - 2;
  if (h > 1 && IsOneOf(Form(h), {"no", "any", "some", "serious", "similar", "more"})) --h;
  return IsOneOf(Form(h), {"have", "has", "had", "having"});
}

// An -ing word right after "try", "start", "begin" or "consider" is the
// verb's object, which Dutch says as an infinitive with "te": "Try
// restarting the server" is "Probeer de server te herstarten", "Start
// typing the name" "Begin de naam te typen", "Consider using a different
// option" "Overweeg om een andere optie te gebruiken", not "Probeer
// herstarten de server"; "This means giving root rights" "Dit betekent om
// rootrechten te geven". A "to" goes before the -ing word, which takes its
// verb's base form, so that the infinitive rules read "try to restart".
// After "stop" the gerund is the object of "met": "Stop running the
// program" is "Stop met het uitvoeren van het programma". After "keep" and
// "continue" it is what goes on, "blijven" with a bare infinitive at the
// end of the clause: "Keep typing until ..." is "Blijf typen tot ...", "the
// service continues running" "de dienst blijft draaien", not "Houd typend"
// or "gaat draaiend door". What one has trouble with takes "met" too: "If
// you have problems booting" is "Als u problemen met het opstarten hebt",
// not "Als u hebt problemen starten op". A verb of permitting takes its
// gerund object as "om ... te" too: "Many BIOSes allow booting from the
// network" is "Veel BIOS'en staan toe om vanaf het netwerk op te starten",
// not "staan startend ... op toe"; an -ing adjective before its noun stays
// the object's adjective ("allows existing users").
void GerundAfterVerbRule(long i) {
  const bool problem = ProblemHadBefore(i);
  if (!(i > 1 && i < WC() && FirstWordEndsInIng(i) && Form(i).Pos(" ") == 0 && Has(i, "v") &&
        (Has(i - 1, "v") || problem) && DecorationAt(i) % 3 == 0)) {
    return;
  }
  const auto& verb = Form(i - 1);
  const bool te =
      IsOneOf(verb, {"try", "tries", "tried", "start", "starts", "started", "begin", "begins", "began", "consider",
                     "considers", "considered", "means"}) ||
      (IsOneOf(verb, {"allow", "allows", "allowed", "permit", "permits", "permitted"}) && Form(i + 1) != "of" &&
       !(i + 1 < WC() && Has(i + 1, "n") &&
         IsOneOf(Form(i),
                 {"existing", "missing", "remaining", "pending", "matching", "following", "corresponding",
                  "conflicting", "incoming", "outgoing", "underlying", "resulting", "upcoming", "preceding"})));
  const bool met = IsOneOf(verb, {"stop", "stops", "stopped"}) || problem;
  const bool start = IsOneOf(verb, {"start", "starts", "started"});
  const bool consider = IsOneOf(verb, {"consider", "considers", "considered"});
  const bool goesOn = IsOneOf(verb, {"keep", "keeps", "kept", "continue", "continues", "continued"});
  if (!te && !met && !goesOn) return;
  // A passive or a participle before a noun reads otherwise ("the process
  // started using the file" has its own subject): the verb opens the
  // sentence, follows a subject pronoun, a modal or "to", or a noun of its
  // own is its subject ("the program starts using").
  if (i > 2 && IsOneOf(Form(i - 2), {"is", "are", "was", "were", "be", "been", "being"})) return;
  // The -ing word has a verb reading with a lemma of its own.
  bool verbReading = false;
  for (const TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Lemma != r->Form) verbReading = true;
  }
  if (!verbReading) return;
  if (goesOn) {
    KeepGoingOnWithInfinitive(i);
    return;
  }
  if (!InsertWord(W(i))) return;
  TReading& marker = First(i);
  TTranslationPart& p = marker.Parts[1];
  if (te) {
    marker.Form = "to";
    marker.Lemma = "to";
    p.GrammarCode = "1";
    p.OriginalGrammarCode = "1";
    SetPartText(W(i), 1, marker, "te");
  } else {
    marker.Form = "with";
    marker.Lemma = "with";
    p.GrammarCode = "p";
    p.OriginalGrammarCode = "p";
    p.ClassCode = "4";
    p.OriginalClassCode = "4";
    SetPartText(W(i), 1, marker, "met");
  }
  const long g = i + 1;
  Keep(g, 'v');
  if (te) {
    for (TReading* r = FirstReadingOf(W(g)); r != nullptr; r = r->Next) {
      if (r->PartsAllocated < 1 || r->Parts[1].GrammarCode != "v") continue;
      r->Form = r->Lemma;
      r->Parts[1].ClassCode = "0";
    }
  }
  // "start" with an infinitive is "beginnen", "consider" "overwegen".
  const std::string_view sense = start ? "begin" : consider ? "overweg" : "";
  if (!sense.empty() && HasPartText(W(i - 1), sense)) {
    DeleteReadingsWhere(i - 1, [i, sense](const TReading& r) {
      return r.PartsAllocated >= 1 && GetPartText(W(i - 1), r.Parts[1]).view() != sense;
    });
  }
}

// "using" with a noun phrase after a clause that has its verb names the
// means: "configured automatically using DHCP" is "automatisch met behulp
// van DHCP geconfigureerd", "reset passwords using a CSV file" "wachtwoorden
// met behulp van een CSV-bestand herstellen", not "gebruikend DHCP" or a
// relative clause "die een CSV-bestand gebruiken". It stays the verb after
// "be" (the progressive "is using the mouse"), after a preposition or
// "when"/"while" (a gerund: "by using", "when using it"), after a verb that
// takes a gerund ("recommend using"), as a gerund subject and before a
// pronoun or the clause's end.
// The comma that closes a phrase opening the sentence at word 1, within a
// few words and before any verb, clause word or other punctuation; 0 when
// there is none.
long OpeningPhraseComma(long from) {
  for (long x = from; x < WC() && x <= 10; ++x) {
    if (Form(x) == ",") return x > from ? x : 0;
    if (IsOneOf(Form(x), {".",   ";",    ":",   "(",    ")",   "that", "which",  "who",   "if",    "when", "is",  "are",
                          "was", "were", "can", "will", "may", "must", "should", "would", "could", "has",  "have"}) ||
        (Count(x) == 1 && IsOneOf(GC(x), {"v", "2"}))) {
      return 0;
    }
  }
  return 0;
}

// An opening participle clause of means or comparison is a phrase with a
// preposition in Dutch, and the main clause after its comma puts its verb
// second: "Using these tools, it is easy to ..." is "Met behulp van deze
// hulpmiddelen is het eenvoudig om ...", "Compared to the old version,
// this version is faster" "Vergeleken met de oude versie is deze versie
// sneller", not "Gebruikende deze gereedschappen, het is ...".
void OpeningParticipleClauseRule(long i) {
  if (i != 1 || WC() < 5 || IsGerundSubject(W(1))) return;
  // The main clause opens with its subject after the comma, not with a
  // participle of an aside ("Using X, provided by Y, allows ...").
  const auto subjectAfter = [](long c) {
    return c != 0 && c < WC() &&
           (IsEnglishSubjectPronoun(W(c + 1)) ||
            IsOneOf(Form(c + 1), {"it", "there", "the", "a", "an", "this", "these", "that", "those", "each", "all",
                                  "some", "most", "many", "your", "its", "their", "our", "one"}));
  };
  if (Form(1) == "using" && Has(1, "v") && subjectAfter(OpeningPhraseComma(2))) {
    KeepFirst(1);
    SetText(1, "met behulp van");
    SetGC(1, "p");
    SetClass(1, "4");
  } else if (Form(1) == "given" && Form(2) == "that" && WC() > 6) {
    // "Given that the disk is full, ..." gives a reason: "Aangezien de
    // schijf vol is, ...", a subordinate clause with its verb last.
    WriteNothingAtAll(1);
    KeepFirst(2);
    SetText(2, "aangezien");
    SetGC(2, "2");
  } else if (Form(1) == "given" && Form(2) != "that" && subjectAfter(OpeningPhraseComma(2))) {
    // "Given the size of the disk, this is no problem": "Gezien de grootte
    // van de schijf is dit geen probleem" (not "Gegeven ..., dit is").
    KeepFirst(1);
    SetText(1, "gezien");
    SetGC(1, "p");
    SetClass(1, "4");
  } else if (Form(1) == "starting" && IsOneOf(Form(2), {"with", "from"}) && !IsOneOf(Form(3), {"a", "an"}) &&
             subjectAfter(OpeningPhraseComma(3))) {
    // "Starting with Debian 11, the file is ...": a point from which on
    // something holds is "Vanaf Debian 11 is het bestand ..." (not
    // "Startend met Debian 11, het bestand is"). ("Starting with an
    // example, ..." is the manner of the step after it.)
    KeepFirst(1);
    SetText(1, "vanaf");
    SetGC(1, "p");
    SetClass(1, "4");
    WriteNothingAtAll(2);
  } else if (IsOneOf(Form(1), {"compared", "comparing"}) && IsOneOf(Form(2), {"to", "with"}) &&
             subjectAfter(OpeningPhraseComma(3))) {
    KeepFirst(1);
    SetText(1, "vergeleken");
    SetGC(1, "d");
    KeepFirst(2);
    SetText(2, "met");
    SetGC(2, "p");
    SetClass(2, "4");
  }
}

void UsingAsMeansRule(long i) {
  // A capitalised "Using" inside a sentence opens a title or heading.
  if (!(Form(i) == "using" && i > 1 && i < WC() - 1 && Has(i, "v") && DecorationAt(i) % 3 == 0)) return;
  long b = i - 1;
  while (b > 1 && (IsOneOf(Form(b), {"not", "also", "still", "now", "currently", "already", "only", "just"}) ||
                   (Form(b).EndsWith("ly") && Form(b).Length() > 3 && Has(b, "d")))) {
    --b;
  }
  if (IsOneOf(Form(b), {"is", "are", "was", "were", "be", "been", "being", "am", "'re", "'s", "'m"}) ||
      IsOneOf(Form(b), {"when",        "while",     "before",    "after",     "by",         "without",     "instead of",
                        "rather than", "of",        "for",       "from",      "on",         "in",          "about",
                        "to",          "with",      "like",      "than",      "start",      "started",     "starting",
                        "starts",      "stop",      "stopped",   "recommend", "recommends", "recommended", "avoid",
                        "avoids",      "consider",  "considers", "try",       "tries",      "keep",        "keeps",
                        "continue",    "continues", "begin",     "began",     "suggest",    "suggests",    "prefer",
                        "finish",      "mind",      "enjoy",     "and",       "or"}) ||
      (Count(b) == 1 && LastGC(b) == "p") || IsGerundSubject(W(i))) {
    return;
  }
  const std::int16_t n = W(i + 1);
  if (IsEnglishSubjectPronoun(n) ||
      IsOneOf(Form(n), {"it", "them", "him", "her", "this", "that", "these", "those", "one", ",", ".", ":", ";", ")",
                        "and", "or", "to"})) {
    return;
  }
  KeepFirst(i);
  SetText(i, "met behulp van");
  SetGC(i, "p");
  SetClass(i, "4");
}

// "in order to" before a verb is the purpose "to" alone: "om ... te", not
// "in de volgorde om ... te"; so is "so as to" ("stop it so as to avoid
// problems": "om problemen te vermijden", not "dus als om"). The two words
// are emptied.
// Its "to" is the infinitive's and the word after it (past an adverb that
// splits the infinitive: "in order to better recognize") the verb, also
// where that word is a noun as well: "In order to use it" is "Om het te
// gebruiken", not "naar het gebruik".
void InOrderToRule(long i) {
  if (!(i < WC() - 3 && Form(i + 2) == "to" &&
        ((Form(i) == "in" && Form(i + 1) == "order") || (Form(i) == "so" && Form(i + 1) == "as")))) {
    return;
  }
  long v = i + 3;
  // "not" splits it too: "in order to not give root access".
  while (v < WC() - 1 && ((Has(v, "d") && Form(v).EndsWith("ly") && Form(v).Length() > 3) ||
                          IsOneOf(Form(v), {"better", "still", "also", "always", "never", "just", "first", "even",
                                            "further", "not"}))) {
    ++v;
  }
  if (!Has(v, "v")) return;
  for (const long w : {i, i + 1}) {
    KeepFirst(w);
    SetText(w, "");
    SetGC(w, "d");
  }
  if (Count(i + 2) >= 2 && Has(i + 2, "1")) Keep(i + 2, '1');
  for (long x = i + 3; x < v; ++x) {
    if (Count(x) >= 2 && Has(x, "d")) {
      Keep(x, 'd');
    } else if (Form(x) == "better" && !Has(x, "d")) {
      // The adverb of how, not the adjective "betere".
      KeepFirst(x);
      SetText(x, "beter");
      SetGC(x, "d");
    }
  }
  if (Count(v) >= 2 && HasBaseVerbReading(v)) Keep(v, 'v');
}

// "called" right after a noun and before a name names the thing: "a program
// called start-stop-daemon" is "een programma genaamd start-stop-daemon",
// not "gebeld". The name is a word no dictionary knows, a word with a
// capital, quoted or typed with a hyphen, dot, underscore or digit; "the
// user called the function" keeps the verb, "it is called foo" the passive.
void CalledBeforeNameRule(long i) {
  // Also set off by commas after its noun: "pieces of data, called
  // "parasites", to an image".
  // Or in brackets after it: "the author of the work (called "upstream")".
  const bool commas = i > 2 && IsOneOf(Form(i - 1), {",", "("}) && Has(i - 2, "n");
  // A noun the dictionaries do not know, typed in capitals, is a noun too:
  // "another VG called vg_bulk".
  const bool acronym = i > 1 && AllCapitals(i - 1) && Form(i - 1).Length() >= 2 && ReadingAt(i - 1).Source == 0;
  if (!(Form(i) == "called" && i > 1 && i < WC() - 1 && Has(i, "v") && (Has(i - 1, "n") || commas || acronym))) {
    return;
  }
  const std::int16_t b = W(commas ? i - 2 : i - 1);
  if (IsEnglishSubjectPronoun(b) ||
      IsOneOf(Form(b), {"it", "them", "him", "her", "us", "me", "this", "that", "who", "which", "one", "what"})) {
    return;
  }
  const long n = i + 1;
  const auto& name = Form(n);
  bool typed = false;
  for (const char c : name.view()) {
    if (c == '-' || c == '.' || c == '_' || (c >= '0' && c <= '9')) typed = true;
  }
  if (!(ReadingAt(n).Source == 0 || Capitalised(n) || AllCapitals(n) || LeadingQuote(n) || typed)) return;
  if (IsOneOf(name, {",", ".", ":", ";", "(", ")", "by", "for", "from", "in", "on", "to", "with"})) return;
  // A noun phrase that opens the sentence is the subject of a finite
  // "called" unless a verb follows the name: "The man called Peter
  // yesterday" phoned, "The tool called foo is simple" named.
  long start = i - 1;
  while (start > 1 && (Has(start - 1, "t") || Has(start - 1, "a"))) --start;
  if (start == 1) {
    bool verbAfter = false;
    for (long j = n + 1; j <= WC(); ++j) verbAfter = verbAfter || Has(j, "v");
    if (!verbAfter) return;
  }
  KeepFirst(i);
  SetText(i, "genaamd");
  SetGC(i, "p");
  SetClass(i, "4");
}

// An adjective/participle/verb word before a plain noun, at the start of a
// phrase (sentence start, after a subordinator or article, or after a
// preposition), is the adjective: "because open doors ...".
void AdjectiveBeforeNounRule(long i) {
  if (Count(i) >= 2 && i < WC() - 1 && Splits(i, "a", "r", "v") && !IsGerundAfterPreposition(i) &&
      !IsNominalGerundAfterPreposition(i) && (i == 1 || IsOneOf(GC(i - 1), {"2", "t"}) || LastGC(i - 1) == "p") &&
      GC(i + 1) == "n" && MatchesFirst(i + 1)) {
    KeepOrMarked(i, 'a');
  }
}

// "present" where something is (aanwezig) is the adjective: after a form of
// "be" ("if the file is present", "is not present"), after "if" or "when"
// ("if present"), and after a noun before a place ("a feature present in
// several browsers"); the verb presents something ("present the results").
void PresentAsAdjectiveRule(long i) {
  if (!(Form(i) == "present" && Count(i) >= 2 && Has(i, "a") && i > 1)) return;
  long b = i - 1;
  while (b > 1 && IsOneOf(Form(b), {"not", "also", "still", "already", "always", "only", "actually"})) --b;
  const bool afterBe = IsOneOf(Form(b), {"is", "are", "was", "were", "be", "been", "being", "is not", "are not",
                                         "if", "when", "where", "unless", "whether"});
  const bool afterNoun = Has(i - 1, "n") && !Has(i - 1, "v") && i < WC() &&
                         IsOneOf(Form(i + 1), {"in", "on", "at", "inside", "within", ",", ".", ";", ")"});
  if (afterBe || afterNoun) Keep(i, 'a');
}

// "right" and "left" after "the" and a preposition of place or direction,
// with no noun after them, are the sides: "on the right" is "rechts", "to
// the left" "naar links", "to the right of the list" "rechts van de lijst",
// "from the left" "van links"; not the noun of rights ("op het recht") or
// the past of "leave" ("op de vertrokken"). Before a noun or an adjective
// they stay what they are ("to the right server": naar de juiste server).
void KeepAsAdverb(long i, const char* text);

void DirectionRightLeftRule(long i) {
  // After a verb of motion they are the direction itself: "Turn right" is
  // "Draai naar rechts", "scroll left" "naar links scrollen" (not "recht",
  // the past of "leave").
  if (IsOneOf(Form(i), {"right", "left"}) && i > 1 && i < WC() &&
      IsOneOf(Lemma(i - 1), {"turn", "move", "scroll", "go", "shift", "rotate", "swipe", "pan", "slide"}) &&
      Has(i - 1, "v") &&
      (IsOneOf(Form(i + 1), {".", ",", ";", ":", ")", "!", "and", "or", "at", "in", "on", "into", "onto", "by", "until",
                             "after", "when", "if", "to"}) ||
       (Count(i + 1) == 1 && GC(i + 1) == "p") || i + 1 == WC())) {
    Keep(i - 1, 'v');
    KeepAsAdverb(i, Form(i) == "right" ? "naar rechts" : "naar links");
    return;
  }
  if (!(IsOneOf(Form(i), {"right", "left"}) && i > 2 && i < WC() && Form(i - 1) == "the")) return;
  const long prep = i - 2;
  if (!IsOneOf(Form(prep), {"on", "at", "to", "towards", "from"})) return;
  const long n = i + 1;
  // A verb after it ("the menu on the left shows") ends its phrase too.
  const bool verbAfter = Has(n, "v") && (!Has(n, "n") || IsOneOf(Form(n), {"is", "are", "was", "were"}) ||
                                         (Form(n).EndsWith("s") && n < WC() && Has(n + 1, "t")));
  if (!(IsOneOf(Form(n), {".", ",", ";", ":", ")", "of", "and", "or", "in", "on", "at", "when", "if", "while", "until",
                          "with", "by"}) ||
        n == WC() || verbAfter)) {
    return;
  }
  // "to the left of" and "on the right of" take "van" alone: "links van".
  if (Form(prep) != "from" && !(Form(prep) == "to" && Form(n) != "of")) WriteNothingAtAll(prep);
  WriteNothingAtAll(i - 1);
  KeepAsAdverb(i, Form(i) == "right" ? "rechts" : "links");
}

// "left" between a determiner and a noun is the side ("the left
// selectbox": de linker selectbox), not the participle of "leave" (the
// vertrokken or verlaten one), also before a word no dictionary knows; its
// own expressions ("left pane") come first.
// "the following" with no noun after it stands for what follows, "het
// volgende": "Use the following:" is "Gebruik het volgende:", "The
// following will be installed" "Het volgende zal worden geinstalleerd"
// (not "de volgend").
void FollowingAsNounRule(long i) {
  if (!(Form(i) == "following" && Count(i) >= 1 && i > 1 && i < WC() && Form(i - 1) == "the")) return;
  if (!IsOneOf(Form(i + 1), {":", ".", ";", ",", "will", "is", "can", "may", "must", "should", "would", "shows",
                             "describes", "explains", "lists"})) {
    return;
  }
  KeepFirst(i);
  SetText(i, "volgende");
  SetGC(i, "n");
  // After "one of", "any of" it names the items that follow: "een van de
  // volgende".
  const bool items = i > 3 && Form(i - 2) == "of" &&
                     IsOneOf(Form(i - 3), {"one", "any", "each", "all", "some", "none", "either", "both", "several"});
  SetClass(i, items ? "2" : "4");
}

// "running" before its noun is a program, a process or a system that runs,
// "draaiend" ("het draaiende proces", "de draaiende kernel"), not the
// executing one "uitvoerend".
void RunningBeforeNounRule(long i) {
  if (!(Form(i) == "running" && i < WC() && Count(i) >= 2 && HasPartText(i, "draai"))) return;
  // So does the progressive of a program that runs somewhere: "The service
  // is running on port 80" is "De dienst draait op poort 80", "can be
  // running on the same machine" "kunnen op dezelfde machine draaien" (not
  // "is voerend op poort 80 uit").
  long b = i - 1;
  while (b > 1 && IsOneOf(Form(b), {"still", "not", "already", "currently", "now", "also", "actually"})) --b;
  if (IsOneOf(Form(b), {"is", "are", "was", "were", "be", "been", "am"}) &&
      IsOneOf(Form(i + 1), {"on", "in", "at", "under", "inside", "as", "from", "with", "behind", "locally"})) {
    DeleteReadingsWhere(i, [i](const TReading& r) {
      return r.PartsAllocated < 1 || r.Parts[1].GrammarCode != "v" || GetPartText(i, r.Parts[1]).view() != "draai";
    });
    return;
  }
  if (!(Has(i + 1, "n") && i > 1 &&
        (Has(i - 1, "t") || Has(i - 1, "a") ||
         IsOneOf(Form(i - 1), {"its", "your", "their", "his", "her", "our", "my", "this", "these", "those", "each",
                               "every", "all", "any", "no", "currently"})))) {
    return;
  }
  // "running the program" and "running a process" are the gerund.
  if (Has(i + 1, "t") || IsOneOf(Form(i + 1), {"it", "them", "this", "that"})) return;
  // After its determiner it is no gerund either ("the running process
  // uses": het draaiende proces gebruikt).
  DeleteReadingsWhere(i, [i](const TReading& r) {
    return r.PartsAllocated >= 1 && r.Parts[1].GrammarCode != "a" &&
           (r.Parts[1].GrammarCode != "r" || GetPartText(i, r.Parts[1]).view() != "draai");
  });
}

void LeftBeforeNounRule(long i) {
  // An expression read with the next words ("left side": linkerkant) is a
  // noun reading and stays.
  if (!(Form(i) == "left" && i > 1 && i < WC() - 1 && Has(i, "a") && !Has(i, "n") &&
        (Has(i + 1, "n") || ReadingAt(i + 1).Source == 0))) {
    return;
  }
  if (!(GC(i - 1) == "t" || IsOneOf(Form(i - 1), {"its", "your", "their", "his", "her", "our", "my", "this"}))) return;
  KeepOrMarked(i, 'a');
}

// "only" between a determiner and what follows it is the adjective: "the
// only way" is "de enige manier", "its only purpose" "zijn enige doel", "the
// only one" "de enige"; anywhere else it is the adverb "alleen" ("only root
// can do it", "it reads only files").
void OnlyAfterDeterminerRule(long i) {
  if (!(Form(i) == "only" && Count(i) >= 2 && Has(i, "a"))) return;
  const bool afterDeterminer =
      i > 1 && (GC(i - 1) == "t" || IsOneOf(Form(i - 1), {"its", "your", "their", "his", "her", "our", "my"}));
  if (afterDeterminer && i < WC() && !IsOneOf(Form(i + 1), {".", ",", ";", ":", ")"})) {
    Keep(i, 'a');
  } else {
    Drop(i, 'a');
  }
}

// A language's word before a noun is its adjective: "Duitse gebruikers", "de
// Chinese handleiding", also joined to a second one ("de Engelse en Duitse
// handleidingen"); the language itself stays a noun before anything else
// ("in het Duits", "Duits en Frans").
void LanguageAdjectiveBeforeNounRule(long i) {
  if (!(Count(i) >= 2 && i < WC() - 1 && Splits(i, "a", "n") && Mark(i) == "l")) return;
  const bool joined = i + 3 < WC() && IsOneOf(Form(i + 1), {"and", "or"}) && Mark(i + 2) == "l" &&
                      Has(i + 2, "a") && GC(i + 3) == "n";
  // After an article the next word is the noun also where it can be a verb
  // too: "the French book" is "het Franse boek", not "het Frans boek".
  const bool nounAfterArticle = i > 1 && GC(i - 1) == "t" && Has(i + 1, "n");
  if (GC(i + 1) == "n" || joined || nounAfterArticle) Keep(i, 'a');
}

// An adjective/noun word at the start of a phrase before a capitalised name
// and a noun is the adjective of the name's compound: "on common Linux
// terminals" reads "op gangbare Linux-terminals", not the noun "common".
void AdjectiveBeforeNameCompoundRule(long i) {
  if (Count(i) >= 2 && i + 2 < WC() && Splits(i, "a", "n") && DecorationAt(i) % 3 == 0 &&
      DecorationAt(i + 1) % 3 == kDecorationCaseCapitalised &&
      (i == 1 || IsOneOf(GC(i - 1), {"2", "t"}) || LastGC(i - 1) == "p") && GC(i + 2) == "n" &&
      MatchesFirst(i + 2)) {
    KeepOrMarked(i, 'a');
  }
}

// A preposition that is an adjective too ("the above example": "het
// bovenstaande voorbeeld") with a punctuation mark right after it is
// neither: it is the adverb of place the preposition reads as ("As hinted
// at above, ...": "boven").
void PrepositionBeforePunctuationRule(long i) {
  if (i < WC() - 1 && Count(i) >= 2 && HasReadingOfClass(W(i), "p") && HasReadingOfClass(W(i), "a") &&
      IsOneOf(GC(i + 1), {"**", "!!", "()"})) {
    Keep(i, 'p');
  }
}

// "that" before a subject pronoun opens a clause: "I know that he ...".
// Only a word that has the subordinator reading is narrowed to it: without
// one the filter would leave whichever reading came last (the relative
// pronoun), and "that" is better left to the later rules that decide it.
// The general dictionary codes the conjunction "that" as "6", which is
// narrowed to the same way.
// "it" is a subject there when a verb follows it: "that it is a library"
// (a relative clause with "it" for its subject is decided later).
// So is "that" after a noun that stands for the clause it opens ("the fact
// that bugs are unavoidable", "the possibility that it is a library"),
// before a subject as ThatAfterVerbOfSayingRule finds it.
bool OpensSubjectAfter(long i);

void ThatBeforeSubjectRule(long i) {
  if (!(Count(i) >= 2 && Form(i) == "that")) return;
  const bool it = i < WC() - 1 && Form(i + 1) == "it" && Has(i + 2, "v");
  // A bare plural or a name may open its subject: "the assumption that
  // cell contents are numbers".
  const bool clauseNoun = i > 1 && i < WC() - 1 && Has(i - 1, "n") && NounTakesThatClause(Form(i - 1).view()) &&
                          (OpensSubjectAfter(i) || Has(i + 1, "n") || Count(i + 1) == 0);
  // A second "that" clause joined to one before it: "that it is a library
  // and that programs use it".
  bool second = false;
  if (i > 3 && i < WC() - 1 && IsOneOf(Form(i - 1), {"and", "or", "but"}) &&
      (OpensSubjectAfter(i) || Has(i + 1, "n") || Count(i + 1) == 0)) {
    for (long x = i - 2; x >= 1 && !IsOneOf(Form(x), {",", ";", ":", "."}); --x) {
      if (Form(x) == "that" && IsOneOf(GC(x), {"2", "6"}) && Count(x) == 1) second = true;
    }
  }
  if (!IsEnglishSubjectPronoun(W(i + 1)) && !it && !clauseNoun && !second) return;
  if (HasReadingOfClass(W(i), "2")) {
    KeepOrMarked(i, '2');
  } else if (HasReadingOfClass(W(i), "6")) {
    KeepOrMarked(i, '6');
  }
}

// "that" right after a verb of saying, showing or knowing opens the clause
// told, whatever its subject: "Note that the package is ..." reads "Merk op
// dat het pakket ... is", "It indicates that aptitude should ..." "dat
// aptitude ... moet". A relative pronoun follows a noun, never such a verb;
// a verb used as a noun ("the note that ...", "a guarantee that ...") is
// left to the later rules. The subject after it opens a noun phrase, or is
// a noun or name before a verb ("that aptitude should").
// The subject of a clause after "that" at i: the start of a noun phrase,
// or a noun or name before a verb ("that aptitude should").
bool OpensSubjectAfter(long i) {
  const bool opensPhrase = IsOneOf(Form(i + 1), {"the", "a", "an", "this", "these", "those", "it", "there", "its",
                                                 "your", "their", "his", "her", "our", "my", "each", "every", "any",
                                                 "all", "some", "no", "only", "none", "nothing", "one"});
  const bool nounBeforeVerb = (Has(i + 1, "n") || Count(i + 1) == 0) && Has(i + 2, "v") && !Has(i + 1, "v");
  // A compound of two nouns before the verb: "that client authentication
  // is not required".
  const bool compoundBeforeVerb =
      i + 3 <= WC() && Has(i + 1, "n") && !Has(i + 1, "v") && Has(i + 2, "n") && !Has(i + 2, "v") && Has(i + 3, "v");
  return opensPhrase || nounBeforeVerb || compoundBeforeVerb;
}

// Some verb reading of word x is an "-s" form, not the lemma ("means" of
// "mean").
bool HasThirdPersonVerbReading(long x) {
  for (const TReading* r = FirstReadingOf(W(x)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Form != r->Lemma && r->Form.EndsWith("s")) {
      return true;
    }
  }
  return false;
}

// Some verb reading of word i is a verb of saying, showing or knowing,
// whichever reading comes first ("means" is a noun as well).
bool HasVerbReadingTakingThatClause(long i) {
  for (const TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && TakesThatClause(r->Lemma.view())) return true;
  }
  return false;
}

void ThatAfterVerbOfSayingRule(long i) {
  if (!(i > 1 && Count(i) >= 2 && Form(i) == "that")) return;
  // So does "that" after a predicate adjective: "It is possible that it
  // will ..." reads "Het is mogelijk dat het ... zal".
  const bool predicate =
      i > 2 && Has(i - 1, "a") && IsOneOf(Form(i - 2), {"is", "are", "was", "were", "be", "been"});
  // And "that" right after "is" or "was" whose subject is a noun: the
  // clause is the predicate ("The advantage is that there is no need to
  // ...", "Het voordeel is dat het niet nodig is om ..."; "The problem is
  // that the file is missing"), not a demonstrative or relative pronoun.
  const bool copula = i > 2 && IsOneOf(Form(i - 1), {"is", "was"}) && Has(i - 2, "n") &&
                      !IsOneOf(Form(i - 2), {"this", "that", "it", "these", "those", "which", "what", "who", "one"}) &&
                      i < WC() - 1 && Form(i + 1) != "one";
  if (!predicate && !copula && !HasVerbReadingTakingThatClause(i - 1)) return;
  // "this" or "that" before a verb's "-s" form is its subject: "This means
  // that ...".
  const bool thirdPerson = i > 2 && IsOneOf(Form(i - 2), {"this", "that"}) && HasThirdPersonVerbReading(i - 1);
  if (!thirdPerson && IsOneOf(Form(i - 2), {"the", "a", "an", "this", "these", "that", "those", "its", "your", "their",
                                            "his", "her", "our", "my", "each", "every", "any", "no"})) {
    return;
  }
  if (!OpensSubjectAfter(i)) return;
  if (HasReadingOfClass(W(i), "2")) {
    KeepOrMarked(i, '2');
  } else if (HasReadingOfClass(W(i), "6")) {
    KeepOrMarked(i, '6');
  }
}

// Whether the first noun from x on, past adjectives and adverbs, is an
// English plural ("the available versions").
// A word there that may be such a noun is the noun ("all the books", not
// "boekt").
bool FiniteAuxiliaryFrom(long x);

bool PluralNounAhead(long x) {
  // A singular noun before another names the kind of a compound: "all the
  // user accounts" is "alle gebruikersaccounts".
  const auto modifier = [](long y) {
    return Has(y, "n") && !Form(y).EndsWith("s") && y + 1 < WC() && Has(y + 1, "n") &&
           !IsOneOf(Form(y + 1), {"i", "you", "he", "she", "it", "we", "they"});
  };
  const long first = x;
  while (x < WC() && (IsOneOf(GC(x), {"a", "d"}) || modifier(x))) ++x;
  if (!(x < WC() && Has(x, "n") && Form(x).EndsWith("s") && !Form(x).EndsWith("ss"))) return false;
  // After a singular noun an "-s" noun/verb word with no finite verb later
  // in the sentence is that noun's verb: "where all software runs on the
  // server" ("all user accounts on it are listed" keeps the plural).
  if (x > first && Count(x) >= 2 && Has(x, "v") && !FiniteAuxiliaryFrom(x + 1)) return false;
  if (Count(x) >= 2) Keep(x, 'n');
  return true;
}

// "all" before an article, a demonstrative or a possessive that opens a
// noun phrase is the determiner, never the pronoun "alles": "all the
// packages" is "alle pakketten" (Dutch drops the article before a plural;
// "all the time" is left alone), "all books" "alle boeken", "all these
// packages" "al deze pakketten", "all his books" "al zijn boeken".
// "all of the" says the same as "all the" ("all of the files" "alle
// bestanden"); "of" is dropped. A singular noun after "the" keeps its
// article behind "al" ("all the latest software" "al de nieuwste
// software"), except in the fixed "all the time/way/same/more".
void AllBeforeDeterminerRule(long i) {
  if (!(Form(i) == "all" && Count(i) >= 2 && Has(i, "a") && i < WC() - 1)) return;
  long d = i + 1;  // the determiner after "all" (or after "all of")
  const bool of = Form(d) == "of" && d + 1 < WC() &&
                  IsOneOf(Form(d + 1), {"the", "these", "those", "my", "your", "his", "her", "its", "our", "their"});
  if (of) ++d;
  const auto keepAll = [&] {
    Keep(i, 'a');
    if (!of) return;
    KeepFirst(i + 1);
    WriteText(i + 1, "*");
  };
  if (Form(d) == "the" && PluralNounAhead(d + 1) && IsNounPhraseAfter(W(d - 1))) {
    keepAll();
    KeepFirst(d);
    WriteText(d, "*");
  } else if (Form(d) == "the") {
    // A participle or a word no dictionary knows may stand before the noun
    // ("all the trusted servers", "all the unsolicited emails"), and the
    // noun may be one no dictionary knows ("all the translators").
    const auto unknown = [](long y) { return y < WC() && ReadingAt(y).Source == 0 && Form(y).Length() > 2; };
    const auto modifier = [&unknown](long y) {
      if ((IsOneOf(GC(y), {"a", "d"}) || Has(y, "r")) && !Has(y, "n")) return true;
      return unknown(y) && y + 1 < WC() && (Has(y + 1, "n") || unknown(y + 1));
    };
    long x = d + 1;
    while (x < WC() && modifier(x)) {
      ++x;
    }
    const bool noun = Has(x, "n") || (unknown(x) && Form(x).EndsWith("s"));
    if (!(x < WC() && noun && !IsOneOf(Form(x), {"time", "way", "same", "more", "while", "rest"}))) return;
    keepAll();
    SetText(i, "al");
  } else if (IsOneOf(Form(d), {"these", "those", "my", "your", "his", "her", "its", "our", "their"})) {
    PluralNounAhead(d + 1);
    keepAll();
    SetText(i, "al");
  } else if (!IsOneOf(GC(i + 1), {"t", "p"}) && PluralNounAhead(i + 1)) {
    Keep(i, 'a');
  }
}

void KeepAsAdverb(long i, const char* text);

// Fixed prepositions Dutch gives other words than the English ones: one
// searches "naar" a thing ("zoekt naar foo", "een zoekopdracht naar"), not
// "voor"; what is equivalent is so "aan" another ("equivalent aan de optie
// -s"), not "naar"; a package moves "naar" a distribution. Only the
// preposition's word changes; a verb after "equivalent to" ("to restart the
// program", "to pressing q") is left to the infinitive rules.
// The Dutch preposition of the thing a verb gives, joins or applies its object
// to, when the verb stands before word i "to": right before it ("added to",
// "is applied to") or before its object, a short noun phrase ("adding a
// comma to", "assign a shortcut to"). A thing is added, attached, assigned,
// linked, passed or given "aan" another ("voeg een punt aan het getal toe"),
// a filter or a style is applied "op" a layer, a result is compared "met"
// another, a size is reduced or a search limited "tot" a value or a place,
// a cable or a device is connected "op" another ("sluit de kabel op de
// computer aan").
// nullptr when no such verb stands there: "naar" stays for the verbs of
// sending and moving ("copy the file to the folder"), and for "up to".
const char* VerbsPrepositionOfTo(long i) {
  // "apply" and "link" without an object are other verbs: what "applies to"
  // a thing "geldt voor" it, a page "links to" another (verwijst naar).
  struct Verb {
    std::string_view lemma;
    const char* dutch;
    bool needsObject;
  };
  static constexpr Verb kVerbs[] = {{"add", "aan", false},      {"append", "aan", false},   {"attach", "aan", false},
                                    {"assign", "aan", false},   {"link", "aan", true},      {"pass", "aan", false},
                                    {"give", "aan", false},     {"grant", "aan", false},    {"bind", "aan", false},
                                    {"adapt", "aan", false},    {"allocate", "aan", false}, {"apply", "op", true},
                                    {"compare", "met", false},  {"reduce", "tot", false},   {"limit", "tot", false},
                                    {"restrict", "tot", false}, {"connect", "op", false}};
  if (Form(i - 1) == "up") return nullptr;
  bool object = false;
  long reach = i - 6;
  for (long k = i - 1; k >= 1 && k >= reach; --k) {
    // An aside in brackets between the object and "to" is passed over
    // ("add a dot ('.') to the number", "add a name (any name) to the list").
    if (Form(k) == ")") {
      long open = k - 1;
      while (open > 1 && open >= k - 6 && Form(open) != "(" && Form(open) != ")") --open;
      if (Form(open) != "(" || open < 2) return nullptr;
      reach -= k - open + 1;
      k = open;
      continue;
    }
    // A word that is also a noun ("link", "pass", "limit") is the verb as a
    // participle, a gerund, an instruction's first word or after a modal, a
    // pronoun or "to": "a link to the page", "Links to files are ..." keep
    // "naar". A participle after an article describes its noun ("the given
    // package to the directory").
    const bool noun = Has(k, "n");
    const bool prenominal = k > 1 && k < i - 1 && GC(k - 1) == "t";
    const bool verb =
        Has(k, "v") && !prenominal &&
        (!noun || Form(k).EndsWith("ed") || Form(k).EndsWith("ing") || (k == 1 && (Form(k) == Lemma(k) || object)) ||
         IsOneOf(Form(k - 1),
                 {"can", "may", "must", "should", "will", "would", "to", "you", "we", "they", "it", "then"}));
    if (verb) {
      // The verb reading's lemma: a participle that is also an adjective of
      // its own ("connected") lists the adjective first.
      const auto verbLemmaIs = [k](std::string_view lemma) {
        for (const TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
          if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Lemma == lemma) return true;
        }
        return false;
      };
      for (const Verb& v : kVerbs) {
        if (Lemma(k) == v.lemma || verbLemmaIs(v.lemma)) {
          return object || !v.needsObject || Form(k).EndsWith("ed") ? v.dutch : nullptr;
        }
      }
    }
    if (!(IsOneOf(GC(k), {"t", "a", "n", "01", "d"}) || noun || prenominal || Count(k) == 0)) return nullptr;
    object = object || GC(k) != "d";
  }
  return nullptr;
}

// Word x can open the noun phrase of a preposition: an article, a
// determiner, an adjective or a noun, a number, or a name no dictionary
// knows typed with a capital ("to Debian"). A word the dictionaries lack
// in lower case may be an infinitive ("important to familiarize"), and
// "either", "both" or an adverb opens none.
bool OpensNounPhrase(long x) {
  if (x >= WC()) return false;
  if (Count(x) == 0) return Capitalised(x) || AllCapitals(x);
  return (Has(x, "t") || Has(x, "n") || Has(x, "a") || Has(x, "01")) && !Has(x, "d") && !Has(x, "c");
}

// The Dutch preposition of the thing a word right before "to" is about,
// where Dutch says other than "naar": a thing leads "tot" a result, one
// contributes "aan" a project and reacts or responds "op" a signal; a
// solution is one "voor" a problem, an answer one "op" a question, a
// modification one "aan" a file; what is available, relevant, useful or
// important is so "voor" someone. The word's reading of that class is
// looked for among its readings ("leads" is also a noun, "answer" also a
// verb). A noun's or an adjective's "to" must open a noun phrase
// (nounPhrase): "important to either check" is the infinitive's. nullptr
// for any other word: "naar" stays.
const char* WordsPrepositionOfTo(long w, bool nounPhrase) {
  struct Word {
    std::string_view lemma;
    std::string_view grammar;
    const char* dutch;
  };
  static constexpr Word kWords[] = {
      {"lead", "v", "tot"},         {"contribute", "v", "aan"},   {"react", "v", "op"},
      {"respond", "v", "op"},       {"reply", "v", "op"},         {"solution", "n", "voor"},
      {"answer", "n", "op"},        {"reply", "n", "op"},         {"response", "n", "op"},
      {"reaction", "n", "op"},      {"contribution", "n", "aan"}, {"modification", "n", "aan"},
      {"threat", "n", "voor"},      {"risk", "n", "voor"},        {"available", "a", "voor"},
      {"relevant", "a", "voor"},    {"useful", "a", "voor"},      {"important", "a", "voor"},
      {"accessible", "a", "voor"},  {"visible", "a", "voor"},     {"dangerous", "a", "voor"},
      {"vulnerable", "a", "voor"},  {"sensitive", "a", "voor"},   {"identical", "a", "aan"},
      {"transparent", "a", "voor"}, {"vital", "a", "voor"}};
  for (const TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1) continue;
    for (const Word& word : kWords) {
      // "a door leading to the garden" goes to a place: "naar" stays for
      // the participle after a noun.
      if (word.lemma == "lead" && Form(w) == "leading") continue;
      if (r->Parts[1].GrammarCode == word.grammar && r->Lemma == word.lemma && (nounPhrase || word.grammar == "v")) {
        return word.dutch;
      }
    }
  }
  return nullptr;
}

// A noun of what a text tells: its "on" names the subject.
bool IsAboutNoun(long n) {
  // (Not a thing that lies on something: a book, a note, a paper.)
  return IsOneOf(Lemma(n),
                 {"information", "documentation", "detail",   "details", "tip",         "tips",         "advice",
                  "guide",       "guidance",      "hint",     "hints",   "instruction", "instructions", "chapter",
                  "section",     "article",       "tutorial", "howto",   "faq",         "discussion",   "comment",
                  "comments",    "remark",        "remarks",  "talk",    "lecture",     "question",     "questions",
                  "report",      "reports",       "manual",   "overview"});
}

// The noun phrase after the preposition at p ends in a place where text
// stands: a screen, a page, a site, a medium.
bool PlaceNounAfter(long p) {
  for (long x = p + 1; x <= WC() && x <= p + 4; ++x) {
    const ShortString<40>& word = Count(x) >= 1 ? Lemma(x) : Form(x);
    if (IsOneOf(word, {"screen",     "page",     "pages",  "website", "site",  "web",      "wiki",     "disk",
                       "disc",       "cd",       "dvd",    "medium",  "media", "server",   "machine",  "computer",
                       "system",     "internet", "net",    "network", "list",  "line",     "card",     "desktop",
                       "display",    "monitor",  "bottom", "top",     "left",  "right",    "side",     "drive",
                       "stick",      "image",    "mirror", "mirrors", "host",  "console",  "terminal", "window",
                       "panel",      "bar",      "sheet",  "slide",   "paper", "back",     "front",    "cover",
                       "label",      "box",      "tab",    "toolbar", "menu",  "keyboard", "device",   "partition",
                       "filesystem", "forum",    "forums", "channel", "blog",  "board",    "ticket",   "tracker"})) {
      return true;
    }
    if (IsOneOf(Form(x), {",", ".", ";", ":", "(", ")", "and", "or", "that", "which"})) return false;
  }
  return false;
}

void FixedPrepositionRule(long i) {
  if (!(i > 1 && i < WC() - 1 && Count(i) >= 1 && Has(i, "p"))) return;
  if (Form(i) == "for" && Lemma(i - 1) == "search") {
    Keep(i, 'p');
    SetText(i, "naar");
  } else if (Form(i) == "to" && IsOneOf(Form(i - 1), {"equivalent", "equivalents"}) && !Has(i + 1, "v")) {
    Keep(i, 'p');
    SetText(i, "aan");
  } else if (Form(i) == "to" && Form(i - 1) == "access" && !Has(i + 1, "v") &&
             !IsOneOf(Form(i - 2), {"to", "can", "could", "may", "might", "must", "should", "will", "would", "not", "i",
                                    "you", "we", "they"})) {
    // Access to a thing is "toegang tot" it ("roottoegang tot de server");
    // after a modal, a pronoun or "to" the verb "access" is left alone.
    // Opening a heading or a sentence, it is the noun: the verb takes its
    // object without "to" ("Access to USB drives": "Toegang tot USB-sticks").
    Keep(i, 'p');
    SetText(i, "tot");
    if (i == 2 && Has(1, "n")) Keep(1, 'n');
  } else if (const char* dutch = Form(i) == "to" && !Has(i + 1, "v") ? VerbsPrepositionOfTo(i) : nullptr) {
    // "voeg een punt aan het getal toe", "wordt op de laag toegepast", not
    // "naar".
    Keep(i, 'p');
    SetText(i, dutch);
  } else if (const char* dutch =
                 Form(i) == "to" && !Has(i + 1, "v") ? WordsPrepositionOfTo(i - 1, OpensNounPhrase(i + 1)) : nullptr) {
    // "leidt tot een conflict", "de oplossing voor dit probleem",
    // "beschikbaar voor alle gebruikers", not "naar".
    Keep(i, 'p');
    SetText(i, dutch);
  } else if (Form(i) == "to" && Lemma(i - 1) == "pay attention" && !Has(i + 1, "v")) {
    // "pay attention" is "opletten", but with its object "letten op": the
    // particle becomes the preposition, "Let op de waarschuwingen".
    Keep(i, 'p');
    SetText(i, "op");
    for (TReading* r = FirstReadingOf(i - 1); r != nullptr; r = r->Next) {
      if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v") r->Parts[1].ParticleNumber = 0;
    }
  } else if (Form(i) == "on" && IsAboutNoun(i - 1) && !PlaceNounAfter(i)) {
    // Information, documentation or a chapter "on" a subject is about it:
    // "Informatie over veel opstartparameters", "Documentatie over
    // toetsbindingen", not "op". What stands on a screen, a page or a site
    // stays there ("de informatie op het scherm").
    Keep(i, 'p');
    SetText(i, "over");
  } else if (Form(i) == "into" && Count(i + 1) == 0 && IsOneOf(Form(i + 1), {"stable", "testing", "unstable"})) {
    // A package goes or migrates "naar" a distribution kept by name ("gaat
    // naar testing"), not "in" it.
    Keep(i, 'p');
    SetText(i, "naar");
  }
}

// "above" after a noun, closing its phrase before punctuation or "and"/"or",
// points back in the text: "see the example above" is "zie het voorbeeld
// hierboven", not "boven" (a place above something); "below" points ahead
// ("the list below": "de lijst hieronder"). Before a noun "above" stays the
// adjective ("the above screen": het bovenstaande scherm), before a noun
// phrase either stays the preposition; in a subject before its verb it is
// left alone, where an adverb would be moved past the verb.
// So do they after a participle of the text's own showing ("as described
// below", "are listed above") and after "see" ("see below for details"),
// and opening a sentence before "be" ("Below are the answers": "Hieronder
// zijn de antwoorden").
void AboveAfterNounRule(long i) {
  // A word no dictionary knows is written as typed.
  if (!(IsOneOf(Form(i), {"above", "below"}) && i < WC() && Count(i) >= 1)) return;
  if (i == 1) {
    if (IsOneOf(Form(i + 1), {"is", "are", "was", "were"}))
      KeepAsAdverb(i, Form(i) == "above" ? "hierboven" : "hieronder");
    return;
  }
  const bool see = Form(i - 1) == "see";
  const bool shown = IsOneOf(Form(i - 1), {"described", "listed", "shown", "given", "explained", "mentioned",
                                           "outlined", "detailed", "discussed", "illustrated", "noted"});
  if (!(LastGC(i - 1) == "n" || see || shown)) return;
  const long n = i + 1;
  if (IsOneOf(GC(n), {"**", "!!", "()"}) || IsOneOf(Form(n), {"and", "or"}) || (see && Form(n) == "for")) {
    KeepAsAdverb(i, Form(i) == "above" ? "hierboven" : "hieronder");
    return;
  }
  // After the subject's noun that opens the sentence, before its verb: "The
  // table below shows the result" is "De tabel hieronder toont het
  // resultaat"; the adverb stays in its noun phrase.
  if (!see && !shown && Has(n, "v") && !Has(n, "t") && !Has(n, "p")) {
    for (long x = 1; x < i - 1; ++x) {
      if (!(Has(x, "t") || Has(x, "a") || Has(x, "n"))) return;
    }
    if (!(Has(1, "t") || IsOneOf(Form(1), {"this", "these", "that", "those", "each", "every"}))) return;
    KeepAsAdverb(i, Form(i) == "above" ? "hierboven" : "hieronder");
  }
}

// "just" before a verb's base form that opens an instruction or follows a
// modal or "to" is "gewoon" ("Just type the name": "Typ gewoon de naam",
// "you can just run it"); before a participle, a past or a number it stays
// "net" ("just installed": net ge�nstalleerd).
void JustBeforeVerbRule(long i) {
  if (!(Form(i) == "just" && i < WC() && Count(i) >= 1)) return;
  const long n = i + 1;
  // So it is after a present subject and before its verb ("you just press
  // Enter", "one just selects"), or after "and" in an instruction.
  // Adverbs may stand before it: "you can thus just press", "one mostly
  // just selects".
  long b = i - 1;
  while (b > 1 && (Form(b).EndsWith("ly") || IsOneOf(Form(b), {"thus", "also", "then", "now", "still", "often"}))) --b;
  const bool afterSubject = b >= 1 && IsOneOf(Form(b), {"you", "we", "they", "one", "and", "or", "then", "simply"});
  const bool thirdPerson = b >= 1 && Form(b) == "one" && Form(n).EndsWith("s") && HasThirdPersonVerbReading(n);
  if (!(HasBaseVerbReading(n) || thirdPerson) ||
      IsOneOf(Form(n), {"like", "as", "about", "because", "enough", "in", "once"})) {
    return;
  }
  if (!(i == 1 || afterSubject ||
        IsOneOf(Form(b), {"can", "could", "may", "might", "will", "would", "should", "must", "to"}))) {
    return;
  }
  KeepAsAdverb(i, "gewoon");
}

// "itself"/"themselves" right after a noun or name, before the clause's
// verb, stresses that noun: "Debian itself is free software" is "Debian zelf
// is vrije software", not the reflexive "zichzelf".
void EmphaticSelfRule(long i) {
  if (!(IsOneOf(Form(i), {"itself", "themselves"}) && i > 1 && i < WC() - 1)) return;
  // The noun before it: a dictionary noun, or a name no dictionary knows.
  if (!(LastGC(i - 1) == "n" || (Count(i - 1) == 0 && Capitalised(i - 1)))) return;
  if (IsOneOf(Form(i - 1), {"it", "they", "them", "he", "she", "him", "her", "we", "you", "i"})) return;
  if (!(Has(i + 1, "v") || Has(i + 1, "d"))) return;
  KeepFirst(i);
  SetText(i, "zelf");
}

// "in an effort to" + verb is the purpose "in een poging om ... te": the
// "to" after the phrase opens an infinitive, whose noun/verb word is the
// verb ("in an effort to help users", not "naar de hulp").
void PurposeAfterEffortRule(long i) {
  if (!(Form(i) == "to" && i > 1 && i < WC() - 1 && Form(i - 1) == "in an effort" && Has(i, "1"))) return;
  if (!HasBaseVerbReading(i + 1)) return;
  Keep(i, '1');
  if (Count(i + 1) >= 2) Keep(i + 1, 'v');
}

// "all" that floats after its plural subject ("These packages all comply",
// "they all have") or after the subject's "are"/"were" before what it says
// of them ("are all freely usable") quantifies the subject: the adverb
// "allemaal" ("Deze pakketten voldoen allemaal", "zijn allemaal vrij
// bruikbaar"), not the pronoun "alles". Before a noun phrase it stays the
// determiner ("are all packages", "all the").
void FloatingAllRule(long i) {
  if (!(Form(i) == "all" && i > 1 && i < WC() - 1 && Count(i) >= 1)) return;
  const long n = i + 1;
  if (IsOneOf(GC(n), {"t", "p", "c", "2", "**", "!!", "()"}) || Has(n, "n") || Has(n, "t")) return;
  const long b = i - 1;
  const bool pluralSubject = (Has(b, "n") && Form(b).EndsWith("s") && !Form(b).EndsWith("ss")) ||
                             IsOneOf(Form(b), {"they", "we", "these", "those"});
  if (pluralSubject && Has(n, "v")) {
    KeepAsAdverb(i, "allemaal");
  } else if (IsOneOf(Form(b), {"are", "were"}) && (!Has(n, "v") || Form(n).EndsWith("ed")) &&
             (Has(n, "d") || Has(n, "a") || Has(n, "r") || Has(n, "w"))) {
    KeepAsAdverb(i, "allemaal");
  }
}

// The expression search ends at the first expression it matches, the
// shortest: "as well" (ook) before "as" is the longer "as well as", the
// conjunction "evenals", whose last "as" Dutch does not write.
void AsWellAsRule(long i) {
  if (!(i + 1 < WC() && Form(i) == "as well" && Form(i + 1) == "as")) return;
  SetText(i, "evenals");
  SetGC(i, "c");
  KeepFirst(i + 1);
  WriteText(i + 1, "*");
}

// A section of a manual named by its number is a "paragraaf", as Dutch
// manuals call their numbered cross-references ("see Section 4.1": "zie
// Paragraaf 4.1"); a section named otherwise stays a "sectie".
void NumberedSectionRule(long i) {
  if (!(i < WC() && Form(i) == "section" && Has(i, "n") && !Form(i + 1).Empty() && Form(i + 1).view().front() >= '0' &&
        Form(i + 1).view().front() <= '9')) {
    return;
  }
  Keep(i, 'n');
  SetText(i, "paragraaf");
}

// "including", "excluding" and "regarding" after a noun, a comma or a
// bracket are prepositions before their noun phrase ("alle pakketten,
// inclusief de kernel", "vragen betreffende de installatie"); opening the
// sentence, after a preposition or an auxiliary they stay the verbs'
// -ing forms ("na het bestand te hebben opgenomen", "Het opnemen van").
void PrepositionalIngRule(long i) {
  if (!(i > 1 && i < WC() && Count(i) >= 2 && IsOneOf(Form(i), {"including", "excluding", "regarding"}) &&
        Has(i, "p"))) {
    return;
  }
  const bool afterNoun = Has(i - 1, "n") && !Has(i - 1, "p") && !Has(i - 1, "v");
  if (afterNoun || IsOneOf(Form(i - 1), {",", "(", "ones", "others", "them"})) Keep(i, 'p');
}

// "who" after a comma that closes a noun or a name, before a verb, opens a
// relative clause that adds to that noun: "We send it to someone, who can
// then use it" is "..., die het dan kan gebruiken", not the question word
// "wie" with a main clause's order. A question keeps "wie".
void RelativeWhoAfterCommaRule(long i) {
  if (!(Form(i) == "who" && i > 2 && i + 1 < WC() && Count(i) >= 2 && Has(i, "r") && Form(i - 1) == ",")) return;
  if (Form(WC()) == "?") return;
  const long n = i - 2;
  if (!(Has(n, "n") || Count(n) == 0) || !Has(i + 1, "v")) return;
  Keep(i, 'r');
  // The word after it is the clause's verb: "vendors, who ship systems".
  if (Count(i + 1) >= 2 && Has(i + 1, "n") && !Form(i + 1).EndsWith("ing")) Keep(i + 1, 'v');
}

// ---- Group B (each returns whether its entry condition held) ---------------

// "you" addressing several people: "you all", "you both", "you two",
// "all of you", "each of you".
bool AddressesSeveral(long i) {
  if (IsOneOf(Form(i + 1),
              {"all", "both", "two", "three", "four", "guys", "people", "folks", "everyone", "everybody"})) {
    return true;
  }
  return i > 2 && Form(i - 1) == "of" &&
         IsOneOf(Form(i - 2), {"all", "both", "each", "some", "many", "most", "none", "one", "two", "three", "few",
                               "several", "any", "either", "neither", "which", "who"});
}

// "you" is the reader, addressed as "u" (class "7"), as documentation and
// instructions address one reader; where the text addresses several people
// it is the plural "jullie" (class "8").
bool YouRule(long i) {
  if (Form(i) != "you") return false;
  KeepFirst(i);
  if (AddressesSeveral(i)) {
    SetText(i, "jullie");
    SetClass(i, "8");
  } else {
    SetText(i, "u");
    SetClass(i, "7");
  }
  return true;
}

bool LaughsRule(long i) {
  if (!(Form(i) == "laughs" && Splits(i, "n", "v"))) return false;
  KeepOrMarked(i, 'v');
  return true;
}

bool ItsRule(long i) {
  if (!(Form(i) == "its" && Splits(i, "a", "n"))) return false;
  KeepOrMarked(i, 'a');
  return true;
}

// "the light rain": after "the" and before a plain noun, an adjective/noun
// word is the adjective.
bool AdjectiveAfterTheRule(long i) {
  if (!(Count(i) >= 2 && Splits(i, "a", "n") && i > 1 && Form(i - 1) == "the" && GC(i + 1) == "n" &&
        MatchesFirst(i + 1))) {
    return false;
  }
  KeepOrMarked(i, 'a');
  return true;
}

// "let us go" is the Dutch exhortation "laten wij gaan"; "let him come"
// "laat hij komen": "let" becomes an adverb-like "laten"/"laat" and the
// object pronoun its subject form.
bool LetRule(long i) {
  if (Form(i) != "let") return false;
  struct Pronoun {
    std::string_view object, form, text, cls;
  };
  // "her" is "she" (class "3"), the person its subject form "zij" stands for.
  static constexpr Pronoun kPronouns[] = {
      {"us", "we", "wij", "6"},   {"me", "i", "ik", "5"},       {"him", "he", "hij", "1"},
      {"her", "she", "zij", "3"}, {"them", "they", "zij", "2"},
  };
  for (const Pronoun& p : kPronouns) {
    if (Form(i + 1) != p.object) continue;
    KeepFirst(i);
    SetGC(i, "d");
    SetText(i, p.object == "us" || p.object == "them" ? "laten" : "laat");
    KeepFirst(i + 1);
    SetGC(i + 1, "n");
    First(i + 1).Form = p.form;
    SetText(i + 1, p.text);
    SetClass(i + 1, p.cls);
    break;
  }
  return true;
}

// "Finally," opening a sentence with its comma closes a list of steps or
// points: "Ten slotte" ("Finally, click Apply"); "eindelijk" (at last) is
// the sense inside a clause ("It finally works").
bool FinallyOpeningRule(long i) {
  if (!(i == 1 && Form(i) == "finally" && WC() > 3 && Form(2) == ",")) return false;
  KeepFirst(i);
  SetGC(i, "d");
  SetText(i, "ten slotte");
  return true;
}

// "Next" and "First" opening a sentence before its comma or its subject
// order the steps of a procedure: the adverbs "vervolgens" and "eerst"
// ("Next, the installer detects ...", "First you will be asked ...").
// Before a noun they stay adjectives ("Next week", "First steps").
bool StepAdverbOpeningRule(long i) {
  if (!(i == 1 && WC() > 3 && IsOneOf(Form(i), {"next", "first"}) &&
        IsOneOf(Form(2),
                {",", "you", "we", "i", "he", "she", "it", "they", "the", "this", "these", "your", "a", "an"}))) {
    return false;
  }
  const bool next = Form(i) == "next";
  KeepFirst(i);
  SetGC(i, "d");
  SetText(i, next ? "vervolgens" : "eerst");
  return true;
}

// "about $50": before a sum of money "about" is the adverb "ongeveer".
bool AboutAmountRule(long i) {
  if (!(Count(i) >= 2 && Form(i) == "about" && Splits(i, "p", "d") && Form(i + 1).StartsWith("$") &&
        Mark(i + 1) == "d")) {
    return false;
  }
  Drop(i, 'p');
  return true;
}

// ---- Group C ----------------------------------------------------------------

// The last word before the closing punctuation, a bare adverb among its
// readings, is not a preposition or a subordinator: "the man I spoke to."
void LastWordAdverbRule(long i) {
  if (!(i == WC() - 1 && Count(i) >= 2 && ReadingAt(i).PartsUsed == 1 && (Has(i, "d") || Has(i, kNul)))) return;
  if (Has(i, "p")) Drop(i, 'p');
  if (Has(i, "2")) Drop(i, '2');
}

// "will" before "be"/"have" (or in a question opened by it) is the verb;
// "the will is ..." the noun.
void WillRule(long i) {
  if (Form(i) != "will") return;
  if (IsOneOf(Form(i + 1), {"be", "have"}) || (Form(i + 1) == "not" && IsOneOf(Form(i + 2), {"be", "have"})) ||
      (i == 1 && Form(WC()) == "?")) {
    Drop(i, 'n');
  } else if (Lemma(i + 1) == "be") {
    Keep(i, 'n');
  }
}

// Words that stand between a modal and its verb: "will not", "can also",
// "will then attempt", "can always abort".
bool IsWordBetweenModalAndVerb(long x) {
  return IsOneOf(Form(x), {"not",       "also",     "only",      "always", "never",    "then",          "still",
                           "now",       "often",    "usually",   "just",   "actually", "easily",        "first",
                           "even",      "probably", "certainly", "really", "simply",   "automatically", "safely",
                           "therefore", "thus",     "all",       "both"}) ||
         (Count(x) == 1 && GC(x) == "d");
}

// An English modal written as a word ("can", "will", "must", ...).
bool IsModalForm(long x) {
  return IsOneOf(Form(x), {"can", "will", "must", "may", "shall", "should", "could", "would", "might"});
}

// A modal with a noun reading ("can" blik, "will" wil, "must" most, "may"
// mei) before a verb is the modal: "the program can read", "this script
// will fail", "you can always press". After an article or a possessive the
// word stays a noun ("the will to live", "a can of beer"), and so does one
// that no verb follows. With "not" after it the word is the modal even
// after "that" ("a problem that cannot be solved", read "can not"), and so
// it is after the pronouns "one", "that" and "which", whose readings as a
// numeral or a determiner are no article ("One can then tell", "a disk that
// can be reformatted"). Commas around an adverb stand between the modal and
// its verb too ("The administrator can, however, authorize").
void ModalBeforeVerbRule(long i) {
  if (!(IsModalForm(i) && Count(i) >= 2 && Has(i, "n") && Has(i, "v"))) {
    return;
  }
  const bool negated = i < WC() - 1 && Form(i + 1) == "not";
  const bool pronoun = i > 1 && IsOneOf(Form(i - 1), {"one", "that", "which", "who"});
  if (i > 1 && !negated && !pronoun &&
      (GC(i - 1) == "t" || IsOneOf(Form(i - 1), {"the", "a", "an", "my", "your", "his", "her", "its", "our", "their",
                                                 "this", "every", "free", "own", "good"}))) {
    return;
  }
  long j = i + 1;
  while (j < WC() && (IsWordBetweenModalAndVerb(j) || Form(j) == ",")) ++j;
  if (j < WC() && Has(j, "v")) {
    Drop(i, 'n');
  } else if (negated && j <= WC() && IsOneOf(Form(j), {".", "!", "?", ",", ";", ":", ")", "and", "or", "but"})) {
    // A negated modal whose verb is left out: "Some BIOSes can boot from USB,
    // and some cannot."
    Drop(i, 'n');
  }
}

// After its subject a modal's next word that may be a verb is the verb, and
// "will" is the future, not "willen": "aptitude will first process exim" is
// "aptitude zal eerst exim verwerken", not "wil eerst proces".
void VerbAfterModalRule(long i) {
  if (!(i > 1 && IsModalForm(i) && LastGC(i - 1) == "n" && Form(WC()) != "?")) {
    return;
  }
  long j = i + 1;
  while (j < WC() && IsWordBetweenModalAndVerb(j)) ++j;
  // A word no dictionary knows, typed small, after the modal is its verb:
  // "the packages will linger" is the future, not "willen".
  const bool unknownVerb =
      j < WC() && ReadingAt(j).Source == 0 && DecorationAt(j) == 0 && !IsCode(GC(j), 'a') && Form(j).Pos("-") == 0;
  if (unknownVerb && Count(i) >= 2 && Has(i, "v")) {
    KeepVerbReadingsOfKind(W(i), 'm');
    return;
  }
  if (!(j < WC() && Has(j, "v"))) return;
  if (Count(j) >= 2) Keep(j, 'v');
  if (Count(i) >= 2 && Has(i, "v")) KeepVerbReadingsOfKind(W(i), 'm');
}

// Looks for a word of one of the forms along the walk, the start excluded.
bool FindFormAlong(long i, bool forward, std::initializer_list<std::string_view> forms) {
  Walk w(i, 1);
  while (true) {
    if (forward) {
      w.Forward();
    } else {
      w.Back();
    }
    if (w.AtEdge()) return false;
    if (IsOneOf(Form(w.word), forms)) return true;
  }
}

// "does" in a question is the verb, unless "what ... does ... do?" asks
// about does (the animals).
void DoesInQuestionRule(long i) {
  if (!(Form(i) == "does" && Has(i, "n") && Count(i) >= 2 && Form(WC()) == "?")) return;
  if (!FindFormAlong(i, false, {"what"})) {
    Drop(i, 'n');
  } else if (FindFormAlong(i, true, {"do", "does"})) {
    Keep(i, 'n');
  } else {
    Drop(i, 'n');
  }
}

// "to be sure", "have been sure": the adjective.
void SureRule(long i) {
  if (i > 1 && Form(i) == "sure" && Has(i, "a") &&
      (IsBeOrHaveBeen(i - 1) || (Form(i - 1).Empty() && i > 2 && IsBeOrHaveBeen(i - 2)))) {
    KeepOrMarked(i, 'a');
  }
}

// "what plans are ...": after "what" and before a verb a noun/verb word is
// the noun.
void WhatNounRule(long i) {
  if (1 < i && i < WC() - 1 && Count(i) >= 2 && Splits(i, "n", "v") && Form(i - 1) == "what" &&
      IsOneOf(GC(i + 1), {"v", "w", "40"}) && (ReadingsAllOfCodeFour(W(i + 1)) || Form(i + 1) == "does")) {
    Drop(i, 'v');
  }
}

// A noun/verb word after a possessive or "need" is the noun, after "have to"
// or "need to" the verb, and after a singular noun subject a form without "-s" cannot be its
// verb: "the dog walk".
// Word i follows a subject that follows "do": "does he walk", "did the dog
// sleep", where the verb has no "-s".
bool AfterDoAndSubject(long i) {
  long b = i - 2;
  while (b >= 1 && IsOneOf(GC(b), {"a", "t"})) --b;
  return b >= 1 && (IsOneOf(Lemma(b), {"do", "do not", "don't"}) ||
                    IsOneOf(Form(b), {"does", "did", "does not", "did not", "doesn't", "didn't"}));
}

// A name of one capital letter ("package A", "X"), as a text names the
// things it compares.
bool IsLetterName(long x) {
  const std::string_view f = Form(x).view();
  return f.size() == 1 && f[0] >= 'A' && f[0] <= 'Z';
}

void NounOrVerbAfterRule(long i) {
  if (!(i > 1 && Count(i) >= 2 && (Splits(i, "n", "v") || (Has(i, "v") && Has(i, "n"))) && Lemma(i) != "be")) return;
  if (Form(i - 1) == "his") {
    Drop(i, 'v');
    if (i < WC() - 1 && Form(i + 1) == "are" && IsPluralClassCode(W(i), 1)) KeepReadingsByClassCode(W(i), 1, '2');
  } else if (IsMoetenPhrase(Lemma(i - 1).view())) {
    Drop(i, 'n');
  } else if (Lemma(i - 1) == "need" && GC(i - 1) == "v") {
    // "need" takes a noun object, never a bare verb: "if you need help".
    Drop(i, 'v');
  } else if (Form(i - 1) == "it" && Form(i).EndsWith("s") && i > 2 &&
             IsOneOf(Form(i - 2), {"that", "if", "when", "whether", "because", "once", "since", "until", "unless",
                                   "while", "although", "so"})) {
    // "it" after a subordinator is the clause's subject, the "-s" word its
    // verb: "Make sure that it works" ("dat het werkt", not "het oeuvre").
    Drop(i, 'n');
  } else if (IsLetterName(i - 1) && Form(i).EndsWith("s") && i < WC() - 1 &&
             (IsOneOf(Form(i + 1), {"the", "a", "an"}) || IsLetterName(i + 1) ||
              (Form(i + 1).Length() > 0 && std::isupper(static_cast<unsigned char>(Form(i + 1).view()[0]))))) {
    // A one-letter name ("Package A breaks Package B", "X precedes Y") is
    // the subject of the "-s" verb after it, not the first part of a noun.
    Drop(i, 'n');
  } else if (GC(i - 1) == "n" && IsOneOf(Class(i - 1), {"1", "3", "4"}) && MatchesFirst(i - 1) &&
             NoOtherPersonBefore(W(i - 1)) && !Form(i).EndsWith("s") && IsVerbOfClassZero(W(i)) &&
             !AfterDoAndSubject(i)) {
    Drop(i, 'v');
  }
}

// The object of an instruction's verb or of an infinitive ends in a noun:
// in "Update the package lists." and "try to update the package lists" the
// "-s" word after "the package" is a plural, since the verb before the
// determiner already is the clause's verb and nothing opens a new clause.
// So is a noun/verb word without "-s" there ("Show the package name."),
// unless the verb lets its object do something ("Let the program run"),
// and after a plain preposition, which opens no clause ("Sort by the
// package name", "based on the binary package name").
bool IsDeterminerWord(long x) {
  return GC(x) == "t" || IsOneOf(Form(x), {"this", "these", "that", "those", "its", "your", "their", "his", "her",
                                           "our", "my", "all", "some", "any", "every", "each", "no"});
}

// Some reading of word x has the grammar code c at its first part.
// A verb that takes an object and a bare infinitive after it ("let the
// user choose", "see it run"): a base form after its object may be a verb.
bool TakesBareInfinitive(long x) {
  return IsOneOf(Lemma(x), {"let", "make", "help", "have", "see", "watch", "hear", "feel", "bid"});
}

bool AnyReadingIs(long x, char c) {
  if (!IsWordInSentence(x)) return false;
  for (const TReading* r = Sentence[x].FirstReading; r != nullptr; r = r->Next) {
    if (IsCode(r->Parts[1].GrammarCode, c)) return true;
  }
  return false;
}

// A word that may stand inside a noun group before its head: an adjective
// or participle, a noun, a number, or a word no dictionary knew (names and
// acronyms such as "SMB2/SMB3", "Icinga").
bool IsNounGroupModifier(long x) {
  if (!IsWordInSentence(x)) return false;
  if (Count(x) == 0) return Form(x).Length() > 0 && Form(x)[1] != ',' && Form(x)[1] != '.';
  if (IsOneOf(Form(x), {".", ",", ";", ":", "!", "?", "(", ")"})) return false;
  // A pronoun is a whole noun phrase of its own: "on which he works".
  if (IsEnglishSubjectPronoun(W(x)) ||
      IsOneOf(Form(x), {"i", "you", "he", "she", "it", "we", "they", "me", "him", "us", "them", "who", "which", "what",
                        "this", "that", "these", "those", "there"})) {
    return false;
  }
  // A slash joins alternatives of one modifier ("SMB2/SMB3").
  if (Form(x) == "/") return true;
  for (const TReading* r = Sentence[x].FirstReading; r != nullptr; r = r->Next) {
    const ShortString<2>& c = r->Parts[1].GrammarCode;
    // A number names a thing's version or part: "the Debian 8 release".
    if (!(IsCode(c, 'a') || IsCode(c, 'n') || IsCode(c, 'r') || IsCode(c, '#') || IsCode(c, 'y') || IsCode(c, 'u') ||
          c == "01")) {
      // A verb reading, finite or passive, only as the past form of a
      // participle adjective ("dedicated", "selected").
      if (!((IsCode(c, 'v') || IsCode(c, 'w')) && AnyReadingIs(x, 'r'))) return false;
    }
  }
  return true;
}

// A word that closes a noun phrase after it: a punctuation mark, or a word
// whose every reading is a preposition or a conjunction ("with SMB2/SMB3
// support, also ...", "into dedicated groups (...)", "view on ...").
bool ClosesNounPhrase(long x) {
  if (!IsWordInSentence(x)) return true;
  if (Count(x) == 0) return false;
  if (IsOneOf(Form(x), {".", ",", ";", ":", "!", "?", "(", ")"})) return true;
  if (Has(x, "v") || Has(x, "n") || Has(x, "a")) return false;
  return Form(x) != "to" && (Has(x, "p") || Has(x, "2") || Has(x, "c") || Has(x, "6"));
}

// A finite auxiliary right after the word: the word ended its subject.
bool IsFiniteAuxiliary(long x) {
  return IsWordInSentence(x) && IsOneOf(Form(x), {"can", "could", "may", "might", "must", "should", "will", "would",
                                                  "is", "are", "was", "were", "has", "have", "had"});
}

// A plain preposition: one that opens no clause ("with", "into", "on"),
// unlike "after", "since", "as", "like" or "to".
bool IsPlainPreposition(long x) {
  return IsWordInSentence(x) && Count(x) >= 1 && Form(x) != "to" && Has(x, "p") && !Has(x, "v") && !Has(x, "n") &&
         !Has(x, "2") && !Has(x, "c") && !Has(x, "6") && !Has(x, "a") && Form(x) != "like";
}

// A noun/verb word that ends a noun group is its head noun: after its
// modifiers (adjectives, nouns, names, acronyms, numbers) and before the
// end of the phrase, when the group stands after a plain preposition ("met
// SMB2/SMB3-ondersteuning", "in speciale groepen") or after a verb whose
// object it is ("verwacht geen realtime ondersteuning"), or opens the
// sentence before an auxiliary ("Extra Icinga checks can ...", "Network
// access is ..."). After a verb a singular noun before a base form may be
// the subject of a clause ("let the program run") and a plural noun is one
// ("think users work"): both are left.
// A verb reading other than the base form: a past or participle spelt like
// the base ("set", "read", "put").
bool HasVerbFormBesideBase(long x) {
  for (const TReading* r = FirstReadingOf(W(x)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].ClassCode != "0") return true;
  }
  return false;
}

// A word typed in a form of its own ("files" for "file"), or a noun whose
// Dutch is a plural ("children": kinderen, class "2").
bool IsInflectedForm(long x) {
  if (Lemma(x).Length() > 0 && Form(x) != Lemma(x)) return true;
  for (const TReading* r = FirstReadingOf(W(x)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && IsCode(r->Parts[1].GrammarCode, 'n') && IsCode(r->Parts[1].ClassCode, '2')) {
      return true;
    }
  }
  return false;
}

// A noun/verb word without "-s" inside a noun group, right after its
// determiner or after a noun that is no plural: "the host GNU system type",
// "the package reference count". A base form cannot agree there with the
// singular before it, so it is no verb; after a plural it may be one ("the
// users name files").
// A word ending in a single "s", which may be a plural or a verb's third
// person; "-ss" ends a base form ("access", "process", "address"), which
// stays open to both readings: "requires root access".
bool EndsInS(long x) { return Form(x).EndsWith("s") && !Form(x).EndsWith("ss"); }

bool IsInnerNounOfGroup(long x) {
  if (!(x > 1 && Count(x) >= 2 && AnyReadingIs(x, 'n') && AnyReadingIs(x, 'v'))) return false;
  if (EndsInS(x) || HasVerbFormBesideBase(x)) return false;
  if (IsDeterminerWord(x - 1)) return !IsOneOf(Form(x - 1), {"that", "all", "no"});
  return IsNounGroupModifier(x - 1) && Has(x - 1, "n") && !EndsInS(x - 1) && !IsInflectedForm(x - 1) &&
         !Has(x - 1, "v");
}

// A word that marks off a noun phrase before it as the point where a
// sentence, a bracket or a list's item opens.
bool OpensPhraseHere(long b) {
  return b == 0 || IsOneOf(Form(b), {"(", ":", ";", "•", "*", "-"});
}

void NounGroupHeadRule(long i) {
  if (!(i > 1 && i < WC() && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v'))) return;
  long b = i - 1;
  while (b >= 1 && (IsNounGroupModifier(b) || IsInnerNounOfGroup(b)) && !IsDeterminerWord(b)) --b;
  const bool hasModifier = b < i - 1;
  const bool determined = b >= 1 && IsDeterminerWord(b);
  if (determined) --b;
  if (IsFiniteAuxiliary(i + 1)) {
    if (hasModifier && b == 0) Keep(i, 'n');
    return;
  }
  // A base form right after a singular noun of its group cannot be that
  // noun's verb ("the file lists"): in a group that an article, a bracket
  // or the sentence opens and a stop or a preposition ("to" too) ends, it
  // is the head: "(file list, configuration scripts)", "the file list to
  // restore". ("let the file list ..." and "does the file list ..." keep
  // the verb; a noun that may be a verb itself counts only where the
  // group's opening makes it one; without an article the noun must follow
  // the opening itself, so "dogs dog walk" keeps the verb.) After "a",
  // "each" or "every" the group's nouns before it are singular whatever
  // their ending: "mount a Windows share".
  const long n = i - 1;
  const bool singularNounBefore = hasModifier && Has(n, "n") && !EndsInS(n) && !IsInflectedForm(n) &&
                                  (!Has(n, "v") || IsInnerNounOfGroup(n) || (OpensPhraseHere(n - 1) && !determined));
  // A singular article makes the whole group singular: "a Windows share".
  const bool singularArticle = hasModifier && determined &&
                               IsOneOf(Form(b + 1), {"a", "an", "each", "every", "another"}) &&
                               (Has(n, "n") || Count(n) == 0) && !AnyReadingIs(n, 'r');
  if ((singularNounBefore || singularArticle) && (determined || (OpensPhraseHere(b) && b + 1 == n)) &&
      (ClosesNounPhrase(i + 1) || Form(i + 1) == "to") && !EndsInS(i) && !HasVerbFormBesideBase(i) &&
      !AfterDoAndSubject(i) && !IsOneOf(Lemma(i), {"be", "have", "do", "can", "will", "may", "must", "need"}) &&
      (!TakesBareInfinitive(b) || (Lemma(b) == "have" && singularArticle && ClosesNounPhrase(i + 1)))) {
    // ("has a security issue." owns the noun; "have the file list ..." may
    // be causative.)
    Keep(i, 'n');
    return;
  }
  // A group with no article as the object of a verb: "You do not need
  // PCMCIA support" is "PCMCIA-ondersteuning", not a second verb after the
  // noun (only a causative verb takes one there: "let the user choose").
  const bool objectOfVerb =
      !determined && b >= 1 && b + 1 == n && AnyReadingIs(b, 'v') &&
      (b == 1 ||
       IsOneOf(Form(b - 1), {"not", "do not", "does not", "did not", "to", "i", "you", "we", "they", "also"}) ||
       IsModalForm(b - 1) || (EndsInS(b) && !AnyReadingIs(b, 'n') && !AnyReadingIs(b, 'a'))) &&
      !TakesBareInfinitive(b) && !IsOneOf(Lemma(b), {"be", "do"});
  // ("requires root access to the machine": "to" before a determiner is
  // the preposition.)
  if (objectOfVerb && (Has(n, "n") || Count(n) == 0) && !EndsInS(n) && !EndsInS(i) && !HasVerbFormBesideBase(i) &&
      (ClosesNounPhrase(i + 1) || Form(i + 1) == "for" || (Form(i + 1) == "to" && IsDeterminerWord(i + 2)))) {
    Keep(i, 'n');
    return;
  }
  // The same with a noun before it that may be a verb as well, right after
  // a verb that is no noun: "cannot enforce load limit:" is
  // "belastinggrens", not a second verb "beperken".
  if (!determined && b == n && n > 1 && AnyReadingIs(n, 'n') && !EndsInS(n) && !EndsInS(i) && ClosesNounPhrase(i + 1) &&
      !HasVerbFormBesideBase(i)) {
    const long v = n - 1;
    if (Count(v) >= 1 && AnyReadingIs(v, 'v') && !AnyReadingIs(v, 'n') && !AnyReadingIs(v, 'a') &&
        !TakesBareInfinitive(v) && !IsOneOf(Lemma(v), {"be", "do", "have"}) &&
        (v == 1 || IsOneOf(Form(v - 1), {"not", "do not", "does not", "did not", "to", "you", "we", "they"}) ||
         IsModalForm(v - 1))) {
      Keep(i, 'n');
      return;
    }
  }
  if (!ClosesNounPhrase(i + 1)) return;
  // A determiner of a plural and an adjective or participle before an "-s"
  // word that closes the group make it the plural head: "(belong to) some
  // predefined groups.", "the selected packages", not "groepeert": a verb
  // there would take the adjective for its subject.
  if (determined && hasModifier && Form(i).EndsWith("s") && Form(i) != Lemma(i) &&
      (AnyReadingIs(i - 1, 'a') || AnyReadingIs(i - 1, 'r')) &&
      !IsOneOf(Form(b + 1), {"a", "an", "this", "that", "each", "every", "another", "either", "neither"})) {
    Keep(i, 'n');
    return;
  }
  const bool subjectLike = (EndsInS(i - 1) || IsInflectedForm(i - 1)) && Has(i - 1, "n");
  // A group that opens the sentence, a bracket or a list's item with its
  // determiner and ends at a stop or a preposition is a name of a thing:
  // "The package name.", "The Debian CPU name of the target machine". A
  // base form there would need a plural subject before it ("The users
  // work."), and an "-s" form may be the verb of a singular one ("The
  // program works with ..."): both are left.
  if (determined && hasModifier && OpensPhraseHere(b) && !subjectLike && !EndsInS(i) && !HasVerbFormBesideBase(i) &&
      !IsOneOf(Lemma(i), {"be", "have", "do", "can", "will", "may", "must", "need"})) {
    Keep(i, 'n');
    return;
  }
  // "to" right before a determiner is no infinitive's: "belong to some
  // predefined groups".
  if (b >= 1 && (IsPlainPreposition(b) || (determined && Form(b) == "to"))) {
    Keep(i, 'n');
    return;
  }
  // After "as" only a group with a modifier that is no plural noun: "known
  // as LAN access" names a thing, "as users access it" opens a clause.
  if (b >= 1 && Form(b) == "as" && hasModifier && !subjectLike) {
    Keep(i, 'n');
    return;
  }
  // A noun/verb word after a subject pronoun or "to" is the verb whose
  // object the group is ("you update the package list").
  const bool verbAfterPronoun =
      b >= 2 && AnyReadingIs(b, 'v') && IsOneOf(Form(b - 1), {"you", "we", "they", "i", "to"});
  // An instruction's opening verb may keep its past beside the base ("Set
  // the host GNU system type"): every reading a verb is enough there.
  const bool openingVerb = b == 1 && !AnyReadingIs(b, 'n') && !AnyReadingIs(b, 'a') && AnyReadingIs(b, 'v');
  const bool verbBefore =
      b >= 1 && Count(b) >= 1 && ((MatchesFirst(b) && GC(b) == "v") || verbAfterPronoun || openingVerb) &&
      !TakesBareInfinitive(b) && !IsOneOf(Lemma(b), {"be", "do", "think", "know", "say", "hope", "believe", "ensure"});
  if (verbBefore && hasModifier && !subjectLike && !AfterDoAndSubject(i) && !EndsInS(i)) Keep(i, 'n');
}

// A noun/verb word in "-s" after "and"/"or" that joins it to a noun, right
// before an article, a possessive or a name no dictionary knows, is a
// second verb of the clause with its object: "It runs the build hook and
// calls dpkg-genbuildinfo", "checks the files and flags the errors". A
// plural noun there would leave the noun phrase after it without a verb.
void VerbAfterAndBeforeObjectRule(long i) {
  if (!(i > 3 && i < WC() && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') &&
        Form(i).EndsWith("s") && Form(i) != Lemma(i) && IsOneOf(Form(i - 1), {"and", "or"}))) {
    return;
  }
  if (!(AnyReadingIs(i - 2, 'n') || Count(i - 2) == 0)) return;
  const long o = i + 1;
  const bool opensObject =
      Has(o, "t") || IsOneOf(Form(o), {"its", "their", "your", "our", "his", "her", "my", "it", "them"}) ||
      (Count(o) == 0 && Form(o).Length() > 1 && !Capitalised(o) && !AllCapitals(o));
  if (opensObject) Keep(i, 'v');
}

// A noun/verb word right after "to" with no determiner, before a name no
// dictionary knows typed small, is the infinitive's verb: "to call dpkg",
// "to type foo"; a noun after "to" has its determiner.
void VerbAfterToBeforeNameRule(long i) {
  if (!(i > 1 && i < WC() && Count(i) >= 2 && AnyReadingIs(i, 'n') && HasBaseVerbReading(i) &&
        !Form(i).EndsWith("s") && Form(i - 1) == "to" && AnyReadingIs(i - 1, '1'))) {
    return;
  }
  const long o = i + 1;
  if (Count(o) == 0 && Form(o).Length() > 1 && !Capitalised(o) && !AllCapitals(o)) {
    Keep(i, 'v');
    Keep(i - 1, '1');
  }
}

// An "-s" noun/verb word right after a singular noun or an adjective is the
// plural head of their noun group where the group stands in no subject's
// place: after a plain preposition ("voor pasteidiagrammen"), after a
// plural quantifier ("many common graphic file formats"), after a verb
// with a bare or plural group as its object ("cause dependency issues",
// "define sorting lists") or after "and" that joins the group to a plural
// ("images and audio clips"). A verb in "-s" there would have no singular
// subject to agree with. A verb that takes a clause is left ("ensure
// software runs"), and so is a group after a singular determiner.
// ("all", "some" and "other" go with a mass noun too: "where all software
// runs".)
bool IsPluralQuantifier(long x) {
  return IsOneOf(Form(x), {"many", "several", "various", "multiple", "these", "those", "both", "few", "numerous",
                           "two", "three", "four"});
}

void PluralHeadAfterNounRule(long i) {
  if (!(i > 1 && i < WC() && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') && Form(i).EndsWith("s") &&
        Form(i) != Lemma(i))) {
    return;
  }
  // Right after a determiner of a plural the "-s" word is its noun: "solve
  // these issues", "both lists"; a plural subject takes no verb in "-s".
  if (IsPluralQuantifier(i - 1)) {
    Keep(i, 'n');
    return;
  }
  if (i == 2) return;
  const long m = i - 1;
  // The word before: a singular noun or an adjective of the group.
  if (!(Count(m) >= 1 && IsNounGroupModifier(m) && !Form(m).EndsWith("s") && !IsInflectedForm(m) &&
        (AnyReadingIs(m, 'n') || AnyReadingIs(m, 'a')) && !IsDeterminerWord(m) && !Capitalised(m))) {
    return;
  }
  if (!(ClosesNounPhrase(i + 1) || Form(i + 1) == "to")) return;
  long b = m;
  while (b > 1 && IsNounGroupModifier(b - 1) && !IsDeterminerWord(b - 1) && !IsPluralQuantifier(b - 1) &&
         !IsOneOf(Form(b - 1), {"and", "or"})) {
    --b;
  }
  const long d = b - 1;
  if (IsPluralQuantifier(d)) {
    Keep(i, 'n');
    return;
  }
  const bool singularDeterminer = IsDeterminerWord(d);
  const long p = singularDeterminer ? d - 1 : d;
  if (p < 1) return;
  // (A group with its singular determiner after a preposition may close a
  // subject's phrase before its verb: "The name of the file changes".)
  if (singularDeterminer) return;
  // "such as" introduces examples, noun phrases: "such as security issues".
  const bool suchAs = Form(p) == "such as" || (Form(p) == "as" && p > 1 && Form(p - 1) == "such");
  if (IsPlainPreposition(p) || suchAs || (Form(p) == "to" && !AnyReadingIs(b, 'v'))) {
    Keep(i, 'n');
    return;
  }
  const bool onlyVerb = Count(p) >= 1 && MatchesFirst(p) && GC(p) == "v" && !AnyReadingIs(p, 'n');
  if (onlyVerb && !IsOneOf(Lemma(p), {"be", "have", "do", "think", "know", "say", "believe", "ensure", "assume",
                                       "see", "hope", "note", "check", "verify", "mean", "suppose", "find", "show",
                                       "tell", "make", "let", "help", "watch", "hear", "feel", "guess", "notice"})) {
    Keep(i, 'n');
    return;
  }
  // "images and audio clips": "and" after a plural noun.
  if (IsOneOf(Form(p), {"and", "or"}) && p > 1 && Form(p - 1).EndsWith("s") && Form(p - 1) != Lemma(p - 1) &&
      AnyReadingIs(p - 1, 'n')) {
    Keep(i, 'n');
  }
}

// "if" right after a verb of checking or knowing opens the verb's object,
// an indirect question, which Dutch opens with "of": "Check if the file
// exists" is "Controleer of het bestand bestaat", "to determine if a
// system is ..." "om te bepalen of", not "als".
void IfAfterVerbOfCheckingRule(long i) {
  if (!(Form(i) == "if" && i > 1 && i < WC())) return;
  const long v = i - 1;
  // ("ask"/"know" are left: "Ask if you need help", "let me know if ..."
  // may be a condition.)
  // Asked "if" is asked whether: "you will be asked if a new partition
  // table should be created" ("of er ... moet worden gemaakt"). A person is
  // asked; "it is only asked if ..." keeps its condition.
  bool personAsked = false;
  for (long b = v - 1; b >= 1 && b >= v - 4; --b) {
    if (IsOneOf(Form(b), {"you", "he", "she", "we", "they", "i", "user", "users", "administrator"})) personAsked = true;
  }
  if (!(AnyReadingIs(v, 'v') && (IsOneOf(Lemma(v), {"check", "see", "test", "determine", "verify", "wonder", "decide",
                                                    "detect", "confirm", "find out"}) ||
                                 (IsOneOf(Form(v), {"asked", "asks"}) && personAsked)))) {
    return;
  }
  for (TReading* r = Sentence[i].FirstReading; r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && IsCode(r->Parts[1].GrammarCode, '2') && r->Parts[1].Text == "als") {
      r->Parts[1].Text = "of";
    }
  }
}

// "type" before what is typed is the instruction's verb: "Type q to
// quit", "or type 'n'", "then type make install", "you can type a name".
// The noun names a kind after a determiner, an adjective, a noun or "of"
// ("the system type", "of type depType"), and a heading's "Type:" or "Type
// of ..." opens no instruction.
void TypeBeforeWhatIsTypedRule(long i) {
  if (!(Form(i) == "type" && Count(i) >= 2 && AnyReadingIs(i, 'v') && AnyReadingIs(i, 'n') && i < WC())) return;
  const long n = i + 1;
  if (IsOneOf(Form(n), {".", ",", ":", ";", ")", "of", "is", "are", "was", "were", "can", "may", "must", "will",
                        "should", "and", "or", "="})) {
    return;
  }
  if (i == 1 || IsOneOf(Form(i - 1), {",", ";", "(", "and", "or", "then", "please", "to", "must", "can", "should",
                                      "may", "might", "will", "could", "would", "you", "just", "simply", "now",
                                      "first", "also", "again"})) {
    Keep(i, 'v');
  }
}

// A word in quotes after a verb of typing or running is what the user
// types, kept as typed: "Type 'exit' when you are done", "Enter \"quit\" to
// leave", "Run 'update' first" ("Typ 'exit'", not "'afsluiting'"). Only a
// lone word in small letters, with no noun or adjective after it (there
// the quotes mark a kind: "use 'fast' mode").
void QuotedWordTypedRule(long i) {
  if (!(i > 1 && i <= WC() && IsQuotedAlone(i) && Count(i) >= 1)) return;
  const std::string_view f = Form(i).view();
  if (f.empty()) return;
  for (const char c : f) {
    if (!((c >= 'a' && c <= 'z') || c == '-' || c == '_')) return;
  }
  // (An answer to a question is the program's own word, translated with
  // it: "entered \"yes\"".)
  if (IsOneOf(Form(i), {"yes", "no"})) return;
  if (!IsOneOf(Lemma(i - 1), {"type", "enter", "run", "execute", "invoke", "issue"})) return;
  // (The verb itself outside the quotes: "scheduled to \"run
  // immediately\"" quotes a phrase; an adverb in quotes says how, not
  // what: run "immediately".)
  if (DecorationAt(i - 1) / 3 != 0) return;
  if (Has(i, "d") && !Has(i, "n") && !Has(i, "v")) return;
  if (!AnyReadingIs(i - 1, 'v')) return;
  if (i < WC() && (Has(i + 1, "n") || Has(i + 1, "a")) && !Has(i + 1, "d")) return;
  KeepFirst(i);
  First(i).Lemma = Form(i);
  SetText(i, f);
  SetGC(i, "n");
  SetClass(i, "4");
}

// A noun/verb word in "-s" joined by "and"/"or" to a plural noun of a
// noun phrase, before the phrase's end, is a plural noun too: "about the
// above states and flags." is "toestanden en vlaggen", not "markeert". A
// verb there would have its object or its phrase after it.
void PluralNounAfterAndRule(long i) {
  if (!(i > 3 && i < WC() && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') &&
        Form(i).EndsWith("s") && Form(i) != Lemma(i) && IsOneOf(Form(i - 1), {"and", "or"}))) {
    return;
  }
  const long p = i - 2;
  if (!(Form(p).EndsWith("s") && Form(p) != Lemma(p) && AnyReadingIs(p, 'n') && ClosesNounPhrase(i + 1))) return;
  long b = p - 1;
  while (b >= 1 && IsNounGroupModifier(b) && !IsDeterminerWord(b)) --b;
  // An adjective that is a preposition too stands after the determiner:
  // "the above states".
  if (b > 1 && AnyReadingIs(b, 'a') && IsDeterminerWord(b - 1)) --b;
  if (b >= 1 && (IsDeterminerWord(b) || IsPlainPreposition(b))) Keep(i, 'n');
}

// An "-s" noun/verb word between a name that opens its clause and an
// object pronoun is the name's verb: "GOsa² presents you with ..." is
// "GOsa² biedt u ...", not the plural "cadeaus". (After a determiner's
// noun, "the checks you run", the pronoun opens a relative clause.)
void VerbAfterNameBeforeObjectRule(long i) {
  if (!(i > 1 && i + 1 < WC() && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') &&
        Form(i).EndsWith("s"))) {
    return;
  }
  if (Count(i - 1) != 0) return;
  if (!(i == 2 || IsOneOf(GC(i - 2), {"**", "!!", "()"}))) return;
  // So does an article, a possessive or a word that is only an adjective,
  // which opens the object: "Debian uses the LSB headers".
  const long o = i + 1;
  const bool opensObject = Has(o, "t") || IsOneOf(Form(o), {"its", "their", "your", "our", "his", "her", "my"}) ||
                           (Count(o) >= 1 && Has(o, "a") && !Has(o, "n") && !Has(o, "v") && !Has(o, "r"));
  const bool objectPronoun = IsOneOf(Form(o), {"you", "me", "him", "us", "them"});
  // A program's name typed small is a name too before "it" or a pronoun:
  // "(dpkg-buildpackage calls it last)".
  if (!(Capitalised(i - 1) || AllCapitals(i - 1))) {
    if (Form(o) == "it" || objectPronoun) Keep(i, 'v');
    return;
  }
  if (objectPronoun || opensObject) Keep(i, 'v');
}

// A noun/verb word in "-s" that opens the sentence, or the clause after an
// opening adverb and its comma, before a plain preposition is a plural
// noun, the subject of a verb later on: "Consequently, fixes for packages
// with security issues will not ..." is "oplossingen voor pakketten", not
// "repareert": a verb in "-s" never opens its clause.
bool FiniteAuxiliaryFrom(long x);

void PluralNounOpeningClauseRule(long i) {
  if (!(Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') && Form(i).EndsWith("s") &&
        Form(i) != Lemma(i) && i + 2 < WC())) {
    return;
  }
  const bool opening = i == 1 || (i == 3 && Form(2) == "," && Has(1, "d") && !Has(1, "n") && !Has(1, "v"));
  const long p = i + 1;
  const bool preposition = Form(p) != "to" && Has(p, "p") && !Has(p, "v") && !Has(p, "n") && !Has(p, "a");
  // Before "of" it is the noun as well, with no verb after it: a heading
  // ("Tags of a package", "Lists of packages"); a verb in "-s" opening a
  // description hardly takes "of" ("Consists of" has no noun to choose).
  // So it is in a heading, a line without a stop and without a word that is
  // only a verb after it ("Issues with the resolver").
  bool heading = i == 1 && Form(WC()).Empty();
  for (long x = p + 1; heading && x < WC(); ++x) heading = !(Has(x, "v") && !Has(x, "n"));
  if (opening && preposition && (FiniteAuxiliaryFrom(i + 2) || Form(p) == "of" || heading)) Keep(i, 'n');
}

// A noun/verb word that opens a heading (a line without a closing stop)
// before "of", "with", "for", "from" and the like is the noun the heading
// names, not an instruction: "Sound with LTSP clients" is "Geluid met
// LTSP-clients" (was "Klep"), "Support for printers" "Ondersteuning voor
// printers", "Format of a crontab File" "Indeling van ..."; so is a heading
// of that word alone ("Format"), and one in "-s" before "to" ("Changes to
// smb.conf": a verb in "-s" opens no instruction). A verb whose own
// preposition follows ("Search for packages", "Look for ...") stays the
// verb (a label's: "Naar pakketten zoeken").
bool HasFixedPreposition(long x);

void HeadingOpeningNounRule(long i) {
  if (!(i == 1 && Form(WC()).Empty() && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v'))) return;
  if (Form(i).EndsWith("ing") || !Capitalised(i)) return;
  if (WC() == 2) {
    // ("Help" alone is the menu, which Dutch programs call "Help" too.)
    if (Form(i) != "help") Keep(i, 'n');
    return;
  }
  const long p = i + 1;
  if (!Has(p, "p") || Has(p, "v")) return;
  const bool plural = Form(i).EndsWith("s") && Form(i) != Lemma(i);
  if (!(IsOneOf(Form(p),
                {"of", "with", "for", "from", "without", "via", "between", "during", "under", "about", "at", "by"}) ||
        (plural && Form(p) == "to"))) {
    return;
  }
  if (Form(p) != "of" && !plural &&
      (HasFixedPreposition(i) || IsOneOf(Lemma(i), {"look", "search", "wait", "ask", "care", "pay", "vote", "apply",
                                                    "account", "call", "check", "hope", "listen", "test"}))) {
    return;
  }
  Keep(i, 'n');
}

// A noun/verb word in "-s" right after a participle that opens the
// sentence, up to the sentence's end or a preposition, is the plural noun
// the participle describes: a heading "Known issues", "Tagged packages in
// the list" ("Bekende problemen"), never the participle as a subject and
// its verb.
void PluralNounAfterOpeningParticipleRule(long i) {
  if (!(i == 2 && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') && Form(i).EndsWith("s") &&
        Form(i) != Lemma(i))) {
    return;
  }
  const bool participle = (Form(1).EndsWith("ed") || Form(1).EndsWith("wn") || Form(1).EndsWith("en")) &&
                          (Has(1, "r") || Has(1, "w") || Has(1, "v")) && !Has(1, "n") && !Has(1, "t") && !Has(1, "p") &&
                          !Has(1, "2");
  const long next = i + 1;
  const bool closes = next > WC() || IsOneOf(GC(next), {"**", "!!", "()"}) ||
                      (Has(next, "p") && !Has(next, "v") && !Has(next, "n") && Form(next) != "to");
  if (participle && closes && !FiniteAuxiliaryFrom(next)) Keep(i, 'n');
}

// A heading (a line without a closing stop) of nouns and adjectives only
// ends in a plural noun, not in a verb with the nouns before it as its
// subject: "Installation changes" ("Installatiewijzigingen"), "Software
// updates", "Absolute note names". A name inside the line ("Debian Edu
// rocks") or a determiner ("The server restarts") may open a clause.
void PluralNounEndingHeadingRule(long i) {
  if (!(i >= 2 && i == WC() - 1 && Form(WC()).Empty() && Count(i) >= 2 && AnyReadingIs(i, 'n') &&
        AnyReadingIs(i, 'v') && Form(i).EndsWith("s") && Form(i) != Lemma(i))) {
    return;
  }
  for (long x = 1; x < i; ++x) {
    if (IsOneOf(Form(x), {"and", "or"}) && x > 1 && x < i - 1) continue;
    if (Count(x) == 0 || IsEnglishSubjectPronoun(W(x)) ||
        IsOneOf(Form(x), {"i", "you", "he", "she", "it", "we", "they", "who", "which", "what", "there", "here"}) ||
        IsDeterminerWord(x) || (x > 1 && (Capitalised(x) || DecorationAt(x) % 3 != 0)) || Form(x).EndsWith("s") ||
        !(AnyReadingIs(x, 'n') || AnyReadingIs(x, 'a'))) {
      return;
    }
  }
  Keep(i, 'n');
}

// Two noun/verb words in "-s" in one clause, next to each other or with an
// abbreviation between ("The server handles requests", "The daemon logs
// TFTP requests"): read as a plural noun the first would be the subject of
// the second as a verb in "-s", which agrees with no plural; so the first
// is the verb and the second its plural object. An "-s" word after a verb
// and an abbreviation is a noun too: "It sends HTTP requests".
bool IsInflectedNounOrVerbInS(long x) {
  return IsWordInSentence(x) && Count(x) >= 2 && AnyReadingIs(x, 'n') && AnyReadingIs(x, 'v') && EndsInS(x) &&
         Form(x) != Lemma(x);
}

bool IsUnknownAbbreviation(long x) {
  return IsWordInSentence(x) && ReadingAt(W(x)).Source == 0 && AllCapitals(x) && Form(x).Length() >= 2;
}

void VerbBeforePluralInSRule(long i) {
  if (!(i > 1 && IsInflectedNounOrVerbInS(i))) return;
  const long y = IsUnknownAbbreviation(i + 1) ? i + 2 : i + 1;
  if (!(IsInflectedNounOrVerbInS(y) && ClosesNounPhrase(y + 1))) {
    // "sends HTTP requests": the verb is sure, the "-s" word its object.
    if (IsUnknownAbbreviation(i - 1) && i > 2 && Count(i - 2) >= 1 && Has(i - 2, "v") && !Has(i - 2, "n") &&
        !Has(i - 2, "a") && ClosesNounPhrase(i + 1)) {
      Keep(i, 'n');
    }
    return;
  }
  // The first word follows the subject's noun: a noun that is no verb, or
  // a name no dictionary knows ("daemon").
  const long m = i - 1;
  const bool name = ReadingAt(W(m)).Source == 0 && std::isalpha(static_cast<unsigned char>(Form(m).view()[0])) != 0;
  if (!((name || (Count(m) >= 1 && Has(m, "n") && !Has(m, "v"))) && !EndsInS(m))) return;
  Keep(i, 'v');
  Keep(y, 'n');
}

// A noun/verb word in "-s" right after a clause's opening subject, a name
// or a singular noun after its singular determiner, is the subject's verb
// when an object opens after it: "Debian funds many projects" is "Debian
// financiert", "This chapter reviews everything", "how Debian approaches
// it", "The chapter aims to answer" (not the compounds "Debian-fondsen",
// "hoofdstukdoelen", which leave the clause without a verb). A plural
// noun cannot head a subject whose determiner is singular, and a name
// before a plural would be a compound only in a noun phrase, which an
// object pronoun or a second determiner cannot continue.
bool SubjectOpensClauseAfter(long x) {
  return x < 1 || IsOneOf(Form(x), {",", ";", ":", "(", "that", "how", "because", "since", "when", "if", "while",
                                    "although", "once", "unless", "where", "why", "whether", "so"});
}

// "means" with a gerund after it at i + 1 is the verb, the gerund its
// object: "means giving root rights" ("betekent om rootrechten te geven"),
// not the noun "middel".
bool GerundObjectAfterVerbInS(long i) {
  const long n = i + 1;
  return IsWordInSentence(n) && Count(n) >= 1 && Form(n).EndsWith("ing") && Form(n).Length() > 5 &&
         AnyReadingIs(n, 'v') && Form(i) == "means";
}

bool OpensObjectAfterVerbInS(long i) {
  const long n = i + 1;
  if (!IsWordInSentence(n) || Count(n) == 0) return false;
  if (GerundObjectAfterVerbInS(i)) return true;
  if (Form(n) == "to") {
    // A verb that takes an infinitive: "aims to", not "packages to install".
    return IsOneOf(Form(i), {"aims",    "tends",   "needs",   "seems",    "tries",     "wants",   "plans",  "intends",
                             "hopes",   "manages", "fails",   "attempts", "continues", "refuses", "offers", "promises",
                             "chooses", "decides", "expects", "serves",   "strives",   "seeks"});
  }
  // "that" opens the object clause of a verb of saying ("The principle
  // means that ..."), else it may be a relative pronoun.
  if (Form(n) == "that") {
    return IsOneOf(Form(i), {"means", "shows", "states", "says", "indicates", "implies", "ensures"});
  }
  return GC(n) == "t" ||
         IsOneOf(Form(n), {"this", "these", "those", "its",        "your",  "their",   "his",  "her",  "our",
                           "my",   "all",   "some",  "any",        "every", "each",    "no",   "it",   "them",
                           "him",  "us",    "me",    "everything", "many",  "several", "most", "both", "few"});
}

void VerbAfterOpeningSubjectRule(long i) {
  // (A noun of its own in "-s" counts: "means" is "middel" too.)
  if (!(i > 1 && Count(i) >= 2 && EndsInS(i) && AnyReadingIs(i, 'n') && HasThirdPersonVerbReading(i))) return;
  const long m = i - 1;
  const long n = i + 1;
  // After ", which" a bare plural that is no verb is an object too.
  const bool pluralObject = IsWordInSentence(n) && Count(n) >= 1 && EndsInS(n) && AnyReadingIs(n, 'n') &&
                            !AnyReadingIs(n, 'v') && Form(m) == "which";
  if (!(OpensObjectAfterVerbInS(i) || pluralObject)) return;
  // A relative pronoun is the subject too: "a tool that logs the errors",
  // "Planet Debian, which aggregates articles" (after a comma "which" opens
  // no indirect question).
  if ((Form(m) == "which" && m > 1 && Form(m - 1) == ",") ||
      (Form(m) == "that" && m > 1 && Count(m - 1) >= 1 && AnyReadingIs(m - 1, 'n') && !AnyReadingIs(m - 1, 'v') &&
       OpensObjectAfterVerbInS(i))) {
    Keep(i, 'v');
    return;
  }
  if (EndsInS(m)) return;
  // A name: a capitalised word no dictionary knows ("Debian"), or one that
  // is no verb.
  const bool name = (Capitalised(m) || AllCapitals(m)) &&
                    (Count(m) == 0 || ReadingAt(W(m)).Source == 0 || (AnyReadingIs(m, 'n') && !AnyReadingIs(m, 'v')));
  if (name) {
    if (!SubjectOpensClauseAfter(m - 1)) return;
  } else {
    if (Count(m) == 0 || !AnyReadingIs(m, 'n')) return;
    long d = m - 1;
    while (d > 1 && IsNounGroupModifier(d) && !IsDeterminerWord(d)) --d;
    if (!(IsWordInSentence(d) && IsOneOf(Form(d), {"the", "this", "that", "each", "every", "its", "their", "his", "her",
                                                   "our", "your", "my", "a", "an"}))) {
      return;
    }
    // The noun after the determiner is singular: no plural in "-s" between.
    for (long x = d + 1; x < m; ++x) {
      if (EndsInS(x) && AnyReadingIs(x, 'n') && !AnyReadingIs(x, 'a')) return;
    }
    // A gerund opening the sentence takes the noun phrase as its object,
    // and the two are the subject: "Installing a package means ...".
    const bool gerundSubject = d == 2 && FirstWordEndsInIng(1) && Has(1, "v") && GerundObjectAfterVerbInS(i);
    if (!gerundSubject && !SubjectOpensClauseAfter(d - 1)) return;
  }
  Keep(i, 'v');
}

// A noun/verb word in "-s" right after "it", "he" or "she" is the
// pronoun's verb: "It uses startpar" is "Het gebruikt startpar", not "Het
// gebruik"; a plural noun never follows a subject pronoun.
void VerbAfterSingularPronounRule(long i) {
  // (Also a verb whose "-s" form is a noun of its own: "It works if ..." is
  // "Het werkt", not "Het oeuvre".)
  // So is the third person of a verb after "this" or "that" standing alone:
  // a plural noun would follow "these" or "those" ("This works.": "Dit
  // werkt."), while a singular noun in "-s" has no verb form in "-s" of its
  // own ("this process").
  const bool demonstrative = IsOneOf(Form(i - 1), {"this", "that"}) && HasThirdPersonVerbReading(i);
  if (!(i > 1 && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') && Form(i).EndsWith("s") &&
        (IsOneOf(Form(i - 1), {"it", "he", "she"}) || demonstrative))) {
    return;
  }
  // "that" after a word other than those is a conjunction or a relative
  // pronoun, with a subject of its own maybe ("shows that packages ...").
  if (Form(i - 1) == "that" && i > 2 && !IsOneOf(Form(i - 2), {",", ";", ":", "(", "and", "but", "so"})) return;
  // "it" after a verb or a preposition is an object: "give it votes".
  if (i > 2 && !IsOneOf(Form(i - 2), {",", ";", ":", "(", "and", "or", "but", "that", "if", "because", "when",
                                      "since", "although", "as", "so", "then", "once", "while", "unless"})) {
    return;
  }
  Keep(i, 'v');
}

// A base form of noun and verb after "that" after a plural noun, with an
// object after it, is the verb of a relative clause on that noun: "machines
// that support it" is "machines die het ondersteunen", not "dat
// ondersteuning het" (a singular "that support" would not follow a plural
// noun and take an object).
void VerbAfterPluralThatRule(long i) {
  if (!(i > 2 && i < WC() && Form(i - 1) == "that" && Count(i) >= 2 && AnyReadingIs(i, 'n') && AnyReadingIs(i, 'v') &&
        !EndsInS(i))) {
    return;
  }
  const long n = i - 2;
  if (!(EndsInS(n) && AnyReadingIs(n, 'n') && !AnyReadingIs(n, 'v') && !Form(n).EndsWith("ss"))) return;
  if (!IsOneOf(Form(i + 1), {"it", "them", "the", "a", "an", "this", "these", "those", "all", "any", "both", "multiple",
                             "several", "their", "its", "your"})) {
    return;
  }
  Keep(i, 'v');
}

// "both X and Y" joins two words of one kind: "zowel X als Y" ("Both high
// and critical messages are shown": "Zowel hoge als kritieke berichten
// worden getoond", not "Beide hoge en kritieke"). "both" before a plural
// noun that a verb follows after "and" stays "beide" ("Install both
// packages and reboot").
void BothAndRule(long i) {
  if (!(Form(i) == "both" && i + 3 <= WC())) return;
  long j = i + 1;
  while (j < WC() && j <= i + 4 && Form(j) != "and") {
    if (IsOneOf(Form(j), {",", ";", ":", "(", ")", ".", "or", "of"})) return;
    ++j;
  }
  if (!(Form(j) == "and" && j > i + 1 && j < WC())) return;
  const long a = i + 1;
  const long b = j + 1;
  const bool determiners = IsOneOf(Form(a), {"the", "a", "an", "your", "its", "their", "this", "these"}) &&
                           IsOneOf(Form(b), {"the", "a", "an", "your", "its", "their", "this", "these"});
  const bool adjectives = Has(a, "a") && Has(b, "a") && !Has(a, "v") && !Has(b, "v");
  const bool nouns = Has(a, "n") && Has(b, "n") && !Has(b, "v");
  const bool prepositions = Has(a, "p") && Has(b, "p") && Count(a) == 1 && Count(b) == 1;
  if (!(determiners || adjectives || nouns || prepositions)) return;
  KeepFirst(i);
  SetText(i, "zowel");
  KeepFirst(j);
  SetText(j, "als");
}

// A word of noun and verb right before a word that is only a noun is the
// first noun of a compound where no verb can stand: after "as", after a
// value typed as code ("the vga=normal boot
// parameter"), or opening a subject whose verb follows the pair ("Boot
// parameters are ..."): "als opstartparameter", "de opstartparameter",
// "Opstartparameters zijn ...", not "starten ... op".
void NounBeforeNounRule(long i) {
  if (!(i < WC() - 1 && Count(i) >= 2 && Has(i, "n") && Has(i, "v") && !Has(i, "a") && !EndsInS(i) &&
        !Form(i).EndsWith("ed") && !Form(i).EndsWith("ing"))) {
    return;
  }
  if (IsOneOf(Form(i), {"are", "is",  "am",   "be",  "was",  "were",  "have",  "has",    "had",   "do",   "does",
                        "did", "can", "will", "may", "must", "might", "shall", "should", "would", "could"})) {
    return;
  }
  const long n = i + 1;
  if (!(Count(n) >= 1 && Has(n, "n") && !Has(n, "v") && !Has(n, "a") && !Has(n, "p"))) return;
  bool nounPlace = false;
  if (i == 1) {
    nounPlace =
        IsOneOf(Form(n + 1), {"are", "is", "can", "will", "must", "should", "may", "have", "has", "were", "was"});
  } else {
    const ShortString<40>& before = Form(i - 1);
    const std::string_view b = before.view();
    // (After a determiner the homograph matrix already reads the noun.)
    nounPlace = before == "as" || (Count(i - 1) == 0 && b.size() > 2 && (b.find('=') != std::string_view::npos));
  }
  if (nounPlace) Keep(i, 'n');
}

// "after this" and "after that" standing alone point back to what was just
// said: "After this, a new line should appear" is "Hierna moet ...", "after
// that" "daarna" (not "Na dit"). Before a noun they keep their
// determiner: "after this step".
void AfterThisRule(long i) {
  if (!(Form(i) == "after" && Count(i) >= 1 && Count(i + 1) >= 1 && i + 2 <= WC() &&
        IsOneOf(Form(i + 1), {"this", "that"}))) {
    return;
  }
  const ShortString<40>& next = Form(i + 2);
  if (!IsOneOf(next, {",", ".", ";", ")", ":"})) return;
  KeepFirst(i);
  SetText(i, Form(i + 1) == "this" ? "hierna" : "daarna");
  SetGC(i, "d");
  WriteNothing(i + 1);
}

void PluralNounInObjectRule(long i) {
  // The noun reading is the word's own, not the noun inside a verb phrase
  // of several words ("is" with "be thirsty": "dorst hebben").
  if (!(i >= 4 && Count(i) >= 2 && Has(i, "v") && AnyReadingIs(i, 'n'))) return;
  // (A word that may be an adjective before it leaves the phrase unclear:
  // "in the main list".)
  if (!Has(i - 1, "n") || (!Form(i).EndsWith("s") && Has(i - 1, "a"))) return;
  // An adjective may stand between the determiner and the nouns ("the old
  // package lists"), and so may an -ing adjective ("the resulting compiler
  // flags").
  long d = i - 2;
  if (d > 2 && !IsDeterminerWord(d) &&
      ((Has(d, "a") && !Has(d, "v")) || (Form(d).EndsWith("ing") && (Has(d, "a") || Has(d, "y") || Has(d, "r"))) ||
       (Form(d).EndsWith("ed") && Has(d, "r")))) {
    --d;
  }
  if (!IsDeterminerWord(d)) return;
  long v = d - 1;
  // "all the compilation flags": "all" before the article belongs to it.
  if (v > 1 && GC(d) == "t" && IsOneOf(Form(v), {"all", "both"})) --v;
  const bool plural = Form(i).EndsWith("s");
  // An adverb may open the instruction: "Also print the compiler flags".
  const bool opening = v == 1 || (v == 2 && IsOneOf(Form(1), {"also", "only", "just", "then", "now", "first"}));
  const bool instruction =
      Has(v, "v") && (opening || Form(v - 1) == "to" || IsOneOf(Form(v - 1), {"please", "and", "or", "then"})) &&
      (plural || (Form(WC()) != "?" && !IsOneOf(Form(v), {"do", "does", "did"}) && !TakesBareInfinitive(v)));
  const bool preposition = Form(v) != "to" && Has(v, "p") && !Has(v, "v") && !Has(v, "n") && !Has(v, "2") &&
                           !Has(v, "c") && !Has(v, "6");
  if (!instruction && !preposition) return;
  const bool clauseEnds = IsOneOf(Form(i + 1), {".", ",", ":", ";", "!", ")", "?"}) ||
                          (Count(i + 1) <= 1 && IsOneOf(GC(i + 1), {"p", "c", "2"}));
  if (clauseEnds) Keep(i, 'n');
}

// "Sort solutions by ...": a bare plural noun and a preposition after the
// opening word, in a sentence that ends as a statement does. A heading
// ("Search results for X") has no closing stop; a subject ("Group names
// are ...") is followed by its verb, and one with a preposition after it
// has its verb later.
bool PluralObjectOfInstruction() {
  if (!(WordCount >= 4 && IsOneOf(Form(WordCount), {".", ":"}))) return false;
  if (!(Form(2).EndsWith("s") && Has(2, "n") && Has(3, "p") && !Has(3, "v") && !Has(3, "n"))) return false;
  // "Search results for X are listed.": the nouns were the subject.
  for (long x = 4; x < WordCount; ++x) {
    if (IsOneOf(Form(x), {"is", "are", "was", "were", "will", "can", "may", "must", "has", "have", "should", "would",
                          "could", "do", "does"})) {
      return false;
    }
  }
  return true;
}

// Whether a form of "be", "have" or a modal stands from word x on: the
// finite verb of a subject that opened the sentence ("Note 3 in the list is
// old").
bool FiniteAuxiliaryFrom(long x) {
  for (; x < WordCount; ++x) {
    if (IsOneOf(Form(x), {"is", "are", "was", "were", "will", "can", "may", "must", "has", "have", "should", "would",
                          "could", "does"})) {
      return true;
    }
  }
  return false;
}

// The object after a help line's verb: a determiner, or nouns, adjectives
// and names up to the closing stop, the last a singular ("file mode mask.").
// A heading joins its nouns before a plural ("Input and output files."),
// so a bare group ending in one is left.
bool ObjectToTheStopFrom(long x) {
  if (!(IsOneOf(Form(WordCount), {".", "!"}))) return false;
  if (IsDeterminerWord(x)) return true;
  long e = x;
  while (e < WordCount && (Count(e) == 0 || Has(e, "n") || Has(e, "a")) && !IsDeterminerWord(e) &&
         !IsOneOf(Form(e), {",", ";", ":", "(", ")", "and", "or"})) {
    ++e;
  }
  return e > x && e == WordCount && Has(e - 1, "n") && !Form(e - 1).EndsWith("s");
}

// A noun/verb word after "or"/"and" that joins it to an instruction's verb
// at the sentence's start is a second verb of the instruction, before its
// object: "Display or set file mode mask." is "Toon of stel ... in", "Wait
// for the process and display exit code." "... en toon ...", not the nouns
// "Weergave of verzameling", "weergave". Words of one class are joined: a
// second word that is only a
// verb makes a noun/verb word before "or" a verb as well ("Set or unset
// ..."). A finite verb later on makes the words a subject ("Name and
// version are ..."), and a subject pronoun or a comma before the
// conjunction opens a clause of its own.
void VerbAfterInstructionAndRule(long i) {
  if (!(i >= 3 && i < WordCount && IsOneOf(Form(i - 1), {"or", "and"}) && HasBaseVerbReading(i) &&
        !Form(i).EndsWith("s") && HasBaseVerbReading(1) && !Form(1).EndsWith("s"))) {
    return;
  }
  if (FiniteAuxiliaryFrom(2) || !ObjectToTheStopFrom(i + 1)) return;
  if (i == 3) {
    // "Display or set ...", "Modify or display ...": both are verbs.
    if (Has(1, "n")) Keep(1, 'v');
    if (Has(3, "n")) Keep(3, 'v');
    return;
  }
  // "Wait for the process and display ...": the first verb opens the
  // sentence as an instruction, with nothing that opens a clause before
  // the conjunction.
  if (!(Has(1, "v") && !Has(1, "n") && !Has(1, "a") && Has(i, "n"))) return;
  for (long x = 2; x < i - 1; ++x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", "you", "we", "they", "it", "he", "she", "i", "that", "which", "who",
                          "if", "when", "while", "because"})) {
      return;
    }
  }
  Keep(i, 'v');
}

// A noun/verb word opening the sentence before a determiner ("Flag the
// package", "Display a prompt") or before "that" and the start of a clause
// ("Note that this ...") is an instruction's verb: a noun subject is not
// followed by an article.
void OpeningInstructionRule(long i) {
  if (!(i == 1 && Count(1) >= 2 && Has(1, "v") && Has(1, "n") && !Form(1).EndsWith("s"))) return;
  if (!HasBaseVerbReading(1)) return;
  if (IsOneOf(Form(2), {"the", "a", "an", "this", "these", "those", "your", "all", "its", "if", "whether"})) {
    // Also before "if"/"whether", which open its object clause: "Check if
    // the current host architecture is ...".
    Keep(1, 'v');
  } else if (PluralObjectOfInstruction()) {
    Keep(1, 'v');
  } else if (IsOneOf(Form(1), {"click", "double-click", "right-click", "tap", "press"}) &&
             (Capitalised(2) || AllCapitals(2))) {
    // A button's or a key's label after a verb of pressing is its object,
    // in any word class: "Click OK" is "Klik op OK", not a noun "klik".
    Keep(1, 'v');
  } else if (Count(2) == 0 && Form(2).Length() > 1 && !Capitalised(2) && !AllCapitals(2) &&
             IsOneOf(Form(3), {"as", "to", "in", "into", "for", "from"}) && !FiniteAuxiliaryFrom(4)) {
    // A lower-case word no dictionary knows is a value or a name typed in
    // a manual's option ("Set glob-pattern as a path filter"): the thing
    // the instruction's verb acts on, as a number is below.
    Keep(1, 'v');
  } else if ((GC(2) == "01" ||
              (!Form(2).view().empty() && Form(2).view().front() >= '0' && Form(2).view().front() <= '9')) &&
             !IsOneOf(Form(1), {"section", "table", "figure", "step", "part", "page", "line"}) &&
             IsOneOf(Form(3), {"as", "in", "into", "for", "to"}) && !FiniteAuxiliaryFrom(4)) {
    // "Enter 10.0.0.1 as gateway address", "Type 5 in the field": a value
    // is what an instruction's verb acts on; a noun that numbers a place in
    // a text ("Table 2 in the appendix") is no verb, and neither is a label
    // with its number alone ("Note 1:", "Release 5.").
    Keep(1, 'v');
  } else if (Form(2) == "that" && Count(2) >= 2 &&
             (IsDeterminerWord(3) || Count(3) == 0 || !Has(3, "v") ||
              IsOneOf(Form(3), {"you", "it", "he", "she", "we", "they", "there", "unless", "if", "when", "once"}) ||
              (Form(3).EndsWith("s") && Has(3, "n") &&
               IsOneOf(Form(4), {"which", "that", "who", "are", "were", "will", "can", "may", "must", "do"})))) {
    // "Note that this only tests ...": the verb and the conjunction that
    // opens its object clause, not a noun and a relative pronoun. The
    // clause says nothing of the verb's sense: its first one stays.
    Keep(1, 'v');
    KeepFirst(1);
    if (HasReadingOfClass(W(2), "2")) {
      KeepOrMarked(2, '2');
    } else if (HasReadingOfClass(W(2), "6")) {
      KeepOrMarked(2, '6');
    }
  }
}

// "like" opening an aside after a bracket or a comma gives examples:
// "(like + and -)", ", like the brush," is "(zoals + en -)", ", zoals het
// penseel," (not "als", which reads as "if" there).
void LikeOpeningExamplesRule(long i) {
  if (!(Form(i) == "like" && i > 1 && i < WC() - 1 && Has(i, "p") && IsOneOf(Form(i - 1), {"(", ","}))) return;
  Keep(i, 'p');
  SetText(i, "zoals");
}

// "ones" after an adjective stands for the noun said before ("larger
// ones", "the old ones"): Dutch lets the adjective stand alone ("grotere",
// "de oude"), not "iemand". The word keeps its plural noun's reading, so
// the adjective is inflected and the verb agrees as before a plural, and
// writes nothing. A past participle is such an adjective too ("the hidden
// ones": "de verborgen", was "de verborgen iemand"); another word that is
// also a verb is not.
void OnesAfterAdjectiveRule(long i) {
  if (!(Form(i) == "ones" && i > 1 && Has(i, "n"))) return;
  const std::string_view before = Form(i - 1).view();
  const bool participle = (Has(i - 1, "v") || Has(i - 1, "r")) && (before.ends_with("ed") || before.ends_with("en"));
  if (!(Has(i - 1, "a") || participle) || (Has(i - 1, "v") && !participle)) return;
  if (IsDeterminerWord(i - 1) || IsOneOf(Form(i - 1), {"the", "these", "those", "which", "no", "some", "any"})) return;
  Keep(i, 'n');
  KeepFirst(i);
  WriteText(i, "*");
}

// "Be" opening a sentence (or after "please") before an adjective is an
// instruction: "Be careful when ..." is "Wees voorzichtig als ...", not the
// infinitive "Zijn". The imperative has one form and no subject: it is
// written as a fixed word that no verb stage inflects or moves.
void BeImperativeRule(long i) {
  if (!(Form(i) == "be" && i < WC() - 1 && (i == 1 || (i == 2 && Form(1) == "please")))) return;
  const long n = i + 1;
  if (!(Has(n, "a") && !Has(n, "v") && !Has(n, "t") && !IsDeterminerWord(n))) return;
  // A manual's fixed instructions: "Be sure to save" is "Vergeet niet om
  // ... op te slaan", "Be sure that ..." "Zorg ervoor dat ...", "Be aware
  // that ..." "Houd er rekening mee dat ..." (not "zeker", "bewust").
  // (Before "that" the adjective keeps its class, which makes "that" the
  // conjunction of its clause.)
  const bool that = Form(n + 1) == "that";
  if (Form(n) == "sure" && Form(n + 1) == "to") {
    KeepAsAdverb(i, "vergeet");
    KeepAsAdverb(n, "niet");
    return;
  }
  if ((Form(n) == "sure" || Form(n) == "aware") && that) {
    KeepAsAdverb(i, Form(n) == "sure" ? "zorg" : "houd");
    Keep(n, 'a');
    SetText(n, Form(n) == "sure" ? "ervoor" : "er rekening mee");
    return;
  }
  KeepAsAdverb(i, "wees");
  Keep(n, 'a');
}

// "as" + an adjective or adverb + "as" compares as equal: "is as fast as
// the old one" is "is zo snel als de oude", "is not as easy as it looks"
// "is niet zo makkelijk als het lijkt" (not "als snel als"). The adjective
// stays uninflected, a predicate. "as ... as possible" is left to its own
// rule ("zo snel mogelijk").
void AsAdjectiveAsRule(long i) {
  if (!(Form(i) == "as" && i + 2 < WC() && Form(i + 2) == "as" && Count(i) >= 1)) return;
  if (IsOneOf(Form(i + 3), {"possible", "possibly"})) return;
  const long a = i + 1;
  if (!(Has(a, "a") || Has(a, "d")) || Has(a, "t") || IsDeterminerWord(a) ||
      IsOneOf(Form(a), {"much", "many", "well", "soon", "long", "far", "such", "follows", "little", "few"})) {
    return;
  }
  KeepAsAdverb(i, "zo");
  Keep(a, Has(a, "a") ? 'a' : 'd');
  // The second "as" opens what is compared, the subordinator's reading
  // ("even snel als het lijkt"): read as the coordinating "als" it would
  // join the adjective to the noun after it ("even lange als zijn broer").
  if (Has(i + 2, "2")) {
    Keep(i + 2, '2');
    SetPartText(W(i + 2), 1, First(i + 2), "als");
  }
}

// "Remember" opening an instruction is no reflexive "zich herinneren",
// whose imperative would keep its "zich": "Remember to save the file" is
// "Vergeet niet om het bestand op te slaan", "Remember that ..." "Onthoud
// dat ...", "Remember also that ..." "Onthoud ook dat ...", "Remember the
// password" "Onthoud het wachtwoord".
void RememberImperativeRule(long i) {
  if (!(Form(i) == "remember" && i < WC() - 1 && (i == 1 || (i == 2 && Form(1) == "please")))) return;
  const long n = IsOneOf(Form(i + 1), {"also", "always", "though", "however"}) ? i + 1 : i;
  if (Form(n + 1) == "to" && n == i && Has(n + 2, "v") && HasBaseVerbReading(n + 2)) {
    KeepAsAdverb(i, "vergeet niet");
  } else if (IsOneOf(Form(n + 1), {"the", "your", "this", "these", "those", "its", "their", "our", "it", "them"})) {
    // A thing to keep in mind: "Remember the password" is "Onthoud het
    // wachtwoord".
    KeepAsAdverb(i, "onthoud");
  } else if (IsOneOf(Form(n + 1), {"that", "whether", "how", "what", "which", "where", "when", "if"})) {
    KeepAsAdverb(i, "onthoud");
    // "that" opens the clause remembered, also before an opening phrase of
    // its own ("Remember that during an upgrade, ...").
    if (Form(n + 1) == "that" && HasReadingOfClass(W(n + 1), "2")) {
      KeepOrMarked(n + 1, '2');
    } else if (Form(n + 1) == "that" && HasReadingOfClass(W(n + 1), "6")) {
      KeepOrMarked(n + 1, '6');
    }
  }
}

// A noun/verb word opening a clause right before a configuration option's
// name ("set Aptitude::UI::Menubar to ...", "..., set Apt::Get::Purge")
// is an instruction's verb: a name typed with "::" is the thing acted on,
// never a noun's modifier.
void VerbBeforeOptionNameRule(long i) {
  if (!(Count(i) >= 2 && Has(i, "v") && Has(i, "n") && !Form(i).EndsWith("s") && HasBaseVerbReading(i))) return;
  if (!(i == 1 || IsOneOf(Form(i - 1), {",", ";", ":", "and", "or", "then", "please"}))) return;
  if (!IsOptionName(Form(i + 1).view())) return;
  Keep(i, 'v');
  // Inside a sentence the base form, not a past spelt like it ("set"):
  // the instruction's verb.
  if (i > 1) {
    DeleteReadingsWhere(i, [](const TReading& r) {
      return r.PartsAllocated >= 1 && r.Parts[1].GrammarCode == "v" && r.Parts[1].ClassCode != "0";
    });
  }
}

// Right after a form of "be", a noun/verb word whose participle is spelt
// like its base ("is set", "are put") is that participle: a singular noun
// there would need its article ("is a set").
void ParticipleAfterBeRule(long i) {
  if (!(i > 1 && Count(i) >= 2 && Has(i, "v") && Has(i, "n") &&
        IsOneOf(Form(i - 1), {"is", "are", "was", "were", "be", "been", "is not", "are not", "was not", "were not"}))) {
    return;
  }
  char participle = 0;
  for (const TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1 || r->Parts[1].GrammarCode != "v") continue;
    if (r->Parts[1].ClassCode == "2") participle = '2';
    if (r->Parts[1].ClassCode == "4" && participle == 0) participle = '4';
  }
  // The verb readings stay for the verb group, which reads the passive as
  // it reads "is put".
  if (participle != 0) Drop(i, 'n');
}

// A word that is an adjective or a verb's base form, right after a finite
// "be" (past "not" or an adverb of degree or time), is the adjective:
// English puts no bare base form there. "isn't complete at installation
// time" is "is niet volledig", not "vullen niet ... aan". A participle
// spelt like the base ("is set", "was run") stays for the passive.
void AdjectiveAfterBeRule(long i) {
  if (!(i > 2 && Count(i) >= 2 && Has(i, "a") && HasBaseVerbReading(i))) return;
  long b = i - 1;
  while (b > 1 && IsOneOf(Form(b), {"not", "still", "also", "always", "never", "often", "usually", "now", "already",
                                    "very", "quite", "fully", "too", "not yet"})) {
    --b;
  }
  if (!IsOneOf(Form(b), {"is", "are", "was", "were", "am", "'re", "'m"})) return;
  for (const TReading* r = FirstReadingOf(W(i)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && !IsOneOf(r->Parts[1].ClassCode, {"0", "3"})) return;
  }
  Drop(i, 'v');
}

// Dutch has no passive of "nodig hebben": what "is needed" "is nodig",
// also before a phrase or a purpose "to" ("is nodig voor de kern", "is
// nodig om het te bouwen"), never "wordt nodig gehad" or the modal of
// "need to".
// The form of "be" before the word at i, past the adverbs between ("is
// not", "are usually", "has already been"); 0 when none.
long BeFormBeforeAdverbs(long i) {
  long b = i - 1;
  while (b > 1 && IsOneOf(Form(b), {"not", "still", "also", "always", "never", "often", "usually", "rarely", "now",
                                    "already", "really", "only", "then", "no longer", "easily", "finally"})) {
    --b;
  }
  return IsOneOf(Form(b), {"is", "are", "was", "were", "be", "been", "is not", "are not", "was not", "were not",
                           "has been", "have been", "had been"})
             ? b
             : 0;
}

void NeededAfterBeRule(long i) {
  if (!(i > 2 && Form(i) == "needed" && Count(i) >= 2 && Has(i, "a"))) return;
  if (BeFormBeforeAdverbs(i) != 0) Keep(i, 'a');
}

// A fault that "is fixed" has been mended: the passive of "fix" ("Zulke
// problemen kunnen worden gerepareerd", "De fout werd gerepareerd"), not
// the fixed state of a size or a value ("De grootte is vast").
void FixedFaultRule(long i) {
  if (!(i > 2 && Form(i) == "fixed" && Count(i) >= 2 && Has(i, "a") && Has(i, "r"))) return;
  const long b = BeFormBeforeAdverbs(i);
  if (b == 0) return;
  for (long x = b - 1; x >= 1 && x >= b - 4; --x) {
    if (IsOneOf(Form(x), {",", ";", ":", "(", "that", "which"})) return;
    if (IsOneOf(Lemma(x), {"bug", "problem", "issue", "error", "fault", "vulnerability", "crash", "mistake", "typo",
                           "regression", "leak", "defect", "flaw"})) {
      Drop(i, 'a');
      return;
    }
  }
}

// What "is fine" or "works fine" is all right: "prima" ("Het
// standaardantwoord moet prima zijn"), not the fine grain of "fijn", which
// stays before a noun ("een fijn penseel").
void FineAsAllRightRule(long i) {
  if (!(i > 1 && Form(i) == "fine" && i < WC() && Has(i, "a"))) return;
  if (!(i + 1 == WC() || IsOneOf(Form(i + 1), {",", ";", ":", ")", "and", "but", "for", "if", "in", "on", "with", "as",
                                               "too", "now"}))) {
    return;
  }
  KeepFirst(i);
  SetText(i, "prima");
}

// A person who "is done" has finished: "klaar" ("when you're done": als u
// klaar bent, "when you are done with the file": als u klaar bent met het
// bestand), not the passive of "do" that a thing takes ("the work is done").
void DoneAfterPersonRule(long i) {
  if (!(i > 2 && Form(i) == "done" && IsOneOf(Form(i - 1), {"are", "am", "is", "was", "were"}) &&
        IsOneOf(Form(i - 2), {"you", "i", "we", "they", "he", "she"}))) {
    return;
  }
  KeepFirst(i);
  SetText(i, "klaar");
  SetGC(i, "a");
}

// A capitalised word inside the sentence with a name reading is the name.
void CapitalisedNameRule(long i) {
  if (i > 1 && Count(i) >= 2 && Capitalised(i) && HasReadingMark(W(i), 'n')) KeepReadingsWithMark(W(i), 'n');
}

void NameSequenceEntryRule(long i) {
  if (Capitalised(i) && NounMark(i) == "n") NameSequenceRule(W(i));
}

// A word that alone makes a label before its colon ("Note:", "Result:",
// "Report:") names what follows: the noun ("Opmerking:"), not an order with
// nothing to act on ("Noteer:").
void LabelBeforeColonRule(long i) {
  if (!(i == 1 && WC() == 2 && Form(2) == ":" && Count(i) >= 2 && Has(i, "n") && Has(i, "v"))) return;
  Keep(i, 'n');
}

// "such as" introduces examples: a noun/verb word after it is the noun.
void SuchAsRule(long i) {
  if (Form(i) == "such as" && Count(i + 1) >= 2 && Splits(i + 1, "v", "n")) Keep(i + 1, 'n');
}

// ---- Group D (each returns whether its entry condition held) ---------------

bool RomanOneEntry(long i) {
  if (Form(i) != "i") return false;
  RomanOneRule(W(i));
  return true;
}

// "fax: 020 ...", "fax 020 ...": the noun.
bool FaxRule(long i) {
  if (!(Count(i) >= 2 && Form(i) == "fax" && i < WC() - 1)) return false;
  if (IsOneOf(GC(i + 1), {"u", "()"}) || Form(i + 1) == ":") Drop(i, 'v');
  return true;
}

// "besides" before anything but a comma is the preposition.
bool BesidesRule(long i) {
  if (!(Count(i) >= 2 && Form(i) == "besides" && i < WC() - 1 && Form(i + 1) != ",")) return false;
  Keep(i, 'p');
  return true;
}

bool ThankEntry(long i) {
  if (!IsOneOf(Form(i), {"thank", "thanks", "thank you", "thanked"})) return false;
  ThankRule(W(i));
  return true;
}

// An -ing form (also the first word of a multi-word form: "going to").
bool IngEntry(long i) {
  const std::string_view form = Form(i).view();
  if (form == "having") return false;
  const std::size_t blank = form.find(' ');
  const bool ing = form.ends_with("ing") || (blank != std::string_view::npos && form.substr(0, blank).ends_with("ing"));
  if (!ing) return false;
  LikeIngRule(W(i));
  return true;
}

// Word i keeps its first reading, written as the Dutch adverb `text`, which
// no later rule inflects or moves.
void KeepAsAdverb(long i, const char* text) {
  KeepFirst(i);
  TReading& reading = First(i);
  for (int k = 1; k <= reading.PartsAllocated; ++k) {
    reading.Parts[k].GrammarCode = "d";
    reading.Parts[k].OriginalGrammarCode = "d";
    reading.Parts[k].Text = k == 1 ? text : "*";
  }
}

// "would like to" + verb is the wish "zou graag": "like" becomes the adverb
// "graag", and the infinitive after "to" is the bare one "would" governs ("Ik zou graag een auto kopen", "als u graag ... zou
// gebruiken").
bool WouldLikeToRule(long i) {
  if (!(Form(i) == "like" && i > 1 && i < WC() - 2 && Form(i + 1) == "to" && IsWouldLikeTo(W(i + 1)))) return false;
  KeepAsAdverb(i, "graag");
  return true;
}

// "known as" names what a thing is called: "bekend als", not the
// participle of "weten" (to know a fact): "(known as dpkg)" reads "(bekend
// als dpkg)", "this is known as holding" "dit is bekend als ...". The
// word is written as the adverb "bekend", which no rule inflects or moves.
bool KnownAsRule(long i) {
  if (!(Form(i) == "known" && i < WC() - 1 && Form(i + 1) == "as" && Lemma(i) == "know")) return false;
  KeepAsAdverb(i, "bekend");
  return true;
}

// "do not like", "like to", and "like" right after a subject pronoun ("we
// like the cat"): the verb.
bool LikeRule(long i) {
  if (!(Count(i) >= 2 && Form(i) == "like")) return false;
  if ((i > 1 && IsOneOf(Form(i - 1), {"do not", "does not", "did not"})) || (i < WC() - 1 && Form(i + 1) == "to") ||
      (i > 1 && IsEnglishSubjectPronoun(W(i - 1)))) {
    Keep(i, 'v');
  }
  return true;
}

// "the most beautiful": an adjective/noun word after it is the adjective.
bool TheMostRule(long i) {
  if (Form(i) != "the most") return false;
  if (i < WC() - 1 && Count(i + 1) >= 2 && Splits(i + 1, "a", "n")) Keep(i + 1, 'a');
  return true;
}

// "most" before an adjective is the adverb of the superlative; after "the",
// before a word that can be an adjective and a noun after it, that word is
// the adjective ("the most common actions": "de meest gangbare acties").
// So is a word with an adjective reading that closes the phrase: "it is the
// most common." ("het meest gangbaar").
// "least" grades the same way ("the least secure": "het minst veilig").
bool MostRule(long i) {
  if (!(IsOneOf(Form(i), {"most", "least"}) && i < WC() - 1)) return false;
  const bool closing = i + 2 > WC() || IsOneOf(Form(i + 2), {".", ",", ";", ":", ")", "for", "in", "of", "and", "or",
                                                             "when", "if", "because"});
  const bool superlative =
      i > 1 && Form(i - 1) == "the" && Has(i + 1, "a") && ((i < WC() - 2 && Has(i + 2, "n")) || closing);
  if (Form(i) == "least") {
    if (superlative && Count(i + 1) >= 2) Keep(i + 1, 'a');
    return superlative;
  }
  // After "the", an adverb in "-ly" grades with it: "the most widely used
  // tool" is "het meest breed gebruikte hulpmiddel" (not "de meeste").
  if (i > 1 && Form(i - 1) == "the" && i < WC() - 2 && Form(i + 1).EndsWith("ly") && Form(i + 1).Length() > 3 &&
      Has(i + 1, "d")) {
    Keep(i, 'd');
    return true;
  }
  // With no article or possessive before it, "most" before adjectives and
  // a plural noun is the determiner: "Most modern networks use ..." is "De
  // meeste moderne netwerken" (not the superlative "Meest moderne").
  if (!superlative && (i == 1 || !(Has(i - 1, "t") || Form(i - 1).EndsWith("'s") ||
                                   IsOneOf(Form(i - 1), {"my", "your", "his", "her", "its", "our", "their"})))) {
    long x = i + 1;
    while (x < WC() - 1 && GC(x) == "a" && !Has(x, "n")) ++x;
    const std::string_view noun = Form(x).view();
    if (x > i + 1 && Has(x, "n") && noun.size() > 3 && noun.ends_with('s') && !noun.ends_with("ss") &&
        Form(x) != Lemma(x)) {
      Keep(i, 'a');
      return true;
    }
  }
  if (!(GC(i + 1) == "a" && MatchesFirst(i + 1)) && !superlative) return false;
  Keep(i, 'd');
  if (superlative) Keep(i + 1, 'a');
  return true;
}

// "just" is the adverb, except before a person.
bool JustRule(long i) {
  if (Form(i) != "just") return false;
  if (i < WC() - 1 && GC(i + 1) == "n" && Mark(i + 1) == "o") {
    Drop(i, 'd');
  } else {
    KeepOrMarked(i, 'd');
  }
  return true;
}

// Only the dictionary's "one": every branch rewrites or empties the word
// by its readings, and a word no dictionary knows is written as typed.
bool OneEntry(long i) {
  if (Form(i) != "one" || First(i).Source == 0) return false;
  OneRule(W(i));
  return true;
}

bool DemonstrativeEntry(long i) {
  if (!(Count(i) >= 2 &&
        (IsOneOf(Form(i), {"this", "these", "those"}) || (Form(i) == "that" && (i == 1 || !Has(i - 1, "n")))))) {
    return false;
  }
  DemonstrativeRule(W(i));
  return true;
}

// A number after word i, or after its abbreviation's full stop ("No. 5").
static bool NumberFollows(long i) {
  return (i < WC() && GC(i + 1) == "u") || (i + 1 < WC() && Form(i + 1) == "." && GC(i + 2) == "u");
}

// "no" is "geen" before a noun phrase, "niet" as an answer or elsewhere,
// the abbreviation "Nr" ("No. 5") when capitalised before a number, and the
// answer "Nee" when capitalised alone.
bool NoRule(long i) {
  if (Form(i) != "no") return false;
  if (Count(i) >= 2) KeepFirst(i);
  // After "have" a noun/verb word is the noun it owns: "have no handle".
  const bool ownedNoun = i > 1 && i < WC() && IsOneOf(Form(i - 1), {"have", "has", "had"}) && Has(i + 1, "n");
  // Named, not used: the quoted answer ("the \"no\" button") and the pair
  // "yes/no" are the answer "nee", whatever follows.
  const bool named = IsQuotedAlone(i) || (i > 2 && Form(i - 1) == "/" && Form(i - 2) == "yes");
  if (!named && (IsOneOf(GC(i + 1), {"a", "r"}) || IsNounPhraseAfter(W(i)) || ownedNoun)) {
    SetText(i, "geen");
    SetGC(i, "a");
    Part1(i).SemanticNumber = 0;
  } else if (!named && i == 1 && Form(i + 1) == ",") {
    SetText(i, "niet");
    SetGC(i, "d");
    Part1(i).SemanticNumber = 0;
  } else if (!named && ((i > 1 && Capitalised(i) && NumberFollows(i)) || (i == 1 && WC() == 3 && GC(i + 1) == "u"))) {
    WriteText(i, "Nr");
    SetGC(i, "d");
    SetClass(i, " ");
    Part1(i).SemanticNumber = 0;
  } else if (named || (i > 1 && Capitalised(i)) || (i == 1 && WC() == 2)) {
    // A capitalised "No" standing alone is the answer or the button too:
    // choose "No", "No."
    SetText(i, "nee");
    SetGC(i, "d");
    SetClass(i, " ");
    Part1(i).SemanticNumber = 0;
  } else {
    SetText(i, "niet");
    SetGC(i, "d");
    Part1(i).SemanticNumber = 0;
  }
  return true;
}

bool UsEntry(long i) {
  if (!(Form(i) == "us" && Count(i) >= 2)) return false;
  UsRule(W(i));
  return true;
}

// The date test: "may" (or "march") next to a number is the month. "may"
// also after a preposition ("in May"); "march" also in "the third of March"
// where an ordinal stands for the number.
bool InDate(long i, bool march) {
  if (i > 1 && (GC(i - 1) == "u" || (!march && GC(i - 1) == "p"))) return true;
  if (i > 2 && Form(i - 1) == "of" &&
      (GC(i - 2) == "u" || (march && LastGC(i - 2) == "a" && LastClass(i - 2) == kClassTwo))) {
    return true;
  }
  if (i < WC() - 1 && GC(i + 1) == "u") return true;
  return i <= WC() - 2 && (GC(i + 1) == "u" || (Form(i + 1) == "," && GC(i + 2) == "u"));
}

bool MayRule(long i) {
  if (!(Form(i) == "may" && Count(i) >= 2)) return false;
  if (InDate(i, false)) {
    Drop(i, 'v');
  } else {
    Drop(i, 'n');
    Drop(i, 'a');
  }
  return true;
}

// Does the part-1 text of the reading, without the word's capitals and
// quotes, begin with one of the texts? The month is "maart", alone or as the
// end of a compound ("-maart"); a text "m\xF5rz" ("-m\xF5rz") is taken
// as the month too, as the rule has always named it.
bool TextBeginsWithAny(long i, const TReading& r, std::initializer_list<std::string_view> starts) {
  const Str255 text = GetPartText(W(i), r.Parts[1]);
  for (std::string_view start : starts) {
    if (text.StartsWith(start)) return true;
  }
  return false;
}

// In a date only the month's readings stay; elsewhere the month goes (but
// not a compound that ends in it).
bool MarchRule(long i) {
  if (!(Form(i) == "march" && Count(i) >= 2)) return false;
  if (InDate(i, true)) {
    DeleteReadingsWhere(i, [i](const TReading& r) {
      return !TextBeginsWithAny(i, r, {"maart", "-maart", "m\xF5rz", "-m\xF5rz"});
    });
  } else {
    DeleteReadingsWhere(i, [i](const TReading& r) { return TextBeginsWithAny(i, r, {"maart", "m\xF5rz"}); });
  }
  return true;
}

// A word typed with a possessive "'s" is a noun; after it an adjective/noun
// word is the noun, a noun/verb word the noun: "the king's guard".
bool PossessiveRule(long i) {
  if (Role(i) != "s") return false;
  if (Count(i) >= 2 && !MatchesFirst(i)) {
    DeleteReadingsWhere(i, [](const TReading& r) { return !IsCode(r.Parts[1].GrammarCode, 'n'); });
  }
  if (i < WC() - 1 && Count(i + 1) >= 2) {
    if (Splits(i + 1, "a", "n") && NoAmbiguousAdjective(W(i + 1))) {
      Drop(i + 1, 'a');
    } else if (Splits(i + 1, "n", "v")) {
      Drop(i + 1, 'v');
    }
  }
  return true;
}

// ---- Group E ----------------------------------------------------------------

// "is also repaired": "also" is the adverb.
void AlsoBeforeParticipleRule(long i) {
  if (i < WC() - 1 && Lemma(i) == "be" && Form(i + 1) == "also" && GC(i + 2) == "v" &&
      HasVerbOfClassTwoOrFour(W(i + 2), 1)) {
    KeepOrMarked(i + 1, 'd');
  }
}

// "still" before a verb is the adverb.
void StillRule(long i) {
  if (Form(i) == "still" && Count(i) >= 2 && i < WC() - 1 && GC(i + 1) == "v") Drop(i, 'v');
}

// A hyphenated participle after a capitalised noun: "Windows-based".
void HyphenParticipleRule(long i) {
  if (i > 1 && Count(i) >= 2 && Splits(i, "v", "w", "r") && Text(i).StartsWith("-") &&
      (Capitalised(i - 1) || AllCapitals(i - 1)) && GC(i - 1) == "n") {
    Keep(i, 'r');
  }
}

bool IsBeing(long x) { return Lemma(x) == "being" || Form(x) == "being"; }

// "is being repaired", "has been being ...": Dutch says "wordt hersteld", so
// "being" before a participle writes nothing.
void BeingRule(long i) {
  const bool group =
      (IsOneOf(Lemma(i), {"be", "be not"}) && IsBeing(i + 1) && i < WC() - 2) ||
      (Lemma(i) == "have" && Form(i + 1) == "been" && IsBeing(i + 2) && i < WC() - 2) ||
      (Lemma(i) == "have" && Form(i + 1) == "not" && Form(i + 2) == "been" && IsBeing(i + 3) && i < WC() - 3);
  if (!group) return;
  const long a = IsBeing(i + 1) ? i + 2 : IsBeing(i + 2) ? i + 3 : i + 4;
  Walk w(a, 1);
  w.ForwardPast({"d", kNul});
  if (!(w.status == kStepMoved && w.CodeIs("v") && IsOneOf(w.Part().ClassCode, {"2", "4"}))) return;
  WriteNothing(a - 1);
}

// "as" + a participle after a verb names the state it is taken for: "marks
// the packages as (having been) automatically installed" is "markeert de
// pakketten als automatisch geïnstalleerd". "being" and "having been"
// write nothing, and the participle is the adjective, no passive of its own.
void AsParticipleRule(long i) {
  if (Form(i) != "as" || i < 3 || i >= WC() - 2) return;
  long x = i + 1;
  if (IsBeing(x) || Form(x) == "having been") {
    ++x;
  } else if (Form(x) == "having" && Form(x + 1) == "been") {
    x += 2;
  }
  while (x < WC() - 1 && Has(x, "d") && !Has(x, "v") && Form(x).EndsWith("ly")) ++x;
  if (x >= WC() || !Form(x).EndsWith("ed") || !Has(x, "r")) return;
  // The sentence has a verb before "as" ("marks", "is shown").
  bool verb = false;
  for (long v = 1; v < i && !verb; ++v) verb = Has(v, "v") && !Has(v, "n") && !Has(v, "a");
  if (!verb) return;
  for (long e = i + 1; e < x && !Form(e).EndsWith("ly"); ++e) WriteNothing(e);
  if (Has(i, "p")) Keep(i, 'p');
  Keep(x, 'r');
}

// A perfect auxiliary ("have", "has", "had", with "not" or an adverb after
// it) takes the verb reading of the participle after it, before the matrix
// rates that word against what follows: in an object relative clause
// another verb comes next ("The book that he has read is old"), and the
// participle would otherwise be read as a passive one.
void PerfectParticipleRule(long i) {
  if (Lemma(i) != "have" || !IsOneOf(Form(i), {"have", "has", "had", "have not", "has not", "had not"})) return;
  long x = i + 1;
  while (x < WC() - 1 && IsOneOf(Form(x), {"not", "yet", "already", "never", "just", "also", "always"})) ++x;
  if (x >= WC() || IsOneOf(Form(x), {"been", "got"}) || Count(x) < 2 || !Has(x, "v")) return;
  // The participle's class ("2", or "4" where the past differs); a base form
  // spelt the same ("read", "put") is no reading here.
  char participle = 0;
  for (const TReading* r = FirstReadingOf(W(x)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1 || r->Parts[1].GrammarCode != "v") continue;
    if (r->Parts[1].ClassCode == "2") participle = '2';
    if (r->Parts[1].ClassCode == "4" && participle == 0) participle = '4';
  }
  if (participle == 0) return;
  Keep(x, 'v');
  KeepReadingsByClassCode(W(x), 1, participle);
}

// A noun, a subject pronoun and an -ed form open a relative clause without
// its pronoun whose verb is past: "the packages you marked will be
// installed" is "de pakketten die u markeerde, zullen ...". The matrix rates
// the -ed form against the verb after it and would take it for a passive
// participle ("De pakketten u gemarkeerd"); a participle needs an
// auxiliary, which the pronoun leaves no room for.
void PastAfterContactPronounRule(long i) {
  if (i < 3 || i >= WC() - 1 || !IsEnglishSubjectPronoun(W(i))) return;
  if (!Has(i - 1, "n") || Has(i - 1, "p") || IsOneOf(Form(i - 1), {"that", "this", "what", "which", "who"})) return;
  const long x = i + 1;
  if (Count(x) < 2 || !Has(x, "v") || !Has(x, "r") || !Form(x).EndsWith("ed")) return;
  // The word before the noun is no verb that the pronoun could be the
  // object of ("gives the user you ..." is still a noun before it) and no
  // auxiliary of a question ("Have you installed"): only a noun phrase.
  if (IsOneOf(Form(i - 1), {"have", "has", "had", "did", "do", "does", "are", "were", "was", "is"})) return;
  Keep(x, 'v');
}

// "not" right before an infinitive's "to" negates the infinitive, not the
// verb or adjective before it: "decide not to reject the message" is
// "beslissen om het bericht niet af te wijzen", "it is important not to
// work in the file" "belangrijk om niet in het bestand te werken". The word
// is kept as a plain "niet" that no verb group takes for its own negation
// (its form says so); the Dutch fix-up puts it before the infinitive. After
// "but", "and", "or" ("but not to find them", "whether or not to") it
// contrasts the whole phrase and stays; a passive infinitive ("not to be
// confused with") is left to its own reading.
void NotBeforeToInfinitiveRule(long i) {
  if (!(Form(i) == "not" && i > 1 && i < WC() - 2 && Form(i + 1) == "to")) return;
  if (IsOneOf(Form(i - 1), {"but", "and", "or", "whether or", ",", "("}) || IsOneOf(Form(i + 2), {"be", "have"}))
    return;
  if (!Has(i + 2, "v") || !HasBaseVerbReading(i + 2)) return;
  KeepAsAdverb(i, "niet");
  First(i).Form = "not-to";
}

// A personal pronoun, a form of "be" and a word in -ing with a verb reading
// make a progressive, whatever follows: "the book that he is reading is
// old", "if you are trying to ...". The matrix, which rates the -ing word
// against the next one, would otherwise take it for an adjective.
// So do a noun, or a relative pronoun after one, before "be" when the -ing
// word is no adjective and what follows it cannot be its noun: a
// preposition, an adverb, an article or the clause's end ("who was working
// also at Pixar": "die ook bij Pixar werkte"; "the program is running in
// the background": "draait"), and a name before it ("Debian is working
// with the FSF": "Debian werkt met de FSF").
void ProgressiveRule(long i) {
  if (i < 2 || !IsOneOf(Form(i), {"am", "is", "are", "was", "were"})) return;
  const bool pronoun = IsEnglishSubjectPronoun(static_cast<std::int16_t>(i - 1));
  // A name: "Debian is working with the FSF".
  const bool name = Capitalised(i - 1) && (Has(i - 1, "n") || ReadingAt(W(i - 1)).Source == 0) && !Has(i - 1, "v") &&
                    !Has(i - 1, "a");
  const bool other = (i > 2 && IsOneOf(Form(i - 1), {"who", "which", "that"}) && LastGC(i - 2) == "n") ||
                     (Count(i - 1) == 1 && GC(i - 1) == "n" &&
                      !IsOneOf(Form(i - 1), {"this", "that", "these", "those", "it", "what"})) ||
                     name;
  if (!pronoun && !other) return;
  long x = i + 1;
  while (x < WC() - 1 &&
         IsOneOf(Form(x), {"not", "still", "already", "now", "just", "also", "always", "currently", "constantly"})) {
    ++x;
  }
  // "being" is left to the rule of the passive progressive.
  if (x >= WC() || !Form(x).EndsWith("ing") || IsBeing(x) || Count(x) < 2 || !Has(x, "v")) return;
  // An -ing word that is also an adjective stays one after a noun: "the
  // error is confusing for users".
  if (!pronoun) {
    // (A name does things: before a preposition its -ing word is the verb.)
    if (Has(x, "a") && !(name && x + 1 < WC() && IsOneOf(Form(x + 1), {"with", "on", "at", "for", "towards"}))) {
      return;
    }
    const long n = x + 1;
    const bool clear = n >= WC() || IsOneOf(Form(n), {",", ".", ";", ":", ")", "also", "still", "now"}) ||
                       (Count(n) == 1 && IsOneOf(GC(n), {"p", "d", "t"}));
    if (!clear) return;
  }
  Keep(x, 'v');
}

// ---- Closing pass -------------------------------------------------------------

// "to works" cannot be an infinitive: the noun, and "to" the preposition.
void ToNounRule(long s) {
  if (s > 1 && Splits(s, "n", "v") && Form(s - 1) == "to" && Lemma(s) != Form(s) && Form(s).EndsWith("s")) {
    Keep(s, 'n');
    Keep(s - 1, 'p');
  }
}

void LetDoWhichRules(long s) {
  if (Form(s) == "let") {
    // "let the children play": the noun/verb word after the object is the verb.
    std::int16_t h = 0;
    std::int16_t k = 0;
    if (!ScanNounPhrase(W(s), h, k) && h < WC() && Splits(h + 1, "n", "v")) Keep(h + 1, 'v');
  } else if (Splits(s, "n", "v") && s > 1 && Form(s - 1) == "which" && Form(s).EndsWith("s")) {
    KeepOrMarked(s, 'v');  // "which works"
  } else if (1 < s && s < WC() && IsOneOf(Form(s), {"do", "does"}) && GC(s + 1) == "v") {
    // Emphatic "do": "he does work" is "hij werkt"; the verb takes the "-s".
    KeepFirst(s);
    WriteText(s, "*");
    SetGC(s, kNul);
    if (Form(s) == "does") First(s + 1).Form.Append("s");
  }
}

void ThroughWiseRules(long s) {
  if (Count(s) >= 2 && Form(s) == "through") {
    std::int16_t h = 0;
    std::int16_t k = 0;
    if (!ScanNounPhrase(W(s), h, k)) Keep(s, 'p');
  } else if (Form(s) == "wise" && Text(s).StartsWith("-") && s > 1 && Has(s - 1, "a")) {
    // "clockwise" typed apart: the adjective carries the meaning.
    KeepFirst(s);
    WriteText(s, "*");
    SetGC(s, kNul);
    Keep(s - 1, 'a');
  }
}

// "I do not." at the end of the sentence: the "do" stands for the verb and
// takes its full verb codes.
void FinalDoNotRule(long s) {
  if (!(s == WC() - 1 && Lemma(s) == "do not")) return;
  SetGC(s, "v");
  KeepFirst(s);
  std::string text = "do ";
  text += GetPartText(W(s), Part1(s)).view();
  SetText(s, text);
  TTranslationPart& p = Part1(s);
  p.ParticleNumber = 0;
  p.FeatureChars[1] = 't';
  p.FeatureChars[2] = 'H';
  p.FeatureChars[3] = 'g';
  p.FeatureChars[4] = '\x09';
  p.EntryCode1 = "01";
  p.EntryCode2 = std::string_view("\x02o", 2);
  p.ClassCode = IsOneOf(Form(s), {"do not", "does not"}) ? "0" : "2";
}

// The noun before "thank(s)": the walk back from the word, past adverbs and
// emptied parts.
void ThankAfterNoun(long i) {
  Walk w(i, 1);
  w.Back();
  w.BackPast({"d", kNul});
  if (w.AtEdge() || !w.CodeIs("n")) {
    if (Form(i) == "thanks") Drop(i, 'v');  // no subject: "Thanks!"
    return;
  }
  const bool singular = IsOneOf(w.Part().ClassCode, {"1", "3", "4"});
  if (Form(i) == "thanks" && singular && Splits(i, "v", kNul)) {
    Drop(i, '\0');  // "he thanks": the verb
  } else if (Form(i) == "thank you" && !singular) {
    // "we thank you": the formula "dank je".
    KeepFirst(i);
    TReading& r = First(i);
    if (r.PartsAllocated == 1) {
      const TTranslationPart first = r.Parts[1];
      AllocateParts(r, 2);
      r.Parts[1] = first;
      r.PartsUsed = 2;
      TTranslationPart& je = r.Parts[2];
      je.Text = "je";
      je.GrammarCode = kNul;
      je.OriginalGrammarCode = kNul;
      je.ClassCode = "";
      je.OriginalClassCode = "";
      je.SemanticNumber = 0;
      je.MatrixRow = 0;
      je.MatrixColumn = 0;
      BlankTensePairs(je);
    }
    TTranslationPart& dank = r.Parts[1];
    dank.Text = "dank";
    dank.GrammarCode = "v";
    dank.OriginalGrammarCode = "v";
    dank.FeatureChars[2] = '\0';
    dank.ClassCode = "0";
    dank.SemanticNumber = 0;
    dank.EntryCode2 = "";
    dank.MatrixRow = 0;
    dank.MatrixColumn = 0;
    BlankTensePairs(dank);
  }
}

// "thank you for": the "for" at the next boundary is the fixed preposition
// "voor" of the formula.
void ThanksForRule(long i) {
  Walk w(i, 1);
  while (!w.AtEdge() && !BoundaryFollows(w.word)) w.Forward();
  if (w.AtEdge()) return;
  const long f = w.word + 1;
  if (Form(f) != "for") return;
  KeepFirst(f);
  SetText(f, "voor");
  SetGC(f, "11");
  SetClass(f, "4");
  First(f).Role = "t";
}


// ---- A participle after its noun ------------------------------------------------

// Adverbs that may follow a participle after its noun and go before it with
// the participle: "the symbols listed above" ("de hierboven vermelde
// symbolen"), "the options given explicitly".
bool IsAdverbAfterParticiple(long x) {
  return IsOneOf(Form(x), {"above", "below", "here", "earlier", "previously", "explicitly", "automatically",
                           "manually", "separately", "globally", "locally"});
}

// A word before a noun phrase that makes the phrase the subject of a clause
// of its own, whose verb the -ed word may be: "after the system booted",
// "make sure the file existed", "the packages that the user installed".
bool OpensClauseBefore(long x) {
  return IsOneOf(Form(x), {"after", "before", "since", "until", "till", "as", "once", "while", "when", "if",
                           "because", "than", "whether", "unless", "although", "though", "where", "that", "which",
                           "who", "whom", "whose", "what", "how", "why", "and", "or", "but", "so"}) ||
         IsOneOf(Lemma(x), {"say", "ensure", "make sure", "think", "know", "believe", "assume", "note", "notice",
                            "mean", "indicate", "suggest", "hope", "expect", "confirm", "report", "tell", "warn",
                            "guess", "decide", "realize", "realise", "remember", "forget", "feel", "hear", "have",
                            "get", "want", "imply", "state", "prove", "claim", "argue"});
}

// A number before a noun: "the three records".
bool IsNumberWord(long x) { return IsOneOf(GC(x), {"01", "u"}) || (GC(x) == "a" && Class(x) == kClassTwo); }

// A word before x in its clause (back to a comma or the sentence start) may
// be a verb: the clause has the verb a phrase after x depends on, so an -ed
// word after the phrase is no verb of its own ("Older locations for the
// database cache included:" has none).
bool VerbBefore(long x) {
  for (long y = x - 1; y >= 1 && !IsOneOf(Form(y), {",", ";", ":", "("}); --y) {
    if (AnyReadingIs(y, 'v')) return true;
  }
  return false;
}

// Some reading of x carries a fixed preposition after its verb ("matched
// with": "overeenkomen met"), which a participle before its noun cannot
// take along.
bool HasFixedPreposition(long x) {
  for (const TReading* r = FirstReadingOf(W(x)); r != nullptr; r = r->Next) {
    for (int k = 2; k <= r->PartsAllocated && k <= kMaxParts; ++k) {
      const TTranslationPart& p = r->Parts[k];
      const Str255 text = GetPartText(W(x), p);
      if (p.GrammarCode == "p" && !text.Empty() && text != "*") return true;
    }
  }
  return false;
}

// The -ed word at e may be the participle of a noun before it: it reads a
// past participle, no noun, and it is no form of an auxiliary.
bool IsParticipleCandidate(long e) {
  if (!AnyReadingIs(e, 'r') || AnyReadingIs(e, 'n') || AnyReadingIs(e, 'p') || AnyReadingIs(e, '2')) return false;
  bool pastParticiple = false;
  for (const TReading* r = FirstReadingOf(W(e)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "r" && r->Parts[1].ClassCode == "e") {
      pastParticiple = true;
    }
  }
  // A regular participle, or an irregular one that no noun shares ("the
  // screen shot" is none).
  const std::string_view f = Form(e).view();
  const bool regular = f.ends_with("ed") || (f.size() > 4 && (f.ends_with("en") || f.ends_with("wn"))) ||
                       IsOneOf(Form(e), {"built", "made", "sent", "kept", "held", "found"});
  return pastParticiple && regular && !HasFixedPreposition(e) &&
         !IsOneOf(Form(e), {"been", "had", "done", "got", "gotten", "used", "based", "called", "named", "said", "seen",
                            "left", "set"});
}

// An option in a check box is "checked" (aangevinkt): "checking the Use
// dynamic keyboard shortcuts option", "Check this box", "when the box is
// checked". Elsewhere "check" is "controleren", also when an option is
// looked at ("When an option is being checked, these sources are
// searched"), and what the reader checks for or checks that it holds
// ("check for updates", "check that the option is set"). Before the
// matrix, which rates the particle verb "aanvinken" below the plain one;
// outside a check box the particle verb goes, so that no later rule takes
// it for "controleren" before an object ("Do not check signatures").
void CheckBoxRule(long i) {
  if (!(Lemma(i) == "check" && Has(i, "v") && Count(i) >= 2 && HasPartText(i, "vink"))) return;
  bool box = IsOneOf(Form(i), {"check", "checked", "checking", "Check", "Checked", "Checking"}) &&
             !(i < WC() && IsOneOf(Form(i + 1), {"that", "whether", "if", "for", "what", "how", "out", "in", "on",
                                                 "with", "against", "up"})) &&
             // A word alone in brackets ("enabled (checked)") takes the finite
             // form, whose particle the bracket would leave behind.
             !(Form(i - 1) == "(" && Form(i + 1) == ")");
  if (box) {
    // The box or option as its object, or a sentence about a check box.
    bool object = false;
    for (long x = i + 1; x <= WC() && x <= i + 8 && !object; ++x) {
      if (IsOneOf(Form(x), {",", ".", ";", ":", "(", ")"})) break;
      object = IsOneOf(Lemma(x), {"box", "checkbox", "option"});
    }
    for (long x = 1; x <= WC() && !object; ++x) {
      object = IsOneOf(Lemma(x), {"box", "checkbox", "uncheck", "tick"}) || IsOneOf(Form(x), {"unchecked"});
    }
    // The box or option as the subject of the passive: "if the option is
    // checked", "when the Show Grid option is not checked" (the state, not
    // an option "being checked").
    long aux = i - 1;
    while (aux > 1 && IsOneOf(Form(aux), {"not", "also", "already", "still"})) --aux;
    if (!object && aux > 1 && IsOneOf(Form(aux), {"is", "are", "was", "were", "be"}) && Form(i) == "checked") {
      for (long x = aux - 1; x >= 1 && x >= aux - 8 && !object; --x) {
        if (IsOneOf(Form(x), {",", ".", ";", ":", "(", ")", "if", "when", "that", "which"})) break;
        object = IsOneOf(Lemma(x), {"box", "checkbox", "option"});
      }
    }
    box = object;
  }
  DeleteReadingsWhere(i, [i, box](const TReading& r) { return (GetPartText(i, r.Parts[1]).view() == "vink") != box; });
}

// A text "covers" a topic: "behandelen" ("It is covered in Chapter 8": "Het
// wordt in Hoofdstuk 8 behandeld", "This section covers ..."); a layer, a
// window or paint covers what lies under it: "bedekken" ("The layer covers
// the image": "De laag bedekt de afbeelding"). A sentence about the things
// an image or a screen is made of reads the physical sense.
void CoverSenseRule(long i) {
  if (!(Lemma(i) == "cover" && (Has(i, "v") || Has(i, "r")) && Count(i) >= 2 && HasPartText(i, "bedek") &&
        HasPartText(i, "behandel"))) {
    return;
  }
  bool physical = false;
  for (long x = 1; x <= WC() && !physical; ++x) {
    physical = IsOneOf(Lemma(x), {"layer", "image",     "canvas", "window", "pixel", "selection", "mask",  "surface",
                                  "paint", "colour",    "color",  "shape",  "floor", "snow",      "sheet", "cloth",
                                  "lid",   "rectangle", "object", "area",   "frame", "picture",   "photo", "skin"});
  }
  DeleteReadingsWhere(i, [i, physical](const TReading& r) {
    return GetPartText(i, r.Parts[1]).view() == (physical ? "behandel" : "bedek");
  });
}

// A key's name after "hit": "Enter", "Tab", a letter, "the Enter key", "any
// key", "Ctrl-C", "F1".
bool KeyNameAfter(long i) {
  long x = i + 1;
  while (x < WC() && IsOneOf(Form(x), {"the", "a", "an", "any"})) ++x;
  if (x >= WC()) return false;
  // (A label may be quoted: "hit 'OK'".)
  std::string_view f = Form(x).view();
  while (!f.empty() && (f.front() == '\'' || f.front() == '"')) f.remove_prefix(1);
  while (!f.empty() && (f.back() == '\'' || f.back() == '"')) f.remove_suffix(1);
  std::string lower(f);
  for (char& c : lower) c = static_cast<char>(LoCaseChar(static_cast<std::uint8_t>(c)));
  if (IsListedText(lower, {"enter",  "Enter",  "return", "Return", "tab",      "Tab",       "esc",       "Esc",
                           "escape", "Escape", "space",  "Space",  "spacebar", "backspace", "Backspace", "delete",
                           "Delete", "del",    "Del",    "home",   "Home",     "end",       "End",       "insert",
                           "Insert", "ctrl",   "Ctrl",   "alt",    "Alt",      "shift",     "Shift",     "ok",
                           "OK",     "pgup",   "pgdn",   "PgUp",   "PgDn",     "PageUp",    "PageDown"}) ||
      lower.starts_with("ctrl") || lower.starts_with("alt-") || lower.starts_with("alt+") ||
      lower.starts_with("shift-") || lower.starts_with("shift+") || lower.starts_with("control-")) {
    return true;
  }
  if (f.size() == 1 && f != "," && f != "." && f != ";" && f != ":") return true;
  if (f.size() >= 2 && f.size() <= 3 && (f[0] == 'f' || f[0] == 'F') && f[1] >= '1' && f[1] <= '9') return true;
  for (long y = x; y < WC() && y <= x + 2; ++y) {
    if (IsOneOf(Form(y), {",", ".", ";", ":", "(", ")"})) break;
    if (IsOneOf(Lemma(y), {"key", "button", "keystroke", "keys", "buttons"})) return true;
  }
  return false;
}

// "hit" before a key's name is pressing it, "drukken op" as "press" is:
// "Hit Enter to continue" is "Druk op Enter om door te gaan", "and hit the
// Tab key" "en druk op de Tab-toets" (not "Sla Enter", nor the participle
// "geslagen"). Elsewhere it keeps "slaan".
void HitKeyRule(long i) {
  if (!(Lemma(i) == "hit" && Has(i, "v") && HasPartText(i, "druk"))) return;
  const bool key = KeyNameAfter(i);
  if (key) Keep(i, 'v');
  DeleteReadingsWhere(i, [i, key](const TReading& r) {
    return r.Parts[1].GrammarCode == "v" && (GetPartText(i, r.Parts[1]).view() == "druk") != key;
  });
}

}  // namespace

// ---- The groups ----------------------------------------------------------------

void PreSelectionGroupA(std::int16_t i) {
  ZR_RULE("pre-selection/gerund-after-verb", GerundAfterVerbRule(i));
  ZR_RULE("pre-selection/opening-participle-clause", OpeningParticipleClauseRule(i));
  if (Present(Trigger("using"))) ZR_RULE("pre-selection/using-as-means", UsingAsMeansRule(i));
  ZR_RULE("pre-selection/opening-letter-name", OpeningLetterNameRule(i));
  ZR_RULE("pre-selection/called-before-name", CalledBeforeNameRule(i));
  ZR_RULE("pre-selection/that-after-make-sure", ThatAfterMakeSureRule(i));
  ZR_RULE("pre-selection/that-left-out-after-verb-of-thinking", ThatLeftOutAfterVerbOfThinkingRule(i));
  if (Present(Trigger("each time") | Trigger("every time")))
    ZR_RULE("pre-selection/each-time-clause", EachTimeClauseRule(i));
  if (Present(Trigger("order") | Trigger("as"))) ZR_RULE("pre-selection/in-order-to", InOrderToRule(i));
  ZR_RULE("pre-selection/gerund-after-preposition", GerundAfterPrepositionRule(i));
  ZR_RULE("pre-selection/gerund-subject", GerundSubjectRule(i));
  ZR_RULE("pre-selection/participle-clause-after-noun", ParticipleClauseAfterNounRule(i));
  if (Present(Trigger("when") | Trigger("while"))) ZR_RULE("pre-selection/when-before-gerund", WhenBeforeGerundRule(i));
  ZR_RULE("pre-selection/split-infinitive", SplitInfinitiveRule(i));
  if (Present(Trigger("so"))) ZR_RULE("pre-selection/do-so", DoSoRule(i));
  if (Present(Trigger("lets") | Trigger("let"))) ZR_RULE("pre-selection/let-you-verb", LetYouVerbRule(i));
  if (Present(Trigger("there"))) ZR_RULE("pre-selection/no-need-to", NoNeedToRule(i));
  if (Present(Trigger("may") | Trigger("might"))) ZR_RULE("pre-selection/may-want-to", MayWantToRule(i));
  if (Present(Trigger("allow") | Trigger("enable"))) ZR_RULE("pre-selection/allow-to", AllowToRule(i));
  ZR_RULE("pre-selection/include-action", IncludeActionRule(i));
  if (Present(Trigger("likely"))) ZR_RULE("pre-selection/likely-to", LikelyToRule(i));
  if (Present(Trigger("had") | Trigger("supposed") | Trigger("said"))) {
    ZR_RULE("pre-selection/modal-idiom", ModalIdiomRule(i));
  }
  ZR_RULE("pre-selection/about-to", AboutToRule(i));
  ZR_RULE("pre-selection/be-right", BeRightRule(i));
  ZR_RULE("pre-selection/direction-right-left", DirectionRightLeftRule(i));
  if (Present(Trigger("call"))) ZR_RULE("pre-selection/call-of-routine", CallOfRoutineRule(i));
  if (Present(Trigger("called"))) ZR_RULE("pre-selection/passive-called-names", PassiveCalledNamesRule(i));
  ZR_RULE("pre-selection/purpose-to-after-object", PurposeToAfterObjectRule(i));
  ZR_RULE("pre-selection/check-box", CheckBoxRule(i));
  ZR_RULE("pre-selection/cover-sense", CoverSenseRule(i));
  ZR_RULE("pre-selection/hit-key", HitKeyRule(i));
  ZR_RULE("pre-selection/to-after-question-word", ToAfterQuestionWordRule(i));
  ZR_RULE("pre-selection/to-after-be", ToAfterBeRule(i));
  ZR_RULE("pre-selection/to-after-want", ToAfterWantRule(i));
  ZR_RULE("pre-selection/to-infinitive-after-predicate", ToInfinitiveAfterPredicateRule(i));
  if (Present(Trigger("as"))) ZR_RULE("pre-selection/as-manner", AsMannerRule(i));
  if (Present(Trigger("as"))) ZR_RULE("pre-selection/as-because", AsBecauseRule(i));
  if (Present(Trigger("while"))) ZR_RULE("pre-selection/concessive-while", ConcessiveWhileRule(i));
  ZR_RULE("pre-selection/last-time-span", LastTimeSpanRule(i));
  if (Present(Trigger("once"))) ZR_RULE("pre-selection/once-before-participle", OnceBeforeParticipleRule(i));
  if (Present(Trigger("once"))) ZR_RULE("pre-selection/once-opening-clause", OnceOpeningClauseRule(i));
  ZR_RULE("pre-selection/opening-noun-before-its-phrase", OpeningNounBeforeItsPhraseRule(i));
  ZR_RULE("pre-selection/verb-after-plural-that", VerbAfterPluralThatRule(i));
  ZR_RULE("pre-selection/both-and", BothAndRule(i));
  ZR_RULE("pre-selection/noun-before-noun", NounBeforeNounRule(i));
  ZR_RULE("pre-selection/after-this", AfterThisRule(i));
  ZR_RULE("pre-selection/having-participle-opening", HavingParticipleOpeningRule(i));
  ZR_RULE("pre-selection/for-subject-to-verb", ForSubjectToVerbRule(i));
  ZR_RULE("pre-selection/adjective-before-noun", AdjectiveBeforeNounRule(i));
  if (Present(Trigger("present"))) ZR_RULE("pre-selection/present-as-adjective", PresentAsAdjectiveRule(i));
  ZR_RULE("pre-selection/left-before-noun", LeftBeforeNounRule(i));
  ZR_RULE("pre-selection/running-before-noun", RunningBeforeNounRule(i));
  ZR_RULE("pre-selection/following-as-noun", FollowingAsNounRule(i));
  if (Present(Trigger("only"))) ZR_RULE("pre-selection/only-after-determiner", OnlyAfterDeterminerRule(i));
  ZR_RULE("pre-selection/language-adjective-before-noun", LanguageAdjectiveBeforeNounRule(i));
  ZR_RULE("pre-selection/adjective-before-name-compound", AdjectiveBeforeNameCompoundRule(i));
  ZR_RULE("pre-selection/preposition-before-punctuation", PrepositionBeforePunctuationRule(i));
  ZR_RULE("pre-selection/that-before-subject", ThatBeforeSubjectRule(i));
  ZR_RULE("pre-selection/that-after-verb-of-saying", ThatAfterVerbOfSayingRule(i));
  if (Present(Trigger("all"))) ZR_RULE("pre-selection/all-before-determiner", AllBeforeDeterminerRule(i));
  if (Present(Trigger("all"))) ZR_RULE("pre-selection/floating-all", FloatingAllRule(i));
  ZR_RULE("pre-selection/fixed-preposition", FixedPrepositionRule(i));
  if (Present(Trigger("in an effort"))) ZR_RULE("pre-selection/purpose-after-effort", PurposeAfterEffortRule(i));
  if (Present(Trigger("above") | Trigger("below"))) ZR_RULE("pre-selection/above-after-noun", AboveAfterNounRule(i));
  if (Present(Trigger("just"))) ZR_RULE("pre-selection/just-before-verb", JustBeforeVerbRule(i));
  if (Present(Trigger("itself") | Trigger("themselves"))) ZR_RULE("pre-selection/emphatic-self", EmphaticSelfRule(i));
  if (Present(Trigger("as well"))) ZR_RULE("pre-selection/as-well-as", AsWellAsRule(i));
  ZR_RULE("pre-selection/numbered-section", NumberedSectionRule(i));
  ZR_RULE("pre-selection/prepositional-ing", PrepositionalIngRule(i));
  ZR_RULE("pre-selection/relative-who-after-comma", RelativeWhoAfterCommaRule(i));
}

bool PreSelectionGroupB(std::int16_t i) {
  return (Present(Trigger("you")) && ZR_RULE("pre-selection/you-as-plural", YouRule(i))) ||
         (Present(Trigger("laughs")) && ZR_RULE("pre-selection/laughs", LaughsRule(i))) ||
         (Present(Trigger("its")) && ZR_RULE("pre-selection/its", ItsRule(i))) ||
         ZR_RULE("pre-selection/adjective-after-the", AdjectiveAfterTheRule(i)) ||
         (Present(Trigger("let")) && ZR_RULE("pre-selection/let", LetRule(i))) ||
         (Present(Trigger("about")) && ZR_RULE("pre-selection/about-amount", AboutAmountRule(i))) ||
         ZR_RULE("pre-selection/finally-opening", FinallyOpeningRule(i)) ||
         ZR_RULE("pre-selection/step-adverb-opening", StepAdverbOpeningRule(i));
}

void PreSelectionGroupC(std::int16_t i) {
  ZR_RULE("pre-selection/last-word-adverb", LastWordAdverbRule(i));
  if (Present(Trigger("will"))) ZR_RULE("pre-selection/will", WillRule(i));
  ZR_RULE("pre-selection/modal-before-verb", ModalBeforeVerbRule(i));
  ZR_RULE("pre-selection/verb-after-modal", VerbAfterModalRule(i));
  if (Present(Trigger("does"))) ZR_RULE("pre-selection/does-in-question", DoesInQuestionRule(i));
  if (Present(Trigger("sure"))) ZR_RULE("pre-selection/sure", SureRule(i));
  ZR_RULE("pre-selection/what-noun", WhatNounRule(i));
  ZR_RULE("pre-selection/noun-or-verb-after", NounOrVerbAfterRule(i));
  ZR_RULE("pre-selection/plural-noun-in-object", PluralNounInObjectRule(i));
  if (Present(Trigger("type"))) ZR_RULE("pre-selection/type-before-what-is-typed", TypeBeforeWhatIsTypedRule(i));
  ZR_RULE("pre-selection/quoted-word-typed", QuotedWordTypedRule(i));
  if (Present(Trigger("if"))) ZR_RULE("pre-selection/if-after-verb-of-checking", IfAfterVerbOfCheckingRule(i));
  ZR_RULE("pre-selection/verb-after-and-before-object", VerbAfterAndBeforeObjectRule(i));
  ZR_RULE("pre-selection/verb-after-to-before-name", VerbAfterToBeforeNameRule(i));
  ZR_RULE("pre-selection/noun-group-head", NounGroupHeadRule(i));
  ZR_RULE("pre-selection/plural-head-after-noun", PluralHeadAfterNounRule(i));
  ZR_RULE("pre-selection/plural-noun-after-and", PluralNounAfterAndRule(i));
  ZR_RULE("pre-selection/verb-after-name-before-object", VerbAfterNameBeforeObjectRule(i));
  ZR_RULE("pre-selection/plural-noun-opening-clause", PluralNounOpeningClauseRule(i));
  ZR_RULE("pre-selection/heading-opening-noun", HeadingOpeningNounRule(i));
  ZR_RULE("pre-selection/plural-noun-after-opening-participle", PluralNounAfterOpeningParticipleRule(i));
  ZR_RULE("pre-selection/plural-noun-ending-heading", PluralNounEndingHeadingRule(i));
  ZR_RULE("pre-selection/verb-after-singular-pronoun", VerbAfterSingularPronounRule(i));
  ZR_RULE("pre-selection/verb-before-plural-in-s", VerbBeforePluralInSRule(i));
  ZR_RULE("pre-selection/verb-after-opening-subject", VerbAfterOpeningSubjectRule(i));
  ZR_RULE("pre-selection/opening-instruction", OpeningInstructionRule(i));
  ZR_RULE("pre-selection/be-imperative", BeImperativeRule(i));
  if (Present(Trigger("as"))) ZR_RULE("pre-selection/as-adjective-as", AsAdjectiveAsRule(i));
  if (Present(Trigger("remember"))) ZR_RULE("pre-selection/remember-imperative", RememberImperativeRule(i));
  if (Present(Trigger("ones"))) ZR_RULE("pre-selection/ones-after-adjective", OnesAfterAdjectiveRule(i));
  if (Present(Trigger("like"))) ZR_RULE("pre-selection/like-opening-examples", LikeOpeningExamplesRule(i));
  ZR_RULE("pre-selection/verb-after-instruction-and", VerbAfterInstructionAndRule(i));
  ZR_RULE("pre-selection/verb-before-option-name", VerbBeforeOptionNameRule(i));
  ZR_RULE("pre-selection/participle-after-be", ParticipleAfterBeRule(i));
  ZR_RULE("pre-selection/adjective-after-be", AdjectiveAfterBeRule(i));
  if (Present(Trigger("needed"))) ZR_RULE("pre-selection/needed-after-be", NeededAfterBeRule(i));
  if (Present(Trigger("done"))) ZR_RULE("pre-selection/done-after-person", DoneAfterPersonRule(i));
  ZR_RULE("pre-selection/fixed-fault", FixedFaultRule(i));
  ZR_RULE("pre-selection/fine-as-all-right", FineAsAllRightRule(i));
  ZR_RULE("pre-selection/capitalised-name", CapitalisedNameRule(i));
  ZR_RULE("pre-selection/name-sequence-entry", NameSequenceEntryRule(i));
  if (Present(Trigger("such as"))) ZR_RULE("pre-selection/such-as", SuchAsRule(i));
  ZR_RULE("pre-selection/label-before-colon", LabelBeforeColonRule(i));
}

bool PreSelectionGroupD(std::int16_t i) {
  return ZR_RULE("pre-selection/roman-one", RomanOneEntry(i)) ||
         (Present(Trigger("fax")) && ZR_RULE("pre-selection/fax", FaxRule(i))) ||
         (Present(Trigger("besides")) && ZR_RULE("pre-selection/besides", BesidesRule(i))) ||
         (Present(Trigger("thank") | Trigger("thanks") | Trigger("thank you") | Trigger("thanked")) &&
          ZR_RULE("pre-selection/thank", ThankEntry(i))) ||
         ZR_RULE("pre-selection/ing", IngEntry(i)) ||
         (Present(Trigger("like")) && ZR_RULE("pre-selection/would-like-to", WouldLikeToRule(i))) ||
         (Present(Trigger("known")) && ZR_RULE("pre-selection/known-as", KnownAsRule(i))) ||
         (Present(Trigger("like")) && ZR_RULE("pre-selection/like", LikeRule(i))) ||
         (Present(Trigger("the most")) && ZR_RULE("pre-selection/the-most", TheMostRule(i))) ||
         (Present(Trigger("most") | Trigger("least")) && ZR_RULE("pre-selection/most", MostRule(i))) ||
         (Present(Trigger("just")) && ZR_RULE("pre-selection/just", JustRule(i))) ||
         (Present(Trigger("one")) && ZR_RULE("pre-selection/one", OneEntry(i))) ||
         ZR_RULE("pre-selection/demonstrative", DemonstrativeEntry(i)) ||
         (Present(Trigger("no")) && ZR_RULE("pre-selection/no", NoRule(i))) ||
         (Present(Trigger("us")) && ZR_RULE("pre-selection/us", UsEntry(i))) ||
         (Present(Trigger("may")) && ZR_RULE("pre-selection/may", MayRule(i))) ||
         (Present(Trigger("march")) && ZR_RULE("pre-selection/march", MarchRule(i))) ||
         ZR_RULE("pre-selection/possessive", PossessiveRule(i));
}

void PreSelectionGroupE(std::int16_t i) {
  ZR_RULE("pre-selection/also-before-participle", AlsoBeforeParticipleRule(i));
  if (Present(Trigger("still"))) ZR_RULE("pre-selection/still", StillRule(i));
  ZR_RULE("pre-selection/hyphen-participle", HyphenParticipleRule(i));
  ZR_RULE("pre-selection/being", BeingRule(i));
  if (Present(Trigger("as"))) ZR_RULE("pre-selection/as-participle", AsParticipleRule(i));
  if (Present(Trigger("have"))) ZR_RULE("pre-selection/perfect-participle", PerfectParticipleRule(i));
  ZR_RULE("pre-selection/past-after-contact-pronoun", PastAfterContactPronounRule(i));
  ZR_RULE("pre-selection/not-before-to-infinitive", NotBeforeToInfinitiveRule(i));
  ZR_RULE("pre-selection/progressive", ProgressiveRule(i));
}

// "Please" before an instruction with a complement is a documentation's
// courtesy that Dutch leaves out: "Please see the manual" is "Zie de
// handleiding", "..., please see ..." "..., zie ...", never "alstublieft"
// in the middle of the instruction. A short
// request keeps it ("Please wait", "Please help me": "Help mij
// alstublieft"), and so does "please" as a verb ("if you please").
void PleaseBeforeInstructionRule() {
  for (long i = 1; i + 2 < WC(); ++i) {
    if (!(Form(i) == "please" && (i == 1 || IsOneOf(Form(i - 1), {",", ";", ":"})))) continue;
    if (!Has(i + 1, "v") || (Has(i + 1, "n") && !HasBaseVerbReading(i + 1))) continue;
    // Inside a sentence "please" is what marks a noun/verb word as the
    // instruction's verb ("..., please check if"): it stays there, unless
    // an article or a possessive after the word shows it to be that verb
    // by itself. Then "please" goes as before any instruction: "..., please
    // check the log" is "..., controleert u het logboek".
    if (i > 1 && Has(i + 1, "n")) {
      if (!HasBaseVerbReading(i + 1) ||
          !IsOneOf(Form(i + 2), {"the", "a", "an", "this", "that", "these", "those", "your", "its", "their", "our",
                                 "my", "any", "all", "each", "every"})) {
        continue;
      }
      Keep(i + 1, 'v');
    }
    const auto after = Form(i + 2);
    if (IsOneOf(after, {".", "!", ",", "me", "us", "him", "her", "them", "here", "again", "now"})) continue;
    RemoveWord(static_cast<std::int16_t>(i));
  }
}

void EnglishPreSelectionRules() {
  ZR_RULE("pre-selection/please", PleaseBeforeInstructionRule());
  ZR_RULE("pre-selection/participle-after-noun", ParticipleAfterNounRule());
  ZR_RULE("pre-selection/set-participle", SetParticipleRule());
  ZR_RULE("pre-selection/elided-conditional", ElidedConditionalRule());
  ZR_RULE("pre-selection/defaults-to", DefaultsToRule());
  ZR_RULE("pre-selection/as-is", AsIsRule());
  ZR_RULE("pre-selection/gerund-heading", GerundHeadingRule());
  ZR_RULE("pre-selection/instruction-before-verb-stem", InstructionBeforeVerbStemRule());
  ZR_RULE("pre-selection/status-participle", StatusParticipleRule());
  ZR_RULE("pre-selection/comma-before-then", CommaBeforeThenRule());
  {
    // The trigger words of the walk, read once; all of them again after it.
    struct TriggerWordsGuard {
      TriggerWordsGuard() {
        std::uint64_t present = 0;
        for (std::int16_t a = 1; a <= WordCount; ++a) {
          for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
            AddListedWord(kRuleTriggerWords, kRuleTriggerIndex, r->Form.view(), present);
            AddListedWord(kRuleTriggerWords, kRuleTriggerIndex, r->Lemma.view(), present);
          }
        }
        TriggerWordsPresent = present;
      }
      ~TriggerWordsGuard() { TriggerWordsPresent = ~std::uint64_t{0}; }
    } triggerWords;
    // WordCount is read anew for every word; no rule here changes it.
    for (long i = 1; i <= WC() - 1; ++i) {
      const std::int16_t w = W(i);
      PreSelectionGroupA(w);
      PreSelectionGroupB(w);
      PreSelectionGroupC(w);
      PreSelectionGroupD(w);
      PreSelectionGroupE(w);
      ZR_RULE("pre-selection/multi-word-reading", MultiWordReadingRule(w));
      ZR_RULE("pre-selection/word-tail", WordTailRules(w));
    }
  }
  ZR_RULE("pre-selection/closing", ClosingPreSelectionRules());
}

// An opening "if" or "when" clause closed by "then" without a comma ("If
// no files are given then it prints a summary"): the clause ends before
// "then", as if the comma were written, and Dutch writes that comma ("Als
// er geen bestanden worden opgegeven, dan drukt het ..."). Only where a
// subject follows "then" and no mark stands between.
void CommaBeforeThenRule() {
  if (WC() < 6 || !IsOneOf(Form(W(1)), {"if", "when", "once", "unless"})) return;
  for (long x = 3; x + 2 < WC(); ++x) {
    const std::int16_t w = W(x);
    if (IsOneOf(Form(w), {",", ";", ":", "(", ")"})) return;
    if (Form(w) != "then") continue;
    if (IsOneOf(Form(W(x + 1)), {"it", "you", "we", "they", "he", "she", "this", "there", "the", "a", "an", "all", "no",
                                 "these", "that", "those", "each", "every"})) {
      InsertComma(w);
    }
    return;
  }
}

// A heading opened by a gerund with its object or phrase ("Removing
// files", "Migrating to UTF-8", "Setting the hostname and configuring the
// name service") reads its -ing words as verbs, not as participles before
// a noun: Dutch writes their infinitives ("Bestanden verwijderen").
void GerundHeadingRule() {
  for (long x = 1; x < WC(); ++x) {
    if (HasGerundHeadingShape(W(x)) && HasReadingOfClass(W(x), "v")) KeepReadingsOfClass(W(x), 'v');
  }
}

// An instruction whose object is a compound opened by a verb's stem
// ("Check build dependencies", "Use build profiles"): English sets no bare
// verb right after another, so the opening word that can be a verb is the
// instruction's verb, and the word after it, a verb alone, is the first
// element of the compound the noun compound pass joins ("Controleer
// bouwafhankelijkheden"). Its head is a plural that no verb reads.
void InstructionBeforeVerbStemRule() {
  if (WC() < 4 || Form(1) != Lemma(1) || !HasReadingOfClass(W(1), "v") || !HasReadingOfClass(W(1), "n")) return;
  if (Count(2) == 0 || Form(2) != Lemma(2) ||
      IsOneOf(Form(2), {"be", "have", "do", "can", "will", "may", "must", "shall", "should", "would", "could", "might",
                        "let", "make", "go", "help"})) {
    return;
  }
  for (const TReading* r = FirstReadingOf(W(2)); r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "v") return;
  }
  if (!Form(3).EndsWith("s") || Form(3) == Lemma(3) || HasReadingOfClass(W(3), "v") || !HasReadingOfClass(W(3), "n")) {
    return;
  }
  KeepReadingsOfClass(W(1), 'v');
}

void DefaultsToRule() {
  for (long x = 1; x + 2 <= WC(); ++x) {
    if (!(Form(x) == "defaults" && Form(x + 1) == "to")) continue;
    // Opening the sentence, or the main clause after an opening
    // conditional, where the verb comes second: "Indien niet opgegeven, is
    // dit standaard het argument ...".
    const bool opening = x == 1;
    const bool afterCondition = x > 3 && Form(x - 1) == "," && IsOneOf(Form(1), {"if", "unless", "when"}) &&
                                !IsOneOf(Form(x - 2), {","});
    if (!opening && !afterCondition) continue;
    KeepFirst(x);
    SetText(x, opening ? "standaard is dit" : "is dit standaard");
    SetGC(x, "d");
    WriteNothing(x + 1);
    return;
  }
}

void AsIsRule() {
  for (long x = 2; x + 1 <= WC(); ++x) {
    if (!(Form(x) == "as" && Form(x + 1) == "is")) continue;
    // Only where nothing follows that "is" could be said of: "as is shown",
    // "as is whitespace around it" and "as much as is necessary" stay.
    if (!(x + 2 > WC() || IsOneOf(GC(x + 2), {"!!", "**"}) ||
          IsOneOf(Form(x + 2), {",", ";", ":", ")", ".", "without", "and", "or", "into", "to", "in"}))) {
      continue;
    }
    KeepFirst(x);
    SetText(x, Form(x - 1) == "them" ? "zoals ze zijn" : "zoals het is");
    SetGC(x, "d");
    WriteNothing(x + 1);
  }
}

void ElidedConditionalRule() {
  for (long x = 1; x + 2 <= WC(); ++x) {
    // (At the sentence's end "if necessary" stands after anything: "Change
    // it if necessary.")
    const bool adjectiveAtEnd = x + 2 == WC() && IsOneOf(Form(x + 1), {"necessary", "possible", "available"}) &&
                                IsOneOf(Form(WC()), {".", "!"});
    if (!IsOneOf(Form(x), {"if", "unless", "when"})) continue;
    // Inside a clause, after its verb or its noun, the participle's phrase
    // must close at once ("Print it to filename if specified.", "0 if
    // matched, 1 if not", "Remove the package, if not already removed"):
    // after a verb of asking or checking "if" asks whether ("Check if
    // installed").
    const bool opening = x == 1 || IsOneOf(Form(x - 1), {",", ";", ":", "(", "and", "or"}) || adjectiveAtEnd;
    const auto asks = [](const ShortString<40>& word) {
      return IsOneOf(word, {"check", "test", "see", "ask", "know", "determine", "verify", "find", "wonder", "tell",
                            "show", "decide", "detect"});
    };
    if (!opening && (x < 2 || asks(Lemma(x - 1)) || asks(Form(x - 1)))) continue;
    // "If not," and "If so," stand for the clause just said: "Zo niet,
    // ...", "Zo ja, ...".
    if (opening && Form(x) == "if" && Count(x) >= 1 && Count(x + 1) >= 1 && IsOneOf(Form(x + 1), {"not", "so"}) &&
        Form(x + 2) == "," && x + 2 < WC()) {
      KeepFirst(x);
      SetText(x, "zo");
      SetGC(x, "2");
      KeepFirst(x + 1);
      SetText(x + 1, Form(x + 1) == "not" ? "niet" : "ja");
      SetGC(x + 1, "d");
      // The clause after it opens with "dan", as after a clause of "if":
      // "Zo niet, dan kunt u later herstarten".
      if (!IsOneOf(Form(x + 3), {"then", "or", "and", "but", "if", "("}) && InsertWord(W(x + 3))) {
        TReading& then = First(x + 3);
        then.Form = "then";
        then.Lemma = "then";
        TTranslationPart& part = then.Parts[1];
        part.GrammarCode = "d";
        part.OriginalGrammarCode = "d";
        SetPartText(W(x + 3), 1, then, "dan");
      }
      continue;
    }
    long p = x + 1;
    while (p < WC() && IsOneOf(Form(p), {"not", "otherwise", "explicitly", "already"})) ++p;
    if (p >= WC() || Capitalised(p) || AllCapitals(p)) continue;
    // "If necessary, ...", "If possible, ...": an adjective of need or
    // possibility alone before the comma is no clause either: "Indien
    // nodig, ...", "Indien mogelijk, ...".
    if (Form(x) != "unless" && IsOneOf(Form(p), {"necessary", "possible", "available", "applicable"}) &&
        (IsOneOf(Form(p + 1), {",", ")"}) || adjectiveAtEnd)) {
      KeepFirst(p);
      if (Form(p) == "necessary") SetText(p, "nodig");
      SetGC(p, "d");
      KeepFirst(x);
      SetText(x, "indien");
      SetGC(x, "2");
      continue;
    }
    // "Unless specified otherwise": the adverb goes before the participle,
    // "Tenzij anders opgegeven".
    const bool otherwiseAfter = Form(p + 1) == "otherwise";
    bool pastParticiple = false;
    for (const TReading* r = FirstReadingOf(W(p)); r != nullptr; r = r->Next) {
      // (Inside a clause, not one written with a preposition of its own:
      // "0 if matched" is no "indien overeengekomen met".)
      if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "r" && r->Parts[1].ClassCode == "e" &&
          (opening || r->PartsAllocated == 1)) {
        pastParticiple = true;
      }
    }
    // Its phrase ends at the comma, or goes on with a preposition or a
    // second participle: "If set to true", "If used with --configure",
    // "If set and the option has not been given". A noun, an article or a
    // verb after it makes it a word of a clause ("If installed packages
    // ...").
    const ShortString<40>& after = Form(otherwiseAfter ? p + 2 : p + 1);
    const bool phraseEnds =
        opening ? IsOneOf(after, {",", ")", ".", "to", "with", "by", "in", "on", "as", "for", "from", "at", "via",
                                  "and", "or", "then"}) ||
                      GC(otherwiseAfter ? p + 2 : p + 1) == "!!"
                : IsOneOf(after, {",", ")", ";", "(", ".", "with", "by"}) || GC(otherwiseAfter ? p + 2 : p + 1) == "!!";
    if (!pastParticiple || !phraseEnds) continue;
    // "if not already removed": "indien nog niet verwijderd".
    if (Form(p - 1) == "already" && Form(p - 2) == "not") {
      KeepFirst(p - 2);
      SetText(p - 2, "nog niet");
      WriteNothing(p - 1);
    }
    Keep(p, 'r');
    // "If checked," alone is said of the option a help text describes, whose
    // box is ticked: "Indien aangevinkt, ..." (not "gecontroleerd").
    if (opening && IsOneOf(Form(p), {"checked", "unchecked"}) && IsOneOf(after, {",", ")"}) &&
        HasPartText(W(p), "vink")) {
      DeleteReadingsWhere(p, [p](const TReading& r) { return GetPartText(p, r.Parts[1]).view() != "vink"; });
    }
    if (otherwiseAfter) {
      MoveWordAfter(p - 1, p + 1);
      ++p;
    }
    // "if needed" is "indien nodig".
    if (Form(p) == "needed") {
      KeepFirst(p);
      SetText(p, "nodig");
      SetGC(p, "d");
    }
    // "if" and "when" without a clause read "indien": "Indien ingesteld,
    // ...", "Indien niet opgegeven, ...".
    if (Form(x) != "unless") {
      KeepFirst(x);
      SetText(x, "indien");
      SetGC(x, "2");
    }
  }
}

// A program's status or message line without a verb of its own states
// what happened to its noun with the participle alone: "Paused",
// "Disabled", "Value not specified", "No destination given", "recursion
// limit reached", "Validation failed: %s". Dutch writes the participle
// ("Gepauzeerd", "Waarde niet opgegeven", "Validatie mislukt"), not a past
// tense. The line ends with no stop; the words before the participle are
// its noun phrase (determiners, adjectives, nouns, placeholders), with
// "not" or "already" before it; a colon or a phrase opened by a
// preposition may follow.
void StatusParticipleRule() {
  const long end = WC();
  if (end < 2 || !(Form(end).Empty() || Form(end) == ":")) return;
  long e = 1;
  while (e < end && !IsParticipleCandidate(e)) ++e;
  if (e >= end || !(Form(e).EndsWith("ed") || Form(e).EndsWith("en") || Form(e).EndsWith("wn"))) return;
  // (A word alone that is also an adjective is that: "Advanced".)
  if (end == 2 && Has(e, "a")) return;
  long before = e - 1;
  while (before >= 1 && IsOneOf(Form(before), {"not", "already", "successfully", "correctly", "completely"})) {
    --before;
  }
  // ("Not found" alone is a phrase of its own.)
  if (before < e - 1 && before < 1) return;
  for (long x = 1; x <= before; ++x) {
    const bool placeholder = Form(x).StartsWith("%") || IsNumberWord(x);
    const bool nounWord = Has(x, "n") || Has(x, "a") || IsDeterminerWord(x) || placeholder || Form(x) == "multiple" ||
                          (ReadingAt(W(x)).Source == 0 && GC(x).Empty());
    if (!nounWord || Has(x, "2") || Has(x, "p") || Form(x).EndsWith("ing") ||
        IsOneOf(Form(x), {"i", "you", "he", "she", "it", "we", "they", "this", "that", "there"}) ||
        IsOneOf(Form(x), {"is", "are", "was", "were", "be", "been", "has", "have", "had", "can", "may", "must", "will",
                          "should", "could", "would", "might", "shall"}) ||
        (Has(x, "v") && !Has(x, "n") && !Has(x, "a"))) {
      return;
    }
  }
  // The word right before the participle (past "not") is its noun.
  if (before >= 1 && !Has(before, "n") && !Form(before).StartsWith("%") && ReadingAt(W(before)).Source != 0) return;
  for (long x = e + 1; x < end; ++x) {
    // (A phrase after it holds no verb: "with no error handling in place"
    // is a clause's.)
    if (Has(x, "v") && !Form(x).StartsWith("%") &&
        (!Has(x, "n") || Form(x).EndsWith("ing") || Form(x).EndsWith("ed"))) {
      return;
    }
    if (IsOneOf(Form(x), {",", ";", "(", "that", "which", "who", "if", "when", "because", "while", "where"})) return;
  }
  if (e + 1 < end && Form(e + 1) != ":" && !Has(e + 1, "p")) return;
  Keep(e, 'r');
}

// "set" is a noun as well as the participle of "instellen", spelt alike.
// After the noun it describes, with the agent, the means or the value after
// it, it is the participle ("environment variables set via debian/rules",
// "Values set by the scripts", "all variables set to the determined value",
// "the shell set to /usr/sbin/nologin", "(as set by dpkg)"). After "been",
// "being" and "be" ("options that may have been set in $MANOPT") and as an
// infinitive before a second verb ("to set and export all the flags") it is
// a verb: never "verzameling". A set named by its noun keeps the noun ("the
// package set (see ...)", "a patch set can't", "that set can be applied"),
// and so does "set to" before a verb ("a character set to use").
void SetParticipleRule() {
  for (long e = 2; e <= WC() - 1; ++e) {
    if (Form(e) != "set" || !AnyReadingIs(e, 'r') || !AnyReadingIs(e, 'n')) continue;
    const long n = e - 1;
    const auto& after = Form(e + 1);
    // ("have been" and "will be" may come read as one word.)
    const std::string_view before = Form(n).view();
    bool verb = false;
    for (const std::string_view be : {"been", "being", "be"}) {
      verb = verb || before == be ||
             (before.size() > be.size() && before.ends_with(be) && before[before.size() - be.size() - 1] == ' ');
    }
    verb = verb || (Form(n) == "to" && IsOneOf(after, {"and", "or"}) && Has(e + 2, "v") && !Has(e + 2, "n"));
    if (verb) {
      // The verb group makes the passive or the infinitive of whichever
      // verb reading is left.
      Drop(e, 'n');
      continue;
    }
    if (!IsOneOf(after, {"by", "via", "to", "explicitly", "automatically", "through", "using"})) continue;
    const bool noun = (Has(n, "n") || AllCapitals(n) || Form(n).StartsWith("$") || Form(n).StartsWith("-")) &&
                      !IsDeterminerWord(n) &&
                      !IsOneOf(Form(n), {"i", "you", "he", "she", "it", "we", "they", "one", "which", "that", "who",
                                         "what", "this", "these", "those"}) &&
                      !IsOneOf(Form(n), {"is",     "are",   "was",   "were",  "am",   "has",  "have", "had",
                                         "do",     "does",  "did",   "can",   "will", "may",  "must", "shall",
                                         "should", "would", "could", "might", "get",  "gets", "got"});
    if (!noun && !(Form(n) == "as" && after == "by")) continue;
    if (after == "to" && (Has(e + 2, "v") || Form(e + 2) == "be")) continue;
    Keep(e, 'r');
  }
}

void ParticipleAfterNounRule() {
  for (long e = 3; e <= WC() - 1; ++e) {
    if (!IsParticipleCandidate(e) || Capitalised(e) || AllCapitals(e) || LeadingQuote(e)) continue;
    const long n = e - 1;
    // The noun: a word the dictionary knows, no pronoun, or a lower-case
    // word it lacks right after a determiner ("the criteria specified").
    const bool unknownNoun = ReadingAt(W(n)).Source == 0 && GC(n).Empty() && !Capitalised(n) && !AllCapitals(n) &&
                             IsDeterminerWord(n - 1);
    if (!(unknownNoun || (Has(n, "n") && ReadingAt(W(n)).Source != 0)) || Has(n, "r") ||
        IsOneOf(Form(n), {"it", "them", "him", "her", "me", "us", "you", "this", "that", "these", "those", "one",
                          "something", "nothing", "everything", "anything", "all", "which", "what"}) ||
        IsOneOf(Form(n), {"is", "are", "was", "were", "be", "am", "has", "have", "had", "do", "does", "did", "can",
                          "will", "may", "must", "shall"})) {
      continue;
    }
    // What follows the participle (and its adverb) ends the phrase: a stop,
    // a comma, a bracket, or the finite verb of the clause the noun opens.
    const long adverb = IsAdverbAfterParticiple(e + 1) ? e + 1 : 0;
    const long next = (adverb != 0 ? adverb : e) + 1;
    const bool stop = IsOneOf(GC(next), {"!!", "**"}) || IsOneOf(Form(next), {")", "."});
    const bool auxiliary = IsOneOf(Form(next), {"is", "are", "was", "were", "will", "can", "must", "should", "may",
                                                "might", "could", "would", "has", "have", "do", "does"});
    if (!stop && !auxiliary) continue;
    // Back from the noun over the nouns and adjectives of its phrase to the
    // word that opens it: a determiner, or the preposition of a bare phrase.
    long open = n - 1;
    while (open >= 1 && open >= n - 3 && !IsDeterminerWord(open) && (Has(open, "n") || Has(open, "a")) &&
           !Has(open, "v") && !Has(open, "p") && !Has(open, "2")) {
      --open;
    }
    if (open < 1 || (!IsDeterminerWord(open) && !Has(open, "p"))) continue;
    // The phrase is a verb's object or a preposition's, in a clause whose
    // verb stands before it, or it opens a clause whose finite verb follows
    // the participle ("The symbols listed above are exported"). "with" and
    // "without" take a participle after their phrase as a state of its own:
    // "with all options enabled" ("met alle opties ingeschakeld").
    const long b = IsDeterminerWord(open) ? open - 1 : open;
    bool placed = false;
    if (auxiliary && b == open - 1) {
      placed = open == 1 || IsOneOf(Form(b), {",", ";", ":", "("});
    } else if (stop && b >= 1 && !OpensClauseBefore(b) && !IsOneOf(Form(b), {"with", "without"})) {
      if (Has(b, "p") && !Has(b, "2")) {
        placed = VerbBefore(b);
      } else if (b == open - 1) {
        // A noun/verb word is the verb when it opens the sentence or, in its
        // "-s" form, follows its subject ("the package uses the criteria
        // specified"); after a determiner it is the noun of a phrase the
        // words after it describe ("the files the user installed").
        placed = Has(b, "v") && (!Has(b, "n") || b == 1 ||
                                 (Form(b).EndsWith("s") && !IsDeterminerWord(b - 1) && !Has(b - 1, "a")));
      }
    }
    // In a question the auxiliary before the phrase takes the participle
    // as its own: "Is the door closed?", "Was the letter written?".
    const bool question = Form(WC()) == "?" || b == 1;
    if (question && b >= 1 && IsOneOf(Form(b), {"is", "are", "was", "were", "has", "have", "had", "do", "does", "did",
                                                "will", "can", "must", "should", "may", "might", "could", "would",
                                                "get", "gets", "got"})) {
      placed = false;
    }
    if (!placed) continue;
    // The participle goes right after the opening word, before the phrase's
    // adjectives and nouns but after a number: "the generated comment
    // field", "the three records presented earlier" ("de drie eerder
    // gepresenteerde records").
    long first = open + 1;
    while (first < n && IsNumberWord(first)) ++first;
    if (!placed) continue;
    Keep(e, 'r');
    MoveWordAfter(first - 1, e);
    if (adverb != 0) {
      MoveWordAfter(first - 1, adverb);
      // "above" and "below" point into the text: "de hierboven vermelde
      // symbolen", not the place "boven".
      if (IsOneOf(Form(first), {"above", "below"})) {
        KeepFirst(first);
        SetText(first, Form(first) == "above" ? "hierboven" : "hieronder");
        SetGC(first, "d");
      }
    }
    e = next;
  }
}

// ---- Rule procedures ---------------------------------------------------------------

void ThankRule(std::int16_t i) {
  if (i > 1) {
    ThankAfterNoun(i);
  } else if (Splits(i, "v", kNul)) {
    Drop(i, 'v');  // "Thanks, ..." opening the sentence
  }
  ThanksForRule(i);
}

void LikeIngRule(std::int16_t i) {
  const long b = (i > 1 && Form(i - 1) == "not") ? i - 2 : i - 1;
  if (!(b > 0 && Lemma(b) == "like")) return;
  MakeInfinitiveAfterLike(i);
  // "I like swimming and running": further -ing words joined by a
  // conjunction or a comma take the infinitive too.
  long from = i + 1;
  while (true) {
    Walk w(from, 1);
    while (!w.AtEdge() && !w.CodeIs("v") && !IsOneOf(GC(w.word), {"2", "c"}) && Form(w.word) != ",") w.Forward();
    if (w.AtEdge() || !(GC(w.word) == "c" || Form(w.word) == ",")) return;
    Walk next(w.word + 1, 1);
    while (!next.AtEdge() && IsOneOf(GC(next.word), {"d", kNul})) next.Forward();
    if (next.AtEdge() || !Form(next.word).EndsWith("ing")) return;
    MakeInfinitiveAfterLike(next.word);
    from = next.word + 1;
  }
}

void MakeInfinitiveAfterLike(std::int16_t a) {
  if (Has(a, "v")) {
    DeleteReadingsWhere(a, [](const TReading& r) { return !IsCode(r.Parts[1].GrammarCode, 'v'); });
    for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      r->Parts[1].TensePairCount = 1;
      r->Parts[1].TensePairs[1].Set('0', '0');
    }
  } else if (Has(a, "n")) {
    DeleteReadingsWhere(a, [](const TReading& r) { return !IsCode(r.Parts[1].GrammarCode, 'n'); });
  }
}

void RomanOneRule(std::int16_t i) {
  if (Form(i + 1) == ":" || (i > 1 && LastGC(i - 1) == "n" && GC(i + 1) == "!!")) {
    WriteText(i, "I");  // "Chapter I:", "Henry I."
    SetGC(i, "d");
  }
}

void UsRule(std::int16_t i) {
  KeepFirst(i);
  if (DecorationAt(i) == kDecorationCaseAllCapitals) {
    WriteText(i, "USA");
    SetGC(i, kNul);
    Part1(i).OriginalGrammarCode = kNul;
  } else {
    SetText(i, "ons");
    SetGC(i, "n");
    Part1(i).OriginalGrammarCode = "n";
    SetClass(i, "2");
    Part1(i).SemanticNumber = 0;
    First(i).Mark = "o";
  }
}

// "one" counting on its own, no pronoun for a noun left out: before "or",
// "to" or "and" and another count ("one or more", "one or two", "one to
// three"), or after a word that compares or limits a count ("more than
// one", "exactly one", "only one" before no noun).
bool OneCountsOnItsOwn(std::int16_t i) {
  if (i + 1 < WC() && IsOneOf(Form(i + 1), {"or", "to", "and"}) &&
      IsOneOf(Form(i + 2), {"more", "two", "three", "four", "five", "several", "many", "all", "none", "zero"})) {
    return true;
  }
  // "one per line", "one per file": the count of each unit.
  if (i + 1 < WC() && Form(i + 1) == "per") return true;
  if (i > 1 && IsOneOf(Form(i - 1), {"than", "more than", "less than", "fewer than", "exactly", "least", "at least",
                                     "most", "at most"}))
    return true;
  // "only one" but "the only one" (de enige).
  return i > 1 && IsOneOf(Form(i - 1), {"only", "just"}) && (i == 2 || !IsOneOf(LastGC(i - 2), {"t", "a"}));
}

// The word from x on, past adverbs, is an -ed form: "one not enclosed by
// quotes" is a thing, no clause of "men".
bool ParticipleAfterAdverbs(long x) {
  while (x < WC() &&
         (IsOneOf(Form(x), {"not", "also", "only", "just", "never", "then", "usually", "often", "always"}) ||
          Form(x).EndsWith("ly"))) {
    ++x;
  }
  return x <= WC() && Form(x).EndsWith("ed");
}

void OneRule(std::int16_t i) {
  if (i > 1 && LastGC(i - 1) == "a" && LastClass(i - 1) == kClassTwo) {
    Keep(i, 'a');  // "twenty one"
    return;
  }
  if (i < WC() && GC(i + 1) == "a") {
    Keep(i, 'a');
    return;
  }
  if (Count(i) >= 2) KeepFirst(i);
  TReading& r = First(i);
  for (int k = 2; k <= r.PartsAllocated; ++k) {
    r.Parts[k].GrammarCode = kNul;
    r.Parts[k].Text = "*";
  }
  if (i >= WC()) return;
  TTranslationPart& p = r.Parts[1];
  // "one" as the subject of its own: not after an article, a numeral or an
  // adjective ("the larger one will", "a single one should").
  const bool ownSubject = i == 1 || !IsOneOf(LastGC(i - 1), {"t", "a"});
  // The generic "men" opens a clause: at the sentence's start, after a
  // comma or a conjunction. After a verb "one" is its object ("you can only
  // have one extended partition"), and before "is" mostly a thing ("if one
  // is available").
  const bool generic =
      ownSubject &&
      (i == 1 || IsOneOf(Form(i - 1), {",",     ";",        ":",    "(",      "and",     "but",   "or", "then",
                                       "that",  "if",       "when", "unless", "because", "since", "so", "where",
                                       "while", "although", "once", "before", "after",   "until"})) &&
      !IsOneOf(Form(i + 1), {"is", "was", "exists", "is not", "was not"}) && !ParticipleAfterAdverbs(i + 1);
  if (Count(i + 1) >= 2 && Splits(i + 1, "n", "v")) {
    if (ownSubject && IsModalForm(i + 1)) {
      // "One can then tell the system": the generic "men" before a modal,
      // never the noun "can" (blik).
      KeepVerbReadingsOfKind(W(i + 1), 'm');
      p.Text = "men";
      p.GrammarCode = "n";
      p.ClassCode = "1";
      p.SemanticNumber = 0;
      r.Mark = "o";
    } else if (Form(i + 1).EndsWith("s")) {
      // "one says": the generic "men" where it opens a clause, else
      // "ieder".
      Keep(i + 1, 'v');
      p.Text = generic ? "men" : "ieder";
      p.GrammarCode = "n";
      p.ClassCode = "1";
      p.SemanticNumber = 0;
      r.Mark = "o";
    } else {
      Keep(i + 1, 'n');  // "one book"
      p.Text = "een";
      p.GrammarCode = "a";
      p.SemanticNumber = 0;
    }
  } else if (GC(i + 1) == "n") {
    p.Text = "een";
    p.GrammarCode = "a";
    p.SemanticNumber = 0;
  } else {
    Walk w(i + 1, 1);
    w.ForwardPast({"d"});
    p.GrammarCode = "n";
    p.ClassCode = "1";
    if (w.status == kStepMoved && w.CodeIs("v")) {
      // The generic "men" before its verb ("One should never run it": "Men
      // moet het nooit uitvoeren", "one mostly selects answers": "men
      // selecteert meestal antwoorden"); "iemand" elsewhere.
      p.Text = generic || (ownSubject && IsModalForm(i + 1)) ? "men" : "iemand";
      r.Mark = "o";
    } else if (Form(i + 1) == "of" && (i == 1 || !IsOneOf(Form(i - 1), {"any", "each", "every", "either"}))) {
      // "one of the packages": "een van de pakketten"; "any one of" keeps
      // only its "elk": "elk van de pakketten".
      p.Text = "een";
    } else if (OneCountsOnItsOwn(i)) {
      // The number itself: "one or more spaces", "one to three notes",
      // "more than one", "exactly one": "één of meer spaties".
      // The output's capital at a sentence's start reaches no accented letter.
      p.Text = i == 1 ? "\xC9\xE9n" : "\xE9\xE9n";
      p.GrammarCode = "a";
      p.ClassCode = kClassTwo;
    } else {
      p.Text = "";  // "the red one": the noun it stands for is not repeated
    }
  }
}

void NameSequenceRule(std::int16_t i) {
  const long n = i + 1;
  if (!(i < WC() && Capitalised(n) && NounMark(n) != "n")) return;
  KeepFirst(n);
  TReading& r = First(n);
  if (r.Source < 1) r.Source = 1;
  // The word is written as the source has it, with its own capital and
  // quote marks (those of the name before it belong to that name).
  DecorateText(0, DecorationAt(n), r.Form, r.Mark.view());
  r.Parts[1].Text = r.Form.view();
  r.Parts[1].GrammarCode = kNul;
  r.Parts[1].OriginalGrammarCode = kNul;
}

void DemonstrativeRule(std::int16_t i) {
  if (i >= WC()) return;
  // An adverb of degree before an adjective and its noun leaves the
  // demonstrative the determiner of that noun: "this very useful option" is
  // "deze erg nuttige optie", not the pronoun "dit" before an adverb.
  if (IsOneOf(Form(i + 1), {"very", "rather", "quite", "really", "extremely", "fairly", "particularly", "especially",
                            "relatively", "highly", "slightly", "somewhat", "most", "less", "least", "more"}) &&
      i + 3 <= WC() && Has(i + 2, "a") && Has(i + 3, "n") && (Form(i) != "that" || i == 1 || Has(i - 1, "p"))) {
    Drop(i, 'n');
    return;
  }
  if ((GC(i + 1).StartsWith("4") && MatchesFirst(i + 1)) ||
      IsOneOf(Form(i + 1), {"is",       "is not",       "isn't",       "are",       "are not",       "aren't",
                            "was",      "was not",      "wasn't",      "were",      "were not",      "weren't",
                            "has been", "has not been", "hasn't been", "have been", "have not been", "haven't been",
                            "had been", "had not been", "hadn't been"})) {
    Drop(i, 'a');  // "this is ...": the pronoun
    return;
  }
  if (!Splits(i + 1, "v", "n")) return;
  // "may" is the month only in a date, which the month's own rule tells:
  // "since that may damage them" is "omdat dat ze kan beschadigen".
  if (Form(i + 1) == "may") return;
  // A modal with a noun reading before a verb's base form has the
  // demonstrative as its subject: "This will install the package" is "Dit
  // zal het pakket installeren", not "Deze wil installeren".
  // ("that" before a modal is left: it is mostly the relative pronoun, "the
  // one that will take effect").
  if (Form(i) == "this" && IsModalForm(i + 1)) {
    long j = i + 2;
    while (j < WC() && IsWordBetweenModalAndVerb(j)) ++j;
    if (j < WC() && HasBaseVerbReading(j)) {
      Drop(i, 'a');
      Drop(i + 1, 'n');
      return;
    }
  }
  // A modal that "not" follows is no noun ("a problem that cannot be
  // solved", read "can not"): the modal rules choose.
  if (i + 2 < WC() && Form(i + 2) == "not" && IsModalForm(i + 1)) {
    return;
  }
  const TReading* noun = FirstReadingOf(i + 1);
  while (noun != nullptr && !IsCode(noun->Parts[1].GrammarCode, 'n')) noun = noun->Next;
  // A plural noun after "this" or "that" is no noun of theirs ("this lists
  // the files"); after "these" or "those" it is ("solve these issues"): a
  // plural subject takes no verb in "-s".
  const bool pluralNoun = noun != nullptr && IsCode(noun->Parts[1].ClassCode, '2');
  const bool pluralDemonstrative = IsOneOf(Form(i), {"these", "those"});
  // A singular noun in "-s" that is also a verb's "-s" form ("means") is
  // the verb where a clause or an object follows: "This means that ..." is
  // "Dit betekent dat ...", not "Dit middel dat".
  // So is one opening the sentence that the clause's end, an adverb or a
  // preposition other than "of", a subordinating conjunction or "but" follows:
  // "This works." is "Dit werkt.", "This works because ..." "Dit werkt
  // omdat ...", "That works well" "Dat werkt goed", "This works fine" "Dit
  // werkt prima" ("this means of ..." is a noun).
  const bool sVerb = !pluralNoun && !pluralDemonstrative && Form(i + 1).EndsWith("s") && !Form(i + 1).EndsWith("ss") &&
                     i + 2 <= WC() &&
                     (IsOneOf(Form(i + 2), {"that", "you", "we", "they", "he", "she", "it", "i", "the", "a", "an"}) ||
                      GerundObjectAfterVerbInS(i + 1) ||
                      (i == 1 && (IsOneOf(Form(i + 2), {".", "!", ";", ",", ":", "because", "if", "when", "unless",
                                                        "until", "since", "while", "but", "fine"}) ||
                                  Has(i + 2, "d") || (Has(i + 2, "p") && Form(i + 2) != "of"))));
  if (sVerb && HasThirdPersonVerbReading(i + 1)) {
    Drop(i, 'a');
    Drop(i + 1, 'n');
  } else if (pluralNoun && !pluralDemonstrative) {
    Drop(i, 'a');
    Drop(i + 1, 'n');
  } else if (IsOneOf(Form(i), {"this", "that"}) || (pluralNoun && Form(i + 1).EndsWith("s"))) {
    Drop(i, 'n');  // "this book"
    Drop(i + 1, 'v');
  } else if (IsOneOf(Form(i), {"these", "those"})) {
    Drop(i, 'a');
    Drop(i + 1, 'n');
  }
}

void WordTailRules(std::int16_t i) {
  if (IsOneOf(Form(i), {"is not", "am not", "are not"}) && Form(i + 1) == "not") {
    // A doubled "not" ("is not not"): the second writes nothing.
    KeepFirst(i + 1);
    TReading& r = First(i + 1);
    r.Parts[1].Text = "*";
    r.Form = "*";
    r.Parts[1].GrammarCode = kNul;
    r.Parts[1].OriginalGrammarCode = kNul;
  } else if (Lemma(i) == "get") {
    // "get killed" is a passive: "worden gedood".
    Walk w(i + 1, 1);
    while (!w.AtEdge() && !w.CodeIs("v")) w.Forward();
    if (w.AtEdge() || !IsOneOf(w.Part().ClassCode, {"2", "4"})) return;
    if (Has(w.word, "r")) KeepOrMarked(w.word, 'r');
    if (HasPartText(i, "word")) {
      DeleteReadingsWhere(i, [i](const TReading& r) { return GetPartText(i, r.Parts[1]).view() != "word"; });
    }
  } else if (i > 1 && Form(i) == "times" &&
             (GC(i - 1) == "01" || (GC(i - 1) == "a" && Class(i - 1) == kClassTwo) ||
              IsOneOf(Form(i - 1), {"multiple", "several", "many", "numerous", "Multiple", "Several", "Many"}))) {
    // "three times", "multiple times": the count "keer", not the time word.
    DeleteReadingsWhere(i, [](const TReading& r) { return IsCode(r.Mark, 't') || r.Lemma.view() != "time"; });
    if (HasPartText(i, "keer")) {
      DeleteReadingsWhere(i, [i](const TReading& r) { return GetPartText(i, r.Parts[1]).view() != "keer"; });
    }
  }
}

void ClosingPreSelectionRules() {
  for (long s = 1; s <= WC() - 1; ++s) {
    ToNounRule(s);
    LetDoWhichRules(s);
    ThroughWiseRules(s);
    FinalDoNotRule(s);
  }
}

bool BoundaryFollows(std::int16_t a) {
  if (a + 1 == WordCount) return true;
  Walk w(a + 1, 1);
  while (!w.AtEdge() && (w.Code().Empty() || Form(w.word) == ",")) w.Forward();
  if (w.AtEdge()) return true;
  if (w.CodeIs("v")) return !Splits(w.word, "n", "v");
  return w.CodeIsOneOf({"p", "1", "2", "**", "()"});
}

bool HasVerbOfClassTwoOrFour(std::int16_t a, std::int16_t k) {
  grammar::CheckPartNumber(k);
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < k) continue;
    const TTranslationPart& p = r->Parts[k];
    const char kind = p.AuxiliaryKind();
    if (IsCode(p.GrammarCode, 'v') && (kind == '\0' || kind == 'H' || kind == 'S') &&
        (IsCode(p.ClassCode, '4') || IsCode(p.ClassCode, '2'))) {
      return true;
    }
  }
  return false;
}

bool ReadingsAllOfCodeFour(std::int16_t a) {
  const TReading* r = FirstReadingOf(a);
  if (r == nullptr) return false;
  for (; r != nullptr; r = r->Next) {
    if (!grammar::BeginsWith(r->Parts[1].GrammarCode, '4')) return false;
  }
  return true;
}

}  // namespace zr
