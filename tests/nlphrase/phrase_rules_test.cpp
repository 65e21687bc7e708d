// The Dutch phrase rules, first group: the sentence-start rules, word-loop
// rules 1 to 34, and the two tests defined with them. Each row is a whole
// sentence run through DutchPhraseRules; the rows show the readings left on
// each word (part 1 codes, first reading first) and, where a rule writes
// text, the texts of the first readings.
#include "core/nl_en/phrase_rules.h"

#include <gtest/gtest.h>

#include "core/model/word_table.h"
#include "tests/nlphrase/phrase_test_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Choices;
using test::ExpectAfter;
using test::ScopedSentence;
using test::Texts;

// Wraps DutchPhraseRules in a plain function taking no arguments, so ExpectAfter can run it as the
// step under test for every row.
void RunPhraseRules() { DutchPhraseRules(); }

// Sentence-start rules S1 to S6. For example, in S1, with dec=1 on "jan", the two readings of
// "beste" narrow to one "a" and its text becomes "Dear". Before the lower-case "vriend", both
// readings stay ("a,a") and the text stays "best". In S3, "dank voor" keeps "d" and the text
// "thanks" only when a verb ("kwam") comes later; with no verb it keeps the "v" reading.
TEST(DutchPhraseRules, SentenceStartRules) {
  // Each row gives a name, the sentence literal, the codes expected per word, and the texts of the
  // first readings when a rule writes them. Words are split by " | ", a word's readings by " ; ",
  // and commas in the codes list the readings left in order. Rows that pass nullptr for the codes
  // give only texts.
  ExpectAfter(
      RunPhraseRules,
      {
          {"S1 beste before a capitalised word", R"(dec=1 beste : best/a ; dearest/a | dec=1 jan : Jan/n/1 | . : ./!!)",
           "a | n | !!", "Dear | Jan | ."},
          {"S1 beste before a person", R"(dec=1 beste : best/a ; dearest/a | jan mark=o : Jan/n/1 | . : ./!!)",
           "a | n | !!", "Dear | Jan | ."},
          {"S1 beste before a lower-case word", R"(dec=1 beste : best/a ; dearest/a | vriend : friend/n/1 | . : ./!!)",
           "a,a | n | !!", "best | friend | ."},
          {"S2 dag before a noun phrase is no day", R"(dag : day/n/1 ; bye/6 | meneer : sir/n/1 | . : ./!!)",
           "6 | n | !!"},
          {"S2 dag before a name", R"(dag : day/n/1 ; bye/6 | dec=1 jan : Jan/n/1 | . : ./!!)", "6 | n | !!"},
          {"S2 dag alone", R"(dag : day/n/1 ; bye/6 | ! : !/!!)", "6 | !!"},
          {"S2 dag before a verb stays the noun", R"(dag : day/n/1 ; bye/6 | komt : comes/v | . : ./!!)",
           "n,6 | v | !!"},
          {"S3 dank voor ... verb",
           R"(dank : gratitude/n/3 ; thank/v | voor : for/p | de : the/t | hulp : help/n/3 | de : the/t | man : man/n/1 | kwam : came/v | . : ./!!)",
           "d | p | t | n | t | n | v | !!", "thanks | for | the | help | the | man | came | ."},
          {"S3 without a verb after",
           R"(dank : gratitude/n/3 ; thank/v | voor : for/p | de : the/t | hulp : help/n/3 | . : ./!!)",
           "v | p | t | n | !!"},
          {"S4a zijn opening a question", R"(zijn : his/a ; are/v | jullie : you/n/7 | klaar : ready/a | ? : ?/!!)",
           "v | n | a | !!"},
          {"S4b welke opening a question", R"(welke : which/4 ; which/2 ; which/4 | kamer : room/n/3 | ? : ?/!!)",
           "a,2,a | n | !!"},
          {"S5a no verb before the boundary", R"(werk : work/n/3 ; work/v | hard : hard/d | . : ./!!)", "v | d | !!"},
          {"S5a a verb before the boundary",
           R"(water : water/n/4 ; water/v | hier : here/d | is : is/v | nat : wet/a | . : ./!!)", "n | d | v | a | !!"},
          {"S5b a noun before a past singular",
           R"(man : man/n/1 ; man/v | werkte : works/n/2 ; worked/v sem=22 | hard : hard/d | ? : ?/!!)",
           "n | v | d | !!"},
          {"S5b a plural noun",
           R"(man : men/n/2 ; man/v | werkte : works/n/2 ; worked/v sem=22 | hard : hard/d | ? : ?/!!)",
           "n,v | n,v | d | !!"},
          {"S6 verb before a subject pronoun", R"(dec=1 heb : Have/v | ik : I/n/5 | tijd : time/n/3 | . : ./!!)",
           "n | v | n | !!", "I | have | time | ."},
          {"S6 in a question the order stays", R"(heb : have/v | ik : I/n/5 | tijd : time/n/3 | ? : ?/!!)",
           "v | n | n | !!"},
          {"S6 het before a noun is the article of the imperative's object",
           R"(dec=1 lees : Read/v | het : it/n/4 ; the/t | boek : book/n/4 | . : ./!!)", "v | t | n | !!",
           "Read | the | book | ."},
          {"S6 a final het is the imperative's object", R"(dec=1 lees : Read/v | het : it/n/4 ; the/t | . : ./!!)",
           "v | n | !!", "Read | it | ."},
          {"S6 het after a bare stem is the imperative's object, also before an adverb",
           R"(dec=1 tik : Type/v | het : it/n/4 | tweemaal : twice/d | in : in/p | . : ./!!)", "v | n | d | p | !!",
           "Type | it | twice | in | ."},
          {"S6 so is ze", R"(dec=1 zend : Send/v | ze : they/n/2 | naar : to/p | huis : home/n/4 | . : ./!!)",
           "v | n | p | n | !!", "Send | they | to | home | ."},
          {"S6 a condition answered by dan keeps het as its subject",
           R"(dec=1 zit : Sit/v | het : it/n/4 | niet : not/d | , : ,/** | dan : then/d | stop : stop/v | . : ./!!)",
           "n | v | d | ** | d | v | !!", "it | sit | not | , | then | stop | ."},
          {"S6 a third person before het is inverted",
           R"(dec=1 werkt fc=2 : Works/v | het : it/n/4 | nu : now/d | . : ./!!)", "n | v | d | !!",
           "it | works | now | ."},
          {"S6 so is a modal, whose stem is the third person too",
           R"(dec=1 kan fc=1 : Can/v f2=m | het : it/n/4 | nu : now/d | . : ./!!)", "n | v | d | !!",
           "it | can | now | ."},
          {"S6 a coded past form of the first verb goes",
           R"(liep fc=3 : ran/v e2=ab ; walk/v | naar : to/p | huis : home/n/4 | ? : ?/!!)", "v | p | n | !!",
           "walk | to | home | ?"},
          {"S6 a present form stays", R"(loop fc=1 : walk/v e2=ab ; run/v | naar : to/p | huis : home/n/4 | ? : ?/!!)",
           "v,v | p | n | !!"},
      });
}

// Rules 1 to 10, plus a direct check of rule 3 below the table. Rule 4 turns an adjective between
// a modal and a verb into an adverb text. "quick" gives "quickly", "possible" gives "possibly",
// and "easy" gives "easily". A part with a NUL text between the adjective and the verb does not
// stop the rule. With no verb after the adjective, the text stays "quick".
TEST(DutchPhraseRules, RulesOneToTen) {
  // In rule 7, "het" before an infinitive becomes the article and the infinitive a noun ("* |
  // reading"). The row where "moeten" is followed by its own infinitive keeps "het" as the
  // pronoun, and so does the row where the verb form after "het" is not an infinitive.
  ExpectAfter(
      RunPhraseRules,
      {
          {"1 a separated re", R"(de : the/t | x role=D : re/n | enter : enter/v | ga : go/v | . : ./!!)", nullptr,
           "the | re | -enter | go | ."},
          {"2 dit before noun-or-verb and verb",
           R"(ik : I/n/5 | dit : this/n/4 ; this/a | werk : work/n/3 ; work/v | is : is/v | . : ./!!)",
           "n | a | n | v | !!"},
          {"4 an adjective between a modal and a verb",
           R"(hij : he/n/1 | moet : must/v f2=m | snel : quick/a ; quicken/r | komen : come/v | . : ./!!)",
           "n | v | d | v | !!", "he | must | quickly | come | ."},
          {"4 an adjective in -le", R"(hij : he/n/1 | moet : must/v f2=m | x : possible/a | komen : come/v | . : ./!!)",
           nullptr, "he | must | possibly | come | ."},
          {"4 an adjective in -y", R"(hij : he/n/1 | moet : must/v f2=m | x : easy/a | komen : come/v | . : ./!!)",
           nullptr, "he | must | easily | come | ."},
          {"4 past a NUL part",
           R"(hij : he/n/1 | moet : must/v f2=m | snel : quick/a | er : */\0 | komen : come/v | . : ./!!)", nullptr,
           "he | must | quickly | * | come | ."},
          {"4 no verb after it", R"(hij : he/n/1 | moet : must/v f2=m | snel : quick/a | . : ./!!)", nullptr,
           "he | must | quick | ."},
          {"5 participle after de", R"(de : the/t | gebroken : broke/p ; broken/r | ruit : pane/n/3 | . : ./!!)",
           "t | r | n | !!"},
          {"6 the noun made from an adjective goes",
           R"(het : the/t | rijke : rich/n/4 f4=a ; empire/n/4 | valt : falls/v | . : ./!!)", "t | n | v | !!",
           "the | empire | falls | ."},
          {"7 het + infinitive is a gerund",
           R"(het : it/n/4 ; the/t | lezen : read/v sem=43 | is : is/v | leuk : fun/a | . : ./!!)",
           "t | n | v | a | !!", "* | reading | is | fun | ."},
          {"7 nor before a modal with an infinitive of its own",
           R"(hij : he/n/1 | had : had/v | het : it/n/4 ; the/t | moeten : must/v f2=m sem=43 | doen : do/v sem=43 | . : ./!!)",
           "n | v | n | v | v | !!", "he | had | it | must | do | ."},
          {"7 het before another verb form is no article",
           R"(ik : I/n/5 | denk : think/v | het : the/t ; it/n/4 | leest : reads/v sem=38 | . : ./!!)",
           "n | v | n | v | !!"},
          {"8 waar before a subject pronoun",
           R"(ik : I/n/5 | weet : know/v | waar : where/n/4 ; where/2 ; true/a | hij : he/n/1 | woont : lives/v | . : ./!!)",
           "n | v | 2 | n | v | !!"},
          {"8 waar with no verb before it",
           R"(waar : where/n/4 ; where/2 ; true/a | hij : he/n/1 | woont : lives/v | . : ./!!)", "2,a | n | v | !!"},
          {"9 an adjective in -e before a clause break",
           R"(de : the/t | arme : poor/a sem=23 | komt : comes/v | . : ./!!)", "t | n | v | !!"},
          {"10 jullie before a verb", R"(jullie : your/a ; you/n/7 | komen : come/v | . : ./!!)", "n | v | !!"},
      });
  // Here "moet" carries mark=^ but no f2=m on its reading, unlike the table rows above. So any
  // auxiliary kind found afterwards must come from the rules.
  ScopedSentence s(R"(hij : he/n/1 | moet mark=^ : must/v | komen : come/v | . : ./!!)", 1);
  // Called directly rather than through ExpectAfter, because the check reads a part property that
  // the row format cannot express.
  DutchPhraseRules();
  // Words count from 1, so word 2 is "moet". Rule 3 must have set its first part's auxiliary kind
  // to 'm'.
  EXPECT_EQ(PartAt(2, 1).AuxiliaryKind(), 'm');  // rule 3
}

// Rules 11 to 20. In rule 11, "zowel ... als" between nouns becomes "both ... and"; with verbs in
// between, both readings of "zowel" stay and "als" keeps "as". In rule 12, the text of "tot"
// depends on what follows. Before a time word it gives "till", before a clause closed by its own
// verb it gives "until", and before an ordinary noun phrase or a relative clause it gives "to".
TEST(DutchPhraseRules, RulesElevenToTwenty) {
  // In rule 14, a participle between a preposition and a plural noun keeps only its "r" readings.
  // Before the singular "ei", the verb reading stays first ("v,r").
  ExpectAfter(
      RunPhraseRules,
      {
          {"11 zowel ... als",
           R"(zowel : both/c ; as-well/d | mannen : men/n/2 | als : as/c | vrouwen : women/n/2 | . : ./!!)",
           "c | n | c | n | !!", "both | men | and | women | ."},
          {"11 a verb between",
           R"(zowel : both/c ; as-well/d | komt : comes/v | als : as/c | gaat : goes/v | . : ./!!)",
           "c,d | v | c | v | !!", "both | comes | as | goes | ."},
          {"12 tot before a time word",
           R"(tot : to/p ; until/c | drie : three/01 | uur mark=t : o'clock/n/4 | . : ./!!)", "p | 01 | n | !!",
           "till | three | o'clock | ."},
          {"12 tot before any other word", R"(tot : to/p ; until/c | het : the/t | huis : house/n/4 | . : ./!!)",
           nullptr, "to | the | house | ."},
          {"12 tot before a goal", R"(tot : until/p | het : the/t | internet : Internet/n/4 | . : ./!!)", nullptr,
           "to | the | Internet | ."},
          {"12 tot opening a clause its verb closes",
           R"(tot : until/p | het : the/t | pakket : package/n/4 | klaar : ready/a | is : is/v | . : ./!!)", nullptr,
           "until | the | package | ready | is | ."},
          {"12 tot before a relative clause",
           R"(tot : until/p | machines : machines/n/2 | die : that/n | werken : work/v | . : ./!!)", nullptr,
           "to | machines | that | work | ."},
          {"13 zeven before a time noun", R"(zeven : sieve/v ; seven/a/3 | dagen mark=t : days/n/2 | . : ./!!)",
           "a | n | !!"},
          {"14 a participle between a preposition and a plural",
           R"(met : with/p | gekookte : cook/v sem=22 f3=G ; cooked/r | eieren : eggs/n/2 | . : ./!!)",
           "p | r,r | n | !!", "with | cooked | eggs | ."},
          {"14 before a singular",
           R"(met : with/p | gekookte : cook/v sem=22 f3=G ; cooked/r | ei : egg/n/4 | . : ./!!)", "p | v,r | n | !!"},
          {"15 participle before zijn at the clause end",
           R"(mooi : beautiful/a | of : if/2 ; or/c | gebroken : broke/v ; broken/r | zijn : are/v | . : ./!!)",
           "a | c | r | v | !!"},
          {"16a an infinitive after a plural verb and of",
           R"(kunnen : can/v sem=43 | of : or/c | willen : wishes/n/2 ; want/v | . : ./!!)", "v | c | v | !!"},
          {"16b a noun when no verb follows",
           R"(appels : apples/n/2 | of : or/c | peren : pear/v ; pears/n/2 | . : ./!!)", "n | c | n | !!"},
          {"17 a verb after en",
           R"(ik : I/n/5 | zing : sing/v | en : and/c | speel : game/n/4 ; play/v | meer : more/d | dan : than/c | ik : I/n/5 | kan : can/v | . : ./!!)",
           "n | v | c | v | d | c | n | v | !!"},
          {"18 om kwart", R"(om : around/d ; at/p | kwart : quarter/n/1 | over : past/p | twee : two/01 | . : ./!!)",
           "p | n | p | 01 | !!"},
          {"19 after a one-part preposition", R"(in : in/p | werk : work/v ; work/n/4 | . : ./!!)", "p | n | !!"},
          {"20 a ge- form after de", R"(de : the/t | gestolen : rob/v sem=43 f3=g | fiets : bike/n/3 | . : ./!!)",
           "t | r | n | !!", "the | robbed | bike | ."},
      });
  // The same sentence as the rule 20 row, rebuilt so the fields the rule changes can be read
  // directly.
  ScopedSentence s(R"(de : the/t | gestolen : rob/v sem=43 f3=g | fiets : bike/n/3 | . : ./!!)", 1);
  // The table only shows that "gestolen" ends with an "r" reading. The checks below pin down the
  // word and part data that the rule writes.
  DutchPhraseRules();
  // Rule 20 sets the class code of word 2, "gestolen", to "e".
  EXPECT_EQ(ClassCodeAt(2), "e");
  // Tense pairs are indexed from 1: with a count of 1, TensePairs[1] is the only pair. Its tense
  // must be '0'.
  EXPECT_EQ(PartAt(2, 1).TensePairs[1].Tense, '0');
  // The same single pair must carry person '2'.
  EXPECT_EQ(PartAt(2, 1).TensePairs[1].Person, '2');
  // Exactly one tense pair must be left on the part after the rule has run.
  EXPECT_EQ(PartAt(2, 1).TensePairCount, 1);
}

// Rules 21 to 30. For example, in rule 25b, "gekookte" after "het" keeps only its "a" reading
// before "ei". Before "vis" both readings stay ("v,a"), so the noun that follows decides the case.
// In rule 30a, "donker" carries three readings with two lemmas. After "grote" the first reading is
// dropped, leaving "a,n".
TEST(DutchPhraseRules, RulesTwentyOneToThirty) {
  // In rule 22, "ruim" becomes "d" before a number, whether that number is one word or a quoted
  // multi-word literal. Before a comma, both its readings stay ("a,d").
  ExpectAfter(
      RunPhraseRules,
      {
          {"21 te before an infinitive", R"(te : too/d ; to/1 | lezen : read/v sem=43 | . : ./!!)", "1 | v | !!"},
          {"22 ruim before a number", R"(ruim : spacious/a ; over/d ; clear/v | honderd : hundred/01 | . : ./!!)",
           "d | 01 | !!"},
          {"22 ruim before a multi-word number",
           R"(ruim : spacious/a ; over/d | "drie honderd" : "three hundred"/a | . : ./!!)", "d | a | !!"},
          {"22 ruim before anything else", R"(ruim : spacious/a ; over/d | , : ,/** | . : ./!!)", "a,d | ** | !!"},
          {"23a met before adjective and noun",
           R"(met : with/d ; with/p | oude : aged/v ; old/a | mensen : people/n/2 | . : ./!!)", "p | a | n | !!"},
          {"23b met before wie", R"(met : with/d ; with/p | wie : who/2 | . : ./!!)", "p | n | !!", "with | whom | ."},
          {"24 acht after a verb",
           R"(ik : I/n/5 | heb : have/v | acht : respect/v ; eight/a/3 | grote : big/a | boeken : books/n/2 | . : ./!!)",
           "n | v | a | a | n | !!"},
          {"25a after een", R"(een : a/t | gekookt : boiled/v ; boiled/a | ei : egg/n/4 | . : ./!!)", "t | a | n | !!"},
          {"25b after het before a neuter noun",
           R"(het : the/t | gekookte : boiled/v ; boiled/a | ei : egg/n/4 | . : ./!!)", "t | a | n | !!"},
          {"25b after het before another noun",
           R"(het : the/t | gekookte : boiled/v ; boiled/a | vis : fish/n/1 | . : ./!!)", "t | v,a | n | !!"},
          {"25c after a preposition", R"(in : in/p | koud : chilled/v ; cold/a | water : water/n/4 | . : ./!!)",
           "p | a | n | !!"},
          {"25d a ge- form before worden",
           R"(het : it/n/4 | werd lemma=word : was/v | gedaan : done/a ; done/v | . : ./!!)", "n | v | v | !!"},
          {"26 a four-way word after a preposition",
           R"(in : in/p | open : opening/n/3 ; open/a ; opened/r ; open/v | water : water/n/4 | . : ./!!)",
           "p | a | n | !!"},
          {"27 a bare stem before je, after a comma",
           R"(dan : then/d | , : ,/** | neem : take/n/1 ; take/v | je : you/n/7 | boek : book/n/4 | . : ./!!)",
           "d | ** | v | n | n | !!"},
          {"27 a t-form before je",
           R"(dan : then/d | , : ,/** | neemt : takes/n/2 ; takes/v sem=38 | je : you/n/7 | . : ./!!)",
           "d | ** | n,v | n | !!"},
          {"28 laat before an infinitive", R"(ik : I/n/5 | laat : late/a ; let/v | zien : see/v sem=43 | . : ./!!)",
           "n | v | v | !!"},
          {"29 je after word",
           R"(dan : then/d | word : word/n/4 ; become/v | je : your/a ; you/n/7 | ziek : ill/a | . : ./!!)",
           "d | v | n | a | !!"},
          {"30a before adjectives and a noun",
           R"(oude : elder/n/1 ; old/a | rijke : rich/a | mannen : men/n/2 | . : ./!!)", "a | a | n | !!"},
          {"30a a comparative after an adjective",
           R"(de : the/t | grote : big/a | donker lemma=donk : darker/a ; donker lemma=donker : dark/a ; donker lemma=donker : dark/n/4 | kamers : rooms/n/2 | . : ./!!)",
           "t | a | a,n | n | !!"},
          {"30b before an adjective", R"(heel : heel/n/1 ; whole/a | oud : old/a | . : ./!!)", "a | a | !!"},
          {"30c before an article",
           R"(ik : I/n/5 | zag : saw/v | rood : red/a ; red/n/4 | de : the/t | kant : side/n/3 | . : ./!!)",
           "n | v | n | t | n | !!"},
          {"30d first, before a preposition",
           R"(groen : green/a ; green/n/4 | in : in/p | de : the/t | tuin : garden/n/1 | . : ./!!)",
           "n | p | t | n | !!"},
          {"30e after erg", R"(erg : very/d | koud : cold/n/4 ; cold/a | . : ./!!)", "d | a | !!"},
          {"30e haar after volgens", R"(volgens : according-to/p | haar : hair/n/1 ; her/a | . : ./!!)", "p | a | !!"},
      });
}

// Rules 31 to 34. Rule 31 reads "die" before a noun at the sentence start as "a", whatever order
// its readings are listed in. When the literal gives no "a" reading (the first row), the rule
// still leaves code "a" and the text "that". Rule 33 keeps only the two name readings of a
// capitalised word inside the sentence ("n,n") and writes "Bakker".
TEST(DutchPhraseRules, RulesThirtyOneToThirtyFour) {
  // In rule 32, "ons" before a noun keeps only "our/a". In rule 34, "over" before an article keeps
  // only the preposition "p".
  ExpectAfter(
      RunPhraseRules,
      {
          {"31 die + noun opening the sentence, no adjective reading",
           R"(die : that/4 ; who/2 | man : man/n/1 | komt : comes/v | . : ./!!)", "a | n | v | !!",
           "that | man | comes | ."},
          {"31 with an adjective reading", R"(die : who/2 ; that/a | man : man/n/1 | komt : comes/v | . : ./!!)",
           "a | n | v | !!"},
          {"32 ons before a noun", R"(ons : us/n/6 ; our/a | huis : house/n/4 | . : ./!!)", "a | n | !!"},
          {"33 a capitalised name inside the sentence",
           R"(ik : I/n/5 | zag : saw/v | dec=1 bakker : baker/n/1 ; bakker nm=n : Bakker/n/1 ; bakker mark=\xA3 : Bakker/n/1 | . : ./!!)",
           "n | v | n,n | !!", "I | saw | Bakker | ."},
          {"34 over before an article", R"(over : over/d ; about/p | de : the/t | man : man/n/1 | . : ./!!)",
           "p | t | n | !!"},
      });
}

// An adjective right before a participle gets an adverb text. "possible" becomes "possibly",
// "automatic" with -ic becomes "automatically", and "good" becomes "well". The adjective keeps its
// own text in two cases: after an object noun ("green" before "painted"), and when it is inflected
// ("grote" stays "big").
TEST(DutchPhraseRules, AdjectiveBeforeAParticipleIsItsAdverb) {
  // All rows pass nullptr for the codes, so only the texts are checked.
  ExpectAfter(
      RunPhraseRules,
      {
          {"after a comma",
           R"(naam : name/n/1 | , : ,/!! | eventueel : possible/a | gevolgd : followed/r | door : by/p | argumenten : arguments/n/2 | . : ./!!)",
           nullptr, "name | , | possibly | followed | by | arguments | ."},
          {"after a form of worden, -ic takes -ally",
           R"(het : it/n/4 | wordt : becomes/v | automatisch : automatic/a | gegenereerd : generated/r | . : ./!!)",
           nullptr, "it | becomes | automatically | generated | ."},
          {"after an article, an adverb of its own",
           R"(de : the/t | goed : good/a | gevulde : filled/r | lijst : list/n/3 | . : ./!!)", nullptr,
           "the | well | filled | list | ."},
          {"after an object it may be the result: it stays",
           R"(hij : he/n/1 | heeft : has/v | de : the/t | deur : door/n/3 | groen : green/a | geverfd : painted/r | . : ./!!)",
           nullptr, "he | has | the | door | green | painted | ."},
          {"an inflected adjective before a participle stays",
           R"(de : the/t | grote : big/a | gebroken : broken/r | . : ./!!)", nullptr, "the | big | broken | ."},
      });
}

// NearestVerbIsParticiple(a, 1) looks forward from word a for a verb and, if none is found,
// backward. In the first case, the walk from "zijn" (2) reaches "gelezen" (4), which has f3=g,
// giving true. In the third case, nothing forward from word 3 is a verb, so the backward walk
// meets "is" (2) before "gelezen", giving false. In the fourth case, the backward walk reaches
// "gelezen" (1), giving true.
TEST(NearestVerbIsParticiple, ForwardThenBackward) {
  // One probe: a sentence literal, the word index a to start from, and the result expected.
  struct Case {
    const char* literal;
    // Word index in the sentence, counted from 1 as in the other checks.
    std::int16_t a;
    bool expected;
  };
  // The cases with f3=G show that the same mark gives true with sem=43 and false with sem=38.
  const Case cases[] = {
      {R"(hij : he/n/1 | zijn : his/a | boek : book/n/4 | gelezen : read/v f3=g | . : ./!!)", 2, true},
      {R"(hij : he/n/1 | zijn : his/a | boek : book/n/4 | leest : reads/v | . : ./!!)", 2, false},
      {R"(gelezen : read/v f3=g | is : is/v | zijn : his/a | boek : book/n/4 | . : ./!!)", 3, false},
      {R"(gelezen : read/v f3=g | zijn : his/a | boek : book/n/4 | . : ./!!)", 2, true},
      // Mark "G" counts only with its declension ending: 43 for "en".
      {R"(hij : he/n/1 | zijn : his/a | boek : book/n/4 | gelezen : read/v f3=G f4=@ sem=43 | . : ./!!)", 2, true},
      {R"(hij : he/n/1 | zijn : his/a | boek : book/n/4 | gelezen : read/v f3=G f4=@ sem=38 | . : ./!!)", 2, false},
      // A subordinator ends the forward walk.
      {R"(zijn : his/a | omdat : because/2 | gelezen : read/v f3=g | . : ./!!)", 1, false},
  };
  // Each case builds its own sentence, so no case sees words left by another.
  for (const Case& c : cases) {
    // Tags any failure with the sentence literal, since all cases share one EXPECT line.
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    // For the omdat case: from "zijn" (1), the forward walk stops at "omdat" (2) and never reaches
    // "gelezen" (3). Nothing lies behind word 1, so the result is false.
    EXPECT_EQ(NearestVerbIsParticiple(c.a, 1), c.expected);
  }
}

// IsCoordinatedNoun(a, 1) is true for the noun at word a when "en" or "of" comes before it and
// another noun comes before that. An adjective between the conjunction and the noun still counts:
// word 5, "vrouw", after "of oude" gives true. Changing "vrouw" to "vrouwen" gives false, as does
// a verb before "en", a missing conjunction, or a verb at word a.
TEST(IsCoordinatedNoun, ANounAfterEnOrOfAndAnotherNoun) {
  struct Case {
    const char* literal;
    // Index of the word under test, counted from 1.
    std::int16_t a;
    bool expected;
  };
  // Only the first two cases expect true. Each of the other four changes one thing from them: the
  // noun "vrouwen", a verb before "en", no conjunction, or a verb at word a.
  const Case cases[] = {
      {R"(de : the/t | man : man/n/1 | en : and/c | vrouw : woman/n/3 | . : ./!!)", 4, true},
      {R"(de : the/t | man : man/n/1 | of : or/c | oude : old/a | vrouw : woman/n/3 | . : ./!!)", 5, true},
      {R"(de : the/t | man : man/n/1 | en : and/c | vrouwen : women/n/2 | . : ./!!)", 4, false},
      {R"(hij : he/n/1 | komt : comes/v | en : and/c | vrouw : woman/n/3 | . : ./!!)", 4, false},
      {R"(mooie : beautiful/a | vrouw : woman/n/3 | . : ./!!)", 2, false},
      {R"(de : the/t | man : man/n/1 | en : and/c | komt : comes/v | . : ./!!)", 4, false},
  };
  // Runs every case under its own sentence and trace, as in the test above.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    // The second argument is passed as 1 here, as in all the other checks in this file.
    EXPECT_EQ(IsCoordinatedNoun(c.a, 1), c.expected);
  }
}

}  // namespace
}  // namespace zr
