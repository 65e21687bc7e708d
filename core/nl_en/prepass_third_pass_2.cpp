// The third pass of the Dutch pre-pass, groups 3.21 to 3.35. Most decide
// whether a word that can be a noun or a verb (or an adjective) is one or
// the other, by the words around it: a finite verb or modal earlier in the
// clause, an article or a preposition before it, "te" before it, a plural
// subject after a comma, "ik". Two turn a verb after "het" (and after "aan
// het") into an English gerund.
//
// Group 3.21 is one decision tree for noun-or-verb words, with 3.21z for
// adjective-or-noun words when its entry fails. Groups 3.22 to 3.35 are
// independent, except that 3.25 to 3.27 run only under the entry of 3.25.
#include "core/model/clause_word_tests.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/prepass_notation.h"

namespace zr {

using namespace prepass;

namespace {

// A modal before an infinitive of its own ("het moeten doen", "het kunnen
// lezen") is part of a verb cluster with "het" as its object, not a gerund.
bool ModalBeforeInfinitive(long k) { return PartAt(k, 1).AuxiliaryKind() == 'm' && G(k + 1) == "v"; }

bool IsFiniteModal(long k) { return k >= 1 && G(k) == "v" && Sure(k) && AuxKind(PartAt(k, 1)) == 'm'; }

}  // namespace

// "het" right after a finite modal, or after the subject pronoun that
// follows an inverted one, is the subject or the object of the infinitive
// after it ("dan zal het werken", "ik zal het lezen", "nu kunt u het
// wijzigen"), never the article of a gerund. So is "het" after an inverted
// modal's subject noun with its article when the infinitive closes the
// clause ("daarna moet de beheerder het wijzigen": after that the
// administrator must change it); with a phrase after it the infinitive may
// still be a gerund ("moet de beheerder het wijzigen van bestanden
// toestaan").
bool HetIsObjectAfterModal(std::int16_t h) {
  if ((h > 1 && IsFiniteModal(h - 1)) ||
      (h > 2 && IsDutchSubjectPronoun(static_cast<std::int16_t>(h - 1)) && IsFiniteModal(h - 2))) {
    return true;
  }
  const long after = h + 2;
  const bool infinitiveCloses = after >= WordCount || grammar::IsOneOf(F(after), {".", ",", ";", ":", "!", "?", ")"});
  if (!(infinitiveCloses && h > 3 && G(h - 1) == "n" && Sure(h - 1) &&
        !IsDutchSubjectPronoun(static_cast<std::int16_t>(h - 1)))) {
    return false;
  }
  long k = h - 2;
  while (k > 1 && G(k) == "a") --k;
  return k > 1 && G(k) == "t" && grammar::IsOneOf(F(k), {"de", "het", "een", "dit", "deze", "die", "dat"}) &&
         IsFiniteModal(k - 1);
}

namespace {

// Walk back to a verb: from (i, 1) back until the edge or a part of code
// "2" (a subordinator) or "v".
Position WalkBackToVerb(std::int16_t i) {
  Position p(i, 1);
  do {
    p.Back();
  } while (!p.AtEdge() && p.Code() != "2" && p.Code() != "v");
  return p;
}

// 3.21 step 4: after a quantity word, "te weinig" or a preposition.
void Group3_21AfterQuantityOrPreposition(std::int16_t i) {
  if (G(i - 1) == "p" && F(i - 1) == "bij") {
    if (HasVerbReadingInSet(i)) {
      OnlyOne(i - 1);
      SetG(i - 1, "d");
      SetStoredText(i - 1, "*");
      KeepOrMarked(i, 'v');
      VerbsOfSetBecomeGerunds(i);
    } else {
      KeepOrMarked(i, 'n');
    }
  } else if (HasVerbReadingInSet(i)) {
    KeepOrMarked(i, FindInfinitiveMarker(i) != 0 ? 'v' : 'n');
  } else {
    KeepOrMarked(i, 'n');
  }
}

// 3.21 step 5: a verb earlier in the clause that governs an infinitive.
void Group3_21VerbBefore(std::int16_t i) {
  const Position p = WalkBackToVerb(i);
  if (p.AtEdge() || p.Code() != "v") return;
  const bool adjectiveOrGeenBefore = (G(i - 1) == "a" && Sure(i - 1)) || F(i - 1) == "geen";
  if (!adjectiveOrGeenBefore &&
      (AuxKind(p.Part()) == 'm' || L(p.w) == "zull" || (L(p.w) == "word" && (i == WordCount - 1 || F(i + 1) == ",")) ||
       IsBareInfinitiveVerb(p.w) || IsPerceptionVerb(p.w) || IsPostureVerb(p.w) || IsTeInfinitiveVerb(p.w))) {
    KeepOrMarked(i, 'v');
  } else if (IsAuxiliaryVerbAt(p.w, p.k) && G(i + 1) == "v" && ParticipleChar(PartAt(i + 1, 1)) == 'g' &&
             NextIsClauseBreak(static_cast<std::int16_t>(i + 1))) {
    KeepOrMarked(i, 'n');
  }
}

bool IsPluralishClass(const ShortString<1>& c) { return c == "2" || c == "6" || c == "8"; }

// 3.21 row 6f: after a sure word.
void Group3_21Row6f(std::int16_t i) {
  if (G(i - 1) == "v" && AuxKind(PartAt(i - 1, 1)) == 'm') {
    KeepOrMarked(i, 'v');
    return;
  }
  const ShortString<29>& text = PartAt(i, 1).Text;
  if (G(i - 1) == "n" && !(text.Length() >= 1 && text[1] == '-') && !HasReadingMarkD(i) && CaseOf(i) != 1 &&
      (G(i + 1) != "v" || !NextIsClauseBreak(static_cast<std::int16_t>(i + 1)))) {
    KeepOrMarked(i, 'v');
    return;
  }
  // Back past verbs of the semantic set (infinitives), to a finite verb or
  // "hebben", "zijn", "worden".
  Position p(i, 1);
  do {
    p.Back();
  } while (!p.AtEdge() && p.Code() != "2" &&
           !(p.Code() == "v" &&
             (!IsInSemanticSet(p.Part().SemanticNumber) || L(p.w) == "hebb" || L(p.w) == "zijn" || L(p.w) == "word")));
  if (!p.AtEdge() && p.Code() == "v" && AuxKind(p.Part()) == 'm') KeepOrMarked(i, IsGeVerbAt(i, 1) ? 'n' : 'v');
}

// Some noun reading of word i is not neuter singular: "de" or "die" may
// stand before it.
bool HasCommonOrPluralNounReading(std::int16_t i) {
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    const TTranslationPart& p = r->Parts[1];
    if (p.GrammarCode == "n" && p.ClassCode != "4") return true;
  }
  return false;
}

// 3.21 step 6: the word before decides.
void Group3_21WordBefore(std::int16_t i) {
  if (!Covers(i, "n", "v")) return;
  if (F(i - 1) == "te" && !HasReadingMarkD(i) && !HasNounMarkedReading(i)) {  // 6a
    KeepOrMarked(i - 1, '1');
    KeepOrMarked(i, 'v');
    return;
  }
  // "die" and "deze" never determine a neuter singular noun, and a verb's
  // infinitive as a noun is one ("het bestaan"): after them such a word is
  // the verb of a relative clause or of the pronoun ("parameters, die
  // bestaan uit ...", "die werken").
  if ((F(i - 1) == "die" || F(i - 1) == "deze") && !HasCommonOrPluralNounReading(i)) {
    KeepOrMarked(i, 'v');
    return;
  }
  if (F(i - 1) == "de" || F(i - 1) == "geen" || F(i - 1) == "in" || F(i - 1) == "van" || GL(i - 1) == "p") {  // 6b
    KeepOrMarked(i, 'n');
    return;
  }
  if (UsedPartsOf(i - 1) == 1 && Sure(i - 1) && (G(i - 1) == "a" || G(i - 1) == "01")) {  // 6c
    KeepOrMarked(i, 'n');
    return;
  }
  if (F(i - 1) == "," && ((G(i + 1) == "n" && IsPluralishClass(C(i + 1))) ||
                          (i < WordCount - 2 && G(i + 1) == "t" && G(i + 2) == "n" && IsPluralishClass(C(i + 2))))) {
    KeepOrMarked(i, 'v');  // 6d
    return;
  }
  // 6e: "(aan) het lopen" is "running"
  if (PartsOf(i - 1) == 1 && F(i - 1) == "het" && !HetIsObjectAfterModal(static_cast<std::int16_t>(i - 1))) {
    OnlyOne(i - 1);
    SetG(i - 1, "t");
    SetStoredText(i - 1, "*");
    KeepOrMarked(i, 'v');
    if (i > 2 && F(i - 2) == "aan") {
      OnlyOne(i - 2);
      SetG(i - 2, "d");
      SetStoredText(i - 2, "*");
    }
    Gerund(i);
  }
  if (Sure(i - 1)) {
    Group3_21Row6f(i);  // 6f
  } else {
    const Position p = WalkBackToVerb(i);  // 6g
    if (!p.AtEdge() && p.Code() == "v" && (AuxKind(p.Part()) == 'm' || L(p.w) == "zull")) KeepOrMarked(i, 'v');
  }
}

// "je" and "jullie" before a noun may be the possessive ("je werk"), but
// they are the subject or the object pronoun where a pronoun follows them
// ("als je iets tekent", "kun je hem exporteren", "maak je het
// beschikbaar": those stand as no noun's determiner), and after a finite
// verb that is not the clause's first word: the verb second after an
// opening phrase with its subject right after it ("dan verlies je de
// scherpte", "maak je vanzelf een laag"), its subject not before it. A modal or auxiliary is finite
// and takes its subject there also at the clause start ("Kun je ...",
// "Heb je je werk opgeslagen?"); an instruction's verb there takes an
// object that "je" may determine ("Open je afbeelding", "en sla je werk op").
// "je" opening a subordinate clause of a text that addresses its reader is
// its subject ("Als je notatie nodig hebt", "hoe je prachtig geprinte
// muziek maakt", "Als je vijf minuten uittrekt"), where the clause shows a
// verb only "je" agrees with (hebt, bent, kunt, wilt, zult) or a verb in
// "-t" past more than one word after "je" (the possessive's noun would be
// the subject: "als je bestand groot is", "als je computer opstart"); a
// verb only a third person takes keeps the possessive.
bool JeOpensSubordinateClause(std::int16_t i) {
  if (!(i > 1 && F(i) == "je" &&
        grammar::IsOneOf(F(i - 1),
                         {"als", "hoe", "dat", "wat", "waar", "wanneer", "omdat", "zodat", "zodra", "terwijl", "nadat",
                          "voordat", "tenzij", "totdat", "indien", "waarmee", "waarin", "waarop", "waarvoor"}))) {
    return false;
  }
  bool secondPerson = false;
  for (std::int16_t k = i + 1; k <= WordCount; ++k) {
    const std::string_view f = F(k).view();
    if (In(f, {",", ";", ":", ".", "?", "!", "(", ")"})) break;
    if (In(f, {"is", "heeft", "kan", "wil", "zal", "was", "had", "kon", "wilde", "zou", "wordt", "werd", "zijn",
               "hebben", "worden", "kunnen", "willen", "zullen"})) {
      return false;
    }
    if (In(f, {"hebt", "bent", "kunt", "wilt", "zult"})) secondPerson = true;
    if (k > i + 2 && Has(k, "v") && f.size() > 3 && f.back() == 't' && !f.starts_with("ge")) secondPerson = true;
  }
  return secondPerson;
}

bool JeIsThePronoun(std::int16_t i) {
  if (!(F(i) == "je" || F(i) == "jullie")) return false;
  if (JeOpensSubordinateClause(i)) return true;
  if (i < WordCount && grammar::IsOneOf(F(i + 1), {"iets",   "niets", "alles", "hem",  "haar", "het", "ze",   "zich",
                                                   "dat",    "dit",   "die",   "deze", "er",   "wat", "zelf", "vanzelf",
                                                   "elkaar", "ons",   "jou",   "me",   "mij",  "hen", "hun"})) {
    return true;
  }
  if (!(i > 1 && G(i - 1) == "v" && Sure(i - 1))) return false;
  // A subject before the verb ("Je kan je eigen sneltoetsen toevoegen", "De
  // gebruiker kan je werk openen"): the verb is not inverted.
  if (i > 2 && (IsDutchSubjectPronoun(static_cast<std::int16_t>(i - 2)) ||
                (G(i - 2) == "n" && (i == 3 || (i == 4 && (G(1) == "t" || G(1) == "a")))))) {
    return false;
  }
  if (AuxKind(PartAt(i - 1, 1)) == 'm' || IsAuxiliaryKindAt(static_cast<std::int16_t>(i - 1), 1)) return true;
  return i > 2 && !grammar::IsOneOf(F(i - 2), {",", ";", ":", "(", "-", "en", "of", "maar", "\"", "'"}) &&
         G(i - 2) != "2";
}

// 3.21z: adjective or noun.
void Group3_21zAdjectiveOrNoun(std::int16_t i) {
  if (!(N(i) > 1 && Covers(i, "a", "n"))) return;
  if (JeIsThePronoun(i)) {
    KeepOrMarked(i, 'n');
    return;
  }
  // "je" or "jullie" right after the verb that opens a question is its
  // subject, not the possessive of the noun after it (Drink je koffie?).
  if (i == 2 && F(WordCount) == "?" && (F(i) == "je" || F(i) == "jullie") && G(1) == "v" && Sure(1)) {
    KeepOrMarked(i, 'n');
    return;
  }
  if (F(i + 1) == "wier") {
    KeepOrMarked(i, 'n');
    return;
  }
  // An article, this word, then a number that names it: the number is the
  // noun's value or name, not a noun the word describes ("de waarde nul",
  // "de waarde 0": the value zero, not "the worth zero").
  if (i > 1 && G(i - 1) == "t" && Sure(i - 1) &&
      (G(i + 1) == "01" || grammar::IsOneOf(F(i + 1), {"nul", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht",
                                                       "negen", "tien", "honderd", "duizend"}))) {
    KeepOrMarked(i, 'n');
    return;
  }
  Position p(i + 1, 1);
  while (!p.AtEdge() && (p.Code() == "a" || p.Code() == "r") && Sure(p.w)) p.Forward();
  if (!p.AtEdge() && p.Code() == "n" && Sure(p.w)) {
    if (i > 1 && G(i - 1) == "a" && Sure(i - 1) && EndsWith(F(i).view(), "er")) {
      DeleteWalk(i, [](const TReading& r) { return r.Parts[1].GrammarCode == "a" && !EndsWith(r.Lemma.view(), "er"); });
    } else {
      KeepOrMarked(i, 'a');
    }
  } else if (i > 1 && G(i - 1) == "t" && Sure(i - 1) && G(i + 1) == "a" && Sure(i + 1)) {
    // An article, then this word, then adjectives that no noun follows: the
    // adjectives are the predicate and this word is the article's noun
    // ("als de waarde kleiner is": the value, not "worth").
    KeepOrMarked(i, 'n');
  } else if (!IsDutchSubjectPronoun(i) && G(i + 1) == "a" && Sure(i + 1)) {
    KeepOrMarked(i, 'a');
  } else if (G(i + 1) == "t" && Sure(i + 1)) {
    KeepOrMarked(i, 'n');
  }
}

// 3.21: the noun-or-verb decision block.
void Group3_21NounOrVerb(std::int16_t i) {
  if (!(i > 1 && (Covers(i, "n", "v") || Covers(i, "n", "v", "a")))) {
    Group3_21zAdjectiveOrNoun(i);
    return;
  }
  if (!IsInSemanticSet(SN(i)) && !EndsWith(F(i).view(), "n")) {  // step 1
    if (Sure(i - 1) && G(i - 1) == "a") Drop(i, 'v');
    return;
  }
  DeleteWalk(i, [](const TReading& r) {  // step 2
    return r.Parts[1].GrammarCode == "v" && r.FormCodes[1] != 1 && !IsInSemanticSet(r.Parts[1].SemanticNumber);
  });
  // A determiner of a plural that counts ("enkele vragen", "een aantal
  // vragen", "meerdere pakketten") stands before no infinitive: the word is
  // its noun, also where a modal before it would take an infinitive ("U
  // zult enkele vragen moeten beantwoorden").
  if (In(F(i - 1).view(), {"enkele", "sommige", "meerdere", "verschillende", "diverse", "verscheidene"}) ||
      (i > 2 && F(i - 1) == "aantal" && F(i - 2) == "een")) {
    KeepOrMarked(i, 'n');
    return;
  }
  if ((PartsOf(i - 1) == 1 && (G(i - 1) == "01" || G(i - 1) == "a" || F(i - 1) == "veel") && Sure(i - 1)) ||
      F(i - 1) == "te weinig" || (G(i - 1) == "p" && F(i - 1) != "te")) {  // step 3
    Group3_21AfterQuantityOrPreposition(i);                                // step 4
    return;
  }
  Group3_21VerbBefore(i);  // step 5
  Group3_21WordBefore(i);  // step 6
}

// 3.22: "ons", "jullie", "je" after a verb, with no noun after them, are
// the object pronouns.
void Group3_22ObjectPronoun(std::int16_t i) {
  if (i > 1 && (F(i) == "ons" || F(i) == "jullie" || F(i) == "je") &&
      (G(i - 1) == "v" || (F(i - 1) == "het" && i > 2 && G(i - 2) == "v")) && !Has(i + 1, "n")) {
    KeepOrMarked(i, 'n');
  }
}

// 3.23: "zijn" after a modal is the infinitive "be".
void Group3_23ZijnAfterModal(std::int16_t i) {
  if (!(i > 1 && F(i) == "zijn" && Covers(i, "a", "v") && !Has(i + 1, "n"))) return;
  Position p(i, 1);
  do {
    p.Back();
  } while (!p.AtEdge() && p.Code() != "2" &&
           !(p.Code() == "v" && (!IsInSemanticSet(p.Part().SemanticNumber) || AuxKind(p.Part()) == 'm')));
  if (!p.AtEdge() && p.Code() == "v" && IsGeVerbAt(p.w, p.k)) {
    // A participle between: "zal gemaakt zijn".
    do {
      p.Back();
    } while (!p.AtEdge() && p.Code() != "2" && p.Code() != "v" && AuxKind(p.Part()) != 'm');
  }
  if (!p.AtEdge() && p.Code() == "v" && AuxKind(p.Part()) == 'm') {
    KeepOrMarked(i, 'v');
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      r->Parts[1].TensePairs[1].Set('0', '0');
      if (r->Parts[1].TensePairCount == 0) r->Parts[1].TensePairCount = 1;
      r->Role = "i";
    }
  } else if (F(i + 1) == "te") {
    KeepOrMarked(i, 'v');
    KeepOrMarked(i + 1, '1');
  }
}

// 3.24: a sentence-initial "het" before a verb is the pronoun "it".
void Group3_24HetFirst(std::int16_t i) {
  if (i == 2 && F(1) == "het" && N(1) > 1 && !EndsWith(F(2).view(), "en") && !EndsWith(F(2).view(), "an") &&
      ((G(2) == "v" && Sure(2)) || F(2) == "zou" ||
       ((Covers(2, "a", "v") || Covers(2, "v", kNulCode)) && NextIsClauseBreak(2)))) {
    KeepOrMarked(1, 'n');
  }
}

// Some reading of word q is a participle or an inflected adjective: the
// attribute of a noun after it.
bool MayBeAttributeAt(long q) {
  for (const TReading* r = FirstReadingOf(static_cast<std::int16_t>(q)); r != nullptr; r = r->Next) {
    const TTranslationPart& p = r->Parts[1];
    if (p.GrammarCode == "r" || (p.GrammarCode == "v" && IsParticipleChar(p.ParticipleKind()))) return true;
    if (p.GrammarCode == "a" && F(q).view().ends_with("e")) return true;
  }
  return false;
}

// "het" before a prepositional phrase that ends in a participle or an
// inflected adjective and a noun is the article of that noun ("het in de
// handleiding beschreven voorbeeld"); the pronoun before a phrase has no
// noun after the participle ("heeft het in de handleiding beschreven").
bool AttributeWithPhraseAfterHet(long i) {
  if (!(i < WordCount - 3 && G(i + 1) == "p" && Sure(i + 1))) return false;
  // The attribute stands right after the noun that ends the phrase and
  // right before its own noun; an adjective inside the phrase ("op zijn
  // huidige versie") follows an article or a possessive instead.
  for (long q = i + 3; q < WordCount && q < i + 8; ++q) {
    if (MayBeAttributeAt(q) && G(q - 1) == "n" && Sure(q - 1) && Has(q + 1, "n") && !Has(q + 1, "v")) return true;
    if (!(N(q) > 0 && (G(q) == "t" || G(q) == "a" || G(q) == "n" || MayBeAttributeAt(q)))) return false;
  }
  return false;
}

// 3.25 to 3.27: "het" as verb ("ik het"), as no article between two verbs,
// as the pronoun before a preposition.
void Group3_25To3_27Het(std::int16_t i) {
  if (!(N(i) > 1 && F(i) == "het")) return;
  if (Has(i, "v") && ((i > 1 && F(i - 1) == "ik") || (F(WordCount) == "?" && i < WordCount - 1 && F(i + 1) == "ik"))) {
    KeepOrMarked(i, 'v');  // 3.25
  }
  if (N(i) > 1 && i > 1 && G(i - 1) == "v" && Sure(i - 1)) {  // 3.26
    const long k = F(i + 1) == "niet" ? i + 2 : i + 1;
    if (k < WordCount && G(k) == "v" && Sure(k)) Drop(i, 't');
  }
  if (N(i) > 1 && i < WordCount - 1 && G(i + 1) == "p" && Sure(i + 1) && !AttributeWithPhraseAfterHet(i)) {
    KeepOrMarked(i, 'n');  // 3.27
  }
}

// 3.28: "het" before an infinitive: "het lopen" is "running", "het snelle
// lopen" "the fast running".
void Group3_28HetInfinitive(std::int16_t i) {
  if (!(F(i) == "het" && ((G(i + 1) == "v" && Sure(i + 1)) || ((G(i + 1) == "a" || Covers(i + 1, "a", "n")) &&
                                                               i + 2 < WordCount && G(i + 2) == "v" && Sure(i + 2))))) {
    return;
  }
  const long k = G(i + 1) == "v" ? i + 1 : i + 2;
  if (!IsInSemanticSet(SN(k)) || ModalBeforeInfinitive(k) || (k == i + 1 && HetIsObjectAfterModal(i))) {
    Drop(i, 't');
    return;
  }
  if (k == i + 2 && Covers(i + 1, "a", "n")) KeepOrMarked(i + 1, 'a');
  OnlyOne(i);
  SetG(i, "t");
  if (k == i + 1) {
    SetStoredText(i, "*");
    // "is aan het lezen": the progressive, "is reading"; "aan" writes
    // nothing, as in 3.21 step 6e.
    if (i > 2 && F(i - 1) == "aan" && L(i - 2) == "zijn") {
      OnlyOne(i - 1);
      SetG(i - 1, "d");
      SetStoredText(i - 1, "*");
    }
  } else {
    SetText(i, "the");
  }
  auto nounGerund = [](long w) {
    for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) r->Parts[1].ClassCode = "4";
    Gerund(w);
  };
  nounGerund(k);
  if (k < WordCount - 2 && F(k + 1) == "," && G(k + 2) == "v" && Sure(k + 2) && IsInSemanticSet(SN(k + 2))) {
    nounGerund(k + 2);
  }
}

// 3.29: a noun-or-verb word right after the sentence's subject noun is its
// verb.
void Group3_29AfterSubject(std::int16_t i) {
  if (!(i > 1 && N(i) > 1 && Covers(i, "n", "v"))) return;
  if (RoleAt(i) == "D") {
    KeepOrMarked(i, 'n');
  } else if (G(i - 1) == "n" && Sure(i - 1)) {
    const ShortString<29>& text = PartAt(i, 1).Text;
    if (text.Length() >= 1 && text[1] == '-') {
      KeepOrMarked(i, 'n');
    } else {
      std::int16_t h = 0;
      std::int16_t k = 0;
      if (!ScanNounPhrase(0, h, k) && h == i - 1) KeepOrMarked(i, 'v');
    }
  }
}

// 3.30: a noun joined by "en" to a noun phrase that ends its clause stays a
// noun.
void Group3_30CoordinatedNoun(std::int16_t i) {
  if (!(i < WordCount - 1 && Has(i, "n") && F(i + 1) == "en")) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (ScanNounPhrase(static_cast<std::int16_t>(i + 1), h, k) || !Sure(h)) return;
  if (h == WordCount - 1 || (h < WordCount - 1 && (G(h + 1) == "2" || (F(h + 1) == "," && G(h + 2) == "2")))) {
    KeepOrMarked(i, 'n');
  }
}

// 3.31: "met" and "men" are verb forms only next to "ik".
void Group3_31MetMen(std::int16_t i, const TSentenceWords& words) {
  if (N(i) > 1 && (F(i) == "met" || F(i) == "men") && Has(i, "v") && NoIk(i, words)) Drop(i, 'v');
}

// 3.32: "kom ik", "kom je?" is the verb.
void Group3_32Kom(std::int16_t i) {
  if (!(N(i) > 1 && F(i) == "kom" && (Covers(i, "n", "v") || Covers(i, "a", "n", "v")))) return;
  if (F(WordCount) == "?" && (F(i + 1) == "je" || F(i + 1) == "jij")) {
    KeepOrMarked(i, 'v');
  } else if (F(i + 1) == "ik") {
    KeepOrMarked(i, 'v');
  }
}

// 3.33: an adjective or noun at a clause end.
void Group3_33ClauseEnd(std::int16_t i) {
  if (!(i > 1 && N(i) > 1 && !(F(i) == "haar" && F(i - 1) == "volgens") &&
        (Covers(i, "n", "a") || Covers(i, "n", "a", "d") || Covers(i, "a", "d") || Covers(i, "a", kNulCode)) &&
        NextIsClauseBreak(i))) {
    return;
  }
  if (G(i + 1) == "v" && Sure(i + 1)) {
    Drop(i, 'a');
    if (Has(i, "n") && F(i - 1) == "niet") Drop(i, 'n');
    return;
  }
  Position p(i, 1);
  p.Back();
  if (!p.AtEdge() && L(p.w) == "niet") p.Back();
  if (!p.AtEdge() && L(p.w) == "zijn") p.Back();
  if (!p.AtEdge() && p.Code() == "n") KeepOrMarked(i, 'a');
}

// 3.34: in a question, a noun-or-verb word is the verb; not after "zijn er",
// on which no infinitive hangs (Zijn er nog vragen?).
void Group3_34Question(std::int16_t i) {
  if (L(1) == "zijn" && F(2) == "er") return;
  if (F(WordCount) == "?" && N(1) > 1 && Covers(i, "n", "v")) KeepOrMarked(i, 'v');
}

// 3.35: "te" before a sure verb is the infinitive marker.
void Group3_35Te(std::int16_t i) {
  if (F(i) == "te" && N(i) > 1 && G(i + 1) == "v" && Sure(i + 1)) KeepOrMarked(i, '1');
}

}  // namespace

void PrePassThirdPassGroupsLater(std::int16_t i, const TSentenceWords& words) {
  const auto has = [&words](std::uint64_t bits) { return words.Any(bits); };
  Group3_21NounOrVerb(i);
  if (has(PhraseRuleWord("ons") | PhraseRuleWord("jullie") | PhraseRuleWord("je"))) Group3_22ObjectPronoun(i);
  if (has(PhraseRuleWord("zijn"))) Group3_23ZijnAfterModal(i);
  if (has(PhraseRuleWord("het"))) {
    Group3_24HetFirst(i);
    Group3_25To3_27Het(i);
    Group3_28HetInfinitive(i);
  }
  Group3_29AfterSubject(i);
  if (has(PhraseRuleWord("en"))) Group3_30CoordinatedNoun(i);
  if (has(PhraseRuleWord("met") | PhraseRuleWord("men"))) Group3_31MetMen(i, words);
  if (has(PhraseRuleWord("kom"))) Group3_32Kom(i);
  Group3_33ClauseEnd(i);
  Group3_34Question(i);
  if (has(PhraseRuleWord("te"))) Group3_35Te(i);
}

}  // namespace zr
