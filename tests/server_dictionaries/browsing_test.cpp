// The browsing schema, the field value menus, the browsing documents and
// the morphology commands of the entry editor.
#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary_test_support.h"
#include "server/dictionaries/browsing_documents.h"
#include "server/dictionaries/browsing_schema.h"
#include "server/dictionaries/dictionary_list.h"
#include "server/dictionaries/morphology_commands.h"
#include "server/support/exceptions.h"
#include "server/support/markup.h"
#include "server/support/ui_language.h"

namespace zr {
namespace {

using dictionary_test::EngineFolder;

// Builds the schema document for a UI code and a direction, then parses it, so the tests inspect
// the parsed record and not the raw text.
DictionaryMetaDataRecord Schema(std::u16string_view code, EngineDirection direction) {
  DictionaryMetaDataRecord record;
  record.ReadXml(BuildDictionarySchema(code, direction));
  return record;
}

// Returns the first choice with that exact name. A missing name returns one shared,
// default-constructed PosChoice, so lookups read as empty fields instead of failing.
const PosChoice& Pos(const DictionaryMetaDataRecord& record, std::u16string_view name) {
  for (const PosChoice& choice : record.partsOfSpeech) {
    if (choice.name == name) return choice;
  }
  static const PosChoice none;
  return none;
}

// German, Italian and Chinese get their own labels. Japanese, Korean, Russian, English, the empty
// code and an unknown code all fall back to the English labels.
TEST(BrowsingSchema, LabelsFollowTheUiLanguageCode) {
  const DictionaryMetaDataRecord german = Schema(u"de", EngineDirection::EnglishToDutch);
  EXPECT_EQ(Pos(german, u"Noun").abbr, u"s");
  EXPECT_EQ(Pos(german, u"Conjunction").abbr, u"konj");
  EXPECT_EQ(german.searchTypes.at(0).uiName, u"Exakte Übereinstimmung");
  EXPECT_EQ(Pos(Schema(u"it", EngineDirection::EnglishToDutch), u"Adjective").abbr, u"agg");
  EXPECT_EQ(Schema(u"zh", EngineDirection::EnglishToDutch).searchWhere.at(0).uiName, u"源文件");
  for (std::u16string_view code : {u"ja", u"ko", u"ru", u"en", u"", u"xx"}) {
    const DictionaryMetaDataRecord record = Schema(code, EngineDirection::EnglishToDutch);
    EXPECT_EQ(record.searchTypes.at(1).uiName, u"Starts With") << std::string(code.begin(), code.end());
    EXPECT_EQ(record.fields.at(1).uiName, u"Translation");
  }
  // Labels with quotation marks come back unchanged.
  EXPECT_EQ(Schema(u"fr", EngineDirection::EnglishToDutch).fields.at(5).uiName, u"Ajout d'un génitif en \"s\"");
}

// Both directions have 20 fields, but from English to Dutch there are three search types, and only
// the third is limited to U and T. From Dutch to English there are two, with "Requires" at index
// 10, which pushes VerbRequiresThat to 11. The bindings mirror each other. Going to Dutch, field 3
// binds Translation and VerbType binds Source. Going to English, fields 3 to 16 bind Source except
// VerbType, which binds Translation.
TEST(BrowsingSchema, TheTwoBuildsDifferInSearchTypesOrderAndBinding) {
  const DictionaryMetaDataRecord enNl = Schema(u"en", EngineDirection::EnglishToDutch);
  ASSERT_EQ(enNl.searchTypes.size(), 3u);
  EXPECT_TRUE(enNl.searchTypes[0].allowedFor.empty());
  EXPECT_TRUE(enNl.searchTypes[1].allowedFor.empty());
  EXPECT_EQ(enNl.searchTypes[2].allowedFor, (std::vector<char16_t>{u'U', u'T'}));
  ASSERT_EQ(enNl.fields.size(), 20u);
  EXPECT_EQ(enNl.fields[10].name, u"VerbRequiresThat");
  EXPECT_EQ(enNl.fields[10].column, 40);
  EXPECT_EQ(enNl.fields[10].type, u"Boolean");
  EXPECT_EQ(enNl.fields[3].binding, u"Translation");
  EXPECT_EQ(enNl.fields[8].binding, u"Source");  // VerbType
  EXPECT_EQ(enNl.fields[14].uiName, u"");        // SpecialInflections
  EXPECT_EQ(enNl.fields[17].name, u"Translation_Inflections");
  EXPECT_TRUE(enNl.fields[17].shown);
  EXPECT_FALSE(enNl.fields[16].shown);

  const DictionaryMetaDataRecord nlEn = Schema(u"en", EngineDirection::DutchToEnglish);
  ASSERT_EQ(nlEn.searchTypes.size(), 2u);
  EXPECT_TRUE(nlEn.searchTypes[1].allowedFor.empty());
  ASSERT_EQ(nlEn.fields.size(), 20u);
  EXPECT_EQ(nlEn.fields[10].name, u"Requires");
  EXPECT_EQ(nlEn.fields[11].name, u"VerbRequiresThat");
  for (std::size_t i = 3; i < 17; ++i) {
    EXPECT_EQ(nlEn.fields[i].binding, nlEn.fields[i].name == u"VerbType" ? u"Translation" : u"Source")
        << std::string(nlEn.fields[i].name.begin(), nlEn.fields[i].name.end());
  }
  EXPECT_EQ(nlEn.fields[17].name, u"Source_Inflections");
  EXPECT_EQ(nlEn.fields[17].binding, u"Source");
  EXPECT_EQ(nlEn.fields[18].binding, u"Both");
  EXPECT_EQ(nlEn.fields[19].name, u"Dictionary");
}

// Both builders switch the UI language while they work and must restore it. Two calls with
// different codes are made before the check, so a leak from either one shows.
TEST(BrowsingSchema, TheUiLanguageIsPutBack) {
  UILanguageScope before(lang::kItalian);
  BuildDictionarySchema(u"nl", EngineDirection::EnglishToDutch);
  BuildFieldMenus(u"zh");
  EXPECT_EQ(CurrentUILanguage(), lang::kItalian);
}

FieldUINamesRecord Menus(std::u16string_view code) {
  FieldUINamesRecord record;
  record.ReadXml(BuildFieldMenus(code));
  return record;
}

// Fields() walks field names in code-unit order, as does each value list; "Preposition" therefore
// comes before "Prepositional Phrase". The same value code can carry different labels in different
// fields: "Masculine" reads "Not Neuter" under Gender but "Masculine" under FixedGender.
TEST(FieldMenus, TwelveFieldsInCodeUnitOrderWithTheirValues) {
  const FieldUINamesRecord english = Menus(u"en");
  std::vector<std::pair<std::u16string, std::size_t>> shape;
  for (const auto& [field, values] : english.Fields()) shape.emplace_back(field, values.size());
  EXPECT_EQ(shape, (std::vector<std::pair<std::u16string, std::size_t>>{{u"Adjective_Short", 2},
                                                                        {u"AttributeType", 3},
                                                                        {u"FixedGender", 5},
                                                                        {u"Gender", 9},
                                                                        {u"Noun_AnimateObject", 2},
                                                                        {u"Noun_GenitiveEnding", 2},
                                                                        {u"POS", 9},
                                                                        {u"Requires", 7},
                                                                        {u"SemanticFeatures", 6},
                                                                        {u"VerbAspect", 6},
                                                                        {u"VerbRequiresThat", 2},
                                                                        {u"VerbType", 13}}));
  std::vector<std::u16string> pos;
  for (const auto& [code, label] : english.Fields().at(u"POS")) pos.push_back(code);
  EXPECT_EQ(pos, (std::vector<std::u16string>{u"Adjective", u"Adverb", u"Conjunction", u"Interjection", u"Noun",
                                              u"Preposition", u"Prepositional Phrase", u"Special", u"Verb"}));
  EXPECT_EQ(english.Fields().at(u"Gender").at(u"Masculine"), u"Not Neuter");
  EXPECT_EQ(english.Fields().at(u"FixedGender").at(u"Masculine"), u"Masculine");
  EXPECT_EQ(english.Fields().at(u"VerbRequiresThat").begin()->first, u"0");
  // The document lists "0" before "1".
  const std::u16string document = BuildFieldMenus(u"en");
  EXPECT_LT(document.find(u"<V>0</V>"), document.find(u"<V>1</V>"));
}

// Labels are kept exactly as written, including the double space in the Dutch label and the
// untranslated "false" in Chinese. In every listed language, VerbType "Simple" is a single space,
// so the loop's no-empty-label check still holds. Russian falls back to English.
TEST(FieldMenus, LabelsInEachLanguage) {
  const FieldUINamesRecord dutch = Menus(u"nl");
  EXPECT_EQ(dutch.Fields().at(u"POS").at(u"Verb"), u"Werkwoord");
  EXPECT_EQ(dutch.Fields().at(u"VerbType").at(u"VerbType_RequiresZijn"), u"vereist  'zijn'");
  EXPECT_EQ(dutch.Fields().at(u"Adjective_Short").at(u"1"), u"waar");
  const FieldUINamesRecord chinese = Menus(u"zh");
  EXPECT_EQ(chinese.Fields().at(u"POS").at(u"Noun"), u"名词");
  EXPECT_EQ(chinese.Fields().at(u"Noun_AnimateObject").at(u"0"), u"false");
  for (std::u16string_view code : {u"en", u"de", u"fr", u"es", u"it", u"pt", u"nl", u"zh"}) {
    const FieldUINamesRecord menus = Menus(code);
    EXPECT_EQ(menus.Fields().at(u"VerbType").at(u"Simple"), u" ");
    for (const auto& [field, values] : menus.Fields()) {
      for (const auto& [value, label] : values) EXPECT_FALSE(label.empty());
    }
  }
  EXPECT_EQ(Menus(u"de").Fields().at(u"Gender").at(u"Feminine"), u"Femininum");
  EXPECT_EQ(Menus(u"ru").Fields().at(u"Gender").at(u"Feminine"), u"Feminine");
}

// A record with markup characters in its names, labels and allowedFor, plus a negative column,
// must survive writing and reading. The raw "A&B" must not appear, which shows that the ampersand
// is escaped.
TEST(BrowsingDocuments, ValuesWithMarkupRoundTrip) {
  DictionaryMetaDataRecord record;
  SearchChoice& choice = record.searchTypes.emplace_back();
  choice.name = u"A&B";
  choice.uiName = u"<\"x\">";
  choice.allowedFor = {u'<'};
  FieldDescription& field = record.fields.emplace_back();
  field.name = u"F&";
  field.column = -5;
  field.shown = true;
  const std::u16string document = record.WriteXml();
  EXPECT_EQ(document.find(u"A&B"), std::u16string::npos);
  DictionaryMetaDataRecord back;
  back.ReadXml(document);
  ASSERT_EQ(back.searchTypes.size(), 1u);
  EXPECT_EQ(back.searchTypes[0].name, u"A&B");
  EXPECT_EQ(back.searchTypes[0].uiName, u"<\"x\">");
  EXPECT_EQ(back.searchTypes[0].allowedFor, std::vector<char16_t>{u'<'});
  EXPECT_EQ(back.fields.at(0).name, u"F&");
  EXPECT_EQ(back.fields.at(0).column, -5);
  EXPECT_TRUE(back.fields.at(0).shown);

  // A bare field is read without any wrapping element. "60px" yields its leading number 60, while
  // a lowercase "true" does not set shown.
  FieldDescription loose;
  loose.ReadXml(u"<Column>60px</Column><Shown>true</Shown>");
  EXPECT_EQ(loose.column, 60);
  EXPECT_FALSE(loose.shown);

  SearchParamsRecord params;
  params.searchType = u"Start";
  params.text = u"a<b&\"c\"";
  params.dictionaries = {u"System", u"Mine & yours"};
  SearchParamsRecord read;
  read.ReadXml(params.WriteXml());
  EXPECT_EQ(read.text, params.text);
  EXPECT_EQ(read.dictionaries, params.dictionaries);
}

// A missing Dictionary element leaves the list empty, and empty D items are skipped. Three inputs
// throw HResultException: a document one unit longer than kMaxSearchParamsLength, a 256-unit Text,
// and one D item more than kMaxSearchDictionaries (the loop runs max + 1 times).
TEST(BrowsingDocuments, SearchParamsAreReadWithLimits) {
  SearchParamsRecord none;
  none.ReadXml(u"<SearchParams><SearchType>Exact</SearchType></SearchParams>");
  EXPECT_TRUE(none.dictionaries.empty());
  SearchParamsRecord gap;
  gap.ReadXml(u"<SearchParams><Dictionary><D>a</D><D></D><D>b</D></Dictionary></SearchParams>");
  EXPECT_EQ(gap.dictionaries, (std::vector<std::u16string>{u"a", u"b"}));

  SearchParamsRecord record;
  EXPECT_THROW(record.ReadXml(std::u16string(kMaxSearchParamsLength + 1, u'x')), HResultException);
  EXPECT_THROW(record.ReadXml(u"<SearchParams><Text>" + std::u16string(256, u'a') + u"</Text></SearchParams>"),
               HResultException);
  std::u16string many;
  for (std::size_t i = 0; i <= kMaxSearchDictionaries; ++i) many += u"<D>d</D>";
  EXPECT_THROW(record.ReadXml(u"<SearchParams><Dictionary>" + many + u"</Dictionary></SearchParams>"),
               HResultException);
}

// Add keeps field names and values sorted, so A is written before B and "1" before "2". Adding the
// same field and value twice keeps the later label and one entry.
TEST(BrowsingDocuments, FieldMenusKeepTheLastLabelAndReadEachFieldOnItsOwn) {
  FieldUINamesRecord record;
  record.Add(u"B", u"2", u"two");
  record.Add(u"B", u"1", u"one");
  record.Add(u"A", u"x", u"first");
  record.Add(u"A", u"x", u"second");
  const std::u16string document = record.WriteXml();
  EXPECT_LT(document.find(u"<Name>A</Name>"), document.find(u"<Name>B</Name>"));
  EXPECT_LT(document.find(u"one"), document.find(u"two"));
  FieldUINamesRecord back;
  back.ReadXml(document);
  EXPECT_EQ(back.Fields().at(u"A").size(), 1u);
  EXPECT_EQ(back.Fields().at(u"A").at(u"x"), u"second");
  EXPECT_EQ(back.Fields().at(u"B").size(), 2u);
}

// GetLabel returns an empty string for an unknown field or value, and entities in labels are
// unescaped. The empty Value and the empty Field add nothing, which leaves two fields with one
// Gender value.
TEST(BrowsingDocuments, FieldMenuLabelsAreLookedUpAndEmptyItemsSkipped) {
  FieldUINamesRecord record;
  record.ReadXml(
      u"<FieldUINames><Field><Name>Gender</Name><Value><V>m</V><U>masculine</U></Value><Value></Value>"
      u"</Field>\n<Field></Field><Field><Name>Number</Name><Value><V>p</V><U>plural &amp; more</U></Value>"
      u"</Field></FieldUINames>");
  EXPECT_EQ(record.GetLabel(u"Gender", u"m"), u"masculine");
  EXPECT_EQ(record.GetLabel(u"Number", u"p"), u"plural & more");
  EXPECT_EQ(record.GetLabel(u"Gender", u"p"), u"");
  EXPECT_EQ(record.GetLabel(u"Case", u"m"), u"");
  EXPECT_EQ(record.Fields().size(), 2u);
  EXPECT_EQ(record.Fields().at(u"Gender").size(), 1u);
}

// Unlike the field menus, adding a name that is already present keeps its first size. Names are
// written in code-unit order, so the capital "M" and "S" sort before the lowercase "mil". Reading
// the written text and writing it again gives identical text.
TEST(BrowsingDocuments, DictionaryInfoReadsBackWhatItsWriterWrites) {
  DictionaryInfoList written;
  written.Add(u"System", u"6012");
  written.Add(u"Mine & <yours>", u"3");
  written.Add(u"mil", u"-1");
  written.Add(u"System", u"7");  // the first size stays
  const std::u16string document = written.WriteXml();
  DictionaryInfoList read;
  read.ReadXml(document);
  EXPECT_EQ(read.WriteXml(), document);
  EXPECT_EQ(read.GetSize(u"System"), u"6012");
  EXPECT_EQ(read.GetSize(u"Mine & <yours>"), u"3");
  EXPECT_EQ(read.GetSize(u"mil"), u"-1");
  EXPECT_LT(document.find(u"Mine"), document.find(u"System"));
  EXPECT_LT(document.find(u"System"), document.find(u"mil"));

  // DI elements are found wherever they stand; empty ones and those of a
  // name already read add nothing.
  DictionaryInfoList loose;
  // A DI nested inside another element is still found. The empty DI, the unclosed trailing DI and
  // the second "a" add nothing, which leaves "a" with size 1.
  loose.ReadXml(u"<DI></DI><x><DI><Name>a</Name><Size>1</Size></DI></x><DI><Name>a</Name><Size>2</Size></DI><DI>");
  EXPECT_EQ(loose.WriteXml(), u"<DictionaryInfo><DI><Name>a</Name>\n<Size>1</Size>\n</DI>\n</DictionaryInfo>\n");
  // The length limit applies to this record too: one unit over kMaxBrowsingDocumentLength throws.
  EXPECT_THROW(loose.ReadXml(std::u16string(kMaxBrowsingDocumentLength + 1, u'x')), HResultException);

  // The other records read back what their writers write, too.
  FieldUINamesRecord menus;
  menus.Add(u"Gender", u"n", u"neuter");
  menus.Add(u"Gender", u"c", u"common <de>");
  FieldUINamesRecord menusBack;
  menusBack.ReadXml(menus.WriteXml());
  EXPECT_EQ(menusBack.WriteXml(), menus.WriteXml());
}

// All matches anything, even with an empty candidate. Start, Exact and Rough ignore case here, but
// End does not ("USE" misses "house"). An empty text matches under Start, a type of
// FindUndefinedWords or an empty type never matches, and the pointer difference names the failing
// case.
TEST(SearchParams, TextMatchesBySearchType) {
  struct Case {
    std::u16string_view type, text, candidate;
    bool matches;
  };
  const Case cases[] = {
      {u"All", u"", u"anything", true},
      {u"All", u"xyz", u"", true},
      {u"Start", u"HOU", u"house", true},
      {u"Start", u"hou", u"ho", false},
      {u"Start", u"", u"house", true},
      {u"Start", u"use", u"house", false},
      {u"End", u"USE", u"house", false},
      {u"End", u"use", u"house", true},
      {u"End", u"house", u"use", false},
      {u"End", u"se", u"sese", true},
      {u"Exact", u"HOUSE", u"house", true},
      {u"Exact", u"hous", u"house", false},
      {u"Rough", u"HOUSE", u"house", true},
      {u"Rough", u"house", u"houses", false},
      {u"FindUndefinedWords", u"x", u"x", false},
      {u"", u"x", u"x", false},
  };
  for (const Case& c : cases) {
    SearchParamsRecord params;
    params.searchType = c.type;
    params.text = c.text;
    EXPECT_EQ(params.TextMatches(c.candidate), c.matches) << &c - cases;
  }
}

// The side decides the comparison: T compares the text with the second argument, S with the first,
// B with either, and X with neither. The part of speech must match exactly and with case; "*"
// accepts any, including an empty one.
TEST(SearchParams, MatchesBySideAndPartOfSpeech) {
  SearchParamsRecord params;
  params.searchType = u"Exact";
  params.text = u"huis";
  params.pos = u"Noun";
  params.searchWhere = u"T";
  EXPECT_TRUE(params.Matches(u"house", u"huis", u"Noun"));
  EXPECT_FALSE(params.Matches(u"house", u"huis", u"Verb"));
  EXPECT_FALSE(params.Matches(u"huis", u"house", u"Noun"));
  params.searchWhere = u"S";
  EXPECT_TRUE(params.Matches(u"huis", u"house", u"Noun"));
  EXPECT_FALSE(params.Matches(u"house", u"huis", u"Noun"));
  params.searchWhere = u"B";
  EXPECT_TRUE(params.Matches(u"house", u"huis", u"Noun"));
  EXPECT_TRUE(params.Matches(u"huis", u"house", u"Noun"));
  params.searchWhere = u"X";
  EXPECT_FALSE(params.Matches(u"huis", u"huis", u"Noun"));
  params.searchWhere = u"B";
  params.pos = u"*";
  EXPECT_TRUE(params.PosMatches(u"Verb"));
  EXPECT_TRUE(params.Matches(u"huis", u"house", u""));
  params.pos = u"noun";
  EXPECT_FALSE(params.PosMatches(u"Noun"));
}

// The argument is the minimum text length. Start and End need at least that many units, All needs
// no text, and Exact needs some text whatever the minimum, so "a" passes with 3 while "" fails
// with 0. An empty part of speech, an empty dictionary list or an empty side always fails.
TEST(SearchParams, CompleteWhenEverythingIsNamedAndTheTextIsLongEnough) {
  auto make = [](std::u16string_view type, std::u16string_view text) {
    SearchParamsRecord params;
    params.searchWhere = u"S";
    params.searchType = type;
    params.pos = u"*";
    params.text = text;
    params.dictionaries = {u"System"};
    return params;
  };
  EXPECT_TRUE(make(u"All", u"").IsComplete(3));
  EXPECT_FALSE(make(u"Start", u"ab").IsComplete(3));
  EXPECT_TRUE(make(u"Start", u"abc").IsComplete(3));
  EXPECT_FALSE(make(u"End", u"ab").IsComplete(3));
  EXPECT_TRUE(make(u"Exact", u"a").IsComplete(3));
  EXPECT_FALSE(make(u"Exact", u"").IsComplete(0));
  EXPECT_TRUE(make(u"Start", u"").IsComplete(0));
  SearchParamsRecord noPos = make(u"All", u"");
  noPos.pos.clear();
  EXPECT_FALSE(noPos.IsComplete(0));
  SearchParamsRecord noDictionary = make(u"All", u"");
  noDictionary.dictionaries.clear();
  EXPECT_FALSE(noDictionary.IsComplete(0));
  SearchParamsRecord noSide = make(u"All", u"");
  noSide.searchWhere.clear();
  EXPECT_FALSE(noSide.IsComplete(0));
}

// Collects every element with the given name, unescaped. FindXmlElement sets position to where it
// found the element, or to a negative value when none is left. Stepping one past that position
// makes the next call find the following element instead of the same one.
std::vector<std::u16string> All(const std::u16string& answer, std::u16string_view name) {
  std::vector<std::u16string> items;
  std::int32_t position = 0;
  while (true) {
    std::u16string item = FindXmlElement(answer, name, position);
    if (position < 0) break;
    items.push_back(UnescapeXml(item));
    ++position;
  }
  return items;
}

// For the irregular verb, the answer lists every pattern before any special inflection. The last
// pattern is a single space, the last special is "regular", and some special contains "#". The
// noun call has no Command element and gets one pattern per row of NounPluralTable. An empty
// source or an adjective gives an empty answer.
TEST(MorphologyCommands, InflectionPatterns) {
  EngineFolder folder("morphology-patterns");
  const std::u16string verb =
      InflectionPatternsCommand(u"<Command>GetInflectionPatterns</Command><Source>lopen</Source><POS>Verb</POS>");
  const auto patterns = All(verb, u"Inflection_Pattern");
  const auto specials = All(verb, u"SpecialInflections");
  ASSERT_FALSE(patterns.empty());
  EXPECT_EQ(patterns.back(), u" ");
  ASSERT_FALSE(specials.empty());
  EXPECT_EQ(specials.back(), u"regular");
  EXPECT_NE(std::find_if(specials.begin(), specials.end(),
                         [](const std::u16string& s) { return s.find(u"#") != std::u16string::npos; }),
            specials.end())
      << "lopen is irregular";
  EXPECT_LT(verb.rfind(u"<Inflection_Pattern>"), verb.find(u"<SpecialInflections>"));

  const auto nouns = All(InflectionPatternsCommand(u"<Source>huis</Source><POS>Noun</POS>"), u"Inflection_Pattern");
  EXPECT_EQ(nouns.size(), NounPluralTable().Rows().size());
  EXPECT_EQ(InflectionPatternsCommand(u"<Source></Source><POS>Verb</POS>"), u"");
  EXPECT_EQ(InflectionPatternsCommand(u"<Source>mooi</Source><POS>Adjective</POS>"), u"");
}

// "aa" is counted at both overlapping positions of "aaa", after the "None" entry. An adjective
// with Adjective_Short set gets an empty answer, and without it gets two alterations. Under the
// inner Dutch scope, "None" reads "Geen".
TEST(MorphologyCommands, AlterationsCountEveryOccurrence) {
  EngineFolder folder("morphology-alterations");
  UILanguageScope english(lang::kEnglish);
  EXPECT_EQ(All(AlterationPatternsCommand(u"<Source>aaa</Source><POS>Noun</POS>"), u"Alteration"),
            (std::vector<std::u16string>{u"None", u"1,!;aa to a at 1", u"2,!;aa to a at 2"}));
  EXPECT_EQ(AlterationPatternsCommand(
                u"<Source>groot</Source><POS>Adjective</POS><Adjective_Short>1</Adjective_Short>"),
            u"");
  EXPECT_EQ(All(AlterationPatternsCommand(u"<Source>groot</Source><POS>Adjective</POS>"), u"Alteration").size(), 2u);
  UILanguageScope dutch(lang::kDutch);
  EXPECT_EQ(All(AlterationPatternsCommand(u"<Source>x</Source><POS>Noun</POS>"), u"Alteration"),
            std::vector<std::u16string>{u"Geen"});
}

// The noun with the "-en" pattern and the 4,& alteration gives "huizen". A verb with no pattern
// still gets an empty Source_Inflections element. In the lists, every suffix comes before the
// first prefix.
TEST(MorphologyCommands, InflectAndTheVerbLists) {
  EngineFolder folder("morphology-inflect");
  EXPECT_EQ(InflectCommand(u"<Source>huis</Source><POS>Noun</POS><Inflection_Pattern>-en</Inflection_Pattern>"
                           u"<Alteration>4,&amp;</Alteration>"),
            u"<Source_Inflections>huizen</Source_Inflections>\n");
  EXPECT_EQ(InflectCommand(u"<Source>lopen</Source><POS>Verb</POS>"), u"<Source_Inflections></Source_Inflections>\n");
  const std::u16string lists = PrefixAndSuffixListsCommand();
  EXPECT_LT(lists.rfind(u"<Suffix>"), lists.find(u"<Prefix>"));
  EXPECT_NE(lists.find(u"<Prefix>aan</Prefix>"), std::u16string::npos);
  EXPECT_NE(lists.find(u"<Suffix>en</Suffix>"), std::u16string::npos);
}

}  // namespace
}  // namespace zr
