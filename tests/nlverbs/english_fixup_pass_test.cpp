// The English fix-up pass on hand-built Dutch-to-English sentences whose
// words already stand in English order: each rule of both loops, the
// reading choices, the words it silences, moves and inserts, and the
// first-person test the pre-pass uses.
#include "core/nl_en/english_fixup_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "core/run/context.h"
#include "core/model/word_table.h"
#include "tests/nlverbs/sentence_view.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ExpectTexts;
using test::ScopedSentence;
using test::SentenceCase;
using test::TextsOf;

// Hands the cases and the pass to ExpectTexts. Expected strings use " | " between words, "+"
// between parts of a word, and "*" for a silenced text.
void ExpectAfterPass(std::initializer_list<SentenceCase> cases) {
  ExpectTexts(cases, [] { EnglishFixupPass(); });
}

// An article is silenced only when it has one part and the next preposition is not already
// silenced. A final "om" or preposition is silenced unless it is the only word before the full
// stop. "de" before a number word or numeral adjective plus "jaar" is silenced, and "year" becomes
// "years".
TEST(EnglishFixupPass, DropsArticlesAndFinalWords) {
  ExpectAfterPass({
      {"article before a preposition", "de : the/t | op : on/p | tafel : table/n/3 | . : ./!!", "* | on | table | ."},
      {"article before a silenced preposition stays", "de : the/t | op : */p | tafel : table/n/3 | . : ./!!",
       "the | * | table | ."},
      {"article of two parts stays", "de : the/t + x/d | op : on/p | tafel : table/n/3 | . : ./!!",
       "the+x | on | table | ."},
      {"final om", "hij : he/n/1 | gaat : goes/v | om : around/2 | . : ./!!", "he | goes | * | ."},
      {"om not final", "om : around/2 | hij : he/n/1 | . : ./!!", "around | he | ."},
      {"final preposition", "waar : where/d | kom : come/v | je : you/n/7 | vandaan : from/p | . : ./!!",
       "where | come | you | * | ."},
      {"a preposition that is the only word stays", "over : about/p | . : ./!!", "about | ."},
      {"de before a number and jaar", "in : in/p | de : the/t | twee : two/01 | jaar : year/n/4 | . : ./!!",
       "in | * | two | years | ."},
      {"de before a numeral adjective and jaren",
       "in : in/p | de : the/t | twee : two/a/3 | jaar : year/n/4 | . : ./!!", "in | * | two | years | ."},
  });
}

// "weer" after a verb moves behind the following noun phrase only when that phrase ends the
// sentence or meets a subordinator ("who"). A single adverb also takes it in front ("quickly
// again"). After a non-verb nothing moves.
TEST(EnglishFixupPass, WeerGoesBehindItsPhrase) {
  ExpectAfterPass({
      {"behind the noun phrase that ends the sentence",
       "hij : he/n/1 | zag : saw/v | weer : again/d | de : the/t | man : man/n/1 | . : ./!!",
       "he | saw | the | man | again | ."},
      {"behind the noun phrase before a subordinator",
       "hij : he/n/1 | zag : saw/v | weer : again/d | de : the/t | man : man/n/1 | die : who/2 | kwam : came/v | . "
       ": ./!!",
       "he | saw | the | man | again | who | came | ."},
      {"a noun phrase followed by more stays",
       "hij : he/n/1 | zag : saw/v | weer : again/d | de : the/t | "
       "man : man/n/1 | thuis : home/d | . : ./!!",
       "he | saw | again | the | man | home | ."},
      {"behind an adverb", "hij : he/n/1 | komt : comes/v | weer : again/d | snel : quickly/d | . : ./!!",
       "he | comes | quickly | again | ."},
      {"not after a non-verb", "de : the/t | man : man/n/1 | weer : again/d | snel : quickly/d | . : ./!!",
       "the | man | again | quickly | ."},
  });
}

// "early" or "late" moves in front of an "every" phrase, written either as "elke" plus its noun or
// as one joined word. Another adverb, a silenced one, or "elke" with no noun after it stays put.
TEST(EnglishFixupPass, EarlyOrLateGoesBeforeAnEveryPhrase) {
  ExpectAfterPass({
      {"before elke and its noun",
       "hij : he/n/1 | staat : \"gets up\"/v | elke : every/a | dag : day/n/1 | vroeg : early/d | . : ./!!",
       "he | gets up | early | every | day | ."},
      {"before the joined expression",
       "hij : he/n/1 | komt : comes/v | \"iedere week\" : \"every week\"/n/3 | laat : late/d | . : ./!!",
       "he | comes | late | every week | ."},
      {"another adverb stays",
       "hij : he/n/1 | komt : comes/v | elke : every/a | dag : day/n/1 | "
       "thuis : home/d | . : ./!!",
       "he | comes | every | day | home | ."},
      {"a silenced adverb stays",
       "hij : he/n/1 | komt : comes/v | elke : every/a | dag : day/n/1 | "
       "vroeg : */d | . : ./!!",
       "he | comes | every | day | * | ."},
      {"elke without its noun stays", "hij : he/n/1 | komt : comes/v | elke : every/a | vroeg : early/d | . : ./!!",
       "he | comes | every | early | ."},
  });
}

// A word marked mark=t moves behind the object only when the object closes the clause. A "by"
// means phrase of two parts moves behind the place phrase. An unmarked adverb and a plain "with"
// phrase of three parts stay.
TEST(EnglishFixupPass, TimeAdverbOrMeansGoesBehindThePhraseThatClosesTheClause) {
  ExpectAfterPass({
      {"a time adverb behind the object",
       "ik : I/n/5 | drink : drink/v | \"af en toe\" mark=t : now/d + and/c + then/d | koffie : coffee/n/1 | . : ./!!",
       "I | drink | coffee | now+and+then | ."},
      {"a time expression behind the object",
       "hij : he/n/1 | leest : reads/v | \"ieder jaar\" mark=t : every/a + year/n/4 | een : a/t | boek : book/n/4 | "
       ". : ./!!",
       "he | reads | a | book | every+year | ."},
      {"an object followed by more stays",
       "ik : I/n/5 | drink : drink/v | \"af en toe\" mark=t : now/d + and/c + then/d | koffie : coffee/n/1 | "
       "thuis : home/d | . : ./!!",
       "I | drink | now+and+then | coffee | home | ."},
      {"an adverb that is no time word stays",
       "ik : I/n/5 | drink : drink/v | graag : gladly/d | koffie : coffee/n/1 | . : ./!!",
       "I | drink | gladly | coffee | ."},
      {"the means behind the place",
       "zij : she/n/3 | gaat : goes/v | \"met de fiets\" : by/p + bike/n/3 | naar : to/p | school : school/n/3 | "
       ". : ./!!",
       "she | goes | to | school | by+bike | ."},
      {"a plain met phrase stays",
       "zij : she/n/3 | gaat : goes/v | \"met de man\" : with/p + the/t + man/n/1 | naar : to/p | "
       "school : school/n/3 | . : ./!!",
       "she | goes | with+the+man | to | school | ."},
  });
}

// Each row is one fixed pattern. For example, "zou" plus a modal with f2=m gives "could" on "zou"
// and silences the modal. "will" plus "can" turns "can" into "be able to", while "will" plus
// "must" silences "will". "te" before "kunnen" or "zullen" is silenced, but before "mogen" it
// stays and "mogen" becomes "be able to". "is" moves in front of the adjective it follows.
TEST(EnglishFixupPass, FixedPhrases) {
  ExpectAfterPass({
      {"bijeenkomst aan",
       "de : the/t | bijeenkomst : meeting/n/3 | aan : on/p ; at/p | het : the/t | hof : court/n/4 "
       "| . : ./!!",
       "the | meeting | to | the | court | ."},
      {"zegt niet te willen", "hij : he/n/1 | zegt : says/v | \"niet te\" : not/d + to/1 | willen : want/v | . : ./!!",
       "he | says | it doesn't+* | want | ."},
      {"te before kunnen", "hij : he/n/1 | hoopt : hopes/v | te : to/1 | kunnen : \"be able to\"/v | . : ./!!",
       "he | hopes | * | be able to | ."},
      {"te before zullen", "te : to/1 | zullen : will/v | . : ./!!", "* | will | ."},
      {"te before mogen", "hij : he/n/1 | hoopt : hopes/v | te : to/1 | mogen : may/v ; might/v | . : ./!!",
       "he | hopes | to | be able to | ."},
      {"te and its verb behind the final noun phrase",
       "het : the/t | te : to/1 | lezen : read/v | boek : book/n/4 "
       "| . : ./!!",
       "the | book | to | read | ."},
      {"zou moeten", "hij : he/n/1 | zou : would/v | moeten : must/v f2=m | . : ./!!", "he | would | have to | ."},
      {"zou before another modal", "hij : he/n/1 | zou : would/v | kunnen : could/v f2=m | . : ./!!",
       "he | * | could | ."},
      {"will can", "hij : he/n/1 | zal : will/v | kan : can/v ; may/v | . : ./!!", "he | will | be able to | ."},
      {"will must", "hij : he/n/1 | zal : will/v | moet : must/v | . : ./!!", "he | * | must | ."},
      {"will and the infinitive moeten", "hij : he/n/1 | zal : will/v | moeten : must/v | lezen : read/v | . : ./!!",
       "he | will | have to | read | ."},
      {"must and the infinitive kunnen", "hij : he/n/1 | moet : must/v | kunnen : can/v | zwemmen : swim/v | . : ./!!",
       "he | must | be able to | swim | ."},
      {"zou kunnen", "hij : he/n/1 | zou : would/v | kunnen : can/v f2=m | komen : come/v | . : ./!!",
       "he | could | * | come | ."},
      {"zou kunnen around the subject of a question",
       "zou : would/v | hij : he/n/1 | kunnen : can/v f2=m | komen : come/v | ? : ?/!!", "could | he | * | come | ?"},
      {"zou niet kunnen",
       "hij : he/n/1 | zou : would/v | niet : not/d | kunnen : can/v f2=m | komen : come/v | . : ./!!",
       "he | could | not | * | come | ."},
      {"het ADJ is ,",
       "het : it/n/4 | mooi : beautiful/a | is lemma=zijn : is/v | , : ,/, | zegt : says/v | "
       "hij : he/n/1 | . : ./!!",
       "it | is | beautiful | , | says | he | ."},
      {"be before able", "hij : he/n/1 | able : able/a | is lemma=zijn : is/v dt=be | . : ./!!", "he | is | able | ."},
  });
}

// Beyond the text, the two readings "can" and "may" shrink to one, so TextsOf shows no " ; "
// separator. The quotes come from the text holding spaces.
TEST(EnglishFixupPass, WillCanKeepsOneReading) {
  ScopedSentence s("hij : he/n/1 | zal : will/v | kan : can/v ; may/v | . : ./!!", 1);
  EnglishFixupPass();
  EXPECT_EQ(TextsOf(3), "\"be able to\"");
}

// "noord" becomes "North" only when the next word carries the place mark, and the place word
// becomes "-Holland". Other compass-like words, or a place word without the mark, keep their
// texts.
TEST(EnglishFixupPass, CompassNames) {
  ExpectAfterPass({
      {"lower case", "in : in/p | noord : north/d | holland mark=\xA3 : holland/n/4 | . : ./!!",
       "in | North | -Holland | ."},
      {"capitalised words keep their texts",
       "in : in/p | dec=1 noord : North/d | dec=1 holland mark=\xA3 : Holland/n/4 | . : ./!!",
       "in | North | -Holland | ."},
      {"not a place", "in : in/p | noord : north/d | holland : holland/n/4 | . : ./!!", "in | north | holland | ."},
      {"not a compass word", "in : in/p | oost : east/d | holland mark=\xA3 : holland/n/4 | . : ./!!",
       "in | east | holland | ."},
  });
  // A compass word with two readings: each reading is capitalised and gets the same mark as the
  // place word, checked reading by reading below.
  ScopedSentence s("in : in/p | zuiden : south/d ; southern/a | holland mark=\xA3 : holland/n/4 | . : ./!!", 1);
  EnglishFixupPass();
  EXPECT_EQ(TextsOf(2), "South ; Southern");
  for (TReading* r = FirstReadingOf(2); r != nullptr; r = r->Next) EXPECT_EQ(r->Mark, "\xA3");
}

// "zelf" takes its pronoun from the noun class of the word before it. Classes 1 to 8 each map to a
// form, for example 3 to "herself", 6 to "ourselves", and both 7 and 8 to "yourself"; class 9
// leaves "zelf". With no noun before it, the next noun is used. After a verb, "zelf" moves behind
// the object, and past a role=d/role=D name group.
TEST(EnglishFixupPass, ReflexiveZelf) {
  ExpectAfterPass({
      {"after a feminine noun", "de : the/t | vrouw : woman/n/3 | zelf : zelf/d | . : ./!!",
       "the | woman | herself | ."},
      {"after you", "u : you/n/7 | zelf : zelf/d | . : ./!!", "you | yourself | ."},
      {"after you, plural code", "jullie : you/n/8 | zelf : zelf/d | . : ./!!", "you | yourself | ."},
      {"after we", "wij : we/n/6 | zelf : zelf/d | . : ./!!", "we | ourselves | ."},
      {"class outside 1 to 8", "het : it/n/9 | zelf : zelf/d | . : ./!!", "it | zelf | ."},
      {"a noun after it", "zelf : zelf/d | de : the/t | man : man/n/1 | kwam : came/v | . : ./!!",
       "himself | the | man | came | ."},
      {"no noun at all", "zelf : zelf/d | kwam : came/v | . : ./!!", "zelf | came | ."},
      {"after a verb it goes behind the object",
       "hij : he/n/1 | zag : saw/v | zelf : zelf/d | de : the/t | man : man/n/1 | . : ./!!",
       "he | saw | the | man | himself | ."},
      {"behind a name group",
       "zij : she/n/3 | zag : saw/v | zelf : zelf/d | de : the/t | huis role=d : house/n/4 | deur role=D : door/n/3 | "
       "en : and/c | . : ./!!",
       "she | saw | the | house | door | herself | and | ."},
  });
}

// After the move, "himself" stands at word 5 with role "+". Per this test's name, that role keeps
// the pass from handling the moved word a second time.
TEST(EnglishFixupPass, AMovedZelfIsNotHandledAgain) {
  ScopedSentence s("hij : he/n/1 | zag : saw/v | zelf : zelf/d | de : the/t | man : man/n/1 | . : ./!!", 1);
  EnglishFixupPass();
  EXPECT_EQ(RoleAt(5), "+");
  EXPECT_EQ(test::SentenceTexts(), "he | saw | the | man | himself | .");
}

// Only a word whose readings are exactly "a" and "an" is cut down to one, chosen by the sound of
// the next word ("hour" gives "an", "university" gives "a") and regardless of reading order. Two
// "a" readings, or a third reading such as "one", leave all readings in place.
TEST(EnglishFixupPass, ArticleAOrAn) {
  struct Case {
    const char* literal;
    const char* article;
  };
  for (const Case& c : {
           Case{"een : a/t ; an/t | appel : apple/n/1 | . : ./!!", "an"},
           Case{"een : a/t ; an/t | Appel : Apple/n/1 | . : ./!!", "an"},
           Case{"een : an/t ; a/t | boek : book/n/4 | . : ./!!", "a"},
           Case{"een : a/t ; an/t | uur : hour/n/4 | . : ./!!", "an"},
           // By the sound, not the letter.
           Case{"een : a/t ; an/t | eerlijke : honest/a | man : man/n/1 | . : ./!!", "an"},
           Case{"een : a/t ; an/t | universiteit : university/n/3 | . : ./!!", "a"},
           Case{"een : a/t ; an/t | Europese : European/a | stad : city/n/3 | . : ./!!", "a"},
           Case{"een : a/t ; an/t | oom : uncle/n/1 | . : ./!!", "an"},
           Case{"een : a/t ; a/t | appel : apple/n/1 | . : ./!!", "a ; a"},
           Case{"een : a/t ; one/t ; an/t | appel : apple/n/1 | . : ./!!", "a ; one ; an"},
       }) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    EnglishFixupPass();
    EXPECT_EQ(TextsOf(1), c.article);
  }
}

// The verb's tp pair decides which reflexive readings of "zichzelf" survive: "32" keeps only
// "themselves", while "31" drops it and keeps the other two.
TEST(EnglishFixupPass, ZichzelfAfterAVerb) {
  struct Case {
    const char* pair;
    const char* kept;
  };
  for (const Case& c : {Case{"32", "themselves"}, Case{"31", "himself ; herself"}}) {
    SCOPED_TRACE(c.pair);
    ScopedSentence s(std::string("zij : they/n/2 | wassen : wash/v tp=") + c.pair +
                         " | zichzelf : himself/n ; themselves/n ; herself/n | . : ./!!",
                     1);
    EnglishFixupPass();
    EXPECT_EQ(TextsOf(3), c.kept);
  }
}

// "year" becomes "years" after any number except "1" or a lone "one". After "twenty one" it is
// still plural, because an earlier numeral stands before "one".
TEST(EnglishFixupPass, JaarAfterANumber) {
  ExpectAfterPass({
      {"number word", "twee : two/01 | jaar : year/n/4 | . : ./!!", "two | years | ."},
      {"the number 1", "1 : 1/01 | jaar : year/n/4 | . : ./!!", "1 | year | ."},
      {"numeral adjective", "twee : two/a/3 | jaar : year/n/4 | . : ./!!", "two | years | ."},
      {"one", "een : one/a/3 | jaar : year/n/4 | . : ./!!", "one | year | ."},
      {"one after a second numeral", "twintig : twenty/a/3 | een : one/a/3 | jaar : year/n/4 | . : ./!!",
       "twenty | one | years | ."},
      {"an ordinary adjective", "mooi : good/a | jaar : year/n/4 | . : ./!!", "good | year | ."},
  });
}

// "to" is inserted as a new word before an infinitive. The infinitive must be a reading with
// sem=43 (sem=38 gets none), after "willen", "leren", allowing "laten", or "gaan" either in a past
// form or after a form of "zijn". No "to" is inserted after "blijven", after "laten" as "let",
// after a modal, or when the text already starts with "to". For a word of several parts, "to"
// still lands before the whole word.
TEST(EnglishFixupPass, ToBeforeAnInfinitive) {
  ExpectAfterPass({
      {"after willen", "hij : he/n/1 | wil lemma=will : wants/v f2=m | zwemmen : swim/v sem=43 | . : ./!!",
       "he | wants | to | swim | ."},
      {"after zijn as the infinitive", "hij : he/n/1 | wil lemma=will : wants/v f2=m | zijn : be/v | . : ./!!",
       "he | wants | to | be | ."},
      {"after leren", "hij : he/n/1 | leert lemma=ler : learns/v | zwemmen : swim/v sem=43 | . : ./!!",
       "he | learns | to | swim | ."},
      {"the verb part before the last part",
       "hij : he/n/1 | wil lemma=will : wants/v f2=m | opgeven : */\\0 + give/v sem=43 + up/p | . : ./!!",
       "he | wants | to | *+give+up | ."},
      {"not after laten as let", "hij : he/n/1 | laat lemma=lat : lets/v dt=let | zwemmen : swim/v sem=43 | . : ./!!",
       "he | lets | swim | ."},
      {"after laten as allow",
       "hij : he/n/1 | laat lemma=lat : allows/v dt=allow | zwemmen : swim/v sem=43 | . "
       ": ./!!",
       "he | allows | to | swim | ."},
      {"not after blijven", "hij : he/n/1 | blijft lemma=blijv : stays/v | zwemmen : swim/v sem=43 | . : ./!!",
       "he | stays | swim | ."},
      {"not after gaan", "hij : he/n/1 | gaat lemma=ga fc=2,0,0,0,0 : goes/v | zwemmen : swim/v sem=43 | . : ./!!",
       "he | goes | swim | ."},
      {"after gaan past a form of zijn",
       "hij : he/n/1 | is lemma=zijn : is/v | gaan lemma=ga : going/v | zwemmen : swim/v sem=43 | . : ./!!",
       "he | is | going | to | swim | ."},
      {"after gaan in a past form",
       "hij : he/n/1 | ging lemma=ga fc=3,0,0,0,0 : went/v | zwemmen : swim/v sem=43 | "
       ". : ./!!",
       "he | went | to | swim | ."},
      {"not after a modal", "hij : he/n/1 | kan lemma=kunn : can/v f2=m | zwemmen : swim/v sem=43 | . : ./!!",
       "he | can | swim | ."},
      {"a text that already has to",
       "hij : he/n/1 | wil lemma=will : wants/v f2=m | zwemmen : \"to swim\"/v "
       "sem=43 | . : ./!!",
       "he | wants | to swim | ."},
      {"not a plural or infinitive form",
       "hij : he/n/1 | wil lemma=will : wants/v f2=m | zwemt : swims/v sem=38 | . "
       ": ./!!",
       "he | wants | swims | ."},
  });
}

// The word table is filled to kMaxWords, so the insertion of "to" that the rows above make has no
// room. The count and the infinitive's text must both stay unchanged.
TEST(EnglishFixupPass, NoToIsInsertedIntoAFullSentence) {
  std::string literal = "hij : he/n/1 | wil lemma=will : wants/v f2=m | zwemmen : swim/v sem=43";
  // Words 4 to kMaxWords are fillers, bringing the sentence to exactly kMaxWords.
  for (int w = 4; w <= kMaxWords; ++w) literal += " | x : x/d";
  ScopedSentence s(literal, 1);
  ASSERT_EQ(WordCount, kMaxWords);
  EnglishFixupPass();
  EXPECT_EQ(WordCount, kMaxWords);
  EXPECT_EQ(TextsOf(3), "swim");
}

// A final infinitive with sem=43 moves back to stand after its modal, or after the modal's "not",
// in front of the adverbs. Without a modal it stays put. After a fronted clause ending in a comma,
// the verb moves behind its subject ("the man comes").
TEST(EnglishFixupPass, InfinitivesAndVerbsMoveIntoPlace) {
  ExpectAfterPass({
      {"final infinitive back to its modal",
       "hij : he/n/1 | kan : can/v f2=m | morgen : tomorrow/d | doen : do/v sem=43 | . : ./!!",
       "he | can | do | tomorrow | ."},
      {"final infinitive after a negated modal",
       "hij : he/n/1 | kan : can/v f2=m | niet : not/d | morgen : tomorrow/d | komen : come/v sem=43 | . : ./!!",
       "he | can | not | come | tomorrow | ."},
      {"no modal before the adverbs",
       "hij : he/n/1 | ziet : sees/v | morgen : tomorrow/d | komen : come/v sem=43 | "
       ". : ./!!",
       "he | sees | tomorrow | come | ."},
      {"verb behind its subject after a fronted clause",
       "als : if/2 | het : it/n/4 | regent : rains/v | , : ,/, | komt : comes/v | de : the/t | man : man/n/1 | . : "
       "./!!",
       "if | it | rains | , | the | man | comes | ."},
  });
}

// A verb of verb plus particle parts moves in front of the noun phrase before it. Behind "te" it
// also silences a leading "om". It stays when the noun before it is the subject (am=1, or a
// subject pronoun after a subordinator) or sits inside a prepositional phrase.
TEST(EnglishFixupPass, PhrasalVerbBeforeItsObject) {
  ExpectAfterPass({
      {"after the noun phrase",
       "hij : he/n/1 | heeft : has/v f2=h | de : the/t | fles : bottle/n/3 | weggegooid : thrown/v + away/p/4 | . : "
       "./!!",
       "he | has | thrown+away | the | bottle | ."},
      {"after te, dropping om",
       "om : \"in order\"/2 | de : the/t | fles : bottle/n/3 | te : to/1 | weggooien : throw/v + away/p/4 | . : ./!!",
       "* | to | throw+away | the | bottle | ."},
      {"ending in of",
       "hij : he/n/1 | heeft : has/v f2=h | het : the/t | huis : house/n/4 | gedacht : thought/v + "
       "of/d | . : ./!!",
       "he | has | thought+of | the | house | ."},
      {"the subject is no object", "hij : he/n/1 | fles : bottle/n/3 am=1 | weggooit : throws/v + away/p/4 | . : ./!!",
       "he | bottle | throws+away | ."},
      {"a subject pronoun is no object", "als : if/2 | hij : he/n/1 | weggaat : goes/v + away/p/4 | . : ./!!",
       "if | he | goes+away | ."},
      {"an object in a prepositional phrase stays",
       "hij : he/n/1 | is : is/v | met : with/p | de : the/t | "
       "fles : bottle/n/3 | weggegaan : gone/v + away/p/4 | . : ./!!",
       "he | is | with | the | bottle | gone+away | ."},
  });
}

// Of the two readings, "discarded" has no particle part, so only the particle reading survives.
TEST(EnglishFixupPass, PhrasalVerbKeepsOnlyItsParticleReadings) {
  ScopedSentence s(
      "hij : he/n/1 | heeft : has/v f2=h | de : the/t | fles : bottle/n/3 | weggegooid : thrown/v + away/p/4 ; "
      "discarded/v | . : ./!!",
      1);
  EnglishFixupPass();
  EXPECT_EQ(TextsOf(3), "thrown + away");
}

// With an object after the verb, only the particle reading is kept; with none, only the plain one.
// An f2=s auxiliary is left alone, and so is a pair of readings that differ in f3.
TEST(EnglishFixupPass, ParticleOrPlainReadingsByTheObject) {
  struct Case {
    const char* literal;
    const char* kept;
  };
  for (const Case& c : {
           Case{"hij : he/n/1 | zet : puts/v ; puts/v + on/p | de : the/t | pot : pot/n/1 | . : ./!!", "puts + on"},
           Case{"hij : he/n/1 | zet : sets/v ; sets/v + off/p | . : ./!!", "sets"},
           // An auxiliary is not a phrasal verb.
           Case{"hij : he/n/1 | is : is/v f2=s ; is/v + on/p | de : the/t | pot : pot/n/1 | . : ./!!", "is ; is + on"},
           // Readings that differ in their participle mark are left to the clause rules.
           Case{"hij : he/n/1 | zet : puts/v f3=g ; puts/v + on/p | de : the/t | pot : pot/n/1 | . : ./!!",
                "puts ; puts + on"},
       }) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    EnglishFixupPass();
    EXPECT_EQ(TextsOf(2), c.kept);
  }
}

// Of two equal neighbouring one-part words, the first is silenced: "the the", "to to" and ", ,".
// The same happens when the earlier word's last part already reads "to". A first word of two parts
// stays.
TEST(EnglishFixupPass, DoubledWords) {
  ExpectAfterPass({
      {"the the", "ik : I/n/5 | zie : see/v | de : the/t | de : the/t | man : man/n/1 | . : ./!!",
       "I | see | * | the | man | ."},
      {"to to", "ik : I/n/5 | hoop : hope/v | te : to/1 | te : to/1 | komen : come/v | . : ./!!",
       "I | hope | * | to | come | ."},
      {"a translation ending in to", "hij : he/n/1 | probeert : tries/v + to/1 | te : to/1 | komen : come/v | . : ./!!",
       "he | tries+to | * | come | ."},
      {"two commas", "ja : yes/d | , : ,/, | , : ,/, | nee : no/d | . : ./!!", "yes | , | * | no | ."},
      {"the of two parts stays", "ik : I/n/5 | zie : see/v | de : the/t + x/d | de : the/t | man : man/n/1 | . : ./!!",
       "I | see | the+x | the | man | ."},
  });
}

// In a capitalised name group (dec=1 with role=d/role=D), the particles are silenced and the name
// keeps its source word in place of its translation ("Berg", "Visser"). A lower-case group is
// translated like any other words.
TEST(EnglishFixupPass, ProperNamesWithNameParticles) {
  ExpectAfterPass({
      {"name particles write nothing",
       "ik : I/n/5 | zag : saw/v | dec=1 van role=d : of/p | der role=d : of/p | dec=1 berg role=D : mountain/n/1 | . "
       ": ./!!",
       "I | saw | * | * | Berg | ."},
      {"a name without particles", "ik : I/n/5 | zag : saw/v | dec=1 visser role=D : Fisherman/n/1 | . : ./!!",
       "I | saw | Visser | ."},
      {"a lower-case name group is translated",
       "ik : I/n/5 | zag : saw/v | van role=d : of/p | berg role=D : "
       "mountain/n/1 | . : ./!!",
       "I | saw | of | mountain | ."},
      {"a capital after the group",
       "ik : I/n/5 | zag : saw/v | dec=1 berg role=D : Mountain/n/1 | dec=1 jan : Jan/n/1 "
       "| . : ./!!",
       "I | saw | Mountain | Jan | ."},
  });
}

// The same name group in direction 0 keeps its translation "Fisherman": the name rule only applies
// from Dutch to English.
TEST(EnglishFixupPass, ProperNamesOnlyDutchToEnglish) {
  ScopedSentence s("ik : I/n/5 | zag : saw/v | dec=1 visser role=D : Fisherman/n/1 | . : ./!!", 0);
  EnglishFixupPass();
  EXPECT_EQ(TextsOf(3), "Fisherman");
}

// Sentences of one or two words come back unchanged. An empty sentence must not add words either.
TEST(EnglishFixupPass, ShortSentencesAreLeftAlone) {
  ExpectAfterPass({
      {"one word", "zelf : zelf/d", "zelf"},
      {"two words", "de : the/t | . : ./!!", "the | ."},
  });
  ScopedSentence s;
  EnglishFixupPass();
  EXPECT_EQ(WordCount, 0);
}

// ---- The pass's own tests ------------------------------------------------------------

TEST(FixupTests, HasArticleReadings) {
  struct Case {
    const char* literal;
    bool expected;
  };
  // True only for exactly two readings "a" and "an" in either case. A single "an", two "a"
  // readings or a third reading all give false.
  for (const Case& c : {Case{"een : a/t ; an/t", true}, Case{"een : a/t ; a/t", false}, Case{"een : an/t", false},
                        Case{"een : a/t ; an/t ; one/t", false}, Case{"dec=1 een : A/t ; An/t", true}}) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    EXPECT_EQ(HasArticleReadings(1), c.expected);
  }
  ScopedSentence s("een : a/t ; an/t", 1);
  EXPECT_FALSE(HasArticleReadings(2));  // beyond the sentence: no readings
}

// Readings with f3 g, g and G differ, and CurrentReading is left on a reading whose participle
// kind is 'G'. When all readings agree, the result is false and CurrentReading is null.
TEST(FixupTests, ReadingsDifferInThirdFeature) {
  {
    ScopedSentence s("zet : puts/v f3=g ; put/v f3=g ; put/v f3=G", 1);
    EXPECT_TRUE(ReadingsDifferInThirdFeature(1));
    ASSERT_NE(CurrentReading, nullptr);
    EXPECT_EQ(CurrentReading->Parts[1].ParticipleKind(), 'G');
  }
  {
    ScopedSentence s("zet : puts/v f3=g ; put/v f3=g", 1);
    EXPECT_FALSE(ReadingsDifferInThirdFeature(1));
    EXPECT_EQ(CurrentReading, nullptr);
    // Word 5 lies beyond the one-word sentence, which also gives false.
    EXPECT_FALSE(ReadingsDifferInThirdFeature(5));
  }
}

// "an" matches no reading of "a ; one", yet the word still has a reading afterwards, and the
// expected one here is "one".
TEST(FixupTests, KeepReadingsWithTextNeverEmptiesAWord) {
  ScopedSentence s("een : a/t ; one/t", 1);
  KeepReadingsWithText(1, "an");
  EXPECT_EQ(TextsOf(1), "one");
}

// The verb is found by walking back from the given word over adverbs such as "snel"; a
// subordinator such as "dat" stops the walk with false. "leren" counts, but "laten", "blijven" and
// "zien" do not. "gaan" counts only with fc=3 or after a form of "zijn". A word with nothing
// before it gives false.
TEST(FixupTests, FollowsToInfinitiveVerb) {
  struct Case {
    const char* literal;
    std::int16_t word;
    bool expected;
  };
  for (const Case& c : {
           Case{"hij : he/n/1 | leert lemma=ler : learns/v | zwemmen : swim/v", 3, true},
           Case{"hij : he/n/1 | leert lemma=ler : learns/v | snel : fast/d | zwemmen : swim/v", 4, true},
           Case{"hij : he/n/1 | laat lemma=lat : lets/v | zwemmen : swim/v", 3, false},
           Case{"hij : he/n/1 | blijft lemma=blijv : stays/v | zwemmen : swim/v", 3, false},
           Case{"hij : he/n/1 | ziet lemma=zi : sees/v | zwemmen : swim/v", 3, false},
           Case{"hij : he/n/1 | gaat lemma=ga fc=1,0,0,0,0 : goes/v | zwemmen : swim/v", 3, false},
           Case{"is lemma=zijn : is/v | gaan lemma=ga : going/v | zwemmen : swim/v", 3, true},
           Case{"gaan lemma=ga : go/v | zwemmen : swim/v", 2, false},
           Case{"hij : he/n/1 | ging lemma=ga fc=3,0,0,0,0 : went/v | zwemmen : swim/v", 3, true},
           // A subordinator ends the walk.
           Case{"leert lemma=ler : learns/v | dat : that/2 | zwemmen : swim/v", 3, false},
           Case{"zwemmen : swim/v | x : x/d", 1, false},
       }) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    EXPECT_EQ(FollowsToInfinitiveVerb(c.word), c.expected);
  }
}

// Word 1 takes the reflexive form for word 2's "they" and is capitalised because word 1 carries
// dec=1.
TEST(FixupTests, ReflexivePronounForTakesTheSourceDecoration) {
  ScopedSentence s("dec=1 zelf : Zelf/d | zij : they/n/2", 1);
  ReflexivePronounFor(1, 2, 1);
  EXPECT_EQ(TextsOf(1), "Themselves");
}

// Walks forward from the given word. Meeting first-person singular before a verb gives false, and
// meeting a verb first or reaching the end gives true. Direction 1 tests the English text "I",
// direction 0 the source word "i", so "ik" as the source word does not count there. Starting on
// the last word gives false.
TEST(NoFirstPersonSingularAfter, StopsAtTheNextVerb) {
  struct Case {
    const char* literal;
    std::uint8_t direction;
    std::int16_t word;
    bool expected;
  };
  for (const Case& c : {
           Case{"dat : that/2 | ik : I/n/5 | kom : come/v", 1, 1, false},
           Case{"dat : that/2 | morgen : tomorrow/d | ik : I/n/5 | kom : come/v", 1, 1, false},
           Case{"zei : said/v | morgen : tomorrow/d | kom : come/v | ik : I/n/5", 1, 1, true},
           Case{"zei : said/v | morgen : tomorrow/d | toen : then/d", 1, 1, true},
           Case{"zei : said/v | morgen : tomorrow/d | ik : I/n/5", 1, 3, false},  // the last word itself
           Case{"zei : said/v | ik : I/n/5", 1, 2, false},
           Case{"said : zei/v | i : ik/n/5 | come : kom/v", 0, 1, false},
           Case{"said : zei/v | ik : ik/n/5 | come : kom/v", 0, 1, true},
           // The end reached on "ik" gives false in either direction.
           Case{"said : zei/v | ik : ik/n/5", 0, 1, false},
           Case{"said : zei/v | he : hij/n/1 | come : kom/v", 0, 1, true},
           Case{"said : zei/v | i : ik/n/5 | come : kom/v", 1, 1, true},
       }) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, c.direction);
    EXPECT_EQ(NoFirstPersonSingularAfter(c.word, 1), c.expected);
  }
}

}  // namespace
}  // namespace zr
