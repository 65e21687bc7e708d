#include "core/model/rule_trace.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/model/word_table.h"

namespace zr {

namespace {

// engine-host --trace sets ZR_TRACE=1 before it loads the core.
bool TraceWanted() {
  const char* setting = std::getenv("ZR_TRACE");
  return setting != nullptr && setting[0] == '1' && setting[1] == '\0';
}

}  // namespace

RuleTraceState RuleTrace{TraceWanted(), {}};

namespace {

// FNV-1a, byte by byte.
struct Hash {
  std::uint64_t value = 1469598103934665603ull;
  void Add(std::string_view bytes) {
    Add(bytes.size());
    for (char c : bytes) Byte(static_cast<std::uint8_t>(c));
  }
  void Add(std::uint64_t n) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(n >> (8 * i)));
  }
  void Byte(std::uint8_t b) {
    value ^= b;
    value *= 1099511628211ull;
  }
};

std::uint64_t WordPrint(std::int16_t w) {
  const TWordSlot& slot = Sentence[w];
  Hash h;
  h.Add(static_cast<std::uint64_t>(slot.ReadingCount));
  h.Add(slot.Decoration);
  for (const TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    h.Add(r->Form.view());
    h.Add(r->Lemma.view());
    h.Add(r->Mark.view());
    h.Add(r->NounMark.view());
    h.Add(r->Role.view());
    h.Add(static_cast<std::uint64_t>(r->Source));
    h.Add(r->PartsUsed);
    const int parts = std::min<int>(r->PartsUsed, kMaxParts);
    for (int p = 1; p <= parts; ++p) {
      const TTranslationPart& part = r->Parts[p];
      h.Add(part.Text.view());
      h.Add(part.GrammarCode.view());
      h.Add(part.ClassCode.view());
      h.Add(part.EntryCode1.view());
      h.Add(part.EntryCode2.view());
      h.Add(part.AgreementMark.view());
      for (int f = 1; f <= 4; ++f) h.Byte(static_cast<std::uint8_t>(part.FeatureChars[f]));
      h.Add(static_cast<std::uint64_t>(part.SemanticNumber));
      h.Add(part.ParticleNumber);
      h.Add(part.LinkedWord);
      h.Add(part.TensePairCount);
      // Pair 1 counts even where no pair is counted: the case passes write
      // a word's case there without raising the count.
      const int pairs = std::clamp<int>(part.TensePairCount, 1, kMaxTensePairs);
      for (int t = 1; t <= pairs; ++t) {
        h.Byte(static_cast<std::uint8_t>(part.TensePairs[t].Tense));
        h.Byte(static_cast<std::uint8_t>(part.TensePairs[t].Person));
      }
    }
  }
  return h.value;
}

std::string FormOf(std::int16_t w) {
  const TReading* r = Sentence[w].FirstReading;
  return r != nullptr ? std::string(r->Form.view()) : std::string();
}

// "form=text" of word w as it reads now: the texts of its first reading's
// parts, joined by "+"; an empty text is left out.
std::string Touched(std::int16_t w) {
  std::string out = FormOf(w) + "=";
  const TReading* r = Sentence[w].FirstReading;
  if (r == nullptr) return out;
  bool first = true;
  const int parts = std::min<int>(r->PartsUsed, kMaxParts);
  for (int p = 1; p <= parts; ++p) {
    if (r->Parts[p].Text.empty()) continue;
    if (!first) out += '+';
    out += r->Parts[p].Text.view();
    first = false;
  }
  return out;
}

}  // namespace

SentencePrint TakeSentencePrint() {
  SentencePrint print;
  const std::int16_t count = std::clamp<std::int16_t>(WordCount, 0, kMaxWords);
  print.Words.reserve(count);
  print.Forms.reserve(count);
  for (std::int16_t w = 1; w <= count; ++w) {
    print.Words.push_back(WordPrint(w));
    print.Forms.push_back(FormOf(w));
  }
  return print;
}

std::string ChangedWords(const SentencePrint& before) {
  const SentencePrint after = TakeSentencePrint();
  const std::size_t n = before.Words.size();
  const std::size_t m = after.Words.size();
  std::string out;
  auto add = [&out](const std::string& word) {
    if (!out.empty()) out += ' ';
    out += word;
  };
  // The same number of words: the words that differ, each in its place.
  if (n == m) {
    for (std::size_t i = 0; i < n; ++i) {
      if (before.Words[i] != after.Words[i]) add(Touched(static_cast<std::int16_t>(i + 1)));
    }
    return out;
  }
  // Words came or went: the stretch between the longest common head and
  // tail, or the words lost when the stretch is empty.
  std::size_t head = 0;
  while (head < n && head < m && before.Words[head] == after.Words[head]) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && before.Words[n - 1 - tail] == after.Words[m - 1 - tail]) ++tail;
  for (std::size_t i = head; i < m - tail; ++i) add(Touched(static_cast<std::int16_t>(i + 1)));
  if (head == m - tail) {
    for (std::size_t i = head; i < n - tail; ++i) add("-" + before.Forms[i]);
  }
  return out;
}

void RecordRuleFiring(const char* name, const SentencePrint& before) {
  const std::string words = ChangedWords(before);
  if (words.empty()) return;
  RuleTrace.Pending += "    ";
  RuleTrace.Pending += name;
  RuleTrace.Pending += ": ";
  RuleTrace.Pending += words;
  RuleTrace.Pending += '\n';
}

}  // namespace zr
