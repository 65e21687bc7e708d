// The Dutch phrase rules, second group (word-loop rules 35 to 57), run as
// part of DutchPhraseRules on whole sentences.
#include <gtest/gtest.h>

#include "core/model/word_table.h"
#include "core/nl_en/phrase_rules.h"
#include "core/nl_en/sentence_words.h"
#include "tests/nlphrase/phrase_test_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ExpectAfter;
using test::ScopedSentence;
using test::Texts;

// `DutchPhraseRules` wrapped as a plain function so that `ExpectAfter` can take it as the pass to
// run on each row.
void RunPhraseRules() { DutchPhraseRules(); }

// The third string lists the grammar codes left on each word, in reading order. In the question
// "is het waar dat", "waar" keeps the adjective. "vaak" before an article keeps the adverb, and
// "goed" before a noun keeps the adjective. "enige" keeps only some/a before singular "kaas", but
// both readings before plural "kazen". After a verb, the adverb wins at a clause end, before
// "niet" and after a particle part. Rule 49 picks the adverb before "lopen" but the adjective
// before "zijn".
TEST(DutchPhraseRulesSecondGroup, AdjectiveOrAdverb) {
  ExpectAfter(
      RunPhraseRules,
      {
          {"35a is het ... dat",
           R"(is : is/v | het : it/n/4 | waar : true/d ; true/a | dat : that/2 | hij : he/n/1 | komt : comes/v | ? : ?/!!)",
           "v | n | a | 2 | n | v | !!"},
          {"35b before an article",
           R"(hij : he/n/1 | leest : reads/v | vaak : often/a ; often/d | de : the/t | krant : paper/n/3 | . : ./!!)",
           "n | v | d | t | n | !!"},
          {"35c before a noun", R"(goed : good/d ; good/a | werk : work/n/4 | . : ./!!)", "a | n | !!"},
          {"35d enige before a singular", R"(enige : only/d ; some/a | oude : old/a | kaas : cheese/n/1 | . : ./!!)",
           "a | a | n | !!"},
          {"35d enige before a plural", R"(enige : only/d ; some/a | oude : old/a | kazen : cheeses/n/2 | . : ./!!)",
           "d,a | a | n | !!"},
          {"35e after a verb at a clause break",
           R"(hij : he/n/1 | loopt : walks/v | snel : fast/a ; fast/d | . : ./!!)", "n | v | d | !!"},
          {"35e past niet", R"(hij : he/n/1 | loopt : walks/v | snel : fast/a ; fast/d | niet : not/d | . : ./!!)",
           "n | v | d | d | !!"},
          {"35e after a verb's particle part",
           R"(hij : he/n/1 | loopt : walks/v + */p | snel : fast/a ; fast/d | . : ./!!)", "n | v | d | !!"},
          {"36 weer before an article", R"(weer : weather/n/4 ; again/d | de : the/t | man : man/n/1 | . : ./!!)",
           "d | t | n | !!"},
          {"49 before a verb", R"(hij : he/n/1 | snel : fast/a ; fast/d | lopen : run/v | . : ./!!)", "n | d | v | !!"},
          {"49 before zijn", R"(hij : he/n/1 | snel : fast/d ; fast/a | zijn : be/v | . : ./!!)", "n | a | v | !!"},
      });
}

// Two noun-or-verb words opening a statement become noun then verb. In a question both keep "n,v".
// "open" before a noun keeps the adjective. "acht" becomes the numeral adjective before "dagen",
// but keeps "v,a" before the pronoun "jij".
TEST(DutchPhraseRulesSecondGroup, SentenceStartAndNumbers) {
  ExpectAfter(RunPhraseRules,
              {
                  {"37a two noun-or-verb words", R"(werk : work/n/4 ; work/v | loopt : walk/n/1 ; walks/v | . : ./!!)",
                   "n | v | !!"},
                  {"37a not in a question", R"(werk : work/n/4 ; work/v | loopt : walk/n/1 ; walks/v | ? : ?/!!)",
                   "n,v | n,v | !!"},
                  {"37b adjective-or-verb before a noun", R"(open : opens/v ; open/a | deur : door/n/3 | . : ./!!)",
                   "a | n | !!"},
                  {"38 acht before a noun",
                   R"(en : and/c | acht : consider/v ; eight/a/3 | dagen : days/n/2 | . : ./!!)", "c | a | n | !!"},
                  {"38 acht before a subject pronoun",
                   R"(ik : I/n/5 | acht : consider/v ; eight/a/3 | jij : you/n/7 | . : ./!!)", "n | v,a | n | !!"},
              });
}

// A numeral pluralises the noun even across an adjective ("three old houses"). The digit "3" does
// the same ("men"), but "1" keeps "man". "o'clock" stays singular after "drie", and so does "boek"
// after "mei 3". A numeral "een" (lemma one) after "twintig" still pluralises.
TEST(DutchPhraseRulesSecondGroup, PluralsAfterNumerals) {
  ExpectAfter(RunPhraseRules,
              {
                  {"a numeral and an adjective", R"(drie : three/a/3 | oude : old/a | huis : house/n/4 | . : ./!!)",
                   nullptr, "three | old | houses | ."},
                  {"a number", R"(3 : 3/01 | man : man/n/1 | . : ./!!)", nullptr, "3 | men | ."},
                  {"the number 1", R"(1 : 1/01 | man : man/n/1 | . : ./!!)", nullptr, "1 | man | ."},
                  {"o'clock", R"(om : at/p | drie : three/a/3 | uur : o'clock/n/4 | . : ./!!)", nullptr,
                   "at | three | o'clock | ."},
                  {"a number after a month", R"(mei : May/n/1 | 3 : 3/01 | boek : book/n/4 | . : ./!!)", nullptr,
                   "May | 3 | book | ."},
                  {"one after another numeral",
                   R"(twintig : twenty/a/3 | een lemma=one : one/a/3 | boek : book/n/4 | . : ./!!)", nullptr,
                   "twenty | one | books | ."},
              });
  // "huis" has two noun readings and one verb reading. Each noun reading has to be turned into
  // "houses".
  ScopedSentence s(R"(drie : three/a/3 | huis : house/n/4 tp=14 ; house/n/4 tp=14 ; housing/v | . : ./!!)", 1);
  DutchPhraseRules();
  // Walks every reading through `Next`: the verb reading must keep "housing", while every noun
  // reading gets class "2" and person '2'.
  for (const TReading* r = FirstReadingOf(2); r != nullptr; r = r->Next) {
    SCOPED_TRACE(r->Parts[1].Text.str());
    if (r->Parts[1].GrammarCode == "v") {
      EXPECT_EQ(r->Parts[1].Text, "housing");
      continue;
    }
    EXPECT_EQ(r->Parts[1].Text, "houses");
    EXPECT_EQ(r->Parts[1].ClassCode, "2");
    EXPECT_EQ(r->Parts[1].TensePairs[1].Person, '2');
  }
}

// After capitalised "piet", "Van" is capitalised, "der" gets "*" as its second part, and "berg"
// becomes "Berg". With nm=n, "pete" and lower-case "van der" stay. "van" between two capitalised
// words keeps one reading and stays lower case. After an nm=n word with no article, both p
// readings stay and the texts read "of | dike".
TEST(DutchPhraseRulesSecondGroup, NamesWithVan) {
  ExpectAfter(
      RunPhraseRules,
      {
          {"Van der after a capitalised word",
           R"(ik : I/n/5 | zag : saw/v | dec=1 piet : pete/n/1 | dec=1 van : of/p ; from/p | der : the/t + x/d | dec=1 berg : mountain/n/3 | . : ./!!)",
           "n | v | n | p | t | n | !!", "I | saw | Piet | Van | der+* | Berg | ."},
          {"van der after a name-marked word",
           R"(ik : I/n/5 | zag : saw/v | dec=1 piet nm=n : pete/n/1 | van : of/p ; from/p | der : the/t | dec=1 berg : mountain/n/3 | . : ./!!)",
           "n | v | n | p | t | n | !!", "I | saw | pete | van | der | Berg | ."},
          {"van between two capitalised words",
           R"(ik : I/n/5 | zag : saw/v | dec=1 piet : pete/n/1 | van : of/p ; from/p | dec=1 dijk : dike/n/1 | gisteren : yesterday/d | . : ./!!)",
           "n | v | n | p | n | d | !!", "I | saw | Piet | van | Dijk | yesterday | ."},
          {"van after a name-marked word, no article",
           R"(ik : I/n/5 | zag : saw/v | dec=1 piet nm=n : pete/n/1 | van : of/p ; from/p | dec=1 dijk : dike/n/1 | gisteren : yesterday/d | . : ./!!)",
           "n | v | n | p,p | n | d | !!", "I | saw | pete | of | dike | yesterday | ."},
      });
  // Named words lose their class code when the name gives them none.
  ScopedSentence s(
      R"(ik : I/n/5 | zag : saw/v | dec=1 piet : pete/n/1 | van : of/p/3 | dec=1 dijk : dike/n/3 | gisteren : yesterday/d | . : ./!!)",
      1);
  DutchPhraseRules();
  EXPECT_EQ(ClassCodeAt(4), "");
  // "dijk" came in with class 3 and leaves with "1", so it is not simply cleared like "van", whose
  // class 3 becomes empty.
  EXPECT_EQ(ClassCodeAt(5), "1");
}

// "al" keeps only already/d when no verb follows, but "2,d" before "komt". After "de", "gekookte"
// becomes an adjective. Between prepositions, "groot werk" reads adjective and noun. "hoeveel"
// becomes "how many" before a plural and stays "how much" before "geld". "te veel" with no noun
// after it drops excessive/a and reads "too much". "veel" reads "many" before a plural and loses
// its verb reading when it opens the sentence.
TEST(DutchPhraseRulesSecondGroup, SmallWords) {
  ExpectAfter(
      RunPhraseRules,
      {
          {"41 al before no verb", R"(al : although/2 ; already/d | de : the/t | mensen : people/n/2 | . : ./!!)",
           "d | t | n | !!"},
          {"41 al before a verb", R"(al : although/2 ; already/d | komt : comes/v | hij : he/n/1 | . : ./!!)",
           "2,d | v | n | !!"},
          {"42 after de", R"(de : the/t | gekookte : cooked/v ; cooked/a | vis : fish/n/1 | . : ./!!)",
           "t | a | n | !!"},
          {"43 between prepositions",
           R"(in : in/p | groot : size/n/4 ; large/a | werk : work/v ; work/n/4 | op : on/p | zee : sea/n/3 | . : ./!!)",
           "p | a | n | p | n | !!"},
          {"44 hoeveel before a plural", R"(hoeveel : how/d + much/d | boeken : books/n/2 | . : ./!!)", nullptr,
           "how+many | books | ."},
          {"44 hoeveel before a singular", R"(hoeveel : how/d + much/d | geld : money/n/4 | . : ./!!)", nullptr,
           "how+much | money | ."},
          {"44 te veel with no noun after it",
           R"(hij : he/n/1 | eet : eats/v | "te veel" : too/d + many/d ; excessive/a | , : ,/** | echt : really/d | . : ./!!)",
           "n | v | d | ** | d | !!", "he | eats | too+much | , | really | ."},
          {"45 veel before a plural", R"(veel : much/v ; much/d | mensen : people/n/2 | komen : come/v | . : ./!!)",
           "d | n | v | !!", "many | people | come | ."},
          {"45 veel opening a sentence loses its verb reading",
           R"(veel : much/v ; much/d | geluk : luck/n/4 | . : ./!!)", "d | n | !!", "much | luck | ."},
          {"46 after a one-part adverb and before a noun",
           R"(zeer : very/d | mooie : prettily/d ; pretty/a | huizen : houses/n/2 | . : ./!!)", "d | a | n | !!"},
      });
}

// "zijn" becomes the verb after a plural subject with no other verb, before a subject pronoun,
// after "te", and before an f3=g participle. It becomes the possessive when it opens the sentence
// before a noun, after "zal" or "heeft" before a noun phrase and a modal or participle, and after
// a preposition. After coordinated nouns, and in a question, it keeps "a,v".
TEST(DutchPhraseRulesSecondGroup, Zijn) {
  ExpectAfter(
      RunPhraseRules,
      {
          {"a: a plural subject and no other verb",
           R"(zij : they/n/2 | zijn : his/a ; are/v | groot : big/a | . : ./!!)", "n | v | a | !!"},
          {"b: before a subject pronoun", R"(daar : there/d | zijn : his/a ; are/v | wij : we/n/6 | . : ./!!)",
           "d | v | n | !!"},
          {"c: opening the sentence before a noun",
           R"(zijn : are/v ; his/a | boek : book/n/4 | is : is/v | weg : gone/d | . : ./!!)", "a | n | v | d | !!"},
          {"c: after coordinated nouns nothing changes",
           R"(de : the/t | man : man/n/1 | en : and/c | vrouw : woman/n/3 | zijn : his/a ; are/v | oud : old/a | . : ./!!)",
           "t | n | c | n | a,v | a | !!"},
          {"d: te zijn", R"(hij : he/n/1 | hoopt : hopes/v | te : too/d ; to/t | zijn : his/a ; be/v | . : ./!!)",
           "n | v | t | v | !!"},
          {"e: before a participle", R"(zijn : his/a ; have/v | gewerkt : worked/v f3=g | . : ./!!)", "v | v | !!"},
          {"f: after zal, before a noun phrase and a modal",
           R"(hij : he/n/1 | zal lemma=zull : will/v | zijn : be/v ; his/a | de : the/t | baas : boss/n/1 | moeten : must/v f2=m | . : ./!!)",
           "n | v | a | t | n | v | !!"},
          {"g: after heeft, before a noun phrase and a participle",
           R"(hij : he/n/1 | heeft lemma=hebb : has/v | zijn : be/v ; his/a | de : the/t | taak : task/n/3 | gedaan : done/v f3=g | . : ./!!)",
           "n | v | a | t | n | v | !!"},
          {"h: after a preposition, before a noun phrase",
           R"(in : in/p | zijn : are/v ; his/a | eigen : own/a ; own/n/4 | huis : house/n/4 | . : ./!!)",
           "p | a | a | n | !!"},
          {"not in a question", R"(zij : they/n/2 | zijn : his/a ; are/v | groot : big/a | ? : ?/!!)",
           "n | a,v | a | !!"},
      });
}

// "het" becomes the article before a capitalised word and in "in het rood en". It becomes the
// pronoun before "de". In front of a role=d/role=D noun group, or a single noun, a neuter head
// (class 4) gives the article and a common head (class 1) the pronoun. Opening the sentence,
// though, "het punt" takes the article. An emptied word followed by "-huis" gives the article.
// With nothing after "het" but punctuation, the pronoun is left. Before a final adjective, "beste"
// keeps "a,v".
TEST(DutchPhraseRulesSecondGroup, Het) {
  ExpectAfter(
      RunPhraseRules,
      {
          {"a: before a capitalised word",
           R"(ik : I/n/5 | ken : know/v | het : it/n/4 ; the/t | dec=1 rijksmuseum : Rijksmuseum/n/4 | . : ./!!)",
           "n | v | t | n | !!"},
          {"b: preposition het adjective-or-noun conjunction",
           R"(in : in/p | het : it/n/4 ; the/t | rood : red/a ; red/n/4 | en : and/c | groen : green/a | . : ./!!)",
           "p | t | n | c | a | !!"},
          {"c: before de",
           R"(ik : I/n/5 | vind : find/v | het : the/t ; it/n/4 | de : the/t | moeite : trouble/n/3 | . : ./!!)",
           "n | v | n | t | n | !!"},
          {"d: before a neuter noun group",
           R"(het : it/n/4 ; the/t | x role=d : x/n/1 | y role=d : y/n/1 | huis role=D : house/n/4 | . : ./!!)",
           "t | n | n | n | !!"},
          {"d: before a common noun group",
           R"(het : the/t ; it/n/4 | x role=d : x/n/1 | man role=D : man/n/1 | . : ./!!)", "n | n | n | !!"},
          {"d: before a neuter noun", R"(het : it/n/4 ; the/t | huis : house/n/4 | . : ./!!)", "t | n | !!"},
          {"d: before a common noun", R"(ik : I/n/5 | zie : see/v | het : the/t ; it/n/4 | man : man/n/1 | . : ./!!)",
           "n | v | n | n | !!"},
          {"opening the sentence before a singular noun",
           R"(het : the/t ; it/n/4 | punt : point/n/1 | is : is/v | hier : here/d | . : ./!!)", "t | n | v | d | !!"},
          {"before a noun written apart from the neuter noun it modifies",
           R"(ik : I/n/5 | zie : see/v | het : the/t ; it/n/4 | bron : source/n/3 | pakket : package/n/4 | . : ./!!)",
           "n | v | t | n | n | !!"},
          {"e: before an emptied word and a hyphenated noun",
           R"(het : it/n/4 ; the/t | x : */\0 | -huis : -house/n/4 | . : ./!!)", "t | \\0 | n | !!"},
          {"g: before an adjective-or-noun and a verb",
           R"(het : it/n/4 ; the/t | rood : red/a ; red/n/4 | is : is/v | mooi : nice/a | . : ./!!)",
           "t | n | v | a | !!"},
          {"h: after a verb with no noun after it", R"(ik : I/n/5 | zie : see/v | het : the/t ; it/n/4 | . : ./!!)",
           "n | v | n | !!"},
          {"h: before an adjective at the sentence end", R"(het : it/n/4 ; the/t | beste : best/a ; best/v | . : ./!!)",
           "t | a,v | !!"},
          {"h: nothing after it", R"(het : the/t ; it/n/4 | , : ,/** | . : ./!!)", "n | ** | !!"},
      });
}

// Rule 50 sets "wel" to adverb, "zijn" to verb and "dat" to subordinator. Rule 52 keeps only the
// verb reading when the two verbs joined by "en" share sem=38, and keeps "n,v" when they differ
// (38 vs 43). Rule 53 gives "whom" after "met" and "voor", but "who" after "van". Rule 55 turns
// "ga om half drie" into "leave at half past two", with "half 1" becoming "half past 12".
TEST(DutchPhraseRulesSecondGroup, VerbsAndPhrases) {
  ExpectAfter(
      RunPhraseRules,
      {
          {"50 zeer wel zijn dat",
           R"(het : the/t ; it/n/4 | kan : can/v | zeer : very/d | wel : well/n/4 ; well/d | zijn : his/a ; be/v | dat : that/t ; that/2 | hij : he/n/1 | komt : comes/v | . : ./!!)",
           "n | v | d | d | v | 2 | n | v | !!"},
          {"52 two verbs joined by en",
           R"(hij : he/n/1 | leest : reads/v sem=38 | en : and/c | schrijft : writing/n/4 ; writes/v sem=38 | het : it/n/4 | . : ./!!)",
           "n | v | c | v | n | !!"},
          {"52 verbs that do not agree",
           R"(hij : he/n/1 | leest : reads/v sem=38 | en : and/c | schrijven : writing/n/4 ; write/v sem=43 | het : it/n/4 | . : ./!!)",
           "n | v | c | n,v | n | !!"},
          {"53 met wie", R"(met : with/p | wie : who/2 | . : ./!!)", "p | n | !!", "with | whom | ."},
          {"53 voor wie", R"(voor : for/p | wie : who/2 ; who/n/1 | . : ./!!)", "p | n | !!", "for | whom | ."},
          {"53 van wie with a noun reading", R"(van : of/p | wie : who/2 ; who/n/1 | . : ./!!)", "p | n | !!",
           "of | who | ."},
          {"54 a bracketed abbreviation",
           R"(de : the/t | ( : (/() | dec=2 navo : nato/n/4 + x/p ; navy/n/3 | ) : )/() | . : ./!!)",
           "t | () | d | () | !!", "the | ( | NAVO+* | ) | ."},
          {"55 ga om half drie: half past two",
           R"(ik : I/n/5 | ga lemma=ga : go/v | om : around/d ; at/p | half : half/a | drie : three/a/3 | . : ./!!)",
           nullptr, "I | leave | at | half past | two | ."},
          {"55 half counts towards the next hour: half 1 is half past 12",
           R"(ik : I/n/5 | ga lemma=ga : go/v | om : around/d ; at/p | half : half/a | 1 : 1/01 | . : ./!!)", nullptr,
           "I | leave | at | half past | 12 | ."},
          {"55 the clock expression joined by the dictionary: only the verb changes",
           R"(ik : I/n/5 | ga lemma=ga : go/v | om\ half\ acht : at/p + half/a + past/p + seven/a | . : ./!!)", nullptr,
           "I | leave | at+half+past+seven | ."},
          {"55 a destination after the time keeps go",
           R"(ik : I/n/5 | ga lemma=ga : go/v | om : around/d ; at/p | half : half/a | drie : three/a/3 | naar : to/p | huis : home/n/4 | . : ./!!)",
           nullptr, "I | go | around | half | three | to | home | ."},
          {"56 between a preposition and zijn",
           R"(in : in/p | werk : working/a ; work/n/4 ; work/v | zijn : are/v | . : ./!!)", "p | n | v | !!"},
          {"57 before waarover, after a participle-or-verb",
           R"(het : the/t | besproken : discussed/r ; discussed/v ; discussion/n/3 | punt : point/n/4 ; point/v | waarover : about-which/2 | . : ./!!)",
           "t | r | n | 2 | !!"},
          {"57 a -en participle read as a verb",
           R"(het : the/t | besproken : discussion/n/3 ; besproken fc=0,5 : discuss/v sem=43 f3=G | punt : point/n/4 ; point/v | waarover : about-which/2 | . : ./!!)",
           "t | r | n | 2 | !!", "the | discussed | point | about-which | ."},
      });
  // Rule 51 applies to "lezen" after "te".
  ScopedSentence s(R"(te : to/1 | lezen : read/v sem=43 ; readings/n/2 | . : ./!!)", 1);
  DutchPhraseRules();
  EXPECT_EQ(RoleAt(2), "i");  // 51: an infinitive after "te"
  // The noun reading readings/n/2 after the verb keeps an empty role, so only the first reading is
  // marked.
  EXPECT_EQ(FirstReadingOf(2)->Next->Role, "");
}

TEST(DutchPhraseRules, EveryWordKeepsAReadingOnLongAndEdgeSentences) {
  // Empty, one-word and full sentences: the rules read neutral values past
  // the edges and never write outside the table.
  for (const char* literal : {"", R"(zijn : his/a ; are/v)", R"(het : it/n/4 ; the/t | . : ./!!)"}) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    DutchPhraseRules();
  }
  std::string literal;
  // Builds 100 words alternating "zijn" (odd indexes) and "het" (even), each with two readings, so
  // that many rules see neighbours of the same kind.
  for (int w = 1; w <= 100; ++w) {
    if (w > 1) literal += " | ";
    literal += w % 2 == 0 ? R"(het : it/n/4 ; the/t)" : R"(zijn : his/a ; are/v)";
  }
  ScopedSentence s(literal, 1);
  DutchPhraseRules();
  EXPECT_EQ(WordCount, 100);
  for (long w = 1; w <= WordCount; ++w) EXPECT_NE(FirstReadingOf(w), nullptr);
}

// The words a rule's first test needs are read from every reading's form,
// whole forms only, for both lists; a word missing from all of them is
// missing.
TEST(DutchPhraseRulesSecondGroup, SentenceWordsComeFromEveryReadingsForm) {
  // Word 1 is "hett", deliberately not "het". `ScopedSentence` is called here without the second
  // argument used elsewhere.
  ScopedSentence s(R"(hett : it/n/4 | waar : true/d ; true/a | de : the/t | eerder : earlier/d | . : ./!!)");
  // This is the second reading of "waar" (true/a). Its form is overwritten after the sentence is
  // built, so it no longer matches the first reading's form "waar".
  TReading* second = Sentence[2].FirstReading->Next;
  ASSERT_NE(second, nullptr);
  second->Form = "te veel";
  // `Collect` runs after the edit so that the overwritten form "te veel" is among the words it
  // gathers.
  TSentenceWords words;
  words.Collect();
  EXPECT_TRUE(words.Any(PhraseRuleWord("waar")));
  EXPECT_TRUE(words.Any(PhraseRuleWord("te veel")));  // not the first reading's form
  EXPECT_TRUE(words.Any(PhraseRuleWord("de")));
  EXPECT_FALSE(words.Any(PhraseRuleWord("het")));  // "hett" is not "het"
  // "te veel" only counts as a whole form, so neither "te" nor "veel" alone matches, and no word
  // is "(". The `|` mask is true only if one of its words is present, as the next line shows with
  // "de".
  EXPECT_FALSE(words.Any(PhraseRuleWord("te") | PhraseRuleWord("veel") | PhraseRuleWord("(")));
  EXPECT_TRUE(words.Any(PhraseRuleWord("het") | PhraseRuleWord("de")));
  // `AnyStart` checks a second list, built with `RuleStartWord`; "eerder" comes from word 4's only
  // form.
  EXPECT_TRUE(words.AnyStart(RuleStartWord("eerder")));
  EXPECT_TRUE(words.AnyStart(RuleStartWord("zoals") | RuleStartWord("eerder")));
  // None of the three listed start words appears as a form in this sentence.
  EXPECT_FALSE(words.AnyStart(RuleStartWord("zoals") | RuleStartWord("ene") | RuleStartWord("-")));
}

}  // namespace
}  // namespace zr
