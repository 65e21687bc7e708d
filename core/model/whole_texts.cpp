#include "core/model/whole_texts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/chars.h"

namespace zr {

namespace {

// Whole texts of the current sentence. A sentence holds at most 100 words,
// so a short list searched by pointer is enough.
std::vector<std::pair<const TReading*, Str255>>& WholeTexts() {
  static std::vector<std::pair<const TReading*, Str255>> texts;
  return texts;
}

}  // namespace

void KeepWholeText(const TReading* reading, std::string_view text) {
  for (auto& [r, whole] : WholeTexts()) {
    if (r == reading) {
      whole = text;
      return;
    }
  }
  WholeTexts().emplace_back(reading, Str255(text));
}

Str255* KeptWholeTextOf(const TReading* reading) {
  for (auto& [r, whole] : WholeTexts()) {
    if (r == reading) return &whole;
  }
  return nullptr;
}

bool PartBeginsWholeText(const TReading& reading, std::string_view whole) {
  const std::string_view part = reading.Parts[1].Text.view();
  if (part.size() != std::min(whole.size(), kPartTextCapacity)) return false;
  // A rule that only changed the capitals of part 1 (an unknown word taken
  // for a noun) did not rewrite the word: its whole text, as typed, is
  // still written rather than the first 29 characters alone.
  for (std::size_t i = 0; i < part.size(); ++i) {
    const auto a = static_cast<std::uint8_t>(part[i]);
    const auto b = static_cast<std::uint8_t>(whole[i]);
    if (a != b && LoCaseChar(a) != LoCaseChar(b)) return false;
  }
  return true;
}

const Str255* WholeTextOf(const TReading& reading) {
  const Str255* whole = KeptWholeTextOf(&reading);
  return whole != nullptr && PartBeginsWholeText(reading, whole->view()) ? whole : nullptr;
}

Str255 PartOneText(const TReading& reading) {
  const Str255* whole = WholeTextOf(reading);
  return whole != nullptr ? *whole : Str255(reading.Parts[1].Text.view());
}

void ForgetWholeText(const TReading* reading) {
  std::erase_if(WholeTexts(), [reading](const auto& kept) { return kept.first == reading; });
}

void ForgetAllWholeTexts() { WholeTexts().clear(); }

}  // namespace zr
