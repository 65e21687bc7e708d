// English verb-group rules, English-to-Dutch: the last step of the verb-group
// pass. The rules walk the sentence from its end to its start; for every
// English verb that heads a verb group they look back over the auxiliary
// chain before it ("has been", "will have been", "would not") and for the
// subject of the clause, reduce all of it to one form code, and have the
// Dutch form builder (dutch_forms.h) write the Dutch verb form. When the
// builder asks for it, the verb then moves to its Dutch place in the clause
// ("hij heeft het boek gelezen"). Auxiliaries that the Dutch group absorbs
// are written as nothing ("*") or take over a Dutch auxiliary's text.
//
// The form code tells the builder which form to make: 1 the infinitive; 2,
// 3 and 8 to 11 present-tense persons (3 the third person singular, 8 the
// first person singular); 4 to 7 past and perfect forms (4, 6, 7 singular,
// 5 plural). For a modal verb it is the subject's class.
//
// A subject is a noun part ("n") whose class is above "4" (a first- or
// second-person pronoun) or whose first tense pair's tense character is "1"
// (a noun that the verb-group pass gave case number 1).
//
// The companions of the chain (EnglishTenseOfChain, the agreement routines,
// PlaceDutchVerb) work only inside a run of EnglishVerbGroupRules and share
// its state, VerbGroupRun; tests may set that state and call them directly.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/en_nl/dutch_forms.h"
#include "core/base/short_string.h"

namespace zr {

// The state of one run of the rules; nothing in it outlives the run.
struct VerbGroupRulesState {
  // The head of the verb group at hand (word, part of its first reading),
  // with its grammar code as it was when the group opened.
  std::int16_t VerbWord = 0;
  std::int16_t VerbPart = 0;
  ShortString<2> HeadCode;
  // The verb's class as the class rules read it ("1" under "have been"
  // counts as "2").
  char VerbClass = 0;

  // The chain cursor walks back over the auxiliaries before the verb:
  // status 2 means the start of the sentence was reached and the position
  // stayed where it was.
  std::int16_t ChainWord = 0;
  std::int16_t ChainPart = 0;
  std::int16_t ChainStatus = 0;
  std::int16_t SavedChainWord = 0;
  std::int16_t SavedChainPart = 0;
  std::int16_t SavedChainStatus = 0;

  // The chain word's grammar code and auxiliary kind as EnglishTenseOfChain
  // last noted them, and the word it noted them from (0: none noted).
  ShortString<2> ChainCode;
  char ChainKind = 0;
  std::int16_t NotedChainWord = 0;

  // Handed to the builder as its number; not reset between groups, so a
  // group whose rules set no code inherits the previous group's code.
  std::int16_t FormCode = 1;
  // Set when the English verb form is a third-person singular form.
  bool SingularFlag = false;

  std::int16_t AbsorbedWord = 0;
  bool AuxiliaryAbsorbed = false;

  ShortString<2> BuildMode;
  PendingEndingText PendingEnding;
};
extern VerbGroupRulesState VerbGroupRun;

// The rules over the whole sentence (words WordCount - 1 down to 1).
void EnglishVerbGroupRules();

// Opens the chain of the verb group headed by part k of word w: the verb
// position is (w, k) with its grammar code and class, the chain cursor
// starts there and steps back once, and the singular flag is cleared.
void StartVerbChain(std::int16_t w, std::int16_t k);

// The form code of a verb group from the auxiliary chain before the verb;
// mode 1 for a verb of class "1", 0 otherwise. The cursor stands on the
// word before the verb.
void EnglishTenseOfChain(int mode);

// The form code of a passive participle (grammar code "w") from the form of
// "be" before it; that auxiliary is absorbed into the Dutch "worden".
void AuxiliaryTenseCode();

// The form code of a modal verb from its subject: mode 1 for a modal group
// head, mode 2 for a perfect whose auxiliary chain names no perfect
// auxiliary. A code 0 becomes 1.
void ModalTenseCode(int mode);

// Finds the clause's subject around the chain word and sets the form code
// from its class, in one of the modes 1, 2, 4, 5, 6 and 7; another mode
// leaves the code as it is.
void AgreementCodeForMode(int mode);

// The same for a chain word of grammar code `code` and auxiliary kind
// `kind` whose own form names no person ("wasn't", "hasn't been"): the
// nearest subject decides, whatever its number.
void AgreementCodeFromSubject(std::string_view code, char kind);

// False when "i" stands before word x (unknown words between passed over,
// stopping at a phrase start); true otherwise.
bool NotAfterI(std::int16_t x);

// Word w follows "and", "or" or "then", and the nearest verb before it is
// word 1 ("Come and see", "Type n or press q"): w is another imperative.
bool FollowsLeadingVerbAnd(std::int16_t w);
// Word w, in its base form, follows only adverbs at the sentence's start
// ("Always display a prompt"): an imperative.
bool OpensAfterAdverbs(std::int16_t w);
// Word w is an instruction right after the comma of an opening phrase or
// clause ("If the cell is empty, press Enter", "In the dialog, choose
// Save"): Dutch documentation addresses the reader there with the present
// and "u" after it ("drukt u op Enter", "kiest u Save"). "be", "see",
// "note" and "let" keep the imperative ("zie de handleiding").
bool PoliteInstructionAfterComma(std::int16_t w);
// Whether word w is "see" pointing to another text where no subject stands
// before it: opening a bracket ("(see Multiple staves)") or after a short
// opening "for" phrase with no verb ("For details see ..."). It is an
// instruction ("zie"), as after a comma.
bool SeeOpensReference(std::int16_t w);
// Word w is a second instruction joined to such a one by "and" or "or"
// (then "then"): it takes the same present, "u" not repeated ("typt u de
// opdracht en drukt op Enter").
bool JoinedToPoliteInstruction(std::int16_t w);

// Moves the built verb word w to its Dutch place: the end of a main clause
// or of a subordinate clause, with "not" and an absorbed auxiliary before it.
void PlaceDutchVerb(std::int16_t w);

// Moves word a to position b (a <= b): a's slot is taken out, words
// a + 1..b move down by one and the slot is put in at b, as MoveWordBefore
// moves it, so formatting stays where it was typed (no blank travels with
// the verb to the full stop) and an element around the moved word alone
// goes with it. Nothing happens when a >= b; a position outside
// 1..WordCount is a RangeError.
// A title's gerund (quotedTitle) leaves the quotation marks where the
// document has them in every format: the quotation is the title's, not the
// verb's.
void MoveWordTo(std::int16_t a, std::int16_t b, bool quotedTitle = false);

}  // namespace zr
