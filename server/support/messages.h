// Localized messages: texts written in the eight message languages, chosen by
// the UI language when a text is needed, and their formatting.
//
// The texts are kept as UTF-16, so a Chinese text is never read through a
// Western code page or the other way round. Narrow forms are made on demand
// in the code page of the text's language: GB2312 (936) for Chinese,
// Windows-1252 for the seven others.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/support/ui_language.h"

namespace zr {

struct LocalizedText {
  std::u16string_view english;
  std::u16string_view chinese;
  std::u16string_view dutch;
  std::u16string_view french;
  std::u16string_view german;
  std::u16string_view italian;
  std::u16string_view portuguese;
  std::u16string_view spanish;

  std::u16string_view In(MessageLanguageId language) const;
  // The text of MessageLanguage(CurrentUILanguage()) at the time of the call.
  std::u16string_view Current() const;
};

// 936 for Chinese, 1252 for the others.
std::uint32_t MessageCodePage(MessageLanguageId language);

// The arguments of a message format. "%s" stands for text, a narrow string
// in the ANSI code page; "%x" for number as an unsigned 32-bit value in
// lower-case hexadecimal without prefix or leading zeros; "%d" for number in
// signed decimal; "%%" for a percent sign.
struct MessageArguments {
  std::string_view text;
  std::int32_t number = 0;
};

// The format of the language with its arguments put in, as narrow text in
// the language's code page; the bytes of the text argument are put in as
// they are. The result is never cut, however long the argument.
std::string FormatMessageText(const LocalizedText& format, MessageLanguageId language,
                              const MessageArguments& arguments);
// The same as UTF-16; the text argument is widened through the ANSI code page.
std::u16string FormatWideMessageText(const LocalizedText& format, MessageLanguageId language,
                                     const MessageArguments& arguments);

// A fixed text of the language as narrow text in the language's code page
// (nothing in it is a placeholder).
std::string NarrowMessageText(const LocalizedText& text, MessageLanguageId language);

// UTF-16 text in a code page; a character the code page lacks becomes "?".
std::string EncodeMessageText(std::u16string_view text, std::uint32_t codePage);
// Narrow text of a code page as UTF-16; a byte sequence the code page does
// not define becomes U+FFFD.
std::u16string DecodeMessageText(std::string_view text, std::uint32_t codePage);
// Narrow text of the ANSI code page (platform::GetACP) as UTF-16.
std::u16string WidenAnsiMessageText(std::string_view text);

// The texts of the exception family.
// A failed system or library call: call name and error number.
extern const LocalizedText kSystemErrorCallFormat;
// A failed system call without a name: error number.
extern const LocalizedText kSystemErrorFormat;
// A failed HRESULT: the HRESULT.
extern const LocalizedText kHResultFormat;
// A failed login to the remote translation service: user name.
extern const LocalizedText kAuthenticationFailedFormat;
// The remote translation service asked for without a user name (fixed text).
extern const LocalizedText kUserNameMissingText;

}  // namespace zr
