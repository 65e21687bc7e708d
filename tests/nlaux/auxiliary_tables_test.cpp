// The tables that map a Dutch auxiliary onto English text, tense and person,
// with the subject searches that translate a subject pronoun on the way and
// the future rows of zullen. Each case runs the whole group (search, table
// row, verb form and word order) on a small clause.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/auxiliary_groups.h"
#include "tests/nlaux/aux_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::English;
using test::GroupCells;
using test::kDutchToEnglish;
using test::PairOf;
using test::ScopedSentence;
using test::Transfer;
using test::WordOf;

#define END ". : ./!!"
#define GELEZEN "gelezen lemma=lez : read/v f3=g"
#define GEKOMEN "gekomen lemma=kom : come/v f3=g"
#define GEZIEN "gezien lemma=zi : see/v f3=g"

struct TableCase {
  const char* sentence;
  const char* verb;  // the form of the group's verb
  char side;
  const char* english;  // the sentence's part texts afterwards
  const char* pair;     // the verb part's first tense pair and count
  std::uint8_t subjectWord = 0;
  std::uint8_t subjectStart = 0;
};

class AuxiliaryTablesTest : public test::AuxiliaryGroupTest {
 protected:
  void Run(const TableCase& c) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence, kDutchToEnglish);
    GroupCells cells;
    cells.subjectWord = c.subjectWord;
    cells.subjectPart = c.subjectWord != 0 ? 1 : 0;
    cells.subjectStart = c.subjectStart;
    const auto r = Transfer(WordOf(c.verb), 1, c.side, cells);
    EXPECT_EQ(r.notFound, 0);
    EXPECT_EQ(English(), c.english);
    EXPECT_EQ(PairOf(WordOf(c.verb)), c.pair);
  }
};

// Table A: "heb", "ben", "word".
TEST_F(AuxiliaryTablesTest, FirstPersonSingularPresent) {
  const TableCase cases[] = {
      {"ik : I/n/5 | ben lemma=zijn : am/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "I have come .", "01/1"},
      {"ik : I/n/5 | ben lemma=zijn : am/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END, "geweest", 'l',
       "I have been am .", "11/1"},
      {"ik : I/n/5 | word lemma=word : become/v f2=w | " GEZIEN " | " END, "gezien", 'l', "I am seen .", "11/1"},
      {"word lemma=word : become/v f2=w | je : you/n/7 | " GEZIEN " | " END, "gezien", 'l', "are seen you .", "22/1"},
      {"ik : I/n/5 | heb lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "I have read .", "01/1"},
  };
  for (const TableCase& c : cases) Run(c);
}

// Table B and the future rows F1 to F5 of zullen (table D for "zal",
// "zou", "zullen").
TEST_F(AuxiliaryTablesTest, FutureRows) {
  const TableCase cases[] = {
      // F1: zijn or worden after the verb.
      {"jij : you/n/7 | zult lemma=zull : shall/v | " GEZIEN " | worden lemma=word : become/v f2=w | " END, "gezien",
       'l', "you will be seen .", "21/1"},
      {"hij : he/n/1 | zal lemma=zull : shall/v | " GEZIEN " | worden lemma=word : become/v f2=w | " END, "gezien", 'l',
       "he will be seen .", "01/1"},
      {"hij : he/n/1 | zal lemma=zull : shall/v | " GEKOMEN " | zijn lemma=zijn : be/v f2=s | " END, "gekomen", 'l',
       "he will have been come .", "01/1"},
      // F2: hebben after the verb; "zou" with zijn takes this row too.
      {"hij : he/n/1 | zal lemma=zull : shall/v | " GELEZEN " | hebben lemma=hebb : have/v f2=h | " END, "gelezen", 'l',
       "he will have read .", "01/1"},
      {"hij : he/n/1 | zou lemma=zull : should/v | " GEKOMEN " | zijn lemma=zijn : be/v f2=s | " END, "gekomen", 'l',
       "he would have come .", "01/1"},
      // F3: hebben before the verb.
      {"dat : that/2 | hij : he/n/1 | hebben lemma=hebb : have/v f2=h | " GELEZEN " | zal lemma=zull : shall/v | " END,
       "gelezen", 'r', "that he have will read .", "01/1"},
      // F4: hebben right after the auxiliary (table D's main branch only).
      {"dat : that/2 | hij : he/n/1 | " GELEZEN " | zal lemma=zull : shall/v | hebben lemma=hebb : have/v f2=h | " END,
       "gelezen", 'r', "that he will have read .", "01/1"},
      {"dat : that/2 | jij : you/n/7 | " GELEZEN
       " | zult lemma=zull : shall/v | hebben lemma=hebb : have/v f2=h | " END,
       "gelezen", 'r', "that you are have read .", "21/1"},
      // F5.
      {"hij : he/n/1 | zal lemma=zull : shall/v | " GELEZEN " | " END, "gelezen", 'l', "he are read .", "01/1"},
      // "zij" before zullen or zouden is "they", before zal "she".
      {"zij : she/n/3 ; they/n/2 | zullen lemma=zull : shall/v | " GELEZEN " | hebben lemma=hebb : have/v f2=h | " END,
       "gelezen", 'l', "they will have read .", "01/1"},
      {"zij : she/n/3 ; they/n/2 | zal lemma=zull : shall/v | " GELEZEN " | hebben lemma=hebb : have/v f2=h | " END,
       "gelezen", 'l', "she will have read .", "01/1"},
      // Sentence-initial zullen: F1 to F3 and F5.
      {"zullen lemma=zull : shall/v | zij : she/n/3 ; they/n/2 | " GELEZEN
       " | hebben lemma=hebb : have/v f2=h | ? : ?/!!",
       "gelezen", 'l', "will have read they ?", "01/1"},
  };
  for (const TableCase& c : cases) Run(c);
}

// Table C: the plural and second person texts, with the subject searches
// back.
TEST_F(AuxiliaryTablesTest, PluralAndSecondPerson) {
  const TableCase cases[] = {
      // C7, and the plural search's pronouns.
      {"zij : she/n/3 ; they/n/2 | hebben lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l',
       "they have read .", "02/1"},
      {"u : you/n/7 | hebben lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "you have read .", "02/1"},
      {"wij : we/n/6 | hebben lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "we have read .", "02/1"},
      // The search passes words that are no nouns and stops at the first noun.
      {"ze : she/n/3 | nu : now/d | hebben lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l',
       "they now have read .", "02/1"},
      {"zij : she/n/3 | mannen : men/n/2 | hebben lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l',
       "she men have read .", "02/1"},
      // C1 and C2.
      {"zij : they/n/2 | zijn lemma=zijn : are/v f2=s | gekomen lemma=kom : come/v f2=s f3=g | " END, "gekomen", 'l',
       "they have come .", "02/1"},
      {"het : it/n/4 | zijn lemma=is : be/v f2=s | gekomen lemma=kom : come/v f2=S f3=g | " END, "gekomen", 'l',
       "it has come .", "02/1"},
      {"zij : they/n/2 | zijn lemma=zijn : are/v f2=s | " GEZIEN " | " END, "gezien", 'l', "they are seen .", "02/1"},
      {"het : it/n/4 | zijn lemma=is : be/v f2=s | " GEZIEN " | " END, "gezien", 'l', "it is seen .", "02/1"},
      {"zij : they/n/2 | zijn lemma=zijn : are/v f2=s | geworden lemma=word : become/v f3=g | " END, "geworden", 'l',
       "they had become .", "02/1"},
      // C3.
      {"zij : they/n/2 | waren lemma=zijn : were/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END, "geweest", 'l',
       "they were been .", "02/1"},
      {"zij : they/n/2 | waren lemma=zijn : were/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "they had come .",
       "02/1"},
      // C4: "worden" is the infinitive after "te" and after a modal.
      {"zij : they/n/2 | worden lemma=word : become/v f2=w | " GEZIEN " | " END, "gezien", 'l', "they are seen .",
       "02/1"},
      {"moeten lemma=moet : must/v f2=m | worden lemma=word : become/v f2=w | " GEZIEN " | " END, "gezien", 'l',
       "must be seen .", "02/1"},
      {"te : to/1 | worden lemma=word : become/v f2=w | " GEZIEN " | " END, "gezien", 'l', "to be seen .", "02/1"},
      // C5, C6.
      {"zij : they/n/2 | werden lemma=word : became/v f2=w | " GEZIEN " | " END, "gezien", 'l', "they were seen .",
       "02/1"},
      {"zij : they/n/2 | hadden lemma=hebb : had/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "they had read .",
       "02/1"},
  };
  for (const TableCase& c : cases) Run(c);
}

// "bent" and "hebt": only a subject at the start of the search counts.
TEST_F(AuxiliaryTablesTest, SecondPersonSingular) {
  const TableCase cases[] = {
      // Without a known subject the search starts and stops at the auxiliary.
      {"jij : you/n/5 | bent lemma=zijn : are/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "you are come .", "02/1"},
      // With one it starts there; "jij", "u" and (spelt so) "julie" become "you".
      {"jij : you/n/5 | bent lemma=zijn : are/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "you are come .", "02/1",
       1},
      {"julie : x/n/5 | hebt lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "you have read .", "02/1",
       1},
      {"jullie : x/n/8 | hebt lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "x have read .", "02/1",
       1},
      // "jullie" that is no noun is passed on the way back.
      {"u : x/n/7 | jullie : y/d | hebt lemma=hebb : have/v f2=h | " GELEZEN " | " END, "gelezen", 'l',
       "you y have read .", "02/1", 2},
      // "bent" with a verb that takes "be": the second person present.
      {"jij : you/n/5 | bent lemma=zijn : are/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END, "geweest", 'l',
       "you are are .", "22/1"},
  };
  for (const TableCase& c : cases) Run(c);
  {
    // The subject the search stops at keeps one reading and loses its entry
    // code; its class code is the pronoun's.
    ScopedSentence s("u : x/n/7 e1=ab ; y/d | hebt lemma=hebb : have/v f2=h | " GELEZEN " | " END, kDutchToEnglish);
    GroupCells cells;
    cells.subjectWord = 1;
    cells.subjectPart = 1;
    Transfer(3, 1, 'l', cells);
    EXPECT_EQ(DescribeWord(1), "u : you/n c=8 oc=7 dt=x");
  }
}

// Table D: the singular texts; the subject searched back (D1), forward
// (D2) or after a sentence-initial auxiliary (D3) gives the person.
TEST_F(AuxiliaryTablesTest, SingularWithTheSubjectBefore) {
  const TableCase cases[] = {
      {"hij : he/n/1 | heeft lemma=hebb : has/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "he has read .", "01/1"},
      {"u : x/n/7 | heeft lemma=hebb : has/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "you have read .", "08/1"},
      // "jij" and "jullie" are no subjects of the singular texts.
      {"jullie : x/n/8 | heeft lemma=hebb : has/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "x has read .", "01/1"},
      {"zij : she/n/3 ; they/n/2 | heeft lemma=hebb : has/v f2=h | " GELEZEN " | " END, "gelezen", 'l',
       "she has read .", "03/1"},
      // D1a and D1b.
      {"hij : he/n/1 | is lemma=zijn : is/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "he has come .", "01/1"},
      {"hij : he/n/1 | is lemma=zijn : is/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END, "geweest", 'l',
       "he is is .", "31/1"},
      {"u : x/n/7 | is lemma=zijn : is/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END, "geweest", 'l',
       "you are are .", "38/1"},
      // D1c to D1f.
      {"hij : he/n/1 | wordt lemma=word : becomes/v f2=w | " GEZIEN " | " END, "gezien", 'l', "he is seen .", "01/1"},
      {"je : you/n/7 | wordt lemma=word : becomes/v f2=w | " GEZIEN " | " END, "gezien", 'l', "you are seen .", "07/1"},
      {"hij : he/n/1 | werd lemma=word : became/v f2=w | " GEZIEN " | " END, "gezien", 'l', "he was seen .", "01/1"},
      {"je : you/n/7 | werd lemma=word : became/v f2=w | " GEZIEN " | " END, "gezien", 'l', "you were seen .", "07/1"},
      {"hij : he/n/1 | was lemma=zijn : was/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END, "geweest", 'l',
       "he was been .", "01/1"},
      {"hij : he/n/1 | was lemma=zijn : was/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "he had come .", "01/1"},
      {"hij : he/n/1 | had lemma=hebb : had/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "he had read .", "01/1"},
      // A noun marked as the subject stops the search; its class is the person.
      {"de : the/t | man : man/n/1 tp=11 | is lemma=zijn : is/v f2=s | geweest lemma=zijn : be/v f2=H f3=g | " END,
       "geweest", 'l', "the man is is .", "31/1"},
      // "het" that can be a pronoun is the subject "it"; "het" after "ik"
      // takes the first person.
      {"het : it/n/4 ; the/t | is lemma=zijn : is/v f2=s | " GEKOMEN " | " END, "gekomen", 'l', "it has come .",
       "04/1"},
      {"ik : I/n/5 | het : it/n/4 ; the/t | heeft lemma=hebb : has/v f2=h | " GEZIEN " | " END, "gezien", 'l',
       "I it has seen .", "01/1"},
      // A bracketed aside before the auxiliary is passed.
      {"hij : he/n/1 | ( : (/() | zegt : says/v | men : one/n/1 | ) : )/() | heeft lemma=hebb : has/v f2=h | " GELEZEN
       " | " END,
       "gelezen", 'l', "he ( says one ) has read .", "01/1"},
      // A known subject is where the search starts.
      {"hij : he/n/1 | zegt : says/v | dat : that/2 | heeft lemma=hebb : has/v f2=h | " GELEZEN " | " END, "gelezen",
       'l', "he says that has read .", "01/1", 1},
  };
  for (const TableCase& c : cases) Run(c);
}

TEST_F(AuxiliaryTablesTest, SingularWithTheSubjectAfter) {
  const TableCase cases[] = {
      // D2: nothing before the auxiliary is a subject (an inverted clause).
      {"gisteren : yesterday/d | heeft lemma=hebb : has/v f2=h | hij : he/n/1 | " GELEZEN " | " END, "gelezen", 'l',
       "yesterday has read he .", "01/1"},
      {"nu : now/d | wordt lemma=word : becomes/v f2=w | hij : he/n/1 | " GEZIEN " | " END, "gezien", 'l',
       "now is seen he .", "01/1"},
      {"nu : now/d | wordt lemma=word : becomes/v f2=w | u : x/n/8 tp=18 | " GEZIEN " | " END, "gezien", 'l',
       "now are seen x .", "08/1"},
      // Other nouns are passed; at the end the pair is the singular past.
      {"nu : now/d | wordt lemma=word : becomes/v f2=w | u : x/n/8 | " GEZIEN " | " END, "gezien", 'l',
       "now becomes seen x .", "01/1"},
      {"nu : now/d | werd lemma=word : became/v f2=w | " GEZIEN " | " END, "gezien", 'l', "now was seen .", "01/1"},
      {"nu : now/d | is lemma=zijn : is/v f2=s | hij : he/n/1 | " GEKOMEN " | " END, "gekomen", 'l', "now is come he .",
       "01/1"},
      {"nu : now/d | is lemma=zijn : is/v f2=s | hij : he/n/1 | gekomen lemma=kom : come/v f3=G | " END, "gekomen", 'l',
       "now is comes he .", "31/1"},
      // With 'l' a verb before the auxiliary ends the search back.
      {"hij : he/n/1 | zegt : says/v | heeft lemma=hebb : has/v f2=h | " GELEZEN " | " END, "gelezen", 'l',
       "he says has read .", "01/1"},
      // D3: the sentence opens with the auxiliary.
      {"is lemma=zijn : is/v f2=s | hij : he/n/1 | " GEKOMEN " | ? : ?/!!", "gekomen", 'l', "has comes he ?", "31/1"},
      {"heeft lemma=hebb : has/v f2=h | u : x/n/7 tp=17 | " GELEZEN " | ? : ?/!!", "gelezen", 'l', "have read x ?",
       "07/1"},
      {"heeft lemma=hebb : has/v f2=h | je : you/n/7 | zij : she/n/3 | " GELEZEN " | ? : ?/!!", "gelezen", 'l',
       "have read you she ?", "03/1", 0, 2},
      {"heeft lemma=hebb : has/v f2=h | hij : he/n/1 | " GELEZEN " | ? : ?/!!", "gelezen", 'l', "has read he ?",
       "01/1"},
      {"was lemma=zijn : was/v f2=s | hij : he/n/1 | " GEKOMEN " | ? : ?/!!", "gekomen", 'l', "had come he ?", "01/1"},
      {"werd lemma=word : became/v f2=w | " GEZIEN " | ? : ?/!!", "gezien", 'l', "was seen ?", "01/1"},
  };
  for (const TableCase& c : cases) Run(c);
}

// Table E: gaan forms the future; other auxiliaries only set the pair, and
// only when the auxiliary follows the verb.
TEST_F(AuxiliaryTablesTest, OtherAuxiliaries) {
  const TableCase cases[] = {
      {"hij : he/n/1 | gaat lemma=ga : goes/v ; go/n | " GELEZEN " | " END, "gelezen", 'l', "he will read .", ""},
      {"dat : that/2 | " GELEZEN " | hebbende lemma=hebb : having/v f2=h | " END, "gelezen", 'r', "that having read .",
       "01/1"},
      {"hebbende lemma=hebb : having/v f2=h | " GELEZEN " | " END, "gelezen", 'l', "having read .", ""},
  };
  for (const TableCase& c : cases) Run(c);
}

}  // namespace
}  // namespace zr
