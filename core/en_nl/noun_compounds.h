// English writes a compound of nouns as words apart ("the configuration
// option", "the Debian archive"); Dutch writes it as one word
// ("de configuratieoptie", "het Debian-archief"), and the last noun is the
// head: it gives the article and takes the plural.
#pragma once

#include <string>
#include <string_view>

namespace zr {

// What the first part of a compound is: a noun, a name ("Debian", "LTSP")
// or a verb's stem ("zoek" of "zoekpatroon").
enum class CompoundModifier { kNoun, kName, kVerbStem };

// The letters Dutch writes between a noun and the next part of a compound:
// "s" ("gebruikersnaam", "ontwikkelingsversie"), "en" ("hondenhok"), or
// none ("netwerkkaart"). A noun in lower case, as the dictionary gives it.
std::string_view DutchCompoundJoint(std::string_view noun);

// The Dutch spelling of two parts joined: after a noun its linking letters;
// with a hyphen where the first is a name, or where the vowels at the joint
// would read as one sound ("data-analyse", "menu-item", "zee-egel"), else as
// one word ("configuratieoptie", "fotoalbum"); a modifier that already ends
// in the head is written once ("aanhalingsteken" + "teken":
// "aanhalingsteken"). A modifier that is a compound itself joins as its last
// part does, which modifierLastPart names where it is known
// ("gebruikersgroep" of "groep": "gebruikersgroepsmap").
std::string JoinDutchCompound(std::string_view modifier, std::string_view head, CompoundModifier kind,
                              std::string_view modifierLastPart = {});

// A menu or dialog word as the Dutch interfaces name it, or empty: the
// dictionary's sense is the prose one ("View" bekijken, "Tools"
// hulpmiddelen, "Properties" bezittingen), the Dutch menus read "Beeld",
// "Extra", "Eigenschappen"; a verb label is the infinitive ("Plakken").
// "Tools" is the office programs' "Extra" in their paths typed with dashes,
// an image editor's "Gereedschap" in its paths typed with arrows.
std::string_view DutchMenuWord(std::string_view lower, bool dashes);

// Joins each run of a modifying noun and its head noun into the head, the
// modifier's word taken out of the sentence. Runs on the sentence table
// after the homographs are resolved, before the noun groups are built.
void EnglishNounCompoundPass();

}  // namespace zr
