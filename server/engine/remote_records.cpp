#include "server/engine/remote_records.h"

#include <utility>

#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {

namespace {

using Units = std::u16string;

std::uint16_t CheckValue(const Units& text) {
  std::uint64_t sum = 0;
  for (char16_t c : text) sum += c;
  return static_cast<std::uint16_t>(sum % kScrambleModulus);
}

void AddToEvery(Units& text, std::uint16_t value) {
  for (char16_t& c : text) c = static_cast<char16_t>(static_cast<std::uint16_t>(c + value));
}

void PairSwap(Units& t) {
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n / 2; i += 2) std::swap(t[i], t[i + 1]);
}

void HalfSwap(Units& t) {
  const std::size_t n = t.size();
  const std::size_t h = (n + 1) / 2;
  for (std::size_t i = 0; i + 2 <= h; ++i) std::swap(t[i], t[i + h]);
}

void InterleaveForward(Units& t) {
  for (std::size_t k = t.size() / 2; k-- > 0;) std::swap(t[k], t[2 * k + 1]);
}

void InterleaveBack(Units& t) {
  for (std::size_t i = 0; i < t.size() / 2; ++i) std::swap(t[i], t[2 * i + 1]);
}

}  // namespace

void ScrambleText(std::u16string& text) {
  if (text.empty()) return;
  const std::uint16_t c = CheckValue(text);
  PairSwap(text);
  HalfSwap(text);
  for (int round = 0; round < 4; ++round) {
    PairSwap(text);
    HalfSwap(text);
  }
  InterleaveForward(text);
  AddToEvery(text, c);
  text.push_back(static_cast<char16_t>(c));
  AddToEvery(text, kScrambleOffset);
}

void DescrambleText(std::u16string& text) {
  if (text.size() < 2) return;
  AddToEvery(text, static_cast<std::uint16_t>(-kScrambleOffset));
  const auto c = static_cast<std::uint16_t>(text.back());
  text.pop_back();
  AddToEvery(text, static_cast<std::uint16_t>(-c));
  InterleaveBack(text);
  for (int round = 0; round < 4; ++round) {
    HalfSwap(text);
    PairSwap(text);
  }
  HalfSwap(text);
  PairSwap(text);
}

std::u16string GetPrefixedElement(std::u16string_view text, std::u16string_view name) {
  std::u16string value = GetXmlElement(text, name);
  if (value.empty() && name.size() > 2 && name[1] == u':') value = GetXmlElement(text, name.substr(2));
  return value;
}

std::u16string SubjectFieldCode(std::u16string_view source, std::u16string_view target, std::u16string_view subject) {
  struct Entry {
    std::u16string_view subject;
    std::u16string_view code;
  };
  static constexpr Entry kJapaneseEnglish[] = {
      {u"Aerospace", u"aero"},          {u"Architecture", u"archi"},          {u"Biology", u"bio"},
      {u"Chemical Engineering", u"chemical"}, {u"Electrical Engineering", u"elec"}, {u"Heavy Industry", u"plant"},
      {u"Marine Technology", u"ocean"}, {u"Mechanical Engineering", u"mecha"}, {u"Medical", u"medical"},
      {u"Metal Engineering", u"metal"}, {u"Military Affairs", u"defence"}};
  static constexpr Entry kChinese[] = {
      {u"Actuarial", u"future"},         {u"Automotive", u"car"},       {u"General Business", u"trade"},
      {u"Civil Engineering", u"civil"},  {u"Electrical Engineering", u"electron"},
      {u"Management", u"gnrlm"},         {u"Mechanical Engineering", u"mechanic"}};
  auto find = [&](const auto& table) -> const Entry* {
    for (const Entry& e : table) {
      if (e.subject == subject) return &e;
    }
    return nullptr;
  };
  const Entry* hit = nullptr;
  if (source == u"ja" && target == u"en") {
    hit = find(kJapaneseEnglish);
  } else if (source == u"zh" || target == u"zh") {
    hit = find(kChinese);
  } else if ((source == u"ru" || target == u"ru") && subject == u"Oil/Gas") {
    // Any pair with Russian on one side.
    return u"oil";
  }
  if (hit != nullptr) return std::u16string(hit->code);
  std::u16string lower(subject);
  ToLowerWide(lower);
  return lower;
}

void ReadSentencePositions(SentencePositions& record, std::u16string_view text) {
  record.origStartWS = WStringToInt(GetXmlElement(text, u"OrigStartWS"));
  record.origEndWS = WStringToInt(GetXmlElement(text, u"OrigEndWS"));
  record.start = WStringToInt(GetXmlElement(text, u"Start"));
  record.length = WStringToInt(GetXmlElement(text, u"Length"));
}

std::u16string WriteSentencePositions(const SentencePositions& record) {
  auto number = [](std::int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
  };
  const std::u16string inner = MakeXmlElement(u"OrigStartWS", number(record.origStartWS)) +
                               MakeXmlElement(u"Start", number(record.start)) +
                               MakeXmlElement(u"Length", number(record.length)) +
                               MakeXmlElement(u"OrigEndWS", number(record.origEndWS));
  return MakeXmlElement(u"Sentence", inner);
}

}  // namespace zr
