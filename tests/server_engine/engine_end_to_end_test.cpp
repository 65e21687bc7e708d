// The engine on the real core: libzeroruv.so of the installation with its
// general dictionary, reached through a TranslationEngine with the memory
// source and sink, word correspondences and alternatives included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine_test_support.h"
#include "platform/com.h"
#include "platform/registry.h"
#include "server/engine/correspondence.h"
#include "server/engine/features.h"
#include "server/engine/memory_source_sink.h"
#include "server/engine/translation_engine.h"
#include "server/support/markup.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

using engine_test::CoreKind;
using engine_test::Installation;
using platform::BSTR;
using namespace std::string_literals;

// Owns a `BSTR` for one call. Temporaries live until the end of the full expression, so
// `Bstr(...)` is still valid when passed straight into an engine method.
class Bstr {
 public:
  explicit Bstr(std::u16string_view text)
      : text_(platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()))) {}
  ~Bstr() { platform::SysFreeString(text_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  // The conversion hands out the pointer without giving up ownership; the destructor still frees
  // it.
  operator BSTR() const { return text_; }

 private:
  BSTR text_;
};

std::u16string Take(BSTR text) {
  std::u16string value = text == nullptr ? u"" : std::u16string(text, platform::SysStringLen(text));
  platform::SysFreeString(text);
  return value;
}

const std::u16string kCorrespondences = u"<t:Option Name=\"CorrespondingWord\">1</t:Option>";

class RealEngine : public ::testing::Test {
 protected:
  RealEngine() {
    // The registry is redirected before COM and the engine start, so settings the tests write land
    // in the scratch folder. The destructor undoes these steps in reverse order.
    platform::testing::SetRegistryFolder(registry_.path().string());
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    CreateTranslationEngine(IID_IKVTTranslationEngine, reinterpret_cast<void**>(&engine_));
  }
  ~RealEngine() override {
    engine_->Release();
    platform::CoUninitialize();
    platform::testing::SetRegistryFolder(std::nullopt);
  }

  std::u16string TranslateText(const std::u16string& options, const std::u16string& source) {
    BSTR translation = nullptr;
    EXPECT_EQ(engine_->TranslateText(Bstr(options), Bstr(source), &translation), platform::S_OK);
    return Take(translation);
  }

  zr_test::ScratchFolder registry_{"real-engine-registry"};
  // Declared after `registry_`, so the registry folder exists before the installation is set up
  // and outlives it.
  Installation install_{CoreKind::Real, "real-engine"};
  IKVTTranslationEngine* engine_ = nullptr;
};

TEST_F(RealEngine, ASentenceComesBackWithTheSpansOfItsWords) {
  const std::u16string source = u"The dog sleeps. I see the house.";
  const std::u16string result = TranslateText(kCorrespondences, source);
  // Spans index into the unescaped translation, so it is unescaped before spans are applied to it.
  const std::u16string translation = UnescapeXml(GetXmlElement(result, u"Translation"));
  ASSERT_EQ(translation, u"De hond slaapt. Ik zie het huis.");
  const CorrespondenceDocument document = ReadCorrespondence(result);
  // There is one group for each of the seven words; the full stops belong to no span.
  EXPECT_EQ(document.groups.size(), 7u);
  std::map<std::u16string, std::u16string> pairs;
  for (const WordSpan& s : document.sourceSpans) {
    for (const WordSpan& t : document.targetSpans) {
      // A source word and a target word pair up when their spans share a group number; each span
      // is an offset and length into its own text.
      if (s.group == t.group) pairs[source.substr(s.start, s.length)] = translation.substr(t.start, t.length);
    }
  }
  EXPECT_EQ(pairs, (std::map<std::u16string, std::u16string>{{u"The", u"De"},
                                                             {u"dog", u"hond"},
                                                             {u"sleeps", u"slaapt"},
                                                             {u"I", u"Ik"},
                                                             {u"see", u"zie"},
                                                             {u"the", u"het"},
                                                             {u"house", u"huis"}}));
  // Without the option the translation stands alone.
  EXPECT_EQ(TranslateText(u"", u"The dog sleeps."), u"<Translation>De hond slaapt.</Translation>\n");
}

// A host may end its lines in LF, CR LF or CR: each ends a line, the
// translation keeps the kind, and the spans still pair each word.
TEST_F(RealEngine, LinesEndAsTheHostEndsThem) {
  // The same sentences are run once with each line-ending kind.
  for (const std::u16string e : {u"\n", u"\r\n", u"\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(e.begin(), e.end())));
    EXPECT_EQ(UnescapeXml(
                  GetXmlElement(TranslateText(u"", u"The dog walks." + e + u"I read the manual."), u"Translation")),
              u"De hond loopt. Ik lees de handleiding.");
    // The doubled line ending and the trailing one must come back unchanged, so spans after them
    // still line up.
    const std::u16string source = u"The dog sleeps." + e + e + u"I see the house." + e;
    const std::u16string result = TranslateText(kCorrespondences, source);
    const std::u16string translation = UnescapeXml(GetXmlElement(result, u"Translation"));
    ASSERT_EQ(translation, u"De hond slaapt." + e + e + u"Ik zie het huis." + e);
    const CorrespondenceDocument document = ReadCorrespondence(result);
    std::map<std::u16string, std::u16string> pairs;
    for (const WordSpan& s : document.sourceSpans) {
      for (const WordSpan& t : document.targetSpans) {
        if (s.group == t.group) pairs[source.substr(s.start, s.length)] = translation.substr(t.start, t.length);
      }
    }
    EXPECT_EQ(pairs, (std::map<std::u16string, std::u16string>{{u"dog", u"hond"},
                                                               {u"sleeps", u"slaapt"},
                                                               {u"I", u"Ik"},
                                                               {u"see", u"zie"},
                                                               {u"house", u"huis"},
                                                               {u"The", u"De"},
                                                               {u"the", u"het"}}));
  }
}

// The host's request for the alternatives of one word of a result.
std::u16string AlternativesRequestFor(const std::u16string& source, const std::u16string& result, int group) {
  // The group number becomes a single character '0' + group, so only groups 0 to 9 read as decimal
  // digits.
  return u"<t:sourceText>" + EscapeXml(source) + u"</t:sourceText>\n" + result + u"<index>" +
         std::u16string(1, static_cast<char16_t>(u'0' + group)) + u"</index>\n";
}

// Asked to mark unknown words, the correspondences flag them as the text
// does: the span of an unknown word covers its "*".
TEST_F(RealEngine, TheSpanOfAnUnknownWordCoversItsMark) {
  const std::u16string source = u"The blorf sleeps.";
  // With unknown words marked, the translation shows "*blorf". The span of that word must include
  // the "*".
  const std::u16string result =
      TranslateText(kCorrespondences + u"<t:Option Name=\"MarkUnknownWords\">1</t:Option>", source);
  const std::u16string translation = UnescapeXml(GetXmlElement(result, u"Translation"));
  ASSERT_EQ(translation, u"De *blorf slaapt.");
  const CorrespondenceDocument document = ReadCorrespondence(result);
  std::map<std::u16string, std::u16string> pairs;
  for (const WordSpan& s : document.sourceSpans) {
    for (const WordSpan& t : document.targetSpans) {
      if (s.group == t.group) pairs[source.substr(s.start, s.length)] = translation.substr(t.start, t.length);
    }
  }
  EXPECT_EQ(pairs[u"blorf"], u"*blorf");
  EXPECT_EQ(pairs[u"sleeps"], u"slaapt");
}

TEST_F(RealEngine, AnAmbiguousWordOffersItsDutchAlternatives) {
  const std::u16string source = u"I know it.";
  const std::u16string result = TranslateText(kCorrespondences, source);
  ASSERT_EQ(UnescapeXml(GetXmlElement(result, u"Translation")), u"Ik weet het.");
  const CorrespondenceDocument document = ReadCorrespondence(result);
  std::map<std::u16string, std::u16string> answers;
  for (const WordSpan& target : document.targetSpans) {
    BSTR alternates = nullptr;
    EXPECT_EQ(engine_->get_AlternateWords(Bstr(kCorrespondences),
                                          Bstr(AlternativesRequestFor(source, result, target.group)), &alternates),
              platform::S_OK);
    // Each target span is cut from the asserted translation text to key the answer for that word.
    answers[u"Ik weet het."s.substr(target.start, target.length)] = Take(alternates);
  }
  // The other verb is offered as a reader looks it up: its infinitive.
  EXPECT_EQ(answers[u"weet"], u"<A>weet</A>\n<A>kennen</A>\n");
  EXPECT_EQ(answers[u"Ik"], u"<A>Ik</A>\n");
}

TEST_F(RealEngine, TheEnglishSampleTranslatesBlockByBlock) {
  std::ifstream file(std::filesystem::path(ZR_SOURCE_DIR) / "data" / "samples" / "english.txt");
  std::vector<std::u16string> paragraphs(1);
  // Blank lines separate paragraphs and lines within a paragraph are joined by one space. Repeated
  // blank lines open no empty paragraph, and a trailing empty one is dropped.
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
      continue;
    }
    if (!paragraphs.back().empty()) paragraphs.back() += u' ';
    paragraphs.back() += std::u16string(line.begin(), line.end());
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  ASSERT_EQ(paragraphs.size(), 5u);

  AutoResetEvent done;
  InterfaceReference<MemoryTranslationSource> source(new MemoryTranslationSource());
  InterfaceReference<MemoryTranslationSink> sink(new MemoryTranslationSink(done.Handle()));
  for (const std::u16string& paragraph : paragraphs) source->Add(paragraph);
  // One empty block follows the paragraphs. The number of Translation elements below must still
  // equal the number of paragraphs alone.
  source->Add(u"");
  // The sink is given the event that signals when it is done.
  EXPECT_EQ(engine_->Translate(Bstr(u""), source.Get(), sink.Get()), platform::S_OK);
  BSTR text = nullptr;
  ASSERT_EQ(sink->TakeText(&text), platform::S_OK);
  const std::u16string results = Take(text);
  const std::vector<std::u16string> translations = FindAllXmlElements(results, u"Translation");
  ASSERT_EQ(translations.size(), paragraphs.size());
  EXPECT_EQ(results.find(u"<Errors>"), std::u16string::npos);
  EXPECT_EQ(UnescapeXml(translations[0]), u"Het oude station");
  for (const std::u16string& translation : translations) EXPECT_FALSE(translation.empty());
}

TEST_F(RealEngine, TheFeaturesListTheInstalledDictionariesWhichThenTranslate) {
  Registry server(platform::HKEY_LOCAL_MACHINE, ServerKeyPath);
  // Support for user and technical dictionaries is switched on, and the cached capabilities and
  // technical dictionary list are forgotten so that Features reads the new settings.
  server.WriteBool(setting_names::SupportsUserDictionaries, true);
  server.WriteBool(setting_names::SupportsTechnicalDictionaries, true);
  testing::ForgetCapabilities();
  testing::ForgetTechnicalDictionaries();
  namespace fs = std::filesystem;
  for (const char* extension : {".dic", ".NDI"}) {
    const fs::path general = install_.NativeFolder() / "DIC" / (std::string("gen_EH") + extension);
    // Copies of the general dictionary's files under new names give the user and technical folders
    // valid dictionaries for this build.
    fs::copy_file(general, install_.NativeFolder() / "User Dictionaries" / (std::string("Eigen_EH") + extension));
    fs::copy_file(general, install_.NativeFolder() / "Technical Dictionaries" / (std::string("mil_EH") + extension));
  }
  BSTR features = nullptr;
  ASSERT_EQ(engine_->get_Features(Bstr(u"<t:Option Name=\"UDFolders_0\"> </t:Option>"), &features), platform::S_OK);
  // The features come back escaped inside a Features element, so the inner text is unescaped
  // before its elements are searched.
  const std::u16string inner = UnescapeXml(GetXmlElement(Take(features), u"Features"));
  EXPECT_EQ(FindAllXmlElements(inner, u"UD"), std::vector<std::u16string>{u"Eigen"});
  EXPECT_EQ(FindAllXmlElements(inner, u"TD"),
            std::vector<std::u16string>{u"<Name>mil</Name>\n<UIName>Military</UIName>\n"});
  EXPECT_EQ(TranslateText(u"<t:Option Name=\"UDs_0\">Eigen</t:Option><t:Option Name=\"TDs_0\">mil</t:Option>",
                          u"The dog sleeps."),
            u"<Translation>De hond slaapt.</Translation>\n");
  // The caches are forgotten again so these settings do not carry into later tests.
  testing::ForgetCapabilities();
  testing::ForgetTechnicalDictionaries();
}

}  // namespace
}  // namespace zr
