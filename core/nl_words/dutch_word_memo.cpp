#include "core/nl_words/dutch_word_memo.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/model/whole_texts.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

// A reading as the analysis left it, links aside: its own fields, and its
// parts 1..PartsAllocated (the others read as empty parts) in the parts
// of the kept analysis from First on.
struct KeptReading {
  std::int16_t Source = 0;
  std::uint8_t PartsUsed = 0;
  std::uint8_t PartsFound = 0;
  ShortString<40> Form;
  ShortString<40> Lemma;
  ShortString<1> Mark;
  ShortString<1> NounMark;
  ShortString<2> Role;
  CheckedArray<std::uint8_t, 1, 5> FormCodes;
  std::uint8_t PartsAllocated = 0;
  std::uint32_t First = 0;
};

// An article as the analysis left it, without the room it does not use:
// its header codes and its entries 1..EntryCount (at least the first, which
// the analysis reads even of an empty article), kept in the entries of the
// kept analysis from First on. Nine full entries would cost about 420 bytes
// a word for each of the two articles; most words use one or two.
struct KeptArticle {
  CheckedArray<std::uint8_t, 1, 3> HeaderCodes;
  std::uint8_t EntryCount = 0;
  std::uint8_t Stored = 0;
  std::uint16_t First = 0;
};

struct KeptAnalysis {
  // The chain in its order; the whole texts of the readings that kept one,
  // by their place in the chain.
  std::vector<KeptReading> Readings;
  std::vector<TTranslationPart> Parts;
  std::vector<std::pair<std::uint32_t, std::string>> WholeTexts;
  std::int16_t Source = 0;
  std::uint16_t Built = 0;
  std::string Expression;
  // The articles the analysis read last: a later stage looks at them.
  KeptArticle Head;
  KeptArticle Member;
  std::vector<TArticleEntry> ArticleEntries;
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

// The entries of an article the memo keeps: 1..EntryCount, at least the
// first.
int StoredEntries(const TArticle& article) { return std::clamp<int>(article.EntryCount, 1, kMaxArticleEntries); }

KeptArticle KeepArticle(const TArticle& article, std::vector<TArticleEntry>& entries) {
  KeptArticle kept;
  kept.HeaderCodes = article.HeaderCodes;
  kept.EntryCount = article.EntryCount;
  kept.Stored = static_cast<std::uint8_t>(StoredEntries(article));
  kept.First = static_cast<std::uint16_t>(entries.size());
  for (int i = 1; i <= kept.Stored; ++i) entries.push_back(article.Entries[i]);
  return kept;
}

// Entries past the stored ones keep what the article held: they are what
// any earlier unpacking left there, as after a lookup.
void RestoreArticle(const KeptArticle& kept, const std::vector<TArticleEntry>& entries, TArticle& article) {
  article.HeaderCodes = kept.HeaderCodes;
  article.EntryCount = kept.EntryCount;
  for (int i = 1; i <= kept.Stored; ++i) article.Entries[i] = entries[kept.First + static_cast<std::size_t>(i - 1)];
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
    TReading* r = i == 0 ? CandidateReadings : MakeReading(previous);
    const KeptReading& k = kept.Readings[i];
    if (k.PartsAllocated != 0) {
      AllocateParts(*r, k.PartsAllocated);
      for (int p = 1; p <= k.PartsAllocated; ++p) r->Parts[p] = kept.Parts[k.First + static_cast<std::size_t>(p - 1)];
    } else {
      FreeParts(*r);
    }
    r->Source = k.Source;
    r->PartsUsed = k.PartsUsed;
    r->PartsFound = k.PartsFound;
    r->Form = k.Form;
    r->Lemma = k.Lemma;
    r->Mark = k.Mark;
    r->NounMark = k.NounMark;
    r->Role = k.Role;
    r->FormCodes = k.FormCodes;
    r->Prev = previous;
    r->Next = nullptr;
    if (previous != nullptr) previous->Next = r;
    previous = r;
    if (static_cast<long>(i) == kept.Current) current = r;
  }
  for (const auto& [place, text] : kept.WholeTexts) {
    TReading* r = CandidateReadings;
    for (std::size_t i = 0; i < place && r != nullptr; ++i) r = r->Next;
    if (r != nullptr) KeepWholeText(r, text);
  }
  SourceNumber = kept.Source;
  ReadingsBuilt = kept.Built;
  ExpressionText.Assign(kept.Expression);
  RestoreArticle(kept.Head, kept.ArticleEntries, HeadArticle);
  RestoreArticle(kept.Member, kept.ArticleEntries, MemberArticle);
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
    // Exact sizes from the start: the memo holds thousands of these, and
    // growing the tables step by step and trimming them after cost more
    // than counting first.
    std::size_t readings = 0;
    std::size_t parts = 0;
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
      ++readings;
      parts += r->PartsAllocated;
    }
    kept.Readings.reserve(readings);
    kept.Parts.reserve(parts);
    kept.ArticleEntries.reserve(StoredEntries(HeadArticle) + StoredEntries(MemberArticle));
    std::size_t place = 0;
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next, ++place) {
      KeptReading k;
      k.Source = r->Source;
      k.PartsUsed = r->PartsUsed;
      k.PartsFound = r->PartsFound;
      k.Form = r->Form;
      k.Lemma = r->Lemma;
      k.Mark = r->Mark;
      k.NounMark = r->NounMark;
      k.Role = r->Role;
      k.FormCodes = r->FormCodes;
      k.PartsAllocated = r->PartsAllocated;
      k.First = static_cast<std::uint32_t>(kept.Parts.size());
      for (int p = 1; p <= r->PartsAllocated; ++p) kept.Parts.push_back(r->Parts[p]);
      kept.Readings.push_back(k);
      if (r == CurrentReading) kept.Current = static_cast<long>(place);
      if (const Str255* whole = WholeTextOf(*r); whole != nullptr) {
        kept.WholeTexts.emplace_back(static_cast<std::uint32_t>(place), whole->view());
      }
    }
    kept.WholeTexts.shrink_to_fit();
    kept.Source = SourceNumber;
    kept.Built = ReadingsBuilt;
    kept.Expression = ExpressionText.view();
    kept.Head = KeepArticle(HeadArticle, kept.ArticleEntries);
    kept.Member = KeepArticle(MemberArticle, kept.ArticleEntries);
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
