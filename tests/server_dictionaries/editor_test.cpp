// The engine's link to the dictionary editor (on a recording stand-in, for
// the exact blocks) and the dictionary editor itself on real dictionary
// files: blocks checked as outside input, entries written, counted, found
// again, and kept when two writers add at the same time.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "dictionary_test_support.h"
#include "platform/memory.h"
#include "../server_engine_io/fake_host.h"
#include "server/dictionaries/browsing_documents.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/dictionary_search.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/dictionaries/editor/dictionary_store.h"
#include "server/dictionaries/editor_link.h"
#include "lib/dictwriter/encoder.h"
#include "platform/files.h"
#include "server/engine/engine_folders.h"
#include "server/support/exceptions.h"
#include "server/support/markup.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

using dictionary_test::EngineFolder;

// --- A recording editor ---------------------------------------------------------

struct Recorded {
  // One pair per Params block received: the command read from offset 0 and the name read as a
  // NUL-terminated string from offset 16.
  std::vector<std::pair<std::int32_t, std::string>> commands;
  // Every block of any other format, copied whole.
  std::vector<std::vector<std::uint8_t>> dataBlocks;
  // Returned by GetData before anything else, so it fails both data fetches and Params (count)
  // fetches.
  platform::HRESULT getDataResult = platform::S_OK;
  // Returned for data blocks only; Params blocks never see it.
  platform::HRESULT setDataResult = platform::S_OK;
  // Returned only when the Params command is kCommandOpen; every other command answers S_OK.
  platform::HRESULT openResult = platform::S_OK;
  // Written at offset 8 of each Params block GetData returns; EntryCountsAndTheirFailures expects
  // the link to report this 7 as the entry count.
  std::int32_t count = 7;
  // Incremented on each CreateInstance call.
  int created = 0;
  // Search result blocks handed out, in order, for the data format.
  std::vector<std::vector<std::uint8_t>> batches;
};

// Records every Params and data block the link sends and answers GetData from the shared Recorded,
// so tests can check exact bytes and inject failure codes; it starts with one reference and its
// private destructor means only Release deletes it.
class RecordingEditor final : public IDataObject {
 public:
  explicit RecordingEditor(Recorded& recorded) : recorded_(recorded) {}
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    // Only IDataObject and IUnknown are answered; any other iid gets E_NOINTERFACE and leaves
    // *object untouched.
    if (iid != IID_IDataObject && iid != platform::IID_IUnknown) return platform::E_NOINTERFACE;
    *object = static_cast<IDataObject*>(this);
    AddRef();
    return platform::S_OK;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    // The count after the decrement is returned; at zero the object is already deleted, so the
    // caller must not touch it again.
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  platform::HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override {
    // The injected failure is checked before the format, so a failed count query and a failed
    // search fetch look the same.
    if (platform::FAILED(recorded_.getDataResult)) return recorded_.getDataResult;
    // A data-format request takes the front batch and erases it, so successive calls walk the
    // batches in order; once they run out, the request falls through to the Params path, whose
    // EXPECT_EQ then flags the unexpected fetch.
    if (format->cfFormat == DataClipboardFormat() && !recorded_.batches.empty()) {
      const std::vector<std::uint8_t> batch = recorded_.batches.front();
      recorded_.batches.erase(recorded_.batches.begin());
      medium->tymed = TYMED_HGLOBAL;
      // pUnkForRelease is null, so the receiver owns the block and must free it with
      // ReleaseStgMedium.
      medium->hGlobal = platform::GlobalAlloc(kExchangeBlockFlags, batch.size());
      medium->pUnkForRelease = nullptr;
      std::memcpy(platform::GlobalLock(medium->hGlobal), batch.data(), batch.size());
      platform::GlobalUnlock(medium->hGlobal);
      return platform::S_OK;
    }
    EXPECT_EQ(format->cfFormat, ParamsClipboardFormat());
    medium->tymed = TYMED_HGLOBAL;
    // Only the count at offset 8 is written; the rest of the Params block is left as GlobalAlloc
    // gives it.
    medium->hGlobal = platform::GlobalAlloc(kExchangeBlockFlags, kParamsBlockSize);
    medium->pUnkForRelease = nullptr;
    auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(medium->hGlobal));
    WriteInt32(bytes + 8, recorded_.count);
    platform::GlobalUnlock(medium->hGlobal);
    return platform::S_OK;
  }
  platform::HRESULT GetDataHere(const FORMATETC*, STGMEDIUM*) override { return platform::E_NOTIMPL; }
  platform::HRESULT QueryGetData(const FORMATETC*) override { return platform::E_NOTIMPL; }
  platform::HRESULT GetCanonicalFormatEtc(const FORMATETC*, FORMATETC*) override { return platform::E_NOTIMPL; }
  // Checks the transfer shape the link must use: ownership handed over, content aspect, lindex -1,
  // HGLOBAL medium.
  platform::HRESULT SetData(const FORMATETC* format, STGMEDIUM* medium, bool release) override {
    EXPECT_TRUE(release);
    EXPECT_EQ(format->dwAspect, DVASPECT_CONTENT);
    EXPECT_EQ(format->lindex, -1);
    EXPECT_EQ(format->tymed, TYMED_HGLOBAL);
    const std::size_t size = platform::GlobalSize(medium->hGlobal);
    const auto* bytes = static_cast<const std::uint8_t*>(platform::GlobalLock(medium->hGlobal));
    platform::HRESULT result = platform::S_OK;
    // A Params block must be exactly kParamsBlockSize bytes; any other format is stored as a data
    // block without a size check.
    if (format->cfFormat == ParamsClipboardFormat()) {
      EXPECT_EQ(size, kParamsBlockSize);
      const std::int32_t command = ReadInt32(bytes);
      recorded_.commands.emplace_back(command, reinterpret_cast<const char*>(bytes + 16));
      if (command == kCommandOpen) result = recorded_.openResult;
    } else {
      recorded_.dataBlocks.emplace_back(bytes, bytes + size);
      result = recorded_.setDataResult;
    }
    platform::GlobalUnlock(medium->hGlobal);
    // Because release is true, this object owns the medium and frees it here, after unlocking and
    // after copying what it needs.
    ReleaseStgMedium(medium);
    return result;
  }
  platform::HRESULT EnumFormatEtc(std::uint32_t, void**) override { return platform::E_NOTIMPL; }
  platform::HRESULT DAdvise(const FORMATETC*, std::uint32_t, void*, std::uint32_t*) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT DUnadvise(std::uint32_t) override { return platform::E_NOTIMPL; }
  platform::HRESULT EnumDAdvise(void**) override { return platform::E_NOTIMPL; }

 private:
  // Private so that only Release, at a count of zero, can delete the object.
  ~RecordingEditor() = default;
  Recorded& recorded_;
  std::uint32_t references_ = 1;
};

// Registered in place of the editor class, so every DictionaryEditorLink the tests build creates a
// RecordingEditor sharing the fixture's Recorded.
class RecordingFactory final : public platform::IClassFactory {
 public:
  explicit RecordingFactory(Recorded& recorded) : recorded_(recorded) {}
  // Hands itself out for any iid without checking it.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    *object = static_cast<platform::IClassFactory*>(this);
    (void)iid;
    AddRef();
    return platform::S_OK;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  // The editor is born with one reference; QueryInterface adds the caller's, and Release drops the
  // birth reference, leaving the caller with the only one. If QueryInterface fails, that Release
  // deletes the editor.
  platform::HRESULT CreateInstance(platform::IUnknown*, const platform::IID& iid, void** object) override {
    ++recorded_.created;
    auto* editor = new RecordingEditor(recorded_);
    const platform::HRESULT result = editor->QueryInterface(iid, object);
    editor->Release();
    return result;
  }
  platform::HRESULT LockServer(bool) override { return platform::S_OK; }

 private:
  ~RecordingFactory() = default;
  Recorded& recorded_;
  std::uint32_t references_ = 1;
};

// One Params block straight to an editor object.
void SendParams(IDataObject* editor, std::int32_t command, const std::string& name) {
  // The name is copied with its NUL from offset 16, so it must be at most kParamsBlockSize - 17
  // bytes; ownership of the block passes to SetData through release true.
  platform::HGLOBAL block = platform::GlobalAlloc(kExchangeBlockFlags, kParamsBlockSize);
  auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
  WriteInt32(bytes, command);
  std::memcpy(bytes + 16, name.c_str(), name.size() + 1);
  platform::GlobalUnlock(block);
  FORMATETC format;
  STGMEDIUM medium;
  FillTransfer(ParamsClipboardFormat(), block, format, medium);
  EXPECT_EQ(editor->SetData(&format, &medium, true), platform::S_OK);
}

// ForgetCapabilities is called after the registry write so the next capability check rereads the
// switch instead of using a cached value.
void SetSwitch(const char* name, int value) {
  Registry(platform::HKEY_LOCAL_MACHINE, ServerKeyPath).WriteInt(name, value);
  testing::ForgetCapabilities();
}

// COM for the thread, and an editor class registered for the test.
class EditorFixture : public ::testing::Test {
 protected:
  // Initializes COM for the thread, then registers either the recording factory (recording true)
  // or the real editor class under the same cookie; user dictionaries are always switched on.
  explicit EditorFixture(bool recording) {
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    if (recording) {
      auto* factory = new RecordingFactory(recorded_);
      platform::CoRegisterClassObject(CLSID_DictionaryEditor, factory, platform::CLSCTX_LOCAL_SERVER,
                                      platform::REGCLS_MULTIPLEUSE, &cookie_);
      // Drops the reference taken at construction; the factory lives on only through what the
      // registration holds.
      factory->Release();
    } else {
      RegisterDictionaryEditor(&cookie_);
    }
    SetSwitch("SupportsUserDictionaries", 1);
  }
  // Undoes the constructor in reverse order: the class is revoked before COM is torn down.
  ~EditorFixture() override {
    platform::CoRevokeClassObject(cookie_);
    platform::CoUninitialize();
  }
  EngineFolder folder_{"editor", false};
  Recorded recorded_;
  std::uint32_t cookie_ = 0;
};

class LinkOnRecorder : public EditorFixture {
 protected:
  LinkOnRecorder() : EditorFixture(true) {}
  // Reads the link's cached entry count for a path; -99 marks "nothing cached", so it cannot be
  // confused with a real 0 or the failure value -1.
  int Cached(const std::string& path) { return DictInfoCache().GetInt(path.c_str(), -99); }
};

// 255 bytes plus the terminating NUL fill the name field; 256 leave no room for the NUL, so the
// link throws E_INVALIDARG before sending, and the recorded command count stays at 1.
TEST_F(LinkOnRecorder, ANameOf255BytesFillsTheFieldAndALongerOneIsRefused) {
  DictionaryEditorLink link;
  link.SendCommand(kCommandOpen, std::string(255, 'n'));
  ASSERT_EQ(recorded_.commands.size(), 1u);
  EXPECT_EQ(recorded_.commands[0].second, std::string(255, 'n'));
  try {
    link.SendCommand(kCommandOpen, std::string(256, 'n'));
    ADD_FAILURE() << "a 256-byte name was sent";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, platform::E_INVALIDARG);
  }
  EXPECT_EQ(recorded_.commands.size(), 1u);
}

TEST_F(LinkOnRecorder, EntryCountsAndTheirFailures) {
  DictionaryEditorLink link;
  // Open succeeds and the Params fetch returns the recorded count of 7.
  EXPECT_EQ(link.QueryEntryCount("C:\\x_eh.dic"), 7);
  recorded_.getDataResult = platform::E_FAIL;
  // The count fetch fails, giving -1, but the dictionary was opened and still receives an end
  // command.
  EXPECT_EQ(link.QueryEntryCount("C:\\y_eh.dic"), -1);
  recorded_.openResult = STG_E_FILENOTFOUND;
  // Open itself fails, so nothing is fetched and no end command follows; getDataResult is still
  // E_FAIL but is never reached.
  EXPECT_EQ(link.QueryEntryCount("C:\\z_eh.dic"), -1);
  // Opened dictionaries are ended, also when the count failed; a failed
  // open is not.
  EXPECT_EQ(
      recorded_.commands,
      (std::vector<std::pair<std::int32_t, std::string>>{
          {1, "C:\\x_eh.dic"}, {2, "C:\\x_eh.dic"}, {1, "C:\\y_eh.dic"}, {2, "C:\\y_eh.dic"}, {1, "C:\\z_eh.dic"}}));
}

// A write block holds four 372-byte records from offset 12: records 0 and 1 (bytes 12 to 755)
// carry the old entry and records 2 and 3 (from 756 and 1128) the new one; a word count sits at
// byte 3 of a record and the first word at byte 4.
TEST_F(LinkOnRecorder, WritingEntriesSendsFourRecordsAndMovesTheCachedCount) {
  const std::string path = "C:\\User Dictionaries\\Mine_eh.dic";
  const std::u16string entry = u"<Source>dog</Source><Translation>hond</Translation><POS>Noun</POS>";
  DictionaryEditorLink link;
  link.WriteEntries(path, u"", entry);
  ASSERT_EQ(recorded_.dataBlocks.size(), 1u);
  const std::vector<std::uint8_t>& added = recorded_.dataBlocks[0];
  ASSERT_EQ(added.size(), kWriteBlockSize);
  // The record count at offset 8 is always 4, even when one side of the change is empty.
  EXPECT_EQ(ReadInt32(added.data() + 8), 4);
  // The old entry is empty, so both of its records are all zero.
  EXPECT_TRUE(std::all_of(added.begin() + 12, added.begin() + 756, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(added[756 + 3], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(added.data()) + 756 + 4), "dog");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(added.data()) + 1128 + 4), "hond");
  // The code byte at offset 34 of the translation record, the new entry's second record, is filled
  // from the entry's part of speech.
  EXPECT_EQ(added[1128 + 34], 'n');
  // Adding one entry to an uncached path leaves a cached count of 1.
  EXPECT_EQ(Cached(path), 1);

  link.WriteEntries(path, entry, u"");
  const std::vector<std::uint8_t>& removed = recorded_.dataBlocks[1];
  // Removal only: from offset 756 on, the new-entry half is all zero; the count drops from 1 to 0.
  EXPECT_TRUE(std::all_of(removed.begin() + 756, removed.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(Cached(path), 0);
  // Replacing an entry by itself removes one and adds one, so the count is unchanged.
  link.WriteEntries(path, entry, entry);
  EXPECT_EQ(Cached(path), 0);

  // A write the editor refuses (a full disk) reaches the caller with its
  // code, after the exchange has ended; the count stays.
  recorded_.setDataResult = STG_E_MEDIUMFULL;
  try {
    link.WriteEntries(path, u"", entry);
    ADD_FAILURE() << "a failed write was reported as done";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, STG_E_MEDIUMFULL);
  }
  EXPECT_EQ(Cached(path), 0) << "a failed write leaves the count";
  // Even after the refused write, the last command sent is end (2) for the same path.
  EXPECT_EQ(recorded_.commands.back(), (std::pair<std::int32_t, std::string>{2, path}));
}

// One record of a search result: the forms in their slots, an adverb.
DictionaryRecord AdverbRecord(const std::vector<std::string>& forms, std::uint8_t count) {
  // Value-initialized to zeros, so each form copied without its NUL is still terminated by the
  // slot's zeros.
  DictionaryRecord record{};
  // The count byte is set independently of the number of forms, so a test can claim more forms
  // than slots.
  record[kRecordCountByte] = count;
  for (std::size_t k = 0; k < forms.size(); ++k) {
    std::memcpy(record.data() + kRecordWordOffset + k * kRecordSlotStride, forms[k].data(), forms[k].size());
  }
  // The code byte is always 'd', marking an adverb record.
  record[kRecordCodeOffset] = 'd';
  return record;
}

// A result block: flags, announced pair count, then the pairs as given.
std::vector<std::uint8_t> Batch(std::int32_t flags, std::int32_t announced,
                                const std::vector<DictionaryRecord>& records) {
  // The header starts zeroed; flags go at offset 0 and the announced pair count at
  // kDataCountOffset. A pair is two records, so Batch(f, 1, {good, dutch}) announces and holds
  // exactly one pair. The announced count is never checked against the records, so malformed
  // blocks can be built on purpose.
  std::vector<std::uint8_t> block(kDataHeaderSize);
  WriteInt32(block.data(), flags);
  WriteInt32(block.data() + kDataCountOffset, announced);
  for (const DictionaryRecord& record : records) block.insert(block.end(), record.begin(), record.end());
  return block;
}

// Search result blocks are outside input: a block that cannot hold the
// pairs it announces (or announces fewer than none) ends the file's search
// without reading past it, and a record claiming more forms than it has
// slots is skipped while its neighbours are delivered.
TEST_F(LinkOnRecorder, SearchResultBlocksAreCheckedBeforeTheyAreRead) {
  const DictionaryRecord good = AdverbRecord({"soon"}, 1);
  const DictionaryRecord dutch = AdverbRecord({"gauw"}, 1);
  // The count byte claims kRecordWordSlots + 1 forms, one more than the record has slots.
  const DictionaryRecord tooMany = AdverbRecord({"a", "b"}, kRecordWordSlots + 1);
  SearchParamsRecord params;
  params.searchType = u"Start";
  params.pos = u"*";
  params.text = u"s";
  struct Case {
    const char* name;
    std::vector<std::vector<std::uint8_t>> batches;
    std::vector<std::u16string> found;
  };
  // Traced: "two batches" gives one "soon" from the non-last batch (flags 0) and one from the
  // last. In "more forms than slots", pair one is skipped and pair two kept. "announces more than
  // it holds" announces 2 pairs in 1.5 pairs of bytes, so nothing is delivered. In "later batch
  // bad", the hit from the first batch survives and the 2^30 announcement ends the search.
  const std::vector<Case> cases = {
      {"two batches", {Batch(0, 1, {good, dutch}), Batch(kLastBatchFlag, 1, {good, dutch})}, {u"soon", u"soon"}},
      {"more forms than slots", {Batch(kLastBatchFlag, 2, {tooMany, dutch, good, dutch})}, {u"soon"}},
      {"announces more than it holds", {Batch(kLastBatchFlag, 2, {good, dutch, good})}, {}},
      {"negative count", {Batch(kLastBatchFlag, -1, {good, dutch})}, {}},
      {"shorter than its header", {std::vector<std::uint8_t>(kDataHeaderSize - 1, 0)}, {}},
      {"later batch bad", {Batch(0, 1, {good, dutch}), Batch(kLastBatchFlag, 1 << 30, {})}, {u"soon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so the closing check below sees only this case's commands.
    recorded_.commands.clear();
    recorded_.batches = c.batches;
    // A new link per case makes the factory build a new RecordingEditor, but every editor shares
    // recorded_, so the batches set just above are the ones it hands out.
    DictionaryEditorLink link;
    zr::testing::FakeBrowsingSink sink;
    // With EnglishToDutch the source side is English; each hit's F element is unescaped and
    // parsed, and its Source collected for comparison.
    EXPECT_NO_THROW(SearchDictionaryFile(link, "C:\\x_eh.dic", params, &sink, EngineDirection::EnglishToDutch));
    std::vector<std::u16string> found;
    for (const std::u16string& hit : sink.entries) {
      DictionaryEntry entry;
      entry.ReadXml(UnescapeXml(GetXmlElement(hit, u"F")));
      found.push_back(entry.Source);
    }
    EXPECT_EQ(found, c.found);
    // The exchange is always closed.
    ASSERT_FALSE(recorded_.commands.empty());
    EXPECT_EQ(recorded_.commands.back().first, kCommandEnd);
  }
}

TEST_F(LinkOnRecorder, CreatingWithoutSupportSendsNothing) {
  // With creating switched off, both create and delete return without sending anything; once it is
  // back on, create sends exactly one command.
  SetSwitch("SupportsCreatingUserDictionaries", 0);
  DictionaryEditorLink link;
  link.CreateDictionary("C:\\User Dictionaries\\a_eh.dic");
  link.DeleteDictionary("C:\\User Dictionaries\\a_eh.dic");
  EXPECT_TRUE(recorded_.commands.empty());
  SetSwitch("SupportsCreatingUserDictionaries", 1);
  link.CreateDictionary("C:\\User Dictionaries\\a_eh.dic");
  EXPECT_EQ(recorded_.commands.size(), 1u);
}

// No fixture runs here, so no editor class is registered and the link's constructor itself throws
// REGDB_E_CLASSNOTREG.
TEST(LinkWithoutEditor, CreationFailsWithTheHresult) {
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  try {
    DictionaryEditorLink link;
    ADD_FAILURE() << "no editor is registered";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, platform::REGDB_E_CLASSNOTREG);
  }
  platform::CoUninitialize();
}

// --- The editor on real files ---------------------------------------------------------

class RealEditor : public EditorFixture {
 protected:
  RealEditor() : EditorFixture(false) {}

  // Builds a Windows-style path under the test folder's User Dictionaries directory.
  std::string UserPath(const std::string& name) const { return folder_.Folder() + "\\User Dictionaries\\" + name; }

  static std::u16string Noun(const std::u16string& source, const std::u16string& translation) {
    return u"<Source>" + source + u"</Source><Translation>" + translation +
           u"</Translation><POS>Noun</POS><Gender>Neuter</Gender><Inflection_Pattern>-s</Inflection_Pattern>";
  }

  // The hits of a search, as "source = translation".
  std::vector<std::string> Search(const std::string& path, const std::string& text) {
    // Follows the editor protocol by hand: open, search with the text, fetch data blocks until one
    // has bit 0 of its flags set, then end. Each block holds its pair count at offset 8 and
    // 744-byte pairs (source record, then translation record) from offset 12.
    std::vector<std::string> hits;
    DictionaryEditorLink link;
    link.SendCommand(kCommandOpen, path);
    link.SendCommand(kCommandSearch, text);
    for (;;) {
      FORMATETC format;
      STGMEDIUM medium;
      FillTransfer(DataClipboardFormat(), nullptr, format, medium);
      EXPECT_EQ(link.Object()->GetData(&format, &medium), platform::S_OK);
      const auto* bytes = static_cast<const std::uint8_t*>(platform::GlobalLock(medium.hGlobal));
      const std::int32_t n = ReadInt32(bytes + 8);
      const bool last = (ReadInt32(bytes) & 1) != 0;
      for (std::int32_t i = 0; i < n; ++i) {
        DictionaryRecord source{}, translation{};
        std::memcpy(source.data(), bytes + 12 + 744 * i, 372);
        std::memcpy(translation.data(), bytes + 12 + 744 * i + 372, 372);
        const std::u16string text = RecordWords(source) + u" = " + RecordWords(translation);
        // Narrows each UTF-16 unit to a char, which holds for the ASCII words these tests use.
        hits.emplace_back(text.begin(), text.end());
      }
      platform::GlobalUnlock(medium.hGlobal);
      ReleaseStgMedium(&medium);
      if (last) break;
    }
    link.SendCommand(kCommandEnd, path);
    return hits;
  }
};

// Create makes .NDI and .NDX files next to the dictionary, and a new dictionary counts 0.
TEST_F(RealEditor, EntriesAreWrittenCountedFoundAndReplaced) {
  const std::string path = UserPath("Mine_eh.dic");
  DictionaryEditorLink link;
  link.SendCommand(kCommandCreate, path);
  EXPECT_TRUE(std::filesystem::exists(folder_.Scratch().path() / "User Dictionaries" / "Mine_eh.NDI"));
  EXPECT_TRUE(std::filesystem::exists(folder_.Scratch().path() / "User Dictionaries" / "Mine_eh.NDX"));
  EXPECT_EQ(link.QueryEntryCount(path), 0);
  link.WriteEntries(path, u"", Noun(u"widget", u"dingetje"));
  link.WriteEntries(path, u"", Noun(u"Widget", u"ding"));
  link.WriteEntries(path, u"", Noun(u"look after", u"zorg voor"));
  // Adding a pair that is already stored is not counted again, so three writes of distinct pairs
  // give a count of 3.
  link.WriteEntries(path, u"", Noun(u"widget", u"dingetje"));  // already there
  EXPECT_EQ(link.QueryEntryCount(path), 3);
  // The search is case-blind: "WID" finds both "widget" pairs, and the pair written as "Widget"
  // comes back reading "widget".
  EXPECT_EQ(Search(path, "WID"), (std::vector<std::string>{"widget = dingetje", "widget = ding"}));
  link.WriteEntries(path, Noun(u"widget", u"ding"), Noun(u"widget", u"apparaatje"));
  link.WriteEntries(path, Noun(u"look after", u"zorg voor"), u"");
  // After one pair is replaced and another removed, an empty search lists the two remaining pairs.
  EXPECT_EQ(Search(path, ""), (std::vector<std::string>{"widget = dingetje", "widget = apparaatje"}));
  // Creating it again keeps what it holds.
  link.SendCommand(kCommandCreate, path);
  EXPECT_EQ(link.QueryEntryCount(path), 2);
}

TEST_F(RealEditor, TheClassIsRecordedInTheRegistryStore) {
  // The registered class leaves its display name as the default value of its CLSID key.
  EXPECT_EQ(
      Registry(platform::HKEY_CLASSES_ROOT, std::string("CLSID\\") + kDictionaryEditorClsidText).GetString("", ""),
      "Vazavo Dictionary");
}

TEST_F(RealEditor, TheGeneralDictionaryIsReadWhole) {
  // The shipped dictionary is copied in as gen_EH.dic, yet the query below uses lowercase
  // gen_eh.dic and still finds it.
  std::filesystem::copy_file(std::filesystem::path(ZR_DIST) / "DIC" / "gen_EH.dic",
                             folder_.Scratch().path() / "DIC" / "gen_EH.dic");
  DictionaryEditorLink link;
  EXPECT_GT(link.QueryEntryCount(folder_.Folder() + "\\DIC\\gen_eh.dic"), 100);
  // A dictionary that does not exist reports -1, not 0.
  EXPECT_EQ(link.QueryEntryCount(folder_.Folder() + "\\DIC\\none_eh.dic"), -1);
}

// Records the editor changes are decoded and encoded again: every record of
// the shipped dictionary comes back byte for byte.
TEST(DictionaryStore, EveryShippedRecordDecodesAndEncodesToItsBytes) {
  // Each decoded record must carry its own map key and encode back to exactly its stored bytes.
  const editor::StoredDictionary general =
      editor::ReadDictionary(platform::ToWindowsPath((std::filesystem::path(ZR_DIST) / "DIC" / "gen_EH.dic").string()));
  ASSERT_GT(general.records.size(), 100u);
  for (const auto& [key, bytes] : general.records) {
    const dictbuild::KeyRecord record = editor::DecodeRecord(bytes);
    EXPECT_EQ(record.key, key);
    EXPECT_EQ(dictbuild::EncodeRecord(record), bytes) << key;
  }
}

TEST(DictionaryStore, ACorruptRecordIsReportedNotRead) {
  // Each malformed record must throw DictionaryFileError rather than yield a partial record.
  std::vector<std::uint8_t> record = {6, 0, 1, 3, 'd', 'o', 'g', 9};  // a head record cut short
  EXPECT_THROW(editor::DecodeRecord(record), editor::DictionaryFileError);
  record = {2, 0, 0, 9};  // the key runs past the record
  EXPECT_THROW(editor::DecodeRecord(record), editor::DictionaryFileError);
}

// A damaged record (one flipped bit) costs its own entries, not the
// search: the other entries are still found.
TEST_F(RealEditor, ADamagedRecordLeavesTheOtherEntriesFound) {
  const std::string path = UserPath("Mine_eh.dic");
  DictionaryEditorLink link;
  link.SendCommand(kCommandCreate, path);
  link.WriteEntries(path, u"", Noun(u"widget", u"dingetje"));
  link.WriteEntries(path, u"", Noun(u"wigwam", u"tent"));
  link.WriteEntries(path, u"", Noun(u"wizard", u"tovenaar"));
  const std::filesystem::path data = folder_.Scratch().path() / "User Dictionaries" / "Mine_eh.dic";
  const editor::StoredDictionary stored = editor::ReadDictionary(path);
  // The record of "wigwam" comes second: a bit of its body flipped.
  std::size_t offset = 0;
  for (const auto& [key, bytes] : stored.records) {
    if (key == "wigwam") break;
    offset += bytes.size();
  }
  std::fstream file(data, std::ios::in | std::ios::out | std::ios::binary);
  // Flips bit 0x40 of the byte 10 bytes into the "wigwam" record, inside its body rather than at
  // its start.
  file.seekg(static_cast<std::streamoff>(offset + 10));
  const char byte = static_cast<char>(file.get());
  file.seekp(static_cast<std::streamoff>(offset + 10));
  file.put(static_cast<char>(byte ^ 0x40));
  file.close();
  // Only the damaged entry is lost; the entries on either side are still found.
  EXPECT_EQ(Search(path, "wi"), (std::vector<std::string>{"widget = dingetje", "wizard = tovenaar"}));
}

TEST_F(RealEditor, BlocksAreCheckedAsOutsideInput) {
  void* object = nullptr;
  ASSERT_EQ(platform::CoCreateInstance(CLSID_DictionaryEditor, nullptr, platform::CLSCTX_LOCAL_SERVER, IID_IDataObject,
                                       &object),
            platform::S_OK);
  auto* editor = static_cast<IDataObject*>(object);
  // Allocates a block of the given size, lets fill write it, hands it over with release true, and
  // returns the editor's SetData result.
  const auto send = [&](std::uint16_t format, std::size_t size, auto fill) {
    platform::HGLOBAL block = platform::GlobalAlloc(kExchangeBlockFlags, size);
    fill(static_cast<std::uint8_t*>(platform::GlobalLock(block)));
    platform::GlobalUnlock(block);
    FORMATETC f;
    STGMEDIUM m;
    FillTransfer(format, block, f, m);
    return editor->SetData(&f, &m, true);
  };
  const auto command = [&](std::int32_t code, const std::string& name) {
    // Copies at most 256 name bytes and adds no NUL, so a 256-byte name leaves the field without
    // one.
    return send(ParamsClipboardFormat(), kParamsBlockSize, [&](std::uint8_t* b) {
      WriteInt32(b, code);
      std::memcpy(b + 16, name.data(), std::min<std::size_t>(name.size(), 256));
    });
  };
  const std::string general = folder_.Folder() + "\\DIC\\gen_eh.dic";
  std::filesystem::copy_file(std::filesystem::path(ZR_DIST) / "DIC" / "gen_EH.dic",
                             folder_.Scratch().path() / "DIC" / "gen_EH.dic");
  // A Params block of 100 bytes is the wrong size and is refused before its command is read.
  EXPECT_EQ(send(ParamsClipboardFormat(), 100, [](std::uint8_t* b) { WriteInt32(b, 1); }), platform::E_INVALIDARG);
  EXPECT_EQ(command(1, std::string(256, 'x')), platform::E_INVALIDARG) << "no NUL in the name field";
  // Command 9 is not a known command.
  EXPECT_EQ(command(9, general), platform::E_INVALIDARG);
  // A name without the dictionary tag is refused even under the engine folder.
  EXPECT_EQ(command(1, folder_.Folder() + "\\DIC\\gen.txt"), platform::E_INVALIDARG);
  EXPECT_EQ(command(6, general), STG_E_ACCESSDENIED) << "only user dictionaries are deleted";
  // A user path that climbs out with ".." into DIC is refused like a direct one.
  EXPECT_EQ(command(6, UserPath("..\\DIC\\gen_eh.dic")), STG_E_ACCESSDENIED);
  // Create (5) outside User Dictionaries is refused, and no file appears, as the next check
  // confirms.
  EXPECT_EQ(command(5, folder_.Folder() + "\\DIC\\new_eh.dic"), STG_E_ACCESSDENIED);
  EXPECT_TRUE(std::filesystem::exists(folder_.Scratch().path() / "DIC" / "gen_EH.dic"));
  EXPECT_FALSE(std::filesystem::exists(folder_.Scratch().path() / "DIC" / "new_eh.dic"));
  // Entries need an open dictionary and a whole block of four records.
  const std::string mine = UserPath("Mine_eh.dic");
  EXPECT_EQ(command(5, mine), platform::S_OK);
  // A well-formed write block sent before any open gets E_UNEXPECTED.
  EXPECT_EQ(send(DataClipboardFormat(), kWriteBlockSize, [](std::uint8_t* b) { WriteInt32(b + 8, 4); }),
            platform::E_UNEXPECTED);
  EXPECT_EQ(command(1, mine), platform::S_OK);
  // One byte short of kWriteBlockSize is refused.
  EXPECT_EQ(send(DataClipboardFormat(), kWriteBlockSize - 1, [](std::uint8_t* b) { WriteInt32(b + 8, 4); }),
            platform::E_INVALIDARG);
  // A full-size block whose record count is 5 instead of 4 is refused.
  EXPECT_EQ(send(DataClipboardFormat(), kWriteBlockSize, [](std::uint8_t* b) { WriteInt32(b + 8, 5); }),
            platform::E_INVALIDARG);
  EXPECT_EQ(send(DataClipboardFormat(), kWriteBlockSize,
                 [](std::uint8_t* b) {
                   WriteInt32(b + 8, 4);
                   b[756 + 3] = 9;  // more words than slots
                 }),
            platform::E_INVALIDARG);
  // Four all-zero records remove nothing and add nothing, yet are accepted.
  EXPECT_EQ(send(DataClipboardFormat(), kWriteBlockSize, [](std::uint8_t* b) { WriteInt32(b + 8, 4); }), platform::S_OK)
      << "four empty records change nothing";
  EXPECT_EQ(command(2, mine), platform::S_OK);
  editor->Release();
  // Every block sent with release true, refused or not, has been freed by the editor, so no global
  // block is left.
  EXPECT_EQ(platform::testing::LiveGlobalBlocks(), 0u);
}

// Each thread stands for a separate engine process with its own editor object; the expected total
// holds only if neither writer's adds overwrite the other's.
TEST_F(RealEditor, TwoWritersAtOnceLoseNoEntry) {
  const std::string path = UserPath("Shared_eh.dic");
  {
    DictionaryEditorLink link;
    link.SendCommand(kCommandCreate, path);
  }
  // Two hosts are two engine processes: each writes its entries through an
  // editor of its own, while their writes meet only in the files.
  constexpr int kEach = 15;
  const auto writer = [&](const std::u16string& prefix) {
    // Each thread initializes COM for itself, since COM initialization is per thread.
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    void* object = nullptr;
    platform::CoCreateInstance(CLSID_DictionaryEditor, nullptr, platform::CLSCTX_LOCAL_SERVER, IID_IDataObject,
                               &object);
    for (int i = 0; i < kEach; ++i) {
      const std::string n = std::to_string(i);
      DictionaryEntry entry;
      entry.ReadXml(Noun(prefix + std::u16string(n.begin(), n.end()), u"woord"));
      std::array<DictionaryRecord, 4> records{};
      // Only records 2 and 3, the new-entry half, are filled; records 0 and 1 stay zero, so
      // nothing is removed.
      entry.EncodeRecords(records[2], records[3]);
      platform::HGLOBAL block = platform::GlobalAlloc(kExchangeBlockFlags, kWriteBlockSize);
      auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
      WriteInt32(bytes + 8, 4);
      // The records go at offset 12 + 372 × r, the same layout the link uses.
      for (std::size_t r = 0; r < 4; ++r) std::memcpy(bytes + 12 + 372 * r, records[r].data(), 372);
      platform::GlobalUnlock(block);
      FORMATETC format;
      STGMEDIUM medium;
      auto* editor = static_cast<IDataObject*>(object);
      // Each entry gets its own open, write and end, so the two writers' exchanges interleave
      // entry by entry.
      SendParams(editor, kCommandOpen, path);
      FillTransfer(DataClipboardFormat(), block, format, medium);
      EXPECT_EQ(editor->SetData(&format, &medium, true), platform::S_OK);
      SendParams(editor, kCommandEnd, path);
    }
    static_cast<IDataObject*>(object)->Release();
    platform::CoUninitialize();
  };
  std::thread first(writer, u"alpha");
  std::thread second(writer, u"beta");
  first.join();
  second.join();
  DictionaryEditorLink link;
  // 2 × 15 = 30 entries, and exactly 15 of them start with "alpha".
  EXPECT_EQ(link.QueryEntryCount(path), 2 * kEach);
  EXPECT_EQ(Search(path, "alpha").size(), static_cast<std::size_t>(kEach));
}

}  // namespace
}  // namespace zr
