// The engine servers as processes: registration in the registry store,
// creation through the local-server path, calls across the socket, the end
// of a server, and a server that faces malformed messages.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine_client.h"
#include "platform/com.h"
#include "platform/com_remote.h"
#include "platform/registry.h"
#include "server/engine/interface_marshal.h"
#include "server/engine/server_registration.h"
#include "server/engine/translation_engine.h"

namespace {

namespace fs = std::filesystem;
using platform::BSTR;
using platform::HRESULT;

std::string Executable(const char* name) { return (fs::path(ZR_DIST) / name).string(); }

// Runs a program to its end (bounded) with the test's environment; its exit
// code, or -1.
int RunProgram(const std::vector<std::string>& arguments) {
  // fork then execv in the child, so the program inherits this process's environment, including
  // ZR_REGISTRY_DIR and ZR_COM_DIR set in SetUp. execv does not search PATH, so arguments[0] must
  // be a full path. If execv fails, the child exits with 127, which the caller sees as a nonzero
  // exit code.
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    // The c_str pointers stay valid because arguments outlives the exec; the cast is needed only
    // because execv takes non-const char pointers.
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // The loop polls instead of blocking so a hung program can be killed after 30 seconds; the
  // killed child is then reaped with a blocking waitpid so it leaves no zombie.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so the status is checked every 5
  // ms until it changes.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A program ended by a signal, including the SIGKILL above, also gives -1, the same as a
  // timeout.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every key of a hive below a path, with its values as "name=data".
void ListKeys(platform::HKEY root, const std::string& path, std::set<std::string>& into) {
  platform::HKEY key = nullptr;
  // An empty path opens the root itself through a null subkey name. A key that cannot be opened
  // adds nothing and reports no error.
  if (platform::RegOpenKeyEx(root, path.empty() ? nullptr : path.c_str(), 0, platform::KEY_READ, &key) != 0) return;
  for (std::uint32_t i = 0;; ++i) {
    char name[1024];
    std::uint8_t data[4096];
    std::uint32_t nameSize = sizeof name;
    std::uint32_t dataSize = sizeof data;
    // Values are enumerated by index until the call fails, which ends the list. Each is stored as
    // "path :name=data" with the last data byte dropped, the terminator a string value carries:
    // value ProgID with data "X.1\0" under P gives "P :ProgID=X.1".
    if (platform::RegEnumValue(key, i, name, &nameSize, nullptr, nullptr, data, &dataSize) != 0) break;
    into.insert(path + " :" + std::string(name, nameSize) + "=" +
                std::string(reinterpret_cast<char*>(data), dataSize > 0 ? dataSize - 1 : 0));
  }
  // Subkey names are collected first and the key is closed before recursing, so open handles do
  // not pile up along the depth of the tree.
  std::vector<std::string> children;
  for (std::uint32_t i = 0;; ++i) {
    char name[1024];
    std::uint32_t size = sizeof name;
    if (platform::RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != 0) break;
    children.emplace_back(name, size);
  }
  platform::RegCloseKey(key);
  for (const std::string& child : children) {
    // Paths are joined with a backslash; the empty-root case avoids a leading separator. Each
    // subkey is inserted on its own, so a key without values still shows up in the set.
    const std::string full = path.empty() ? child : path + "\\" + child;
    into.insert(full);
    ListKeys(root, full, into);
  }
}

// Both hives go into one set, prefixed "HKCR\" and "HKLM\", so two snapshots can be compared
// whole: any key or value added or left behind shows up as a difference.
std::set<std::string> Snapshot() {
  std::set<std::string> all;
  std::set<std::string> part;
  ListKeys(platform::HKEY_CLASSES_ROOT, "", part);
  for (const std::string& k : part) all.insert("HKCR\\" + k);
  part.clear();
  ListKeys(platform::HKEY_LOCAL_MACHINE, "", part);
  for (const std::string& k : part) all.insert("HKLM\\" + k);
  return all;
}

// A null value name reads the key's default value. A missing key and a missing value give
// different placeholder texts, so a failed EXPECT_EQ shows which one was absent. The trailing byte
// is dropped as in ListKeys.
std::string ReadString(platform::HKEY root, const std::string& path, const char* value) {
  platform::HKEY key = nullptr;
  if (platform::RegOpenKeyEx(root, path.c_str(), 0, platform::KEY_READ, &key) != 0) return "<no key>";
  char data[4096];
  std::uint32_t size = sizeof data;
  const auto status =
      platform::RegQueryValueEx(key, value, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(data), &size);
  platform::RegCloseKey(key);
  return status == 0 ? std::string(data, size > 0 ? size - 1 : 0) : "<no value>";
}

// A registry store and a socket folder of the test's own, shared with the
// servers it starts through the environment; servers still running at the
// end are killed.
class ServerProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX with a unique name, so parallel runs get separate registry and
    // socket folders.
    char pattern[] = "/tmp/zrsrv-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    fs::create_directories(folder_ + "/registry");
    ::setenv("ZR_REGISTRY_DIR", (folder_ + "/registry").c_str(), 1);
    ::setenv("ZR_COM_DIR", folder_.c_str(), 1);
    // This process's registry is pointed at the same folder the environment gives to child
    // processes, so the test and the servers it starts see one store.
    platform::testing::SetRegistryFolder(folder_ + "/registry");
    // This runs before any test creates an object through the platform layer. TearDown undoes it
    // with CoUninitialize.
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    zr::RegisterEngineInterfaceMarshallers();
  }
  void TearDown() override {
    // Servers are found through their sockets rather than stored pids, so a server started
    // indirectly by CoCreateInstance is also killed. ServerPid gives 0 when nothing listens, and
    // then nothing is killed.
    for (const char* clsid : {zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId,
                              zr::RegistrationData(zr::EngineDirection::DutchToEnglish).classId}) {
      const pid_t pid = ServerPid(clsid);
      if (pid > 0) ::kill(pid, SIGKILL);
    }
    // The runtime is shut down before the registry folder is reset and the folder is removed.
    platform::CoUninitialize();
    platform::testing::SetRegistryFolder(std::nullopt);
    ::unsetenv("ZR_REGISTRY_DIR");
    ::unsetenv("ZR_COM_DIR");
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(folder_, ignored);
  }

  // The socket of the class's server, whichever installation's name it
  // carries; a name that does not exist when none is there.
  std::string SocketPath(const std::string& clsid) const {
    std::error_code ignored;
    // The error_code form of directory_iterator yields nothing if folder_ cannot be read. The
    // first entry that starts with the class id and ends in ".sock" wins. The name can carry more
    // after the id, because the LocalServerSocket test expects a different socket for each
    // executable.
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(clsid) && name.ends_with(".sock")) return entry.path().string();
    }
    // When no socket matches, this name is returned. It does not exist, so connect fails and
    // fs::exists gives false.
    return folder_ + "/" + clsid + ".sock";
  }

  int Connect(const std::string& clsid) const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = SocketPath(clsid);
    // The terminator is copied too, so sun_path holds a C string.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // SOCK_CLOEXEC keeps this descriptor out of the programs that RunProgram and HostOutput start.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A missing socket file or one that nobody listens on gives -1, which callers treat as "no
    // server".
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      return -1;
    }
    // With a 5-second receive timeout, a recv on a server that stays silent returns -1 instead of
    // blocking the test forever.
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return fd;
  }

  // The process behind the server's socket, 0 when none listens.
  pid_t ServerPid(const std::string& clsid) const {
    // A fresh connection is opened only to ask the kernel who holds the other end. SO_PEERCRED
    // reports the credentials of the listening process, whose pid is returned.
    const int fd = Connect(clsid);
    if (fd < 0) return 0;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length);
    ::close(fd);
    return credentials.pid;
  }

  static bool Gone(pid_t pid) {
    // A server that ended may linger as a zombie of a parent that does not reap.
    if (::kill(pid, 0) != 0) return true;
    // A process counts as gone if kill with signal 0 fails or its /proc stat file is missing. A
    // zombie also counts as gone, even though kill still succeeds on it.
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (stat == nullptr) return true;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // The state letter follows the command name in parentheses. strrchr finds the last ')' in case
    // the name holds one, and the state sits two characters on: in "42 (EnNlEngine) Z ..." it is
    // 'Z'.
    const char* close = std::strrchr(line, ')');
    return read && close != nullptr && close[2] == 'Z';
  }
  static bool WaitGone(pid_t pid) {
    // Up to 1000 checks 10 ms apart, roughly ten seconds, then one final check gives the answer.
    for (int i = 0; i < 1000 && !Gone(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Gone(pid);
  }

  // Registration runs the real executable with /RegServer. It writes into the test's registry
  // folder, which it finds through the inherited ZR_REGISTRY_DIR.
  void RegisterEnNl() { ASSERT_EQ(RunProgram({Executable("EnNlEngine"), "/RegServer"}), 0); }

  // CLSCTX_LOCAL_SERVER asks for an object in a separate server process.
  // UnregisteredClassIsNotFound expects a null engine and REGDB_E_CLASSNOTREG when the class is
  // not registered. The HRESULT output is optional.
  zr::IKVTTranslationEngine* CreateEngine(HRESULT* result = nullptr) {
    zr::IKVTTranslationEngine* engine = nullptr;
    const HRESULT hr =
        platform::CoCreateInstance(zr::kEnNlTranslationEngineClassId, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                   zr::IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine));
    if (result != nullptr) *result = hr;
    return engine;
  }

  std::string folder_;
};

// Passes empty options and a length-counted source, then frees both inputs. The output takes its
// length from SysStringLen, so embedded nulls survive. A null translation gives an empty string,
// which the disconnected test expects.
std::u16string TranslateText(zr::IKVTTranslationEngine* engine, const std::u16string& text, HRESULT* result) {
  BSTR source = platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  BSTR translation = nullptr;
  BSTR options = platform::SysAllocString(u"");
  *result = engine->TranslateText(options, source, &translation);
  platform::SysFreeString(options);
  platform::SysFreeString(source);
  std::u16string out(translation == nullptr ? u"" : translation, platform::SysStringLen(translation));
  platform::SysFreeString(translation);
  return out;
}

// The switch is recognised with '/' or '-' and in any letter case, but only when it is the whole
// rest of the line after the executable. A trailing "/s" or another switch gives None, and the
// hyphen inside "my-engines" is not taken as a switch.
TEST(RegistrationSwitch, MatchesOnlyAsTheWholeRestOfTheLine) {
  const struct {
    const char* line;
    zr::RegistrationSwitch expected;
  } cases[] = {
      {"/opt/engine/EnNlEngine /regserver", zr::RegistrationSwitch::Register},
      {"/opt/engine/EnNlEngine -RegServer", zr::RegistrationSwitch::Register},
      {"/opt/engine/EnNlEngine /UNREGSERVER", zr::RegistrationSwitch::Unregister},
      {"/opt/my-engines/EnNlEngine -UnregServer", zr::RegistrationSwitch::Unregister},
      {"/opt/engine/EnNlEngine /RegServer /s", zr::RegistrationSwitch::None},
      {"/opt/engine/EnNlEngine -Embedding", zr::RegistrationSwitch::None},
      {"/opt/engine/EnNlEngine", zr::RegistrationSwitch::None},
  };
  for (const auto& c : cases) EXPECT_EQ(zr::ScanRegistrationSwitch(c.line), c.expected) << c.line;
}

// Two installations register the same class with their own executables: a
// server one of them left running must not answer for the other.
TEST(LocalServerSocket, EachInstalledExecutableHasItsOwnSocketAndALinkToItTheSame) {
  // The pid in the folder name keeps concurrent runs apart. The two executable files only need to
  // exist, so each holds a single character.
  const fs::path root = fs::temp_directory_path() / ("zr-socket-names-" + std::to_string(::getpid()));
  fs::create_directories(root / "one");
  fs::create_directories(root / "two");
  for (const char* dir : {"one", "two"}) std::ofstream(root / dir / "EnNlEngine") << "x";
  fs::create_symlink(root / "one" / "EnNlEngine", root / "link");
  const platform::CLSID& clsid = zr::kEnNlTranslationEngineClassId;
  // "/run/s" is only a prefix; the test compares the returned names and opens nothing there.
  const std::string one = platform::LocalServerSocket("/run/s", clsid, (root / "one" / "EnNlEngine").string());
  const std::string two = platform::LocalServerSocket("/run/s", clsid, (root / "two" / "EnNlEngine").string());
  EXPECT_NE(one, two);
  // The link names the first file, and the test expects the same socket for it. A server reached
  // through a link is therefore shared with its target's.
  EXPECT_EQ(platform::LocalServerSocket("/run/s", clsid, (root / "link").string()), one);
  EXPECT_TRUE(one.starts_with("/run/s/" + platform::GuidText(clsid))) << one;
  fs::remove_all(root);
}

TEST_F(ServerProcess, RegistrationWritesTheServersEntriesAndUnregistrationRemovesExactlyThem) {
  // Taken before either registration, so the final comparison covers everything both programs
  // wrote and left.
  const std::set<std::string> before = Snapshot();
  for (const auto& [name, direction] : {std::pair{"EnNlEngine", zr::EngineDirection::EnglishToDutch},
                                        std::pair{"NlEnEngine", zr::EngineDirection::DutchToEnglish}}) {
    SCOPED_TRACE(name);
    const zr::EngineRegistrationData& d = zr::RegistrationData(direction);
    ASSERT_EQ(RunProgram({Executable(name), "/RegServer"}), 0);
    const std::string clsid = std::string("CLSID\\") + d.classId;
    const std::string progId = std::string(d.progIdStem) + ".TranslationEngine.1";
    const std::string engineKey = std::string(zr::kTranslationEnginesKey) + "\\" + d.engineKeyName;
    // The module path is converted to Windows form, the form the LocalServer32 value is expected
    // to hold.
    const std::string module = platform::ToWindowsPath(Executable(name));
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, clsid, nullptr), d.classDescription);
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, clsid, "AppID"), d.appId);
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, clsid + "\\LocalServer32", nullptr), module);
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, clsid + "\\ProgID", nullptr), progId);
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, clsid + "\\VersionIndependentProgID", nullptr),
              std::string(d.progIdStem) + ".TranslationEngine");
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, progId + "\\CLSID", nullptr), d.classId);
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, std::string("AppID\\") + d.appId, nullptr), d.progIdStem);
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, std::string("AppID\\") + d.executableName, "AppID"), d.appId);
    // The legacy class's LocalServer value names another file in the module's folder. substr keeps
    // everything up to and including the last backslash, so "A\B\EnNlEngine" gives "A\B\" before
    // the other file name.
    EXPECT_EQ(ReadString(platform::HKEY_CLASSES_ROOT, std::string(zr::kLegacyDictionaryClassKey) + "\\LocalServer",
                         nullptr),
              module.substr(0, module.rfind('\\') + 1) + "RIVARAVI.EXE");
    std::set<std::string> engineValues;
    ListKeys(platform::HKEY_LOCAL_MACHINE, engineKey, engineValues);
    // Exactly four values and no subkeys are allowed under the engine key; any extra entry fails
    // the set equality.
    EXPECT_EQ(engineValues, (std::set<std::string>{engineKey + " :ProgID=" + progId,
                                                   engineKey + " :SourceLanguage=" + d.sourceLanguage,
                                                   engineKey + " :TranslationLanguage=" + d.translationLanguage,
                                                   engineKey + " :Version=2.0.0.0"}));
  }
  // Both programs are unregistered with the dash spelling of the switch, after both have been
  // registered.
  for (const char* name : {"EnNlEngine", "NlEnEngine"}) ASSERT_EQ(RunProgram({Executable(name), "-UnregServer"}), 0);
  // What stays are the parent keys that registration never removes, and the
  // machine's setting that lets its users keep dictionaries of their own.
  std::set<std::string> expected = before;
  // The value is written the way ListKeys renders it: the name, '=', then the raw data bytes
  // without the last one.
  expected.insert(std::string("HKLM\\SOFTWARE\\Miravon\\TranslateNexlo Server :SupportsUserDictionaries=") +
                  std::string("\x01\0\0", 3));
  // Each parent key is listed separately, because ListKeys records every key path on its own.
  for (const char* kept : {"HKLM\\SOFTWARE\\Miravon", "HKLM\\SOFTWARE\\Miravon\\TranslateNexlo Server",
                           "HKLM\\SOFTWARE\\Miravon\\TranslateNexlo Server\\Translation Engines", "HKCR\\TypeLib"}) {
    expected.insert(kept);
  }
  EXPECT_EQ(Snapshot(), expected);
}

TEST_F(ServerProcess, AnEngineCreatedAsLocalServerTranslatesAndItsServerEndsWithItsLastObject) {
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  zr::IKVTTranslationEngine* first = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  // The pid comes from the socket's peer, and it must differ from this process's pid, which shows
  // the object lives in another process.
  const pid_t server = ServerPid(clsid);
  ASSERT_GT(server, 0);
  EXPECT_NE(server, ::getpid());
  // A second object comes from the same server (the class is multiple-use).
  zr::IKVTTranslationEngine* second = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  // The second create finds the same listener, so no second server was started.
  EXPECT_EQ(ServerPid(clsid), server);
  EXPECT_EQ(TranslateText(second, u"The dog sleeps.", &hr), u"<Translation>De hond slaapt.</Translation>\n");
  EXPECT_EQ(hr, platform::S_OK);
  // The streaming request calls back into this process for its source and sink.
  const host::EngineTranslation streamed = host::TranslateThroughEngine(0, u"The dog walks.");
  EXPECT_EQ(streamed.result, platform::S_OK);
  EXPECT_TRUE(streamed.completed);
  EXPECT_EQ(streamed.text, u"De hond loopt.");
  // After the first Release the server still serves the second object and must stay alive. After
  // the second Release it must exit and remove its socket.
  first->Release();
  EXPECT_FALSE(Gone(server));
  second->Release();
  EXPECT_TRUE(WaitGone(server));
  // With no matching socket left, SocketPath falls back to folder_/clsid.sock, which must not
  // exist either.
  EXPECT_FALSE(fs::exists(SocketPath(clsid)));
}

TEST_F(ServerProcess, UnregisteredClassIsNotFound) {
  HRESULT hr = 0;
  // The registry folder is new and empty here, so the class has no entries.
  EXPECT_EQ(CreateEngine(&hr), nullptr);
  EXPECT_EQ(hr, platform::REGDB_E_CLASSNOTREG);
}

// A source that kills the server while the server waits for it.
class KillingSource final : public zr::ITranslationSource {
 public:
  // The object lives on the test's stack. count_ only counts references, and Release never
  // deletes, so proxies holding references cannot free it.
  explicit KillingSource(pid_t server) : server_(server) {}
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    // QueryInterface answers for IUnknown, IDispatch and the source interface, adding a reference
    // as callers expect. The IDispatch methods all return E_NOTIMPL.
    if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch || iid == zr::IID_ITranslationSource) {
      *object = this;
      AddRef();
      return platform::S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override { return --count_; }
  HRESULT GetTypeInfoCount(std::uint32_t*) override { return platform::E_NOTIMPL; }
  HRESULT GetTypeInfo(std::uint32_t, platform::LCID, platform::ITypeInfo**) override { return platform::E_NOTIMPL; }
  HRESULT GetIDsOfNames(const platform::IID&, char16_t**, std::uint32_t, platform::LCID, platform::DISPID*) override {
    return platform::E_NOTIMPL;
  }
  HRESULT Invoke(platform::DISPID, const platform::IID&, platform::LCID, std::uint16_t, platform::DISPPARAMS*,
                 platform::VARIANT*, platform::EXCEPINFO*, std::uint32_t*) override {
    return platform::E_NOTIMPL;
  }
  // Read kills the server before returning. The reply carrying this block then has no process to
  // receive it, and the server's Translate never finishes.
  HRESULT Read(BSTR* block) override {
    ::kill(server_, SIGKILL);
    *block = platform::SysAllocString(u"The dog walks.");
    return platform::S_OK;
  }

 private:
  pid_t server_;
  // The count is atomic, so it stays right if AddRef and Release come from several threads.
  std::atomic<std::uint32_t> count_{0};
};

TEST_F(ServerProcess, ServerKilledMidRequestGivesDisconnectedAndANewInstanceWorks) {
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  const pid_t server = ServerPid(clsid);
  KillingSource source(server);
  // Options and sink are null. The server dies during its callback for the first block, and the
  // proxy gets RPC_E_DISCONNECTED instead of waiting.
  EXPECT_EQ(engine->Translate(nullptr, &source, nullptr), platform::RPC_E_DISCONNECTED);
  // The same proxy keeps reporting RPC_E_DISCONNECTED for later calls, and the helper returns an
  // empty string.
  EXPECT_EQ(TranslateText(engine, u"The dog.", &hr), u"");
  EXPECT_EQ(hr, platform::RPC_E_DISCONNECTED);
  engine->Release();
  // The killed server must be fully gone before the next create, so CoCreateInstance starts a
  // fresh server instead of reaching a dead socket.
  ASSERT_TRUE(WaitGone(server));
  zr::IKVTTranslationEngine* again = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  EXPECT_EQ(TranslateText(again, u"The dog sleeps.", &hr), u"<Translation>De hond slaapt.</Translation>\n");
  again->Release();
}

// Frames as the protocol lays them out.
std::string Frame(std::uint8_t kind, std::uint32_t call, const std::string& payload, std::uint32_t declared,
                  const char* magic = "ZRPC", std::uint8_t version = 1) {
  // The header is 16 bytes: 4 magic bytes, a version byte, a kind byte, 2 zero bytes, then the
  // call number and the declared payload length, each 4 bytes in this machine's byte order. The
  // payload is appended as given, so the declared length can differ from it. Frame(1, 7, a 16-byte
  // IID) is 32 bytes with a declared length of 16.
  std::string frame(magic, 4);
  frame += static_cast<char>(version);
  frame += static_cast<char>(kind);
  frame += std::string(2, '\0');
  frame.append(reinterpret_cast<const char*>(&call), 4);
  frame.append(reinterpret_cast<const char*>(&declared), 4);
  return frame + payload;
}
std::string Frame(std::uint8_t kind, std::uint32_t call, const std::string& payload) {
  // This overload builds a well-formed frame by declaring the real payload size.
  return Frame(kind, call, payload, static_cast<std::uint32_t>(payload.size()));
}
template <class T>
std::string Bytes(T value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

TEST_F(ServerProcess, MalformedMessagesAreRefusedAndTheServerKeepsServing) {
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  const pid_t server = ServerPid(clsid);
  // The IID is serialised as Data1 (4 bytes), Data2 (2), Data3 (2) and Data4 (8): 16 bytes in all.
  const std::string engineIid = [] {
    const platform::IID& g = zr::IID_IKVTTranslationEngine;
    return Bytes(g.Data1) + Bytes(g.Data2) + Bytes(g.Data3) + std::string(reinterpret_cast<const char*>(g.Data4), 8);
  }();
  // Each connection first makes an object of its own to aim calls at.
  auto connectWithObject = [&](std::string& id) {
    // Each case gets its own connection, because a bad frame may end the connection it arrives on.
    const int fd = Connect(clsid);
    if (fd < 0) return fd;
    const std::string create = Frame(1, 7, engineIid);
    ::send(fd, create.data(), create.size(), MSG_NOSIGNAL);
    // The reply must be exactly 28 bytes. The 8 bytes from offset 20 are the object number that
    // later calls name.
    char reply[28];
    if (::recv(fd, reply, sizeof reply, MSG_WAITALL) != 28) {
      ::close(fd);
      return -1;
    }
    id = std::string(reply + 20, 8);
    return fd;
  };
  using Build = std::string (*)(const std::string& call);
  const struct {
    const char* what;
    Build bytes;
    bool answered;  // with RPC_E_INVALID_DATA; otherwise the connection ends
  } cases[] = {
      {"truncated header", [](const std::string&) { return std::string("ZRPC\1\2", 6); }, false},
      {"truncated payload", [](const std::string& call) { return Frame(2, 1, call, 200); }, false},
      {"oversized length", [](const std::string&) { return Frame(2, 1, "", 0xFFFFFFF0u); }, false},
      {"wrong magic", [](const std::string& call) { return Frame(2, 1, call, 12, "XRPC"); }, false},
      {"wrong version", [](const std::string& call) { return Frame(2, 1, call, 12, "ZRPC", 9); }, false},
      {"unknown kind", [](const std::string& call) { return Frame(42, 1, call); }, false},
      {"short create", [](const std::string&) { return Frame(1, 1, "abc"); }, true},
      {"call of an unknown object",
       [](const std::string&) { return Frame(2, 1, Bytes(std::uint64_t{999}) + Bytes(std::uint32_t{3})); }, true},
      {"arguments of the wrong type",
       [](const std::string& call) { return Frame(2, 1, call + "\1" + Bytes(std::int32_t{5})); }, true},
      {"string longer than its data",
       [](const std::string& call) {
         // The string declares a length of 1 << 30 (1,073,741,824) with no data after it, so the
         // server must check declared lengths against the bytes that remain.
         return Frame(2, 1, call + std::string("\2\0", 2) + Bytes(std::uint32_t{1u << 30}));
       },
       true},
      {"missing arguments", [](const std::string& call) { return Frame(2, 1, call); }, true},
      {"unknown method",
       [](const std::string& call) { return Frame(2, 1, call.substr(0, 8) + Bytes(std::uint32_t{77})); }, true},
      {"release of an unknown object", [](const std::string&) { return Frame(4, 0, Bytes(std::uint64_t{12345})); },
       false},
  };
  // call is the object number (8 bytes) plus method 3 (4 bytes), 12 bytes in all. That is why the
  // magic and version cases declare 12, and "truncated payload" declares 200 but sends only 12.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string id;
    const int fd = connectWithObject(id);
    ASSERT_GE(fd, 0);
    // TranslateText of that object.
    const std::string bytes = c.bytes(id + Bytes(std::uint32_t{3}));
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // An answered case gets a 20-byte frame: the 16-byte header and an HRESULT at offset 16.
    // Otherwise the write side is shut down, so a server waiting for the rest of a truncated frame
    // sees end of input instead of waiting.
    if (c.answered) {
      char reply[20];
      ASSERT_EQ(::recv(fd, reply, 20, MSG_WAITALL), 20);
      HRESULT answer = 0;
      std::memcpy(&answer, reply + 16, 4);
      EXPECT_EQ(answer, platform::RPC_E_INVALID_DATA);
    } else {
      ::shutdown(fd, SHUT_WR);
    }
    ::close(fd);
    // The server is still there and still serves the engine made before.
    EXPECT_FALSE(Gone(server));
    // The engine uses its own connection, made by CreateEngine. Its working shows that a refused
    // connection leaves the other connections served.
    EXPECT_EQ(TranslateText(engine, u"The dog sleeps.", &hr), u"<Translation>De hond slaapt.</Translation>\n");
  }
  engine->Release();
  EXPECT_TRUE(WaitGone(server));
}

// The output of engine-host on a file (bounded), with the test's environment.
std::string HostOutput(const std::string& arguments) {
  // timeout bounds the run to 60 seconds, and 2>&1 puts error messages into the returned text. The
  // arguments pass through the shell unquoted, which is why one caller wraps a path in single
  // quotes.
  const std::string command = "timeout 60 " + Executable("engine-host") + " " + arguments + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "<no host>";
  std::string out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = ::pclose(pipe);
  // A nonzero status, including the one timeout gives, adds the "<failed> " prefix so callers can
  // tell a failed run from its output.
  return status == 0 ? out : "<failed> " + out;
}

TEST_F(ServerProcess, EngineHostTranslatesTheSampleThroughTheServerAsTheCoreDoes) {
  RegisterEnNl();
  const std::string sample = std::string(ZR_SOURCE_DIR) + "/data/samples/english.txt";
  const std::string direct = HostOutput("--direct-core " + sample);
  // rfind with position 0 matches only at the start, so this checks for the failure prefix alone.
  ASSERT_EQ(direct.rfind("<failed>", 0), std::string::npos) << direct;
  ASSERT_FALSE(direct.empty());
  // Two hosts at once: both are served (by one server, the class being
  // multiple-use).
  std::string second;
  // A second host runs at the same time on another thread. second is read only after join.
  std::thread other([&] { second = HostOutput(sample); });
  EXPECT_EQ(HostOutput(sample), direct);
  other.join();
  EXPECT_EQ(second, direct);
}

TEST_F(ServerProcess, EngineHostWithoutARegisteredEngineSaysSo) {
  // No engine is registered in this test's fresh registry, so the host must report that the class
  // is missing.
  const std::string out = HostOutput("--direction nl-en /dev/null");
  EXPECT_NE(out.find("NlEnEngine is not registered"), std::string::npos) << out;
}

// --- A server against hosts that misbehave ----------------------------------------

// The object number a create's reply gives, or empty.
std::string CreateOnConnection(int fd, const std::string& iid) {
  // Uses the same create exchange as connectWithObject. A reply shorter than 28 bytes, including a
  // receive timeout, gives an empty string, so callers check for size 8.
  const std::string create = Frame(1, 7, iid);
  ::send(fd, create.data(), create.size(), MSG_NOSIGNAL);
  char reply[28];
  if (::recv(fd, reply, sizeof reply, MSG_WAITALL) != 28) return {};
  return std::string(reply + 20, 8);
}

std::string IidBytes(const platform::IID& g) {
  return Bytes(g.Data1) + Bytes(g.Data2) + Bytes(g.Data3) + std::string(reinterpret_cast<const char*>(g.Data4), 8);
}

// A Translate call whose source and sink are objects 1 and 2 of the host:
// the server calls back into the host for the source's first block.
std::string TranslateCall(const std::string& object, std::uint32_t call) {
  // The payload is the object number, method 2, then three arguments. The options are an empty
  // string, declared with length 0. The source and sink each name an object number in the host
  // with its IID, and because the host never answers, the server's callback for the first block
  // waits.
  const std::string options = std::string("\2\0", 2) + Bytes(std::uint32_t{0});
  const std::string source = "\3" + Bytes(std::uint64_t{1}) + IidBytes(zr::IID_ITranslationSource);
  const std::string sink = "\3" + Bytes(std::uint64_t{2}) + IidBytes(zr::IID_ITranslationSink);
  return Frame(2, call, object + Bytes(std::uint32_t{2}) + options + source + sink);
}

std::int64_t ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // VmRSS is given in kB. stoll skips the leading blanks and stops at " kB". Without the line,
    // for example when the process is gone, the result is -1.
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  }
  return -1;
}

// Hosts that go away right after asking for an engine: the objects made for
// their connections are released, so the server still ends with the last
// object of the host that stays.
TEST_F(ServerProcess, AnObjectMadeForAConnectionAlreadyGoneIsReleased) {
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  const pid_t server = ServerPid(clsid);
  const std::string create = Frame(1, 7, IidBytes(zr::IID_IKVTTranslationEngine));
  // Twenty connections each send a create and close without reading the reply, so the server makes
  // objects for connections that are already gone.
  for (int i = 0; i < 20; ++i) {
    const int fd = Connect(clsid);
    ASSERT_GE(fd, 0);
    ::send(fd, create.data(), create.size(), MSG_NOSIGNAL);
    ::close(fd);
  }
  // This pause gives the server time to handle the creates and notice the closed connections
  // before the last real object is released.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(TranslateText(engine, u"The dog sleeps.", &hr), u"<Translation>De hond slaapt.</Translation>\n");
  engine->Release();
  EXPECT_TRUE(WaitGone(server)) << "an object of a gone connection keeps the server running";
}

// Headers that announce a large payload which never comes reserve nothing
// for it: twenty of them leave the server's memory where it was.
TEST_F(ServerProcess, AHeaderAloneReservesNoMemoryForItsPayload) {
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  const pid_t server = ServerPid(clsid);
  const std::int64_t before = ResidentKiB(server);
  std::vector<int> open;
  for (int i = 0; i < 20; ++i) {
    const int fd = Connect(clsid);
    ASSERT_GE(fd, 0);
    // The declared length is one under kRemoteMaxPayload, so the oversized-length refusal does not
    // apply. Only 10 payload bytes follow, and the connections stay open, so the server keeps
    // waiting for the rest.
    const std::string header = Frame(2, 1, "0123456789", platform::kRemoteMaxPayload - 1);
    ::send(fd, header.data(), header.size(), MSG_NOSIGNAL);
    open.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::int64_t after = ResidentKiB(server);
  // The bound is 100 * 1024 KiB, 100 MiB, for all twenty headers together.
  EXPECT_LT(after - before, 100 * 1024) << before << " KiB before, " << after << " KiB after";
  // Closing the connections ends the server's wait on them before the engine is used and released.
  for (const int fd : open) ::close(fd);
  EXPECT_EQ(TranslateText(engine, u"The dog sleeps.", &hr), u"<Translation>De hond slaapt.</Translation>\n");
  engine->Release();
  EXPECT_TRUE(WaitGone(server));
}

// A server that runs out of descriptors while hosts connect takes
// connections again once it has some: it does not stop accepting for good.
TEST_F(ServerProcess, AServerOutOfDescriptorsTakesConnectionsAgainLater) {
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ASSERT_EQ(hr, platform::S_OK);
  const pid_t server = ServerPid(clsid);
  ASSERT_GT(server, 0);
  // This pause lets the server finish opening its descriptors before they are counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  rlim_t open = 0;
  // Each entry in /proc/<pid>/fd is one descriptor the server has open.
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(server) + "/fd")) {
    ++open;
  }
  rlimit old{};
  ASSERT_EQ(::prlimit(server, RLIMIT_NOFILE, nullptr, &old), 0);
  // The soft limit becomes the number of descriptors the server already holds, and the hard limit
  // stays, so the server has no room left for the descriptors of new connections.
  const rlimit low{open, old.rlim_max};
  ASSERT_EQ(::prlimit(server, RLIMIT_NOFILE, &low, nullptr), 0);
  std::vector<int> waiting;
  // connect can succeed through the listen backlog even while the server cannot accept, so failed
  // connects are skipped rather than asserted.
  for (int i = 0; i < 4; ++i) {
    const int fd = Connect(clsid);
    if (fd >= 0) waiting.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (const int fd : waiting) ::close(fd);
  // The old limit comes back only after the waiting connections are closed. A fresh connection
  // must then get an 8-byte object number.
  ASSERT_EQ(::prlimit(server, RLIMIT_NOFILE, &old, nullptr), 0);
  const int fd = Connect(clsid);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(CreateOnConnection(fd, IidBytes(zr::IID_IKVTTranslationEngine)).size(), 8u)
      << "the server no longer takes connections";
  ::close(fd);
  engine->Release();
  EXPECT_TRUE(WaitGone(server));
}

// A host that stops answering the calls back into it (a suspended one) is
// dropped after the time limit, and the server goes on serving the others.
TEST_F(ServerProcess, AHostThatStopsAnsweringIsDroppedAfterTheTimeLimit) {
  ::setenv("ZR_COM_PEER_TIMEOUT", "1", 1);
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  // The variable is set before the server is started and removed once it runs, so only processes
  // started in between inherit it.
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ::unsetenv("ZR_COM_PEER_TIMEOUT");
  ASSERT_EQ(hr, platform::S_OK);
  const int fd = Connect(clsid);
  ASSERT_GE(fd, 0);
  const std::string object = CreateOnConnection(fd, IidBytes(zr::IID_IKVTTranslationEngine));
  ASSERT_EQ(object.size(), 8u);
  // Call number 9. The test never reads or replies on this connection, so the server's callback
  // for the source goes unanswered.
  const std::string call = TranslateCall(object, 9);
  ::send(fd, call.data(), call.size(), MSG_NOSIGNAL);
  // The other host is served meanwhile or right after the limit.
  const auto start = std::chrono::steady_clock::now();
  // The other host's call must succeed while the stalled call waits or soon after the limit.
  EXPECT_EQ(TranslateText(engine, u"The dog sleeps.", &hr), u"<Translation>De hond slaapt.</Translation>\n");
  // The stopped host's connection ends: what it is sent runs out.
  char buffer[4096];
  ssize_t n = 0;
  // Reads until end of input. Because Connect set a 5-second receive timeout, a server that never
  // closes makes recv return -1, and the next check fails.
  while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
  }
  EXPECT_EQ(n, 0) << "the connection was not ended";
  // Five seconds bounds both the drop and the other host's call together.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ::close(fd);
  engine->Release();
}

// More calls at once than the server runs are refused (the caller may try
// again) rather than given threads the system may not have; the server
// stays up.
TEST_F(ServerProcess, CallsBeyondTheBoundAreRefusedNotAborted) {
  ::setenv("ZR_COM_PEER_TIMEOUT", "4", 1);
  RegisterEnNl();
  const std::string clsid = zr::RegistrationData(zr::EngineDirection::EnglishToDutch).classId;
  HRESULT hr = 0;
  // A limit of 4 is inherited by the server started here, so the callbacks left unanswered are
  // dropped and the calls the server runs end.
  zr::IKVTTranslationEngine* engine = CreateEngine(&hr);
  ::unsetenv("ZR_COM_PEER_TIMEOUT");
  ASSERT_EQ(hr, platform::S_OK);
  const pid_t server = ServerPid(clsid);
  const int fd = Connect(clsid);
  ASSERT_GE(fd, 0);
  const std::string object = CreateOnConnection(fd, IidBytes(zr::IID_IKVTTranslationEngine));
  ASSERT_EQ(object.size(), 8u);
  std::string calls;
  // 300 Translate calls, numbered 100 to 399, go out in one send, more than the server is expected
  // to run at once.
  for (std::uint32_t i = 0; i < 300; ++i) calls += TranslateCall(object, 100 + i);
  ::send(fd, calls.data(), calls.size(), MSG_NOSIGNAL);
  // Frames come back: calls into this host (never answered) and replies.
  int refused = 0;
  for (;;) {
    char header[16];
    // Each frame is read as a 16-byte header, then a payload whose length is at offset 12. The
    // loop ends when the server closes or when recv times out after 5 seconds of silence.
    if (::recv(fd, header, sizeof header, MSG_WAITALL) != 16) break;
    std::uint32_t length = 0;
    std::memcpy(&length, header + 12, 4);
    std::string payload(length, '\0');
    if (length > 0 && ::recv(fd, payload.data(), length, MSG_WAITALL) != static_cast<ssize_t>(length)) break;
    HRESULT answer = 0;
    // The kind byte sits at offset 5. Frames of kind 5 start with an HRESULT, and those carrying
    // RPC_E_SERVERCALL_RETRYLATER are counted as refused.
    if (header[5] == 5 && length >= 4) std::memcpy(&answer, payload.data(), 4);
    if (header[5] == 5 && answer == platform::RPC_E_SERVERCALL_RETRYLATER) ++refused;
  }
  ::close(fd);
  EXPECT_GT(refused, 0);
  EXPECT_FALSE(Gone(server));
  // Once the calls it runs have ended, the server takes calls again.
  std::u16string translation;
  // Up to 600 tries 100 ms apart, about one minute, while the server finishes the calls it was
  // still running.
  for (int attempt = 0; attempt < 600; ++attempt) {
    translation = TranslateText(engine, u"The dog sleeps.", &hr);
    if (hr != platform::RPC_E_SERVERCALL_RETRYLATER) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(translation, u"<Translation>De hond slaapt.</Translation>\n");
  engine->Release();
}

// A socket folder that is not the user's own is named in the message.
TEST_F(ServerProcess, ASocketFolderNotOursIsNamedInTheMessage) {
  RegisterEnNl();
  const std::string sample = std::string(ZR_SOURCE_DIR) + "/data/samples/english.txt";
  // fs::perms::all sets mode 0777 regardless of umask, the mode the expected message names.
  const std::string open = folder_ + "/open";
  fs::create_directories(open);
  fs::permissions(open, fs::perms::all);
  ::setenv("ZR_COM_DIR", open.c_str(), 1);
  const std::string shared = HostOutput(sample);
  const std::string other = folder_ + "/other";
  fs::create_directories(other);
  fs::permissions(other, fs::perms::owner_all);
  // Changing the folder's owner to another user id usually needs privilege. When it fails, only
  // the message about the open folder is checked.
  const bool chowned = ::chown(other.c_str(), 65534, 65534) == 0;
  ::setenv("ZR_COM_DIR", other.c_str(), 1);
  const std::string foreign = HostOutput(sample);
  ::setenv("ZR_COM_DIR", folder_.c_str(), 1);
  // ZR_COM_DIR was set back to folder_ before these checks, so TearDown finds the servers through
  // their sockets there.
  EXPECT_NE(shared.find("the socket folder " + open + " is open to other users (mode 0777)"), std::string::npos)
      << shared;
  if (chowned) {
    EXPECT_NE(foreign.find("the socket folder " + other + " belongs to another user"), std::string::npos) << foreign;
  }
}

// A control character the engine sends as a character reference comes back
// as the character, not as the reference's text.
TEST_F(ServerProcess, ControlCharactersComeBackThroughTheServerAsThemselves) {
  RegisterEnNl();
  const std::string input = folder_ + "/control.txt";
  // A form feed, byte 0x0C, sits between the two sentences. The file is opened in binary mode, so
  // the bytes are written as given.
  std::ofstream(input, std::ios::binary) << "The dog walks.\x0c"
                                         << "The cat sleeps.\n";
  // The single quotes keep the shell from splitting or expanding the path.
  const std::string out = HostOutput("'" + input + "'");
  // The output must hold no "&#" text and must hold the raw 0x0C byte itself.
  EXPECT_EQ(out.find("&#"), std::string::npos) << out;
  EXPECT_NE(out.find('\x0c'), std::string::npos) << out;
}

}  // namespace
