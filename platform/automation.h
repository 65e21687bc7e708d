// Late binding: the values of the automation layer (VARIANT), the arguments
// of a late-bound call (DISPPARAMS), the report of a failed call (EXCEPINFO)
// and type information (ITypeInfo) built from a table that describes an
// interface's members.
//
// A server describes each dual interface once, as an InterfaceDescription:
// the members with their dispatch identifiers, kinds (method or property
// get), parameters and help strings, and the function that calls a member
// through the interface's vtable. From that table the layer serves what the
// interface's IDispatch side answers: its type information, the identifiers
// of names (compared without letter case) and Invoke, with the facility's
// standard errors for unknown names and members, wrong argument counts and
// arguments that cannot be converted to a parameter's type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com.h"

namespace platform {

inline constexpr IID IID_NULL = {0x00000000, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_ITypeInfo = {0x00020401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_NONAMEDARGS = static_cast<HRESULT>(0x80020007u);
inline constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008u);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
inline constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = static_cast<HRESULT>(0x8002000Fu);

// --- Values ---------------------------------------------------------------------

using VARTYPE = std::uint16_t;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_VOID = 24;
inline constexpr VARTYPE VT_HRESULT = 25;
inline constexpr VARTYPE VT_PTR = 26;
inline constexpr VARTYPE VT_BYREF = 0x4000;
inline constexpr VARTYPE VT_TYPEMASK = 0x0FFF;

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct VARIANT {
  VARTYPE vt;
  std::uint16_t wReserved1, wReserved2, wReserved3;
  union {
    std::int32_t lVal;
    std::int16_t iVal;
    std::uint32_t ulVal;
    VARIANT_BOOL boolVal;
    HRESULT scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    std::int32_t* plVal;
    std::int16_t* piVal;
    VARIANT_BOOL* pboolVal;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    VARIANT* pvarVal;
    void* byref;
  };
};
using VARIANTARG = VARIANT;

// Empties the value: VT_EMPTY.
void VariantInit(VARIANT* value);
// Frees what the value owns (its string, its interface reference) and
// empties it; a value passed by reference owns nothing. DISP_E_BADVARTYPE
// for a type this layer does not know (the value is left alone).
HRESULT VariantClear(VARIANT* value);
// Clears target, then copies source into it (a new string, a new reference).
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
// Converts source (followed through VT_BYREF) to type into target, which
// may be source itself. Conversions: between the integer types and
// VT_BOOL (VT_EMPTY reads as 0); to VT_BSTR from those (decimal text,
// "True"/"False") and from VT_EMPTY (an empty string); to VT_I4 and VT_BOOL
// from a VT_BSTR holding a decimal number; to VT_DISPATCH and VT_UNKNOWN
// from either (asking the object
// for the interface; a null pointer stays null).
// DISP_E_TYPEMISMATCH for any other pair, DISP_E_OVERFLOW for a number that
// does not fit, E_OUTOFMEMORY when a string cannot be made.
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, std::uint16_t flags, VARTYPE type);

// --- Late-bound calls ---------------------------------------------------------------

inline constexpr std::uint16_t DISPATCH_METHOD = 0x1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 0x2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 0x4;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUTREF = 0x8;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

// The arguments of one call, the last argument first; the first cNamedArgs
// of rgvarg are named by rgdispidNamedArgs.
struct DISPPARAMS {
  VARIANTARG* rgvarg;
  DISPID* rgdispidNamedArgs;
  std::uint32_t cArgs;
  std::uint32_t cNamedArgs;
};

// A call that reached the member and failed there: Invoke returns
// DISP_E_EXCEPTION and fills this; scode is the member's HRESULT. The
// caller frees the strings.
struct EXCEPINFO {
  std::uint16_t wCode;
  std::uint16_t wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  std::uint32_t dwHelpContext;
  void* pvReserved;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
  HRESULT scode;
};

// --- Type information -----------------------------------------------------------------

using MEMBERID = DISPID;
inline constexpr MEMBERID MEMBERID_NIL = -1;

enum TYPEKIND : std::int32_t {
  TKIND_ENUM = 0,
  TKIND_RECORD,
  TKIND_MODULE,
  TKIND_INTERFACE,
  TKIND_DISPATCH,
  TKIND_COCLASS,
  TKIND_ALIAS,
  TKIND_UNION
};
enum FUNCKIND : std::int32_t { FUNC_VIRTUAL = 0, FUNC_PUREVIRTUAL, FUNC_NONVIRTUAL, FUNC_STATIC, FUNC_DISPATCH };
enum INVOKEKIND : std::int32_t {
  INVOKE_FUNC = 1,
  INVOKE_PROPERTYGET = 2,
  INVOKE_PROPERTYPUT = 4,
  INVOKE_PROPERTYPUTREF = 8
};
enum CALLCONV : std::int32_t { CC_CDECL = 1, CC_STDCALL = 4 };

inline constexpr std::uint16_t TYPEFLAG_FDUAL = 0x40;
inline constexpr std::uint16_t TYPEFLAG_FOLEAUTOMATION = 0x100;
inline constexpr std::uint16_t TYPEFLAG_FDISPATCHABLE = 0x1000;

inline constexpr std::uint16_t PARAMFLAG_NONE = 0x0;
inline constexpr std::uint16_t PARAMFLAG_FIN = 0x1;
inline constexpr std::uint16_t PARAMFLAG_FOUT = 0x2;
inline constexpr std::uint16_t PARAMFLAG_FRETVAL = 0x8;

struct TYPEDESC {
  VARTYPE vt;
};
struct PARAMDESC {
  void* pparamdescex;
  std::uint16_t wParamFlags;
};
struct ELEMDESC {
  TYPEDESC tdesc;
  PARAMDESC paramdesc;
};

struct TYPEATTR {
  GUID guid;
  LCID lcid;
  std::uint32_t dwReserved;
  MEMBERID memidConstructor;
  MEMBERID memidDestructor;
  char16_t* lpstrSchema;
  std::uint32_t cbSizeInstance;
  TYPEKIND typekind;
  std::uint16_t cFuncs;
  std::uint16_t cVars;
  std::uint16_t cImplTypes;
  std::uint16_t cbSizeVft;
  std::uint16_t cbAlignment;
  std::uint16_t wTypeFlags;
  std::uint16_t wMajorVerNum;
  std::uint16_t wMinorVerNum;
};

struct FUNCDESC {
  MEMBERID memid;
  HRESULT* lprgscode;
  ELEMDESC* lprgelemdescParam;
  FUNCKIND funckind;
  INVOKEKIND invkind;
  CALLCONV callconv;
  std::int16_t cParams;
  std::int16_t cParamsOpt;
  std::int16_t oVft;
  std::int16_t cScodes;
  ELEMDESC elemdescFunc;
  std::uint16_t wFuncFlags;
};

// Opaque: this layer serves neither.
struct ITypeComp;
struct ITypeLib;
struct VARDESC;
using HREFTYPE = std::uint32_t;

// The slots of the facility's type information; the calls this layer does
// not serve answer E_NOTIMPL (variables: TYPE_E_ELEMENTNOTFOUND).
struct ITypeInfo : public IUnknown {
  virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
  virtual HRESULT GetTypeComp(ITypeComp** comp) = 0;
  virtual HRESULT GetFuncDesc(std::uint32_t index, FUNCDESC** description) = 0;
  virtual HRESULT GetVarDesc(std::uint32_t index, VARDESC** description) = 0;
  // The member's name, then its parameters' names (a property get's
  // return value has none).
  virtual HRESULT GetNames(MEMBERID id, BSTR* names, std::uint32_t maximum, std::uint32_t* count) = 0;
  virtual HRESULT GetRefTypeOfImplType(std::uint32_t index, HREFTYPE* type) = 0;
  virtual HRESULT GetImplTypeFlags(std::uint32_t index, std::int32_t* flags) = 0;
  virtual HRESULT GetIDsOfNames(char16_t** names, std::uint32_t count, MEMBERID* ids) = 0;
  virtual HRESULT Invoke(void* instance, MEMBERID id, std::uint16_t flags, DISPPARAMS* parameters, VARIANT* result,
                         EXCEPINFO* exception, std::uint32_t* argumentError) = 0;
  // MEMBERID_NIL describes the interface itself. Each out pointer may be null.
  virtual HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* documentation, std::uint32_t* helpContext,
                                   BSTR* helpFile) = 0;
  virtual HRESULT GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name, std::uint16_t* ordinal) = 0;
  virtual HRESULT GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) = 0;
  virtual HRESULT AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) = 0;
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT GetMops(MEMBERID id, BSTR* mops) = 0;
  virtual HRESULT GetContainingTypeLib(ITypeLib** library, std::uint32_t* index) = 0;
  virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
  virtual void ReleaseFuncDesc(FUNCDESC* description) = 0;
  virtual void ReleaseVarDesc(VARDESC* description) = 0;

 protected:
  ~ITypeInfo() = default;
};

// --- Interface descriptions ---------------------------------------------------------------

struct ParameterDescription {
  std::u16string name;
  // VT_BSTR, VT_DISPATCH, VT_I4 or VT_BOOL; a return value is VT_BSTR.
  VARTYPE type = VT_BSTR;
  // PARAMFLAG_FIN, or PARAMFLAG_FOUT | PARAMFLAG_FRETVAL for the return value
  // (which must come last).
  std::uint16_t flags = PARAMFLAG_FIN;
};

struct MemberDescription {
  DISPID id = 0;
  std::u16string name;
  INVOKEKIND kind = INVOKE_FUNC;
  std::vector<ParameterDescription> parameters;
  std::u16string help;
  // The member's slot in the vtable (7 is the first after IDispatch's).
  std::int16_t slot = 0;
};

// Calls one member through the interface's vtable. arguments holds the
// [in] parameters in declared order, converted to their types; result is
// null or receives the return value (empty before the call).
using MemberInvoker = HRESULT (*)(void* instance, const MemberDescription& member, VARIANT* arguments, VARIANT* result);

struct InterfaceDescription {
  std::u16string name;
  IID iid{};
  std::u16string help;
  std::uint16_t majorVersion = 0;
  std::uint16_t minorVersion = 0;
  std::uint16_t flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
  std::vector<MemberDescription> members;
  // Null for a description read from another process: Invoke through the
  // type information then answers E_NOTIMPL.
  MemberInvoker invoker = nullptr;

  const MemberDescription* Find(DISPID id) const;
};

// Type information over a description, with one reference.
HRESULT CreateTypeInfo(std::shared_ptr<const InterfaceDescription> description, ITypeInfo** info);
// Reads a description back through any type information's calls (the
// invoker stays null). E_INVALIDARG for a null info.
HRESULT DescribeTypeInfo(ITypeInfo* info, InterfaceDescription& description);

// What an IDispatch side over a description answers.
HRESULT DispGetIDsOfNames(const InterfaceDescription& description, char16_t** names, std::uint32_t count, DISPID* ids);
HRESULT DispInvoke(void* instance, const InterfaceDescription& description, DISPID id, std::uint16_t flags,
                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, std::uint32_t* argumentError);

}  // namespace platform
