// The per-clause finishing rules: the last step of the clause walk gives a
// clause its English shape where the clause transfer left the Dutch order.
// One chain of four rules; the first that applies ends the step.
#include <cctype>
#include <cstdint>
#include <string>

#include "core/model/dutch_words.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/clause_words.h"
#include "core/nl_en/english_verb_inflection.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace clause;

namespace {

using I16 = std::int16_t;

struct ClauseCells {
  std::uint8_t Code;
  std::uint8_t PreviousCode;
  std::uint8_t ClauseStart;
  std::uint8_t SubjectWord;
  std::uint8_t SubjectStart;
  I16 VerbWord;
  I16 VerbPart;
  I16 FinalVerbWord;
  std::uint8_t& NextStart;
};

// Whether a quoted sentence, opening with a capital after a comma or colon
// past word a, runs to the sentence's end: a cross-reference to a titled
// question (Zie Paragraaf 5.1, "Welke pakketten zijn er?") ends on the
// title's question mark, which asks nothing of the words before the title.
// A quoted phrase in lower case ("Werkt het, "zoals verwacht"?") leaves the
// mark to the sentence.
bool QuotationClosesSentenceAfter(long a) {
  for (long k = a + 1; k < WordCount; ++k) {
    const int decoration = DecorationAt(k);
    const bool opens = decoration < kDecorationUnchanged && (decoration / 3 == 1 || decoration / 3 == 3) &&
                       decoration % 3 == kDecorationCaseCapitalised;
    if (opens && IsOneOf(Form(k - 1), {",", ":"})) return true;
  }
  return false;
}

// A question whose mark belongs to clause c: not one of a quoted title after
// it, unless a subject pronoun after the clause's opening verb asks itself
// ("Kent u het boek, "Wie is daar?"").
bool IsQuestion(const ClauseCells& c) {
  if (Form(WordCount) != "?") return false;
  if (Code(c.ClauseStart) == "v" && IsDutchSubjectPronoun(ToI16(c.ClauseStart + 1))) return true;
  return !QuotationClosesSentenceAfter(c.ClauseStart);
}

// Whether word x + 1 continues the noun group word x belongs to: the head
// after its modifiers, or the next element of the same split compound (a
// compound of three writes its first two elements as modifiers:
// "broncodepakket" source, code, package), which no moved word may split.
// nounOnly: the head must be a noun.
bool ContinuesNounGroup(long x, bool nounOnly) {
  if (x >= WordCount) return false;
  if (RoleAt(x + 1).view() == "D") return !nounOnly || Code(x + 1) == "n";
  return RoleAt(x).view() == "d" && RoleAt(x + 1).view() == "d" && Code(x + 1) == "n" && Form(x + 1) == Form(x);
}

// "is" -> "isn't": the contracted form before a dropped "niet".
std::string Contracted(std::string_view plain) { return std::string(plain) + "n't"; }

// A word written as nothing: its first reading alone, with form and text "*".
void MakeSilent(long w) {
  if (!IsWordInSentence(w)) return;
  KeepFirstReading(ToI16(w));
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  r->Form = "*";
  r->Parts[1].Text = "*";
}

// The verb back to its dictionary text: it follows "do" in its plain form.
void VerbReadingsToDictionaryText(long w, long k) {
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= k && r->Parts[static_cast<int>(k)].GrammarCode.view() == "v") {
      const std::string text(r->Parts[static_cast<int>(k)].DictionaryText.view());
      SetPartText(ToI16(w), ToI16(k), *r, text);
    }
  }
}

// Inserts the "do" word at a with grammar code `code`; false when the
// sentence is full (nothing is inserted then, and nothing depends on it).
bool InsertAuxiliary(long a, std::string_view code, std::string_view text, std::uint8_t& nextStart) {
  if (!InsertWord(ToI16(a))) return false;
  TReading* r = FirstReadingOf(a);
  if (r == nullptr) return false;
  r->Parts[1].GrammarCode = code;
  SetPartText(ToI16(a), 1, *r, text);
  if (nextStart != 0) ++nextStart;
  return true;
}

// The subject phrase W[first..last] to just after word `anchor`, in its order.
void MoveSubjectAfter(long first, long last, long anchor) {
  const long n = last - first + 1;
  for (long k = 1; k <= n; ++k) MoveAfter(anchor + k - 1, first + k - 1);
}

// "Zijn er veel mensen in de stad?": "be" is never do-supported, and its
// Dutch form already agrees with the subject after "er", so the English
// form follows it.
bool ExistentialQuestion() {
  const std::string_view f = Form(1);
  const std::string_view be = f == "is" ? "is" : f == "was" ? "was" : f == "waren" ? "were" : "are";
  for (TReading* r = FirstReadingOf(1); r != nullptr;) {
    if (r->Parts[1].DictionaryText.view() == "have" && ReadingCountAt(1) > 1) {
      DeleteReading(1, r);
      continue;
    }
    if (r->Parts[1].GrammarCode.view() == "v") SetPartText(1, 1, *r, be);
    r = r->Next;
  }
  return true;
}

// A verb after word a in the sentence: "zijn" is then an auxiliary
// (Zijn er mensen gekomen?), not the existential "be".
// The verbs of an om-te group or of a relative clause after the subject
// are their own ("Zijn er andere methodes om het systeem op te starten?":
// Are there other methods to start up the system?).
bool VerbFollows(long a) {
  for (long x = a + 1; x < WordCount; ++x) {
    if (IsOneOf(Form(x), {"om", ",", "die", "dat"})) return false;
    if (Form(x - 1) == "te") continue;
    if (IsOneOf(Code(x), {"v", "w", "s"}) || HasParticipleMark(x)) return true;
  }
  return false;
}

// The present "do" or "does" of a do-supported "wil": that form serves the
// first and the third person singular alike (ik wil, hij wil), so its
// subject tells them apart. Empty for any other verb form.
std::string_view DoOfWil(long verb, long subjectStart, long subjectWord) {
  if (Form(verb) != "wil") return {};
  if (subjectStart == subjectWord && IsOneOf(Form(subjectStart), {"ik", "je", "jij", "u"})) return "do";
  return "does";
}

// Rule 1: yes/no question with the verb first (Woon jij hier?).
bool YesNoQuestion(const ClauseCells& c) {
  if (!IsQuestion(c) || c.ClauseStart != 1 || Code(1) != "v") return false;
  if (Lemma(1) == "zijn" && Form(2) == "er" && !VerbFollows(2)) return ExistentialQuestion();
  const char kind = PartOf(1, 1).AuxiliaryKind();
  if (kind == 's') return false;
  // "hebben" without a participle is the main verb "have", which English
  // asks with "do" (Heb je een hond? Do you have a dog?).
  if (kind == 'h' && VerbFollows(1)) return false;
  if (kind == 'm' && !IsWillenLemma(Lemma(1))) return false;
  if (Lemma(1) == "zull" || Lemma(1) == "have") return false;
  const TTensePair pair = PartOf(1, 1).TensePairs[1];
  if (Lemma(1) == "zijn" && ReadingCountAt(1) > 1) {  // 1a
    TReading* r = FirstReadingOf(1);
    while (r != nullptr) {
      if (r->Parts[1].DictionaryText.view() == "have") {
        DeleteReading(1, r);
      } else {
        r = r->Next;
      }
    }
    return true;
  }
  if (IsPostureVerb(1)) {  // 1b: Staat hij niet? -> Isn't he?
    std::string v = "are";
    if (pair.Tense == '0' && pair.Person != '0') {
      v = pair.Person == '2' ? "were" : "was";
    } else if (pair.Is('3', '1')) {
      v = "is";
    }
    if (Form(c.SubjectWord + 1) == "niet") {
      MakeSilent(c.SubjectWord + 1);
      v = Contracted(v);
    }
    for (TReading* r = FirstReadingOf(1); r != nullptr; r = r->Next) {
      if (r->Parts[1].GrammarCode.view() == "v") SetPartText(1, 1, *r, v);
    }
    return true;
  }
  if (Lemma(1) == "word") return true;  // 1c
  // 1d: do-support.
  std::string d = "do";
  if (pair.Tense == '0' && pair.Person != '0') {
    d = "did";
  } else if (pair.Is('3', '1')) {
    d = "does";
  }
  if (const std::string_view wil = DoOfWil(1, c.SubjectStart, c.SubjectWord); !wil.empty()) d = wil;
  long negation = 0;
  if (Form(c.SubjectWord + 1) == "niet") {
    negation = c.SubjectWord + 1;
  } else {
    I16 np = 0;
    I16 npp = 0;
    if (c.SubjectWord < WordCount - 1 && !ScanNounPhrase(c.SubjectWord, np, npp) && Form(np + 1) == "niet") {
      negation = np + 1;
    }
  }
  if (negation != 0) {
    MakeSilent(negation);
    d = Contracted(d);
  }
  VerbReadingsToDictionaryText(1, 1);
  if (!InsertAuxiliary(1, "d", d, c.NextStart)) return true;
  // The subject, now one word further on, comes right after "do".
  if (c.SubjectStart >= 1 && c.SubjectWord >= c.SubjectStart) {
    MoveSubjectAfter(c.SubjectStart + 1, c.SubjectWord + 1, 1);
  }
  return true;
}

// Rule 2: a question word, then the verb and its subject (Waar werkt hij?
// Waar werkt jouw zus?). English keeps the inverted order for "be", "have"
// and the modals ("Where is he?", "What can he do?") and puts "do" before
// the subject of any other verb, whatever the subject's length.
bool QuestionWordQuestion(const ClauseCells& c) {
  if (!(c.Code == kInvertedClause && IsQuestion(c) && c.SubjectStart == c.VerbWord + 1 &&
        c.SubjectWord >= c.SubjectStart)) {
    return false;
  }
  const long v = c.VerbWord;
  const long s = c.SubjectStart;
  const char kind = PartOf(v, c.VerbPart >= 1 && c.VerbPart <= kMaxParts ? c.VerbPart : 1).AuxiliaryKind();
  // "willen" is the main verb "want" in English, and "hebben" without a
  // participle the main verb "have": both take "do".
  if (kind == 's' || (kind == 'h' && VerbFollows(v)) || (kind == 'm' && !IsWillenLemma(Lemma(v))) || kind == 'w' ||
      Lemma(v) == "zijn") {
    return true;
  }
  const std::string text(PartOf(v, 1).Text.view());
  const auto blank = text.find(' ');
  const std::size_t i = blank == std::string::npos ? 0 : blank + 1;
  if (Form(v) == "ga" && text.substr(i) == "going to" && c.SubjectStart == c.SubjectWord &&
      ReadingAt(s).PartsAllocated == 1) {  // 2a
    KeepFirstReading(ToI16(s));
    std::string joined = text.substr(0, i) + std::string(PartOf(s, 1).Text.view()) + " " + text.substr(i);
    if (i == 0) joined = std::string(PartOf(s, 1).Text.view()) + " " + text;
    if (joined.size() > 29) joined.resize(29);
    WriteTextDirectly(v, joined);
    WriteTextDirectly(s, "*");
    return true;
  }
  // 2b: a verb group keeps its order, but "want" is a main verb with an
  // infinitive (What does he want to do?).
  if (c.FinalVerbWord != 0 && !IsWillenLemma(Lemma(v))) return true;
  // 2c: do-support after the question word, without contraction.
  const TTensePair pair = PartOf(v, c.VerbPart).TensePairs[1];
  std::string d = "do";
  if (pair.Tense == '0') {
    d = "did";
  } else if (pair.Is('3', '1')) {
    d = "does";
  }
  if (const std::string_view wil = DoOfWil(v, c.SubjectStart, c.SubjectWord); !wil.empty()) d = wil;
  VerbReadingsToDictionaryText(v, c.VerbPart);
  if (!InsertAuxiliary(v, "d", d, c.NextStart)) return true;
  // "do" now stands at v and the verb at v + 1: the subject goes between.
  MoveSubjectAfter(c.SubjectStart + 1, c.SubjectWord + 1, v);
  return true;
}

// "Er ligt een boek op de stoel": the clause opens with the existential "er"
// right before its verb, and English keeps that order (there is a book ...).
// The posture verbs that Dutch uses there become forms of "be", chosen from
// the verb's tense pair as for a question (rule 1b): "There lies a book on
// the chair" is not what an English speaker says.
bool ExistentialEr(const ClauseCells& c) {
  const long v = c.VerbWord;
  if (!(v > 1 && v - 1 == c.ClauseStart && Form(v - 1) == "er")) return false;
  if (!IsPostureVerb(static_cast<std::int16_t>(v))) return true;
  const TTensePair pair = PartOf(v, c.VerbPart).TensePairs[1];
  std::string be = "are";
  if (pair.Tense == '0' && pair.Person != '0') {
    be = pair.Person == '2' ? "were" : "was";
  } else if (pair.Is('3', '1')) {
    be = "is";
  }
  for (TReading* r = FirstReadingOf(v); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= c.VerbPart && r->Parts[c.VerbPart].GrammarCode.view() == "v") {
      SetPartText(static_cast<std::int16_t>(v), c.VerbPart, *r, be);
    }
  }
  return true;
}

// "Daarom is er een probleem", "Nu zijn er twee versies": after an opening
// adverb or phrase the existential "er" follows the finite "zijn", and the
// noun phrase after it is what exists. English says "there" first and keeps
// the rest: "Therefore there is a problem", never "there a problem is". Only
// "er" goes before the verb. (A closing participle makes "zijn" the perfect's
// auxiliary: "Daarom is er een fout opgetreden".)
bool InvertedExistentialEr(const ClauseCells& c) {
  const long v = c.VerbWord;
  if (!(c.Code == kInvertedClause && v > 1 && c.SubjectStart == v + 1 && Form(v + 1) == "er")) return false;
  if (Lemma(v) != "zijn" || !(c.FinalVerbWord == 0 || c.FinalVerbWord == v) || IsQuestion(c)) return false;
  // A verb read together with its "er" kept the bare "be": the Dutch form
  // tells the tense and the number.
  const std::string_view f = Form(v);
  const std::string be = f == "is" ? "is" : f == "was" ? "was" : f == "waren" ? "were" : "are";
  for (TReading* r = FirstReadingOf(v); r != nullptr; r = r->Next) {
    if (r->PartsAllocated >= c.VerbPart && r->Parts[c.VerbPart].GrammarCode.view() == "v" &&
        r->Parts[c.VerbPart].Text.view() == "be") {
      SetPartText(static_cast<std::int16_t>(v), c.VerbPart, *r, be);
    }
  }
  MoveAfter(v - 1, v + 1);
  return true;
}

// "Daarom zal er een fout zijn": with a modal the existential "er" comes
// after the verb group the transfer has put together ("will be"), and the
// noun phrase after it is what exists: "there" goes before the modal and
// the rest stays ("Therefore there will be an error", never "an error will
// be there").
bool InvertedExistentialErAfterModal(const ClauseCells& c) {
  const long v = c.VerbWord;
  const long er = static_cast<long>(c.SubjectStart) - 1;
  if (!(c.Code == kInvertedClause && v > 1 && er > v + 1 && Form(er) == "er" && !IsQuestion(c))) return false;
  if (!HasModalKind(ToI16(v), c.VerbPart)) return false;
  for (long x = v + 1; x < er; ++x) {
    if (Code(x) != "v") return false;
  }
  if (Form(er - 1) != "zijn" || PartOf(er - 1, 1).Text.view() != "be") return false;
  MoveAfter(v - 1, er);
  return true;
}

// "De man die daar loopt, is mijn vader": the verb after the comma is the
// main clause's, whose subject is the noun phrase that opens the sentence
// and carries the relative clause; the words after that verb are its
// complement, not a subject to put before it.
bool ClosesRelativeOnSubject(const ClauseCells& c) {
  if (c.ClauseStart != c.VerbWord) return false;
  const long rel = RelativeOnSubjectBefore(c.ClauseStart);
  if (rel == 0) return false;
  // With no closing verb to end it at, the relative "die" kept its first
  // text; it is "who" after a person.
  const long noun = Form(rel - 1) == "," ? rel - 2 : rel - 1;
  if (Form(rel) == "die" && MarkAt(noun) == "o") SetWordText(rel, "who");
  return true;
}

// "In Debian kunnen pakketten ...": a fronted prepositional phrase that ends
// in a noun, before a subject that opens with a bare noun, would run into it
// ("In Debian packages can ..."); a comma keeps the two apart. The subject
// now stands right after word `end`, the fronted phrase's last word.
void CommaAfterFrontedPhrase(const ClauseCells& c, long end) {
  if (!(c.Code == kInvertedClause && Code(c.ClauseStart) == "p" && end > c.ClauseStart && end < WordCount)) return;
  if (Code(end) != "n" || Code(end + 1) != "n" || IsDutchSubjectPronoun(ToI16(end + 1))) return;
  if (RoleAt(end + 1).view() == "D" || Form(end) == ",") return;
  if (!InsertWord(ToI16(end + 1))) return;
  TReading* r = FirstReadingOf(end + 1);
  if (r == nullptr) return;
  r->Form = ",";
  r->Parts[1].GrammarCode = "**";
  r->Parts[1].OriginalGrammarCode = "**";
  SetPartText(ToI16(end + 1), 1, *r, ",");
  if (c.NextStart != 0) ++c.NextStart;
}

// "Sorteert pakketten op naam.", "Geeft een samenvatting weer.": a statement
// that opens with a present third person singular and no subject pronoun
// after it describes what a command or an option does, and English keeps
// the third person ("Sorts packages by name"). The imperative is the bare
// stem in Dutch ("Sorteer"), which the analysis never reads as this form.
// The third person singular present of verb part k of word v, on each
// reading whose part is a main verb in the Dutch "-t" form.
void ThirdPersonPresent(long v, long k) {
  for (TReading* r = FirstReadingOf(v); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < k || r->Parts[k].GrammarCode.view() != "v") continue;
    TTranslationPart& part = r->Parts[k];
    if (part.AuxiliaryKind() != 'H' || part.SemanticNumber != 38) continue;
    part.TensePairs[1].Set('3', '1');
    if (part.TensePairCount == 0) part.TensePairCount = 1;
    const std::string base(part.DictionaryText.view());
    SetPartText(ToI16(v), ToI16(k), *r, base);
    InflectEnglishVerb(ToI16(v), 2, r, ToI16(k));
  }
}

void DescriptionVerb(const ClauseCells& c) {
  const long v = c.VerbWord;
  if (IsQuestion(c) || IsDutchSubjectPronoun(ToI16(v + 1)) || Form(WordCount) == "!") return;
  const std::string_view form = Form(v);
  if (form.size() < 3 || form.back() != 't') return;
  ThirdPersonPresent(v, c.VerbPart);
  // A verb joined by "en" shares the description ("Downloadt de changelog
  // en geeft die weer": downloads ... and displays it).
  for (long x = v + 1; x < WordCount - 1; ++x) {
    if (IsOneOf(Form(x), {"en", "of"}) && Code(x + 1) == "v" && Form(x + 1).size() > 2 && Form(x + 1).back() == 't') {
      ThirdPersonPresent(x + 1, 1);
    }
  }
}

// "Voor een lijst van commando's, zie hoofdstuk 1": after an opening
// prepositional phrase and its comma, the bare stem with no subject pronoun after it is an
// imperative, as at the start of a sentence; the noun phrase after it is
// its object ("see chapter 1"), not an inverted subject. A plural
// ("blijven de kinderen") and a third person ("blijft hij") are no stem.
// So after "en" ("... en verwijder een eventuele toestand ..."): the stem
// does not agree with a noun phrase after it, which is its object.
bool ObjectPronounOfStem(const ClauseCells& c);

bool ImperativeAfterOpeningPhrase(const ClauseCells& c) {
  const bool afterPhrase = c.VerbWord > 2 && Code(1) == "p" && Form(c.VerbWord - 1) == ",";
  const bool afterEn = c.VerbWord > 2 && Form(c.VerbWord - 1) == "en" && c.Code == kInvertedClause &&
                       c.SubjectWord > c.VerbWord && Code(c.SubjectWord) == "n";
  // "Indien u testing wilt gebruiken, verander dan het derde veld": after
  // the comma of an opening subordinate clause the stem is the instruction
  // its condition leads to. A stem that is also the third person ("sluit",
  // "zet") is that only with "dan" after it: "Als u klikt, sluit het
  // venster" may tell what the window does.
  const long v = c.VerbWord;
  // (The agreement found it so and gave it the pair of no person.)
  const bool afterSubordinate = v > 3 && Form(v - 1) == "," && PartOf(v, c.VerbPart).TensePairs[1].Is('0', '0') &&
                                (!Form(v).substr(0, Form(v).find(' ')).ends_with('t') || Form(v + 1) == "dan") &&
                                OpensDutchCondition(Form(1));
  if (!(((afterPhrase || afterEn) && c.PreviousCode != kSubordinateClause) || afterSubordinate)) return false;
  // "zal", "kan", "moet", "heb" are stems too, but never imperatives here.
  if (HasModalKind(c.VerbWord, c.VerbPart) ||
      IsOneOf(Form(c.VerbWord), {"zal", "kan", "kun", "moet", "mag", "wil", "heb", "ben", "word", "laat"})) {
    return false;
  }
  const std::int16_t sem = SemanticNumber(c.VerbWord, c.VerbPart);
  const std::uint8_t variant = FirstStemVariant(c.VerbWord);
  if (!(sem == 0 && (variant == 0 || variant == 1))) return false;
  if (Form(c.VerbWord).ends_with("en")) return false;
  // ("verwijder het dan": a stem that is no third person takes "het" or
  // "ze" after it as its object.)
  return !IsDutchSubjectPronoun(ToI16(c.SubjectStart)) ||
         (afterSubordinate && !Form(v).ends_with("t") && ObjectPronounOfStem(c));
}

// Whether the prepositional phrases after the subject (which ends at e)
// belong to the verb of an inverted clause: the finite verb is the clause's
// only verb and agrees in number with the subject's head, the word before
// it is a known word (an unknown word or a closing quotation mark there is
// more likely the real subject, read as a fronted phrase), and the phrases
// run to the clause's end with no further noun phrase, an object, after
// them ("daarom bevatten de meeste systemen voor pakketbeheer software":
// the phrase is the subject's). With a closing verb the subject keeps them
// ("Daarom worden de pakketten in deze lijst verwijderd").
bool PhrasesAfterSubjectAreVerbs(const ClauseCells& c, long e, long limit) {
  const long v = c.VerbWord;
  if (!(c.FinalVerbWord == 0 || c.FinalVerbWord == v) || v <= 1 || e >= WordCount || Code(e + 1) != "p") return false;
  // (The comma that closes a subordinate clause before the inverted main
  // clause is no such mark: "Als het pakket ontbreekt, stopt de installatie
  // met een fout".)
  const bool afterSubordinate = Form(v - 1) == "," && c.PreviousCode == kSubordinateClause;
  if (Code(v - 1).empty() || (IsOneOf(Form(v - 1), {"”", "\"", "'", ","}) && !afterSubordinate)) return false;
  if (Code(e) != "n") return false;
  const bool pluralVerb = Form(v).ends_with("en");
  const bool pluralSubject = ClassCodeAt(e, 1).view() == "2";
  if (pluralVerb != pluralSubject) return false;
  bool nounPhraseEnded = false;  // the word before closes a noun phrase
  for (long x = e + 1; x <= limit && x <= WordCount; ++x) {
    const std::string_view f = Form(x);
    if (IsOneOf(f, {".", ",", ";", ":", "!", "?"})) break;
    const std::string_view code = Code(x);
    if (IsOneOf(code, {"v", "w", "s"})) return false;
    const bool opensNounPhrase = code == "t" || code == "a" || code == "n" || code.empty();
    if (nounPhraseEnded && opensNounPhrase && !ContinuesNounGroup(x - 1, false)) return false;
    nounPhraseEnded = code == "n" || (code.empty() && !IsOneOf(f, {"“", "”", "\"", "(", ")"}));
  }
  return true;
}

// "Daarna wordt het pakket naar Testing verplaatst", "Daarom worden deze
// bronnen op een andere manier behandeld": before the verb that closes an
// inverted clause, a phrase of direction, way, time or means after the
// subject is the verb's (moved to Testing, treated in another way), not the
// subject's; the subject ends at word e. A noun of pointing or passage
// ("de link naar", "de overgang naar") keeps its "naar".
bool PhraseOfTheClosingVerb(const ClauseCells& c, long e) {
  if (c.Code != kInvertedClause || c.FinalVerbWord == 0 || c.FinalVerbWord == c.VerbWord || e + 1 >= WordCount) {
    return false;
  }
  // Only a passive's or a perfect's auxiliary: a modal's verb group is
  // written around its subject otherwise.
  if (!IsOneOf(Form(c.VerbWord), {"wordt", "worden", "werd", "werden", "is", "zijn", "was", "waren", "heeft", "hebben",
                                  "had", "hadden"})) {
    return false;
  }
  const std::string_view p = Form(e + 1);
  if (p == "naar") {
    const std::string_view head = Form(e);
    for (std::string_view pointing :
         {"link", "verwijzing", "pad", "verbinding", "overgang", "migratie", "upgrade", "weg", "route", "zoektocht",
          "vraag", "verzoek", "kopie", "referentie", "wijzer", "koppeling"}) {
      if (head.find(pointing) != std::string_view::npos) return false;
    }
    return true;
  }
  // (So is a phrase of means: "Natuurlijk is het boek met behulp van een
  // gezamenlijk proces ontwikkeld", developed with the help of.)
  if (IsOneOf(p, {"via", "tijdens", "gedurende", "sinds", "volgens", "dankzij", "vanwege", "wegens", "met behulp van",
                  "door middel van", "aan de hand van"})) {
    return true;
  }
  // "op een andere manier", "op deze wijze": the way the action goes.
  if (p == "op" || p == "in") {
    for (long x = e + 2; x <= e + 4 && x <= WordCount && Code(x) != "v"; ++x) {
      if (IsOneOf(Form(x), {"manier", "wijze"})) return true;
    }
  }
  return false;
}

// "Bijvoorbeeld, het commando zal alle pakketten verwijderen": an opening
// adverb set off by its comma stands outside the clause, whose own first
// element, a noun phrase, a subject pronoun, or a name (in quotation marks
// or unknown to the dictionaries) right before the finite verb, is its
// subject. The clause is not inverted, and the noun
// phrase after the verb is its object.
bool SubjectAfterCommaOfOpeningAdverb(const ClauseCells& c) {
  const long v = c.VerbWord;
  if (!(c.Code == kInvertedClause && c.ClauseStart == 1 && Code(1) == "d" && Form(2) == "," && v > 3)) return false;
  // The quote mark of a word: 1 leading, 2 trailing, 3 both.
  auto quote = [](long k) { return (DecorationAt(k) % kDecorationUnchanged) / 3; };
  // A name with quote marks inside keeps its closing mark as a word of its
  // own ("“aptitude remove '~ndeity'”").
  if ((quote(3) & 1) != 0 && ((quote(v - 1) & 2) != 0 || Form(v - 1) == "'")) return true;
  // A subject pronoun or a name no dictionary knows alone before the verb.
  if (v == 4 && (IsDutchSubjectPronoun(3) || Code(3).empty())) return true;
  I16 np = 0;
  I16 npp = 0;
  return !ScanNounPhrase(2, np, npp) && np == v - 1 && Code(np) == "n";
}

// Rule 3: an inverted main clause gets its subject before the finite verb
// (Gisteren kwam hij. -> Yesterday he came.).
// A message that opens with "Kan" or "Kon", names no subject and closes
// on "niet" and an infinitive: "Kon de map niet aanmaken" (Could not create
// the directory). The noun phrase after the modal is the infinitive's
// object, not an inverted subject; the word order pass writes the English.
bool SubjectlessModalMessage(const ClauseCells& c) {
  if (!(c.VerbWord == 1 && IsOneOf(Form(1), {"kan", "kon"}) && DecorationAt(1) % 3 == kDecorationCaseCapitalised)) {
    return false;
  }
  if (IsDutchSubjectPronoun(2) && Form(2) != "het") return false;
  long niet = 0;
  for (long w = 2; w <= WordCount; ++w) {
    if (IsOneOf(Form(w), {"?", "dan", "er", "worden", "zijn"})) return false;
    if (Form(w) == "niet" && niet == 0) niet = w;
  }
  if (niet == 0 || niet + 1 > WordCount) return false;
  return Code(niet + 1) == "v" && HasInfinitiveEnding(Form(niet + 1));
}

// "... en sluit het daarna", "... en kopieer ze": the bare stem before "het"
// or "ze" takes the pronoun as its object; as the subject of an inverted
// clause these pronouns take the verb's own forms ("sluit" is the stem and
// the third person alike, but after an imperative it is the stem).
bool ObjectPronounOfStem(const ClauseCells& c) {
  if (!(c.SubjectStart == c.VerbWord + 1 && IsOneOf(Form(c.SubjectStart), {"het", "ze"}))) return false;
  if (SemanticNumber(c.VerbWord, c.VerbPart) != 0 || HasModalKind(c.VerbWord, c.VerbPart)) return false;
  const std::uint8_t variant = FirstStemVariant(c.VerbWord);
  const std::string_view verb = Form(c.VerbWord);
  return (variant == 0 || variant == 1) && !verb.ends_with("en") && !verb.ends_with("te") && !verb.ends_with("de");
}

bool SubjectBeforeVerb(const ClauseCells& c) {
  // "of" right before a verb joins a second verb as "en" does ("Voegt een
  // item toe of wijzigt het item": or changes the item).
  const bool verbAfterEn =
      c.ClauseStart > 1 && IsOneOf(Form(c.ClauseStart - 1), {"en", "of"}) && c.ClauseStart == c.VerbWord;
  // After a sentence that opens with an imperative the verb after "en" is
  // a second imperative and the noun phrase after it its object: "Kies in
  // het menu een pakket en sluit het bestand" (and close the file, not "and
  // the file closes"). A pronoun after either verb is a subject ("Opent u
  // het menu en kiest u").
  const bool afterImperative =
      verbAfterEn && c.PreviousCode == kInvertedClause && Code(1) == "v" && !IsQuestion(c) &&
      !IsOneOf(Form(1), {"is", "zijn", "was", "waren", "heeft", "hebben", "wordt", "worden", "kan", "moet", "zal",
                         "mag", "wil"}) &&
      !IsDutchSubjectPronoun(2) &&
      !(c.SubjectStart > 0 && IsDutchSubjectPronoun(c.SubjectStart) && !ObjectPronounOfStem(c));
  const bool afterEn = (c.PreviousCode == kMainClause && verbAfterEn) || afterImperative;
  const bool entry = (c.Code == kInvertedClause && !IsQuestion(c) && !afterEn) ||
                     (c.Code == kMainClause && c.PreviousCode == kSubordinateClause) || c.Code == kSubordinateClause;
  if (!entry) return false;
  if (!(c.SubjectStart > c.VerbWord)) return false;
  if (SubjectlessModalMessage(c)) return true;
  if (SubjectAfterCommaOfOpeningAdverb(c)) {
    // The verb agreed with the noun phrase after it, taken for its subject:
    // a Dutch "-t" form is the third person singular of the subject before
    // it.
    ThirdPersonPresent(c.VerbWord, c.VerbPart);
    return false;
  }
  // An infinitive after "te" has no subject: the noun phrase after it is
  // the object its om-te group already put behind it ("In een poging om de
  // fout op te lossen, ...": in an attempt to resolve the mistake).
  if (c.VerbWord > 1 && Form(c.VerbWord - 1) == "te") return false;
  if (Lemma(1) == "er zijn") return false;
  if (ClosesRelativeOnSubject(c)) return false;
  if (ExistentialEr(c)) return false;
  if (InvertedExistentialEr(c) || InvertedExistentialErAfterModal(c)) return true;
  const std::int16_t sem = SemanticNumber(c.VerbWord, c.VerbPart);
  const std::uint8_t variant = FirstStemVariant(c.VerbWord);
  // A sentence in brackets opens after its bracket: "(Zie ook Paragraaf
  // 7.8.)" is an instruction as "Zie ook Paragraaf 7.8." is.
  const bool opensSentence = c.VerbWord == 1 || (c.VerbWord == 2 && Form(1) == "(");
  if (opensSentence && (sem == 0 || sem == 38) && (variant == 0 || variant == 1)) {
    if (sem == 38) DescriptionVerb(c);
    return false;
  }
  // "Hier is een lijst": Here is a list. A personal pronoun after the verb,
  // no noun after it, is the subject of a predicate ("Hier is het
  // moeilijk", "Hier zijn ze"): Here it is difficult, Here they are.
  const long pronoun = c.SubjectStart;
  const bool pronounSubject = pronoun == 3 &&
                              IsOneOf(Form(3), {"het", "ze", "zij", "hij", "we", "wij", "u", "je", "jij", "ik"}) &&
                              !IsOneOf(Code(4), {"n", "t"});
  if (Form(1) == "hier" && c.VerbWord == 2 && Lemma(2) == "zijn" && !pronounSubject) return false;
  if (ImperativeAfterOpeningPhrase(c)) return false;

  const bool wish = c.VerbWord == 1 && (RoleAt(1).view() == "k" || RoleAt(2).view() == "k") && Form(WordCount) == "!";
  long e = c.SubjectWord;
  if (e < WordCount && RoleAt(e + 1).view() == "D") ++e;
  long limit = c.NextStart != 0 ? c.NextStart : WordCount;
  if (Form(e + 1) == "en") {
    I16 np = 0;
    I16 npp = 0;
    const bool notFound = e + 1 < WordCount - 1 ? ScanNounPhrase(ToI16(e + 1), np, npp) : true;
    limit = np;
    if (!notFound && (c.NextStart == 0 || c.NextStart > np)) e = np;
  }
  auto capitalOrHyphen = [](long i) { return DecorationAt(i) == 1 || PartOf(i, 1).Text.StartsWith("-"); };
  auto nounOrNul = [](long i) { return Code(i) == "n" || IsNulCode(Code(i)); };
  bool rowD = false;
  if (e < limit && Code(e + 1) == "d" && MarkAt(e + 1).view() == "n") {
    while (e < limit && Code(e + 1) == "d" && MarkAt(e + 1).view() == "n") ++e;
  } else if (e < limit && nounOrNul(e + 1) && capitalOrHyphen(e + 1)) {
    while (e < limit && nounOrNul(e + 1) && capitalOrHyphen(e + 1)) ++e;
  } else if (RoleAt(e).view() == "d") {
    while (e < WordCount && ContinuesNounGroup(e, false)) ++e;
  } else {
    rowD = true;
    if (Form(e) == "kilo" || Form(e) == "miljoen" || MarkAt(e).view() == "d") {
      if (Code(e + 1) == "n" || Form(e + 1) == "euro") ++e;
    }
    if (MarkAt(e).view() == "t" && MarkAt(e + 1).view() == "t") ++e;
    // Prepositional phrases that belong to the subject. Those that close a
    // clause whose finite verb stands alone belong to the verb ("Dan
    // verschijnt het venster op het scherm": then the window appears on the
    // screen), unless they open with "van" or "over".
    const bool verbsPhrases = PhrasesAfterSubjectAreVerbs(c, e, limit);
    // A phrase that Dutch put after the verb closing the clause ("In versie
    // 3 werd de handtekening toegepast op de meeste inhoud") is the verb's,
    // never the subject's: the signature was applied to most content. The
    // transfer has moved that verb up to the finite one, and the words
    // after its Dutch place kept their places.
    const long closingVerb = c.FinalVerbWord;
    const bool closingVerbMoved = closingVerb > c.VerbWord && closingVerb > c.SubjectStart && closingVerb < WordCount &&
                                  !IsOneOf(Code(closingVerb), {"v", "w"});
    const auto afterClosingVerb = [&](long x) { return closingVerbMoved && x > closingVerb; };
    for (int guard = 0; guard < kMaxWords && e < WordCount && Code(e + 1) == "p" && Form(e + 1) != "door" &&
                        Form(e + 1) != "aan" && !IsDutchSubjectPronoun(ToI16(e)) && !PhraseOfTheClosingVerb(c, e) &&
                        !(verbsPhrases && !IsOneOf(Form(e + 1), {"van", "over"})) && !afterClosingVerb(e + 1);
         ++guard) {
      I16 np = 0;
      I16 npp = 0;
      if (!(e + 1 < WordCount - 1) || ScanNounPhrase(ToI16(e + 1), np, npp)) break;
      e = np;
      if (RoleAt(e).view() == "d") {
        while (e < WordCount && ContinuesNounGroup(e, false)) ++e;
      }
      auto named = [](long i) {
        return (Code(i) == "n" && (DecorationAt(i) == 1 || Form(i).substr(0, 1) == "-")) ||
               (Code(i).empty() && Form(i).substr(0, 1) == "-");
      };
      if (named(e + 1)) {
        while (e < WordCount && named(e + 1)) ++e;
        if (Form(e + 1) == "en" && e < WordCount - 1 && Code(e + 2) == "p") ++e;
      }
    }
  }
  if (rowD && (Form(e).find(' ') != std::string_view::npos || (e > 1 && Form(e) == "hoop" && Form(e - 1) == "een"))) {
    const TReading& r = ReadingAt(e);
    const Str255 t = GetPartText(ToI16(e), r.Parts[r.PartsAllocated < 1 ? 1 : r.PartsAllocated]);
    std::string low(t.view());
    for (char& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const bool endsOf = low == "of" || (low.find(' ') != std::string::npos && low.size() >= 2 &&
                                        low.compare(low.size() - 2, 2, "of") == 0);
    I16 np = 0;
    I16 npp = 0;
    if (endsOf && e < WordCount - 1 && !ScanNounPhrase(ToI16(e), np, npp)) e = np;
  }
  // A subject that ends in a word the analyser split (a compound, a
  // hyphenated name) moves whole: "Hier kan de Debian-installer ...".
  if (e < WordCount) e = LastPieceOfWord(ToI16(e));
  long start = c.SubjectStart;
  if (start > 1 && (Form(start - 1) == "veel" || Form(start - 1) == "geen")) --start;
  const long n = e - start + 1;
  if (n > 0) {
    const long v = c.VerbWord;
    const bool beforeParticle = v > 1 && (Lemma(v - 1) == "niet" || Lemma(v - 1) == "te");
    const long anchor = beforeParticle ? v - 2 : v - 1;
    for (long k = 1; k <= n; ++k) MoveAfter(anchor + k - 1, start + k - 1);
    CommaAfterFrontedPhrase(c, anchor);
  }
  if (wish) InsertAuxiliary(1, "2", "if", c.NextStart);
  return true;
}

// Rule 4, phase 1: the subject itself, with coordinated nouns and names.
long SubjectPhraseEnd(const ClauseCells& c) {
  long e = c.SubjectWord;
  if (LastAllocatedPart(e).GrammarCode.view() == "p") return e;
  if (e < WordCount && (Code(e + 1) == "n" || LastAllocatedPart(e + 1).GrammarCode.view() == "n")) ++e;
  if (IsOneOf(Form(e + 1), {"die", "al", "dat"})) {
    ++e;
  } else if (Form(e + 1) == "," && IsOneOf(Form(e + 2), {"die", "dat"}) && e + 2 < c.VerbWord) {
    e += 2;  // "Mijn vader, die daar loopt, ...": the verb follows "die"
  }
  if (Code(e) == "n" && DecorationAt(e) == 1) {
    while (e < c.VerbWord && (DecorationAt(e + 1) == 1 || PartOf(e + 1, 1).Text.StartsWith("-"))) ++e;
  }
  const int c0 = DecorationAt(e) % 3;
  if (RoleAt(e).view() == "d") {
    while (e < WordCount && ContinuesNounGroup(e, true)) ++e;
  }
  while (e < WordCount) {
    const int ce = DecorationAt(e + 1) % 3;
    const bool capNoun = (ce == 1 || (c0 == 0 && ce == 2)) && Code(e + 1) == "n";
    // A time word after a subject pronoun is an adverbial of the verb ("dat
    // hij morgen komt"), not part of the subject.
    const bool timeWord =
        MarkAt(e + 1).view() == "t" && !(e == c.SubjectWord && IsDutchSubjectPronoun(ToI16(c.SubjectWord)));
    if (!(capNoun || timeWord || ReadingAt(e + 1).NounMark.view() == "n")) break;
    ++e;
  }
  bool found = true;
  // The pre-pass gives the "als" of "zowel ... als" the text "and": it joins
  // the subject's nouns as "en" does (as in the prepositional-phrase rows).
  // An "of" read as "or" joins them too ("het bestand of de map wordt").
  auto joins = [](long x) {
    return Form(x) == "en" || Form(x) == "," || PartOf(x, 1).Text.view() == "and" ||
           (Form(x) == "of" && PartOf(x, 1).Text.view() == "or");
  };
  for (int guard = 0; guard < kMaxWords && found && joins(e + 1); ++guard) {
    I16 np = 0;
    I16 npp = 0;
    found = e + 1 < WordCount - 1 && !ScanNounPhrase(ToI16(e + 1), np, npp);
    if (found) {
      e = np;
      if (np < c.VerbWord && DecorationAt(np) == 0 && Code(np + 1) == "n" && DecorationAt(np + 1) == 1) e = np + 1;
    }
    if (ReadingCountAt(e + 1) == 0 && e + 1 <= WordCount) {
      ++e;
      while (e < WordCount && e < c.VerbWord && ReadingCountAt(e) == 0) ++e;
    }
    if (!found) break;
  }
  return e;
}

bool IsNounLike(long i) {
  const std::string_view nm = ReadingAt(i).NounMark.view();
  const std::string_view code = Code(i);
  const int d = DecorationAt(i);
  return nm == "n" || nm == "\xa3" || (d == 2 && code.empty()) ||
         (code == "n" && (d == 1 || MarkAt(i).view() == "t" || Form(i - 1) == "dit soort")) || (code.empty() && d == 1);
}

// Rule 4: the finite verb of a subject-first or subordinate clause comes to
// stand right after the subject phrase (omdat hij ziek is -> because he is
// ill).
void VerbAfterSubject(const ClauseCells& c) {
  if (!(c.Code == kMainClause || c.Code == kSubordinateClause)) return;
  if (!(c.VerbWord > c.SubjectWord + 1) || c.SubjectWord == 0) return;
  if (HasQuotedWordBetween(c.VerbWord, c.SubjectWord)) return;
  if (IsQuestion(c) && c.NextStart != 0) return;
  if (CountCommas(c.SubjectWord, c.VerbWord) > 2) return;
  if (c.VerbWord > 1 && Form(c.VerbWord - 1) == ",") return;
  const long v = c.VerbWord;
  // A demonstrative pronoun before the finite verb of a subordinate clause,
  // with at most adverbs between them, is the verb's object ("als u dat
  // doet", "indien uw systeem dit ook ondersteunt"), never the end of the
  // subject: the verb goes before it ("if you do that", "if your system
  // supports this also"). Only a verb or adverbs follow it, so it is no
  // determiner, and a "dat" there is no conjunction whatever reading the
  // analysis kept.
  if (c.Code == kSubordinateClause && c.VerbPart == 1) {
    long d = v - 1;
    while (d > c.SubjectWord + 1 && Code(d) == "d") --d;
    if (d > c.SubjectWord && IsOneOf(Form(d), {"dit", "dat", "deze", "die"}) &&
        SubjectPhraseEnd(c) >= d - 1) {
      MoveAfter(d - 1, v);
      return;
    }
  }
  long e = SubjectPhraseEnd(c);
  // "Het pakket dat u probeert te installeren, is groot": where the scan
  // did not part the relative clause from the subject it stands on, the
  // subject phrase ends at its "dat" or "die", and a subject pronoun after
  // it is the relative clause's own subject, whose verb follows it (that
  // you try to install), never the pronoun an object of the verb.
  if (e > c.SubjectWord && e + 1 < v && IsOneOf(Form(e), {"dat", "die"}) &&
      IsOneOf(Form(e + 1), {"u", "ik", "jij", "je", "hij", "zij", "we", "wij", "men"})) {
    ++e;
  }
  // "Het pakket debian-edu-config bevat ...": in a main clause that opens
  // with its subject, the finite verb comes second, so words no dictionary
  // knows between the subject's noun and that verb name the noun; the verb
  // stays where it stands. (After a subordinator they may be the verb's
  // object: "wanneer deze optie true is".)
  const bool opensMainClause =
      c.ClauseStart == 1 || IsOneOf(Form(c.ClauseStart - 1), {",", ";", ":", "(", "en", "maar"});
  bool opensWithSubject = c.Code == kMainClause && opensMainClause && c.ClauseStart == c.SubjectStart &&
                          Code(e) == "n" && !IsDutchSubjectPronoun(ToI16(e)) &&
                          !IsOneOf(Form(e), {"die", "dat", "welke", "wat", "wie"});
  // Only the noun phrase's own words stand before the name: an article,
  // adjectives, the noun.
  for (long i = c.ClauseStart; opensWithSubject && i < e; ++i) opensWithSubject = IsOneOf(Code(i), {"t", "a", "n"});
  if (opensWithSubject && e + 1 < v) {
    long x = e + 1;
    while (x < v && ReadingCountAt(x) == 0) ++x;
    if (x == v) return;
  }
  // A subject pronoun takes no prepositional phrase: in "dat hij in de tuin
  // werkt" the phrase belongs to the verb, which goes right after "hij"
  // ("that he works in the garden", not "that he in the garden works").
  // Nor does a relative "die" that stands for the subject: in "de kinderen
  // die in de tuin spelen" the phrase belongs to the relative clause's verb.
  // The relative word may be the subject cell itself ("een man die in de
  // tuin werkt").
  const bool relativeSubject =
      e == c.SubjectWord && c.SubjectWord > 1 && IsOneOf(Form(e), {"die", "dat", "welke"}) &&
      (LastAllocatedPart(e - 1).GrammarCode.view() == "n" || Form(e - 1) == ",");
  const bool pronounSubject = (e == c.SubjectWord && IsDutchSubjectPronoun(ToI16(c.SubjectWord))) ||
                              (e == c.SubjectWord + 1 && Form(e) == "die") || relativeSubject;
  // Phase 2: prepositional phrases after the subject.
  auto prepNext = [&](long x) {
    return Code(x + 1) == "p" || Form(x + 1) == "waarmee" || LastAllocatedPart(x).GrammarCode.view() == "p";
  };
  auto scanPrep = [&](long x, I16& np, I16& npp) {
    const long from = LastAllocatedPart(x).GrammarCode.view() == "p" ? x : x + 1;
    return from < WordCount - 1 && !ScanNounPhrase(ToI16(from), np, npp);
  };
  // A participle that carries its own phrase modifies the subject's noun
  // ("Het bestand gemaakt door dpkg is ..."): the phrase after it belongs
  // to the subject.
  if (!pronounSubject && e + 1 < v && IsOneOf(Code(e + 1), {"a", "r"}) && ClassCodeAt(e + 1, 1).view() == "e" &&
      prepNext(e + 1)) {
    ++e;
  }
  bool phase3 = true;
  if (!pronounSubject && prepNext(e)) {
    I16 np = 0;
    I16 npp = 0;
    if (!scanPrep(e, np, npp)) {
      if (Form(e + 1) != "naar") e = v;
    } else {
      e = np;
      bool found = true;
      for (int guard = 0; guard < kMaxWords && e < WordCount && found && prepNext(e); ++guard) {
        found = scanPrep(e, np, npp);
        if (found) e = np;
      }
      if (Code(e + 1) == "01") {
        ++e;
      } else if (Code(e + 1) == "d" && Form(e + 1).substr(0, 4) == "van ") {
        ++e;
      } else if (Form(e + 1) == "die") {
        ++e;
      } else if (Form(e + 1) == "," && e + 2 < WordCount && Form(e + 2) == "die") {
        e += 2;
      } else if (IsNounLike(e + 1)) {
        while (e < v && e < WordCount && IsNounLike(e + 1)) ++e;
      } else if (RoleAt(e).view() == "d") {
        while (e < WordCount && ContinuesNounGroup(e, true)) ++e;
      } else {
        bool more = true;
        for (int guard = 0;
             guard < kMaxWords && more &&
             (Form(e + 1) == "en" || Form(e + 1) == "," || Code(e + 1) == "c" || PartOf(e + 1, 1).Text.view() == "and");
             ++guard) {
          more = e + 1 < WordCount - 1 && !ScanNounPhrase(ToI16(e + 1), np, npp);
          if (more) {
            e = np;
            if (Form(e + 1) == "-") ++e;
          }
        }
      }
    }
  }
  if (phase3) {
    // Phase 3: what closes the subject phrase.
    if (e < v && Form(e + 1) == "(") {
      ++e;
      while (e < v && Form(e) != ")") ++e;
    } else if (e < v && (PartOf(e + 1, 1).Text.StartsWith("-") || Form(e + 1) == "die")) {
      ++e;
    } else if (e < v && Form(e + 1) == "," && Form(e) != "die" && e != c.SubjectWord &&
               !(e == c.SubjectWord + 1 && RoleAt(e).view() == "D")) {
      ++e;
    }
    if (!pronounSubject &&
        ((e < v && Code(e + 1) == "p") || Form(e + 1) == "waarmee" || LastAllocatedPart(e).GrammarCode.view() == "p")) {
      I16 np = 0;
      I16 npp = 0;
      bool found = false;
      if (LastAllocatedPart(e).GrammarCode.view() == "p") {
        found = e < WordCount - 1 && !ScanNounPhrase(ToI16(e), np, npp);
      } else if (Code(e + 1) == "p" && ReadingAt(e + 1).PartsAllocated > 1 && Code(e + 1, 2) == "n") {
        found = true;
        np = ToI16(e + 1);
      } else {
        found = e + 1 < WordCount - 1 && !ScanNounPhrase(ToI16(e + 1), np, npp);
      }
      if (found) {
        e = np;
        if (RoleAt(e).view() == "d") {
          while (e < WordCount && ContinuesNounGroup(e, true)) ++e;
        } else if (MarkAt(e).view() == "t") {
          while (e < WordCount &&
                 ((Code(e + 1) == "a" && ClassCodeAt(e + 1, 1).view() == "3") || Code(e + 1) == "01")) {
            ++e;
          }
        }
      } else if (np != 0 && DecorationAt(np) == 1) {
        e = np;
      }
    }
    if (e < v && Form(e + 1) == "," && e + 2 == v) ++e;
    if (Form(v - 1) == "/") e = c.SubjectWord;
  }
  // Phase 4: the moves. Every move goes leftwards, so the verb and the words
  // after it keep their numbers.
  const long f = c.FinalVerbWord;
  auto followingVerb = [](long x) { return Code(x) == "w" || Code(x) == "v"; };
  if (v > 1 && Lemma(v - 1) == "niet") {
    MoveAfter(e, v - 1);
    MoveAfter(e + 1, v);
    if (f == v + 1) MoveAfter(e + 2, f);
  } else if (v > 2 && HasPartOfClass(ToI16(v - 1), "d") && Lemma(v - 2) == "niet") {
    MoveAfter(e, v - 2);
    MoveAfter(e + 1, v - 1);
    MoveAfter(e + 2, v);
    if (f == v + 1) MoveAfter(e + 3, f);
  } else if (f == v + 1 && v > 1 && Form(v - 1) == "te") {
    const bool more = followingVerb(f + 1);
    MoveAfter(e, v - 1);
    MoveAfter(e + 1, v);
    MoveAfter(e + 2, f);
    if (more) MoveAfter(e + 3, f + 1);
  } else if (f == v + 1) {
    const bool more = followingVerb(f + 1);
    MoveAfter(e, v);
    MoveAfter(e + 1, f);
    if (more) MoveAfter(e + 2, f + 1);
  } else if (Lemma(v) == "zijn") {
    if (f == 0 && e < v) {
      MoveAfter(e, v);
      // "die voor de meeste gebruikers nuttig is": English puts the
      // predicate adjective, with the adverbs before it, right after "be"
      // and the prepositional phrase after it ("that is useful for most
      // users"). The verb now stands at e + 1, the phrase from e + 2, the
      // adjective last, at v.
      long g = v;
      while (g - 1 > e + 2 && Code(g - 1) == "d") --g;
      I16 np = 0;
      I16 npp = 0;
      if (e + 2 < g && Code(e + 2) == "p" && Code(v) == "a" && !ScanNounPhrase(ToI16(e + 2), np, npp) && np == g - 1) {
        for (long k = 0; k <= v - g; ++k) MoveAfter(e + 1 + k, g + k);
      }
    }
  } else if (v > 1 && Form(v - 1) == "te") {
    if (e < v - 2) {
      MoveAfter(e, v - 1);
      MoveAfter(e + 1, v);
    }
  } else if (c.VerbPart == 1 && c.Code == kSubordinateClause && Form(v + 1) == "te" && followingVerb(v + 2)) {
    // "voordat u de uitvoer probeert te veranderen": the te-infinitive goes
    // with its finite verb ("before you try to change the output").
    MoveAfter(e, v);
    MoveAfter(e + 1, v + 1);
    MoveAfter(e + 2, v + 2);
  } else if (c.VerbPart == 1) {
    MoveAfter(e, v);
  }
}

// A word of the clause that names a time still to come: "morgen" (as the
// time word, not the noun "morning"), "overmorgen", "straks", "volgende
// week".
bool IsFutureTimeWord(long i) {
  if (IsOneOf(Form(i), {"morgen", "overmorgen", "straks", "binnenkort"})) return MarkAt(i).view() == "t";
  if (IsOneOf(Form(i), {"volgende week", "volgende maand", "volgend jaar"})) return true;
  return IsOneOf(Form(i), {"volgende", "volgend"}) && IsOneOf(Form(i + 1), {"week", "maand", "jaar"});
}

// A "dat" clause in the present with a future time word speaks of the
// future, which English says with "will": "dat hij morgen komt" -> "that he
// will come tomorrow". Clauses of condition and time ("als hij morgen
// komt") keep the present, as English does. Only a plain main verb that
// stands alone, and only in a clause without a negation other than a
// "niet" right before the verb (whose "do" form would not fit).
void FutureInThatClause(const ClauseCells& c) {
  if (c.ClauseStart <= 1 || Form(c.ClauseStart) != "dat") return;
  if (c.VerbWord <= c.ClauseStart || c.VerbPart != 1 || c.FinalVerbWord != 0) return;
  const long v = c.VerbWord;
  const TTranslationPart& verb = PartOf(v, 1);
  const char tense = verb.TensePairs[1].Tense;
  const char kind = verb.AuxiliaryKind();
  if (Code(v) != "v" || !(tense == '1' || tense == '2' || tense == '3')) return;
  if (!(kind == '\0' || kind == 'H' || kind == 'S' || kind == '&') || verb.DictionaryText.Empty()) return;
  const long limit = c.NextStart != 0 ? c.NextStart - 1 : WordCount - 1;
  bool future = false;
  // "dat zij morgen niet komt": a "niet" right before the verb goes into
  // the future form ("that she will not come tomorrow").
  long niet = 0;
  for (long i = c.ClauseStart; i <= limit; ++i) {
    if (Form(i) == "niet" && i == v - 1 && niet == 0) {
      niet = i;
      continue;
    }
    if (IsOneOf(Form(i), {"niet", "geen", "nooit"})) return;
    future = future || IsFutureTimeWord(i);
  }
  if (!future) return;
  KeepFirstReading(ToI16(v));
  TReading* r = FirstReadingOf(v);
  if (r == nullptr) return;
  if (niet != 0) MakeSilent(niet);
  std::string text = niet != 0 ? "will not " : "will ";
  text += r->Parts[1].DictionaryText.view();
  SetPartText(ToI16(v), 1, *r, text);
}

// A sentence-initial "als" clause is a condition ("if") by default. It
// speaks of a time or a repeated event ("when") when its finite verb is in
// the simple past ("Als hij thuiskwam, at hij" -> "When he came home, he
// ate") or when the main clause after it says the event recurs ("Als u
// inlogt, ziet u altijd ..." -> "When you log in, you always see ...").
// "was", "waren", "had", "hadden" and a "zou" in the main clause mostly
// state something contrary to fact ("Als ik tijd had, zou ik ..."), so
// those keep "if", as does a "zou" in the "als" clause itself.
void WhenForTimeClause(const ClauseCells& c) {
  const std::string_view text = PartOf(1, 1).Text.view();
  if (c.ClauseStart != 1 || Form(1) != "als" || !(text == "if" || text == "If")) return;
  if (c.NextStart <= 2 || c.VerbWord <= 1 || c.VerbWord >= c.NextStart || Code(c.VerbWord) != "v") return;
  const TTensePair pair = PartOf(c.VerbWord, c.VerbPart).TensePairs[1];
  const bool past = pair.Tense == '0' && pair.Person != '0';
  if (past && IsOneOf(Form(c.VerbWord), {"was", "waren", "had", "hadden"})) return;
  // "Als hij het zou moeten lezen": a "zou" in the "als" clause supposes.
  if (IsOneOf(Form(c.VerbWord), {"zou", "zouden"})) return;
  bool recurring = false;
  for (long i = c.NextStart; i <= WordCount; ++i) {
    if (IsOneOf(Form(i), {"zou", "zouden", "als"})) return;
    recurring = recurring || IsOneOf(Form(i), {"altijd", "telkens", "meestal", "gewoonlijk"});
  }
  if (!past && !recurring) return;
  const std::string when = text == "If" ? "When" : "when";
  for (TReading* r = FirstReadingOf(1); r != nullptr; r = r->Next) SetPartText(1, 1, *r, when);
}

}  // namespace

void ClauseFinishingRules(std::uint8_t code, std::uint8_t previousCode, std::uint8_t clauseStart,
                          std::uint8_t subjectWord, std::uint8_t subjectStart, std::int16_t verbWord,
                          std::int16_t verbPart, std::int16_t finalVerbWord, std::uint8_t& nextStart) {
  // "omdat u het bestand gewijzigd hebt": the clause transfer puts the
  // singular auxiliary before its participle but hands on the participle as
  // the clause's verb, and the rules below would move it alone ("because
  // you changed the file have"). The finite auxiliary before it is the verb,
  // the participle the group's end, as with a plural auxiliary.
  if (code == kSubordinateClause && verbPart == 1 && verbWord > clauseStart && verbWord == finalVerbWord &&
      (PartOf(verbWord, 1).ParticipleKind() == 'g' || PartOf(verbWord, 1).ParticipleKind() == 'G') &&
      Code(verbWord - 1) == "v" &&
      IsOneOf(Form(verbWord - 1), {"heeft", "hebt", "heb", "had", "is", "ben", "bent", "was", "wordt", "werd"}) &&
      verbWord - 1 > subjectWord) {
    // ("indien er geen waarde opgegeven werd": the negation stage makes a
    // clause with "er geen" a passive of its own.)
    bool geen = false;
    for (long i = clauseStart; i < verbWord; ++i) geen = geen || Form(i) == "geen";
    if (!geen) --verbWord;
  }
  const ClauseCells c{code,     previousCode, clauseStart,   subjectWord, subjectStart,
                      verbWord, verbPart,     finalVerbWord, nextStart};
  FutureInThatClause(c);
  WhenForTimeClause(c);
  if (YesNoQuestion(c)) return;
  if (QuestionWordQuestion(c)) return;
  if (SubjectBeforeVerb(c)) return;
  VerbAfterSubject(c);
}

}  // namespace zr
