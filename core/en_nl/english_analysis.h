// English word analysis: the first step of English-to-Dutch translation.
//
// For each token group the sentence loop cuts from the input,
// AnalyzeEnglishWord finds the dictionary keys that begin the first token,
// keeps those that are the word's stem with an acceptable English ending,
// falls back to candidate base forms made by English suffix rules (plurals,
// past forms, -ing and -ly forms, comparatives and superlatives), tries the
// multi-word expressions of each head record over the following tokens, and
// hands every translation it accepts to the reading builders, which turn it
// into readings in CandidateReadings.
//
// The loop calls it once per dictionary (LookupDictionary 1, 2, ...): the
// first call starts a fresh chain, later calls add to it. Readings that
// cover more tokens win: an expression over tokens 1 and 2 replaces the
// one-word readings already built, and one-word readings found after it are
// dropped.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/en_nl/entry_points.h"

namespace zr {

using EnglishWord = ShortString<40>;

// The state of one AnalyzeEnglishWord call. The reading builders read and
// write it too; it means nothing between calls.
struct EnglishAnalysisState {
  TokenGroup Tokens;            // the token group, as passed
  std::int16_t TokenCount = 0;  // n, 0..8
  EnglishWord CurrentWord;      // the word looked up: the token, or the base of an irregular form
  EnglishWord TypedWord;        // token 1 as typed
  // The IrregularForms record of the typed word, 0 when the word is not
  // treated as irregular.
  std::uint16_t IrregularIndex = 0;
  EnglishWord Stem;  // the key of the hit being read
  EnglishWord Rest;  // what the word holds after that key
  // The Source of the readings in the chain: one covering fewer tokens is
  // not built, one covering more empties the chain first.
  std::int16_t PreviousSource = 0;
  bool TranslationsRead = false;
  bool ExpressionMatched = false;
  // The inflected builder is in use: once set it stays set for the call
  // unless a rule clears it.
  bool Inflected = false;
  // The expression search: the head record has no further expression, the
  // search is over, the last translation could not take the English endings.
  bool GroupsExhausted = false;
  bool SearchStopped = false;
  bool InflectionFailed = false;

  // Token p of the group; empty outside 1..TokenCount.
  const TokenText80& Token(int p) const;
};

extern EnglishAnalysisState EnglishAnalysis;

// Form slot 1..3 (base, past, participle) of the call's irregular record:
// 0 when the word is not irregular, the slot is empty, or it names no record
// of the table.
std::uint16_t IrregularFormSlot(int slot);

// The rest after a stem that still makes the word: nothing, or one of "ed",
// "s", "es", "ing", "ly", "er", "est".
bool IsAcceptableEnding(std::string_view rest);
// An irregular word that is also a word of its own: the analysis found an
// irregular record and the word is one of "written", "bit", "lay", "cost",
// "cast", "known", "set", "ground", "spoken", "left", "noted".
bool IsListedParticiple(std::string_view word);
bool HasOneBlank(std::string_view text);

// The candidate base forms of the token at position p (1..8) into
// WordForms[p]: the token itself, plus, for the endings English inflection
// makes, the stems it may come from (wolves: wolfe, wolv, wolve, wolves).
// Positions above 2 start with an empty form, which stands for leaving the
// token out of an expression. TypedForm[p] is the index of the token as
// typed; FormsDerived[p] is 1 when forms were added.
void GenerateWordForms(int p);
// GenerateWordForms for each position 2..TokenCount not yet FormsReady.
void GenerateFollowingForms();

// ExpressionText := the texts of HeadArticle's entries joined by blanks;
// SavedHeadArticle := HeadArticle.
void JoinHeadWords();
// The head markers (code byte 1 of entries 1..8 of HeadArticle and
// SavedHeadArticle) := "0".
void ResetHeadMarkers();
// Builds the readings of the translations of the current head record, then
// searches its expressions over the following tokens.
void ReadHeadTranslations();
// The expression search from position p: joins each candidate form of p to
// the joined text and goes on with the next position; at the end of the
// tokens (or when the token at p is left out) the expressions are matched.
void MatchExpression(int p, const Str255& joined, bool skip);
// Walks the remaining expressions of the head record and builds the readings
// of those whose words equal the joined text; a covers tokens 1..a.
void BuildExpressionReadings(const Str255& joined, int a);

}  // namespace zr
