#include "core/nl_en/phrase_rules_2.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/model/clause_word_tests.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/nl_en/phrase_rules.h"

namespace zr {

using namespace phrase;

namespace {

template <std::size_t N>
bool IsOneOf(const ShortString<N>& s, std::initializer_list<std::string_view> texts) {
  return IsListedText(std::string_view(s.view()), texts);
}

// name x as (c, k): the word is written as typed, as one word of a name
// with the grammar code c and the class code k; its other parts write
// nothing.
void NameAs(long x, std::string_view c, std::string_view k) {
  OnlyOne(x);
  TReading& r = First(x);
  r.Parts[1].GrammarCode = c;
  r.Parts[1].ClassCode = k;
  SetText(x, F(x).view());
  for (int j = 2; j <= std::min<int>(r.PartsAllocated, kMaxParts); ++j) {
    r.Parts[j].Text = "*";
    r.Parts[j].GrammarCode = "";
  }
}

// The plural s-form of part k in every reading of word w whose part k is a
// noun: class "2", person "2", and the English plural of its text.
void PluralSForm(std::int16_t w, std::int16_t k) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < k || r->Parts[k].GrammarCode != "n") continue;
    TTranslationPart& p = r->Parts[k];
    p.ClassCode = "2";
    p.TensePairs[1].Person = '2';
    SetPartText(w, k, *r, MakeSForm(GetPartText(w, p).view()).view());
  }
}

// Rule 35: adjective-or-adverb words by their neighbours.
void Rule35AdjectiveOrAdverb(std::int16_t i) {
  if (!(RC(i) > 1 && Covers(i, "a", "d"))) return;
  if (i > 2 && F(i - 1) == "het" && F(i - 2) == "is" && F(i + 1) == "dat") {
    KeepOrMarked(i, 'a');
  } else if (C(i + 1) == "t" && Sure(i + 1)) {
    KeepOrMarked(i, 'd');
  } else if (C(i + 1) == "n" && Sure(i + 1)) {
    KeepOrMarked(i, 'a');
  } else if (F(i) == "enige") {
    std::int16_t h = 0;
    std::int16_t k = 0;
    if (Np(i, h, k) && ClassCodeAt(h, k) != "2") KeepOrMarked(i, 'a');
  } else {
    // e) Right after a verb (or after a particle or NUL part of the verb's
    //    own word) and before a clause break: the adverb.
    Walk s(i, 1);
    s.Back();
    bool afterVerb = false;
    if (!s.AtEdge()) {
      afterVerb = s.CodeIs("v") || (s.k > 1 && (s.CodeIs("p") || IsNul(s.Code())) && C(s.w, s.k - 1) == "v");
    }
    const bool clauseBreak =
        NextIsClauseBreak(i) || (F(i + 1) == "niet" && NextIsClauseBreak(static_cast<std::int16_t>(i + 1)));
    // After a copula the word is the predicate's adjective ("Dit is
    // gelijk": this is equal), not an adverb of manner.
    const bool copula = afterVerb && s.k == 1 && IsCopulaForm(F(s.w).view());
    if (afterVerb && clauseBreak && !copula) KeepOrMarked(i, 'd');
  }
}

// Rule 36: "weer" before an article is the adverb "again".
void Rule36Weer(std::int16_t i) {
  if (!(F(i) == "weer" && C(i + 1) == "t" && Sure(i + 1))) return;
  KeepOrMarked(i, 'd');
}

// Rule 37: a statement that opens with two noun-or-verb words opens with a
// noun and its verb; an adjective-or-verb before a noun is the adjective.
void Rule37SentenceStart(std::int16_t i) {
  if (!(i == 1 && RC(1) > 1 && F(W()) != "?")) return;
  if (Covers(1, "n", "v") && RC(2) > 1 && Covers(2, "n", "v")) {
    KeepOrMarked(1, 'n');
    KeepOrMarked(2, 'v');
  } else if (Covers(1, "a", "v") && C(2) == "n") {
    KeepOrMarked(1, 'a');
  }
}

// Rule 38: "acht" before a noun that is no subject pronoun is the number.
void Rule38Acht(std::int16_t i) {
  if (!(F(i) == "acht" && Covers(i, "a", "v") && C(i + 1) == "n" && Sure(i + 1) &&
        !IsDutchSubjectPronoun(static_cast<std::int16_t>(i + 1)))) {
    return;
  }
  KeepOrMarked(i, 'a');
}

// Rule 39: a numeral (other than "one" after another numeral, or a number
// other than "1") makes the noun after its adjectives plural.
void Rule39PluralAfterNumeral(std::int16_t i) {
  // "één gebruiker" keeps its noun singular: the numeral one (typed with a
  // capital at the sentence start, "Eén", its text has one too).
  // (The code first: most words are neither, and the rule runs at every word.)
  const ShortString<2>& code = C(i);
  if (code != "a" && code != "01") return;
  const bool one = T(i) == "one" || T(i) == "One";
  const bool numeral = code == "a" && K(i) == "3" && R(i) != "d" && R(i) != "D" && !one &&
                       (L(i) != "one" || (i > 1 && !(C(i - 1) == "a" && K(i - 1) == "3")));
  const bool number = code == "01" && F(i) != "1" && (i == 1 || !IsDutchNumberOrMonth(F(i - 1).view()));
  if (!(numeral || number)) return;
  Walk s(i + 1, 1);
  while (!s.AtEdge() && s.CodeIs("a")) s.Forward();
  if (s.AtEdge() || !s.CodeIs("n") || s.Part().ClassCode == "2") return;
  if (!(RC(s.w) > 0 && T(s.w) != "o'clock" && R(s.w) != "d" && !IsDutchNumberOrMonth(F(s.w).view()))) return;
  PluralSForm(s.w, s.k);
}

// Rule 40: Dutch names with "van", "van der", "van de", "van den": every
// word of the name is written as typed.
void Rule40VanNames(std::int16_t i) {
  if (!(F(i) == "van" && i < W() - 2)) return;
  const bool articleName = IsOneOf(F(i + 1), {"der", "de", "den"}) && CaseOf(i + 2) == 1;
  if (CaseOf(i) == 1) {
    if (!articleName) return;
    if (i > 2 && CaseOf(i - 1) == 1) NameAs(i - 1, "n", "1");
    NameAs(i, "p", "");
    NameAs(i + 1, "t", "");
    NameAs(i + 2, "n", "1");
  } else if (CaseOf(i) == 0 && i > 1) {
    if (CaseOf(i - 1) == 1 && ReadingAt(i - 1).NounMark == "n") {
      if (!articleName) return;
      NameAs(i, "p", "");
      NameAs(i + 1, "t", "");
      NameAs(i + 2, "n", "1");
    } else if (i > 2 && CaseOf(i - 1) == 1 && CaseOf(i + 1) == 1) {
      NameAs(i - 1, "n", "1");
      NameAs(i, "p", "");
      NameAs(i + 1, "n", "1");
    }
  }
}

// Rule 41: "al" before anything but a verb is no conjunction ("already",
// "all"). Before a demonstrative or a possessive that opens a noun phrase
// it is "all" ("al deze opties": all these options, "al uw bestanden");
// before "de", "het" or "zijn" it stays "already" ("Dit is al de nieuwste
// versie", "omdat ze al zijn geinstalleerd"). The informal "je" and "hun"
// count before a plural ("voor al je programma's": all your programs; "Heb
// je al je moeder gebeld?" keeps "already" before a singular).
void Rule41Al(std::int16_t i) {
  if (!(F(i) == "al" && C(i + 1) != "v")) return;
  Drop(i, '2');
  std::int16_t h = 0;
  std::int16_t k = 0;
  const bool possessive = IsOneOf(F(i + 1), {"deze", "die", "uw", "mijn", "onze", "jouw"});
  const bool beforePlural = IsOneOf(F(i + 1), {"je", "hun"});
  if (i < W() - 1 && (possessive || beforePlural) && Np(i + 1, h, k) && h > i + 1 &&
      (possessive || ClassCodeAt(h, k) == "2")) {
    OnlyOne(i);
    Part1(i).GrammarCode = "a";
    SetText(i, "all");
    // "al die bestanden": all those files.
    if (F(i + 1) == "die" && ClassCodeAt(h, k) == "2") {
      OnlyOne(i + 1);
      SetText(i + 1, "those");
    }
  }
}

// Rule 42: an adjective-or-verb after "de" is the adjective.
void Rule42AfterDe(std::int16_t i) {
  if (!(i > 1 && RC(i) > 1 && Covers(i, "a", "v") && F(i - 1) == "de")) return;
  KeepOrMarked(i, 'a');
}

// Rule 43: adjective-or-noun + noun-or-verb between two prepositions (or
// "om") is adjective + noun.
void Rule43BetweenPrepositions(std::int16_t i) {
  if (!(1 < i && i < W() - 1 && RC(i) > 1 && Covers(i, "a", "n") && RC(i + 1) > 1 && Covers(i + 1, "n", "v") &&
        (C(i - 1) == "p" || F(i - 1) == "om") && (C(i + 2) == "p" || F(i + 2) == "om"))) {
    return;
  }
  KeepOrMarked(i, 'a');
  KeepOrMarked(i + 1, 'n');
}

// Rule 44: "hoeveel" ("how much") and "te veel" ("too much") before a
// plural are "how many" and "too many"; "te veel" with no noun after it is
// "too much".
void Rule44Hoeveel(std::int16_t i) {
  const bool hoeveel = F(i) == "hoeveel" && GetPartText(i, PartAt(i, 2)) == "much";
  if (!(i < W() - 1 && (hoeveel || F(i) == "te veel"))) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (Np(i, h, k)) {
    const TTranslationPart& head = PartAt(h, k);
    if (head.ClassCode == "2" && head.Text.EndsWith("s")) SetPartText(i, 2, First(i), "many");
  } else if (F(i) == "te veel") {
    OnlyOne(i);
    if (n(i) == 2) SetPartText(i, 2, First(i), "much");
  }
}

// "veel" before the singular noun h (part k) of a statement (a clause
// with its verb) that denies nothing: a mass noun, with at most plain adjectives between ("veel vrije
// ruimte"), not a comparative ("veel groter detail": much greater), and no
// degree word before "veel" ("zo veel", "hoe veel").
bool VeelIsALotOf(std::int16_t i, std::int16_t h, std::int16_t k) {
  if (!(h > i && PartAt(h, k).GrammarCode == "n" && IsOneOf(ClassCodeAt(h, k), {"1", "3", "4"}))) return false;
  if (F(W()) == "?") return false;
  // A noun written apart from the head after it ("veel pakket bronnen",
  // "veel server programma's") or with its plural's hyphen ("BIOS-en") is
  // no head of its own.
  if (h < W() && (Has(h + 1, "n") || T(h + 1).StartsWith("-"))) return false;
  if (i > 1 && IsOneOf(F(i - 1), {"zo", "hoe", "niet", "heel", "erg", "zeer", "even", "te"})) return false;
  for (long x = i + 1; x < h; ++x) {
    const std::string_view form = F(x).view();
    if (PartAt(x, 1).GrammarCode != "a" || form.ends_with("er") || form.ends_with("ere")) return false;
  }
  // A statement has its verb; a wish or a title has none ("Veel geluk").
  bool verb = false;
  for (long x = 1; x <= W(); ++x) {
    if (IsOneOf(F(x), {"niet", "geen", "nooit", "nauwelijks", "zonder", "weinig"})) return false;
    verb = verb || (x != i && Has(x, "v"));
  }
  return verb;
}

// Rule 45: "veel" opening an exclamation-free sentence is not the verb
// ("veel" of "velen"); before a plural it is "many".
void Rule45Veel(std::int16_t i) {
  if (F(i) != "veel") return;
  if (i == 1 && RC(1) > 1 && Has(1, "v") && F(W()) != "!") Drop(i, 'v');
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!Np(i, h, k)) return;
  if (ClassCodeAt(h, k) == "2") {
    OnlyOne(i);
    Part1(i).GrammarCode = "d";
    SetText(i, "many");
  } else if (VeelIsALotOf(i, h, k)) {
    // Before a mass noun in a plain statement English writes "a lot of":
    // "Dit kost veel tijd" takes a lot of time; "much" stays where a
    // negation or a question asks for it ("niet veel tijd": not much time).
    OnlyOne(i);
    SetText(i, "a lot of");
  }
}

// Rule 46: an adjective-or-adverb after a one-part adverb or adjective and
// before a noun is the adjective ("zeer mooie huizen").
void Rule46AdjectiveBeforeNoun(std::int16_t i) {
  if (!(RC(i) > 1 && (Covers(i, "a", "d") || Covers(i, "a", "d", "n")) && i > 1 && u(i - 1) == 1)) return;
  const bool modifierBefore = (Sure(i - 1) && (C(i - 1) == "d" || C(i - 1) == "a")) || Covers(i - 1, "a", "d");
  if (modifierBefore && C(i + 1) == "n" && Sure(i + 1)) KeepOrMarked(i, 'a');
}

// Rule 47: "zijn" as the verb "be" or the possessive "his".
void Rule47Zijn(std::int16_t i) {
  if (!(F(i) == "zijn" && RC(i) > 1 && F(W()) != "?" && Covers(i, "a", "v"))) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (i > 1 && C(i - 1) == "n" && (F(i - 1) == "zij" || IsOneOf(K(i - 1), {"2", "6", "8"})) && NoVerbPrecedes(i, 1) &&
      NoVerbFollows(static_cast<std::int16_t>(i - 1), 1)) {
    // a) A plural subject with no other verb in the sentence: "are".
    KeepOrMarked(i, 'v');
  } else if (IsDutchSubjectPronoun(static_cast<std::int16_t>(i + 1))) {
    // b) Before a subject pronoun: the verb.
    Keep(i, 'v');
  } else if ((i == 1 || ((C(i + 1) == "n" || C(i + 1) == "a") && Sure(i + 1))) && !NearestVerbIsParticiple(i, 1)) {
    // c) Before a noun phrase, with no participle near that it would make a
    //    perfect or passive: "his", unless "zijn" follows coordinated nouns.
    Walk s(i, 1);
    s.Back();
    while (!s.AtEdge() && IsNul(s.Code())) s.Back();
    if (s.AtEdge() || !IsCoordinatedNoun(s.w, s.k)) Keep(i, 'a');
  } else if (i > 1 && F(i - 1) == "te" && !IsNounPhraseAfter(i)) {
    // d) "te zijn": the infinitive.
    Keep(i, 'v');
    KeepOrMarked(i - 1, 't');
  } else if (C(i + 1) == "v" && Sure(i + 1) && G(i + 1) == 'g') {
    // e) Before a participle: the auxiliary.
    KeepOrMarked(i, 'v');
  } else if (i > 1 && L(i - 1) == "zull") {
    // f) "zal zijn ... moeten": his, when a modal follows its noun phrase.
    if (Np(i, h, k) && C(h + 1) == "v" && A(h + 1) == 'm') KeepOrMarked(i, 'a');
  } else if (i > 1 && L(i - 1) == "hebb") {
    // g) "heeft zijn ... gedaan": his, when a participle follows its noun
    //    phrase.
    if (Np(i, h, k) && C(h + 1) == "v" && (G(h + 1) == 'g' || G(h + 1) == 'G')) KeepOrMarked(i, 'a');
  } else if (1 < i && i < W() - 1 && C(i - 1) == "p" && IsNounPhraseAfter(i)) {
    // h) After a preposition and before a noun phrase: "his".
    Keep(i, 'a');
  }
}

// "het" right after a preposition before a singular noun phrase is the
// article whatever gender the dictionary gives the noun: the pronoun cannot
// stand there ("erin", "ermee" take its place), so "in het departement" is
// "in the department" even with a noun coded common, and an unknown word
// after it ("op het schijfloos werkstation") does not make it "it".
bool ArticleAfterPreposition(std::int16_t i, std::int16_t h, std::int16_t k) {
  return i > 1 && C(i - 1) == "p" && Sure(i - 1) && ClassCodeAt(h, k) != "2";
}

// Rule 48, d): "het" before a noun group (words of Role "d" and their head
// "D") or before a noun phrase: the article before a neuter noun, the
// pronoun otherwise.
// A name that ends the adjectives' phrase may modify a neuter noun after it
// ("het populaire Debian besturingssysteem", "het bekende aptitude
// programma"): the noun, not the name, gives "het" its gender there.
bool NameBeforeNeuterNoun(std::int16_t h) {
  if (!(h >= 1 && h < W() - 1 && C(h + 1) == "n" && Sure(h + 1) && K(h + 1) == "4")) return false;
  if (RC(h) == 0 || CaseOf(h) != 0) return true;
  const TReading& r = ReadingAt(h);
  return r.NounMark == "n" || r.Mark == "n" || r.Mark == "\xA3";
}

bool AdjectivesNameAndNeuterNounFollow(std::int16_t i) {
  auto name = static_cast<std::int16_t>(i + 1);
  while (name < W() - 1 && Has(name, "a")) ++name;
  return name > i + 1 && NameBeforeNeuterNoun(name);
}

// The gender of the noun that heads a phrase. A compound comes as a word per
// part, the modifiers of Role "d" before their head of Role "D"
// ("configuratiebestand": configuration, file): "het nieuwe
// configuratiebestand" is neuter as "bestand" is, whatever its first part.
bool IsNeuterHead(std::int16_t h, std::int16_t k) {
  if (k == 1 && R(h) == "d") {
    auto head = h;
    while (head + 1 < W() && R(head) == "d" && C(head + 1) == "n") ++head;
    if (R(head) == "D") return K(head) == "4";
  }
  return ClassCodeAt(h, k) == "4";
}

// "het" before a word that modifies the neuter noun after it, written apart:
// a name no dictionary knows ("het sources.list bestand", "het postinst
// script", "het dpkg-source commando") or the first noun of a compound
// Dutch writes in two words ("het bron pakket", "het installatie
// programma"). The neuter noun gives "het" its gender: the pronoun does not
// stand before a bare noun and a second one.
bool ModifierBeforeNeuterNoun(std::int16_t i) {
  const auto x = static_cast<std::int16_t>(i + 1);
  const auto y = static_cast<std::int16_t>(i + 2);
  if (!(y < W() && IsNeuterNoun(y) && !Has(y, "v") && !Has(y, "a") && !Has(y, "t") &&
        !IsOneOf(F(y), {"het", "dat", "dit", "wat", "iets", "niets", "alles", "ander", "andere"}))) {
    return false;
  }
  if (IsNameOfAFile(x)) return true;
  if (RC(x) == 0) {
    const std::string_view f = F(x).view();
    return !f.empty() && (std::isalnum(static_cast<unsigned char>(f[0])) != 0 || f[0] == '.');
  }
  return C(x) == "n" && Sure(x) && K(x) != "2" && CaseOf(x) == 0;
}

// The name no dictionary knows in that place stands as a noun that modifies
// the next one, as a capitalised name does ("het Debian project"), so that
// the noun phrase ends at the noun after it.
// The name modifies the noun as the first part of a compound does (Role "d"
// before its head "D"), so that no verb comes to stand between the two.
void NameBeforeNounIsNoun(std::int16_t x) {
  TReading* r = RC(x) == 0 || IsNameOfAFile(x) ? FirstReadingOf(x) : nullptr;
  if (r == nullptr) return;
  r->Parts[1].GrammarCode = "n";
  r->Parts[1].ClassCode = "1";
  r->Mark = "o";
  r->Role = "d";
  if (R(x + 1) == "D" || R(x + 1) == "d") return;
  for (TReading* q = FirstReadingOf(x + 1); q != nullptr; q = q->Next) q->Role = "D";
}

// A name no dictionary knows between a determiner of a common noun ("de",
// "deze", "elke", "iedere") and a noun modifies that noun, as after "het"
// ("de cdrom ingang", "de apt-get opdracht", "elke root gebruiker"): the
// noun phrase runs on to the noun, so the clause's verb after it is not
// taken for one that follows a fronted phrase. A capitalised word after it
// is a name the first word labels ("de service Session").
void NameAfterDeterminerBeforeNoun(std::int16_t i) {
  if (!IsOneOf(F(i), {"de", "deze", "elke", "iedere"})) return;
  const auto x = static_cast<std::int16_t>(i + 1);
  const auto y = static_cast<std::int16_t>(i + 2);
  if (!(y < W() && Has(y, "n") && Sure(y) && CaseOf(y) == 0 && !Has(y, "v") && !Has(y, "a") && !Has(y, "t") &&
        !IsOneOf(F(y), {"het", "dat", "dit", "wat", "iets", "niets", "alles", "ander", "andere"}))) {
    return;
  }
  if (!IsNameOfAFile(x)) {
    const std::string_view f = F(x).view();
    if (!(RC(x) == 0 && CaseOf(x) == 0 && !f.empty() &&
          (std::isalnum(static_cast<unsigned char>(f[0])) != 0 || f[0] == '.')))
      return;
  }
  NameBeforeNounIsNoun(x);
}

// A number written in digits ("7", "6.2").
bool IsDigitLabel(std::int16_t x) {
  const std::string_view f = F(x).view();
  if (f.empty() || std::isdigit(static_cast<unsigned char>(f[0])) == 0 || f.back() == '.') return false;
  return std::all_of(f.begin(), f.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'; });
}

// A number after a capitalised noun labels it ("Hoofdstuk 7 beschrijft",
// "Versie 3 is sneller", "Debian 12 bevat", "Hoofdstukken 2 en 3 bieden")
// when the clause's verb follows the number: the number is the head of the
// phrase the noun modifies, so the verb stays after the whole name instead
// of coming between the noun and its number.
void LabelNumberAfterNoun(std::int16_t i) {
  auto y = static_cast<std::int16_t>(i + 1);
  // (A name no dictionary knows has no reading yet: "Debian 12".)
  const bool noun = (C(i) == "n" && Sure(i)) || RC(i) == 0;
  // (A letter is a variable, and its number a value: "Als C 0 is".)
  if (!(y < W() && noun && CaseOf(i) == 1 && F(i).Length() > 2 && R(i).Empty() && IsDigitLabel(y))) return;
  if (i > 1 && (IsDigitLabel(static_cast<std::int16_t>(i - 1)) || C(i - 1) == "01")) return;
  auto last = y;
  if (last + 2 < W() && IsOneOf(F(last + 1), {"en", "of", "tot"}) &&
      IsDigitLabel(static_cast<std::int16_t>(last + 2))) {
    last = static_cast<std::int16_t>(last + 2);
  }
  const auto v = static_cast<std::int16_t>(last + 1);
  if (!(v < W() && Has(v, "v") && !Has(v, "n") && !Has(v, "a"))) return;
  if (RC(i) == 0) {
    if (TReading* r = FirstReadingOf(i)) {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = "1";
    }
  }
  for (auto x = y; x <= last; x = static_cast<std::int16_t>(x + 2)) {
    OnlyOne(x);
    TReading& r = First(x);
    r.Parts[1].GrammarCode = "n";
    r.Parts[1].ClassCode = K(i) == "2" ? "2" : "1";
  }
}

// A verb reading that may be a participle: with its ge-, or formed
// without it in -d or -t ("gebruikt", "verwijderd"; such a form may be a
// finite verb too: "bestaat", "begint"); an -en form without ge- is as
// often the infinitive ("gebruiken").
bool IsParticipleVerbReading(const TReading& r) {
  const TTranslationPart& p = r.Parts[1];
  const std::string_view form = r.Form.view();
  return p.GrammarCode == "v" &&
         (p.ParticipleKind() == 'g' || (p.ParticipleKind() == 'G' && (form.ends_with("d") || form.ends_with("t"))));
}

// A participle right after a noun, with its own phrase after it, modifies
// that noun as English writes it ("het bestand gemaakt door dpkg", "een
// opslagsysteem gebruikt om ...", "het bedrijf gebruikt als voorbeeld"):
// before the clause's finite verb (the noun ends the subject: "Het bestand
// gemaakt door dpkg is belangrijk"), or in the noun phrase a copula "zijn"
// takes ("Dit is het commando gebruikt door beheerders"). Read as the
// clause's verb, it would join the finite verb's group. (A subject with
// more phrases than that keeps the verb reading: its end is not sure.) A time noun before
// it is no attribute's ("is de hele dag gebleven bij ...").
void ParticipleAfterNounBeforePhrase(std::int16_t i) {
  if (!(i > 1 && i < W() - 1 && C(i - 1) == "n" && Sure(i - 1) && Mk(i - 1) != "t" &&
        !IsOneOf(K(i - 1), {"5", "6", "7", "8"}) && !IsDutchSubjectPronoun(static_cast<std::int16_t>(i - 1)))) {
    return;
  }
  if (!((C(i + 1) == "p" && Sure(i + 1)) || IsOneOf(F(i + 1), {"door", "op", "als", "om"}))) return;
  bool participle = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    participle = participle || IsParticipleVerbReading(*r);
  }
  if (!participle) return;
  // The finite verb before the noun phrase, with nothing but adverbs, a
  // determiner and adjectives between it and the noun.
  long v = i - 2;
  while (v >= 1 && (C(v) == "a" || C(v) == "r" || C(v) == "01" || (C(v) == "n" && R(v) == "d"))) --v;
  const bool determiner = v >= 1 && (C(v) == "t" || IsOneOf(F(v), {"een", "het", "de", "dit", "deze", "dat", "die"}));
  if (determiner) --v;
  while (determiner && v >= 1 && C(v) == "d") --v;
  // (The copula's subject stands before it: after "is" the noun phrase
  // of an inverted clause is the subject of a passive, "Natuurlijk is het
  // boek ontwikkeld met ...".)
  const bool copulaBefore =
      determiner && v > 1 && C(v) == "v" && Sure(v) && IsOneOf(F(v), {"is", "zijn", "was", "waren"}) && C(v - 1) == "n";
  // The sentence's subject: only its article and adjectives before the
  // noun, and the finite verb right after the participle's phrase (one
  // short noun phrase after its preposition).
  // A participle without its own ge- there may be the clause's finite
  // verb itself ("De lijst bevat onder andere ...").
  bool ge = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    ge = ge || (IsParticipleVerbReading(*r) && r->Parts[1].ParticipleKind() == 'g');
  }
  bool subject = ge && Has(i + 1, "p");
  for (long x = 1; subject && x < i - 1; ++x) subject = IsOneOf(C(x), {"t", "a", "01"});
  if (subject) {
    // (Words after this one may not be settled yet: "het" may still read
    // as the pronoun.)
    long x = i + 2;
    while (x < W() && x <= i + 5 && (IsOneOf(C(x), {"t", "a", "n", "01"}) || IsOneOf(F(x), {"het", "de", "een"})) &&
           !Has(x, "v")) {
      ++x;
    }
    subject = x > i + 2 && x < W() && C(x) == "v" && Sure(x) && Has(x - 1, "n");
  }
  if (!(copulaBefore || subject)) return;
  DeleteWalk(i, [](const TReading& r) { return !IsParticipleVerbReading(r); });
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (!IsParticipleVerbReading(*r)) continue;
    TakeParticipleForm(i, *r);
    // Before the finite verb the participle stands as an adjective does,
    // so that the verb does not take it into its group.
    if (!copulaBefore) r->Parts[1].GrammarCode = "a";
  }
}

void Rule48HetBeforeNounGroup(std::int16_t i) {
  if (R(i + 1) == "d") {
    std::int16_t v = static_cast<std::int16_t>(i + 2);
    while (v < W() && C(v) == "n" && R(v) == "d") ++v;
    const bool neuter =
        v < W() && ((C(v) == "n" && R(v) == "D" && K(v) == "4") || (C(v + 1) == "n" && K(v + 1) == "4"));
    KeepOrMarked(i, neuter ? 't' : 'n');
    return;
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!Np(i, h, k)) return;
  const bool neuter = IsNeuterHead(h, k) || ArticleAfterPreposition(i, h, k) ||
                      (T(h + 1).StartsWith("-") &&
                       ((C(h + 1) == "n" && K(h + 1) == "4") || IsNeuterNoun(static_cast<std::int16_t>(h + 1))));
  KeepOrMarked(i, neuter ? 't' : 'n');
}

// "het" before a prepositional phrase that ends in a participle or an
// inflected adjective and a noun: "het in de handleiding beschreven
// voorbeeld", "het op de server geïnstalleerde pakket". The pronoun may
// stand before the phrase ("heeft het in de handleiding beschreven"), but
// then no noun follows the participle, so the noun makes "het" its article.
bool IsParticipleOrAttributeAt(std::int16_t q) {
  for (const TReading* r = FirstReadingOf(q); r != nullptr; r = r->Next) {
    const TTranslationPart& p = r->Parts[1];
    if (p.GrammarCode == "r" || (p.GrammarCode == "v" && prepass::IsParticipleChar(p.ParticipleKind()))) return true;
    if (p.GrammarCode == "a" && F(q).view().ends_with("e")) return true;
  }
  return false;
}

bool AttributeWithPhraseFollows(std::int16_t i) {
  if (!(i < W() - 3 && C(i + 1) == "p" && Sure(i + 1))) return false;
  // The phrase's own noun phrase: articles, adjectives, numerals and nouns,
  // at most a few of them.
  // The attribute stands right after the phrase's noun and before a noun
  // (or a word no dictionary knows) of its own.
  for (auto q = static_cast<std::int16_t>(i + 3); q < W() && q < i + 8; ++q) {
    const auto h = static_cast<std::int16_t>(q + 1);
    const bool nounAfter = (C(h) == "n" && Sure(h)) ||
                           (RC(h) == 0 && !F(h).view().empty() &&
                            std::isalpha(static_cast<unsigned char>(F(h).view()[0])) != 0);
    if (IsParticipleOrAttributeAt(q) && C(q - 1) == "n" && Sure(q - 1) && nounAfter) return true;
    if (!(IsOneOf(C(q), {"t", "a", "n"}) || IsParticipleOrAttributeAt(q))) return false;
  }
  return false;
}

// A word no dictionary knows after "het", in small letters and not shaped
// as a verb form (no ge- participle, no infinitive in -en), is a noun the
// article opens: an English term or a compound no dictionary holds ("ISP is
// het acronym voor ...", "Helaas zal het pakkettensysteem merken dat
// ..."). The pronoun "het" stands before a verb, an adverb or the clause's
// end, which the dictionaries know.
bool UnknownNounAfterHet(std::int16_t i) {
  const auto x = static_cast<std::int16_t>(i + 1);
  if (!(x < W() && RC(x) == 0 && CaseOf(x) == 0)) return false;
  const std::string_view f = F(x).view();
  if (f.size() < 4 || std::islower(static_cast<unsigned char>(f[0])) == 0) return false;
  // (Nor a finite verb the reading missed ("het bevat", "het
  // installeerd"), a superlative in -st, an adjective's ending, or "niks",
  // nothing.)
  for (const std::string_view ending : {"en", "st", "eerd", "eert", "baar", "lijk", "isch", "abel", "ibel", "ig"}) {
    if (f.ends_with(ending)) return false;
  }
  if (f == "bevat" || f == "omvat") return false;
  return !f.starts_with("ge") && f != "niks" && f.find('-') == std::string_view::npos;
}

// Rule 48, h): what is left: a neuter noun phrase after "het" makes it the
// article; with no noun after it, "het" after a verb is the pronoun, and
// "het" + adjective at a phrase end is the article of a nominalised
// adjective.
void Rule48HetOtherwise(std::int16_t i) {
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (Np(i, h, k)) {
    if (IsNeuterHead(h, k) || ArticleAfterPreposition(i, h, k)) KeepOrMarked(i, 't');
    return;
  }
  if (AttributeWithPhraseFollows(i)) {
    KeepOrMarked(i, 't');
  } else if (i > 1 && C(i - 1) == "p" && Sure(i - 1) && RC(i + 1) == 0 && !F(i + 1).view().empty() &&
      std::isalpha(static_cast<unsigned char>(F(i + 1).view()[0])) != 0) {
    // A word no dictionary knows after a preposition and "het" ("op het
    // schijfloos werkstation", "vanaf het internet") opens the noun phrase
    // of the article: the pronoun does not stand after a preposition.
    KeepOrMarked(i, 't');
  } else if (UnknownNounAfterHet(i)) {
    // The word is the noun the article opens, so that the clause's verb
    // after it keeps its place ("Het afschrijvingspercentage is 0,1").
    KeepOrMarked(i, 't');
    if (TReading* r = FirstReadingOf(i + 1)) {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = "1";
    }
  } else if (i > 1 && C(i - 1) == "v") {
    KeepOrMarked(i, 'n');
  } else if (C(i + 1) == "a" && i < W() - 1 &&
             (IsOneOf(F(i + 2), {",", "-"}) || i + 2 == W() || C(i + 2) == "p" || C(i + 2) == "v" ||
              Covers(i + 2, "a", "n"))) {
    KeepOrMarked(i, 't');
    if (i + 2 == W() - 1 && Covers(i + 2, "a", "n")) Keep(i + 2, 'n');
  } else {
    KeepOrMarked(i, 'n');
  }
}

// Rule 48: "het" as the article "the" or the pronoun "it".
void Rule48Het(std::int16_t i) {
  if (!(RC(i) > 1 && F(i) == "het")) return;
  if (i < W() - 1 && F(i + 1).view().starts_with('\\') && F(i + 1).Length() >= 2 && C(i + 2) == "n" &&
      Sure(static_cast<std::int16_t>(i + 2))) {
    // Before a command word kept as typed and its noun ("het \header-blok",
    // "met het \clef commando"): the article of that noun, which names the
    // command's block or kind; no pronoun stands before a command's name.
    KeepOrMarked(i, 't');
  } else if (i > 1 && i < W() - 1 && Has(i + 1, "v") && IsOneOf(F(i + 2), {",", ".", ";", ":", "?", "!", ")"}) &&
             IsOneOf(F(i - 1), {"als", "indien", "wanneer", "zodra", "nadat", "omdat", "tenzij", "zolang", "voordat",
                                "terwijl", "zodat", "dat", "of"})) {
    // "als het mislukt,", "omdat het werkt.": right after a conjunction that
    // opens a clause, "het" and one word before the clause ends are the
    // subject and its verb; a word that is also an adjective ("mislukt")
    // would otherwise make "het" an article with no noun.
    KeepOrMarked(i, 'n');
    KeepOrMarked(i + 1, 'v');
  } else if (CaseOf(i) != 2 && (CaseOf(i + 1) == 1 || CaseOf(i + 1) == 2)) {
    // a) Before a capitalised word: the article of a name.
    KeepOrMarked(i, 't');
  } else if (AdjectivesNameAndNeuterNounFollow(i)) {
    KeepOrMarked(i, 't');
  } else if (i > 1 && i < W() - 1 && Covers(i + 1, "a", "n") && C(i + 2) == "c" && C(i - 1) == "p") {
    // b) Preposition "het" adjective-or-noun + conjunction.
    const auto x = static_cast<std::int16_t>(i + 1);
    DeleteWalk(x, [](const TReading& r) { return r.Parts[1].GrammarCode == "a" && r.Parts[1].SemanticNumber == 0; });
    if (C(x) == "n" && K(x) == "4") KeepOrMarked(i, 't');
  } else if ((C(i + 1) == "v" && Sure(i + 1)) || F(i + 1) == "de" ||
             (F(i + 1) == "een" && !(F(i + 2) == "en" && F(i + 3) == "ander"))) {
    // c) Before a verb or another article: the pronoun ("duidt het een
    // procesgroep aan": it indicates a process group; "het een en ander"
    // is a phrase of its own).
    KeepOrMarked(i, 'n');
  } else if (i == 1 && ((Has(static_cast<std::int16_t>(i + 1), "a") && F(i + 1).view().ends_with("e")) ||
                        (C(i + 1) == "n" && Sure(i + 1) && K(i + 1) != "2" && CaseOf(i + 1) == 0 && R(i + 1) != "d" &&
                         !IsOneOf(F(i + 1), {"het", "dat", "dit", "wat", "iets", "niets", "alles"})))) {
    // Opening the sentence before an inflected adjective: the subject
    // pronoun would have its verb right after it, so "het" is the article
    // whatever gender the dictionary gives the noun ("Het nieuwe frontend
    // is ...", "Het belangrijkste frontend ..."); so is "het" before a
    // singular noun there ("Het koppelpunt is ...").
    KeepOrMarked(i, 't');
  } else if (ModifierBeforeNeuterNoun(i)) {
    KeepOrMarked(i, 't');
    NameBeforeNounIsNoun(static_cast<std::int16_t>(i + 1));
  } else if ((C(i + 1) == "n" || C(i + 1) == "a") && Sure(i + 1)) {
    // d) Before a noun or an adjective.
    Rule48HetBeforeNounGroup(i);
  } else if (i < W() - 1 && IsNul(C(i + 1)) && C(i + 2) == "n" && T(i + 2).StartsWith("-")) {
    // e) Before an emptied word and a hyphenated noun.
    KeepOrMarked(i, K(i + 2) == "4" ? 't' : 'n');
  } else if (i < W() - 1 && (R(i + 1) == "d" || R(i + 1) == "D")) {
    // f) Before a noun group whose head is a hyphenated noun.
    std::int16_t v = static_cast<std::int16_t>(i + 1);
    while (v < W() && (R(v) == "d" || R(v) == "D")) ++v;
    if (v < W() && C(v) == "n" && T(v).StartsWith("-")) KeepOrMarked(i, K(v) == "4" ? 't' : 'n');
  } else if (RC(i + 1) > 1 && Covers(i + 1, "a", "n") && i < W() - 1 &&
             (C(i + 2) == "v" || NextIsClauseBreak(static_cast<std::int16_t>(i + 1)))) {
    // g) Before an adjective-or-noun that ends the phrase: article + noun.
    KeepOrMarked(i, 't');
    KeepOrMarked(i + 1, 'n');
  } else {
    Rule48HetOtherwise(i);
  }
}

// Rule 49: an adjective-or-adverb before a verb is the adverb, before
// "zijn" the adjective.
void Rule49BeforeVerb(std::int16_t i) {
  if (!(RC(i) > 1 && Covers(i, "a", "d") && i < W() - 1 && C(i + 1) == "v")) return;
  KeepOrMarked(i, F(i + 1) == "zijn" ? 'a' : 'd');
}

// Rule 50: "zeer wel zijn dat": "very well be that".
void Rule50ZeerWel(std::int16_t i) {
  if (!(1 < i && i < W() - 1 && F(i) == "wel" && RC(i) > 1 && F(i - 1) == "zeer" && F(i + 1) == "zijn" &&
        F(i + 2) == "dat")) {
    return;
  }
  KeepOrMarked(i, 'd');
  KeepOrMarked(i + 1, 'v');
  KeepOrMarked(i + 2, '2');
  if (i > 2 && F(i - 2) == "het") KeepOrMarked(i - 2, 'n');
}

// Rule 51: an infinitive after "te" is marked as an infinitive.
void Rule51InfinitiveAfterTe(std::int16_t i) {
  if (!(i > 1 && C(i) == "v" && (IsInSemanticSet(S(i)) || L(i) == "zijn") &&
        EndsWithTe(static_cast<std::int16_t>(i - 1)))) {
    return;
  }
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v") r->Role = "i";
  }
}

// Rule 52: verb "en" X "het": X is a second verb when its form agrees with
// the first.
void Rule52VerbsJoinedByEn(std::int16_t i) {
  if (!(i > 2 && RC(i) > 1 && Has(i, "v") && F(i - 1) == "en" && F(i + 1) == "het" && C(i - 2) == "v" && Sure(i - 2))) {
    return;
  }
  const TReading* verb = FirstReadingOf(i);
  while (verb != nullptr && verb->Parts[1].GrammarCode != "v") verb = verb->Next;
  if (verb != nullptr && SemanticNumbersAgree(First(i - 2), 1, *verb, 1)) KeepOrMarked(i, 'v');
}

// Rule 53: "wie" after a preposition is the pronoun; after "met" it is
// "whom", and so after any other preposition that opens a relative clause on
// the noun before it or a question ("gebruikers voor wie Debian nieuw is":
// for whom Debian is new, ", aan wie": to whom, "Aan wie ...?"). After a
// verb or an adjective "wie" may be the subject of a clause of its own
// ("nuttig voor wie ze kent": for those who know them), and after "van" it
// may stand for an owner ("whose"): the rule leaves those alone.
void Rule53Wie(std::int16_t i) {
  if (!(C(i) == "p" && F(i + 1) == "wie")) return;
  const auto x = static_cast<std::int16_t>(i + 1);
  if (Has(x, "n")) {
    KeepOrMarked(x, 'n');
  } else {
    OnlyOne(x);
    Part1(x).GrammarCode = "n";
    Part1(x).ClassCode = "1";
  }
  const bool opensClause = i == 1 || (i > 1 && (C(i - 1) == "n" || F(i - 1) == ","));
  if (F(i) == "met" || (F(i) != "van" && opensClause)) Part1(x).Text = "whom";
}

// Rule 54: an all-capitals word in brackets is an abbreviation: written as
// typed.
void Rule54BracketedAbbreviation(std::int16_t i) {
  if (!(i < W() - 1 && F(i) == "(" && DecorationAt(i + 1) == 2 && F(i + 2) == ")")) return;
  const auto x = static_cast<std::int16_t>(i + 1);
  OnlyOne(x);
  SetText(x, F(x).view());
  TReading& r = First(x);
  r.Parts[1].GrammarCode = "d";
  for (int j = 2; j <= std::min<int>(r.PartsAllocated, kMaxParts); ++j) {
    r.Parts[j].Text = "*";
    r.Parts[j].GrammarCode = "d";
  }
}

// Rule 55: "ga om half" + number: "leave at half past".
// Dutch counts the half hour towards the next hour: "half acht" is half
// past seven. Every reading of word x whose part-1 text is an hour (1 to 12,
// in figures or in words) takes the hour before it.
void HourBeforeHalf(std::int16_t x) {
  static constexpr std::string_view kHours[] = {"twelve", "one",   "two",  "three", "four",   "five",  "six",
                                                "seven",  "eight", "nine", "ten",   "eleven", "twelve"};
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    const Str255 plain = GetPartText(x, r->Parts[1]);
    const std::string_view text = plain.view();
    for (int h = 1; h <= 12; ++h) {
      const std::string figures = std::to_string(h);
      if (text == kHours[h]) {
        SetPartText(x, 1, *r, kHours[h - 1]);
      } else if (text == figures) {
        SetPartText(x, 1, *r, h == 1 ? "12" : std::to_string(h - 1));
      } else {
        continue;
      }
      break;
    }
  }
}

// A destination after the time ("naar huis") keeps "ga" as "go".
bool IsDestination(long x) { return F(x) == "naar" || F(x).view().starts_with("naar "); }

void Rule55GaOmHalf(std::int16_t i) {
  if (!(i < W() - 1 && L(i) == "ga" && C(i) == "v")) return;
  // The dictionary's clock expressions join "om half acht" into one word
  // whose English already names the hour before ("at half past seven"):
  // only the verb is left to the rule.
  if (F(i + 1).view().starts_with("om half ") && C(i + 1) == "p") {
    if (!IsDestination(i + 2)) {
      OnlyOne(i);
      SetText(i, "leave");
    }
    return;
  }
  if (!(i < W() - 3 && F(i + 1) == "om" && F(i + 2) == "half" &&
        (C(i + 3) == "01" || (C(i + 3) == "a" && K(i + 3) == "3")) && !IsDestination(i + 4))) {
    return;
  }
  OnlyOne(i);
  SetText(i, "leave");
  OnlyOne(i + 1);
  SetText(i + 1, "at");
  OnlyOne(i + 2);
  SetText(i + 2, "half past");
  HourBeforeHalf(i + 3);
}

// Rule 56: an adjective, noun or verb between a preposition and "zijn" is
// the noun.
void Rule56BeforeZijn(std::int16_t i) {
  if (!(i > 1 && Covers(i, "a", "n", "v") && C(i - 1) == "p" && Sure(i - 1) && i < W() && F(i + 1) == "zijn" &&
        C(i + 1) == "v" && Sure(i + 1))) {
    return;
  }
  Keep(i, 'n');
}

// Rule 57: a noun-or-verb before "waarover" is the noun the relative clause
// is about; the word before it is its participle.
void Rule57BeforeWaarover(std::int16_t i) {
  if (!(Covers(i, "n", "v") && i < W() && F(i + 1) == "waarover")) return;
  Keep(i, 'n');
  const long x = i - 1;
  if (!(i > 1 && (Covers(x, "r", "v", "n") || Covers(x, "n", "v")))) return;
  if (Has(x, "r")) {
    KeepOrMarked(x, 'r');
    return;
  }
  auto isParticipleVerb = [](const TReading& r) {
    const TTranslationPart& p = r.Parts[1];
    return p.GrammarCode == "v" && p.SemanticNumber == 43 && p.ParticipleKind() == 'G' &&
           (r.FormCodes[1] == 5 || r.FormCodes[2] == 5);
  };
  bool any = false;
  for (const TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) any = any || isParticipleVerb(*r);
  if (!any) return;
  DeleteWalk(x, [&](const TReading& r) { return !isParticipleVerb(r); });
  for (TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
    if (isParticipleVerb(*r)) TakeParticipleForm(x, *r);
  }
}

// Rule 58: "met als" + a noun phrase without its article names what the
// thing has as its name, title or result: "met als computernaam tjener",
// "met als gevolg dat". English says "with the computer name tjener",
// "with the result that": "als" becomes the article. Before an article or
// a preposition ("zowel met als zonder") it stays.
void Rule58MetAls(std::int16_t i) {
  if (!(F(i) == "met" && C(i) == "p" && i < W() - 1 && F(i + 1) == "als")) return;
  const auto x = static_cast<std::int16_t>(i + 2);
  const bool bareNounPhrase = (C(x) == "n" || C(x) == "a") && Sure(x) && !IsOneOf(F(x), {"de", "het", "een"}) &&
                              !Has(x, "p") && !Has(x, "t") && !IsDutchSubjectPronoun(x);
  if (!bareNounPhrase) return;
  const auto a = static_cast<std::int16_t>(i + 1);
  OnlyOne(a);
  Part1(a).GrammarCode = "t";
  SetText(a, "the");
}

}  // namespace

void DutchPhraseRulesSecondGroup(std::int16_t i, const TSentenceWords& words) {
  const auto has = [&words](std::uint64_t bits) { return words.Any(bits); };
  Rule35AdjectiveOrAdverb(i);
  if (has(PhraseRuleWord("weer"))) Rule36Weer(i);
  Rule37SentenceStart(i);
  if (has(PhraseRuleWord("acht"))) Rule38Acht(i);
  Rule39PluralAfterNumeral(i);
  if (has(PhraseRuleWord("van"))) Rule40VanNames(i);
  if (has(PhraseRuleWord("al"))) Rule41Al(i);
  if (has(PhraseRuleWord("de"))) Rule42AfterDe(i);
  Rule43BetweenPrepositions(i);
  if (has(PhraseRuleWord("hoeveel") | PhraseRuleWord("te veel"))) Rule44Hoeveel(i);
  if (has(PhraseRuleWord("veel"))) Rule45Veel(i);
  Rule46AdjectiveBeforeNoun(i);
  if (has(PhraseRuleWord("zijn"))) Rule47Zijn(i);
  if (has(PhraseRuleWord("het"))) Rule48Het(i);
  NameAfterDeterminerBeforeNoun(i);
  LabelNumberAfterNoun(i);
  ParticipleAfterNounBeforePhrase(i);
  Rule49BeforeVerb(i);
  if (has(PhraseRuleWord("wel"))) Rule50ZeerWel(i);
  Rule51InfinitiveAfterTe(i);
  if (has(PhraseRuleWord("en"))) Rule52VerbsJoinedByEn(i);
  if (has(PhraseRuleWord("wie"))) Rule53Wie(i);
  if (has(PhraseRuleWord("("))) Rule54BracketedAbbreviation(i);
  Rule55GaOmHalf(i);
  if (has(PhraseRuleWord("zijn"))) Rule56BeforeZijn(i);
  if (has(PhraseRuleWord("waarover"))) Rule57BeforeWaarover(i);
  if (has(PhraseRuleWord("met")) && has(PhraseRuleWord("als"))) Rule58MetAls(i);
}

void DutchPhraseRulesSecondGroup(std::int16_t i) {
  TSentenceWords words;
  words.Collect();
  DutchPhraseRulesSecondGroup(i, words);
}

bool IsNameOfAFile(std::int16_t x) {
  const std::string_view f = F(x).view();
  return RC(x) <= 1 && C(x) == "d" && f.size() > 1 && f.back() != '.' &&
         (f.find('/') != std::string_view::npos || f.find('.') != std::string_view::npos);
}

}  // namespace zr
