/*
 * Describes the two automation interfaces the host calls, IKVTTranslationEngine and
 * IKVTDictionaryBrowsing, and routes late-bound calls to their methods. Each description lists its
 * members with dispatch ids, parameter kinds and flags, and names an invoker. The invoker switches
 * on the member id and reads the argument array by position in that member's parameter order, so
 * the ids and parameter order in the descriptions and in the switches must agree. Each description
 * is built once and then shared. The three Automation functions check their arguments and then
 * hand the work to the platform's type-info and dispatch helpers.
 */
#include "server/engine/engine_automation.h"

#include <utility>

namespace zr {

namespace {

using platform::BSTR;
using platform::HRESULT;
using platform::InterfaceDescription;
using platform::MemberDescription;
using platform::ParameterDescription;
using platform::VARIANT;

constexpr std::uint16_t kIn = platform::PARAMFLAG_FIN;
// The flags of a member's string result: the parameter is an out parameter and is also the call's
// return value.
constexpr std::uint16_t kReturned = platform::PARAMFLAG_FOUT | platform::PARAMFLAG_FRETVAL;
// The slot of the member with id 1.
constexpr std::int16_t kFirstSlot = 7;

// Text is an input string, Object an input dispatch pointer, and Returned the string result.
ParameterDescription Text(std::u16string name) { return {std::move(name), platform::VT_BSTR, kIn}; }
ParameterDescription Object(std::u16string name) { return {std::move(name), platform::VT_DISPATCH, kIn}; }
ParameterDescription Returned(std::u16string name) { return {std::move(name), platform::VT_BSTR, kReturned}; }

MemberDescription Member(platform::DISPID id, std::u16string name, platform::INVOKEKIND kind,
                         std::vector<ParameterDescription> parameters, std::u16string help) {
  MemberDescription m;
  m.id = id;
  m.name = std::move(name);
  m.kind = kind;
  m.parameters = std::move(parameters);
  m.help = std::move(help);
  // Slots follow the ids without gaps: id 1 gets slot 7 and id 8 gets slot 14. Both member lists
  // below number their ids from 1 without gaps.
  m.slot = static_cast<std::int16_t>(kFirstSlot + id - 1);
  return m;
}

// Puts a string result into the call's result, or frees it. The string is
// taken by reference: it is read only after the call that fills it has run.
HRESULT GiveString(HRESULT hr, const BSTR& text, VARIANT* result) {
  // A successful call with a place for its result hands the string to the VARIANT, which then owns
  // it. Otherwise the string is freed here, so a result the caller did not ask for does not leak.
  if (platform::SUCCEEDED(hr) && result != nullptr) {
    result->vt = platform::VT_BSTR;
    result->bstrVal = text;
  } else {
    platform::SysFreeString(text);
  }
  return hr;
}

HRESULT InvokeEngine(void* instance, const MemberDescription& member, VARIANT* a, VARIANT* result) {
  auto* engine = static_cast<IKVTTranslationEngine*>(instance);
  // Filled only by the methods that return a string; the other cases leave it null and untouched.
  BSTR out = nullptr;
  // The cases are the ids of MakeEngineDescription's members. Translate and ScanSentences return
  // only their status and leave result as it was. An id with no case yields DISP_E_MEMBERNOTFOUND.
  switch (member.id) {
    case 1: return GiveString(engine->get_Features(a[0].bstrVal, &out), out, result);
    case 2: return engine->Translate(a[0].bstrVal, a[1].pdispVal, a[2].pdispVal);
    case 3: return GiveString(engine->TranslateText(a[0].bstrVal, a[1].bstrVal, &out), out, result);
    case 4: return GiveString(engine->get_AlternateWords(a[0].bstrVal, a[1].bstrVal, &out), out, result);
    case 5: return GiveString(engine->SetAlternateWord(a[0].bstrVal, a[1].bstrVal, a[2].bstrVal, &out), out, result);
    case 6: return engine->ScanSentences(a[0].bstrVal, a[1].pdispVal, a[2].pdispVal);
    default: return platform::DISP_E_MEMBERNOTFOUND;
  }
}

HRESULT InvokeBrowsing(void* instance, const MemberDescription& member, VARIANT* a, VARIANT* result) {
  auto* browsing = static_cast<IKVTDictionaryBrowsing*>(instance);
  BSTR out = nullptr;
  // Ids as in MakeBrowsingDescription: 1, 3, 4, 5 and 8 give strings through GiveString, while 2,
  // 6 and 7 return only their status.
  switch (member.id) {
    case 1: return GiveString(browsing->GetDictionaryMetaData(a[0].bstrVal, &out), out, result);
    case 2: return browsing->BrowseDictionaries(a[0].bstrVal, a[1].bstrVal, a[2].pdispVal);
    case 3: return GiveString(browsing->GetFieldUINames(a[0].bstrVal, &out), out, result);
    case 4: return GiveString(browsing->GetDictionaryInfo(a[0].bstrVal, &out), out, result);
    case 5: return GiveString(browsing->UpdateEntry(a[0].bstrVal, a[1].bstrVal, a[2].bstrVal, &out), out, result);
    case 6: return browsing->CreateUserDictionary(a[0].bstrVal, a[1].bstrVal);
    case 7: return browsing->DeleteUserDictionary(a[0].bstrVal, a[1].bstrVal);
    case 8: return GiveString(browsing->ExecuteCommand(a[0].bstrVal, a[1].bstrVal, &out), out, result);
    default: return platform::DISP_E_MEMBERNOTFOUND;
  }
}

std::shared_ptr<const InterfaceDescription> MakeEngineDescription() {
  // Each Member's id must match a case of InvokeEngine, and its parameter order must match the
  // argument positions read there.
  auto d = std::make_shared<InterfaceDescription>();
  d->name = u"IKVTTranslationEngine";
  d->iid = IID_IKVTTranslationEngine;
  d->help = u"Top level Translation Engine object";
  d->majorVersion = 3;
  d->minorVersion = 1;
  d->invoker = InvokeEngine;
  // Features and AlternateWords are property reads; the other four members are methods.
  const auto get = platform::INVOKE_PROPERTYGET;
  const auto method = platform::INVOKE_FUNC;
  d->members = {
      Member(1, u"Features", get, {Text(u"curOptions"), Returned(u"Features")},
             u"What features engine supports (including option schema and technical dictionaries)"),
      Member(2, u"Translate", method, {Text(u"options"), Object(u"translationSource"), Object(u"translationSink")},
             u""),
      Member(3, u"TranslateText", method, {Text(u"options"), Text(u"source"), Returned(u"translation")},
             u"Synchronous translation."),
      Member(4, u"AlternateWords", get, {Text(u"options"), Text(u"currentTranslation"), Returned(u"alternates")},
             u"Get list of possible alternatives for a word."),
      Member(5, u"SetAlternateWord", method,
             {Text(u"options"), Text(u"currentTranslation"), Text(u"alternativeToUse"), Returned(u"newTranslation")},
             u"Select an alternate word in a translation."),
      Member(6, u"ScanSentences", method, {Text(u"options"), Object(u"translationSource"), Object(u"translationSink")},
             u"find the beginnings and ends of sentences in the input source"),
  };
  return d;
}

// Member ids here must match the cases of InvokeBrowsing, and parameter order the argument
// positions it reads.
std::shared_ptr<const InterfaceDescription> MakeBrowsingDescription() {
  auto d = std::make_shared<InterfaceDescription>();
  d->name = u"IKVTDictionaryBrowsing";
  d->iid = IID_IKVTDictionaryBrowsing;
  d->help = u"Dictionary browsing and editing";
  d->majorVersion = 3;
  d->minorVersion = 1;
  d->invoker = InvokeBrowsing;
  // Every browsing member is a plain method; none is a property.
  const auto method = platform::INVOKE_FUNC;
  d->members = {
      Member(1, u"GetDictionaryMetaData", method, {Text(u"options"), Returned(u"metadata")},
             u"The browsing schema: search sides, search types, parts of speech and fields."),
      Member(2, u"BrowseDictionaries", method, {Text(u"options"), Text(u"searchParams"), Object(u"browseSink")},
             u"Search the dictionaries; each entry found goes to the sink."),
      Member(3, u"GetFieldUINames", method, {Text(u"options"), Returned(u"names")},
             u"The value menus of the coded entry fields."),
      Member(4, u"GetDictionaryInfo", method, {Text(u"options"), Returned(u"info")},
             u"The dictionaries and their sizes."),
      Member(5, u"UpdateEntry", method, {Text(u"options"), Text(u"oldEntry"), Text(u"newEntry"), Returned(u"result")},
             u"Save an edited entry into a user dictionary."),
      Member(6, u"CreateUserDictionary", method, {Text(u"options"), Text(u"name")}, u"Create a user dictionary."),
      Member(7, u"DeleteUserDictionary", method, {Text(u"options"), Text(u"name")}, u"Delete a user dictionary."),
      Member(8, u"ExecuteCommand", method, {Text(u"options"), Text(u"command"), Returned(u"result")},
             u"Run an inflection or alteration command."),
  };
  return d;
}

}  // namespace

const std::shared_ptr<const InterfaceDescription>& TranslationEngineDescription() {
  // Made on first use and kept for the life of the process. A local static is initialised only
  // once, even with concurrent first callers, and every caller shares the same description.
  static const std::shared_ptr<const InterfaceDescription> description = MakeEngineDescription();
  return description;
}

const std::shared_ptr<const InterfaceDescription>& DictionaryBrowsingDescription() {
  static const std::shared_ptr<const InterfaceDescription> description = MakeBrowsingDescription();
  return description;
}

HRESULT AutomationGetTypeInfo(const std::shared_ptr<const InterfaceDescription>& description, std::uint32_t index,
                              platform::ITypeInfo** info) {
  // The out pointer is cleared before the index is checked, so every failure after the null check
  // leaves it null. An interface has only type info 0.
  if (info == nullptr) return platform::E_POINTER;
  *info = nullptr;
  if (index != 0) return platform::DISP_E_BADINDEX;
  return platform::CreateTypeInfo(description, info);
}

HRESULT AutomationGetIDsOfNames(const InterfaceDescription& description, const platform::IID& iid, char16_t** names,
                                std::uint32_t count, platform::DISPID* ids) {
  // Only IID_NULL is accepted for the reserved interface argument; anything else is refused before
  // any name is looked up.
  if (!(iid == platform::IID_NULL)) return platform::DISP_E_UNKNOWNINTERFACE;
  return platform::DispGetIDsOfNames(description, names, count, ids);
}

HRESULT AutomationInvoke(void* instance, const InterfaceDescription& description, platform::DISPID id,
                         const platform::IID& iid, std::uint16_t flags, platform::DISPPARAMS* parameters,
                         VARIANT* result, platform::EXCEPINFO* exception, std::uint32_t* argumentError) {
  // The same IID_NULL rule as for name lookup applies here; all other work is left to the
  // platform's DispInvoke.
  if (!(iid == platform::IID_NULL)) return platform::DISP_E_UNKNOWNINTERFACE;
  return platform::DispInvoke(instance, description, id, flags, parameters, result, exception, argumentError);
}

}  // namespace zr
