/*
 * Implements the data object through which the engine drives the dictionary editor, together with
 * the class factory and registration that make it creatable. SetData carries commands in the
 * Params format into Command and entry writes in the Data format into WriteEntries. GetData
 * answers an entry count in the Params format through CountBlock and the next batch of search hits
 * in the Data format through SearchBatch. The per-object state links these calls: a dictionary
 * must be opened before counting, writing or searching, and a search must be prepared before
 * batches are fetched. File errors thrown by the store become result codes; any other exception is
 * reported as out of memory.
 */
#include "server/dictionaries/editor/dictionary_editor.h"

#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/registry.h"
#include "server/dictionaries/editor/dictionary_store.h"
#include "server/dictionaries/editor/exchange_blocks.h"

namespace zr {

namespace {

using editor::RecordPair;
using platform::HRESULT;
using platform::S_OK;

// Search hits handed out per Data block.
constexpr std::size_t kBatchPairs = 16;

// Folds only A to Z to lower case, by adding 32, before comparing byte by byte. Every other byte,
// including those above 0x7F, must match exactly, and a length mismatch fails at once.
bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// A dictionary data path from a block: a data file name, no "." or ".."
// element, no control character.
bool IsDictionaryPath(std::string_view path) {
  // The path must end in one of the two data-file suffixes that DirectionOfPath accepts before its
  // elements are checked at all.
  if (!editor::DirectionOfPath(path)) return false;
  std::size_t start = 0;
  // The loop runs one step past the end so that i == size closes the last element. Both slash
  // kinds separate elements, so "a\..\b_eh.dic" fails on its middle element; an empty element, as
  // from a doubled slash, passes.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    // The cast makes bytes above 0x7F compare as large values, so only bytes below 0x20 reject the
    // path.
    if (i < path.size() && static_cast<unsigned char>(path[i]) < 0x20) return false;
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      const std::string_view element = path.substr(start, i - start);
      if (element == "." || element == "..") return false;
      start = i + 1;
    }
  }
  return true;
}

// Whether a folder named "User Dictionaries" stands somewhere before the
// file name.
bool IsInUserDictionaries(std::string_view path) {
  // An element is tested only when a separator follows it, so the final file name is never tested.
  // A "User Dictionaries" folder at any earlier level counts, not only the immediate parent.
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\' || path[i] == '/') {
      if (EqualsNoCaseAscii(path.substr(start, i - start), "User Dictionaries")) return true;
      start = i + 1;
    }
  }
  return false;
}

// True only when stat succeeds on the native form of the path and finds a regular file, so a
// folder or a missing path fails the open.
bool IsFile(std::string_view path) {
  struct stat info {};
  return ::stat(platform::ToNativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// All kExchangeRecordSize bytes must be zero. WriteEntries uses this to tell a blank pair, meaning
// no entry, from a real one.
bool IsEmptyRecord(const std::uint8_t* record) {
  return std::all_of(record, record + kExchangeRecordSize, [](std::uint8_t b) { return b == 0; });
}

// A record from a block: its word count must fit the slots.
bool ReadRecord(const std::uint8_t* at, editor::ExchangeRecord& record) {
  // The whole record is copied even when the check then fails. Byte 3 is the word count, and at
  // most eight word slots are allowed.
  std::memcpy(record.data(), at, kExchangeRecordSize);
  return record[3] <= 8;
}

// What a dictionary that cannot be read or written answers: a full disk and
// a folder without write access by their own codes, a damaged file as a
// failure.
HRESULT FileErrorResult(const editor::DictionaryFileError& error) {
  // A zero code, which carries no system cause, answers E_FAIL. Any errno not listed here answers
  // STG_E_WRITEFAULT.
  switch (error.Error()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return STG_E_MEDIUMFULL;
    case EACCES:
    case EPERM:
    case EROFS: return STG_E_ACCESSDENIED;
    case 0: return platform::E_FAIL;
    default: return STG_E_WRITEFAULT;
  }
}

// A global block of the given size, filled by the caller; null when memory
// is short.
platform::HGLOBAL NewBlock(std::size_t size) { return platform::GlobalAlloc(kExchangeBlockFlags, size); }

// One editor object serves one conversation. It is reference counted and deletes itself when the
// count reaches zero, so its destructor is private.
class DictionaryEditor final : public IDataObject {
 public:
  // Only IUnknown and IDataObject are answered, both with the same pointer, and a reference is
  // added for the caller. For any other id, *object is cleared.
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == IID_IDataObject) {
      *object = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  // The count is atomic so that AddRef and Release from different threads lose no updates.
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    // The value returned by the decrement is used, not a second read of references_, so only one
    // caller can see zero and delete.
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // The medium is cleared first so that a failed call hands back nothing to release. The format
  // must allow an HGLOBAL; after that, Params answers the count and Data the next search batch.
  HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override {
    if (format == nullptr || medium == nullptr) return platform::E_POINTER;
    *medium = STGMEDIUM{};
    if ((format->tymed & TYMED_HGLOBAL) == 0) return DV_E_TYMED;
    try {
      if (format->cfFormat == ParamsClipboardFormat()) return CountBlock(*medium);
      if (format->cfFormat == DataClipboardFormat()) return SearchBatch(*medium);
    } catch (const editor::DictionaryFileError& error) {
      return FileErrorResult(error);
    } catch (...) {
      // Any other exception, including an allocation failure while reading or decoding, is
      // reported as out of memory.
      return platform::E_OUTOFMEMORY;
    }
    return DV_E_FORMATETC;
  }
  HRESULT GetDataHere(const FORMATETC*, STGMEDIUM*) override { return platform::E_NOTIMPL; }
  // Only the clipboard format is checked here, not the tymed that GetData also requires.
  HRESULT QueryGetData(const FORMATETC* format) override {
    if (format == nullptr) return platform::E_POINTER;
    return format->cfFormat == ParamsClipboardFormat() || format->cfFormat == DataClipboardFormat() ? S_OK
                                                                                                    : DV_E_FORMATETC;
  }
  HRESULT GetCanonicalFormatEtc(const FORMATETC*, FORMATETC*) override { return platform::E_NOTIMPL; }

  // The exceptions are caught inside, so the block is unlocked even when Command or WriteEntries
  // throws. When release is set, the medium is released on every path, including the early errors.
  HRESULT SetData(const FORMATETC* format, STGMEDIUM* medium, bool release) override {
    if (format == nullptr || medium == nullptr) return platform::E_POINTER;
    HRESULT result = DV_E_FORMATETC;
    if (medium->tymed != TYMED_HGLOBAL || medium->hGlobal == nullptr) {
      result = DV_E_TYMED;
    } else if (format->cfFormat == ParamsClipboardFormat() || format->cfFormat == DataClipboardFormat()) {
      // This is the size of the global block, which can exceed what the sender wrote. Command and
      // WriteEntries check only that it is large enough.
      const std::size_t size = platform::GlobalSize(medium->hGlobal);
      const auto* bytes = static_cast<const std::uint8_t*>(platform::GlobalLock(medium->hGlobal));
      if (bytes == nullptr) {
        result = platform::E_INVALIDARG;
      } else {
        try {
          result = format->cfFormat == ParamsClipboardFormat() ? Command(bytes, size) : WriteEntries(bytes, size);
        } catch (const editor::DictionaryFileError& error) {
          result = FileErrorResult(error);
        } catch (...) {
          result = platform::E_OUTOFMEMORY;
        }
        platform::GlobalUnlock(medium->hGlobal);
      }
    }
    if (release) ReleaseStgMedium(medium);
    return result;
  }
  // The out pointer is cleared so that a caller ignoring the failure reads null.
  HRESULT EnumFormatEtc(std::uint32_t, void** enumerator) override {
    if (enumerator != nullptr) *enumerator = nullptr;
    return platform::E_NOTIMPL;
  }
  HRESULT DAdvise(const FORMATETC*, std::uint32_t, void*, std::uint32_t*) override { return platform::E_NOTIMPL; }
  HRESULT DUnadvise(std::uint32_t) override { return platform::E_NOTIMPL; }
  HRESULT EnumDAdvise(void** enumerator) override {
    if (enumerator != nullptr) *enumerator = nullptr;
    return platform::E_NOTIMPL;
  }

 private:
  // The destructor is private so the object can be destroyed only through Release.
  ~DictionaryEditor() = default;

  // The command code is the first 32-bit value. The name field must hold a terminator within
  // kParamsNameSize bytes, so a name filling the whole field is refused. For open, create and
  // delete the name is a path; for search it is the typed prefix.
  HRESULT Command(const std::uint8_t* block, std::size_t size) {
    if (size < kParamsBlockSize) return platform::E_INVALIDARG;
    const char* nameField = reinterpret_cast<const char*>(block + kParamsNameOffset);
    const std::size_t length = strnlen(nameField, kParamsNameSize);
    if (length == kParamsNameSize) return platform::E_INVALIDARG;
    const std::string name(nameField, length);
    switch (ReadInt32(block)) {
      case kCommandOpen:
        if (!IsDictionaryPath(name)) return platform::E_INVALIDARG;
        if (!IsFile(name)) return STG_E_FILENOTFOUND;
        // Opening replaces any earlier dictionary and drops a pending search, so batches from the
        // old dictionary cannot continue.
        open_ = name;
        hits_.clear();
        searching_ = false;
        return S_OK;
      case kCommandEnd:
        // After this, count, write and search calls answer E_UNEXPECTED until the next open.
        open_.reset();
        hits_.clear();
        searching_ = false;
        return S_OK;
      case kCommandSearch: {
        if (!open_) return platform::E_UNEXPECTED;
        // The whole dictionary is read and every hit is collected now. Later batches come from
        // this snapshot, so writes made in the meantime do not show in it.
        hits_ = editor::FindEntries(editor::ReadDictionary(*open_), name);
        next_ = 0;
        searching_ = true;
        return S_OK;
      }
      case kCommandCreate:
        // Create and delete answer access denied both for a malformed path and for one outside a
        // User Dictionaries folder.
        if (!IsDictionaryPath(name) || !IsInUserDictionaries(name)) return STG_E_ACCESSDENIED;
        editor::CreateDictionaryFiles(name);
        return S_OK;
      case kCommandDelete:
        if (!IsDictionaryPath(name) || !IsInUserDictionaries(name)) return STG_E_ACCESSDENIED;
        // Whether a file existed is not reported, so deleting a missing dictionary also answers
        // S_OK.
        editor::DeleteDictionaryFiles(name);
        return S_OK;
      default: return platform::E_INVALIDARG;
    }
  }

  // Records 0 and 1 of the block are the old source and translation, and records 2 and 3 the new
  // ones. Every record's word count is checked before anything is locked or read.
  HRESULT WriteEntries(const std::uint8_t* block, std::size_t size) {
    if (!open_) return platform::E_UNEXPECTED;
    if (size < kWriteBlockSize || ReadInt32(block + kDataCountOffset) != kWriteRecordCount) {
      return platform::E_INVALIDARG;
    }
    std::array<editor::ExchangeRecord, 4> records{};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!ReadRecord(block + kDataHeaderSize + i * kExchangeRecordSize, records[i])) return platform::E_INVALIDARG;
    }
    // A pair whose two records are all zero stands for no entry. An empty old pair makes the write
    // an add and an empty new pair makes it a delete, so one block can add, delete or replace.
    const auto pair = [&](std::size_t first) -> std::optional<RecordPair> {
      const std::uint8_t* at = block + kDataHeaderSize + first * kExchangeRecordSize;
      if (IsEmptyRecord(at) && IsEmptyRecord(at + kExchangeRecordSize)) return std::nullopt;
      return RecordPair{records[first], records[first + 1]};
    };
    // The folder lock is taken before the read so that no other writer changes the files between
    // this read and the write. It is released when lock leaves scope.
    editor::DictionaryLock lock(*open_);
    editor::StoredDictionary dictionary = editor::ReadDictionary(*open_);
    // The files are rewritten only when ReplaceEntry reports a change. Deleting an absent entry,
    // or adding one that is already there, leaves them untouched.
    if (editor::ReplaceEntry(dictionary, pair(0), pair(2))) editor::WriteDictionary(*open_, dictionary);
    return S_OK;
  }

  HRESULT CountBlock(STGMEDIUM& medium) {
    if (!open_) return platform::E_UNEXPECTED;
    // The whole dictionary is read and decoded on every call, so the count reflects the files as
    // they are now.
    const std::int32_t count = editor::CountEntries(editor::ReadDictionary(*open_));
    platform::HGLOBAL block = NewBlock(kParamsBlockSize);
    if (block == nullptr) return platform::E_OUTOFMEMORY;
    auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
    WriteInt32(bytes + kParamsCountOffset, count);
    platform::GlobalUnlock(block);
    // The receiver owns the block and frees it by releasing the medium.
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    return S_OK;
  }

  // Hands out up to kBatchPairs hits starting at next_, each as a source record then a translation
  // record after the header. With 40 hits, batches of 16, 16 and 8 are sent, and only the third
  // carries kLastBatchFlag. After it, searching_ is cleared and a further call answers
  // E_UNEXPECTED. A search with no hits yields one flagged batch holding only the header.
  HRESULT SearchBatch(STGMEDIUM& medium) {
    if (!searching_) return platform::E_UNEXPECTED;
    // next_ never passes hits_.size(), so this subtraction cannot wrap.
    const std::size_t n = std::min(kBatchPairs, hits_.size() - next_);
    const bool last = next_ + n == hits_.size();
    platform::HGLOBAL block = NewBlock(kDataHeaderSize + n * 2 * kExchangeRecordSize);
    if (block == nullptr) return platform::E_OUTOFMEMORY;
    auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
    WriteInt32(bytes, last ? kLastBatchFlag : 0);
    WriteInt32(bytes + kDataCountOffset, static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      std::uint8_t* at = bytes + kDataHeaderSize + i * 2 * kExchangeRecordSize;
      std::memcpy(at, hits_[next_ + i].source.data(), kExchangeRecordSize);
      std::memcpy(at + kExchangeRecordSize, hits_[next_ + i].translation.data(), kExchangeRecordSize);
    }
    platform::GlobalUnlock(block);
    next_ += n;
    if (last) searching_ = false;
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    return S_OK;
  }

  // Starts at one, the reference held by whoever created the object.
  std::atomic<std::uint32_t> references_{1};
  // The path of the open data file; it is empty before an open and after an end.
  std::optional<std::string> open_;
  // Hits of the current search; next_ is the index of the first one not yet sent.
  std::vector<RecordPair> hits_;
  std::size_t next_ = 0;
  // True from a search command until its last batch has been sent.
  bool searching_ = false;
};

// Makes DictionaryEditor objects for the registered class, and is reference counted in the same
// way as the editor.
class EditorClassFactory final : public platform::IClassFactory {
 public:
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IClassFactory) {
      *object = static_cast<platform::IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  // Aggregation is refused. The new editor starts with one reference, QueryInterface adds the
  // caller's, and Release drops the creator's. On failure the object therefore deletes itself, and
  // on success the caller holds the only reference.
  HRESULT CreateInstance(platform::IUnknown* outer, const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return platform::CLASS_E_NOAGGREGATION;
    auto* editor = new (std::nothrow) DictionaryEditor();
    if (editor == nullptr) return platform::E_OUTOFMEMORY;
    const HRESULT result = editor->QueryInterface(iid, object);
    editor->Release();
    return result;
  }
  // Lock requests are accepted and have no effect.
  HRESULT LockServer(bool) override { return S_OK; }

 private:
  ~EditorClassFactory() = default;
  std::atomic<std::uint32_t> references_{1};
};

}  // namespace

HRESULT RegisterDictionaryEditor(std::uint32_t* cookie) {
  auto* factory = new EditorClassFactory();
  const HRESULT result = platform::CoRegisterClassObject(CLSID_DictionaryEditor, factory,
                                                         platform::CLSCTX_LOCAL_SERVER | platform::CLSCTX_INPROC_SERVER,
                                                         platform::REGCLS_MULTIPLEUSE, cookie);
  // Drops the reference taken by new once the registration call has returned.
  factory->Release();
  if (platform::FAILED(result)) return result;
  platform::HKEY key = nullptr;
  const std::string path = std::string("CLSID\\") + kDictionaryEditorClsidText;
  // A failure to write the description key is ignored: the class stays registered and the call
  // still answers S_OK.
  if (platform::RegCreateKeyEx(platform::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, platform::KEY_WRITE, nullptr,
                               &key, nullptr) == platform::ERROR_SUCCESS) {
    static constexpr char kDescription[] = "Vazavo Dictionary";
    // sizeof includes the terminating null, as REG_SZ data expects.
    platform::RegSetValueEx(key, "", 0, platform::REG_SZ, reinterpret_cast<const std::uint8_t*>(kDescription),
                            sizeof kDescription);
    platform::RegCloseKey(key);
  }
  return S_OK;
}

// Ends the registration made under the cookie that RegisterDictionaryEditor returned.
HRESULT RevokeDictionaryEditor(std::uint32_t cookie) { return platform::CoRevokeClassObject(cookie); }

}  // namespace zr
