// The state of the Dutch word analysis that its inner operations share: the
// derivation test (dutch_derivations.h), the builder of the English forms
// and readings (english_degree_forms.h) and the particle search of the
// inflection tables (inflection_tables.h) all read and write it while one
// token group is analysed.
//
// Two groups of state:
//  - DutchAnalysis, the per-call state of AnalyzeDutchWord: the token group
//    twice (as worked on and as passed), the word taken apart with its
//    particle state, the stem and ending, the flags that tell the builder how
//    the word was formed, and the bookkeeping of readings and of compound
//    elements stored as words of their own. It means nothing between calls.
//  - DutchAnalysisBuffers, the per-token-position buffers of the word
//    analysis: the ending class the analysis found for each position, which
//    the derivation test turns into the ending code that the translation
//    parts carry as their SemanticNumber; the "ge" prefix of each token; and
//    the inflection forms of the head entry that the word shows.
//
// The dictionary articles (HeadArticle, MemberArticle), ExpressionText,
// SourceNumber, ReadingsBuilt and the candidate base forms of each position
// (WordForms and companions) are the buffers both word analysers share
// (analysis_buffers.h, word_lookup.h).
#pragma once

#include <cstdint>

#include "core/base/checked_array.h"
#include "core/dictionary/inflection_tables.h"
#include "core/base/short_string.h"
#include "core/nl_words/dutch_word_memo.h"
#include "core/nl_words/entry_points.h"

namespace zr {

using DutchWord = ShortString<40>;

// Every field of the per-call state but the token texts: the reset at each
// call clears these whole, the token texts only by their lengths.
struct DutchAnalysisFields {
  std::int16_t TokenCount = 0;

  // The word taken apart (token 1 cut to 40 characters, less any separable
  // particle removed from its front), with the particle number found, the
  // particle flag (1 once a particle was removed) and the "zu" flag.
  ParticleSearch Search;
  // The first characters of the word that the dictionary key covers, and
  // the rest of the word (at most 7 characters of it are classified).
  DutchWord Stem;
  DutchWord Ending;
  // The rest of a compound still to be analysed, compared with the word's
  // end when a compound element is stored.
  DutchWord Remainder;

  // Set when the word carried a separable particle (with "terug", slot 162,
  // the translation gets "back" or "re-").
  std::uint8_t SeparableParticleFlag = 0;
  // Admits an "-s" or "-e" ending on any noun.
  std::uint8_t NounEndingFlag = 0;
  // 0 = none; 2, 3, 4, 5, 7 admit the derivational endings "baar",
  // "gewijs", "getint", "gewijs" and "kunde" on a noun.
  std::int16_t WordCategory = 0;

  // The Source of the readings kept so far: a translation covering fewer
  // tokens adds no reading, one covering more replaces them.
  std::int16_t BestSource = 0;
  std::uint8_t BestSourceCompanion = 0;
  // The head article's EntryCount as the builder last saw it.
  std::int16_t HeadEntryCount = 0;
  // The derivational suffix of the word: 1 "achtig" .. 11 "zuchtig", 12
  // "heid", 13 "loos"/"loze"; 0 = none.
  std::int16_t SuffixClass = 0;
  // Keeps the ending codes of positions 2.. for the parts; normally only
  // position 1 carries the word's ending.
  std::uint8_t KeepCodesFlag = 0;
  std::uint8_t BuildFlag = 0;
  std::uint8_t RestartFlag = 0;
  // Passed on to BuildDutchReading: the match covers several tokens (a
  // compound's elements become words of their own), the second flag, and
  // the word is an infinitive after "te".
  std::uint8_t MultiTokenFlag = 0;
  std::uint8_t SecondFlag = 0;
  std::uint8_t InfinitiveFlag = 0;
  // Tokens the current match covers, and the count when the last compound
  // element was stored.
  std::int16_t MatchTokenCount = 0;
  std::int16_t StoredTokenCount = 0;
  // The position (index into EndingCodes) of the token being analysed.
  std::int16_t TokenPosition = 0;
  // Set by EnglishDegreeForms on every return.
  std::uint8_t DoneFlag = 0;

  // ---- The attempt loop of AnalyzeDutchWord -----------------------------
  // The word analysis takes the word apart in attempts; between them the
  // word it looks up (LookupWord, the Search word) is rewritten.
  // StemLength: the characters of LookupWord the current dictionary key covers.
  std::int16_t StemLength = 0;
  // Set for the first attempt only, and again when a particle is stripped
  // after a compound failed.
  bool FirstAttempt = false;
  // The attempts go on while it is set.
  bool KeepGoing = false;
  // LookupWord is the rest of a compound whose earlier elements were
  // accepted; the current compound step produced readings.
  bool CompoundMode = false;
  bool CompoundHit = false;
  // Compound elements accepted so far, and its value when a retry without a
  // linking "s", "e", "en" or "er" was recorded.
  std::int16_t CompoundDepth = 0;
  std::int16_t LinkDepth = 0;
  // The compound's first element is a verb's stem ("zoek" + "criteria"):
  // its rest is read only as a noun.
  bool VerbStemElement = false;
  // A compound rest that may begin with a linking element, kept for a retry.
  bool LinkPending = false;
  DutchWord LinkWord;
  // LookupWord before a compound attempt.
  DutchWord SavedWord;
  // The entry reader accepted an entry of a head record; the phrase search
  // accepted a multi-word entry.
  bool HeadAccepted = false;
  bool PhraseAccepted = false;
  // How many head entries the entry reader accepted in the whole analysis:
  // an attempt compares it to tell what it found itself.
  int HeadEntriesAccepted = 0;
  // WordCount when the call began: compound elements are stored as words
  // after it, and removed again when the compound is given up.
  std::int16_t WordCountAtStart = 0;
};

struct DutchAnalysisState : DutchAnalysisFields {
  // The token group as the analysis works on it: "ben", "is", "bent", "was"
  // and "waren" read as "zijn", "heeft" as "hebt", "kunt" as "kan", so that
  // one dictionary entry serves every form of these verbs.
  TokenGroup Tokens;
  // The token group as passed; a reading's Form shows the word as typed.
  // The tokens' decorations are the sentence loop's TokenDecoration: the
  // builder reads the typed one from there and moves the capital of a
  // compound to its first element there.
  TokenGroup TypedTokens;


  // The names the word analysis gives the particle state and the Source
  // kept so far.
  DutchWord& LookupWord() { return Search.Word; }
  // A separable particle was stripped from the front of the word.
  std::uint8_t& PrefixMode() { return Search.ParticleFlag; }
  // The particle table slot of the particle found at the front of the
  // word, 0 = none.
  std::uint8_t& PrefixParticle() { return Search.ParticleNumber; }
  // The Source of the readings kept so far (BestSource).
  std::int16_t& RememberedSource() { return BestSource; }

  const DutchWord& Word() const { return Search.Word; }
  // Token i of the working group, or of the group as passed; empty outside
  // 1..8.
  // Defined here: the phrase search reads them for every entry group.
  const TokenText80& Token(long i) const { return TokenOf(Tokens, i); }
  const TokenText80& TypedToken(long i) const { return TokenOf(TypedTokens, i); }

 private:
  // Reading a token past the first makes the analysis depend on the group
  // (the analysis memo keys it by the tokens read).
  static const TokenText80& TokenOf(const TokenGroup& group, long i) {
    static constexpr TokenText80 kEmpty;
    NoteDutchAnalysisReadsToken(i);
    return TokenGroup::InRange(i) ? group[i] : kEmpty;
  }
};

extern DutchAnalysisState DutchAnalysis;

// Per token position 1..8.
struct DutchAnalysisBuffersState {
  // On entry to DutchDerivations the ending class of each position (0 to 7;
  // other values pass through), on return the ending code.
  CheckedArray<std::int16_t, 1, 8> EndingCodes;
  // 1 when the token at the position carried the prefix "ge".
  CheckedArray<std::uint8_t, 1, 8> GePrefix;
  // The numbers (1..5) of the head entry's inflection forms whose ending
  // the word shows, in increasing order, then 0.
  CheckedArray<std::uint8_t, 1, 5> InflectionForms;
};

extern DutchAnalysisBuffersState DutchAnalysisBuffers;

// The phrase state of the entry reader, for the head record being read: the
// key variants of the current entry group (its entry texts joined by blanks,
// with separable particles put back and one variant per stem variant of an
// entry, sorted), and the flags of the phrase search over the group's
// tokens.
inline constexpr int kMaxKeyVariants = 20;
using KeyVariantText = ShortString<60>;

struct DutchPhraseState {
  CheckedArray<KeyVariantText, 1, kMaxKeyVariants> KeyVariants;
  std::uint8_t KeyVariantCount = 0;
  // No further entry group of the head record is left for the search.
  bool PhraseStop = false;
  // The search has tried every combination it needs.
  bool PhraseFinished = false;
  // Phrases accepted now must also pass DutchDerivations: the phrase uses
  // a form derived from its last token.
  bool DerivationCheck = false;
  // The key variant the phrase search compares (1..KeyVariantCount + 1).
  std::uint8_t VariantCounter = 0;
  // The words of the current entry group matched a typed plural noun
  // ("gaten" for the entry "gat"): its noun target words are plural.
  bool IdiomPlural = false;
  // The current entry group has an entry past the head word with a
  // stem-variant field (HasVariantEntries), noted when its key variants are
  // made: the search asks for every combination it compares.
  bool VariantEntries = false;
};

extern DutchPhraseState DutchPhrase;

inline CheckedArray<std::int16_t, 1, 8>& EndingCodes = DutchAnalysisBuffers.EndingCodes;
// The ending code of the suffix "-loos"/"-loze" (suffix class 13), outside
// every inflection class so that only a noun's test admits it.
inline constexpr std::int16_t kLessEndingCode = 81;
inline CheckedArray<std::uint8_t, 1, 8>& GePrefix = DutchAnalysisBuffers.GePrefix;
inline CheckedArray<std::uint8_t, 1, 5>& InflectionForms = DutchAnalysisBuffers.InflectionForms;

// The start of an analysis call: every field of both groups and the phrase
// state cleared. The token texts and the key variants are emptied rather than
// zeroed: they are read only through their lengths.
void ResetDutchAnalysisState();
// The phrase state as a fresh one would be, without writing the key
// variants' bytes.
void ClearPhraseState(DutchPhraseState& ph);

// The ending code of position k, 0 outside 1..8 (a head article may hold a
// ninth entry, for which the word has no token).
std::int16_t EndingCodeAt(long k);
// GePrefix of position k, 0 outside 1..8.
std::uint8_t GePrefixAt(long k);
// One of the five InflectionForms is f.
bool HasInflectionForm(std::uint8_t f);

}  // namespace zr
