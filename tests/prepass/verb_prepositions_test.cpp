// A verb's fixed preposition, settled after the function words: each case
// runs the step over every word of a hand-built sentence and looks at one
// word afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "tests/prepass/prepass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

// One case: a sentence literal, the word to inspect once the step has run, and the form and part-1
// texts that word must then have; a text of "*" is what the cases call written as nothing.
struct FixedPrepositionCase {
  // Label that SCOPED_TRACE shows when one of the case's expectations fails.
  const char* what;
  // Words are split by "|" and a word's readings by ";", counted from 1: in "deze | optie | komt |
  // met ..." the check 4 is "met".
  const char* literal;
  long check;         // the word looked at afterwards
  const char* form;   // its Dutch form
  const char* texts;  // its part-1 texts
};

// Runs the step on each index in sentence order, so a later word is seen after the earlier words
// have already been changed.
void RunVerbPrepositions() {
  // WordCount is read again on every pass, so when the step drops a word the bound shrinks with
  // the sentence. In "druk op de knop", "op" goes and "de" moves up to word 2, which is what the
  // case for its object checks.
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) PrePassVerbPrepositions(i);
}

// Where one sentence changes two words, the literal is repeated because each case checks a single
// word: "bestaat uit" checks word 3 for consist and then word 4 for of.
TEST(VerbPrepositions, TheEnglishVerbTakesItsOwnPrepositionOrNone) {
  const FixedPrepositionCase cases[] = {
      {"komt overeen met: corresponds to",
       "deze : this/a | optie : option/n/1 | komt : correspond/v | met : with/p | de : the/t | lijst : list/n/1 | . : ./!!",
       4, "met", "to"},
      {"bestaat uit: another English verb",
       "het : the/t | boek : book/n/1 | bestaat : exist/v | uit : out/p | twee : two/a | delen : parts/n/2 | . : ./!!", 3,
       "bestaat", "consist"},
      {"and its preposition", "het : the/t | boek : book/n/1 | bestaat : exist/v | uit : out/p | twee : two/a | delen : parts/n/2 | . : ./!!",
       4, "uit", "of"},
      {"druk op: the preposition goes, the imperative is the verb",
       "druk : busy/a ; press/v | op : on/p | de : the/t | knop : button/n/1 | . : ./!!", 1, "druk", "press"},
      {"and its object follows the verb", "druk : busy/a ; press/v | op : on/p | de : the/t | knop : button/n/1 | . : ./!!",
       2, "de", "the"},
      {"a verb-final clause: the preposition before the verb",
       "u : you/n/5 | moet : must/v f2=m | op : on/p | de : the/t | knop : button/n/1 | drukken : press/v | . : ./!!", 3,
       "de", "the"},
      {"an adverb of amount before the object",
       "het : the/t | boek : book/n/1 | bestaat : exist/v | uit : out/p | exact : exactly/d | twee : two/a | "
       "delen : parts/n/2 | . : ./!!",
       4, "uit", "of"},
      {"getoetst aan: checked against",
       "namen : names/n/2 | worden : are/v f2=w | getoetst : test/v | aan : to/p | de : the/t | "
       "expressie : expression/n/3 | . : ./!!",
       3, "getoetst", "check"},
      {"and its preposition",
       "namen : names/n/2 | worden : are/v f2=w | getoetst : test/v | aan : to/p | de : the/t | "
       "expressie : expression/n/3 | . : ./!!",
       4, "aan", "against"},
      {"teruggezet op: reset to",
       "tijd : time/n/1 | wordt : is/v f2=w | teruggezet : reset/v | op : on/p | nul : zero/n/1 | . : ./!!", 4, "op",
       "to"},
      {"a preposition without an object stays",
       "hij : he/n/1 | wacht : wait/v | op : on/p | . : ./!!", 3, "op", "on"},
      {"another verb's preposition stays",
       "hij : he/n/1 | leest : read/v | op : on/p | de : the/t | bank : couch/n/1 | . : ./!!", 3, "op", "on"},
      {"an adjective's preposition",
       "het : it/n/4 | is : be/v f2=s | afhankelijk : dependent/a | van : of/p | de : the/t | optie : option/n/1 | . : ./!!",
       4, "van", "on"},
      {"in a relative clause the preposition keeps its place, written as nothing: its object is no subject",
       "pakketten : packages/n/2 | die : that/n/2 | aan : to/p | het : the/t | patroon : pattern/n/1 | beantwoorden : "
       "reply/v | . : ./!!",
       3, "aan", "*"},
      {"and the verb is the English one",
       "pakketten : packages/n/2 | die : that/n/2 | aan : to/p | het : the/t | patroon : pattern/n/1 | beantwoorden : "
       "reply/v | . : ./!!",
       6, "beantwoorden", "match"},
      {"vraagt om: asks for",
       "het : the/t | programma : program/n/4 | vraagt : ask/v | om : around/p | een : a/t | wachtwoord : password/n/4 "
       "| . : ./!!",
       4, "om", "for"},
      {"om with a te later in its clause opens a clause of its own",
       "het : the/t | programma : program/n/4 | vraagt : ask/v | u : you/n/7 | om : around/p | de : the/t | "
       "naam : name/n/1 | in : in/p | te : to/1 | voeren : enter/v | . : ./!!",
       5, "om", "around"},
      // "deel uitmaken van": the particle verb reads "remove"; with "deel"
      // next to it the verb is "be part" and the noun is written as nothing.
      {"maakt deel uit: is part",
       "module : module/n/1 | maakt lemma=maak : remove/v | deel : part/n/4 | van : of/p | het : the/t | "
       "pakket : package/n/4 | . : ./!!",
       2, "maakt", "be part"},
      {"and deel is written as nothing",
       "module : module/n/1 | maakt lemma=maak : remove/v | deel : part/n/4 | van : of/p | het : the/t | "
       "pakket : package/n/4 | . : ./!!",
       3, "deel", "*"},
      {"without deel the verb stays",
       "hij : he/n/1 | maakt lemma=maak : remove/v | de : the/t | bestanden : files/n/2 | . : ./!!", 2, "maakt",
       "remove"},
      {"a phrase before the preposition may be the subject: left as it is",
       "het : the/t | item : item/n/1 | dat : that/n/1 | u : you/n/5 | op : on/p | de : the/t | knop : button/n/1 | "
       "drukt : press/v | . : ./!!",
       5, "op", "on"},
  };
  for (const FixedPrepositionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sentence for each case, so no case sees what the step did to an earlier case's
    // words.
    test::ScopedSentence s(c.literal, 1);
    RunVerbPrepositions();
    // The view is copied into a std::string so that EXPECT_EQ compares text with the const char*
    // form, not pointers.
    EXPECT_EQ(std::string(FormAt(c.check).view()), c.form);
    // Part-1 texts of the same word: "be part" for "maakt" next to "deel", "*" for a word written
    // as nothing, and the preposition's own English ("on", "around") where the case expects it to
    // stay.
    EXPECT_EQ(test::Texts1(c.check), c.texts);
  }
}

}  // namespace
}  // namespace zr
