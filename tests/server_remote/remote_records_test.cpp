// The remote-service records and scrambler that the engine keeps as a library.
#include <gtest/gtest.h>

#include <string>

#include "server/engine/options.h"
#include "server/engine/remote_records.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

// For each length from 1 to 20 it tries ascending letters, a run of the high unit U+FF10, and
// letters followed by U+FFFF. Scrambling adds one unit; for texts longer than two units the
// leading part must differ from the original, and descrambling must restore it exactly.
TEST(Scrambler, RoundTripsTextsOfEveryShortLengthAndHighUnits) {
  for (std::size_t length = 1; length <= 20; ++length) {
    std::u16string original;
    for (std::size_t i = 0; i < length; ++i) original += static_cast<char16_t>(u'a' + i);
    for (const std::u16string& text : {original, std::u16string(length, u'\xFF10'), original + u"\xFFFF"}) {
      std::u16string scrambled = text;
      ScrambleText(scrambled);
      EXPECT_EQ(scrambled.size(), text.size() + 1);
      // Texts of one or two units are not checked for difference.
      if (text.size() > 2) {
        EXPECT_NE(scrambled.substr(0, text.size()), text);
      }
      DescrambleText(scrambled);
      EXPECT_EQ(scrambled, text) << length;
    }
  }
}

// An empty text is unchanged by scrambling, and a one-unit text by descrambling.
TEST(Scrambler, EmptyAndOneUnitTextsStayAsTheyAre) {
  std::u16string empty;
  ScrambleText(empty);
  EXPECT_EQ(empty, u"");
  std::u16string one = u"x";
  DescrambleText(one);
  EXPECT_EQ(one, u"x");
}

// When the prefixed tag is missing, the tag without its prefix is used; when both are there the
// prefixed one wins; with neither the result is empty.
TEST(PrefixedElement, FallsBackToTheNameWithoutItsPrefix) {
  EXPECT_EQ(GetPrefixedElement(u"<uiLang>nl</uiLang>", u"t:uiLang"), u"nl");
  EXPECT_EQ(GetPrefixedElement(u"<t:uiLang>de</t:uiLang><uiLang>nl</uiLang>", u"t:uiLang"), u"de");
  EXPECT_EQ(GetPrefixedElement(u"<x>1</x>", u"t:uiLang"), u"");
}

// Biology maps to "bio" only from Japanese to English and is otherwise lower-cased; Oil/Gas maps
// to "oil" to or from Russian and is otherwise lower-cased. The lower-case "biology" from Japanese
// is not mapped, so the match is case-sensitive.
TEST(SubjectField, MapsByLanguagePairAndLowerCasesTheRest) {
  const struct {
    const char16_t* source;
    const char16_t* target;
    const char16_t* subject;
    const char16_t* code;
  } cases[] = {
      {u"en", u"zh", u"Automotive", u"car"},  {u"zh", u"en", u"Management", u"gnrlm"},
      {u"ja", u"en", u"Biology", u"bio"},     {u"en", u"ja", u"Biology", u"biology"},
      {u"de", u"en", u"Biology", u"biology"}, {u"ru", u"en", u"Oil/Gas", u"oil"},
      {u"en", u"ru", u"Oil/Gas", u"oil"},     {u"en", u"nl", u"Oil/Gas", u"oil/gas"},
      {u"ja", u"en", u"biology", u"biology"},
  };
  // &c - cases is the index of a failing case.
  for (const auto& c : cases) EXPECT_EQ(SubjectFieldCode(c.source, c.target, c.subject), c.code) << &c - cases;
}

TEST(SentenceRecord, PositionsWriteAndReadBack) {
  SentenceRecord written;
  written.origStartWS = 3;
  written.start = 10;
  written.length = 25;
  written.origEndWS = 1;
  const std::u16string text = WriteSentencePositions(written);
  // Each element sits on its own line, and the record is closed with its own line.
  EXPECT_EQ(text,
            u"<Sentence><OrigStartWS>3</OrigStartWS>\n<Start>10</Start>\n<Length>25</Length>\n"
            u"<OrigEndWS>1</OrigEndWS>\n</Sentence>\n");
  SentenceRecord read;
  ReadSentencePositions(read, text);
  EXPECT_EQ(read.origStartWS, 3);
  EXPECT_EQ(read.start, 10);
  EXPECT_EQ(read.length, 25);
  EXPECT_EQ(read.origEndWS, 1);
  // A record with no fields reads them as 0, overwriting the 10 read before.
  ReadSentencePositions(read, u"<Sentence></Sentence>");
  EXPECT_EQ(read.start, 0);
}

// A service's sentence: the positions as WriteSentencePositions writes them,
// the three texts of the response, the correspondence document and the
// intermediate translation.
std::u16string ResultSentence(const CorrespondenceDocument& correspondences) {
  SentenceRecord positions;
  positions.origStartWS = 2;
  positions.start = 4;
  positions.length = 14;
  positions.origEndWS = 1;
  std::u16string text = WriteSentencePositions(positions);
  // The response's fields go just before the closing tag, after the positions: two spaces before
  // the translation and one newline after it.
  text.insert(text.rfind(u"</Sentence>"),
              u"<Errors></Errors>\n<TranStartWS>  </TranStartWS>\n"
              u"<Translation>De hond slaapt.</Translation>\n<TranEndWS>\n</TranEndWS>\n" +
                  WriteCorrespondence(correspondences) +
                  u"<IntermediateTranslation>dog=hond</IntermediateTranslation>\n");
  return text;
}

TEST(SentenceRecord, ResultReadsEveryFieldTheWritersWrite) {
  CorrespondenceDocument correspondences;
  correspondences.groups = {{u"", u""}, {u"", u""}};
  correspondences.sourceSpans = {{0, 3, 0, 0}, {4, 3, 1, 0}};
  correspondences.targetSpans = {{0, 2, 0, 0}, {3, 4, 1, 0}};
  SentenceRecord record;
  EXPECT_TRUE(ReadSentenceResult(record, ResultSentence(correspondences)));
  EXPECT_EQ(record.origStartWS, 2);
  EXPECT_EQ(record.start, 4);
  EXPECT_EQ(record.length, 14);
  EXPECT_EQ(record.origEndWS, 1);
  // Two spaces before the translation give translationStartWS 2 and a start of 2.
  EXPECT_EQ(record.translationStartWS, 2);
  EXPECT_EQ(record.translationStart, 2);
  // "De hond slaapt." is 15 characters.
  EXPECT_EQ(record.translationLength, 15);
  EXPECT_EQ(record.translationEndWS, 1);
  EXPECT_EQ(record.correspondences, correspondences);
  EXPECT_EQ(record.intermediate, u"dog=hond");

  // Only the positions: the rest reads as empty, and that is sound.
  SentenceRecord bare;
  // A record that holds only positions still reads as sound.
  EXPECT_TRUE(ReadSentenceResult(bare, WriteSentencePositions(record)));
  EXPECT_EQ(bare.start, 4);
  EXPECT_EQ(bare.translationLength, 0);
  EXPECT_TRUE(bare.correspondences.groups.empty());
  EXPECT_EQ(bare.intermediate, u"");
}

TEST(SentenceRecord, MalformedResultsAreReportedAndReadAsFarAsTheyGo) {
  CorrespondenceDocument one;
  one.groups = {{u"", u""}};
  one.targetSpans = {{0, 2, 0, 0}};
  const std::u16string good = ResultSentence(one);
  auto replaced = [&](std::u16string_view from, std::u16string_view to) {
    std::u16string text = good;
    // Replaces the first occurrence only; every case below names text that is in the sentence.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The cases include a number beyond the 32-bit range, a span that names group 5 when only group
  // 0 exists, a negative span start, and a text cut off inside its first field.
  const std::u16string cases[] = {
      replaced(u"</Translation>", u""),                          // never closed
      replaced(u"<Start>4</Start>", u"<Start>four</Start>"),     // not a number
      replaced(u"<Length>14</Length>", u"<Length>-4</Length>"),  // negative
      replaced(u"<Start>4</Start>", u"<Start>99999999999</Start>"),
      replaced(u"<W>0 2 0 0</W>", u"<W>0 2 5 0</W>"),  // a group that is not there
      replaced(u"<W>0 2 0 0</W>", u"<W>-1 2 0 0</W>"),
      u"<Sentence><Start>",
  };
  for (const std::u16string& text : cases) {
    SentenceRecord record;
    const bool sound = ReadSentenceResult(record, text);
    EXPECT_FALSE(sound) << &text - cases;
  }
  // What could be read is kept: the unclosed translation reads as empty,
  // the other fields as written.
  SentenceRecord record;
  // The reader reports the failure but keeps every field it could read.
  EXPECT_FALSE(ReadSentenceResult(record, cases[0]));
  EXPECT_EQ(record.translationLength, 0);
  EXPECT_EQ(record.start, 4);
  EXPECT_EQ(record.intermediate, u"dog=hond");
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
  // The translation comes back descrambled, wrapped in the whitespace of TranStartWS and
  // TranEndWS; the Encrypt element sets encrypted to 1, the old error text is cleared and position
  // moves past what was read.
  EXPECT_EQ(ReadServerResponse(response, position, found, &error, false, encrypted), u" De hond.\n");
  EXPECT_TRUE(found);
  EXPECT_EQ(encrypted, 1);
  EXPECT_EQ(error, u"");
  EXPECT_GT(position, 0);
  // Nothing new since: nothing more, however often the caller asks.
  const std::int32_t after = position;
  // With nothing new after position, each call returns empty and leaves position where it was.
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
  // A Server element yields an error naming that server, and without an Encrypt element encrypted
  // keeps its -1.
  EXPECT_EQ(ReadServerResponse(response, position, found, &error, true, encrypted), u"");
  EXPECT_EQ(error, u"Problem with translation server named 'alpha'");
  EXPECT_EQ(encrypted, -1);
}

TEST(MasterRequest, ReadsLanguagesAndOptionsAndAddsWhatTheVersionNeeds) {
  const std::u16string options = u"<t:Option Name=\"AddDictionary\">Automotive</t:Option>";
  std::u16string escaped;
  for (char16_t c : options) {
    // Each of these four characters becomes '%' and two upper-case hex digits, e.g. '<' (0x3C)
    // becomes "%3C".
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
  // Language tags are read with or without the prefix; the Options inside MasterOptions are
  // skipped and only the escaped top-level Options are read.
  set.LoadMasterRequest(
      u"<t:sourceLang>en</t:sourceLang><targetLang>zh</targetLang><t:uiLang>nl</t:uiLang>"
      u"<MasterOptions><t:Options>ignored</t:Options></MasterOptions><t:Options>" +
      escaped + u"</t:Options>");
  EXPECT_EQ(set.sourceLanguage, u"en");
  EXPECT_EQ(set.translationLanguage, u"zh");
  EXPECT_EQ(set.uiLanguage, u"nl");
  // Without a version element the version is 0, and CorrespondingWord is set to "0".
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
