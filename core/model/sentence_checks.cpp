#include "core/model/sentence_checks.h"

#include "core/model/word_table.h"

namespace zr {

namespace {

// Longer than any chain a word can hold: a walk that reaches it is in a loop.
constexpr int kChainLimit = 100000;

std::string WordFault(std::int16_t w, const std::string& what) { return "word " + std::to_string(w) + " " + what; }

}  // namespace

std::string FindSentenceTableFault() {
  if (WordCount < 0 || WordCount > kMaxWords) return "WordCount is " + std::to_string(WordCount);
  for (std::int16_t w = 1; w <= WordCount; ++w) {
    const TWordSlot& slot = Sentence[w];
    const TReading* first = slot.FirstReading;
    if (first == nullptr) return WordFault(w, "has no reading");
    if (first->Prev != nullptr) return WordFault(w, "has a first reading with a previous one");
    int length = 0;
    for (const TReading* r = first; r != nullptr; r = r->Next) {
      if (++length > kChainLimit) return WordFault(w, "has a chain that does not end");
      if (r->Next != nullptr && r->Next->Prev != r) {
        return WordFault(w, "has reading " + std::to_string(length) + " whose next does not point back");
      }
      if (r->PartsAllocated < 1 || r->PartsAllocated > kMaxParts) {
        return WordFault(w, "reading " + std::to_string(length) + " has " + std::to_string(r->PartsAllocated) +
                                " parts allocated");
      }
      if (r->PartsUsed > kMaxParts || r->PartsFound > kMaxParts) {
        return WordFault(w, "reading " + std::to_string(length) + " uses " + std::to_string(r->PartsUsed) +
                                " parts, found " + std::to_string(r->PartsFound));
      }
      // A part's tense-pair count is no bound of its pairs: the agreement
      // rules count on past the six pairs a part stores (saturating at 255)
      // and every reader clamps it, so it is not checked here.
    }
    if (slot.ReadingCount != length && !(slot.ReadingCount == 0 && length == 1)) {
      return WordFault(w, "counts " + std::to_string(slot.ReadingCount) + " readings in a chain of " +
                              std::to_string(length));
    }
  }
  return {};
}

}  // namespace zr
