// The morphology rule tables: reading the files, the encoder's lookups, the
// built-in analysis of the Dutch infinitive and the alteration texts.
#include <gtest/gtest.h>

#include <array>

#include "dictionary_test_support.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/rule_tables.h"
#include "server/support/ui_language.h"

namespace zr {
namespace {

using dictionary_test::EngineFolder;
using Codes = std::array<std::uint8_t, 16>;

TEST(RuleTableFile, LinesFieldsAndKeysAsTheFileGivesThem) {
  // The file deliberately mixes CR LF, bare LF, a comment line, an empty key, a short row, a
  // duplicate key, lines with no tab and a final line ending in a bare CR.
  EngineFolder folder("rule-table-file");
  folder.WriteTable("Noun_Plural.txt",
                    u"D\t-\ten\r\n"
                    u";\tcomment\r\n"
                    u"\tno key\n"
                    u"R\t-\n"
                    u"D\tsecond\tlost\n"
                    u"no tab at all\n"
                    u"later without tab\n"
                    u"X\t-\ttjes\r");
  RuleTable& table = NounPluralTable();
  ASSERT_NE(table.Find(u"D"), nullptr);
  EXPECT_EQ(*table.Find(u"D"), (RuleTable::Row{u"-", u"en"}));  // CR LF dropped, first key wins
  EXPECT_EQ(*table.Find(u"R"), (RuleTable::Row{u"-", u""}));    // padded to column count + 1
  // An empty key is found, and its row holds the first tab-less line as its first field.
  EXPECT_EQ(*table.Find(u""), (RuleTable::Row{u"no tab at all", u""}));
  EXPECT_EQ(*table.Find(u"X"), (RuleTable::Row{u"-", u"tjes\r"}));  // the last line keeps its CR
  // The ";" line is a comment, and only the four keys D, R, the empty key and X remain.
  EXPECT_EQ(table.Find(u";"), nullptr);
  EXPECT_EQ(table.Rows().size(), 4u);
  EXPECT_FALSE(table.LoadFailed());
}

TEST(RuleTableFile, AMissingFileFailsOnceAndFindsNothing) {
  EngineFolder folder("rule-table-missing");
  std::filesystem::remove(folder.Scratch().path() / "Tables" / "Verb.txt");
  // Verb.txt is removed before its first lookup, so Find returns null and LoadFailed reports the
  // failure.
  EXPECT_EQ(VerbTable().Find(u"blijven"), nullptr);
  EXPECT_TRUE(VerbTable().LoadFailed());
  Codes codes{};
  DictionaryEntry verb;
  verb.Translation = u"blijv";
  verb.Suffix = u"en";
  verb.SpecialInflections = u"x#blijven";
  verb.DutchMorphology(codes.data(), EngineDirection::EnglishToDutch);
  // An irregular reference with no table row still encodes, through the regular stem analysis.
  EXPECT_EQ(codes[11], 177) << "no row: the regular analysis (v becomes f)";
}

TEST(EncodeFromRuleTable, LetterOrKeyTextOfTheRowWhosePatternMatches) {
  EngineFolder folder("rule-table-encode");
  Codes codes{};
  // With the last argument true, the row's key letter goes into byte index + 1 (byte 4 for index
  // 3).
  EXPECT_TRUE(EncodeFromRuleTable(codes.data(), 3, u"-en", NounPluralTable(), true));
  EXPECT_EQ(codes[4], 'D');
  // With the last argument false, three bytes, 6 to 8, are filled instead.
  EXPECT_TRUE(EncodeFromRuleTable(codes.data(), 0, u"ten", VerbSuffixesTable(), false));
  EXPECT_EQ((std::array{codes[6], codes[7], codes[8]}), (std::array<std::uint8_t, 3>{2, '2', '2'}));
  Codes untouched{};
  untouched[4] = 'Q';
  // A pattern with no matching row returns false and leaves the array as it was.
  EXPECT_FALSE(EncodeFromRuleTable(untouched.data(), 3, u"-xyz", NounPluralTable(), true));
  EXPECT_EQ(untouched[4], 'Q');
}

// Codes 5, 6-8 and 9-11 of a regular verb from its stem and suffix.
struct RegularVerb {
  // The stem goes in Translation and the suffix in Suffix.
  const char16_t* stem;
  const char16_t* suffix;
  // The expected byte 5 of the codes.
  std::uint8_t pastClass;
  // The expected bytes 6 to 8; kNone when the suffix is plain.
  std::array<std::uint8_t, 3> suffixCode;
  // The expected bytes 9 to 11 for a stem change; kNone when the stem stays.
  std::array<std::uint8_t, 3> alteration;
};

class RegularVerbs : public ::testing::TestWithParam<RegularVerb> {};

TEST_P(RegularVerbs, PastClassSuffixAndStemChange) {
  EngineFolder folder("regular-verbs");
  const RegularVerb& v = GetParam();
  DictionaryEntry entry;
  entry.Translation = v.stem;
  entry.Suffix = v.suffix;
  Codes codes{};
  entry.DutchMorphology(codes.data(), EngineDirection::EnglishToDutch);
  EXPECT_EQ(codes[5], v.pastClass);
  EXPECT_EQ((std::array{codes[6], codes[7], codes[8]}), v.suffixCode);
  EXPECT_EQ((std::array{codes[9], codes[10], codes[11]}), v.alteration);
}

constexpr std::array<std::uint8_t, 3> kNone{0, 0, 0};

// The trailing comments give the Dutch past tense or the changed stem that each row is about.
INSTANTIATE_TEST_SUITE_P(Dutch, RegularVerbs,
                         ::testing::Values(RegularVerb{u"antwoord", u"en", 3, kNone, kNone},  // antwoordde
                                           RegularVerb{u"wacht", u"en", 22, kNone, kNone},    // wachtte
                                           RegularVerb{u"werk", u"en", 'w', kNone, kNone},    // werkte
                                           RegularVerb{
                                               u"stop", u"pen", 'w', {2, '1', '9'}, kNone},  // stoppen: doubled p
                                           RegularVerb{u"mis", u"sen", 'w', {2, '2', '1'}, kNone},  // missen: doubled s
                                           RegularVerb{u"lach", u"en", 'w', kNone, kNone},  // lachte: ch is voiceless
                                           RegularVerb{u"ruim", u"en", 35, kNone, kNone},   // ruimde
                                           RegularVerb{u"mak", u"en", 'w', kNone, {2, 2, 129}},       // maak
                                           RegularVerb{u"hor", u"en", 35, kNone, {2, 2, 224}},        // hoor
                                           RegularVerb{u"lev", u"en", 35, kNone, {2, 3, 217}},        // leef
                                           RegularVerb{u"verv", u"en", 35, kNone, {2, 4, 177}},       // verf
                                           RegularVerb{u"reiz", u"en", 35, kNone, {2, 4, 185}},       // reis
                                           RegularVerb{u"zoek", u"en", 'w', kNone, kNone},            // oe stays
                                           RegularVerb{u"ski\u00EB", u"n", 35, kNone, {2, 3, 212}}),  // ski
                         [](const ::testing::TestParamInfo<RegularVerb>& info) {
                           // Test names keep only the ASCII units of the stem, so "skië" is named
                           // "ski"; every stem in the list still gives a different name.
                           std::string name;
                           for (const char16_t* c = info.param.stem; *c != 0; ++c) {
                             if (*c < 128) name += static_cast<char>(*c);
                           }
                           return name;
                         });

// The irregular row decides byte 5, and bytes 9 to 11 place its record at the row's stem inside
// the prefixed word.
TEST(DutchMorphology, IrregularVerbsTakeTheirRowAndPartizipIISetsBit7) {
  EngineFolder folder("irregular-verbs");
  DictionaryEntry entry;
  entry.Translation = u"verblijv";
  entry.Suffix = u"en";
  entry.SpecialInflections = u"bleef, gebleven#blijven";
  Codes codes{};
  entry.DutchMorphology(codes.data(), EngineDirection::EnglishToDutch);
  // Record 103 at the "ijv" of "verblijv": position 6.
  EXPECT_EQ((std::array{codes[5], codes[9], codes[10], codes[11]}), (std::array<std::uint8_t, 4>{73, 2, 6, 103}));
  // PartizipII "0" sets bit 0x80 of byte 5, for an irregular verb and for a regular one alike.
  entry.PartizipII = u"0";
  Codes without{};
  entry.DutchMorphology(without.data(), EngineDirection::EnglishToDutch);
  EXPECT_EQ(without[5], 73 | 0x80);
  DictionaryEntry regular;
  regular.Translation = u"werk";
  regular.Suffix = u"en";
  regular.PartizipII = u"0";
  Codes regularCodes{};
  regular.DutchMorphology(regularCodes.data(), EngineDirection::EnglishToDutch);
  EXPECT_EQ(regularCodes[5], 'w' | 0x80);
}

TEST(DutchMorphology, AnIrregularRowWithoutRecordGivesAZeroChange) {
  EngineFolder folder("irregular-zero");
  // This row's last field, 105, becomes byte 5. Bytes 10 and 11 stay zero, while byte 9 is still
  // 2.
  folder.WriteTable("Verb.txt", u"zijn\tis, geweest\tzijn\t0\t3\t105\n");
  DictionaryEntry entry;
  entry.Translation = u"zijn";
  entry.SpecialInflections = u"is#zijn";
  Codes codes{};
  entry.DutchMorphology(codes.data(), EngineDirection::EnglishToDutch);
  EXPECT_EQ((std::array{codes[5], codes[9], codes[10], codes[11]}), (std::array<std::uint8_t, 4>{105, 2, 0, 0}));
}

// The text is "position,code;" followed by a description in the UI language. Position 0 or -1
// gives only the word for none. A code with no row, or a part of speech with no alteration table,
// gives no description.
TEST(AlterationText, PositionCodeAndTheUiLanguagesDescription) {
  EngineFolder folder("alteration-text");
  {
    // Each scope sets the UI language for its own block.
    UILanguageScope english(lang::kEnglish);
    EXPECT_EQ(AlterationText(u"Noun", 3, 33), u"3,!;aa to a at 3");
    EXPECT_EQ(AlterationText(u"Noun", 0, 33), u"None");
    EXPECT_EQ(AlterationText(u"Adjective", 3, 35), u"3,#;oo to o at 3");
    EXPECT_EQ(AlterationText(u"Noun", 2, 'Z'), u"2,Z;") << "a code without a row";
    EXPECT_EQ(AlterationText(u"Verb", 2, 33), u"2,!;");
  }
  {
    UILanguageScope dutch(lang::kDutch);
    EXPECT_EQ(AlterationText(u"Noun", 3, 33), u"3,!;aa naar a bij 3");
    EXPECT_EQ(AlterationText(u"Noun", -1, 0), u"Geen");
  }
  UILanguageScope chinese(lang::kChinese);
  EXPECT_EQ(AlterationText(u"Noun", 3, 33), u"3,!;aa\u5230a\u57283");
}

}  // namespace
}  // namespace zr
