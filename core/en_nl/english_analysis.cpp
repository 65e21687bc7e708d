#include "core/en_nl/english_analysis.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/en_nl/reading_builders.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/english_morphology.h"
#include "core/model/word_table.h"

namespace zr {

EnglishAnalysisState EnglishAnalysis;

namespace {

// The words of the irregular forms table that are also words of their own
// ("left", "set"), looked up as typed besides their base.
constexpr std::array<std::string_view, 11> kListedParticiples = {"written", "bit",    "lay",    "cost", "cast", "known",
                                                                 "set",     "ground", "spoken", "left", "noted"};

constexpr std::array<std::string_view, 7> kAcceptableEndings = {"ed", "s", "es", "ing", "ly", "er", "est"};

bool IsPlainVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// A stem of one syllable that ends in one vowel and one consonant doubles
// that consonant before "-ed", "-ing", "-er" and "-est" (hop: hopped,
// hopping; big: bigger), so that "hoped", "hating" and "rated" are forms of
// "hope", "hate" and "rate", never of "hop", "hat" and "rat". A final w, x
// or y never doubles (showed, fixed, played).
bool IsUndoubledShortStem(std::string_view stem, std::string_view rest) {
  if (!(rest == "ed" || rest == "ing" || rest == "er" || rest == "est")) return false;
  const std::size_t n = stem.size();
  if (n < 3) return false;
  const char last = stem[n - 1];
  if (IsPlainVowel(last) || last == 'w' || last == 'x' || last == 'y' || !IsPlainVowel(stem[n - 2])) return false;
  for (std::size_t i = 0; i + 2 < n; ++i) {
    if (IsPlainVowel(stem[i]) || stem[i] == 'y') return false;
  }
  return true;
}

std::span<std::uint32_t> StemHitTable() { return std::span<std::uint32_t>(StemHits.begin(), StemHits.size()); }

bool IsOpenDictionaryNumber(int number) { return number >= 1 && number <= kMaxDictionaries; }

// Position 1 stands for the stem plus an ending the key did not
// cover, so the inflected builder fits that ending.
void SetStemAndWord() {
  WordAnalysisState& wa = WordAnalysis;
  wa.WordForms[1][1] = EnglishAnalysis.Stem;
  wa.WordForms[1][2] = EnglishAnalysis.CurrentWord;
  wa.TypedForm[1] = 2;
  wa.WordFormCount[1] = 2;
  wa.FormsDerived[1] = 1;
}

// Every head record of the record just loaded: one dictionary reading of
// the key each.
void ReadHeadRecords() {
  while (NextHeadRecord(*Dictionaries, HeadArticle) == 0) {
    JoinHeadWords();
    ResetHeadMarkers();
    ReadHeadTranslations();
  }
}

// The next candidate form after f, passing over the form as typed.
int NextForm(int f) {
  ++f;
  if (f == WordAnalysis.TypedForm[1]) ++f;
  return f;
}

// An irregular form is looked up as its base ("went" as "go"),
// except a base whose past and participle differ from it, which is a plain
// word. The table's forms run to 40 letters; a compound's form is longer
// than the plain verb's ("overwritten").
void SubstituteIrregularForm() {
  EnglishAnalysisState& s = EnglishAnalysis;
  const std::size_t n = s.CurrentWord.Length();
  if (!((n >= 3 && n <= 40) || s.CurrentWord == "am" || s.CurrentWord == "is")) {
    s.IrregularIndex = 0;
    return;
  }
  s.IrregularIndex = FindIrregularForm(s.CurrentWord);
  if (s.IrregularIndex == 0) return;
  if (IrregularFormSlot(1) == 0 && IrregularFormSlot(2) != 0 && IrregularFormSlot(3) != 0) {
    s.IrregularIndex = 0;
  } else if (IrregularFormSlot(1) != 0) {
    const Str255 baseForm = IrregularForms[IrregularFormSlot(1)].Text();
    if (!baseForm.empty()) s.CurrentWord = baseForm;
  }
}

// Whether to go on to the candidate base forms: when nothing was found, or
// when what was found may be a longer stem than the word's real one.
bool TryCandidateForms() {
  const EnglishAnalysisState& s = EnglishAnalysis;
  if (!s.TranslationsRead && !s.ExpressionMatched) return true;
  if (IsListedParticiple(s.TypedWord) && !(s.TypedWord == s.CurrentWord)) return true;
  if (!s.TranslationsRead || s.ExpressionMatched) return false;
  const EnglishWord& w = s.CurrentWord;
  if (w.Length() >= 5 && w.EndsWith("ing")) return true;
  if (w.Length() >= 4 && w.EndsWith("s")) {
    for (std::string_view r : {"s", "es", "ves", "ses", "ies", "ices"}) {
      if (s.Rest == r) return true;
    }
  }
  // A four-letter past ("used") may have been read as a two-letter word
  // ("us") with the ending.
  const bool shortPast = w.Length() == 4 && w.EndsWith("ed") && IsPlainVowel(static_cast<char>(w.Byte(1))) &&
                         !IsPlainVowel(static_cast<char>(w.Byte(2)));
  return (w.Length() >= 5 && w.EndsWith("ed")) || shortPast;
}

// The candidate base forms of token 1, each looked up as a whole key.
void ReadCandidateForms() {
  EnglishAnalysisState& s = EnglishAnalysis;
  WordAnalysisState& wa = WordAnalysis;
  GenerateWordForms(1);
  const bool listed = IsListedParticiple(s.TypedWord);
  if (wa.FormsDerived[1] == 0 && !listed) return;
  if (listed) s.Inflected = false;
  const int dictionary = LookupDictionary;
  for (int f = 1; f <= wa.WordFormCount[1]; f = NextForm(f)) {
    const EnglishWord form = wa.WordForms[1][f];
    if (form.empty()) continue;
    const std::uint16_t hits = LookupStems(*Dictionaries, form, dictionary, StemHitTable());
    for (int i = 1; i <= hits; ++i) {
      const std::uint32_t hit = StemHits[i];
      LoadArticle(*Dictionaries, hit & 0xFFFFFFu, dictionary);
      const std::size_t length = hit >> 24;
      s.Rest = form.Copy(length + 1);
      s.Stem = form.Copy(1, length);
      wa.ChosenForm[1] = static_cast<std::uint8_t>(f);
      if (length == form.Length()) ReadHeadRecords();
    }
  }
}

bool IsPhraseMark(std::uint8_t code) { return code == '*' || code == '&'; }

// The typed word is a participle after a form of "be" (adverbs between):
// "is applied to", "are only applied to".
bool IsPassiveParticiple() {
  const EnglishAnalysisState& s = EnglishAnalysis;
  const bool participle = s.TypedWord.EndsWith("ed") || (s.IrregularIndex != 0 && !(s.TypedWord == s.CurrentWord));
  if (!participle) return false;
  long w = WordCount;
  while (w >= 1 && ReadingAt(w).Parts[1].GrammarCode == "d" && ReadingAt(w).Form.Pos(" ") == 0) --w;
  const std::string_view before = FormAt(w).view();
  for (std::string_view be : {"is", "are", "was", "were", "be", "been", "being"}) {
    if (before == be) return true;
  }
  return false;
}

// A Dutch verb that never takes an object ("gelden voor", "bestaan uit")
// has no passive: "is applied to" is the passive of "apply X to", not of
// the expression "apply to" (gelden voor). (The entry codes do not tell an
// object: "overeenkomen" carries its particle's placeholder.) Nor has a
// modal: "is needed to build" is what is needed for building ("is nodig
// om ... te bouwen"), not the modal of "need to" (moet).
bool IsVerbWithoutPassive(const TArticle& article) {
  if (article.EntryCount < 1 || article.Entries[1].GrammarChar != 'v') return false;
  const std::string_view verb = article.Entries[1].Text.view();
  return verb == "geld" || verb == "besta" || article.Entries[1].FeatureChars[2] == 'm';
}

// The builder in use for a translation covering a tokens.
void BuildReadings(std::uint8_t a) {
  if (EnglishAnalysis.Inflected) {
    BuildInflectedReadings(a);
  } else {
    BuildPlainReadings(a);
  }
}

// The expressions marked "*" or "&", whose further words may stand apart
// from the head. They are read whatever follows: as a two-token reading
// when the next token is the expression's second word, else as a one-token
// reading that keeps the mark for the later joining pass.
void ReadMarkedGroups(int a, bool setOnEntry) {
  EnglishAnalysisState& s = EnglishAnalysis;
  WordAnalysisState& wa = WordAnalysis;
  do {
    while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
      HeadArticle = SavedHeadArticle;
      const bool beenAfterHave =
          (s.Token(1) == "have" || s.Token(1) == "has" || s.Token(1) == "had") && s.Token(2) == "been";
      std::uint8_t covered = 1;
      if (HeadArticle.EntryCount >= 2 && HeadArticle.Entries[2].Text == s.Token(2) && HasOneBlank(ExpressionText) &&
          !beenAfterHave) {
        if (s.Inflected && wa.FormsDerived[a] == 1 && wa.ChosenForm[a] != wa.TypedForm[a]) {
          wa.ChosenForm[a] = wa.TypedForm[a];
          if (!setOnEntry) s.Inflected = false;
        }
        HeadArticle.HeaderCodes[3] = 0;
        covered = 2;
      }
      BuildReadings(covered);
    }
    if (NextEntryGroup(*Dictionaries, HeadArticle) != 0) {
      s.GroupsExhausted = true;
      return;
    }
    JoinHeadWords();
  } while (IsPhraseMark(MemberArticle.HeaderCodes[2]) || IsPhraseMark(HeadArticle.HeaderCodes[3]));
}

}  // namespace

const TokenText80& EnglishAnalysisState::Token(int p) const {
  static const TokenText80 kNone;
  return p >= 1 && p <= TokenCount ? Tokens[p] : kNone;
}

std::uint16_t IrregularFormSlot(int slot) {
  const std::uint16_t index = EnglishAnalysis.IrregularIndex;
  if (index == 0 || index > IrregularFormCount) return 0;
  const std::uint16_t value = IrregularForms[index].FormSlots[slot];
  // A slot naming no record of the table names no form.
  return value <= IrregularFormCount ? value : 0;
}

// "-es" alone follows a sibilant or an "o" ("boxes", "wishes", "goes");
// after any other letter the "e" is the stem's ("games"), so "James" is no
// form of "jam".
bool TakesEsEnding(std::string_view stem) {
  return !stem.empty() && (std::string_view("sxzo").find(stem.back()) != std::string_view::npos ||
                           stem.ends_with("ch") || stem.ends_with("sh"));
}

bool IsAcceptableEnding(std::string_view rest) {
  return rest.empty() ||
         std::find(kAcceptableEndings.begin(), kAcceptableEndings.end(), rest) != kAcceptableEndings.end();
}

bool IsListedParticiple(std::string_view word) {
  return EnglishAnalysis.IrregularIndex != 0 &&
         std::find(kListedParticiples.begin(), kListedParticiples.end(), word) != kListedParticiples.end();
}

bool HasOneBlank(std::string_view text) { return std::count(text.begin(), text.end(), ' ') == 1; }

void GenerateWordForms(int p) {
  WordAnalysisState& wa = WordAnalysis;
  auto& forms = wa.WordForms[p];
  const std::string_view t = EnglishAnalysis.Token(p).view();
  const std::size_t len = t.size();
  const int first = p <= 2 ? 1 : 2;
  int k = first - 1;  // the last form written
  if (p > 2) forms[1].Clear();

  auto add = [&](std::string_view a, std::string_view b = {}) {
    if (k >= kMaxWordForms) return;
    ShortString<40>& form = forms[++k];
    form = a;
    form += b;
  };
  auto addTyped = [&] {
    add(t);
    wa.TypedForm[p] = static_cast<std::uint8_t>(k);
  };
  // The token without its last n characters.
  auto cut = [&](std::size_t n) { return t.substr(0, len - n); };

  const bool typedOnly = p == 1 && IsListedParticiple(EnglishAnalysis.TypedWord);
  const char last = len != 0 ? t.back() : '\0';
  if (!typedOnly && len >= 4 && std::string_view("sydgtr").find(last) != std::string_view::npos) {
    if (t.ends_with("'s")) {
      // a possessive: the token itself only
    } else if (t.ends_with("ves")) {
      add(cut(3), "fe");
      add(cut(3), "v");
      add(cut(3), "ve");
      addTyped();
    } else if (t.ends_with("ses")) {
      add(cut(2));
      add(cut(2), "e");
      addTyped();
      add(cut(2), "is");
    } else if (t.ends_with("ices") && len >= 5) {
      add(cut(4), "ex");
      add(cut(4), "ic");
      add(cut(4), "ice");
      addTyped();
      add(cut(4), "ix");
    } else if (t.ends_with("ies")) {
      add(cut(3), "i");
      add(cut(3), "ie");
      addTyped();
      add(cut(3), "y");
    } else if (t.ends_with("es")) {
      if (TakesEsEnding(cut(2))) add(cut(2));
      add(cut(2), "e");
      addTyped();
    } else if (last == 's') {
      add(cut(1));
      addTyped();
    } else if (t.ends_with("ly")) {
      add(cut(2));
      addTyped();
    } else if (len == 4 && t.ends_with("ed") && IsPlainVowel(t[0]) && !IsPlainVowel(t[1])) {
      // Four letters are a past only after a vowel and a consonant ("used",
      // "owed", "aged": "need" and "shed" are words of their own), and
      // only of a verb in "-e": the two letters alone ("us") are no verb.
      add(cut(2), "e");
      addTyped();
    } else if (len >= 5 && (t.ends_with("ed") || t.ends_with("er") || t.ends_with("est"))) {
      // "est" is read as a two-character ending on the token without its
      // last character: S2 is the token without the ending, S3 one shorter.
      const std::size_t base = t.ends_with("est") ? len - 1 : len;
      const std::string_view s2 = t.substr(0, base - 2);
      const std::string_view s3 = t.substr(0, base - 3);
      if (s2.back() == 'i') {  // tried, happiest: try, happy
        add(s2);
        add(s2, "e");
        addTyped();
        add(s3, "y");
      } else if (s2[s2.size() - 1] == s2[s2.size() - 2]) {  // stopped: stop
        add(s3);
        add(s2);
        add(s2, "e");
        addTyped();
      } else {
        if (!IsUndoubledShortStem(s2, t.substr(s2.size()))) add(s2);
        add(s2, "e");
        addTyped();
      }
    } else if (t.ends_with("ing")) {
      const std::string_view s3 = cut(3);
      if (len > 5 && s3[s3.size() - 1] == s3[s3.size() - 2]) {  // running: run
        add(s3.substr(0, s3.size() - 1));
        addTyped();
      } else if (len >= 5 && s3.back() == 'y' && !IsPlainVowel(s3[s3.size() - 2])) {  // lying: lie
        add(cut(4), "ie");
        add(s3);
        addTyped();
      } else if (len >= 5 && s3.back() == 'p' && IsPlainVowel(s3[s3.size() - 2])) {  // hoping: hope
        add(s3, "e");
        addTyped();
      } else {
        if (!IsUndoubledShortStem(s3, "ing")) add(s3);
        add(s3, "e");
        addTyped();
      }
    }
  }
  if (k < first) {
    forms[first] = t;
    wa.TypedForm[p] = static_cast<std::uint8_t>(first);
    wa.FormsDerived[p] = 0;
    k = first;
  } else {
    wa.FormsDerived[p] = 1;
  }
  wa.WordFormCount[p] = static_cast<std::uint8_t>(k);
}

void GenerateFollowingForms() {
  for (int p = 2; p <= EnglishAnalysis.TokenCount; ++p) {
    if (WordAnalysis.FormsReady[p] != 0) continue;
    GenerateWordForms(p);
    WordAnalysis.FormsReady[p] = 1;
  }
}

void JoinHeadWords() {
  Str255 joined;
  const int count = std::min<int>(HeadArticle.EntryCount, kMaxArticleEntries);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) joined += ' ';
    joined += HeadArticle.Entries[i].Text;
  }
  ExpressionText = joined;
  SavedHeadArticle = HeadArticle;
}

void ResetHeadMarkers() {
  for (int i = 1; i <= kMaxPackedEntries; ++i) {
    HeadArticle.Entries[i].ParticleNumber = '0';
    SavedHeadArticle.Entries[i].ParticleNumber = '0';
  }
}

void ReadHeadTranslations() {
  EnglishAnalysisState& s = EnglishAnalysis;
  const WordAnalysisState& wa = WordAnalysis;
  // 1: the translations of the head word itself
  while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
    HeadArticle = SavedHeadArticle;
    s.TranslationsRead = true;
    const TArticleEntry& first = MemberArticle.Entries[1];
    const bool verbTranslation = first.GrammarChar == 'v' || (MemberArticle.EntryCount > 1 &&
                                                              (first.GrammarChar == 'd' || first.GrammarChar == 0) &&
                                                              MemberArticle.Entries[2].GrammarChar == 'v');
    const bool irregularVerb =
        s.IrregularIndex != 0 && (!IsListedParticiple(s.CurrentWord) || IrregularFormSlot(3) == 0) && verbTranslation;
    if (irregularVerb || (wa.FormsDerived[1] == 1 && wa.ChosenForm[1] != wa.TypedForm[1])) {
      s.Inflected = true;
      BuildInflectedReadings(1);
    } else if (s.IrregularIndex == 0 || IrregularFormSlot(1) == 0 ||
               (IsListedParticiple(s.TypedWord) && s.TypedWord == ExpressionText)) {
      BuildPlainReadings(1);
    }
  }
  // 2: the expressions that begin with the head word
  if (s.TokenCount >= 2 && NextEntryGroup(*Dictionaries, HeadArticle) == 0) {
    ResetHeadMarkers();
    GenerateFollowingForms();
    JoinHeadWords();
    s.GroupsExhausted = false;
    s.SearchStopped = false;
    MatchExpression(2, Str255(s.Stem), false);
  }
}

void MatchExpression(int p, const Str255& joined, bool skip) {
  EnglishAnalysisState& s = EnglishAnalysis;
  WordAnalysisState& wa = WordAnalysis;
  if (p == s.TokenCount + 1 || skip) {
    const int a = skip ? p - 2 : p - 1;
    BuildExpressionReadings(joined, a);
    if (s.GroupsExhausted) {
      s.SearchStopped = true;
    } else if (CompareViews(ExpressionText.view().substr(0, joined.Length()), joined.view()) > 0) {
      bool lastForms = true;
      for (int q = 2; q <= a; ++q) lastForms = lastForms && wa.ChosenForm[q] == wa.WordFormCount[q];
      // No later combination of forms can reach the expressions left.
      if (lastForms) s.SearchStopped = true;
    }
    return;
  }
  for (int j = 1; j <= wa.WordFormCount[p]; ++j) {
    wa.ChosenForm[p] = static_cast<std::uint8_t>(j);
    if (j == 1 && p > 2) {
      // The empty form: the expression ends before position p.
      MatchExpression(p + 1, joined, true);
    } else {
      MatchExpression(p + 1, joined + ' ' + wa.WordForms[p][j], false);
    }
    if (s.SearchStopped) break;
  }
}

void BuildExpressionReadings(const Str255& joined, int a) {
  EnglishAnalysisState& s = EnglishAnalysis;
  const WordAnalysisState& wa = WordAnalysis;
  // 1
  s.InflectionFailed = false;
  const bool setOnEntry = s.Inflected;
  // A listed participle's own key ("left" beside "leave") holds words of
  // its own ("left side": linkerkant), no forms of the verb to inflect:
  // only the last word's form counts, for each joined text anew (a form
  // tried for a longer text, "shows" after "left side", is no ending of it).
  const bool ownKey = IsListedParticiple(s.TypedWord) && s.Stem == s.TypedWord;
  if (ownKey) {
    s.Inflected = wa.FormsDerived[a] == 1 && wa.ChosenForm[a] != wa.TypedForm[a];
  } else if (!s.Inflected) {
    s.Inflected = (s.IrregularIndex != 0 && !IsListedParticiple(s.CurrentWord) && !ownKey) ||
                  (wa.FormsDerived[a] == 1 && wa.ChosenForm[a] != wa.TypedForm[a]);
  }
  // 2: expressions whose words may stand apart
  if (!s.GroupsExhausted && IsPhraseMark(HeadArticle.HeaderCodes[3])) ReadMarkedGroups(a, setOnEntry);
  // 3: the others, in their stored (byte) order, up to the joined text
  const bool be = s.CurrentWord == "be";
  while (!s.GroupsExhausted && (ExpressionText <= joined || be)) {
    if (ExpressionText == joined) {
      bool any = false;
      const bool passive = a >= 2 && IsPassiveParticiple();
      if (!passive) s.ExpressionMatched = true;
      while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
        if (passive && IsVerbWithoutPassive(MemberArticle)) continue;
        s.ExpressionMatched = true;
        any = true;
        HeadArticle = SavedHeadArticle;
        if (ExpressionText == "do not") {
          MemberArticle.Entries[1].GrammarChar = 'v';
          MemberArticle.Entries[1].FeatureChars[2] = 'd';
        }
        BuildReadings(static_cast<std::uint8_t>(a));
      }
      // An exact match whose readings were built ends the search.
      if (!any) s.GroupsExhausted = true;
    } else if (be) {
      // "be" reads every expression of its head record: those that do not
      // match give one-token readings.
      while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
        HeadArticle = SavedHeadArticle;
        MemberArticle.HeaderCodes[2] = '*';
        if (s.Inflected) {
          BuildInflectedReadings(1);
        } else {
          BuildPlainReadings(static_cast<std::uint8_t>(a));
        }
      }
    }
    if (!s.GroupsExhausted && (ExpressionText < joined || (ExpressionText == joined && s.InflectionFailed) || be)) {
      if (NextEntryGroup(*Dictionaries, HeadArticle) != 0) {
        s.GroupsExhausted = true;
      } else {
        JoinHeadWords();
        ResetHeadMarkers();
      }
    }
  }
}

void AnalyzeEnglishWord(std::int16_t tokenCount, const TokenGroup& tokens) {
  EnglishAnalysisState& s = EnglishAnalysis;
  s = EnglishAnalysisState{};
  s.Tokens = tokens;
  s.TokenCount = static_cast<std::int16_t>(std::clamp<int>(tokenCount, 0, kMaxTokens));
  // 1
  SourceNumber = 0;
  ReadingsBuilt = 0;
  if (LookupDictionary > 1 && CandidateReadings != nullptr) {
    s.PreviousSource = CandidateReadings->Source;
  } else {
    FreeReadingChain(CandidateReadings);
    CandidateReadings = MakeReading(nullptr);
  }
  CurrentReading = CandidateReadings;
  const int dictionary = LookupDictionary;
  if (s.TokenCount < 1 || !IsOpenDictionaryNumber(dictionary) || Dictionaries == nullptr) return;
  // 2
  s.CurrentWord = s.Tokens[1];
  s.TypedWord = s.CurrentWord;
  // 3
  SubstituteIrregularForm();
  // 4
  WordAnalysisState& wa = WordAnalysis;
  const std::uint16_t hits = LookupStems(*Dictionaries, s.CurrentWord, dictionary, StemHitTable());
  bool wholeKey = false;
  for (int i = 1; i <= hits; ++i) wholeKey = wholeKey || (StemHits[i] >> 24) == s.CurrentWord.Length();
  for (int i = 1; i <= hits; ++i) {
    const std::uint32_t hit = StemHits[i];
    const std::size_t length = hit >> 24;
    // A three-letter word that is a key of its own is no plural of a
    // two-letter one: "yes" is not "ye" + "s".
    if (wholeKey && length <= 2 && s.CurrentWord.Length() == length + 1) continue;
    LoadArticle(*Dictionaries, hit & 0xFFFFFFu, dictionary);
    s.Rest = s.CurrentWord.Copy(length + 1);
    if (!IsAcceptableEnding(s.Rest)) continue;
    if (s.Rest == "es" && !TakesEsEnding(s.CurrentWord.view().substr(0, length))) continue;
    if (IsUndoubledShortStem(s.CurrentWord.view().substr(0, length), s.Rest.view())) continue;
    s.Stem = s.CurrentWord.Copy(1, length);
    wa.FormsDerived[1] = 0;
    wa.ChosenForm[1] = 1;
    wa.TypedForm[1] = 1;
    if (!s.Rest.empty()) SetStemAndWord();
    ReadHeadRecords();
  }
  // 5, 6
  if (TryCandidateForms()) ReadCandidateForms();
}

}  // namespace zr
