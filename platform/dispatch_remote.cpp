/*
 * Carries IDispatch calls between processes over a local-server connection. On the calling side,
 * DispatchProxy hands each IDispatch method to a Remote* function: that function writes the
 * arguments into a CallWriter, sends them through RemoteObject::Call under a dispatch method
 * number, and reads the reply with Answer and a CallReader. On the serving side, ServeDispatchCall
 * reads the same layout, calls the real object, and writes the object's HRESULT followed by the
 * results, so the writer and reader on each side must keep the same field order. VARIANTs travel
 * as a tag followed by a payload, GUIDs as four integers, and type information as a flattened
 * InterfaceDescription that CreateTypeInfo rebuilds on the caller's side. The proxy and stub pair
 * is registered for IID_IDispatch while static objects are initialised.
 */
#include "platform/dispatch_remote.h"

#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Each call answers S_OK on the connection when it reached the object; the
// object's own HRESULT travels first in the results, so that what a failed
// call reports (the argument at fault, the exception) crosses too.

void WriteGuid(CallWriter& out, const GUID& guid) {
  // The 16 GUID bytes are packed into four 32-bit integers, and ReadGuid must read them back in
  // the same order. For example, Data2=0x1234 with Data3=0xABCD travels as 0xABCD1234.
  out.Int(static_cast<std::int32_t>(guid.Data1));
  out.Int(static_cast<std::int32_t>(guid.Data2 | (static_cast<std::uint32_t>(guid.Data3) << 16)));
  std::uint32_t low = 0, high = 0;
  for (int i = 0; i < 4; ++i) {
    // Byte i goes to bits 8*i, so Data4[0] is the lowest byte of low and Data4[4] is the lowest
    // byte of high.
    low |= static_cast<std::uint32_t>(guid.Data4[i]) << (8 * i);
    high |= static_cast<std::uint32_t>(guid.Data4[4 + i]) << (8 * i);
  }
  out.Int(static_cast<std::int32_t>(low));
  out.Int(static_cast<std::int32_t>(high));
}

// Inverse of WriteGuid. guid is assigned only after all four integers have been read, so a short
// read leaves it untouched.
bool ReadGuid(CallReader& in, GUID& guid) {
  std::int32_t a = 0, b = 0, low = 0, high = 0;
  if (!in.Int(a) || !in.Int(b) || !in.Int(low) || !in.Int(high)) return false;
  guid.Data1 = static_cast<std::uint32_t>(a);
  guid.Data2 = static_cast<std::uint16_t>(static_cast<std::uint32_t>(b) & 0xFFFF);
  guid.Data3 = static_cast<std::uint16_t>(static_cast<std::uint32_t>(b) >> 16);
  for (int i = 0; i < 4; ++i) {
    guid.Data4[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(low) >> (8 * i));
    guid.Data4[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(high) >> (8 * i));
  }
  return true;
}

// A string the reader made, freed unless taken.
struct OwnedString {
  // Holds a BSTR filled by CallReader::String and frees it when it goes out of scope, so early
  // returns in the readers do not leak it.
  BSTR text = nullptr;
  ~OwnedString() { SysFreeString(text); }
  // Copies SysStringLen units, so the length comes from the string itself rather than from a
  // terminator.
  std::u16string Text() const { return std::u16string(text == nullptr ? u"" : text, SysStringLen(text)); }
  // Hands ownership to the caller and leaves null behind, so the destructor no longer frees the
  // string.
  BSTR Take() { return std::exchange(text, nullptr); }
};

// A new BSTR holding the view's units, which the caller frees; the length is narrowed to 32 bits.
BSTR Copy(std::u16string_view text) { return SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size())); }

// Writes a value (followed through VT_BYREF); false for a type that does not
// cross, and then nothing is written.
bool WriteVariant(CallWriter& out, const VARIANT& given, int depth = 0) {
  // The writer works on a copy so that the caller's VARIANT is never changed, and the copy can be
  // cleared once its value has been written.
  VARIANT value;
  VariantInit(&value);
  if ((given.vt & VT_BYREF) != 0) {
    // A chain of VT_BYREF|VT_VARIANT values is followed at most 16 levels deep; a deeper chain, or
    // a null pointer, counts as a type that cannot cross.
    if (given.byref == nullptr || depth > 16) return false;
    if (given.vt == (VT_BYREF | VT_VARIANT)) return WriteVariant(out, *given.pvarVal, depth + 1);
    const VARTYPE base = static_cast<VARTYPE>(given.vt & ~VT_BYREF);
    // Other by-reference types are turned into their base type. For example, VT_BYREF|VT_I4
    // becomes VT_I4 holding the value it points to.
    if (FAILED(VariantChangeType(&value, &given, 0, base))) return false;
  } else if (FAILED(VariantCopy(&value, &given))) {
    return false;
  }
  bool written = true;
  // Each case writes the tag and then its payload. Any type not listed here (for example VT_R8 or
  // arrays) falls to default and writes nothing, and ReadVariant accepts exactly these same tags.
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: out.Int(value.vt); break;
    case VT_I2:
      out.Int(value.vt);
      out.Int(value.iVal);
      break;
    case VT_BOOL:
      out.Int(value.vt);
      out.Int(value.boolVal);
      break;
    case VT_I4:
    case VT_INT:
    // VT_INT and VT_UI4 travel as the raw bits of lVal, so a VT_UI4 above INT32_MAX crosses as a
    // negative number and reads back with the same bits.
    case VT_UI4:
    case VT_ERROR:
      out.Int(value.vt);
      out.Int(value.lVal);
      break;
    case VT_BSTR:
      out.Int(value.vt);
      out.String(value.bstrVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      IUnknown* object = value.vt == VT_DISPATCH ? value.pdispVal : value.punkVal;
      if (object != nullptr) {
        // Only IDispatch crosses: an object without it cannot be sent.
        void* dispatch = nullptr;
        // The query only checks that IDispatch is supported; its reference is dropped at once, and
        // the object is then exported under IID_IDispatch. A null object is still written, as the
        // tag followed by a null interface.
        if (FAILED(object->QueryInterface(IID_IDispatch, &dispatch)) || dispatch == nullptr) {
          written = false;
          break;
        }
        static_cast<IDispatch*>(dispatch)->Release();
      }
      out.Int(value.vt);
      out.Interface(object, IID_IDispatch);
      break;
    }
    default: written = false; break;
  }
  // Releases the string or interface reference that VariantCopy or VariantChangeType placed in the
  // copy.
  VariantClear(&value);
  return written;
}

// The value is initialised first and vt is set only at the end, so after any failed read the value
// is VT_EMPTY and clearing it does nothing harmful.
bool ReadVariant(CallReader& in, VARIANT& value) {
  VariantInit(&value);
  std::int32_t type = 0;
  std::int32_t number = 0;
  if (!in.Int(type)) return false;
  switch (type) {
    case VT_EMPTY:
    case VT_NULL: value.vt = static_cast<VARTYPE>(type); return true;
    case VT_I2:
      // VT_I2 accepts only -32768..32767; for example, 40000 is rejected instead of being wrapped.
      if (!in.Int(number) || number < INT16_MIN || number > INT16_MAX) return false;
      value.iVal = static_cast<std::int16_t>(number);
      break;
    case VT_BOOL:
      if (!in.Int(number)) return false;
      // Any nonzero number becomes VARIANT_TRUE, so the value read back is always one of the two
      // canonical booleans.
      value.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case VT_I4:
    case VT_INT:
    case VT_UI4:
    case VT_ERROR:
      if (!in.Int(number)) return false;
      value.lVal = number;
      break;
    case VT_BSTR:
      if (!in.String(value.bstrVal)) return false;
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      void* object = nullptr;
      // Both tags arrive as an IDispatch proxy, or as null. For VT_UNKNOWN that same pointer is
      // stored in punkVal, which is valid because IDispatch derives from IUnknown.
      if (!in.Interface(IID_IDispatch, &object)) return false;
      IDispatch* dispatch = static_cast<IDispatch*>(object);
      if (type == VT_DISPATCH) {
        value.pdispVal = dispatch;
      } else {
        value.punkVal = dispatch;
      }
      break;
    }
    default: return false;
  }
  value.vt = static_cast<VARTYPE>(type);
  return true;
}

// The fields are written in the exact order ReadDescription reads them. Each text is copied into a
// temporary BSTR for CallWriter::String and freed after it has been written.
void WriteDescription(CallWriter& out, const InterfaceDescription& d) {
  out.Int(d.majorVersion);
  out.Int(d.minorVersion);
  out.Int(d.flags);
  WriteGuid(out, d.iid);
  BSTR name = Copy(d.name), help = Copy(d.help);
  out.String(name);
  out.String(help);
  SysFreeString(name);
  SysFreeString(help);
  // Each list is preceded by its count, so the reader can check the count before looping.
  out.Int(static_cast<std::int32_t>(d.members.size()));
  for (const MemberDescription& m : d.members) {
    out.Int(m.id);
    out.Int(m.kind);
    out.Int(m.slot);
    BSTR memberName = Copy(m.name), memberHelp = Copy(m.help);
    out.String(memberName);
    out.String(memberHelp);
    SysFreeString(memberName);
    SysFreeString(memberHelp);
    out.Int(static_cast<std::int32_t>(m.parameters.size()));
    for (const ParameterDescription& p : m.parameters) {
      BSTR parameterName = Copy(p.name);
      out.String(parameterName);
      SysFreeString(parameterName);
      out.Int(p.type);
      out.Int(p.flags);
    }
  }
}

// Member counts are limited to 0..0xFFFF and parameter counts to kMaxRemoteDispatchItems, and kind
// must be one of the four INVOKEKIND values. If reading fails, d may already hold the iid and some
// members, so the caller discards it.
bool ReadDescription(CallReader& in, InterfaceDescription& d) {
  std::int32_t major = 0, minor = 0, flags = 0, members = 0;
  OwnedString name, help;
  if (!in.Int(major) || !in.Int(minor) || !in.Int(flags) || !ReadGuid(in, d.iid) || !in.String(name.text) ||
      !in.String(help.text) || !in.Int(members) || members < 0 || members > 0xFFFF) {
    return false;
  }
  // The numbers are narrowed to 16 bits by keeping their low halves.
  d.majorVersion = static_cast<std::uint16_t>(major);
  d.minorVersion = static_cast<std::uint16_t>(minor);
  d.flags = static_cast<std::uint16_t>(flags);
  d.name = name.Text();
  d.help = help.Text();
  for (std::int32_t i = 0; i < members; ++i) {
    MemberDescription m;
    std::int32_t id = 0, kind = 0, slot = 0, parameters = 0;
    OwnedString memberName, memberHelp;
    if (!in.Int(id) || !in.Int(kind) || !in.Int(slot) || !in.String(memberName.text) || !in.String(memberHelp.text) ||
        !in.Int(parameters) || parameters < 0 || parameters > static_cast<std::int32_t>(kMaxRemoteDispatchItems) ||
        (kind != INVOKE_FUNC && kind != INVOKE_PROPERTYGET && kind != INVOKE_PROPERTYPUT &&
         kind != INVOKE_PROPERTYPUTREF)) {
      return false;
    }
    m.id = id;
    m.kind = static_cast<INVOKEKIND>(kind);
    m.slot = static_cast<std::int16_t>(slot);
    m.name = memberName.Text();
    m.help = memberHelp.Text();
    for (std::int32_t p = 0; p < parameters; ++p) {
      OwnedString parameterName;
      std::int32_t type = 0, parameterFlags = 0;
      if (!in.String(parameterName.text) || !in.Int(type) || !in.Int(parameterFlags)) return false;
      // The parameter type is taken as a VARTYPE without checking it against the types
      // WriteVariant supports.
      m.parameters.push_back(
          {parameterName.Text(), static_cast<VARTYPE>(type), static_cast<std::uint16_t>(parameterFlags)});
    }
    d.members.push_back(std::move(m));
  }
  return true;
}

// Reads the object's HRESULT that leads a result.
HRESULT Answer(HRESULT transport, const std::unique_ptr<CallReader>& results, HRESULT& object) {
  if (FAILED(transport)) return transport;
  std::int32_t hr = 0;
  if (results == nullptr || !results->Int(hr)) return RPC_E_INVALID_DATA;
  object = hr;
  return S_OK;
}

// --- The marshaller of IDispatch itself -------------------------------------------------

class DispatchProxy final : public IDispatch {
 public:
  // Owns the peer object. The reference count starts at 1, matching the ProxyMaker rule that a new
  // proxy holds one reference.
  explicit DispatchProxy(std::unique_ptr<RemoteObject> remote) : remote_(std::move(remote)) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IUnknown and IDispatch are answered locally without a round trip; every other IID goes to
    // the peer and yields a new proxy.
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    return remote_->QueryInterface(iid, object);
  }
  std::uint32_t AddRef() override { return ++references_; }
  // The destructor is private, so only Release deletes the proxy. Deleting it destroys remote_,
  // which drops the reference held on the peer.
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(std::uint32_t* count) override { return RemoteGetTypeInfoCount(*remote_, count); }
  HRESULT GetTypeInfo(std::uint32_t index, LCID locale, ITypeInfo** info) override {
    return RemoteGetTypeInfo(*remote_, index, locale, info);
  }
  HRESULT GetIDsOfNames(const IID& iid, char16_t** names, std::uint32_t count, LCID locale, DISPID* ids) override {
    return RemoteGetIDsOfNames(*remote_, iid, names, count, locale, ids);
  }
  HRESULT Invoke(DISPID id, const IID& iid, LCID locale, std::uint16_t flags, DISPPARAMS* parameters, VARIANT* result,
                 EXCEPINFO* exception, std::uint32_t* argumentError) override {
    return RemoteInvoke(*remote_, id, iid, locale, flags, parameters, result, exception, argumentError);
  }

 private:
  ~DispatchProxy() = default;
  std::unique_ptr<RemoteObject> remote_;
  std::atomic<std::uint32_t> references_{1};
};

IUnknown* MakeDispatchProxy(std::unique_ptr<RemoteObject> remote) {
  // If allocation fails, the constructor never runs, and remote is destroyed when this function
  // returns, which releases the peer object.
  return new (std::nothrow) DispatchProxy(std::move(remote));
}

HRESULT DispatchStub(IUnknown* object, std::uint32_t method, CallReader& in, CallWriter& out) {
  return ServeDispatchCall(static_cast<IDispatch*>(object), method, in, out);
}

const bool registered = [] {
  // Runs during dynamic initialisation of this file's statics, so the IDispatch pair is registered
  // without any explicit call.
  RegisterInterfaceMarshaller(IID_IDispatch, MakeDispatchProxy, DispatchStub);
  return true;
}();

}  // namespace

HRESULT RemoteGetTypeInfoCount(RemoteObject& remote, std::uint32_t* count) {
  // The count is zeroed first, so a failed call leaves 0. The count is read only when the object
  // succeeded, and a negative count is treated as corrupt data.
  if (count == nullptr) return E_INVALIDARG;
  *count = 0;
  std::unique_ptr<CallReader> results;
  HRESULT hr = S_OK;
  const HRESULT transport =
      Answer(remote.Call(kDispatchMethodTypeInfoCount, CallWriter(remote.Connection()), &results), results, hr);
  if (FAILED(transport)) return transport;
  std::int32_t n = 0;
  if (SUCCEEDED(hr) && (!results->Int(n) || n < 0)) return RPC_E_INVALID_DATA;
  *count = static_cast<std::uint32_t>(n);
  return hr;
}

HRESULT RemoteGetTypeInfo(RemoteObject& remote, std::uint32_t index, LCID locale, ITypeInfo** info) {
  if (info == nullptr) return E_INVALIDARG;
  *info = nullptr;
  CallWriter a(remote.Connection());
  // Index and locale travel as 32-bit numbers and are cast back to their own types on the server.
  a.Int(static_cast<std::int32_t>(index));
  a.Int(static_cast<std::int32_t>(locale));
  std::unique_ptr<CallReader> results;
  HRESULT hr = S_OK;
  const HRESULT transport = Answer(remote.Call(kDispatchMethodTypeInfo, a, &results), results, hr);
  if (FAILED(transport)) return transport;
  if (FAILED(hr)) return hr;
  try {
    auto description = std::make_shared<InterfaceDescription>();
    // Every byte of the reply must be consumed, so trailing data counts as corrupt. make_shared
    // can throw, which the catch below turns into E_OUTOFMEMORY.
    if (!ReadDescription(*results, *description) || !results->AtEnd()) return RPC_E_INVALID_DATA;
    return CreateTypeInfo(std::move(description), info);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT RemoteGetIDsOfNames(RemoteObject& remote, const IID& iid, char16_t** names, std::uint32_t count, LCID locale,
                            DISPID* ids) {
  // A count of 0 returns S_OK without crossing and before the null checks. The server rejects
  // count<=0 anyway, so such a call is never sent.
  if (count == 0) return S_OK;
  if (names == nullptr || ids == nullptr) return E_INVALIDARG;
  if (count > kMaxRemoteDispatchItems) return E_INVALIDARG;
  CallWriter a(remote.Connection());
  WriteGuid(a, iid);
  a.Int(static_cast<std::int32_t>(locale));
  a.Int(static_cast<std::int32_t>(count));
  for (std::uint32_t i = 0; i < count; ++i) {
    // A null name crosses as a null string and is unknown there.
    BSTR name = names[i] == nullptr ? nullptr : SysAllocString(names[i]);
    if (names[i] != nullptr && name == nullptr) return E_OUTOFMEMORY;
    a.String(name);
    SysFreeString(name);
  }
  std::unique_ptr<CallReader> results;
  HRESULT hr = S_OK;
  const HRESULT transport = Answer(remote.Call(kDispatchMethodIDsOfNames, a, &results), results, hr);
  if (FAILED(transport)) return transport;
  // The ids are read into a temporary and copied out only after the whole reply checks out, so a
  // malformed reply leaves the caller's ids untouched. The server writes every id even when the
  // object failed, so ids are filled for failures such as an unknown name too.
  std::vector<DISPID> answered(count, DISPID_UNKNOWN);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!results->Int(answered[i])) return RPC_E_INVALID_DATA;
  }
  if (!results->AtEnd()) return RPC_E_INVALID_DATA;
  for (std::uint32_t i = 0; i < count; ++i) ids[i] = answered[i];
  return hr;
}

// Validates the DISPPARAMS and then writes, in this order: id, iid, locale, flags, argument count,
// arguments, named count, named ids and the result flag. This order must match what
// ServeDispatchCall reads.
HRESULT RemoteInvoke(RemoteObject& remote, DISPID id, const IID& iid, LCID locale, std::uint16_t flags,
                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, std::uint32_t* argumentError) {
  if (parameters == nullptr) return E_INVALIDARG;
  const DISPPARAMS& given = *parameters;
  if ((given.cArgs > 0 && given.rgvarg == nullptr) || given.cNamedArgs > given.cArgs ||
      (given.cNamedArgs > 0 && given.rgdispidNamedArgs == nullptr) || given.cArgs > kMaxRemoteDispatchItems) {
    return E_INVALIDARG;
  }
  CallWriter a(remote.Connection());
  a.Int(id);
  WriteGuid(a, iid);
  a.Int(static_cast<std::int32_t>(locale));
  a.Int(flags);
  a.Int(static_cast<std::int32_t>(given.cArgs));
  for (std::uint32_t i = 0; i < given.cArgs; ++i) {
    // Nothing is sent if any argument cannot cross. The index reported is the rgvarg index; for
    // example, a VT_R8 at rgvarg[2] gives *argumentError=2 and DISP_E_BADVARTYPE.
    if (!WriteVariant(a, given.rgvarg[i])) {
      if (argumentError != nullptr) *argumentError = i;
      return DISP_E_BADVARTYPE;
    }
  }
  a.Int(static_cast<std::int32_t>(given.cNamedArgs));
  for (std::uint32_t i = 0; i < given.cNamedArgs; ++i) a.Int(given.rgdispidNamedArgs[i]);
  // Tells the server to pass a result pointer exactly when the caller passed one.
  a.Int(result != nullptr ? 1 : 0);
  std::unique_ptr<CallReader> results;
  HRESULT hr = S_OK;
  const HRESULT transport = Answer(remote.Call(kDispatchMethodInvoke, a, &results), results, hr);
  if (FAILED(transport)) return transport;
  std::int32_t hasResult = 0, fault = 0, scode = 0;
  VARIANT answer;
  VariantInit(&answer);
  OwnedString source, description;
  // The reply holds the result flag, an optional value, the argument index, scode, source and
  // description. All of them must be present and every byte consumed.
  if (!results->Int(hasResult) || (hasResult != 0 && !ReadVariant(*results, answer)) || !results->Int(fault) ||
      !results->Int(scode) || !results->String(source.text) || !results->String(description.text) ||
      !results->AtEnd()) {
    VariantClear(&answer);
    return RPC_E_INVALID_DATA;
  }
  // The value is moved into *result without a copy, so the caller now owns it. When the server
  // dropped the result, *result receives VT_EMPTY.
  if (result != nullptr) {
    *result = answer;
  } else {
    VariantClear(&answer);
  }
  // The exception strings are taken only for DISP_E_EXCEPTION; otherwise the OwnedString
  // destructors free them.
  if (hr == DISP_E_EXCEPTION && exception != nullptr) {
    *exception = EXCEPINFO{};
    exception->scode = scode;
    exception->bstrSource = source.Take();
    exception->bstrDescription = description.Take();
  }
  // The argument index is reported only for HRESULTs that name an argument.
  if ((hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND || hr == DISP_E_PARAMNOTOPTIONAL ||
       hr == DISP_E_OVERFLOW || hr == DISP_E_BADVARTYPE) &&
      argumentError != nullptr) {
    *argumentError = static_cast<std::uint32_t>(fault);
  }
  return hr;
}

HRESULT ServeDispatchCall(IDispatch* object, std::uint32_t method, CallReader& in, CallWriter& out) {
  // Every break below ends at RPC_E_INVALID_DATA without any results being written. A bad_alloc
  // thrown while reading or writing becomes E_OUTOFMEMORY.
  if (object == nullptr) return RPC_E_INVALID_DATA;
  try {
    switch (method) {
      case kDispatchMethodTypeInfoCount: {
        // This method takes no arguments, so any extra bytes are rejected.
        if (!in.AtEnd()) break;
        std::uint32_t count = 0;
        const HRESULT hr = object->GetTypeInfoCount(&count);
        out.Int(hr);
        if (SUCCEEDED(hr)) out.Int(static_cast<std::int32_t>(count));
        return S_OK;
      }
      case kDispatchMethodTypeInfo: {
        std::int32_t index = 0, locale = 0;
        if (!in.Int(index) || !in.Int(locale) || !in.AtEnd()) break;
        ITypeInfo* info = nullptr;
        HRESULT hr = object->GetTypeInfo(static_cast<std::uint32_t>(index), static_cast<LCID>(locale), &info);
        InterfaceDescription description;
        if (SUCCEEDED(hr)) {
          // A success with a null ITypeInfo is reported as E_UNEXPECTED. The description is
          // written only on success, and RemoteGetTypeInfo reads it only then.
          hr = info == nullptr ? E_UNEXPECTED : DescribeTypeInfo(info, description);
          if (info != nullptr) info->Release();
        }
        out.Int(hr);
        if (SUCCEEDED(hr)) WriteDescription(out, description);
        return S_OK;
      }
      case kDispatchMethodIDsOfNames: {
        IID iid{};
        std::int32_t locale = 0, count = 0;
        if (!ReadGuid(in, iid) || !in.Int(locale) || !in.Int(count) || count <= 0 ||
            count > static_cast<std::int32_t>(kMaxRemoteDispatchItems)) {
          break;
        }
        std::vector<OwnedString> names(static_cast<std::size_t>(count));
        std::vector<std::u16string> texts;
        bool read = true;
        // The && stops reading at the first failure; the names not yet read stay null and are
        // freed by their OwnedString.
        for (OwnedString& name : names) read = read && in.String(name.text);
        if (!read || !in.AtEnd()) break;
        // NUL-terminated copies for the call; a null name stays null.
        std::vector<char16_t*> pointers;
        // The reserve keeps texts from reallocating, which would move the strings and invalidate
        // the data() pointers already stored in pointers.
        texts.reserve(names.size());
        for (const OwnedString& name : names) {
          texts.push_back(name.Text());
          pointers.push_back(name.text == nullptr ? nullptr : texts.back().data());
        }
        std::vector<DISPID> ids(names.size(), DISPID_UNKNOWN);
        const HRESULT hr = object->GetIDsOfNames(iid, pointers.data(), static_cast<std::uint32_t>(count),
                                                 static_cast<LCID>(locale), ids.data());
        out.Int(hr);
        // All count ids are written whatever hr is, because the client always reads count ids.
        for (DISPID dispid : ids) out.Int(dispid);
        return S_OK;
      }
      case kDispatchMethodInvoke: {
        std::int32_t id = 0, locale = 0, flags = 0, count = 0, named = 0, wantResult = 0;
        IID iid{};
        if (!in.Int(id) || !ReadGuid(in, iid) || !in.Int(locale) || !in.Int(flags) || !in.Int(count) || count < 0 ||
            count > static_cast<std::int32_t>(kMaxRemoteDispatchItems)) {
          break;
        }
        // Clears every VARIANT on any exit, including a break or an exception.
        struct Arguments {
          std::vector<VARIANT> values;
          ~Arguments() {
            for (VARIANT& v : values) VariantClear(&v);
          }
        } arguments;
        arguments.values.resize(static_cast<std::size_t>(count));
        // Each entry is initialised before reading, so the destructor can clear entries that were
        // never read.
        for (VARIANT& v : arguments.values) VariantInit(&v);
        bool read = true;
        for (VARIANT& v : arguments.values) read = read && ReadVariant(in, v);
        // The named count must lie between 0 and count, matching the client's check that
        // cNamedArgs does not exceed cArgs.
        if (!read || !in.Int(named) || named < 0 || named > count) break;
        std::vector<DISPID> namedIds(static_cast<std::size_t>(named));
        for (DISPID& n : namedIds) read = read && in.Int(n);
        if (!read || !in.Int(wantResult) || !in.AtEnd()) break;
        DISPPARAMS parameters{arguments.values.data(), namedIds.data(), static_cast<std::uint32_t>(count),
                              static_cast<std::uint32_t>(named)};
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception{};
        std::uint32_t fault = 0;
        const HRESULT hr = object->Invoke(id, iid, static_cast<LCID>(locale), static_cast<std::uint16_t>(flags),
                                          &parameters, wantResult != 0 ? &result : nullptr, &exception, &fault);
        out.Int(hr);
        // A result that cannot cross is dropped: the caller sees the
        // call's HRESULT and an empty value rather than a torn answer.
        // WriteVariant writes nothing when it fails.
        CallWriter withResult = out;
        withResult.Int(1);
        if (wantResult != 0 && SUCCEEDED(hr) && WriteVariant(withResult, result)) {
          out = withResult;
        } else {
          out.Int(0);
        }
        VariantClear(&result);
        out.Int(static_cast<std::int32_t>(fault));
        out.Int(exception.scode);
        // Source and description are sent whatever hr is, and null strings cross as null. The help
        // file does not cross but is freed here as well.
        out.String(exception.bstrSource);
        out.String(exception.bstrDescription);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
        return S_OK;
      }
      default: break;
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  // Reached by every break: arguments that fail to read, extra bytes, or an unknown method number.
  return RPC_E_INVALID_DATA;
}

}  // namespace platform
