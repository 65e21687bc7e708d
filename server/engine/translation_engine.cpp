/*
 * Provides the server object the host calls for translation and dictionary work, its class
 * factory, and the class registration at start-up. Synchronous calls decode their options, open an
 * EngineAdaptorScope for the one call, do the work, copy the result and close the scope. Streaming
 * calls create a worker thread and wait for it while dispatching messages. The thread opens its
 * own scope through RunInScope, reads blocks from the host's source, writes results to the host's
 * sink, ends with Done, and releases the host's objects on every way out. Each live engine object
 * holds a server-process reference and is counted in liveEngines.
 */
#include "server/engine/translation_engine.h"

#include <atomic>
#include <limits>
#include <new>
#include <utility>

#include "platform/com_remote.h"
#include "server/engine/alternatives.h"
#include "server/engine/correspondence.h"
#include "server/engine/direction.h"
#include "server/engine/engine_automation.h"
#include "server/engine/memory_source_sink.h"

namespace zr {

namespace {

// Incremented by each TranslationEngine constructor and decremented by its destructor.
// LiveTranslationEngines reads it.
std::atomic<std::int32_t> liveEngines{0};

// The worker threads' wait: without limit.
constexpr std::int32_t kWaitWithoutLimit = -1;

// A null string reads as empty. The length comes from SysStringLen, so embedded null characters
// are kept.
std::u16string FromBSTR(platform::BSTR text) {
  return text == nullptr ? std::u16string() : std::u16string(text, platform::SysStringLen(text));
}

// A new string, or E_OUTOFMEMORY.
platform::BSTR NewBSTR(const std::u16string& text) {
  // A length whose two-byte units would exceed a 32-bit byte count is refused like a failed
  // allocation, before SysAllocStringLen is called.
  platform::BSTR copy = text.size() > std::numeric_limits<std::uint32_t>::max() / 2
                            ? nullptr
                            : platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  if (copy == nullptr) throw HResultException(platform::E_OUTOFMEMORY);
  return copy;
}

// Null options load as an empty text.
OptionSet LoadOptions(platform::BSTR text) {
  OptionSet options;
  options.Load(FromBSTR(text));
  return options;
}

// The HRESULT a synchronous call returns for a failure of its work: the
// failure's own when it is one, E_FAIL for everything else (a core status,
// a missing core).
platform::HRESULT FailureResult() {
  // Rethrows the exception in flight, so it may only be called inside a catch handler; elsewhere
  // `throw;` terminates the program. An HResultException carrying a success code such as S_FALSE
  // still maps to E_FAIL.
  try {
    throw;
  } catch (const HResultException& e) {
    return platform::FAILED(e.hresult) ? e.hresult : platform::E_FAIL;
  } catch (const std::bad_alloc&) {
    return platform::E_OUTOFMEMORY;
  } catch (...) {
    return platform::E_FAIL;
  }
}

// Runs a worker thread to its end: one reference for the thread itself,
// resumed, waited for while the calling thread's messages are dispatched,
// and the caller's reference dropped afterwards.
void RunWorker(OLECallThread* thread) {
  ThreadReference reference(thread);
  thread->Start();
  thread->WaitPumpingMessages();
}

}  // namespace

// Any direction other than EnglishToDutch uses the Nl-En class id.
const platform::CLSID& TranslationEngineClassId() {
  return BuildDirection() == EngineDirection::EnglishToDutch ? kEnNlTranslationEngineClassId
                                                             : kNlEnTranslationEngineClassId;
}

// These are the same stems as progIdStem in the registration data. The ProgIDs registered at
// start-up therefore name the keys RegisterEngineServer writes.
std::u16string TranslationEngineProgIdStem() {
  return BuildDirection() == EngineDirection::EnglishToDutch ? u"KVVAZAVO32EnNlTranslationEngine"
                                                             : u"KVVAZAVO32NlEnTranslationEngine";
}

// --- EngineTranslationThread ------------------------------------------------------

EngineTranslationThread::EngineTranslationThread(platform::IDispatch* source, platform::IDispatch* sink)
    : OLECallThread(kWaitWithoutLimit),
      translationSink(TranslationSinkReference::Query(sink)),
      translationSource(TranslationSourceReference::Query(source)) {}

// Takes a fresh reference to the source for each read. Any failure sets eof, including a missing
// interface, a failing Read or an allocation failure.
std::u16string EngineTranslationThread::ReadSourceBlock(bool& eof) {
  eof = false;
  try {
    InterfaceReference<ITranslationSource> source =
        InterfaceReference<ITranslationSource>::Adopt(CheckedInterface(translationSource));
    platform::BSTR block = nullptr;
    const platform::HRESULT hr = source->Read(&block);
    if (platform::FAILED(hr)) {
      // Frees whatever string the failed call may have returned before throwing, so nothing leaks.
      platform::SysFreeString(block);
      ThrowIfFailed(hr);
    }
    std::u16string text = FromBSTR(block);
    platform::SysFreeString(block);
    return text;
  } catch (...) {
    // A source that fails has no more to give: the normal end of input.
    eof = true;
    return {};
  }
}

// The copy is freed whether or not Write succeeds, so the sink has the string only for the call. A
// failing Write throws and ends Run with Done(0).
void EngineTranslationThread::WriteToSink(const std::u16string& text) {
  InterfaceReference<ITranslationSink> sink =
      InterfaceReference<ITranslationSink>::Adopt(CheckedInterface(translationSink));
  platform::BSTR copy = NewBSTR(text);
  const platform::HRESULT hr = sink->Write(copy);
  platform::SysFreeString(copy);
  ThrowIfFailed(hr);
}

void EngineTranslationThread::NotifySinkDone(bool success) {
  InterfaceReference<ITranslationSink> sink =
      InterfaceReference<ITranslationSink>::Adopt(CheckedInterface(translationSink));
  // The HRESULT of Done is not checked.
  sink->Done(success ? 1 : 0);
}

// Called by RunInScope's guard, so that no reference to the host's objects outlives the request.
void EngineTranslationThread::ReleaseHostObjects() {
  translationSink.Reset();
  translationSource.Reset();
}

// Blocks are read until eof or an empty block. Each block goes through TranslateBlock and on to
// the sink. Reads of "A", "B" and then a failing read give two writes and Done(1). Any exception
// sends Done(0) and is rethrown so that RunInScope can record it.
void EngineTranslationThread::Run() {
  try {
    for (;;) {
      bool eof = false;
      const std::u16string block = ReadSourceBlock(eof);
      if (eof || block.empty()) break;
      WriteToSink(TranslateBlock(block));
    }
    NotifySinkDone(true);
  } catch (...) {
    try {
      NotifySinkDone(false);
    } catch (...) {
      // Without a sink nobody can be told.
    }
    throw;
  }
}

// The text read so far keeps growing, and the whole of it goes to ScanBlock each time. Once any
// text has been read, the loop ends only at eof.
void EngineScanSentencesThread::Run() {
  try {
    std::u16string accumulated;
    for (;;) {
      bool eof = false;
      accumulated += ReadSourceBlock(eof);
      if (eof || accumulated.empty()) break;
      WriteToSink(ScanBlock(accumulated));
    }
    NotifySinkDone(true);
  } catch (...) {
    try {
      NotifySinkDone(false);
    } catch (...) {
    }
    throw;
  }
}

namespace {

// Keeps the failure being handled where the thread's starter can read it.
template <class Thread>
void RecordFailure(Thread& thread) {
  // Compiled in only for thread types with a failure member. Each caller runs it inside a catch
  // handler, as FailureResult requires.
  if constexpr (requires { thread.failure; }) thread.failure = FailureResult();
}

// Runs body inside a new engine scope kept in scope; when the scope cannot
// be opened the sink hears Done(0) and the failure passes on, as a failure
// of the loop would.
template <class Thread, class Body>
void RunInScope(Thread& thread, const OptionSet& options, Body body) {
  // The host's objects are let go before the thread signals its end: once
  // the host's call has returned, the engine holds none of them, so a host
  // may destroy them at once.
  struct HostObjectsRelease {
    Thread& thread;
    // Runs on both the normal and the exceptional way out of RunInScope.
    ~HostObjectsRelease() { thread.ReleaseHostObjects(); }
  } release{thread};
  // If the scope cannot be opened, the body never runs. The sink is told Done(0) here, because no
  // loop is left to tell it.
  try {
    thread.scope = std::make_unique<EngineAdaptorScope>(options);
  } catch (...) {
    RecordFailure(thread);
    try {
      thread.NotifySinkDone(false);
    } catch (...) {
    }
    throw;
  }
  try {
    body();
  } catch (...) {
    // The failure is recorded while the exception is still current. The scope is then destroyed
    // without Close.
    RecordFailure(thread);
    thread.scope.reset();
    throw;
  }
  // On success the scope leaves the thread before Close. If Close throws, the failure passes on
  // and the scope is still destroyed.
  std::unique_ptr<EngineAdaptorScope> scope = std::move(thread.scope);
  scope->Close();
}

}  // namespace

VAZAVOEngineTranslationThread::VAZAVOEngineTranslationThread(platform::IDispatch* source, platform::IDispatch* sink,
                                                             OptionSet requestOptions)
    : EngineTranslationThread(source, sink), options(std::move(requestOptions)) {}

void VAZAVOEngineTranslationThread::Run() {
  RunInScope(*this, options, [this] { EngineTranslationThread::Run(); });
}

std::u16string VAZAVOEngineTranslationThread::TranslateBlock(const std::u16string& block) {
  // scope->Translate may set stop after too many failed blocks. The next block then throws
  // SilentException, and Run answers with Done(0).
  if (stop != 0) throw SilentException();
  std::u16string result;
  scope->Translate(result, block, stop);
  return result;
}

VazavoEngineScanSentencesThread::VazavoEngineScanSentencesThread(platform::IDispatch* source, platform::IDispatch* sink,
                                                                 OptionSet requestOptions)
    : EngineScanSentencesThread(source, sink), options(std::move(requestOptions)) {}

void VazavoEngineScanSentencesThread::Run() {
  RunInScope(*this, options, [this] { EngineScanSentencesThread::Run(); });
}

// Returns an empty string for every text, so each read sends an empty string to the sink.
std::u16string VazavoEngineScanSentencesThread::ScanBlock(const std::u16string& /*text*/) { return {}; }

VAZAVOEngineBrowseThread::VAZAVOEngineBrowseThread(platform::BSTR params, platform::IDispatch* sink,
                                                   OptionSet requestOptions)
    : OLECallThread(kWaitWithoutLimit),
      searchParams(FromBSTR(params)),
      browsingSink(DictionaryBrowsingSinkReference::Query(sink)),
      options(std::move(requestOptions)) {}

// Each call on the host's sink holds a reference of its own, released when
// the call returns: a reference kept would keep the host's connection open
// in the server for good.
void VAZAVOEngineBrowseThread::NotifySinkDone(bool success) {
  const auto sink = DictionaryBrowsingSinkReference::Adopt(CheckedInterface(browsingSink));
  // The HRESULT of Done is not checked.
  sink->Done(success ? 1 : 0);
}

void VAZAVOEngineBrowseThread::Run() {
  // The body sends Done itself on both ways out, so the sink hears the outcome of Browse.
  RunInScope(*this, options, [this] {
    try {
      const auto sink = DictionaryBrowsingSinkReference::Adopt(CheckedInterface(browsingSink));
      scope->Browse(searchParams, sink.Get());
      NotifySinkDone(true);
    } catch (...) {
      try {
        NotifySinkDone(false);
      } catch (...) {
        // Without a sink nobody can be told.
      }
      throw;
    }
  });
}

// --- TranslationEngine --------------------------------------------------------------

namespace {

// Each interface serves its own members by name (engine_automation.h).
class TranslationEngine final : public AutomationDual<IKVTTranslationEngine>,
                                public AutomationDual<IKVTDictionaryBrowsing>,
                                public ISupportErrorInfo,
                                public ComObjectRoot {
 public:
  // Each object keeps a server process alive while it exists.
  TranslationEngine() {
    // Paired with the private destructor, which undoes both steps.
    liveEngines.fetch_add(1);
    platform::CoAddRefServerProcess();
  }

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    // IUnknown and IDispatch both resolve to the translation interface. Every IUnknown query thus
    // returns the same pointer, and dispatch calls reach that interface's members.
    if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch || iid == IID_IKVTTranslationEngine) {
      *object = static_cast<IKVTTranslationEngine*>(this);
    } else if (iid == IID_IKVTDictionaryBrowsing) {
      *object = static_cast<IKVTDictionaryBrowsing*>(this);
    } else if (iid == IID_ISupportErrorInfo) {
      *object = static_cast<ISupportErrorInfo*>(this);
    } else {
      *object = nullptr;
      return platform::E_NOINTERFACE;
    }
    // A successful query adds one reference, which the caller owns.
    AddRef();
    return platform::S_OK;
  }
  std::uint32_t AddRef() override { return InternalAddRef(); }
  std::uint32_t Release() override {
    const std::uint32_t count = InternalRelease();
    // The destructor is private, so deleting at count zero here is the only way an engine object
    // ends.
    if (count == 0) delete this;
    return count;
  }

  // --- IKVTTranslationEngine ---

  platform::HRESULT get_Features(platform::BSTR curOptions, platform::BSTR* features) override {
    // Features writes its answer into the result, which Synchronous copies out.
    return Synchronous(curOptions, features,
                       [](EngineAdaptorScope& scope, std::u16string& result) { scope.Features(result); });
  }

  platform::HRESULT Translate(platform::BSTR options, platform::IDispatch* source, platform::IDispatch* sink) override {
    // The host learns the request's outcome through the sink's Done call, not through this
    // HRESULT.
    return Streaming([&] { return new VAZAVOEngineTranslationThread(source, sink, LoadOptions(options)); });
  }

  // Wraps the text in an in-memory source and sink and runs the same translation thread as
  // Translate. The sink signals the event when Done is called.
  platform::HRESULT TranslateText(platform::BSTR options, platform::BSTR source, platform::BSTR* translation) override {
    if (translation == nullptr) return platform::E_POINTER;
    *translation = nullptr;
    try {
      AutoResetEvent done;
      InterfaceReference<MemoryTranslationSource> memorySource(new MemoryTranslationSource());
      InterfaceReference<MemoryTranslationSink> memorySink(new MemoryTranslationSink(done.Handle()));
      memorySource->Add(FromBSTR(source));
      platform::HRESULT failure = platform::S_OK;
      {
        auto* thread = new VAZAVOEngineTranslationThread(memorySource.Get(), memorySink.Get(), LoadOptions(options));
        // The thread's failure is read while this block still holds a reference to it. The
        // reference is dropped at the block's end.
        ThreadReference reference(thread);
        thread->Start();
        thread->WaitPumpingMessages();
        failure = thread->failure;
      }
      // Done has been called by the time the request has ended; the wait
      // only takes the event's signal.
      WaitAlertable(done.Handle(), platform::INFINITE);
      // A request that failed as a whole (no core, no dictionaries) has no
      // translation to give: its failure is the answer, not an empty text.
      if (!memorySink->Succeeded()) return platform::FAILED(failure) ? failure : platform::E_FAIL;
      // The sink hands its collected text over as the caller's string.
      platform::BSTR text = nullptr;
      ThrowIfFailed(memorySink->TakeText(&text));
      *translation = text;
      return platform::S_OK;
    } catch (...) {
      return FailureResult();
    }
  }

  platform::HRESULT get_AlternateWords(platform::BSTR options, platform::BSTR currentTranslation,
                                       platform::BSTR* alternates) override {
    // The request is parsed before any scope is opened, so a malformed translation never loads the
    // engine.
    AlternativesRequest request;
    try {
      request = ReadAlternativesRequest(FromBSTR(currentTranslation));
    } catch (...) {
      if (alternates != nullptr) *alternates = nullptr;
      return FailureResult();
    }
    return Synchronous(options, alternates, [&](EngineAdaptorScope& scope, std::u16string& result) {
      scope.AlternateWords(result, request);
    });
  }

  platform::HRESULT SetAlternateWord(platform::BSTR, platform::BSTR, platform::BSTR, platform::BSTR*) override {
    // Accepts and ignores its arguments, and leaves the output untouched.
    return platform::S_OK;
  }

  platform::HRESULT ScanSentences(platform::BSTR options, platform::IDispatch* source,
                                  platform::IDispatch* sink) override {
    return Streaming([&] { return new VazavoEngineScanSentencesThread(source, sink, LoadOptions(options)); });
  }

  // --- IKVTDictionaryBrowsing ---

  platform::HRESULT GetDictionaryMetaData(platform::BSTR options, platform::BSTR* metadata) override {
    return Synchronous(options, metadata,
                       [](EngineAdaptorScope& scope, std::u16string& result) { scope.GetDictionaryMetaData(result); });
  }
  platform::HRESULT BrowseDictionaries(platform::BSTR options, platform::BSTR searchParams,
                                       platform::IDispatch* browseSink) override {
    return Streaming([&] { return new VAZAVOEngineBrowseThread(searchParams, browseSink, LoadOptions(options)); });
  }
  platform::HRESULT GetFieldUINames(platform::BSTR options, platform::BSTR* names) override {
    return Synchronous(options, names,
                       [](EngineAdaptorScope& scope, std::u16string& result) { scope.GetFieldUINames(result); });
  }
  platform::HRESULT GetDictionaryInfo(platform::BSTR options, platform::BSTR* info) override {
    return Synchronous(options, info,
                       [](EngineAdaptorScope& scope, std::u16string& result) { scope.GetDictionaryInfo(result); });
  }
  platform::HRESULT UpdateEntry(platform::BSTR options, platform::BSTR oldEntry, platform::BSTR newEntry,
                                platform::BSTR* result) override {
    const std::u16string oldText = FromBSTR(oldEntry);
    const std::u16string newText = FromBSTR(newEntry);
    return Synchronous(options, result, [&](EngineAdaptorScope& scope, std::u16string& answer) {
      scope.UpdateEntry(answer, oldText, newText);
    });
  }
  platform::HRESULT CreateUserDictionary(platform::BSTR options, platform::BSTR name) override {
    const std::u16string text = FromBSTR(name);
    return WithoutResult(options, [&](EngineAdaptorScope& scope) { scope.CreateUserDictionary(text); });
  }
  platform::HRESULT DeleteUserDictionary(platform::BSTR options, platform::BSTR name) override {
    const std::u16string text = FromBSTR(name);
    return WithoutResult(options, [&](EngineAdaptorScope& scope) { scope.DeleteUserDictionary(text); });
  }
  platform::HRESULT ExecuteCommand(platform::BSTR options, platform::BSTR command, platform::BSTR* result) override {
    const std::u16string document = FromBSTR(command);
    return Synchronous(options, result, [&](EngineAdaptorScope& scope, std::u16string& answer) {
      scope.ExecuteCommand(answer, document);
    });
  }

  // --- ISupportErrorInfo ---

  platform::HRESULT InterfaceSupportsErrorInfo(const platform::IID& iid) override {
    // Only the translation interface reports error info; every other interface gets S_FALSE.
    return iid == IID_IKVTTranslationEngine ? platform::S_OK : platform::S_FALSE;
  }

 private:
  ~TranslationEngine() {
    liveEngines.fetch_sub(1);
    platform::CoReleaseServerProcess();
  }

  // The common shape of a synchronous call with a string result: options
  // decoded, the work done inside a scope, the result copied while the scope
  // is still open, the scope closed.
  template <class Work>
  static platform::HRESULT Synchronous(platform::BSTR options, platform::BSTR* out, Work work) {
    // A null output pointer is refused before any work. On every failure the output is left null.
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    platform::BSTR copy = nullptr;
    try {
      const OptionSet decoded = LoadOptions(options);
      EngineAdaptorScope scope(decoded);
      std::u16string result;
      work(scope, result);
      // The copy is made while the scope is open. If Close then throws, the copy is freed in the
      // handler.
      copy = NewBSTR(result);
      scope.Close();
    } catch (...) {
      platform::SysFreeString(copy);
      return FailureResult();
    }
    *out = copy;
    return platform::S_OK;
  }

  // A synchronous call without a result.
  template <class Work>
  static platform::HRESULT WithoutResult(platform::BSTR options, Work work) {
    try {
      const OptionSet decoded = LoadOptions(options);
      EngineAdaptorScope scope(decoded);
      work(scope);
      scope.Close();
    } catch (...) {
      return FailureResult();
    }
    return platform::S_OK;
  }

  template <class Make>
  static platform::HRESULT Streaming(Make make) {
    OLECallThread* thread = nullptr;
    try {
      thread = make();
    } catch (...) {
      // Not even the thread could be made: nothing reached the host.
      return platform::S_OK;
    }
    // RunWorker waits for the thread, so the host's call returns only after the request has run to
    // its end.
    RunWorker(thread);
    return platform::S_OK;
  }
};

// Counts its own references. Registration holds it alive, and Release deletes it at zero.
class TranslationEngineFactory final : public platform::IClassFactory {
 public:
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IClassFactory) {
      *object = static_cast<platform::IClassFactory*>(this);
      AddRef();
      return platform::S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override {
    const std::uint32_t count = --count_;
    if (count == 0) delete this;
    return count;
  }
  platform::HRESULT CreateInstance(platform::IUnknown* outer, const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    *object = nullptr;
    // Aggregation is refused, so outer must be null.
    if (outer != nullptr) return platform::CLASS_E_NOAGGREGATION;
    return CreateTranslationEngine(iid, object);
  }
  // Uses the same server-process reference as the engine objects, so a locked server stays alive
  // with no engines.
  platform::HRESULT LockServer(bool lock) override {
    if (lock) {
      platform::CoAddRefServerProcess();
    } else {
      platform::CoReleaseServerProcess();
    }
    return platform::S_OK;
  }

 private:
  ~TranslationEngineFactory() = default;
  std::atomic<std::uint32_t> count_{0};
};

}  // namespace

platform::HRESULT CreateTranslationEngine(const platform::IID& iid, void** object) {
  if (object == nullptr) return platform::E_POINTER;
  *object = nullptr;
  TranslationEngine* engine = new (std::nothrow) TranslationEngine();
  if (engine == nullptr) return platform::E_OUTOFMEMORY;
  // Held while asking, so that a refused interface deletes the object.
  static_cast<IKVTTranslationEngine*>(engine)->AddRef();
  // If the query succeeds, its AddRef is the reference the caller keeps after the Release below.
  const platform::HRESULT hr = engine->QueryInterface(iid, object);
  static_cast<IKVTTranslationEngine*>(engine)->Release();
  return hr;
}

platform::HRESULT RegisterTranslationEngineClass(std::uint32_t* cookie) {
  auto* factory = new TranslationEngineFactory();
  // The temporary reference covers registration. On success CoRegisterClassObject holds its own
  // reference. On failure the Release deletes the factory.
  factory->AddRef();
  const platform::HRESULT hr =
      platform::CoRegisterClassObject(TranslationEngineClassId(), factory,
                                      platform::CLSCTX_INPROC_SERVER | platform::CLSCTX_LOCAL_SERVER,
                                      platform::REGCLS_MULTIPLEUSE, cookie);
  factory->Release();
  if (platform::FAILED(hr)) return hr;
  // ProgIDs are registered only once the class object is registered. Their results are ignored,
  // and the function returns the registration's HRESULT.
  const std::u16string stem = TranslationEngineProgIdStem();
  platform::RegisterProgID(stem + u".TranslationEngine.1", TranslationEngineClassId());
  platform::RegisterProgID(stem + u".TranslationEngine", TranslationEngineClassId());
  return hr;
}

// cookie must be the value RegisterTranslationEngineClass received.
platform::HRESULT RevokeTranslationEngineClass(std::uint32_t cookie) { return platform::CoRevokeClassObject(cookie); }

// A snapshot of the counter, which may change as soon as it is read.
std::int32_t LiveTranslationEngines() { return liveEngines.load(); }

}  // namespace zr
