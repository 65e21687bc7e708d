// Split pronominal adverbs. Dutch writes "ervan", "daarover", "waarmee" as
// one word, but as often splits it over its clause: "er" (or "daar",
// "hier", "waar") stays where a pronoun stands and the preposition moves to
// the verbs at the clause's end: "de pakketten die er van afhangen", "Het
// pakket hangt er niet van af", "Daar wil ik het niet over hebben", "de map
// waar de bestanden in staan". Read apart, "er" is "there" and the
// stranded preposition loses its object ("does not depend there of"). The
// two parts are one word: the pre-pass joins them into the adverb the
// dictionary gives whole ("of it", "about that", "in which"), where the
// clause rules place it as they place "ervan".
//
// The preposition is stranded when no noun phrase follows it in its
// clause: a verb, a particle, "te" or the clause's end come next. The
// joined word stands where the preposition stood ("hangt niet ervan af"),
// except that "waar" keeps its place at the head of its clause ("waarin
// de bestanden staan"), and so does a "daar" or "hier" that opens its
// sentence ("Daarover wil ik ..."). An "er" that opens its clause before
// its verb, or stands between a form of "zijn" and a noun phrase, is the
// existential "there" ("Er komt een versie uit", "omdat er veel pakketten
// zijn"): not joined.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/model/part_text.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/prepass_notation.h"

namespace zr {

using namespace prepass;

namespace {

// Stranded, a preposition has the form it takes after "er" ("mee", "toe").
struct StrandedPreposition {
  std::string_view dutch;    // as it stands stranded and after "er"
  std::string_view english;  // the English preposition
};

constexpr StrandedPreposition kStranded[] = {
    {"van", "of"},         {"mee", "with"},    {"op", "on"},         {"over", "about"},    {"in", "in"},
    {"voor", "for"},       {"aan", "to"},      {"bij", "with"},      {"door", "by"},       {"uit", "from"},
    {"naar", "to"},        {"onder", "under"}, {"tegen", "against"}, {"achter", "behind"}, {"toe", "to"},
    {"tussen", "between"}, {"boven", "above"}, {"naast", "next to"},
};

const StrandedPreposition* StrandedAt(long k) {
  for (const StrandedPreposition& s : kStranded) {
    if (F(k) == s.dutch) return &s;
  }
  return nullptr;
}

bool IsBreak(long k) { return In(F(k).view(), {",", ";", ":", "(", ")", ".", "!", "?", "-", "--", "\"", "“", "”"}); }

// A word that opens a clause: a subordinating or a coordinating
// conjunction, a relative word.
bool OpensClause(long k) {
  return G(k) == "2" || G(k) == "c" ||
         In(F(k).view(), {"die", "dat", "welke", "en", "of", "maar", "want", "om", "omdat", "als", "wanneer"});
}

// The clause ends after word k, or a verb or a clause of its own follows.
bool EndsVerbGroup(long m) {
  return m > WordCount || IsBreak(m) || (G(m) == "v" && Sure(m)) || F(m).view().empty() || OpensClause(m);
}

// A separable particle the first pass left apart ("denkt er niet over na").
bool IsClosingParticle(long n) {
  return In(F(n).view(), {"af", "na", "aan", "op", "uit", "in", "mee", "toe", "door", "om", "over", "terug", "weg",
                          "bij", "vast", "los", "voor", "tegen"}) &&
         EndsVerbGroup(n + 1);
}

// Nothing of a noun phrase follows the preposition at k in its clause: the
// clause ends, or a verb (not also a noun or adjective), "te", a
// separable particle (joined to its verb by the first pass, written as
// nothing, or left apart at the clause's end), a clause of its own ("om
// ... te") or a prepositional phrase ("lees er meer over in de
// handleiding") comes next.
bool IsStranded(long k) {
  const long n = k + 1;
  if (n > WordCount || IsBreak(n)) return true;
  if (F(n).view().empty()) return true;
  // Before "te" most prepositions are the particle of the infinitive ("om
  // er de fout mee op te lossen"); these few are no particle there.
  if (F(n) == "te") return In(F(k).view(), {"van", "naar", "tussen", "boven", "naast"});
  if (IsClosingParticle(n)) return true;
  if (G(n) == "v" && Sure(n)) return true;
  // "zijn" that closes the verb group is the verb, not "his" ("er zeker
  // van zijn dat").
  if (In(F(n).view(), {"zijn", "worden", "hebben"}) && EndsVerbGroup(n + 1)) return true;
  if ((G(n) == "2" && Sure(n)) || F(n) == "om") return true;
  if (G(n) == "p" && Sure(n) && !In(F(k).view(), {"van", "tot", "voor"})) return true;
  // A verb that may also be a noun ("werken", "zorgen") is the verb before
  // the clause's end, another verb or a clause of its own.
  return Has(n, "v") && !Has(n, "t") && !Has(n, "a") && !Has(n, "01") && EndsVerbGroup(n + 1);
}

bool IsFormOfZijn(long k) { return In(F(k).view(), {"is", "zijn", "was", "waren", "ben", "bent"}); }

// The "er", "daar", "hier" or "waar" of the stranded preposition at k, in
// its clause before it; 0 when none.
long PronounPartBefore(long k) {
  for (long e = k - 1; e >= 1; --e) {
    if (IsBreak(e)) return 0;
    // ("waar mogelijk", "waar nodig": wherever possible.)
    if (In(F(e).view(), {"er", "daar", "hier", "waar"}) && !In(F(e + 1).view(), {"mogelijk", "nodig"})) return e;
    if (OpensClause(e)) return 0;
    // Another stranded preposition between: the pronoun belongs to it.
    if (StrandedAt(e) != nullptr && IsStranded(e)) return 0;
  }
  return 0;
}

bool OpensItsClause(long e) { return e == 1 || IsBreak(e - 1) || OpensClause(e - 1); }

// Word w becomes the joined adverb as the dictionary writes one: an adverb
// whose translation is the preposition and the pronoun ("of" "it").
void WriteJoined(long w, std::string_view form, std::string_view english, std::string_view pronoun) {
  OnlyOne(w);
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  const std::int16_t source = r->Source;
  AllocateParts(*r, 2);
  r->Source = source == 0 ? 1 : source;
  r->PartsUsed = 1;
  r->PartsFound = 2;
  r->Form = form;
  r->Lemma = form;
  const auto a = static_cast<std::int16_t>(w);
  SetPartText(a, 1, *r, english);
  r->Parts[1].DictionaryText = english;
  r->Parts[1].GrammarCode = "d";
  r->Parts[1].OriginalGrammarCode = "p";
  r->Parts[2].Text = pronoun;
  r->Parts[2].DictionaryText = pronoun;
  r->Parts[2].OriginalGrammarCode = "n";
}

void JoinAt(long k) {
  const StrandedPreposition* p = StrandedAt(k);
  if (p == nullptr || (!Has(k, "p") && !In(p->dutch, {"mee", "toe"}))) return;
  if (!IsStranded(k)) return;
  const long e = PronounPartBefore(k);
  if (e == 0) return;
  const std::string_view head = F(e).view();
  if (head == "er") {
    // The existential "there".
    // After a form of "zijn" it is existential when a noun phrase follows
    // ("is er een probleem mee"), not before an adjective ("De gebruiker
    // is er zelf verantwoordelijk voor").
    const bool nounPhrase = G(e + 1) == "t" || G(e + 1) == "n" || G(e + 1) == "01" ||
                            In(F(e + 1).view(), {"geen", "veel", "weinig", "meer", "enkele", "meerdere", "nog"});
    if ((OpensItsClause(e) && G(e + 1) == "v") || (IsFormOfZijn(e - 1) && nounPhrase) || IsFormOfZijn(e + 1)) return;
  }
  // "Waar is dit voor?": a question's "waar ... voor" is "what ... for",
  // which the joined "for which" does not give.
  if (head == "waar" && OpensItsClause(e) && F(WordCount) == "?") return;
  if (In(F(k + 1).view(), {"zijn", "worden", "hebben"}) && Has(k + 1, "v")) Keep(k + 1, 'v');
  const std::string form = std::string(head) + std::string(p->dutch);
  const std::string_view pronoun = head == "er" ? "it" : head == "daar" ? "that" : head == "hier" ? "this" : "which";
  const bool atHead = head == "waar" || (head != "er" && OpensItsClause(e));
  if (atHead) {
    WriteJoined(e, form, p->english, pronoun);
    DropWord(static_cast<std::int16_t>(k));
  } else {
    WriteJoined(k, form, p->english, pronoun);
    DropWord(static_cast<std::int16_t>(e));
  }
}

}  // namespace

void PrePassSplitPronominalAdverbs() {
  // Every join needs "er", "daar", "hier" or "waar" before its preposition,
  // and a join writes none of them: without one the walk is not made.
  bool pronounPart = false;
  for (std::int16_t e = 1; e <= WordCount && !pronounPart; ++e) {
    for (const TReading* r = FirstReadingOf(e); r != nullptr && !pronounPart; r = r->Next) {
      pronounPart = In(r->Form.view(), {"er", "daar", "hier", "waar"});
    }
  }
  if (!pronounPart) return;
  for (long k = WordCount; k >= 2; --k) {
    if (k <= WordCount) JoinAt(k);
  }
}

}  // namespace zr
