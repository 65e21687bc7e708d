#include "core/nl_en/idiom_pass.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/model/rule_trace.h"
#include "core/base/chars.h"
#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/sentence_words.h"

namespace zr {

using grammar::IsCode;

namespace {

// ---- Reads of a word's first reading (neutral outside the sentence) --------

const ShortString<40>& Form(long x) { return FormAt(x); }
const ShortString<40>& Lemma(long x) { return LemmaAt(x); }
const ShortString<2>& Code(long x, long k = 1) { return GrammarCodeAt(x, k); }
std::int16_t Sem(long x) { return PartAt(x, 1).SemanticNumber; }
int Allocated(long x) { return std::min<int>(ReadingAt(x).PartsAllocated, kMaxParts); }

bool CodeIs(long x, char c) { return IsCode(Code(x), c); }

template <std::size_t N>
bool IsOneOf(const ShortString<N>& s, std::initializer_list<std::string_view> texts) {
  return IsListedText(std::string_view(s.view()), texts);
}

// "*" and "&" mark readings that stand for a whole expression; the rules
// for "noch" and "evenmin" only read the words themselves.
bool MarksExpression(long x) { return MarkAt(x) == "*" || MarkAt(x) == "&"; }

// The noun phrase after word a: true when a head noun was found, at (h, k).
bool NounPhraseFound(std::int16_t a, std::int16_t& h, std::int16_t& k) { return !ScanNounPhrase(a, h, k); }

// ---- Writes --------------------------------------------------------------------

// The first reading of a word the rules write to; the rules only write to
// words whose form they have just tested, so the word is in the sentence.
TReading* First(std::int16_t x) { return FirstReadingOf(x); }

// Keeps the first reading and gives part 1 a text with the word's
// decoration.
void KeepFirstWithText(std::int16_t x, std::string_view text) {
  KeepFirstReading(x);
  if (TReading* r = First(x)) SetPartText(x, 1, *r, text);
}

// Keeps the first reading and gives part 1 a text as it stands, undecorated.
void KeepFirstWithPlainText(std::int16_t x, std::string_view text) {
  KeepFirstReading(x);
  if (TReading* r = First(x)) r->Parts[1].Text = text;
}

// To blank a word: it keeps its first reading, whose part 1 writes nothing
// and passes as an adverbial.
void Blank(std::int16_t x) {
  KeepFirstReading(x);
  if (TReading* r = First(x)) {
    r->Parts[1].Text = "*";
    r->Parts[1].GrammarCode = "d";
  }
}

// Parts 2 .. PartsAllocated of the first reading write nothing; with a code
// when one is given.
void SilenceFurtherParts(std::int16_t x, std::string_view code = {}) {
  TReading* r = First(x);
  if (r == nullptr) return;
  for (int j = 2; j <= std::min<int>(r->PartsAllocated, kMaxParts); ++j) {
    r->Parts[j].Text = "*";
    if (!code.empty()) r->Parts[j].GrammarCode = code;
  }
}

// Sets pair 1 of a part. A part that had no pair in use now has one, so
// that the pair tests see what was written.
void SetFirstPair(TTranslationPart& part, char tense, char person) {
  part.TensePairs[1].Set(tense, person);
  if (part.TensePairCount == 0) part.TensePairCount = 1;
}

// A verb in every reading of word x becomes its English past participle
// and passes as an adverbial: "gegeten" after "having" or "to be" is
// "eaten".
void PastParticipleAsAdverbial(std::int16_t x) {
  for (TReading* r = First(x); r != nullptr; r = r->Next) {
    SetFirstPair(r->Parts[1], '0', '2');
    InflectEnglishVerb(x, 3, r, 1);
    r->Parts[1].GrammarCode = "d";
  }
}

// ---- The (word, part) cursor ------------------------------------------------------

struct Cursor {
  std::int16_t w;
  std::int16_t k;
  std::int16_t status = kStepMoved;

  Cursor(std::int16_t word, std::int16_t part) : w(word), k(part) {
    if (!IsWordInSentence(w)) status = kStepAtEdge;
  }
  bool AtEdge() const { return status == kStepAtEdge; }
  void Forward() {
    if (IsWordInSentence(w)) NextPosition(w, k, status);
    else status = kStepAtEdge;
  }
  void Back() {
    if (IsWordInSentence(w)) PrevPosition(w, k, status);
    else status = kStepAtEdge;
  }
  const ShortString<2>& PartCode() const { return Code(w, k); }
  bool Is(char c) const { return IsCode(PartCode(), c); }
};

// ---- "neither ... nor" -------------------------------------------------------------

// The first word of the noun phrase whose noun is at (w, k): back past its
// adjectives, its adverbs and its article; the phrase begins after the word
// reached, or at word 1 when the walk ran into the sentence start.
std::int16_t StartOfFirstNounPhrase(std::int16_t w, std::int16_t k) {
  Cursor c(w, k);
  c.Back();
  while (!c.AtEdge() && c.Is('a')) c.Back();
  while (!c.AtEdge() && c.Is('d')) c.Back();
  if (!c.AtEdge() && CodeIs(c.w, 't')) c.Back();
  return c.AtEdge() ? 1 : static_cast<std::int16_t>(c.w + 1);
}

// "neither " goes before the first of the two coordinated noun phrases. A
// name or a person ("o", "g") keeps its capital behind it.
// In "noch de man noch de vrouw" the first "noch" is that "neither": it
// writes nothing, and a capital it had goes to "neither".
void PutNeitherBefore(std::int16_t noun, std::int16_t nounPart) {
  const std::int16_t s = StartOfFirstNounPhrase(noun, nounPart);
  TReading* r = First(s);
  if (r == nullptr) return;
  Str255 text = GetPartText(s, r->Parts[1]);
  if ((MarkAt(s) == "o" || MarkAt(s) == "g") && !text.Empty()) {
    text[1] = static_cast<char>(UpCaseChar(static_cast<Byte>(text[1])));
  }
  Str255 neither = "neither ";
  if (s > 1 && Form(s - 1) == "noch") {
    if (DecorationAt(s - 1) % 3 == 1) neither[1] = 'N';
    Blank(static_cast<std::int16_t>(s - 1));
  }
  SetPartText(s, 1, *r, (neither + text).view());
}

// ---- R1 to R6: independent rules ------------------------------------------------------

// R1: "al Qaeda" is one name; "al" passes its translation to the next word.
// Only the form with the capital Q is the name.
void R1AlQaeda(std::int16_t I) {
  if (!(Form(I) == "al" && Form(I + 1) == "Qaeda")) return;
  KeepFirstReading(I);
  if (TReading* r = First(I)) {
    r->Parts[1].GrammarCode = kNulCode;
    SetPartText(I, 1, *r, "al");
  }
  KeepFirstReading(I + 1);
  if (TReading* r = First(I + 1)) {
    r->Parts[1].GrammarCode = "n";
    r->Parts[1].ClassCode = "1";
    r->Parts[1].Text = "-Qaeda";
  }
}

// R2: "de man , die ... , loopt": after a relative clause opened by ", die"
// the word after the closing comma that is a noun or a verb is the verb of
// the noun before the clause when its form agrees with that noun's number.
void R2VerbAfterRelativeClause(std::int16_t I) {
  if (!(I > 1)) return;
  const TReading& before = ReadingAt(I - 1);
  if (before.PartsAllocated < 1) return;
  const TTranslationPart& last = before.Parts[std::min<int>(before.PartsAllocated, kMaxParts)];
  if (!(IsCode(last.GrammarCode, 'n') && Form(I) == "," && Form(I + 1) == "die")) return;
  const ShortString<1> c = last.ClassCode;

  std::int16_t j = 0;
  for (std::int16_t x = static_cast<std::int16_t>(I + 2); x < WordCount; ++x) {
    if (Form(x) == ",") {
      j = x;
      break;
    }
  }
  if (j == 0) return;
  const auto v = static_cast<std::int16_t>(j + 1);
  if (!ReadingsCoverCodes(2, v, 1, "n", "v", " ")) return;
  const TReading* verb = First(v);
  while (verb != nullptr && !IsCode(verb->Parts[1].GrammarCode, 'v')) verb = verb->Next;
  if (verb == nullptr) return;
  const std::int16_t sem = verb->Parts[1].SemanticNumber;
  if (((c == "1" || c == "4") && (sem == 37 || sem == 0)) || (c == "2" && sem == 43)) {
    KeepReadingsOfClassOrMarked(v, 'v');
  }
}

// R3: "de boeken lees ik": a plural noun before a bare verb stem and "ik"
// is not the subject; its subject mark becomes the candidate mark "4".
void R3FrontedPluralObject(std::int16_t I) {
  if (!(I == 1 && I < WordCount - 2)) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!NounPhraseFound(1, h, k) || !(h < WordCount - 2)) return;
  if (!(IsCode(Code(h, k), 'n') && ClassCodeAt(h, k) == "2")) return;
  if (!(CodeIs(h + 1, 'v') && Sem(h + 1) == 0 && Form(h + 2) == "ik")) return;
  for (TReading* r = First(h); r != nullptr; r = r->Next) {
    if (k <= r->PartsAllocated && IsCode(r->Parts[k].GrammarCode, 'n')) r->Parts[k].TensePairs[1].Tense = '4';
  }
}

// R4: "ik ben het (volkomen) met je eens": "het" goes before "eens" as "in
// this", and "eens" writes nothing.
void R4AgreeWith(std::int16_t I) {
  if (!(I == 1 && I < WordCount - 2)) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!NounPhraseFound(0, h, k) || !(h < WordCount - 2) || !IsCode(Code(h, k), 'n')) return;
  if (!(CodeIs(h + 1, 'v') && Lemma(h + 1) == "zijn" && Form(h + 2) == "het")) return;

  // Past the adverbs after "het"; a walk that runs to the end or onto an
  // unknown word finds no "met".
  Cursor c(static_cast<std::int16_t>(h + 3), 1);
  while (!c.AtEdge() && c.Is('d')) c.Forward();
  if (c.AtEdge() || c.status == kStepOntoUnknownWord) return;
  const std::int16_t p = c.w;
  if (Form(p) != "met") return;
  std::int16_t q = 0;
  std::int16_t kq = 0;
  if (!NounPhraseFound(p, q, kq) || !(q < WordCount) || Form(q + 1) != "eens") return;

  if (Form(q) == "je" || Form(q) == "jullie") KeepReadingsOfClassOrMarked(q, 'n');
  KeepFirstWithPlainText(static_cast<std::int16_t>(q + 1), "*");
  MoveWordBefore(static_cast<std::int16_t>(q + 1), static_cast<std::int16_t>(h + 2));
  // "het" now stands just before "eens", which kept its place.
  const auto het = static_cast<std::int16_t>(q);
  KeepFirstWithText(het, "in this");
  if (TReading* r = First(het)) r->Parts[1].GrammarCode = "d";
}

// R5: "een hoop" before a plural noun is "a bunch of".
void R5BunchOf(std::int16_t I) {
  if (!(I < WordCount - 2 && Form(I) == "een" && Form(I + 1) == "hoop")) return;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!NounPhraseFound(static_cast<std::int16_t>(I + 1), h, k)) return;
  if (!(IsCode(Code(h, k), 'n') && ClassCodeAt(h, k) == "2")) return;
  KeepFirstWithText(I, "a");
  KeepFirstWithText(static_cast<std::int16_t>(I + 1), "bunch of");
  SilenceFurtherParts(static_cast<std::int16_t>(I + 1));
}

// R6: after a form of "hebben", "geleden" is the participle of "lijden"
// (suffered), not "ago".
void R6Geleden(std::int16_t I) {
  if (Form(I) != "geleden") return;
  Cursor c(I, 1);
  c.Back();
  while (!c.AtEdge() && !c.Is('v')) c.Back();
  if (c.AtEdge() || !c.Is('v')) return;
  if (Lemma(c.w) == "hebb") KeepReadingsOfClassOrMarked(I, 'v');
}

// ---- R7 to R10: the first whose condition holds is the only one tried -----------------

// R7: "is het niet ?" is "really ?".
bool R7Really(std::int16_t I) {
  if (!(I < WordCount - 2 && Form(I + 3) == "?" && (Form(I) == "is" || Form(I) == "was") && Form(I + 1) == "het" &&
        Form(I + 2) == "niet")) {
    return false;
  }
  for (std::int16_t x = I; x <= I + 2; ++x) {
    KeepFirstReading(x);
    TReading* r = First(x);
    if (r == nullptr) continue;
    for (int j = 1; j <= std::min<int>(r->PartsAllocated, kMaxParts); ++j) {
      r->Parts[j].GrammarCode = "d";
      r->Parts[j].Text = "*";
    }
  }
  if (TReading* r = First(I)) SetPartText(I, 1, *r, "really");
  return true;
}

// R8: noun "noch" noun phrase: "neither" noun "nor" ...
bool R8Noch(std::int16_t I) {
  if (!(Form(I) == "noch" && !MarksExpression(I))) return false;
  Cursor noun(I, 1);
  noun.Back();
  if (noun.AtEdge() || !noun.Is('n')) return true;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!NounPhraseFound(I, h, k)) return true;
  PutNeitherBefore(noun.w, noun.k);
  KeepFirstWithText(I, "nor");
  return true;
}

// R9: noun verb "evenmin als" noun verb: "neither" noun verb "nor" noun
// verb; "als" writes nothing.
bool R9EvenminAls(std::int16_t I) {
  if (!(I > 1 && I < WordCount && Form(I) == "evenmin" && !MarksExpression(I) && Form(I + 1) == "als")) return false;
  if (!CodeIs(I - 1, 'v')) return true;
  Cursor noun(static_cast<std::int16_t>(I - 1), 1);
  noun.Back();
  if (noun.AtEdge() || !noun.Is('n')) return true;
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!NounPhraseFound(static_cast<std::int16_t>(I + 1), h, k) || !(h < WordCount) || !CodeIs(h + 1, 'v')) return true;
  PutNeitherBefore(noun.w, noun.k);
  KeepFirstWithText(I, "nor");
  const auto als = static_cast<std::int16_t>(I + 1);
  KeepFirstWithPlainText(als, "*");
  if (TReading* r = First(als)) r->Form = "*";
  return true;
}

// R10: "dat mooie boek ken je": the noun phrase that opens the sentence
// before a verb stem and "jij"/"je" is the object; an empty word takes the
// subject place at the front.
bool R10FrontedObjectBeforeJe(std::int16_t I) {
  if (!(I > 1 && (Form(I) == "jij" || Form(I) == "je") && CodeIs(I - 1, 'v') &&
        (Sem(I - 1) == 0 || Sem(I - 1) == 38))) {
    return false;
  }
  std::int16_t h = 0;
  std::int16_t k = 0;
  if (!NounPhraseFound(0, h, k) || !(h > 2 && h == I - 2)) return false;
  if (TReading* r = First(h)) r->Parts[k].TensePairs[1].Tense = '4';
  // In a full sentence nothing is inserted; word 1 still gets the class.
  InsertWord(1);
  if (TReading* r = First(1)) r->Parts[1].ClassCode = "4";
  return true;
}

// ---- R11 and R12: independent rules ------------------------------------------------------

// R11: an unknown first word before a verb is its subject, a singular noun.
void R11UnknownSubject(std::int16_t I) {
  if (!(I == 1 && ReadingCountAt(1) == 0 && CodeIs(2, 'v'))) return;
  TReading* r = First(1);
  if (r == nullptr) return;
  TTranslationPart& p = r->Parts[1];
  p.GrammarCode = "n";
  p.ClassCode = "1";
  p.TensePairs[1].Set('1', '1');
  p.TensePairCount = 1;
}

// R12: "het ... te" + infinitive + "zijn": "to be" + past participle, and
// "zijn" writes nothing.
void R12ToBe(std::int16_t I) {
  if (Form(I) != "het") return;
  Cursor c(static_cast<std::int16_t>(I + 1), 1);
  while (!c.AtEdge() && (CodeIs(c.w, 'd') || c.PartCode() == kNulCode || c.Is('a'))) c.Forward();
  if (c.AtEdge()) return;
  const std::int16_t p = c.w;
  if (!(p < WordCount - 1 && Form(p) == "te" && CodeIs(p + 1, 'v') && (Sem(p + 1) == 43 || Sem(p + 1) == 45) &&
        Lemma(p + 2) == "zijn")) {
    return;
  }
  KeepFirstWithPlainText(p, "to be");
  if (TReading* r = First(p)) r->Parts[1].GrammarCode = "d";
  PastParticipleAsAdverbial(static_cast<std::int16_t>(p + 1));
  Blank(static_cast<std::int16_t>(p + 2));
}

// ---- R13 to R17: the first whose condition holds is the only one tried ----------------

// The first word at or after (from, 1) whose form is `form` or whose part at
// the cursor is a subordinator; 0 when the walk reaches the end.
std::int16_t FindFormBeforeSubordinator(std::int16_t from, std::string_view form) {
  Cursor c(from, 1);
  while (!c.AtEdge() && !(Form(c.w) == form || c.Is('2'))) c.Forward();
  return c.AtEdge() ? 0 : c.w;
}

// R13: "na" ... "te hebben" + participle: "having" + participle.
bool R13Having(std::int16_t I) {
  if (Form(I) != "na") return false;
  const std::int16_t p = FindFormBeforeSubordinator(static_cast<std::int16_t>(I + 1), "te");
  if (p == 0 || !(p < WordCount - 1) || Form(p) != "te") return true;
  const auto participle = static_cast<std::int16_t>(p + 2);
  const char mark = PartAt(participle, 1).ParticipleKind();
  if (!(Form(p + 1) == "hebben" && CodeIs(participle, 'v') && (mark == 'g' || mark == 'G'))) return true;
  Blank(p);
  KeepFirstWithPlainText(static_cast<std::int16_t>(p + 1), "having");
  if (TReading* r = First(static_cast<std::int16_t>(p + 1))) r->Parts[1].GrammarCode = "d";
  PastParticipleAsAdverbial(participle);
  return true;
}

// R14: "heeft ... staan" at a clause end: "staan" adds nothing in English
// ("hij heeft de auto voor de deur staan").
bool R14HebbenStaan(std::int16_t I) {
  if (Lemma(I) != "hebb") return false;
  const std::int16_t p = FindFormBeforeSubordinator(static_cast<std::int16_t>(I + 1), "staan");
  if (p == 0 || Form(p) != "staan") return true;
  if (p == WordCount - 1 || CodeIs(p + 1, '2') || Form(p + 1) == ",") Blank(p);
  return true;
}

// R15: "wilde graag ( hebben )": "would like to have".
bool R15WouldLikeToHave(std::int16_t I) {
  if (!(I < WordCount - 2 && Form(I) == "wilde" && Form(I + 1) == "graag")) return false;
  std::int16_t p = 0;
  for (std::int16_t x = static_cast<std::int16_t>(I + 1); x < WordCount - 2; ++x) {
    if (Form(x) == "(" && Form(x + 1) == "hebben" && Form(x + 2) == ")") {
      p = x;
      break;
    }
  }
  if (p == 0) return true;
  for (std::int16_t x = p; x <= p + 2; ++x) Blank(x);
  KeepFirstWithText(I, "would like to have");
  if (TReading* r = First(I)) r->Parts[1].GrammarCode = "d";
  SilenceFurtherParts(I, "d");
  const auto graag = static_cast<std::int16_t>(I + 1);
  Blank(graag);
  SilenceFurtherParts(graag, "d");
  return true;
}

// R16: verbs that govern a te-infinitive ("komen te", "dienen te", "hoeven
// te" ...) carry the participle mark "G" from here on.
bool R16TeVerbs(std::int16_t I) {
  if (!IsOneOf(Form(I), {"komen", "dienen", "horen", "behoren", "weten", "hoeven", "durven"})) return false;
  for (TReading* r = First(I); r != nullptr; r = r->Next) {
    if (IsCode(r->Parts[1].GrammarCode, 'v')) r->Parts[1].FeatureChars[3] = 'G';
  }
  return true;
}

// R17: "de meesten" before a clause break is the one word "most".
bool R17DeMeesten(std::int16_t I) {
  if (!(I < WordCount - 1 && Form(I) == "de" && Form(I + 1) == "meesten" &&
        NextIsClauseBreak(static_cast<std::int16_t>(I + 1)))) {
    return false;
  }
  KeepFirstWithPlainText(I, "*");
  const auto meesten = static_cast<std::int16_t>(I + 1);
  KeepFirstWithText(meesten, "most");
  if (TReading* r = First(meesten)) {
    r->Parts[1].GrammarCode = "n";
    r->Parts[1].ClassCode = "2";
  }
  return true;
}

// R19: "het is de bedoeling om ... te" / "dat ..." and, in a clause, "het de
// bedoeling is om ...": English names the plan as the subject, "the idea
// is to ...". "het" takes "the idea"; "de bedoeling" writes nothing.
bool R19TheIdeaIs(std::int16_t I) {
  if (!(Form(I) == "het" && I < WordCount - 4)) return false;
  std::int16_t de = 0;
  if (IsOneOf(Form(I + 1), {"is", "was"}) && Form(I + 2) == "de" && Form(I + 3) == "bedoeling") {
    de = static_cast<std::int16_t>(I + 2);
  } else if (Form(I + 1) == "de" && Form(I + 2) == "bedoeling" && IsOneOf(Form(I + 3), {"is", "was"})) {
    de = static_cast<std::int16_t>(I + 1);
  }
  if (de == 0 || !IsOneOf(Form(I + 4), {"om", "dat", ":"})) return false;
  KeepFirstWithText(I, "the idea");
  Blank(de);
  Blank(static_cast<std::int16_t>(de + 1));
  return true;
}

// ---- R18: run last for every I ------------------------------------------------------------

// A Dutch subordinate clause ends on its verbs, so a word that is also a
// preposition, followed by words up to a punctuation mark of which the last
// can be no verb, opens no clause: "voor bepaalde gebruikers" is "for",
// not "before", though "bepaalde" may be a past tense.
bool PrepositionBeforeVerblessStretch(std::int16_t I) {
  bool preposition = false;
  for (const TReading* r = First(I); r != nullptr; r = r->Next) {
    preposition = preposition || r->Parts[1].GrammarCode == "p";
  }
  if (!preposition) return false;
  std::int16_t last = I;
  while (last < WordCount && !IsOneOf(Code(last + 1), {"**", "!!", "()"})) ++last;
  if (last == I) return false;
  for (const TReading* r = First(last); r != nullptr; r = r->Next) {
    const ShortString<2>& code = r->Parts[1].GrammarCode;
    if (IsCode(code, 'v') || IsCode(code, 'w') || IsCode(code, 'r') || code == "s") return false;
  }
  return true;
}

// R18: "of" after a subject candidate, or between two adverbs or two
// one-part adjectives, is the coordinating "or"; everywhere else a
// subordinator reading, when the word has one, is preferred.
void R18Of(std::int16_t I) {
  const bool coordinates =
      I > 1 && I < WordCount - 1 && Form(I) == "of" &&
      (IsSubjectCandidate(I) || (CodeIs(I - 1, 'd') && CodeIs(I + 1, 'd')) ||
       (CodeIs(I - 1, 'a') && CodeIs(I + 1, 'a') && Allocated(I - 1) == 1 && Allocated(I + 1) == 1));
  if (coordinates) {
    KeepReadingsOfClass(I, 'c');
  } else if (!PrepositionBeforeVerblessStretch(I)) {
    PreferReadingOfClass(I, '2');
  }
}

// The words the rules' first tests ask for as a form. The rules write no
// form (they keep and drop readings, set texts and codes, move words and
// insert a word with an empty form), so a word missing when the pass begins
// stays missing, and a rule whose first test needs it is not tried: it
// would answer as its test fails (no change, false).
constexpr std::string_view kIdiomWords[] = {
    "al",     "Qaeda",  "die",   "een",   "hoop",  "geleden", "niet",  "?",       "noch",
    "evenmin", "jij",   "je",    "het",   "na",    "wilde",   "komen", "dienen",  "horen",
    "behoren", "weten", "hoeven", "durven", "meesten", "bedoeling",
};
constexpr WordListIndex kIdiomWordIndex(kIdiomWords);

consteval std::uint64_t IdiomWord(std::string_view word) { return ListedWordBit(kIdiomWords, word); }

}  // namespace

void IdiomPass() {
  const std::uint64_t present = ListedWordsInSentence(kIdiomWords, kIdiomWordIndex);
  // All of the words of the bits stand in the sentence.
  const auto all = [present](std::uint64_t bits) { return (present & bits) == bits; };
  const auto any = [present](std::uint64_t bits) { return (present & bits) != 0; };
  for (std::int16_t I = 1; I < WordCount; ++I) {
    if (all(IdiomWord("al") | IdiomWord("Qaeda"))) ZR_RULE("idioms/al-qaeda", R1AlQaeda(I));
    if (all(IdiomWord("die"))) ZR_RULE("idioms/verb-after-relative-clause", R2VerbAfterRelativeClause(I));
    ZR_RULE("idioms/fronted-plural-object", R3FrontedPluralObject(I));
    ZR_RULE("idioms/agree-with", R4AgreeWith(I));
    if (all(IdiomWord("een") | IdiomWord("hoop"))) ZR_RULE("idioms/bunch-of", R5BunchOf(I));
    if (all(IdiomWord("geleden"))) ZR_RULE("idioms/geleden", R6Geleden(I));

    if (!(all(IdiomWord("het") | IdiomWord("niet") | IdiomWord("?")) && ZR_RULE("idioms/really", R7Really(I))) &&
        !(all(IdiomWord("noch")) && ZR_RULE("idioms/noch", R8Noch(I))) &&
        !(all(IdiomWord("evenmin")) && ZR_RULE("idioms/evenmin-als", R9EvenminAls(I)))) {
      if (any(IdiomWord("jij") | IdiomWord("je"))) {
        ZR_RULE("idioms/fronted-object-before-je", R10FrontedObjectBeforeJe(I));
      }
    }

    ZR_RULE("idioms/unknown-subject", R11UnknownSubject(I));
    if (all(IdiomWord("het"))) ZR_RULE("idioms/to-be", R12ToBe(I));

    if (!(all(IdiomWord("na")) && ZR_RULE("idioms/having", R13Having(I))) &&
        !ZR_RULE("idioms/hebben-staan", R14HebbenStaan(I)) &&
        !(all(IdiomWord("wilde")) && ZR_RULE("idioms/would-like-to-have", R15WouldLikeToHave(I))) &&
        !(any(IdiomWord("komen") | IdiomWord("dienen") | IdiomWord("horen") | IdiomWord("behoren") |
              IdiomWord("weten") | IdiomWord("hoeven") | IdiomWord("durven")) &&
          ZR_RULE("idioms/te-verbs", R16TeVerbs(I)))) {
      if (all(IdiomWord("meesten"))) ZR_RULE("idioms/de-meesten", R17DeMeesten(I));
    }

    if (all(IdiomWord("het") | IdiomWord("bedoeling"))) ZR_RULE("idioms/the-idea-is", R19TheIdeaIs(I));

    // Not gated: a word that is no coordinating "of" prefers its
    // subordinator reading.
    ZR_RULE("idioms/of", R18Of(I));
  }
}

}  // namespace zr
