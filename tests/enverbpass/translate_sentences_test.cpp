// English to Dutch through the whole core: the installed libzeroruv.so,
// loaded with dlopen, over the installation's general dictionary. Simple
// sentences come out with their Dutch verb forms, articles and word order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/api/zeroruv.h"
#include "platform/memory.h"
#include "support/loaded_core.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class TranslateSentences : public ::testing::Test {
 protected:
  TranslateSentences() {
    for (const char* name : {"gen_EH.dic", "gen_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / name, dir_.path() / name);
    }
    const std::string names = dir_.Native("gen_") + '\0' + '\0';
    opened_ = core_.init(0, names.c_str(), 0, 0, 0, 0, nullptr, 0);
  }
  ~TranslateSentences() override { core_.close(); }

  // The text in the ANSI code page through TranslateMem; the status in
  // status_.
  std::string Translate(const std::string& text) {
    platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(platform::GlobalLock(input), text.c_str(), text.size() + 1);
    platform::GlobalUnlock(input);
    platform::HGLOBAL output = nullptr;
    status_ = core_.mem(ZrFormatText, input, &output);
    platform::GlobalFree(input);
    if (output == nullptr) return "<no output>";
    const auto* p = static_cast<const char*>(platform::GlobalLock(output));
    std::string result(p, strnlen(p, platform::GlobalSize(output)));
    platform::GlobalUnlock(output);
    platform::GlobalFree(output);
    return result;
  }

  zr_test::LoadedCore& core_ = zr_test::TheLoadedCore();
  zr_test::ScratchFolder dir_{"enverbpass"};
  std::uint32_t opened_ = 0;
  std::uint32_t status_ = 0;
};

TEST_F(TranslateSentences, VerbGroupsAndWordOrderOfSimpleSentences) {
  ASSERT_EQ(opened_, StatusOk);
  struct Case {
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      // Present and past forms by the subject; "het" before a neuter noun.
      {"He walks to the station.", "Hij loopt naar het station."},
      {"We walk to the station.", "Wij lopen naar het station."},
      {"She buys a newspaper.", "Zij koopt een krant."},
      {"She smiled.", "Zij glimlachte."},
      {"They drove through the small villages.", "Zij reden door de kleine dorpen."},
      {"The children were sleeping.", "De kinderen sliepen."},
      // Adjectives and plurals before and as the noun.
      {"The old man walks to the house.", "De oude man loopt naar het huis."},
      {"He has a new car.", "Hij heeft een nieuwe auto."},
      // "not" after a modal goes into the article.
      {"She will not buy a car.", "Zij zal geen auto kopen."},
      // The verb second after an opening adverb.
      {"Yesterday the weather was terrible.", "Gisteren was het weer verschrikkelijk."},
      {"Then she waits.", "Dan wacht zij."},
      // The possessor after its noun.
      {"The man's dog sleeps.", "De hond van de man slaapt."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(c.english), c.dutch) << c.english;
    EXPECT_EQ(status_, StatusOk) << c.english;
  }
}

TEST_F(TranslateSentences, StatesPassiveQuestionsAndPoliteImperatives) {
  ASSERT_EQ(opened_, StatusOk);
  struct Case {
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      // "be hungry" is "honger hebben": the verb agrees, the noun is negated
      // with "geen" and stands before a verb that closes its clause.
      {"I am hungry.", "Ik heb honger."},
      {"The children were thirsty.", "De kinderen hadden dorst."},
      {"She is not hungry.", "Zij heeft geen honger."},
      {"Are you hungry?", "Hebt u honger?"},
      {"I know that she is hungry.", "Ik weet dat zij honger heeft."},
      {"She will be hungry.", "Zij zal honger hebben."},
      // A past passive question opens with "werd"; the participle closes it.
      {"Was the letter written?", "Werd de brief geschreven?"},
      {"Was the bridge built in 1850?", "Werd de brug in 1850 gebouwd?"},
      {"When was she born?", "Wanneer werd zij geboren?"},
      // A regular participle with an adjective reading stays the state.
      {"Was the door closed?", "Was de deur dicht?"},
      {"She was born in 1980.", "Zij werd in 1980 geboren."},
      // "please" follows the imperative that opens the sentence.
      {"Please wait.", "Wacht alstublieft."},
      {"Please come here.", "Kom alstublieft hier."},
      {"Please help me.", "Help mij alstublieft."},
      // A verb that opens a question without a subject stays the imperative.
      {"Come here?", "Kom hier?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(c.english), c.dutch) << c.english;
    EXPECT_EQ(status_, StatusOk) << c.english;
  }
}

// "will" before a verb no dictionary knows is still the future, not
// "willen"; the unknown verb stays as typed.
TEST_F(TranslateSentences, WillBeforeAnUnknownVerbIsTheFuture) {
  ASSERT_EQ(opened_, StatusOk);
  EXPECT_EQ(Translate("The packages will linger."), "De pakketten zullen linger.");
  EXPECT_EQ(Translate("Aptitude will frobnicate."), "Aptitude zal frobnicate.");
}

TEST_F(TranslateSentences, MeasuresClockTimesAndVerbSecondAfterAnAdverb) {
  ASSERT_EQ(opened_, StatusOk);
  struct Case {
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      // A measure takes its contents without "van".
      {"She buys a cup of coffee.", "Zij koopt een kopje koffie."},
      {"He drinks two cups of tea.", "Hij drinkt twee kopjes thee."},
      {"The cup is on the table.", "Het kopje is op de tafel."},
      // "at" before a clock time is "om", and the verb comes second after it.
      {"At 7:30 her brother came to the station.", "Om 7:30 kwam haar broer naar het station."},
      {"We eat at 19:05.", "Wij eten om 19:05."},
      // The verb second after an adverb that opens a sentence or a clause
      // joined by "and"; the verb's fixed preposition stays before its object.
      {"Then she waits for the train.", "Dan wacht zij op de trein."},
      {"She buys a newspaper, and then she waits for the train.", "Zij koopt een krant, en dan wacht zij op de trein."},
      {"I eat and then I sleep.", "Ik eet en dan slaap ik."},
      // The copula after a modal closes the clause like any infinitive.
      {"She will be happy.", "Zij zal gelukkig zijn."},
      {"She can be at home.", "Zij kan thuis zijn."},
      {"He must not be late.", "Hij mag niet laat zijn."},
      {"I have to be in Amsterdam.", "Ik moet in Amsterdam zijn."},
      {"The house will be built.", "Het huis zal gebouwd worden."},
      // "not" before the adverb that closes a fixed translation.
      {"She does not mind.", "Zij vindt het niet erg."},
      // After a quotation the verb of saying comes before its subject.
      {"\"Yes,\" she said.", "\"Ja,\" zei zij."},
      {"\"Come here!\" Anna shouted.", "\"Kom hier!\" riep Anna."},
      {"\"Do you want to come?\" he asked.", "\"Wilt u komen?\" vroeg hij."},
      {"He asked.", "Hij vroeg."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(c.english), c.dutch) << c.english;
    EXPECT_EQ(status_, StatusOk) << c.english;
  }
}

// The sample text through engine-host, as a person runs it: nothing is
// lost and the sentences read in Dutch order.
TEST(TranslateSample, EverySentenceOfTheSampleIsTranslated) {
  std::ifstream in(ZR_SAMPLE_TEXT, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string sample = read.str();
  ASSERT_FALSE(sample.empty());

  zr_test::ScratchFolder dir("enverbpass-host");
  const std::string input = dir.Write("input.txt", sample);
  const std::string output = dir.Native("output.txt");
  const std::string command = std::string("'") + ZR_DIST + "/engine-host' '" + input + "' -o '" + output + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream out(output, std::ios::binary);
  std::stringstream written;
  written << out.rdbuf();
  const std::string dutch = written.str();

  // Paragraphs, sentence ends, quotes and numbers are all there ("42.50" is
  // written "42,50").
  const auto count = [](const std::string& text, std::string_view chars) {
    return std::count_if(text.begin(), text.end(), [&](char c) { return chars.find(c) != std::string_view::npos; });
  };
  for (const std::string_view chars : {"\n", "!", "?", ":", "\"", ".,"}) {
    EXPECT_EQ(count(dutch, chars), count(sample, chars)) << chars << " in:\n" << dutch;
  }
  for (const char* kept : {"7:30", "42,50", "Anna", "Amsterdam"}) {
    EXPECT_NE(dutch.find(kept), std::string::npos) << kept << " in:\n" << dutch;
  }
  for (const char* built :
       {"Elke ochtend loopt Anna naar het oude station", "Gisteren was het weer verschrikkelijk.",
        "zij leest het nieuws", "Zij glimlachte en zei", "Zij reden door de kleine dorpen",
        "'s Avonds aten zij vis en brood", "de gelukkigste dag van de week!",
        "een kopje koffie, en dan wacht zij op de trein", "Om 7:30 kwam haar broer", "maar zij vindt het niet erg",
        "Ik moet in Amsterdam voor tien uur zijn.", "\"Wilt u met mij komen?\" vroeg hij."}) {
    EXPECT_NE(dutch.find(built), std::string::npos) << built << " in:\n" << dutch;
  }
}

}  // namespace
