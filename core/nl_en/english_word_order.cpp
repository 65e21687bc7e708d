// The last stage of a Dutch sentence, after the English clean-up: two
// points of English word order that the clause transfer leaves in Dutch
// order.
//
// A fronted object. Dutch may open a main clause with its object and put
// the subject after the finite verb ("Dat huis heb ik gekocht", "Het boek
// leest hij"); English keeps the subject first and the object after the
// verbs: "I have bought that house", "He reads the book". The rule takes a
// sentence that opens with a noun phrase, then its verbs, then a subject
// pronoun, and moves the pronoun to the front and the noun phrase behind the
// verbs.
//
// A relative clause on the subject. "De bloemen die zij kocht, waren mooi":
// Dutch closes the relative clause with a comma before the main verb, and
// the main verb agrees with the noun that opens the sentence. English sets
// no comma between a subject and its verb ("The flowers that she bought
// were beautiful"), and the form of "be" or "have" follows the Dutch form,
// which agrees with that noun, not with the relative clause's subject.
//
// A definite past time. Dutch tells a finished event at a stated past time
// in the perfect ("Ik heb het gisteren gekocht"); English uses the simple
// past there: "I bought it yesterday", never "I have bought it yesterday".
//
// Adverb placement. English places an adverb of frequency or of focus ("never", "always",
// "often", "also", "currently") before a main verb and after the first
// auxiliary or a form of "be": "Mijn oom drinkt nooit thee" is "My uncle
// never drinks tea", "Het pakket is momenteel geinstalleerd" "The package
// is currently installed", "Hij heeft nooit gewerkt" "He has never worked".
// Dutch keeps such an adverb after the finite verb and its object, where the
// clause transfer and the English clean-up leave it; this last stage of a
// Dutch sentence moves it back to its English place, inside its own clause,
// and only when the clause shows its subject before its verb (a fronted
// "Soms werkt hij" keeps the adverb in front).
#include "core/nl_en/english_word_order.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/chars.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/listed_words.h"
#include "core/model/part_text.h"
#include "core/model/sentence_passes.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"

namespace zr {

namespace {

bool In(std::string_view s, std::initializer_list<std::string_view> words) { return IsListedText(s, words); }

std::string_view Code(long w) { return IsWordInSentence(w) ? PartAt(w, 1).GrammarCode.view() : std::string_view(); }
std::string_view Dictionary(long w) {
  return IsWordInSentence(w) ? PartAt(w, 1).DictionaryText.view() : std::string_view();
}
std::string_view Text(long w) { return IsWordInSentence(w) ? PartAt(w, 1).Text.view() : std::string_view(); }

bool IsMovableAdverb(long w) {
  return Code(w) == "d" && In(Dictionary(w), {"never", "always", "often", "sometimes", "usually", "seldom", "rarely",
                                              "also", "currently", "already", "really", "automatically"});
}

// A word that ends the clause the adverb belongs to.
bool IsClauseEdge(long w) {
  const std::string_view f = FormAt(w).view();
  return In(f, {",", ";", ":", "(", ")", ".", "!", "?", "--"}) || Code(w) == "2" || Code(w) == "c";
}

// The English finite verb: a verb part or an inserted "do".
bool IsVerbWord(long w) { return Code(w) == "v" || (Code(w) == "d" && In(Text(w), {"do", "does", "did"})); }

// A verb after which the adverb stands: "be", "have" as an auxiliary, the
// modals and "do".
bool TakesAdverbAfter(long w) {
  std::string_view t = Text(w);
  const auto blank = t.find(' ');
  if (blank != std::string_view::npos) t = t.substr(0, blank);
  if (In(t, {"is", "are", "am", "was", "were", "will", "would", "can", "could", "must", "may", "might", "should",
             "shall"})) {
    return true;
  }
  // "do" as the inserted auxiliary ("does not ... ever"), not the main verb
  // of "doen": "We always do our best".
  if (In(t, {"do", "does", "did"})) return Code(w) != "v" || (IsWordInSentence(w + 1) && Code(w + 1) == "v");
  // "has", "have", "had" only before a participle or another verb.
  if (In(t, {"has", "have", "had"})) return IsWordInSentence(w + 1) && Code(w + 1) == "v";
  return false;
}

bool IsSubjectPronoun(long w) {
  return Code(w) == "n" && In(FormAt(w).view(), {"ik", "hij", "zij", "ze", "wij", "we", "jij", "je", "u"});
}

bool IsNounPhraseWord(long w) { return In(Code(w), {"t", "a", "n"}) && !IsSubjectPronoun(w); }

void FrontedObject() {
  if (WordCount < 4 || FormAt(WordCount) == "?") return;
  long k = 0;
  while (k + 1 < WordCount && k < 6 && IsNounPhraseWord(k + 1)) ++k;
  if (k == 0 || Code(k + 1) != "v") return;
  // The verbs may hold a negation or an adverb the clause transfer put
  // between them ("Dat boek heb ik nog niet gelezen": have not read I).
  long s = k + 2;
  while (s < WordCount && (Code(s) == "v" || Code(s) == "d")) ++s;
  if (!IsSubjectPronoun(s) || Code(s - 1) != "v") return;
  // "Dit menu-item laat u toe ze te wijzigen": the phrase is the subject and
  // the pronoun the object.
  if (PronounAfterVerbIsObject(static_cast<std::int16_t>(s))) return;
  // "Dit hoofdstuk bespreekt ze", "Het programma leest ze": a "ze" that the
  // sentence's first analysis read as "them" (after a verb in the third
  // person singular, which its plural subject could not take) is the
  // verb's object, and the phrase before the verb its subject.
  if (FormAt(s) == "ze" && Text(s) == "them" && FormAt(s - 1).view().ends_with("t") &&
      !FormAt(k).view().ends_with("en")) {
    return;
  }
  // The pronoun to the front; the noun phrase now stands at 2 .. k + 1 and
  // the verbs at k + 2 .. s: each step sends the phrase's first word behind
  // the last verb.
  MoveWordAfter(0, static_cast<std::int16_t>(s));
  for (long j = 0; j < k; ++j) MoveWordBefore(static_cast<std::int16_t>(s + 1), 2);
}

// A word that names a finished past time: "gisteren", "eergisteren",
// "vorige week", "vorig jaar", "... geleden".
bool IsDefinitePastTime(long w) {
  const std::string_view f = FormAt(w).view();
  return In(f, {"gisteren", "eergisteren", "geleden"}) || f.starts_with("vorige ") || f.starts_with("vorig ") ||
         ((f == "vorige" || f == "vorig") && IsWordInSentence(w + 1));
}

// The English form of a Dutch finite "zijn" or "hebben", by its Dutch form.
std::string_view BeOrHaveByDutchForm(std::string_view f) {
  if (f == "is") return "is";
  if (f == "zijn") return "are";
  if (f == "was") return "was";
  if (f == "waren") return "were";
  if (f == "heeft") return "has";
  if (f == "hebben") return "have";
  if (f == "had" || f == "hadden") return "had";
  return {};
}

// "De boeken die de man leest zijn goed": without a comma the main verb
// follows the relative clause's own verb, and the clause rules may leave a
// main "zijn" or "hebben" there in its dictionary form ("be good"). It takes
// the number of its Dutch form, as after a comma.
void MainVerbAfterRelativeWithoutComma(long k) {
  long w = k + 2;
  while (w < WordCount && Code(w) != "v" && !IsClauseEdge(w)) ++w;
  if (!(w + 1 < WordCount && Code(w) == "v" && Code(w + 1) == "v")) return;
  const long main = w + 1;
  const std::string_view form = BeOrHaveByDutchForm(FormAt(main).view());
  if (form.empty() || !In(Text(main), {"be", "have"}) || Code(main + 1) == "v") return;
  if (TReading* r = FirstReadingOf(main)) SetPartText(static_cast<std::int16_t>(main), 1, *r, form);
}

void RelativeClauseOnSubject() {
  long k = 0;
  while (k + 1 < WordCount && k < 6 && IsNounPhraseWord(k + 1) && !In(FormAt(k + 1).view(), {"die", "dat"})) ++k;
  if (k == 0 || !In(FormAt(k + 1).view(), {"die", "dat"})) return;
  long comma = 0;
  for (long w = k + 2; w < WordCount; ++w) {
    if (FormAt(w) == ",") {
      comma = w;
      break;
    }
    if (In(FormAt(w).view(), {";", ":", "(", ")"}) || Code(w) == "2" || Code(w) == "c") return;
  }
  if (comma == 0) {
    MainVerbAfterRelativeWithoutComma(k);
    return;
  }
  if (comma < k + 3 || Code(comma + 1) != "v") return;
  // The relative clause has its verb; a second comma after the main verb
  // would make the first one part of an inserted clause.
  bool relativeVerb = false;
  for (long w = k + 2; w < comma; ++w) {
    if (Code(w) == "v") relativeVerb = true;
  }
  if (!relativeVerb) return;
  for (long w = comma + 2; w < WordCount; ++w) {
    if (FormAt(w) == ",") return;
  }
  if (TReading* r = FirstReadingOf(comma)) {
    KeepFirstReading(static_cast<std::int16_t>(comma));
    r = FirstReadingOf(comma);
    r->Parts[1].Text = "*";
  }
  const std::string_view form = BeOrHaveByDutchForm(FormAt(comma + 1).view());
  if (!form.empty() && Code(comma + 2) != "v") {
    if (TReading* r = FirstReadingOf(comma + 1)) SetPartText(static_cast<std::int16_t>(comma + 1), 1, *r, form);
  }
}

void PerfectWithPastTime() {
  long have = 0;
  for (long w = 1; w < WordCount; ++w) {
    if (FormAt(w) == "?") return;
    if (have == 0 && Code(w) == "v" && In(Text(w), {"have", "has", "Have", "Has"}) && Code(w + 1) == "v") have = w;
  }
  if (have == 0) return;
  bool past = false;
  for (long w = have + 2; w < WordCount && !IsClauseEdge(w); ++w) {
    if (IsDefinitePastTime(w)) past = true;
  }
  if (!past) return;
  TReading* participle = FirstReadingOf(have + 1);
  TReading* auxiliary = FirstReadingOf(have);
  if (participle == nullptr || auxiliary == nullptr || participle->PartsAllocated < 1) return;
  TTranslationPart& part = participle->Parts[1];
  if (part.DictionaryText.Empty()) return;
  SetPartText(static_cast<std::int16_t>(have + 1), 1, *participle, part.DictionaryText.view());
  part.TensePairs[1].Set('0', '1');
  if (part.TensePairCount == 0) part.TensePairCount = 1;
  InflectEnglishVerb(static_cast<std::int16_t>(have + 1), 2, participle, 1);
  // The capital of a sentence-initial "Have" stays with the sentence.
  KeepFirstReading(static_cast<std::int16_t>(have));
  auxiliary = FirstReadingOf(have);
  if (auxiliary != nullptr) auxiliary->Parts[1].Text = "*";
}

bool IsSubjectWord(long w) {
  const std::string_view c = Code(w);
  return c == "n" || c == "t" || (c.empty() && !IsClauseEdge(w));
}

// A verb whose English is "be" and a participle in one word ("heten":
// "are called") takes the adverb between the two: "are usually called".
bool SplitsVerbText(long verb, long a) {
  TReading* verbReading = FirstReadingOf(static_cast<std::int16_t>(verb));
  TReading* adverbReading = FirstReadingOf(static_cast<std::int16_t>(a));
  if (verbReading == nullptr || adverbReading == nullptr) return false;
  const std::string_view second = verbReading->Parts[2].GrammarCode.view();
  const bool adjectiveOrNul = second == "a" || second.empty() || second == std::string_view("\0", 1);
  if (!(verbReading->PartsAllocated == 2 && verbReading->Parts[1].DictionaryText == "be" && adjectiveOrNul)) {
    return false;
  }
  const std::string be(verbReading->Parts[1].Text.view());
  const std::string adverb(adverbReading->Parts[1].Text.view());
  if (!In(be, {"is", "are", "am", "was", "were"}) || adverb.empty() || adverb == "*") return false;
  verbReading->Parts[1].Text = be + " " + adverb;
  adverbReading->Parts[1].Text = "*";
  return true;
}

// Places the adverb at word a; true when it moved.
bool PlaceAdverb(long a) {
  long start = a;
  while (start > 1 && !IsClauseEdge(start - 1)) --start;
  long verb = 0;
  for (long w = start; w < a; ++w) {
    if (IsVerbWord(w)) {
      verb = w;
      break;
    }
  }
  if (verb == 0) return false;
  bool subjectBefore = false;
  for (long w = start; w < verb; ++w) {
    if (IsSubjectWord(w)) subjectBefore = true;
    if (Code(w) == "d" || Code(w) == "p") subjectBefore = false;  // a fronted adverbial: inverted order
  }
  if (!subjectBefore) return false;
  // Past a negation that already stands after the verb: "does not ... ever".
  const long anchor = TakesAdverbAfter(verb) ? verb : verb - 1;
  if (anchor == verb && SplitsVerbText(verb, a)) return true;
  if (anchor >= a - 1) return false;
  MoveWordAfter(static_cast<std::int16_t>(anchor), static_cast<std::int16_t>(a));
  return true;
}

// A quotation mark that opens a value after it (a guillemet before
// "/var/lib/dpkg").
bool OpensQuotedValue(long w) {
  return In(FormAt(w).view(), {"'", "\"", "\xAB", "\x93"}) && w + 1 < WordCount && !IsClauseEdge(w + 1);
}

// "Soms is dit nuttig", "Op deze manier kan dit worden bereikt": after an
// opening adverb or prepositional phrase Dutch puts the finite verb before
// its subject, and a demonstrative pronoun as that subject is left behind
// the verb ("Sometimes is this useful"). English puts it first: "Sometimes
// this is useful", "In this way this can be achieved". Only "be", "have"
// and the modals, whose English form stays where it is.
void DemonstrativeSubjectAfterOpening() {
  if (!(Code(1) == "d" || Code(1) == "p") || FormAt(WordCount) == "?") return;
  // ("dat" before an adjective that closes the clause is the pronoun too,
  // though read as the conjunction: "Daarom is dat belangrijk".)
  // So is "dat" before a noun phrase that closes the clause with no verb of
  // its own ("Voor ons is dat een groot probleem"): a "dat" clause would
  // close on its verb.
  const auto noVerbToClauseEnd = [](long s) {
    long w = s + 1;
    while (w < WordCount && !IsClauseEdge(w) && In(Code(w), {"t", "a", "n", "d", "p"})) ++w;
    return w > s + 1 && (w >= WordCount || IsClauseEdge(w));
  };
  const auto demonstrative = [&noVerbToClauseEnd](long s) {
    const bool conjunctionRead =
        FormAt(s) == "dat" && Code(s) == "2" &&
        ((Code(s + 1) == "a" && (s + 2 >= WordCount || IsClauseEdge(s + 2))) || noVerbToClauseEnd(s));
    // (Before a value in quotation marks it was read as the value's
    // determiner: "Standaard is dit" and "/var/lib/dpkg" in guillemets.)
    const bool beforeQuotedValue = OpensQuotedValue(s + 1);
    return s < WordCount && In(FormAt(s).view(), {"dit", "dat"}) &&
           (In(Code(s), {"n", "a"}) || conjunctionRead || beforeQuotedValue) && In(Text(s), {"this", "that"});
  };
  long v = 2;
  // ("dat" between a preposition and its noun is the determiner, whatever
  // code it kept: "In dat geval is dit nuttig".)
  const auto determinerInPhrase = [](long w) {
    return In(FormAt(w).view(), {"dat", "die"}) && Code(w - 1) == "p" && Code(w + 1) == "n";
  };
  // (A personal pronoun right after the opening preposition is its object,
  // not the clause's subject: "Voor u is dit belangrijk".)
  const auto objectOfPreposition = [](long w) { return IsSubjectPronoun(w) && Code(w - 1) == "p"; };
  while (v < WordCount && !IsVerbWord(v) && (!IsClauseEdge(v) || determinerInPhrase(v)) &&
         (!IsSubjectPronoun(v) || objectOfPreposition(v)) && v < 8) {
    ++v;
  }
  const bool doNot = v < WordCount - 1 && FormAt(v) == "niet" && Text(v).starts_with("do");
  if (!(v < WordCount - 1 && (Code(v) == "v" || doNot))) return;
  if (doNot || !TakesAdverbAfter(v)) {
    // A full verb of one word ("Daarom werkt dit niet": therefore this does
    // not work), with the "does not" the negation put before it: the
    // pronoun goes before both, and only where the clause ends after it or
    // an adverb follows.
    const long verb = doNot ? v + 1 : v;
    const long s = verb + 1;
    if (!demonstrative(s)) return;
    // A singular finite form: "-en" is an infinitive ("Om dat te bereiken")
    // or a plural, whose subject "dit" is not.
    if (Code(verb) != "v" || Text(verb).find(' ') != std::string_view::npos || FormAt(verb).view().ends_with("en")) {
      return;
    }
    if (!(s + 1 >= WordCount || IsClauseEdge(s + 1) || Code(s + 1) == "d" ||
          (Code(s + 1) == "a" && (s + 2 >= WordCount || IsClauseEdge(s + 2))))) {
      return;
    }
    const long before = v - 1;
    if (before < 1) return;
    MoveWordAfter(static_cast<std::int16_t>(before), static_cast<std::int16_t>(s));
    return;
  }
  const long s = Text(v + 1) == "not" ? v + 2 : v + 1;  // "is niet": not the subject's word
  if (!demonstrative(s)) return;
  // "dit" before a noun, an unknown word or an adjective and its noun is
  // the determiner of a subject the clause transfer already placed.
  const std::string_view next = Code(s + 1);
  if (next == "n" || (next.empty() && !IsClauseEdge(s + 1) && !OpensQuotedValue(s + 1)) ||
      (next == "a" && In(Code(s + 2), {"n", "a"}))) {
    return;
  }
  MoveWordAfter(static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(s));
}

// A second infinitive joined by "en" to a modal's group. "U kunt een
// venster openen en de opdracht uitvoeren": the modal serves both
// infinitives, and Dutch puts the second one's object before it, where the
// clause transfer, which sees no verb group of its own there, leaves it
// ("and the command perform"). English puts the infinitive right after
// "and". A Dutch plural noun with a form in "-en" after it may be a clause
// of its own ("en de kinderen spelen": and the children play), so the
// object must be singular, a name or a pronoun.
bool IsModalText(long w) {
  std::string_view t = Text(w);
  // Every word of the list begins with c, m, s or w: the others (most
  // texts) are answered without the cut and the list.
  if (t.empty()) return false;
  switch (t.front()) {
    case 'c': case 'C': case 'm': case 'M': case 's': case 'S': case 'w': case 'W':
      break;
    default:
      return false;
  }
  const auto blank = t.find(' ');
  if (blank != std::string_view::npos) t = t.substr(0, blank);
  return In(t, {"can", "could", "must", "may", "might", "should", "will", "would", "shall", "Can", "Could", "Must",
                "May", "Might", "Should", "Will", "Would", "Shall", "wants", "want"});
}

bool IsBareInfinitive(long w) {
  return Code(w) == "v" && HasInfinitiveEnding(FormAt(w).view()) && Text(w) == Dictionary(w);
}

void CoordinatedInfinitive(long en) {
  if (!(FormAt(en) == "en" && Code(en) == "c" && en > 2 && en + 2 < WordCount)) return;
  // The modal, then (past adverbs, the subject and an object) the
  // infinitive of the first group, in the clause before "en".
  bool modal = false;
  bool infinitive = false;
  for (long w = en - 1; w >= 1; --w) {
    // A short bracketed group ("via getpwuid(2)") belongs to the clause.
    if (FormAt(w) == ")" && w > 3) {
      long open = w - 1;
      while (open > w - 4 && FormAt(open) != "(" && !In(FormAt(open).view(), {",", ";", ":", ")"})) --open;
      if (FormAt(open) == "(") {
        w = open;
        continue;
      }
    }
    if (In(FormAt(w).view(), {",", ";", ":", "(", ")", ".", "!", "?"}) || Code(w) == "2") break;
    if (IsBareInfinitive(w)) infinitive = true;
    if (IsModalText(w) && infinitive) {
      modal = true;
      break;
    }
  }
  if (!modal) return;
  long v = en + 1;
  while (v < WordCount && !IsClauseEdge(v) && Code(v) != "v") {
    if (Code(v) == "n" && PartAt(v, 1).ClassCode == "2" && !IsSubjectPronoun(v)) return;
    if (Code(v) == "p") return;  // a phrase of its own before the verb: left alone
    if (FormAt(v) == "te") return;  // a te-infinitive has rules of its own
    ++v;
  }
  if (v == en + 1 || !IsBareInfinitive(v)) return;
  if (IsSubjectPronoun(en + 1)) return;  // "en u kunt": a clause of its own
  // After it the clause ends, or an adverb or a prepositional phrase
  // follows ("en het pakket dan overdragen aan een regel").
  if (!(v + 1 >= WordCount || IsClauseEdge(v + 1) || Text(v + 1) == "to" || FormAt(v + 1) == "om" ||
        In(Code(v + 1), {"p", "d"}))) {
    return;
  }
  MoveWordAfter(static_cast<std::int16_t>(en), static_cast<std::int16_t>(v));
}

// Infinitives listed after a modal's group share its object. "U kunt
// pakketten installeren, verwijderen of bijwerken": Dutch names the object
// once, before the first infinitive, and the transfer leaves the others
// after it ("can install packages, remove or update"). English lists the
// verbs first and names the object after the last: "can install, remove or
// update packages". Only a list of single infinitives joined by commas and
// a closing "en" or "of" that ends the clause.
void ListedInfinitivesShareObject(long m) {
  if (!IsModalText(m) || m + 3 >= WordCount) return;
  const long first = m + 1;
  if (!IsBareInfinitive(first)) return;
  // The object: a noun phrase without a preposition or a verb.
  long objectEnd = first;
  bool noun = false;
  while (objectEnd + 1 < WordCount && !IsClauseEdge(objectEnd + 1) && FormAt(objectEnd + 1) != "en") {
    const std::string_view c = Code(objectEnd + 1);
    if (!In(c, {"n", "t", "a", "d"}) && !c.empty()) return;
    if (c == "n" || c.empty()) noun = true;
    ++objectEnd;
  }
  if (!noun || objectEnd == first) return;
  // The list: ", infinitive" any number of times, then an optional comma,
  // "en" or "of" and the last infinitive, then the clause's end.
  long x = objectEnd + 1;
  while (x + 1 < WordCount && FormAt(x) == "," && IsBareInfinitive(x + 1) && !In(FormAt(x + 2).view(), {".", "!", "?"})) {
    x += 2;
  }
  if (FormAt(x) == "," && In(FormAt(x + 1).view(), {"en", "of"})) ++x;
  if (!(In(FormAt(x).view(), {"en", "of"}) && Code(x) == "c" && x + 1 < WordCount && IsBareInfinitive(x + 1))) return;
  const long last = x + 1;
  if (!(last + 1 >= WordCount || In(FormAt(last + 1).view(), {".", "!", "?", ";", ","}))) return;
  for (long k = 0; objectEnd + 1 + k <= last; ++k) {
    MoveWordAfter(static_cast<std::int16_t>(first + k), static_cast<std::int16_t>(objectEnd + 1 + k));
  }
}

// A relative clause left in Dutch order. "een man die in de tuin werkt",
// "een pakket dat aan het patroon beantwoordt", "pakketten die het woord
// bevatten": where the clause transfer did not take the relative clause as
// a clause of its own, its verbs still close it ("a man who in the garden
// works"). When the relative word is the clause's subject, English puts the
// verbs right after it: "a man who works in the garden". It is the subject
// when nothing between it and the verbs can be one (prepositional phrases,
// adverbs, adjectives), or when the verb agrees in number with the noun
// before the relative word and not with the noun phrase between ("pakketten
// die het woord bevatten": that contain the word). A subject pronoun, a
// negation or a word no dictionary knew between them leaves the clause as
// it is ("het boek dat hij leest", "een pakket dat aptitude gebruikt").
// "dat" or "die" after a preposition and before a noun is a determiner
// ("van dat pakket"), not a further clause.
bool IsDeterminerAfterPreposition(long k) {
  return k > 1 && In(FormAt(k).view(), {"dat", "die"}) && Code(k - 1) == "p" && Code(k + 1) == "n";
}

bool IsPluralDutchVerb(long v) {
  const std::string_view f = FormAt(v).view();
  return f.ends_with("n") && !In(f, {"kan", "ben", "kun"});
}

// A separable particle the pre-pass joined to its verb stays in the table
// as a word written as nothing ("Levert pakketten op die ...").
bool IsSilentParticle(long w) { return IsWordInSentence(w) && Text(w).empty() && FormAt(w).view().empty(); }

// The noun a relative word at r stands for: right before it, before its
// comma, or before a silent particle; 0 when none.
long AntecedentOf(long r) {
  if (r > 1 && Code(r - 1) == "n" && !IsSubjectPronoun(r - 1)) return r - 1;
  // A name no dictionary knows after its noun ("het programma gettext dat").
  if (r > 2 && Code(r - 1).empty() && IsWordInSentence(r - 1) && !FormAt(r - 1).Empty() &&
      IsAsciiLower(static_cast<Byte>(FormAt(r - 1)[1])) && Code(r - 2) == "n" &&
      !IsSubjectPronoun(r - 2)) {
    return r - 2;
  }
  // A word no dictionary knows right after an article or an adjective is
  // the noun ("de afsluitwaarde die ...").
  if (r > 2 && Code(r - 1).empty() && IsWordInSentence(r - 1) && !FormAt(r - 1).Empty() &&
      IsAsciiLower(static_cast<Byte>(FormAt(r - 1)[1])) && In(Code(r - 2), {"t", "a"})) {
    return r - 1;
  }
  // A noun whose hyphenated ending stands as a word of its own ("plug-ins"
  // as "plug" and "-ins").
  if (r > 2 && FormAt(r - 1).view().starts_with("-") && FormAt(r - 1).view().size() > 1 && Code(r - 2) == "n" &&
      !IsSubjectPronoun(r - 2)) {
    return r - 2;
  }
  if (r > 2 && (FormAt(r - 1) == "," || IsSilentParticle(r - 1)) && Code(r - 2) == "n" && !IsSubjectPronoun(r - 2)) {
    return r - 2;
  }
  return 0;
}

bool IsRelativeWordAfterNoun(long r) {
  if (!(r > 1 && In(FormAt(r).view(), {"die", "dat", "welke"}) && In(Text(r), {"that", "who", "which"}))) return false;
  return AntecedentOf(r) != 0;
}

// "er bestaat een versie van dat pakket die aan het patroon beantwoordt":
// Dutch may set a relative clause after the verb that follows its noun.
// "die" or "welke" right after a verb and right before a preposition is
// such a clause's subject. An adverb of the main clause the adverb rule
// has not yet moved may stand between ("valt ook ... documentatie die").
bool IsRelativeWordAfterVerb(long r) {
  const bool afterVerb = Code(r - 1) == "v" || (r > 3 && IsMovableAdverb(r - 1) && Code(r - 2) == "v");
  if (!(r > 2 && In(FormAt(r).view(), {"die", "welke"}) && In(Text(r), {"that", "who", "which"}) && afterVerb)) {
    return false;
  }
  long p = r + 1;
  while (p < WordCount && Code(p) == "d" && In(Dictionary(p), {"not", "never"})) ++p;
  return Code(p) == "p";
}

// The "to" the English clean-up put between a verb and the infinitive it
// governs ("willen bestuderen": want to study): one of the verb group. (A
// Dutch "te" after the verbs may open a phrase of the clause around them:
// "het pakket dat aan de zoekopdracht voldoet te markeren".)
bool IsInsertedTo(long k) {
  return Code(k) == "t" && FormAt(k).Empty() && Text(k) == "to" && In(Code(k + 1), {"v", "w"});
}

// A finite form of "be" in the English text.
bool IsFiniteBe(long k) { return In(Text(k), {"is", "are", "was", "were"}); }

// A form of "zijn" in the Dutch text that can be finite.
bool IsDutchFormOfBe(long k) { return In(FormAt(k).view(), {"is", "zijn", "was", "waren"}); }

// "to be" + participle made from a Dutch "te" + infinitive before a closing
// "zijn" (the rule below).
bool IsToBeBeforeParticiple(long k) { return FormAt(k) == "te" && Text(k) == "to be" && Code(k + 1) == "v"; }

// The closing bracket of a short bracketed group that opens at w and holds
// no verb and no other break; 0 when w opens none.
long BracketedGlossEnd(long w) {
  if (FormAt(w) != "(") return 0;
  for (long k = w + 1; k < WordCount && k <= w + 6; ++k) {
    if (FormAt(k) == ")") return k == w + 1 ? 0 : k;
    if (In(Code(k), {"v", "w", "s"}) || In(FormAt(k).view(), {",", ";", ":", "(", ".", "!", "?", "--"})) return 0;
  }
  return 0;
}

// The clause from w on closes with a lone form of "zijn" (a bracketed
// gloss may stand before it).
bool ClosesWithLoneBe(long w) {
  long k = w;
  while (k < WordCount && !In(Code(k), {"v", "w", "s"})) {
    if (const long close = BracketedGlossEnd(k); close != 0) {
      k = close + 1;
      continue;
    }
    if (IsClauseEdge(k)) return false;
    ++k;
  }
  return k < WordCount && IsDutchFormOfBe(k) && (k + 1 >= WordCount || IsClauseEdge(k + 1));
}

// "om ... te" + infinitive at w: a clause of purpose after the verbs of
// the clause before it ("die door aptitude gebruikt wordt om te bepalen").
bool OpensOmTeClause(long w) {
  if (FormAt(w) != "om") return false;
  for (long k = w + 1; k < WordCount && k <= w + 8 && !IsClauseEdge(k); ++k) {
    if (FormAt(k) == "te") return In(Code(k + 1), {"v", "w"});
  }
  return false;
}

// "een bestand dat beschikbaar is op de server": Dutch may set a
// prepositional phrase after the verb that closes a clause. True when the
// words from w to the clause's edge are only prepositional phrases: a
// preposition, then articles, adjectives, nouns and names, each phrase with
// its noun or name. Such a phrase stays after the verb in English too.
bool PrepPhrasesToClauseEdge(long w) {
  if (!(w < WordCount && Code(w) == "p" && Text(w) != "*")) return false;
  bool noun = false;
  long k = w;
  for (; k < WordCount && !IsClauseEdge(k); ++k) {
    const std::string_view c = Code(k);
    if (c == "p") {
      if (k > w && !noun) return false;
      noun = false;
    } else if (In(c, {"n", ""}) && !IsSubjectPronoun(k) && !FormAt(k).Empty()) {
      noun = true;
    } else if (!In(c, {"t", "a"})) {
      return false;
    }
  }
  return noun;
}

// "die voor de meeste gebruikers nuttig is", "als het voor de gebruiker
// zichtbaar is": a lone "be" moved to the front of its clause leaves the
// predicate adjective behind the prepositional phrase ("that is for most
// users useful"). English puts the adjective, with the adverbs that grade
// it, right after "be" and the phrase after it: "that is useful for most
// users". be is the verb's word, last the clause's last word; the words
// between are the phrase (a preposition, then articles, adjectives, nouns
// and names), the adverbs and the adjective.
void PredicateAdjectiveBeforePhrase(long be, long last) {
  if (!(IsFiniteBe(be) && be + 3 <= last && Code(be + 1) == "p" && Code(last) == "a")) return;
  long g = last;
  while (g - 1 > be + 2 && Code(g - 1) == "d") --g;
  if (!(In(Code(g - 1), {"n", ""}) && IsWordInSentence(g - 1) && !FormAt(g - 1).Empty())) return;
  for (long k = be + 1; k < g; ++k) {
    if (!In(Code(k), {"p", "t", "a", "n", ""}) || IsClauseEdge(k) || IsSubjectPronoun(k)) return;
  }
  for (long k = g; k <= last; ++k) {
    MoveWordAfter(static_cast<std::int16_t>(be + (k - g)), static_cast<std::int16_t>(k));
  }
}

// The noun phrase that ends at word a opens the sentence: articles,
// adjectives and nouns only.
bool OpensSentenceWithPhrase(long a) {
  if (a < 1 || a > 6) return false;
  for (long k = 1; k <= a; ++k) {
    if (!IsNounPhraseWord(k)) return false;
  }
  return true;
}

// A Dutch finite form of "zijn", "hebben", "worden" or a modal.
bool IsFiniteAuxiliaryForm(long k) {
  return In(FormAt(k).view(), {"is", "zijn", "was", "waren", "heeft", "hebben", "had", "hadden", "wordt", "worden",
                               "werd", "werden", "kan", "kunnen", "kon", "konden", "moet", "moeten", "moest",
                               "moesten", "mag", "mogen", "zal", "zullen", "zou", "zouden", "wil", "willen"});
}

void RelativeClauseVerbsLast(long r) {
  const bool afterVerb = IsRelativeWordAfterVerb(r);
  if (!IsRelativeWordAfterNoun(r) && !afterVerb) return;
  const long antecedent = AntecedentOf(r);
  // A negation the negation stage already put after the relative word
  // ("that do not with ~ begin") stays before the verbs; so does one that
  // took "do" as a single word ("do not"): the verb is then a plain one.
  long anchor = r;
  while (anchor + 1 < WordCount && (In(Text(anchor + 1), {"do", "does", "did", "not", "never"}) ||
                                    (Code(anchor + 1) == "d" && In(Dictionary(anchor + 1), {"not", "never"}) &&
                                     In(Text(anchor + 1), {"do not", "does not", "did not"})))) {
    ++anchor;
  }
  long v = anchor + 1;
  bool phraseBetween = false;  // a noun phrase outside a prepositional phrase
  bool plural = false;
  bool inPrepPhrase = false;
  bool either = false;  // an "ofwel" (either) whose "of" joins two parts of the clause
  bool determiner = false;  // an article or determiner opens that noun phrase, or it is a pronoun
  bool person = false;      // a noun of it names a person
  bool indefinite = false;  // that noun phrase opens with "een" or a word of quantity
  bool opened = false;      // a word of that noun phrase has been seen
  int nouns = 0;
  while (v < WordCount && Code(v) != "v" && Code(v) != "w") {
    // A bracketed gloss on the word before it ("die false (niet waar) is")
    // is no part of the clause's order: the verbs move past it.
    if (const long close = BracketedGlossEnd(v); close != 0) {
      v = close + 1;
      continue;
    }
    // "die ofwel aan A of aan B beantwoorden", "die zowel aan A als aan B
    // beantwoorden": the "of" or "als" that "ofwel" or "zowel" announced
    // joins two phrases inside the clause, which goes on.
    if ((FormAt(v) == "ofwel" && Text(v) == "either") || (FormAt(v) == "zowel" && Text(v) == "both")) {
      either = true;
      ++v;
      continue;
    }
    if (either && ((FormAt(v) == "of" && Text(v) == "or") || FormAt(v) == "als")) {
      if (FormAt(v) == "als" && Text(v) != "and") {
        for (TReading* r = FirstReadingOf(v); r != nullptr; r = r->Next) {
          SetPartText(static_cast<std::int16_t>(v), 1, *r, "and");
        }
      }
      either = false;
      inPrepPhrase = false;
      ++v;
      continue;
    }
    if (IsClauseEdge(v) && !IsDeterminerAfterPreposition(v)) break;
    // A passive's "be" before the participle: the clause is in English
    // order already ("die worden gebruikt": that be used).
    if (Text(v) == "be" && In(FormAt(v).view(), {"worden", "zijn"})) return;
    const std::string_view c = Code(v);
    if (IsSubjectPronoun(v) || In(Dictionary(v), {"not", "never"}) || c == "01") return;
    // A word no dictionary knew is a name: inside a prepositional phrase
    // ("door aptitude"), not where it may be the subject.
    // Before a lone closing "zijn" it is what the noun is ("de waarde die
    // false is": that is false), which reads the same either way.
    // A word no dictionary knows between the article or an adjective of the
    // noun phrase and its noun is an adjective of that phrase ("die een
    // kant-en-klare omgeving biedt": that offers a ready-made environment).
    const bool unknownAdjective = c.empty() && opened && In(Code(v - 1), {"t", "a"}) && Code(v + 1) == "n" &&
                                  IsWordInSentence(v) && !FormAt(v).Empty() &&
                                  IsAsciiLower(static_cast<Byte>(FormAt(v)[1]));
    // So is a hyphenated ending written as a word of its own after the noun
    // ("die een front-end biedt" read as "front" and "-end").
    const bool hyphenatedEnding = c.empty() && opened && v > r + 1 && Code(v - 1) == "n" && IsWordInSentence(v) &&
                                  FormAt(v).view().starts_with("-") && FormAt(v).size() > 1;
    if (c.empty() && !inPrepPhrase && !unknownAdjective && !hyphenatedEnding && !ClosesWithLoneBe(v)) return;
    if (In(c, {"n", "t", "a"}) && !inPrepPhrase && !opened) {
      opened = true;
      indefinite = In(FormAt(v).view(), {"een", "veel", "enkele", "meerdere", "verschillende", "sommige", "extra"});
    }
    if (c == "p") {
      inPrepPhrase = true;
    } else if ((c == "n" || c == "t") && !inPrepPhrase) {
      phraseBetween = true;
      determiner = determiner || c == "t" ||
                   In(FormAt(v).view(),
                      {"dit", "deze", "die", "dat", "elk",  "elke",  "ieder", "iedere", "alle", "geen", "zijn", "haar",
                       "hun", "mijn", "uw",  "ons", "onze", "welke", "het",   "hem",    "hen",  "ze",   "zij",  "men"});
      if (c == "n") {
        plural = PartAt(v, 1).ClassCode == "2";
        person = person || MarkAt(v) == "o";
        ++nouns;
      }
    } else if (c == "d" || c == "a") {
      // an adverb or an adjective: neither ends nor opens a phrase
    }
    // A name right after the phrase's noun is still the phrase's ("door het
    // pakket foo geïnstalleerd": installed by the package foo).
    if ((c == "n" || c.empty()) && inPrepPhrase && Code(v + 1) != "n" &&
        !(c == "n" && Code(v + 1).empty() && IsWordInSentence(v + 1) && !FormAt(v + 1).Empty() &&
          !IsClauseEdge(v + 1))) {
      inPrepPhrase = false;
    }
    ++v;
  }
  // "pakketten die beschikbaar zijn voor uw systeem": the clause rules put
  // the lone "zijn" first but left it in the dictionary form ("that be
  // available"); before its predicate adjective it is finite: "are".
  // (A noun both languages write alike may carry no plural class: its
  // English plural shows it, "bugs die cruciaal zijn voor de release".)
  const bool pluralAntecedent =
      (Code(antecedent) == "n" && PartAt(antecedent, 1).ClassCode == "2") ||
      (In(Code(antecedent), {"n", ""}) && Text(antecedent).ends_with("s") && FormAt(antecedent).view().ends_with("s"));
  if (v == anchor + 1 && anchor == r && Code(v) == "v" && Text(v) == "be" && FormAt(v) == "zijn" &&
      Code(v + 1) == "a" && pluralAntecedent) {
    if (TReading* be = FirstReadingOf(v); be != nullptr && be->PartsAllocated >= 1) {
      SetPartText(static_cast<std::int16_t>(v), 1, *be, "are");
    }
  }
  if (v == anchor + 1 || v >= WordCount || !(Code(v) == "v" || Code(v) == "w")) return;
  long last = v;
  // The passive's "worden" right after the modal that opens the verbs may
  // carry no verb code ("kunnen worden": can be).
  auto passiveBe = [v](long k) { return k == v + 1 && Text(k) == "be" && In(FormAt(k).view(), {"worden", "zijn"}); };
  auto inGroup = [&passiveBe](long k) { return In(Code(k), {"v", "w", "s"}) || passiveBe(k) || IsInsertedTo(k); };
  while (last + 1 < WordCount && inGroup(last + 1)) ++last;
  if (IsToBeBeforeParticiple(last + 1)) last += 2;
  // "Het bestand dat in de map staat is groot": a relative clause on the
  // noun phrase that opens the sentence, without a comma, ends at its verb,
  // and the main clause's finite auxiliary follows right after it. The
  // relative clause's verb alone moves ("The file that stands in the
  // directory is big"); the main verb stays where it stands. Only a main
  // verb that is a finite form of "be", "have" or a modal, after a verb
  // that is none of those.
  if (last > v && Code(v) == "v" && Code(v + 1) == "v" && !IsClauseEdge(last + 1) &&
      OpensSentenceWithPhrase(antecedent) && IsFiniteAuxiliaryForm(v + 1) && !IsFiniteAuxiliaryForm(v) &&
      !IsModalText(v)) {
    last = v;
  } else if (last == v && Code(v) == "v" && IsDutchFormOfBe(v) && Code(v + 1) == "a" &&
             (v + 2 >= WordCount || IsClauseEdge(v + 2) || PrepPhrasesToClauseEdge(v + 2))) {
    // "het verloop dat met de opdracht is gemaakt": "be" and the participle
    // read as an adjective after it close the clause; both move ("that is
    // made with the command").
    last = v + 1;
  } else if (!(last + 1 >= WordCount || IsClauseEdge(last + 1) || OpensOmTeClause(last + 1) ||
                 (last == v && PrepPhrasesToClauseEdge(last + 1)))) {
    return;
  }
  if (phraseBetween) {
    if (afterVerb) return;
    // A word no dictionary knows shows its plural by its Dutch ending.
    const bool antecedentPlural = Code(antecedent).empty() ? IsPluralDutchVerb(antecedent)
                                                           : PartAt(antecedent, 1).ClassCode == "2";
    const bool verbPlural = IsPluralDutchVerb(v);
    // Where the numbers tell nothing, a bare noun that names no person is
    // the verb's object ("de afsluitwaarde die succes aangeeft": that
    // indicates success, "een bestand dat informatie bevat"): a subject
    // there would mostly have its article or be a person ("het werk dat
    // gebruikers doen").
    // A passive has no object: the bare noun before it is the subject ("welke
    // actie er ondernomen moet worden"); "welke" before a noun may be its
    // determiner.
    bool active = FormAt(r) != "welke" || FormAt(r + 1) == "een";
    for (long k = v; k <= last && active; ++k) {
      active = Code(k) == "v" && !In(FormAt(k).view(), {"worden", "wordt", "werd", "werden"});
    }
    const bool bareObject = active && !determiner && !person && nouns == 1;
    // An indefinite noun phrase is the object too ("een programma dat een
    // grafische interface heeft": that has a graphical interface): the
    // subject of a clause on its object is mostly a pronoun or a definite
    // phrase ("het bestand dat de gebruiker kiest").
    const bool indefiniteObject = active && indefinite && !person;
    if (!(verbPlural == antecedentPlural && (plural != antecedentPlural || bareObject || indefiniteObject))) return;
  }
  const char kind = In(Code(v), {"v", "w"}) ? PartAt(v, 1).ParticipleKind() : ' ';
  // A form that is both a participle and a present ("gebruikt") may carry
  // the present's codes while the text already reads as the participle.
  const bool participle = Code(v) == "w" || kind == 'g' || kind == 'G' ||
                          (FormAt(v).view().starts_with("ge") && Text(v).ends_with("ed"));
  // A plural present passive the transfer left as "be" ("de toetsen die
  // gebruikt worden om ...": used be) is finite in the clause: "are used".
  const bool pluralBe = last == v + 1 && participle && Text(last) == "be" &&
                        In(FormAt(last).view(), {"worden", "zijn"});
  if (pluralBe) {
    if (TReading* be = FirstReadingOf(last); be != nullptr && be->PartsAllocated >= 1) {
      SetPartText(static_cast<std::int16_t>(last), 1, *be, "are");
    }
  }
  // A past passive left as participle, then "be" ("die door aptitude
  // gebruikt werden": used were) takes English order: "that were used".
  const bool passiveAfterBe =
      last == v + 1 && (Code(v) == "w" || pluralBe) && (Code(last) == "v" || pluralBe) && IsFiniteBe(last);
  if (passiveAfterBe) {
    MoveWordAfter(static_cast<std::int16_t>(anchor), static_cast<std::int16_t>(last));
    MoveWordAfter(static_cast<std::int16_t>(anchor + 1), static_cast<std::int16_t>(v + 1));
    return;
  }
  // A participle before a modal group that closes with "be" or "have"
  // ("die meegeleverd zou moeten zijn": supplied would have to be) goes
  // after the group in English: "that would have to be supplied".
  // A passive "worden" after the modals may still read "become".
  const bool passiveBecome = Text(last) == "become" && FormAt(last) == "worden";
  bool participleLast =
      participle && last >= v + 2 && (In(Text(last), {"be", "have"}) || passiveBecome);
  for (long k = v + 1; k < last && participleLast; ++k) {
    participleLast = Code(k) == "v" && (IsModalText(k) || In(Text(k), {"have to", "has to", "had to"}));
  }
  for (long k = v; k <= last; ++k) {
    MoveWordAfter(static_cast<std::int16_t>(anchor + (k - v)), static_cast<std::int16_t>(k));
  }
  if (participleLast) {
    if (passiveBecome) {
      if (TReading* be = FirstReadingOf(anchor + 1 + (last - v)); be != nullptr && be->PartsAllocated >= 1) {
        SetPartText(static_cast<std::int16_t>(anchor + 1 + (last - v)), 1, *be, "be");
      }
    }
    MoveWordBefore(static_cast<std::int16_t>(anchor + 2 + (last - v)), static_cast<std::int16_t>(anchor + 1));
    return;
  }
  // A verb the transfer left in its dictionary form takes the person of the
  // noun the relative word stands for ("pakketten die zuiver virtueel zijn":
  // that are purely virtual).
  const long verb = anchor + 1;
  if (v == last) PredicateAdjectiveBeforePhrase(verb, last);
  TReading* reading = FirstReadingOf(verb);
  if (reading == nullptr || reading->PartsAllocated < 1 || Code(verb) != "v" || Text(verb) != Dictionary(verb)) return;
  const std::string_view be = BeOrHaveByDutchForm(FormAt(verb).view());
  if (!be.empty()) {
    SetPartText(static_cast<std::int16_t>(verb), 1, *reading, be);
    if (v == last) PredicateAdjectiveBeforePhrase(verb, last);
  } else if (anchor == r) {
    const std::string_view f = FormAt(verb).view();
    if (!(f.ends_with("t") || IsPluralDutchVerb(verb))) return;
    TTranslationPart& part = reading->Parts[1];
    part.TensePairs[1].Set('3', IsPluralDutchVerb(verb) ? '2' : '1');
    if (part.TensePairCount == 0) part.TensePairCount = 1;
    InflectEnglishVerb(static_cast<std::int16_t>(verb), 2, reading, 1);
  }
}

// The pre-pass writes the fixed preposition of a relative clause's closing
// verb as nothing where English takes the object directly ("die aan het
// patroon beantwoordt": that matches the pattern), counting on the verb to
// come before its object. Where no rule moved the verb, its object would
// read as the clause's subject ("that the pattern matches"): the
// preposition is written again ("that to the pattern matches").
void SilentPrepositionBeforeVerb(long k) {
  if (!(k > 1 && Code(k) == "p" && Text(k) == "*" && !Dictionary(k).empty())) return;
  long r = k - 1;
  while (r > 1 && Code(r) == "d" && In(Dictionary(r), {"not", "never"})) --r;
  if (!In(FormAt(r).view(), {"die", "dat", "welke"})) return;
  long v = k + 1;
  while (v < WordCount && (!IsClauseEdge(v) || IsDeterminerAfterPreposition(v)) && !In(Code(v), {"v", "w"})) ++v;
  if (!(v < WordCount && In(Code(v), {"v", "w"}))) return;
  if (TReading* reading = FirstReadingOf(k)) reading->Parts[1].Text = reading->Parts[1].DictionaryText;
}

// "dat de gebruiker het pakket probeert te installeren", "die het
// programma wenst te gebruiken": in a subordinate or relative clause the
// clause transfer puts the finite verb of trying or wishing before its
// object and leaves the infinitive with "te" last ("tries the package to
// install"). English puts the infinitive right after that verb: "tries to
// install the package". Only a noun phrase stands between, and the
// infinitive closes the clause.
void TeInfinitiveAfterVerbOfTrying(long v) {
  if (!(Code(v) == "v" &&
        In(FormAt(v).view(),
           {"probeer",   "probeert",  "proberen", "probeerde", "probeerden", "tracht",  "trachten", "trachtte",
            "trachtten", "wens",      "wenst",    "wensen",    "wenste",     "wensten", "weigert",  "weigeren",
            "weigerde",  "weigerden", "poogt",    "pogen",     "poogde",     "poogden"}))) {
    return;
  }
  long t = v + 1;
  while (t < WordCount && In(Code(t), {"t", "a", "n"}) && !IsSubjectPronoun(t) && FormAt(t) != "te") ++t;
  if (!(t > v + 1 && t + 1 < WordCount && FormAt(t) == "te" && Text(t) == "to" && Code(t + 1) == "v")) return;
  if (!(t + 2 >= WordCount || IsClauseEdge(t + 2))) return;
  MoveWordAfter(static_cast<std::int16_t>(v), static_cast<std::int16_t>(t));
  MoveWordAfter(static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(t + 1));
}

// A te-infinitive before the "be" that closes a relative or subordinate
// clause. "de broncode, die te vinden is op ...", "als de uitvoer op de
// terminal te zien is": Dutch "te" + infinitive + "zijn" is a passive of
// possibility, which the clause transfer renders only in a main clause
// ("is te vinden": is to be found). Left in the clause's own order it reads
// "that to find is"; English says "that is to be found". The three words
// take that order and the infinitive becomes a participle; the rules for a
// clause left in Dutch order then move the group to its subject.

void TeInfinitiveBeforeClosingBe(long t) {
  const long inf = t + 1;
  const long be = t + 2;
  if (!(be < WordCount && FormAt(t) == "te" && Text(t) == "to" && Code(inf) == "v" && Code(be) == "v" &&
        IsDutchFormOfBe(be) && (IsFiniteBe(be) || Text(be) == "be"))) {
    return;
  }
  // The infinitive is a plain verb, not an auxiliary or a modal.
  const char kind = PartAt(inf, 1).AuxiliaryKind();
  if (Dictionary(inf).empty() || Dictionary(inf).find(' ') != std::string_view::npos || kind == 'm' || kind == 'h' ||
      kind == 's' || kind == 'w' || In(Text(inf), {"be", "have"})) {
    return;
  }
  // Only a clause opened by a subordinator or a relative word.
  long open = t - 1;
  while (open > 0 && !IsClauseEdge(open)) --open;
  if (!(open > 0 && (Code(open) == "2" || In(FormAt(open).view(), {"die", "dat", "welke"})))) return;
  TReading* te = FirstReadingOf(t);
  TReading* verb = FirstReadingOf(inf);
  TReading* finite = FirstReadingOf(be);
  if (te == nullptr || verb == nullptr || finite == nullptr || verb->PartsAllocated < 1) return;
  // A "be" left in its dictionary form takes the number of its Dutch form.
  if (Text(be) == "be") SetPartText(static_cast<std::int16_t>(be), 1, *finite, BeOrHaveByDutchForm(FormAt(be).view()));
  const std::string base(Dictionary(inf));
  SetPartText(static_cast<std::int16_t>(t), 1, *te, "to be");
  SetPartText(static_cast<std::int16_t>(inf), 1, *verb, base);
  TTranslationPart& part = verb->Parts[1];
  part.TensePairs[1].Set('0', '2');
  if (part.TensePairCount == 0) part.TensePairCount = 1;
  InflectEnglishVerb(static_cast<std::int16_t>(inf), 3, verb, 1);
  MoveWordAfter(static_cast<std::int16_t>(t - 1), static_cast<std::int16_t>(be));
}

// A passive main clause after a subordinate clause and its comma. Dutch
// opens it with "worden": "Als de uitvoer omgeleid wordt, wordt deze optie
// genegeerd"; where the clause transfer leaves the subject after the
// participle ("is ignored this option") English puts it first: "this
// option is ignored". Where the clause has no subject at all, an impersonal
// passive ("wordt teruggevallen op de standaardwaarde", "zal begonnen
// worden met de installaties"), English has no passive to give: "is fallen
// back on" names no one. It says what happens with "it" and the active verb
// in the tense of "worden": "it falls back on the default", "it will begin
// with the installations".
// The sentence opens with a subordinate clause that the comma before word
// b closes: its first word is a subordinator, and no further comma or
// bracket stands between ("De tweede, die ik ... zal noemen, wordt ..."
// closes a relative clause on the subject).
bool OpensWithSubordinator(long comma) {
  if (!(Code(1) == "2" && !In(FormAt(1).view(), {"die", "dat", "welke", "wat", "waar"}))) return false;
  for (long k = 2; k < comma; ++k) {
    if (In(FormAt(k).view(), {",", ";", ":", "(", ")"})) return false;
  }
  return true;
}

// After a comma, or after "en"/"of" in a clause that follows one (not inside
// brackets).
bool FollowsOpeningComma(long b) {
  if (FormAt(b - 1) == ",") return true;
  for (long k = b - 2; k >= 1; --k) {
    if (In(FormAt(k).view(), {"(", ")"})) return false;
    if (FormAt(k) == ",") return true;
  }
  return false;
}

// The participle of an impersonal passive takes its prepositional object
// ("teruggevallen op", "begonnen met"); one that closes the clause may have
// its subject in an element the sentence's words do not show.
bool EndsSubjectlessPassive(long k) { return k < WordCount && Code(k) == "p"; }

void PassiveAfterOpeningClause(long b) {
  if (!(b > 2 && b + 1 < WordCount && FormAt(WordCount) != "?")) return;
  const bool afterComma = FormAt(b - 1) == ",";
  if (!(afterComma || (Code(b - 1) == "c" && FollowsOpeningComma(b)))) return;
  const std::string_view f = FormAt(b).view();
  // "wordt"/"werd" + participle.
  if (In(f, {"wordt", "werd", "worden", "werden"}) && IsFiniteBe(b) && In(Code(b + 1), {"v", "w"}) &&
      !Dictionary(b + 1).empty()) {
    const long p = b + 1;
    long n = p + 1;
    bool noun = false;
    while (n < WordCount && !IsClauseEdge(n) && In(Code(n), {"t", "a", "n", "d", ""})) {
      // A word in quotation marks of its own keeps its place: the marks
      // would no longer match once the words around it move.
      if (IsSubjectPronoun(n) || DecorationAt(n) != 0) return;
      noun = noun || Code(n) == "n";
      ++n;
    }
    if (noun && n > p + 1 && (n >= WordCount || IsClauseEdge(n)) && In(Code(p + 1), {"t", "a", "n"})) {
      // The subject after the participle goes before "be".
      for (long k = p + 1; k < n; ++k) {
        MoveWordAfter(static_cast<std::int16_t>(b - 1 + (k - p - 1)), static_cast<std::int16_t>(k));
      }
      return;
    }
    if (!(afterComma && In(f, {"wordt", "werd"}) && OpensWithSubordinator(b - 1) && EndsSubjectlessPassive(p + 1))) {
      return;
    }
    TReading* be = FirstReadingOf(b);
    TReading* verb = FirstReadingOf(p);
    if (be == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
    const std::string base(Dictionary(p));
    SetPartText(static_cast<std::int16_t>(b), 1, *be, "it");
    SetPartText(static_cast<std::int16_t>(p), 1, *verb, base);
    TTranslationPart& part = verb->Parts[1];
    part.GrammarCode = "v";
    part.TensePairs[1].Set(f == "werd" ? '0' : '3', '1');
    if (part.TensePairCount == 0) part.TensePairCount = 1;
    InflectEnglishVerb(static_cast<std::int16_t>(p), 2, verb, 1);
    return;
  }
  // "zal" + "worden" + participle: "will be begun" -> "it will begin".
  const long p = b + 2;
  if (!(afterComma && In(f, {"zal", "zou"}) && In(Text(b), {"will", "would"}) && p < WordCount &&
        FormAt(b + 1) == "worden" && Text(b + 1) == "be" && In(Code(p), {"v", "w"}) && !Dictionary(p).empty() &&
        OpensWithSubordinator(b - 1) && EndsSubjectlessPassive(p + 1))) {
    return;
  }
  TReading* modal = FirstReadingOf(b);
  TReading* be = FirstReadingOf(b + 1);
  TReading* verb = FirstReadingOf(p);
  if (modal == nullptr || be == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
  SetPartText(static_cast<std::int16_t>(b), 1, *modal, "it " + std::string(Text(b)));
  be->Parts[1].Text = "*";
  SetPartText(static_cast<std::int16_t>(p), 1, *verb, std::string(Dictionary(p)));
}

// A relative passive whose "be" the clause transfer put after the relative
// word while its participle still closes the clause: "het pakket dat door
// aptitude gebruikt werd" came out "that was by aptitude used". English puts
// the participle right after "be": "that was used by aptitude". Only a
// prepositional phrase may stand between.
void RelativePassiveParticipleLast(long r) {
  if (!IsRelativeWordAfterNoun(r)) return;
  const long be = r + 1;
  if (!(be + 2 < WordCount && Code(be) == "v" && IsFiniteBe(be))) return;
  if (Code(be + 1) != "p") return;
  long k = be + 1;
  while (k < WordCount && !IsClauseEdge(k) && !In(Code(k), {"v", "w", "s"})) {
    if (IsSubjectPronoun(k) || In(Dictionary(k), {"not", "never"})) return;
    ++k;
  }
  if (!(k < WordCount && Code(k) == "w" && (k + 1 >= WordCount || IsClauseEdge(k + 1)))) return;
  MoveWordAfter(static_cast<std::int16_t>(be), static_cast<std::int16_t>(k));
}

// A present or past passive in a relative clause that the clause transfer
// left in Dutch order: "de bestanden die gebruikt worden, zijn groot", "de
// opties die hierna beschreven worden" came out "that use become", "that
// described below become", "worden" read as the verb "become". English
// puts "be" after the relative word and the participle after "be": "that
// are used", "that are described below". Only adverbs may stand between the
// participle and "worden", and the clause must end there.
void RelativePassiveWithWorden(long r) {
  if (!IsRelativeWordAfterNoun(r)) return;
  const long x = r + 1;
  const char participle = PartAt(x, 1).ParticipleKind();
  if (!(x + 1 < WordCount && In(Code(x), {"v", "w"}) && (participle == 'g' || participle == 'G'))) return;
  if (Dictionary(x).empty()) return;
  long b = x + 1;
  while (b < WordCount && Code(b) == "d" && !In(Dictionary(b), {"not", "never"})) ++b;
  const std::string_view form = FormAt(b).view();
  // "werden" after a participle is the passive's past, whatever verb the
  // transfer read in it ("weren": to repel).
  if (!(b <= WordCount && ((In(form, {"wordt", "worden"}) && In(Text(b), {"become", "becomes"})) ||
                           (In(form, {"werd", "werden"}) && In(Code(b), {"v", "w"}))))) {
    return;
  }
  if (!(b == WordCount || IsClauseEdge(b + 1) || Code(b + 1) == "v")) return;
  TReading* be = FirstReadingOf(b);
  TReading* verb = FirstReadingOf(x);
  if (be == nullptr || verb == nullptr) return;
  SetPartText(static_cast<std::int16_t>(b), 1, *be,
              form == "wordt" ? "is" : form == "worden" ? "are" : form == "werd" ? "was" : "were");
  MoveWordAfter(static_cast<std::int16_t>(r), static_cast<std::int16_t>(b));
  // The participle, now after "be", takes its past form as one of the
  // auxiliary's group ("w").
  const auto p = static_cast<std::int16_t>(x + 1);
  verb->Parts[1].GrammarCode = "w";
  SetPartText(p, 1, *verb, std::string(Dictionary(p)));
  InflectEnglishVerb(p, 3, verb, 1);
}

// A past passive that closes a subordinate clause. "nadat ze geselecteerd
// werden", "omdat het pakket geïnstalleerd werd": where the clause
// transfer did not take the clause as one of its own, the participle still
// stands before "was" or "were" ("after they selected were"). English puts
// "be" first: "after they were selected". The participle must show its
// English participle form, and no other verb may stand in the clause.
void PastPassiveClosingSubordinate(long x) {
  const long be = x + 1;
  if (!(be < WordCount && In(Code(x), {"v", "w"}) && Code(be) == "v" && In(FormAt(be).view(), {"werd", "werden"}) &&
        In(Text(be), {"was", "were"}))) {
    return;
  }
  // The clause ends, or a means phrase or an infinitive of purpose follows.
  if (!(be + 1 >= WordCount || IsClauseEdge(be + 1) || In(Text(be + 1), {"by", "to"}) || FormAt(be + 1) == "om")) {
    return;
  }
  const std::string_view text = Text(x);
  if (Dictionary(x).empty() || text == Dictionary(x) || text.find(' ') != std::string_view::npos ||
      !(text.ends_with("ed") || text.ends_with("en") || text.ends_with("wn") || text.ends_with("t"))) {
    return;
  }
  long open = x - 1;
  // A relative word on a noun opens the clause and is its subject ("de
  // beslissingen die genomen werden": that were taken).
  bool relative = false;
  while (open > 0 && !IsClauseEdge(open)) {
    if (IsRelativeWordAfterNoun(open)) {
      relative = true;
      break;
    }
    if (In(Code(open), {"v", "w", "s"}) || In(Text(open), {"do", "does", "did"})) return;
    --open;
  }
  if (!relative) {
    if (!(open > 0 && Code(open) == "2" && !In(FormAt(open).view(), {"die", "welke", "waarvan", "wat"}))) return;
    if (open + 1 == x) return;  // no subject between
  }
  MoveWordAfter(static_cast<std::int16_t>(x - 1), static_cast<std::int16_t>(be));
}

// "indien er geen slotregel opgegeven werd": "er" + "geen" in a passive
// subordinate clause. The negation stage reads "geen" as the clause's
// negation with "do" ("if there did not terminal rule specified was"), but
// the clause's verbs are "be" and a participle, which take no "do", and
// "geen" negates the subject: "if no terminal rule was specified". "er"
// has no English word there. Only when the clause closes with a
// participle and a finite form of "worden" or "zijn", or with one plain
// verb, which takes the tense of "do" and the number of its Dutch form
// ("dat er geen pakket bestaat": that no package exists).
void ErGeenPassiveSubordinate(long c) {
  const long er = c + 1;
  const long geen = c + 2;
  if (!(Code(c) == "2" && geen + 2 < WordCount && FormAt(er) == "er" && FormAt(geen) == "geen" &&
        In(Text(geen), {"do not", "does not", "did not"}))) {
    return;
  }
  long v = geen + 1;
  while (v < WordCount && (!IsClauseEdge(v) || IsDeterminerAfterPreposition(v)) && !In(Code(v), {"v", "w", "s"})) ++v;
  if (v == geen + 1 || v >= WordCount) return;  // no subject
  const bool passive = v + 1 < WordCount && In(Code(v), {"v", "w"}) && Code(v + 1) == "v" &&
                       In(FormAt(v + 1).view(), {"werd", "werden", "wordt", "worden", "is", "zijn", "was", "waren"}) &&
                       (v + 2 >= WordCount || IsClauseEdge(v + 2));
  const bool plain = Code(v) == "v" && (v + 1 >= WordCount || IsClauseEdge(v + 1)) && !Dictionary(v).empty() &&
                     Text(v) == Dictionary(v) && !In(Dictionary(v), {"be", "have"}) &&
                     PartAt(v, 1).AuxiliaryKind() != 'm';
  if (!(passive || plain)) return;
  TReading* there = FirstReadingOf(er);
  TReading* no = FirstReadingOf(geen);
  TReading* verb = FirstReadingOf(v);
  if (there == nullptr || no == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
  if (plain && IsPostureVerb(static_cast<std::int16_t>(v))) {
    // A verb of posture says no more than "be" here ("indien er geen getal
    // tussen haakjes staat": if no number is in brackets).
    const bool past = Text(geen) == "did not";
    const bool plural = IsPluralDutchVerb(v);
    SetPartText(static_cast<std::int16_t>(v), 1, *verb, past ? (plural ? "were" : "was") : (plural ? "are" : "is"));
    // The phrase between is the place: "be" comes before it.
    long noun = geen + 1;
    while (noun < v && Code(noun) != "n") ++noun;
    if (noun + 1 < v && Code(noun + 1) == "p") {
      MoveWordAfter(static_cast<std::int16_t>(noun), static_cast<std::int16_t>(v));
    }
  } else if (plain) {
    TTranslationPart& part = verb->Parts[1];
    part.TensePairs[1].Set(Text(geen) == "did not" ? '0' : '3', IsPluralDutchVerb(v) ? '2' : '1');
    if (part.TensePairCount == 0) part.TensePairCount = 1;
    InflectEnglishVerb(static_cast<std::int16_t>(v), 2, verb, 1);
  }
  there->Parts[1].Text = "*";
  SetPartText(static_cast<std::int16_t>(geen), 1, *no, "no");
  // "geen enkel pakket": not a single package.
  if (In(FormAt(geen + 1).view(), {"enkel", "enkele"})) {
    if (TReading* single = FirstReadingOf(geen + 1)) single->Parts[1].Text = "*";
  }
}

// "blijven" with a participle: "de bestanden blijven geïnstalleerd", "dat
// de bestanden behouden (moeten) blijven". The participle, whose form is
// that of the infinitive in verbs like "behouden", came out as the bare verb
// after or before "stay" ("stay install", "keep must stay"). English says
// "remain" and the participle after it: "the files remain installed",
// "that the files must remain kept". Only a verb the analysis marks as a
// participle on every verb reading, with a modal at most between.
bool IsParticipleOnEveryVerbReading(long p) {
  bool any = false;
  for (const TReading* r = FirstReadingOf(p); r != nullptr; r = r->Next) {
    const char mark = r->Parts[1].ParticipleKind();
    if (!In(r->Parts[1].GrammarCode.view(), {"v", "w"})) continue;
    if (mark != 'g' && mark != 'G') return false;
    any = true;
  }
  return any && In(Code(p), {"v", "w", "a"}) && !Dictionary(p).empty();
}

void BlijvenWithParticiple(long b) {
  if (!(LemmaAt(b) == "blijv" && Code(b) == "v" && Text(b).starts_with("stay"))) return;
  long p = 0;
  // After "blijven" a form in "-n" is its infinitive as a rule ("moeten
  // blijven bestaan": must continue to exist).
  if (b + 1 < WordCount && IsParticipleOnEveryVerbReading(b + 1) && !FormAt(b + 1).view().ends_with("n")) {
    p = b + 1;
  } else if (b > 1 && IsParticipleOnEveryVerbReading(b - 1)) {
    p = b - 1;
  } else if (b > 2 && IsModalText(b - 1) && IsParticipleOnEveryVerbReading(b - 2)) {
    p = b - 2;
  }
  TReading* verb = FirstReadingOf(p);
  TReading* stay = FirstReadingOf(b);
  if (p == 0 || verb == nullptr || stay == nullptr) return;
  // A participle that a passive's "be" already takes is no part of this
  // group, and an English text that is no participle ("beperkt" read as
  // "limits") no participle to put after "remain".
  if (p > 1 && In(Text(p - 1), {"is", "are", "was", "were", "be", "been"})) return;
  if (Text(p) != Dictionary(p) && !(Code(p) == "w" || Text(p).ends_with("ed"))) return;
  SetPartText(static_cast<std::int16_t>(b), 1, *stay, "remain" + std::string(Text(b).substr(4)));
  if (Text(p) == Dictionary(p)) {
    SetPartText(static_cast<std::int16_t>(p), 1, *verb, std::string(Dictionary(p)));
    TTranslationPart& part = verb->Parts[1];
    part.TensePairs[1].Set('0', '0');
    if (part.TensePairCount == 0) part.TensePairCount = 1;
    part.GrammarCode = "w";
    InflectEnglishVerb(static_cast<std::int16_t>(p), 3, verb, 1);
  }
  if (p < b) MoveWordBefore(static_cast<std::int16_t>(b + 1), static_cast<std::int16_t>(p));
}

// A Dutch participle that the dictionary gives as an adjective ("gekozen":
// selected) or does not know ("gecodeerd", "gerepresenteerd"): "ge" after
// at most a separable particle, and the participle's ending.
bool LooksLikeDutchParticiple(long x) {
  std::string_view f = FormAt(x).view();
  for (std::string_view particle : {"aan", "af", "in", "op", "uit", "samen", "toe", "vast", "weg", "terug", "mee"}) {
    if (f.size() > particle.size() + 5 && f.starts_with(particle) && f.substr(particle.size()).starts_with("ge")) {
      f.remove_prefix(particle.size());
      break;
    }
  }
  // (Six letters are enough: "aangepast", "gedaan", "gepast".)
  return f.size() >= 6 && f.starts_with("ge") && (f.ends_with("d") || f.ends_with("t") || f.ends_with("en"));
}

// "Daarna worden de kleuren gekozen", "Een pixel wordt gecodeerd door 0":
// "worden" before such a word came out as "become" ("the colours become
// selected", "becomes gecodeerd"), where Dutch says the passive: "are
// selected", "is gecodeerd". Only a word after "become" and its adverbs whose English
// is a participle in "-ed" or the Dutch form itself, closing the clause or
// before a preposition; a true adjective ("wordt actief": becomes active)
// keeps "become".
void BecomeBeforeAdjectiveParticiple(long b) {
  const std::string_view f = FormAt(b).view();
  if (!(In(f, {"wordt", "worden", "werd", "werden"}) && In(Text(b), {"become", "becomes", "became"}))) return;
  // Adverbs may stand between ("wordt dus gecodeerd").
  long x = b + 1;
  while (x < b + 3 && x < WordCount && Code(x) == "d") ++x;
  // So may a prepositional phrase that the participle closes ("worden door
  // de gebruiker gekozen"): the participle then goes before it.
  long closing = 0;
  if (Code(x) == "p") {
    long y = x + 1;
    while (y < x + 6 && y < WordCount && In(Code(y), {"t", "a", "n"}) && !LooksLikeDutchParticiple(y)) ++y;
    if (y > x + 1 && In(Code(y), {"a", "n", ""}) && (y + 1 >= WordCount || IsClauseEdge(y + 1))) closing = y;
  }
  if (closing != 0) std::swap(x, closing);
  // The clause rules may have left the participle a verb of its own, after
  // a relative clause on the subject ("De modules die ervan afhangen worden
  // ook verwijderd": become also removed).
  const char kind = PartAt(x, 1).ParticipleKind();
  const bool participle = Code(x) == "v" && (kind == 'g' || kind == 'G') && Text(x).ends_with("ed");
  if (!(x < WordCount && ((In(Code(x), {"a", "n", ""}) && LooksLikeDutchParticiple(x)) || participle))) return;
  // A word no dictionary knows stands as its Dutch form.
  const std::string_view text = Text(x);
  const bool unknown = Dictionary(x).empty() && text == FormAt(x).view();
  if (!((Code(x) == "a" && text.ends_with("ed")) || unknown || participle)) return;
  if (!(x + 1 >= WordCount || IsClauseEdge(x + 1) || Code(x + 1) == "p")) return;
  TReading* be = FirstReadingOf(b);
  if (be == nullptr) return;
  // The infinitive after its clause's modal ("moet gecodeerd worden": must
  // become; "kunnen op naam gekozen worden") is "be": the Dutch form then
  // says nothing of a tense.
  bool infinitive = false;
  for (long m = b - 1; f == "worden" && Text(b) == "become" && m >= 1 && !IsClauseEdge(m); --m) {
    if (IsModalText(m) || Text(m) == "to") infinitive = true;
    if (infinitive || Code(m) == "v") break;
  }
  SetPartText(static_cast<std::int16_t>(b), 1, *be,
              infinitive ? "be" : f == "wordt" ? "is" : f == "worden" ? "are" : f == "werd" ? "was" : "were");
  if (closing != 0) MoveWordAfter(static_cast<std::int16_t>(closing - 1), static_cast<std::int16_t>(x));
}

// The subject of an existential passive: an article, determiners or
// adjectives and at least one noun, with "van" phrases of its own ("een
// lijst van pakketten"). Returns the word after it, or 0 when the words at
// s are no such phrase.
long ExistentialSubjectEnd(long s) {
  long n = s;
  bool noun = false;
  while (n < WordCount && !IsClauseEdge(n) && In(Code(n), {"t", "a", "n", "d", ""})) {
    if (IsSubjectPronoun(n) || DecorationAt(n) / 3 == 3 || In(Dictionary(n), {"not", "never"})) return 0;
    // An adverb only before the phrase's article or adjectives ("ook een
    // lijst"), never after its noun: that one is the clause's own.
    if (Code(n) == "d" && noun) break;
    if (Code(n).empty() && !noun && n > s && Code(n - 1) != "t" && Code(n - 1) != "a") return 0;
    noun = noun || Code(n) == "n" || (Code(n).empty() && n > s);
    ++n;
    if (noun && FormAt(n) == "van" && In(Code(n + 1), {"t", "a", "n", ""})) ++n;
  }
  return noun ? n : 0;
}

// "er" read as the "there" of an existential clause.
bool IsThereAt(long er) { return FormAt(er) == "er" && Code(er) == "d" && In(Text(er), {"there", "There"}); }

// The words from..end-1 move, in their order, to stand right after er.
void MoveAfterThere(long er, long from, long end) {
  for (long k = from; k < end; ++k)
    MoveWordAfter(static_cast<std::int16_t>(er + (k - from)), static_cast<std::int16_t>(k));
}

// The capital of a clause's first word passes to the word that now opens it
// when "there" at er falls silent and the subject moves to the front.
void PassOpeningCapital(long er, bool capital) {
  if (!capital) return;
  SentenceModel.Sentence[er].Decoration = static_cast<std::uint8_t>(DecorationAt(er) - kDecorationCaseCapitalised);
  SentenceModel.Sentence[er + 1].Decoration =
      static_cast<std::uint8_t>(DecorationAt(er + 1) + kDecorationCaseCapitalised);
}

// A main clause that opens with "er" and a passive. "Er wordt een spatie
// geplaatst", "Er kunnen meerdere opties gebruikt worden": the clause
// transfer keeps "there" before the verbs and leaves the subject among them
// ("There is placed a space", "There can several options be used"). English
// says the subject first and has no "there" with a passive: "A space is
// placed", "Several options can be used". Two shapes reach here: "be" and
// the participle before the subject, or a modal before the subject and "be"
// and the participle after it.
void ExistentialPassiveMainClause(long er) {
  if (!IsThereAt(er)) return;
  if (!(er == 1 || FormAt(er - 1) == "," || Code(er - 1) == "c") || FormAt(WordCount) == "?") return;
  const long v = er + 1;
  if (!(v + 2 < WordCount && Code(v) == "v")) return;
  const std::string_view f = FormAt(v).view();
  long s = 0;
  if (In(f, {"wordt", "werd", "worden", "werden"}) && IsFiniteBe(v) && Code(v + 1) == "w") {
    s = v + 2;
  } else if (IsModalText(v) && PartAt(v, 1).AuxiliaryKind() == 'm') {
    s = v + 1;
  } else {
    return;
  }
  const long end = ExistentialSubjectEnd(s);
  if (end == 0) return;
  // After a modal the subject is followed by "be" and the participle. Where
  // Dutch put "worden" before the participle ("Er moet een type worden
  // opgegeven") the participle may keep the plain verb code.
  // So may one the dictionary gives as an adjective ("gekozen": selected).
  const auto participle = [](long w) {
    const char p = PartAt(w, 1).ParticipleKind();
    return Code(w) == "w" || (Code(w) == "v" && (p == 'g' || p == 'G') && !Dictionary(w).empty()) ||
           (In(Code(w), {"a", "s", "r"}) && FormAt(w).view().starts_with("ge") &&
            (w + 1 == WordCount || IsClauseEdge(w + 1)));
  };
  // ("become" still where Dutch put the participle first, "Er kan een ander
  // bestand gekozen worden": a later rule makes it "be".)
  if (s == v + 1 &&
      !(end + 1 < WordCount && FormAt(end) == "worden" && In(Text(end), {"be", "become"}) && participle(end + 1))) {
    return;
  }
  const bool capital = er == 1 && DecorationAt(er) % 3 == kDecorationCaseCapitalised;
  TReading* there = FirstReadingOf(er);
  if (there == nullptr) return;
  there->Parts[1].Text = "*";
  MoveAfterThere(er, s, end);
  PassOpeningCapital(er, capital);
}

// What may follow the subject of an existential clause or its closing
// infinitive: the clause's end, a phrase, an adverb or a subordinate clause.
bool ClosesExistentialClause(long w) { return w == WordCount || IsClauseEdge(w) || In(Code(w), {"p", "d", "2"}); }

// A main clause that opens with "er", a modal, the subject and an active
// infinitive: "Er kunnen fouten optreden", "Er zal een venster verschijnen",
// "Er mag geen blad zijn met die naam". The clause transfer keeps the Dutch
// order ("There can errors occur", "There may no sheet be") or puts the
// infinitive before an adverb and the subject ("There will occur also an
// error"). With "zijn" English keeps "there" and puts "be" right after the
// modal ("There may be no sheet with that name"); with any other verb it
// says the subject first and has no "there": "Errors can occur", "An error
// will also occur". A question opens with the modal ("Zal er een fout
// zijn?", "Kan er een fout optreden?"): "Will there be an error?", "Can an
// error occur?".
void ExistentialModalClause(long er) {
  if (!IsThereAt(er)) return;
  const bool question = FormAt(WordCount) == "?";
  long m = 0;
  long s = 0;
  if (!question && (er == 1 || FormAt(er - 1) == "," || Code(er - 1) == "c")) {
    m = er + 1;
    s = er + 2;
  } else if (question && er == 2) {
    m = 1;
    s = er + 1;
  } else {
    return;
  }
  if (!(IsModalText(m) && PartAt(m, 1).AuxiliaryKind() == 'm' && s + 1 < WordCount)) return;
  TReading* there = FirstReadingOf(er);
  if (there == nullptr) return;
  const bool capital = er == 1 && DecorationAt(er) % 3 == kDecorationCaseCapitalised;
  // The infinitive before the adverbs and the subject ("There will occur
  // also an error").
  if (!question && Code(s) == "v" && Text(s) != "be" && Dictionary(s) == Text(s)) {
    long a = s + 1;
    while (a < WordCount && Code(a) == "d" && !In(FormAt(a).view(), {"niet", "er"})) ++a;
    const long end = ExistentialSubjectEnd(a);
    if (end == 0 || !ClosesExistentialClause(end)) return;
    const long infinitive = s;
    const long adverbs = a - infinitive - 1;
    there->Parts[1].Text = "*";
    MoveAfterThere(er, a, end);
    // Now: er, the subject, the modal, the infinitive, the adverbs.
    const long modal = er + (end - a) + 1;
    for (long i = 0; i < adverbs; ++i) {
      MoveWordAfter(static_cast<std::int16_t>(modal + i), static_cast<std::int16_t>(modal + 2 + i));
    }
    PassOpeningCapital(er, capital);
    return;
  }
  const long end = ExistentialSubjectEnd(s);
  if (end == 0 || end >= WordCount || !In(Code(end), {"v", "w"})) return;
  if (!ClosesExistentialClause(end + 1) && !(Text(end) == "be" && In(Code(end + 1), {"v", "w"}))) return;
  if (Text(end) == "be") {
    // The passive's "be" before its participle: a statement is the other
    // rule's; a question needs no "there" ("Moet er een pakket worden
    // geïnstalleerd?": Must a package be installed?).
    if (In(Code(end + 1), {"v", "w"})) {
      if (question) there->Parts[1].Text = "*";
      return;
    }
    MoveWordAfter(static_cast<std::int16_t>(question ? er : m), static_cast<std::int16_t>(end));
    return;
  }
  // An infinitive only: the passive ("be" + participle) and the perfect
  // are other shapes.
  if (Dictionary(end) != Text(end) || In(FormAt(end).view(), {"worden", "hebben"})) return;
  there->Parts[1].Text = "*";
  if (question) return;
  MoveAfterThere(er, s, end);
  PassOpeningCapital(er, capital);
}

// A main clause that opens with "er" and a finite verb other than "zijn",
// "worden" or a modal: "Er verschijnt een venster", "Er ontbreekt een
// bestand", "Er bestaan twee versies". The clause transfer keeps "there"
// before the verb ("There appears a window"). English says the subject
// first and has no "there" ("A window appears", "A file is missing"), but
// for "bestaan", which it says with "there" and "be": "There are two
// versions".
void ExistentialVerbMainClause(long er) {
  if (!IsThereAt(er)) return;
  if (!(er == 1 || FormAt(er - 1) == "," || Code(er - 1) == "c") || FormAt(WordCount) == "?") return;
  const long v = er + 1;
  // (A verb Dutch says with one word may take two in English: "ontbreekt"
  // is missing. A lone form of "be" is the posture verbs' "er ligt".)
  const bool lone = ReadingAt(v).PartsAllocated < 2 || In(PartAt(v, 2).Text.view(), {"", "*"});
  if (!(v + 1 < WordCount && Code(v) == "v" && !(IsFiniteBe(v) && lone) && !IsModalText(v))) return;
  const std::string_view f = FormAt(v).view();
  if (In(f, {"wordt", "worden", "werd", "werden", "is", "zijn", "was", "waren", "heeft", "hebben", "had", "hadden"})) {
    return;
  }
  std::string_view t = Text(v);
  if (In(t, {"become", "becomes", "became", "has", "have", "had", "be"})) return;
  const long end = ExistentialSubjectEnd(v + 1);
  if (end == 0 || !ClosesExistentialClause(end)) return;
  TReading* there = FirstReadingOf(er);
  TReading* verb = FirstReadingOf(v);
  if (there == nullptr || verb == nullptr) return;
  if (In(f, {"bestaat", "bestaan", "bestond", "bestonden"})) {
    SetPartText(static_cast<std::int16_t>(v), 1, *verb,
                f == "bestaat"   ? "is"
                : f == "bestaan" ? "are"
                : f == "bestond" ? "was"
                                 : "were");
    return;
  }
  const bool capital = er == 1 && DecorationAt(er) % 3 == kDecorationCaseCapitalised;
  there->Parts[1].Text = "*";
  MoveAfterThere(er, v + 1, end);
  PassOpeningCapital(er, capital);
}

// "Daarna kan er een fout optreden", "Als het bereik te groot is, gebeurt
// er niets", "Bestaat er een betere methode?": the finite verb before "er"
// and an indefinite subject after it. The clause transfer puts the subject
// before the verbs and leaves "there" after them ("an error can occur
// there", "nothing happens there"). "er" is only the expletive of the
// indefinite subject there: English writes nothing for it. A definite
// subject or a pronoun keeps "there" as the place ("Daarna kan hij er
// werken": he can work there).
void ExpletiveErAfterVerbs(long er) {
  if (!(er > 2 && FormAt(er) == "er" && Code(er) == "d" && Text(er) == "there")) return;
  // (A separable verb's particle, silent now, may stand between: "treedt
  // er een fout op".)
  long last = er - 1;
  while (last > 2 && Text(last) == "*") --last;
  // (So may an empty word that held the particle's place after it.)
  long next = er + 1;
  while (next < WordCount && FormAt(next).view().empty() && Text(next).empty()) ++next;
  if (!(Code(last) == "v" && !IsFiniteBe(last) && Text(last) != "be" && ClosesExistentialClause(next))) return;
  // "zijn" keeps its "there" ("there are"); a passive is the other rule's.
  if (In(FormAt(last).view(), {"is", "zijn", "was", "waren", "wordt", "worden", "werd", "werden"})) return;
  long f = last;
  while (f > 1 && (Code(f - 1) == "v" || IsModalText(f - 1))) --f;
  // The subject before the verbs: its noun, then its adjectives back to its
  // determiner.
  long s = f - 1;
  if (!(s >= 1 && Code(s) == "n" && !IsSubjectPronoun(s))) return;
  while (s > 1 && Code(s - 1) == "n" && DecorationAt(s - 1) % 3 == 0) --s;
  while (s > 1 && Code(s - 1) == "a") --s;
  if (s > 1 && (Code(s - 1) == "t" ||
                In(FormAt(s - 1).view(), {"geen", "veel", "weinig", "enkele", "meerdere", "sommige", "verschillende",
                                          "diverse", "hoeveel", "twee", "drie", "vier", "vijf", "nog"}))) {
    --s;
  }
  const std::string_view d = FormAt(s).view();
  const bool indefinite =
      In(d, {"een",    "geen",   "niets",    "iets",    "niemand",       "iemand",  "veel",
             "weinig", "enkele", "meerdere", "sommige", "verschillende", "diverse", "hoeveel",
             "twee",   "drie",   "vier",     "vijf",    "nog",           "genoeg",  "meer"}) ||
      Code(s) == "01" ||
      (Code(s) == "n" && DecorationAt(s) % 3 == 0 && !In(d, {"dit", "dat", "het", "deze", "die", "ze", "zij", "hij"}));
  if (!indefinite) return;
  if (TReading* there = FirstReadingOf(er)) there->Parts[1].Text = "*";
}

// A passive main clause whose finite verb comes before "er" and its
// subject: "Daarna kan er een pakket gekozen worden", "In dit menu wordt
// er een optie verwijderd". The clause transfer puts the subject first but
// keeps "there" among the verbs or after them ("a package can there chosen
// be", "an option is removed there"). "er" is only the expletive of the
// indefinite subject: English writes nothing for it, and after a modal
// "be" comes before the participle ("a package can be chosen").
void ExpletiveErInvertedPassive(long er) {
  if (!(er > 2 && FormAt(er) == "er" && Code(er) == "d" && Text(er) == "there")) return;
  long start = er;
  while (start > 1 && !IsClauseEdge(start - 1)) --start;
  long end = er;
  while (end + 1 < WordCount && !IsClauseEdge(end + 1)) ++end;
  // The finite "worden" or the modal must stand before "er"'s subject in
  // Dutch: the clause opens with another word.
  if (start + 2 > er || FormAt(WordCount) == "?") return;
  long be = 0;
  long participle = 0;
  bool subject = false;
  for (long k = start; k <= end; ++k) {
    if (k == er) continue;
    const std::string_view f = FormAt(k).view();
    // "become" still, before a participle the dictionary gives as an
    // adjective: a later rule makes it "be".
    if (In(f, {"wordt", "worden", "werd", "werden"}) &&
        In(Text(k), {"be", "is", "are", "was", "were", "become", "becomes", "became"})) {
      be = k;
    }
    const char kind = PartAt(k, 1).ParticipleKind();
    const bool isParticiple =
        Code(k) == "w" || (Code(k) == "v" && (kind == 'g' || kind == 'G') && !Dictionary(k).empty());
    if (isParticiple && participle == 0) participle = k;
    if (k < er && Code(k) == "n") subject = true;
  }
  // A participle the dictionary gives as an adjective ("gekozen": selected)
  // stands right before or after "be".
  // "there" may stand between the two.
  const long before = be - 1 == er ? be - 2 : be - 1;
  const long after = be + 1 == er ? be + 2 : be + 1;
  for (const long k : {before, after}) {
    if (participle == 0 && be != 0 && k >= start && k <= end && In(Code(k), {"a", "s", "r", "v", "w", ""}) &&
        FormAt(k).view().starts_with("ge")) {
      participle = k;
    }
  }
  if (be == 0 || participle == 0 || !subject || (participle != before && participle != after)) return;
  // Only "there" among the verbs or closing them: a preposition or an object
  // after it may make it a pronominal adverb ("er een optie mee kiezen").
  const bool amongVerbs = er + 1 <= end && (er + 1 == participle || er + 1 == be);
  const bool closing = er == end || FormAt(er + 1) == "door" || er > participle;
  if (!amongVerbs && !closing) return;
  TReading* there = FirstReadingOf(er);
  if (there == nullptr) return;
  there->Parts[1].Text = "*";
  if (er + 1 == participle && be == participle + 1 && IsModalText(er - 1)) {
    MoveWordAfter(static_cast<std::int16_t>(er - 1), static_cast<std::int16_t>(be));
  }
}

// The participle p of a passive with "wordt" or "werd" at b written as the
// active verb in the tense of b: "wordt uitgelegd" explains, "werd
// gestopt" stopped.
void WriteActiveVerb(long p, long b, TReading& verb, const std::string& base) {
  SetPartText(static_cast<std::int16_t>(p), 1, verb, base);
  TTranslationPart& part = verb.Parts[1];
  part.GrammarCode = "v";
  part.TensePairs[1].Set(FormAt(b) == "werd" ? '0' : '3', '1');
  if (part.TensePairCount == 0) part.TensePairCount = 1;
  InflectEnglishVerb(static_cast<std::int16_t>(p), 2, &verb, 1);
}

// A main clause of "er" and a passive without a subject: "Er wordt gestopt
// als ...", "Er werd gekeken naar de datum". English has no passive of a
// verb without an object ("There is stopped"): like a subjectless passive
// after an opening clause it says "it" with the active verb ("It stops if
// ...", "It looked at the date"). Only "er", the finite "worden" and the
// participle, then the clause's end, a conjunction or a preposition: a
// subject after the participle is the other shape.
void ImpersonalErPassive(long er) {
  if (!IsThereAt(er)) return;
  if (!(er == 1 || FormAt(er - 1) == "," || Code(er - 1) == "c") || FormAt(WordCount) == "?") return;
  const long b = er + 1;
  // "Er wordt niet gestopt": the negation stands between; English says it
  // with "do" ("It does not stop").
  const bool negated = er + 3 < WordCount && FormAt(er + 2) == "niet" && Text(er + 2) == "not";
  // "Er wordt niet verder gezocht", "er wordt niet meer gewacht": an adverb
  // of degree after the negation says how far it stops ("It does not search
  // any further", "it does not wait any longer"); it goes after the verb.
  // (The negation stage may have put the participle before the adverb.)
  auto isDegree = [](long k) { return Code(k) == "d" && In(FormAt(k).view(), {"verder", "meer", "langer"}); };
  long degree = 0;
  if (negated && er + 4 < WordCount && isDegree(er + 3)) {
    degree = er + 3;
  } else if (negated && er + 4 < WordCount && isDegree(er + 4)) {
    degree = er + 4;
  }
  const long p = degree == er + 3 ? er + 4 : (negated ? er + 3 : er + 2);
  // ("becomes" still where no rule has read the passive yet.)
  if (!(p < WordCount && In(FormAt(b).view(), {"wordt", "werd"}) &&
        (IsFiniteBe(b) || In(Text(b), {"becomes", "became"})))) {
    return;
  }
  if (!(In(Code(p), {"v", "w"}) && !Dictionary(p).empty() && DecorationAt(p) == 0)) return;
  // An adverb of time may follow the participle ("Er wordt nu gestopt": it
  // stops now).
  long after = degree == p + 1 ? p + 2 : p + 1;
  while (after < WordCount && Code(after) == "d" &&
         In(FormAt(after).view(), {"nu", "dan", "meteen", "direct", "altijd"})) {
    ++after;
  }
  if (!(after == WordCount || IsClauseEdge(after) || Code(after) == "p")) return;
  TReading* there = FirstReadingOf(er);
  TReading* be = FirstReadingOf(b);
  TReading* verb = FirstReadingOf(p);
  if (there == nullptr || be == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
  const std::string base(Dictionary(p));
  there->Parts[1].Text = "*";
  if (negated) {
    SetPartText(static_cast<std::int16_t>(b), 1, *be, FormAt(b) == "werd" ? "it did" : "it does");
    SetPartText(static_cast<std::int16_t>(p), 1, *verb, base);
    verb->Parts[1].GrammarCode = "v";
    TReading* adverb = degree != 0 && Code(after) != "p" ? FirstReadingOf(degree) : nullptr;
    if (adverb != nullptr) {
      SetPartText(static_cast<std::int16_t>(degree), 1, *adverb,
                  FormAt(degree) == "verder" ? "any further" : "any longer");
      if (degree < p) MoveWordAfter(static_cast<std::int16_t>(er + 2), static_cast<std::int16_t>(p));
      return;
    }
  } else {
    SetPartText(static_cast<std::int16_t>(b), 1, *be, "it");
    WriteActiveVerb(p, b, *verb, base);
  }
  // A verb whose English holds its preposition ("zoeken naar": look for)
  // writes the Dutch one no more.
  TReading* preposition = FirstReadingOf(p + 1);
  if (base.find(' ') != std::string::npos && Code(p + 1) == "p" && preposition != nullptr) {
    preposition->Parts[1].Text = "*";
  }
  if (er == 1 && DecorationAt(er) % 3 == kDecorationCaseCapitalised) {
    SentenceModel.Sentence[er].Decoration = static_cast<std::uint8_t>(DecorationAt(er) - kDecorationCaseCapitalised);
    SentenceModel.Sentence[b].Decoration = static_cast<std::uint8_t>(DecorationAt(b) + kDecorationCaseCapitalised);
  }
}

// "Hier wordt uitgelegd hoe ...", "Hier werd beschreven wat ...": a passive
// without a subject whose clause follows the participle, opening the
// sentence. The verb forms agreed "wordt" with nothing ("Here are explained
// how"); English has the text itself do it, active: "This explains how ...",
// "This described what ...".
void HereIsExplained(long h) {
  if (!(h == 1 && FormAt(h) == "hier" && Code(h) == "d")) return;
  const long b = h + 1;
  const long p = h + 2;
  if (!(p + 1 < WordCount && In(FormAt(b).view(), {"wordt", "werd"}))) return;
  if (!(In(Code(p), {"v", "w"}) && !Dictionary(p).empty() && DecorationAt(p) == 0)) return;
  if (!In(FormAt(p + 1).view(), {"hoe", "wat", "welke", "welk", "waarom", "wanneer", "waar", "of", "dat"})) return;
  TReading* here = FirstReadingOf(h);
  TReading* be = FirstReadingOf(b);
  TReading* verb = FirstReadingOf(p);
  if (here == nullptr || be == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
  const std::string base(Dictionary(p));
  SetPartText(static_cast<std::int16_t>(h), 1, *here, "this");
  SetPartText(static_cast<std::int16_t>(b), 1, *be, "*");
  WriteActiveVerb(p, b, *verb, base);
}

// "er is", "er zijn", "er was" or "er waren" read as one word whose English
// still opens with "there".
bool IsThereOfEr(long er) {
  return In(FormAt(er).view(), {"er is", "er zijn", "er was", "er waren"}) && In(Text(er), {"There", "there"});
}

// "Er is geen programma dat ...", "er zijn geen items om te bewerken": where
// no rule of the clause transfer gave the "be" of "er is" its form, it kept
// the bare "be" ("there be no program"). The Dutch form tells the tense and
// the number; at the clause's start it is always finite.
void ExistentialBeForm(long er) {
  if (!IsThereOfEr(er)) return;
  const std::string_view form = FormAt(er).view();
  if (!(er == 1 || In(FormAt(er - 1).view(), {",", "(", ":", ";"}) || Code(er - 1) == "c")) return;
  TReading* there = FirstReadingOf(er);
  if (there == nullptr || there->PartsAllocated != 2 || there->Parts[2].Text != "be") return;
  there->Parts[2].Text = form == "er is" ? "is" : form == "er zijn" ? "are" : form == "er was" ? "was" : "were";
}

// A main clause that opens with "er is" (er zijn, er was, er waren), a
// participle and then the subject: "Er is een fout opgetreden", "Er zijn geen
// pakketten gevonden". The clause transfer keeps "there" and "be" before the
// participle and the subject after it ("There be occurred an error"). The
// Dutch is a perfect: English puts the subject first, with "has" for a verb
// whose perfect takes "zijn" ("An error has occurred") and "has been" for the
// passive of any other ("No packages have been found"); "was"/"waren" give
// "had". An adverb before the subject's article goes after the participle
// ("er is al een versie geïnstalleerd": a version has been installed
// already); one before a number or a bare noun is the subject's own
// ("tenminste één", "alleen bestanden", "te veel pakketten").
void ExistentialPerfectMainClause(long er) {
  if (!IsThereOfEr(er)) return;
  if (!(er == 1 || FormAt(er - 1) == "," || Code(er - 1) == "c") || FormAt(WordCount) == "?") return;
  TReading* there = FirstReadingOf(er);
  if (there == nullptr || there->PartsAllocated != 2) return;
  const auto isParticiple = [](long w) {
    const char p = PartAt(w, 1).ParticipleKind();
    return IsWordInSentence(w) && In(Code(w), {"v", "w"}) && (p == 'g' || p == 'G') && !Dictionary(w).empty();
  };
  // What may follow the subject or the participle that closes the clause.
  const auto closes = [](long w) { return w == WordCount || IsClauseEdge(w) || In(Code(w), {"p", "d"}); };
  long v = er + 1;
  long s = v + 1;
  long end = 0;
  if (isParticiple(v)) {
    while (s < WordCount && Code(s) == "d" && In(Code(s + 1), {"d", "t"})) ++s;
    if (Code(s) != "t") s = v + 1;
    end = ExistentialSubjectEnd(s);
    if (end == 0 || !closes(end)) return;
  } else {
    // The subject may stand before the participle ("er zijn twee bestanden
    // verwijderd") when the transfer gave it its participle form: a Dutch
    // participle that is also an infinitive ("er zijn gevallen waarin twee
    // pakketten voorzien in ...") may be the verb of a clause after it.
    s = er + 1;
    end = ExistentialSubjectEnd(s);
    v = end;
    if (end == 0 || !isParticiple(v) || Text(v) == Dictionary(v) || !closes(v + 1)) return;
    if (FormAt(v + 1).view().starts_with("waar")) return;
  }
  TReading* participle = FirstReadingOf(v);
  if (participle == nullptr) return;
  const char kind = PartAt(v, 1).AuxiliaryKind();
  const bool past = In(FormAt(er).view(), {"er was", "er waren"});
  const bool plural = In(FormAt(er).view(), {"er zijn", "er waren"});
  std::string be = past ? "had" : plural ? "have" : "has";
  if (!(kind == 'S' || kind == '&')) be += " been";
  const bool capital = er == 1 && DecorationAt(er) % 3 == kDecorationCaseCapitalised;
  // The subject goes before "er"; the adverbs before it stay behind the
  // participle.
  for (long k = s; k < end; ++k) {
    MoveWordAfter(static_cast<std::int16_t>(er - 1 + (k - s)), static_cast<std::int16_t>(k));
  }
  const auto moved = static_cast<std::int16_t>(er + (end - s));
  const auto verb = static_cast<std::int16_t>(moved + 1);
  if (capital) {
    SentenceModel.Sentence[moved].Decoration =
        static_cast<std::uint8_t>(DecorationAt(moved) - kDecorationCaseCapitalised);
    SentenceModel.Sentence[er].Decoration = static_cast<std::uint8_t>(DecorationAt(er) + kDecorationCaseCapitalised);
  }
  there->Parts[1].Text = "*";
  there->Parts[2].Text = be;
  // The participle of the auxiliary's group ("w") takes its past form.
  participle->Parts[1].GrammarCode = "w";
  SetPartText(verb, 1, *participle, std::string(Dictionary(verb)));
  InflectEnglishVerb(verb, 3, participle, 1);
}

// "Zoals door u gevraagd", "zoals door de beheerder ingesteld": "zoals" with
// an agent phrase and a participle, no verb of its own. The clause transfer
// read the participle as a past ("As through you asked"); English puts the
// participle right after "as" and the agent after "by": "As requested by
// you" ("As asked by you"), "as set by the administrator".
void AsParticipleByAgent(long z) {
  if (!(FormAt(z) == "zoals" && FormAt(z + 1) == "door")) return;
  long a = z + 2;
  const bool pronoun =
      IsSubjectPronoun(a) || In(FormAt(a).view(), {"hem", "haar", "hen", "ons", "mij", "jou", "jullie"});
  if (!pronoun) {
    if (!(Code(a) == "t" || FormAt(a) == "de" || FormAt(a) == "het")) return;
    ++a;
    while (a < WordCount && Code(a) == "a") ++a;
    if (!(a < WordCount && Code(a) == "n")) return;
  }
  const long p = a + 1;
  const char kind = PartAt(p, 1).ParticipleKind();
  if (!(p < WordCount && In(Code(p), {"v", "w"}) && !Dictionary(p).empty() &&
        (kind == 'g' || kind == 'G' || FormAt(p).view().find("ge") != std::string_view::npos))) {
    return;
  }
  if (!(p + 1 >= WordCount || IsClauseEdge(p + 1))) return;
  TReading* by = FirstReadingOf(z + 1);
  TReading* participle = FirstReadingOf(p);
  if (by == nullptr || participle == nullptr || by->PartsAllocated < 1) return;
  SetPartText(static_cast<std::int16_t>(z + 1), 1, *by, "by");
  // The agent pronoun after "by" takes its object form.
  if (IsSubjectPronoun(a)) {
    if (TReading* r = FirstReadingOf(a)) {
      const std::string_view t = Text(a);
      const char* object = t == "he" ? "him" : t == "she" ? "her" : t == "we" ? "us" : t == "they" ? "them" : nullptr;
      if (object != nullptr) SetPartText(static_cast<std::int16_t>(a), 1, *r, object);
    }
  }
  participle->Parts[1].GrammarCode = "w";
  SetPartText(static_cast<std::int16_t>(p), 1, *participle, std::string(Dictionary(p)));
  InflectEnglishVerb(static_cast<std::int16_t>(p), 3, participle, 1);
  MoveWordAfter(static_cast<std::int16_t>(z), static_cast<std::int16_t>(p));
}

// A modal passive read from a Dutch form that is both a participle and a
// present ("gebruikt moet worden": must be uses). After a modal and "be"
// English has only a participle: "must be used".
void ParticipleAfterModalBe(long x) {
  if (!(x > 2 && In(Code(x), {"v", "w"}) && Text(x - 1) == "be" && In(FormAt(x - 1).view(), {"worden", "zijn"}))) {
    return;
  }
  if (!In(Text(x - 2), {"must", "can", "could", "may", "might", "should", "will", "would", "shall"})) return;
  TReading* r = FirstReadingOf(x);
  if (r == nullptr || r->PartsAllocated < 1 || Dictionary(x).empty()) return;
  const std::string base(Dictionary(x));
  SetPartText(static_cast<std::int16_t>(x), 1, *r, base);
  InflectEnglishVerb(static_cast<std::int16_t>(x), 3, r, 1);
}

// "Dit kan heel eenvoudig gedaan worden": with more than one adverb before
// a modal passive's participle the clause transfer may leave the passive's
// "be" last and the participle among the adverbs ("can very done simply
// be"). English says the adverbs after the modal, then "be" and the
// participle: "can very simply be done". Only adverbs and the one verb
// between the modal and a closing "be" of a Dutch "worden" or "zijn".
void ModalAdverbsParticipleBe(long m) {
  if (!(Code(m) == "v" && In(Text(m), {"must", "can", "could", "may", "might", "should", "will", "would", "shall"}))) {
    return;
  }
  long b = m + 1;
  long participle = 0;
  for (; b < WordCount && !(Text(b) == "be" && In(FormAt(b).view(), {"worden", "zijn"})); ++b) {
    if (In(Code(b), {"v", "w"}) && participle == 0 &&
        (Code(b) == "w" || Text(b).ends_with("ed") || PartAt(b, 1).ParticipleKind() == 'g' ||
         PartAt(b, 1).ParticipleKind() == 'G')) {
      participle = b;
    } else if (!(Code(b) == "d" && !IsClauseEdge(b) && !Text(b).empty() && Text(b) != "*")) {
      return;
    }
  }
  // Only with an adverb after the participle: one before it alone reads
  // right where it stands ("can simply be done" comes from elsewhere).
  if (!(participle != 0 && b < WordCount && participle + 1 < b && IsClauseEdge(b + 1))) return;
  // A pronominal adverb after the participle ("daarin": in it) is a phrase
  // of place, which English sets after the participle: "will be noted in
  // it"; "be" then moves to the participle.
  bool phrases = true;
  for (long k = participle + 1; k < b; ++k) {
    const std::string_view f = FormAt(k).view();
    phrases = phrases && f.size() > 4 && (f.starts_with("daar") || f.starts_with("hier") || f.starts_with("er"));
  }
  if (phrases) {
    MoveWordAfter(static_cast<std::int16_t>(participle - 1), static_cast<std::int16_t>(b));
  } else {
    MoveWordBefore(static_cast<std::int16_t>(b + 1), static_cast<std::int16_t>(participle));
  }
}

// "kan met de muis worden verplaatst", "zal op het scherm worden
// weergegeven": a modal passive whose "worden" stands before its participle
// keeps the prepositional phrases of its middle field before "be" ("can
// with the mouse be moved"). A passive has no object to wait for: English
// puts "be" and the participle right after the modal (and its adverbs) and
// the phrases after them: "can be moved with the mouse". Only phrases (a
// preposition and its noun phrase, no verb, comma or conjunction) between,
// and the clause ends after the participle. ("er" with a subject after it
// is a clause of its own.)
void ModalPhrasesBeParticiple(long m) {
  if (!(Code(m) == "v" && In(Text(m), {"must", "can", "could", "may", "might", "should", "will", "would", "shall"}))) {
    return;
  }
  long k = m + 1;
  while (k < WordCount && Code(k) == "d" && !IsClauseEdge(k) && !Text(k).empty() && Text(k) != "*") ++k;
  if (!(k < WordCount && Code(k) == "p")) return;
  const long first = k;
  long b = k;
  for (; b < WordCount && !(In(Text(b), {"be", "become"}) && FormAt(b) == "worden"); ++b) {
    if (IsClauseEdge(b) || !In(Code(b), {"p", "t", "a", "n", "d", "r", ""})) return;
    if (In(FormAt(b).view(), {"niet", "er"}) || IsSubjectPronoun(b)) return;
    // A noun phrase of its own (an inverted subject after "er") is no
    // phrase of the passive.
    if (Code(b) == "t" && In(Code(b - 1), {"n", ""})) return;
  }
  const long p = b + 1;
  if (!(b > first + 1 && p < WordCount && Code(b - 1) != "p" && IsClauseEdge(p + 1))) return;
  const bool participle =
      Code(p) == "w" ||
      (Code(p) == "v" && (PartAt(p, 1).ParticipleKind() == 'g' || PartAt(p, 1).ParticipleKind() == 'G')) ||
      (In(Code(p), {"v", "a"}) && (Text(p).ends_with("ed") || FormAt(p).view().starts_with("ge") ||
                                   FormAt(p).view().find("ge") != std::string_view::npos));
  if (!participle) return;
  MoveWordAfter(static_cast<std::int16_t>(first - 1), static_cast<std::int16_t>(b));
  MoveWordAfter(static_cast<std::int16_t>(first), static_cast<std::int16_t>(p));
}

// "Beheerders zullen daarom de beste oplossing kiezen", "U moet eerst het
// pakket installeren": the clause transfer puts the infinitive right after
// the modal and leaves the sentence adverb of the middle field between it
// and its object ("will choose therefore the best solution", "must install
// first the package"). English says such an adverb between the modal and
// its verbs: "will therefore choose the best solution", "must first install
// the package", "will then have to start the system". Only the adverbs of
// reasoning, time and sequence that stand there in English, and a noun
// phrase after them.
void ModalVerbsAdverbObject(long m) {
  if (!(Code(m) == "v" && In(Text(m), {"must", "can", "could", "may", "might", "should", "will", "would", "shall"}))) {
    return;
  }
  long a = m + 1;
  while (a < WordCount && Code(a) == "v" && !Text(a).empty() && Text(a) != "*") ++a;
  if (a == m + 1 || a + 1 >= WordCount) return;
  if (!(Code(a) == "d" && In(FormAt(a).view(), {"daarom", "dan", "eerst", "nu", "dus", "natuurlijk", "waarschijnlijk",
                                                "zeker", "eigenlijk", "bijgevolg", "daardoor", "derhalve"}))) {
    return;
  }
  if (Text(a) == "so") return;
  if (!In(Code(a + 1), {"t", "n", "a"}) || IsSubjectPronoun(a + 1)) return;
  MoveWordAfter(static_cast<std::int16_t>(m), static_cast<std::int16_t>(a));
}

// "Het bedrijf groeit snel en heeft twee vestigingen", "Het programma is
// snel en bevat veel functies": a second verb after "en" shares the first
// clause's subject, but the agreement may take the plural noun phrase after
// it for an inverted subject ("and have two establishments"). Its Dutch
// form is the third person singular, and so is the first clause's verb:
// "and has two establishments", "and contains many functions".
void SingularVerbAfterAnd(long a) {
  if (!(FormAt(a) == "en" && Text(a) == "and" && Code(a + 1) == "v")) return;
  const long v = a + 1;
  const std::string_view dutch = FormAt(v).view();
  if (!(dutch == "heeft" || (dutch.size() > 3 && dutch.ends_with('t') && !dutch.ends_with("dt")))) return;
  const std::string_view base = Dictionary(v);
  if (base.empty() || Text(v) != base || base == "be" || IsSubjectPronoun(v + 1)) return;
  long p = a - 1;
  while (p >= 1 && Code(p) != "v" && !In(FormAt(p).view(), {";", ":", "(", ")"})) --p;
  if (p < 1 || Code(p) != "v") return;
  const std::string_view first = Text(p);
  if (!(first == "is" || first == "has" || (first.ends_with('s') && first != Dictionary(p)))) return;
  const std::string_view firstDutch = FormAt(p).view();
  if (!(firstDutch == "is" || firstDutch == "heeft" || firstDutch.ends_with('t'))) return;
  const auto blank = base.find(' ');
  std::string text = base == "have" ? "has" : std::string(MakeSForm(base.substr(0, blank)).view());
  if (blank != std::string_view::npos) text += base.substr(blank);
  if (TReading* r = FirstReadingOf(v)) SetPartText(static_cast<std::int16_t>(v), 1, *r, text);
}

// "Ieder deel wordt dan opgeslagen in ...", "De methode wordt meestal
// bepaald door ...": the clause transfer brings the passive's participle
// to its "be" and leaves the adverb of the middle field after it ("is saved
// then in", "is dictated usually by"). English says an adverb of time,
// frequency or sequence between "be" and the participle: "is then saved",
// "is usually dictated", "are already installed". Not an adverb of focus
// ("only", "just"), which belongs to the phrase after it.
void AdverbBeforePassiveParticiple(long a) {
  if (!(Code(a) == "d" &&
        In(Text(a), {"then", "usually", "already", "still", "also", "often", "always", "never", "now", "generally",
                     "normally", "mostly", "sometimes", "rarely", "seldom", "first", "currently", "therefore"}))) {
    return;
  }
  const long p = a - 1;
  const long be = a - 2;
  if (be < 1 || !In(Code(p), {"v", "w"}) || Text(p).find(' ') != std::string_view::npos) return;
  if (!In(Text(be), {"is", "are", "was", "were"}) || !IsParticipleOnEveryVerbReading(p)) return;
  // ("als groter beschouwd wordt dan": the "dan" of a comparative.)
  for (long k = be - 1; Text(a) == "then" && k >= 1 && k >= be - 4; --k) {
    if (Code(k) == "a" && (Text(k).ends_with("er") || Text(k) == "more")) return;
  }
  MoveWordAfter(static_cast<std::int16_t>(be), static_cast<std::int16_t>(a));
  // A manner adverb in "-ly" right after it goes along: "worden dan
  // automatisch gedownload": are then automatically downloaded.
  const long next = a + 1;
  if (next < WordCount && Code(next) == "d" && Text(next).ends_with("ly") && !In(Text(next), {"only", "early"})) {
    MoveWordAfter(static_cast<std::int16_t>(be + 1), static_cast<std::int16_t>(next));
  }
}

// A modal's "zijn" after its predicate adjective ("zullen groot zijn", "moet
// negatief zijn", "mag leeg zijn"): where the clause transfer leaves the
// adjective between the modal and "be", English puts "be" first: "will be
// big", "must be negative". Only a single adjective, the "be" of a Dutch
// "zijn" and a clause edge, a preposition or a conjunction after it: the
// group is the whole predicate.
void AdjectiveBeforeModalBe(long b) {
  if (!(b > 2 && Text(b) == "be" && FormAt(b) == "zijn" && Code(b) == "v" && Code(b - 1) == "a")) return;
  if (!In(Text(b - 2), {"must", "can", "could", "may", "might", "should", "will", "would", "shall"})) return;
  if (IsWordInSentence(b + 1) && !(IsClauseEdge(b + 1) || In(Code(b + 1), {"p", "c", "2"}))) return;
  MoveWordAfter(static_cast<std::int16_t>(b - 2), static_cast<std::int16_t>(b));
}

// "pakketten waarvan de naam “deity” bevat": the clause transfer leaves a
// word in quotation marks of its own between the relative clause's subject
// and its verb ("whose name “deity” contains"). It is the verb's object:
// English puts the verb after the subject, "whose name contains “deity”".
void WhoseSubjectQuotedObject(long r) {
  if (!(FormAt(r) == "waarvan" && Text(r) == "whose")) return;
  long s = r + 1;
  if (Code(s) == "t") ++s;
  while (s < WordCount && Code(s) == "a") ++s;
  if (!(s < WordCount && Code(s) == "n" && !IsSubjectPronoun(s))) return;
  const long q = s + 1;
  const long v = q + 1;
  if (!(v < WordCount && DecorationAt(q) / 3 == 3 && Code(v) == "v")) return;
  if (!(v + 1 >= WordCount || IsClauseEdge(v + 1))) return;
  MoveWordAfter(static_cast<std::int16_t>(s), static_cast<std::int16_t>(v));
}

// A demonstrative or object pronoun that stands before the verbs of its
// clause with at most adverbs between ("dat ook doet", "ze vereist").
bool ObjectDemonstrativeBeforeVerb(long k) {
  long n = k + 1;
  while (n < WordCount && Code(n) == "d") ++n;
  return IsWordInSentence(n) && In(Code(n), {"v", "w", "s"});
}

// An object pronoun right after the subject's noun, before the verbs:
// "als geen ander pakket ze vereist" (if no other package requires them),
// "zodat de beheerder het later kan installeren" (so that the administrator
// can install it later): "het" with only adverbs between it and the verbs
// has no noun to be the article of.
bool ObjectPronounBeforeVerb(long k) {
  return In(FormAt(k).view(), {"ze", "hem", "haar", "hen", "mij", "me", "dit", "dat", "deze", "die", "het"}) &&
         ObjectDemonstrativeBeforeVerb(k);
}

// A Dutch present form of "u", "je" or "wij" in the third person ("u
// verwijdert", "zodra je begint", "nadat je ... hebt") left with an English
// -s after its subject pronoun s: "you remove", "you begin", "you have".
void PersonOfVerbAfterPronoun(long s, long verb) {
  TReading* reading = FirstReadingOf(verb);
  if (reading == nullptr || !In(FormAt(s).view(), {"u", "je", "jij", "wij", "we", "ik"})) return;
  // A negation moved before the verb as "does not": "that you do not know it".
  if (Text(verb) == "does not") SetPartText(static_cast<std::int16_t>(verb), 1, *reading, "do not");
  if (Code(verb) != "v") return;
  const std::string_view d = Dictionary(verb);
  const std::string_view t = Text(verb);
  // ("you tries": try, the -y of the dictionary form written -ies.)
  const bool ies = d.size() > 1 && d.ends_with('y') && t.size() == d.size() + 2 && t.ends_with("ies") &&
                   t.starts_with(d.substr(0, d.size() - 1));
  if (!d.empty() && ((t.size() > d.size() && t.starts_with(d) && In(t.substr(d.size()), {"s", "es"})) || ies)) {
    SetPartText(static_cast<std::int16_t>(verb), 1, *reading, d);
  } else if (t == "has") {
    // "dat u het geactiveerd heeft": that you have activated it.
    SetPartText(static_cast<std::int16_t>(verb), 1, *reading, "have");
  }
}

void PersonOfVerbAfterPronoun(long s) { PersonOfVerbAfterPronoun(s, s + 1); }

// "U ziet hoeveel ruimte u nodig hebt", "bereken hoeveel cellen we nodig
// hebben": an indirect question opened by "hoeveel" and its noun, which the
// clause transfer read as a fronted object and inverted ("how many cells
// need we"). A subordinate clause keeps its subject before its verbs: "how
// many cells we need". A direct question ("Hoeveel cellen hebben we
// nodig?") keeps the inversion.
void HowManySubjectFirst(long h) {
  if (!(FormAt(h) == "hoeveel" && FormAt(WordCount) != "?")) return;
  long n = h + 1;
  while (n < WordCount && Code(n) == "a") ++n;
  if (!(n < WordCount && Code(n) == "n" && !IsSubjectPronoun(n))) return;
  long last = n + 1;
  if (!(last < WordCount && In(Code(last), {"v", "w", "s"}))) return;
  while (last + 1 < WordCount && In(Code(last + 1), {"v", "w", "s"})) ++last;
  const long pronoun = last + 1;
  if (!(pronoun < WordCount && IsSubjectPronoun(pronoun))) return;
  MoveWordAfter(static_cast<std::int16_t>(n), static_cast<std::int16_t>(pronoun));
  PersonOfVerbAfterPronoun(n + 1);
}

// A subordinate clause left with its verbs last. "Neem aan dat de gebruiker
// ja zou antwoorden", "hoe aptitude denkt dat u dit probleem kunt
// oplossen": where the clause transfer did not take the clause as one of
// its own, its subject comes right after the subordinator and its verbs
// still close it ("that you this problem can resolve"). English puts the
// verbs right after the subject: "that you can resolve this problem". The
// subject must be plain to see: a subject pronoun, or an article or
// determiner with adjectives and one noun. A negation other than a "niet"
// right before a lone verb, or a further clause, between leaves the clause
// as it is; an adverb of frequency moved behind
// the verbs goes back before them with the adverb rule below.
void SubordinateVerbsLast(long c) {
  // Every opening below has the code "2" or "d" (asked first: the rule runs
  // at every word).
  const std::string_view code = Code(c);
  if (code != "2" && code != "d" && code != "p" && FormAt(c) != "waarvan") return;
  // "wanneer" keeps the adverb's code when it opens the sentence; before a
  // subject it is the subordinator all the same ("Wanneer gebruikers ...
  // zouden moeten kunnen gebruiken, moet ...").
  const bool wanneer = FormAt(c) == "wanneer" && Code(c) == "d" && FormAt(WordCount) != "?";
  // A relative adverb of "waar" and a preposition read as preposition and
  // "which" ("een hulpmiddel waarmee u het netwerk kunt wijzigen": with
  // which you can change the network) opens such a clause too when a
  // subject pronoun follows it.
  // So does "waarvan" as "whose" before the subject's article ("pakketten
  // waarvan de naam bekend is": whose name is known).
  const bool waarRelative =
      IsWordInSentence(c) && ((Code(c) == "d" && FormAt(c).view().starts_with("waar") && PartAt(c, 2).Text == "which" &&
                               IsSubjectPronoun(c + 1)) ||
                              (FormAt(c) == "waarvan" && Text(c) == "whose" && Code(c + 1) == "t"));
  // "Wacht tot het proces klaar is": "tot" after a verb, an adverb or a
  // clause edge, before a subject, is the subordinator "until" (the checks
  // on the subject and the verbs below hold for it as for "totdat").
  // (So after a predicate adjective: "De map blijft leeg tot de gebruiker
  // het aanmaakt".)
  const bool totClause =
      FormAt(c) == "tot" && In(Code(c), {"p", "2"}) && c > 1 &&
      (In(Code(c - 1), {"v", "d"}) || IsClauseEdge(c - 1) || (c > 2 && Code(c - 1) == "a" && Code(c - 2) == "v")) &&
      (Code(c + 1) == "t" || IsSubjectPronoun(c + 1));
  // "het" read as the pronoun ("behalve dat het de kleur niet instelt") is
  // the subject as "hij" is, unless a noun follows it (then it is the
  // article: "wanneer het penseel een lijn trekt"). After a relative "dat"
  // it is mostly the object ("een pakket dat het volledig vervangt": that
  // replaces it completely), which no rule here can tell.
  const bool relativeDat = FormAt(c) == "dat" && AntecedentOf(c) != 0;
  auto subjectPronoun = [relativeDat](long k) {
    if (IsSubjectPronoun(k)) return true;
    const bool beforeNoun = Code(k + 1) == "n" || (Code(k + 1) == "a" && Code(k + 2) == "n");
    if (FormAt(k) == "het" && Text(k) == "it" && !beforeNoun && !relativeDat) return true;
    // "of dit het geval is", "als dat de standaard is": a demonstrative
    // standing alone before the predicate of a lone closing "zijn" is the
    // subject ("whether this is the case"). An article, an adjective right
    // before "zijn" or an adverb before that adjective shows that no noun of
    // its own follows it ("als dit pakket beschikbaar is" keeps "dit" as the
    // determiner).
    if (!(In(FormAt(k).view(), {"dit", "dat"}) && In(Text(k), {"this", "that"}) && !relativeDat)) {
      return false;
    }
    const bool predicateFollows = Code(k + 1) == "t" || (Code(k + 1) == "a" && IsDutchFormOfBe(k + 2)) ||
                                  (Code(k + 1) == "d" && Code(k + 2) == "a" && IsDutchFormOfBe(k + 3));
    return predicateFollows && ClosesWithLoneBe(k + 1);
  };
  // A relative "die" or "welke" with a subject pronoun right after it is the
  // clause's object ("de wijzigingen die u in het ene venster aanbrengt":
  // that you make in the one window): the clause then takes the order of a
  // subordinate one.
  // So is one before a noun phrase with its article whose noun the lone
  // verb agrees with, where the noun the relative word stands for does not
  // ("de bestanden die de gebruiker in de map plaatst": that the user places
  // in the directory); the numbers are checked below.
  const bool relativeWord = In(FormAt(c).view(), {"die", "welke"}) && AntecedentOf(c) != 0;
  const bool relativeNounSubject = relativeWord && Code(c + 1) == "t";
  const bool relativeObject = relativeWord && (IsSubjectPronoun(c + 1) || relativeNounSubject);
  // "kijk hoe het programma in de praktijk werkt", "vraagt waarom aptitude
  // een beslissing nam": "hoe" and "waarom" inside a sentence that asks
  // nothing open an indirect question, a subordinate clause.
  const bool indirectQuestion = c > 1 && In(FormAt(c).view(), {"hoe", "waarom"}) && Code(c) == "d" &&
                                FormAt(WordCount) != "?" && !IsClauseEdge(c - 1);
  if (!((Code(c) == "2" || wanneer || waarRelative || relativeObject || indirectQuestion || totClause) &&
        c + 3 < WordCount)) {
    return;
  }
  if (!waarRelative && !relativeObject &&
      In(FormAt(c).view(), {"die", "waarvan", "waarin", "waarbij", "wier", "welke"})) {
    return;
  }
  long s = c + 1;
  // "als er een vraag gesteld zou worden": "er" before the subject of a
  // passive has no English word ("if a question would be asked").
  const long er = FormAt(s) == "er" ? s : 0;
  if (er != 0) ++s;
  // An adverb before a number after "er" belongs to the subject ("dat er
  // minstens twee kaarten aanwezig zijn": that there are at least two cards
  // present).
  if (er != 0 && Code(s) == "d" && Code(s + 1) == "a" && PartAt(s + 1, 1).ClassCode == "3") ++s;
  // A word typed in capitals names a value the way a program's messages do
  // ("als BESTAND '-' is", "tenzij NAAM onveranderbaar is", "wanneer TYPE
  // 'b' is"): it is the subject, also where the dictionary knows its word.
  // An adjective, an article, an adverb, a preposition or a quoted value
  // after it shows that no noun of its own follows it.
  const bool valueName = er == 0 && DecorationAt(s) % 3 == kDecorationCaseAllCapitals && FormAt(s).size() >= 2 &&
                         (In(Code(s + 1), {"t", "a", "d", "p"}) || DecorationAt(s + 1) / 3 != 0);
  bool nameCloses = false;  // a name after the noun closes the subject
  bool pluralSubject = false;  // a bare plural subject, whose verb must be plural
  if (valueName || (er == 0 && Code(s).empty() && In(Code(s + 1), {"t", "a", "n", "d", "p"}))) {
    // A word no dictionary knows right after the subordinator is a name
    // that is the subject ("dat aptitude de uitvoer ... zou opmaken").
  } else if (!(er == 0 && subjectPronoun(s))) {
    // The subject after "er" is indefinite: it may open with a quantity
    // ("er veel mensen", "er onvoldoende ruimte") or be a bare noun.
    const bool quantity =
        er != 0 &&
        (In(FormAt(s).view(), {"veel", "weinig", "enkele", "meer", "minder", "genoeg", "meerdere"}) || Code(s) == "a");
    // A bare noun must show itself plural in both languages ("er pakketten
    // zijn"), or be "iets": a word wrongly read as a noun ("er meerdere
    // zijn", "er exact één") is left alone.
    const std::string_view bare = FormAt(s).view();
    const bool bareNoun = er != 0 && Code(s) == "n" && !IsSubjectPronoun(s) &&
                          (bare == "iets" || ((bare.ends_with("en") || bare.ends_with("s")) && Text(s).ends_with("s")));
    // A bare plural noun right before an article is the subject before its
    // object ("wanneer gebruikers een systeem ... gebruiken").
    // So is one right before an object pronoun that only adverbs part from
    // the verbs ("zodat gebruikers ze kunnen lezen": so that users can read
    // them).
    const bool barePluralSubject = er == 0 && Code(s) == "n" &&
                                   (Code(s + 1) == "t" || ObjectPronounBeforeVerb(s + 1)) &&
                                   (bare.ends_with("en") || bare.ends_with("s")) && Text(s).ends_with("s");
    // Adjectives before a plural noun open a bare plural subject as well
    // ("zodat andere gebruikers ze kunnen lezen", "als nieuwe versies
    // beschikbaar zijn"): the checks on the noun below hold for it.
    // (Not after a relative "dat", whose noun phrase is mostly the object:
    // "een pakket dat recente versies bevat".)
    long afterAdjectives = s;
    while (er == 0 && !relativeDat && !relativeWord && afterAdjectives < WordCount && Code(afterAdjectives) == "a")
      ++afterAdjectives;
    const bool adjectivesBeforePlural = afterAdjectives > s && Code(afterAdjectives) == "n" &&
                                        !IsSubjectPronoun(afterAdjectives) &&
                                        PartAt(afterAdjectives, 1).ClassCode == "2";
    // A determiner before the noun opens the subject as an article does
    // ("dat die lengte na de haak komt", "dat elke uitdrukking ...").
    const bool determiner =
        er == 0 &&
        In(FormAt(s).view(), {"die", "deze", "dit", "elke", "iedere", "ieder", "alle", "uw", "mijn", "hun", "onze"}) &&
        (Code(s + 1) == "n" || (Code(s + 1) == "a" && Code(s + 2) == "n")) &&
        !In(FormAt(s + 1).view(), {"welke", "die", "dat", "wat", "wie"}) && !IsSubjectPronoun(s + 1);
    if (!(Code(s) == "t" || (Code(s) == "a" && PartAt(s, 1).ClassCode == "1") || quantity || bareNoun ||
          barePluralSubject || determiner || adjectivesBeforePlural)) {
      return;
    }
    if (!bareNoun && !barePluralSubject && !adjectivesBeforePlural) ++s;
    pluralSubject = adjectivesBeforePlural || (barePluralSubject && Code(s + 1) != "t");
    while (s < WordCount && Code(s) == "a") ++s;
    // After "er" and an article a word no dictionary knows is the noun
    // ("er een ja/nee-vraag gesteld zou worden").
    const bool unknownNoun = er != 0 && Code(s).empty() && s > er + 1 && Code(s - 1) == "t";
    if ((Code(s) != "n" && !unknownNoun) || IsSubjectPronoun(s)) return;
    // A compound the dictionary wrote as two English words stands as two
    // nouns of one Dutch word ("er voldoende schijfruimte": disk, space):
    // one noun. (After a subordinator without "er" a name or a phrase may
    // follow the compound, which the rules below do not weigh.)
    while (er != 0 && s + 1 < WordCount && Code(s + 1) == "n" && FormAt(s + 1) == FormAt(s)) ++s;
    // A name or a second noun after the noun may still be the subject's
    // ("een pakket A"). A name right before a preposition closes the
    // subject ("indien een pakket A van een ander pakket B afhangt": if a
    // package A depends on another package B).
    const std::string_view name = FormAt(s + 1).view();
    const bool isName = Code(s + 1).empty() || (Code(s + 1) == "n" && !name.empty() && name[0] >= 'A' && name[0] <= 'Z');
    if (er == 0 && isName && !IsClauseEdge(s + 1) && Code(s + 2) == "p" && DecorationAt(s + 1) / 3 != 3) {
      ++s;
      nameCloses = true;
    } else if ((Code(s + 1).empty() || Code(s + 1) == "n") && !ObjectPronounBeforeVerb(s + 1)) {
      return;
    }
  }
  // "een versie van dat pakket": a "van" phrase right after the noun is the
  // subject's own ("a version of that package exists").
  if (er != 0 && FormAt(s + 1) == "van" && Code(s) == "n") {
    long o = s + 2;
    if (Code(o) == "t" || (In(FormAt(o).view(), {"dat", "die", "deze", "dit"}) && Code(o + 1) != "v")) ++o;
    while (o < WordCount && Code(o) == "a") ++o;
    if (o < WordCount && Code(o) == "n" && !IsSubjectPronoun(o)) s = o;
  }
  // "dat alle noten in een akkoord dezelfde lengte hebben": a prepositional
  // phrase after the subject's noun with a further noun phrase after it,
  // before the verbs, belongs to the subject ("that all notes in a chord
  // have the same length"); one right before the verbs is the verb's. A
  // "van" phrase right after the noun is the noun's own ("hoe de kost van
  // een oplossing berekend wordt", "hoe het uitrekenen van afstanden in de
  // praktijk werkt"), unless a name closed the subject ("dat een pakket A
  // van een ander pakket B afhangt").
  auto nounOrName = [](long k) {
    return In(Code(k), {"n", ""}) && IsWordInSentence(k) && !FormAt(k).Empty() && !IsSubjectPronoun(k) &&
           !IsClauseEdge(k) && !In(FormAt(k).view(), {"het", "dit", "dat", "die", "deze", "iets", "men", "wat"});
  };
  auto nounPhraseAt = [&nounOrName](long k) {
    if (!In(Code(k), {"t", "a"})) return false;
    while (k < WordCount && In(Code(k), {"t", "a"})) ++k;
    return k < WordCount && nounOrName(k);
  };
  for (int guard = 0; guard < 4 && er == 0 && nounOrName(s) && Code(s + 1) == "p" &&
                      (Text(s + 1) != "*" || FormAt(s + 1) == "van");
       ++guard) {
    long k = s + 2;
    while (k < WordCount && In(Code(k), {"t", "a"})) ++k;
    if (!(k < WordCount && nounOrName(k))) break;
    // (A quoted word after it is a value the clause names, not the noun's.)
    while (k + 1 < WordCount && nounOrName(k + 1) && DecorationAt(k + 1) / 3 == 0) ++k;
    if (!(nounPhraseAt(k + 1) || (FormAt(s + 1) == "van" && !nameCloses))) break;
    s = k;
  }
  long v = s + 1;
  // A word typed in quotation marks of its own is a name, a menu item or a
  // key ("u “Doorgaan” selecteert"), never the clause's verb.
  auto quotedName = [](long k) { return DecorationAt(k) / 3 == 3 && IsWordInSentence(k + 1) && Code(k + 1) == "v"; };
  // A "dat" that only adverbs part from the verbs is their object ("als u
  // dat doet"); any other opens a clause of its own.
  auto objectDat = [](long k) { return FormAt(k) == "dat" && ObjectDemonstrativeBeforeVerb(k); };
  // Quoted values listed with commas and "of" or "en" ("wanneer TYPE 'b',
  // 'c' of 'u' is") are one predicate, not a further clause.
  auto listedValue = [](long k) {
    return In(FormAt(k).view(), {",", "of", "en"}) && DecorationAt(k - 1) / 3 != 0 && DecorationAt(k + 1) / 3 != 0;
  };
  // "dat het de kleur niet instelt": the negation stage wrote "niet" right
  // before a lone verb as "does not" ("that it the colour does not set");
  // the two move together ("that it does not set the colour").
  long negation = 0;
  auto doNegation = [](long k) {
    return In(Text(k), {"do not", "does not", "did not"}) && IsWordInSentence(k + 1) && Code(k + 1) == "v";
  };
  while (v < WordCount &&
         (!IsClauseEdge(v) || (er != 0 && IsDeterminerAfterPreposition(v)) || objectDat(v) || listedValue(v)) &&
         (!In(Code(v), {"v", "w", "s"}) || quotedName(v))) {
    if (er == 0 && negation == 0 && v > s + 1 && doNegation(v)) {
      negation = v++;
      continue;
    }
    if (In(Dictionary(v), {"not", "never"}) || In(Text(v), {"do", "does", "did"})) return;
    if (FormAt(v) == "dat" && !(er != 0 && IsDeterminerAfterPreposition(v)) && !objectDat(v)) return;
    // "hoe u de volgorde waarin aptitude oplossingen rangschikt, kunt
    // veranderen": a relative clause inside this one; the verbs found
    // further on are its own.
    if (FormAt(v).view().starts_with("waar") && FormAt(v).size() > 4) return;
    // "te" before the verbs: a te-infinitive the clause rules did not
    // place ("te zien is").
    if (Code(v) == "1" || FormAt(v) == "te") return;
    ++v;
  }
  // The negation stage may have given a "niet" before the verb the verb's
  // code ("als u ze niet nodig hebt": them do not need); it moves with the
  // verb as the "do not" above does.
  if (er == 0 && negation == 0 && v > s + 1 && FormAt(v) == "niet" && doNegation(v)) negation = v++;
  // The verbs may already follow the subject; only an "er" is then left.
  if ((v == s + 1 && er == 0) || v >= WordCount || !In(Code(v), {"v", "w", "s"})) return;
  long last = v;
  while (last + 1 < WordCount && (In(Code(last + 1), {"v", "w", "s"}) || IsInsertedTo(last + 1))) ++last;
  if (IsToBeBeforeParticiple(last + 1)) last += 2;
  if (pluralSubject && !IsPluralDutchVerb(v)) return;
  // A word the rules before made silent ("nodig" of "nodig hebben": need)
  // stands where it was; the clause may close after it.
  long afterVerbs = last + 1;
  while (afterVerbs < WordCount && IsSilentParticle(afterVerbs)) ++afterVerbs;
  if (relativeNounSubject) {
    const long antecedent = AntecedentOf(c);
    const bool antecedentPlural = Code(antecedent).empty() ? IsPluralDutchVerb(antecedent)
                                                           : PartAt(antecedent, 1).ClassCode == "2";
    const bool verbPlural = IsPluralDutchVerb(v);
    const bool nounPlural = Code(s) == "n" && PartAt(s, 1).ClassCode == "2";
    const bool agrees = verbPlural != antecedentPlural && nounPlural == verbPlural;
    if (!(Code(s) == "n" && last == v && Code(v) == "v" && agrees)) return;
  }
  if (negation != 0) {
    if (!(negation == v - 1 && last == v)) return;
    v = negation;
  }
  // A negation anywhere in the clause ("dat er geen pakket bestaat") has
  // its own rules. A "geen" in the predicate of a lone "zijn" negates what
  // the subject is, and "be" goes before it as before any predicate
  // ("tenzij NAAM geen bestaande alias is": unless NAME is no existing
  // alias).
  const bool loneBe = er == 0 && v == last && IsDutchFormOfBe(v);
  for (long k = c + 1; k <= last; ++k) {
    if (k == negation) continue;
    if (In(FormAt(k).view(), {"niet", "nooit"}) || (FormAt(k) == "geen" && !(loneBe && k > s))) return;
  }
  // The clause ends after its verbs, or a means or manner phrase the
  // pre-pass put in English order follows them ("by selecting it").
  // A prepositional phrase Dutch sets after the verbs ("indien u iets zoekt
  // voor een router") stays after them and the object in English too. Only
  // after a subject pronoun: after a noun the words between may hold a
  // phrase of the noun's own or another clause.
  const bool phraseAfter = Code(last + 1) == "p" && er == 0 && s == c + 1 && subjectPronoun(s);
  // After "er" a lone "zijn" (or a verb of posture) only moves to "er",
  // whatever phrase follows it ("tenzij er een pakket beschikbaar is met de
  // naam ...": unless there is a package available with the name ...).
  const bool erBeBeforePhrase = er != 0 && v == last && Code(last + 1) == "p" && Code(v) == "v" &&
                                (IsDutchFormOfBe(v) || IsPostureVerb(static_cast<std::int16_t>(v)));
  // The clause rules may have put a lone "zijn" after "er" before its
  // predicate adjective already ("of er voldoende ruimte is beschikbaar"):
  // the adjective closes the clause, alone or before prepositional phrases.
  const bool beBeforeAdjective =
      er != 0 && v == last && Code(v) == "v" && IsDutchFormOfBe(v) && Code(last + 1) == "a" &&
      (last + 2 >= WordCount || IsClauseEdge(last + 2) || PrepPhrasesToClauseEdge(last + 2));
  // The clause finishing may have set an adverb of the clause after its
  // verbs already ("als de beheerder het bijwerkt regelmatig"): it stays
  // there, after the object ("if the administrator updates it regularly").
  // (Only plain adverbs of one word: a silent preposition or a gerund
  // phrase read as an adverb is not one. A relative pronoun after the
  // subject shows the verbs to be its own clause's, placed already.)
  auto plainAdverb = [](long k) {
    const std::string_view t = Text(k);
    return Code(k) == "d" && !IsClauseEdge(k) && !t.empty() && t != "*" && t.find(' ') == std::string_view::npos &&
           !t.ends_with("ing") && !In(Dictionary(k), {"not", "never"});
  };
  long afterAdverbs = last + 1;
  while (er == 0 && afterAdverbs < WordCount && plainAdverb(afterAdverbs)) ++afterAdverbs;
  bool adverbsAfter = afterAdverbs > last + 1 && (afterAdverbs >= WordCount || IsClauseEdge(afterAdverbs));
  for (long k = s + 1; k < v && adverbsAfter; ++k) {
    adverbsAfter = !In(FormAt(k).view(), {"dat", "die", "welke", "wat", "wie"});
  }
  if (!(last + 1 >= WordCount || IsClauseEdge(last + 1) || afterVerbs >= WordCount || IsClauseEdge(afterVerbs) ||
        Text(last + 1) == "by" || phraseAfter || erBeBeforePhrase || beBeforeAdjective || adverbsAfter)) {
    return;
  }
  if (er != 0) {
    if (IsSubjectPronoun(s)) return;
    bool passive = false;
    for (long k = v; k <= last; ++k) passive = passive || In(Code(k), {"w", "s"});
    // "als er een fout is": a lone form of "be" keeps "there" and stands
    // right after it ("if there is a mistake"); with any other verb English
    // says the subject first and has no "there" ("dat er een versie
    // bestaat": that a version exists).
    // A verb of posture says no more than "be" after "er" ("indien er een
    // getal tussen haakjes staat": if there is a number in brackets).
    const bool posture = !passive && v == last && Code(v) == "v" && IsPostureVerb(static_cast<std::int16_t>(v));
    if (posture) {
      const std::string_view f = FormAt(v).view();
      const bool past = f.starts_with("stond") || f.starts_with("lag") || f.starts_with("zat");
      const bool plural = f.ends_with("en");
      const char* be = past ? (plural ? "were" : "was") : (plural ? "are" : "is");
      if (TReading* r = FirstReadingOf(v)) SetPartText(static_cast<std::int16_t>(v), 1, *r, be);
    }
    if (posture || (!passive && v == last && Code(v) == "v" && IsDutchFormOfBe(v))) {
      if (v != er + 1) MoveWordAfter(static_cast<std::int16_t>(er), static_cast<std::int16_t>(v));
      return;
    }
    if (TReading* r = FirstReadingOf(er)) r->Parts[1].Text = "*";
  }
  for (long k = v; k <= last; ++k) MoveWordAfter(static_cast<std::int16_t>(s + (k - v)), static_cast<std::int16_t>(k));
  if (v == last) PredicateAdjectiveBeforePhrase(s + 1, last);
  // A closing "zijn" or "hebben" left in its dictionary form after a word
  // of the clause's verbs ("of de pakketten afkomstig zijn van": coming be)
  // is the finite verb: it takes its Dutch form's person and goes first
  // ("whether the packages are coming from").
  const long closing = s + 1 + (last - v);
  const std::string_view finite = BeOrHaveByDutchForm(FormAt(closing).view());
  bool loneFinite = closing > s + 1 && In(Text(closing), {"be", "have"}) && !finite.empty();
  for (long k = s + 1; k < closing && loneFinite; ++k) loneFinite = !IsModalText(k) && !In(Text(k), {"be", "have"});
  if (loneFinite) {
    if (TReading* r = FirstReadingOf(closing); r != nullptr && r->PartsAllocated >= 1) {
      SetPartText(static_cast<std::int16_t>(closing), 1, *r, finite);
      MoveWordAfter(static_cast<std::int16_t>(s), static_cast<std::int16_t>(closing));
    }
  }
  // The words the verbs passed now stand after them; a "ze" among them is
  // the object: "them", which documentation means far more often than
  // "her".
  for (long object = s + (last - v) + 2; object <= last; ++object) {
    if (FormAt(object) == "ze" && Code(object) == "n" && In(Text(object), {"she", "they"})) {
      if (TReading* r = FirstReadingOf(object)) SetPartText(static_cast<std::int16_t>(object), 1, *r, "them");
    }
  }
  PersonOfVerbAfterPronoun(s);
}

// "Indien u een nieuwe gebruiker bent en een installatie uitvoert": two
// subordinate clauses joined by "en" or "of" share their subject, and Dutch
// closes the second with its verb after its object ("and an installation
// performs"). English puts the verb right after "and": "and perform an
// installation". The first clause's verb must stand after its subject
// already (a subject pronoun right after the subordinator), and the second
// must be an object that opens with "een" or a word of quantity, with any
// prepositional phrases after it, then its one verb, which closes the sentence or stands before a comma: a new
// indefinite subject after "en" would have Dutch "er" ("en er een fout
// optreedt"), so such a noun phrase is the object. The verb takes the
// person of the shared pronoun ("and perform").
void SharedSubjectSecondVerbLast(long e) {
  if (!(In(FormAt(e).view(), {"en", "of"}) && In(Text(e), {"and", "or"}))) return;
  long c = e - 1;
  while (c > 1 && !IsClauseEdge(c)) --c;
  if (!(Code(c) == "2" && IsSubjectPronoun(c + 1) && IsVerbWord(c + 2) && c + 2 < e)) return;
  if (!(In(FormAt(e + 1).view(), {"een", "veel", "enkele", "meerdere", "verschillende", "extra"}) &&
        In(Code(e + 1), {"t", "a"}))) {
    return;
  }
  long v = e + 2;
  while (v < WordCount && Code(v) == "a") ++v;
  if (!(v < WordCount && Code(v) == "n" && !IsSubjectPronoun(v) && MarkAt(v) != "o")) return;
  ++v;
  // Prepositional phrases after the object stay after it ("en een
  // installatie op een desktopcomputer uitvoert").
  while (v < WordCount && Code(v) == "p" && Text(v) != "*") {
    long k = v + 1;
    while (k < WordCount && In(Code(k), {"t", "a"})) ++k;
    if (!(k < WordCount && Code(k) == "n" && !IsSubjectPronoun(k))) return;
    v = k + 1;
  }
  if (!(v < WordCount && Code(v) == "v" && (v + 1 >= WordCount || IsClauseEdge(v + 1)))) return;
  // The two verbs agree with the one subject: both plural or both singular
  // in their Dutch forms.
  if (IsPluralDutchVerb(c + 2) != IsPluralDutchVerb(v)) return;
  MoveWordAfter(static_cast<std::int16_t>(e), static_cast<std::int16_t>(v));
  PersonOfVerbAfterPronoun(c + 1, e + 1);
}

// "Het programma controleert welke modules er in de map aanwezig zijn", "De
// lijst toont welke pakketten beschikbaar zijn": "welke" and its noun after
// a verb of a statement open an indirect question whose noun is the
// subject; Dutch sets its verbs last ("which packages available are").
// English puts them right after the noun, and the predicate adjective before
// the phrase of place: "which modules are present in the directory". An
// "er" after the noun has no English word. A participle after the moved
// "be" that came out as the bare verb ("which users are log in") takes its
// participle form.
void WhichNounIndirectQuestion(long c) {
  if (!(c > 1 && FormAt(c) == "welke" && Text(c) == "which" && Code(c - 1) == "v" && FormAt(WordCount) != "?")) return;
  long n = c + 1;
  while (n < WordCount && Code(n) == "a") ++n;
  if (!(n < WordCount && Code(n) == "n" && !IsSubjectPronoun(n) && PartAt(n, 1).ClassCode == "2")) return;
  long s = n;
  if (FormAt(s + 1) == "er" && Code(s + 2) != "v") ++s;
  // Between the noun and the verbs only prepositional phrases, adjectives
  // and adverbs: a noun phrase of its own there is the subject ("welke
  // bestanden het pakket bevat": which files the package contains).
  long v = s + 1;
  bool preposition = false;
  for (; v < WordCount && !In(Code(v), {"v", "w", "s"}); ++v) {
    if (IsClauseEdge(v) || !In(Code(v), {"p", "t", "a", "n", "d", ""}) || IsSubjectPronoun(v)) return;
    preposition = preposition || Code(v) == "p";
    if (In(Code(v), {"t", "n"}) && !preposition) return;
    if (In(Dictionary(v), {"not", "never"}) || In(FormAt(v).view(), {"dat", "die", "welke", "wat", "wie"})) return;
  }
  if (!(v < WordCount && In(Code(v), {"v", "w", "s"}))) return;
  long last = v;
  while (last + 1 < WordCount && In(Code(last + 1), {"v", "w", "s"})) ++last;
  if (!(last + 1 >= WordCount || IsClauseEdge(last + 1)) || !IsPluralDutchVerb(v)) return;
  if (s != n) {
    if (TReading* r = FirstReadingOf(s)) r->Parts[1].Text = "*";
  }
  if (v > s + 1) {
    for (long k = v; k <= last; ++k)
      MoveWordAfter(static_cast<std::int16_t>(s + (k - v)), static_cast<std::int16_t>(k));
    if (v == last) PredicateAdjectiveBeforePhrase(s + 1, last);
  }
  const long be = s + 1;
  const long p = be + 1;
  if (IsFiniteBe(be) && In(Code(p), {"v", "w", "s"}) && Text(p) == Dictionary(p) && LooksLikeDutchParticiple(p)) {
    if (TReading* r = FirstReadingOf(p); r != nullptr && r->PartsAllocated >= 1) {
      SetPartText(static_cast<std::int16_t>(p), 1, *r, std::string(Dictionary(p)));
      InflectEnglishVerb(static_cast<std::int16_t>(p), 3, r, 1);
    }
  }
}

// A modal's infinitive left at the end of its clause. "Als u een boek
// leest, zal hij de pakketten lezen": the clause transfer may leave the
// main clause after a subordinate one with its object before the
// infinitive ("he will the packages read"). English puts the infinitive
// right after the modal: "he will read the packages". Only noun phrases,
// adverbs and prepositional phrases may stand between; a subject pronoun
// there (a question) leaves the clause alone.
void ModalInfinitiveLast(long m) {
  // "be able to" stands for "kunnen" after another modal ("zou ... moeten
  // kunnen gebruiken": should be able to use).
  if (Code(m) != "v") return;
  const bool ableTo = Text(m) == "be able to";
  if (!((IsModalText(m) || ableTo) && m + 2 < WordCount) || FormAt(WordCount) == "?") return;
  if (In(Text(m), {"want", "wants"})) return;  // "want" takes "to", which the clean-up places
  // The clause opens with its subject: after a fronted phrase ("In Debian
  // kunnen pakketten ...") the words after the modal hold the subject.
  long start = m;
  while (start > 1 && !IsClauseEdge(start - 1)) --start;
  // An opening adverb ("Dan moet u ...") is no bar when the transfer has
  // already put the subject pronoun before the modal.
  // So is an opening prepositional phrase ("Binnen elke afdeling kunt u
  // ...": within each department you can ...).
  const bool adverbThenSubject = In(Code(start), {"d", "p"}) && m - 1 > start && IsSubjectPronoun(m - 1);
  // A subordinate clause whose subject noun phrase the verbs already follow
  // ("wanneer gewone gebruikers een systeem zouden moeten kunnen gebruiken":
  // when ordinary users should be able to use a system).
  // "should" and the "moeten" written as nothing stand between.
  long subjectEnd = m - 1;
  while (subjectEnd > start && (Text(subjectEnd) == "*" || IsModalText(subjectEnd))) --subjectEnd;
  bool subordinatorThenSubject = ableTo && In(Code(start), {"d", "2"}) && subjectEnd > start && Code(subjectEnd) == "n";
  for (long k = start + 1; k <= subjectEnd && subordinatorThenSubject; ++k) {
    subordinatorThenSubject = In(Code(k), {"t", "a", "n"});
  }
  if (start == m || (In(Code(start), {"p", "d", "2"}) && !adverbThenSubject && !subordinatorThenSubject)) return;
  // A prepositional phrase may come first: "U moet op de bus wachten" (the
  // fixed preposition of a multi-word verb keeps its place, with an empty
  // form).
  if (!In(Code(m + 1), {"t", "a", "n", "p"}) && !FormAt(m + 1).view().empty()) return;
  long v = m + 1;
  // A comma between two nouns lists the objects ("kunt u accounts, groepen,
  // systemen, enzovoort toevoegen": you can add accounts, groups, systems,
  // and so on); any other comma ends the clause.
  auto listComma = [](long k) {
    return FormAt(k) == "," && In(Code(k - 1), {"n", ""}) && !IsSubjectPronoun(k - 1) &&
           (In(Code(k + 1), {"n", "t", "a", ""}) || In(FormAt(k + 1).view(), {"enzovoort", "enzoverder", "etc."})) &&
           !IsSubjectPronoun(k + 1);
  };
  while (v < WordCount && (!IsClauseEdge(v) || listComma(v)) && (In(Code(v), {"t", "a", "n", "d", "p", ""}) ||
                                                                 listComma(v))) {
    if (IsSubjectPronoun(v) || In(Dictionary(v), {"not", "never"}) || Code(v) == "1" || Text(v) == "to") return;
    ++v;
  }
  // A verb with a fixed preposition carries the whole entry as its form
  // ("wacht op"); after a modal it is the infinitive.
  const bool entryVerb = Code(v) == "v" && FormAt(v).view().find(' ') != std::string_view::npos &&
                         !Text(v).empty() && Text(v) == Dictionary(v);
  // A passive: "be" and the participle close the clause ("kan door de
  // gebruiker uitgevoerd worden": can be run by the user) and go after the
  // modal together. Only after a prepositional phrase or an adverb: a noun
  // phrase right after the modal is the subject of an inverted clause ("zullen
  // alle pakketten verborgen worden"), and an "of" phrase there is the
  // subject's own ("zal de naam van de map getoond worden").
  const bool passive = v + 1 < WordCount && Text(v) == "be" && In(FormAt(v).view(), {"worden", "zijn"}) &&
                       Code(v + 1) == "w" && !Dictionary(v + 1).empty() && In(Code(m + 1), {"p", "d"}) &&
                       Text(m + 1) != "of";
  if (v >= WordCount || !(IsBareInfinitive(v) || entryVerb || passive)) return;
  const long last = passive ? v + 1 : v;
  if (!(last + 1 >= WordCount || IsClauseEdge(last + 1) || Text(last + 1) == "to")) return;
  MoveWordAfter(static_cast<std::int16_t>(m), static_cast<std::int16_t>(v));
  if (passive) MoveWordAfter(static_cast<std::int16_t>(m + 1), static_cast<std::int16_t>(last));
}

// "Hij wil dat Jan komt": English "want" takes no that-clause. The
// clause's subject becomes the object of "want" and its verb a
// to-infinitive: "He wants Jan to come", "wil dat hij het boek leest":
// wants him to read the book. Only a clause whose subject (a pronoun, a
// name or a noun phrase) stands right before one plain verb changes: an
// auxiliary, a modal or a negation keeps the clause as it is.
std::string_view ObjectPronoun(long s, long verb) {
  const std::string_view f = FormAt(s).view();
  if (f == "ik") return "me";
  if (In(f, {"jij", "je", "u", "jullie"})) return "you";
  if (f == "hij") return "him";
  if (In(f, {"wij", "we"})) return "us";
  if (In(f, {"zij", "ze"})) return IsPluralDutchVerb(verb) ? "them" : "her";
  return {};
}

void WantThatToInfinitive(long d) {
  if (!(d > 1 && d + 2 < WordCount && FormAt(d) == "dat" && Code(d) == "2" && Code(d - 1) == "v" &&
        Dictionary(d - 1) == "want")) {
    return;
  }
  long v = d + 1;
  while (v < WordCount && In(Code(v), {"t", "a", "n", ""}) && !IsClauseEdge(v)) ++v;
  if (v == d + 1 || v >= WordCount || Code(v) != "v") return;
  // A pronoun subject stands alone.
  if (IsSubjectPronoun(d + 1) && v != d + 2) return;
  const char kind = PartAt(v, 1).AuxiliaryKind();
  if (In(LemmaAt(v).view(), {"zull", "zijn", "hebb", "word"}) || kind == 'm' || kind == 'h' || kind == 's' ||
      kind == 'w') {
    return;
  }
  const std::string_view base = Dictionary(v);
  if (base.empty() || base.find(' ') != std::string_view::npos) return;
  // The rest of the clause holds no further verb (the verbs of a clause
  // left in Dutch order).
  for (long k = v + 1; k < WordCount && !IsClauseEdge(k); ++k) {
    if (In(Code(k), {"v", "w", "s"}) || In(Dictionary(k), {"not", "never"})) return;
  }
  TReading* verb = FirstReadingOf(v);
  TReading* that = FirstReadingOf(d);
  if (verb == nullptr || that == nullptr) return;
  if (IsSubjectPronoun(d + 1)) {
    const std::string_view object = ObjectPronoun(d + 1, v);
    TReading* pronoun = FirstReadingOf(d + 1);
    if (object.empty() || pronoun == nullptr) return;
    SetPartText(static_cast<std::int16_t>(d + 1), 1, *pronoun, object);
  }
  that->Parts[1].Text = "*";
  SetPartText(static_cast<std::int16_t>(v), 1, *verb, "to " + std::string(base));
}

// An option's description often goes on after its instruction: with a
// bracket ("(sinds dpkg 1.18.8)"), a relative clause ("... opgeven welke
// gebruikt moet worden"), a subordinate clause or a preposition's clause
// ("zonder te ...", "nadat ...", "eerder dan ...") or a comma before such
// words. The instruction is then the stretch before the first of them; the
// rest keeps its place ("Een sleutel opgeven die ... bevat.": "Specify a key
// that contains ...").
bool OpensInstructionTail(long w) {
  const std::string_view f = FormAt(w).view();
  if (In(f, {"(", ";"}) || Code(w) == "2") return true;
  if (In(f, {"die",   "dat",    "welke", "wat",     "zonder", "om",    "eerder",  "ongeacht", "nadat",  "voordat",
             "zodat", "indien", "als",   "wanneer", "tenzij", "zodra", "terwijl", "zelfs",    "zolang", "totdat"}) ||
      (f == "in" && FormAt(w + 1) == "plaats")) {
    return true;
  }
  // A comma before a noun phrase may join a further instruction ("Een
  // bestand tonen, een map aanmaken en stoppen."); before a verb it closes
  // an infinitive that is the subject ("Deze optie gebruiken, kan ...");
  // before anything else it opens the rest.
  // "en" or "of" after the comma may join a second infinitive subject ("deze
  // optie gebruiken met ..., of deze enkel gebruiken met ..., zal ...").
  return f == "," && IsWordInSentence(w + 1) && !In(Code(w + 1), {"t", "a", "n", "v", "w", "s", ""}) &&
         !In(FormAt(w + 1).view(), {"en", "of"});
}

// A hyphen opens the second part of a compound joined to a name: "een
// OpenPGP-backendinterface".
bool IsJoinedPart(long w) {
  const std::string_view f = FormAt(w).view();
  return w > 1 && f.size() > 1 && f[0] == '-' && std::isalpha(static_cast<unsigned char>(f[1]));
}

long InstructionBeforeTail(long end) {
  for (long w = 2; w <= end; ++w) {
    if (!OpensInstructionTail(w)) continue;
    // The stretch before ends in an infinitive, or in one with a
    // prepositional phrase after it.
    long v = w - 1;
    while (v > 1 && !IsBareInfinitive(v) && In(Code(v), {"t", "a", "n", "d", "p", "r", ""}) &&
           !In(FormAt(v).view(), {",", "en", "of"})) {
      --v;
    }
    // A modal, "zijn" or "worden" the clause transfer has put forward
    // belongs to a statement.
    if (v <= 1 || !IsBareInfinitive(v) || IsModalText(v) || In(Dictionary(v), {"be", "become"})) return 0;
    // Nor is the verb right after an opening adverb an infinitive: it is
    // a plural verb in second place ("Daar vallen ... onder, ...").
    if (v == 2 && Code(1) == "d") return 0;
    // A verb of the statement after a comma further on makes the
    // infinitive its subject ("deze optie gebruiken met een bestand dat
    // ..., zal worden geweigerd").
    // (The clause transfer may have put the statement's object before its
    // modal: ", problemen zal veroorzaken"; a pronoun there is the subject
    // of a clause of its own: ", het stelt ...", ", wat betekent ...".)
    for (long k = w; k < end; ++k) {
      if (FormAt(k) != ",") continue;
      long n = k + 1;
      while (n < end && n <= k + 3 && In(Code(n), {"t", "a", "n"}) && !IsSubjectPronoun(n) &&
             !In(FormAt(n).view(), {"het", "hetgeen", "dit", "dat", "die", "deze", "wat", "men"})) {
        ++n;
      }
      if (Code(n) == "v" && (!IsBareInfinitive(n) || IsModalText(n))) return 0;
    }
    return w - 1;
  }
  return 0;
}

// Whether the word after w, before the line's last word, goes on a noun
// phrase: an adjective, a noun or a name ("elke opgegeven MAP"), not a
// pronoun that opens a clause.
bool BeforeNounPhraseWord(long w, long end) {
  const long n = w + 1;
  if (n >= end || !IsWordInSentence(n) || IsClauseEdge(n)) return false;
  if (In(FormAt(n).view(), {"die", "dat", "wat", "welke", "deze", "dit"})) return false;
  const std::string_view f = FormAt(n).view();
  return In(Code(n), {"a", "n", "r"}) ||
         (Code(n).empty() && !f.empty() && std::isalnum(static_cast<unsigned char>(f[0])));
}

// An instruction's part that opens with a prepositional phrase and has
// its object after it, before the verb: "voor elk gegeven argument alleen
// een totaal tonen", "van elk bestand een reservekopie maken", "bij mappen
// de grootte van submappen niet meetellen". The phrase is the preposition,
// an article, adjectives or participles and its nouns, with a "van" phrase
// of its own; the object opens with an article or a determiner ("alleen"
// or "ook" may come first). Returns the phrase's last word, or 0.
long OpeningPhraseBeforeObject(long from, long verb) {
  if (Code(from) != "p" || FormAt(from) == "als") return 0;
  long k = from + 1;
  for (int round = 0; round < 2; ++round) {
    if (Code(k) == "t") ++k;
    while (k < verb && (Code(k) == "a" || IsParticipleOnEveryVerbReading(k))) ++k;
    if (!(k < verb && In(Code(k), {"n", ""}) && IsWordInSentence(k) && !IsSubjectPronoun(k) && !IsClauseEdge(k))) {
      return 0;
    }
    while (k + 1 < verb && In(Code(k + 1), {"n", ""}) && IsWordInSentence(k + 1) && !IsClauseEdge(k + 1)) ++k;
    if (round == 1 || FormAt(k + 1) != "van") break;
    k += 2;
  }
  long object = k + 1;
  if (Code(object) == "d" && In(FormAt(object).view(), {"alleen", "ook", "enkel"})) ++object;
  if (object >= verb || Code(object) != "t") return 0;
  // One verb's object only: no "en", "of" or comma before the verb.
  for (long w = object; w < verb; ++w) {
    if (In(FormAt(w).view(), {"en", "of", ","}) || IsClauseEdge(w)) return 0;
  }
  return k;
}

// A title or a list's lead-in made of infinitives. "De pakketlijst
// bijwerken en pakketten installeren", "Twee of meer basale kosten
// optellen:": Dutch names a task with its object, then its infinitive;
// English names it with the gerund before the object ("Updating the
// package list and installing packages"). The line holds no finite verb,
// each part (between "en", "of" and commas) ends in its infinitive, and
// the line ends there, with a colon or with a full stop; the last
// infinitive may have a prepositional phrase after it ("De tijdsaanduiding
// toevoegen in de patch"). A line closed by a full stop describes what a
// command or option does, as English writes it with the imperative ("Een
// hulptekst tonen en stoppen.": "Show a help text and stop.", "Het bestand
// niet verwijderen.": "Do not remove the file."); it is one only when the
// first noun is singular, as the -en form of a verb after a singular
// subject is no finite verb ("De kinderen spelen." is a sentence). An
// option's description may go on after its instruction (above).
void InfinitiveTitle() {
  long end = WordCount;
  const bool unmarked = FormAt(end).view().empty() && Code(end) == "!!";
  if (unmarked) --end;  // a line without a closing mark
  const std::string_view last = FormAt(end).view();
  // A semicolon closes an item of a list of instructions as a full stop
  // does.
  const bool stop = last == "." || last == ";";
  // A line in small letters with no closing mark is a program's
  // description of an option or a command, as English writes it with the
  // imperative ("deze hulptekst tonen en stoppen": "show this help text and
  // stop", "symbolische koppelingen niet volgen": "do not follow symbolic
  // links"); a title opens with a capital.
  // An option's name may head the line ("--inet4-only alleen met
  // IPv4-adressen verbinden"): the description starts after it, and the
  // name keeps its place.
  const std::string_view name = FormAt(1).view();
  const long lead =
      name.size() > 1 && name[0] == '-' && (name[1] == '-' || std::isalpha(static_cast<unsigned char>(name[1]))) ? 2
                                                                                                                 : 1;
  bool optionText =
      unmarked && DecorationAt(lead) % 3 == 0 && Code(lead) != "" &&
      std::islower(static_cast<unsigned char>(FormAt(lead).view().empty() ? 'A' : FormAt(lead).view()[0]));
  if (last == ":" || stop) --end;
  // (An option's description may go on after its instruction too: "alle
  // regels tonen die meerdere keren voorkomen".)
  if (stop || optionText) {
    if (const long head = InstructionBeforeTail(end); head != 0) end = head;
  }
  if (end < 2 || end > 20) return;
  // (A title or a statement after an option's name is left as it is; a
  // line closed by a full stop whose description opens with a capital
  // right after the name is the option's description, "-h Help tonen.",
  // when it cannot be a statement, below; "-b fd Het ..." names the
  // option's value first.)
  if (lead == 2 && !optionText && (last != "." || DecorationAt(lead) % 3 != kDecorationCaseCapitalised)) return;
  // A prepositional phrase after the last infinitive: a preposition, then
  // only noun phrase words.
  bool phraseAfter = false;
  for (long w = end; w > lead + 1 && !IsBareInfinitive(end); --w) {
    if (!In(Code(w), {"t", "a", "n", "d", "p", "r", ""}) || In(FormAt(w).view(), {"en", "of", ","})) return;
    if (Code(w) == "p" && IsBareInfinitive(w - 1)) end = w - 1;
    phraseAfter = true;
  }
  if (!IsBareInfinitive(end) || end > 14) return;
  // An infinitive with a "van" phrase after it names the deed as a noun
  // does ("aanmaken van takenpijp", "negeren van dubbel item"): a status
  // line, "creating ...", not an instruction.
  if (FormAt(end + 1) == "van") optionText = false;
  std::vector<long> infinitives;
  long partStart = lead;
  std::vector<long> starts;
  for (long w = lead; w <= end; ++w) {
    const std::string_view f = FormAt(w).view();
    const std::string_view c = Code(w);
    if (In(f, {"en", "of", ","})) {
      // Between two parts, after an infinitive; inside a noun phrase
      // ("Twee of meer basale kosten") it joins nouns.
      if (!infinitives.empty() && infinitives.back() == w - 1) {
        starts.push_back(partStart);
        partStart = w + 1;
      }
      continue;
    }
    if (In(c, {"v", "w", "s"})) {
      // A participle before a noun or an adjective is the noun phrase's
      // own ("voor elk gegeven argument", "alleen direct gegeven
      // koppelingen volgen").
      // (Not after a relative word: "de bestanden waarop gegeven
      // bestanden staan" has a clause of its own.)
      bool clauseBefore = false;
      for (long k = lead; k < w; ++k) {
        clauseBefore = clauseBefore || FormAt(k).view().starts_with("waar") ||
                       In(FormAt(k).view(), {"die", "dat", "wat", "welke"});
      }
      if (!IsBareInfinitive(w) && IsParticipleOnEveryVerbReading(w) && !clauseBefore && BeforeNounPhraseWord(w, end)) {
        continue;
      }
      if (!IsBareInfinitive(w)) return;
      infinitives.push_back(w);
      continue;
    }
    // (An inflected participle before its noun reads as one: "de
    // geselecteerde pakketten verwijderen".)
    if (c == "r" && BeforeNounPhraseWord(w, end)) continue;
    if (IsSubjectPronoun(w) || DecorationAt(w) / 3 == 3 || !(In(c, {"t", "a", "n", "d", "p", ""}))) return;
    // "er" with its verb ("er is") opens a statement; a colon or a bracket
    // inside makes the line a label and its text.
    if (f.starts_with("er ") || In(f, {":", "(", ")"})) return;
    if (c.empty() && !std::isalnum(static_cast<unsigned char>(f.empty() ? ' ' : f[0])) && !IsJoinedPart(w)) return;
  }
  starts.push_back(partStart);
  if (infinitives.size() != starts.size() || infinitives.back() != end) return;
  // The first part has words before its infinitive; a capitalised word
  // right before an infinitive inside the line makes it part of a name
  // ("het menu Ongedaan maken": the Undo menu).
  if (infinitives.front() == starts.front()) return;
  // (A word in capitals before it is a program's placeholder, the
  // object: "de inhoud van BESTAND tonen", unless the verb is in capitals
  // too.)
  for (const long v : infinitives) {
    const int before = DecorationAt(v - 1) % 3;
    if (v > lead + 1 && before != 0 && !(before == kDecorationCaseAllCapitals && DecorationAt(v) % 3 == 0)) return;
  }
  // Before a full stop, only where a singular noun shows that the -en form
  // is no finite verb: the line's first noun, with no "en" or "of" joining
  // it to another before the first infinitive ("De kinderen spelen.", "De man en de vrouw spelen.", "Een
  // hoop kinderen spelen." are sentences; the clause transfer has put a
  // subject after an opening phrase before its verb: "In dit menu
  // verschijnen de pakketten onder ..."), or the noun with its article or
  // adjective right before the last infinitive, past a prepositional
  // phrase, which a main clause's verb in second place never follows ("Alle
  // sleutels op de standaarduitvoer tonen."); "eraan beantwoorden." may close a sentence cut at an
  // abbreviation. A line closed by a colon with a phrase after its verb may
  // be a sentence too ("Variabelen beginnen met een prefix:").
  bool instruction = stop || optionText;
  // Whether the line's first part cannot be the subject of a finite verb
  // that closes it (then the line is a statement).
  const auto noStatement = [&]() -> bool {
    // The first noun phrase's head: the last of its run of nouns and words
    // no dictionary knows ("een export commando", "een hoop kinderen"); an
    // unknown one not ending as Dutch plurals do is taken as singular.
    long noun = lead;
    while (noun < infinitives.front() && In(Code(noun), {"t", "a", "d"})) ++noun;
    while (noun + 1 < infinitives.front() && In(Code(noun), {"n", ""}) && In(Code(noun + 1), {"n", ""})) ++noun;
    const std::string_view headForm = FormAt(noun).view();
    // (A number is no singular head: "ongeveer 10% van de webservers
    // draaien op Debian".)
    const bool unknownSingular = Code(noun).empty() && !headForm.ends_with("en") && !headForm.ends_with('s') &&
                                 !headForm.empty() && std::isdigit(static_cast<unsigned char>(headForm[0])) == 0;
    bool firstSingular =
        noun < infinitives.front() && (Code(noun) == "n" ? PartAt(noun, 1).ClassCode != "2" : unknownSingular);
    for (long w = noun; firstSingular && w < infinitives.front(); ++w) {
      firstSingular = !In(FormAt(w).view(), {"en", "of"});
    }
    const long before = infinitives.back() - 1;
    bool phraseBefore = false;
    for (long w = lead + 1; w < before; ++w) phraseBefore = phraseBefore || Code(w) == "p";
    // (A compound the dictionary splits into its parts stands as two nouns
    // of one form: "de pakketonderhouder".)
    const long compoundStart = Code(before - 1) == "n" && FormAt(before - 1) == FormAt(before) ? before - 1 : before;
    // (Two noun phrases joined before the phrase, with a phrase after the
    // verb, are a plural subject: "De indeling en de inhoud van dit bestand
    // vallen buiten ...".)
    bool joinedBefore = false;
    for (long w = lead + 1; phraseAfter && w < infinitives.front(); ++w) {
      joinedBefore = joinedBefore || In(FormAt(w).view(), {"en", "of"});
    }
    const bool singularBefore = phraseBefore && !joinedBefore && Code(before) == "n" &&
                                PartAt(before, 1).ClassCode != "2" && In(Code(compoundStart - 1), {"t", "a"});
    // "niet" before the last infinitive: a finite verb of a main clause
    // stands before its negation ("De pakketten niet installeren.").
    const bool negated = FormAt(infinitives.back() - 1) == "niet" ||
                         (optionText && FormAt(lead) == "niet" && In(Code(lead + 1), {"p", "d"}));
    // A plural with no article or demonstrative before it, before a verb
    // that names a deed done to something, with nothing after that verb but
    // the description's tail: a main clause's finite verb would have its
    // object after it ("Bestanden verwijderen.": "Remove files", "Opdrachten
    // uitvoeren zolang ...": "Execute commands as long as ..."). A verb that
    // needs no object keeps the statement ("Alle tests slagen.").
    bool barePlural = !firstSingular && noun < infinitives.front() && Code(noun) == "n" &&
                      PartAt(noun, 1).ClassCode == "2" && !In(Code(lead), {"t"}) && !IsSubjectPronoun(lead);
    // (A demonstrative or a possessive makes the noun phrase definite, as
    // an article does: "Deze uitdrukkingen laten ..." is a statement; so
    // does a quantifier that picks some of a kind out, which says what a
    // statement is about ("Sommige waarden leiden tot een fout"). A "dat"
    // clause right after the verb is its object: "Tegenstanders houden vol
    // dat ...".)
    // (An adverb that limits the deed may open the instruction: "Alleen
    // items tonen die ...": Only show items that ...)
    for (long w = lead; barePlural && w < noun; ++w) {
      const bool limiting = w == lead && Code(w) == "d" && In(FormAt(w).view(), {"alleen", "enkel", "ook"});
      barePlural = (In(Code(w), {"a", "n", ""}) || In(FormAt(w).view(), {"alle", "geen"}) || limiting) &&
                   !In(FormAt(w).view(), {"deze",  "die",   "dit",     "dat",  "zijn", "haar",  "hun",    "onze",
                                          "ons",   "uw",    "mijn",    "jouw", "je",   "elke",  "iedere", "beide",
                                          "zulke", "welke", "sommige", "veel", "vele", "andere"});
    }
    barePlural = barePlural && !In(FormAt(infinitives.back() + 1).view(), {"dat", "of"});
    // A noun phrase after the verb, past its adverbs and fixed adverbial
    // phrases ("over het algemeen", one word of the table), is the object
    // of a finite verb in second place ("Pakketten bevatten over het
    // algemeen alle bestanden": Packages in general contain all files); an
    // instruction names its object before its infinitive.
    long tail = infinitives.back() + 1;
    while (tail < WordCount && (Code(tail) == "d" || FormAt(tail).view().find(' ') != std::string_view::npos)) ++tail;
    barePlural = barePlural && !(tail > infinitives.back() + 1 && tail < WordCount && In(Code(tail), {"t", "a", "n"}));
    for (const long v : infinitives) {
      barePlural =
          barePlural &&
          !In(Dictionary(v),
              {"play",     "differ", "succeed",   "fail",   "exist",  "work",  "come",   "go",     "stay",   "remain",
               "run",      "stand",  "lie",       "sit",    "begin",  "start", "end",    "appear", "follow", "match",
               "apply",    "occur",  "happen",    "arrive", "belong", "count", "matter", "depend", "vary",   "agree",
               "continue", "wait",   "disappear", "change", "live",   "die",   "walk",   "lead"});
    }
    // (A prepositional phrase opening a description is no subject: "in
    // binaire modus lezen".)
    const bool phraseFirst = optionText && Code(lead) == "p";
    // A program's description of an option names what the option does,
    // whatever the noun phrase before its verb: "de ingelogde gebruikers
    // tonen", "het aantal bytes tonen", "symbolische koppelingen volgen"
    // ("show the logged-in users", "show the number of bytes", "follow
    // symbolic links"). Only a verb that takes no object, or "zijn",
    // "worden", "hebben" and the modals, leave a statement ("de bestanden
    // bestaan", "de pakketten zijn").
    bool optionDeed = optionText;
    for (const long v : infinitives) {
      optionDeed = optionDeed && !IsModalText(v) &&
                   !In(Dictionary(v),
                       {"be",        "become", "have",    "exist", "occur",  "happen", "arrive", "belong", "appear",
                        "disappear", "differ", "succeed", "fail",  "depend", "vary",   "agree",  "matter", "live",
                        "die",       "come",   "go",      "stay",  "remain", "lie",    "sit",    "stand",  "walk",
                        "play",      "may",    "can",     "must",  "want",   "need"});
    }
    if (!firstSingular && !singularBefore && !negated && !barePlural && !phraseFirst && !optionDeed) return false;
    // Nor after an option's name, a bracket or a lone unknown word (a
    // name cut from the text before it: "binary:Version gebruiken."); a
    // capitalised article after the first word opens a sentence after a
    // tag ("any De pakketten ...").
    if (infinitives.front() == lead + 1 && Dictionary(lead).empty()) return false;
    // A name no dictionary knows before a prepositional phrase heads the
    // line as a menu's or a program's name, not as the object.
    if (Code(lead) == "n" && Dictionary(lead).empty() && Code(lead + 1) == "p") return false;
    for (long w = lead; w < infinitives.front(); ++w) {
      const std::string_view f = FormAt(w).view();
      const auto lead = static_cast<unsigned char>(f.empty() || IsJoinedPart(w) ? 'x' : f[0]);
      if (!(std::isalnum(lead) || lead >= 0x80)) return false;
      if (w > lead && Code(w) == "t" && DecorationAt(w) % 3 == kDecorationCaseCapitalised) return false;
    }
    return true;
  };
  if ((instruction || (phraseAfter && last == ":")) && !noStatement()) {
    // A description in small letters that may be a statement stays a
    // title of gerunds.
    if (!optionText || stop) return;
    instruction = false;
  }
  // An infinitive that is the object of a preposition ("HowTo's over leren
  // en onderrichten", "in verband met leren") is a gerund where it stands:
  // "HowTos about learning and teaching". The words of a fixed phrase the
  // preposition ended write nothing.
  const auto afterPreposition = [](long v) {
    long k = v - 1;
    while (k > 1 && (Text(k) == "*" || Text(k).empty())) --k;
    return Code(k) == "p";
  };
  if (afterPreposition(infinitives.front())) {
    for (const long v : infinitives) {
      TReading* r = FirstReadingOf(v);
      if (r != nullptr) SetPartText(static_cast<std::int16_t>(v), 1, *r, MakeIngForm(Dictionary(v)).view());
    }
    return;
  }
  // An adverb of manner or frequency opening an instruction stays before
  // its verb ("Automatisch een cache genereren.": "Automatically generate a
  // cache", "Nooit een pakket verwijderen.": "Never remove a package").
  const auto leadingAdverbs = [&](long from, long verb) {
    long w = from;
    while (instruction && w < verb && Code(w) == "d" &&
           (Text(w).ends_with("ly") || In(Dictionary(w), {"never", "always", "only", "also", "first", "again"}))) {
      ++w;
    }
    return w;
  };
  // The first word gives its capital up to the gerund (a name keeps its
  // own).
  const long firstWord = lead;
  const std::string_view firstBase = Dictionary(firstWord);
  const bool capital =
      DecorationAt(firstWord) % 3 == kDecorationCaseCapitalised && leadingAdverbs(lead, infinitives.front()) == lead;
  if (capital && !firstBase.empty() && std::islower(static_cast<unsigned char>(firstBase[0]))) {
    SentenceModel.Sentence[firstWord].Decoration = 0;
    if (TReading* r = FirstReadingOf(firstWord)) {
      std::string lower(Text(firstWord));
      if (!lower.empty()) lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
      SetPartText(firstWord, 1, *r, lower);
    }
  }
  const std::string firstForm(FormAt(infinitives.front()).view());
  bool negatedLine = false;
  for (long w = 1; w <= end; ++w) negatedLine = negatedLine || FormAt(w) == "niet";
  for (size_t i = 0; i < infinitives.size(); ++i) {
    const long v = infinitives[i];
    TReading* r = FirstReadingOf(v);
    if (r == nullptr) return;
    // "niet" right before an instruction's infinitive: "do not" before it.
    long negation = instruction && v - 1 >= starts[i] && FormAt(v - 1) == "niet" ? v - 1 : 0;
    // "niet" opening the part, with a phrase or an adverb before the verb:
    // "niet op slechte namen controleren" is "do not check on bad names";
    // the verb comes right after it.
    if (instruction && negation == 0 && FormAt(starts[i]) == "niet" && v - 1 > starts[i] &&
        In(Code(starts[i] + 1), {"p", "d"})) {
      if (TReading* n = FirstReadingOf(starts[i])) {
        SetPartText(static_cast<std::int16_t>(starts[i]), 1, *n, "do not");
        MoveWordAfter(static_cast<std::int16_t>(starts[i]), static_cast<std::int16_t>(v));
      }
      continue;
    }
    const long first = negation != 0 ? negation : v;
    if (i == 0 && capital) SentenceModel.Sentence[first].Decoration = kDecorationCaseCapitalised;
    if (!instruction) SetPartText(static_cast<std::int16_t>(v), 1, *r, MakeIngForm(Dictionary(v)).view());
    if (negation != 0) {
      if (TReading* n = FirstReadingOf(negation)) SetPartText(static_cast<std::int16_t>(negation), 1, *n, "do not");
    }
    // After an option's name the instruction opens no sentence: its first
    // word takes the capital itself ("-v Versie tonen.": "-v Show version.").
    if (i == 0 && capital && lead == 2) {
      if (TReading* c = FirstReadingOf(first)) {
        std::string upper(Text(first));
        if (!upper.empty()) upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
        SetPartText(static_cast<std::int16_t>(first), 1, *c, upper);
      }
    }
    const long from = leadingAdverbs(starts[i], first);
    const long phraseEnd = instruction ? OpeningPhraseBeforeObject(from, first) : 0;
    if (from < first) {
      MoveWordAfter(static_cast<std::int16_t>(from - 1), static_cast<std::int16_t>(v));
      if (negation != 0) {
        MoveWordAfter(static_cast<std::int16_t>(from - 1), static_cast<std::int16_t>(negation + 1));
      }
    }
    // The phrase of place or purpose that opened the part follows the
    // object: "voor elk argument een totaal tonen" is "show a total for
    // each argument". The verb now stands where the phrase began.
    if (phraseEnd != 0) {
      const long shift = negation != 0 ? 2 : 1;
      for (long k = from; k <= phraseEnd; ++k) {
        MoveWordBefore(static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(from + shift));
      }
    }
  }
  // A title's later infinitives without words of their own share the
  // first one's object: "Pakketten ophalen, installeren en verwijderen" is
  // "Fetching, installing and removing packages", with the list of gerunds
  // before the object. (An instruction's last verb may have no object:
  // "Een hulptekst tonen en stoppen.": "Show a help text and stop".)
  if (instruction || negatedLine || infinitives.size() < 2 || lead != 1) return;
  for (size_t i = 1; i < infinitives.size(); ++i) {
    if (starts[i] != infinitives[i]) return;
  }
  // The first gerund now opens the line (the transfer left nothing before
  // its object); its object runs to the first separator.
  if (FormAt(1) != firstForm) return;
  const long listStart = infinitives.front() + 1;
  const long listEnd = infinitives.back();
  for (long k = 0; listStart + k <= listEnd; ++k) {
    MoveWordAfter(static_cast<std::int16_t>(1 + k), static_cast<std::int16_t>(listStart + k));
  }
}

// "hoeven ... niet te" + infinitive with an object between: "U hoeft het
// pakket niet te installeren" is "You do not need to install the package";
// the transfer leaves the object before "to" ("do not need the package to
// install"). The object (a noun phrase, a pronoun, a phrase after it) moves
// after the infinitive.
void NeedObjectAfterInfinitive(long w) {
  if (!(In(FormAt(w).view(), {"hoeft", "hoef", "hoeven", "hoefde", "hoefden"}) && Code(w) == "v" &&
        Text(w).starts_with("need"))) {
    return;
  }
  long te = w + 1;
  while (te < WordCount && FormAt(te) != "te") {
    if (!In(Code(te), {"t", "a", "n", "p", "d", ""}) || IsClauseEdge(te) ||
        In(FormAt(te).view(), {"niets", "niks", "geen"})) {
      return;
    }
    ++te;
  }
  if (te == w + 1 || te + 1 >= WordCount || Text(te) != "to" || !IsBareInfinitive(te + 1)) return;
  // An adverb right after the verb belongs to it ("hoeft nooit ...").
  if (Code(w + 1) == "d") return;
  MoveWordAfter(static_cast<std::int16_t>(w), static_cast<std::int16_t>(te));
  MoveWordAfter(static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(te + 1));
}

// A message that opens with "Kan" or "Kon" and names no subject reports
// what the program could not do: "Kan het bestand %s niet openen." is
// "Cannot open the file %s.", "Kon de map niet aanmaken" "Could not create
// the directory". Dutch drops the subject "ik" of such messages; the words
// before the closing infinitive are its object. A question ("Kan ik ...?")
// or a conditional clause ("Kan het niet geopend worden, dan ...") keeps
// its order. Error messages write the modal in lower case and often after
// the name of the program or the function that reports them ("kan map %s
// niet aanmaken", "%s: kan %s niet verwijderen", "make_builtin: kan ...").
void SubjectlessCannot() {
  // The modal opens the line or follows a short label closed by a colon
  // (a name, a placeholder: words no verb is among).
  long k = 1;
  for (long c = 2; c <= 4 && c < WordCount; ++c) {
    if (FormAt(c) != ":") continue;
    bool label = true;
    for (long w = 1; w < c; ++w) label = label && !In(Code(w), {"v", "w", "s"}) && FormAt(w) != ",";
    if (label) k = c + 1;
    break;
  }
  const std::string_view modal = FormAt(k).view();
  if (!(In(modal, {"kan", "kon"}) && Code(k) == "v" && In(Text(k), {"Can", "Could", "can", "could"}))) return;
  long niet = 0;
  long verb = 0;
  for (long w = k + 1; w < WordCount; ++w) {
    const std::string_view f = FormAt(w).view();
    if (In(f, {"?", "dan"})) return;
    if (verb != 0) continue;
    if (f == "niet" && niet == 0) {
      niet = w;
      continue;
    }
    if (IsBareInfinitive(w)) {
      // The infinitive closes the clause (an unknown name may follow it:
      // the transfer put "%s" after the verb).
      if (niet == 0 || IsSubjectPronoun(w - 1)) return;
      verb = w;
      continue;
    }
    if (IsClauseEdge(w)) return;
    if (IsSubjectPronoun(w) || !In(Code(w), {"t", "a", "n", "d", ""}) || In(f, {"er", "en", "of", "worden", "zijn"})) {
      return;
    }
  }
  if (verb == 0 || niet == 0) return;
  for (long w = verb + 1; w < WordCount && !IsClauseEdge(w); ++w) {
    if (In(Code(w), {"v", "w", "s"})) return;
  }
  TReading* can = FirstReadingOf(k);
  TReading* negation = FirstReadingOf(niet);
  if (can == nullptr || negation == nullptr) return;
  if (In(Text(k), {"Can", "can"})) {
    SetPartText(static_cast<std::int16_t>(k), 1, *can, Text(k) == "Can" ? "Cannot" : "cannot");
    SetPartText(static_cast<std::int16_t>(niet), 1, *negation, "*");
  } else {
    SetPartText(static_cast<std::int16_t>(niet), 1, *negation, "not");
  }
  // "niet" after the modal, then the infinitive, then its object.
  if (niet != k + 1) {
    MoveWordAfter(static_cast<std::int16_t>(k), static_cast<std::int16_t>(niet));
    if (niet > verb) ++verb;
  }
  MoveWordAfter(static_cast<std::int16_t>(k + 1), static_cast<std::int16_t>(verb));
}

// An option's instruction that opens with its infinitive and names the
// object after "van" ("Instellen van de installatiemap, welke ...", "Bouwen
// van de bestanden die ..."): the Dutch infinitive as a noun with its "van"
// phrase. English writes the imperative with its object and no "of": "Set
// the installation directory, which ...". Only a line closed by a full stop
// (or a semicolon) whose stretch before its first clause holds no finite
// verb ("Delen van de informatie zijn ..." is a statement about parts).
void InstructionBeforeVan() {
  const std::string_view last = FormAt(WordCount).view();
  if (!(WordCount > 4 && In(last, {".", ";"}) && Code(1) == "v" && FormAt(2) == "van" && Text(2) == "of" &&
        Code(3) == "t")) {
    return;
  }
  const std::string_view f = FormAt(1).view();
  const std::string_view t = Text(1);
  const std::string_view d = Dictionary(1);
  if (!(f.size() > 4 && f.ends_with("en") && t.size() == d.size() && !t.empty() &&
        t.substr(1) == d.substr(1) && std::tolower(static_cast<unsigned char>(t[0])) == d[0])) {
    return;
  }
  for (long w = 3; w < WordCount && !OpensInstructionTail(w); ++w) {
    if (In(Code(w), {"v", "w", "s"})) return;
  }
  if (TReading* r = FirstReadingOf(2)) SetPartText(2, 1, *r, "*");
}

// A participle with an adverb of place in the text between an article and
// its noun: "de hierboven vermelde opties", "het hieronder beschreven
// voorbeeld". English puts such an attribute after the noun: "the options
// mentioned above", "the example described below".
void PlaceAdverbParticipleAfterNoun(long a) {
  if (!(Code(a) == "t" && IsWordInSentence(a + 3) && Code(a + 1) == "d" &&
        In(FormAt(a + 1).view(), {"hierboven", "hieronder", "hierna", "verderop"}))) {
    return;
  }
  const long q = a + 2;
  const std::string_view f = FormAt(q).view();
  const bool participleForm = f.size() > 4 && (f.starts_with("ge") || f.ends_with("de") || f.ends_with("te") ||
                                              f.ends_with("en") || f.ends_with("d") || f.ends_with("t"));
  if (!(In(Code(q), {"v", "w", "r"}) && participleForm && !Dictionary(q).empty())) return;
  long e = q + 1;
  if (!(e < WordCount && Code(e) == "n")) return;
  while (e + 1 < WordCount && Code(e + 1) == "n" && !IsSubjectPronoun(e + 1)) ++e;
  for (long w = a; w <= e; ++w) {
    if (DecorationAt(w) >= 3) return;
  }
  TReading* r = FirstReadingOf(q);
  if (r == nullptr || r->PartsAllocated < 1) return;
  if (!(Text(q).ends_with("ed") || Text(q).ends_with("en") || Text(q).ends_with("wn"))) {
    // Only where the participle's English form is found: the bare verb
    // after the noun would read as a clause's verb.
    const std::string code(Code(q));
    r->Parts[1].GrammarCode = "w";
    InflectEnglishVerb(static_cast<std::int16_t>(q), 3, r, 1);
    if (Text(q) == Dictionary(q)) {
      r->Parts[1].GrammarCode = code;
      return;
    }
  }
  // The nouns go right after the article; the participle then comes
  // before the adverb.
  const long nouns = e - q;
  for (long j = 0; j < nouns; ++j) {
    MoveWordAfter(static_cast<std::int16_t>(a + j), static_cast<std::int16_t>(q + 1 + j));
  }
  MoveWordAfter(static_cast<std::int16_t>(a + nouns), static_cast<std::int16_t>(e));
}

// The sentence's first word gives up its capital to a word moved before
// it: its decoration and the first letter of its text go small.
static void DropOpeningCapital() {
  SentenceModel.Sentence[1].Decoration = 0;
  if (TReading* first = FirstReadingOf(1)) {
    std::string lower(Text(1));
    if (!lower.empty()) lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    SetPartText(1, 1, *first, lower);
  }
}

// An infinitive with its object as a sentence's subject: "Een pakket
// bouwen houdt ... in", "Deze optie gebruiken kan problemen veroorzaken".
// Dutch names the action with the object first and the infinitive; English
// with the gerund before its object: "Building a package involves ...",
// "Using this option can cause problems". The sentence opens with a noun
// phrase (a prepositional phrase may follow it), then the infinitive, then
// the finite verb of the sentence.
void InfinitiveSubject() {
  long v = 2;
  while (v < WordCount && !IsBareInfinitive(v)) {
    const std::string_view f = FormAt(v - 1).view();
    if (!(In(Code(v - 1), {"t", "a", "n", "p", ""}) || IsJoinedPart(v - 1)) || IsSubjectPronoun(v - 1) ||
        In(f, {"en", "of", ",", "er"}) || (Code(v - 1).empty() && !IsJoinedPart(v - 1) &&
                                           !std::isalnum(static_cast<unsigned char>(f.empty() ? ' ' : f[0])))) {
      return;
    }
    ++v;
  }
  if (v >= WordCount || !In(Code(1), {"t", "a", "n"}) || IsSubjectPronoun(1) || Dictionary(1).empty()) return;
  // A modal or an auxiliary in "-en" is a plural subject's finite verb
  // ("Alle bestanden moeten ... zijn").
  if (IsModalText(v) || In(Dictionary(v), {"be", "become", "have", "must", "can", "may", "will", "shall"})) return;
  // Nor is "blijven" an action named as a subject: "De bestanden blijven
  // geinstalleerd" is a plural subject with its verb and a participle.
  if (In(Dictionary(v), {"stay", "remain"})) return;
  // A question word opens an indirect question ("Welk programma ...
  // wordt, ..."), not a noun phrase.
  if (In(FormAt(1).view(), {"welk", "welke", "wat", "wie", "hoeveel"})) return;
  if (!(Code(v - 1) == "n" || Code(v - 1).empty())) return;
  // The finite verb: no infinitive, no participle ("Een pakket bouwen
  // kunnen" is no sentence); an adverb may stand between.
  long f = v + 1;
  while (f < WordCount && Code(f) == "d" && !In(Dictionary(f), {"not", "never"})) ++f;
  // ("wordt" after the verb makes it a passive's participle.)
  if (!(f < WordCount && Code(f) == "v" && !FormAt(f).view().ends_with("en") && !IsBareInfinitive(f)) ||
      Dictionary(f) == "become") {
    return;
  }
  TReading* r = FirstReadingOf(v);
  if (r == nullptr || DecorationAt(v) != 0) return;
  const bool capital = DecorationAt(1) % 3 == kDecorationCaseCapitalised;
  const std::string_view firstBase = Dictionary(1);
  if (capital && !firstBase.empty() && std::islower(static_cast<unsigned char>(firstBase[0]))) {
    DropOpeningCapital();
  }
  SetPartText(static_cast<std::int16_t>(v), 1, *r, MakeIngForm(Dictionary(v)).view());
  if (capital) SentenceModel.Sentence[v].Decoration = kDecorationCaseCapitalised;
  MoveWordAfter(0, static_cast<std::int16_t>(v));
}

// An infinitive alone, or after its adverbs, as a sentence's subject:
// "Configureren is eenvoudig", "Vooraf configureren is belangrijk",
// "Handmatig installeren wordt afgeraden". English names the action with
// the gerund, its adverbs after it: "Configuring is easy", "Configuring
// beforehand is important". The finite verb right after the infinitive
// makes it the subject: a verb-second clause opened by an adverb has its
// finite verb second and its subject after it ("Daarom installeren we").
void BareInfinitiveSubject() {
  long v = 1;
  while (
      v < WordCount && Code(v) == "d" && !Dictionary(v).empty() &&
      !In(Dictionary(v), {"not", "never", "also", "then", "there", "here", "now", "so", "still", "already", "too"})) {
    ++v;
  }
  // (Opening the sentence, the infinitive's text carries the capital.)
  const auto bare = [](long w) {
    std::string text(Text(w));
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return Code(w) == "v" && HasInfinitiveEnding(FormAt(w).view()) && text == Dictionary(w);
  };
  if (!(v + 1 < WordCount && bare(v))) return;
  if (IsModalText(v) || In(Dictionary(v), {"be", "become", "have", "must", "can", "may", "will", "shall"})) return;
  const long f = v + 1;
  // (A plural verb makes the first word a plural noun: "Kosten zijn ...".)
  if (!(Code(f) == "v" && !FormAt(f).view().ends_with("en") && !In(FormAt(f).view(), {"zijn", "waren"}) &&
        !IsBareInfinitive(f)) ||
      In(Dictionary(f), {"become"}) || FormAt(WordCount) == "?") {
    return;
  }
  TReading* r = FirstReadingOf(v);
  if (r == nullptr || (v > 1 && DecorationAt(v) != 0)) return;
  const bool capital = DecorationAt(1) % 3 == kDecorationCaseCapitalised;
  if (v > 1 && capital) {
    DropOpeningCapital();
  }
  SetPartText(static_cast<std::int16_t>(v), 1, *r, MakeIngForm(Dictionary(v)).view());
  if (v > 1) {
    if (capital) SentenceModel.Sentence[v].Decoration = kDecorationCaseCapitalised;
    MoveWordAfter(0, static_cast<std::int16_t>(v));
  }
}

// An object pronoun left before its verb. "tenzij u ze handmatig
// verwijdert": with an adverb between the pronoun and the verb, the clause
// transfer brings the verb to the pronoun's side only ("unless you them
// remove manually"). English puts the verb right after its subject pronoun
// and the object pronoun after the verb: "unless you remove them
// manually". Only a verb that stands alone (no second verb after it).
void ObjectPronounAfterVerb(long s) {
  if (!(IsSubjectPronoun(s) && s + 2 < WordCount)) return;
  const long p = s + 1;
  const long v = s + 2;
  if (!(Code(p) == "n" && In(FormAt(p).view(), {"ze", "hem", "haar", "het", "hen", "hun", "mij", "me", "ons"}) &&
        In(Text(p), {"them", "him", "her", "it", "me", "us"}))) {
    return;
  }
  if (!(Code(v) == "v" && !In(Code(v + 1), {"v", "w", "s"}))) return;
  MoveWordAfter(static_cast<std::int16_t>(s), static_cast<std::int16_t>(v));
}

// A separable verb whose English is a phrasal verb ("doorgeven": pass on,
// "aanzetten": turn on) puts its particle after a pronoun object, as
// English must: "Geef het daarna door" is "Pass it on afterwards", not
// "Pass on it". Only the adverbial particles of phrasal verbs, and only for
// the Dutch separable verb, whose particle is no preposition of its own.
void ParticleAfterObjectPronoun(long v) {
  if (!(Code(v) == "v" && v + 1 < WordCount)) return;
  if (PartAt(v, 1).ParticleNumber == 0 || PartAt(v, 1).ParticleNumber == 255) return;
  const long p = v + 1;
  if (!(Code(p) == "n" && In(FormAt(p).view(), {"ze", "hem", "haar", "het", "hen", "mij", "me", "ons"}) &&
        In(Text(p), {"them", "him", "her", "it", "me", "us"}))) {
    return;
  }
  // (A noun after it makes "het" the article the clause rules misread.)
  if (In(Code(p + 1), {"n", "a", "t"})) return;
  TReading* verb = FirstReadingOf(static_cast<std::int16_t>(v));
  TReading* pronoun = FirstReadingOf(static_cast<std::int16_t>(p));
  if (verb == nullptr || pronoun == nullptr) return;
  const auto isParticle = [](std::string_view word) {
    return In(word, {"on", "off", "in", "out", "up", "down", "back", "away", "over"});
  };
  std::string particle;
  // The particle as a part of its own after the verb's ("Pass" + "on"), or
  // the last word of the verb's text ("pass on").
  const std::string_view second = verb->Parts[2].GrammarCode.view();
  const bool nul = second.empty() || second == std::string_view("\0", 1);
  if (verb->PartsAllocated == 2 && nul && isParticle(verb->Parts[2].Text.view())) {
    particle = std::string(verb->Parts[2].Text.view());
    verb->Parts[2].Text = "*";
  } else if (verb->PartsAllocated == 1) {
    const std::string text(verb->Parts[1].Text.view());
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos || !isParticle(std::string_view(text).substr(blank + 1))) return;
    particle = text.substr(blank + 1);
    verb->Parts[1].Text = text.substr(0, blank);
  } else {
    return;
  }
  pronoun->Parts[1].Text = std::string(pronoun->Parts[1].Text.view()) + " " + particle;
}

// A Dutch attribute that carries its own phrase: "de op de server
// geinstalleerde programma's", "de ermee verbonden clients". Dutch puts the
// participle or adjective with its prepositional phrase between the article
// and the noun; English puts the noun first and the attribute after it:
// "the programs installed on the server", "the clients connected to it".
// The phrase opens with a preposition or a pronominal adverb ("ermee",
// "daarin") right after the article, which no plain noun phrase does.
bool IsPronominalAdverb(long w) {
  const std::string_view f = FormAt(w).view();
  return Code(w) == "d" && f.size() > 4 &&
         (f.starts_with("er") || f.starts_with("daar") || f.starts_with("hier") || f.starts_with("waar")) &&
         In(f.substr(f.starts_with("er") ? 2 : 4), {"mee", "in", "op", "aan", "bij", "voor", "door", "uit", "over",
                                                   "van", "naar", "onder", "tegen", "achter", "na", "om"});
}

bool IsAttributeWithPhrase(long q) {
  const std::string_view f = FormAt(q).view();
  // The inflected form ("geinstalleerde"), a participle in "-en" or "-den"
  // ("verbonden"), or one without its ending before a neuter noun ("een op
  // het web gebaseerd hulpmiddel"); a participle of a verb with a prefix
  // has no "ge" ("beschreven", "ontvangen").
  return (Code(q) == "r" || Code(q) == "v" || Code(q) == "a") && f.size() > 3 &&
         (f.ends_with("e") || (f.starts_with("ge") && (f.ends_with("en") || f.ends_with("d") || f.ends_with("t"))) ||
          f.ends_with("den") || f.ends_with("ten") || (Code(q) != "a" && f.ends_with("en")));
}

// A noun, or a word no dictionary knows ("thin clients").
bool IsNounOrUnknown(long w) {
  if (Code(w) == "n") return true;
  const std::string_view f = FormAt(w).view();
  return Code(w).empty() && !f.empty() && std::isalpha(static_cast<unsigned char>(f[0])) != 0;
}

}  // namespace

// "then" after an imperative or a verb after "and". Dutch keeps "dan"
// behind a verb that opens its clause ("Voer dan het commando uit", "en klik
// dan op de knop"); English says it first: "Then run the command", "and then
// click the button". A question, a modal or a verb the transfer inflected
// (the inverted verb of a statement) keeps its order.
void ThenBeforeOpeningVerb(long v) {
  if (!(Code(v) == "v" && FormAt(v + 1) == "dan" && Text(v + 1) == "then") || FormAt(WordCount) == "?") return;
  // (After a comma the transfer has put an inverted verb after its subject,
  // so a bare verb there is an instruction: "If you want to use testing,
  // then change the third field".)
  const bool opens =
      v == 1 || In(FormAt(v - 1).view(), {";", ":", ","}) || (Code(v - 1) == "c" && Text(v - 1) == "and");
  const std::string_view t = Text(v);
  const std::string_view d = Dictionary(v);
  // The sentence's capital may already stand on the verb's text.
  const bool bare = !t.empty() && t.size() == d.size() && t.substr(1) == d.substr(1) &&
                    std::tolower(static_cast<unsigned char>(t[0])) == std::tolower(static_cast<unsigned char>(d[0]));
  if (!opens || IsModalText(v) || !bare) return;
  MoveWordAfter(static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(v + 1));
}

bool MoveAttributeWithPhraseBehindNoun(long a) {
  if (!IsWordInSentence(a + 3)) return false;
  // ("die" and "dat" may open a relative clause, "die naar het pakket
  // leiden": not here.)
  // A plural without an article opens after a preposition: "met door komma's
  // gescheiden regels".
  const std::string_view code = Code(a);
  if (!(code == "t" || (code == "p" && Code(a + 1) == "p") || In(FormAt(a).view(), {"deze", "dit", "alle", "elke"}))) {
    return false;
  }
  long q = a + 1;
  if (IsPronominalAdverb(q)) {
    ++q;
  } else {
    if (!(Code(q) == "p" && FormAt(q) != "te" && FormAt(q) != "als")) return false;
    // The phrase's own noun phrase: articles, adjectives, participles,
    // nouns, names. The attribute is the first participle or inflected
    // adjective after the phrase's noun ("in het vorige onderdeel
    // beschreven"); one after an article belongs to the phrase.
    ++q;
    while (q < WordCount && q <= a + 7 && (In(Code(q), {"t", "a"}) || IsNounOrUnknown(q) || IsAttributeWithPhrase(q)) &&
           !(IsAttributeWithPhrase(q) && q > a + 2 && IsNounOrUnknown(q - 1))) {
      ++q;
    }
    if (q == a + 2 || !IsNounOrUnknown(q - 1)) return false;
  }
  if (!IsAttributeWithPhrase(q)) return false;
  // The noun that the attribute describes, with adjectives before it.
  long e = q + 1;
  while (e < WordCount && Code(e) == "a") ++e;
  if (!(e < WordCount && IsNounOrUnknown(e))) return false;
  while (e + 1 < WordCount && IsNounOrUnknown(e + 1) &&
         !In(FormAt(e + 1).view(), {"u", "hij", "zij", "ze", "wij", "we", "ik"})) {
    ++e;
  }
  // Without an article the phrase is a plural after a preposition other
  // than "om", which opens an infinitive ("om via de router bepaalde
  // webtrafiek te blokkeren").
  if (Code(a) == "p" && (FormAt(a) == "om" || PartAt(e, 1).ClassCode.view() != "2")) return false;
  // Quotation marks stay around the words they were typed around: a quoted
  // word is left where it is ("een door hem "aangepaste" versie").
  for (long w = a; w <= e; ++w) {
    if (DecorationAt(w) >= 3) return false;
  }
  const long nouns = e - q;
  for (long j = 0; j < nouns; ++j) {
    MoveWordAfter(static_cast<std::int16_t>(a + j), static_cast<std::int16_t>(q + 1 + j));
  }
  // The attribute, now at e, goes before its phrase: "installed on the
  // server".
  MoveWordAfter(static_cast<std::int16_t>(a + nouns), static_cast<std::int16_t>(e));
  return true;
}

// A participle joined by "en" to the passive's participle before it
// ("wordt beheerd en onderhouden ..., maar ..."): where the clause's verb
// group took only the first, the second may still read as the bare verb
// ("managed and maintain"). A strong verb with an unstressed prefix has a
// participle the same as its infinitive ("onderhouden", "verlaten"); after
// a passive's participle and "en" it is the participle too.
bool IsPrefixedStrongVerbForm(std::string_view f) {
  if (!f.ends_with("en")) return false;
  for (std::string_view prefix : {"be", "ge", "her", "ont", "onder", "over", "ver", "door", "er"}) {
    if (f.starts_with(prefix) && f.size() > prefix.size() + 3) return true;
  }
  return false;
}

void ParticipleAfterEnParticiple(long k) {
  if (!(k > 2 && FormAt(k - 1) == "en" && Code(k) == "v" && Code(k - 2) == "w" && Text(k) == Dictionary(k))) return;
  if (!(Text(k - 2) != Dictionary(k - 2) && IsPrefixedStrongVerbForm(FormAt(k).view()))) return;
  if (!(k + 1 >= WordCount || IsClauseEdge(k + 1) || Code(k + 1) == "p")) return;
  TReading* r = FirstReadingOf(k);
  if (r == nullptr || r->PartsAllocated < 1) return;
  r->Parts[1].GrammarCode = "w";
  InflectEnglishVerb(static_cast<std::int16_t>(k), 3, r, 1);
}

// "bij het" + infinitive names the time of the action: "bij het aanroepen
// van het commando" is "when invoking the command", not "at invoking".
// After a verb "bij" may be the verb's own preposition ("helpt bij het
// bouwen": helps with building); a participle or "be" leaves it free.
void WhenBeforeGerund(long b) {
  if (!(FormAt(b) == "bij" && In(Text(b), {"at", "At"}) && FormAt(b + 1) == "het" && In(Text(b + 1), {"*", ""}))) {
    return;
  }
  long before = b - 1;
  while (before > 1 && Code(before) == "n" &&
         In(FormAt(before).view(), {"u", "je", "jou", "hem", "haar", "ze", "hen", "hun", "ons", "me", "mij"})) {
    --before;
  }
  if (before >= 1 && Code(before) == "v" && Dictionary(before) != "be") return;
  const long g = b + 2;
  if (!(IsWordInSentence(g) && FormAt(g).view().ends_with("en") && Text(g).ends_with("ing") &&
        Text(g).find(' ') == std::string_view::npos)) {
    return;
  }
  if (TReading* r = FirstReadingOf(b)) {
    SetPartText(static_cast<std::int16_t>(b), 1, *r, Text(b) == "At" ? "When" : "when");
  }
}

// "het gereedschap Potlood", "de optie Width", "het dialoogvenster Paden":
// Dutch names an element of the interface after the noun of its kind; in
// English the name comes first and the noun closes the phrase ("the Pencil
// tool", "the Width option", "the Paths dialog"). The name is one word
// typed with a capital and without quotes right after the kind's noun and
// its article; where something other than a preposition, an article, a
// conjunction or a punctuation mark follows, the name may run on ("de knop
// Voorbeeld opnieuw maken", "de optie Gelijkende kleuren vullen") and the
// words keep their order.
bool IsInterfaceKindNoun(long n) {
  return Code(n) == "n" &&
         In(FormAt(n).view(), {"gereedschap", "knop", "optie", "dialoogvenster", "dialoog", "opdracht", "menu",
                               "filter", "tabblad", "venster", "veld", "selectievakje", "keuzelijst", "functie",
                               "werkbalk", "pictogram", "modus", "submenu", "tab"});
}

// A full stop ends the name only as the sentence's end ("de optie Max.
// geheugenruimte" abbreviates a longer name); a preposition before a bare
// noun goes on with it ("de knop Selectie naar pad", "de opdracht Vullen
// met patroon"), and so do "en" and "of" before a further capitalised name
// ("de opdracht Kopiëren of Knippen").
bool EndsInterfaceName(long w) {
  if (w > WordCount) return true;
  const std::string_view f = FormAt(w).view();
  if (f == ".") return w == WordCount;
  if (f == "-" || IsMenuArrow(f)) return false;
  if (Code(w) == "p" && In(Code(w + 1), {"n", ""}) && DecorationAt(w + 1) % 3 == 0 && !IsSubjectPronoun(w + 1)) {
    return false;
  }
  if (In(f, {"en", "of"}) && DecorationAt(w + 1) % 3 != 0) return false;
  return In(Code(w), {"p", "t", "c", "2", "**", "!!", "()"}) || In(f, {",", ";", ":", ")"});
}

void InterfaceNameBeforeItsKind(long n) {
  if (n < 2 || n + 1 > WordCount || !IsInterfaceKindNoun(n)) return;
  if (!In(FormAt(n - 1).view(), {"de", "het", "deze", "dit"}) || !In(Code(n - 1), {"t", "a"})) return;
  const long name = n + 1;
  const int decoration = DecorationAt(name);
  if (decoration >= kDecorationUnchanged || decoration / 3 != 0) return;
  if (decoration % 3 != kDecorationCaseCapitalised && decoration % 3 != kDecorationCaseAllCapitals) return;
  // A menu path after the noun ("het menu Lagen → Tekst naar Pad") stands
  // as one name "menu" while the rules run; its menu's name opens it.
  if (!In(Code(name), {"n", "a", "v", ""}) || FormAt(name) == "menu") return;
  if (IsMenuPathWord(static_cast<std::int16_t>(name))) return;
  // An adverb that closes the clause after the name leaves it whole ("totdat
  // u de opdracht Kopiëren opnieuw gebruikt": the Copy command again).
  const long after = n + 3;
  const bool closes = after > WordCount || In(FormAt(after).view(), {",", ";", ":", ")"}) ||
                      (FormAt(after) == "." && after == WordCount);
  const bool adverbClosing = Code(n + 2) == "d" && closes;
  if (!EndsInterfaceName(n + 2) && !adverbClosing) return;
  MoveWordAfter(static_cast<std::int16_t>(n - 1), static_cast<std::int16_t>(name));
}

// "laat toe om ... te", "staat toe ... te" with nobody allowed: English
// "allow" wants its object ("allows to copy" is no English). Without one
// the verb says "makes it possible to copy".
void AllowWithoutObject(long a) {
  if (!In(Text(a), {"allows", "allow", "allowed", "Allows", "Allow"})) return;
  // (The particle and "om" are written as nothing.)
  long to = a + 1;
  while (to < WordCount && In(Text(to), {"*", ""})) ++to;
  long infinitive = to + 1;
  while (infinitive < WordCount && In(Text(infinitive), {"*", ""})) ++infinitive;
  if (!(Text(to) == "to" && In(Code(infinitive), {"v", "w"}))) return;
  // A person the verb allows, put before it ("en laat u toe om": "you
  // allow to"), is its object still.
  if (In(Text(a - 1), {"you", "us", "them", "him", "her", "me"})) return;
  TReading* verb = FirstReadingOf(a);
  if (verb == nullptr || verb->PartsUsed != 1) return;
  const std::string_view text = Text(a);
  const char* written = text.ends_with("s")    ? "makes it possible"
                        : text.ends_with("ed") ? "made it possible"
                                               : "make it possible";
  SetPartText(static_cast<std::int16_t>(a), 1, *verb, written);
}

// "Het programma is snel en laat u toe om ...", "Deze optie liet u toe om
// ...": the separable "toelaten" (allow) with "u" as its object. After
// "en" the verb shares the subject of the clause before; the "u" after it
// is the object the verb allows, whose person the clause rules took for
// the verb's ("and allow you to"). A Dutch form without "-en" is singular:
// "and allows you to". A past "liet" or "lieten" that the rules for an
// "om ... te" group wrote in the present ("allows you to") stays past.
void AllowYouPersonAndTense(long a) {
  if (!(Code(a) == "v" && Dictionary(a) == "allow" && Text(a + 1) == "you" && FormAt(a + 1) == "u")) return;
  TReading* verb = FirstReadingOf(a);
  if (verb == nullptr || verb->PartsUsed != 1) return;
  const std::string_view form = FormAt(a).view();
  if (In(form, {"liet", "lieten"})) {
    if (Text(a) != "allowed") SetPartText(static_cast<std::int16_t>(a), 1, *verb, "allowed");
    return;
  }
  if (a > 1 && Text(a - 1) == "and" && Text(a) == "allow" && In(form, {"laat", "staat"})) {
    SetPartText(static_cast<std::int16_t>(a), 1, *verb, "allows");
  }
}

// "Laat de rest zoals het is", "U kunt de instellingen laten zoals ze
// zijn", "Hij liet het bestand ongewijzigd": "laten" with an object and no
// infinitive of its own is "leave" ("Leave the rest as it is"); "let"
// needs the verb its object is to do ("Laat het programma de lijst
// bijwerken": let the program update the list). The clause after the verb,
// up to its edge, holds no verb.
void LeaveWithoutInfinitive(long k) {
  if (!(Code(k) == "v" && Dictionary(k) == "let" &&
        In(FormAt(k).view(), {"laat", "laten", "liet", "lieten", "gelaten"}))) {
    return;
  }
  const std::string_view text = Text(k);
  if (!In(text, {"let", "Let", "lets", "Lets", "letting"})) return;
  // The object must follow: "laten" alone ("dat moet u laten") is "leave
  // it" only with an object, and a pronoun after a finite "laat" may be its
  // subject ("laat u" in a question).
  if (!(IsNounPhraseWord(k + 1) || In(Code(k + 1), {"t", "a"}))) return;
  long w = k + 1;
  // ("zoals" opens a clause of its own: "zoals het is".)
  for (; w < WordCount && !IsClauseEdge(w) && FormAt(w) != "zoals"; ++w) {
    if (In(Code(w), {"v", "w", "s", "1"}) || In(Text(w), {"to", "be"})) return;
  }
  TReading* verb = FirstReadingOf(k);
  if (verb == nullptr || verb->PartsUsed != 1) return;
  const bool past = In(FormAt(k).view(), {"liet", "lieten", "gelaten"});
  const char* written = past ? "left" : (text.ends_with("s") ? "leaves" : (text == "letting" ? "leaving" : "leave"));
  SetPartText(static_cast<std::int16_t>(k), 1, *verb, written);
}

// "Laat het programma de lijst bijwerken", "U kunt aptitude de pakketten
// laten installeren", "Laat de computer opnieuw opstarten": "laten" with
// the one who is to act, then the infinitive's own object or adverbs, and
// the infinitive last. English puts the infinitive right after the one who
// acts: "Let the program update the list", "You can let aptitude install
// the packages", "Let the computer start up again". The one who acts is a
// noun phrase (article, adjectives, a noun), a name no dictionary knows or
// an object pronoun; the clause must close right after the infinitive.
void LetObjectInfinitive(long k) {
  if (!(Code(k) == "v" && Dictionary(k) == "let" && In(FormAt(k).view(), {"laat", "laten", "liet", "lieten"}))) {
    return;
  }
  if (FormAt(WordCount) == "?") return;
  long e = k + 1;
  if (In(FormAt(e).view(), {"hem", "haar", "ze", "hen", "het", "mij", "me", "ons"}) && Code(e) == "n") {
    // an object pronoun
  } else if (Code(e).empty() && IsWordInSentence(e) && !FormAt(e).Empty() && !IsClauseEdge(e)) {
    // a name: "Laat aptitude de pakketten installeren"
  } else {
    if (Code(e) == "t" || (Code(e) == "a" && PartAt(e, 1).ClassCode == "1")) ++e;
    while (e < WordCount && Code(e) == "a") ++e;
    // (An infinitive used as a noun, "het opwaarderen", is no one who acts:
    // "om het opwaarderen vlot te laten verlopen".)
    if (!(e < WordCount && Code(e) == "n" && !IsSubjectPronoun(e) &&
          !(Text(e).ends_with("ing") && FormAt(e).view().ends_with("en")))) {
      return;
    }
    // A "van" phrase is the noun's own ("de lijst van clients laten
    // genereren": let the list of clients generate).
    if (FormAt(e + 1) == "van") {
      long o = e + 2;
      if (Code(o) == "t" || (Code(o) == "a" && PartAt(o, 1).ClassCode == "1")) ++o;
      while (o < WordCount && Code(o) == "a") ++o;
      if (o < WordCount && Code(o) == "n" && !IsSubjectPronoun(o)) e = o;
    }
  }
  // The words between the one who acts and the infinitive: a noun phrase,
  // adverbs, prepositional phrases; no verb, no clause edge.
  long i = e + 1;
  while (i < WordCount && !IsClauseEdge(i) && !In(Code(i), {"v", "w", "s", "1"})) ++i;
  if (!(i > e + 1 && i < WordCount && Code(i) == "v")) return;
  long j = i;
  while (j + 1 < WordCount && Code(j + 1) == "v") ++j;
  if (!(j + 1 >= WordCount || IsClauseEdge(j + 1))) return;
  // Bare infinitives only ("-en", "gaan", "staan"), their English the
  // dictionary form.
  for (long x = i; x <= j; ++x) {
    if (!FormAt(x).view().ends_with("n") || Text(x) != Dictionary(x)) return;
  }
  for (long x = i; x <= j; ++x) MoveWordAfter(static_cast<std::int16_t>(e + (x - i)), static_cast<std::int16_t>(x));
}

// "dat u in staat zou moeten zijn om ...", "dat u op de hoogte moet zijn":
// a fixed prepositional phrase the dictionary gives as one adjective
// ("able", "informed") stays before the verbs that close the clause, where
// the clause rules, which read a preposition there, leave it ("that you
// able should be"). English puts it after "be": "that you should be able".
void FixedPredicateAfterBe(long w) {
  const std::string_view f = FormAt(w).view();
  const std::string_view t = Text(w);
  if (!(f.find(' ') != std::string_view::npos && (f.starts_with("in ") || f.starts_with("op ")))) return;
  if (t.empty() || t.find(' ') != std::string_view::npos || In(Code(w), {"v", "w"})) return;
  // One English word for the whole phrase ("in het bijzonder" is "in
  // particular", a phrase of its own).
  const TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  for (int k = 2; k <= r->PartsAllocated && k <= kMaxParts; ++k) {
    const std::string_view other = r->Parts[k].Text.view();
    if (!(other.empty() || other == "*")) return;
  }
  long last = w;
  // (A modal's word the clause rules folded into the one before it, "zou
  // moeten": should, is written as nothing.)
  for (long k = w + 1; k < WordCount && (In(Code(k), {"v", "w"}) || (Text(k) == "*" && Code(k) != "p")); ++k) {
    if (In(Code(k), {"v", "w"})) last = k;
  }
  if (last == w || !In(Text(last), {"be", "is", "are", "was", "were"})) return;
  MoveWordBefore(static_cast<std::int16_t>(last + 1), static_cast<std::int16_t>(w));
}

// The Dutch forms that the first test of a rule below needs at the word it
// stands at or next to it. The pass moves words and changes their English
// texts and codes but writes no Dutch form, so a form missing from every
// reading when it begins stays missing: a rule that needs it cannot fire,
// and its walk over the sentence is not made.
constexpr std::string_view kWordOrderWords[] = {
    "bij",       "hoeft",     "hoef",    "hoeven",   "hoefde",  "hoefden", "en",      "te",     "worden",
    "zijn",      "zoals",     "hoeveel", "geen",     "er",      "er is",   "er zijn", "er was", "er waren",
    "werd",      "werden",    "wordt",   "laat",     "laten",   "liet",    "lieten",  "dat",    "dan",
    "hierboven", "hieronder", "hierna",  "verderop", "gelaten", "of",
};
constexpr WordListIndex kWordOrderWordIndex(kWordOrderWords);
consteval std::uint64_t OrderWord(std::string_view word) { return ListedWordBit(kWordOrderWords, word); }
// "Hoe omzeil ik een bestand dat door een pakket geïnstalleerd werd?",
// "Hoe weet ik welke distributie ik gebruik?": a question opened by a
// question word, a full verb and a subject pronoun, where the clause rules
// took no clause of the sentence as their own, is left inverted ("How
// bypass I a file"). English asks it with "do" before the subject and the
// verb's dictionary form after it: "How do I bypass a file". Only a
// present verb (its text the dictionary form or its -s form), never "be",
// "have", a modal or the passive's "worden", which English inverts.
void QuestionWordDoSupport() {
  if (!(WordCount > 4 && FormAt(WordCount) == "?" && In(FormAt(1).view(), {"hoe", "waarom", "waar", "wanneer"}) &&
        Code(2) == "v" && In(FormAt(3).view(), {"ik", "u", "je", "jij", "we", "wij", "men", "hij"}) &&
        IsSubjectPronoun(3))) {
    return;
  }
  if (IsFiniteAuxiliaryForm(2) || In(FormAt(2).view(), {"ben", "bent", "heb", "hebt", "kun", "kunt", "zult", "wordt",
                                                        "word", "wilt", "hoef", "hoeft", "mocht", "zoudt"})) {
    return;
  }
  const std::string base(Dictionary(2));
  const std::string_view t = Text(2);
  if (base.empty() || !(t == base || t == base + "s" || t == base + "es") || In(t, {"be", "have", "do", "does"})) {
    return;
  }
  if (!InsertWord(2)) return;
  TReading* aux = FirstReadingOf(2);
  TReading* verb = FirstReadingOf(3);
  if (aux == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
  aux->Parts[1].GrammarCode = "d";
  SetPartText(2, 1, *aux, In(FormAt(4).view(), {"hij", "men"}) ? "does" : "do");
  SetPartText(3, 1, *verb, base);
  MoveWordAfter(2, 4);
}

// "Wat gebeurt er als ...?", "Wat zal er gebeuren?", "Wat zit er in de
// map?": after "wat" as the subject of a question the "er" right after its
// verbs only fills the place the subject left; English has no word for it
// ("What happens if ...", not "What happens there if"). A verb of posture
// there says no more than "be" ("What is in the directory?").
void WhatQuestionExpletiveEr() {
  if (!(WordCount > 4 && FormAt(1) == "wat" && FormAt(WordCount) == "?")) return;
  long k = 2;
  while (k < WordCount && Code(k) == "v") ++k;
  if (k == 2 || FormAt(k) != "er" || Text(k) != "there") return;
  // "Wat is er": "What is there" reads as English does.
  if (IsDutchFormOfBe(2)) return;
  TReading* er = FirstReadingOf(k);
  if (er == nullptr || er->PartsAllocated < 1) return;
  SetPartText(static_cast<std::int16_t>(k), 1, *er, "*");
  if (k == 3 && IsPostureVerb(2)) {
    const std::string_view f = FormAt(2).view();
    const bool past = f.starts_with("stond") || f.starts_with("lag") || f.starts_with("zat");
    if (TReading* v = FirstReadingOf(2)) SetPartText(2, 1, *v, past ? "was" : "is");
  }
}

// "Welke kernels gebruikt Debian?", "Welke pakketten bevat de map?": a
// "welke" question whose plural noun cannot be the subject of the singular
// verb after it asks for the object; its subject, a name or a noun phrase
// with its article, follows the verb. English asks it with "does" before
// the subject and the verb's dictionary form after it: "Which kernels does
// Debian use?". Only a present full verb; "be", "have" and the modals
// invert in English as in Dutch.
void WhichObjectQuestionDoSupport() {
  if (!(WordCount > 4 && In(FormAt(1).view(), {"welke", "welk"}) && FormAt(WordCount) == "?")) return;
  long n = 2;
  while (n < WordCount && Code(n) == "a") ++n;
  if (!(n < WordCount && Code(n) == "n" && !IsSubjectPronoun(n) && PartAt(n, 1).ClassCode == "2")) return;
  // A compound the dictionary wrote as two nouns ends at its last one.
  while (n + 1 < WordCount && Code(n + 1) == "n" && FormAt(n + 1) == FormAt(n)) ++n;
  const long v = n + 1;
  if (!(v < WordCount && Code(v) == "v" && !IsPluralDutchVerb(v) && !IsFiniteAuxiliaryForm(v) &&
        !In(FormAt(v).view(), {"heb", "hebt", "ben", "bent", "kunt", "wordt", "wilt", "zult"}))) {
    return;
  }
  const std::string base(Dictionary(v));
  const std::string_view t = Text(v);
  if (base.empty() || !(t == base || t == base + "s" || t == base + "es") || In(t, {"be", "have", "do", "does"})) {
    return;
  }
  // The subject: a name (a word no dictionary knows, or one typed with a
  // capital), or an article with its adjectives and noun.
  long e = v + 1;
  // ("GNU/Linux" is three words, the slash one of them.)
  auto nameWord = [](long k) {
    if (!(IsWordInSentence(k) && k < WordCount && !FormAt(k).Empty())) return false;
    auto named = [](long w) {
      return !IsClauseEdge(w) &&
             (Code(w).empty() || (Code(w) == "n" && Text(w).size() > 0 && Text(w)[0] >= 'A' && Text(w)[0] <= 'Z'));
    };
    if (FormAt(k) == "/") return IsWordInSentence(k + 1) && k + 1 < WordCount && named(k + 1);
    return named(k);
  };
  // An article, its adjectives and its noun, with a name after the noun.
  auto nounPhraseEnd = [&nameWord](long k) -> long {
    if (Code(k) != "t") return 0;
    while (k + 1 < WordCount && Code(k + 1) == "a") ++k;
    if (!(k + 1 < WordCount && Code(k + 1) == "n" && !IsSubjectPronoun(k + 1))) return 0;
    ++k;
    while (k + 1 < WordCount && Code(k + 1) == "n" && FormAt(k + 1) == FormAt(k)) ++k;
    while (k + 1 < WordCount && Code(k + 1).empty() && nameWord(k + 1)) ++k;
    return k;
  };
  if (Code(e) == "t") {
    e = nounPhraseEnd(e);
    if (e == 0) return;
    // A "van" phrase right after the noun is the subject's own ("de nieuwe
    // versie van het pakket").
    if (FormAt(e + 1) == "van") {
      if (const long of = nounPhraseEnd(e + 2); of != 0) e = of;
    }
  } else if (nameWord(e) && !IsSubjectPronoun(e)) {
    while (e + 1 < WordCount && nameWord(e + 1)) ++e;
  } else {
    return;
  }
  if (!InsertWord(static_cast<std::int16_t>(v))) return;
  TReading* aux = FirstReadingOf(v);
  TReading* verb = FirstReadingOf(v + 1);
  if (aux == nullptr || verb == nullptr || verb->PartsAllocated < 1) return;
  aux->Parts[1].GrammarCode = "d";
  SetPartText(static_cast<std::int16_t>(v), 1, *aux, "does");
  SetPartText(static_cast<std::int16_t>(v + 1), 1, *verb, base);
  // (The subject now ends at e + 1; the verb goes right after it.)
  MoveWordBefore(static_cast<std::int16_t>(e + 2), static_cast<std::int16_t>(v + 1));
}

// "Het zijn vaak ontwikkelversies": the pre-pass made the "het" before the
// plural "zijn" or "waren" "they"; the verb agrees with that plural, not
// with the singular "het" the clause rules saw ("They was", "They be").
void TheyBeforePluralBe() {
  if (!(FormAt(1) == "het" && In(Text(1), {"They", "they"}) && In(FormAt(2).view(), {"zijn", "waren"}))) return;
  if (TReading* r = FirstReadingOf(2); r != nullptr && Code(2) == "v") {
    SetPartText(2, 1, *r, FormAt(2) == "zijn" ? "are" : "were");
  }
}

void EnglishWordOrderPass() {
  const std::uint64_t present = ListedWordsInSentence(kWordOrderWords, kWordOrderWordIndex);
  const auto has = [present](std::uint64_t bits) { return (present & bits) != 0; };
  // (Before a fronted object moves: the verb that may own "bij" still
  // stands before its object pronoun.)
  if (has(OrderWord("bij"))) {
    for (long b = 1; b + 2 < WordCount; ++b) WhenBeforeGerund(b);
  }
  InfinitiveTitle();
  TheyBeforePluralBe();
  SubjectlessCannot();
  if (has(OrderWord("hoeft") | OrderWord("hoef") | OrderWord("hoeven") | OrderWord("hoefde") | OrderWord("hoefden"))) {
    for (long w = 1; w + 3 < WordCount; ++w) NeedObjectAfterInfinitive(w);
  }
  InstructionBeforeVan();
  InfinitiveSubject();
  BareInfinitiveSubject();
  FrontedObject();
  RelativeClauseOnSubject();
  PerfectWithPastTime();
  if (has(OrderWord("en"))) {
    for (long en = 3; en < WordCount; ++en) CoordinatedInfinitive(en);
  }
  for (long m = 1; m + 3 < WordCount; ++m) ListedInfinitivesShareObject(m);
  if (has(OrderWord("te"))) {
    for (long t = 2; t + 2 < WordCount; ++t) TeInfinitiveBeforeClosingBe(t);
  }
  if (has(OrderWord("te"))) {
    for (long v = 2; v + 3 < WordCount; ++v) TeInfinitiveAfterVerbOfTrying(v);
  }
  for (long r = 2; r < WordCount; ++r) RelativeClauseVerbsLast(r);
  for (long r = 2; r < WordCount; ++r) RelativePassiveParticipleLast(r);
  for (long r = 2; r + 2 < WordCount; ++r) RelativePassiveWithWorden(r);
  for (long k = 2; k < WordCount; ++k) SilentPrepositionBeforeVerb(k);
  for (long m = 2; m + 3 < WordCount; ++m) ModalAdverbsParticipleBe(m);
  for (long m = 2; m + 4 < WordCount; ++m) ModalPhrasesBeParticiple(m);
  for (long m = 2; m + 3 < WordCount; ++m) ModalVerbsAdverbObject(m);
  for (long a = 3; a + 1 < WordCount; ++a) SingularVerbAfterAnd(a);
  if (has(OrderWord("worden") | OrderWord("zijn"))) {
    for (long x = 3; x < WordCount; ++x) ParticipleAfterModalBe(x);
  }
  if (has(OrderWord("zoals"))) {
    for (long z = 1; z + 3 < WordCount; ++z) AsParticipleByAgent(z);
  }
  if (has(OrderWord("zijn"))) {
    for (long b = 3; b < WordCount; ++b) AdjectiveBeforeModalBe(b);
  }
  for (long r = 2; r < WordCount; ++r) WhoseSubjectQuotedObject(r);
  for (long c = 1; c < WordCount; ++c) SubordinateVerbsLast(c);
  if (has(OrderWord("en") | OrderWord("of"))) {
    for (long e = 4; e + 2 < WordCount; ++e) SharedSubjectSecondVerbLast(e);
  }
  for (long c = 2; c + 2 < WordCount; ++c) WhichNounIndirectQuestion(c);
  if (has(OrderWord("hoeveel"))) {
    for (long h = 1; h + 3 < WordCount; ++h) HowManySubjectFirst(h);
  }
  if (has(OrderWord("geen"))) {
    for (long c = 1; c < WordCount; ++c) ErGeenPassiveSubordinate(c);
  }
  if (has(OrderWord("er"))) {
    for (long er = 1; er + 3 < WordCount; ++er) ExistentialPassiveMainClause(er);
  }
  if (has(OrderWord("er"))) {
    for (long er = 3; er < WordCount; ++er) ExpletiveErInvertedPassive(er);
  }
  if (has(OrderWord("er"))) {
    for (long er = 1; er + 2 < WordCount; ++er) ExistentialModalClause(er);
    for (long er = 1; er + 2 < WordCount; ++er) ExistentialVerbMainClause(er);
    for (long er = 3; er < WordCount; ++er) ExpletiveErAfterVerbs(er);
  }
  if (has(OrderWord("er"))) {
    for (long er = 1; er + 2 < WordCount; ++er) ImpersonalErPassive(er);
  }
  HereIsExplained(1);
  if (has(OrderWord("er is") | OrderWord("er zijn") | OrderWord("er was") | OrderWord("er waren"))) {
    for (long er = 1; er + 2 < WordCount; ++er) ExistentialPerfectMainClause(er);
  }
  if (has(OrderWord("er is") | OrderWord("er zijn") | OrderWord("er was") | OrderWord("er waren"))) {
    for (long er = 1; er < WordCount; ++er) ExistentialBeForm(er);
  }
  for (long b = 2; b < WordCount; ++b) BlijvenWithParticiple(b);
  for (long a = 3; a < WordCount; ++a) AdverbBeforePassiveParticiple(a);
  if (has(OrderWord("werd") | OrderWord("werden"))) {
    for (long x = 3; x < WordCount; ++x) PastPassiveClosingSubordinate(x);
  }
  for (long b = 3; b < WordCount; ++b) PassiveAfterOpeningClause(b);
  if (has(OrderWord("wordt") | OrderWord("worden") | OrderWord("werd") | OrderWord("werden"))) {
    for (long b = 2; b + 1 < WordCount; ++b) BecomeBeforeAdjectiveParticiple(b);
  }
  for (long m = 1; m < WordCount; ++m) ModalInfinitiveLast(m);
  if (has(OrderWord("laat") | OrderWord("laten") | OrderWord("liet") | OrderWord("lieten"))) {
    for (long k = 1; k + 3 < WordCount; ++k) LetObjectInfinitive(k);
  }
  if (has(OrderWord("dat"))) {
    for (long d = 2; d < WordCount; ++d) WantThatToInfinitive(d);
  }
  for (long s = 1; s + 2 < WordCount; ++s) ObjectPronounAfterVerb(s);
  if (has(OrderWord("dan"))) {
    for (long v = 1; v + 1 < WordCount; ++v) ThenBeforeOpeningVerb(v);
  }
  if (has(OrderWord("en"))) {
    for (long k = 3; k < WordCount; ++k) ParticipleAfterEnParticiple(k);
  }
  if (has(OrderWord("hierboven") | OrderWord("hieronder") | OrderWord("hierna") | OrderWord("verderop"))) {
    for (long a = 1; a + 3 < WordCount; ++a) PlaceAdverbParticipleAfterNoun(a);
  }
  DemonstrativeSubjectAfterOpening();
  for (long n = 2; n < WordCount; ++n) InterfaceNameBeforeItsKind(n);
  for (long a = 1; a + 2 < WordCount; ++a) AllowWithoutObject(a);
  if (has(OrderWord("laat") | OrderWord("laten") | OrderWord("liet") | OrderWord("lieten") | OrderWord("gelaten"))) {
    for (long k = 1; k + 1 < WordCount; ++k) LeaveWithoutInfinitive(k);
  }
  for (long a = 1; a + 1 < WordCount; ++a) AllowYouPersonAndTense(a);
  for (long w = 2; w + 1 < WordCount; ++w) FixedPredicateAfterBe(w);
  // Wherever the clause rules left the subject pronoun before its verb.
  for (long s = 1; s + 1 < WordCount; ++s) {
    if (Code(s) == "n" && In(Text(s), {"you", "You", "we", "We", "I"})) PersonOfVerbAfterPronoun(s);
  }
  for (long a = 2; a < WordCount; ++a) {
    // An adverb of manner in "-ly" that the Dutch put between the verb and
    // its object goes before the verb: "steunt actief de samenwerking":
    // actively supports the cooperation. Not an adverb of focus or of
    // order, which says something of the object ("selecteert alleen de
    // partities": selects only the partitions).
    const bool mannerBeforeObject =
        Code(a) == "d" && Text(a).ends_with("ly") && IsVerbWord(a - 1) && Code(a + 1) == "t" &&
        !In(Text(a), {"only",       "merely",  "solely",    "mainly",     "mostly",       "chiefly",  "particularly",
                      "especially", "exactly", "precisely", "namely",     "respectively", "likely",   "early",
                      "daily",      "weekly",  "monthly",   "yearly",     "hourly",       "nightly",  "simply",
                      "partly",     "largely", "fully",     "completely", "entirely",     "directly", "finally",
                      "initially",  "firstly", "secondly",  "lastly",     "currently"});
    if ((IsMovableAdverb(a) || mannerBeforeObject) && PlaceAdverb(a)) {
      // The word now at a is the one that stood before the adverb; go on
      // from there.
      continue;
    }
  }
  for (long v = 1; v + 1 < WordCount; ++v) ParticleAfterObjectPronoun(v);
  QuestionWordDoSupport();
  WhatQuestionExpletiveEr();
  WhichObjectQuestionDoSupport();
}

}  // namespace zr
