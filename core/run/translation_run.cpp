#include "core/run/translation_run.h"

#include <cstring>
#include <memory>

#include "core/api/zeroruv.h"
#include "core/run/context.h"
#include "core/run/sentence_writer.h"
#include "core/text/html_format.h"
#include "core/text/marks.h"
#include "core/text/plain_text.h"
#include "core/text/rtf_reader.h"
#include "core/text/streams.h"
#include "core/text/streams_memory.h"
#include "core/text/text_io.h"
#include "core/text/unicode_text.h"
#include "core/dictionary/user_dictionary.h"
#include "platform/clipboard.h"

namespace zr {

namespace {

using SetupProc = std::uint8_t (*)(TStream* input, TStream* output);

std::uint8_t SetupUnicode(TStream* input, TStream* output) {
  return SetupUnicodeText(input, output, CurrentRun.Mode == kModeFile, CurrentRun.WordPositions,
                          CurrentRun.CollectAlternatives);
}

std::uint8_t SetupPlain(TStream* input, TStream* output) {
  return SetupPlainText(CurrentRun.InternalFormat, input, output, Context.DiscardOutput != 0, CurrentRun.WordPositions,
                        CurrentRun.CollectAlternatives);
}

// The set-up of an internal format; null for a format this build cannot
// translate, which the calls then refuse as unsupported.
SetupProc SetupFor(std::uint8_t internal_format) {
  switch (internal_format) {
    case 0:
    case kFormatAnsiText:
    case 2:
    case 4:
    case 6:
    case 7: return SetupPlain;
    case kFormatUnicodeText: return SetupUnicode;
    case kFormatHtml:
      return [](TStream* input, TStream* output) -> std::uint8_t {
        return SetupHtml(input, output, Context.Direction, CurrentRun.Mode == kModeClipboard, 0);
      };
    case kFormatRtf:
      return [](TStream* input, TStream* output) -> std::uint8_t {
        return SetupRtf(input, output, Context.Direction, static_cast<std::uint16_t>(Context.OptionBits & 0xFFFF));
      };
    default: return nullptr;
  }
}

void EmptyClipboardIfOpen() {
  if (platform::OpenClipboard()) {
    platform::EmptyClipboard();
    platform::CloseClipboard();
  }
}

// The stream pair of the mode. The code is 0 or a set-up code; on failure
// neither stream is left.
std::uint8_t OpenStreams(const void* input, void** output, std::unique_ptr<TStream>& in,
                         std::unique_ptr<TStream>& out) {
  const bool discard = Context.DiscardOutput != 0;
  switch (CurrentRun.Mode) {
    case kModeClipboard: {
      const std::uint16_t format = ClipboardFormatOf(CurrentRun.InternalFormat);
      auto reader = std::make_unique<TClipboardReadStream>(format);
      if (reader->Status != StreamOk) return static_cast<std::uint8_t>(reader->ErrorInfo ? reader->ErrorInfo : 3);
      const std::int32_t size = reader->GetSize();
      in = std::move(reader);
      if (discard) {
        out = std::make_unique<TNullStream>();
      } else {
        out = std::make_unique<TClipboardWriteStream>(format, size,
                                                      static_cast<std::uint16_t>(TargetLanguageId(Context.Direction)));
        if (out->Status != StreamOk) return kSetupNoMemory;
      }
      return kSetupOk;
    }
    case kModeMemory: {
      auto reader = std::make_unique<THandleStream>(const_cast<void*>(input));
      if (input == nullptr || reader->Status != StreamOk) return kSetupNoMemory;
      const std::int32_t size = reader->GetSize();
      in = std::move(reader);
      if (discard) {
        out = std::make_unique<TNullStream>();
      } else {
        out = std::make_unique<THandleStream>(output, size);
        if (out->Status != StreamOk) return kSetupNoMemory;
      }
      return kSetupOk;
    }
    default: {
      // Each path lies NUL-ended in a 260-byte field of the path block.
      const auto* block = static_cast<const char*>(input);
      const std::string_view in_path(block + 4, strnlen(block + 4, 260));
      const std::string_view out_path(block + 264, strnlen(block + 264, 260));
      in = std::make_unique<TFileStream>(in_path, kModeReadShareRead);
      if (in->Status != StreamOk) return kSetupInputUnreadable;
      if (discard) {
        out = std::make_unique<TNullStream>();
      } else {
        out = std::make_unique<TFileStream>(out_path, kModeCreateExclusive);
        if (out->Status != StreamOk) return kSetupOutputNotCreated;
      }
      return kSetupOk;
    }
  }
}

std::uint32_t SetupCodeStatus(std::uint8_t code) {
  switch (code) {
    case kSetupInputUnreadable: return StatusInputUnreadable;
    case kSetupOutputNotCreated: return StatusOutputNotCreated;
    case kSetupNoMemory: return StatusNoMemory;
    case kSetupCode4: return StatusSetupCode4;
    case kSetupClipboardUnavailable: return StatusClipboardUnavailable;
    case kSetupFormatNotOnClipboard: return StatusFormatNotOnClipboard;
    default: return StatusInternalError;
  }
}

bool SetupFormat(const void* input, void** output) {
  std::unique_ptr<TStream> in;
  std::unique_ptr<TStream> out;
  std::uint8_t code = OpenStreams(input, output, in, out);
  if (code == kSetupOk) {
    const SetupProc setup = SetupFor(CurrentRun.InternalFormat);
    code = setup != nullptr ? setup(in.get(), out.get()) : kSetupNoMemory;
  }
  if (code != kSetupOk) {
    // The set-up may have installed the input stream; it is freed here with
    // the output stream, so the reader must not keep it.
    if (TextIo.InputStream == in.get()) TextIo.InputStream = nullptr;
    Context.StatusCode = FullStatus(SetupCodeStatus(code));
    return false;
  }
  // A format may read a converted copy of its input instead (HTML in a
  // legacy charset); the run then owns the copy and the input is done with.
  if (TextIo.InputStream == in.get() || TextIo.InputStream == nullptr) {
    TextIo.InputStream = in.release();
  }
  CurrentRun.OutputStream = out.release();
  return true;
}

bool IsMemoryOutput(const TStream* stream) { return dynamic_cast<const TGlobalMemoryStream*>(stream) != nullptr; }

}  // namespace

bool IsFormatBuilt(std::uint8_t internal_format) { return SetupFor(internal_format) != nullptr; }

bool PrepareTranslation(std::uint8_t mode, std::uint8_t internal_format, const void* input, void** output) {
  CurrentRun.Mode = mode;
  CurrentRun.InternalFormat = internal_format;
  CurrentRun.AlternativesFlag = Context.Alternatives;
  CurrentRun.WordPositions = mode == kModeMemory && Context.DiscardOutput == 0 && (Context.OptionBits & 1) != 0;
  CurrentRun.CollectAlternatives = (Context.OptionBits & 2) != 0;
  CurrentRun.OutputStream = nullptr;
  CurrentRun.Writer = nullptr;
  // Nothing of an earlier call's mark lists is left to shortcut to: every
  // call starts from the same state, whatever was translated before.
  MarkChainsRelinked();
  ForgetSetAsideReadings();
  if (!SetupFormat(input, output)) return false;
  // The user dictionary selected by the context (number 0, none, opens
  // nothing). When it cannot be opened the format learns that nothing will be
  // written, and what the set-up created is released, not left to the next
  // call.
  if (!OpenUserDictionary(UserDictionary, Context.ContextNames, Context.UserDictionaryNumber, *Dictionaries)) {
    TextIo.FinishOutput(true, nullptr);
    FinishTranslation(true);
    return false;
  }
  if (mode == kModeClipboard) EmptyClipboardIfOpen();
  TextIo.IOErrorFlag = 0;
  return true;
}

std::uint32_t FinishTranslation(bool aborted) {
  std::uint32_t status = StatusOk;
  TStream* output = CurrentRun.OutputStream;
  if (TextIo.IOErrorFlag == 0 && !aborted && output != nullptr) {
    if (dynamic_cast<TClipboardWriteStream*>(output) != nullptr && platform::CountClipboardFormats() > 0) {
      EmptyClipboardIfOpen();
    }
    if (CurrentRun.Writer != nullptr) CurrentRun.Writer->Flush();
    TextIo.FinishOutput(false, output);
    output->Flush();
    // A commit that could not be made is reported, not passed off as success.
    if (output->Status != StreamOk) TextIo.IOErrorFlag = 2;
  }
  if (TextIo.IOErrorFlag != 0 && !aborted) {
    // A write error of a memory or clipboard stream is a block that could
    // not grow; anything else is an input or output error.
    status = TextIo.IOErrorFlag == 2 && IsMemoryOutput(output) ? StatusNoMemory : StatusIOError;
    if (TextIo.IOErrorFlag == kInputRefused) status = StatusInputUnreadable;
  }

  delete TextIo.InputStream;
  TextIo.InputStream = nullptr;
  // The RTF format's second input-side stream (nothing for other formats).
  FreeRtfSideStream();
  if (CurrentRun.Writer != nullptr) {
    CurrentRun.Writer->Done(aborted);
    delete CurrentRun.Writer;
    CurrentRun.Writer = nullptr;
  }
  delete output;
  CurrentRun.OutputStream = nullptr;
  CloseInputWindow();
  ClearSpanTable(TextIo.SourceSpans);
  ClearSpanTable(TextIo.TargetSpans);
  CloseUserDictionary(UserDictionary);
  return status;
}

}  // namespace zr
