// The fixed words of the dictionary operations: command names, entry field
// names, part-of-speech and coded-field values, and the element names of the
// browsing documents. Every comparison against them is exact and
// case-sensitive ("Time" the semantic feature is not "time").
#pragma once

#include <string_view>

namespace zr::vocab {

// Command document.
inline constexpr std::u16string_view Command = u"Command";
// Inflect and the three Get names after it are whole values with no spaces; the Get names are
// plural ("Patterns", "Lists"), so a singular spelling matches none of them.
inline constexpr std::u16string_view Inflect = u"Inflect";
inline constexpr std::u16string_view GetInflectionPatterns = u"GetInflectionPatterns";
inline constexpr std::u16string_view GetAlterationPatterns = u"GetAlterationPatterns";
inline constexpr std::u16string_view GetPrefixAndSuffixLists = u"GetPrefixAndSuffixLists";

// Part-of-speech names; AnyPos admits every entry.
inline constexpr std::u16string_view Noun = u"Noun";
inline constexpr std::u16string_view Verb = u"Verb";
inline constexpr std::u16string_view Adjective = u"Adjective";
inline constexpr std::u16string_view Adverb = u"Adverb";
inline constexpr std::u16string_view Participle = u"Participle";
inline constexpr std::u16string_view Preposition = u"Preposition";
inline constexpr std::u16string_view Article = u"Article";
inline constexpr std::u16string_view Conjunction = u"Conjunction";
inline constexpr std::u16string_view Interjection = u"Interjection";
inline constexpr std::u16string_view Special = u"Special";
// The only part-of-speech value with a space in it: the constant's name has none, but the text it
// matches has one space between the two words.
inline constexpr std::u16string_view PrepositionalPhrase = u"Prepositional Phrase";
// A single asterisk taken literally, not a wildcard pattern: only this one-unit value stands for
// any part of speech.
inline constexpr std::u16string_view AnyPos = u"*";

// Entry field names.
inline constexpr std::u16string_view Source = u"Source";
inline constexpr std::u16string_view Translation = u"Translation";
inline constexpr std::u16string_view POS = u"POS";
// Several field values carry an underscore that their constant names drop (Inflection_Pattern,
// Source_Inflections, Translation_Inflections, Noun_AnimateObject, Noun_GenitiveEnding,
// Adjective_Short), while SemanticFeatures, AttributeType and the Verb fields have none; a field
// spelled without the underscore finds nothing.
inline constexpr std::u16string_view InflectionPattern = u"Inflection_Pattern";
inline constexpr std::u16string_view SourceInflections = u"Source_Inflections";
inline constexpr std::u16string_view TranslationInflections = u"Translation_Inflections";
inline constexpr std::u16string_view Gender = u"Gender";
// Dictionary is an entry field; DictionaryMetaData in the schema below begins with the same
// letters, but exact comparison never takes one for the other.
inline constexpr std::u16string_view Dictionary = u"Dictionary";
inline constexpr std::u16string_view SemanticFeatures = u"SemanticFeatures";
inline constexpr std::u16string_view Requires = u"Requires";
inline constexpr std::u16string_view AttributeType = u"AttributeType";
inline constexpr std::u16string_view FixedGender = u"FixedGender";
inline constexpr std::u16string_view VerbAspect = u"VerbAspect";
inline constexpr std::u16string_view VerbType = u"VerbType";
inline constexpr std::u16string_view VerbRequiresThat = u"VerbRequiresThat";
inline constexpr std::u16string_view NounAnimateObject = u"Noun_AnimateObject";
inline constexpr std::u16string_view NounGenitiveEnding = u"Noun_GenitiveEnding";
inline constexpr std::u16string_view SpecialInflections = u"SpecialInflections";
inline constexpr std::u16string_view AdjectiveShort = u"Adjective_Short";
inline constexpr std::u16string_view Alteration = u"Alteration";
inline constexpr std::u16string_view Prefix = u"Prefix";
inline constexpr std::u16string_view Suffix = u"Suffix";
inline constexpr std::u16string_view PartizipII = u"PartizipII";

// Schema document.
inline constexpr std::u16string_view DictionaryMetaData = u"DictionaryMetaData";
// Name and UIName differ only by the leading "UI"; each matches its own spelling alone.
inline constexpr std::u16string_view Name = u"Name";
inline constexpr std::u16string_view UIName = u"UIName";
inline constexpr std::u16string_view AllowedFor = u"AllowedFor";
inline constexpr std::u16string_view SearchWhere = u"SearchWhere";
inline constexpr std::u16string_view SW = u"SW";
inline constexpr std::u16string_view SearchType = u"SearchType";
inline constexpr std::u16string_view ST = u"ST";
inline constexpr std::u16string_view Exact = u"Exact";
inline constexpr std::u16string_view Start = u"Start";
inline constexpr std::u16string_view End = u"End";
inline constexpr std::u16string_view Rough = u"Rough";
inline constexpr std::u16string_view All = u"All";
inline constexpr std::u16string_view P = u"P";
inline constexpr std::u16string_view Abbr = u"Abbr";
// Fields (plural) here and Field (singular) in the field value menus document are two different
// element names.
inline constexpr std::u16string_view Fields = u"Fields";
inline constexpr std::u16string_view F = u"F";
inline constexpr std::u16string_view Type = u"Type";
// Boolean and String start with a capital, so "boolean" or "string" would match neither.
inline constexpr std::u16string_view Boolean = u"Boolean";
inline constexpr std::u16string_view String = u"String";
inline constexpr std::u16string_view Binding = u"Binding";
inline constexpr std::u16string_view Both = u"Both";
inline constexpr std::u16string_view Column = u"Column";
inline constexpr std::u16string_view Shown = u"Shown";

// Search parameters document.
inline constexpr std::u16string_view SearchParams = u"SearchParams";
inline constexpr std::u16string_view Text = u"Text";
inline constexpr std::u16string_view D = u"D";

// Field value menus document.
inline constexpr std::u16string_view FieldUINames = u"FieldUINames";
inline constexpr std::u16string_view Field = u"Field";
inline constexpr std::u16string_view Value = u"Value";
inline constexpr std::u16string_view V = u"V";
inline constexpr std::u16string_view U = u"U";

}  // namespace zr::vocab
