// The sentence builder: fills the sentence word table from a compact text
// literal, so that any rule can be tested on a hand-built sentence, and
// describes the table back in the same notation, so that a test can compare
// a whole word (or sentence) with one string.
//
// ---------------------------------------------------------------------------
// Notation
//
//   sentence := word  { "|" word }
//   word     := { word-attribute } reading { ";" reading }
//   reading  := [ form { reading-attribute } ":" ] part { "+" part }
//   part     := text[/grammar[/class]] { part-attribute }
//
// The first reading of a word names its form; a later reading written
// without "form ... :" has the first reading's form and default attributes
// ("bank : bank/n/1 ; oever/n/1" is one word with two readings).
//
// Tokens are separated by white space; the separators | ; : + must stand
// alone. An attribute is key=value. Double quotes make text literal
// ("kick the bucket", "a/b", "|", "" for the empty string) and may be part of
// a token ("to be"/v). Backslash escapes work anywhere: \0 (NUL), \xHH (any
// byte, e.g. \xA3 or \x02), \" \\ and "\ " (a blank). A quoted or escaped
// character is never syntax.
//
// The shorthand text/grammar/class sets the part's Text, GrammarCode and
// OriginalGrammarCode, ClassCode and OriginalClassCode; a slot may be empty
// ("*//4": no grammar code, class 4). \0 is the NUL grammar code, \x02 the
// class code made of the character 2.
//
// Word attributes (before the first form):
//   dec=N          Decoration (default 0)
//   count=N        ReadingCount (default: the number of readings; 0 for a
//                  single reading with src=0, as the lookup stores an
//                  unknown word)
//   m1=..m8=       mark list k: classes separated by commas, each optionally
//                  with a 16-bit id in its payload: m1=5:7,4
// Reading attributes (between the form and ":"):
//   lemma=  mark= (default " ")  nm= NounMark (default " ")  role=
//   src=N Source (default 1)     fc=3,0,0,0,0 FormCodes
//   used= found= alloc=          PartsUsed, PartsFound, PartsAllocated
//                                (default: the number of parts written)
// Part attributes (after the part's text):
//   g= / c=        grammar / class code, current and original together
//   og= / oc=      only the original code (applied after g= and c=)
//   dt=            DictionaryText (default: the text)
//   f=             the four feature characters, NUL-padded (f=s\0g)
//   f1= .. f4=     one feature character (f2 is the auxiliary kind)
//   tp=31,32       tense pairs, TensePairCount = their number; the others
//                  stay "  " (blank)
//   tpc=N          TensePairCount when it must differ from the pairs given
//   sem=N  pn=N  e1=XX  e2=XX  row=N  col=N  link=N  am=X  spare=N
//
// Examples:
//
//   BuildSentence(R"(
//       dec=1 the : de/t
//     | house lemma=house : huis/n/4 ; huisvesten/v/0 f2=h tp=30
//     | "kick the bucket" src=3 mark=* : de/\0 + pijp/n/3 + uit/p/4 pn=12
//     | zomaar src=0 : zomaar
//     | . : ./!!
//   )");
//
// builds a five-word sentence: word 1 Capitalised with one article
// reading; word 2 with two readings (a noun and a verb with auxiliary kind
// "h" and the pair "30"); word 3 a three-token expression of three parts;
// word 4 an unknown word (ReadingCount 0); word 5 the sentence end.
//
// DescribeWord(2) gives back "house lemma=house : huis/n/4 ; huisvesten/v/0
// f2=h tp=30" (only values that differ from the defaults are written, in a
// fixed order), so a test of a rule can state a whole word after the rule:
//   EXPECT_EQ(DescribeWord(2), "house lemma=house : huis/n/4");
//
// Errors in a literal throw std::invalid_argument naming the offset and the
// token.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/text_io.h"
#include "core/model/word_table.h"

namespace zr::test {

// Empties the table and fills words 1..n from the literal.
void BuildSentence(std::string_view literal);
// Adds the words of the literal after the words already in the table.
void AppendWords(std::string_view literal);
// The readings of one word as a detached chain (no word attributes), e.g. to
// stand in CandidateReadings. The caller frees it (FreeReadingChain).
TReading* BuildReadings(std::string_view literal);

// The word (or the whole sentence, words joined by " | ") in the notation.
std::string DescribeWord(long a);
std::string DescribeSentence();
std::string DescribeReading(const TReading& r);
// Only the part texts: readings joined by " ; ", parts by " + " (texts
// quoted where the notation needs it), e.g. "'House' + huis'".
std::string TextsOf(long a);

// Builds a sentence for one test and leaves nothing behind: on destruction
// the table is cleared, CandidateReadings freed, the walking pointers reset
// and the edit settings (direction, writer mark classes) restored.
class ScopedSentence {
 public:
  explicit ScopedSentence(std::string_view literal = {}, std::uint8_t direction = 0,
                          std::bitset<256> writerMarkClasses = {});
  ~ScopedSentence();
  ScopedSentence(const ScopedSentence&) = delete;
  ScopedSentence& operator=(const ScopedSentence&) = delete;

 private:
  // Stands in for the format's writer, so that the edits see its mark classes.
  class MarkClassWriter : public TTextWriter {
   public:
    explicit MarkClassWriter(std::bitset<256> classes) : TTextWriter(nullptr) { MarkClasses = classes; }
    void WriteText(const Str255&, TMark*, std::uint16_t) override {}
    void WriteMarks(TMark*) override {}
  };
  std::unique_ptr<MarkClassWriter> writer_;
};

}  // namespace zr::test
