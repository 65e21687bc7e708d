#include "core/en_nl/verb_group_pass.h"

#include <initializer_list>

#include "core/model/rule_trace.h"
#include "core/en_nl/rule_notation.h"
#include "core/en_nl/verb_group_rules.h"
#include "core/en_nl/dutch_output_passes.h"
#include "core/dictionary/context_state.h"
#include "core/en_nl/entry_points.h"
#include "core/en_nl/noun_compounds.h"
#include "core/model/cursor.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/sentence_passes.h"
#include "core/model/word_table.h"

namespace zr {

VerbGroupPassState VerbGroupWalk;

namespace {

using namespace rules;
using grammar::BeginsWith;

VerbGroupPassState& G = VerbGroupWalk;

std::int16_t W(long x) { return static_cast<std::int16_t>(x); }

char FirstChar(const ShortString<1>& field) { return field.Length() == 1 ? field[1] : '\0'; }

bool HasSeveralReadings(long x) { return Count(x) > 1; }

// x splits into A and B at part k.
bool SplitsAt(long x, long k, std::string_view a, std::string_view b) {
  return IsWordInSentence(x) && ReadingsCoverCodes(2, W(x), W(k), a, b);
}

// A word's chain has collapsed to its first reading (a pronoun's object
// form keeps only the first reading of its word).
bool OnlyFirstReadingLeft(long x) {
  const TReading* f = FirstReadingOf(x);
  return f == nullptr || f->Next == nullptr;
}

// Deletes the readings of x for which the test holds; the word keeps at
// least one reading (DeleteReading never takes the last).
template <typename Test>
void DeleteReadingsWhere(std::int16_t x, Test test) {
  TReading* r = FirstReadingOf(x);
  while (r != nullptr) {
    if (test(*r)) {
      DeleteReading(x, r);
    } else {
      r = r->Next;
    }
  }
}

// The form builder on one part, in the direction of the run; the ending it
// leaves waits in the walk's PendingEnding.
void Build(TReading& r, std::int16_t word, std::int16_t part, std::string_view mode, char classChar,
           std::int16_t number) {
  BuildDutchVerbGroup(Direction, r, word, part, mode, classChar, number, G.PendingEnding);
}

char CaseDigit(std::int16_t caseNumber) { return static_cast<char>('0' + caseNumber); }

// ---- 1. The "to" rule ---------------------------------------------------------------------

void MakeMust(TReading& to) {
  to.Form = "must";
  TTranslationPart& p = to.Parts[1];
  p.GrammarCode = "v";
  p.FeatureChars[2] = 'm';
  p.Text = "moet";
  p.EntryCode1 = "01";
  // Stem position 2 and inflection record 139: "moet", "moest".
  p.EntryCode2 = std::string_view("\x02\x8B", 2);
  p.FeatureChars[4] = 'H';
}

// ---- 3. Relative rules -----------------------------------------------------------------------

// "that" as the first word opens no relative clause: it is the pronoun or
// the determiner.
void ThatAtSentenceStart(std::int16_t w) {
  Drop(w, '6');
  Drop(w, 'r');
  // Without a noun to point at it is the subject ("That also works": "Dat
  // werkt ook", not the determiner "Die").
  if (HasSeveralReadings(w) && !IsSingularNounPhraseAfter(w)) Drop(w, 'a');
}

// No bare singular noun phrase follows: "that" is no determiner. After
// "after" the two words are one adverb ("after that" = "daarna").
void ThatBeforeNoSingularNoun(std::int16_t w) {
  if (IsSingularNounPhraseAfter(w)) return;
  if (Form(w - 1) == "after") {
    const std::int16_t after = W(w - 1);
    KeepFirstReading(after);
    KeepFirstReading(w);
    SetPartText(after, 1, First(after), kAfterThatText);
    Part1(after).GrammarCode = kNul;
    SetPartText(w, 1, First(w), kThatAfterAfterText);
    Part1(w).GrammarCode = kNul;
    return;
  }
  Drop(w, 'a');
}

// From "that" back over numbers, emptied parts and a closing bracket: the
// walk stops on the part before them.
Walk BackFromThat(std::int16_t w) {
  Walk b(w, 1);
  b.Back();
  while (!b.AtEdge() && (b.CodeIs(kNul) || b.CodeIs("u") || Form(b.word) == ")")) b.Back();
  return b;
}

// Does a noun stand before "that"?
bool NounBeforeThat(std::int16_t w) {
  const Walk b = BackFromThat(w);
  return !b.AtEdge() && b.CodeIs("n");
}

// Looking back past the noun phrase before "that": a phrase that opens the
// sentence takes no conjunction "that"; a phrase after a verb of one tense
// pair and an emptied preposition takes a relative "that".
void ThatLookBack(std::int16_t w) {
  Walk b = BackFromThat(w);
  bool startReached = false;
  const auto back = [&] {
    if (startReached) return;
    b.Back();
    if (b.AtEdge()) startReached = true;
  };
  back();
  if (!startReached && b.CodeIs("a")) {
    while (!startReached && b.CodeIs("a")) back();
    if (!startReached && b.CodeIs("d")) back();
  }
  if (!startReached && b.CodeIs("t")) back();
  if (startReached) {
    Drop(w, '6');
    return;
  }
  if (b.CodeIs("p") && b.Part().Text == "*") {
    back();
    if (!startReached && b.CodeIs("v") && b.Part().TensePairCount == 1) DropAdjectiveReadings(w);
  }
}

// A verbal word after "that" (adverbs and emptied words between): "that"
// is neither a determiner nor a conjunction.
void ThatLookAhead(std::int16_t w) {
  Walk f(w, 1);
  f.Forward();
  while (!f.AtEdge() && (GC(f.word) == "d" || GC(f.word) == kNul)) f.Forward();
  if (!f.AtEdge() && BeginsWith(GC(f.word), '4')) {
    Drop(w, 'a');
    Drop(w, '6');
  }
}

// The word before "that": after a verbal word it is a conjunction or a
// determiner, after a preposition a pronoun or determiner.
void ThatAfterWordBefore(std::int16_t w) {
  const TReading& before = ReadingAt(w - 1);
  const bool plainVerbBefore =
      BeginsWith(GC(w - 1), '4') &&
      (before.PartsAllocated < 2 || before.Parts[2].Text.Empty() || before.Parts[2].GrammarCode == "p");
  if (plainVerbBefore) {
    for (const TReading* r = before.Next; r != nullptr; r = r->Next) {
      const auto& code = r->Parts[1].GrammarCode;
      if (!BeginsWith(code, '4') && code != "r") return;
    }
    bool verbAhead = false;
    for (Walk s(w + 1, 1); !s.AtEdge(); s.Forward()) {
      if (BeginsWith(s.Code(), '4')) {
        verbAhead = true;
        break;
      }
    }
    if (verbAhead) {
      DropAdjectiveReadings(w);
    } else {
      Drop(w, '6');
      Drop(w, 'r');
    }
  } else if (GC(w - 1) == "p") {
    Drop(w, '6');
    Drop(w, 'r');
  }
}

void ThatRule(std::int16_t w) {
  if (w == 1) {
    ThatAtSentenceStart(w);
    return;
  }
  if (!HasSeveralReadings(w)) return;
  ThatBeforeNoSingularNoun(w);
  if (!HasSeveralReadings(w)) return;
  if (NounBeforeThat(w)) {
    ThatLookBack(w);
    if (!HasSeveralReadings(w)) return;
    ThatLookAhead(w);
    if (!HasSeveralReadings(w)) return;
  }
  ThatAfterWordBefore(w);
}

// "who" after a noun is the relative pronoun, elsewhere the question word.
void WhoRule(std::int16_t w) {
  Walk b(w, 1);
  b.Back();
  b.BackPast({kNul});
  if (!b.AtEdge() && GC(b.word) == "n") {
    Drop(w, 'n');
  } else {
    Drop(w, 'r');
  }
}

// A word that is a noun or a verb in a sentence without any other verb is
// the verb ("Stop!", "Look at the sky").
void NounOrVerbRule(std::int16_t w) {
  if (!Splits(w, "v", "n")) return;
  std::int16_t found = 0;
  for (std::int16_t x = W(w + 1); x <= WordCount && found == 0; ++x) {
    if (!HasNoOriginalVerb(x)) found = x;
  }
  for (std::int16_t x = W(w - 1); x >= 1 && found == 0; --x) {
    if (!HasNoOriginalVerb(x)) found = x;
  }
  if (found == 0 || Form(found) == "which") Drop(w, 'n');
}

// ---- 4. The noun-group walk ----------------------------------------------------------------

const TTranslationPart& PartHere() { return PartAt(G.Word, G.Part); }

void OpenGroup() {
  G.GroupStartWord = G.Word;
  G.GroupStartPart = G.Part;
  G.GoesOn = true;
  G.CaseSaved = false;
  G.AdjectiveSeen = false;
  G.NounSeen = false;
  G.NounCount = 0;
  G.Status = kStepMoved;
}

bool IsDeterminerAt(std::int16_t w) {
  if (GC(w) == "t") return true;
  return GC(w) == "a" && PartAt(w, 1).ClassCode == "1";
}

// Punctuation, clause words, verbal codes and a preposition that is not
// case-raising close a noun group.
bool GroupTestEnds() {
  if (G.Status == kStepAtEdge) return true;
  const TTranslationPart& p = PartHere();
  const auto& code = p.GrammarCode;
  if (code == "!!" || code == "()" || BeginsWith(code, '4') || BeginsWith(code, '8') || code == "2" || code == "6") {
    return true;
  }
  if (code == "**" && (G.NounSeen || (G.Word < WordCount && GC(G.Word + 1) == "c"))) return true;
  // A comma goes on to a noun only through a further adjective ("a big,
  // old house"); before anything else it ends the group, so a predicative
  // adjective before it takes no noun of the next clause ("Omdat de winkel
  // dicht was, gingen wij").
  if (code == "**" && G.AdjectiveSeen && G.Word < WordCount && !IsOneOf(GC(G.Word + 1), {"a", "r", "d"})) {
    return true;
  }
  // A conjunction between an adjective that no article opened and an article
  // or determiner joins two clauses or phrases, not two adjectives of one
  // noun: the adjective before it is predicative ("Het bestand is klein en de
  // map is groot"; "de grote en de kleine map" keeps its endings).
  if (code == "c" && G.AdjectiveSeen && !G.NounSeen && !IsDeterminerAt(G.GroupStartWord) && G.Word < WordCount &&
      IsDeterminerAt(G.Word + 1)) {
    return true;
  }
  // An infinitive's "to" after an adjective that no noun followed makes the
  // adjective predicative: "It is difficult to find a solution" is "Het is
  // moeilijk om een oplossing te vinden"; the infinitive's object is no
  // noun of the adjective's.
  if (code == "1" && G.AdjectiveSeen && !G.NounSeen) return true;
  return code == "p" && p.EntryCode1 != "0";
}

bool IsCaseRaisingPreposition(const TTranslationPart& p) { return p.GrammarCode == "p" && p.EntryCode1 == "0"; }

void MoveOn() {
  if (!G.GoesOn) return;
  // A case-raising preposition reached by the noun's own step is handled
  // before the walk passes it.
  if (IsCaseRaisingPreposition(PartHere()) && !G.CaseSaved) return;
  NextPosition(G.Word, G.Part, G.Status);
}

// An adjective or participle in the group: "which" as a determiner opens a
// subject; an adjective that may carry its own noun is settled by the next
// word.
void HandleAdjectivePart() {
  const std::int16_t i = G.Word;
  G.AdjectiveSeen = true;
  if (Form(i) == "which") G.CaseNumber = 1;
  if (IsAdjectiveNounAmbiguous(i)) {
    if (i < WordCount - 1 && GC(i + 1) == "n") {
      DropAdjectiveNounPairs(i);
    } else {
      DropSingleAdjectiveReadings(i);
    }
  }
}

// "of" and its like: the noun after it takes case 2, and the group's case
// comes back after that noun.
void HandleCasePreposition() {
  G.SavedCase = G.CaseNumber;
  G.CaseNumber = 2;
  G.CaseSaved = true;
}

// The part before a noun-or-verb word that decides it: a
// verb, or a subject (a first- or second-person pronoun, or a noun with
// case number 1).
bool IsVerbOrSubjectPart(const TTranslationPart& p) {
  if (p.GrammarCode == "v" || p.GrammarCode == "w") return true;
  if (p.GrammarCode != "n") return false;
  return (p.ClassCode.Length() == 1 && p.ClassCode.Byte(1) > '4') || p.TensePairs[1].Tense == '1';
}

// Noun step 1: a word that is a noun or a verb after a subject: the verb reading
// must agree with the subject ("he walks", not "he walk"), and a verb
// before "to" is a verb ("they need to go").
void NounOrVerbInGroup(std::int16_t i, std::int16_t k) {
  if (!HasSeveralReadings(i) || !SplitsAt(i, k, "v", "n")) return;
  for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    const TTranslationPart& p1 = r->Parts[1];
    if (p1.GrammarCode != "v" || (p1.ClassCode != "0" && p1.ClassCode != " ")) continue;
    Walk b(i, 1);
    b.Back();
    while (!b.AtEdge() && !IsVerbOrSubjectPart(b.Part())) b.Back();
    if (b.AtEdge() || !b.CodeIs("n")) continue;
    const char verbClass = FirstChar(p1.ClassCode);
    const char nounClass = FirstChar(b.Part().ClassCode);
    const int before = ReadingCountAt(i);
    const bool pluralSubject = nounClass == '2' || nounClass == '6' || nounClass == '8';
    const bool singularSubject = nounClass == '1' || nounClass == '3' || nounClass == '4';
    if ((verbClass == ' ' && pluralSubject) || (verbClass == '0' && singularSubject)) DropVerbReadings(i);
    if (HasSeveralReadings(i) && i < WordCount - 1 && SplitsAt(i, k, "v", "n")) {
      Walk f(i + 1, 1);
      f.ForwardPast({"d", kNul});
      if (!f.AtEdge() && ReadingCountAt(f.word) == 1 && f.CodeIs("1")) Drop(i, 'n');
    }
    // The chain has changed under r: the walk ends here.
    if (ReadingCountAt(i) != before) break;
  }
}

// Noun step 2: the group counts its nouns; adjectives agree with the last.
void CountNoun(std::int16_t i, std::int16_t k) {
  if (!G.NounSeen) {
    G.NounSeen = true;
    G.NounCount = 0;
  }
  ++G.NounCount;
  G.NounClass = FirstChar(PartAt(i, k).ClassCode);
}

// The verb after a relative "who": a finite verb of a plain or auxiliary
// kind.
bool IsVerbAfterWho(long x) {
  if (GC(x) != "v") return false;
  switch (PartAt(x, 1).AuxiliaryKind()) {
    case '\0':
    case 'w':
    case 'f':
    case 's':
    case 'h':
    case 'm':
    case 'd': return true;
    default: return false;
  }
}

// "who" is a subject; after a person noun and before its verb it is the
// relative pronoun and agrees with that noun ("the man who walks").
void WhoInGroup(std::int16_t i) {
  if (G.CaseNumber != 1) {
    G.CaseNumber = 1;
    G.AdjectiveSeen = false;
  }
  if (i <= 1) return;
  Walk b(i, 1);
  b.Back();
  b.BackPast({kNul});
  if (b.status != kStepMoved || !b.CodeIs("n") || Mark(b.word) != "o") return;
  const bool verbFollows =
      IsVerbAfterWho(i + 1) || (i < WordCount - 2 && (GC(i + 1) == "d" || GC(i + 1) == kNul) && IsVerbAfterWho(i + 2));
  if (!verbFollows) return;
  const ShortString<1> nounClass = b.Part().ClassCode;
  TReading& r = First(i);
  if (r.Parts[1].GrammarCode == "n") {
    SetPartText(i, 1, r, "welk");
    r.Parts[1].ClassCode = nounClass;
  } else if (r.PartsAllocated >= 2 && r.Parts[2].GrammarCode == "n") {
    r.Parts[1].Text = "*";
    SetPartText(i, 2, r, "welk");
    r.Parts[2].ClassCode = nounClass;
  }
}

// Noun step 3: pronouns that name their own case.
void PronounAndRelativeWords(std::int16_t i) {
  const auto& form = Form(i);
  if (form == "you") {
    if (G.CaseNumber != 1 && ((i > 1 && Form(i - 1) == "before") || BeginsWith(GC(i + 1), '4'))) {
      G.CaseNumber = 1;
    }
  } else if (form == "who") {
    WhoInGroup(i);
  }
  if (G.CaseNumber != 1 && (form == "he" || form == "she" || form == "they")) G.CaseNumber = 1;
  // Case 7 is dative for persons, accusative for things.
  if (G.CaseNumber == 7) G.CaseNumber = Mark(i) == "o" ? 3 : 4;
}

// Noun step 4.
void StoreCaseNumber(std::int16_t i, std::int16_t k) {
  First(i).Parts[k].TensePairs[1].Tense = CaseDigit(G.CaseNumber);
}

bool IsVerbalCode(const ShortString<2>& code) { return code == "v" || code == "w" || BeginsWith(code, '4'); }

// Noun step 5: the word after the noun is a verb or a participle: after a subject
// ("the man painted") it is the verb unless a noun phrase follows without
// it being one; after an object the participle ("the wall painted").
void WordAfterNoun(std::int16_t i) {
  const bool ambiguousAfter =
      HasSeveralReadings(i + 1) || (i < WordCount - 2 && Form(i + 1) == "," && HasSeveralReadings(i + 2));
  if (!ambiguousAfter) return;
  const std::int16_t x = W(Form(i + 1) == "," ? i + 2 : i + 1);
  if (!(Splits(x, "v", "r") || Splits(x, "w", "r") || Splits(x, "v", "w", "r") || Splits(x, "v", "r", "s"))) {
    return;
  }
  if (G.CaseNumber != 1) {
    DropVerbReadings(x);
  } else if (IsNounPhraseAfter(x)) {
    // A subject, the word and a noun phrase: the word is the verb. Verbal
    // are the codes DropVerbReadings takes: "v", "w" and those beginning
    // with "4".
    DeleteReadingsWhere(x, [](const TReading& r) { return !IsVerbalCode(r.Parts[1].GrammarCode); });
  } else if (Mark(i) != "o") {
    DeleteReadingsWhere(x, [](const TReading& r) {
      return BeginsWith(r.Parts[1].GrammarCode, '4') && r.Parts[1].ClassCode == "4" && r.PartsAllocated >= 2 &&
             r.Parts[2].GrammarCode == "p" && r.Parts[2].ClassCode == "4";
    });
  }
}

// Noun step 6: a person noun before a passive ("the man was seen") is the object of
// the Dutch passive's agent.
void PassiveAfterMarkedNoun(std::int16_t i) {
  if (Mark(i) != "o" || i >= WordCount - 1) return;
  const auto passiveWord = [](long x) { return GC(x) == "s" || GC(x) == "w"; };
  const bool a =
      IsOneOf(Form(i + 1), {"is", "was", "will be", "shall be", "has been", "have been", "had been", "were"}) &&
      (passiveWord(i + 2) || (i < WordCount - 2 && GC(i + 2) == "d" && passiveWord(i + 3)));
  const bool b =
      i < WordCount - 2 && IsOneOf(Form(i + 1), {"will", "shall"}) && IsOneOf(Form(i + 2), {"have been", "have"});
  const bool c =
      (passiveWord(i + 2) && Role(i + 2) == "*") || (i < WordCount - 2 && passiveWord(i + 3) && Role(i + 3) == "*");
  if ((a || b) && c) {
    G.CaseNumber = 3;
    if (Form(i) == "who") SetPartText(i, 1, First(i), kPassiveWhoText);
  }
}

// A reading that is still a noun: one noun part, an adjective and a noun,
// or a noun with an emptied preposition after it.
bool IsNounLike(const TReading& r) {
  const TTranslationPart& p1 = r.Parts[1];
  const TTranslationPart& p2 = r.Parts[2];
  if (r.PartsAllocated == 1) return p1.OriginalGrammarCode == "n";
  if (r.PartsAllocated == 2) {
    return (p1.OriginalGrammarCode == "a" && p2.OriginalGrammarCode == "n") ||
           (p1.OriginalGrammarCode == "n" && p2.OriginalGrammarCode == "p" && p2.Text == "*");
  }
  return false;
}

// "several" takes the reading's own plural class, which the dictionary
// stores in its Role.
void CopyRoleForSeveral(bool several, TReading& r, std::int16_t part) {
  if (several && !r.Role.Empty()) r.Parts[part].EntryCode1 = r.Role;
}

// Noun step 7: the Dutch forms of the noun: its plural or a pronoun's object form,
// and in further readings an adjective joined to the noun.
void NounForms(std::int16_t i, std::int16_t k) {
  const bool several = i > 1 && Form(i - 1) == "several" && PartAt(i, k).ClassCode != "2";
  bool allNounLike = true;
  for (const TReading* r = ReadingAt(i).Next; r != nullptr; r = r->Next) {
    if (!IsNounLike(*r)) allNounLike = false;
  }
  if (!allNounLike) {
    TReading* r = First(i).Next;
    while (r != nullptr) {
      if (!IsNounLike(*r)) {
        DeleteReading(i, r);
      } else {
        r = r->Next;
      }
    }
  }
  const bool adjectiveBefore = k > 1 && PartAt(i, k - 1).GrammarCode == "a";

  TReading& first = First(i);
  CopyRoleForSeveral(several, first, k);
  Build(first, i, k, "33", FirstChar(first.Parts[k].ClassCode), G.CaseNumber);
  AppendPendingEnding(i, first.Parts[k]);

  const bool known = ReadingAt(i).Source > 0;
  TReading* r = First(i).Next;
  while (r != nullptr) {
    TReading* next = r->Next;
    std::int16_t n = 0;
    for (std::int16_t q = 1; q <= r->PartsAllocated; ++q) {
      if (r->Parts[q].GrammarCode == "n") {
        n = q;
        break;
      }
    }
    if (n != 0) {
      if (known) {
        CopyRoleForSeveral(several, *r, n);
        Build(*r, i, n, "33", FirstChar(r->Parts[n].ClassCode), G.CaseNumber);
        // An object pronoun keeps only the word's first reading.
        if (OnlyFirstReadingLeft(i)) return;
        AppendPendingEnding(i, r->Parts[n]);
      }
      if (n > 1 && !adjectiveBefore && r->Parts[n - 1].GrammarCode == "a") {
        Build(*r, i, W(n - 1), "22", FirstChar(r->Parts[n].ClassCode), G.CaseNumber);
        AppendPendingEnding(i, r->Parts[n - 1]);
      }
    }
    r = next;
  }
}

// The noun class an attributive participle agrees with: a number class.
char NumberClass(char c) {
  if (c < '0' || c > '9') return '1';
  if (c == '5' || c == '7') return '1';
  if (c == '6' || c == '8') return '2';
  return c;
}

// One adjective or participle (part p of word a) before the noun at (i, k).
void AdjectiveBeforeNoun(std::int16_t i, std::int16_t k, std::int16_t a, std::int16_t p) {
  if (!SplitsAt(a, p, "a", "r") && !MatchesFirst(a)) DropReadingsUnlikeFirst(a);
  const char nounPartClass = FirstChar(PartAt(i, k).ClassCode);
  if (G.CaseNumber == 4 && (nounPartClass == '1' || nounPartClass == '4' || nounPartClass == '2')) {
    G.CaseNumber = Mark(i) == "o" ? 2 : 1;
  }
  for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < p) continue;
    TTranslationPart& part = r->Parts[p];
    part.TensePairs[1].Tense = CaseDigit(G.CaseNumber);
    if (part.GrammarCode == "r" && (part.ClassCode == "i" || part.ClassCode == "e")) {
      G.NounClass = NumberClass(G.NounClass);
      Build(*r, a, p, "20", G.NounClass, G.CaseNumber);
    } else {
      if (static_cast<unsigned char>(G.NounClass) > '4') {
        G.NounClass = G.NounClass == '5' || G.NounClass == '7' ? '1' : '2';
      } else if (r->Form == "both" && G.NounClass != '2') {
        G.NounClass = '2';
      }
      // A hyphenated adjective or a participle after this one takes the
      // ending for both.
      // "enig" grades nothing: "de enige vereiste wijziging".
      const bool nextTakesEnding =
          ((GC(a + 1) == "a" && Text(a + 1).StartsWith("-")) || GC(a + 1) == "r") && GetPartText(a, part) != "enig";
      if (!nextTakesEnding) {
        Build(*r, a, p, "22", G.NounClass, G.CaseNumber);
        if (G.PendingEnding.Empty() && part.ClassCode == kClassTwo && G.NounClass != '2') {
          Build(*r, a, p, "22", '2', G.CaseNumber);
        }
      }
    }
    AppendPendingEnding(a, part);
  }
}

// Noun step 8: the adjectives and participles of the group before the noun.
void AdjectivesBeforeNoun(std::int16_t i, std::int16_t k) {
  Walk b(i, k);
  b.Back();
  while (!b.AtEdge() && b.word >= G.GroupStartWord && !b.CodeIsOneOf({"n", "p", "u"})) {
    if (b.CodeIs("a") || (b.CodeIs("r") && !IsOneOf(Form(b.word), {"which", "that", "who"}))) {
      AdjectiveBeforeNoun(i, k, b.word, b.part);
    }
    b.Back();
  }
}

// No verb part anywhere after word x.
bool NoVerbPartAfter(std::int16_t x) {
  for (std::int16_t y = W(x + 1); y <= WordCount; ++y) {
    const TReading& r = ReadingAt(y);
    for (int q = 1; q <= r.PartsUsed && q <= kMaxParts; ++q) {
      if (r.Parts[q].GrammarCode == "v") return false;
    }
  }
  return true;
}

// Noun step 9: the group goes on over a conjunction, a case-raising preposition, an
// emptied part, or a comma in an enumeration that no verb follows.
void AfterNoun() {
  NextPosition(G.Word, G.Part, G.Status);
  if (G.Status == kStepAtEdge) {
    G.GoesOn = false;
    return;
  }
  const TTranslationPart& p = PartHere();
  const bool goesOn = p.GrammarCode == "c" || IsCaseRaisingPreposition(p) || p.GrammarCode == kNul ||
                      (Form(G.Word) == "," && NoVerbPartAfter(G.Word));
  if (!goesOn) {
    G.GoesOn = false;
    return;
  }
  if (G.CaseSaved) {
    G.CaseNumber = G.SavedCase;
    G.CaseSaved = false;
  }
}

void HandleNounPart(std::int16_t i, std::int16_t k) {
  NounOrVerbInGroup(i, k);
  if (PartAt(i, k).GrammarCode != "n") return;
  CountNoun(i, k);
  PronounAndRelativeWords(i);
  StoreCaseNumber(i, k);
  WordAfterNoun(i);
  PassiveAfterMarkedNoun(i);
  NounForms(i, k);
  if (G.AdjectiveSeen) AdjectivesBeforeNoun(i, k);
  AfterNoun();
}

void HandlePart() {
  const TTranslationPart& p = PartHere();
  if (p.GrammarCode == "a" || p.GrammarCode == "r") {
    HandleAdjectivePart();
  } else if (IsCaseRaisingPreposition(p) && !G.CaseSaved) {
    HandleCasePreposition();
  } else if (p.GrammarCode == "n") {
    HandleNounPart(G.Word, G.Part);
  }
}

// The case number for the next group: a preposition's own case digit for
// the phrase after it, else the subject case.
int DecimalClass(const ShortString<1>& c) {
  const char d = FirstChar(c);
  return d >= '0' && d <= '9' ? d - '0' : 1;
}

void GroupEnd() {
  const std::int16_t i = G.Word;
  const TTranslationPart& p = PartHere();
  const ShortString<2> code = p.GrammarCode;
  const ShortString<2> entry = p.EntryCode1;
  if (code == "p" && entry.Empty()) {
    G.NounSeen = false;
    if (i < WordCount - 1 && IsOneOf(GC(i + 1), {"t", "d", "a", "r", "u", "n"})) {
      G.CaseNumber = static_cast<std::int16_t>(DecimalClass(p.ClassCode));
    }
  } else {
    G.CaseNumber = 1;
    G.NounSeen = false;
  }
  const bool boundary = IsOneOf(code, {"!!", "()", "v", "w", "2", "6"}) || BeginsWith(code, '4') ||
                        BeginsWith(code, '8') || (code == "p" && entry != "0") ||
                        (code == "**" && i < WordCount && GC(i + 1) == "c");
  if (!boundary) return;
  // A group of one noun after a word that may be an adjective or a noun:
  // the word at the boundary is no adjective.
  if (i > 1 && (Splits(i - 1, "a", "n") || Splits(i - 1, "r", "n")) && G.NounCount == 1) DropAdjectiveReadings(i);
  NextPosition(G.Word, G.Part, G.Status);
}

// ---- 5. The participle sweep ----------------------------------------------------------------

void ParticipleWithoutNoun(std::int16_t w, std::int16_t p) {
  if (!SplitsAt(w, p, "r", "a") && !MatchesFirst(w)) DropReadingsUnlikeFirst(w);
  const ShortString<1> firstClass = PartAt(w, p).ClassCode;
  if (firstClass != "i" && firstClass != "e") return;
  for (TReading* r = FirstReadingOf(w); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < p || r->Parts[p].GrammarCode != "r") continue;
    Build(*r, w, p, "20", '0', 1);
    AppendPendingEnding(w, r->Parts[p]);
  }
}

}  // namespace

// ---- The pass ---------------------------------------------------------------------------------

void AppendPendingEnding(std::int16_t word, TTranslationPart& part) {
  if (G.PendingEnding.Empty()) return;
  Str255 ending(G.PendingEnding.view());
  if (AllCapitals(word)) DecorateText(Direction, kDecorationCaseAllCapitals, ending, {});
  Str255 t(part.Text.view());
  if (t.EndsWith("'")) {
    t.Insert(ending.view(), t.Length());
  } else {
    t += ending.view();
  }
  part.Text = t;
  G.PendingEnding.Clear();
}

void ToMustRule() {
  for (std::int16_t i = 1; i < WordCount - 1; ++i) {
    if (Mark(i) != "o" && NounMark(i) != "n") continue;
    if (GC(i) != "n" || Form(i + 1) != "to" || GC(i + 2) != "v") continue;
    if (!MatchesFirst(i + 2) || !NoVerbPrecedes(i, 1)) continue;
    MakeMust(First(i + 1));
  }
}

void EnglishRelativeRules() {
  for (std::int16_t w = 1; w <= WordCount - 1; ++w) {
    if (!HasSeveralReadings(w)) continue;
    const auto& form = Form(w);
    if (form == "that") {
      ThatRule(w);
    } else if (form == "who") {
      WhoRule(w);
    } else {
      NounOrVerbRule(w);
    }
  }
}

void NounGroupWalk() {
  G = VerbGroupPassState{};
  G.Word = 1;
  G.Part = 1;
  G.CaseNumber = 1;
  VerbGroupBuilt = 0;
  while (G.Word <= WordCount - 1) {
    OpenGroup();
    while (!GroupTestEnds() && G.GoesOn) {
      HandlePart();
      MoveOn();
    }
    GroupEnd();
  }
}

void ParticipleSweep() {
  G.PendingEnding.Clear();
  for (std::int16_t w = 1; w <= WordCount - 1; ++w) {
    const TReading& first = ReadingAt(w);
    if (first.Source <= 0 || first.PartsUsed < 1) continue;
    for (std::int16_t p = 1; p <= ReadingAt(w).PartsUsed && p <= kMaxParts; ++p) {
      const TTranslationPart& part = PartAt(w, p);
      if (part.GrammarCode == "y") {
        if (!MatchesFirst(w)) DropReadingsUnlikeFirst(w);
      } else if (part.GrammarCode == "r" && part.TensePairs[1].Tense == ' ') {
        ParticipleWithoutNoun(w, p);
      }
    }
  }
}

// An opening subordinate clause that English runs into its main clause
// without a comma ("If you install single packages you will end up with
// ...") ends where a subject pronoun and its finite verb open the main
// clause. Dutch writes a comma there, and the verb rules need the boundary:
// the clause's verb goes to its end, the main clause's second ("Als u losse
// pakketten installeert, zult u ... eindigen"). After a noun, a pronoun may
// open a relative clause without its pronoun ("the help you get does not
// fix it"): there only a modal or "will" after the pronoun marks the main
// clause.
void OpeningClauseCommaRule() {
  std::int16_t opener = IsOneOf(Form(1), {"and", "but", "so"}) ? 2 : 1;
  if (WordCount < 7 || GC(opener) != "2" ||
      !IsOneOf(Form(opener), {"if", "when", "since", "once", "after", "before", "although", "though", "because",
                              "unless", "while", "whenever"})) {
    return;
  }
  const auto isModal = [](std::int16_t x) {
    return IsOneOf(Form(x), {"will",  "can",        "could",    "should",    "must",      "may",     "might",
                             "would", "shall",      "'ll",      "will not",  "cannot",    "can not", "can't",
                             "won't", "should not", "must not", "would not", "could not", "may not", "might not"});
  };
  bool verb = false;
  for (std::int16_t b = W(opener + 1); b < WordCount - 2; ++b) {
    // A bracket's words are an aside: the clause goes on after it.
    if (Form(b) == "(") {
      while (b < WordCount - 2 && Form(b) != ")") ++b;
      continue;
    }
    if (IsOneOf(Form(b), {",", ";", ":", ")", "--", "that", "which", "who", "whom", "whose", "what", "whether", "how",
                          "where", "why", "when", "if", "than"}) ||
        IsOneOf(GC(b), {"2", "6"})) {
      return;
    }
    const std::int16_t prev = W(b - 1);
    if (IsOneOf(GC(b), {"v", "w"}) || isModal(b)) {
      verb = verb || prev > opener;
      continue;
    }
    // "then" opens the main clause: "If ... then you will ...".
    if (Form(b) == "then" && verb && prev > opener + 1 && !IsOneOf(GC(prev), {"c", "p", "t"}) &&
        !IsOneOf(Form(prev), {"and", "or", "but"})) {
      InsertComma(b);
      return;
    }
    const bool pronoun = IsEnglishSubjectPronoun(b) || IsOneOf(Form(b), {"it", "there"});
    if (!verb || !pronoun || prev <= opener + 1) continue;
    // The word before ends the clause: a noun, an adjective, an adverb, a
    // number or a closing bracket, not a verb, a preposition, an article
    // or a word that joins.
    if (IsOneOf(GC(prev), {"v", "w", "p", "t", "c", "1", "2"}) || IsOneOf(Form(prev), {"and", "or", "but", "to"})) {
      continue;
    }
    std::int16_t v = W(b + 1);
    while (v < WordCount - 1 && GC(v) == "d" && !isModal(v) && Form(v) != "not") ++v;
    const bool modal = isModal(v);
    const bool finite = modal ||
                        IsOneOf(Form(v), {"is", "are", "was", "were", "has", "have", "had", "do", "does", "did", "need",
                                          "needs", "get", "gets"}) ||
                        (GC(v) == "v" && !Form(v).EndsWith("ing"));
    if (!finite) continue;
    // "it" and "there" and a noun before the pronoun ask for more: the
    // pronoun's verb a modal or a form of "be".
    const bool weak = Form(b) == "it" || Form(b) == "there" || LastGC(prev) == "n";
    if (weak && !modal && !IsOneOf(Form(v), {"is", "was", "will"})) continue;
    if (LastGC(prev) == "n" && !modal && Form(b) != "it" && Form(b) != "there") continue;
    InsertComma(b);
    return;
  }
}

// Two verbs joined by a slash ("install/remove", "add/delete/modify") are
// alternatives, as if "or" stood between them: the verb rules place them
// together, sharing their object ("U kunt pakketten
// installeren/verwijderen", not "kunt installeren/verwijderen pakketten").
// The slash is still written as typed.
void SlashedVerbsRule() {
  for (std::int16_t x = 2; x < WordCount - 1; ++x) {
    // (The word after the slash may have kept its noun reading first:
    // "install/upgrade".)
    if (Form(x) != "/" || GC(W(x - 1)) != "v" || !Has(x + 1, "v") || Form(W(x - 1)) != Lemma(W(x - 1)) ||
        Form(W(x + 1)) != Lemma(W(x + 1))) {
      continue;
    }
    if (GC(W(x + 1)) != "v") Keep(x + 1, 'v');
    KeepFirst(x);
    First(x).Form = "or";
    First(x).Lemma = "or";
    SetGC(x, "c");
  }
}

void EnglishVerbGroupPass() {
  ZR_RULE("verb-groups/opening-clause-comma", OpeningClauseCommaRule());
  ZR_RULE("verb-groups/slashed-verbs", SlashedVerbsRule());
  ZR_RULE("verb-groups/to-must", ToMustRule());
  ZR_RULE("verb-groups/prefer-noun-readings", PreferNounReadingsPass());
  ZR_RULE("verb-groups/relatives", EnglishRelativeRules());
  ZR_RULE("verb-groups/noun-compounds", EnglishNounCompoundPass());
  ZR_RULE("verb-groups/noun-group-walk", NounGroupWalk());
  ZR_RULE("verb-groups/participle-sweep", ParticipleSweep());
  ZR_RULE("verb-groups/verb-group-rules", EnglishVerbGroupRules());
}

}  // namespace zr
