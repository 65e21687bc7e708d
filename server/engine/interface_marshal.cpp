/*
 * Carries the engine's interfaces and the host's callback interfaces between processes by pairing,
 * for each interface, a proxy that stands in for the far object with a stub that serves calls on
 * the real one. A proxy method writes its arguments in order into a CallWriter and sends them
 * under a method number. The matching stub reads the same arguments in the same order from a
 * CallReader, calls the real object and, for methods with a string result, writes that string back
 * for CallForString to read. Method numbers that platform::IsDispatchMethod picks out go to
 * ServeDispatchCall instead. Proxy and stub must agree on each number and argument order, and
 * RegisterEngineInterfaceMarshallers must run before the first such call.
 */
#include "server/engine/interface_marshal.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/com_remote.h"
#include "platform/dispatch_remote.h"
#include "server/engine/host_interfaces.h"
#include "server/engine/translation_engine.h"

namespace zr {

namespace {

using platform::BSTR;
using platform::CallReader;
using platform::CallWriter;
using platform::HRESULT;
using platform::IID;
using platform::RemoteObject;

// A string argument that frees itself.
struct StringArgument {
  // Filled by CallReader::String. It is freed when the stub returns on any path, including a parse
  // that fails after this string was read.
  BSTR text = nullptr;
  ~StringArgument() { platform::SysFreeString(text); }
};

// An interface argument that drops its reference.
template <class I>
struct InterfaceArgument {
  // The reference the reader hands out is dropped when the stub returns, so a callee that keeps
  // the pointer beyond the call must take a reference of its own.
  I* pointer = nullptr;
  ~InterfaceArgument() {
    if (pointer != nullptr) pointer->Release();
  }
};

template <class I>
class Proxy : public I {
 public:
  explicit Proxy(std::unique_ptr<RemoteObject> remote) : remote_(std::move(remote)) {}
  virtual ~Proxy() = default;

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch || iid == I::kIID) {
      *object = static_cast<I*>(this);
      AddRef();
      return platform::S_OK;
    }
    return remote_->QueryInterface(iid, object);
  }
  // The count is atomic, so concurrent AddRef and Release lose no counts. The last Release deletes
  // the proxy and, with it, remote_.
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  // Late-bound calls cross under IDispatch's own method numbers, which every
  // stub below answers.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override { return platform::RemoteGetTypeInfoCount(*remote_, count); }
  HRESULT GetTypeInfo(std::uint32_t index, platform::LCID locale, platform::ITypeInfo** info) override {
    return platform::RemoteGetTypeInfo(*remote_, index, locale, info);
  }
  HRESULT GetIDsOfNames(const IID& iid, char16_t** names, std::uint32_t count, platform::LCID locale,
                        platform::DISPID* ids) override {
    return platform::RemoteGetIDsOfNames(*remote_, iid, names, count, locale, ids);
  }
  HRESULT Invoke(platform::DISPID id, const IID& iid, platform::LCID locale, std::uint16_t flags,
                 platform::DISPPARAMS* parameters, platform::VARIANT* result, platform::EXCEPINFO* exception,
                 std::uint32_t* argumentError) override {
    return platform::RemoteInvoke(*remote_, id, iid, locale, flags, parameters, result, exception, argumentError);
  }

 protected:
  // A fresh writer on the proxy's connection. Each call builds its own, so calls made at once
  // share no argument buffer.
  CallWriter Arguments() const { return CallWriter(remote_->Connection()); }
  // No reader is asked for; only the HRESULT of the reply is used.
  HRESULT Call(std::uint32_t method, const CallWriter& arguments) { return remote_->Call(method, arguments, nullptr); }
  // A call with one string result, null on every failure.
  HRESULT CallForString(std::uint32_t method, const CallWriter& arguments, BSTR* out) {
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    // Results are read only after a successful call. A failed one returns its HRESULT with *out
    // still null.
    std::unique_ptr<CallReader> results;
    const HRESULT hr = remote_->Call(method, arguments, &results);
    if (platform::FAILED(hr)) return hr;
    BSTR text = nullptr;
    // The reply must hold exactly one string. A missing string, or anything after it, counts as
    // malformed, and a string already read is freed so *out stays null.
    if (!results->String(text) || !results->AtEnd()) {
      platform::SysFreeString(text);
      return platform::RPC_E_INVALID_DATA;
    }
    *out = text;
    // The remote HRESULT is passed on unchanged, so a success code other than S_OK also reaches
    // the caller.
    return hr;
  }

 private:
  std::unique_ptr<RemoteObject> remote_;
  std::atomic<std::uint32_t> references_{1};
};

// --- IKVTTranslationEngine -------------------------------------------------------

enum EngineMethod : std::uint32_t {
  kFeatures = 1,
  kTranslate,
  kTranslateText,
  kAlternateWords,
  kSetAlternateWord,
  kScanSentences
};

class EngineProxy final : public Proxy<IKVTTranslationEngine> {
 public:
  using Proxy::Proxy;
  HRESULT get_Features(BSTR curOptions, BSTR* features) override {
    CallWriter a = Arguments();
    a.String(curOptions);
    return CallForString(kFeatures, a, features);
  }
  // Each interface argument is tagged with the identifier it is marshalled under, and EngineStub
  // reads it back with that same identifier. Translate and ScanSentences send the same layout and
  // differ only in method number.
  HRESULT Translate(BSTR options, platform::IDispatch* source, platform::IDispatch* sink) override {
    CallWriter a = Arguments();
    a.String(options);
    a.Interface(source, IID_ITranslationSource);
    a.Interface(sink, IID_ITranslationSink);
    return Call(kTranslate, a);
  }
  HRESULT TranslateText(BSTR options, BSTR source, BSTR* translation) override {
    CallWriter a = Arguments();
    a.String(options);
    a.String(source);
    return CallForString(kTranslateText, a, translation);
  }
  HRESULT get_AlternateWords(BSTR options, BSTR current, BSTR* alternates) override {
    CallWriter a = Arguments();
    a.String(options);
    a.String(current);
    return CallForString(kAlternateWords, a, alternates);
  }
  HRESULT SetAlternateWord(BSTR options, BSTR current, BSTR alternative, BSTR* result) override {
    CallWriter a = Arguments();
    a.String(options);
    a.String(current);
    a.String(alternative);
    return CallForString(kSetAlternateWord, a, result);
  }
  HRESULT ScanSentences(BSTR options, platform::IDispatch* source, platform::IDispatch* sink) override {
    CallWriter a = Arguments();
    a.String(options);
    a.Interface(source, IID_ITranslationSource);
    a.Interface(sink, IID_ITranslationSink);
    return Call(kScanSentences, a);
  }
};

// Writes a string result (a null one too) and frees it. The string is taken
// by reference: it is read only after the call that fills it has run.
HRESULT GiveString(HRESULT hr, const BSTR& text, CallWriter& out) {
  if (platform::SUCCEEDED(hr)) out.String(text);
  platform::SysFreeString(text);
  return hr;
}

// Serves one call on a real engine. It reads the arguments in EngineProxy's order, rejects a
// missing or extra argument, and returns the engine's HRESULT.
HRESULT EngineStub(platform::IUnknown* object, std::uint32_t method, CallReader& in, CallWriter& out) {
  auto* engine = reinterpret_cast<IKVTTranslationEngine*>(object);
  if (platform::IsDispatchMethod(method)) return platform::ServeDispatchCall(engine, method, in, out);
  // Declared before the switch, so every exit frees the strings and drops the interfaces read so
  // far. That includes a break after a partial parse.
  StringArgument s1, s2, s3;
  InterfaceArgument<ITranslationSource> source;
  InterfaceArgument<ITranslationSink> sink;
  BSTR result = nullptr;
  switch (method) {
    case kFeatures:
      if (!in.String(s1.text) || !in.AtEnd()) break;
      return GiveString(engine->get_Features(s1.text, &result), result, out);
    // Both methods take options, a source and a sink and have no string result, so the engine's
    // HRESULT is returned directly.
    case kTranslate:
    case kScanSentences:
      if (!in.String(s1.text) || !in.Interface(IID_ITranslationSource, reinterpret_cast<void**>(&source.pointer)) ||
          !in.Interface(IID_ITranslationSink, reinterpret_cast<void**>(&sink.pointer)) || !in.AtEnd()) {
        break;
      }
      return method == kTranslate ? engine->Translate(s1.text, source.pointer, sink.pointer)
                                  : engine->ScanSentences(s1.text, source.pointer, sink.pointer);
    case kTranslateText:
      if (!in.String(s1.text) || !in.String(s2.text) || !in.AtEnd()) break;
      return GiveString(engine->TranslateText(s1.text, s2.text, &result), result, out);
    case kAlternateWords:
      if (!in.String(s1.text) || !in.String(s2.text) || !in.AtEnd()) break;
      return GiveString(engine->get_AlternateWords(s1.text, s2.text, &result), result, out);
    case kSetAlternateWord:
      if (!in.String(s1.text) || !in.String(s2.text) || !in.String(s3.text) || !in.AtEnd()) break;
      return GiveString(engine->SetAlternateWord(s1.text, s2.text, s3.text, &result), result, out);
    default: break;
  }
  // Reached by an unknown method number or by any argument that fails to parse.
  return platform::RPC_E_INVALID_DATA;
}

// --- IKVTDictionaryBrowsing -----------------------------------------------------------

enum BrowsingMethod : std::uint32_t {
  kMetaData = 1,
  kBrowse,
  kFieldNames,
  kInfo,
  kUpdateEntry,
  kCreateUser,
  kDeleteUser,
  kExecute
};

class BrowsingProxy final : public Proxy<IKVTDictionaryBrowsing> {
 public:
  using Proxy::Proxy;
  HRESULT GetDictionaryMetaData(BSTR options, BSTR* metadata) override {
    return OneString(kMetaData, options, metadata);
  }
  HRESULT BrowseDictionaries(BSTR options, BSTR searchParams, platform::IDispatch* browseSink) override {
    CallWriter a = Arguments();
    a.String(options);
    a.String(searchParams);
    a.Interface(browseSink, IID_IDictionaryBrowsingSink);
    return Call(kBrowse, a);
  }
  HRESULT GetFieldUINames(BSTR options, BSTR* names) override { return OneString(kFieldNames, options, names); }
  HRESULT GetDictionaryInfo(BSTR options, BSTR* info) override { return OneString(kInfo, options, info); }
  HRESULT UpdateEntry(BSTR options, BSTR oldEntry, BSTR newEntry, BSTR* result) override {
    CallWriter a = Arguments();
    a.String(options);
    a.String(oldEntry);
    a.String(newEntry);
    return CallForString(kUpdateEntry, a, result);
  }
  HRESULT CreateUserDictionary(BSTR options, BSTR name) override { return TwoStrings(kCreateUser, options, name); }
  HRESULT DeleteUserDictionary(BSTR options, BSTR name) override { return TwoStrings(kDeleteUser, options, name); }
  HRESULT ExecuteCommand(BSTR options, BSTR command, BSTR* result) override {
    CallWriter a = Arguments();
    a.String(options);
    a.String(command);
    return CallForString(kExecute, a, result);
  }

 private:
  // For methods whose only argument is options and whose result is one string.
  HRESULT OneString(std::uint32_t method, BSTR options, BSTR* out) {
    CallWriter a = Arguments();
    a.String(options);
    return CallForString(method, a, out);
  }
  // For methods with options and a name and no string result.
  HRESULT TwoStrings(std::uint32_t method, BSTR options, BSTR name) {
    CallWriter a = Arguments();
    a.String(options);
    a.String(name);
    return Call(method, a);
  }
};

// Serves one call on a real browsing object, reading the arguments in BrowsingProxy's order.
HRESULT BrowsingStub(platform::IUnknown* object, std::uint32_t method, CallReader& in, CallWriter& out) {
  auto* browsing = reinterpret_cast<IKVTDictionaryBrowsing*>(object);
  if (platform::IsDispatchMethod(method)) return platform::ServeDispatchCall(browsing, method, in, out);
  StringArgument s1, s2, s3;
  InterfaceArgument<IDictionaryBrowsingSink> sink;
  BSTR result = nullptr;
  switch (method) {
    case kMetaData:
    case kFieldNames:
    case kInfo: {
      if (!in.String(s1.text) || !in.AtEnd()) break;
      // These three share one layout, options in and one string out, and differ only in the method
      // called.
      const HRESULT hr = method == kMetaData     ? browsing->GetDictionaryMetaData(s1.text, &result)
                         : method == kFieldNames ? browsing->GetFieldUINames(s1.text, &result)
                                                 : browsing->GetDictionaryInfo(s1.text, &result);
      return GiveString(hr, result, out);
    }
    case kBrowse:
      if (!in.String(s1.text) || !in.String(s2.text) ||
          !in.Interface(IID_IDictionaryBrowsingSink, reinterpret_cast<void**>(&sink.pointer)) || !in.AtEnd()) {
        break;
      }
      // There is no string result, so the reply carries only the HRESULT of the browse.
      return browsing->BrowseDictionaries(s1.text, s2.text, sink.pointer);
    case kUpdateEntry:
      if (!in.String(s1.text) || !in.String(s2.text) || !in.String(s3.text) || !in.AtEnd()) break;
      return GiveString(browsing->UpdateEntry(s1.text, s2.text, s3.text, &result), result, out);
    case kCreateUser:
    case kDeleteUser:
      if (!in.String(s1.text) || !in.String(s2.text) || !in.AtEnd()) break;
      return method == kCreateUser ? browsing->CreateUserDictionary(s1.text, s2.text)
                                   : browsing->DeleteUserDictionary(s1.text, s2.text);
    case kExecute:
      if (!in.String(s1.text) || !in.String(s2.text) || !in.AtEnd()) break;
      return GiveString(browsing->ExecuteCommand(s1.text, s2.text, &result), result, out);
    default: break;
  }
  return platform::RPC_E_INVALID_DATA;
}

// --- The host's callbacks ----------------------------------------------------------------

class SourceProxy final : public Proxy<ITranslationSource> {
 public:
  using Proxy::Proxy;
  // Read is method 1, with no arguments and one string result; the host's block comes back through
  // CallForString.
  HRESULT Read(BSTR* block) override { return CallForString(1, Arguments(), block); }
};

HRESULT SourceStub(platform::IUnknown* object, std::uint32_t method, CallReader& in, CallWriter& out) {
  if (platform::IsDispatchMethod(method)) {
    return platform::ServeDispatchCall(reinterpret_cast<ITranslationSource*>(object), method, in, out);
  }
  // Method 1 is the only one, and it takes no argument.
  if (method != 1 || !in.AtEnd()) return platform::RPC_E_INVALID_DATA;
  BSTR block = nullptr;
  const HRESULT hr = reinterpret_cast<ITranslationSource*>(object)->Read(&block);
  return GiveString(hr, block, out);
}

// Both sinks take text (method 1) and an end (method 2); only the name of
// the text method differs.
template <class I>
class SinkProxy : public Proxy<I> {
 public:
  using Proxy<I>::Proxy;
  // Done is method 2 with one integer for both sinks, so it is written once here.
  HRESULT Done(std::int32_t success) override {
    CallWriter a = this->Arguments();
    a.Int(success);
    return this->Call(2, a);
  }

 protected:
  HRESULT Text(BSTR text) {
    CallWriter a = this->Arguments();
    a.String(text);
    return this->Call(1, a);
  }
};

class TranslationSinkProxy final : public SinkProxy<ITranslationSink> {
 public:
  using SinkProxy::SinkProxy;
  HRESULT Write(BSTR text) override { return Text(text); }
};

class BrowsingSinkProxy final : public SinkProxy<IDictionaryBrowsingSink> {
 public:
  using SinkProxy::SinkProxy;
  HRESULT WriteEntry(BSTR entry) override { return Text(entry); }
};

// One stub serves both sinks. Write selects the text method (Write or WriteEntry) at compile time,
// and method 2 is Done for either.
template <class I, HRESULT (I::*Write)(BSTR)>
HRESULT SinkStub(platform::IUnknown* object, std::uint32_t method, CallReader& in, CallWriter& out) {
  auto* sink = reinterpret_cast<I*>(object);
  if (platform::IsDispatchMethod(method)) return platform::ServeDispatchCall(sink, method, in, out);
  if (method == 1) {
    StringArgument text;
    if (!in.String(text.text) || !in.AtEnd()) return platform::RPC_E_INVALID_DATA;
    return (sink->*Write)(text.text);
  }
  // Any method number other than 1 and 2 ends here and is rejected.
  std::int32_t success = 0;
  if (method != 2 || !in.Int(success) || !in.AtEnd()) return platform::RPC_E_INVALID_DATA;
  return sink->Done(success);
}

// The factory registered for each interface. The new proxy starts with its one reference, which
// the caller owns.
template <class P>
platform::IUnknown* Make(std::unique_ptr<RemoteObject> remote) {
  return new P(std::move(remote));
}

}  // namespace

// call_once makes repeated or concurrent calls register each interface only once.
void RegisterEngineInterfaceMarshallers() {
  static std::once_flag once;
  std::call_once(once, [] {
    platform::RegisterInterfaceMarshaller(IID_IKVTTranslationEngine, Make<EngineProxy>, EngineStub);
    platform::RegisterInterfaceMarshaller(IID_IKVTDictionaryBrowsing, Make<BrowsingProxy>, BrowsingStub);
    platform::RegisterInterfaceMarshaller(IID_ITranslationSource, Make<SourceProxy>, SourceStub);
    platform::RegisterInterfaceMarshaller(IID_ITranslationSink, Make<TranslationSinkProxy>,
                                          SinkStub<ITranslationSink, &ITranslationSink::Write>);
    platform::RegisterInterfaceMarshaller(IID_IDictionaryBrowsingSink, Make<BrowsingSinkProxy>,
                                          SinkStub<IDictionaryBrowsingSink, &IDictionaryBrowsingSink::WriteEntry>);
  });
}

}  // namespace zr
