// Sentence boundaries and the tokens that are not ordinary words.
//
// Between the character loop and the dictionary lookup the core recognises
// numbers (with the thousands and decimal separators of the source
// language), ordinals, abbreviations that end in a full stop, English
// contractions and Dutch clitics, dashes and apostrophes, and punctuation,
// and gives them readings of its own. It also decides where a sentence
// ends, including the forced end after 99 words, so that a sentence never
// outgrows the word table.
//
// Grammar codes the loop gives its own words: "01" a number word, "u" a
// number or ordinal found at lookup, "**" a dash, comma, semicolon or colon,
// "!!" a sentence end, "()" other punctuation, "66" an apostrophe
// (English-to-Dutch), "d" an abbreviation or initial.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// A fresh one-reading chain of the loop's own: Source 1, one part with the
// text and the code (current and original), Form = form.
TReading* MakeOwnReading(std::string_view form, std::string_view text, std::string_view code);

// Digits with single separators after a first character 1-9, "$" or the
// euro sign: "1,000" for the English separator ',', "1.000" for the Dutch '.'.
bool HasThousandsForm(std::string_view s, char separator);
// Digits grouped by threes with the separator, at least one group after
// the first (of one to three digits), a currency sign allowed before:
// "40,000" and "$1,234,567" for ',', "40.000" for '.'.
bool HasThousandsGroups(std::string_view s, char separator);
// Whether the token so far may go on as a number at a separator: an
// integer, the thousands form of the source language, or "us$" + integer.
bool IsNumberSoFar(std::string_view s, std::uint8_t direction);
// Whether a finished token is a number word.
bool IsNumberWord(std::string_view s, std::uint8_t direction);

// Inside FinishToken, when the token ends at '.', ',' or ':': joins the
// separator and the digits after it (and a unit such as "kg") to a number.
// True when something joined; CurrentChar is then the new break character.
bool ContinueNumber();

// After a finished token (the last pending one): "-" (and "'" for
// English-to-Dutch) gets a reading of its own; true when it did.
bool MakeSpecialTokenReading();
// Whether a run of characters between blanks (punctuation after it left
// out) is no prose but a token kept as typed: a URL ("https://...",
// "www.x.org", "mailto:..."), an e-mail address, a path ("/usr/share",
// "~/.config", "./run", "C:\\x"), an option ("-l", "--help") or a file name
// ("sources.list", ".bashrc"; not an abbreviation such as "e.g" nor a number).
bool IsVerbatimRun(std::string_view run);
// The length of the command word a run opens with ("\score",
// "\relative", "\new"): a backslash and the letters after it, as the input
// languages of typesetting and music programs write their commands; 0 when
// the run opens with none.
std::size_t CommandWordLength(std::string_view run);
// Words after which a number is a version or a reference, never an amount
// ("version", "section", "hoofdstuk"; lower case). Typed with a capital
// they are still words, not names ("See Chapter 2").
bool IsReferenceWord(std::string_view word);
// Words that, typed with a capital, name a caption before its number
// ("Example 2.1", "Voorbeeld 2.1"): the number is no amount and the word no
// name. Typed small they are ordinary words ("for example 3.50 euro").
bool IsCaptionWord(std::string_view word);
// Codes of currencies, after which a number is an amount even though the
// code is typed in capitals ("EUR 2.50"; lower case).
bool IsCurrencyCode(std::string_view word);
// After a finished token kept as typed: it becomes a word of its own ("d")
// written back as typed, with the blanks the source had around it.
bool MakeVerbatimReading();

// After a finished token: a number token becomes a word of its own ("01").
// Its decimal separator is changed only where it is a decimal amount: a
// number with more than one separator, after a word such as "version" or
// "section", or a heading's number (one that opens its sentence and is
// ended by a full stop, "1.1.", or followed by a word typed with a capital,
// "1.1 Intro") stays as typed.
bool MakeNumberWord();
// When the last token is not a number and the break is '.' or ')':
// abbreviations, initials and list letters become words of their own and
// the break becomes a blank. True when the token became a word of its own.
bool AbbreviationTest();

// English contractions ("won't" -> "will" + "not ") on the finished token
// text; the follow-up text goes into PushBack. True when the text changed.
bool ApplyContraction(Str255& token);
// "set up" in the passive or as a gerund ("is set up", "setting up") is
// read as "set" alone; see DropUpAfterSet.
// before and beforeThat are the two words before it (empty at the
// sentence's start).
void ApplySetUp(const Str255& token, std::string_view before, std::string_view beforeThat);
// "make sure to" + verb: the "to" ahead is read as "that you" (the token
// "sure" after "make", the word before "make" in before, empty at the
// sentence's start). Always false: "sure" itself stays.
bool ApplyMakeSureTo(const Str255& token, std::string_view make, std::string_view before);
// Dutch clitics ("'t" -> "het", "'s" kept whole, "zegde" -> "zei"); decoration is the
// token's, updated when a leading quote is taken off. True when changed.
bool ApplyDutchClitic(Str255& token, std::uint8_t& decoration);

// The number and ordinal reading of a token found in no dictionary:
// "5th" -> "5" ("u"); true when the token is one.
bool MakeOrdinalReading();

// After each lookup of a token group: the break character becomes a word of
// the sentence; a sentence of more than 98 words is then translated.
void AddPunctuationWord();
// A sentence of 99 words: a 100th word ends it and it is translated.
void ForceSentenceEnd();

}  // namespace zr
