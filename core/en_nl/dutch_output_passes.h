// Dutch output passes, English-to-Dutch: the last two stages of a sentence,
// after the verb-group pass and before the sentence writer. Every word has
// its Dutch text by then; these stages rewrite texts and move words so that
// the sentence reads in Dutch order.
//
// NegatedAuxiliaryPass turns an English question tag ("..., don't you?",
// "..., is it not?") into the fixed Dutch tag "is het niet" or "was het
// niet".
//
// DutchFixupPass works in two loops over the sentence and a closing rule:
//  - first loop (F1 to F4): a sentence-final "do" ("dit"), compass points
//    joined to a place name ("Noord-Holland"), possessives moved behind the
//    possessed noun ("het huis van de man"), and repeated "om";
//  - second loop (S1 to S10): place names before a noun, a question's main
//    verb in its auxiliary's place ("Loopt hij?"), the articles "de" and
//    "het" by the noun's class, the place of "niet", "not" before an
//    article or "anything" as "geen" or "niets", particle verbs behind
//    their object, and the verb at the end of relative and subordinate
//    clauses;
//  - closing rule (A1, A2): the verb second after a sentence-initial adverb
//    or subordinate clause ("Gisteren was het weer slecht").
//
// A word that the second loop has moved or settled gets the Role "+", which
// only the later rules of that loop read. The loops visit s = 1 to the value
// WordCount - 1 had when they started; a word pushed beyond by an insertion
// is not visited. A rule whose pattern is incomplete changes nothing; texts
// are cut at 29 characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

// ---- The question tag ----------------------------------------------------------

// For s = 1 to WordCount - 1: NegatedAuxiliaryRule(s) where "?" stands two
// or three words later.
void NegatedAuxiliaryPass();

// After the word that opened a capitalised sentence has moved on, the
// sentence's capital goes to the word that now opens it, unless that is a
// name no dictionary knows, typed small ("dpkg"). A title in quotation
// marks gives its capital to the word now at its opening position x.
void GiveCapitalToOpeningWord(std::int16_t x = 1);

// A comma of its own inserted before word x.
void InsertComma(std::int16_t x);

// Form A: a negated "do" or "be" word, a subject pronoun and "?"
// ("don't you?"); form B: "do" or "be", "not", a pronoun and "?". The words
// become the tag "is het niet" or "was het niet" (every part an adverb).
void NegatedAuxiliaryRule(std::int16_t a);

// ---- The fix-up pass ---------------------------------------------------------------

void DutchFixupPass();

// Notes, before any word moves, a remark in brackets that closes the English
// sentence: DutchFixupPass keeps it last, after the clause's closing verbs.
void NoteEnglishClosingBracket();

// The loops and the closing rule, for tests; DutchFixupPass runs them in
// this order.
// An opening clause run into its main clause gets its comma:
// "Als het bestand ontbreekt, zal ...".
void FixupCommaAfterOpeningClause();
void FixupFirstLoop();
void FixupSecondLoop();
// The relative pronoun "die" or "dat" by its noun, also where "that" was
// read as the conjunction before an object relative clause.
void FixupRelativePronounAgreement();
// The finite verb of a main clause before an adverb that follows the subject.
void FixupAdverbsBeforeVerbs();
void FixupClosingRule();
// An instruction after opening adverbs comes first: "Geef altijd ... weer".
void FixupImperativeAfterAdverbs();
// An opening phrase closed by a comma ("At any time, you can ...") puts the
// verb second and loses its comma: "Op elk moment kunt u ...".
void FixupVerbSecondAfterOpeningPhrase();
// Any other opening closed by a comma, a phrase or a subordinate clause,
// after which the main clause was left in English order: its verb goes
// second ("Later, als u ..., zal aptitude controleren").
void FixupVerbSecondAfterOpeningClause();
// A main clause joined by "and"/"but" and opened by an adverb puts its verb
// second too: "en dan wacht zij".
void FixupCoordinatedVerbSecond();
// An instruction right after an opening's comma addresses the reader:
// "Als de cel leeg is, drukt u op Enter", "In het menu kiest u Opslaan".
void FixupPoliteInstruction();
// After a quotation the verb of saying comes before its subject: '"Ja,"
// zei zij', '"Komt u?" vroeg hij'.
void FixupSpeechVerbAfterQuote();
// "as few packages as possible": "zo weinig mogelijk pakketten".
void FixupAsPossible();
// "too small": "te klein"; "so often": "zo vaak".
void FixupDegreeTooSo();
void FixupReflexivePlace();
void FixupPronounObjectBeforeAdverbs();
void FixupDefiniteObjectBeforeManner();

// The rules of the loops, at word s; named in a namespace of their own, as
// the selection rules have rules of similar names.
namespace fixup {

// First loop.
void SentenceFinalDoRule(std::int16_t s);  // F1
bool CompassPointRule(std::int16_t s);     // F2; true when it applied
void PossessiveRule(std::int16_t s);       // F3
void RepeatedOmRule(std::int16_t s);       // F4

// Second loop. The rules with a word condition tell whether it
// held (S1) or whether they fired (S9).
bool PlaceNameRunRule(std::int16_t s);  // S1: its word condition held
void QuestionVerbRule(std::int16_t s);  // S2
// The Dutch passive auxiliary opens a passive question ("Werd ...?").
void PassiveQuestionRule(std::int16_t s);
void ArticleTheRule(std::int16_t s);               // S3
void ArticleAfterPrepositionRule(std::int16_t s);  // S4
void NotBeforeAdjectiveRule(std::int16_t s);       // S5
void WouldBeAdjectiveRule(std::int16_t s);         // S6
void NegationRule(std::int16_t s);                 // S7
void ParticleVerbRule(std::int16_t s);             // S8
// The relative pronoun "die"/"dat" after a noun agrees with it.
void RelativePronounRule(std::int16_t s);
// "whose" + noun phrase + verb: "waarvan de naam apt bevat".
void WhoseRule(std::int16_t s);
bool RelativeWhichRule(std::int16_t s);  // S9: true when it fired
// "that"/"which"/"whom" + the clause's subject + its verb: the verb to the
// clause's end ("het boek dat ik gelezen heb"); true when it fired.
bool ObjectRelativeRule(std::int16_t s);
// A relative clause without its pronoun, opened by a subject pronoun after
// a noun ("the packages you install"): the verb to its end and "die"/"dat"
// written before the subject ("de pakketten die u installeert"); true when
// it fired.
bool ContactRelativeRule(std::int16_t s);
// A participle clause after a noun ("the row containing this element"):
// "die"/"dat" before its verb, the verb to the clause's end ("de rij die
// dit element bevat"); true when it fired.
bool ParticipleClauseRule(std::int16_t s);
// A relative clause without its pronoun after a noun of time, manner or
// order: "de datum waarop het pakket gebouwd werd"; true when it fired.
bool AdverbialContactRule(std::int16_t s);
void SubordinateClauseRule(std::int16_t s);  // S10
bool RelativeWhereRule(std::int16_t s);      // true when it fired
// A verb's fixed preposition (its part 2) becomes a word of its own right
// after the verb, so that it stays before the object when the verb moves:
// "kunt op de knop drukken", "Houdt zij van de kat?".
void KeepPrepositionBeforeObject(std::int16_t s);
// A verb with its bare complement in one word ("heeft honger", "wordt moe")
// that closes its clause puts the complement first: "dat zij honger heeft",
// "zal honger hebben", "om tijd te besparen".
void IdiomNounBeforeVerbRule(std::int16_t s);

}  // namespace fixup

// The Dutch text of the word inserted after a noun before which place
// names stood ("station in het Amsterdam").
inline constexpr std::string_view kPlaceNameLinkText = "in het";

}  // namespace zr
