// Dictionary entry and phrase readings: the entry reader of the Dutch word
// analysis.
//
// For every head record the analysis accepts, ReadEntryGroups turns the
// record's entry groups into readings of CandidateReadings:
//  - the first entry group holds the translations of the head word itself;
//    each group entry goes through the reading builder (EnglishDegreeForms,
//    one token);
//  - the further entry groups hold the dictionary phrases and idioms that
//    begin with the head word, sorted by their key. The phrase search joins
//    the stem with one form per further token (the forms of
//    DutchVerbEndings; from position 3 on the empty form ends the phrase
//    early) and compares each combination with the keys the separable-
//    particle rules prepare; an equal key gives readings covering as many
//    tokens as the phrase has. Groups marked "*" or "&" hold phrases whose
//    words may stand apart: they give a two-token reading when token 2 is
//    their second word, else a one-token reading that keeps the mark for
//    the later joining pass;
//  - the idiom reading builder makes one-token readings (Mark "^", Source 1,
//    Form the whole idiom) for idioms whose words before a final verb match
//    the tokens, so that the pre-pass can join the verb that stands later
//    in the sentence.
//
//   token group "kijk naar", head record "kijk" with the marked phrase
//   "kijk naar" -> a reading of "look at" covering both tokens.
//
// Everything here works on the analysis state (dutch_analysis_state.h), the
// dictionary walk of the open dictionary set (dictionary_set.h) and the
// shared buffers (HeadArticle, SavedHeadArticle, MemberArticle,
// ExpressionText, the per-position form tables, CandidateReadings).
#pragma once

#include <cstdint>

#include "core/dictionary/article_coding.h"
#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// The entry reader, run for an accepted head record that HeadArticle and
// SavedHeadArticle hold. Sets HeadAccepted when a group entry of the first
// group was used and PhraseAccepted when the phrase search found an equal
// key.
void ReadEntryGroups();

// The phrase search from token position `position` with the phrase joined
// so far; forced: the form chosen at the previous position was the empty
// one, the phrase ends there.
void LookupPhraseAlternatives(int position, const Str255& phrase, bool forced);
// The phrase search passes over the forms below a prefix that the current
// entry group already sorts past (true, the normal run). Tests set it false
// to compare with the search that tries every combination.
extern bool PhraseSearchSkipsSettledPrefixes;
// Compares the current and the following entry groups with the phrase that
// covers tokens 1..n and builds the readings of the equal ones.
void MatchPhraseEntry(const Str255& phrase, int n);
// Builds the readings of the marked groups ("*", "&") from the current one
// on.
void MatchMarkedGroups();
// Every position 2..n shows its last form: the search has nothing left to
// try (PhraseFinished).
void AllAlternativesTried(int n);
// The forms of every token 2..TokenCount not yet reduced in this call.
void ReduceFurtherTokens();
// The idiom reading builder for the current entry group.
void BuildIdiomReading();

// ---- Shared with the separable-particle rules ------------------------------

// Which builder a reading of an idiom is made for: the idiom reading builder
// itself, or the separable-particle rules (readings of phrases whose verb
// stands later in the sentence), which form the participle character and
// the texts of a plural idiom a little differently.
enum class IdiomReadingKind { Idiom, DetachedVerb };

// Appends one reading for the current group entry (MemberArticle) of the
// idiom in HeadArticle to CandidateReadings, or fills the last reading when
// its Form is still empty; the caller has raised ReadingsBuilt, and no
// reading is added beyond 400. CurrentReading is left at the reading.
void AppendIdiomReading(IdiomReadingKind kind);

// The entries 1..n-1 of HeadArticle (n its entry count) against tokens
// 1..n-1: an entry of grammar code d, n, a, t, p, "1" or none matches a
// token equal to its text, or a token in "en" whose text without the "en"
// is (not for an adjective when entry n is "zijn"); a noun matched through
// "en" gets the class code "2" and makes the idiom plural. With
// verbBeforePreposition, a failing entry n-1 that is a verb before a final
// preposition is let through. False at the first other failure.
bool IdiomWordsMatch(int n, bool verbBeforePreposition);

// The entry carries a stem-variant field: not empty and not a single NUL.
bool HasVariantField(const TArticleEntry& entry);
// HeadArticle is the two-entry phrase "er" "zijn".
bool IsErZijnPhrase();
// The head of CandidateReadings, made when the chain is missing.
TReading& HeadCandidate();
// ReadingsBuilt + 1, kept from overflowing.
void CountReading();

}  // namespace zr
