#include "platform/com_remote.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>
#include <mutex>
#include <spawn.h>
#include <system_error>
#include <thread>

#include "platform/files.h"
#include "platform/module_path.h"
#include "platform/registry.h"
#include "platform/threads.h"

extern char** environ;

namespace platform {

namespace detail {
// In com.cpp: creation through the class objects of this process only.
HRESULT CreateRegisteredInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid,
                                 void** object);
HRESULT CreateLocalServerInstance(const CLSID& clsid, const IID& iid, void** object);
}  // namespace detail

namespace {

constexpr char kMagic[4] = {'Z', 'R', 'P', 'C'};
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kHeaderSize = 16;

enum Kind : std::uint8_t { kCreate = 1, kCall = 2, kQuery = 3, kRelease = 4, kReply = 5 };
enum Tag : std::uint8_t { kTagInt = 1, kTagString = 2, kTagInterface = 3 };

// How long a host waits for a server it started to take calls.
constexpr auto kStartTimeout = std::chrono::seconds(20);
// How long a started server waits for its first object before it gives up.
constexpr auto kFirstObjectTimeout = std::chrono::seconds(30);
// Calls a server runs at once, in all its connections; a call beyond them
// is refused (the caller may try again) rather than given a thread the
// system may not have.
constexpr int kMaxCallThreads = 256;
std::atomic<int> callThreads{0};

// How long a server waits for a host that does not read what it sends or
// does not answer a call back into it: ZR_COM_PEER_TIMEOUT seconds, 60 by
// default. Past it the host counts as gone, so that one stopped host cannot
// hold a server that others use.
std::chrono::milliseconds PeerTimeout() {
  static const std::chrono::milliseconds timeout = [] {
    const char* set = std::getenv("ZR_COM_PEER_TIMEOUT");
    char* end = nullptr;
    const double seconds = set != nullptr ? std::strtod(set, &end) : 0;
    if (set == nullptr || end == set || *end != '\0' || !(seconds > 0) || seconds > 86400) {
      return std::chrono::milliseconds(60000);
    }
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  }();
  return timeout;
}

void Append(std::string& out, const void* data, std::size_t size) { out.append(static_cast<const char*>(data), size); }
template <class T>
void AppendValue(std::string& out, T value) {
  Append(out, &value, sizeof value);
}

std::string GuidBytes(const GUID& guid) {
  std::string out;
  AppendValue(out, guid.Data1);
  AppendValue(out, guid.Data2);
  AppendValue(out, guid.Data3);
  Append(out, guid.Data4, 8);
  return out;
}

bool ReadGuid(const std::string& bytes, std::size_t at, GUID& guid) {
  if (bytes.size() < at + 16) return false;
  std::memcpy(&guid.Data1, bytes.data() + at, 4);
  std::memcpy(&guid.Data2, bytes.data() + at + 4, 2);
  std::memcpy(&guid.Data3, bytes.data() + at + 6, 2);
  std::memcpy(guid.Data4, bytes.data() + at + 8, 8);
  return true;
}

struct Marshaller {
  IID iid;
  ProxyMaker proxy;
  StubInvoker stub;
};

struct MarshallerTable {
  std::mutex mutex;
  std::vector<Marshaller> entries;
};
MarshallerTable& Marshallers() {
  static auto* table = new MarshallerTable;
  return *table;
}

bool FindMarshaller(const IID& iid, Marshaller& found) {
  MarshallerTable& t = Marshallers();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (const Marshaller& m : t.entries) {
    if (m.iid == iid) {
      found = m;
      return true;
    }
  }
  return false;
}

// False when the peer is gone or (on a socket with a send time limit) has
// not taken the data in time.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::recv(fd, data, size, 0);
    if (n == 0) return false;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PeerIsSameUser(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == ::geteuid();
}

// --- Server state ---------------------------------------------------------------

struct ServerState {
  std::recursive_mutex mutex;
  bool running = false;
  bool suspended = false;
  bool hadObject = false;
  CLSID clsid{};
  int listenFd = -1;
  std::string socketPath;
  std::uint32_t mainThread = 0;
  std::thread acceptThread;
  std::thread watchThread;
  std::condition_variable_any watchWake;
  std::atomic<std::uint32_t> locks{0};
};
ServerState& Server() {
  static auto* state = new ServerState;
  return *state;
}

// Stops taking new connections and objects and ends the main loop; called
// with the server's mutex held.
void SuspendLocked(ServerState& s) {
  if (!s.running || s.suspended) return;
  s.suspended = true;
  if (s.listenFd >= 0) ::shutdown(s.listenFd, SHUT_RDWR);
  if (!s.socketPath.empty()) ::unlink(s.socketPath.c_str());
  s.watchWake.notify_all();
  PostThreadMessageA(s.mainThread, WM_QUIT, 0, 0);
}

}  // namespace

// --- The connection ------------------------------------------------------------------

class RemoteConnection : public std::enable_shared_from_this<RemoteConnection> {
 public:
  RemoteConnection(int fd, bool serving) : fd_(fd), serving_(serving) {
    if (serving_) {
      const auto limit = PeerTimeout();
      timeval time{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
      ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
    }
  }
  ~RemoteConnection() { ::close(fd_); }

  // False when no thread could be made for the connection (it is closed).
  bool Start() {
    try {
      std::thread([self = shared_from_this()] { self->ReadLoop(); }).detach();
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  bool Dead() {
    std::lock_guard<std::mutex> lock(mutex_);
    return dead_;
  }

  // Sends a request and waits for its reply.
  HRESULT Request(Kind kind, const std::string& payload, std::unique_ptr<CallReader>* results) {
    std::uint32_t call = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (dead_) return RPC_E_DISCONNECTED;
      call = nextCall_++;
      pending_[call] = Pending{};
    }
    if (!Send(kind, call, payload)) {
      MarkDead();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    const auto answered = [&] { return pending_[call].done || dead_; };
    bool timedOut = false;
    if (serving_) {
      // A host that does not answer a call back into it in time is gone.
      timedOut = !cv_.wait_for(lock, PeerTimeout(), answered);
    } else {
      cv_.wait(lock, answered);
    }
    Pending answer = std::move(pending_[call]);
    pending_.erase(call);
    if (timedOut) {
      lock.unlock();
      MarkDead();
      return RPC_E_TIMEOUT;
    }
    if (!answer.done) return RPC_E_DISCONNECTED;
    lock.unlock();
    if (answer.bytes.size() < 4) return RPC_E_INVALID_DATA;
    HRESULT hr = 0;
    std::memcpy(&hr, answer.bytes.data(), 4);
    if (results != nullptr) *results = std::make_unique<CallReader>(shared_from_this(), answer.bytes.substr(4));
    return hr;
  }

  void SendRelease(std::uint64_t id) {
    std::string payload;
    AppendValue(payload, id);
    if (!Dead()) Send(kRelease, 0, payload);
  }

  // Takes over one reference to object; 0 (the reference dropped) when the
  // connection is dead, since its peer can never release it.
  std::uint64_t Export(IUnknown* object, const IID& iid) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!dead_) {
        const std::uint64_t id = nextExport_++;
        exports_[id] = Exported{object, iid};
        return id;
      }
    }
    object->Release();
    return 0;
  }

 private:
  struct Pending {
    bool done = false;
    std::string bytes;
  };
  struct Exported {
    IUnknown* object;
    IID iid;
  };

  bool Send(Kind kind, std::uint32_t call, const std::string& payload) {
    std::string frame(kMagic, 4);
    frame += static_cast<char>(kVersion);
    frame += static_cast<char>(kind);
    frame += '\0';
    frame += '\0';
    AppendValue(frame, call);
    AppendValue(frame, static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    std::lock_guard<std::mutex> lock(writeMutex_);
    return WriteAll(fd_, frame.data(), frame.size());
  }

  void MarkDead() {
    std::map<std::uint64_t, Exported> exports;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (dead_) return;
      dead_ = true;
      exports.swap(exports_);
    }
    ::shutdown(fd_, SHUT_RDWR);
    cv_.notify_all();
    // The peer holds none of our objects any more.
    for (auto& [id, e] : exports) e.object->Release();
  }

  void ReadLoop() {
    for (;;) {
      char header[kHeaderSize];
      if (!ReadAll(fd_, header, kHeaderSize)) break;
      std::uint32_t call = 0;
      std::uint32_t length = 0;
      std::memcpy(&call, header + 8, 4);
      std::memcpy(&length, header + 12, 4);
      const auto kind = static_cast<std::uint8_t>(header[5]);
      if (std::memcmp(header, kMagic, 4) != 0 || static_cast<std::uint8_t>(header[4]) != kVersion || header[6] != 0 ||
          header[7] != 0 || kind < kCreate || kind > kReply || length > kRemoteMaxPayload ||
          (kind == kCreate && !serving_)) {
        break;
      }
      // The payload grows as it arrives: a header alone reserves no more
      // than one piece.
      std::string payload;
      bool whole = true;
      constexpr std::size_t kPiece = 1u << 20;
      while (payload.size() < length) {
        const std::size_t have = payload.size();
        const std::size_t piece = std::min<std::size_t>(length - have, kPiece);
        payload.resize(have + piece);
        if (!ReadAll(fd_, payload.data() + have, piece)) {
          whole = false;
          break;
        }
      }
      if (!whole) break;
      if (kind == kReply) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pending_.find(call);
        if (it == pending_.end() || it->second.done) continue;
        it->second.done = true;
        it->second.bytes = std::move(payload);
        cv_.notify_all();
      } else if (kind == kRelease) {
        std::uint64_t id = 0;
        if (payload.size() != sizeof id) break;
        std::memcpy(&id, payload.data(), sizeof id);
        IUnknown* object = nullptr;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          auto it = exports_.find(id);
          if (it != exports_.end()) {
            object = it->second.object;
            exports_.erase(it);
          }
        }
        if (object != nullptr) object->Release();
      } else if (!StartCall(static_cast<Kind>(kind), call, std::move(payload))) {
        // No thread for the call: it is refused, the caller may try again.
        std::string reply;
        AppendValue(reply, RPC_E_SERVERCALL_RETRYLATER);
        if (!Send(kReply, call, reply)) break;
      }
    }
    MarkDead();
  }

  // Calls run on threads of their own, so that a call may call back into the
  // peer while it runs; false when the call cannot have one.
  bool StartCall(Kind kind, std::uint32_t call, std::string payload) {
    if (callThreads.fetch_add(1) >= kMaxCallThreads) {
      callThreads.fetch_sub(1);
      return false;
    }
    try {
      std::thread([self = shared_from_this(), kind, call, payload = std::move(payload)] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        self->Serve(kind, call, payload);
        CoUninitialize();
        callThreads.fetch_sub(1);
      }).detach();
      return true;
    } catch (const std::system_error&) {
      callThreads.fetch_sub(1);
      return false;
    }
  }

  // The object of an export, with a reference of the caller's own.
  IUnknown* Lookup(std::uint64_t id, IID& iid) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = exports_.find(id);
    if (it == exports_.end()) return nullptr;
    iid = it->second.iid;
    it->second.object->AddRef();
    return it->second.object;
  }

  void Serve(Kind kind, std::uint32_t call, const std::string& payload) {
    CallWriter results(shared_from_this());
    HRESULT hr = RPC_E_INVALID_DATA;
    std::uint64_t newId = 0;
    bool giveId = false;
    if (kind == kCreate) {
      IID iid{};
      if (ReadGuid(payload, 0, iid) && payload.size() == 16) {
        giveId = true;
        hr = CreateForPeer(iid, newId);
      }
    } else if (payload.size() >= 8) {
      std::uint64_t id = 0;
      std::memcpy(&id, payload.data(), 8);
      IID iid{};
      IUnknown* object = Lookup(id, iid);
      if (object == nullptr) {
        hr = RPC_E_INVALID_DATA;
        if (kind == kQuery) giveId = true;
      } else if (kind == kQuery) {
        giveId = true;
        IID wanted{};
        if (payload.size() == 24 && ReadGuid(payload, 8, wanted)) {
          Marshaller m{};
          void* answer = nullptr;
          if (!FindMarshaller(wanted, m)) {
            hr = E_NOINTERFACE;
          } else {
            hr = object->QueryInterface(wanted, &answer);
            if (SUCCEEDED(hr) && answer != nullptr) {
              newId = Export(static_cast<IUnknown*>(answer), wanted);
              if (newId == 0) hr = RPC_E_DISCONNECTED;
            } else if (SUCCEEDED(hr)) {
              hr = E_NOINTERFACE;
            }
          }
        }
      } else if (payload.size() >= 12) {
        std::uint32_t method = 0;
        std::memcpy(&method, payload.data() + 8, 4);
        Marshaller m{};
        if (FindMarshaller(iid, m)) {
          CallReader arguments(shared_from_this(), payload.substr(12));
          hr = m.stub(object, method, arguments, results);
        }
      }
      if (object != nullptr) object->Release();
    }
    std::string reply;
    AppendValue(reply, hr);
    if (giveId) AppendValue(reply, FAILED(hr) ? std::uint64_t{0} : newId);
    if (!giveId && SUCCEEDED(hr)) reply += results.Bytes();
    if (!Send(kReply, call, reply)) MarkDead();
  }

  HRESULT CreateForPeer(const IID& iid, std::uint64_t& id) {
    ServerState& s = Server();
    Marshaller m{};
    if (!FindMarshaller(iid, m)) return E_NOINTERFACE;
    void* object = nullptr;
    HRESULT hr = 0;
    {
      std::lock_guard<std::recursive_mutex> lock(s.mutex);
      if (!s.running || s.suspended) return CO_E_SERVER_STOPPING;
      hr = detail::CreateRegisteredInstance(s.clsid, nullptr, CLSCTX_LOCAL_SERVER, iid, &object);
      if (SUCCEEDED(hr)) {
        s.hadObject = true;
        s.watchWake.notify_all();
      }
    }
    if (FAILED(hr)) return hr;
    if (object == nullptr) return E_NOINTERFACE;
    id = Export(static_cast<IUnknown*>(object), iid);
    return id != 0 ? S_OK : RPC_E_DISCONNECTED;
  }

  int fd_;
  bool serving_;
  std::mutex writeMutex_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool dead_ = false;
  std::uint32_t nextCall_ = 1;
  std::map<std::uint32_t, Pending> pending_;
  std::uint64_t nextExport_ = 1;
  std::map<std::uint64_t, Exported> exports_;

 public:
  static constexpr HRESULT CO_E_SERVER_STOPPING = static_cast<HRESULT>(0x80080008u);
};

// --- Arguments -------------------------------------------------------------------------

void CallWriter::Int(std::int32_t value) {
  bytes_ += static_cast<char>(kTagInt);
  AppendValue(bytes_, value);
}

void CallWriter::String(BSTR text) {
  bytes_ += static_cast<char>(kTagString);
  bytes_ += static_cast<char>(text == nullptr ? 1 : 0);
  const std::uint32_t length = SysStringLen(text);
  AppendValue(bytes_, length);
  if (length > 0) Append(bytes_, text, length * sizeof(char16_t));
}

void CallWriter::Interface(IUnknown* object, const IID& iid) {
  bytes_ += static_cast<char>(kTagInterface);
  std::uint64_t id = 0;
  void* answer = nullptr;
  if (object != nullptr && SUCCEEDED(object->QueryInterface(iid, &answer)) && answer != nullptr) {
    id = connection_->Export(static_cast<IUnknown*>(answer), iid);
  }
  AppendValue(bytes_, id);
  bytes_ += GuidBytes(iid);
}

bool CallReader::Take(void* into, std::size_t size) {
  if (bytes_.size() - at_ < size) return false;
  std::memcpy(into, bytes_.data() + at_, size);
  at_ += size;
  return true;
}

bool CallReader::Int(std::int32_t& value) {
  std::uint8_t tag = 0;
  return Take(&tag, 1) && tag == kTagInt && Take(&value, sizeof value);
}

bool CallReader::String(BSTR& text) {
  text = nullptr;
  std::uint8_t tag = 0;
  std::uint8_t isNull = 0;
  std::uint32_t length = 0;
  if (!Take(&tag, 1) || tag != kTagString || !Take(&isNull, 1) || isNull > 1 || !Take(&length, sizeof length)) {
    return false;
  }
  if (isNull == 1) return length == 0;
  if (length > (bytes_.size() - at_) / sizeof(char16_t)) return false;
  std::u16string units(length, u'\0');
  if (!Take(units.data(), length * sizeof(char16_t))) return false;
  text = SysAllocStringLen(units.data(), length);
  return text != nullptr;
}

bool CallReader::Interface(const IID& iid, void** object) {
  *object = nullptr;
  std::uint8_t tag = 0;
  std::uint64_t id = 0;
  char guid[16];
  if (!Take(&tag, 1) || tag != kTagInterface || !Take(&id, sizeof id) || !Take(guid, sizeof guid)) return false;
  IID sent{};
  ReadGuid(std::string(guid, sizeof guid), 0, sent);
  if (id == 0) return true;
  auto remote = std::make_unique<RemoteObject>(connection_, id, sent);
  if (!(sent == iid)) return false;
  Marshaller m{};
  if (!FindMarshaller(iid, m)) return false;
  *object = m.proxy(std::move(remote));
  return *object != nullptr;
}

// --- Remote objects ---------------------------------------------------------------------

RemoteObject::RemoteObject(std::shared_ptr<RemoteConnection> connection, std::uint64_t id, const IID& iid)
    : connection_(std::move(connection)), id_(id), iid_(iid) {}

RemoteObject::~RemoteObject() { connection_->SendRelease(id_); }

HRESULT RemoteObject::Call(std::uint32_t method, const CallWriter& arguments, std::unique_ptr<CallReader>* results) {
  std::string payload;
  AppendValue(payload, id_);
  AppendValue(payload, method);
  payload += arguments.Bytes();
  if (payload.size() > kRemoteMaxPayload) return E_OUTOFMEMORY;
  return connection_->Request(kCall, payload, results);
}

HRESULT RemoteObject::QueryInterface(const IID& iid, void** object) {
  *object = nullptr;
  Marshaller m{};
  if (!FindMarshaller(iid, m)) return E_NOINTERFACE;
  std::string payload;
  AppendValue(payload, id_);
  payload += GuidBytes(iid);
  std::unique_ptr<CallReader> results;
  const HRESULT hr = connection_->Request(kQuery, payload, &results);
  if (FAILED(hr)) return hr;
  std::uint64_t id = 0;
  if (!results->Raw(&id, sizeof id) || id == 0) return RPC_E_INVALID_DATA;
  *object = m.proxy(std::make_unique<RemoteObject>(connection_, id, iid));
  return *object != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT RegisterInterfaceMarshaller(const IID& iid, ProxyMaker proxy, StubInvoker stub) {
  if (proxy == nullptr || stub == nullptr) return E_INVALIDARG;
  MarshallerTable& t = Marshallers();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (Marshaller& m : t.entries) {
    if (m.iid == iid) {
      m.proxy = proxy;
      m.stub = stub;
      return S_OK;
    }
  }
  t.entries.push_back({iid, proxy, stub});
  return S_OK;
}

// --- Folders and names ---------------------------------------------------------------------

std::string GuidText(const GUID& g) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

namespace {

std::string SocketFolderPath() {
  if (const char* set = std::getenv("ZR_COM_DIR"); set != nullptr && *set != '\0') return set;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
    return std::string(runtime) + "/zeroruv-com";
  }
  return "/tmp/zeroruv-com-" + std::to_string(::geteuid());
}

// Creates the folder when missing; what is wrong with it, empty when it is
// a real folder of our own that nobody else may enter (a socket in any
// other could be taken over or listened in on).
std::string CheckSocketFolder(const std::string& folder) {
  const int made = ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) {
    return "the socket folder " + folder + " cannot be created: " + std::strerror(made != 0 ? made : errno);
  }
  if (!S_ISDIR(info.st_mode)) return "the socket folder " + folder + " is not a folder";
  if (info.st_uid != ::geteuid()) {
    return "the socket folder " + folder + " belongs to another user (uid " + std::to_string(info.st_uid) +
           "); remove it or set XDG_RUNTIME_DIR";
  }
  if ((info.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "the socket folder " + folder + " is open to other users (mode " + mode + "); it must be mode 0700";
  }
  return {};
}

}  // namespace

std::string LocalServerFolder() {
  const std::string folder = SocketFolderPath();
  return CheckSocketFolder(folder).empty() ? folder : std::string();
}

std::string LocalServerFolderProblem() { return CheckSocketFolder(SocketFolderPath()); }

std::string LocalServerSocket(const std::string& folder, const CLSID& clsid, const std::string& executable) {
  // The executable is part of the name: each installation (each registry)
  // starts and reaches its own server, never one left running by another.
  std::string canonical = executable;
  if (char* resolved = ::realpath(executable.c_str(), nullptr); resolved != nullptr) {
    canonical = resolved;
    std::free(resolved);
  }
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : canonical) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "-%016llx.sock", static_cast<unsigned long long>(hash));
  return folder + "/" + GuidText(clsid) + suffix;
}

namespace {

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int TryConnect(const std::string& path) {
  sockaddr_un address{};
  if (!SocketAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !PeerIsSameUser(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The executable registered for the class, as the registry holds it (a
// native path); empty when none.
std::string RegisteredServerPath(const CLSID& clsid) {
  const std::string key = "CLSID\\" + GuidText(clsid) + "\\LocalServer32";
  HKEY handle = nullptr;
  if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0) return {};
  char buffer[4096];
  std::uint32_t size = sizeof buffer - 1;
  std::uint32_t type = 0;
  const LSTATUS status =
      RegQueryValueEx(handle, nullptr, nullptr, &type, reinterpret_cast<std::uint8_t*>(buffer), &size);
  RegCloseKey(handle);
  if (status != 0 || type != REG_SZ) return {};
  buffer[size] = '\0';
  return ToNativePath(std::string(buffer));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string RealPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string real = resolved;
  std::free(resolved);
  return real;
}

// Runs the program with the switch and waits for it; true when it ended
// with status 0. Its standard input and output are /dev/null: they may be
// the caller's data.
bool RunToCompletion(const std::string& program, const char* argument) {
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return false;
  ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The executable that serves the class, as a native path; empty when none.
//
// An installation keeps its registry beside its programs, and a copied or
// moved installation keeps the registrations of the place it was installed
// in: they name servers of another folder, the old installation's (which
// would read that installation's data and registry) or none at all. So when
// this installation's own registry names a server outside it, and the
// installation holds a program of that name, the program registers itself
// again here, as the installer did, and that registration counts. When it
// cannot (a registry it may not write), the class counts as not registered,
// and the caller's message tells to run the server with /RegServer. A
// registry elsewhere (ZR_REGISTRY_DIR) is taken as it stands.
std::string LocalServerPath(const CLSID& clsid) {
  std::string path = RegisteredServerPath(clsid);
  if (path.empty()) return path;
  const std::string installation = FolderOf(ToNativePath(GetModuleFileName(ThisModule())));
  if (installation.empty() || RealPath(RegistryFolder()) != RealPath(installation + "/registry")) return path;
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || RealPath(FolderOf(path)) == RealPath(installation)) return path;
  const std::string here = installation + path.substr(slash);
  if (::access(here.c_str(), X_OK) != 0) return path;
  RunToCompletion(here, "/RegServer");
  path = RegisteredServerPath(clsid);
  return RealPath(FolderOf(path)) == RealPath(installation) ? path : std::string();
}

// Starts the server detached from this process (no zombie is left behind,
// none of our files stays open in it); false when it could not be started.
bool StartServerProcess(const std::string& path) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::setsid();
    if (::fork() != 0) ::_exit(0);
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(null, 2);
    }
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != report[1]) ::close(fd);
    }
    char* const argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("-Embedding"), nullptr};
    ::execv(path.c_str(), argv);
    const int error = errno;
    [[maybe_unused]] ssize_t n = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes on a successful exec; an error number means it failed.
  int error = 0;
  ssize_t n = 0;
  do {
    n = ::read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  return n == 0;
}

struct ClientState {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<RemoteConnection>> connections;
};
ClientState& Clients() {
  static auto* state = new ClientState;
  return *state;
}

HRESULT ConnectToServer(const CLSID& clsid, std::shared_ptr<RemoteConnection>& connection) {
  const std::string folder = LocalServerFolder();
  if (folder.empty()) return E_ACCESSDENIED;
  const std::string name = GuidText(clsid);
  const std::string executable = LocalServerPath(clsid);
  if (executable.empty()) return REGDB_E_CLASSNOTREG;
  const std::string socketPath = LocalServerSocket(folder, clsid, executable);
  int fd = TryConnect(socketPath);
  if (fd < 0) {
    // One host at a time starts a server; the others then find it running.
    const int lock = ::open((folder + "/" + name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return E_ACCESSDENIED;
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    fd = TryConnect(socketPath);
    if (fd < 0) {
      if (!StartServerProcess(executable)) {
        ::close(lock);
        return CO_E_SERVER_EXEC_FAILURE;
      }
      const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
      while (fd < 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        fd = TryConnect(socketPath);
      }
    }
    ::close(lock);
    if (fd < 0) return CO_E_SERVER_EXEC_FAILURE;
  }
  connection = std::make_shared<RemoteConnection>(fd, false);
  if (!connection->Start()) return E_OUTOFMEMORY;
  return S_OK;
}

}  // namespace

namespace detail {

HRESULT CreateLocalServerInstance(const CLSID& clsid, const IID& iid, void** object) {
  *object = nullptr;
  // A class without a registered server is not known at all.
  if (LocalServerPath(clsid).empty()) return REGDB_E_CLASSNOTREG;
  Marshaller m{};
  if (!FindMarshaller(iid, m)) return E_NOINTERFACE;
  const std::string key = GuidText(clsid);
  HRESULT hr = CO_E_SERVER_EXEC_FAILURE;
  // A server that is just ending refuses new objects or drops the
  // connection: the next attempt starts a new one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::shared_ptr<RemoteConnection> connection;
    {
      ClientState& c = Clients();
      std::lock_guard<std::mutex> lock(c.mutex);
      connection = c.connections[key];
      if (connection == nullptr || connection->Dead()) {
        c.connections.erase(key);
        connection.reset();
        hr = ConnectToServer(clsid, connection);
        if (FAILED(hr)) return hr;
        c.connections[key] = connection;
      }
    }
    std::unique_ptr<CallReader> results;
    hr = connection->Request(kCreate, GuidBytes(iid), &results);
    if (hr == RPC_E_DISCONNECTED || hr == RemoteConnection::CO_E_SERVER_STOPPING) {
      ClientState& c = Clients();
      std::lock_guard<std::mutex> lock(c.mutex);
      if (c.connections[key] == connection) c.connections.erase(key);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    if (FAILED(hr)) return hr;
    std::uint64_t id = 0;
    if (!results->Raw(&id, sizeof id) || id == 0) return RPC_E_INVALID_DATA;
    *object = m.proxy(std::make_unique<RemoteObject>(connection, id, iid));
    return *object != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  return hr;
}

}  // namespace detail

// --- The server side ------------------------------------------------------------------------

HRESULT CoStartLocalServer(const CLSID& clsid) {
  ServerState& s = Server();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.running) return E_UNEXPECTED;
  const std::string folder = LocalServerFolder();
  if (folder.empty()) return E_ACCESSDENIED;
  const std::string path = LocalServerSocket(folder, clsid, "/proc/self/exe");
  sockaddr_un address{};
  if (!SocketAddress(path, address)) return E_INVALIDARG;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return E_FAIL;
  ::unlink(path.c_str());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::chmod(path.c_str(), 0600) != 0 ||
      ::listen(fd, 16) != 0) {
    ::close(fd);
    return E_FAIL;
  }
  s.running = true;
  s.suspended = false;
  s.hadObject = false;
  s.clsid = clsid;
  s.listenFd = fd;
  s.socketPath = path;
  s.mainThread = GetCurrentThreadId();
  s.acceptThread = std::thread([fd] {
    for (;;) {
      const int peer = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (peer < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors or memory for a moment (many hosts at once):
        // connections that end free some, so the server tries again a
        // little later instead of never taking a connection again.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          continue;
        }
        return;
      }
      // Only the user who runs the server may use it.
      if (!PeerIsSameUser(peer)) {
        ::close(peer);
        continue;
      }
      // Without a thread for it the connection is closed again.
      try {
        std::make_shared<RemoteConnection>(peer, true)->Start();
      } catch (const std::bad_alloc&) {
        ::close(peer);
      }
    }
  });
  // A server that nobody asks for an object goes away again.
  s.watchThread = std::thread([] {
    ServerState& st = Server();
    std::unique_lock<std::recursive_mutex> guard(st.mutex);
    st.watchWake.wait_for(guard, kFirstObjectTimeout, [&] { return st.hadObject || st.suspended; });
    if (!st.hadObject && st.locks.load() == 0) SuspendLocked(st);
  });
  return S_OK;
}

void CoStopLocalServer() {
  ServerState& s = Server();
  std::thread accept;
  std::thread watch;
  {
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (!s.running) return;
    if (!s.suspended) {
      s.suspended = true;
      ::shutdown(s.listenFd, SHUT_RDWR);
      ::unlink(s.socketPath.c_str());
    }
    s.watchWake.notify_all();
    accept = std::move(s.acceptThread);
    watch = std::move(s.watchThread);
  }
  if (accept.joinable()) accept.join();
  if (watch.joinable()) watch.join();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  ::close(s.listenFd);
  s.listenFd = -1;
  s.running = false;
}

int LocalServerCallsRunning() { return callThreads.load(); }

std::uint32_t CoAddRefServerProcess() { return ++Server().locks; }

std::uint32_t CoReleaseServerProcess() {
  ServerState& s = Server();
  const std::uint32_t left = --s.locks;
  if (left == 0) {
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (s.locks.load() == 0) SuspendLocked(s);
  }
  return left;
}

}  // namespace platform
