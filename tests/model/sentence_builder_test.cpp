/*
 * Tests the text notation that test support turns into the global word table and back.
 * BuildSentence fills Sentence and WordCount from a literal, DescribeSentence and DescribeWord
 * write the table back out in the same notation, and ScopedSentence builds a table from a literal
 * within a scope. The checks go field by field, then through a describe-rebuild-describe round
 * trip, then through malformed literals. Those must throw std::invalid_argument and leave the
 * earlier table untouched. AppendWords and BuildReadings, which builds a chain held by no slot,
 * come last.
 */
#include "tests/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zr {
namespace {

using test::BuildReadings;
using test::BuildSentence;
using test::DescribeSentence;
using test::DescribeWord;
using test::ScopedSentence;

TEST(SentenceBuilder, EveryFieldLandsWhereTheNotationSays) {
  // In the notation, "|" separates words, ";" separates readings and "+" separates parts. Word
  // attributes (dec, count, mN) come before the form, reading attributes come between the form and
  // ":", and part attributes follow the text/grammar/class slots. So "; x : y" is a second reading
  // of word 1, and "| z src=0 : z" is word 2.
  ScopedSentence s(
      "dec=10 count=7 m1=5:258,1 m3=4 \"kick the bucket\" lemma=kick mark=\\xA3 nm=n role=D src=3 fc=3,4,0,0,5 "
      "used=2 found=1 alloc=3 : \"'Doodgaan\"/v/0 og=w oc=\\x02 dt=doodgaan f=s\\0g tp=31,\"0 \" tpc=4 sem=435 "
      "pn=12 e1=ab e2=\\0x row=3 col=4 link=2 am=1 spare=9 + */\\0 f4=a ; x : y | z src=0 : z");
  ASSERT_EQ(WordCount, 2);
  const TWordSlot& w = Sentence[1];
  EXPECT_EQ(w.Decoration, 10);
  EXPECT_EQ(w.ReadingCount, 7);
  ASSERT_NE(w.Marks[1], nullptr);
  EXPECT_EQ(w.Marks[1]->Class(), 5);
  EXPECT_EQ(w.Marks[1]->Payload()[0], 2);  // 258 = 0x0102, little-endian
  EXPECT_EQ(w.Marks[1]->Payload()[1], 1);
  // The comma in m1=5:258,1 starts a second mark of class 1, linked through Next behind the first
  // mark.
  EXPECT_EQ(w.Marks[1]->Next->Class(), 1);
  EXPECT_EQ(w.Marks[3]->Class(), 4);
  EXPECT_EQ(w.Marks[2], nullptr);

  const TReading& r = *w.FirstReading;
  EXPECT_EQ(r.Form, "kick the bucket");
  EXPECT_EQ(r.Lemma, "kick");
  EXPECT_EQ(r.Mark, "\xA3");
  EXPECT_EQ(r.NounMark, "n");
  EXPECT_EQ(r.Role, "D");
  EXPECT_EQ(r.Source, 3);
  EXPECT_EQ(r.FormCodes[1], 3);
  EXPECT_EQ(r.FormCodes[2], 4);
  EXPECT_EQ(r.FormCodes[5], 5);
  // used=2, found=1 and alloc=3 are stored exactly as written, even though two parts are written;
  // counts are derived only when no attribute gives them.
  EXPECT_EQ(r.PartsUsed, 2);
  EXPECT_EQ(r.PartsFound, 1);
  EXPECT_EQ(r.PartsAllocated, 3);
  EXPECT_EQ(r.Prev, nullptr);
  ASSERT_NE(r.Next, nullptr);
  EXPECT_EQ(r.Next->Prev, &r);

  const TTranslationPart& p = r.Parts[1];
  EXPECT_EQ(p.Text, "'Doodgaan");
  EXPECT_EQ(p.DictionaryText, "doodgaan");
  EXPECT_EQ(p.GrammarCode, "v");
  EXPECT_EQ(p.OriginalGrammarCode, "w");
  EXPECT_EQ(p.ClassCode, "0");
  EXPECT_EQ(p.OriginalClassCode, '\x02');
  // f=s\0g fills the feature characters in order: reflexive mark, auxiliary kind, participle kind.
  // The \0 escape stores a NUL, not an empty feature.
  EXPECT_EQ(p.ReflexiveMark(), 's');
  EXPECT_EQ(p.AuxiliaryKind(), '\0');
  EXPECT_EQ(p.ParticipleKind(), 'g');
  // tp=31,"0 " writes two pairs separated by a comma; the quotes keep the space in the second
  // pair. tpc=4 sets the count independently of the two pairs written.
  EXPECT_TRUE(p.TensePairs[1].Is('3', '1'));
  EXPECT_TRUE(p.TensePairs[2].Is('0', ' '));
  EXPECT_TRUE(p.TensePairs[3].Is(' ', ' '));  // unset pairs are blank
  EXPECT_EQ(p.TensePairCount, 4);
  EXPECT_EQ(p.SemanticNumber, 435);
  EXPECT_EQ(p.ParticleNumber, 12);
  EXPECT_EQ(p.EntryCode1, "ab");
  // e2=\0x is two bytes, a NUL and then 'x'. The expected value needs an explicit length because a
  // C string would end at the NUL.
  EXPECT_EQ(p.EntryCode2, std::string_view("\0x", 2));
  EXPECT_EQ(p.MatrixRow, 3);
  EXPECT_EQ(p.MatrixColumn, 4);
  EXPECT_EQ(p.LinkedWord, 2);
  EXPECT_EQ(p.AgreementMark, "1");
  EXPECT_EQ(p.Spare, 9);

  const TTranslationPart& p2 = r.Parts[2];
  EXPECT_EQ(p2.Text, "*");
  EXPECT_EQ(p2.GrammarCode, '\0');  // the NUL code, not the empty code
  EXPECT_EQ(p2.OriginalGrammarCode, '\0');
  EXPECT_EQ(p2.NounFeature(), 'a');
  // Part 3 lies within alloc=3 but was never written, so it reads back empty.
  EXPECT_TRUE(r.Parts[3].Text.Empty());

  // Defaults: Source 1, blank marks, counts from what was written; an
  // unknown word alone is stored with ReadingCount 0.
  const TReading& x = *r.Next;
  EXPECT_EQ(x.Source, 1);
  EXPECT_EQ(x.Mark, " ");
  EXPECT_EQ(x.NounMark, " ");
  EXPECT_EQ(x.PartsAllocated, 1);
  EXPECT_EQ(x.Parts[1].DictionaryText, "y");
  EXPECT_EQ(Sentence[2].ReadingCount, 0);
  EXPECT_EQ(Sentence[2].FirstReading->Source, 0);
}

TEST(SentenceBuilder, DescriptionReadsBackToTheSameTable) {
  // These literals exercise quoting of the separators |, ;, : and + together with empty quoted
  // strings, hex and NUL escapes, a negative number and explicit empty marks.
  const char* const literals[] = {
      ("dec=1 the : de/t | house lemma=house : huis/n/4 ; huisvesten/v/0 f2=h tp=30 | \"kick the bucket\" src=3 "
       "mark=* : de/\\0 + pijp/n/3 + uit/p/4 pn=12 | zomaar src=0 : zomaar | . : ./!!"),
      "m2=5:7,1 \"a=b\" : \"a/b\"//\\x01 og=\"\" dt=\"|\" tp=\"  \",\"0,\" tpc=1 | \"|\" : \";\" + \":\" + \"+\" + \"\"",
      "count=3 x : \"\\\"q\\\\\" f=\\0\\0\\0z sem=-2 ; y mark=\"\" nm=\"\" used=0 alloc=2 : a + b",
  };
  // The round trip compares the description with itself after a rebuild, not with the literal. The
  // literal may order attributes differently or spell out defaults: "src=3 mark=*" describes as
  // "mark=* src=3".
  for (const char* literal : literals) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal);
    const std::string first = DescribeSentence();
    BuildSentence(first);
    EXPECT_EQ(DescribeSentence(), first);
  }
  ScopedSentence s(literals[0]);
  // Default values such as src=1 or a blank mark are left out of the description.
  EXPECT_EQ(DescribeWord(2), "house lemma=house : huis/n/4 ; huisvesten/v/0 f2=h tp=30");
  EXPECT_EQ(DescribeWord(3), "\"kick the bucket\" mark=* src=3 : de/\\0 + pijp/n/3 + uit/p/4 pn=12");
  // TextsOf joins the texts of one reading's parts with " + ".
  EXPECT_EQ(test::TextsOf(3), "de + pijp + uit");
}

TEST(SentenceBuilder, BadLiteralsAreRejectedAndChangeNothing) {
  const char* const bad[] = {
      "a : b/n/1/x",                         // too many slots
      "a b",                                 // no ":"
      "a :",                                 // no part
      "a : b | ",                            // trailing separator
      "a lemma=x y : b",                     // two forms
      "a : b colour=red",                    // unknown attribute
      "dec=1 lemma=x a : b",                 // reading attribute before the form
      "a src=x : b",                         // not a number
      "dec=300 a : b",                       // out of range
      "a : \"b",                             // unterminated quote
      "a : b\\q",                            // unknown escape
      "a : b\\x4",                           // short hex escape
      "a : b/nnn",                           // grammar code over 2 characters
      "a : abcdefghijklmnopqrstuvwxyz0123",  // text over 29 characters
      "a : b tp=3",                          // a pair is two characters
      "a : b f=abcde",                       // five feature characters
      "a : 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9",
  };
  ScopedSentence s("kept : kept");
  // Each bad literal must be rejected before anything is written, so the previous "kept : kept"
  // table is still described afterwards.
  for (const char* literal : bad) {
    SCOPED_TRACE(literal);
    EXPECT_THROW(BuildSentence(literal), std::invalid_argument);
    EXPECT_EQ(DescribeSentence(), "kept : kept");
  }
  std::string tooMany;
  // This builds 101 words, one more than the table's slots, which end at 100, so the build must
  // throw.
  for (int a = 0; a < 101; ++a) tooMany += (a ? " | w" : "w") + std::string(" : t");
  EXPECT_THROW(BuildSentence(tooMany), std::invalid_argument);
  // BuildReadings takes the readings of one word only, so a word separator or a word attribute
  // such as dec= is rejected.
  EXPECT_THROW(BuildReadings("a : b | c : d"), std::invalid_argument);
  EXPECT_THROW(BuildReadings("dec=1 a : b"), std::invalid_argument);
}

TEST(SentenceBuilder, AppendWordsAndDetachedReadings) {
  ScopedSentence s("a : a");
  test::AppendWords("b : b | c : c");
  EXPECT_EQ(DescribeSentence(), "a : a | b : b | c : c");
  // The chain has two readings, but DescribeReading describes only the first. No slot owns the
  // chain, so the test frees it itself.
  TReading* chain = BuildReadings("x src=0 : x ; y");
  EXPECT_EQ(test::DescribeReading(*chain), "x src=0 : x");
  EXPECT_EQ(chain->Next->Prev, chain);
  FreeReadingChain(chain);
}

}  // namespace
}  // namespace zr
