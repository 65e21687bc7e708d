// The remote-service records and scrambler that the engine keeps as a library.
#include <gtest/gtest.h>

#include <string>

#include "server/engine/options.h"
#include "server/engine/remote_records.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

TEST(Scrambler, RoundTripsTextsOfEveryShortLengthAndHighUnits) {
  for (std::size_t length = 1; length <= 20; ++length) {
    std::u16string original;
    for (std::size_t i = 0; i < length; ++i) original += static_cast<char16_t>(u'a' + i);
    for (const std::u16string& text : {original, std::u16string(length, u'\xFF10'), original + u"\xFFFF"}) {
      std::u16string scrambled = text;
      ScrambleText(scrambled);
      EXPECT_EQ(scrambled.size(), text.size() + 1);
      if (text.size() > 2) {
        EXPECT_NE(scrambled.substr(0, text.size()), text);
      }
      DescrambleText(scrambled);
      EXPECT_EQ(scrambled, text) << length;
    }
  }
}

TEST(Scrambler, EmptyAndOneUnitTextsStayAsTheyAre) {
  std::u16string empty;
  ScrambleText(empty);
  EXPECT_EQ(empty, u"");
  std::u16string one = u"x";
  DescrambleText(one);
  EXPECT_EQ(one, u"x");
}

TEST(PrefixedElement, FallsBackToTheNameWithoutItsPrefix) {
  EXPECT_EQ(GetPrefixedElement(u"<uiLang>nl</uiLang>", u"t:uiLang"), u"nl");
  EXPECT_EQ(GetPrefixedElement(u"<t:uiLang>de</t:uiLang><uiLang>nl</uiLang>", u"t:uiLang"), u"de");
  EXPECT_EQ(GetPrefixedElement(u"<x>1</x>", u"t:uiLang"), u"");
}

TEST(SubjectField, MapsByLanguagePairAndLowerCasesTheRest) {
  const struct {
    const char16_t* source;
    const char16_t* target;
    const char16_t* subject;
    const char16_t* code;
  } cases[] = {
      {u"en", u"zh", u"Automotive", u"car"},    {u"zh", u"en", u"Management", u"gnrlm"},
      {u"ja", u"en", u"Biology", u"bio"},       {u"en", u"ja", u"Biology", u"biology"},
      {u"de", u"en", u"Biology", u"biology"},   {u"ru", u"en", u"Oil/Gas", u"oil"},
      {u"en", u"ru", u"Oil/Gas", u"oil"},       {u"en", u"nl", u"Oil/Gas", u"oil/gas"},
      {u"ja", u"en", u"biology", u"biology"},
  };
  for (const auto& c : cases) EXPECT_EQ(SubjectFieldCode(c.source, c.target, c.subject), c.code) << &c - cases;
}

TEST(SentencePositions, WriteAndReadBack) {
  SentencePositions written{3, 10, 25, 1};
  const std::u16string text = WriteSentencePositions(written);
  EXPECT_EQ(text.rfind(u"<Sentence>", 0), 0u);
  SentencePositions read{};
  ReadSentencePositions(read, text);
  EXPECT_EQ(read.origStartWS, 3);
  EXPECT_EQ(read.start, 10);
  EXPECT_EQ(read.length, 25);
  EXPECT_EQ(read.origEndWS, 1);
  ReadSentencePositions(read, u"<Sentence></Sentence>");
  EXPECT_EQ(read.start, 0);
}

TEST(ServerResponse, ReadsTheSentencesThatArrivedAndDescramblesWhenAsked) {
  std::u16string scrambled = u"De hond.";
  ScrambleText(scrambled);
  const std::u16string response =
      u"<Sentence><TranStartWS> </TranStartWS><Translation>" + scrambled +
      u"</Translation><TranEndWS>\n</TranEndWS></Sentence><Appendix>x</Appendix><Encrypt>1</Encrypt>";
  std::int32_t position = 0;
  bool found = false;
  std::int32_t encrypted = -1;
  std::u16string error = u"old";
  EXPECT_EQ(ReadServerResponse(response, position, found, &error, false, encrypted), u" De hond.\n");
  EXPECT_TRUE(found);
  EXPECT_EQ(encrypted, 1);
  EXPECT_EQ(error, u"");
  EXPECT_GT(position, 0);
  // Nothing new since: nothing more, however often the caller asks.
  const std::int32_t after = position;
  EXPECT_EQ(ReadServerResponse(response, position, found, &error, false, encrypted), u"");
  EXPECT_EQ(position, after);
  EXPECT_EQ(ReadServerResponse(response, position, found, &error, false, encrypted), u"");
}

TEST(ServerResponse, NamesAFailingServer) {
  const std::u16string response = u"\r\n<Server>alpha</Server>";
  std::int32_t position = 0;
  bool found = false;
  std::int32_t encrypted = -1;
  std::u16string error;
  EXPECT_EQ(ReadServerResponse(response, position, found, &error, true, encrypted), u"");
  EXPECT_EQ(error, u"Problem with translation server named 'alpha'");
  EXPECT_EQ(encrypted, -1);
}

TEST(MasterRequest, ReadsLanguagesAndOptionsAndAddsWhatTheVersionNeeds) {
  const std::u16string options = u"<t:Option Name=\"AddDictionary\">Automotive</t:Option>";
  std::u16string escaped;
  for (char16_t c : options) {
    if (c == u'<' || c == u'>' || c == u'"' || c == u' ') {
      static constexpr char16_t kHex[] = u"0123456789ABCDEF";
      escaped += u'%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    } else {
      escaped += c;
    }
  }
  OptionSet set;
  set.LoadMasterRequest(u"<t:sourceLang>en</t:sourceLang><targetLang>zh</targetLang><t:uiLang>nl</t:uiLang>"
                        u"<MasterOptions><t:Options>ignored</t:Options></MasterOptions><t:Options>" +
                        escaped + u"</t:Options>");
  EXPECT_EQ(set.sourceLanguage, u"en");
  EXPECT_EQ(set.translationLanguage, u"zh");
  EXPECT_EQ(set.uiLanguage, u"nl");
  EXPECT_EQ(set.versionNumber, 0);
  EXPECT_EQ(set.GetOption(u"CorrespondingWord", u""), u"0");
  // The subject becomes a technical dictionary where the server offers them.
  if (TechnicalDictionariesSupported()) {
    EXPECT_EQ(set.GetOption(u"AddDictionary", u""), u"");
    EXPECT_EQ(set.GetOption(u"TDs_0", u""), u"car");
  } else {
    EXPECT_EQ(set.GetOption(u"AddDictionary", u""), u"Automotive");
    EXPECT_EQ(set.GetOption(u"TDs_0", u""), u"");
  }
}

}  // namespace
}  // namespace zr
