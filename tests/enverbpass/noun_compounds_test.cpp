// English nouns written apart become one Dutch compound: the spelling of
// the joint, and which runs of words the pass joins on hand-built sentences.
#include "core/en_nl/noun_compounds.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "tests/enverbpass/pass_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

class NounCompounds : public test::PassTest {};

TEST(DutchCompoundSpelling, JoinsWithAHyphenOnlyWhereDutchWritesOne) {
  constexpr bool name = true;
  struct Case {
    const char* modifier;
    const char* head;
    bool name;
    const char* joined;
  };
  const Case cases[] = {
      {"configuratie", "optie", false, "configuratieoptie"},  // "eo" reads as two sounds
      {"pakket", "archief", false, "pakketarchief"},
      {"menu", "item", false, "menu-item"},  // "ui" would read as one sound
      {"data", "analyse", false, "data-analyse"},
      {"zee", "egel", false, "zee-egel"},
      {"foto", "album", false, "fotoalbum"},
      {"afhankelijkheid", "keten", false, "afhankelijkheidsketen"},  // the linking "s"
      {"ontwikkeling", "versie", false, "ontwikkelingsversie"},
      {"prioriteit", "niveau", false, "prioriteitsniveau"},
      {"ring", "weg", false, "ringweg"},              // too short to be the suffix -ing
      {"Debian", "archief", name, "Debian-archief"},  // a name keeps its own spelling
      {"aptitude", "pakket", name, "aptitude-pakket"},
      {"LTSP", "server", name, "LTSP-server"},
      {"Design", "document", name, "Design-document"},  // a name takes no linking letters
      // A modifier that ends in the head already is the compound; a head
      // that only ends the modifier's letters is no part of it.
      {"aanhalingsteken", "teken", false, "aanhalingsteken"},
      {"zoekmachine", "machine", false, "zoekmachine"},
      {"opslag", "slag", false, "opslagslag"},
      // A head opening with a letter and a hyphen keeps it apart.
      {"standaard", "e-mailserver", false, "standaard-e-mailserver"},
      {"bedrijf", "e-mail", false, "bedrijfs-e-mail"},
      {"Falcot", "e-mail", name, "Falcot-e-mail"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinDutchCompound(c.modifier, c.head, c.name ? CompoundModifier::kName : CompoundModifier::kNoun),
              c.joined)
        << c.modifier;
  }
}

// Beyond the suffixes' rule, the joint is what the Dutch compounds of a
// noun show; a verb's stem takes none.
TEST(DutchCompoundSpelling, ANounTakesTheLinkingLettersItsCompoundsShow) {
  struct Case {
    const char* modifier;
    const char* head;
    const char* joined;
  };
  const Case cases[] = {
      {"gebruiker", "interface", "gebruikersinterface"},
      {"bestand", "server", "bestandsserver"},
      {"hond", "hok", "hondenhok"},
      {"netwerk", "kaart", "netwerkkaart"},
      {"belasting", "dienst", "belastingdienst"},  // an -ing that takes no "s"
      {"rekening", "nummer", "rekeningnummer"},
      {"veiligheid", "update", "veiligheidsupdate"},  // the suffix rule, unlisted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinDutchCompound(c.modifier, c.head, CompoundModifier::kNoun), c.joined) << c.modifier;
  }
  // A compound joins as its last part does.
  EXPECT_EQ(JoinDutchCompound("gebruikersgroep", "map", CompoundModifier::kNoun, "groep"), "gebruikersgroepsmap");
  EXPECT_EQ(JoinDutchCompound("LXDE-bestand", "map", CompoundModifier::kNoun), "LXDE-bestandsmap");
  EXPECT_EQ(JoinDutchCompound("werk", "map", CompoundModifier::kVerbStem), "werkmap");
  EXPECT_EQ(JoinDutchCompound("gebruiker", "map", CompoundModifier::kVerbStem), "gebruikermap");
}

TEST_F(NounCompounds, TheLastNounIsTheHeadAndTakesTheModifiers) {
  struct Case {
    const char* sentence;
    const char* words;  // the part-1 texts afterwards
  };
  const Case cases[] = {
      {"the : de/t | configuration lemma=configuration : configuratie/n/3 | option lemma=option : optie/n/3 | "
       "is : is/v | . : ./!!",
       "de | configuratieoptie | is | ."},
      // Three nouns make one word.
      {"the : de/t | package lemma=package : pakket/n/4 | archive lemma=archive : archief/n/4 | "
       "state lemma=state : toestand/n/1 | . : ./!!",
       "de | pakketarchieftoestand | ."},
      {"the : de/t | user lemma=user : gebruiker/n/1 | group lemma=group : groep/n/1 | "
       "folder lemma=folder : map/n/1 | . : ./!!",
       "de | gebruikersgroepsmap | ."},
      // A name no dictionary knows joins with a hyphen.
      {"the : de/t | dec=1 Debian src=0 : Debian/n/1 | archive lemma=archive : archief/n/4 | . : ./!!",
       "de | Debian-archief | ."},
      // A name in capitals or mixed case keeps them before its hyphen.
      {"the : de/t | dec=2 LTSP src=0 : ltsp/n/1 | server lemma=server : server/n/1 | . : ./!!",
       "de | LTSP-server | ."},
      {"the : de/t | dec=1 HowTo src=0 : HowTo/n/1 | chapter lemma=chapter : hoofdstuk/n/4 | . : ./!!",
       "de | HowTo-hoofdstuk | ."},
      {"an : een/t | additional lemma=additional : bijkomend/a | dec=2 LTSP src=0 : LTSP | "
       "server lemma=server : server/n/1 | . : ./!!",
       "een | bijkomend | LTSP-server | ."},
      // The noun joins with its linking letters.
      {"the : de/t | user lemma=user : gebruiker/n/1 | interface lemma=interface : interface/n/1 | . : ./!!",
       "de | gebruikersinterface | ."},
      // An adjective standing as a noun gives way to the dictionary's plain
      // noun; with none, it stays a word of its own.
      {"the : de/t | main lemma=main : voornaamste/n/1 ; hoofd/n/4 | server lemma=server : server/n/1 | . : ./!!",
       "de | hoofdserver | ."},
      {"the : de/t | last lemma=last : laatste/n/1 | server lemma=server : server/n/1 | . : ./!!",
       "de | laatste | server | ."},
      // Pronouns, plurals, adjective endings, a modifier after "or", a head
      // typed with a capital and a noun with a second reading of another
      // kind stay words of their own.
      {"that : dat/n/4 | file lemma=file : bestand/n/4 | . : ./!!", "dat | bestand | ."},
      {"the : de/t | files lemma=file : bestanden/n/2 | list lemma=list : lijst/n/3 | . : ./!!",
       "de | bestanden | lijst | ."},
      {"a : een/t | terminal lemma=terminal : terminal/n/1 | rule lemma=rule : regel/n/1 | . : ./!!",
       "een | terminal | regel | ."},
      {"source lemma=source : bron/n/3 | or : of/c | binary lemma=binary : binair/n/1 | "
       "package lemma=package : pakket/n/4 | . : ./!!",
       "bron | of | binair | pakket | ."},
      {"the : de/t | package lemma=package : pakket/n/4 | dec=1 B src=0 : B/n/1 | . : ./!!", "de | pakket | B | ."},
      {"the : de/t | set lemma=set : verzameling/n/3 ; zet/v | option lemma=option : optie/n/3 | . : ./!!",
       "de | verzameling | optie | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    ScopedSentence s(c.sentence);
    EnglishNounCompoundPass();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(NounCompounds, AWordTakenOutHandsItsMarksToTheNext) {
  ScopedSentence s("a : a/d | m1=5 b : b/d | c : c/d | . : ./!!");
  RemoveWord(2);
  ASSERT_EQ(WordCount, 3);
  EXPECT_EQ(Words(), "a | c | .");
  ASSERT_NE(Sentence[2].Marks[1], nullptr);
  EXPECT_EQ(Sentence[2].Marks[1]->Class(), 5);
  EXPECT_EQ(Sentence[4].FirstReading, nullptr);
}

}  // namespace
}  // namespace zr
