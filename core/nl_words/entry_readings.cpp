#include "core/nl_words/entry_readings.h"

#include "core/nl_words/dutch_word_memo.h"

#include <algorithm>
#include <limits>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/english_morphology.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_derivations.h"
#include "core/nl_words/dutch_verb_endings.h"
#include "core/nl_words/english_degree_forms.h"
#include "core/nl_words/separable_particles.h"

namespace zr {

namespace {

// The particle table's slot of "terug": after it was stripped from the
// word, every translation of the verb is read ("terugbellen": call back).
constexpr std::uint8_t kTerugParticleSlot = 162;

bool IsVerb(const TArticleEntry& entry) { return entry.GrammarChar == 'v'; }
bool IsPhraseMark(std::uint8_t code) { return code == '*' || code == '&'; }

// The grammar codes of the idiom words that must stand as typed (none, d,
// n, a, t, p, "1"); tested for every entry group the search walks.
bool IsIdiomWordClass(std::uint8_t g) {
  switch (g) {
    case 0:
    case 'd':
    case 'n':
    case 'a':
    case 't':
    case 'p':
    case '1': return true;
    default: return false;
  }
}

int EntryCountOf(const TArticle& article) { return std::min<int>(article.EntryCount, kMaxArticleEntries); }

// The forms of token position p, none beyond the token group: the tables
// of a position the group does not reach hold what an earlier group left.
int AlternativesAt(int p) {
  NoteDutchAnalysisReadsTokenCount();
  if (p < 2 || p > DutchAnalysis.TokenCount) return 0;
  NoteDutchAnalysisReadsPosition(p);
  return WordAnalysis.WordFormCount[p];
}

// The next entry group of the head record into HeadArticle, prepared by the
// separable-particle rules; PhraseStop when none is left. The variant
// counter starts again for the new group, so that every key variant of it
// is compared.
void NextPhraseGroup() {
  DutchPhraseState& ph = DutchPhrase;
  if (NextEntryGroup(*Dictionaries, HeadArticle) != 0) {
    ph.PhraseStop = true;
    return;
  }
  SeparableParticleRules();
  ph.VariantCounter = 1;
}

// Puts HeadArticle back as SavedHeadArticle holds it, between the builds of
// one head record's readings. The first restore copies the whole article
// (what ran before may have changed any of it). After it only the reading
// builder changes HeadArticle, and the builder writes only the header
// codes, the entry count and entries up to the count: it fits the forms of
// entries 1..count and adds a placeholder entry only together with raising
// the count over it, and it never lowers the count. So the bytes past the
// larger of the two counts are still the saved ones, and a later restore
// copies only the header, the count and the entries up to that.
class HeadArticleRestore {
 public:
  void operator()() {
    if (whole_) {
      HeadArticle = SavedHeadArticle;
      whole_ = false;
      return;
    }
    const int entries = std::min<int>(std::max(HeadArticle.EntryCount, SavedHeadArticle.EntryCount),
                                      kMaxArticleEntries);
    HeadArticle.HeaderCodes = SavedHeadArticle.HeaderCodes;
    HeadArticle.EntryCount = SavedHeadArticle.EntryCount;
    for (int k = 1; k <= entries; ++k) HeadArticle.Entries[k] = SavedHeadArticle.Entries[k];
  }

 private:
  bool whole_ = true;
};

// Builds the readings of every group entry of the current group with the
// reading builder in mode n, HeadArticle restored from SavedHeadArticle
// before each (the builder changes it); clearMark: the group's marker byte
// is cleared, the words stood together in the token group.
void BuildGroupReadings(std::uint8_t n, bool clearMark) {
  HeadArticleRestore restore;
  while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
    restore();
    if (clearMark) HeadArticle.HeaderCodes[3] = 0;
    EnglishDegreeForms(n);
  }
  restore();
}

// The current group is marked "*" or "&": by its own marker byte, or by the
// marker character of its group entries. The first group entry is looked at
// without being taken, so that the readings still get every entry.
bool CurrentGroupMarked() {
  if (IsPhraseMark(HeadArticle.HeaderCodes[3])) return true;
  std::uint8_t mark = 0;
  return PeekGroupEntryHeaderCode(*Dictionaries, 2, mark) && IsPhraseMark(mark);
}

// What follows the first blank of a key variant.
std::string_view AfterFirstBlank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// The form of token 2 that is the second word of the marked phrase: one of
// its stem variants or the entry's own text. 0 when none is.
int MatchingFormOfToken2() {
  const DutchPhraseState& ph = DutchPhrase;
  const WordAnalysisState& wa = WordAnalysis;
  const bool variants = ph.VariantEntries && ph.KeyVariantCount > 1;
  for (int j = 1; j <= AlternativesAt(2); ++j) {
    const std::string_view form = wa.WordForms[2][j].view();
    if (variants) {
      for (int v = 2; v <= ph.KeyVariantCount; ++v) {
        if (form == AfterFirstBlank(ph.KeyVariants[v].view())) return j;
      }
    }
    if (HeadArticle.EntryCount >= 2 && form == HeadArticle.Entries[2].Text.view()) return j;
  }
  return 0;
}

// The participle character of part k of an idiom reading.
char IdiomParticipleChar(IdiomReadingKind kind, const TReading& r, const TArticleEntry& entry, int k) {
  if (GePrefixAt(k) != 0) return 'g';
  if (entry.FeatureChars[4] < 128) return '\0';
  const std::int16_t code = EndingCodeAt(k);
  const bool participle =
      kind == IdiomReadingKind::Idiom
          ? r.Form.EndsWith("t") || r.Lemma.EndsWith("t") || IsParticipleFormCode(code) || r.Form.EndsWith("en")
          : r.Form.EndsWith("t") || IsParticipleFormCode(code) || code == 43 || r.Form.EndsWith("en");
  return participle ? 'G' : '\0';
}

void FillIdiomReading(IdiomReadingKind kind, TReading& r) {
  const TArticle& h = HeadArticle;
  const TArticle& m = MemberArticle;
  const bool plural = DutchPhrase.IdiomPlural;
  // A reading holds 8 parts; a ninth entry (the head word before eight
  // phrase words) has no part to go to.
  const int entries = std::min<int>(h.EntryCount, kMaxParts);
  const int targets = std::min<int>(m.EntryCount, kMaxParts);
  const int n = std::clamp(std::max(entries, targets), 1, kMaxParts);
  AllocateParts(r, n);
  r.Source = 1;
  r.PartsUsed = static_cast<std::uint8_t>(entries);
  r.PartsFound = static_cast<std::uint8_t>(targets);
  Str255 form;
  for (int k = 1; k <= EntryCountOf(h); ++k) {
    if (k > 1) form += ' ';
    form += h.Entries[k].Text;
  }
  r.Form = form;
  r.Lemma = DutchAnalysis.TypedToken(1);
  r.Mark = "^";
  r.NounMark = " ";
  for (long f = 1; f <= kInflectionFormCount; ++f) r.FormCodes[f] = InflectionForms[f];
  for (int k = 1; k <= n; ++k) {
    TTranslationPart& part = r.Parts[k];
    part.TensePairCount = 0;
    part.MatrixRow = 0;
    part.MatrixColumn = 0;
    part.LinkedWord = 0;
    part.AgreementMark.Clear();
    for (TTensePair& pair : part.TensePairs) pair.SetBlank();
    if (k <= entries) {
      const TArticleEntry& entry = h.Entries[k];
      part.GrammarCode = static_cast<char>(entry.GrammarChar);
      part.SemanticNumber = k == 1 ? EndingCodes[1] : 0;
      part.ClassCode = static_cast<char>(entry.ParticleNumber);
      part.ParticleNumber = entry.ParticleNumber;
      part.FeatureChars[1] = static_cast<char>(entry.FeatureChars[1]);
      part.FeatureChars[2] = static_cast<char>(entry.FeatureChars[2]);
      part.FeatureChars[3] = IdiomParticipleChar(kind, r, entry, k);
    } else {
      part.GrammarCode.Clear();
      part.OriginalGrammarCode.Clear();
      part.ClassCode.Clear();
    }
    if (k <= targets) {
      const TArticleEntry& target = m.Entries[k];
      const bool pluralNoun = plural && target.GrammarChar == 'n';
      part.OriginalGrammarCode = static_cast<char>(target.GrammarChar);
      part.OriginalClassCode =
          pluralNoun ? ShortString<1>("2") : ShortString<1>(static_cast<char>(target.ParticleNumber));
      part.EntryCode1 = pluralNoun ? target.EntryCode2 : target.EntryCode1;
      part.EntryCode2 = target.EntryCode2;
      part.DictionaryText = target.Text;
      if (kind == IdiomReadingKind::DetachedVerb && pluralNoun) {
        part.Text = MakeSForm(target.Text.view());
      } else {
        part.Text = target.Text;
      }
    } else {
      part.OriginalGrammarCode.Clear();
      part.OriginalClassCode.Clear();
      part.EntryCode1.Clear();
      part.EntryCode2.Clear();
      part.Text.Clear();
      part.DictionaryText.Clear();
    }
  }
}

}  // namespace

bool HasVariantField(const TArticleEntry& entry) {
  const ShortString<2>& field = entry.EntryCode2;
  return !field.empty() && !(field.Length() == 1 && field[1] == '\0');
}

bool IsErZijnPhrase() {
  return HeadArticle.EntryCount == 2 && HeadArticle.Entries[1].Text == "er" && HeadArticle.Entries[2].Text == "zijn";
}

TReading& HeadCandidate() {
  if (CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
  return *CandidateReadings;
}

void CountReading() {
  if (ReadingsBuilt < std::numeric_limits<std::uint16_t>::max()) ++ReadingsBuilt;
}

bool IdiomWordsMatch(int n, bool verbBeforePreposition) {
  TArticle& article = HeadArticle;
  for (int k = 1; k <= n - 1; ++k) {
    TArticleEntry& entry = article.Entries[k];
    const std::uint8_t g = entry.GrammarChar;
    const std::string_view token = DutchAnalysis.Token(k).view();
    bool matched = false;
    if (IsIdiomWordClass(g)) {
      if (entry.Text.view() == token) {
        matched = true;
      } else if (token.ends_with("en") && entry.Text.view() == token.substr(0, token.size() - 2) &&
                 !(g == 'a' && article.Entries[n].Text == "zijn")) {
        matched = true;
        if (g == 'n') {
          // A noun typed in the plural ("in de gaten houden"): its English
          // word is plural too.
          entry.ParticleNumber = '2';
          DutchPhrase.IdiomPlural = true;
        }
      }
    }
    if (matched) continue;
    if (verbBeforePreposition && k == n - 1 && IsVerb(entry) && article.Entries[n].GrammarChar == 'p') continue;
    return false;
  }
  return true;
}

void AppendIdiomReading(IdiomReadingKind kind) {
  if (ReadingsBuilt > kMaxReadingsPerWord) return;
  CurrentReading = &HeadCandidate();
  while (CurrentReading->Next != nullptr) CurrentReading = CurrentReading->Next;
  if (!CurrentReading->Form.empty()) {
    TReading* added = MakeReading(CurrentReading);
    CurrentReading->Next = added;
    CurrentReading = added;
  }
  AddParticlePlaceholderEntry();
  FillIdiomReading(kind, *CurrentReading);
}

void ReduceFurtherTokens() {
  // Working out the forms reads every token, but what the analysis makes of
  // a position depends on its token only where it reads the forms (and each
  // such read is noted): the memo's key holds the tokens up to the last
  // position read, not all of them.
  const std::int16_t depth = DutchGroupReads.Depth;
  NoteDutchAnalysisReadsTokenCount();
  for (int a = 2; a <= DutchAnalysis.TokenCount; ++a) {
    if (WordAnalysis.FormsReady[a] != 0) continue;
    DutchVerbEndings(a);
    WordAnalysis.FormsReady[a] = 1;
  }
  DutchGroupReads.Depth = std::max<std::int16_t>(depth, 1);
}

void AllAlternativesTried(int n) {
  const WordAnalysisState& wa = WordAnalysis;
  for (int p = 2; p <= n; ++p) {
    if (wa.ChosenForm[p] != wa.WordFormCount[p]) return;
  }
  DutchPhrase.PhraseFinished = true;
}

void MatchMarkedGroups() {
  DutchPhraseState& ph = DutchPhrase;
  while (!ph.PhraseStop && CurrentGroupMarked()) {
    const int form = MatchingFormOfToken2();
    if (form != 0) WordAnalysis.ChosenForm[2] = static_cast<std::uint8_t>(form);
    const std::uint8_t mode = form != 0 ? 2 : 1;
    SavedHeadArticle = HeadArticle;
    if (!ph.DerivationCheck || DutchDerivations(mode)) BuildGroupReadings(mode, form != 0);
    NextPhraseGroup();
  }
}

void MatchPhraseEntry(const Str255& phrase, int n) {
  DutchAnalysisState& s = DutchAnalysis;
  DutchPhraseState& ph = DutchPhrase;
  const WordAnalysisState& wa = WordAnalysis;
  ExpressionText = ph.KeyVariants[1];
  ph.VariantCounter = 1;
  ph.DerivationCheck =
      n >= 2 && n <= DutchAnalysis.TokenCount && wa.FormsDerived[n] != 0 && wa.ChosenForm[n] != wa.TypedForm[n];
  MatchMarkedGroups();
  auto variantsLeft = [&ph] { return ph.VariantEntries && ph.VariantCounter <= ph.KeyVariantCount; };
  // The text is compared with the phrase once a round, and again only after
  // readings were built (a phrase translation's readings set it to the
  // whole phrase).
  while (!ph.PhraseStop) {
    std::strong_ordering order = CompareViews(ExpressionText.view(), phrase.view());
    if (order > 0 && !variantsLeft()) break;
    if (order == 0) {
      s.PhraseAccepted = true;
      SavedHeadArticle = HeadArticle;
      if (!ph.DerivationCheck || DutchDerivations(static_cast<std::int16_t>(n))) {
        BuildGroupReadings(static_cast<std::uint8_t>(n), false);
        order = CompareViews(ExpressionText.view(), phrase.view());
      }
    }
    if (variantsLeft()) {
      const bool wasLast = ph.VariantCounter == ph.KeyVariantCount;
      ++ph.VariantCounter;
      if (!wasLast) ExpressionText = ph.KeyVariants[ph.VariantCounter];
    } else if (order <= 0) {
      NextPhraseGroup();
    }
  }
}

bool PhraseSearchSkipsSettledPrefixes = true;

namespace {

// The search compares the current group's key variants one after another.
bool WalksKeyVariants() {
  const DutchPhraseState& ph = DutchPhrase;
  return ph.VariantEntries && ph.KeyVariantCount >= 1;
}

// The search has settled past every phrase that begins with `prefix`, so
// that every combination that extends the prefix leaves the dictionary walk
// where it is: comparing it builds no reading and moves to no further
// group. The current group is not marked, and either
//  - it walks no key variants, the text it compares is its first key
//    variant, and that text sorts after the prefix within the prefix's
//    length; or
//  - it walks its key variants (sorted, the smallest first): none of them
//    begins with the prefix and the last sorts after it. Each combination
//    then passes every variant unmatched and stops at the last one, which
//    sorts after it ("te weten komen" and its past forms, after "te geven
//    tekst"; "er ben" .. "er zijn", around "er gebeurt").
bool SettledPastPrefix(const Str255& prefix) {
  const DutchPhraseState& ph = DutchPhrase;
  if (ph.PhraseStop) return false;
  const std::size_t length = prefix.Length();
  if (WalksKeyVariants()) {
    const int count = std::min<int>(ph.KeyVariantCount, kMaxKeyVariants);
    for (int v = 1; v <= count; ++v) {
      if (CompareViews(ph.KeyVariants[v].view().substr(0, length), prefix.view()) == 0) return false;
    }
    if (CompareViews(ph.KeyVariants[count].view().substr(0, length), prefix.view()) <= 0) return false;
    return !CurrentGroupMarked();
  }
  const std::string_view text = ph.KeyVariants[1].view();
  if (CompareViews(text.substr(0, length), prefix.view()) <= 0) return false;
  if (!(ExpressionText == ph.KeyVariants[1])) return false;
  return !CurrentGroupMarked();
}

// The phrase of tokens 1..n that extends `prefix` (the tokens before
// `from`) by the chosen form of each token from..n, joined as the search
// joins it.
Str255 ChosenPhrase(const Str255& prefix, int from, int n) {
  Str255 phrase(prefix);
  for (int p = from; p <= n; ++p) {
    NoteDutchAnalysisReadsPosition(p);
    phrase += ' ';
    phrase += WordAnalysis.WordForms[p][WordAnalysis.ChosenForm[p]];
  }
  return phrase;
}

// The number of forms of position p (2..the group's tokens) to walk past in
// a settled search. The skip below compares none of them: which forms there
// are changes only the forms it leaves chosen, which the search chooses
// again before it reads them, and the last combination, whose phrase
// (ChosenPhrase) notes the tokens it holds. So the memo of word analyses
// keys the word by the tokens before the settled prefix, not by every
// token the skip walks past; a position without forms would change the
// walk and is noted.
int SkippedFormCount(int p) {
  const int count = p >= 2 && p <= DutchAnalysis.TokenCount ? WordAnalysis.WordFormCount[p] : 0;
  if (count == 0) NoteDutchAnalysisReadsToken(p);
  return count;
}

// What comparing a combination of tokens 1..n that builds nothing leaves
// behind: the derivation flag of token n, and the variant counter at 1 (the
// text compared is the first key variant), or, for a group whose key
// variants are walked, past the last variant, whose text is compared.
void LeaveUnmatchedCombination(int n) {
  const WordAnalysisState& wa = WordAnalysis;
  if (WalksKeyVariants()) {
    const int count = std::min<int>(DutchPhrase.KeyVariantCount, kMaxKeyVariants);
    DutchPhrase.VariantCounter = static_cast<std::uint8_t>(count + 1);
    ExpressionText = DutchPhrase.KeyVariants[count];
  } else {
    DutchPhrase.VariantCounter = 1;
  }
  DutchPhrase.DerivationCheck =
      n >= 2 && n <= DutchAnalysis.TokenCount && wa.FormsDerived[n] != 0 && wa.ChosenForm[n] != wa.TypedForm[n];
}

// The search below position `position` when no combination there can end
// it (a token before it is not at its last form) and every token from it on
// has a form: the forms end chosen as the last combination the search tries
// leaves them (each token at its last form, up to the first from token 3
// on that has only one, where that combination ends early), and that
// combination is the last one compared. False (nothing done) when a token
// has no form.
bool LeaveLastCombination(int position) {
  WordAnalysisState& wa = WordAnalysis;
  const int tokens = DutchAnalysis.TokenCount;
  for (int p = position; p <= tokens; ++p) {
    if (SkippedFormCount(p) == 0) return false;
  }
  for (int p = position;; ++p) {
    const int last = SkippedFormCount(p);
    wa.ChosenForm[p] = static_cast<std::uint8_t>(last);
    if (last == 1 && p >= 3) {
      LeaveUnmatchedCombination(p - 1);
      return true;
    }
    if (p == tokens) {
      LeaveUnmatchedCombination(tokens);
      return true;
    }
  }
}

// The search below a settled prefix, without joining or comparing phrases:
// the same forms are chosen, and every combination leaves what comparing it
// would leave. Only the combination that ends the search (every token at
// its last form) runs as the full search does, which then walks the
// remaining groups. allLast: every token before `position` is at its last
// form.
void SkipSettledAlternatives(const Str255& prefix, int from, int position, bool forced, bool allLast) {
  DutchPhraseState& ph = DutchPhrase;
  WordAnalysisState& wa = WordAnalysis;
  if (position == DutchAnalysis.TokenCount + 1 || forced) {
    const int n = forced ? position - 2 : position - 1;
    if (allLast) {
      LookupPhraseAlternatives(position, ChosenPhrase(prefix, from, n), forced);
    } else {
      LeaveUnmatchedCombination(n);
    }
    return;
  }
  if (!allLast && LeaveLastCombination(position)) return;
  const int count = SkippedFormCount(position);
  for (int j = 1; j <= count; ++j) {
    wa.ChosenForm[position] = static_cast<std::uint8_t>(j);
    const bool emptyForm = j == 1 && position >= 3;
    SkipSettledAlternatives(prefix, from, position + 1, emptyForm, emptyForm ? allLast : allLast && j == count);
    if (ph.PhraseFinished) break;
  }
}

}  // namespace

void LookupPhraseAlternatives(int position, const Str255& phrase, bool forced) {
  DutchPhraseState& ph = DutchPhrase;
  WordAnalysisState& wa = WordAnalysis;
  if (position == DutchAnalysis.TokenCount + 1 || forced) {
    const int n = forced ? position - 2 : position - 1;
    MatchPhraseEntry(phrase, n);
    if (ph.PhraseStop) {
      ph.PhraseFinished = true;
    } else if (CompareViews(ExpressionText.view().substr(0, phrase.Length()), phrase.view()) > 0) {
      AllAlternativesTried(n);
    }
    // Nothing is left to compare: the remaining groups are only prepared,
    // which gives the readings of phrases whose verb stands apart.
    while (!ph.PhraseStop && ExpressionText > phrase && ph.PhraseFinished) NextPhraseGroup();
    return;
  }
  if (PhraseSearchSkipsSettledPrefixes && SettledPastPrefix(phrase)) {
    bool allLast = true;
    for (int p = 2; p < position && allLast; ++p) allLast = wa.ChosenForm[p] == wa.WordFormCount[p];
    SkipSettledAlternatives(phrase, position, position, false, allLast);
    return;
  }
  // From token 3 on the first form is the empty one: the search tries the
  // phrase that ends before the token, and reads the token's forms only
  // when it goes on to them.
  auto forms = [position](int j) {
    return j == 1 && position >= 3 ? SkippedFormCount(position) : AlternativesAt(position);
  };
  for (int j = 1; j <= forms(j); ++j) {
    wa.ChosenForm[position] = static_cast<std::uint8_t>(j);
    if (j == 1 && position >= 3) {
      // The empty form: the phrase ends before this token.
      LookupPhraseAlternatives(position + 1, phrase, true);
    } else {
      // Built in place: one copy, no full-size temporaries.
      Str255 longer(phrase);
      longer += ' ';
      longer += wa.WordForms[position][j];
      LookupPhraseAlternatives(position + 1, longer, false);
    }
    if (ph.PhraseFinished) break;
  }
}

void BuildIdiomReading() {
  DutchAnalysisState& s = DutchAnalysis;
  const TArticle& article = HeadArticle;
  const int n = EntryCountOf(article);
  if (n < 1) return;
  const TArticleEntry& first = article.Entries[1];
  DutchPhrase.IdiomPlural = false;
  // 1
  if (!IsVerb(first) && !IdiomWordsMatch(n, false)) return;
  // 2
  if (!IsVerb(article.Entries[n]) && !IsVerb(first)) return;
  if (IsErZijnPhrase()) return;
  // 3: a verb whose stem variant 4 (the past plural stem) was found takes
  // its ending in "e"; after a stripped particle only the verb of that
  // particle is read.
  if (IsVerb(first)) {
    if (HasVariantField(first) && InflectionForms[1] == 4 && !s.Ending.StartsWith("e")) return;
    if (s.PrefixMode() != 0 && first.ParticleNumber != s.PrefixParticle()) return;
  }
  // 4
  while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
    CountReading();
    AppendIdiomReading(IdiomReadingKind::Idiom);
  }
}

void ReadEntryGroups() {
  DutchAnalysisState& s = DutchAnalysis;
  DutchPhraseState& ph = DutchPhrase;
  ClearPhraseState(ph);
  // 1.1: the translations of the head word itself
  HeadArticleRestore restore;
  while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
    restore();
    if (s.PrefixMode() != 0 && HeadArticle.Entries[1].ParticleNumber != s.PrefixParticle() &&
        s.PrefixParticle() != kTerugParticleSlot) {
      continue;
    }
    s.HeadAccepted = true;
    ++s.HeadEntriesAccepted;
    EnglishDegreeForms(1);
  }
  restore();
  // A compound element is read as a word of its own.
  if (s.CompoundMode) return;
  // 1.2: the phrases that begin with the head word
  if (s.TokenCount > 1 || IsVerb(HeadArticle.Entries[1])) {
    ph.PhraseStop = false;
    if (NextEntryGroup(*Dictionaries, HeadArticle) == 0) {
      NoteDutchAnalysisReadsTokenCount();
      ReduceFurtherTokens();
      ph.PhraseFinished = false;
      SeparableParticleRules();
      LookupPhraseAlternatives(2, Str255(s.Stem), false);
    } else {
      ph.PhraseStop = true;
    }
  }
  // 1.3: the idioms in the groups the phrase search left
  if (ph.PhraseStop) return;
  while (NextEntryGroup(*Dictionaries, HeadArticle) == 0) {
    NoteDutchAnalysisReadsTokenCount();
    BuildIdiomReading();
  }
}

}  // namespace zr
