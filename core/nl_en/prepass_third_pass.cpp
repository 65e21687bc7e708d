// The third pass of the Dutch pre-pass, groups 3.1 to 3.20: the readings of
// "te"-complements, "zijn", "dat", "voor", "worden"; the fixed translations
// of "deze", sentence-initial "in" and "als", "ruim", "of" and "waar"; the
// adjective/adverb words, first-person verb forms, nouns after "het" and
// gerunds after "bij".
//
// Groups 3.1 to 3.5 and 3.14 to 3.20 are independent; 3.2 and 3.3 form one
// chain (3.3 only when 3.2's entry fails), and so do 3.6 to 3.13 (the first
// group whose entry holds acts). Inside a group, rows a, b, c ... are
// alternatives tried in order.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/reflexives.h"
#include "core/model/part_text.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/phrase_rules.h"
#include "core/nl_en/prepass_notation.h"

namespace zr {

using namespace prepass;

namespace {

// 3.1: after "te" a verb outside the semantic set (a finite form) is not the
// infinitive "te" asks for: the word is no verb and "te" is not the marker.
void Group3_1AfterTe(std::int16_t i) {
  if (!(i > 1 && F(i - 1) == "te" && Has(i, "v") && F(i) != "zijn")) return;
  bool finiteVerb = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v" && !IsInSemanticSet(r->Parts[1].SemanticNumber)) finiteVerb = true;
  }
  if (!finiteVerb) return;
  if (N(i) > 1) Drop(i, 'v');
  Drop(i - 1, '1');
  if (G(i) == "r" && NextIsClauseBreak(i) && Has(i - 1, "p")) Drop(i - 1, 'p');
}

// 3.2: "zijn" as the possessive ("zijn boek") or the verb ("zij zijn").
bool Group3_2Zijn(std::int16_t i, const ShortString<80>& f0) {
  if (!(f0 == "zijn" && N(i) > 1 && F(WordCount) != "?" && Covers(i, "a", "v"))) return false;
  if (i == 1) {  // 3.2a
    Keep(i, 'a');
    return true;
  }
  const bool pluralSubjectBefore =
      (NoVerbFollows(i, 1) && G(i - 1) == "n" && C(i - 1) == "2") || (GL(i - 1) == "n" && CL(i - 1) == "2") ||
      IsCoordinatedNoun(static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(std::max(1, PartsOf(i - 1)))) ||
      (G(WordCount - 1) == "v" && IsParticipleChar(ParticipleChar(PartAt(WordCount - 1, 1))));
  if (G(i + 1) == "n" && !IsDutchSubjectPronoun(static_cast<std::int16_t>(i + 1)) && Sure(i + 1) &&
      MarkAt(i + 1) != "t" && !pluralSubjectBefore) {  // 3.2b
    Keep(i, 'a');
  } else if (i == WordCount - 1 && G(i - 1) != "v" && G(i - 1) != "w") {  // 3.2c
    if (F(i - 1) == "te") KeepOrMarked(i - 1, '1');
    Keep(i, 'v');
  } else if (i < WordCount - 1 && F(i - 1) == "in" && Covers(i + 1, "n", "v")) {  // 3.2d
    Keep(i - 1, 'p');
    Keep(i + 1, 'n');
    Keep(i, 'a');
  } else if (G(i + 1) == "t" || F(i + 1) == "mijn" || F(i + 1) == "jouw" || F(i + 1) == "zijn" || F(i + 1) == "haar" ||
             F(i + 1) == "onze" || F(i + 1) == "ons" || F(i + 1) == "uw" || F(i + 1) == "hun") {
    // A possessive goes with a noun, never with an article or another
    // possessive after it: "de kinderen zijn mijn kinderen" (are my children).
    Keep(i, 'v');
  } else if (G(i + 1) == "a" && !Has(i + 1, "n") &&
             (i + 2 >= WordCount || F(i + 2) == "," || NextIsClauseBreak(static_cast<std::int16_t>(i + 1)))) {
    // The possessive needs a noun to go with; an adjective that ends the
    // clause is the complement of the verb: "de huizen zijn groot".
    Keep(i, 'v');
  }
  return true;
}

// 3.3: "dat" as the pronoun ("dat is ...") or the conjunction.
void Group3_3Dat(std::int16_t i) {
  if (!(N(i) > 1 && L(i) == "dat")) return;
  if ((i == 1 && L(i + 1) == "zijn") || F(i + 1) == "was" || F(i + 1) == "kan") {  // 3.3a
    if (Has(i, "n")) Keep(i, 'n');
    if (Has(i + 1, "v")) Keep(i + 1, 'v');
  } else if ((i == 1 || G(i - 1) == "2") && G(i + 1) == "v" && Sure(i + 1) && SN(i + 1) == 38 &&
             !IsDutchSubjectPronoun(static_cast<std::int16_t>(i + 2))) {  // 3.3b
    // With a subject pronoun after the verb ("Dat hoeft u niet te doen")
    // the opening "dat" is the fronted object, not the subject.
    Keep(i, 'n');
  }
}

// "Dat zijn mijn kinderen": a demonstrative that opens the sentence before
// the plural "zijn" or "waren" stands for the plural complement, and English
// says "those" or "these" (Those are my children); "dat is" stays "that".
// "Het zijn vaak ontwikkelversies": "het" before the plural "zijn" stands
// for plural things as well, and English says "they" (They are often
// development versions). Not in a cleft sentence, whose "het" is "it" and
// whose relative clause follows ("Het zijn de gebruikers die beslissen": It
// is the users who decide).
void DemonstrativeBeforePluralBe(std::int16_t i) {
  if (!(i == 1 && (F(1) == "dat" || F(1) == "dit" || F(1) == "het") && (F(2) == "zijn" || F(2) == "waren") &&
        Has(2, "v"))) {
    return;
  }
  if (F(WordCount) == "?") return;
  if (F(1) == "het") {
    if (!Has(1, "n")) return;
    for (long k = 3; k <= WordCount; ++k) {
      if (In(F(k).view(), {"die", "dat", "wie", "welke", "wat"})) return;
    }
  }
  if (Has(1, "n")) Keep(1, 'n');
  Keep(2, 'v');
  OnlyOne(1);
  // (The verb's English form follows "they" in the last stage.)
  SetText(1, F(1) == "dat" ? "those" : F(1) == "het" ? "they" : "these");
}

// 3.4: "voor" before a noun phrase is the preposition. Before a singular
// subject pronoun the function-word pass decides, since "voor u ...
// installeert" opens a clause ("before you install ...").
void Group3_4Voor(std::int16_t i, const ShortString<80>& f0) {
  if (i < WordCount) {
    const std::string_view next = F(i + 1).view();
    if (next == "ik" || next == "jij" || next == "je" || next == "hij" || next == "u" || next == "men") return;
  }
  if (N(i) > 1 && f0 == "voor" && (Covers(i, "p", "2") || Covers(i, "p", "2", "n")) && i > 1 && IsNounPhraseAfter(i) &&
      F(i - 1) != ",") {
    KeepOrMarked(i, 'p');
  }
}

// 3.5: "worden" after "de" or an adjective is the noun ("het worden").
void Group3_5Worden(std::int16_t i, const ShortString<80>& f0) {
  if (!(i > 1 && f0 == "worden" && Covers(i, "n", "v"))) return;
  Position back(i, 1);
  back.Back();
  if (!back.AtEdge() && (F(back.w) == "de" || back.Code() == "a")) {
    Keep(i, 'n');
  } else {
    Keep(i, 'v');
  }
}

// 3.6 "deze": "these" before a plural noun, "this" before any other noun.
void Group3_6Deze(std::int16_t i) {
  Position p(i + 1, 1);
  while (!p.AtEdge() && p.Code() == "a") p.Forward();
  if (p.AtEdge() || p.Code() != "n") return;
  Position q = p;
  q.Forward();
  // The second of two nouns at a clause end is the head.
  if (!q.AtEdge() && q.Code() == "n" && NextIsClauseBreak(q.w)) p = q;
  const ShortString<1>& classCode = p.Part().ClassCode;
  const char c = classCode.Length() >= 1 ? classCode[1] : '\0';
  DeleteWalk(i, [i, c](const TReading& r) {
    const Str255 t = GetPartText(i, r.Parts[1]);
    return (t == "these" && c != '2') || (t == "this" && c == '2');
  });
}

// "Als root kunt u ...", "Als beheerder moet u ...": a sentence that opens
// with "als", a noun and then a finite verb with its subject pronoun after
// it opens with "as" + a noun; a conditional clause ends in its own verb
// before the main clause ("Als het regent, blijft hij thuis").
bool AlsNounBeforeMainClause() {
  if (WordCount < 5 || F(2) == "het" || F(2) == "er") return false;
  const std::string_view second = F(2).view();
  for (std::string_view pronoun : {"ik", "jij", "je", "hij", "zij", "ze", "wij", "we", "u", "men", "jullie"}) {
    if (second == pronoun) return false;
  }
  if (!(N(2) == 0 || G(2) == "n" || G(2) == "t" || G(2) == "a")) return false;
  long verb = 3;
  while (verb < WordCount && !Has(verb, "v") && (N(verb) == 0 || G(verb) == "n" || G(verb) == "a")) ++verb;
  if (!(verb < WordCount && Has(verb, "v"))) return false;
  const std::string_view after = F(verb + 1).view();
  for (std::string_view pronoun : {"ik", "jij", "je", "hij", "zij", "ze", "wij", "we", "u", "men", "jullie"}) {
    if (after == pronoun) return true;
  }
  return false;
}

// 3.6 to 3.13: one chain; the first group whose entry holds acts.
void Groups3_6To3_13(std::int16_t i, const ShortString<80>& f0) {
  if (N(i) > 1 && f0 == "deze") {  // 3.6
    Group3_6Deze(i);
  } else if (i == 1 && N(1) > 1 && F(1) == "in") {  // 3.7
    Keep(1, 'p');
  } else if (i == 1 && N(1) > 1 && F(1) == "als" && !AlsNounBeforeMainClause()) {  // 3.8
    OnlyOne(1);
    SetText(1, "if");
  } else if (i < WordCount - 1 && F(i) == "ruim" && (G(i + 1) == "01" || (G(i + 1) == "a" && C(i + 1) == "3"))) {
    // 3.9: "ruim" before a number is "over", never capitalised.
    OnlyOne(i);
    SetStoredText(i, "over");
    SetG(i, "d");
  } else if (F(i) == "door" && N(i) > 1 && (G(i + 1) == "n" || IsNounPhraseAfter(i))) {  // 3.10
    KeepOrMarked(i, 'p');
  } else if (i > 2 && F(i) == "of" && G(i - 1) == "v" && IsInSemanticSet(SN(i - 1)) && F(i - 2) == "om te") {
    // 3.11: "om te vragen of ..." is "to ask whether ...".
    OnlyOne(i);
    SetText(i, "whether");
    SetG(i, "2");
  } else if (N(i) > 1 && F(i) == "bij") {  // 3.12
    Position back(i, 1);
    back.Back();
    if (back.AtEdge()) {
      Keep(i, 'p');
    } else if (back.Code() == "a" || F(back.w) == "de" || F(back.w) == "een") {
      // After a determiner, a pronoun or an adverb that is no article, a
      // noun phrase after "bij" is its object: "zoals dit bij de lijst het
      // geval was", "die bij naam genoemd wordt", "enkel bij versies"; the
      // noun "bee" stands before a verb or a break ("de grote bij is").
      Position ahead(i, 1);
      ahead.Forward();
      const std::string_view next = ahead.AtEdge() ? std::string_view() : F(ahead.w).view();
      const bool nounPhraseAfter = !ahead.AtEdge() && (next == "de" || next == "het" || next == "een" ||
                                                      ahead.Code() == "a" || ahead.Code() == "n");
      Keep(i, nounPhraseAfter && back.Code() == "a" ? 'p' : 'n');
    } else {
      Position ahead(i, 1);
      ahead.Forward();
      if ((!ahead.AtEdge() && ahead.Code() == "a") || F(ahead.w) == "de" || F(ahead.w) == "een" ||
          F(ahead.w) == "het") {
        Keep(i, 'p');
      }
    }
  } else if (F(WordCount) == "?" && L(1) == "waar") {  // 3.13a
    if (N(1) > 1) {
      OnlyOne(1);
      SetText(1, "where");
    }
    if (L(2) == "zijn") {
      Keep(2, 'v');
      if (N(2) > 1) DeleteWalk(2, [](const TReading& r) { return r.Parts[1].DictionaryText == "have"; });
    }
  } else if (F(1) == "er" && N(1) > 1 && G(2) == "v") {  // 3.13b
    DeleteWalk(1, [](const TReading& r) { return r.Parts[1].DictionaryText != "there"; });
  }
}

// 3.14: "kan" without "ik" is the modal "can", not "ken" (to know).
void Group3_14Kan(std::int16_t i, const TSentenceWords& words) {
  if (F(i) == "kan" && N(i) > 1 && NoIk(i, words)) {
    DeleteWalk(i, [](const TReading& r) { return r.Parts[1].GrammarCode == "v" && AuxKind(r.Parts[1]) != 'm'; });
  }
}

// 3.15: before "zijn", an adjective/adverb/verb word is no plain verb form.
void Group3_15BeforeZijn(std::int16_t i) {
  if (N(i) > 1 && Covers(i, "a", "d", "v") && F(i + 1) == "zijn") {
    DeleteWalk(i, [](const TReading& r) {
      const TTranslationPart& p = r.Parts[1];
      return p.GrammarCode == "v" && p.SemanticNumber == 0 && !IsParticipleChar(ParticipleChar(p));
    });
  }
}

// 3.16: adjective or adverb, by the word after it.
void Group3_16AdjectiveOrAdverb(std::int16_t i) {
  if (!(N(i) > 1 && Covers(i, "a", "d"))) return;
  if (G(i + 1) == "n" && Sure(i + 1)) {  // 3.16a
    Keep(i, 'a');
  } else if (G(i + 1) == "v" && Sure(i + 1)) {  // 3.16b
    if (L(i + 1) == "zijn" && i > 1 && F(i - 1) == "het") {
      Keep(i, 'a');
    } else {
      Keep(i, 'd');
    }
  } else if ((G(i + 1) == "c" && Sure(i + 1) && i < WordCount - 1 && G(i + 2) == "n" && Sure(i + 2)) ||
             (i < WordCount - 2 && IsNul(G(i + 1)) && G(i + 2) == "c" && G(i + 3) != "a" && Sure(i + 3))) {  // 3.16c
    Keep(i, 'd');
  } else if (i > 1 && F(i - 1) == "een" && Covers(i + 1, "a", "n") && NextIsClauseBreak(i + 1)) {  // 3.16d
    Keep(i - 1, 't');
    Keep(i, 'a');
    Keep(i + 1, 'n');
  }
}

// A participle of a verb whose perfect takes "zijn", right after a form of
// "zijn" and closing its clause, is that perfect, no adjective: "De
// installatie is mislukt" (has failed, not "is failed").
void ZijnPerfectParticiple(std::int16_t i) {
  if (!(i > 1 && N(i) > 1 && Covers(i, "a", "v") && NextIsClauseBreak(i))) return;
  if (!grammar::IsOneOf(F(i - 1), {"is", "was", "zijn", "waren"})) return;
  bool perfect = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    const TTranslationPart& p = r->Parts[1];
    const char kind = p.AuxiliaryKind();
    perfect = perfect || (p.GrammarCode == "v" && (kind == 'S' || kind == '&') && IsParticipleChar(ParticipleChar(p)));
  }
  if (perfect) DeleteWalk(i, [](const TReading& r) { return r.Parts[1].GrammarCode == "a"; });
}

// An adjective never describes a pronoun: an adjective-or-verb word right
// before a subject pronoun is the verb put before its subject ("Wilde u de
// optie gebruiken?": did you want to; "Leeg je de map?").
void AdjectiveOrVerbBeforeSubjectPronoun(std::int16_t i) {
  if (!(N(i) > 1 && i < WordCount - 1 && Covers(i, "a", "v"))) return;
  if (!grammar::IsOneOf(F(i + 1), {"ik", "jij", "je", "u", "hij", "wij", "we", "men"})) return;
  Keep(i, 'v');
}

// 3.17: a first-person singular verb form ("loop") stands only next to "ik".
void Group3_17FirstPerson(std::int16_t i, const TSentenceWords& words) {
  if (!(N(i) > 1 && Has(i, "v") && NoIk(i, words) && F(i + 1) != "jij" && F(i + 1) != "je")) return;
  if (i == 1 && NoVerbFollows(1, 1)) return;
  // An opening verb whose particle stands later in the sentence is the
  // imperative, also before a clause with verbs of its own ("Geef deze optie
  // op om ... aan te maken", "Voer het commando uit als ...").
  if (i == 1 && HasParticleVerb(FirstReadingOf(1))) return;
  // So is the stem right after the comma of an opening condition, with
  // "dan" or its object after it ("Als het werkt, voer dan het commando
  // uit": then run the command).
  if (i > 3 && F(i - 1) == "," && grammar::IsOneOf(F(1), {"als", "indien", "wanneer", "zodra", "mocht"}) &&
      (grammar::IsOneOf(F(i + 1), {"dan", "de", "het", "een"}) || G(i + 1) == "t")) {
    return;
  }
  if (F(WordCount) == "!" && i > 1 && F(i - 1) == "," && NoVerbPrecedes(i, 1)) return;
  if (i > 1 && G(i - 1) == "c" && G(1) == "v" && SN(1) == 0) return;
  // An opening adjective-or-verb word before a preposition or an article is
  // the imperative as often ("Druk op Enter om ...", "Leeg de map en ..."):
  // the verb reading stays for the rules that know the verb's preposition.
  const bool adjectiveOrVerbFirst = Covers(i, "a", "v") && (G(i + 1) == "p" || G(i + 1) == "t");
  const bool nounOrVerbFirst =
      (Covers(i, "n", "v") || Covers(i, "n", "v", "a") || adjectiveOrVerbFirst) && i == 1 && G(i + 1) != "v";
  const auto firstPerson = [nounOrVerbFirst](const TReading& r) {
    const TTranslationPart& p = r.Parts[1];
    const char kind = AuxKind(p);
    return p.GrammarCode == "v" && kind != 'm' && kind != 'h' &&
           (r.FormCodes[1] == 0 || r.FormCodes[1] == 1 || p.EntryCode2.Length() == 0) && r.Lemma != "zijn" &&
           !EndsWith(r.Lemma.view(), "t") && p.SemanticNumber == 0 &&
           !(r.FormCodes[5] == 5 && ParticipleChar(p) == 'G') && !nounOrVerbFirst;
  };
  DeleteWalk(i, firstPerson);
}

// 3.18: after "het" a noun is neuter and no infinitive is a verb.
void Group3_18AfterArticle(std::int16_t i) {
  if (!(i > 1 && Has(i, "n") && RoleAt(i) != "d" && SN(i) == 0 && PartsOf(i - 1) == 1 &&
        (F(i - 1) == "het" || F(i - 1) == "de"))) {
    return;
  }
  const bool het = F(i - 1) == "het";
  DeleteWalk(i, [het](const TReading& r) {
    const TTranslationPart& p = r.Parts[1];
    return het && ((p.GrammarCode == "n" && p.ClassCode != "4") ||
                   (p.GrammarCode == "v" && IsInSemanticSet(p.SemanticNumber)));
  });
}

// 3.19: a word of role D is a noun.
void Group3_19RoleD(std::int16_t i) {
  if (i > 1 && RoleAt(i) == "D" && Has(i, "n")) KeepOrMarked(i, 'n');
}

// 3.20: "bij" + infinitive is "while ...ing": "bij" is hidden and the verb
// becomes a gerund.
void Group3_20BijGerund(std::int16_t i) {
  if (!(i > 1 && G(i) == "v" && Sure(i) && IsInSemanticSet(SN(i)) && G(i - 1) == "p" && F(i - 1) == "bij")) return;
  OnlyOne(i - 1);
  SetG(i - 1, "d");
  SetStoredText(i - 1, "*");
  VerbsOfSetBecomeGerunds(i);
}

// "dat" at word k opens a clause: no noun of its own follows it, as one
// would after the determiner ("voor dat pakket").
bool DatOpensClause(long k) {
  if (!(k < WordCount - 1 && F(k) == "dat")) return false;
  const auto next = static_cast<std::int16_t>(k + 1);
  return IsDutchSubjectPronoun(next) || F(next) == "er" || F(next) == "de" || F(next) == "het" || F(next) == "een" ||
         !Has(next, "n");
}

// 3.36: "er" with a preposition before a "dat" clause ("Houd er
// rekening mee dat ...", "Zorg er voor dat ...", "ervoor dat", "Ik ben er
// zeker van dat ...") stands for that clause, which English joins to the
// verb or adjective directly: "er" and the preposition write nothing.
void Group3_36ErPrepositionBeforeDat(std::int16_t i) {
  if (i <= 1) return;
  // The verbs that close the clause may stand between ("er rekening mee
  // houden dat"), or the empty place of one a phrase took over.
  long d = i + 1;
  while (d < WordCount - 1 && d <= i + 2 && (F(d).Empty() || Has(d, "v"))) ++d;
  if (!DatOpensClause(d)) return;
  // Not "ertoe" nor "ervan": "leidt ertoe dat" (leads to it that) and "gaat
  // ervan uit dat" need more than the bare clause.
  if (grammar::IsOneOf(F(i), {"ervoor", "eraan", "erop", "ermee", "erover"})) {
    Hide(i);
    return;
  }
  if (!grammar::IsOneOf(F(i), {"voor", "aan", "op", "mee", "over", "van"})) return;
  // The "er" a few words back in the same clause, inside it: never the "er"
  // before a verb of "er is", "er zijn".
  for (long e = i - 1; e > 1 && e >= i - 5; --e) {
    if (F(e) == "," || F(e) == "dat" || G(e) == "2") return;
    if (F(e) != "er") continue;
    if (G(e + 1) == "v") return;
    Hide(e);
    Hide(i);
    return;
  }
}

// No noun phrase of its own stands between word i and the verb, relative
// pronoun or clause start before it: only adverbs, "te" and prepositional
// phrases ("moeten in deze volgorde", "die in het archief", "kan").
bool NoObjectBefore(std::int16_t i) {
  bool inPhrase = false;  // walking back through a noun phrase
  for (long k = i - 1; k >= 1; --k) {
    if (F(k) == "," || F(k) == "die" || F(k) == "dat" || F(k) == "om" || G(k) == "2" || (G(k) == "v" && Sure(k))) {
      return !inPhrase;
    }
    if (G(k) == "p") {
      inPhrase = false;
    } else if (G(k) == "n" || G(k) == "t" || G(k) == "a" || G(k) == "01") {
      inPhrase = true;
    } else if (!(G(k) == "d" || F(k) == "te")) {
      return false;
    }
  }
  return !inPhrase;
}

// 3.37: "voorkomen" is to occur where it takes no object ("moeten in deze
// volgorde voorkomen", "die in het archief voorkomen", "kan voorkomen",
// "voorkomen in oude versies") and to prevent where it does ("om fouten te
// voorkomen", "voorkomen dat").
void Group3_37VoorkomenOccurs(std::int16_t i) {
  if (!(F(i) == "voorkomen" && N(i) > 1 && F(i + 1) != "dat")) return;
  bool occurs = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (r->Parts[1].DictionaryText == "occur") occurs = true;
  }
  if (!occurs || !(F(i + 1) == "in" || NoObjectBefore(i))) return;
  DeleteWalk(i, [](const TReading& r) { return r.Parts[1].DictionaryText == "prevent"; });
}

}  // namespace

void PrePassThirdPassGroups(std::int16_t i, const ShortString<80>& f0, const TSentenceWords& words) {
  const auto has = [&words](std::uint64_t bits) { return words.Any(bits); };
  if (has(PhraseRuleWord("te"))) Group3_1AfterTe(i);
  // 3.2 answers "no" without "zijn", and 3.3 runs.
  if (!(has(PhraseRuleWord("zijn")) && Group3_2Zijn(i, f0))) Group3_3Dat(i);
  DemonstrativeBeforePluralBe(i);
  if (has(PhraseRuleWord("voor"))) Group3_4Voor(i, f0);
  if (has(PhraseRuleWord("worden"))) Group3_5Worden(i, f0);
  Groups3_6To3_13(i, f0);
  if (has(PhraseRuleWord("kan"))) Group3_14Kan(i, words);
  if (has(PhraseRuleWord("zijn"))) Group3_15BeforeZijn(i);
  Group3_16AdjectiveOrAdverb(i);
  ZijnPerfectParticiple(i);
  AdjectiveOrVerbBeforeSubjectPronoun(i);
  Group3_17FirstPerson(i, words);
  if (has(PhraseRuleWord("het") | PhraseRuleWord("de"))) Group3_18AfterArticle(i);
  Group3_19RoleD(i);
  if (has(PhraseRuleWord("bij"))) Group3_20BijGerund(i);
  if (has(PhraseRuleWord("dat"))) Group3_36ErPrepositionBeforeDat(i);
  Group3_37VoorkomenOccurs(i);
}

}  // namespace zr
