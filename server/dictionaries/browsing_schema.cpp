// The browsing schema: what a browse request may ask for and how the fields
// of a found entry are shown, labelled in the caller's interface language.
// A constant of each engine build; nothing is read from the dictionaries.
#include "server/dictionaries/browsing_schema.h"

#include "server/dictionaries/browsing_documents.h"
#include "server/dictionaries/localized_label.h"
#include "server/dictionaries/vocabulary.h"
#include "server/engine/engine_adaptor.h"

namespace zr {
namespace {

// Labels in the order English, Chinese, Dutch, French, German, Italian,
// Portuguese, Spanish.
constexpr LocalizedLabel kSourceLabel{u"Source",       u"源文件",  u"Bron",     u"Source",
                                      u"Ausgangstext", u"Origine", u"Original", u"Origen"};
// Search-type labels use the same eight-language order as kSourceLabel. Current() returns the
// label of the interface language in force, so these are read only inside BuildDictionarySchema's
// language scope.
constexpr LocalizedLabel kExactLabel{u"Exact Match",
                                     u"精确匹配",
                                     u"Exacte Gelijkheid",
                                     u"Correspondance exacte",
                                     u"Exakte Übereinstimmung",
                                     u"Corrispondenza esatta",
                                     u"Palavra exata",
                                     u"Coincidencia exacta"};
constexpr LocalizedLabel kStartLabel{u"Starts With", u"开始与",     u"Start Met", u"Commence par",
                                     u"Beginnt mit", u"Inizia con", u"Começa em", u"Empieza por"};
// Read only by the English-to-Dutch build, the only build that offers the All search type.
constexpr LocalizedLabel kAllLabel{u"All Entries",   u"所有条目",      u"Alle Invoer",       u"Toutes les entrées",
                                   u"Alle Einträge", u"Tutte le voci", u"Todas as entradas", u"Todas las entradas"};

// One part-of-speech menu row: the name written to the host and its abbreviation in each interface
// language.
struct PosRow {
  std::u16string_view name;
  LocalizedLabel abbr;
};

// Row order is the menu order in the schema. Abbreviations differ by language: a noun is "s" in
// German and Portuguese, and an adjective is "agg" in Italian.
constexpr PosRow kPosRows[] = {
    {vocab::Noun, {u"n", u"n", u"n", u"n", u"s", u"n", u"s", u"n"}},
    {vocab::Verb, {u"v", u"v", u"v", u"v", u"v", u"v", u"v", u"v"}},
    {vocab::Adjective, {u"adj", u"adj", u"adj", u"adj", u"adj", u"agg", u"adj", u"adj"}},
    {vocab::Adverb, {u"adv", u"adv", u"adv", u"adv", u"adv", u"avv", u"adv", u"adv"}},
    {vocab::Article, {u"art", u"art", u"art", u"art", u"art", u"art", u"art", u"art"}},
    {vocab::Conjunction, {u"conj", u"conj", u"conj", u"conj", u"konj", u"cong", u"conj", u"conj"}},
    {vocab::Participle, {u"part", u"part", u"part", u"part", u"part", u"part", u"part", u"part"}},
    {vocab::Preposition, {u"prep", u"prep", u"prep", u"prép", u"präp", u"prep", u"prep", u"prep"}},
    {vocab::Special,
     {u"Special", u"特殊词", u"Speciaal", u"Spécial", u"Spezial", u"Speciale", u"Especial", u"Especial"}},
};

// The side of an entry a field belongs to. DutchSide is never written as such; BindingName
// resolves it per build.
enum class Bind { Source, Translation, Both, DutchSide };

// One schema field: boolean picks the "Boolean" type over "String", and column and shown are
// copied through unchanged.
struct FieldRow {
  std::u16string_view name;
  bool boolean;
  Bind binding;
  std::int32_t column;
  bool shown;
  LocalizedLabel label;
};

// DutchSide: the Translation side in the English-to-Dutch build, the Source
// side in the Dutch-to-English one.
constexpr FieldRow kSourceField{vocab::Source, false, Bind::Source, 120, true, kSourceLabel};
constexpr FieldRow kTranslationField{vocab::Translation,
                                     false,
                                     Bind::Translation,
                                     120,
                                     true,
                                     {u"Translation", u"译文", u"Vertaling", u"Traduction", u"Übersetzung",
                                      u"Traduzione", u"Tradução", u"Traducción"}};
// The POS field is bound to the Source side in both builds.
constexpr FieldRow kPosField{
    vocab::POS, false, Bind::Source,
    60,         true,  {u"POS", u"POS", u"POS", u"POS", u"POS", u"POS", u"Função gramatical", u"POS"}};
// Written right after POS in this order. All of these fields are hidden by default and resolve to
// the build's Dutch side.
constexpr FieldRow kMiddleFields[] = {
    {vocab::Gender,
     false,
     Bind::DutchSide,
     60,
     false,
     {u"Gender", u"性别", u"Geslacht", u"Genre", u"Geschlecht", u"Genere", u"Gênero", u"Género"}},
    {vocab::NounAnimateObject,
     true,
     Bind::DutchSide,
     60,
     false,
     {u"Animate Object", u"动画对象", u"Telbaar Object", u"Objet animé", u"Lebendiges Objekt", u"Oggetto animato",
      u"Objeto animado", u"Objeto animado"}},
    {vocab::NounGenitiveEnding,
     true,
     Bind::DutchSide,
     60,
     false,
     {u"Genitive add 's'", u"所有格添加's'", u"Genitief voegt 's toe'", u"Ajout d'un génitif en \"s\"", u"Genitiv-'s'",
      u"Genitivo, aggiungere 's'", u"Genitivo adic. \"s\"", u"Para el genitivo se añade 's'"}},
    {vocab::AttributeType,
     false,
     Bind::DutchSide,
     60,
     false,
     {u"Type", u"类型", u"Type", u"Type", u"Typ", u"Tipo", u"Tipo", u"Tipo"}},
    {vocab::FixedGender,
     false,
     Bind::DutchSide,
     60,
     false,
     {u"Fixed Gender", u"固定的性别", u"Vast Geslacht", u"Genre fixe", u"Feststehendes Geschlecht", u"Genere fissato",
      u"Gênero fixo", u"Género único"}},
};
// VerbType describes the English verb: Source side in the English-to-Dutch
// build, Translation side in the other.
constexpr FieldRow kVerbTypeField{
    vocab::VerbType, false,
    Bind::Source,    60,
    false,           {u"Type", u"类型", u"Type", u"Type", u"Typ", u"Tipo", u"Tipo", u"Tipo"}};
constexpr FieldRow kVerbAspectField{vocab::VerbAspect,
                                    false,
                                    Bind::DutchSide,
                                    60,
                                    false,
                                    {u"Aspect", u"外表", u"Aspect", u"Aspect", u"Aspekt", u"Aspetto", u"Aspecto",
                                     u"Aspecto"}};
// Written before or after kRequiresField depending on the build.
constexpr FieldRow kVerbRequiresThatField{vocab::VerbRequiresThat,
                                          true,
                                          Bind::DutchSide,
                                          40,
                                          false,
                                          {u"Requires 'that'", u"命令 '是'", u"Vereist 'dat'", u"Exige 'que'",
                                           u"Erfordert 'dass'", u"Richiede 'that'", u"Exige \"que\"",
                                           u"Necesita 'that'"}};
constexpr FieldRow kRequiresField{
    vocab::Requires, false,
    Bind::DutchSide, 60,
    false,           {u"Requires", u"命令", u"Vereist", u"Exige", u"Erfordert", u"Richiede", u"Exige", u"Necesita"}};
// Written after the verb fields; InflectionPattern is the only one of them shown by default.
constexpr FieldRow kTailFields[] = {
    {vocab::InflectionPattern,
     false,
     Bind::DutchSide,
     120,
     true,
     {u"Inflection Pattern", u"变形模式", u"Verbuigings Patroon", u"Schéma de flexion", u"Beugungsmuster",
      u"Modello di coniugazione", u"Padrão de flexão", u"Pauta de inflexión"}},
    {vocab::Suffix,
     false,
     Bind::DutchSide,
     120,
     false,
     {u"Suffix", u"添后缀", u"Achtervoegsel", u"Suffixe", u"Suffix", u"Suffisso", u"Sufixo", u"Sufijo"}},
    {vocab::SpecialInflections, false, Bind::DutchSide, 120, false, {}},
    {vocab::Alteration,
     false,
     Bind::DutchSide,
     80,
     false,
     {u"Alteration", u"变更", u"Verandering", u"Altération", u"Veränderung", u"Modifica", u"Alteração", u"Alteración"}},
    {vocab::PartizipII,
     true,
     Bind::DutchSide,
     60,
     false,
     {u"Partizip II with ge-", u"Partizip II 与 ge-", u"Voltooid deelwoord met ge-", u"Partizip II avec ge-",
      u"Partizip II mit ge-", u"Partizip II con ge-", u"Partizip II com ge-", u"Partizip II con ge-"}},
};
// Each build writes only one of the two inflection fields: this one for English-to-Dutch and
// kSourceInflectionsField otherwise. Both resolve to the Dutch side.
constexpr FieldRow kTranslationInflectionsField{
    vocab::TranslationInflections,
    false,
    Bind::DutchSide,
    120,
    true,
    {u"Translation Inflections", u"译文变形", u"Vertaalverbuigingen", u"Flexions de la traduction",
     u"Beugungen Übersetzung", u"Coniugazioni traduzione", u"Flexões da tradução", u"Inflexiones de traducción"}};
constexpr FieldRow kSourceInflectionsField{vocab::SourceInflections,
                                           false,
                                           Bind::DutchSide,
                                           120,
                                           true,
                                           {u"Source Inflections", u"源文件变形", u"Bronverbuigingen",
                                            u"Flexions de la source", u"Beugungen Ausgangstext",
                                            u"Coniugazioni origine", u"Flexões do original", u"Inflexiones de origen"}};
// Always the last two fields, bound to Both rather than to one side.
constexpr FieldRow kClosingFields[] = {
    {vocab::SemanticFeatures,
     false,
     Bind::Both,
     120,
     true,
     {u"Semantic Features", u"语义的特性", u"Semantische Aspecten", u"Traits sémantiques", u"Semantische Merkmale",
      u"Funzioni semantiche", u"Recursos semânticos", u"Funciones semánticas"}},
    {vocab::Dictionary,
     false,
     Bind::Both,
     120,
     true,
     {u"Dictionary", u"词典", u"Woordenboek", u"Dictionnaire", u"Wörterbuch", u"Dizionario", u"Dicionário",
      u"Diccionario"}},
};

// Fixed bindings map directly to their names. DutchSide falls through the switch to the direction
// test, giving Translation for English-to-Dutch and Source for Dutch-to-English.
std::u16string_view BindingName(Bind binding, EngineDirection direction) {
  switch (binding) {
    case Bind::Source: return vocab::Source;
    case Bind::Translation: return vocab::Translation;
    case Bind::Both: return vocab::Both;
    case Bind::DutchSide: break;
  }
  return direction == EngineDirection::EnglishToDutch ? vocab::Translation : vocab::Source;
}

// Appends one FieldDescription, so the schema's field order is exactly the order of the AddField
// calls. The label comes from the current interface language, and the type written here is only
// ever Boolean or String.
void AddField(DictionaryMetaDataRecord& record, const FieldRow& row, EngineDirection direction) {
  FieldDescription& field = record.fields.emplace_back();
  field.name = row.name;
  field.uiName = row.label.Current();
  field.type = row.boolean ? vocab::Boolean : vocab::String;
  field.binding = BindingName(row.binding, direction);
  field.column = row.column;
  field.shown = row.shown;
}

}  // namespace

// Builds the schema in a fixed order and serializes it. Both builds produce twenty fields. They
// differ in the All search type, the VerbType binding, the order of the two Requires fields and
// which inflection field is written.
std::u16string BuildDictionarySchema(std::u16string_view uiLanguageCode, EngineDirection direction) {
  // Keeps the requested language in force until the function returns, so every Current() call
  // below sees it. Unknown codes give English, and the earlier language is restored when the scope
  // ends.
  UILanguageScope language(uiLanguageCode);
  const bool englishToDutch = direction == EngineDirection::EnglishToDutch;
  DictionaryMetaDataRecord record;

  // Only the Source side is offered for searching, so searchWhere holds the single choice "S".
  SearchChoice& side = record.searchWhere.emplace_back();
  side.name = u"S";
  side.uiName = kSourceLabel.Current();

  SearchChoice& exact = record.searchTypes.emplace_back();
  exact.name = vocab::Exact;
  exact.uiName = kExactLabel.Current();
  SearchChoice& start = record.searchTypes.emplace_back();
  start.name = vocab::Start;
  start.uiName = kStartLabel.Current();
  // All is offered only for English-to-Dutch. Its allowedFor codes pass through to the host, and
  // the engine never reads them.
  if (englishToDutch) {
    SearchChoice& all = record.searchTypes.emplace_back();
    all.name = vocab::All;
    all.uiName = kAllLabel.Current();
    all.allowedFor = {u'U', u'T'};
  }

  // Both builds list the same nine parts of speech, abbreviated in the interface language.
  for (const PosRow& row : kPosRows) {
    PosChoice& choice = record.partsOfSpeech.emplace_back();
    choice.name = row.name;
    choice.abbr = row.abbr.Current();
  }

  AddField(record, kSourceField, direction);
  AddField(record, kTranslationField, direction);
  AddField(record, kPosField, direction);
  for (const FieldRow& row : kMiddleFields) AddField(record, row, direction);
  // kVerbTypeField is constexpr, so a copy is edited. VerbType follows the English verb rather
  // than the Dutch side, so its binding is set here: Source for English-to-Dutch and Translation
  // otherwise.
  FieldRow verbType = kVerbTypeField;
  verbType.binding = englishToDutch ? Bind::Source : Bind::Translation;
  AddField(record, verbType, direction);
  AddField(record, kVerbAspectField, direction);
  // The two Requires fields swap places between builds: VerbRequiresThat comes first for
  // English-to-Dutch, and Requires comes first for Dutch-to-English.
  if (englishToDutch) {
    AddField(record, kVerbRequiresThatField, direction);
    AddField(record, kRequiresField, direction);
  } else {
    AddField(record, kRequiresField, direction);
    AddField(record, kVerbRequiresThatField, direction);
  }
  for (const FieldRow& row : kTailFields) AddField(record, row, direction);
  // Picks the inflection field of the Dutch side's word. Through DutchSide it binds to Translation
  // for English-to-Dutch and to Source otherwise.
  AddField(record, englishToDutch ? kTranslationInflectionsField : kSourceInflectionsField, direction);
  for (const FieldRow& row : kClosingFields) AddField(record, row, direction);
  return record.WriteXml();
}

// Builds the schema from the adaptor's configured interface language and its build direction.
std::u16string EngineAdaptor::BuildDictionaryMetaData() {
  return BuildDictionarySchema(options.uiLanguage, BuildDirection());
}

}  // namespace zr
