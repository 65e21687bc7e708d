// The word analysers through which the sentence loop reaches the two
// translation directions: each turns a token group into the candidate
// readings of one word (AnalyzeEnglishWord, AnalyzeDutchWord). The stages,
// which rework a whole sentence in place before it is written, are listed
// in the stage tables of sentence_pipeline.h.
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
#pragma once

#include "core/en_nl/entry_points.h"
#include "core/nl_words/entry_points.h"
