// The alternative words of one word of a translation.
//
// The host sends back a translation with its correspondence document and
// the group of one word. The answer lists that word as the translation shows
// it and then the other translations the core knows for it, each in an "A"
// element. The core tells them when the source text is translated again in
// alternatives mode: after a word of length d that has alternatives it puts
//
//   U+0003, d, alternative "|" alternative ... , U+0004
//
// into the text. A mark belongs to the chosen word when the word that
// carries it starts, in the plain text (the text without marks), where the
// chosen word starts in the host's translation.
#include "server/engine/alternatives.h"

#include <algorithm>
#include <optional>

#include "server/engine/block_translation.h"
#include "server/engine/engine_adaptor.h"
#include "server/support/markup.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

constexpr std::u16string_view kAlternativeElement = u"A";
constexpr std::size_t kReservePerWord = 50;

void AddWord(std::vector<std::u16string>& words, std::u16string_view word) {
  if (std::find(words.begin(), words.end(), word) == words.end()) words.emplace_back(word);
}

}  // namespace

void CollectMarkedAlternatives(std::u16string_view text, std::int32_t wanted, std::vector<std::u16string>& words) {
  std::int64_t count = 0;
  bool inMark = false;
  bool matched = false;
  std::size_t start = 0;
  std::size_t p = 0;
  while (p < text.size()) {
    const char16_t c = text[p];
    if (c == kAlternativeMarkStart) {
      inMark = true;
      // A mark cut off after its opening unit carries no length.
      const std::size_t d = p + 1 < text.size() ? text[p + 1] : 0;
      matched = count - static_cast<std::int64_t>(d) == wanted;
      // The word that carries the mark stands right before it; a length
      // beyond the text before the mark reaches back to the text's start.
      if (matched) AddWord(words, text.substr(p - std::min(d, p), std::min(d, p)));
      start = p + 2;
      p += 2;
      continue;
    }
    if (c == kAlternativeMarkEnd) {
      if (matched && inMark && start <= p) AddWord(words, text.substr(start, p - start));
      inMark = false;
      matched = false;
    } else if (!inMark) {
      count += 1;
    } else if (c == u'|' && matched) {
      if (start <= p) AddWord(words, text.substr(start, p - start));
      start = p + 1;
    }
    ++p;
  }
}

std::u16string WriteAlternatives(const std::vector<std::u16string>& words) {
  std::u16string answer;
  answer.reserve(kReservePerWord * words.size());
  for (const std::u16string& word : words) answer += MakeXmlElement(kAlternativeElement, EscapeXml(word));
  return answer;
}

void EngineAdaptor::CollectAlternatives(std::u16string& result, const AlternativesRequest& request) {
  std::vector<std::u16string> words;
  const auto& spans = request.correspondences;
  const auto chosen = std::find_if(spans.targetSpans.begin(), spans.targetSpans.end(),
                                   [&](const WordSpan& span) { return span.group == request.index; });
  if (chosen != spans.targetSpans.end()) {
    const std::int32_t wanted = chosen->start;
    // A chosen word that starts outside the translation names nothing the
    // host showed: the request is wrong, and says so.
    if (wanted < 0 || static_cast<std::size_t>(wanted) > request.translation.size()) {
      throw HResultException(platform::E_INVALIDARG);
    }
    const std::size_t length = chosen->length < 0 ? 0 : static_cast<std::size_t>(chosen->length);
    words.emplace_back(std::u16string_view(request.translation).substr(static_cast<std::size_t>(wanted), length));

    const bool hasSource = std::any_of(spans.sourceSpans.begin(), spans.sourceSpans.end(),
                                       [&](const WordSpan& span) { return span.group == request.index; });
    if (hasSource) {
      const LanguageNumber saved = CurrentUILanguage();
      try {
        SetUILanguage(LanguageNumberFromCode(options.uiLanguage));
        OpenContext(true);
        auto* thread = new DoVazavoTranslateMemThread(request.sourceText, correspondingWord);
        CoreThreadRun run(thread, kCoreThreadTimeout);
        CollectMarkedAlternatives(run.text, wanted, words);
      } catch (...) {
        // The words found so far are the answer; the host hears of no error.
      }
      SetUILanguage(saved);
    }
  }
  result = WriteAlternatives(words);
}

}  // namespace zr
