// The Dutch-to-English clause transfer as the sentence loop calls it at each
// sentence end of two or more words (see core/nl_en/entry_points.h),
// before the English clean-up stage of the Dutch analysis.
#pragma once

namespace zr {

void DutchTransferPass();

// The last stage, after the English clean-up: a fronted object goes behind
// the verbs and its subject pronoun to the front ("Dat huis heb ik gekocht":
// I have bought that house), and an adverb of frequency or focus ("never",
// "also", "currently") to its English place before the main verb or after
// the first auxiliary.
void EnglishWordOrderPass();

}  // namespace zr
