// Dutch verb forms, English-to-Dutch: the verbal half of BuildDutchVerbGroup
// (dutch_forms.h). From a dictionary stem and its codes it builds the
// infinitive, the present and past forms, the past participle, the perfect
// and the passive with their Dutch auxiliaries, places the separable
// particle and adds the reflexive pronoun.
//
// A Dutch verb part carries:
//  - Text: the stem ("werk", "hebb", "zull", "lop");
//  - ClassCode: "0", "1" and " " for present-tense uses, "2" for the past;
//  - EntryCode1: the infinitive ending class ("01" "-en", "02" "-an", "11"
//    to "22" a last consonant that doubles: b d f g k l m n p r s t);
//  - EntryCode2: the stem change (dutch_forms.h);
//  - ParticleNumber: 1..254 the separable particle's slot, else none;
//  - feature characters: 1 "s" reflexive, 2 the auxiliary kind ("S" perfect
//    with "zijn", "m" modal ...), 3 "g" participle with "ge", 4 a bit field
//    of endings (bit 0 present third person, bits 1-2 past singular, bits
//    3-4 past plural, bits 5-6 participle);
//  - LinkedWord: the word of the English auxiliary the verb group absorbs.
//
// The form code (the builder's number) says which form: 1 the infinitive;
// 2, 3 and 8 to 11 present-tense persons (3 the third person singular, 8 the
// first person singular, the others plural and second person); 4 to 7 past
// and perfect forms (4, 6, 7 singular, 5 plural). For modal verbs the code
// is the subject's class: 1, 3, 4, 5 singular, 2, 6, 7, 8 plural.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/en_nl/dutch_forms.h"
#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// ---- The verbal modes ------------------------------------------------------

// Mode "47": a modal verb ("kan", "kon", "konden", "zouden").
void BuildModalVerbForm(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                        PendingEndingText& pendingEnding);
// Mode "4 ": every other verb.
void BuildVerbForm(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                   PendingEndingText& pendingEnding);
// Mode "w": the passive with "worden" (or "zijn" in the perfect); the part
// is the English past participle after a form of "be".
void BuildPassiveForm(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code);

// ---- Endings -----------------------------------------------------------------

// The infinitive ending by EntryCode1: "02" "an", "11" "ben" ... "22" "ten",
// any other non-empty code "en". An empty code leaves the ending as it is.
void InfinitiveEnding(const TTranslationPart& part, PendingEndingText& ending);
// "t" when bit 0 of the ending field is set.
std::string_view PresentThirdEnding(std::uint8_t f);
// Bits 1-2: "", "de", "t", "te".
std::string_view PastSingularEnding(std::uint8_t f);
// Bits 3-4: "den", "en", "ten", "".
std::string_view PastPluralEnding(std::uint8_t f);

// ---- Forms and words -------------------------------------------------------

// The infinitive of the Dutch verb in the part, from its dictionary stem:
// the separable particle, the stem and the infinitive ending ("lez" gives
// "lezen", "ruim" with "op" "opruimen"), as a reader looks a verb up.
Str255 DutchInfinitive(const TTranslationPart& part);

// The past participle of the verb in the part: its text with the stem change
// of form 5 and the participle ending, "ge" in front when the participle
// takes it, then the separable particle ("opgeruimd", "gebleven").
Str255 PastParticiple(std::int16_t word, std::int16_t part, const TReading& reading);

// Does the pronoun p (1 "i", 2 and 3 "you", 4 "we") stand in the clause of
// the word: looking back to the start of the sentence or a subordinating
// word, and, when it is not found there, ahead the same way?
bool HasPronounInClause(int p, std::int16_t word);

// Does the English "you" read as the polite "u" (class "7") stand right
// before the finite verb word (adverbs passed over) or right after it ("Are
// you ...?")? Its verb then takes the form of "u": "u bent", "bent u".
bool IsPoliteYouBeside(std::int16_t word);

// Places the separable particle of the verb in part `part` of the reading
// (of word `word`) in or around text: "te" for an infinitive after "to",
// the particle in front of the verb, or the particle as a word of its own
// where the clause ends. May insert a word after `word`, empty a "to" word
// and set VerbGroupBuilt.
void PlaceParticle(std::int16_t word, std::int16_t part, TReading& reading, Str255& text);

// Inserts the particle as a word of its own at position (an adverb: grammar
// code "d", current and original); nothing happens when the sentence already
// holds 100 words.
void InsertParticleWord(std::int16_t position, std::string_view particle);
// The form's last word is a preposition ("of", "for", "before", "after",
// ...; also "thinks of") after which an -ing word is a gerund used as a
// noun ("voor het lezen"), no verb of a clause.
bool EndsInNominalGerundPreposition(std::string_view form);
// A verb form whose object may be a gerund, which Dutch writes as a noun:
// "we recommend using the menu" is "wij bevelen het gebruiken van het menu
// aan".
bool TakesGerundObject(std::string_view form);
// A noun of failure ("error", "failure") before an -ing word tells when it
// happened: "Error reading from server" is "Fout bij het lezen van de
// server", the gerund a noun as after "when". Only where the noun opens a
// message, first or after a program's name and its colon ("dpkg: error
// processing ..."): inside a clause ("There was an error reading") the -ing
// word may be read as a verb of the clause, which is left as it is.
bool IsFailureNounForm(std::string_view form);
// The word ends in -ing after such a preposition, or after such a gerund
// and its comma, "and" or "or" (a list of gerunds).
bool IsNominalGerund(std::int16_t word);
// The -ing word opening the sentence is the subject of a singular verb
// after its own words, with no comma or clause between: a gerund ("Pressing
// q will open the menu", "Reading books is fun").
bool IsGerundSubject(std::int16_t word);
// Whether word opens a subordinate clause right after its conjunction
// ("if upgrading would ...", "when logging is enabled").
bool OpensClauseAfterConjunction(std::int16_t word);
// The -ing word opens a heading or list item that has no verb of its own and
// no mark ending a sentence ("Installing the package", "Migrating to UTF-8"),
// or opens a second such phrase after "and"/"or": Dutch writes its
// infinitive at the end of the phrase ("Het pakket installeren").
bool IsGerundHeading(std::int16_t word);
// The same from the words' forms and readings alone, before the readings
// are chosen: the verbs of the other words are not known yet.
bool HasGerundHeadingShape(std::int16_t word);
// The last word of a gerund heading's phrase: the word before its first
// colon or bracket, else the last word.
std::int16_t GerundHeadingPhraseEnd();
// The same for the heading the -ing word opens: a title in quotation marks
// ends at its closing mark.
std::int16_t GerundHeadingPhraseEnd(std::int16_t word);
// A title in quotation marks inside the sentence, opened by a gerund with
// its object or phrase ("see Section 6.3, "Using Individual Components""),
// is a heading of its own: Dutch writes "Individuele componenten gebruiken"
// inside the quotes, not a clause of the sentence around it. The word that
// closes the quotation, or 0.
std::int16_t QuotedGerundTitleEnd(std::int16_t word);

// The verb opening a short line that ends in no punctuation and holds no
// other verb or clause: a program's label or button ("Open File", "Show
// extra information", "Close"). Dutch names the command by its
// infinitive after its object ("Bestand openen", "Sluiten"), not by the
// imperative.
bool IsImperativeLabel(std::int16_t word);
// An -ing word right after a noun, with its object or a phrase of its own
// after it: a participle clause that Dutch writes as a relative clause ("the
// row containing this element" is "de rij die dit element bevat"). With
// anyReading the words' readings are not chosen yet: a noun or verb reading
// of theirs counts; otherwise their first readings decide.
bool IsParticipleClauseAfterNoun(std::int16_t word, bool anyReading);
// An -ing word after "and" or "or" that joins it to a gerund clause after
// "by", "without" or "instead of" whose verb has an object of its own: a
// second gerund clause ("by selecting the action and pressing r").
bool FollowsCoordinatedGerundClause(std::int16_t word);
// An -ing word after the comma that ends a main clause, with its object or
// phrase after it: a clause about what the main clause does ("adds two
// components, resulting in a new one"). Dutch writes a relative clause on
// the whole clause: ", wat in een nieuwe resulteert".
bool IsParticipleClauseAfterComma(std::int16_t word, bool anyReading);
// FindVerbAfter, passing over such gerunds.
std::int16_t FindClauseVerbAfter(std::int16_t a, std::int16_t limit);

// "have to" and "need to" are the modal "moeten": the verb after them is
// its infinitive, which closes the clause ("U moet het pakket installeren").
inline bool IsMoetenPhrase(std::string_view lemma) { return lemma == "have to" || lemma == "need to"; }

// The "to" at this word stands after "want": its infinitive takes no "te"
// and no "om" in Dutch ("ik wil slapen").
bool BareInfinitiveAfterTo(std::int16_t to);
// The "to" a second infinitive after "and"/"or" shares with the first: "to
// view values and copy them" (the base form right after the joining word,
// the first infinitive's verb before it with its "to"); 0 when there is none.
std::int16_t SharedInfinitiveTo(std::int16_t word);
// The "to" at word to follows "would like" ("would really like"): the wish
// "zou graag" before a bare infinitive.
bool IsWouldLikeTo(std::int16_t to);

// An -ing verb right after "by", "without" or "instead of", with words of
// its clause after it: Dutch writes "te" and the infinitive at the
// clause's end ("door op q te drukken").
bool IsGerundClauseVerb(std::int16_t word);

// Word follows "by", "without" or "instead of", directly or past one
// adverb in "-ly" ("without completely emptying it").
bool FollowsGerundPreposition(std::int16_t word);

// The noun right before word w (adverbs between) is singular in English
// and a plural in Dutch ("data": gegevens, "metadata": metagegevens): its
// verb takes the plural. So does a "be" or "have" opening a question
// before such a noun ("Is the data correct?": Zijn de gegevens juist?).
bool DutchPluralNounBefore(std::int16_t w);

}  // namespace zr
