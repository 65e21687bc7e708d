/*
 * Carries the engine's half of the exchange with the dictionary editor: a link creates the editor
 * object, sends Params and Data blocks through SetData and reads a Params block back through
 * GetData. QueryEntryCount and WriteEntries wrap their work between an open and an end command,
 * and WriteEntries also moves the entry count kept in DictInfoCache.
 */
#include "server/dictionaries/editor_link.h"

#include <cstring>
#include <exception>

#include "server/dictionaries/dictionary_entry.h"
#include "server/engine/engine_folders.h"
#include "server/support/exceptions.h"
#include "server/support/server_settings.h"

namespace zr {

// Content aspect, no target device, all pages (-1), carried in a global block; with a null block
// it only names the format for GetData to fill.
void FillTransfer(std::uint16_t format, platform::HGLOBAL block, FORMATETC& formatEtc, STGMEDIUM& medium) {
  formatEtc = FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  medium = STGMEDIUM{TYMED_HGLOBAL, block, nullptr};
}

DictionaryEditorLink::DictionaryEditorLink() {
  void* object = nullptr;
  ThrowIfFailed(platform::CoCreateInstance(CLSID_DictionaryEditor, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                           IID_IDataObject, &object));
  object_ = static_cast<IDataObject*>(object);
}

DictionaryEditorLink::~DictionaryEditorLink() {
  if (object_ != nullptr) object_->Release();
}

void DictionaryEditorLink::SendCommand(std::int32_t command, const std::string& name) {
  // The field holds 256 bytes including the NUL, so 255 bytes is the longest name that fits with
  // its terminator.
  if (name.size() >= kParamsNameSize) throw HResultException(platform::E_INVALIDARG);
  platform::HGLOBAL block = platform::GlobalAlloc(kExchangeBlockFlags, kParamsBlockSize);
  if (block == nullptr) throw HResultException(platform::E_OUTOFMEMORY);
  auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
  if (bytes == nullptr) {
    platform::GlobalFree(block);
    throw HResultException(platform::E_OUTOFMEMORY);
  }
  WriteInt32(bytes, command);
  WriteInt32(bytes + 4, 0);
  std::memcpy(bytes + kParamsNameOffset, name.c_str(), name.size() + 1);
  platform::GlobalUnlock(block);
  FORMATETC format;
  STGMEDIUM medium;
  FillTransfer(ParamsClipboardFormat(), block, format, medium);
  // Passing true hands the block to the editor, which is why it is neither unlocked again nor
  // freed here after the call.
  ThrowIfFailed(object_->SetData(&format, &medium, true));
}

std::int32_t DictionaryEditorLink::QueryEntryCount(const std::string& path) {
  try {
    SendCommand(kCommandOpen, path);
  } catch (...) {
    return -1;
  }
  // Stays -1 when GetData fails or returns a block shorter than 272 bytes; the end command is
  // still sent either way.
  std::int32_t count = -1;
  try {
    FORMATETC format;
    STGMEDIUM medium;
    FillTransfer(ParamsClipboardFormat(), nullptr, format, medium);
    ThrowIfFailed(object_->GetData(&format, &medium));
    const auto* bytes = static_cast<const std::uint8_t*>(platform::GlobalLock(medium.hGlobal));
    if (bytes != nullptr && platform::GlobalSize(medium.hGlobal) >= kParamsBlockSize) {
      count = ReadInt32(bytes + kParamsCountOffset);
    }
    if (bytes != nullptr) platform::GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
  } catch (...) {
    count = -1;
  }
  try {
    SendCommand(kCommandEnd, path);
  } catch (...) {
    return -1;
  }
  return count;
}

void DictionaryEditorLink::CreateDictionary(const std::string& path) {
  if (UserDictionaryCreationSupported()) SendCommand(kCommandCreate, path);
}

void DictionaryEditorLink::DeleteDictionary(const std::string& path) {
  if (UserDictionaryCreationSupported()) SendCommand(kCommandDelete, path);
}

void DictionaryEditorLink::WriteEntries(const std::string& path, const std::u16string& oldEntry,
                                        const std::u16string& newEntry) {
  // Zero-filled, so an absent old or new entry leaves its pair all zero, which the Data block
  // reads as not given. Adding only gives a change of +1, deleting only -1, replacing 0.
  std::array<DictionaryRecord, 4> records{};
  std::int32_t countChange = 0;
  if (!oldEntry.empty()) {
    DictionaryEntry entry;
    entry.ReadXml(oldEntry);
    entry.EncodeRecords(records[0], records[1]);
    countChange -= 1;
  }
  if (!newEntry.empty()) {
    DictionaryEntry entry;
    entry.ReadXml(newEntry);
    entry.EncodeRecords(records[2], records[3]);
    countChange += 1;
  }
  // Sent only after both entries are encoded, so a malformed entry raises before the editor sees
  // any command.
  SendCommand(kCommandOpen, path);
  // A write that failed (a full disk, a folder without write access) reaches
  // the caller; the cached count stays as it was, and the exchange still ends.
  std::exception_ptr failure;
  try {
    platform::HGLOBAL block = platform::GlobalAlloc(kExchangeBlockFlags, kWriteBlockSize);
    if (block == nullptr) throw HResultException(platform::E_OUTOFMEMORY);
    auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
    if (bytes == nullptr) {
      platform::GlobalFree(block);
      throw HResultException(platform::E_OUTOFMEMORY);
    }
    WriteInt32(bytes + kDataCountOffset, kWriteRecordCount);
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::memcpy(bytes + kDataHeaderSize + i * kExchangeRecordSize, records[i].data(), kExchangeRecordSize);
    }
    platform::GlobalUnlock(block);
    FORMATETC format;
    STGMEDIUM medium;
    FillTransfer(DataClipboardFormat(), block, format, medium);
    ThrowIfFailed(object_->SetData(&format, &medium, true));
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) {
    try {
      DictInfoCache cache;
      // Moved from the cached value, 0 when none is cached: a cached 10 with a deletion becomes 9.
      cache.WriteInt(path.c_str(), cache.GetInt(path.c_str(), 0) + countChange);
    } catch (...) {
      // The entry is written; only the cached count is behind.
    }
  }
  try {
    SendCommand(kCommandEnd, path);
  } catch (...) {
    // When the write already failed, a failing end is dropped so that the write's own failure is
    // the one rethrown.
    if (!failure) throw;
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zr
