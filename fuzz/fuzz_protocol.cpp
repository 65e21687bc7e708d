// The local servers' protocol as a host could send it: the input is written
// to a connection of a server running in this process (its class makes a
// small object whose calls take and give numbers, strings and interfaces,
// and call back into the host through an interface they are given). No
// input may crash the server, and once the connection has ended every
// object made for it is released again.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/com.h"
#include "platform/com_remote.h"

namespace {

using platform::BSTR;
using platform::HRESULT;

constexpr platform::CLSID kClass = {0x5A52F00D, 0x0001, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
// The object's interface; its IID is {5A52F00D-0002-4000-8000-000000000002}.
constexpr platform::IID kEchoIid = {0x5A52F00D, 0x0002, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};

std::atomic<int> liveObjects{0};

class Echo : public platform::IUnknown {
 public:
  // 1: a number back; 2: a string back; 3: calls method 1 of the object given.
  virtual HRESULT Number(std::int32_t in, std::int32_t* out) = 0;
  virtual HRESULT Text(BSTR in, BSTR* out) = 0;
  virtual HRESULT CallBack(Echo* other) = 0;
};

class EchoObject final : public Echo {
 public:
  EchoObject() { ++liveObjects; }
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (iid == platform::IID_IUnknown || iid == kEchoIid) {
      *object = static_cast<Echo*>(this);
      AddRef();
      return platform::S_OK;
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
  HRESULT Number(std::int32_t in, std::int32_t* out) override {
    *out = in;
    return platform::S_OK;
  }
  HRESULT Text(BSTR in, BSTR* out) override {
    *out = platform::SysAllocStringLen(in, platform::SysStringLen(in));
    return platform::S_OK;
  }
  HRESULT CallBack(Echo* other) override {
    if (other == nullptr) return platform::E_POINTER;
    std::int32_t answer = 0;
    return other->Number(7, &answer);
  }

 private:
  ~EchoObject() { --liveObjects; }
  std::atomic<std::uint32_t> references_{1};
};

class EchoProxy final : public Echo {
 public:
  explicit EchoProxy(std::unique_ptr<platform::RemoteObject> remote) : remote_(std::move(remote)) {}
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (iid == platform::IID_IUnknown || iid == kEchoIid) {
      *object = static_cast<Echo*>(this);
      AddRef();
      return platform::S_OK;
    }
    return remote_->QueryInterface(iid, object);
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT Number(std::int32_t in, std::int32_t* out) override {
    platform::CallWriter a(remote_->Connection());
    a.Int(in);
    std::unique_ptr<platform::CallReader> results;
    const HRESULT hr = remote_->Call(1, a, &results);
    if (platform::FAILED(hr)) return hr;
    return results->Int(*out) ? hr : platform::RPC_E_INVALID_DATA;
  }
  HRESULT Text(BSTR, BSTR*) override { return platform::E_NOTIMPL; }
  HRESULT CallBack(Echo*) override { return platform::E_NOTIMPL; }

 private:
  std::unique_ptr<platform::RemoteObject> remote_;
  std::atomic<std::uint32_t> references_{1};
};

HRESULT EchoStub(platform::IUnknown* object, std::uint32_t method, platform::CallReader& in,
                 platform::CallWriter& out) {
  auto* echo = static_cast<Echo*>(object);
  switch (method) {
    case 1: {
      std::int32_t value = 0, answer = 0;
      if (!in.Int(value) || !in.AtEnd()) break;
      const HRESULT hr = echo->Number(value, &answer);
      out.Int(answer);
      return hr;
    }
    case 2: {
      BSTR text = nullptr;
      if (!in.String(text) || !in.AtEnd()) {
        platform::SysFreeString(text);
        break;
      }
      BSTR answer = nullptr;
      const HRESULT hr = echo->Text(text, &answer);
      platform::SysFreeString(text);
      out.String(answer);
      platform::SysFreeString(answer);
      return hr;
    }
    case 3: {
      void* other = nullptr;
      if (!in.Interface(kEchoIid, &other) || !in.AtEnd()) {
        if (other != nullptr) static_cast<Echo*>(other)->Release();
        break;
      }
      const HRESULT hr = echo->CallBack(static_cast<Echo*>(other));
      if (other != nullptr) static_cast<Echo*>(other)->Release();
      return hr;
    }
    default: break;
  }
  return platform::RPC_E_INVALID_DATA;
}

platform::IUnknown* MakeProxy(std::unique_ptr<platform::RemoteObject> remote) {
  return new EchoProxy(std::move(remote));
}

class EchoFactory final : public platform::IClassFactory {
 public:
  HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    *object = static_cast<platform::IClassFactory*>(this);
    (void)iid;
    AddRef();
    return platform::S_OK;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override { return --references_; }
  HRESULT CreateInstance(platform::IUnknown*, const platform::IID& iid, void** object) override {
    auto* echo = new EchoObject();
    const HRESULT hr = echo->QueryInterface(iid, object);
    echo->Release();
    return hr;
  }
  HRESULT LockServer(bool) override { return platform::S_OK; }

 private:
  std::atomic<std::uint32_t> references_{1};
};

std::string socketPath;

void StartServer() {
  static const bool started = [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zr-fuzz-com-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ::setenv("ZR_COM_DIR", folder.c_str(), 1);
    ::setenv("ZR_COM_PEER_TIMEOUT", "2", 1);
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    platform::RegisterInterfaceMarshaller(kEchoIid, MakeProxy, EchoStub);
    static EchoFactory factory;
    std::uint32_t cookie = 0;
    if (platform::CoRegisterClassObject(kClass, &factory, platform::CLSCTX_LOCAL_SERVER, platform::REGCLS_MULTIPLEUSE,
                                        &cookie) != platform::S_OK ||
        platform::CoStartLocalServer(kClass) != platform::S_OK) {
      std::fprintf(stderr, "the server cannot start\n");
      std::abort();
    }
    // Kept running whatever the inputs make and drop.
    platform::CoAddRefServerProcess();
    socketPath = platform::LocalServerSocket(platform::LocalServerFolder(), kClass, "/proc/self/exe");
    return true;
  }();
  (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartServer();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::fprintf(stderr, "the server does not take connections\n");
    std::abort();
  }
  // Everything the host says, then its side of the connection closes while
  // the server's answers are read until the server ends the connection too:
  // only then has it seen the end, and only then must the connection's
  // objects go. The signals of the fuzzer's own timer interrupt a call here
  // and there; such a call is made again rather than taken for the end.
  timeval limit{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  std::size_t sent = 0;
  while (sent < size) {
    const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0 || (n < 0 && errno == EINTR)) {
  }
  const bool ended = n == 0 || (n < 0 && errno == ECONNRESET);
  ::close(fd);
  if (!ended) {
    std::fprintf(stderr, "the server did not end a connection its host had ended\n");
    std::abort();
  }
  // The connection's objects go with it, and the calls it started end (a
  // call back into the host waits ZR_COM_PEER_TIMEOUT at most): nothing of
  // it is left running when the fuzzer looks for leaked memory.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while ((liveObjects.load() != 0 || platform::LocalServerCallsRunning() != 0) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (liveObjects.load() != 0) {
    std::fprintf(stderr, "%d objects of an ended connection were not released\n", liveObjects.load());
    std::abort();
  }
  if (platform::LocalServerCallsRunning() != 0) {
    std::fprintf(stderr, "%d calls of an ended connection still run\n", platform::LocalServerCallsRunning());
    std::abort();
  }
  return 0;
}
