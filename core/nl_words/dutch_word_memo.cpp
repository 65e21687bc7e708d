#include "core/nl_words/dutch_word_memo.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/model/whole_texts.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

struct KeptAnalysis {
  // The chain as the analysis left it, links aside; the whole texts of the
  // readings that kept one, by their place in the chain.
  std::vector<TReading> Readings;
  std::vector<std::pair<std::size_t, Str255>> WholeTexts;
  std::int16_t Source = 0;
  std::uint16_t Built = 0;
  Str255 Expression;
  // The articles the analysis read last: a later stage looks at them.
  TArticle Head;
  TArticle Member;
  // The place of CurrentReading in the chain; -1 when it was elsewhere.
  long Current = -1;
};

struct Memo {
  std::unordered_map<std::string, KeptAnalysis> Kept;
  std::uint32_t Generation = 0;
  // The analysis running now: its key (empty when it is not to be kept) and
  // what it must leave unchanged to be kept.
  std::string Pending;
  bool ReadsGroup = false;
  std::int16_t WordsAtStart = 0;
  std::uint8_t DecorationAtStart = 0;
};

Memo TheMemo;

// What the analysis reads of the sentence so far: the decoration of the
// word before and its form when it is one the rules ask about.
char PreviousWordClass() {
  if (WordCount == 0) return 0;
  const std::string_view previous = FormAt(WordCount).view();
  static constexpr std::string_view kAsked[] = {"te", "het", "de", "een", "geen"};
  char kind = 1;
  for (std::string_view asked : kAsked) {
    ++kind;
    if (previous == asked) return kind;
  }
  return 1;
}

std::string KeyOf(std::string_view token) {
  std::string key;
  key.reserve(token.size() + 5);
  key += static_cast<char>(LookupDictionary);
  key += static_cast<char>(WordAnalysis.TokenDecoration[1]);
  key += static_cast<char>(WordCount == 0 ? 0 : WordCount == 1 ? 1 : 2);
  key += static_cast<char>(WordCount > 0 && DecorationAt(WordCount) == 0 ? 1 : 0);
  key += PreviousWordClass();
  key.append(token);
  return key;
}

}  // namespace

void NoteDutchAnalysisReadsGroup() { TheMemo.ReadsGroup = true; }

bool ReplayDutchAnalysis(std::string_view token) {
  Memo& m = TheMemo;
  m.Pending.clear();
  m.ReadsGroup = false;
  if (Dictionaries == nullptr || !IsUnchangingDictionary(*Dictionaries, LookupDictionary)) return false;
  if (m.Generation != Dictionaries->Generation) {
    m.Kept.clear();
    m.Generation = Dictionaries->Generation;
  }
  std::string key = KeyOf(token);
  const auto found = m.Kept.find(key);
  if (found == m.Kept.end()) {
    m.Pending = std::move(key);
    m.WordsAtStart = WordCount;
    m.DecorationAtStart = WordAnalysis.TokenDecoration[1];
    return false;
  }
  const KeptAnalysis& kept = found->second;
  // The head reading the analysis made takes the first kept reading; the
  // others follow it.
  TReading* previous = nullptr;
  TReading* current = nullptr;
  for (std::size_t i = 0; i < kept.Readings.size(); ++i) {
    TReading* r = i == 0 ? CandidateReadings : NewReading();
    *r = kept.Readings[i];
    r->Prev = previous;
    r->Next = nullptr;
    if (previous != nullptr) previous->Next = r;
    previous = r;
    if (static_cast<long>(i) == kept.Current) current = r;
  }
  for (const auto& [place, text] : kept.WholeTexts) {
    TReading* r = CandidateReadings;
    for (std::size_t i = 0; i < place && r != nullptr; ++i) r = r->Next;
    if (r != nullptr) KeepWholeText(r, text.view());
  }
  SourceNumber = kept.Source;
  ReadingsBuilt = kept.Built;
  ExpressionText = kept.Expression;
  HeadArticle = kept.Head;
  MemberArticle = kept.Member;
  CurrentReading = current != nullptr ? current : CandidateReadings;
  return true;
}

void KeepDutchAnalysis() {
  Memo& m = TheMemo;
  if (m.Pending.empty()) return;
  const bool keep = !m.ReadsGroup && WordCount == m.WordsAtStart &&
                    WordAnalysis.TokenDecoration[1] == m.DecorationAtStart && CandidateReadings != nullptr;
  if (keep) {
    if (m.Kept.size() >= kDutchAnalysisMemoWords) m.Kept.clear();
    KeptAnalysis kept;
    std::size_t place = 0;
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next, ++place) {
      kept.Readings.push_back(*r);
      kept.Readings.back().Prev = nullptr;
      kept.Readings.back().Next = nullptr;
      if (r == CurrentReading) kept.Current = static_cast<long>(place);
      if (const Str255* whole = WholeTextOf(*r); whole != nullptr) kept.WholeTexts.emplace_back(place, *whole);
    }
    kept.Source = SourceNumber;
    kept.Built = ReadingsBuilt;
    kept.Expression = ExpressionText;
    kept.Head = HeadArticle;
    kept.Member = MemberArticle;
    m.Kept.emplace(std::move(m.Pending), std::move(kept));
  }
  m.Pending.clear();
}

void ClearDutchAnalysisMemo() {
  TheMemo.Kept.clear();
  TheMemo.Pending.clear();
}

std::size_t DutchAnalysisMemoSize() { return TheMemo.Kept.size(); }

}  // namespace zr
