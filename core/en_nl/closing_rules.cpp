#include "core/en_nl/closing_rules.h"

#include "core/en_nl/rule_notation.h"
#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

using namespace rules;
using grammar::IsCode;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }

// ---- ClosingPostSelectionRules, rule 1: particle verbs among noun/verb words ----

bool IsAmbiguousParticleVerb(long s) {
  return Count(s) >= 2 && Splits(s, "n", "v") && HasParticleVerbReading(W(s)) && s != WordCount - 1 &&
         Form(s + 1) != "," && GC(s + 1) != "c";
}

// A noun/verb word that may be a particle verb, not after a plain noun: with
// a noun phrase after it, it is the verb ("look up the word"); without one,
// the noun, and an adjective/noun word before it is then the adjective.
void ParticleVerbNounOrVerbRule(long s) {
  if (!IsAmbiguousParticleVerb(s)) return;
  if (s > 1 && LastGC(s - 1) == "n" && MatchesFirst(s - 1)) return;
  if (IsNounPhraseAfter(W(s))) {
    Drop(s, 'n');
    return;
  }
  Drop(s, 'v');
  if (s > 1 && Splits(s - 1, "a", "n") && NoAmbiguousAdjective(W(s - 1))) Drop(s - 1, 'n');
}

// After a plain noun, a particle verb word before a preposition is the verb
// ("the prices go up in May").
void ParticleVerbBeforePrepositionRule(long s) {
  if (!IsAmbiguousParticleVerb(s)) return;
  if (GC(s + 1) == "v") return;
  if (!(GC(s + 1) == "p" || Has(s + 1, "p"))) return;
  if (s > 1 && LastGC(s - 1) == "n" && MatchesFirst(s - 1)) Drop(s, 'n');
}

// ---- Rule 1.3: particles whose position is still open (class "7") ----------------

// In every reading of s whose last allocated part is part k and a particle,
// the particle's class code becomes cls: "3" after an object pronoun ("zet
// het aan"), "4" elsewhere.
void SetOpenParticleClass(long s, int k, char cls) {
  for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) {
    if (r->PartsAllocated == k && IsCode(r->Parts[k].GrammarCode, 'p')) r->Parts[k].ClassCode = cls;
  }
}

// Passes the words a particle may be read across: articles, adverbs,
// emptied words, conjunctions and adjectives.
void PassObjectLeadIn(Walk& w) { w.ForwardPast({"t", "d", kNul, "c", "a"}); }

void OpenParticleRule(long s, int k) {
  Walk w(s + 1, 1);
  PassObjectLeadIn(w);
  const long object = w.word;
  if (w.CodeIs("n") && IsCode(Mark(object), 'o') && Role(object) != "s") {
    // "give him the book back": the particle follows the pronoun, and an
    // empty coded word keeps the place between the two objects.
    SetOpenParticleClass(s, k, '3');
    Walk second(object + 1, 1);
    PassObjectLeadIn(second);
    if (!second.AtEdge() && second.CodeIs("n") && !IsCode(Mark(second.word), 'o')) {
      std::int16_t refused = 0;
      InsertCodedWord(W(object + 1), '4', refused);
    }
    return;
  }
  SetOpenParticleClass(s, k, '4');
  if (w.CodeIs("n") && k == 2 && GC(s) == "r") {
    // A participle before its noun is not split from its particle: the
    // particle part keeps its text but no longer counts as a particle.
    for (TReading* r = FirstReadingOf(s); r != nullptr; r = r->Next) {
      if (r->PartsAllocated >= 2 && IsCode(r->Parts[2].GrammarCode, 'p')) {
        r->Parts[2].GrammarCode = kNul;
        r->Parts[2].OriginalGrammarCode = kNul;
      }
    }
  }
}

// ---- Rule 1.3, otherwise: "that" ---------------------------------------------------

// Looks for a word with a verb reading, from the position (the word there
// checked first) along the walk's direction.
bool VerbReadingAlong(Walk w, bool forward) {
  while (!w.AtEdge()) {
    if (HasVerbReading(w.word)) return true;
    if (forward) {
      w.Forward();
    } else {
      w.Back();
    }
  }
  return false;
}

// "that" as determiner ("a"), relative pronoun ("r") or conjunction ("6").
void ThatRules(long s) {
  // P: the part of the word before "that" whose number is the number of
  // parts of "that"'s first reading; a word with fewer parts has no P.
  const int pk = ReadingAt(s).PartsAllocated;
  const TReading& before = ReadingAt(s - 1);
  const bool hasP = pk >= 1 && pk <= before.PartsAllocated;
  const TTranslationPart& p = hasP ? before.Parts[pk] : EmptyPart();

  if (s == WordCount - 2 && GC(s + 1) == "n") {
    Keep(s, 'a');  // "I like that book."
  } else if (hasP && IsCode(p.GrammarCode, 'p')) {
    Drop(s, '6');  // "in that ...": not the conjunction
  } else if (hasP && IsCode(p.GrammarCode, 'n')) {
    // A noun before "that" with no verb before it: "that" opens no clause
    // of a main verb, so it is not the conjunction.
    if (!VerbReadingAlong(Walk(s - 1, 1), false)) Drop(s, '6');

    Walk w(s + 1, 1);
    w.ForwardPast({"d", kNul});
    const long word = w.word;
    const TTranslationPart& at = w.Part();
    if (!w.AtEdge() && IsCode(at.GrammarCode, 'v') && at.AuxiliaryKind() == '\0' && MatchesFirst(word)) {
      Keep(s, 'r');  // "the man that sings"
    } else if (!w.AtEdge() && Count(word) >= 2 && Splits(word, "n", "v")) {
      if (word < WordCount - 1 && Count(word + 1) >= 2 && Splits(word + 1, "n", "v")) {
        // "the man that plays work(s)": the noun/verb word that agrees in
        // number with the noun after it is the verb.
        bool plural = false;
        for (const TReading* r = FirstReadingOf(word); r != nullptr && !plural; r = r->Next) {
          plural = w.part <= r->PartsAllocated && IsCode(r->Parts[w.part].GrammarCode, 'n') &&
                   IsCode(r->Parts[w.part].ClassCode, '2');
        }
        const bool ends = Form(word + 1).EndsWith("s");
        if (plural == ends) {
          Keep(word, 'v');
          Keep(word + 1, 'n');
          Keep(s, 'r');
        } else {
          Keep(word, 'n');
          Keep(word + 1, 'v');
          Keep(s, '6');
        }
      } else if ((IsCode(p.ClassCode, '2') && !Form(word).EndsWith("s")) ||
                 (!IsCode(p.ClassCode, '2') && Form(word).EndsWith("s"))) {
        // The word agrees with the noun before "that" as its verb, and no
        // other verb follows: "the men that work".
        if (!VerbReadingAlong(Walk(word + 1, 1), true)) {
          Keep(s, 'r');
          Keep(word, 'v');
        }
      }
    }
  }
}

void PartRules(long s) {
  if (!IsWordInSentence(s)) return;
  const int used = ReadingAt(s).PartsUsed;
  for (int k = 1; k <= used; ++k) {
    const TTranslationPart& part = PartAt(s, k);
    if (IsCode(part.GrammarCode, 'p') && IsCode(part.ClassCode, '7')) {
      OpenParticleRule(s, k);
    } else if (Form(s) == "that" && s > 1) {
      ThatRules(s);
    }
  }
}

// ---- SinceThisRule --------------------------------------------------------------

// "since the war began": a noun phrase and then a verb make "since" the
// conjunction.
void SinceRule(long s) {
  std::int16_t w = 0;
  std::int16_t k = 0;
  // A name no dictionary knows, of up to three words, is a subject too:
  // "since dpkg has many options", "since Falcot Corp has few staff".
  long x = s + 1;
  while (x < WordCount && x <= s + 3 && First(W(x)).Source == 0) ++x;
  if (x > s + 1 && x < WordCount && GC(W(x)) == "v") {
    Keep(s, '2');
    return;
  }
  // After a comma, a bracket or an adverb of focus ("especially since")
  // "since" gives a reason when a verb follows before the next stop:
  // "(since only half of the space is useful)", ", since the latter is
  // just an older release". A time has no verb of its own there: ", since
  // version 2.0, the ..." keeps the preposition. So does "since" opening
  // the sentence ("Since the primary purpose of this component is packet
  // filtering, ...": Omdat), unless a number, "then" or "when" follows it
  // ("Since 2005 Debian has ...", "Since then, ...").
  const bool opening = s == 1 && s + 1 < WordCount && !IsOneOf(GC(W(s + 1)), {"01", "u"}) &&
                       !IsOneOf(Form(W(s + 1)), {"then", "when", "now", "version", "release"});
  if (opening || (s > 1 && (IsOneOf(Form(s - 1), {",", "(", "especially", "particularly", "mainly", "mostly", "only",
                                                  "simply", "precisely", "partly"})))) {
    for (long y = s + 1; y < WordCount; ++y) {
      if (IsOneOf(Form(y), {",", ";", ":", ")", ".", "(", "!", "?"})) break;
      // Opening the sentence, a subject pronoun after the time's noun
      // phrase starts the main clause: "Since the war we live ..." keeps
      // the preposition ("Roland and I were" is one subject).
      if (opening && y > s + 1 && IsOneOf(Form(y), {"we", "you", "they", "he", "she", "i", "it"}) &&
          Form(y - 1) != "and") {
        break;
      }
      if (GC(W(y)) == "v" && First(W(y)).Source != 0) {
        Keep(s, '2');
        return;
      }
    }
  }
  if (ScanNounPhrase(W(s), w, k)) return;  // no head noun
  Walk p(w, k);
  p.Forward();
  if (p.AtEdge()) return;
  p.ForwardPast({"d", kNul});
  if (p.status == kStepMoved && p.word < WordCount && p.CodeIs("v")) Keep(s, '2');
}

// ", which" after a whole clause stands for what the clause says: "berichten
// worden uitgesteld, wat niet altijd aanvaardbaar is". The word before the
// comma ends that clause as a verb, participle, adjective or adverb does (a
// noun, name or bracket before it is the clause's antecedent instead), the
// stretch before the comma holds a verb and no relative word, and the verb
// after "which" is singular ("which are" describes a plural noun).
void SententialWhichRule(long s) {
  if (s < 4 || s + 2 > WordCount || Form(s - 1) != "," || Text(s) != "die") return;
  const long last = s - 2;
  if (First(W(last)).Source == 0 || !IsOneOf(GC(last), {"v", "r", "a", "d", "w"})) return;
  if (IsOneOf(Form(last), {"this", "that", "it", "them", "one", "all", "both", "each", "others", "etc"})) return;
  // A word of letters alone: a path or option ("/etc/profile", "-f") names
  // the thing the clause describes.
  const std::string_view word = Form(last).view();
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || c == '\'')) return;
  }
  // A verb ends the clause as its finite form or participle ("stops",
  // "failed"), not as a base form that may be a noun ("a modular design");
  // an adjective as a predicate or after a degree word ("is transparent",
  // "very useful"), not after an article ("the first") or a preposition.
  if (GC(last) == "v" && !(word.ends_with("s") || word.ends_with("ed"))) return;
  if (GC(last) == "a" && !(GC(last - 1) == "v" || IsOneOf(Form(last - 1), {"very", "quite", "rather", "too", "so",
                                                                           "fairly", "really", "extremely", "not"}))) {
    return;
  }
  // An adverb of manner or degree ("copied locally", "overlap somewhat").
  if (GC(last) == "d" && !(word.ends_with("ly") || IsOneOf(Form(last), {"somewhat", "well", "again", "together", "too",
                                                                        "also", "anymore", "later", "first"}))) {
    return;
  }
  // A quoted word (a section's title) is a name the clause describes.
  if (DecorationAt(last) % 100 / 3 >= 2) return;
  bool verb = false;
  for (long x = last; x >= 1 && !IsOneOf(Form(x), {",", ";", ":", "(", ")"}); --x) {
    if (IsOneOf(Form(x), {"that", "which", "who", "whom", "whose", "where"})) return;
    verb = verb || GC(x) == "v";
  }
  if (!verb) return;
  long v = s + 1;
  while (v < WordCount && GC(v) == "d") ++v;
  const std::string_view f = Form(v).view();
  const bool singular = IsOneOf(Form(v), {"is", "was", "has", "does", "can", "could", "will", "would", "may", "might",
                                          "should", "must", "doesn't", "isn't", "wasn't", "can't", "won't"}) ||
                        (GC(v) == "v" && f.size() > 2 && f.ends_with("s") && !f.ends_with("ss"));
  if (!singular) return;
  KeepFirst(s);
  SetText(s, "wat");
}

// The noun a determiner at s stands before, past the adverbs and adjectives
// between them ("this very old house"); null when no noun follows.
// The noun's word goes to *word when asked for.
const TTranslationPart* NounAfterDeterminer(long s, long* word = nullptr) {
  Walk p(s + 1, 1);
  p.ForwardPast({"d", kNul});
  p.ForwardPast({"a", "r"});
  if (p.AtEdge() || !p.CodeIs("n")) return nullptr;
  if (word != nullptr) *word = p.word;
  return &p.Part();
}

// "this" before a noun is "dit" before a neuter noun, else "deze".
void ThisRule(long s) {
  const TTranslationPart* noun = NounAfterDeterminer(s);
  if (noun == nullptr) return;
  const bool neuter = IsCode(noun->ClassCode, '4');
  KeepFirst(s);
  SetText(s, neuter ? "dit" : "deze");
}

// "that" before a neuter noun is "dat" ("dat bestand", "in dat geval"),
// else "die".
void ThatBeforeNeuterRule(long s) {
  const TTranslationPart* noun = NounAfterDeterminer(s);
  if (noun == nullptr || !IsCode(noun->ClassCode, '4')) return;
  KeepFirst(s);
  SetText(s, "dat");
}

// "which" asking after a neuter noun in the singular: "welk bestand"
// ("welke bestanden" in the plural, whose English form ends in -s).
void WhichBeforeNeuterRule(long s) {
  const bool capital = Text(s) == "Welke";
  if (Text(s) != "welke" && !capital) return;
  long n = 0;
  const TTranslationPart* noun = NounAfterDeterminer(s, &n);
  if (noun == nullptr || !IsCode(noun->ClassCode, '4')) return;
  if (n >= WordCount || Form(n).EndsWith("s")) return;
  // After a comma "which" is the relative pronoun, whatever word a rule
  // read as a noun after it (", which itself is", ", which can"); so it is
  // before a pronoun.
  if (s > 1 && Form(s - 1) == ",") return;
  if (IsOneOf(Form(n), {"it", "itself", "all", "them", "they", "he", "she", "we", "you", "i", "this", "that", "one",
                        "everything", "something", "anything", "nothing"})) {
    return;
  }
  KeepFirst(s);
  SetText(s, capital ? "Welk" : "welk");
}

// "every" and "each" before a neuter noun: "elk pakket", "elk ander patroon";
// and before "of": "in elk van de archieven".
void EveryRule(long s) {
  if (Form(s + 1) == "of") {
    KeepFirst(s);
    SetText(s, "elk");
    return;
  }
  const TTranslationPart* noun = NounAfterDeterminer(s);
  if (noun == nullptr || !IsCode(noun->ClassCode, '4')) return;
  KeepFirst(s);
  SetText(s, "elk");
}

// "that is" between punctuation introduces a rewording: "dat wil zeggen"
// ("(that is, any solution ...)", "...: that is, its name ...").
void ThatIsRule(long s) {
  // A "that" no dictionary knows is kept as typed, like every unknown word.
  if (First(s).Source == 0) return;
  if (!(s + 2 <= WordCount && Form(s + 1) == "is" && IsOneOf(Form(s + 2), {",", ":"}))) return;
  if (s > 1 && !IsOneOf(Form(s - 1), {"(", ",", ";", ":"})) return;
  KeepFirst(s);
  SetText(s, "dat wil zeggen");
  // It joins what follows as a conjunction does: no verb second after it.
  SetGC(s, "c");
  First(s).Parts[1].OriginalGrammarCode = "c";
  KeepFirst(s + 1);
  TTranslationPart& is = First(s + 1).Parts[1];
  is.Text = "*";
  is.GrammarCode = kNul;
  is.OriginalGrammarCode = kNul;
}

// Words before "any" in its own part of the sentence that make it the
// "any" of a doubt or a denial ("if any version matches", "without any
// grouping", "not ... any package", "unable to find any solution"), which
// stays "enige". A comma ends the search: "If you cancel it, any solutions
// that were ignored will be available" is every one of them.
bool DoubtOrDenialBefore(long s) {
  for (long x = s - 1; x >= 1; --x) {
    const std::string_view f = Form(x).view();
    if (f == ";" || f == ":" || f == ",") break;
    if (IsOneOf(Form(x), {"not", "no", "never", "without", "if", "whether", "unless", "than", "nor", "hardly", "before",
                          "whenever", "cannot", "unable", "impossible", "fail", "fails", "failed"}) ||
        f.ends_with(" not") || f.ends_with("n't")) {
      return true;
    }
  }
  return false;
}

// "any" before a noun in a plain statement or instruction means every one:
// "elk pakket", "elke versie", "elk ander patroon"; before a plural, "alle"
// ("Remove any packages that ..."). In a question, or after a word of
// doubt or denial, it keeps "enige".
void AnyRule(long s) {
  if (DoubtOrDenialBefore(s)) return;
  for (long x = s + 1; x <= WordCount; ++x) {
    if (Form(x) == "?") return;
  }
  const TTranslationPart* noun = NounAfterDeterminer(s);
  if (noun == nullptr) return;
  // Read before KeepFirst, which may drop the readings the walk passed.
  const bool plural = IsCode(noun->ClassCode, '2');
  const bool neuter = IsCode(noun->ClassCode, '4');
  KeepFirst(s);
  SetText(s, plural ? "alle" : neuter ? "elk" : "elke");
}

// "some" standing alone before its verb or at a clause's end is a pronoun
// for part of a set: "sommige", the subject of a plural verb ("Some cannot
// be removed": "Sommige kunnen niet worden verwijderd", "Some are
// installed by default": "Sommige worden standaard geinstalleerd"), not
// the quantity "wat".
bool SomeAsPronoun(long s) {
  const long x = s + 1;
  if (IsOneOf(Form(x), {",", ".", ";", ":", ")", "!", "?"})) return true;
  return IsOneOf(GC(x), {"v", "w"}) && !Form(x).EndsWith("ing") &&
         (Form(x) == Lemma(x) || Form(x).Pos(" ") != 0 ||
          IsOneOf(Form(x), {"are", "were", "have", "do", "can", "could", "will", "would", "may", "might", "must",
                            "should", "cannot"}));
}

// "some" before a plural names part of a set: "sommige" ("on some
// terminals", "op sommige terminals"); the quantity "wat" reads as "a bit
// of" there. Before a singular (a mass noun, "some space") "wat" stays.
void SomeBeforePluralRule(long s) {
  const TTranslationPart* noun = NounAfterDeterminer(s);
  if (noun == nullptr && SomeAsPronoun(s) && s > 1 && LastGC(s - 1) == "p") {
    // After a preposition it stands for people: "For some, it is ..." is
    // "Voor sommigen is het ...".
    KeepFirst(s);
    SetText(s, "sommigen");
    return;
  }
  if (noun == nullptr && SomeAsPronoun(s)) {
    KeepFirst(s);
    SetText(s, "sommige");
    SetGC(s, "n");
    SetClass(s, "2");
    return;
  }
  if (noun == nullptr || !IsCode(noun->ClassCode, '2')) return;
  KeepFirst(s);
  SetText(s, "sommige");
}

}  // namespace

void ClosingPostSelectionRules() {
  // The count is read anew for every word: an inserted coded word moves the
  // words after it, and every word but the last is still to be looked at.
  for (long s = 1; s <= WordCount - 1; ++s) {
    ParticleVerbNounOrVerbRule(s);
    ParticleVerbBeforePrepositionRule(s);
    PartRules(s);
  }
}

// "when" opening a clause whose verb is in the simple past tells one time
// in the past: "toen" ("When Debian was started, ..." is "Toen Debian werd
// gestart, ..."; "when I installed it" "toen ik het installeerde"). A
// present clause keeps "als"/"wanneer", and so does a past one beside
// "would" (a habit: "when it failed, he would restart it") or a question.
void WhenInThePastRule(long s) {
  if (!(GC(s) == "2" && Text(s) != "*")) return;
  // After a verb or a preposition it asks the time ("depends on when the
  // release was made", "learn when updates are available").
  if (s > 1 && (IsOneOf(GC(s - 1), {"p", "v", "w"}) || Has(s - 1, "p"))) return;
  bool past = false;
  long x = s + 1;
  for (; x < WordCount && !IsOneOf(Form(x), {",", ";", ":", "(", ")", "."}); ++x) {
    const std::string_view f = Form(x).view();
    if (IsOneOf(Form(x), {"was", "were", "had", "did", "wasn't", "weren't", "hadn't", "didn't"}) ||
        f.starts_with("was ") || f.starts_with("were ") || f.starts_with("had ") || f.starts_with("did ")) {
      past = true;
      break;
    }
    if (GC(x) == "v" || GC(x) == "w") {
      // A verb of its own after the subject: a past form, not the base or
      // the "-s" form ("when you install", "when it fails").
      const bool afterSubject = x > s + 1 && (IsEnglishSubjectPronoun(static_cast<std::int16_t>(x - 1)) ||
                                              LastGC(x - 1) == "n" || First(W(x - 1)).Source == 0);
      past = afterSubject && f != Lemma(x).view() && !f.ends_with("ing") && !f.ends_with("s") && !f.ends_with("en") &&
             !IsOneOf(Form(x), {"could", "would", "should", "might", "must", "can", "will", "may", "are", "am", "have",
                                "do", "'re", "'ve", "'m", "shall"}) &&
             f.find(' ') == std::string_view::npos;
      break;
    }
  }
  if (!past) return;
  // A present verb further on is the clause's own, the past one that of a
  // clause inside its subject: "when the program we wrote runs" ("als").
  for (long y = x + 1; y < WordCount && !IsOneOf(Form(y), {",", ";", ":", "(", ")", "."}); ++y) {
    if ((GC(y) == "v" || GC(y) == "w") &&
        (IsOneOf(Form(y), {"is", "are", "am", "has", "have", "does", "do", "can", "will", "may", "must"}) ||
         (Form(y).EndsWith("s") && Form(y) != Lemma(y)))) {
      return;
    }
  }
  for (long y = 1; y <= WordCount; ++y) {
    if (IsOneOf(Form(y), {"would", "?"}) || Form(y).StartsWith("would ")) return;
  }
  KeepFirst(s);
  SetText(s, "toen");
}

void SinceThisRule() {
  for (long s = 1; s <= WordCount - 1; ++s) {
    if (Form(s) == "since") {
      SinceRule(s);
    } else if (Form(s) == "when") {
      WhenInThePastRule(s);
    } else if (Form(s) == "which") {
      SententialWhichRule(s);
      if (s <= WordCount - 2 && GC(s) == "a") WhichBeforeNeuterRule(s);
    } else if (s <= WordCount - 2 && Form(s) == "this" && GC(s) == "a") {
      ThisRule(s);
    } else if (s <= WordCount - 2 && Form(s) == "any" && GC(s) == "a") {
      AnyRule(s);
    } else if (s <= WordCount - 2 && Form(s) == "some" && GC(s) == "a") {
      SomeBeforePluralRule(s);
    } else if (s <= WordCount - 2 && Form(s) == "that") {
      ThatIsRule(s);
      if (GC(s) == "a") ThatBeforeNeuterRule(s);
    } else if (s <= WordCount - 2 && IsOneOf(Form(s), {"every", "each"}) && GC(s) == "a") {
      EveryRule(s);
    }
  }
}

void InsertCodedWord(std::int16_t a, char c, std::int16_t& refused) {
  if (WordCount >= kMaxWords) {
    refused = 1;
    return;
  }
  if (a < 1 || a > WordCount + 1) ThrowRangeError("coded word position", a, 1, WordCount + 1);
  refused = 0;
  ++WordCount;
  for (long x = WordCount; x > a; --x) Sentence[x] = Sentence[x - 1];

  TReading* r = MakeReading(nullptr);
  r->Source = 1;
  r->PartsUsed = 1;
  AllocateParts(*r, 1);
  TTranslationPart& part = r->Parts[1];
  part.Text = "*";
  part.GrammarCode = "11";
  part.ClassCode = c;
  part.SemanticNumber = 0;

  TWordSlot& slot = Sentence[a];
  slot.FirstReading = r;
  slot.ReadingCount = 1;
  slot.Decoration = 0;
  ClearWordMarks(a);
}

bool HasParticleVerbReading(std::int16_t a) {
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 2) continue;
    const TTranslationPart& particle = r->Parts[2];
    if (IsCode(r->Parts[1].GrammarCode, 'v') && IsCode(particle.GrammarCode, 'p') && particle.ClassCode.Length() == 1 &&
        particle.ClassCode[1] >= '2' && particle.ClassCode[1] <= '7') {
      return true;
    }
  }
  return false;
}

bool HasMixedVerbClasses(std::int16_t a) {
  bool plain = false;      // "0" or "3"
  bool separable = false;  // "2" or "4"
  for (const TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    const TTranslationPart& part = r->Parts[1];
    if (r->PartsAllocated < 1 || !IsCode(part.GrammarCode, 'v')) return false;
    if (IsCode(part.ClassCode, '0') || IsCode(part.ClassCode, '3')) {
      plain = true;
    } else if (IsCode(part.ClassCode, '2') || IsCode(part.ClassCode, '4')) {
      separable = true;
    } else {
      return false;
    }
  }
  return plain && separable;
}

void KeepVerbClassReadings(std::int16_t a) {
  if (!IsWordInSentence(a)) return;
  TReading* r = Sentence[a].FirstReading;
  while (r != nullptr) {
    const ShortString<1>& cls = r->Parts[1].ClassCode;
    if (IsCode(cls, '2') || IsCode(cls, '4')) {
      r = r->Next;
    } else {
      DeleteReading(a, r);  // r becomes null when it was the last reading
    }
  }
}

}  // namespace zr
