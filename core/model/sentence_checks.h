// The invariants of the sentence word table that every stage keeps, checked
// between the stages in the test and sanitizer builds (the checkpoint of the
// sentence loop, core/run/sentence_pipeline.h):
//  - WordCount is 0..100;
//  - every word 1..WordCount has a reading;
//  - each word's chain is well linked (the first reading has no Prev, each
//    reading's Next points back to it) and ends within the pool's reach;
//  - the word's ReadingCount agrees with its chain: the chain's length, or 0
//    for a word no dictionary knew (its one reading);
//  - each reading's parts are within their bounds: PartsAllocated 1..8,
//    PartsUsed and PartsFound at most 8, each part's TensePairCount at
//    most 6.
#pragma once

#include <string>

namespace zr {

// The first broken invariant of the table, as a sentence ("word 3 has no
// reading"), or empty when the table is sound.
std::string FindSentenceTableFault();

}  // namespace zr
