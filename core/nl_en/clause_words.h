// Word tests and small edits shared by the Dutch clause transfer rules: the
// notations their rule tables use (form, lemma and code of a word's first
// reading, the modal kind and participle mark of a part, the tense
// character, the NUL code) and the edits they repeat (a word's English text,
// a word made silent). Every read outside the sentence, or of a part number
// outside 1..8, is the neutral value; every edit of a word outside the
// sentence changes nothing, so a rule that looks one word too far never
// fails the translation.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr::clause {

inline bool IsPartNumber(long k) { return k >= 1 && k <= kMaxParts; }

// Word and count values of the rule tables, which compute in long.
inline std::int16_t ToI16(long v) { return static_cast<std::int16_t>(v); }
inline std::uint8_t ToByte(long v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

inline bool IsVerbCode(std::string_view c) { return c == "v" || c == "w"; }

// A noun phrase scan after word a: its head word w and part k; false (and
// w = k = 0) when none is found or a lies past the sentence. Whether it was
// found also goes to the clause transfer's ScanStatus.
bool ScanPhraseAfter(long a, std::int16_t& w, std::int16_t& k);

// Part k of the word's first reading; the empty part outside the sentence or
// for a part number the model does not have (0 = "no verb part").
inline const TTranslationPart& PartOf(long w, long k) { return IsPartNumber(k) ? PartAt(w, k) : EmptyPart(); }

inline std::string_view Form(long w) { return FormAt(w).view(); }
inline std::string_view Lemma(long w) { return LemmaAt(w).view(); }
inline std::string_view Code(long w, long k = 1) { return PartOf(w, k).GrammarCode.view(); }

inline bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> list) { return IsListedText(s, list); }

// "Ook de beheerder mag ...", "Alleen de beheerder mag ...": a focus word
// before the subject, not an opening adverb that puts the verb before it.
// "ook" before anything but a verb; "alleen" only before a noun phrase
// ("Alleen in dit geval werkt het" opens with an adverbial phrase).
inline bool IsFocusWordBeforeSubject(long c) {
  if (c >= WordCount) return false;
  if (Form(c) == "ook") return Code(c + 1) != "v";
  return Form(c) == "alleen" && IsOneOf(Code(c + 1), {"t", "n", "a", ""});
}

// The NUL code: stepped over like the adverb code "d".
inline bool IsNulCode(std::string_view code) { return code.size() == 1 && code[0] == '\0'; }
inline bool IsAdverbOrNul(std::string_view code) { return code == "d" || IsNulCode(code); }

// First character of the part's first (tense, person) pair.
inline char TenseChar(long w, long k = 1) { return PartOf(w, k).TensePairs[1].Tense; }

inline bool HasModalKind(long w, long k = 1) { return PartOf(w, k).AuxiliaryKind() == 'm'; }
inline bool HasParticipleMark(long w, long k = 1) {
  const char c = PartOf(w, k).ParticipleKind();
  return c == 'g' || c == 'G';
}
inline std::int16_t SemanticNumber(long w, long k = 1) { return PartOf(w, k).SemanticNumber; }
bool InSemanticSet(long w, long k = 1);

// The first byte of the stem variants (form codes) of the first reading.
inline std::uint8_t FirstStemVariant(long w) { return ReadingAt(w).FormCodes[1]; }

// The last allocated part of the word's first reading.
const TTranslationPart& LastAllocatedPart(long w);

// Verb-class tests of the clause rules.
bool TakesInfinitive(long w);  // modal kind on part 1, bare-infinitive, perception, te-infinitive or posture verb

// "de man die daar loopt is mijn vader": the relative "die" or "dat" right
// after the subject noun stands for that noun, and the verb right after the
// relative clause's finite verb is the main clause's own finite verb, not a
// verb that closes the relative clause's group. True when the finite verb
// (verb, part) is no modal and the next word is a verb that is no participle
// (nor a possible infinitive after an auxiliary or a verb that takes one);
// after "dat" only adverbs may stand before the verb.
bool RelativeClauseEndsAtVerb(long subjectWord, long verb, long part, long closingVerb);

// ---- Edits ---------------------------------------------------------------------

// Keeps the first reading and writes the text into its part 1 with the
// word's decoration.
void SetWordText(long w, std::string_view text);
// Writes the text into part 1 of the first reading as it stands.
void WriteTextDirectly(long w, std::string_view text);
// Keeps the first reading and makes it an empty preposition ("om" of an om
// ... te group, written as nothing).
void MakeEmptyPreposition(long w);
// Keeps the first reading and gives part 1 the codes and text.
void SetFirstPart(long w, std::string_view code, std::string_view text);
// Word b to just after word a; nothing when either lies outside the
// sentence (a rule's neighbour that does not exist is not moved).
void MoveAfter(long a, long b);
// Tense pair 1 of part k of reading r, with at least one pair counted.
void SetFirstPair(TReading& r, long k, char tense, char person);

// "de man die het boek leest": whether the noun phrase with head (w, k)
// right after a relative "die" is the relative clause's subject, "die"
// standing for the noun (antecedent, antecedentPart). A personal pronoun
// there is (de bloemen die zij kocht); a noun phrase only when the finite
// verb agrees with it and not with the noun. Otherwise "die" is the subject
// (the man who reads the book), as an English reader takes it first.
bool PhraseAfterDieIsSubject(long antecedent, long antecedentPart, long w, long k);

// "De man die daar loopt, is mijn vader": the clause that opens at word
// `start`, right after a comma, carries on a sentence whose subject noun
// phrase carries a relative clause ("die" or "dat" after the sentence's
// first noun, no other clause between): the relative word, 0 when not.
long RelativeOnSubjectBefore(long start);

// Word w is a relative word ("die", "waarvan", "waarin", ...): after a
// closing infinitive it opens a relative clause on the object before that
// infinitive and ends the verb group ("zal alle pakketten verwijderen
// waarvan de naam ..."). "welk" before a neuter noun opens an indirect
// question there as "welke" does ("kunt u selecteren welk kanaal u wilt
// gebruiken").
bool OpensRelativeClause(long w);

// "Om het te zien, drukt u op e": the comma at a closes an om-te group that
// opens the sentence, and the finite verb after it opens the main clause.
// (A door-te group is a prepositional phrase with a gerund by then.)
bool CommaClosesOpeningInfinitiveGroup(long a);

}  // namespace zr::clause
