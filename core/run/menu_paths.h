// Menu paths inside a sentence.
//
// Documentation names a menu command as a path of labels joined by arrows,
// with the command's key in brackets after it: "Actions → Mark Upgradable
// (U)", "Pakket → Installeren (+)". The path is a name in the sentence around
// it ("you can use Package → Install (+) to ..."): the grammar rules must not
// take its words for the sentence's own verbs and move them across the
// arrow. Before the direction's stages run, each path is read (the menu's
// name before the first arrow and each item after an arrow are labels, the
// key in brackets is kept as typed) and taken out of the sentence, one name
// in its place; the stages run on the sentence, then on each label as a
// sentence of its own, and the path's words go back where the name stands.
// A Dutch item ends at a separable verb's particle or at its own closing
// infinitive, before the sentence's infinitive ("... op | gebruiken").
//
// A label's verb is the command's name: the first word of an item, or a
// Dutch item's closing infinitive ("Mijnenveger spelen"). It is fixed as a
// word of its own that no rule moves or inflects: English writes its base
// form (of the particle verb when the particle closes the label: "Werk
// pakketlijst bij", update; "Ongedaan maken", undo), Dutch the imperative
// when more words follow ("Markeer als opwaardeerbaar") and the infinitive
// when it stands alone ("Installeren"), as Dutch menus do. The label's other
// words keep only their noun, adjective and other readings, so the stages
// still inflect them ("nieuwe pakketten") but never read them as verbs.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/sentence_passes.h"
#include "core/model/word_table.h"

namespace zr {

// A menu path of the sentence: its words First..Last (the menu's name, the
// arrows, the items and the key in brackets) and the labels among them.
struct MenuPathSpan {
  std::int16_t First = 0;
  std::int16_t Last = 0;
  std::vector<std::pair<std::int16_t, std::int16_t>> Labels;
};

// The words after which a menu path typed with dashes begins: "Choose
// Format - Cells", "(Sheet - Named Ranges)", "onder Extra - Opties" (the
// word's form, in lower case).
bool OpensDashMenuPath(std::string_view form);

// Reads the sentence's menu paths as described above and returns them.
std::vector<MenuPathSpan> MenuPathPass();

// A path taken out of the sentence while the stages run on it: in its
// place stands one name, the placeholder.
struct MenuPathCut {
  MenuPathSpan Span;
  std::vector<TWordSlot> Words;
  TReading* Placeholder = nullptr;
};

// Reads the paths and takes each out of the sentence, a name in its place,
// so that the sentence's rules see one noun where the path stands.
std::vector<MenuPathCut> CutMenuPaths();
// After the stages: each label is translated as a sentence of its own (by
// runStages) and the path's words take the name's place, wherever the rules
// moved it.
void RestoreMenuPaths(std::vector<MenuPathCut>& cuts, void (*runStages)());

}  // namespace zr
