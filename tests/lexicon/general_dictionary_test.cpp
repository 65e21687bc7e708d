// The shipped English-to-Dutch general dictionary, DIC/gen_EH.dic and its
// index, as the build installs it: the files are sound, every record reads,
// and the codes of the Dutch entries give the real Dutch forms through the
// shipped inflection and particle tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dictionary/article_coding.h"
#include "core/dictionary/inflection_tables.h"
#include "dictionary/file_probe.h"

namespace {

using zr::TArticle;
using zr::TArticleEntry;
using zr::test::ReadBinaryFile;

constexpr std::uint8_t kEnglishToDutch = 0;

const std::string kDictionary = std::string(ZR_DIST) + "/DIC/gen_EH.dic";
const std::string kIndex = std::string(ZR_DIST) + "/DIC/gen_EH.NDI";

std::string Text(const TArticleEntry& e) { return std::string(e.Text.view()); }
std::string Code(const zr::ShortString<2>& c) { return std::string(c.view()); }

std::vector<TArticleEntry> Entries(const TArticle& a) {
  std::vector<TArticleEntry> out;
  for (int i = 1; i <= a.EntryCount; ++i) out.push_back(a.Entries[i]);
  return out;
}

// The whole dictionary read once: each key with its head records.
class GeneralDictionary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dic_ = new std::vector<std::uint8_t>(ReadBinaryFile(kDictionary));
    ndi_ = new std::vector<std::uint8_t>(ReadBinaryFile(kIndex));
    index_ = new zr::test::IndexView(zr::test::InspectIndex(*ndi_));
    records_ = new std::map<std::string, zr::test::RecordView>;
    for (const auto& leaf : index_->leaves)
      for (const auto& entry : leaf.entries)
        (*records_)[entry.key] = zr::test::ReadRecord(*dic_, entry.value, kEnglishToDutch);
  }
  static void TearDownTestSuite() {
    delete dic_;
    delete ndi_;
    delete index_;
    delete records_;
  }

  static const zr::test::RecordView& Record(const std::string& key) {
    const auto it = records_->find(key);
    if (it == records_->end()) throw std::runtime_error("no key " + key);
    return it->second;
  }

  // Every Dutch article of the dictionary: the translations of every head
  // record and of every expression.
  template <typename F>
  static void ForEachTranslation(F f) {
    for (const auto& [key, record] : *records_)
      for (const auto& head : record.heads) {
        for (const auto& t : head.translations) f(key, t);
        for (const auto& g : head.groups)
          for (const auto& t : g.translations) f(key, t);
      }
  }

  static std::vector<std::uint8_t>* dic_;
  static std::vector<std::uint8_t>* ndi_;
  static zr::test::IndexView* index_;
  static std::map<std::string, zr::test::RecordView>* records_;
};

std::vector<std::uint8_t>* GeneralDictionary::dic_ = nullptr;
std::vector<std::uint8_t>* GeneralDictionary::ndi_ = nullptr;
zr::test::IndexView* GeneralDictionary::index_ = nullptr;
std::map<std::string, zr::test::RecordView>* GeneralDictionary::records_ = nullptr;

TEST_F(GeneralDictionary, IndexIsSoundAndEveryKeyReadsAsTheTokenizerDeliversIt) {
  EXPECT_TRUE(index_->problems.empty()) << index_->problems.front();
  EXPECT_GE(records_->size(), 600u);
  for (const auto& [key, record] : *records_) {
    EXPECT_EQ(record.key, key);
    EXPECT_FALSE(record.heads.empty()) << key;
    for (char c : key) {
      EXPECT_FALSE(c >= 'A' && c <= 'Z') << key << ": keys are lower case";
      EXPECT_NE(c, ' ') << key;
    }
    for (const auto& head : record.heads)
      EXPECT_FALSE(head.translations.empty() && head.groups.empty()) << key << ": a reading with nothing in it";
  }
}

// The analysis finds an inflected word's stem among the keys that begin it,
// looked for in the word's own leaf, longest first.
TEST_F(GeneralDictionary, InflectedWordsFindTheKeysThatBeginThem) {
  const struct {
    const char* word;
    std::vector<std::string> keys;
  } cases[] = {
      {"walks", {"walk"}},         {"dogs", {"dog", "do"}},
      {"thicker", {"thick"}},      {"being", {"be"}},
      {"going", {"go"}},           {"quickly", {"quickly", "quick"}},
      {"its", {"its", "it", "i"}}, {"happiest", {}},  // "happy" does not begin it: forms are derived
      {"churches", {"church"}},    {"zqxj", {}},      // no key begins it, whatever the dictionary holds
  };
  for (const auto& c : cases) {
    std::vector<std::string> keys;
    for (const auto& hit : zr::test::FindPrefixKeys(*ndi_, c.word)) keys.emplace_back(c.word, hit.length);
    EXPECT_EQ(keys, c.keys) << c.word;
  }
}

TEST_F(GeneralDictionary, EntriesCarryTheCodesTheAnalysisReads) {
  // dog: a masculine animate noun with the plural letter D ("honden")
  const auto dog = Entries(Record("dog").heads.at(0).translations.at(0));
  ASSERT_EQ(dog.size(), 1u);
  EXPECT_EQ(Text(dog[0]), "hond");
  EXPECT_EQ(dog[0].GrammarChar, 'n');
  EXPECT_EQ(dog[0].ParticleNumber, '1');
  EXPECT_EQ(dog[0].FeatureChars[1], 'a');
  EXPECT_EQ(dog[0].FeatureChars[3], 'D');

  // the: both Dutch articles
  const auto& the = Record("the").heads.at(0).translations;
  ASSERT_EQ(the.size(), 2u);
  EXPECT_EQ(Text(the[0].Entries[1]), "de");
  EXPECT_EQ(Text(the[1].Entries[1]), "het");
  EXPECT_EQ(the[1].Entries[1].GrammarChar, 't');

  // stay: the strong verb of the stem-change example
  const auto stay = Entries(Record("stay").heads.at(0).translations.at(0));
  EXPECT_EQ(Text(stay[0]), "blijv");
  EXPECT_EQ(stay[0].FeatureChars[2], 'S');
  EXPECT_EQ(stay[0].FeatureChars[4], 73);
  EXPECT_EQ(Code(stay[0].EntryCode1), "01");
  EXPECT_EQ(Code(stay[0].EntryCode2), std::string("\x03\x67", 2));  // position 3, record 103

  // be: "zijn" and the passive auxiliary "worden"
  const auto& be = Record("be").heads.at(0).translations;
  ASSERT_EQ(be.size(), 2u);
  EXPECT_EQ(Text(be[0].Entries[1]), "zijn");
  EXPECT_EQ(be[0].Entries[1].FeatureChars[2], 's');
  EXPECT_EQ(be[1].Entries[1].FeatureChars[2], 'w');

  // i: the first person, marked as a person
  const auto i = Entries(Record("i").heads.at(0).translations.at(0));
  EXPECT_EQ(Text(i[0]), "ik");
  EXPECT_EQ(i[0].ParticleNumber, '5');

  // thick: the adjective of the comparative example, degree bits "er" and "st"
  const auto thick = Entries(Record("thick").heads.at(0).translations.at(0));
  EXPECT_EQ(Text(thick[0]), "dik");
  EXPECT_EQ(thick[0].GrammarChar, 'a');
  EXPECT_EQ(thick[0].FeatureChars[1], 5);

  // London: a place name (header mark 0xA3)
  const auto& london = Record("london").heads.at(0).translations.at(0);
  EXPECT_EQ(london.HeaderCodes[2], 0xA3);
  EXPECT_EQ(Text(london.Entries[1]), "Londen");
}

TEST_F(GeneralDictionary, ExpressionsHoldTheirFurtherWordsAndTranslations) {
  const struct {
    const char* key;
    const char* words;
    std::vector<std::string> dutch;
  } cases[] = {
      {"look", "after", {"zorg", "voor"}}, {"look", "at", {"kijk", "naar"}}, {"do", "not", {"niet"}},
      {"in", "front of", {"voor"}},        {"a", "lot of", {"veel"}},        {"of", "course", {"natuurlijk"}},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const auto& head : Record(c.key).heads)
      for (const auto& group : head.groups) {
        std::string words;
        for (const auto& e : Entries(group.words)) words += (words.empty() ? "" : " ") + Text(e);
        if (words != c.words) continue;
        found = true;
        ASSERT_FALSE(group.translations.empty()) << c.key << " " << c.words;
        std::vector<std::string> dutch;
        for (const auto& e : Entries(group.translations[0])) dutch.push_back(Text(e));
        EXPECT_EQ(dutch, c.dutch) << c.key << " " << c.words;
      }
    EXPECT_TRUE(found) << c.key << " " << c.words;
  }
}

// The core's inflection and particle tables, loaded from the files the build
// compiled into the library.
class DutchForms : public GeneralDictionary {
 protected:
  static void SetUpTestSuite() {
    GeneralDictionary::SetUpTestSuite();
    inflection_ = new std::vector<std::uint8_t>(ReadBinaryFile(std::string(ZR_GENERATED) + "/rcdata54.bin"));
    ASSERT_TRUE(zr::LoadInflectionTable(inflection_->data(), inflection_->size()));
    const auto particles = ReadBinaryFile(std::string(ZR_GENERATED) + "/rcdata53.bin");
    particles_ = zr::MakeParticleTable(particles.data(), particles.size()).release();
  }
  static void TearDownTestSuite() {
    delete particles_;
    delete inflection_;
    GeneralDictionary::TearDownTestSuite();
  }

  static std::string Form(const TArticleEntry& e, int form) {
    zr::Str255 out;
    zr::StemChange(e.Text.view(), e.EntryCode2, form, out, 4);
    return std::string(out.view());
  }

  static std::string Particle(const TArticleEntry& e) { return std::string(particles_->SlotText(e.ParticleNumber)); }

  // The six forms the Dutch generation makes of a verb entry: infinitive,
  // first and third person present, past singular and plural, participle.
  static std::vector<std::string> VerbForms(const TArticleEntry& e) {
    static const char* const past_singular[] = {"", "de", "t", "te"};
    static const char* const past_plural[] = {"den", "en", "ten", ""};
    static const char* const participle_ending[] = {"", "d", "en", "t"};
    static const std::string doubled = "bdfgklmnprst";
    const std::uint8_t f4 = e.FeatureChars[4];
    const std::string code1 = Code(e.EntryCode1);
    std::string infinitive = Text(e);
    if (code1 == "02") {
      infinitive += "an";
    } else if (code1 >= "11" && code1 <= "22") {
      infinitive += doubled[static_cast<std::size_t>(std::stoi(code1) - 11)];
      infinitive += "en";
    } else if (!code1.empty()) {
      infinitive += "en";
    }
    std::string participle = Form(e, 5) + participle_ending[(f4 >> 5) & 3];
    if (f4 < 128) participle = (participle[0] == 'e' ? "ge\xEB" + participle.substr(1) : "ge" + participle);
    return {Particle(e) + infinitive,
            Form(e, 1),
            Form(e, 2) + (f4 & 1 ? "t" : ""),
            Form(e, 3) + past_singular[(f4 >> 1) & 3],
            Form(e, 4) + past_plural[(f4 >> 3) & 3],
            Particle(e) + participle};
  }

  static std::vector<std::uint8_t>* inflection_;
  static zr::TParticleTable* particles_;
};

std::vector<std::uint8_t>* DutchForms::inflection_ = nullptr;
zr::TParticleTable* DutchForms::particles_ = nullptr;

TEST_F(DutchForms, VerbCodesGiveTheRealConjugation) {
  const struct {
    const char* key;
    std::vector<std::string> forms;
  } cases[] = {
      {"work", {"werken", "werk", "werkt", "werkte", "werkten", "gewerkt"}},
      {"stay", {"blijven", "blijf", "blijft", "bleef", "bleven", "gebleven"}},
      {"go", {"gaan", "ga", "gaat", "ging", "gingen", "gegaan"}},
      {"have", {"hebben", "heb", "hebt", "had", "hadden", "gehad"}},
      {"do", {"doen", "doe", "doet", "deed", "deden", "gedaan"}},
      {"make", {"maken", "maak", "maakt", "maakte", "maakten", "gemaakt"}},
      {"write", {"schrijven", "schrijf", "schrijft", "schreef", "schreven", "geschreven"}},
      {"begin", {"beginnen", "begin", "begint", "begon", "begonnen", "begonnen"}},
      {"tell", {"vertellen", "vertel", "vertelt", "vertelde", "vertelden", "verteld"}},
      {"ask", {"vragen", "vraag", "vraagt", "vroeg", "vroegen", "gevraagd"}},
      {"bring", {"brengen", "breng", "brengt", "bracht", "brachten", "gebracht"}},
      {"end", {"eindigen", "eindig", "eindigt", "eindigde", "eindigden", "ge\xEBindigd"}},
      {"arrive", {"aankomen", "kom", "komt", "kwam", "kwamen", "aangekomen"}},
      {"tidy", {"opruimen", "ruim", "ruimt", "ruimde", "ruimden", "opgeruimd"}},
  };
  for (const auto& c : cases) {
    const auto& entry = Record(c.key).heads.at(0).translations.at(0).Entries[1];
    EXPECT_EQ(VerbForms(entry), c.forms) << c.key;
  }
}

TEST_F(DutchForms, NounAndAdjectiveStemChangesGiveTheRealForms) {
  // Form 1 of a noun is its stem before the plural ending; of an adjective,
  // its stem before an inflection ending.
  const struct {
    const char* key;
    const char* stem;
  } cases[] = {{"city", "sted"}, {"house", "huiz"}, {"year", "jar"}, {"letter", "briev"},
               {"big", "grot"},  {"high", "hog"},   {"dog", "hond"}, {"cheap", "goedkop"}};
  for (const auto& c : cases) {
    const auto& entry = Record(c.key).heads.at(0).translations.at(0).Entries[1];
    EXPECT_EQ(Form(entry, 1), c.stem) << c.key;
  }
}

// Every stem change and particle that an entry names exists in the tables
// and fits the entry's text: a record that replaces nothing, a position past
// the text or an empty particle slot would silently change nothing.
TEST_F(DutchForms, EveryNamedRecordAndParticleExists) {
  static const std::set<char> kinds = {0, 'h', 'H', 'S', '&', 's', 'w', 'm', 'a'};
  int changes = 0;
  ForEachTranslation([&](const std::string& key, const TArticle& t) {
    for (const auto& e : Entries(t)) {
      if (!e.EntryCode2.Empty()) {
        unsigned position = 0;
        unsigned record = 0;
        ASSERT_TRUE(zr::DecodeEntryCode2(e.EntryCode2, position, record)) << key;
        const unsigned replaced = zr::InflectionReplacedCount(record);
        EXPECT_GE(replaced, 1u) << key << ": record " << record << " is not in use";
        EXPECT_GE(position, 1u) << key;
        EXPECT_LE(position + replaced - 1, e.Text.Length()) << key << ": " << Text(e);
        bool changes_a_form = false;
        for (int form = 1; form <= zr::kInflectionFormCount; ++form)
          changes_a_form = changes_a_form || Form(e, form) != Text(e);
        EXPECT_TRUE(changes_a_form) << key << ": " << Text(e);
        ++changes;
      }
      if (e.GrammarChar == 'v') {
        EXPECT_TRUE(kinds.count(static_cast<char>(e.FeatureChars[2]))) << key << ": kind " << e.FeatureChars[2];
        if (e.ParticleNumber != 0) {
          EXPECT_FALSE(particles_->IsEmptySlot(e.ParticleNumber)) << key;
          EXPECT_EQ(e.FeatureChars[1], 't') << key << ": a separable verb has its particle placeholder";
        }
      }
      if (e.GrammarChar == 'p') {
        EXPECT_TRUE(e.ParticleNumber >= '1' && e.ParticleNumber <= '7') << key << ": a case digit";
      }
      if (e.GrammarChar == 'n' && e.FeatureChars[3] != 0) {
        const char letter = static_cast<char>(e.FeatureChars[3]);
        EXPECT_TRUE((letter >= 'A' && letter <= 'Z') || letter == 'a') << key << ": plural letter " << letter;
      }
    }
  });
  EXPECT_GT(changes, 100);
}

}  // namespace
