#include "server/engine/translate_request.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/registry.h"
#include "server/engine/core_binding.h"
#include "server/engine/correspondence.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/engine_folders.h"
#include "server/support/file_utils.h"
#include "server/support/markup.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"
#include "server/support/text_conversion.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

constexpr std::u16string_view kTranslationElement = u"Translation";
constexpr std::u16string_view kErrorsElement = u"Errors";
constexpr std::int32_t kUtf8CodePage = 65001;

// The recording setting, read at the first block of the process and kept;
// read and written only under the engine lock.
std::optional<bool> recordingSetting;

bool RecordingOn() {
  if (!recordingSetting) {
    Registry server(platform::HKEY_LOCAL_MACHINE, ServerKeyPath);
    recordingSetting = server.GetBool(RecordBadSentencesValue, false);
  }
  return *recordingSetting;
}

// Moves the dump of a block that never finished to the kept dumps, then
// writes this block's dump into dump. A dump that cannot be opened is
// skipped: the block is translated all the same.
void WriteInputDump(TempFile& dump, const std::string& stem, std::u16string_view block) {
  const std::string path = ExecutableFolder() + "\\" + stem + "_" + InputDumpSuffix;
  if (FileExists(path)) {
    // The engine's own folder stands for the program's (they are one in an
    // installation), so the kept dumps go with the installation.
    const std::string folder = BadInputsFolderFor(ExecutableFolder());
    MakeFolderTree(folder);
    const std::string kept = MakeUniqueFileName(folder + stem + "_%d" + InputDumpSuffix);
    // Without a free name the old dump stays where it is, rather than being
    // lost; this block then goes without a dump of its own.
    if (kept.empty() || !platform::CopyFile(path, kept, false)) return;
    platform::DeleteFile(path);
  }
  if (!dump.Open(path, "w")) return;
  // The stream is in text mode: its lines end in carriage return and line
  // feed in the file.
  const std::string bytes = WStringToString(block, kUtf8CodePage);
  std::fwrite(bytes.data(), 1, bytes.size(), dump.stream);
  std::fclose(dump.stream);
}

// Puts the UI language back on every way out of the block's handling.
class UILanguageRestorer {
 public:
  UILanguageRestorer() = default;
  UILanguageRestorer(const UILanguageRestorer&) = delete;
  UILanguageRestorer& operator=(const UILanguageRestorer&) = delete;
  ~UILanguageRestorer() { Restore(); }

  void Set(LanguageNumber language) {
    if (!held_) saved_ = CurrentUILanguage();
    held_ = true;
    SetUILanguage(language);
  }
  void Restore() {
    if (held_) SetUILanguage(saved_);
    held_ = false;
  }

 private:
  bool held_ = false;
  LanguageNumber saved_ = 0;
};

}  // namespace

namespace testing {
void ForgetRecordingSetting() { recordingSetting.reset(); }
}  // namespace testing

std::u16string NormalizeBlock(std::u16string_view block) {
  std::u16string normalized;
  normalized.reserve(block.size());
  for (char16_t c : block) {
    if (c == u'\u00A0') {
      normalized += u' ';
    } else if (c == u'\u2026') {
      normalized += u"...";
    } else {
      normalized += c;
    }
  }
  return normalized;
}

std::u16string BuildCorrespondence(const std::vector<PositionRecord>& sourcePositions,
                                   const std::vector<PositionRecord>& targetPositions) {
  CorrespondenceDocument document;
  auto add = [&](const std::vector<PositionRecord>& records, std::vector<WordSpan>& spans) {
    spans.reserve(records.size());
    for (const PositionRecord& record : records) {
      if (record.group < 0) continue;
      if (document.groups.size() < static_cast<std::size_t>(record.group) + 1) {
        document.groups.resize(static_cast<std::size_t>(record.group) + 1);
      }
      spans.push_back({record.start, record.length, record.group, 0});
    }
  };
  add(sourcePositions, document.sourceSpans);
  add(targetPositions, document.targetSpans);
  return WriteCorrespondence(document);
}

std::optional<std::string> InputDumpStem(std::u16string_view sourceLanguage, std::u16string_view translationLanguage) {
  const std::string stem = WStringToAnsi(sourceLanguage) + WStringToAnsi(translationLanguage);
  // The languages come from the host: they name a file in the installation's
  // folder and nothing else.
  if (!stem.empty() && !platform::ValidatePathElement(stem + "_" + InputDumpSuffix, 0)) return std::nullopt;
  return stem;
}

void EngineAdaptor::TranslateInput(std::u16string& result, const std::u16string& block, std::uint8_t& stop) {
  TempFile dump;
  if (RecordingOn()) {
    if (const auto stem = InputDumpStem(options.sourceLanguage, options.translationLanguage)) {
      WriteInputDump(dump, *stem, block);
    }
  }
  stop = 0;
  const std::u16string normalized = NormalizeBlock(block);
  result.clear();
  result.reserve(3 * block.size());

  UILanguageRestorer language;
  auto countFailure = [&] {
    failureCount += 1;
    if (failureCount >= kMaximumFailedBlocks) stop = 1;
  };
  try {
    language.Set(LanguageNumberFromCode(options.uiLanguage));
    auto* thread = new DoVazavoTranslateMemThread(normalized, correspondingWord);
    CoreThreadRun run(thread, kCoreThreadTimeout);
    std::u16string answer = MakeXmlElement(kTranslationElement, EscapeXml(run.text));
    if (correspondingWord) answer += BuildCorrespondence(run.sourcePositions, run.targetPositions);
    language.Restore();
    result = std::move(answer);
  } catch (const MiravonException& e) {
    // The message in the request's language, before anything else can
    // change it; escaped like every text the engine puts in a document, so
    // that no message can break the host's reading of the result.
    std::u16string answer = MakeXmlElement(kErrorsElement, EscapeXml(e.WideMessage()));
    CoreBinding::Rebind();
    // The fresh core has no context: open this adaptor's again, so that the
    // request's remaining blocks are translated rather than each failing for
    // want of a context. When that fails, the next block fails and counts.
    if (contextOpen) {
      try {
        OpenContext(false);
      } catch (...) {
        contextOpen = false;
      }
    }
    answer += MakeXmlElement(kTranslationElement, EscapeXml(block));
    result = std::move(answer);
    countFailure();
    language.Restore();
  } catch (...) {
    countFailure();
    result = MakeXmlElement(kTranslationElement, EscapeXml(block));
    language.Restore();
  }
}

}  // namespace zr
