// Code-page lists and the classes of UTF-16 code units.
//
// - Display names of the code pages the support library knows, in English
//   (the localized names are CodePageLocalizedName in language_tables.h).
// - The list of code pages the system can convert.
// - Tests that sort one UTF-16 code unit into letter, digit, punctuation,
//   white space and control, from fixed range lists, and its bidirectional
//   mirror (the glyph a right-to-left line shows in its place, "(" for ")").
//   A unit is one code unit: surrogates are not paired.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zr {

// --- Code-page names -------------------------------------------------------

// One display name per known code page; built once, never changed.
struct CodePageNameRecord {
  std::string unicode;             // 1200
  std::string unicodeBigEndian;    // 1201
  std::string ansi;                // 1252
  std::string mac;                 // 2
  std::string ibmPc;               // 437
  std::string japaneseSjis;        // 932
  std::string utf7;                // 65000
  std::string utf8;                // 65001
  std::string latin1;              // 850
  std::string latin2;              // 851
  std::string russianDos;          // 866
  std::string chineseSimplified;   // 936
  std::string korean;              // 949
  std::string chineseTraditional;  // 950
  std::string easternEuropean;     // 1250
  std::string cyrillic;            // 1251
  std::string romanMacintosh;      // 10000
  std::string japaneseMacintosh;   // 10001
  std::string japaneseJis;         // 50220
};

CodePageNameRecord BuildCodePageNames();
// The process's record of names.
const CodePageNameRecord& CodePageNames();

// The name of a known code page ("ANSI (1252)"); the decimal digits of any
// other number.
std::string CodePageDisplayName(std::int32_t codePage);

// --- Installed code pages --------------------------------------------------

// The code pages found by the last EnumerateInstalledCodePages, ascending;
// empty before the first.
const std::vector<std::uint32_t>& InstalledCodePages();

// Makes InstalledCodePages the code pages the system can convert, with 1200,
// 1201 and 65001 always among them, ascending. Not for use from two threads
// at once, nor while another thread reads the list.
void EnumerateInstalledCodePages();

// The enumeration's callback: appends the number of the decimal text (C
// atoi rules) and goes on.
bool CollectCodePage(char* codePage);
// Appends the code page when the list does not hold it yet.
void AddCodePageIfMissing(std::uint32_t codePage);

// --- Character classes -----------------------------------------------------
// Each takes a code unit as an int of which the low 16 bits count.

bool IsUnicodeSpace(int unit);    // 0085 is not white space
bool IsUnicodeControl(int unit);  // C0, C1 and the format controls
bool IsUnicodeDigit(int unit);    // decimal digits of all scripts, and the superscripts 2, 3 and 1
bool IsUnicodePunct(int unit);    // ASCII symbols and the whole block 00A1-00BF included
// Letters, the letter-like marks of the Indic and South-East Asian scripts,
// letter numbers, Hangul and the CJK ideographs; not the combining
// diacritics 0300-0344.
bool IsUnicodeLetter(int unit);
// IsUnicodeLetter or IsUnicodeDigit.
bool IsUnicodeAlnum(int unit);

// When the unit has a bidirectional mirror: true, and the mirror written to
// *mirror unless mirror is null. Otherwise false, and *mirror is left alone.
bool GetMirrorChar(char16_t unit, char16_t* mirror);

}  // namespace zr
