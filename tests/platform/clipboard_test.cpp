/*
 * Tests the clipboard layer: while one thread holds it open, another thread cannot open it, though
 * the holder may open it again. Content calls need it open, while IsClipboardFormatAvailable does
 * not. Blocks handed to SetClipboardData belong to the clipboard until they are replaced or
 * emptied. Format names register case-insensitively to numbers at or above kFirstRegisteredFormat,
 * and another loaded module gets the same numbers. The fixture resets the clipboard before and
 * after each test, so a test that fails while holding it does not leave it open for the next.
 */
#include "platform/clipboard.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace platform {
namespace {

class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetClipboard(); }
  void TearDown() override { testing::ResetClipboard(); }

  // Copies the text with its terminator, which Text relies on because it reads up to the first
  // zero byte.
  static HGLOBAL Block(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
  }
  static std::string Text(HGLOBAL block) {
    std::string text(static_cast<const char*>(GlobalLock(block)));
    GlobalUnlock(block);
    return text;
  }
  // The thread closes what it opened, so the clipboard is not left held by a thread that has
  // ended. join ensures opened is written before it is returned.
  static bool OpenOnOtherThread() {
    bool opened = false;
    std::thread([&] {
      opened = OpenClipboard();
      if (opened) CloseClipboard();
    }).join();
    return opened;
  }
};

TEST_F(Clipboard, ASecondHolderCannotOpenItUntilTheFirstCloses) {
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard());
  EXPECT_TRUE(OpenClipboard());  // the holder may open it again
  EXPECT_FALSE(OpenOnOtherThread());
  // One close releases the clipboard even though it was opened twice, as the other thread's
  // successful open then shows.
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(OpenOnOtherThread());
  EXPECT_FALSE(CloseClipboard());
}

TEST_F(Clipboard, TheTestHookMakesOpeningFail) {
  testing::SetClipboardOpenFails(true);
  EXPECT_FALSE(OpenClipboard());
  testing::SetClipboardOpenFails(false);
  EXPECT_TRUE(OpenClipboard());
  CloseClipboard();
}

TEST_F(Clipboard, ContentNeedsTheClipboardOpen) {
  HGLOBAL block = Block("text");
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);  // not open: the caller keeps the block
  EXPECT_FALSE(EmptyClipboard());
  ASSERT_TRUE(OpenClipboard());
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);     // reading needs it open too
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));  // asking does not
  ASSERT_TRUE(OpenClipboard());
  EXPECT_EQ(Text(GetClipboardData(CF_TEXT)), "text");
  CloseClipboard();
}

// Three blocks are given here. Replacing CF_TEXT frees "first", leaving two beyond the starting
// count, and EmptyClipboard then frees both.
TEST_F(Clipboard, TheClipboardOwnsAndFreesItsBlocks) {
  const std::size_t before = testing::LiveGlobalBlocks();
  ASSERT_TRUE(OpenClipboard());
  SetClipboardData(CF_TEXT, Block("first"));
  SetClipboardData(CF_UNICODETEXT, Block("wide"));
  SetClipboardData(CF_TEXT, Block("second"));  // frees "first"
  EXPECT_EQ(testing::LiveGlobalBlocks(), before + 2);
  EXPECT_EQ(Text(GetClipboardData(CF_TEXT)), "second");
  EXPECT_EQ(CountClipboardFormats(), 2);
  // Formats come back in the order they were first set, with CF_TEXT keeping its place after being
  // replaced. 0 starts the walk and is returned after the last format.
  EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), CF_UNICODETEXT);
  EXPECT_EQ(EnumClipboardFormats(CF_UNICODETEXT), 0u);
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(testing::LiveGlobalBlocks(), before);
  CloseClipboard();
}

TEST_F(Clipboard, RefusedDataStaysWithTheCaller) {
  ASSERT_TRUE(OpenClipboard());
  HGLOBAL block = Block("x");
  // Each refusal returns nullptr and leaves the block with the caller, which frees it at the end.
  EXPECT_EQ(SetClipboardData(0, block), nullptr);
  EXPECT_EQ(SetClipboardData(0xFFF0, block), nullptr);  // a number nobody registered
  int notABlock = 0;
  EXPECT_EQ(SetClipboardData(CF_TEXT, &notABlock), nullptr);
  EXPECT_EQ(CountClipboardFormats(), 0);
  CloseClipboard();
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(Clipboard, AFormatCanBeAnnouncedWithoutData) {
  ASSERT_TRUE(OpenClipboard());
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  CloseClipboard();
}

TEST_F(Clipboard, RegisteredNamesKeepTheirNumbers) {
  const std::uint32_t rtf = RegisterClipboardFormat("Rich Text Format");
  const std::uint32_t html = RegisterClipboardFormat("HTML Format");
  EXPECT_GE(rtf, kFirstRegisteredFormat);
  EXPECT_GE(html, kFirstRegisteredFormat);
  EXPECT_NE(rtf, html);
  EXPECT_EQ(RegisterClipboardFormat("rich text FORMAT"), rtf);
  EXPECT_EQ(RegisterClipboardFormat(u"Rich Text Format"), rtf);
  EXPECT_EQ(GetClipboardFormatName(rtf), "Rich Text Format");
  EXPECT_EQ(GetClipboardFormatName(CF_TEXT), "");
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
  const std::uint32_t wide = RegisterClipboardFormat(u"Caf\u00e9 Format");
  EXPECT_EQ(RegisterClipboardFormat("Caf\xC3\xA9 Format"), wide);

  // Another module of the process gets the same numbers.
  void* probe = dlopen(ZR_PROBE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(probe, nullptr) << dlerror();
  auto registerFormat = reinterpret_cast<std::uint32_t (*)(const char*)>(dlsym(probe, "ProbeRegisterFormat"));
  ASSERT_NE(registerFormat, nullptr);
  // Although the probe library is loaded with RTLD_LOCAL, its registrations return the numbers
  // this module got, in both directions.
  EXPECT_EQ(registerFormat("HTML FORMAT"), html);
  const std::uint32_t fromProbe = registerFormat("Probe Format");
  EXPECT_EQ(RegisterClipboardFormat("probe format"), fromProbe);
  dlclose(probe);

  // A registered format carries data like a standard one.
  ASSERT_TRUE(OpenClipboard());
  EXPECT_NE(SetClipboardData(html, Block("<b>")), nullptr);
  EXPECT_EQ(Text(GetClipboardData(html)), "<b>");
  CloseClipboard();
}

}  // namespace
}  // namespace platform
