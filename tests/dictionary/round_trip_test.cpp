// Round trip: a generated source of several hundred keys, built by the
// dictbuild program, read back entry by entry through the index and the
// core's article decoding with every code intact. dictbuild's encoder and the
// core's packer are written independently; they must agree byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dictionary/article_coding.h"
#include "core/dictionary/dictionary_set.h"
#include "dictionary/core_dictionary.h"
#include "dictionary/file_probe.h"
#include "tools/dictbuild/build.h"
#include "lib/dictwriter/encoder.h"

namespace {

using dictbuild::Article;
using dictbuild::Codes;
using dictbuild::Entry;
using dictbuild::Expression;
using dictbuild::KeyRecord;
using dictbuild::Reading;

// Deterministic source of keys, codes and articles for the tests below; std::mt19937 is fully
// specified, so one seed always yields the same dictionary. Below(n) needs n above zero.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  std::size_t Below(std::size_t n) { return rng_() % n; }
  bool Chance(std::size_t percent) { return Below(100) < percent; }

  // Zero half the time, otherwise 1 to 255: Below(255) gives 0 to 254, and the added 1 keeps a
  // zero out of that branch.
  std::uint8_t CodeByte() { return Chance(50) ? 0 : static_cast<std::uint8_t>(1 + Below(255)); }

  // Every one of the six bytes is drawn, and each of the two codes is independently either exactly
  // two characters or empty. RenderCodes relies on that length of two.
  Codes MakeCodes() {
    Codes c;
    for (auto& b : c.bytes) b = CodeByte();
    if (Chance(50)) c.code1 = {static_cast<char>(Below(256)), static_cast<char>(Below(256))};
    if (Chance(30)) c.code2 = {static_cast<char>(Below(256)), static_cast<char>(Below(256))};
    return c;
  }

  // Letters mostly, with characters outside the text code's alphabet.
  std::string Text(std::size_t max_len = 29) {
    // Repeats weight the letters, so e, a and t come up three times as often as j. A text is 1 to
    // max_len characters; with the default, Below(29) gives 0 to 28, so 1 to 29.
    static const std::string pool = "eeeaaatttiiirrnnoosslcudpmhgbfyvwkxzqj'-,ABCLMZ0123\xEB\xE9\xFC\xE7";
    std::string t;
    const std::size_t n = 1 + Below(max_len);
    for (std::size_t i = 0; i < n; ++i) t += pool[Below(pool.size())];
    return t;
  }

  // One to four of the sixteen syllables, so 1 to 12 lowercase letters. No syllable ends in z or
  // holds "zz", so a generated word never contains "zz".
  std::string Word() {
    static const char* const syllables[] = {"ka", "lo", "mi", "ne", "ru",  "sa", "to", "vi",
                                            "wa", "ze", "br", "st", "ing", "ed", "er", "o"};
    std::string w;
    const std::size_t n = 1 + Below(4);
    for (std::size_t i = 0; i < n; ++i) w += syllables[Below(16)];
    return w;
  }

  // Each of the three headers is non-zero one time in five. An article has 1 to max_entries
  // entries, with syllable words when lower_words is set and mixed-alphabet text otherwise.
  Article MakeArticle(std::size_t max_entries, bool lower_words) {
    Article a;
    for (auto& h : a.headers) h = Chance(20) ? static_cast<std::uint8_t>(1 + Below(255)) : 0;
    const std::size_t n = 1 + Below(max_entries);
    for (std::size_t i = 0; i < n; ++i) a.entries.push_back({lower_words ? Word() : Text(), MakeCodes()});
    return a;
  }

  // A key gets one to three readings, each with zero to three translations of up to eight entries.
  KeyRecord MakeKey(const std::string& key) {
    KeyRecord k;
    k.key = key;
    const std::size_t readings = 1 + Below(3);
    for (std::size_t r = 0; r < readings; ++r) {
      Reading reading;
      reading.head = MakeCodes();
      const std::size_t translations = Below(4);
      for (std::size_t t = 0; t < translations; ++t) reading.translations.push_back(MakeArticle(8, false));
      // Marked expressions come first, the plain ones sorted by their words:
      // the order dictbuild stores and the analysers rely on.
      std::map<std::string, Expression> plain;
      std::vector<Expression> marked;
      // Four readings in ten get one to four expressions; the first may have up to eight words,
      // the later ones up to three.
      const std::size_t expressions = Chance(40) ? 1 + Below(4) : 0;
      for (std::size_t x = 0; x < expressions; ++x) {
        Expression e;
        e.words = MakeArticle(x == 0 ? 8 : 3, true);
        const std::size_t members = Below(3);
        for (std::size_t m = 0; m < members; ++m) e.translations.push_back(MakeArticle(4, false));
        // A random third header that is already '*' or '&' makes the expression marked, and '&' is
        // then rewritten to '*'. A plain expression whose joined words equal an earlier one's is
        // dropped, because emplace keeps the first.
        if (e.words.headers[2] == '*' || e.words.headers[2] == '&' || Chance(15)) {
          e.words.headers[2] = '*';
          marked.push_back(std::move(e));
        } else {
          std::string joined;
          for (const Entry& w : e.words.entries) joined += (joined.empty() ? "" : " ") + w.text;
          plain.emplace(joined, std::move(e));
        }
      }
      // Marked expressions keep the order they were made in; the plain ones follow in std::map
      // order, a byte-wise comparison of the joined words.
      reading.expressions = std::move(marked);
      for (auto& [joined, e] : plain) reading.expressions.push_back(std::move(e));
      k.readings.push_back(std::move(reading));
    }
    return k;
  }

 private:
  std::mt19937 rng_;
};

// 0 is written "-", any other byte "#" and its number: 65 becomes "#65".
std::string ByteToken(std::uint8_t b) { return b == 0 ? "-" : "#" + std::to_string(b); }

// Layout: "[b0 | b1 | b2 b3 b4 b5 | code1 | code2]". With bytes {0,7,0,0,0,0} and no codes, the
// result is "[- | #7 | - - - - | - | -]". Each code is written as the numbers of its two bytes.
std::string RenderCodes(const Codes& c) {
  std::string s = "[" + ByteToken(c.bytes[0]) + " | " + ByteToken(c.bytes[1]) + " |";
  for (int i = 2; i < 6; ++i) s += " " + ByteToken(c.bytes[i]);
  auto code = [](const std::string& v) {
    return v.empty() ? std::string("-")
                     : "#" + std::to_string(static_cast<std::uint8_t>(v[0])) + "#" +
                           std::to_string(static_cast<std::uint8_t>(v[1]));
  };
  return s + " | " + code(c.code1) + " | " + code(c.code2) + "]";
}

// Only non-zero headers are written, numbered from 1, for example " h2=#42". Each piece starts
// with a blank so it can follow the "translation" or "expression" word directly.
std::string RenderArticle(const Article& a) {
  std::string s;
  for (int h = 0; h < 3; ++h) {
    if (a.headers[h]) s += " h" + std::to_string(h + 1) + "=#" + std::to_string(a.headers[h]);
  }
  for (const Entry& e : a.entries) s += " \"" + dictbuild::ToUtf8(e.text) + "\" " + RenderCodes(e.codes);
  return s;
}

// The source text dictbuild reads. A capitalised key has its first letter raised by 0x20, which
// holds because keys are lowercase ASCII syllables. The tests still expect the lowercase key back
// from the files.
std::string Render(const std::vector<KeyRecord>& keys, const std::set<std::string>& capitalised) {
  std::string s = "# generated\ndirection HE\n";
  for (const KeyRecord& k : keys) {
    std::string written = k.key;
    if (capitalised.count(k.key)) written[0] = static_cast<char>(written[0] - 0x20);
    s += "key " + written + "\n";
    for (const Reading& r : k.readings) {
      s += "  reading " + RenderCodes(r.head) + "\n";
      for (const Article& t : r.translations) s += "    translation" + RenderArticle(t) + "\n";
      for (const Expression& x : r.expressions) {
        s += "    expression" + RenderArticle(x.words) + "\n";
        for (const Article& t : x.translations) s += "      translation" + RenderArticle(t) + "\n";
      }
    }
  }
  return s;
}

// Compares all six code bytes, indexed 0 to 5, and both codes as strings, so an empty code must
// come back empty.
void ExpectCodes(const zr::TArticleEntry& got, const Codes& want) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got.CodeByte(i), want.bytes[static_cast<std::size_t>(i)]) << "code byte " << i;
  EXPECT_EQ(got.EntryCode1.str(), want.code1);
  EXPECT_EQ(got.EntryCode2.str(), want.code2);
}

// The core article counts from 1: HeaderCodes[1..3] match headers[0..2], and Entries[i+1] matches
// entries[i]. A count mismatch returns from this helper only, not from the test.
void ExpectArticle(const zr::TArticle& got, const Article& want) {
  ASSERT_EQ(got.EntryCount, want.entries.size());
  for (int h = 1; h <= 3; ++h) EXPECT_EQ(got.HeaderCodes[h], want.headers[static_cast<std::size_t>(h - 1)]);
  for (std::size_t i = 0; i < want.entries.size(); ++i) {
    const zr::TArticleEntry& e = got.Entries[static_cast<long>(i) + 1];
    EXPECT_EQ(e.Text.str(), want.entries[i].text);
    ExpectCodes(e, want.entries[i].codes);
  }
}

// A generated source of several hundred keys (with their -s, -ed and -ing
// forms as keys of their own), built by the dictbuild program once for the
// tests below.
struct GeneratedDictionary {
  GeneratedDictionary() = default;
  // The moved-from object gets an empty dir, so its destructor leaves the folder that the new
  // owner now holds.
  GeneratedDictionary(GeneratedDictionary&& other) noexcept
      : keys(std::move(other.keys)), dir(std::exchange(other.dir, {})), base(std::move(other.base)) {}
  // Each test runs in a process of its own, possibly beside the others, so
  // each builds in a folder of its own and takes it away at the end.
  ~GeneratedDictionary() {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  std::vector<KeyRecord> keys;
  std::string dir;
  std::string base;  // the files are base + "HE.dic" and base + "HE.NDI"
};

// Built once per process on the first call, as a function-local static; both tests share the
// result.
const GeneratedDictionary& Generated() {
  static const GeneratedDictionary generated = [] {
    namespace fs = std::filesystem;
    GeneratedDictionary g;
    Generator gen(20240611);
    std::set<std::string> names;
    std::vector<std::string> order;
    // The loop stops only after a whole word's forms are tried, so the set ends with 420 to 423
    // names. insert().second keeps duplicates out of order, which records first appearance.
    while (names.size() < 420) {
      const std::string w = gen.Word();
      for (const std::string& form : {w, w + "s", w + "ed", w + "ing"}) {
        if (form.size() <= 40 && (form == w || gen.Chance(40)) && names.insert(form).second) order.push_back(form);
      }
    }
    std::set<std::string> capitalised;
    for (const std::string& name : order) {
      g.keys.push_back(gen.MakeKey(name));
      // The 5% draw comes after MakeKey for each name, so it is part of the seeded sequence;
      // moving it changes every later key.
      if (gen.Chance(5)) capitalised.insert(name);
    }
    // The process id keeps parallel test processes apart. An old folder with the same id is
    // removed first so no earlier output is read.
    const std::string dir = std::string(ZR_TEST_OUTPUT) + "/round_trip/" + std::to_string(getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    zr::test::WriteTextFile(dir + "/generated.src", Render(g.keys, capitalised));
    // std::system returns a wait status, decoded below with WIFEXITED and WEXITSTATUS. stderr goes
    // to a file so a failure shows dictbuild's message. EXPECT is used because ASSERT cannot
    // appear in a lambda that returns a value.
    const int status = std::system(("'" + std::string(ZR_DICTBUILD) + "' --quiet '" + dir + "/generated.src' '" + dir +
                                    "/gen_' 2>'" + dir + "/stderr.txt'")
                                       .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << std::ifstream(dir + "/stderr.txt").rdbuf();
    g.dir = dir;
    g.base = dir + "/gen_";
    return g;
  }();
  return generated;
}

TEST(DictionaryRoundTrip, EveryEntryAndCodeComesBackThroughTheIndex) {
  const std::vector<KeyRecord>& keys = Generated().keys;
  const auto dic = zr::test::ReadBinaryFile(Generated().base + "HE.dic");
  const auto ndi = zr::test::ReadBinaryFile(Generated().base + "HE.NDI");
  ASSERT_FALSE(ndi.empty());

  const zr::test::IndexView view = zr::test::InspectIndex(ndi);
  // Each broken page rule becomes a failure of its own instead of stopping the test.
  for (const std::string& p : view.problems) ADD_FAILURE() << p;
  EXPECT_GE(view.depth, 2u);  // leaves under an interior root
  EXPECT_GE(view.leaves.size(), 2u);

  std::size_t entries_checked = 0;
  for (const KeyRecord& want : keys) {
    SCOPED_TRACE(want.key);
    std::vector<std::uint16_t> path;
    // Hits come longest first, so the front hit is the key itself. Every leaf sits at one depth,
    // so the path visited is exactly depth pages long.
    const auto hits = zr::test::FindPrefixKeys(ndi, want.key, &path);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().length, want.key.size());
    EXPECT_EQ(path.size(), view.depth);
    const zr::test::RecordView got = zr::test::ReadRecord(dic, hits.front().address, 1);
    EXPECT_EQ(got.key, want.key);
    ASSERT_EQ(got.heads.size(), want.readings.size());
    for (std::size_t r = 0; r < want.readings.size(); ++r) {
      const Reading& wr = want.readings[r];
      const zr::test::HeadView& gr = got.heads[r];
      ExpectCodes(gr.head, wr.head);
      ASSERT_EQ(gr.translations.size(), wr.translations.size());
      for (std::size_t t = 0; t < wr.translations.size(); ++t) ExpectArticle(gr.translations[t], wr.translations[t]);
      ASSERT_EQ(gr.groups.size(), wr.expressions.size());
      for (std::size_t x = 0; x < wr.expressions.size(); ++x) {
        // Every stored expression group is expected to have kind 1.
        EXPECT_EQ(gr.groups[x].kind, 1);
        ExpectArticle(gr.groups[x].words, wr.expressions[x].words);
        ASSERT_EQ(gr.groups[x].translations.size(), wr.expressions[x].translations.size());
        for (std::size_t t = 0; t < wr.expressions[x].translations.size(); ++t) {
          ExpectArticle(gr.groups[x].translations[t], wr.expressions[x].translations[t]);
          // Only translation entries are counted, from expressions here and from readings below;
          // the floor of 1000 catches a source that came out too thin.
          entries_checked += wr.expressions[x].translations[t].entries.size();
        }
      }
      for (const Article& t : wr.translations) entries_checked += t.entries.size();
    }
  }
  EXPECT_GT(entries_checked, 1000u);

  // Every key that begins another key, or a word made from it, is found with
  // it: no leaf boundary hides a prefix key.
  for (const KeyRecord& word : keys) {
    // The key itself, key+"s", which may be a key in its own right, and key+"zz", which never is.
    // All three must list every key that begins them.
    for (const std::string& w : {word.key, word.key + "s", word.key + "zz"}) {
      std::set<std::size_t> lengths;
      for (const auto& h : zr::test::FindPrefixKeys(ndi, w)) lengths.insert(h.length);
      for (const KeyRecord& k : keys) {
        if (w.starts_with(k.key)) {
          EXPECT_TRUE(lengths.count(k.key.size())) << k.key << " is not found for " << w;
        }
      }
    }
  }
}

// The same dictionary read back through the core's own lookup: the
// dictionary set, the index search and the walk through every record.
TEST(DictionaryRoundTrip, EveryEntryAndCodeComesBackThroughTheCoreLookup) {
  const std::vector<KeyRecord>& keys = Generated().keys;
  ASSERT_TRUE(zr::AllocIndexPageBuffers());
  zr::test::WorkBlockScope block;
  zr::TDictionarySet set;
  std::int16_t code = 0;
  // code receives the failure code from opening the set and is printed with a failed assert.
  ASSERT_TRUE(zr::OpenDictionarySet(set, zr::test::Names({Generated().base}), 0, 1, code)) << code;
  ASSERT_EQ(set.Count, 1);

  std::size_t entries_checked = 0;
  zr::TArticle a;
  for (const KeyRecord& want : keys) {
    SCOPED_TRACE(want.key);
    std::uint32_t hits[41];
    const std::uint16_t n = zr::LookupStems(set, want.key, 1, hits);
    ASSERT_GE(n, 1);
    // Each hit packs an address and a matched length into one value. The first hit covers the
    // whole key, and each later one is strictly shorter.
    ASSERT_EQ(zr::HitLength(hits[0]), want.key.size());
    for (std::uint16_t i = 1; i < n; ++i) EXPECT_LT(zr::HitLength(hits[i]), zr::HitLength(hits[i - 1]));
    // After LoadArticle, the walk must go in this order: NextHeadRecord once per reading, then
    // NextGroupEntry for each of its translations, then NextEntryGroup for each expression. Each
    // of these returns 1 once nothing is left at its level.
    ASSERT_EQ(zr::LoadArticle(set, zr::HitAddress(hits[0]), 1), 0);
    for (const Reading& reading : want.readings) {
      ASSERT_EQ(zr::NextHeadRecord(set, a), 0);
      ASSERT_EQ(a.EntryCount, 1);
      // Generated keys are at most 15 characters ("ing" plus four syllables), so substr(0, 29)
      // keeps them whole here.
      EXPECT_EQ(a.Entries[1].Text.str(), want.key.substr(0, 29));
      ExpectCodes(a.Entries[1], reading.head);
      for (const Article& t : reading.translations) {
        ASSERT_EQ(zr::NextGroupEntry(set, a), 0);
        ExpectArticle(a, t);
        entries_checked += t.entries.size();
      }
      EXPECT_EQ(zr::NextGroupEntry(set, a), 1);
      for (const Expression& x : reading.expressions) {
        ASSERT_EQ(zr::NextEntryGroup(set, a), 0);
        // The head entry, then the expression's further words.
        ASSERT_EQ(a.EntryCount, x.words.entries.size() + 1);
        EXPECT_EQ(a.Entries[1].Text.str(), want.key.substr(0, 29));
        ExpectCodes(a.Entries[1], reading.head);
        for (int h = 1; h <= 3; ++h) EXPECT_EQ(a.HeaderCodes[h], x.words.headers[static_cast<std::size_t>(h - 1)]);
        for (std::size_t w = 0; w < x.words.entries.size(); ++w) {
          EXPECT_EQ(a.Entries[static_cast<long>(w) + 2].Text.str(), x.words.entries[w].text);
          ExpectCodes(a.Entries[static_cast<long>(w) + 2], x.words.entries[w].codes);
        }
        for (const Article& t : x.translations) {
          ASSERT_EQ(zr::NextGroupEntry(set, a), 0);
          ExpectArticle(a, t);
          entries_checked += t.entries.size();
        }
        EXPECT_EQ(zr::NextGroupEntry(set, a), 1);
      }
      EXPECT_EQ(zr::NextEntryGroup(set, a), 1);
    }
    EXPECT_EQ(zr::NextHeadRecord(set, a), 1);

    // A word made from the key finds it too, with every shorter key that
    // begins the word.
    const std::string word = want.key + "zz";
    std::set<std::size_t> lengths;
    for (std::uint16_t i = 0, m = zr::LookupStems(set, word, 1, hits); i < m; ++i)
      lengths.insert(zr::HitLength(hits[i]));
    for (const KeyRecord& k : keys) {
      if (word.starts_with(k.key)) {
        EXPECT_TRUE(lengths.count(k.key.size())) << k.key << " is not found for " << word;
      }
    }
  }
  EXPECT_GT(entries_checked, 1000u);
  zr::CloseDictionarySet(set);
}

// Builds each article twice, once with the core's packer and once with dictbuild's encoder, and
// requires identical bytes. The 500 articles alternate: even ones have syllable words and kind 0,
// odd ones mixed-alphabet text and kind 1.
TEST(DictionaryRoundTrip, BuilderAndCorePackArticlesAlike) {
  Generator gen(7);
  for (int i = 0; i < 500; ++i) {
    const Article a = gen.MakeArticle(8, i % 2 == 0);
    zr::TArticle core;
    // The builder's 0-based headers and entries are copied into the core's 1-based arrays, as
    // ExpectArticle reads them.
    core.EntryCount = static_cast<std::uint8_t>(a.entries.size());
    for (int h = 0; h < 3; ++h) core.HeaderCodes[h + 1] = a.headers[static_cast<std::size_t>(h)];
    for (std::size_t e = 0; e < a.entries.size(); ++e) {
      zr::TArticleEntry& ce = core.Entries[static_cast<long>(e) + 1];
      ce.Text = a.entries[e].text;
      for (int b = 0; b < 6; ++b) ce.SetCodeByte(b, a.entries[e].codes.bytes[static_cast<std::size_t>(b)]);
      ce.EntryCode1 = a.entries[e].codes.code1;
      ce.EntryCode2 = a.entries[e].codes.code2;
    }
    const std::uint8_t kind = static_cast<std::uint8_t>(i % 2);
    // The buffer is sized by PackedArticleSize and packed from offset 0, so any size disagreement
    // shows up as a byte mismatch.
    std::vector<std::uint8_t> packed(zr::PackedArticleSize(core));
    zr::PackArticle(zr::PackerAlphabetSlot(kind == 1, 1), kind, core, packed, 0);
    EXPECT_EQ(dictbuild::EncodeArticle(a, kind), packed) << "article " << i;
  }
}

}  // namespace
