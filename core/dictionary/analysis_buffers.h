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

#include "core/frame/article_coding.h"
#include "core/frame/checked_array.h"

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

// The number of the first entry of MemberArticle whose grammar character
// equals that of entry n of HeadArticle (a verb also answers a participle),
// or 0: the three-argument form over the shared buffers.
int FindEntryOfSameClass(int n);

}  // namespace zr
