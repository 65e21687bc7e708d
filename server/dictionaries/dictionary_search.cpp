/*
 * Streams dictionary search hits to the host's browse sink. BrowseDictionaryEntries reads the
 * request and, for every file of every named dictionary, calls SearchDictionaryFile on one shared
 * editor link. That function sends the open and search commands, lets StreamBatches pull
 * global-memory blocks of record pairs until one carries the last-batch flag, then sends the end
 * command. SendPair filters and decodes each pair and writes it to the sink at once, so no hits
 * are collected.
 */
#include "server/dictionaries/dictionary_search.h"

#include <cstring>

#include "server/dictionaries/browsing_documents.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/dictionary_list.h"
#include "server/dictionaries/record_decoder.h"
#include "server/dictionaries/vocabulary.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/host_interfaces.h"
#include "server/support/exceptions.h"
#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {
namespace {

// Record words are code page 1252 text, so the search text is converted with the same page.
constexpr std::int32_t kWesternCodePage = 1252;
// A pair is a source record followed by its translation record: 744 bytes.
constexpr std::size_t kPairSize = 2 * kDictionaryRecordSize;

// The record's forms in slot order, joined with one blank; false when the
// form count does not fit the record (such a pair is skipped as corrupt).
bool JoinedForms(const std::uint8_t* record, std::u16string& joined, std::size_t& count) {
  count = record[kRecordCountByte];
  // Slot 8 would start at byte 4 + 46 * 8 = 376, past the 372-byte record, so a count above 8
  // marks the pair as corrupt.
  if (count > kRecordWordSlots) return false;
  joined.clear();
  for (std::size_t k = 0; k < count; ++k) {
    const char* word = reinterpret_cast<const char*>(record + kRecordWordOffset + k * kRecordSlotStride);
    // Bounded at 30 bytes, so a word with no NUL stops at its slot's end.
    const std::size_t length = strnlen(word, kRecordWordSize);
    if (k > 0) joined += u' ';
    joined += StringToWString(std::string_view(word, length), kWesternCodePage);
  }
  return true;
}

void SendPair(const std::uint8_t* source, const std::uint8_t* translation, const SearchParamsRecord& params,
              bool keepAll, const std::u16string& displayName, IDictionaryBrowsingSink* sink,
              EngineDirection direction) {
  DictionaryEntry entry;
  std::size_t sourceForms = 0;
  std::size_t translationForms = 0;
  if (!JoinedForms(source, entry.Source, sourceForms)) return;
  // The source is filtered before the translation is read, so pairs that do not match cost no
  // further decoding.
  if (!keepAll && entry.Source != params.text) return;
  if (!JoinedForms(translation, entry.Translation, translationForms)) return;
  // The grammar codes are those of the Dutch side.
  const std::uint8_t* dutch = direction == EngineDirection::EnglishToDutch ? translation : source;
  // A pair that DecodeRecordPair refuses is dropped like a corrupt one.
  if (!DecodeRecordPair(entry, dutch + kRecordCodeOffset, params.pos, sourceForms > 1, direction)) return;
  // The semantic-feature code is kept only in byte 1 of the translation record.
  entry.SemanticFeatures = SemanticFeatureName(translation[kRecordFeatureByte]);
  entry.Dictionary = displayName;
  WriteEntryToSink(sink, MakeXmlElement(vocab::F, EscapeXml(WriteEntryXml(entry), false, nullptr, true)));
}

// Reads batches until the last one; raises on the first failure.
void StreamBatches(DictionaryEditorLink& link, const SearchParamsRecord& params, bool keepAll,
                   const std::u16string& displayName, IDictionaryBrowsingSink* sink, EngineDirection direction) {
  while (true) {
    FORMATETC format;
    STGMEDIUM medium;
    FillTransfer(DataClipboardFormat(), nullptr, format, medium);
    ThrowIfFailed(link.Object()->GetData(&format, &medium));
    const auto* bytes = static_cast<const std::uint8_t*>(platform::GlobalLock(medium.hGlobal));
    std::int32_t flags = kLastBatchFlag;
    try {
      if (bytes == nullptr) throw HResultException(platform::E_OUTOFMEMORY);
      const std::size_t size = platform::GlobalSize(medium.hGlobal);
      // A block too small for its header or for the pairs it announces is
      // refused rather than read past its end.
      if (size < kDataHeaderSize) throw HResultException(platform::E_INVALIDARG);
      flags = ReadInt32(bytes);
      const std::int32_t n = ReadInt32(bytes + kDataCountOffset);
      // Dividing the space left over instead of multiplying n avoids overflow: with room for 2
      // pairs, n = 3 gives 2 < 3 and is refused.
      if (n < 0 || (size - kDataHeaderSize) / kPairSize < static_cast<std::size_t>(n)) {
        throw HResultException(platform::E_INVALIDARG);
      }
      for (std::int32_t i = 0; i < n; ++i) {
        const std::uint8_t* pair = bytes + kDataHeaderSize + static_cast<std::size_t>(i) * kPairSize;
        SendPair(pair, pair + kDictionaryRecordSize, params, keepAll, displayName, sink, direction);
      }
    } catch (...) {
      // The block is unlocked only if the lock succeeded; the medium is released on both paths
      // before the rethrow.
      if (bytes != nullptr) platform::GlobalUnlock(medium.hGlobal);
      ReleaseStgMedium(&medium);
      throw;
    }
    platform::GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    // Any block without the flag leads to another GetData call on the same link.
    if ((flags & kLastBatchFlag) != 0) return;
  }
}

}  // namespace

void WriteEntryToSink(IDictionaryBrowsingSink* sink, const std::u16string& hit) {
  if (sink == nullptr) throw HResultException(platform::E_NOINTERFACE);
  // The length is passed explicitly so the whole hit is copied; the copy is freed whatever the
  // sink returns, and only then is the result checked.
  platform::BSTR copy = platform::SysAllocStringLen(hit.data(), static_cast<std::uint32_t>(hit.size()));
  if (copy == nullptr) throw HResultException(platform::E_OUTOFMEMORY);
  const platform::HRESULT result = sink->WriteEntry(copy);
  platform::SysFreeString(copy);
  ThrowIfFailed(result);
}

void SearchDictionaryFile(DictionaryEditorLink& link, const std::string& path, const SearchParamsRecord& params,
                          IDictionaryBrowsingSink* sink, EngineDirection direction) {
  const bool keepAll = params.searchType == vocab::Start || params.searchType == vocab::Rough;
  const std::string text = WStringToString(params.text, kWesternCodePage);
  link.SendCommand(kCommandOpen, path);
  link.SendCommand(kCommandSearch, text);
  const std::u16string displayName = DictionaryDisplayName(path);
  // Failures while reading batches are swallowed so that the end command still follows a
  // successful open and search.
  try {
    StreamBatches(link, params, keepAll, displayName, sink, direction);
  } catch (...) {
    // The search of this file ends here; what was sent stays sent.
  }
  link.SendCommand(kCommandEnd, path);
}

void BrowseDictionaryEntries(const std::u16string& searchParams, IDictionaryBrowsingSink* sink,
                             EngineDirection direction) {
  SearchParamsRecord params;
  params.ReadXml(searchParams);
  // The text is lowercased once here; SendPair compares it against the joined source forms as they
  // stand.
  ToLowerWide(params.text);
  // This is read before the loop because "All" overwrites params.searchType with "Start" for the
  // first dictionary, and params is reused for the later ones.
  const bool all = params.searchType == vocab::All;
  DictionaryEditorLink link;
  for (const std::u16string& name : params.dictionaries) {
    std::vector<std::string> files;
    try {
      files = DictionaryFiles(name);
    } catch (const HResultException&) {
      // A name that cannot be a dictionary of ours has no files.
    }
    if (all) {
      params.searchType = std::u16string(vocab::Start);
      // Each letter reruns every file of this dictionary, so a file is opened and searched 26
      // times.
      for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        params.text = std::u16string(1, letter);
        for (const std::string& path : files) SearchDictionaryFile(link, path, params, sink, direction);
      }
    } else {
      for (const std::string& path : files) SearchDictionaryFile(link, path, params, sink, direction);
    }
  }
}

void EngineAdaptor::BrowseEntries(const std::u16string& searchParams, IDictionaryBrowsingSink* sink) {
  BrowseDictionaryEntries(searchParams, sink, BuildDirection());
}

}  // namespace zr
