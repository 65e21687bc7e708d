// Local servers: objects of another process of the same user, reached over
// a Unix-domain socket.
//
// CoCreateInstance asked for CLSCTX_LOCAL_SERVER, when no class object of
// the process serves the class, finds the server's executable in the
// registry store (HKEY_CLASSES_ROOT\CLSID\{clsid}\LocalServer32), connects to
// the running server or starts it with "-Embedding" and waits for it, and
// returns a proxy. Every call on a proxy crosses to the server; interface
// arguments travel the other way as proxies of the caller's objects, so a
// server can call back into its host while a call is running.
//
// The sockets live in a private folder: the one ZR_COM_DIR names, else
// "zeroruv-com" in XDG_RUNTIME_DIR, else /tmp/zeroruv-com-<uid>. The folder
// must belong to the user and allow nobody else in (mode 0700); both ends
// check that the peer runs as the same user.
//
// Protocol (version 1), little-endian: a 16-byte header (magic "ZRPC",
// version byte, kind byte, two zero bytes, call number, payload length) and
// the payload. Kinds: create (the IID), call (object number, method number,
// arguments), query-interface (object number, IID), release (object number;
// no reply) and reply (HRESULT, results). An argument is a tagged value: a
// 32-bit number, a string (null flag, length, UTF-16 units) or an interface
// (object number of the sender's object and its IID, 0 for null). A payload
// above 64 MiB, a wrong magic, version or kind ends the connection; a call
// whose arguments do not read back is answered with RPC_E_INVALID_DATA.
//
// A proxy whose server has gone answers RPC_E_DISCONNECTED, and every call
// waiting on it ends with that result at once. A server runs at most 256
// calls at once and refuses more with RPC_E_SERVERCALL_RETRYLATER; it gives
// a host that stops reading or answering its calls back ZR_COM_PEER_TIMEOUT
// seconds (60 by default), then drops its connection (RPC_E_TIMEOUT). The
// objects of a dropped connection are released, also those made for a
// request that was still running.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com.h"

namespace platform {

inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108u);
inline constexpr HRESULT RPC_E_INVALID_DATA = static_cast<HRESULT>(0x8001000Fu);
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<HRESULT>(0x80080005u);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);
inline constexpr HRESULT RPC_E_TIMEOUT = static_cast<HRESULT>(0x8001011Fu);
inline constexpr HRESULT RPC_E_SERVERCALL_RETRYLATER = static_cast<HRESULT>(0x8001010Au);

inline constexpr std::uint32_t kRemoteMaxPayload = 64u * 1024u * 1024u;

class RemoteConnection;

// Arguments or results of one call, being written.
class CallWriter {
 public:
  explicit CallWriter(std::shared_ptr<RemoteConnection> connection) : connection_(std::move(connection)) {}
  void Int(std::int32_t value);
  void String(BSTR text);
  // Exports the object (iid interface) to the peer; null writes a null.
  void Interface(IUnknown* object, const IID& iid);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::shared_ptr<RemoteConnection> connection_;
  std::string bytes_;
};

// Arguments or results of one call, being read. Every read returns false
// when the data do not hold the value asked for; nothing is owed then.
class CallReader {
 public:
  CallReader(std::shared_ptr<RemoteConnection> connection, std::string bytes)
      : connection_(std::move(connection)), bytes_(std::move(bytes)) {}
  bool Int(std::int32_t& value);
  // A new string that the caller frees.
  bool String(BSTR& text);
  // A proxy of the peer's object holding one reference, or null.
  bool Interface(const IID& iid, void** object);
  bool AtEnd() const { return at_ == bytes_.size(); }
  // Untagged bytes (the object number of a create or query answer).
  bool Raw(void* into, std::size_t size) { return Take(into, size); }

 private:
  bool Take(void* into, std::size_t size);
  std::shared_ptr<RemoteConnection> connection_;
  std::string bytes_;
  std::size_t at_ = 0;
};

// The peer's object behind a proxy: one reference on the peer, dropped when
// this is destroyed.
class RemoteObject {
 public:
  RemoteObject(std::shared_ptr<RemoteConnection> connection, std::uint64_t id, const IID& iid);
  ~RemoteObject();
  RemoteObject(const RemoteObject&) = delete;
  RemoteObject& operator=(const RemoteObject&) = delete;

  const std::shared_ptr<RemoteConnection>& Connection() const { return connection_; }
  // Calls method with the arguments; the results are read from *results
  // (made for every answered call). RPC_E_DISCONNECTED when the peer has gone.
  HRESULT Call(std::uint32_t method, const CallWriter& arguments, std::unique_ptr<CallReader>* results);
  // The peer object's iid interface as a new proxy.
  HRESULT QueryInterface(const IID& iid, void** object);

 private:
  std::shared_ptr<RemoteConnection> connection_;
  std::uint64_t id_;
  IID iid_;
};

// Per interface: the proxy maker (a new proxy with one reference, owning the
// remote object) and the stub that runs a call on a real object, reading the
// arguments and writing the results; a stub that cannot read its arguments
// returns RPC_E_INVALID_DATA without calling.
using ProxyMaker = IUnknown* (*)(std::unique_ptr<RemoteObject> remote);
using StubInvoker = HRESULT (*)(IUnknown* object, std::uint32_t method, CallReader& arguments, CallWriter& results);
HRESULT RegisterInterfaceMarshaller(const IID& iid, ProxyMaker proxy, StubInvoker stub);

// The private folder of the sockets (native path, created when missing);
// empty when it cannot be made private.
std::string LocalServerFolder();
// Why LocalServerFolder is empty, in words naming the folder (another
// user's, open to others, not a folder, not creatable); empty when it is
// usable.
std::string LocalServerFolderProblem();
// The socket the server of the class started from the executable listens
// on, in the folder above.
std::string LocalServerSocket(const std::string& folder, const CLSID& clsid, const std::string& executable);
// The text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::string GuidText(const GUID& guid);

// The server side: listens for the class, creating objects through the class
// object the process has registered. Stopping closes the listening socket
// and removes it; connections already made keep being served.
HRESULT CoStartLocalServer(const CLSID& clsid);
void CoStopLocalServer();

// How many calls the local servers of this process are running now, on all
// their connections (a test waits for them to end).
int LocalServerCallsRunning();

// The lock that keeps a server process alive: objects take one each. When
// it falls back to 0 while a local server runs, WM_QUIT goes to the thread
// that started it.
std::uint32_t CoAddRefServerProcess();
std::uint32_t CoReleaseServerProcess();

}  // namespace platform
