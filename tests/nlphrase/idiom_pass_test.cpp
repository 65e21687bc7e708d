// The idiom pass on hand-built Dutch-to-English sentences: each idiom's
// English wording, the readings it settles, and the sentences it must leave
// alone.
#include "core/nl_en/idiom_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "tests/nlphrase/phrase_test_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Choices;
using test::DescribeWord;
using test::ExpectAfter;
using test::ScopedSentence;
using test::Texts;

// `IdiomPass` wrapped as a plain function so that `ExpectAfter` can take it as the pass to run on
// each row.
void RunIdiomPass() { IdiomPass(); }

// The third string gives each word's remaining grammar codes in reading order. Alone, "of" is the
// last word and stays "c,2". With a full stop after it, word 1 is visited and reordered to "2,c",
// while the full stop, now the last word, keeps "c,2".
TEST(IdiomPass, TheLoopStopsBeforeTheLastWord) {
  ExpectAfter(RunIdiomPass, {
                                // A subordinator reading is preferred wherever no rule takes the word,
                                // except on the last word, which the loop never visits.
                                {"one word", R"(of : or/c ; if/2)", "c,2"},
                                {"two words", R"(of : or/c ; if/2 | . : ./c ; ./2)", "2,c | c,2"},
                            });
}

// A capital Q on the source-0 word after "al" turns "al" into "Al" with grammar "\0" and the name
// into "-Qaeda". With a lower-case "qaeda", "all" and the unknown word are left as they were.
TEST(IdiomPass, AlQaeda) {
  ExpectAfter(RunIdiomPass, {
                                {"the name", R"(dec=1 al : all/a | Qaeda src=0 : Qaeda | werkt : works/v | . : ./!!)",
                                 "\\0 | n | v | !!", "Al | -Qaeda | works | ."},
                                {"a lower-case q is no name", R"(al : all/a | qaeda src=0 : qaeda | . : ./!!)",
                                 "a | _ | !!", "all | qaeda | ."},
                            });
}

// After ", die ik ken ,", the verb agrees with the noun before the first comma. Singular "man"
// with stem "loopt" keeps only the verb, and so does plural "mannen" with the -en form "lopen".
// Plural "mannen" with "loopt" keeps "n,v", and so does any sentence without the closing comma.
TEST(IdiomPass, TheVerbAfterARelativeClauseAgreesWithTheNounBeforeIt) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"singular noun, bare stem",
           R"(de : the/t | man : man/n/1 | , : ,/** | die : who/2 | ik : I/n/5 | ken : know/v | , : ,/** | loopt : walk/n/1 ; walks/v | . : ./!!)",
           "t | n | ** | 2 | n | v | ** | v | !!"},
          {"plural noun, -en form",
           R"(de : the/t | mannen : men/n/2 | , : ,/** | die : who/2 | ik : I/n/5 | ken : know/v | , : ,/** | lopen : walks/n/2 ; walk/v sem=43 | . : ./!!)",
           "t | n | ** | 2 | n | v | ** | v | !!"},
          {"plural noun, stem form: unchanged",
           R"(de : the/t | mannen : men/n/2 | , : ,/** | die : who/2 | ik : I/n/5 | ken : know/v | , : ,/** | loopt : walk/n/1 ; walks/v | . : ./!!)",
           "t | n | ** | 2 | n | v | ** | n,v | !!"},
          {"no closing comma",
           R"(de : the/t | man : man/n/1 | , : ,/** | die : who/2 | ik : I/n/5 | ken : know/v | loopt : walk/n/1 ; walks/v | . : ./!!)",
           "t | n | ** | 2 | n | v | n,v | !!"},
      });
}

// "boeken" stands before the verb "lees" with "ik" after it, so its tp=12 tense is rewritten to
// '4' in pair 1.
TEST(IdiomPass, AFrontedPluralBeforeIkIsNoSubject) {
  ScopedSentence s(R"(de : the/t | boeken : books/n/2 tp=12 ; book/n/2 tp=12 | lees : read/v | ik : I/n/5 | . : ./!!)",
                   1);
  IdiomPass();
  // Walks the `Next` chain so that both noun readings are checked, not just the first.
  for (const TReading* r = FirstReadingOf(2); r != nullptr; r = r->Next)
    EXPECT_EQ(r->Parts[1].TensePairs[1].Tense, '4');

  // The checks below read this "jij" sentence. With "jij" instead of "ik", the tense keeps the '1'
  // from tp=12.
  ScopedSentence other(R"(de : the/t | boeken : books/n/2 tp=12 | lees : read/v | jij : you/n/7 | . : ./!!)", 1);
  IdiomPass();
  EXPECT_EQ(PartAt(2, 1).TensePairs[1].Tense, '1');
}

// "het" leaves its slot, and the words up to "eens" shift left by one. "eens" becomes "in this"
// and the freed last slot reads "*", so the count stays 7. "je" also loses its your/a reading.
// Adverbs between "het" and "met" are stepped over, but running out of words, or an unknown
// (src=0) "met", leaves the sentence as it was.
TEST(IdiomPass, HetMetEensIsInThis) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"het moves before eens",
           R"(ik : I/n/5 | ben lemma=zijn : am/v | het : it/n/4 | met : with/p | je : you/n/7 ; your/a | eens : once/d | . : ./!!)",
           "n | v | p | n | d | d | !!", "I | am | with | you | in this | * | ."},
          {"past adverbs",
           R"(ik : I/n/5 | ben lemma=zijn : am/v | het : it/n/4 | volkomen : completely/d | met : with/p | hem : him/n/1 | eens : once/d | . : ./!!)",
           nullptr, "I | am | completely | with | him | in this | * | ."},
          {"the adverbs run to the end",
           R"(ik : I/n/5 | ben lemma=zijn : am/v | het : it/n/4 | zeker : surely/d | wel : well/d)", nullptr,
           "I | am | it | surely | well"},
          {"the walk steps onto an unknown met",
           R"(ik : I/n/5 | ben lemma=zijn : am/v | het : it/n/4 | zeker : surely/d | met src=0 : met/p | hem : him/n/1 | eens : once/d | . : ./!!)",
           nullptr, "I | am | it | surely | met | him | once | ."},
      });
}

// Before plural "boeken", "hoop" loses hope/v, and its text becomes "bunch of" with "*" as its
// second part. "een" also loses one/a. Before singular "boek", "hoop" keeps both readings and
// stays "heap".
TEST(IdiomPass, EenHoopIsABunchOf) {
  ExpectAfter(RunIdiomPass,
              {
                  {"plural", R"(een : a/t ; one/a | hoop : heap/n/1 + x/p ; hope/v | boeken : books/n/2 | . : ./!!)",
                   "t | n | n | !!", "a | bunch of+* | books | ."},
                  {"singular: unchanged", R"(een : a/t | hoop : heap/n/1 ; hope/v | boek : book/n/4 | . : ./!!)",
                   "t | n,v | n | !!", "a | heap | book | ."},
              });
}

// After "heb" (lemma hebb), with "veel" in between, "geleden" loses ago/d and keeps the verb.
// After "zag" both readings stay ("d,v").
TEST(IdiomPass, GeledenAfterHebbenIsTheVerb) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"after heb",
           R"(ik : I/n/5 | heb lemma=hebb : have/v | veel : much/d | geleden : ago/d ; suffered/v | . : ./!!)",
           "n | v | d | v | !!"},
          {"after another verb",
           R"(ik : I/n/5 | zag lemma=zie : saw/v | hem : him/n/1 | lang : long/d | geleden : ago/d ; suffered/v | . : ./!!)",
           "n | v | n | d | d,v | !!"},
      });
}

// "is het niet ?" turns into three adverbs: "Really", capitalised because of dec=1, with its
// second part "*", then "*" and "*". With "was", "was" itself becomes "really". Before a full stop
// nothing changes.
TEST(IdiomPass, IsHetNietBeforeAQuestionMarkIsReally) {
  ExpectAfter(RunIdiomPass, {
                                {"is", R"(dec=1 is : is/v + x/p | het : it/n/4 | niet : not/d | ? : ?/!!)",
                                 "d | d | d | !!", "Really+* | * | * | ?"},
                                {"was", R"(hij : he/n/1 | was : was/v | het : it/n/4 | niet : not/d | ? : ?/!!)",
                                 nullptr, "he | really | * | * | ?"},
                                {"not before a full stop", R"(is : is/v | het : it/n/4 | niet : not/d | . : ./!!)",
                                 nullptr, "is | it | not | ."},
                            });
}

// "Neither" is prefixed to the opening word of the first noun phrase ("Neither the"), or after a
// verb to the adjective ("neither beautiful"). "jan" with mark=o comes out as "neither Jan". A
// leading "noch" becomes "*". A "noch" with mark=*, or one with no noun before it, is left alone.
TEST(IdiomPass, NochIsNeitherNor) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"the first noun phrase opens the sentence",
           R"(dec=1 de : the/t | man : man/n/1 | noch : nor/c | de : the/t | vrouw : woman/n/3 | komt : comes/v | . : ./!!)",
           nullptr, "Neither the | man | nor | the | woman | comes | ."},
          {"after a verb, from the adjective on",
           R"(hij : he/n/1 | zag : saw/v | mooie : beautiful/a | huizen : houses/n/2 | noch : nor/c | bomen : trees/n/2 | . : ./!!)",
           nullptr, "he | saw | neither beautiful | houses | nor | trees | ."},
          {"a person keeps its capital",
           R"(hij : he/n/1 | zag : saw/v | jan mark=o : jan/n/1 | noch : nor/c | piet : Piet/n/1 | . : ./!!)", nullptr,
           "he | saw | neither Jan | nor | Piet | ."},
          {"a first noch is the neither itself",
           R"(dec=1 noch : nor/c | de : the/t | man : man/n/1 | noch : nor/c | de : the/t | vrouw : woman/n/3 | komt : comes/v | . : ./!!)",
           nullptr, "* | Neither the | man | nor | the | woman | comes | ."},
          {"a noch of an expression", R"(man : man/n/1 | noch mark=* : nor/c | vrouw : woman/n/3 | . : ./!!)", nullptr,
           "man | nor | woman | ."},
          {"no noun before it", R"(snel : fast/a | noch : neither/c | langzaam : slow/a | . : ./!!)", nullptr,
           "fast | neither | slow | ."},
      });
}

// "hij komt evenmin als zij komt": "he" becomes "neither he", "evenmin" becomes "nor" and "als"
// becomes "*". Without the second "komt", nothing changes.
TEST(IdiomPass, EvenminAlsIsNeitherNor) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"noun verb evenmin als noun verb",
           R"(hij : he/n/1 | komt : comes/v | evenmin : neither/d | als : as/c | zij : she/n/3 | komt : comes/v | . : ./!!)",
           nullptr, "neither he | comes | nor | * | she | comes | ."},
          {"no verb after the second noun",
           R"(hij : he/n/1 | komt : comes/v | evenmin : neither/d | als : as/c | zij : she/n/3 | . : ./!!)", nullptr,
           "he | comes | neither | as | she | ."},
      });
  ScopedSentence s(
      R"(hij : he/n/1 | komt : comes/v | evenmin : neither/d | als : as/c | zij : she/n/3 | komt : comes/v | . : ./!!)",
      1);
  IdiomPass();
  // The form of "als" is set to "*" too, not only its text.
  EXPECT_EQ(FormAt(4), "*");
}

// A word is inserted at the front, so the count goes from 6 to 7. The new word 1 reads "*" with
// class code "4", and "boek", now word 4, gets tense '4'.
TEST(IdiomPass, AFrontedObjectBeforeJeGetsAnEmptySubjectPlace) {
  ScopedSentence s(
      R"(het : the/t | mooie : beautiful/a | boek : book/n/4 tp=14 | ken : know/v | je : you/n/7 | . : ./!!)", 1);
  IdiomPass();
  ASSERT_EQ(WordCount, 7);
  EXPECT_EQ(Texts(), "* | the | beautiful | book | know | you | .");
  EXPECT_EQ(ClassCodeAt(1), "4");
  EXPECT_EQ(PartAt(4, 1).TensePairs[1].Tense, '4');
}

TEST(IdiomPass, InAFullSentenceTheFrontedObjectRuleInsertsNothing) {
  std::string literal = R"(het : the/t | mooie : beautiful/a | boek : book/n/4 tp=14 | ken : know/v | je : you/n/7)";
  // Words 6 to 100 are "zo", so the sentence holds 100 words in all.
  for (int w = 6; w <= 100; ++w) literal += " | zo : so/d";
  ScopedSentence s(literal, 1);
  // Here "boek" still gets tense '4', but no word is inserted: the count stays 100 and "het" stays
  // word 1.
  IdiomPass();
  ASSERT_EQ(WordCount, 100);
  EXPECT_EQ(FormAt(1), "het");
  EXPECT_EQ(ClassCodeAt(1), "4");
  EXPECT_EQ(PartAt(3, 1).TensePairs[1].Tense, '4');
}

// An unknown (src=0) first word followed by the verb "komt" gains g=n, class 1 and tp=11, as
// `DescribeWord` shows. Followed by "en", it is left bare.
TEST(IdiomPass, AnUnknownFirstWordBeforeAVerbIsItsSubject) {
  ScopedSentence s(R"(jansen src=0 : jansen | komt : comes/v | . : ./!!)", 1);
  IdiomPass();
  EXPECT_EQ(DescribeWord(1), R"(jansen src=0 : jansen g=n og="" c=1 oc="" tp=11)");

  ScopedSentence other(R"(jansen src=0 : jansen | en : and/c | . : ./!!)", 1);
  IdiomPass();
  EXPECT_EQ(DescribeWord(1), "jansen src=0 : jansen");
}

// In "het ... te openen zijn", "te" becomes "to be", "openen" (sem=43) becomes "opened" and "zijn"
// becomes "*", with adverbs allowed after "het". "opent" (sem=38) leaves all of it alone, and so
// does reaching the end without finding "te".
TEST(IdiomPass, HetTeInfinitiveZijnIsToBe) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"past adverbs and adjectives",
           R"(het : it/n/4 | snel : quickly/d | te : to/1 | openen : open/v sem=43 | zijn lemma=zijn : be/v | . : ./!!)",
           "n | d | d | d | d | !!", "it | quickly | to be | opened | * | ."},
          {"a verb not in -en",
           R"(het : it/n/4 | te : to/1 | opent : opens/v sem=38 | zijn lemma=zijn : be/v | . : ./!!)", nullptr,
           "it | to | opens | be | ."},
          {"the walk reaches the end", R"(het : it/n/4 | snel : quickly/d | zo : so/d)", nullptr, "it | quickly | so"},
      });
}

// "te" becomes "*", "hebben" becomes "having", and "gewerkt" (f3=g) becomes "worked". With "dat"
// between "na" and "te", nothing changes.
TEST(IdiomPass, NaTeHebbenIsHaving) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"na te hebben gewerkt",
           R"(na : after/p | te : to/1 | hebben : have/v | gewerkt : work/v f3=g | , : ,/** | ging : went/v | hij : he/n/1 | . : ./!!)",
           "p | d | d | d | ** | v | n | !!", "after | * | having | worked | , | went | he | ."},
          {"a subordinator first",
           R"(na : after/p | dat : that/2 | te : to/1 | hebben : have/v | gewerkt : work/v f3=g | . : ./!!)", nullptr,
           "after | that | to | have | work | ."},
      });
}

// After "heeft" (lemma hebb), a final "staan" before the full stop is emptied to "*". When "en"
// follows it, "staan" keeps "stand".
TEST(IdiomPass, StaanAfterHebbenWritesNothing) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"at the end",
           R"(hij : he/n/1 | heeft lemma=hebb : has/v | de : the/t | auto : car/n/1 | voor : "in front of"/p | de : the/t | deur : door/n/3 | staan : stand/v | . : ./!!)",
           nullptr, "he | has | the | car | in front of | the | door | * | ."},
          {"not before a clause end",
           R"(hij : he/n/1 | heeft lemma=hebb : has/v | staan : stand/v | en : and/c | zitten : sit/v | . : ./!!)",
           nullptr, "he | has | stand | and | sit | ."},
      });
}

// With "( hebben )", "wilde" carries "would like to have", and every word from "graag" to the
// closing bracket reads "*" as an adverb. Without the brackets, nothing changes.
TEST(IdiomPass, WildeGraagHebbenIsWouldLikeToHave) {
  ExpectAfter(
      RunIdiomPass,
      {
          {"with ( hebben )",
           R"(ik : I/n/5 | wilde : wanted/v + x/p | graag : gladly/d + y/d | ( : (/() | hebben : have/v | ) : )/() | . : ./!!)",
           "n | d | d | d | d | d | !!", "I | would like to have+* | *+* | * | * | * | ."},
          {"without", R"(ik : I/n/5 | wilde : wanted/v | graag : gladly/d | hebben : have/v | . : ./!!)", nullptr,
           "I | wanted | gladly | have | ."},
      });
}

// Only the verb reading of "hoeven" gets participle kind 'G'. The noun reading after it keeps
// '\0'.
TEST(IdiomPass, VerbsThatTakeTeGetTheParticipleMarkG) {
  ScopedSentence s(R"(hij : he/n/1 | hoeven : need/v ; needs/n/2 | . : ./!!)", 1);
  IdiomPass();
  const TReading* r = FirstReadingOf(2);
  EXPECT_EQ(r->Parts[1].ParticipleKind(), 'G');
  EXPECT_EQ(r->Next->Parts[1].ParticipleKind(), '\0');
}

// Before a verb, "de" is emptied to "*" and "meesten" keeps only a noun reading "most". Before an
// adjective, both words stay as they were.
TEST(IdiomPass, DeMeestenIsMost) {
  ExpectAfter(RunIdiomPass,
              {
                  {"before a verb", R"(dec=1 de : the/t | meesten : most/a ; most/d | werken : work/v | . : ./!!)",
                   "t | n | v | !!", "* | most | work | ."},
                  {"before an adjective",
                   R"(de : the/t | meesten : most/a | oude : old/a | mannen : men/n/2 | . : ./!!)", nullptr,
                   "the | most | old | men | ."},
              });
}

// Between two adverbs, or two one-part adjectives, "of" keeps only the conjunction "c". When the
// adjective before it has two parts, or in "weet of hij komt", both readings stay with the
// subordinator first ("2,c").
TEST(IdiomPass, OfBetweenLikeWordsIsOr) {
  ExpectAfter(RunIdiomPass,
              {
                  {"between adverbs", R"(snel : fast/d | of : if/2 ; or/c | langzaam : slowly/d | , : ,/** | . : ./!!)",
                   "d | c | d | ** | !!"},
                  {"between one-part adjectives",
                   R"(groot : big/a | of : if/2 ; or/c | klein : small/a | , : ,/** | . : ./!!)",
                   "a | c | a | ** | !!"},
                  {"an adjective of two parts",
                   R"(groot : big/a + x/p | of : or/c ; if/2 | klein : small/a | , : ,/** | . : ./!!)",
                   "a | 2,c | a | ** | !!"},
                  {"otherwise the subordinator",
                   R"(ik : I/n/5 | weet : know/v | of : or/c ; if/2 | hij : he/n/1 | komt : comes/v | . : ./!!)",
                   "n | v | 2,c | n | v | !!"},
              });
}

}  // namespace
}  // namespace zr
