/*
 * Holds the tables behind language and code-page naming: two code lists, eight localized names per
 * language code, a pair pattern and a localized description per code page. The code lists are
 * copied into shared vectors on first use under a lock, and every list function builds them before
 * reading. Name lookups scan kLanguageRows linearly, narrowing each row's name in English or the
 * current UI language and comparing it. When nothing matches they return their input unchanged.
 * Pair functions join two names with the localized pattern, and code-page names put the number
 * into their pattern's "%d".
 */
#include "server/support/language_tables.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "server/support/messages.h"
#include "server/support/text_conversion.h"
#include "server/support/ui_language.h"

namespace zr {

namespace {

// --- Code lists ------------------------------------------------------------

constexpr std::u16string_view kPrimaryCodes[] = {
    u"en", u"ar", u"zh", u"nl", u"fa", u"fr", u"de", u"he", u"id", u"it",
    u"ja", u"ko", u"pl", u"pt", u"ru", u"es", u"tl", u"tr", u"uk",
};

// AllLanguageCodes is these 34 codes followed by the 19 primary ones; with all false the list
// functions use these alone, leaving the primary codes out.
constexpr std::u16string_view kSecondaryCodes[] = {
    u"af", u"sq", u"be", u"bg", u"ca", u"hr", u"cs", u"da", u"et", u"fi", u"gl", u"el",
    u"ht", u"hi", u"hu", u"is", u"ga", u"lv", u"lt", u"mk", u"ms", u"ml", u"mt", u"no",
    u"ro", u"sr", u"sk", u"sl", u"sw", u"sv", u"th", u"vi", u"cy", u"yi",
};

// One instance, reached through ListState; lists is written only inside BuildLanguageLists.
struct LanguageListState {
  // Held while the lists are filled, so that two first calls on two threads
  // do not fill them at once; once filled they are only read.
  std::mutex buildLock;
  LanguageCodeLists lists;
};

// A function-local static, so it is constructed once even when two threads reach it first at the
// same time.
LanguageListState& ListState() {
  static LanguageListState state;
  return state;
}

// --- Language names --------------------------------------------------------

struct LanguageRow {
  // Compared exactly and with letter case, so "DE" finds no row.
  std::string_view code;
  LocalizedText names;  // English, Chinese, Dutch, French, German, Italian, Portuguese, Spanish
};

// Fills all eight columns with one text, for languages without translated names.
constexpr LocalizedText Everywhere(std::u16string_view name) {
  return {name, name, name, name, name, name, name, name};
}

// Searched in this order; the first 23 rows have names of their own in each
// UI language, the other 34 their English name in all of them. ps, ur, zh_s
// and zh_t have names but stand in no code list.
const LanguageRow kLanguageRows[] = {
    {"ar",
     {u"Arabic", u"\u963F\u62C9\u4F2F\u8BED", u"Arabisch", u"Arabe", u"Arabisch", u"Arabo", u"\u00C1rabe",
      u"\u00C1rabe"}},
    {"zh", {u"Chinese", u"\u4E2D\u6587", u"Chineese", u"Chinois", u"Chinesisch", u"Cinese", u"Chin\u00EAs", u"Chino"}},
    {"zh_s",
     {u"Chinese (Simplified)", u"\u4E2D\u6587(\u7B80\u4F53)", u"Chineese (Versimpeld)", u"Chinois {Simplifi\u00E9}",
      u"Chinesisch {vereinfacht}", u"Cinese {semplificato}", u"Chin\u00EAs (simplificado)", u"Chino {simplificado}"}},
    {"zh_t",
     {u"Chinese (Traditional)", u"\u4E2D\u6587(\u7E41\u4F53)", u"Chinese (Traditioneel)", u"Chinois {Traditionnel}",
      u"Chinesisch {traditionell}", u"Cinese {tradizionale}", u"Chin\u00EAs (tradicional)", u"Chino {tradicional}"}},
    {"nl",
     {u"Dutch", u"\u8377\u5170\u8BED", u"Nederlands", u"N\u00E9erlandais", u"Niederl\u00E4ndisch", u"Olandese",
      u"Holand\u00EAs", u"Holand\u00E9s"}},
    {"en",
     {u"English", u"\u82F1\u8BED", u"Engels", u"Anglais", u"Englisch", u"Inglese", u"Ingl\u00EAs", u"Ingl\u00E9s"}},
    {"fa",
     {u"Persian", u"\u6CE2\u65AF\u8BED", u"Persisch", u"Persan", u"Persisch", u"Persico", u"P\u00E9rsico", u"Persa"}},
    {"fr",
     {u"French", u"\u6CD5\u8BED", u"Frans", u"Fran\u00E7ais", u"Franz\u00F6sisch", u"Francese", u"Franc\u00EAs",
      u"Franc\u00E9s"}},
    {"de", {u"German", u"\u5FB7\u8BED", u"Duits", u"Allemand", u"Deutsch", u"Tedesco", u"Alem\u00E3o", u"Alem\u00E1n"}},
    {"he",
     {u"Hebrew", u"\u5E0C\u4F2F\u6765\u8BED", u"Hebreeuws", u"H\u00E9breu", u"Hebr\u00E4isch", u"Ebraico", u"Hebraico",
      u"Hebreo"}},
    {"id",
     {u"Indonesian", u"\u5370\u5EA6\u5C3C\u897F\u4E9A\u8BED", u"Indonesisch", u"Indon\u00E9sien", u"Indonesisch",
      u"Indonesiano", u"Indon\u00E9sio", u"Indonesio"}},
    {"it",
     {u"Italian", u"\u610F\u5927\u5229\u8BED", u"Italiaans", u"Italien", u"Italienisch", u"Italiano", u"Italiano",
      u"Italiano"}},
    {"ja",
     {u"Japanese", u"\u65E5\u8BED", u"Japans", u"Japonais", u"Japanisch", u"Giapponese", u"Japon\u00EAs",
      u"Japon\u00E9s"}},
    {"ko",
     {u"Korean", u"\u97E9\u8BED", u"Koreaans", u"Cor\u00E9en", u"Koreanisch", u"Coreano", u"Coreano", u"Coreano"}},
    {"ps",
     {u"Pashto", u"\u666E\u4EC0\u56FE\u8BED", u"Pashto", u"Pachto", u"Pashto (Afghanisch)", u"Pashto", u"Pashto",
      u"Pashto"}},
    {"pl",
     {u"Polish", u"\u6CE2\u5170\u8BED", u"Pools", u"Polonais", u"Polnisch", u"Polacco", u"Polon\u00EAs", u"Polaco"}},
    {"pt",
     {u"Portuguese", u"\u8461\u8404\u7259\u8BED", u"Portugees", u"Portugais", u"Portugiesisch", u"Portoghese",
      u"Portugu\u00EAs", u"Portugu\u00E9s"}},
    {"ru", {u"Russian", u"\u4FC4\u8BED", u"Russisch", u"Russe", u"Russisch", u"Russo", u"Russo", u"Ruso"}},
    {"es",
     {u"Spanish", u"\u897F\u73ED\u7259\u8BED", u"Spaans", u"Espagnol", u"Spanisch", u"Spagnolo", u"Espanhol",
      u"Espa\u00F1ol"}},
    {"tl",
     {u"Tagalog", u"\u5854\u52A0\u8DEF\u8BED", u"Tagalog", u"Tagalog", u"Tagalog", u"Tagalog", u"Arquivo Tag",
      u"Tagalo"}},
    {"tr",
     {u"Turkish", u"\u571F\u8033\u5176\u8BED", u"Turks", u"Turc", u"T\u00FCrkisch", u"Turco", u"Turco", u"Turco"}},
    {"ur", Everywhere(u"Urdu")},
    {"uk",
     {u"Ukrainian", u"\u4E4C\u514B\u5170\u8BED", u"Oekraiens", u"Ukrainien", u"Ukrainisch", u"Ucraino", u"Ucraniano",
      u"Ucraniano"}},
    {"af", Everywhere(u"Afrikaans")},
    {"sq", Everywhere(u"Albanian")},
    {"be", Everywhere(u"Belarus")},
    {"bg", Everywhere(u"Bulgarian")},
    {"ca", Everywhere(u"Catalan")},
    {"hr", Everywhere(u"Croation")},
    {"cs", Everywhere(u"Czech")},
    {"da", Everywhere(u"Danish")},
    {"et", Everywhere(u"Estonian")},
    {"fi", Everywhere(u"Finnish")},
    {"gl", Everywhere(u"Galician")},
    {"el", Everywhere(u"Greek")},
    {"ht", Everywhere(u"Haitian Creole")},
    {"hi", Everywhere(u"Hindi")},
    {"hu", Everywhere(u"Hungarian")},
    {"is", Everywhere(u"Icelandic")},
    {"ga", Everywhere(u"Irish")},
    {"lv", Everywhere(u"Latvian")},
    {"lt", Everywhere(u"Lithuanian")},
    {"mk", Everywhere(u"Macedonian")},
    {"ms", Everywhere(u"Malay")},
    {"ml", Everywhere(u"Malayam")},
    {"mt", Everywhere(u"Maltese")},
    {"no", Everywhere(u"Norwegian")},
    {"ro", Everywhere(u"Romanian")},
    {"sr", Everywhere(u"Serbian")},
    {"sk", Everywhere(u"Slovakian")},
    {"sl", Everywhere(u"Slovenian")},
    {"sw", Everywhere(u"Swahili")},
    {"sv", Everywhere(u"Swedish")},
    {"th", Everywhere(u"Thai")},
    {"vi", Everywhere(u"Vietnamese")},
    {"cy", Everywhere(u"Welsh")},
    {"yi", Everywhere(u"Yiddish")},
};

// The pattern of a language pair: <1> the first language's name, <2> the
// second's.
constexpr LocalizedText kPairPattern = {
    u"<1> to <2>",   u"<1>\u5230<2>", u"<1> to <2>",   u"<1> \u00E0 <2>",
    u"<1> nach <2>", u"Da <1> a <2>", u"<1> para <2>", u"<1> a <2>",
};

// Looked up by exact code page; the first equal row is used.
struct CodePageRow {
  std::int32_t codePage;
  LocalizedText pattern;  // "%d" receives the number; languages ordered as above
};

// 851, not 852, carries the Latin II names.
const CodePageRow kCodePageRows[] = {
    {2, {u"MAC (%d)", u"MAC (%d)", u"MAC (%d)", u"MAC (%d)", u"MAC (%d)", u"MAC (%d)", u"MAC (%d)", u"MAC (%d)"}},
    {437,
     {u"IBM PC United States code page (%d)", u"IBM PC\u7F8E\u56FD\u4EE3\u7801\u9875 (%d)",
      u"IBM PC VErenigde Staten code pagina (%d)", u"IBM PC page de code Etats Unis(%d)", u"IBM PC Codepage USA (%d)",
      u"Tabella codici Stati Uniti PC IBM (%d)", u"p\u00E1gina de c\u00F3digo IBM PC Estados Unidos (%d)",
      u"P\u00E1gina de c\u00F3digos para PC IBM de Estados Unidos (%d)"}},
    {850,
     {u"Latin I - MS-DOS Multilingual (%d)", u"\u62C9\u4E01\u8BED I - MS-DOS \u591A\u8BED\u8A00 (%d)",
      u"Latin I - MS-DOS Meertalig (%d)", u"Latin I - MS-DOS Multilingue (%d)",
      u"Lateinisch I - MS-DOS Mehrsprachig (%d)", u"Latino I - MS-DOS multilingue (%d)",
      u"Latino I - MS-DOS Multil\u00EDng\u00FCe (%d)", u"Latino I - MS-DOS Multiling\u00FCe (%d)"}},
    {851,
     {u"Latin II - MS-DOS Slavic (%d)", u"\u62C9\u4E01\u8BED II - MS-DOS \u65AF\u62C9\u592B\u8BED (%d)",
      u"Latin II - MS-DOS Slavisch (%d)", u"Latin II - MS-DOS Slave (%d)", u" Lateinisch II - MS-DOS Slawisch (%d)",
      u"Latino II - MS-DOS slavo (%d)", u"Latino II - MS-DOS Eslavo (%d)", u"Latino II - MS-DOS eslavo (%d)"}},
    {866,
     {u"Russian - MS-DOS (%d)", u"\u4FC4\u8BED - MS-DOS (%d)", u"Russisch- MS-DOS (%d)", u"Russe - MS-DOS (%d)",
      u"Russisch - MS-DOS (%d)", u"Russo - MS-DOS (%d)", u"Russo - MS-DOS (%d)", u"Ruso - MS-DOS (%d)"}},
    {932,
     {u"Japanese SJIS (%d)", u"\u65E5\u8BED SJIS (%d)", u"Japans SJIS (%d)", u"Japonais SJIS (%d)",
      u"Japanisch SJIS (%d)", u"Giapponese SJIS (%d)", u"Japon\u00EAs SJIS (%d)", u"SJIS japon\u00E9s (%d)"}},
    {936,
     {u"Chinese {Simplified} (%d)", u"\u4E2D\u6587 {\u7B80\u4F53} (%d)", u"Chinese {Versimpeld} (%d)",
      u"Chinois {Simplifi\u00E9} (%d)", u"Chinesisch {vereinfacht} (%d)", u"Cinese {semplificato} (%d)",
      u"Chin\u00EAs {simplificado} (%d)", u"Chino {simplificado} (%d)"}},
    {949,
     {u"Korean (%d)", u"\u97E9\u8BED (%d)", u"Koreaans (%d)", u"Cor\u00E9en (%d)", u"Koreanisch (%d)", u"Coreano (%d)",
      u"Coreano (%d)", u"Coreano (%d)"}},
    {950,
     {u"Chinese {Traditional} (%d)", u"\u4E2D\u6587 {\u7E41\u4F53} (%d)", u"Chinees {Traditioneel} (%d)",
      u"Chinois {Traditionnel} (%d)", u"Chinesisch {traditionell} (%d)", u"Cinese {tradizionale} (%d)",
      u"Chin\u00EAs {tradicional} (%d)", u"Chino {tradicional} (%d)"}},
    {1200,
     {u"Unicode {wide characters} (%d)", u"Unicode {\u5BBD\u5B57\u7B26} (%d)", u"Unicode {brede tekens} (%d)",
      u"Unicode {caract\u00E8res larges} (%d)", u"Unicode {Wide Characters} (%d)", u"Unicode {caratteri estesi} (%d)",
      u"Unicode {caracteres largos} (%d)", u"Unicode {caracteres anchos} (%d)"}},
    {1201,
     {u"Unicode {wide characters - big endian} (%d)", u"Unicode {\u5BBD\u5B57\u7B26 - \u5927\u5B57\u8282\u5E8F} (%d)",
      u"Unicode {brede tekens - big-endian} (%d)", u"Unicode {caract\u00E8res larges \u2013 big endian} (%d)",
      u"Unicode {Wide Characters - Big Endian} (%d)", u"Unicode {caratteri estesi - big endian} (%d)",
      u"Unicode {caracteres largos - bid endian} (%d)", u"Unicode {caracteres anchos: big endian} (%d)"}},
    {1250,
     {u"Eastern European (%d)", u"\u4E1C\u6B27 (%d)", u"Oost Europess (%d)", u"Europ\u00E9en oriental(%d)",
      u"Osteurop\u00E4isch (%d)", u"Europa orientale (%d)", u"Europa oriental (%d)", u"Europa del este (%d)"}},
    {1251,
     {u"Cyrillic (%d)", u"\u897F\u91CC\u5C14 (%d)", u"Cyrillisch (%d)", u"Cyrillique (%d)", u"Kyrillisch (%d)",
      u"Cirillico (%d)", u"C\u00EDrilico (%d)", u"Cir\u00EDlico (%d)"}},
    {1252,
     {u"Western European (%d)", u"\u897F\u6B27 (%d)", u"West Europees (%d)", u"Europ\u00E9en occidental(%d)",
      u"Westeurop\u00E4isch (%d)", u"Europa occidentale (%d)", u"Europa ocidental (%d)", u"Europa occidental (%d)"}},
    {1253,
     {u"Greek (%d)", u"\u5E0C\u814A\u8BED (%d)", u"Grieks (%d)", u"Grec (%d)", u"Griechisch (%d)", u"Greco (%d)",
      u"Grego (%d)", u"Griego (%d)"}},
    {1254,
     {u"Turkish (%d)", u"\u571F\u8033\u5176\u8BED (%d)", u"Turks (%d)", u"Turc (%d)", u"T\u00FCrkisch (%d)",
      u"Turco (%d)", u"Turco (%d)", u"Turco (%d)"}},
    {1255,
     {u"Hebrew (%d)", u"\u5E0C\u4F2F\u6765\u8BED (%d)", u"Hebreeuws (%d)", u"H\u00E9breu (%d)", u"Hebr\u00E4isch (%d)",
      u"Ebraico (%d)", u"Hebraico (%d)", u"Hebreo (%d)"}},
    {1256,
     {u"Arabic (%d)", u"\u963F\u62C9\u4F2F\u8BED (%d)", u"Arabisch (%d)", u"Arabe (%d)", u"Arabisch (%d)",
      u"Arabo (%d)", u"\u00C1rabe (%d)", u"\u00C1rabe (%d)"}},
    {1257,
     {u"Baltic (%d)", u"\u6CE2\u7F57\u7684\u6D77 (%d)", u"Baltisch (%d)", u"Baltique (%d)", u"Baltisch (%d)",
      u"Baltico (%d)", u"B\u00E1ltico (%d)", u"B\u00E1ltico (%d)"}},
    {10000,
     {u"Roman {Macintosh} (%d)", u"\u7F57\u9A6C\u4EBA {Macintosh} (%d)", u"Roman {Macintosh} (%d)",
      u"Romain {Macintosh} (%d)", u"Roman {Macintosh} (%d)", u"Romano {Macintosh} (%d)", u"Roman {Macintosh} (%d)",
      u"Latino {Macintosh} (%d)"}},
    {10001,
     {u"Japanese {Macintosh} (%d)", u"\u65E5\u8BED {Macintosh} (%d)", u"Japans {Macintosh} (%d)",
      u"Japonais {Macintosh} (%d)", u"Japanisch {Macintosh} (%d)", u"Giapponese {Macintosh} (%d)",
      u"Japon\u00EAs {Macintosh} (%d)", u"Japon\u00E9s {Macintosh} (%d)"}},
    {50220,
     {u"Japanese JIS (%d)", u"\u65E5\u8BED JIS (%d)", u"Japans JIS (%d)", u"Japonais JIS (%d)", u"Japanisch JIS (%d)",
      u"Giapponese JIS (%d)", u"Japon\u00EAs JIS (%d)", u"JIS japon\u00E9s (%d)"}},
    {65000,
     {u"Unicode {UTF-7} (%d)", u"Unicode {UTF-7} (%d)", u"Unicode {UTF-7} (%d)", u"Unicode {UTF-7} (%d)",
      u"Unicode {UTF-7} (%d)", u"Unicode {UTF-7} (%d)", u"Unicode {UTF-7} (%d)", u"Unicode {UTF-7} (%d)"}},
    {65001,
     {u"Unicode {UTF-8} (%d)", u"Unicode {UTF-8} (%d)", u"Unicode {UTF-8} (%d)", u"Unicode {UTF-8} (%d)",
      u"Unicode {UTF-8} (%d)", u"Unicode {UTF-8} (%d)", u"Unicode {UTF-8} (%d)", u"Unicode {UTF-8} (%d)"}},
};

// Read afresh on every call, so each lookup follows the UI language of that moment.
MessageLanguageId CurrentLanguage() { return MessageLanguage(CurrentUILanguage()); }

// The row's name in the language, as narrow text of the language's code page.
std::string NarrowName(const LanguageRow& row, MessageLanguageId language) {
  return NarrowMessageText(row.names, language);
}

// nullptr when no row matches. Codes outside both code lists, such as "zh_s", are found too.
const LanguageRow* RowOfCode(std::string_view code) {
  for (const LanguageRow& row : kLanguageRows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// Exact element comparison, with letter case.
bool Contains(const std::vector<std::u16string>& list, std::u16string_view code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

// --- Code lists ------------------------------------------------------------

void BuildLanguageLists() {
  LanguageListState& state = ListState();
  std::lock_guard<std::mutex> guard(state.buildLock);
  LanguageCodeLists& lists = state.lists;
  // Each list is filled only while empty, so calls after the first only take the lock and return.
  if (lists.PrimaryLanguageCodes.empty()) {
    lists.PrimaryLanguageCodes.assign(std::begin(kPrimaryCodes), std::end(kPrimaryCodes));
  }
  // Runs after the primary list is filled because AllLanguageCodes copies it; in the other order
  // the first build would leave the primary codes out of AllLanguageCodes.
  if (lists.SecondaryLanguageCodes.empty()) {
    lists.SecondaryLanguageCodes.assign(std::begin(kSecondaryCodes), std::end(kSecondaryCodes));
    lists.AllLanguageCodes = lists.SecondaryLanguageCodes;
    lists.AllLanguageCodes.insert(lists.AllLanguageCodes.end(), lists.PrimaryLanguageCodes.begin(),
                                  lists.PrimaryLanguageCodes.end());
  }
}

// Returns the shared lists as they stand; the functions below call BuildLanguageLists first so
// they are never read empty.
const LanguageCodeLists& LanguageLists() { return ListState().lists; }

// Returns a copy, so callers may change it freely: all true gives 53 codes, false the 34 secondary
// ones.
std::vector<std::u16string> LanguageCodes(bool all) {
  BuildLanguageLists();
  const LanguageCodeLists& lists = LanguageLists();
  return all ? lists.AllLanguageCodes : lists.SecondaryLanguageCodes;
}

std::vector<std::u16string> PrimaryLanguageCodeList() {
  BuildLanguageLists();
  return LanguageLists().PrimaryLanguageCodes;
}

// Counts only the code lists: "zh_s" has a name row but stands in no list, so it gives false here
// while IsKnownLanguageCode gives true.
bool IsListedLanguageCode(std::u16string_view code, bool all) {
  BuildLanguageLists();
  const LanguageCodeLists& lists = LanguageLists();
  return Contains(all ? lists.AllLanguageCodes : lists.SecondaryLanguageCodes, code);
}

// --- Language names --------------------------------------------------------

std::string EnglishLanguageName(std::string_view code) {
  // Example: "de" gives "German"; a code with no row, such as "xx", comes back as given.
  const LanguageRow* row = RowOfCode(code);
  return row != nullptr ? NarrowName(*row, MessageLanguageId::English) : std::string(code);
}

// The reverse of EnglishLanguageName: "Chinese" gives "zh". An unmatched name comes back
// unchanged, so unknown names and unknown codes pass through alike.
std::string LanguageCodeFromEnglishName(std::string_view name) {
  for (const LanguageRow& row : kLanguageRows) {
    if (NarrowName(row, MessageLanguageId::English) == name) return std::string(row.code);
  }
  return std::string(name);
}

// As EnglishLanguageName, but the name is taken in the current UI language and narrowed to that
// language's code page.
std::string LanguageName(std::string_view code) {
  const LanguageRow* row = RowOfCode(code);
  return row != nullptr ? NarrowName(*row, CurrentLanguage()) : std::string(code);
}

// Only names of the current UI language match; a name in any other UI language, unless it is
// spelled the same, comes back unchanged.
std::string LanguageCodeFromName(std::string_view name) {
  const MessageLanguageId language = CurrentLanguage();
  for (const LanguageRow& row : kLanguageRows) {
    if (NarrowName(row, language) == name) return std::string(row.code);
  }
  return std::string(name);
}

// True for any row code, including codes that the list functions do not hold.
bool IsKnownLanguageCode(std::string_view code) { return RowOfCode(code) != nullptr; }

// The code is narrowed to ANSI and then looked up as LanguageName does; the result is narrow text.
std::string LanguageNameW(std::u16string_view code) { return LanguageName(WStringToAnsi(code)); }

std::string LanguagePairNameW(std::u16string_view first, std::u16string_view second) {
  return LanguagePairName(WStringToAnsi(first), WStringToAnsi(second));
}

// --- Pairs -----------------------------------------------------------------

std::string LanguagePairName(std::string_view first, std::string_view second) {
  // Example with English as the UI language: ("en", "fr") gives "English to French"; an unknown
  // code appears as given, so ("en", "xx") gives "English to xx".
  const std::string pattern = NarrowMessageText(kPairPattern, CurrentLanguage());
  return FormatPositional(pattern, {LanguageName(first), LanguageName(second)});
}

void SplitLanguagePair(std::string_view pair, std::string* first, std::string* second) {
  // Without a space neither output is touched. Otherwise first is the text before the first space
  // and second the text after the last, so "en to fr" and "en fr" both give "en" and "fr".
  const std::size_t firstSpace = pair.find(' ');
  if (firstSpace == std::string_view::npos) return;
  if (first != nullptr) first->assign(pair.substr(0, firstSpace));
  // rfind cannot miss here, since a space was found; a trailing space leaves second empty.
  if (second != nullptr) second->assign(pair.substr(pair.rfind(' ') + 1));
}

std::string LanguagePairNameFromCode(std::string_view pair) {
  std::string first;
  std::string second;
  // For text without a space both codes stay empty, and the result is the pattern with empty
  // names, such as " to " with English as the UI language.
  SplitLanguagePair(pair, &first, &second);
  return LanguagePairName(first, second);
}

// Always the English " to ", whatever the UI language: this is the form SplitLanguagePair splits
// again, unlike the localized LanguagePairName.
std::string LanguagePairText(std::string_view first, std::string_view second) {
  std::string text(first);
  text += " to ";
  text += second;
  return text;
}

// The same joining as LanguagePairText, for wide text.
std::u16string LanguagePairTextW(std::u16string_view first, std::u16string_view second) {
  std::u16string text(first);
  text += u" to ";
  text += second;
  return text;
}

// --- Code pages ------------------------------------------------------------

std::string CodePageLocalizedName(std::int32_t codePage) {
  // The number is made first because it is also the whole answer for a code page without a row:
  // 12345 gives "12345".
  const std::string number = std::to_string(codePage);
  for (const CodePageRow& row : kCodePageRows) {
    if (row.codePage != codePage) continue;
    const MessageLanguageId language = CurrentLanguage();
    std::string pattern = NarrowMessageText(row.pattern, language);
    // Only the first "%d" is replaced: with English as the UI language, 1252 gives "Western
    // European (1252)". A pattern without "%d" is returned as it stands.
    const std::size_t at = pattern.find("%d");
    if (at != std::string::npos) pattern.replace(at, 2, number);
    return pattern;
  }
  return number;
}

}  // namespace zr
