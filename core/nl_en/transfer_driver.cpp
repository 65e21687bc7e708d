#include "core/nl_en/transfer_driver.h"

#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/reflexives.h"
#include "core/model/rule_trace.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_en/clause_words.h"

namespace zr {

const TransferStages& StandardTransferStages() {
  static const TransferStages stages{
      &ClauseScanPass,      &ClauseTransferPass,  &TranslateReflexives,
      &VerbComplementRules, &ClauseVerbFormRules, &ClauseFinishingRules,
  };
  return stages;
}

void DutchClauseTransfer() {
  SentenceTransfer transfer;
  transfer.TransferClauses();
}

// ---- TransferClauses --------------------------------------------------------

void SentenceTransfer::TransferClauses() {
  cells_ = ClauseCells{};
  // A pass that finds no verb group leaves these cells as they were, so
  // they start from nothing once per sentence and carry over from the scan
  // walk into the transfer walk.
  cells_.VerbPart = 0;
  cells_.FinalVerbWord = 0;
  CommaAfterOpeningInfinitiveGroup();
  OpeningEensAsSubordinator();
  CommaBeforeThenOfMainClause();
  CommaBeforeInvertedMainClause();
  const long relativeComma = CommaAfterRelativeOnSubject();
  if (RunClauseScan()) {
    RunClauseWalk();
  } else {
    RunWholeSentenceFallback();
  }
  // The comma put in after a relative clause on the subject only closed
  // that clause for the walks: English writes none between a subject and
  // its verb. Words the walks inserted before it moved it on. The "die"
  // that opens the relative clause is "who" after a person ("De man die
  // hier woont werkt in de stad": The man who lives here works).
  for (long w = relativeComma; relativeComma != 0 && w < WordCount; ++w) {
    if (FormAt(w) != ",") continue;
    KeepFirstReading(static_cast<std::int16_t>(w));
    if (TReading* r = FirstReadingOf(w)) r->Parts[1].Text = "*";
    for (long rel = 2; rel < w; ++rel) {
      if (FormAt(rel) != "die" && FormAt(rel) != "dat") continue;
      if (FormAt(rel) == "die" && MarkAt(rel - 1) == "o" && PartAt(rel, 1).Text.view() == "that")
        clause::SetWordText(rel, "who");
      break;
    }
    break;
  }
}

// ---- RunClauseScan ----------------------------------------------------------

namespace {

// A comma before word w: the opening phrase is set off and what follows it
// may be the subject itself ("In tegenstelling, een conflict is ...").
bool CommaBefore(long w) {
  for (long x = 1; x < w; ++x) {
    if (clause::Form(x) == ",") return true;
  }
  return false;
}

}  // namespace

bool SentenceTransfer::RunClauseScan() {
  // 1. Two dashes set off an inserted phrase that no clause rule expects.
  if (HasTwoDashes()) return false;
  // 2
  ClauseCells& c = cells_;
  c.NextStart = static_cast<std::uint8_t>(WordCount);
  std::uint8_t start = 1;
  c.TransferFlag = 0;
  c.PreviousCode = 0;
  // 3
  while (c.NextStart != 0) {
    c.Skip = 0;
    c.ClauseStart = start;
    const std::uint8_t code =
        ZR_RULE("clause-walk/scan",
                stages_.ClauseScanPass(start, c.SubjectWord, c.SubjectStart, c.VerbWord, c.VerbPart, c.FinalVerbWord,
                                       c.NextStart, c.PreviousCode, c.Skip, c.TransferFlag));
    // A subordinate clause with its one verb found needs the transfer
    // whatever the other clauses are: its verb stands last in Dutch
    // ("indien deze optie niet aanwezig is, wordt teruggevallen op ...").
    // A verb group the scan reads and flags itself, but only when its clause
    // runs to the sentence end. An inverted clause with its verb found needs
    // the transfer also before a further clause: its subject follows the
    // verb ("indien ..., wordt de pakketdatabase gekopieerd, anders ...").
    if (code == kSubordinateClause && c.VerbWord != 0 && c.FinalVerbWord == 0) c.TransferFlag = 1;
    // A verb that opens the sentence has no subject after it (a
    // description: "Geeft een samenvatting weer van ... die ...").
    if (code == kInvertedClause && c.PreviousCode == kSubordinateClause && c.VerbWord > 1 && c.NextStart != 0) {
      c.TransferFlag = 1;
    }
    // So does the inverted clause the sentence opens with an adverb or a
    // phrase, read with its verb, before a further clause the scan may not
    // read whole: its subject follows the verb, and a modal's infinitive
    // stands last ("Op dezelfde manier is het belangrijk om ..., omdat ...":
    // In the same way it is important to; "Soms kan een pakket niet
    // beschikbaar zijn, misschien omdat ...": Sometimes a package can be
    // not available). An opening set off by a comma may be followed by the
    // subject itself.
    if (code == kInvertedClause && start == 1 && (clause::Code(1) == "d" || clause::Code(1) == "p") && c.VerbWord > 1 &&
        c.NextStart != 0 && !CommaBefore(c.VerbWord)) {
      c.TransferFlag = 1;
    }
    if (EndOpeningInfinitiveGroup(start)) c.TransferFlag = 1;
    AdvanceToNextClause(code, start);
    c.PreviousCode = code;
  }
  // 4
  return c.TransferFlag != 0;
}

// ---- The clause walk -----------------------------------------------------------

void SentenceTransfer::RunClauseWalk() {
  ClauseCells& c = cells_;
  // 1. NextStart only opens the loop: the pass clears it before it sets it.
  c.NextStart = static_cast<std::uint8_t>(WordCount);
  std::uint8_t start = 1;
  c.PreviousCode = 0;
  // 2
  do {
    c.Skip = 0;
    c.ClauseStart = start;
    const std::uint8_t code =
        ZR_RULE("clause-walk/transfer",
                stages_.ClauseTransferPass(start, c.SubjectWord, c.SubjectStart, c.VerbWord, c.VerbPart,
                                           c.FinalVerbWord, c.NextStart, c.PreviousCode, c.Skip));
    EndOpeningInfinitiveGroup(start);
    // The per-clause rules never reach past the sentence, even when a pass
    // reports a next start beyond it (which then ends the walk below).
    c.ClauseLimit = (c.NextStart != 0 && c.NextStart <= WordCount) ? c.NextStart : static_cast<std::uint8_t>(WordCount);
    if (c.SubjectWord != 0) {
      ZR_RULE("clause-walk/reflexives", stages_.TranslateReflexives(c.SubjectWord, start, c.ClauseLimit));
    }
    if (c.Skip == 0) {
      ZR_RULE("clause-walk/verb-complements", stages_.VerbComplementRules(code, c.PreviousCode, start, c.ClauseLimit));
      ZR_RULE("clause-walk/verb-forms", stages_.ClauseVerbFormRules(code, c.PreviousCode, start, c.ClauseLimit));
    }
    // Words it inserts before the next clause move NextStart along with it.
    ZR_RULE("clause-walk/finishing",
            stages_.ClauseFinishingRules(code, c.PreviousCode, start, c.SubjectWord, c.SubjectStart, c.VerbWord,
                                         c.VerbPart, c.FinalVerbWord, c.NextStart));
    AdvanceToNextClause(code, start);
    c.PreviousCode = code;
  } while (c.NextStart != 0);
}

void SentenceTransfer::RunWholeSentenceFallback() {
  ZR_RULE("whole-sentence/verb-complements", stages_.VerbComplementRules(0, 0, 1, WordCount));
  ZR_RULE("whole-sentence/verb-forms", stages_.ClauseVerbFormRules(0, 0, 1, WordCount));
}

// ---- An opening infinitive group ------------------------------------------------

// "Om het te zien, drukt u op e": a pass that read the sentence's opening
// om-te group found no clause after it; the group ends at its comma, and
// the finite verb there opens the main clause. True when the next start was
// set so.
bool SentenceTransfer::EndOpeningInfinitiveGroup(std::uint8_t start) {
  ClauseCells& c = cells_;
  if (start != 1 || c.NextStart != 0) return false;
  for (std::int16_t a = 2; a < WordCount; ++a) {
    if (clause::CommaClosesOpeningInfinitiveGroup(a)) {
      c.NextStart = static_cast<std::uint8_t>(a + 1);
      return true;
    }
  }
  return false;
}

namespace {

// A comma the source lacks, put in as a word of its own before word w.
void InsertCommaAt(std::int16_t w) {
  if (!InsertWord(w)) return;
  TReading* r = FirstReadingOf(w);
  if (r == nullptr) return;
  r->Form = ",";
  r->Parts[1].GrammarCode = "**";
  r->Parts[1].OriginalGrammarCode = "**";
  SetPartText(w, 1, *r, ",");
}

}  // namespace

// "Om de vereisten op te lossen kunt u ...": an opening om-te group that
// runs into the main clause's finite verb without a comma gets the comma
// English writes there, and the group then closes at it as at a typed one.
// The group ends on its infinitive, on infinitives joined by "en" or "of"
// ("te starten of te stoppen gebruikt u"), or on a second infinitive its
// modal or "laten" governs ("te kunnen gebruiken is de hoofdserver nodig",
// "te laten werken moet u"); the finite verb follows, and a subject right
// after it: a pronoun or a noun phrase ("wordt de pool onderverdeeld",
// "kiezen gebruikers er vaak voor"). A prepositional phrase may stand
// between the infinitive and the finite verb ("te krijgen tot het internet
// moet u"), when a subject pronoun follows the verb.
void SentenceTransfer::CommaAfterOpeningInfinitiveGroup() {
  using clause::Code;
  using clause::Form;
  using clause::IsOneOf;
  if (Form(1) != "om") return;
  long t = 3;
  for (; t + 3 <= WordCount; ++t) {
    if (Form(t) == ",") return;
    if (Form(t) == "te") break;
  }
  if (t + 3 > WordCount || Code(t + 1) != "v") return;
  // The group's last infinitive.
  long last = t + 1;
  while (last + 3 < WordCount && IsOneOf(Form(last + 1), {"en", "of"}) && Form(last + 2) == "te" &&
         Code(last + 3) == "v") {
    last += 3;
  }
  if (IsOneOf(Form(last), {"kunnen", "laten", "moeten", "mogen", "willen", "gaan", "blijven", "helpen"}) &&
      Code(last + 1) == "v" && last + 2 < WordCount && Code(last + 2) == "v") {
    ++last;
  }
  long verb = last + 1;
  bool phrase = false;
  if (Code(verb) == "p") {
    phrase = true;
    for (long end = verb + 8; verb < WordCount && verb < end && Code(verb) != "v"; ++verb) {
      if (IsOneOf(Form(verb), {",", ";", ":", "(", ")", "\"", "en", "of", "te", "die", "dat"})) return;
    }
  }
  if (verb + 1 >= WordCount || Code(verb) != "v") return;
  const auto subject = static_cast<std::int16_t>(verb + 1);
  bool subjectFollows = IsDutchSubjectPronoun(subject);
  if (!phrase && !subjectFollows) {
    // A noun phrase: an article or adjectives, then its noun.
    long n = subject;
    while (n < WordCount && IsOneOf(Code(n), {"t", "a"})) ++n;
    subjectFollows = IsSubjectCandidate(subject) || (n < WordCount && Code(n) == "n");
  }
  if (!subjectFollows) return;
  InsertCommaAt(static_cast<std::int16_t>(verb));
}

// "Eens u het bestand gebouwd heeft, moet u ...": the "eens" that opens the
// sentence and a clause with its subject right after it is the subordinator
// "once", as "zodra" is ("Once you have built the file, you must ..."): the
// clause's verbs stand last, before the comma and the main clause's finite
// verb. Elsewhere it is the adverb ("Eens per dag", "Kijk nog eens").
void SentenceTransfer::OpeningEensAsSubordinator() {
  using clause::Code;
  using clause::Form;
  using clause::IsOneOf;
  if (Form(1) != "eens" || WordCount < 6) return;
  if (!IsDutchSubjectPronoun(2) && Code(2) != "t") return;
  for (long c = 4; c + 1 < WordCount; ++c) {
    if (IsOneOf(Form(c), {";", ":", "(", ")"})) return;
    if (Form(c) != ",") continue;
    if (!clause::IsVerbCode(Code(c - 1)) || Code(c + 1) != "v") return;
    KeepFirstReading(1);
    TReading* r = FirstReadingOf(1);
    if (r == nullptr) return;
    r->Parts[1].GrammarCode = "2";
    r->Parts[1].OriginalGrammarCode = "2";
    SetPartText(1, 1, *r, "once");
    return;
  }
}

// "Als het negatief is dan duidt het een procesgroep aan": a subordinate
// clause that opens the sentence (or a part after a semicolon or colon) may
// run into "dan" and the main clause's finite verb without a comma. Without
// one the walks read the two as one clause and leave both in Dutch order;
// with the comma English writes there, the clause closes on its verbs and
// the main clause after "dan" is the inverted one it is ("If it is negative,
// then it indicates ..."). "dan" after a comparative is "than" ("als A
// kleiner is dan B"), and a verb must stand on both sides of it.
void SentenceTransfer::CommaBeforeThenOfMainClause() {
  using clause::Code;
  using clause::Form;
  using clause::IsOneOf;
  for (long s = 1; s + 4 < WordCount; ++s) {
    if (s > 1 && !IsOneOf(Form(s - 1), {";", ":"})) continue;
    if (!IsOneOf(Form(s), {"als", "indien", "wanneer", "zodra", "nadat", "omdat", "tenzij", "zolang"})) continue;
    for (long d = s + 2; d + 1 < WordCount; ++d) {
      if (IsOneOf(Form(d), {",", ";", ":", "(", ")"})) break;
      if (Form(d) != "dan") continue;
      // "groter is dan", "meer dan": the comparison's "than".
      bool comparison = false;
      for (long k = s + 1; k < d; ++k) {
        const std::string_view f = Form(k);
        comparison = comparison || IsOneOf(f, {"meer", "minder", "anders", "liever", "eerder", "later", "ander"}) ||
                     (Code(k) == "a" && f.size() > 3 && f.ends_with("er"));
      }
      if (comparison || !clause::IsVerbCode(Code(d - 1)) || Code(d + 1) != "v") break;
      InsertCommaAt(static_cast<std::int16_t>(d));
      return;
    }
  }
}

// "Zodra je begint te typen maak je een nieuwe laag", "Nadat je de
// afbeelding hebt geconverteerd kun je hem exporteren": a subordinate clause
// that opens the sentence (or a part after a semicolon or colon) may run
// into the main clause without a comma, and the main clause then opens with
// its finite verb and a subject pronoun after it. Without the comma the
// walks read the two as one clause, with the pronoun inside the subordinate
// one; the comma English writes there closes the clause on its verbs. The
// subordinate clause's own verb stands right before the main clause's verb,
// and a subject pronoun right after it: a subordinate clause has its verbs
// last, so no verb of its own stands before a pronoun there. A comma, a
// "dan" (the rule above) or a coordinating word before that leaves the
// sentence alone.
void SentenceTransfer::CommaBeforeInvertedMainClause() {
  using clause::Code;
  using clause::Form;
  using clause::IsOneOf;
  for (long s = 1; s + 4 < WordCount; ++s) {
    if (s > 1 && !IsOneOf(Form(s - 1), {";", ":"})) continue;
    // ("voor" read as the subordinator: "Voor u begint moet u ...".)
    if (!IsOneOf(Form(s), {"als", "indien", "wanneer", "zodra", "nadat", "omdat", "tenzij", "zolang", "voordat",
                           "terwijl", "totdat"}) &&
        !(Form(s) == "voor" && Code(s) == "2")) {
      continue;
    }
    for (long d = s + 3; d + 1 < WordCount; ++d) {
      if (IsOneOf(Form(d), {",", ";", ":", "(", ")", "dan", "en", "of", "maar", "want"})) break;
      if (Code(d) != "v" || !clause::IsVerbCode(Code(d - 1))) continue;
      if (!IsOneOf(Form(d + 1), {"je", "jij", "u", "ik", "hij", "we", "wij", "ze", "zij", "men"})) continue;
      InsertCommaAt(static_cast<std::int16_t>(d));
      return;
    }
  }
}

namespace {

// A Dutch finite auxiliary or modal that needs a verb after it in its
// cluster ("kan worden", "zou kunnen", "wil installeren").
bool GovernsInfinitive(std::string_view f) {
  return clause::IsOneOf(f, {"kan",     "kunt",   "kunnen", "kon",   "konden", "moet",    "moeten", "moest",  "moesten",
                             "zal",     "zult",   "zullen", "zou",   "zouden", "wil",     "wilt",   "willen", "wou",
                             "wilde",   "wilden", "mag",    "mogen", "mocht",  "mochten", "hoeft",  "hoeven", "blijft",
                             "blijven", "gaat",   "gaan",   "laat",  "laten",  "komt",    "komen"});
}

bool IsFiniteAuxiliary(std::string_view f) {
  return GovernsInfinitive(f) || clause::IsOneOf(f, {"is", "zijn", "was", "waren", "wordt", "worden", "werd", "werden",
                                                     "heeft", "hebt", "hebben", "had", "hadden"});
}

// A participle by its form: "ge-" after at most a separable particle, and
// the participle's ending ("geïnstalleerd", "aangemaakt", "opgeslagen").
bool ParticipleForm(std::string_view f) {
  for (std::string_view particle : {"aan", "af", "in", "op", "uit", "samen", "toe", "vast", "weg", "terug", "mee",
                                    "voor", "na", "over", "bij", "om", "door"}) {
    if (f.size() > particle.size() + 4 && f.starts_with(particle) && f.substr(particle.size()).starts_with("ge")) {
      f.remove_prefix(particle.size());
      break;
    }
  }
  return f.size() > 5 && f.starts_with("ge") && (f.ends_with("d") || f.ends_with("t") || f.ends_with("en"));
}

}  // namespace

// "De meeste distributies die tegenwoordig beschikbaar zijn hebben een
// vorm van pakketbeheer", "De gebruikers die het systeem willen installeren
// kunnen de cd gebruiken": a relative clause on the sentence's opening noun
// phrase may run into the main clause's finite verb without a comma. The
// walks then read the relative clause's verbs and the main verb as one
// cluster and leave the relative clause in Dutch order ("that the system
// want to install can use"); a comma put in before the main verb closes
// the relative clause on its verbs, as a typed one does. The
// relative clause's verbs and the main verb stand together: the words
// before the last verb of that run hold a verb of the relative clause's own
// that is no bare auxiliary waiting for its verb ("beschikbaar zijn",
// "ondersteuning bieden", "gebruikt wordt", "kan uitvoeren"), and the last
// verb is finite: neither a participle nor an infinitive an auxiliary before
// it governs ("gebruikt kan worden", "die het kan installeren" stay). A
// subject pronoun after the last verb (a main clause with its object first),
// a coordination or a bracket inside the relative clause and a further
// comma after the main verb leave the sentence alone. The comma is silent
// in the English sentence.
long SentenceTransfer::CommaAfterRelativeOnSubject() {
  using clause::Code;
  using clause::Form;
  using clause::IsOneOf;
  using clause::IsVerbCode;
  for (long s = 1; s + 5 < WordCount; ++s) {
    if (s > 1 && !IsOneOf(Form(s - 1), {";", ":"})) continue;
    if (IsOneOf(Code(s), {"p", "c", "d"}) || IsVerbCode(Code(s))) continue;
    // The opening noun phrase: no verb, no punctuation before the relative
    // word, which follows a noun.
    long r = s + 1;
    for (; r < WordCount && r <= s + 8; ++r) {
      if (IsVerbCode(Code(r)) || IsOneOf(Form(r), {",", ";", ":", "(", ")", "\""})) break;
      if (IsOneOf(Form(r), {"die", "dat"})) break;
    }
    if (!(r < WordCount && IsOneOf(Form(r), {"die", "dat"}) && Code(r - 1) == "n")) continue;
    long a = r + 1;
    for (; a < WordCount && !IsVerbCode(Code(a)); ++a) {
      if (IsOneOf(Form(a), {",", ";", ":", "(", ")", "en", "of", "maar", "want", "die", "dat"})) break;
    }
    if (!(a < WordCount && IsVerbCode(Code(a)))) continue;
    // A te-infinitive belongs to the verb after it ("die u te doen staan").
    if (Form(a - 1) == "te") continue;
    long b = a;
    while (b + 1 < WordCount && IsVerbCode(Code(b + 1))) ++b;
    if (b == a || b + 1 >= WordCount || IsOneOf(Form(b + 1), {",", ";", ":", ".", "!", "?", ")"})) continue;
    if (IsDutchSubjectPronoun(static_cast<std::int16_t>(b + 1))) continue;
    const std::string_view last = Form(b);
    if (ParticipleForm(last) || HasPartOfClass(static_cast<std::int16_t>(b), "r")) continue;
    const std::string_view before = Form(b - 1);
    if (last.ends_with("en") && GovernsInfinitive(before)) continue;
    if (IsOneOf(before, {"heeft", "hebt", "hebben", "had", "hadden"}) &&
        IsOneOf(last, {"kunnen", "moeten", "willen", "mogen", "laten", "gaan"})) {
      continue;
    }
    // The relative clause's own verbs are complete without the last one.
    bool complete = false;
    for (long k = a; k < b; ++k) complete = complete || !GovernsInfinitive(Form(k));
    if (!complete) continue;
    if (b - 1 == a && !IsFiniteAuxiliary(Form(a)) && ParticipleForm(Form(a))) continue;
    // A further comma may close a clause the walks would then read as
    // one opened by the main verb.
    bool furtherComma = false;
    for (long w = b + 1; w < WordCount; ++w) furtherComma = furtherComma || Form(w) == ",";
    if (furtherComma) return 0;
    InsertCommaAt(static_cast<std::int16_t>(b));
    return FormAt(b) == "," ? b : 0;
  }
  return 0;
}

// ---- Advance to the next clause -------------------------------------------------

bool SentenceTransfer::AdvanceToNextClause(std::uint8_t code, std::uint8_t& start) {
  ClauseCells& c = cells_;
  int next = start;
  // 1. The comma that closes a subordinate clause opens no clause; any other
  // word that ended a clause opens the next one.
  if (c.NextStart != 0) {
    next = (code == kSubordinateClause && FormAt(c.NextStart) == ",") ? c.NextStart + 1 : c.NextStart;
    // A pass that reports a next start at or before the clause start would
    // hold the walk on one place for ever: the walk steps one word on.
    if (next <= start) next = start + 1;
  }
  // 2
  if (next > WordCount) c.NextStart = 0;
  // 3
  if (c.NextStart == 0) return false;
  start = static_cast<std::uint8_t>(next);
  return true;
}

// ---- HasTwoDashes -----------------------------------------------------------------

bool HasTwoDashes() {
  int dashes = 0;
  for (std::int16_t i = 1; i <= WordCount - 1; ++i) {
    if (FormAt(i) == "-") ++dashes;
  }
  return dashes == 2;
}

}  // namespace zr
