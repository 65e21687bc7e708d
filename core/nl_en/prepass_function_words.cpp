// The Dutch function words whose word class and English word only their
// neighbours decide, settled at the end of the pre-pass, before the clause
// scan reads a subordinating conjunction as the start of a clause:
//  - "voor" before a noun phrase, a pronoun object or a word no dictionary
//    knew is the preposition "for"; the conjunction "before" needs a clause
//    after it, and Dutch says "voordat" for that almost always;
//  - "of" is "whether" only after a verb of asking, knowing or checking in
//    its own clause ("vraagt of u root wilt worden"); elsewhere it joins
//    like parts ("een of meer", "binaire of bronpakketten") and is "or";
//  - "als" before a noun phrase that no verb follows in its clause is "as"
//    ("als een argument", "als geheel getal"); before a clause it stays
//    "if";
//  - "dan" after a comparative is "than" ("groter dan", "niet meer dan");
//  - "door" in a clause with a form of "worden" names the agent of the
//    passive: "by", not "through";
//  - "om" ... "te" + infinitive is the English "to" + infinitive before the
//    words between: the group takes its English order here, before the
//    clause scan reads the infinitive as a verb that closes the clause;
//  - "dit" that opens a clause right before its verb is the pronoun
//    ("Dit is een pakket": This is a package), not the determiner;
//  - "anders" that opens a clause is "otherwise", and a sentence-initial
//    "standaard" before its verb "by default";
//  - "ze" after a preposition, before "te", after a subject pronoun or
//    after a verb whose subject stands before it is the object "them";
//  - "de volgende" + noun is "the following" (before a word of time or
//    sequence "the next"), "op ... manier" is "in ... way", "elk van" is
//    "each of", and "waar" that ends a statement ("dat is waar", "(niet
//    waar)") is "true";
//  - the possessive "zijn" of a thing is "its"; right after a pronoun that
//    opens its clause "zijn" is the verb;
//  - a word that is a finite verb or an adverb ("beslist") right after its
//    subject pronoun, before a conjunction or the clause's end, is the verb;
//  - "regel" is a rule unless the sentence speaks of laid-out text (a
//    screen, a file, output) or counts it: then the dictionary's "line";
//  - a hyphen that leaves a compound's head to the compound after "en"
//    goes ("gebruikers- en groepsnamen": user and group names);
//  - "eventuele" before its noun is "any", "doel" a purpose where the
//    sentence names one, "horend bij" "belonging to", "helemaal geen" "no
//    ... at all", "zoals" before a noun phrase without a verb "such as",
//    "afbeelding" before its number "figure".
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/chars.h"
#include "core/model/part_text.h"
#include "core/model/te_groups.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/prepass_notation.h"

namespace zr {

using namespace prepass;

namespace {

// Punctuation that closes a clause or sets off an inserted phrase.
bool IsBreak(long k) { return In(F(k).view(), {",", ";", ":", "(", ")", ".", "!", "?", "-", "--"}); }

bool IsSubjectPronounForm(long k) {
  return In(F(k).view(), {"ik", "jij", "hij", "wij", "we", "zij", "ze", "u", "je", "men"});
}

// A word that opens a clause of its own: a subordinating conjunction or a
// relative word.
bool OpensClause(long k) {
  return G(k) == "2" || In(F(k).view(), {"die", "dat", "waarvan", "waarin", "waarbij", "welke"});
}

bool HasVerbFirst(long k) { return G(k) == "v"; }

// The first reading's English word, lower case.
std::string_view English(long k) {
  const TReading* r = FirstReadingOf(k);
  return r == nullptr ? std::string_view() : r->Parts[1].DictionaryText.view();
}

// The word after k can head or open a noun phrase.
bool NounPhraseFollows(long k) {
  const long n = k + 1;
  if (n >= WordCount || IsBreak(n)) return false;
  if (N(n) == 0) return true;  // a word no dictionary knew: a name or a noun, as a rule
  if (In(F(n).view(), {"hem",  "haar",  "mij",    "me",   "ons",  "hen", "hun", "jou", "u",   "ze",   "elk",
                       "elke", "ieder", "iedere", "alle", "meer", "het", "de",  "een", "dit", "deze", "die"})) {
    return true;
  }
  if (IsSubjectPronounForm(n)) return false;
  return G(n) == "t" || G(n) == "a" || G(n) == "n" || G(n) == "01" || Has(n, "n");
}

// Keeps the readings of class c and, of those, only the first; its text
// becomes s.
void Settle(long k, char c, std::string_view s) {
  Keep(k, c);
  if (G(k).Length() != 1 || G(k)[1] != c) return;
  OnlyOne(k);
  SetText(k, s);
}

// "voor u het pakket installeert", "voor hij eet": "voor" before a singular
// subject pronoun whose finite verb closes the stretch of words is the
// subordinator "before". The verb is no participle ("voor u gekocht",
// "voor u verwijderd") nor an infinitive ("voor u kopen"). The clause may
// end without its comma where the main clause's verb and subject follow
// at once ("Voor u begint moet u de instellingen nakijken").
bool VoorOpensClause(long i) {
  if (!(i < WordCount - 2 && In(F(i + 1).view(), {"ik", "jij", "je", "hij", "u", "men"}))) return false;
  long k = i + 2;
  while (k < WordCount && !IsBreak(k) && !OpensClause(k) && !HasVerbFirst(k)) ++k;
  const bool mainClauseFollows = i == 1 && k + 2 < WordCount && HasVerbFirst(k + 1) && IsSubjectPronounForm(k + 2);
  if (!(k < WordCount && HasVerbFirst(k) &&
        (k + 1 == WordCount || IsBreak(k + 1) || OpensClause(k + 1) || mainClauseFollows))) {
    return false;
  }
  const std::string_view f = F(k).view();
  return !f.starts_with("ge") && !f.ends_with("en") && !(f.ends_with("d") && !f.ends_with("dt"));
}

void Voor(long i) {
  if (F(i) == "voor" && N(i) > 1 && Has(i, "2") && VoorOpensClause(i)) {
    Settle(i, '2', "before");
    return;
  }
  if (!(F(i) == "voor" && N(i) > 1 && Has(i, "p") && NounPhraseFollows(i))) return;
  Keep(i, 'p');
}

// Verbs after which "of" opens an indirect question.
bool AsksOrKnows(long k) {
  return In(English(k), {"ask",   "know", "wonder",  "see",      "check",    "determine",   "decide",
                         "doubt", "test", "examine", "verify",   "find out", "investigate", "show",
                         "tell",  "look", "inquire", "question", "indicate", "specify"});
}

// The Dutch verbs of asking, knowing and checking, by the start of their
// forms ("vraagt", "vragen", "nagaan", "controleert"): the dictionary may
// know the word only as a noun ("nagaan": research).
bool AsksOrKnowsInDutch(long k) {
  // A noun of the same stem asks as well ("de vraag of", "twijfel of").
  const std::string_view f = F(k).view();
  for (std::string_view stem : {"vraag", "vrag", "vroeg", "weet", "weten", "wist", "naga", "controle", "bepaal",
                                "bepal", "kijk", "keek", "keken", "test", "onderzoek", "beslis", "twijfel", "zie",
                                "zag", "check", "nakijk", "nakeek", "verifi", "uitzoek", "afvra"}) {
    if (f.starts_with(stem)) return true;
  }
  return false;
}

// A word that may stand between a verb of asking and its "of": the verb's
// subject or indirect object as a pronoun or a name, an adverb, "zich", or
// the verb's own particle ("gaat na of"), also once it has joined its verb
// and left its place empty.
bool MayStandBeforeOf(long k) {
  return IsSubjectPronounForm(k) ||
         In(F(k).view(), {"zich", "hem", "haar", "mij", "me", "ons", "hen", "na", "af", "aan", "niet", "eerst",
                          "altijd", "ook", "dan", "nu", "zelf"}) ||
         N(k) == 0 || G(k) == "d" || F(k).Empty();
}

// "ofwel een boek of een krant": "ofwel" announces the "of" that follows it
// in the same stretch of words, "either ... or".
void EitherOr(long i) {
  if (F(i) != "ofwel") return;
  for (long k = i + 2; k < WordCount && !IsBreak(k) && !OpensClause(k); ++k) {
    if (F(k) != "of") continue;
    Settle(k, 'c', "or");
    OnlyOne(i);
    SetText(i, "either");
    return;
  }
}

void Of(long i) {
  if (!(F(i) == "of" && N(i) > 1 && Has(i, "c") && Has(i, "2"))) return;
  // "Toont of verbergt de werkbalk": between two verbs "of" joins them
  // (shows or hides); an indirect question names its subject first.
  if (i > 1 && i < WordCount && G(i - 1) == "v" && G(i + 1) == "v" && !IsSubjectPronounForm(i + 1)) {
    Settle(i, 'c', "or");
    return;
  }
  bool asked = false;
  for (long k = i - 1; k >= 1; --k) {
    // "geeft aan of": the separable "aangeven" (indicate) asks as well.
    const bool indicates = F(i - 1) == "aan" && k < i - 1 && Has(k, "v") &&
                           (F(k).view().starts_with("gee") || F(k).view().starts_with("gev") ||
                            F(k).view().starts_with("gaf") || F(k).view().starts_with("gav"));
    if ((HasVerbFirst(k) && AsksOrKnows(k)) || AsksOrKnowsInDutch(k) || indicates) {
      asked = true;
      break;
    }
    if (IsBreak(k) && k != i - 1) break;
    if (OpensClause(k)) break;
    // "ziet een hond of een kat": a noun phrase after the verb is its
    // object, which "of" joins to another.
    if (!MayStandBeforeOf(k)) break;
  }
  if (asked) {
    Settle(i, '2', "whether");
    return;
  }
  Settle(i, 'c', "or");
  // "een of meer", "een of twee": the article before "of" is the numeral.
  if (i > 1 && F(i - 1) == "een" && In(F(i + 1).view(), {"meer", "twee", "drie", "vier", "vijf"})) {
    OnlyOne(i - 1);
    SetText(i - 1, "one");
  }
}

// An adjective or a participle right after an article or a determiner
// ("een uitgepakte statusbundel") modifies the noun after it: no verb of
// the clause.
bool IsAttributive(long k) {
  return k > 1 && In(F(k - 1).view(), {"de", "het", "een", "deze", "dit", "die", "dat", "elk", "elke", "alle"}) &&
         F(k).view().ends_with("e") && (Has(k, "a") || Has(k, "r"));
}

bool IsParticipleLike(long k);

// A finite form of an auxiliary whose verbs close the clause after it.
bool IsFiniteAuxiliaryForm(long k) {
  return In(F(k).view(), {"wordt", "worden", "werd", "werden", "is", "zijn", "was", "waren", "moet", "moeten", "kan",
                          "kunt", "kunnen", "mag", "mogen", "zal", "zult", "zullen", "zou", "zouden"});
}

// "als" inside a clause whose own verbs close it after the phrase that
// "als" opens: "wordt als resultaat van de vergelijking teruggegeven",
// "moeten als PIE gebouwd worden", "het bestand dat als vertrekpunt
// gebruikt werd", "vooraleer de dienst als opgestart beschouwd wordt".
// The clause's finite verb stands before "als" (a main clause's auxiliary
// whose participle or infinitive is still to come), or the clause is a
// subordinate or relative one whose subject stands before "als"; the verbs
// after the phrase are then the clause's, and "als" opens no clause of its
// own: it is "as".
bool AlsWithinVerbGroup(long i) {
  long o = i - 1;
  long finite = 0;
  long words = 0;
  // A clause joined by "en", "maar" or "of" starts after it.
  for (; o >= 1 && !IsBreak(o) && !OpensClause(o) && G(o) != "c"; --o) {
    if (HasVerbFirst(o) || IsParticipleLike(o)) {
      // Before the finite verb stands the subject, whose participle is its
      // adjective ("een eventueel gevonden verschil wordt als ...").
      const bool attributive = finite != 0 && IsParticipleLike(o) && (G(o + 1) == "n" || G(o + 1) == "a");
      if (!attributive && (finite != 0 || !IsFiniteAuxiliaryForm(o))) return false;
      if (!attributive) finite = o;
    }
    ++words;
  }
  const bool relative = o > 1 && In(F(o).view(), {"die", "dat"}) && G(o - 1) == "n";
  const bool subordinate = o >= 1 && OpensClause(o) && F(o) != "als" && F(o) != "om" && (words > 0 || relative);
  if (!(subordinate ? finite == 0 : finite != 0)) return false;
  // The phrase after "als": no subject pronoun, and in a subordinate clause
  // no "het" (the subject of a conditional clause, "dat als het regent").
  long k = i + 1;
  if (IsSubjectPronounForm(k) || (subordinate && F(k) == "het")) return false;
  while (k < WordCount && !IsBreak(k) && !OpensClause(k) && !HasVerbFirst(k) && !IsParticipleLike(k) && F(k) != "te") {
    ++k;
  }
  // Only the clause's verbs follow, up to its end; a main clause's are no
  // finite forms (those would be the finite verb of a conditional clause),
// only participles and infinitives.
  // A word in "-en" before a participle there is a noun the phrase ends in
  // ("als voorbeeld voor andere delen gebruikt worden"), no verb.
  bool verb = false;
  bool infinitive = false;
  for (; k < WordCount && !IsBreak(k) && !OpensClause(k); ++k) {
    if (!(HasVerbFirst(k) || IsParticipleLike(k) || F(k) == "te")) return false;
    if (!subordinate) {
      if (IsParticipleLike(k) ? infinitive : !F(k).view().ends_with("en") && F(k) != "te") return false;
      infinitive = infinitive || !IsParticipleLike(k);
    }
    verb = true;
  }
  return verb;
}

std::string_view VerbEnglish(long v);

// "gedraagt zich als een editor", "zich als een server gedraagt": what a
// thing behaves like, "like".
// The multi-word reading joins "zich" to the verb's form ("gedraag zich")
// and leaves the word of "zich" empty.
bool AlsAfterBehave(long i) {
  if (i < 2) return false;
  if (F(i - 1) == "zich" || F(i - 1).view().empty()) {
    for (long k = i + 1; k < WordCount && k <= i + 6 && !IsBreak(k); ++k) {
      if (VerbEnglish(k) == "behave") return true;
    }
  }
  for (long k = i - 1; k >= 1 && k >= i - 3 && !IsBreak(k); --k) {
    if (VerbEnglish(k) == "behave" && F(k).view().ends_with(" zich")) return true;
    if (!(F(k).view().empty() || F(k) == "zich" || F(k) == "*")) return false;
  }
  return false;
}

void Als(long i) {
  if (!(F(i) == "als" && N(i) > 1 && Has(i, "p") && Has(i, "2"))) return;
  if (AlsAfterBehave(i)) {
    Settle(i, 'p', "like");
    return;
  }
  // "zo snel als", "even groot als": the comparison of equals, "as ... as".
  if (i > 2 && In(F(i - 2).view(), {"zo", "even"}) && (G(i - 1) == "a" || G(i - 1) == "d")) {
    Settle(i, 'p', "as");
    OnlyOne(i - 2);
    SetText(i - 2, "as");
    return;
  }
  // "een even lage kost als met thin clients": "even" before an attributive
  // adjective whose noun "als" follows compares the whole phrase, "an
  // equally low cost as".
  for (long k = i - 2; k >= 2 && k >= i - 4 && (G(k + 1) == "n" || G(k + 1) == "a"); --k) {
    if (F(k) == "even" && In(F(k - 1).view(), {"een", "de", "het"}) && F(k + 1).view().ends_with("e") &&
        (Has(k + 1, "a") || Has(k + 1, "r")) && G(i - 1) == "n") {
      Settle(i, 'p', "as");
      OnlyOne(k);
      SetText(k, "equally");
      return;
    }
  }
  // "dezelfde naam als het pakket", "op dezelfde wijze als dit bij de lijst
  // het geval was": after "the same" and its noun "als" is "as", before a
  // noun phrase or a clause.
  bool sameAs = false;
  for (long k = i - 1; k >= 1 && k >= i - 3 && !IsBreak(k); --k) {
    if (In(F(k).view(), {"dezelfde", "hetzelfde", "zelfde"})) sameAs = true;
  }
  if (AlsWithinVerbGroup(i)) {
    Settle(i, 'p', "as");
    return;
  }
  // "bekend als mini.iso", "beschouwd als een systeemgereedschap", "dient
  // als herinnering", "markeer het als automatisch" (right before "als"):
  // after a verb of naming, marking, regarding or serving "als"
  // names what the thing counts as; only a subject of its own after it
  // ("beschouwd als het nodig is") opens a condition.
  if (i > 1 &&
      In(F(i - 1).view(),
         {"bekend", "gekend", "beschouwd", "omschreven", "aangeduid", "bedoeld", "dienen", "dient", "diende", "dienden",
          "fungeert", "fungeren", "beschouwen", "beschouwt", "gemarkeerd", "markeren", "markeer", "markeert"}) &&
      i < WordCount && !IsSubjectPronounForm(i + 1) && !In(F(i + 1).view(), {"het", "er"}) && !IsBreak(i + 1)) {
    Settle(i, 'p', "as");
    return;
  }
  if (!NounPhraseFollows(i)) {
    if (sameAs) Settle(i, '2', "as");
    return;
  }
  bool nounPhrase = true;
  for (long k = i + 1; k < WordCount && !IsBreak(k); ++k) {
    // "niet als statusbundel maar als een uitgepakte statusbundel": the
    // phrase ends where "maar" or a second "als" joins the next one.
    if (In(F(k).view(), {"maar", "als"})) break;
    if (IsAttributive(k)) continue;
    // "als een manier van onderverdelen": an infinitive after a
    // preposition or "het" is a noun, no verb of a clause.
    if (HasVerbFirst(k) && (G(k - 1) == "p" || F(k - 1) == "het" || F(k - 1) == "van")) continue;
    if (HasVerbFirst(k)) {
      // "Als root kunt u ...": the verb right after the noun phrase with
      // its subject pronoun after it is the main clause's; the phrase
      // before it is "as" + a noun, as a conditional clause ends in its
      // own verb.
      const bool mainClauseVerb = k > i + 1 && IsSubjectPronounForm(k + 1) && !IsSubjectPronounForm(i + 1) &&
                                  F(i + 1) != "het" && i == 1;
      if (!mainClauseVerb) nounPhrase = false;
      break;
    }
    // "om ze als proxy te gebruiken", "het bestand als sjabloon te
    // gebruiken": a te-infinitive that closes the clause after the phrase
    // is the group "als" stands in, no verb of a condition.
    if (F(k) == "te" && k + 1 < WordCount && HasVerbFirst(k + 1) && (IsBreak(k + 2) || OpensClause(k + 2))) break;
    if (OpensClause(k) || F(k) == "te") {
      nounPhrase = false;
      break;
    }
  }
  if (nounPhrase) {
    Settle(i, 'p', "as");
  } else if (sameAs) {
    Settle(i, '2', "as");
  }
}

bool IsComparative(long k) {
  const std::string_view f = F(k).view();
  if (In(f, {"meer", "minder", "eerder", "liever", "anders", "beter", "later"})) return true;
  // Words in "-er" that compare nothing: "Ieder deel is dan opgeslagen"
  // (then, not than).
  if (In(f, {"ieder", "zeker", "helder", "donker", "lekker", "wakker", "sober", "proper", "bitter"})) {
    return false;
  }
  return (G(k) == "a" || G(k) == "d") && f.size() > 4 && f.ends_with("er");
}

// A comparative that reaches "dan" past a verb or a longer phrase ("recenter
// is dan", "vaker bijgewerkt dan", "meer uitleg over dit pakket vinden dan"):
// "later", "eerder" and "anders" are adverbs of time and manner too often
// ("Klik later op OK en dan ...") to reach that far.
bool IsFarComparative(long k) { return IsComparative(k) && !In(F(k).view(), {"later", "eerder", "anders"}); }

void Dan(long i) {
  if (!(F(i) == "dan" && N(i) > 1 && Has(i, "c"))) return;
  bool verbPassed = false;
  for (long k = i - 1; k >= 1 && k >= i - 8; --k) {
    if (IsBreak(k) || OpensClause(k) || G(k) == "c") return;
    if (HasVerbFirst(k)) {
      if (verbPassed) return;
      verbPassed = true;
      continue;
    }
    const bool near = k >= i - 3 && !verbPassed;
    if (near ? IsComparative(k) : IsFarComparative(k)) {
      Settle(i, 'c', "than");
      // "niet meer dan een lijst": no more than, not "no longer".
      if (F(k) == "niet meer") {
        OnlyOne(k);
        SetText(k, "no");
        TReading* r = FirstReadingOf(k);
        if (r != nullptr && r->PartsAllocated >= 2) r->Parts[2].Text = "more";
      }
      return;
    }
  }
}

// A form of "worden" in the clause of word i, on either side of it.
bool IsParticipleLike(long k);

// A participle with a form of "zijn" in the clause of "door" is the passive
// of a state ("die door aptitude gekend zijn", "zijn door de gebruiker
// gemarkeerd"), unless its verb makes its perfect with "zijn" ("is door de
// tuin gelopen").
bool StatePassiveParticiple(long k) {
  if (!IsParticipleLike(k)) return false;
  for (const TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    const char kind = r->Parts[1].AuxiliaryKind();
    if (kind == 'S' || kind == '&') return false;
  }
  return true;
}

bool IsFormOfZijn(long k) { return In(F(k).view(), {"zijn", "is", "was", "waren"}); }

bool PassiveInClause(long i) {
  bool zijnBefore = false;
  for (long k = i - 1; k >= 1 && !IsBreak(k) && !OpensClause(k); --k) zijnBefore = zijnBefore || IsFormOfZijn(k);
  for (long k = i + 1; k < WordCount && !IsBreak(k) && !OpensClause(k); ++k) {
    if (L(k) == "word" || L(k) == "werd") return true;
    const bool closes = k + 1 >= WordCount || IsBreak(k + 1) || OpensClause(k + 1);
    if (StatePassiveParticiple(k) && ((k + 1 < WordCount && IsFormOfZijn(k + 1)) || (zijnBefore && closes))) {
      return true;
    }
  }
  for (long k = i - 1; k >= 1 && !IsBreak(k) && !OpensClause(k); --k) {
    if (L(k) == "word" || L(k) == "werd") return true;
  }
  return false;
}

// A past participle, also one no dictionary knew: "ge-" and a "-d", "-t"
// or "-en" ending ("gevolgd", "geproduceerd", "gescheiden").
bool IsParticipleLike(long k) {
  if (Has(k, "r")) return true;
  std::string_view f = F(k).view();
  // A separable verb's participle has "ge-" after its particle
  // ("voorafgegaan", "opgegeven").
  for (std::string_view particle : {"vooraf", "voor", "af", "op", "aan", "in", "uit", "na", "mee", "over", "toe", "terug",
                                    "weg", "bij", "om", "samen", "tegen", "achter", "neer", "vast", "los"}) {
    if (f.starts_with(particle) && f.substr(particle.size()).starts_with("ge")) {
      f.remove_prefix(particle.size());
      break;
    }
  }
  if (!(f.starts_with("ge") && f.size() > 5 && (f.ends_with("d") || f.ends_with("t") || f.ends_with("en")))) return false;
  return N(k) == 0 || Has(k, "v") || Has(k, "a");
}

// "gevolgd door argumenten", "door komma's gescheiden regels": "door"
// right after a participle, or a phrase after "door" that a participle
// closes, names the agent as a passive does.
bool ParticipleWithDoor(long i) {
  if (i > 1 && IsParticipleLike(i - 1)) return true;
  long k = i + 1;
  while (k < WordCount && !IsBreak(k) && (G(k) == "t" || G(k) == "a" || G(k) == "01" || (G(k) == "n" && Sure(k)))) {
    ++k;
  }
  // (The participle then stands before the noun it describes; "door de
  // tuin gevolgd door ..." is a place.)
  return k > i + 1 && k < WordCount - 1 && IsParticipleLike(k) && G(k + 1) == "n";
}

void Door(long i) {
  if (!(F(i) == "door" && Has(i, "p") && NounPhraseFollows(i) && (PassiveInClause(i) || ParticipleWithDoor(i)))) {
    return;
  }
  Keep(i, 'p');
  OnlyOne(i);
  SetText(i, "by");
}

// "ze" (unstressed "zij") as the subject of a singular verb stands for a
// thing as often as for a woman: "de beschrijving ... wordt ze rechts
// weergegeven" is "it is displayed". When the nearest noun before it is a
// singular thing, its "she" reading becomes "it"; the plural "they" stays
// for the verb's number to choose.
void ZeThing(long i) {
  if (!(F(i) == "ze" && i > 1)) return;
  bool thing = false;
  for (long k = i - 1; k >= 1 && !thing; --k) {
    if (In(F(k).view(), {"hij", "zij", "ze", "haar", "hem", "u", "ik", "we", "wij"})) return;
    // A neuter noun ("het weer") is no antecedent of "ze".
    if (!(G(k) == "n" && Sure(k)) || C(k) == "4") continue;
    if (!(C(k) == "1" || C(k) == "3") || MarkAt(k) == "o" || CaseOf(k) == 1) return;
    thing = true;
  }
  if (!thing) return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    TTranslationPart& p = r->Parts[1];
    if (p.GrammarCode == "n" && p.ClassCode == "3" && p.Text.view() == "she") {
      p.Text = "it";
      p.DictionaryText = "it";
      p.ClassCode = "4";
    }
  }
}

// "ze" as an object: after a preposition, right before "te" or its
// infinitive group, or after a verb with a subject before the verb.
void ZeObject(long i) {
  if (!(F(i) == "ze" && i > 1)) return;
  // Right after a subject pronoun "ze" is the object of the clause's verb
  // ("tenzij u ze verwijdert", "als we ze nodig hebben").
  const bool afterSubject = In(F(i - 1).view(), {"ik", "jij", "je", "hij", "wij", "we", "u", "men"});
  bool object =
      G(i - 1) == "p" || In(F(i - 1).view(), {"om", "door", "zonder"}) || F(i + 1) == "te" || afterSubject;
  if (!object && HasVerbFirst(i - 1)) {
    for (long k = i - 2; k >= 1 && !IsBreak(k); --k) {
      if (IsSubjectPronounForm(k) || G(k) == "n" || N(k) == 0) {
        object = true;
        break;
      }
      if (OpensClause(k)) break;
    }
  }
  if (!object) return;
  // The plural reading, "they", written in its object form.
  WalkReading = FirstReadingOf(i);
  while (WalkReading != nullptr) {
    if (WalkReading->Parts[1].ClassCode != "2" && !IsOnlyReading(WalkReading)) {
      DeleteReading(static_cast<std::int16_t>(i), WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
  if (C(i) == "2") SetText(i, "them");
}

// A punctuation mark that ends a group of words; a "?" inside the sentence
// with a word after it is a key the reader types ("door aan de prompt ? in
// te voeren"), since a question mark ends its sentence.
bool BreaksGroup(long k) { return IsBreak(k) && !(F(k) == "?" && k < WordCount - 1 && !IsBreak(k + 1)); }

// "door op Enter te drukken", "door ze te selecteren": "door" ... "te" +
// infinitive names the means, "by" + the -ing form before the words between
// ("by pressing on Enter", "by selecting them"); a further group joined by
// "en" ("door ze te selecteren en op Enter te drukken") is one too. The
// groups take that order here, as an om-te group does, before the clause
// scan would read the infinitive as a verb that closes the clause.
// Returns the group's last word, 0 when no group opens after word i.
long MeansGroup(long i) {
  if (i >= WordCount - 2) return 0;
  long t = i + 1;
  // A "door" on the way opens a group of its own ("en niveaus door hun
  // waarde te nemen").
  while (t < WordCount && F(t) != "te" && F(t) != "door" && F(t) != "zonder" && !BreaksGroup(t) && !OpensClause(t) &&
         !HasVerbFirst(t)) {
    ++t;
  }
  if (!(t < WordCount && F(t) == "te" && Has(t + 1, "v"))) return 0;
  for (long k = i + 1; k < t; ++k) ZeObject(k);
  OnlyOne(t);
  SetStoredText(t, "*");
  Keep(t + 1, 'v');
  Gerund(t + 1);
  MoveWordAfter(static_cast<std::int16_t>(i), static_cast<std::int16_t>(t));
  MoveWordAfter(static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(t + 1));
  return t + 1;
}

// "zonder ze uit te voeren" is the same group after "without" ("without
// performing them"), and "in plaats van de lijst te tonen" after "instead
// of" ("instead of showing the list"), whose reading already says so.
void DoorTe(long i) {
  const bool insteadOf = F(i) == "in plaats van";
  if (F(i) != "door" && F(i) != "zonder" && !insteadOf) return;
  long end = MeansGroup(i);
  if (end == 0) return;
  Keep(i, 'p');
  OnlyOne(i);
  if (!insteadOf) SetText(i, F(i) == "door" ? "by" : "without");
  while (end != 0 && end + 1 < WordCount && F(end + 1) == "en") end = MeansGroup(end + 1);
}

// "(bijvoorbeeld ongewenste verwijderingen annuleren)": a bracket that holds
// no finite verb and closes on an infinitive after its object is an action
// named in passing; English puts the -ing form before the object, after an
// opening adverb ("(for example cancelling unwanted removals)").
// A bracket after a quoted name glosses the name ("'Set password' (Wachtwoord
// instellen)"): a label, whose words keep their order.
void BracketInfinitive(long i) {
  if (F(i) != "(" || i <= 1) return;
  const std::string_view before = F(i - 1).view();
  if (before.ends_with('\'') || before.ends_with('"') || before.ends_with("\u2019") || before.ends_with("\u201d")) {
    return;
  }
  long c = i + 1;
  while (c < WordCount && !IsBreak(c) && !HasVerbFirst(c) && !OpensClause(c)) ++c;
  if (!(c < WordCount && HasVerbFirst(c) && F(c + 1) == ")" && G(c - 1) == "n" && F(c).view().ends_with("en"))) {
    return;
  }
  const long start = G(i + 1) == "d" ? i + 2 : i + 1;
  if (start >= c) return;
  Keep(c, 'v');
  Gerund(c);
  MoveWordAfter(static_cast<std::int16_t>(start - 1), static_cast<std::int16_t>(c));
}

// "pakketten waarvan de naam ... bevat", "pakketten wier naam ...": before a
// noun phrase "waarvan" and "wier" are "whose" with that noun phrase as the
// relative clause's subject; the article goes ("whose name"). They open the
// clause as a subordinator does, so its verb comes to stand after the noun
// phrase and no verb of the clause joins the main clause's verb group.
void WhoseBeforeNoun(long i) {
  if (!(F(i) == "waarvan" || F(i) == "wier") || i >= WordCount - 1) return;
  const bool article = F(i + 1) == "de" || F(i + 1) == "het";
  const long noun = article ? i + 2 : i + 1;
  if (!(noun < WordCount && G(noun) == "n" && Sure(noun) && !IsSubjectPronounForm(noun))) return;
  long verb = noun + 1;
  while (verb < WordCount && !IsBreak(verb) && !HasVerbFirst(verb)) ++verb;
  if (!(verb < WordCount && HasVerbFirst(verb))) return;
  OnlyOne(i);
  SetText(i, "whose");
  SetG(i, "2");
  // A reading of two words ("of which") gives its second word up.
  if (TReading* r = FirstReadingOf(i)) {
    for (int j = 2; j <= std::min<int>(r->PartsAllocated, kMaxParts); ++j) {
      r->Parts[j].Text = "*";
      r->Parts[j].GrammarCode = "";
    }
  }
  if (article) {
    OnlyOne(i + 1);
    SetStoredText(i + 1, "*");
  }
}

// "Hij probeert het boek te lezen", "U begint een brief te schrijven":
// after a verb that takes a te-infinitive the infinitive and its "to" come
// right after the verb (or its subject pronoun), before the words between:
// "tries to read the book". The group takes that order here, as an om-te
// group does.
// The te-group after `anchor`: "te" and its infinitive move right after it
// when only words of the group's own object and adverbs stand between.
void TeInfinitiveAfter(long anchor) {
  long t = anchor + 1;
  while (t < WordCount && F(t) != "te" && !IsBreak(t) && !OpensClause(t) && !HasVerbFirst(t) && F(t) != "om") ++t;
  if (!(t > anchor + 1 && t < WordCount && F(t) == "te" && Has(t + 1, "v"))) return;
  for (long k = anchor + 1; k < t; ++k) ZeObject(k);
  MoveWordAfter(static_cast<std::int16_t>(anchor), static_cast<std::int16_t>(t));
  MoveWordAfter(static_cast<std::int16_t>(anchor + 1), static_cast<std::int16_t>(t + 1));
}

// Verbs whose complement is a te-infinitive, by stem. A stem whose third
// person ends in its own "t" (tracht, vergeet, besluit) may still read as a
// past form in a subordinate clause: that is the tense rules' matter, the
// order of the group is right either way.
bool TakesTeInfinitive(long i) {
  return In(L(i).view(), {"probeer", "begin", "weiger", "beloof", "hoop", "dreig", "tracht", "poog", "vergeet",
                          "besluit", "beslis", "durf", "wens"});
}

// Nouns whose complement is a te-infinitive ("de kans het boek te lezen":
// the chance to read the book).
bool NounTakesTeInfinitive(long i) {
  return G(i) == "n" && In(F(i).view(), {"kans", "mogelijkheid", "gelegenheid", "tijd", "moeite", "recht", "plicht",
                                          "taak", "neiging", "behoefte", "zin", "moed"});
}

// "raad u aan de handleiding te lezen", "laat u toe een pakket te kiezen":
// a verb of advising or allowing whose particle, already joined to it, stood
// right after the person addressed. Its te-infinitive takes the English
// place after that person: "advise you to read the manual".
void TeInfinitiveAfterAdvisedPerson(long i) {
  if (!(i < WordCount - 4 && G(i) == "v")) return;
  if (!In(L(i).view(), {"raad", "rad", "ried", "laat", "liet", "bevel", "beveel"})) return;
  if (!(IsSubjectPronounForm(i + 1) && F(i + 2).view().empty())) return;
  TeInfinitiveAfter(i + 2);
}

void TeInfinitiveAfterVerb(long i) {
  if (i >= WordCount - 2) return;
  TeInfinitiveAfterAdvisedPerson(i);
  if (NounTakesTeInfinitive(i) && i > 1 && In(F(i - 1).view(), {"de", "het", "een", "geen"})) {
    // The noun's own phrase ends at it: the next word opens the object
    // ("de kans de problemen op te lossen"), not a relative clause.
    if (!OpensClause(i + 1) && F(i + 1) != "om") TeInfinitiveAfter(i);
    return;
  }
  if (!(G(i) == "v" && Sure(i) && TakesTeInfinitive(i))) return;
  long anchor = i;
  if (IsSubjectPronounForm(i + 1)) {
    anchor = i + 1;
  } else if (!(i > 1 && (IsSubjectPronounForm(i - 1) || G(i - 1) == "n"))) {
    return;  // an inverted clause whose subject may stand among the words
  }
  TeInfinitiveAfter(anchor);
}

void OmTe(long i) {
  if (!(F(i) == "om" && F(i + 1) != "te")) return;
  // "Om dat te doen", "om dit te voorkomen": "dat" or "dit" right before
  // "te" and its verb is the object pronoun, not the conjunction that
  // would open a clause of its own and stop the group.
  if (In(F(i + 1).view(), {"dat", "dit"}) && F(i + 2) == "te" && Has(i + 3, "v") && Has(i + 1, "n")) Keep(i + 1, 'n');
  if (i == 1) return;
  SettleTeInfinitive(static_cast<std::int16_t>(i - 1));
}

// A finite verb that takes an infinitive or a participle after its object:
// a modal ("kan", "wil"), "zullen" or the auxiliary "hebben". A word that
// is also a noun ("kan": jug) counts as the verb unless an article stands
// before it.
bool GovernsClosingVerb(long k) {
  if (k > 1 && In(F(k - 1).view(), {"de", "het", "een"})) return false;
  for (const TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    const TTranslationPart& part = r->Parts[1];
    if (!(part.GrammarCode == "v")) continue;
    const char kind = AuxKind(part);
    if (kind == 'm' || kind == 'h' || r->Lemma == "zull") return true;
  }
  return false;
}

// The clause after word k ends in an infinitive or a participle: its last
// word before a break or a new clause is a verb in "-en" or in "ge-"
// (lezen, gelezen, gekocht), not a finite verb (komt).
bool ClauseClosesWithInfinitive(long k) {
  long last = 0;
  for (long n = k + 1; n < WordCount && !IsBreak(n) && !OpensClause(n) && !(F(n) == "en"); ++n) last = n;
  if (last == 0 || !Has(last, "v")) return false;
  const std::string_view f = F(last).view();
  return EndsWith(f, "en") || (f.starts_with("ge") && f.size() > 4);
}

// "Dat huis heb ik gekocht", "U kunt dat element accentueren", "kunt u dat
// element accentueren": "dat" or "die" before a noun and its verb, at the
// start of a clause or as the object of a modal or an auxiliary, is the
// demonstrative determiner, not the conjunction or the relative pronoun.
void DemonstrativeBeforeNoun(long i) {
  if (!((F(i) == "dat" || F(i) == "die") && N(i) > 1 && Has(i, "a"))) return;
  // Right after a modal or an auxiliary whose infinitive or participle
  // closes the clause, "die" before a noun and "dat" before a singular one
  // ("dat" before a plural noun or a clause with a finite verb opens a
  // clause: "wil dat mensen komen", "wil dat Jan komt").
  // The verb may stand before its subject pronoun ("kunt u dat element
  // accentueren").
  const bool afterVerb = i > 1 && GovernsClosingVerb(i - 1);
  const bool afterVerbAndSubject = i > 2 && IsSubjectPronounForm(i - 1) && GovernsClosingVerb(i - 2);
  if ((afterVerb || afterVerbAndSubject) && i + 1 < WordCount) {
    long n = i + 1;
    while (n < WordCount && G(n) == "a" && !Has(n, "n")) ++n;
    if (G(n) == "n" && Sure(n) && !IsSubjectPronounForm(n) && (F(i) == "die" || C(n) != "2") &&
        ClauseClosesWithInfinitive(n)) {
      Keep(i, 'a');
      // "die pakketten": those packages
      if (C(n) == "2" && G(i) == "a") {
        OnlyOne(i);
        SetText(i, "those");
      }
      return;
    }
  }
  // At the start of the sentence, or right after the verb of an inverted
  // clause ("Standaard is die rand vet"), whose first word is no subject
  // ("Hij wil dat Jan komt": there "dat" opens a clause), or whose verb
  // opens the main clause after a fronted clause and its comma ("Als ...,
  // (dan) wordt die goedkeuring geannuleerd").
  const bool afterFrontedClause =
      i > 3 && G(i - 1) == "v" && Sure(i - 1) && (F(i - 2) == "," || (F(i - 2) == "dan" && F(i - 3) == ","));
  const bool inverted =
      (i == 3 && G(i - 1) == "v" && Sure(i - 1) && G(1) != "n" && !IsSubjectPronounForm(1)) || afterFrontedClause;
  if (!(i == 1 || inverted)) return;
  long k = i + 1;
  while (k < WordCount && G(k) == "a" && !Has(k, "n")) ++k;
  if (!(G(k) == "n" && Sure(k) && !IsSubjectPronounForm(k) && Has(k + 1, "v"))) return;
  Keep(i, 'a');
}

// A file's or an option's name typed as code ("/etc/foo.conf", "--all"):
// the tokenizer gives it its one reading as an adverb, where code may
// stand.
bool IsTypedName(long i) {
  const std::string_view f = F(i).view();
  if (!(N(i) == 1 && G(i) == "d" && f.size() > 1)) return false;
  const auto letter = static_cast<Byte>(f[1]);
  const bool option = f[0] == '-' && (f[1] == '-' || IsAsciiLower(letter) || IsAsciiUpper(letter));
  if (f[0] == '/' || f[0] == '$' || f[0] == '~' || option) return true;
  const std::size_t dot = f.find('.');
  return f.find('/') != std::string_view::npos || (dot != std::string_view::npos && dot > 0 && dot + 1 < f.size());
}

// "Nu werkt aptitude", "zal aptitude werken": a word no dictionary knew,
// right after the finite verb of an inverted clause, is the name that is
// its subject; the clause rules look for a noun there. So is a name typed
// as code ("Standaard wordt /etc/foo.conf gelezen", "Daarna wordt --all
// genegeerd").
void UnknownNameAfterVerb(long i) {
  // (Only after a finite verb that is no imperative's stem: after "zie"
  // the name is the object, ", zie --rename".)
  const std::string_view verb = F(i - 1).view();
  const bool typed =
      i > 2 && IsTypedName(i) &&
      (verb.ends_with('t') || In(verb, {"is", "zal", "kan", "mag", "moet", "wil", "zou", "werd", "was"}));
  if (!(i > 2 && (N(i) == 0 || typed) && G(i - 1) == "v" && Sure(i - 1) && CaseOf(i) != 2)) return;
  // What follows the name: the clause's end, its verbs, an adverb, or the
  // object ("zal aptitude het pakket installeren", "zal aptitude u vragen",
  // "zal aptitude pakketten verwijderen"); a noun joined to the name by a
  // hyphen ("amd64-pakketten") is the object the name is part of.
  const bool objectAfter =
      Has(i + 1, "t") || In(F(i + 1).view(), {"u", "hem", "haar", "ons", "mij", "me", "jullie", "hen"}) ||
      (G(i + 1) == "n" && Sure(i + 1) && !IsSubjectPronounForm(i + 1) && !PartAt(i + 1, 1).Text.StartsWith("-"));
  if (!(IsBreak(i + 1) || Has(i + 1, "v") || G(i + 1) == "t" || G(i + 1) == "a" || G(i + 1) == "d" || N(i + 1) == 0 ||
        objectAfter)) {
    return;
  }
  TReading* r = FirstReadingOf(i);
  if (r == nullptr || r->PartsAllocated < 1 || !(r->Parts[1].GrammarCode.Empty() || typed)) return;
  r->Parts[1].GrammarCode = "n";
  r->Parts[1].ClassCode = "4";
  // The rest of a hyphenated name ("aptitude-create-state-bundle") goes
  // with it.
  for (long k = i + 1; k < WordCount && N(k) == 0 && F(k).view().starts_with("-"); ++k) {
    TReading* rest = FirstReadingOf(k);
    if (rest == nullptr || rest->PartsAllocated < 1 || !rest->Parts[1].GrammarCode.Empty()) break;
    rest->Parts[1].GrammarCode = "n";
    rest->Parts[1].ClassCode = "4";
  }
}

// "Standaard gebruikt aptitude bzip2": the noun "standaard" that opens the
// sentence before its verb is the adverbial "by default", as in the
// manuals that say it so.
void StandaardBeforeVerb(long i) {
  if (!(i == 1 && F(i) == "standaard" && Has(i, "n") && Has(i + 1, "v") && Sure(i + 1))) return;
  Keep(i, 'n');
  OnlyOne(i);
  SetG(i, "d");
  SetText(i, "by default");
}

// "en anders gzip", "Anders zal het ...": "anders" that opens a clause or
// follows "en" or a comma is the adverb "otherwise", not "different".
void AndersOtherwise(long i) {
  if (!(F(i) == "anders" && (i == 1 || In(F(i - 1).view(), {"en", ",", ";"})))) return;
  if (G(i + 1) == "n" || G(i + 1) == "t" || F(i + 1) == "dan") return;  // "anders dan", "een andere" stay
  OnlyOne(i);
  SetG(i, "d");
  SetText(i, "otherwise");
}

// "enige" before its noun: after an article or a possessive it is the
// only one ("de enige manier": the only way); after "zonder", "geen" or
// "niet" in its clause any at all ("zonder enige specifieke privileges");
// elsewhere an amount, "some" ("na enige tijd", "enige pakketten"). The
// lists' first sense, "one", fits none of them.
void EnigeSense(long i) {
  if (!(In(F(i).view(), {"enige", "enig"}) && Has(i, "a") && (Has(i + 1, "n") || Has(i + 1, "a")))) return;
  const std::string_view before = i > 1 ? F(i - 1).view() : std::string_view();
  std::string_view english = "some";
  if (In(before,
         {"de", "het", "mijn", "uw", "zijn", "haar", "hun", "onze", "ons", "jouw", "je", "wiens", "wier", "diens"})) {
    english = "only";
  } else {
    // A negation earlier in its clause ("geen geld uitgeeft aan enige
    // vorm van reclame"): any.
    for (long k = i - 1; k >= 1 && !IsBreak(k) && G(k) != "2"; --k) {
      if (In(F(k).view(), {"zonder", "geen", "niet", "nooit", "nauwelijks"})) {
        english = "any";
        break;
      }
    }
  }
  Keep(i, 'a');
  OnlyOne(i);
  SetText(i, english);
}

// "vrij" before an adjective or adverb is the degree word: "vrij groot",
// "vrij gemakkelijk" are fairly big, fairly easily (not "free"). What can
// be done "vrij" ("vrij te gebruiken", "vrij gegeven") stays free. An
// adjective of what can be done ("beschikbaar", "verkrijgbaar",
// "toegankelijk") is no degree: what is there for anyone to get or use is
// freely available, freely accessible.
void DegreeWordBeforeAdjective(long i) {
  const long n = i + 1;
  if (!(F(i) == "vrij" && n < WordCount && (Has(n, "a") || Has(n, "d")) && !Has(n, "n") && !IsBreak(n))) return;
  if (F(n).view().ends_with("baar") || In(F(n).view(), {"toegankelijk", "toegankelijke"})) {
    OnlyOne(i);
    SetG(i, "d");
    SetText(i, "freely");
    return;
  }
  // (A participle, "vrij gegeven", has a verb reading.)
  if (Has(n, "v") || Has(n, "r") || In(F(n).view(), {"te", "veel", "weinig"})) return;
  OnlyOne(i);
  SetG(i, "d");
  SetText(i, "fairly");
}

// "kort" right before a verb says how the doing goes: briefly ("de
// distributies kort omschrijven", "wordt kort beschreven"), not the verb
// "korten" nor the adjective "short". What is made or kept short ("kort
// houden") and "kort geleden" (recently) are left to the dictionary.
void KortBriefly(long i) {
  const long n = i + 1;
  // (An infinitive that ends its clause may read as a noun as well.)
  if (!(F(i) == "kort" && n < WordCount && !IsBreak(n) && Has(n, "v") &&
        (!Has(n, "n") || n + 1 >= WordCount || IsBreak(n + 1)))) {
    return;
  }
  if (F(n) == "geleden" || F(n).view().starts_with("houd") || F(n).view().starts_with("maak") ||
      In(F(n).view(), {"is", "zijn", "was", "blijft", "gehouden", "gemaakt"})) {
    return;
  }
  OnlyOne(i);
  SetG(i, "d");
  SetText(i, "briefly");
}

// "indien u later beslist dat ...", "als hij beslist om ...": a word that
// is a finite verb as well as an adverb ("beslist": decides, absolutely),
// after a subject pronoun with only adverbs between and before a
// conjunction, "om" or the clause's end, is that pronoun's verb: an
// adverb there would leave the clause without one. Before another verb
// ("als u echt wilt") it stays the adverb.
void VerbAfterSubjectPronoun(long i) {
  if (!(N(i) > 1 && Has(i, "v") && Has(i, "d") && F(i).view().ends_with("t"))) return;
  const long n = i + 1;
  if (!(n >= WordCount || IsBreak(n) || OpensClause(n) || In(F(n).view(), {"of", "om"}))) return;
  long k = i - 1;
  while (k >= 1 && G(k) == "d" && !Has(k, "v")) --k;
  if (!(k >= 1 && In(F(k).view(), {"ik", "jij", "je", "hij", "zij", "ze", "u", "men", "wij", "we"}))) return;
  // The pronoun opens its clause: the sentence starts there or a
  // conjunction or a break stands before it.
  if (!(k == 1 || IsBreak(k - 1) || G(k - 1) == "2" || G(k - 1) == "c")) return;
  Keep(i, 'v');
}

// "regel" names a rule as often as a line: in a grouping policy, a rule
// set, or plain Dutch ("de regels van het spel") it is a rule. A line of
// text it is where the sentence speaks of text laid out on a screen, in a
// file, in output or in source code with its comments, or where a numeral or an ordinal counts it ("op één
// regel", "de eerste regel"); that reading stays the dictionary's first.
bool SpeaksOfLaidOutText() {
  for (long k = 1; k < WordCount; ++k) {
    const std::string_view f = F(k).view();
    for (std::string_view cue :
         {"scherm",      "tekst",      "bestand", "uitvoer", "invoer",   "cursor",           "weergeg",  "weergeef",
          "weergeve",    "getoond",    "toon",    "breedte", "aparte",   "bovenaan",         "onderaan", "bovenste",
          "onderste",    "begin",      "einde",   "kolom",   "menubalk", "informatiegebied", "scrol",    "terminal",
          "letterteken", "tekenreeks", "pagina",  "toets",   "intyp",    "getypt",           "typen",    "afdruk",
          "commentaar",  "broncode",   "invoegen"}) {
      if (f.find(cue) != std::string_view::npos) return true;
    }
    if (f.starts_with("teken")) return true;  // "het eerste teken op iedere regel"
    // A verb or noun of the same field whose Dutch form the cues miss
    // ("weer te geven", a particle the pre-pass joined to its verb).
    if (In(English(k), {"display", "show", "print", "scroll", "screen", "text", "file", "output", "input", "cursor",
                        "column", "width", "character", "page"})) {
      return true;
    }
  }
  return false;
}

void RegelRule(long i) {
  if (!(In(F(i).view(), {"regel", "regels"}) && G(i) == "n")) return;
  // (The forms are Latin-1: "\xE9\xE9n" is "één".) An empty line, a line apiece and a new line ("een lege
  // regel", "één per regel", "op een nieuwe regel") are lines of text; "nieuwe regels" and "een volgende
  // regel" of a policy are rules.
  if (i > 1 && (G(i - 1) == "01" ||
                In(F(i - 1).view(), {"\xE9\xE9n", "eerste", "laatste", "tweede", "paar", "lege", "niet-lege", "per"}) ||
                (F(i) == "regel" && F(i - 1) == "nieuwe"))) {
    return;
  }
  if (SpeaksOfLaidOutText()) return;
  // (The plural's readings carry the English plural: "rules".)
  const auto isRule = [](const TReading* r) {
    return r->Parts[1].GrammarCode == "n" && In(r->Parts[1].DictionaryText.view(), {"rule", "rules"});
  };
  bool rule = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) rule = rule || isRule(r);
  if (!rule) return;
  Keep(i, 'n');
  WalkReading = FirstReadingOf(i);
  while (WalkReading != nullptr) {
    if (!isRule(WalkReading) && !IsOnlyReading(WalkReading)) {
      DeleteReading(static_cast<std::int16_t>(i), WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

// "de volgende waarden", "het volgende:": "volgend" after the definite
// article names what comes next in the text, "following"; before a word of time or
// sequence ("volgende week", "de volgende keer", "de volgende stap") it is
// "next".
void VolgendeFollowing(long i) {
  // ("een volgende regel" is a later one, not "a following" one.)
  if (!(In(F(i).view(), {"volgende", "volgend"}) && i > 1 && In(F(i - 1).view(), {"de", "het"}))) return;
  const long n = i + 1;
  if (In(F(n).view(), {"keer",   "maal",  "week",  "weken",  "maand",     "maanden", "jaar",  "dag",
                       "dagen",  "nacht", "avond", "ochtend", "morgen",   "stap",    "stappen", "pagina",
                       "ronde",  "beurt", "versie", "uitgave", "hoofdstuk", "halte"})) {
    return;
  }
  if (!(IsBreak(n) || N(n) == 0 || Has(n, "n") || Has(n, "a"))) return;
  if (!Has(i, "a")) return;
  Keep(i, 'a');
  OnlyOne(i);
  SetText(i, "following");
}

// "op de volgende manier", "op twee manieren", "op dezelfde wijze": the
// manner is "in" a way in English.
void OpManier(long i) {
  if (!(F(i) == "op" && Has(i, "p"))) return;
  for (long k = i + 1; k < WordCount && k <= i + 4; ++k) {
    if (In(F(k).view(), {"manier", "manieren", "wijze", "wijzen"})) {
      Keep(i, 'p');
      OnlyOne(i);
      SetText(i, "in");
      return;
    }
    if (!(G(k) == "t" || G(k) == "a" || G(k) == "01" || In(F(k).view(), {"deze", "die", "dezelfde", "zo'n", "elke"}))) {
      return;
    }
  }
}

// The possessive "zijn" whose owner is a thing: "Het programma verwijdert
// zijn configuratiebestand" -> "its configuration file". The owner is the
// nearest noun or pronoun before it; a person ("de man", "hij") or a name
// keeps "his".
void ZijnIts(long i) {
  if (!(F(i) == "zijn" && Has(i, "a"))) return;
  // "Dit zijn de opties", "ze zijn klaar": right
  // after a pronoun that opens its clause "zijn" is the verb.
  if (i > 1 && In(F(i - 1).view(), {"dit", "dat", "er", "ze", "zij", "wij", "we", "jullie", "u"}) &&
      (i == 2 || IsBreak(i - 2) || G(i - 2) == "c" || In(F(i - 2).view(), {"en", "maar", "want"}))) {
    Keep(i, 'v');
    return;
  }
  // A possessive stands before its noun, never before an article, a
  // quantifier or an adverb of the clause ("Hier zijn enkele richtlijnen",
  // "Er zijn twee manieren", "Dat zijn de opties"), nor right after an
  // adverb that opens the clause ("Hier zijn", "Nu zijn").
  if (i < WordCount &&
      (In(F(i + 1).view(),
          {"de",           "het",  "een",  "enkele", "sommige", "veel", "vele", "geen",     "alle",
           "twee",         "drie", "vier", "deze",   "dit",     "die",  "dat",  "meerdere", "verschillende",
           "verscheidene", "niet", "ook",  "nog",    "er",      "dan",  "nu"}) ||
       (i == 2 && In(F(1).view(), {"hier", "daar", "nu", "dan", "soms", "vaak", "toen"})))) {
    Keep(i, 'v');
    return;
  }
  // "Traceringsmappen zijn overzichtelijker", "de pakketten zijn klaar":
  // right after a plural noun that opens its clause it is the verb.
  if (i > 1 && G(i - 1) == "n" && C(i - 1) == "2" && Sure(i - 1) && !IsSubjectPronounForm(i - 1) &&
      (i == 2 || IsBreak(i - 2) || G(i - 2) == "t" || G(i - 2) == "a" || In(F(i - 2).view(), {"de", "deze", "die", "alle"}))) {
    Keep(i, 'v');
    return;
  }
  // The owner is a thing when things stand before it in the sentence and no
  // person does ("Hij loopt door de tuin met zijn hond": his).
  bool thing = false;
  for (long k = i - 1; k >= 1; --k) {
    if (F(k) == "het" && !NounPhraseFollows(k)) {  // the pronoun "it"
      thing = true;
      continue;
    }
    // Only a masculine or indefinite person owns with "zijn" ("ik", "u",
    // "ze" own with "mijn", "uw", "haar").
    if (In(F(k).view(), {"hij", "hem", "men", "wie", "iemand", "niemand", "ieder", "iedereen"})) return;
    if (IsSubjectPronounForm(k)) continue;
    if (!(G(k) == "n" && Sure(k))) continue;
    if (CaseOf(k) == 1 && N(k) > 0 && k > 1) return;  // a capitalised name
    if (MarkAt(k) == "o") return;                      // a person
    if (C(k) == "1" || C(k) == "3" || C(k) == "4") thing = true;
  }
  if (!thing) return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    TTranslationPart& p = r->Parts[1];
    if (p.GrammarCode == "a" && p.Text.view() == "his") p.Text = "its";
  }
}

// "waar" is "where" as a question or relative word, and the adjective
// "true" where it says something: after a copula or "niet" at the end of
// its clause ("dat is waar", "(niet waar)"), or alone in brackets
// ("true (waar)").
void WaarTrue(long i) {
  if (!(F(i) == "waar" && i > 1 && Has(i, "a"))) return;
  // No adjective stands before a subject pronoun: "weet waar hij woont"
  // asks where.
  if (IsSubjectPronounForm(i + 1) && !IsBreak(i - 1)) {
    OnlyOne(i);
    SetG(i, "d");
    SetText(i, "where");
    return;
  }
  const bool ends = IsBreak(i + 1) || i + 1 >= WordCount;
  const bool saying = In(F(i - 1).view(), {"niet", "is", "zijn", "was", "waren", "blijkt", "lijkt", "wordt"}) ||
                      (F(i - 1) == "(" && F(i + 1) == ")");
  if (!(ends && saying)) return;
  Settle(i, 'a', "true");
}

// The quantifier as the head of its noun phrase, so that the clause rules
// find the subject in it; after a preposition it is no subject, and its
// reading stays ("voor elk van de architecturen"). "geen" always heads it:
// the negation rules leave it alone then.
void QuantifierHeadsPhrase(long i, std::string_view english) {
  OnlyOne(i);
  if (i > 1 && Has(i - 1, "p") && F(i) != "geen") {
    SetText(i, english);
    return;
  }
  if (TReading* r = FirstReadingOf(i)) {
    r->Parts[1].GrammarCode = "n";
    r->Parts[1].ClassCode = "4";
  }
  SetText(i, english);
}

// "elk van de pakketten", "ieder van hen": before "van" the determiner
// stands alone, "each" (of them), not "every".
// "een van de pakketten", "een van hen": "een" is then the numeral that
// heads the phrase, "one" (of the packages), not an article.
void EachOf(long i) {
  // (The determiner may have joined the word after it: "de volgende".)
  const std::string_view next = F(i + 2).view().substr(0, F(i + 2).view().find(' '));
  // A bracketed list of choices ("een van [doux]") or a count of them ("een
  // van beide", "een van drie") is counted from as well.
  const bool choices = In(next, {"[", "{", "beide", "twee", "drie", "vier", "vijf"}) || G(i + 2) == "01";
  if (F(i) == "een" && F(i + 1) == "van" &&
      (choices || In(next, {"de", "het", "deze", "die", "dit", "hen", "ons", "jullie", "uw", "hun", "zijn", "haar"}))) {
    OnlyOne(i);
    if (TReading* r = FirstReadingOf(i)) {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = "4";
    }
    SetText(i, "one");
    return;
  }
  if (!(In(F(i).view(), {"elk", "elke", "ieder", "iedere"}) && F(i + 1) == "van")) return;
  QuantifierHeadsPhrase(i, "each");
}

// The quantifiers QuantifierOfThem reads; each of them but "een" is one of
// kRuleStartWords too, so that the rule is tried only in a sentence that
// holds one.
constexpr std::string_view kQuantifiers[] = {"sommige", "enkele", "alle", "beide", "vele",   "veel",
                                             "geen",    "elk",    "elke", "ieder", "iedere", "meeste"};

constexpr std::uint64_t kQuantifierBits = RuleStartWords(kQuantifiers);

// A quantifier before "ervan", "daarvan", "hiervan" stands for the things
// counted: it heads the noun phrase, and the pronominal adverb is "of them"
// ("sommige ervan zijn oud": some of them are old; "elk ervan heeft": each
// of them has; "geen van de bestanden werkt": none of the files works).
// "het meeste ervan" (most of it) is left as it is.
void QuantifierOfThem(long i) {
  // Alone before a plural auxiliary, opening its clause, it is the subject
  // too ("Sommige zijn oud": Some are old; was "Some be old").
  if (In(F(i).view(), {"sommige", "enkele", "alle", "beide", "vele"}) &&
      (i == 1 || In(F(i - 1).view(), {",", "en", "maar"})) &&
      In(F(i + 1).view(), {"zijn", "waren", "hebben", "hadden", "kunnen", "konden", "moeten", "moesten", "worden",
                           "werden", "zullen", "zouden", "mogen"})) {
    const std::string_view q = F(i).view();
    QuantifierHeadsPhrase(i, q == "alle" ? "all" : q == "beide" ? "both" : q == "vele" ? "many" : "some");
    return;
  }
  const bool adverb = In(F(i + 1).view(), {"ervan", "daarvan", "hiervan"});
  const std::string_view next = F(i + 2).view().substr(0, F(i + 2).view().find(' '));
  const bool ofPhrase = F(i + 1) == "van" && In(next, {"de", "het", "deze", "die", "dit", "hen", "ons", "jullie", "uw",
                                                       "hun", "zijn", "haar", "onze", "mijn", "je", "jouw"});
  if (!adverb && !ofPhrase) return;
  const std::string_view q = F(i).view();
  std::string_view english;
  if (q == "geen") {
    english = "none";
  } else if (!adverb) {
    // "veel van het gedrag" is "much of": only a plural is "many of".
    if (!(In(q, {"vele", "beide"}) || (q == "veel" && In(next, {"de", "deze", "die", "hen", "onze", "hun"})))) return;
    english = q == "beide" ? "both" : "many";
  } else if (In(q, {"een", "elk", "elke", "ieder", "iedere", "sommige", "enkele", "veel", "vele", "alle", "beide"})) {
    english = q == "een"                        ? "one"
              : q[0] == 'e' && q != "enkele"    ? "each"
              : q[0] == 'i'                     ? "each"
              : q == "sommige" || q == "enkele" ? "some"
              : q == "alle"                     ? "all"
              : q == "beide"                    ? "both"
                                                : "many";
  } else if (q == "meeste" && i > 1 && F(i - 1) == "de") {
    english = "most";
  } else {
    return;
  }
  if (!adverb) {
    QuantifierHeadsPhrase(i, english);
    return;
  }
  std::string text(english);
  text += F(i + 1) == "hiervan" ? " of these" : " of them";
  QuantifierHeadsPhrase(i, text);
  Hide(i + 1);
}

// "een aantal niveaus", "het soort groepering", "een hoeveelheid
// informatie": Dutch sets a noun of number, measure or kind right before the
// noun it counts; English joins them with "of" ("a number of levels").
// "een paar" before a noun is "a few" and keeps its own reading.
// The nouns of number, measure or kind. Each is one of kRuleStartWords as
// well (kMeasureWordBits does not compile otherwise): the rule is tried only
// in a sentence that holds one.
constexpr std::string_view kMeasureWords[] = {
    "aantal", "soort", "soorten", "hoeveelheid", "paar", "reeks", "verzameling", "stuk", "stukje", "kopje", "glas",
    "fles",   "liter", "kilo",    "groep",
};

constexpr std::uint64_t kMeasureWordBits = RuleStartWords(kMeasureWords);

void MeasureOf(long i) {
  const std::string_view form = F(i).view();
  if (!(std::find(std::begin(kMeasureWords), std::end(kMeasureWords), form) != std::end(kMeasureWords) && i > 1 &&
        Has(i, "n"))) {
    return;
  }
  if (F(i) == "paar" && !In(F(i - 1).view(), {"het", "dit", "dat"})) return;
  // The word before is its article, determiner, numeral or adjective.
  if (!(G(i - 1) == "t" || G(i - 1) == "a" || G(i - 1) == "01" ||
        In(F(i - 1).view(), {"het", "de", "een", "dit", "dat", "deze", "die", "elk", "elke", "alle"}))) {
    return;
  }
  long n = i + 1;
  while (n < WordCount && G(n) == "a" && !Has(n, "n") && !IsBreak(n)) ++n;
  if (In(F(i + 1).view(), {"van", "de", "het", "een"})) return;
  // A word no dictionary knew after it is the noun it counts ("een
  // hoeveelheid debuginformatie"); coded as a noun, the clause rules keep
  // it in the phrase instead of reading it as a phrase of its own.
  if (n < WordCount && N(n) == 0 && CaseOf(n) != 1 && !IsBreak(n)) {
    TReading* u = FirstReadingOf(n);
    if (u == nullptr || u->PartsAllocated < 1 || !u->Parts[1].GrammarCode.Empty()) return;
    u->Parts[1].GrammarCode = "n";
    u->Parts[1].ClassCode = "1";
  }
  if (!(n < WordCount && !IsBreak(n) && !IsSubjectPronounForm(n) && G(n) == "n" && (Sure(n) || N(n) == 0))) return;
  Keep(i, 'n');
  OnlyOne(i);
  TReading* r = FirstReadingOf(i);
  if (r == nullptr) return;
  std::string text(r->Parts[1].Text.view());
  if (text.empty() || text.ends_with(" of")) return;
  SetStoredText(i, text + " of");
}

// "het verwijderen van het pakket", "voor het aanpassen van de uitvoer":
// the Dutch infinitive made a noun takes its object with "van"; the English
// gerund takes it directly ("removing the package"), without "of".
void GerundObject(long i) {
  // "een manier van onderverdelen van oplossingen": an infinitive right
  // after "van" with its own "van" object is the gerund too.
  if (F(i) == "van" && i > 2 && F(i - 2) == "van" && HasVerbFirst(i - 1) && F(i - 1).view().ends_with("en") &&
      N(i - 1) > 0) {
    Gerund(i - 1);
  }
  if (!(F(i) == "van" && i > 2 && (F(i - 2) == "het" || F(i - 2) == "van") && F(i - 1).view().ends_with("en") &&
        G(i - 1) == "n")) {
    return;
  }
  const TReading* r = FirstReadingOf(i - 1);
  if (r == nullptr || !r->Parts[1].Text.view().ends_with("ing")) return;
  if (!NounPhraseFollows(i)) return;
  OnlyOne(i);
  SetStoredText(i, "*");
}

// A word that is a verb or a noun of "de", and nothing else, cannot follow
// "dit" as its noun: "Dit kost veel tijd" has the verb "kost" (the noun is
// "de kost"); "dit echt" may be "dit" and an adverb.
bool VerbNoNeuterNoun(long k) {
  if (!Has(k, "v")) return false;
  for (const TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1) return false;
    const TTranslationPart& p = r->Parts[1];
    if (p.GrammarCode == "v") continue;
    if (p.GrammarCode != "n" || (p.ClassCode != "1" && p.ClassCode != "3")) return false;
  }
  return true;
}

void DitBeforeVerb(long i) {
  if (!(F(i) == "dit" && N(i) > 1 && Has(i, "n") && Has(i + 1, "v"))) return;
  const bool sure = Sure(i + 1);
  if (!sure && !VerbNoNeuterNoun(i + 1)) return;
  if (!(i == 1 || IsBreak(i - 1) || G(i - 1) == "2" || G(i - 1) == "c")) return;
  Keep(i, 'n');
  if (!sure) Keep(i + 1, 'v');
}

// "Standaard is dit vier megabyte", "dan is dit 2 seconden": the singular
// "dit" after the finite verb of an inverted clause and before a count above
// one is the subject pronoun; the count opens the predicate ("this is four
// megabytes"), it is no determiner of it ("these four" is "deze vier").
// ("dat" there may also open a clause: left to the clause rules.)
void DitBeforeCount(long i) {
  if (!(F(i) == "dit" && i > 2 && N(i) > 1 && Has(i, "n") && Has(i - 1, "v") && Sure(i - 1))) {
    return;
  }
  const std::string_view count = F(i + 1).view();
  const bool digits = !count.empty() && count[0] >= '2' && count[0] <= '9';
  if (!(digits || In(count, {"twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien", "elf", "twaalf",
                             "twintig", "honderd", "duizend"}))) {
    return;
  }
  if (!Has(i + 2, "n")) return;
  Keep(i, 'n');
}

// ---- A verb's own preposition -------------------------------------------------

// A Dutch verb (or adjective) that takes its object through a fixed
// preposition: English takes the object through a preposition of its own
// ("komt overeen met": corresponds to, "wacht op": waits for, "afhankelijk
// van": dependent on) or directly ("drukt op Enter": presses Enter, "kiest
// voor": chooses), and now and then through another verb ("bestaat uit":
// consists of, "beantwoordt aan": matches). The verb
// is known by its English word, or by the start of its Dutch forms where
// the English word has other prepositions in Dutch too.
struct VerbPreposition {
  std::string_view english;  // the verb's English word, or empty
  std::string_view dutch;    // or the start of its Dutch forms
  std::string_view preposition;
  std::string_view verb;    // the English verb that replaces it, or empty
  std::string_view object;  // the English preposition; "*" none
  bool adjective = false;    // the word is an adjective ("afhankelijk van")
};

constexpr VerbPreposition kVerbPrepositions[] = {
    {"correspond", "", "met", "", "to"},
    {"exist", "", "uit", "consist", "of"},
    {"depend", "", "van", "", "on"},
    {"", "beantwoord", "aan", "match", "*"},
    {"", "voldo", "aan", "meet", "*"},
    {"", "voldoe", "aan", "meet", "*"},
    {"", "voldeed", "aan", "meet", "*"},
    {"press", "", "op", "", "*"},
    {"", "druk", "op", "press", "*"},
    {"choose", "", "voor", "", "*"},
    {"opt", "", "voor", "", "for"},
    {"wait", "", "op", "", "for"},
    {"hope", "", "op", "", "for"},
    {"search", "", "naar", "", "for"},
    // "look" is "kijken" (at) and "zoeken", whose entry gives "look for".
    {"", "kijk", "naar", "", "at"},
    {"", "keek", "naar", "", "at"},
    {"", "gekeken", "naar", "", "at"},
    {"listen", "", "naar", "", "to"},
    {"think", "", "aan", "", "of"},
    {"react", "", "op", "", "to"},
    {"respond", "", "op", "", "to"},
    {"answer", "", "op", "", "*"},
    {"belong", "", "tot", "", "to"},
    {"rely", "", "op", "", "on"},
    {"belong", "", "bij", "", "to"},
    // "horen bij": belong to ("de regel waar hij bij hoort").
    {"", "hoor", "bij", "belong", "to"},
    {"", "horen", "bij", "belong", "to"},
    {"differ", "", "van", "", "from"},
    {"suffer", "", "aan", "", "from"},
    {"test", "", "aan", "check", "against"},
    {"reset", "", "op", "", "to"},
    // A setting is set to its value: "ingesteld op 'root'", "set to 'root'".
    {"set", "", "op", "", "to"},
    {"participate", "", "aan", "", "in"},
    {"enjoy", "", "van", "", "*"},
    {"doubt", "", "aan", "", "*"},
    {"point", "", "naar", "", "to"},
    {"refer", "", "naar", "", "to"},
    {"apply", "", "voor", "", "to"},
    {"foresee", "", "in", "provide", "*"},
    {"ask", "", "om", "", "for"},
    {"coming", "", "van", "", "from", true},
    {"dependent", "", "van", "", "on", true},
    {"sure", "", "van", "", "of", true},
};

// The table's rows by the first letter of the word each one asks for (its
// English word, or the start of its Dutch forms), the adjectives' rows
// apart: a verb is held against the few rows its words could match instead
// of every row.
struct VerbPrepositionIndex {
  std::uint64_t byEnglish[256] = {};
  std::uint64_t byDutch[256] = {};
  std::uint64_t adjectives = 0;
  constexpr VerbPrepositionIndex() {
    static_assert(std::size(kVerbPrepositions) <= 64);
    for (std::size_t i = 0; i < std::size(kVerbPrepositions); ++i) {
      const VerbPreposition& e = kVerbPrepositions[i];
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (e.adjective) adjectives |= bit;
      if (!e.english.empty()) {
        byEnglish[static_cast<std::uint8_t>(e.english[0])] |= bit;
      } else {
        if (e.dutch.empty()) throw "a row asks for an English word or the start of a Dutch one";
        byDutch[static_cast<std::uint8_t>(e.dutch[0])] |= bit;
      }
    }
  }
  static std::uint64_t Of(const std::uint64_t (&rows)[256], std::string_view word) {
    return word.empty() ? 0 : rows[static_cast<std::uint8_t>(word[0])];
  }
  // The rows whose word begins as the word's do, in the table's order.
  std::uint64_t Candidates(std::string_view verbEnglish, std::string_view adjectiveEnglish,
                           std::string_view dutch) const {
    return (Of(byEnglish, verbEnglish) & ~adjectives) | (Of(byEnglish, adjectiveEnglish) & adjectives) |
           Of(byDutch, dutch);
  }
};

constexpr VerbPrepositionIndex kVerbPrepositionIndex;

// The object of the preposition at k: a noun phrase, a name or a quoted key.
// An adverb of amount may stand before it ("bestaan uit exact één actie",
// "uit ten minste twee delen").
bool ObjectFollows(long k) {
  const long n = k + 1;
  if (n < WordCount - 1 &&
      In(F(n).view(), {"exact", "precies", "ongeveer", "minstens", "ten minste", "hoogstens", "slechts", "enkel"})) {
    return NounPhraseFollows(n);
  }
  return NounPhraseFollows(k) || (n < WordCount && (F(n) == "“" || F(n) == "\"" || F(n) == "'"));
}

// Word k opens a clause of its own; "die" or "dat" right after a
// preposition is its object's determiner ("voor die actie").
bool OpensClauseHere(long k) { return OpensClause(k) && !(k > 1 && G(k - 1) == "p" && Sure(k - 1)); }

void SilentPreposition(long k);

// The preposition p of the verb at v in v's clause: after the verb, else
// before it (a verb that closes its clause), not past another verb; 0 when
// none is, or when one that English drops must stay.
long FixedPrepositionOf(long v, std::string_view p, bool dropped, bool adjective, bool& silent) {
  silent = false;
  // A verb whose preposition English drops ("kiezen voor": choose) takes
  // the phrase's noun as its object; when its own object already stands
  // between ("kiest de oplossing voor elke computer", "zullen daarom de
  // oplossing voor elke computer kiezen") the phrase is the object's and
  // keeps its preposition.
  bool objectBetween = false;
  for (long k = v + 1; k < WordCount && !IsBreak(k) && !OpensClauseHere(k); ++k) {
    if (F(k) == p && Has(k, "p")) return ObjectFollows(k) && !(dropped && objectBetween) ? k : 0;
    if (In(F(k).view(), {"de", "het", "een"}) && !Has(k - 1, "p") && !(k == v + 1 && F(k) == "het")) {
      objectBetween = true;
    }
    // An adjective's copula may stand right between ("of de pakketten
    // afkomstig zijn van betrouwbare bronnen").
    if (adjective && k == v + 1 && In(F(k).view(), {"zijn", "is", "was", "waren"}) && F(k + 1) == p) continue;
    if (G(k) == "v" && Sure(k)) break;
  }
  for (long k = v - 1; k >= 1 && !IsBreak(k) && !OpensClauseHere(k); --k) {
    if (!(F(k) == p && Has(k, "p"))) {
      if (G(k) == "v" && Sure(k)) break;
      continue;
    }
    if (!ObjectFollows(k)) return 0;
    if (dropped && k > 2 && G(k - 1) == "n" && !IsSubjectPronounForm(k - 1)) {
      long np = k - 1;
      while (np > 1 && (In(G(np - 1).view(), {"n", "a"}) || In(F(np - 1).view(), {"de", "het", "een", "meest"}))) --np;
      if (np > 1 && In(F(np).view(), {"de", "het", "een"}) &&
          (G(np - 1) == "d" || (np > 2 && Has(np - 1, "v") && G(np - 2) == "n")))
        return 0;
    }
    // In a relative clause whose pronoun is its subject ("die aan het
    // patroon beantwoordt") the object without its preposition would read
    // as the subject while the verb stands last: the preposition keeps its
    // place in the clause, written as nothing.
    if (dropped) {
      long o = k - 1;
      // "die ofwel aan A of aan B beantwoorden", "zowel aan A als aan B":
      // the preposition the pair repeats is written as nothing twice, and
      // the relative word stands before "ofwel" or "zowel".
      long first = 0;
      if (k > 2 && In(F(k - 1).view(), {"of", "als"})) {
        for (long m = k - 2; m > 1 && m >= k - 8 && !IsBreak(m); --m) {
          if (F(m) == p && Has(m, "p") && In(F(m - 1).view(), {"ofwel", "zowel"})) {
            first = m;
            break;
          }
        }
      }
      if (first != 0) {
        o = first - 2;
        while (o >= 1 && In(F(o).view(), {"niet", "nooit"})) --o;
        if (o >= 1 && In(F(o).view(), {"die", "dat", "welke", "wat"})) {
          SilentPreposition(first);
          silent = true;
        }
        return k;
      }
      while (o >= 1 && !IsBreak(o) && !OpensClauseHere(o)) --o;
      if (o >= 1 && In(F(o).view(), {"die", "dat", "welke", "wat"})) {
        // Only where the preposition opens the clause after the relative
        // word (or its negation): another phrase before it may be the
        // subject ("dat u op Enter drukt").
        for (long n = o + 1; n < k; ++n) {
          if (!In(F(n).view(), {"niet", "nooit"})) return 0;
        }
        silent = true;
      }
    }
    return k;
  }
  return 0;
}

// Word v is a verb: its first reading, or the gerund a verb became ("door
// op Enter te drukken": by pressing), or, opening an imperative, any of its
// readings ("Druk op Enter", not the adjective "busy").
bool IsVerbWord(long v, bool imperative) {
  if (G(v) == "v") return true;
  const TReading* r = FirstReadingOf(v);
  if (r != nullptr && G(v) == "n" && r->Parts[1].Text.view().ends_with("ing") &&
      !r->Parts[1].DictionaryText.view().ends_with("ing")) {
    return true;
  }
  return imperative && (v == 1 || IsBreak(v - 1)) && Has(v, "v");
}

// The verb's English word: that of its first verb reading.
std::string_view VerbEnglish(long v) {
  for (const TReading* r = FirstReadingOf(v); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v") return r->Parts[1].DictionaryText.view();
  }
  return English(v);
}

// The preposition's English word; a preposition of two words ("uit": out
// of) keeps only its first part. A preposition English leaves out goes
// from the sentence: the clause rules then read its object as the verb's.
void SetPrepositionText(long k, std::string_view text) {
  if (text == "*") {
    DropWord(static_cast<std::int16_t>(k));
    // "voor die actie kiezen": "die" or "dat" that the preposition governed
    // is the determiner of its object, not a relative pronoun.
    if (In(F(k).view(), {"die", "dat"}) && Has(k, "a") && G(k + 1) == "n" && Sure(k + 1)) Keep(k, 'a');
    return;
  }
  Keep(k, 'p');
  OnlyOne(k);
  TReading* r = FirstReadingOf(k);
  if (r == nullptr) return;
  SetPartText(static_cast<std::int16_t>(k), 1, *r, text);
  for (int j = 2; j <= r->PartsAllocated; ++j) r->Parts[j].Text = "*";
}

// A preposition English leaves out that must keep its place: still a
// preposition for the clause rules, written as nothing.
void SilentPreposition(long k) {
  Keep(k, 'p');
  OnlyOne(k);
  TReading* r = FirstReadingOf(k);
  if (r == nullptr) return;
  for (int j = 1; j <= r->PartsAllocated; ++j) r->Parts[j].Text = "*";
}

// The verb's English word becomes another ("bestaat uit": consists of).
void SetVerbWord(long v, std::string_view from, std::string_view to) {
  for (TReading* r = FirstReadingOf(v); r != nullptr; r = r->Next) {
    TTranslationPart& part = r->Parts[1];
    if (part.GrammarCode != "v" || part.DictionaryText.view() != from) continue;
    part.DictionaryText = to;
    SetPartText(static_cast<std::int16_t>(v), 1, *r, to);
  }
}

// "pakketten waarvan het afhankelijk is", "waarvan hij afhangt": "waarvan"
// is the object of the fixed "van" of the clause's verb or adjective, not
// of a noun ("of which"). English puts its own preposition before "which":
// "on which it is dependent". Only with a subject pronoun right after
// "waarvan" (before a noun phrase it is "whose"), and only for the clause's
// word itself: another verb before it stops the search.
// A preposition as it is written after "waar", "er", "daar" or "hier":
// "met" as "mee", "tot" as "toe" ("waarmee", "ertoe").
std::string_view AfterPronominalHead(std::string_view preposition) {
  return preposition == "met" ? "mee" : preposition == "tot" ? "toe" : preposition;
}

bool WaarvanTakesPreposition(long v, const VerbPreposition& e) {
  if (e.object == "*") return false;
  // So every "waar" + the verb's preposition ("waarnaar u zoekt": for which
  // you look).
  const std::string waarForm = "waar" + std::string(AfterPronominalHead(e.preposition));
  long o = v - 1;
  while (o >= 1 && !IsBreak(o) && !OpensClauseHere(o) && F(o) != waarForm) {
    if (G(o) == "v" && Sure(o)) return false;
    --o;
  }
  // "het" right after "waarvan" and before no noun is the pronoun too.
  const bool het = o + 1 < v && F(o + 1) == "het" && G(o + 2) != "n";
  if (!(o >= 1 && F(o) == waarForm && o + 1 < v && (IsSubjectPronounForm(o + 1) || het))) return false;
  OnlyOne(o);
  SetStoredText(o, std::string(e.object) + " which");
  SetG(o, "2");
  // A reading of two words ("of which") gives its second word up.
  if (TReading* r = FirstReadingOf(o)) {
    for (int j = 2; j <= std::min<int>(r->PartsAllocated, kMaxParts); ++j) {
      r->Parts[j].Text = "*";
      r->Parts[j].GrammarCode = "";
    }
  }
  return true;
}

bool OpensOmTeClause(long k);

// After word w, past the verbs and the comma that close its clause, a
// clause with "dat" or "om ... te" opens.
bool AnticipatedClauseFollows(long w) {
  long k = w + 1;
  while (k < WordCount && (G(k) == "v" || F(k) == "te")) ++k;
  if (F(k) == ",") ++k;
  return F(k) == "dat" || OpensOmTeClause(k);
}

// "die ervan afhangen", "hangt er niet van af", "drukt erop": a pronominal
// adverb of the verb's clause whose preposition is the verb's fixed one
// ("er" + "van") takes the verb's English preposition: "depend on it", "does
// not depend on it", "presses it". Only the adverbs of "er", "daar" and
// "hier"; "waar" has rules of its own.
bool PronominalAdverbTakesPreposition(long v, const VerbPreposition& e) {
  const std::string_view p = AfterPronominalHead(e.preposition);
  const auto matches = [p](long k) {
    const std::string_view f = F(k).view();
    if (!(G(k) == "d" && f.ends_with(p))) return false;
    const std::string_view head = f.substr(0, f.size() - p.size());
    return head == "er" || head == "daar" || head == "hier";
  };
  long found = 0;
  for (long k = v + 1; k < WordCount && !IsBreak(k) && !OpensClauseHere(k) && found == 0; ++k) {
    if (matches(k)) found = k;
    if (G(k) == "v" && Sure(k)) break;
  }
  for (long k = v - 1; k >= 1 && !IsBreak(k) && !OpensClauseHere(k) && found == 0; --k) {
    if (matches(k)) found = k;
    if (G(k) == "v" && Sure(k)) break;
  }
  if (found == 0) return false;
  TReading* r = FirstReadingOf(found);
  if (r == nullptr || r->PartsAllocated < 2) return false;
  OnlyOne(found);
  // "ervoor kiezen om ... te", "er zeker van zijn dat": "er" points ahead
  // to the clause after the verb's, which English joins to the verb
  // directly: "choose to", "be sure that".
  if (F(found).view().starts_with("er") && AnticipatedClauseFollows(std::max(v, found))) {
    r->Parts[1].Text = "*";
    r->Parts[2].Text = "*";
    return true;
  }
  if (e.object == "*") {
    r->Parts[1].Text = "*";
  } else {
    SetPartText(static_cast<std::int16_t>(found), 1, *r, e.object);
  }
  return true;
}

// "om" with a "te" later in its clause opens a purpose or object clause
// ("vraagt u om de naam in te voeren"): no fixed preposition of the verb.
bool OpensOmTeClause(long k) {
  if (F(k) != "om") return false;
  for (long n = k + 1; n < WordCount && !IsBreak(n) && !OpensClauseHere(n); ++n) {
    if (F(n) == "te") return true;
  }
  return false;
}

void VerbOwnPreposition(long v) {
  if (N(v) == 0) return;
  // What the table's rows test of the word is read once: nothing changes
  // the word until a row matches.
  const bool adjective = G(v) == "a";
  const bool verb = IsVerbWord(v, false);
  const bool imperativeVerb = verb || IsVerbWord(v, true);
  if (!adjective && !imperativeVerb) return;
  const std::string_view adjectiveEnglish = English(v);
  const std::string_view verbEnglish = VerbEnglish(v);
  const std::string_view dutch = F(v).view();
  for (std::uint64_t rows = kVerbPrepositionIndex.Candidates(verbEnglish, adjectiveEnglish, dutch); rows != 0;
       rows &= rows - 1) {
    const VerbPreposition& e = kVerbPrepositions[std::countr_zero(rows)];
    if (e.adjective ? !adjective : !(e.english.empty() ? imperativeVerb : verb)) continue;
    const std::string_view found = e.adjective ? adjectiveEnglish : verbEnglish;
    if (!e.english.empty() ? found != e.english : !dutch.starts_with(e.dutch)) continue;
    // A copy: the verb's own text changes below.
    const std::string english(found);
    bool silent = false;
    long k = FixedPrepositionOf(v, e.preposition, e.object == "*", e.adjective, silent);
    if (k != 0 && OpensOmTeClause(k)) k = 0;
    if (k == 0) {
      if (PronominalAdverbTakesPreposition(v, e)) {
        if (!e.verb.empty()) SetVerbWord(v, english, e.verb);
        return;
      }
      if (WaarvanTakesPreposition(v, e)) {
        if (!e.verb.empty()) SetVerbWord(v, english, e.verb);
        return;
      }
      continue;
    }
    // A capital on the preposition would be lost with it.
    if (e.object == "*" && CaseOf(k) == 1) return;
    if (G(v) != "v" && G(v) != "n") Keep(v, 'v');
    if (!e.verb.empty()) SetVerbWord(v, english, e.verb);
    if (silent) {
      SilentPreposition(k);
    } else {
      SetPrepositionText(k, e.object);
    }
    return;
  }
}

}  // namespace

void PrePassStemKeys(std::int16_t i) {
  // "gaat" is found through the key "gaa", which the present forms of
  // "gaan" begin with; the rules know the verb by its stem "ga", which
  // makes "gaan" with a bare infinitive the near future (gaat werken: is
  // going to work). Before "om" or "te" it stays the verb of motion.
  if (L(i) != "gaa") return;
  bool infinitive = false;
  for (long k = i + 1; k < WordCount && !IsBreak(k) && !OpensClause(k); ++k) {
    if (F(k) == "om" || F(k) == "te") return;
    if (Has(k, "v") && F(k).view().ends_with("en")) infinitive = true;
  }
  if (!infinitive) return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->Lemma == "gaa" && r->Parts[1].GrammarCode == "v") r->Lemma = "ga";
  }
}

// A capitalised word no dictionary knew, joined by "en" to a noun phrase
// before a verb, is a name and part of the subject ("Peter en Anna hebben
// twee kinderen"); the clause rules look for nouns there.
bool IsUnknownCapitalised(long k) {
  if (!(IsWordInSentence(k) && N(k) == 0 && CaseOf(k) == 1)) return false;
  const TReading* r = FirstReadingOf(k);
  return r != nullptr && r->PartsAllocated >= 1 && r->Parts[1].GrammarCode.Empty();
}

void NameJoinedByEn(long i) {
  if (!IsUnknownCapitalised(i)) return;
  const bool before =
      i + 2 < WordCount && F(i + 1) == "en" && (IsUnknownCapitalised(i + 2) || G(i + 2) == "t" || G(i + 2) == "n");
  const bool after = i > 2 && F(i - 1) == "en" && (IsUnknownCapitalised(i - 2) || G(i - 2) == "n");
  if (!(before || after)) return;
  // The phrase is a subject when a verb follows it.
  long k = i + 1;
  while (k < WordCount && (F(k) == "en" || IsUnknownCapitalised(k) || G(k) == "t" || G(k) == "a" || G(k) == "n")) ++k;
  if (!Has(k, "v")) return;
  TReading* r = FirstReadingOf(i);
  r->Parts[1].GrammarCode = "n";
  r->Parts[1].ClassCode = "1";
}

// "zo'n 5 GB", "zo'n tien minuten": before a number "zo'n" is the adverb
// "about"; before a noun it stays "such a".
void ZoNBeforeNumber(long i) {
  if (!(F(i) == "zo'n" && i + 1 < WordCount)) return;
  // Typed digits, or a number word (an adjective of the numeral class).
  if (G(i + 1) == "01" || (G(i + 1) == "a" && ClassCodeAt(i + 1, 1).view() == "3")) Settle(i, 'd', "about");
}

// "Systeemgebruikers- en groepsnamen", "patroonherkennings- en
// bewerkingsprogramma": a compound written with a hyphen where its head is
// left out shares the head of the compound after "en", "of" or "als". The
// hyphen goes, and the first part, a modifier in English, is singular:
// "system user and group names".
void ElidedCompoundHead(long i) {
  if (!(F(i) == "-" && i > 1 && i + 3 < WordCount && G(i - 1) == "n" && Sure(i - 1))) return;
  if (!(In(F(i + 1).view(), {"en", "of", "als"}) && F(i + 2) == F(i + 3) && G(i + 3) == "n")) return;
  if (C(i - 1) == "2" && F(i - 1).view().ends_with('s')) {
    for (TReading* r = FirstReadingOf(i - 1); r != nullptr; r = r->Next) {
      const std::string_view text = r->Parts[1].Text.view();
      if (r->Parts[1].GrammarCode != "n" || !text.ends_with('s') || text.ends_with("ss")) continue;
      const std::string singular(text.substr(0, text.size() - 1));
      SetPartText(static_cast<std::int16_t>(i - 1), 1, *r, singular);
    }
  }
  DropWord(static_cast<std::int16_t>(i));
}

// "niet" joined by a hyphen to the word after it makes one word with it,
// "non-" ("niet-interactieve modus": non-interactive mode, "drie
// niet-optie argumenten"), no negation of the clause.
void NietHyphen(long i) {
  if (!(F(i) == "niet" && i + 1 < WordCount &&
        (F(i + 1).view().starts_with("-") || PartAt(i + 1, 1).Text.StartsWith("-")))) {
    return;
  }
  // A quoted "niet" keeps its quote marks where they were typed.
  if (DecorationAt(i) >= kDecorationUnchanged || DecorationAt(i) / 3 != 0) return;
  OnlyOne(i);
  SetG(i, "d");
  // The word after it takes "non" before its hyphen and "niet" writes
  // nothing: as one word no rule moves the two apart.
  for (TReading* r = FirstReadingOf(i + 1); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 1 || !r->Parts[1].Text.StartsWith("-")) continue;
    Str255 joined("non");
    joined += r->Parts[1].Text.view();
    SetPartText(static_cast<std::int16_t>(i + 1), 1, *r, joined.view());
  }
  // The word written takes the capital "niet" was typed with
  // ("Niet-geinstalleerde pakketten").
  const int dx = DecorationAt(i + 1);
  if (DecorationAt(i) == kDecorationCaseCapitalised && dx < kDecorationUnchanged) {
    SentenceModel.Sentence[i + 1].Decoration = static_cast<std::uint8_t>(dx - dx % 3 + kDecorationCaseCapitalised);
    SentenceModel.Sentence[i].Decoration = 0;
  }
  SetText(i, "*");
  // The negation passes leave a word whose role is settled.
  if (TReading* r = FirstReadingOf(i)) r->Role = "+";
}

// "ook al" opens a clause that concedes only at the clause's start, before
// its finite verb ("Ook al is het oud", ", ook al maakt ze geen deel uit"):
// "even though". Inside a clause it is two adverbs ("is ook al gedaan": is
// also already done).
void OokAl(long i) {
  if (F(i) != "ook al") return;
  if ((i == 1 || IsBreak(i - 1)) && Has(i + 1, "v")) return;
  TReading* r = FirstReadingOf(i);
  if (r == nullptr || r->PartsAllocated < 2) return;
  SetPartText(static_cast<std::int16_t>(i), 1, *r, "also");
  SetPartText(static_cast<std::int16_t>(i), 2, *r, "already");
  r->Parts[2].GrammarCode = "d";
}

// "aan de andere kant" weighs one side against another, "on the other
// hand"; before "van" it is a side of a thing ("aan de andere kant van het
// scherm": on the other side of the screen).
void AanDeKantVan(long i) {
  if (!(F(i).StartsWith("aan de ") && In(F(i).view(), {"aan de andere kant", "aan de ene kant"}) &&
        F(i + 1) == "van")) {
    return;
  }
  TReading* r = FirstReadingOf(i);
  if (r == nullptr || r->PartsAllocated != 4 || r->Parts[4].Text != "hand") return;
  SetPartText(static_cast<std::int16_t>(i), 4, *r, "side");
}

// "een eerder gemakkelijke taak": "eerder" between an article and an
// adjective before its noun grades the adjective: "rather". Before a
// participle ("de eerder genoemde pakketten") it stays "earlier".
void EerderRather(long i) {
  if (!(F(i) == "eerder" && i > 1 && i + 2 <= WordCount && G(i - 1) == "t")) return;
  if (!(G(i + 1) == "a" && (G(i + 2) == "n" || Has(i + 2, "n")))) return;
  if (Has(i + 1, "v") || Has(i + 1, "r") || Has(i + 1, "w")) return;
  // An adjective shaped as a participle ("gekozen", "vermelde") is one.
  const std::string_view a = F(i + 1).view();
  const bool participleStart = a.starts_with("ge") || a.starts_with("be") || a.starts_with("ver") ||
                               a.starts_with("ont") || a.starts_with("her");
  const bool participleEnd = a.ends_with('d') || a.ends_with('t') || a.ends_with("de") || a.ends_with("te") ||
                             a.ends_with("en");
  if (participleStart && participleEnd) return;
  // So is one whose English is a participle ("voldane": satisfied).
  const std::string_view english = English(i + 1);
  if (english.ends_with("ed") || english.ends_with("en")) return;
  Settle(i, 'd', "rather");
}

// "eventuele wijzigingen", "de eventuele bijzondere betekenis": the inflected
// "eventuele" before its noun picks whatever there is, "any" (an article
// before it goes); after "een" it is one that may come: "a possible
// dependency". The bare "eventueel" stays "possible" or "possibly".
void EventueleAny(long i) {
  if (!(F(i) == "eventuele" && G(i) == "a" && Sure(i))) return;
  // ("een eventuele afhankelijkheid"; "de (eventuele) vereisten" keeps its
  // bracketed "possible".)
  if (i > 1 && In(F(i - 1).view(), {"een", "("})) return;
  if (i > 1 && In(F(i - 1).view(), {"de", "het"}) && G(i - 1) == "t") SetText(i - 1, "*");
  SetText(i, "any");
}

// "zoals lettertypen, teksteffecten en ...", "tekens zoals de komma": before
// a noun phrase that no verb follows up to the next break, "zoals" gives
// examples, "such as". Before a clause ("zoals u weet", "zoals deze genoemd
// wordt", "zoals de gebruiker wil"), a participle ("zoals beschreven") or a
// preposition ("zoals in ...") it stays "as".
// Before a subject and the verbs that close its stretch of words ("zoals u
// weet", "laat de instellingen zoals ze zijn", "zoals de gebruiker het
// wil") "zoals" is the subordinator "as": the clause rules then place the
// clause before it on its own ("You can leave the settings as they are").
// The clause before it must have its own verb, or "zoals" opens the
// sentence: in "tekens zoals de komma worden genegeerd" the verbs are the
// main clause's. A noun as the subject agrees with the verb in number ("U
// kunt tekens zoals de komma gebruiken" names an example).
bool ZoalsOpensClause(long i) {
  if (i > 1) {
    long b = i - 1;
    while (b > 1 && !IsBreak(b) && !HasVerbFirst(b)) --b;
    if (!HasVerbFirst(b)) return false;
  }
  long k = i + 1;
  long noun = 0;
  if (IsSubjectPronounForm(k) || (F(k) == "het" && !Has(k + 1, "n") && !Has(k + 1, "a"))) {
    ++k;
  } else {
    if (!(G(k) == "t" || In(F(k).view(), {"deze", "dit", "die", "elke", "iedere", "alle", "uw", "de", "het", "een"}))) {
      return false;
    }
    ++k;
    while (k < WordCount && G(k) == "a") ++k;
    if (!(k < WordCount && G(k) == "n" && !IsSubjectPronounForm(k))) return false;
    noun = k++;
  }
  while (k < WordCount && !IsBreak(k) && !OpensClause(k) && !HasVerbFirst(k)) ++k;
  if (!(k < WordCount && HasVerbFirst(k))) return false;
  if (noun != 0 && (C(noun) == "2") != F(k).view().ends_with("en")) return false;
  while (k + 1 < WordCount && HasVerbFirst(k + 1)) ++k;
  return k + 1 >= WordCount || IsBreak(k + 1) || OpensClause(k + 1);
}

void ZoalsSuchAs(long i) {
  if (F(i) != "zoals") return;
  if (Has(i, "2")) {
    if (ZoalsOpensClause(i)) {
      Settle(i, '2', "as");
      return;
    }
    Keep(i, 'd');
  }
  if (!(i > 1 && NounPhraseFollows(i))) return;
  // "net zoals het commando 'local'", "precies zoals": a likeness, "as".
  if (In(F(i - 1).view(), {"net", "precies", "juist", "ook"})) return;
  if (In(F(i + 1).view(), {"hem", "haar", "mij", "me", "ons", "hen", "hun", "jou", "u", "ze", "het", "dit", "deze",
                           "die", "dat", "men", "er", "hier", "daar"}) ||
      IsParticipleLike(i + 1) || Has(i + 1, "p")) {
    return;
  }
  for (long k = i + 1; k < WordCount && !IsBreak(k); ++k) {
    if (OpensClause(k) || HasVerbFirst(k) || IsParticipleLike(k)) return;
  }
  SetText(i, "such as");
}

// "hoofdletters in kleine letters en omgekeerd", "(of omgekeerd)": the adverb
// that closes its clause after "en" or "of" turns the statement round,
// "vice versa"; one that goes on into a clause ("en omgekeerd vult ...")
// stays the dictionary's "conversely".
void OmgekeerdViceVersa(long i) {
  if (!(F(i) == "omgekeerd" && i > 1 && In(F(i - 1).view(), {"en", "of"}) && Has(i, "d"))) return;
  if (i + 1 < WordCount && !IsBreak(i + 1) && F(i + 1) != ")") return;
  Settle(i, 'd', "vice versa");
}

// "in omgekeerde volgorde": before its noun the order is the "reverse" one;
// the dictionary's "reversed" is what a thing is made ("is omgekeerd").
void OmgekeerdeReverse(long i) {
  if (F(i) == "omgekeerde" && i + 1 < WordCount && Has(i, "a") && Has(i + 1, "n")) Settle(i, 'a', "reverse");
}

// "Afbeelding 2.11", "zie afbeelding 3": an image counted by its number is a
// figure of the document; elsewhere the dictionary's "image".
void NumberedFigure(long i) {
  if (!(F(i) == "afbeelding" && i + 1 < WordCount && Has(i, "n"))) return;
  const std::string_view next = F(i + 1).view();
  if (next.empty() || next[0] < '0' || next[0] > '9') return;
  Settle(i, 'n', "figure");
}

// "doel" in software is what a copy, a link, a build or a hint is aimed at,
// the dictionary's "target"; it is a purpose where the sentence names one
// (the forms are Latin-1: "\xE9\xE9n" is "één"):
// "met als doel", "tot doel hebben", "één doel", "voor hetzelfde doel", "een
// bepaald doel", "het doel van ..." opening the sentence.
void DoelPurpose(long i) {
  if (!(F(i) == "doel" && Has(i, "n") && i > 1)) return;
  std::string_view before = F(i - 1).view();
  if (const std::size_t space = before.rfind(' '); space != std::string_view::npos) before.remove_prefix(space + 1);
  const bool opensWithVan = i <= 2 && In(F(i - 1).view(), {"het", "het doel"}) && F(i + 1) == "van";
  const bool namesPurpose = In(before, {"als", "tot", "\xE9\xE9n", "hetzelfde", "zelfde", "bepaald", "bepaalde",
                                        "specifiek", "specifieke", "welk", "ander", "eigen", "enig", "dubbel"});
  if (!(opensWithVan || namesPurpose)) {
    return;
  }
  Settle(i, 'n', "purpose");
}

// "horend bij", "behorende bij": the participle of belonging, "belonging
// to" (not "hearing at").
void HorendBij(long i) {
  if (!(F(i) == "bij" && i > 1 && In(F(i - 1).view(), {"horend", "horende", "behorend", "behorende"}))) return;
  SetText(i - 1, "belonging");
  Settle(i, 'p', "to");
}

// "helemaal geen programmatekst!": "no program text at all". The words
// after "geen" up to a break are its noun phrase; "at all" follows it.
// Where something else follows the phrase, "helemaal" goes without a word.
void HelemaalGeen(long i) {
  if (!(F(i) == "helemaal" && F(i + 1) == "geen")) return;
  long last = i + 1;
  while (last + 1 < WordCount && (G(last + 1) == "n" || G(last + 1) == "a") && Sure(last + 1)) ++last;
  const bool closed = last + 1 >= WordCount || IsBreak(last + 1);
  SetText(i, "*");
  if (!closed) return;
  if (last == i + 1) {
    SetText(last, "none at all");
    return;
  }
  const TReading* r = FirstReadingOf(last);
  if (r == nullptr || r->PartsAllocated != 1) return;
  const std::string text = std::string(r->Parts[1].Text.view()) + " at all";
  SetStoredText(last, text);
}

// "geen enkel bedrijf", "geen enkele entiteit": "enkel(e)" after "geen" and
// before its noun is "single" (no single company), never the adverb "only"
// nor the "enkele" of "some".
void GeenEnkel(long i) {
  if (!(F(i) == "geen" && i + 2 <= WordCount && In(F(i + 1).view(), {"enkel", "enkele"}))) return;
  if (!(G(i + 2) == "n" || G(i + 2) == "a" || N(i + 2) == 0) || IsBreak(i + 2)) return;
  Settle(i + 1, 'a', "single");
}

// A noun that takes "aan" for what it lacks or asks: "de behoefte aan
// standaarden" (the need for standards), "een gebrek aan geheugen" (a lack
// of memory), "een tekort aan schijfruimte" (a shortage of disk space).
void AanAfterNeedNoun(long i) {
  if (!(F(i) == "aan" && i > 1 && Has(i, "p") && NounPhraseFollows(i))) return;
  const std::string_view noun = L(i - 1).view();
  if (In(noun, {"behoefte", "behoeften"})) {
    Settle(i, 'p', "for");
  } else if (In(noun, {"gebrek", "gebreken", "tekort", "tekorten"})) {
    Settle(i, 'p', "of");
  }
}

// "de meeste" before a noun or alone is "most" ("de meeste gebruikers": most
// users; "in de meeste gevallen": in most cases): the article has no word.
void DeMeeste(long i) {
  if (!(F(i) == "meeste" && i > 1 && F(i - 1) == "de" && G(i - 1) == "t")) return;
  SetText(i - 1, "*");
}

// "boven" in the clause of "verkiezen" names what is preferred less: "prefer
// one over the other", not "above".
void BovenAfterPrefer(long i) {
  if (!(F(i) == "boven" && Has(i, "p"))) return;
  for (long k = i - 1; k >= 1 && k >= i - 6; --k) {
    if (IsBreak(k) || OpensClause(k)) return;
    const std::string_view f = F(k).view();
    if (f.starts_with("verkies") || f.starts_with("verkiez") || f.starts_with("verkoos") || f.starts_with("verkoz")) {
      Settle(i, 'p', "over");
      return;
    }
  }
}

// "het ene ... het andere" inside a clause: "het ene" alone is "one" ("het ene
// verkiezen boven het andere": prefer one over the other); before its noun the
// article stays ("van het ene pakket": of the one package).
void HetEne(long i) {
  if (!(F(i) == "ene" && i > 2 && F(i - 1) == "het" && N(i) <= 1)) return;
  // Opening its clause, "het" is read as the subject pronoun: left alone.
  if (IsBreak(i - 2)) return;
  if (!NounPhraseFollows(i)) SetText(i - 1, "*");
  SetText(i, "one");
}

// "Dit programma stelt de beheerder in staat om pakketten te installeren":
// "iemand in staat stellen (om) te" enables someone to do a thing; the verb
// of placing and "in staat" (able) say it together: "enables the
// administrator to install packages". Only a form of "stellen" before "in
// staat" in its clause, its object between.
void InStaatStellen(long i) {
  if (F(i) != "in staat") return;
  // "in staat (om) ... te": without "om" the te-group takes its English
  // order here, as after "om" ("stelt u in staat de configuratie te
  // wijzigen": enables you to change the configuration).
  if (i + 2 < WordCount && F(i + 1) != "om" && !IsBreak(i + 1)) TeInfinitiveAfter(i);
  // "wordt in staat gesteld om": is enabled to.
  if (i + 1 < WordCount && F(i + 1) == "gesteld" && !VerbEnglish(i + 1).empty()) {
    SetVerbWord(i + 1, std::string(VerbEnglish(i + 1)), "enable");
    Hide(i);
    return;
  }
  for (long v = i - 1; v >= 1 && v >= i - 8 && !IsBreak(v) && !OpensClause(v); --v) {
    if (!In(F(v).view(), {"stel", "stelt", "stellen", "stelde", "stelden", "gesteld"})) continue;
    const std::string_view english = VerbEnglish(v);
    if (english.empty()) return;
    SetVerbWord(v, std::string(english), "enable");
    Hide(i);
    return;
  }
}

void PrePassFunctionWords(std::int16_t i, const TSentenceWords& words) {
  const auto has = [&words](std::uint64_t bits) { return words.Any(bits); };
  const auto starts = [&words](std::uint64_t bits) { return words.AnyStart(bits); };
  NameJoinedByEn(i);
  if (starts(RuleStartWord("niet"))) NietHyphen(i);
  if (starts(RuleStartWord("-"))) ElidedCompoundHead(i);
  if (has(PhraseRuleWord("voor"))) Voor(i);
  UnknownNameAfterVerb(i);
  if (has(PhraseRuleWord("standaard"))) StandaardBeforeVerb(i);
  if (has(PhraseRuleWord("anders"))) AndersOtherwise(i);
  VerbAfterSubjectPronoun(i);
  if (has(PhraseRuleWord("regel") | PhraseRuleWord("regels"))) RegelRule(i);
  EnigeSense(i);
  DegreeWordBeforeAdjective(i);
  KortBriefly(i);
  InStaatStellen(i);
  if (has(PhraseRuleWord("om"))) OmTe(i);
  // Each of its rules moves words before a "te" it finds.
  if (has(PhraseRuleWord("te"))) TeInfinitiveAfterVerb(i);
  if (has(PhraseRuleWord("dit"))) DitBeforeVerb(i);
  if (has(PhraseRuleWord("dit"))) DitBeforeCount(i);
  if (has(PhraseRuleWord("dat") | PhraseRuleWord("die"))) DemonstrativeBeforeNoun(i);
  if (has(PhraseRuleWord("ofwel"))) EitherOr(i);
  if (has(PhraseRuleWord("of"))) Of(i);
  if (has(PhraseRuleWord("als"))) Als(i);
  if (has(PhraseRuleWord("volgende") | PhraseRuleWord("volgend"))) VolgendeFollowing(i);
  if (has(PhraseRuleWord("op"))) OpManier(i);
  if (has(PhraseRuleWord("zijn"))) ZijnIts(i);
  if (has(PhraseRuleWord("waar"))) WaarTrue(i);
  if (has(PhraseRuleWord("van"))) EachOf(i);
  if (has(PhraseRuleWord("een")) || starts(kQuantifierBits)) QuantifierOfThem(i);
  if (has(PhraseRuleWord("ze"))) ZeThing(i);
  if (starts(kMeasureWordBits)) MeasureOf(i);
  if (starts(RuleStartWord("zo'n"))) ZoNBeforeNumber(i);
  if (has(PhraseRuleWord("van"))) GerundObject(i);
  if (has(PhraseRuleWord("dan"))) Dan(i);
  if (starts(RuleStartWord("ook al"))) OokAl(i);
  // (Its forms are longer than the start-word lists hold.)
  AanDeKantVan(i);
  if (starts(RuleStartWord("eerder"))) EerderRather(i);
  if (starts(RuleStartWord("eventuele"))) EventueleAny(i);
  if (starts(RuleStartWord("zoals"))) ZoalsSuchAs(i);
  if (starts(RuleStartWord("afbeelding"))) NumberedFigure(i);
  if (starts(RuleStartWord("omgekeerd"))) OmgekeerdViceVersa(i);
  if (starts(RuleStartWord("omgekeerde"))) OmgekeerdeReverse(i);
  if (starts(RuleStartWord("doel"))) DoelPurpose(i);
  if (has(PhraseRuleWord("bij"))) HorendBij(i);
  if (starts(RuleStartWord("helemaal"))) HelemaalGeen(i);
  if (starts(RuleStartWord("geen"))) GeenEnkel(i);
  if (starts(RuleStartWord("aan"))) AanAfterNeedNoun(i);
  if (starts(RuleStartWord("meeste"))) DeMeeste(i);
  if (starts(RuleStartWord("boven"))) BovenAfterPrefer(i);
  if (starts(RuleStartWord("ene"))) HetEne(i);
  if (has(PhraseRuleWord("door") | PhraseRuleWord("zonder") | PhraseRuleWord("in plaats van"))) DoorTe(i);
  if (has(PhraseRuleWord("door"))) Door(i);
  if (has(PhraseRuleWord("("))) BracketInfinitive(i);
  if (has(PhraseRuleWord("waarvan") | PhraseRuleWord("wier"))) WhoseBeforeNoun(i);
  if (has(PhraseRuleWord("ze"))) ZeObject(i);
}

// "deel uitmaken van": to be part of. The particle verb alone reads
// "remove"; with the bare noun "deel" right before it or right after it
// ("die deel uitmaken van", "maakt deel uit van") it is "be part", the noun
// written as nothing: the verb's words stay together wherever the clause
// puts the verb.
void DeelUitmaken(long v) {
  if (VerbEnglish(v) != "remove" || !In(L(v).view(), {"maak", "mak", "uitmaak", "uitmak"})) return;
  long noun = 0;
  long geen = 0;
  if (v > 1 && F(v - 1) == "deel") noun = v - 1;
  if (noun == 0 && v + 1 < WordCount && F(v + 1) == "deel") noun = v + 1;
  // "maakt geen deel uit van", "die geen deel uitmaken van": the negated
  // noun negates the verb, "is not part of".
  if (noun == 0 && v > 2 && F(v - 1) == "deel" && F(v - 2) == "geen") noun = v - 1;
  if (noun == 0 && v + 2 < WordCount && F(v + 1) == "geen" && F(v + 2) == "deel") noun = v + 2;
  // After the subject pronoun of an inverted clause ("ook al maakt ze geen
  // deel uit van").
  if (noun == 0 && v + 3 < WordCount && Has(v + 1, "n") && !Has(v + 1, "v") &&
      In(F(v + 1).view(), {"ze", "zij", "hij", "het", "u", "we", "wij", "ik", "je", "jij", "dit", "dat"})) {
    if (F(v + 2) == "deel") noun = v + 2;
    if (F(v + 2) == "geen" && F(v + 3) == "deel") noun = v + 3;
    // "het" there is the subject, not the article of "deel".
    if (noun != 0) Keep(v + 1, 'n');
  }
  if (noun == 0 || !Has(noun, "n")) return;
  if (F(noun - 1) == "geen" && noun - 1 != v) geen = noun - 1;
  Keep(v, 'v');
  SetVerbWord(v, "remove", geen != 0 ? "be not part" : "be part");
  Keep(noun, 'n');
  OnlyOne(noun);
  SetStoredText(noun, "*");
  if (geen != 0) {
    // The verb says the negation: "geen" writes nothing and negates no more.
    OnlyOne(geen);
    SetG(geen, "d");
    SetStoredText(geen, "*");
    if (TReading* r = FirstReadingOf(geen)) r->Form = "*";
  }
}

void PrePassVerbPrepositions(std::int16_t i) {
  DeelUitmaken(i);
  VerbOwnPreposition(i);
}

}  // namespace zr
