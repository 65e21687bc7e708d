#include "core/nl_words/dutch_word_analysis.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/dictionary/analysis_buffers.h"
#include "core/base/chars.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/text/marks.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/dutch_words.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_derivations.h"
#include "core/nl_words/dutch_verb_endings.h"
#include "core/nl_words/dutch_word_memo.h"
#include "core/nl_words/english_degree_forms.h"
#include "core/nl_words/entry_readings.h"

namespace zr {

namespace {

// A lookup reports at most this many stems; the hit table holds one more.
constexpr int kMaxStemsPerLookup = 40;
// Every attempt that starts another one shortens the lookup word or sets a
// flag that cannot be set twice, so a word of 40 characters needs far fewer
// attempts than this; the bound only keeps a corrupt dictionary from
// holding the analysis in a loop.
constexpr int kMaxAttempts = 200;

constexpr std::array<std::string_view, 5> kUeerEndings = {"ueer", "ueerd", "ueerde", "ueert", "ueerden"};
constexpr std::array<std::string_view, 43> kInflectionEndings = {
    "",      "s",      "'s",     "es",  "des",  "tjes",  "te",  "de",  "e",    "ste",   "t",
    "st",    "d",      "an",     "n",   "en",   "\xEBn", "den", "gen", "ien",  "ben",   "ken",
    "len",   "men",    "nen",    "pen", "ren",  "sen",   "fen", "ten", "eren", "deren", "eringen",
    "ingen", "fingen", "tingen", "end", "ende", "er",    "ere", "der", "ser",  "sst"};

struct SuffixRow {
  std::string_view Suffix;
  std::int16_t Class;
};
constexpr std::array<SuffixRow, 13> kSuffixes = {{{"achtig", 1},
                                                  {"baar", 2},
                                                  {"daags", 3},
                                                  {"getint", 4},
                                                  {"gewijs", 5},
                                                  {"kleurig", 6},
                                                  {"kunde", 7},
                                                  {"lijk", 8},
                                                  {"maal", 9},
                                                  {"malig", 10},
                                                  {"zuchtig", 11},
                                                  {"loos", 13},
                                                  {"loze", 13}}};

bool IsEndingVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// The stem ends in a consonant after a single vowel ("dik", "bal"): the
// letter before its last is a vowel and the one before that is not.
bool SingleVowelBeforeLast(std::string_view stem) {
  const std::size_t n = stem.size();
  return n > 2 && IsEndingVowel(stem[n - 2]) && !IsEndingVowel(stem[n - 3]);
}

template <std::size_t N>
bool IsOneOf(std::string_view s, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// What one attempt keeps besides the analysis state.
struct AttemptState {
  // Stems of the lookup; a stem of length 0 sets it to 0 as if none had
  // been found.
  int StemCount = 0;
  // A stem covered the whole lookup word.
  bool WholeWordStem = false;
  // Head entries accepted before the attempt's stems were read.
  int AcceptedAtStart = 0;
  // Step 7.7 analyses the word again from its start: the next attempt is a
  // first attempt again.
  bool FirstAttemptAgain = false;
  // The entry reader accepted an entry in this attempt (HeadAccepted also
  // keeps what earlier attempts accepted).
  bool HeadAccepted = false;
};

std::span<std::uint32_t> StemHitTable() { return std::span<std::uint32_t>(StemHits.begin(), StemHits.size()); }

int LookUp(std::string_view word) {
  const std::uint16_t hits = LookupStems(*Dictionaries, word, LookupDictionary, StemHitTable());
  return std::min<int>(hits, kMaxStemsPerLookup);
}

// A leading vowel with a diaeresis of the rest becomes the plain vowel:
// after "ge" an e, i or u opening the stem is written with one ("geëerd"
// of eren, "geïnstalleerd", "geïllustreerd", "geüpload"), the stem without.
void PlainLeadingE(DutchWord& word) {
  if (word.empty()) return;
  if (word[1] == '\xEB') word[1] = 'e';
  if (word[1] == '\xEF') word[1] = 'i';
  if (word[1] == '\xFC') word[1] = 'u';
}

void DropGe(DutchWord& word) {
  word.Delete(1, 2);
  PlainLeadingE(word);
}

// The words stored after count (compound elements) are removed: their
// readings and marks freed, their slots cleared.
void RemoveWordsAfter(std::int16_t count) {
  count = std::max<std::int16_t>(count, 0);
  while (WordCount > count) {
    TWordSlot& slot = Sentence[WordCount];
    FreeReadingChain(slot.FirstReading);
    for (TMark*& list : slot.Marks) FreeMarkList(list);
    slot = TWordSlot{};
    --WordCount;
  }
}

// The readings built so far are dropped: the later ones freed, the head
// initialised afresh.
void RestartCandidates() {
  FreeCandidateReadings();
  TReading& head = HeadCandidate();
  FreeParts(head);
  InitReading(head);
  ReadingsBuilt = 0;
}

// ---- 1. Preparation ---------------------------------------------------------

void Preparation(std::int16_t count, const TokenGroup& tokens) {
  DutchAnalysisState& s = DutchAnalysis;
  s.TokenCount = count;
  // Tokens beyond the group (a token held back for a word of its own) are
  // no part of it: they stay as ResetDutchAnalysisState left them, empty.
  for (long i = 1; i <= count; ++i) {
    const TokenText80& token = tokens[i];
    s.TypedTokens[i] = token;
    // One dictionary entry serves every form of "zijn", "hebben" and "kunnen".
    if (token == "ben" || token == "is" || token == "bent" || token == "was" || token == "waren") {
      s.Tokens[i] = "zijn";
    } else if (token == "heeft") {
      s.Tokens[i] = "hebt";
    } else if (token == "kunt") {
      s.Tokens[i] = "kan";
    } else {
      s.Tokens[i] = token;
    }
  }
  s.LookupWord() = s.Tokens[1];
  SourceNumber = 0;
  InflectionForms.Fill(0);
  GePrefix[1] = 0;
  s.PrefixMode() = 0;
  s.SeparableParticleFlag = 0;
  s.CompoundMode = false;
  s.CompoundHit = false;
  s.CompoundDepth = 0;
  s.LinkDepth = 0;
  s.LinkPending = false;
  s.VerbStemElement = false;
  s.FirstAttempt = true;
  s.KeepGoing = true;
  s.WordCountAtStart = WordCount;
  s.TokenPosition = 1;
}

// ---- 8. Entry reader ------------------------------------------------------------

// The reading builder stores a compound element as a word when the next
// element begins: it reads the element's number from the match count. The
// last element (an inflected form) keeps the head role of the compound.
void EntryReader(bool lastElement) {
  DutchAnalysisState& s = DutchAnalysis;
  s.MultiTokenFlag = s.CompoundMode ? 1 : 0;
  s.SecondFlag = lastElement ? 1 : 0;
  s.MatchTokenCount = s.CompoundDepth;
  ReadEntryGroups();
}

// ---- 3. Stem lookup -----------------------------------------------------------

void StemLookup(AttemptState& attempt) {
  DutchAnalysisState& s = DutchAnalysis;
  DutchWord& word = s.LookupWord();
  attempt.StemCount = LookUp(word.view());
  if (!s.FirstAttempt) return;
  const std::size_t at = word.Pos("ueer");
  if (at == 0) return;
  // "evalueerde" is looked up as "evaluerde": the dictionary holds the stem
  // "evaluer" of "evalueren". A dictionary that holds the spelling "-ueer"
  // as well (a key that ends inside the "eer") reads the word as typed: the
  // stem "evaluer" takes no "t" ("evalueert").
  const DutchWord tail = word.Copy(at);
  if (!IsOneOf(tail.view(), kUeerEndings)) return;
  const int throughUeer = LookUp(word.Copy(1, at + 3).view());
  const int beforeEer = LookUp(word.Copy(1, at).view());
  if (throughUeer <= beforeEer) word = word.Copy(1, at - 1) + "uer" + tail.Copy(5);
  attempt.StemCount = LookUp(word.view());
}

// ---- 5. Inflected form ------------------------------------------------------------

// Words of grammar are no elements of a compound: a word the dictionary
// lacks that splits into one ("daniel": "dan" + "iel", "dankzij": "dank" +
// "zij") is a name or a word of its own, not "then fine" or "thanks she".
// Adverbs of grammar begin no compound (a noun of the same spelling, "pas"
// of "paswoord", still does; two of them typed as one, "minderdan", are
// still read apart), and a personal pronoun is no element at all.
constexpr std::array<std::string_view, 15> kGrammarAdverbs = {"al", "dan", "dus", "eens", "er",  "maar", "niet", "nog",
                                                              "nu", "ook", "pas", "toch", "wel", "zo",   "zelfs"};
constexpr std::array<std::string_view, 12> kPersonalPronouns = {"hen", "hij", "ik",  "je", "jij",  "jullie",
                                                                "me",  "we",  "wij", "ze", "zich", "zij"};

bool IsPersonalPronounElement(const TArticleEntry& head) {
  return head.GrammarChar == 'n' && IsOneOf(head.Text.view(), kPersonalPronouns);
}

bool IsGrammarElement(const TArticleEntry& head) {
  return (head.GrammarChar == 'd' && IsOneOf(head.Text.view(), kGrammarAdverbs)) || IsPersonalPronounElement(head);
}

// In a compound only nouns (other than "er"), adverbs and adjectives are
// elements.
bool IsCompoundElementEntry(const TArticleEntry& head) {
  if (IsPersonalPronounElement(head)) return false;
  return (head.GrammarChar == 'n' && !(head.Text == "er")) || head.GrammarChar == 'd' || head.GrammarChar == 'a';
}

void InflectedForm() {
  DutchAnalysisState& s = DutchAnalysis;
  if (s.CompoundMode) s.CompoundHit = false;
  while (NextHeadRecord(*Dictionaries, HeadArticle) == 0) {
    SavedHeadArticle = HeadArticle;
    InflectionForms.Fill(0);
    if (HasVariantField(HeadArticle.Entries[1])) MatchInflectionForms();
    if (s.CompoundMode && !IsCompoundElementEntry(HeadArticle.Entries[1])) continue;
    if (s.CompoundMode && s.VerbStemElement && HeadArticle.Entries[1].GrammarChar != 'n') continue;
    // The first head record of a compound's next element makes it a new
    // element: the previous one is stored as a word when it builds.
    const bool newElement = s.CompoundMode && !s.CompoundHit;
    const std::int16_t wordsBefore = WordCount;
    if (newElement) ++s.CompoundDepth;
    BuildPhraseKey();
    if (DutchDerivations(1)) EntryReader(true);
    const bool stored = WordCount != wordsBefore;
    if (newElement && !stored) --s.CompoundDepth;
    if (s.CompoundMode && stored) s.CompoundHit = true;
  }
  if (s.CompoundMode && s.CompoundHit) s.CompoundMode = false;
}

// ---- 6. Compound candidate -----------------------------------------------------------

// A verb stem as a compound's first element: tried only when no other
// reading of the stem begins the compound, as the stem the dictionary has
// (no ending), four letters or more, before a rest of four letters or more;
// the rest must then be a noun (InflectedForm).
bool VerbStemBeginsCompound(std::string_view text) {
  DutchAnalysisState& s = DutchAnalysis;
  if (!s.VerbStemElement || s.CompoundDepth > 0 || !(s.Stem.view() == text) || text.size() < 4) return false;
  // A rest in "er" is more likely an agent noun's ending ("vertal-er" +
  // "commentaren": translator) than the head.
  const DutchWord& word = s.LookupWord();
  if (word.Length() < text.size() + 4 || word.Copy(text.size() + 1, 2) == "er") return false;
  // The rest is one word the dictionary knows, bar a plural ending: a rest
  // that splits further ("lees" + "teken" + "toetsen") or that only a
  // shorter stem explains ("versie" + "restrictie", not "versier" + ...)
  // is no head of a verb's stem.
  const DutchWord rest = word.Copy(text.size() + 1);
  std::array<std::uint32_t, kMaxStemHits> hits{};
  const std::uint16_t found = LookupStems(*Dictionaries, rest.view(), LookupDictionary, hits);
  const std::size_t covered = found == 0 ? 0 : hits[0] >> 24;
  return covered >= 4 && covered + 3 >= rest.Length();
}

// The acceptance test of a compound's first element.
bool AcceptedAsElement(const TArticleEntry& head, bool particleNoun) {
  const DutchAnalysisState& s = DutchAnalysis;
  const std::string_view text = head.Text.view();
  if (text == "af" || text == "ins" || IsGrammarElement(head)) return false;
  switch (head.GrammarChar) {
    // "her" is the key of "heren" (gentlemen), which a compound writes whole
    // ("herenfiets"); a word that begins with "her" and a noun is that noun
    // done again ("herindeling", "herdefinitie", "herstart"), which the word
    // lookup reads as "re" + the noun.
    case 'n':
      return text != "er" && text != "en" && text != "ie" && s.Word().Copy(text.size() + 1) != "ie" && text != "Ei" &&
             text != "u" && text != "her";
    case 'd': return text != "er" && text != "aub" && (particleNoun || text != "voort");
    case 'a': return text != "aan" && text != "defensief" && text != "ein";
    // A verb's stem begins a compound ("zoek" + "criteria", "sorteer" +
    // "volgorde") when it is long enough not to be a chance string and a
    // noun follows as the head: short stems ("eet", "ga") split words wrongly.
    case 'v': return head.ParticleNumber == 0 && VerbStemBeginsCompound(text);
    default: return false;
  }
}

void TryElement(bool particleNoun) {
  const DutchAnalysisState& s = DutchAnalysis;
  const TArticleEntry& head = HeadArticle.Entries[1];
  if (!AcceptedAsElement(head, particleNoun)) return;
  SavedHeadArticle = HeadArticle;
  InflectionForms.Fill(0);
  BuildPhraseKey();
  if (!(head.Text == s.Stem) && HasVariantField(head)) MatchInflectionForms();
  // A verb's stem before a noun takes no ending of its own.
  if ((head.GrammarChar == 'v' && s.VerbStemElement) || DutchDerivations(1)) EntryReader(false);
}

// 6.1 to 6.4: whether the stem may begin a compound. particleNoun: the stem
// is the particle found at the front of the word and its first head record,
// a noun, has been read and is to be tried first.
bool IsCompoundCandidate(bool& particleNoun) {
  DutchAnalysisState& s = DutchAnalysis;
  const DutchWord& word = s.LookupWord();
  particleNoun = false;
  // 6.1: a word already found is no compound, nor is a capitalised word in
  // the middle of the sentence after a word in lower case (a name)
  if (HeadCandidate().Source != 0 && s.CompoundDepth <= 0) return false;
  if (WordAnalysis.TokenDecoration[1] == 1) {
    NoteDutchAnalysisReadsWordsBefore();
    if (WordCount > 0 && DecorationAt(WordCount) == 0) return false;
  }
  // 6.2
  bool particleFound = false;
  if (s.PrefixMode() == 0) {
    s.PrefixParticle() = FindParticlePrefix(s.Search);
    particleFound = s.PrefixParticle() != 0;
  }
  // 6.3
  if (word.Pos("-") != 0 || s.Stem.Length() == 1) {
    if (s.CompoundMode) s.CompoundHit = false;
    return false;
  }
  // A stem that only begins the particle found at the word's front
  // ("acht" of "achter" in "achterblijven", "achtergebleven") is no
  // element: the word is the particle's verb or a compound on the particle.
  if (particleFound && s.Stem.Length() < ParticleSlotText(s.PrefixParticle()).Length() &&
      ParticleSlotText(s.PrefixParticle()).view().starts_with(s.Stem.view())) {
    return false;
  }
  if (particleFound && !s.CompoundMode) {
    // A short rest after a stem hardly longer than the particle is a particle
    // verb's form ("aanzet"); after a noun that merely begins with a particle
    // ("installatie" + "map", "opslag" + "bus") it is the compound's head.
    const std::size_t particleLength = ParticleSlotText(s.PrefixParticle()).Length();
    const std::string_view rest = s.Ending.view();
    const bool shortRest = rest.size() <= 3;
    // (A rest of letters that begins with a consonant: "ing", "en" or "er"
    // after a stem is an ending.)
    const bool letters = std::all_of(rest.begin(), rest.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                         !rest.empty() && std::string_view("aeiouy").find(rest.front()) == std::string_view::npos;
    if (shortRest && (s.Stem.Length() < particleLength + 4 || !letters)) return false;
    // A particle that is also a noun ("bij", bee; "aan" is none) begins a
    // compound only as that noun; so does a longer stem before a short rest
    // (a verb's stem there is a derivation: "verplaats" + "ing").
    if (s.Stem == ParticleSlotText(s.PrefixParticle()) || shortRest) {
      if (NextHeadRecord(*Dictionaries, HeadArticle) != 0 || HeadArticle.Entries[1].GrammarChar != 'n') return false;
      particleNoun = true;
    }
  }
  // 6.4
  if (SourceNumber != 0 || s.Stem.Length() <= 2 || s.PrefixMode() != 0) return false;
  if (s.FirstAttempt) {
    // A participle ("gekookt", "gebouwd") is tried first (step 7).
    if (word.StartsWith("gek") || word == "gekund" || word == "und") return false;
    if (word.StartsWith("ge") && (word.EndsWith("d") || word.EndsWith("n")) && word.Length() <= 12) return false;
  }
  return true;
}

// 6.6: the element was accepted; the rest of the word is the next attempt's
// lookup word.
void NextElement() {
  DutchAnalysisState& s = DutchAnalysis;
  ++s.CompoundDepth;
  const DutchWord rest = s.SavedWord.Copy(static_cast<std::size_t>(s.StemLength) + 1);
  s.LookupWord() = rest;
  s.Remainder = rest;
  const int m = LookUp(rest.view());
  Str255 plural;
  const TArticleEntry& head = HeadArticle.Entries[1];
  if (head.GrammarChar == 'n') DutchNounEnding(static_cast<char>(head.FeatureChars[3]), plural);
  // A rest that begins with a linking element ("stad-s-bus", "huiz-en-rij")
  // is tried as it is first and without the link when that fails.
  const bool pluralEnding = !plural.empty() && rest.StartsWith(plural.view());
  // (A verb's stem takes no linking element: "vertal" + "er..." is no split.)
  const bool linking =
      !s.VerbStemElement && ((m > 0 && (rest.StartsWith("en") || rest.StartsWith("er") || pluralEnding)) ||
                             (rest.Length() >= 4 && (rest.StartsWith("s") || rest.StartsWith("e"))));
  if (linking) {
    s.LinkPending = true;
    s.LinkWord = rest;
    s.LinkDepth = s.CompoundDepth;
  } else if (m == 0) {
    s.CompoundHit = false;
  }
  SourceNumber = 0;
}

// Returns false when the stem loop ends (the rest is analysed next).
bool CompoundCandidate(std::uint32_t stemHit) {
  DutchAnalysisState& s = DutchAnalysis;
  bool particleNoun = false;
  if (!IsCompoundCandidate(particleNoun)) return true;
  // 6.5
  s.Ending.Clear();
  s.CompoundMode = true;
  s.CompoundHit = true;
  s.HeadAccepted = false;
  s.SavedWord = s.LookupWord();
  if (particleNoun) TryElement(true);
  bool verbStem = false;
  while (NextHeadRecord(*Dictionaries, HeadArticle) == 0) {
    verbStem = verbStem || HeadArticle.Entries[1].GrammarChar == 'v';
    TryElement(false);
  }
  // A verb's stem is the element only where nothing else is.
  if (!s.HeadAccepted && verbStem && s.CompoundDepth <= 0 &&
      LoadArticle(*Dictionaries, stemHit & 0xFFFFFFu, LookupDictionary) == 0) {
    s.VerbStemElement = true;
    while (NextHeadRecord(*Dictionaries, HeadArticle) == 0) {
      if (HeadArticle.Entries[1].GrammarChar == 'v') TryElement(false);
    }
    if (!s.HeadAccepted) s.VerbStemElement = false;
  }
  // 6.6
  if (s.HeadAccepted) {
    NextElement();
    return false;
  }
  // 6.7: a word hardly longer than a stem it begins with is no compound
  s.CompoundHit = false;
  const TokenText80& token = s.Token(1);
  if (HeadArticle.Entries[1].Text == s.Stem && token.StartsWith(s.Stem.view()) &&
      token.Length() < s.Stem.Length() + 3) {
    s.CompoundMode = false;
  }
  s.LookupWord() = s.SavedWord;
  return true;
}

// ---- 4. Per stem ----------------------------------------------------------------------

// Returns false when the stem loop ends.
bool ReadStem(int i, AttemptState& attempt) {
  DutchAnalysisState& s = DutchAnalysis;
  const std::uint32_t hit = StemHits[i];
  // A record that cannot be read is skipped.
  if (LoadArticle(*Dictionaries, hit & 0xFFFFFFu, LookupDictionary) != 0) return true;
  const std::size_t length = hit >> 24;
  if (length == 0) {
    attempt.StemCount = 0;
    return true;
  }
  const DutchWord& word = s.LookupWord();
  s.StemLength = static_cast<std::int16_t>(length);
  s.Ending = word.Copy(length + 1);
  if (s.Ending.Pos(".") != 0) return true;
  s.Stem = word.Copy(1, length);
  if (s.Ending.empty()) attempt.WholeWordStem = true;
  // The four ending tests; the first that succeeds decides.
  s.SuffixClass = 0;
  s.NounEndingFlag = 0;
  bool ending = IsInflectionEnding() || IsDoubledConsonantE() || IsVowelStemParticiple();
  if (!ending && IsDiminutiveEnding()) {
    // A diminutive takes its "-je" and "-jes" on any noun.
    s.NounEndingFlag = 1;
    ending = true;
  }
  // A word the dictionary holds whole (and accepted as it stands) is not
  // derived again from a shorter stem ("gewoonlijk" is usually, not
  // "gewoon" + "-lijk", ordinarylike).
  if (!ending && !(attempt.WholeWordStem && s.HeadEntriesAccepted != attempt.AcceptedAtStart)) {
    s.SuffixClass = DerivationSuffixClass(s.Ending.view());
    ending = s.SuffixClass != 0;
    // "-loos"/"-loze" has an ending code of its own, which only a noun stem
    // accepts ("schijfloze": diskless): no inflection ending test may read
    // a stale code for it.
    if (s.SuffixClass == 13) EndingCodes[1] = kLessEndingCode;
  }
  s.WordCategory = s.SuffixClass;
  if (ending && s.Ending.Length() <= 7) {
    InflectedForm();
    return true;
  }
  return CompoundCandidate(hit);
}

// ---- 7. End of an attempt ------------------------------------------------------------

bool AnyEntryAccepted() { return DutchAnalysis.HeadAccepted || DutchAnalysis.PhraseAccepted; }

// 7.1
bool PrefixStrippingWanted(const AttemptState& attempt) {
  DutchAnalysisState& s = DutchAnalysis;
  if (attempt.StemCount == 0 || !AnyEntryAccepted() || (attempt.WholeWordStem && !s.CompoundMode)) return true;
  if (s.CompoundMode) return false;
  // A word found as it stands may also be a particle verb ("opbellen" both
  // as a key and as "op" + "bellen").
  const std::uint8_t particle = FindParticlePrefix(s.Search);
  return particle != 0 && s.LookupWord().Length() > ParticleSlotText(particle).Length() + 3;
}

// 7.2; false when the attempt goes on with 7.3.
bool PrefixStripping() {
  DutchAnalysisState& s = DutchAnalysis;
  if (!s.FirstAttempt) return false;
  StripParticlePrefix(s.Search);
  if (s.PrefixMode() != 0) {
    s.SeparableParticleFlag = 1;
    s.CompoundMode = false;
    return true;
  }
  if (s.LookupWord().StartsWith("ge")) {
    GePrefix[1] = 1;
    DropGe(s.LookupWord());
    s.CompoundMode = false;
    return true;
  }
  s.KeepGoing = false;
  return true;
}

// 7.3; true when a further attempt reads the word as a participle.
bool Participle(const AttemptState& attempt) {
  DutchAnalysisState& s = DutchAnalysis;
  if (s.CompoundMode || s.FirstAttempt) return false;
  const TokenText80& token = s.Token(1);
  DutchWord& word = s.LookupWord();
  const bool ge = word.StartsWith("ge") || (s.PrefixMode() != 0 && token.StartsWith("ge"));
  // After a particle the word begins with ("gek" of "gekozen"), whose rest
  // no verb takes, only what this attempt found counts: the word is still
  // read as "ge" + a participle, though its whole-word adjective was found.
  const bool particleTookGe = s.PrefixMode() != 0 && token.StartsWith("ge");
  const bool accepted = particleTookGe ? attempt.HeadAccepted : s.HeadAccepted;
  if (!ge || (attempt.StemCount > 0 && !(token == "gekund") && accepted)) return false;
  GePrefix[1] = 1;
  if (word.StartsWith("ge")) {
    DropGe(word);
  } else {
    word = token.Copy(3, DutchWord::kCapacity);
    PlainLeadingE(word);
    s.PrefixMode() = 0;
    s.SeparableParticleFlag = 0;
  }
  return true;
}

// 7.5
bool CapitalisedWord() {
  DutchAnalysisState& s = DutchAnalysis;
  if (WordAnalysis.TokenDecoration[1] % 3 != kDecorationCaseCapitalised || s.CompoundDepth != 0) return false;
  s.CompoundMode = false;
  RemoveWordsAfter(s.WordCountAtStart);
  // The word in lower case would be the next lookup word; the tokens come
  // in lower case already, so no attempt follows.
  DutchWord lowered = s.Token(1);
  if (!lowered.empty()) lowered[1] = static_cast<char>(LoCaseAscii(lowered.Byte(1)));
  s.LookupWord() = lowered;
  return true;
}

// 7.6
bool LinkingElement() {
  DutchAnalysisState& s = DutchAnalysis;
  if (!s.LinkPending) return false;
  const DutchWord& link = s.LinkWord;
  s.LookupWord() = link.StartsWith("en") || link.StartsWith("er") ? link.Copy(3) : link.Copy(2);
  s.Remainder = s.LookupWord();
  s.LinkPending = false;
  if (s.LinkDepth < s.CompoundDepth && WordCount > 0) {
    // The elements after the one the link follows are read again; the
    // words stored before this call stay.
    const int kept = WordCount + s.LinkDepth - s.CompoundDepth + 1;
    RemoveWordsAfter(static_cast<std::int16_t>(std::max<int>(kept, s.WordCountAtStart)));
    s.CompoundDepth = s.LinkDepth;
    RestartCandidates();
  }
  return true;
}

// 7.7
void GiveUpCompound(AttemptState& attempt) {
  DutchAnalysisState& s = DutchAnalysis;
  if (WordCount > s.WordCountAtStart) {
    // The capital and leading quote the first element took go back to the
    // token.
    const int decoration = WordAnalysis.TokenDecoration[1] + DecorationAt(s.WordCountAtStart + 1);
    WordAnalysis.TokenDecoration[1] = static_cast<std::uint8_t>(std::min(decoration, 255));
    RemoveWordsAfter(s.WordCountAtStart);
  }
  // The readings built so far go; the head reading is a word without
  // analysis again (Source 0).
  RestartCandidates();
  s.CompoundMode = false;
  s.VerbStemElement = false;
  if (s.CompoundDepth != 1 || (s.LinkDepth != 0 && s.LinkDepth != 1)) return;
  s.LookupWord() = s.Token(1);
  if (s.PrefixMode() != 0) return;
  StripParticlePrefix(s.Search);
  if (s.PrefixMode() != 0) {
    // The word is analysed again without its particle.
    s.SeparableParticleFlag = 1;
    attempt.FirstAttemptAgain = true;
    s.KeepGoing = true;
  } else if (GePrefix[1] != 0) {
    s.KeepGoing = false;
  } else if (s.LookupWord().StartsWith("ge")) {
    GePrefix[1] = 1;
    s.LookupWord().Delete(1, 2);
    s.KeepGoing = true;
  } else {
    s.KeepGoing = false;
  }
}

void EndOfAttempt(AttemptState& attempt) {
  DutchAnalysisState& s = DutchAnalysis;
  // 7.1, 7.2
  if (PrefixStrippingWanted(attempt) && PrefixStripping()) return;
  // 7.3
  if (Participle(attempt)) return;
  // 7.4
  if (s.CompoundMode && attempt.StemCount > 0 && s.CompoundHit) return;
  if (!s.CompoundMode || (!s.CompoundHit && !s.LinkPending)) s.KeepGoing = false;
  if (!s.CompoundMode) return;
  // 7.5 to 7.7: the first that applies
  if (CapitalisedWord()) return;
  if (LinkingElement()) return;
  GiveUpCompound(attempt);
}

// ---- 2. One attempt ---------------------------------------------------------------------

// Returns true when the next attempt is a first attempt again.
bool Attempt() {
  AttemptState attempt;
  DutchAnalysisState& s = DutchAnalysis;
  // 3
  StemLookup(attempt);
  // 4: per stem, in the order the dictionary gave them (longest first)
  const int stems = attempt.StemCount;
  const int acceptedBefore = s.HeadEntriesAccepted;
  attempt.AcceptedAtStart = acceptedBefore;
  const DutchWord wordBefore = s.LookupWord();
  const std::int16_t depthBefore = s.CompoundDepth;
  const std::int16_t wordsBefore = WordCount;
  for (int i = 1; i <= stems; ++i) {
    if (!ReadStem(i, attempt)) break;
  }
  attempt.HeadAccepted = s.HeadEntriesAccepted != acceptedBefore;
  // A compound's rest whose stems are all refused ("er" + "blah" after
  // "boek" + linking "er") is no element: the attempt found nothing, and
  // taking it for a hit would try the same rest again until the attempts
  // ran out, leaving the first element as the whole word ("boekerblah" as
  // "book", "alternatives" as "alt" + "erna").
  if (s.CompoundMode && s.CompoundHit && !attempt.HeadAccepted && s.CompoundDepth == depthBefore &&
      WordCount == wordsBefore && s.LookupWord() == wordBefore) {
    s.CompoundHit = false;
  }
  // 7
  EndOfAttempt(attempt);
  return attempt.FirstAttemptAgain;
}

}  // namespace

bool IsInflectionEnding() {
  DutchAnalysisState& s = DutchAnalysis;
  const std::string_view ending = s.Ending.view();
  // Most endings tried are none of the list: the length and the last letter
  // rule them out before the texts are compared.
  const auto sameEnding = [ending](std::string_view e) {
    return e.size() == ending.size() && (e.empty() || e.back() == ending.back()) && e == ending;
  };
  if (std::none_of(kInflectionEndings.begin(), kInflectionEndings.end(), sameEnding)) return false;
  std::int16_t endingClass = 0;
  if (!ending.empty()) {
    switch (ending.back()) {
      case 's': endingClass = 1; break;
      case 'e': endingClass = 2; break;
      case 't': endingClass = 3; break;
      case 'n': endingClass = 4; break;
      case 'r': endingClass = 5; break;
      case 'd': endingClass = 6; break;
      default: break;
    }
  }
  EndingCodes[1] = endingClass;
  return true;
}

bool IsDoubledConsonantE() {
  DutchAnalysisState& s = DutchAnalysis;
  const std::string_view ending = s.Ending.view();
  const std::string_view stem = s.Stem.view();
  if (ending.size() < 2 || s.StemLength <= 2 || stem.empty()) return false;
  // The present participle of a verb that doubles its consonant
  // ("passend", "passende", "uitklappend") has the doubled consonant
  // before "end" and "ende", as its infinitive has it before "en".
  const std::string_view rest = ending.substr(1);
  const std::int16_t code = rest == "e" ? 23 : rest == "end" ? 62 : rest == "ende" ? 27 : 0;
  if (code == 0) return false;
  if (stem.back() != ending[0] || !SingleVowelBeforeLast(stem)) return false;
  EndingCodes[1] = code;
  return true;
}

bool IsVowelStemParticiple() {
  DutchAnalysisState& s = DutchAnalysis;
  const std::string_view ending = s.Ending.view();
  const std::string_view stem = s.Stem.view();
  if (stem.size() < 2 || !IsEndingVowel(stem.back())) return false;
  // A verb whose infinitive is its stem and "n" ("zien", "doen") or, after a
  // single "a", "an" ("gaan", "staan") makes its present participle on that
  // infinitive: "ziende", "doende", "gaande", "staande".
  const bool singleA = stem.back() == 'a' && !IsEndingVowel(stem[stem.size() - 2]);
  const std::string_view rest = singleA && ending.starts_with("a") ? ending.substr(1) : ending;
  if (singleA && rest.size() == ending.size()) return false;
  const std::int16_t code = rest == "nd" ? 62 : rest == "nde" ? 27 : 0;
  if (code == 0) return false;
  EndingCodes[1] = code;
  return true;
}

bool IsDiminutiveEnding() {
  DutchAnalysisState& s = DutchAnalysis;
  const std::string_view full = s.Ending.view();
  const std::string_view stem = s.Stem.view();
  const std::string_view ending = full.ends_with("s") ? full.substr(0, full.size() - 1) : full;
  const bool plain = ending == "je" || ending == "pje" || ending == "tje" || ending == "kje";
  const bool doubled = ending.size() == 5 && !stem.empty() && ending[0] == stem.back() && ending.substr(1) == "etje" &&
                       SingleVowelBeforeLast(stem);
  if (!plain && !doubled) return false;
  EndingCodes[1] = full.ends_with("s") ? 2 : 23;
  return true;
}

std::int16_t DerivationSuffixClass(std::string_view ending) {
  if (ending == "heid") return 12;
  for (const SuffixRow& row : kSuffixes) {
    if (ending == row.Suffix) return row.Class;
    if (ending.size() == row.Suffix.size() + 1 && ending.front() == 's' && ending.substr(1) == row.Suffix) {
      return row.Class;
    }
  }
  return 0;
}

void AnalyzeDutchWord(std::int16_t tokenCount, const TokenGroup& tokens) {
  // The calling protocol: dictionary 1 starts a fresh chain; a later one
  // adds to the chain and keeps the Source of the readings already there.
  SourceNumber = 0;
  ReadingsBuilt = 0;
  std::int16_t remembered = 0;
  const bool freshChain = !(LookupDictionary > 1 && CandidateReadings != nullptr);
  if (!freshChain) {
    remembered = CandidateReadings->Source;
  } else {
    FreeReadingChain(CandidateReadings);
    CandidateReadings = MakeReading(nullptr);
  }
  // The forms of the further tokens are worked out once per call, for every
  // head record of the group.
  for (auto& ready : WordAnalysis.FormsReady) ready = 0;
  const int dictionary = LookupDictionary;
  const std::int16_t count = static_cast<std::int16_t>(std::clamp<int>(tokenCount, 0, kMaxTokens));
  const bool analysable = count >= 1 && dictionary >= 1 && dictionary <= kMaxDictionaries && Dictionaries != nullptr;
  // A word met before in the same surroundings takes what its analysis
  // gave then. The analysis state is left as it was: only an analysis
  // reads it, and every analysis starts by resetting it.
  if (analysable && freshChain && ReplayDutchAnalysis(count, tokens)) return;
  ResetDutchAnalysisState();
  DutchAnalysisState& s = DutchAnalysis;
  s.RememberedSource() = remembered;
  CurrentReading = CandidateReadings;
  if (!analysable) return;
  // 1
  Preparation(count, tokens);
  // 2
  for (int attempts = 0; s.KeepGoing && attempts < kMaxAttempts; ++attempts) {
    s.FirstAttempt = Attempt();
  }
  if (freshChain) KeepDutchAnalysis();
}

}  // namespace zr
