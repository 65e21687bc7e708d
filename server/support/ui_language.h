// The language in which the servers speak to the user.
//
// Every text the servers hand back to the host (error messages, feature and
// schema labels, menu texts) follows one process-wide number,
// CurrentUILanguage. It starts from the user's locale; an engine call that
// builds texts sets it to the language the host asks for and puts it back on
// every way out (UILanguageScope). Texts exist in eight message languages;
// every other language number gets English (MessageLanguage).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

// The languages of the two-letter codes, numbered 1 to 21.
using LanguageNumber = std::int32_t;

namespace lang {
inline constexpr LanguageNumber kArabic = 1;
inline constexpr LanguageNumber kChinese = 2;
inline constexpr LanguageNumber kDutch = 3;
inline constexpr LanguageNumber kEnglish = 4;
inline constexpr LanguageNumber kFarsi = 5;
inline constexpr LanguageNumber kFrench = 6;
inline constexpr LanguageNumber kGerman = 7;
inline constexpr LanguageNumber kHebrew = 8;
inline constexpr LanguageNumber kIndonesian = 9;
inline constexpr LanguageNumber kItalian = 10;
inline constexpr LanguageNumber kJapanese = 11;
inline constexpr LanguageNumber kKorean = 12;
inline constexpr LanguageNumber kPashto = 13;
inline constexpr LanguageNumber kPolish = 14;
inline constexpr LanguageNumber kPortuguese = 15;
inline constexpr LanguageNumber kRussian = 16;
inline constexpr LanguageNumber kSpanish = 17;
inline constexpr LanguageNumber kTagalog = 18;
inline constexpr LanguageNumber kTurkish = 19;
inline constexpr LanguageNumber kUkrainian = 20;
inline constexpr LanguageNumber kUrdu = 21;
}  // namespace lang

// The eight languages that localized texts are written in.
enum class MessageLanguageId { English, Chinese, Dutch, French, German, Italian, Portuguese, Spanish };

// Chinese for 2, Dutch for 3, French for 6, German for 7, Italian for 10,
// Portuguese for 15, Spanish for 17; English for every other number,
// including numbers outside 1..21.
MessageLanguageId MessageLanguage(LanguageNumber number);

// The process-wide language of texts for the user.
LanguageNumber CurrentUILanguage();
void SetUILanguage(LanguageNumber number);

// The language of the user's locale: one of the eight message languages
// (Chinese, German, Spanish, French, Italian, Dutch, Portuguese by their
// primary language), English for every other locale.
LanguageNumber UILanguageFromUserLocale();
// CurrentUILanguage := UILanguageFromUserLocale(), and that number. Runs
// once when the program starts, before any engine call.
LanguageNumber SetUILanguageFromLocale();

// The number of the row whose two-letter code equals the text exactly (case
// and length included); 4 (English) for any other text, the empty one too.
LanguageNumber LanguageNumberFromCode(std::u16string_view code);
LanguageNumber LanguageNumberFromAnsiCode(std::string_view code);

// The code of CurrentUILanguage for the languages that have localized
// resources (1-4, 6-8, 10-12, 14-17, 20); "en" for every other number.
std::string UILanguageCode();

// The Windows primary language identifier of a language number; 9 (English)
// for 4 and for every number outside 1..21.
std::int32_t WindowsPrimaryLanguage(LanguageNumber number);

// Sets CurrentUILanguage for the life of the scope and puts the earlier
// value back when the scope ends, also when an exception leaves it.
class UILanguageScope {
 public:
  explicit UILanguageScope(LanguageNumber number);
  // The number of the host's option text (LanguageNumberFromCode).
  explicit UILanguageScope(std::u16string_view code);
  ~UILanguageScope();
  UILanguageScope(const UILanguageScope&) = delete;
  UILanguageScope& operator=(const UILanguageScope&) = delete;

  LanguageNumber Saved() const { return saved_; }

 private:
  LanguageNumber saved_;
};

}  // namespace zr
