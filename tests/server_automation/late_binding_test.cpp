// A host that knows the engine only by its ProgID, as a script or an
// automation client does: it finds the class in the registry store, has the
// installation's server started, and translates and browses a dictionary
// by calling members by name through Invoke. The only interfaces it knows
// by their vtables are the callbacks it implements itself.
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/automation.h"
#include "platform/com.h"
#include "platform/registry.h"
#include "server/engine/host_interfaces.h"
#include "server/engine/interface_marshal.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// The only name of the engine class the host uses; CLSIDFromProgID resolves it through the
// registry store that SetUp points at the test folder.
constexpr char16_t kProgId[] = u"KVVAZAVO32EnNlTranslationEngine.TranslationEngine";
// The browsing interface's IID is parsed from text at run time, because the host has no
// compiled-in IID for it.
constexpr char16_t kBrowsingInterface[] = u"{C77CDECC-43FB-4018-AF58-5EAF4D815DED}";

// Forks, then runs arguments[0] with the whole list as argv. A child whose execv fails exits with
// 127. The parent waits and returns the exit code, or -1 when the child did not exit normally,
// such as on a signal.
int RunProgram(const std::vector<std::string>& arguments) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A variant that clears itself.
struct Value : VARIANT {
  Value() { VariantInit(this); }
  // The BSTR is allocated with an explicit length, so embedded NULs in the text are kept.
  explicit Value(std::u16string_view text) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  }
  explicit Value(IDispatch* object) {
    VariantInit(this);
    vt = VT_DISPATCH;
    // The AddRef balances the Release that VariantClear does in the destructor, so the caller
    // keeps its own reference.
    pdispVal = object;
    if (object != nullptr) object->AddRef();
  }
  ~Value() { VariantClear(this); }
  // A copy constructor is needed because std::vector<Value> is built from initializer lists, which
  // copy. VariantCopy duplicates the BSTR or adds a reference.
  Value(const Value& other) : Value() { VariantCopy(this, &other); }
  Value& operator=(const Value&) = delete;
  std::u16string Text() const {
    // A variant that is not a string, or a null BSTR, reads as an empty string, so a failed call
    // compares unequal to expected text.
    return vt == VT_BSTR && bstrVal != nullptr ? std::u16string(bstrVal, SysStringLen(bstrVal)) : u"";
  }
};

struct Call {
  HRESULT hr = S_OK;
  Value result;
  // This starts at 0xFFFFFFFF so a case can tell "Invoke did not name an argument" apart from a
  // reported index.
  std::uint32_t argumentError = 0xFFFFFFFF;
  HRESULT scode = S_OK;
};

// Looks the member up by name and calls it with the arguments in the
// caller's order.
Call CallByName(IDispatch* object, const char16_t* name, const std::vector<Value>& arguments,
                std::uint16_t flags = DISPATCH_METHOD) {
  Call call;
  char16_t* names[] = {const_cast<char16_t*>(name)};
  DISPID id = DISPID_UNKNOWN;
  call.hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  if (FAILED(call.hr)) return call;
  // Invoke expects arguments last to first, so the order is reversed. These are bitwise copies of
  // the VARIANTs and are not cleared here; the caller's Values still own the strings and
  // references.
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPPARAMS parameters{reversed.data(), nullptr, static_cast<std::uint32_t>(reversed.size()), 0};
  EXCEPINFO exception{};
  call.hr = object->Invoke(id, IID_NULL, 0, flags, &parameters, &call.result, &exception, &call.argumentError);
  call.scode = exception.scode;
  // The exception info starts zeroed, so both strings can be freed whether or not Invoke filled
  // them.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  return call;
}

// The host's callback objects: reference-counted on the heap (the server
// lets go of them over the connection, after the call may have returned),
// recording into a state the test keeps.
struct HostState {
  // One mutex guards all three lists, because the server's callbacks can arrive on other threads
  // in the multithreaded apartment while the test reads them.
  std::mutex mutex;
  std::vector<std::u16string> blocks;
  std::vector<std::u16string> written;
  std::vector<std::int32_t> done;
};

template <class Interface>
class HostObject : public Interface {
 public:
  explicit HostObject(std::shared_ptr<HostState> state) : state_(std::move(state)) {}
  // Answers IUnknown, IDispatch and the callback's own IID. Its IDispatch members report no type
  // info and no names, so the server can reach these objects only through the interface's vtable
  // methods.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == Interface::kIID) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
  HRESULT GetIDsOfNames(const IID&, char16_t**, std::uint32_t, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID, const IID&, LCID, std::uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, std::uint32_t*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 protected:
  // The destructor is protected, so the object is deleted only by Release when the count reaches
  // zero. The count starts at 1, which is the reference the creating Held owns.
  virtual ~HostObject() = default;
  HRESULT RecordDone(std::int32_t success) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->done.push_back(success);
    return S_OK;
  }
  void Record(BSTR text) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // A null BSTR is recorded as an empty string; SysStringLen of null is 0.
    state_->written.emplace_back(text == nullptr ? u"" : text, SysStringLen(text));
  }
  std::shared_ptr<HostState> state_;

 private:
  std::atomic<std::uint32_t> references_{1};
};

class Source final : public HostObject<zr::ITranslationSource> {
 public:
  using HostObject::HostObject;
  // Hands out the queued blocks front first and returns E_FAIL once none are left. The lock is
  // held because the server may call from another thread.
  HRESULT Read(BSTR* block) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->blocks.empty()) return E_FAIL;
    const std::u16string next = state_->blocks.front();
    state_->blocks.erase(state_->blocks.begin());
    *block = SysAllocStringLen(next.data(), static_cast<std::uint32_t>(next.size()));
    return S_OK;
  }
};

class Sink final : public HostObject<zr::ITranslationSink> {
 public:
  using HostObject::HostObject;
  HRESULT Write(BSTR text) override {
    Record(text);
    return S_OK;
  }
  HRESULT Done(std::int32_t success) override { return RecordDone(success); }
};

class EntrySink final : public HostObject<zr::IDictionaryBrowsingSink> {
 public:
  using HostObject::HostObject;
  HRESULT WriteEntry(BSTR entry) override {
    Record(entry);
    return S_OK;
  }
  HRESULT Done(std::int32_t success) override { return RecordDone(success); }
};

// Holds one reference and drops it.
template <class T>
struct Held {
  // Held releases its one reference when destroyed. Dispatch() compiles only for types that derive
  // from IDispatch.
  T* pointer;
  ~Held() {
    if (pointer != nullptr) pointer->Release();
  }
  T* operator->() const { return pointer; }
  IDispatch* Dispatch() const { return pointer; }
};

class LateBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh temporary folder. Both the registry store and the COM socket folder
    // point into it, and the variables are set before the server is registered. The child inherits
    // them, so its /RegServer writes where this process's CLSIDFromProgID reads.
    char pattern[] = "/tmp/zrauto-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    fs::create_directories(folder_ + "/registry");
    ::setenv("ZR_REGISTRY_DIR", (folder_ + "/registry").c_str(), 1);
    ::setenv("ZR_COM_DIR", folder_.c_str(), 1);
    platform::testing::SetRegistryFolder(folder_ + "/registry");
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // The callbacks this host implements cross to the server.
    zr::RegisterEngineInterfaceMarshallers();
    // The installed server registers itself; a nonzero exit, or 127 from a failed exec, stops the
    // test here.
    ASSERT_EQ(RunProgram({(fs::path(ZR_DIST) / "EnNlEngine").string(), "/RegServer"}), 0);
  }
  void TearDown() override {
    // A server still running at the end (a failed test) is ended.
    if (const pid_t server = ServerPid(); server > 0) ::kill(server, SIGKILL);
    std::error_code ignored;
    CoUninitialize();
    platform::testing::SetRegistryFolder(std::nullopt);
    ::unsetenv("ZR_REGISTRY_DIR");
    ::unsetenv("ZR_COM_DIR");
    fs::remove_all(folder_, ignored);
  }

  // The process listening on a server socket of the test's folder; 0 when none.
  pid_t ServerPid() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
      if (entry.path().extension() != ".sock") continue;
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, entry.path().c_str(), sizeof address.sun_path - 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      pid_t pid = 0;
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ucred credentials{};
        socklen_t length = sizeof credentials;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0) pid = credentials.pid;
      }
      ::close(fd);
      if (pid > 0) return pid;
    }
    return 0;
  }

  // The engine, created from its ProgID alone.
  IDispatch* CreateByProgId() {
    CLSID clsid{};
    // EXPECT is used rather than ASSERT, so a failure still returns and may give null; the callers
    // assert the pointer.
    EXPECT_EQ(CLSIDFromProgID(kProgId, &clsid), S_OK);
    IDispatch* engine = nullptr;
    // CLSCTX_LOCAL_SERVER asks for the object in another process; the first test checks this by
    // comparing the server pid with getpid().
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&engine)),
              S_OK);
    return engine;
  }

  std::string folder_;
};

TEST_F(LateBinding, AHostThatKnowsOnlyTheProgIdTranslatesByName) {
  // The engine is held through unique_ptr so that reset() can drop the host's last reference in
  // the middle of the test.
  auto engine = std::make_unique<Held<IDispatch>>();
  engine->pointer = CreateByProgId();
  ASSERT_NE(engine->pointer, nullptr);
  const pid_t server = ServerPid();
  ASSERT_GT(server, 0);
  EXPECT_NE(server, ::getpid());

  // Arguments in the caller's order: an empty first string, then the text. The result comes back
  // wrapped in a Translation element with a trailing newline.
  const Call text = CallByName(engine->Dispatch(), u"TranslateText", {Value(u""), Value(u"The dog sleeps.")});
  EXPECT_EQ(text.hr, S_OK);
  EXPECT_EQ(text.result.Text(), u"<Translation>De hond slaapt.</Translation>\n");

  // The streaming request calls back into this host for its source and sink.
  auto state = std::make_shared<HostState>();
  // Source hands these out one per Read: the sentence, then an empty string. A Read after both
  // returns E_FAIL.
  state->blocks = {u"The dog walks.", u""};
  Held<Source> source{new Source(state)};
  Held<Sink> sink{new Sink(state)};
  // The lowercase "translate" is resolved by name lookup, which the later "TRANSLATETEXT" call
  // shows ignores case.
  const Call streamed =
      CallByName(engine->Dispatch(), u"translate", {Value(u""), Value(source.Dispatch()), Value(sink.Dispatch())});
  EXPECT_EQ(streamed.hr, S_OK);
  EXPECT_EQ(state->written, std::vector<std::u16string>{u"<Translation>De hond loopt.</Translation>\n"});
  // The sink gets exactly one Write and one Done(1) before the call returns S_OK.
  EXPECT_EQ(state->done, std::vector<std::int32_t>{1});

  // The type information crosses too.
  std::uint32_t count = 0;
  EXPECT_EQ(engine->pointer->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* info = nullptr;
  ASSERT_EQ(engine->pointer->GetTypeInfo(0, 0, &info), S_OK);
  BSTR name = nullptr;
  BSTR help = nullptr;
  // Member 3's name and help string come through the proxied ITypeInfo.
  EXPECT_EQ(info->GetDocumentation(3, &name, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(std::u16string(name), u"TranslateText");
  EXPECT_EQ(std::u16string(help), u"Synchronous translation.");
  SysFreeString(name);
  SysFreeString(help);
  BSTR names[4] = {};
  std::uint32_t got = 0;
  // GetNames for member 2 gives four names, the method's and then its parameters'; names[2] is the
  // second parameter.
  EXPECT_EQ(info->GetNames(2, names, 4, &got), S_OK);
  ASSERT_EQ(got, 4u);
  EXPECT_EQ(std::u16string(names[2]), u"translationSource");
  for (BSTR n : names) SysFreeString(n);
  info->Release();
  ITypeInfo* none = nullptr;
  EXPECT_EQ(engine->pointer->GetTypeInfo(1, 0, &none), DISP_E_BADINDEX);
  EXPECT_EQ(none, nullptr);

  // Late-bound calls keep no reference behind: the server ends with the
  // host's last one.
  engine.reset();
  bool gone = false;
  // Polls for up to 1000 x 10 ms = 10 s. The server counts as gone when kill(pid, 0) fails, when
  // waitpid reaps it, or when /proc shows it as a zombie.
  for (int i = 0; i < 1000 && !gone; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int status = 0;
    gone = ::kill(server, 0) != 0 || ::waitpid(server, &status, WNOHANG) == server;
    if (!gone) {
      // A server that ended may linger as a zombie of a parent that does not reap.
      char line[512] = {};
      std::FILE* stat = std::fopen(("/proc/" + std::to_string(server) + "/stat").c_str(), "r");
      if (stat != nullptr) {
        const bool read = std::fgets(line, sizeof line, stat) != nullptr;
        std::fclose(stat);
        // The last ')' is searched for because the process name inside the parentheses may itself
        // hold one. The state letter sits two characters after it, past the blank.
        const char* close = std::strrchr(line, ')');
        gone = read && close != nullptr && close[2] == 'Z';
      }
    }
  }
  EXPECT_TRUE(gone);
}

TEST_F(LateBinding, CallsThatDoNotFitGetTheStandardErrorsAndTheServerKeepsServing) {
  Held<IDispatch> engine{CreateByProgId()};
  ASSERT_NE(engine.pointer, nullptr);
  auto state = std::make_shared<HostState>();
  Held<Sink> sink{new Sink(state)};
  struct Case {
    const char16_t* name;
    std::vector<Value> arguments;
    std::uint16_t flags;
    HRESULT hr;
    std::uint32_t argumentError;
  };
  // The truncated name is unknown. One or three arguments are the wrong count for TranslateText.
  // argumentError counts in Invoke's reversed order: with two arguments, index 1 is the caller's
  // first, the sink object where a string belongs. With three, index 1 is the caller's second, "no
  // source".
  const Case cases[] = {
      {u"Translat", {}, DISPATCH_METHOD, DISP_E_UNKNOWNNAME, 0xFFFFFFFF},
      {u"TranslateText", {Value(u"")}, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0xFFFFFFFF},
      {u"TranslateText", {Value(u""), Value(u"a"), Value(u"b")}, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0xFFFFFFFF},
      {u"TranslateText", {Value(sink.Dispatch()), Value(u"a")}, DISPATCH_METHOD, DISP_E_TYPEMISMATCH, 1},
      {u"Translate",
       {Value(u""), Value(u"no source"), Value(sink.Dispatch())},
       DISPATCH_METHOD,
       DISP_E_TYPEMISMATCH,
       1},
      {u"TranslateText", {Value(u""), Value(u"a")}, DISPATCH_PROPERTYPUT, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    const Call call = CallByName(engine.Dispatch(), c.name, c.arguments, c.flags);
    EXPECT_EQ(call.hr, c.hr) << &c - cases;
    EXPECT_EQ(call.argumentError, c.argumentError) << &c - cases;
    // A failed call leaves the result empty, and the sink never gets a Done.
    EXPECT_EQ(call.result.vt, VT_EMPTY) << &c - cases;
  }
  EXPECT_TRUE(state->done.empty());
  // A member number the engine does not have, and a type that cannot cross.
  Value empty(u"");
  VARIANT arguments[] = {empty};
  DISPPARAMS one{arguments, nullptr, 1, 0};
  // Invoke is called directly with a member number the engine does not have.
  EXPECT_EQ(engine->Invoke(99, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
  VARIANT odd;
  VariantInit(&odd);
  odd.vt = 0x7FF;
  DISPPARAMS strange{&odd, nullptr, 1, 0};
  // The fault index starts at 9 so the test can see Invoke write 0 for the offending argument.
  std::uint32_t fault = 9;
  EXPECT_EQ(engine->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &strange, nullptr, nullptr, &fault),
            DISP_E_BADVARTYPE);
  EXPECT_EQ(fault, 0u);
  // Null DISPPARAMS are refused with E_INVALIDARG rather than read.
  EXPECT_EQ(engine->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);

  // After every refused call the same server still translates, and the upper-case name resolves.
  const Call after = CallByName(engine.Dispatch(), u"TRANSLATETEXT", {Value(u""), Value(u"The dog sleeps.")});
  EXPECT_EQ(after.hr, S_OK);
  EXPECT_EQ(after.result.Text(), u"<Translation>De hond slaapt.</Translation>\n");
}

TEST_F(LateBinding, AHostBrowsesADictionaryByName) {
  Held<IDispatch> engine{CreateByProgId()};
  ASSERT_NE(engine.pointer, nullptr);
  IID browsingId{};
  ASSERT_EQ(CLSIDFromString(kBrowsingInterface, &browsingId), S_OK);
  IDispatch* browsingPointer = nullptr;
  // Asking the engine's proxy for the browsing IID gives a separate IDispatch whose names are
  // looked up on their own.
  ASSERT_EQ(engine->QueryInterface(browsingId, reinterpret_cast<void**>(&browsingPointer)), S_OK);
  Held<IDispatch> browsing{browsingPointer};

  const Call info = CallByName(browsing.Dispatch(), u"GetDictionaryInfo", {Value(u"")});
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_NE(info.result.Text().find(u"<Name>System</Name>"), std::u16string::npos);

  auto state = std::make_shared<HostState>();
  Held<EntrySink> sink{new EntrySink(state)};
  const std::u16string params =
      u"<SearchParams><SearchWhere>S</SearchWhere><SearchType>Exact</SearchType><POS>*</POS><Text>house</Text>"
      u"<Dictionary><D>System</D></Dictionary></SearchParams>";
  // The search is passed as one XML string. Entries arrive through WriteEntry, and Done(1) follows
  // before S_OK.
  const Call browse =
      CallByName(browsing.Dispatch(), u"BrowseDictionaries", {Value(u""), Value(params), Value(sink.Dispatch())});
  EXPECT_EQ(browse.hr, S_OK);
  EXPECT_EQ(state->done, std::vector<std::int32_t>{1});
  ASSERT_FALSE(state->written.empty());
  EXPECT_NE(state->written.front().find(u"huis"), std::u16string::npos);

  // The engine's own members are not the dictionary interface's.
  EXPECT_EQ(CallByName(browsing.Dispatch(), u"TranslateText", {Value(u""), Value(u"x")}).hr, DISP_E_UNKNOWNNAME);
}

}  // namespace
