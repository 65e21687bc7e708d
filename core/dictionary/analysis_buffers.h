// The dictionary buffers both word analysers share: the head record or
// expression being read, a copy of it to restore between translations, the
// translation being turned into readings, the stem hits of the last lookup,
// and the count of readings built for the current word.
//
// They are process-wide because the analysers' helpers and the reading
// builders read and write them between calls into the dictionary walk, and
// because a later rule asks which entries of the last translation read share
// a class with the head (FindEntryOfSameClass).
#pragma once

#include <cstdint>

#include "core/dictionary/article_coding.h"
#include "core/base/checked_array.h"
#include "core/base/short_string.h"

namespace zr {

// LookupStems never reports more hits than this table holds; it keeps the
// longest keys.
inline constexpr int kMaxStemHits = 41;
// Readings built for one word from one dictionary; further ones are dropped.
inline constexpr std::uint16_t kMaxReadingsPerWord = 400;

struct AnalysisBuffersState {
  // The head record's entry, or an expression: the head entry followed by
  // the expression's further words (room for 9). Code byte 1 of its entries
  // serves the builders as the head markers.
  TArticle HeadArticle;
  // HeadArticle as it was before the builders changed it, restored for each
  // translation read.
  TArticle SavedHeadArticle;
  // The translation being built: its entries are the target words.
  TArticle MemberArticle;
  CheckedArray<std::uint32_t, 1, kMaxStemHits> StemHits;
  std::uint16_t ReadingsBuilt = 0;
};

extern AnalysisBuffersState AnalysisBuffers;

inline TArticle& HeadArticle = AnalysisBuffers.HeadArticle;
inline TArticle& SavedHeadArticle = AnalysisBuffers.SavedHeadArticle;
inline TArticle& MemberArticle = AnalysisBuffers.MemberArticle;
inline CheckedArray<std::uint32_t, 1, kMaxStemHits>& StemHits = AnalysisBuffers.StemHits;
inline std::uint16_t& ReadingsBuilt = AnalysisBuffers.ReadingsBuilt;

// The pending token group of the sentence loop, as the word analysers get
// it: up to 8 tokens of at most 80 characters, in lower case.
constexpr int kMaxTokens = 8;
constexpr int kTokenCapacity = 80;
using TokenText80 = ShortString<kTokenCapacity>;
using TokenGroup = CheckedArray<TokenText80, 1, kMaxTokens>;

constexpr int kMaxWordForms = 12;

// The work state both word analysers share with the loop. The per-position
// form tables belong to the tokens: when tokens are consumed they move to
// the front with them.
struct WordAnalysisState {
  // The Source the analysers give the readings they build; 0 before each call.
  std::int16_t SourceNumber = 0;
  // The dictionary the analysers search (1..8): 1 normally, raised while a
  // word is retried in further dictionaries.
  std::uint8_t LookupDictionary = 1;
  // For a group without a reading: its first token, the text an unknown
  // word is written with. The analysers also use it for expressions.
  Str255 ExpressionText;
  // Candidate base forms of the token at each position.
  CheckedArray<CheckedArray<ShortString<40>, 1, kMaxWordForms>, 1, 8> WordForms;
  CheckedArray<std::uint8_t, 1, 8> WordFormCount;
  CheckedArray<std::uint8_t, 1, 8> ChosenForm;  // the form in use
  CheckedArray<std::uint8_t, 1, 8> TypedForm;   // the index holding the token as typed
  CheckedArray<std::uint8_t, 1, 8> FormsDerived;
  // Forms were generated for this token group; cleared for a new token.
  CheckedArray<std::uint8_t, 1, 8> FormsReady;
  // The typing of each pending token (capitals, quote marks): filled by the
  // tokenizer, read and updated by the analysers as tokens are consumed.
  CheckedArray<std::uint8_t, 1, kMaxTokens> TokenDecoration;
};

extern WordAnalysisState WordAnalysis;

inline std::int16_t& SourceNumber = WordAnalysis.SourceNumber;
inline std::uint8_t& LookupDictionary = WordAnalysis.LookupDictionary;
inline Str255& ExpressionText = WordAnalysis.ExpressionText;

}  // namespace zr
