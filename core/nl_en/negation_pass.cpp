#include "core/nl_en/negation_pass.h"

#include <initializer_list>
#include <string_view>

#include "core/model/rule_trace.h"
#include "core/base/short_string.h"
#include "core/model/clause_scans.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::HasPart;
using grammar::IsCode;

namespace {

enum class Negation { None, Niet, Geen, NogNiet };

Negation NegationOf(std::int16_t w) {
  const ShortString<40>& form = FormAt(w);
  if (form == "niet") return Negation::Niet;
  // "geen" made the head of its phrase ("geen ervan": none of them) says its
  // negation itself.
  if (form == "geen") return IsCode(GrammarCodeAt(w, 1), 'n') ? Negation::None : Negation::Geen;
  if (form == "nog niet") return Negation::NogNiet;
  return Negation::None;
}

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

bool CodeIs(std::int16_t w, std::int16_t k, char c) { return IsCode(GrammarCodeAt(w, k), c); }
bool IsVerbOrAuxiliaryCode(const ShortString<2>& code) { return IsCode(code, 'v') || IsCode(code, 'w'); }

char AuxiliaryKindAt(std::int16_t w, std::int16_t k) { return PartAt(w, k).AuxiliaryKind(); }

void SetRole(std::int16_t w, std::string_view role) {
  if (TReading* r = FirstReadingOf(w)) r->Role = role;
}

// Part k of the word's first reading gets the text with the word's
// capitals and quote marks; "*" is stored as it is, because a silenced word
// must write nothing, not a stray quote mark.
void SetText(std::int16_t w, std::int16_t k, std::string_view text) {
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  if (text == "*") {
    r->Parts[k].Text = "*";
  } else {
    SetPartText(w, k, *r, text);
  }
}

// To empty a word: its first reading only, and the parts from `from` on
// write nothing and pass as adverbials (the NUL code).
void EmptyWord(std::int16_t w, int from) {
  KeepFirstReading(w);
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  for (int k = from; k <= r->PartsAllocated && k <= kMaxParts; ++k) {
    r->Parts[k].Text.Clear();
    r->Parts[k].GrammarCode = kNulCode;
  }
}

// "geen" before a noun is the English indefinite article after the
// negated verb: "an" before a vowel.
std::string_view ArticleFor(std::int16_t next) {
  const ShortString<29>& text = PartAt(next, 1).Text;
  return !text.Empty() && IsVowelLetter(text.First()) ? "an" : "a";
}

// English nouns of substance that take no article: "does not drink
// coffee", not "a coffee". The dictionary carries no countability, so the
// common ones are named here.
bool IsMassNoun(std::int16_t head, std::int16_t part) {
  if (!CodeIs(head, part, 'n')) return false;
  const Str255 text = GetPartText(head, PartAt(head, part));
  return IsOneOf(text.view(), {"coffee", "tea", "water", "milk", "beer", "wine", "bread", "money", "meat", "cheese",
                               "music", "news", "rain", "time", "soup", "sugar"});
}

// A new word at position `at` that says "not". In a full table nothing can
// be inserted; the negation then stays on the negation word itself as
// "no", so that it is never lost.
bool InsertNotAt(std::int16_t at, std::int16_t negationWord) {
  if (!InsertWord(at)) {
    SetText(negationWord, 1, "no");
    return false;
  }
  SetText(at, 1, "not");
  return true;
}

// The English do-support form for a verb part: "did not" for a past form,
// "does not" for the third person singular, "do not" otherwise.
std::string_view DoSupportText(const TTranslationPart& verb, bool thirdPersonOfClassFour) {
  const TTensePair pair = verb.TensePairs[1];
  if (pair.Tense == '0' && pair.Person != '0') return "did not";
  if (pair.Tense == '3' && (pair.Person == '1' || (thirdPersonOfClassFour && pair.Person == '4'))) return "does not";
  return "do not";
}

// After "did" or "does" the verb goes back to its dictionary form: "did not
// come", not "did not came".
void ReturnVerbToDictionaryForm(std::int16_t verbWord, std::int16_t k) {
  for (TReading* r = FirstReadingOf(verbWord); r != nullptr; r = r->Next) {
    if (HasPart(*r, k) && IsCode(r->Parts[k].GrammarCode, 'v')) {
      SetPartText(verbWord, k, *r, r->Parts[k].DictionaryText.view());
    }
  }
}

// When a word was put in front of a sentence-initial verb, the new first
// word gets the sentence's capital.
void GiveSentenceCapital(std::int16_t w) {
  if (TWordSlot* slot = IsWordInSentence(w) ? &Sentence[w] : nullptr; slot != nullptr && slot->Decoration % 3 == 0) {
    slot->Decoration = static_cast<std::uint8_t>(slot->Decoration + kDecorationCaseCapitalised);
  }
}

// ---- Sweep 1, rule 1: "niet te" after "om" ----------------------------------

// Walking back from word w, the word "om" comes before any verb part; the
// walk must not reach the sentence start or a word without analysis.
bool OmBeforeVerb(std::int16_t w) {
  std::int16_t c = w;
  std::int16_t ck = 1;
  std::int16_t status = kStepMoved;
  for (;;) {
    PrevPosition(c, ck, status);
    if (status != kStepMoved) return false;
    if (FormAt(c) == "om") return true;
    if (IsVerbOrAuxiliaryCode(GrammarCodeAt(c, ck))) return false;
  }
}

// "om het niet te doen": "not" stays before the infinitive ("not to do").
void NietTeAfterOm(std::int16_t w) {
  if (FormAt(w) != "niet" || RoleAt(w) == "+") return;
  const bool teNext = FormAt(w + 1) == "te" && CodeIs(w + 2, 1, 'v');
  const bool teAfterEmptyWord =
      w < WordCount - 3 && FormAt(w + 1).Empty() && FormAt(w + 2) == "te" && CodeIs(w + 3, 1, 'v');
  if (!teNext && !teAfterEmptyWord) return;
  if (!OmBeforeVerb(w)) return;
  EmptyWord(w, 2);
  SetRole(w, "+");
  SetText(w, 1, "not");
}

// ---- Sweep 1, rule 2: placement ----------------------------------------------

// Step 1: walking back from the negation to the verb it negates. True when
// the walk stopped on a verb part ("v", "w") or the word "er is", with
// (c, ck) there; false when the negation has no verb before it in its
// clause.
bool SearchVerbBackward(std::int16_t w, std::int16_t& c, std::int16_t& ck) {
  c = w;
  ck = 1;
  std::int16_t status = kStepMoved;
  for (;;) {
    PrevPosition(c, ck, status);
    if (status == kStepAtEdge) return false;
    const ShortString<2>& code = GrammarCodeAt(c, ck);
    if (IsVerbOrAuxiliaryCode(code)) return true;
    if (IsCode(code, '2')) return false;
    const ShortString<40>& form = FormAt(c);
    if (form == "er is") return true;
    // "geeft dat niet op": "dat" or "die" as the object between its finite
    // verb and the negation opens no clause (after an infinitive, "op te
    // waarderen die niet ...", it is the relative pronoun; a form in "-en"
    // is taken for the finite verb only near the clause start).
    const bool objectAfterVerb = IsCode(code, 'n') && c + 1 == w && c > 2 &&
                                 IsVerbOrAuxiliaryCode(GrammarCodeAt(c - 1, 1)) && FormAt(c - 2) != "te" &&
                                 (c <= 4 || !FormAt(c - 1).view().ends_with("en"));
    if (IsOneOf(form.view(), {",", "en", "niet"}) || (IsOneOf(form.view(), {"dat", "die"}) && !objectAfterVerb)) {
      return false;
    }
    // So does a relative "waarin", "waarvan", ... after its noun ("een
    // programma waarmee hij de bestanden niet kopieert": the negation is
    // the relative clause's, not the main verb's).
    if (IsWaarRelativeAt(c)) return false;
    if (form == "als" && HasVerbAfter(w)) return false;
    if (IsCode(code, 'r') && !CodeIs(c + 1, 1, 'n')) return false;
  }
}

// Step 2: "geen" after a modal's infinitive ("kan geen geld geven") or
// before a verb that closes its clause with a particle is placed forward.
bool GeenSkipsBackwardCase(std::int16_t w, std::int16_t c, std::int16_t ck) {
  const bool verbAfterModal = CodeIs(c, ck, 'v') && CodeIs(c - 1, 1, 'v') && AuxiliaryKindAt(c - 1, 1) == 'm';
  return verbAfterModal || ParticleVerbClosesClause(w);
}

// Step 3: the negation is handled; the verb to negate is the finite one of
// a modal group ("wil niet komen" -> "wil") or of "zou hebben/worden/zijn".
void MarkHandledAndAdjustVerb(std::int16_t w, std::int16_t& c, std::int16_t& ck) {
  EmptyWord(w, 2);
  SetRole(w, "+");
  const ShortString<2>& role = RoleAt(c);
  const bool governedByModal = role == "m" || (role == "+" && PartAt(c, 1).TensePairs[1].Is('0', '0'));
  if (c > 1 && governedByModal && CodeIs(c - 1, 1, 'v') && AuxiliaryKindAt(c - 1, 1) == 'm') {
    c = static_cast<std::int16_t>(c - 1);
  } else if (c > 2 && IsOneOf(FormAt(c - 1).view(), {"hebben", "worden", "zijn"}) &&
             (LemmaAt(c - 2) == "zull" || FormAt(c - 2) == "zou" || FormAt(c - 2) == "zouden")) {
    c = static_cast<std::int16_t>(c - 2);
  }
  ck = 1;
}

// Step 4: verbs that English negates themselves: "to be", "will", the
// modals, the passive's "worden" (its past "werd", "werden" has a lemma of
// its own), "er is".
bool IsAuxiliaryForNegation(std::int16_t c, std::int16_t ck) {
  const ShortString<40>& lemma = LemmaAt(c);
  const ShortString<40>& form = FormAt(c);
  if (lemma == "zijn" || form.StartsWith("zijn ") || lemma == "zull") return true;
  if (AuxiliaryKindAt(c, ck) == 'm' && !IsWillenLemma(lemma.view())) return true;
  return form == "er is" || lemma == "er zijn" || lemma == "word" || lemma == "werd" || form == "zou" ||
         form == "zouden";
}

bool FollowsZullOrHebb(std::int16_t c) { return c > 1 && (LemmaAt(c - 1) == "zull" || LemmaAt(c - 1) == "hebb"); }

// Step 4, auxiliary: "is niet" -> "is not", "heeft geen auto gehad" -> "has
// not had a car", "zal niet" -> "will not".
void NegateAuxiliary(std::int16_t w, Negation n, std::int16_t c) {
  const Str255 t = GetPartText(c, PartAt(c, 1));
  if (t == "have been" || t == "had been" || t == "has been") {
    SetText(w, 1, n == Negation::Geen ? ArticleFor(w + 1) : std::string_view("*"));
    const std::string_view negated = t == "have been"  ? "have not been"
                                     : t == "had been" ? "had not been"
                                                       : "has not been";
    SetText(c, 1, negated);
    return;
  }
  if (n == Negation::Geen) {
    SetText(w, 1, ClassCodeAt(w + 1, 1) == "2" ? std::string_view("*") : ArticleFor(w + 1));
    if (FollowsZullOrHebb(c)) {
      InsertNotAt(c, w);
    } else if (c + 1 < w) {
      InsertNotAt(static_cast<std::int16_t>(c + 1), w);
    } else {
      SetText(w, 1, "no");
    }
    return;
  }
  if (n == Negation::Niet) SetText(w, 1, "not");
  // "niet" and "nog niet"
  if (ReadingAt(w).PartsAllocated == 2) SetText(w, 2, "yet");
  if (FollowsZullOrHebb(c)) {
    MoveWordAfter(static_cast<std::int16_t>(c - 1), w);
  } else if (w > c + 1 && FormAt(w - 1) != "het") {
    MoveWordAfter(c, w);
  }
}

// Do-support after a backward search: "hij komt niet" -> "he does not
// come", "hij had geen auto" -> "he had no car", "zag geen man" -> "did not
// see a man".
void DoSupportBackward(std::int16_t w, Negation n, std::int16_t c, std::int16_t ck) {
  const bool sentenceCapital = c == 1 && DecorationAt(1) % 3 == kDecorationCaseCapitalised;
  if (n == Negation::NogNiet) {
    // "Hij werkt nog niet", "Hij leest het boek nog niet": "does not" comes
    // before the verb, and "yet" closes the clause, after the verb, its
    // object and its prepositional phrases ("does not work in the garden
    // yet").
    if (!InsertWord(c)) {
      MoveWordAfter(static_cast<std::int16_t>(c - 1), w);
    } else {
      const auto yet = static_cast<std::int16_t>(w + 1);
      SetText(yet, 1, "yet");
      auto end = static_cast<std::int16_t>(yet + 1);
      while (end < WordCount && !IsOneOf(FormAt(end).view(), {",", ";", ":", "(", ")", "te", "om"}) &&
             !IsCode(GrammarCodeAt(end, 1), '2') && !IsCode(GrammarCodeAt(end, 1), 'c') &&
             !IsVerbOrAuxiliaryCode(GrammarCodeAt(end, 1)) && !IsCode(GrammarCodeAt(end, 1), 's')) {
        ++end;
      }
      if (end > yet + 1) MoveWordBefore(end, yet);
    }
  } else if (n != Negation::Geen) {
    MoveWordAfter(static_cast<std::int16_t>(c - 1), w);
  } else {
    if (LemmaAt(c) == "hebb") {
      SetText(w, 1, "no");
      return;
    }
    std::int16_t head = 0;
    std::int16_t headPart = 0;
    const bool headFound = !ScanNounPhrase(w, head, headPart);
    const bool pluralHead = headFound && ClassCodeAt(head, headPart) == "2";
    const bool massHead = headFound && IsMassNoun(head, headPart);
    const bool noArticle = (CodeIs(w + 1, 1, 'a') && ClassCodeAt(w + 1, 1) == "3") || pluralHead || massHead ||
                           GetPartText(static_cast<std::int16_t>(w + 1), PartAt(w + 1, 1)) == "some";
    SetText(w, 1, noArticle ? std::string_view("*") : ArticleFor(w + 1));
    if (!InsertNotAt(c, w)) return;
  }
  if (sentenceCapital) GiveSentenceCapital(1);
  // The word now at c says "do not" before the verb now at c + 1.
  const TTranslationPart& verb = PartAt(c + 1, ck);
  const std::string_view text = verb.ParticipleKind() == 'f' ? std::string_view("not") : DoSupportText(verb, true);
  if (TReading* d = FirstReadingOf(c)) d->Parts[1].GrammarCode = "v";
  SetText(c, 1, text);
  if (text == "did not" || text == "does not") ReturnVerbToDictionaryForm(static_cast<std::int16_t>(c + 1), ck);
}

// A "do", "does" or "did" that the clause transfer inserted for a question
// stands before the main verb at c, with no other verb between.
bool QuestionDoBefore(std::int16_t c) {
  for (std::int16_t k = static_cast<std::int16_t>(c - 1); k >= 1; --k) {
    const Str255 text = GetPartText(k, PartAt(k, 1));
    if (FormAt(k).Empty() && (text == "do" || text == "does" || text == "did" || text == "Do" || text == "Does" ||
                              text == "Did")) {
      return true;
    }
    if (IsVerbOrAuxiliaryCode(GrammarCodeAt(k, 1)) || FormAt(k) == "," || IsCode(GrammarCodeAt(k, 1), '2')) {
      return false;
    }
  }
  return false;
}

// Step 4, main verb.
void NegateMainVerb(std::int16_t w, Negation n, std::int16_t c, std::int16_t ck) {
  const char kindBefore = AuxiliaryKindAt(c - 1, 1);
  const bool auxiliaryBefore =
      c > 1 && (kindBefore == 'h' || kindBefore == 's' || kindBefore == 'w' || FormAt(c - 1) == "zijn er");
  if (auxiliaryBefore) {
    if (n == Negation::Geen) {
      SetText(w, 1, ArticleFor(w + 1));
      InsertNotAt(c, w);
    } else {
      SetText(w, 1, "not");
      if (n == Negation::NogNiet && ReadingAt(w).PartsAllocated == 2) SetText(w, 2, "yet");
      MoveWordAfter(static_cast<std::int16_t>(c - 1), w);
    }
    return;
  }
  const char kind = AuxiliaryKindAt(c, ck);
  // "hebben" as the main verb, with nothing between it and "geen": "he has
  // no car", "they have no children".
  if (kind == 'h' && n == Negation::Geen && w == c + 1 && !HasVerbAfter(w)) {
    SetText(w, 1, "no");
    return;
  }
  if (kind == 'h' || kind == 's') {
    if (n == Negation::Geen) {
      SetText(w, 1, ArticleFor(w + 1));
      InsertNotAt(static_cast<std::int16_t>(c + 1), w);
    } else {
      SetText(w, 1, "not");
      // "heeft het nog niet gelezen": has not yet read it
      if (n == Negation::NogNiet && ReadingAt(w).PartsAllocated == 2) SetText(w, 2, "yet");
      MoveWordAfter(c, w);
    }
    return;
  }
  // "Waarom werkt hij niet?": the question already has its "does" before
  // the subject; the negation is "not" before the main verb ("Why does he
  // not work?"), and "geen" is "no".
  if (QuestionDoBefore(c)) {
    if (n == Negation::Geen) {
      SetText(w, 1, "no");
    } else {
      SetText(w, 1, "not");
      MoveWordAfter(static_cast<std::int16_t>(c - 1), w);
    }
    return;
  }
  DoSupportBackward(w, n, c, ck);
}

// Step 5: no verb before the negation in its clause; the one after it.
bool SearchVerbForward(std::int16_t w, std::int16_t& c, std::int16_t& ck) {
  c = static_cast<std::int16_t>(w + 1);
  ck = 1;
  std::int16_t status = kStepMoved;
  for (;;) {
    const ShortString<2>& code = GrammarCodeAt(c, ck);
    if (IsVerbOrAuxiliaryCode(code) || IsCode(code, 'r') || FormAt(c) == ",") return true;
    Str255 plain;
    GetPlainFirstWord(c, plain);
    if (plain == "en" && !NounFollowedByVerb(c)) return true;
    NextPosition(c, ck, status);
    if (status == kStepAtEdge) return false;
  }
}

// Step 6.5: a main verb after the negation: the negation word itself
// becomes "do not", "does not" or "did not"; a "geen" noun that closes the
// clause with its verb is put around the verb ("geen man komt" -> "man does
// not come").
void DoSupportForward(std::int16_t w, Negation n, std::int16_t c, std::int16_t ck) {
  const std::string_view text = DoSupportText(PartAt(c, ck), false);
  // The verb's own text is at part ck, so that is the part that goes back
  // to its dictionary form.
  if (text == "did not" || text == "does not") ReturnVerbToDictionaryForm(c, ck);
  KeepFirstReading(w);
  SetText(w, 1, text);
  if (c == WordCount - 1 && n == Negation::Geen && CodeIs(w + 1, 1, 'n')) {
    if (PartAt(w + 1, 1).TensePairs[1].Tense == '1') {
      MoveWordBefore(c, w);
    } else {
      MoveWordAfter(w, c);
    }
  }
}

void AppendToPartOneOfBe(std::int16_t c, std::string_view text) {
  for (TReading* r = FirstReadingOf(c); r != nullptr; r = r->Next) {
    if (r->Parts[1].DictionaryText == "be") r->Parts[1].Text += text;
  }
}

// Step 6: the forward cases, the first that applies.
void NegateForward(std::int16_t w, Negation n, std::int16_t c, std::int16_t ck) {
  const TTranslationPart& part = PartAt(c, ck);
  const bool partIsVerb = IsCode(part.GrammarCode, 'v');
  // 1
  if (n == Negation::Geen) {
    if (partIsVerb && part.AuxiliaryKind() == 'm' && CodeIs(c + 1, ck, 'v')) return;
    if (partIsVerb && LemmaAt(c) == "zijn" && c == WordCount - 1) return;
    if (ParticleVerbClosesClause(w)) return;
  }
  const TReading& verb = ReadingAt(c);
  const bool partOneIsBe = verb.Parts[1].DictionaryText == "be";
  // 2
  if (n == Negation::NogNiet) {
    SetRole(w, "+");
    if (verb.PartsAllocated == 1 && partOneIsBe) {
      MoveWordBefore(static_cast<std::int16_t>(c + 1), w);
    } else if (verb.PartsAllocated > 1 && partOneIsBe) {
      AppendToPartOneOfBe(c, " not yet");
      EmptyWord(w, 1);
      MoveWordAfter(w, c);
    }
    return;
  }
  // 3
  // A "niet" right before a "be" of one part goes after it as a word of its
  // own: the text is the same, and formatting around the negation keeps its
  // word ("<em>niet</em> geactiveerd is": "is <em>not</em> started").
  if (partOneIsBe && n == Negation::Niet && verb.PartsAllocated == 1 && w == c - 1) {
    SetRole(w, "+");
    KeepFirstReading(w);
    SetText(w, 1, "not");
    MoveWordBefore(static_cast<std::int16_t>(c + 1), w);
    return;
  }
  if (partOneIsBe) {
    AppendToPartOneOfBe(c, " not");
    EmptyWord(w, 1);
    SetRole(w, "+");
    return;
  }
  // 4
  if (n == Negation::Niet && CodeIs(w + 1, 1, 'a') && FormAt(c - 1) == "te" &&
      (c == WordCount - 1 || CodeIs(c + 1, 1, '2'))) {
    SetRole(w, "+");
    KeepFirstReading(w);
    SetText(w, 1, "not");
    return;
  }
  // 5
  const char kind = part.AuxiliaryKind();
  const bool mainVerbKind = kind == 'H' || kind == 'S' || kind == '&' || kind == '\0';
  const bool wantsWill = kind == 'm' && IsWillenLemma(LemmaAt(c).view()) && verb.Parts[1].DictionaryText == "want";
  if (mainVerbKind || wantsWill) {
    DoSupportForward(w, n, c, ck);
    return;
  }
  // 6
  MoveWordBefore(static_cast<std::int16_t>(c + 1), w);
}

// "false (niet waar)": a negation inside brackets with no verb of its own
// negates the words beside it there, never a verb outside the brackets.
bool InsideVerblessBrackets(std::int16_t w) {
  std::int16_t open = 0;
  for (std::int16_t k = static_cast<std::int16_t>(w - 1); k >= 1; --k) {
    if (FormAt(k) == ")") return false;
    if (FormAt(k) == "(") {
      open = k;
      break;
    }
  }
  if (open == 0) return false;
  for (std::int16_t k = static_cast<std::int16_t>(open + 1); k <= WordCount; ++k) {
    if (FormAt(k) == ")") return true;
    if (IsVerbOrAuxiliaryCode(GrammarCodeAt(k, 1))) return false;
  }
  return false;
}

// A "geen" that opens its clause, at the sentence's start or right after
// a subordinator, before a noun or an adjective: it begins the subject.
bool GeenOpensSubject(std::int16_t w) {
  const bool opensClause = w == 1 || CodeIs(w - 1, 1, '2');
  return opensClause && w < WordCount && (CodeIs(w + 1, 1, 'n') || CodeIs(w + 1, 1, 'a'));
}

// "Er zijn geen pakketten gevonden": the clause transfer puts the participle
// right after "er zijn" and the subject "geen ..." after it. The subject
// goes before the verbs later on ("No packages have been found"): "geen" is
// "no", never a negation of the participle ("do not found").
bool GeenOpensSubjectAfterErParticiple(std::int16_t w) {
  if (!(w > 2 && w < WordCount && (CodeIs(w - 1, 1, 'v') || CodeIs(w - 1, 1, 'w')))) return false;
  const char participle = PartAt(w - 1, 1).ParticipleKind();
  return (participle == 'g' || participle == 'G') &&
         IsOneOf(FormAt(w - 2).view(), {"er is", "er zijn", "er was", "er waren"}) &&
         (CodeIs(w + 1, 1, 'n') || CodeIs(w + 1, 1, 'a'));
}

// A message line of a noun phrase, "niet" and a participle, with no verb
// besides and no stop ("Waarde niet opgegeven", "Locatie niet gevonden:
// %s"): English says it so, "Value not specified", not as a past tense.
bool NegatesStatusParticiple(std::int16_t w) {
  const auto p = static_cast<std::int16_t>(w + 1);
  if (w < 2 || p >= WordCount || !(FormAt(WordCount).Empty() || FormAt(WordCount) == ":")) return false;
  const TTranslationPart& part = PartAt(p, 1);
  if (!IsCode(part.GrammarCode, 'v') || !(part.FeatureChars[3] == 'g' || part.FeatureChars[3] == 'G')) return false;
  // (An infinitive that opens with "ge", "niet gebruiken", is an
  // instruction: its English is no participle.)
  const std::string_view english = part.Text.view();
  if (!(english.ends_with("ed") || english.ends_with("en") || english.ends_with("wn") ||
        IsOneOf(part.Text,
                {"found", "made", "built", "sent", "done", "set",    "put",     "kept",   "held",   "lost",
                 "left",  "read", "run",   "cut",  "shut", "bought", "brought", "caught", "taught", "thought"}))) {
    return false;
  }
  for (std::int16_t k = 1; k < WordCount; ++k) {
    if (k != p && IsVerbOrAuxiliaryCode(GrammarCodeAt(k, 1))) return false;
    if (FormAt(k) == "," || FormAt(k) == "." || FormAt(k) == ";") return false;
  }
  return true;
}

void PlaceNegation(std::int16_t w) {
  const Negation n = NegationOf(w);
  std::int16_t c = w;
  std::int16_t ck = 1;
  if (InsideVerblessBrackets(w) || (n == Negation::Niet && NegatesStatusParticiple(w))) {
    SetRole(w, "+");
    SetText(w, 1, n == Negation::Geen ? "no" : n == Negation::NogNiet ? "not yet" : "not");
    return;
  }
  if (n == Negation::Geen && GeenOpensSubjectAfterErParticiple(w)) {
    KeepFirstReading(w);
    SetText(w, 1, "no");
    SetRole(w, "+");
    return;
  }
  if (SearchVerbBackward(w, c, ck) && !(n == Negation::Geen && GeenSkipsBackwardCase(w, c, ck))) {
    MarkHandledAndAdjustVerb(w, c, ck);
    if (IsAuxiliaryForNegation(c, ck)) {
      NegateAuxiliary(w, n, c);
    } else {
      NegateMainVerb(w, n, c, ck);
    }
    return;
  }
  if (!SearchVerbForward(w, c, ck)) return;
  if (n == Negation::Geen && GeenOpensSubject(w)) {
    // The noun phrase "geen ..." is the clause's subject: English keeps the
    // verb as it is and says "no" ("indien geen pakketten opgegeven
    // werden": if no packages were specified).
    KeepFirstReading(w);
    SetText(w, 1, "no");
    SetRole(w, "+");
    return;
  }
  NegateForward(w, n, c, ck);
}

// ---- Sweep 1, rule 3: adjective or adverb, article -------------------------------

// Whether word w stands as the predicate right after a copula ("is
// gelijk", "de versies zijn gelijk, dus"): at the clause's end or before a
// conjunction it is the adjective, "equal", not an adverb. Before a
// preposition it may be an adverb ("werd geleidelijk aan zijn coauteur").
bool PredicateAfterCopula(std::int16_t w) {
  // "is het soms onmogelijk om ...", "is het ook nuttig om ...": before an
  // om-group the word after the copula, its "het" and adverbs is the
  // predicate, "impossible to", not an adverb.
  if (w + 1 < WordCount && FormAt(w + 1) == "om") {
    auto k = static_cast<std::int16_t>(w - 1);
    while (k > 1 && k >= w - 2 && CodeIs(k, 1, 'd') && ReadingCountAt(k) == 1) --k;
    if (k > 1 && FormAt(k) == "het") --k;
    if (k >= 1 && k < w - 1 && IsCopulaForm(FormAt(k).view())) return true;
  }
  if (!IsCopulaForm(FormAt(w - 1).view())) return false;
  // An adverb the analysis moved after a "te" infinitive ("om precies te
  // zijn": to be exact) keeps its reading.
  if (w > 2 && FormAt(w - 2).view() == "te") return false;
  if (w + 1 >= WordCount) return true;
  const std::string_view g = GrammarCodeAt(w + 1).view();
  return g.empty() || g == "c" || FormAt(w + 1).view() == "." || FormAt(w + 1).view() == ",";
}

// "Hier is het mogelijk om ...", "Dat maakt het mogelijk voor ...",
// "Daarom is het belangrijk": "het" right after a finite copula or "maken"
// and before a bare adjective that no noun follows is the clause's pronoun
// (Here it is possible to, That makes it possible for), not the article of a
// noun left out. Before a noun Dutch inflects the adjective after "het" ("het
// nieuwe bestand"); an uninflected one there ("het standaard pakket") still
// has its noun after it.
bool HetBeforeBarePredicate(std::int16_t w) {
  if (!(w > 1 && FormAt(w) == "het")) return false;
  const std::string_view verb = FormAt(w - 1).view();
  if (!IsCopulaForm(verb) && !IsOneOf(verb, {"maakt", "maken", "maakte", "maakten"})) return false;
  const auto adjective = static_cast<std::int16_t>(w + 1);
  if (!(adjective < WordCount && CodeIs(adjective, 1, 'a') && !FormAt(adjective).view().ends_with("e"))) return false;
  const auto after = static_cast<std::int16_t>(w + 2);
  return after >= WordCount || !(CodeIs(after, 1, 'n') || CodeIs(after, 1, 'a'));
}

void SettleAdjectiveAdverbOrArticle(std::int16_t w) {
  const bool severalReadings = ReadingCountAt(w) > 1;
  if (w < WordCount && severalReadings && ReadingsCoverCodes(2, w, 1, "a", "d")) {
    const auto next = static_cast<std::int16_t>(w + 1);
    // A demonstrative or "het" standing as a pronoun takes no adjective:
    // "mag slechts twee machines dat doen" keeps the adverb "only".
    const std::string_view f = FormAt(next).view();
    const bool pronoun = f == "dat" || f == "dit" || f == "het" || f == "die" || f == "deze";
    if (CodeIs(next, 1, 'n') && ReadingsMatchFirst(next) && !pronoun) {
      DropReadingsOfOriginalClass(w, 'd');
    } else if (CodeIs(next, 1, 'v') && ReadingsMatchFirst(next)) {
      DropReadingsOfOriginalClass(w, 'a');
    } else if (CodeIs(next, 1, 'd') && FormAt(next).Empty() && ReadingCountAt(next) == 1) {
      DropReadingsOfOriginalClass(w, 'a');
    } else if (w > 1 && PredicateAfterCopula(w)) {
      PreferReadingOfClass(w, 'a');
    } else {
      PreferReadingOfClass(w, 'd');
    }
    return;
  }
  if (severalReadings && HetBeforeBarePredicate(w)) {
    KeepReadingsOfClassOrMarked(w, 'n');
    return;
  }
  if (severalReadings && ReadingAt(w).PartsAllocated == 1 && HasPartOfClass(w, "t") &&
      (CodeIs(w + 1, 1, 'n') || CodeIs(w + 1, 1, 'a')) && ReadingsMatchFirst(static_cast<std::int16_t>(w + 1))) {
    KeepReadingsOfClassOrMarked(w, 't');
  }
}

// ---- Sweep 1, rule 4: auxiliary or main verb ----------------------------------------

void SettleAuxiliaryOrMainVerb(std::int16_t w) {
  if (ReadingCountAt(w) > 1 && IsVerbOrAuxiliaryCode(GrammarCodeAt(w, 1))) KeepVerbReadingsAt(w, 1);
  const TReading* first = FirstReadingOf(w);
  if (first == nullptr) return;
  std::int16_t k = 0;
  for (std::int16_t j = 1; j <= first->PartsUsed && j <= kMaxParts; ++j) {
    if (IsVerbOrAuxiliaryCode(first->Parts[j].GrammarCode)) {
      k = j;
      break;
    }
  }
  if (k == 0 || !IsAuxiliaryVerbAt(w, k) || !HasVerbPartAt(w, k)) return;
  WalkReading = FirstReadingOf(w);
  while (WalkReading != nullptr) {
    const char kind = HasPart(*WalkReading, k) ? WalkReading->Parts[k].AuxiliaryKind() : '\0';
    if (kind == 'h' || kind == 's' || kind == 'w') {
      DeleteReading(w, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

void Sweep1() {
  for (std::int16_t w = static_cast<std::int16_t>(WordCount - 1); w >= 1; --w) {
    NietTeAfterOm(w);
    if (NegationOf(w) != Negation::None && RoleAt(w) != "+") {
      PlaceNegation(w);
    } else {
      SettleAdjectiveAdverbOrArticle(w);
    }
    SettleAuxiliaryOrMainVerb(w);
  }
}

// ---- Sweep 2 ---------------------------------------------------------------------------

// "dat het duidelijk is van ..." -> "... is clear of": the copula comes
// before the predicative adjective when "van" follows it.
void ZijnBeforePredicativeAdjective(std::int16_t w) {
  if (w <= 1 || LemmaAt(w) != "zijn") return;
  const auto a = static_cast<std::int16_t>(FormAt(w - 1) == "te" ? w - 2 : w - 1);
  if (a < 1) return;
  const TReading& adjective = ReadingAt(a);
  const bool phraseStart = a == 1 || CodeIs(a - 1, 1, 'p') || CodeIs(a - 1, 1, '2') || FormAt(a - 1) == "die";
  if (adjective.PartsAllocated == 1 && IsCode(adjective.Parts[1].GrammarCode, 'a') && phraseStart &&
      FormAt(w + 1) == "van") {
    MoveWordBefore(static_cast<std::int16_t>(w + 1), a);
  }
}

bool IsPluralNounPart(const TReading& r, std::int16_t k) {
  return HasPart(r, k) && IsCode(r.Parts[k].GrammarCode, 'n') && IsCode(r.Parts[k].ClassCode, '2');
}

// A plural the dictionary gives (fourth feature NUL) is preferred to one
// made by the analysis from a singular (fourth feature "1" or "4").
void PreferDictionaryPlural(std::int16_t w, std::int16_t k) {
  if (ReadingCountAt(w) <= 1 || !IsPluralNounPart(ReadingAt(w), k)) return;
  bool dictionaryPlural = false;
  for (const TReading* r = FirstReadingOf(w); r != nullptr && !dictionaryPlural; r = r->Next) {
    dictionaryPlural = IsPluralNounPart(*r, k) && r->Parts[k].NounFeature() == '\0';
  }
  if (!dictionaryPlural) return;
  WalkReading = FirstReadingOf(w);
  while (WalkReading != nullptr) {
    const char feature = HasPart(*WalkReading, k) ? WalkReading->Parts[k].NounFeature() : '\0';
    if (IsPluralNounPart(*WalkReading, k) && (feature == '1' || feature == '4')) {
      DeleteReading(w, WalkReading);
    } else {
      WalkReading = WalkReading->Next;
    }
  }
}

void Sweep2() {
  for (std::int16_t w = 1; w <= WordCount - 1; ++w) {
    for (std::int16_t k = 1; k <= ReadingAt(w).PartsAllocated && k <= kMaxParts; ++k) {
      ZijnBeforePredicativeAdjective(w);
      PreferDictionaryPlural(w, k);
    }
  }
}

}  // namespace

bool ParticleVerbClosesClause(std::int16_t a) {
  std::int16_t w = static_cast<std::int16_t>(a + 1);
  std::int16_t k = 1;
  if (!IsWordInSentence(w) || ReadingAt(w).Source == 0) return false;
  std::int16_t status = kStepMoved;
  while (!CodeIs(w, k, 'v')) {
    NextPosition(w, k, status);
    if (status != kStepMoved) return false;
  }
  const TReading& verb = ReadingAt(w);
  if (k + 1 != verb.PartsAllocated) return false;
  const TTranslationPart& particle = verb.Parts[k + 1];
  if (!IsCode(particle.GrammarCode, 'p') || !IsCode(particle.ClassCode, '4')) return false;
  return w == WordCount - 1 || FormAt(w + 1) == "," || CodeIs(w + 1, 1, '2');
}

void NegationPass() {
  ZR_RULE("negation/first-sweep", Sweep1());
  ZR_RULE("negation/second-sweep", Sweep2());
}

}  // namespace zr
