// The in-memory source and sink that turn a streaming request into a call
// with text in and result out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/com.h"
#include "platform/threads.h"
#include "server/engine/host_interfaces.h"
#include "server/engine/memory_source_sink.h"
#include "server/support/exceptions.h"

namespace zr::testing {
namespace {

using platform::BSTR;
using platform::HRESULT;

// Waits are bounded only so that a fault fails the test instead of hanging it.
constexpr std::uint32_t kGuard = 30000;

// A zero timeout polls without waiting. On an auto-reset event, a successful poll also clears the
// signal.
bool IsSignalled(platform::WaitHandle event) {
  return platform::WaitForSingleObject(event, 0) == platform::WAIT_OBJECT_0;
}

// One Read: its result and the block as text ("<null>" for no string,
// "<stale>" when the call left the out argument as it found it).
struct ReadResult {
  HRESULT hr;
  std::u16string block;
};
ReadResult ReadOnce(ITranslationSource* source) {
  // staleText is a plain buffer, not a string with a length prefix. It is only ever compared by
  // address, never measured or freed.
  static char16_t staleText[] = u"stale";
  BSTR block = staleText;
  const HRESULT hr = source->Read(&block);
  if (block == staleText) return {hr, u"<stale>"};
  // The length comes from the prefix, so embedded NULs survive the copy.
  ReadResult result{hr, block == nullptr ? u"<null>" : std::u16string(block, platform::SysStringLen(block))};
  platform::SysFreeString(block);
  return result;
}

// The helper checks the expected result and shows a missing string as "<null>".
std::u16string Take(MemoryTranslationSink* sink, HRESULT expected = platform::S_OK) {
  BSTR text = nullptr;
  EXPECT_EQ(sink->TakeText(&text), expected);
  std::u16string result = text == nullptr ? u"<null>" : std::u16string(text, platform::SysStringLen(text));
  platform::SysFreeString(text);
  return result;
}

// The objects of this file hold themselves: the tests keep them through a
// reference, as their users do.
InterfaceReference<ITranslationSource> Hold(MemoryTranslationSource* source) {
  return InterfaceReference<ITranslationSource>(source);
}
InterfaceReference<ITranslationSink> Hold(MemoryTranslationSink* sink) {
  return InterfaceReference<ITranslationSink>(sink);
}

// ---- Source ------------------------------------------------------------------

TEST(MemorySource, ReadsFollowWhatWasQueued) {
  const struct {
    const char* name;
    std::vector<std::u16string> added;
    std::vector<ReadResult> reads;
  } cases[] = {
      {"one block, end never queued: empty blocks for ever",
       {u"x"},
       {{platform::S_OK, u"x"}, {platform::S_OK, u""}, {platform::S_OK, u""}}},
      {"one block, then the end: fails once drained",
       {u"x", u""},
       {{platform::S_OK, u"x"}, {platform::E_FAIL, u"<null>"}, {platform::E_FAIL, u"<null>"}}},
      {"only the end", {u""}, {{platform::E_FAIL, u"<null>"}}},
      {"nothing queued", {}, {{platform::S_OK, u""}}},
      {"blocks in order, embedded NUL kept",
       {u"a", std::u16string(u"b\0c", 3), u""},
       {{platform::S_OK, u"a"}, {platform::S_OK, std::u16string(u"b\0c", 3)}, {platform::E_FAIL, u"<null>"}}},
      {"a block queued after the end is still handed out",
       {u"", u"late"},
       {{platform::S_OK, u"late"}, {platform::E_FAIL, u"<null>"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh source.
    auto* source = new MemoryTranslationSource();
    auto held = Hold(source);
    // Adding empty text queues the end of input.
    for (const auto& text : c.added) source->Add(text);
    for (const auto& expected : c.reads) {
      const ReadResult got = ReadOnce(source);
      EXPECT_EQ(got.hr, expected.hr);
      EXPECT_EQ(got.block, expected.block);
    }
  }
}

TEST(MemorySource, NullAddIsTheEndAndNullOutPointerChangesNothing) {
  auto* source = new MemoryTranslationSource();
  auto held = Hold(source);
  source->Add(u"x");
  // A null Add also queues the end. The end is not counted as a block, so the count stays 1.
  source->Add(static_cast<const char16_t*>(nullptr));
  EXPECT_TRUE(source->InputEnded());
  EXPECT_EQ(source->BlockCount(), 1);

  // Read with a null out pointer fails without taking the block, so NextBlock stays 0.
  EXPECT_EQ(source->Read(nullptr), platform::E_FAIL);
  EXPECT_EQ(source->NextBlock(), 0);
  EXPECT_TRUE(IsSignalled(source->SourceEvent())) << "a failed Read leaves the event as it was";
  // A block added after the end is still queued and handed out later.
  source->Add(u"y");
  EXPECT_EQ(ReadOnce(source).block, u"x");
  EXPECT_EQ(source->NextBlock(), 1);
}

TEST(MemorySource, EventIsSetByAddAndResetBySuccessfulRead) {
  auto* source = new MemoryTranslationSource();
  auto held = Hold(source);
  platform::WaitHandle event = source->SourceEvent();
  // The event starts unsignalled.
  EXPECT_FALSE(IsSignalled(event));

  source->Add(u"x");
  ASSERT_EQ(ReadOnce(source).hr, platform::S_OK);
  EXPECT_FALSE(IsSignalled(event)) << "the Read that took the block resets it";

  // A Read with nothing queued succeeds with an empty block and keeps the event reset.
  ASSERT_EQ(ReadOnce(source).hr, platform::S_OK);  // an empty block
  EXPECT_FALSE(IsSignalled(event));

  source->Add(u"");
  EXPECT_EQ(ReadOnce(source).hr, platform::E_FAIL);
  // The event stays set at the end of input, so a reader that waits on it wakes at once and gets
  // E_FAIL again.
  EXPECT_TRUE(IsSignalled(event)) << "a failed Read does not reset it";
}

TEST(MemorySource, FailedCopyKeepsTheBlockQueued) {
  auto* source = new MemoryTranslationSource();
  auto held = Hold(source);
  source->Add(u"x");
  platform::testing::SetStringAllocationFails(true);
  const ReadResult failed = ReadOnce(source);
  // A fresh source with nothing queued also fails while allocation is switched off, because even
  // its empty block must be allocated.
  const ReadResult failedEmpty = [&] {
    auto* idle = new MemoryTranslationSource();
    auto heldIdle = Hold(idle);
    return ReadOnce(idle);
  }();
  // The results are captured first, and the switch is turned off before any check.
  platform::testing::SetStringAllocationFails(false);
  EXPECT_EQ(failed.hr, platform::E_FAIL);
  EXPECT_EQ(failed.block, u"<null>");
  EXPECT_EQ(failedEmpty.hr, platform::E_FAIL) << "the empty block is a string that must be made too";
  // The block was not taken, so the next Read still returns "x".
  EXPECT_EQ(source->NextBlock(), 0);
  EXPECT_EQ(ReadOnce(source).block, u"x");
}

TEST(MemorySource, EventCreationFailureRaisesSystemError) {
  platform::testing::SetEventCreationFails(true);
  try {
    // The constructor throws before Hold is reached.
    auto* source = new MemoryTranslationSource();
    Hold(source);
    ADD_FAILURE() << "made a source without its event";
  } catch (const SystemErrorException& e) {
    EXPECT_EQ(e.callName, "CreateEvent");
  }
  platform::testing::SetEventCreationFails(false);
}

// A reader that waits on the source event whenever nothing is queued gets
// every block once, in order, while another thread keeps adding.
TEST(MemorySource, ReaderWaitingOnTheEventSeesEveryBlockOfAConcurrentWriter) {
  auto* source = new MemoryTranslationSource();
  auto held = Hold(source);
  // The writer adds 2000 numbered blocks and then the end.
  constexpr int kBlocks = 2000;
  std::thread writer([source] {
    for (int i = 0; i < kBlocks; ++i) {
      const std::string n = std::to_string(i);
      source->Add(std::u16string(n.begin(), n.end()));
    }
    source->Add(u"");
  });
  std::vector<std::u16string> got;
  for (;;) {
    const ReadResult r = ReadOnce(source);
    if (r.hr == platform::E_FAIL) break;
    ASSERT_EQ(r.hr, platform::S_OK);
    // An empty block means nothing is queued yet. Add sets the event and a Read that took nothing
    // did not reset it again, so a block added between this Read and the wait still wakes the
    // reader.
    if (r.block.empty()) {
      ASSERT_EQ(platform::WaitForSingleObject(source->SourceEvent(), kGuard), platform::WAIT_OBJECT_0);
      continue;
    }
    got.push_back(r.block);
  }
  writer.join();
  // Every block is received exactly once, in the writer's order.
  ASSERT_EQ(got.size(), static_cast<std::size_t>(kBlocks));
  for (int i = 0; i < kBlocks; ++i) {
    const std::string n = std::to_string(i);
    ASSERT_EQ(got[i], std::u16string(n.begin(), n.end()));
  }
}

// ---- Sink --------------------------------------------------------------------

TEST(MemorySink, WritesAccumulateUpToEachTextsFirstNul) {
  // A sink without an event can collect text but cannot signal Done.
  auto* sink = new MemoryTranslationSink(nullptr);
  auto held = Hold(sink);
  BSTR first = platform::SysAllocString(u"<a/>");
  const char16_t cut[] = {u'b', u'\0', u'c'};
  BSTR second = platform::SysAllocStringLen(cut, 3);
  EXPECT_EQ(sink->Write(first), platform::S_OK);
  // A null write adds nothing.
  EXPECT_EQ(sink->Write(nullptr), platform::S_OK);
  // Only text up to the first NUL is kept, so {b, NUL, c} adds just "b".
  EXPECT_EQ(sink->Write(second), platform::S_OK);
  // The sink kept its own copy, so freeing the written strings here does not change the result.
  platform::SysFreeString(first);
  platform::SysFreeString(second);
  EXPECT_EQ(Take(sink), u"<a/>b");
  // After a take, the sink holds nothing.
  EXPECT_EQ(Take(sink), u"") << "taking the text empties the sink";
}

TEST(MemorySink, DoneSignalsTheCallersEventOrAnswersInvalidArgWithoutOne) {
  auto* lonely = new MemoryTranslationSink(nullptr);
  auto heldLonely = Hold(lonely);
  BSTR text = platform::SysAllocString(u"kept");
  EXPECT_EQ(lonely->Write(text), platform::S_OK);
  // Without an event, Done answers E_INVALIDARG, and the written text is kept.
  EXPECT_EQ(lonely->Done(1), platform::E_INVALIDARG);
  EXPECT_EQ(Take(lonely), u"kept");

  // The event is auto-reset and starts unsignalled, so each poll below can see one signal only
  // once.
  platform::WaitHandle event = platform::CreateEventA(nullptr, false, false, nullptr);
  ASSERT_NE(event, nullptr);
  {
    auto* sink = new MemoryTranslationSink(event);
    auto held = Hold(sink);
    EXPECT_EQ(sink->Write(text), platform::S_OK);
    EXPECT_FALSE(IsSignalled(event));
    // Done(0) signals just like Done(1).
    EXPECT_EQ(sink->Done(0), platform::S_OK) << "the outcome is not looked at";
    EXPECT_TRUE(IsSignalled(event));
    EXPECT_EQ(Take(sink), u"kept");
  }
  // CloseHandle succeeds here only because the sink left the handle open.
  EXPECT_TRUE(platform::CloseHandle(event)) << "the sink never closes the caller's event";
  platform::SysFreeString(text);
}

TEST(MemorySink, FailedWriteReleasesTheWaitingCaller) {
  platform::WaitHandle event = platform::CreateEventA(nullptr, false, false, nullptr);
  ASSERT_NE(event, nullptr);
  BSTR text = platform::SysAllocString(u"x");
  {
    auto* sink = new MemoryTranslationSink(event);
    auto held = Hold(sink);
    auto* lonely = new MemoryTranslationSink(nullptr);
    auto heldLonely = Hold(lonely);
    // While appends are switched off, Write fails. It also signals the event, so a caller waiting
    // for Done is not left waiting.
    testing::SetSinkAppendFails(true);
    EXPECT_EQ(sink->Write(text), platform::E_FAIL);
    EXPECT_EQ(lonely->Write(text), platform::E_FAIL);
    testing::SetSinkAppendFails(false);
    EXPECT_TRUE(IsSignalled(event));
    // Nothing of the failed write was kept.
    EXPECT_EQ(Take(sink), u"");
  }
  platform::SysFreeString(text);
  platform::CloseHandle(event);
}

TEST(MemorySink, TakeTextFailureKeepsTheText) {
  auto* sink = new MemoryTranslationSink(nullptr);
  auto held = Hold(sink);
  BSTR text = platform::SysAllocString(u"x");
  sink->Write(text);
  platform::SysFreeString(text);
  // A null out pointer fails and keeps the text.
  EXPECT_EQ(sink->TakeText(nullptr), platform::E_FAIL);
  platform::testing::SetStringAllocationFails(true);
  // A failed allocation gives no string and also keeps the text, so the next take still returns
  // "x".
  const std::u16string failed = Take(sink, platform::E_FAIL);
  platform::testing::SetStringAllocationFails(false);
  EXPECT_EQ(failed, u"<null>");
  EXPECT_EQ(Take(sink), u"x");
}

// ---- Both --------------------------------------------------------------------

// Each object answers its own interface, IDispatch and IUnknown with one
// pointer, and nothing else; it lives exactly as long as its references.
TEST(MemorySourceSink, AnswerTheirInterfacesAndCountReferences) {
  // Both objects start with no references. Here the three successful queries and one AddRef bring
  // the source to 4.
  auto* source = new MemoryTranslationSource();
  auto* sink = new MemoryTranslationSink(nullptr);
  void* answer = nullptr;
  // A refused query clears the out pointer.
  EXPECT_EQ(source->QueryInterface(IID_ITranslationSink, &answer), platform::E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  EXPECT_EQ(sink->QueryInterface(IID_ITranslationSource, &answer), platform::E_NOINTERFACE);
  // A null out pointer is answered with E_POINTER.
  EXPECT_EQ(source->QueryInterface(platform::IID_IDispatch, nullptr), platform::E_POINTER);

  for (const platform::IID* iid : {&platform::IID_IUnknown, &platform::IID_IDispatch, &IID_ITranslationSource}) {
    ASSERT_EQ(source->QueryInterface(*iid, &answer), platform::S_OK);
    // All three interfaces give the one pointer.
    EXPECT_EQ(answer, static_cast<ITranslationSource*>(source));
  }
  for (const platform::IID* iid : {&platform::IID_IUnknown, &platform::IID_IDispatch, &IID_ITranslationSink}) {
    ASSERT_EQ(sink->QueryInterface(*iid, &answer), platform::S_OK);
    EXPECT_EQ(answer, static_cast<ITranslationSink*>(sink));
  }
  EXPECT_EQ(source->AddRef(), 4u);
  EXPECT_EQ(source->Release(), 3u);
  // The last Release deletes each object (the sanitizer build sees a leak or a
  // double free).
  for (int i = 3; i > 0; --i) {
    // The counts fall 2, 1, 0 together, and the last Release of each object deletes it.
    EXPECT_EQ(source->Release(), static_cast<std::uint32_t>(i - 1));
    EXPECT_EQ(sink->Release(), static_cast<std::uint32_t>(i - 1));
  }
}

// The type library does not describe these interfaces: late-bound calls
// fail, and the library is the build's.
TEST(MemorySourceSink, LateBoundCallsFail) {
  auto* sink = new MemoryTranslationSink(nullptr);
  auto held = Hold(sink);
  platform::IDispatch* dispatch = sink;
  // The count is pre-filled so the test sees it overwritten with 0.
  std::uint32_t count = 7;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), platform::S_OK);
  EXPECT_EQ(count, 0u);
  // A non-null placeholder is set so the test sees the call clear it to null.
  platform::ITypeInfo* info = reinterpret_cast<platform::ITypeInfo*>(0x1);
  EXPECT_EQ(dispatch->GetTypeInfo(0, 0, &info), platform::TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(info, nullptr);
  char16_t name[] = u"Write";
  char16_t* names[] = {name};
  // The id is pre-filled so the test sees it replaced with DISPID_UNKNOWN.
  platform::DISPID id = 5;
  EXPECT_EQ(dispatch->GetIDsOfNames(platform::IID{}, names, 1, 0, &id), platform::DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, platform::DISPID_UNKNOWN);
  EXPECT_EQ(dispatch->Invoke(1, platform::IID{}, 0, 1, nullptr, nullptr, nullptr, nullptr),
            platform::DISP_E_MEMBERNOTFOUND);

  platform::IID engNl{};
  ASSERT_EQ(platform::CLSIDFromString(u"{B3F4F4F9-EB4C-46A1-9E64-EEF3016F2A90}", &engNl), platform::S_OK);
  EXPECT_TRUE(MemoryTranslationSink::TypeLibrary() == engNl) << "this test links the English-to-Dutch build";
}

// The synchronous call's use of the pair: the source text queued once, a
// request loop on a worker thread that sees only the host interfaces, the
// caller waiting for Done and taking the result.
TEST(MemorySourceSink, CarryOneSynchronousRequest) {
  const struct {
    std::u16string sourceText;
    std::u16string result;
    int reads;
  } cases[] = {
      {u"Hello.", u"[Hello.]", 2},  // the text, then an empty block
      {u"", u"", 1},                // E_FAIL at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sourceText.begin(), c.sourceText.end()));
    platform::WaitHandle done = platform::CreateEventA(nullptr, false, false, nullptr);
    ASSERT_NE(done, nullptr);
    auto* source = new MemoryTranslationSource();
    auto* sink = new MemoryTranslationSink(done);
    // Adding empty text queues the end of input, as in case two.
    source->Add(c.sourceText);
    // Only IDispatch references cross to the worker, which queries the host interfaces from them
    // itself.
    auto sourceDispatch = InterfaceReference<platform::IDispatch>::Query(static_cast<ITranslationSource*>(source));
    auto sinkDispatch = InterfaceReference<platform::IDispatch>::Query(static_cast<ITranslationSink*>(sink));

    int reads = 0;
    std::thread request([&] {
      TranslationSourceReference from = TranslationSourceReference::Query(sourceDispatch.Get());
      TranslationSinkReference to = TranslationSinkReference::Query(sinkDispatch.Get());
      bool ok = true;
      try {
        for (;;) {
          // CheckedInterface returns a new reference. Adopt takes it over, so it is released at
          // the end of each pass of the loop.
          InterfaceReference<ITranslationSource> reader =
              InterfaceReference<ITranslationSource>::Adopt(CheckedInterface(from));
          BSTR block = nullptr;
          ++reads;
          const HRESULT hr = reader->Read(&block);
          // A null block is treated as empty text.
          const std::u16string text = block == nullptr ? u"" : block;
          platform::SysFreeString(block);
          // Either a failed Read or an empty block ends the request loop.
          if (platform::FAILED(hr) || text.empty()) break;
          const std::u16string result = u"[" + text + u"]";
          BSTR out = platform::SysAllocString(result.c_str());
          const HRESULT written = CheckedInterface(to)->Write(out);
          // The extra reference from CheckedInterface is dropped before ThrowIfFailed, so a throw
          // cannot keep it.
          to->Release();
          platform::SysFreeString(out);
          ThrowIfFailed(written);
        }
      } catch (const MiravonException&) {
        ok = false;
      }
      // Done on this sink signals the done event that the caller waits on.
      to->Done(ok ? 1 : 0);
    });
    ASSERT_EQ(platform::WaitForSingleObject(done, kGuard), platform::WAIT_OBJECT_0);
    // The join comes before reads is checked, because the worker writes it.
    request.join();
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(Take(sink), c.result);
    // These are the last references, so each Reset deletes its object. The event is closed
    // afterwards because the sink never closes it.
    sourceDispatch.Reset();
    sinkDispatch.Reset();
    platform::CloseHandle(done);
  }
}

}  // namespace
}  // namespace zr::testing
