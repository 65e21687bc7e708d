// The value menus of the coded entry fields: every value an entry may carry
// in such a field, with its label in the caller's interface language. One
// constant table, the same in both engine builds.
#include "server/dictionaries/browsing_documents.h"
#include "server/dictionaries/browsing_schema.h"
#include "server/dictionaries/localized_label.h"
#include "server/dictionaries/vocabulary.h"
#include "server/engine/engine_adaptor.h"

namespace zr {
namespace {

// Each row ties one stored value of one coded field to the text shown for it. The pair of field
// and value, not the value alone, names a row: Masculine, Feminine, Plural and the case
// requirements recur under several fields, sometimes with different labels, as Masculine reads Not
// Neuter under Gender but Masculine under FixedGender.
struct MenuItem {
  // Every row takes its field name from vocab, so the menu's field names are exactly what those
  // constants hold.
  std::u16string_view field;
  // The value as an entry carries it, held as text: the yes/no fields and AdjectiveShort carry the
  // strings 0 and 1, not numbers.
  std::u16string_view value;
  // Rows fill the label by position, so the eight texts must follow LocalizedLabel's member order;
  // two languages written in swapped order would silently show each other's text.
  LocalizedLabel label;  // English, Chinese, Dutch, French, German, Italian, Portuguese, Spanish
};

// Labels named once because several rows share them; kFalse and kTrue label the 0 and 1 of
// AdjectiveShort, VerbRequiresThat, NounAnimateObject and NounGenitiveEnding.
constexpr LocalizedLabel kFalse{u"false", u"false", u"onwaar", u"faux", u"falsch", u"falso", u"falso", u"falso"};
constexpr LocalizedLabel kTrue{u"true", u"true", u"waar", u"vrai", u"wahr", u"vero", u"verdadeiro", u"verdadero"};
// Used by the Special value of both POS and Gender.
constexpr LocalizedLabel kSpecial{u"Special", u"特殊词",   u"Speciaal", u"Spécial",
                                  u"Spezial", u"Speciale", u"Especial", u"Especial"};
// Shared by the Feminine value of Gender and of FixedGender, as kPlural is by the Plural value of
// both.
constexpr LocalizedLabel kFeminine{u"Feminine",  u"阴性",      u"Vrouwelijk", u"Féminin",
                                   u"Femininum", u"Femminile", u"Feminino",   u"Femenino"};
// Used only by the Neuter row of FixedGender.
constexpr LocalizedLabel kNeuter{u"Neuter",  u"中性",   u"Onzijdig", u"Neutre",
                                 u"Neutrum", u"Neutro", u"Neutro",   u"Neutro"};
constexpr LocalizedLabel kPlural{u"Plural", u"复数",    u"Meervoud", u"Pluriel",
                                 u"Plural", u"Plurale", u"Plural",   u"Plural"};
// The four case labels serve both Gender and Requires, each under the value of the same
// RequiresNominative-style name, so a case shows the same words in both menus; instrumental,
// prepositional and the combined case appear only under Requires and carry their labels inline.
constexpr LocalizedLabel kAccusative{u"accusative", u"宾格",       u"accusatief", u"accusatif",
                                     u"Akkusativ",  u"accusativo", u"acusativo",  u"acusativo"};
constexpr LocalizedLabel kDative{u"dative", u"与格", u"datief", u"datif", u"Dativ", u"dativo", u"dativo", u"dativo"};
constexpr LocalizedLabel kGenitive{u"genitive", u"所有格",   u"genitief", u"génitif",
                                   u"Genitiv",  u"genitivo", u"genitivo", u"genitivo"};
constexpr LocalizedLabel kNominative{u"nominative", u"主格",       u"nominatief", u"nominatif",
                                     u"Nominativ",  u"nominativo", u"nominativo", u"nominativo"};

// Rows are grouped by field and reach the record in this order; a new value needs a row here with
// all eight labels, and a value that appears under two fields needs a row under each.
constexpr MenuItem kMenu[] = {
    // POS
    {vocab::POS,
     vocab::Noun,
     {u"Noun", u"名词", u"Zelfstandig naamwoord", u"Nom", u"Substantiv", u"Nome", u"Substantivo", u"Nombre"}},
    {vocab::POS, vocab::Verb, {u"Verb", u"动词", u"Werkwoord", u"Verbe", u"Verb", u"Verbo", u"Verbo", u"Verbo"}},
    {vocab::POS,
     vocab::Adjective,
     {u"Adjective", u"形容词", u"Bijvoeglijk naamwoord", u"Adjectif", u"Adjektiv", u"Aggettivo", u"Adjetivo",
      u"Adjetivo"}},
    {vocab::POS,
     vocab::Adverb,
     {u"Adverb", u"副词", u"Bijwoord", u"Adverbe", u"Adverb", u"Avverbio", u"Advérbio", u"Adverbio"}},
    {vocab::POS,
     vocab::Preposition,
     {u"Preposition", u"介词", u"Voorzetsel", u"Préposition", u"Präposition", u"Preposizione", u"Preposição",
      u"Preposición"}},
    {vocab::POS,
     vocab::Conjunction,
     {u"Conjunction", u"连词", u"Voegwoord", u"Conjonction", u"Konjunktion", u"Congiunzione", u"Conjunção",
      u"Conjunción"}},
    {vocab::POS,
     vocab::Interjection,
     {u"Interjection", u"感叹词", u"Tussenwerpsel", u"Interjection", u"Interjektion", u"Interiezione", u"Interjeição",
      u"Interjección"}},
    {vocab::POS, vocab::Special, kSpecial},
    {vocab::POS,
     vocab::PrepositionalPhrase,
     {u"Prepositional Phrase", u"介词短语", u"Prepositionele Zin", u"Locution prépositive",
      u"Präpositionale Bestimmung", u"Locuzione prepositiva", u"Prepositional Phrase", u"Locución preposicional"}},
    // Gender: for an article it carries a case requirement.
    {vocab::Gender,
     u"Masculine",
     {u"Not Neuter", u"不是中性", u"Not Onzijdig", u"Non neutre", u"Kein Neutrum", u"Non di genere neutro",
      u"Não neutro", u"No es neutro"}},
    {vocab::Gender, u"Feminine", kFeminine},
    {vocab::Gender,
     u"Neuter",
     {u"Neuter", u"中性", u"Onzijdig", u"Neutre", u"Neuter", u"Neutro", u"Neutro", u"Neutro"}},
    {vocab::Gender, u"Plural", kPlural},
    {vocab::Gender, vocab::Special, kSpecial},
    {vocab::Gender, u"RequiresNominative", kNominative},
    {vocab::Gender, u"RequiresGenitive", kGenitive},
    {vocab::Gender, u"RequiresDative", kDative},
    {vocab::Gender, u"RequiresAccusative", kAccusative},
    // SemanticFeatures
    {vocab::SemanticFeatures,
     u"Geography",
     {u"geography", u"地理", u"geografie", u"géographie", u"Geografie", u"geografia", u"geografia", u"geografía"}},
    {vocab::SemanticFeatures, u"Time", {u"time", u"时间", u"tijd", u"temps", u"Zeit", u"tempo", u"tempo", u"tiempo"}},
    {vocab::SemanticFeatures,
     u"Quantity",
     {u"quantity", u"数量", u"hoeveelheid", u"quantité", u"Menge", u"quantità", u"quantidade", u"cantidad"}},
    {vocab::SemanticFeatures,
     u"Nationality",
     {u"nationality", u"国籍", u"nationaliteit", u"nationalité", u"Nationalität", u"nazionalità", u"nacionalidade",
      u"nacionalidad"}},
    {vocab::SemanticFeatures, u"Name", {u"name", u"名称", u"naam", u"nom", u"Name", u"nome", u"nome", u"nombre"}},
    {vocab::SemanticFeatures,
     u"Profession",
     {u"profession", u"职业", u"beroep", u"profession", u"Beruf", u"professione", u"profissão", u"profesión"}},
    // Adjective_Short
    {vocab::AdjectiveShort, u"0", kFalse},
    {vocab::AdjectiveShort, u"1", kTrue},
    // Requires
    {vocab::Requires, u"RequiresNominative", kNominative},
    {vocab::Requires, u"RequiresGenitive", kGenitive},
    {vocab::Requires, u"RequiresDative", kDative},
    {vocab::Requires, u"RequiresAccusative", kAccusative},
    {vocab::Requires,
     u"RequiresInstrumental",
     {u"instrumental", u"工具格", u"instrumentalis", u"instrumental", u"Instrumental", u"strumentale", u"instrumental",
      u"instrumental"}},
    {vocab::Requires,
     u"RequiresPrepositional",
     {u"prepositional", u"前置格", u"prepositief", u"prépositionnel", u"Präpositiv", u"prepositivo", u"preposicional",
      u"preposicional"}},
    {vocab::Requires,
     u"RequiresDativeAnimateAccusativeInanimate",
     {u"dative animate/accusative inanimate", u"与格的活性/没有生命的宾格", u"datief levend/accusatief levenloos",
      u"datif animé/accusatif inanimé", u"Dativ lebendig/Akkusativ unbelebt", u"dativo animato/accusativo inanimato",
      u"dativo animado/acusativo inanimado", u"dativo animado/acusativo inanimado"}},
    // AttributeType ("Possesive" is the stored spelling)
    {vocab::AttributeType,
     u"AttributeType_Adjective",
     {u"simple", u"简单", u"simpel", u"simple", u"einfach", u"semplice", u"simples", u"simple"}},
    {vocab::AttributeType,
     u"AttributeType_Possesive",
     {u"possessive/demonstrative", u"占有/指示的", u"bezittelik/aanwijzend", u"possessif/démonstratif",
      u"possessiv/demonstrativ", u"possessivo/dimostrativo", u"possessivo/demonstrativo", u"posesivo/demostrativo"}},
    {vocab::AttributeType,
     u"AttributeType_Numeral",
     {u"numeral", u"数字", u"numereik", u"numéral", u"numerisch", u"numerale", u"numeral", u"numeral"}},
    // FixedGender
    {vocab::FixedGender,
     u"Masculine",
     {u"Masculine", u"阳性", u"Mannelijk", u"Masculin", u"Maskulinum", u"Maschile", u"Masculino", u"Masculino"}},
    {vocab::FixedGender, u"Feminine", kFeminine},
    {vocab::FixedGender, u"Neuter", kNeuter},
    {vocab::FixedGender, u"Plural", kPlural},
    {vocab::FixedGender,
     vocab::Both,
     {u"Both", u"两者", u"Beide", u"Les deux", u"Beide", u"Entrambi", u"Ambos", u"Ambos"}},
    // The four yes/no fields
    {vocab::VerbRequiresThat, u"0", kFalse},
    {vocab::VerbRequiresThat, u"1", kTrue},
    {vocab::NounAnimateObject, u"0", kFalse},
    {vocab::NounAnimateObject, u"1", kTrue},
    {vocab::NounGenitiveEnding, u"0", kFalse},
    {vocab::NounGenitiveEnding, u"1", kTrue},
    // VerbAspect
    {vocab::VerbAspect,
     u"imperfect infinitive/present",
     {u"imperfect infinitive/present", u"完成形式/现在", u"imperfect infinitief/tegenwoordige tijdpresent",
      u"imparfait infinitif/présent", u"Imperfekt Infinitiv/Präsens", u"imperfetto infinito/presente",
      u"infinitivo imperfeito/presente", u"infinitivo imperfecto/presente"}},
    {vocab::VerbAspect,
     u"imperfect past",
     {u"imperfect past", u"过去完成", u"onvoltoiid verleden tijd", u"plus-que-parfait", u"Imperfekt Vergangenheit",
      u"imperfetto passato", u"passado imperfeito", u"pasado imperfecto"}},
    {vocab::VerbAspect,
     u"perfect infinitive/present",
     {u"perfect infinitive/present", u"不定式的完成式/现在", u"voltooid infinitief/tegenwoordige tijd",
      u"parfait infinitif/présent", u"Perfekt Infinitiv/Präsens", u"perfetto infinito/presente",
      u"infinitivo perfeito/presente", u"infinitivo perfecto/presente"}},
    {vocab::VerbAspect,
     u"perfect past",
     {u"perfect past", u"过去完成", u"voltooid verleden tijd", u"parfait passé", u"Plusquamperfekt",
      u"perfetto passato", u"passado perfeito", u"pasado perfecto"}},
    {vocab::VerbAspect,
     u"transitive",
     {u"transitive", u"及物", u"transitief", u"transitif", u"transitiv", u"transitivo", u"transitivo", u"transitivo"}},
    {vocab::VerbAspect,
     u"reflexive",
     {u"reflexive", u"不及物", u"reflexief", u"réfléchi", u"reflexiv", u"riflessivo", u"reflexivo", u"reflexivo"}},
    // VerbType
    {vocab::VerbType, u"Simple", {u" ", u" ", u" ", u" ", u" ", u" ", u" ", u" "}},
    {vocab::VerbType, u"Modal", {u"modal", u"模式", u"modaal", u"modal", u"modal", u"modale", u"modal", u"modal"}},
    {vocab::VerbType,
     u"AuxiliaryHave",
     {u"auxiliary 'have'", u"辅助'have'", u"hulpwerkwoord 'hebben'", u"auxiliaire 'have'", u"Hilfsverb 'haben'",
      u"ausiliario 'have'", u"auxiliar 'have'", u"auxiliar 'have'"}},
    {vocab::VerbType, u"AuxiliaryIs", {u"is", u"is", u"is", u"is", u"is", u"is", u"is", u"is"}},
    {vocab::VerbType, u"AuxiliaryDo", {u"do", u"do", u"doen", u"do", u"do", u"do", u"do", u"do"}},
    {vocab::VerbType, u"AuxiliaryBeen", {u"been", u"been", u"geweest", u"been", u"been", u"been", u"been", u"been"}},
    {vocab::VerbType,
     u"VerbType_AuxiliaryHebben",
     {u"auxiliary 'hebben'", u"辅助 'hebben'", u"hulpwerkwoord 'hebben'", u"auxiliaire 'hebben'", u"Hilfsverb 'hebben'",
      u"ausiliare 'hebben'", u"auxiliar 'hebben'", u"auxiliar 'hebben'"}},
    {vocab::VerbType,
     u"VerbType_AuxiliaryZijn",
     {u"auxiliary 'zijn'", u"辅助 'zijn'", u"hulpwerkwoord 'zijn'", u"auxiliaire 'zijn'", u"Hilfsverb 'zijn'",
      u"ausiliare 'zijn'", u"auxiliar 'zijn'", u"auxiliar 'zijn'"}},
    {vocab::VerbType,
     u"VerbType_AuxiliaryWorden",
     {u"auxiliary 'worden'", u"辅助 'worden'", u"hulpwerkwoord 'worden'", u"auxiliaire 'worden'", u"Hilfsverb 'worden'",
      u"ausiliare 'worden'", u"auxiliar 'worden'", u"auxiliar 'worden'"}},
    {vocab::VerbType,
     u"VerbType_AuxiliaryOther",
     {u"other auxiliary", u"其它辅助", u"ander hulpwerkwoord", u"autre auxiliaire", u"anderes Hilfsverb",
      u"altro ausiliare", u"outro auxiliar", u"otro auxiliar"}},
    {vocab::VerbType,
     u"VerbType_RequiresHebben",
     {u"requires 'hebben'", u"需要 'hebben'", u"vereist 'hebben'", u"nécessite 'hebben'", u"'hebben' erforderlich",
      u"richiede 'hebben'", u"exige 'hebben'", u"requiere 'hebben'"}},
    {vocab::VerbType,
     u"VerbType_RequiresZijn",
     {u"requires 'zijn'", u"需要 'zijn'", u"vereist  'zijn'", u"nécessite 'zijn'", u"'zijn' erforderlich",
      u"richiede 'zijn'", u"exige 'zijn'", u"requiere 'zijn'"}},
    {vocab::VerbType,
     u"VerbType_RequiresHebbenAndZijn",
     {u"requires 'hebben' and 'zijn'", u"需要 'hebben' and 'zijn'", u"vereist 'hebben' en 'zijn'",
      u"nécessite 'hebben' et 'zijn'", u"'hebben' und 'zijn' erforderlich", u"richiede 'hebben' e 'zijn'",
      u"exige 'hebben' e 'zijn'", u"requiere 'hebben' y 'zijn'"}},
};

}  // namespace

// Returns the menus for one interface language as XML. Each label is picked through Current, which
// reads CurrentUILanguage at the moment of the call, so the labels follow whatever language is
// current while the scope lives; a MessageLanguageId other than the seven named in Pick gets the
// English text.
std::u16string BuildFieldMenus(std::u16string_view uiLanguageCode) {
  // Kept alive until the function returns, so it is in force for every Current call in the loop
  // below.
  UILanguageScope language(uiLanguageCode);
  FieldUINamesRecord menus;
  // Every row is added whatever the language; only the label texts differ between calls, so two
  // languages yield the same fields and values in the same order.
  for (const MenuItem& item : kMenu) {
    // Each view becomes an owned string for Add; for example the AdjectiveShort row with value 1
    // adds that field, the value 1 and, with Dutch current, the label waar.
    menus.Add(std::u16string(item.field), std::u16string(item.value), std::u16string(item.label.Current()));
  }
  // Nothing is kept between calls: each call rebuilds the record from the table and returns its
  // XML.
  return menus.WriteXml();
}

// Uses the adaptor's configured interface language as it stands at the time of the call.
std::u16string EngineAdaptor::BuildFieldUINames() { return BuildFieldMenus(options.uiLanguage); }

}  // namespace zr
