// The component-object layer, as far as the servers need it so far:
// HRESULTs, GUIDs, strings of the automation layer (BSTRs), reference-counted
// interfaces, apartments per thread, in-process class registration and
// creation, and handing an interface from one thread to another.
//
// Everything lives in one process and every apartment here can call an
// object directly, so a "marshalled" interface is the same pointer carried in
// a stream object; what the layer keeps is the bookkeeping the callers rely
// on: a thread must have entered an apartment before it creates objects, an
// apartment is entered as many times as it is left, references are counted.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/locale.h"

namespace platform {

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3u);
inline constexpr HRESULT CO_E_OBJNOTREG = static_cast<HRESULT>(0x800401FBu);
// Late-bound calls that the object cannot serve.
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = static_cast<HRESULT>(0x8002802Bu);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
  friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IStream = {0x0000000C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Strings of the automation layer: UTF-16 text with its length in bytes in
// the 32 bits before the first code unit and one NUL code unit after the
// last. The text may hold NULs of its own; its length is the prefix, not the
// first NUL. A null BSTR is a valid empty string for every call below. The
// blocks come from this library, so one module may free what another made.
using BSTR = char16_t*;

// A copy of a NUL-terminated text; null for a null text or when memory runs
// out.
BSTR SysAllocString(const char16_t* text);
// A string of length code units copied from text, or filled with NULs when
// text is null; null when memory runs out or the length is too large for the
// prefix.
BSTR SysAllocStringLen(const char16_t* text, std::uint32_t length);
// Frees a string made above; nothing happens for null.
void SysFreeString(BSTR text);
// The length in code units (from the prefix); 0 for null.
std::uint32_t SysStringLen(BSTR text);

// Interfaces keep the slot order of the facility; an object is destroyed by
// its own Release, never through an interface pointer.
class IUnknown {
 public:
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// Late-bound calls; the argument types and type information are declared in
// automation.h.
struct ITypeInfo;
struct DISPPARAMS;
struct VARIANT;
struct EXCEPINFO;
using DISPID = std::int32_t;
inline constexpr DISPID DISPID_UNKNOWN = -1;

class IDispatch : public IUnknown {
 public:
  virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(std::uint32_t index, LCID locale, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(const IID& iid, char16_t** names, std::uint32_t count, LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, const IID& iid, LCID locale, std::uint16_t flags, DISPPARAMS* parameters,
                         VARIANT* result, EXCEPINFO* exception, std::uint32_t* argumentError) = 0;

 protected:
  ~IDispatch() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// The stream that carries an interface from one thread to another. Only
// CoMarshalInterThreadInterfaceInStream makes one, and only
// CoGetInterfaceAndReleaseStream reads it.
class IStream : public IUnknown {
 protected:
  ~IStream() = default;
};

// Apartments.
inline constexpr std::uint32_t COINIT_MULTITHREADED = 0x0;
inline constexpr std::uint32_t COINIT_APARTMENTTHREADED = 0x2;
inline constexpr std::uint32_t COINIT_DISABLE_OLE1DDE = 0x4;
inline constexpr std::uint32_t COINIT_SPEED_OVER_MEMORY = 0x8;

enum APTTYPE : std::int32_t { APTTYPE_CURRENT = -1, APTTYPE_STA = 0, APTTYPE_MTA = 1 };
enum APTTYPEQUALIFIER : std::int32_t { APTTYPEQUALIFIER_NONE = 0 };

// Enters the calling thread into an apartment: the multithreaded one, or a
// single-threaded one with COINIT_APARTMENTTHREADED. S_OK the first time,
// S_FALSE when the thread is already in that kind of apartment (it must
// then be left once more), RPC_E_CHANGED_MODE when it is in the other kind,
// E_INVALIDARG for unknown flags. reserved must be null.
HRESULT CoInitializeEx(void* reserved, std::uint32_t flags);
// Leaves the apartment once; the thread is out of it after as many calls as
// successful CoInitializeEx calls. Nothing happens on a thread that is in no
// apartment.
void CoUninitialize();
// The calling thread's apartment; CO_E_NOTINITIALIZED (type APTTYPE_CURRENT)
// when it is in none.
HRESULT CoGetApartmentType(APTTYPE* type, APTTYPEQUALIFIER* qualifier);

// Class contexts and registration flags.
inline constexpr std::uint32_t CLSCTX_INPROC_SERVER = 0x1;
inline constexpr std::uint32_t CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr std::uint32_t CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr std::uint32_t CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr std::uint32_t CLSCTX_ALL = 0x17;
inline constexpr std::uint32_t REGCLS_SINGLEUSE = 0x0;
inline constexpr std::uint32_t REGCLS_MULTIPLEUSE = 0x1;

// Makes a class creatable in this process through its class object (which
// must answer IClassFactory) in the given contexts; the layer holds a
// reference until CoRevokeClassObject. The caller must be in an apartment.
// The cookie is non-zero.
HRESULT CoRegisterClassObject(const CLSID& clsid, IUnknown* classObject, std::uint32_t context, std::uint32_t flags,
                              std::uint32_t* cookie);
// Withdraws a registration; CO_E_OBJNOTREG for an unknown cookie.
HRESULT CoRevokeClassObject(std::uint32_t cookie);
// Creates an object of a registered class and asks it for iid: *object is
// null on every failure. CO_E_NOTINITIALIZED when the caller is in no
// apartment, REGDB_E_CLASSNOTREG when no class object is registered for the
// class in any of the contexts, otherwise the result of the class object's
// CreateInstance. With CLSCTX_LOCAL_SERVER, a class that no class object of
// this process serves is looked for as a local server (com_remote.h).
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid, void** object);

// Puts the object's iid interface into a new stream for another thread.
HRESULT CoMarshalInterThreadInterfaceInStream(const IID& iid, IUnknown* object, IStream** stream);
// Takes the iid interface out of a stream made by the call above and releases
// the stream, also when it fails. E_INVALIDARG for a null stream or one that
// this layer did not make.
HRESULT CoGetInterfaceAndReleaseStream(IStream* stream, const IID& iid, void** object);

// Reads a class identifier written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
// (hex digits in either case); CO_E_CLASSSTRING for any other text,
// E_INVALIDARG for null arguments.
HRESULT CLSIDFromString(const char16_t* text, CLSID* clsid);
// The class of a ProgID registered with RegisterProgID (compared without
// letter case, A to Z), else the one the registry store gives it
// (HKEY_CLASSES_ROOT\<ProgID>\CLSID, as a server's registration writes it);
// CO_E_CLASSSTRING when neither knows it.
HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);
// Records the class of a ProgID for CLSIDFromProgID in this process,
// replacing an earlier one; an empty ProgID is refused with E_INVALIDARG.
HRESULT RegisterProgID(std::u16string_view progId, const CLSID& clsid);
// Forgets a ProgID: S_OK, or S_FALSE when it was not registered.
HRESULT UnregisterProgID(std::u16string_view progId);

namespace testing {
// While set, every SysAllocString and SysAllocStringLen fails (returns null),
// as when memory runs out.
void SetStringAllocationFails(bool fails);
}  // namespace testing

}  // namespace platform
