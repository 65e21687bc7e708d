/*
 * Defines the exception family's constructors and message builders. Each derived constructor
 * passes a code to MiravonException (1 for errors, 0 for the silent one) and then calls OnCreated.
 * Messages are built from the stored facts on every call, using the UI language read at that
 * moment and the shared localized formats. The narrow and wide versions choose their format the
 * same way and differ only in the formatting call used.
 */
#include "server/support/exceptions.h"

#include <utility>

#include "server/support/messages.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

// Read at every call, so a message follows the language current when it is asked for, not when the
// exception was made.
MessageLanguageId CurrentMessageLanguage() { return MessageLanguage(CurrentUILanguage()); }

}  // namespace

// OnCreated runs here and again in each derived constructor, so a stop there is reached twice for
// every derived exception.
MiravonException::MiravonException(std::int32_t code) : code(code) { OnCreated(); }

// Deliberately empty and out of line, so that it exists to stop at.
void MiravonException::OnCreated() {}

std::string MiravonException::Message() const { return "Unknown exception."; }

// The default wide form widens the narrow message, so derived classes that override only Message,
// such as StringException, still have a wide text.
std::u16string MiravonException::WideMessage() const { return WidenAnsiMessageText(Message()); }

HResultException::HResultException(std::int32_t hresult) : MiravonException(1), hresult(hresult) { OnCreated(); }

std::string HResultException::Message() const {
  // The HRESULT goes in as the number argument, and the text argument is left empty.
  return FormatMessageText(kHResultFormat, CurrentMessageLanguage(), {.text = {}, .number = hresult});
}

std::u16string HResultException::WideMessage() const {
  return FormatWideMessageText(kHResultFormat, CurrentMessageLanguage(), {.text = {}, .number = hresult});
}

StringException::StringException(std::string text) : MiravonException(1), text(std::move(text)) { OnCreated(); }

std::string StringException::Message() const { return text; }

SystemErrorException::SystemErrorException(std::string callName, std::uint32_t error)
    : MiravonException(1), callName(std::move(callName)), error(error) {
  OnCreated();
}

std::string SystemErrorException::Message() const {
  MessageArguments arguments{callName, static_cast<std::int32_t>(error)};
  // Without a call name the format that names no call is used, so no empty name appears in the
  // text.
  const LocalizedText& format = callName.empty() ? kSystemErrorFormat : kSystemErrorCallFormat;
  return FormatMessageText(format, CurrentMessageLanguage(), arguments);
}

std::u16string SystemErrorException::WideMessage() const {
  MessageArguments arguments{callName, static_cast<std::int32_t>(error)};
  const LocalizedText& format = callName.empty() ? kSystemErrorFormat : kSystemErrorCallFormat;
  return FormatWideMessageText(format, CurrentMessageLanguage(), arguments);
}

RegistryKeyMissing::RegistryKeyMissing(std::string keyPath) : MiravonException(1), keyPath(std::move(keyPath)) {
  OnCreated();
}

std::string RegistryKeyMissing::Message() const { return keyPath; }

// Code 0 marks the one exception that ends a request without an error.
SilentException::SilentException() : MiravonException(0) { OnCreated(); }

std::string SilentException::Message() const { return "Silent Exception"; }

RemoteLoginException::RemoteLoginException(std::string userName, bool remoteRequested)
    : MiravonException(1), userName(std::move(userName)), remoteRequested(remoteRequested) {
  OnCreated();
}

std::string RemoteLoginException::Message() const {
  MessageLanguageId language = CurrentMessageLanguage();
  // An empty user name for a requested remote login gives the fixed prompt instead of an
  // authentication failure.
  if (AsksForUserName()) return NarrowMessageText(kUserNameMissingText, language);
  return FormatMessageText(kAuthenticationFailedFormat, language, {.text = userName});
}

std::u16string RemoteLoginException::WideMessage() const {
  MessageLanguageId language = CurrentMessageLanguage();
  // The prompt text is taken as it stands in the chosen language, with no formatting.
  if (AsksForUserName()) return std::u16string(kUserNameMissingText.In(language));
  return FormatWideMessageText(kAuthenticationFailedFormat, language, {.text = userName});
}

void ThrowIfFailed(std::int32_t hresult) {
  // An HRESULT fails when its sign bit is set, so only negative values throw; zero and positive
  // ones pass.
  if (hresult < 0) throw HResultException(hresult);
}

}  // namespace zr
