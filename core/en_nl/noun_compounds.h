// English writes a compound of nouns as words apart ("the configuration
// option", "the Debian archive"); Dutch writes it as one word
// ("de configuratieoptie", "het Debian-archief"), and the last noun is the
// head: it gives the article and takes the plural.
#pragma once

#include <string>
#include <string_view>

namespace zr {

// The Dutch spelling of two nouns joined: with a hyphen where the first is
// a name, or where the vowels at the joint would read as one sound
// ("data-analyse", "menu-item", "zee-egel"), else as one word
// ("configuratieoptie", "fotoalbum"); a modifier that already ends in the
// head is written once ("aanhalingsteken" + "teken": "aanhalingsteken").
std::string JoinDutchCompound(std::string_view modifier, std::string_view head, bool modifierIsName);

// Joins each run of a modifying noun and its head noun into the head, the
// modifier's word taken out of the sentence. Runs on the sentence table
// after the homographs are resolved, before the noun groups are built.
void EnglishNounCompoundPass();

}  // namespace zr
