// Late binding in the engine's process: the values of the automation layer,
// the type information of the engine's two interfaces, and calls by name
// through Invoke with the standard errors for what does not fit; on the
// stand-in core.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "platform/automation.h"
#include "platform/resources.h"
#include "server/engine/engine_resources.h"
#include "server/engine/engine_automation.h"
#include "server/engine/translation_engine.h"
#include "server_engine_io/fake_host.h"

namespace zr {
namespace {

using engine_test::CoreKind;
using engine_test::Installation;
using namespace platform;

// A variant that clears itself.
struct Value : VARIANT {
  // `VariantInit` makes the value `VT_EMPTY`, so the destructor's `VariantClear` is harmless on a
  // value that was never filled.
  Value() { VariantInit(this); }
  explicit Value(std::u16string_view text) {
    VariantInit(this);
    vt = VT_BSTR;
    // The length is taken from the view, so the string is not cut at an embedded NUL. The `BSTR`
    // belongs to this value and is freed by `VariantClear`.
    bstrVal = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  }
  explicit Value(std::int32_t number) {
    VariantInit(this);
    vt = VT_I4;
    lVal = number;
  }
  explicit Value(IDispatch* object) {
    VariantInit(this);
    vt = VT_DISPATCH;
    pdispVal = object;
    // This `AddRef` balances the `Release` that `VariantClear` performs on a `VT_DISPATCH` value.
    if (object != nullptr) object->AddRef();
  }
  ~Value() { VariantClear(this); }
  // `VariantCopy` duplicates strings and adds a reference to objects, so the copy and the original
  // clear independently. Assignment is deleted so no value is overwritten without being cleared.
  Value(const Value& other) : Value() { VariantCopy(this, &other); }
  Value& operator=(const Value&) = delete;
  std::u16string Text() const {
    // Any value that is not a string, or a string with a null `BSTR`, reads as empty text.
    return vt == VT_BSTR && bstrVal != nullptr ? std::u16string(bstrVal, SysStringLen(bstrVal)) : u"";
  }
};

// Copies the text and then frees the `BSTR`, so callers can pass out-parameters straight in. A
// null string gives empty text.
std::u16string Take(BSTR text) {
  std::u16string value = text == nullptr ? u"" : std::u16string(text, SysStringLen(text));
  SysFreeString(text);
  return value;
}

// The outcome of one late-bound call.
struct Call {
  HRESULT hr = S_OK;
  Value result;
  // Starts at all ones so a test can tell whether `Invoke` wrote an argument index at all.
  std::uint32_t argumentError = 0xFFFFFFFF;
  HRESULT scode = S_OK;
  std::u16string description;
};

// Invokes with the arguments in the caller's order (DISPPARAMS holds them
// last first).
Call Invoke(IDispatch* object, DISPID id, std::vector<Value> arguments, std::uint16_t flags = DISPATCH_METHOD) {
  // The copies in `reversed` are shallow bit copies and are never cleared. The strings and objects
  // stay owned by `arguments`, which lives until this function returns, so nothing is freed twice.
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  // The fields are: argument array, named-argument ids (none), argument count, named count (zero).
  DISPPARAMS parameters{reversed.data(), nullptr, static_cast<std::uint32_t>(reversed.size()), 0};
  Call call;
  EXCEPINFO exception{};
  // `call.result` is passed as a plain `VARIANT*`, which works because `Value` derives from
  // `VARIANT`.
  call.hr = object->Invoke(id, IID_NULL, 0, flags, &parameters, &call.result, &exception, &call.argumentError);
  call.scode = exception.scode;
  // `EXCEPINFO` starts zeroed, so both strings are null unless the callee filled them, and freeing
  // them is then a no-op.
  call.description = Take(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  return call;
}

DISPID IdOf(IDispatch* object, const char16_t* name) {
  char16_t* names[] = {const_cast<char16_t*>(name)};
  DISPID id = 0;
  // Only the name's length is streamed into the failure message, because a `char16_t` string does
  // not print directly.
  EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << std::u16string(name).size();
  return id;
}

class EngineAutomation : public ::testing::Test {
 protected:
  EngineAutomation() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // Member initializers have already run at this point, so the installation and its fake core
    // exist before the engine is created.
    EXPECT_EQ(CreateTranslationEngine(IID_IDispatch, reinterpret_cast<void**>(&engine_)), S_OK);
  }
  ~EngineAutomation() override {
    if (engine_ != nullptr) engine_->Release();
    // After the last reference is released the engine count must be zero. A reference leaked by a
    // test therefore fails it here, before COM is shut down.
    EXPECT_EQ(LiveTranslationEngines(), 0);
    CoUninitialize();
  }

  Installation install_{CoreKind::Fake, "engine-automation"};
  FakeCoreState& fake_ = install_.Fake();
  IDispatch* engine_ = nullptr;
};

TEST(Variants, ConversionsToTheParameterTypes) {
  struct Case {
    VARIANT from;
    VARTYPE to;
    HRESULT hr;
    std::u16string text;  // VT_BSTR results
    std::int32_t number;  // VT_I4 and VT_BOOL results
  };
  // `lVal` is set first and then narrower members are overwritten. Because they share the union's
  // storage, a `VT_BOOL` or `VT_I2` value reads back as the number given.
  auto of = [](VARTYPE vt, std::int32_t n) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    v.lVal = n;
    if (vt == VT_BOOL) v.boolVal = static_cast<VARIANT_BOOL>(n);
    if (vt == VT_I2) v.iVal = static_cast<std::int16_t>(n);
    return v;
  };
  // `byReference` points at this local; converting it reads through the pointer and gives "42".
  std::int32_t referenced = 42;
  VARIANT byReference;
  VariantInit(&byReference);
  byReference.vt = VT_BYREF | VT_I4;
  byReference.plVal = &referenced;
  // The leading and trailing spaces around -17 are accepted when converting to a number.
  // "99999999999" is larger than a 32-bit signed integer can hold, so it overflows rather than
  // mismatching.
  Value number(u" -17 "), word(u"seven"), huge(u"99999999999"), truth(u"True");
  // Each row gives the source, the target type, the expected HRESULT and the expected text or
  // number. For example, 70000 exceeds the 16-bit maximum of 32767, so `VT_I2` overflows, while
  // the unknown type 0x7FF is a mismatch.
  const Case cases[] = {
      {of(VT_I4, -5), VT_BSTR, S_OK, u"-5", 0},
      {of(VT_I2, 7), VT_BSTR, S_OK, u"7", 0},
      {of(VT_BOOL, VARIANT_TRUE), VT_BSTR, S_OK, u"True", 0},
      {of(VT_EMPTY, 0), VT_BSTR, S_OK, u"", 0},
      {of(VT_NULL, 0), VT_BSTR, DISP_E_TYPEMISMATCH, u"", 0},
      {of(VT_DISPATCH, 0), VT_BSTR, DISP_E_TYPEMISMATCH, u"", 0},
      {byReference, VT_BSTR, S_OK, u"42", 0},
      {number, VT_I4, S_OK, u"", -17},
      {word, VT_I4, DISP_E_TYPEMISMATCH, u"", 0},
      {huge, VT_I4, DISP_E_OVERFLOW, u"", 0},
      {truth, VT_BOOL, S_OK, u"", VARIANT_TRUE},
      {of(VT_I4, 70000), VT_I2, DISP_E_OVERFLOW, u"", 0},
      {of(VT_I4, 3), VT_DISPATCH, DISP_E_TYPEMISMATCH, u"", 0},
      {of(VT_I4, 3), 0x7FF, DISP_E_TYPEMISMATCH, u"", 0},
  };
  for (const Case& c : cases) {
    Value out;
    // `&c - cases` is the row index, printed so a failing row can be identified.
    EXPECT_EQ(VariantChangeType(&out, &c.from, 0, c.to), c.hr) << &c - cases;
    if (c.hr != S_OK) {
      // A failed conversion must leave the destination empty rather than half-converted.
      EXPECT_EQ(out.vt, VT_EMPTY) << &c - cases;
    } else if (c.to == VT_BSTR) {
      EXPECT_EQ(out.Text(), c.text) << &c - cases;
    } else if (c.to == VT_BOOL) {
      EXPECT_EQ(out.boolVal, c.number) << &c - cases;
    } else {
      EXPECT_EQ(out.lVal, c.number) << &c - cases;
    }
  }
  // Converting in place frees the old string.
  Value inPlace(u"12");
  // Source and destination are the same variant here; the old string must be released after the
  // number is read from it.
  EXPECT_EQ(VariantChangeType(&inPlace, &inPlace, 0, VT_I4), S_OK);
  EXPECT_EQ(inPlace.vt, VT_I4);
  EXPECT_EQ(inPlace.lVal, 12);
  VARIANT unknown;
  VariantInit(&unknown);
  unknown.vt = 0x7FF;
  EXPECT_EQ(VariantClear(&unknown), DISP_E_BADVARTYPE);
}

TEST_F(EngineAutomation, TypeInformationDescribesTheEngineInterface) {
  std::uint32_t count = 0;
  EXPECT_EQ(engine_->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* info = nullptr;
  // Only index 0 exists; a bad index must also leave the out pointer null.
  EXPECT_EQ(engine_->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(engine_->GetTypeInfo(0, 0, nullptr), E_POINTER);
  ASSERT_EQ(engine_->GetTypeInfo(0, 0, &info), S_OK);

  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, IID_IKVTTranslationEngine);
  EXPECT_EQ(attributes->cFuncs, 6);
  EXPECT_EQ(attributes->wMajorVerNum, 3);
  EXPECT_EQ(attributes->wMinorVerNum, 1);
  EXPECT_NE(attributes->wTypeFlags & TYPEFLAG_FDUAL, 0);
  info->ReleaseTypeAttr(attributes);

  BSTR name = nullptr, help = nullptr;
  EXPECT_EQ(info->GetDocumentation(MEMBERID_NIL, &name, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(Take(name), u"IKVTTranslationEngine");
  EXPECT_EQ(Take(help), u"Top level Translation Engine object");

  // Each member: its identifier, kind, parameters and help string.
  struct Member {
    DISPID id;
    INVOKEKIND kind;
    std::vector<std::u16string> names;
    std::vector<VARTYPE> types;
    VARTYPE returned;
    std::u16string help;
  };
  // Rows are in function index order, so row i describes the function with id i + 1.
  const Member members[] = {
      {1,
       INVOKE_PROPERTYGET,
       {u"Features", u"curOptions"},
       {VT_BSTR},
       VT_BSTR,
       u"What features engine supports (including option schema and technical dictionaries)"},
      {2,
       INVOKE_FUNC,
       {u"Translate", u"options", u"translationSource", u"translationSink"},
       {VT_BSTR, VT_DISPATCH, VT_DISPATCH},
       VT_VOID,
       u""},
      {3,
       INVOKE_FUNC,
       {u"TranslateText", u"options", u"source"},
       {VT_BSTR, VT_BSTR},
       VT_BSTR,
       u"Synchronous translation."},
      {4,
       INVOKE_PROPERTYGET,
       {u"AlternateWords", u"options", u"currentTranslation"},
       {VT_BSTR, VT_BSTR},
       VT_BSTR,
       u"Get list of possible alternatives for a word."},
      {5,
       INVOKE_FUNC,
       {u"SetAlternateWord", u"options", u"currentTranslation", u"alternativeToUse"},
       {VT_BSTR, VT_BSTR, VT_BSTR},
       VT_BSTR,
       u"Select an alternate word in a translation."},
      {6,
       INVOKE_FUNC,
       {u"ScanSentences", u"options", u"translationSource", u"translationSink"},
       {VT_BSTR, VT_DISPATCH, VT_DISPATCH},
       VT_VOID,
       u"find the beginnings and ends of sentences in the input source"},
  };
  for (std::uint32_t i = 0; i < 6; ++i) {
    const Member& m = members[i];
    FUNCDESC* f = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &f), S_OK);
    EXPECT_EQ(f->memid, m.id);
    EXPECT_EQ(f->invkind, m.kind);
    ASSERT_EQ(static_cast<std::size_t>(f->cParams), m.types.size());
    for (std::size_t p = 0; p < m.types.size(); ++p) EXPECT_EQ(f->lprgelemdescParam[p].tdesc.vt, m.types[p]) << i;
    EXPECT_EQ(f->elemdescFunc.tdesc.vt, m.returned);
    // The vtable offset is (6 + id) pointers: IUnknown and IDispatch take slots 0 to 6, so id 1
    // sits at slot 7. On 64-bit that is 56 bytes.
    EXPECT_EQ(f->oVft, static_cast<std::int16_t>((6 + m.id) * sizeof(void*)));
    info->ReleaseFuncDesc(f);
    BSTR names[8] = {};
    std::uint32_t got = 0;
    // `GetNames` returns the member's name first, then its parameter names in order.
    ASSERT_EQ(info->GetNames(m.id, names, 8, &got), S_OK);
    std::vector<std::u16string> read;
    for (std::uint32_t n = 0; n < got; ++n) read.push_back(Take(names[n]));
    EXPECT_EQ(read, m.names);
    ASSERT_EQ(info->GetDocumentation(m.id, nullptr, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(Take(help), m.help);
  }
  FUNCDESC* beyond = nullptr;
  EXPECT_EQ(info->GetFuncDesc(6, &beyond), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(info->GetDocumentation(99, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
  // The type information calls the object it is given.
  DISPID id = 0;
  // The lowercase spelling still finds TranslateText, because type-info name lookup ignores letter
  // case.
  char16_t* names[] = {const_cast<char16_t*>(u"translatetext")};
  EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK);
  EXPECT_EQ(id, 3);
  // `ITypeInfo::Invoke` calls through the object's vtable, so it is given the engine interface
  // pointer rather than the dispatch wrapper.
  auto* vtable = static_cast<IKVTTranslationEngine*>(engine_);
  Value source(u"hello"), options(u"");
  // Arguments go last-first: `source` sits at index 0 and `options` at index 1. These are shallow
  // copies still owned by the `Value`s.
  VARIANT arguments[] = {source, options};
  DISPPARAMS parameters{arguments, nullptr, 2, 0};
  Value result;
  EXPECT_EQ(info->Invoke(vtable, 3, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.Text(), u"<Translation>hello</Translation>\n");
  info->Release();
}

TEST_F(EngineAutomation, NamesAreFoundWithoutLetterCaseAndParametersByPosition) {
  char16_t* names[] = {const_cast<char16_t*>(u"SETALTERNATEWORD"), const_cast<char16_t*>(u"alternativeToUse"),
                       const_cast<char16_t*>(u"options"), const_cast<char16_t*>(u"nothing")};
  DISPID ids[4] = {};
  // Names after the first are parameter names of that member: alternativeToUse is position 2 and
  // options position 0. One unknown name fails the whole call, yet the known ids are still filled.
  EXPECT_EQ(engine_->GetIDsOfNames(IID_NULL, names, 4, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 5);
  EXPECT_EQ(ids[1], 2);
  EXPECT_EQ(ids[2], 0);
  EXPECT_EQ(ids[3], DISPID_UNKNOWN);
  char16_t* unknown[] = {const_cast<char16_t*>(u"Translat")};
  // A prefix of a member name is not a match; the whole name is required.
  EXPECT_EQ(engine_->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
  char16_t* none[] = {nullptr};
  EXPECT_EQ(engine_->GetIDsOfNames(IID_NULL, none, 1, 0, ids), DISP_E_UNKNOWNNAME);
  // A null name fails as an unknown name, while a null name array is rejected as an invalid
  // argument.
  EXPECT_EQ(engine_->GetIDsOfNames(IID_NULL, nullptr, 1, 0, ids), E_INVALIDARG);
  EXPECT_EQ(engine_->GetIDsOfNames(IID_IDispatch, names, 1, 0, ids), DISP_E_UNKNOWNINTERFACE);
}

TEST_F(EngineAutomation, MembersAreCalledByName) {
  const Call text = Invoke(engine_, IdOf(engine_, u"TranslateText"), {Value(u""), Value(u"a < b")});
  EXPECT_EQ(text.hr, S_OK);
  // Markup characters in the source are escaped in the result, so "<" comes back as "&lt;".
  EXPECT_EQ(text.result.Text(), u"<Translation>a &lt; b</Translation>\n");
  // A number where text is expected is taken as its decimal text.
  EXPECT_EQ(Invoke(engine_, 3, {Value(u""), Value(42)}).result.Text(), u"<Translation>42</Translation>\n");
  // A property get, asked for as a script asks for it.
  const Call features =
      Invoke(engine_, IdOf(engine_, u"Features"), {Value(u"")}, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  EXPECT_EQ(features.hr, S_OK);
  EXPECT_NE(features.result.Text().find(u"VAZAVO"), std::u16string::npos);

  // The streaming request reaches the host's objects as a vtable call does.
  testing::FakeSource source;
  source.blocks = {u"one", u"two"};
  testing::FakeSink sink;
  const Call streamed = Invoke(engine_, IdOf(engine_, u"Translate"), {Value(u""), Value(&source), Value(&sink)});
  EXPECT_EQ(streamed.hr, S_OK);
  EXPECT_EQ(streamed.result.vt, VT_EMPTY);
  EXPECT_EQ(sink.written,
            (std::vector<std::u16string>{u"<Translation>one</Translation>\n", u"<Translation>two</Translation>\n"}));
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{1});

  // Named arguments go to their parameters.
  Value namedSource(u"named"), namedOptions(u"");
  VARIANT arguments[] = {namedSource, namedOptions};
  // Named ids map array slots to parameters: slot 0 ("named") goes to parameter 1, the source, and
  // slot 1 goes to parameter 0, the options.
  DISPID named[] = {1, 0};
  DISPPARAMS parameters{arguments, named, 2, 2};
  Value result;
  EXPECT_EQ(engine_->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.Text(), u"<Translation>named</Translation>\n");

  // The dictionary interface answers its own members.
  IDispatch* browsing = nullptr;
  // The dictionary interface has its own ids and type information; the engine's member names are
  // unknown to it.
  ASSERT_EQ(engine_->QueryInterface(IID_IKVTDictionaryBrowsing, reinterpret_cast<void**>(&browsing)), S_OK);
  const Call schema = Invoke(browsing, IdOf(browsing, u"GetDictionaryMetaData"), {Value(u"")});
  EXPECT_EQ(schema.hr, S_OK);
  // `rfind` with position 0 succeeds only at the start, so this checks the result begins with the
  // element.
  EXPECT_EQ(schema.result.Text().rfind(u"<DictionaryMetaData>", 0), 0u);
  char16_t* engineOnly[] = {const_cast<char16_t*>(u"TranslateText")};
  DISPID id = 0;
  EXPECT_EQ(browsing->GetIDsOfNames(IID_NULL, engineOnly, 1, 0, &id), DISP_E_UNKNOWNNAME);
  ITypeInfo* info = nullptr;
  ASSERT_EQ(browsing->GetTypeInfo(0, 0, &info), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, IID_IKVTDictionaryBrowsing);
  EXPECT_EQ(attributes->cFuncs, 8);
  info->ReleaseTypeAttr(attributes);
  info->Release();
  browsing->Release();
}

TEST_F(EngineAutomation, CallsThatDoNotFitGetTheStandardErrors) {
  struct Case {
    DISPID id;
    std::vector<Value> arguments;
    std::uint16_t flags;
    HRESULT hr;
    std::uint32_t argumentError;  // where the error names an argument
  };
  testing::FakeSink sink;
  // The cases, in order: id 77 matches nothing; one or three arguments is the wrong count for a
  // two-parameter method; a property put on a method is not found; the property get called only as
  // a method is not found.
  const Case cases[] = {
      {77, {}, DISPATCH_METHOD, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
      {3, {Value(u"")}, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0xFFFFFFFF},
      {3, {Value(u""), Value(u"x"), Value(u"y")}, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0xFFFFFFFF},
      {3, {Value(u""), Value(u"x")}, DISPATCH_PROPERTYPUT, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
      {1, {Value(u"")}, DISPATCH_METHOD, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
      // translationSource is the second argument: rgvarg index 1 of 3.
      {2, {Value(u""), Value(u"not an object"), Value(&sink)}, DISPATCH_METHOD, DISP_E_TYPEMISMATCH, 1},
      {3, {Value(&sink), Value(u"x")}, DISPATCH_METHOD, DISP_E_TYPEMISMATCH, 1},
  };
  for (const Case& c : cases) {
    const Call call = Invoke(engine_, c.id, c.arguments, c.flags);
    EXPECT_EQ(call.hr, c.hr) << &c - cases;
    EXPECT_EQ(call.argumentError, c.argumentError) << &c - cases;
    EXPECT_EQ(call.result.vt, VT_EMPTY) << &c - cases;
  }
  // None of the rejected calls reached the sink.
  EXPECT_TRUE(sink.done.empty());

  // A left-out argument, a named argument that names no parameter, missing
  // parameters and null pointers.
  VARIANT missing;
  VariantInit(&missing);
  missing.vt = VT_ERROR;
  // A `VT_ERROR` value with `DISP_E_PARAMNOTFOUND` marks a left-out argument. Here it is slot 0,
  // the last parameter (source), which is required, so the fault index is 0.
  missing.scode = DISP_E_PARAMNOTFOUND;
  Value empty(u"");
  VARIANT twoArguments[] = {missing, empty};
  DISPPARAMS leftOut{twoArguments, nullptr, 2, 0};
  std::uint32_t fault = 0;
  EXPECT_EQ(engine_->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &leftOut, nullptr, nullptr, &fault),
            DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(fault, 0u);
  DISPID wrongName[] = {9};
  // Named id 9 matches no parameter of TranslateText.
  DISPPARAMS badName{twoArguments + 1, wrongName, 1, 1};
  EXPECT_EQ(engine_->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &badName, nullptr, nullptr, &fault), DISP_E_PARAMNOTFOUND);
  DISPID onlyOptions[] = {0};
  // Naming only the options leaves the required source unsupplied.
  DISPPARAMS partial{twoArguments + 1, onlyOptions, 1, 1};
  EXPECT_EQ(engine_->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &partial, nullptr, nullptr, nullptr),
            DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(engine_->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
  // A nonzero count with no array is rejected the same way as a null `DISPPARAMS`.
  DISPPARAMS noArray{nullptr, nullptr, 2, 0};
  EXPECT_EQ(engine_->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &noArray, nullptr, nullptr, nullptr), E_INVALIDARG);
  DISPPARAMS twoArgs{twoArguments, nullptr, 2, 0};
  EXPECT_EQ(engine_->Invoke(3, IID_IDispatch, 0, DISPATCH_METHOD, &twoArgs, nullptr, nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);

  // A member that fails reports its HRESULT through the exception.
  fake_.initResult = 0x1011;
  const Call failed = Invoke(engine_, 1, {Value(u"")}, DISPATCH_PROPERTYGET);
  EXPECT_EQ(failed.hr, DISP_E_EXCEPTION);
  EXPECT_TRUE(FAILED(failed.scode));
  EXPECT_NE(failed.description.find(u"Features"), std::u16string::npos);
  EXPECT_EQ(failed.result.vt, VT_EMPTY);
}

TEST(EngineResources, TheStringTableAndTheVersionResourceAreCarried) {
  RegisterEngineResources();
  // Registering again must not add a second copy of the resources.
  RegisterEngineResources();  // once only
  char16_t buffer[64];
  // The return is the number of characters copied, not counting the terminator.
  EXPECT_EQ(LoadString(nullptr, 100, buffer, 64), 12);
  EXPECT_EQ(std::u16string(buffer), u"VAZAVOEngine");
  EXPECT_EQ(LoadString(nullptr, 103, buffer, 64), 23);
  EXPECT_EQ(std::u16string(buffer), u"TranslationEngine Class");
  EXPECT_EQ(LoadString(nullptr, 130, buffer, 64), 18);
  EXPECT_EQ(std::u16string(buffer), u"3.1r9 (06/28/2011)");
  // A six-character buffer holds five characters plus the terminator.
  EXPECT_EQ(LoadString(nullptr, 130, buffer, 6), 5);  // cut to the buffer
  EXPECT_EQ(std::u16string(buffer), u"3.1r9");
  // An id with no string, or a zero-length buffer, gives 0.
  EXPECT_EQ(LoadString(nullptr, 101, buffer, 64), 0);
  EXPECT_EQ(LoadString(nullptr, 5000, buffer, 64), 0);
  EXPECT_EQ(LoadString(nullptr, 100, buffer, 0), 0);

  const HRSRC resource = FindResource(nullptr, kEngineVersionResource, RT_VERSION);
  ASSERT_NE(resource, nullptr);
  const void* block = LockResource(LoadResource(nullptr, resource));
  const std::uint32_t size = SizeofResource(nullptr, resource);
  const void* value = nullptr;
  std::uint32_t length = 0;
  // The root path "\" yields the fixed file information block.
  ASSERT_TRUE(VerQueryValue(block, size, u"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed{};
  // The value is copied out because it points into the resource bytes, which need not be aligned
  // for the struct.
  std::memcpy(&fixed, value, sizeof fixed);
  EXPECT_EQ(fixed.dwSignature, VS_FFI_SIGNATURE);
  EXPECT_EQ(fixed.dwFileVersionMS, 0x00030001u);
  EXPECT_EQ(fixed.dwFileVersionLS, 0x00000009u);
  EXPECT_EQ(fixed.dwProductVersionLS, 0x00000009u);
  // `units` counts UTF-16 units including the terminator. An absent value or one of zero units
  // reads as "(none)", while a present empty value reads as "".
  auto text = [&](const char16_t* path) {
    const void* found = nullptr;
    std::uint32_t units = 0;
    if (!VerQueryValue(block, size, path, &found, &units) || units == 0) return std::u16string(u"(none)");
    std::u16string out(units - 1, u'\0');
    std::memcpy(out.data(), found, 2 * (units - 1));
    return out;
  };
  EXPECT_EQ(text(u"\\StringFileInfo\\040904B0\\FileVersion"), u"3.1r9 (06/28/2011)");
  // The lowercase path still finds the value, because the query ignores letter case.
  EXPECT_EQ(text(u"\\stringfileinfo\\040904b0\\ProductVersion"), u"3.1r9 (06/28/2011)");
  EXPECT_EQ(text(u"\\StringFileInfo\\040904B0\\InternalName"), u"EnNlEngine.exe");
  EXPECT_EQ(text(u"\\StringFileInfo\\040904B0\\OLESelfRegister"), u"");
  EXPECT_EQ(text(u"\\StringFileInfo\\040904B0\\Comments"), u"(none)");
  ASSERT_TRUE(VerQueryValue(block, size, u"\\VarFileInfo\\Translation", &value, &length));
  std::uint16_t pair[2] = {};
  ASSERT_EQ(length, 4u);
  std::memcpy(pair, value, 4);
  // Language 0x0409 with code page 1200 (UTF-16) matches the 040904B0 block name used above.
  EXPECT_EQ(pair[0], 0x0409);
  EXPECT_EQ(pair[1], 1200);
  // A damaged or cut block answers nothing rather than reading past it.
  for (std::uint32_t cut : {0u, 5u, 40u, size / 2, size - 1}) {
    // The block is queried with lengths cut well below its true size, down to zero.
    EXPECT_FALSE(VerQueryValue(block, cut, u"\\StringFileInfo\\040904B0\\ProductVersion", &value, &length)) << cut;
  }
}

}  // namespace
}  // namespace zr
