// The third pass of the Dutch pre-pass: every group 3.1 to 3.35 on a
// hand-built sentence. Each case runs the groups for one word and looks at
// the part-1 codes (and texts) of one word afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/dictionary/inflection_tables.h"
#include "core/model/word_table.h"
#include "tests/prepass/prepass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::Codes;
using test::DescribeWord;
using test::RunThirdPass;
using test::ScopedSentence;
using test::Texts1;

// One row of a table-driven case: the literal builds the whole sentence, the third pass is run for
// word i, and word check is read back afterwards. Because check can differ from i, a row can test
// what a group does to a neighbour of the current word, such as a preposition hidden or an article
// set aside while word i is decided.
struct GroupCase {
  const char* what;
  const char* literal;
  std::int16_t i;     // the current word
  long check;         // the word looked at afterwards
  const char* codes;  // its part-1 codes afterwards
  const char* texts;  // its part-1 texts afterwards (null: not checked)
};

// Runs every row in the half-open range [begin, end); an empty range runs nothing and checks
// nothing. Each row is independent: its own sentence, its own pass, its own comparisons, so the
// order of rows in a table does not matter.
void RunCases(const GroupCase* begin, const GroupCase* end) {
  for (const GroupCase* c = begin; c != end; ++c) {
    // All rows share one gtest test, so the row's description is attached to any failure to show
    // which row broke.
    SCOPED_TRACE(c->what);
    // The sentence is built inside the loop body, so it lives only for this row and the next row
    // starts from its own literal.
    ScopedSentence s(c->literal, 1);
    // Runs both third-pass stages in order for word i; the first stage is given a copy of word i's
    // form taken before any group has changed it.
    RunThirdPass(c->i);
    // Codes joins the part-1 grammar codes of all remaining readings in chain order, so the
    // expected string checks both which readings survive and their order: "a,v" means the
    // adjective reading is still first and the verb second, while "a" means the verb reading was
    // removed. EXPECT rather than ASSERT lets the text check and later rows still run after a
    // mismatch.
    EXPECT_EQ(Codes(c->check), c->codes);
    // A null texts field means the row only cares which readings remain, not their English.
    if (c->texts != nullptr) {
      // Texts1 is compared the same way, so a rewritten English word shows here even when the code
      // is unchanged: "*" for a word the group hid, "walking" for an infinitive turned into a
      // gerund, or "If" when the sentence-initial reading is capitalised.
      EXPECT_EQ(Texts1(c->check), c->texts);
    }
  }
}

// Groups 3.1 to 3.5: te and a finite verb, the possessive or verb reading of zijn, dat before a
// verb, voor and worden. Several pairs run the same literal twice with a different check word, so
// one run of the pass is checked on both words it touches: in the 3.1 pair, running word 2 leaves
// loopt with only its noun reading "n" and te with "d,p", its marker reading gone. The question
// row keeps "a,v", as does zijn before an adjective and a noun, since neither case settles zijn.
TEST(ThirdPass, Groups3_1To3_5) {
  const GroupCase cases[] = {
      {"3.1 a finite verb after te is no verb",
       "te : to/1 ; too/d ; at/p | loopt : walks/v sem=38 ; run/n/1 | . : ./!!", 2, 2, "n", nullptr},
      {"3.1 and te is not the marker", "te : to/1 ; too/d ; at/p | loopt : walks/v sem=38 ; run/n/1 | . : ./!!", 2, 1,
       "d,p", nullptr},
      {"3.2a zijn first is the possessive", "zijn : be/v sem=43 ; his/a | boek : book/n/1 | . : ./!!", 1, 1, "a",
       nullptr},
      {"3.2b zijn before a sure noun",
       "ik : I/n/5 | zie : see/v | zijn : be/v sem=43 ; his/a | boek : book/n/1 | . : ./!!", 3, 3, "a", nullptr},
      {"3.2c zijn before the final stop is the verb",
       "de : the/t | mannen : men/n/2 | zijn : his/a ; are/v sem=43 | . : ./!!", 3, 3, "v", nullptr},
      {"3.2c after te: te is the marker", "om : for/p | te : to/1 ; too/d | zijn : his/a ; be/v sem=43 | . : ./!!", 3,
       2, "1", nullptr},
      {"zijn before an adjective that ends the clause is the verb",
       "de : the/t | huizen : houses/n/2 | zijn : his/a ; are/v sem=43 | groot : big/a | . : ./!!", 3, 3, "v", nullptr},
      {"and before an adjective and a comma",
       "zij : they/n/2 | zijn : his/a ; are/v sem=43 | moe : tired/a | , : ,/** | maar : but/c | . : ./!!", 2, 2, "v",
       nullptr},
      // A possessive never goes with an article or another possessive.
      {"zijn before a possessive is the verb",
       "zij : they/n/2 | zijn : his/a ; are/v sem=43 | mijn : my/a/2 | vrienden : friends/n/2 | . : ./!!", 2, 2, "v",
       nullptr},
      {"zijn before an article is the verb",
       "dat : that/n/4 | zijn : his/a ; are/v sem=43 | de : the/t | kinderen : children/n/2 | . : ./!!", 2, 2, "v",
       nullptr},
      {"zijn before an adjective and its noun stays open",
       "ik : I/n/5 | zie : see/v | zijn : his/a ; are/v sem=43 | grote : big/a | huis : house/n/4 | . : ./!!", 3, 3,
       "a,v", nullptr},
      {"3.2 nothing in a question", "de : the/t | mannen : men/n/2 | zijn : his/a ; are/v sem=43 | ? : ?/!!", 3, 3,
       "a,v", nullptr},
      {"3.2d in zijn werk",
       "in : in/p ; inside/d | zijn : be/v sem=43 ; his/a | werk : work/n/1 ; work/v sem=43 | . : ./!!", 2, 3, "n",
       nullptr},
      {"3.2d zijn is the possessive",
       "in : in/p ; inside/d | zijn : be/v sem=43 ; his/a | werk : work/n/1 ; work/v sem=43 | . : ./!!", 2, 2, "a",
       nullptr},
      {"3.3a dat was: the pronoun",
       "dat lemma=dat : that/2 ; that/n/4 | was : wax/n/1 ; was/v sem=22 | goed : good/a | . : ./!!", 1, 1, "n",
       nullptr},
      {"3.3a and the verb",
       "dat lemma=dat : that/2 ; that/n/4 | was : wax/n/1 ; was/v sem=22 | goed : good/a | . : ./!!", 1, 2, "v",
       nullptr},
      {"3.3b dat before a -t verb", "dat lemma=dat : that/2 ; that/n/4 | werkt : works/v sem=38 | . : ./!!", 1, 1, "n",
       nullptr},
      {"3.4 voor before a noun phrase",
       "hij : he/n/1 | werkt : works/v sem=38 | voor : before/2 ; for/p | de : the/t | baas : boss/n/1 | . : ./!!", 3,
       3, "p", nullptr},
      {"3.5 de worden is the noun", "de : the/t | worden : become/v sem=43 ; becoming/n/4 | . : ./!!", 2, 2, "n",
       nullptr},
      {"3.5 otherwise the verb", "zij : they/n/2 | worden : becoming/n/4 ; become/v sem=43 | ziek : ill/d | . : ./!!",
       2, 2, "v", nullptr},
  };
  // std::begin and std::end on the local array give the pointer range RunCases walks.
  RunCases(std::begin(cases), std::end(cases));
}

// Groups 3.6 to 3.13 for words whose reading depends on the next word or on sentence position:
// deze by the number of the noun it heads, in, als, ruim, door, om te vragen of, bij, waar and er.
// Where the text is checked it is because the group also rewrites the English: deze with no noun
// after it keeps both readings, "a,a" and "these,this", while als at the start becomes "If" and
// ruim before a number becomes lower-case "over".
TEST(ThirdPass, Groups3_6To3_13FormOneChain) {
  const GroupCase cases[] = {
      {"3.6 deze before adjectives and a plural noun",
       "deze : this/a ; these/a | grote : big/a | huizen : houses/n/2 | . : ./!!", 1, 1, "a", "these"},
      {"3.6 deze before a singular noun", "deze : these/a ; this/a | huis : house/n/4 | . : ./!!", 1, 1, "a", "this"},
      {"3.6 the second of two nouns at a clause end is the head",
       "deze : these/a ; this/a | auto : car/n/1 | sleutels : keys/n/2 | . : ./!!", 1, 1, "a", "these"},
      {"3.6 deze before no noun keeps both", "deze : these/a ; this/a | . : ./!!", 1, 1, "a,a", "these,this"},
      {"3.7 sentence-initial in", "in : inside/d ; in/p | huis : house/n/4 | . : ./!!", 1, 1, "p", nullptr},
      {"3.8 sentence-initial als is if, capitalised", "dec=1 als : as/2 ; like/p | het : it/n/4 | . : ./!!", 1, 1, "2",
       "If"},
      {"3.8 not before a noun and the main clause's verb and subject",
       "dec=1 als : if/2 ; as/p | root : root/n/1 | kunt : can/v | u : you/n/8 | werken : work/v | . : ./!!", 1, 1,
       "2,p", nullptr},
      {"3.9 ruim before a number is over, lower case",
       "dec=1 ruim : spacious/a ; roomy/a | 100 : 100/01 | mensen : people/n/2 | . : ./!!", 1, 1, "d", "over"},
      {"3.10 door before a noun", "door : by/d ; through/p | de : the/t | tuin : garden/n/1 | . : ./!!", 1, 1, "p",
       nullptr},
      {"3.11 om te vragen of: whether",
       "\"om te\" : \"in order to\"/1 | vragen : ask/v sem=43 | of : or/c ; if/2 | hij : he/n/1 | . : ./!!", 3, 3, "2",
       "whether"},
      {"3.12 bij first is the preposition", "bij : bee/n/1 ; at/p | de : the/t | deur : door/n/1 | . : ./!!", 1, 1, "p",
       nullptr},
      {"3.12 de bij is the noun", "de : the/t | bij : at/p ; bee/n/1 | vliegt : flies/v sem=38 | . : ./!!", 2, 2, "n",
       nullptr},
      {"3.12 bij before de is the preposition",
       "hij : he/n/1 | bij : bee/n/1 ; at/p | de : the/t | deur : door/n/1 | . : ./!!", 2, 2, "p", nullptr},
      {"3.13a waar opening a question is where",
       "dec=1 waar lemma=waar : true/a ; where/d | zijn lemma=zijn : are/v ; have/v ; his/a | ze : they/n/2 | ? : ?/!!",
       1, 1, "a", "Where"},
      {"3.13a zijn keeps its verb readings but have",
       "dec=1 waar lemma=waar : true/a ; where/d | zijn lemma=zijn : are/v ; have/v ; his/a | ze : they/n/2 | ? : ?/!!",
       1, 2, "v", "are"},
      {"3.13b er first before a verb is there", "er lemma=er : thereof/d ; there/d | is : is/v sem=38 | . : ./!!", 1, 1,
       "d", "there"},
  };
  // Same table driver as the other groups; each row rebuilds its sentence before the pass runs.
  RunCases(std::begin(cases), std::end(cases));
}

// Groups 3.14 to 3.20, together with rows for 3.36 (er and a preposition standing for a following
// dat clause) and 3.37 (voorkomen as occur or prevent). The 3.36 rows run the pass at van, word 5,
// and check both word 5 and word 3: both end as "d" with text "*", hidden. When dat has a
// determiner reading before a noun, van instead stays the preposition "for", and the er of "er is"
// is left as it is.
TEST(ThirdPass, Groups3_14To3_20) {
  // Called once before the table, so every row in this test runs with the tables already filled.
  InitMorphologyTables();  // the particle verb of 3.17 reads the particles' slots
  const GroupCase cases[] = {
      {"3.14 kan without ik is the modal", "hij : he/n/1 | kan : knows/v ; can/v f2=m | het : it/n/4 | . : ./!!", 2, 2,
       "v", "can"},
      {"3.14 ik kan keeps both", "ik : I/n/5 | kan : knows/v ; can/v f2=m | het : it/n/4 | . : ./!!", 2, 2, "v,v",
       nullptr},
      {"3.15 before zijn no plain verb", "snel : fast/a ; quickly/d ; speed/v | zijn : his/a | . : ./!!", 1, 1, "a,d",
       nullptr},
      {"3.16a before a noun the adjective",
       "een : a/t | mooi : beautifully/d ; beautiful/a | huis : house/n/4 | . : ./!!", 2, 2, "a", nullptr},
      {"3.16b before a verb the adverb", "hij : he/n/1 | snel : quick/a ; quickly/d | loopt : runs/v sem=38 | . : ./!!",
       2, 2, "d", nullptr},
      {"3.16b het ... zijn: the adjective",
       "het : it/n/4 | mooi : beautifully/d ; beautiful/a | zijn lemma=zijn : being/v sem=43 | . : ./!!", 2, 2, "a",
       nullptr},
      {"3.16c before a conjunction and a noun", "oud : old/a ; anciently/d | en : and/c | huis : house/n/4 | . : ./!!",
       1, 1, "d", nullptr},
      {"3.16d een heel brood", "een : a/t ; one/01 | heel : very/d ; whole/a | brood : bread/n/4 ; brood/a | . : ./!!",
       2, 1, "t", nullptr},
      {"3.16d and brood the noun",
       "een : a/t ; one/01 | heel : very/d ; whole/a | brood : bread/n/4 ; brood/a | . : ./!!", 2, 3, "n", nullptr},
      {"3.17 a first-person form goes without ik", "hij : he/n/1 | loop lemma=loop : run/v ; walk/v sem=38 | . : ./!!",
       2, 2, "v", "walk"},
      {"3.17 ik loop keeps it", "ik : I/n/5 | loop lemma=loop : run/v ; walk/v sem=38 | . : ./!!", 2, 2, "v,v",
       nullptr},
      // An opening verb whose particle stands later is the imperative, a
      // clause with a verb of its own after it or not ("Geef de optie op als
      // u wilt"); the particle word was emptied by the first pass.
      {"3.17 an opening particle verb keeps its readings before a further verb",
       R"(geef lemma=geef : specify/v pn=115 ; lose/v pn=115 sem=38 | de : the/t | optie : option/n/3
          | "" lemma=op : "" | als : if/2 | u : you/n/7 | wilt : want/v f2=m | . : ./!!)",
       1, 1, "v,v", "specify,lose"},
      // An opening adjective-or-verb word before a preposition or an article
      // keeps its verb reading for the verb's own preposition ("Druk op Enter
      // om ..."); before anything else the first-person form goes.
      {"3.17 an opening adjective or verb before a preposition keeps its verb",
       "druk : busy/a ; press/v | op : on/p | de : the/t | knop : button/n/1 | en : and/c | wacht : wait/v | . : ./!!",
       1, 1, "a,v", nullptr},
      {"3.17 and before a noun it goes",
       "druk : busy/a ; press/v | verkeer : traffic/n/4 | en : and/c | wacht : wait/v | . : ./!!", 1, 1, "a",
       nullptr},
      {"an adjective or verb before a subject pronoun is the verb",
       "wilde : wild/a ; wanted/v | u : you/n/7 | het : the/t | pakket : package/n/4 | verwijderen : remove/v | "
       "? : ?/!!",
       1, 1, "v", "wanted"},
      {"3.18 after het a neuter noun", "het : the/t | huis : house/n/4 ; home/n/1 ; live/v sem=43 | . : ./!!", 2, 2,
       "n", "house"},
      {"3.19 a word of role D is a noun", "de : the/t | x role=D : x/v ; x/n/1 | . : ./!!", 2, 2, "n", nullptr},
      {"3.20 bij lopen: while walking", "bij : at/p | lopen : walk/v sem=43 | . : ./!!", 2, 2, "n", "walking"},
      {"3.20 bij is hidden", "bij : at/p | lopen : walk/v sem=43 | . : ./!!", 2, 1, "d", "*"},
      // "er" and a preposition before a "dat" clause stand for the clause,
      // which English joins directly ("Ik ben er zeker van dat": sure that)
      {"3.36 the preposition before dat is hidden",
       "ik : I/n/5 | ben : am/v f2=s | er : there/d | zeker : sure/a | van : of/p | dat : that/2 | het : it/n/4 | "
       "werkt : works/v | . : ./!!",
       5, 5, "d", "*"},
      {"3.36 and so is its er",
       "ik : I/n/5 | ben : am/v f2=s | er : there/d | zeker : sure/a | van : of/p | dat : that/2 | het : it/n/4 | "
       "werkt : works/v | . : ./!!",
       5, 3, "d", "*"},
      {"3.36 past the verb that closes the clause",
       "u : you/n/7 | moet : must/v f2=m | er : there/d | rekening : bill/n/3 | mee : along/d | houden : keep/v | "
       "dat : that/2 | het : it/n/4 | werkt : works/v | . : ./!!",
       5, 3, "d", "*"},
      {"3.36 a joined er and preposition",
       R"(denk : think/v | eraan : "of it"/d | dat : that/2 | het : it/n/4 | werkt : works/v | . : ./!!)", 2, 2, "d",
       "*"},
      {"3.36 dat before a noun is its determiner",
       "hij : he/n/1 | wacht : waits/v | er : there/d | al : already/d | op : for/p | dat : that/a | "
       "pakket : package/n/4 | . : ./!!",
       5, 5, "p", "for"},
      // "voorkomen" without an object of its own occurs; with one it prevents
      {"3.37 after a modal and a prepositional phrase: occur",
       "ze : they/n/2 | moeten : must/v f2=m | in : in/p | deze : this/a | volgorde : order/n/3 | "
       "voorkomen : prevent/v sem=43 ; occur/v pn=182 sem=43 | . : ./!!",
       6, 6, "v", "occur"},
      {"3.37 before in: occur",
       "dit : this/n | kan : can/v f2=m | fouten : errors/n/2 | voorkomen : prevent/v sem=43 ; occur/v pn=182 sem=43 "
       "| in : in/p | oude : old/a | versies : versions/n/2 | . : ./!!",
       4, 4, "v", "occur"},
      {"3.37 after a noun phrase of its own: prevent stays",
       "u : you/n/7 | kunt : can/v f2=m | dit : this/a | probleem : problem/n/4 | "
       "voorkomen : prevent/v sem=43 ; occur/v pn=182 sem=43 | . : ./!!",
       5, 5, "v,v", "prevent,occur"},
      {"3.36 the er of er is stays",
       "ik : I/n/5 | weet : know/v | dat : that/2 | er : there/d | is : is/v | iets : something/n | voor : for/p | "
       "dat : that/2 | het : it/n/4 | werkt : works/v | . : ./!!",
       7, 7, "p", "for"},
  };
  // Only the 3.17 particle-verb row is documented as reading the tables, but all rows here run
  // after them.
  RunCases(std::begin(cases), std::end(cases));
}

// Group 3.21, choosing between the noun and the verb reading of one word; the row names follow its
// numbered steps. The "6e aan het fietsen" rows run the pass once at word 3 and check three words:
// fietsen becomes the noun "cycling", aan keeps only "d" with text "*", and het keeps code "t"
// with text "*", so both words before the gerund are hidden. The "die" rows show the same word
// after die resolved both ways, depending on whether its noun reading is neuter singular or
// plural.
TEST(ThirdPass, Group3_21NounOrVerb) {
  const GroupCase cases[] = {
      {"step 1 after a sure adjective, not -n: no verb", "groot : big/a | werk : work/n/4 ; work/v | . : ./!!", 2, 2,
       "n", nullptr},
      {"step 4 bij + verb of the set: gerund", "bij : at/p | lopen : running/n/4 ; walk/v sem=43 | . : ./!!", 2, 2, "n",
       "walking"},
      {"step 4 after a quantity, no te: noun", "veel : much/a | werken : works/n/2 ; work/v sem=43 | . : ./!!", 2, 2,
       "n", nullptr},
      {"step 5 after a modal: verb",
       "hij : he/n/1 | wil : wants/v f2=m sem=38 | fietsen : cycle/v sem=43 ; bikes/n/2 | . : ./!!", 3, 3, "v",
       nullptr},
      {"6a after te: verb", "te : to/1 ; too/d | fietsen : bikes/n/2 ; cycle/v sem=43 | . : ./!!", 2, 2, "v", nullptr},
      {"6a and te is the marker", "te : too/d ; to/1 | fietsen : bikes/n/2 ; cycle/v sem=43 | . : ./!!", 2, 1, "1",
       nullptr},
      {"6b after de: noun",
       "hij : he/n/1 | ziet : sees/v sem=38 | de : the/t | fietsen : cycle/v sem=43 ; bikes/n/2 | . : ./!!", 4, 4, "n",
       nullptr},
      {"6d after a comma before a plural: verb",
       "ze : they/n/2 | zeggen : say/v sem=43 | , : ,/** | werken : works/n/2 ; work/v sem=43 | mensen : people/n/2 | . : ./!!",
       4, 4, "v", nullptr},
      {"6e aan het fietsen: cycling",
       "aan : on/p ; at/d | het : the/t | fietsen : cycle/v sem=43 ; bikes/n/2 | . : ./!!", 3, 3, "n", "cycling"},
      {"6e aan is hidden", "aan : on/p ; at/d | het : the/t | fietsen : cycle/v sem=43 ; bikes/n/2 | . : ./!!", 3, 1,
       "d", "*"},
      {"6e het is hidden", "aan : on/p ; at/d | het : the/t | fietsen : cycle/v sem=43 ; bikes/n/2 | . : ./!!", 3, 2,
       "t", "*"},
      {"6f after a noun: verb", "de : the/t | kinderen : children/n/2 | spelen : games/n/2 ; play/v sem=43 | . : ./!!",
       3, 3, "v", nullptr},
      // "die" never determines a neuter singular noun, which every verbal
      // noun is: the word after it is the relative clause's verb
      {"6 after die a word whose noun is neuter: verb",
       "regels : rules/n/2 | , : ,/** | die : that/n | bestaan : existence/n/4 ; exist/v sem=43 | uit : of/p | "
       "acties : actions/n/2 | . : ./!!",
       4, 4, "v", nullptr},
      {"6 after die a word with a plural noun reading: the noun stays",
       "ik : I/n/5 | zie : see/v | die : that/a | werken : works/n/2 ; work/v sem=43 | . : ./!!", 4, 4, "n",
       nullptr},
      {"3.21z before a noun the adjective", "rood : red/n/4 ; red/a | huis : house/n/4 | . : ./!!", 1, 1, "a", nullptr},
      {"3.21z before an article the noun",
       "het : it/n/4 | rood : red/a ; red/n/4 | de : the/t | auto : car/n/1 | . : ./!!", 2, 2, "n", nullptr},
  };
  // Each row rebuilds its sentence, so hiding aan in one 6e row does not affect the next.
  RunCases(std::begin(cases), std::end(cases));
}

// Groups 3.22 to 3.35: ons, zijn after a modal, the several readings of het, a noun after the
// subject, en, met, kom with a pronoun, and te before a sure verb. The 3.28 rows show how het
// before an infinitive is decided: in "het lopen is" het becomes "t" with text "*" and lopen the
// noun "walking", but with snelle between them het stays "the", and before the modal moeten with
// its own infinitive het is the pronoun and moeten keeps "must".
TEST(ThirdPass, Groups3_22To3_35) {
  const GroupCase cases[] = {
      {"3.22 ons after a verb is the pronoun", "zie : see/v | ons : our/a ; us/n/5 | . : ./!!", 2, 2, "n", nullptr},
      {"3.23 zijn after a modal is the infinitive",
       "hij : he/n/1 | moet : must/v f2=m | ziek : ill/a | zijn : his/a ; be/v sem=43 | , : ,/** | zei : said/v | ze : she/n/1 | . : ./!!",
       4, 4, "v", nullptr},
      {"3.23 also past a participle",
       "het : it/n/4 | zal : will/v f2=m | gemaakt : made/v f3=g | zijn : his/a ; be/v sem=43 | , : ,/** | zei : said/v | ze : she/n/1 | . : ./!!",
       4, 4, "v", nullptr},
      {"3.24 het first before a verb is it", "het : the/t ; it/n/4 | regent : rains/v sem=38 | . : ./!!", 2, 1, "n",
       nullptr},
      {"3.25 ik het: the verb", "ik : I/n/5 | het : it/n/4 ; have/v ; the/t | . : ./!!", 2, 2, "v", nullptr},
      {"3.26 between two verbs het is no article",
       "heeft : has/v sem=38 | het : the/t ; it/n/4 | niet : not/d | gedaan : done/v f3=g | . : ./!!", 2, 2, "n",
       nullptr},
      {"3.27 het before a preposition is the pronoun", "het : the/t ; it/n/4 | op : on/p | . : ./!!", 1, 1, "n",
       nullptr},
      {"3.28 het lopen: running, no article",
       "het : the/t ; it/n/4 | lopen : walk/v sem=43 | is : is/v sem=38 | . : ./!!", 1, 1, "t", "*"},
      {"3.28 the infinitive is the gerund",
       "het : the/t ; it/n/4 | lopen : walk/v sem=43 | is : is/v sem=38 | . : ./!!", 1, 2, "n", "walking"},
      {"3.28 with an adjective: the",
       "het : it/n/4 ; the/t | snelle : fast/a | lopen : walk/v sem=43 | is : is/v sem=38 | . : ./!!", 1, 1, "t",
       "the"},
      {"3.28 a modal with its own infinitive is no gerund",
       "het : the/t ; it/n/4 | moeten : must/v f2=m sem=43 | doen : do/v sem=43 | . : ./!!", 1, 2, "v", "must"},
      {"3.28 and het before it is the pronoun",
       "het : the/t ; it/n/4 | moeten : must/v f2=m sem=43 | doen : do/v sem=43 | . : ./!!", 1, 1, "n", nullptr},
      {"3.28 a finite verb after het: no article", "het : the/t ; it/n/4 | loopt : walks/v sem=38 | . : ./!!", 1, 1,
       "n", nullptr},
      {"3.29 after the subject noun: the verb",
       "de : the/t | man : man/n/1 | werkt : work/n/1 ; works/v sem=38 | . : ./!!", 3, 3, "v", nullptr},
      {"3.30 a noun joined by en", "appels : apples/n/2 ; apple/v | en : and/c | peren : pears/n/2 | . : ./!!", 1, 1,
       "n", nullptr},
      {"3.31 met without ik is no verb", "hij : he/n/1 | met : measure/v ; with/p | . : ./!!", 2, 2, "p", nullptr},
      {"3.32 kom ik: the verb", "kom : bowl/n/1 ; come/v | ik : I/n/5 | . : ./!!", 1, 1, "v", nullptr},
      {"3.32 kom je in a question", "kom : bowl/n/1 ; come/v | je : you/n/5 | ? : ?/!!", 1, 1, "v", nullptr},
      {"3.33 at a clause end after zijn and a noun: the adjective",
       "het : the/t | huis : house/n/4 | is lemma=zijn : is/v sem=38 | groot : size/n/1 ; big/a | . : ./!!", 4, 4, "a",
       nullptr},
      {"3.34 in a question a noun-or-verb is the verb",
       "kan lemma=kunn : can/v ; jar/n/1 | je : you/n | werken : works/n/2 ; work/v sem=43 | ? : ?/!!", 3, 3, "v",
       nullptr},
      {"3.34 but no infinitive hangs on zijn er",
       "is lemma=zijn : is/v sem=38 ; ice/n/1 | er : there/d | werk : work/n/4 ; work/v sem=43 | ? : ?/!!", 3, 3, "n,v",
       nullptr},
      {"3.35 te before a sure verb is the marker", "te : too/d ; to/1 | lopen : walk/v sem=43 | . : ./!!", 1, 1, "1",
       nullptr},
  };
  // Runs the rows of groups 3.22 to 3.35 through the shared driver.
  RunCases(std::begin(cases), std::end(cases));
}

// Repeats the 3.23 sentence to check what the table cannot: besides keeping only the verb reading
// of zijn after moet, the group also sets the reading's role and tense pair.
TEST(ThirdPass, ZijnAfterAModalIsMarkedAsAnInfinitive) {
  ScopedSentence s(
      "hij : he/n/1 | moet : must/v f2=m | ziek : ill/a | zijn : his/a ; be/v sem=43 | , : ,/** | zei : said/v | ze : she/n/1 | . : ./!!",
      1);
  // The pass is run for zijn, word 4, the same current word as the 3.23 row.
  RunThirdPass(4);
  // The 3.23 row expects word 4 to keep the single code "v", so the first reading in its chain is
  // the verb reading the group kept.
  const TReading& r = *FirstReadingOf(4);
  // Role "i" is what this test names an infinitive.
  EXPECT_EQ(r.Role, "i");
  // The second tense pair of part 1 is expected to hold the two characters '0' and '0' after the
  // group runs.
  EXPECT_TRUE(r.Parts[1].TensePairs[1].Is('0', '0'));
}

// Checks the full reading built for a gerund after het, not just its code: the part-1 code becomes
// n while og keeps the former v, the class becomes 4, and dt keeps the verb's English, walk. The
// pass is run only for het, word 1, yet zwemmen, word 4, after the comma also ends as "swimming",
// so the group reaches an infinitive beyond the one right after het.
TEST(ThirdPass, TheGerundAfterHetCarriesTheNeuterClass) {
  ScopedSentence s("het : the/t ; it/n/4 | lopen : walk/v sem=43 | , : ,/** | zwemmen : swim/v sem=43 | . : ./!!", 1);
  RunThirdPass(1);
  // The form lopen and sem=43 carry over unchanged from the verb reading; only the English, code
  // and class change.
  EXPECT_EQ(DescribeWord(2), R"(lopen : walking g=n og=v c=4 oc="" dt=walk sem=43)");
  EXPECT_EQ(Texts1(4), "swimming");
}

}  // namespace
}  // namespace zr
