// The late-bound side of the engine's two interfaces: the table that
// describes each (member names, dispatch identifiers, kinds, parameters and
// help strings) and the IDispatch calls served from it.
//
// IKVTTranslationEngine (type library version 3.1):
//   1 Features          property get (curOptions) -> Features
//   2 Translate         method (options, translationSource, translationSink)
//   3 TranslateText     method (options, source) -> translation
//   4 AlternateWords    property get (options, currentTranslation) -> alternates
//   5 SetAlternateWord  method (options, currentTranslation, alternativeToUse) -> newTranslation
//   6 ScanSentences     method (options, translationSource, translationSink)
// IKVTDictionaryBrowsing: its eight methods in slot order, identifiers 1 to
// 8, each with the parameter names of its declaration.
//
// Strings are VT_BSTR, the host's source and sinks VT_DISPATCH (the engine
// asks them for their callback interfaces as a vtable call does); an
// argument of another type is converted where the automation layer can
// (a number to its decimal text) and refused with DISP_E_TYPEMISMATCH
// otherwise. A member that fails makes Invoke return DISP_E_EXCEPTION with
// the member's HRESULT in the exception's scode.
#pragma once

#include <memory>

#include "platform/automation.h"
#include "server/engine/translation_engine.h"

namespace zr {

const std::shared_ptr<const platform::InterfaceDescription>& TranslationEngineDescription();
const std::shared_ptr<const platform::InterfaceDescription>& DictionaryBrowsingDescription();

template <class Interface>
const std::shared_ptr<const platform::InterfaceDescription>& AutomationDescription();
template <>
inline const std::shared_ptr<const platform::InterfaceDescription>& AutomationDescription<IKVTTranslationEngine>() {
  return TranslationEngineDescription();
}
template <>
inline const std::shared_ptr<const platform::InterfaceDescription>& AutomationDescription<IKVTDictionaryBrowsing>() {
  return DictionaryBrowsingDescription();
}

// The IDispatch calls of one dual interface, served from its description.
platform::HRESULT AutomationGetTypeInfo(const std::shared_ptr<const platform::InterfaceDescription>& description,
                                        std::uint32_t index, platform::ITypeInfo** info);
platform::HRESULT AutomationGetIDsOfNames(const platform::InterfaceDescription& description, const platform::IID& iid,
                                          char16_t** names, std::uint32_t count, platform::DISPID* ids);
platform::HRESULT AutomationInvoke(void* instance, const platform::InterfaceDescription& description,
                                   platform::DISPID id, const platform::IID& iid, std::uint16_t flags,
                                   platform::DISPPARAMS* parameters, platform::VARIANT* result,
                                   platform::EXCEPINFO* exception, std::uint32_t* argumentError);

// A dual interface whose IDispatch side is served from its table; an object
// that implements several derives from one of these per interface, so that
// each interface answers its own members.
template <class Interface>
class AutomationDual : public Interface {
 public:
  platform::HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (count == nullptr) return platform::E_POINTER;
    *count = 1;
    return platform::S_OK;
  }
  platform::HRESULT GetTypeInfo(std::uint32_t index, platform::LCID, platform::ITypeInfo** info) override {
    return AutomationGetTypeInfo(AutomationDescription<Interface>(), index, info);
  }
  platform::HRESULT GetIDsOfNames(const platform::IID& iid, char16_t** names, std::uint32_t count, platform::LCID,
                                  platform::DISPID* ids) override {
    return AutomationGetIDsOfNames(*AutomationDescription<Interface>(), iid, names, count, ids);
  }
  platform::HRESULT Invoke(platform::DISPID id, const platform::IID& iid, platform::LCID, std::uint16_t flags,
                           platform::DISPPARAMS* parameters, platform::VARIANT* result, platform::EXCEPINFO* exception,
                           std::uint32_t* argumentError) override {
    return AutomationInvoke(static_cast<Interface*>(this), *AutomationDescription<Interface>(), id, iid, flags,
                            parameters, result, exception, argumentError);
  }

 protected:
  ~AutomationDual() = default;
};

}  // namespace zr
