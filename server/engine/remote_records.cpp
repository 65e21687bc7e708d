/*
 * Carries the records exchanged with a remote translation service: a reversible scramble of
 * translated text, reading of translated sentences from a growing server response, loading of a
 * master request into an OptionSet, and reading and writing of one sentence's position record.
 * ReadServerResponse keeps its state in caller-held values: position, found and encrypted, which
 * stays -1 until a response carries an "Appendix" element. LoadMasterRequest sets the dictionary
 * permissions before DecodeFilteredOptions reads them, and it ends by rewriting rawText from the
 * map. ReadSentenceResult fills a SentenceRecord and reports whether every check on the sentence
 * passed.
 */
#include "server/engine/remote_records.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "server/engine/options.h"
#include "server/support/markup.h"
#include "server/support/server_settings.h"
#include "server/support/web_text.h"
#include "server/support/text_conversion.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

using Units = std::u16string;

// Sum of all code units modulo kScrambleModulus, taken from the plain text. DescrambleText does
// not compute it again; it reads the value back from the unit ScrambleText appends.
std::uint16_t CheckValue(const Units& text) {
  std::uint64_t sum = 0;
  for (char16_t c : text) sum += c;
  return static_cast<std::uint16_t>(sum % kScrambleModulus);
}

// Addition wraps modulo 2^16, so adding the 16-bit negation of a value undoes adding it.
void AddToEvery(Units& text, std::uint16_t value) {
  for (char16_t& c : text) c = static_cast<char16_t>(static_cast<std::uint16_t>(c + value));
}

// Swaps units 0↔1, 2↔3, … while i < n/2, so only pairs starting in the first half move. For n=6 it
// swaps 0↔1 and 2↔3. The swaps are disjoint, so the function undoes itself.
void PairSwap(Units& t) {
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n / 2; i += 2) std::swap(t[i], t[i + 1]);
}

// With h = ceil(n/2), swaps t[i]↔t[i+h] for i ≤ h-2. For n=6 that is 0↔3 and 1↔4, while 2 and 5
// stay. Like PairSwap, it undoes itself.
void HalfSwap(Units& t) {
  const std::size_t n = t.size();
  const std::size_t h = (n + 1) / 2;
  for (std::size_t i = 0; i + 2 <= h; ++i) std::swap(t[i], t[i + h]);
}

// Swaps t[k]↔t[2k+1] for k from n/2-1 down to 0. For example, "abcd" becomes "dacb".
void InterleaveForward(Units& t) {
  for (std::size_t k = t.size() / 2; k-- > 0;) std::swap(t[k], t[2 * k + 1]);
}

// Makes the same swaps as InterleaveForward in reverse order, which undoes it: "dacb" returns to
// "abcd".
void InterleaveBack(Units& t) {
  for (std::size_t i = 0; i < t.size() / 2; ++i) std::swap(t[i], t[2 * i + 1]);
}

}  // namespace

// The check value is computed before any unit moves and is added to every unit. It is then
// appended, and the offset is added last, so the appended unit carries the offset too. Output is
// one unit longer than the input. An empty text stays empty.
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

// A scrambled non-empty text has at least two units, so shorter input is left alone. The steps run
// in reverse order, and each swap pass undoes itself. ScrambleText ran PairSwap then HalfSwap five
// times, so this runs HalfSwap then PairSwap five times.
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

// For example, "t:Options" falls back to "Options". The fallback also happens when the prefixed
// element is present but empty.
std::u16string GetPrefixedElement(std::u16string_view text, std::u16string_view name) {
  std::u16string value = GetXmlElement(text, name);
  if (value.empty() && name.size() > 2 && name[1] == u':') value = GetXmlElement(text, name.substr(2));
  return value;
}

// Matching is exact and case-sensitive, and the first branch whose language test passes decides.
// For ja→ru with "Oil/Gas" the result is "oil". For zh→ru the Chinese table is searched first,
// misses, and the result is "oil/gas". Any unmatched subject is lower-cased, so "Medical" for
// en→fr gives "medical".
std::u16string SubjectFieldCode(std::u16string_view source, std::u16string_view target, std::u16string_view subject) {
  struct Entry {
    std::u16string_view subject;
    std::u16string_view code;
  };
  static constexpr Entry kJapaneseEnglish[] = {{u"Aerospace", u"aero"},
                                               {u"Architecture", u"archi"},
                                               {u"Biology", u"bio"},
                                               {u"Chemical Engineering", u"chemical"},
                                               {u"Electrical Engineering", u"elec"},
                                               {u"Heavy Industry", u"plant"},
                                               {u"Marine Technology", u"ocean"},
                                               {u"Mechanical Engineering", u"mecha"},
                                               {u"Medical", u"medical"},
                                               {u"Metal Engineering", u"metal"},
                                               {u"Military Affairs", u"defence"}};
  static constexpr Entry kChinese[] = {{u"Actuarial", u"future"},
                                       {u"Automotive", u"car"},
                                       {u"General Business", u"trade"},
                                       {u"Civil Engineering", u"civil"},
                                       {u"Electrical Engineering", u"electron"},
                                       {u"Management", u"gnrlm"},
                                       {u"Mechanical Engineering", u"mechanic"}};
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

namespace {

std::u16string ServerFailureMessage(std::u16string_view server) {
  std::u16string_view pattern;
  switch (MessageLanguage(CurrentUILanguage())) {
    case MessageLanguageId::Chinese:
      pattern = u"\u95EE\u9898\u4E0E\u7FFB\u8BD1\u670D\u52A1\u5668\u547D\u540D'<1>'";
      break;
    case MessageLanguageId::Dutch: pattern = u"Probleem met vertaalserver met de naam '<1>'"; break;
    case MessageLanguageId::French: pattern = u"Probl\u00E8me avec le serveur de traduction nomm\u00E9 '<1>'"; break;
    case MessageLanguageId::German: pattern = u"Problem mit \u00DCbersetzungsserver '<1>'"; break;
    case MessageLanguageId::Italian: pattern = u"Errore server di traduzione '<1>'"; break;
    case MessageLanguageId::Portuguese: pattern = u"Problema com o servidor de tradu\u00E7\u00E3o \"<1>\""; break;
    case MessageLanguageId::Spanish: pattern = u"Problema con el servidor de traducci\u00F3n llamado '<1>'"; break;
    default: pattern = u"Problem with translation server named '<1>'"; break;
  }
  std::u16string message(pattern);
  const std::size_t at = message.find(u"<1>");
  // Only the first "<1>" is replaced; 3 is its length.
  if (at != std::u16string::npos) message.replace(at, 3, server);
  return message;
}

}  // namespace

std::u16string ReadServerResponse(std::u16string_view response, std::int32_t& position, bool& found,
                                  std::u16string* error, bool normalise, std::int32_t& encrypted) {
  // The flag is decided once. With no "Appendix" element it stays -1, so a later call on a longer
  // response tries again.
  if (encrypted == -1 && !GetXmlElement(response, u"Appendix").empty()) {
    const std::u16string flag = GetXmlElement(response, u"Encrypt");
    encrypted = !flag.empty() && flag != u"0" ? 1 : 0;
  }
  const std::int32_t given = position;
  std::u16string out;
  // Where reading stopped: unchanged when no new sentence has arrived, so a
  // call on a response that has not grown never reads a sentence twice.
  std::int32_t end = position;
  std::int32_t p = position;
  for (;;) {
    // When p is -1 no further Sentence element is read. If sentences were read, position moves to
    // the end of the last one. Otherwise the rest of the response after the given position is
    // returned as plain text, and position moves to the end so that text is not returned twice.
    if (p == -1) {
      if (found) {
        position = end;
        return out;
      }
      position = static_cast<std::int32_t>(response.size());
      // The given position is clamped into [0, size]; -1 reads from the start.
      const std::size_t from = given < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(given), response.size());
      std::u16string rest(response.substr(from));
      if (normalise) rest = NormalizeNewlines(rest);
      // A rest that opens with "\n<Server" after newline normalising is a server failure. The
      // message goes to error and no text is returned.
      if (rest.rfind(u"\n<Server", 0) == 0) {
        if (error != nullptr) *error = ServerFailureMessage(GetXmlElement(rest, u"Server"));
        rest.clear();
      }
      return rest;
    }
    const std::u16string sentence = FindXmlElement(response, u"Sentence", p);
    // Each sentence overwrites error, so the "Errors" of the last sentence read remain. Whitespace
    // before and after the translation is kept around it.
    if (p != -1 && !sentence.empty()) {
      found = true;
      end = p + static_cast<std::int32_t>(sentence.size());
      if (error != nullptr) *error = GetXmlElement(sentence, u"Errors");
      std::u16string translation = GetXmlElement(sentence, u"Translation");
      if (encrypted == 1) DescrambleText(translation);
      out += GetXmlElement(sentence, u"TranStartWS");
      out += translation;
      out += GetXmlElement(sentence, u"TranEndWS");
      continue;
    }
    // Applies only near the start of the response and before any sentence has been read.
    if (given < 10 && !found) {
      if (response.find(u"Sentence") != std::u16string_view::npos) {
        found = true;
        return {};
      }
      if (!response.empty() && response[0] == u'<' && (response.size() < 3 || response[2] != u'>')) return {};
    }
  }
}

// Prefixes are matched case-sensitively at the start of the name. Of duplicate names the first
// kept one counts, as in DecodeOptions.
void OptionSet::DecodeFilteredOptions(std::u16string_view text) {
  optionMap.clear();
  for (auto& [name, value] : DecodeOptions(text)) {
    if (userDictionariesAllowed == 0 && name.rfind(u"UDs_", 0) == 0) continue;
    if (technicalDictionariesAllowed == 0 && name.rfind(u"TDs_", 0) == 0) continue;
    optionMap.emplace(name, value);
  }
}

// The three languages are read from the whole text, before the MasterOptions content is cut out.
void OptionSet::LoadMasterRequest(std::u16string_view text) {
  userDictionariesAllowed = UserDictionariesSupported() ? 1 : 0;
  technicalDictionariesAllowed = TechnicalDictionariesSupported() ? 1 : 0;
  sourceLanguage = GetPrefixedElement(text, u"t:sourceLang");
  translationLanguage = GetPrefixedElement(text, u"t:targetLang");
  uiLanguage = GetPrefixedElement(text, u"t:uiLang");
  std::u16string working(text);
  masterOptions = GetXmlElement(working, u"MasterOptions");
  if (!masterOptions.empty()) {
    // The master's own options are not the request's.
    working.erase(working.find(masterOptions), masterOptions.size());
  }
  DecodeFilteredOptions(UrlUnescape(GetPrefixedElement(working, u"t:Options")));
  // With remove true the version and "AddDictionary" options leave the map, so the rawText written
  // at the end no longer holds them. A missing version reads as 0 and adds "CorrespondingWord"=0
  // unless that option is already present.
  versionNumber = WStringToInt(GetOption(u"TransVersion", u"0", true));
  if (versionNumber == 0) optionMap.emplace(u"CorrespondingWord", u"0");
  if (technicalDictionariesAllowed != 0) {
    const std::u16string subject = GetOption(u"AddDictionary", u"", true);
    if (!subject.empty()) {
      // The new key follows the consecutive run: with TDs_0 and TDs_1 present it is TDs_2. emplace
      // leaves an existing key of that name untouched.
      const std::string name = "TDs_" + std::to_string(NumberedKeys(u"TDs_").size());
      optionMap.emplace(std::u16string(name.begin(), name.end()),
                        SubjectFieldCode(sourceLanguage, translationLanguage, subject));
    }
  }
  // Keeps rawText and the map in step, so a later lazy decode of rawText rebuilds the same map.
  rawText = SerializeOptions(optionMap);
}

void ReadSentencePositions(SentenceRecord& record, std::u16string_view text) {
  record.origStartWS = WStringToInt(GetXmlElement(text, u"OrigStartWS"));
  record.origEndWS = WStringToInt(GetXmlElement(text, u"OrigEndWS"));
  record.start = WStringToInt(GetXmlElement(text, u"Start"));
  record.length = WStringToInt(GetXmlElement(text, u"Length"));
}

namespace {

// Whether an element of the name is opened in the text and never closed.
bool Unclosed(std::u16string_view text, std::u16string_view name) {
  // Only the first plain "<name>" opening is checked, and a closing tag must follow it.
  const std::u16string open = u"<" + std::u16string(name) + u">";
  const std::u16string close = u"</" + std::u16string(name) + u">";
  const std::size_t opened = text.find(open);
  return opened != std::u16string_view::npos && text.find(close, opened + open.size()) == std::u16string_view::npos;
}

// An element's text is a position as the writer writes it: empty (read as
// 0), or a decimal number from 0 to the 32-bit limit, blanks around it
// allowed.
bool IsPosition(std::u16string_view value) {
  // " 42 " and "+7" pass. "-1", "+", "1x" and "2147483648" fail, and an empty or blank value
  // passes.
  std::size_t i = 0;
  while (i < value.size() && (value[i] == u' ' || value[i] == u'\t' || value[i] == u'\n' || value[i] == u'\r')) ++i;
  if (i == value.size()) return true;
  if (value[i] == u'+') ++i;
  const std::size_t digits = i;
  std::int64_t n = 0;
  for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
    n = n * 10 + (value[i] - u'0');
    if (n > INT32_MAX) return false;
  }
  if (i == digits) return false;
  while (i < value.size() && (value[i] == u' ' || value[i] == u'\t' || value[i] == u'\n' || value[i] == u'\r')) ++i;
  return i == value.size();
}

// A text too long for int32 gives INT32_MAX and marks the record unsound.
std::int32_t LengthOf(const std::u16string& text, bool& sound) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
    sound = false;
    return INT32_MAX;
  }
  return static_cast<std::int32_t>(text.size());
}

// Each span needs a non-negative start, length and group, and the group must index an existing
// correspondence group.
bool SpansSound(const std::vector<WordSpan>& spans, std::size_t groups) {
  for (const WordSpan& span : spans) {
    if (span.start < 0 || span.length < 0 || span.group < 0 || static_cast<std::size_t>(span.group) >= groups) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The record is filled even when a check fails; the return value only tells whether every check
// passed. The translation fields are the lengths in code units of the returned texts. The
// translation starts right after its leading whitespace.
bool ReadSentenceResult(SentenceRecord& record, std::u16string_view text) {
  bool sound = true;
  static constexpr std::u16string_view kElements[] = {u"OrigStartWS", u"Start",          u"Length",
                                                      u"OrigEndWS",   u"TranStartWS",    u"Translation",
                                                      u"TranEndWS",   u"Correspondance", u"IntermediateTranslation"};
  for (std::u16string_view name : kElements) {
    if (Unclosed(text, name)) sound = false;
  }
  for (std::u16string_view name : {u"OrigStartWS", u"Start", u"Length", u"OrigEndWS"}) {
    if (!IsPosition(GetXmlElement(text, name))) sound = false;
  }
  ReadSentencePositions(record, text);
  record.translationStartWS = LengthOf(GetXmlElement(text, u"TranStartWS"), sound);
  record.translationEndWS = LengthOf(GetXmlElement(text, u"TranEndWS"), sound);
  record.translationLength = LengthOf(GetXmlElement(text, u"Translation"), sound);
  record.translationStart = record.translationStartWS;
  record.correspondences = ReadCorrespondence(GetXmlElement(text, correspondence_names::Correspondance));
  const std::size_t groups = record.correspondences.groups.size();
  if (!SpansSound(record.correspondences.sourceSpans, groups) ||
      !SpansSound(record.correspondences.targetSpans, groups)) {
    sound = false;
  }
  record.intermediate = GetXmlElement(text, correspondence_names::IntermediateTranslation);
  return sound;
}

// Writes only the four source positions, in the order OrigStartWS, Start, Length, OrigEndWS.
// std::to_string gives ASCII digits, so widening each char keeps them.
std::u16string WriteSentencePositions(const SentenceRecord& record) {
  auto number = [](std::int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
  };
  const std::u16string inner =
      MakeXmlElement(u"OrigStartWS", number(record.origStartWS)) + MakeXmlElement(u"Start", number(record.start)) +
      MakeXmlElement(u"Length", number(record.length)) + MakeXmlElement(u"OrigEndWS", number(record.origEndWS));
  return MakeXmlElement(u"Sentence", inner);
}

}  // namespace zr
