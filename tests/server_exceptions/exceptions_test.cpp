/*
 * Checks that each server exception class keeps its fields and a code, and builds its text only
 * when Message() or WideMessage() is called, using the table entry for the current UI language.
 * The fixture saves the language in a UILanguageScope, so tests can call SetUILanguage freely, and
 * TearDown resets the test ANSI code page. Narrow messages come out in the language's own encoding
 * and wide ones in UTF-16. Texts supplied by the raiser are passed through without formatting.
 * ThrowIfFailed links HRESULT checks to HResultException.
 */
#include "server/support/exceptions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_pages.h"
#include "server/support/messages.h"
#include "server/support/ui_language.h"

namespace zr {

using namespace lang;

namespace {

// The bit pattern 0x80004005 read as a signed 32-bit value is negative: 2147500037 - 4294967296 =
// -2147467259, which is the figure the decimal languages print below.
constexpr std::int32_t kEFail = static_cast<std::int32_t>(0x80004005u);

// Every test speaks the language it sets and leaves the process's language
// and code page as it found them.
class ExceptionMessages : public ::testing::Test {
 protected:
  void TearDown() override { platform::testing::SetAnsiCodePage(0); }
  // Members are destroyed after TearDown runs, so the language is put back after the code page has
  // been reset.
  UILanguageScope keep_{CurrentUILanguage()};
};

// One row of the table: the language number given to SetUILanguage and the exact narrow bytes
// Message() must return.
struct LanguageCase {
  LanguageNumber language;
  const char* expected;
};

TEST_F(ExceptionMessages, HResultInEveryMessageLanguage) {
  // English and Chinese print the number in hexadecimal, the others in
  // signed decimal; languages without texts of their own speak English.
  const LanguageCase cases[] = {
      {kEnglish, "System error, hresult = 80004005."},
      {kKorean, "System error, hresult = 80004005."},
      {kJapanese, "System error, hresult = 80004005."},
      {0, "System error, hresult = 80004005."},
      {99, "System error, hresult = 80004005."},
      {kChinese, "\xCF\xB5\xCD\xB3\xB4\xED\xCE\xF3, hresult = 80004005."},
      {kDutch, "Systeem fout, hresult = -2147467259."},
      {kFrench, "Erreur syst\xE8me, r\xE9sultat = -2147467259."},
      {kGerman, "Systemfehler, hresult = -2147467259."},
      {kItalian, "Errore di sistema, hresult = -2147467259."},
      {kPortuguese, "Erro de sistema, hresult = -2147467259."},
      {kSpanish, "Error del sistema, hresult = -2147467259."},
  };
  // One object serves every row because Message() is recomputed on each call, so the same
  // exception speaks each language in turn.
  const HResultException e(kEFail);
  // Code 1 is the value the other raising types here also carry; only SilentException has 0.
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.hresult, kEFail);
  for (const LanguageCase& c : cases) {
    SetUILanguage(c.language);
    EXPECT_EQ(e.Message(), c.expected) << "language " << c.language;
  }
}

TEST_F(ExceptionMessages, SystemErrorWithAndWithoutCallName) {
  const SystemErrorException named("GlobalAlloc", 8);
  const SystemErrorException unnamed("", 8);
  // The error 0xFFFFFFFF is unsigned, yet it prints as -1 through the decimal format and as
  // ffffffff through the hexadecimal one, as the German and English checks below show.
  const SystemErrorException noNumber("CFile::Open", 0xFFFFFFFFu);
  EXPECT_EQ(named.code, 1);

  SetUILanguage(kGerman);
  EXPECT_EQ(named.Message(), "Fehler beim Aufruf von GlobalAlloc, Fehler = 8.");
  // An empty call name switches to the shorter format that has no name in it, rather than filling
  // the named format with a blank.
  EXPECT_EQ(unnamed.Message(), "Systemfehler, Fehler = 8.");
  EXPECT_EQ(noNumber.Message(), "Fehler beim Aufruf von CFile::Open, Fehler = -1.");

  // Chinese has no text for a call without a name and uses the English one.
  SetUILanguage(kChinese);
  // Chinese has the named format but not the unnamed one, so the fallback to English is chosen per
  // format, not per language.
  EXPECT_EQ(unnamed.Message(), "System error, error = 8.");
  EXPECT_EQ(named.Message(),
            "\xB5\xB1\xBA\xF4\xBD\xD0GlobalAlloc\xB3\xF6\xCF\xD6\xB4\xED\xCE\xF3, "
            "\xB4\xED\xCE\xF3 = 8.");

  SetUILanguage(kEnglish);
  EXPECT_EQ(named.Message(), "Error when calling GlobalAlloc, error = 8.");
  // English prints the same unsigned error in lower-case hexadecimal with no prefix.
  EXPECT_EQ(noNumber.Message(), "Error when calling CFile::Open, error = ffffffff.");

  SetUILanguage(kFrench);
  EXPECT_EQ(unnamed.Message(), "Erreur syst\xE8me, erreur = 8.");
}

// Reads the raw UTF-16 tables instead of formatted output, so each format must hold exactly the
// placeholder kinds its callers pass: a name for %s and a number in the language's base.
TEST_F(ExceptionMessages, EveryFormatHasItsPlaceholders) {
  // English and Chinese show numbers in hexadecimal, the six others in
  // decimal; the login text has a name and no number.
  using M = MessageLanguageId;
  const M languages[] = {M::English, M::Chinese, M::Dutch, M::French, M::German, M::Italian, M::Portuguese, M::Spanish};
  const struct {
    const LocalizedText* format;
    bool name;
    bool number;
  } tables[] = {{&kSystemErrorCallFormat, true, true},
                {&kSystemErrorFormat, false, true},
                {&kHResultFormat, false, true},
                {&kAuthenticationFailedFormat, true, false}};
  for (const auto& t : tables) {
    for (M language : languages) {
      const std::u16string_view text = t.format->In(language);
      // The split matches the output checked in HResultInEveryMessageLanguage, where only English
      // and Chinese print hexadecimal.
      const bool hex = language == M::English || language == M::Chinese;
      EXPECT_EQ(text.find(u"%s") != text.npos, t.name) << static_cast<int>(language);
      EXPECT_EQ(text.find(hex ? u"%x" : u"%d") != text.npos, t.number) << static_cast<int>(language);
      // The other base's specifier must be absent, so no text can hold both.
      EXPECT_EQ(text.find(hex ? u"%d" : u"%x"), text.npos) << static_cast<int>(language);
    }
  }
  for (M language : languages) {
    // The missing-name text is shown without formatting, so it may hold no '%' at all, and in
    // every language it must still contain the parenthesized service name.
    EXPECT_EQ(kUserNameMissingText.In(language).find(u'%'), std::u16string_view::npos);
    EXPECT_NE(kUserNameMissingText.In(language).find(u"(Nexlo)"), std::u16string_view::npos);
  }
}

TEST_F(ExceptionMessages, FixedMessagesAndCarriedTexts) {
  // The base class built with only a code falls back to a fixed English text.
  const MiravonException plain(1);
  EXPECT_EQ(plain.code, 1);
  EXPECT_EQ(plain.Message(), "Unknown exception.");
  // SilentException is the one type here with code 0, and its text is fixed too.
  const SilentException silent;
  EXPECT_EQ(silent.code, 0);
  EXPECT_EQ(silent.Message(), "Silent Exception");

  // Texts the raiser made are given back unchanged in every language.
  SetUILanguage(kGerman);
  // The percent signs show that a carried text is returned as it is and is never used as a format
  // string.
  const StringException text("Kern nicht gefunden: 100%s %x");
  EXPECT_EQ(text.code, 1);
  EXPECT_EQ(text.Message(), "Kern nicht gefunden: 100%s %x");
  const RegistryKeyMissing key("Software\\Miravon\\Configuration\\Shared");
  EXPECT_EQ(key.code, 1);
  EXPECT_EQ(key.Message(), "Software\\Miravon\\Configuration\\Shared");
  // The base text stays English while German is in force, so it is not looked up in the language
  // tables.
  EXPECT_EQ(plain.Message(), "Unknown exception.");
}

// Building the exception under French and asking under English shows the language is read inside
// Message() and is not stored with the exception.
TEST_F(ExceptionMessages, LanguageIsTakenWhenTheMessageIsAsked) {
  SetUILanguage(kFrench);
  const HResultException e(kEFail);
  SetUILanguage(kEnglish);
  EXPECT_EQ(e.Message(), "System error, hresult = 80004005.");
  SetUILanguage(kFrench);
  EXPECT_EQ(e.Message(), "Erreur syst\xE8me, r\xE9sultat = -2147467259.");
}

// The request text is chosen only when a remote request was made and the name is empty; every
// other pair formats the login text with the name.
TEST_F(ExceptionMessages, RemoteLoginChoosesBetweenItsTwoTexts) {
  SetUILanguage(kEnglish);
  // An empty name without a remote request still formats the login text.
  EXPECT_EQ(RemoteLoginException("", false).Message(), "User  failed authentication");
  // A non-empty name wins even when a remote request was made.
  EXPECT_EQ(RemoteLoginException("kees", true).Message(), "User kees failed authentication");
  EXPECT_EQ(RemoteLoginException("", true).Message(),
            "You are attempting to translate using Tarvik remote translation services (Nexlo), but have not "
            "specified a username. Please go to the Network Options panel and specify your user name and password.");
  EXPECT_EQ(RemoteLoginException("kees", false).code, 1);

  SetUILanguage(kPortuguese);
  EXPECT_EQ(RemoteLoginException("kees", false).Message(), "A autentica\xE7\xE3o do usu\xE1rio kees falhou");
  SetUILanguage(kChinese);
  EXPECT_EQ(RemoteLoginException("kees", false).Message(), "\xD3\xC3\xBB\xA7kees\xCA\xA7\xB0\xDC\xBC\xF8\xB1\xF0");

  // The German request text holds an em dash (byte 0x97); the Dutch one two
  // blanks before "en".
  SetUILanguage(kGerman);
  // Checks pieces of the long German text byte by byte in its narrow encoding rather than the
  // whole text.
  const std::string german = RemoteLoginException("", true).Message();
  EXPECT_NE(german.find("Netzwerk\x97Optionen"), std::string::npos) << german;
  EXPECT_NE(german.find("\xDC"
                        "bersetzung durchzuf\xFChren"),
            std::string::npos);
  SetUILanguage(kDutch);
  EXPECT_NE(RemoteLoginException("", true).Message().find("scherm  en specificeer"), std::string::npos);
}

// Wide messages come straight from the UTF-16 tables, so Chinese comes out exactly without any
// code page being set.
TEST_F(ExceptionMessages, WideMessagesKeepChineseWhateverTheAnsiCodePage) {
  const HResultException e(kEFail);
  SetUILanguage(kChinese);
  EXPECT_EQ(e.WideMessage(), u"\u7CFB\u7EDF\u9519\u8BEF, hresult = 80004005.");
  EXPECT_EQ(RemoteLoginException("", true).WideMessage().substr(0, 4), u"\u60A8\u6B63\u5C1D\u8BD5");

  SetUILanguage(kSpanish);
  EXPECT_EQ(e.WideMessage(), u"Error del sistema, hresult = -2147467259.");
  EXPECT_EQ(RemoteLoginException("", true).WideMessage().substr(0, 4), u"Est\u00E1");
  SetUILanguage(kGerman);
  EXPECT_EQ(SystemErrorException("CreateEvent", 5).WideMessage(), u"Fehler beim Aufruf von CreateEvent, Fehler = 5.");
  SetUILanguage(kItalian);
  EXPECT_EQ(SystemErrorException("", 5).WideMessage(), u"Errore di sistema, errore = 5.");
  // Fixed texts stay English in wide form as well, even while Italian is in force.
  EXPECT_EQ(MiravonException(1).WideMessage(), u"Unknown exception.");
  EXPECT_EQ(SilentException().WideMessage(), u"Silent Exception");
}

// Texts the raiser gave as bytes are widened through the ANSI code page; with none set by the
// test, byte 0xE9 becomes U+00E9.
TEST_F(ExceptionMessages, CarriedNarrowTextsAreWidenedThroughTheAnsiCodePage) {
  SetUILanguage(kEnglish);
  EXPECT_EQ(StringException("Caf\xE9").WideMessage(), u"Caf\u00E9");
  EXPECT_EQ(RegistryKeyMissing("Software\\Caf\xE9").WideMessage(), u"Software\\Caf\u00E9");
  EXPECT_EQ(RemoteLoginException("Jos\xE9", false).WideMessage(), u"User Jos\u00E9 failed authentication");
  // The narrow message puts the name's bytes in as they are.
  EXPECT_EQ(RemoteLoginException("Jos\xE9", false).Message(), "User Jos\xE9 failed authentication");

  // Under code page 936 the same call reads two-byte sequences, so four carried bytes become two
  // characters.
  platform::testing::SetAnsiCodePage(936);
  EXPECT_EQ(StringException("\xCF\xB5\xCD\xB3").WideMessage(), u"\u7CFB\u7EDF");
  SetUILanguage(kChinese);
  // The user name is widened the same way before it is put into the Chinese login text.
  EXPECT_EQ(RemoteLoginException("\xD3\xC3", false).WideMessage(), u"\u7528\u6237\u7528\u5931\u8D25\u9274\u522B");
}

TEST_F(ExceptionMessages, LongArgumentsAreNeverCut) {
  // Past the 999 characters a fixed buffer would hold: the whole name stays.
  const std::string name(3000, 'n');
  SetUILanguage(kEnglish);
  EXPECT_EQ(RemoteLoginException(name, false).Message(), "User " + name + " failed authentication");
  SetUILanguage(kDutch);
  EXPECT_EQ(SystemErrorException(name, 2).Message(), "Fout tijdens het aanroepen " + name + ", fout = 2.");
  // The 38 is the Dutch format's own length once it is filled: "Fout tijdens het aanroepen " has
  // 27 characters and ", fout = 2." has 11.
  EXPECT_EQ(SystemErrorException(name, 2).WideMessage().size(), 3000 + 38u);
}

TEST_F(ExceptionMessages, ThrowIfFailedRaisesOnlyForFailures) {
  // Only negative values raise; zero and positive values, S_FALSE included, pass through.
  EXPECT_NO_THROW(ThrowIfFailed(0));
  EXPECT_NO_THROW(ThrowIfFailed(1));  // S_FALSE succeeds
  // 0x7FFFFFFF is the largest positive int32, the value just below the failing range.
  EXPECT_NO_THROW(ThrowIfFailed(0x7FFFFFFF));
  const std::int32_t noInterface = static_cast<std::int32_t>(0x80004002u);
  try {
    ThrowIfFailed(noInterface);
    FAIL() << "no exception";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, noInterface);
    EXPECT_EQ(e.code, 1);
  }
  // Caught as the family's base, the message is still the HRESULT's.
  SetUILanguage(kEnglish);
  try {
    ThrowIfFailed(static_cast<std::int32_t>(0x8007000Eu));
    FAIL() << "no exception";
  } catch (const MiravonException& e) {
    // English prints the HRESULT in lower-case hexadecimal with no leading 0x, so 0x8007000E reads
    // as 8007000e.
    EXPECT_EQ(e.Message(), "System error, hresult = 8007000e.");
  }
}

// Copy construction must carry each type's own fields as well as the base code.
TEST_F(ExceptionMessages, CopiesKeepEveryField) {
  const SystemErrorException original("CFile::Open", 2);
  const SystemErrorException copy = original;
  EXPECT_EQ(copy.callName, "CFile::Open");
  EXPECT_EQ(copy.error, 2u);
  EXPECT_EQ(copy.code, 1);
  const RemoteLoginException login("piet", true);
  RemoteLoginException loginCopy = login;
  EXPECT_EQ(loginCopy.userName, "piet");
  EXPECT_TRUE(loginCopy.remoteRequested);
  const SilentException silent;
  const SilentException silentCopy = silent;
  EXPECT_EQ(silentCopy.code, 0);
}

}  // namespace
}  // namespace zr
