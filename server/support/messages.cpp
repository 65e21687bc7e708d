/*
 * Holds the message tables and turns them into output text. Each table is a LocalizedText, and In
 * picks its UTF-16 text by language, falling back to English. FormatMessageText and
 * FormatWideMessageText both pass that text through WalkFormat, which splits it into literal runs
 * and placeholders and hands each part to a callback that appends to the result. The narrow form
 * converts the literal runs with Encode in the language's code page and adds the text argument as
 * the bytes it already has; the wide form widens that argument through Decode and the ANSI code
 * page. No state is kept between calls.
 */
#include "server/support/messages.h"

#include <climits>
#include <cstdio>
#include <string>

#include "platform/code_pages.h"

namespace zr {

// Table 1: a failed call with its name. English and Chinese show the number
// in hexadecimal, the others in decimal; the difference is part of the texts.
const LocalizedText kSystemErrorCallFormat = {
    u"Error when calling %s, error = %x.",
    u"\u5F53\u547C\u53EB%s\u51FA\u73B0\u9519\u8BEF, \u9519\u8BEF = %x.",
    u"Fout tijdens het aanroepen %s, fout = %d.",
    u"Erreur en cours d'appel %s, erreur = %d.",
    u"Fehler beim Aufruf von %s, Fehler = %d.",
    u"Errore durante la chiamata di %s, errore = %d.",
    u"Erro ao chamar %s, erro = %d.",
    u"Error al llamar a %s, error = %d.",
};

// Table 2: a failed call without a name. Chinese has no text of its own here.
const LocalizedText kSystemErrorFormat = {
    u"System error, error = %x.",         u"System error, error = %x.",      u"System fout, fout = %d.",
    u"Erreur syst\u00E8me, erreur = %d.", u"Systemfehler, Fehler = %d.",     u"Errore di sistema, errore = %d.",
    u"Erro de sistema, erro = %d.",       u"Error del sistema, error = %d.",
};

// Table 3: a failed HRESULT.
const LocalizedText kHResultFormat = {
    u"System error, hresult = %x.",    u"\u7CFB\u7EDF\u9519\u8BEF, hresult = %x.",
    u"Systeem fout, hresult = %d.",    u"Erreur syst\u00E8me, r\u00E9sultat = %d.",
    u"Systemfehler, hresult = %d.",    u"Errore di sistema, hresult = %d.",
    u"Erro de sistema, hresult = %d.", u"Error del sistema, hresult = %d.",
};

// Table 4: failed authentication.
const LocalizedText kAuthenticationFailedFormat = {
    u"User %s failed authentication",
    u"\u7528\u6237%s\u5931\u8D25\u9274\u522B",
    u"Gebruiker %s niet in staat tot identificering",
    u"Echec d'authentification de l'utilisateur %s",
    u"Benutzer %s konnte nicht authentifiziert werden",
    u"Autenticazione dell'utente %s non riuscita",
    u"A autentica\u00E7\u00E3o do usu\u00E1rio %s falhou",
    u"Error en la autenticaci\u00F3n del usuario %s",
};

// Table 5: the remote service asked for without a user name. The Dutch text
// has two blanks before "en"; the German one an em dash.
const LocalizedText kUserNameMissingText = {
    u"You are attempting to translate using Tarvik remote translation services (Nexlo), but have not specified a "
    u"username. Please go to the Network Options panel and specify your user name and password.",
    u"\u60A8\u6B63\u5C1D\u8BD5\u4F7F\u7528Tarvik\u8FDC\u7A0B\u7FFB\u8BD1\u670D\u52A1(Nexlo)\u8FDB\u884C\u7FFB"
    u"\u8BD1, \u4F46\u662F\u6CA1\u6709\u8F93\u5165\u7528\u6237\u540D\u3002\u8BF7\u5230\u7F51\u7EDC\u9009\u9879"
    u"\u9762\u677F\u5E76\u8F93\u5165\u7528\u6237\u540D\u548C\u5BC6\u7801\u3002",
    u"U probeert te vertalen met Nexlo Vertaaldient op Afstand(Nexlo), maar hebt geen gebruikersnaam "
    u"gespecificeerd.Ga naar het Netwerk Opties scherm  en specificeer uw gebruikersnaam en paswoord.",
    u"Vous essayez de traduire \u00E0 l'aide des services de traduction distants de Tarvik (Nexlo), mais vous "
    u"n'avez pas sp\u00E9cifi\u00E9 de nom d'utilisateur. Acc\u00E9dez au panneau Options du r\u00E9seau et "
    u"sp\u00E9cifiez vos nom d'utilisateur et mot de passe.",
    u"Sie versuchen gerade, mit dem Tarvik \u00DCbersetzungsservice im Internet (Nexlo) eine \u00DCbersetzung "
    u"durchzuf\u00FChren, haben aber keinen Benutzernamen eingegeben. Geben Sie in den Netzwerk\u2014Optionen "
    u"bitte Ihren Benutzernamen und Ihr Kennwort ein.",
    u"Si sta tentando di utilizzare il servizio di traduzione remoto Tarvik (Nexlo) senza aver specificato il "
    u"nome utente. Accedere alla scheda Rete nella finestra delle opzioni del programma e specificare il nome "
    u"utente e la password.",
    u"Voc\u00EA est\u00E1 tentando traduzir utilizando os servi\u00E7os de tradu\u00E7\u00E3o remotos da Tarvik "
    u"(Nexlo), mas n\u00E3o especificou um nome de usu\u00E1rio. Por favor, abra o painel de op\u00E7\u00F5es de "
    u"rede e especifique seu nome de usu\u00E1rio e senha.",
    u"Est\u00E1 intentando traducir utilizando los servicios de traducci\u00F3n remota de Tarvik (Nexlo), pero no "
    u"ha especificado un nombre de usuario. Vaya al Panel de opciones de la red e indique su nombre de usuario y "
    u"contrase\u00F1a.",
};

namespace {

constexpr std::uint32_t kWindows1252 = 1252;

// A code page that cannot be converted (a wrong setting) is taken as
// Windows-1252, the servers' default, so that a message still reads.
std::string Encode(std::u16string_view text, std::uint32_t codePage) {
  if (text.empty()) return {};
  // The platform calls take an int length, so a longer text gives "" rather than a cut count.
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int units = static_cast<int>(text.size());
  // Two passes: the first call with no buffer asks for the size in bytes, the second fills a
  // buffer of that size; a character the code page lacks comes out as "?".
  int size = platform::WideCharToMultiByte(codePage, 0, text.data(), units, nullptr, 0, "?", nullptr);
  // The retry happens at most once: when Windows-1252 itself fails the result is "" rather than
  // another call.
  if (size <= 0) return codePage == kWindows1252 ? std::string() : Encode(text, kWindows1252);
  std::string out(static_cast<std::size_t>(size), '\0');
  size = platform::WideCharToMultiByte(codePage, 0, text.data(), units, out.data(), size, "?", nullptr);
  // The fill may report fewer bytes than the first pass, or 0 on failure; the string is cut to
  // what was written, so a failed fill gives "".
  out.resize(static_cast<std::size_t>(size > 0 ? size : 0));
  return out;
}

std::u16string Decode(std::string_view text, std::uint32_t codePage) {
  if (text.empty()) return {};
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int bytes = static_cast<int>(text.size());
  int size = platform::MultiByteToWideChar(codePage, 0, text.data(), bytes, nullptr, 0);
  // Same fallback as Encode: an unconvertible code page is retried once as Windows-1252, and a
  // failure there gives "".
  if (size <= 0) return codePage == kWindows1252 ? std::u16string() : Decode(text, kWindows1252);
  std::u16string out(static_cast<std::size_t>(size), u'\0');
  size = platform::MultiByteToWideChar(codePage, 0, text.data(), bytes, out.data(), size);
  out.resize(static_cast<std::size_t>(size > 0 ? size : 0));
  return out;
}

// The 'x' conversion prints the bits as unsigned, so -1 gives "ffffffff" and 255 gives "ff"; any
// other conversion prints signed decimal, so -1 gives "-1".
std::string NumberText(char conversion, std::int32_t number) {
  // Sixteen bytes hold the longest result, "-2147483648" with its NUL, which takes 12.
  char digits[16];
  if (conversion == 'x') {
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(static_cast<std::uint32_t>(number)));
  } else {
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(number));
  }
  return digits;
}

// Walks a format: literal runs go to literal, the arguments to text and
// number. A "%" before any other character stays as it stands.
template <typename Literal, typename Text, typename Number>
void WalkFormat(std::u16string_view format, Literal literal, Text text, Number number) {
  // Trace of "a %s b %d%%": literal "a ", text, literal " b ", number('d'), literal "", literal
  // "%", literal "". Empty runs are passed on too, so each callback must accept them.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A "%" as the last unit has nothing after it and stays in the run as plain text.
    if (format[i] != u'%' || i + 1 >= format.size()) continue;
    char16_t conversion = format[i + 1];
    if (conversion != u's' && conversion != u'x' && conversion != u'd' && conversion != u'%') continue;
    literal(format.substr(runStart, i - runStart));
    if (conversion == u's') {
      text();
    } else if (conversion == u'%') {
      literal(u"%");
    } else {
      number(static_cast<char>(conversion));
    }
    // Skips the conversion unit so the next run starts after it; an argument's own content is
    // never scanned, so a "%s" inside the text argument comes out as written.
    ++i;
    runStart = i + 1;
  }
  literal(format.substr(runStart));
}

}  // namespace

// Any value outside the seven listed cases also ends at English.
std::u16string_view LocalizedText::In(MessageLanguageId language) const {
  switch (language) {
    case MessageLanguageId::Chinese: return chinese;
    case MessageLanguageId::Dutch: return dutch;
    case MessageLanguageId::French: return french;
    case MessageLanguageId::German: return german;
    case MessageLanguageId::Italian: return italian;
    case MessageLanguageId::Portuguese: return portuguese;
    case MessageLanguageId::Spanish: return spanish;
    case MessageLanguageId::English: break;
  }
  return english;
}

// The language is looked up on each call, so a change of the UI language shows in the very next
// call.
std::u16string_view LocalizedText::Current() const { return In(MessageLanguage(CurrentUILanguage())); }

std::uint32_t MessageCodePage(MessageLanguageId language) {
  return language == MessageLanguageId::Chinese ? 936 : kWindows1252;
}

std::string FormatMessageText(const LocalizedText& format, MessageLanguageId language,
                              const MessageArguments& arguments) {
  std::string out;
  std::uint32_t codePage = MessageCodePage(language);
  // Only the literal runs are converted; the text argument's bytes pass through unchanged, and the
  // digits are ASCII, which 936 and 1252 both write as the same single bytes.
  WalkFormat(
      format.In(language), [&](std::u16string_view run) { out += Encode(run, codePage); },
      [&] { out += arguments.text; }, [&](char conversion) { out += NumberText(conversion, arguments.number); });
  return out;
}

std::u16string FormatWideMessageText(const LocalizedText& format, MessageLanguageId language,
                                     const MessageArguments& arguments) {
  std::u16string out;
  WalkFormat(
      format.In(language), [&](std::u16string_view run) { out += run; },
      [&] { out += WidenAnsiMessageText(arguments.text); },
      [&](char conversion) {
        // Each ASCII digit widens to the UTF-16 unit of the same value, so no conversion call is
        // needed.
        for (char c : NumberText(conversion, arguments.number)) out.push_back(static_cast<char16_t>(c));
      });
  return out;
}

std::string NarrowMessageText(const LocalizedText& text, MessageLanguageId language) {
  // No placeholder is read here, so a "%%" or "%s" in the text comes out unchanged.
  return Encode(text.In(language), MessageCodePage(language));
}

std::string EncodeMessageText(std::u16string_view text, std::uint32_t codePage) { return Encode(text, codePage); }

std::u16string DecodeMessageText(std::string_view text, std::uint32_t codePage) { return Decode(text, codePage); }

// The ANSI code page is asked for on each call, so the widening follows the system setting of the
// moment.
std::u16string WidenAnsiMessageText(std::string_view text) { return Decode(text, platform::GetACP()); }

}  // namespace zr
