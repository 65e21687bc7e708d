/*
 * Keeps the bookkeeping of a single-process component layer: a per-thread apartment count, one
 * process-wide table of class registrations and ProgIDs guarded by one mutex, length-prefixed
 * string blocks, and streams that carry an interface reference between threads. A thread enters an
 * apartment with CoInitializeEx before it may register or create classes. CoCreateInstance goes
 * through CreateRegisteredInstance, which finds a class object in the table, asks it for
 * IClassFactory and calls CreateInstance outside the lock; only an unregistered class with
 * CLSCTX_LOCAL_SERVER falls through to the local-server path. Streams are recorded in a live list
 * so that only pointers this file made are ever cast back.
 */
#include "platform/com.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace platform {
namespace {

// The calling thread's apartment and how often it has entered it.
struct Apartment {
  // APTTYPE_CURRENT while the thread is in no apartment; entered counts successful CoInitializeEx
  // calls not yet matched by CoUninitialize.
  APTTYPE type = APTTYPE_CURRENT;
  std::uint32_t entered = 0;
};
// thread_local, so each thread has its own count and no lock is needed.
thread_local Apartment apartment;

bool InApartment() { return apartment.entered > 0; }

struct ClassRegistration {
  // Non-zero and taken from nextCookie, so it is unique among the current entries.
  std::uint32_t cookie;
  CLSID clsid;
  // Holds the reference taken in CoRegisterClassObject; CoRevokeClassObject releases it.
  IUnknown* classObject;
  // A bit mask of CLSCTX_ values; a request matches when it shares any bit with it.
  std::uint32_t context;
};

struct ComState {
  std::mutex mutex;
  std::vector<ClassRegistration> classes;
  // Starts at 1 because 0 is what CoRegisterClassObject leaves in the cookie on failure.
  std::uint32_t nextCookie = 1;
  // ProgIDs folded to upper case.
  std::map<std::u16string, CLSID> progIds;
};

// Never destroyed: a class object may be revoked by a static destructor.
ComState& State() {
  static ComState* state = new ComState;
  return *state;
}

// Only ASCII a to z are raised, so two names differing only in other letters stay distinct.
std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return folded;
}

// The stream of an interface handed between threads: it holds one reference.
class InterfaceStream final : public IStream {
 public:
  // Takes over one reference the caller already holds; references_ starts at 1 for the caller of
  // Make.
  explicit InterfaceStream(IUnknown* carried) : carried_(carried) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IStream) {
      *object = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references_; }
  // At zero the private destructor runs, which releases the carried interface and removes the
  // stream from the live list.
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

  IUnknown* Carried() const { return carried_; }

  // Compares pointer identity only, under the list's lock, so a foreign or already destroyed
  // IStream is refused before CoGetInterfaceAndReleaseStream casts it.
  static bool IsOne(IStream* stream) {
    std::lock_guard<std::mutex> lock(LiveMutex());
    for (const InterfaceStream* s : Live()) {
      if (static_cast<const IStream*>(s) == stream) return true;
    }
    return false;
  }
  static InterfaceStream* Make(IUnknown* carried) {
    auto* stream = new InterfaceStream(carried);
    std::lock_guard<std::mutex> lock(LiveMutex());
    // Recorded before the pointer is returned, so IsOne accepts it from any thread at once.
    Live().push_back(stream);
    return stream;
  }

 private:
  // Private so that only Release can end a stream.
  ~InterfaceStream() {
    carried_->Release();
    std::lock_guard<std::mutex> lock(LiveMutex());
    auto& live = Live();
    for (auto it = live.begin(); it != live.end(); ++it) {
      if (*it == this) {
        live.erase(it);
        break;
      }
    }
  }
  // Every stream made here, so that a foreign or stale pointer is refused.
  static std::vector<InterfaceStream*>& Live() {
    // Never destroyed, like State, so a stream released during static destruction still finds its
    // list and mutex.
    static auto* live = new std::vector<InterfaceStream*>;
    return *live;
  }
  static std::mutex& LiveMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
  }

  IUnknown* carried_;
  std::atomic<std::uint32_t> references_{1};
};

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads digits hex digits at text[at], true when they all are.
bool ReadHex(std::u16string_view text, std::size_t at, int digits, std::uint64_t& value) {
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const int digit = HexValue(text[at + i]);
    if (digit < 0) return false;
    value = (value << 4) | static_cast<std::uint64_t>(digit);
  }
  return true;
}

std::atomic<bool> stringAllocationFails{false};

// A string block: the byte length, then the code units, then one NUL.
constexpr std::size_t kStringPrefix = sizeof(std::uint32_t);

}  // namespace

BSTR SysAllocString(const char16_t* text) {
  if (text == nullptr) return nullptr;
  return SysAllocStringLen(text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
}

BSTR SysAllocStringLen(const char16_t* text, std::uint32_t length) {
  if (stringAllocationFails.load()) return nullptr;
  // The prefix counts bytes in 32 bits, and the block holds prefix and NUL too.
  if (length > (0xFFFFFFFFu - kStringPrefix - sizeof(char16_t)) / sizeof(char16_t)) return nullptr;
  const std::uint32_t bytes = length * static_cast<std::uint32_t>(sizeof(char16_t));
  auto* block = static_cast<unsigned char*>(std::malloc(kStringPrefix + bytes + sizeof(char16_t)));
  if (block == nullptr) return nullptr;
  // memcpy rather than a store, since the block start needs no alignment for a uint32_t.
  std::memcpy(block, &bytes, kStringPrefix);
  auto* units = reinterpret_cast<char16_t*>(block + kStringPrefix);
  if (text != nullptr) {
    std::memcpy(units, text, bytes);
  } else {
    std::memset(units, 0, bytes);
  }
  // The NUL sits after the counted length and is not part of SysStringLen.
  units[length] = u'\0';
  // The caller gets the address just past the prefix; SysFreeString and SysStringLen step back
  // kStringPrefix to reach the block.
  return units;
}

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(reinterpret_cast<unsigned char*>(text) - kStringPrefix);
}

std::uint32_t SysStringLen(BSTR text) {
  if (text == nullptr) return 0;
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(text) - kStringPrefix, kStringPrefix);
  return bytes / static_cast<std::uint32_t>(sizeof(char16_t));
}

namespace testing {
void SetStringAllocationFails(bool fails) { stringAllocationFails.store(fails); }
}  // namespace testing

HRESULT CoInitializeEx(void* reserved, std::uint32_t flags) {
  constexpr std::uint32_t known =
      COINIT_MULTITHREADED | COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE | COINIT_SPEED_OVER_MEMORY;
  if (reserved != nullptr || (flags & ~known) != 0) return E_INVALIDARG;
  // COINIT_MULTITHREADED is 0, so any flags without COINIT_APARTMENTTHREADED select the
  // multithreaded apartment.
  const APTTYPE wanted = (flags & COINIT_APARTMENTTHREADED) != 0 ? APTTYPE_STA : APTTYPE_MTA;
  if (InApartment()) {
    if (apartment.type != wanted) return RPC_E_CHANGED_MODE;
    // A nested entry of the same kind must be matched by one more CoUninitialize.
    ++apartment.entered;
    return S_FALSE;
  }
  apartment.type = wanted;
  apartment.entered = 1;
  return S_OK;
}

void CoUninitialize() {
  if (!InApartment()) return;
  // Resetting the type when the count reaches zero lets CoGetApartmentType report APTTYPE_CURRENT
  // again.
  if (--apartment.entered == 0) apartment.type = APTTYPE_CURRENT;
}

HRESULT CoGetApartmentType(APTTYPE* type, APTTYPEQUALIFIER* qualifier) {
  if (type == nullptr || qualifier == nullptr) return E_INVALIDARG;
  *type = apartment.type;
  *qualifier = APTTYPEQUALIFIER_NONE;
  // *type is written even on failure, as APTTYPE_CURRENT outside an apartment.
  return InApartment() ? S_OK : CO_E_NOTINITIALIZED;
}

HRESULT CoRegisterClassObject(const CLSID& clsid, IUnknown* classObject, std::uint32_t context, std::uint32_t /*flags*/,
                              std::uint32_t* cookie) {
  // Zeroed first so every failure leaves the cookie 0.
  if (cookie != nullptr) *cookie = 0;
  if (classObject == nullptr || cookie == nullptr) return E_INVALIDARG;
  if (!InApartment()) return CO_E_NOTINITIALIZED;
  // This reference belongs to the table entry pushed below.
  classObject->AddRef();
  ComState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  *cookie = s.nextCookie++;
  s.classes.push_back({*cookie, clsid, classObject, context});
  return S_OK;
}

HRESULT CoRevokeClassObject(std::uint32_t cookie) {
  // The entry is removed under the lock, but Release runs after it, so a class object whose
  // destructor calls back into this table does not deadlock.
  IUnknown* classObject = nullptr;
  {
    ComState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.classes.begin(); it != s.classes.end(); ++it) {
      if (it->cookie == cookie) {
        classObject = it->classObject;
        s.classes.erase(it);
        break;
      }
    }
  }
  if (classObject == nullptr) return CO_E_OBJNOTREG;
  classObject->Release();
  return S_OK;
}

namespace detail {
HRESULT CreateLocalServerInstance(const CLSID& clsid, const IID& iid, void** object);

HRESULT CreateRegisteredInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid,
                                 void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!InApartment()) return CO_E_NOTINITIALIZED;
  IUnknown* classObject = nullptr;
  {
    ComState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const ClassRegistration& r : s.classes) {
      // The first entry in registration order whose context shares a bit wins: one registered with
      // CLSCTX_INPROC_SERVER (0x1) matches a request for CLSCTX_ALL (0x17).
      if (r.clsid == clsid && (r.context & context) != 0) {
        classObject = r.classObject;
        // Taken under the lock so the object stays alive after the lock drops, even if another
        // thread revokes it meanwhile.
        classObject->AddRef();
        break;
      }
    }
  }
  if (classObject == nullptr) return REGDB_E_CLASSNOTREG;
  // The class object is called without the table's lock: it may create or
  // register further classes itself.
  IClassFactory* factory = nullptr;
  HRESULT hr = classObject->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&factory));
  classObject->Release();
  if (FAILED(hr)) return hr;
  if (factory == nullptr) return E_NOINTERFACE;
  hr = factory->CreateInstance(outer, iid, object);
  factory->Release();
  // Cleared on failure whatever the factory wrote, keeping the promise that *object is null on
  // every failure.
  if (FAILED(hr)) *object = nullptr;
  return hr;
}
}  // namespace detail

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid, void** object) {
  const HRESULT hr = detail::CreateRegisteredInstance(clsid, outer, context, iid, object);
  // A class that no object of this process serves may have a local server.
  if (hr != REGDB_E_CLASSNOTREG || (context & CLSCTX_LOCAL_SERVER) == 0) return hr;
  // The local-server path cannot aggregate, so an outer object is refused there.
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return detail::CreateLocalServerInstance(clsid, iid, object);
}

HRESULT CoMarshalInterThreadInterfaceInStream(const IID& iid, IUnknown* object, IStream** stream) {
  if (stream == nullptr || object == nullptr) return E_INVALIDARG;
  *stream = nullptr;
  IUnknown* carried = nullptr;
  // The reference QueryInterface adds becomes the stream's own and is released when the stream is
  // destroyed.
  const HRESULT hr = object->QueryInterface(iid, reinterpret_cast<void**>(&carried));
  if (FAILED(hr)) return hr;
  if (carried == nullptr) return E_NOINTERFACE;
  *stream = InterfaceStream::Make(carried);
  return S_OK;
}

HRESULT CoGetInterfaceAndReleaseStream(IStream* stream, const IID& iid, void** object) {
  if (object != nullptr) *object = nullptr;
  if (stream == nullptr || !InterfaceStream::IsOne(stream)) return E_INVALIDARG;
  auto* ours = static_cast<InterfaceStream*>(stream);
  HRESULT hr = E_POINTER;
  // QueryInterface adds a reference for the caller; the stream's Release then drops the carried
  // one, and it runs whether or not the query succeeded or object was null.
  if (object != nullptr) hr = ours->Carried()->QueryInterface(iid, object);
  ours->Release();
  return hr;
}

HRESULT CLSIDFromString(const char16_t* text, CLSID* clsid) {
  if (text == nullptr || clsid == nullptr) return E_INVALIDARG;
  const std::u16string_view t(text);
  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
  if (t.size() != 38 || t[0] != u'{' || t[9] != u'-' || t[14] != u'-' || t[19] != u'-' || t[24] != u'-' ||
      t[37] != u'}') {
    return CO_E_CLASSSTRING;
  }
  CLSID result{};
  std::uint64_t value = 0;
  if (!ReadHex(t, 1, 8, value)) return CO_E_CLASSSTRING;
  result.Data1 = static_cast<std::uint32_t>(value);
  if (!ReadHex(t, 10, 4, value)) return CO_E_CLASSSTRING;
  result.Data2 = static_cast<std::uint16_t>(value);
  if (!ReadHex(t, 15, 4, value)) return CO_E_CLASSSTRING;
  result.Data3 = static_cast<std::uint16_t>(value);
  // Positions of the eight two-digit bytes: two before the dash at 24, six after it, each two
  // units apart.
  static constexpr std::size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (int i = 0; i < 8; ++i) {
    if (!ReadHex(t, kByteAt[i], 2, value)) return CO_E_CLASSSTRING;
    result.Data4[i] = static_cast<std::uint8_t>(value);
  }
  *clsid = result;
  return S_OK;
}

namespace {

// The class the registry store names for a ProgID (HKEY_CLASSES_ROOT\<ProgID>\CLSID),
// as an installed server registered it.
HRESULT RegisteredProgIdClass(std::u16string_view progId, CLSID* clsid) {
  std::string key;
  for (char16_t c : progId) {
    // A ProgID is a plain name: nothing that would lead to another key.
    if (c <= u' ' || c >= 0x7F || c == u'\\') return CO_E_CLASSSTRING;
    key += static_cast<char>(c);
  }
  if (key.empty() || key.size() > 255) return CO_E_CLASSSTRING;
  key += "\\CLSID";
  HKEY handle = nullptr;
  // A ProgID without that key yields CO_E_CLASSSTRING, the same as a malformed name.
  if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0) return CO_E_CLASSSTRING;
  char buffer[64] = {};
  // One byte less than the zeroed buffer, so the text is NUL-terminated even if the value fills
  // the room.
  std::uint32_t size = sizeof buffer - 1;
  std::uint32_t type = 0;
  const LSTATUS status =
      RegQueryValueEx(handle, nullptr, nullptr, &type, reinterpret_cast<std::uint8_t*>(buffer), &size);
  RegCloseKey(handle);
  if (status != 0 || type != REG_SZ) return CO_E_CLASSSTRING;
  std::u16string text;
  // Each byte becomes one code unit; CLSIDFromString then refuses anything that is not exactly the
  // 38-unit form.
  for (std::uint32_t i = 0; i < size && buffer[i] != '\0'; ++i) text += static_cast<char16_t>(buffer[i]);
  return CLSIDFromString(text.c_str(), clsid);
}

}  // namespace

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  {
    ComState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The in-process table is consulted first; its lock is dropped before the registry is read.
    auto it = s.progIds.find(Folded(progId));
    if (it != s.progIds.end()) {
      *clsid = it->second;
      return S_OK;
    }
  }
  return RegisteredProgIdClass(progId, clsid);
}

HRESULT RegisterProgID(std::u16string_view progId, const CLSID& clsid) {
  if (progId.empty()) return E_INVALIDARG;
  ComState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Keyed by the folded name, so "Foo.Bar" and "FOO.BAR" share one entry and a later call replaces
  // the class.
  s.progIds[Folded(progId)] = clsid;
  return S_OK;
}

HRESULT UnregisterProgID(std::u16string_view progId) {
  ComState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // erase returns the number removed, 0 or 1 for a map.
  return s.progIds.erase(Folded(progId)) != 0 ? S_OK : S_FALSE;
}

}  // namespace platform
