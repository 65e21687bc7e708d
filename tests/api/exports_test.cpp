// The exported calls as a caller sees them: libzeroruv.so loaded with dlopen
// and its calls looked up by name, as the engine servers do.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/api/zeroruv.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using zr_test::ScratchFolder;

using Core = zr_test::LoadedCore;
// All fixtures share the one object from zr_test::TheLoadedCore, so a context opened in one test
// would still be open in the next unless TearDown closes it.
Core& TheCore() { return zr_test::TheLoadedCore(); }

// The list the core takes: names ended by NUL, the list by an empty name.
std::string Names(std::initializer_list<std::string> names) {
  // For {"a", "b"} the list is a\0b\0\0, five bytes; Names({}) is a single NUL, the empty list.
  // Init passes it with c_str(), which keeps the inner NULs because the std::string holds them.
  std::string list;
  for (const auto& n : names) list += n + '\0';
  return list + '\0';
}

// A fresh copy of the fixture dictionary as one, two or three names.
class ExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"one_", "two_", "three_"}) {
      for (const char* ext : {"EH.dic", "EH.NDI"}) {
        // Each base gets both files, e.g. one_EH.dic and one_EH.NDI, copied from the sample pair,
        // so a test can delete one file to make just that dictionary fail.
        fs::copy_file(fs::path(ZR_API_DICT) / (std::string("sample_") + ext), dir_.path() / (std::string(name) + ext));
      }
    }
  }
  // Closing here releases any dictionary a test left open, so the IsFree checks in the next test
  // start from free files.
  void TearDown() override { core_.close(); }
  // The core receives only this base, e.g. .../one_; the tests show it opens one_EH.dic and
  // one_EH.NDI from it.
  std::string Base(const char* name) const { return dir_.Native(name); }
  // Whether the file is free: no open dictionary holds it.
  bool IsFree(const std::string& name) const {
    // Read and write access with no sharing fails while any other handle, such as an open
    // dictionary, holds the file; a missing file also gives false.
    platform::HANDLE h = platform::CreateFile(dir_.Native(name), platform::GENERIC_READ | platform::GENERIC_WRITE,
                                              platform::FILE_SHARE_NONE, platform::OPEN_EXISTING);
    if (h == nullptr) return false;
    platform::CloseHandle(h);
    return true;
  }
  std::uint32_t Init(const std::string& names, std::uint8_t direction = 0) {
    // Only the direction and the name list are set; every other argument is zero or null, so no
    // progress callback is installed.
    return core_.init(direction, names.c_str(), 0, 0, 0, 0, nullptr, 0);
  }

  Core& core_ = TheCore();
  ScratchFolder dir_{"exports"};
};

// The block holds the units alone, with no closing zero: "dog" takes exactly 6 bytes.
platform::HGLOBAL Utf16Block(const std::u16string& text) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size() * 2);
  std::memcpy(platform::GlobalLock(block), text.data(), text.size() * 2);
  platform::GlobalUnlock(block);
  return block;
}

// Reads up to the first zero unit, so it is only applied to blocks that end in one, such as the
// core's output.
std::u16string TextOf(platform::HGLOBAL block) {
  const auto* p = static_cast<const char16_t*>(platform::GlobalLock(block));
  std::u16string text(p);
  platform::GlobalUnlock(block);
  return text;
}

TEST_F(ExportsTest, TranslateBeforeAnyContextLeavesTheOutputAlone) {
  // With no context, every entry point answers StatusNoContext and mem leaves *output as it was,
  // which the marker shows; the marker is never followed.
  core_.close();
  platform::HGLOBAL input = Utf16Block(u"dog");
  void* marker = reinterpret_cast<void*>(0x1234);
  platform::HGLOBAL output = marker;
  EXPECT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusNoContext);
  EXPECT_EQ(output, marker);
  EXPECT_EQ(core_.clip(ZrFormatText), StatusNoContext);
  EXPECT_EQ(core_.file(ZrFormatText, "a", "b"), StatusNoContext);
  platform::GlobalFree(input);
}

TEST_F(ExportsTest, InitContextStatusCodes) {
  EXPECT_EQ(Init(Names({})), StatusNoDictionary);
  EXPECT_EQ(Init(Names({Base("missing_")})), StatusDictionaryOpenFailed);
  fs::remove(dir_.path() / "three_EH.NDI");
  // An index failure adds the name's zero-based position to the status: +2 for the third name.
  EXPECT_EQ(Init(Names({Base("one_"), Base("two_"), Base("three_")})), StatusIndexOpenFailed + 2);
  // The two dictionaries opened before the failing one were closed again.
  EXPECT_TRUE(IsFree("one_EH.dic"));
  EXPECT_TRUE(IsFree("two_EH.NDI"));
  EXPECT_TRUE(IsFree("three_EH.dic"));
}

TEST_F(ExportsTest, AFailedInitContextClosesTheContextBefore) {
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  EXPECT_FALSE(IsFree("one_EH.dic"));
  platform::HGLOBAL input = Utf16Block(u"dog");
  platform::HGLOBAL output = nullptr;
  // A format the core does not take is refused while the context stays open; the next init must
  // still close it.
  EXPECT_EQ(core_.mem(2, input, &output), StatusBadFormat);
  EXPECT_EQ(Init(Names({Base("missing_")})), StatusDictionaryOpenFailed);
  EXPECT_TRUE(IsFree("one_EH.dic"));
  EXPECT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusNoContext);
  platform::GlobalFree(input);
}

TEST_F(ExportsTest, ASecondContextOpensExactlyItsOwnNames) {
  ASSERT_EQ(Init(Names({Base("one_"), Base("two_"), Base("three_")})), StatusOk);
  EXPECT_FALSE(IsFree("three_EH.dic"));
  // A second init opens only its own names: three_ is released, two_ stays held.
  ASSERT_EQ(Init(Names({Base("one_"), Base("two_")})), StatusOk);
  EXPECT_TRUE(IsFree("three_EH.dic"));
  EXPECT_FALSE(IsFree("two_EH.dic"));
}

TEST_F(ExportsTest, CloseContextTwiceIsHarmless) {
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  // close answers with 1 in its low byte even when nothing is open.
  EXPECT_EQ(core_.close() & 0xFF, 1u);
  EXPECT_EQ(core_.close() & 0xFF, 1u);
  EXPECT_TRUE(IsFree("one_EH.dic"));
}

TEST_F(ExportsTest, MemoryTranslationHandsBackABlockTheCallerFrees) {
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  platform::HGLOBAL input = Utf16Block(u"Unknown words stay as they are.");
  // Starts at a junk non-null value to show mem overwrites it; the caller owns the returned block,
  // and GlobalFree returning nullptr means it was freed.
  platform::HGLOBAL output = reinterpret_cast<void*>(0x1);
  ASSERT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusOk);
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(platform::IsGlobalBlock(output));
  // "stay" is in the dictionary and agrees with the plural "words"; the
  // unknown words stay as typed.
  EXPECT_EQ(TextOf(output), u"Unknown words blijven as they are.");
  EXPECT_EQ(platform::GlobalFree(output), nullptr);
  EXPECT_EQ(platform::GlobalFree(input), nullptr);
}

// The block calls alone make the input and free the output, as a caller in
// C does; a freed or foreign handle is refused, never followed.
TEST_F(ExportsTest, TheExportedBlockCallsServeAMemoryTranslation) {
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  const std::u16string text = u"Unknown words stay as they are.";
  // Two extra bytes leave room for a closing zero unit, which the zero-filled allocation already
  // supplies.
  ZrMemoryHandle input = core_.allocBlock(text.size() * 2 + 2);
  ASSERT_NE(input, nullptr);
  EXPECT_GE(core_.blockSize(input), text.size() * 2 + 2);
  auto* data = static_cast<char16_t*>(core_.lockBlock(input));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[text.size()], u'\0');  // zero-filled
  std::memcpy(data, text.data(), text.size() * 2);
  EXPECT_NE(core_.lockBlock(input), nullptr);
  // Locks nest: after two locks the first unlock returns nonzero because one lock remains, and the
  // second returns 0.
  EXPECT_NE(core_.unlockBlock(input), 0);  // locked twice, unlocked once
  EXPECT_EQ(core_.unlockBlock(input), 0);

  ZrMemoryHandle output = nullptr;
  ASSERT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusOk);
  const auto* translated = static_cast<const char16_t*>(core_.lockBlock(output));
  ASSERT_NE(translated, nullptr);
  EXPECT_EQ(std::u16string(translated), u"Unknown words blijven as they are.");
  core_.unlockBlock(output);

  EXPECT_EQ(core_.freeBlock(output), nullptr);
  EXPECT_EQ(core_.freeBlock(input), nullptr);
  // A second free returns the handle itself, the sign of refusal; lock and size then give null and
  // 0.
  EXPECT_EQ(core_.freeBlock(input), input);
  EXPECT_EQ(core_.lockBlock(input), nullptr);
  EXPECT_EQ(core_.blockSize(input), 0u);
  EXPECT_EQ(core_.freeBlock(nullptr), nullptr);
  int local = 0;
  EXPECT_EQ(core_.freeBlock(&local), &local);

  // A zero-byte request still gives a handle, while a request of 0x80000000 bytes gives null.
  ZrMemoryHandle empty = core_.allocBlock(0);
  EXPECT_NE(empty, nullptr);
  EXPECT_EQ(core_.freeBlock(empty), nullptr);
  EXPECT_EQ(core_.allocBlock(std::size_t{0x80000000}), nullptr);
}

TEST_F(ExportsTest, NullInputBlockIsNoMemoryAndKeepsTheOutputVariable) {
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  void* marker = reinterpret_cast<void*>(0x1234);
  platform::HGLOBAL output = marker;
  // A null input block is StatusNoMemory, and the output variable keeps the marker.
  EXPECT_EQ(core_.mem(ZrFormatUnicodeText, nullptr, &output), StatusNoMemory);
  EXPECT_EQ(output, marker);
}

// The exception leaves the progress callback inside mem; the core turns it into
// StatusInternalError rather than letting it cross the exported call.
int32_t ThrowingProgress(int32_t) { throw std::out_of_range("forced"); }

TEST_F(ExportsTest, AnErrorInsideACallIsAStatusAndTheLibraryStaysUsable) {
  ASSERT_EQ(core_.init(0, Names({Base("one_")}).c_str(), 0, 0, 0, 0, ThrowingProgress, 0), StatusOk);
  platform::HGLOBAL input = Utf16Block(u"One sentence. Another sentence.");
  platform::HGLOBAL output = nullptr;
  EXPECT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusInternalError);
  EXPECT_EQ(output, nullptr);
  // A fresh init without the callback makes the same input translate, so the failed call left the
  // library usable.
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  EXPECT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusOk);
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(TextOf(output), u"One sentence. Another sentence.");
  platform::GlobalFree(output);
  platform::GlobalFree(input);
}

// A nonzero progress answer stops the run after the current sentence; mem still returns StatusOk
// with the part done so far.
int32_t StopAfterFirst(int32_t) { return 1; }

TEST_F(ExportsTest, AProgressAnswerStopsAfterTheSentenceTranslated) {
  ASSERT_EQ(core_.init(0, Names({Base("one_")}).c_str(), 0, 0, 0, 0, StopAfterFirst, 0), StatusOk);
  platform::HGLOBAL input = Utf16Block(u"First sentence here. Second sentence here.");
  platform::HGLOBAL output = nullptr;
  ASSERT_EQ(core_.mem(ZrFormatUnicodeText, input, &output), StatusOk);
  ASSERT_NE(output, nullptr);
  // "First sentence here." is 20 units long, so this checks the first sentence came through whole.
  EXPECT_EQ(TextOf(output).substr(0, 20), u"First sentence here.");
  EXPECT_EQ(TextOf(output).find(u"Second"), std::u16string::npos);
  platform::GlobalFree(output);
  platform::GlobalFree(input);
}

TEST_F(ExportsTest, FileTranslationStatusCodes) {
  ASSERT_EQ(Init(Names({Base("one_")})), StatusOk);
  EXPECT_EQ(core_.file(ZrFormatUnicodeText, dir_.Native("absent.txt").c_str(), dir_.Native("out.txt").c_str()),
            StatusInputUnreadable);
  // "dog" as UTF-16 little-endian, six bytes with no byte order mark.
  dir_.Write("in.txt", std::string("d\0o\0g\0", 6));
  EXPECT_EQ(core_.file(ZrFormatUnicodeText, dir_.Native("in.txt").c_str(), dir_.Native("no/such/out.txt").c_str()),
            StatusOutputNotCreated);
  // A 300-character file name fails like a missing folder, as StatusOutputNotCreated.
  const std::string long_name = dir_.Native(std::string(300, 'x'));
  EXPECT_EQ(core_.file(ZrFormatUnicodeText, dir_.Native("in.txt").c_str(), long_name.c_str()), StatusOutputNotCreated);
  EXPECT_EQ(core_.file(ZrFormatUnicodeText, dir_.Native("in.txt").c_str(), dir_.Native("out.txt").c_str()), StatusOk);
  EXPECT_TRUE(fs::exists(dir_.path() / "out.txt"));
}

}  // namespace
