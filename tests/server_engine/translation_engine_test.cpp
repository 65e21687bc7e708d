// The TranslationEngine object: its streaming requests on worker threads,
// TranslateText over the memory source and sink, the synchronous calls, and
// many requests at once; on the stand-in core.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine_test_support.h"
#include "platform/com.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/translation_engine.h"
#include "server/support/markup.h"
#include "server/support/ui_language.h"
#include "server_engine_io/fake_host.h"

namespace zr {
namespace {

using engine_test::CoreKind;
using engine_test::Installation;
using platform::BSTR;

// A string of the automation layer that frees itself.
class Bstr {
 public:
  // The length is passed explicitly, so the copy keeps any embedded NUL, and an empty view still
  // yields a non-null, zero-length string.
  explicit Bstr(std::u16string_view text)
      : text_(platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()))) {}
  // Temporaries such as Bstr(u"") passed straight into an engine call live until the end of that
  // full expression. The string therefore stays valid for the whole call and is freed right after
  // it.
  ~Bstr() { platform::SysFreeString(text_); }
  // A copy would free the same string twice, so copying is refused.
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  // The implicit conversion lets a Bstr go wherever the engine takes a BSTR. Ownership stays here.
  operator BSTR() const { return text_; }

 private:
  BSTR text_;
};

// Takes over a string the engine returned.
std::u16string Take(BSTR text) {
  // A null result reads as empty text. The length comes from the prefix, so embedded NULs survive
  // the copy.
  std::u16string value = text == nullptr ? u"" : std::u16string(text, platform::SysStringLen(text));
  // The engine handed this string over to the caller, so it is freed here. Freeing null does
  // nothing, as the string tests check.
  platform::SysFreeString(text);
  return value;
}

// The probe runs on a fresh thread. A lock still held by the test thread itself therefore shows as
// taken, instead of being entered again by its owner.
bool EngineLockIsFree() {
  bool free = false;
  std::thread probe([&] {
    free = platform::TryEnterCriticalSection(&EngineCriticalSection);
    // The probe leaves at once, so it never keeps the lock it just proved free.
    if (free) platform::LeaveCriticalSection(&EngineCriticalSection);
  });
  // The join comes before free is read, so the probe's write is seen.
  probe.join();
  return free;
}

// A sink whose Write fails from a given call on.
class FailingSink : public testing::FakeSink {
 public:
  // Every call counts, failing ones included. With failFrom 2, the first write goes through and
  // every later one fails. The default of 1000 is above any write count in these tests.
  platform::HRESULT Write(BSTR text) override {
    if (++writes >= failFrom) return platform::E_FAIL;
    // Only writes that pass are recorded in written, so a failed write leaves no trace there.
    return FakeSink::Write(text);
  }
  int writes = 0;
  int failFrom = 1000;
};

// A source that counts its reads.
class CountingSource : public testing::FakeSource {
 public:
  // The count is taken before delegating, so the final failing Read is counted too. An empty
  // source therefore shows one read.
  platform::HRESULT Read(BSTR* block) override {
    ++reads;
    return FakeSource::Read(block);
  }
  int reads = 0;
};

class TranslationEngineTest : public ::testing::Test {
 protected:
  // The constructor joins the multithreaded apartment and then makes the engine. EXPECT rather
  // than ASSERT is used because this is a constructor. If creation fails, engine_ stays null and
  // the destructor skips Release.
  TranslationEngineTest() {
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    EXPECT_EQ(CreateTranslationEngine(IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine_)), platform::S_OK);
  }
  // Order matters here. The engine is released before LiveTranslationEngines is checked, and both
  // happen before the apartment is left. The UI language is reset so one test's choice cannot
  // reach the next.
  ~TranslationEngineTest() override {
    if (engine_ != nullptr) engine_->Release();
    EXPECT_EQ(LiveTranslationEngines(), 0);
    platform::CoUninitialize();
    SetUILanguage(lang::kEnglish);
  }

  // The helper expects S_OK and returns the text. A call that gives no string comes back as empty
  // text.
  std::u16string TranslateText(const std::u16string& options, const std::u16string& source) {
    BSTR translation = nullptr;
    EXPECT_EQ(engine_->TranslateText(Bstr(options), Bstr(source), &translation), platform::S_OK);
    return Take(translation);
  }

  // install_ is declared first, so it is built before fake_ binds to its state and before the
  // constructor body makes the engine.
  Installation install_{CoreKind::Fake, "engine-object"};
  FakeCoreState& fake_ = install_.Fake();
  IKVTTranslationEngine* engine_ = nullptr;
};

TEST_F(TranslationEngineTest, ASourceThatFailsAtOnceEndsTheRequestWithSuccess) {
  CountingSource source;
  testing::FakeSink sink;
  // An empty options string is used. The first Read fails at once, and the engine takes that as
  // the end of input: Done(1), and Translate itself returns S_OK.
  EXPECT_EQ(engine_->Translate(Bstr(u""), &source, &sink), platform::S_OK);
  // One read only: the engine does not retry a source that has failed.
  EXPECT_EQ(source.reads, 1);
  EXPECT_TRUE(sink.written.empty());
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{1});
  // The request's references to the host objects are gone.
  EXPECT_EQ(source.references, 0);
  EXPECT_EQ(sink.references, 0);
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(TranslationEngineTest, AnEmptyBlockEndsTheInput) {
  CountingSource source;
  // The empty second block ends the input, so "three" is never read.
  source.blocks = {u"one", u"", u"three"};
  testing::FakeSink sink;
  engine_->Translate(Bstr(u""), &source, &sink);
  // Each block comes back as its own Translation element followed by a newline.
  EXPECT_EQ(sink.written, std::vector<std::u16string>{u"<Translation>one</Translation>\n"});
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{1});
  // Two reads: "one" and the empty block.
  EXPECT_EQ(source.reads, 2);
}

TEST_F(TranslationEngineTest, AFailedWriteEndsTheRequestWithFailure) {
  CountingSource source;
  source.blocks = {u"one", u"two", u"three"};
  FailingSink sink;
  // The write of the first result succeeds; the write of the second fails.
  sink.failFrom = 2;
  // Translate still returns S_OK. The failure reaches the host only through Done(0).
  EXPECT_EQ(engine_->Translate(Bstr(u""), &source, &sink), platform::S_OK);
  EXPECT_EQ(sink.written.size(), 1u);
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{0});
  // The engine stops after the failed write of "two" and never reads "three".
  EXPECT_EQ(source.reads, 2);
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(TranslationEngineTest, FiveFailedBlocksStopTheRequestBeforeTheNext) {
  // The loop runs once with a sixth block queued and once without. With the sixth, the request
  // ends with Done(0) before translating it. With only five, the input runs out and the request
  // ends with Done(1).
  for (const bool sixth : {true, false}) {
    // The fake's counters start again from zero in each pass.
    fake_.Reset();
    // Every translate call of the fake core now reports this code, so every block fails.
    fake_.translateResult = 0x1005;
    CountingSource source;
    source.blocks = {u"1", u"2", u"3", u"4", u"5"};
    if (sixth) source.blocks.push_back(u"6");
    testing::FakeSink sink;
    engine_->Translate(Bstr(u""), &source, &sink);
    // ASSERT here ends the whole test, not just this pass of the loop.
    ASSERT_EQ(sink.written.size(), 5u) << sixth;
    // A failed block still yields a result: the Translation element holds the source text
    // unchanged, and an Errors element is added.
    EXPECT_EQ(GetXmlElement(sink.written[4], u"Translation"), u"5");
    EXPECT_FALSE(GetXmlElement(sink.written[4], u"Errors").empty());
    // Each failure rebinds the core: five loads after the first.
    EXPECT_EQ(fake_.translateCalls, 5);
    EXPECT_EQ(fake_.loads, 5);
    EXPECT_EQ(sink.done, std::vector<std::int32_t>{sixth ? 0 : 1}) << sixth;
  }
}

TEST_F(TranslationEngineTest, ACoreThatCannotOpenItsContextFailsTheRequest) {
  // The fake core's context opening now reports this code.
  fake_.initResult = 0x1011;
  testing::FakeSource source;
  source.blocks = {u"one"};
  testing::FakeSink sink;
  EXPECT_EQ(engine_->Translate(Bstr(u""), &source, &sink), platform::S_OK);
  EXPECT_TRUE(sink.written.empty());
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{0});
  // No block was taken, so the context is opened before the first Read.
  EXPECT_EQ(source.next, 0u);
  EXPECT_TRUE(EngineLockIsFree());
  // TranslateText answers with the failure, not with an empty translation.
  BSTR translation = nullptr;
  EXPECT_TRUE(platform::FAILED(engine_->TranslateText(Bstr(u""), Bstr(u"one"), &translation)));
  // On failure the out argument is left null.
  EXPECT_EQ(translation, nullptr);
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(TranslationEngineTest, HostObjectsWithoutTheirInterfacesGetNoCall) {
  // These objects answer IUnknown and IDispatch but not their host interface.
  testing::FakeSource source(false);
  testing::FakeSink sink(false);
  EXPECT_EQ(engine_->Translate(Bstr(u""), &source, &sink), platform::S_OK);
  // Null source and sink are also accepted with S_OK.
  EXPECT_EQ(engine_->Translate(Bstr(u""), nullptr, nullptr), platform::S_OK);
  // Without a reachable sink, no Done can be sent.
  EXPECT_TRUE(sink.done.empty());
  EXPECT_EQ(fake_.translateCalls, 0);
}

TEST_F(TranslationEngineTest, TranslateTextAnswersWithTheBlocksResult) {
  // An empty text ends the input at once, so the result is empty rather than a failure.
  EXPECT_EQ(TranslateText(u"", u""), u"");
  EXPECT_EQ(fake_.initCalls, 1);  // the request still opened a context
  // The source text is XML-escaped in the result: "<" becomes &lt;.
  EXPECT_EQ(TranslateText(u"", u"a < b"), u"<Translation>a &lt; b</Translation>\n");
}

TEST_F(TranslationEngineTest, ScanSentencesWritesOneEmptyResultPerBlock) {
  testing::FakeSource source;
  source.blocks = {u"One.", u"Two.", u"Three."};
  testing::FakeSink sink;
  EXPECT_EQ(engine_->ScanSentences(Bstr(u""), &source, &sink), platform::S_OK);
  // Three blocks give three empty writes, and the core's translate is never called.
  EXPECT_EQ(sink.written, std::vector<std::u16string>(3, u""));
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{1});
  EXPECT_EQ(fake_.translateCalls, 0);
}

TEST_F(TranslationEngineTest, TheSmallCallsAnswerAsTheyShould) {
  BSTR out = nullptr;
  // SetAlternateWord succeeds but gives no string back.
  EXPECT_EQ(engine_->SetAlternateWord(Bstr(u"x"), Bstr(u"y"), Bstr(u"z"), &out), platform::S_OK);
  EXPECT_EQ(out, nullptr);
  ISupportErrorInfo* info = nullptr;
  ASSERT_EQ(engine_->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&info)), platform::S_OK);
  // Error info is supported for the translation interface only; the browsing interface answers
  // S_FALSE.
  EXPECT_EQ(info->InterfaceSupportsErrorInfo(IID_IKVTTranslationEngine), platform::S_OK);
  EXPECT_EQ(info->InterfaceSupportsErrorInfo(IID_IKVTDictionaryBrowsing), platform::S_FALSE);
  info->Release();

  // The schema needs no dictionary; a browse without the dictionary editor
  // cannot start and tells the sink so.
  IKVTDictionaryBrowsing* browsing = nullptr;
  ASSERT_EQ(engine_->QueryInterface(IID_IKVTDictionaryBrowsing, reinterpret_cast<void**>(&browsing)), platform::S_OK);
  EXPECT_EQ(browsing->GetDictionaryMetaData(Bstr(u""), &out), platform::S_OK);
  // rfind with position 0 checks only that the text starts with the element.
  EXPECT_EQ(Take(out).rfind(u"<DictionaryMetaData>", 0), 0u);
  testing::FakeBrowsingSink browseSink;
  EXPECT_EQ(browsing->BrowseDictionaries(Bstr(u""), Bstr(u""), &browseSink), platform::S_OK);
  // The browse fails through the sink's Done(0), while the call itself returns S_OK.
  EXPECT_EQ(browseSink.done, std::vector<std::int32_t>{0});
  browsing->Release();
}

TEST_F(TranslationEngineTest, FeaturesAndAlternativesComeThroughTheirProperties) {
  BSTR features = nullptr;
  EXPECT_EQ(engine_->get_Features(Bstr(u""), &features), platform::S_OK);
  // The Features element holds escaped XML. Once unescaped, it must begin with the VendorCode
  // element: find returning 0 means it comes first.
  EXPECT_EQ(UnescapeXml(GetXmlElement(Take(features), u"Features")).find(u"<VendorCode>VAZAVO</VendorCode>\n"), 0u);

  // The fake core returns this text for alternatives. The expected answer below lists hond, reu
  // and teef in that order, one A element each.
  fake_.alternativesText = u"Ik zie de hond\x03\x04reu|teef\x04.";
  const std::u16string current =
      u"<t:sourceText>I see the dog.</t:sourceText>\n<Translation>Ik zie de hond.</Translation>\n"
      u"<Correspondance><Shared><E></E>\n</Shared>\n<Source><W>10 3 0 0</W>\n</Source>\n"
      u"<Trans><W>10 4 0 0</W>\n</Trans>\n</Correspondance>\n<index>0</index>\n";
  BSTR alternates = nullptr;
  EXPECT_EQ(engine_->get_AlternateWords(Bstr(u""), Bstr(current), &alternates), platform::S_OK);
  EXPECT_EQ(Take(alternates), u"<A>hond</A>\n<A>reu</A>\n<A>teef</A>\n");
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(TranslationEngineTest, ObjectsAreMadeThroughTheirClassAndProgID) {
  std::uint32_t cookie = 0;
  // The cookie from registration is what RevokeTranslationEngineClass takes at the end.
  ASSERT_EQ(RegisterTranslationEngineClass(&cookie), platform::S_OK);
  platform::CLSID clsid{};
  // The ProgID is the build's stem followed by ".TranslationEngine.1".
  const std::u16string progId = TranslationEngineProgIdStem() + u".TranslationEngine.1";
  ASSERT_EQ(platform::CLSIDFromProgID(progId.c_str(), &clsid), platform::S_OK);
  EXPECT_EQ(clsid, TranslationEngineClassId());
  IKVTTranslationEngine* made = nullptr;
  ASSERT_EQ(platform::CoCreateInstance(clsid, nullptr, platform::CLSCTX_INPROC_SERVER, IID_IKVTTranslationEngine,
                                       reinterpret_cast<void**>(&made)),
            platform::S_OK);
  BSTR translation = nullptr;
  EXPECT_EQ(made->TranslateText(Bstr(u""), Bstr(u"dog"), &translation), platform::S_OK);
  EXPECT_EQ(Take(translation), u"<Translation>dog</Translation>\n");
  made->Release();
  // The class is revoked only after the made object is released.
  EXPECT_EQ(RevokeTranslationEngineClass(cookie), platform::S_OK);
}

// Many requests from many threads: each comes back whole and in its own
// order, and the core never works for two of them at once.
TEST_F(TranslationEngineTest, ManyRequestsFromManyThreadsComeBackWhole) {
  // There are 8 threads of 25 requests each, 200 in all. Even r values use TranslateText (13 per
  // thread); odd ones stream three blocks (12 per thread).
  constexpr int kThreads = 8;
  constexpr int kRequests = 25;
  // Mismatches are counted across threads and checked once, after the joins.
  std::atomic<int> wrong{0};
  std::atomic<int> streamed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread joins the multithreaded apartment itself before calling the engine.
      platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
      for (int r = 0; r < kRequests; ++r) {
        // The tag is unique per request. For example, t 3 and r 4 give "t3rE"; t stays below 10
        // and r below 26, so one character each suffices.
        const std::u16string tag = u"t" + std::u16string(1, u'0' + t) + u"r" + std::u16string(1, u'A' + r);
        if (r % 2 == 0) {
          BSTR translation = nullptr;
          // The return value is not checked. A failed call leaves translation null, Take turns
          // that into empty text, and the comparison counts it as wrong.
          engine_->TranslateText(Bstr(u""), Bstr(tag), &translation);
          if (Take(translation) != u"<Translation>" + tag + u"</Translation>\n") ++wrong;
        } else {
          testing::FakeSource source;
          source.blocks = {tag + u"-1", tag + u"-2", tag + u"-3"};
          testing::FakeSink sink;
          engine_->Translate(Bstr(u""), &source, &sink);
          const std::vector<std::u16string> expected = {u"<Translation>" + tag + u"-1</Translation>\n",
                                                        u"<Translation>" + tag + u"-2</Translation>\n",
                                                        u"<Translation>" + tag + u"-3</Translation>\n"};
          // A streaming request must deliver all three results in order and end with a single
          // Done(1).
          if (sink.written != expected || sink.done != std::vector<std::int32_t>{1}) ++wrong;
          ++streamed;
        }
      }
      platform::CoUninitialize();
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(fake_.mostActive, 1);
  // Every request held the engine lock from its context's opening to its
  // closing: the core saw whole requests one after the other.
  const std::vector<std::string>& calls = fake_.calls;
  // Every request opens one context, so 200 inits are expected.
  ASSERT_EQ(fake_.initCalls, kThreads * kRequests);
  bool open = false;
  // Every init must come with no context open, and every close must come with one open. Any other
  // core call must fall between an init and its close, so calls from two requests never
  // interleave.
  for (const std::string& call : calls) {
    if (call == "init") {
      EXPECT_FALSE(open);
      open = true;
    } else if (call == "close") {
      EXPECT_TRUE(open);
      open = false;
    } else {
      EXPECT_TRUE(open) << call;
    }
  }
  EXPECT_TRUE(EngineLockIsFree());
}

TEST(TranslationEngineWithoutCore, CallsFailCleanlyAndLeaveTheLockFree) {
  // The installation is made before the apartment is joined, with no core at all.
  Installation install(CoreKind::None, "engine-no-core");
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  IKVTTranslationEngine* engine = nullptr;
  // Creating the engine still succeeds without a core; only its calls fail.
  ASSERT_EQ(CreateTranslationEngine(IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine)), platform::S_OK);
  BSTR translation = nullptr;
  // No translation without a core: a failure, not an empty text.
  EXPECT_TRUE(platform::FAILED(engine->TranslateText(Bstr(u""), Bstr(u"dog"), &translation)));
  EXPECT_EQ(translation, nullptr);
  testing::FakeSource source;
  source.blocks = {u"dog"};
  testing::FakeSink sink;
  // Translate still returns S_OK; the failure reaches the sink as Done(0).
  EXPECT_EQ(engine->Translate(Bstr(u""), &source, &sink), platform::S_OK);
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{0});
  BSTR features = nullptr;
  // get_Features fails outright and leaves its out argument null.
  EXPECT_EQ(engine->get_Features(Bstr(u""), &features), platform::E_FAIL);
  EXPECT_EQ(features, nullptr);
  EXPECT_TRUE(EngineLockIsFree());
  engine->Release();
  platform::CoUninitialize();
}

}  // namespace
}  // namespace zr
