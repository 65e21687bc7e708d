#include "core/nl_en/dutch_prepass.h"

#include "core/dictionary/context_state.h"
#include "core/model/part_text.h"
#include "core/model/listed_words.h"
#include "core/model/phrase_scans.h"
#include "core/model/rule_trace.h"
#include "core/model/reading_filters.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/phrase_rules.h"
#include "core/nl_en/prepass_notation.h"
#include "core/nl_en/prepass_subrules.h"
#include "core/nl_en/transfer_stages.h"

namespace zr {

using namespace prepass;

namespace {

// 1.1: "er" next to "zijn" or a verb is the adverb "there", never a verb.
void Group1_1Er(std::int16_t i) {
  if (N(i) > 1 && L(i) == "er" && (L(i + 1) == "zijn" || G(i + 1) == "v" || (i > 1 && L(i - 1) == "zijn"))) {
    Drop(i, 'v');
  }
}

// 1.2: the capitalised word after "dvd" is the title of the disc, kept as
// it stands.
void Group1_2Dvd(std::int16_t i) {
  if (!(i > 1 && DecorationAt(i) == 0 && F(i) == "dvd")) return;
  if (!(DecorationAt(i + 1) == 1 && i + 2 <= WordCount && DecorationAt(i + 2) == 0)) return;
  OnlyOne(i + 1);
  SetG(i + 1, "d");
  SetText(i + 1, F(i + 1).view());
}

// 1.3: "binnen een uur" is "in an hour"; "om acht.00 uur" is "at eight
// o'clock".
void Group1_3Uur(std::int16_t i) {
  if (i > 2 && N(i) > 1 && F(i) == "uur" && F(i - 2) == "binnen" && F(i - 1) == "een") {
    DeleteWalk(i, [](const TReading& r) { return r.Parts[1].DictionaryText != "hour"; });
    KeepOrMarked(i - 2, 'p');
    OnlyOne(i - 2);
    SetG(i - 2, "p");
    SetText(i - 2, "in");
    return;
  }
  if (i > 1 && N(i) > 1 && F(i) == "uur" && G(i - 1) == "01" && F(i - 1).Pos(".00") != 0) {
    DeleteWalk(i, [](const TReading& r) { return r.Parts[1].DictionaryText != "o'clock"; });
    if (i > 2 && L(i - 2) == "om") {
      KeepOrMarked(i - 2, 'p');
      OnlyOne(i - 2);
      SetG(i - 2, "p");
      SetText(i - 2, "at");
      TReading& om = *FirstReadingOf(i - 2);
      for (int k = 2; k <= om.PartsAllocated; ++k) {
        om.Parts[k].Text = "*";
        om.Parts[k].GrammarCode = kNulCode;
      }
    }
  }
}

// 1.4: "der" after "van" is part of a name ("van der Berg"), not a verb.
void Group1_4Der(std::int16_t i) {
  if (i > 1 && N(i) > 1 && F(i) == "der" && F(i - 1) == "van") Drop(i, 'v');
}

// 1.5: article or pronoun, article or adjective, verb or participle.
void Group1_5Codes(std::int16_t i) {
  if (i > 1 && N(i) > 1 && Covers(i, "t", "4")) {
    if (F(i - 1) == ",") {
      Drop(i, 't');
    } else {
      Drop(i, '4');
    }
  } else if (N(i) > 1 && Covers(i, "t", "a") && G(i + 1) == "a" && (C(i + 1) == "1" || C(i + 1) == "2")) {
    Drop(i, 't');
  } else if (N(i) > 1 && Covers(i, "v", "r")) {
    if (G(i + 1) == "t") {
      Drop(i, 'r');
    } else if (i > 1 && G(i - 1) == "t" && Sure(i - 1)) {
      Drop(i, 'v');
    }
  }
}

// 1.6: "zijn" after a preposition is the possessive ("met zijn vriend").
void Group1_6Zijn(std::int16_t i) {
  // A "zijn" that closes its clause is the verb after a stranded preposition
  // ("er zeker van zijn dat"): the possessive has its noun after it.
  const std::string_view next = F(i + 1).view();
  if (next == "." || next == "," || next == ";" || next == ":" || next == "dat" || next == "om") return;
  if (F(i) == "zijn" && N(i) > 1 && i > 1 && G(i - 1) == "p" && (Sure(i - 1) || F(i - 1) == "in")) {
    DeleteWalk(i, [](const TReading& r) { return r.Parts[1].GrammarCode != "a"; });
  }
}

// 1.7: a first word that can be an article is not the pronoun of code 4;
// every other word may be a verb whose particle stands apart.
void Group1_7Particle(std::int16_t i) {
  if (i == 1 && N(1) > 1 && Has(1, "t") && Has(1, "4")) {
    Drop(1, '4');
  } else {
    MergeSeparableParticle(i);
  }
}

// 1.8: an unsure word after "de" is not a verb.
void Group1_8AfterDe(std::int16_t i) {
  if (N(i) > 1 && i > 1 && F(i - 1) == "de" && Has(i, "v") && !Sure(i)) DropVerbReadings(i);
}

// 1.9: "het" is a verb of kind H or m only next to "ik" ("ik heb het").
void Group1_9Het(std::int16_t i, const TSentenceWords& words) {
  if (i > 1 && N(i) > 1 && (F(i) == "het te" || F(i) == "het") && NoIk(i, words) && F(i + 1) != "jij" &&
      F(i + 1) != "je") {
    DropVerbReadingsOfKind(i, 'H');
    DropVerbReadingsOfKind(i, 'm');
  }
}

// 1.10: after "hoe" a word that is also an adjective is the adjective
// ("hoe slecht die oplossing is": how bad, not the verb "slechten"), unless a
// subject pronoun follows it, as after a question's verb ("hoe gebruikt u").
void Group1_10AfterHoe(std::int16_t i) {
  if (!(i > 1 && N(i) > 1 && F(i - 1) == "hoe" && Has(i, "a") && Has(i, "v"))) return;
  for (const std::string_view pronoun : {"ik", "jij", "je", "u", "hij", "zij", "ze", "wij", "we", "jullie", "men"}) {
    if (F(i + 1) == pronoun) return;
  }
  DeleteWalk(i, [](const TReading& r) { return r.Parts[1].GrammarCode == "v"; });
}

// 1.11: an opening word that is an adjective or a verb ("open", "leeg")
// before an article is the imperative: an adjective stands after the
// article of its noun, never before it. The opening verb lets the verb
// after "en" read as a second imperative ("Open het menu en kies ...").
// So is an opening noun-or-verb stem ("Gebruik", "Test", "Werk") before an
// article: a noun subject is never followed by an article of its own, and
// a te-infinitive further on ("Gebruik het commando om het pakket te
// installeren") would else be taken for the clause's verb ("Use to install
// the command the package"). Not a form in -en, which may be a plural
// noun or the verb of a question without its mark.
void Group1_11VerbBeforeArticle(std::int16_t i) {
  if (!(i == 1 && WordCount > 4 && N(i) > 1 && Has(i, "v") && F(WordCount) != "?")) return;
  if (!(F(2) == "de" || F(2) == "het" || F(2) == "een")) return;
  if (Has(i, "a") || (Has(i, "n") && !F(i).EndsWith("en"))) Keep(i, 'v');
}

// A reading that is a participle ("beheerd", "onderhouden").
bool IsParticipleReading(const TReading& r) {
  return r.PartsAllocated >= 1 && r.Parts[1].GrammarCode == "v" && IsParticipleChar(ParticipleChar(r.Parts[1]));
}

// One reading of word k is a participle ("gecontroleerd" may be an
// adjective too).
bool HasParticipleReading(long k) {
  if (!IsWordInSentence(k)) return false;
  for (const TReading* r = FirstReadingOf(k); r != nullptr; r = r->Next) {
    if (IsParticipleReading(*r)) return true;
  }
  return false;
}

// 1.12: a participle joined by "en" to a participle before it is the
// participle too, never a plural noun of the same form: "wordt beheerd en
// onderhouden" (is managed and maintained), "is gecontroleerd en
// onderhouden". Only where the clause or a prepositional phrase follows.
void Group1_12ParticipleAfterEn(std::int16_t i) {
  if (!(i > 2 && N(i) > 1 && F(i - 1) == "en" && HasParticipleReading(i - 2) && Has(i, "v"))) return;
  const ShortString<80> next = F(i + 1);
  if (!(next == "." || next == "," || next == ";" || next == ":" || next == ")" || NextIsClauseBreak(i) ||
        G(i + 1) == "p")) {
    return;
  }
  if (HasParticipleReading(i)) DeleteWalk(i, [](const TReading& r) { return !IsParticipleReading(r); });
}

// 1.13: a word that is a participle and also an adjective of its own
// ("gekozen": chosen, selected; "gezocht") closing a clause whose verb is
// the auxiliary "hebben" is the participle of the perfect: "Ik heb een
// pakket gekozen" (I have chosen a package). An adjective does not close
// a clause after "hebben" and its object.
bool IsPassiveWorden(std::int16_t k) {
  const ShortString<80> f = F(k);
  return f == "wordt" || f == "worden" || f == "werd" || f == "werden";
}

void Group1_13PerfectParticiple(std::int16_t i) {
  if (!(i > 2 && N(i) > 1 && Has(i, "a") && HasParticipleReading(i))) return;
  const ShortString<80> next = F(i + 1);
  if (!(next == "." || next == "," || next == ";" || next == ":" || next == "?" || NextIsClauseBreak(i))) return;
  // In a passive the passive's own rules choose between the participle and
  // an adjective of the same word ("gemaakt": made, not "affected").
  for (std::int16_t k = static_cast<std::int16_t>(i + 1); k < WordCount && !NextIsClauseBreak(k - 1); ++k) {
    if (IsPassiveWorden(k)) {
      return;
    }
  }
  for (std::int16_t k = static_cast<std::int16_t>(i - 1); k >= 1; --k) {
    const ShortString<80> f = F(k);
    if (f == "," || f == ";" || f == ":" || G(k) == "2" || G(k) == "c") break;
    if (IsPassiveWorden(k)) {
      return;
    }
  }
  for (std::int16_t k = static_cast<std::int16_t>(i - 1); k >= 1; --k) {
    const ShortString<80> f = F(k);
    if (f == "," || f == ";" || f == ":" || G(k) == "2" || G(k) == "c") return;
    bool perfect = false;
    for (const TReading* r = FirstReadingOf(k); r != nullptr && !perfect; r = r->Next) {
      perfect = r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" && r->Parts[1].AuxiliaryKind() == 'h';
    }
    if (perfect && Sure(k)) {
      DeleteWalk(i, [](const TReading& r) { return !IsParticipleReading(r); });
      return;
    }
  }
}

// 1.14: the first element of a compound whose head is a noun is a noun
// where it can be one: "foutcode", "foutmeldingen" (error code, error
// messages, not "wrong code"), "laagmasker" (layer mask, not "low mask").
// Dutch writes an adjective before a noun apart ("een foute code"); a
// compound's element is its head's modifier as a noun. A compound whose head
// is an adjective ("laagfrequent") keeps its element's adjective, and so
// does an element whose noun and adjective say the same in English ("grijs",
// "dat").
bool IsSingleWordOfCode(const TReading& r, std::string_view code) {
  return r.PartsUsed == 1 && r.Parts[1].GrammarCode == code;
}

void Group1_14CompoundElementNoun(std::int16_t i) {
  if (!(N(i) > 1 && i < WordCount && F(i + 1) == F(i))) return;
  const TReading* noun = nullptr;
  bool otherAdjective = false;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (noun == nullptr && IsSingleWordOfCode(*r, "n")) noun = r;
  }
  if (noun == nullptr) return;
  for (const TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
    if (IsSingleWordOfCode(*r, "a") && r->Parts[1].DictionaryText != noun->Parts[1].DictionaryText) {
      otherAdjective = true;
    }
  }
  if (!otherAdjective) return;
  std::int16_t head = static_cast<std::int16_t>(i + 1);
  while (head < WordCount && F(head + 1) == F(i)) ++head;
  if (!(G(head) == "n" && Sure(head))) return;
  DeleteWalk(i, [](const TReading& r) { return !IsSingleWordOfCode(r, "n"); });
}

// Words and commands that only a text about music uses (the older spelling
// "accoord" too; "akkoord" is also an agreement). A sentence with one of
// them speaks of music, and from the third such sentence on the text does
// (MusicText of the context).
inline constexpr std::string_view kMusicWords[] = {
    "muziek",      "melodie",       "melodie\xEBn", "notenbalk",   "notenbalken",  "partituur",    "partituren",
    "octaaf",      "octaven",       "toonhoogte",   "toonhoogten", "toonhoogtes",  "accoord",      "accoorden",
    "maatsoort",   "maatstreep",    "maatstrepen",  "legatoboog",  "legatobogen",  "waardestreep", "waardestrepen",
    "overbinding", "overbindingen", "toonladder",   "toonsoort",   "vioolsleutel", "bassleutel",   "triool",
    "triolen",     "lilypond",      "\\relative",   "\\clef",      "\\key",        "\\time",       "\\score",
    "\\tempo",     "\\partial",     "\\tuplet",     "\\times",     "\\grace",      "\\transpose",  "\\chordmode",
    "\\lyricmode", "\\addlyrics"};
constexpr WordListIndex kMusicWordIndex(kMusicWords);

bool SentenceNamesMusic() {
  for (std::int16_t i = 1; i <= WordCount; ++i) {
    const std::string_view f = FormAt(i).view();
    std::uint64_t found = 0;
    AddListedWord(kMusicWords, kMusicWordIndex, f, found);
    if (found != 0) return true;
    // "noot" and "noten", but not the label "Noot:" opening a remark.
    if (In(f, {"noot", "noten"}) && !(i == 1 && i < WordCount && FormAt(i + 1) == ":")) return true;
  }
  return false;
}

// In a text about music a "sleutel" is the clef (the key of a piece is its
// toonsoort), a "balk" the staff the notes stand on, a "stem" a voice of
// the music, an "akkoord" a chord (no agreement), an "instrument" the one
// played (no tool), a "kruis" and a "mol" the signs that raise and lower a
// note (sharp, flat), a "rust" a rest: the nouns of any other text (key,
// beam, vote, okay, tool, cross, mole) are no music's. Only the noun
// readings change; a compound (sleutelwoord) keeps its own words.
void MusicNounsRule() {
  if (!MusicText(SentenceNamesMusic())) return;
  for (std::int16_t i = 1; i <= WordCount; ++i) {
    const std::string_view f = FormAt(i).view();
    std::string_view music;
    if (f == "sleutel") music = "clef";
    if (f == "sleutels") music = "clefs";
    if (f == "balk") music = "staff";
    if (f == "balken") music = "staves";
    if (f == "stem") music = "voice";
    if (f == "stemmen") music = "voices";
    if (In(f, {"akkoord", "accoord"})) music = "chord";
    if (In(f, {"akkoorden", "accoorden"})) music = "chords";
    if (f == "instrument") music = "instrument";
    if (f == "instrumenten") music = "instruments";
    if (f == "kruis") music = "sharp";
    if (f == "kruisen") music = "sharps";
    if (f == "mol") music = "flat";
    if (f == "mollen") music = "flats";
    if (f == "rusten") music = "rests";
    if (music.empty()) continue;
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      if (r->Parts[1].GrammarCode == "n" && r->PartsUsed == 1) SetPartText(i, 1, *r, music);
    }
  }
}

// A sentence that measures or turns a shape: an angle's units and
// functions, a rotation, an axis, a clock's direction.
bool SentenceNamesTurning() {
  for (std::int16_t i = 1; i <= WordCount; ++i) {
    if (In(FormAt(i).view(),
           {"graden", "graad",    "radialen", "radiaal",  "tangens",   "cotangens", "sinus",     "cosinus",
            "secans", "cosecans", "rotatie",  "draaiing", "draaihoek", "as",        "x-as",      "y-as",
            "z-as",   "klok",     "wijzers",  "kantelen", "spiegelen", "driehoek",  "driehoeken"})) {
      return true;
    }
  }
  return false;
}

// In a sentence that measures or turns a shape a "hoek" is an angle (de
// hoek in radialen, de hoek tussen twee lijnen, 45 graden), elsewhere the
// corner of a window, a page or a cell; "draaien" there rotates the shape,
// while a program, a service or a computer runs ("De server draait op
// Debian"). "hoek" before "tussen" or before "van" and a number names an
// angle too.
void TurningSensesRule() {
  const bool turning = SentenceNamesTurning();
  for (std::int16_t i = 1; i <= WordCount; ++i) {
    const std::string_view f = FormAt(i).view();
    if (In(f, {"hoek", "hoeken"})) {
      const bool angle = turning || (i < WordCount && F(i + 1) == "tussen") ||
                         (i + 1 < WordCount && F(i + 1) == "van" && G(i + 2) == "01");
      if (!angle) continue;
      for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
        if (r->Parts[1].GrammarCode == "n" && r->PartsUsed == 1)
          SetPartText(i, 1, *r, f == "hoek" ? "angle" : "angles");
      }
      continue;
    }
    if (!turning || !In(f, {"draai", "draait", "draaien", "draaide", "draaiden", "gedraaid", "te draaien"})) continue;
    for (TReading* r = FirstReadingOf(i); r != nullptr; r = r->Next) {
      TTranslationPart& part = r->Parts[1];
      if (part.GrammarCode != "v" || r->PartsUsed != 1) continue;
      part.DictionaryText = "rotate";
      SetPartText(i, 1, *r, "rotate");
    }
  }
}

// "De modus Normaal toont", "De service Session verzamelt": a capitalised
// word between the noun of a subject that opens the clause (after its
// article) and the clause's finite verb is the name of that thing, part of
// the subject (the Normal mode, the Session service), not an adverb, an
// adjective or a verb of its own before which the subject would end.
void NameAfterSubjectNoun() {
  for (std::int16_t k = 3; k + 1 < WordCount; ++k) {
    const long article = k - 2;
    if (!((F(article) == "de" || F(article) == "het") && G(article) == "t")) continue;
    if (!(article == 1 || In(F(article - 1).view(), {",", ";", ":", "("}))) continue;
    if (!(G(k - 1) == "n" && Sure(k - 1) && DecorationAt(k - 1) % 3 == 0)) continue;
    if (DecorationAt(k) % 3 != kDecorationCaseCapitalised || (G(k) == "n" && Sure(k))) continue;
    if (!(G(k + 1) == "v" && Sure(k + 1))) continue;
    OnlyOne(k);
    if (TReading* r = FirstReadingOf(k)) {
      r->Parts[1].GrammarCode = "n";
      r->Parts[1].ClassCode = ClassCodeAt(k - 1, 1);
    }
  }
}

}  // namespace

void PrePassFirstPassGroups(std::int16_t i, const TSentenceWords& words) {
  const auto has = [&words](std::uint64_t bits) { return words.Any(bits); };
  Group1_1Er(i);
  if (has(PhraseRuleWord("dvd"))) Group1_2Dvd(i);
  if (has(PhraseRuleWord("uur"))) Group1_3Uur(i);
  if (has(PhraseRuleWord("der"))) Group1_4Der(i);
  Group1_5Codes(i);
  if (has(PhraseRuleWord("zijn"))) Group1_6Zijn(i);
  Group1_7Particle(i);
  if (has(PhraseRuleWord("de"))) Group1_8AfterDe(i);
  if (has(PhraseRuleWord("het") | PhraseRuleWord("het te"))) Group1_9Het(i, words);
  if (has(PhraseRuleWord("hoe"))) Group1_10AfterHoe(i);
  Group1_11VerbBeforeArticle(i);
  if (has(PhraseRuleWord("en"))) Group1_12ParticipleAfterEn(i);
  Group1_13PerfectParticiple(i);
  Group1_14CompoundElementNoun(i);
}

void DutchPrePass() {
  for (std::int16_t i = 1; i <= WordCount; ++i) ZR_RULE("dutch-prepass/stem-keys", PrePassStemKeys(i));
  const std::uint64_t fixedExpressionWords = FixedExpressionWordsInSentence();
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) {
    ZR_RULE("dutch-prepass/fixed-expressions", PrePassFixedExpressions(i, fixedExpressionWords));
  }
  TSentenceWords words;
  words.Collect();
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) {
    ZR_RULE("dutch-prepass/first-pass", PrePassFirstPassGroups(i, words));
  }
  // Before the multi-word pass, whose entries ("zorgen ervoor") find the
  // joined adverb.
  ZR_RULE("dutch-prepass/split-pronominal-adverbs", PrePassSplitPronominalAdverbs());
  // The multi-word pass writes forms: the words are read again after it.
  for (std::int16_t i = static_cast<std::int16_t>(WordCount - 1); i >= 1; --i) {
    ZR_RULE("dutch-prepass/multi-word-readings", PrePassMultiWordReadings(i));
  }
  words.Collect();
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) {
    const ShortString<80> f0 = FormAt(i);
    ZR_RULE("dutch-prepass/third-pass", PrePassThirdPassGroups(i, f0, words));
    ZR_RULE("dutch-prepass/third-pass-later", PrePassThirdPassGroupsLater(i, words));
  }
  // The third pass writes no form: the words read before it still hold
  // every word the function words could find (perhaps a few more, which
  // only means a rule is tried and fails).
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) {
    ZR_RULE("dutch-prepass/function-words", PrePassFunctionWords(i, words));
  }
  // After the function words, which put om-te and door-te groups in their
  // English order.
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) {
    ZR_RULE("dutch-prepass/verb-prepositions", PrePassVerbPrepositions(i));
  }
  ZR_RULE("dutch-prepass/phrase-rules", DutchPhraseRules());
  ZR_RULE("dutch-prepass/music-nouns", MusicNounsRule());
  ZR_RULE("dutch-prepass/turning-senses", TurningSensesRule());
  ZR_RULE("dutch-prepass/name-after-subject-noun", NameAfterSubjectNoun());
}

}  // namespace zr
