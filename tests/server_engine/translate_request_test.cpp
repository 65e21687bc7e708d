// A block of a translate request, the alternatives of a word and the
// features document, each through an engine scope on the stand-in core.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine_test_support.h"
#include "platform/registry.h"
#include "platform/threads.h"
#include "server/engine/alternatives.h"
#include "server/engine/core_binding.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/engine_folders.h"
#include "server/engine/features.h"
#include "server/engine/translate_request.h"
#include "server/support/markup.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"
#include "server/support/ui_language.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using engine_test::CoreKind;
using engine_test::Installation;

OptionSet Options(std::u16string_view text) {
  OptionSet options;
  options.Load(text);
  return options;
}

// Builds the option element that OptionSet::Load reads, e.g. Name="UILanguage" with value de.
std::u16string Option(std::u16string_view name, std::u16string_view value) {
  return u"<t:Option Name=\"" + std::u16string(name) + u"\">" + std::u16string(value) + u"</t:Option>";
}

// Encodes each UTF-16 unit on its own, with no surrogate pairing: é (0xE9) gives 0xC3 0xA9.
std::string Utf8(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

// An engine on the stand-in core with a registry of its own.
class EngineRequests : public ::testing::Test {
 protected:
  // The registry is redirected before the cached settings are forgotten, so later reads come from
  // this test's empty registry.
  EngineRequests() {
    platform::testing::SetRegistryFolder(registry_.path().string());
    testing::ForgetRecordingSetting();
    testing::ForgetCapabilities();
    testing::ForgetTechnicalDictionaries();
  }
  ~EngineRequests() override {
    SetUILanguage(lang::kEnglish);
    testing::ForgetRecordingSetting();
    testing::ForgetCapabilities();
    testing::ForgetTechnicalDictionaries();
    platform::testing::SetRegistryFolder(std::nullopt);
  }

  // Writes to the server key in the scratch registry; the engine reads these switches when it
  // needs them.
  static void SetServerValue(const char* name, bool value) {
    Registry(platform::HKEY_LOCAL_MACHINE, ServerKeyPath).WriteBool(name, value);
  }

  // stop starts at 7, so a test can see that Translate overwrote it with 0 or 1.
  std::u16string TranslateBlock(EngineAdaptorScope& scope, const std::u16string& block) {
    std::u16string result;
    std::uint8_t stop = 7;
    scope.Translate(result, block, stop);
    lastStop_ = stop;
    return result;
  }

  zr_test::ScratchFolder registry_{"requests-registry"};
  Installation install_{CoreKind::Fake, "requests"};
  FakeCoreState& fake_ = install_.Fake();
  std::uint8_t lastStop_ = 0;
};

// --- Translate request --------------------------------------------------------------

TEST_F(EngineRequests, ABlockIsNormalisedForTheCoreAndAnsweredEscaped) {
  EngineAdaptorScope scope(Options(u""));
  // The no-break space becomes a plain space and the ellipsis becomes three dots before the core
  // sees the block; the reply escapes <, > and &.
  EXPECT_EQ(TranslateBlock(scope, u"a\u00A0b\u2026 <c> & d"), u"<Translation>a b... &lt;c&gt; &amp; d</Translation>\n");
  // The core receives UTF-16 text followed by a two-byte NUL.
  EXPECT_EQ(fake_.inputBlockBytes, engine_test::Utf16Bytes(u"a b... <c> & d") + std::string(2, '\0'));
  EXPECT_EQ(lastStop_, 0);
}

TEST_F(EngineRequests, AFailedBlockShowsTheErrorAndTheBlockAsReceivedAndRebindsTheCore) {
  EngineAdaptorScope scope(Options(u""));
  ASSERT_EQ(fake_.loads, 1);
  fake_.failNext = 1;
  fake_.failStatus = 0x100A;
  const std::u16string expectedError = HResultException(0x100A).WideMessage();
  EXPECT_EQ(TranslateBlock(scope, u"a<b\u00A0"),
            u"<Errors>" + expectedError + u"</Errors>\n<Translation>a&lt;b\u00A0</Translation>\n");
  // The message carries the status code in lower-case hex.
  EXPECT_NE(expectedError.find(u"100a"), std::u16string::npos);
  // The library was really unloaded and loaded again, and the adaptor's
  // context opened on the fresh one, so the next block translates.
  EXPECT_EQ(fake_.loads, 2);
  EXPECT_TRUE(fake_.contextOpen);
  EXPECT_EQ(TranslateBlock(scope, u"dog"), u"<Translation>dog</Translation>\n");
  EXPECT_EQ(scope.Adaptor().failureCount, 1);
}

TEST_F(EngineRequests, TheFifthFailedBlockSetsTheStopFlag) {
  EngineAdaptorScope scope(Options(u""));
  // translateResult lasts across calls, so every block fails.
  fake_.translateResult = 0x1005;
  for (int block = 1; block <= 5; ++block) {
    TranslateBlock(scope, u"x");
    EXPECT_EQ(lastStop_, block == 5 ? 1 : 0) << block;
  }
  // One load at the start plus one rebind for each of the five failures.
  EXPECT_EQ(fake_.loads, 6);
}

TEST_F(EngineRequests, AFailureOutsideTheFamilyAnswersWithTheBlockAloneAndKeepsTheCore) {
  EngineAdaptorScope scope(Options(u""));
  // A failure that does not come from the core: no Errors element, and no rebind.
  platform::testing::SetThreadCreationFails(true);
  const std::u16string result = TranslateBlock(scope, u"a&b");
  platform::testing::SetThreadCreationFails(false);
  EXPECT_EQ(result, u"<Translation>a&amp;b</Translation>\n");
  EXPECT_EQ(scope.Adaptor().failureCount, 1);
  EXPECT_EQ(fake_.loads, 1);
}

TEST_F(EngineRequests, MessagesAreInTheRequestsLanguageWhichIsPutBackAfterwards) {
  SetUILanguage(lang::kItalian);
  EngineAdaptorScope scope(Options(Option(u"UILanguage", u"de")));
  fake_.failNext = 1;
  // The German message is computed first, then Italian is put back, so the check below shows that
  // the request's language was used and then restored.
  SetUILanguage(lang::kGerman);
  const std::u16string german = HResultException(0x1005).WideMessage();
  SetUILanguage(lang::kItalian);
  EXPECT_EQ(GetXmlElement(TranslateBlock(scope, u"x"), u"Errors"), german);
  EXPECT_EQ(CurrentUILanguage(), lang::kItalian);
  TranslateBlock(scope, u"x");
  EXPECT_EQ(CurrentUILanguage(), lang::kItalian);
}

TEST_F(EngineRequests, CorrespondencesFollowTheTranslationWhenThereAreAny) {
  EngineAdaptorScope scope(Options(Option(u"CorrespondingWord", u"1")));
  // Empty tables: the translation alone.
  EXPECT_EQ(TranslateBlock(scope, u"dog"), u"<Translation>dog</Translation>\n");
  // Rows of groups 2 and 1 (0 and -1 here); the row without a group is left out.
  auto row = [](std::uint32_t start, std::uint32_t length, std::uint32_t group) {
    std::string bytes;
    for (std::uint32_t n : {start, length, group}) bytes.append(reinterpret_cast<const char*>(&n), 4);
    return bytes;
  };
  const std::uint16_t two = 2, one = 1;
  // The layout is the text, its NUL, a 16-bit row count with its rows for the source, then the
  // same for the translation.
  fake_.outputBlock = engine_test::Utf16Bytes(u"De hond") + std::string(2, '\0') +
                      std::string(reinterpret_cast<const char*>(&two), 2) + row(0, 3, 1) + row(4, 3, 2) +
                      std::string(reinterpret_cast<const char*>(&one), 2) + row(3, 4, 2) + row(0, 2, 0);
  const std::u16string result = TranslateBlock(scope, u"The dog");
  // Groups come out one lower, 1 as 0 and 2 as 1, as in "0 3 0 0"; Shared holds one E per group.
  EXPECT_EQ(result,
            u"<Translation>De hond</Translation>\n"
            u"<Correspondance><Shared><E></E>\n<E></E>\n</Shared>\n"
            u"<Source><W>0 3 0 0</W>\n<W>4 3 1 0</W>\n</Source>\n"
            u"<Trans><W>3 4 1 0</W>\n</Trans>\n</Correspondance>\n");
}

class InputDumps : public EngineRequests {
 protected:
  // The live dump's name starts with the source and translation language codes, here en and nl.
  fs::path Dump() const { return install_.NativeFolder() / "ennl_srcInput.txt"; }
  std::vector<fs::path> Kept() const {
    std::vector<fs::path> kept;
    const fs::path folder = install_.NativeFolder() / "Bad Inputs";
    if (fs::exists(folder)) {
      for (const auto& entry : fs::directory_iterator(folder)) kept.push_back(entry.path());
    }
    return kept;
  }
  const std::u16string options_ = Option(u"SourceLanguage", u"en") + Option(u"TranslationLanguage", u"nl");
};

TEST_F(InputDumps, WhileRecordingEachBlockLiesInADumpUntilItIsDone) {
  SetServerValue(RecordBadSentencesValue, true);
  // The dump of a block that never finished.
  std::ofstream(Dump()) << "old block";
  EngineAdaptorScope scope(Options(options_));
  fake_.fileToRead = Dump().string();
  TranslateBlock(scope, u"line one\nh\u00E9");
  ASSERT_TRUE(fake_.fileSeen.has_value());
  // The dump is UTF-8 with \r\n line ends, and it exists while the core runs.
  EXPECT_EQ(*fake_.fileSeen, Utf8(u"line one\r\nh\u00E9"));
  EXPECT_FALSE(fs::exists(Dump()));
  const auto kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  const std::string name = kept[0].filename().string();
  // The kept file keeps the ennl_ prefix and the srcInput.txt ending, with something between them.
  EXPECT_EQ(name.rfind("ennl_", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 12), "srcInput.txt") << name;
  std::ifstream keptFile(kept[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keptFile), {}), "old block");
  // A failed block's dump goes too.
  fake_.failNext = 1;
  TranslateBlock(scope, u"x");
  EXPECT_FALSE(fs::exists(Dump()));
  // The failed block's dump is removed, not kept, so only the stale one stays in Bad Inputs.
  EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(InputDumps, WithoutTheSettingNothingIsRecorded) {
  EngineAdaptorScope scope(Options(options_));
  fake_.fileToRead = Dump().string();
  TranslateBlock(scope, u"x");
  EXPECT_FALSE(fake_.fileSeen.has_value());
}

TEST_F(InputDumps, LanguagesThatWouldLeadOutOfTheFolderRecordNothing) {
  SetServerValue(RecordBadSentencesValue, true);
  EngineAdaptorScope scope(Options(Option(u"SourceLanguage", u"..\\..\\x") + Option(u"TranslationLanguage", u"nl")));
  EXPECT_EQ(TranslateBlock(scope, u"x"), u"<Translation>x</Translation>\n");
  // A language code that holds path parts gives no stem, so no dump is written.
  EXPECT_FALSE(InputDumpStem(u"..\\..\\x", u"nl").has_value());
  EXPECT_FALSE(InputDumpStem(u"/etc/", u"nl").has_value());
  EXPECT_EQ(InputDumpStem(u"en", u"nl"), std::optional<std::string>("ennl"));
}

// --- Alternatives -------------------------------------------------------------------

// The request the host sends for the word at [start, start + length) of
// "Ik zie de hond nu." in group 1, whose source span is "dog".
AlternativesRequest HondRequest(std::int32_t index = 1, bool withSource = true) {
  AlternativesRequest request;
  request.sourceText = u"I see the dog now.";
  request.translation = u"Ik zie de hond nu.";
  request.correspondences.groups.resize(2);
  // Each span is start, length, group and a last field. Group 1's source span 10,3 is "dog"; its
  // target span 10,4 is "hond" in the translation, and 7,2 is "de".
  if (withSource) request.correspondences.sourceSpans = {{10, 3, 1, 0}, {6, 3, 0, 0}};
  request.correspondences.targetSpans = {{7, 2, 0, 0}, {10, 4, 1, 0}};
  request.index = index;
  return request;
}

// The stand-in's text in alternatives mode: "de" carries a mark of its own,
// "hond" one with three alternatives, itself among them.
const std::u16string kMarkedText = u"Ik zie de\x03\x02het\x04 hond\x03\x04x|y&z|hond\x04 nu.";

TEST_F(EngineRequests, TheChosenWordComesFirstThenItsAlternativesOnce) {
  EngineAdaptorScope scope(Options(u""));
  fake_.alternativesText = kMarkedText;
  std::u16string result;
  scope.AlternateWords(result, HondRequest());
  // The chosen word comes first, and "hond" among its alternatives is not repeated; y&z is
  // escaped.
  EXPECT_EQ(result, u"<A>hond</A>\n<A>x</A>\n<A>y&amp;z</A>\n");
  // The context was opened again in alternatives mode for the lookup.
  EXPECT_EQ(fake_.flags, 2u);
  EXPECT_EQ(fake_.alternatives, 1);
}

TEST_F(EngineRequests, TheMarkOfAnotherWordAddsNothing) {
  std::vector<std::u16string> words;
  // Position 7 is where "de" starts in kMarkedText.
  CollectMarkedAlternatives(kMarkedText, 7, words);
  EXPECT_EQ(words, (std::vector<std::u16string>{u"de", u"het"}));
  words.clear();
  CollectMarkedAlternatives(kMarkedText, 3, words);
  EXPECT_TRUE(words.empty());
  // A mark cut short, or one whose length reaches before the text, reads
  // what is there.
  words.clear();
  CollectMarkedAlternatives(u"ab\x03", 2, words);
  // Both calls append to the same vector: "" from the first, then "ab" and "q" from the second.
  CollectMarkedAlternatives(u"ab\x03\x09q\x04", -7, words);
  EXPECT_EQ(words, (std::vector<std::u16string>{u"", u"ab", u"q"}));
}

TEST_F(EngineRequests, WithoutTheGroupsSpansTheCoreIsNotAsked) {
  EngineAdaptorScope scope(Options(u""));
  const int initCalls = fake_.initCalls;
  std::u16string result = u"junk";
  // Index 5 has no group, so the result is cleared to empty rather than left as "junk".
  scope.AlternateWords(result, HondRequest(5));
  EXPECT_EQ(result, u"");
  scope.AlternateWords(result, HondRequest(1, false));
  // Without source spans only the chosen word is answered, taken from the translation.
  EXPECT_EQ(result, u"<A>hond</A>\n");
  EXPECT_EQ(fake_.initCalls, initCalls);
  EXPECT_EQ(fake_.translateCalls, 0);
}

TEST_F(EngineRequests, ACoreFailureLeavesTheChosenWordAndTheLanguageAsItWas) {
  SetUILanguage(lang::kSpanish);
  EngineAdaptorScope scope(Options(Option(u"UILanguage", u"fr") + Option(u"CorrespondingWord", u"1")));
  fake_.failNext = 1;
  std::u16string result;
  scope.AlternateWords(result, HondRequest());
  // After a core failure only the chosen word comes back, with no error thrown.
  EXPECT_EQ(result, u"<A>hond</A>\n");
  EXPECT_EQ(fake_.flags, 3u);
  EXPECT_EQ(CurrentUILanguage(), lang::kSpanish);
}

TEST_F(EngineRequests, AChosenWordOutsideTheTranslationIsRefusedAndOneReachingPastItIsCut) {
  EngineAdaptorScope scope(Options(u""));
  AlternativesRequest request = HondRequest(1, false);
  // A span from 15 with length 40 is cut at the translation's end, 18, giving "nu.".
  request.correspondences.targetSpans = {{15, 40, 1, 0}};
  std::u16string result;
  scope.AlternateWords(result, request);
  EXPECT_EQ(result, u"<A>nu.</A>\n");
  request.correspondences.targetSpans = {{19, 1, 1, 0}};
  // A span starting at 19 lies past the 18-unit translation and throws.
  EXPECT_THROW(scope.AlternateWords(result, request), HResultException);
}

// --- Features -------------------------------------------------------------------------

std::u16string FeaturesOf(const std::u16string& options) {
  // Each call opens a scope of its own on the given options.
  EngineAdaptorScope scope(Options(options));
  std::u16string result;
  scope.Features(result);
  return result;
}

TEST_F(EngineRequests, WithoutSettingsTheFeaturesOfferNoDictionaries) {
  install_.AddTechnicalDictionary("mil");
  install_.AddUserDictionary("Eigen");
  const std::u16string inner =
      u"<VendorCode>VAZAVO</VendorCode>\n<SupportAlternateWord>S</SupportAlternateWord>\n"
      u"<SupportsDictionaryBrowsing>E</SupportsDictionaryBrowsing>\n<IsCompositeEngine>0</IsCompositeEngine>\n"
      u"<SupportCreatingUDs>0</SupportCreatingUDs>\n<SupportDeletingUDs>0</SupportDeletingUDs>\n"
      u"<TopLevelFeatures><t:Option Name=\"MaximumDictionaries\">3</t:Option>\n"
      u"<t:Option Name=\"MaximumUserDictionaries\">1</t:Option></TopLevelFeatures>\n"
      u"<FL><Name>Input</Name>\n<UIName>Input</UIName>\n<SourceLanguage>1</SourceLanguage>\n"
      u"<F><Name>HandleInputEMailPrefixes</Name>\n<UIName>Recognize email prefix quoting (e.g. '>>>')</UIName>\n"
      u"<Type>CheckBox</Type>\n<DefaultValue>1</DefaultValue>\n</F>\n</FL>\n";
  // The inner document is escaped once more inside Features. The files added above are not listed,
  // because no server setting allows dictionaries.
  EXPECT_EQ(FeaturesOf(Option(u"UDFolders_0", u" ")), u"<Features>" + EscapeXml(inner) + u"</Features>\n");
  // The label's '>>>' is escaped in the answer.
  EXPECT_NE(FeaturesOf(u"").find(u"'&gt;&gt;&gt;'"), std::u16string::npos);
}

TEST_F(EngineRequests, LabelsFollowTheUILanguage) {
  const std::u16string german = UnescapeXml(GetXmlElement(FeaturesOf(Option(u"UILanguage", u"de")), u"Features"));
  EXPECT_EQ(GetXmlElement(GetXmlElement(german, u"FL"), u"UIName"), u"Eingabe");
  const std::u16string japanese = UnescapeXml(GetXmlElement(FeaturesOf(Option(u"UILanguage", u"ja")), u"Features"));
  // A Japanese request gets the English label.
  EXPECT_EQ(GetXmlElement(GetXmlElement(japanese, u"FL"), u"UIName"), u"Input");
  const std::u16string portuguese = UnescapeXml(GetXmlElement(FeaturesOf(Option(u"UILanguage", u"pt")), u"Features"));
  EXPECT_NE(portuguese.find(u"(por exemplo \">>>\")"), std::u16string::npos);
}

TEST_F(EngineRequests, InstalledTechnicalAndExistingUserDictionariesAreListed) {
  SetServerValue(setting_names::SupportsTechnicalDictionaries, true);
  SetServerValue(setting_names::SupportsUserDictionaries, true);
  SetServerValue(setting_names::SupportsCreatingUserDictionaries, true);
  install_.AddTechnicalDictionary("mil");
  install_.AddUserDictionary("Eigen");
  install_.AddUserDictionary("Team\\Bouw");
  // Writes outside the user dictionaries folder; it is not in the expected list, nor is anything
  // from the ".." folder option.
  install_.AddUserDictionary("..\\..\\Outside");
  std::ofstream(install_.NativeFolder() / "User Dictionaries" / "Plain.dic") << "";
  // As the core names its files.
  std::ofstream(install_.NativeFolder() / "User Dictionaries" / "Upper_EH.dic") << "";
  const std::u16string features =
      UnescapeXml(GetXmlElement(FeaturesOf(Option(u"UILanguage", u"nl") + Option(u"UDFolders_0", u" ") +
                                           Option(u"UDFolders_1", u"Team") + Option(u"UDFolders_2", u"..")),
                                u"Features"));
  EXPECT_EQ(GetXmlElement(features, u"SupportCreatingUDs"), u"1");
  EXPECT_EQ(FindAllXmlElements(features, u"TD"),
            std::vector<std::u16string>{u"<Name>mil</Name>\n<UIName>Militair</UIName>\n"});
  std::vector<std::u16string> users = FindAllXmlElements(features, u"UD");
  std::sort(users.begin(), users.end());
  // Upper_EH.dic is listed as Upper, and Plain.dic keeps its full name.
  EXPECT_EQ(users, (std::vector<std::u16string>{u"Eigen", u"Plain.dic", u"Team\\Bouw", u"Upper"}));
}

TEST(FeaturesDocument, ReadsBackAsWritten) {
  EngineFeatures features;
  features.vendorCode = u"VAZAVO";
  features.supportAlternateWord = 1;
  features.supportsDictionaryBrowsing = 2;
  features.supportCreatingUDs = true;
  features.topLevelFeatures = {{u"MaximumDictionaries", u"3"}, {u"MaximumUserDictionaries", u"1"}};
  FeatureOption box{u"HandleInputEMailPrefixes", u"Quotes '>>>' & more", u"CheckBox", u"1", {}};
  FeatureOption combo{u"Style", u"Style", u"Combo", u"a", {{u"a", u"Formal"}, {u"b", u"Casual"}}};
  features.optionGroups = {{u"Input", u"Invoer", true, {box, combo}}, {u"Output", u"Uitvoer", false, {}}};
  features.technicalDictionaries = {{u"bus", u"Zakelijk"}, {u"mil", u"Militair"}};
  features.userDictionaries = {u"Eigen", u"Team\\Bouw"};
  const EngineFeatures read = ReadFeatures(WriteFeatures(features));
  EXPECT_EQ(WriteFeatures(read), WriteFeatures(features));
  EXPECT_EQ(read.optionGroups.at(0).options.at(1).values.at(1).uiName, u"Casual");
  EXPECT_EQ(read.userDictionaries, features.userDictionaries);
  // A value outside the three codes leaves its element out, and reads as 0.
  features.supportAlternateWord = 7;
  EXPECT_EQ(WriteFeatures(features).find(u"SupportAlternateWord"), std::u16string::npos);
  // Reading back a document without the element gives 0.
  EXPECT_EQ(ReadFeatures(WriteFeatures(features)).supportAlternateWord, 0);
  EXPECT_EQ(ReadFeatures(u"").vendorCode, u"");
}

TEST_F(EngineRequests, TheMaximumOfDictionariesComesFromTheConfiguration) {
  Registry(platform::HKEY_LOCAL_MACHINE, ConfigurationKeyPath(ExecutableBaseName()))
      .WriteInt(MaximumDictionariesValue, 6);
  // The stored 6 gives 5: the count is one less than the configured value.
  EXPECT_EQ(MaximumDictionaryCount(), 5);
}

}  // namespace
}  // namespace zr
