// Entries and their record pairs: the fragment reader, the encoder, the
// decoder and the written entry, and the round trip of every rule-table row
// and every coded field through records and back.
#include <gtest/gtest.h>

#include <cstring>

#include "dictionary_test_support.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/record_decoder.h"
#include "server/dictionaries/rule_tables.h"
#include "server/support/markup.h"
#include "server/support/ui_language.h"

namespace zr {
namespace {

using dictionary_test::EngineFolder;
// Short names for the two build directions, used as the last argument of the encoder and decoder
// calls below.
constexpr EngineDirection kEnNl = EngineDirection::EnglishToDutch;
constexpr EngineDirection kNlEn = EngineDirection::DutchToEnglish;

// Reads word slot k as a C string starting at kRecordWordOffset + kRecordSlotStride * k, so it
// depends on each slot ending in a zero byte; the test of the 29-byte cut checks that byte.
std::string Word(const DictionaryRecord& record, std::size_t k) {
  return reinterpret_cast<const char*>(record.data() + kRecordWordOffset + kRecordSlotStride * k);
}

// Copies the 16 code bytes of slot 0 into an array, so a whole code set can be compared with one
// EXPECT_EQ.
std::array<std::uint8_t, 16> CodesOf(const DictionaryRecord& record) {
  std::array<std::uint8_t, 16> codes{};
  std::memcpy(codes.data(), SlotCodes(record, 0), 16);
  return codes;
}

// Keeps only the low byte of each UTF-16 unit, so a non-ASCII character prints garbled; it is used
// only to label failure messages.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

bool AllZero(const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Encodes, decodes as the browse does and reads the written entry back.
DictionaryEntry RoundTrip(const DictionaryEntry& entry, EngineDirection direction = kEnNl) {
  // Both records start zeroed, so any byte the encoder leaves alone compares as 0.
  DictionaryRecord source{}, translation{};
  entry.EncodeRecords(source, translation, direction);
  DictionaryEntry decoded;
  // Like the browse, fills only the words and the semantic feature from the records; every other
  // field has to come from the decoded codes.
  decoded.Source = RecordWords(source);
  decoded.Translation = RecordWords(translation);
  decoded.SemanticFeatures = SemanticFeatureName(translation[kRecordFeatureByte]);
  // The codes are read from the Dutch record: the translation when building English to Dutch, the
  // source when building Dutch to English.
  const DictionaryRecord& dutch = direction == kEnNl ? translation : source;
  // With the "*" filter the decode must succeed for every part of speech the round trips below
  // use.
  EXPECT_TRUE(DecodeRecordPair(decoded, SlotCodes(dutch, 0), u"*", false, direction));
  DictionaryEntry read;
  // Writing the markup and reading it back puts escaping and ReadXml into every round trip.
  read.ReadXml(WriteEntryXml(decoded));
  return read;
}

// Splits at every single space, so two spaces give an empty middle part and a trailing space gives
// an empty last part.
TEST(SplitWords, EveryPartBetweenSingleSpaces) {
  EXPECT_EQ(SplitWords(u"look after"), (std::vector<std::u16string>{u"look", u"after"}));
  EXPECT_EQ(SplitWords(u"a  b"), (std::vector<std::u16string>{u"a", u"", u"b"}));
  EXPECT_EQ(SplitWords(u"a "), (std::vector<std::u16string>{u"a", u""}));
  EXPECT_EQ(SplitWords(u"word"), (std::vector<std::u16string>{u"word"}));
}

// The number before the comma comes back one lower ("3,x" gives 2, "4," gives 3). With no comma,
// or nothing before it, the result is position -1 and code 0. A missing code after the comma gives
// code 0 but keeps the position.
TEST(ReadAlteration, PositionBeforeTheCommaCodeAfterIt) {
  std::int32_t position = 0;
  EXPECT_EQ(ReadAlteration(u"3,x", position), 'x');
  EXPECT_EQ(position, 2);
  EXPECT_EQ(ReadAlteration(u"3x", position), 0);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(ReadAlteration(u",x", position), 0);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(ReadAlteration(u"4,", position), 0);
  EXPECT_EQ(position, 3);
}

// Byte 3 holds the word count. "look  after" has three words, the middle one empty. The nine words
// "a" to "i" keep only eight slots, so the last slot holds "h".
TEST(EncodeRecords, WordsIntoSlotsCutAtEightAnd29Bytes) {
  EngineFolder folder("encode-words");
  DictionaryEntry entry;
  entry.Source = u"look  after";
  entry.Translation = u"a b c d e f g h i";
  DictionaryRecord source{}, translation{};
  entry.EncodeRecords(source, translation, kEnNl);
  EXPECT_EQ(source[3], 3);
  EXPECT_EQ(Word(source, 0), "look");
  EXPECT_EQ(Word(source, 1), "");
  EXPECT_EQ(Word(source, 2), "after");
  EXPECT_EQ(translation[3], 8);
  EXPECT_EQ(Word(translation, 7), "h");
  // Forty x's plus "ë" keep only the first 29 x's, and byte 29 of the slot stays zero.
  entry.Source = std::u16string(40, u'x') + u"\u00EB";
  DictionaryRecord longSource{}, ignored{};
  entry.EncodeRecords(longSource, ignored, kEnNl);
  EXPECT_EQ(Word(longSource, 0), std::string(29, 'x'));
  EXPECT_EQ(longSource[kRecordWordOffset + 29], 0);
  entry.Source = u"\u0416e\u00EB";  // outside 1252: "?"
  DictionaryRecord converted{};
  entry.EncodeRecords(converted, ignored, kEnNl);
  EXPECT_EQ(Word(converted, 0), "?e\xEB");
}

// The grammar codes go into slot 0 of whichever record is Dutch. Byte 1 is 0xA3 on the translation
// record and 0 on the source record in both directions, so it follows the record's role, not the
// language.
TEST(EncodeRecords, CodesGoOnlyToTheDutchSide) {
  EngineFolder folder("encode-sides");
  DictionaryEntry noun;
  noun.ReadXml(
      u"<Source>house</Source><Translation>huis</Translation><POS>Noun</POS><Gender>Neuter</Gender>"
      u"<SemanticFeatures>Geography</SemanticFeatures><Inflection_Pattern>-en</Inflection_Pattern>"
      u"<Alteration>4,&amp;;s to z at 4</Alteration>");
  DictionaryRecord source{}, translation{};
  noun.EncodeRecords(source, translation, kEnNl);
  EXPECT_TRUE(AllZero(SlotCodes(source, 0), 16));
  EXPECT_EQ(source[1], 0);
  EXPECT_EQ(translation[1], 0xA3);
  // In the expected codes, byte 4 is 'D', the Noun_Plural key for "-en". Bytes 10 and 11 hold the
  // number written before the comma (4) and the code after it ('&'). The semantic feature appears
  // nowhere in these 16 bytes.
  EXPECT_EQ(CodesOf(translation),
            (std::array<std::uint8_t, 16>{'n', '4', 0, 0, 'D', 0, 0, 0, 0, 2, 4, '&', 0, 0, 0, 0}));
  DictionaryRecord nlSource{}, nlTranslation{};
  noun.EncodeRecords(nlSource, nlTranslation, kNlEn);
  EXPECT_TRUE(AllZero(SlotCodes(nlTranslation, 0), 16));
  EXPECT_EQ(nlSource[1], 0);
  EXPECT_EQ(nlTranslation[1], 0xA3);
  EXPECT_EQ(SlotCodes(nlSource, 0)[0], 'n');
}

TEST(EncodeGrammarCodes, TheCodesOfEachPartOfSpeech) {
  EngineFolder folder("encode-codes");
  // Each call parses into a fresh entry and a zeroed array, so a shorter expected initializer
  // means every later byte must stay 0.
  const auto codes = [](std::u16string_view fragment) {
    DictionaryEntry entry;
    entry.ReadXml(fragment);
    std::array<std::uint8_t, 16> c{};
    entry.EncodeGrammarCodes(c.data(), kEnNl);
    return c;
  };
  using C = std::array<std::uint8_t, 16>;
  // For a masculine noun, Gender gives '1' at byte 1, and the animate and genitive flags give 'a'
  // and 1 at bytes 2 and 3. The alteration "2,e" fills bytes 9 to 11 as 2, 2, 'e'.
  EXPECT_EQ(codes(u"<POS>Noun</POS><Gender>Masculine</Gender><Noun_AnimateObject>1</Noun_AnimateObject>"
                  u"<Noun_GenitiveEnding>1</Noun_GenitiveEnding><Alteration>2,e</Alteration>"),
            (C{'n', '1', 'a', 1, 0, 0, 0, 0, 0, 2, 2, 'e'}));
  EXPECT_EQ(codes(u"<POS>Adjective</POS><Adjective_Short>1</Adjective_Short>"
                  u"<AttributeType>AttributeType_Numeral</AttributeType>"),
            (C{'s', 2}));
  EXPECT_EQ(codes(u"<POS>Adjective</POS><Inflection_Pattern>-er</Inflection_Pattern>"), (C{'a', 0, 'E'}));
  // Preposition and verb put the same case code, '4' for accusative, at different bytes: byte 1
  // for the preposition, byte 4 for the verb.
  EXPECT_EQ(codes(u"<POS>Preposition</POS><Requires>RequiresAccusative</Requires>"), (C{'p', '4'}));
  // An article carries its case requirement in the Gender field, and it encodes as '3' for dative.
  EXPECT_EQ(codes(u"<POS>Article</POS><Gender>RequiresDative</Gender>"), (C{'t', '3'}));
  // A pronoun encodes nothing, even when it has a gender.
  EXPECT_EQ(codes(u"<POS>Pronoun</POS><Gender>Neuter</Gender>"), (C{}));
  EXPECT_EQ(codes(u"<POS>Verb</POS><Translation>ruim</Translation><Suffix>en</Suffix>"
                  u"<Inflection_Pattern>op</Inflection_Pattern><VerbAspect>transitive</VerbAspect>"
                  u"<VerbType>VerbType_RequiresHebben</VerbType><Requires>RequiresAccusative</Requires>"),
            (C{'v', 's', 't', 'H', '4', 35, 2, '0', '1'}));
}

// Field text is markup, so "&amp;" reads as "&"; with no Alteration element the position is -1 and
// the code 0.
TEST(ReadXml, FieldsAreMarkupAndAnAbsentAlterationIsMinusOne) {
  DictionaryEntry entry;
  entry.ReadXml(u"<Source>fish &amp; chips</Source><Translation>vis</Translation>");
  EXPECT_EQ(entry.Source, u"fish & chips");
  EXPECT_EQ(entry.AlterationPosition, -1);
  EXPECT_EQ(entry.AlterationCode, 0);
}

// An all-zero code set fails the "Noun" filter, but the "Special" filter accepts it and sets POS
// to "Special" with no gender.
TEST(DecodeRecordPair, FilterSpecialShortAdjectivesAndVerbs) {
  EngineFolder folder("decode");
  std::array<std::uint8_t, 16> special{};
  DictionaryEntry entry;
  EXPECT_FALSE(DecodeRecordPair(entry, special.data(), u"Noun", false, kEnNl));
  EXPECT_TRUE(DecodeRecordPair(entry, special.data(), u"Special", false, kEnNl));
  EXPECT_EQ(entry.POS, u"Special");
  EXPECT_TRUE(entry.Gender.empty());

  // An 's' at byte 0 sets Adjective_Short to "1", and the 'E' at byte 2 is not turned into an
  // Inflection_Pattern.
  std::array<std::uint8_t, 16> shortAdjective{'s', 0, 'E'};
  DictionaryEntry adjective;
  adjective.Translation = u"groen";
  ASSERT_TRUE(DecodeRecordPair(adjective, shortAdjective.data(), u"Adjective", false, kEnNl));
  EXPECT_EQ(adjective.Adjective_Short, u"1");
  EXPECT_TRUE(adjective.Inflection_Pattern.empty());

  // Bit 0x80 of byte 5 set reads as PartizipII "0"; the second decode, with the bit cleared, reads
  // as "1". The same entry is reused, so the second decode must overwrite the first value.
  std::array<std::uint8_t, 16> verb{'v', 0, 0, 0, 0, 35 | 0x80, 2, '0', '1'};
  DictionaryEntry werk;
  werk.Translation = u"werk";
  ASSERT_TRUE(DecodeRecordPair(werk, verb.data(), u"*", false, kEnNl));
  EXPECT_EQ(werk.PartizipII, u"0");
  EXPECT_EQ(werk.Suffix, u"en");
  EXPECT_EQ(werk.SpecialInflections, u"regular");
  EXPECT_EQ(werk.VerbType, u"Simple");
  verb[5] = 35;
  ASSERT_TRUE(DecodeRecordPair(werk, verb.data(), u"*", false, kEnNl));
  EXPECT_EQ(werk.PartizipII, u"1");
}

// Gender '1' reads as Masculine and 'D' as "-en". Alteration 3 with code 33 changes "staat" to
// "staten" ("aa to a at 3" under the English UI set just below). The NlEn decode gets the same
// plural because the Dutch word is then the Source.
TEST(DecodeRecordPair, NounFormsFromTheDutchWordOfTheBuild) {
  EngineFolder folder("decode-nouns");
  UILanguageScope english(lang::kEnglish);
  std::array<std::uint8_t, 16> staat{'n', '1', 0, 0, 'D', 0, 0, 0, 0, 2, 3, 33};
  DictionaryEntry enNl;
  enNl.Source = u"state";
  enNl.Translation = u"staat";
  ASSERT_TRUE(DecodeRecordPair(enNl, staat.data(), u"*", false, kEnNl));
  EXPECT_EQ(enNl.Translation_Inflections, u"staten");
  EXPECT_EQ(enNl.Inflection_Pattern, u"-en");
  EXPECT_EQ(enNl.Gender, u"Masculine");
  EXPECT_NE(WriteEntryXml(enNl).find(u"<Alteration>3,!;aa to a at 3</Alteration>"), std::u16string::npos);
  DictionaryEntry nlEn;
  nlEn.Source = u"staat";
  nlEn.Translation = u"state";
  ASSERT_TRUE(DecodeRecordPair(nlEn, staat.data(), u"*", false, kNlEn));
  EXPECT_EQ(nlEn.Translation_Inflections, u"staten");

  // Position 0: no alteration element; a form made twice is listed once.
  folder.WriteTable("Noun_Plural.txt", u"D\t-\ten\ten\ts\n");
  // Makes the rewritten Noun_Plural.txt the table used by the next lookup.
  ResetRuleTables();
  // Bytes 9 to 11 are zero here, meaning position 0, so no Alteration element is written. The
  // row's forms "boeken", "boeken" and "boeks" collapse to two.
  std::array<std::uint8_t, 16> plain{'n', '4', 0, 0, 'D'};
  DictionaryEntry huis;
  huis.Translation = u"boek";
  ASSERT_TRUE(DecodeRecordPair(huis, plain.data(), u"*", false, kEnNl));
  EXPECT_EQ(huis.Translation_Inflections, u"boeken, boeks");
  EXPECT_EQ(WriteEntryXml(huis).find(u"<Alteration>"), std::u16string::npos);
}

// The characters &, < and > are escaped in the written markup, and ReadXml restores the original
// text.
TEST(WriteEntryXml, ValuesAreEscaped) {
  DictionaryEntry entry;
  entry.Source = u"R&D <lab>";
  entry.POS = u"Noun";
  const std::u16string xml = WriteEntryXml(entry);
  EXPECT_NE(xml.find(u"<Source>R&amp;D &lt;lab&gt;</Source>"), std::u16string::npos);
  DictionaryEntry back;
  back.ReadXml(xml);
  EXPECT_EQ(back.Source, entry.Source);
}

// Every row of the class tables encodes to its key and decodes to its
// pattern, in both builds.
TEST(RoundTrip, EveryClassTableRow) {
  // Each row's pattern must come back after encoding to its key, in both directions. The first
  // unit of the key labels any failure.
  EngineFolder folder("round-trip-classes");
  for (const EngineDirection direction : {kEnNl, kNlEn}) {
    for (const auto& [key, row] : NounPluralTable().Rows()) {
      DictionaryEntry noun;
      noun.Source = noun.Translation = u"boek";
      noun.POS = u"Noun";
      noun.Inflection_Pattern = RuleTable::PatternOf(row);
      EXPECT_EQ(RoundTrip(noun, direction).Inflection_Pattern, noun.Inflection_Pattern) << int(key[0]);
    }
    for (const auto& [key, row] : AdjectiveTable().Rows()) {
      DictionaryEntry adjective;
      adjective.Source = adjective.Translation = u"groen";
      adjective.POS = u"Adjective";
      adjective.Inflection_Pattern = RuleTable::PatternOf(row);
      EXPECT_EQ(RoundTrip(adjective, direction).Inflection_Pattern, adjective.Inflection_Pattern) << int(key[0]);
    }
    for (const auto& [key, row] : VerbPrefixesTable().Rows()) {
      DictionaryEntry verb;
      verb.Source = verb.Translation = u"werk";
      verb.POS = u"Verb";
      verb.Suffix = u"en";
      verb.Inflection_Pattern = RuleTable::PatternOf(row);
      EXPECT_EQ(RoundTrip(verb, direction).Inflection_Pattern, verb.Inflection_Pattern) << int(key[0]);
    }
    for (const auto& [key, row] : VerbSuffixesTable().Rows()) {
      DictionaryEntry verb;
      verb.Source = verb.Translation = u"werk";
      verb.POS = u"Verb";
      // A suffix row is identified by its first field, which goes in Suffix rather than
      // Inflection_Pattern.
      verb.Suffix = row[0];
      EXPECT_EQ(RoundTrip(verb, direction).Suffix, verb.Suffix);
    }
  }
}

// Every irregular verb, alone and after an inseparable prefix, reads back as
// the reference it was written with; so does every alteration row.
TEST(RoundTrip, EveryIrregularVerbAndAlterationRow) {
  // The stem is row[1] without its last two units, and Suffix supplies "en". SpecialInflections
  // follows the "forms#infinitive" form seen in the morphology tests. Each verb is tried bare and
  // after "be" and "ver", with both PartizipII values.
  EngineFolder folder("round-trip-verbs");
  UILanguageScope english(lang::kEnglish);
  for (const auto& [key, row] : VerbTable().Rows()) {
    for (const std::u16string prefix : {u"", u"be", u"ver"}) {
      DictionaryEntry verb;
      verb.POS = u"Verb";
      verb.Source = u"stay";
      verb.Translation = prefix + row[1].substr(0, row[1].size() - 2);
      verb.Suffix = u"en";
      verb.SpecialInflections = row[0] + u"#" + key;
      for (const std::u16string partizip : {u"1", u"0"}) {
        verb.PartizipII = partizip;
        const DictionaryEntry back = RoundTrip(verb);
        EXPECT_EQ(back.SpecialInflections, verb.SpecialInflections) << Narrow(prefix + u"|" + key);
        EXPECT_EQ(back.PartizipII, partizip);
        EXPECT_EQ(back.Suffix, u"en");
      }
    }
  }
  // The word "x" + row[0] + "x" puts row[0] at one-based position 2, the position written into the
  // alteration text.
  for (const auto& [pos, table] : {std::pair<std::u16string, RuleTable*>{u"Noun", &NounAlterationsTable()},
                                   {u"Adjective", &AdjectiveAlterationsTable()}}) {
    for (const auto& [key, row] : table->Rows()) {
      DictionaryEntry entry;
      entry.POS = pos;
      entry.Source = entry.Translation = u"x" + row[0] + u"x";
      const std::u16string alteration = AlterationText(pos, 2, key[0]);
      entry.ReadXml(MakeXmlElement(u"POS", pos) + MakeXmlElement(u"Alteration", EscapeXml(alteration)));
      // Source and Translation are set again after ReadXml, so the words are present whatever
      // ReadXml does to fields its fragment lacks.
      entry.Source = entry.Translation = u"x" + row[0] + u"x";
      const DictionaryEntry back = RoundTrip(entry);
      EXPECT_EQ(back.AlterationPosition, 2);
      EXPECT_EQ(back.AlterationCode, key[0]);
    }
  }
}

// Every value of every coded field survives records and markup.
TEST(RoundTrip, EveryCodedFieldValue) {
  EngineFolder folder("round-trip-fields");
  // Takes a pointer to a member, so one routine covers any string field. A verb gets Suffix "en",
  // matching every other verb round trip in this file.
  const auto check = [](std::u16string pos, std::u16string DictionaryEntry::*field,
                        std::initializer_list<std::u16string_view> values) {
    for (const std::u16string_view value : values) {
      DictionaryEntry entry;
      entry.POS = pos;
      entry.Source = entry.Translation = u"woord";
      entry.Suffix = pos == u"Verb" ? u"en" : u"";
      entry.*field = value;
      EXPECT_EQ(RoundTrip(entry).*field, value) << std::string(value.begin(), value.end());
    }
  };
  check(u"Noun", &DictionaryEntry::SemanticFeatures,
        {u"Geography", u"Time", u"Quantity", u"Nationality", u"Name", u"Profession"});
  check(u"Noun", &DictionaryEntry::Gender, {u"Masculine", u"Plural", u"Feminine", u"Neuter"});
  check(u"Noun", &DictionaryEntry::Noun_AnimateObject, {u"1", u"0"});
  check(u"Noun", &DictionaryEntry::Noun_GenitiveEnding, {u"1", u"0"});
  check(u"Adjective", &DictionaryEntry::AttributeType,
        {u"AttributeType_Adjective", u"AttributeType_Possesive", u"AttributeType_Numeral"});
  check(u"Adjective", &DictionaryEntry::Adjective_Short, {u"1", u"0"});
  const std::initializer_list<std::u16string_view> requirements = {u"RequiresNominative",
                                                                   u"RequiresGenitive",
                                                                   u"RequiresDative",
                                                                   u"RequiresAccusative",
                                                                   u"RequiresInstrumental",
                                                                   u"RequiresPrepositional",
                                                                   u"RequiresDativeAnimateAccusativeInanimate"};
  check(u"Preposition", &DictionaryEntry::Requires, requirements);
  check(u"Verb", &DictionaryEntry::Requires, requirements);
  // An article stores its case requirement in Gender, so Gender has to carry every requirement
  // value.
  check(u"Article", &DictionaryEntry::Gender, requirements);
  check(u"Verb", &DictionaryEntry::VerbAspect,
        {u"imperfect infinitive/present", u"imperfect past", u"perfect infinitive/present", u"perfect past",
         u"transitive", u"reflexive"});
  check(u"Verb", &DictionaryEntry::VerbType,
        {u"Simple", u"Modal", u"VerbType_AuxiliaryHebben", u"AuxiliaryIs", u"AuxiliaryDo", u"AuxiliaryBeen",
         u"VerbType_AuxiliaryZijn", u"VerbType_AuxiliaryWorden", u"VerbType_AuxiliaryOther", u"VerbType_RequiresHebben",
         u"VerbType_RequiresZijn", u"VerbType_RequiresHebbenAndZijn"});
  // Each part of speech in this list must survive the round trip under its own name.
  for (const std::u16string_view pos : {u"Adjective", u"Adverb", u"Noun", u"Verb", u"Preposition", u"Article",
                                        u"Conjunction", u"Interjection", u"Participle"}) {
    check(std::u16string(pos), &DictionaryEntry::POS, {pos});
  }
}

}  // namespace
}  // namespace zr
