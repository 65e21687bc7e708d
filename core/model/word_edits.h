// Word edits: the grammar rules insert empty words, move a word to another
// place and copy a word. Whole slots move (readings, ReadingCount,
// Decoration and the eight mark lists), and the edits keep the sentence's
// initial capital, its quote marks and the format marks where a reader
// expects them when words change places.
//
// Positions: an edit that adds a word takes a position 1..WordCount + 1,
// the word it moves or copies must be in the sentence; a position outside
// that throws RangeError (a full table is not an error: nothing is added).
#pragma once

#include <cstdint>

#include "core/model/word_table.h"

namespace zr {

// Inserts an empty word at position a: one reading of one part "*" with the
// grammar code "p". Returns false (nothing done) when the table is full.
bool InsertWord(std::int16_t a);
// InsertWord, and every part linked to a word from a on (a finite verb to
// its participle) follows that word to its new place, so that a verb group
// after the inserted word still finds its auxiliary.
bool InsertWordKeepingLinks(std::int16_t a);

// Moves word b to position a + 1 (a = 0: to the front) when a < b - 1;
// otherwise nothing happens.
void MoveWordAfter(std::int16_t a, std::int16_t b);

// Moves word b to position a - 1 when b < a - 1; otherwise nothing happens.
void MoveWordBefore(std::int16_t a, std::int16_t b);

// Word a was just inserted after word a - 1 whose marks end with the
// opening tags of an element around the word after a: the inserted word is
// the rules' own and goes before the element, the tags (and the blank typed
// before them) moving to the end of its marks ("press <b>?</b>" with "op"
// put after the verb reads "op <b>?</b>", not "<b>op ?</b>").
void KeepInsertedWordOutsideElement(std::int16_t a);

// Takes word a out of the sentence (its readings freed, the words after it
// moving one place to the front). Its format marks go, in their order, in
// front of the next word's first list (after the word before it when a is
// the last word), so no mark is lost.
void RemoveWord(std::int16_t a);

// Takes word a out of the sentence as RemoveWord does, for a word dropped
// with nothing merged into its neighbours: its format marks stay after the
// word before it (where they were typed), so an element opened after it
// keeps the next word.
void DropWord(std::int16_t a);

// The quotation mark that closes a quotation after word `from` goes to word
// `to` (with the mark of how it was typed): a word that opened a quotation
// of several words and was moved past its end stays inside it ("delete old
// files" in quotes gives "oude bestanden verwijderen" in quotes). Nothing
// happens when `from` closes no quotation or `to` already closes one.
void CarryClosingQuote(std::int16_t from, std::int16_t to);

// Word b was just moved (MoveWordBefore) from position a, where it opened a
// quotation of several words: word a now opens it, with the mark of how its
// opening quotation mark was typed, and when the quotation closed before b,
// b takes the closing mark (CarryClosingQuote), so the quotation stays
// around the words it enclosed.
void KeepQuotationOfMovedWord(std::int16_t a, std::int16_t b);
// Whether the format keeps a word's quotation marks with it (plain text; in
// HTML they are markup that stays in place, often inside an element).
bool QuoteMarksMoveWithWords();

// Sets the eight mark lists of word a to empty without freeing them.
void ClearWordMarks(std::int16_t a);

// Inserts at position b a copy of word a. full := 1 when the table was
// already full (nothing done), else 0. Returns whether it inserted.
bool CopyWordTo(std::int16_t a, std::int16_t b, std::int16_t& full);
inline bool CopyWordTo(std::int16_t a, std::int16_t b) {
  std::int16_t full = 0;
  return CopyWordTo(a, b, full);
}

// Splits the list in keep: marks of the current format writer's classes
// (a word's own marks, which move with it) stay in keep in their order, the
// others (formatting, which stays in place) are appended to other. Without a
// writer every mark is formatting.
void SplitWriterMarks(TMark*& keep, TMark*& other);

}  // namespace zr
