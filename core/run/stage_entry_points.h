// The entry points through which the sentence loop reaches the two
// translation directions: the word analysers, which turn a token group into
// the candidate readings of one word, and the stages, which rework a whole
// sentence in place before it is written.
//
// English-to-Dutch: AnalyzeEnglishWord for every token group; at each
// sentence end of two or more words EnglishHomographPass, EnglishVerbGroupPass,
// NegatedAuxiliaryPass and DutchFixupPass, in that order.
// Dutch-to-English: AnalyzeDutchWord; then DutchTransferPass,
// EnglishFixupPass and EnglishWordOrderPass.
//
// What the loop relies on from an analyser, called once per dictionary with
// LookupDictionary = 1, 2, ... and SourceNumber set to 0:
//  - with LookupDictionary 1 it makes CandidateReadings a fresh chain whose
//    head is an initialised reading (the loop has stored or freed the chain
//    before); with a higher number it keeps the chain and adds to it;
//  - the head reading's Source is the number of tokens the longest entry
//    found covers (1..8), or 0 when nothing was found; its Role "D" ends the
//    search through further dictionaries;
//  - every reading it adds has PartsAllocated parts.
// A stage works on Sentence[1..WordCount] and leaves at least one reading in
// every slot.
#pragma once

#include "core/en_nl/entry_points.h"
#include "core/nl_analysis/entry_points.h"
#include "core/nl_en/entry_points.h"
