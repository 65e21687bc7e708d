// The servers' exceptions.
//
// Every error the servers raise on their own account is one of this family,
// thrown by value and caught by reference. An exception keeps the facts of the
// failure (an HRESULT, an error number and the failed call, a key path, a
// finished text) and makes its message only when asked, in the UI language
// current at that moment, so that a handler inside a call that has set the
// host's language reports in that language.
#pragma once

#include <cstdint>
#include <string>

namespace zr {

class MiravonException {
 public:
  explicit MiravonException(std::int32_t code);
  MiravonException(const MiravonException&) = default;
  MiravonException& operator=(const MiravonException&) = default;
  virtual ~MiravonException() = default;

  // The message as narrow text. The family's own texts are Windows-1252
  // bytes, or GB2312 bytes when the UI language is Chinese; a text the
  // exception carries comes back as it was given. Made afresh at every call.
  virtual std::string Message() const;
  // The same message as UTF-16, for texts that go to the host: a Chinese
  // message stays Chinese whatever the ANSI code page. A narrow text that the
  // exception carries is widened through the ANSI code page.
  virtual std::u16string WideMessage() const;

  // 1 for every error, 0 for SilentException.
  std::int32_t code;

 protected:
  // Called as the last step of every constructor but the copies: one place
  // to stop at when any exception of the family is made.
  void OnCreated();
};

// A failed HRESULT.
class HResultException : public MiravonException {
 public:
  explicit HResultException(std::int32_t hresult);
  std::string Message() const override;
  std::u16string WideMessage() const override;

  std::int32_t hresult;
};

// A text its raiser has already localized.
class StringException : public MiravonException {
 public:
  explicit StringException(std::string text);
  std::string Message() const override;

  std::string text;
};

// A failed system or library call with the error it reported. Without a call
// name the message names none.
class SystemErrorException : public MiravonException {
 public:
  SystemErrorException(std::string callName, std::uint32_t error);
  std::string Message() const override;
  std::u16string WideMessage() const override;

  std::string callName;
  std::uint32_t error;
};

// A registry key that could not be opened or created for writing; the message
// is the key path.
class RegistryKeyMissing : public MiravonException {
 public:
  explicit RegistryKeyMissing(std::string keyPath);
  std::string Message() const override;

  std::string keyPath;
};

// Ends a request without a message of its own (a request told to stop).
class SilentException : public MiravonException {
 public:
  SilentException();
  std::string Message() const override;
};

// A failed login to the remote translation service.
class RemoteLoginException : public MiravonException {
 public:
  RemoteLoginException(std::string userName, bool remoteRequested);
  std::string Message() const override;
  std::u16string WideMessage() const override;

  std::string userName;
  bool remoteRequested;

 private:
  // The fixed text that asks for a user name, rather than the failed login.
  bool AsksForUserName() const { return userName.empty() && remoteRequested; }
};

// Raises HResultException when the HRESULT is negative (failed).
void ThrowIfFailed(std::int32_t hresult);

}  // namespace zr
