// The English-to-Dutch sentence corpus through the whole installed core:
// every sentence of sentences.txt is translated and compared with its Dutch.
// Every mismatch is reported; the test fails when fewer sentences than the
// file's floor come out exactly right.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Sentence {
  int line = 0;
  std::string group;
  std::string english;
  std::string dutch;
};

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

class Corpus : public ::testing::Test {
 protected:
  Corpus() {
    for (const char* name : {"gen_EH.dic", "gen_EH.NDI"})
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / name, dir_.path() / name);
    names_ = dir_.Native("gen_") + '\0' + '\0';
    opened_ = core_.init(0, names_.c_str(), 0, 0, 0, 0, nullptr, 0);
  }
  ~Corpus() override { core_.close(); }

  // Each sentence is a text of its own, in a context of its own: what one
  // text tells of the next (a text about music) does not reach it.
  std::string Translate(const std::string& text) {
    opened_ = core_.init(0, names_.c_str(), 0, 0, 0, 0, nullptr, 0);
    if (opened_ != StatusOk) return "<context " + std::to_string(opened_) + ">";
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(platform::GlobalLock(input), text.c_str(), text.size() + 1);
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    const std::uint32_t status = core_.mem(ZrFormatText, input, &output);
    platform::GlobalFree(input);
    if (status != StatusOk || output == nullptr) return "<status " + std::to_string(status) + ">";
    const auto* p = static_cast<const char*>(platform::GlobalLock(output));
    std::string result(p, strnlen(p, platform::GlobalSize(output)));
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    // The plain-text writer wraps words at 70 columns with the format's CR LF:
    // a long sentence's line break stands for the blank it replaced.
    std::erase(result, '\r');
    std::replace(result.begin(), result.end(), '\n', ' ');
    return Trim(result);
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"corpus_en_nl"};
  std::uint32_t opened_ = 0;
  std::string names_;
};

TEST_F(Corpus, SentencesComeOutAsTheirDutch) {
  ASSERT_EQ(opened_, StatusOk);
  std::ifstream in(ZR_CORPUS);
  ASSERT_TRUE(in) << ZR_CORPUS;
  std::vector<Sentence> sentences;
  int floor = -1;
  std::string group;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    const std::string text = Trim(raw);
    if (text.empty() || (text[0] == '#' && text.rfind("##", 0) != 0)) continue;
    if (text.rfind("##", 0) == 0) {
      group = Trim(text.substr(2));
    } else if (text.rfind("floor ", 0) == 0) {
      floor = std::stoi(text.substr(6));
    } else {
      const auto arrow = text.find("=>");
      ASSERT_NE(arrow, std::string::npos) << ZR_CORPUS << ":" << line << ": no \"=>\"";
      sentences.push_back({line, group, Trim(text.substr(0, arrow)), Trim(text.substr(arrow + 2))});
    }
  }
  ASSERT_GE(floor, 0) << ZR_CORPUS << ": no floor line";
  ASSERT_FALSE(sentences.empty());

  int right = 0;
  std::string report;
  for (const Sentence& s : sentences) {
    const std::string got = Translate(s.english);
    if (got == s.dutch) {
      ++right;
    } else {
      report += "  sentences.txt:" + std::to_string(s.line) + " [" + s.group + "] " + s.english +
                "\n      want: " + s.dutch + "\n      got:  " + got + "\n";
    }
  }
  std::printf("corpus: %d of %zu sentences right (floor %d)\n%s", right, sentences.size(), floor, report.c_str());
  EXPECT_GE(right, floor) << "fewer sentences right than the floor";
}

// English words of several categories, resolved by the homograph stage
// (its rule sets and the installation's matrix) through the whole core.
TEST_F(Corpus, HomographsAreResolvedByTheirNeighbours) {
  ASSERT_EQ(opened_, StatusOk);
  struct Case {
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      // Noun or verb.
      {"His work is important.", "Zijn werk is belangrijk."},
      {"He works in the garden.", "Hij werkt in de tuin."},
      {"The book is on the table.", "Het boek is op de tafel."},
      {"I book a room.", "Ik boek een kamer."},
      {"The walk was long.", "De wandeling was lang."},
      {"I like the play.", "Ik houd van het toneelstuk."},
      {"The children play.", "De kinderen spelen."},
      {"We like the cat.", "Wij houden van de kat."},
      // Adjective or verb.
      {"The shop is open.", "De winkel is open."},
      {"We open the shop.", "Wij openen de winkel."},
      // Modal or noun.
      {"The can is empty.", "Het blik is leeg."},
      {"I can swim.", "Ik kan zwemmen."},
      {"Her will is strong.", "Haar wil is sterk."},
      {"They will come tomorrow.", "Zij zullen morgen komen."},
      {"He may come.", "Hij mag komen."},
      {"We come in May.", "Wij komen in mei."},
      // "that": pronoun, determiner, conjunction.
      {"That was my car.", "Dat was mijn auto."},
      {"That dog sleeps.", "Die hond slaapt."},
      {"I know that he works.", "Ik weet dat hij werkt."},
      {"He says that the house is old.", "Hij zegt dat het huis oud is."},
      // "to": preposition or infinitive marker.
      {"I go to the market.", "Ik ga naar de markt."},
      {"I want to go to the market.", "Ik wil naar de markt gaan."},
      {"We have to go.", "Wij moeten gaan."},
      // Participle, past tense or adjective.
      {"She smiled.", "Zij glimlachte."},
      {"The shop was closed.", "De winkel was dicht."},
      {"The house was built in 1850.", "Het huis werd in 1850 gebouwd."},
      {"The asked question was difficult.", "De gevraagde vraag was moeilijk."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.english), c.dutch) << c.english;
}

// Past the text's start, a sentence typed with a small letter goes on from
// what stands before it (a list item under a term) and stays small; a name
// typed small with capitals inside it is written as typed wherever it
// stands, and a name typed small that the rules moved on gives its capital
// to the word that opens the sentence now.
TEST_F(Corpus, SmallOpeningsStaySmall) {
  ASSERT_EQ(opened_, StatusOk);
  struct Case {
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      {"It works.\r\n\r\nthe package will be upgraded.", "Het werkt.  het pakket zal opgewaardeerd worden."},
      {"vbUseDefaults or -2: Same as vbFalse.", "vbUseDefaults of -2: Hetzelfde als vbFalse."},
      {"It works.\r\n\r\naptitude's behavior can be configured.",
       "Het werkt.  Gedrag van de aptitude kan worden geconfigureerd."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.english), c.dutch) << c.english;
}

// Sentences whose translation was wrong Dutch before a rule or an entry was
// mended; each must stay exactly right, whatever the corpus floor allows.
TEST_F(Corpus, MendedSentencesStayRight) {
  ASSERT_EQ(opened_, StatusOk);
  struct Case {
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      // A comparative before "than" stays predicative.
      {"He is older than his sister.", "Hij is ouder dan zijn zus."},
      {"The car is faster than the bus.", "De auto is sneller dan de bus."},
      // A prepositional object stays behind its preposition; a separable
      // particle still goes behind the object.
      {"They look at the house.", "Zij kijken naar het huis."},
      {"We wait for the train.", "Wij wachten op de trein."},
      {"She picks up the book.", "Zij pakt het boek op."},
      // The finite verb before the adverb of a main clause.
      {"She always reads.", "Zij leest altijd."},
      // An inflected "-ieel" adjective writes its syllable "e" with a
      // diaeresis (the core writes Latin-1).
      {"We found a potential error.", "Wij vonden een potenti\xEB" "le fout."},
      {"The potential users are here.", "De potenti\xEB" "le gebruikers zijn hier."},
      // "ge" before i takes the diaeresis also after the hyphen of a
      // hyphenated word's piece.
      {"The package is half-installed.", "Het pakket is half-ge\xEF" "nstalleerd."},
      {"The children in the houses were still sleeping.", "De kinderen in de huizen sliepen nog."},
      {"I know that he always works.", "Ik weet dat hij altijd werkt."},
      // The participle of a perfect closes the main clause; "has" before a
      // participle is the auxiliary, elsewhere the verb of its own.
      {"The boy has eaten the apple.", "De jongen heeft de appel gegeten."},
      {"I have seen the film.", "Ik heb de film gezien."},
      {"He has a car.", "Hij heeft een auto."},
      // A verb of movement takes "zijn", also when a phrase stands between
      // auxiliary and participle, and whatever a later reading would take.
      {"My mother has gone to the city.", "Mijn moeder is naar de stad gegaan."},
      {"She has come to the city.", "Zij is naar de stad gekomen."},
      {"They had left.", "Zij waren vertrokken."},
      {"She has gone.", "Zij is gegaan."},
      // "has been" before a predicate is the perfect of the copula: "is ...
      // geweest".
      {"He has been ill.", "Hij is ziek geweest."},
      // Negation: "geen" for an indefinite or bare object, "niet" after a
      // definite one, before a fixed preposition, or before a separable
      // particle.
      {"He does not eat bread.", "Hij eet geen brood."},
      {"She does not buy a car.", "Zij koopt geen auto."},
      {"I do not know the teacher.", "Ik ken de leraar niet."},
      {"He does not see her.", "Hij ziet haar niet."},
      {"He does not walk to the station.", "Hij loopt niet naar het station."},
      {"We do not like the cat.", "Wij houden niet van de kat."},
      {"He does not pick up the book.", "Hij pakt het boek niet op."},
      {"She will not buy the car.", "Zij zal de auto niet kopen."},
      {"She will not buy a car.", "Zij zal geen auto kopen."},
      // A subordinate clause after "that" or a conjunction ends in its verb,
      // up to the comma before the main clause, which then inverts.
      {"She thinks that the car is new.", "Zij denkt dat de auto nieuw is."},
      {"I know that the man works.", "Ik weet dat de man werkt."},
      {"When the sun shines, we play outside.", "Als de zon schijnt, spelen wij buiten."},
      // Capitals: a name after a preposition takes no article; "'s" stays
      // small at the sentence start.
      {"The dog of Peter is old.", "De hond van Peter is oud."},
      {"In the evening they ate fish and bread.", "'s Avonds aten zij vis en brood."},
      // The verb second after an opening time phrase or adverb, also when
      // its own infinitive or participle follows.
      {"Every morning Anna walks to the station.", "Elke ochtend loopt Anna naar het station."},
      {"Next week my sister will sell her bike.", "Volgende week zal mijn zus haar fiets verkopen."},
      {"Yesterday she has eaten the apple.", "Gisteren heeft zij de appel gegeten."},
      {"Then she will come.", "Dan zal zij komen."},
      // "am" is "ben".
      {"I am tired.", "Ik ben moe."},
      // A possessive word goes with its possessor after the possessed noun.
      {"My sister's bike is new.", "De fiets van mijn zus is nieuw."},
      {"Her brother's house is big.", "Het huis van haar broer is groot."},
      {"The man's dog sleeps.", "De hond van de man slaapt."},
      // "want" takes the bare infinitive.
      {"He wants to sleep.", "Hij wil slapen."},
      {"Do you want to come?", "Wilt u komen?"},
      // A question's "do" is not written, and its opening quote stays.
      {"\"Do you want to come with me?\" he asked.", "\"Wilt u"},
      // "know" is "kennen" before a noun phrase or a personal pronoun,
      // "weten" before a clause, "it" or nothing.
      {"They know us.", "Zij kennen ons."},
      {"She knows the city.", "Zij kent de stad."},
      {"I know it.", "Ik weet het."},
      // "weten" without an object takes "het".
      {"I don't know.", "Ik weet het niet."},
      {"I know.", "Ik weet het."},
      {"We know that the shop is open.", "Wij weten dat de winkel open is."},
      // "could" opens a question like "can": its verb is the infinitive.
      {"Could she swim?", "Kon zij zwemmen?"},
      {"Could we come?", "Konden wij komen?"},
      // The copy of a question's opening verb takes no capital, so a
      // capitalised subject after it stays a pronoun or a name.
      {"Could I come?", "Kon ik komen?"},
      {"Can Peter swim?", "Kan Peter zwemmen?"},
      {"Will Peter come?", "Zal Peter komen?"},
      // "does" and "did" are the do-auxiliary: not written, "did" gives its
      // verb the past, and a noun/verb word after the subject is the verb.
      {"Does he walk?", "Loopt hij?"},
      {"Does the dog walk?", "Loopt de hond?"},
      {"Did she come?", "Kwam zij?"},
      {"Did the man work?", "Werkte de man?"},
      {"Where did she go?", "Waar ging zij?"},
      {"Do you want to come?", "Wilt u komen?"},
      {"He does his work.", "Hij doet zijn werk."},
      // "did not" keeps the past on its verb.
      {"They did not work.", "Zij werkten niet."},
      {"He didn't sleep.", "Hij sliep niet."},
      {"She did not buy a car.", "Zij kocht geen auto."},
      {"They did not go to the city.", "Zij gingen niet naar de stad."},
      {"We do not work.", "Wij werken niet."},
      // A predicative adjective before a comma takes no noun of the next
      // clause; adjectives in a row still go with their noun.
      {"Because the shop was closed, we went home.", "Omdat de winkel dicht was, gingen wij naar huis."},
      {"When the weather is cold, we stay at home.", "Als het weer koud is, blijven wij thuis."},
      {"He has a big, old house.", "Hij heeft een groot, oud huis."},
      // "that" before a subject pronoun is the conjunction; a subordinate
      // clause ends in its finite verb and that verb's own group, and the
      // main clause after it inverts.
      {"I know that he has eaten the apple.", "Ik weet dat hij de appel heeft gegeten."},
      {"I know that he can read the book.", "Ik weet dat hij het boek kan lezen."},
      {"He says that he has gone to the city.", "Hij zegt dat hij naar de stad is gegaan."},
      {"Because she has worked, she sleeps.", "Omdat zij heeft gewerkt, slaapt zij."},
      {"If he can come, we stay at home.", "Als hij kan komen, blijven wij thuis."},
      // "try" and its like take "te" without "om"; a purpose keeps "om".
      {"I try to sleep.", "Ik probeer te slapen."},
      {"He tries to read the book.", "Hij probeert het boek te lezen."},
      {"It begins to rain.", "Het begint te regenen."},
      {"I go to the market to buy bread.", "Ik ga naar de markt om brood te kopen."},
      // A time on the clock takes "om"; a sentence opened by a preposition
      // and a time noun puts its verb second.
      {"We leave at ten o'clock.", "Wij vertrekken om tien uur."},
      {"She is at home.", "Zij is thuis."},
      {"On Monday we work.", "Op maandag werken wij."},
      {"On Monday my brother comes.", "Op maandag komt mijn broer."},
      {"At three o'clock they come.", "Om drie uur komen zij."},
      // A unit of money stays singular after a number.
      {"The bill was 42.50 euros.", "De rekening was 42,50 euro."},
      {"I pay ten euros.", "Ik betaal tien euro."},
      {"The euros are in the bank.", "De euro's zijn in de bank."},
      // "leave" with an object is "verlaten", without one "vertrekken".
      {"She left the city.", "Zij verliet de stad."},
      {"He leaves the room.", "Hij verlaat de kamer."},
      {"She has left the house.", "Zij heeft het huis verlaten."},
      {"They leave.", "Zij vertrekken."},
      // An opening base form that is also its participle is the imperative.
      {"Come here!", "Kom hier!"},
      {"Come with me.", "Kom met mij."},
      // A name's possessive: the noun takes the article, the name its
      // capital, also at the sentence start.
      {"John's car is red.", "De auto van John is rood."},
      {"I see John's car.", "Ik zie de auto van John."},
      {"Anna's house is big.", "Het huis van Anna is groot."},
      {"I go to John's house.", "Ik ga naar het huis van John."},
      {"We walk to Peter's car.", "Wij lopen naar de auto van Peter."},
      // A verb moved to the front of a question leaves its fixed
      // preposition before the object.
      {"Does she like the cat?", "Houdt zij van de kat?"},
      {"Did they wait for the train?", "Wachtten zij op de trein?"},
      {"Does he look at the house?", "Kijkt hij naar het huis?"},
      // A question's copula before an adjective is its only verb.
      {"Is the shop open?", "Is de winkel open?"},
      {"Is the door closed?", "Is de deur dicht?"},
      // Fixed expressions of the dictionary.
      {"Good morning.", "Goedemorgen."},
      {"This evening we eat fish.", "Vanavond eten wij vis."},
      {"It rained all day.", "Het regende de hele dag."},
      {"The man asked a question.", "De man stelde een vraag."},
      // An instruction after an opening's comma addresses the reader with
      // "u" (an opening phrase loses its comma); a second one after "and"
      // shares it, one after "and then" takes its own; "see" and a list in
      // brackets keep the imperative.
      {"In the dialog, select the file.", "In het dialoogvenster selecteert u het bestand."},
      {"If you are ready, press the button.", "Als u klaar bent, drukt u op de knop."},
      {"To install it, type the command and press Enter.",
       "Om het te installeren, typt u de opdracht en drukt op Enter."},
      {"If it fails, select the file and then press Enter.",
       "Als het mislukt, selecteert u het bestand en dan drukt u op Enter."},
      {"If you would like to use sudo, set the option.", "Als u graag sudo zou gebruiken, stelt u de optie in."},
      {"For more information, see the manual.", "Voor meer informatie, zie de handleiding."},
      // A non-Latin word is no capitalised name that takes an article.
      {"Second one, with \x7F"
       "65E5\x7F"
       "672C words.",
       "Tweede, met \x7F"
       "65E5\x7F"
       "672C woorden."},
  };
  for (const Case& c : cases) {
    const std::string got = Translate(c.english);
    EXPECT_EQ(got.substr(0, std::strlen(c.dutch)), c.dutch) << c.english << " gave " << got;
  }
}

}  // namespace
