#include "core/nl_words/separable_particles.h"

#include <algorithm>
#include <array>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/inflection_tables.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_verb_endings.h"
#include "core/nl_words/entry_readings.h"

namespace zr {

namespace {

bool IsVerb(const TArticleEntry& entry) { return entry.GrammarChar == 'v'; }
bool IsPreposition(const TArticleEntry& entry) { return entry.GrammarChar == 'p'; }

int EntryCountOf(const TArticle& article) { return std::min<int>(article.EntryCount, kMaxArticleEntries); }

// The word after the last blank of a key variant.
std::string_view LastWord(std::string_view text) {
  const std::size_t blank = text.rfind(' ');
  return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// ---- 1. Key variants --------------------------------------------------------

void KeyVariants(int n) {
  DutchPhraseState& ph = DutchPhrase;
  const TArticle& article = HeadArticle;
  // Only variant 1 starts as the head word: variants 2..count are each
  // written before they are extended, and none past the count is read.
  // Every text is appended in place: the search builds these keys for each
  // entry group it walks.
  KeyVariantText& key = ph.KeyVariants[1];
  key = article.Entries[1].Text;
  int next = 2;
  ph.VariantEntries = false;
  for (int k = 2; k <= n; ++k) {
    const TArticleEntry& entry = article.Entries[k];
    const std::string_view typed = ReadsTypedParticle(entry) ? DutchAnalysis.TypedToken(k).view() : std::string_view();
    if (HasVariantField(entry)) {
      ph.VariantEntries = true;
      // 1.1: one key for every stem variant of the entry's inflection record
      unsigned position = 0;
      unsigned record = 0;
      if (DecodeEntryCode2(entry.EntryCode2, position, record)) {
        for (int u = 1; u <= kInflectionFormCount && next <= kMaxKeyVariants; ++u) {
          const std::uint8_t number = InflectionEndingNumber(record, u);
          if (number < 1 || number > 200) continue;
          Str255 variantWord;
          // An ending the table does not hold, or a position outside the
          // word, makes no variant.
          if (!StemChange(entry.Text.view(), position, record, u, variantWord)) continue;
          KeyVariantText& variant = ph.KeyVariants[next];
          variant = key;
          variant += ' ';
          AppendWithTypedParticle(variant, entry, variantWord.view(), typed);
          ++next;
        }
      }
    } else {
      // 1.2
      for (int v = 2; v < next; ++v) {
        ph.KeyVariants[v] += ' ';
        AppendWithTypedParticle(ph.KeyVariants[v], entry, entry.Text.view(), typed);
      }
    }
    // 1.3
    key += ' ';
    AppendWithTypedParticle(key, entry, entry.Text.view(), typed);
  }
  // 1.4
  ph.KeyVariantCount = static_cast<std::uint8_t>(next - 1);
  if (ph.KeyVariantCount > 1) SortKeyVariants(ph.KeyVariantCount);
  ExpressionText = ph.KeyVariants[1];
}

// ---- 3. Verb position ---------------------------------------------------------

// False when the rules end for this group: a phrase without a verb at its
// end is read only when it ends in a verb and a preposition or begins with
// a verb in a form that can stand apart from its particle; a phrase whose
// final verb is among the forms of the token at its place is complete in
// the token group and left to the phrase search.
bool VerbPosition(int n) {
  const TArticle& article = HeadArticle;
  const TArticleEntry& head = article.Entries[1];
  const TArticleEntry& last = article.Entries[n];
  if (!IsVerb(last)) {
    const bool verbThenPreposition = n > 2 && IsVerb(article.Entries[n - 1]) && IsPreposition(last);
    if (!verbThenPreposition && !(IsVerb(head) && IsSeparableClass(1))) return false;
  }
  NoteDutchAnalysisReadsTokenCount();
  if (DutchAnalysis.TokenCount >= n && IsVerb(last)) {
    NoteDutchAnalysisReadsPosition(n);
    const WordAnalysisState& wa = WordAnalysis;
    const DutchPhraseState& ph = DutchPhrase;
    for (int j = 1; j <= wa.WordFormCount[n]; ++j) {
      const std::string_view form = wa.WordForms[n][j].view();
      for (int v = 1; v <= ph.KeyVariantCount; ++v) {
        if (form == LastWord(ph.KeyVariants[v].view())) return false;
      }
    }
  }
  return true;
}

// ---- 4. Exclusions ---------------------------------------------------------------

bool HasPrefixParticle(const TArticleEntry& entry) {
  return IsVerb(entry) && entry.ParticleNumber == DutchAnalysis.PrefixParticle();
}

bool Exclusions(int n) {
  if (IsErZijnPhrase()) return false;
  if (DutchAnalysis.PrefixMode() == 0) return true;
  // A particle was stripped from the analysed word: only a phrase whose
  // verb takes that particle is read.
  const TArticle& article = HeadArticle;
  const TArticleEntry& last = article.Entries[n];
  return HasPrefixParticle(last) || (n > 2 && HasPrefixParticle(article.Entries[n - 1]) && IsPreposition(last)) ||
         HasPrefixParticle(article.Entries[1]);
}

// ---- 5. Readings -------------------------------------------------------------------

void DetachedVerbReadings(int n) {
  while (NextGroupEntry(*Dictionaries, MemberArticle) == 0) {
    CountReading();
    const std::int16_t source = HeadCandidate().Source;
    if (source >= n) continue;
    if (source >= 2 && !MatchesHeadReading()) continue;
    DutchAnalysis.RememberedSource() = source == 0 ? 1 : source;
    AppendIdiomReading(IdiomReadingKind::DetachedVerb);
  }
}

}  // namespace

bool IsSeparableClass(long k) {
  static constexpr std::array<std::int16_t, 14> kClasses = {0, 22, 23, 27, 38, 42, 43, 45, 53, 61, 62, 235, 432, 439};
  if (!EndingCodes.InRange(k)) return false;
  NoteDutchAnalysisReadsToken(k);
  return std::find(kClasses.begin(), kClasses.end(), EndingCodes[k]) != kClasses.end();
}

void SortKeyVariants(int count) {
  auto& variants = DutchPhrase.KeyVariants;
  const int last = std::min(count, kMaxKeyVariants);
  for (int i = 1; i < last; ++i) {
    int smallest = i;
    for (int j = i + 1; j <= last; ++j) {
      if (variants[j] < variants[smallest]) smallest = j;
    }
    if (smallest != i) std::swap(variants[i], variants[smallest]);
  }
}

bool MatchesHeadReading() {
  const TReading& head = HeadCandidate();
  const TArticle& article = HeadArticle;
  const int s = std::min<int>(head.Source, EntryCountOf(article));
  Str255 plain;
  for (int k = 1; k <= s; ++k) {
    if (k > 1) plain += ' ';
    plain += article.Entries[k].Text;
  }
  if (plain == head.Form || plain == head.Lemma) return true;
  const TArticleEntry& first = article.Entries[1];
  if (!IsVerb(first) || first.ParticleNumber < 1 || first.ParticleNumber > 254) return false;
  const ParticleText particle = ParticleSlotText(first.ParticleNumber);
  if (particle.empty()) return false;
  const Str255 withParticle = particle + plain;
  return withParticle == head.Form || withParticle == head.Lemma;
}

void SeparableParticleRules() {
  const int n = EntryCountOf(HeadArticle);
  // 1
  KeyVariants(n);
  // A group has the head word and at least one word of its own.
  if (n < 2) return;
  // 2: the words of an idiom that does not begin with its verb
  DutchPhrase.IdiomPlural = false;
  if (!IsVerb(HeadArticle.Entries[1]) && !IdiomWordsMatch(n, true)) return;
  // 3
  if (!VerbPosition(n)) return;
  // 4
  if (!Exclusions(n)) return;
  // 5
  DetachedVerbReadings(n);
}

}  // namespace zr
