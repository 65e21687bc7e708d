// Late-bound calls across a local-server connection.
//
// IDispatch's calls travel under four method numbers of their own, which
// every interface derived from IDispatch answers in its stub beside its own
// methods (ServeDispatchCall), so a host may call a proxy of any dual
// interface by name. The layer registers the marshaller of IDispatch itself
// when it is loaded: a host that knows an object only by its ProgID creates
// it as IDispatch and calls it through Invoke.
//
// What crosses: arguments and results of the types VT_EMPTY, VT_NULL,
// VT_I2, VT_I4, VT_UI4, VT_INT, VT_BOOL, VT_ERROR, VT_BSTR, VT_DISPATCH and
// VT_UNKNOWN (sent as the object's IDispatch). An argument passed by
// reference crosses as its value and is not written back. Any other type is
// refused with DISP_E_BADVARTYPE before the call leaves. Type information
// crosses as a copy of its description (its Invoke then answers E_NOTIMPL:
// calls go through the proxy's Invoke).
#pragma once

#include <cstdint>

#include "platform/automation.h"
#include "platform/com_remote.h"

namespace platform {

inline constexpr std::uint32_t kDispatchMethodTypeInfoCount = 0x7FFF0001u;
inline constexpr std::uint32_t kDispatchMethodTypeInfo = 0x7FFF0002u;
inline constexpr std::uint32_t kDispatchMethodIDsOfNames = 0x7FFF0003u;
inline constexpr std::uint32_t kDispatchMethodInvoke = 0x7FFF0004u;

// At most this many names in one GetIDsOfNames and arguments in one Invoke.
inline constexpr std::uint32_t kMaxRemoteDispatchItems = 1024;

constexpr bool IsDispatchMethod(std::uint32_t method) {
  return method >= kDispatchMethodTypeInfoCount && method <= kDispatchMethodInvoke;
}

// The proxy side: IDispatch's calls on the peer's object.
HRESULT RemoteGetTypeInfoCount(RemoteObject& remote, std::uint32_t* count);
HRESULT RemoteGetTypeInfo(RemoteObject& remote, std::uint32_t index, LCID locale, ITypeInfo** info);
HRESULT RemoteGetIDsOfNames(RemoteObject& remote, const IID& iid, char16_t** names, std::uint32_t count, LCID locale,
                            DISPID* ids);
HRESULT RemoteInvoke(RemoteObject& remote, DISPID id, const IID& iid, LCID locale, std::uint16_t flags,
                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, std::uint32_t* argumentError);

// The stub side: runs one of IDispatch's calls on object. RPC_E_INVALID_DATA
// when the arguments do not read back (or the method is not one of the four).
HRESULT ServeDispatchCall(IDispatch* object, std::uint32_t method, CallReader& in, CallWriter& out);

}  // namespace platform
