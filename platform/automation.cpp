/*
 * Implements a small Automation layer over an InterfaceDescription: variants of a few types, an
 * ITypeInfo served from a description, and dispatch of calls by name and id. DescribedTypeInfo
 * answers type queries from the shared description and passes GetIDsOfNames and Invoke on to
 * DispGetIDsOfNames and DispInvoke; DescribeTypeInfo reads any ITypeInfo back into a description.
 * DispInvoke matches named and positional arguments to the [in] parameters, converts each to its
 * declared type with VariantChangeType (Dereference, then Convert) and calls description.invoker
 * with the converted values. A parameter flagged PARAMFLAG_FRETVAL is the result and takes no
 * argument.
 */
#include "platform/automation.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace platform {

namespace {

// The types IntegerOf reads directly, VT_BOOL among them; VariantCopy copies these bit for bit.
bool IsIntegerType(VARTYPE vt) { return vt == VT_I2 || vt == VT_I4 || vt == VT_UI4 || vt == VT_INT || vt == VT_BOOL; }

// The value a VT_BYREF variant points at, as a variant that owns nothing;
// false for a null pointer or a type that cannot be followed.
bool Dereference(const VARIANT& source, VARIANT& value) {
  // A byref variant moves at to the variant it refers to; any other byref base copies the pointee
  // into value under that base type. A BSTR or interface pointer taken this way is neither copied
  // nor AddRef'ed; Convert makes its own copy.
  const VARIANT* at = &source;
  // A variant that refers to a variant that refers ... ends somewhere; a
  // chain this long is a loop.
  for (int depth = 0; depth < 16; ++depth) {
    if ((at->vt & VT_BYREF) == 0) {
      value = *at;
      return true;
    }
    if (at->byref == nullptr) return false;
    const VARTYPE base = static_cast<VARTYPE>(at->vt & ~VT_BYREF);
    // Zeroes the union before one member is filled, so the bytes of a wider member carry no
    // leftovers.
    VariantInit(&value);
    value.vt = base;
    switch (base) {
      case VT_VARIANT: at = at->pvarVal; continue;
      case VT_I2: value.iVal = *at->piVal; return true;
      case VT_I4:
      case VT_INT:
      case VT_ERROR: value.lVal = *at->plVal; return true;
      case VT_UI4: value.ulVal = *reinterpret_cast<std::uint32_t*>(at->byref); return true;
      case VT_BOOL: value.boolVal = *at->pboolVal; return true;
      case VT_BSTR: value.bstrVal = *at->pbstrVal; return true;
      case VT_DISPATCH: value.pdispVal = *at->ppdispVal; return true;
      case VT_UNKNOWN: value.punkVal = *at->ppunkVal; return true;
      default: return false;
    }
  }
  return false;
}

// The integer value of an integer-like variant (VT_EMPTY is 0).
bool IntegerOf(const VARIANT& v, std::int64_t& value) {
  switch (v.vt) {
    case VT_EMPTY: value = 0; return true;
    case VT_I2: value = v.iVal; return true;
    case VT_I4:
    case VT_INT: value = v.lVal; return true;
    case VT_UI4: value = v.ulVal; return true;
    // Any bool other than VARIANT_FALSE reads as -1, the value of VARIANT_TRUE, so True converted
    // to VT_I4 gives -1.
    case VT_BOOL: value = v.boolVal != VARIANT_FALSE ? -1 : 0; return true;
    default: return false;
  }
}

// A decimal number with optional blanks around it and an optional sign.
HRESULT ParseDecimal(BSTR text, std::int64_t& value) {
  // Only spaces are skipped, not tabs; a lone sign or nothing but blanks has no digits and is a
  // type mismatch.
  const std::uint32_t length = SysStringLen(text);
  std::uint32_t i = 0;
  while (i < length && text[i] == u' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  const std::uint32_t digits = i;
  std::int64_t n = 0;
  for (; i < length && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    n = n * 10 + (text[i] - u'0');
    // Checked after each digit, so n stays below about 2^36 and cannot overflow; a value up to
    // 2^32 passes here and is range-checked by Convert, e.g. "4294967296" parses but is too big
    // for VT_UI4, while "42949672970" stops here with DISP_E_OVERFLOW.
    if (n > (std::int64_t{1} << 32)) return DISP_E_OVERFLOW;
  }
  // digits is where the digits begin; equality means none were read, as in "-" or " ".
  if (i == digits) return DISP_E_TYPEMISMATCH;
  while (i < length && text[i] == u' ') ++i;
  if (i != length) return DISP_E_TYPEMISMATCH;
  value = negative ? -n : n;
  return S_OK;
}

// A new BSTR holding text, or nullptr when allocation fails; the callers check for it.
BSTR StringOf(std::u16string_view text) {
  return SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

// Converts a followed value into result (which owns what it holds).
HRESULT Convert(const VARIANT& v, VARTYPE type, VARIANT& result) {
  // result starts as VT_EMPTY and every failing path leaves it VT_EMPTY, so the caller's
  // VariantClear after a failure has nothing to free.
  VariantInit(&result);
  std::int64_t number = 0;
  switch (type) {
    case VT_BSTR: {
      if (v.vt == VT_BSTR) {
        result.bstrVal = v.bstrVal == nullptr ? nullptr : SysAllocStringLen(v.bstrVal, SysStringLen(v.bstrVal));
        if (v.bstrVal != nullptr && result.bstrVal == nullptr) return E_OUTOFMEMORY;
      } else if (v.vt == VT_BOOL) {
        result.bstrVal = StringOf(v.boolVal != VARIANT_FALSE ? u"True" : u"False");
        if (result.bstrVal == nullptr) return E_OUTOFMEMORY;
      } else if (v.vt == VT_EMPTY) {
        result.bstrVal = StringOf(u"");
        if (result.bstrVal == nullptr) return E_OUTOFMEMORY;
      } else if (IntegerOf(v, number)) {
        // E.g. VT_I4 -12 gives "-12"; the digits are ASCII, so widening each char gives the UTF-16
        // text.
        const std::string digits = std::to_string(number);
        result.bstrVal = StringOf(std::u16string(digits.begin(), digits.end()));
        if (result.bstrVal == nullptr) return E_OUTOFMEMORY;
      } else {
        return DISP_E_TYPEMISMATCH;
      }
      result.vt = VT_BSTR;
      return S_OK;
    }
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_UI4:
    case VT_BOOL: {
      if (v.vt == VT_BSTR) {
        // Only the exact words True and False are read as bools; any other text is parsed as a
        // number, nonzero being true, so "2" gives VARIANT_TRUE and "true" is a type mismatch.
        if (type == VT_BOOL && v.bstrVal != nullptr) {
          const std::u16string_view text(v.bstrVal, SysStringLen(v.bstrVal));
          if (text == u"True" || text == u"False") {
            result.vt = VT_BOOL;
            result.boolVal = text == u"True" ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
          }
        }
        if (const HRESULT hr = ParseDecimal(v.bstrVal, number); FAILED(hr)) return hr;
      } else if (!IntegerOf(v, number)) {
        return DISP_E_TYPEMISMATCH;
      }
      result.vt = type;
      if (type == VT_BOOL) {
        result.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      } else if (type == VT_I2) {
        if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max()) {
          result.vt = VT_EMPTY;
          return DISP_E_OVERFLOW;
        }
        result.iVal = static_cast<std::int16_t>(number);
      } else if (type == VT_UI4) {
        // Negative text such as "-1" is an overflow for VT_UI4, not a wrap to 4294967295.
        if (number < 0 || number > std::numeric_limits<std::uint32_t>::max()) {
          result.vt = VT_EMPTY;
          return DISP_E_OVERFLOW;
        }
        result.ulVal = static_cast<std::uint32_t>(number);
      } else {
        // VT_I4 and VT_INT share lVal and the int32 range; e.g. "3000000000" overflows here but
        // fits VT_UI4.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
          result.vt = VT_EMPTY;
          return DISP_E_OVERFLOW;
        }
        result.lVal = static_cast<std::int32_t>(number);
      }
      return S_OK;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
      // A VT_DISPATCH pointer is also an IUnknown, so one pointer serves both source kinds.
      IUnknown* object = v.vt == VT_DISPATCH ? static_cast<IUnknown*>(v.pdispVal) : v.punkVal;
      result.vt = type;
      result.punkVal = nullptr;
      if (object == nullptr) return S_OK;
      // Same kind: the result shares the object and takes one reference of its own; otherwise
      // QueryInterface supplies a referenced pointer of the other kind.
      if (v.vt == type) {
        object->AddRef();
        if (type == VT_DISPATCH) {
          result.pdispVal = v.pdispVal;
        } else {
          result.punkVal = v.punkVal;
        }
        return S_OK;
      }
      void* answer = nullptr;
      const HRESULT hr = object->QueryInterface(type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &answer);
      if (FAILED(hr) || answer == nullptr) {
        result.vt = VT_EMPTY;
        return DISP_E_TYPEMISMATCH;
      }
      if (type == VT_DISPATCH) {
        result.pdispVal = static_cast<IDispatch*>(answer);
      } else {
        result.punkVal = static_cast<IUnknown*>(answer);
      }
      return S_OK;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

// ASCII-only upper-casing: names match without regard to ASCII case, while every other unit must
// be equal.
char16_t Fold(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// given is zero-terminated and name is counted; both must end together, so "Find" matches "FIND"
// but not "Finder" or "Fin".
bool SameName(const char16_t* given, std::u16string_view name) {
  if (given == nullptr) return false;
  std::size_t i = 0;
  for (; given[i] != 0; ++i) {
    if (i >= name.size() || Fold(given[i]) != Fold(name[i])) return false;
  }
  return i == name.size();
}

bool IsReturnValue(const ParameterDescription& p) { return (p.flags & PARAMFLAG_FRETVAL) != 0; }

// The [in] parameters: all but the return value.
std::size_t InputCount(const MemberDescription& m) {
  std::size_t n = 0;
  for (const ParameterDescription& p : m.parameters) n += IsReturnValue(p) ? 0 : 1;
  return n;
}

// Only the last parameter can be the result; GetFuncDesc reads it from there and DescribeTypeInfo
// appends it there.
const ParameterDescription* ReturnValue(const MemberDescription& m) {
  return !m.parameters.empty() && IsReturnValue(m.parameters.back()) ? &m.parameters.back() : nullptr;
}

// Frees the converted arguments of a call whatever happens.
struct ConvertedArguments {
  std::vector<VARIANT> values;
  // Every slot starts VT_EMPTY, so an early return that leaves slots unfilled still clears them
  // without effect.
  explicit ConvertedArguments(std::size_t n) : values(n) {
    for (VARIANT& v : values) VariantInit(&v);
  }
  ~ConvertedArguments() {
    for (VARIANT& v : values) VariantClear(&v);
  }
};

// E.g. E_FAIL gives "0x80004005": eight upper-case hex digits of the HRESULT's bits.
std::u16string HexText(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<std::uint32_t>(hr));
  return std::u16string(text, text + std::strlen(text));
}

// --- Type information over a description ----------------------------------------------

class DescribedTypeInfo final : public ITypeInfo {
 public:
  // The shared_ptr keeps the description alive as long as this object; the object starts with one
  // reference, owned by whoever created it, and only Release deletes it, the destructor being
  // private.
  explicit DescribedTypeInfo(std::shared_ptr<const InterfaceDescription> description)
      : description_(std::move(description)) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_ITypeInfo) {
      *object = static_cast<ITypeInfo*>(this);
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

  // The attributes come from new and go back through ReleaseTypeAttr's delete, so a caller must
  // hand them back here.
  HRESULT GetTypeAttr(TYPEATTR** attributes) override {
    if (attributes == nullptr) return E_INVALIDARG;
    auto* a = new (std::nothrow) TYPEATTR{};
    if (a == nullptr) return E_OUTOFMEMORY;
    const InterfaceDescription& d = *description_;
    a->guid = d.iid;
    a->memidConstructor = MEMBERID_NIL;
    a->memidDestructor = MEMBERID_NIL;
    // The dispatch form of the interface, as IDispatch serves it.
    a->typekind = TKIND_DISPATCH;
    a->cFuncs = static_cast<std::uint16_t>(d.members.size());
    a->cImplTypes = 1;
    // The seven slots of IDispatch: three from IUnknown and its own four.
    a->cbSizeVft = static_cast<std::uint16_t>(7 * sizeof(void*));
    a->cbSizeInstance = sizeof(void*);
    a->cbAlignment = alignof(void*);
    a->wTypeFlags = d.flags;
    a->wMajorVerNum = d.majorVersion;
    a->wMinorVerNum = d.minorVersion;
    *attributes = a;
    return S_OK;
  }
  void ReleaseTypeAttr(TYPEATTR* attributes) override { delete attributes; }

  // Lists only the [in] parameters; the result parameter becomes elemdescFunc instead, VT_VOID
  // when the member has none.
  HRESULT GetFuncDesc(std::uint32_t index, FUNCDESC** description) override {
    if (description == nullptr) return E_INVALIDARG;
    *description = nullptr;
    if (index >= description_->members.size()) return TYPE_E_ELEMENTNOTFOUND;
    const MemberDescription& m = description_->members[index];
    const std::size_t inputs = InputCount(m);
    // One block: the description, then its parameters.
    void* block = std::calloc(1, sizeof(FUNCDESC) + inputs * sizeof(ELEMDESC));
    if (block == nullptr) return E_OUTOFMEMORY;
    auto* f = new (block) FUNCDESC{};
    // The ELEMDESC array sits right after the FUNCDESC in the same block, so ReleaseFuncDesc frees
    // both with one free.
    auto* parameters = reinterpret_cast<ELEMDESC*>(static_cast<unsigned char*>(block) + sizeof(FUNCDESC));
    std::size_t at = 0;
    for (const ParameterDescription& p : m.parameters) {
      if (IsReturnValue(p)) continue;
      ELEMDESC* e = new (parameters + at++) ELEMDESC{};
      e->tdesc.vt = p.type;
      e->paramdesc.wParamFlags = p.flags;
    }
    f->memid = m.id;
    f->lprgelemdescParam = inputs == 0 ? nullptr : parameters;
    f->funckind = FUNC_DISPATCH;
    f->invkind = m.kind;
    f->callconv = CC_STDCALL;
    f->cParams = static_cast<std::int16_t>(inputs);
    // The vtable offset in bytes: slot 7 on a 64-bit build is 56, which DescribeTypeInfo divides
    // back to 7.
    f->oVft = static_cast<std::int16_t>(m.slot * static_cast<int>(sizeof(void*)));
    const ParameterDescription* returned = ReturnValue(m);
    f->elemdescFunc.tdesc.vt = returned == nullptr ? VT_VOID : returned->type;
    *description = f;
    return S_OK;
  }
  void ReleaseFuncDesc(FUNCDESC* description) override { std::free(description); }

  HRESULT GetVarDesc(std::uint32_t, VARDESC** description) override {
    if (description != nullptr) *description = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
  }
  void ReleaseVarDesc(VARDESC*) override {}

  // Names come as the member's name followed by its [in] parameter names in order, cut at maximum;
  // if one allocation fails, those already made are freed and count stays 0.
  HRESULT GetNames(MEMBERID id, BSTR* names, std::uint32_t maximum, std::uint32_t* count) override {
    if (names == nullptr || count == nullptr) return E_INVALIDARG;
    *count = 0;
    const MemberDescription* m = description_->Find(id);
    if (m == nullptr) return TYPE_E_ELEMENTNOTFOUND;
    std::vector<std::u16string_view> all{m->name};
    for (const ParameterDescription& p : m->parameters) {
      if (!IsReturnValue(p)) all.push_back(p.name);
    }
    std::uint32_t n = 0;
    for (; n < maximum && n < all.size(); ++n) {
      names[n] = StringOf(all[n]);
      if (names[n] == nullptr) {
        for (std::uint32_t i = 0; i < n; ++i) SysFreeString(names[i]);
        return E_OUTOFMEMORY;
      }
    }
    *count = n;
    return S_OK;
  }

  HRESULT GetIDsOfNames(char16_t** names, std::uint32_t count, MEMBERID* ids) override {
    return DispGetIDsOfNames(*description_, names, count, ids);
  }

  HRESULT Invoke(void* instance, MEMBERID id, std::uint16_t flags, DISPPARAMS* parameters, VARIANT* result,
                 EXCEPINFO* exception, std::uint32_t* argumentError) override {
    if (instance == nullptr) return E_INVALIDARG;
    return DispInvoke(instance, *description_, id, flags, parameters, result, exception, argumentError);
  }

  // MEMBERID_NIL asks for the interface itself. Nothing is written to the outputs until every
  // string has been made, and an empty help text gives a null documentation string.
  HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* documentation, std::uint32_t* helpContext,
                           BSTR* helpFile) override {
    std::u16string_view nameText, help;
    if (id == MEMBERID_NIL) {
      nameText = description_->name;
      help = description_->help;
    } else if (const MemberDescription* m = description_->Find(id); m != nullptr) {
      nameText = m->name;
      help = m->help;
    } else {
      return TYPE_E_ELEMENTNOTFOUND;
    }
    BSTR madeName = nullptr, madeHelp = nullptr;
    if (name != nullptr && (madeName = StringOf(nameText)) == nullptr) return E_OUTOFMEMORY;
    if (documentation != nullptr && !help.empty() && (madeHelp = StringOf(help)) == nullptr) {
      SysFreeString(madeName);
      return E_OUTOFMEMORY;
    }
    if (name != nullptr) *name = madeName;
    if (documentation != nullptr) *documentation = madeHelp;
    if (helpContext != nullptr) *helpContext = 0;
    if (helpFile != nullptr) *helpFile = nullptr;
    return S_OK;
  }

  // The remaining queries are not served; each one that has an out pointer nulls it before
  // failing.
  HRESULT GetTypeComp(ITypeComp** comp) override {
    if (comp != nullptr) *comp = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetRefTypeOfImplType(std::uint32_t, HREFTYPE*) override { return E_NOTIMPL; }
  HRESULT GetImplTypeFlags(std::uint32_t, std::int32_t*) override { return E_NOTIMPL; }
  HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, std::uint16_t*) override { return E_NOTIMPL; }
  HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void** address) override {
    if (address != nullptr) *address = nullptr;
    return E_NOTIMPL;
  }
  HRESULT CreateInstance(IUnknown*, const IID&, void** object) override {
    if (object != nullptr) *object = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetMops(MEMBERID, BSTR* mops) override {
    if (mops != nullptr) *mops = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetContainingTypeLib(ITypeLib** library, std::uint32_t*) override {
    if (library != nullptr) *library = nullptr;
    return E_NOTIMPL;
  }

 private:
  ~DescribedTypeInfo() = default;
  std::shared_ptr<const InterfaceDescription> description_;
  std::atomic<std::uint32_t> references_{1};
};

// Takes ownership of text: its characters are copied out and the BSTR is freed.
std::u16string TakeString(BSTR text) {
  std::u16string out(text == nullptr ? u"" : text, SysStringLen(text));
  SysFreeString(text);
  return out;
}

}  // namespace

// --- Values --------------------------------------------------------------------------

void VariantInit(VARIANT* value) {
  if (value == nullptr) return;
  std::memset(value, 0, sizeof *value);
  value->vt = VT_EMPTY;
}

// A byref variant owns nothing and is only reset; a BSTR is freed and an interface released. An
// unknown type returns DISP_E_BADVARTYPE with the variant left as it was.
HRESULT VariantClear(VARIANT* value) {
  if (value == nullptr) return E_INVALIDARG;
  if ((value->vt & VT_BYREF) == 0) {
    switch (value->vt) {
      case VT_BSTR: SysFreeString(value->bstrVal); break;
      case VT_DISPATCH:
        if (value->pdispVal != nullptr) value->pdispVal->Release();
        break;
      case VT_UNKNOWN:
        if (value->punkVal != nullptr) value->punkVal->Release();
        break;
      case VT_EMPTY:
      case VT_NULL:
      case VT_I2:
      case VT_I4:
      case VT_UI4:
      case VT_INT:
      case VT_ERROR:
      case VT_BOOL: break;
      default: return DISP_E_BADVARTYPE;
    }
  }
  VariantInit(value);
  return S_OK;
}

// The copy is made in full first (a duplicated BSTR or an extra reference) and the target is
// cleared only then, so a failure leaves the target as it was. A byref variant is copied as its
// pointer only.
HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
  if (target == nullptr || source == nullptr) return E_INVALIDARG;
  if (target == source) return S_OK;
  VARIANT copy = *source;
  if ((source->vt & VT_BYREF) == 0) {
    if (source->vt == VT_BSTR && source->bstrVal != nullptr) {
      copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
      if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
    } else if (source->vt == VT_DISPATCH && source->pdispVal != nullptr) {
      source->pdispVal->AddRef();
    } else if (source->vt == VT_UNKNOWN && source->punkVal != nullptr) {
      source->punkVal->AddRef();
    } else if (!IsIntegerType(source->vt) && source->vt != VT_EMPTY && source->vt != VT_NULL &&
               source->vt != VT_ERROR && source->vt != VT_BSTR && source->vt != VT_DISPATCH &&
               source->vt != VT_UNKNOWN) {
      return DISP_E_BADVARTYPE;
    }
  }
  if (const HRESULT hr = VariantClear(target); FAILED(hr)) {
    VariantClear(&copy);
    return hr;
  }
  *target = copy;
  return S_OK;
}

// The unnamed flags argument is not used. A byref that Dereference cannot follow gives
// DISP_E_BADVARTYPE, which DispInvoke reports as DISP_E_TYPEMISMATCH.
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, std::uint16_t, VARTYPE type) {
  if (target == nullptr || source == nullptr) return E_INVALIDARG;
  VARIANT value;
  if (!Dereference(*source, value)) return DISP_E_BADVARTYPE;
  VARIANT converted;
  const HRESULT hr = Convert(value, type, converted);
  if (FAILED(hr)) {
    VariantClear(&converted);
    return hr;
  }
  // The source is read completely before the target, which may be the
  // source, is cleared.
  if (const HRESULT cleared = VariantClear(target); FAILED(cleared)) {
    VariantClear(&converted);
    return cleared;
  }
  *target = converted;
  return S_OK;
}

// --- Descriptions --------------------------------------------------------------------

const MemberDescription* InterfaceDescription::Find(DISPID id) const {
  for (const MemberDescription& m : members) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

// The caller receives the object's single reference; *info is null on every failure.
HRESULT CreateTypeInfo(std::shared_ptr<const InterfaceDescription> description, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  if (description == nullptr) return E_INVALIDARG;
  auto* made = new (std::nothrow) DescribedTypeInfo(std::move(description));
  if (made == nullptr) return E_OUTOFMEMORY;
  *info = made;
  return S_OK;
}

// Resets description, then reads the attributes, the interface's name and help, and for each
// function its parameters, result type, names and help. A failing call returns at once, leaving
// description filled only as far as it got. The result, when not VT_VOID, is appended last with
// FOUT|FRETVAL so that ReturnValue finds it.
HRESULT DescribeTypeInfo(ITypeInfo* info, InterfaceDescription& description) {
  if (info == nullptr) return E_INVALIDARG;
  description = InterfaceDescription{};
  TYPEATTR* attributes = nullptr;
  HRESULT hr = info->GetTypeAttr(&attributes);
  if (FAILED(hr)) return hr;
  if (attributes == nullptr) return E_UNEXPECTED;
  description.iid = attributes->guid;
  description.majorVersion = attributes->wMajorVerNum;
  description.minorVersion = attributes->wMinorVerNum;
  description.flags = attributes->wTypeFlags;
  const std::uint16_t functions = attributes->cFuncs;
  info->ReleaseTypeAttr(attributes);
  BSTR name = nullptr, help = nullptr;
  hr = info->GetDocumentation(MEMBERID_NIL, &name, &help, nullptr, nullptr);
  if (FAILED(hr)) return hr;
  description.name = TakeString(name);
  description.help = TakeString(help);
  for (std::uint16_t i = 0; i < functions; ++i) {
    FUNCDESC* f = nullptr;
    hr = info->GetFuncDesc(i, &f);
    if (FAILED(hr)) return hr;
    if (f == nullptr) return E_UNEXPECTED;
    MemberDescription m;
    m.id = f->memid;
    m.kind = f->invkind;
    m.slot = static_cast<std::int16_t>(f->oVft / static_cast<int>(sizeof(void*)));
    // A negative count is read as none.
    const int count = f->cParams < 0 ? 0 : f->cParams;
    if (count > 0 && f->lprgelemdescParam == nullptr) {
      info->ReleaseFuncDesc(f);
      return E_UNEXPECTED;
    }
    for (int p = 0; p < count; ++p) {
      m.parameters.push_back({u"", f->lprgelemdescParam[p].tdesc.vt, f->lprgelemdescParam[p].paramdesc.wParamFlags});
    }
    if (f->elemdescFunc.tdesc.vt != VT_VOID) {
      m.parameters.push_back({u"", f->elemdescFunc.tdesc.vt, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL});
    }
    info->ReleaseFuncDesc(f);
    // Room for the member's name and one name per listed parameter; e.g. two parameters and a
    // result need three, and names[n] fills parameter n-1, so the result keeps an empty name.
    std::vector<BSTR> names(static_cast<std::size_t>(count) + 1, nullptr);
    std::uint32_t got = 0;
    hr = info->GetNames(m.id, names.data(), static_cast<std::uint32_t>(names.size()), &got);
    if (FAILED(hr)) return hr;
    for (std::uint32_t n = 0; n < got && n < names.size(); ++n) {
      std::u16string text = TakeString(names[n]);
      if (n == 0) {
        m.name = std::move(text);
      } else {
        m.parameters[n - 1].name = std::move(text);
      }
    }
    hr = info->GetDocumentation(m.id, nullptr, &help, nullptr, nullptr);
    if (FAILED(hr)) return hr;
    m.help = TakeString(help);
    description.members.push_back(std::move(m));
  }
  return S_OK;
}

// names[0] picks the member; each later name gives its parameter's position among the [in]
// parameters, counted from 0 with the result skipped. An unknown parameter name stays
// DISPID_UNKNOWN while the others are still filled, and the call then returns DISP_E_UNKNOWNNAME.
// E.g. {"Find", "text"} for Find(text, [retval]) gives {id of Find, 0}.
HRESULT DispGetIDsOfNames(const InterfaceDescription& description, char16_t** names, std::uint32_t count, DISPID* ids) {
  if (count == 0) return S_OK;
  if (names == nullptr || ids == nullptr) return E_INVALIDARG;
  for (std::uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const MemberDescription* member = nullptr;
  for (const MemberDescription& m : description.members) {
    if (SameName(names[0], m.name)) {
      member = &m;
      break;
    }
  }
  if (member == nullptr) return DISP_E_UNKNOWNNAME;
  ids[0] = member->id;
  // The names after the member's are its parameters': their positions.
  HRESULT hr = S_OK;
  for (std::uint32_t i = 1; i < count; ++i) {
    DISPID position = 0;
    for (const ParameterDescription& p : member->parameters) {
      if (IsReturnValue(p)) continue;
      if (SameName(names[i], p.name)) {
        ids[i] = position;
        break;
      }
      ++position;
    }
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT DispInvoke(void* instance, const InterfaceDescription& description, DISPID id, std::uint16_t flags,
                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, std::uint32_t* argumentError) {
  const MemberDescription* member = description.Find(id);
  if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
  // A property-get member answers only DISPATCH_PROPERTYGET; every other kind answers
  // DISPATCH_METHOD.
  const std::uint16_t wanted = member->kind == INVOKE_PROPERTYGET ? DISPATCH_PROPERTYGET : DISPATCH_METHOD;
  if ((flags & wanted) == 0) return DISP_E_MEMBERNOTFOUND;
  if (parameters == nullptr) return E_INVALIDARG;
  const DISPPARAMS& given = *parameters;
  if ((given.cArgs > 0 && given.rgvarg == nullptr) || given.cNamedArgs > given.cArgs ||
      (given.cNamedArgs > 0 && given.rgdispidNamedArgs == nullptr)) {
    return E_INVALIDARG;
  }
  auto failAt = [&](HRESULT hr, std::uint32_t index) {
    if (argumentError != nullptr) *argumentError = index;
    return hr;
  };
  try {
    const std::size_t inputs = InputCount(*member);
    // Without named arguments the count must match exactly; with them fewer may come, and a
    // parameter left unfilled fails below as DISP_E_PARAMNOTOPTIONAL.
    if (given.cArgs > inputs || (given.cNamedArgs == 0 && given.cArgs != inputs)) return DISP_E_BADPARAMCOUNT;
    // Which argument (its index in rgvarg) fills each parameter.
    std::vector<std::int64_t> source(inputs, -1);
    // rgvarg holds the named arguments first, in the order of rgdispidNamedArgs, then the
    // positional ones in reverse, its last element being the first parameter. E.g. cArgs 3 with
    // one argument named for position 2: source[2] is 0, then positions 0 and 1 take indices 2 and
    // 1.
    for (std::uint32_t k = 0; k < given.cNamedArgs; ++k) {
      const DISPID position = given.rgdispidNamedArgs[k];
      // A position out of range or named twice fails, with argumentError set to k.
      if (position < 0 || static_cast<std::size_t>(position) >= inputs || source[position] != -1) {
        return failAt(DISP_E_PARAMNOTFOUND, k);
      }
      source[position] = k;
    }
    const std::uint32_t positional = given.cArgs - given.cNamedArgs;
    for (std::uint32_t j = 0; j < positional; ++j) {
      const std::uint32_t index = given.cArgs - 1 - j;
      // A positional argument landing on a position already named fails as well.
      if (source[j] != -1) return failAt(DISP_E_PARAMNOTFOUND, index);
      source[j] = index;
    }
    ConvertedArguments converted(inputs);
    std::size_t at = 0;
    for (const ParameterDescription& p : member->parameters) {
      if (IsReturnValue(p)) continue;
      // Reached only when named arguments leave a gap; no argumentError is set here.
      if (source[at] == -1) return DISP_E_PARAMNOTOPTIONAL;
      const auto index = static_cast<std::uint32_t>(source[at]);
      const VARIANT& argument = given.rgvarg[index];
      // A script's way of leaving an argument out.
      if (argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND) {
        return failAt(DISP_E_PARAMNOTOPTIONAL, index);
      }
      // Each conversion owns its result in converted, whose destructor frees them all on every
      // return below.
      if (const HRESULT hr = VariantChangeType(&converted.values[at], &argument, 0, p.type); FAILED(hr)) {
        return failAt(hr == DISP_E_BADVARTYPE ? DISP_E_TYPEMISMATCH : hr, index);
      }
      ++at;
    }
    // Checked after conversion, so argument errors are reported even when no invoker is set.
    if (description.invoker == nullptr) return E_NOTIMPL;
    VARIANT returned;
    VariantInit(&returned);
    const bool hasResult = ReturnValue(*member) != nullptr;
    // The invoker gets the converted values in parameter order, and a variant to fill only when
    // the member has a result.
    const HRESULT hr = description.invoker(instance, *member, converted.values.data(), hasResult ? &returned : nullptr);
    if (FAILED(hr)) {
      VariantClear(&returned);
      // A failure of the invoker becomes DISP_E_EXCEPTION; the caller learns the real code from
      // scode, with a description such as "Find failed (0x80004005)".
      if (exception != nullptr) {
        std::memset(exception, 0, sizeof *exception);
        exception->scode = hr;
        exception->bstrSource = StringOf(description.name);
        exception->bstrDescription = StringOf(member->name + u" failed (" + HexText(hr) + u")");
      }
      return DISP_E_EXCEPTION;
    }
    // Ownership of the returned value moves to the caller's result.
    if (result != nullptr) {
      *result = returned;
    } else {
      VariantClear(&returned);
    }
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace platform
